/*
 * Tests for the ODT exporter: how text is escaped into ODF paragraph XML, the layout and
 * byte-for-byte repeatability of the zip package, the content of the card and statistics reports,
 * and how language, locale and write errors are handled. The Raporty fixture swaps the tool clock
 * for a lambda that reads its own zegar field, so a test moves time by assigning to zegar. Each
 * test also gets a fresh Dokument and a scratch folder. An ObslugaODT has to be filled by
 * generujDokumentWpisu or generujDokumentStatystyk before zapiszPlikODT writes the package; the
 * dopisz methods return only the body fragment. rozpakuj checks every member twice, once through
 * its local header and once through libzip's central directory, so a package test sees members in
 * the order they were stored.
 */
#include "core/dokument.h"
#include "core/obsluga_odt.h"
#include "core/tlumaczenia.h"
#include "support/test_support.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QXmlStreamReader>
#include <clocale>
#include <cstring>
#include <gtest/gtest.h>
#include <locale>
#include <zip.h>
#include <zlib.h>

namespace {

// All expected dates below come from this value plus seconds: for example, +3600 reads as 00:13:20
// on the next day.
constexpr PunktCzasu chwila = 1700000000; // 2023.11.14 23:13:20 in Warsaw

// One package member as rozpakuj found it: its name and its stored bytes, which are the content
// itself because nothing is compressed.
struct Czlonek {
    std::string nazwa;
    QByteArray dane;
};

// Reads a little-endian 16-bit field, which is how ZIP headers store integers: bytes 0x50 0x4b
// give 0x4b50. Both bytes must exist; rozpakuj makes sure of this by checking that a full 30-byte
// header remains.
std::uint32_t u16(const QByteArray& b, qsizetype i)
{
    return std::uint8_t(b[i]) | std::uint32_t(std::uint8_t(b[i + 1])) << 8;
}

// Puts two little-endian halves together. u16 returns a 32-bit value, so shifting the high half
// left by 16 cannot overflow.
std::uint32_t u32(const QByteArray& b, qsizetype i)
{
    return u16(b, i) | u16(b, i + 2) << 16;
}

QByteArray przeczytaj(const QString& sciezka)
{
    QFile f(sciezka);
    // A failed open is logged as a non-fatal failure naming the path, and the test carries on with
    // whatever readAll returns.
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << sciezka.toStdString();
    return f.readAll();
}

// Walks the local headers from the first byte, checking what every member of the package
// must have: stored, DOS time and date 0, sizes and zlib's CRC-32 in the header itself.
// Then reads the archive again through its central directory with libzip.
std::vector<Czlonek> rozpakuj(const QString& sciezka)
{
    const QByteArray plik = przeczytaj(sciezka);
    std::vector<Czlonek> czlonki;
    qsizetype i = 0;
    // 30 is the fixed size of a local file header. The walk stops at the first bytes that lack the
    // local header signature, which is where the central directory starts, or when fewer than 30
    // bytes remain.
    while (i + 30 <= plik.size() && u32(plik, i) == 0x04034b50) {
        // Field offsets within the local header: flags at 6, method at 8, DOS time at 10, date at
        // 12, CRC at 14, compressed size at 18, full size at 22, name length at 26 and extra field
        // length at 28.
        const std::uint32_t flagi = u16(plik, i + 6), metoda = u16(plik, i + 8);
        const std::uint32_t czas = u16(plik, i + 10), data = u16(plik, i + 12), crc = u32(plik, i + 14);
        const std::uint32_t rozmiar = u32(plik, i + 18), rozmiarPelny = u32(plik, i + 22);
        const std::uint32_t dlNazwy = u16(plik, i + 26), dlDodatku = u16(plik, i + 28);
        // The data follows the name and the extra field. It is cut at the compressed size, which
        // equals the real content only because the method must be stored.
        Czlonek c{plik.mid(i + 30, dlNazwy).toStdString(), plik.mid(i + 30 + dlNazwy + dlDodatku, rozmiar)};
        // Any expectation failure in this iteration names the member.
        SCOPED_TRACE(c.nazwa);
        EXPECT_EQ(flagi & 0x8, 0u); // sizes and CRC up front, no data descriptor
        EXPECT_EQ(metoda, 0u); // stored
        EXPECT_EQ(czas, 0u);
        EXPECT_EQ(data, 0u);
        EXPECT_EQ(rozmiar, rozmiarPelny);
        // zlib's crc32 seeded with 0 gives the standard CRC-32 of the whole content. It must match
        // the value in the header, because no data descriptor follows the data.
        EXPECT_EQ(crc, crc32(0, reinterpret_cast<const Bytef*>(c.dane.constData()), uInt(c.dane.size())));
        if (czlonki.empty()) {
            EXPECT_EQ(dlDodatku, 0u); // mimetype readable at a fixed offset
        }
        // Moves to the next header. For mimetype: 30 + 8 for the name + 0 extra + 39 content bytes
        // puts the next header at offset 77.
        i += 30 + dlNazwy + dlDodatku + rozmiar;
        czlonki.push_back(std::move(c));
    }

    int blad = 0;
    // ZIP_CHECKCONS makes libzip also check the central directory against the local headers, so
    // any mismatch between the two makes the open fail.
    zip_t* z = zip_open(sciezka.toLocal8Bit().constData(), ZIP_RDONLY | ZIP_CHECKCONS, &blad);
    EXPECT_NE(z, nullptr) << "libzip error " << blad;
    if (!z)
        return {};
    EXPECT_EQ(zip_get_num_entries(z, 0), zip_int64_t(czlonki.size()));
    // The loop is bounded by both counts, so a count mismatch already reported above cannot index
    // past the end of the vector.
    for (zip_uint64_t k = 0; k < zip_uint64_t(zip_get_num_entries(z, 0)) && k < czlonki.size(); ++k) {
        zip_stat_t st;
        zip_stat_index(z, k, 0, &st);
        EXPECT_EQ(st.name, czlonki[k].nazwa);
        EXPECT_EQ(st.comp_method, ZIP_CM_STORE);
        // The buffer is sized to the uncompressed length and left uninitialised, because zip_fread
        // overwrites all of it.
        QByteArray dane(qsizetype(st.size), Qt::Uninitialized);
        zip_file_t* f = zip_fopen_index(z, k, 0);
        EXPECT_EQ(zip_fread(f, dane.data(), st.size), zip_int64_t(st.size));
        zip_fclose(f);
        // The content read through the central directory must match what the local walk found,
        // which proves both point at the same bytes.
        EXPECT_EQ(dane, czlonki[k].dane);
    }
    zip_close(z);
    return czlonki;
}

// Returns the content of the first member with this name. A missing member is logged as a failure
// and yields an empty array, so later contains checks fail instead of crashing.
QByteArray czlonek(const std::vector<Czlonek>& czlonki, const std::string& nazwa)
{
    for (const Czlonek& c : czlonki)
        if (c.nazwa == nazwa)
            return c.dane;
    ADD_FAILURE() << "no member " << nazwa;
    return {};
}

// Well-formed, with every prefix declared.
void sprawdzXml(const QByteArray& xml, const std::string& nazwa)
{
    QXmlStreamReader r(xml);
    // The reader halts at its first problem, including an undeclared namespace prefix, and
    // hasError reports it after the loop.
    while (!r.atEnd())
        r.readNext();
    EXPECT_FALSE(r.hasError()) << nazwa << ": " << r.errorString().toStdString() << " at line " << r.lineNumber();
}

QList<QByteArray> linie(const QByteArray& tekst)
{
    // A text ending in a newline gives an empty last element.
    return tekst.split('\n');
}

class Raporty : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Every test starts in English because the expected labels are English, and one test
        // switches to Polish partway through.
        ustawJezyk("en");
        // The lambda reads zegar each time it is called instead of copying it, so a later
        // assignment to zegar moves the document's clock.
        Narzedzia::ustawZegar([this] { return zegar; });
        dok = std::make_unique<Dokument>(nullptr);
        folder = testy::folderDomowy() + QStringLiteral("/raporty");
        // mkpath also creates any missing parent folders.
        QDir().mkpath(folder);
    }
    void TearDown() override
    {
        // Putting back the default clock before the fixture is destroyed keeps later code from
        // calling a lambda whose captured this no longer exists.
        Narzedzia::ustawZegar({});
        ustawJezyk("en");
        // Removes every exported package, so files from one test never reach the next.
        QDir(folder).removeRecursively();
    }

    // Creates a card in the given list with its initial and current estimations set.
    Wpis* karta(GlobalnaListaWpisow& lista, OszacowanieWpisu poczatkowe, OszacowanieWpisu aktualne)
    {
        Wpis* w = dok->tworzWpisWGlobalnejLiscie(&lista);
        w->oszacowaniePoczatkowe(poczatkowe);
        w->oszacowanieAktualne(aktualne);
        return w;
    }

    // Uses a fresh exporter for each call, so nothing carries over between exports. Returns the
    // path it wrote to.
    QString eksportujWpis(Wpis& w, const QString& nazwa = QStringLiteral("karta.odt"))
    {
        ObslugaODT odt;
        odt.generujDokumentWpisu(w);
        odt.zapiszPlikODT(folder + u'/' + nazwa);
        return folder + u'/' + nazwa;
    }

    QString eksportujStatystyki(const QString& nazwa = QStringLiteral("statystyki.odt"))
    {
        ObslugaODT odt;
        odt.generujDokumentStatystyk(*dok);
        odt.zapiszPlikODT(folder + u'/' + nazwa);
        return folder + u'/' + nazwa;
    }

    // Reset to chwila for each test, because gtest builds a new fixture per test.
    PunktCzasu zegar = chwila;
    std::unique_ptr<Dokument> dok;
    QString folder;
};

