// The settings window over a real main window, offscreen: what each control reads from and
// writes to the configuration, what OK applies at once, and the file written at exit.

#include "tablica_fixture.h"

#include "app.h"
#include "core/lista_kontrolna.h"
#include "support/test_support.h"
#include "ui/dialog_pliku.h"
#include "ui/lista_okien_wpisu.h"
#include "ui/okno_dodaj_komentarz.h"
#include "ui/okno_dodaj_link.h"
#include "ui/okno_dodaj_plik_do_fstore.h"
#include "ui/okno_edytuj_wpis.h"
#include "ui/okno_o_projekcie.h"
#include "ui/toolkit/ekran.h"
#include "ui/toolkit/jezyk_interfejsu.h"
#include "ui/toolkit/motyw.h"
#include "ui/toolkit/styl.h"
#include "ui/widok_wpisu.h"
#include "ui/wybor_dpi.h"
#include "ui/wybor_fonta.h"
#include "ui/wybor_rozmiaru_fonta.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalSpy>
#include <QSpacerItem>
#include <QStyleHints>
#include <QTimer>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>

namespace {

// The family `oznaczCzcionke` puts on the application font; `czyPowiadomionoOMotywie` reports true
// once the font's family is anything else.
const QString WARTOWNIK = QStringLiteral("Zelvaro Sentinel Face");

// Qt's own texts in its standard dialogs and buttons.
QString tekstQtSzukajW()
{
    // Looked up through Qt's translation context, so it returns the source text until a Qt
    // translator for another language is installed; comparing it shows which Qt translation is
    // loaded.
    return QCoreApplication::translate("QFileDialog", "Look in:");
}
QString tekstQtAnuluj()
{
    return QCoreApplication::translate("QPlatformTheme", "Cancel");
}

// Clicks a button near its left end: a check box or radio takes clicks only on its mark and text.
void kliknijPrzycisk(QAbstractButton* p)
{
    // The x offset is 8 or half the width when narrower; a 200-pixel button is clicked at x 8, a
    // 10-pixel one at x 5, always at mid height.
    QTest::mouseClick(p, Qt::LeftButton, {}, QPoint(std::min(8, p->width() / 2), p->height() / 2));
}

// Puts the theme state back as the program starts.
void przywrocWyglad()
{
    // English interface, no DPI override (0), no face (the theme's) and the theme's font size.
    ustawJezykInterfejsu(QStringLiteral("en"));
    ekran::ustawNadpisanieDpi(0);
    wyglad::ustawKrojCzcionki(QString());
    wyglad::ustawRozmiarCzcionki(wyglad::ROZMIAR_CZCIONKI_MOTYWU);
}

// An installed face other than the first in the list, for choosing.
QString zainstalowanyKroj()
{
    // The last family in Qt's list, or empty text when none is installed; callers assert it is not
    // empty.
    QStringList rodziny = QFontDatabase::families();
    return rodziny.isEmpty() ? QString() : rodziny.back();
}

// Settings tests over the board fixture. The configuration singleton is what the window reads when
// it opens and writes on OK, so tests write `k()` before `otworz()` and read it after OK. File
// dialogs never open: each request and its answer callback are queued in `dialogi` and
// `odpowiedzi`, and a test answers by calling the callback.
class OknoKonfiguracjaTest : public testy::TablicaTest {
protected:
    // What `zmierz` finds in a main window built afresh with the settings in force, its lists
    // filled as the board's are (`wszystkieListy`: the archive and the deleted ones shown too),
    // shown and laid out. The window is gone afterwards.
    template <class Zmierz>
    static auto zeSwiezegoOkna(bool wszystkieListy, Zmierz zmierz);

    void SetUp() override
    {
        // The base fixture comes first; the theme is applied only if not already, then the looks
        // are reset and announced so each test starts from the theme's font and DPI.
        TablicaTest::SetUp();
        if (!wyglad::czyMotywZastosowany())
            wyglad::zastosujMotyw();
        przywrocWyglad();
        wyglad::powiadomOZmianieMotywu();
        // Replaces the file dialog with a recorder: the parameters and the answer callback are
        // kept, nothing is shown and nothing is answered until a test calls the callback.
        DialogPliku::ustawPodstawienie([this](const ParametryDialoguPliku& p, DialogPliku::Odpowiedz o) {
            dialogi.push_back(p);
            odpowiedzi.push_back(std::move(o));
        });
    }

    void TearDown() override
    {
        // The recorder, which captures this fixture, is removed before the board goes away; the
        // looks are reset after the board is torn down.
        DialogPliku::ustawPodstawienie({});
        TablicaTest::TearDown();
        przywrocWyglad();
        wyglad::powiadomOZmianieMotywu();
    }

    // The shared configuration instance; tests write it directly and the window reads it when it
    // opens.
    Konfiguracja& k() { return *Konfiguracja::instancja(); }

    // Presses the toolbar's settings button; the window shown.
    QWidget* otworz()
    {
        auto* przycisk = tablica->glowne->findChild<QAbstractButton*>(QStringLiteral("ibKonfiguracja"));
        EXPECT_NE(przycisk, nullptr);
        if (przycisk)
            QTest::mouseClick(przycisk, Qt::LeftButton);
        QWidget* o = okno();
        EXPECT_TRUE(o && o->isVisible());
        return o;
    }

    // The settings window while it is open, else null.
    QWidget* okno() const
    {
        // A closed window can remain as a hidden child until deferred deletion runs, so
        // visibility, not existence, decides which window is open.
        const auto okna = tablica->okno->findChildren<QWidget*>(QStringLiteral("oknoKonfiguracja"));
        for (QWidget* w : okna)
            if (w->isVisible())
                return w;
        return nullptr;
    }

    template <class T>
    T* w(const char* id) const
    {
        QWidget* o = okno();
        T* wynik = o ? o->findChild<T*>(QString::fromLatin1(id)) : nullptr;
        EXPECT_NE(wynik, nullptr) << id;
        return wynik;
    }

    // Both language radios carry the English one's id.
    QRadioButton* radioJezyka(const QString& nazwa) const
    {
        // Told apart by their shown text, since the object name matches both; a miss records a
        // failure and returns null.
        for (QRadioButton* r : okno()->findChildren<QRadioButton*>(QStringLiteral("rbJezykAngielski")))
            if (r->text() == nazwa)
                return r;
        ADD_FAILURE() << nazwa.toStdString();
        return nullptr;
    }

    void kliknij(const char* id)
    {
        // Clicks through `kliknijPrzycisk`, so check boxes and radios take the click on their
        // mark.
        if (auto* p = w<QAbstractButton>(id))
            kliknijPrzycisk(p);
    }

    void wybierz(const char* idListy, const QString& tekst)
    {
        auto* lista = w<QComboBox>(idListy);
        ASSERT_NE(lista, nullptr);
        // Exact text match; an ASSERT failing here ends only this helper, not the test.
        const int i = lista->findText(tekst, Qt::MatchExactly);
        ASSERT_GE(i, 0) << tekst.toStdString();
        lista->setCurrentIndex(i);
    }

    QString wybrany(const char* idListy) { return w<QComboBox>(idListy)->currentText(); }

    // A DPI from the list (empty: the screen's) and a font size, as the user picks them.
    void wybierzDpiIRozmiar(const char* dpi, const char* rozmiar)
    {
        // Empty text picks item 0, the screen's DPI.
        if (*dpi)
            wybierz("cbDPI", QLatin1String(dpi));
        else
            w<QComboBox>("cbDPI")->setCurrentIndex(0);
        wybierz("_cbRozmiar", QLatin1String(rozmiar));
    }

    // Through the settings window: a DPI and a font size as above and a face (empty: the
    // theme's), then OK; the windows laid out after it.
    void zmienWyglad(const char* dpi, const char* rozmiar, const char* kroj = "")
    {
        // Opens, sets DPI, size and face, then OK; the board is laid out afterwards so later
        // measurements see the new sizes.
        otworz();
        wybierzDpiIRozmiar(dpi, rozmiar);
        if (*kroj)
            wybierz("_cbFont", QLatin1String(kroj));
        else
            w<QComboBox>("_cbFont")->setCurrentIndex(0);
        kliknij("btOK");
        ulozOkno();
    }

    // The theme notification sets the application font again: a sentinel face shows whether it came.
    static void oznaczCzcionke()
    {
        QFont f;
        f.setFamily(WARTOWNIK);
        QApplication::setFont(f);
    }
    static bool czyPowiadomionoOMotywie() { return QApplication::font().family() != WARTOWNIK; }

