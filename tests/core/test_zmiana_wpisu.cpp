/*
 * Tests how edits to a card (Wpis) are applied, recorded and announced. oszacowaniaDlaListy is
 * checked as a plain table. ZmianaWpisu is driven inside a fixture whose fake view writes each
 * notification to a shared log, and the SciezkaEdycji helpers replay one user action at a time on
 * a fresh project. The clock is replaced by a counter that rises on every read, so finding one
 * time in all records proves that an action read it once. The cases compare the activity records,
 * the log order, the modified mark and the card's time, and they push the id counter near its top
 * to show that a change writes all its records or none.
 */
#include "core/aktywnosc.h"
#include "core/dokument.h"
#include "core/globalna_lista_aktywnosci.h"
#include "core/lista_kontrolna.h"
#include "core/tlumaczenia.h"
#include "core/wpis.h"
#include "core/zmiana_projektu.h"
#include "core/zmiana_wpisu.h"
#include "support/atrapy_widokow.h"

#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <string>
#include <vector>

using testy::AtrapaWidokuWpisu;
using testy::Dziennik;
using O = OszacowanieWpisu;
using S = StatusWpisu;

namespace {

// Table test for oszacowaniaDlaListy. Each row gives the initial estimate p, the current estimate
// a and the status of the target list. It expects the new pair and which of the two changed. In
// every listed row, razem is true only when both inputs were doOszacowania.
TEST(OszacowaniaDlaListy, Przyklady)
{
    // One row: noweP and noweA are the expected results, zmianaP and zmianaA the expected change
    // flags, and razem the expected flag for settling both estimates together.
    struct Przypadek {
        const char* nazwa;
        O p, a;
        S lista;
        O noweP, noweA;
        bool zmianaP, zmianaA, razem;
    };
    // Worked row "initial 3 into in progress": the initial estimate stays 3 and the unknown
    // current estimate takes 3, so only zmianaAktualnego is set and razem stays false.
    const Przypadek przypadki[] = {
        {"both unknown into done", O::doOszacowania, O::doOszacowania, S::zakonczony, O::punkty0, O::punkty0, true,
         true, true},
        {"both unknown into in progress", O::doOszacowania, O::doOszacowania, S::rozpoczety, O::punkty0, O::punkty0,
         true, true, true},
        {"initial 3 into in progress", O::punkty3, O::doOszacowania, S::rozpoczety, O::punkty3, O::punkty3, false, true,
         false},
        {"initial 3 into done", O::punkty3, O::doOszacowania, S::zakonczony, O::punkty3, O::punkty0, false, true,
         false},
        {"both 5 into archive", O::punkty5, O::punkty5, S::zarchiwizowany, O::punkty5, O::punkty0, false, true, false},
        {"current 2 only into in progress", O::doOszacowania, O::punkty2, S::rozpoczety, O::punkty2, O::punkty2, true,
         false, false},
        // The initial estimate takes the current one, which then drops to 0 points.
        {"current 5 only into done", O::doOszacowania, O::punkty5, S::zakonczony, O::punkty5, O::punkty0, true, true,
         false},
        {"current 0 only into archive", O::doOszacowania, O::punkty0, S::zarchiwizowany, O::punkty0, O::punkty0, true,
         false, false},
        {"estimated into in progress", O::punkty3, O::punkty5, S::rozpoczety, O::punkty3, O::punkty5, false, false,
         false},
        {"finished at 0 into done", O::punkty8, O::punkty0, S::zakonczony, O::punkty8, O::punkty0, false, false, false},
    };
    for (const Przypadek& p : przypadki) {
        // The row name is streamed into every expectation, so a failure names its case.
        const OszacowaniaDlaListy w = oszacowaniaDlaListy(p.p, p.a, p.lista);
        EXPECT_EQ(w.poczatkowe, p.noweP) << p.nazwa;
        EXPECT_EQ(w.aktualne, p.noweA) << p.nazwa;
        EXPECT_EQ(w.zmianaPoczatkowego, p.zmianaP) << p.nazwa;
        EXPECT_EQ(w.zmianaAktualnego, p.zmianaA) << p.nazwa;
        EXPECT_EQ(w.razem, p.razem) << p.nazwa;
    }

    // The new, accepted and deleted lists leave the estimates alone.
    for (const S lista : {S::nowy, S::doOszacowania, S::nierozpoczety, S::usuniety})
        for (const auto& [p, a] : {std::pair{O::doOszacowania, O::doOszacowania}, std::pair{O::punkty3, O::punkty5}}) {
            // For lists that leave estimates alone, both an all-unknown pair and an estimated pair
            // must come back as given, with none of the three flags set.
            const OszacowaniaDlaListy w = oszacowaniaDlaListy(p, a, lista);
            EXPECT_EQ(w.poczatkowe, p);
            EXPECT_EQ(w.aktualne, a);
            EXPECT_FALSE(w.zmianaPoczatkowego || w.zmianaAktualnego || w.razem);
        }
}

// Listener on the document's modified-state notification. It appends "zmodyfikowany" or "zapisany"
// to the same log the fake view writes to, so tests can check where the mark falls among the
// view's entries.
class SluchaczZmodyfikowania : public OnZmienionoZmodyfikowanieDokumentuHandler {
public:
    explicit SluchaczZmodyfikowania(Dziennik* dziennik) : dziennik_(dziennik) { }
    void zmienionoZmodyfikowanieDokumentu(bool z) override { dziennik_->push_back(z ? "zmodyfikowany" : "zapisany"); }

private:
    // Not owned. It points at the fixture's log, which is declared before the listener and so
    // outlives it.
    Dziennik* dziennik_;
};

// Fixture with one document and one card in the in-progress global list, with status rozpoczety
// and modification time 5. A fake view watches that card and logs under the prefix "v".
class ZmianaWpisuTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // English is set so that record texts show English status and type names such as "Started"
        // and "Bug".
        ustawJezyk("en");
        // Every reading of the clock gives a later time: a change reading it twice would show.
        Narzedzia::ustawZegar([this] { return ++zegar; });
        // Routes modified-state changes into the shared log, next to the view's entries.
        dok.onZmienionoZmodyfikowanieDokumentu.przypisz(&sluchacz);
        wpis = dok.tworzWpisWGlobalnejLiscie(&dok.globalnaListaWTrakcie);
        // Status and time are set with plain setters. Time 5 is the baseline that the no-change
        // test compares against.
        wpis->status(S::rozpoczety);
        wpis->dataModyfikacji(5);
        widok = std::make_unique<AtrapaWidokuWpisu>(wpis, &dziennik, "v");
    }
    void TearDown() override
    {
        // The view goes first, while the card and document it watches still exist. The clock is
        // then reset, because the installed lambda captures this fixture and would otherwise
        // outlive it.
        widok.reset();
        dok.onZmienionoZmodyfikowanieDokumentu.odlacz();
        Narzedzia::ustawZegar({});
    }

    // Each record as "<kind> old>new | snapshot: initial, current, state, title".
    std::vector<std::string> rekordy() const
    {
        // Builds one string per activity: the numeric kind, the old and new value texts, and then
        // the snapshot kept on the record (initial estimate, current estimate, status and title).
        std::vector<std::string> r;
        for (std::uint64_t i = 0; i < dok.aktywnosci.liczbaAktywnosci(); ++i) {
            const auto* a = dynamic_cast<const AktywnoscWpisu*>(dok.aktywnosci.pobierzAktywnoscOIndeksie(i));
            r.push_back(std::to_string(static_cast<std::uint64_t>(a->typAktywnosci())) + " "
                        + a->poprzedniaWartoscJakoTekst().toStdString() + ">" + a->nowaWartoscJakoTekst().toStdString()
                        + " | " + std::to_string(static_cast<std::uint64_t>(a->oszacowaniePoczatkoweWpisu())) + ","
                        + std::to_string(static_cast<std::uint64_t>(a->oszacowanieAktualneWpisu())) + ","
                        + std::to_string(static_cast<std::uint64_t>(a->statusWpisu())) + ","
                        + a->tytulWpisu().toStdString());
        }
        return r;
    }
    std::set<PunktCzasu> czasyRekordow() const
    {
        // A set of creation times: a single element means every record shares one clock reading.
        std::set<PunktCzasu> c;
        for (std::uint64_t i = 0; i < dok.aktywnosci.liczbaAktywnosci(); ++i)
            c.insert(dok.aktywnosci.pobierzAktywnoscOIndeksie(i)->dataUtworzenia());
        return c;
    }

    // Start value of the counting clock. SetUp's lambda pre-increments it, so the next reading is
    // always zegar + 1, which is how the tests compute czas.
    PunktCzasu zegar = 1700000000;
    Dziennik dziennik;
    SluchaczZmodyfikowania sluchacz{&dziennik};
    Dokument dok{nullptr};
    Wpis* wpis = nullptr;
    // Held by unique_ptr so that tests which call dok.nowy() can destroy the view first and leave
    // nothing watching the old card.
    std::unique_ptr<AtrapaWidokuWpisu> widok;
};

