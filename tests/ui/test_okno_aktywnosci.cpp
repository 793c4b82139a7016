/*
 * Drives the activity window of a main window built by the `GlowneOknoTest` fixture. Each test
 * adds cards and log records straight into the document, opens the window with the toolbar button
 * `ibAktywnosci` or with a card's command, and checks the record list through widgets looked up by
 * object name. The helpers read the list's views for the current page only, map expected rows to
 * records by their index in `dok().aktywnosci`, and drive the page field and the filter box the
 * way a user types. Closing with Escape and opening again is how the tests check what the window
 * keeps or rebuilds between openings.
 */
#include "glowne_okno_fixture.h"

#include "core/aktywnosc.h"
#include "core/lista_kontrolna.h"
#include "core/zmiana_wpisu.h"
#include "ui/akcje.h"
#include "ui/kontrolki.h"
#include "ui/okno_wpisow.h"
#include "ui/szablon_widoku_wpisu.h"
#include "ui/widok_aktywnosci.h"
#include "ui/widok_listy_aktywnosci.h"
#include "ui/widok_wpisu.h"

#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace {

// Every test calls `tworz()` first, before any helper touches the document or the window.
class OknoAktywnosciTest : public GlowneOknoTest {
protected:
    // Creates the card in `globalnaListaNowe`, sets its title and type, then refilters every card
    // window so the card is on the board before the test uses it; the card gets no log record
    // here, each test adds its own.
    Wpis* karta(TypWpisu typ, const QString& tytul)
    {
        Wpis* w = dok().tworzWpisWGlobalnejLiscie(&dok().globalnaListaNowe);
        w->tytul(tytul);
        w->typWpisu(typ);
        dok().filtrujWszystkieOknaWpisow();
        return w;
    }

    // `ile` title changes of the card, one a minute.
    void zmianyTytulu(Wpis* w, int ile)
    {
        // Record i changes the title from "t<i>" to "t<i+1>" at 1700000000 + 60·i seconds, so with
        // `ile` 30 the titles run t0 to t30, which the text-filter test counts on. Each call
        // appends after what the log already holds and starts again at t0, so a second call with 1
        // adds one more record with the titles t0 and t1.
        for (int i = 0; i < ile; ++i)
            dok().aktywnosci.dodajAktywnoscWpisZmienionoTytul(1700000000 + i * 60, w, QStringLiteral("t%1").arg(i),
                                                              QStringLiteral("t%1").arg(i + 1));
    }

    // The open activity window, found by its object name through the fixture, or null once it is
    // closed.
    QWidget* okno() { return otwarteOkno("oknoAktywnosci"); }

    template <class T>
    T* w(const char* id)
    {
        // Records a failure when the window is closed and another when no child has the name; in
        // either case the result is null.
        QWidget* o = okno();
        EXPECT_NE(o, nullptr) << "the activity window is not open";
        T* t = o ? o->findChild<T*>(QString::fromLatin1(id)) : nullptr;
        EXPECT_NE(t, nullptr) << id;
        return t;
    }

    // The records the list shows, top to bottom.
    std::vector<Aktywnosc*> pokazane()
    {
        std::vector<Aktywnosc*> a;
        // Reads the views the list widget holds, so it reports only the current page, not every
        // record that passes the filter.
        if (auto* lista = w<WidokListyAktywnosci>("_widokListyAktywnosci"))
            for (int i = 0; i < lista->liczbaWidokow(); ++i)
                a.push_back(lista->widok(i)->aktywnosc());
        return a;
    }

    std::vector<Aktywnosc*> rekordy(std::initializer_list<std::uint64_t> indeksy)
    {
        std::vector<Aktywnosc*> a;
        for (std::uint64_t i : indeksy)
            a.push_back(dok().aktywnosci.pobierzAktywnoscOIndeksie(i));
        return a;
    }

    // Treats the next-page button's visibility as the visibility of the whole page navigation.
    bool nawigacjaWidoczna() { return w<QPushButton>("_btNastepnaStrona")->isVisible(); }

    // The page field's text is the current page number as the window shows it, counting from 1.
    QString strona() { return w<QLineEdit>("_elNumerStrony")->text(); }

