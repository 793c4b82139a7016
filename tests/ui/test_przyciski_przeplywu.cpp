/*
 * Checks the state buttons on a card's top bar. The parametrized test puts a card in the list for
 * its status and clicks one button by object name. It expects the exact records, one record time
 * shared with the modification time, the new status and current estimate, an unchanged initial
 * estimate, and a view only in the list for the new status with a flow widget on its bar. The
 * estimate tests give an estimate to a card that awaits one, by a real click on an expanded view
 * and by calling kliknietoOszacowanie. They check that both estimates are recorded, even when the
 * value is unchanged, and that the state moves on only from that awaiting state.
 */
#include "tablica_fixture.h"

#include "ui/gorny_pasek_ikon_szablonu_wpisu.h"
#include "ui/szablon_widoku_wpisu_rozwiniety.h"

#include <QPushButton>

using namespace testy;

namespace {

using O = OszacowanieWpisu;
using S = StatusWpisu;

// One button case: the starting status and estimates, the button's object name, the expected
// records in order, and the status and current estimate after the click.
struct PrzypadekPrzycisku {
    const char* nazwa;
    S status;
    O poczatkowe, aktualne;
    const char* przycisk;
    std::vector<std::string> rekordy;
    S nowyStatus;
    O noweAktualne;
};

class PrzyciskPrzeplywu : public TablicaTest, public ::testing::WithParamInterface<PrzypadekPrzycisku> { };

TEST_P(PrzyciskPrzeplywu, RecordsFirstThenChangesWithOneTime)
{
    const PrzypadekPrzycisku& p = GetParam();
    // The card is added to the list that its status maps to, so its view starts in the window that
    // shows that status.
    Wpis* wpis = dodajWpis(*dok().globalnaListaWpisowDlaStatusu(p.status), QStringLiteral("card"), p.poczatkowe,
                           p.aktualne);
    wpis->status(p.status);
    // A modification time of 5 that the single record time must replace.
    wpis->dataModyfikacji(5);
    dok().filtrujWszystkieOknaWpisow();
    OknoWpisow* zrodlo = okno(*wpis->globalnaListaWlasciciel());
    QPointer<WidokWpisu> v = widok(zrodlo, wpis);
    ASSERT_TRUE(v);
    // Found by object name and required to be visible to the view, so the click lands on a button
    // the bar actually shows.
    auto* b = v->findChild<QPushButton*>(QString::fromLatin1(p.przycisk));
    ASSERT_NE(b, nullptr);
    ASSERT_TRUE(b->isVisibleTo(v));

    krokZegara = 1;
    // A real click: the view that holds the button may be dropped while the click runs.
    QTest::mouseClick(b, Qt::LeftButton);
    przetworzUsuwanie();

    EXPECT_EQ(rekordy(wpis), p.rekordy);
    // All records of the click share one time, which is also the new modification time.
    EXPECT_EQ(czasyRekordow().size(), 1u);
    EXPECT_EQ(wpis->dataModyfikacji(), *czasyRekordow().begin());
    EXPECT_EQ(wpis->status(), p.nowyStatus);
    EXPECT_EQ(wpis->oszacowanieAktualne(), p.noweAktualne);
    // The initial estimate stays as set in every case here, even where the current one drops to 0.
    EXPECT_EQ(wpis->oszacowaniePoczatkowe(), p.poczatkowe);
    EXPECT_TRUE(dok().czyDokumentZmodyfikowany());
    // The card is shown in its new list only, its bar showing the new state's widget.
    OknoWpisow* cel = okno(*dok().globalnaListaWpisowDlaStatusu(p.nowyStatus));
    EXPECT_EQ(wpis->globalnaListaWlasciciel(), cel->globalnaListaWpisow());
    WidokWpisu* nowy = widok(cel, wpis);
    ASSERT_NE(nowy, nullptr);
    // The source window is checked only when the new status maps to another list.
    if (cel != zrodlo) {
        EXPECT_EQ(widok(zrodlo, wpis), nullptr);
    }
    // The new view uses the collapsed template, whose top bar must show a flow widget for the new
    // state.
    auto* pasek = qobject_cast<SzablonWidokuWpisuZwiniety*>(nowy->szablon())->gornyPasek();
    EXPECT_NE(pasek->widocznyWidzetPrzeplywu(), nullptr);
}

// Accepting depends on the estimate: an unestimated card goes to To evaluate, an estimated one to
// Not started. Delivering writes the status record first and then current 3>0, while archiving an
// unestimated card writes the status first and then To evaluate>0. Each case is named by nazwa.
INSTANTIATE_TEST_SUITE_P(Przyciski, PrzyciskPrzeplywu,
                         ::testing::Values(PrzypadekPrzycisku{"accept_unestimated",
                                                              S::nowy,
                                                              O::doOszacowania,
                                                              O::doOszacowania,
                                                              "btnPrzyciskStatusNowyAkceptuj",
                                                              {"S New>To evaluate"},
                                                              S::doOszacowania,
                                                              O::doOszacowania},
                                           PrzypadekPrzycisku{"accept_estimated",
                                                              S::nowy,
                                                              O::punkty3,
                                                              O::punkty3,
                                                              "btnPrzyciskStatusNowyAkceptuj",
                                                              {"S New>Not started"},
                                                              S::nierozpoczety,
                                                              O::punkty3},
                                           PrzypadekPrzycisku{"reject",
                                                              S::nowy,
                                                              O::doOszacowania,
                                                              O::doOszacowania,
                                                              "btnPrzyciskStatusNowyOdrzuc",
                                                              {"S New>Deleted"},
                                                              S::usuniety,
                                                              O::doOszacowania},
                                           PrzypadekPrzycisku{"start",
                                                              S::nierozpoczety,
                                                              O::punkty2,
                                                              O::punkty2,
                                                              "btnPrzyciskStatusZaakceptowanyRozpocznij",
                                                              {"S Not started>Started"},
                                                              S::rozpoczety,
                                                              O::punkty2},
                                           PrzypadekPrzycisku{"finish",
                                                              S::rozpoczety,
                                                              O::punkty2,
                                                              O::punkty2,
                                                              "btnPrzyciskStatusRozpoczetyZakoncz",
                                                              {"S Started>To verify"},
                                                              S::doWeryfikacji,
                                                              O::punkty2},
                                           PrzypadekPrzycisku{"verify_improve",
                                                              S::doWeryfikacji,
                                                              O::punkty2,
                                                              O::punkty1,
                                                              "btnPrzyciskStatusRozpoczetyWeryfPopraw",
                                                              {"S To verify>Started"},
                                                              S::rozpoczety,
                                                              O::punkty1},
                                           PrzypadekPrzycisku{"approved",
                                                              S::doWeryfikacji,
                                                              O::punkty2,
                                                              O::punkty1,
                                                              "btnPrzyciskStatusRozpoczetyWeryfZatwierdzone",
                                                              {"S To verify>To deliver"},
                                                              S::doDostarczenia,
                                                              O::punkty1},
                                           PrzypadekPrzycisku{"delivery_improve",
                                                              S::doDostarczenia,
                                                              O::punkty2,
                                                              O::punkty1,
                                                              "btnPrzyciskStatusRozpoczetyDostarczPopraw",
                                                              {"S To deliver>Started"},
                                                              S::rozpoczety,
                                                              O::punkty1},
                                           PrzypadekPrzycisku{"delivered",
                                                              S::doDostarczenia,
                                                              O::punkty5,
                                                              O::punkty3,
                                                              "btnPrzyciskStatusRozpoczetyDostarczDostarczone",
                                                              {"S To deliver>Done", "A 3>0"},
                                                              S::zakonczony,
                                                              O::punkty0},
                                           PrzypadekPrzycisku{"archive_at_zero",
                                                              S::zakonczony,
                                                              O::punkty5,
                                                              O::punkty0,
                                                              "btnPrzyciskStatusZrobioneArchiwizuj",
                                                              {"S Done>Archived"},
                                                              S::zarchiwizowany,
                                                              O::punkty0},
                                           PrzypadekPrzycisku{"archive_unestimated",
                                                              S::zakonczony,
                                                              O::doOszacowania,
                                                              O::doOszacowania,
                                                              "btnPrzyciskStatusZrobioneArchiwizuj",
                                                              {"S Done>Archived", "A To evaluate>0"},
                                                              S::zarchiwizowany,
                                                              O::punkty0},
                                           PrzypadekPrzycisku{"redo",
                                                              S::usuniety,
                                                              O::punkty8,
                                                              O::punkty8,
                                                              "btnPrzyciskStatusUsunietyPrzywroc",
                                                              {"S Deleted>New"},
                                                              S::nowy,
                                                              O::punkty8}),
                         [](const auto& info) { return std::string(info.param.nazwa); });

class PrzyciskiOszacowania : public TablicaTest { };

// The card awaits an estimate in the accepted list and is expanded first, to show that the view
// survives the change of state.
TEST_F(PrzyciskiOszacowania, GiveBothEstimatesThenTheStateAndKeepTheExpandedView)
{
    Wpis* wpis = dodajWpis(dok().globalnaListaZaakceptowane, QStringLiteral("estimate me"));
    wpis->status(S::doOszacowania);
    dok().filtrujWszystkieOknaWpisow();
    WidokWpisu* v = widok(tablica->zaakceptowane, wpis);
    v->ustawSzablonRozwiniety();
    przetworzUsuwanie();

    krokZegara = 1;
    QTest::mouseClick(v->findChild<QPushButton*>(QStringLiteral("btnPrzyciskStatusDoOszacowania5")), Qt::LeftButton);
    przetworzUsuwanie();

    // The initial estimate, the current estimate and then the status are recorded in that order,
    // all with one time.
    EXPECT_EQ(rekordy(wpis),
              (std::vector<std::string>{"P To evaluate>5", "A To evaluate>5", "S To evaluate>Not started"}));
    EXPECT_EQ(czasyRekordow().size(), 1u);
    EXPECT_EQ(wpis->dataModyfikacji(), *czasyRekordow().begin());
    EXPECT_EQ(wpis->oszacowaniePoczatkowe(), O::punkty5);
    EXPECT_EQ(wpis->oszacowanieAktualne(), O::punkty5);
    EXPECT_EQ(wpis->status(), S::nierozpoczety);
    EXPECT_TRUE(dok().czyDokumentZmodyfikowany());
    // The card stays in the accepted list, in the same view, still expanded, now showing Start.
    EXPECT_EQ(widok(tablica->zaakceptowane, wpis), v);
    EXPECT_FALSE(v->czyZwiniety());
    auto* start = v->findChild<QPushButton*>(QStringLiteral("btnPrzyciskStatusZaakceptowanyRozpocznij"));
    ASSERT_NE(start, nullptr);
    EXPECT_TRUE(start->isVisibleTo(v));
}

TEST_F(PrzyciskiOszacowania, WriteBothRecordsEvenForAnUnchangedValue)
{
    Wpis* wpis = dodajWpis(dok().globalnaListaZaakceptowane, QStringLiteral("again"), O::punkty2, O::punkty2);
    wpis->status(S::doOszacowania);
    dok().filtrujWszystkieOknaWpisow();
    WidokWpisu* v = widok(tablica->zaakceptowane, wpis);
    auto* pasek = qobject_cast<SzablonWidokuWpisuZwiniety*>(v->szablon())->gornyPasek();
    // Called directly on the collapsed view's bar; a value equal to both current estimates still
    // writes both records.
    pasek->kliknietoOszacowanie(O::punkty2);
    EXPECT_EQ(rekordy(wpis), (std::vector<std::string>{"P 2>2", "A 2>2", "S To evaluate>Not started"}));

    // Outside state 2 the state is left alone.
    pasek->kliknietoOszacowanie(O::punkty8);
    EXPECT_EQ(rekordy(wpis).size(), 5u);
    EXPECT_EQ(rekordy(wpis)[3], "P 2>8");
    EXPECT_EQ(wpis->status(), S::nierozpoczety);
}

TEST_F(PrzyciskiOszacowania, ExpandedCardMovedByAButtonComesBackCollapsedInItsNewList)
{
    Wpis* wpis = dodajWpis(dok().globalnaListaNowe, QStringLiteral("x"), O::punkty3, O::punkty3);
    dok().filtrujWszystkieOknaWpisow();
    WidokWpisu* v = widok(tablica->nowe, wpis);
    v->ustawSzablonRozwiniety();
    przetworzUsuwanie();
    // Accepting a card with estimate 3 moves it to Not started in the accepted list, where its new
    // view is collapsed and the new-cards window shows nothing.
    QTest::mouseClick(v->findChild<QPushButton*>(QStringLiteral("btnPrzyciskStatusNowyAkceptuj")), Qt::LeftButton);
    przetworzUsuwanie();
    WidokWpisu* nowy = widok(tablica->zaakceptowane, wpis);
    ASSERT_NE(nowy, nullptr);
    EXPECT_TRUE(nowy->czyZwiniety());
    EXPECT_EQ(pokazane(tablica->nowe), std::vector<Wpis*>{});
}

} // namespace
