/*
 * Tests the about box, the licence window and the technologies window that the main window opens,
 * driving them through the shared main-window fixture. The fixture points the BROWSER variable at
 * a shell script that writes the arguments it gets to a log file. A link click is then checked by
 * reading that log back through otwarte(), which waits for the file and deletes it. Widgets are
 * found by object name through w(), which records a failure naming any id it cannot find. TearDown
 * restores BROWSER and undoes any DPI override a test left behind.
 */
#include "glowne_okno_fixture.h"

#include "ui/kontrolki.h"
#include "ui/okno_o_programie.h"
#include "ui/toolkit/ekran.h"
#include "ui/toolkit/motyw.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QScreen>
#include <chrono>
#include <thread>

namespace {

class OknoOProgramieTest : public GlowneOknoTest {
protected:
    // The theme, as the program applies it at start-up: the links' looks come from it.
    static void SetUpTestSuite()
    {
        // Guarded, so a suite run after another in the same process does not apply the theme a
        // second time.
        if (!wyglad::czyMotywZastosowany())
            wyglad::zastosujMotyw();
    }

    void SetUp() override
    {
        GlowneOknoTest::SetUp();
        // The desktop's opener replaced by a script that writes its arguments, one a line.
        dziennik_ = sciezka("opened.txt");
        const QString skrypt = sciezka("browser");
        QFile f(skrypt);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(("#!/bin/sh\nprintf '%s\\n' \"$@\" > \"" + dziennik_ + ".tmp\"\nmv \"" + dziennik_ + ".tmp\" \""
                 + dziennik_ + "\"\n")
                    .toUtf8());
        f.close();
        // Owner execute permission is needed for the script to be run as a program at all.
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // Kept so TearDown can put the variable back for the tests that follow.
        staraPrzegladarka_ = qgetenv("BROWSER");
        // Every link check below reads the log this script writes, so the variable is set before
        // any window of the test exists.
        qputenv("BROWSER", skrypt.toUtf8());
    }

    void TearDown() override
    {
        // Restored before the base teardown, while the fixture's paths still exist.
        qputenv("BROWSER", staraPrzegladarka_);
        GlowneOknoTest::TearDown();
        // The settings window can leave a DPI override behind. It is reset only when non-zero, and
        // the theme is notified so that fonts and sizes are rebuilt at normal DPI for the next
        // test.
        if (ekran::nadpisanieDpi() != 0) {
            ekran::ustawNadpisanieDpi(0);
            wyglad::powiadomOZmianieMotywu();
        }
    }

    // The arguments of the opener's last run, waiting for it.
    QStringList otwarte()
    {
        // Waits at most 200 × 20 ms = 4 s, since the opener may run the script after the click has
        // returned.
        for (int proba = 0; proba < 200 && !QFile::exists(dziennik_); ++proba)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        const QString tekst = QString::fromUtf8(bajty(dziennik_));
        // Removed so the next call waits for a fresh run instead of reading this run's arguments
        // again.
        QFile::remove(dziennik_);
        // SkipEmptyParts drops the empty piece after the final newline: "a\nb\n" gives {"a", "b"}.
        return tekst.split('\n', Qt::SkipEmptyParts);
    }

    template <typename T = QPushButton>
    T* w(QWidget* okno, const char* id)
    {
        // A null window gives nullptr and a failed expectation naming the id, instead of a call on
        // a null pointer.
        T* x = okno ? okno->findChild<T*>(QString::fromLatin1(id)) : nullptr;
        EXPECT_NE(x, nullptr) << id;
        return x;
    }

    QWidget* otworzOProgramie()
    {
        glowne_->wyswietlOknoOProgramie();
        return otwarteOkno("oknoOProgramie");
    }

