/*
 * Drives the help window through the main window fixture: otworz asks the main window to show it
 * and waits until it is exposed, and helpers read back the page list, the widgets of the shown
 * page and the scroll area. Tests cover choosing the page language with English as fallback, how
 * OknoPomoc::tworzWidgetLinii turns markup lines into labels, and how Strona splits a page into
 * title and lines. They also check that every bundled page and picture exists, and cover
 * scrolling, reopening, language changes and closing.
 */
#include "glowne_okno_fixture.h"

#include "ui/okno_pomoc.h"
#include "ui/teksty_wbudowane.h"
#include "ui/toolkit/obrazy.h"

#include <QDirIterator>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

// Expected page titles in menu order; each page's first line must equal its entry, and page 0
// opens with it as its heading.
const QStringList tytulyEn = {
    "Quick help",       "Intro",           "New Project",  "Project information",  "Save the project",
    "Open the project", "Basic Concepts",  "Add new card", "Card structure",       "Card's popup menu",
    "Checklists",       "Links and files", "Search",       "Program configuration"};
const QStringList tytulyPl = {"Szybka pomoc",
                              "Wstęp",
                              "Nowy projekt",
                              "Dane projektu",
                              "Zapisywanie projektu",
                              "Wczytywanie projektu",
                              "Koncepcja działania programu",
                              "Dodawanie karty kanban",
                              "Budowa karty",
                              "Menu podręczne karty kanban",
                              "Lista kontrolna",
                              "Linki i pliki",
                              "Wyszukiwanie",
                              "Konfiguracja programu"};

class OknoPomocTest : public GlowneOknoTest {
protected:
    // Creates the main window only on first use, so a loop may call this repeatedly; it returns
    // null, with a recorded failure, when no window named oknoPomoc is open.
    QWidget* otworz()
    {
        if (!glowne_)
            tworz();
        glowne_->wyswietlOknoPomoc();
        QWidget* okno = otwarteOkno("oknoPomoc");
        EXPECT_NE(okno, nullptr);
        if (okno) {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(okno));
        }
        return okno;
    }

    // The list and the scroll area are searched under the main window, so both helpers assume
    // otworz has run and the help window is a descendant.
    QListWidget* menu() { return glowne_->okno()->findChild<QListWidget*>("_menuPomocy"); }
    ScrollWidgetPomocy* przewijacz() { return glowne_->okno()->findChild<ScrollWidgetPomocy*>(); }

    QStringList tytuly()
    {
        QStringList t;
        for (int i = 0; i < menu()->count(); ++i)
            t << menu()->item(i)->text();
        return t;
    }

    // The texts of the page shown, one per widget (images as "img:<id>").
    QStringList tresc()
    {
        QStringList t;
        QVBoxLayout* uklad = przewijacz()->ukladTresci();
        for (int i = 0; i < uklad->count(); ++i) {
            auto* e = qobject_cast<QLabel*>(uklad->itemAt(i)->widget());
            t << (e && !obrazy::obrazWidzetu(e).isEmpty() ? "img:" + obrazy::obrazWidzetu(e)
                  : e                                     ? e->text()
                                                          : QString("?"));
        }
        return t;
    }

    void puscKlawisz(QWidget* w, Qt::Key klawisz)
    {
        QTest::keyPress(w, klawisz);
        QTest::keyRelease(w, klawisz);
    }
};

TEST_F(OknoPomocTest, PageListFollowsTheConfiguredLanguageWithEnglishAsFallback)
{
    const struct {
        const char* jezyk;
        const QStringList& tytuly;
    } przypadki[] = {{"pl", tytulyPl}, {"en", tytulyEn}, {"de", tytulyEn}, {"PL", tytulyEn}, {"", tytulyEn}};
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.jezyk);
        konf().jezyk = p.jezyk;
        QWidget* okno = otworz();
        ASSERT_NE(okno, nullptr);
        EXPECT_EQ(tytuly(), p.tytuly);
        EXPECT_EQ(menu()->currentRow(), 0);
        ASSERT_FALSE(tresc().isEmpty());
        EXPECT_EQ(tresc().front(), p.tytuly.front()) << "page 0 opens with its heading";
        // Closed at the end of each case so the next one builds a new window for its own language.
        okno->close();
    }
}

