/*
 * Tests for the Narzedzia helpers: the JSON member readers checked row by row against tables, the
 * date and number texts, the home folder taken from HOME, the recursive copy of a store folder,
 * and the atomic file writer. Most tests walk a table of cases and tag each check with the case's
 * description or key, so a failing row names itself. The tests that change TZ or HOME save the old
 * value first and put it back at the end, so the change does not outlive the test. The recursive
 * copy tests share a fixture that builds a small tree in a temporary folder in SetUp.
 */
#include "core/narzedzia.h"
#include "core/tlumaczenia.h"
#include "support/test_support.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <gtest/gtest.h>
#include <limits>
#include <nlohmann/json.hpp>
#include <random>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

using nlohmann::json;
namespace fs = std::filesystem;

namespace {

// One row of the reader tables: what the member holds or whether it is left out, whether it is
// required, and what the reader must return and write.
struct PrzypadekCzytnika {
    const char* opis;
    json wartosc; // the member's value; discarded when `brak`
    bool brak;
    Wymagany wymagany;
    bool oczekiwanyWynik;
    // Kept signed so Int rows can hold negatives; ULong rows cast it, so -1 stands for
    // 18446744073709551615, the largest unsigned value.
    std::int64_t oczekiwanaWartosc; // ULong / Int readers
};

// Builds {"k": value}, or an empty object when the row says the member is absent, so an absent
// member stays distinct from one that holds null.
json obiektZ(const PrzypadekCzytnika& p)
{
    json o = json::object();
    if (!p.brak)
        o["k"] = p.wartosc;
    return o;
}

} // namespace

TEST(Czytniki, ULong)
{
    // The rows show that a wrong type (float, string, null, array) counts as missing. An optional
    // member then gives the default 42 and true. A required one gives false and 0. A negative
    // number is refused either way and writes 0.
    const PrzypadekCzytnika przypadki[] = {
        {"unsigned", json(std::uint64_t{18446744073709551615ULL}), false, Wymagany::tak, true, -1},
        {"signed 7", json(std::int64_t{7}), false, Wymagany::tak, true, 7},
        {"negative optional refused", json(-1), false, Wymagany::nie, false, 0},
        {"negative required refused", json(-1), false, Wymagany::tak, false, 0},
        {"float is missing, optional", json(1.5), false, Wymagany::nie, true, 42},
        {"string is missing, required", json("5"), false, Wymagany::tak, false, 0},
        {"null is missing", json(nullptr), false, Wymagany::nie, true, 42},
        {"array is missing", json::array({1}), false, Wymagany::tak, false, 0},
        {"absent optional", json(), true, Wymagany::nie, true, 42},
        {"absent required", json(), true, Wymagany::tak, false, 0},
    };
    for (const auto& p : przypadki) {
        // The output starts at 99, which no row expects, so every row proves the reader wrote
        // something, even when it fails.
        std::uint64_t w = 99;
        EXPECT_EQ(Narzedzia::pobierzWartoscULong(obiektZ(p), "k", w, p.wymagany, 42), p.oczekiwanyWynik) << p.opis;
        EXPECT_EQ(w, static_cast<std::uint64_t>(p.oczekiwanaWartosc)) << p.opis;
    }
}

TEST(Czytniki, Int)
{
    // 4294967297 is 2^32 + 1, so keeping its low 32 bits leaves 1. 2147483648 is 2^31, which wraps
    // to INT32_MIN. A bool counts as missing, so the optional row takes the default 3.
    const PrzypadekCzytnika przypadki[] = {
        {"low 32 bits of unsigned", json(std::uint64_t{4294967297ULL}), false, Wymagany::tak, true, 1},
        {"negative", json(-5), false, Wymagany::tak, true, -5},
        {"INT32_MIN", json(std::int64_t{-2147483648LL}), false, Wymagany::tak, true, -2147483648LL},
        {"2^31 wraps", json(std::uint64_t{2147483648ULL}), false, Wymagany::tak, true, -2147483648LL},
        {"bool is missing", json(true), false, Wymagany::nie, true, 3},
        {"absent required", json(), true, Wymagany::tak, false, 0},
    };
    for (const auto& p : przypadki) {
        std::int32_t w = 99;
        EXPECT_EQ(Narzedzia::pobierzWartoscInt(obiektZ(p), "k", w, p.wymagany, 3), p.oczekiwanyWynik) << p.opis;
        EXPECT_EQ(w, p.oczekiwanaWartosc) << p.opis;
    }
}

