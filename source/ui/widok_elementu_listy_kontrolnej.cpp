/*
 * Shows one checklist item of an expanded card and turns the user's actions into changes of the
 * card's record. Each change is a ZmianaWpisu ended with zakoncz(). The check, edit and delete
 * changes run inside OknoKomunikatu::zmienLubPokazOdmowe, whose result tells whether the change
 * went through. The menu comes from a fixed table, and handleActionStateRequest greys out the
 * moves at the ends of the list. aktualizujUI brings the check box back in line with the model.
 */
#include "ui/widok_elementu_listy_kontrolnej.h"

#include "core/lista_kontrolna.h"
#include "core/wpis.h"
#include "core/zmiana_wpisu.h"
#include "ui/okno_komunikatu.h"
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
    // The box starts from the item's stored flag.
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
    // By this time the click has already toggled the box. If the change does not go through, the
    // box shows a state that the item lacks until aktualizujUI resets it.
    const bool zmieniono = OknoKomunikatu::zmienLubPokazOdmowe(this, [&] {
        ZmianaWpisu zmiana(wpis_);
        zmiana.zaznaczenieElementu(element_, zaznaczony);
        zmiana.zakoncz();
    });
    if (!zmieniono)
        aktualizujUI(); // the box shows the item's flag again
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
    // The list's count is unsigned, so an empty list would make liczba - 1 wrap round; a null
    // action or an empty list therefore leaves the state alone and returns false.
    if (!akcja || liczba == 0)
        return false;
    // The action's data holds its Akcja value as an int.
    switch (static_cast<Akcja>(akcja->data().toInt())) {
    // Example: the item at index 0 gets Move up disabled; a list with a single item disables both
    // moves.
    case Akcja::przeniesElementListyWyzej: akcja->setEnabled(lista.pobierzElementOIndeksie(0) != element_); return true;
    case Akcja::przeniesElementListyNizej:
        akcja->setEnabled(lista.pobierzElementOIndeksie(liczba - 1) != element_);
        return true;
    // Other actions are not decided here; false tells the caller so.
    default: return false;
    }
}

// True for the five actions of this item's menu; anything else is left to the caller.
bool WidokElementuListyKontrolnej::obsluzAkcje(Akcja akcja)
{
    switch (akcja) {
    case Akcja::kopiujElementListyDoSchowka: QApplication::clipboard()->setText(element_->nazwa()); return true;
    case Akcja::edytujElementListy: wyswietlTrybEdycji(); return true;
    case Akcja::przeniesElementListyWyzej: przeniesWyzej(); return true;
    case Akcja::przeniesElementListyNizej: przeniesNizej(); return true;
    // Removing runs at once, with no question, unlike deleting a link.
    case Akcja::usunElementListy: usun(); return true;
    default: return false;
    }
}

// ---------------------------------------------------------------------------------------
// Editing in place

bool WidokElementuListyKontrolnej::edytujElementListyKontrolnej()
{
    // Stored exactly as typed, white space at the ends included.
    return OknoKomunikatu::zmienLubPokazOdmowe(this, [&] {
        // The editor's text is stored as the item's new text, unchanged.
        ZmianaWpisu zmiana(wpis_);
        zmiana.trescElementu(element_, tekstEdytora());
        zmiana.zakoncz();
    });
}

// ---------------------------------------------------------------------------------------
// Moves and removal

void WidokElementuListyKontrolnej::przeniesWyzej()
{
    // The move runs directly; the menu offers it only when the item is not already at that end of
    // the list.
    ZmianaWpisu zmiana(wpis_);
    zmiana.przeniesElementWyzej(element_);
    zmiana.zakoncz();
}

void WidokElementuListyKontrolnej::przeniesNizej()
{
    // The same steps as moving up, towards the end of the list.
    ZmianaWpisu zmiana(wpis_);
    zmiana.przeniesElementNizej(element_);
    zmiana.zakoncz();
}

void WidokElementuListyKontrolnej::usun()
{
    // The removal queues this view for destruction; the change keeps what it needs.
    OknoKomunikatu::zmienLubPokazOdmowe(this, [&] {
        ZmianaWpisu zmiana(wpis_);
        // element_ is handed to the change; this view does nothing more once the call returns.
        zmiana.usunElement(element_);
        zmiana.zakoncz();
    });
}