    QString dziennik_;
    QByteArray staraPrzegladarka_;
};

TEST_F(OknoOProgramieTest, AboutBoxShowsTheProductAndOpensItsPages)
{
    tworz();
    // Set after the main window is built but before the box opens, since the box reads the version
    // when it is built.
    konf().wersjaProgramu = "9.8.7";
    QWidget* okno = otworzOProgramie();
    ASSERT_NE(okno, nullptr);
    EXPECT_EQ(okno->windowTitle(), "About program");
    EXPECT_EQ(w<QLabel>(okno, "_twTytulNazwaProgramu")->text(), "Zelvaro");
    EXPECT_EQ(w<QLabel>(okno, "_twWersjaProgramu")->text(), "9.8.7");
    EXPECT_FALSE(w<QLabel>(okno, "_twTworca")->text().isEmpty());
    EXPECT_FALSE(w<QLabel>(okno, "_twCopyRight")->text().isEmpty());
    EXPECT_FALSE(w<QLabel>(okno, "_imgIkonaProgramu")->pixmap().isNull());

    auto* strona = w<PrzyciskLinku>(okno, "_urlStronyAplikacji");
    // The button shows the display form of the address, while the opener receives
    // adresStronyProgramu, which the next check compares separately.
    EXPECT_EQ(strona->text(), QString::fromStdString(konf().adresStronyProgramuTekst));
    QTest::mouseClick(strona, Qt::LeftButton);
    EXPECT_EQ(otwarte(), QStringList{QString::fromStdString(konf().adresStronyProgramu)});

    // The language changes while the box stays open, and each click opens that language's
    // changelog page. The address is therefore taken at click time, not when the box was built.
    for (const char* jezyk : {"en", "pl"}) {
        konf().jezyk = jezyk;
        QTest::mouseClick(w(okno, "_btListaZmian"), Qt::LeftButton);
        EXPECT_EQ(otwarte(), QStringList{QString::fromStdString(konf().urlStronaListyZmian())}) << jezyk;
    }

    QTest::mouseClick(w(okno, "_btOK"), Qt::LeftButton);
    EXPECT_EQ(otwarteOkno("oknoOProgramie"), nullptr);
}

TEST_F(OknoOProgramieTest, HomePageLinkLooksTheSameWhateverWindowIsActive)
{
    tworz();
    QWidget* okno = otworzOProgramie();
    ASSERT_NE(okno, nullptr);
    // qWaitForWindowActive fails on timeout, so an activation that never happens shows as a
    // failure here rather than as a misleading image difference later.
    const auto aktywuj = [](QWidget* o) {
        QApplication::setActiveWindow(o);
        EXPECT_TRUE(QTest::qWaitForWindowActive(o));
    };
    aktywuj(okno);
    auto* strona = w<PrzyciskLinku>(okno, "_urlStronyAplikacji");
    // Reference image, taken with the box active and the link unfocused; every later comparison is
    // against it.
    const QImage wyglad = strona->grab().toImage();
    const auto jakPrzedtem = [&] { return strona->grab().toImage() == wyglad; };

    // A language switch: the settings window takes the focus, then hands it back to the main
    // window, its parent.
    przelaczJezyk(QStringLiteral("Polski"));
    aktywuj(glowne_->okno());
    // Checks that the switch reached the open box, so the image comparisons that follow are made
    // after a retranslation.
    EXPECT_EQ(w(okno, "_btListaZmian")->text(), tlumacz("ABOUT_PROGRAM_WIN_BTN_CHANGELOG_TITLE"));
    EXPECT_TRUE(jakPrzedtem()) << "with the box inactive";
    aktywuj(okno);
    EXPECT_TRUE(jakPrzedtem()) << "with the box active again";

    // Clicked, the link opens its page and keeps no focus look either.
    QTest::mouseClick(strona, Qt::LeftButton);
    EXPECT_EQ(otwarte(), QStringList{QString::fromStdString(konf().adresStronyProgramu)});
    aktywuj(glowne_->okno());
    aktywuj(okno);
    EXPECT_TRUE(jakPrzedtem()) << "after a click";
    przelaczJezyk(QStringLiteral("English"));
    aktywuj(okno);
    EXPECT_TRUE(jakPrzedtem()) << "back in English";

    // Reached with Tab, the link shows it has the focus.
    for (int i = 0; i < 8 && !strona->hasFocus() && okno->focusWidget(); ++i)
        QTest::keyClick(okno->focusWidget(), Qt::Key_Tab);
    ASSERT_TRUE(strona->hasFocus());
    // Only now may the image differ: the difference is the focus look.
    EXPECT_FALSE(jakPrzedtem());
}

TEST_F(OknoOProgramieTest, AboutBoxGrowsWithItsContentWhileOpen)
{
    tworz();
    QWidget* okno = otworzOProgramie();
    ASSERT_NE(okno, nullptr);
    // At default DPI the requested 500×300 is already enough, so no content pushes it larger.
    EXPECT_EQ(okno->size(), QSize(500, 300)) << "the size asked for, which the content needs no more than";
    auto* nazwa = w<QLabel>(okno, "_twTytulNazwaProgramu");
    auto* wersja = w<QLabel>(okno, "_twWersjaProgramu");
    const auto wszystkoWidac = [&](const char* kiedy) {
        SCOPED_TRACE(kiedy);
        // The title font is 16 logical pixels converted by ekran::piksele for the current DPI, so
        // the expected value changes with the DPI.
        EXPECT_EQ(nazwa->font().pixelSize(), ekran::piksele(16));
        EXPECT_GT(nazwa->height(), wersja->height());
        // No label or push button may be smaller than its minimum size hint, which would clip its
        // text.
        for (QWidget* w : okno->findChildren<QWidget*>())
            if (qobject_cast<QLabel*>(w) || qobject_cast<QPushButton*>(w)) {
                EXPECT_GE(w->width(), w->minimumSizeHint().width()) << w->objectName().toStdString();
                EXPECT_GE(w->height(), w->minimumSizeHint().height()) << w->objectName().toStdString();
            }
        // Equal minimum and maximum mean a fixed size, so it must be fixed again after each
        // growth.
        EXPECT_EQ(okno->minimumSize(), okno->maximumSize()) << "not resizable";
    };

    // A larger DPI through the settings window, the box open meanwhile.
    glowne_->wyswietlOknoKonfiguracja();
    QWidget* ustawienia = otwarteOkno("oknoKonfiguracja");
    ASSERT_NE(ustawienia, nullptr);
    auto* cbDPI = ustawienia->findChild<QComboBox*>(QStringLiteral("cbDPI"));
    cbDPI->setCurrentIndex(cbDPI->findText(QStringLiteral("200")));
    ustawienia->findChild<QPushButton*>(QStringLiteral("btOK"))->click();
    // Lets the queued DPI and theme changes reach the open box before it is measured.
    QApplication::processEvents();
    wszystkoWidac("at 200 DPI");
    EXPECT_GT(okno->width(), 500);

    // Longer texts in Polish.
    const int szerokosc = okno->width();
    przelaczJezyk(QStringLiteral("Polski"));
    QApplication::processEvents();
    wszystkoWidac("in Polish");
    EXPECT_GT(okno->width(), szerokosc);
}

TEST_F(OknoOProgramieTest, LicenceWindowShowsTheAgreementOfTheLanguageAtItsBuilding)
{
    tworz();
    const struct {
        const char* jezyk;
        const char* fragment;
    } przypadki[] = {{"pl", "Licencja MIT"}, {"PL", "MIT License"}, {"en", "MIT License"}, {"de", "MIT License"}};
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.jezyk);
        konf().jezyk = p.jezyk;
        glowne_->wyswietlOknoLicencji(glowne_->okno());
        QWidget* okno = otwarteOkno("oknoLicencji");
        ASSERT_NE(okno, nullptr);
        auto* eb = w<QPlainTextEdit>(okno, "_ebLicencja");
        EXPECT_TRUE(eb->isReadOnly());
        EXPECT_TRUE(eb->toPlainText().contains(p.fragment));
        EXPECT_TRUE(eb->toPlainText().contains("LGPL")) << "the licence says how Qt is used";
        // Closed so the next case builds a fresh window; while one is open, a second call makes no
        // new window, as a later test checks.
        okno->close();
    }

    // An open window keeps its language; reopened, it follows.
    konf().jezyk = "en";
    glowne_->wyswietlOknoLicencji(glowne_->okno());
    QWidget* okno = otwarteOkno("oknoLicencji");
    konf().jezyk = "pl";
    ustawJezyk("pl");
    // The application and the main window are retranslated, but the open licence window keeps its
    // English title and text.
    glowne_->aktualizujTlumaczenie();
    EXPECT_EQ(okno->windowTitle(), "Licensing Information");
    EXPECT_TRUE(w<QPlainTextEdit>(okno, "_ebLicencja")->toPlainText().contains("MIT License"));
    // Closed with its own button, so reopening builds it again, now in Polish.
    QTest::mouseClick(w(okno, "_btZamknij"), Qt::LeftButton);
    glowne_->wyswietlOknoLicencji(glowne_->okno());
    okno = otwarteOkno("oknoLicencji");
    ASSERT_NE(okno, nullptr);
    EXPECT_EQ(okno->windowTitle(), "Informacje o licencjach");
    EXPECT_TRUE(w<QPlainTextEdit>(okno, "_ebLicencja")->toPlainText().contains("Licencja MIT"));
}

