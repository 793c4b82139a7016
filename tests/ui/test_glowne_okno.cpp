/*
 * Tests of the main window GlowneOkno, driven through the GlowneOknoTest fixture: each test builds
 * the window with tworz(), acts on it by clicks, key presses, drops or direct calls, then checks
 * the window, the document from dok() and the settings in konf(). Message boxes are answered with
 * odpowiedz() and file dialogs with odpowiedzDialogowi(), which takes a path or std::nullopt for a
 * cancelled dialog; dialogi_ holds the dialogs still waiting for an answer. A question must be
 * answered before the effect it guards can be checked, since a modified project only changes after
 * the answer. Files are written under folder_, where sciezka() places a name.
 */
#include "glowne_okno_fixture.h"
#include "support/test_support.h"

#include "core/statystyki_projektu.h"
#include "core/zmiana_wpisu.h"
#include "ui/okno_glowne_ui.h"
#include "ui/okno_ostrzezen.h"
#include "ui/okno_wpisow.h"

#include <QDir>
#include <QDropEvent>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMimeData>
#include <QScreen>
#include <QToolButton>
#include <QUrl>
#include <array>
#include <clocale>
#include <iostream>

namespace {

// The name a never-saved project carries; the title and the proposed Save as name both show it.
const QString unknown = QStringLiteral("Unknown");

} // namespace

// ---------------------------------------------------------------------------------------
// The window as built

TEST_F(GlowneOknoTest, BuildsTheBoardWithArchiveAndDeletedHidden)
{
    // tworz() with no arguments gives a fresh window with an empty, unmodified project.
    GlowneOkno& g = tworz();
    // The title is "Zelvaro - " followed by the project's name, with no '*' while nothing is
    // modified.
    EXPECT_EQ(tytul(), QStringLiteral("Zelvaro - Unknown"));

    // Object names of each list window and of its show/hide toggle, in board order from left to
    // right; entry i pairs with listy[i] below.
    const std::vector<std::pair<const char*, const char*>> okna = {
        {"oknoWpisowArchiwum", "cbPokazArchiwum"}, {"oknoWpisowZrobione", "cbPokazZrobione"},
        {"oknoWpisowWTrakcie", "cbPokazWTrakcie"}, {"oknoWpisowZaakceptowane", "cbPokazZaakceptowane"},
        {"oknoWpisowNowe", "cbPokazNowe"},         {"oknoWpisowUsuniete", "cbPokazUsuniete"},
    };
    // The document's six global lists in the same order as okna, so listy[i] is the list that
    // window okna[i].first shows.
    const std::vector<GlobalnaListaWpisow*> listy = {&dok().globalnaListaArchiwum, &dok().globalnaListaZrobione,
                                                     &dok().globalnaListaWTrakcie, &dok().globalnaListaZaakceptowane,
                                                     &dok().globalnaListaNowe,     &dok().globalnaListaUsuniete};
    // Starts below any real x, so the first visible window always passes the left-to-right check
    // and later ones must stand further right.
    int poprzednieX = -1;
    for (std::size_t i = 0; i < okna.size(); ++i) {
        // ASSERT stops the test here, because a null window would be dereferenced on the next
        // lines.
        OknoWpisow* o = oknoWpisow(okna[i].first);
        ASSERT_NE(o, nullptr);
        EXPECT_EQ(g.oknoWpisow(*listy[i]), o);
        EXPECT_EQ(o->globalnaListaWpisow(), listy[i]);
        // Index 0 (archive) and index 5 (deleted) start hidden with their toggles unchecked; the
        // four between are shown and checked.
        const bool widoczne = i != 0 && i != 5;
        EXPECT_EQ(o->isVisible(), widoczne) << i;
        EXPECT_EQ(znajdz<QPushButton>(okna[i].second)->isChecked(), widoczne) << i;
        if (widoczne) {
            EXPECT_GT(o->x(), poprzednieX) << "left to right";
            poprzednieX = o->x();
        }
    }
    // A list that is not one of the document's own: oknoWpisow maps only the six lists above, so
    // this one gives nullptr.
    GlobalnaListaWpisow obca(nullptr, StatusWpisu::nowy);
    EXPECT_EQ(g.oknoWpisow(obca), nullptr);
    // The four visible windows share the width equally.
    EXPECT_NEAR(oknoWpisow("oknoWpisowZrobione")->width(), oknoWpisow("oknoWpisowNowe")->width(), 1);
    // An empty list shows its caption with the counts 0/0.
    EXPECT_EQ(oknoWpisow("oknoWpisowNowe")->caption()->text(), QStringLiteral("New (0/0)"));
}

TEST_F(GlowneOknoTest, ActionsCarryTheirIdsAndAccelerators)
{
    GlowneOkno& g = tworz();
    // Each action id with the shortcut it must carry; nowyPlik has none, so its shortcut is an
    // empty QKeySequence.
    const std::vector<std::pair<Akcja, QKeySequence>> oczekiwane = {
        {Akcja::nowyPlik, QKeySequence()},
        {Akcja::wczytajProjekt, QKeySequence(QStringLiteral("Ctrl+O"))},
        {Akcja::zapiszProjekt, QKeySequence(QStringLiteral("Ctrl+S"))},
        {Akcja::nowyWpis, QKeySequence(QStringLiteral("Ctrl+N"))},
        {Akcja::pomoc, QKeySequence(QStringLiteral("F1"))},
    };
    for (const auto& [id, skrot] : oczekiwane) {
        QAction* a = akcja(id);
        ASSERT_NE(a, nullptr);
        // The action's data holds its Akcja id as an int; handleAction dispatches on that value.
        EXPECT_EQ(a->data().toInt(), static_cast<int>(id));
        EXPECT_EQ(a->shortcut(), skrot);
        // Added to the window itself, so the shortcut works while the window has focus even
        // without a menu holding the action.
        EXPECT_TRUE(g.okno()->actions().contains(a));
    }
    // A null action is refused with false.
    EXPECT_FALSE(g.handleAction(nullptr));
    QAction obca;
    // An action whose data the window does not handle is refused too.
    obca.setData(1010018);
    EXPECT_FALSE(g.handleAction(&obca));
}

TEST_F(GlowneOknoTest, ListTogglesShowAndHideTheirWindows)
{
    GlowneOkno& g = tworz();
    OknoWpisow* archiwum = oknoWpisow("oknoWpisowArchiwum");
    OknoWpisow* nowe = oknoWpisow("oknoWpisowNowe");
    OknoWpisow* usuniete = oknoWpisow("oknoWpisowUsuniete");
    // Clicking the archive toggle shows its window, making five visible ones that share the width.
    kliknij("cbPokazArchiwum");
    EXPECT_TRUE(archiwum->isVisible());
    // Five visible windows, equal widths.
    EXPECT_NEAR(archiwum->width(), nowe->width(), 1);

    // Hiding through wyswietlOknoWpisow also unchecks the toggle, so button and window stay in
    // step whichever side changes first.
    g.wyswietlOknoWpisow(nowe, false);
    EXPECT_FALSE(nowe->isVisible());
    EXPECT_FALSE(znajdz<QPushButton>("cbPokazNowe")->isChecked());

    // Hides the other four, leaving no list window visible before the deleted list is shown.
    for (const char* id : {"oknoWpisowArchiwum", "oknoWpisowZrobione", "oknoWpisowWTrakcie", "oknoWpisowZaakceptowane"})
        g.wyswietlOknoWpisow(oknoWpisow(id), false);
    kliknij("cbPokazUsuniete");
    // Lets the layout run so the width read next is the one after the re-layout.
    QCoreApplication::processEvents();
    EXPECT_TRUE(usuniete->isVisible());
    // Two pixels of slack for margins; a single visible window spans the whole board.
    EXPECT_GE(usuniete->width(), g.width() - 2) << "the one visible window takes the whole width";
}

