/*
 * Shows one link of an expanded card as a button. The button's icon is chosen by link type, its
 * text is the link's name and its tooltip is the target as plain text; clicking it opens the link.
 * The menu copies the name or the target, starts renaming in place, moves the link, or asks before
 * deleting it. Changes go through a ZmianaWpisu ended with zakoncz(). Deleting takes two steps:
 * zapytajOUsuniecie asks through the card template, and the answer's callback calls
 * usunPoPotwierdzeniu only if the view still exists and still shows its record.
 */
#include "ui/widok_linku.h"

#include "core/link.h"
#include "core/tlumaczenia.h"
#include "core/wpis.h"
#include "core/zmiana_wpisu.h"
#include "ui/okno_komunikatu.h"
#include "ui/szablon_widoku_wpisu.h"
#include "ui/toolkit/obrazy.h"
#include "ui/toolkit/przyciski_zawijane.h"
#include "ui/toolkit/teksty.h"
#include "ui/widok_wpisu.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>

namespace {

constexpr PozycjaMenuAkcji pozycjeMenuLinku[] = {
    {Akcja::kopiujNazweLinkuDoSchowka, "EXPANDED_CARD_TEMPL_LINK_POPUP_COPY_NAME_TO_CLIPBOARD"},
    {Akcja::kopiujSciezkeLinkuDoSchowka, "EXPANDED_CARD_TEMPL_LINK_POPUP_COPY_PATH_TO_CLIPBOARD"},
    {Akcja::edytujNazweLinku, "EXPANDED_CARD_TEMPL_LINK_POPUP_EDIT_NAME"},
    {Akcja{}, nullptr},
    {Akcja::przeniesLinkWyzej, "EXPANDED_CARD_TEMPL_LINK_POPUP_MOVE_UP"},
    {Akcja::przeniesLinkNizej, "EXPANDED_CARD_TEMPL_LINK_POPUP_MOVE_DOWN"},
    {Akcja{}, nullptr},
    {Akcja::usunLink, "EXPANDED_CARD_TEMPL_LINK_POPUP_DELETE"},
};

} // namespace

// adresWWW, and any number that is none of the listed types, falls through to the web icon.
const char* WidokLinku::obrazTypuLinku(std::uint64_t typ)
{
    switch (static_cast<TypLinku>(typ)) {
    case TypLinku::plikAbsolutny: return "link_plik_absolutny";
    case TypLinku::plikRelatywny: return "link_plik_relatywny";
    case TypLinku::folderAbsolutny: return "link_folder_absolutny";
    case TypLinku::folderRelatywny: return "link_folder_relatywny";
    case TypLinku::plikWFStore: return "link_plik_w_fstore";
    case TypLinku::adresWWW: break;
    }
    return "link_www";
}

WidokLinku::WidokLinku(const QString& idWidzetu, Wpis* wpis, Link* link, SzablonWidokuWpisu* szablon, QWidget* rodzic)
    : WidokElementuKarty(idWidzetu, rodzic), link_(link), wpis_(wpis), szablon_(szablon),
      widokWpisu_(szablon ? szablon->widokWpisu() : nullptr)
{
    przyciskLinku_ = new PrzyciskAdresu(this);
    przyciskLinku_->setObjectName(QStringLiteral("_urlLink"));
    obrazy::ustawObraz(przyciskLinku_,
                       QString::fromLatin1(obrazTypuLinku(static_cast<std::uint64_t>(link->typLinku()))));
    przyciskLinku_->ustawTekst(link->nazwa());
    // The target is shown as plain text, even when it looks like markup.
    teksty::ustawPodpowiedzTekstem(przyciskLinku_, link->cel());
    // The connection ends with this view, because the view is the context object.
    connect(przyciskLinku_, &QAbstractButton::clicked, this, [this] { link_->otworz(); });
    ustawWidzet(przyciskLinku_);
}

void WidokLinku::aktualizujUI()
{
    const QString nazwa = link_->nazwa();
    if (przyciskLinku_->text() != nazwa)
        przyciskLinku_->ustawTekst(nazwa);
    aktualizujEdytor();
}

QString WidokLinku::tekstElementu() const
{
    return link_->nazwa();
}

// ---------------------------------------------------------------------------------------
// Menu

std::span<const PozycjaMenuAkcji> WidokLinku::pozycjeMenu() const
{
    return pozycjeMenuLinku;
}

