/*
 * Tests the three selectors that pick a card's type, estimate and state, and how each one reports
 * changes. A listener records every reported value, and `liczby` turns those enums into plain
 * numbers for comparison. The type row is a group of image radio buttons. The estimate row is a
 * similar group whose buttons may be unchecked. The state selector wraps a nine-entry combo box.
 * The last test shows that a listener which drives another selector hears that selector's report
 * inside its own call.
 */
#include "core/narzedzia.h"
#include "core/tlumaczenia.h"
#include "ui/kontrolki.h"
#include "ui/przyciski_oszacowania_wpisu.h"
#include "ui/przyciski_typu_wpisu.h"
#include "ui/wybor_statusu.h"

#include <QComboBox>
#include <QTest>
#include <gtest/gtest.h>
#include <vector>

namespace {

using O = OszacowanieWpisu;
using S = StatusWpisu;

// Turns enum values into their underlying numbers so gtest can compare whole sequences and print
// them on failure. For example, {punkty8, doOszacowania} becomes {64, 1}, as the expectations
// below show.
template <class T>
std::vector<std::uint64_t> liczby(const std::vector<T>& v)
{
    std::vector<std::uint64_t> w;
    for (T x : v)
        w.push_back(static_cast<std::uint64_t>(x));
    return w;
}

// Keeps every reported estimate, in order, so a test can check both how many reports arrived and
// what each one carried.
struct SluchaczOszacowania : OnZmienionoOszacowanieHandler {
    void zmienionoOszacowanie(OszacowanieWpisu o) override { zgloszenia.push_back(o); }
    std::vector<O> zgloszenia;
};

struct SluchaczStatusu : OnZmienionoStatusHandler {
    void zmienionoStatus(StatusWpisu s) override { zgloszenia.push_back(s); }
    std::vector<S> zgloszenia;
};

void kliknij(QWidget* w)
{
    // Clicks the widget's centre with the left button and no modifiers. The tests show the widget
    // before they click it.
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
}

// ------------------------------------------------------------- type row -----

TEST(PrzyciskiTypu, StartsWithFeatureAndFollowsTheSetter)
{
    PrzyciskiTypuWpisu rzad;
    EXPECT_EQ(rzad.typWpisu(), TypWpisu::funkcjonalnosc);
    // The row has one button per type, six in all. Its buttons are found by object name, and
    // `przycisk` returns the same pointer.
    ASSERT_EQ(rzad.findChildren<ImageRadioButton*>().size(), 6);
    EXPECT_EQ(rzad.findChild<ImageRadioButton*>(QStringLiteral("irbKamienMilowy")),
              rzad.przycisk(TypWpisu::kamienMilowy));

    // Goes through every type, ending back at the default. After each set exactly one button is
    // checked, so the row stays exclusive.
    for (TypWpisu t : {TypWpisu::blad, TypWpisu::infrastruktura, TypWpisu::wydanie, TypWpisu::inne,
                       TypWpisu::kamienMilowy, TypWpisu::funkcjonalnosc}) {
        rzad.typWpisu(t);
        EXPECT_EQ(rzad.typWpisu(), t);
        int zaznaczone = 0;
        for (auto* p : rzad.findChildren<ImageRadioButton*>())
            zaznaczone += p->isChecked();
        EXPECT_EQ(zaznaczone, 1);
    }
    // Three matches no type, so the setter leaves the current type unchanged.
    rzad.typWpisu(static_cast<TypWpisu>(3));
    EXPECT_EQ(rzad.typWpisu(), TypWpisu::funkcjonalnosc) << "a value that is no type changes nothing";
}

TEST(PrzyciskiTypu, AClickNeverUnchecksAndTheGetterFailsOnlyWithNothingChecked)
{
    PrzyciskiTypuWpisu rzad;
    rzad.show();
    kliknij(rzad.przycisk(TypWpisu::blad));
    EXPECT_EQ(rzad.typWpisu(), TypWpisu::blad);
    // A second click on the checked button leaves it checked, because the type row does not let a
    // click uncheck a button.
    kliknij(rzad.przycisk(TypWpisu::blad));
    EXPECT_EQ(rzad.typWpisu(), TypWpisu::blad);

    // Sets English so the exception text can be compared with a fixed string.
    ustawJezyk(QStringLiteral("en"));
    // `setChecked(false)` gets round the click rule and leaves nothing checked. That is the only
    // state in which the getter throws.
    rzad.przycisk(TypWpisu::blad)->setChecked(false);
    try {
        (void)rzad.typWpisu();
        FAIL() << "no exception";
    } catch (const Wyjatek& e) {
        EXPECT_EQ(e.komunikat(), QStringLiteral("No card type selected!"));
    }
}

// --------------------------------------------------------- estimate row -----

class RzadOszacowan : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The listener is attached before any change. The row is built with true, which lets every
        // button be unchecked, as the first test checks.
        rzad.onZmienionoOszacowanie.przypisz(&sluchacz);
        rzad.show();
    }
    PrzyciskiOszacowaniaWpisu rzad{true};
    SluchaczOszacowania sluchacz;
};

