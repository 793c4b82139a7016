// Seen only when compiling the core, ahead of Qt's own: every Qt Gui header includes this one.
#error "the core must not include Qt Gui headers: source/core builds on Qt Core only"