    // Parameters of each file-dialog request, in the order made.
    std::vector<ParametryDialoguPliku> dialogi;
    // Answer callbacks matching `dialogi`; tests clear them themselves.
    std::vector<DialogPliku::Odpowiedz> odpowiedzi;
};

// ---------------------------------------------------------------------------------------
// The window

TEST_F(OknoKonfiguracjaTest, IsAModalDialogOverTheMainWindowThatEscapeDoesNotClose)
{
    QWidget* o = otworz();
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->windowTitle(), QStringLiteral("Settings"));
    EXPECT_EQ(o->windowType(), Qt::Dialog);
    EXPECT_EQ(o->parentWidget(), tablica->okno);
    EXPECT_TRUE(o->isModal());
    EXPECT_GE(o->width(), 700);
    EXPECT_GE(o->height(), 500);
    // The width is 700 unless the content's minimum size hint asks for more.
    EXPECT_EQ(o->width(), std::max(700, o->minimumSizeHint().width()));
    for (const char* id : {"gbUruchamianie", "gbJezyk", "gbInne"})
        EXPECT_NE(w<QGroupBox>(id), nullptr);
    EXPECT_EQ(w<QGroupBox>("gbJezyk")->title(), QStringLiteral("Language"));
    EXPECT_EQ(w<QPushButton>("btOK")->text(), QStringLiteral("    OK    "));
    // The widget named `ten` must be a direct child of the start group box.
    EXPECT_EQ(w<QWidget>("ten")->parentWidget(), w<QGroupBox>("gbUruchamianie"));

    // Three independent radio groups: checking a colour leaves the start action and language.
    kliknij("rbKoloryWpisowZalezneOdTypuIntensywne");
    EXPECT_TRUE(w<QRadioButton>("rbUruchamianieOstatniProjekt")->isChecked());
    EXPECT_TRUE(radioJezyka(QStringLiteral("English"))->isChecked());

    // Escape in the path editor and then on the window both leave the window open.
    QTest::keyClick(w<QLineEdit>("elWybranyProjekt"), Qt::Key_Escape);
    QTest::keyClick(o, Qt::Key_Escape);
    EXPECT_EQ(okno(), o);

    // Any close forgets the window; the next opening builds a fresh one from the instance.
    o->close();
    // Runs the deferred deletions, so the closed window is gone rather than hidden.
    TablicaTest::przetworzUsuwanie();
    EXPECT_EQ(okno(), nullptr);
    // Changed while no window exists; the new window must show it, so nothing carries over from
    // the first one.
    k().koloryWidokowWpisow = KoloryWidokowWpisow::zalezneOdTypuStonowane;
    QWidget* drugie = otworz();
    ASSERT_NE(drugie, nullptr);
    EXPECT_TRUE(w<QRadioButton>("rbKoloryWpisowZalezneOdTypuStonowane")->isChecked());
}

TEST_F(OknoKonfiguracjaTest, WithALargeFontTheSettingsScrollAndTheButtonsStayOnTheScreen)
{
    // Size 36 in both the instance and the theme, announced before opening, so the window opens at
    // that size.
    k().rozmiarFonta = 36;
    wyglad::ustawRozmiarCzcionki(36);
    wyglad::powiadomOZmianieMotywu();
    QWidget* o = otworz();
    ASSERT_NE(o, nullptr);
    const QRect ekran = o->screen()->availableGeometry();
    EXPECT_LE(o->height(), ekran.height());
    EXPECT_LE(o->minimumHeight(), ekran.height());
    auto* ok = w<QPushButton>("btOK");
    // The OK button's whole rectangle lies inside the window, which itself fits the screen's
    // available height.
    EXPECT_TRUE(o->rect().contains(QRect(ok->mapTo(o, QPoint(0, 0)), ok->size())));
    kliknij("btOK");
    EXPECT_EQ(okno(), nullptr);
}

TEST_F(OknoKonfiguracjaTest, SelectorsOfferTheirFixedItems)
{
    // Built on their own, outside any settings window.
    WyborDPI dpi;
    auto* cbDPI = dpi.findChild<QComboBox*>(QStringLiteral("cbDPI"));
    ASSERT_NE(cbDPI, nullptr);
    // Item 0 is the screen's DPI and item 13 is 600.
    ASSERT_EQ(cbDPI->count(), 14);
    EXPECT_EQ(cbDPI->itemText(0), QStringLiteral("Use screen DPI (%1)").arg(ekran::dpiEkranu()));
    EXPECT_EQ(cbDPI->itemText(13), QStringLiteral("600"));
    EXPECT_EQ(dpi.findChild<QLabel*>(QStringLiteral("_twTytulUstawienieDPI"))->text(), QStringLiteral("DPI settings"));
    struct Dpi {
        int ustawione, wybrane;
    };
    // Listed values select themselves; 100, -5 and 0 are not in the list and fall to item 0, which
    // reads back as 0, as does no selection.
    for (const Dpi p : {Dpi{72, 72}, Dpi{600, 600}, Dpi{227, 227}, Dpi{100, 0}, Dpi{-5, 0}, Dpi{0, 0}}) {
        dpi.dpi(p.ustawione);
        EXPECT_EQ(dpi.dpi(), p.wybrane) << p.ustawione;
    }
    cbDPI->setCurrentIndex(-1);
    EXPECT_EQ(dpi.dpi(), 0);

    WyborRozmiaruFonta rozmiar;
    auto* cbRozmiar = rozmiar.findChild<QComboBox*>(QStringLiteral("_cbRozmiar"));
    ASSERT_NE(cbRozmiar, nullptr);
    // 20 sizes with 10 selected at first; 17 and 34 are not offered and fall to 10, as do 0 and no
    // selection.
    EXPECT_EQ(cbRozmiar->count(), 20);
    EXPECT_EQ(rozmiar.rozmiar(), 10);
    struct Rozmiar {
        int ustawiony, wybrany;
    };
    for (const Rozmiar p :
         {Rozmiar{18, 18}, Rozmiar{36, 36}, Rozmiar{6, 6}, Rozmiar{17, 10}, Rozmiar{34, 10}, Rozmiar{0, 10}}) {
        rozmiar.rozmiar(p.ustawiony);
        EXPECT_EQ(rozmiar.rozmiar(), p.wybrany) << p.ustawiony;
    }
    cbRozmiar->setCurrentIndex(-1);
    EXPECT_EQ(rozmiar.rozmiar(), 10);

    // Default first, then the installed faces by their UTF-8 bytes.
    WyborFonta fonty;
    ASSERT_GE(fonty.liczbaFontow(), 2);
    EXPECT_TRUE(fonty.czyDomyslny());
    EXPECT_EQ(fonty.fontOIndeksie(0), "Default");
    std::vector<std::string> nazwy;
    for (int i = 1; i < fonty.liczbaFontow(); ++i)
        nazwy.push_back(fonty.fontOIndeksie(i));
    // Names compared by unsigned byte, which for UTF-8 follows code-point order; a plain char
    // compare would order bytes above 127 differently where char is signed.
    EXPECT_TRUE(std::is_sorted(nazwy.begin(), nazwy.end(), [](const std::string& a, const std::string& b) {
        return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
            return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
        });
    }));
    // One name per installed family after the default entry.
    EXPECT_EQ(static_cast<qsizetype>(nazwy.size()), QFontDatabase::families().size());
    fonty.ustawFontOIndeksie(1);
    EXPECT_FALSE(fonty.czyDomyslny());
    EXPECT_EQ(fonty.wybranaNazwaFonta(), nazwy.front());
    fonty.ustawDomyslny();
    EXPECT_EQ(fonty.wybranaNazwaFonta(), "Default");
}

// ---------------------------------------------------------------------------------------
// Loading and storing

