/*
 * Builds an OpenDocument text report, either for one record or for the project's statistics, and
 * writes it as an ODT file, which is a ZIP archive. generujDokumentWpisu and
 * generujDokumentStatystyk each join fixed texts held in members with a generated body, leaving
 * the result in stylesXml_ and contentXml_. zapiszPlikODT later packs those two with the other
 * fixed members and a meta.xml dated at save time, so it writes whatever the last generate call
 * built. Every text from the user or the translations goes through kodujDlaODTXML before it enters
 * the XML; the helpers below append their text argument unescaped.
 */
#include "core/obsluga_odt.h"

#include "core/aktywnosc.h"
#include "core/dokument.h"
#include "core/komentarz.h"
#include "core/logi.h"
#include "core/narzedzia.h"
#include "core/tlumaczenia.h"
#include "core/wpis.h"

#include <QDateTime>
#include <QFile>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <zlib.h>

namespace {

// Indentation of the generated body inside the fixed texts.
constexpr int wciecieAkapitu = 12;
// Each level nests four spaces deeper than the one it sits in: rows inside a table, cells inside a
// row, and paragraphs inside a cell.
constexpr int wciecieWiersza = 16;
constexpr int wciecieKomorki = 20;
constexpr int wciecieAkapituWKomorce = 24;

void dopiszWciecie(QByteArray& wynik, int spacje)
{
    wynik.append(spacje, ' ');
}

// <text:h text:style-name="Pn" text:outline-level="L">tekst</text:h>
void naglowek(QByteArray& wynik, const char* styl, int poziom, const QByteArray& tekst)
{
    // The style and level are written as given, and tekst is appended raw, so the caller passes
    // text that kodujDlaODTXML has already encoded.
    dopiszWciecie(wynik, wciecieAkapitu);
    wynik += "<text:h text:style-name=\"";
    wynik += styl;
    wynik += "\" text:outline-level=\"";
    wynik += QByteArray::number(poziom);
    wynik += "\">";
    wynik += tekst;
    wynik += "</text:h>\n";
}

// The text is appended unescaped, as in naglowek; the indent lets the same helper serve both body
// paragraphs and paragraphs inside cells.
void akapit(QByteArray& wynik, int wciecie, const char* styl, const QByteArray& tekst)
{
    dopiszWciecie(wynik, wciecie);
    wynik += "<text:p text:style-name=\"";
    wynik += styl;
    wynik += "\">";
    wynik += tekst;
    wynik += "</text:p>\n";
}

// Writes a fixed line unchanged, for closing tags and empty elements.
void linia(QByteArray& wynik, int wciecie, const char* tekst)
{
    dopiszWciecie(wynik, wciecie);
    wynik += tekst;
    wynik += '\n';
}

// A cell holding one paragraph.
void komorka(QByteArray& wynik, const char* stylKomorki, const char* stylAkapitu, const QByteArray& tekst)
{
    // The opening tag gets the cell indent and the paragraph gets the deeper in-cell indent, so
    // the closing tag lines up with the opening one.
    dopiszWciecie(wynik, wciecieKomorki);
    wynik += "<table:table-cell table:style-name=\"";
    wynik += stylKomorki;
    wynik += "\" office:value-type=\"string\">\n";
    akapit(wynik, wciecieAkapituWKomorce, stylAkapitu, tekst);
    linia(wynik, wciecieKomorki, "</table:table-cell>");
}

void poczatekTabeli(QByteArray& wynik, const char* nazwa)
{
    // The table's name also serves as its style name, and its two columns take the styles
    // "<name>.A" and "<name>.B". For example, "Project" gives Project, Project.A and Project.B.
    // The caller adds the rows and the closing </table:table>.
    const QByteArray n(nazwa);
    dopiszWciecie(wynik, wciecieAkapitu);
    wynik += "<table:table table:name=\"" + n + "\" table:style-name=\"" + n + "\">\n";
    dopiszWciecie(wynik, wciecieWiersza);
    wynik += "<table:table-column table:style-name=\"" + n + ".A\"/>\n";
    dopiszWciecie(wynik, wciecieWiersza);
    wynik += "<table:table-column table:style-name=\"" + n + ".B\"/>\n";
}

// printf "%d" of a 64-bit count; QString::number never follows the locale.
QString liczbaCalkowita(std::int64_t wartosc)
{
    return QString::number(wartosc);
}

void dopiszUtf8(QByteArray& wynik, char32_t z)
{
    // This is standard UTF-8 by code-point range. For example, U+00E9 gives 0xC0|(0xE9>>6)=0xC3,
    // then 0x80|(0xE9&0x3F)=0xA9. The only caller drops lone surrogates first, and UTF-16 cannot
    // yield anything above U+10FFFF.
    if (z < 0x80) {
        wynik += char(z);
    } else if (z < 0x800) {
        wynik += char(0xC0 | (z >> 6));
        wynik += char(0x80 | (z & 0x3F));
    } else if (z < 0x10000) {
        wynik += char(0xE0 | (z >> 12));
        wynik += char(0x80 | ((z >> 6) & 0x3F));
        wynik += char(0x80 | (z & 0x3F));
    } else {
        wynik += char(0xF0 | (z >> 18));
        wynik += char(0x80 | ((z >> 12) & 0x3F));
        wynik += char(0x80 | ((z >> 6) & 0x3F));
        wynik += char(0x80 | (z & 0x3F));
    }
}

// Characters XML 1.0 cannot carry: a single one would make the whole report unreadable.
bool czyZnakZabronionyWXML(char32_t z)
{
    // For example, 0x0B (vertical tab) is dropped, while tab, LF and CR are allowed. The encoder
    // has already turned CR into a space by the time it asks.
    return (z < 0x20 && z != 0x09 && z != 0x0A && z != 0x0D) || z == 0xFFFE || z == 0xFFFF;
}

// The member points at its data and does not own it; the data must outlive the spakuj call.
struct CzlonekPaczki {
    const char* nazwa;
    const QByteArray* dane;
};

void dopiszU16(QByteArray& b, std::uint32_t v)
{
    // ZIP stores every number little-endian, with the low byte first.
    b += char(v & 0xFF);
    b += char((v >> 8) & 0xFF);
}

void dopiszU32(QByteArray& b, std::uint32_t v)
{
    dopiszU16(b, v & 0xFFFF);
    dopiszU16(b, v >> 16);
}

// A ZIP archive of the members in the given order, every one stored, with zlib's CRC-32
// and DOS time and date 0 (libzip cannot write a zero date: it converts it through
// time_t). Stored members need no more than the plain headers: no extra fields, no data
// descriptors, no ZIP64 (a report never comes near 4 GB; refused if it did).
QByteArray spakuj(std::initializer_list<CzlonekPaczki> czlonki)
{
    constexpr std::uint32_t wersja = 10; // 1.0: stored members only
    QByteArray archiwum;
    QByteArray katalog;
    for (const CzlonekPaczki& c : czlonki) {
        const std::size_t dlNazwy = std::strlen(c.nazwa);
        // A value of 0xFFFFFFFF in a 32-bit ZIP field tells readers to look for ZIP64 data, so the
        // largest plain size or offset is one less. The second test covers the offset at which
        // this member's header would start.
        if (std::uint64_t(c.dane->size()) > 0xFFFFFFFEu || std::uint64_t(archiwum.size()) > 0xFFFFFFFEu)
            throw std::runtime_error("ODT: the report is too large");
        const std::uint32_t rozmiar = std::uint32_t(c.dane->size());
        // crc32(0, nullptr, 0) yields zlib's initial CRC value, so the checksum covers only this
        // member's bytes.
        const std::uint32_t crc = std::uint32_t(
            crc32(crc32(0, nullptr, 0), reinterpret_cast<const Bytef*>(c.dane->constData()), rozmiar));
        // The central directory entry written below records where this local header begins.
        const std::uint32_t przesuniecie = std::uint32_t(archiwum.size());

        // The local file header: signature, the version needed to extract, flags, method, time,
        // date, CRC, both sizes and the name length.
        dopiszU32(archiwum, 0x04034b50);
        dopiszU16(archiwum, wersja);
        dopiszU16(archiwum, 0); // flags
        // Method 0 means stored, so the compressed and uncompressed sizes written next are the
        // same number.
        dopiszU16(archiwum, 0); // stored
        dopiszU16(archiwum, 0); // time
        dopiszU16(archiwum, 0); // date
        dopiszU32(archiwum, crc);
        dopiszU32(archiwum, rozmiar);
        dopiszU32(archiwum, rozmiar);
        dopiszU16(archiwum, std::uint32_t(dlNazwy));
        dopiszU16(archiwum, 0); // no extra field
        // The name and then the raw data follow the header directly, because it has no extra
        // field.
        archiwum.append(c.nazwa, qsizetype(dlNazwy));
        archiwum += *c.dane;

        // The central directory entry repeats the local header's fields and adds the member's
        // offset. All entries are gathered in katalog and placed after the last member.
        dopiszU32(katalog, 0x02014b50);
        // The high byte 0 of "version made by" names MS-DOS as the host, and the low byte 10 means
        // version 1.0.
        dopiszU16(katalog, wersja); // made by: MS-DOS attributes
        dopiszU16(katalog, wersja);
        dopiszU16(katalog, 0);
        dopiszU16(katalog, 0);
        dopiszU16(katalog, 0);
        dopiszU16(katalog, 0);
        dopiszU32(katalog, crc);
        dopiszU32(katalog, rozmiar);
        dopiszU32(katalog, rozmiar);
        dopiszU16(katalog, std::uint32_t(dlNazwy));
        dopiszU16(katalog, 0); // extra field
        dopiszU16(katalog, 0); // comment
        dopiszU16(katalog, 0); // disk
        dopiszU16(katalog, 0); // internal attributes
        dopiszU32(katalog, 0); // external attributes
        dopiszU32(katalog, przesuniecie);
        katalog.append(c.nazwa, qsizetype(dlNazwy));
    }
    // This test runs after the loop because the directory's start offset, which is the total size
    // of all members, must also fit into 32 bits.
    if (std::uint64_t(archiwum.size()) > 0xFFFFFFFEu)
        throw std::runtime_error("ODT: the report is too large");
    const std::uint32_t poczatekKatalogu = std::uint32_t(archiwum.size());
    archiwum += katalog;
    // The end-of-central-directory record holds disk numbers 0 and 0, the entry count for this
    // disk and in total, the directory's size and offset, and a comment length of 0.
    dopiszU32(archiwum, 0x06054b50);
    dopiszU16(archiwum, 0);
    dopiszU16(archiwum, 0);
    dopiszU16(archiwum, std::uint32_t(czlonki.size()));
    dopiszU16(archiwum, std::uint32_t(czlonki.size()));
    dopiszU32(archiwum, std::uint32_t(katalog.size()));
    dopiszU32(archiwum, poczatekKatalogu);
    dopiszU16(archiwum, 0); // comment
    return archiwum;
}

} // namespace