TEST_F(OknoOProgramieTest, EachWindowLeadsToTheNextOverTheMainWindowOnce)
{
    tworz();
    QWidget* oProgramie = otworzOProgramie();
    QTest::mouseClick(w(oProgramie, "_btInformacjeLicencyjne"), Qt::LeftButton);
    QWidget* licencja = otwarteOkno("oknoLicencji");
    ASSERT_NE(licencja, nullptr);
    // Even when opened from the about box, the licence window's parent is the main window.
    EXPECT_EQ(licencja->parentWidget(), glowne_->okno()) << "not over the about box";
    QTest::mouseClick(w(oProgramie, "_btInformacjeLicencyjne"), Qt::LeftButton);
    // A second click while the window is open finds the existing one: the main window still has
    // exactly one child with that name.
    EXPECT_EQ(glowne_->okno()->findChildren<QWidget*>("oknoLicencji").size(), 1);

    QTest::mouseClick(w(licencja, "_btUzyteTechnologie"), Qt::LeftButton);
    QWidget* technologie = otwarteOkno("oknoTechnologie");
    ASSERT_NE(technologie, nullptr);
    EXPECT_EQ(technologie->parentWidget(), glowne_->okno());
    EXPECT_TRUE(oProgramie->isVisible() && licencja->isVisible()) << "not modal, nothing closed";

    // Escape released in one window closes that window only.
    for (const char* id : {"oknoTechnologie", "oknoLicencji", "oknoOProgramie"}) {
        QWidget* okno = otwarteOkno(id);
        ASSERT_NE(okno, nullptr) << id;
        QTest::keyPress(okno, Qt::Key_Escape);
        // Both press and release are sent, and the window must close on this pair alone, leaving
        // the others open.
        QTest::keyRelease(okno, Qt::Key_Escape);
        EXPECT_EQ(otwarteOkno(id), nullptr) << id;
    }
    EXPECT_TRUE(glowne_->okno()->isVisible());
}

