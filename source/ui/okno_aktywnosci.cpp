/*
 * Owns the activity dialog and pages through filtered records. tworzUI builds a filter bar, a list
 * of record views and a page row, then hands the page row this object as its Stronicowanie.
 * filtruj reads the text field and the checked toggles into masks and has pamiecFiltru_ fill
 * przefiltrowaneAktywnosci_ from the chosen source. It then recounts the pages and shows page 1,
 * where wyswietlStrone matches the views to that page's records. Closing the window clears okno_
 * and the source through zapomnijOkno; wyswietl builds a new window, and a source must be chosen
 * again.
 */
#include "ui/okno_aktywnosci.h"

#include "core/dokument.h"
#include "core/filtr_aktywnosci.h"
#include "core/konfiguracja.h"
#include "core/logi.h"
#include "core/male_litery.h"
#include "core/tlumaczenia.h"
#include "core/wpis.h"
#include "ui/kontrolki.h"
#include "ui/okno_dialogu.h"
#include "ui/toolkit/obrazy.h"
#include "ui/toolkit/skala.h"
#include "ui/toolkit/teksty.h"
#include "ui/widok_aktywnosci.h"
#include "ui/widok_listy_aktywnosci.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

namespace {

// The union of the given card-type or record-kind bits.
template <typename... Bity>
constexpr std::uint64_t bity(Bity... b)
{
    // A fold over |, starting from 0, so bity() with no arguments is 0, and bity(a, b) is 0 | a |
    // b with each widened to 64 bits.
    return (std::uint64_t{0} | ... | static_cast<std::uint64_t>(b));
}

// Each entry in the table below fills one of the two masks and leaves the other at 0. Card-type
// toggles fill typyWpisow; change-kind toggles fill typyAktywnosci.
struct OpisPrzelacznika {
    const char* id;
    const char* obraz;
    const char* podpowiedz;
    std::uint64_t typyWpisow;
    std::uint64_t typyAktywnosci;
};

// The filter bar's toggles, in bar order: the card types and record kinds each one shows.
const OpisPrzelacznika opisyPrzelacznikow[] = {
    {"_icbFiltrPokazZmianyWProjekcie", "projekt_edycja_danych",
     "ACTIVITY_LOG_WIN_BTN_SHOW_HIDE_PROJECT_CHANGES_TOOLTIP", 0,
     bity(TypAktywnosci::projektZmienionoNazwe, TypAktywnosci::projektZmienionoOpis)},
    {"_icbFiltrPokazFunkcjonalnosci", "funkcjonalnosc", "ACTIVITY_LOG_WIN_BTN_SHOW_HIDE_FEATURES_CHANGES_TOOLTIP",
     bity(TypWpisu::funkcjonalnosc), 0},
    {"_icbFiltrPokazBledy", "blad", "ACTIVITY_LOG_WIN_BTN_SHOW_HIDE_BUGS_CHANGES_TOOLTIP", bity(TypWpisu::blad), 0},
    {"_icbFiltrPokazInfrastruktura", "infrastruktura", "ACTIVITY_LOG_WIN_BTN_SHOW_HIDE_INFRASTRUCTURE_CHANGES_TOOLTIP",
     bity(TypWpisu::infrastruktura), 0},
    {"_icbFiltrPokazWydania", "wydanie", "ACTIVITY_LOG_WIN_BTN_SHOW_HIDE_RELEASES_CHANGES_TOOLTIP",
     bity(TypWpisu::wydanie), 0},
    {"_icbFiltrPokazInne", "inne", "ACTIVITY_LOG_WIN_BTN_SHOW_HIDE_OTHERS_CHANGES_TOOLTIP", bity(TypWpisu::inne), 0},
    {"_icbFiltrPokazKamienieMilowe", "milestone", "ACTIVITY_LOG_WIN_BTN_SHOW_HIDE_MILESTONES_CHANGES_TOOLTIP",
     bity(TypWpisu::kamienMilowy), 0},
    {"_icbFiltrPokazDodanieWpisow", "wpis_nowy", "ACTIVITY_LOG_WIN_BTN_SHOW_HIDE_STORIES_CREATION_TOOLTIP", 0,
     bity(TypAktywnosci::wpisDodano)},
    {"_icbFiltrPokazZmianyTypow", "wpis_edytuj", "ACTIVITY_LOG_WIN_BTN_SHOW_HIDE_STORIES_TYPE_CHANGES_TOOLTIP", 0,
     bity(TypAktywnosci::wpisZmienionoTyp)},
    {"_icbFiltrPokazZmianyTytulow", "wpis_zmiana_tytulu",
     "ACTIVITY_LOG_WIN_BTN_SHOW_HIDE_STORIES_TITLE_CHANGES_TOOLTIP", 0, bity(TypAktywnosci::wpisZmienionoTytul)},
    {"_icbFiltrPokazZmianyOpisow", "wpis_zmiana_opisu",
     "ACTIVITY_LOG_WIN_BTN_SHOW_HIDE_STORIES_DESCRIPTION_CHANGES_TOOLTIP", 0, bity(TypAktywnosci::wpisZmienionoOpis)},
    {"_icbFiltrPokazZmianyStatusow", "wpis_zmiana_statusu",
     "ACTIVITY_LOG_WIN_BTN_SHOW_HIDE_STORIES_STATE_CHANGES_TOOLTIP", 0, bity(TypAktywnosci::wpisZmienionoStatus)},
    {"_icbFiltrPokazZmianyOszacowan", "oszacowanie_zmiana",
     "ACTIVITY_LOG_WIN_BTN_SHOW_HIDE_STORIES_ESTIMATION_CHANGES_TOOLTIP", 0,
     bity(TypAktywnosci::wpisZmienionoPoczatkoweOszacowanie, TypAktywnosci::wpisZmienionoAktualneOszacowanie)},
    {"_icbFiltrPokazZmianyDodaniaKomentarzy", "komentarz",
     "ACTIVITY_LOG_WIN_BTN_SHOW_HIDE_STORIES_COMMENT_CHANGES_TOOLTIP", 0, bity(TypAktywnosci::wpisDodanoKomentarz)},
    {"_icbFiltrPokazZmianyDodaniaUsunieciaElementowListyKontr", "checklista",
     "ACTIVITY_LOG_WIN_BTN_SHOW_HIDE_STORIES_CHECKLIST_CHANGES_TOOLTIP", 0,
     bity(TypAktywnosci::wpisDodanoElementListyKontrolnej, TypAktywnosci::wpisZmienionoTrescElementListyKontrolnej,
          TypAktywnosci::wpisZmienionoZaznaczenieElementListyKontrolnej,
          TypAktywnosci::wpisUsunietoElementListyKontrolnej)},
    {"_icbFiltrPokazZmianyWLinkachIPlikach", "link_lub_plik",
     "ACTIVITY_LOG_WIN_BTN_SHOW_HIDE_STORIES_LINK_CHANGES_TOOLTIP", 0,
     bity(TypAktywnosci::wpisDodanoLink, TypAktywnosci::wpisUsunietoLink, TypAktywnosci::wpisZmieninoNazweLinku)},
};

// Widget ids and text keys the page row gives its title, field, "from" label, count and arrows.
const NawigacjaStron::Opis opisNawigacji = {
    .idTytulu = "_twTytulStrona",
    .kluczTytulu = "ACTIVITY_LOG_WIN_NAVIGATION_SITE_TITLE",
    .idNumeru = "_elNumerStrony",
    .idZ = "twTytulZ",
    .kluczZ = "ACTIVITY_LOG_WIN_NAVIGATION_FROM_TITLE",
    .idLiczby = "twLiczbaStron",
    .idPoprzedniej = "_btPoprzedniaStrona",
    .kluczPodpowiedziPoprzedniej = "ACTIVITY_LOG_WIN_NAVIGATION_PREV_BTN_TOOLTIP",
    .idNastepnej = "_btNastepnaStrona",
    .kluczPodpowiedziNastepnej = "ACTIVITY_LOG_WIN_NAVIGATION_NEXT_BTN_TOOLTIP",
};

} // namespace

