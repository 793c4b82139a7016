#include "core/male_litery.h"

#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <iterator>
#include <random>
#include <vector>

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

namespace {

// The text lower-cased by QString::toLower one character at a time, a lone half of a pair
// kept as it is.
QString znakPoZnaku(const QString& t)
{
    QString w;
    for (qsizetype i = 0; i < t.size(); ++i) {
        if (t[i].isHighSurrogate() && i + 1 < t.size() && t[i + 1].isLowSurrogate()) {
            w += t.mid(i, 2).toLower();
            ++i;
        } else if (t[i].isSurrogate()) {
            w += t[i];
        } else {
            w += QString(t[i]).toLower();
        }
    }
    return w;
}

} // namespace

// A lone half of a pair has no case and stays as it is wherever it stands, where
// QString::toLower makes it U+FFFD after a character that changes (unless it is a high half
// at the end): texts lower-cased apart then give what they give lower-cased joined.
TEST(MaleLitery, PolowkaParyZostajeGdziekolwiekStoi)
{
    const QString gorna(QChar(0xD83D)), dolna(QChar(0xDE00));
    const QString teksty[] = {
        gorna,
        dolna,
        "A" + dolna,
        "A" + gorna + "b",
        "Ab" + dolna + gorna,
        dolna + gorna + "C",
        "X" + gorna + dolna + "Y",
        "İ" + dolna,
        QString::fromUtf8("\xf0\x90\x90\x80") + dolna + QString::fromUtf8("\xf0\x90\x90\x80"),
        QString::fromUtf8("Zażółć 😀 İ"),
    };
    for (const QString& t : teksty) {
        SCOPED_TRACE(t.toStdString());
        EXPECT_EQ(maleLitery(t), znakPoZnaku(t));
        for (const QString& u : teksty)
            EXPECT_EQ(maleLitery(t + u'\n' + u), maleLitery(t) + u'\n' + maleLitery(u));
    }
    EXPECT_EQ(maleLitery("A" + dolna + "B"), "a" + dolna + "b");
    EXPECT_EQ(maleLitery(QString::fromUtf8("Zażółć 😀 İ")), QString::fromUtf8("Zażółć 😀 İ").toLower());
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

// The word searched several units at a time answers as the unit-by-unit search and as the
// lower-cased text, wherever the match, a unit that lower-cases to two units (U+0130) or half
// of a pair falls against the steps; also for a first letter that three units lower-case to
// (k: K, k and the Kelvin sign), a word that starts with half of a pair, and one that starts
// with the replacement character, which a lone half is not taken for.
TEST(MaleLitery, SzukaneSlowoJakTekstPoToLower)
{
    const char16_t alfabet[] = {u'a', u'b', u'l',   u'L', u'k',   u'K', 0x212A, u'ł', u'Ł', u' ', 0x130, u'i',  0x307,
                                u'é', u'É', 0xD83D, u'x', 0xDE00, u'a', u'l',   u'b', u'k', u'ł', u'a',  0xFFFD};
    std::mt19937 los(20261213);
    const auto losowy = [&](int dlugosc) {
        QString t;
        for (int i = 0; i < dlugosc; ++i)
            t += QChar(alfabet[los() % std::size(alfabet)]);
        return t;
    };
    QStringList slowa = {QStringLiteral("l"),    QStringLiteral("k"),    QStringLiteral("ł"),
                         QStringLiteral("lk"),   QStringLiteral("ab"),   QStringLiteral("aaaaaaaaab"),
                         QString::fromUtf8("i̇"), QString::fromUtf8("😀"), QString(QChar(0xDE00)),
                         QString(QChar(0xFFFD)), QStringLiteral("é l"),  QStringLiteral("x")};
    for (int i = 0; i < 20; ++i)
        slowa.append(maleLitery(losowy(1 + int(los() % 3))));

    std::vector<QString> teksty = {QString(),
                                   QStringLiteral("abcdefgl"),
                                   QStringLiteral("abcdefghl"),
                                   QStringLiteral("abcdefgL"),
                                   QStringLiteral("abcdefgLk"),
                                   QStringLiteral("abcdefghijklmnoL")};
    for (int i = 0; i < 3000; ++i)
        teksty.push_back(losowy(int(los() % 41)));
    int trafienia = 0;
    for (const QString& s : slowa) {
        const SzukaneMaleLitery szukane(s);
        ASSERT_EQ(szukane.slowo(), s);
        for (const QString& t : teksty) {
            const bool oczekiwane = czyMaleLiteryZawieraja(t, s);
            trafienia += oczekiwane;
            ASSERT_EQ(szukane.czyZawiera(t), oczekiwane) << t.toStdString() << " / " << s.toStdString();
            ASSERT_EQ(oczekiwane, znakPoZnaku(t).contains(s)) << t.toStdString() << " / " << s.toStdString();
        }
    }
    // Both answers occur often.
    EXPECT_GT(trafienia, int(teksty.size() * slowa.size() / 10));
    EXPECT_LT(trafienia, int(teksty.size() * slowa.size() * 9 / 10));
}
