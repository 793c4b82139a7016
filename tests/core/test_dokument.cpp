/*
 * Tests Dokument through gtest: card creation with consecutive IDs and numbers, refusal when an ID
 * or number counter is full, moves between global lists when a card's status changes, the text and
 * type filter that fills each list window, reset through nowy, the document's notices, and the
 * project file's folder paths. The Plansza fixture builds the document first and its six
 * list-window mocks after it. The windows, the main-window mock and a Sluchacze object all write
 * to one shared Dziennik, so tests compare the exact order of calls and notices. A fixed clock set
 * through Narzedzia::ustawZegar makes creation dates predictable, and it is cleared when each test
 * ends.
 */
#include "core/dokument.h"
#include "core/lista_kontrolna.h"
#include "core/tlumaczenia.h"
#include "core/zmiana_projektu.h"
#include "core/zmiana_wpisu.h"
#include "support/atrapy_widokow.h"

#include <QDir>
#include <functional>
#include <gtest/gtest.h>
#include <set>

using testy::AtrapaGlownegoOkna;
using testy::AtrapaOknaWpisow;
using testy::AtrapaWidokuWpisu;
using testy::Dziennik;

namespace {

// Type mask with the six low bits set. In the filter cases it lets every card type used here
// through, while a mask of 1 keeps only the bug cards.
constexpr std::uint64_t wszystkieTypy = 63;
// Fixed time returned by the test clock. The filter cases search for its date and time text.
constexpr PunktCzasu chwila = 1700000000; // 2023.11.14 23:13:20 in Warsaw

// Records the document's three notices into a log.
struct Sluchacze : OnZmienionoNazweProjektuHandler,
                   OnZmienionoNazwePlikuProjektuHandler,
                   OnZmienionoZmodyfikowanieDokumentuHandler {
    // Holds the log by pointer without owning it, so the log must outlive this object. In Plansza,
    // dziennik is declared before sluchacze, so it is built first and destroyed last.
    explicit Sluchacze(Dziennik* d) : d_(d) { }
    void zmienionoNazweProjektu(const QString& n) override { d_->push_back("nazwa '" + n.toStdString() + "'"); }
    void zmienionoNazwePlikuProjektu(const std::string& s) override { d_->push_back("plik '" + s + "'"); }
    void zmienionoZmodyfikowanieDokumentu(bool z) override { d_->push_back(z ? "zmodyfikowany" : "niezmodyfikowany"); }
    // Registers this object on all three notices of the given document. Plansza calls it after the
    // windows exist, and SetUp then clears the log so no setup entries remain.
    void podlacz(Dokument& dok)
    {
        dok.onZmienionoNazweProjektu.przypisz(this);
        dok.onZmienionoNazwePlikuProjektu.przypisz(this);
        dok.onZmienionoZmodyfikowanieDokumentu.przypisz(this);
    }
    Dziennik* d_;
};

// A document inside a main window whose six board list windows exist (built after the
// document, as the real main window does) and that logs every call and notice.
class Plansza : public ::testing::Test {
protected:
    // Order matters here. The language comes first so translated names match English, then the
    // clock, so the document's creation date is chwila. The windows are built after the document,
    // as in the real main window. The filter is then opened to every type, because a new
    // document's filter shows nothing, and the log is cleared so each test sees only its own
    // calls.
    void SetUp() override
    {
        ustawJezyk("en");
        Narzedzia::ustawZegar([this] { return zegar; });
        dok = std::make_unique<Dokument>(&glowne);
        okna.tworz(*dok, glowne, &dziennik);
        sluchacze.podlacz(*dok);
        dok->ustawOpcjeFiltrowaniaWpisow("", wszystkieTypy);
        dziennik.clear();
    }
    void TearDown() override
    {
        dok->nowy(); // drop the windows' views before the windows go
        // Puts the default clock back so later tests do not read the fixed time.
        Narzedzia::ustawZegar({});
    }

    // Creates the card through the document, so it draws the next ID and number and lands at the
    // list's default insertion position, and then sets its title.
    Wpis* karta(GlobalnaListaWpisow& lista, const QString& tytul)
    {
        Wpis* w = dok->tworzWpisWGlobalnejLiscie(&lista);
        w->tytul(tytul);
        return w;
    }
    // Joins titles in list order. For example, cards A then B give "AB", which makes the insertion
    // position visible in one string.
    static std::string tytuly(const GlobalnaListaWpisow& l)
    {
        std::string s;
        for (std::uint64_t i = 0; i < l.liczbaWpisow(); ++i)
            s += l.wpisOIndeksie(i)->tytul().toStdString();
        return s;
    }

    // A member rather than a constant, because the clock lambda reads it on each call. Changing
    // it, as NowyResetujeBezWiszacychKart does with chwila + 100, moves the next creation date.
    PunktCzasu zegar = chwila;
    Dziennik dziennik;
    AtrapaGlownegoOkna glowne{&dziennik};
    // Held by pointer so it can be built in SetUp after the clock is set. Members are destroyed in
    // reverse order, so okna goes before dok, which is why TearDown resets the document first.
    std::unique_ptr<Dokument> dok;
    testy::AtrapyOkienWpisow okna;
    Sluchacze sluchacze{&dziennik};
};

} // namespace