// All six fields are changed in one ZmianaWpisu. The test expects one record per changed field in
// call order, one shared time, a view entry per field, one mark after the last field entry, and
// the time stamp entry last.
TEST_F(ZmianaWpisuTest, KazdaWartoscPoSwoimRekorzeJedenCzasJednoOznaczenie)
{
    wpis->tytul(QStringLiteral("old"));
    wpis->oszacowaniePoczatkowe(O::punkty2);
    wpis->oszacowanieAktualne(O::punkty3);
    // The baseline comes from plain setters. Clearing the log drops whatever they reported, so
    // only the change is compared.
    dziennik.clear();

    // The change should read the clock once, and that reading is the next one after setup.
    const PunktCzasu czas = zegar + 1;
    ZmianaWpisu zmiana(&dok, wpis);
    zmiana.tytul(QStringLiteral("new"));
    zmiana.opis(QStringLiteral("text"));
    zmiana.oszacowaniePoczatkowe(O::punkty5);
    zmiana.oszacowanieAktualne(O::punkty8);
    zmiana.status(S::doWeryfikacji); // within the in-progress list: no move marks anything
    zmiana.typWpisu(TypWpisu::blad);
    // The field setters do not set the mark; zakoncz sets it.
    EXPECT_FALSE(dok.czyDokumentZmodyfikowany());
    zmiana.zakoncz();

    // Each record holds the old value of its field and the card's values of that moment.
    EXPECT_EQ(rekordy(), (std::vector<std::string>{
                             "4 old>new | 8,16,8,old",
                             "8 >text | 8,16,8,new",
                             "16 2>5 | 8,16,8,new",
                             "65536 3>8 | 32,16,8,new",
                             "32 Started>To verify | 32,64,8,new",
                             "2 Feature>Bug | 32,64,16,new",
                         }));
    // A single element: every record carries the first reading after setup.
    EXPECT_EQ(czasyRekordow(), std::set<PunktCzasu>{czas});
    // The mark follows the last field entry, and the stamp entry, with the same time as the
    // records, comes last.
    EXPECT_EQ(dziennik,
              (Dziennik{"v: tytul new", "v: opis text", "v: poczatkowe 32", "v: aktualne 64", "v: status 16 w liscie 8",
                        "v: typ 1", "zmodyfikowany", "v: data " + std::to_string(czas)}));
    EXPECT_TRUE(dok.czyDokumentZmodyfikowany());
}

// Setting every field to its current value writes no record, tells no view, sets no mark and keeps
// time 5.
TEST_F(ZmianaWpisuTest, BezZmianyNicNieZapisujeINieOznacza)
{
    ZmianaWpisu zmiana(&dok, wpis);
    zmiana.tytul(wpis->tytul());
    zmiana.opis(wpis->opis());
    zmiana.oszacowaniePoczatkowe(wpis->oszacowaniePoczatkowe());
    zmiana.oszacowanieAktualne(wpis->oszacowanieAktualne());
    zmiana.status(wpis->status());
    zmiana.typWpisu(wpis->typWpisu());
    zmiana.zakoncz();
    EXPECT_TRUE(rekordy().empty());
    EXPECT_TRUE(dziennik.empty());
    EXPECT_FALSE(dok.czyDokumentZmodyfikowany());
    EXPECT_EQ(wpis->dataModyfikacji(), 5);
}

// oszacowania writes both estimate records before either value changes, so both snapshots show the
// old pair. It also records the initial estimate even though it stays at 2.
TEST_F(ZmianaWpisuTest, OszacowaniaRazemZapisujaObaRekordyPrzedWartosciami)
{
    wpis->oszacowaniePoczatkowe(O::punkty2);
    wpis->oszacowanieAktualne(O::punkty2);
    wpis->tytul(QStringLiteral("c"));
    dziennik.clear();
    // Expected time of both records and of the stamp entry.
    const PunktCzasu czas = zegar + 1;
    ZmianaWpisu zmiana(&dok, wpis);
    zmiana.oszacowania(O::punkty2, O::punkty5); // the unchanged initial estimate is recorded too
    zmiana.zakoncz();
    EXPECT_EQ(rekordy(), (std::vector<std::string>{"16 2>2 | 8,8,8,c", "65536 2>5 | 8,8,8,c"}));
    EXPECT_EQ(dziennik,
              (Dziennik{"v: poczatkowe 8", "v: aktualne 32", "zmodyfikowany", "v: data " + std::to_string(czas)}));
}

