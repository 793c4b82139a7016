#pragma once

#include <QMargins>
#include <QString>
#include <cstdint>
#include <limits>
#include <nlohmann/json_fwd.hpp>
#include <string>

// What the main window opens at start-up when no project is named on the command line.
enum class DzialaniePoUruchomieniu : std::int32_t {
    wyswietlPustyProjekt = 0,
    wyswietlOstatniProjekt = 1,
    wyswietlWybranyProjekt = 2,
};

// How card views are coloured.
enum class KoloryWidokowWpisow : std::int32_t {
    domyslne = 0,
    zalezneOdTypuStonowane = 1,
    zalezneOdTypuIntensywne = 2,
};

// True exactly for 0, 1 and 2.
bool czyWartoscToElementEnumeracjiDzialania(std::uint64_t wartosc);
bool czyWartoscToElementEnumeracjiKolorowWidokowWpisow(std::uint64_t wartosc);

// The program's own settings, independent of any project. One instance lives for the
// whole process; windows read and write its fields directly. The file is read once at
// start-up and written once at exit.
class Konfiguracja {
public:
    // Smallest 32-bit value: the window position has not been saved yet.
    static constexpr std::int32_t pozycjaNieustawiona = std::numeric_limits<std::int32_t>::min();

    Konfiguracja();
    ~Konfiguracja();
    Konfiguracja(const Konfiguracja&) = default;
    Konfiguracja& operator=(const Konfiguracja&) = default;

    // The process-wide instance; null until the start-up routine sets it. Destroying the
    // instance clears it.
    static Konfiguracja* instancja();
    static void ustawInstancje(Konfiguracja* konfiguracja);
    // The process-wide instance, or the defaults while there is none (code run without
    // the start-up routine: tests, benchmarks).
    static Konfiguracja& instancjaLubDomyslna();

    // The configuration file in the per-user preference folder; empty when the platform
    // gives no folder (then nothing is read or written).
    static QString sciezkaPliku();

    // The change-log page, Polish when `jezyk` is exactly "pl".
    std::string urlStronaListyZmian() const;

    // Every saved or per-run setting back to its default; the fixed values stay.
    void ustawWartosciDomyslne();

    // Theme style id of a card view for a card type (the type's single bit). Static text.
    const char* stylWidokuWpisuDlaTypu(std::uint64_t typ) const;

    // Writes the file atomically: on any failure the previous file stays as it was and
    // the failure propagates (std::runtime_error with the file system's message).
    void zapiszKonfiguracje() const;

    // Resets to the defaults, then reads the file. A bad "file" section throws Wyjatek
    // before any setting is read; an unreadable file or bad JSON throws the reader's own
    // error. A missing file is not an error.
    void wczytajKonfiguracje();

    DzialaniePoUruchomieniu dzialaniePoUruchomieniu = DzialaniePoUruchomieniu::wyswietlOstatniProjekt;
    std::string plikDoOtwarcia;
    std::int32_t stanOkna = 1; // 1 normal, 2 maximised, 3 minimised
    std::int32_t oknoX = pozycjaNieustawiona;
    std::int32_t oknoY = pozycjaNieustawiona;
    std::int32_t oknoSzerokosc = 1300;
    std::int32_t oknoWysokosc = 600;
    QMargins marginesyPrzyciskow{2, 1, 2, 1}; // left, top, right, bottom
    bool filtrujTylkoPoKliknieciuPrzycisku = false;
    bool widocznaListaNowe = true;
    bool widocznaListaZaakceptowane = true;
    bool widocznaListaWTrakcie = true;
    bool widocznaListaZrobione = true;
    bool widocznaListaUsuniete = true;
    std::int32_t wysokoscOkienWpisu = 400;
    std::int32_t szerokoscOkienWpisu = 650;
    std::string jezyk = "en";
    KoloryWidokowWpisow koloryWidokowWpisow = KoloryWidokowWpisow::domyslne;
    std::int32_t dpi = 0; // 0: the screen's own
    std::string domyslneFonty = "Helvetica Neue,Verdana,Arial,DejaVu Sans,Liberation Sans,Helvetica,Roboto,Droid Sans";
    std::string font; // empty: the theme's faces
    std::int32_t rozmiarFonta = 10;
    QString wersjaProgramu = QStringLiteral("1.2.3");
    std::string adresStronyProgramuTekst;
    std::string adresStronyProgramu;
    bool pokazPodKursoremPrzyPrzeciaganiu = false;

private:
    void wczytajDanePlikuZJSON(const nlohmann::json& korzen);
    void wczytajDaneUruchamianiaZJSON(const nlohmann::json& korzen);
    void wczytajDaneGlownegoOkna(const nlohmann::json& korzen);
    void wczytajDaneGUI(const nlohmann::json& korzen);
    void wczytajDaneFiltrowania(const nlohmann::json& korzen);
};
