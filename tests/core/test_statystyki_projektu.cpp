/*
 * Tests the project statistics kept by Dokument: counts, percentages, durations and per-period
 * averages. The fixture replaces the program clock with the adjustable field zegar. Each test
 * fills the document's global lists through karta, moves zegar to the report moment and calls
 * przeliczDaneRozszerzone for the full figures. The basic figures also follow document changes and
 * are announced to a registered OnPrzeliczonoPodstawoweStatystykiHandler, which Zapis records. The
 * clock has to be installed before the Dokument is built or reset, because the creation time is
 * read from it then.
 */
#include "core/dokument.h"
#include "core/tlumaczenia.h"

#include <QDateTime>
#include <QTimeZone>
#include <gtest/gtest.h>

namespace {

// Local (Warsaw) time as the program's clock counts it.
PunktCzasu lokalnie(int rok, int miesiac, int dzien, int godzina = 12)
{
    // No time zone is given, so Qt reads the date in the process's local zone, and the expected
    // seconds depend on the zone the tests run in.
    return QDateTime(QDate(rok, miesiac, dzien), QTime(godzina, 0)).toSecsSinceEpoch();
}

// Records each announcement of recomputed basic figures: how many arrived, which statistics object
// sent the last one, and that object's report date at that moment.
struct Zapis : OnPrzeliczonoPodstawoweStatystykiHandler {
    void przeliczonoPodstawoweStatystyki(StatystykiProjektu& s) override
    {
        ++ile;
        ostatnie = &s;
        // Read inside the callback, so a test can tell whether the announcement came before or
        // after the report date was set.
        dataRaportuWChwiliOgloszenia = s.dataRaportu();
    }
    int ile = 0;
    StatystykiProjektu* ostatnie = nullptr;
    // Stays -1 until the first call, so a report date of 0 seen during an announcement can be told
    // apart from no call at all.
    PunktCzasu dataRaportuWChwiliOgloszenia = -1;
};

class Statystyki : public ::testing::Test {
protected:
    void SetUp() override
    {
        ustawJezyk("en");
        // The lambda reads zegar on every call, so moving zegar inside a test moves the program's
        // time.
        Narzedzia::ustawZegar([this] { return zegar; });
        dok = std::make_unique<Dokument>(nullptr); // created "now": at `zegar`
    }
    // Clearing the clock matters because the lambda captures this, which no longer points to a
    // live fixture once the test ends.
    void TearDown() override { Narzedzia::ustawZegar({}); }

    // Creates a card in the given global list with both estimates and a type; the list it lands in
    // decides which status it counts under.
    Wpis* karta(GlobalnaListaWpisow& lista, OszacowanieWpisu poczatkowe, OszacowanieWpisu aktualne,
                TypWpisu typ = TypWpisu::funkcjonalnosc)
    {
        Wpis* w = dok->tworzWpisWGlobalnejLiscie(&lista);
        w->oszacowaniePoczatkowe(poczatkowe);
        w->oszacowanieAktualne(aktualne);
        w->typWpisu(typ);
        return w;
    }