// Only the exact string "true" gives true. Any other string is read successfully as false. A JSON
// boolean is the wrong type: optional falls back on the default, required fails and writes false.
TEST(Czytniki, BlnOnlyTheExactStringTrue)
{
    struct {
        json wartosc;
        Wymagany wymagany;
        bool wynik, wartoscBln;
    } przypadki[] = {
        {json("true"), Wymagany::tak, true, true},
        {json("True"), Wymagany::tak, true, false},
        {json("yes"), Wymagany::nie, true, false},
        {json(true), Wymagany::nie, true, true}, // literal: the default (true here) applies
        {json(true), Wymagany::tak, false, false},
    };
    for (const auto& p : przypadki) {
        bool w = true;
        json o = {{"k", p.wartosc}};
        EXPECT_EQ(Narzedzia::pobierzWartoscBln(o, "k", w, p.wymagany, true), p.wynik) << o.dump();
        EXPECT_EQ(w, p.wartoscBln) << o.dump();
    }
}

// A wrong type gives the default when optional, and an empty text with false when required. Spaces
// around a string are kept, and non-ASCII text comes back unchanged as a QString.
TEST(Czytniki, Strings)
{
    std::string s = "x";
    EXPECT_TRUE(Narzedzia::pobierzWartoscStr(json{{"k", 5}}, "k", s, Wymagany::nie, "def"));
    EXPECT_EQ(s, "def");
    EXPECT_FALSE(Narzedzia::pobierzWartoscStr(json{{"k", 5}}, "k", s, Wymagany::tak, "def"));
    EXPECT_EQ(s, "");
    EXPECT_TRUE(Narzedzia::pobierzWartoscStr(json{{"k", " a "}}, "k", s, Wymagany::tak));
    EXPECT_EQ(s, " a ");

    QString d = QStringLiteral("x");
    EXPECT_TRUE(Narzedzia::pobierzWartoscDStr(json{{"k", "Zażółć 😀"}}, "k", d, Wymagany::tak));
    EXPECT_EQ(d, QStringLiteral("Zażółć 😀"));
    EXPECT_FALSE(Narzedzia::pobierzWartoscDStr(json{{"k", json::object()}}, "k", d, Wymagany::tak));
    EXPECT_TRUE(d.isEmpty());
}

// Given an array instead of an object, the library's type_error reaches the caller rather than
// turning into a false result.
TEST(Czytniki, NonObjectPropagatesTheLibrarysTypeError)
{
    std::string s;
    EXPECT_THROW(Narzedzia::pobierzWartoscStr(json::array(), "k", s, Wymagany::nie), json::type_error);
}

// 253402300799 is accepted and 253402300800 refused, so the upper bound lies between them.
// Negative times and zero are valid. The unsigned maximum, an integral float and a numeric string
// are all refused, and so is an absent key.
TEST(Czytniki, Czas)
{
    const json o = {{"ujemny", -86400},
                    {"zero", 0},
                    {"duzy", 253402300799LL},
                    {"za_duzy", 253402300800LL},
                    {"bez_znaku", std::numeric_limits<std::uint64_t>::max()},
                    {"ulamek", 1.0},
                    {"tekst", "1"}};
    const struct {
        const char* klucz;
        bool wynik;
        PunktCzasu czas;
    } przypadki[] = {{"ujemny", true, -86400}, {"zero", true, 0},       {"duzy", true, 253402300799LL},
                     {"za_duzy", false, 0},    {"bez_znaku", false, 0}, {"ulamek", false, 0},
                     {"tekst", false, 0},      {"brak", false, 0}};
    for (const auto& p : przypadki) {
        // Starts at 7 so that every row, failures included, must overwrite it: a failure leaves 0.
        PunktCzasu czas = 7;
        EXPECT_EQ(Narzedzia::pobierzCzas(o, p.klucz, czas), p.wynik) << p.klucz;
        EXPECT_EQ(czas, p.czas) << p.klucz;
    }
}