    void idzDoStrony(const QString& tekst)
    {
        auto* pole = w<QLineEdit>("_elNumerStrony");
        // The field gets the focus and the text, then Return; Return is what applies the entry, so
        // each call commits exactly one page request.
        pole->setFocus();
        pole->setText(tekst);
        QTest::keyClick(pole, Qt::Key_Return);
    }
};

TEST_F(OknoAktywnosciTest, TwentyFiveRecordsMakeOnePageAndTwentySixTwo)
{
    tworz();
    Wpis* b = karta(TypWpisu::blad, QStringLiteral("Login"));
    zmianyTytulu(b, 25);
    kliknij("ibAktywnosci");
    QWidget* o = okno();
    ASSERT_NE(o, nullptr);
    EXPECT_TRUE(o->isModal());
    EXPECT_EQ(o->parentWidget(), glowne_->okno());
    EXPECT_EQ(o->windowTitle(), QStringLiteral("Activity log"));
    // 25 records fit on one page: all of them are shown and the navigation is hidden.
    EXPECT_EQ(pokazane().size(), 25u);
    EXPECT_EQ(pokazane().front(), dok().aktywnosci.pobierzAktywnoscOIndeksie(0)) << "in the log's order";
    EXPECT_FALSE(nawigacjaWidoczna());
    EXPECT_EQ(w<QLabel>("twLiczbaStron")->text(), QStringLiteral("1"));
    QTest::keyClick(o, Qt::Key_Escape);
    EXPECT_EQ(okno(), nullptr) << "Escape closes on its release";

    // A 26th record needs a second page; the window reads the log again on this opening, so the
    // count changes to 2.
    zmianyTytulu(b, 1);
    kliknij("ibAktywnosci");
    EXPECT_EQ(w<QLabel>("twLiczbaStron")->text(), QStringLiteral("2"));
    EXPECT_TRUE(nawigacjaWidoczna());
    EXPECT_EQ(strona(), QStringLiteral("1"));
    QTest::mouseClick(w<QPushButton>("_btNastepnaStrona"), Qt::LeftButton);
    // Page two holds only the 26th record, index 25, which shows that a page holds 25 records.
    EXPECT_EQ(pokazane(), rekordy({25}));
    EXPECT_EQ(strona(), QStringLiteral("2"));
}