// ---------------------------------------------------------------------------------------
// Title, labels and the Save action

TEST_F(GlowneOknoTest, TitleAndSaveFollowTheModifiedFlag)
{
    GlowneOkno& g = tworz();
    QAction* zapisz = akcja(Akcja::zapiszProjekt);
    auto* ibZapisz = g.findChild<QToolButton*>(QStringLiteral("ibZapiszProjekt"));
    // An unmodified project has Save disabled both as the action and as the tool button.
    EXPECT_FALSE(zapisz->isEnabled());
    EXPECT_FALSE(ibZapisz->isEnabled());

    // Ctrl+S does nothing while the action is disabled.
    g.okno()->activateWindow();
    // Ctrl+S while Save is disabled opens no dialog, so dialogi_ stays empty.
    QTest::keyClick(g.okno(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(dialogi_.empty());

    // The change puts a '*' before the name in the title and enables Save in both places.
    zmodyfikuj();
    EXPECT_EQ(tytul(), QStringLiteral("Zelvaro - *Unknown"));
    EXPECT_TRUE(zapisz->isEnabled());
    EXPECT_TRUE(ibZapisz->isEnabled());

    // Save of a never-saved project goes to Save as.
    QTest::keyClick(g.okno(), Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(dialogi_.size(), 1u);
    // A reference into dialogi_; it is read only before the dialog is answered, since answering
    // removes the entry.
    const ParametryDialoguPliku& p = dialogi_[0].parametry;
    EXPECT_EQ(p.rodzaj, ParametryDialoguPliku::Rodzaj::zapiszPlik);
    EXPECT_EQ(p.tytul, QStringLiteral("Save project as"));
    EXPECT_EQ(p.ikona, QStringLiteral("zapisz_jako"));
    // The proposed name is the project's name, "Unknown" for a new project.
    EXPECT_EQ(p.proponowanaNazwa, unknown);
    EXPECT_EQ(p.domyslneRozszerzenie, QStringLiteral(".zelv"));
    // The dialog starts in the HOME folder.
    EXPECT_EQ(p.folderStartowy, QString::fromLocal8Bit(qgetenv("HOME")));
    // Two filters: project files first, then all files.
    ASSERT_EQ(p.filtry.size(), 2u);
    EXPECT_EQ(p.filtry[0], std::make_pair(QStringLiteral("Projects files *.zelv"), QStringLiteral("*.zelv")));
    EXPECT_EQ(p.filtry[1], std::make_pair(QStringLiteral("All files"), QStringLiteral("*")));

    // The dialog adds ".zelv" to a name without an extension.
    const QString plik = sciezka(QStringLiteral("projekt"));
    // The answer has no extension; the saved file and the title both end in ".zelv", the dialog's
    // default extension.
    odpowiedzDialogowi(plik);
    // No message box means the save succeeded.
    EXPECT_TRUE(OknoKomunikatu::otwarte().isEmpty());
    EXPECT_EQ(tytul(), QStringLiteral("Zelvaro - ") + plik + QStringLiteral(".zelv"));
    EXPECT_TRUE(QFileInfo::exists(plik + QStringLiteral(".zelv")));
    // A successful save clears the modified state, so Save is disabled again until the next
    // change.
    EXPECT_FALSE(zapisz->isEnabled());
    EXPECT_FALSE(ibZapisz->isEnabled());

    zmodyfikuj();
    EXPECT_EQ(tytul(), QStringLiteral("Zelvaro - *") + plik + QStringLiteral(".zelv"));
    // With a path, Save writes there without a dialog.
    QTest::keyClick(g.okno(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(dialogi_.empty());
    EXPECT_EQ(tytul(), QStringLiteral("Zelvaro - ") + plik + QStringLiteral(".zelv"));
}

TEST_F(GlowneOknoTest, ProjectNameLabelKeepsFortyCharacters)
{
    // The label shows "Project name: " and then the name, cut so the whole text keeps 40
    // characters; characters are counted as code points, not UTF-16 units, and a cut name ends in
    // "...".
    tworz();
    // "Project name: " is 14 characters.
    const QString prefiks = QStringLiteral("Project name: ");
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80"); // one character, two UTF-16 units
    struct Przypadek {
        QString nazwa;
        QString oczekiwany;
    };
    // 14 prefix characters plus 26 make exactly 40, so this name stays whole while one more
    // letter, 27, is cut to 26 plus "...".
    const QString nazwa26(26, QLatin1Char('n'));
    // Case three has 4 + 21 + 1 = 26 characters (27 UTF-16 units), 40 in all, so nothing is cut.
    // Case four has 25 + 1 + 2 = 28 characters; the emoji is the 40th and is kept whole, while
    // "bc" gives way to "...". Markup is shown as typed.
    const std::vector<Przypadek> przypadki = {
        {nazwa26, prefiks + nazwa26},
        {nazwa26 + QLatin1Char('x'), prefiks + nazwa26 + QStringLiteral("...")},
        // 40 characters but more UTF-16 units: whole
        {QString::fromUtf8("żółw") + QString(21, QLatin1Char('a')) + emoji,
         prefiks + QString::fromUtf8("żółw") + QString(21, QLatin1Char('a')) + emoji},
        // the 40th character is the emoji: kept whole, then "..."
        {QString(25, QLatin1Char('a')) + emoji + QStringLiteral("bc"),
         prefiks + QString(25, QLatin1Char('a')) + emoji + QStringLiteral("...")},
        {QStringLiteral("<b>x</b>"), prefiks + QStringLiteral("<b>x</b>")},
    };
    for (const Przypadek& p : przypadki) {
        dok().nazwaProjektu(p.nazwa);
        // Setting the name updates the label at once, with no event loop run in between.
        EXPECT_EQ(znajdz<QLabel>("twNazwaProjektu")->text(), p.oczekiwany) << p.nazwa.toStdString();
    }
    // Plain text format is why "<b>x</b>" appears literally instead of as bold x.
    EXPECT_EQ(znajdz<QLabel>("twNazwaProjektu")->textFormat(), Qt::PlainText);
}

TEST_F(GlowneOknoTest, ProgressLabelIgnoresThePolishLocale)
{
    // Copied into a std::string because the pointer setlocale returns may be overwritten by the
    // next setlocale call.
    const std::string staryLocale = std::setlocale(LC_ALL, nullptr);
    // Setting the C locale fails when pl_PL.UTF-8 is not installed; the test still runs with only
    // Qt's default locale Polish.
    const bool jestPolski = std::setlocale(LC_ALL, "pl_PL.UTF-8") != nullptr;
    const QLocale staryQLocale;
    // Polish writes a decimal comma, so the dot expected in the label shows the number is
    // formatted without the locale.
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));

    GlowneOkno& g = tworz();
    // The project is unmodified, so no question is asked and a new project starts, its label
    // reading 0.00% (0/0).
    g.nowyProjektZeSprawdzeniemZmodyfikowaniaAktualnego();
    EXPECT_EQ(znajdz<QLabel>("twPostepProjektu")->text(), QStringLiteral("Project progress: 0.00% (0/0)"));

    // Three done and four new entries, plus one deleted entry that is not counted: 3 of 7 gives
    // 42.857%, shown as 42.86% with two decimals.
    for (int i = 0; i < 3; ++i)
        dok().tworzWpisWGlobalnejLiscie(&dok().globalnaListaZrobione);
    for (int i = 0; i < 4; ++i)
        dok().tworzWpisWGlobalnejLiscie(&dok().globalnaListaNowe);
    dok().tworzWpisWGlobalnejLiscie(&dok().globalnaListaUsuniete);
    dok().ustawDokumentZmodyfikowany();
    EXPECT_EQ(znajdz<QLabel>("twPostepProjektu")->text(), QStringLiteral("Project progress: 42.86% (3/7)"));

    // Both locales are put back so later tests run with the ones that were set before this test.
    QLocale::setDefault(staryQLocale);
    std::setlocale(LC_ALL, staryLocale.c_str());
    // The C locale could not be switched, so only the Qt side of the check ran.
    if (!jestPolski)
        std::cout << "[ note ] pl_PL.UTF-8 is not installed: only Qt's default locale was Polish\n";
}

// ---------------------------------------------------------------------------------------
// The unsaved-changes question

TEST_F(GlowneOknoTest, NewProjectAsksAndFollowsEachAnswer)
{
    GlowneOkno& g = tworz();
    // Unmodified: at once, no question.
    kliknij("ibNowyProjekt");
    EXPECT_TRUE(OknoKomunikatu::otwarte().isEmpty());

    // After the change the same button asks first; the project stays as it is until the question
    // is answered.
    zmodyfikuj();
    kliknij("ibNowyProjekt");
    OknoKomunikatu* k = komunikat();
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->tytul(), QStringLiteral("Save changes?"));
    EXPECT_EQ(k->tekst(), QStringLiteral("There are unsaved changes. Do you want to save the changes you have made?"));
    // The buttons are Cancel, No and Yes, in that order, with Cancel as the default.
    EXPECT_EQ(k->akcje(),
              (std::vector<AkcjaKomunikatu>{AkcjaKomunikatu::anuluj, AkcjaKomunikatu::nie, AkcjaKomunikatu::tak}));
    EXPECT_EQ(k->domyslna(), AkcjaKomunikatu::anuluj);
    EXPECT_TRUE(k->isModal());
    // The button text is padded with three spaces on each side.
    EXPECT_EQ(k->przycisk(AkcjaKomunikatu::tak)->text(), QStringLiteral("   Yes   "));
    // The buttons stand left to right in that order.
    EXPECT_LT(k->przycisk(AkcjaKomunikatu::anuluj)->x(), k->przycisk(AkcjaKomunikatu::nie)->x());
    EXPECT_LT(k->przycisk(AkcjaKomunikatu::nie)->x(), k->przycisk(AkcjaKomunikatu::tak)->x());

    // Cancel leaves the project untouched: its one entry and its modified state remain.
    odpowiedz(AkcjaKomunikatu::anuluj);
    EXPECT_EQ(liczbaWpisow(), 1u);
    EXPECT_TRUE(dok().czyDokumentZmodyfikowany());

    // Yes on a never-saved project asks for a name; cancelling leaves everything.
    kliknij("ibNowyProjekt");
    // Yes on a never-saved project opens Save as; cancelling that dialog abandons the whole
    // new-project step and closes the question.
    odpowiedz(AkcjaKomunikatu::tak);
    ASSERT_EQ(dialogi_.size(), 1u);
    odpowiedzDialogowi(std::nullopt);
    EXPECT_EQ(liczbaWpisow(), 1u);
    EXPECT_TRUE(dok().czyDokumentZmodyfikowany());
    EXPECT_TRUE(OknoKomunikatu::otwarte().isEmpty());

    kliknij("ibNowyProjekt");
    // No drops the changes: the entry goes, the project is unmodified and the title returns to
    // Unknown.
    odpowiedz(AkcjaKomunikatu::nie);
    EXPECT_EQ(liczbaWpisow(), 0u);
    EXPECT_FALSE(dok().czyDokumentZmodyfikowany());
    EXPECT_EQ(tytul(), QStringLiteral("Zelvaro - Unknown"));

    // Yes, then a name: the project is written, then replaced by a new one.
    zmodyfikuj();
    kliknij("ibNowyProjekt");
    odpowiedz(AkcjaKomunikatu::tak);
    const QString plik = sciezka(QStringLiteral("nowy.zelv"));
    // Yes with a chosen name writes the file first and only then replaces the project with a new
    // one that has no file name.
    odpowiedzDialogowi(plik);
    EXPECT_TRUE(QFileInfo::exists(plik));
    EXPECT_EQ(liczbaWpisow(), 0u);
    EXPECT_TRUE(dok().nazwaPlikuProjektu().empty());

    // Yes with a path: written there, then new.
    g.wczytajProjekt(plik.toStdString());
    // The name set here is checked after reloading the file, which proves that Yes wrote the
    // changes before the new project replaced them.
    dok().nazwaProjektu(QStringLiteral("zapisany przez Tak"));
    zmodyfikuj();
    kliknij("ibNowyProjekt");
    odpowiedz(AkcjaKomunikatu::tak);
    EXPECT_TRUE(dialogi_.empty());
    EXPECT_EQ(liczbaWpisow(), 0u);
    EXPECT_TRUE(dok().nazwaPlikuProjektu().empty());
    g.wczytajProjekt(plik.toStdString());
    EXPECT_EQ(dok().nazwaProjektu(), QStringLiteral("zapisany przez Tak"));
}

TEST_F(GlowneOknoTest, OpenShowsTheDialogThenAsks)
{
    GlowneOkno& g = tworz();
    g.okno()->activateWindow();
    // Open shows its file dialog first, before any question about unsaved changes.
    QTest::keyClick(g.okno(), Qt::Key_O, Qt::ControlModifier);
    ASSERT_EQ(dialogi_.size(), 1u);
    const ParametryDialoguPliku& p = dialogi_[0].parametry;
    EXPECT_EQ(p.rodzaj, ParametryDialoguPliku::Rodzaj::otworzPlik);
    EXPECT_EQ(p.tytul, QStringLiteral("Open project"));
    EXPECT_EQ(p.ikona, QStringLiteral("wczytaj"));
    EXPECT_EQ(p.folderStartowy, QString::fromLocal8Bit(qgetenv("HOME")));
    EXPECT_EQ(p.filtry.size(), 2u);
    // A cancelled open dialog asks nothing and loads nothing.
    odpowiedzDialogowi(std::nullopt);
    EXPECT_TRUE(OknoKomunikatu::otwarte().isEmpty());

    zmodyfikuj();
    // A path in the test folder that is never written.
    const QString brak = sciezka(QStringLiteral("nie-ma.zelv"));
    kliknij("ibWczytajProjekt");
    // The project is modified, so choosing a file brings the question; Cancel keeps the current
    // project and its entry.
    odpowiedzDialogowi(brak);
    odpowiedz(AkcjaKomunikatu::anuluj);
    EXPECT_EQ(liczbaWpisow(), 1u);

    // No: the load runs; a file that cannot be read ends in the error box and an empty project.
    kliknij("ibWczytajProjekt");
    odpowiedzDialogowi(brak);
    // No lets the load run; the missing file ends in an error box with only OK, and after OK the
    // project is empty, unmodified and without a file name.
    odpowiedz(AkcjaKomunikatu::nie);
    OknoKomunikatu* blad = komunikat();
    ASSERT_NE(blad, nullptr);
    EXPECT_EQ(blad->tytul(), QStringLiteral("Error"));
    EXPECT_EQ(blad->akcje(), std::vector<AkcjaKomunikatu>{AkcjaKomunikatu::ok});
    EXPECT_FALSE(blad->tekst().isEmpty());
    odpowiedz(AkcjaKomunikatu::ok);
    EXPECT_EQ(liczbaWpisow(), 0u);
    EXPECT_FALSE(dok().czyDokumentZmodyfikowany());
    EXPECT_TRUE(dok().nazwaPlikuProjektu().empty());

    // An empty path does nothing at all.
    zmodyfikuj();
    // An empty path makes both entry points return at once: no question, no load, and the modified
    // entry stays.
    g.wczytajProjektZeSprawdzeniemZmodyfikowaniaAktualnego({});
    g.wczytajProjekt({});
    EXPECT_TRUE(OknoKomunikatu::otwarte().isEmpty());
    EXPECT_EQ(liczbaWpisow(), 1u);
}

namespace {

// Builds mime data holding the paths as local-file URLs and sends a drag-enter and then a drop to
// cel at 50,50, the order in which a real drag ends on a widget; sendEvent delivers both at once.
void upusc(QWidget* cel, const QStringList& sciezki)
{
    QMimeData dane;
    QList<QUrl> adresy;
    for (const QString& s : sciezki)
        adresy << QUrl::fromLocalFile(s);
    dane.setUrls(adresy);
    QDragEnterEvent wejscie(QPoint(50, 50), Qt::CopyAction, &dane, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(cel, &wejscie);
    QDropEvent upuszczenie(QPointF(50, 50), Qt::CopyAction, &dane, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(cel, &upuszczenie);
}

} // namespace

TEST_F(GlowneOknoTest, DroppedFilesOpenTheLastAfterTheQuestion)
{
    GlowneOkno& g = tworz();
    zmodyfikuj();
    // The three files do not exist yet; the question comes before any of them is read.
    const QStringList pliki = {sciezka(QStringLiteral("a.zelv")), sciezka(QStringLiteral("b.zelv")),
                               sciezka(QStringLiteral("c.zelv"))};
    upusc(g.okno(), pliki);
    ASSERT_NE(komunikat(), nullptr);
    EXPECT_EQ(komunikat()->tytul(), QStringLiteral("Save changes?"));
    // Cancel keeps the modified project with its one entry.
    odpowiedz(AkcjaKomunikatu::anuluj);
    EXPECT_EQ(liczbaWpisow(), 1u);

    // Another window, or nothing dropped: no effect.
    QWidget obce;
    // Files reported for another widget, or an empty list, change nothing and ask nothing.
    g.obsluzUpuszczonePliki({pliki[0].toStdString()}, &obce);
    g.obsluzUpuszczonePliki({}, g.okno());
    EXPECT_TRUE(OknoKomunikatu::otwarte().isEmpty());

    // Each file holds a project named after its base name ("a", "b", "c"), so the loaded name
    // tells which file was opened.
    for (const QString& p : pliki)
        zapiszJson(p, projekt(QFileInfo(p).baseName().toStdString()));
    upusc(g.okno(), pliki);
    // No lets the load run; of several dropped files only the last, c.zelv, is opened, and its
    // path goes to the document and the title.
    odpowiedz(AkcjaKomunikatu::nie);
    EXPECT_EQ(dok().nazwaProjektu(), QStringLiteral("c"));
    EXPECT_EQ(dok().nazwaPlikuProjektu(), pliki[2].toStdString());
    EXPECT_EQ(tytul(), QStringLiteral("Zelvaro - ") + pliki[2]);
    EXPECT_TRUE(OknoKomunikatu::otwarte().isEmpty());

    // Unmodified: opened at once.
    upusc(g.okno(), {pliki[0]});
    EXPECT_EQ(dok().nazwaProjektu(), QStringLiteral("a"));
}

// ---------------------------------------------------------------------------------------
// Closing

TEST_F(GlowneOknoTest, ClosingAnUnmodifiedProjectStoresTheGeometry)
{
    GlowneOkno& g = tworz();
    // With the last-project start action, closing rewrites plikDoOtwarcia with the project's path,
    // empty for a never-saved project.
    konf().dzialaniePoUruchomieniu = DzialaniePoUruchomieniu::wyswietlOstatniProjekt;
    konf().plikDoOtwarcia = "/stary/projekt.zelv";
    g.okno()->move(40, 30);
    g.okno()->resize(900, 500);
    // QPointer turns null when the window is deleted; the deletion is deferred, so the posted
    // DeferredDelete events are flushed before checking.
    QPointer<QWidget> okno = g.okno();
    EXPECT_TRUE(okno->close());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(okno.isNull());
    // The GlowneOkno object goes away together with its window.
    EXPECT_TRUE(glowne_.isNull());
    EXPECT_EQ(konf().plikDoOtwarcia, "") << "a never-saved project leaves nothing to open";
    // The window state is stored as 1 for normal; the cases below store 2 for maximised and 3 for
    // minimised, and the rectangle is position and size without the frame.
    EXPECT_EQ(konf().stanOkna, 1);
    EXPECT_EQ(konf().oknoX, 40);
    EXPECT_EQ(konf().oknoY, 30);
    EXPECT_EQ(konf().oknoSzerokosc, 900);
    EXPECT_EQ(konf().oknoWysokosc, 500);
}

// Every move or resize in the normal state is the window's own rectangle at once, whatever
// follows it with nothing between: a maximise, full screen, a minimise or a quit. Maximised,
// full screen or minimised, the window stores the rectangle it is restored to, not the screen
// it covers, then and long after. A window manager may send the maximised geometry just before
// the maximised state (xfwm4) or just after it (openbox, metacity): that geometry is never the
// user's, the first time or again. What it sends while the window stays maximised (another
// maximised geometry for a changed work area, full screen and back) changes nothing.
TEST_F(GlowneOknoTest, EveryMoveOrResizeIsTheWindowsOwnRectangleWhateverFollowsAtOnce)
{
    GlowneOkno& g = tworz();
    auto* okno = static_cast<OknoGlowneUI*>(g.okno());
    // The screen's area without panels; a maximised window fills it.
    const QRect ekran = okno->screen()->availableGeometry();
    // The frame's width on each side, taken as the difference between frame and client rectangles;
    // subtracting it from the screen area gives the client rectangle of a maximised window.
    const QMargins ramka(okno->geometry().left() - okno->frameGeometry().left(),
                         okno->geometry().top() - okno->frameGeometry().top(),
                         okno->frameGeometry().right() - okno->geometry().right(),
                         okno->frameGeometry().bottom() - okno->geometry().bottom());
    // What follows the user's move or resize at once, with no event handled in between.
    enum class Potem {
        maksymalizacja,
        geometriaPrzedMaksymalizacja,
        innaGeometriaZmaksymalizowana,
        pelnyEkranIZPowrotem,
        pelnyEkran,
        minimalizacja,
        zamkniecie
    };
    // Each case gives the position and size the user chooses, what follows, whether the window is
    // then minimised, and the state that must be stored.
    const struct {
        const char* opis;
        QPoint pozycja; // the user moves the window from 40,30 to here
        QSize rozmiar; // and resizes it from 900x500 to this
        Potem potem;
        bool minimalizuj; // then minimises it
        int zapisanyStan;
    } przypadki[] = {
        {"a resize, then the maximised geometry and state, full screen and back",
         {40, 30},
         {930, 520},
         Potem::pelnyEkranIZPowrotem,
         false,
         2},
        {"a move, then maximise", {100, 70}, {900, 500}, Potem::maksymalizacja, false, 2},
        {"a resize, then maximise", {40, 30}, {950, 540}, Potem::maksymalizacja, false, 2},
        {"a move, then maximise and minimise", {60, 50}, {900, 500}, Potem::maksymalizacja, true, 3},
        {"a move, then the maximised geometry and state",
         {70, 40},
         {900, 500},
         Potem::geometriaPrzedMaksymalizacja,
         false,
         2},
        {"a resize, then the maximised geometry, state, minimise",
         {40, 30},
         {920, 520},
         Potem::geometriaPrzedMaksymalizacja,
         true,
         3},
        // The first maximised geometry for a bigger work area, the second once a panel took
        // its room.
        {"a move, then a maximised geometry, the state and another maximised geometry",
         {70, 40},
         {900, 500},
         Potem::innaGeometriaZmaksymalizowana,
         false,
         2},
        // Touching the screen's edges, yet smaller than the screen: the user's.
        {"a move to the screen's top left corner, then the maximised geometry and state",
         ekran.topLeft(),
         {900, 500},
         Potem::geometriaPrzedMaksymalizacja,
         false,
         2},
        {"a move down to the screen's bottom edge, then the maximised geometry and state",
         {40, ekran.bottom() + 1 - 500 - ramka.top() - ramka.bottom()},
         {900, 500},
         Potem::geometriaPrzedMaksymalizacja,
         false,
         2},
        {"a resize, then full screen", {40, 30}, {940, 530}, Potem::pelnyEkran, false, 1},
        {"a move, then minimise", {90, 20}, {900, 500}, Potem::minimalizacja, false, 3},
        {"a move, then quit", {80, 60}, {900, 500}, Potem::zamkniecie, false, 1},
    };
    // Two passes: in the second, the window has already seen the maximised geometry once, and it
    // must still never be taken as the user's.
    for (int raz = 0; raz < 2; ++raz) { // the maximised geometry is known the second time
        for (const auto& p : przypadki) {
            const std::string opis = p.opis + std::string(raz ? ", again" : "");
            // Each case starts from a normal window at 40,30 with 900x500; the events are run so
            // the platform settles first, and ASSERT makes sure the start is that rectangle.
            okno->setWindowState(Qt::WindowNoState);
            QApplication::processEvents();
            okno->resize(900, 500);
            okno->move(40, 30);
            QApplication::processEvents();
            ASSERT_EQ(QRect(okno->pos(), okno->size()), QRect(40, 30, 900, 500)) << opis;

            // What the user does, and what follows at once.
            okno->move(p.pozycja);
            okno->resize(p.rozmiar);
            // The rectangle that must be stored however the case goes on.
            const QRect wlasna(okno->pos(), okno->size());
            // The client rectangle a maximised window gets on this screen.
            const QRect zmaksymalizowana = ekran.marginsRemoved(ramka);
            switch (p.potem) {
            case Potem::innaGeometriaZmaksymalizowana:
                // The platform then gives the maximised window the one of the screen as it is.
                okno->setGeometry(zmaksymalizowana.adjusted(0, -30, 0, 0));
                ASSERT_EQ(okno->windowState(), Qt::WindowNoState) << opis;
                okno->setWindowState(Qt::WindowMaximized);
                ASSERT_TRUE(QTest::qWaitFor([&] { return okno->geometry() == zmaksymalizowana; })) << opis;
                break;
            case Potem::pelnyEkranIZPowrotem:
                // The case's text gives the order: the maximised geometry and state first, then
                // full screen.
                maksymalizujGeometriaPrzedStanem(okno);
                okno->setWindowState(Qt::WindowFullScreen);
                // Full screen gives a geometry other than the maximised one; the save taken while
                // full screen must still give the user's rectangle.
                ASSERT_TRUE(QTest::qWaitFor([&] { return okno->geometry() != zmaksymalizowana; })) << opis;
                g.przedZamknieciem();
                EXPECT_EQ(QRect(konf().oknoX, konf().oknoY, konf().oknoSzerokosc, konf().oknoWysokosc), wlasna)
                    << opis << ", full screen";
                // Back to maximised, so this case stores state 2.
                okno->setWindowState(Qt::WindowMaximized);
                ASSERT_TRUE(QTest::qWaitFor([&] { return okno->geometry() == zmaksymalizowana; })) << opis;
                break;
            case Potem::geometriaPrzedMaksymalizacja:
                // The maximised geometry arrives while the state is still normal, and ASSERT
                // confirms that; it must not be taken as the user's rectangle.
                okno->setGeometry(zmaksymalizowana);
                ASSERT_EQ(okno->windowState(), Qt::WindowNoState) << opis;
                // Goes on to set the maximised state, the second half of this order.
                [[fallthrough]];
            case Potem::maksymalizacja: okno->setWindowState(Qt::WindowMaximized); break;
            case Potem::pelnyEkran: okno->setWindowState(Qt::WindowFullScreen); break;
            case Potem::minimalizacja: okno->setWindowState(Qt::WindowMinimized); break;
            // The quit case changes nothing more; the rectangle is stored as the user left it.
            case Potem::zamkniecie: break;
            }
            // Minimising and quitting leave the geometry as it is, so waiting for a new rectangle
            // would only time out.
            if (p.potem != Potem::minimalizacja && p.potem != Potem::zamkniecie) {
                // The platform gives the window the screen.
                ASSERT_TRUE(QTest::qWaitFor([&] { return QRect(okno->pos(), okno->size()) != wlasna; })) << opis;
            }
            // Adds the minimised bit and keeps the maximised one, so the stored state becomes 3
            // while the rectangle stays the user's.
            if (p.minimalizuj)
                okno->setWindowState(okno->windowState() | Qt::WindowMinimized);
            // przedZamknieciem copies the state and rectangle into konf(); called now, before the
            // platform's late events, and again after them.
            g.przedZamknieciem();
            EXPECT_EQ(konf().stanOkna, p.zapisanyStan) << opis;
            EXPECT_EQ(QRect(konf().oknoX, konf().oknoY, konf().oknoSzerokosc, konf().oknoWysokosc), wlasna) << opis;
            // Long after, once every event has come.
            QApplication::processEvents();
            QCoreApplication::sendPostedEvents();
            g.przedZamknieciem();
            EXPECT_EQ(QRect(konf().oknoX, konf().oknoY, konf().oknoSzerokosc, konf().oknoWysokosc), wlasna)
                << opis << ", later";
        }
    }
}

TEST_F(GlowneOknoTest, ClosingAModifiedProjectAsks)
{
    GlowneOkno& g = tworz();
    QPointer<QWidget> okno = g.okno();
    zmodyfikuj();
    // The empty-project start action, so the close must leave plikDoOtwarcia as it is.
    konf().dzialaniePoUruchomieniu = DzialaniePoUruchomieniu::wyswietlPustyProjekt;
    konf().plikDoOtwarcia = "/zostaje.zelv";

    // close() returns false while the question is open; the answer decides what happens after.
    EXPECT_FALSE(okno->close());
    odpowiedz(AkcjaKomunikatu::anuluj);
    EXPECT_TRUE(okno->isVisible());
    EXPECT_EQ(konf().plikDoOtwarcia, "/zostaje.zelv") << "only the last-project action copies the path";
    // The geometry is copied before the question, so it is stored even when the close is
    // cancelled.
    EXPECT_EQ(konf().oknoSzerokosc, okno->width()) << "the geometry is copied even when the close is cancelled";

    // Yes on a never-saved project: Save as; cancelling it keeps the window open.
    EXPECT_FALSE(okno->close());
    odpowiedz(AkcjaKomunikatu::tak);
    ASSERT_EQ(dialogi_.size(), 1u);
    // A cancelled Save as cancels the close: the window is not deleted even after deferred deletes
    // run, and the project stays modified.
    odpowiedzDialogowi(std::nullopt);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(okno.isNull());
    EXPECT_TRUE(okno->isVisible());
    EXPECT_TRUE(dok().czyDokumentZmodyfikowany());

    // No closes at once without writing anything.
    EXPECT_FALSE(okno->close());
    // No closes and deletes the window without writing any file, so folder_ stays empty.
    odpowiedz(AkcjaKomunikatu::nie);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(okno.isNull());
    EXPECT_TRUE(QDir(folder_.path()).isEmpty());
}

TEST_F(GlowneOknoTest, ClosingAfterSaveAsClosesAndRemembersTheNewPath)
{
    GlowneOkno& g = tworz();
    QPointer<QWidget> okno = g.okno();
    // The last-project start action lets the close store the new path.
    konf().dzialaniePoUruchomieniu = DzialaniePoUruchomieniu::wyswietlOstatniProjekt;
    zmodyfikuj();
    EXPECT_FALSE(okno->close());
    odpowiedz(AkcjaKomunikatu::tak);
    const QString plik = sciezka(QStringLiteral("zamkniety.zelv"));
    // Yes, then a name: the project is saved, the window closes, and plikDoOtwarcia takes the new
    // path.
    odpowiedzDialogowi(plik);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(okno.isNull());
    EXPECT_TRUE(QFileInfo::exists(plik));
    EXPECT_EQ(konf().plikDoOtwarcia, plik.toStdString());
}

// ---------------------------------------------------------------------------------------
// Save as and failing saves

TEST_F(GlowneOknoTest, SaveAsRefusesANameWhoseStoreExists)
{
    tworz();
    zmodyfikuj();
    // A file store folder sits beside the project file, named after its base name with "_fstore":
    // zajety.zelv pairs with zajety_fstore.
    ASSERT_TRUE(QDir(folder_.path()).mkdir(QStringLiteral("zajety_fstore")));
    const QString plik = sciezka(QStringLiteral("zajety.zelv"));
    kliknij("ibZapiszProjektJako");
    odpowiedzDialogowi(plik);
    OknoKomunikatu* k = komunikat();
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->tytul(), QStringLiteral("Error"));
    // The message names the existing store folder with a trailing slash.
    EXPECT_EQ(k->tekst(), QStringLiteral("The document can not be saved under the selected name because there is a "
                                         "file storage folder for that name. Choose a different file name or rename "
                                         "the folder %1.")
                              .arg(folder_.path() + QStringLiteral("/zajety_fstore/")));
    odpowiedz(AkcjaKomunikatu::ok);
    // Nothing is written; the project stays modified, titled Unknown with '*', and Save stays
    // enabled.
    EXPECT_FALSE(QFileInfo::exists(plik));
    EXPECT_TRUE(dok().czyDokumentZmodyfikowany());
    EXPECT_EQ(tytul(), QStringLiteral("Zelvaro - *Unknown"));
    EXPECT_TRUE(akcja(Akcja::zapiszProjekt)->isEnabled());
}

TEST_F(GlowneOknoTest, SaveAsCopiesTheStoreAndLeavesTheOldOne)
{
    tworz();
    zmodyfikuj();
    const QString stary = sciezka(QStringLiteral("stary.zelv"));
    kliknij("ibZapiszProjektJako");
    odpowiedzDialogowi(stary);
    ASSERT_TRUE(QFileInfo::exists(stary));
    // A store with one file is made for the saved project after its first save.
    ASSERT_TRUE(QDir().mkpath(sciezka(QStringLiteral("stary_fstore/1"))));
    zapiszJson(sciezka(QStringLiteral("stary_fstore/1/notatka.json")), nlohmann::json{{"a", 1}});
    // The old file's bytes, to show that Save as leaves it as it was.
    const QByteArray staryPlik = bajty(stary);

    const QString nowy = sciezka(QStringLiteral("nowy.zelv"));
    kliknij("ibZapiszProjektJako");
    // Save as copies the store to the new name's store and keeps the old store and file; the
    // document and title move to the new path.
    odpowiedzDialogowi(nowy);
    EXPECT_TRUE(OknoKomunikatu::otwarte().isEmpty());
    EXPECT_TRUE(QFileInfo::exists(sciezka(QStringLiteral("nowy_fstore/1/notatka.json"))));
    EXPECT_TRUE(QFileInfo::exists(sciezka(QStringLiteral("stary_fstore/1/notatka.json"))));
    EXPECT_EQ(bajty(stary), staryPlik);
    EXPECT_EQ(dok().nazwaPlikuProjektu(), nowy.toStdString());
    EXPECT_EQ(tytul(), QStringLiteral("Zelvaro - ") + nowy);

    // Under its own name, a project with a store is refused too.
    kliknij("ibZapiszProjektJako");
    // Saving again under the current name is refused too, because nowy_fstore exists once the
    // store has been copied.
    odpowiedzDialogowi(nowy);
    ASSERT_NE(komunikat(), nullptr);
    EXPECT_TRUE(komunikat()->tekst().contains(QStringLiteral("nowy_fstore/")));
    odpowiedz(AkcjaKomunikatu::ok);
}

TEST_F(GlowneOknoTest, AFailedSaveAsRemovesWhatItCreated)
{
    tworz();
    zmodyfikuj();
    const QString stary = sciezka(QStringLiteral("z.zelv"));
    kliknij("ibZapiszProjektJako");
    odpowiedzDialogowi(stary);
    ASSERT_TRUE(QDir().mkpath(sciezka(QStringLiteral("z_fstore/1"))));
    zapiszJson(sciezka(QStringLiteral("z_fstore/1/f.json")), nlohmann::json{{"a", 1}});
    // Modified again, so the checks after the failure show that the modified state survives it.
    zmodyfikuj();

    // The file's place is taken by a folder: the store was copied, the write fails.
    const QString cel = sciezka(QStringLiteral("folder.zelv"));
    // A folder in the target file's place: the store copy can be made, but writing the project
    // file fails.
    ASSERT_TRUE(QDir().mkdir(cel));
    kliknij("ibZapiszProjektJako");
    odpowiedzDialogowi(cel);
    ASSERT_NE(komunikat(), nullptr);
    EXPECT_EQ(komunikat()->tytul(), QStringLiteral("Error"));
    odpowiedz(AkcjaKomunikatu::ok);
    // The failed Save as removes the store it copied, leaves the folder in place and the old store
    // whole, and keeps the old path and the modified state.
    EXPECT_FALSE(QFileInfo::exists(sciezka(QStringLiteral("folder_fstore"))));
    EXPECT_TRUE(QFileInfo(cel).isDir());
    EXPECT_TRUE(QFileInfo::exists(sciezka(QStringLiteral("z_fstore/1/f.json"))));
    EXPECT_EQ(dok().nazwaPlikuProjektu(), stary.toStdString());
    EXPECT_TRUE(dok().czyDokumentZmodyfikowany());
    EXPECT_EQ(tytul(), QStringLiteral("Zelvaro - *") + stary);
    EXPECT_TRUE(akcja(Akcja::zapiszProjekt)->isEnabled());

    // The same name can be tried again once its place is free.
    ASSERT_TRUE(QDir().rmdir(cel));
    kliknij("ibZapiszProjektJako");
    odpowiedzDialogowi(cel);
    EXPECT_TRUE(OknoKomunikatu::otwarte().isEmpty());
    EXPECT_TRUE(QFileInfo(cel).isFile());
    EXPECT_TRUE(QFileInfo::exists(sciezka(QStringLiteral("folder_fstore/1/f.json"))));
}

TEST_F(GlowneOknoTest, ASaveThatFailsKeepsTheOldFileAndTheModifiedState)
{
    GlowneOkno& g = tworz();
    zmodyfikuj();
    const QString plik = sciezka(QStringLiteral("pelny.zelv"));
    kliknij("ibZapiszProjektJako");
    odpowiedzDialogowi(plik);
    const QByteArray stare = bajty(plik);
    // The first save must have written something, or the later comparison of bytes would prove
    // nothing.
    ASSERT_FALSE(stare.isEmpty());
    // More changes so the project to write is larger than before.
    for (int i = 0; i < 50; ++i)
        zmodyfikuj();

    // A disk that is full after 64 bytes.
    {
        // MalyDysk stays in force only until the end of the braces; the error box is answered
        // after it is gone.
        testy::MalyDysk maly(64);
        g.okno()->activateWindow();
        QTest::keyClick(g.okno(), Qt::Key_S, Qt::ControlModifier);
    }

    ASSERT_NE(komunikat(), nullptr);
    EXPECT_EQ(komunikat()->tytul(), QStringLiteral("Error"));
    odpowiedz(AkcjaKomunikatu::ok);
    // The failed save leaves the old file byte for byte, and the project stays modified with Save
    // enabled.
    EXPECT_EQ(bajty(plik), stare);
    EXPECT_EQ(tytul(), QStringLiteral("Zelvaro - *") + plik);
    EXPECT_TRUE(akcja(Akcja::zapiszProjekt)->isEnabled());

    // A close whose save fails keeps the window.
    QPointer<QWidget> okno = g.okno();
    {
        testy::MalyDysk maly(64);
        EXPECT_FALSE(okno->close());
        // Yes saves before closing; with the save failing, the error shows and the window is kept.
        odpowiedz(AkcjaKomunikatu::tak);
    }
    ASSERT_NE(komunikat(), nullptr);
    odpowiedz(AkcjaKomunikatu::ok);
    // Deferred deletes are run to show the window was not scheduled for deletion.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(okno.isNull());
    EXPECT_EQ(bajty(plik), stare);
}

// ---------------------------------------------------------------------------------------
// Loading

TEST_F(GlowneOknoTest, LoadWarningsOfAFileWithThreeProblems)
{
    // Three fields are removed from an otherwise valid project.
    nlohmann::json j = projekt("trzy");
    j["project_info"].erase("description");
    j["project_info"].erase("uuid");
    j.erase("window_deleted");
    const QString plik = sciezka(QStringLiteral("trzy.zelv"));
    zapiszJson(plik, j);

    GlowneOkno& g = tworz();
    g.wczytajProjekt(plik.toStdString());
    // ASSERT first, because the next lines dereference the warnings window and its okno().
    ASSERT_NE(znajdz<OknoOstrzezen>("oknoOstrzezen"), nullptr);
    ASSERT_NE(znajdz<OknoOstrzezen>("oknoOstrzezen")->okno(), nullptr);
    EXPECT_TRUE(znajdz<OknoOstrzezen>("oknoOstrzezen")->okno()->isVisible());
    // Warnings are numbered from 0 in the order they are found, each as "Warning n:", its text and
    // a blank line; the load still completes with the project's name.
    EXPECT_EQ(znajdz<OknoOstrzezen>("oknoOstrzezen")->tekstOstrzezen(),
              QStringLiteral("Warning 0:\nNo project description - file corrupted!\n\n"
                             "Warning 1:\nNo project uuid - file corrupted!\n\n"
                             "Warning 2:\nNo data of window deleted - file corrupted!\n\n"));
    EXPECT_EQ(dok().nazwaProjektu(), QStringLiteral("trzy"));
    // Hidden before the next load, so the next check shows whether that load opens the warnings
    // window again.
    znajdz<OknoOstrzezen>("oknoOstrzezen")->ukryj();

    // A clean file afterwards shows nothing.
    const QString czysty = sciezka(QStringLiteral("czysty.zelv"));
    zapiszJson(czysty, projekt("czysty"));
    g.wczytajProjekt(czysty.toStdString());
    // A file with no problems leaves the warnings window with no okno() and shows no message box.
    EXPECT_EQ(znajdz<OknoOstrzezen>("oknoOstrzezen")->okno(), nullptr);
    EXPECT_TRUE(OknoKomunikatu::otwarte().isEmpty());
}

// ---------------------------------------------------------------------------------------
// Start-up action

TEST_F(GlowneOknoTest, StartUpWithoutAProjectAndWithAMissingOne)
{
    konf().dzialaniePoUruchomieniu = DzialaniePoUruchomieniu::wyswietlOstatniProjekt;
    // The last-project action with no path stored opens nothing and shows no error.
    konf().plikDoOtwarcia.clear();
    tworz({"zelvaro"}, false);
    EXPECT_TRUE(OknoKomunikatu::otwarte().isEmpty());
    // The window is deleted before the next tworz() builds another one.
    delete glowne_->okno();

    // A path to a file that does not exist.
    konf().plikDoOtwarcia = sciezka(QStringLiteral("zniknal.zelv")).toStdString();
    konf().dzialaniePoUruchomieniu = DzialaniePoUruchomieniu::wyswietlPustyProjekt;
    tworz({"zelvaro"}, false);
    // The empty-project action ignores plikDoOtwarcia, so the missing file gives no error.
    EXPECT_TRUE(OknoKomunikatu::otwarte().isEmpty()) << "action 0 opens nothing";
    delete glowne_->okno();

    // The selected-project action with no argument loads plikDoOtwarcia; the missing file ends in
    // the error box and an empty project without a file name.
    konf().dzialaniePoUruchomieniu = DzialaniePoUruchomieniu::wyswietlWybranyProjekt;
    tworz({"zelvaro"}, false);
    ASSERT_NE(komunikat(), nullptr);
    EXPECT_EQ(komunikat()->tytul(), QStringLiteral("Error"));
    EXPECT_EQ(liczbaWpisow(), 0u);
    EXPECT_TRUE(dok().nazwaPlikuProjektu().empty());
}

TEST_F(GlowneOknoTest, StartUpArgumentIsTakenAgainstTheCurrentFolder)
{
    zapiszJson(sciezka(QStringLiteral("arg.zelv")), projekt("z argumentu"));
    konf().dzialaniePoUruchomieniu = DzialaniePoUruchomieniu::wyswietlWybranyProjekt;
    konf().plikDoOtwarcia = "/nie/ten.zelv";
    const QString biezacy = QDir::currentPath();
    // The argument is relative, so the current folder is set to the test folder while the window
    // is built and restored right after.
    ASSERT_TRUE(QDir::setCurrent(folder_.path()));
    // The first argument after the program name is opened instead of plikDoOtwarcia; inny.zelv,
    // which does not exist, causes no error.
    tworz({"zelvaro", "arg.zelv", "inny.zelv"}, false);
    QDir::setCurrent(biezacy);
    EXPECT_TRUE(OknoKomunikatu::otwarte().isEmpty());
    EXPECT_EQ(dok().nazwaProjektu(), QStringLiteral("z argumentu"));
    // The relative argument is stored as the full path in the test folder.
    EXPECT_EQ(dok().nazwaPlikuProjektu(), sciezka(QStringLiteral("arg.zelv")).toStdString());
}

TEST_F(GlowneOknoTest, StartUpRestoresTheSavedGeometry)
{
    konf().dzialaniePoUruchomieniu = DzialaniePoUruchomieniu::wyswietlPustyProjekt;
    konf().oknoX = 25;
    konf().oknoY = 35;
    konf().oknoSzerokosc = 800;
    konf().oknoWysokosc = 450;
    // State 1 restores a normal window and state 2 a maximised one, from the same stored
    // rectangle.
    for (const int stan : {1, 2}) {
        konf().stanOkna = stan;
        tworz({"zelvaro"}, false);
        QWidget* okno = glowne_->okno();
        EXPECT_EQ(static_cast<bool>(okno->windowState() & Qt::WindowMaximized), stan == 2);
        if (stan == 1) {
            // Fitted to the screen when it shows.
            EXPECT_EQ(okno->pos(), QPoint(25, 35));
            EXPECT_EQ(okno->size(), QSize(800, 450));
        } else {
            // Fitted before it is maximised, to the rectangle it is restored to. This screen is
            // narrower than the board needs: the window goes left as far as it must.
            glowne_->przedZamknieciem();
            const QRect ekran = okno->screen()->availableGeometry();
            EXPECT_EQ(konf().oknoY, 35);
            EXPECT_EQ(konf().oknoWysokosc, 450);
            EXPECT_LE(konf().oknoX, 25);
            EXPECT_GE(konf().oknoX, ekran.left());
            // right() + 1 is the screen's first column past its area, so the window's right edge
            // may reach it but not pass it.
            EXPECT_LE(konf().oknoX + konf().oknoSzerokosc, ekran.right() + 1);
        }
        delete okno;
    }

    // The smallest 32-bit integer leaves the position to the platform.
    konf().oknoX = Konfiguracja::pozycjaNieustawiona;
    konf().oknoY = Konfiguracja::pozycjaNieustawiona;
    konf().stanOkna = 1;
    tworz({"zelvaro"}, false);
    EXPECT_FALSE(glowne_->okno()->testAttribute(Qt::WA_Moved));
    EXPECT_FALSE(glowne_->okno()->windowState() & Qt::WindowMaximized);
}

// ---------------------------------------------------------------------------------------
// Filter bar

TEST_F(GlowneOknoTest, FilterFollowsTheTextAndTheTypeToggles)
{
    GlowneOkno& g = tworz();
    Wpis* blad = dok().tworzWpisWGlobalnejLiscie(&dok().globalnaListaNowe);
    blad->typWpisu(TypWpisu::blad);
    blad->tytul(QStringLiteral("Awaria zapisu"));
    Wpis* funkcja = dok().tworzWpisWGlobalnejLiscie(&dok().globalnaListaNowe);
    funkcja->typWpisu(TypWpisu::funkcjonalnosc);
    funkcja->tytul(QStringLiteral("Eksport"));
    // filtruj() applies the current filter; with everything on, both entries show.
    g.filtruj();
    EXPECT_EQ(oknoWpisow("oknoWpisowNowe")->listaWpisow().size(), 2u);

    // Type button 1 hides the bug entry, leaving only the feature; the second click shows it
    // again.
    QTest::mouseClick(przyciskFiltru(1), Qt::LeftButton);
    EXPECT_EQ(oknoWpisow("oknoWpisowNowe")->listaWpisow(), std::vector<Wpis*>{funkcja});
    QTest::mouseClick(przyciskFiltru(1), Qt::LeftButton);
    // The text filter ignores case: "AWARIA" matches "Awaria zapisu".
    QTest::keyClicks(znajdz<QLineEdit>("elFiltrTekstowy"), QStringLiteral("AWARIA"));
    EXPECT_EQ(oknoWpisow("oknoWpisowNowe")->listaWpisow(), std::vector<Wpis*>{blad});
    znajdz<QLineEdit>("elFiltrTekstowy")->clear();

    // All six off: mask 0, nothing shown.
    for (std::uint64_t typ : {1u, 2u, 4u, 8u, 16u, 32u})
        QTest::mouseClick(przyciskFiltru(typ), Qt::LeftButton);
    EXPECT_TRUE(oknoWpisow("oknoWpisowNowe")->listaWpisow().empty());
    for (std::uint64_t typ : {1u, 2u, 4u, 8u, 16u, 32u})
        QTest::mouseClick(przyciskFiltru(typ), Qt::LeftButton);
    EXPECT_EQ(oknoWpisow("oknoWpisowNowe")->listaWpisow().size(), 2u);

    // Filter only on the button, read at each event.
    konf().filtrujTylkoPoKliknieciuPrzycisku = true;
    QTest::keyClicks(znajdz<QLineEdit>("elFiltrTekstowy"), QStringLiteral("eksp"));
    QTest::mouseClick(przyciskFiltru(2), Qt::LeftButton);
    EXPECT_EQ(oknoWpisow("oknoWpisowNowe")->listaWpisow().size(), 2u);
    // The button applies both the text and the toggled type at once: "eksp" matches only the
    // feature, whose type is now off.
    QTest::mouseClick(g.findChild<QToolButton*>(QStringLiteral("ibFiltruj")), Qt::LeftButton);
    EXPECT_TRUE(oknoWpisow("oknoWpisowNowe")->listaWpisow().empty()) << "\"eksp\" matches only the feature, now hidden";
    konf().filtrujTylkoPoKliknieciuPrzycisku = false;
    // With live filtering back, turning the feature type on shows it, and the "eksp" still in the
    // field keeps the bug entry out.
    QTest::mouseClick(przyciskFiltru(2), Qt::LeftButton);
    EXPECT_EQ(oknoWpisow("oknoWpisowNowe")->listaWpisow(), std::vector<Wpis*>{funkcja});
}

// ---------------------------------------------------------------------------------------
// Language

TEST_F(GlowneOknoTest, LanguageRefreshReappliesTheTexts)
{
    GlowneOkno& g = tworz();
    dok().nazwaProjektu(QStringLiteral("Tablica"));
    // A new language shows only after aktualizujTlumaczenie, which sets the texts again from their
    // keys.
    ustawJezyk(QStringLiteral("pl"));
    g.aktualizujTlumaczenie();
    EXPECT_EQ(znajdz<QPushButton>("cbPokazArchiwum")->text(), tlumacz("MAINWIN_BTN_TITLE_SHOWHIDE_STORYLIST_ARCHIVE"));
    EXPECT_EQ(g.findChild<QToolButton*>(QStringLiteral("ibNowyProjekt"))->toolTip(),
              tlumacz("MAINWIN_BTN_TOOLTIP_NEW_PROJECT"));
    EXPECT_EQ(znajdz<QLabel>("twNazwaProjektu")->text(),
              tlumacz("MAINWIN_TEXTWGET_TITLE_PROJECT_NAME") + QStringLiteral(" Tablica"));
    EXPECT_EQ(oknoWpisow("oknoWpisowNowe")->caption()->text(),
              tlumacz("STORYLISTWIN_TITLE_NEW") + QStringLiteral(" (0/0)"));
    // The Polish text must differ from the English one, or the checks above would pass without any
    // refresh.
    EXPECT_NE(tlumacz("MAINWIN_TEXTWGET_TITLE_PROJECT_NAME"), QStringLiteral("Project name:"));
}

TEST_F(GlowneOknoTest, AHiddenListsCardsTakeTheLanguageWhenTheListIsShown)
{
    GlowneOkno& g = tworz();
    // Makes an entry with the given status and one comment through ZmianaWpisu; zakoncz()
    // completes the change.
    auto zKomentarzem = [this](StatusWpisu status) {
        ZmianaWpisu zmiana(&dok(), utworzWpis(dok(), {QStringLiteral("karta"),
                                                      {},
                                                      status,
                                                      TypWpisu::blad,
                                                      OszacowanieWpisu::punkty1,
                                                      OszacowanieWpisu::punkty1}));
        zmiana.dodajKomentarz(QStringLiteral("uwaga"));
        zmiana.zakoncz();
    };
    // One card in the hidden archive list, one in the visible new list.
    zKomentarzem(StatusWpisu::zarchiwizowany);
    zKomentarzem(StatusWpisu::nowy);
    // Runs pending events so the cards exist before their tooltips are read.
    QCoreApplication::processEvents();
    auto podpowiedz = [this](const char* okno) {
        return oknoWpisow(okno)->findChild<QWidget*>(QStringLiteral("imgCzyJestKomentarz"))->toolTip();
    };
    auto oczekiwana = [] {
        // The comment icon's tooltip with the count 1, formatted in the current language.
        return tlumaczFormat("STORY_TEMPL_ICON_LINE_COMMENT_ICON_TOOLTIP_WITH_COUNT_%s", {QStringLiteral("1")});
    };
    const QString angielska = oczekiwana();
    ustawJezyk(QStringLiteral("pl"));
    // The two languages must give different tooltips, or the loop could not tell a refresh from
    // none.
    ASSERT_NE(oczekiwana(), angielska);

    // In each language the visible list follows aktualizujTlumaczenie, and the archive list,
    // hidden during the refresh, takes the current language once it is shown; it is hidden again
    // for the next round, and the English round checks switching back.
    for (const char* jezyk : {"pl", "en"}) {
        SCOPED_TRACE(jezyk);
        ustawJezyk(QString::fromLatin1(jezyk));
        g.aktualizujTlumaczenie();
        EXPECT_EQ(podpowiedz("oknoWpisowNowe"), oczekiwana());
        kliknij("cbPokazArchiwum");
        EXPECT_EQ(podpowiedz("oknoWpisowArchiwum"), oczekiwana());
        kliknij("cbPokazArchiwum");
    }
}