// A main window with no list windows receives only the request to drop card windows during
// construction. A null main window is accepted and returned as is.
TEST(Dokument, KonstruktorBezOkienISluchaczy)
{
    Narzedzia::ustawZegar([] { return chwila; });
    Dziennik d;
    AtrapaGlownegoOkna glowne(&d); // no board list window exists yet
    Dokument dok(&glowne);
    EXPECT_EQ(d, Dziennik{"glowne: usunOknaPrzypisaneDoWpisow"});
    EXPECT_EQ(dok.glowneOkno(), &glowne);
    EXPECT_FALSE(dok.czyDokumentZmodyfikowany());
    EXPECT_EQ(dok.dataUtworzeniaProjektu(), chwila);
    // A textual UUID, which is 36 characters with hyphens.
    EXPECT_EQ(dok.uuid.size(), 36u);
    EXPECT_TRUE(dok.nazwaProjektu().isEmpty());
    EXPECT_TRUE(dok.nazwaPlikuProjektu().empty());
    // Links need a project folder, and with no file name there is none (see FolderyPlikuProjektu).
    EXPECT_FALSE(dok.czyMoznaUzycLinkow());
    Dokument bezOkna(nullptr);
    EXPECT_EQ(bezOkna.glowneOkno(), nullptr);
    Narzedzia::ustawZegar({});
}

// IDs and numbers are shared across all lists and start at 1. A card created in the done list
// takes that list's status. nowy resets both counters, so the next card is 1 again. A null list is
// refused with an exception, and the ID counter does not advance.
TEST(Dokument, KolejneIDiNumery)
{
    ustawJezyk("en");
    Dokument dok(nullptr);
    Wpis* a = dok.tworzWpisWGlobalnejLiscie(&dok.globalnaListaNowe);
    Wpis* b = dok.tworzWpisWGlobalnejLiscie(&dok.globalnaListaZrobione);
    EXPECT_EQ(a->IDWpisu(), 1u);
    EXPECT_EQ(a->nrWpisu(), 1u);
    EXPECT_EQ(b->IDWpisu(), 2u);
    EXPECT_EQ(b->nrWpisu(), 2u);
    EXPECT_EQ(b->status(), StatusWpisu::zakonczony);
    EXPECT_EQ(b->dokument(), &dok);
    EXPECT_EQ(dok.ostatniIDWpisu, 2u);
    dok.nowy();
    EXPECT_EQ(dok.globalnaListaZrobione.liczbaWpisow(), 0u);
    Wpis* c = dok.tworzWpisWGlobalnejLiscie(&dok.globalnaListaUsuniete);
    EXPECT_EQ(c->IDWpisu(), 1u);
    EXPECT_EQ(c->nrWpisu(), 1u);

    try {
        dok.tworzWpisWGlobalnejLiscie(nullptr);
        FAIL() << "no exception";
    } catch (const Wyjatek& e) {
        EXPECT_EQ(e.komunikat(), "Each card have to be added to global card list!");
        EXPECT_STREQ(e.plikZrodlowy(), "source/core/dokument");
    }
    EXPECT_EQ(dok.ostatniIDWpisu, 1u) << "a refused card draws no ID";
}

// Collects the project file text, written in chunks, into one string. Tests use it as a snapshot
// to compare the whole document before and after an action.
std::string tekstPliku(const Dokument& d)
{
    std::string t;
    d.zapiszTekstPliku([&t](const char* p, std::size_t n) { t.append(p, n); });
    return t;
}