QByteArray ObslugaODT::zasob(const char* nazwa)
{
    // The name is read from the program's Qt resources. A missing resource is logged and yields an
    // empty array; zapiszPlikODT refuses to save when any of the fixed members it checks is empty.
    QFile plik(QStringLiteral(":/res/odt/") + QLatin1String(nazwa));
    if (!plik.open(QIODevice::ReadOnly)) {
        logi::blad(QStringLiteral("Missing report template %1").arg(plik.fileName()));
        return {};
    }
    return plik.readAll();
}

QByteArray ObslugaODT::kodujDlaODTXML(const QString& tekst)
{
    QByteArray wynik;
    // The reserve allows an eighth extra for escapes plus a little slack; longer output still
    // grows as needed.
    wynik.reserve(tekst.size() + tekst.size() / 8 + 8);
    // Readers take each run of spaces, tabs, CRs and LFs in a paragraph's characters for
    // one space and drop it at the paragraph's start; some drop it at the end too, and
    // beside a line break or tab. So a space stays plain only between two characters
    // written as themselves; every other space is held back and written as <text:s/>.
    // A CR is one such space: written raw, a reader would fold it into the run as well.
    qsizetype spacje = 0;
    // This starts false, so spaces at the very start of a paragraph never stay plain.
    bool poZnaku = false; // the last thing written is a character that is not white space
    // Flushes the held-back spaces. One plain space is written only when a non-white character
    // comes both before and after; the rest go out as <text:s/> or <text:s text:c="N"/>.
    const auto dopiszSpacje = [&](bool przedZnakiem) {
        if (spacje == 0)
            return;
        if (poZnaku && przedZnakiem) {
            wynik += ' ';
            --spacje;
        }
        // After a plain space has been written, the count may be 0 here, and then nothing more is
        // added.
        if (spacje == 1)
            wynik += "<text:s/>";
        else if (spacje > 1)
            wynik += "<text:s text:c=\"" + QByteArray::number(spacje) + "\"/>";
        spacje = 0;
    };
    const qsizetype n = tekst.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t j = tekst[i].unicode();
        char32_t z = j;
        // A valid surrogate pair is combined into one code point and both UTF-16 units are
        // consumed, so characters beyond the BMP come out as 4-byte UTF-8.
        if (QChar::isHighSurrogate(j) && i + 1 < n && QChar::isLowSurrogate(tekst[i + 1].unicode())) {
            z = QChar::surrogateToUcs4(j, tekst[i + 1].unicode());
            ++i;
        } else if (QChar::isSurrogate(j)) {
            continue; // half a pair has no UTF-8 form
        }
        // Example: "a  b" becomes "a <text:s/>b". " x" becomes "<text:s/>x", and "x " becomes
        // "x<text:s/>", because the flush at the end is not followed by a character.
        if (z == U' ' || z == U'\r') { // the board shows a CR as a space
            ++spacje;
            continue;
        }
        // Example: "a \x01 b" holds two spaces when 'b' arrives, so it becomes "a <text:s/>b".
        if (czyZnakZabronionyWXML(z))
            continue; // dropped: the spaces around it stay one run
        // A tab or line feed is white space itself, so the spaces before it are all written as
        // <text:s/>, and the spaces after it cannot count as following a character.
        const bool bialy = z == U'\t' || z == U'\n';
        dopiszSpacje(!bialy);
        poZnaku = !bialy;
        // One pass gives what the replacements in the order &, ", ', <, >, line feed, tab
        // give: no replacement produces a character that a later one looks for first.
        switch (z) {
        case U'&': wynik += "&amp;"; break;
        case U'"': wynik += "&quot;"; break;
        case U'\'': wynik += "&apos;"; break;
        case U'<': wynik += "&lt;"; break;
        case U'>': wynik += "&gt;"; break;
        case U'\n': wynik += "<text:line-break/>"; break;
        case U'\t': wynik += "<text:tab/>"; break;
        default: dopiszUtf8(wynik, z);
        }
    }
    // Spaces at the end of the text are never followed by a character, so they are all written as
    // <text:s/>.
    dopiszSpacje(false);
    return wynik;
}

