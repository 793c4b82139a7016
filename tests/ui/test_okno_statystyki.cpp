/*
 * Opens the statistics window from the main window's toolbar and checks what it shows for projects
 * built card by card. It reads value labels by object name and the three bar charts through their
 * bars' values, captions and colours, and it reads back an ODT export's zip members with libzip. A
 * fixture clock fixes durations, and switched locales show that figures keep a decimal point. A
 * window closed earlier is flushed before each opening, so the next one shows current data and
 * language. The last test grabs the rendered window at two DPI settings and measures each bar by
 * its colour.
 */
#include "glowne_okno_fixture.h"
#include "wykres_fixture.h"

#include "core/narzedzia.h"
#include "core/wpis.h"
#include "support/test_support.h"
#include "ui/kontrolki.h"
#include "ui/toolkit/ekran.h"
#include "ui/toolkit/kolory.h"
#include "ui/toolkit/motyw.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLocale>
#include <algorithm>
#include <clocale>
#include <iterator>
#include <zip.h>

namespace {

// The value ids of rows 7 to 15; row 14 (other works) reuses the id of row 13.
const char* const idWierszy7Do15[] = {
    "_twWartoscCalkowitaLiczbaWpisow",
    "_twWartoscProcentWykonaniaWgLiczbyWpisow",
    "_twWartoscProcentWykonaniaWgPunktowOszacowan",
    "_twWartoscLiczbaNaprawionychBledow",
    "_twWartoscLiczbaWykonanychFunkcjonalnosci",
    "_twWartoscLiczbaZakonczonychPracNadInfrastruktura",
    "_twWartoscLiczbaDostarczonychWydan",
    "_twWartoscLiczbaDostarczonychWydan",
    "_twWartoscLiczbaOsiagnietychKamieniMilowych",
};

// Object names of the charts by state, open cards by type and all cards by type; the indexes match
// the rows of expected values in the last test.
const char* const idWykresow[] = {"_wykresLiczbaWpisowWgStatusu", "_wykresLiczbaOtwartychWpisowWgTypu",
                                  "_wykresLiczbaWpisowWgTypu"};

// Bar colours in bar order, one per state and one per type; the same type colours serve both type
// charts.
const quint32 koloryStanow[] = {0x909DA9, 0x6D9BC4, 0xD29C00, 0x9BED93, 0xE6E07B, 0xBD4B4B};
const quint32 koloryTypow[] = {0xFF4242, 0x88AA00, 0x62C2D9, 0xA97249, 0xFFB380, 0xAA87DE};

// Reads one member of the zip archive at sciezka, recording a failure and returning an empty array
// when the archive cannot be opened or lacks the member. ZIP_CHECKCONS makes libzip check the
// archive's consistency when opening it.
QByteArray czlonekZip(const QString& sciezka, const char* nazwa)
{
    int blad = 0;
    zip_t* z = zip_open(QFile::encodeName(sciezka).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &blad);
    EXPECT_NE(z, nullptr) << "libzip error " << blad;
    if (!z)
        return {};
    QByteArray dane;
    zip_stat_t st;
    if (zip_stat(z, nazwa, 0, &st) == 0) {
        // The buffer is sized from zip_stat's uncompressed size, and the read must return exactly
        // that many bytes.
        dane.resize(qsizetype(st.size));
        zip_file_t* f = zip_fopen(z, nazwa, 0);
        EXPECT_EQ(zip_fread(f, dane.data(), st.size), zip_int64_t(st.size));
        zip_fclose(f);
    } else {
        ADD_FAILURE() << "no member " << nazwa;
    }
    // Reached on both paths once the archive opened, so it is always closed.
    zip_close(z);
    return dane;
}

class OknoStatystykiTest : public GlowneOknoTest {
protected:
    void TearDown() override
    {
        // The fake clock a test installs is cleared before the base teardown, so it cannot carry
        // into the next test.
        Narzedzia::ustawZegar({});
        GlowneOknoTest::TearDown();
    }

