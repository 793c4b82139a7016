/*
 * Checks the warnings dialog through its wrapper OknoOstrzezen. The wrapper builds a hidden window
 * when constructed, wczytajOstrzezenia adds numbered messages to its text, and wyswietl shows it
 * modally over the parent. Closing by Escape, OK or ukryj destroys the window, so okno() turns
 * null and the loaded messages are dropped. Tests read results back through tekstOstrzezen, window
 * properties and child widgets found by object name.
 */
#include "core/tlumaczenia.h"
#include "ui/okno_ostrzezen.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class OknoOstrzezenTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // English is set before each test because every expected title and label below is the
        // English translation.
        ustawJezyk(QStringLiteral("en"));
        rodzic_.resize(300, 200);
        rodzic_.show();
    }

    QWidget rodzic_;
};

} // namespace

TEST_F(OknoOstrzezenTest, NumbersTheMessagesFromZero)
{
    OknoOstrzezen o(650, 400, &rodzic_);
    ASSERT_NE(o.okno(), nullptr);
    EXPECT_FALSE(o.okno()->isVisible()) << "built, not shown";
    o.wczytajOstrzezenia(
        {QStringLiteral("pierwszy"), QStringLiteral("drugi\nz dwiema liniami"), QStringLiteral("trzeci")});
    o.wyswietl();
    // Numbering starts at zero and every message, even one spanning two lines, ends with a blank
    // line, so three messages give the blocks Warning 0, 1 and 2.
    EXPECT_EQ(o.tekstOstrzezen(), QStringLiteral("Warning 0:\npierwszy\n\n"
                                                 "Warning 1:\ndrugi\nz dwiema liniami\n\n"
                                                 "Warning 2:\ntrzeci\n\n"));
    QWidget* okno = o.okno();
    EXPECT_TRUE(okno->isVisible());
    EXPECT_EQ(okno->windowModality(), Qt::ApplicationModal);
    EXPECT_EQ(okno->windowTitle(), QStringLiteral("Warnings"));
    EXPECT_EQ(okno->parentWidget(), &rodzic_);
    // Checked with GE only, so the window may end up larger than the 650 by 400 asked for.
    EXPECT_GE(okno->width(), 650);
    EXPECT_GE(okno->height(), 400);
    EXPECT_EQ(okno->minimumSize(), okno->maximumSize()) << "not resizable";

    const QList<QLabel*> etykiety = okno->findChildren<QLabel*>();
    ASSERT_EQ(etykiety.size(), 3);
    EXPECT_EQ(etykiety[0]->objectName(), QStringLiteral("_twInformacjaOOstrzezeniach"));
    EXPECT_EQ(etykiety[0]->text(), QStringLiteral("There was errors/warnings while project file loading."));
    EXPECT_EQ(etykiety[1]->text(), QStringLiteral("File is loaded but some informations may have lost."));
    EXPECT_EQ(etykiety[2]->text(), QStringLiteral("If you have project file backup maybe you should use it."));
    EXPECT_EQ(okno->findChild<QPushButton*>(QStringLiteral("_btOK"))->text(), QStringLiteral("    OK    "));
}

TEST_F(OknoOstrzezenTest, EscapeClosesOnReleaseFromAnyField)
{
    OknoOstrzezen o(650, 400, &rodzic_);
    o.wczytajOstrzezenia({QStringLiteral("x")});
    o.wyswietl();
    auto* pole = o.okno()->findChild<QPlainTextEdit*>(QStringLiteral("_ebOstrzezenia"));
    ASSERT_NE(pole, nullptr);
    // The key goes to the text field to show that a focused child passes Escape on; closing waits
    // for the release.
    QTest::keyPress(pole, Qt::Key_Escape);
    ASSERT_NE(o.okno(), nullptr);
    EXPECT_TRUE(o.okno()->isVisible()) << "pressing alone does nothing";
    QTest::keyRelease(pole, Qt::Key_Escape);
    // A closed window is destroyed, not just hidden, so okno() is null again.
    EXPECT_EQ(o.okno(), nullptr);

    // A release without its press (the press went to another window) does nothing.
    o.wyswietl();
    QTest::keyRelease(o.okno(), Qt::Key_Escape);
    EXPECT_NE(o.okno(), nullptr);
}

TEST_F(OknoOstrzezenTest, ClosingForgetsTheMessages)
{
    OknoOstrzezen o(650, 400, &rodzic_);
    o.wczytajOstrzezenia({QStringLiteral("stary")});
    o.wyswietl();
    QTest::mouseClick(o.okno()->findChild<QPushButton*>(QStringLiteral("_btOK")), Qt::LeftButton);
    EXPECT_EQ(o.okno(), nullptr);

    o.wczytajOstrzezenia({QStringLiteral("nowy")});
    o.wyswietl();
    EXPECT_EQ(o.tekstOstrzezen(), QStringLiteral("Warning 0:\nnowy\n\n"));

    // Two loads without closing in between append.
    o.wczytajOstrzezenia({QStringLiteral("dalej")});
    // Each load numbers its own messages from zero, so the appended message is again Warning 0.
    EXPECT_EQ(o.tekstOstrzezen(), QStringLiteral("Warning 0:\nnowy\n\nWarning 0:\ndalej\n\n"));

    // Switching to Polish and back lets aktualizujTitul be compared with the translation without
    // hard-coding the Polish title.
    ustawJezyk(QStringLiteral("pl"));
    o.aktualizujTytul();
    EXPECT_EQ(o.okno()->windowTitle(), tlumacz("WARNINGS_WIN_TITLE"));
    ustawJezyk(QStringLiteral("en"));
    o.ukryj();
    EXPECT_EQ(o.okno(), nullptr);
    // Hiding twice, and refreshing the title with no window, must both pass without effect.
    o.ukryj();
    o.aktualizujTytul();
}
