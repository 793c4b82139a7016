// Seen only when compiling the core, ahead of Qt's own: every Qt Widgets header includes this one.
#error "the core must not include Qt Widgets headers: source/core builds on Qt Core only"