OknoAktywnosci::OknoAktywnosci(int szerokosc, int wysokosc, QWidget* oknoNadrzedne, Dokument* dokument)
    : szerokosc_(szerokosc), wysokosc_(wysokosc), dokument_(dokument), oknoNadrzedne_(oknoNadrzedne)
{
    // The window is built at once but not shown; wyswietl shows it.
    tworzUI();
}

OknoAktywnosci::~OknoAktywnosci()
{
    // porzuc returns at once for a null pointer, as okno_ becomes once the window is deleted.
    // Otherwise it hides the window and deletes it through usunPoZamknieciu.
    OknoDialogu::porzuc(okno_);
}

QWidget* OknoAktywnosci::okno() const
{
    return okno_;
}

void OknoAktywnosci::tworzUI()
{
    // The window's parent is the top-level window of oknoNadrzedne_. zapomnijOkno runs once, when
    // the window accepts a close.
    const auto [okno, korzen] = tworzOknoPomocnicze(oknoNadrzedne_, "oknoAktywnosci", "ACTIVITY_LOG_WIN_TITLE",
                                                    u"aktywnosc", [this] { zapomnijOkno(); });
    // Blocks input to every other window of the program while this one is open.
    okno->setWindowModality(Qt::ApplicationModal);
    QVBoxLayout* uklad = korzen->uklad();
    uklad->setContentsMargins(4, 4, 4, 4);

    tworzPasekFiltru(uklad, korzen);

    auto* lista = new WidokListyAktywnosci(QStringLiteral("_widokListyAktywnosci"), Qt::ScrollBarAlwaysOn,
                                           Qt::ScrollBarAlwaysOn, korzen);
    lista->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    uklad->addWidget(lista, 1);
    widokListyAktywnosci_ = lista;

    // Passes this object through its private Stronicowanie base: the row reads liczbaStron_ and
    // aktualnaStrona_ and calls wyswietlStrone here.
    auto* nawigacja = new NawigacjaStron(opisNawigacji, *this, korzen);
    uklad->addWidget(nawigacja);
    nawigacja_ = nawigacja;
    // Shows the count left from the last filtering, 1 on a new object; the row stays hidden until
    // weryfikujUI.
    nawigacja->pokazLiczbeStron();

    // The requested size, grown where the layout needs more.
    okno->resize(QSize(szerokosc_, wysokosc_).expandedTo(okno->minimumSizeHint()));
    // Set last: until here, wyswietlStrone and filtruj act as if there were no window.
    okno_ = okno;
}