bool WidokLinku::handleActionStateRequest(QAction* akcja)
{
    const std::uint64_t liczba = wpis_->liczbaLinkow();
    // The link count is unsigned, so an empty list would make liczba - 1 wrap round; a null action
    // or no links leaves the state alone.
    if (!akcja || liczba == 0)
        return false;
    switch (static_cast<Akcja>(akcja->data().toInt())) {
    case Akcja::przeniesLinkWyzej: akcja->setEnabled(wpis_->pobierzLinkOIndeksie(0) != link_); return true;
    // Example: the last of three links, at index 2, gets Move down disabled.
    case Akcja::przeniesLinkNizej: akcja->setEnabled(wpis_->pobierzLinkOIndeksie(liczba - 1) != link_); return true;
    default: return false;
    }
}

bool WidokLinku::obsluzAkcje(Akcja akcja)
{
    switch (akcja) {
    case Akcja::kopiujNazweLinkuDoSchowka: QApplication::clipboard()->setText(link_->nazwa()); return true;
    // Copies the link's target, the same text its tooltip shows.
    case Akcja::kopiujSciezkeLinkuDoSchowka: QApplication::clipboard()->setText(link_->cel()); return true;
    case Akcja::edytujNazweLinku: wyswietlTrybEdycji(); return true;
    case Akcja::przeniesLinkWyzej: przeniesWyzej(); return true;
    case Akcja::przeniesLinkNizej: przeniesNizej(); return true;
    // Deleting only asks here; the link is removed later, and only if the answer is yes.
    case Akcja::usunLink: zapytajOUsuniecie(); return true;
    default: return false;
    }
}

// ---------------------------------------------------------------------------------------
// Renaming in place

bool WidokLinku::edytujLink()
{
    // True when the new name was applied, false when the change was refused.
    return OknoKomunikatu::zmienLubPokazOdmowe(this, [&] {
        ZmianaWpisu zmiana(wpis_);
        zmiana.nazwaLinku(link_, tekstEdytora());
        zmiana.zakoncz();
    });
}

// ---------------------------------------------------------------------------------------
// Moves

void WidokLinku::przeniesWyzej()
{
    // The move runs directly; the menu offers it only when the link is not already first.
    ZmianaWpisu zmiana(wpis_);
    zmiana.przeniesLinkWyzej(link_);
    zmiana.zakoncz();
}

void WidokLinku::przeniesNizej()
{
    ZmianaWpisu zmiana(wpis_);
    zmiana.przeniesLinkNizej(link_);
    zmiana.zakoncz();
}

// ---------------------------------------------------------------------------------------
// Deleting

void WidokLinku::zapytajOUsuniecie()
{
    // Without a main window or a template nothing is asked, so nothing is deleted.
    if (!wpis_->glowneOkno() || !szablon_)
        return;
    // Links to a file in the file store get a different question from the other links.
    const bool plik = link_->typLinku() == TypLinku::plikWFStore;
    // The guard becomes null if the view is destroyed before the answer arrives.
    QPointer<WidokLinku> ja(this);
    szablon_->wyswietlPytanie(
        tlumacz("MESSAGEBOX_TITLE_DELETE"),
        tlumacz(plik ? "EXPANDED_CARD_TEMPL_LINK_POPUP_DELETE_FILE_QUESTION"
                     : "EXPANDED_CARD_TEMPL_LINK_POPUP_DELETE_LINK_QUESTION"),
        {AkcjaKomunikatu::anuluj, AkcjaKomunikatu::nie, AkcjaKomunikatu::tak}, 0, [ja](AkcjaKomunikatu odpowiedz) {
            // The answer comes later: the view, its card or the link may be gone by then.
            if (ja && odpowiedz == AkcjaKomunikatu::tak && czyWidokPokazujeWpis(ja->widokWpisu_, ja->wpis_))
                ja->usunPoPotwierdzeniu();
        });
}

void WidokLinku::usunPoPotwierdzeniu()
{
    // Marking the link deleted queues this view for destruction.
    const QPointer<SzablonWidokuWpisu> szablon = szablon_;
    // A failed change is shown through the template as an error message instead of leaving the
    // answer's callback as an exception.
    try {
        ZmianaWpisu zmiana(wpis_);
        zmiana.usunLink(link_);
        zmiana.zakoncz();
    } catch (const std::exception& e) {
        if (szablon)
            szablon->wyswietlKomunikatBleduZWyjatku(komunikatWyjatku(e));
    }
}
