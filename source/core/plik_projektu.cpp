#include "core/plik_projektu.h"

#include "core/aktywnosc.h"
#include "core/dokument.h"
#include "core/identyfikatory.h"
#include "core/komentarz.h"
#include "core/konfiguracja.h"
#include "core/link.h"
#include "core/tlumaczenia.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cstring>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <system_error>

// The writer below drives the JSON library's own serializer member by member, through
// its internal interface; a new version of the library must be checked against it.
static_assert(NLOHMANN_JSON_VERSION_MAJOR == 3 && NLOHMANN_JSON_VERSION_MINOR == 11
                  && NLOHMANN_JSON_VERSION_PATCH == 2,
              "the streaming writer was written against nlohmann::json 3.11.2");

namespace {

using json = nlohmann::json;

constexpr std::int64_t wersjaFormatu = 3;
constexpr const char* plikZrodlowy = "source/core/dokument";

[[noreturn]] void bladOdczytu(const QString& sciezka, const QString& opis)
{
    throw std::runtime_error((sciezka + QStringLiteral(": ") + opis).toStdString());
}

// The file read a megabyte at a time while the parser goes through it, so that its text
// and its tree are never both whole in memory. Only a regular file is read: a folder
// holds no text, and a pipe or a device could block or never end.
class CzytnikPliku {
public:
    explicit CzytnikPliku(const QString& sciezka) : sciezka_(sciezka), plik_(sciezka)
    {
        const QFileInfo info(sciezka);
        if (info.exists() && !info.isFile()) {
            const std::errc blad = info.isDir() ? std::errc::is_a_directory : std::errc::invalid_argument;
            bladOdczytu(sciezka, QString::fromStdString(std::make_error_code(blad).message()));
        }
        if (!plik_.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
            bladOdczytu(sciezka, plik_.errorString());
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
        explicit Iterator(CzytnikPliku* czytnik) : czytnik_(czytnik) {}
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
    if (const Konfiguracja* k = Konfiguracja::instancja())
        return k->wersjaProgramu;
    return Konfiguracja().wersjaProgramu;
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
    pisarz.sekcjaZElementami("links",
                             json{{"max_link_id", d.linki.ostatnieIDLinku}, {"max_link_number", d.linki.ostatniNrLinku}},
                             d.linki.liczbaLinkow(),
                             [&d](std::uint64_t i, json& j) { d.linki.pobierzLinkOIndeksie(i)->zapiszWJSON(j); });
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

// The document's friend: the sections are read into its private fields.
class plik_projektu::Czytnik {
public:
    static void wczytaj(Dokument& d, const std::string& sciezka, QStringList& komunikaty);

private:
    static void wczytajSekcje(Dokument& d, json& korzen, QStringList& komunikaty);
    static void wczytajDanePlikuZJSON(Dokument& d, const json& korzen, QStringList& komunikaty);
    static void wczytajOstatniIDiNrWpisu(Dokument& d, const json& korzen, QStringList& komunikaty);
    static void wczytajDaneProjektu(Dokument& d, const json& korzen, QStringList& komunikaty);
    static void wczytajUstawieniaProjektu(Dokument& d, const json& korzen, QStringList& komunikaty);
    static void wyrownajLiczniki(Dokument& d);
};

void plik_projektu::wczytaj(Dokument& d, const std::string& sciezka, QStringList& komunikaty)
{
    Czytnik::wczytaj(d, sciezka, komunikaty);
}

void plik_projektu::Czytnik::wczytaj(Dokument& d, const std::string& sciezka, QStringList& komunikaty)
{
    json korzen;
    {
        CzytnikPliku czytnik(QString::fromStdString(sciezka));
        korzen = json::parse(czytnik.begin(), czytnik.end());
    }
    wczytajSekcje(d, korzen, komunikaty);
}

void plik_projektu::Czytnik::wczytajSekcje(Dokument& d, json& korzen, QStringList& komunikaty)
{
    wczytajDanePlikuZJSON(d, korzen, komunikaty);
    wczytajOstatniIDiNrWpisu(d, korzen, komunikaty);
    wczytajDaneProjektu(d, korzen, komunikaty);
    wczytajUstawieniaProjektu(d, korzen, komunikaty);

    const bool plikZArchiwum = d.daneWczytywaniaPliku_.wczytanaWersjaPliku >= pierwszaWersjaZArchiwum;
    for (const TablicaKart& t : tabliceKart) {
        const auto it = korzen.find(t.klucz);
        if (it != korzen.end() && it->is_array()) {
            (d.*t.lista).wczytajZJSON(*it, komunikaty, d);
            *it = nullptr; // read: its part of the tree is no longer needed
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
    for (const GlobalnaListaWpisow* l : {&d.globalnaListaNowe, &d.globalnaListaZaakceptowane, &d.globalnaListaWTrakcie,
                                         &d.globalnaListaZrobione, &d.globalnaListaArchiwum, &d.globalnaListaUsuniete}) {
        for (std::uint64_t i = 0, n = l->liczbaWpisow(); i < n; ++i) {
            Wpis* w = l->wpisOIndeksie(i);
            d.indeksWpisow_.try_emplace(w->IDWpisu(), w); // the first one wins, as in the search
        }
    }

    // Sections missing or of another type are passed over without a message.
    if (const auto it = korzen.find("comments"); it != korzen.end() && it->is_object()) {
        d.komentarze.wczytajZJSON(*it, komunikaty, &d);
        *it = nullptr;
    }
    if (const auto it = korzen.find("links"); it != korzen.end() && it->is_object()) {
        d.linki.wczytajZJSON(*it, komunikaty, &d);
        *it = nullptr;
    }
    if (const auto it = korzen.find("activities"); it != korzen.end() && it->is_object()) {
        d.aktywnosci.wczytajZJSON(*it, komunikaty, &d);
        *it = nullptr;
    }

    wyrownajLiczniki(d);
}

void plik_projektu::Czytnik::wczytajDanePlikuZJSON(Dokument& d, const json& korzen, QStringList& komunikaty)
{
    if (!korzen.is_object())
        throw Wyjatek(tlumacz("DOCUMENT_JSON_LOAD_ERROR_BAD_FILE_STRUCTURE"), plikZrodlowy);
    const auto it = korzen.find("file");
    if (it == korzen.end())
        throw Wyjatek(tlumacz("DOCUMENT_JSON_LOAD_ERROR_NO_FILE_SECTION"), plikZrodlowy);
    std::string format;
    std::uint64_t wersja = 0;
    if (!it->is_object() || !Narzedzia::pobierzWartoscStr(*it, "format", format, Wymagany::tak) || format != "zelv"
        || !Narzedzia::pobierzWartoscULong(*it, "version", wersja, Wymagany::tak))
        throw Wyjatek(tlumacz("DOCUMENT_JSON_LOAD_ERROR_BAD_FILE_STRUCTURE"), plikZrodlowy);

    Narzedzia::pobierzWartoscStr(*it, "program_version", d.daneWczytywaniaPliku_.wczytanaWersjaProgramu,
                                 Wymagany::nie, tlumacz("DOCUMENT_FILE_VERSION_UNKNOWN").toStdString());
    d.daneWczytywaniaPliku_.wczytanaWersjaPliku = wersja;
    if (wersja > std::uint64_t(wersjaFormatu))
        komunikaty.append(
            tlumaczFormat("DOCUMENT_JSON_LOAD_WARNING_CREATED_IN_NEWER_VERSION_FILE_VER_%s_PROGRAM_VER_%s",
                          {QString::number(wersja), QString::fromStdString(d.daneWczytywaniaPliku_.wczytanaWersjaProgramu)}));
}

void plik_projektu::Czytnik::wczytajOstatniIDiNrWpisu(Dokument& d, const json& korzen, QStringList& komunikaty)
{
    bool czyID = false;
    bool czyNr = false;
    const auto it = korzen.find("ids");
    if (it != korzen.end() && it->is_object()) {
        czyID = Narzedzia::pobierzWartoscULong(*it, "max_story_id", d.ostatniIDWpisu, Wymagany::tak);
        czyNr = Narzedzia::pobierzWartoscULong(*it, "max_story_number", d.ostatniNrWpisu, Wymagany::tak);
    }
    d.daneWczytywaniaPliku_.czyWczytanoOstatniIDWpisu = czyID;
    d.daneWczytywaniaPliku_.czyWczytanoOstatniNrWpisu = czyNr;
    if (!czyID)
        komunikaty.append(tlumacz("DOCUMENT_JSON_LOAD_ERROR_NO_MAX_STORY_ID"));
    if (!czyNr)
        komunikaty.append(tlumacz("DOCUMENT_JSON_LOAD_ERROR_NO_MAX_STORY_NUMBER"));
}

void plik_projektu::Czytnik::wczytajDaneProjektu(Dokument& d, const json& korzen, QStringList& komunikaty)
{
    QString nazwa;
    QString opis;
    std::string uuidProjektu;
    PunktCzasu data = 0;
    bool czyNazwa = false;
    bool czyOpis = false;
    bool czyUuid = false;
    bool czyData = false;
    const auto it = korzen.find("project_info");
    if (it != korzen.end() && it->is_object()) {
        czyNazwa = Narzedzia::pobierzWartoscDStr(*it, "name", nazwa, Wymagany::tak);
        czyOpis = Narzedzia::pobierzWartoscDStr(*it, "description", opis, Wymagany::tak);
        czyUuid = Narzedzia::pobierzWartoscStr(*it, "uuid", uuidProjektu, Wymagany::tak);
        czyData = Narzedzia::pobierzCzas(*it, "create_data", data);
        Narzedzia::pobierzWartoscULong(*it, "in_progress_card_limit", d.ograniczenieListyWTrakcie, Wymagany::nie, 0);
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

void plik_projektu::Czytnik::wczytajUstawieniaProjektu(Dokument& d, const json& korzen, QStringList& komunikaty)
{
    const auto it = korzen.find("project_settings");
    if (it != korzen.end() && it->is_object())
        d.ustawienia.wczytajZJSON(*it, komunikaty, d);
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