TEST_F(OknoPomocTest, MarkupLinesBecomeHeadingsParagraphsAndImages)
{
    QWidget rodzic;
    // Surrounding whitespace is dropped before the marker is looked for, but the text after the
    // marker keeps its own leading space, as in the second case.
    const struct {
        const char* linia;
        const char* tekst; // nullptr for an image
        Qt::Alignment wyrownanie;
        bool pogrubiony;
        bool zawijany;
        const char* obraz;
    } przypadki[] = {
        {"  \t##TYT#2#word   ", "word", Qt::AlignLeft, true, false, nullptr},
        {"##TYT#1# word", " word", Qt::AlignHCenter, true, false, nullptr},
        {"##TYT#3#third", "third", Qt::AlignLeft, true, false, nullptr},
        {"text ##TYT#1# middle", "text ##TYT#1# middle", Qt::AlignLeft, false, true, nullptr},
        {"##tyt#1#lower", "##tyt#1#lower", Qt::AlignLeft, false, true, nullptr},
        {"", " ", Qt::AlignLeft, false, true, nullptr},
        {"   ", " ", Qt::AlignLeft, false, true, nullptr},
        {"<b>bold</b> &amp;", "<b>bold</b> &amp;", Qt::AlignLeft, false, true, nullptr},
        {"##IMG#C#ikona_programu", nullptr, Qt::AlignHCenter, false, false, "ikona_programu"},
        {"##IMG#L#ikona_programu", nullptr, Qt::AlignLeft, false, false, "ikona_programu"},
    };
    // Level 1 headings are centred and levels 2 and 3 left-aligned, all Black weight and
    // unwrapped. A marker that is not at the start, or is lower case, leaves a wrapped plain
    // paragraph, and HTML stays literal because the format is plain text. An empty or blank line
    // becomes a single space.
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.linia);
        // Each widget is deleted at the end of its iteration; deleting a Qt child detaches it from
        // rodzic, so the parent does not delete it a second time.
        std::unique_ptr<QWidget> w(OknoPomoc::tworzWidgetLinii(QString::fromUtf8(p.linia), &rodzic));
        auto* e = qobject_cast<QLabel*>(w.get());
        ASSERT_NE(e, nullptr);
        // Only the horizontal bits are compared, since the label may also carry a vertical
        // alignment.
        EXPECT_EQ(e->alignment() & Qt::AlignHorizontal_Mask, p.wyrownanie);
        if (p.obraz) {
            EXPECT_EQ(obrazy::obrazWidzetu(e), p.obraz);
            // A non-null pixmap shows that the image id resolved to a real picture.
            EXPECT_FALSE(e->pixmap().isNull());
            continue;
        }
        EXPECT_EQ(e->text(), QString::fromUtf8(p.tekst));
        EXPECT_EQ(e->textFormat(), Qt::PlainText);
        EXPECT_EQ(e->font().weight() == QFont::Black, p.pogrubiony);
        EXPECT_EQ(e->wordWrap(), p.zawijany);
    }
}

TEST_F(OknoPomocTest, AnEmptyLineKeepsTheHeightOfALine)
{
    QWidget rodzic;
    std::unique_ptr<QWidget> pusta(OknoPomoc::tworzWidgetLinii(QString(), &rodzic));
    std::unique_ptr<QWidget> tekst(OknoPomoc::tworzWidgetLinii("x", &rodzic));
    // An empty line is rendered as a single space, so it keeps the height of a one-character line
    // instead of collapsing to zero.
    EXPECT_GT(pusta->heightForWidth(400), 0);
    EXPECT_EQ(pusta->heightForWidth(400), tekst->heightForWidth(400));
}

TEST_F(OknoPomocTest, EveryPageHasItsTitleItsTextAndPicturesThatExist)
{
    // Both languages, every page: a title line, rendered lines, and every image id a picture.
    for (const char* jezyk : {"en", "pl"}) {
        const QStringList& oczekiwane = QString(jezyk) == "pl" ? tytulyPl : tytulyEn;
        for (int i = 1; i <= OknoPomoc::LICZBA_STRON; ++i) {
            // Pages are numbered from 01 with two digits: i = 3 in Polish gives
            // :/res/help/pl/03.txt.
            const QString sciezka = QString(":/res/help/%1/%2.txt").arg(jezyk).arg(i, 2, 10, QChar('0'));
            SCOPED_TRACE(sciezka.toStdString());
            const OknoPomoc::Strona s(tekstWbudowany(sciezka));
            EXPECT_EQ(s.tytul, oczekiwane[i - 1]);
            EXPECT_GT(s.linie.size(), 3);
            for (const QString& linia : s.linie) {
                const QString l = linia.trimmed();
                if (l.startsWith("##IMG#")) {
                    // mid(8) skips the six marker characters plus the alignment letter and its #,
                    // so ##IMG#C#ikona_programu yields ikona_programu, which must have a picture
                    // at 96 DPI.
                    EXPECT_FALSE(obrazy::sciezka(l.mid(8), 96).isEmpty()) << l.toStdString();
                }
            }
        }
    }
}

TEST_F(OknoPomocTest, PageLinesSplitAtEveryKindOfLineBreak)
{
    // \r\n counts as one break, a lone \n or \r each split, and the trailing newline adds an empty
    // last line. The title is the first line, which also stays in linie.
    const OknoPomoc::Strona s(QStringLiteral("Title\r\nA\nB\rC\n"));
    EXPECT_EQ(s.tytul, "Title");
    EXPECT_EQ(s.linie, (QStringList{"Title", "A", "B", "C", ""}));
    // With no text, the title falls back to unknown and there are no lines.
    const OknoPomoc::Strona pusta{QString()};
    EXPECT_EQ(pusta.tytul, "unknown");
    EXPECT_TRUE(pusta.linie.isEmpty());
}