TEST_F(OknoOProgramieTest, TechnologiesShowEachEntryWithItsAddressAndLicence)
{
    tworz();
    glowne_->wyswietlOknoTechnologii(glowne_->okno());
    QWidget* okno = otwarteOkno("oknoTechnologie");
    ASSERT_NE(okno, nullptr);
    auto* menu = w<QListWidget>(okno, "_menu");
    auto* nazwa = w<QLabel>(okno, "_nazwaTechnologii");
    auto* adres = w<PrzyciskLinku>(okno, "_urlTechnologii");
    auto* licencja = w<QPlainTextEdit>(okno, "_ebLicencja");
    // The first entry is selected from the start, so the panes are filled before any click.
    ASSERT_GE(menu->count(), 6);
    EXPECT_EQ(menu->currentRow(), 0);

    QStringList nazwy;
    for (int i = 0; i < menu->count(); ++i) {
        // The checks follow right after, with no event processing, so selecting a row has to
        // update name, address and licence at once.
        menu->setCurrentRow(i);
        SCOPED_TRACE(menu->item(i)->text().toStdString());
        nazwy << menu->item(i)->text();
        EXPECT_FALSE(nazwa->text().isEmpty());
        EXPECT_TRUE(adres->text().startsWith("https://"));
        EXPECT_GT(licencja->toPlainText().size(), 500) << "a whole licence text";
        EXPECT_TRUE(licencja->isReadOnly());
    }
    // Names are looked up anywhere in the list, so their order is not fixed.
    for (const char* skladnik :
         {"Qt 6", "nlohmann/json", "simdjson", "libzip", "zlib", "SDL2", "Material Design Icons"})
        EXPECT_TRUE(nazwy.contains(skladnik)) << skladnik;

    menu->setCurrentRow(1);
    EXPECT_TRUE(licencja->toPlainText().contains("GNU LESSER GENERAL PUBLIC LICENSE"));
    const QString pokazany = adres->text();
    QTest::mouseClick(adres, Qt::LeftButton);
    // The opener receives exactly the text the link shows.
    EXPECT_EQ(otwarte(), QStringList{pokazany});

    // A selection cleared changes nothing.
    const QString tekst = licencja->toPlainText();
    const QString opis = nazwa->text();
    // Row -1 clears the selection; the panes keep the last entry rather than emptying.
    menu->setCurrentRow(-1);
    EXPECT_EQ(nazwa->text(), opis);
    EXPECT_EQ(adres->text(), pokazany);
    EXPECT_EQ(licencja->toPlainText(), tekst);
}