TEST_F(OknoKonfiguracjaTest, EachControlReadsAndWritesItsSetting)
{
    const QString kroj = zainstalowanyKroj();
    ASSERT_FALSE(kroj.isEmpty());
    // Each case holds the state before opening, what the controls must show, the user's change and
    // the instance after OK; a null step is skipped, while `zapisane` is set in every case and
    // always runs.
    struct Przypadek {
        const char* opis;
        std::function<void(Konfiguracja&)> ustaw; // the instance before opening
        std::function<void()> pokazuje; // what the controls show
        std::function<void()> zmien; // the user's change, or nothing
        std::function<void(Konfiguracja&)> zapisane; // the instance after OK
    };
    // Worked cases: DPI 100 and size 17 are not in the lists, so the controls show the screen item
    // and 10, and OK stores 0 and 10; "PL" and "de" both show English and OK stores "en".
    const std::vector<Przypadek> przypadki = {
        {"start action",
         [](Konfiguracja& k) { k.dzialaniePoUruchomieniu = DzialaniePoUruchomieniu::wyswietlWybranyProjekt; },
         [&] { EXPECT_TRUE(w<QRadioButton>("rbUruchamianieWybranyProjekt")->isChecked()); },
         [&] { kliknij("rbUruchamianiePustyProjekt"); },
         [](Konfiguracja& k) { EXPECT_EQ(k.dzialaniePoUruchomieniu, DzialaniePoUruchomieniu::wyswietlPustyProjekt); }},
        {"path, emptied under the chosen project",
         [](Konfiguracja& k) {
             // A path with non-ASCII letters, which must come through the editor unchanged.
             k.plikDoOtwarcia = "/tmp/żółw.zelv";
             k.dzialaniePoUruchomieniu = DzialaniePoUruchomieniu::wyswietlWybranyProjekt;
         },
         [&] { EXPECT_EQ(w<QLineEdit>("elWybranyProjekt")->text(), QStringLiteral("/tmp/żółw.zelv")); },
         [&] { w<QLineEdit>("elWybranyProjekt")->clear(); },
         [](Konfiguracja& k) {
             // Emptying the field stores an empty path and leaves the start action as it was.
             EXPECT_EQ(k.plikDoOtwarcia, "");
             EXPECT_EQ(k.dzialaniePoUruchomieniu, DzialaniePoUruchomieniu::wyswietlWybranyProjekt);
         }},
        {"path typed", nullptr, nullptr,
         [&] {
             w<QLineEdit>("elWybranyProjekt")->clear();
             QTest::keyClicks(w<QLineEdit>("elWybranyProjekt"), QStringLiteral("nigdzie/b.zelv"));
         },
         [](Konfiguracja& k) { EXPECT_EQ(k.plikDoOtwarcia, "nigdzie/b.zelv"); }},
        {"upper-case PL", [](Konfiguracja& k) { k.jezyk = "PL"; },
         [&] { EXPECT_TRUE(radioJezyka(QStringLiteral("English"))->isChecked()); }, nullptr,
         [](Konfiguracja& k) { EXPECT_EQ(k.jezyk, "en"); }},
        {"de", [](Konfiguracja& k) { k.jezyk = "de"; },
         [&] { EXPECT_TRUE(radioJezyka(QStringLiteral("English"))->isChecked()); }, nullptr,
         [](Konfiguracja& k) { EXPECT_EQ(k.jezyk, "en"); }},
        {"card colours", [](Konfiguracja& k) { k.koloryWidokowWpisow = KoloryWidokowWpisow::zalezneOdTypuIntensywne; },
         [&] { EXPECT_TRUE(w<QRadioButton>("rbKoloryWpisowZalezneOdTypuIntensywne")->isChecked()); },
         [&] { kliknij("rbKoloryWpisowZalezneOdTypuStonowane"); },
         [](Konfiguracja& k) { EXPECT_EQ(k.koloryWidokowWpisow, KoloryWidokowWpisow::zalezneOdTypuStonowane); }},
        {"DPI 72", [](Konfiguracja& k) { k.dpi = 72; }, [&] { EXPECT_EQ(wybrany("cbDPI"), QStringLiteral("72")); },
         [&] { wybierz("cbDPI", QStringLiteral("150")); },
         [](Konfiguracja& k) {
             // OK stores 150 and makes it the override in force at once.
             EXPECT_EQ(k.dpi, 150);
             EXPECT_EQ(ekran::nadpisanieDpi(), 150);
         }},
        {"DPI 100 shows the screen's", [](Konfiguracja& k) { k.dpi = 100; },
         [&] { EXPECT_EQ(w<QComboBox>("cbDPI")->currentIndex(), 0); }, nullptr,
         [](Konfiguracja& k) {
             // The unlisted 100 is replaced by 0 on OK, which removes any override.
             EXPECT_EQ(k.dpi, 0);
             EXPECT_EQ(ekran::nadpisanieDpi(), 0);
         }},
        {"font size 18", [](Konfiguracja& k) { k.rozmiarFonta = 18; },
         [&] { EXPECT_EQ(wybrany("_cbRozmiar"), QStringLiteral("18")); }, [&] { wybierz("_cbRozmiar", "36"); },
         [](Konfiguracja& k) {
             // The new size reaches the theme and the application font at once.
             EXPECT_EQ(k.rozmiarFonta, 36);
             EXPECT_EQ(wyglad::rozmiarCzcionki(), 36);
             EXPECT_EQ(QApplication::font().pointSize(), 36);
         }},
        {"font size 17", [](Konfiguracja& k) { k.rozmiarFonta = 17; },
         [&] { EXPECT_EQ(wybrany("_cbRozmiar"), QStringLiteral("10")); }, nullptr,
         [](Konfiguracja& k) {
             EXPECT_EQ(k.rozmiarFonta, 10);
             EXPECT_EQ(wyglad::rozmiarCzcionki(), 10);
         }},
        {"font face chosen", nullptr, [&] { EXPECT_EQ(w<QComboBox>("_cbFont")->currentIndex(), 0); },
         [&] { wybierz("_cbFont", kroj); },
         [&](Konfiguracja& k) {
             // The chosen face reaches the instance, the theme and the application font's first
             // family.
             EXPECT_EQ(k.font, kroj.toStdString());
             EXPECT_EQ(wyglad::krojCzcionki(), kroj);
             EXPECT_EQ(QApplication::font().families().value(0), kroj);
         }},
        {"font face back to Default",
         [&](Konfiguracja& k) {
             // Set in the instance and in the theme, so the face box opens on it.
             k.font = kroj.toStdString();
             wyglad::ustawKrojCzcionki(kroj);
         },
         [&] { EXPECT_EQ(wybrany("_cbFont"), kroj); }, [&] { w<QComboBox>("_cbFont")->setCurrentIndex(0); },
         [](Konfiguracja& k) {
             // Picking item 0 clears the face everywhere.
             EXPECT_EQ(k.font, "");
             EXPECT_EQ(wyglad::krojCzcionki(), QString());
         }},
        {"drag preview", [](Konfiguracja& k) { k.pokazPodKursoremPrzyPrzeciaganiu = true; },
         [&] { EXPECT_TRUE(w<QCheckBox>("cbPrzyPrzeciaganiuPokazCoJestPodKursorem")->isChecked()); },
         [&] { kliknij("cbPrzyPrzeciaganiuPokazCoJestPodKursorem"); },
         [](Konfiguracja& k) { EXPECT_FALSE(k.pokazPodKursoremPrzyPrzeciaganiu); }},
        {"filter on button", nullptr,
         [&] { EXPECT_FALSE(w<QCheckBox>("cbFiltrujPoWcisnieciuPrzyciskuFiltruj")->isChecked()); },
         [&] { kliknij("cbFiltrujPoWcisnieciuPrzyciskuFiltruj"); },
         [](Konfiguracja& k) { EXPECT_TRUE(k.filtrujTylkoPoKliknieciuPrzycisku); }},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        // Each case starts from a default instance and the starting looks, so no case sees
        // another's changes.
        k() = Konfiguracja();
        przywrocWyglad();
        if (p.ustaw)
            p.ustaw(k());
        ASSERT_NE(otworz(), nullptr);
        if (p.pokazuje)
            p.pokazuje();
        if (p.zmien)
            p.zmien();
        kliknij("btOK");
        EXPECT_EQ(okno(), nullptr) << "OK closes the window";
        p.zapisane(k());
    }
}

TEST_F(OknoKonfiguracjaTest, DpiOutsideTheRangeIsStoredWithoutEffect)
{
    // Override 120 both in force and in the instance.
    ekran::ustawNadpisanieDpi(120);
    k().dpi = 120;
    otworz();
    wybierz("cbDPI", QStringLiteral("600"));
    oznaczCzcionke();
    kliknij("btOK");
    // 600 is stored although the override in force stays 120; the theme is told because the stored
    // value and the override differ.
    EXPECT_EQ(k().dpi, 600);
    EXPECT_EQ(ekran::nadpisanieDpi(), 120);
    EXPECT_TRUE(czyPowiadomionoOMotywie()) << "600 differs from the override in force";

    // It keeps differing, so every later OK tells the theme again.
    otworz();
    // The window shows the stored 600, not the override in force.
    EXPECT_EQ(wybrany("cbDPI"), QStringLiteral("600"));
    oznaczCzcionke();
    kliknij("btOK");
    EXPECT_EQ(k().dpi, 600);
    EXPECT_EQ(ekran::nadpisanieDpi(), 120);
    EXPECT_TRUE(czyPowiadomionoOMotywie());
}