void OknoAktywnosci::tworzPasekFiltru(QVBoxLayout* uklad, QWidget* rodzic)
{
    auto* wiersz = new QHBoxLayout;
    wiersz->setContentsMargins(0, 0, 0, 0);
    wiersz->setSpacing(0);
    wiersz->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    auto* odstep = new QWidget(rodzic);
    odstep->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
    // Spare width is split 3 to 2 between this spacer and the text field; the toggles take only
    // what they need.
    wiersz->addWidget(odstep, 3);

    auto* ibFiltruj = new FlatImageButton(QStringLiteral("_ibFiltruj"), u"filtruj", rodzic);
    teksty::ustawPodpowiedz(ibFiltruj, "ACTIVITY_LOG_WIN_BTN_FILTER_TOOLTIP");
    // The filter button always filters, whatever the configuration says; text edits and toggles go
    // through filtrujPoZmianie.
    connect(ibFiltruj, &QToolButton::clicked, this, [this] { filtruj(); });
    wiersz->addWidget(ibFiltruj, 0, Qt::AlignVCenter);

    auto* pole = new QLineEdit(rodzic);
    pole->setObjectName(QStringLiteral("_elFiltrTekstowy"));
    pole->setAlignment(Qt::AlignCenter);
    pole->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // The sixteen toggles must not squeeze the field below a few words.
    skala::wedlugSkali(pole, [pole] { pole->setMinimumWidth(pole->fontMetrics().averageCharWidth() * 14); });
    teksty::ustawPodpowiedz(pole, "ACTIVITY_LOG_WIN_EDIT_TEXT_FILTER_TOOLTIP");
    connect(pole, &QLineEdit::textChanged, this, [this] { filtrujPoZmianie(); });
    wiersz->addWidget(pole, 2);
    elFiltrTekstowy_ = pole;

    // A rebuilt window replaces the toggles of the one before.
    przelaczniki_.clear();
    for (const OpisPrzelacznika& o : opisyPrzelacznikow) {
        auto* przycisk = new ImageCheckButton(QString::fromLatin1(o.id), QString::fromLatin1(o.obraz), o.podpowiedz,
                                              rodzic);
        connect(przycisk, &QToolButton::clicked, this, [this] { filtrujPoZmianie(); });
        wiersz->addWidget(przycisk);
        przelaczniki_.push_back({przycisk, o.typyWpisow, o.typyAktywnosci});
    }
    uklad->addLayout(wiersz);
}