// Builds a string from raw UTF-16 code units. This allows lone surrogate halves and U+FFFE/U+FFFF,
// which a valid literal cannot hold.
QString zJednostek(std::initializer_list<char16_t> jednostki)
{
    QString wynik;
    for (char16_t j : jednostki)
        wynik += QChar(j);
    return wynik;
}

TEST(KodowanieODT, EscapesInOrderBreaksLinesAndDropsWhatXmlForbids)
{
    ObslugaODT odt;
    // Each pair is the input text and the exact UTF-8 bytes expected. In "a b  c   d" the first
    // space of each run stays plain and the rest become text:s, so three spaces give " <text:s
    // text:c=\"2\"/>". A run with no character before it, as in "  x ", is all elements.
    const std::pair<QString, QByteArray> przypadki[] = {
        {QStringLiteral("a<b & c's \"q\" >"), "a&lt;b &amp; c&apos;s &quot;q&quot; &gt;"},
        {QStringLiteral("&lt;"), "&amp;lt;"}, // "&" first: an entity in the text stays text
        {QStringLiteral("one\ntwo\n"), "one<text:line-break/>two<text:line-break/>"},
        {QStringLiteral("tab\tcr\r"), "tab<text:tab/>cr<text:s/>"},
        // A space between two characters stays plain; a run's others become space elements.
        {QStringLiteral("a b  c   d"), "a b <text:s/>c <text:s text:c=\"2\"/>d"},
        {QStringLiteral("  x "), "<text:s text:c=\"2\"/>x<text:s/>"},
        {QStringLiteral("a \n b"), "a<text:s/><text:line-break/><text:s/>b"},
        {QStringLiteral("a\r b"), "a <text:s/>b"}, // a CR is a space of the run
        {QStringLiteral("a\rb"), "a b"},
        {QString::fromUtf8("zażółć €"), QByteArray("zażółć €")},
        {QString::fromUtf8("\xF0\x9F\x98\x80"), QByteArray("\xF0\x9F\x98\x80")}, // beyond 16 bits
        // Dropped: C0 controls but tab, LF, CR; U+FFFE, U+FFFF; half a surrogate pair.
        {zJednostek({'a', 0x01, 'b', 0x00, 'c', 0x08, 'd', 0x0B, 'e', 0x0C, 'f', 0x1F, 'g', 0xFFFE, 0xFFFF, 0xD800, 'h',
                     0xDC00}),
         "abcdefgh"},
        {QString(), QByteArray()},
    };
    // The message shows the input, so a failing case can be identified.
    for (const auto& [tekst, oczekiwany] : przypadki)
        EXPECT_EQ(odt.kodujDlaODTXML(tekst), oczekiwany) << tekst.toStdString();
}