TEST_F(RzadOszacowan, StartsToBeEvaluatedAndEverySetterChangeReportsOnce)
{
    EXPECT_EQ(rzad.oszacowanieWpisu(), O::doOszacowania);
    for (auto* p : rzad.findChildren<ImageRadioButton*>())
        EXPECT_TRUE(p->allowUncheck);

    rzad.oszacowanieWpisu(O::punkty8);
    rzad.oszacowanieWpisu(O::doOszacowania);
    // `punkty8` is reported as 64 and the return to `doOszacowania` as 1. Each setter call that
    // changes the value reports exactly once.
    EXPECT_EQ(liczby(sluchacz.zgloszenia), (std::vector<std::uint64_t>{64, 1}));

    sluchacz.zgloszenia.clear();
    rzad.oszacowanieWpisu(O::punkty8);
    rzad.oszacowanieWpisu(O::punkty8);
    rzad.oszacowanieWpisu(static_cast<O>(3)); // no estimate: nothing
    rzad.oszacowanieWpisu(O::punkty2); // the 8 unchecked by it stays silent
    // Setting `punkty8` again is silent and so is the invalid value. Only the first `punkty8` (64)
    // and the switch to `punkty2` (8) are reported.
    EXPECT_EQ(liczby(sluchacz.zgloszenia), (std::vector<std::uint64_t>{64, 8}));
    EXPECT_EQ(rzad.oszacowanieWpisu(), O::punkty2);

    sluchacz.zgloszenia.clear();
    // Going from `punkty2` back to `doOszacowania` reports 1 once. The repeated call is silent.
    rzad.oszacowanieWpisu(O::doOszacowania);
    rzad.oszacowanieWpisu(O::doOszacowania);
    EXPECT_EQ(liczby(sluchacz.zgloszenia), (std::vector<std::uint64_t>{1}));
}

TEST_F(RzadOszacowan, ClicksReportTheNewValueAndUncheckOnlyWhenAllowed)
{
    kliknij(rzad.przycisk(O::punkty3));
    kliknij(rzad.przycisk(O::punkty5));
    // Each click on an unchecked button reports the new value: `punkty3` is 16 and `punkty5` is
    // 32.
    EXPECT_EQ(liczby(sluchacz.zgloszenia), (std::vector<std::uint64_t>{16, 32}));

    sluchacz.zgloszenia.clear();
    // Clicking the checked `punkty5` unchecks it. The row falls back to `doOszacowania` and
    // reports 1.
    kliknij(rzad.przycisk(O::punkty5));
    EXPECT_EQ(rzad.oszacowanieWpisu(), O::doOszacowania);
    EXPECT_EQ(liczby(sluchacz.zgloszenia), (std::vector<std::uint64_t>{1}));

    sluchacz.zgloszenia.clear();
    // Turning off unchecking clears `allowUncheck` on every button. After that a second click on
    // `punkty3` keeps it checked and reports nothing.
    rzad.zezwolNaWylaczenie(false);
    for (auto* p : rzad.findChildren<ImageRadioButton*>())
        EXPECT_FALSE(p->allowUncheck);
    kliknij(rzad.przycisk(O::punkty3));
    kliknij(rzad.przycisk(O::punkty3));
    EXPECT_EQ(rzad.oszacowanieWpisu(), O::punkty3);
    EXPECT_EQ(liczby(sluchacz.zgloszenia), (std::vector<std::uint64_t>{16}));
}

// ------------------------------------------------------------ state list ----

