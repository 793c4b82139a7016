/*
 * Implements the JSON views of the header on top of simdjson's DOM parser, so that the header
 * needs nothing from simdjson. WezelJson and its Iterator keep simdjson element and array-iterator
 * handles as raw bytes, copied in and out by DostepDoWezla. DokumentJson owns the parser whose
 * buffers those handles point into, so a view is usable only while that document lives and until
 * it parses again. ElementyTablicy walks an array and SekcjaWezla walks an object's "items" array.
 * SekcjaDrzewa builds both from an nlohmann tree by dumping it to text and parsing that text.
 */
#include "core/wezel_json.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <nlohmann/json.hpp>
#include <simdjson.h>
#include <string>
#include <type_traits>

namespace sj = simdjson::dom;

// Compilation stops here if a handle no longer fits the 16-byte storage or cannot be copied byte
// by byte.
static_assert(sizeof(sj::element) <= 16 && std::is_trivially_copyable_v<sj::element>);
// The padding simdjson may read past the text must fit in the reserve that DokumentJson declares.
static_assert(simdjson::SIMDJSON_PADDING <= DokumentJson::zapas);
static_assert(sizeof(sj::array::iterator) <= 16 && std::is_trivially_copyable_v<sj::array::iterator>);

// The views keep simdjson's own handles in their bytes, so that the header needs none of
// simdjson.
class DostepDoWezla {
public:
    static sj::element element(const WezelJson& w)
    {
        sj::element e;
        // Copying bytes into a default-constructed element is valid because the type is trivially
        // copyable.
        std::memcpy(static_cast<void*>(&e), w.dane_, sizeof e);
        return e;
    }
    static WezelJson wezel(const sj::element& e)
    {
        WezelJson w;
        std::memcpy(w.dane_, static_cast<const void*>(&e), sizeof e);
        // jest_ marks the view as holding a value; a default WezelJson holds none, and every
        // reader returns empty for it.
        w.jest_ = true;
        return w;
    }
    static sj::array::iterator iterator(const unsigned char* dane)
    {
        sj::array::iterator i;
        std::memcpy(static_cast<void*>(&i), dane, sizeof i);
        return i;
    }
    static void iterator(unsigned char* dane, const sj::array::iterator& i)
    {
        std::memcpy(dane, static_cast<const void*>(&i), sizeof i);
    }
};

WezelJson::Rodzaj WezelJson::rodzaj() const
{
    if (!jest_)
        return Rodzaj::brak;
    const sj::element e = DostepDoWezla::element(*this);
    switch (e.type()) {
    case sj::element_type::ARRAY: return Rodzaj::tablica;
    case sj::element_type::OBJECT: return Rodzaj::obiekt;
    // A non-negative int64 counts as unsigned, so 5 is bezZnaku and -5 is zeZnakiem.
    case sj::element_type::INT64: return e.get_int64().value_unsafe() < 0 ? Rodzaj::zeZnakiem : Rodzaj::bezZnaku;
    case sj::element_type::UINT64: return Rodzaj::bezZnaku;
    case sj::element_type::DOUBLE: return Rodzaj::ulamek;
    case sj::element_type::STRING: return Rodzaj::tekst;
    case sj::element_type::BOOL: return Rodzaj::logiczna;
    case sj::element_type::NULL_VALUE: return Rodzaj::null;
    }
    return Rodzaj::brak;
}

WezelJson WezelJson::czlon(std::string_view klucz) const
{
    if (!jest_)
        return {};
    sj::object obiekt;
    // Any non-object value, arrays included, yields an empty view.
    if (DostepDoWezla::element(*this).get_object().get(obiekt) != simdjson::SUCCESS)
        return {};
    // The last of repeated keys counts.
    WezelJson wynik;
    // Every pair is scanned instead of stopping at the first match; for {"a":1,"a":2}, the key "a"
    // gives 2.
    for (const sj::key_value_pair& para : obiekt)
        if (para.key == klucz)
            wynik = DostepDoWezla::wezel(para.value);
    return wynik;
}

std::string_view WezelJson::tekst() const
{
    std::string_view wynik;
    // The view points into the parser's buffer, so it lasts only as long as that parse.
    if (jest_ && DostepDoWezla::element(*this).get_string().get(wynik) == simdjson::SUCCESS)
        return wynik;
    return {};
}