// Estimates still both to be evaluated are settled together; otherwise one after the
// other, so the second record sees the first value already changed.
TEST_F(ZmianaWpisuTest, DopasowanieDoListyZapisujeJakOpisujeRegula)
{
    // Row: the card's starting estimates, the status of the target list, and the expected records
    // in order.
    struct Przypadek {
        O p, a;
        S lista;
        std::vector<std::string> rekordy;
    };
    // Worked second row: the initial estimate takes the current 5 first, so the next record's
    // snapshot already shows the new initial value. The current estimate then drops to 0, and the
    // status record sees both new values.
    const Przypadek przypadki[] = {
        {O::doOszacowania,
         O::doOszacowania,
         S::zakonczony,
         {"16 To evaluate>0 | 1,1,1,c", "65536 To evaluate>0 | 1,1,1,c", "32 New>Done | 2,2,1,c"}},
        {O::doOszacowania,
         O::punkty5,
         S::zakonczony,
         {"16 To evaluate>5 | 1,32,1,c", "65536 5>0 | 32,32,1,c", "32 New>Done | 32,2,1,c"}},
        {O::punkty3, O::doOszacowania, S::rozpoczety, {"65536 To evaluate>3 | 16,1,1,c", "32 New>Started | 16,16,1,c"}},
        {O::punkty5, O::punkty5, S::zarchiwizowany, {"65536 5>0 | 32,32,1,c", "32 New>Archived | 32,2,1,c"}},
    };
    // The fixture's view is released before dok.nowy() resets the document, so no view is left
    // watching the old card.
    widok.reset();
    for (const Przypadek& p : przypadki) {
        // A fresh project for each row, so the record list holds only this row's records.
        dok.nowy();
        Wpis* w = dok.tworzWpisWGlobalnejLiscie(&dok.globalnaListaNowe);
        w->tytul(QStringLiteral("c"));
        w->oszacowaniePoczatkowe(p.p);
        w->oszacowanieAktualne(p.a);
        ZmianaWpisu zmiana(&dok, w);
        // The estimates are fitted before the status is set, which puts the estimate records ahead
        // of the status record.
        zmiana.dopasujOszacowaniaDoListy(p.lista);
        zmiana.status(p.lista);
        zmiana.zakoncz();
        EXPECT_EQ(rekordy(), p.rekordy);
        // One shared time, the card stamped with it, and the card now owned by the global list
        // that matches the new status.
        EXPECT_EQ(czasyRekordow().size(), 1u);
        EXPECT_EQ(w->dataModyfikacji(), *czasyRekordow().begin());
        EXPECT_EQ(w->globalnaListaWlasciciel(), dok.globalnaListaWpisowDlaStatusu(p.lista));
    }
}

// A drop into another list: estimates, then the state, each after its record, all with one
// time; then the place next to the anchor, the stamp and the mark.
TEST_F(ZmianaWpisuTest, PrzeniesienieDoInnejListyJednaOperacja)
{
    struct Przypadek {
        const char* nazwa;
        int kotwica; // index in the target list, -1 for none
        // With an anchor, this chooses whether the card goes before it or after it.
        bool przed;
        // The done list's insert setting. The no-anchor rows rely on it, while the anchored rows
        // use the opposite setting to show that the anchor decides.
        PozycjaWstawianiaKart wstawianie;
        std::vector<std::string> kolejnosc;
    };
    // Worked row "after the last": anchor y with przed false puts c after y, giving x, y, c, even
    // though the list setting says to insert at the start.
    const Przypadek przypadki[] = {
        {"before the second", 1, true, PozycjaWstawianiaKart::naPoczatku, {"x", "c", "y"}},
        {"after the first", 0, false, PozycjaWstawianiaKart::naPoczatku, {"x", "c", "y"}},
        {"after the last", 1, false, PozycjaWstawianiaKart::naPoczatku, {"x", "y", "c"}},
        {"before the first", 0, true, PozycjaWstawianiaKart::naKoncu, {"c", "x", "y"}},
        {"no anchor, list inserts at the end", -1, false, PozycjaWstawianiaKart::naKoncu, {"x", "y", "c"}},
        {"no anchor, list inserts at the start", -1, false, PozycjaWstawianiaKart::naPoczatku, {"c", "x", "y"}},
    };
    widok.reset();
    for (const Przypadek& p : przypadki) {
        dok.nowy();
        // The two target cards are created with end insertion, so they land as x then y whatever
        // the row says. The row's own setting is applied only for the moved card.
        dok.ustawienia.pozycjaZrobione = PozycjaWstawianiaKart::naKoncu;
        std::vector<Wpis*> cel;
        for (const char* t : {"x", "y"}) {
            cel.push_back(dok.tworzWpisWGlobalnejLiscie(&dok.globalnaListaZrobione));
            cel.back()->tytul(QString::fromLatin1(t));
        }
        dok.ustawienia.pozycjaZrobione = p.wstawianie;
        Wpis* w = dok.tworzWpisWGlobalnejLiscie(&dok.globalnaListaNowe);
        w->tytul(QStringLiteral("c"));
        // Setup used plain setters only, so the project must be unmarked here; otherwise the mark
        // check below would prove nothing.
        ASSERT_FALSE(dok.czyDokumentZmodyfikowany());
        dziennik.clear();
        const PunktCzasu czas = zegar + 1;

        // A single call performs the whole drop: fitting the estimates, the status, the position,
        // the stamp and the mark.
        przeniesWpisDoListy(w, &dok.globalnaListaZrobione, p.kotwica < 0 ? nullptr : cel[p.kotwica], p.przed);

        // A new card starts with both estimates unknown, so a drop into the done list records both
        // estimates together, then the status.
        EXPECT_EQ(rekordy(), (std::vector<std::string>{"16 To evaluate>0 | 1,1,1,c", "65536 To evaluate>0 | 1,1,1,c",
                                                       "32 New>Done | 2,2,1,c"}))
            << p.nazwa;
        EXPECT_EQ(czasyRekordow(), std::set<PunktCzasu>{czas}) << p.nazwa;
        EXPECT_EQ(w->dataModyfikacji(), czas) << p.nazwa;
        EXPECT_EQ(w->status(), S::zakonczony) << p.nazwa;
        EXPECT_TRUE(dok.czyDokumentZmodyfikowany()) << p.nazwa;
        // The source list is empty afterwards, so the card left it.
        EXPECT_EQ(dok.globalnaListaNowe.liczbaWpisow(), 0u) << p.nazwa;
        std::vector<std::string> kolejnosc;
        for (std::uint64_t i = 0; i < dok.globalnaListaZrobione.liczbaWpisow(); ++i)
            kolejnosc.push_back(dok.globalnaListaZrobione.wpisOIndeksie(i)->tytul().toStdString());
        EXPECT_EQ(kolejnosc, p.kolejnosc) << p.nazwa;
    }
}

