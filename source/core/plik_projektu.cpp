#include "core/plik_projektu.h"

#include "core/aktywnosc.h"
#include "core/dokument.h"
#include "core/identyfikatory.h"
#include "core/komentarz.h"
#include "core/konfiguracja.h"
#include "core/link.h"
#include "core/tlumaczenia.h"
#include "core/wezel_json.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <bit>
#include <cstring>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <system_error>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

// The writer below drives the JSON library's own serializer member by member, through
// its internal interface; a new version of the library must be checked against it.
static_assert(NLOHMANN_JSON_VERSION_MAJOR == 3 && NLOHMANN_JSON_VERSION_MINOR == 11 && NLOHMANN_JSON_VERSION_PATCH == 2,
              "the streaming writer was written against nlohmann::json 3.11.2");

namespace {

using json = nlohmann::json;

constexpr std::int64_t wersjaFormatu = 3;
constexpr const char* plikZrodlowy = "source/core/dokument";

[[noreturn]] void bladOdczytu(const QString& sciezka, const QString& opis)
{
    throw std::runtime_error((sciezka + QStringLiteral(": ") + opis).toStdString());
}

// A regular file, opened for reading; a folder holds no text, and a pipe or a device could
// block or never end.
void otworz(QFile& plik, const QString& sciezka)
{
    const QFileInfo info(sciezka);
    if (info.exists() && !info.isFile()) {
        const std::errc blad = info.isDir() ? std::errc::is_a_directory : std::errc::invalid_argument;
        bladOdczytu(sciezka, QString::fromStdString(std::make_error_code(blad).message()));
    }
    if (!plik.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        bladOdczytu(sciezka, plik.errorString());
}

// The file read a megabyte at a time while the parser goes through it, so that its text
// and its tree are never both whole in memory.
class CzytnikPliku {
public:
    explicit CzytnikPliku(const QString& sciezka) : sciezka_(sciezka), plik_(sciezka)
    {
        otworz(plik_, sciezka);
        bufor_.resize(pojemnosc);
        wczytajKawalek();
    }

    // An input iterator over the bytes; the default one is the end.
    class Iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = char;
        using difference_type = std::ptrdiff_t;
        using pointer = const char*;
        using reference = const char&;

        Iterator() = default;
        explicit Iterator(CzytnikPliku* czytnik) : czytnik_(czytnik) { }
        const char& operator*() const { return czytnik_->bufor_[czytnik_->pozycja_]; }
        Iterator& operator++()
        {
            if (++czytnik_->pozycja_ == czytnik_->dlugosc_)
                czytnik_->wczytajKawalek();
            return *this;
        }
        void operator++(int) { ++*this; }
        bool operator==(const Iterator& inny) const { return koniec() == inny.koniec(); }

    private:
        bool koniec() const { return !czytnik_ || czytnik_->dlugosc_ == 0; }
        CzytnikPliku* czytnik_ = nullptr;
    };

    Iterator begin() { return Iterator(this); }
    static Iterator end() { return Iterator(); }

private:
    static constexpr std::size_t pojemnosc = std::size_t{1} << 20;

    void wczytajKawalek()
    {
        const qint64 n = plik_.read(bufor_.data(), qint64(bufor_.size()));
        if (n < 0)
            bladOdczytu(sciezka_, plik_.errorString());
        dlugosc_ = std::size_t(n);
        pozycja_ = 0;
    }

    QString sciezka_;
    QFile plik_;
    std::vector<char> bufor_;
    std::size_t dlugosc_ = 0;
    std::size_t pozycja_ = 0;
};

QString wersjaProgramu()
{
    return Konfiguracja::instancjaLubDomyslna().wersjaProgramu;
}

// The six card arrays in the order they are read.
struct TablicaKart {
    const char* klucz;
    GlobalnaListaWpisow Dokument::*lista;
    const char* komunikatBraku;
};
constexpr TablicaKart tabliceKart[] = {
    {"window_archive", &Dokument::globalnaListaArchiwum, "DOCUMENT_JSON_LOAD_ERROR_NO_ARCHIVE_WINDOW_DATA"},
    {"window_done", &Dokument::globalnaListaZrobione, "DOCUMENT_JSON_LOAD_ERROR_NO_DONE_WINDOW_DATA"},
    {"window_in_progress", &Dokument::globalnaListaWTrakcie, "DOCUMENT_JSON_LOAD_ERROR_NO_IN_PROGRESS_WINDOW_DATA"},
    {"window_in_accepted", &Dokument::globalnaListaZaakceptowane, "DOCUMENT_JSON_LOAD_ERROR_NO_ACCEPTED_WINDOW_DATA"},
    {"window_new", &Dokument::globalnaListaNowe, "DOCUMENT_JSON_LOAD_ERROR_NO_NEW_WINDOW_DATA"},
    {"window_deleted", &Dokument::globalnaListaUsuniete, "DOCUMENT_JSON_LOAD_ERROR_NO_DELETED_WINDOW_DATA"},
};

// Files older than this have no archive list, so its absence says nothing.
constexpr std::uint64_t pierwszaWersjaZArchiwum = 3;

void zapiszDanePliku(json& wynik)
{
    wynik = json(json::value_t::object);
    wynik["format"] = "zelv";
    wynik["version"] = wersjaFormatu;
    wynik["program_version"] = Narzedzia::tekstJakoUtf8(wersjaProgramu());
}

void zapiszOstatniIDiNrWpisu(const Dokument& d, json& wynik)
{
    wynik = json(json::value_t::object);
    wynik["max_story_id"] = d.ostatniIDWpisu;
    wynik["max_story_number"] = d.ostatniNrWpisu;
}

void zapiszDaneProjektu(const Dokument& d, json& wynik)
{
    wynik = json(json::value_t::object);
    wynik["uuid"] = d.uuid;
    wynik["create_data"] = d.dataUtworzeniaProjektu();
    wynik["name"] = Narzedzia::tekstJakoUtf8(d.nazwaProjektu());
    wynik["description"] = Narzedzia::tekstJakoUtf8(d.opisProjektu());
    wynik["in_progress_card_limit"] = d.ograniczenieListyWTrakcie;
}

} // namespace