std::uint64_t WezelJson::bezZnaku() const
{
    if (!jest_)
        return 0;
    const sj::element e = DostepDoWezla::element(*this);
    if (e.type() == sj::element_type::UINT64)
        return e.get_uint64().value_unsafe();
    // A negative int64 wraps around, so -1 gives 2^64 - 1. Fractions, strings and all other kinds
    // give 0.
    if (e.type() == sj::element_type::INT64)
        return static_cast<std::uint64_t>(e.get_int64().value_unsafe());
    return 0;
}

std::int64_t WezelJson::zeZnakiem() const
{
    // Reinterprets the unsigned result, so a UINT64 above the int64 range comes out negative.
    return static_cast<std::int64_t>(bezZnaku());
}

bool WezelJson::Iterator::operator!=(const Iterator& inny) const
{
    return DostepDoWezla::iterator(dane_) != DostepDoWezla::iterator(inny.dane_);
}

WezelJson::Iterator& WezelJson::Iterator::operator++()
{
    sj::array::iterator i = DostepDoWezla::iterator(dane_);
    ++i;
    // Written back, since the bytes are the iterator's only storage.
    DostepDoWezla::iterator(dane_, i);
    return *this;
}

WezelJson WezelJson::Iterator::operator*() const
{
    return DostepDoWezla::wezel(*DostepDoWezla::iterator(dane_));
}

namespace {

// The array the view shows; false for any other value.
bool tablicaWezla(const WezelJson& w, sj::array& tablica)
{
    return w.czyJest() && DostepDoWezla::element(w).get_array().get(tablica) == simdjson::SUCCESS;
}

} // namespace

WezelJson::Iterator WezelJson::begin() const
{
    Iterator wynik;
    sj::array tablica;
    // For a non-array, begin and end both return a default Iterator.
    if (tablicaWezla(*this, tablica))
        DostepDoWezla::iterator(wynik.dane_, tablica.begin());
    return wynik;
}

WezelJson::Iterator WezelJson::end() const
{
    Iterator wynik;
    sj::array tablica;
    if (tablicaWezla(*this, tablica))
        DostepDoWezla::iterator(wynik.dane_, tablica.end());
    return wynik;
}

std::size_t WezelJson::liczbaElementow() const
{
    sj::array tablica;
    // 0 both for an empty array and for any value that is not an array.
    return tablicaWezla(*this, tablica) ? tablica.size() : 0;
}

// ---------------------------------------------------------------------------

struct DokumentJson::Dane {
    sj::parser parser;
    WezelJson korzen;
};

DokumentJson::DokumentJson() : dane_(std::make_unique<Dane>())
{
}

DokumentJson::~DokumentJson() = default;

namespace {

bool czyCyfra(char z)
{
    return z >= '0' && z <= '9';
}

// The text with ".0" after every integer that does not fit in 64 bits, which then reads
// as the fraction the JSON library makes of it. Texts in quotes are left alone.
std::string zUlamkamiZamiastWielkichLiczb(std::string_view tekst)
{
    std::string wynik;
    wynik.reserve(tekst.size() + 16);
    bool wCudzyslowie = false;
    for (std::size_t i = 0; i < tekst.size(); ++i) {
        const char z = tekst[i];
        if (wCudzyslowie) {
            wynik += z;
            // A backslash copies the escaped character too, so an escaped quote does not end the
            // string.
            if (z == '\\' && i + 1 < tekst.size())
                wynik += tekst[++i];
            else if (z == '"')
                wCudzyslowie = false;
            continue;
        }
        if (z == '"')
            wCudzyslowie = true;
        // Letters of true, false and null, the opening quote, and punctuation all pass through
        // unchanged.
        if (z != '-' && !czyCyfra(z)) {
            wynik += z;
            continue;
        }
        // After a "-" the digits start at the next character.
        std::size_t j = z == '-' ? i + 1 : i;
        while (j < tekst.size() && czyCyfra(tekst[j]))
            ++j;
        const std::string_view liczba = tekst.substr(i, j - i);
        wynik += liczba;
        // A number followed by ".", "e" or "E" is already a fraction and is left as it is.
        const bool calkowita = j >= tekst.size() || (tekst[j] != '.' && tekst[j] != 'e' && tekst[j] != 'E');
        if (calkowita) {
            std::uint64_t bezZnaku = 0;
            std::int64_t zeZnakiem = 0;
            const char* koniec = liczba.data() + liczba.size();
            // from_chars fails for a value out of the type's range, so 18446744073709551616
            // becomes 18446744073709551616.0.
            const bool miesciSie = z == '-' ? std::from_chars(liczba.data(), koniec, zeZnakiem).ec == std::errc()
                                            : std::from_chars(liczba.data(), koniec, bezZnaku).ec == std::errc();
            // The size check keeps a lone "-" without digits from becoming "-.0".
            if (!miesciSie && liczba.size() > 1)
                wynik += ".0";
        }
        // The loop's ++i then moves to j, the first character after the number.
        i = j - 1;
    }
    return wynik;
}

} // namespace