    // Presses the toolbar button and returns the shown window.
    QWidget* otworz()
    {
        // Runs pending deleteLater calls, so findChild below cannot return an earlier window
        // instead of the new one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); // a window closed before
        kliknij("ibStatystyki");
        QWidget* okno = glowne_->okno()->findChild<QWidget*>(QStringLiteral("oknoStatystyki"));
        EXPECT_NE(okno, nullptr);
        EXPECT_TRUE(okno && okno->isVisible());
        return okno;
    }

    // Text of the ktory-th label named id, or an empty string with a recorded failure when there
    // are fewer, since several labels can share an id.
    static QString wartosc(QWidget* okno, const char* id, int ktory = 0)
    {
        const QList<QLabel*> l = okno->findChildren<QLabel*>(QString::fromLatin1(id));
        EXPECT_GT(l.size(), ktory) << id;
        return l.size() > ktory ? l[ktory]->text() : QString();
    }

    // Rows 7 to 15 in order.
    static QStringList wiersze7Do15(QWidget* okno)
    {
        QStringList w;
        for (std::size_t i = 0; i < std::size(idWierszy7Do15); ++i)
            w << wartosc(okno, idWierszy7Do15[i], i == 7 ? 1 : 0);
        return w;
    }

    static WykresSlupkowy* wykres(QWidget* okno, const char* id)
    {
        auto* w = okno->findChild<WykresSlupkowy*>(QString::fromLatin1(id));
        EXPECT_NE(w, nullptr) << id;
        return w;
    }

    static QStringList opisy(WykresSlupkowy* w)
    {
        QStringList o;
        for (const SlupekWykresu& s : w->slupki())
            o << s.opis;
        return o;
    }

    static std::vector<double> wartosci(WykresSlupkowy* w)
    {
        std::vector<double> v;
        for (const SlupekWykresu& s : w->slupki())
            v.push_back(s.wartosc);
        return v;
    }

    // Creates a card in the given list of the fixture's document and sets its type.
    Wpis* karta(GlobalnaListaWpisow& lista, TypWpisu typ)
    {
        Wpis* w = dok().tworzWpisWGlobalnejLiscie(&lista);
        w->typWpisu(typ);
        return w;
    }

    // One finished bug and two new features; a deleted bug and a deleted feature.
    void jedenBladIDwieFunkcjonalnosci()
    {
        karta(dok().globalnaListaZrobione, TypWpisu::blad);
        karta(dok().globalnaListaNowe, TypWpisu::funkcjonalnosc);
        karta(dok().globalnaListaNowe, TypWpisu::funkcjonalnosc);
        karta(dok().globalnaListaUsuniete, TypWpisu::blad);
        karta(dok().globalnaListaUsuniete, TypWpisu::funkcjonalnosc);
    }
};

} // namespace