// The body of a record's report, in this order. First comes a level-1 heading "number: title".
// Then the description section, only when the description is not empty. Then five parameter
// paragraphs. Then sections for comments and activities, each written only when the record has
// some, and each titled with its count, as in "(3):".
QByteArray ObslugaODT::dopiszWpis(Wpis& wpis)
{
    QByteArray wynik;
    naglowek(wynik, "P3", 1, kodujDlaODTXML(wpis.numerWpisuJakoTekst() + QStringLiteral(": ") + wpis.tytul()));

    const QString opis = wpis.opis();
    if (!opis.isEmpty()) {
        naglowek(wynik, "P6", 2, kodujDlaODTXML(tlumacz("ODT_STORY_DESCRIPTION_TITLE")));
        akapit(wynik, wciecieAkapitu, "P5", kodujDlaODTXML(opis));
    }

    naglowek(wynik, "P6", 2, kodujDlaODTXML(tlumacz("ODT_STORY_PARAMS_TITLE")));
    // The translated label, a space and the value are encoded together as one paragraph.
    const auto parametr = [&](std::string_view klucz, const QString& wartosc) {
        akapit(wynik, wciecieAkapitu, "P4", kodujDlaODTXML(tlumacz(klucz) + u' ' + wartosc));
    };
    parametr("ODT_STORY_TYPE_TITLE", tlumacz(typWpisuJakoTekst(wpis.typWpisu())));
    parametr("ODT_STORY_STATE_TITLE", tlumacz(statusJakoTekst(wpis.status())));
    // The current estimate comes first, then a slash, then the initial estimate, each translated
    // on its own.
    parametr("ODT_STORY_ESTIMATION_TITLE", tlumacz(oszacowanieJakoTekst(wpis.oszacowanieAktualne())) + u'/'
                                               + tlumacz(oszacowanieJakoTekst(wpis.oszacowaniePoczatkowe())));
    parametr("ODT_STORY_CREATE_DATE_TITLE", Narzedzia::dataJakoTekst(wpis.dataUtworzenia()));
    parametr("ODT_STORY_MODIFY_DATE_TITLE", Narzedzia::dataJakoTekst(wpis.dataModyfikacji()));

    const std::uint64_t liczbaKomentarzy = wpis.liczbaKomentarzy();
    if (liczbaKomentarzy > 0) {
        naglowek(wynik, "P6", 2,
                 kodujDlaODTXML(tlumacz("ODT_COMMENTS_TITLE") + QStringLiteral(" (") + QString::number(liczbaKomentarzy)
                                + QStringLiteral("):")));
        for (std::uint64_t i = 0; i < liczbaKomentarzy; ++i) {
            // Each comment becomes three paragraphs: its number, its content and its creation
            // date.
            const Komentarz* k = wpis.pobierzKomentarzOIndeksie(i);
            akapit(wynik, wciecieAkapitu, "P2", kodujDlaODTXML(k->nrKomentarzaJakoTekst()));
            akapit(wynik, wciecieAkapitu, "P7", kodujDlaODTXML(k->tresc()));
            akapit(wynik, wciecieAkapitu, "P9", kodujDlaODTXML(k->dataUtworzeniaJakoTekst()));
        }
    }

    const ListaAktywnosci& aktywnosci = wpis.listaAktywnosci();
    const std::uint64_t liczbaAktywnosci = aktywnosci.liczbaAktywnosci();
    if (liczbaAktywnosci > 0) {
        naglowek(wynik, "P6", 2,
                 kodujDlaODTXML(tlumacz("ODT_ACTIVITIES_TITLE") + QStringLiteral(" (")
                                + QString::number(liczbaAktywnosci) + QStringLiteral("):")));
        // The date label is the same for every activity, so it is translated once, before the
        // loop.
        const QString tytulDaty = tlumacz("ODT_ACTIVITIES_DATE_TITLE");
        for (std::uint64_t i = 0; i < liczbaAktywnosci; ++i) {
            const Aktywnosc* a = aktywnosci.pobierzAktywnoscOIndeksie(i);
            akapit(wynik, wciecieAkapitu, "P2", kodujDlaODTXML(a->nrAktywnosciJakoTekst()));
            akapit(wynik, wciecieAkapitu, "P4", kodujDlaODTXML(tytulDaty + u' ' + a->dataUtworzeniaJakoTekst()));
            akapit(wynik, wciecieAkapitu, "P8", kodujDlaODTXML(a->krotkiOpisZmiany()));
            // An empty P1 paragraph follows each activity, to set it apart from the next one.
            linia(wynik, wciecieAkapitu, "<text:p text:style-name=\"P1\"/>");
        }
    }
    return wynik;
}

