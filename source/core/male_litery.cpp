#include "core/male_litery.h"

#include <QChar>
#include <array>
#include <cstdint>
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
    return tekst.toString().toLower();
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

bool czyMaleLiteryZawieraja(QStringView tekst, QStringView slowo)
{
    const qsizetype m = slowo.size();
    if (m == 0)
        return true;
    const std::uint32_t* t = tabela();
    const char16_t* z = reinterpret_cast<const char16_t*>(tekst.utf16());
    const char16_t* w = reinterpret_cast<const char16_t*>(slowo.utf16());
    const qsizetype n = tekst.size();
    // Unit by unit, as long as no unit changes length or pairs when lower-cased: a match made
    // of units before the first such one is a match in the lower-cased text as well.
    for (qsizetype i = 0; i < n; ++i) {
        const std::uint32_t c = t[z[i]];
        if (c == specjalny)
            return maleLitery(tekst).contains(slowo);
        if (c != w[0] || i + m > n)
            continue;
        qsizetype j = 1;
        for (; j < m; ++j) {
            const std::uint32_t d = t[z[i + j]];
            if (d == specjalny)
                return maleLitery(tekst).contains(slowo);
            if (d != w[j])
                break;
        }
        if (j == m)
            return true;
    }
    return false;
}