void plik_projektu::zapiszDrzewo(const Dokument& d, json& korzen)
{
    korzen = json(json::value_t::object);
    zapiszDanePliku(korzen["file"]);
    zapiszOstatniIDiNrWpisu(d, korzen["ids"]);
    zapiszDaneProjektu(d, korzen["project_info"]);
    d.ustawienia.zapiszWJSON(korzen["project_settings"]);
    for (const TablicaKart& t : tabliceKart)
        (d.*t.lista).zapiszWJSON(korzen[t.klucz]);
    d.komentarze.zapiszWJSON(korzen["comments"]);
    d.linki.zapiszWJSON(korzen["links"]);
    d.aktywnosci.zapiszWJSON(korzen["activities"]);
}

namespace {

// The JSON writer's text handed on a few megabytes at a time.
class WyjscieDoPliku final : public nlohmann::detail::output_adapter_protocol<char> {
public:
    explicit WyjscieDoPliku(const std::function<void(const char*, std::size_t)>& plik) : plik_(plik)
    {
        bufor_.reserve(pojemnosc);
    }

    void write_character(char znak) override
    {
        bufor_.push_back(znak);
        if (bufor_.size() >= pojemnosc)
            oproznij();
    }

    void write_characters(const char* znaki, std::size_t ile) override
    {
        if (bufor_.size() + ile > pojemnosc)
            oproznij();
        if (ile >= pojemnosc)
            plik_(znaki, ile);
        else
            bufor_.append(znaki, ile);
    }

    void oproznij()
    {
        if (!bufor_.empty())
            plik_(bufor_.data(), bufor_.size());
        bufor_.clear();
    }

private:
    static constexpr std::size_t pojemnosc = std::size_t{4} << 20;
    const std::function<void(const char*, std::size_t)>& plik_;
    std::string bufor_;
};

// Writes the top-level object as dump(4) would write the whole tree, one member at a
// time: each member's tree is built, written and dropped before the next, and the long
// arrays (cards, activities, comments, links) one element at a time, so the tree of the
// whole project never exists at once.
class PisarzKorzenia {
public:
    explicit PisarzKorzenia(std::shared_ptr<WyjscieDoPliku> wyjscie)
        : wyjscie_(wyjscie), serializer_(std::move(wyjscie), ' ', json::error_handler_t::replace)
    {
        wyjscie_->write_character('{');
    }

    template <class Wypelnij>
    void czlon(const char* klucz, Wypelnij&& wypelnij)
    {
        json wartosc;
        wypelnij(wartosc);
        zacznijCzlon(klucz, krok);
        serializer_.dump(wartosc, true, false, krok, krok);
    }

    // A card array: each card's object is built and written in turn.
    void tablicaKart(const char* klucz, const GlobalnaListaWpisow& lista)
    {
        zacznijCzlon(klucz, krok);
        tablica(lista.liczbaWpisow(), krok,
                [&lista](std::uint64_t i, json& j) { lista.wpisOIndeksie(i)->zapiszWJSON(j); });
    }

    // A section object made of the small members of `reszta` and of "items", an array
    // whose elements are built and written in turn.
    template <class Element>
    void sekcjaZElementami(const char* klucz, const json& reszta, std::uint64_t liczba, Element&& element)
    {
        static const std::string elementy = "items";
        zacznijCzlon(klucz, krok);
        wyjscie_->write_character('{');
        bool pierwszy = true;
        bool elementyZapisane = false;
        const auto zapiszElementy = [&] {
            zacznijPole(elementy, pierwszy);
            tablica(liczba, 2 * krok, element);
            elementyZapisane = true;
        };
        for (const auto& [k, v] : reszta.items()) {
            if (!elementyZapisane && elementy < k)
                zapiszElementy();
            zacznijPole(k, pierwszy);
            serializer_.dump(v, true, false, krok, 2 * krok);
        }
        if (!elementyZapisane)
            zapiszElementy();
        wyjscie_->write_character('\n');
        wyjscie_->write_characters(spacje, krok);
        wyjscie_->write_character('}');
    }

    void zakoncz()
    {
        wyjscie_->write_characters(pierwszy_ ? "}" : "\n}", pierwszy_ ? 1 : 2);
        wyjscie_->oproznij();
    }

private:
    static constexpr unsigned krok = 4;
    static constexpr const char* spacje = "                "; // enough for three levels

    // An array at the indent `wciecie` whose elements are filled in turn.
    template <class Element>
    void tablica(std::uint64_t liczba, unsigned wciecie, Element&& element)
    {
        if (liczba == 0) {
            wyjscie_->write_characters("[]", 2);
            return;
        }
        wyjscie_->write_characters("[\n", 2);
        json wartosc;
        for (std::uint64_t i = 0; i < liczba; ++i) {
            if (i > 0)
                wyjscie_->write_characters(",\n", 2);
            wyjscie_->write_characters(spacje, wciecie + krok);
            element(i, wartosc);
            serializer_.dump(wartosc, true, false, krok, wciecie + krok);
        }
        wyjscie_->write_character('\n');
        wyjscie_->write_characters(spacje, wciecie);
        wyjscie_->write_character(']');
    }

    // Keys are plain ASCII and need no escaping.
    void zacznijCzlon(const char* klucz, unsigned wciecie)
    {
        wyjscie_->write_characters(pierwszy_ ? "\n" : ",\n", pierwszy_ ? 1 : 2);
        pierwszy_ = false;
        wyjscie_->write_characters(spacje, wciecie);
        wyjscie_->write_character('"');
        wyjscie_->write_characters(klucz, std::strlen(klucz));
        wyjscie_->write_characters("\": ", 3);
    }

