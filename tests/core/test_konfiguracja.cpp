/*
 * Tests Konfiguracja, the settings object: its defaults and fixed values, the process-wide
 * instance, the style name chosen for each entry type, and the JSON settings file that it reads
 * and writes. The file tests use the real path from sciezkaPliku, which must lie under the test
 * home folder; the fixture gives the folder back its owner permissions and deletes the file before
 * and after each test. Loading resets the settings to their defaults first, then either throws or
 * applies each key of the right kind, and ignores keys of the wrong kind. When a save fails, the
 * old file and the folder listing must stay unchanged.
 */
#include "core/konfiguracja.h"
#include "core/narzedzia.h"
#include "core/tlumaczenia.h"
#include "support/awaria_zapisu.h"
#include "support/test_support.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <csignal>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <sys/resource.h>
#include <tuple>
#include <unistd.h>

using nlohmann::json;

namespace {

// Every field, fixed ones included, so that two instances compare in one readable line.
std::string opis(const Konfiguracja& k)
{
    std::ostringstream o;
    // Enumerations are cast to int so that they print as numbers; the five list flags print run
    // together as five digits.
    o << "start=" << static_cast<int>(k.dzialaniePoUruchomieniu) << " plik=" << k.plikDoOtwarcia
      << " stan=" << k.stanOkna << " x=" << k.oknoX << " y=" << k.oknoY << " w=" << k.oknoSzerokosc
      << " h=" << k.oknoWysokosc << " marg=" << k.marginesyPrzyciskow.left() << ',' << k.marginesyPrzyciskow.top()
      << ',' << k.marginesyPrzyciskow.right() << ',' << k.marginesyPrzyciskow.bottom()
      << " filtr=" << k.filtrujTylkoPoKliknieciuPrzycisku << " listy=" << k.widocznaListaNowe
      << k.widocznaListaZaakceptowane << k.widocznaListaWTrakcie << k.widocznaListaZrobione << k.widocznaListaUsuniete
      << " okienka=" << k.wysokoscOkienWpisu << 'x' << k.szerokoscOkienWpisu << " jezyk=" << k.jezyk
      << " kolory=" << static_cast<int>(k.koloryWidokowWpisow) << " dpi=" << k.dpi << " fonty=" << k.domyslneFonty
      << " font=" << k.font << " rozmiar=" << k.rozmiarFonta << " wersja=" << k.wersjaProgramu.toStdString()
      << " www=" << k.adresStronyProgramuTekst << '|' << k.adresStronyProgramu
      << " podKursorem=" << k.pokazPodKursoremPrzyPrzeciaganiu;
    return o.str();
}

// A failed open records a test failure but does not return early, since EXPECT does not leave the
// function, so the caller's comparison fails as well.
QByteArray czytajBajty(const QString& sciezka)
{
    QFile f(sciezka);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << sciezka.toStdString();
    return f.readAll();
}

// An ASSERT in a void helper returns only from this helper, so the calling test goes on after a
// failed write.
void zapiszBajty(const QString& sciezka, const QByteArray& dane)
{
    QFile f(sciezka);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << sciezka.toStdString();
    ASSERT_EQ(f.write(dane), dane.size());
}

// Leaves every setting changed, so that a reset to the defaults shows.
void zmienWszystko(Konfiguracja& k)
{
    k.dzialaniePoUruchomieniu = DzialaniePoUruchomieniu::wyswietlWybranyProjekt;
    // The non-ASCII path checks that the saved file keeps UTF-8 bytes unescaped.
    k.plikDoOtwarcia = "/home/żółw/projekt ą.zelv";
    // 2 is the maximised state, the only window state that is saved as maximized "true".
    k.stanOkna = 2;
    k.oknoX = -5;
    k.oknoY = 7;
    k.oknoSzerokosc = 800;
    k.oknoWysokosc = 500;
    // Margins and entry-window sizes are changed even though they are not saved, so a load must
    // reset them to their defaults.
    k.marginesyPrzyciskow = QMargins(9, 9, 9, 9);
    k.filtrujTylkoPoKliknieciuPrzycisku = true;
    k.widocznaListaNowe = false;
    k.widocznaListaZaakceptowane = false;
    k.widocznaListaWTrakcie = false;
    k.widocznaListaZrobione = false;
    k.widocznaListaUsuniete = false;
    k.wysokoscOkienWpisu = 1;
    k.szerokoscOkienWpisu = 2;
    k.jezyk = "pl";
    k.koloryWidokowWpisow = KoloryWidokowWpisow::zalezneOdTypuIntensywne;
    k.dpi = 96;
    k.font = "DejaVu Sans";
    k.rozmiarFonta = 12;
    k.pokazPodKursoremPrzyPrzeciaganiu = true;
}

// Sets or unsets an environment variable for one scope.
class ZmiennaSrodowiska {
public:
    // Records whether the variable was set, and its old value, before applying the new one;
    // nullopt means unset.
    ZmiennaSrodowiska(const char* nazwa, std::optional<QByteArray> wartosc)
        : nazwa_(nazwa), stara_(qEnvironmentVariableIsSet(nazwa) ? std::optional(qgetenv(nazwa)) : std::nullopt)
    {
        ustaw(wartosc);
    }
    // Restores the old value, or unsets the variable if it had none, so nested instances unwind in
    // reverse order.
    ~ZmiennaSrodowiska() { ustaw(stara_); }

private:
    void ustaw(const std::optional<QByteArray>& w)
    {
        if (w)
            qputenv(nazwa_, *w);
        else
            qunsetenv(nazwa_);
    }
    const char* nazwa_;
    std::optional<QByteArray> stara_;
};

// Works on the real configuration path; SetUp stops the test if that path is empty or lies outside
// the test home folder.
class KonfiguracjaPlik : public ::testing::Test {
protected:
    void SetUp() override
    {
        ustawJezyk(QStringLiteral("en"));
        sciezka = Konfiguracja::sciezkaPliku();
        ASSERT_FALSE(sciezka.isEmpty());
        ASSERT_TRUE(sciezka.startsWith(testy::folderDomowy())) << sciezka.toStdString();
        folder = QFileInfo(sciezka).absolutePath();
        // A test may leave the folder read-only, so owner read, write and execute come back first,
        // or the file could not be removed.
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        usun();
    }
    void TearDown() override
    {
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        usun();
        ustawJezyk(QStringLiteral("en"));
    }
    // Some tests create a folder at the file's path, so removal handles a folder as well as a
    // file.
    void usun()
    {
        if (QFileInfo(sciezka).isDir())
            QDir(sciezka).removeRecursively();
        else
            QFile::remove(sciezka);
    }