TEST_F(OknoPomocTest, F1WhileOpenShowsTheSameWindowOnTheSamePage)
{
    // QPointer turns null if the window is deleted, so a rebuilt window fails the comparison below
    // instead of matching a stale address.
    QPointer<QWidget> okno = otworz();
    ASSERT_TRUE(okno);
    menu()->setCurrentRow(7);
    const QStringList strona = tresc();
    ASSERT_FALSE(strona.isEmpty());
    // F1 reaches the main window while help is already open.
    QTest::keyClick(glowne_->okno(), Qt::Key_F1);
    EXPECT_EQ(otwarteOkno("oknoPomoc"), okno.data()) << "no second window";
    EXPECT_EQ(menu()->currentRow(), 7);
    EXPECT_EQ(tresc(), strona);
}

TEST_F(OknoPomocTest, AnotherPageOpensAtItsTop)
{
    QWidget* okno = otworz();
    // 300 pixels is shorter than page 0, so that page gets a vertical scroll range; processEvents
    // lets the layout settle before the range is read.
    okno->resize(900, 300);
    menu()->setCurrentRow(0); // the quick help page is taller than the window
    QCoreApplication::processEvents();
    QScrollBar* pionowy = przewijacz()->verticalScrollBar();
    ASSERT_GT(pionowy->maximum(), 0);
    pionowy->setValue(pionowy->maximum());
    menu()->setCurrentRow(1);
    QCoreApplication::processEvents();
    EXPECT_EQ(pionowy->value(), 0);
}

TEST_F(OknoPomocTest, BelowTheMinimumWidthThePageScrollsSideways)
{
    QWidget* okno = otworz();
    // A text-only page, so no wide picture widens the content on its own.
    menu()->setCurrentRow(OknoPomoc::LICZBA_STRON - 1); // text only, no wide picture
    okno->resize(1100, 500);
    QCoreApplication::processEvents();
    QWidget* tresc = przewijacz()->widget();
    EXPECT_EQ(tresc->width(), przewijacz()->viewport()->width()) << "a wide window: the page fills it";
    EXPECT_EQ(przewijacz()->horizontalScrollBar()->maximum(), 0);

    // At its smallest width the viewport is narrower than MINIMALNA_SZEROKOSC_TRESCI. The content
    // keeps at least that width, so a horizontal scroll range appears.
    okno->resize(okno->minimumSizeHint().width(), 500);
    QCoreApplication::processEvents();
    ASSERT_LT(przewijacz()->viewport()->width(), ScrollWidgetPomocy::MINIMALNA_SZEROKOSC_TRESCI);
    EXPECT_GE(tresc->width(), ScrollWidgetPomocy::MINIMALNA_SZEROKOSC_TRESCI);
    EXPECT_GT(przewijacz()->horizontalScrollBar()->maximum(), 0);
}

TEST_F(OknoPomocTest, ALanguageChangeShowsTheFirstPageOfTheNewLanguage)
{
    otworz();
    menu()->setCurrentRow(4);
    // Both the configured language and the active translation change. aktualizujTlumaczenie then
    // rebuilds the open window with Polish titles at page 0 instead of keeping page 4.
    konf().jezyk = "pl";
    ustawJezyk("pl");
    glowne_->aktualizujTlumaczenie();
    QWidget* okno = otwarteOkno("oknoPomoc");
    ASSERT_NE(okno, nullptr);
    EXPECT_EQ(okno->windowTitle(), "Pomoc");
    EXPECT_EQ(tytuly(), tytulyPl);
    EXPECT_EQ(menu()->currentRow(), 0);
    EXPECT_EQ(tresc().front(), tytulyPl[0]);
}

TEST_F(OknoPomocTest, EscapeReleasedClosesAndTheNextShowBuildsAtTheFirstPage)
{
    QWidget* okno = otworz();
    menu()->setCurrentRow(5);
    // Escape from the list closes only the help window, not the main window behind it.
    puscKlawisz(menu(), Qt::Key_Escape);
    EXPECT_EQ(otwarteOkno("oknoPomoc"), nullptr);
    EXPECT_TRUE(glowne_->okno()->isVisible()) << "only the help window closes";

    // The next show builds a new window from the now Polish configuration, at row 0 although row 5
    // was selected before closing.
    konf().jezyk = "pl";
    okno = otworz();
    ASSERT_NE(okno, nullptr);
    EXPECT_EQ(menu()->currentRow(), 0);
    EXPECT_EQ(tytuly(), tytulyPl);
    QTest::mouseClick(okno->findChild<QPushButton*>("_btZamknij"), Qt::LeftButton);
    EXPECT_EQ(otwarteOkno("oknoPomoc"), nullptr);
}

TEST_F(OknoPomocTest, ASelectionClearedChangesNothing)
{
    otworz();
    menu()->setCurrentRow(2);
    const QStringList strona = tresc();
    // Row -1 and a cleared selection select no page, and the previous page stays on screen.
    menu()->setCurrentRow(-1);
    EXPECT_EQ(tresc(), strona);
    menu()->clearSelection();
    EXPECT_EQ(tresc(), strona);
}

} // namespace