// Into the accepted list as Accept would take it; new and deleted take their own state.
TEST_F(ZmianaWpisuTest, PrzeniesienieDoListyBezOszacowan)
{
    struct Przypadek {
        O p;
        // A member pointer, so each row can name which of the document's lists is the target.
        GlobalnaListaWpisow Dokument::*lista;
        S status;
        std::vector<std::string> rekordy;
    };
    // Into the accepted list, a card still to be estimated gets doOszacowania and an estimated one
    // gets nierozpoczety. The new and deleted lists give their own status whatever the estimate.
    const Przypadek przypadki[] = {
        {O::doOszacowania, &Dokument::globalnaListaZaakceptowane, S::doOszacowania, {"32 Started>To evaluate"}},
        {O::punkty1, &Dokument::globalnaListaZaakceptowane, S::nierozpoczety, {"32 Started>Not started"}},
        {O::punkty1, &Dokument::globalnaListaNowe, S::nowy, {"32 Started>New"}},
        {O::punkty1, &Dokument::globalnaListaUsuniete, S::usuniety, {"32 Started>Deleted"}},
    };
    widok.reset();
    for (const Przypadek& p : przypadki) {
        dok.nowy();
        Wpis* w = dok.tworzWpisWGlobalnejLiscie(&dok.globalnaListaWTrakcie);
        w->status(S::rozpoczety);
        w->oszacowaniePoczatkowe(p.p);
        // statusPoPrzeniesieniu must predict the status that przeniesWpisDoListy then applies.
        EXPECT_EQ(statusPoPrzeniesieniu(*w, dok.*p.lista), p.status);
        przeniesWpisDoListy(w, &(dok.*p.lista), nullptr, false);
        std::vector<std::string> r;
        // Only the kind and values are compared; the snapshot after " |" is cut off. One record
        // per row shows that these moves leave the estimates unrecorded.
        for (const std::string& z : rekordy())
            r.push_back(z.substr(0, z.find(" |")));
        EXPECT_EQ(r, p.rekordy);
        EXPECT_EQ(w->status(), p.status);
        EXPECT_EQ(w->globalnaListaWlasciciel(), &(dok.*p.lista));
    }
}

// With room for some of the drop's records but not all, the card stays as it was.
TEST_F(ZmianaWpisuTest, PrzeniesienieBezMiejscaNaWszystkieRekordyNicNieZmienia)
{
    // The drop into the done list from this new card needs three records. The id counter is set to
    // leave room for 0, 1 or 2. Each attempt must throw WyczerpanyLicznik and leave the records,
    // list, estimates, time and mark as they were.
    widok.reset();
    dok.nowy();
    Wpis* w = dok.tworzWpisWGlobalnejLiscie(&dok.globalnaListaNowe);
    w->dataModyfikacji(5);
    const std::uint64_t przed = dok.aktywnosci.liczbaAktywnosci();
    for (std::uint64_t miejsce : {0u, 1u, 2u}) {
        // The counter is placed miejsce steps below its maximum; the test expects that to be
        // exactly the number of records that still fit.
        dok.aktywnosci.ostatnieIDAktywnosci = UINT64_MAX - miejsce;
        EXPECT_THROW(przeniesWpisDoListy(w, &dok.globalnaListaZrobione, nullptr, false), WyczerpanyLicznik);
        EXPECT_EQ(dok.aktywnosci.liczbaAktywnosci(), przed);
        EXPECT_EQ(w->globalnaListaWlasciciel(), &dok.globalnaListaNowe);
        EXPECT_EQ(w->oszacowaniePoczatkowe(), O::doOszacowania);
        EXPECT_EQ(w->oszacowanieAktualne(), O::doOszacowania);
        EXPECT_EQ(w->dataModyfikacji(), 5);
        EXPECT_FALSE(dok.czyDokumentZmodyfikowany());
    }
    // With room for three, the same drop goes through and adds exactly three records.
    dok.aktywnosci.ostatnieIDAktywnosci = UINT64_MAX - 3;
    przeniesWpisDoListy(w, &dok.globalnaListaZrobione, nullptr, false);
    EXPECT_EQ(w->status(), S::zakonczony);
    EXPECT_EQ(dok.aktywnosci.liczbaAktywnosci(), przed + 3);
}

TEST_F(ZmianaWpisuTest, BezDokumentuWartosciIDataBezRekordow)
{
    // A card built with nullptr for its document.
    Wpis luzny(7, nullptr);
    const PunktCzasu czas = zegar + 1;
    // A change with no document still applies the values and the stamp. It writes no record and
    // leaves the fixture's document unmarked.
    ZmianaWpisu zmiana(nullptr, &luzny);
    zmiana.status(S::zakonczony);
    zmiana.oszacowanieAktualne(O::punkty0);
    zmiana.zakoncz();
    EXPECT_EQ(luzny.status(), S::zakonczony);
    EXPECT_EQ(luzny.oszacowanieAktualne(), O::punkty0);
    EXPECT_EQ(luzny.dataModyfikacji(), czas);
    EXPECT_TRUE(rekordy().empty());
    EXPECT_FALSE(dok.czyDokumentZmodyfikowany());
}

// ---------------------------------------------------------------------------------------
// The edit path: one user action a row. Every entry of the log carries the number of
// records at that moment, so the order of change and record shows.

class SciezkaEdycji : public OnZmienionoZmodyfikowanieDokumentuHandler {
public:
    // Builds a project with a file path in the given folder, name P and description D, and two new
    // cards. The first card has checklist items a (unchecked) and b (checked), two web links and
    // time 5. The listener is attached last.
    explicit SciezkaEdycji(const QString& folder)
    {
        // A file path is needed so that wykonaj can save when a preparation has marked the
        // project.
        dok.nazwaPlikuProjektu((folder + QStringLiteral("/plan.zelv")).toStdString());
        dok.nazwaProjektu(QStringLiteral("P"));
        dok.opisProjektu(QStringLiteral("D"));
        // Hooks the fake in-progress window to the fake main window, so calls made to that list's
        // window show in the log under "wTrakcie".
        glowne.wTrakcie = &wTrakcie;
        wpis = dok.tworzWpisWGlobalnejLiscie(&dok.globalnaListaNowe);
        drugi = dok.tworzWpisWGlobalnejLiscie(&dok.globalnaListaNowe);
        wpis->tytul(QStringLiteral("c"));
        a = wpis->listaKontrolna().dodajElement(QStringLiteral("a"));
        b = wpis->listaKontrolna().dodajElement(QStringLiteral("b"));
        b->czyZaznaczony(true);
        jeden = dok.linki.dodajLink(wpis, TypLinku::adresWWW, QStringLiteral("http://one"), QStringLiteral("one"));
        dwa = dok.linki.dodajLink(wpis, TypLinku::adresWWW, QStringLiteral("http://two"), QStringLiteral("two"));
        wpis->dataModyfikacji(5);
        widok = std::make_unique<AtrapaWidokuWpisu>(wpis, &dziennik, "v");
        // Every view entry gets the current record count appended as "@n".
        widok->dopisek = [this] { return dopisek(); };
        dok.onZmienionoZmodyfikowanieDokumentu.przypisz(this);
    }
    ~SciezkaEdycji() override
    {
        // The view goes first and the listener is then detached, before the document member is
        // destroyed.
        widok.reset();
        dok.onZmienionoZmodyfikowanieDokumentu.odlacz();
    }

    void zmienionoZmodyfikowanieDokumentu(bool z) override
    {
        // Mark entries carry the record count too. "zmodyfikowany @1" means that exactly one
        // record existed when the mark was set.
        dziennik.push_back((z ? "zmodyfikowany" : "zapisany") + dopisek());
    }
    std::string dopisek() const { return " @" + std::to_string(dok.aktywnosci.liczbaAktywnosci()); }

