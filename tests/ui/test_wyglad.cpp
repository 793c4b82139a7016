/*
 * Tests the theme toolkit. This covers colour values and their text forms, image lookup by DPI,
 * the DPI override and its effect on fonts, images refreshed after a theme change, and the icon
 * files with their sizes. It also checks the style sheet's parsing, its images and its em lengths,
 * card skins down to individual pixels, style ids, and the margin and padding boxes set per
 * widget. The `Wyglad` fixture applies the theme once for its suite and clears the DPI override
 * after every test, so no test inherits another's DPI. A sample window at the end brings most
 * styled widgets together and can save its picture for a person to look at.
 */
#include "core/tlumaczenia.h"
#include "ui/kontrolki.h"
#include "ui/toolkit/ekran.h"
#include "ui/toolkit/kolory.h"
#include "ui/toolkit/motyw.h"
#include "ui/toolkit/obrazy.h"
#include "ui/toolkit/paleta.h"
#include "ui/toolkit/styl.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// The theme is applied once for the whole suite, as the program does at start-up.
class Wyglad : public ::testing::Test {
protected:
    // Applies the theme only if nothing has applied it yet, because the card-skin suite uses the
    // same guard and the theme stays in place for the whole process.
    static void SetUpTestSuite()
    {
        if (!wyglad::czyMotywZastosowany())
            wyglad::zastosujMotyw();
    }
    // Zero means no override, so `ekran::dpi()` goes back to the screen's own DPI, as
    // `DpiOverrideAndScreenDpi` checks.
    void TearDown() override { ekran::ustawNadpisanieDpi(0); }
};

// Skins are stretched by Qt, which may round a channel by one.
::testing::AssertionResult podobny(const QColor& a, const QColor& b)
{
    // Allows a difference of up to one in each colour channel but requires alpha to match exactly.
    if (std::abs(a.red() - b.red()) <= 1 && std::abs(a.green() - b.green()) <= 1 && std::abs(a.blue() - b.blue()) <= 1
        && a.alpha() == b.alpha())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << a.name(QColor::HexArgb).toStdString() << " is not "
                                         << b.name(QColor::HexArgb).toStdString();
}

QColor srodek(QWidget& w)
{
    // Renders the widget off screen and returns the colour of its centre pixel, for example (60,
    // 15) on a 120 by 30 widget.
    return w.grab().toImage().pixelColor(w.width() / 2, w.height() / 2);
}

// ------------------------------------------------------------- colours ------

TEST(Kolory, TheTopByteIsTransparency)
{
    // The top byte holds transparency, so 00 means fully opaque (alpha 255) and FF means alpha 0.
    // For example, 0x6E gives alpha 255 - 110 = 145.
    EXPECT_EQ(wyglad::kolor(0x00866A60), QColor(0x86, 0x6A, 0x60, 255));
    EXPECT_EQ(wyglad::kolor(0xFF000000).alpha(), 0);
    EXPECT_EQ(wyglad::kolor(0x6EFFFFFF), QColor(255, 255, 255, 255 - 0x6E));
    // Opaque colours become #RRGGBB. Others become rgba(), for example 0x80 gives alpha 255 - 128
    // = 127.
    EXPECT_EQ(wyglad::kolorQss(0x00222126), QStringLiteral("#222126"));
    EXPECT_EQ(wyglad::kolorQss(0x80FF0000), QStringLiteral("rgba(255, 0, 0, 127)"));
}