TEST_F(OknoStatystykiTest, AnEmptyProjectShowsZerosEverywhere)
{
    tworz();
    QWidget* okno = otworz();
    ASSERT_NE(okno, nullptr);
    EXPECT_EQ(okno->windowTitle(), QStringLiteral("Statistics"));
    EXPECT_EQ(okno->windowModality(), Qt::ApplicationModal);
    EXPECT_EQ(okno->windowType(), Qt::Dialog);
    EXPECT_EQ(okno->parentWidget(), glowne_->okno());
    EXPECT_GE(okno->width(), 700);
    EXPECT_GE(okno->height(), 500);
    auto* ok = okno->findChild<QPushButton*>(QStringLiteral("_btOK"));
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->text(), QStringLiteral("    OK    "));
    EXPECT_EQ(okno->focusWidget(), ok);
    EXPECT_EQ(okno->findChild<QPushButton*>(QStringLiteral("_btEksportujDoODT"))->text(),
              QStringLiteral("Export to ODT"));

    // Each statistic is a title label and a value label with these prefixes, 21 of each.
    EXPECT_EQ(okno->findChildren<QLabel*>(QRegularExpression(QStringLiteral("^_twTytul"))).size(), 21);
    EXPECT_EQ(okno->findChildren<QLabel*>(QRegularExpression(QStringLiteral("^_twWartosc"))).size(), 21);
    EXPECT_EQ(okno->findChild<QLabel*>(QStringLiteral("_twTytulProcentWykonaniaWgLiczbyWpisow"))->text(),
              QStringLiteral("Progress by kanban cards count:"));
    EXPECT_EQ(wartosc(okno, "_twWartoscNazwaProjektu"), dok().nazwaProjektu());
    EXPECT_EQ(wartosc(okno, "_twWartoscDataUtworzeniaProjektu"),
              Narzedzia::dataJakoTekst(dok().dataUtworzeniaProjektu()));
    EXPECT_EQ(wartosc(okno, "_twWartoscDataRaportu"), Narzedzia::dataJakoTekst(dok().statystyki.dataRaportu()));
    EXPECT_EQ(wiersze7Do15(okno),
              QStringList({"0", "0.00% (0/0)", "0.00% (0/0)", "0/0", "0/0", "0/0", "0/0", "0/0", "0/0"}));

    const std::vector<double> zera(6, 0.0);
    WykresSlupkowy* wgStanu = wykres(okno, idWykresow[0]);
    WykresSlupkowy* otwarte = wykres(okno, idWykresow[1]);
    WykresSlupkowy* wgTypu = wykres(okno, idWykresow[2]);
    ASSERT_TRUE(wgStanu && otwarte && wgTypu);
    EXPECT_EQ(wgStanu->tytul(), QStringLiteral("Card count by state:"));
    EXPECT_EQ(otwarte->tytul(), QStringLiteral("Open card count by type:"));
    EXPECT_EQ(wgTypu->tytul(), QStringLiteral("Card count by type:"));
    EXPECT_EQ(wartosci(wgStanu), zera);
    EXPECT_EQ(wartosci(otwarte), zera);
    EXPECT_EQ(wartosci(wgTypu), zera);
    EXPECT_EQ(opisy(wgStanu), QStringList({"Archived\n(0)", "Done\n(0)", "In progress\n(0)", "Accepted\n(0)",
                                           "New\n(0)", "Deleted\n(0)"}));
    EXPECT_EQ(opisy(otwarte), QStringList({"Bug\n(0/0)", "Feature\n(0/0)", "Infrastructure\n(0/0)", "Release\n(0/0)",
                                           "Other\n(0/0)", "Milestone\n(0/0)"}));
    EXPECT_EQ(opisy(wgTypu), QStringList({"Bug\n(0)", "Feature\n(0)", "Infrastructure\n(0)", "Release\n(0)",
                                          "Other\n(0)", "Milestone\n(0)"}));
    // Colours follow bar position: the states in caption order, and the types in the same order in
    // both type charts.
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(wgStanu->slupki()[i].kolor, wyglad::kolor(koloryStanow[i])) << i;
        EXPECT_EQ(otwarte->slupki()[i].kolor, wyglad::kolor(koloryTypow[i])) << i;
        EXPECT_EQ(wgTypu->slupki()[i].kolor, wyglad::kolor(koloryTypow[i])) << i;
    }
}

TEST_F(OknoStatystykiTest, DeletedCardsCountOnlyInTheDeletedBar)
{
    tworz();
    jedenBladIDwieFunkcjonalnosci();
    QWidget* okno = otworz();
    ASSERT_NE(okno, nullptr);
    // Deleted cards leave the totals: 3 cards with 1 done give 33.33% (1/3); bugs show 1/1 and
    // features 0/2.
    EXPECT_EQ(wiersze7Do15(okno),
              QStringList({"3", "33.33% (1/3)", "0.00% (0/0)", "1/1", "0/2", "0/0", "0/0", "0/0", "0/0"}));
    WykresSlupkowy* wgStanu = wykres(okno, idWykresow[0]);
    WykresSlupkowy* otwarte = wykres(okno, idWykresow[1]);
    WykresSlupkowy* wgTypu = wykres(okno, idWykresow[2]);
    ASSERT_TRUE(wgStanu && otwarte && wgTypu);
    // By state the deleted pair still counts, but only in the last bar: 1 done, 2 new, 2 deleted.
    EXPECT_EQ(wartosci(wgStanu), std::vector<double>({0, 1, 0, 0, 2, 2}));
    EXPECT_EQ(opisy(wgStanu)[5], QStringLiteral("Deleted\n(2)"));
    EXPECT_EQ(wartosci(otwarte), std::vector<double>({0, 2, 0, 0, 0, 0}));
    // Open captions read open/total: the only counted bug is done, so 0/1, and both features are
    // new, so 2/2.
    EXPECT_EQ(opisy(otwarte).mid(0, 2), QStringList({"Bug\n(0/1)", "Feature\n(2/2)"}));
    EXPECT_EQ(wartosci(wgTypu), std::vector<double>({1, 2, 0, 0, 0, 0}));
    EXPECT_EQ(opisy(wgTypu).mid(0, 2), QStringList({"Bug\n(1)", "Feature\n(2)"}));
}