// Reads a paragraph's content back by the strictest white-space rules readers apply: each
// run of spaces, tabs, CRs and LFs in the characters is one space, kept only after a
// character of the text and before another or a space element; elements give the
// characters they stand for. A space that survives this survives every reader.
QString odczytajAkapit(const QByteArray& tresc)
{
    // Wraps the fragment in a text:p that declares the text namespace, so prefixed elements such
    // as text:s parse.
    QXmlStreamReader r("<text:p xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\">" + tresc + "</text:p>");
    enum Rodzaj { tekst, bialy, element }; // white space of the characters, or given by an element
    struct Znak {
        QChar z;
        Rodzaj rodzaj;
    };
    std::vector<Znak> znaki;
    // Stops at the end of the document or at the first parse error. The error is reported after
    // the loop.
    while (r.readNext() != QXmlStreamReader::EndDocument && !r.hasError()) {
        if (r.isCharacters()) {
            for (QChar z : r.text())
                znaki.push_back({z, z == u' ' || z == u'\t' || z == u'\r' || z == u'\n' ? bialy : tekst});
        } else if (r.isStartElement() && r.name() != u"p") {
            if (r.name() == u"s") {
                const auto c = r.attributes().value(QStringLiteral("text:c"));
                // A missing text:c means one space. text:c="2" adds two element spaces.
                znaki.insert(znaki.end(), c.isEmpty() ? 1 : c.toInt(), {u' ', element});
            } else if (r.name() == u"tab") {
                znaki.push_back({u'\t', element});
            } else if (r.name() == u"line-break") {
                znaki.push_back({u'\n', element});
            } else {
                ADD_FAILURE() << "unexpected element " << r.name().toString().toStdString();
            }
        }
    }
    EXPECT_FALSE(r.hasError()) << r.errorString().toStdString() << " in " << tresc.toStdString();
    QString wynik;
    // Non-white entries are copied as they are. Each run of white characters collapses to at most
    // one space.
    for (std::size_t i = 0; i < znaki.size(); ++i) {
        if (znaki[i].rodzaj != bialy) {
            wynik += znaki[i].z;
            continue;
        }
        const std::size_t poczatek = i;
        while (i + 1 < znaki.size() && znaki[i + 1].rodzaj == bialy)
            ++i;
        // Only a real text character counts as coming before the run, not an element. After
        // "<text:line-break/>", a following " b" therefore loses its space, as the strict rule
        // requires.
        const bool poZnaku = poczatek > 0 && znaki[poczatek - 1].rodzaj == tekst;
        // After the run, a text character or a text:s space keeps it. So "a <text:s/>b" reads back
        // as "a  b", while a run at the very end is dropped.
        const bool przedZnakiem = i + 1 < znaki.size() && (znaki[i + 1].rodzaj == tekst || znaki[i + 1].z == u' ');
        if (poZnaku && przedZnakiem)
            wynik += u' ';
    }
    return wynik;
}