// For valid text, including an embedded NUL, the result must match Qt's own UTF-8 conversion byte
// for byte.
TEST(Narzedzia, TekstJakoUtf8)
{
    for (const QString& t : {QString(), QStringLiteral("ascii \"/\\ \t\n"), QStringLiteral("Zażółć gęślą jaźń 日本 😀"),
                             QStringLiteral("a\u0000b")})
        EXPECT_EQ(Narzedzia::tekstJakoUtf8(t), t.toStdString()) << t.toStdString();
    // A lone surrogate still gives valid UTF-8 (the JSON writer refuses anything else).
    const std::string samotny = Narzedzia::tekstJakoUtf8(QString(QChar(0xD800)) + QStringLiteral("x"));
    // Dumping throws on invalid UTF-8, so no throw shows that the lone surrogate was replaced. The
    // trailing 'x' shows the text after it survives.
    EXPECT_NO_THROW((void)json(samotny).dump());
    EXPECT_EQ(samotny.back(), 'x');
}

TEST(Narzedzia, DataJakoTekst)
{
    // The year is printed without padding (999 stays three digits), and every other field has two
    // digits. The QDateTime is built in local time, so the text is local too.
    const struct {
        int r, m, d, g, min, s;
        const char* tekst;
    } przypadki[] = {
        {2025, 1, 1, 0, 0, 0, "2025.01.01 00:00:00"},
        {2024, 3, 5, 9, 4, 0, "2024.03.05 09:04:00"},
        {999, 12, 31, 23, 59, 59, "999.12.31 23:59:59"},
    };
    for (const auto& p : przypadki) {
        const QDateTime dt(QDate(p.r, p.m, p.d), QTime(p.g, p.min, p.s));
        EXPECT_EQ(Narzedzia::dataJakoTekst(dt.toSecsSinceEpoch()), QString::fromLatin1(p.tekst));
    }
}