// The user's locale must not reach the figures: no "66,67" under a Polish locale.
TEST_F(OknoStatystykiTest, FiguresKeepThePointUnderThePolishLocale)
{
    // The project is created at poczatek and the statistics are read 36 hours later on the same
    // fake clock.
    constexpr PunktCzasu poczatek = 1700000000;
    PunktCzasu teraz = poczatek;
    Narzedzia::ustawZegar([&teraz] { return teraz; });
    tworz();
    dok().nowy(); // created now
    for (int i = 0; i < 2; ++i)
        karta(dok().globalnaListaZrobione, TypWpisu::funkcjonalnosc);
    karta(dok().globalnaListaNowe, TypWpisu::funkcjonalnosc);
    teraz = poczatek + 36 * 3600; // a day and a half later

    // The C locale and Qt's default locale are Polish only while the window is built, since the
    // figures are formatted then; both are restored at once.
    const std::string staryLocale = std::setlocale(LC_ALL, nullptr);
    const bool jestPolski = std::setlocale(LC_ALL, "pl_PL.UTF-8") != nullptr;
    const QLocale staryQLocale;
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    QWidget* okno = otworz();
    QLocale::setDefault(staryQLocale);
    std::setlocale(LC_ALL, staryLocale.c_str());
    ASSERT_NE(okno, nullptr);

    // 1.5 days over 7 gives 0.214, shown as 0.21 weeks; 2 done of 3 is 66.67%; 2 done in 1.5 days
    // is 1.33 a day, each with a point.
    EXPECT_EQ(wartosc(okno, "_twWartoscCzasTrwaniaWDniach"), QStringLiteral("1.50"));
    EXPECT_EQ(wartosc(okno, "_twWartoscCzasTrwaniaWTygodniach"), QStringLiteral("0.21"));
    EXPECT_EQ(wartosc(okno, "_twWartoscProcentWykonaniaWgLiczbyWpisow"), QStringLiteral("66.67% (2/3)"));
    EXPECT_EQ(wartosc(okno, "_twWartoscSredniaDziennaLiczbaWykonanychWpisow"), QStringLiteral("1.33"));
    for (QLabel* l : okno->findChildren<QLabel*>(QRegularExpression(QStringLiteral("^_twWartosc"))))
        EXPECT_FALSE(l->text().contains(u',')) << l->objectName().toStdString() << ' ' << l->text().toStdString();
    // The skip comes after the checks, so they still ran under Qt's Polish locale; it only marks
    // that the system locale was missing.
    if (!jestPolski)
        GTEST_SKIP() << "pl_PL.UTF-8 is not installed: only Qt's default locale was Polish";
}

