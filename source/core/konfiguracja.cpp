/*
 * Holds the program's settings and keeps them in a JSON file in the per-user preference folder
 * that SDL reports. One instance can be registered through ustawInstancje; when none is,
 * instancjaLubDomyslna falls back to a default built inside that function. Loading first resets
 * every setting to its default, then checks the file header, then reads the language and each
 * section. A missing section or member keeps its default, while an unreadable file, bad JSON or a
 * bad header throws. Saving writes the same layout through Narzedzia::zapiszPlikAtomowo.
 */
#include "core/konfiguracja.h"

#include "core/narzedzia.h"
#include "core/tlumaczenia.h"

#include <QFile>
#include <QFileInfo>
#include <SDL_filesystem.h>
#include <SDL_stdinc.h>
#include <nlohmann/json.hpp>
#include <stdexcept>

using nlohmann::json;

namespace {

constexpr const char* plikZrodlowy = "source/core/konfiguracja";

// The product's web site: the home page and the host of the change-log pages.
constexpr const char* serwisProduktu = "https://zelvaro.morvisk.org";

// The registered instance; null until ustawInstancje is called.
Konfiguracja* instancja_ = nullptr;

[[noreturn]] void bladPliku(const QString& sciezka, const QString& opis)
{
    // Thrown as std::runtime_error with the path first, so the message names the file that failed.
    throw std::runtime_error((sciezka + QStringLiteral(": ") + opis).toStdString());
}

// A section is read only when it is an object; otherwise its settings keep their defaults.
const json* sekcja(const json& korzen, const char* nazwa)
{
    // find on a non-object returns end, so a root that is not an object yields no section.
    const auto it = korzen.find(nazwa);
    return it != korzen.end() && it->is_object() ? &*it : nullptr;
}

// Each reader goes through a temporary: the typed getters zero their output, and a
// missing or mistyped member must leave the setting alone.
void czytaj(const json& s, const char* klucz, std::int32_t& pole)
{
    std::int32_t w = 0;
    if (Narzedzia::pobierzWartoscInt(s, klucz, w, Wymagany::tak))
        pole = w;
}

void czytaj(const json& s, const char* klucz, bool& pole)
{
    bool w = false;
    if (Narzedzia::pobierzWartoscBln(s, klucz, w, Wymagany::tak))
        pole = w;
}

void czytaj(const json& s, const char* klucz, std::string& pole)
{
    std::string w;
    if (Narzedzia::pobierzWartoscStr(s, klucz, w, Wymagany::tak))
        pole = std::move(w);
}

template <typename Enumeracja>
void czytajEnumeracje(const json& s, const char* klucz, Enumeracja& pole, bool (*czyElement)(std::uint64_t))
{
    std::uint64_t w = 0;
    // The range check comes before the cast, so an unknown number such as 7 keeps the current
    // value instead of becoming an enumerator that does not exist.
    if (Narzedzia::pobierzWartoscULong(s, klucz, w, Wymagany::tak) && czyElement(w))
        pole = static_cast<Enumeracja>(w);
}

const char* takNie(bool wartosc)
{
    // Booleans are saved as the strings "true" and "false", not as JSON booleans.
    return wartosc ? "true" : "false";
}

} // namespace

bool czyWartoscToElementEnumeracjiDzialania(std::uint64_t wartosc)
{
    // Three start actions, numbered 0 to 2; any higher number is refused when read.
    return wartosc <= 2;
}

bool czyWartoscToElementEnumeracjiKolorowWidokowWpisow(std::uint64_t wartosc)
{
    return wartosc <= 2;
}

Konfiguracja::Konfiguracja() : adresStronyProgramuTekst(serwisProduktu), adresStronyProgramu(serwisProduktu)
{
    ustawWartosciDomyslne();
}

Konfiguracja::~Konfiguracja()
{
    // Unregisters only when this is the registered instance, so destroying any other instance
    // leaves the registration alone.
    if (instancja_ == this)
        instancja_ = nullptr;
}

Konfiguracja* Konfiguracja::instancja()
{
    return instancja_;
}

void Konfiguracja::ustawInstancje(Konfiguracja* konfiguracja)
{
    instancja_ = konfiguracja;
}

Konfiguracja& Konfiguracja::instancjaLubDomyslna()
{
    if (instancja_)
        return *instancja_;
    // Built on first use and then shared, so every caller that finds no registered instance sees
    // the same object and the same changes.
    static Konfiguracja domyslna;
    return domyslna;
}

QString Konfiguracja::sciezkaPliku()
{
    // No SDL_Init: the preference folder needs none. SDL creates the folder when needed.
    char* folder = SDL_GetPrefPath("morvisk", "zelvaro");
    // Without a folder there is no path, and the empty string makes both saving and loading do
    // nothing.
    if (!folder)
        return {};
    const QString sciezka = QString::fromUtf8(folder) + QStringLiteral("/zelvaro.conf");
    // SDL allocated the string, so it is freed with SDL_free once it has been copied into the
    // QString.
    SDL_free(folder);
    return sciezka;
}