// A counter at the top of its range never wraps round to IDs in use: whatever needs it
// fails with the translated error before anything changes, and the rest still works.
TEST(Dokument, PelnyLicznikNiczegoNieZmienia)
{
    ustawJezyk("en");
    Narzedzia::ustawZegar([] { return chwila; });
    const QString blad = QStringLiteral(
        "No more IDs or numbers can be given out in this project (its file may be damaged), so nothing was added "
        "or changed.");
    // Names one of the eight counters and gives a reference to it, so the loop can set that
    // counter to UINT64_MAX on a fresh document.
    struct Licznik {
        const char* nazwa;
        std::uint64_t& (*pole)(Dokument&);
    };
    const Licznik liczniki[] = {
        {"card ID", [](Dokument& d) -> std::uint64_t& { return d.ostatniIDWpisu; }},
        {"card number", [](Dokument& d) -> std::uint64_t& { return d.ostatniNrWpisu; }},
        {"comment ID", [](Dokument& d) -> std::uint64_t& { return d.komentarze.ostatnieIDKomentarza; }},
        {"comment number", [](Dokument& d) -> std::uint64_t& { return d.komentarze.ostatniNrKomentarza; }},
        {"link ID", [](Dokument& d) -> std::uint64_t& { return d.linki.ostatnieIDLinku; }},
        {"link number", [](Dokument& d) -> std::uint64_t& { return d.linki.ostatniNrLinku; }},
        {"record ID", [](Dokument& d) -> std::uint64_t& { return d.aktywnosci.ostatnieIDAktywnosci; }},
        {"record number", [](Dokument& d) -> std::uint64_t& { return d.aktywnosci.ostatniNrAktywnosci; }},
    };
    // What the user makes, and the counters it takes: every addition is recorded.
    struct Tworzenie {
        const char* nazwa;
        std::function<void(Dokument&, Wpis*)> utworz;
        std::set<std::string> liczniki;
    };
    // Every addition also writes an activity record, so zRekordem adds both record counters. For
    // example, {"card ID", "card number"} becomes four names.
    const std::set<std::string> rekord = {"record ID", "record number"};
    const auto zRekordem = [&rekord](std::set<std::string> s) {
        s.insert(rekord.begin(), rekord.end());
        return s;
    };
    const Tworzenie tworzenia[] = {
        {"card", [](Dokument& d, Wpis*) { d.tworzWpisWGlobalnejLiscie(&d.globalnaListaNowe); },
         zRekordem({"card ID", "card number"})},
        {"comment", [](Dokument& d, Wpis* w) { d.komentarze.dodajKomentarz(w, QStringLiteral("K")); },
         zRekordem({"comment ID", "comment number"})},
        {"link",
         [](Dokument& d, Wpis* w) {
             d.linki.dodajLink(w, TypLinku::adresWWW, QStringLiteral("https://example.com"), QString());
         },
         zRekordem({"link ID", "link number"})},
        {"card record",
         [](Dokument& d, Wpis* w) {
             d.aktywnosci.dodajAktywnoscWpisZmienionoOpis(chwila, w, QString(), QStringLiteral("D"));
         },
         rekord},
        {"project record",
         [](Dokument& d, Wpis*) {
             d.aktywnosci.dodajAktywnoscProjektZmienionoNazwe(chwila, QString(), QStringLiteral("P"));
         },
         rekord},
        {"change of the card's values",
         [](Dokument& d, Wpis* w) {
             ZmianaWpisu z(&d, w);
             z.tytul(QStringLiteral("New title"));
             z.status(StatusWpisu::zakonczony);
             z.zakoncz();
         },
         rekord},
        // The edit path's other actions, each through one change as the views make it.
        {"new card (new-card OK)",
         [](Dokument& d, Wpis*) {
             // The new-card dialog path needs card counters as well as a record, like a direct
             // creation.
             utworzWpis(d, {QStringLiteral("T"), QStringLiteral("D"), StatusWpisu::nowy, TypWpisu::blad,
                            OszacowanieWpisu::doOszacowania, OszacowanieWpisu::doOszacowania});
         },
         zRekordem({"card ID", "card number"})},
        {"checklist item added", [](Dokument& d, Wpis* w) { ZmianaWpisu(&d, w).dodajElement(QStringLiteral("I")); },
         rekord},
        {"checklist item checked",
         [](Dokument& d, Wpis* w) {
             ZmianaWpisu(&d, w).zaznaczenieElementu(w->listaKontrolna().pobierzElementOIndeksie(0), true);
         },
         rekord},
        {"checklist item edited",
         [](Dokument& d, Wpis* w) {
             ZmianaWpisu(&d, w).trescElementu(w->listaKontrolna().pobierzElementOIndeksie(0), QStringLiteral("E"));
         },
         rekord},
        {"checklist item removed",
         [](Dokument& d, Wpis* w) { ZmianaWpisu(&d, w).usunElement(w->listaKontrolna().pobierzElementOIndeksie(0)); },
         rekord},
        {"link added through the change",
         [](Dokument& d, Wpis* w) {
             ZmianaWpisu(&d, w).dodajLink(TypLinku::adresWWW, QStringLiteral("https://example.org"), QString());
         },
         zRekordem({"link ID", "link number"})},
        {"link renamed",
         [](Dokument& d, Wpis* w) { ZmianaWpisu(&d, w).nazwaLinku(w->pobierzLinkOIndeksie(0), QStringLiteral("N")); },
         rekord},
        {"link deleted", [](Dokument& d, Wpis* w) { ZmianaWpisu(&d, w).usunLink(w->pobierzLinkOIndeksie(0)); }, rekord},
        {"comment through the change",
         [](Dokument& d, Wpis* w) { ZmianaWpisu(&d, w).dodajKomentarz(QStringLiteral("K")); },
         zRekordem({"comment ID", "comment number"})},
        {"project name and description",
         [](Dokument& d, Wpis*) {
             ZmianaProjektu z(d);
             z.nazwa(QStringLiteral("P"));
             z.opis(QStringLiteral("D"));
             z.zakoncz();
         },
         rekord},
    };
    // Runs 8 counters × 16 actions = 128 cases, each on a fresh document, so one case cannot leave
    // a full counter behind for another.
    for (const Licznik& l : liczniki) {
        for (const Tworzenie& t : tworzenia) {
            SCOPED_TRACE(std::string(l.nazwa) + " full, " + t.nazwa);
            Dokument d(nullptr);
            // The card, its checklist item and its link are made before any counter is filled, so
            // setup cannot fail. They also let the index-0 lookups in the actions find something.
            Wpis* w = d.tworzWpisWGlobalnejLiscie(&d.globalnaListaNowe);
            w->listaKontrolna().dodajElement(QStringLiteral("Item"));
            d.linki.dodajLink(w, TypLinku::adresWWW, QStringLiteral("https://example.com"), QStringLiteral("Site"));
            Dziennik dziennik;
            // This view mock logs whatever the card tells its views. A refused action must leave
            // this log empty.
            AtrapaWidokuWpisu widok(w, &dziennik);
            // Fills one counter only after setup and takes the file snapshot right after.
            l.pole(d) = UINT64_MAX;
            const std::string przed = tekstPliku(d);
            // An action that needs the full counter must throw the translated message and leave
            // the file text, the view log, the modified flag and the card's list unchanged. Any
            // other action must succeed, change the file text and leave the full counter at its
            // top.
            if (t.liczniki.count(l.nazwa)) {
                try {
                    t.utworz(d, w);
                    ADD_FAILURE() << "made";
                } catch (const Wyjatek& e) {
                    EXPECT_EQ(e.komunikat(), blad);
                }
                EXPECT_EQ(tekstPliku(d), przed) << "nothing changes";
                EXPECT_EQ(dziennik, Dziennik{}) << "nor does the card tell its views anything";
                EXPECT_FALSE(d.czyDokumentZmodyfikowany());
                EXPECT_EQ(w->globalnaListaWlasciciel(), &d.globalnaListaNowe);
            } else {
                EXPECT_NO_THROW(t.utworz(d, w));
                EXPECT_NE(tekstPliku(d), przed);
                EXPECT_EQ(l.pole(d), UINT64_MAX);
            }
        }
    }

    // The top value itself is still given, once.
    Dokument d(nullptr);
    // With the ID counter at UINT64_MAX − 1, the next card gets exactly UINT64_MAX. The counter is
    // then full, so the next creation throws and the list still holds one card.
    d.ostatniIDWpisu = UINT64_MAX - 1;
    EXPECT_EQ(d.tworzWpisWGlobalnejLiscie(&d.globalnaListaNowe)->IDWpisu(), UINT64_MAX);
    EXPECT_THROW(d.tworzWpisWGlobalnejLiscie(&d.globalnaListaNowe), Wyjatek);
    EXPECT_EQ(d.globalnaListaNowe.liczbaWpisow(), 1u);

    // A change that writes several records fails before its first when the log cannot take
    // them all; a single record still fits.
    Wpis* w = d.globalnaListaNowe.wpisOIndeksie(0);
    // Leaves room for exactly one more record. wartosci changes both title and description in one
    // call and must throw before writing either, so the file text stays as it was.
    d.aktywnosci.ostatnieIDAktywnosci = UINT64_MAX - 1;
    const std::string przed = tekstPliku(d);
    {
        ZmianaWpisu z(&d, w);
        EXPECT_THROW(z.wartosci({QStringLiteral("New title"), QStringLiteral("text"), w->status(), w->typWpisu(),
                                 w->oszacowaniePoczatkowe(), w->oszacowanieAktualne()}),
                     WyczerpanyLicznik);
    }
    EXPECT_EQ(tekstPliku(d), przed);
    {
        // A title-only change needs one record, which still fits. Index 0 then holds the record
        // just written, with ID UINT64_MAX.
        ZmianaWpisu z(&d, w);
        z.tytul(QStringLiteral("New title"));
        z.zakoncz();
    }
    EXPECT_EQ(w->tytul(), QStringLiteral("New title"));
    EXPECT_EQ(d.aktywnosci.pobierzAktywnoscOIndeksie(0)->IDAktywnosci(), UINT64_MAX);
    // The record counter is now full, so even a project record is refused.
    EXPECT_THROW(d.aktywnosci.dodajAktywnoscProjektZmienionoNazwe(chwila, QString(), QStringLiteral("P")), Wyjatek);
    Narzedzia::ustawZegar({});
}

