/*
 * Adds checklist items to a card from an inline EdytorZPrzyciskami editor. Each addition runs as a
 * ZmianaWpisu inside zmienLubPokazOdmowe, and the text is cleared only when an item was actually
 * added. Closing hides the panel and shows the card's Add button again.
 */
#include "ui/panel_dodaj_element_listy_kontrolnej.h"

#include "core/zmiana_wpisu.h"
#include "ui/okno_komunikatu.h"
#include "ui/toolkit/uklad_kolumny.h"

#include <QPushButton>

PanelDodajElementListyKontrolnej::PanelDodajElementListyKontrolnej(Wpis* wpis, QPushButton* przyciskDodaj,
                                                                   QWidget* rodzic)
    : QWidget(rodzic), wpis_(wpis), przyciskDodaj_(przyciskDodaj)
{
    auto* uklad = new UkladKolumny(this, 2);
    // Return keeps the panel open for the next item; OK adds and closes it.
    edycja_ = EdytorZPrzyciskami::tworz(
        this, uklad, [this] { dodajElementListyKontrolnej(); }, [this] { zamknij(); },
        [this] {
            dodajElementListyKontrolnej();
            hide();
            przyciskDodaj_->show();
        });
    // OK starts in the state the empty editor calls for.
    weryfikujUI();
}

void PanelDodajElementListyKontrolnej::wyswietl()
{
    edycja_.edytor->clear();
    weryfikujUI();
    show();
    edycja_.edytor->setFocus();
}

void PanelDodajElementListyKontrolnej::weryfikujUI()
{
    edycja_.weryfikujUI();
}

void PanelDodajElementListyKontrolnej::dodajElementListyKontrolnej()
{
    bool dodano = false;
    // zakoncz runs inside the guarded step, so a refusal anywhere in the change leaves dodano
    // false.
    OknoKomunikatu::zmienLubPokazOdmowe(this, [&] {
        ZmianaWpisu zmiana(wpis_);
        // Success means dodajElement returned a non-null item.
        dodano = zmiana.dodajElement(edycja_.edytor->text()) != nullptr;
        zmiana.zakoncz();
    });
    if (!dodano)
        return; // refused: what was typed stays
    edycja_.edytor->clear();
    weryfikujUI();
}

void PanelDodajElementListyKontrolnej::zamknij()
{
    edycja_.edytor->clear();
    weryfikujUI();
    hide();
    przyciskDodaj_->show();
}
