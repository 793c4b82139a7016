/*
 * Tests the kanban card: how its type, state and estimation bit values map to translation keys,
 * icons and points, and the defaults a new card takes. It also covers how setters notify
 * registered views and the card's plain-text export. A fixture pins the clock and the language so
 * creation times and default titles are predictable. View doubles write each notification into a
 * shared log, and the log's order is compared exactly.
 */
#include "core/dokument.h"
#include "core/globalna_lista_wpisow.h"
#include "core/lista_kontrolna.h"
#include "core/tlumaczenia.h"
#include "core/wpis.h"
#include "support/atrapy_widokow.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

using testy::AtrapaWidokuWpisu;
using testy::Dziennik;

namespace {

// Fixes the clock at 1700000000 and the language at English for each test. TearDown clears the
// clock override with an empty function and restores English, so later tests see neither.
class Zegar : public ::testing::Test {
protected:
    void SetUp() override
    {
        ustawJezyk("en");
        Narzedzia::ustawZegar([] { return PunktCzasu{1700000000}; });
    }
    void TearDown() override
    {
        Narzedzia::ustawZegar({});
        ustawJezyk("en");
    }
};

} // namespace

TEST(EnumeracjeWpisu, Typy)
{
    struct {
        std::uint64_t wartosc;
        const char* klucz;
        const char* ikona;
        bool czlonek;
    } const przypadki[] = {
        {1, "STORY_TYPE_BUG", "blad_kol", true},
        {2, "STORY_TYPE_FEATURE", "funkcjonalnosc_kol", true},
        {4, "STORY_TYPE_INFRASTRUCTURE", "infrastruktura_kol", true},
        {8, "STORY_TYPE_RELEASE", "wydanie_kol", true},
        {16, "CARD_TYPE_OTHER", "inne_kol", true},
        {32, "CARD_TYPE_MILESTONE", "milestone_kol", true},
        {0, "STORY_TYPE_UNKNOWN", "", false},
        {3, "STORY_TYPE_UNKNOWN", "", false},
        {64, "STORY_TYPE_UNKNOWN", "", false},
    };
    // Each type is one bit from 1 to 32. Zero, a combination such as 3 (1|2) and the next bit, 64,
    // all give the unknown key, an empty icon and no membership.
    for (const auto& p : przypadki) {
        const auto t = static_cast<TypWpisu>(p.wartosc);
        EXPECT_STREQ(typWpisuJakoTekst(t), p.klucz) << p.wartosc;
        EXPECT_STREQ(ikonaKolTypuWpisu(t), p.ikona) << p.wartosc;
        EXPECT_EQ(czyWartoscToElementEnumeracjiTypu(p.wartosc), p.czlonek) << p.wartosc;
    }
    ustawJezyk("en");
    // The milestone key resolves to readable English through the translation table.
    EXPECT_EQ(tlumacz(typWpisuJakoTekst(TypWpisu::kamienMilowy)), "Milestone");
}

TEST(EnumeracjeWpisu, Statusy)
{
    struct {
        std::uint64_t wartosc;
        const char* klucz;
    } const przypadki[] = {
        {1, "STORY_STATE_NEW"},     {2, "STORY_STATE_TO_EVALUATE"}, {4, "STORY_STATE_NOT_STARTED"},
        {8, "STORY_STATE_STARTED"}, {16, "STORY_STATE_TO_VERIFY"},  {32, "STORY_STATE_TO_DELIVER"},
        {64, "STORY_STATE_DONE"},   {128, "STORY_STATE_DELETED"},   {256, "STORY_STATE_ARCHIVED"},
    };
    for (const auto& p : przypadki) {
        EXPECT_STREQ(statusJakoTekst(static_cast<StatusWpisu>(p.wartosc)), p.klucz);
        EXPECT_TRUE(czyWartoscToElementEnumeracjiStatusu(p.wartosc));
    }
    // States occupy bits 1 to 256. Zero, two bits together, the next bit 512 and the top bit are
    // all rejected.
    for (std::uint64_t v : {0ULL, 3ULL, 512ULL, 1ULL << 63})
        EXPECT_FALSE(czyWartoscToElementEnumeracjiStatusu(v)) << v;
}