    // A valid file: the "file" section with the given sections over it.
    void zapiszPlik(const json& sekcje)
    {
        // A header that every load accepts; update then adds or replaces top-level sections, so a
        // "file" key in sekcje would replace it.
        json korzen = {{"file", {{"format", "zelvaroconfig"}, {"version", 1}, {"program_version", "1.0"}}}};
        korzen.update(sekcje);
        zapiszBajty(sciezka, QByteArray::fromStdString(korzen.dump(4)));
    }

    // json::parse throws if the file is not valid JSON, which fails the calling test.
    json czytajJson() { return json::parse(czytajBajty(sciezka).toStdString()); }

    QString sciezka;
    QString folder;
};

} // namespace

// Defaults and fixed values; the change-log URL depends on jezyk being exactly "pl".
TEST(Konfiguracja, WartosciDomyslneIStaleWartosci)
{
    Konfiguracja k;
    EXPECT_EQ(k.dzialaniePoUruchomieniu, DzialaniePoUruchomieniu::wyswietlOstatniProjekt);
    EXPECT_EQ(k.plikDoOtwarcia, "");
    EXPECT_EQ(k.stanOkna, 1);
    EXPECT_EQ(k.oknoX, std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(k.oknoY, std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(k.oknoSzerokosc, 1300);
    EXPECT_EQ(k.oknoWysokosc, 600);
    EXPECT_EQ(k.marginesyPrzyciskow, QMargins(2, 1, 2, 1));
    EXPECT_FALSE(k.filtrujTylkoPoKliknieciuPrzycisku);
    EXPECT_TRUE(k.widocznaListaNowe && k.widocznaListaZaakceptowane && k.widocznaListaWTrakcie
                && k.widocznaListaZrobione && k.widocznaListaUsuniete);
    EXPECT_EQ(k.wysokoscOkienWpisu, 400);
    EXPECT_EQ(k.szerokoscOkienWpisu, 650);
    EXPECT_EQ(k.jezyk, "en");
    EXPECT_EQ(k.koloryWidokowWpisow, KoloryWidokowWpisow::domyslne);
    EXPECT_EQ(k.dpi, 0);
    EXPECT_EQ(k.font, "");
    EXPECT_EQ(k.rozmiarFonta, 10);
    EXPECT_FALSE(k.pokazPodKursoremPrzyPrzeciaganiu);
    // wersjaProgramu 1.2.3 becomes the -1-2-3 suffix of the change-log URL below, with the dots
    // turned into dashes.
    EXPECT_EQ(k.wersjaProgramu, QStringLiteral("1.2.3"));
    EXPECT_EQ(k.domyslneFonty, "Helvetica Neue,Verdana,Arial,DejaVu Sans,Liberation Sans,Helvetica,Roboto,Droid Sans");
    EXPECT_FALSE(k.adresStronyProgramu.empty());
    EXPECT_EQ(k.adresStronyProgramuTekst, k.adresStronyProgramu);

    // Only exactly "pl" gives the Polish change log.
    EXPECT_EQ(k.urlStronaListyZmian(), k.adresStronyProgramu + "/changelog-1-2-3");
    k.jezyk = "pl";
    EXPECT_EQ(k.urlStronaListyZmian(), k.adresStronyProgramu + "/pl/listazmian-1-2-3");
    k.jezyk = "PL";
    EXPECT_EQ(k.urlStronaListyZmian(), k.adresStronyProgramu + "/changelog-1-2-3");

    // Defaults reset every setting but leave the fixed values alone.
    const std::string domyslne = opis(Konfiguracja());
    zmienWszystko(k);
    k.ustawWartosciDomyslne();
    EXPECT_EQ(opis(k), domyslne);
    // The fixed values are changed directly to show that ustawWartosciDomyslne leaves them alone.
    k.wersjaProgramu = QStringLiteral("9");
    k.domyslneFonty = "X";
    k.adresStronyProgramu = "Y";
    k.adresStronyProgramuTekst = "Z";
    k.ustawWartosciDomyslne();
    EXPECT_EQ(k.wersjaProgramu, QStringLiteral("9"));
    EXPECT_EQ(k.domyslneFonty, "X");
    EXPECT_EQ(k.adresStronyProgramu, "Y");
    EXPECT_EQ(k.adresStronyProgramuTekst, "Z");
}

// instancja is null until ustawInstancje is called, and instancjaLubDomyslna falls back to one
// shared default object. Once the registered object is destroyed, the registration is cleared, but
// destroying other instances, copies included, leaves it alone.
TEST(Konfiguracja, InstancjaProcesu)
{
    // Requires that no earlier test in this process left an instance registered.
    ASSERT_EQ(Konfiguracja::instancja(), nullptr);
    // Without an instance, the defaults: one object, which registers nothing.
    Konfiguracja& domyslna = Konfiguracja::instancjaLubDomyslna();
    EXPECT_EQ(&Konfiguracja::instancjaLubDomyslna(), &domyslna);
    EXPECT_EQ(domyslna.oknoSzerokosc, 1300);
    EXPECT_EQ(Konfiguracja::instancja(), nullptr);
    {
        Konfiguracja k;
        EXPECT_EQ(Konfiguracja::instancja(), nullptr); // constructing does not register
        Konfiguracja::ustawInstancje(&k);
        EXPECT_EQ(Konfiguracja::instancja(), &k);
        EXPECT_EQ(&Konfiguracja::instancjaLubDomyslna(), &k);
        {
            Konfiguracja tymczasowa; // the settings window's Defaults button
            // The copy must not carry the registration: when it is destroyed at the closing brace,
            // instancja still points at k.
            Konfiguracja kopia = k;
        }
        EXPECT_EQ(Konfiguracja::instancja(), &k);
    }
    EXPECT_EQ(Konfiguracja::instancja(), nullptr); // never left dangling
}

// Type codes are the single bits 1 to 32; 0 and any other value, such as the combination 3, get
// the plain style. For every row, the domyslne colour mode gives the plain style.
TEST(Konfiguracja, StylWidokuWpisu)
{
    struct Wiersz {
        std::uint64_t typ;
        const char* stonowany;
        const char* intensywny;
    };
    const Wiersz tabela[] = {
        {1, "WPIS_VIEW_BLAD_30", "WPIS_VIEW_BLAD_90"},
        {2, "WPIS_VIEW_FUNK_30", "WPIS_VIEW_FUNK_90"},
        {4, "WPIS_VIEW_INFR_30", "WPIS_VIEW_INFR_90"},
        {8, "WPIS_VIEW_WYDA_30", "WPIS_VIEW_WYDA_90"},
        {16, "WPIS_VIEW_INNE_30", "WPIS_VIEW_INNE_90"},
        {32, "WPIS_VIEW_MILESTONE_30", "WPIS_VIEW_MILESTONE_90"},
        {0, "WPIS_VIEW", "WPIS_VIEW"}, // outside the table: the plain style
        {3, "WPIS_VIEW", "WPIS_VIEW"},
        {64, "WPIS_VIEW", "WPIS_VIEW"},
    };
    Konfiguracja k;
    for (const Wiersz& w : tabela) {
        k.koloryWidokowWpisow = KoloryWidokowWpisow::domyslne;
        EXPECT_STREQ(k.stylWidokuWpisuDlaTypu(w.typ), "WPIS_VIEW") << w.typ;
        k.koloryWidokowWpisow = KoloryWidokowWpisow::zalezneOdTypuStonowane;
        EXPECT_STREQ(k.stylWidokuWpisuDlaTypu(w.typ), w.stonowany) << w.typ;
        k.koloryWidokowWpisow = KoloryWidokowWpisow::zalezneOdTypuIntensywne;
        EXPECT_STREQ(k.stylWidokuWpisuDlaTypu(w.typ), w.intensywny) << w.typ;
    }
}

TEST(Konfiguracja, ElementyEnumeracji)
{
    // Valid values are 0 to 2. The value 0x100000000 checks that the high bits are not dropped
    // before the range check, which would read it as 0.
    for (std::uint64_t w : {0ULL, 1ULL, 2ULL}) {
        EXPECT_TRUE(czyWartoscToElementEnumeracjiDzialania(w));
        EXPECT_TRUE(czyWartoscToElementEnumeracjiKolorowWidokowWpisow(w));
    }
    for (std::uint64_t w : {3ULL, 0x100000000ULL, ~0ULL}) {
        EXPECT_FALSE(czyWartoscToElementEnumeracjiDzialania(w));
        EXPECT_FALSE(czyWartoscToElementEnumeracjiKolorowWidokowWpisow(w));
    }
}

// Without a file, a load resets every setting and creates nothing; the first save then writes the
// full file.
TEST_F(KonfiguracjaPlik, BezPlikuDomyslneAZapisTworzyPelnyPlik)
{
    Konfiguracja k;
    zmienWszystko(k);
    EXPECT_NO_THROW(k.wczytajKonfiguracje());
    EXPECT_EQ(opis(k), opis(Konfiguracja()));
    EXPECT_FALSE(QFileInfo::exists(sciezka)); // reading creates nothing

    k.zapiszKonfiguracje();
    // Sorted keys, four-space indent, yes/no as strings, no "font_face", unset x/y as INT32_MIN.
    EXPECT_EQ(czytajBajty(sciezka).toStdString(), R"({
    "file": {
        "format": "zelvaroconfig",
        "program_version": "1.0",
        "version": 1
    },
    "filter": {
        "filter_only_on_filter_button_click": "false"
    },
    "gui": {
        "accepted_visible": "true",
        "deleted_visible": "true",
        "done_visible": "true",
        "dpi": 0,
        "font_size": 10,
        "in_progress_visible": "true",
        "new_visible": "true",
        "story_colors": 0,
        "story_dragging_show_what_is_under_the_cursor": "false"
    },
    "language": "en",
    "start": {
        "file_to_open": "",
        "start_flag": 1
    },
    "window": {
        "height": 600,
        "maximized": "false",
        "width": 1300,
        "x": -2147483648,
        "y": -2147483648
    }
})");

    // Reading back the file just written gives the defaults again.
    Konfiguracja wczytana;
    zmienWszystko(wczytana);
    wczytana.wczytajKonfiguracje();
    EXPECT_EQ(opis(wczytana), opis(Konfiguracja()));
}

TEST_F(KonfiguracjaPlik, ZapisIOdczytWszystkichUstawien)
{
    Konfiguracja k;
    zmienWszystko(k);
    k.zapiszKonfiguracje();

    // Every saved key and value. The margins and the entry-window sizes are not among them.
    const json oczekiwany = {
        {"file", {{"format", "zelvaroconfig"}, {"version", 1}, {"program_version", "1.0"}}},
        {"language", "pl"},
        {"start", {{"start_flag", 2}, {"file_to_open", "/home/żółw/projekt ą.zelv"}}},
        {"window", {{"maximized", "true"}, {"x", -5}, {"y", 7}, {"width", 800}, {"height", 500}}},
        {"gui",
         {{"done_visible", "false"},
          {"in_progress_visible", "false"},
          {"accepted_visible", "false"},
          {"new_visible", "false"},
          {"deleted_visible", "false"},
          {"story_colors", 2},
          {"dpi", 96},
          {"font_face", "DejaVu Sans"},
          {"font_size", 12},
          {"story_dragging_show_what_is_under_the_cursor", "true"}}},
        {"filter", {{"filter_only_on_filter_button_click", "true"}}},
    };
    const json zapisany = czytajJson();
    // The dump is printed with the failure so that a difference can be read.
    EXPECT_EQ(zapisany, oczekiwany) << zapisany.dump(2);
    EXPECT_TRUE(czytajBajty(sciezka).contains("żółw")); // raw UTF-8, not escaped

    Konfiguracja wczytana;
    wczytana.wczytajKonfiguracje();
    Konfiguracja spodziewana = k;
    spodziewana.marginesyPrzyciskow = QMargins(2, 1, 2, 1); // not saved: defaults
    spodziewana.wysokoscOkienWpisu = 400;
    spodziewana.szerokoscOkienWpisu = 650;
    EXPECT_EQ(opis(wczytana), opis(spodziewana));

    // Only the maximised state survives; normal and minimised come back as normal.
    for (auto [stan, zapis, odczyt] : {std::tuple{1, "false", 1}, {2, "true", 2}, {3, "false", 1}}) {
        k.stanOkna = stan;
        k.zapiszKonfiguracje();
        EXPECT_EQ(czytajJson()["window"]["maximized"], zapis) << stan;
        wczytana.wczytajKonfiguracje();
        EXPECT_EQ(wczytana.stanOkna, odczyt) << stan;
    }

    // An empty face is accepted and leaves the key out at the next save.
    zapiszPlik({{"gui", {{"font_face", ""}}}});
    wczytana.font = "Arial";
    wczytana.wczytajKonfiguracje();
    EXPECT_EQ(wczytana.font, "");
    wczytana.zapiszKonfiguracje();
    EXPECT_FALSE(czytajJson()["gui"].contains("font_face"));
}

TEST_F(KonfiguracjaPlik, SekcjaFile)
{
    const char* const brakSekcji = "CONFIG_JSON_LOAD_ERROR_NO_FILE_JSON_OBJECT";
    const char* const zlaStruktura = "CONFIG_JSON_LOAD_ERROR_BAD_FILE_STRUCTURE";
    // klucz is the translation key that the thrown Wyjatek must carry, or null when the file must
    // load.
    struct Przypadek {
        const char* opis;
        json plik; // the "file" member; discarded when null and `brak`
        bool brak;
        const char* klucz; // null: loads
    };
    // Any non-negative integer version is accepted, 7 included, and program_version is optional. A
    // negative, fractional or string version, a format that is not exactly the expected lowercase
    // string, or a file member that is not an object throws the structure error. Only a missing
    // file member throws the other error.
    const Przypadek przypadki[] = {
        {"no file section", nullptr, true, brakSekcji},
        {"file is null", nullptr, false, zlaStruktura},
        {"file is a string", "zelvaroconfig", false, zlaStruktura},
        {"file is an array", json::array({"zelvaroconfig", 1}), false, zlaStruktura},
        {"no format", {{"version", 1}}, false, zlaStruktura},
        {"format not a string", {{"format", 1}, {"version", 1}}, false, zlaStruktura},
        {"other format", {{"format", "zelv"}, {"version", 1}}, false, zlaStruktura},
        {"format case differs", {{"format", "ZelvaroConfig"}, {"version", 1}}, false, zlaStruktura},
        {"no version", {{"format", "zelvaroconfig"}}, false, zlaStruktura},
        {"version -1", {{"format", "zelvaroconfig"}, {"version", -1}}, false, zlaStruktura},
        {"version 2.5", {{"format", "zelvaroconfig"}, {"version", 2.5}}, false, zlaStruktura},
        {"version a string", {{"format", "zelvaroconfig"}, {"version", "1"}}, false, zlaStruktura},
        {"version 7 loads", {{"format", "zelvaroconfig"}, {"version", 7}}, false, nullptr},
        {"version 0, no program_version", {{"format", "zelvaroconfig"}, {"version", 0}}, false, nullptr},
    };
    // Each case runs under both languages, to show that the message is translated into the current
    // language rather than left as its key.
    for (const char* jezykInterfejsu : {"en", "pl"}) {
        ustawJezyk(QString::fromLatin1(jezykInterfejsu));
        for (const Przypadek& p : przypadki) {
            SCOPED_TRACE(std::string(p.opis) + " / " + jezykInterfejsu);
            // Settings stand before "file" in sorted order: none may be taken on a failure.
            json korzen = {{"language", "xx"}, {"gui", {{"dpi", 120}}}, {"filter", json::object()}};
            if (!p.brak)
                korzen["file"] = p.plik;
            zapiszBajty(sciezka, QByteArray::fromStdString(korzen.dump()));

            Konfiguracja k;
            zmienWszystko(k);
            if (p.klucz) {
                try {
                    k.wczytajKonfiguracje();
                    ADD_FAILURE() << "loaded";
                } catch (const Wyjatek& w) {
                    // The message must equal the translation of its key and must never carry the
                    // untranslated marker.
                    EXPECT_EQ(w.komunikat(), tlumacz(p.klucz));
                    EXPECT_FALSE(w.komunikat().startsWith(QStringLiteral("UNTRANSLATED")));
                }
                // The values from zmienWszystko must be gone: a rejected header leaves only the
                // defaults.
                EXPECT_EQ(opis(k), opis(Konfiguracja()));
            } else {
                EXPECT_NO_THROW(k.wczytajKonfiguracje());
                // The sections in front of the header are applied once the header is accepted.
                EXPECT_EQ(k.jezyk, "xx");
                EXPECT_EQ(k.dpi, 120);
            }
        }
    }
    // Checks that both keys have real entries in each language.
    ustawJezyk(QStringLiteral("pl"));
    EXPECT_TRUE(tlumacz(brakSekcji).startsWith(QStringLiteral("Błąd wczytywania konfiguracji")));
    ustawJezyk(QStringLiteral("en"));
    EXPECT_EQ(tlumacz(brakSekcji), QStringLiteral("Configuration load error - no file section."));
    EXPECT_EQ(tlumacz(zlaStruktura), QStringLiteral("Configuration load error - bad file structure."));
}

TEST_F(KonfiguracjaPlik, PlikNieDoOdczytania)
{
    // The reader's or the file system's own error, never the configuration's messages.
    const std::pair<const char*, QByteArray> przypadki[] = {
        {"empty file", ""},
        {"truncated", R"({"file": {"format": "zelvaroconfig", "version": 1})"},
        {"not JSON", "language=pl"},
        {"root is an array", R"([{"file": {"format": "zelvaroconfig", "version": 1}}])"},
        {"root is a number", "7"},
        {"root is a string", R"("file")"},
        {"invalid UTF-8", "{\"file\": {\"format\": \"zelvaroconfig\", \"version\": 1}, \"language\": \"\xff\xfe\"}"},
    };
    // Each case must throw some exception other than Wyjatek, whose text from komunikatWyjatku is
    // not empty, and must leave the defaults.
    for (const auto& [opisPrzypadku, dane] : przypadki) {
        SCOPED_TRACE(opisPrzypadku);
        zapiszBajty(sciezka, dane);
        Konfiguracja k;
        zmienWszystko(k);
        try {
            k.wczytajKonfiguracje();
            ADD_FAILURE() << "loaded";
        } catch (const Wyjatek& w) {
            ADD_FAILURE() << w.komunikat().toStdString();
        } catch (const std::exception& e) {
            EXPECT_FALSE(komunikatWyjatku(e).isEmpty());
        }
        EXPECT_EQ(opis(k), opis(Konfiguracja()));
    }

    // A folder where the file should be.
    QFile::remove(sciezka);
    // mkpath makes a folder at the file's path; reading it must throw std::runtime_error.
    ASSERT_TRUE(QDir().mkpath(sciezka));
    Konfiguracja k;
    EXPECT_THROW(k.wczytajKonfiguracje(), std::runtime_error);

    // Deep nesting is no error of its own.
    usun();
    // 100000 nested arrays stand where the gui object should be: gui is not an object, so its
    // defaults stand, and the filter section after it is still read.
    const std::string gleboki = std::string(100000, '[') + std::string(100000, ']');
    zapiszBajty(sciezka,
                QByteArray::fromStdString(R"({"file": {"format": "zelvaroconfig", "version": 1}, "gui": )" + gleboki
                                          + R"(, "filter": {"filter_only_on_filter_button_click": "true"}})"));
    EXPECT_NO_THROW(k.wczytajKonfiguracje());
    EXPECT_TRUE(k.filtrujTylkoPoKliknieciuPrzycisku);
}

TEST_F(KonfiguracjaPlik, KluczeZlegoRodzajuZostawiajaDomyslne)
{
    using Zmiana = std::function<void(Konfiguracja&)>;
    struct Przypadek {
        const char* opis;
        json sekcje;
        Zmiana oczekiwana; // applied to the defaults; null: defaults stand
    };
    // An empty function: the expected result is the plain defaults.
    const auto brak = Zmiana();
    // Integers keep their low 32 bits as a signed value: 4294967297 gives 1, -4294967297 gives -1,
    // 2147483648 gives INT32_MIN, and the largest unsigned 64-bit value gives -1. A float is
    // ignored even when whole, as with 700.0. Keys are read only from their own section, so a
    // language key inside gui changes nothing.
    const Przypadek przypadki[] = {
        // yes/no: exactly "true" is yes, any other string no, a JSON literal is ignored
        {"maximized true", {{"window", {{"maximized", "true"}}}}, [](auto& k) { k.stanOkna = 2; }},
        {"maximized TRUE", {{"window", {{"maximized", "TRUE"}}}}, brak},
        {"maximized literal", {{"window", {{"maximized", true}}}}, brak},
        {"new_visible", {{"gui", {{"new_visible", "no"}}}}, [](auto& k) { k.widocznaListaNowe = false; }},
        {"accepted_visible",
         {{"gui", {{"accepted_visible", ""}}}},
         [](auto& k) { k.widocznaListaZaakceptowane = false; }},
        {"in_progress_visible",
         {{"gui", {{"in_progress_visible", "False"}}}},
         [](auto& k) { k.widocznaListaWTrakcie = false; }},
        {"done_visible", {{"gui", {{"done_visible", "false"}}}}, [](auto& k) { k.widocznaListaZrobione = false; }},
        {"deleted_visible", {{"gui", {{"deleted_visible", "0"}}}}, [](auto& k) { k.widocznaListaUsuniete = false; }},
        {"visible literal false", {{"gui", {{"done_visible", false}, {"new_visible", 0}}}}, brak},
        {"drag preview",
         {{"gui", {{"story_dragging_show_what_is_under_the_cursor", "true"}}}},
         [](auto& k) { k.pokazPodKursoremPrzyPrzeciaganiu = true; }},
        {"filter switch",
         {{"filter", {{"filter_only_on_filter_button_click", "true"}}}},
         [](auto& k) { k.filtrujTylkoPoKliknieciuPrzycisku = true; }},
        {"filter switch in gui is not read", {{"gui", {{"filter_only_on_filter_button_click", "true"}}}}, brak},
        // numbers: low 32 bits of any integer, fractions and strings ignored
        {"x 4294967297", {{"window", {{"x", 4294967297LL}}}}, [](auto& k) { k.oknoX = 1; }},
        {"y -4294967297", {{"window", {{"y", -4294967297LL}}}}, [](auto& k) { k.oknoY = -1; }},
        {"width 2147483648",
         {{"window", {{"width", 2147483648ULL}}}},
         [](auto& k) { k.oknoSzerokosc = std::numeric_limits<std::int32_t>::min(); }},
        {"font_size max unsigned",
         {{"gui", {{"font_size", 18446744073709551615ULL}}}},
         [](auto& k) { k.rozmiarFonta = -1; }},
        {"dpi -1", {{"gui", {{"dpi", -1}}}}, [](auto& k) { k.dpi = -1; }},
        {"height 1.5", {{"window", {{"height", 1.5}}}}, brak},
        {"height 700.0", {{"window", {{"height", 700.0}}}}, brak},
        {"dpi a string", {{"gui", {{"dpi", "96"}}}}, brak},
        {"x null", {{"window", {{"x", nullptr}}}}, brak},
        // enumerations: 0, 1, 2 only
        {"start_flag 0",
         {{"start", {{"start_flag", 0}}}},
         [](auto& k) { k.dzialaniePoUruchomieniu = DzialaniePoUruchomieniu::wyswietlPustyProjekt; }},
        {"start_flag 2",
         {{"start", {{"start_flag", 2}}}},
         [](auto& k) { k.dzialaniePoUruchomieniu = DzialaniePoUruchomieniu::wyswietlWybranyProjekt; }},
        {"start_flag 3", {{"start", {{"start_flag", 3}}}}, brak},
        {"start_flag -1", {{"start", {{"start_flag", -1}}}}, brak},
        {"start_flag 4294967296", {{"start", {{"start_flag", 4294967296LL}}}}, brak},
        {"start_flag 2.0", {{"start", {{"start_flag", 2.0}}}}, brak},
        {"start_flag a string", {{"start", {{"start_flag", "0"}}}}, brak},
        {"story_colors 1",
         {{"gui", {{"story_colors", 1}}}},
         [](auto& k) { k.koloryWidokowWpisow = KoloryWidokowWpisow::zalezneOdTypuStonowane; }},
        {"story_colors 2",
         {{"gui", {{"story_colors", 2}}}},
         [](auto& k) { k.koloryWidokowWpisow = KoloryWidokowWpisow::zalezneOdTypuIntensywne; }},
        {"story_colors 5", {{"gui", {{"story_colors", 5}}}}, brak},
        {"story_colors -1", {{"gui", {{"story_colors", -1}}}}, brak},
        // strings: any string, the empty one included
        {"language PL", {{"language", "PL"}}, [](auto& k) { k.jezyk = "PL"; }},
        {"language empty", {{"language", ""}}, [](auto& k) { k.jezyk = ""; }},
        {"language a number", {{"language", 5}}, brak},
        {"language inside gui", {{"gui", {{"language", "pl"}}}}, brak},
        {"file_to_open",
         {{"start", {{"file_to_open", "/a b/ż.zelv"}}}},
         [](auto& k) { k.plikDoOtwarcia = "/a b/ż.zelv"; }},
        {"file_to_open an array", {{"start", {{"file_to_open", json::array({"/x"})}}}}, brak},
        {"font_face", {{"gui", {{"font_face", "Liberation Sans"}}}}, [](auto& k) { k.font = "Liberation Sans"; }},
        {"font_face a number", {{"gui", {{"font_face", 7}}}}, brak},
        // a section that is not an object keeps its defaults; the others are still read
        {"gui a number",
         {{"gui", 5}, {"window", {{"width", 900}}}, {"filter", {{"filter_only_on_filter_button_click", "true"}}}},
         [](auto& k) {
             k.oknoSzerokosc = 900;
             k.filtrujTylkoPoKliknieciuPrzycisku = true;
         }},
        {"start an array", {{"start", json::array({0})}, {"gui", {{"dpi", 96}}}}, [](auto& k) { k.dpi = 96; }},
        {"window a string",
         {{"window", "maximized"}, {"start", {{"start_flag", 0}}}},
         [](auto& k) { k.dzialaniePoUruchomieniu = DzialaniePoUruchomieniu::wyswietlPustyProjekt; }},
        {"filter null", {{"filter", nullptr}, {"language", "pl"}}, [](auto& k) { k.jezyk = "pl"; }},
        {"unknown keys", {{"extra", 1}, {"gui", {{"extra", json::object()}}}}, brak},
    };
    // Each case writes a valid header with its sections. The result is compared with the defaults
    // plus only the expected change, so a key of the wrong kind must neither throw nor disturb any
    // other setting.
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        zapiszPlik(p.sekcje);
        Konfiguracja k;
        zmienWszystko(k);
        EXPECT_NO_THROW(k.wczytajKonfiguracje());
        Konfiguracja oczekiwana;
        if (p.oczekiwana)
            p.oczekiwana(oczekiwana);
        EXPECT_EQ(opis(k), opis(oczekiwana));
    }
}