bool DokumentJson::parsuj(const char* tekst, std::size_t dlugosc, bool zZapasem)
{
    dane_->korzen = WezelJson();
    sj::element e;
    // The last argument lets simdjson copy the text when the caller gives no padding after it.
    simdjson::error_code blad = dane_->parser.parse(tekst, dlugosc, !zZapasem).get(e);
    if (blad == simdjson::NUMBER_ERROR) {
        const std::string poprawiony = zUlamkamiZamiastWielkichLiczb(std::string_view(tekst, dlugosc));
        // When nothing was rewritten, the lengths are equal and the NUMBER_ERROR stands, so the
        // rewrite is tried only once.
        if (poprawiony.size() != dlugosc)
            return parsuj(poprawiony.data(), poprawiony.size());
    }
    if (blad == simdjson::DEPTH_ERROR) {
        // Nesting is limited only by the text's length, as in the JSON library.
        const std::size_t glebokosc = dlugosc / 2 + 2;
        // The capacity never drops below what the parser already has.
        if (dane_->parser.allocate(std::max(dlugosc, dane_->parser.capacity()), glebokosc) != simdjson::SUCCESS)
            return false;
        blad = dane_->parser.parse(tekst, dlugosc, !zZapasem).get(e);
    }
    if (blad != simdjson::SUCCESS)
        return false;
    dane_->korzen = DostepDoWezla::wezel(e);
    return true;
}

void DokumentJson::parsuj(const nlohmann::json& drzewo)
{
    // The tree's text holds nothing the parse refuses: its numbers are the library's
    // own 64-bit or floating ones, and fractions that are not finite are written as null.
    const std::string tekst = drzewo.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    // On failure the root stays empty, since parsuj clears it first.
    parsuj(tekst.data(), tekst.size());
}

WezelJson DokumentJson::korzen() const
{
    return dane_->korzen;
}

// ---------------------------------------------------------------------------

ElementyTablicy::ElementyTablicy(const WezelJson& tablica)
    : tablica_(tablica), biezacy_(tablica.begin()), koniec_(tablica.end())
{
}

std::size_t ElementyTablicy::liczba() const
{
    return tablica_.liczbaElementow();
}

bool ElementyTablicy::nastepny(WezelJson& element)
{
    // Iterator offers only !=, hence the negation.
    if (!(biezacy_ != koniec_))
        return false;
    element = *biezacy_;
    ++biezacy_;
    return true;
}

SekcjaWezla::SekcjaWezla(const WezelJson& obiekt) : obiekt_(obiekt)
{
    // Without an "items" array, elementy() returns null.
    const WezelJson elementy = obiekt.czlon("items");
    if (elementy.czyTablica())
        elementy_ = std::make_unique<ElementyTablicy>(elementy);
}

WezelJson SekcjaWezla::obiekt()
{
    return obiekt_;
}

ElementyJson* SekcjaWezla::elementy()
{
    return elementy_.get();
}

SekcjaDrzewa::SekcjaDrzewa(const nlohmann::json& sekcja)
{
    // The parse fills dokument_, a member, so the parser behind sekcja_'s views lives as long as
    // this section.
    dokument_.parsuj(sekcja);
    sekcja_ = std::make_unique<SekcjaWezla>(dokument_.korzen());
}

WezelJson SekcjaDrzewa::obiekt()
{
    return sekcja_->obiekt();
}

ElementyJson* SekcjaDrzewa::elementy()
{
    return sekcja_->elementy();
}