TEST(WyborStatusuTest, NineEntriesWithArchivedBeforeDeleted)
{
    ustawJezyk(QStringLiteral("en"));
    WyborStatusu wybor;
    QComboBox* cb = wybor.cbStatus();
    EXPECT_EQ(cb->objectName(), QStringLiteral("cbStatus"));
    // Nine entries, starting on the first one, which is `nowy`.
    ASSERT_EQ(cb->count(), 9);
    EXPECT_EQ(cb->currentIndex(), 0);
    EXPECT_EQ(wybor.statusWpisu(), S::nowy);
    EXPECT_EQ(cb->itemText(7), QStringLiteral("Archived"));
    EXPECT_EQ(cb->itemText(8), QStringLiteral("Deleted"));

    // Each state maps to the combo index equal to its place in this list, so the setter and getter
    // convert through that index.
    const std::vector<std::pair<S, int>> przypadki{{S::nowy, 0},       {S::doOszacowania, 1},  {S::nierozpoczety, 2},
                                                   {S::rozpoczety, 3}, {S::doWeryfikacji, 4},  {S::doDostarczenia, 5},
                                                   {S::zakonczony, 6}, {S::zarchiwizowany, 7}, {S::usuniety, 8}};
    for (const auto& [s, indeks] : przypadki) {
        wybor.statusWpisu(s);
        EXPECT_EQ(cb->currentIndex(), indeks);
        EXPECT_EQ(wybor.statusWpisu(), s);
    }
}

TEST(WyborStatusuTest, EveryChangeReportsOnceWhoeverMadeIt)
{
    WyborStatusu wybor;
    SluchaczStatusu sluchacz;
    wybor.onZmienionoStatus.przypisz(&sluchacz);

    // Reports arrive for the first `zarchiwizowany` (256), for index 8, which is `usuniety` (128),
    // and for `nowy` (1). The repeat and the invalid 3 are silent.
    wybor.statusWpisu(S::zarchiwizowany);
    wybor.statusWpisu(S::zarchiwizowany);
    wybor.statusWpisu(static_cast<S>(3));
    wybor.cbStatus()->setCurrentIndex(8); // as the user's pick reaches the list
    wybor.statusWpisu(S::nowy);
    EXPECT_EQ(liczby(sluchacz.zgloszenia), (std::vector<std::uint64_t>{256, 128, 1}));

    ustawJezyk(QStringLiteral("en"));
    // Index -1 leaves no entry selected. The getter then throws with a translated message.
    wybor.cbStatus()->setCurrentIndex(-1);
    try {
        (void)wybor.statusWpisu();
        FAIL() << "no exception";
    } catch (const Wyjatek& e) {
        EXPECT_EQ(e.komunikat(), QStringLiteral("No card state selected!"));
    }
    EXPECT_EQ(sluchacz.zgloszenia.size(), 3u) << "no selection is nothing to report";
}

// A listener that sets another selector hears that selector's report before its own call returns.
TEST(Selektory, NotificationsNestSynchronously)
{
    WyborStatusu wybor;
    // False: buttons in this row cannot be unchecked by a click.
    PrzyciskiOszacowaniaWpisu rzad(false);
    std::vector<std::string> dziennik;
    struct NaStatus : OnZmienionoStatusHandler {
        PrzyciskiOszacowaniaWpisu* rzad;
        std::vector<std::string>* d;
        void zmienionoStatus(StatusWpisu) override
        {
            d->push_back("status start");
            // Setting the estimate here makes the row report at once, so "estimate" is logged
            // before "status end".
            rzad->oszacowanieWpisu(O::punkty1);
            d->push_back("status end");
        }
    } naStatus;
    struct NaOszacowanie : OnZmienionoOszacowanieHandler {
        std::vector<std::string>* d;
        void zmienionoOszacowanie(OszacowanieWpisu) override { d->push_back("estimate"); }
    } naOszacowanie;
    naStatus.rzad = &rzad;
    naStatus.d = &dziennik;
    naOszacowanie.d = &dziennik;
    wybor.onZmienionoStatus.przypisz(&naStatus);
    rzad.onZmienionoOszacowanie.przypisz(&naOszacowanie);

    // One status change starts the whole chain. No event loop is run, so every report is a direct,
    // synchronous call.
    wybor.statusWpisu(S::rozpoczety);
    EXPECT_EQ(dziennik, (std::vector<std::string>{"status start", "estimate", "status end"}));
}

} // namespace