// The cell styles are fixed to Table1, so this row belongs only in the figures table of
// dopiszStatystyki.
QByteArray ObslugaODT::dodajWierszTabeliStatystyk(std::string_view kluczEtykiety, const QString& wartosc)
{
    QByteArray wynik;
    linia(wynik, wciecieWiersza, "<table:table-row>");
    komorka(wynik, "Table1.A1", "P5", kodujDlaODTXML(tlumacz(kluczEtykiety)));
    komorka(wynik, "Table1.B1", "Table_20_Contents", kodujDlaODTXML(wartosc));
    linia(wynik, wciecieWiersza, "</table:table-row>");
    return wynik;
}

QByteArray ObslugaODT::dopiszStatystyki(Dokument& dokument)
{
    // The statistics body has three parts: a two-row table with the project's name and
    // description, an empty heading between the tables, and the Table1 table of figures, one row
    // per figure.
    const StatystykiProjektu& s = dokument.statystyki;
    QByteArray wynik;
    naglowek(wynik, "P9", 1, kodujDlaODTXML(tlumacz("ODT_PROJECT_STATE_RAPORT_TITLE")));

    poczatekTabeli(wynik, "Project");
    linia(wynik, wciecieWiersza, "<table:table-row>");
    komorka(wynik, "Project.A1", "Table_20_Contents", kodujDlaODTXML(tlumacz("ODT_PROJECT_NAME_TITLE")));
    komorka(wynik, "Project.B1", "Table_20_Contents", kodujDlaODTXML(dokument.nazwaProjektu()));
    linia(wynik, wciecieWiersza, "</table:table-row>");
    linia(wynik, wciecieWiersza, "<table:table-row>");
    komorka(wynik, "Project.A2", "Table_20_Contents", kodujDlaODTXML(tlumacz("ODT_PROJECT_DESCRIPTION_TITLE")));
    komorka(wynik, "Project.B2", "Table_20_Contents", kodujDlaODTXML(dokument.opisProjektu()));
    linia(wynik, wciecieWiersza, "</table:table-row>");
    linia(wynik, wciecieAkapitu, "</table:table>");

    linia(wynik, wciecieAkapitu, "<text:h text:style-name=\"P8\" text:outline-level=\"1\"/>");

    // Decimal figures use two places, whatever the user's locale. procentIUlamek turns 62.5, 5 and
    // 8 into "62.50% (5/8)".
    const auto liczba = [](double w) { return Narzedzia::liczbaJakoTekst(w, 2); };
    const auto procentIUlamek = &Narzedzia::procentIUlamekJakoTekst;
    const auto ulamek = &Narzedzia::ulamekJakoTekst;
    poczatekTabeli(wynik, "Table1");
    // The rows appear in the order of these calls.
    wynik += dodajWierszTabeliStatystyk("ODT_REPORT_DATE", Narzedzia::dataJakoTekst(s.dataRaportu()));
    wynik += dodajWierszTabeliStatystyk("ODT_REPORT_PROJECT_CREATION_DATE",
                                        Narzedzia::dataJakoTekst(dokument.dataUtworzeniaProjektu()));
    wynik += dodajWierszTabeliStatystyk("ODT_REPORT_PROJECT_DURATION_IN_DAYS", liczba(s.czasTrwaniaWDniach()));
    wynik += dodajWierszTabeliStatystyk("ODT_REPORT_PROJECT_DURATION_IN_WEEKS", liczba(s.czasTrwaniaWTygodniach()));
    wynik += dodajWierszTabeliStatystyk("ODT_REPORT_PROJECT_DURATION_IN_MONTHS", liczba(s.czasTrwaniaWMiesiacach()));
    wynik += dodajWierszTabeliStatystyk("ODT_REPORT_TOTAL_STORY_COUNT",
                                        liczbaCalkowita(s.calkowitaLiczbaWpisowBezUsunietych()));
    wynik += dodajWierszTabeliStatystyk("ODT_REPORT_PROGRESS_BY_STORY_COUNT",
                                        procentIUlamek(s.procentWykonaniaWgLiczbyWpisow(), s.liczbaWpisowZakonczonych(),
                                                       s.calkowitaLiczbaWpisowBezUsunietych()));
    wynik += dodajWierszTabeliStatystyk("ODT_REPORT_PROGRESS_BY_ESTIMATION_POINTS",
                                        procentIUlamek(s.procentWykonaniaWgPunktowOszacowanWpisow(),
                                                       s.liczbaWykonanychPunktowOszacowan(),
                                                       s.calkowitaLiczbaPunktowOszacowanBezUsunietych()));
    wynik += dodajWierszTabeliStatystyk(
        "ODT_REPORT_NUMBER_OF_FIXED_BUGS",
        ulamek(s.liczbaNaprawionychBledow(), s.calkowitaLiczbaWpisowTypuBladBezUsunietych()));
    wynik += dodajWierszTabeliStatystyk(
        "ODT_REPORT_NUMBER_OF_ACHIEVED_FEATURES",
        ulamek(s.liczbaWykonanychFunkcjonalnosci(), s.calkowitaLiczbaWpisowTypuFunkcjonalnoscBezUsunietych()));
    wynik += dodajWierszTabeliStatystyk(
        "ODT_REPORT_NUMBER_OF_COMPLETED_INFRASTRUCTURE_WORKS",
        ulamek(s.liczbaWykonanychZadanInfrastruktury(), s.calkowitaLiczbaWpisowTypuInfrastrukturaBezUsunietych()));
    wynik += dodajWierszTabeliStatystyk(
        "ODT_REPORT_NUMBER_OF_COMPLETED_RELEASE_WORKS",
        ulamek(s.liczbaWykonanychPracWydawniczych(), s.calkowitaLiczbaWpisowTypuWydanieBezUsunietych()));
    wynik += dodajWierszTabeliStatystyk(
        "ODT_REPORT_NUMBER_OF_COMPLETED_OTHER_WORKS",
        ulamek(s.liczbaWykonanychInnychZadan(), s.calkowitaLiczbaWpisowTypuInneBezUsunietych()));
    wynik += dodajWierszTabeliStatystyk(
        "ODT_REPORT_NUMBER_OF_ACHIEVED_MILESTONES",
        ulamek(s.liczbaOsiagnietychKamieniMilowych(), s.calkowitaLiczbaWpisowTypuKamienMilowyBezUsunietych()));
    wynik += dodajWierszTabeliStatystyk("ODT_REPORT_AVERAGE_DAILY_NUMBER_OF_STORIES_ACHIEVED",
                                        liczba(s.sredniaDziennaLiczbaWykonanychWpisow()));
    wynik += dodajWierszTabeliStatystyk("ODT_REPORT_AVERAGE_DAILY_NUMBER_OF_ESTIMATION_POINTS_ACHIEVED",
                                        liczba(s.sredniaDziennaLiczbaPunktowOszacowanWykonanychWpisow()));
    wynik += dodajWierszTabeliStatystyk("ODT_REPORT_AVERAGE_WEEKLY_NUMBER_OF_STORIES_ACHIEVED",
                                        liczba(s.sredniaTygodniowaLiczbaWykonanychWpisow()));
    wynik += dodajWierszTabeliStatystyk("ODT_REPORT_AVERAGE_WEEKLY_NUMBER_OF_ESTIMATION_POINTS_ACHIEVED",
                                        liczba(s.sredniaTygodniowaLiczbaPunktowOszacowanWykonanychWpisow()));
    wynik += dodajWierszTabeliStatystyk("ODT_REPORT_AVERAGE_MONTHLY_NUMBER_OF_STORIES_ACHIEVED",
                                        liczba(s.sredniaMiesiecznaLiczbaWykonanychWpisow()));
    wynik += dodajWierszTabeliStatystyk("ODT_REPORT_AVERAGE_MONTHLY_NUMBER_OF_ESTIMATION_POINTS_ACHIEVED",
                                        liczba(s.sredniaMiesiecznaLiczbaPunktowOszacowanWykonanychWpisow()));
    linia(wynik, wciecieAkapitu, "</table:table>");
    return wynik;
}