std::string Konfiguracja::urlStronaListyZmian() const
{
    // Polish gets its own page; every other language gets the English one.
    return std::string(serwisProduktu) + (jezyk == "pl" ? "/pl/listazmian-1-2-3" : "/changelog-1-2-3");
}

void Konfiguracja::ustawWartosciDomyslne()
{
    dzialaniePoUruchomieniu = DzialaniePoUruchomieniu::wyswietlOstatniProjekt;
    plikDoOtwarcia.clear();
    // stanOkna is 1 for a normal window and 2 for a maximized one, as saving and loading map it.
    stanOkna = 1;
    oknoX = pozycjaNieustawiona;
    oknoY = pozycjaNieustawiona;
    oknoSzerokosc = 1300;
    oknoWysokosc = 600;
    marginesyPrzyciskow = QMargins(2, 1, 2, 1);
    filtrujTylkoPoKliknieciuPrzycisku = false;
    widocznaListaNowe = true;
    widocznaListaZaakceptowane = true;
    widocznaListaWTrakcie = true;
    widocznaListaZrobione = true;
    widocznaListaUsuniete = true;
    wysokoscOkienWpisu = 400;
    szerokoscOkienWpisu = 650;
    jezyk = "en";
    koloryWidokowWpisow = KoloryWidokowWpisow::domyslne;
    dpi = 0;
    font.clear();
    rozmiarFonta = 10;
    pokazPodKursoremPrzyPrzeciaganiu = false;
}

const char* Konfiguracja::stylWidokuWpisuDlaTypu(std::uint64_t typ) const
{
    struct Style {
        std::uint64_t typ;
        const char* stonowany;
        const char* intensywny;
    };
    static constexpr Style style[] = {
        {1, "WPIS_VIEW_BLAD_30", "WPIS_VIEW_BLAD_90"},  {2, "WPIS_VIEW_FUNK_30", "WPIS_VIEW_FUNK_90"},
        {4, "WPIS_VIEW_INFR_30", "WPIS_VIEW_INFR_90"},  {8, "WPIS_VIEW_WYDA_30", "WPIS_VIEW_WYDA_90"},
        {16, "WPIS_VIEW_INNE_30", "WPIS_VIEW_INNE_90"}, {32, "WPIS_VIEW_MILESTONE_30", "WPIS_VIEW_MILESTONE_90"},
    };
    // Only the two type-dependent modes use the table. A type with no row, or any other mode, gets
    // the plain style. For example, type 4 gives the _30 name in the muted mode and the _90 name
    // in the intense one.
    if (koloryWidokowWpisow == KoloryWidokowWpisow::zalezneOdTypuStonowane
        || koloryWidokowWpisow == KoloryWidokowWpisow::zalezneOdTypuIntensywne) {
        for (const Style& s : style)
            if (s.typ == typ)
                return koloryWidokowWpisow == KoloryWidokowWpisow::zalezneOdTypuStonowane ? s.stonowany : s.intensywny;
    }
    return "WPIS_VIEW";
}

void Konfiguracja::zapiszKonfiguracje() const
{
    const QString sciezka = sciezkaPliku();
    // With no preference folder, nothing is written and nothing is reported.
    if (sciezka.isEmpty())
        return;

    json korzen = json::object();
    korzen["file"]["format"] = "zelvaroconfig";
    korzen["file"]["version"] = 1;
    korzen["file"]["program_version"] = "1.0";
    korzen["language"] = jezyk;

    json& start = korzen["start"];
    start["start_flag"] = static_cast<std::int32_t>(dzialaniePoUruchomieniu);
    start["file_to_open"] = plikDoOtwarcia;

    json& okno = korzen["window"];
    // Only state 2 is saved as maximized; any other value is saved as not maximized.
    okno["maximized"] = takNie(stanOkna == 2);
    okno["x"] = oknoX;
    okno["y"] = oknoY;
    okno["width"] = oknoSzerokosc;
    okno["height"] = oknoWysokosc;

    json& gui = korzen["gui"];
    gui["done_visible"] = takNie(widocznaListaZrobione);
    gui["in_progress_visible"] = takNie(widocznaListaWTrakcie);
    gui["accepted_visible"] = takNie(widocznaListaZaakceptowane);
    gui["new_visible"] = takNie(widocznaListaNowe);
    gui["deleted_visible"] = takNie(widocznaListaUsuniete);
    gui["story_colors"] = static_cast<std::int32_t>(koloryWidokowWpisow);
    gui["dpi"] = dpi;
    // An empty font name is not written.
    if (!font.empty())
        gui["font_face"] = font;
    gui["font_size"] = rozmiarFonta;
    gui["story_dragging_show_what_is_under_the_cursor"] = takNie(pokazPodKursoremPrzyPrzeciaganiu);

    korzen["filter"]["filter_only_on_filter_button_click"] = takNie(filtrujTylkoPoKliknieciuPrzycisku);

    // A path with bytes that are not UTF-8 must not cost every other setting.
    const std::string tekst = korzen.dump(4, ' ', false, json::error_handler_t::replace);

    Narzedzia::zapiszPlikAtomowo(sciezka, tekst.data(), tekst.size());
}

