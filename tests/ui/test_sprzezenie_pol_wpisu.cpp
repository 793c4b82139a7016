/*
 * Checks the rules the entry form keeps between its status selector and its two estimate
 * selectors, initial (P) and current (A). Each table row first forces the form into a start state
 * with the three listeners detached. It then makes one change through a selector's setter with the
 * listeners back in place, and compares all three values and whether A may be unchecked. A second
 * test drives the same rules through mouse clicks on a shown form. Pola, its equality and its
 * printer let gtest compare and report the three values as one.
 */
#include "ui/formularz_wpisu.h"
#include "ui/kontrolki.h"
#include "ui/przyciski_oszacowania_wpisu.h"
#include "ui/wybor_statusu.h"

#include <QTest>
#include <gtest/gtest.h>
#include <ostream>

namespace {

using O = OszacowanieWpisu;
using S = StatusWpisu;

// State S, initial estimate P, current estimate A of a card form.
struct Pola {
    S s;
    O p;
    O a;
    // Memberwise comparison of s, p and a, which is what ASSERT_EQ and EXPECT_EQ on two Pola use.
    bool operator==(const Pola&) const = default;
};

// Found by gtest through argument lookup in this namespace, so a failed comparison prints the
// three values instead of raw bytes.
std::ostream& operator<<(std::ostream& os, const Pola& f)
{
    // The enums are cast to integers because a scoped enum has no stream operator of its own.
    return os << "S " << static_cast<std::uint64_t>(f.s) << ", P " << static_cast<std::uint64_t>(f.p) << ", A "
              << static_cast<std::uint64_t>(f.a);
}

// Chooses which of the three selectors receives the single change under test.
enum class Pole { status, poczatkowe, aktualne };

struct Przypadek {
    const char* opis;
    Pola start; // set with the coupling detached
    Pole pole; // then one change, made through the selector's setter
    // Raw number, cast in the test's switch to StatusWpisu for Pole::status and to
    // OszacowanieWpisu for either estimate.
    std::uint64_t wartosc;
    // Expected values once every listener triggered by the change has run, nested ones included.
    Pola wynik;
    bool aktualneMoznaWylaczyc; // afterwards
};

// Lets gtest show a row's description when it reports a failing parameter.
std::ostream& operator<<(std::ostream& os, const Przypadek& p)
{
    return os << p.opis;
}

Pola odczytaj(const FormularzWpisu& f)
{
    // Reads back what the three controls hold now, with no caching.
    return {f.wyborStatusu()->statusWpisu(), f.oszacowaniePoczatkowe()->oszacowanieWpisu(),
            f.oszacowanieAktualne()->oszacowanieWpisu()};
}

// Puts the form into any state, even one the rules would never leave, by detaching the
// three listeners while the values are set.
void ustawBezSprzezenia(FormularzWpisu& f, const Pola& p)
{
    // Each listener is kept before detaching so the same one can be put back once the values are
    // set.
    auto* s = f.wyborStatusu()->onZmienionoStatus.sluchacz();
    auto* sp = f.oszacowaniePoczatkowe()->onZmienionoOszacowanie.sluchacz();
    auto* sa = f.oszacowanieAktualne()->onZmienionoOszacowanie.sluchacz();
    f.wyborStatusu()->onZmienionoStatus.odlacz();
    f.oszacowaniePoczatkowe()->onZmienionoOszacowanie.odlacz();
    f.oszacowanieAktualne()->onZmienionoOszacowanie.odlacz();
    // With no listener attached, none of these setters triggers a rule, so even a state the rules
    // would correct stays as written.
    f.wyborStatusu()->statusWpisu(p.s);
    f.oszacowaniePoczatkowe()->oszacowanieWpisu(p.p);
    f.oszacowanieAktualne()->oszacowanieWpisu(p.a);
    // Reattached only after all three values are in place; reattaching earlier would let a later
    // setter run the rules during setup.
    f.wyborStatusu()->onZmienionoStatus.przypisz(s);
    f.oszacowaniePoczatkowe()->onZmienionoOszacowanie.przypisz(sp);
    f.oszacowanieAktualne()->onZmienionoOszacowanie.przypisz(sa);
}

// Parameterised fixture with no state of its own; each row builds a fresh form.
class Sprzezenie : public ::testing::TestWithParam<Przypadek> { };

TEST_P(Sprzezenie, OneChangeLeadsToTheTableValues)
{
    const Przypadek& p = GetParam();
    // A form built with the edit-entry keys and no parent widget; it is never shown in this test.
    FormularzWpisu f(FormularzWpisu::kluczeEdycjiWpisu, nullptr);
    ustawBezSprzezenia(f, p.start);
    // ASSERT stops the row if the forced start state did not take, since the expected values would
    // then mean nothing.
    ASSERT_EQ(odczytaj(f), p.start);
    // Exactly one setter runs, and the listeners it triggers may change the other two fields in
    // turn.
    switch (p.pole) {
    case Pole::status: f.wyborStatusu()->statusWpisu(static_cast<S>(p.wartosc)); break;
    case Pole::poczatkowe: f.oszacowaniePoczatkowe()->oszacowanieWpisu(static_cast<O>(p.wartosc)); break;
    case Pole::aktualne: f.oszacowanieAktualne()->oszacowanieWpisu(static_cast<O>(p.wartosc)); break;
    }
    EXPECT_EQ(odczytaj(f), p.wynik);
    // Only checked after the change: unchecking A is allowed only in the rows whose result sends
    // the card back to evaluation.
    EXPECT_EQ(f.oszacowanieAktualne()->zezwolenieNaWylaczenie(), p.aktualneMoznaWylaczyc);
}

constexpr O N = O::doOszacowania; // still to be evaluated ("1")

// Rows are named by index because gtest parameter names may only hold letters, digits and
// underscores, and the descriptions contain spaces.
INSTANTIATE_TEST_SUITE_P(
    Tabele, Sprzezenie,
    ::testing::Values(
        // The state changes.
        Przypadek{"to evaluate clears both",
                  {S::rozpoczety, O::punkty2, O::punkty3},
                  Pole::status,
                  2,
                  {S::doOszacowania, N, N},
                  true},
        Przypadek{"started with both open takes 0 points",
                  {S::nowy, N, N},
                  Pole::status,
                  8,
                  {S::rozpoczety, O::punkty0, O::punkty0},
                  false},
        Przypadek{"to verify with P open takes A",
                  {S::nowy, N, O::punkty2},
                  Pole::status,
                  16,
                  {S::doWeryfikacji, O::punkty2, O::punkty2},
                  false},
        Przypadek{"to deliver with A open takes P",
                  {S::nowy, O::punkty5, N},
                  Pole::status,
                  32,
                  {S::doDostarczenia, O::punkty5, O::punkty5},
                  false},
        Przypadek{"not started with both set changes nothing",
                  {S::nowy, O::punkty5, O::punkty8},
                  Pole::status,
                  4,
                  {S::nierozpoczety, O::punkty5, O::punkty8},
                  false},
        Przypadek{"done with both open takes 0 points",
                  {S::nowy, N, N},
                  Pole::status,
                  64,
                  {S::zakonczony, O::punkty0, O::punkty0},
                  false},
        Przypadek{"archived with P open takes A, and only that",
                  {S::nowy, N, O::punkty3},
                  Pole::status,
                  256,
                  {S::zarchiwizowany, O::punkty3, O::punkty3},
                  false},
        Przypadek{"done sets A to 0 points",
                  {S::nowy, O::punkty2, O::punkty3},
                  Pole::status,
                  64,
                  {S::zakonczony, O::punkty2, O::punkty0},
                  false},
        Przypadek{"done with A at 0 points changes nothing",
                  {S::nowy, O::punkty2, O::punkty0},
                  Pole::status,
                  64,
                  {S::zakonczony, O::punkty2, O::punkty0},
                  false},
        Przypadek{
            "new changes nothing", {S::rozpoczety, N, O::punkty3}, Pole::status, 1, {S::nowy, N, O::punkty3}, false},
        Przypadek{"deleted changes nothing",
                  {S::rozpoczety, O::punkty1, N},
                  Pole::status,
                  128,
                  {S::usuniety, O::punkty1, N},
                  false},
        // The initial estimate changes.
        Przypadek{"clearing P in progress sends the card to evaluation",
                  {S::rozpoczety, O::punkty2, O::punkty2},
                  Pole::poczatkowe,
                  1,
                  {S::doOszacowania, N, N},
                  true},
        Przypadek{"clearing P of a new card keeps the state",
                  {S::nowy, O::punkty2, O::punkty3},
                  Pole::poczatkowe,
                  1,
                  {S::nowy, N, N},
                  true},
        Przypadek{"clearing P of a deleted card keeps the state",
                  {S::usuniety, O::punkty2, O::punkty3},
                  Pole::poczatkowe,
                  1,
                  {S::usuniety, N, N},
                  true},
        Przypadek{"P 3 points while to evaluate: not started, A 3 points",
                  {S::doOszacowania, N, N},
                  Pole::poczatkowe,
                  16,
                  {S::nierozpoczety, O::punkty3, O::punkty3},
                  false},
        Przypadek{"P set on a new card fills an open A",
                  {S::nowy, N, N},
                  Pole::poczatkowe,
                  8,
                  {S::nowy, O::punkty2, O::punkty2},
                  false},
        Przypadek{"P changed leaves a set A",
                  {S::rozpoczety, O::punkty0, O::punkty5},
                  Pole::poczatkowe,
                  8,
                  {S::rozpoczety, O::punkty2, O::punkty5},
                  false},
        // The current estimate changes.
        Przypadek{
            "A set fills an open P", {S::nowy, N, N}, Pole::aktualne, 32, {S::nowy, O::punkty5, O::punkty5}, false},
        Przypadek{"A 5 points on a done card restarts it",
                  {S::zakonczony, O::punkty2, O::punkty0},
                  Pole::aktualne,
                  32,
                  {S::rozpoczety, O::punkty2, O::punkty5},
                  false},
        Przypadek{"A 0 points on an archived card keeps it archived",
                  {S::zarchiwizowany, O::punkty2, O::punkty3},
                  Pole::aktualne,
                  2,
                  {S::zarchiwizowany, O::punkty2, O::punkty0},
                  false},
        // Nested: the restart runs the started rule, which fills both open estimates.
        Przypadek{"A cleared on a done card with P open",
                  {S::zakonczony, N, O::punkty2},
                  Pole::aktualne,
                  1,
                  {S::rozpoczety, O::punkty0, O::punkty0},
                  false}),
    [](const ::testing::TestParamInfo<Przypadek>& i) { return "case" + std::to_string(i.index); });

// Unlike the table rows, this form is shown, so the mouse clicks reach the buttons and go through
// the same listeners as the setters.
TEST(SprzezenieKlikniecia, TheUsersClicksFollowTheSameRules)
{
    FormularzWpisu f(FormularzWpisu::kluczeNowegoWpisu, nullptr);
    f.show();
    // Left click at the widget's centre with no modifier keys.
    auto kliknij = [](QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center()); };