    // Each record as "<kind> old>new", line feeds as "|".
    std::vector<std::string> rekordy() const
    {
        // The kind and old>new only. Line feeds become "|" so that multi-line values fit in one
        // string.
        std::vector<std::string> r;
        for (std::uint64_t i = 0; i < dok.aktywnosci.liczbaAktywnosci(); ++i) {
            const Aktywnosc* a = dok.aktywnosci.pobierzAktywnoscOIndeksie(i);
            QString t = QString::number(static_cast<std::uint64_t>(a->typAktywnosci())) + u' '
                        + a->poprzedniaWartoscJakoTekst() + u'>' + a->nowaWartoscJakoTekst();
            r.push_back(t.replace(u'\n', u'|').toStdString());
        }
        return r;
    }
    std::set<PunktCzasu> czasyRekordow() const
    {
        std::set<PunktCzasu> c;
        for (std::uint64_t i = 0; i < dok.aktywnosci.liczbaAktywnosci(); ++i)
            c.insert(dok.aktywnosci.pobierzAktywnoscOIndeksie(i)->dataUtworzenia());
        return c;
    }

    Dziennik dziennik;
    // Declaration order matters: the main window is built before the document that takes its
    // address, and the in-progress window after the document whose list it shows.
    testy::AtrapaGlownegoOkna glowne{nullptr};
    Dokument dok{&glowne};
    testy::AtrapaOknaWpisow wTrakcie{&dok.globalnaListaWTrakcie, &dziennik, "wTrakcie"};
    Wpis* wpis = nullptr;
    Wpis* drugi = nullptr;
    ElementListyKontrolnej* a = nullptr; // unchecked
    ElementListyKontrolnej* b = nullptr; // checked
    Link* jeden = nullptr;
    Link* dwa = nullptr;
    std::unique_ptr<AtrapaWidokuWpisu> widok;
};

// Runs one action on a fresh project after its preparation (plain setters, nothing
// recorded). The action returns the card it concerns, if any.
using Akcja = std::function<Wpis*(SciezkaEdycji&)>;
using Przygotowanie = std::function<void(SciezkaEdycji&)>;

// What wykonaj captures after one action, for the test to compare.
struct Wynik {
    std::vector<std::string> rekordy;
    std::vector<std::string> dziennik;
    std::set<PunktCzasu> czasyRekordow;
    bool zmodyfikowany = false;
    PunktCzasu czasAkcji = 0; // the first reading of the clock in the action
    PunktCzasu dataPrzed = 0; // the card's modification time before it
    // The card's time after the action, or dataPrzed when the action returns no card.
    PunktCzasu dataPo = 0;
};

// Installs the counting clock, builds a fresh SciezkaEdycji, runs the preparation and clears the
// log. It then runs the action and collects every result before the project is destroyed. The
// clock is reset after the block, because its lambda refers to the local counter.
Wynik wykonaj(const QString& folder, const Przygotowanie& przygotuj, const Akcja& akcja)
{
    PunktCzasu zegar = 1700000000;
    // Every reading of the clock gives a later time: an action reading it twice shows.
    Narzedzia::ustawZegar([&zegar] { return ++zegar; });
    Wynik w;
    {
        SciezkaEdycji s(folder);
        if (przygotuj)
            przygotuj(s);
        if (s.dok.czyDokumentZmodyfikowany()) // a move between lists in the preparation
            s.dok.zapiszPlik(s.dok.nazwaPlikuProjektu());
        s.dziennik.clear();
        // Preparations use plain setters, which are expected to write no record.
        EXPECT_EQ(s.dok.aktywnosci.liczbaAktywnosci(), 0u);
        // The action's first clock reading will be the next one.
        w.czasAkcji = zegar + 1;
        w.dataPrzed = s.wpis->dataModyfikacji();
        Wpis* karta = akcja(s);
        w.dataPo = karta ? karta->dataModyfikacji() : w.dataPrzed;
        w.rekordy = s.rekordy();
        w.dziennik = s.dziennik;
        w.czasyRekordow = s.czasyRekordow();
        // Read inside the block, while s still exists.
        w.zmodyfikowany = s.dok.czyDokumentZmodyfikowany();
    }
    Narzedzia::ustawZegar({});
    return w;
}

// A change to the card through ZmianaWpisu, closed as the widgets close it.
template <class Zrob>
Akcja naWpisie(Zrob zrob)
{
    // Wraps a callback in a ZmianaWpisu built from the card alone, ends it with zakoncz and
    // returns the card so its time is compared. The records these actions produce show that the
    // one-argument form still reaches the card's document.
    return [zrob](SciezkaEdycji& s) {
        ZmianaWpisu z(s.wpis);
        zrob(s, z);
        z.zakoncz();
        return s.wpis;
    };
}