TEST(KodowanieODT, TabsAndRunsOfSpacesReadBackAsTyped)
{
    ObslugaODT odt;
    // Characters the encoder must drop. Putting them between spaces checks that dropping them does
    // not leave two plain spaces that a reader would merge.
    const QString zabronione = zJednostek({0x01, 0x0B, 0x1F, 0xFFFE});
    const QString przypadki[] = {
        QStringLiteral("#16: a\tb\tc\td"),
        QStringLiteral("two  spaces, three   spaces"),
        QStringLiteral("line one\n    indented four"),
        QStringLiteral("\tleading tab"),
        QStringLiteral("   leading spaces"),
        QStringLiteral("#16:  a title with a leading space"),
        QStringLiteral("trailing space "),
        QStringLiteral("trailing spaces   "),
        QStringLiteral(" "),
        QStringLiteral("     "),
        QStringLiteral("\t"),
        QStringLiteral("\t\t"),
        QStringLiteral("a\t b \tc \t d"),
        QStringLiteral("end of line \n  next\n\n \n"),
        QStringLiteral("col1\tcol2\t\tcol4\n\tindented by a tab"),
        QStringLiteral("<a>  &  'b'\t\"c\" "),
        QString::fromUtf8("\xF0\x9F\x98\x80  zażółć \xF0\x9F\x98\x80"),
        u' ' + zabronione + QStringLiteral(" x") + zabronione + u' ',
        QStringLiteral("a ") + zabronione + QStringLiteral(" b") + zabronione + QStringLiteral("c"),
        // A CR reads back as the space the board shows for it.
        QStringLiteral("two\r\rcrs"),
        QStringLiteral("\rlead"),
        QStringLiteral("a\r\nb"),
        QStringLiteral("end\r"),
        QStringLiteral("a\rb \r c\r") + zabronione + QStringLiteral("\rd"),
    };
    for (const QString& tekst : przypadki) {
        // The expected reading is the input with the forbidden characters removed and each CR
        // turned into a space, just as the encoder writes CRs.
        QString oczekiwany = tekst;
        for (QChar z : zabronione)
            oczekiwany.remove(z);
        oczekiwany.replace(u'\r', u' ');
        // On failure the encoded bytes are printed, since the readback alone hides where a space
        // was lost.
        EXPECT_EQ(odczytajAkapit(odt.kodujDlaODTXML(tekst)), oczekiwany) << odt.kodujDlaODTXML(tekst).toStdString();
    }
}

TEST_F(Raporty, TheCardReportPackage)
{
    Wpis* w = karta(dok->globalnaListaWTrakcie, OszacowanieWpisu::punkty5, OszacowanieWpisu::punkty3);
    w->tytul(QStringLiteral("a<b & c's"));
    w->opis(QStringLiteral("first line\nsecond line"));
    w->typWpisu(TypWpisu::blad);
    // Only the modification date moves forward an hour. The creation date stays at chwila from
    // when karta ran, and the export also happens at chwila+3600.
    zegar = chwila + 3600;
    w->dataModyfikacji(zegar);

    const auto czlonki = rozpakuj(eksportujWpis(*w));
    std::vector<std::string> nazwy;
    for (const Czlonek& c : czlonki)
        nazwy.push_back(c.nazwa);
    // The order is checked exactly: mimetype must be first for the fixed-offset check in rozpakuj.
    EXPECT_EQ(nazwy, (std::vector<std::string>{"mimetype", "META-INF/manifest.xml", "manifest.rdf", "settings.xml",
                                               "meta.xml", "styles.xml", "content.xml"}));
    // Stops here if the count is wrong, so czlonki[0] below is always in range.
    ASSERT_EQ(czlonki.size(), 7u);
    EXPECT_EQ(czlonki[0].dane, "application/vnd.oasis.opendocument.text");
    for (const Czlonek& c : czlonki)
        if (c.nazwa != "mimetype") {
            sprawdzXml(c.dane, c.nazwa);
            // Only the two manifests start with an XML declaration; every other XML member must
            // not.
            EXPECT_EQ(c.dane.startsWith("<?xml"), c.nazwa == "META-INF/manifest.xml" || c.nazwa == "manifest.rdf")
                << c.nazwa;
        }

    const QByteArray content = czlonek(czlonki, "content.xml");
    // 23 is the length of "</text:sequence-decls>\n", so cialo starts at the first body line.
    const QByteArray cialo = content.mid(content.indexOf("</text:sequence-decls>\n") + 23);
    // Estimation prints the current value and then the initial one, so punkty3 over punkty5 gives
    // "3/5". The list of the cards in progress gives "State: Started".
    const QByteArray oczekiwane =
        "            <text:h text:style-name=\"P3\" text:outline-level=\"1\">#1: a&lt;b &amp; c&apos;s</text:h>\n"
        "            <text:h text:style-name=\"P6\" text:outline-level=\"2\">Description:</text:h>\n"
        "            <text:p text:style-name=\"P5\">first line<text:line-break/>second line</text:p>\n"
        "            <text:h text:style-name=\"P6\" text:outline-level=\"2\">Parameters:</text:h>\n"
        "            <text:p text:style-name=\"P4\">Type: Bug</text:p>\n"
        "            <text:p text:style-name=\"P4\">State: Started</text:p>\n"
        "            <text:p text:style-name=\"P4\">Estimation: 3/5</text:p>\n"
        "            <text:p text:style-name=\"P4\">Create date: 2023.11.14 23:13:20</text:p>\n"
        "            <text:p text:style-name=\"P4\">Modification date: 2023.11.15 00:13:20</text:p>\n"
        "        </office:text>\n"
        "    </office:body>\n"
        "</office:document-content>\n";
    EXPECT_EQ(cialo, oczekiwane);
    // The comment-date style is declared in content.xml even when the card has no comments.
    EXPECT_TRUE(content.contains("<style:style style:name=\"P9\" style:family=\"paragraph\" "
                                 "style:parent-style-name=\"Comment_20_date\""));

    const QByteArray style = czlonek(czlonki, "styles.xml");
    for (const char* nazwa : {"Heading_20_1", "Heading_20_2", "Text_20_Body", "Text_20_Body_20_Bold",
                              "Comment_20_content", "Comment_20_date", "Activity_20_content"})
        EXPECT_TRUE(style.contains(QByteArray("style:name=\"") + nazwa + '"')) << nazwa;
    // Checks the A4 page size and the master page that points to layout pm1.
    EXPECT_TRUE(style.contains("fo:page-width=\"21.001cm\" fo:page-height=\"29.7cm\""));
    EXPECT_TRUE(style.contains("<style:master-page style:name=\"Standard\" style:page-layout-name=\"pm1\"/>"));

    const QByteArray meta = czlonek(czlonki, "meta.xml");
    // Both meta dates come from the clock at export time, chwila+3600. A single export gives an
    // editing time of zero and one editing cycle.
    EXPECT_TRUE(meta.contains("\n<meta:creation-date>2023-11-15T00:13:20</meta:creation-date>\n"
                              "<dc:date>2023-11-15T00:13:20</dc:date>\n"
                              "<meta:editing-duration>PT0S</meta:editing-duration>\n"
                              "<meta:editing-cycles>1</meta:editing-cycles>\n"))
        << meta.toStdString();
    EXPECT_TRUE(meta.contains("\nZelvaro\n"));
}