TEST_F(OknoKonfiguracjaTest, OkWithoutChangesTouchesNothing)
{
    Wpis* blad = dodajWpis(dok().globalnaListaNowe, QStringLiteral("Bug"));
    blad->typWpisu(TypWpisu::blad);
    dok().filtrujWszystkieOknaWpisow();
    ulozOkno();
    WidokWpisu* v = widok(tablica->nowe, blad);
    ASSERT_NE(v, nullptr);

    // Face, size, language and start settings away from their defaults, with DPI left at 0.
    k().font = zainstalowanyKroj().toStdString();
    k().rozmiarFonta = 12;
    k().jezyk = "en";
    k().dzialaniePoUruchomieniu = DzialaniePoUruchomieniu::wyswietlWybranyProjekt;
    k().plikDoOtwarcia = "/x.zelv";
    const Konfiguracja przed = k();

    // Marks that a refresh would overwrite.
    auto* nazwa = tablica->glowne->findChild<QLabel*>(QStringLiteral("twNazwaProjektu"));
    ASSERT_NE(nazwa, nullptr);
    nazwa->setText(QStringLiteral("mark"));
    // A style name no colour mode gives here, so a restyle would replace it.
    wyglad::ustawStyl(v, "WPIS_VIEW_INNE_30");

    otworz();
    oznaczCzcionke();
    kliknij("btOK");
    // OK with nothing changed must not notify the theme, retranslate or restyle.
    EXPECT_FALSE(czyPowiadomionoOMotywie());
    EXPECT_EQ(nazwa->text(), QStringLiteral("mark"));
    EXPECT_EQ(wyglad::styl(v), QStringLiteral("WPIS_VIEW_INNE_30"));
    EXPECT_EQ(k().font, przed.font);
    EXPECT_EQ(k().rozmiarFonta, 12);
    EXPECT_EQ(k().dpi, 0);
    EXPECT_EQ(k().plikDoOtwarcia, "/x.zelv");
    EXPECT_EQ(k().dzialaniePoUruchomieniu, DzialaniePoUruchomieniu::wyswietlWybranyProjekt);
    EXPECT_EQ(k().koloryWidokowWpisow, przed.koloryWidokowWpisow);
}

TEST_F(OknoKonfiguracjaTest, CancelAndTheCloseBoxStoreNothing)
{
    k().jezyk = "en";
    // The same changes are made twice, leaving once through Cancel and once through the close box.
    for (const bool przezAnuluj : {true, false}) {
        SCOPED_TRACE(przezAnuluj ? "Cancel" : "close box");
        otworz();
        kliknij("rbUruchamianiePustyProjekt");
        w<QLineEdit>("elWybranyProjekt")->setText(QStringLiteral("/inny.zelv"));
        kliknijPrzycisk(radioJezyka(QStringLiteral("Polski")));
        wybierz("cbDPI", QStringLiteral("200"));
        wybierz("_cbRozmiar", QStringLiteral("20"));
        w<QComboBox>("_cbFont")->setCurrentIndex(1);
        kliknij("rbKoloryWpisowZalezneOdTypuIntensywne");
        kliknij("cbPrzyPrzeciaganiuPokazCoJestPodKursorem");
        kliknij("cbFiltrujPoWcisnieciuPrzyciskuFiltruj");
        // A file chosen in the chooser goes only into the editor.
        kliknij("btWybierzProjekt");
        ASSERT_EQ(odpowiedzi.size(), 1u);
        // The chooser is answered at once through its callback; the queue is cleared so the next
        // pass again expects exactly one request.
        odpowiedzi.front()(QStringLiteral("/wybrany.zelv"));
        odpowiedzi.clear();
        // Marked after every control change, so a theme notification on leaving would show.
        oznaczCzcionke();
        if (przezAnuluj)
            kliknij("btAnuluj");
        else
            okno()->close();
        EXPECT_EQ(okno(), nullptr);

        // Apart from the language set to English before the loop, the instance must hold its
        // default values.
        const Konfiguracja domyslna;
        EXPECT_EQ(k().dzialaniePoUruchomieniu, domyslna.dzialaniePoUruchomieniu);
        EXPECT_EQ(k().plikDoOtwarcia, "");
        EXPECT_EQ(k().jezyk, "en");
        EXPECT_EQ(jezyk(), QStringLiteral("en"));
        EXPECT_EQ(k().dpi, 0);
        EXPECT_EQ(ekran::nadpisanieDpi(), 0);
        EXPECT_EQ(k().rozmiarFonta, 10);
        EXPECT_EQ(k().font, "");
        EXPECT_EQ(k().koloryWidokowWpisow, KoloryWidokowWpisow::domyslne);
        EXPECT_FALSE(k().pokazPodKursoremPrzyPrzeciaganiu);
        EXPECT_FALSE(k().filtrujTylkoPoKliknieciuPrzycisku);
        EXPECT_FALSE(czyPowiadomionoOMotywie());
        // Deletes the closed window before the second pass opens a new one.
        TablicaTest::przetworzUsuwanie();
    }
}

TEST_F(OknoKonfiguracjaTest, TheProjectChooserFillsOnlyThePath)
{
    otworz();
    kliknij("btWybierzProjekt");
    ASSERT_EQ(dialogi.size(), 1u);
    const ParametryDialoguPliku& p = dialogi.front();
    EXPECT_EQ(p.rodzaj, ParametryDialoguPliku::Rodzaj::otworzPlik);
    EXPECT_EQ(p.tytul, QStringLiteral("Choose project"));
    // The chooser starts in the test's home folder.
    EXPECT_EQ(p.folderStartowy, testy::folderDomowy());
    ASSERT_EQ(p.filtry.size(), 2u);
    EXPECT_EQ(p.filtry[0], std::make_pair(QStringLiteral("Projects files *.zelv"), QStringLiteral("*.zelv")));
    EXPECT_EQ(p.filtry[1], std::make_pair(QStringLiteral("All files"), QStringLiteral("*")));

    // An answer with no value, a dismissed chooser, leaves the path empty.
    odpowiedzi.back()(std::nullopt);
    EXPECT_EQ(w<QLineEdit>("elWybranyProjekt")->text(), QString());
    kliknij("btWybierzProjekt");
    odpowiedzi.back()(QStringLiteral("/projekty/a.zelv"));
    EXPECT_EQ(w<QLineEdit>("elWybranyProjekt")->text(), QStringLiteral("/projekty/a.zelv"));
    EXPECT_TRUE(w<QRadioButton>("rbUruchamianieOstatniProjekt")->isChecked()) << "choosing checks no radio";

    // An answer that comes after the window closed changes nothing.
    kliknij("btWybierzProjekt");
    // Cancel and deferred deletion come before the kept answer is called, so it finds no window to
    // fill and the instance path stays empty.
    kliknij("btAnuluj");
    TablicaTest::przetworzUsuwanie();
    odpowiedzi.back()(QStringLiteral("/pozno.zelv"));
    EXPECT_EQ(k().plikDoOtwarcia, "");
}

TEST_F(OknoKonfiguracjaTest, AFaceThatIsNoLongerInstalledIsDroppedWhenTheDialogOpens)
{
    // A face missing from the font database, set in both the instance and the theme.
    k().font = "Zelvaro No Such Face";
    wyglad::ustawKrojCzcionki(QStringLiteral("Zelvaro No Such Face"));
    wyglad::powiadomOZmianieMotywu();
    oznaczCzcionke();
    // Opening alone drops it: the instance and the theme forget it, the theme is notified, the
    // face box shows the default, and the application font no longer names it.
    otworz();
    EXPECT_EQ(k().font, "");
    EXPECT_EQ(wyglad::krojCzcionki(), QString());
    EXPECT_TRUE(czyPowiadomionoOMotywie());
    EXPECT_EQ(w<QComboBox>("_cbFont")->currentIndex(), 0);
    EXPECT_FALSE(QApplication::font().families().contains(QStringLiteral("Zelvaro No Such Face")));
    kliknij("btAnuluj");
    EXPECT_EQ(k().font, "") << "even when cancelled";
}