TEST_F(OknoOProgramieTest, TechnologiesDescribeTheSameComponentsInEachLanguage)
{
    // Built with no parent and never shown; strony gives the entries of one language, with no main
    // window needed.
    const OknoTechnologie technologie(800, 600, nullptr);
    const std::vector<OknoTechnologie::Strona>& angielskie = technologie.strony("en");
    const std::vector<OknoTechnologie::Strona>& polskie = technologie.strony("pl");
    ASSERT_GE(angielskie.size(), 6U);
    // Equal counts let the two languages be paired entry by entry by index.
    ASSERT_EQ(polskie.size(), angielskie.size());
    QString wszystkiePolskie;
    for (std::size_t i = 0; i < angielskie.size(); ++i) {
        const OknoTechnologie::Strona& en = angielskie[i];
        const OknoTechnologie::Strona& pl = polskie[i];
        SCOPED_TRACE(en.tytul.toStdString());
        // Names, addresses and the components' own licence texts are the same in both.
        EXPECT_EQ(pl.tytul, en.tytul);
        EXPECT_EQ(pl.adresWWW, en.adresWWW);
        EXPECT_EQ(pl.linieLicencji, en.linieLicencji);
        EXPECT_FALSE(en.nazwa.trimmed().isEmpty());
        EXPECT_FALSE(pl.nazwa.trimmed().isEmpty());
        // A description equal to the English one marks an entry whose Polish text is missing.
        EXPECT_NE(pl.nazwa, en.nazwa) << "a description left in English";
        wszystkiePolskie += pl.nazwa;
    }
    // Read as UTF-8: Polish letters, not their bytes taken one by one.
    EXPECT_TRUE(wszystkiePolskie.contains(QRegularExpression(QStringLiteral("[ąćęłńóśźż]"))))
        << wszystkiePolskie.toStdString();
}

TEST_F(OknoOProgramieTest, TechnologiesShowTheDescriptionsOfTheLanguageAtTheirBuilding)
{
    tworz();
    // Reference window, built apart from the main window, from which the expected descriptions are
    // taken.
    const OknoTechnologie wzor(800, 600, nullptr);
    // Selects each row in turn and collects the description label. If either widget is missing it
    // returns an empty list, so the comparison fails.
    auto opisy = [](QWidget* okno) {
        auto* menu = okno->findChild<QListWidget*>(QStringLiteral("_menu"));
        auto* nazwa = okno->findChild<QLabel*>(QStringLiteral("_nazwaTechnologii"));
        QStringList wynik;
        for (int i = 0; menu && nazwa && i < menu->count(); ++i) {
            menu->setCurrentRow(i);
            wynik << nazwa->text();
        }
        return wynik;
    };
    auto oczekiwane = [&wzor](const char* jezyk) {
        QStringList wynik;
        for (const OknoTechnologie::Strona& s : wzor.strony(jezyk))
            wynik << s.nazwa;
        return wynik;
    };
    const struct {
        const char* jezyk;
        const char* jezykOpisow;
    } przypadki[] = {{"pl", "pl"}, {"PL", "en"}, {"en", "en"}, {"de", "en"}};
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.jezyk);
        konf().jezyk = p.jezyk;
        glowne_->wyswietlOknoTechnologii(glowne_->okno());
        QWidget* okno = otwarteOkno("oknoTechnologie");
        ASSERT_NE(okno, nullptr);
        // The description shown before any row is chosen must already be the first entry's.
        EXPECT_EQ(w<QLabel>(okno, "_nazwaTechnologii")->text(), oczekiwane(p.jezykOpisow).front()) << "the first entry";
        EXPECT_EQ(opisy(okno), oczekiwane(p.jezykOpisow));
        okno->close();
    }

    // An open window keeps its language, for every entry chosen after the change too;
    // reopened, it follows.
    konf().jezyk = "en";
    glowne_->wyswietlOknoTechnologii(glowne_->okno());
    QWidget* okno = otwarteOkno("oknoTechnologie");
    ASSERT_NE(okno, nullptr);
    konf().jezyk = "pl";
    ustawJezyk("pl");
    glowne_->aktualizujTlumaczenie();
    // Every row selected after the language change still shows English, so the window holds the
    // entries of the language it was built in.
    EXPECT_EQ(opisy(okno), oczekiwane("en"));
    QTest::mouseClick(w(okno, "_btZamknij"), Qt::LeftButton);
    glowne_->wyswietlOknoTechnologii(glowne_->okno());
    okno = otwarteOkno("oknoTechnologie");
    ASSERT_NE(okno, nullptr);
    EXPECT_EQ(opisy(okno), oczekiwane("pl"));
}