    PunktCzasu zegar = lokalnie(2024, 1, 20);
    std::unique_ptr<Dokument> dok;
    StatystykiProjektu& s() { return dok->statystyki; }
};

TEST_F(Statystyki, TheWorkedFiguresByCountAndByPoints)
{
    using O = OszacowanieWpisu;
    // Worked figures: 4 cards outside the deleted list, 3 of them finished (two in done, one in
    // archive), so 75%. Points done are 5 + 5 + 0 = 10, and the total of 21 equals those 10 plus
    // the current estimates 0 + 0 + 8 + 3 of the non-deleted cards.
    karta(dok->globalnaListaZrobione, O::punkty5, O::punkty0);
    karta(dok->globalnaListaArchiwum, O::punkty5, O::punkty0);
    karta(dok->globalnaListaNowe, O::punkty3, O::punkty8);
    // Counted nowhere but in the deleted list's own count.
    karta(dok->globalnaListaUsuniete, O::punkty8, O::punkty0, TypWpisu::blad);
    // Finished without its estimate going down: nothing done, 3 more in total.
    karta(dok->globalnaListaZrobione, O::punkty3, O::punkty3, TypWpisu::blad);
    // The per-status counts checked below come from this full run; the reset case in the
    // announcement test shows that the basic recomputation leaves them alone.
    s().przeliczDaneRozszerzone();

    EXPECT_EQ(s().calkowitaLiczbaWpisowBezUsunietych(), 4);
    EXPECT_EQ(s().liczbaWpisowZakonczonych(), 3);
    EXPECT_DOUBLE_EQ(s().procentWykonaniaWgLiczbyWpisow(), 3.0 / 4.0 * 100.0);
    EXPECT_EQ(s().liczbaWykonanychPunktowOszacowan(), 10);
    EXPECT_EQ(s().calkowitaLiczbaPunktowOszacowanBezUsunietych(), 21);
    EXPECT_DOUBLE_EQ(s().procentWykonaniaWgPunktowOszacowanWpisow(), 10.0 / 21.0 * 100.0);
    EXPECT_EQ(s().calkowitaLiczbaWpisowTypuBladBezUsunietych(), 1);
    EXPECT_EQ(s().liczbaNaprawionychBledow(), 1);
    // Three features: the two 5-point cards in done and archive, plus the 3-to-8 card in the new
    // list, of which two are finished.
    EXPECT_EQ(s().calkowitaLiczbaWpisowTypuFunkcjonalnoscBezUsunietych(), 3);
    EXPECT_EQ(s().liczbaWykonanychFunkcjonalnosci(), 2);
    EXPECT_EQ(s().liczbaWpisowOStatusieZrobione(), 2);
    EXPECT_EQ(s().liczbaWpisowOStatusieZarchiwizowane(), 1);
    EXPECT_EQ(s().liczbaWpisowOStatusieNowe(), 1);
    EXPECT_EQ(s().liczbaWpisowOStatusieOdrzuconeUsuniete(), 1);
    EXPECT_EQ(s().liczbaWpisowOStatusieWTrakcie(), 0);

    // The example itself: 2 of 3 by count, 10 of 18 points.
    dok->nowy();
    karta(dok->globalnaListaZrobione, O::punkty5, O::punkty0);
    karta(dok->globalnaListaZrobione, O::punkty5, O::punkty0);
    karta(dok->globalnaListaNowe, O::punkty3, O::punkty8);
    s().przeliczDaneRozszerzone();
    EXPECT_DOUBLE_EQ(s().procentWykonaniaWgLiczbyWpisow(), 2.0 / 3.0 * 100.0);
    EXPECT_EQ(s().liczbaWykonanychPunktowOszacowan(), 10);
    EXPECT_EQ(s().calkowitaLiczbaPunktowOszacowanBezUsunietych(), 18);
    // 10 / 18 × 100 = 55.5556 to four places.
    EXPECT_NEAR(s().procentWykonaniaWgPunktowOszacowanWpisow(), 55.5556, 1e-4);

    // The only card, done: all of it, by count and by its one point.
    dok->nowy();
    karta(dok->globalnaListaZrobione, O::punkty1, O::punkty0);
    s().przeliczDaneRozszerzone();
    // One point done out of one point in total, so both percentages are exactly 100.
    EXPECT_EQ(s().procentWykonaniaWgLiczbyWpisow(), 100.0);
    EXPECT_EQ(s().procentWykonaniaWgPunktowOszacowanWpisow(), 100.0);
}

TEST_F(Statystyki, EachTypeIsCountedOnItsOwn)
{
    using O = OszacowanieWpisu;
    // The types are in the same order as the result rows below, so index i pairs each type with
    // its own total and finished getters.
    const TypWpisu typy[] = {TypWpisu::blad,    TypWpisu::funkcjonalnosc, TypWpisu::infrastruktura,
                             TypWpisu::wydanie, TypWpisu::inne,           TypWpisu::kamienMilowy};
    // Type number i (1-based) gets i open cards and i finished ones (half in archive).
    for (int i = 0; i < 6; ++i)
        for (int k = 0; k <= i; ++k) {
            // Each pass adds one open card (in progress, not estimated), one finished card and one
            // deleted card, so type i ends with i + 1 of each.
            karta(dok->globalnaListaWTrakcie, O::doOszacowania, O::doOszacowania, typy[i]);
            karta(k % 2 ? dok->globalnaListaArchiwum : dok->globalnaListaZrobione, O::punkty1, O::punkty0, typy[i]);
            karta(dok->globalnaListaUsuniete, O::punkty1, O::punkty0, typy[i]);
        }
    s().przeliczDaneRozszerzone();
    const std::pair<std::int64_t, std::int64_t> wyniki[] = {
        {s().calkowitaLiczbaWpisowTypuBladBezUsunietych(), s().liczbaNaprawionychBledow()},
        {s().calkowitaLiczbaWpisowTypuFunkcjonalnoscBezUsunietych(), s().liczbaWykonanychFunkcjonalnosci()},
        {s().calkowitaLiczbaWpisowTypuInfrastrukturaBezUsunietych(), s().liczbaWykonanychZadanInfrastruktury()},
        {s().calkowitaLiczbaWpisowTypuWydanieBezUsunietych(), s().liczbaWykonanychPracWydawniczych()},
        {s().calkowitaLiczbaWpisowTypuInneBezUsunietych(), s().liczbaWykonanychInnychZadan()},
        {s().calkowitaLiczbaWpisowTypuKamienMilowyBezUsunietych(), s().liczbaOsiagnietychKamieniMilowych()},
    };
    for (int i = 0; i < 6; ++i) {
        // Open plus finished gives 2 × (i + 1), and deleted cards add nothing: for i = 2
        // (infrastructure) that is 6 counted and 3 done.
        EXPECT_EQ(wyniki[i].first, 2 * (i + 1)) << "type " << i;
        EXPECT_EQ(wyniki[i].second, i + 1) << "type " << i;
    }
}

TEST_F(Statystyki, AnEmptyProjectIsAllZero)
{
    // Thirty days pass, so the durations are well above one unit; with no finished cards every
    // average is still 0, and both percentages are pinned at 0.0 although their totals are zero.
    zegar += 30 * 86400;
    s().przeliczDaneRozszerzone();
    EXPECT_EQ(s().calkowitaLiczbaWpisowBezUsunietych(), 0);
    EXPECT_EQ(s().liczbaWpisowZakonczonych(), 0);
    EXPECT_EQ(s().procentWykonaniaWgLiczbyWpisow(), 0.0);
    EXPECT_EQ(s().procentWykonaniaWgPunktowOszacowanWpisow(), 0.0);
    EXPECT_EQ(s().sredniaDziennaLiczbaWykonanychWpisow(), 0.0);
    EXPECT_EQ(s().sredniaTygodniowaLiczbaPunktowOszacowanWykonanychWpisow(), 0.0);
    EXPECT_EQ(s().sredniaMiesiecznaLiczbaWykonanychWpisow(), 0.0);
}

TEST_F(Statystyki, DurationsAndTheMonthRule)
{
    struct Przypadek {
        PunktCzasu utworzenie, raport;
        double miesiace;
    };
    // The expected months fit the whole-month step between the dates plus the day difference over
    // the report month's length. 20 Jan to 19 Feb 2024 gives 1 + (19 − 20)/29, and 31 Mar 23:00 to
    // 1 Apr 01:00 gives 1 + (1 − 31)/30 = 0.
    const Przypadek przypadki[] = {
        {lokalnie(2024, 1, 20), lokalnie(2024, 2, 19), 1.0 - 1.0 / 29.0}, // leap February
        {lokalnie(2024, 1, 20), lokalnie(2024, 2, 25), 1.0 + 5.0 / 29.0},
        {lokalnie(2023, 1, 20), lokalnie(2023, 2, 19), 1.0 - 1.0 / 28.0},
        {lokalnie(2023, 11, 30), lokalnie(2024, 1, 30), 2.0},
        {lokalnie(2023, 3, 31, 23), lokalnie(2023, 4, 1, 1), 0.0}, // 1 - 30/30: calendar days, not hours
    };
    for (const Przypadek& p : przypadki) {
        // The creation time comes from the clock when nowy() runs, so the clock is set before the
        // reset and moved to the report time after it.
        zegar = p.utworzenie;
        dok->nowy();
        zegar = p.raport;
        s().przeliczDaneRozszerzone();
        EXPECT_EQ(s().dataRaportu(), p.raport);
        // Days are plain elapsed seconds over 86 400, so the last case gives 2 h = 1/12 day while
        // its month figure is 0.
        EXPECT_DOUBLE_EQ(s().czasTrwaniaWDniach(), double(p.raport - p.utworzenie) / 86400.0);
        EXPECT_DOUBLE_EQ(s().czasTrwaniaWTygodniach(), s().czasTrwaniaWDniach() / 7.0);
        EXPECT_DOUBLE_EQ(s().czasTrwaniaWMiesiacach(), p.miesiace)
            << QDateTime::fromSecsSinceEpoch(p.raport).toString(Qt::ISODate).toStdString();
    }
}

TEST_F(Statystyki, AveragesUseTheTotalsForAPeriodOfAtMostOneUnit)
{
    using O = OszacowanieWpisu;
    // Points done are the drops 8 → 1 and 5 → 2, so 7 + 3 = 10.
    karta(dok->globalnaListaZrobione, O::punkty8, O::punkty1);
    karta(dok->globalnaListaZrobione, O::punkty5, O::punkty2);

    zegar += 10 * 3600; // 10 hours: every period at most one unit
    s().przeliczDaneRozszerzone();
    EXPECT_NEAR(s().czasTrwaniaWDniach(), 0.4167, 1e-4);
    EXPECT_NEAR(s().czasTrwaniaWTygodniach(), 0.0595, 1e-4);
    // With 0.4167 days elapsed, the averages equal the totals of 2 cards and 10 points instead of
    // 2 / 0.4167 ≈ 4.8.
    EXPECT_EQ(s().sredniaDziennaLiczbaWykonanychWpisow(), 2.0);
    EXPECT_EQ(s().sredniaDziennaLiczbaPunktowOszacowanWykonanychWpisow(), 10.0);
    EXPECT_EQ(s().sredniaTygodniowaLiczbaWykonanychWpisow(), 2.0);
    EXPECT_EQ(s().sredniaMiesiecznaLiczbaPunktowOszacowanWykonanychWpisow(), 10.0);

    zegar = lokalnie(2024, 3, 5); // 45 days; months 2 - 15/31 (day 5 against day 20, in March)
    s().przeliczDaneRozszerzone();
    // Counting from 20 January: 11 days to the end of January, 29 in leap February and 5 in March,
    // 45 in all.
    EXPECT_DOUBLE_EQ(s().czasTrwaniaWDniach(), 45.0);
    // Past one unit, each average divides its total by the duration, here 2 cards / 45 days.
    EXPECT_DOUBLE_EQ(s().sredniaDziennaLiczbaWykonanychWpisow(), 2.0 / s().czasTrwaniaWDniach());
    EXPECT_DOUBLE_EQ(s().sredniaTygodniowaLiczbaPunktowOszacowanWykonanychWpisow(),
                     10.0 / s().czasTrwaniaWTygodniach());
    EXPECT_DOUBLE_EQ(s().czasTrwaniaWMiesiacach(), 2.0 - 15.0 / 31.0);
    EXPECT_DOUBLE_EQ(s().sredniaMiesiecznaLiczbaWykonanychWpisow(), 2.0 / s().czasTrwaniaWMiesiacach());
}

TEST_F(Statystyki, TheBasicFiguresFollowTheDocumentAndAreAnnounced)
{
    Zapis sluchacz;
    s().onPrzeliczonoPodstawoweStatystyki.przypisz(&sluchacz);

    Wpis* w = dok->tworzWpisWGlobalnejLiscie(&dok->globalnaListaNowe);
    dok->tworzWpisWGlobalnejLiscie(&dok->globalnaListaNowe);
    dok->ustawDokumentZmodyfikowany();
    // Over registration, two card creations and one call that marks the document modified, exactly
    // one announcement is recorded.
    EXPECT_EQ(sluchacz.ile, 1);
    EXPECT_EQ(sluchacz.ostatnie, &s());
    EXPECT_EQ(s().calkowitaLiczbaWpisowBezUsunietych(), 2);
    EXPECT_EQ(s().liczbaWpisowZakonczonych(), 0);

    w->status(StatusWpisu::zakonczony); // moves the card and marks the document modified
    // The status change may announce more than once, hence the lower bound; 1 finished card of 2
    // gives 50%.
    EXPECT_GE(sluchacz.ile, 2);
    EXPECT_EQ(s().liczbaWpisowZakonczonych(), 1);
    EXPECT_DOUBLE_EQ(s().procentWykonaniaWgLiczbyWpisow(), 50.0);

    // The full recomputation announces first, before the report date moves.
    zegar += 100;
    // The full run adds exactly one announcement, made while the report date is still 0, and only
    // then sets the report date to the clock.
    const int przed = sluchacz.ile;
    s().przeliczDaneRozszerzone();
    EXPECT_EQ(sluchacz.ile, przed + 1);
    EXPECT_EQ(sluchacz.dataRaportuWChwiliOgloszenia, 0);
    EXPECT_EQ(s().dataRaportu(), zegar);

    // A reset recomputes the basic figures but keeps the others until the next full run.
    dok->nowy();
    // The reset announces once. The done count of 1 and the report date stay as the last full run
    // left them.
    EXPECT_EQ(sluchacz.ile, przed + 2);
    EXPECT_EQ(s().calkowitaLiczbaWpisowBezUsunietych(), 0);
    EXPECT_EQ(s().procentWykonaniaWgLiczbyWpisow(), 0.0);
    EXPECT_EQ(s().liczbaWpisowOStatusieZrobione(), 1);
    EXPECT_EQ(s().dataRaportu(), zegar);

    s().onPrzeliczonoPodstawoweStatystyki.odlacz();
    // After odlacz, changes to the document reach no listener, so the count stays put.
    dok->ustawDokumentZmodyfikowany();
    EXPECT_EQ(sluchacz.ile, przed + 2);
}

TEST_F(Statystyki, ACreationTimeAfterTheReportFailsNothing)
{
    // Created 20 May and reported 10 March: durations come out negative instead of failing. With a
    // duration under one unit, the daily average is the total, 1 finished card.
    zegar = lokalnie(2024, 5, 20);
    dok->nowy();
    dok->tworzWpisWGlobalnejLiscie(&dok->globalnaListaZrobione);
    zegar = lokalnie(2024, 3, 10);
    s().przeliczDaneRozszerzone();
    EXPECT_LT(s().czasTrwaniaWDniach(), 0);
    EXPECT_LT(s().czasTrwaniaWMiesiacach(), 0);
    EXPECT_EQ(s().sredniaDziennaLiczbaWykonanychWpisow(), 1.0);
}

} // namespace