// Two unestimated cards print "To evaluate" on both sides, and empty sections add no headings.
TEST_F(Raporty, AnEmptyDescriptionAndNoCommentsLeaveTheirHeadingsOut)
{
    Wpis* w = karta(dok->globalnaListaNowe, OszacowanieWpisu::doOszacowania, OszacowanieWpisu::doOszacowania);
    ObslugaODT odt;
    // dopiszWpis returns only the body lines, so no package or generate step is needed.
    const QByteArray cialo = odt.dopiszWpis(*w);
    EXPECT_FALSE(cialo.contains("Description:"));
    EXPECT_FALSE(cialo.contains("Comments"));
    EXPECT_FALSE(cialo.contains("Activities"));
    EXPECT_TRUE(cialo.contains("<text:p text:style-name=\"P4\">Estimation: To evaluate/To evaluate</text:p>\n"));
}

TEST_F(Raporty, CommentsAreCountedAndListedInCardOrder)
{
    Wpis* w = karta(dok->globalnaListaNowe, OszacowanieWpisu::punkty1, OszacowanieWpisu::punkty1);
    Wpis* inny = karta(dok->globalnaListaNowe, OszacowanieWpisu::punkty1, OszacowanieWpisu::punkty1);
    // Comments for the two cards alternate, so w gets comment numbers 1, 3 and 5. The minute step
    // between rounds gives times of 23:13:20, 23:14:20 and 23:15:20.
    for (const char* tekst : {"first", "x < y\nsecond line", "third"}) {
        dok->komentarze.dodajKomentarz(w, QString::fromUtf8(tekst));
        dok->komentarze.dodajKomentarz(inny, QStringLiteral("not this card"));
        zegar += 60;
    }
    ObslugaODT odt;
    const QByteArray cialo = odt.dopiszWpis(*w);
    const qsizetype od = cialo.indexOf(
        "            <text:h text:style-name=\"P6\" text:outline-level=\"2\">Comments (3):");
    ASSERT_GE(od, 0) << cialo.toStdString();
    // Everything from the heading to the end of the body must match exactly: only w's three
    // comments, in the order they were added.
    EXPECT_EQ(cialo.mid(od),
              "            <text:h text:style-name=\"P6\" text:outline-level=\"2\">Comments (3):</text:h>\n"
              "            <text:p text:style-name=\"P2\">#C:1</text:p>\n"
              "            <text:p text:style-name=\"P7\">first</text:p>\n"
              "            <text:p text:style-name=\"P9\">2023.11.14 23:13:20</text:p>\n"
              "            <text:p text:style-name=\"P2\">#C:3</text:p>\n"
              "            <text:p text:style-name=\"P7\">x &lt; y<text:line-break/>second line</text:p>\n"
              "            <text:p text:style-name=\"P9\">2023.11.14 23:14:20</text:p>\n"
              "            <text:p text:style-name=\"P2\">#C:5</text:p>\n"
              "            <text:p text:style-name=\"P7\">third</text:p>\n"
              "            <text:p text:style-name=\"P9\">2023.11.14 23:15:20</text:p>\n");
}