TEST_F(OknoKonfiguracjaTest, DefaultSettingsFillTheControlsAndChangeNothingUntilOk)
{
    // Every setting starts away from its default.
    k().dzialaniePoUruchomieniu = DzialaniePoUruchomieniu::wyswietlPustyProjekt;
    k().plikDoOtwarcia = "/a.zelv";
    k().jezyk = "pl";
    ustawJezykInterfejsu(QStringLiteral("pl"));
    k().dpi = 600;
    k().font = zainstalowanyKroj().toStdString();
    k().rozmiarFonta = 14;
    k().pokazPodKursoremPrzyPrzeciaganiu = true;
    k().koloryWidokowWpisow = KoloryWidokowWpisow::zalezneOdTypuStonowane;
    k().filtrujTylkoPoKliknieciuPrzycisku = true;
    const Konfiguracja przed = k();

    // The first pass cancels after Defaults, the second confirms.
    for (const bool zatwierdz : {false, true}) {
        SCOPED_TRACE(zatwierdz ? "OK" : "Cancel");
        otworz();
        // The Defaults button only fills the controls; the instance changes on OK.
        kliknij("btUstawieniaDomyslne");
        EXPECT_TRUE(w<QRadioButton>("rbUruchamianieOstatniProjekt")->isChecked());
        EXPECT_FALSE(w<QRadioButton>("rbUruchamianiePustyProjekt")->isChecked());
        EXPECT_EQ(w<QLineEdit>("elWybranyProjekt")->text(), QString());
        EXPECT_TRUE(radioJezyka(QStringLiteral("English"))->isChecked());
        EXPECT_EQ(w<QComboBox>("cbDPI")->currentIndex(), 0);
        EXPECT_EQ(w<QComboBox>("_cbFont")->currentIndex(), 0);
        EXPECT_EQ(wybrany("_cbRozmiar"), QStringLiteral("10"));
        EXPECT_FALSE(w<QCheckBox>("cbPrzyPrzeciaganiuPokazCoJestPodKursorem")->isChecked());
        EXPECT_TRUE(w<QRadioButton>("rbKoloryWpisowDomyslne")->isChecked());
        EXPECT_FALSE(w<QCheckBox>("cbFiltrujPoWcisnieciuPrzyciskuFiltruj")->isChecked());
        // The instance is untouched until OK.
        EXPECT_EQ(k().plikDoOtwarcia, przed.plikDoOtwarcia);
        EXPECT_EQ(k().font, przed.font);
        EXPECT_EQ(k().jezyk, "pl");
        kliknij(zatwierdz ? "btOK" : "btAnuluj");
        if (!zatwierdz) {
            EXPECT_EQ(k().dzialaniePoUruchomieniu, przed.dzialaniePoUruchomieniu);
            EXPECT_EQ(k().dpi, 600);
            EXPECT_EQ(k().rozmiarFonta, 14);
            EXPECT_EQ(k().koloryWidokowWpisow, przed.koloryWidokowWpisow);
            EXPECT_TRUE(k().filtrujTylkoPoKliknieciuPrzycisku);
            EXPECT_EQ(jezyk(), QStringLiteral("pl"));
            TablicaTest::przetworzUsuwanie();
        }
    }
    EXPECT_EQ(k().dzialaniePoUruchomieniu, DzialaniePoUruchomieniu::wyswietlOstatniProjekt);
    EXPECT_EQ(k().plikDoOtwarcia, "");
    EXPECT_EQ(k().jezyk, "en");
    EXPECT_EQ(jezyk(), QStringLiteral("en")) << "the interface switched to English at once";
    EXPECT_EQ(k().dpi, 0);
    EXPECT_EQ(k().font, "");
    EXPECT_EQ(k().rozmiarFonta, 10);
    EXPECT_FALSE(k().pokazPodKursoremPrzyPrzeciaganiu);
    EXPECT_EQ(k().koloryWidokowWpisow, KoloryWidokowWpisow::domyslne);
    EXPECT_FALSE(k().filtrujTylkoPoKliknieciuPrzycisku);
}

// ---------------------------------------------------------------------------------------
// What OK applies at once

TEST_F(OknoKonfiguracjaTest, PolishOnOkTranslatesTheOpenWindowsAndQtsOwnTexts)
{
    // A card and its edit window, open before the switch so a window already shown can be seen
    // retranslated.
    Wpis* wpis = dodajWpis(dok().globalnaListaNowe, QStringLiteral("Karta"));
    dok().filtrujWszystkieOknaWpisow();
    ulozOkno();
    auto* edycja = tablica->glowne->listaOkienEdycjiWpisow()->wyswietlOkno(wpis);
    ASSERT_NE(edycja->okno(), nullptr);
    EXPECT_EQ(edycja->okno()->windowTitle(), QStringLiteral("Edit kanban card"));
    EXPECT_EQ(tekstQtSzukajW(), QStringLiteral("Look in:"));

    QWidget* o = otworz();
    // Spies on the settings window's caption, since OK closes the window; the last emitted caption
    // shows it followed the switch.
    QSignalSpy tytulOkna(o, &QWidget::windowTitleChanged);
    kliknijPrzycisk(radioJezyka(QStringLiteral("Polski")));
    kliknij("btOK");

    EXPECT_EQ(k().jezyk, "pl");
    EXPECT_EQ(jezyk(), QStringLiteral("pl"));
    auto* nazwa = tablica->glowne->findChild<QLabel*>(QStringLiteral("twNazwaProjektu"));
    EXPECT_EQ(nazwa->text(), QStringLiteral("Nazwa projektu: "));
    auto* nowe = tablica->glowne->findChild<OknoWpisow*>(QStringLiteral("oknoWpisowNowe"));
    EXPECT_EQ(nowe->findChild<QLabel*>(QStringLiteral("DOCK_WINDOW_CAPTION"))->text(), QStringLiteral("Nowe (1/1)"));
    EXPECT_EQ(tablica->glowne->findChild<QAbstractButton*>(QStringLiteral("ibKonfiguracja"))->toolTip(),
              tlumacz("MAINWIN_BTN_TOOLTIP_PROGRAM_CONFIG"));
    EXPECT_NE(tlumacz("MAINWIN_BTN_TOOLTIP_PROGRAM_CONFIG"), QStringLiteral("Program settings..."));
    EXPECT_EQ(edycja->okno()->windowTitle(), tlumacz("EDIT_STORY_WIN_TITLE"));
    EXPECT_NE(edycja->okno()->windowTitle(), QStringLiteral("Edit kanban card"));
    ASSERT_FALSE(tytulOkna.isEmpty()) << "the settings window's own caption follows too";
    EXPECT_EQ(tytulOkna.last().at(0).toString(), QStringLiteral("Ustawienia"));
    // Qt's own dialog texts switch with the program's language, so Qt's Polish translation is
    // loaded on OK.
    EXPECT_EQ(tekstQtSzukajW(), QStringLiteral("Szukaj w:"));
    EXPECT_EQ(tekstQtAnuluj(), QStringLiteral("Anuluj"));

    // The window opens in Polish; English again switches Qt's texts back too.
    otworz();
    EXPECT_EQ(okno()->windowTitle(), QStringLiteral("Ustawienia"));
    EXPECT_TRUE(radioJezyka(QStringLiteral("Polski"))->isChecked());
    kliknijPrzycisk(radioJezyka(QStringLiteral("English")));
    kliknij("btOK");
    EXPECT_EQ(jezyk(), QStringLiteral("en"));
    EXPECT_EQ(nowe->findChild<QLabel*>(QStringLiteral("DOCK_WINDOW_CAPTION"))->text(), QStringLiteral("New (1/1)"));
    EXPECT_EQ(tekstQtSzukajW(), QStringLiteral("Look in:"));
    EXPECT_EQ(tekstQtAnuluj(), QStringLiteral("Cancel"));
}

TEST_F(OknoKonfiguracjaTest, AnotherColourModeRestylesTheCardViewsOnTheBoard)
{
    Wpis* blad = dodajWpis(dok().globalnaListaNowe, QStringLiteral("Bug"));
    blad->typWpisu(TypWpisu::blad);
    Wpis* wydanie = dodajWpis(dok().globalnaListaWTrakcie, QStringLiteral("Release"));
    wydanie->typWpisu(TypWpisu::wydanie);
    dok().filtrujWszystkieOknaWpisow();
    ulozOkno();
    // In the default mode every card gets the plain style.
    EXPECT_EQ(wyglad::styl(widok(tablica->nowe, blad)), QStringLiteral("WPIS_VIEW"));

    struct Tryb {
        const char* radio;
        const char* styleBledu;
        const char* styleWydania;
    };
    // Each radio gives the bug and release cards their own style names: the `_90` names for
    // `rbKoloryWpisowZalezneOdTypuIntensywne`, the `_30` names for
    // `rbKoloryWpisowZalezneOdTypuStonowane`, and the plain name for `rbKoloryWpisowDomyslne`.
    for (const Tryb t : {Tryb{"rbKoloryWpisowZalezneOdTypuIntensywne", "WPIS_VIEW_BLAD_90", "WPIS_VIEW_WYDA_90"},
                         Tryb{"rbKoloryWpisowZalezneOdTypuStonowane", "WPIS_VIEW_BLAD_30", "WPIS_VIEW_WYDA_30"},
                         Tryb{"rbKoloryWpisowDomyslne", "WPIS_VIEW", "WPIS_VIEW"}}) {
        otworz();
        kliknij(t.radio);
        kliknij("btOK");
        EXPECT_EQ(wyglad::styl(widok(tablica->nowe, blad)), QLatin1String(t.styleBledu));
        EXPECT_EQ(wyglad::styl(widok(tablica->wTrakcie, wydanie)), QLatin1String(t.styleWydania));
    }
}