// The new list appends (A then B gives "AB"), while the done list prepends (X then Y gives "YX").
// These are the default insertion positions from UstawieniaProjektu.
TEST_F(Plansza, NowyWpisNaPozycjachDomyslnych)
{
    karta(dok->globalnaListaNowe, "A");
    karta(dok->globalnaListaNowe, "B");
    karta(dok->globalnaListaZrobione, "X");
    karta(dok->globalnaListaZrobione, "Y");
    EXPECT_EQ(tytuly(dok->globalnaListaNowe), "AB");
    EXPECT_EQ(tytuly(dok->globalnaListaZrobione), "YX");
    EXPECT_FALSE(dok->czyDokumentZmodyfikowany()) << "creating marks nothing; the dialog does";
}

// Filtering first lets the windows hold their cards before the move. The view mock logs under the
// name "widok".
TEST_F(Plansza, ZmianaStatusuPrzenosiKarte)
{
    Wpis* a = karta(dok->globalnaListaNowe, "A");
    karta(dok->globalnaListaNowe, "B");
    karta(dok->globalnaListaZaakceptowane, "C");
    karta(dok->globalnaListaZrobione, "X");
    dok->filtrujWszystkieOknaWpisow();
    AtrapaWidokuWpisu widok(a, &dziennik, "widok");
    dziennik.clear();

    // Moving out of the new list into the accepted list produces this sequence: each affected
    // window gets its count, its refiltered list and a page reload, then the modified notice, and
    // the card's view is told last.
    a->status(StatusWpisu::doOszacowania);
    EXPECT_EQ(tytuly(dok->globalnaListaNowe), "B");
    EXPECT_EQ(tytuly(dok->globalnaListaZaakceptowane), "CA") << "accepted takes new cards at its end";
    EXPECT_EQ(a->globalnaListaWlasciciel(), &dok->globalnaListaZaakceptowane);
    EXPECT_TRUE(dok->czyDokumentZmodyfikowany());
    EXPECT_EQ(dziennik, (Dziennik{
                            "nowe: liczba 1",
                            "nowe: ustawListeWpisow 1",
                            "nowe: przeladujAktywnaStrone",
                            "zaakceptowane: liczba 2",
                            "zaakceptowane: ustawListeWpisow 2",
                            "zaakceptowane: przeladujAktywnaStrone",
                            "zmodyfikowany",
                            "widok: status 2 w liscie 2",
                        }));
    EXPECT_EQ(okna.zaakceptowane->listaWpisow,
              (std::vector<Wpis*>{dok->globalnaListaZaakceptowane.wpisOIndeksie(0), a}));

    // Within the same list: stored and told, nothing else.
    dziennik.clear();
    // This status belongs to the same accepted list (globalnaListaWpisowDlaStatusu maps it there),
    // so only the view hears of it.
    a->status(StatusWpisu::nierozpoczety);
    EXPECT_EQ(dziennik, Dziennik{"widok: status 4 w liscie 2"});
    EXPECT_EQ(a->status(), StatusWpisu::nierozpoczety);

    // Not a state: nothing moves.
    dziennik.clear();
    // A value that maps to no list leaves the card where it is, but the status is still stored and
    // the view is told.
    a->status(static_cast<StatusWpisu>(3));
    EXPECT_EQ(dziennik, Dziennik{"widok: status 3 w liscie 2"});

    // Done takes cards at its top.
    a->status(StatusWpisu::zakonczony);
    EXPECT_EQ(tytuly(dok->globalnaListaZrobione), "AX");
    EXPECT_EQ(okna.zrobione->listaWpisow.front(), a);
    EXPECT_EQ(tytuly(dok->globalnaListaZaakceptowane), "C");
}

