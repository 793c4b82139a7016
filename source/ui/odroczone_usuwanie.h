#pragma once

#include <QWidget>

// Destroys a widget after the current event, for widgets replaced while one of their own
// handlers may still be running (a card's template, card views dropped by their board list
// window). The widget is hidden and handed to its top-level window at once, so it leaves
// its former parent now and is destroyed with the window should the event loop never get
// to it.
inline void usunPoZdarzeniu(QWidget* widzet)
{
    if (!widzet)
        return;
    widzet->hide();
    QWidget* okno = widzet->window();
    if (okno != widzet && widzet->parentWidget() != okno)
        widzet->setParent(okno);
    widzet->deleteLater();
}

// A top-level window that the program deletes once it has closed, in place of
// Qt::WA_DeleteOnClose. Qt deletes such a window when the handler that closed it returns to the
// innermost event loop, and that may be a loop run on the window's own behalf: its context
// menu, a question box of its own, a drag started in it. A close from the window manager comes
// while such a loop runs, and the window would be freed under it. Here the window is deleted
// only from the event loop it was made in (the program's own, for one made before any runs),
// once that loop is the innermost one again.
//
// Remembers the loop the window is made in; call it as the window is made.
void pamietajPetleOkna(QWidget* okno);
// Deletes a closed window (or one its owner drops): after the current event when the window's
// own loop is the innermost one, else once that loop next goes idle. Later calls change nothing.
void usunPoZamknieciu(QWidget* okno);