void OknoAktywnosci::zapomnijOkno()
{
    // The record views go with the window. The source is chosen again at every opening, and
    // a card's list must not be remembered past the card.
    okno_ = nullptr;
    // Kept only while the source was this document's project log; with no document, or a card's
    // list or no source, the memory is dropped.
    if (!dokument_ || zrodloAktywnosci_ != &dokument_->aktywnosci)
        pamiecFiltru_.zapomnij();
    zrodloAktywnosci_ = nullptr;
}

void OknoAktywnosci::wyswietl()
{
    // A window closed before is built again with a fresh filter bar.
    if (!okno_)
        tworzUI();
    pokazNaWierzchu(okno_);
}

void OknoAktywnosci::ukryj()
{
    // close runs closeEvent, which calls zapomnijOkno and deletes the window.
    if (okno_)
        okno_->close();
}

void OknoAktywnosci::przelaczNaProjekt()
{
    // With no document there is no source, and filtruj leaves the results empty.
    zrodloAktywnosci_ = dokument_ ? &dokument_->aktywnosci : nullptr;
    filtruj();
}

void OknoAktywnosci::przelaczNaWpis(Wpis* wpis)
{
    zrodloAktywnosci_ = wpis ? &wpis->listaAktywnosci() : nullptr;
    filtruj();
}

void OknoAktywnosci::filtrujPoZmianie()
{
    // When the configuration asks to filter only on the button, edits and toggles wait for the
    // filter button.
    if (!Konfiguracja::instancjaLubDomyslna().filtrujTylkoPoKliknieciuPrzycisku)
        filtruj();
}

void OknoAktywnosci::filtruj()
{
    // Without a window the filter last applied stays.
    if (okno_) {
        // The masks are rebuilt from 0 each time, so a toggle switched off drops its bits.
        tekstFiltru_ = maleLitery(elFiltrTekstowy_->text());
        maskaTypowWpisow_ = 0;
        maskaTypowAktywnosci_ = 0;
        for (const Przelacznik& p : przelaczniki_)
            if (p.przycisk && p.przycisk->isChecked()) {
                maskaTypowWpisow_ |= p.typyWpisow;
                maskaTypowAktywnosci_ |= p.typyAktywnosci;
            }
    }
    // With no source, the previous results are detached, giving zero records and one page.
    if (zrodloAktywnosci_)
        pamiecFiltru_.filtruj(*zrodloAktywnosci_, tekstFiltru_, maskaTypowWpisow_, maskaTypowAktywnosci_,
                              przefiltrowaneAktywnosci_);
    else
        przefiltrowaneAktywnosci_.odlaczWszystkieAktywnosci();
    ustawLiczbeStron();
    // Each filtering starts again from the first page.
    wyswietlStrone(1);
}

void OknoAktywnosci::ustawLiczbeStron()
{
    const std::uint64_t n = przefiltrowaneAktywnosci_.liczbaAktywnosci();
    // Division rounded up: 51 records at 25 a page give (51 + 24) / 25 = 3 pages, and 50 give 2.
    liczbaStron_ = (n + liczbaAktywnosciNaStronie_ - 1) / liczbaAktywnosciNaStronie_;
    // No records gives 0, raised to 1 so the row reads "1 from 1" and hides.
    if (liczbaStron_ == 0)
        liczbaStron_ = 1;
    if (nawigacja_)
        nawigacja_->pokazLiczbeStron();
}