    void zacznijPole(const std::string& klucz, bool& pierwszy)
    {
        wyjscie_->write_characters(pierwszy ? "\n" : ",\n", pierwszy ? 1 : 2);
        pierwszy = false;
        wyjscie_->write_characters(spacje, 2 * krok);
        wyjscie_->write_character('"');
        wyjscie_->write_characters(klucz.data(), klucz.size());
        wyjscie_->write_characters("\": ", 3);
    }

    std::shared_ptr<WyjscieDoPliku> wyjscie_;
    nlohmann::detail::serializer<json> serializer_;
    bool pierwszy_ = true;
};

} // namespace

void plik_projektu::zapisz(const Dokument& d, const std::string& sciezka)
{
    ZapisAtomowy plik(QString::fromStdString(sciezka));
    zapiszTekst(d, [&plik](const char* dane, std::size_t rozmiar) { plik.dopisz(dane, rozmiar); });
    plik.zatwierdz();
}

void plik_projektu::zapiszTekst(const Dokument& d, const std::function<void(const char*, std::size_t)>& dopisz)
{
    PisarzKorzenia pisarz(std::make_shared<WyjscieDoPliku>(dopisz));
    // The members in key order, as the sorted tree would have them. The activities,
    // comments and links sections are written as their own writers build them, with
    // their items one at a time (zapiszDrzewo gives the whole tree; the tests hold the
    // two equal).
    pisarz.sekcjaZElementami("activities",
                             json{{"max_activity_id", d.aktywnosci.ostatnieIDAktywnosci},
                                  {"max_activity_number", d.aktywnosci.ostatniNrAktywnosci}},
                             d.aktywnosci.liczbaAktywnosci(), [&d](std::uint64_t i, json& j) {
                                 d.aktywnosci.pobierzAktywnoscOIndeksie(i)->zapiszWJSON(j);
                             });
    pisarz.sekcjaZElementami("comments",
                             json{{"max_comment_id", d.komentarze.ostatnieIDKomentarza},
                                  {"max_comment_number", d.komentarze.ostatniNrKomentarza}},
                             d.komentarze.liczbaKomentarzy(), [&d](std::uint64_t i, json& j) {
                                 d.komentarze.pobierzKomentarzOIndeksie(i)->zapiszWJSON(j);
                             });
    pisarz.czlon("file", [](json& j) { zapiszDanePliku(j); });
    pisarz.czlon("ids", [&d](json& j) { zapiszOstatniIDiNrWpisu(d, j); });
    pisarz.sekcjaZElementami(
        "links", json{{"max_link_id", d.linki.ostatnieIDLinku}, {"max_link_number", d.linki.ostatniNrLinku}},
        d.linki.liczbaLinkow(), [&d](std::uint64_t i, json& j) { d.linki.pobierzLinkOIndeksie(i)->zapiszWJSON(j); });
    pisarz.czlon("project_info", [&d](json& j) { zapiszDaneProjektu(d, j); });
    pisarz.czlon("project_settings", [&d](json& j) { d.ustawienia.zapiszWJSON(j); });
    pisarz.tablicaKart("window_archive", d.globalnaListaArchiwum);
    pisarz.tablicaKart("window_deleted", d.globalnaListaUsuniete);
    pisarz.tablicaKart("window_done", d.globalnaListaZrobione);
    pisarz.tablicaKart("window_in_accepted", d.globalnaListaZaakceptowane);
    pisarz.tablicaKart("window_in_progress", d.globalnaListaWTrakcie);
    pisarz.tablicaKart("window_new", d.globalnaListaNowe);
    pisarz.zakoncz();
}

// ---------------------------------------------------------------------------
// Reading.
//
// The file is read twice, a megabyte at a time, and never held whole, nor as a tree. The
// first pass only finds where the values are: the top-level members, and in those the
// elements of arrays and the members of objects, one level further the elements of
// arrays (the cards and the sections' items). The second pass reads the sections in the
// order the document needs them, each element parsed on its own, straight into the
// model. A text the quick parse does not take is handed to the JSON library, whose
// verdict and message count.

namespace {

// The quick reader met something that is no JSON, or that it does not take.
struct BladSkladni { };

// [poczatek, koniec) in the file.
struct Zakres {
    std::uint64_t poczatek = 0;
    std::uint64_t koniec = 0;
    std::size_t dlugosc() const { return std::size_t(koniec - poczatek); }
};

struct Czlon;

// A value as the first pass found it. An object among the top-level members has its
// members; an array there, or in such an object, its elements; anything deeper is only
// a range of bytes.
struct Wartosc {
    Zakres zakres;
    char rodzaj = 0; // '{' with its members, '[' with its elements, 0 for a plain range
    std::vector<Czlon> czlony;
    std::vector<Zakres> elementy;
    // What the second pass has parsed already: the whole range, or the first elements.
    bool sprawdzona = false;
    std::size_t sprawdzoneElementy = 0;
};

struct Czlon {
    std::string kluczJson; // the key as written, quotes and escapes included
    std::string klucz; // its text
    Wartosc wartosc;
};

// The first of [p, koniec) that ends a run of a text's plain characters: '"' or '\'.
const char* koniecZwyklychZnakow(const char* p, const char* koniec)
{
#ifdef __SSE2__
    const __m128i cudzyslow = _mm_set1_epi8('"');
    const __m128i ukosnik = _mm_set1_epi8('\\');
    for (; koniec - p >= 16; p += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const int maska = _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(v, cudzyslow), _mm_cmpeq_epi8(v, ukosnik)));
        if (maska != 0)
            return p + std::countr_zero(unsigned(maska));
    }
#endif
    while (p < koniec && *p != '"' && *p != '\\')
        ++p;
    return p;
}