// Moving a card to the list it is already in, or setting the status it already has, calls nothing
// and does not mark the document modified.
TEST_F(Plansza, PrzeniesienieDoWlasnejListyNicNieRobi)
{
    Wpis* a = karta(dok->globalnaListaNowe, "A");
    dziennik.clear();
    dok->przeniesWpisDoGlobalnejListy(a, &dok->globalnaListaNowe);
    a->status(StatusWpisu::nowy);
    EXPECT_TRUE(dziennik.empty());
    EXPECT_FALSE(dok->czyDokumentZmodyfikowany());

    // A card that no list holds yet cannot be taken out of one: it stays where it is.
    Wpis luzny(99, &dok->globalnaListaNowe);
    luzny.status(StatusWpisu::zakonczony);
    EXPECT_EQ(luzny.globalnaListaWlasciciel(), &dok->globalnaListaNowe);
    EXPECT_EQ(dok->globalnaListaZrobione.liczbaWpisow(), 0u);
}

// A new document's filter lets no card through until options are set. The window mock is hooked
// into the main window by hand.
TEST(Dokument, PoczatkowyFiltrNiePokazujeNic)
{
    AtrapaGlownegoOkna glowne(nullptr);
    Dokument dok(&glowne);
    AtrapaOknaWpisow nowe(&dok.globalnaListaNowe, nullptr, "nowe");
    glowne.nowe = &nowe;
    dok.tworzWpisWGlobalnejLiscie(&dok.globalnaListaNowe);
    dok.filtrujWszystkieOknaWpisow();
    EXPECT_TRUE(nowe.listaWpisow.empty());
    dok.ustawOpcjeFiltrowaniaWpisow("", wszystkieTypy);
    dok.filtrujWszystkieOknaWpisow();
    EXPECT_EQ(nowe.listaWpisow.size(), 1u);
}

// Cards a–g are appended to the new list in this order, so letter 'a' + i is the card at index i.
// Numbers are set by hand, so a and e both carry 1.
TEST_F(Plansza, Filtr)
{
    // Cards in the new list: number, type, title, description.
    struct Karta {
        std::uint64_t nr;
        TypWpisu typ;
        const char* tytul;
        const char* opis;
    };
    const Karta karty[] = {
        {1, TypWpisu::blad, "a", ""},
        {10, TypWpisu::blad, "b", ""},
        {12, TypWpisu::blad, "c", ""},
        {2, TypWpisu::blad, "d", ""},
        {1, TypWpisu::funkcjonalnosc, "e", "Fix DEBUGGING output"},
        {11, TypWpisu::funkcjonalnosc, "f", "plain"},
        {21, TypWpisu::wydanie, "g", "Zażółć gęślą jaźń"},
    };
    for (const Karta& k : karty) {
        Wpis* w = karta(dok->globalnaListaNowe, QString::fromUtf8(k.tytul));
        w->nrWpisu(k.nr);
        w->typWpisu(k.typ);
        w->opis(QString::fromUtf8(k.opis));
    }
    // Valid only because the new list appends and no card is moved.
    auto litera = [&](char t) { return dok->globalnaListaNowe.wpisOIndeksie(std::uint64_t(t - 'a')); };
    // Comment numbers follow the order of adding: "one" is 1, "two" is 2 and "Zebra crossing" is
    // 3.
    dok->komentarze.dodajKomentarz(litera('a'), "one");
    dok->komentarze.dodajKomentarz(litera('a'), "two");
    dok->komentarze.dodajKomentarz(litera('f'), "Zebra crossing");
    litera('d')->dataModyfikacji(chwila + 86400 * 40); // 2023.12.24
    litera('f')->oszacowanieAktualne(OszacowanieWpisu::punkty8); // its initial one still "To evaluate"

    struct {
        const char* tekst;
        std::uint64_t maska;
        const char* jezyk;
        const char* wynik;
    } const przypadki[] = {
        {"  Bug   #1 ", wszystkieTypy, "en", "abce"},
        {"\tbug\n#1\u00a0", wszystkieTypy, "en", "abce"},
        {"  Bug   #1 ", wszystkieTypy & ~std::uint64_t(1), "en", "e"},
        {"", 0, "en", ""},
        {"", wszystkieTypy, "en", "abcdefg"},
        {"", 1, "en", "abcd"},
        {"#C:3", wszystkieTypy, "en", "f"},
        {"#c:1", wszystkieTypy, "en", "a"},
        {"ZEBRA", wszystkieTypy, "en", "f"},
        {"release", wszystkieTypy, "en", "g"},
        {"BŁĄD", wszystkieTypy, "pl", "abcd"},
        {"GĘŚLĄ zAżÓłć", wszystkieTypy, "en", "g"},
        {"evaluate #2", wszystkieTypy, "en", "dg"},
        {"2023.12.24", wszystkieTypy, "en", "d"},
        {"23:13:20 2023.11.", wszystkieTypy, "en", "abcdefg"},
        {"new", wszystkieTypy, "en", "abcdefg"},
        {"nowa", wszystkieTypy, "pl", "abcdefg"},
        {"new", wszystkieTypy, "pl", ""},
        {"bug missing", wszystkieTypy, "en", ""},
        {"8", wszystkieTypy, "en", "f"}, // the current estimate's name
    };
    // The language is set per case because type and status names depend on it. filtrujOknoNowe
    // refreshes only the new window, and the view count shows that its page was rebuilt.
    for (const auto& p : przypadki) {
        ustawJezyk(p.jezyk);
        dok->ustawOpcjeFiltrowaniaWpisow(QString::fromUtf8(p.tekst), p.maska);
        dok->filtrujOknoNowe();
        std::string wynik;
        for (Wpis* w : okna.nowe->listaWpisow)
            wynik += w->tytul().toStdString();
        EXPECT_EQ(wynik, p.wynik) << p.tekst << " / " << p.jezyk;
        EXPECT_EQ(okna.nowe->widoki.size(), okna.nowe->listaWpisow.size()) << "the page was reloaded";
    }
    // Restores English for tests that run after this one.
    ustawJezyk("en");
}