TEST_F(Raporty, TheCardsOwnActivityRecordsFollowItsComments)
{
    Wpis* w = karta(dok->globalnaListaNowe, OszacowanieWpisu::punkty1, OszacowanieWpisu::punkty1);
    Wpis* inny = karta(dok->globalnaListaNowe, OszacowanieWpisu::punkty1, OszacowanieWpisu::punkty1);
    // A record for the other card. It must not appear in w's list.
    dok->aktywnosci.dodajAktywnoscWpisDodano(zegar, inny);
    dok->aktywnosci.dodajAktywnoscWpisZmienionoStatus(zegar, w, StatusWpisu::nowy, StatusWpisu::rozpoczety);
    zegar += 90;
    Komentarz* k = dok->komentarze.dodajKomentarz(w, QStringLiteral("it's <done>"));
    // The expected text is built from this record's own short description, run through the same
    // encoder, so the test does not depend on its exact wording.
    Aktywnosc* rekordKomentarza = dok->aktywnosci.dodajAktywnoscWpisDodanoKomentarz(zegar, w, k);

    ObslugaODT odt;
    const QByteArray cialo = odt.dopiszWpis(*w);
    const qsizetype od = cialo.indexOf("Comments (1):");
    ASSERT_GE(od, 0) << cialo.toStdString();
    // Of the three records only w's two are listed, dated chwila and chwila+90 (23:14:50). Each
    // entry ends with an empty P1 paragraph.
    const QByteArray oczekiwane =
        "            <text:h text:style-name=\"P6\" text:outline-level=\"2\">Activities (2):</text:h>\n"
        "            <text:p text:style-name=\"P2\">#A2</text:p>\n"
        "            <text:p text:style-name=\"P4\">Date: 2023.11.14 23:13:20</text:p>\n"
        "            <text:p text:style-name=\"P8\">Kanban card state changed from New to Started.</text:p>\n"
        "            <text:p text:style-name=\"P1\"/>\n"
        "            <text:p text:style-name=\"P2\">#A3</text:p>\n"
        "            <text:p text:style-name=\"P4\">Date: 2023.11.14 23:14:50</text:p>\n"
        "            <text:p text:style-name=\"P8\">"
        + odt.kodujDlaODTXML(rekordKomentarza->krotkiOpisZmiany())
        + "</text:p>\n"
          "            <text:p text:style-name=\"P1\"/>\n";
    EXPECT_TRUE(cialo.endsWith(oczekiwane)) << cialo.toStdString();
    EXPECT_TRUE(cialo.contains("it&apos;s &lt;done&gt;"));
    // The comments section comes before the activities section.
    EXPECT_LT(od, cialo.indexOf("Activities (2):"));
}

TEST_F(Raporty, TheLanguageOfTheStylesAndLabelsFollowsTheInterface)
{
    Wpis* w = karta(dok->globalnaListaNowe, OszacowanieWpisu::punkty1, OszacowanieWpisu::punkty1);
    ObslugaODT angielski;
    angielski.generujDokumentWpisu(*w);
    ustawJezyk("pl");
    ObslugaODT polski;
    polski.generujDokumentWpisu(*w);

    // The language and country appear exactly twice in styles.xml.
    EXPECT_EQ(angielski.stylesXml().count("fo:language=\"en\" fo:country=\"US\""), 2);
    EXPECT_FALSE(angielski.stylesXml().contains("\"pl\""));
    EXPECT_EQ(polski.stylesXml().count("fo:language=\"pl\" fo:country=\"PL\""), 2);
    // Otherwise the same text, character for character.
    QByteArray zPolskiego = polski.stylesXml();
    zPolskiego.replace("fo:language=\"pl\" fo:country=\"PL\"", "fo:language=\"en\" fo:country=\"US\"");
    // After the Polish language is swapped for English, the two styles.xml files are byte-for-byte
    // the same, so language is the only thing that differs.
    EXPECT_EQ(zPolskiego, angielski.stylesXml());

    EXPECT_TRUE(polski.contentXml().contains(tlumacz("ODT_STORY_PARAMS_TITLE").toUtf8()));
    // If the Polish translation matched the English label, the contains check above would prove
    // nothing.
    EXPECT_NE(tlumacz("ODT_STORY_PARAMS_TITLE"), QStringLiteral("Parameters:"));
}