// What a DPI or font change leaves on the screen, shown widget by shown widget (hidden ones
// are polished and laid out when shown): class, id, geometry, size limits, font, margins.
QStringList stanWidzetow(QWidget* okno)
{
    QStringList s;
    QList<QWidget*> widzety = okno->findChildren<QWidget*>();
    // The window comes first, then its descendants in findChildren order, one line each, so two
    // states compare line by line.
    widzety.prepend(okno);
    for (QWidget* w : widzety) {
        if (!w->isVisible())
            continue;
        const QRect g = w->geometry();
        const QMargins m = w->contentsMargins();
        s << QStringLiteral("%1#%2 %3,%4 %5x%6 min %7x%8 max %9x%10 %11 m%12,%13,%14,%15")
                 .arg(QLatin1String(w->metaObject()->className()), w->objectName())
                 .arg(g.x())
                 .arg(g.y())
                 .arg(g.width())
                 .arg(g.height())
                 .arg(w->minimumWidth())
                 .arg(w->minimumHeight())
                 .arg(w->maximumWidth())
                 .arg(w->maximumHeight())
                 .arg(w->font().toString())
                 .arg(m.left())
                 .arg(m.top())
                 .arg(m.right())
                 .arg(m.bottom());
    }
    return s;
}

// OK re-polishes only what a size change touches; the windows must end exactly as a
// re-polish of every widget under the whole style sheet leaves them.
TEST_F(OknoKonfiguracjaTest, ADpiOrFontChangeLeavesTheWindowsAsAFullRepolishWould)
{
    const int miganie = QGuiApplication::styleHints()->cursorFlashTime();
    QGuiApplication::styleHints()->setCursorFlashTime(0); // no blinking between two grabs
    // A wrapping title, a description and a checklist item give the expanded view more parts to
    // lay out.
    Wpis* pierwszy = dodajWpis(dok().globalnaListaNowe, QStringLiteral("First card with a long title that wraps"));
    pierwszy->opis(QStringLiteral("What it is about"));
    pierwszy->listaKontrolna().dodajElement(QStringLiteral("a step"));
    dodajWpis(dok().globalnaListaWTrakcie, QStringLiteral("Second"))->typWpisu(TypWpisu::blad);
    dodajWpis(dok().globalnaListaArchiwum, QStringLiteral("Third"));
    dok().filtrujWszystkieOknaWpisow();
    ulozOkno();
    // An expanded card and an open edit window, so both the board and a dialog are compared.
    widok(tablica->nowe, pierwszy)->ustawSzablonRozwiniety();
    auto* edycja = tablica->glowne->listaOkienEdycjiWpisow()->wyswietlOkno(pierwszy);
    ASSERT_NE(edycja->okno(), nullptr);
    ulozOkno();

    struct Zmiana {
        const char* dpi;
        const char* rozmiar;
    };
    // Two DPI changes, each with a size, then the screen's DPI at 8 and at 10 points.
    for (const Zmiana z : {Zmiana{"150", "10"}, Zmiana{"72", "16"}, Zmiana{"", "8"}, Zmiana{"", "10"}}) {
        SCOPED_TRACE(std::string(z.dpi) + " DPI, " + z.rozmiar + " pt");
        zmienWyglad(z.dpi, z.rozmiar);
        // State and image right after OK, before any full re-polish.
        const QStringList glowne = stanWidzetow(tablica->okno);
        const QStringList dialog = stanWidzetow(edycja->okno());
        const QImage obrazGlownego = tablica->okno->grab().toImage();
        const QImage obrazDialogu = edycja->okno()->grab().toImage();

        // A full re-polish under the whole style sheet; after it and a layout pass, the state and
        // the image must equal those taken just before.
        wyglad::odswiezArkuszStylu();
        ulozOkno();
        // Equal length first, then line by line, so a failure names the first widget that differs.
        const auto porownaj = [](const QStringList& po, const QStringList& przed) {
            ASSERT_EQ(po.size(), przed.size());
            for (qsizetype i = 0; i < po.size(); ++i)
                EXPECT_EQ(przed[i].toStdString(), po[i].toStdString());
        };
        porownaj(stanWidzetow(tablica->okno), glowne);
        porownaj(stanWidzetow(edycja->okno()), dialog);
        EXPECT_TRUE(tablica->okno->grab().toImage() == obrazGlownego);
        EXPECT_TRUE(edycja->okno()->grab().toImage() == obrazDialogu);
    }
    // Restores the cursor flash time saved at the start.
    QGuiApplication::styleHints()->setCursorFlashTime(miganie);
}

// One card in each of the six lists and a limit on the one in progress, so that every
// caption has counts and one has a limit too.
void zapelnijListy(GlowneOkno* g)
{
    Dokument* d = g->dokument();
    for (GlobalnaListaWpisow* lista :
         {&d->globalnaListaArchiwum, &d->globalnaListaZrobione, &d->globalnaListaWTrakcie,
          &d->globalnaListaZaakceptowane, &d->globalnaListaNowe, &d->globalnaListaUsuniete})
        d->tworzWpisWGlobalnejLiscie(lista)->tytul(QStringLiteral("Card"));
    // The limit is set on the list's window, not on the document's list, so each main window built
    // here gets it again through this function.
    g->findChild<OknoWpisow*>(QStringLiteral("oknoWpisowWTrakcie"))->ograniczenieListyWpisow(6);
    // Refilters so the new cards reach the list windows and their captions count them.
    d->filtrujWszystkieOknaWpisow();
}

template <class Zmierz>
auto OknoKonfiguracjaTest::zeSwiezegoOkna(bool wszystkieListy, Zmierz zmierz)
{
    // A second main window at 1300 by 700, built with the settings now in force.
    auto* swieze = new GlowneOkno(1300, 700, {"zelvaro"});
    if (wszystkieListy)
        for (OknoWpisow* o : swieze->findChildren<OknoWpisow*>())
            swieze->wyswietlOknoWpisow(o, true);
    zapelnijListy(swieze);
    swieze->wyswietl();
    // Waits until the window is exposed, then lays it out before measuring.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(swieze->okno()));
    ulozOkno();
    auto wynik = zmierz(swieze);
    // The top-level window is deleted and deferred deletions are processed before returning, so
    // nothing of it remains for the next measurement; the result is returned by value.
    delete swieze->okno();
    przetworzUsuwanie();
    return wynik;
}

// The narrowest width each list's caption asks for, by the list's id.
std::map<QString, int> najwezszePodpisy(GlowneOkno* g)
{
    // Keyed by object name; the six lists give six entries, and the maps compare regardless of
    // order.
    std::map<QString, int> m;
    for (OknoWpisow* o : g->findChildren<OknoWpisow*>())
        m[o->objectName()] = o->caption()->minimumWidth();
    return m;
}