void ObslugaODT::generujDokumentWpisu(Wpis& wpis)
{
    // The language "pl" selects the Polish start of the styles; any other language selects the
    // English one. Both results stay in members until zapiszPlikODT packs them.
    stylesXml_ = (jezyk() == QLatin1String("pl") ? poczatekStylowPL_ : poczatekStylowEN_) + stylyNazwaneWpisu_
                 + koniecStylow_;
    contentXml_ = poczatekContent_ + stylyAutomatyczneWpisu_ + poczatekTresci_ + dopiszWpis(wpis) + koniecContent_;
}

void ObslugaODT::generujDokumentStatystyk(Dokument& dokument)
{
    // This is the same assembly as for a record, but with the named and automatic styles of the
    // statistics report.
    stylesXml_ = (jezyk() == QLatin1String("pl") ? poczatekStylowPL_ : poczatekStylowEN_) + stylyNazwaneStatystyk_
                 + koniecStylow_;
    contentXml_ = poczatekContent_ + stylyAutomatyczneStatystyk_ + poczatekTresci_ + dopiszStatystyki(dokument)
                  + koniecContent_;
}

QByteArray ObslugaODT::generujDatyDlaMetaXML()
{
    // The program's clock has whole seconds, so the fraction is always zero and left out.
    const QDateTime czas = QDateTime::fromSecsSinceEpoch(Narzedzia::teraz());
    const QDate d = czas.date();
    const QTime t = czas.time();
    char bufor[64];
    // The local time is written with no zone offset, and the year is padded to four digits, so 987
    // becomes "0987". An example result is "2024-03-05T09:04:00".
    std::snprintf(bufor, sizeof bufor, "%04d-%02d-%02dT%02d:%02d:%02d", d.year(), d.month(), d.day(), t.hour(),
                  t.minute(), t.second());
    const QByteArray data(bufor);
    return "<meta:creation-date>" + data + "</meta:creation-date>\n<dc:date>" + data
           + "</dc:date>\n<meta:editing-duration>PT0S</meta:editing-duration>\n";
}