// The first of [p, koniec) that starts a text or opens or closes an object or an array.
const char* nastepnaStruktura(const char* p, const char* koniec)
{
#ifdef __SSE2__
    // '[' and ']' are '{' and '}' without the 0x20 bit.
    const __m128i cudzyslow = _mm_set1_epi8('"');
    const __m128i otwarcie = _mm_set1_epi8('{');
    const __m128i zamkniecie = _mm_set1_epi8('}');
    const __m128i bit = _mm_set1_epi8(0x20);
    for (; koniec - p >= 16; p += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const __m128i m = _mm_or_si128(v, bit);
        const int maska = _mm_movemask_epi8(_mm_or_si128(
            _mm_cmpeq_epi8(v, cudzyslow), _mm_or_si128(_mm_cmpeq_epi8(m, otwarcie), _mm_cmpeq_epi8(m, zamkniecie))));
        if (maska != 0)
            return p + std::countr_zero(unsigned(maska));
    }
#endif
    while (p < koniec && *p != '"' && (*p | 0x20) != '{' && (*p | 0x20) != '}')
        ++p;
    return p;
}

bool czyBialy(int z)
{
    return z == ' ' || z == '\n' || z == '\r' || z == '\t';
}

// The first pass. It checks the structure it records (braces, brackets, colons, commas,
// white space); the ranges it only skips are checked by the second pass's parse.
class Skaner {
public:
    explicit Skaner(QIODevice& plik, const QString& sciezka) : plik_(plik), sciezka_(sciezka)
    {
        bufor_.resize(pojemnosc);
        p_ = koniec_ = bufor_.data();
    }

    std::vector<Czlon> skanuj()
    {
        // A byte order mark is allowed before the text, as the JSON library allows it.
        if (znak() == 0xEF) {
            for (const int z : {0xEF, 0xBB, 0xBF})
                if (wez() != z)
                    throw BladSkladni();
        }
        pominBiale();
        if (znak() != '{')
            throw BladSkladni();
        std::vector<Czlon> czlony = obiekt(1);
        pominBiale();
        if (znak() != -1)
            throw BladSkladni();
        return czlony;
    }

private:
    static constexpr std::size_t pojemnosc = std::size_t{1} << 20;

    std::uint64_t pozycja() const { return poczatekBufora_ + std::uint64_t(p_ - bufor_.data()); }

    bool doczytaj()
    {
        poczatekBufora_ += std::uint64_t(koniec_ - bufor_.data());
        const qint64 n = plik_.read(bufor_.data(), qint64(bufor_.size()));
        if (n < 0)
            bladOdczytu(sciezka_, plik_.errorString());
        p_ = bufor_.data();
        koniec_ = p_ + n;
        return n > 0;
    }

    // The current byte, or -1 at the end of the file.
    int znak()
    {
        if (p_ == koniec_ && !doczytaj())
            return -1;
        return static_cast<unsigned char>(*p_);
    }

    int wez()
    {
        const int z = znak();
        if (z >= 0)
            ++p_;
        return z;
    }

    void pominBiale()
    {
        for (;;) {
            while (p_ < koniec_ && czyBialy(*p_))
                ++p_;
            if (p_ < koniec_ || !doczytaj())
                return;
        }
    }

    // From the opening quote to after the closing one.
    void pominTekst()
    {
        ++p_;
        for (;;) {
            p_ = koniecZwyklychZnakow(p_, koniec_);
            if (p_ == koniec_) {
                if (!doczytaj())
                    throw BladSkladni();
                continue;
            }
            if (*p_++ == '"')
                return;
            if (wez() < 0) // the escaped character
                throw BladSkladni();
        }
    }

    // From the opening brace or bracket to after the matching closing one.
    void pominKontener()
    {
        std::uint64_t glebokosc = 1;
        ++p_;
        for (;;) {
            p_ = nastepnaStruktura(p_, koniec_);
            if (p_ == koniec_) {
                if (!doczytaj())
                    throw BladSkladni();
                continue;
            }
            const char z = *p_;
            if (z == '"') {
                pominTekst();
            } else {
                ++p_;
                if ((z | 0x20) == '{')
                    ++glebokosc;
                else if (--glebokosc == 0)
                    return;
            }
        }
    }

    Zakres pominWartosc()
    {
        Zakres z;
        z.poczatek = pozycja();
        switch (znak()) {
        case '"': pominTekst(); break;
        case '{':
        case '[': pominKontener(); break;
        case -1:
        case ',':
        case ':':
        case '}':
        case ']': throw BladSkladni();
        default: // a number or a literal
            for (int c = znak(); c >= 0 && !czyBialy(c) && c != ',' && c != ':' && c != '}' && c != ']'; c = znak())
                ++p_;
        }
        z.koniec = pozycja();
        return z;
    }

    // The comma-separated items of the object or array whose brace or bracket is current,
    // up to `zamkniecie`; `element` reads one item.
    template <class Element>
    void lista(int zamkniecie, Element&& element)
    {
        ++p_;
        pominBiale();
        if (znak() == zamkniecie) {
            ++p_;
            return;
        }
        for (;;) {
            element();
            pominBiale();
            const int z = wez();
            if (z == zamkniecie)
                return;
            if (z != ',')
                throw BladSkladni();
            pominBiale();
        }
    }

    // The members of the object whose brace is current; their values are at `poziom`.
    std::vector<Czlon> obiekt(int poziom)
    {
        std::vector<Czlon> czlony;
        lista('}', [&] {
            if (znak() != '"')
                throw BladSkladni();
            Czlon c;
            // Keys are short: taken byte by byte.
            c.kluczJson.push_back(char(wez()));
            for (int z = wez();; z = wez()) {
                if (z < 0)
                    throw BladSkladni();
                c.kluczJson.push_back(char(z));
                if (z == '"')
                    break;
                if (z == '\\') {
                    const int nastepny = wez();
                    if (nastepny < 0)
                        throw BladSkladni();
                    c.kluczJson.push_back(char(nastepny));
                }
            }
            pominBiale();
            if (wez() != ':')
                throw BladSkladni();
            pominBiale();
            c.wartosc = wartosc(poziom);
            czlony.push_back(std::move(c));
        });
        return czlony;
    }

