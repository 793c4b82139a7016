#include "ui/widok_elementu_listy_kontrolnej.h"

#include "core/dokument.h"
#include "core/lista_kontrolna.h"
#include "core/wpis.h"
#include "ui/toolkit/przyciski_zawijane.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>

namespace {

constexpr PozycjaMenuAkcji pozycjeMenuElementu[] = {
    {Akcja::kopiujElementListyDoSchowka, "EXPANDED_STORY_TEMPL_CHECKLIST_POPUP_COPY_TO_CLIPBOARD"},
    {Akcja::edytujElementListy, "EXPANDED_STORY_TEMPL_CHECKLIST_POPUP_EDIT"},
    {Akcja{}, nullptr},
    {Akcja::przeniesElementListyWyzej, "EXPANDED_STORY_TEMPL_CHECKLIST_POPUP_MOVE_UP"},
    {Akcja::przeniesElementListyNizej, "EXPANDED_STORY_TEMPL_CHECKLIST_POPUP_MOVE_DOWN"},
    {Akcja{}, nullptr},
    {Akcja::usunElementListy, "EXPANDED_STORY_TEMPL_CHECKLIST_POPUP_DELETE"},
};

} // namespace

WidokElementuListyKontrolnej::WidokElementuListyKontrolnej(const QString& idWidzetu, Wpis* wpis,
                                                           ElementListyKontrolnej* element, QWidget* rodzic)
    : WidokElementuKarty(idWidzetu, rodzic), element_(element), wpis_(wpis)
{
    poleWyboru_ = new CheckBoxZawijany(this);
    poleWyboru_->setObjectName(QStringLiteral("_chbxElemListKontr"));
    poleWyboru_->ustawTekst(element->nazwa());
    poleWyboru_->setChecked(element->czyZaznaczony());
    // Only the user's click: a view following the model (this card may be shown twice)
    // records nothing.
    connect(poleWyboru_, &QCheckBox::clicked, this, &WidokElementuListyKontrolnej::kliknietoPoleWyboru);
    ustawWidzet(poleWyboru_);
}

void WidokElementuListyKontrolnej::aktualizujUI()
{
    if (poleWyboru_->isChecked() != element_->czyZaznaczony())
        poleWyboru_->setChecked(element_->czyZaznaczony());
    const QString nazwa = element_->nazwa();
    if (poleWyboru_->text() != nazwa)
        poleWyboru_->ustawTekst(nazwa);
    aktualizujEdytor();
}

QString WidokElementuListyKontrolnej::tekstElementu() const
{
    return element_->nazwa();
}

void WidokElementuListyKontrolnej::kliknietoPoleWyboru(bool zaznaczony)
{
    ElementListyKontrolnej* const element = element_;
    Wpis* const wpis = wpis_;
    element->czyZaznaczony(zaznaczony);
    Dokument* dokument = wpis->dokument();
    if (!dokument)
        return;
    const PunktCzasu teraz = Narzedzia::teraz();
    dokument->aktywnosci.dodajAktywnoscWpisZmienionoZaznaczenieElementListyKontrolnej(teraz, wpis, element, !zaznaczony,
                                                                                      zaznaczony);
    zakonczZmianeWpisu(*wpis, *dokument, teraz);
}

// ---------------------------------------------------------------------------------------
// Menu

std::span<const PozycjaMenuAkcji> WidokElementuListyKontrolnej::pozycjeMenu() const
{
    return pozycjeMenuElementu;
}

bool WidokElementuListyKontrolnej::handleActionStateRequest(QAction* akcja)
{
    const ListaKontrolna& lista = wpis_->listaKontrolna();
    const std::uint64_t liczba = lista.liczbaElementow();
    if (!akcja || liczba == 0)
        return false;
    switch (static_cast<Akcja>(akcja->data().toInt())) {
    case Akcja::przeniesElementListyWyzej: akcja->setEnabled(lista.pobierzElementOIndeksie(0) != element_); return true;
    case Akcja::przeniesElementListyNizej:
        akcja->setEnabled(lista.pobierzElementOIndeksie(liczba - 1) != element_);
        return true;
    default: return false;
    }
}

bool WidokElementuListyKontrolnej::obsluzAkcje(Akcja akcja)
{
    switch (akcja) {
    case Akcja::kopiujElementListyDoSchowka: QApplication::clipboard()->setText(element_->nazwa()); return true;
    case Akcja::edytujElementListy: wyswietlTrybEdycji(); return true;
    case Akcja::przeniesElementListyWyzej: przeniesWyzej(); return true;
    case Akcja::przeniesElementListyNizej: przeniesNizej(); return true;
    case Akcja::usunElementListy: usun(); return true;
    default: return false;
    }
}

// ---------------------------------------------------------------------------------------
// Editing in place

void WidokElementuListyKontrolnej::edytujElementListyKontrolnej()
{
    Wpis* const wpis = wpis_;
    ElementListyKontrolnej* const element = element_;
    Dokument* dokument = wpis->dokument();
    const QString nowa = tekstEdytora();
    if (!dokument || nowa.trimmed().isEmpty() || nowa == element->nazwa())
        return;
    const QString stara = element->nazwa();
    // Stored exactly as typed, white space at the ends included.
    element->nazwa(nowa);
    const PunktCzasu teraz = Narzedzia::teraz();
    dokument->aktywnosci.dodajAktywnoscWpisZmienionoTrescElementListyKontrolnej(teraz, wpis, element, stara, nowa);
    zakonczZmianeWpisu(*wpis, *dokument, teraz);
}

// ---------------------------------------------------------------------------------------
// Moves and removal

void WidokElementuListyKontrolnej::przeniesWyzej()
{
    Wpis* const wpis = wpis_;
    ListaKontrolna& lista = wpis->listaKontrolna();
    if (lista.liczbaElementow() == 0 || lista.pobierzElementOIndeksie(0) == element_)
        return;
    lista.przeniesElementWyzej(element_);
    if (Dokument* dokument = wpis->dokument())
        zakonczZmianeWpisu(*wpis, *dokument, Narzedzia::teraz());
}

void WidokElementuListyKontrolnej::przeniesNizej()
{
    Wpis* const wpis = wpis_;
    ListaKontrolna& lista = wpis->listaKontrolna();
    const std::uint64_t liczba = lista.liczbaElementow();
    if (liczba == 0 || lista.pobierzElementOIndeksie(liczba - 1) == element_)
        return;
    lista.przeniesElementNizej(element_);
    if (Dokument* dokument = wpis->dokument())
        zakonczZmianeWpisu(*wpis, *dokument, Narzedzia::teraz());
}

void WidokElementuListyKontrolnej::usun()
{
    Wpis* const wpis = wpis_;
    ElementListyKontrolnej* const element = element_;
    Dokument* dokument = wpis->dokument();
    if (!dokument)
        return;
    // Recorded while the item still exists; the removal then queues this view for destruction.
    const PunktCzasu teraz = Narzedzia::teraz();
    dokument->aktywnosci.dodajAktywnoscWpisUsunietoElementListyKontrolnej(teraz, wpis, element);
    zakonczZmianeWpisu(*wpis, *dokument, teraz);
    wpis->listaKontrolna().usunElement(element);
}