    // A new form: new, both open; the current row cannot be unchecked.
    EXPECT_EQ(odczytaj(f), (Pola{S::nowy, N, N}));
    EXPECT_FALSE(f.oszacowanieAktualne()->zezwolenieNaWylaczenie());

    // The state is set through the setter; with both estimates open, the done rule puts 0 points
    // into each.
    f.wyborStatusu()->statusWpisu(S::zakonczony);
    EXPECT_EQ(odczytaj(f), (Pola{S::zakonczony, O::punkty0, O::punkty0}));
    // Choosing 5 points on A of a done card restarts it, while P keeps the 0 points it was given.
    kliknij(f.oszacowanieAktualne()->przycisk(O::punkty5));
    EXPECT_EQ(odczytaj(f), (Pola{S::rozpoczety, O::punkty0, O::punkty5}));

    // Unchecking the initial estimate by a click: back to evaluation, and A may be unchecked.
    kliknij(f.oszacowaniePoczatkowe()->przycisk(O::punkty0));
    // Unchecking P clears both estimates and sends the card to evaluation, which is the only state
    // here where A may be unchecked.
    EXPECT_EQ(odczytaj(f), (Pola{S::doOszacowania, N, N}));
    EXPECT_TRUE(f.oszacowanieAktualne()->zezwolenieNaWylaczenie());

    // Choosing 1 point on A while the card is to be evaluated fills P as well, moves the card to
    // not started, and A may no longer be unchecked.
    kliknij(f.oszacowanieAktualne()->przycisk(O::punkty1));
    EXPECT_EQ(odczytaj(f), (Pola{S::nierozpoczety, O::punkty1, O::punkty1}));
    EXPECT_FALSE(f.oszacowanieAktualne()->zezwolenieNaWylaczenie());
}

} // namespace