TEST_F(KonfiguracjaPlik, NieudanyZapisZostawiaStaryPlik)
{
    // A folder where the file should be: reported, the folder untouched.
    ASSERT_TRUE(QDir().mkpath(sciezka + QStringLiteral("/w_srodku")));
    Konfiguracja k;
    EXPECT_THROW(k.zapiszKonfiguracje(), std::runtime_error);
    EXPECT_TRUE(QFileInfo(sciezka).isDir());
    EXPECT_TRUE(QFileInfo(sciezka + QStringLiteral("/w_srodku")).isDir());
    usun();

    // Disk full, simulated by a file-size limit: the old bytes stay and no temporary is left.
    k.zapiszKonfiguracje();
    const QByteArray stare = czytajBajty(sciezka);
    const QStringList przed = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    zmienWszystko(k);
    {
        // The soft file-size limit drops to 64 bytes, so the write fails partway. SIGXFSZ is
        // ignored so that the write returns an error instead of ending the process.
        rlimit stary{};
        ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &stary), 0);
        rlimit maly = stary;
        maly.rlim_cur = 64;
        const auto staraObsluga = std::signal(SIGXFSZ, SIG_IGN);
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &maly), 0);
        bool zgloszony = false;
        try {
            k.zapiszKonfiguracje();
        } catch (const std::runtime_error& e) {
            zgloszony = true;
            // The error text must contain the file's name.
            EXPECT_NE(std::string(e.what()).find("zelvaro.conf"), std::string::npos) << e.what();
        }
        // The old limit and signal handler are restored before the checks that follow, so the next
        // save has room again.
        setrlimit(RLIMIT_FSIZE, &stary);
        std::signal(SIGXFSZ, staraObsluga);
        EXPECT_TRUE(zgloszony);
    }
    EXPECT_EQ(czytajBajty(sciezka), stare);
    // The listing includes hidden files, so a leftover temporary file of any name would change it.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), przed);

    // The same write succeeds once there is room again.
    k.zapiszKonfiguracje();
    EXPECT_EQ(czytajJson()["language"], "pl");
}