    // The elements of the array whose bracket is current.
    std::vector<Zakres> tablica()
    {
        std::vector<Zakres> elementy;
        lista(']', [&] { elementy.push_back(pominWartosc()); });
        return elementy;
    }

    // A value at `poziom`: 1 for the top-level members, 2 for the members in those.
    Wartosc wartosc(int poziom)
    {
        Wartosc w;
        w.zakres.poczatek = pozycja();
        const int z = znak();
        if (z == '{' && poziom == 1) {
            w.rodzaj = '{';
            w.czlony = obiekt(2);
        } else if (z == '[' && poziom <= 2) {
            w.rodzaj = '[';
            w.elementy = tablica();
        } else {
            pominWartosc();
        }
        w.zakres.koniec = pozycja();
        return w;
    }

    QIODevice& plik_;
    QString sciezka_;
    std::vector<char> bufor_;
    const char* p_ = nullptr;
    const char* koniec_ = nullptr;
    std::uint64_t poczatekBufora_ = 0;
};

// The second pass's access to the file: ranges read on demand, each parsed on its own.
class Odczyt {
public:
    Odczyt(QIODevice& plik, const QString& sciezka) : plik_(plik), sciezka_(sciezka) { }

    // The bytes of a range.
    std::string tekst(const Zakres& z)
    {
        std::string wynik(z.dlugosc(), '\0');
        czytaj(z.poczatek, wynik.data(), wynik.size());
        return wynik;
    }

    // The whole value, parsed into `dokument`.
    WezelJson calosc(Wartosc& w, DokumentJson& dokument)
    {
        const std::string t = tekst(w.zakres);
        if (!dokument.parsuj(t.data(), t.size()))
            throw BladSkladni();
        w.sprawdzona = true;
        return dokument.korzen();
    }

    // The bytes of element `i`, followed by room the parse may read; several elements
    // that follow it are read along with it.
    const char* element(const std::vector<Zakres>& elementy, std::size_t i)
    {
        const Zakres& z = elementy[i];
        if (z.poczatek < oknoOd_ || z.koniec > oknoDo_) {
            std::size_t j = i;
            while (j + 1 < elementy.size() && elementy[j + 1].koniec - z.poczatek <= pojemnoscOkna)
                ++j;
            oknoOd_ = z.poczatek;
            oknoDo_ = elementy[j].koniec;
            const std::size_t dlugosc = std::size_t(oknoDo_ - oknoOd_);
            okno_.resize(dlugosc + DokumentJson::zapas);
            czytaj(oknoOd_, okno_.data(), dlugosc);
            std::fill(okno_.begin() + std::ptrdiff_t(dlugosc), okno_.end(), '\0');
        }
        return okno_.data() + (z.poczatek - oknoOd_);
    }

    DokumentJson dokumentElementu;

private:
    static constexpr std::uint64_t pojemnoscOkna = std::uint64_t{4} << 20;

    void czytaj(std::uint64_t od, char* cel, std::size_t ile)
    {
        if (!plik_.seek(qint64(od)))
            bladOdczytu(sciezka_, plik_.errorString());
        while (ile > 0) {
            const qint64 n = plik_.read(cel, qint64(ile));
            if (n < 0)
                bladOdczytu(sciezka_, plik_.errorString());
            if (n == 0) // the file got shorter since the first pass
                throw BladSkladni();
            cel += n;
            ile -= std::size_t(n);
        }
    }

    QIODevice& plik_;
    QString sciezka_;
    std::vector<char> okno_;
    std::uint64_t oknoOd_ = 0;
    std::uint64_t oknoDo_ = 0;
};

// The elements of an array of the file, each parsed when it is asked for.
class ElementyZPliku final : public ElementyJson {
public:
    ElementyZPliku(Odczyt& odczyt, Wartosc& tablica) : odczyt_(odczyt), tablica_(tablica) { }

    std::size_t liczba() const override { return tablica_.elementy.size() - tablica_.sprawdzoneElementy; }

    bool nastepny(WezelJson& element) override
    {
        const std::size_t i = tablica_.sprawdzoneElementy;
        if (i >= tablica_.elementy.size())
            return false;
        const char* tekst = odczyt_.element(tablica_.elementy, i);
        if (!odczyt_.dokumentElementu.parsuj(tekst, tablica_.elementy[i].dlugosc(), true))
            throw BladSkladni();
        element = odczyt_.dokumentElementu.korzen();
        tablica_.sprawdzoneElementy = i + 1;
        return true;
    }

private:
    Odczyt& odczyt_;
    Wartosc& tablica_;
};

// A section of the file (an object among the top-level members): its small members
// parsed together, its "items" element by element.
class SekcjaZPliku final : public SekcjaJson {
public:
    SekcjaZPliku(Odczyt& odczyt, Wartosc& sekcja) : odczyt_(odczyt), sekcja_(sekcja)
    {
        Wartosc* elementy = nullptr;
        for (Czlon& c : sekcja.czlony)
            if (c.klucz == "items")
                elementy = &c.wartosc;
        if (elementy && elementy->rodzaj == '[')
            elementy_.emplace(odczyt, *elementy);
    }

    WezelJson obiekt() override
    {
        if (!obiekt_.korzen().czyJest()) {
            std::string tekst = "{";
            for (Czlon& c : sekcja_.czlony) {
                if (c.klucz == "items")
                    continue;
                if (tekst.size() > 1)
                    tekst += ',';
                tekst += c.kluczJson;
                tekst += ':';
                tekst += odczyt_.tekst(c.wartosc.zakres);
                c.wartosc.sprawdzona = true;
            }
            tekst += '}';
            if (!obiekt_.parsuj(tekst.data(), tekst.size()))
                throw BladSkladni();
        }
        return obiekt_.korzen();
    }

