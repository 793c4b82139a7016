#include "core/male_litery.h"

#include <QString>
#include <gtest/gtest.h>

// The unit-by-unit lowering must agree with QString::toLower for every BMP character,
// or refuse it so that the caller falls back on QString::toLower.
TEST(MaleLitery, ZgodneZQStringToLowerDlaCalegoBMP)
{
    int odmowy = 0;
    for (char32_t c = 0; c < 0x10000; ++c) {
        if (c >= 0xD800 && c < 0xE000)
            continue;
        const QString z{QChar(char16_t(c))};
        char16_t wynik = 0;
        if (!malymiLiterami(z, &wynik)) {
            ++odmowy;
            EXPECT_NE(z.toLower().size(), 1) << std::hex << unsigned(c);
            continue;
        }
        ASSERT_EQ(z.toLower(), QString(QChar(wynik))) << std::hex << unsigned(c);
    }
    EXPECT_EQ(odmowy, 1) << "only U+0130";
}

TEST(MaleLitery, TekstyZOdmowa)
{
    char16_t bufor[16];
    const QString zwykly = QString::fromUtf8("Zażółć ĘŚ");
    ASSERT_TRUE(malymiLiterami(zwykly, bufor));
    EXPECT_EQ(QString::fromUtf16(bufor, zwykly.size()), zwykly.toLower());
    EXPECT_FALSE(malymiLiterami(QString::fromUtf8("aİb"), bufor));
    EXPECT_FALSE(malymiLiterami(QString::fromUcs4(U"\U00010400x"), bufor)) << "surrogates";
    EXPECT_TRUE(malymiLiterami(QString(), bufor));
}

// Looking for a word in a text lower-cased on the fly answers as the lower-cased text does,
// also where a unit before, inside or after the match lower-cases to two units or is half
// of a pair.
TEST(MaleLitery, ZawieraJakTekstPoToLower)
{
    const char* const teksty[] = {"",          "Łódź",         "ŁÓDŹ Północ",       "aİ",   "İ",   "İstanbul",
                                  "xİstanbul", "Logo 😀 ÉCRAN", "\xf0\x90\x90\x80x", "aaab", "abab"};
    const char* const slowa[] = {"",   "ł",   "łódź",    "ódź", "dź p",  "i̇",
                                 "ai̇", "i̇s",  "stanbul", "😀",   "écran", "\xf0\x90\x90\xa8",
                                 "𐐨x", "aab", "abb",     "bab", "x"};
    for (const char* t : teksty)
        for (const char* s : slowa) {
            const QString tekst = QString::fromUtf8(t);
            const QString slowo = QString::fromUtf8(s);
            EXPECT_EQ(czyMaleLiteryZawieraja(tekst, slowo), tekst.toLower().contains(slowo)) << t << " / " << s;
        }
}