TEST_F(OknoOProgramieTest, TechnologiesShowEachComponentsWholeDescriptionInANarrowWindow)
{
    for (const QString& jezyk : {QStringLiteral("en"), QStringLiteral("pl")}) {
        // The language and settings are set before tworz, so each pass builds a new main window in
        // that language.
        ustawJezyk(jezyk);
        konf().jezyk = jezyk.toStdString();
        tworz();
        glowne_->wyswietlOknoTechnologii(glowne_->okno());
        QWidget* okno = otwarteOkno("oknoTechnologie");
        ASSERT_NE(okno, nullptr);
        auto* menu = w<QListWidget>(okno, "_menu");
        auto* nazwa = w<QLabel>(okno, "_nazwaTechnologii");
        // Width 1 is asked for, and the window keeps it only down to its own minimum; the test
        // then checks that this minimum fits on the screen.
        okno->resize(1, okno->height());
        for (int i = 0; i < menu->count(); ++i) {
            menu->setCurrentRow(i);
            QApplication::processEvents();
            SCOPED_TRACE(jezyk.toStdString() + " " + menu->item(i)->text().toStdString());
            // A text whose advance fits the contents width needs one line. Any other text must
            // wrap, with the label at least as tall as heightForWidth asks for at its current
            // width.
            const bool wJednejLinii = nazwa->fontMetrics().horizontalAdvance(nazwa->text())
                                      <= nazwa->contentsRect().width();
            EXPECT_TRUE(wJednejLinii
                        || (nazwa->wordWrap() && nazwa->height() >= nazwa->heightForWidth(nazwa->width())));
            EXPECT_LE(okno->width(), okno->screen()->availableGeometry().width());
        }
        // The main window and its child windows are deleted, and deferred deletions are flushed,
        // so the next pass starts without the previous language's windows.
        delete glowne_->okno();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(OknoOProgramieTest, TechnologyEntriesTakeTheirPartsFromTheirLines)
{
    const struct {
        QString tekst;
        QString tytul, nazwa, adres;
        QStringList licencja;
    } przypadki[] = {
        {"", "unknown", "unknown", "", {}},
        {"Name", "Name", "", "", {}},
        {"Name\nWhat", "Name", "What", "", {}},
        {"Name\nWhat\nhttps://x", "Name", "What", "https://x", {}},
        {"Name\r\nWhat\nhttps://x\nL1\n\nL3", "Name", "What", "https://x", {"L1", "", "L3"}},
    };
    for (const auto& p : przypadki) {
        const OknoTechnologie::Strona s(p.tekst);
        EXPECT_EQ(s.tytul, p.tytul) << p.tekst.toStdString();
        EXPECT_EQ(s.nazwa, p.nazwa) << p.tekst.toStdString();
        EXPECT_EQ(s.adresWWW, p.adres) << p.tekst.toStdString();
        EXPECT_EQ(s.linieLicencji, p.licencja) << p.tekst.toStdString();
    }
}

TEST_F(OknoOProgramieTest, ClosingTheMainWindowClosesTheInformationWindows)
{
    tworz();
    otworzOProgramie();
    glowne_->wyswietlOknoLicencji(glowne_->okno());
    glowne_->wyswietlOknoTechnologii(glowne_->okno());
    glowne_->wyswietlOknoPomoc();
    // QPointer reads as null once a window is deleted, which the check below accepts as closed.
    const QList<QPointer<QWidget>> okna = {otwarteOkno("oknoOProgramie"), otwarteOkno("oknoLicencji"),
                                           otwarteOkno("oknoTechnologie"), otwarteOkno("oknoPomoc")};
    // close() returns true only if the main window agreed to close; the check below needs that.
    ASSERT_TRUE(glowne_->okno()->close());
    for (const auto& o : okna)
        EXPECT_TRUE(!o || !o->isVisible());
}

} // namespace