void Konfiguracja::wczytajKonfiguracje()
{
    // Defaults come first, so any setting the file lacks ends at its default rather than at a
    // value loaded earlier.
    ustawWartosciDomyslne();

    const QString sciezka = sciezkaPliku();
    // A missing file is not an error; the defaults stand.
    if (sciezka.isEmpty() || !QFileInfo::exists(sciezka))
        return;

    QFile plik(sciezka);
    // Open and read failures both throw, with the path and Qt's error text.
    if (!plik.open(QIODevice::ReadOnly))
        bladPliku(sciezka, plik.errorString());
    const QByteArray dane = plik.readAll();
    if (plik.error() != QFileDevice::NoError)
        bladPliku(sciezka, plik.errorString());

    // A parse error leaves as the JSON library's exception and is not caught here; the defaults
    // already set remain.
    const json korzen = json::parse(dane.cbegin(), dane.cend());

    // The header is checked before any setting is taken, so a file of another format changes
    // nothing beyond the reset to defaults.
    wczytajDanePlikuZJSON(korzen);

    std::string jezykZPliku;
    // A missing or non-text language keeps the default "en".
    if (Narzedzia::pobierzWartoscStr(korzen, "language", jezykZPliku, Wymagany::tak))
        jezyk = std::move(jezykZPliku);

    wczytajDaneUruchamianiaZJSON(korzen);
    wczytajDaneGlownegoOkna(korzen);
    wczytajDaneGUI(korzen);
    wczytajDaneFiltrowania(korzen);
}

void Konfiguracja::wczytajDanePlikuZJSON(const json& korzen)
{
    if (!korzen.is_object())
        (void)korzen.at("file"); // the JSON library's own type error

    const auto it = korzen.find("file");
    if (it == korzen.end())
        throw Wyjatek(tlumacz("CONFIG_JSON_LOAD_ERROR_NO_FILE_JSON_OBJECT"), plikZrodlowy);

    const json& plikJson = *it;
    std::string format;
    std::uint64_t wersja = 0;
    // The format must match exactly. The version is required, but its value is not checked, so any
    // unsigned number passes.
    if (!plikJson.is_object() || !Narzedzia::pobierzWartoscStr(plikJson, "format", format, Wymagany::tak)
        || format != "zelvaroconfig" || !Narzedzia::pobierzWartoscULong(plikJson, "version", wersja, Wymagany::tak))
        throw Wyjatek(tlumacz("CONFIG_JSON_LOAD_ERROR_BAD_FILE_STRUCTURE"), plikZrodlowy);
}

void Konfiguracja::wczytajDaneUruchamianiaZJSON(const json& korzen)
{
    const json* s = sekcja(korzen, "start");
    if (!s)
        return;
    czytajEnumeracje(*s, "start_flag", dzialaniePoUruchomieniu, czyWartoscToElementEnumeracjiDzialania);
    czytaj(*s, "file_to_open", plikDoOtwarcia);
}

void Konfiguracja::wczytajDaneGlownegoOkna(const json& korzen)
{
    const json* s = sekcja(korzen, "window");
    if (!s)
        return;
    bool zmaksymalizowane = false;
    // A stored "maximized" of true maps to stanOkna 2 and false maps to 1; a missing member keeps
    // the default of 1.
    if (Narzedzia::pobierzWartoscBln(*s, "maximized", zmaksymalizowane, Wymagany::tak))
        stanOkna = zmaksymalizowane ? 2 : 1;
    czytaj(*s, "x", oknoX);
    czytaj(*s, "y", oknoY);
    czytaj(*s, "width", oknoSzerokosc);
    czytaj(*s, "height", oknoWysokosc);
}

void Konfiguracja::wczytajDaneGUI(const json& korzen)
{
    const json* s = sekcja(korzen, "gui");
    if (!s)
        return;
    czytaj(*s, "done_visible", widocznaListaZrobione);
    czytaj(*s, "in_progress_visible", widocznaListaWTrakcie);
    czytaj(*s, "accepted_visible", widocznaListaZaakceptowane);
    czytaj(*s, "new_visible", widocznaListaNowe);
    czytaj(*s, "deleted_visible", widocznaListaUsuniete);
    // An unknown colour mode keeps the default set by ustawWartosciDomyslne.
    czytajEnumeracje(*s, "story_colors", koloryWidokowWpisow, czyWartoscToElementEnumeracjiKolorowWidokowWpisow);
    czytaj(*s, "dpi", dpi);
    czytaj(*s, "font_face", font);
    czytaj(*s, "font_size", rozmiarFonta);
    czytaj(*s, "story_dragging_show_what_is_under_the_cursor", pokazPodKursoremPrzyPrzeciaganiu);
}

void Konfiguracja::wczytajDaneFiltrowania(const json& korzen)
{
    const json* s = sekcja(korzen, "filter");
    if (!s)
        return;
    czytaj(*s, "filter_only_on_filter_button_click", filtrujTylkoPoKliknieciuPrzycisku);
}