TEST_F(Raporty, TheStatisticsReport)
{
    using O = OszacowanieWpisu;
    dok->nazwaProjektu(QStringLiteral("Tom & Jerry"));
    dok->opisProjektu(QStringLiteral("line 1\nline <2>"));
    // Two done cards and one new card give the card-count progress of 2/3 = 66.67% seen below.
    karta(dok->globalnaListaZrobione, O::punkty5, O::punkty0);
    karta(dok->globalnaListaZrobione, O::punkty5, O::punkty0)->typWpisu(TypWpisu::blad);
    karta(dok->globalnaListaNowe, O::punkty3, O::punkty8);
    zegar = chwila + 10 * 86400 + 3600; // ten days and an hour later
    // The figures are computed here, with the clock at ten days and an hour past chwila. That is
    // why the report date is 2023.11.25 00:13:20.
    dok->statystyki.przeliczDaneRozszerzone();
    zegar += 999; // the report shows the figures as computed, not the time of the export

    const auto czlonki = rozpakuj(eksportujStatystyki());
    ASSERT_EQ(czlonki.size(), 7u);
    for (const Czlonek& c : czlonki)
        if (c.nazwa != "mimetype")
            sprawdzXml(c.dane, c.nazwa);
    const QByteArray content = czlonek(czlonki, "content.xml");
    const QByteArray style = czlonek(czlonki, "styles.xml");
    for (const char* nazwa : {"Header", "Table_20_Contents", "Heading_20_1", "Text_20_Body_20_Bold"})
        EXPECT_TRUE(style.contains(QByteArray("style:name=\"") + nazwa + '"')) << nazwa;
    // These table and cell style names must be declared in content.xml for the cell references
    // below to resolve.
    for (const char* nazwa : {"Project", "Project.A", "Project.B2", "Table1", "Table1.A", "Table1.B1", "P9"})
        EXPECT_TRUE(content.contains(QByteArray("<style:style style:name=\"") + nazwa + '"')) << nazwa;

    // Skips the same 23-character end marker as in the card report.
    const QByteArray cialo = content.mid(content.indexOf("</text:sequence-decls>\n") + 23);
    const QByteArray poczatek =
        "            <text:h text:style-name=\"P9\" text:outline-level=\"1\">Project state report</text:h>\n"
        "            <table:table table:name=\"Project\" table:style-name=\"Project\">\n"
        "                <table:table-column table:style-name=\"Project.A\"/>\n"
        "                <table:table-column table:style-name=\"Project.B\"/>\n"
        "                <table:table-row>\n"
        "                    <table:table-cell table:style-name=\"Project.A1\" office:value-type=\"string\">\n"
        "                        <text:p text:style-name=\"Table_20_Contents\">Project name</text:p>\n"
        "                    </table:table-cell>\n"
        "                    <table:table-cell table:style-name=\"Project.B1\" office:value-type=\"string\">\n"
        "                        <text:p text:style-name=\"Table_20_Contents\">Tom &amp; Jerry</text:p>\n"
        "                    </table:table-cell>\n"
        "                </table:table-row>\n"
        "                <table:table-row>\n"
        "                    <table:table-cell table:style-name=\"Project.A2\" office:value-type=\"string\">\n"
        "                        <text:p text:style-name=\"Table_20_Contents\">Project description</text:p>\n"
        "                    </table:table-cell>\n"
        "                    <table:table-cell table:style-name=\"Project.B2\" office:value-type=\"string\">\n"
        "                        <text:p text:style-name=\"Table_20_Contents\">line 1<text:line-break/>line &lt;2&gt;</text:p>\n"
        "                    </table:table-cell>\n"
        "                </table:table-row>\n"
        "            </table:table>\n"
        "            <text:h text:style-name=\"P8\" text:outline-level=\"1\"/>\n"
        "            <table:table table:name=\"Table1\" table:style-name=\"Table1\">\n"
        "                <table:table-column table:style-name=\"Table1.A\"/>\n"
        "                <table:table-column table:style-name=\"Table1.B\"/>\n"
        "                <table:table-row>\n"
        "                    <table:table-cell table:style-name=\"Table1.A1\" office:value-type=\"string\">\n"
        "                        <text:p text:style-name=\"P5\">Report date</text:p>\n"
        "                    </table:table-cell>\n"
        "                    <table:table-cell table:style-name=\"Table1.B1\" office:value-type=\"string\">\n"
        "                        <text:p text:style-name=\"Table_20_Contents\">2023.11.25 00:13:20</text:p>\n"
        "                    </table:table-cell>\n"
        "                </table:table-row>\n";
    EXPECT_TRUE(cialo.startsWith(poczatek)) << cialo.toStdString();
    // The body has to close right after the last statistics row.
    EXPECT_TRUE(
        cialo.endsWith("                </table:table-row>\n            </table:table>\n        </office:text>\n"
                       "    </office:body>\n</office:document-content>\n"));

    // Every row: label and value, in order.
    const std::vector<std::pair<const char*, const char*>> wiersze = {
        {"Report date", "2023.11.25 00:13:20"},
        {"Project creation date", "2023.11.14 23:13:20"},
        {"Duration in days", "10.04"},
        {"Duration in weeks", "1.43"},
        {"Duration in months", "0.37"}, // 11 days of November's 30
        {"Total kanban card count", "3"},
        {"Progress by kanban cards count", "66.67% (2/3)"},
        {"Progress by estimation points", "55.56% (10/18)"},
        {"Number of fixed bugs", "1/1"},
        {"Number of achieved features", "1/2"},
        {"Number of completed infrastructure works", "0/0"},
        {"Number of completed release works", "0/0"},
        {"Number of completed other works", "0/0"},
        {"Number of achieved milestones", "0/0"},
        {"Average daily number of achieved cards", "0.20"},
        {"Average daily number of achieved estimation points", "1.00"},
        {"Average weekly number of achieved cards", "1.39"},
        {"Average weekly number of achieved estimation points", "6.97"},
        {"Average monthly number of achieved cards", "2.00"}, // at most one month: the total
        {"Average monthly number of achieved estimation points", "10.00"},
    };
    // The search starts at the second table, so the project table above does not add rows.
    const qsizetype tabela = cialo.indexOf("table:name=\"Table1\"");
    std::vector<std::pair<std::string, std::string>> znalezione;
    const QList<QByteArray> l = linie(cialo.mid(tabela));
    // Each label is a P5 paragraph. Its value is three lines further down, after the closing cell
    // tag and the next cell's opening tag.
    for (qsizetype i = 0; i + 3 < l.size(); ++i)
        if (l[i].startsWith("                        <text:p text:style-name=\"P5\">")) {
            // Takes the text between the first '>' and the last "</text:p>" on the line, which is
            // the paragraph content.
            const auto tekst = [](const QByteArray& linia) {
                const qsizetype a = linia.indexOf('>') + 1;
                return linia.mid(a, linia.lastIndexOf("</text:p>") - a).toStdString();
            };
            znalezione.emplace_back(tekst(l[i]), tekst(l[i + 3]));
        }
    // Stops here if the row count differs, so the indexed comparisons below stay in range.
    ASSERT_EQ(znalezione.size(), wiersze.size());
    for (std::size_t i = 0; i < wiersze.size(); ++i) {
        EXPECT_EQ(znalezione[i].first, wiersze[i].first);
        EXPECT_EQ(znalezione[i].second, wiersze[i].second) << wiersze[i].first;
    }
}

TEST_F(Raporty, AnEmptyProjectReportsZeroOfZero)
{
    dok->statystyki.przeliczDaneRozszerzone();
    ObslugaODT odt;
    const QByteArray cialo = odt.dopiszStatystyki(*dok);
    // With no cards, both percentages show 0.00% (0/0) and the six per-type counts show 0/0. The
    // division by zero gives no NaN or other stray text.
    EXPECT_EQ(cialo.count(">0.00% (0/0)</text:p>"), 2);
    EXPECT_EQ(cialo.count(">0/0</text:p>"), 6);
}