    ElementyJson* elementy() override { return elementy_ ? &*elementy_ : nullptr; }

private:
    Odczyt& odczyt_;
    Wartosc& sekcja_;
    DokumentJson obiekt_;
    std::optional<ElementyZPliku> elementy_;
};

// What the second pass has not parsed yet is parsed now: a file is taken only when all
// of it is JSON.
void sprawdzReszte(Odczyt& odczyt, Wartosc& w)
{
    if (w.sprawdzona)
        return;
    if (w.rodzaj == '{') {
        for (Czlon& c : w.czlony)
            sprawdzReszte(odczyt, c.wartosc);
    } else if (w.rodzaj == '[') {
        ElementyZPliku elementy(odczyt, w);
        WezelJson e;
        while (elementy.nastepny(e)) { }
    } else {
        DokumentJson d;
        odczyt.calosc(w, d);
    }
}

// The keys' texts; parsing them also checks them.
void odczytajKlucze(std::vector<Czlon>& czlony)
{
    DokumentJson d;
    for (Czlon& c : czlony) {
        if (!d.parsuj(c.kluczJson.data(), c.kluczJson.size()) || !d.korzen().czyTekst())
            throw BladSkladni();
        c.klucz = d.korzen().tekst();
        if (c.wartosc.rodzaj == '{')
            odczytajKlucze(c.wartosc.czlony);
    }
}

// The last member of that name (the JSON library's tree keeps the last one).
Wartosc* czlonKorzenia(std::vector<Czlon>& korzen, std::string_view klucz)
{
    Wartosc* wynik = nullptr;
    for (Czlon& c : korzen)
        if (c.klucz == klucz)
            wynik = &c.wartosc;
    return wynik;
}

// A SAX reader that builds nothing: the JSON library's verdict on a text, with its own
// exceptions.
struct TylkoSkladnia {
    using number_integer_t = json::number_integer_t;
    using number_unsigned_t = json::number_unsigned_t;
    using number_float_t = json::number_float_t;
    using string_t = json::string_t;
    using binary_t = json::binary_t;
    bool null() { return true; }
    bool boolean(bool) { return true; }
    bool number_integer(number_integer_t) { return true; }
    bool number_unsigned(number_unsigned_t) { return true; }
    bool number_float(number_float_t, const string_t&) { return true; }
    bool string(string_t&) { return true; }
    bool binary(binary_t&) { return true; }
    bool start_object(std::size_t) { return true; }
    bool key(string_t&) { return true; }
    bool end_object() { return true; }
    bool start_array(std::size_t) { return true; }
    bool end_array() { return true; }
    template <class Wyjatek>
    bool parse_error(std::size_t, const std::string&, const Wyjatek& wyjatek)
    {
        throw wyjatek;
    }
};

// The file's bytes for the JSON library's own parser, a NUL byte given as a character no
// JSON text may hold outside a string (and written back as NUL in the parser's messages).
// The library takes a NUL as the end of the text, so it would accept a value followed by
// NUL and anything after it; only white space may follow the value.
class WejscieBezKoncaNaNul {
public:
    using char_type = char;
    explicit WejscieBezKoncaNaNul(CzytnikPliku& czytnik) : biezacy_(czytnik.begin()) { }

    std::char_traits<char>::int_type get_character()
    {
        if (biezacy_ == CzytnikPliku::end())
            return std::char_traits<char>::eof();
        const auto z = static_cast<unsigned char>(*biezacy_);
        ++biezacy_;
        return z == 0 ? nul : std::char_traits<char>::int_type(z);
    }

private:
    static constexpr std::char_traits<char>::int_type nul = 0x100;
    CzytnikPliku::Iterator biezacy_;
};

// A file the quick reader did not take: the JSON library's own failure when it is no
// JSON; when it is, a top level that is no object fails as such.
[[noreturn]] void odrzucPlik(const std::string& sciezka)
{
    TylkoSkladnia skladnia;
    {
        CzytnikPliku czytnik(QString::fromStdString(sciezka));
        json::sax_parse(czytnik.begin(), czytnik.end(), &skladnia);
    }
    // The library took the text: either it stopped at a NUL after the value, or the top
    // level is no object. Read again with NUL as a character, the first fails as any
    // other character after the value would.
    {
        CzytnikPliku czytnik(QString::fromStdString(sciezka));
        nlohmann::detail::parser<json, WejscieBezKoncaNaNul>(WejscieBezKoncaNaNul(czytnik)).sax_parse(&skladnia);
    }
    throw Wyjatek(tlumacz("DOCUMENT_JSON_LOAD_ERROR_BAD_FILE_STRUCTURE"), plikZrodlowy);
}

} // namespace

// The document's friend: the sections are read into its private fields.
class plik_projektu::Czytnik {
public:
    static void wczytaj(Dokument& d, const std::string& sciezka, QStringList& komunikaty);

private:
    static void wczytajSekcje(Dokument& d, QFile& plik, const QString& sciezka, QStringList& komunikaty);
    static void wczytajDanePlikuZJSON(Dokument& d, const WezelJson& sekcja, QStringList& komunikaty);
    static void wczytajOstatniIDiNrWpisu(Dokument& d, const WezelJson& sekcja, QStringList& komunikaty);
    static void wczytajDaneProjektu(Dokument& d, const WezelJson& sekcja, QStringList& komunikaty);
    static void wczytajUstawieniaProjektu(Dokument& d, const WezelJson& sekcja, QStringList& komunikaty);
    static void wyrownajLiczniki(Dokument& d);
};

void plik_projektu::wczytaj(Dokument& d, const std::string& sciezka, QStringList& komunikaty)
{
    Czytnik::wczytaj(d, sciezka, komunikaty);
}