class SciezkaEdycjiTest : public ::testing::Test {
protected:
    // Every test gets a temporary folder holding a four-byte report.pdf, which one case attaches
    // as a stored file.
    void SetUp() override
    {
        ustawJezyk("en");
        ASSERT_TRUE(tmp.isValid());
        zrodlo = tmp.path() + QStringLiteral("/report.pdf");
        QFile f(zrodlo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("data");
    }

    QTemporaryDir tmp;
    QString zrodlo;
};

// Runs single actions and checks the records in order, one shared time, the log with its record
// counts, and whether the card took the action's time.
TEST_F(SciezkaEdycjiTest, KazdaAkcjaJedenCzasRekordyWeWlasciwejKolejnosciJednoOznaczenie)
{
    struct Przypadek {
        const char* nazwa;
        Przygotowanie przygotuj;
        Akcja akcja;
        std::vector<std::string> rekordy;
        std::vector<std::string> dziennik; // "{T}" stands for the action's time
        bool nowaData; // the card takes the action's time
    };
    const Przypadek przypadki[] = {
        {"edit form: title and state",
         {},
         naWpisie([](SciezkaEdycji&, ZmianaWpisu& z) {
             z.tytul(QStringLiteral("t"));
             // The log expects the mark twice: once after the status record but before the view's
             // status entry, and once more at the end.
             z.status(S::doOszacowania);
         }),
         {"4 c>t", "32 New>To evaluate"},
         {"v: tytul t @1", "zmodyfikowany @2", "v: status 2 w liscie 2 @2", "zmodyfikowany @2", "v: data {T} @2"},
         true},
        {"Delivered: state, then the current estimate",
         [](SciezkaEdycji& s) {
             // The preparation puts the card in the to-deliver state with current estimate 3.
             // wykonaj then saves, since the preparation marked the project.
             s.wpis->status(S::doDostarczenia);
             s.wpis->oszacowanieAktualne(O::punkty3);
         },
         naWpisie([](SciezkaEdycji&, ZmianaWpisu& z) { z.przycisk(PrzyciskPrzeplywu::dostarczone); }),
         {"32 To deliver>Done", "65536 3>0"},
         {"wTrakcie: liczba 0", "wTrakcie: ustawListeWpisow 0", "wTrakcie: przeladujAktywnaStrone", "zmodyfikowany @1",
          "v: status 64 w liscie 64 @1", "v: aktualne 2 @2", "zmodyfikowany @2", "v: data {T} @2"},
         true},
        {"estimate button: both estimates, then the state",
         [](SciezkaEdycji& s) { s.wpis->status(S::doOszacowania); },
         naWpisie([](SciezkaEdycji&, ZmianaWpisu& z) { z.oszacuj(O::punkty5); }),
         {"16 To evaluate>5", "65536 To evaluate>5", "32 To evaluate>Not started"},
         {"v: poczatkowe 32 @2", "v: aktualne 32 @2", "v: status 4 w liscie 2 @3", "zmodyfikowany @3",
          "v: data {T} @3"},
         true},
        {"check an item: changed, then recorded",
         {},
         naWpisie([](SciezkaEdycji& s, ZmianaWpisu& z) { z.zaznaczenieElementu(s.a, true); }),
         {"2048 unchecked>checked"},
         {"v: element zmieniony @0", "v: data {T} @1", "zmodyfikowany @1"},
         true},
        {"uncheck an item",
         {},
         naWpisie([](SciezkaEdycji& s, ZmianaWpisu& z) { z.zaznaczenieElementu(s.b, false); }),
         {"2048 checked>unchecked"},
         {"v: element zmieniony @0", "v: data {T} @1", "zmodyfikowany @1"},
         true},
        {"edit an item: changed, then recorded, as typed",
         {},
         naWpisie([](SciezkaEdycji& s, ZmianaWpisu& z) { z.trescElementu(s.a, QStringLiteral(" x ")); }),
         {"1024 a> x "},
         {"v: element zmieniony @0", "v: data {T} @1", "zmodyfikowany @1"},
         true},
        {"add an item: created, then recorded",
         {},
         naWpisie([](SciezkaEdycji&, ZmianaWpisu& z) { EXPECT_NE(z.dodajElement(QStringLiteral("n")), nullptr); }),
         {"512 >n"},
         {"v: element dodany @0", "v: data {T} @1", "zmodyfikowany @1"},
         true},
        {"delete an item: recorded, closed, then removed",
         {},
         naWpisie([](SciezkaEdycji& s, ZmianaWpisu& z) { z.usunElement(s.a); }),
         {"4096 a>"},
         {"v: data {T} @1", "zmodyfikowany @1", "v: element usuniety @1"},
         true},
        {"move an item up: no record",
         {},
         naWpisie([](SciezkaEdycji& s, ZmianaWpisu& z) { z.przeniesElementWyzej(s.b); }),
         {},
         {"v: element wyzej @0", "v: data {T} @0", "zmodyfikowany @0"},
         true},
        {"add a link: created, then recorded",
         {},
         naWpisie([](SciezkaEdycji&, ZmianaWpisu& z) {
             // The record's new value shows the name and then the address in parentheses. The view
             // hears of the link before the record exists (@0).
             z.dodajLink(TypLinku::adresWWW, QStringLiteral("http://x"), QStringLiteral("x"));
         }),
         {"8192 >x (http://x)"},
         {"v: link dodany @0", "v: data {T} @1", "zmodyfikowany @1"},
         true},
        {"rename a link: changed, then recorded",
         {},
         naWpisie([](SciezkaEdycji& s, ZmianaWpisu& z) { z.nazwaLinku(s.jeden, QStringLiteral("uno")); }),
         {"32768 one>uno"},
         {"v: link zmieniony @0", "v: data {T} @1", "zmodyfikowany @1"},
         true},
        {"delete a link: changed, then recorded",
         {},
         naWpisie([](SciezkaEdycji& s, ZmianaWpisu& z) { z.usunLink(s.jeden); }),
         {"16384 one (http://one)>"},
         {"v: link usuniety @0", "v: data {T} @1", "zmodyfikowany @1"},
         true},
        {"move a link down: no record",
         {},
         naWpisie([](SciezkaEdycji& s, ZmianaWpisu& z) { z.przeniesLinkNizej(s.jeden); }),
         {},
         {"v: link za @0", "v: data {T} @0", "zmodyfikowany @0"},
         true},
        {"add a comment: created, then recorded, as typed",
         {},
         naWpisie(
             [](SciezkaEdycji&, ZmianaWpisu& z) { EXPECT_NE(z.dodajKomentarz(QStringLiteral(" hi\n")), nullptr); }),
         {"64 >#C:1| hi|"},
         {"v: komentarz @0", "v: data {T} @1", "zmodyfikowany @1"},
         true},
        {"add a stored file: copied, created, then recorded",
         {},
         naWpisie([this](SciezkaEdycji&, ZmianaWpisu& z) { z.dodajPlik(zrodlo, {}); }),
         {"8192 >report.pdf (1/report.pdf)"},
         {"v: link dodany @0", "v: data {T} @1", "zmodyfikowany @1"},
         true},
        {"create a card: marked, then recorded with its creation time",
         {},
         [](SciezkaEdycji& s) {
             // Runs on the document directly rather than through naWpisie. Only the mark is
             // logged, and at that moment no record exists yet. The returned new card must carry
             // the action's time.
             return utworzWpis(s.dok, {QStringLiteral("t"), QStringLiteral("d"), S::nowy, TypWpisu::blad,
                                       O::doOszacowania, O::doOszacowania});
         },
         {"1 >#3 t|d"},
         {"zmodyfikowany @0"},
         true},
        {"Delete on the expanded card: no record, no new time",
         {},
         [](SciezkaEdycji& s) {
             // On a live card this marks the project, shows the deleted status to the view and
             // marks again. No record is written and the card keeps its time.
             usunWpisZKarty(s.wpis);
             return s.wpis;
         },
         {},
         {"zmodyfikowany @0", "v: status 128 w liscie 128 @0", "zmodyfikowany @0"},
         false},
        {"Delete on a deleted card: marked, nothing else",
         [](SciezkaEdycji& s) { s.wpis->status(S::usuniety); },
         [](SciezkaEdycji& s) {
             // On a card that is already deleted, only the view entry and one mark follow.
             usunWpisZKarty(s.wpis);
             return s.wpis;
         },
         {},
         {"v: status 128 w liscie 128 @0", "zmodyfikowany @0"},
         false},
        {"reorder within the list: marked only",
         {},
         [](SciezkaEdycji& s) {
             // Moving wpis after drugi puts drugi first, and the call reports true.
             EXPECT_TRUE(przeniesWpisWLiscie(s.wpis, s.drugi, false));
             EXPECT_EQ(s.dok.globalnaListaNowe.wpisOIndeksie(0), s.drugi);
             return s.wpis;
         },
         {},
         {"zmodyfikowany @0"},
         false},
        {"reorder to the place the card holds: the order stays, marked all the same",
         {},
         [](SciezkaEdycji& s) {
             // Placing wpis before drugi, where it already is, reports false, yet the case still
             // expects the mark.
             EXPECT_FALSE(przeniesWpisWLiscie(s.wpis, s.drugi, true));
             EXPECT_EQ(s.dok.globalnaListaNowe.wpisOIndeksie(0), s.wpis);
             return s.wpis;
         },
         {},
         {"zmodyfikowany @0"},
         false},
        {"project: name and description recorded first, limit and position not at all",
         {},
         [](SciezkaEdycji& s) -> Wpis* {
             // Name and description write records. The in-progress limit reaches the window but
             // writes no record, and the insert position writes neither. One mark follows at @2.
             ZmianaProjektu z(s.dok);
             z.nazwa(QStringLiteral("Q"));
             z.opis(QStringLiteral("E"));
             z.ograniczenieListyWTrakcie(3);
             z.pozycjaWstawiania(&UstawieniaProjektu::pozycjaZrobione, PozycjaWstawianiaKart::naKoncu);
             z.zakoncz();
             EXPECT_EQ(s.dok.nazwaProjektu(), "Q");
             EXPECT_EQ(s.dok.opisProjektu(), "E");
             EXPECT_EQ(s.dok.ograniczenieListyWTrakcie, 3u);
             EXPECT_EQ(s.dok.ustawienia.pozycjaZrobione, PozycjaWstawianiaKart::naKoncu);
             return nullptr;
         },
         {"128 P>Q", "256 D>E"},
         {"wTrakcie: ograniczenieListyWpisow 3", "zmodyfikowany @2"},
         false},
    };

    for (const Przypadek& p : przypadki) {
        // Every case gets a fresh project and clock.
        const Wynik w = wykonaj(tmp.path(), p.przygotuj, p.akcja);
        EXPECT_EQ(w.rekordy, p.rekordy) << p.nazwa;
        std::vector<std::string> dziennik = p.dziennik;
        // "{T}" becomes this run's action time, which is known only after wykonaj returns.
        for (std::string& d : dziennik)
            if (const auto i = d.find("{T}"); i != std::string::npos)
                d.replace(i, 3, std::to_string(w.czasAkcji));
        EXPECT_EQ(w.dziennik, dziennik) << p.nazwa;
        // Every case here is expected to mark the project.
        EXPECT_TRUE(w.zmodyfikowany) << p.nazwa;
        // The time set is checked only where records exist, since an empty set would never match.
        if (!p.rekordy.empty()) {
            EXPECT_EQ(w.czasyRekordow, std::set<PunktCzasu>{w.czasAkcji}) << p.nazwa;
        }
        EXPECT_EQ(w.dataPo, p.nowaData ? w.czasAkcji : w.dataPrzed) << p.nazwa;
    }
}

// What changes nothing records, stamps and marks nothing, and tells no view.
TEST_F(SciezkaEdycjiTest, AkcjaBezZmianyNicNieDodaje)
{
    struct Przypadek {
        const char* nazwa;
        Przygotowanie przygotuj;
        Akcja akcja;
    };
    // Blank text counts as no change: editing an item to blanks, adding a blank item or comment,
    // and renaming a link to a space all leave things as they were.
    const Przypadek przypadki[] = {
        {"edit form unchanged", {}, naWpisie([](SciezkaEdycji& s, ZmianaWpisu& z) {
             // Each value passed equals the card's current one.
             z.tytul(QStringLiteral("c"));
             z.opis({});
             z.oszacowaniePoczatkowe(s.wpis->oszacowaniePoczatkowe());
             z.oszacowanieAktualne(s.wpis->oszacowanieAktualne());
             z.status(S::nowy);
             z.typWpisu(s.wpis->typWpisu());
         })},
        {"check a checked item", {}, naWpisie([](SciezkaEdycji& s, ZmianaWpisu& z) {
             // b is already checked.
             z.zaznaczenieElementu(s.b, true);
         })},
        {"edit an item to its own text", {}, naWpisie([](SciezkaEdycji& s, ZmianaWpisu& z) {
             z.trescElementu(s.a, QStringLiteral("a"));
         })},
        {"edit an item to blanks", {}, naWpisie([](SciezkaEdycji& s, ZmianaWpisu& z) {
             z.trescElementu(s.a, QStringLiteral(" \t"));
         })},
        {"add a blank item", {}, naWpisie([](SciezkaEdycji&, ZmianaWpisu& z) {
             EXPECT_EQ(z.dodajElement(QStringLiteral(" \n")), nullptr);
         })},
        {"move the first item up", {}, naWpisie([](SciezkaEdycji& s, ZmianaWpisu& z) { z.przeniesElementWyzej(s.a); })},
        {"move the last item down", {}, naWpisie([](SciezkaEdycji& s, ZmianaWpisu& z) {
             // The last item moved down and the first moved up have nowhere to go.
             z.przeniesElementNizej(s.b);
         })},
        {"rename a link to its own name", {}, naWpisie([](SciezkaEdycji& s, ZmianaWpisu& z) {
             z.nazwaLinku(s.jeden, QStringLiteral("one"));
         })},
        {"rename a link to blanks", {}, naWpisie([](SciezkaEdycji& s, ZmianaWpisu& z) {
             z.nazwaLinku(s.jeden, QStringLiteral(" "));
         })},
        {"delete a deleted link", [](SciezkaEdycji& s) { s.jeden->usuniety(true); },
         naWpisie([](SciezkaEdycji& s, ZmianaWpisu& z) { z.usunLink(s.jeden); })},
        {"move the first link up", {}, naWpisie([](SciezkaEdycji& s, ZmianaWpisu& z) {
             // The first link moved up has nowhere to go.
             z.przeniesLinkWyzej(s.jeden);
         })},
        {"move the last link down", {}, naWpisie([](SciezkaEdycji& s, ZmianaWpisu& z) { z.przeniesLinkNizej(s.dwa); })},
        {"add a blank comment", {}, naWpisie([](SciezkaEdycji&, ZmianaWpisu& z) {
             EXPECT_EQ(z.dodajKomentarz(QStringLiteral(" \n ")), nullptr);
         })},
        {"project unchanged",
         {},
         [](SciezkaEdycji& s) -> Wpis* {
             ZmianaProjektu z(s.dok);
             z.nazwa(QStringLiteral("P"));
             z.opis(QStringLiteral("D"));
             // The case expects 0 and naPoczatku to be the fresh project's values.
             z.ograniczenieListyWTrakcie(0);
             z.pozycjaWstawiania(&UstawieniaProjektu::pozycjaZrobione, PozycjaWstawianiaKart::naPoczatku);
             z.zakoncz();
             return nullptr;
         }},
    };
    for (const Przypadek& p : przypadki) {
        const Wynik w = wykonaj(tmp.path(), p.przygotuj, p.akcja);
        // No record, no log entry, no mark and the same card time.
        EXPECT_TRUE(w.rekordy.empty()) << p.nazwa;
        EXPECT_TRUE(w.dziennik.empty()) << p.nazwa;
        EXPECT_FALSE(w.zmodyfikowany) << p.nazwa;
        EXPECT_EQ(w.dataPo, w.dataPrzed) << p.nazwa;
    }
}

// A change asks for room for exactly the records it will write, before the first: it goes
// through whole or changes nothing.
TEST_F(SciezkaEdycjiTest, MiejsceNaDokladnieTyleRekordowIleZmianaZapisze)
{
    struct Przypadek {
        const char* nazwa;
        // How many records the action writes when it succeeds.
        std::uint64_t rekordy;
        Przygotowanie przygotuj;
        Akcja akcja;
    };
    // "edit form: the title only" passes all six values through wartosci, but only the title
    // differs, so one record of room suffices.
    const Przypadek przypadki[] = {
        {"title", 1, {}, naWpisie([](SciezkaEdycji&, ZmianaWpisu& z) { z.tytul(QStringLiteral("t")); })},
        {"comment", 1, {}, naWpisie([](SciezkaEdycji&, ZmianaWpisu& z) { z.dodajKomentarz(QStringLiteral("hi")); })},
        {"link", 1, {}, naWpisie([](SciezkaEdycji&, ZmianaWpisu& z) {
             z.dodajLink(TypLinku::adresWWW, QStringLiteral("http://x"), QStringLiteral("x"));
         })},
        {"delete an item", 1, {}, naWpisie([](SciezkaEdycji& s, ZmianaWpisu& z) { z.usunElement(s.a); })},
        {"Delivered: state and current estimate", 2,
         [](SciezkaEdycji& s) {
             s.wpis->status(S::doDostarczenia);
             s.wpis->oszacowanieAktualne(O::punkty3);
         },
         naWpisie([](SciezkaEdycji&, ZmianaWpisu& z) { z.przycisk(PrzyciskPrzeplywu::dostarczone); })},
        {"estimate button: both estimates and the state", 3, [](SciezkaEdycji& s) { s.wpis->status(S::doOszacowania); },
         naWpisie([](SciezkaEdycji&, ZmianaWpisu& z) { z.oszacuj(O::punkty5); })},
        {"edit form: all six values", 6, {}, naWpisie([](SciezkaEdycji&, ZmianaWpisu& z) {
             z.wartosci(
                 {QStringLiteral("t"), QStringLiteral("d"), S::doOszacowania, TypWpisu::blad, O::punkty1, O::punkty2});
         })},
        {"edit form: the title only", 1, {}, naWpisie([](SciezkaEdycji& s, ZmianaWpisu& z) {
             z.wartosci({QStringLiteral("t"), s.wpis->opis(), s.wpis->status(), s.wpis->typWpisu(),
                         s.wpis->oszacowaniePoczatkowe(), s.wpis->oszacowanieAktualne()});
         })},
        {"project name and description",
         2,
         {},
         [](SciezkaEdycji& s) -> Wpis* {
             ZmianaProjektu z(s.dok);
             z.nazwaIOpis(QStringLiteral("Q"), QStringLiteral("E"));
             z.zakoncz();
             return nullptr;
         }},
    };
    // Tries room 1, one less than needed, exactly the need, and 5 and 6. For the three-record
    // estimate button, rooms 1 and 2 refuse while 3, 5 and 6 succeed.
    for (const Przypadek& p : przypadki)
        for (const std::uint64_t miejsce :
             {std::uint64_t{1}, p.rekordy - 1, p.rekordy, std::uint64_t{5}, std::uint64_t{6}}) {
            // A one-record case gives p.rekordy - 1 == 0, which is skipped.
            if (miejsce == 0)
                continue;
            bool odmowa = false;
            const Wynik w = wykonaj(
                tmp.path(),
                [&](SciezkaEdycji& s) {
                    if (p.przygotuj)
                        p.przygotuj(s);
                    // Both counters are pushed near their top, leaving miejsce steps before either
                    // runs out.
                    s.dok.aktywnosci.ostatnieIDAktywnosci = UINT64_MAX - miejsce;
                    s.dok.aktywnosci.ostatniNrAktywnosci = UINT64_MAX - miejsce;
                },
                [&](SciezkaEdycji& s) -> Wpis* {
                    try {
                        // The exception is caught inside the action, so wykonaj still collects
                        // results and checks that the project is unchanged.
                        p.akcja(s);
                    } catch (const WyczerpanyLicznik&) {
                        odmowa = true;
                    }
                    if (odmowa) { // the card and the project as they were
                        EXPECT_EQ(s.wpis->tytul(), "c");
                        EXPECT_EQ(s.wpis->listaKontrolna().liczbaElementow(), 2u);
                        EXPECT_EQ(s.dok.komentarze.liczbaKomentarzy(), 0u);
                        EXPECT_EQ(s.dok.linki.liczbaLinkow(), 2u);
                        EXPECT_EQ(s.dok.nazwaProjektu(), "P");
                    }
                    return s.wpis;
                });
            const std::string nazwa = std::string(p.nazwa) + ", room " + std::to_string(miejsce);
            // Refusal happens exactly when room is short. It leaves no record and no mark, while
            // success writes the full count.
            EXPECT_EQ(odmowa, miejsce < p.rekordy) << nazwa;
            EXPECT_EQ(w.rekordy.size(), odmowa ? 0u : p.rekordy) << nazwa;
            EXPECT_EQ(w.zmodyfikowany, !odmowa) << nazwa;
            if (odmowa) {
                EXPECT_TRUE(w.dziennik.empty()) << nazwa;
                EXPECT_EQ(w.dataPo, w.dataPrzed) << nazwa;
            }
        }
}

// Without a document only checking and moving checklist items change anything, and
// nothing is recorded or stamped.
TEST(SciezkaEdycjiBezDokumentu, TylkoZaznaczenieIPrzesuniecieElementow)
{
    ustawJezyk("en");
    // A card with no document, checked and stamped with plain setters.
    Wpis luzny(7, nullptr);
    luzny.dataModyfikacji(5);
    ElementListyKontrolnej* a = luzny.listaKontrolna().dodajElement(QStringLiteral("a"));
    ElementListyKontrolnej* b = luzny.listaKontrolna().dodajElement(QStringLiteral("b"));
    // With only a loose card, checking and moving items still apply. Editing item text, adding or
    // deleting items, comments, links and estimating change nothing.
    ZmianaWpisu z(&luzny);
    z.zaznaczenieElementu(a, true);
    z.przeniesElementWyzej(b);
    z.trescElementu(a, QStringLiteral("x"));
    EXPECT_EQ(z.dodajElement(QStringLiteral("n")), nullptr);
    z.usunElement(a);
    EXPECT_EQ(z.dodajKomentarz(QStringLiteral("c")), nullptr);
    EXPECT_EQ(z.dodajLink(TypLinku::adresWWW, QStringLiteral("http://x"), {}), nullptr);
    z.oszacuj(O::punkty3);
    // czyZmieniono stays false even though two items changed.
    EXPECT_FALSE(z.czyZmieniono());
    z.zakoncz();
    EXPECT_TRUE(a->czyZaznaczony());
    EXPECT_EQ(a->nazwa(), "a");
    EXPECT_EQ(luzny.listaKontrolna().liczbaElementow(), 2u);
    // b at index 0 confirms that the move up took effect.
    EXPECT_EQ(luzny.listaKontrolna().pobierzElementOIndeksie(0), b);
    EXPECT_EQ(luzny.oszacowaniePoczatkowe(), O::doOszacowania);
    // Time stays 5, in line with czyZmieniono being false.
    EXPECT_EQ(luzny.dataModyfikacji(), 5);
}

} // namespace
