#pragma once

#include "ui/edycja_elementu_wpisu.h"

#include <QWidget>

class QPushButton;
class Wpis;

// The inline editor under an expanded card's checklist that adds items. The card's "Add"
// button opens it; it hides itself on OK, Cancel and Escape and shows the button again.
// Return adds the item and keeps it open for the next one.
class PanelDodajElementListyKontrolnej : public QWidget {
    Q_OBJECT
public:
    PanelDodajElementListyKontrolnej(Wpis* wpis, QPushButton* przyciskDodaj, QWidget* rodzic = nullptr);

    // Empties the editor, shows the panel and gives the editor the focus.
    void wyswietl();
    void dodajElementListyKontrolnej();
    void weryfikujUI();

private:
    void zamknij();

    EdytorZPrzyciskami edycja_;
    Wpis* const wpis_;
    QPushButton* const przyciskDodaj_;
};