// A DPI, face or size changed while the program runs: each caption asks for the width that
// a board built afresh with the same settings asks for, and at the window's narrowest keeps
// its counts whole after an ellipsis.
TEST_F(OknoKonfiguracjaTest, AfterADpiOrFontChangeEachCaptionAsksWhatAFreshBoardAsks)
{
    zapelnijListy(tablica->glowne);
    ulozOkno();
    // The board's size, restored after each narrowing.
    const QSize rozmiar = tablica->okno->size();
    struct Zmiana {
        const char* dpi; // empty: the screen's
        const char* rozmiar;
        const char* kroj; // empty: the theme's
    };
    // Two DPIs, the screen's DPI, a larger size and a named face, then everything back to the
    // theme's.
    for (const Zmiana z : {Zmiana{"150", "10", ""}, Zmiana{"200", "10", ""}, Zmiana{"", "10", ""}, Zmiana{"", "20", ""},
                           Zmiana{"", "10", "DejaVu Sans Mono"}, Zmiana{"", "10", ""}}) {
        SCOPED_TRACE(std::string(z.dpi) + " DPI, " + z.rozmiar + " pt, face " + z.kroj);
        zmienWyglad(z.dpi, z.rozmiar, z.kroj);

        const auto oczekiwane = zeSwiezegoOkna(false, najwezszePodpisy);
        ASSERT_EQ(oczekiwane.size(), 6u);
        EXPECT_EQ(najwezszePodpisy(tablica->glowne), oczekiwane);

        // Width 0 is clamped to the smallest width the layout allows, so each caption is at its
        // narrowest.
        tablica->okno->resize(0, rozmiar.height());
        ulozOkno();
        for (OknoWpisow* o : tablica->glowne->findChildren<OknoWpisow*>()) {
            PodpisListy* podpis = o->caption();
            // The counts part is the text from " (" on: for "New (1/1)" it is " (1/1)"; the
            // visible, possibly elided text must end with it and fit the caption's text area.
            const QString liczby = podpis->text().mid(podpis->text().indexOf(QStringLiteral(" (")));
            const QString widoczny = podpis->widocznyTekst();
            EXPECT_TRUE(widoczny.endsWith(liczby)) << widoczny.toStdString();
            EXPECT_LE(QFontMetricsF(podpis->font()).horizontalAdvance(widoczny), podpis->obszarTekstu().width())
                << widoczny.toStdString();
        }
        tablica->okno->resize(rozmiar);
        ulozOkno();
    }
}

// The size limits of every named widget of a window (its minimum size, minimum size hint
// and maximum size), by id; an id that repeats is told apart by its place in the window.
void graniceRozmiarow(std::map<QString, QString>& m, const QString& nazwaOkna, QWidget* okno)
{
    QList<QWidget*> widzety = okno->findChildren<QWidget*>();
    widzety.prepend(okno);
    // Counts per name within this one window, so numbering restarts at #0 in each window: the
    // second widget named x under "main" gets the key "main/x#1".
    std::map<QString, int> powtorzenia;
    for (QWidget* w : widzety) {
        // Unnamed widgets get no entry.
        if (w->objectName().isEmpty())
            continue;
        const QString klucz = nazwaOkna + u'/' + w->objectName() + u'#'
                              + QString::number(powtorzenia[w->objectName()]++);
        const QSize min = w->minimumSize();
        const QSize wskazowka = w->minimumSizeHint();
        const QSize max = w->maximumSize();
        m[klucz] = QStringLiteral("min %1x%2, hint %3x%4, max %5x%6")
                       .arg(min.width())
                       .arg(min.height())
                       .arg(wskazowka.width())
                       .arg(wskazowka.height())
                       .arg(max.width())
                       .arg(max.height());
    }
}

// The main window with a card in each list, and over it the windows a user can keep open
// while changing the settings: add comment, add link and add stored file for its first
// card, and about project. The size limits of each named widget of them.
std::map<QString, QString> graniceRozmiarowOkien(GlowneOkno* g)
{
    Dokument* d = g->dokument();
    // The first card of `globalnaListaNowe`; `zapelnijListy` puts one there.
    Wpis* wpis = d->globalnaListaNowe.wpisOIndeksie(0);
    std::map<QString, QString> m;
    graniceRozmiarow(m, QStringLiteral("main"), g->okno());
    graniceRozmiarow(m, QStringLiteral("comment"), g->listaOkienDodawaniaKomentarza()->wyswietlOkno(wpis)->okno());
    graniceRozmiarow(m, QStringLiteral("link"), g->listaOkienDodawaniaLinkow()->wyswietlOkno(wpis)->okno());
    graniceRozmiarow(m, QStringLiteral("file"), g->listaOkienDodawaniaPlikowDoFStore()->wyswietlOkno(wpis)->okno());
    g->wyswietlOknoOProjekcie();
    // The about window is looked up by class under the main window once `wyswietlOknoOProjekcie`
    // has run.
    graniceRozmiarow(m, QStringLiteral("project"), g->findChild<OknoOProjekcie*>()->okno());
    return m;
}

// A DPI or font size changed while the program runs reaches every widget of the main window
// and of every open window that is not modal: each asks for, and is bounded by, what the
// same window built afresh with the same settings asks for. The windows stay open through
// every change.
TEST_F(OknoKonfiguracjaTest, AfterADpiOrFontChangeEveryNamedWidgetAsksWhatAFreshWindowAsks)
{
    zapelnijListy(tablica->glowne);
    ulozOkno();
    // Opened once before any change, so every change reaches windows already open.
    graniceRozmiarowOkien(tablica->glowne); // opens them
    ulozOkno();
    struct Zmiana {
        const char* dpi; // empty: the screen's
        const char* rozmiar;
    };
    for (const Zmiana z : {Zmiana{"150", "10"}, Zmiana{"200", "10"}, Zmiana{"", "10"}, Zmiana{"", "20"}}) {
        SCOPED_TRACE(std::string(z.dpi) + " DPI, " + z.rozmiar + " pt");
        zmienWyglad(z.dpi, z.rozmiar);
        const auto po = graniceRozmiarowOkien(tablica->glowne);

        // The fresh window shows every list, opens the same windows and lays them out before
        // measuring them again.
        const auto oczekiwane = zeSwiezegoOkna(true, [](GlowneOkno* swieze) {
            graniceRozmiarowOkien(swieze); // opens them
            ulozOkno();
            return graniceRozmiarowOkien(swieze);
        });

        // Same number of entries, then each fresh value in turn; `at` throws on a key the board
        // lacks, which fails the test.
        ASSERT_EQ(po.size(), oczekiwane.size());
        for (const auto& [klucz, rozmiar] : oczekiwane)
            EXPECT_EQ(po.at(klucz).toStdString(), rozmiar.toStdString()) << klucz.toStdString();
    }
}

// The gaps of every layout of a window, in the order of its tree: a spacing or a spacer
// given in pixels is no widget's size, yet it moves the widgets apart.
QStringList odstepyUkladow(QWidget* okno)
{
    QStringList s;
    for (QLayout* u : okno->findChildren<QLayout*>()) {
        QString opis = QLatin1String(u->metaObject()->className());
        // Grid layouts report horizontal and vertical spacing apart, since `spacing()` gives -1
        // when the two differ.
        if (auto* siatka = qobject_cast<QGridLayout*>(u))
            opis += QStringLiteral(" spacing %1/%2").arg(siatka->horizontalSpacing()).arg(siatka->verticalSpacing());
        else
            opis += QStringLiteral(" spacing %1").arg(u->spacing());
        const QMargins m = u->contentsMargins();
        opis += QStringLiteral(" m%1,%2,%3,%4").arg(m.left()).arg(m.top()).arg(m.right()).arg(m.bottom());
        // Spacers add their size hints, since a fixed pixel spacer shows in no widget's size
        // limits.
        for (int i = 0; i < u->count(); ++i)
            if (QSpacerItem* odstep = u->itemAt(i)->spacerItem())
                opis +=
                    QStringLiteral(" spacer %1x%2").arg(odstep->sizeHint().width()).arg(odstep->sizeHint().height());
        s << opis;
    }
    return s;
}