TEST_F(OknoStatystykiTest, EscapeClosesOnReleaseAndTheNextOpeningIsCurrent)
{
    tworz();
    QWidget* okno = otworz();
    ASSERT_NE(okno, nullptr);
    auto* ok = okno->findChild<QPushButton*>(QStringLiteral("_btOK"));
    // Pressing alone keeps the window; only the release of Escape closes it.
    QTest::keyPress(ok, Qt::Key_Escape);
    EXPECT_TRUE(okno->isVisible()) << "pressing alone does nothing";
    QTest::keyRelease(ok, Qt::Key_Escape);
    EXPECT_FALSE(okno->isVisible());

    // The language changes while the window exists: its title follows at once, the rest
    // when it is built again.
    karta(dok().globalnaListaNowe, TypWpisu::wydanie);
    okno = otworz();
    ASSERT_NE(okno, nullptr);
    EXPECT_EQ(wartosc(okno, "_twWartoscCalkowitaLiczbaWpisow"), QStringLiteral("1"));
    // With the window open, the title follows the new language at once, while the chart captions
    // stay English until the window is built again.
    ustawJezyk(QStringLiteral("pl"));
    glowne_->aktualizujTlumaczenie();
    EXPECT_EQ(okno->windowTitle(), QStringLiteral("Statystyki"));
    EXPECT_EQ(opisy(wykres(okno, idWykresow[0]))[4], QStringLiteral("New\n(1)"));
    QTest::mouseClick(okno->findChild<QPushButton*>(QStringLiteral("_btOK")), Qt::LeftButton);
    EXPECT_FALSE(okno->isVisible());

    okno = otworz();
    ASSERT_NE(okno, nullptr);
    EXPECT_EQ(okno->windowTitle(), QStringLiteral("Statystyki"));
    EXPECT_EQ(opisy(wykres(okno, idWykresow[0]))[4], QStringLiteral("Nowe\n(1)"));
    EXPECT_EQ(opisy(wykres(okno, idWykresow[2]))[3], QStringLiteral("Wydanie\n(1)"));
    EXPECT_EQ(wykres(okno, idWykresow[1])->tytul(), QStringLiteral("Liczba otwartych kart według typu:"));
}

TEST_F(OknoStatystykiTest, ExportAddsTheExtensionAndTheReportReadsBack)
{
    tworz();
    jedenBladIDwieFunkcjonalnosci();
    // Characters special in markup, to check that they are shown as plain text and escaped in the
    // report's XML.
    dok().nazwaProjektu(QStringLiteral("Raport <&>"));
    QWidget* okno = otworz();
    ASSERT_NE(okno, nullptr);
    auto* nazwa = okno->findChild<QLabel*>(QStringLiteral("_twWartoscNazwaProjektu"));
    EXPECT_EQ(nazwa->text(), QStringLiteral("Raport <&>"));
    EXPECT_EQ(nazwa->textFormat(), Qt::PlainText);

    auto* eksport = okno->findChild<QPushButton*>(QStringLiteral("_btEksportujDoODT"));
    ASSERT_NE(eksport, nullptr);
    QTest::mouseClick(eksport, Qt::LeftButton);
    // Exactly one file dialog was requested, and its parameters are checked instead of showing it.
    ASSERT_EQ(dialogi_.size(), 1u);
    const ParametryDialoguPliku& p = dialogi_.front().parametry;
    EXPECT_EQ(p.rodzaj, ParametryDialoguPliku::Rodzaj::zapiszPlik);
    EXPECT_EQ(p.tytul, QStringLiteral("Export to ODT"));
    EXPECT_EQ(p.folderStartowy, testy::folderDomowy());
    EXPECT_EQ(p.domyslneRozszerzenie, QStringLiteral(".odt"));
    const std::vector<std::pair<QString, QString>> filtry{{"OpenDocument text files *.odt", "*.odt"},
                                                          {"All files", "*"}};
    EXPECT_EQ(p.filtry, filtry);
    // The answer lacks an extension, so the export appends .odt: raport becomes raport.odt and no
    // file named raport appears.
    odpowiedzDialogowi(sciezka(QStringLiteral("raport")));

    EXPECT_TRUE(OknoKomunikatu::otwarte().isEmpty());
    EXPECT_FALSE(QFile::exists(sciezka(QStringLiteral("raport"))));
    const QString plik = sciezka(QStringLiteral("raport.odt"));
    ASSERT_TRUE(QFile::exists(plik));
    // An ODT is a zip whose mimetype member holds the OpenDocument text type, while content.xml
    // carries the figures with <&> escaped.
    EXPECT_EQ(czlonekZip(plik, "mimetype"), QByteArray("application/vnd.oasis.opendocument.text"));
    const QByteArray tresc = czlonekZip(plik, "content.xml");
    EXPECT_TRUE(tresc.contains(">Raport &lt;&amp;&gt;</text:p>"));
    EXPECT_TRUE(tresc.contains(">33.33% (1/3)</text:p>"));
    EXPECT_TRUE(tresc.contains(">1/1</text:p>"));
    EXPECT_TRUE(tresc.contains(">0/2</text:p>"));
    // The figures the window shows, report date included.
    EXPECT_TRUE(tresc.contains(">" + wartosc(okno, "_twWartoscDataRaportu").toUtf8() + "</text:p>"));
    EXPECT_TRUE(okno->isVisible());

    // Cancelling writes nothing and says nothing.
    QTest::mouseClick(eksport, Qt::LeftButton);
    // An empty answer stands for cancelling the dialog.
    odpowiedzDialogowi(std::nullopt);
    EXPECT_TRUE(OknoKomunikatu::otwarte().isEmpty());
    // The folder still holds only the first report.
    EXPECT_EQ(QDir(folder_.path()).entryList(QDir::Files), QStringList({"raport.odt"}));
}

