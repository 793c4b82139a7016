/*
 * Tests the program's own widgets. These are a row layout that gives every visible child an equal
 * width, image radio buttons that uncheck their siblings, a line edit that takes only typed digits
 * up to seven, a container that passes keys to a handler, a check button, a flat image button,
 * separator lines, a word-wrapped label that remembers its heights, and a bar chart. Most tests
 * drive real Qt events or grab widgets to an image and read pixels, so the widgets are shown or
 * laid out first. The bars are measured by colour with sladKoloru. English is set where texts are
 * compared, and the DPI override is reset at the end of its test.
 */
#include "core/tlumaczenia.h"
#include "ui/kontrolki.h"
#include "ui/toolkit/ekran.h"
#include "ui/toolkit/kolory.h"
#include "ui/toolkit/motyw.h"
#include "ui/toolkit/paleta.h"
#include "ui/toolkit/styl.h"
#include "ui/toolkit/teksty.h"
#include "wykres_fixture.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QVBoxLayout>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <utility>
#include <vector>

namespace {

// ---------------------------------------------------------------- rows ------

// A child whose content asks for a minimum size, as a board list window does. (An explicit
// QWidget::setMinimumSize would be a hard limit that Qt keeps even in a narrow row.)
class Dziecko : public QWidget {
public:
    explicit Dziecko(QSize minimum) : minimum_(minimum) { }
    // updateGeometry makes the layout measure again, which the test of a shrinking child relies
    // on.
    void ustawMinimum(QSize m)
    {
        minimum_ = m;
        updateGeometry();
    }
    // Both hints return the same size, so the layout sees the minimum as the preferred size too.
    QSize minimumSizeHint() const override { return minimum_; }
    QSize sizeHint() const override { return minimum_; }

private:
    QSize minimum_;
};

// An empty ukryte list means that every child stays shown.
struct PrzypadekRzedu {
    std::vector<int> minima; // minimum widths of the children
    std::vector<bool> ukryte; // hidden children
    int szerokosc; // offered width W
    int oczekiwanaSzerokosc; // every visible child's width
    int oczekiwaneMinimum; // the row's minimum width
};

class RownyRzad : public ::testing::TestWithParam<PrzypadekRzedu> { };

TEST_P(RownyRzad, SharesTheWidthEqually)
{
    const PrzypadekRzedu& p = GetParam();
    BalancedHLayout rzad;
    std::vector<QWidget*> dzieci;
    for (std::size_t i = 0; i < p.minima.size(); ++i) {
        // Each child also gets its own height, so the heights differ from child to child.
        auto* d = new Dziecko(QSize(p.minima[i], 10 + static_cast<int>(i)));
        rzad.dodaj(d);
        if (!p.ukryte.empty() && p.ukryte[i])
            d->hide();
        dzieci.push_back(d);
    }
    // The row minimum is the widest visible minimum times the number of visible children: 80 × 3 =
    // 240.
    EXPECT_EQ(rzad.layout()->minimumSize().width(), p.oczekiwaneMinimum);
    rzad.layout()->setGeometry(QRect(0, 0, p.szerokosc, 40));

    // Children are expected side by side from x 0 with no spacing, each as wide as the expected
    // share and as high as the row.
    int x = 0;
    for (std::size_t i = 0; i < dzieci.size(); ++i) {
        if (dzieci[i]->isHidden())
            continue;
        EXPECT_EQ(dzieci[i]->geometry(), QRect(x, 0, p.oczekiwanaSzerokosc, 40)) << "child " << i;
        x += p.oczekiwanaSzerokosc;
    }
}

// Each visible child gets the widest visible minimum plus (W − row minimum) / visible count. With
// one child hidden, the widest is 60 and the minimum is 120, so 60 + (301 − 120) / 2 = 60 + 90 =
// 150. For six lists with one hidden: 230 + (1300 − 1150) / 5 = 260.
INSTANTIATE_TEST_SUITE_P(
    Przypadki, RownyRzad,
    ::testing::Values(
        // Widest minimum 80, surplus (301 - 240) / 3 = 20; the remainder 1 stays unused.
        PrzypadekRzedu{{50, 80, 60}, {}, 301, 100, 240},
        // Less than the minimum: the negative surplus applies to all alike.
        PrzypadekRzedu{{50, 80, 60}, {}, 180, 60, 240},
        // (200 - 240) / 3 truncates toward zero: -13.
        PrzypadekRzedu{{50, 80, 60}, {}, 200, 67, 240},
        // A hidden child takes no room and no part in the widest minimum.
        PrzypadekRzedu{{50, 80, 60}, {false, true, false}, 301, 150, 120},
        // Six board lists with one hidden: five equal shares of the whole width.
        PrzypadekRzedu{{230, 230, 230, 230, 230, 230}, {true, false, false, false, false, false}, 1300, 260, 1150}));

TEST(RownyRzad, NoVisibleChildMeasuresZeroAndPlacesNothing)
{
    PasekOkienWpisow rzad;
    auto* d = new Dziecko(QSize(50, 20));
    rzad.dodaj(d);
    d->hide();
    const QRect przed = d->geometry();
    // A row whose only child is hidden measures 0 × 0 and counts no visible child.
    EXPECT_EQ(rzad.layout()->minimumSize(), QSize(0, 0));
    EXPECT_EQ(rzad.visibleChildCount(), 0);
    rzad.layout()->setGeometry(QRect(0, 0, 300, 50));
    // Laying out such a row leaves the hidden child's geometry as it was.
    EXPECT_EQ(d->geometry(), przed);
}

TEST(RownyRzad, EveryChildGetsTheFullHeightAndTheMinimumHeightFollowsTheChildren)
{
    PasekOkienWpisow rzad;
    auto* niski = new Dziecko(QSize(40, 20));
    auto* wysoki = new Dziecko(QSize(40, 70));
    rzad.dodaj(niski);
    rzad.dodaj(wysoki);
    // The width is 2 × 40. The height is the tallest child's minimum, 70.
    EXPECT_EQ(rzad.layout()->minimumSize(), QSize(80, 70));
    EXPECT_EQ(rzad.maxMinChildWidth(), 40);
    EXPECT_EQ(rzad.maxMinChildHeight(), 70);

    // Every child is stretched to the full 150 px offered, whatever its own minimum height.
    rzad.layout()->setGeometry(QRect(0, 0, 100, 150));
    EXPECT_EQ(niski->height(), 150);
    EXPECT_EQ(wysoki->height(), 150);

    // A child that shrinks (a smaller font, say) lowers the row at the next measurement.
    wysoki->ustawMinimum(QSize(40, 30));
    EXPECT_EQ(rzad.layout()->minimumSize().height(), 30);
}

TEST(RownyRzad, LaysOutWhenShownInAWindow)
{
    QWidget okno;
    auto* uklad = new QVBoxLayout(&okno);
    uklad->setContentsMargins(0, 0, 0, 0);
    auto* rzad = new PasekOkienWpisow;
    // Expanding lets the row take the whole window.
    rzad->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    uklad->addWidget(rzad);
    std::vector<QWidget*> listy;
    for (int i = 0; i < 6; ++i) {
        auto* l = new Dziecko(QSize(100, 50));
        rzad->dodaj(l);
        listy.push_back(l);
    }
    listy[0]->hide();
    okno.resize(1300, 400);
    okno.show();
    // Lets the show and the resize be laid out before the geometry is read.
    QApplication::processEvents();
    // 1300 / 5 visible lists = 260 each, starting at x 0. Each is the full 400 high, since the
    // margins are 0.
    for (int i = 1; i < 6; ++i)
        EXPECT_EQ(listy[i]->geometry(), QRect((i - 1) * 260, 0, 260, 400)) << i;
}

// --------------------------------------------------------- radio buttons ----

class PrzyciskiRadiowe : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The buttons share this parent. The test without a parent shows that the parent is what
        // ties the buttons into a group.
        rodzic = std::make_unique<QWidget>();
        auto* uklad = new QHBoxLayout(rodzic.get());
        for (int i = 0; i < 3; ++i) {
            auto* p = new ImageRadioButton(QStringLiteral("irb%1").arg(i), u"oszacowanie_edycja_05_kol");
            uklad->addWidget(p);
            // Records each reported change as the button and its new state.
            QObject::connect(p, &ImageRadioButton::zmienionoZaznaczenie,
                             [this](ImageRadioButton* kto, bool z) { zgloszenia.emplace_back(kto, z); });
            b.push_back(p);
        }
        // Another kind of widget in the same parent takes no part in the group.
        inny = new QPushButton(QStringLiteral("x"));
        inny->setCheckable(true);
        // It starts checked, so the tests can see that the group leaves it checked.
        inny->setChecked(true);
        uklad->addWidget(inny);
        rodzic->show();
    }

    // Clicks at the centre so that the press lands on the button.
    void kliknij(ImageRadioButton* p) { QTest::mouseClick(p, Qt::LeftButton, {}, p->rect().center()); }

    // Snapshot of the three buttons' checked states, in order.
    std::vector<bool> stany() const
    {
        std::vector<bool> s;
        for (auto* p : b)
            s.push_back(p->isChecked());
        return s;
    }

    std::unique_ptr<QWidget> rodzic;
    std::vector<ImageRadioButton*> b;
    QPushButton* inny = nullptr;
    std::vector<std::pair<ImageRadioButton*, bool>> zgloszenia;
};