void plik_projektu::Czytnik::wczytaj(Dokument& d, const std::string& sciezka, QStringList& komunikaty)
{
    const QString sciezkaQ = QString::fromStdString(sciezka);
    // The messages count only for a file that is JSON.
    QStringList wczytane;
    try {
        QFile plik(sciezkaQ);
        otworz(plik, sciezkaQ);
        wczytajSekcje(d, plik, sciezkaQ, wczytane);
    } catch (const BladSkladni&) {
        odrzucPlik(sciezka);
    } catch (const Wyjatek&) {
        komunikaty.append(wczytane);
        throw;
    }
    komunikaty.append(wczytane);
}

void plik_projektu::Czytnik::wczytajSekcje(Dokument& d, QFile& plik, const QString& sciezka, QStringList& komunikaty)
{
    std::vector<Czlon> korzen = Skaner(plik, sciezka).skanuj();
    odczytajKlucze(korzen);
    Odczyt odczyt(plik, sciezka);
    const auto sekcja = [&](const char* klucz, DokumentJson& dokument) {
        Wartosc* w = czlonKorzenia(korzen, klucz);
        return w ? odczyt.calosc(*w, dokument) : WezelJson();
    };

    try {
        {
            DokumentJson dokument;
            wczytajDanePlikuZJSON(d, sekcja("file", dokument), komunikaty);
        }
        {
            DokumentJson dokument;
            wczytajOstatniIDiNrWpisu(d, sekcja("ids", dokument), komunikaty);
        }
        {
            DokumentJson dokument;
            wczytajDaneProjektu(d, sekcja("project_info", dokument), komunikaty);
        }
        {
            DokumentJson dokument;
            wczytajUstawieniaProjektu(d, sekcja("project_settings", dokument), komunikaty);
        }
    } catch (const Wyjatek&) {
        // A text that is no JSON fails as such, whatever its "file" section.
        for (Czlon& c : korzen)
            sprawdzReszte(odczyt, c.wartosc);
        throw;
    }

    const bool plikZArchiwum = d.daneWczytywaniaPliku_.wczytanaWersjaPliku >= pierwszaWersjaZArchiwum;
    for (const TablicaKart& t : tabliceKart) {
        Wartosc* w = czlonKorzenia(korzen, t.klucz);
        if (w && w->rodzaj == '[') {
            ElementyZPliku elementy(odczyt, *w);
            (d.*t.lista).wczytajZJSON(elementy, komunikaty, d);
        } else if (t.lista != &Dokument::globalnaListaArchiwum || plikZArchiwum) {
            komunikaty.append(tlumacz(t.komunikatBraku));
        }
    }

    // Comments, links and activities find their cards by ID, each once: an index keeps
    // that from walking the lists for every item. No card is added or moved meanwhile.
    struct IndeksNaCzasOdczytu {
        Dokument& d;
        ~IndeksNaCzasOdczytu() { d.indeksWpisow_.clear(); }
    } indeks{d};
    for (const GlobalnaListaWpisow* l :
         {&d.globalnaListaNowe, &d.globalnaListaZaakceptowane, &d.globalnaListaWTrakcie, &d.globalnaListaZrobione,
          &d.globalnaListaArchiwum, &d.globalnaListaUsuniete}) {
        for (std::uint64_t i = 0, n = l->liczbaWpisow(); i < n; ++i) {
            Wpis* w = l->wpisOIndeksie(i);
            d.indeksWpisow_.try_emplace(w->IDWpisu(), w); // the first one wins, as in the search
        }
    }

    // Sections missing or of another type are passed over without a message.
    if (Wartosc* w = czlonKorzenia(korzen, "comments"); w && w->rodzaj == '{') {
        SekcjaZPliku s(odczyt, *w);
        d.komentarze.wczytajZJSON(s, komunikaty, &d);
    }
    if (Wartosc* w = czlonKorzenia(korzen, "links"); w && w->rodzaj == '{') {
        SekcjaZPliku s(odczyt, *w);
        d.linki.wczytajZJSON(s, komunikaty, &d);
    }
    if (Wartosc* w = czlonKorzenia(korzen, "activities"); w && w->rodzaj == '{') {
        SekcjaZPliku s(odczyt, *w);
        d.aktywnosci.wczytajZJSON(s, komunikaty, &d);
    }

    for (Czlon& c : korzen)
        sprawdzReszte(odczyt, c.wartosc);
    wyrownajLiczniki(d);
}

void plik_projektu::Czytnik::wczytajDanePlikuZJSON(Dokument& d, const WezelJson& sekcja, QStringList& komunikaty)
{
    if (!sekcja.czyJest())
        throw Wyjatek(tlumacz("DOCUMENT_JSON_LOAD_ERROR_NO_FILE_SECTION"), plikZrodlowy);
    std::string format;
    std::uint64_t wersja = 0;
    if (!sekcja.czyObiekt() || !Narzedzia::pobierzWartoscStr(sekcja, "format", format, Wymagany::tak)
        || format != "zelv" || !Narzedzia::pobierzWartoscULong(sekcja, "version", wersja, Wymagany::tak))
        throw Wyjatek(tlumacz("DOCUMENT_JSON_LOAD_ERROR_BAD_FILE_STRUCTURE"), plikZrodlowy);

    Narzedzia::pobierzWartoscStr(sekcja, "program_version", d.daneWczytywaniaPliku_.wczytanaWersjaProgramu,
                                 Wymagany::nie, tlumacz("DOCUMENT_FILE_VERSION_UNKNOWN").toStdString());
    d.daneWczytywaniaPliku_.wczytanaWersjaPliku = wersja;
    if (wersja > std::uint64_t(wersjaFormatu))
        komunikaty.append(tlumaczFormat(
            "DOCUMENT_JSON_LOAD_WARNING_CREATED_IN_NEWER_VERSION_FILE_VER_%s_PROGRAM_VER_%s",
            {QString::number(wersja), QString::fromStdString(d.daneWczytywaniaPliku_.wczytanaWersjaProgramu)}));
}