// The date text against the platform's own local time, over zones with summer time, with
// offsets of half and three quarters of an hour, with leap seconds and as a rule of TZ
// itself: through each change of offset the platform finds, at random times over the whole range,
// after each change of TZ and with TZ unset.
TEST(Narzedzia, DataJakoTekstJakCzasLokalnyPlatformy)
{
    // The reference text: the platform's localtime_r, printed in the same layout the helper must
    // produce.
    const auto platformy = [](std::int64_t czas) {
        const std::time_t t = static_cast<std::time_t>(czas);
        std::tm p{};
        localtime_r(&t, &p);
        char bufor[64];
        std::snprintf(bufor, sizeof bufor, "%d.%02d.%02d %02d:%02d:%02d", p.tm_year + 1900, p.tm_mon + 1, p.tm_mday,
                      p.tm_hour, p.tm_min, p.tm_sec);
        return QString::fromLatin1(bufor);
    };
    // Each zone starts at the time the one before it ended at.
    std::vector<std::int64_t> czasy{1679796000};
    for (std::int64_t t = 1483228800 - 7200; t < 1483228800 + 7200; ++t) // the leap second of 2016
        czasy.push_back(t);
    std::mt19937_64 los(7);
    for (int i = 0; i < 20000; ++i) {
        // los() % 2^32 spans 0 to 2^32 - 1; adding INT32_MIN shifts that to the whole signed
        // 32-bit range.
        const std::int64_t t = std::int64_t(los() % (std::uint64_t{1} << 32))
                               + std::numeric_limits<std::int32_t>::min();
        czasy.push_back(t);
        czasy.push_back(t + 1); // the same hour, from what is remembered
    }
    czasy.push_back(std::numeric_limits<std::int32_t>::min());
    czasy.push_back(std::numeric_limits<std::int32_t>::max());
    czasy.push_back(-1);
    czasy.push_back(0);
    // Every change of the zone's offset in 1985–1986 and in 2023, as the platform finds them
    // hour by hour, and the times around each.
    const auto zmiany = [](std::vector<std::int64_t>& doSprawdzenia) {
        // Reads the zone's offset from UTC at a given time through localtime_r's tm_gmtoff.
        const auto przesuniecie = [](std::int64_t czas) {
            const std::time_t t = static_cast<std::time_t>(czas);
            std::tm p{};
            localtime_r(&t, &p);
            return p.tm_gmtoff;
        };
        // An hour whose offset differs from the next hour's holds a change. Every 7 seconds from
        // 90 minutes before it to 150 minutes after is then checked.
        for (const auto& [od, doCzasu] : {std::pair{473385600, 536457600}, std::pair{1672531200, 1704067200}})
            for (std::int64_t t = od; t < doCzasu; t += 3600)
                if (przesuniecie(t) != przesuniecie(t + 3600))
                    for (std::int64_t u = t - 5400; u < t + 9000; u += 7)
                        doSprawdzenia.push_back(u);
    };

    // TZ is saved here and restored, followed by tzset, after the last loop.
    const QByteArray stary = qgetenv("TZ");
    for (const char* strefa : {"Europe/Warsaw", "America/New_York", "Australia/Lord_Howe", "Asia/Kathmandu",
                               "America/St_Johns", "right/Europe/Warsaw", "EST5EDT,M3.2.0,M11.1.0", "", "UTC"}) {
        // tzset makes the platform read the new TZ, and the helper must follow the same change.
        qputenv("TZ", strefa);
        tzset();
        std::vector<std::int64_t> wStrefie = czasy;
        zmiany(wStrefie);
        // Counts every mismatch, but reports only the first five per zone to keep the output
        // short.
        std::size_t rozne = 0;
        for (const std::int64_t t : wStrefie)
            if (Narzedzia::dataJakoTekst(t) != platformy(t) && ++rozne <= 5)
                ADD_FAILURE() << strefa << " at " << t << ": " << Narzedzia::dataJakoTekst(t).toStdString() << " not "
                              << platformy(t).toStdString();
        // Checked on its own so each zone has at least one named check, even when the loop above
        // reports nothing.
        EXPECT_EQ(Narzedzia::dataJakoTekst(1679796000), platformy(1679796000)) << strefa;
    }
    // Unset, TZ gives the machine's own zone, whichever it is. It is unset after each of three
    // zones whose offsets all differ, so at least two differ from the machine's as well: a date
    // that kept the zone before would show.
    int inne = 0;
    for (const char* strefa : {"", "Asia/Kathmandu", "America/St_Johns"}) {
        qputenv("TZ", strefa);
        tzset();
        const QString wStrefie = Narzedzia::dataJakoTekst(1679796000);
        qunsetenv("TZ");
        tzset();
        EXPECT_EQ(Narzedzia::dataJakoTekst(1679796000), platformy(1679796000)) << "TZ unset after " << strefa;
        // Counts the zones whose date differed from the one with TZ unset; the check below needs
        // at least two.
        inne += wStrefie != platformy(1679796000);
    }
    EXPECT_GE(inne, 2);
    // Restores the saved TZ and makes the platform reread it.
    qputenv("TZ", stary);
    tzset();
}

// With HOME unset the helper gives "."; with HOME set but empty it gives an empty text, with no
// fallback. Otherwise HOME is returned as is. The old value is put back at the end.
TEST(Narzedzia, FolderDomowy)
{
    const QByteArray stary = qgetenv("HOME");
    qunsetenv("HOME");
    EXPECT_EQ(Narzedzia::pobierzFolderDomowy(), QStringLiteral("."));
    qputenv("HOME", "");
    EXPECT_EQ(Narzedzia::pobierzFolderDomowy(), QString());
    qputenv("HOME", "/home/ann");
    EXPECT_EQ(Narzedzia::pobierzFolderDomowy(), QStringLiteral("/home/ann"));
    qputenv("HOME", stary);
}