void ObslugaODT::zapiszPlikODT(const QString& sciezka)
{
    // Only the fixed members are checked. An empty one stops the save before anything is packed or
    // written, so the old file stays as it was.
    for (const QByteArray* staly : {&mimetype_, &manifest_, &manifestRdf_, &ustawienia_, &poczatekMeta_, &koniecMeta_})
        if (staly->isEmpty())
            throw std::runtime_error("ODT: the report templates are missing from the program");

    // meta.xml is built afresh on each save, so its dates give the time of writing, not the time
    // of generation.
    const QByteArray meta = poczatekMeta_ + generujDatyDlaMetaXML() + koniecMeta_;
    // mimetype is listed first and, like every member, stored without compression, which is where
    // ODF readers expect to find it.
    const QByteArray paczka = spakuj({
        {"mimetype", &mimetype_},
        {"META-INF/manifest.xml", &manifest_},
        {"manifest.rdf", &manifestRdf_},
        {"settings.xml", &ustawienia_},
        {"meta.xml", &meta},
        {"styles.xml", &stylesXml_},
        {"content.xml", &contentXml_},
    });
    // The archive is written beside the target and renamed over it only once it is complete, so a
    // failure leaves any earlier report intact.
    Narzedzia::zapiszPlikAtomowo(sciezka, paczka.constData(), std::size_t(paczka.size()));
}