void plik_projektu::Czytnik::wczytajOstatniIDiNrWpisu(Dokument& d, const WezelJson& sekcja, QStringList& komunikaty)
{
    bool czyID = false;
    bool czyNr = false;
    if (sekcja.czyObiekt()) {
        czyID = Narzedzia::pobierzWartoscULong(sekcja, "max_story_id", d.ostatniIDWpisu, Wymagany::tak);
        czyNr = Narzedzia::pobierzWartoscULong(sekcja, "max_story_number", d.ostatniNrWpisu, Wymagany::tak);
    }
    d.daneWczytywaniaPliku_.czyWczytanoOstatniIDWpisu = czyID;
    d.daneWczytywaniaPliku_.czyWczytanoOstatniNrWpisu = czyNr;
    if (!czyID)
        komunikaty.append(tlumacz("DOCUMENT_JSON_LOAD_ERROR_NO_MAX_STORY_ID"));
    if (!czyNr)
        komunikaty.append(tlumacz("DOCUMENT_JSON_LOAD_ERROR_NO_MAX_STORY_NUMBER"));
}

void plik_projektu::Czytnik::wczytajDaneProjektu(Dokument& d, const WezelJson& sekcja, QStringList& komunikaty)
{
    QString nazwa;
    QString opis;
    std::string uuidProjektu;
    PunktCzasu data = 0;
    bool czyNazwa = false;
    bool czyOpis = false;
    bool czyUuid = false;
    bool czyData = false;
    if (sekcja.czyObiekt()) {
        czyNazwa = Narzedzia::pobierzWartoscDStr(sekcja, "name", nazwa, Wymagany::tak);
        czyOpis = Narzedzia::pobierzWartoscDStr(sekcja, "description", opis, Wymagany::tak);
        czyUuid = Narzedzia::pobierzWartoscStr(sekcja, "uuid", uuidProjektu, Wymagany::tak);
        czyData = Narzedzia::pobierzCzas(sekcja, "create_data", data);
        Narzedzia::pobierzWartoscULong(sekcja, "in_progress_card_limit", d.ograniczenieListyWTrakcie, Wymagany::nie, 0);
    }
    if (!czyNazwa) {
        komunikaty.append(tlumacz("DOCUMENT_JSON_LOAD_ERROR_NO_PROJECT_NAME"));
        nazwa = tlumacz("DOCUMENT_PROJECT_NO_NAME");
    }
    d.nazwaProjektu(nazwa);
    if (!czyOpis)
        komunikaty.append(tlumacz("DOCUMENT_JSON_LOAD_ERROR_NO_PROJECT_DESCRIPTION"));
    d.opisProjektu(opis);
    if (!czyUuid) {
        komunikaty.append(tlumacz("DOCUMENT_JSON_LOAD_ERROR_NO_PROJECT_UUID"));
        uuidProjektu = nowyUuid();
    }
    d.uuid = std::move(uuidProjektu);
    if (!czyData) {
        komunikaty.append(tlumacz("DOCUMENT_JSON_LOAD_ERROR_NO_PROJECT_CREATION_DATE"));
        data = Narzedzia::teraz();
    }
    d.dataUtworzenia_ = data;
}

void plik_projektu::Czytnik::wczytajUstawieniaProjektu(Dokument& d, const WezelJson& sekcja, QStringList& komunikaty)
{
    if (sekcja.czyObiekt())
        d.ustawienia.wczytajZJSON(sekcja, komunikaty, d);
}

// A damaged file may hold IDs or numbers above its counters; new items must never take
// them again, so each counter is raised to the largest value read. The card counter also
// covers the cards named by comments and records kept without their card: a new card
// with that ID would take them over at the next load.
void plik_projektu::Czytnik::wyrownajLiczniki(Dokument& d)
{
    for (const TablicaKart& t : tabliceKart) {
        const GlobalnaListaWpisow& l = d.*t.lista;
        for (std::uint64_t j = 0, n = l.liczbaWpisow(); j < n; ++j) {
            const Wpis* w = l.wpisOIndeksie(j);
            d.ostatniIDWpisu = std::max(d.ostatniIDWpisu, w->IDWpisu());
            d.ostatniNrWpisu = std::max(d.ostatniNrWpisu, w->nrWpisu());
        }
    }
    for (std::uint64_t i = 0, n = d.komentarze.liczbaKomentarzy(); i < n; ++i) {
        const Komentarz* k = d.komentarze.pobierzKomentarzOIndeksie(i);
        d.komentarze.ostatnieIDKomentarza = std::max(d.komentarze.ostatnieIDKomentarza, k->IDKomentarza());
        d.komentarze.ostatniNrKomentarza = std::max(d.komentarze.ostatniNrKomentarza, k->nrKomentarza());
        if (const auto idWpisu = k->IDWpisuBezKarty())
            d.ostatniIDWpisu = std::max(d.ostatniIDWpisu, *idWpisu);
    }
    for (std::uint64_t i = 0, n = d.linki.liczbaLinkow(); i < n; ++i) {
        const Link* l = d.linki.pobierzLinkOIndeksie(i);
        d.linki.ostatnieIDLinku = std::max(d.linki.ostatnieIDLinku, l->IDLinku());
        d.linki.ostatniNrLinku = std::max(d.linki.ostatniNrLinku, l->nrLinku);
    }
    for (std::uint64_t i = 0, n = d.aktywnosci.liczbaAktywnosci(); i < n; ++i) {
        const Aktywnosc* a = d.aktywnosci.pobierzAktywnoscOIndeksie(i);
        d.aktywnosci.ostatnieIDAktywnosci = std::max(d.aktywnosci.ostatnieIDAktywnosci, a->IDAktywnosci());
        d.aktywnosci.ostatniNrAktywnosci = std::max(d.aktywnosci.ostatniNrAktywnosci, a->nrAktywnosci());
        if (const auto* aw = dynamic_cast<const AktywnoscWpisu*>(a))
            if (const auto idWpisu = aw->IDWpisuBezKarty())
                d.ostatniIDWpisu = std::max(d.ostatniIDWpisu, *idWpisu);
    }
}