using Zgloszenia = std::vector<std::pair<ImageRadioButton*, bool>>;

TEST_F(PrzyciskiRadiowe, OnlyTheChangedButtonReports)
{
    kliknij(b[0]);
    EXPECT_EQ(stany(), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(zgloszenia, (Zgloszenia{{b[0], true}}));

    zgloszenia.clear();
    kliknij(b[1]);
    EXPECT_EQ(stany(), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(zgloszenia, (Zgloszenia{{b[1], true}})) << "the unchecked sibling stays silent";

    // A change made by code reports too, and unchecks the sibling silently.
    zgloszenia.clear();
    b[2]->setChecked(true);
    EXPECT_EQ(stany(), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(zgloszenia, (Zgloszenia{{b[2], true}}));

    // Setting the state a button already has reports nothing.
    zgloszenia.clear();
    b[2]->setChecked(true);
    EXPECT_TRUE(zgloszenia.empty());
    // The checked QPushButton in the same parent is left alone.
    EXPECT_TRUE(inny->isChecked());
}

TEST_F(PrzyciskiRadiowe, ClickOnTheCheckedButtonFollowsAllowUncheck)
{
    kliknij(b[1]);
    zgloszenia.clear();

    // By default, a click on the checked button changes nothing and reports nothing.
    kliknij(b[1]);
    EXPECT_EQ(stany(), (std::vector<bool>{false, true, false}));
    EXPECT_TRUE(zgloszenia.empty());

    // With allowUncheck set, the same click unchecks the button and reports false.
    for (auto* p : b)
        p->allowUncheck = true;
    kliknij(b[1]);
    EXPECT_EQ(stany(), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(zgloszenia, (Zgloszenia{{b[1], false}}));
}

TEST(PrzyciskRadiowy, WithoutAParentUnchecksNothing)
{
    ImageRadioButton p(QStringLiteral("sam"), u"blad_kol");
    std::vector<bool> zgloszenia;
    QObject::connect(&p, &ImageRadioButton::zmienionoZaznaczenie,
                     [&](ImageRadioButton*, bool z) { zgloszenia.push_back(z); });
    p.click();
    EXPECT_TRUE(p.isChecked());
    EXPECT_EQ(zgloszenia, std::vector<bool>{true});
    // The style name the button gets is read back through wyglad::styl.
    EXPECT_EQ(wyglad::styl(&p), QStringLiteral("BUTTON_CHECK_TRANSPARENT"));
}

// ------------------------------------------------------------ digit editor ---

void wpisz(QWidget* w, const QString& tekst)
{
    // A key press with Qt::Key_unknown that carries only text. The tests use it to check that the
    // whole text is judged, so "12a" is refused entirely rather than in part.
    QKeyEvent e(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, tekst);
    QApplication::sendEvent(w, &e);
}

TEST(EdytorCyfr, RefusesATypedTextWithANonDigitWhole)
{
    DigitEditLine e(QStringLiteral("elNumerStrony"), QString());
    wpisz(&e, QStringLiteral("12a"));
    EXPECT_EQ(e.text(), QString());
    wpisz(&e, QStringLiteral("12"));
    EXPECT_EQ(e.text(), QStringLiteral("12"));
    // Only ASCII 0 to 9 are taken. A letter, a space, a minus and the labelled non-ASCII digits
    // are all refused.
    for (const char* odrzucany : {"a", " ", "-", "\xC2\xB2" /* superscript two */, "\xD9\xA3" /* Arabic-Indic three */})
        wpisz(&e, QString::fromUtf8(odrzucany));
    EXPECT_EQ(e.text(), QStringLiteral("12"));
}

TEST(EdytorCyfr, TypingStopsAfterTheSeventhCharacter)
{
    DigitEditLine e(QStringLiteral("elNumerStrony"), QString());
    // The eighth and ninth characters are dropped: the limit is seven.
    QTest::keyClicks(&e, QStringLiteral("123456789"));
    EXPECT_EQ(e.text(), QStringLiteral("1234567"));

    // Even over a selection of all seven digits a typed digit is refused.
    e.selectAll();
    QTest::keyClick(&e, Qt::Key_5);
    EXPECT_EQ(e.text(), QStringLiteral("1234567"));

    // Editing keys always work.
    QTest::keyClick(&e, Qt::Key_End);
    QTest::keyClick(&e, Qt::Key_Backspace);
    EXPECT_EQ(e.text(), QStringLiteral("123456"));
    QTest::keyClick(&e, Qt::Key_Home);
    QTest::keyClick(&e, Qt::Key_Delete);
    EXPECT_EQ(e.text(), QStringLiteral("23456"));
    // Ctrl+A selects everything, and Backspace then clears it.
    QTest::keyClick(&e, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&e, Qt::Key_Backspace);
    EXPECT_EQ(e.text(), QString());
}

TEST(EdytorCyfr, SetTextsAreNotFiltered)
{
    // The initial text is set without the digit filter, and so is a later setText.
    DigitEditLine e(QStringLiteral("elNumerStrony"), QStringLiteral("x1"));
    EXPECT_EQ(e.text(), QStringLiteral("x1"));
    e.setText(QStringLiteral("abcdefgh"));
    EXPECT_EQ(e.text(), QStringLiteral("abcdefgh"));
    // Typing still goes through the filter, even though setText bypassed it: the 1 is refused.
    wpisz(&e, QStringLiteral("1"));
    EXPECT_EQ(e.text(), QStringLiteral("abcdefgh"));
    ustawJezyk(QStringLiteral("en"));
    // ustawTekstZKlucza sets the text looked up for a translation key, which is "Unknown" in
    // English.
    e.ustawTekstZKlucza("UNKNOWN_FILE_NAME");
    EXPECT_EQ(e.text(), QStringLiteral("Unknown"));
}

TEST(EdytorCyfr, InputMethodTextIsFilteredToo)
{
    DigitEditLine e(QStringLiteral("el"), QString());
    // Text committed by an input method is expected to go through the same whole-text check.
    QInputMethodEvent zla;
    zla.setCommitString(QStringLiteral("4x"));
    QApplication::sendEvent(&e, &zla);
    EXPECT_EQ(e.text(), QString());
    QInputMethodEvent dobra;
    dobra.setCommitString(QStringLiteral("42"));
    QApplication::sendEvent(&e, &dobra);
    EXPECT_EQ(e.text(), QStringLiteral("42"));
}

// ------------------------------------------------------------ key tracking ---

struct Klawisz {
    QEvent::Type typ;
    int klawisz;
    // Defaulted equality lets vectors of events be compared in EXPECT_EQ.
    bool operator==(const Klawisz&) const = default;
};

class SledzenieKlawiszy : public ::testing::Test {
protected:
    void SetUp() override
    {
        okno = std::make_unique<VerticalLayoutWithKeyTracking>();
        linia = new QLineEdit;
        tekst = new QPlainTextEdit;
        okno->uklad()->addWidget(linia);
        okno->uklad()->addWidget(tekst);
        // The handler records every event that reaches it, and reports only the release of Escape
        // as handled.
        okno->ustawObslugeKlawiszy([this](QKeyEvent* k) {
            widziane.push_back({k->type(), k->key()});
            return k->type() == QEvent::KeyRelease && k->key() == Qt::Key_Escape;
        });
        okno->show();
    }

    std::unique_ptr<VerticalLayoutWithKeyTracking> okno;
    QLineEdit* linia = nullptr;
    QPlainTextEdit* tekst = nullptr;
    std::vector<Klawisz> widziane;
};

TEST_F(SledzenieKlawiszy, EscapeAndReturnReachTheRootFromAField)
{
    EXPECT_TRUE(okno->wantsKeyTracking());
    // Escape and Return clicked on the field inside the root reach the handler as both press and
    // release.
    QTest::keyClick(linia, Qt::Key_Escape);
    QTest::keyClick(linia, Qt::Key_Return);
    EXPECT_EQ(widziane, (std::vector<Klawisz>{{QEvent::KeyPress, Qt::Key_Escape},
                                              {QEvent::KeyRelease, Qt::Key_Escape},
                                              {QEvent::KeyPress, Qt::Key_Return},
                                              {QEvent::KeyRelease, Qt::Key_Return}}));
}

TEST_F(SledzenieKlawiszy, AKeyTheEditorConsumedIsNotSeen)
{
    // The editor consumes Return and A, as its text "\na" shows. So neither the press nor its
    // release reaches the handler.
    QTest::keyClick(tekst, Qt::Key_Return);
    QTest::keyClick(tekst, Qt::Key_A);
    EXPECT_TRUE(widziane.empty()) << "the release of a consumed press must not reach the handler";
    EXPECT_EQ(tekst->toPlainText(), QStringLiteral("\na"));
}

TEST_F(SledzenieKlawiszy, AReleaseWithoutItsPressOrRepeatedIsNotSeen)
{
    // The Escape that closed another window is released over this one.
    QKeyEvent zwolnienie(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
    // A release arriving with no press seen before it is dropped.
    QApplication::sendEvent(linia, &zwolnienie);
    EXPECT_TRUE(widziane.empty());

    QKeyEvent wcisniecie(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(linia, &wcisniecie);
    // The last argument marks the release as auto-repeated. Such releases are dropped as well, and
    // only the final real release is seen.
    QKeyEvent powtorzone(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(linia, &powtorzone);
    EXPECT_EQ(widziane, (std::vector<Klawisz>{{QEvent::KeyPress, Qt::Key_Escape}}));
    QKeyEvent ostatnie(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(linia, &ostatnie);
    EXPECT_EQ(widziane.size(), 2u);
}

TEST_F(SledzenieKlawiszy, HandledReleaseStopsAndTheHandlerMayCloseTheWindow)
{
    // The handler closes the window from inside its own call. The window is expected to end up
    // hidden.
    okno->ustawObslugeKlawiszy([this](QKeyEvent* k) {
        if (k->type() == QEvent::KeyRelease && k->key() == Qt::Key_Escape) {
            okno->close();
            return true;
        }
        return false;
    });
    QTest::keyClick(linia, Qt::Key_Escape);
    EXPECT_FALSE(okno->isVisible());
}

TEST(SledzenieKlawiszyWOknie, TheRootInsideAnotherWindowSeesTheKeysOfTheWholeWindow)
{
    QWidget okno;
    auto* uklad = new QVBoxLayout(&okno);
    auto* poza = new QLineEdit; // a field outside the root, in the same window
    auto* korzen = new VerticalLayoutWithKeyTracking;
    auto* wewnatrz = new QLineEdit;
    korzen->uklad()->addWidget(wewnatrz);
    uklad->addWidget(poza);
    uklad->addWidget(korzen);
    std::vector<int> zwolnione;
    // Only releases are recorded, and none is reported as handled.
    korzen->ustawObslugeKlawiszy([&](QKeyEvent* k) {
        if (k->type() == QEvent::KeyRelease)
            zwolnione.push_back(k->key());
        return false;
    });
    okno.show();
    // Releases from a field inside the root, from a field outside it and from the window itself
    // all reach the handler, in that order.
    QTest::keyClick(wewnatrz, Qt::Key_Escape);
    QTest::keyClick(poza, Qt::Key_Return);
    QTest::keyClick(&okno, Qt::Key_Escape);
    EXPECT_EQ(zwolnione, (std::vector<int>{Qt::Key_Escape, Qt::Key_Return, Qt::Key_Escape}));
}

// -------------------------------------------------------------- the rest ----

TEST(PrzyciskPrzelacznik, EveryClickInvertsThenReports)
{
    ustawJezyk(QStringLiteral("en"));
    // Takes an object name and a translation key for its text.
    CheckButton p(QStringLiteral("cbPokaz"), "UNKNOWN_FILE_NAME");
    std::vector<bool> klikniecia;
    // clicked carries the checked state after the click has inverted it: true, false, true.
    QObject::connect(&p, &QPushButton::clicked, [&](bool z) { klikniecia.push_back(z); });
    p.show();
    QTest::mouseClick(&p, Qt::LeftButton);
    QTest::mouseClick(&p, Qt::LeftButton);
    QTest::mouseClick(&p, Qt::LeftButton);
    EXPECT_EQ(klikniecia, (std::vector<bool>{true, false, true}));
    EXPECT_EQ(p.objectName(), QStringLiteral("cbPokaz"));
    EXPECT_EQ(wyglad::styl(&p), QStringLiteral("BUTTON_CHECK_TRANSPARENT"));

    // The text is a key: it follows the language.
    EXPECT_EQ(p.text(), QStringLiteral("Unknown"));
    // Changing the language alone leaves the text as it is. aktualizujTeksty reads the key again
    // for the new language.
    ustawJezyk(QStringLiteral("pl"));
    teksty::aktualizujTeksty(&p);
    EXPECT_EQ(p.text(), QStringLiteral("Nieznany"));
    // English is restored for the tests that follow.
    ustawJezyk(QStringLiteral("en"));
}

TEST(PlaskiPrzycisk, IsAnUnfocusableImageOfItsOwnSize)
{
    FlatImageButton p(QStringLiteral("rozwijacz"), u"trojkat_zamkniety");
    EXPECT_EQ(p.focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(wyglad::styl(&p), QStringLiteral("TOOLBAR_BUTTON"));
    EXPECT_FALSE(p.icon().isNull());
    // The button is fixed horizontally, so it keeps its own width.
    EXPECT_EQ(p.sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
}

QColor piksel(QWidget& w, int x, int y)
{
    // grab renders the widget and its children, so pixels anywhere in the window can be read.
    return w.grab().toImage().pixelColor(x, y);
}

TEST(Linia, DrawsOnePixelAlongTheTopInsideItsMargins)
{
    QWidget tlo;
    tlo.setAutoFillBackground(true);
    QPalette p = tlo.palette();
    // A black background makes any drawn pixel stand out.
    p.setColor(QPalette::Window, Qt::black);
    tlo.setPalette(p);
    auto* uklad = new QVBoxLayout(&tlo);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->setSpacing(0);
    auto* linia = new HorizontalLine(QStringLiteral("liniaPrzedOpisem"));
    auto* nawigacja = new LiniaPrzedNawigacja(QStringLiteral("liniaPrzedNawigacja"));
    uklad->addWidget(linia);
    uklad->addWidget(nawigacja);
    uklad->addStretch();
    tlo.resize(100, 60);
    tlo.show();
    QApplication::processEvents();

    EXPECT_EQ(linia->sizeHint(), QSize(12, 9));
    EXPECT_EQ(nawigacja->sizeHint(), QSize(18, 11));
    const QColor kreska = wyglad::kolor(paleta::LINIA_SEPARATORA);
    // The first line is one pixel high at row 4, from x 1 to x 98 of the 100 px width. Pixels at x
    // 0 and on rows 3 and 5 stay black.
    EXPECT_EQ(piksel(tlo, 1, 4), kreska);
    EXPECT_EQ(piksel(tlo, 98, 4), kreska);
    EXPECT_EQ(piksel(tlo, 0, 4), QColor(Qt::black));
    EXPECT_EQ(piksel(tlo, 50, 3), QColor(Qt::black));
    EXPECT_EQ(piksel(tlo, 50, 5), QColor(Qt::black));
    // The second line sits below the first, on its own row 6, and starts at x 4.
    const int y = linia->height() + 6;
    EXPECT_EQ(piksel(tlo, 4, y), kreska);
    EXPECT_EQ(piksel(tlo, 3, y), QColor(Qt::black));
    EXPECT_TRUE(linia->testAttribute(Qt::WA_TransparentForMouseEvents));

    // A hidden line draws nothing.
    linia->hide();
    nawigacja->hide();
    QApplication::processEvents();
    const QImage obraz = tlo.grab().toImage();
    // With both lines hidden, the whole column at x 50 stays black.
    for (int yy = 0; yy < obraz.height(); ++yy)
        ASSERT_EQ(obraz.pixelColor(50, yy), QColor(Qt::black)) << yy;
}

} // namespace

// The remembered heights must follow every change a plain QLabel's answer follows.
TEST(EtykietaZawijana, AnswersAsAWrappedLabelAfterEveryChange)
{
    EtykietaZawijana etykieta;
    QLabel wzor;
    wzor.setWordWrap(true);
    EXPECT_TRUE(etykieta.wordWrap());
    // The widths repeat 90 and 40, so a height already remembered for a width is asked for again
    // after other widths.
    const auto porownaj = [&](const char* krok) {
        for (int szerokosc : {40, 90, 90, 200, 40, 600})
            EXPECT_EQ(etykieta.heightForWidth(szerokosc), wzor.heightForWidth(szerokosc)) << krok << ' ' << szerokosc;
    };
    const auto oba = [&](auto&& zmiana) {
        // The change goes through a QLabel reference, as code that knows only QLabel would make
        // it.
        zmiana(static_cast<QLabel&>(etykieta));
        zmiana(wzor);
    };
    oba([](QLabel& l) { l.setText(QStringLiteral("#12: A card title that wraps over a few lines")); });
    porownaj("text");
    oba([](QLabel& l) { l.setText(QStringLiteral("#12: Short")); });
    porownaj("new text");
    oba([](QLabel& l) {
        QFont f = l.font();
        f.setPointSize(f.pointSize() * 2);
        l.setFont(f);
    });
    porownaj("font");
    oba([](QLabel& l) { l.setContentsMargins(7, 3, 9, 2); });
    porownaj("margins");
    oba([](QLabel& l) { l.setIndent(15); });
    porownaj("indent");
    oba([](QLabel& l) { l.setStyleSheet(QStringLiteral("QLabel { padding: 6px 11px; font-size: 7pt; }")); });
    porownaj("style");
    // Turning wrapping off must be followed too.
    oba([](QLabel& l) { l.setWordWrap(false); });
    porownaj("no wrapping");
}

// A label shown again with a text it had before answers from what it remembered: every
// hint must still be a plain QLabel's, whatever changed in between.
TEST(EtykietaZawijana, HintsOfAnEarlierTextFollowEveryChange)
{
    EtykietaZawijana etykieta;
    QLabel wzor;
    wzor.setWordWrap(true);
    const QString dlugi = QStringLiteral("#12: A card title that wraps over a few lines of a narrow card");
    const QString krotki = QStringLiteral("#7: Short");
    const auto porownaj = [&](const char* krok) {
        EXPECT_EQ(etykieta.sizeHint(), wzor.sizeHint()) << krok;
        EXPECT_EQ(etykieta.minimumSizeHint(), wzor.minimumSizeHint()) << krok;
        for (int szerokosc : {40, 120, 120, 300})
            EXPECT_EQ(etykieta.heightForWidth(szerokosc), wzor.heightForWidth(szerokosc)) << krok << ' ' << szerokosc;
    };
    const auto oba = [&](auto&& zmiana) {
        zmiana(static_cast<QLabel&>(etykieta));
        zmiana(wzor);
    };
    // Earlier texts come back after the font, style and margin changes. This checks that a height
    // remembered for a text is not reused once the label's look has changed.
    const std::pair<const char*, std::function<void(QLabel&)>> kroki[] = {
        {"long", [&](QLabel& l) { l.setText(dlugi); }},
        {"short", [&](QLabel& l) { l.setText(krotki); }},
        {"long again", [&](QLabel& l) { l.setText(dlugi); }},
        {"bold font",
         [](QLabel& l) {
             QFont f = l.font();
             f.setWeight(QFont::Black);
             l.setFont(f);
         }},
        {"short in bold", [&](QLabel& l) { l.setText(krotki); }},
        {"long in bold", [&](QLabel& l) { l.setText(dlugi); }},
        {"style", [](QLabel& l) { l.setStyleSheet(QStringLiteral("QLabel { padding: 4px 9px; font-size: 15pt; }")); }},
        {"long styled", [&](QLabel& l) { l.setText(dlugi); }},
        {"no style", [](QLabel& l) { l.setStyleSheet(QString()); }},
        {"short unstyled", [&](QLabel& l) { l.setText(krotki); }},
        {"margin", [](QLabel& l) { l.setMargin(5); }},
        {"long with margin", [&](QLabel& l) { l.setText(dlugi); }},
    };
    for (const auto& [krok, zmiana] : kroki) {
        oba(zmiana);
        porownaj(krok);
    }
}

// ------------------------------------------------------------ bar chart -----

namespace {

// Sample description text whose width sets the minimum slot width.
const QString trzynascieLiter = QStringLiteral("aaaaaaaaaaaaa");

QImage narysuj(WykresSlupkowy& wykres)
{
    // Sized to its hint before grabbing, so the image has the chart's own size.
    wykres.resize(wykres.sizeHint());
    return wykres.grab().toImage();
}

} // namespace

TEST(WykresSlupkowy, BarsStandInOrderWithHeightsInProportionToTheirValues)
{
    const QColor czerwony(0xFF, 0x42, 0x42), zielony(0x88, 0xAA, 0x00), niebieski(0x62, 0xC2, 0xD9),
        zolty(0xE6, 0xE0, 0x7B), fiolet(0xAA, 0x87, 0xDE);
    WykresSlupkowy wykres(QStringLiteral("wykres"));
    wykres.ustawTytul(QStringLiteral("Cards:"));
    wykres.ustawWzorOpisu(trzynascieLiter);
    wykres.ustawProporcjeOsi(0.3);
    // The highest value is 8, so the bar of 4 is half as tall and the bar of 2 a quarter. The bars
    // of 0 and −3 draw nothing.
    wykres.ustawSlupki({{4, czerwony, QStringLiteral("A\n(4)")},
                        {0, zielony, QStringLiteral("B\n(0)")},
                        {8, niebieski, QStringLiteral("C\n(8)")},
                        {2, zolty, QStringLiteral("D\n(2)")},
                        {-3, fiolet, QStringLiteral("E\n(-3)")}});
    EXPECT_EQ(wykres.objectName(), QStringLiteral("wykres"));
    ASSERT_EQ(wykres.slupki().size(), 5u);
    EXPECT_EQ(wykres.slupki()[2].opis, QStringLiteral("C\n(8)"));

    const QImage obraz = narysuj(wykres);
    // The corner shows the chart's background colour.
    EXPECT_EQ(obraz.pixelColor(0, 0), wyglad::kolor(paleta::TLO_WYKRESU));
    const SladKoloru a = sladKoloru(obraz, czerwony), b = sladKoloru(obraz, zielony), c = sladKoloru(obraz, niebieski),
                     d = sladKoloru(obraz, zolty), e = sladKoloru(obraz, fiolet);
    ASSERT_GT(c.wysokosc, 20);
    EXPECT_NEAR(a.wysokosc, c.wysokosc / 2.0, 1);
    EXPECT_NEAR(d.wysokosc, c.wysokosc / 4.0, 1);
    EXPECT_EQ(b.wysokosc, 0) << "a bar of 0 draws nothing";
    EXPECT_EQ(e.wysokosc, 0) << "nor does a negative one";
    // Left to right, equally wide, standing on one line.
    EXPECT_LT(a.obszar.right(), c.obszar.left());
    EXPECT_LT(c.obszar.right(), d.obszar.left());
    EXPECT_EQ(a.obszar.width(), c.obszar.width());
    EXPECT_EQ(a.obszar.bottom(), c.obszar.bottom());
    EXPECT_EQ(d.obszar.bottom(), c.obszar.bottom());

    // Each slot fits the sample text; the tallest bar reaches the top of a scale of 8, and
    // the plot of five slots is 0.3 times as high as it is wide.
    const int slot = (c.obszar.left() - a.obszar.left()) / 2;
    EXPECT_EQ(d.obszar.left() - c.obszar.left(), slot);
    EXPECT_GE(slot, wykres.fontMetrics().horizontalAdvance(trzynascieLiter));
    // The plot is five slots wide, times 0.3 for its height. The bar of 8 reaches the top of that
    // height.
    EXPECT_NEAR(c.wysokosc, 0.3 * 5 * slot, 1.5);
}

TEST(WykresSlupkowy, EmptyOrAllZeroDrawsTheAxesAndNoBar)
{
    const QColor kolor(0x6D, 0x9B, 0xC4);
    WykresSlupkowy wykres(QStringLiteral("wykres"));
    // Even with no bars, the chart asks for a width.
    EXPECT_GT(wykres.sizeHint().width(), 0);
    EXPECT_EQ(sladKoloru(narysuj(wykres), kolor).wysokosc, 0);
    wykres.ustawSlupki({{0, kolor, QStringLiteral("Done\n(0)")}, {0, kolor, QStringLiteral("New\n(0)")}});
    EXPECT_EQ(sladKoloru(narysuj(wykres), kolor).wysokosc, 0);
    const QImage obraz = narysuj(wykres);
    // Separator-coloured pixels more than 10 high show the vertical axis.
    EXPECT_GT(sladKoloru(obraz, wyglad::kolor(paleta::LINIA_SEPARATORA)).wysokosc, 10) << "the vertical axis";
}

// Counts are never split: bars of 1 and 2 stand on a scale of 0, 1, 2, its lines meeting
// their tops. A bar far below the top of the scale still shows, one pixel high.
TEST(WykresSlupkowy, SmallCountsKeepWholeStepsAndEveryBarShows)
{
    const QColor a(0xFF, 0x42, 0x42), b(0x62, 0xC2, 0xD9);
    WykresSlupkowy wykres(QStringLiteral("wykres"));
    wykres.ustawWzorOpisu(trzynascieLiter);
    wykres.ustawProporcjeOsi(0.3);
    wykres.ustawSlupki({{1, a, QStringLiteral("A\n(1)")}, {2, b, QStringLiteral("B\n(2)")}});
    QImage obraz = narysuj(wykres).convertToFormat(QImage::Format_RGB32);
    const SladKoloru jeden = sladKoloru(obraz, a), dwa = sladKoloru(obraz, b);
    ASSERT_GT(dwa.wysokosc, 20);

    // Beside the first bar, within its slot: the background but for the lines of the scale.
    const int x = jeden.obszar.left() - 2;
    const QRgb tlo = obraz.pixel(x, dwa.obszar.top() - 3);
    std::vector<int> linie;
    // Scans from just above the taller bar to one row below the base. Only the scale lines at 2
    // and 1 and the axis under the bars should differ from the background.
    for (int y = dwa.obszar.top() - 2; y <= dwa.obszar.bottom() + 1; ++y)
        if (obraz.pixel(x, y) != tlo)
            linie.push_back(y);
    EXPECT_EQ(linie, (std::vector<int>{dwa.obszar.top(), jeden.obszar.top(), dwa.obszar.bottom() + 1}))
        << "the lines of 2 and 1 at the bars' tops, and the axis";

    // Against 1000, the bar of 1 would round to nothing, but it is expected to keep one pixel.
    wykres.ustawSlupki({{1, a, QStringLiteral("A\n(1)")}, {1000, b, QStringLiteral("B\n(1000)")}});
    obraz = narysuj(wykres);
    EXPECT_GT(sladKoloru(obraz, b).wysokosc, 20);
    EXPECT_EQ(sladKoloru(obraz, a).wysokosc, 1);
}

TEST(WykresSlupkowy, SizeFollowsTheDescriptionsAndTheDpi)
{
    WykresSlupkowy wykres(QStringLiteral("wykres"));
    wykres.ustawWzorOpisu(trzynascieLiter);
    wykres.ustawSlupki({{1, Qt::red, QStringLiteral("a\n(1)")}, {2, Qt::green, QStringLiteral("b\n(2)")}});
    const QSize zwykly = wykres.sizeHint();

    // A description wider than the sample widens every slot; one more line makes it taller.
    wykres.ustawSlupki({{1, Qt::red, trzynascieLiter + trzynascieLiter + QStringLiteral("\n(1)\nx")},
                        {2, Qt::green, QStringLiteral("b\n(2)")}});
    // Doubling the sample width in one description widens every slot, so the whole chart grows by
    // more than half.
    EXPECT_GT(wykres.sizeHint().width(), zwykly.width() * 3 / 2);
    EXPECT_GT(wykres.sizeHint().height(), zwykly.height());

    // The program's DPI: its font (as the theme sets it for the application) and its gaps.
    wykres.ustawSlupki({{1, Qt::red, QStringLiteral("a\n(1)")}, {2, Qt::green, QStringLiteral("b\n(2)")}});
    // ustawNadpisanieDpi must accept the value. The font is taken from the theme again after each
    // change, as the program applies it.
    ASSERT_TRUE(ekran::ustawNadpisanieDpi(96));
    wykres.setFont(wyglad::czcionkaMotywu());
    const QSize przy96 = wykres.sizeHint();
    ASSERT_TRUE(ekran::ustawNadpisanieDpi(192));
    wykres.setFont(wyglad::czcionkaMotywu());
    const QSize przy192 = wykres.sizeHint();
    // The override is reset to 0, so that later tests do not measure at 192.
    ekran::ustawNadpisanieDpi(0);
    // Doubling the DPI is expected to roughly double both sides, within 0.25.
    EXPECT_NEAR(double(przy192.width()) / przy96.width(), 2.0, 0.25);
    EXPECT_NEAR(double(przy192.height()) / przy96.height(), 2.0, 0.25);
}