TEST_F(OknoStatystykiTest, AFailedExportShowsTheErrorAndTheWindowStays)
{
    tworz();
    QWidget* okno = otworz();
    ASSERT_NE(okno, nullptr);
    auto* eksport = okno->findChild<QPushButton*>(QStringLiteral("_btEksportujDoODT"));
    // Two targets that cannot be written: a folder named like the report, and a path inside a
    // folder that does not exist.
    ASSERT_TRUE(QDir(folder_.path()).mkdir(QStringLiteral("folder.odt")));
    for (const QString& cel : {sciezka(QStringLiteral("folder.odt")), sciezka(QStringLiteral("brak/raport.odt"))}) {
        SCOPED_TRACE(cel.toStdString());
        QTest::mouseClick(eksport, Qt::LeftButton);
        odpowiedzDialogowi(cel);
        OknoKomunikatu* k = komunikat();
        ASSERT_NE(k, nullptr);
        EXPECT_EQ(k->tytul(), QStringLiteral("Error"));
        EXPECT_TRUE(k->tekst().contains(cel)) << k->tekst().toStdString();
        EXPECT_EQ(k->akcje(), std::vector<AkcjaKomunikatu>({AkcjaKomunikatu::ok}));
        // The error names the path, offers only OK and is parented to the statistics window, which
        // stays open.
        EXPECT_EQ(k->parentWidget(), okno);
        odpowiedz(AkcjaKomunikatu::ok);
        EXPECT_TRUE(okno->isVisible());
    }
    // Nothing was written into the folder, and the missing folder was not created.
    EXPECT_TRUE(QDir(sciezka(QStringLiteral("folder.odt"))).isEmpty());
    EXPECT_FALSE(QFile::exists(sciezka(QStringLiteral("brak"))));
}