TEST_F(OknoAktywnosciTest, ArrowsFollowThePageAndThePageFieldTakesOnlyPages)
{
    tworz();
    zmianyTytulu(karta(TypWpisu::funkcjonalnosc, QStringLiteral("Report")), 60);
    kliknij("ibAktywnosci");
    auto* poprzednia = w<QPushButton>("_btPoprzedniaStrona");
    auto* nastepna = w<QPushButton>("_btNastepnaStrona");
    auto* pole = w<QLineEdit>("_elNumerStrony");
    ASSERT_TRUE(poprzednia && nastepna && pole);
    // Expected state of each page for 60 records at 25 a page: 25, 25 and 10 views, back disabled
    // only on page 1 and forward disabled only on page 3.
    const struct {
        QString strona;
        bool wstecz, dalej;
        std::size_t widokow;
    } strony[] = {{QStringLiteral("1"), false, true, 25},
                  {QStringLiteral("2"), true, true, 25},
                  {QStringLiteral("3"), true, false, 10}};
    for (const auto& s : strony) {
        SCOPED_TRACE(s.strona.toStdString());
        EXPECT_EQ(strona(), s.strona);
        EXPECT_EQ(poprzednia->isEnabled(), s.wstecz);
        EXPECT_EQ(nastepna->isEnabled(), s.dalej);
        EXPECT_TRUE(pole->isEnabled());
        EXPECT_EQ(pokazane().size(), s.widokow);
        // On the last pass the click lands on the disabled forward button, which must leave page 3
        // in place.
        QTest::mouseClick(nastepna, Qt::LeftButton);
    }
    EXPECT_EQ(strona(), QStringLiteral("3")) << "nothing after the last page";
    QTest::mouseClick(poprzednia, Qt::LeftButton);
    EXPECT_EQ(strona(), QStringLiteral("2"));
    // Page 2 starts with the record at index 25.
    EXPECT_EQ(pokazane().front(), dok().aktywnosci.pobierzAktywnoscOIndeksie(25));

    // Beyond the last page shows the last one; 0, text that is no number and an empty
    // field keep the page and put its number back.
    idzDoStrony(QStringLiteral("999"));
    EXPECT_EQ(strona(), QStringLiteral("3"));
    EXPECT_EQ(pokazane().size(), 10u);
    // The long digit string is too big for an integer and, like the cases the comment names, keeps
    // the current page, while 999 above is clamped to the last page.
    for (const QString& tekst :
         {QStringLiteral("0"), QStringLiteral("2x"), QStringLiteral(""), QStringLiteral("99999999999999999999999")}) {
        idzDoStrony(tekst);
        EXPECT_EQ(strona(), QStringLiteral("3")) << tekst.toStdString();
        EXPECT_EQ(pokazane().size(), 10u);
    }
    // Spaces around a number are ignored.
    idzDoStrony(QStringLiteral(" 1 "));
    EXPECT_EQ(strona(), QStringLiteral("1"));

    // A number left in the field without Return gives way to the page once the field loses the focus.
    pole->setText(QStringLiteral("2"));
    QFocusEvent wyjscie(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(pole, &wyjscie);
    EXPECT_EQ(strona(), QStringLiteral("1"));
}

TEST_F(OknoAktywnosciTest, FilteringReturnsToPageOneAndKeepsTheViewsOfRecordsThatStay)
{
    tworz();
    Wpis* b = karta(TypWpisu::blad, QStringLiteral("Crash"));
    zmianyTytulu(b, 30);
    dok().aktywnosci.dodajAktywnoscProjektZmienionoNazwe(1700100000, QStringLiteral("Old"), QStringLiteral("Zelvaro"));
    kliknij("ibAktywnosci");
    // Starting from page 2 makes the jump back to page 1 on filtering visible.
    QTest::mouseClick(w<QPushButton>("_btNastepnaStrona"), Qt::LeftButton);
    ASSERT_EQ(strona(), QStringLiteral("2"));

    // "t1" is in the old or the new title of records 0, 1 and 9 to 19.
    QTest::keyClicks(w<QLineEdit>("_elFiltrTekstowy"), QStringLiteral("T1"));
    // 13 matches fit on one page, so filtering lands on page 1 and the navigation is hidden.
    EXPECT_EQ(strona(), QStringLiteral("1"));
    EXPECT_FALSE(nawigacjaWidoczna());
    // Matching ignores case, so "T1" finds "t1": index 0 through the new title t1, index 1 through
    // the old t1, index 9 through the new t10, indices 10 to 18 through the old t10 to t18, index
    // 19 through the old t19; index 20 (t20 to t21) holds no "t1".
    EXPECT_EQ(pokazane(), rekordy({0, 1, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19}));

    // Words are lower-cased and split at any white space; each must be found. The view of
    // a record that stays on the page is kept.
    auto* lista = w<WidokListyAktywnosci>("_widokListyAktywnosci");
    // Record 1 is second on the page at this point; a QPointer turns null if its view is deleted,
    // so the equality below shows the same widget moved to the top.
    const QPointer<WidokAktywnosci> drugi = lista->widok(1);
    w<QLineEdit>("_elFiltrTekstowy")->setText(QStringLiteral("  KANBAN\t #a2 "));
    // Both words must match: "#a2" hits the record numbers #A2 and #A20 to #A29, which belong to
    // indices 1 and 19 to 28, and each of them also holds "kanban"; the project rename, numbered
    // #A31, fails "#a2".
    EXPECT_EQ(pokazane(), rekordy({1, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28}));
    EXPECT_EQ(lista->widok(0), drugi.data()) << "the record's view is reused";

    // A word from the project rename's new name finds only that record, index 30.
    w<QLineEdit>("_elFiltrTekstowy")->setText(QStringLiteral("zelvaro"));
    EXPECT_EQ(pokazane(), rekordy({30}));
    // With no match the list is empty, yet the page count reads 1, not 0.
    w<QLineEdit>("_elFiltrTekstowy")->setText(QStringLiteral("nothing like it"));
    EXPECT_TRUE(pokazane().empty());
    EXPECT_EQ(strona(), QStringLiteral("1"));
    EXPECT_EQ(w<QLabel>("twLiczbaStron")->text(), QStringLiteral("1"));
    EXPECT_FALSE(nawigacjaWidoczna());

    // Every opening starts unfiltered.
    QTest::keyClick(okno(), Qt::Key_Escape);
    kliknij("ibAktywnosci");
    EXPECT_TRUE(w<QLineEdit>("_elFiltrTekstowy")->text().isEmpty());
    // The log holds 31 records, so the unfiltered first page shows 25 of them.
    EXPECT_EQ(pokazane().size(), 25u);
}

TEST_F(OknoAktywnosciTest, TogglesFilterByCardTypeAndKind)
{
    tworz();
    Wpis* b = karta(TypWpisu::blad, QStringLiteral("Bug"));
    Wpis* f = karta(TypWpisu::funkcjonalnosc, QStringLiteral("Feature"));
    GlobalnaListaAktywnosci& log = dok().aktywnosci;
    log.dodajAktywnoscWpisDodano(1700000000, b); // 0
    log.dodajAktywnoscWpisDodano(1700000060, f); // 1
    log.dodajAktywnoscProjektZmienionoNazwe(1700000120, QStringLiteral("a"), QStringLiteral("b")); // 2
    log.dodajAktywnoscWpisZmienionoTyp(1700000180, f, TypWpisu::funkcjonalnosc, TypWpisu::blad); // 3
    log.dodajAktywnoscProjektZmienionoOpis(1700000240, QString(), QStringLiteral("d")); // 4
    log.dodajAktywnoscWpisDodanoElementListyKontrolnej(1700000300, f,
                                                       f->listaKontrolna().dodajElement(QStringLiteral("x"))); // 5
    kliknij("ibAktywnosci");
    EXPECT_EQ(pokazane(), rekordy({0, 1, 2, 3, 4, 5}));

    // The bug toggle hides the bug's records and the change to a bug, not the project's records.
    QTest::mouseClick(w<QToolButton>("_icbFiltrPokazBledy"), Qt::LeftButton);
    // Record 3 is a type change of card f, which stays a functionality card, yet the bug toggle
    // hides it because the change names a bug.
    EXPECT_EQ(pokazane(), rekordy({1, 2, 4, 5}));
    QTest::mouseClick(w<QToolButton>("_icbFiltrPokazZmianyWProjekcie"), Qt::LeftButton);
    // The project toggle hides the name and description changes, records 2 and 4.
    EXPECT_EQ(pokazane(), rekordy({1, 5}));
    QTest::mouseClick(w<QToolButton>("_icbFiltrPokazZmianyDodaniaUsunieciaElementowListyKontr"), Qt::LeftButton);
    // The checklist toggle hides record 5, and the added-card toggle then hides record 1, the last
    // one left.
    EXPECT_EQ(pokazane(), rekordy({1}));
    QTest::mouseClick(w<QToolButton>("_icbFiltrPokazDodanieWpisow"), Qt::LeftButton);
    EXPECT_TRUE(pokazane().empty());
    QTest::mouseClick(w<QToolButton>("_icbFiltrPokazBledy"), Qt::LeftButton);
    QTest::mouseClick(w<QToolButton>("_icbFiltrPokazZmianyWProjekcie"), Qt::LeftButton);
    // With bugs and project changes back on and the added-card and checklist kinds still off,
    // records 2, 3 and 4 return.
    EXPECT_EQ(pokazane(), rekordy({2, 3, 4}));

    // Sixteen toggles, all checked when the window is built again.
    QTest::keyClick(okno(), Qt::Key_Escape);
    kliknij("ibAktywnosci");
    // Toggles are found by the object-name prefix `_icbFiltr`; each must also carry a tooltip.
    int przelacznikow = 0;
    for (QToolButton* t : okno()->findChildren<QToolButton*>())
        if (t->objectName().startsWith(QStringLiteral("_icbFiltr"))) {
            ++przelacznikow;
            EXPECT_TRUE(t->isChecked()) << t->objectName().toStdString();
            EXPECT_FALSE(t->toolTip().isEmpty()) << t->objectName().toStdString();
        }
    EXPECT_EQ(przelacznikow, 16);
    EXPECT_EQ(pokazane().size(), 6u);
}

// What a record view shows and what the filter matches are in the language of the moment:
// one switched before the first opening, and one switched between openings, when results
// of the earlier language are kept.
TEST_F(OknoAktywnosciTest, RecordsAndTheTextsTheFilterMatchesFollowTheLanguage)
{
    tworz();
    Wpis* f = karta(TypWpisu::funkcjonalnosc, QStringLiteral("Login"));
    dok().aktywnosci.dodajAktywnoscWpisZmienionoStatus(1700000000, f, StatusWpisu::nowy, StatusWpisu::rozpoczety);
    dok().aktywnosci.dodajAktywnoscWpisDodano(1700000060, f);
    // Text of the named label in the first view on the page; with no views it records a failure
    // and returns empty text.
    const auto pierwszyWidok = [&](const char* id) {
        auto* lista = w<WidokListyAktywnosci>("_widokListyAktywnosci");
        EXPECT_GT(lista->liczbaWidokow(), 0);
        return lista->liczbaWidokow() > 0 ? lista->widok(0)->findChild<QLabel*>(QString::fromLatin1(id))->text()
                                          : QString();
    };
    // Sets the whole filter text at once and returns what the list then shows.
    const auto filtruj = [&](const char* tekst) {
        w<QLineEdit>("_elFiltrTekstowy")->setText(QString::fromUtf8(tekst));
        return pokazane();
    };
    struct Krok {
        const char* jezyk;
        const char* rodzaj; // the kind text of the state change
        const char* data;
        const char* slowo; // found in that language
        const char* obce; // found only in the other one
    };
    // Polish, English, then Polish again, so the last step checks that results kept under English
    // do not leak into Polish.
    const Krok kroki[] = {
        {"pl", "#A1: Zmieniono stan karty kanban", "Data: ", "zmieniono stan", "state changed"},
        {"en", "#A1: Kanban card state changed", "Date: ", "state changed", "zmieniono stan"},
        {"pl", "#A1: Zmieniono stan karty kanban", "Data: ", "zmieniono stan", "state changed"},
    };
    for (const Krok& k : kroki) {
        SCOPED_TRACE(k.jezyk);
        ustawJezyk(k.jezyk);
        kliknij("ibAktywnosci");
        EXPECT_EQ(pierwszyWidok("_twNumerAktywnosci"), QString::fromUtf8(k.rodzaj));
        EXPECT_TRUE(pierwszyWidok("_twData").startsWith(QString::fromUtf8(k.data)));
        // Only record 0, the state change, matches its own language's kind text; record 1, the
        // card addition, does not.
        EXPECT_EQ(filtruj(k.slowo), rekordy({0}));
        EXPECT_TRUE(filtruj(k.obce).empty());
        // The other language's word stays kept for the next opening.
        QTest::keyClick(okno(), Qt::Key_Escape);
    }
    // Puts the language back to English after the last step, which was Polish.
    ustawJezyk("en");
}

// The window keeps its filter's last few results over the project's log while it is closed,
// for the next opening's keystrokes ("login" typed last, so that its results are among
// them); a record written in between is found by the same words.
TEST_F(OknoAktywnosciTest, WordsTypedAgainFindWhatWasRecordedSinceTheLastOpening)
{
    tworz();
    Wpis* login = karta(TypWpisu::blad, QStringLiteral("Login"));
    Wpis* eksport = karta(TypWpisu::funkcjonalnosc, QStringLiteral("Export"));
    dok().aktywnosci.dodajAktywnoscWpisDodano(1700000000, login);
    dok().aktywnosci.dodajAktywnoscWpisDodano(1700000060, eksport);
    // Clears the box and types the words key by key, so each keystroke filters as a user's would.
    const auto wpisz = [&](const QString& tekst) {
        auto* pole = w<QLineEdit>("_elFiltrTekstowy");
        pole->clear();
        QTest::keyClicks(pole, tekst);
        return pokazane();
    };

    kliknij("ibAktywnosci");
    EXPECT_EQ(wpisz(QStringLiteral("export")), rekordy({1}));
    EXPECT_EQ(wpisz(QStringLiteral("login")), rekordy({0}));
    QTest::keyClick(okno(), Qt::Key_Escape);
    ASSERT_EQ(okno(), nullptr);

    // A description change made through `ZmianaWpisu` and ended by `zakoncz` writes one record,
    // index 2, while the window is closed.
    ZmianaWpisu zmiana(login);
    zmiana.opis(QStringLiteral("Remember the user"));
    zmiana.zakoncz();
    ASSERT_EQ(dok().aktywnosci.liczbaAktywnosci(), 3u);

    kliknij("ibAktywnosci");
    EXPECT_EQ(pokazane(), rekordy({0, 1, 2}));
    // Record 2 is found by "login" through its card's title, so a record written after the earlier
    // filtering is searched as well.
    EXPECT_EQ(wpisz(QStringLiteral("login")), rekordy({0, 2}));
}

// A lone half of a pair in the filter box (half of an emoji taken back) is searched as what it
// is, after a capital too: it finds the records that hold it, and neither it nor U+FFFD is
// taken for the other, the results kept between keystrokes included.
TEST_F(OknoAktywnosciTest, AHalfOfAPairInTheFilterIsSearchedAsItIs)
{
    tworz();
    // The two halves of one UTF-16 surrogate pair, then the replacement character U+FFFD.
    const QString gorna(QChar(0xD83D)), dolna(QChar(0xDE00)), zastepczy(QChar(0xFFFD));
    Wpis* k = karta(TypWpisu::blad, QStringLiteral("Login"));
    // Record 0 holds the full pair; record 1 holds a lone low half before "y" in its old title and
    // U+FFFD after "Y" in its new one.
    dok().aktywnosci.dodajAktywnoscWpisZmienionoTytul(1700000000, k, "Login", "Smile " + gorna + dolna);
    dok().aktywnosci.dodajAktywnoscWpisZmienionoTytul(1700000060, k, "Odd " + dolna + "y", "Y" + zastepczy);
    kliknij("ibAktywnosci");
    const struct {
        QString tekst;
        std::vector<Aktywnosc*> pokazane;
    } kroki[] = {
        {gorna + dolna, rekordy({0})},
        {gorna, rekordy({0})},
        {zastepczy, rekordy({1})},
        {gorna, rekordy({0})},
        {"ODD " + dolna + "Y", rekordy({1})},
        {dolna, rekordy({0, 1})},
    };
    // Steps run in order in one window, each after the results of the one before: the lone high
    // half finds only record 0, U+FFFD only record 1, and the lone low half both, since record 0's
    // pair contains it. "ODD " + low + "Y" becomes the words "odd" and low + "y", found only in
    // record 1.
    for (const auto& krok : kroki) {
        w<QLineEdit>("_elFiltrTekstowy")->setText(krok.tekst);
        // The step's position in the table labels a failure.
        EXPECT_EQ(pokazane(), krok.pokazane) << (&krok - kroki);
    }
}

TEST_F(OknoAktywnosciTest, WithFilteringOnTheButtonTheListWaitsForIt)
{
    // Set before the board is built, so the activity window filters only on its button.
    konf().filtrujTylkoPoKliknieciuPrzycisku = true;
    tworz();
    Wpis* b = karta(TypWpisu::blad, QStringLiteral("Bug"));
    Wpis* f = karta(TypWpisu::funkcjonalnosc, QStringLiteral("Feature"));
    dok().aktywnosci.dodajAktywnoscWpisDodano(1700000000, b);
    dok().aktywnosci.dodajAktywnoscWpisDodano(1700000060, f);
    kliknij("ibAktywnosci");
    QTest::keyClicks(w<QLineEdit>("_elFiltrTekstowy"), QStringLiteral("feature"));
    QTest::mouseClick(w<QToolButton>("_icbFiltrPokazFunkcjonalnosci"), Qt::LeftButton);
    // Typing and a toggle click both wait for the button: the list still shows both records.
    EXPECT_EQ(pokazane(), rekordy({0, 1}));
    QTest::mouseClick(w<QToolButton>("_icbFiltrPokazFunkcjonalnosci"), Qt::LeftButton);
    // The functionality toggle is on again, so the button applies only the text "feature", which
    // matches card f's record.
    QTest::mouseClick(w<QToolButton>("_ibFiltruj"), Qt::LeftButton);
    EXPECT_EQ(pokazane(), rekordy({1}));
}

TEST_F(OknoAktywnosciTest, ACardsCommandShowsOnlyItsRecords)
{
    tworz();
    Wpis* a = karta(TypWpisu::blad, QStringLiteral("A"));
    Wpis* b = karta(TypWpisu::blad, QStringLiteral("B"));
    GlobalnaListaAktywnosci& log = dok().aktywnosci;
    log.dodajAktywnoscWpisDodano(1700000000, a);
    log.dodajAktywnoscWpisDodano(1700000060, b);
    log.dodajAktywnoscProjektZmienionoNazwe(1700000120, QString(), QStringLiteral("p"));
    log.dodajAktywnoscWpisZmienionoTytul(1700000180, b, QStringLiteral("B"), QStringLiteral("Bee"));

    // Finds the board's view of card b in `oknoWpisowNowe` so the card's command can run through
    // its template.
    auto* nowe = glowne_->okno()->findChild<OknoWpisow*>(QStringLiteral("oknoWpisowNowe"));
    ASSERT_NE(nowe, nullptr);
    WidokWpisu* widokB = nullptr;
    for (WidokWpisu* v : nowe->findChildren<WidokWpisu*>())
        if (v->wpis() == b)
            widokB = v;
    ASSERT_NE(widokB, nullptr);
    // The command opens the window itself and reports it was handled; only b's records, 1 and 3,
    // are listed.
    EXPECT_TRUE(widokB->szablon()->obsluzAkcje(Akcja::pokazLogAktywnosciKarty));
    EXPECT_EQ(pokazane(), rekordy({1, 3}));
    QTest::mouseClick(w<QToolButton>("_icbFiltrPokazZmianyWProjekcie"), Qt::LeftButton);
    // The project toggle hides nothing here, since the card's records include no project record.
    EXPECT_EQ(pokazane(), rekordy({1, 3}));

    // The toolbar switches back to the whole log, in the same window.
    QTest::keyClick(okno(), Qt::Key_Escape);
    kliknij("ibAktywnosci");
    EXPECT_EQ(pokazane(), rekordy({0, 1, 2, 3}));

    // A new project destroys the cards and their records; the next opening shows the new log.
    widokB->szablon()->obsluzAkcje(Akcja::pokazLogAktywnosciKarty);
    QTest::keyClick(okno(), Qt::Key_Escape);
    glowne_->nowyProjektZeSprawdzeniemZmodyfikowaniaAktualnego();
    ASSERT_EQ(dok().aktywnosci.liczbaAktywnosci(), 0u);
    kliknij("ibAktywnosci");
    // The next opening reads the new, empty log.
    EXPECT_TRUE(pokazane().empty());
    EXPECT_FALSE(nawigacjaWidoczna());
}

TEST_F(OknoAktywnosciTest, ARecordViewShowsItsKindsPartsAsPlainTextAndCopiesTheRecord)
{
    tworz();
    // A title with markup checks that labels show it as text.
    Wpis* w1 = karta(TypWpisu::blad, QStringLiteral("<b>Login</b>"));
    ElementListyKontrolnej* e = w1->listaKontrolna().dodajElement(QStringLiteral("step"));
    GlobalnaListaAktywnosci& log = dok().aktywnosci;
    log.dodajAktywnoscWpisDodano(1700000000, w1);
    log.dodajAktywnoscWpisZmienionoTrescElementListyKontrolnej(1700000060, w1, e, QStringLiteral("step"),
                                                               QStringLiteral("<i>steps</i>"));
    log.dodajAktywnoscWpisDodanoKomentarz(1700000120, w1, dok().komentarze.dodajKomentarz(w1, QStringLiteral("hi")));
    log.dodajAktywnoscWpisUsunietoElementListyKontrolnej(1700000180, w1, e);
    kliknij("ibAktywnosci");
    auto* lista = w<WidokListyAktywnosci>("_widokListyAktywnosci");
    ASSERT_EQ(lista->liczbaWidokow(), 4);

    // Object names of a view's labels that start with an underscore, the kind icon left out, in
    // the order findChildren returns them.
    auto czesci = [](WidokAktywnosci* v) {
        QStringList nazwy;
        for (QLabel* l : v->findChildren<QLabel*>())
            if (l->objectName().startsWith(QStringLiteral("_"))
                && l->objectName() != QStringLiteral("_imgTypAktywnosci"))
                nazwy << l->objectName();
        return nazwy;
    };
    // Every record view starts with the record number and the element label.
    auto z = [](std::initializer_list<const char*> dalsze) {
        QStringList nazwy = {QStringLiteral("_twNumerAktywnosci"), QStringLiteral("_mtwElement")};
        for (const char* n : dalsze)
            nazwy << QString::fromLatin1(n);
        return nazwy;
    };
    // Card added: the date only. Checklist text changed: subelement, date, and the previous and
    // new values with their titles. Comment added: one new value, in italics. Checklist item
    // removed: subelement, date and one previous value.
    EXPECT_EQ(czesci(lista->widok(0)), z({"_twData"}));
    EXPECT_EQ(czesci(lista->widok(1)), z({"_twPodelement", "_twData", "_twTytulPoprzedniaWartosc",
                                          "_mtwPoprzedniaWartosc", "_twTytulNowaWartosc", "_mtwNowaWartosc"}));
    EXPECT_EQ(czesci(lista->widok(2)), z({"_twData", "_mtwNowaWartPoj"}));
    EXPECT_TRUE(lista->widok(2)->findChild<QLabel*>(QStringLiteral("_mtwNowaWartPoj"))->font().italic());
    EXPECT_EQ(czesci(lista->widok(3)), z({"_twPodelement", "_twData", "_mtwPoprzWartPoj"}));

    WidokAktywnosci* v = lista->widok(1);
    auto* numer = v->findChild<QLabel*>(QStringLiteral("_twNumerAktywnosci"));
    EXPECT_EQ(numer->text(), QStringLiteral("#A2: ") + log.pobierzAktywnoscOIndeksie(1)->typAktywnosciJakoTekst());
    // The number label is heavier than bold.
    EXPECT_GT(numer->font().weight(), QFont::Bold);
    auto* element = v->findChild<QLabel*>(QStringLiteral("_mtwElement"));
    EXPECT_EQ(element->text(), QStringLiteral("Element: #1: <b>Login</b>"));
    EXPECT_EQ(v->findChild<QLabel*>(QStringLiteral("_twPodelement"))->text(),
              QStringLiteral("Subelement: step / <i>steps</i>"));
    EXPECT_EQ(v->findChild<QLabel*>(QStringLiteral("_twData"))->text(), QStringLiteral("Date: 2023.11.14 23:14:20"));
    // No label may interpret rich text, so the tags in the title and in the checklist text stay
    // visible.
    for (QLabel* l : v->findChildren<QLabel*>())
        EXPECT_TRUE(l->text().isEmpty() || l->textFormat() == Qt::PlainText) << l->objectName().toStdString();

    // Emptied first so that an earlier clipboard text cannot pass the check.
    QApplication::clipboard()->clear();
    auto* kopiuj = v->findChild<QPushButton*>(QStringLiteral("btKopiuj"));
    ASSERT_NE(kopiuj, nullptr);
    EXPECT_EQ(kopiuj->text(), QStringLiteral("Copy"));
    QTest::mouseClick(kopiuj, Qt::LeftButton);
    const QString tekst = QApplication::clipboard()->text();
    // The copy equals the record's `jakoTekst()`, and its fourth line carries the subelement text
    // without the label's prefix.
    EXPECT_EQ(tekst, log.pobierzAktywnoscOIndeksie(1)->jakoTekst());
    EXPECT_EQ(tekst.split(u'\n').value(3), QStringLiteral("step / <i>steps</i>"));
}

} // namespace