TEST_F(Plansza, FiltrTekstowZPelnaZamianaLiter)
{
    // Characters whose lower case is not one UTF-16 unit take the full conversion.
    karta(dok->globalnaListaNowe, QString::fromUcs4(U"\U00010400BC")); // Deseret capital
    karta(dok->globalnaListaNowe, QString::fromUtf8("İSTANBUL")); // lower case: i + U+0307
    struct {
        const char* tekst;
        std::size_t liczba;
    } const przypadki[] = {{"\U00010428bc", 1}, {"\U00010400BC", 1}, {"İstanbul", 1}, {"istanbul", 0}};
    for (const auto& p : przypadki) {
        dok->ustawOpcjeFiltrowaniaWpisow(QString::fromUtf8(p.tekst), wszystkieTypy);
        dok->filtrujOknoNowe();
        EXPECT_EQ(okna.nowe->listaWpisow.size(), p.liczba) << p.tekst;
    }
}

// A lone half of a pair has no case: it stays what it is in the card's texts and in the
// filter's words alike, wherever it stands, and is not taken for U+FFFD.
TEST_F(Plansza, FiltrTekstowZostawiaPolowkiPar)
{
    // Lone surrogate halves and the replacement character.
    const QString gorna(QChar(0xD83D)), dolna(QChar(0xDE00)), zastepczy(QChar(0xFFFD));
    karta(dok->globalnaListaNowe, "Ab" + dolna + "C" + gorna + "d");
    const struct {
        QString tekst;
        std::size_t liczba;
    } przypadki[] = {{"AB" + dolna + "C", 1}, {"ab" + dolna + "c", 1}, {gorna + "D", 1},  {dolna, 1},
                     {"ab" + zastepczy, 0},   {zastepczy, 0},          {gorna + dolna, 0}};
    for (const auto& p : przypadki) {
        dok->ustawOpcjeFiltrowaniaWpisow(p.tekst, wszystkieTypy);
        dok->filtrujOknoNowe();
        // Prints the case's index, since these strings show poorly.
        EXPECT_EQ(okna.nowe->listaWpisow.size(), p.liczba) << (&p - przypadki);
    }
}

// The filter sees every change of the texts it searches, made through the card or its
// comments, at the next pass.
TEST_F(Plansza, FiltrWidziKazdaZmianeTekstowKarty)
{
    Wpis* w = karta(dok->globalnaListaNowe, "alpha");
    Komentarz* k = dok->komentarze.dodajKomentarz(w, "gamma");
    // True when the single card passes a filter made of the given text.
    const auto pasuje = [&](const char* tekst) {
        dok->ustawOpcjeFiltrowaniaWpisow(QString::fromUtf8(tekst), wszystkieTypy);
        dok->filtrujOknoNowe();
        return okna.nowe->listaWpisow.size() == 1;
    };
    // Both the title and the comment are searched.
    ASSERT_TRUE(pasuje("alpha gamma"));
    struct {
        std::function<void()> zmiana;
        const char* jest; // passes after the change only
        const char* niema; // passed before the change only; null for nothing
    } const przypadki[] = {
        {[&] { w->tytul("beta"); }, "beta", "alpha"},
        {[&] { w->opis("delta"); }, "delta", nullptr},
        {[&] { k->tresc("epsilon"); }, "epsilon", "gamma"},
        {[&] { dok->komentarze.dodajKomentarz(w, "zeta"); }, "zeta", nullptr},
        {[&] { k->nrKomentarza(7); }, "#c:7", "#c:1"},
        {[&] { w->nrWpisu(77); }, "#77", "#1"},
        {[&] { w->dataModyfikacji(chwila + 86400 * 40); }, "2023.12.24", nullptr},
    };
    // Cases run in order on one card, each building on the last. The new word must fail before the
    // change and pass after it, and the old word must fail afterwards, so each pass reads the
    // current texts.
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.jest);
        EXPECT_FALSE(pasuje(p.jest));
        p.zmiana();
        EXPECT_TRUE(pasuje(p.jest));
        if (p.niema) {
            EXPECT_FALSE(pasuje(p.niema));
        }
    }
}

