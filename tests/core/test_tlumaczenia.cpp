/*
 * Checks the translation layer: how key=value text is parsed into a table, how lookup falls back
 * across languages, how %s is filled in format strings, and which resource files the core embeds.
 * Each test drives the free functions directly, and language changes are reset to English.
 */
#include "core/tlumaczenia.h"

#include <QFile>
#include <gtest/gtest.h>

TEST(TabelaTekstow, LineFormat)
{
    // Six keys survive these eleven lines. The banner comment is dropped, and so is a line whose
    // key is empty, whether nothing or only blanks come before '='. A line with no '=' is dropped
    // too. Keys are trimmed, but values are kept exactly as written after the first '='.
    const TabelaTekstow t = TabelaTekstow::zTekstu("# ***** banner *****\n"
                                                   "  KEY_A \t=  value with spaces  \n"
                                                   "=starts with equals\n"
                                                   " \t=only blanks before\n"
                                                   "no equals sign here\n"
                                                   "KEY_B=first\n"
                                                   "KEY_B=second=with=equals\n"
                                                   "BUTTON_OK=    OK    \n"
                                                   "KEY_EMPTY=\n"
                                                   "KEY_UTF8=Zażółć gęślą jaźń\n"
                                                   "LAST=no newline");
    // Six, because KEY_B counts once: the later line replaces the earlier one, as the KEY_B check
    // below shows.
    EXPECT_EQ(t.rozmiar(), 6u);
    ASSERT_TRUE(t.znajdz("KEY_A"));
    EXPECT_EQ(*t.znajdz("KEY_A"), QStringLiteral("  value with spaces  "));
    EXPECT_EQ(*t.znajdz("KEY_B"), QStringLiteral("second=with=equals"));
    EXPECT_EQ(*t.znajdz("BUTTON_OK"), QStringLiteral("    OK    "));
    EXPECT_EQ(*t.znajdz("KEY_EMPTY"), QString());
    EXPECT_EQ(*t.znajdz("KEY_UTF8"), QStringLiteral("Zażółć gęślą jaźń"));
    EXPECT_EQ(*t.znajdz("LAST"), QStringLiteral("no newline"));
    // An empty key finds nothing, which matches empty-key lines being skipped while parsing.
    EXPECT_EQ(t.znajdz(""), nullptr);
}

TEST(Tlumaczenia, LookupOrder)
{
    ustawJezyk("en");
    // An empty key gives an empty string, not the untranslated marker.
    EXPECT_EQ(tlumacz(""), QString());
    EXPECT_EQ(tlumacz("UNKNOWN_FILE_NAME"), QStringLiteral("Unknown"));
    // A key missing from every table comes back with a prefix so it stands out; a given default
    // replaces that marker.
    EXPECT_EQ(tlumacz("NO_SUCH_KEY_ANYWHERE"), QStringLiteral("UNTRANSLATED: NO_SUCH_KEY_ANYWHERE"));
    EXPECT_EQ(tlumacz("NO_SUCH_KEY_ANYWHERE", QStringLiteral("dflt")), QStringLiteral("dflt"));

    ustawJezyk("pl");
    EXPECT_EQ(tlumacz("UNKNOWN_FILE_NAME"), QStringLiteral("Nieznany"));
    EXPECT_EQ(tlumacz("NO_SUCH_KEY_ANYWHERE"), QStringLiteral("UNTRANSLATED: NO_SUCH_KEY_ANYWHERE"));

    // A language without a table falls back to English.
    ustawJezyk("xx");
    EXPECT_EQ(tlumacz("UNKNOWN_FILE_NAME"), QStringLiteral("Unknown"));
    ustawJezyk("en");
}

TEST(Tlumaczenia, FormatSubstitutesOnceLeftToRight)
{
    const struct {
        const char* format;
        std::initializer_list<QString> argumenty;
        const char* wynik;
    } przypadki[] = {
        {"from %s to %s", {QStringLiteral("a"), QStringLiteral("b")}, "from a to b"},
        {"from %s to %s", {QStringLiteral("%s"), QStringLiteral("x")}, "from %s to x"},
        {"only %s", {QStringLiteral("%1 and %s"), QStringLiteral("extra")}, "only %1 and %s"},
        {"%s%s", {QStringLiteral("1")}, "1%s"},
        {"100%", {QStringLiteral("x")}, "100%"},
        {"%d stays", {QStringLiteral("x")}, "%d stays"},
    };
    // Each %s takes the next argument once. Inserted text is not scanned again, so an argument
    // holding %s or %1 stays literal. Spare arguments are ignored, an unmatched %s stays, and any
    // other % sequence is left untouched.
    for (const auto& p : przypadki)
        EXPECT_EQ(formatuj(QString::fromUtf8(p.format), p.argumenty), QString::fromUtf8(p.wynik)) << p.format;
}

// The core embeds only what it reads itself; the images belong to the UI library.
TEST(ZasobyRdzenia, TekstyBezObrazow)
{
    // The translations, the ODT template pieces and a licence text must be compiled into the
    // core's resources, while the icons below must not be.
    for (const char* zasob : {":/res/i18n/en.ini", ":/res/i18n/pl.ini", ":/res/odt/content_head.xml",
                              ":/res/odt/mimetype", ":/res/licencje/material-design-icons.txt"})
        EXPECT_TRUE(QFile::exists(QString::fromLatin1(zasob))) << zasob;
    for (const char* zasob :
         {":/res/mdpi/ikona_programu.png", ":/res/xhdpi/xhdpi_ikona_programu.png", ":/res/znacznik_ciemny.png"})
        EXPECT_FALSE(QFile::exists(QString::fromLatin1(zasob))) << zasob;
}