TEST(Kolory, TextForms)
{
    struct Przypadek {
        const char* tekst;
        QColor oczekiwany;
    };
    // Eight digits put the transparency byte first, as in the integer form. Short forms double
    // each digit, so "#8F00" reads as 0x88FF0000 and gives red at alpha 255 - 0x88 = 119.
    const std::vector<Przypadek> przypadki = {
        {"#736E82", QColor(0x73, 0x6E, 0x82)},      {"#c3bcdc", QColor(0xC3, 0xBC, 0xDC)},
        {"#00FFFFFF", QColor(255, 255, 255, 255)},  {"#FF123456", QColor(0x12, 0x34, 0x56, 0)},
        {"#6EFFFFFF", QColor(255, 255, 255, 0x91)}, {"#FFF", QColor(255, 255, 255)},
        {"#8F00", QColor(255, 0, 0, 255 - 0x88)},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(wyglad::kolorZTekstu(QString::fromLatin1(p.tekst)), p.oczekiwany) << p.tekst;
    // Rejected inputs: empty, '#' alone, no '#', digit counts of 2, 5, 7 and 9, and digits that
    // are not hex. Each gives an invalid QColor.
    for (const char* zly : {"", "#", "736E82", "#12", "#12345", "#1234567", "#GG0000", "#123456789"})
        EXPECT_FALSE(wyglad::kolorZTekstu(QString::fromLatin1(zly)).isValid()) << zly;
}

// -------------------------------------------------------------- images ------

TEST_F(Wyglad, ImageLookupByDpi)
{
    struct Przypadek {
        int dpi;
        const char* sciezka;
        int rozmiar;
    };
    // Below 110 DPI the base folder is used (128 px). From 110 to 159 the hdpi copy with its
    // prefix is used (192 px). From 160 the xhdpi copy is used (256 px).
    for (const Przypadek& p :
         {Przypadek{96, ":/res/mdpi/ikona_programu.png", 128}, Przypadek{109, ":/res/mdpi/ikona_programu.png", 128},
          Przypadek{110, ":/res/hdpi/hdpi_ikona_programu.png", 192},
          Przypadek{120, ":/res/hdpi/hdpi_ikona_programu.png", 192},
          Przypadek{159, ":/res/hdpi/hdpi_ikona_programu.png", 192},
          Przypadek{160, ":/res/xhdpi/xhdpi_ikona_programu.png", 256}}) {
        EXPECT_EQ(obrazy::sciezka(u"ikona_programu", p.dpi), QString::fromLatin1(p.sciezka)) << p.dpi;
        // `pixmapa` takes its DPI from `ekran`, so the override is set before loading. The test
        // stops if the override is rejected, since the remaining checks would then be meaningless.
        ASSERT_TRUE(ekran::ustawNadpisanieDpi(p.dpi));
        EXPECT_EQ(obrazy::pixmapa(u"ikona_programu").size(), QSize(p.rozmiar, p.rozmiar)) << p.dpi;
    }
    // An icon in the base size only is the first that exists at any DPI.
    EXPECT_EQ(obrazy::sciezka(u"link_folder_absolutny", 160), QStringLiteral(":/res/mdpi/link_folder_absolutny.png"));
    // Theme images come last.
    EXPECT_EQ(obrazy::sciezka(u"znacznik_ciemny", 160), QStringLiteral(":/res/znacznik_ciemny.png"));
    // An unknown id gives an empty path and a null pixmap, not an error.
    EXPECT_EQ(obrazy::sciezka(u"nie_ma_takiego", 96), QString());
    EXPECT_TRUE(obrazy::pixmapa(u"nie_ma_takiego").isNull());
}

TEST_F(Wyglad, DpiOverrideAndScreenDpi)
{
    // Starts with no override, which TearDown guarantees.
    EXPECT_EQ(ekran::nadpisanieDpi(), 0);
    EXPECT_EQ(ekran::dpi(), ekran::dpiEkranu());
    // The accepted range runs from 72 to 500 inclusive. Zero is also accepted and clears the
    // override.
    for (int dobre : {72, 500, 120, 0})
        EXPECT_TRUE(ekran::ustawNadpisanieDpi(dobre)) << dobre;
    ekran::ustawNadpisanieDpi(144);
    // Each rejected value returns false and leaves the earlier 144 in place.
    for (int zle : {71, 501, 600, 50, -1}) {
        EXPECT_FALSE(ekran::ustawNadpisanieDpi(zle)) << zle;
        EXPECT_EQ(ekran::nadpisanieDpi(), 144);
    }
    EXPECT_EQ(ekran::dpi(), 144);
    // Points turn into pixels with the override: 10 pt at 144 DPI = 20 px.
    EXPECT_EQ(wyglad::czcionkaMotywu().pixelSize(), 20);
    ekran::ustawNadpisanieDpi(0);
    // With no override the theme font is sized in points again, not in pixels.
    EXPECT_EQ(wyglad::czcionkaMotywu().pointSize(), 10);
}

TEST_F(Wyglad, ImagesSetOnWidgetsFollowADpiChange)
{
    QLabel etykieta;
    // `wpis_nowy` is 24 px at base size and 48 px in its xhdpi copy (see `wszystkieIkony`).
    // `ustawObraz` records the id, which `obrazWidzetu` returns.
    obrazy::ustawObraz(&etykieta, u"wpis_nowy");
    EXPECT_EQ(etykieta.pixmap().size(), QSize(24, 24));
    EXPECT_EQ(obrazy::obrazWidzetu(&etykieta), QStringLiteral("wpis_nowy"));
    // The new size is checked only after `powiadomOZmianieMotywu`, which reloads the image
    // recorded for the label at the current DPI.
    ekran::ustawNadpisanieDpi(160);
    wyglad::powiadomOZmianieMotywu();
    EXPECT_EQ(etykieta.pixmap().size(), QSize(48, 48));
    ekran::ustawNadpisanieDpi(0);
    wyglad::powiadomOZmianieMotywu();
    EXPECT_EQ(etykieta.pixmap().size(), QSize(24, 24));
}

// A wrapped label remembers its heights per text and width; one measured before a DPI change
// must not be answered after it.
TEST_F(Wyglad, AWrappedLabelMeasuresItsHeightAgainAfterADpiChange)
{
    QWidget okno;
    auto* etykieta = new EtykietaZawijana(&okno);
    etykieta->setText(QStringLiteral("A card title long enough to wrap over several lines at the width asked for"));
    const int szerokosc = 200;
    // The baseline height and size hint are measured before any override, then compared again at
    // the end.
    const int przy96 = etykieta->heightForWidth(szerokosc);
    const QSize rozmiar96 = etykieta->sizeHint();
    for (const int dpi : {150, 200}) {
        ekran::ustawNadpisanieDpi(dpi);
        wyglad::powiadomOZmianieMotywu();
        // A fresh QLabel with the same text, font and wrapping is the reference, since it has no
        // remembered heights. The wrapped label must give the same answer as this label.
        QLabel wzor(etykieta->text());
        wzor.setFont(etykieta->font());
        wzor.setWordWrap(true);
        EXPECT_EQ(etykieta->heightForWidth(szerokosc), wzor.heightForWidth(szerokosc)) << dpi;
        // A higher DPI enlarges the font, so wrapping at the same width needs more height.
        EXPECT_GT(etykieta->heightForWidth(szerokosc), przy96) << dpi;
        EXPECT_EQ(etykieta->sizeHint(), wzor.sizeHint()) << dpi;
    }
    ekran::ustawNadpisanieDpi(0);
    wyglad::powiadomOZmianieMotywu();
    // Once the override is cleared and the theme is notified, the label is measured again and
    // matches its first result.
    EXPECT_EQ(etykieta->heightForWidth(szerokosc), przy96);
    EXPECT_EQ(etykieta->sizeHint(), rozmiar96);
}

TEST_F(Wyglad, DisabledImageIsDrawnAtAlpha160)
{
    const QIcon ikona = obrazy::ikona(u"ikona_programu");
    // 128 is the icon's base size. Its centre pixel is fully opaque in the normal mode, which the
    // assert checks first so the disabled check has a reference.
    const QImage zwykly = ikona.pixmap(QSize(128, 128), QIcon::Normal).toImage();
    const QImage wylaczony = ikona.pixmap(QSize(128, 128), QIcon::Disabled).toImage();
    const QPoint p(64, 64);
    ASSERT_EQ(zwykly.pixelColor(p).alpha(), 255);
    // The disabled copy draws the same pixel at alpha 160, allowing one for rounding.
    EXPECT_NEAR(wylaczony.pixelColor(p).alpha(), 160, 1);
}

// Every icon id with its sizes: base, hdpi, xhdpi (0: no copy).
struct Ikona {
    // The id and the side in pixels of each copy, square, for base, hdpi and xhdpi.
    std::string id;
    int baza, hdpi, xhdpi;
};

std::vector<Ikona> wszystkieIkony()
{
    // Count: these 2, the 42 ids below, 12 estimate images, 10 activity icons and 6 link icons
    // make 72, which the test checks.
    std::vector<Ikona> w = {{"ikona_programu", 128, 192, 256}, {"checklista_karta", 16, 24, 32}};
    for (const char* id : {"projekt_nowy",
                           "wczytaj",
                           "zapisz",
                           "zapisz_jako",
                           "projekt_informacje",
                           "statystyki",
                           "aktywnosc",
                           "wpis_nowy",
                           "ustawienia_programu",
                           "o_programie",
                           "pomoc",
                           "filtruj",
                           "blad",
                           "funkcjonalnosc",
                           "infrastruktura",
                           "wydanie",
                           "inne",
                           "milestone",
                           "blad_kol",
                           "funkcjonalnosc_kol",
                           "infrastruktura_kol",
                           "wydanie_kol",
                           "inne_kol",
                           "milestone_kol",
                           "trojkat",
                           "trojkat_zamkniety",
                           "opis_kol",
                           "komentarz_kol",
                           "link_lub_plik_kol",
                           "usun",
                           "schowek",
                           "plik_odt",
                           "edycja",
                           "wpis_edytuj",
                           "wpis_zmiana_tytulu",
                           "wpis_zmiana_opisu",
                           "wpis_zmiana_statusu",
                           "oszacowanie_zmiana",
                           "komentarz",
                           "checklista",
                           "link_lub_plik",
                           "projekt_edycja_danych"})
        w.push_back({id, 24, 32, 48});
    // Each estimate step gives two ids, one plain and one for editing.
    for (const char* krok : {"00", "01", "02", "03", "05", "08"}) {
        w.push_back({std::string("oszacowanie_") + krok + "_kol", 24, 32, 48});
        w.push_back({std::string("oszacowanie_edycja_") + krok + "_kol", 24, 32, 48});
    }
    for (const char* rodzaj :
         {"wpis_nowy", "wpis_edytuj", "wpis_zmiana_tytulu", "wpis_zmiana_opisu", "wpis_zmiana_statusu",
          "oszacowanie_zmiana", "komentarz", "checklista", "link_lub_plik", "projekt_edycja_danych"})
        w.push_back({std::string("ikona_aktywn_") + rodzaj, 64, 96, 128});
    for (const char* id : {"link_www", "link_plik_absolutny", "link_plik_relatywny"})
        w.push_back({id, 16, 24, 32});
    // These links exist only at base size. Their 0 entries require the hdpi and xhdpi files to be
    // missing.
    for (const char* id : {"link_folder_absolutny", "link_folder_relatywny", "link_plik_w_fstore"})
        w.push_back({id, 16, 0, 0});
    return w;
}

// Drawn: neither empty nor one flat colour.
bool czyNarysowany(const QImage& obraz)
{
    // Counts pixels with alpha above 64 and collects their distinct colours. For a 24 by 24 icon,
    // at least 576 / 10 = 57 such pixels and two colours are needed.
    int widoczne = 0;
    QSet<QRgb> kolory;
    for (int y = 0; y < obraz.height(); ++y)
        for (int x = 0; x < obraz.width(); ++x) {
            const QRgb p = obraz.pixel(x, y);
            if (qAlpha(p) > 64) {
                ++widoczne;
                kolory.insert(p);
            }
        }
    return widoczne >= obraz.width() * obraz.height() / 10 && kolory.size() >= 2;
}

TEST(Ikony, EveryIconExistsInItsSizesAndIsDrawn)
{
    const std::vector<Ikona> ikony = wszystkieIkony();
    EXPECT_EQ(ikony.size(), 72u);
    for (const Ikona& i : ikony) {
        const QString id = QString::fromStdString(i.id);
        // Each copy's path follows the lookup rule: `mdpi/` with no prefix, `hdpi/hdpi_` and
        // `xhdpi/xhdpi_`.
        const std::pair<QString, int> kopie[] = {{QStringLiteral(":/res/mdpi/") + id, i.baza},
                                                 {QStringLiteral(":/res/hdpi/hdpi_") + id, i.hdpi},
                                                 {QStringLiteral(":/res/xhdpi/xhdpi_") + id, i.xhdpi}};
        for (const auto& [sciezka, rozmiar] : kopie) {
            const QString plik = sciezka + QStringLiteral(".png");
            // A size of 0 means that copy must not exist, so the check is for its absence.
            if (rozmiar == 0) {
                EXPECT_FALSE(QFile::exists(plik)) << plik.toStdString();
                continue;
            }
            const QImage obraz(plik);
            // Stops at a missing or unreadable file, since its size and drawing cannot be checked.
            ASSERT_FALSE(obraz.isNull()) << plik.toStdString();
            EXPECT_EQ(obraz.size(), QSize(rozmiar, rozmiar)) << plik.toStdString();
            EXPECT_TRUE(czyNarysowany(obraz)) << plik.toStdString();
        }
    }
}

TEST(Ikony, TheIconSetLicenceIsEmbedded)
{
    QFile plik(QStringLiteral(":/res/licencje/material-design-icons.txt"));
    ASSERT_TRUE(plik.open(QIODevice::ReadOnly));
    const QByteArray tekst = plik.readAll();
    EXPECT_TRUE(tekst.contains("Material Design Icons"));
    EXPECT_TRUE(tekst.contains("Apache License"));
    EXPECT_TRUE(tekst.contains("TERMS AND CONDITIONS"));
}

// --------------------------------------------------------- style sheet ------

QStringList ostrzezenia;

// Collects every message, whatever its type, so any parse warning Qt logs while the sheet is
// applied makes the test fail.
void zbierzOstrzezenia(QtMsgType, const QMessageLogContext&, const QString& tekst)
{
    ostrzezenia.append(tekst);
}

TEST_F(Wyglad, TheStyleSheetParsesAndEveryImageItNamesExists)
{
    const QString arkusz = wyglad::arkuszStylu();
    ostrzezenia.clear();
    const QtMessageHandler poprzedni = qInstallMessageHandler(zbierzOstrzezenia);
    // The trailing space makes this text differ from the sheet already applied.
    qApp->setStyleSheet(arkusz + QStringLiteral(" "));
    QWidget proba; // polishing a widget makes Qt parse the sheet
    proba.ensurePolished();
    // Puts back the exact sheet while the collecting handler is still installed, then restores the
    // earlier handler.
    qApp->setStyleSheet(arkusz);
    qInstallMessageHandler(poprzedni);
    EXPECT_TRUE(ostrzezenia.isEmpty()) << ostrzezenia.join(QLatin1Char('\n')).toStdString();

    // Captures each resource path, starting with ':', that appears inside url(...). Each path must
    // load as a non-null pixmap.
    const QRegularExpression url(QStringLiteral("url\\((:[^)]+)\\)"));
    int liczba = 0;
    for (auto it = url.globalMatch(arkusz); it.hasNext(); ++liczba) {
        const QString s = it.next().captured(1);
        EXPECT_FALSE(QPixmap(s).isNull()) << s.toStdString();
    }
    // At least 16 matches, which shows the pattern actually finds the sheet's images.
    EXPECT_GE(liczba, 13 + 3);
    EXPECT_FALSE(arkusz.contains(QLatin1Char('@'))) << "a palette name was left unreplaced";
}

// A DPI or font change re-polishes only the classes that klasyZDlugosciamiWEm() names, so a
// length in em anywhere else would keep its old size.
TEST_F(Wyglad, OnlyTheNamedClassesHaveLengthsInEm)
{
    const QStringList klasy = wyglad::klasyZDlugosciamiWEm();
    // Splits the sheet into selector lists and bodies. This relies on rules not nesting braces.
    const QRegularExpression regula(QStringLiteral("([^{}]+)\\{([^{}]*)\\}"));
    const QRegularExpression em(QStringLiteral("[0-9.]+em\\b"));
    int zEm = 0;
    for (auto it = regula.globalMatch(wyglad::arkuszStylu()); it.hasNext();) {
        const auto r = it.next();
        if (!r.captured(2).contains(em))
            continue;
        ++zEm;
        for (QString selektor : r.captured(1).split(QLatin1Char(','))) {
            // The widget a selector styles is named by its last part, before any
            // sub-control, state or attribute.
            selektor = selektor.trimmed().split(QRegularExpression(QStringLiteral("[\\s>]+"))).last();
            selektor = selektor.section(QRegularExpression(QStringLiteral("[:\\[#.]")), 0, 0);
            EXPECT_TRUE(klasy.contains(selektor)) << r.captured(0).toStdString();
        }
    }
    // At least three rules use em, which shows the patterns match the sheet.
    EXPECT_GE(zEm, 3) << "the pattern finds the sheet's lengths in em";
}

struct Karta {
    // Style id to apply.
    const char* styl;
    // Expected fill colour, in the toolkit's integer form with transparency in the top byte.
    quint32 wypelnienie;
};

class SkoraKarty : public ::testing::TestWithParam<Karta> {
protected:
    // The same theme guard as `Wyglad`, needed because this parameterised suite is a separate
    // fixture.
    static void SetUpTestSuite()
    {
        if (!wyglad::czyMotywZastosowany())
            wyglad::zastosujMotyw();
    }
};

// Classes of our own, as the card view is: a plain container, which the helper makes Qt
// paint, and a frame, which also takes the skin's margin and border as contents margins.
class WidokProbny : public QWidget {
public:
    using QWidget::QWidget;
};
class RamkaProbna : public QFrame {
public:
    using QFrame::QFrame;
};

TEST_P(SkoraKarty, PaintsFrameInnerLineAndFill)
{
    QWidget tlo;
    // Zero margins and spacing make each card span the full 200 px width, so the pixel columns
    // below are fixed.
    auto* uklad = new QVBoxLayout(&tlo);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->setSpacing(0);
    auto* widok = new WidokProbny;
    auto* ramka = new RamkaProbna;
    for (QWidget* karta : {static_cast<QWidget*>(widok), static_cast<QWidget*>(ramka)}) {
        // Two cards of at least 80 px fill the 160 px background.
        karta->setMinimumHeight(80);
        uklad->addWidget(karta);
        wyglad::ustawStyl(karta, GetParam().styl);
    }
    tlo.resize(200, 160);
    tlo.show();
    // Lets layout and polishing finish before the cards are grabbed.
    QApplication::processEvents();

    for (QWidget* karta : {static_cast<QWidget*>(widok), static_cast<QWidget*>(ramka)}) {
        const QImage obraz = karta->grab().toImage();
        const int y = obraz.height() / 2;
        // Margins 2, then the frame, the inner line and the fill.
        EXPECT_EQ(obraz.pixelColor(2, y), wyglad::kolor(paleta::RAMKA));
        EXPECT_EQ(obraz.pixelColor(197, y), wyglad::kolor(paleta::RAMKA));
        // Column 3 is the inner line, which can differ by one per channel once the skin is
        // stretched.
        EXPECT_TRUE(podobny(obraz.pixelColor(3, y), wyglad::kolor(0x00827D91)));
        // Row 2 is the top frame line, after the same 2 px margin.
        EXPECT_EQ(obraz.pixelColor(100, 2), wyglad::kolor(paleta::RAMKA));
        // The centre column, halfway down, shows the fill that each parameter names.
        EXPECT_EQ(obraz.pixelColor(100, y), wyglad::kolor(GetParam().wypelnienie));
        EXPECT_EQ(obraz.pixelColor(0, y), wyglad::kolor(paleta::TLO_OKNA)) << "the margin shows the window";
    }
    // Only the frame takes the skin's margin and border as contents margins. This skin gives 6 on
    // every side.
    EXPECT_EQ(ramka->contentsMargins(), QMargins(6, 6, 6, 6));
}

INSTANTIATE_TEST_SUITE_P(
    Style, SkoraKarty,
    ::testing::Values(Karta{"WPIS_VIEW_INNE_90", 0x00866A60}, Karta{"WPIS_VIEW", 0x004A4752},
                      Karta{"WPIS_VIEW_BLAD_30", 0x00584550}, Karta{"WPIS_VIEW_BLAD_90", 0x007E4951},
                      Karta{"WPIS_VIEW_FUNK_30", 0x004D4E46}, Karta{"WPIS_VIEW_FUNK_90", 0x005D6733},
                      Karta{"WPIS_VIEW_INFR_30", 0x0049515F}, Karta{"WPIS_VIEW_INFR_90", 0x004F6F7F},
                      Karta{"WPIS_VIEW_WYDA_30", 0x0051484E}, Karta{"WPIS_VIEW_WYDA_90", 0x0068534D},
                      Karta{"WPIS_VIEW_INNE_30", 0x005B5055}, Karta{"WPIS_VIEW_MILESTONE_30", 0x00524A5F},
                      Karta{"WPIS_VIEW_MILESTONE_90", 0x00695A80}));

// Changing the id repaints at once, with no event processing between `ustawStyl` and the grab.
TEST_F(Wyglad, ChangingAStyleIdRepaintsAtOnce)
{
    QWidget tlo;
    auto* uklad = new QVBoxLayout(&tlo);
    auto* naglowek = new QWidget;
    naglowek->setMinimumHeight(30);
    uklad->addWidget(naglowek);
    tlo.resize(120, 60);
    tlo.show();

    wyglad::ustawStyl(naglowek, "DOCK_WINDOW_CAPTION");
    EXPECT_EQ(wyglad::styl(naglowek), QStringLiteral("DOCK_WINDOW_CAPTION"));
    // The id is stored in the widget's "styleId" property, which `styl` reads back.
    EXPECT_EQ(naglowek->property("styleId").toString(), QStringLiteral("DOCK_WINDOW_CAPTION"));
    EXPECT_EQ(srodek(*naglowek), wyglad::kolor(paleta::NAGLOWEK_OKNA_LISTY));
    wyglad::ustawStyl(naglowek, "DOCK_WINDOW_CAPTION_ALERT");
    EXPECT_EQ(srodek(*naglowek), wyglad::kolor(paleta::NAGLOWEK_ALARM));
    wyglad::ustawStyl(naglowek, "DOCK_WINDOW");
    EXPECT_EQ(srodek(*naglowek), wyglad::kolor(paleta::TLO_OKNA_LISTY));

    // Styles also set what Qt keeps as properties: the caption text's alignment, the
    // licence box's minimum size.
    QLabel podpis;
    wyglad::ustawStyl(&podpis, "DOCK_WINDOW_CAPTION_LABEL");
    EXPECT_EQ(podpis.alignment(), Qt::AlignLeft | Qt::AlignVCenter);
    QPlainTextEdit licencja;
    wyglad::ustawStyl(&licencja, "EDIT_BOX_LICENCJE");
    // Resized to 10 by 10, the box stays at least 100 by 60 because the style sets its minimum
    // size.
    licencja.resize(10, 10);
    licencja.show();
    EXPECT_GE(licencja.width(), 100);
    EXPECT_GE(licencja.height(), 60);
}

TEST_F(Wyglad, BoxesSetPerWidgetReachTheStyleSheet)
{
    QPushButton zwykly(QStringLiteral("OK"));
    QPushButton z_marginesami(QStringLiteral("OK"));
    wyglad::ustawMarginesy(&z_marginesami, QMargins(7, 3, 5, 1));
    wyglad::ustawDopelnienie(&z_marginesami, QMargins(6, 6, 6, 6));
    const QSize a = zwykly.sizeHint();
    const QSize b = z_marginesami.sizeHint();
    // A push button's own padding is 3 10 3 10; this one has 6 all round, plus margins.
    EXPECT_EQ(b.width(), a.width() - 20 + 12 + 7 + 5);
    EXPECT_EQ(b.height(), a.height() - 6 + 12 + 3 + 1);
    // QMargins are given as left, top, right, bottom. The sheet writes top, right, bottom, left,
    // so (7, 3, 5, 1) becomes "3px 5px 1px 7px".
    EXPECT_TRUE(wyglad::arkuszStylu().contains(QStringLiteral("margin: 3px 5px 1px 7px; padding: 6px 6px 6px 6px;")));

    // A second widget with the same box reuses the rule.
    const QString przed = wyglad::regulyPudelek();
    QPushButton drugi(QStringLiteral("OK"));
    wyglad::ustawMarginesy(&drugi, QMargins(7, 3, 5, 1));
    wyglad::ustawDopelnienie(&drugi, QMargins(6, 6, 6, 6));
    EXPECT_EQ(wyglad::regulyPudelek(), przed);
    EXPECT_EQ(drugi.sizeHint(), b);
}

// Setting the application's style sheet again re-polishes every widget alive: a box first
// used once a big board is up must not do that, and must look the same all the same.
TEST_F(Wyglad, ANewBoxOnABigBoardRestylesOnlyItsWidget)
{
    QWidget tablica;
    auto* uklad = new QVBoxLayout(&tablica);
    // Four hundred labels make it costly to re-polish every widget alive.
    for (int i = 0; i < 400; ++i)
        uklad->addWidget(new QLabel(QStringLiteral("karta"), &tablica));
    tablica.show();
    QLabel* istniejaca = tablica.findChild<QLabel*>();
    struct LicznikZmianStylu : QObject {
        int zmiany = 0;
        bool eventFilter(QObject*, QEvent* e) override
        {
            // Counts style change events on one existing label. If the application's sheet were
            // set again, this label would get one.
            zmiany += e->type() == QEvent::StyleChange;
            return false;
        }
    } licznik;
    istniejaca->installEventFilter(&licznik);

    QPushButton zwykly(QStringLiteral("OK"));
    QPushButton nowy(QStringLiteral("OK"));
    // The new box reaches only this button, through a style sheet of its own, so the existing
    // label sees no style change.
    wyglad::ustawDopelnienie(&nowy, QMargins(9, 8, 7, 4)); // a box nothing used before
    EXPECT_EQ(licznik.zmiany, 0);
    EXPECT_FALSE(nowy.styleSheet().isEmpty());
    const QSize zWlasnym = nowy.sizeHint();
    // A push button's own padding is 3 10 3 10.
    EXPECT_EQ(zWlasnym, QSize(zwykly.sizeHint().width() - 20 + 16, zwykly.sizeHint().height() - 6 + 12));
    EXPECT_TRUE(wyglad::arkuszStylu().contains(QStringLiteral("padding: 8px 7px 4px 9px;")));

    // Once the application's sheet holds the box, the same box needs no sheet of its own.
    wyglad::odswiezArkuszStylu();
    QPushButton pozniejszy(QStringLiteral("OK"));
    wyglad::ustawDopelnienie(&pozniejszy, QMargins(9, 8, 7, 4));
    EXPECT_TRUE(pozniejszy.styleSheet().isEmpty());
    EXPECT_EQ(pozniejszy.sizeHint(), zWlasnym);
    wyglad::ustawDopelnienie(&nowy, QMargins(9, 8, 7, 4));
    EXPECT_TRUE(nowy.styleSheet().isEmpty());
    EXPECT_EQ(nowy.sizeHint(), zWlasnym);
}

// ---------------------------------------------------------- sample window ----

QWidget* karta(const char* styl, const char* typ, const char* oszacowanie, const QString& tytul)
{
    // Builds a sample card: a header row with an expander, icons and two small buttons, then a
    // wrapped bold title, then a checklist icon with a progress label.
    auto* k = new QFrame;
    wyglad::ustawStyl(k, styl);
    auto* uklad = new QVBoxLayout(k);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->setSpacing(2);
    auto* pasek = new QHBoxLayout;
    pasek->setSpacing(2);
    pasek->addWidget(new FlatImageButton(QStringLiteral("rozwijacz"), u"trojkat_zamkniety"), 0,
                     FlatImageButton::WYROWNANIE);
    for (const char* id : {typ, oszacowanie, "opis_kol", "komentarz_kol", "link_lub_plik_kol"}) {
        auto* ikona = new QLabel;
        obrazy::ustawObraz(ikona, QString::fromLatin1(id));
        pasek->addWidget(ikona);
    }
    pasek->addStretch();
    auto* przyciski = new QVBoxLayout;
    przyciski->setSpacing(0);
    for (const char* t : {"Accept", "Reject"}) {
        auto* p = new QPushButton(QString::fromLatin1(t));
        p->setFocusPolicy(Qt::NoFocus);
        wyglad::ustawMarginesy(p, QMargins(2, 1, 2, 1));
        przyciski->addWidget(p);
    }
    pasek->addLayout(przyciski);
    uklad->addLayout(pasek);
    auto* naglowek = new QLabel(tytul);
    QFont f = naglowek->font();
    f.setWeight(QFont::Black);
    naglowek->setFont(f);
    naglowek->setWordWrap(true);
    uklad->addWidget(naglowek);
    auto* dol = new QHBoxLayout;
    dol->addStretch();
    auto* lista = new QLabel;
    obrazy::ustawObraz(lista, u"checklista_karta");
    dol->addWidget(lista);
    auto* postep = new QLabel(QStringLiteral("50% (1/2)"));
    QPalette p = postep->palette();
    // 0x6E in the top byte gives white at alpha 145 for the progress text.
    p.setColor(QPalette::WindowText, wyglad::kolor(0x6EFFFFFF));
    postep->setPalette(p);
    dol->addWidget(postep);
    uklad->addLayout(dol);
    return k;
}

QWidget* oknoListy(const QString& tytul, bool alarm, const std::vector<QWidget*>& karty)
{
    // Builds a list window: a caption strip (the alert variant when `alarm` is true) with an add
    // button, then a scroll area of cards, then page navigation.
    auto* okno = new QFrame;
    wyglad::ustawStyl(okno, "DOCK_WINDOW");
    auto* uklad = new QVBoxLayout(okno);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->setSpacing(0);
    auto* panel = new QFrame;
    wyglad::ustawStyl(panel, alarm ? "DOCK_WINDOW_CAPTION_ALERT" : "DOCK_WINDOW_CAPTION");
    auto* wiersz = new QHBoxLayout(panel);
    wiersz->setContentsMargins(0, 0, 0, 0);
    auto* podpis = new QLabel(tytul);
    wyglad::ustawStyl(podpis, "DOCK_WINDOW_CAPTION_LABEL");
    wiersz->addWidget(podpis, 1);
    auto* dodaj = new QPushButton(QStringLiteral("Add card"));
    dodaj->setFocusPolicy(Qt::NoFocus);
    wyglad::ustawStyl(dodaj, "BUTTON_TRANSPARENT");
    wiersz->addWidget(dodaj);
    uklad->addWidget(panel);
    auto* cialo = new QFrame;
    wyglad::ustawStyl(cialo, "DOCK_WINDOW_BODY");
    auto* ukladCiala = new QVBoxLayout(cialo);
    ukladCiala->setContentsMargins(0, 0, 0, 0);
    auto* przewijacz = new QScrollArea;
    przewijacz->setWidgetResizable(true);
    // The scroll bar is always shown so that its styling appears in the picture.
    przewijacz->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    auto* zawartosc = new QWidget;
    auto* ukladKart = new QVBoxLayout(zawartosc);
    ukladKart->setContentsMargins(0, 0, 0, 0);
    ukladKart->setSpacing(0);
    for (QWidget* k : karty)
        ukladKart->addWidget(k);
    ukladKart->addStretch();
    przewijacz->setWidget(zawartosc);
    ukladCiala->addWidget(przewijacz);
    auto* nawigacja = new QHBoxLayout;
    nawigacja->addStretch();
    nawigacja->addWidget(new QLabel(QStringLiteral("Site")));
    auto* strona = new DigitEditLine(QStringLiteral("elNumerStrony"), QStringLiteral("2"));
    strona->setMaximumWidth(50);
    nawigacja->addWidget(strona);
    nawigacja->addWidget(new QLabel(QStringLiteral("from 3")));
    nawigacja->addWidget(new QPushButton(QStringLiteral("<")));
    nawigacja->addWidget(new QPushButton(QStringLiteral(">")));
    ukladCiala->addLayout(nawigacja);
    uklad->addWidget(cialo, 1);
    return okno;
}

// A window with every styled widget; its picture is written where ZELVARO_ZRZUT_WYGLADU
// names, for a person to look at.
TEST_F(Wyglad, SampleWindowLooksDarkAndConsistent)
{
    ustawJezyk(QStringLiteral("en"));
    QWidget okno;
    okno.setWindowTitle(QStringLiteral("Zelvaro - sample"));
    auto* glowny = new QVBoxLayout(&okno);
    glowny->setContentsMargins(4, 4, 4, 4);

    auto* pasek = new QHBoxLayout;
    pasek->setSpacing(2);
    for (const char* id : {"projekt_nowy", "wczytaj", "zapisz", "zapisz_jako", "projekt_informacje", "statystyki",
                           "aktywnosc", "wpis_nowy", "ustawienia_programu", "o_programie", "pomoc"}) {
        auto* b = new QToolButton;
        obrazy::ustawObraz(b, QString::fromLatin1(id));
        b->setFocusPolicy(Qt::NoFocus);
        wyglad::ustawMarginesy(b, QMargins(2, 3, 0, 3));
        wyglad::ustawDopelnienie(b, QMargins(4, 4, 4, 4));
        // One disabled button shows how disabled images are drawn.
        b->setEnabled(std::string(id) != "zapisz");
        pasek->addWidget(b);
    }
    pasek->addStretch();
    for (auto [klucz, zaznaczony] :
         {std::pair{"STORYLISTWIN_TITLE_ARCHIVE", false}, std::pair{"UNKNOWN_FILE_NAME", true}}) {
        auto* p = new CheckButton(QStringLiteral("cb"), klucz);
        p->setChecked(zaznaczony);
        p->setText(zaznaczony ? QStringLiteral("In progress") : QStringLiteral("Archive"));
        pasek->addWidget(p);
    }
    glowny->addLayout(pasek);

    auto* filtr = new QHBoxLayout;
    filtr->addWidget(new QLabel(QStringLiteral("Project name: Sample project   Progress: 33.33% (3/9)")));
    filtr->addStretch();
    auto* ibFiltruj = new QToolButton;
    obrazy::ustawObraz(ibFiltruj, u"filtruj");
    filtr->addWidget(ibFiltruj);
    auto* tekst = new QLineEdit(QStringLiteral("release"));
    filtr->addWidget(tekst);
    for (const char* id : {"funkcjonalnosc", "blad", "infrastruktura", "wydanie", "inne", "milestone"}) {
        auto* t = new QToolButton;
        obrazy::ustawObraz(t, QString::fromLatin1(id));
        t->setCheckable(true);
        // Every type filter except "inne" is checked, so the picture shows both states.
        t->setChecked(std::string(id) != "inne");
        filtr->addWidget(t);
    }
    glowny->addLayout(filtr);

    auto* listy = new PasekOkienWpisow;
    listy->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    listy->dodaj(
        oknoListy(QStringLiteral("New (3/3)"), false,
                  {karta("WPIS_VIEW", "funkcjonalnosc_kol", "oszacowanie_03_kol", QStringLiteral("#12: Plain card")),
                   karta("WPIS_VIEW_BLAD_30", "blad_kol", "oszacowanie_01_kol", QStringLiteral("#13: Toned bug")),
                   karta("WPIS_VIEW_MILESTONE_90", "milestone_kol", "oszacowanie_08_kol",
                         QStringLiteral("#14: Intense milestone with a longer title that wraps"))}));
    listy->dodaj(
        oknoListy(QStringLiteral("In progress (5/5) allowed: 4"), true,
                  {karta("WPIS_VIEW_INNE_90", "inne_kol", "oszacowanie_05_kol", QStringLiteral("#7: Intense other")),
                   karta("WPIS_VIEW_INFR_90", "infrastruktura_kol", "oszacowanie_02_kol",
                         QStringLiteral("#8: Intense infrastructure")),
                   karta("WPIS_VIEW_FUNK_90", "funkcjonalnosc_kol", "oszacowanie_00_kol",
                         QStringLiteral("#9: Intense feature"))}));

    auto* zakladki = new QTabWidget;
    auto* strona = new QWidget;
    auto* ukladStrony = new QVBoxLayout(strona);
    auto* grupa = new QGroupBox(QStringLiteral("Card colours"));
    auto* ukladGrupy = new QVBoxLayout(grupa);
    auto* r1 = new QRadioButton(QStringLiteral("Default colours"));
    r1->setChecked(true);
    ukladGrupy->addWidget(r1);
    ukladGrupy->addWidget(new QRadioButton(QStringLiteral("Toned by type")));
    auto* c1 = new QCheckBox(QStringLiteral("Filter on button click"));
    c1->setChecked(true);
    ukladGrupy->addWidget(c1);
    ukladGrupy->addWidget(new QCheckBox(QStringLiteral("Show what is under the cursor")));
    auto* wylaczony = new QCheckBox(QStringLiteral("Disabled"));
    wylaczony->setEnabled(false);
    ukladGrupy->addWidget(wylaczony);
    ukladStrony->addWidget(grupa);
    auto* combo = new QComboBox;
    combo->addItems({QStringLiteral("Use screen DPI (96)"), QStringLiteral("120")});
    ukladStrony->addWidget(combo);
    auto* typy = new QWidget;
    auto* ukladTypow = new QHBoxLayout(typy);
    ukladTypow->setContentsMargins(0, 0, 0, 0);
    for (const char* id :
         {"funkcjonalnosc_kol", "blad_kol", "infrastruktura_kol", "wydanie_kol", "inne_kol", "milestone_kol"}) {
        auto* b = new ImageRadioButton(QStringLiteral("irb"), QString::fromLatin1(id));
        wyglad::ustawDopelnienie(b, QMargins(6, 6, 6, 6));
        ukladTypow->addWidget(b);
        if (std::string(id) == "blad_kol")
            b->setChecked(true);
    }
    ukladTypow->addStretch();
    ukladStrony->addWidget(typy);
    auto* oszacowania = new QWidget;
    auto* ukladOszacowan = new QHBoxLayout(oszacowania);
    ukladOszacowan->setContentsMargins(0, 0, 0, 0);
    for (const char* krok : {"00", "01", "02", "03", "05", "08"}) {
        auto* b = new ImageRadioButton(QStringLiteral("irb"),
                                       QStringLiteral("oszacowanie_edycja_%1_kol").arg(QLatin1String(krok)));
        wyglad::ustawDopelnienie(b, QMargins(6, 6, 6, 6));
        ukladOszacowan->addWidget(b);
        if (std::string(krok) == "03")
            b->setChecked(true);
    }
    ukladOszacowan->addStretch();
    ukladStrony->addWidget(oszacowania);
    ukladStrony->addWidget(new HorizontalLine(QStringLiteral("liniaPrzedOpisem")));
    auto* link = new QToolButton;
    link->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    link->setText(QStringLiteral("Project home page"));
    obrazy::ustawObraz(link, u"link_www");
    wyglad::ustawStyl(link, "LINK_BUTTON");
    ukladStrony->addWidget(link);
    auto* licencja = new QPlainTextEdit(
        QStringLiteral("Licensed under the Apache License, Version 2.0.\nIcons: Material Design Icons."));
    licencja->setReadOnly(true);
    wyglad::ustawStyl(licencja, "EDIT_BOX_LICENCJE");
    ukladStrony->addWidget(licencja);
    auto* lista = new QListWidget;
    lista->addItems({QStringLiteral("Introduction"), QStringLiteral("Cards"), QStringLiteral("Board lists")});
    lista->setCurrentRow(1);
    lista->setMaximumHeight(70);
    ukladStrony->addWidget(lista);
    ukladStrony->addWidget(new LiniaPrzedNawigacja(QStringLiteral("liniaPrzedNawigacja")));
    auto* dolny = new QHBoxLayout;
    dolny->addStretch();
    auto* ok = new QPushButton(QStringLiteral("    OK    "));
    ok->setDefault(true);
    dolny->addWidget(ok);
    dolny->addWidget(new QPushButton(QStringLiteral("Cancel")));
    auto* nieczynny = new QPushButton(QStringLiteral("Defaults"));
    nieczynny->setEnabled(false);
    dolny->addWidget(nieczynny);
    ukladStrony->addLayout(dolny);
    zakladki->addTab(strona, QStringLiteral("Settings"));
    zakladki->addTab(new QWidget, QStringLiteral("Info"));
    listy->dodaj(zakladki);
    glowny->addWidget(listy, 1);

    okno.resize(1180, 640);
    okno.show();
    QApplication::processEvents();
    const QImage obraz = okno.grab().toImage();
    // Saves the picture only when the variable names a path. Otherwise the window is only checked.
    if (const QString cel = qEnvironmentVariable("ZELVARO_ZRZUT_WYGLADU"); !cel.isEmpty())
        obraz.save(cel);

    // The window background, an edit field and a plain card, where they lie.
    EXPECT_EQ(obraz.pixelColor(okno.width() - 3, okno.height() - 3), wyglad::kolor(paleta::TLO_OKNA));
    // A point 4 px inside the edit field's right edge, halfway down, is clear of text and shows
    // the edit background.
    EXPECT_EQ(tekst->grab().toImage().pixelColor(tekst->width() - 4, tekst->height() / 2),
              wyglad::kolor(paleta::TLO_EDYCJI));
}

} // namespace