// Only the deleted list's window is refiltered. A list the document does not own and a null list
// reach no window.
TEST_F(Plansza, FiltrujOknoGlobalnejListyIWszystkie)
{
    karta(dok->globalnaListaUsuniete, "U");
    dziennik.clear();
    dok->filtrujOknoGlobalnejListyWpisow(&dok->globalnaListaUsuniete);
    GlobalnaListaWpisow obca(dok.get(), StatusWpisu::nowy);
    dok->filtrujOknoGlobalnejListyWpisow(&obca);
    dok->filtrujOknoGlobalnejListyWpisow(nullptr);
    EXPECT_EQ(dziennik, (Dziennik{"usuniete: ustawListeWpisow 1", "usuniete: przeladujAktywnaStrone"}));

    dziennik.clear();
    // Every window logs two entries, first its list and then a reload. The loop checks the window
    // name before the colon on each first entry against the fixed order.
    dok->filtrujWszystkieOknaWpisow();
    const char* kolejnosc[] = {"archiwum", "zrobione", "wTrakcie", "zaakceptowane", "nowe", "usuniete"};
    ASSERT_EQ(dziennik.size(), 12u);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(dziennik[std::size_t(2 * i)].substr(0, dziennik[std::size_t(2 * i)].find(':')), kolejnosc[i]);
}

// Fills three lists with cards and one comment, shows them in windows, and changes every project
// setting so the reset has something to undo. The clock is advanced so the new creation date can
// be told apart.
TEST_F(Plansza, NowyResetujeBezWiszacychKart)
{
    for (auto* l : {&dok->globalnaListaNowe, &dok->globalnaListaWTrakcie, &dok->globalnaListaUsuniete})
        for (int i = 0; i < 3; ++i)
            karta(*l, "k");
    dok->komentarze.dodajKomentarz(dok->globalnaListaNowe.wpisOIndeksie(0), "c");
    dok->filtrujWszystkieOknaWpisow();
    ASSERT_EQ(okna.wTrakcie->widoki.size(), 3u);
    dok->nazwaPlikuProjektu("/tmp/a.zelv");
    dok->nazwaProjektu("P");
    dok->opisProjektu("D");
    dok->ograniczenieListyWTrakcie = 4;
    dok->ustawienia.pozycjaNowe = PozycjaWstawianiaKart::naPoczatku;
    dok->daneWczytywaniaPliku().wczytanaWersjaPliku = 3;
    dok->ustawDokumentZmodyfikowany();
    const std::string staryUuid = dok->uuid;
    zegar = chwila + 100;
    dziennik.clear();

    dok->nowy();

    // Expected sequence: each window has its list emptied and views dropped directly (the
    // in-progress window also gets limit 0), then the main window drops card windows, then every
    // window gets count 0, then the file, modified and name notices, and finally each window is
    // refiltered and reloaded.
    Dziennik oczekiwany;
    for (const char* o : {"archiwum", "zrobione", "wTrakcie", "zaakceptowane", "nowe", "usuniete"}) {
        oczekiwany.push_back(std::string(o) + ": ustawListeWpisow 0");
        oczekiwany.push_back(std::string(o) + ": usunWszystkieWidokiWpisowBezposrednio");
        if (std::string(o) == "wTrakcie")
            oczekiwany.push_back("wTrakcie: ograniczenieListyWpisow 0");
    }
    oczekiwany.push_back("glowne: usunOknaPrzypisaneDoWpisow");
    for (const char* o : {"archiwum", "zrobione", "wTrakcie", "zaakceptowane", "nowe", "usuniete"})
        oczekiwany.push_back(std::string(o) + ": liczba 0");
    oczekiwany.insert(oczekiwany.end(), {"plik ''", "niezmodyfikowany", "nazwa ''"});
    for (const char* o : {"archiwum", "zrobione", "wTrakcie", "zaakceptowane", "nowe", "usuniete"}) {
        oczekiwany.push_back(std::string(o) + ": ustawListeWpisow 0");
        oczekiwany.push_back(std::string(o) + ": przeladujAktywnaStrone");
    }
    EXPECT_EQ(dziennik, oczekiwany);

    EXPECT_EQ(dok->komentarze.liczbaKomentarzy(), 0u);
    EXPECT_EQ(dok->komentarze.ostatnieIDKomentarza, 0u);
    EXPECT_EQ(dok->ostatniIDWpisu, 0u);
    EXPECT_EQ(dok->ostatniNrWpisu, 0u);
    EXPECT_NE(dok->uuid, staryUuid);
    EXPECT_TRUE(dok->nazwaProjektu().isEmpty());
    EXPECT_TRUE(dok->opisProjektu().isEmpty());
    EXPECT_TRUE(dok->folderPlikuProjektu().empty());
    EXPECT_EQ(dok->ograniczenieListyWTrakcie, 0u);
    EXPECT_EQ(dok->ustawienia.pozycjaNowe, PozycjaWstawianiaKart::naKoncu);
    // The creation date comes from the clock at reset time, not at construction.
    EXPECT_EQ(dok->dataUtworzeniaProjektu(), chwila + 100);
    EXPECT_FALSE(dok->czyDokumentZmodyfikowany());
    EXPECT_EQ(dok->daneWczytywaniaPliku().wczytanaWersjaPliku, 3u) << "load facts survive a reset";

    // The filter is kept: a new card shows at once.
    karta(dok->globalnaListaNowe, "n");
    dok->filtrujOknoNowe();
    EXPECT_EQ(okna.nowe->listaWpisow.size(), 1u);
}