// A main window's statistics window, opened by its toolbar button and closed by its OK: the
// size limits of its named widgets and the gaps of its layouts.
std::map<QString, QString> rozmiaryStatystyk(GlowneOkno* g)
{
    std::map<QString, QString> m;
    QTest::mouseClick(g->findChild<QAbstractButton*>(QStringLiteral("ibStatystyki")), Qt::LeftButton);
    QWidget* okno = nullptr;
    // The last visible match; a closed statistics window can remain hidden until it is deleted.
    for (QWidget* w : g->okno()->findChildren<QWidget*>(QStringLiteral("oknoStatystyki")))
        if (w->isVisible())
            okno = w;
    EXPECT_NE(okno, nullptr);
    if (!okno)
        return m;
    // Pending events are processed before measuring, so the new window is measured as it settles
    // on screen.
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
    graniceRozmiarow(m, QStringLiteral("statistics"), okno);
    const QStringList odstepy = odstepyUkladow(okno);
    for (qsizetype i = 0; i < odstepy.size(); ++i)
        m[QStringLiteral("statistics/layout#%1").arg(i)] = odstepy[i];
    // OK must close the window; posting the deferred deletions then destroys it, so the next
    // opening builds a new one.
    QTest::mouseClick(okno->findChild<QPushButton*>(QStringLiteral("_btOK")), Qt::LeftButton);
    EXPECT_FALSE(okno->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return m;
}

// The statistics window is modal, so no change comes while it is open; opened again after
// one, it matches the statistics window of a main window built afresh with the same
// settings, the gap between its values and its charts included.
TEST_F(OknoKonfiguracjaTest, TheStatisticsWindowReopenedAfterADpiOrFontChangeMatchesAFreshOne)
{
    // One time for both projects, so that both windows show the same dates.
    Narzedzia::ustawZegar([] { return PunktCzasu(1700000000); });
    // A new project under the fixed clock, so its dates match those of the fresh window's project.
    dok().nowy();
    zapelnijListy(tablica->glowne);
    ulozOkno();
    // Opening it once first makes every measured window after a change a reopened one.
    rozmiaryStatystyk(tablica->glowne); // once before any change
    struct Zmiana {
        const char* dpi; // empty: the screen's
        const char* rozmiar;
    };
    for (const Zmiana z : {Zmiana{"150", "10"}, Zmiana{"72", "16"}, Zmiana{"200", "8"}, Zmiana{"", "10"}}) {
        SCOPED_TRACE(std::string(z.dpi) + " DPI, " + z.rozmiar + " pt");
        zmienWyglad(z.dpi, z.rozmiar);
        const auto po = rozmiaryStatystyk(tablica->glowne);

        // The fresh main window's statistics window, opened and measured the same way.
        const auto oczekiwane = zeSwiezegoOkna(false, rozmiaryStatystyk);

        ASSERT_EQ(po.size(), oczekiwane.size());
        for (const auto& [klucz, rozmiar] : oczekiwane)
            EXPECT_EQ(po.at(klucz).toStdString(), rozmiar.toStdString()) << klucz.toStdString();
    }
}

// ---------------------------------------------------------------------------------------
// Through the program's start and exit

class UstawieniaPrzezUruchomienieTest : public ::testing::Test {
protected:
    // No board fixture: the whole program is started. The settings file is removed first, so the
    // program starts with nothing but what the test writes, and removed again after the test.
    void SetUp() override
    {
        plik_ = Konfiguracja::sciezkaPliku();
        ASSERT_FALSE(plik_.isEmpty());
        QFile::remove(plik_);
        przywrocWyglad();
    }
    void TearDown() override
    {
        QFile::remove(plik_);
        przywrocWyglad();
        wyglad::powiadomOZmianieMotywu();
    }

    QString plik_;
};

TEST_F(UstawieniaPrzezUruchomienieTest, SettingsChangedOnOkReachTheFileWrittenAtExit)
{
    // Start in Polish: Qt's texts are Polish from the start.
    {
        // Writes a minimal settings file: the header object and the language "pl".
        QDir().mkpath(QFileInfo(plik_).absolutePath());
        nlohmann::json j;
        j["file"] = {{"format", "zelvaroconfig"}, {"version", 1}, {"program_version", "1.0"}};
        j["language"] = "pl";
        QFile f(plik_);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray::fromStdString(j.dump()));
    }
    const QString kroj = zainstalowanyKroj();
    QString qtNaStarcie, qtPoZmianie;
    bool zmieniono = false;
    // Queued for the program's event loop, so it runs only once `UIAppMain` is running: it finds
    // the shown main window, sets every control through the settings window and OK, then closes
    // the main window.
    QTimer::singleShot(0, [&] {
        qtNaStarcie = tekstQtSzukajW();
        for (QWidget* okno : QApplication::topLevelWidgets()) {
            auto* glowne = okno->findChild<GlowneOkno*>();
            if (!glowne || !okno->isVisible())
                continue;
            QTest::mouseClick(glowne->findChild<QAbstractButton*>(QStringLiteral("ibKonfiguracja")), Qt::LeftButton);
            auto* ustawienia = okno->findChild<QWidget*>(QStringLiteral("oknoKonfiguracja"));
            // Leaves the loop when no settings window showed; `zmieniono` then stays false and the
            // test fails.
            if (!ustawienia || !ustawienia->isVisible())
                break;
            const auto znajdz = [ustawienia](const char* id) {
                return ustawienia->findChild<QWidget*>(QString::fromLatin1(id));
            };
            kliknijPrzycisk(static_cast<QAbstractButton*>(znajdz("rbUruchamianieWybranyProjekt")));
            static_cast<QLineEdit*>(znajdz("elWybranyProjekt"))->setText(QStringLiteral("/projekty/ż.zelv"));
            for (QRadioButton* r : ustawienia->findChildren<QRadioButton*>(QStringLiteral("rbJezykAngielski")))
                if (r->text() == QStringLiteral("English"))
                    kliknijPrzycisk(r);
            auto* dpi = static_cast<QComboBox*>(znajdz("cbDPI"));
            dpi->setCurrentIndex(dpi->findText(QStringLiteral("120")));
            auto* font = static_cast<QComboBox*>(znajdz("_cbFont"));
            font->setCurrentIndex(font->findText(kroj));
            auto* rozmiar = static_cast<QComboBox*>(znajdz("_cbRozmiar"));
            rozmiar->setCurrentIndex(rozmiar->findText(QStringLiteral("14")));
            kliknijPrzycisk(static_cast<QAbstractButton*>(znajdz("cbPrzyPrzeciaganiuPokazCoJestPodKursorem")));
            kliknijPrzycisk(static_cast<QAbstractButton*>(znajdz("rbKoloryWpisowZalezneOdTypuIntensywne")));
            kliknijPrzycisk(static_cast<QAbstractButton*>(znajdz("cbFiltrujPoWcisnieciuPrzyciskuFiltruj")));
            kliknijPrzycisk(static_cast<QAbstractButton*>(znajdz("btOK")));
            // True once OK has hidden the settings window.
            zmieniono = !ustawienia->isVisible();
            // Qt's text read right after OK, to see English take effect before the program exits.
            qtPoZmianie = tekstQtSzukajW();
            // Closing the main window ends `UIAppMain`, after which the file is read back.
            okno->close();
            break;
        }
    });
    EXPECT_EQ(UIAppMain({"zelvaro"}), 0);
    EXPECT_TRUE(zmieniono);
    EXPECT_EQ(qtNaStarcie, QStringLiteral("Szukaj w:"));
    EXPECT_EQ(qtPoZmianie, QStringLiteral("Look in:"));

    QFile f(plik_);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray b = f.readAll();
    // With exceptions off, text that is not JSON parses to a discarded value and fails the
    // `is_object` check instead of throwing.
    const nlohmann::json j = nlohmann::json::parse(b.begin(), b.end(), nullptr, false);
    ASSERT_TRUE(j.is_object());
    EXPECT_EQ(j["language"], "en");
    // The start action and the card colours are stored as numbers, and the value 2 of each loads
    // back below as `wyswietlWybranyProjekt` and `zalezneOdTypuIntensywne`; the two flags are
    // stored as the string "true".
    EXPECT_EQ(j["start"]["start_flag"], 2);
    EXPECT_EQ(j["start"]["file_to_open"], "/projekty/ż.zelv");
    EXPECT_EQ(j["gui"]["dpi"], 120);
    EXPECT_EQ(j["gui"]["font_face"], kroj.toStdString());
    EXPECT_EQ(j["gui"]["font_size"], 14);
    EXPECT_EQ(j["gui"]["story_colors"], 2);
    EXPECT_EQ(j["gui"]["story_dragging_show_what_is_under_the_cursor"], "true");
    EXPECT_EQ(j["filter"]["filter_only_on_filter_button_click"], "true");

    // A separate instance reads the written file back, checking that what was saved loads as the
    // same settings.
    Konfiguracja wczytana;
    wczytana.wczytajKonfiguracje();
    EXPECT_EQ(wczytana.jezyk, "en");
    EXPECT_EQ(wczytana.dzialaniePoUruchomieniu, DzialaniePoUruchomieniu::wyswietlWybranyProjekt);
    EXPECT_EQ(wczytana.plikDoOtwarcia, "/projekty/ż.zelv");
    EXPECT_EQ(wczytana.dpi, 120);
    EXPECT_EQ(wczytana.font, kroj.toStdString());
    EXPECT_EQ(wczytana.rozmiarFonta, 14);
    EXPECT_EQ(wczytana.koloryWidokowWpisow, KoloryWidokowWpisow::zalezneOdTypuIntensywne);
    EXPECT_TRUE(wczytana.pokazPodKursoremPrzyPrzeciaganiu);
    EXPECT_TRUE(wczytana.filtrujTylkoPoKliknieciuPrzycisku);
}

} // namespace