// The user's locale must not reach the numbers: no "66,67" under a Polish locale.
TEST_F(Raporty, NumbersIgnoreThePolishLocale)
{
    using O = OszacowanieWpisu;
    karta(dok->globalnaListaZrobione, O::punkty5, O::punkty0);
    karta(dok->globalnaListaZrobione, O::punkty5, O::punkty0);
    karta(dok->globalnaListaNowe, O::punkty3, O::punkty8);
    dok->statystyki.przeliczDaneRozszerzone();

    // The name is copied into a std::string because the pointer setlocale returns may be
    // overwritten by the next setlocale call.
    const std::string dawnyC = std::setlocale(LC_ALL, nullptr);
    // A default-constructed std::locale is a copy of the current global locale, so it can be put
    // back later.
    const std::locale dawnyCpp;
    // setlocale returns null when the locale is not installed. In that case the test runs under
    // the existing locale only.
    const bool jestPolski = std::setlocale(LC_ALL, "pl_PL.UTF-8") != nullptr;
    if (jestPolski) {
        std::locale::global(std::locale("pl_PL.UTF-8"));
        char proba[16];
        std::snprintf(proba, sizeof proba, "%.2f", 0.5);
        ASSERT_STREQ(proba, "0,50"); // the locale is really in force
    }
    ObslugaODT odt;
    const QByteArray cialo = odt.dopiszStatystyki(*dok);
    // Both locales are restored before the expectations run, so a failed expectation does not
    // leave the Polish locale for later tests.
    std::setlocale(LC_ALL, dawnyC.c_str());
    std::locale::global(dawnyCpp);

    EXPECT_TRUE(cialo.contains(">66.67% (2/3)</text:p>"));
    EXPECT_TRUE(cialo.contains(">55.56% (10/18)</text:p>"));
    // No comma anywhere in the body. This catches every number, not just the two percentages.
    EXPECT_FALSE(cialo.contains(",")) << cialo.toStdString();
    if (!jestPolski)
        GTEST_SKIP() << "pl_PL.UTF-8 is not installed: checked under the C locale only";
}

TEST_F(Raporty, ASecondExportDiffersOnlyInMetaXml)
{
    Wpis* w = karta(dok->globalnaListaNowe, OszacowanieWpisu::punkty2, OszacowanieWpisu::punkty1);
    w->tytul(QStringLiteral("Same card"));
    dok->komentarze.dodajKomentarz(w, QStringLiteral("a comment"));

    const QByteArray pierwszy = przeczytaj(eksportujWpis(*w, QStringLiteral("1.odt")));
    EXPECT_EQ(przeczytaj(eksportujWpis(*w, QStringLiteral("2.odt"))), pierwszy); // same clock: same bytes

    // Moving the clock forward by a day and 61 seconds gives an export time of
    // 2023-11-15T23:14:21.
    zegar += 86400 + 61;
    // The first package is unpacked again so it can be compared member by member with an export
    // taken at the later time.
    const auto a = rozpakuj(folder + QStringLiteral("/1.odt"));
    const auto b = rozpakuj(eksportujWpis(*w, QStringLiteral("3.odt")));
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].nazwa, b[i].nazwa);
        if (a[i].nazwa == "meta.xml") {
            EXPECT_NE(a[i].dane, b[i].dane);
            // Each timestamp is replaced with the same marker, so the two meta.xml files must
            // match once the export time is taken out.
            EXPECT_EQ(QByteArray(a[i].dane).replace("2023-11-14T23:13:20", "T").toStdString(),
                      QByteArray(b[i].dane).replace("2023-11-15T23:14:21", "T").toStdString());
        } else {
            // Every member other than meta.xml must not depend on the export time at all.
            EXPECT_EQ(a[i].dane, b[i].dane) << a[i].nazwa;
        }
    }
}

TEST_F(Raporty, AWriteFailureReachesTheCallerAndKeepsTheOldFile)
{
    Wpis* w = karta(dok->globalnaListaNowe, OszacowanieWpisu::punkty2, OszacowanieWpisu::punkty1);
    ObslugaODT odt;
    odt.generujDokumentWpisu(*w);
    // A missing parent folder makes the save throw std::runtime_error.
    EXPECT_THROW(odt.zapiszPlikODT(folder + QStringLiteral("/missing/r.odt")), std::runtime_error);
    QDir(folder).mkdir(QStringLiteral("folder.odt"));
    // A folder with the target's name also makes the save throw, and the folder is left in place.
    EXPECT_THROW(odt.zapiszPlikODT(folder + QStringLiteral("/folder.odt")), std::runtime_error);
    EXPECT_TRUE(QFileInfo(folder + QStringLiteral("/folder.odt")).isDir());

    // Saving without generating writes empty styles and content, and nothing else changes.
    ObslugaODT pusty;
    // Saving an exporter that was never filled still writes all seven members, with styles.xml and
    // content.xml left empty.
    pusty.zapiszPlikODT(folder + QStringLiteral("/pusty.odt"));
    const auto czlonki = rozpakuj(folder + QStringLiteral("/pusty.odt"));
    ASSERT_EQ(czlonki.size(), 7u);
    EXPECT_TRUE(czlonek(czlonki, "styles.xml").isEmpty());
    EXPECT_TRUE(czlonek(czlonki, "content.xml").isEmpty());
}

} // namespace