void OknoAktywnosci::wyswietlStrone(std::uint64_t strona)
{
    // With no window nothing is shown, and aktualnaStrona_ keeps its value.
    if (!okno_)
        return;
    // A page past the end shows the last one: page 7 of 3 shows page 3.
    const std::uint64_t p = std::min(strona, liczbaStron_);
    const std::uint64_t liczba = przefiltrowaneAktywnosci_.liczbaAktywnosci();
    // An empty result clears the views and resets the page to 1; weryfikujUI then hides the row,
    // since the count is 1.
    if (liczba == 0) {
        usunWszystkieWidokiAktywnosci();
        aktualnaStrona_ = 1;
        nawigacja_->pokazNumerStrony();
        weryfikujUI();
        return;
    }
    // p is 0 only when page 0 was asked for, because liczbaStron_ is at least 1.
    if (p == 0) {
        logi::debug(QStringLiteral("okno aktywnosci: nie ma strony 0"));
        return;
    }
    // For page 3 of 51 records, 25 a page: pierwszy = 50, ostatni = min(75, 51) - 1 = 50, so a
    // single record.
    const std::uint64_t pierwszy = (p - 1) * liczbaAktywnosciNaStronie_;
    const std::uint64_t ostatni = std::min<std::uint64_t>(p * liczbaAktywnosciNaStronie_, liczba) - 1;
    aktualnaStrona_ = p;
    nawigacja_->pokazNumerStrony();

    // Reconcile the views with the page's records, keeping every view that already shows
    // one of them.
    WidokListyAktywnosci& lista = *widokListyAktywnosci_;
    const int naStronie = static_cast<int>(ostatni - pierwszy + 1);
    {
        WidokListyAktywnosci::WstrzymanieUkladu wstrzymanie(lista);
        WidokAktywnosci* poprzedni = nullptr;
        for (int k = 0; k < naStronie; ++k) {
            Aktywnosc* aktywnosc = przefiltrowaneAktywnosci_.pobierzAktywnoscOIndeksie(pierwszy + std::uint64_t(k));
            // The search starts at k, because views 0 to k-1 already show the page's first k
            // records in order.
            int znaleziony = -1;
            for (int i = k; i < lista.liczbaWidokow(); ++i)
                if (lista.widok(i)->aktywnosc() == aktywnosc) {
                    znaleziony = i;
                    break;
                }
            if (znaleziony >= 0) {
                // A match at index i means the views from k to i-1 do not belong here. Removing
                // those i-k views at index k brings the match to k: found at 5 with k = 2, three
                // views go.
                usunWidokiAktywnosciOdIndeksu(znaleziony - k, k);
                poprzedni = lista.widok(k);
            } else {
                // Inserted right after the previous view, which puts it at index k.
                auto* nowy = new WidokAktywnosci(QString(), aktywnosc, lista.widget());
                dodajWidokAktywnosci(nowy, poprzedni);
                poprzedni = nowy;
            }
        }
        // Whatever follows the page's views is removed, all of it from index naStronie onward.
        usunWidokiAktywnosciOdIndeksu(lista.liczbaWidokow() - naStronie, naStronie);
    }

    lista.updateSB();
    // Each page shown starts scrolled to its top.
    lista.verticalScrollBar()->setValue(0);
    weryfikujUI();
}

void OknoAktywnosci::usunWszystkieWidokiAktywnosci()
{
    if (!widokListyAktywnosci_)
        return;
    // Removes every view, starting from index 0.
    usunWidokiAktywnosciOdIndeksu(widokListyAktywnosci_->liczbaWidokow(), 0);
}

void OknoAktywnosci::usunWidokiAktywnosciOdIndeksu(int liczba, int indeks)
{
    if (!widokListyAktywnosci_)
        return;
    // Destroyed after the current event; the view stays a hidden child of the list until
    // then (moving it to another parent would restyle its whole tree).
    for (int i = 0; i < liczba; ++i)
        if (WidokAktywnosci* widok = widokListyAktywnosci_->odlacz(indeks))
            widok->deleteLater();
}

void OknoAktywnosci::dodajWidokAktywnosci(WidokAktywnosci* widok, WidokAktywnosci* poprzedni)
{
    if (!widokListyAktywnosci_)
        return;
    // With no previous view the index is -1, so the view goes in at 0.
    const int i = poprzedni ? widokListyAktywnosci_->indeks(poprzedni) : -1;
    widokListyAktywnosci_->wstaw(i + 1, widok);
}

void OknoAktywnosci::weryfikujUI()
{
    // The page row is held by QPointer and is null once the window is gone.
    if (nawigacja_)
        nawigacja_->weryfikuj();
}