// 12.5 gives 12 and 13.5 gives 14: ties go to the even digit, as printf does with halves that are
// exact in binary.
TEST(Narzedzia, LiczbaJakoTekstRoundsAsPrintf)
{
    EXPECT_EQ(Narzedzia::liczbaJakoTekst(12.5, 0), QStringLiteral("12"));
    EXPECT_EQ(Narzedzia::liczbaJakoTekst(13.5, 0), QStringLiteral("14"));
    EXPECT_EQ(Narzedzia::liczbaJakoTekst(200.0 / 3.0, 2), QStringLiteral("66.67"));
    EXPECT_EQ(Narzedzia::liczbaJakoTekst(0.0, 2), QStringLiteral("0.00"));
}

// The extremes of int64 are refused, while zero and an ordinary present-day time are accepted.
TEST(Narzedzia, CzasPoprawny)
{
    EXPECT_TRUE(Narzedzia::czyCzasPoprawny(0));
    EXPECT_TRUE(Narzedzia::czyCzasPoprawny(1700000000));
    EXPECT_FALSE(Narzedzia::czyCzasPoprawny(std::numeric_limits<std::int64_t>::max()));
    EXPECT_FALSE(Narzedzia::czyCzasPoprawny(std::numeric_limits<std::int64_t>::min()));
}

class KopiowanieRekurencyjne : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(tmp.isValid());
        d = tmp.path();
        // Builds p_fstore/1/a.txt and p_fstore/1/sub/b.txt; each test copies or compares against
        // this tree.
        QDir().mkpath(d + "/p_fstore/1/sub");
        testy::zapiszPlik(d + "/p_fstore/1/a.txt", "alpha");
        testy::zapiszPlik(d + "/p_fstore/1/sub/b.txt", "beta");
    }
    QTemporaryDir tmp;
    QString d;
};

TEST_F(KopiowanieRekurencyjne, RefusesItselfAndItsSubfolders)
{
    // Each target is the source, or a folder inside it, once the path is normalized. The doubled
    // slash and "./x/.." reduce to p_fstore, and so does the trailing slash.
    for (const QString& cel : {d + "/p_fstore/sub", d + "/p_fstore", d + "/p_fstore/", d + "//p_fstore/./x/.."}) {
        try {
            Narzedzia::copyRecurse(d + "/p_fstore", cel);
            ADD_FAILURE() << "copied into " << cel.toStdString();
        } catch (const Wyjatek& w) {
            EXPECT_EQ(w.komunikat(), tlumacz("UTILS_CANT_SAVE_FOLDER_IN_ITS_SUBFOLDER"));
            // The exception also records which source file raised it.
            EXPECT_STREQ(w.plikZrodlowy(), "source/core/narzedzia");
        }
    }
    // The refusal comes before anything is created, so even the first target's folder does not
    // exist.
    EXPECT_FALSE(QFileInfo::exists(d + "/p_fstore/sub"));
}

TEST_F(KopiowanieRekurencyjne, CopiesTreeIncludingSiblingWithSamePrefix)
{
    // The target starts with the source's path as text but is a sibling, so it must be copied, not
    // refused. The second copy also creates its missing parent folders.
    Narzedzia::copyRecurse(d + "/p_fstore", d + "/p_fstore_x_fstore");
    EXPECT_EQ(testy::czytajPlik(d + "/p_fstore_x_fstore/1/a.txt"), "alpha");
    Narzedzia::copyRecurse(d + "/p_fstore", d + "/new/deep/q_fstore");
    EXPECT_EQ(testy::czytajPlik(d + "/new/deep/q_fstore/1/sub/b.txt"), "beta");
    EXPECT_TRUE(QFileInfo(d + "/new/deep/q_fstore/1/sub").isDir());
}