// The rendered window: every bar is as tall as its value says, at both DPI settings.
TEST_F(OknoStatystykiTest, RenderedBarsAreProportionalToTheirValues)
{
    tworz();
    // Cards per list, in the charts' state order: archive, done, in progress, accepted, new,
    // deleted.
    const std::pair<GlobalnaListaWpisow*, std::vector<TypWpisu>> karty[] = {
        {&dok().globalnaListaArchiwum, {TypWpisu::blad, TypWpisu::wydanie}},
        {&dok().globalnaListaZrobione,
         {TypWpisu::blad, TypWpisu::funkcjonalnosc, TypWpisu::funkcjonalnosc, TypWpisu::kamienMilowy}},
        {&dok().globalnaListaWTrakcie, {TypWpisu::infrastruktura}},
        {&dok().globalnaListaZaakceptowane, {TypWpisu::funkcjonalnosc, TypWpisu::inne, TypWpisu::inne}},
        {&dok().globalnaListaNowe,
         {TypWpisu::funkcjonalnosc, TypWpisu::funkcjonalnosc, TypWpisu::funkcjonalnosc, TypWpisu::blad, TypWpisu::blad,
          TypWpisu::infrastruktura}},
        {&dok().globalnaListaUsuniete,
         {TypWpisu::blad, TypWpisu::blad, TypWpisu::blad, TypWpisu::blad, TypWpisu::blad}},
    };
    for (const auto& [lista, typy] : karty)
        for (TypWpisu t : typy)
            karta(*lista, t);
    // By state the values are the list sizes. Open by type counts only in progress, accepted and
    // new, e.g. features 1 accepted + 3 new = 4. By type counts every list but deleted, e.g. bugs
    // 1 archived + 1 done + 2 new = 4.
    const std::vector<double> oczekiwane[] = {
        {2, 4, 1, 3, 6, 5}, // by state
        {2, 4, 2, 0, 2, 0}, // open by type
        {4, 6, 2, 1, 2, 1}, // by type
    };

    const QFont czcionka = QApplication::font();
    int najwyzszyPrzy96 = 0;
    // Each pass overrides the DPI and reapplies the theme font before opening, so the window is
    // built for that DPI.
    for (const int dpi : {96, 168}) {
        SCOPED_TRACE(dpi);
        ekran::ustawNadpisanieDpi(dpi);
        QApplication::setFont(wyglad::czcionkaMotywu());
        QWidget* okno = otworz();
        ASSERT_NE(okno, nullptr);
        // sizeHint makes the whole window visible in the grab, however small the screen is.
        okno->resize(okno->sizeHint()); // all of it, whatever the screen
        QApplication::processEvents();
        const QImage obraz = okno->grab().toImage();

        for (std::size_t w = 0; w < std::size(idWykresow); ++w) {
            SCOPED_TRACE(idWykresow[w]);
            WykresSlupkowy* wykresy = wykres(okno, idWykresow[w]);
            ASSERT_NE(wykresy, nullptr);
            EXPECT_EQ(wartosci(wykresy), oczekiwane[w]);
            // The chart's rectangle is cut from the grab, with its origin mapped into window
            // coordinates.
            const QImage fragment = obraz.copy(QRect(wykresy->mapTo(okno, QPoint(0, 0)), wykresy->size()));
            const quint32* kolory = w == 0 ? koloryStanow : koloryTypow;
            const auto najwiekszy = std::max_element(oczekiwane[w].begin(), oczekiwane[w].end());
            const double maks = *najwiekszy;
            // The bar of the largest value sets the scale: in the state chart that is New at 6,
            // measured as the height sladKoloru gives for its colour.
            const int najwyzszy =
                sladKoloru(fragment, wyglad::kolor(kolory[najwiekszy - oczekiwane[w].begin()])).wysokosc;
            // Over 30 pixels, so the one-pixel tolerance below stays small compared with the bars.
            ASSERT_GT(najwyzszy, 30);
            if (w == 0 && dpi == 96) {
                najwyzszyPrzy96 = najwyzszy;
            } else if (w == 0) {
                // 168 DPI is 1.75 times 96, so the tallest state bar must grow by more than half.
                EXPECT_GT(najwyzszy, najwyzszyPrzy96 * 3 / 2) << "drawn for the program's DPI";
            }
            // Each bar must be within a pixel of tallest × value / max. With max 6, Archived at 2
            // is a third of the tallest, and a zero bar has no height.
            for (std::size_t i = 0; i < 6; ++i)
                EXPECT_NEAR(sladKoloru(fragment, wyglad::kolor(kolory[i])).wysokosc,
                            najwyzszy * oczekiwane[w][i] / maks, 1.0)
                    << "bar " << i;
        }
        // Closed so the next pass opens a window built at the new DPI.
        QTest::mouseClick(okno->findChild<QPushButton*>(QStringLiteral("_btOK")), Qt::LeftButton);
    }
    // Override 0 and the saved font restore the defaults for later tests.
    ekran::ustawNadpisanieDpi(0);
    QApplication::setFont(czcionka);
}