TEST_F(Plansza, Sygnaly)
{
    // The name, modified and file notices are logged in call order. A description change sends
    // none.
    dok->nazwaProjektu("Name");
    dok->opisProjektu("not told");
    dok->ustawDokumentZmodyfikowany();
    dok->nazwaPlikuProjektu("/x/y.zelv");
    EXPECT_EQ(dziennik, (Dziennik{"nazwa 'Name'", "zmodyfikowany", "plik '/x/y.zelv'"}));
    EXPECT_EQ(dok->opisProjektu(), "not told");
    // After detaching, name changes reach no one, so the log stays at three entries.
    dok->onZmienionoNazweProjektu.odlacz();
    dok->nazwaProjektu("quiet");
    EXPECT_EQ(dziennik.size(), 3u);
}

// The folder is the path up to and including the last slash, made absolute against the current
// directory. The store folder is the file name with its last extension removed, plus "_fstore/".
// "plan.final.zelv" keeps "plan.final", while ".zelv" and "noext" stay whole. An empty path gives
// empty folders and no links.
TEST(Dokument, FolderyPlikuProjektu)
{
    const std::string cwd = QDir::currentPath().toStdString();
    struct {
        const char* sciezka;
        std::string folder;
        std::string magazyn;
    } const przypadki[] = {
        {"/tmp/x/plan.final.zelv", "/tmp/x/", "/tmp/x/plan.final_fstore/"},
        {"/home/u/board.zelv", "/home/u/", "/home/u/board_fstore/"},
        {"/a/.zelv", "/a/", "/a/.zelv_fstore/"},
        {"/a/noext", "/a/", "/a/noext_fstore/"},
        {"/top.zelv", "/", "/top_fstore/"},
        {"rel/board.zelv", cwd + "/rel/", cwd + "/rel/board_fstore/"},
        {"board.zelv", cwd + "/", cwd + "/board_fstore/"},
        {"", "", ""},
    };
    Dokument dok(nullptr);
    for (const auto& p : przypadki) {
        dok.nazwaPlikuProjektu(p.sciezka);
        EXPECT_EQ(dok.nazwaPlikuProjektu(), p.sciezka);
        EXPECT_EQ(dok.folderPlikuProjektu(), p.folder) << p.sciezka;
        EXPECT_EQ(dok.folderMagazynuPlikowProjektu(), p.magazyn) << p.sciezka;
        EXPECT_EQ(dok.czyMoznaUzycLinkow(), !p.folder.empty()) << p.sciezka;
    }
    // A trailing slash on the folder is optional; both forms give the same result.
    EXPECT_EQ(Dokument::generujFolderMagazynuPlikowProjektu("/a/b", "c.zelv"), "/a/b/c_fstore/");
    EXPECT_EQ(Dokument::generujFolderMagazynuPlikowProjektu("/a/b/", "c.zelv"), "/a/b/c_fstore/");
    EXPECT_EQ(Dokument::generujFolderMagazynuPlikowProjektu("/a/b", "plan.final.zelv"), "/a/b/plan.final_fstore/");
}

TEST(Dokument, WyszukiwanieKartIList)
{
    Dokument dok(nullptr);
    // Builds a card with a chosen ID and appends it directly, bypassing the document's counters.
    auto dodaj = [&](GlobalnaListaWpisow& l, std::uint64_t id) {
        auto w = std::make_unique<Wpis>(id, &l);
        Wpis* p = w.get();
        l.dodajWpis(std::move(w), PozycjaWstawianiaKart::naKoncu);
        return p;
    };
    dodaj(dok.globalnaListaZrobione, 5);
    Wpis* wNowej = dodaj(dok.globalnaListaNowe, 5); // a damaged file: the ID twice
    Wpis* wUsunietej = dodaj(dok.globalnaListaUsuniete, 6);
    // With ID 5 in two lists, the lookup returns the card in the new list rather than the one in
    // the done list.
    EXPECT_EQ(dok.wpisOID(5), wNowej);
    EXPECT_EQ(dok.wpisOID(6), wUsunietej);
    EXPECT_EQ(dok.wpisOID(7), nullptr);

    // Single-bit statuses map to lists, and several statuses share the accepted and in-progress
    // lists. The values 3, 0 and 512 map to no list.
    const std::pair<std::uint64_t, GlobalnaListaWpisow*> listy[] = {
        {1, &dok.globalnaListaNowe},
        {2, &dok.globalnaListaZaakceptowane},
        {4, &dok.globalnaListaZaakceptowane},
        {8, &dok.globalnaListaWTrakcie},
        {16, &dok.globalnaListaWTrakcie},
        {32, &dok.globalnaListaWTrakcie},
        {64, &dok.globalnaListaZrobione},
        {128, &dok.globalnaListaUsuniete},
        {256, &dok.globalnaListaArchiwum},
        {3, nullptr},
        {0, nullptr},
        {512, nullptr},
    };
    for (auto [status, lista] : listy)
        EXPECT_EQ(dok.globalnaListaWpisowDlaStatusu(static_cast<StatusWpisu>(status)), lista) << status;
    // A list's own status is one of those that map to it.
    EXPECT_EQ(dok.globalnaListaArchiwum.statusListy(), StatusWpisu::zarchiwizowany);
    EXPECT_EQ(dok.globalnaListaZaakceptowane.statusListy(), StatusWpisu::doOszacowania);
    EXPECT_EQ(dok.globalnaListaWTrakcie.statusListy(), StatusWpisu::rozpoczety);
}