TEST_F(KopiowanieRekurencyjne, OverwritesExistingFilesAndCopiesSingleFiles)
{
    QDir().mkpath(d + "/q_fstore/1");
    // The old content is longer than the new, so a copy that wrote over it without truncating
    // would leave a tail behind.
    testy::zapiszPlik(d + "/q_fstore/1/a.txt", "old and longer");
    Narzedzia::copyRecurse(d + "/p_fstore", d + "/q_fstore");
    EXPECT_EQ(testy::czytajPlik(d + "/q_fstore/1/a.txt"), "alpha");
    // A source that is a single file is copied to the target path itself.
    Narzedzia::copyRecurse(d + "/p_fstore/1/a.txt", d + "/single.txt");
    EXPECT_EQ(testy::czytajPlik(d + "/single.txt"), "alpha");
}

TEST_F(KopiowanieRekurencyjne, SymbolicLinksAreCopiedAsLinksNotFollowed)
{
    // A link to the store's own parent would make a following copy loop forever.
    fs::create_directory_symlink(d.toStdString(), (d + "/p_fstore/1/up").toStdString());
    fs::create_symlink("a.txt", (d + "/p_fstore/1/rel").toStdString());
    Narzedzia::copyRecurse(d + "/p_fstore", d + "/q_fstore");
    // The copied link keeps its absolute target as written. The relative link still resolves, now
    // to a.txt inside the copy.
    const fs::path up = (d + "/q_fstore/1/up").toStdString();
    ASSERT_TRUE(fs::is_symlink(up));
    EXPECT_EQ(fs::read_symlink(up), fs::path(d.toStdString()));
    EXPECT_TRUE(fs::is_symlink((d + "/q_fstore/1/rel").toStdString()));
    EXPECT_EQ(testy::czytajPlik(d + "/q_fstore/1/rel"), "alpha");
}

TEST_F(KopiowanieRekurencyjne, ATargetThatIsTheSourceThroughALinkIsRefused)
{
    // Compared as written the two differ; the links make the target the source or a folder in it.
    fs::create_symlink("a.txt", (d + "/p_fstore/1/rel").toStdString());
    fs::create_directory_symlink((d + "/p_fstore").toStdString(), (d + "/alias").toStdString());
    fs::create_directory_symlink((d + "/p_fstore/1").toStdString(), (d + "/jeden").toStdString());
    // In each case the target, followed through the links, is the source or a folder in it, even
    // though the paths differ as written.
    const struct {
        QString zrodlo;
        QString cel;
    } przypadki[] = {
        {d + "/p_fstore", d + "/alias"},       {d + "/p_fstore", d + "/alias/kopia"},
        {d + "/p_fstore", d + "/jeden/kopia"}, {d + "/alias", d + "/p_fstore/kopia"},
        {d + "/alias/", d + "/alias/1/kopia"},
    };
    for (const auto& p : przypadki) {
        try {
            Narzedzia::copyRecurse(p.zrodlo, p.cel);
            ADD_FAILURE() << "copied " << p.zrodlo.toStdString() << " into " << p.cel.toStdString();
        } catch (const Wyjatek& w) {
            EXPECT_EQ(w.komunikat(), tlumacz("UTILS_CANT_SAVE_FOLDER_IN_ITS_SUBFOLDER"));
        }
    }
    // The source is as it was: nothing copied into it, its own link kept.
    EXPECT_EQ(QDir(d + "/p_fstore").entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"1"});
    EXPECT_EQ(QDir(d + "/p_fstore/1").entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System),
              (QStringList{"a.txt", "rel", "sub"}));
    EXPECT_TRUE(fs::is_symlink((d + "/p_fstore/1/rel").toStdString()));
}