TEST(EnumeracjeWpisu, Oszacowania)
{
    struct {
        std::uint64_t wartosc;
        const char* klucz;
        const char* ikona;
        std::int32_t punkty;
    } const przypadki[] = {
        {1, "STORY_ESTIMATION_TO_EVALUATE", "", 0},          {2, "STORY_ESTIMATION_0", "oszacowanie_00_kol", 0},
        {4, "STORY_ESTIMATION_1", "oszacowanie_01_kol", 1},  {8, "STORY_ESTIMATION_2", "oszacowanie_02_kol", 2},
        {16, "STORY_ESTIMATION_3", "oszacowanie_03_kol", 3}, {32, "STORY_ESTIMATION_5", "oszacowanie_05_kol", 5},
        {64, "STORY_ESTIMATION_8", "oszacowanie_08_kol", 8},
    };
    for (const auto& p : przypadki) {
        const auto o = static_cast<OszacowanieWpisu>(p.wartosc);
        EXPECT_STREQ(oszacowanieJakoTekst(o), p.klucz);
        EXPECT_STREQ(ikonaKolOszacowania(o), p.ikona);
        EXPECT_EQ(wartoscLiczbowaOszacowania(o), p.punkty);
        EXPECT_TRUE(czyWartoscToElementEnumeracjiOszacowania(p.wartosc));
    }
    // 128 lies past the last estimation bit, so it yields no points and is not a member. By
    // contrast, the unestimated value 1 also yields 0 points but is a member with no icon.
    EXPECT_EQ(wartoscLiczbowaOszacowania(static_cast<OszacowanieWpisu>(128)), 0);
    EXPECT_FALSE(czyWartoscToElementEnumeracjiOszacowania(128));
    EXPECT_FALSE(czyWartoscToElementEnumeracjiOszacowania(0));
}

TEST_F(Zegar, NowyWpisMaWartosciDomyslne)
{
    // The list is built with the to-evaluate state, and a card created against it starts in that
    // state instead of the first state.
    GlobalnaListaWpisow lista(nullptr, StatusWpisu::doOszacowania);
    Wpis w(7, &lista);
    EXPECT_EQ(w.IDWpisu(), 7u);
    EXPECT_EQ(w.nrWpisu(), 0u);
    EXPECT_EQ(w.typWpisu(), TypWpisu::funkcjonalnosc);
    EXPECT_EQ(w.status(), StatusWpisu::doOszacowania);
    EXPECT_EQ(w.oszacowaniePoczatkowe(), OszacowanieWpisu::doOszacowania);
    EXPECT_EQ(w.oszacowanieAktualne(), OszacowanieWpisu::doOszacowania);
    EXPECT_EQ(w.tytul(), "New kanban card");
    EXPECT_TRUE(w.opis().isEmpty());
    EXPECT_EQ(w.dataUtworzenia(), 1700000000);
    EXPECT_EQ(w.dataModyfikacji(), w.dataUtworzenia());
    // The uuid must have the random (version 4) layout: a 4 opens the third group, and 8, 9, a or
    // b opens the fourth.
    EXPECT_TRUE(QRegularExpression("^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$")
                    .match(QString::fromStdString(w.uuid))
                    .hasMatch())
        << w.uuid;
    // Two cards made from the same list get different uuids.
    EXPECT_NE(Wpis(8, &lista).uuid, w.uuid);
    EXPECT_EQ(w.globalnaListaWlasciciel(), &lista);
    EXPECT_EQ(lista.liczbaWpisow(), 0u) << "the constructor does not insert the card";
    EXPECT_EQ(w.dokument(), nullptr);
    EXPECT_EQ(w.glowneOkno(), nullptr);
    EXPECT_EQ(w.listaKontrolna().liczbaElementow(), 0u);
    // A third constructor argument replaces the default title.
    EXPECT_EQ(Wpis(9, &lista, "Given").tytul(), "Given");
}

TEST_F(Zegar, DomyslnyTytulZachowujeJezykUtworzenia)
{
    ustawJezyk("pl");
    // The default title is translated when the card is built, so switching language afterwards
    // leaves the Polish text.
    Wpis w(1, nullptr);
    ustawJezyk("en");
    EXPECT_EQ(w.tytul(), QString::fromUtf8("Nowa karta kanban"));
    EXPECT_EQ(w.status(), StatusWpisu::nowy) << "no list: the first state";
}

TEST_F(Zegar, NumerJakoTekst)
{
    // The number is shown after a #, and it is 0 until it is set.
    Wpis w(1, nullptr);
    EXPECT_EQ(w.numerWpisuJakoTekst(), "#0");
    w.nrWpisu(123);
    EXPECT_EQ(w.numerWpisuJakoTekst(), "#123");
}

TEST_F(Zegar, SetteryPowiadamiajaKazdyWidokNawetBezZmiany)
{
    Dziennik d;
    Wpis w(1, nullptr);
    AtrapaWidokuWpisu a(&w, &d, "a");
    AtrapaWidokuWpisu b(&w, &d, "b");

    // Setting the same title twice produces two notifications, because setters do not compare with
    // the old value. Views are told in registration order, a before b. The logged numbers are enum
    // bit values: bug 1, three points 16, one point 4, started 8.
    w.tytul("T");
    w.tytul("T");
    w.nrWpisu(5);
    w.typWpisu(TypWpisu::blad);
    w.oszacowaniePoczatkowe(OszacowanieWpisu::punkty3);
    w.oszacowanieAktualne(OszacowanieWpisu::punkty1);
    w.opis("D");
    w.dataModyfikacji(42);
    w.status(StatusWpisu::rozpoczety); // no owner list: stored and told, nothing moves
    const Dziennik oczekiwany = {
        "a: tytul T",
        "b: tytul T",
        "a: tytul T",
        "b: tytul T",
        "a: nr 5",
        "b: nr 5",
        "a: typ 1",
        "b: typ 1",
        "a: poczatkowe 16",
        "b: poczatkowe 16",
        "a: aktualne 4",
        "b: aktualne 4",
        "a: opis D",
        "b: opis D",
        "a: data 42",
        "b: data 42",
        "a: status 8 w liscie -",
        "b: status 8 w liscie -",
    };
    EXPECT_EQ(d, oczekiwany);
    EXPECT_EQ(w.tytul(), "T");
    EXPECT_EQ(w.status(), StatusWpisu::rozpoczety);
    EXPECT_EQ(w.dataModyfikacji(), 42);
    EXPECT_EQ(w.dataUtworzenia(), 1700000000) << "setters never stamp times";
}

