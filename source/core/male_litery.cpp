#include "core/male_litery.h"

#include <QChar>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>

namespace {

constexpr std::uint32_t specjalny = 0x10000;

// The lower case of every BMP unit, or `specjalny`; built once.
const std::uint32_t* tabela()
{
    static const std::unique_ptr<std::uint32_t[]> t = [] {
        auto w = std::make_unique<std::uint32_t[]>(0x10000);
        for (std::uint32_t c = 0; c < 0x10000; ++c) {
            if (c >= 0xD800 && c < 0xE000) {
                w[c] = specjalny;
                continue;
            }
            const char32_t m = QChar::toLower(char32_t(c));
            // U+0130 lower-cases to two units in full case mapping.
            w[c] = (c == 0x130 || m > 0xFFFF) ? specjalny : std::uint32_t(m);
        }
        return w;
    }();
    return t.get();
}

} // namespace

QString maleLitery(QStringView tekst)
{
    QString wynik(tekst.size(), Qt::Uninitialized);
    if (malymiLiterami(tekst, reinterpret_cast<char16_t*>(wynik.data())))
        return wynik;
    // QString::toLower keeps a lone half of a pair or makes it U+FFFD by what stands before
    // and after it. Kept here wherever it stands, texts lower-cased apart give what they give
    // lower-cased joined, and a word lower-cased alone what it gives within a text.
    wynik.clear();
    qsizetype poczatek = 0;
    for (qsizetype i = 0; i < tekst.size(); ++i) {
        const QChar c = tekst[i];
        if (!c.isSurrogate())
            continue;
        if (c.isHighSurrogate() && i + 1 < tekst.size() && tekst[i + 1].isLowSurrogate()) {
            ++i;
            continue;
        }
        wynik += tekst.sliced(poczatek, i - poczatek).toString().toLower();
        wynik += c;
        poczatek = i + 1;
    }
    if (poczatek == 0)
        return tekst.toString().toLower();
    wynik += tekst.sliced(poczatek).toString().toLower();
    return wynik;
}

bool malymiLiterami(QStringView tekst, char16_t* cel)
{
    const std::uint32_t* t = tabela();
    const char16_t* z = reinterpret_cast<const char16_t*>(tekst.utf16());
    const qsizetype n = tekst.size();
    for (qsizetype i = 0; i < n; ++i) {
        const std::uint32_t m = t[z[i]];
        if (m == specjalny)
            return false;
        cel[i] = char16_t(m);
    }
    return true;
}

namespace {

enum class Odpowiedz { dalej, tak, nie };

// What the non-empty `slowo` at unit `i` of `tekst` tells, lower-cased unit by unit: a match,
// nothing (go on), or, met a unit that changes length or pairs when lower-cased, the
// lower-cased text's own answer.
inline Odpowiedz sprawdzOd(const std::uint32_t* t, QStringView tekst, QStringView slowo, qsizetype i)
{
    const char16_t* z = reinterpret_cast<const char16_t*>(tekst.utf16());
    const char16_t* w = reinterpret_cast<const char16_t*>(slowo.utf16());
    const auto wMalychLiterach = [&] { return maleLitery(tekst).contains(slowo) ? Odpowiedz::tak : Odpowiedz::nie; };
    const std::uint32_t c = t[z[i]];
    if (c == specjalny)
        return wMalychLiterach();
    if (c != w[0] || i + slowo.size() > tekst.size())
        return Odpowiedz::dalej;
    for (qsizetype j = 1; j < slowo.size(); ++j) {
        const std::uint32_t d = t[z[i + j]];
        if (d == specjalny)
            return wMalychLiterach();
        if (d != w[j])
            return Odpowiedz::dalej;
    }
    return Odpowiedz::tak;
}

} // namespace

bool czyMaleLiteryZawieraja(QStringView tekst, QStringView slowo)
{
    if (slowo.isEmpty())
        return true;
    const std::uint32_t* t = tabela();
    // Unit by unit, as long as no unit changes length or pairs when lower-cased: a match made
    // of units before the first such one is a match in the lower-cased text as well.
    for (qsizetype i = 0; i < tekst.size(); ++i)
        if (const Odpowiedz o = sprawdzOd(t, tekst, slowo, i); o != Odpowiedz::dalej)
            return o == Odpowiedz::tak;
    return false;
}

SzukaneMaleLitery::SzukaneMaleLitery(const QString& slowo) : slowo_(slowo)
{
    if (slowo_.isEmpty())
        return;
    const std::uint32_t* t = tabela();
    const std::uint32_t pierwsza = slowo_.front().unicode();
    std::size_t n = 0;
    for (std::uint32_t c = 0; c < 0x10000; ++c)
        if (t[c] == pierwsza) {
            if (n == pierwsze_.size())
                return;
            pierwsze_[n++] = char16_t(c);
        }
    // A first unit that no unit lower-cases to (a surrogate) is found the slow way.
    if (n == 0)
        return;
    for (std::size_t i = n; i < pierwsze_.size(); ++i)
        pierwsze_[i] = pierwsze_[0];
    szybko_ = true;
}

namespace {

using Wektor = std::uint16_t __attribute__((vector_size(16)));
constexpr qsizetype W = 8; // units in a Wektor

Wektor wszedzie(std::uint16_t u)
{
    return Wektor{} + u;
}

} // namespace

bool SzukaneMaleLitery::czyZawiera(QStringView tekst) const
{
    if (!szybko_)
        return czyMaleLiteryZawieraja(tekst, slowo_);
    const std::uint32_t* t = tabela();
    const char16_t* z = reinterpret_cast<const char16_t*>(tekst.utf16());
    const qsizetype n = tekst.size();
    const Wektor p0 = wszedzie(pierwsze_[0]), p1 = wszedzie(pierwsze_[1]), p2 = wszedzie(pierwsze_[2]);
    const Wektor maskaZastepczych = wszedzie(0xF800), zastepcze = wszedzie(0xD800), i130 = wszedzie(0x130);

    // As czyMaleLiteryZawieraja, skipping the units it would pass over: only a unit that
    // lower-cases to the word's first one, or one that does not lower-case unit by unit (a
    // surrogate, U+0130), stops the scan.
    qsizetype i = 0;
    for (; i + W <= n; i += W) {
        Wektor v;
        std::memcpy(&v, z + i, sizeof v);
        const Wektor trafienia = (v == p0) | (v == p1) | (v == p2) | ((v & maskaZastepczych) == zastepcze)
                                 | (v == i130);
        // Four units a half, each all ones where the step stops; the first unit is the low
        // one on a little-endian machine, the high one otherwise (any order would do: each stop
        // answers exactly).
        std::uint64_t polowy[2];
        std::memcpy(polowy, &trafienia, sizeof polowy);
        for (qsizetype h = 0; h < 2; ++h)
            for (std::uint64_t b = polowy[h]; b != 0;) {
                const int bity = std::countr_zero(b) / 16;
                b &= ~(std::uint64_t{0xFFFF} << (16 * bity));
                const int jednostka = std::endian::native == std::endian::little ? bity : 3 - bity;
                if (const Odpowiedz o = sprawdzOd(t, tekst, slowo_, i + 4 * h + jednostka); o != Odpowiedz::dalej)
                    return o == Odpowiedz::tak;
            }
    }
    for (; i < n; ++i)
        if (const Odpowiedz o = sprawdzOd(t, tekst, slowo_, i); o != Odpowiedz::dalej)
            return o == Odpowiedz::tak;
    return false;
}