TEST_F(KopiowanieRekurencyjne, AFifoOrSocketBecomesAFolderWithoutBeingOpened)
{
    // Opening a FIFO for reading would wait for a writer for ever.
    ASSERT_EQ(::mkfifo((d + "/p_fstore/1/fifo").toLocal8Bit().constData(), 0600), 0);
    // bind creates the socket's file at the given path; closing the socket afterwards leaves that
    // file in place.
    const int gniazdo = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(gniazdo, 0);
    sockaddr_un adres{};
    adres.sun_family = AF_UNIX;
    const QByteArray sciezkaGniazda = (d + "/p_fstore/1/sub/gniazdo").toLocal8Bit();
    // The zero-initialized address supplies the terminating NUL, as long as the path fits with
    // room to spare.
    ASSERT_LT(static_cast<std::size_t>(sciezkaGniazda.size()), sizeof adres.sun_path);
    std::memcpy(adres.sun_path, sciezkaGniazda.constData(), static_cast<std::size_t>(sciezkaGniazda.size()));
    ASSERT_EQ(::bind(gniazdo, reinterpret_cast<sockaddr*>(&adres), sizeof adres), 0);
    ::close(gniazdo);

    Narzedzia::copyRecurse(d + "/p_fstore", d + "/q_fstore");
    // The FIFO and the socket each become an empty folder in the copy. The regular file next to
    // them is still copied, and the originals keep their kinds.
    EXPECT_TRUE(fs::is_directory((d + "/q_fstore/1/fifo").toStdString()));
    EXPECT_TRUE(fs::is_directory((d + "/q_fstore/1/sub/gniazdo").toStdString()));
    EXPECT_EQ(testy::czytajPlik(d + "/q_fstore/1/sub/b.txt"), "beta");
    EXPECT_TRUE(fs::is_fifo((d + "/p_fstore/1/fifo").toStdString()));
    EXPECT_TRUE(fs::is_socket((d + "/p_fstore/1/sub/gniazdo").toStdString()));
}

TEST_F(KopiowanieRekurencyjne, FileSystemFailurePropagatesWithItsMessage)
{
    // A source that does not exist gives a filesystem_error with a non-empty message, not a
    // Wyjatek.
    try {
        Narzedzia::copyRecurse(d + "/missing", d + "/elsewhere");
        FAIL() << "no failure";
    } catch (const fs::filesystem_error& e) {
        EXPECT_FALSE(komunikatWyjatku(e).isEmpty());
    }
}

// The atomic writer replaces the file it is given as an editor would: a new file gets the
// usual permissions, an old one keeps its own, a symbolic link stays a link to the file
// written, and a write given up leaves the old bytes and no temporary file.
TEST(ZapisAtomowy, ZastepujePlikJakEdytor)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QString plik = tmp.path() + QStringLiteral("/a.txt");
    const auto uprawnienia = [](const QString& s) {
        struct stat st { };
        EXPECT_EQ(::stat(QFile::encodeName(s).constData(), &st), 0);
        return st.st_mode & 07777;
    };
    const auto czytaj = [](const QString& s) {
        QFile f(s);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    };
    // umask can only be read by setting it, so it is set to 0 and immediately put back. A new file
    // is then expected to have 0666 without the masked bits.
    const mode_t maska = ::umask(0);
    ::umask(maska);

    Narzedzia::zapiszPlikAtomowo(plik, "one", 3);
    EXPECT_EQ(czytaj(plik), "one");
    EXPECT_EQ(uprawnienia(plik), 0666u & ~maska);

    // After a chmod to 0640, a second write must keep that mode instead of applying the default
    // again.
    ASSERT_EQ(::chmod(QFile::encodeName(plik).constData(), 0640), 0);
    Narzedzia::zapiszPlikAtomowo(plik, "two", 3);
    EXPECT_EQ(czytaj(plik), "two");
    EXPECT_EQ(uprawnienia(plik), 0640u);

    const QString dowiazanie = tmp.path() + QStringLiteral("/link.txt");
    fs::create_symlink("a.txt", dowiazanie.toStdString());
    // Writing through the link replaces the file it points to, and the link itself stays a link.
    Narzedzia::zapiszPlikAtomowo(dowiazanie, "three", 5);
    EXPECT_TRUE(fs::is_symlink(dowiazanie.toStdString()));
    EXPECT_EQ(czytaj(plik), "three");

    // Hidden entries are included in the listing, so a temporary file left behind would show up in
    // the comparison below.
    const QStringList przed = QDir(tmp.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    {
        // The writer is destroyed without being finished: the file keeps its old bytes and the
        // folder listing is unchanged.
        ZapisAtomowy porzucony(plik);
        porzucony.dopisz("four", 4);
    }
    EXPECT_EQ(czytaj(plik), "three");
    EXPECT_EQ(QDir(tmp.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), przed);
}