TEST_F(KonfiguracjaPlik, NieudanaSynchronizacjaLubZamkniecieZostawiaStaryPlik)
{
    Konfiguracja k;
    k.zapiszKonfiguracje();
    const QByteArray stare = czytajBajty(sciezka);
    const QStringList przed = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    zmienWszystko(k);
    // For each step in AwariaZapisu::kroki, while awaria lives, the save must throw with the path,
    // a colon and the system's text for EIO, and leave the file and listing as they were.
    for (const auto krok : testy::AwariaZapisu::kroki) {
        testy::AwariaZapisu awaria(krok);
        try {
            k.zapiszKonfiguracje();
            ADD_FAILURE() << "saved";
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(QString::fromUtf8(e.what()),
                      sciezka + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(EIO)));
        }
        EXPECT_EQ(czytajBajty(sciezka), stare);
        EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), przed);
    }
    // Once the last awaria is gone, the same settings save normally.
    k.zapiszKonfiguracje();
    EXPECT_EQ(czytajJson()["language"], "pl");
}

TEST_F(KonfiguracjaPlik, FolderBezPrawaZapisuZostawiaStaryPlik)
{
    // Runs through jakoZwyklyUzytkownik with the home folder. Inside, the folder loses its write
    // permission after the first save, so the second save must throw and leave the old bytes.
    testy::jakoZwyklyUzytkownik({testy::folderDomowy()}, [&] {
        Konfiguracja k;
        k.zapiszKonfiguracje();
        const QByteArray stare = czytajBajty(sciezka);
        ASSERT_TRUE(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        zmienWszystko(k);
        EXPECT_THROW(k.zapiszKonfiguracje(), std::runtime_error);
        EXPECT_EQ(czytajBajty(sciezka), stare);
    });
}

// When the platform's data folder cannot be created, sciezkaPliku is empty. Loading then gives the
// defaults without reading the valid file, and saving neither throws nor writes anything.
TEST_F(KonfiguracjaPlik, BezFolderuPlatformyNicNieCzytaINicNieZapisuje)
{
    // A valid file at the usual place that must not be read.
    zapiszPlik({{"language", "pl"}});
    const QByteArray stare = czytajBajty(sciezka);

    // The platform cannot create its folder under a regular file.
    const QString zwyklyPlik = testy::folderDomowy() + QStringLiteral("/zwykly_plik");
    zapiszBajty(zwyklyPlik, "x");
    // Two ways to break the folder: XDG_DATA_HOME set under a regular file, or both HOME and
    // XDG_DATA_HOME unset.
    for (const bool bezZmiennych : {false, true}) {
        SCOPED_TRACE(bezZmiennych ? "no HOME, no XDG_DATA_HOME" : "XDG_DATA_HOME under a file");
        ZmiennaSrodowiska xdg("XDG_DATA_HOME",
                              bezZmiennych ? std::nullopt : std::optional((zwyklyPlik + "/dane").toUtf8()));
        // In the first case HOME is set to its own value, which leaves it as it was; in both cases
        // the destructor restores it at the end of the iteration.
        ZmiennaSrodowiska home("HOME", bezZmiennych ? std::nullopt : std::optional(qgetenv("HOME")));
        EXPECT_TRUE(Konfiguracja::sciezkaPliku().isEmpty());

        Konfiguracja k;
        zmienWszystko(k);
        EXPECT_NO_THROW(k.wczytajKonfiguracje());
        EXPECT_EQ(opis(k), opis(Konfiguracja()));
        zmienWszystko(k);
        EXPECT_NO_THROW(k.zapiszKonfiguracje());
    }
    // With the variables restored, the path is the usual one again.
    EXPECT_EQ(Konfiguracja::sciezkaPliku(), sciezka);
    EXPECT_EQ(czytajBajty(sciezka), stare);
    EXPECT_EQ(czytajBajty(zwyklyPlik), QByteArray("x"));
    // Nor is any folder created relative to the working directory.
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("morvisk")));
}