TEST_F(Zegar, OdlaczenieWidoku)
{
    Dziennik d;
    Wpis w(1, nullptr);
    AtrapaWidokuWpisu a(&w, &d, "a");
    {
        AtrapaWidokuWpisu b(&w, &d, "b");
        // Registering a again makes the list a, b, a. Detaching a removes the first entry, leaving
        // b, a, so x reaches b before a. Once b is destroyed at the end of this scope it receives
        // nothing more, as only a logs y.
        w.dodajWidokWpisuDoListyWidokow(&a); // registered twice: removal takes the first only
        w.odlaczWidokWpisuZListyWidokow(&a);
        w.tytul("x");
    }
    w.odlaczWidokWpisuZListyWidokow(nullptr); // absent: nothing
    w.tytul("y");
    EXPECT_EQ(d, (Dziennik{"b: tytul x", "a: tytul x", "a: tytul y"}));
}

namespace {

// A view that, when told the title, drops another view (as a board list reload would).
class WidokUsuwajacy : public AtrapaWidokuWpisu {
public:
    WidokUsuwajacy(Wpis* w, Dziennik* d, std::unique_ptr<AtrapaWidokuWpisu>* ofiara)
        : AtrapaWidokuWpisu(w, d, "usuwajacy"), ofiara_(ofiara)
    {
    }
    // Logs the title as usual, then destroys the other view through its owning pointer while the
    // card is still notifying.
    void ustawTytulWWidoku(const QString& t) override
    {
        AtrapaWidokuWpisu::ustawTytulWWidoku(t);
        ofiara_->reset();
    }

private:
    std::unique_ptr<AtrapaWidokuWpisu>* ofiara_;
};

} // namespace

TEST_F(Zegar, WidokUsunietyWTrakciePowiadamianiaNieJestWolany)
{
    Dziennik d;
    Wpis w(1, nullptr);
    std::unique_ptr<AtrapaWidokuWpisu> ofiara;
    // The remover registers first and the victim second. The remover's callback destroys the
    // victim, and the card must skip it rather than call a freed view, so only one line is logged.
    WidokUsuwajacy u(&w, &d, &ofiara);
    ofiara = std::make_unique<AtrapaWidokuWpisu>(&w, &d, "ofiara");
    w.tytul("x");
    EXPECT_EQ(d, (Dziennik{"usuwajacy: tytul x"}));
}

TEST_F(Zegar, JakoTekst)
{
    Dokument dok(nullptr);
    // A card created through the document's new-cards list gets number 1, and its text starts with
    // that number.
    Wpis* w = dok.tworzWpisWGlobalnejLiscie(&dok.globalnaListaNowe);
    w->tytul("Title");
    w->typWpisu(TypWpisu::blad);
    w->oszacowaniePoczatkowe(OszacowanieWpisu::punkty5);
    w->oszacowanieAktualne(OszacowanieWpisu::punkty2);
    const QString data = Narzedzia::dataJakoTekst(1700000000);
    // Without a description the layout is: number and title, both dates, type, state, then
    // estimation as current over initial. Current is two points and initial is five, hence 2/5.
    const QString bezOpisu = "#1: Title\nCreate date: " + data + "\nModification date: " + data
                             + "\nType: Bug\nState: New\nEstimation: 2/5\n";
    EXPECT_EQ(w->jakoTekst(), bezOpisu);

    w->opis("Line one\nline two");
    Komentarz* k1 = dok.komentarze.dodajKomentarz(w, "first");
    Komentarz* k2 = dok.komentarze.dodajKomentarz(w, "second");
    // A description goes right after the title line. Each comment follows the card text after a
    // blank line, in the order the comments were added.
    EXPECT_EQ(w->jakoTekst(), "#1: Title\nLine one\nline two\nCreate date: " + data + "\nModification date: " + data
                                  + "\nType: Bug\nState: New\nEstimation: 2/5\n" + "\n\n" + k1->jakoTekst() + "\n\n"
                                  + k2->jakoTekst());
    EXPECT_EQ(k1->jakoTekst(), "#C:1\nfirst\nCreate date: " + data + "\n");
}
