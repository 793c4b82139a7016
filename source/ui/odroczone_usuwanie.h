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
