/*
 * Tests the activity log. For each of the seventeen record kinds it covers the factory, texts,
 * clipboard form and JSON keys, and checks that a record reads back unchanged. It then covers
 * numbering, placement in the log and in a card's list, the card-type and kind masks, and word
 * search along its several paths: per record, in place, batched over the log, and with results
 * kept across typing steps. It also covers allocation failure during a pass and loading damaged or
 * partial sections. Replacing the global operator new lets a test make the n-th allocation throw.
 */
#include "core/aktywnosc.h"
#include "core/dokument.h"
#include "core/filtr_aktywnosci.h"
#include "core/globalna_lista_aktywnosci.h"
#include "core/komentarz.h"
#include "core/link.h"
#include "core/lista_kontrolna.h"
#include "core/tlumaczenia.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <new>
#include <nlohmann/json.hpp>

using nlohmann::json;

namespace {

// Allocations through operator new left until the one that fails; 0 when none is to fail.
std::uint64_t doAwarii = 0;

// Counts down only while armed. The allocation that brings the counter to 0 throws instead of
// calling malloc, and the counter stays at 0, so later allocations succeed. For example, with
// doAwarii = 2 the first allocation passes and the second throws.
void* przydziel(std::size_t rozmiar)
{
    if (doAwarii != 0 && --doAwarii == 0)
        throw std::bad_alloc();
    // malloc(0) may return null, so a zero-size request asks for one byte and new still gets a
    // distinct non-null pointer.
    if (void* p = std::malloc(rozmiar != 0 ? rozmiar : 1))
        return p;
    // Real exhaustion is reported as bad_alloc, the same way as the counted failure.
    throw std::bad_alloc();
}

} // namespace

// The suite's own allocation, so that a test can make one fail as a full memory would.
void* operator new(std::size_t rozmiar)
{
    return przydziel(rozmiar);
}
void* operator new[](std::size_t rozmiar)
{
    return przydziel(rozmiar);
}
void* operator new(std::size_t rozmiar, const std::nothrow_t&) noexcept
{
    // The nothrow forms share the countdown but turn its failure into a null return, as the
    // standard requires of them.
    try {
        return przydziel(rozmiar);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void* operator new[](std::size_t rozmiar, const std::nothrow_t&) noexcept
{
    try {
        return przydziel(rozmiar);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
// Every form of delete goes to free to match the malloc in przydziel, and none of them touches the
// countdown.
void operator delete(void* p) noexcept
{
    std::free(p);
}
void operator delete[](void* p) noexcept
{
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept
{
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept
{
    std::free(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept
{
    std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept
{
    std::free(p);
}

namespace {

// While it lives, the n-th allocation through operator new from its making fails with
// std::bad_alloc.
class AwariaPamieci {
public:
    // Arming counts from the next allocation, so n = 1 makes the very next operator new throw.
    explicit AwariaPamieci(std::uint64_t n) { doAwarii = n; }
    // Disarms on destruction even if the failure never came, so code after the scope allocates
    // normally.
    ~AwariaPamieci() { doAwarii = 0; }

    // Not copyable, so there is only ever one owner to disarm the one shared counter.
    AwariaPamieci(const AwariaPamieci&) = delete;
    AwariaPamieci& operator=(const AwariaPamieci&) = delete;
};

// 2024.03.05 14:02:09 in Warsaw (the tests' zone).
constexpr PunktCzasu chwila = 1709643729;
// What the fixture's clock returns. A record loaded with no usable create_date gets this time,
// which the loading tests check against.
constexpr PunktCzasu czasWczytania = 1700000000;

// A list's records, in its order.
std::vector<Aktywnosc*> rekordyListy(const AbstrakcyjnaListaAktywnosci& l)
{
    // Copies the pointers by index, so lists of different classes can be compared with EXPECT_EQ
    // as plain vectors.
    std::vector<Aktywnosc*> r;
    for (std::uint64_t i = 0; i < l.liczbaAktywnosci(); ++i)
        r.push_back(l.pobierzAktywnoscOIndeksie(i));
    return r;
}
// The low six bits set, a card-type mask that lets every card type through.
constexpr std::uint64_t wszystkieTypyWpisow = 63;
// The low seventeen bits set, one per activity kind, a mask that lets every kind through.
constexpr std::uint64_t wszystkieTypyAktywnosci = 0x1ffff;
// A fixed uuid for the checklist item, so the checklist records' JSON can be compared with literal
// keys.
const char* const uuidElementu = "0c6a1f0e-8d3b-4a57-9a0e-2f4b7c1d9e11";

// The enum value itself serves as its bit in the masks.
std::uint64_t bit(TypAktywnosci t)
{
    return static_cast<std::uint64_t>(t);
}

std::uint64_t bit(TypWpisu t)
{
    return static_cast<std::uint64_t>(t);
}

// What the records are about: card #12 "Login" with a comment, a checklist item and a link.
struct Zestaw {
    Wpis* karta;
    Komentarz* komentarz;
    ElementListyKontrolnej* element;
    Link* link;
};

// A document with one card (#12 "Login"), one comment on it, one checklist item and one link.
class Log : public ::testing::Test {
protected:
    // Language and clock are set before anything is created, so texts come out in English and
    // every date taken from the clock is czasWczytania.
    void SetUp() override
    {
        ustawJezyk("en");
        Narzedzia::ustawZegar([] { return czasWczytania; });
        dok = std::make_unique<Dokument>(nullptr);
        karta = nowaKarta(*dok);
        komentarz = dok->komentarze.dodajKomentarz(karta, QStringLiteral("Looks good"));
        element = karta->listaKontrolna().dodajElement(QStringLiteral("Write tests"));
        // Replaces the generated uuid, so the checklist records write uuidElementu.
        element->uuid = uuidElementu;
        // This name and target produce the "Example (example.com)" texts expected in the kind
        // table.
        link = dok->linki.dodajLink(karta, TypLinku::adresWWW, "example.com", "Example");
    }
    void TearDown() override
    {
        ustawJezyk("en");
        Narzedzia::ustawZegar({});
    }

    static Wpis* nowaKarta(Dokument& d)
    {
        // Every card made here gets number 12 and the same title and description. Several cards
        // then differ only in their ID and in what a test sets afterwards.
        Wpis* w = d.tworzWpisWGlobalnejLiscie(&d.globalnaListaNowe);
        w->nrWpisu(12);
        w->tytul(QStringLiteral("Login"));
        w->opis(QStringLiteral("Form"));
        w->typWpisu(TypWpisu::funkcjonalnosc);
        // Initial 3 and current 5 points, which the card snapshots of the records are built from.
        w->oszacowaniePoczatkowe(OszacowanieWpisu::punkty3);
        w->oszacowanieAktualne(OszacowanieWpisu::punkty5);
        return w;
    }

    GlobalnaListaAktywnosci& log() { return dok->aktywnosci; }

    std::unique_ptr<Aktywnosc> wczytaj(const json& o, QStringList& komunikaty)
    {
        // Reads one record with the log's loader and hands it back to the caller as a unique_ptr.
        // A card record is also attached to its card's list, as the round-trip test checks.
        return log().wczytajAktywnoscZJSONWgTypu(o, komunikaty, dok.get());
    }

    json zapisz(const Aktywnosc& a)
    {
        json j;
        a.zapiszWJSON(j);
        return j;
    }

    std::unique_ptr<Dokument> dok;
    Wpis* karta = nullptr;
    Komentarz* komentarz = nullptr;
    ElementListyKontrolnej* element = nullptr;
    Link* link = nullptr;
};

// --- the seventeen kinds ---------------------------------------------------------

struct Rodzaj {
    const char* nazwa;
    TypAktywnosci typ;
    // Calls this kind's one factory method on the given log with the fixture's objects and returns
    // the new record.
    std::function<Aktywnosc*(GlobalnaListaAktywnosci&, const Zestaw&)> utworz;
    // Expected English texts: kind text, old value, new value, short description, element and
    // sub-element.
    QString typTekst, poprzednia, nowa, opis, element, podelement;
    const char* ikona;
    // Whether the clipboard text has a sub-element line. Only the four checklist kinds and the
    // link rename have one.
    bool podelementWSchowku;
    // Whether the clipboard text ends with the short description. Only the card-added kind leaves
    // it out.
    bool opisWSchowku;
    json klucze; // the class's own keys: "new_story_data", or "old_data"/"new_data"
};

// Lets gtest print a parameter by its name instead of dumping its bytes.
void PrintTo(const Rodzaj& r, std::ostream* os)
{
    *os << r.nazwa;
}

// The element text of a record about the fixture card: its number, a colon, and its title.
const QString wpisLogin = QStringLiteral("#12: Login");

std::vector<Rodzaj> rodzaje()
{
    using L = GlobalnaListaAktywnosci;
    // The raw strings keep a backslash before each quote mark, so the expected descriptions
    // contain those backslashes literally. Every card kind's new_story_data holds only the new
    // value, with the old values in old_story_data.
    return {
        {"wpisDodano", TypAktywnosci::wpisDodano,
         [](L& l, const Zestaw& z) { return l.dodajAktywnoscWpisDodano(chwila, z.karta); }, "Kanban card added", "",
         "#12 Login\nForm", R"(Kanban card with number #12 and title \"Login\" added.)", wpisLogin, "",
         "ikona_aktywn_wpis_nowy", false, false, json::object()},
        {"typ",
         TypAktywnosci::wpisZmienionoTyp,
         [](L& l, const Zestaw& z) {
             // Feature to Bug. The type change is the one kind whose filter needs both the old and
             // the new card type in the mask.
             return l.dodajAktywnoscWpisZmienionoTyp(chwila, z.karta, TypWpisu::funkcjonalnosc, TypWpisu::blad);
         },
         "Kanban card type changed",
         "Feature",
         "Bug",
         "Kanban card type changed from Feature to Bug.",
         wpisLogin,
         "",
         "ikona_aktywn_wpis_edytuj",
         false,
         true,
         {{"new_story_data", {{"type", 1}}}}},
        {"tytul",
         TypAktywnosci::wpisZmienionoTytul,
         [](L& l, const Zestaw& z) { return l.dodajAktywnoscWpisZmienionoTytul(chwila, z.karta, "Logon", "Sign in"); },
         "Kanban card title changed",
         "Logon",
         "Sign in",
         "Kanban card title changed from Logon to Sign in.",
         "#12: Logon",
         "",
         "ikona_aktywn_wpis_zmiana_tytulu",
         false,
         true,
         {{"new_story_data", {{"title", "Sign in"}}}}},
        {"opis",
         TypAktywnosci::wpisZmienionoOpis,
         [](L& l, const Zestaw& z) { return l.dodajAktywnoscWpisZmienionoOpis(chwila, z.karta, "Form", "Page"); },
         "Kanban card description changed",
         "Form",
         "Page",
         "Kanban card description changed from Form to Page.",
         wpisLogin,
         "",
         "ikona_aktywn_wpis_zmiana_opisu",
         false,
         true,
         {{"new_story_data", {{"description", "Page"}}}}},
        {"poczatkoweOszacowanie",
         TypAktywnosci::wpisZmienionoPoczatkoweOszacowanie,
         [](L& l, const Zestaw& z) {
             // Estimations show as point numbers in the texts, while new_story_data stores the
             // enum's numeric value.
             return l.dodajAktywnoscWpisZmienionoPoczatkoweOszacowanie(chwila, z.karta, OszacowanieWpisu::punkty3,
                                                                       OszacowanieWpisu::punkty8);
         },
         "Kanban card initial estimation changed",
         "3",
         "8",
         "Kanban card initial estimation changed from 3 to 8.",
         wpisLogin,
         "",
         "ikona_aktywn_oszacowanie_zmiana",
         false,
         true,
         {{"new_story_data", {{"estimation", 64}}}}},
        {"aktualneOszacowanie",
         TypAktywnosci::wpisZmienionoAktualneOszacowanie,
         [](L& l, const Zestaw& z) {
             // The new estimation doOszacowania shows as the translated "To evaluate" rather than
             // a number.
             return l.dodajAktywnoscWpisZmienionoAktualneOszacowanie(chwila, z.karta, OszacowanieWpisu::punkty5,
                                                                     OszacowanieWpisu::doOszacowania);
         },
         "Kanban card current estimation changed",
         "5",
         "To evaluate",
         "Kanban card current estimation changed from 5 to To evaluate.",
         wpisLogin,
         "",
         "ikona_aktywn_oszacowanie_zmiana",
         false,
         true,
         {{"new_story_data", {{"current_estimation", 1}}}}},
        {"status",
         TypAktywnosci::wpisZmienionoStatus,
         [](L& l, const Zestaw& z) {
             // The status texts are the translated state names, which is why the list filter test
             // finds "started" only in English.
             return l.dodajAktywnoscWpisZmienionoStatus(chwila, z.karta, StatusWpisu::nowy, StatusWpisu::rozpoczety);
         },
         "Kanban card state changed",
         "New",
         "Started",
         "Kanban card state changed from New to Started.",
         wpisLogin,
         "",
         "ikona_aktywn_wpis_zmiana_statusu",
         false,
         true,
         {{"new_story_data", {{"status", 8}}}}},
        {"komentarz",
         TypAktywnosci::wpisDodanoKomentarz,
         [](L& l, const Zestaw& z) { return l.dodajAktywnoscWpisDodanoKomentarz(chwila, z.karta, z.komentarz); },
         "Comment added to card",
         "",
         "#C:1\nLooks good",
         R"(Comment \"Looks good\" added to card.)",
         wpisLogin,
         "",
         "ikona_aktywn_komentarz",
         false,
         true,
         {{"new_story_data", {{"id", 1}, {"text", "Looks good"}}}}},
        {"dodanoElement",
         TypAktywnosci::wpisDodanoElementListyKontrolnej,
         [](L& l, const Zestaw& z) {
             // The checklist kinds write the item's uuid as well as its text. The item text is the
             // sub-element and appears in the clipboard text.
             return l.dodajAktywnoscWpisDodanoElementListyKontrolnej(chwila, z.karta, z.element);
         },
         "Checklist item added to card",
         "",
         "Write tests",
         "Checklist item added to card with content: Write tests",
         wpisLogin,
         "Write tests",
         "ikona_aktywn_checklista",
         true,
         true,
         {{"new_story_data", {{"uuid", uuidElementu}, {"text", "Write tests"}}}}},
        {"zaznaczenie",
         TypAktywnosci::wpisZmienionoZaznaczenieElementListyKontrolnej,
         [](L& l, const Zestaw& z) {
             // The check values are written as the strings "false" and "true", not as JSON
             // booleans. A record with booleans there is dropped on load, as a loading test shows.
             return l.dodajAktywnoscWpisZmienionoZaznaczenieElementListyKontrolnej(chwila, z.karta, z.element, false,
                                                                                   true);
         },
         "Checklist item check changed",
         "unchecked",
         "checked",
         "checklist item check changed from unchecked to checked.",
         wpisLogin,
         "Write tests",
         "ikona_aktywn_checklista",
         true,
         true,
         {{"new_story_data",
           {{"uuid", uuidElementu},
            {"text", "Write tests"},
            {"old_check_value", "false"},
            {"new_check_value", "true"}}}}},
        {"tresc",
         TypAktywnosci::wpisZmienionoTrescElementListyKontrolnej,
         [](L& l, const Zestaw& z) {
             // The sub-element joins the old and new text with " / ", so both are searched.
             return l.dodajAktywnoscWpisZmienionoTrescElementListyKontrolnej(chwila, z.karta, z.element, "Write tests",
                                                                             "Write more tests");
         },
         "Checklist item text edited",
         "Write tests",
         "Write more tests",
         "Checklist item text changed from Write tests to Write more tests.",
         wpisLogin,
         "Write tests / Write more tests",
         "ikona_aktywn_checklista",
         true,
         true,
         {{"new_story_data",
           {{"uuid", uuidElementu}, {"old_text_value", "Write tests"}, {"new_text_value", "Write more tests"}}}}},
        {"usunietoElement",
         TypAktywnosci::wpisUsunietoElementListyKontrolnej,
         [](L& l, const Zestaw& z) {
             // A removed item keeps its text as the old value and the sub-element, with no new
             // value.
             return l.dodajAktywnoscWpisUsunietoElementListyKontrolnej(chwila, z.karta, z.element);
         },
         "Checklist item removed from card",
         "Write tests",
         "",
         R"(Checklist item \"Write tests\" removed from card.)",
         wpisLogin,
         "Write tests",
         "ikona_aktywn_checklista",
         true,
         true,
         {{"new_story_data", {{"uuid", uuidElementu}, {"text", "Write tests"}}}}},
        {"dodanoLink",
         TypAktywnosci::wpisDodanoLink,
         [](L& l, const Zestaw& z) { return l.dodajAktywnoscWpisDodanoLink(chwila, z.karta, z.link); },
         "Link added to card",
         "",
         "Example (example.com)",
         "Link Example (example.com) added to card.",
         wpisLogin,
         "Example (example.com)",
         "ikona_aktywn_link_lub_plik",
         false,
         true,
         {{"new_story_data", {{"id", 1}, {"name", "Example"}, {"target", "example.com"}}}}},
        {"usunietoLink",
         TypAktywnosci::wpisUsunietoLink,
         [](L& l, const Zestaw& z) { return l.dodajAktywnoscWpisUsunietoLink(chwila, z.karta, z.link); },
         "Link deleted from card",
         "Example (example.com)",
         "",
         "Link Example (example.com) deleted from card.",
         wpisLogin,
         "Example (example.com)",
         "ikona_aktywn_link_lub_plik",
         false,
         true,
         {{"new_story_data", {{"id", 1}, {"name", "Example"}, {"target", "example.com"}}}}},
        {"zmienionoNazweLinku",
         TypAktywnosci::wpisZmieninoNazweLinku,
         [](L& l, const Zestaw& z) {
             // The rename's sub-element uses the new name with the target. Unlike the other link
             // kinds, its clipboard text includes that line.
             return l.dodajAktywnoscWpisZmieninoNazweLinku(chwila, z.karta, z.link, "Example", "Home");
         },
         "Link name changed",
         "Example",
         "Home",
         "Link name changed from Example to Home.",
         wpisLogin,
         "Home (example.com)",
         "ikona_aktywn_link_lub_plik",
         true,
         true,
         {{"new_story_data", {{"id", 1}, {"old_name", "Example"}, {"new_name", "Home"}, {"target", "example.com"}}}}},
        {"projektNazwa",
         TypAktywnosci::projektZmienionoNazwe,
         [](L& l, const Zestaw&) { return l.dodajAktywnoscProjektZmienionoNazwe(chwila, "Alpha", "Beta"); },
         "Project name changed",
         "Alpha",
         "Beta",
         "Project name changed from Alpha to Beta.",
         "Project",
         "",
         "ikona_aktywn_projekt_edycja_danych",
         false,
         true,
         {{"old_data", {{"name", "Alpha"}}}, {"new_data", {{"name", "Beta"}}}}},
        {"projektOpis",
         TypAktywnosci::projektZmienionoOpis,
         [](L& l, const Zestaw&) { return l.dodajAktywnoscProjektZmienionoOpis(chwila, "", "Our board"); },
         "Project description changed",
         "",
         "Our board",
         "Project description changed from  to Our board.",
         "Project",
         "",
         "ikona_aktywn_projekt_edycja_danych",
         false,
         true,
         {{"old_data", {{"description", ""}}}, {"new_data", {{"description", "Our board"}}}}},
    };
}

// Each Rodzaj runs on a fresh Log fixture, so its record is always the first in the log and gets
// ID and number 1.
class RodzajeAktywnosci : public Log, public ::testing::WithParamInterface<Rodzaj> { };

TEST_P(RodzajeAktywnosci, FactoryTextsClipboardJsonAndBack)
{
    const Rodzaj& r = GetParam();
    Aktywnosc* a = r.utworz(log(), Zestaw{karta, komentarz, element, link});
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->typAktywnosci(), r.typ);
    EXPECT_EQ(a->IDAktywnosci(), 1u);
    EXPECT_EQ(a->nrAktywnosci(), 1u);
    EXPECT_EQ(a->dataUtworzenia(), chwila);
    // 36 characters is a uuid in its hyphenated text form.
    EXPECT_EQ(a->uuid.size(), 36u);

    EXPECT_EQ(a->typAktywnosciJakoTekst(), r.typTekst);
    EXPECT_EQ(a->poprzedniaWartoscJakoTekst(), r.poprzednia);
    EXPECT_EQ(a->nowaWartoscJakoTekst(), r.nowa);
    EXPECT_EQ(a->krotkiOpisZmiany(), r.opis);
    EXPECT_EQ(a->element(), r.element);
    EXPECT_EQ(a->podelement(), r.podelement);
    EXPECT_STREQ(a->ikona(), r.ikona);
    EXPECT_EQ(a->nrAktywnosciJakoTekst(), "#A1");
    // The date text uses the tests' zone and the format year.month.day hours:minutes:seconds.
    EXPECT_EQ(a->dataUtworzeniaJakoTekst(), "2024.03.05 14:02:09");

    // Clipboard layout: number, date line, element, optional sub-element, kind text and optional
    // short description, joined by newlines with no trailing one.
    QString schowek = "#A1\nDate: 2024.03.05 14:02:09\n" + r.element + "\n";
    if (r.podelementWSchowku)
        schowek += r.podelement + "\n";
    schowek += r.typTekst;
    if (r.opisWSchowku)
        schowek += "\n" + r.opis;
    EXPECT_EQ(a->jakoTekst(), schowek);

    // Only the two project kinds are not about a card.
    const bool kartowa = r.typ != TypAktywnosci::projektZmienionoNazwe && r.typ != TypAktywnosci::projektZmienionoOpis;
    // Card records also go into the card's own list. Project records exist only in the log.
    EXPECT_EQ(karta->listaAktywnosci().liczbaAktywnosci(), kartowa ? 1u : 0u);

    const json j = zapisz(*a);
    EXPECT_EQ(j["type"], bit(r.typ));
    EXPECT_EQ(j["id"], 1u);
    EXPECT_EQ(j["number"], 1u);
    EXPECT_EQ(j["uuid"], a->uuid);
    EXPECT_EQ(j["create_date"], chwila);
    // Removes the keys every record writes, leaving only the class's own keys to compare with
    // Rodzaj::klucze.
    json klucze = j;
    for (const char* wspolny : {"type", "id", "uuid", "number", "create_date", "story_id", "old_story_data"})
        klucze.erase(wspolny);
    EXPECT_EQ(klucze, r.klucze) << j.dump();
    if (kartowa) {
        EXPECT_EQ(j["story_id"], karta->IDWpisu());
        const json& stary = j["old_story_data"];
        // The snapshot holds six card fields: type, status, both estimations, title and
        // description.
        EXPECT_EQ(stary.size(), 6u);
    } else {
        EXPECT_FALSE(j.contains("story_id"));
        EXPECT_FALSE(j.contains("old_story_data"));
    }

    QStringList komunikaty;
    std::unique_ptr<Aktywnosc> b = wczytaj(j, komunikaty);
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(komunikaty.isEmpty()) << komunikaty.join('|').toStdString();
    const Aktywnosc& pierwsza = *a;
    const Aktywnosc& wczytana = *b;
    // The loader picks the same concrete class from the type key alone.
    EXPECT_EQ(typeid(wczytana), typeid(pierwsza));
    EXPECT_EQ(b->IDAktywnosci(), 1u);
    EXPECT_EQ(b->nrAktywnosci(), 1u);
    EXPECT_EQ(b->uuid, a->uuid);
    EXPECT_EQ(b->dataUtworzenia(), chwila);
    EXPECT_EQ(b->jakoTekst(), a->jakoTekst());
    EXPECT_EQ(b->poprzedniaWartoscJakoTekst(), r.poprzednia);
    EXPECT_EQ(b->nowaWartoscJakoTekst(), r.nowa);
    EXPECT_EQ(b->podelement(), r.podelement);
    // Writing the reloaded record gives equal JSON, so nothing is lost or replaced by a default
    // along the way.
    EXPECT_EQ(zapisz(*b), j);
    // The loader attaches a card record to its card.
    EXPECT_EQ(karta->listaAktywnosci().liczbaAktywnosci(), kartowa ? 2u : 0u);
    if (kartowa) {
        // Index 1, because the factory's record is already at index 0 in the card's list.
        EXPECT_EQ(karta->listaAktywnosci().pobierzAktywnoscOIndeksie(1), b.get());
    }
    // The counters are the file's business: reading a record with its own ID raises nothing.
    EXPECT_EQ(log().ostatnieIDAktywnosci, 1u);
    EXPECT_EQ(log().ostatniNrAktywnosci, 1u);
}

// Each test instance is named after Rodzaj::nazwa, so a failure names its kind.
INSTANTIATE_TEST_SUITE_P(Aktywnosc, RodzajeAktywnosci, ::testing::ValuesIn(rodzaje()),
                         [](const auto& info) { return std::string(info.param.nazwa); });

TEST(TypAktywnosci, SeventeenSingleBitsUpTo0x10000)
{
    int ile = 0;
    // Scans well past the highest kind. Seventeen accepted values match one per bit from 0x1 up to
    // 0x10000. 3 and 0x20000 show that a combination of bits and the next bit up are both
    // rejected.
    for (std::uint64_t v = 0; v <= 0x40000; ++v)
        ile += czyWartoscToElementEnumeracjiTypuAktywnosci(v);
    EXPECT_EQ(ile, 17);
    EXPECT_EQ(bit(TypAktywnosci::wpisZmienionoAktualneOszacowanie), 0x10000u);
    EXPECT_EQ(bit(TypAktywnosci::wpisZmieninoNazweLinku), 0x8000u);
    EXPECT_FALSE(czyWartoscToElementEnumeracjiTypuAktywnosci(3));
    EXPECT_FALSE(czyWartoscToElementEnumeracjiTypuAktywnosci(0x20000));
}

// --- texts -------------------------------------------------------------------------

TEST_F(Log, StateChangeClipboardTextHasFiveLines)
{
    // Six project records come first, so the state record is the seventh and its number text is
    // #A7.
    for (int i = 0; i < 6; ++i)
        log().dodajAktywnoscProjektZmienionoNazwe(chwila, "a", "b");
    Aktywnosc* a = log().dodajAktywnoscWpisZmienionoStatus(chwila, karta, StatusWpisu::nowy, StatusWpisu::rozpoczety);
    // Five lines, because this kind has no sub-element line: number, date, element, kind text,
    // short description.
    EXPECT_EQ(a->jakoTekst(), "#A7\n"
                              "Date: 2024.03.05 14:02:09\n"
                              "#12: Login\n"
                              "Kanban card state changed\n"
                              "Kanban card state changed from New to Started.");
}

TEST_F(Log, SnapshotHoldsTheOldValueAndTheCardsOthers)
{
    // A status other than the fixture's, set before recording, to show the snapshot takes the
    // card's other fields as they are at that moment.
    karta->status(StatusWpisu::doWeryfikacji);
    Aktywnosc* a = log().dodajAktywnoscWpisZmienionoAktualneOszacowanie(chwila, karta, OszacowanieWpisu::punkty1,
                                                                        OszacowanieWpisu::punkty2);
    // Applying the change afterwards does not reach the record.
    karta->oszacowanieAktualne(OszacowanieWpisu::punkty2);
    karta->tytul("Renamed later");
    const json j = zapisz(*a);
    // current_estimation is the old value given to the factory, not the card's. The title is the
    // one before the later rename, and the other fields are the card's at recording time.
    EXPECT_EQ(j["old_story_data"], (json{{"type", 2},
                                         {"status", 16},
                                         {"estimation", 16},
                                         {"current_estimation", 4},
                                         {"title", "Login"},
                                         {"description", "Form"}}));
    // element() takes the title from the snapshot, not from the renamed card.
    EXPECT_EQ(a->element(), "#12: Login");
}

TEST_F(Log, CardAndCommentNumbersAndLanguageAreReadWhenAsked)
{
    Aktywnosc* dodano = log().dodajAktywnoscWpisDodano(chwila, karta);
    Aktywnosc* kom = log().dodajAktywnoscWpisDodanoKomentarz(chwila, karta, komentarz);
    // Both numbers are changed after recording. The records read the card's and the comment's
    // numbers live, but keep the comment text as recorded.
    karta->nrWpisu(40);
    komentarz->nrKomentarza(9);
    komentarz->tresc("edited later");
    EXPECT_EQ(dodano->element(), "#40: Login");
    EXPECT_EQ(dodano->nowaWartoscJakoTekst(), "#40 Login\nForm");
    EXPECT_EQ(kom->nowaWartoscJakoTekst(), "#C:9\nLooks good"); // the text kept at creation

    // Kind texts are translated when asked, so switching the language changes what an existing
    // record shows.
    ustawJezyk("pl");
    EXPECT_NE(dodano->typAktywnosciJakoTekst(), "Kanban card added");
    EXPECT_EQ(dodano->typAktywnosciJakoTekst(), tlumacz("ACTIVITY_STORY_ADDED_TYPE_AS_TEXT"));
}

TEST_F(Log, RecordWithoutCardUsesQuestionMarkForms)
{
    json j = zapisz(*log().dodajAktywnoscWpisDodano(chwila, karta));
    // Without story_id the loader finds no card, so the number shows as '?' in both the element
    // and the new value.
    j.erase("story_id");
    QStringList komunikaty;
    auto a = wczytaj(j, komunikaty);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->element(), "#?: Login");
    EXPECT_EQ(a->nowaWartoscJakoTekst(), "#?: Login\nForm");
    EXPECT_EQ(a->krotkiOpisZmiany(), "Kanban card added.");
    // Four lines: this kind keeps its short description out of the clipboard text and has no
    // sub-element.
    EXPECT_EQ(a->jakoTekst(), "#A1\nDate: 2024.03.05 14:02:09\n#?: Login\nKanban card added");
}

TEST_F(Log, UserTextWithFormatMarkersPassesUnchanged)
{
    // Printf-style and QString::arg markers in user text. If a record built its text by using user
    // text as an arg template, the %1 here would be replaced, and the expectations below require
    // it unchanged.
    const QString t = QStringLiteral("50%s %1 %% done");
    const QString u = QStringLiteral("%s%s");
    karta->tytul(t);
    karta->opis(u);
    komentarz->tresc(t);
    ElementListyKontrolnej* el = karta->listaKontrolna().dodajElement(t);
    std::vector<Aktywnosc*> rekordy = {
        log().dodajAktywnoscWpisDodano(chwila, karta),
        log().dodajAktywnoscWpisZmienionoTytul(chwila, karta, t, u),
        log().dodajAktywnoscWpisZmienionoOpis(chwila, karta, u, t),
        log().dodajAktywnoscWpisDodanoKomentarz(chwila, karta, komentarz),
        log().dodajAktywnoscWpisDodanoElementListyKontrolnej(chwila, karta, el),
        log().dodajAktywnoscWpisZmienionoTrescElementListyKontrolnej(chwila, karta, el, t, u),
        log().dodajAktywnoscWpisUsunietoElementListyKontrolnej(chwila, karta, el),
        log().dodajAktywnoscProjektZmienionoNazwe(chwila, t, u),
        log().dodajAktywnoscProjektZmienionoOpis(chwila, u, t),
    };
    EXPECT_EQ(rekordy[0]->krotkiOpisZmiany(), R"(Kanban card with number #12 and title \")" + t + R"(\" added.)");
    EXPECT_EQ(rekordy[0]->nowaWartoscJakoTekst(), "#12 " + t + "\n" + u);
    EXPECT_EQ(rekordy[1]->krotkiOpisZmiany(), "Kanban card title changed from " + t + " to " + u + ".");
    EXPECT_EQ(rekordy[2]->krotkiOpisZmiany(), "Kanban card description changed from " + u + " to " + t + ".");
    EXPECT_EQ(rekordy[3]->krotkiOpisZmiany(), R"(Comment \")" + t + R"(\" added to card.)");
    EXPECT_EQ(rekordy[4]->krotkiOpisZmiany(), "Checklist item added to card with content: " + t);
    EXPECT_EQ(rekordy[5]->podelement(), t + " / " + u);
    EXPECT_EQ(rekordy[5]->krotkiOpisZmiany(), "Checklist item text changed from " + t + " to " + u + ".");
    EXPECT_EQ(rekordy[6]->krotkiOpisZmiany(), R"(Checklist item \")" + t + R"(\" removed from card.)");
    EXPECT_EQ(rekordy[7]->krotkiOpisZmiany(), "Project name changed from " + t + " to " + u + ".");
    EXPECT_EQ(rekordy[8]->krotkiOpisZmiany(), "Project description changed from " + u + " to " + t + ".");
    for (Aktywnosc* a : rekordy) {
        EXPECT_FALSE(a->jakoTekst().contains("UNTRANSLATED"));
        // Every record's clipboard text carries at least one of the two user texts.
        EXPECT_TRUE(a->jakoTekst().contains(t) || a->jakoTekst().contains(u)) << a->jakoTekst().toStdString();
    }
}

TEST_F(Log, LinkRecordsNameFileOrLinkByTheLinksKind)
{
    // A stored file keeps its target relative to the file store; its name is given.
    Link* plik = dok->linki.dodajLink(karta, TypLinku::plikWFStore, "12/report.pdf", "12/report.pdf");
    Aktywnosc* dodany = log().dodajAktywnoscWpisDodanoLink(chwila, karta, plik);
    Aktywnosc* usuniety = log().dodajAktywnoscWpisUsunietoLink(chwila, karta, plik);
    Aktywnosc* nazwa = log().dodajAktywnoscWpisZmieninoNazweLinku(chwila, karta, plik, "12/report.pdf", "Report");
    // A file-store link switches the kind texts to file wording, while the record kind stays the
    // link kind.
    EXPECT_EQ(dodany->typAktywnosciJakoTekst(), "File added to project file store");
    EXPECT_EQ(dodany->krotkiOpisZmiany(), "File 12/report.pdf (12/report.pdf) added to project file store.");
    EXPECT_EQ(dodany->nowaWartoscJakoTekst(), "12/report.pdf"); // name equal to target: the name alone
    EXPECT_EQ(dodany->podelement(), "12/report.pdf");
    EXPECT_EQ(usuniety->typAktywnosciJakoTekst(), "File deleted from project file store");
    EXPECT_EQ(usuniety->krotkiOpisZmiany(), "File 12/report.pdf (12/report.pdf) deleted from project file store.");
    EXPECT_EQ(nazwa->typAktywnosciJakoTekst(), "Display file name changed");
    EXPECT_EQ(nazwa->krotkiOpisZmiany(), "Display file name changed from 12/report.pdf to Report.");
    EXPECT_EQ(nazwa->podelement(), "Report (12/report.pdf)");
    // The added-link record has a sub-element but keeps it out of its clipboard text.
    EXPECT_EQ(dodany->jakoTekst().count('\n'), 4);
    EXPECT_EQ(nazwa->jakoTekst().count('\n'), 5);

    // The record keeps the name and target of the change, whatever the link is called later.
    plik->nazwa("Renamed");
    EXPECT_EQ(dodany->nowaWartoscJakoTekst(), "12/report.pdf");
    // The link's ID is read from the link when written.
    EXPECT_EQ(zapisz(*nazwa)["new_story_data"]["id"], plik->IDLinku());

    json j = zapisz(*dodany);
    // An id that names no link makes the loader drop the record and return null.
    j["new_story_data"]["id"] = 99;
    QStringList komunikaty;
    EXPECT_EQ(wczytaj(j, komunikaty), nullptr);
    // Only the id: the link is found, but the recorded name and target are missing. The texts come
    // out empty and no message is given.
    j["new_story_data"] = {{"id", plik->IDLinku()}};
    auto b = wczytaj(j, komunikaty);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(static_cast<AktywnoscWpisDodanoLink*>(b.get())->link(), plik);
    EXPECT_EQ(b->nowaWartoscJakoTekst(), "");
    EXPECT_EQ(b->krotkiOpisZmiany(), "File  () added to project file store.");
    EXPECT_TRUE(komunikaty.isEmpty());
}

// --- the log ---------------------------------------------------------------------

TEST_F(Log, IdsAndNumbersStartAtOneAgainAfterReset)
{
    Aktywnosc* a = log().dodajAktywnoscWpisDodano(chwila, karta);
    Aktywnosc* b = log().dodajAktywnoscProjektZmienionoNazwe(chwila, "", "P");
    EXPECT_EQ(a->IDAktywnosci(), 1u);
    EXPECT_EQ(b->IDAktywnosci(), 2u);
    EXPECT_EQ(b->nrAktywnosci(), 2u);

    // dok->nowy() empties the log and resets both counters, so the next record gets ID and number
    // 1 again.
    dok->nowy();
    EXPECT_EQ(log().liczbaAktywnosci(), 0u);
    EXPECT_EQ(log().ostatnieIDAktywnosci, 0u);
    EXPECT_EQ(log().ostatniNrAktywnosci, 0u);
    Wpis* w = nowaKarta(*dok);
    Aktywnosc* c = log().dodajAktywnoscWpisDodano(chwila, w);
    EXPECT_EQ(c->IDAktywnosci(), 1u);
    EXPECT_EQ(c->nrAktywnosci(), 1u);
}

TEST_F(Log, NullCardRecordsNothing)
{
    log().dodajAktywnoscWpisDodano(chwila, karta);
    // A null card makes each factory return null without storing a record or advancing either
    // counter, as the counts of 1 below show.
    EXPECT_EQ(log().dodajAktywnoscWpisDodano(chwila, nullptr), nullptr);
    EXPECT_EQ(log().dodajAktywnoscWpisZmienionoTytul(chwila, nullptr, "a", "b"), nullptr);
    EXPECT_EQ(log().dodajAktywnoscWpisDodanoKomentarz(chwila, nullptr, komentarz), nullptr);
    EXPECT_EQ(log().dodajAktywnoscWpisUsunietoElementListyKontrolnej(chwila, nullptr, element), nullptr);
    EXPECT_EQ(log().liczbaAktywnosci(), 1u);
    EXPECT_EQ(log().ostatnieIDAktywnosci, 1u);
    EXPECT_EQ(log().ostatniNrAktywnosci, 1u);
}

TEST_F(Log, CardRecordsInLogAndCardListProjectRecordsOnlyInLog)
{
    // A second card with its own list, to show a record goes only to the list of its own card.
    Wpis* druga = nowaKarta(*dok);
    Aktywnosc* a = log().dodajAktywnoscWpisDodano(chwila, karta);
    Aktywnosc* p = log().dodajAktywnoscProjektZmienionoNazwe(chwila, "", "P");
    Aktywnosc* b = log().dodajAktywnoscWpisDodano(chwila, druga);
    Aktywnosc* c = log().dodajAktywnoscWpisZmienionoOpis(chwila, karta, "Form", "x");
    // The log keeps creation order across cards and across project records.
    ASSERT_EQ(log().liczbaAktywnosci(), 4u);
    EXPECT_EQ(log().pobierzAktywnoscOIndeksie(0), a);
    EXPECT_EQ(log().pobierzAktywnoscOIndeksie(1), p);
    EXPECT_EQ(log().pobierzAktywnoscOIndeksie(2), b);
    EXPECT_EQ(log().pobierzAktywnoscOIndeksie(3), c);
    ListaAktywnosci& l = karta->listaAktywnosci();
    ASSERT_EQ(l.liczbaAktywnosci(), 2u);
    EXPECT_EQ(l.pobierzAktywnoscOIndeksie(0), a);
    EXPECT_EQ(l.pobierzAktywnoscOIndeksie(1), c);
    EXPECT_EQ(druga->listaAktywnosci().liczbaAktywnosci(), 1u);

    // Either list through the common interface; a filtered list only refers to the records.
    ListaAktywnosci przefiltrowane;
    for (const AbstrakcyjnaListaAktywnosci* zrodlo :
         {static_cast<AbstrakcyjnaListaAktywnosci*>(&log()), static_cast<AbstrakcyjnaListaAktywnosci*>(&l)}) {
        // Detaching only drops the list's references, so the log still holds its four records
        // afterwards.
        przefiltrowane.odlaczWszystkieAktywnosci();
        for (std::uint64_t i = 0; i < zrodlo->liczbaAktywnosci(); ++i)
            przefiltrowane.dodajAktywnosc(zrodlo->pobierzAktywnoscOIndeksie(i));
        EXPECT_EQ(przefiltrowane.liczbaAktywnosci(), zrodlo->liczbaAktywnosci());
    }
    przefiltrowane.odlaczWszystkieAktywnosci();
    EXPECT_EQ(log().liczbaAktywnosci(), 4u);
}

// --- filter ----------------------------------------------------------------------

TEST_F(Log, TypeChangePassesOnlyWhenBothTypesAreSelected)
{
    // The two card types' values as the type mask uses them.
    const std::uint64_t blad = 1, funkcjonalnosc = 2;
    Aktywnosc* bladNaFunkcjonalnosc = log().dodajAktywnoscWpisZmienionoTyp(chwila, karta, TypWpisu::blad,
                                                                           TypWpisu::funkcjonalnosc);
    Aktywnosc* funkcjonalnoscNaBlad = log().dodajAktywnoscWpisZmienionoTyp(chwila, karta, TypWpisu::funkcjonalnosc,
                                                                           TypWpisu::blad);
    for (Aktywnosc* a : {bladNaFunkcjonalnosc, funkcjonalnoscNaBlad}) {
        // A type-change record passes only when both its old and its new type are in the mask, in
        // either direction.
        EXPECT_FALSE(a->czySpelniaWarunkiFiltru({}, blad, wszystkieTypyAktywnosci));
        EXPECT_FALSE(a->czySpelniaWarunkiFiltru({}, funkcjonalnosc, wszystkieTypyAktywnosci));
        EXPECT_TRUE(a->czySpelniaWarunkiFiltru({}, blad | funkcjonalnosc, wszystkieTypyAktywnosci));
    }
}

TEST_F(Log, KindAndCardTypeMasks)
{
    Aktywnosc* tytul = log().dodajAktywnoscWpisZmienionoTytul(chwila, karta, "Login", "Sign in");
    Aktywnosc* projekt = log().dodajAktywnoscProjektZmienionoNazwe(chwila, "Alpha", "Beta");
    const std::uint64_t bezTytulu = wszystkieTypyAktywnosci & ~bit(TypAktywnosci::wpisZmienionoTytul);
    EXPECT_TRUE(tytul->czySpelniaWarunkiFiltru({}, wszystkieTypyWpisow, wszystkieTypyAktywnosci));
    EXPECT_FALSE(tytul->czySpelniaWarunkiFiltru({}, wszystkieTypyWpisow, bezTytulu));
    // ~2u clears the funkcjonalnosc bit, the fixture card's type, so the title record fails.
    EXPECT_FALSE(tytul->czySpelniaWarunkiFiltru({}, wszystkieTypyWpisow & ~2u, wszystkieTypyAktywnosci));
    // Project records make no card-type test; only their kind bit counts.
    EXPECT_TRUE(projekt->czySpelniaWarunkiFiltru({}, 0, bit(TypAktywnosci::projektZmienionoNazwe)));
    // A wrong kind bit rejects a project record even with every card type allowed.
    EXPECT_FALSE(projekt->czySpelniaWarunkiFiltru({}, wszystkieTypyWpisow, bit(TypAktywnosci::projektZmienionoOpis)));
}

TEST_F(Log, WordsAreSearchedInTheShownTextsButNotInTheShortDescription)
{
    // Six older project records make the title record the seventh for the #a7 case. Being 40 days
    // older, they fail the month word that matches the title record.
    for (int i = 0; i < 6; ++i)
        log().dodajAktywnoscProjektZmienionoNazwe(chwila - 86400 * 40, "a", "b"); // January 2024
    Aktywnosc* a = log().dodajAktywnoscWpisZmienionoTytul(chwila, karta, "Login", "Sign ÉCRAN");
    Aktywnosc* el = log().dodajAktywnoscWpisDodanoElementListyKontrolnej(chwila, karta, element);
    struct Przypadek {
        QStringList slowa;
        bool tytul;
    };
    // Every word must be found, and only in the shown texts lower-cased: number, date, kind, old
    // and new values, element and sub-element.
    const Przypadek przypadki[] = {
        {{}, true},
        {{"#a7"}, true}, // the number text, lower-cased
        {{"2024.03"}, true}, // the date text
        {{"title"}, true}, // the kind text
        {{"login", "écran"}, true}, // old value and a lower-cased new value, both words needed
        {{"login", "absent"}, false},
        {{"from"}, false}, // only in the short description
        {{"#12:"}, true}, // the element
        {{"Login"}, false}, // words are compared as given, texts lower-cased
    };
    for (const Przypadek& p : przypadki)
        EXPECT_EQ(a->czySpelniaWarunkiFiltru(p.slowa, wszystkieTypyWpisow, wszystkieTypyAktywnosci), p.tytul)
            << p.slowa.join(' ').toStdString();
    EXPECT_FALSE(log().pobierzAktywnoscOIndeksie(0)->czySpelniaWarunkiFiltru({"2024.03"}, wszystkieTypyWpisow,
                                                                             wszystkieTypyAktywnosci));
    EXPECT_TRUE(el->czySpelniaWarunkiFiltru({"write"}, wszystkieTypyWpisow, wszystkieTypyAktywnosci)); // sub-element
    // el is the eighth record, so #a7 is not in its number text.
    EXPECT_FALSE(el->czySpelniaWarunkiFiltru({"#a7"}, wszystkieTypyWpisow, wszystkieTypyAktywnosci));
}

// A pass over a whole list gives the records that pass one by one, and the searched texts
// follow the interface language.
TEST_F(Log, ListFilterAgreesWithEachRecordAndFollowsTheLanguage)
{
    log().dodajAktywnoscWpisZmienionoTytul(chwila, karta, "Login", "Sign in");
    log().dodajAktywnoscWpisZmienionoStatus(chwila, karta, StatusWpisu::nowy, StatusWpisu::rozpoczety);
    log().dodajAktywnoscWpisZmienionoTyp(chwila, karta, TypWpisu::funkcjonalnosc, TypWpisu::blad);
    log().dodajAktywnoscProjektZmienionoNazwe(chwila, "Alpha", "Beta");
    log().dodajAktywnoscWpisDodanoKomentarz(chwila, karta, komentarz);
    struct Przypadek {
        const char* jezyk;
        QStringList slowa;
        std::uint64_t typy;
        std::uint64_t rodzaje;
        std::size_t liczba;
    };
    // Expected counts over the whole log. 'started' is only in the status text and only in
    // English, and 'rozpoczęta' only in Polish. A type mask of 2 fails the type change to blad,
    // leaving 4 of the 5.
    const Przypadek przypadki[] = {
        {"en", {}, wszystkieTypyWpisow, wszystkieTypyAktywnosci, 5},
        {"en", {"started"}, wszystkieTypyWpisow, wszystkieTypyAktywnosci, 1},
        {"pl", {"started"}, wszystkieTypyWpisow, wszystkieTypyAktywnosci, 0},
        {"pl", {"rozpoczęta"}, wszystkieTypyWpisow, wszystkieTypyAktywnosci, 1},
        {"en", {"rozpoczęta"}, wszystkieTypyWpisow, wszystkieTypyAktywnosci, 0},
        {"en", {"#12:", "login"}, wszystkieTypyWpisow, wszystkieTypyAktywnosci, 4},
        {"en", {"#12:", "sign"}, wszystkieTypyWpisow, wszystkieTypyAktywnosci, 1},
        {"en", {"beta"}, 0, bit(TypAktywnosci::projektZmienionoNazwe), 1},
        {"en", {"looks", "#c:1"}, wszystkieTypyWpisow, wszystkieTypyAktywnosci, 1},
        {"en", {}, 2, wszystkieTypyAktywnosci, 4}, // the type change needs both of its types
        {"en", {}, 3, wszystkieTypyAktywnosci, 5},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(std::string(p.jezyk) + " " + p.slowa.join(' ').toStdString());
        ustawJezyk(p.jezyk);
        const AbstrakcyjnaListaAktywnosci* calyLog = &log();
        const AbstrakcyjnaListaAktywnosci* listaKarty = &karta->listaAktywnosci();
        for (const AbstrakcyjnaListaAktywnosci* zrodlo : {calyLog, listaKarty}) {
            ListaAktywnosci wynik;
            // The expectation is built from each record's own test in source order, so the list
            // filter must keep that order.
            zrodlo->filtruj(p.slowa, p.typy, p.rodzaje, wynik);
            std::vector<Aktywnosc*> oczekiwane;
            for (std::uint64_t i = 0; i < zrodlo->liczbaAktywnosci(); ++i) {
                Aktywnosc* a = zrodlo->pobierzAktywnoscOIndeksie(i);
                if (a->czySpelniaWarunkiFiltru(p.slowa, p.typy, p.rodzaje))
                    oczekiwane.push_back(a);
            }
            std::vector<Aktywnosc*> otrzymane;
            for (std::uint64_t i = 0; i < wynik.liczbaAktywnosci(); ++i)
                otrzymane.push_back(wynik.pobierzAktywnoscOIndeksie(i));
            EXPECT_EQ(otrzymane, oczekiwane);
            // The count is checked only for the log, since the card's list lacks the project
            // record.
            if (zrodlo == calyLog) {
                EXPECT_EQ(otrzymane.size(), p.liczba);
            }
        }
    }
}

// The filter searches each record's texts where they are: it answers exactly as the
// composed texts do, for every kind, in both languages and again after a switch, whether a kind text, a shared value
// name, a user text, the number or the date holds the word; a word spanning two texts never matches.
TEST_F(Log, SearchInPlaceGivesWhatTheComposedTextsGive)
{
    // A title with mixed case, a number-like "#7:" and a non-BMP character, to test lower-casing
    // and the '#' forms.
    karta->tytul(QStringLiteral("Łódź #7: İstanbul 😀"));
    // A file-store link whose name differs from its target.
    Link* plik = dok->linki.dodajLink(karta, TypLinku::plikWFStore, "12/Raport.pdf", "Raport ŻÓŁW");
    std::vector<std::unique_ptr<Aktywnosc>> bezKarty;
    for (const Rodzaj& r : rodzaje())
        r.utworz(log(), Zestaw{karta, komentarz, element, link});
    // Ten hours after the fixed time, which moves the date text past midnight for the "00:02:09"
    // word.
    log().dodajAktywnoscWpisDodanoLink(chwila + 3600 * 10, karta, plik);
    // 400 days earlier, giving a date text in another year.
    log().dodajAktywnoscWpisZmieninoNazweLinku(chwila - 86400 * 400, karta, plik, "Stary", "Nowa ŁÓDŹ");
    Link* bezNazwy = dok->linki.dodajLink(karta, TypLinku::adresWWW, "a.com", ""); // named after its target
    log().dodajAktywnoscWpisDodanoLink(chwila, karta, bezNazwy);
    log().dodajAktywnoscWpisUsunietoLink(chwila, karta, bezNazwy);
    log().dodajAktywnoscWpisUsunietoLink(chwila, karta, plik);
    log().dodajAktywnoscWpisZmienionoTytul(chwila, karta, "ŁÓDŹ Północ", "Sign in");
    // A negative time, to test the date text of a record before the epoch.
    log().dodajAktywnoscProjektZmienionoNazwe(-1, "Alfa", "Beta");
    log().dodajAktywnoscProjektZmienionoNazwe(chwila, "aİ", "İ"); // lower-cased one unit longer
    // A card-added record loaded without story_id. It carries the '#?' forms and stays outside the
    // log's list.
    json j = zapisz(*log().dodajAktywnoscWpisDodano(chwila, karta));
    j.erase("story_id");
    QStringList komunikaty;
    bezKarty.push_back(wczytaj(j, komunikaty));
    ASSERT_NE(bezKarty.back(), nullptr);

    // Words aimed at single texts and at the joins between them. "loginform" or "addedkanban"
    // would match only if texts were joined together. Parentheses, slashes and colons probe the
    // composed "name (target)", " / " and "#12:" forms.
    const QStringList slowa[] = {
        {},
        {"l"},
        {"kanban"},
        {"card"},
        {"karty"},
        {"dodano", "kanban"},
        {"added", "login"},
        {"started"},
        {"rozpoczęta"},
        {"feature"},
        {"błąd"},
        {"bug"},
        {"3"},
        {"12"},
        {"#12"},
        {"#12:"},
        {"#?:"},
        {"12:"},
        {"#"},
        {"#a"},
        {"#a1"},
        {"a1"},
        {"#a1", "2024"},
        {"2024.03.05"},
        {"14:02"},
        {"00:02:09"},
        {".03."},
        {"1970"},
        {"-"},
        {":"},
        {"łódź"},
        {"Łódź"},
        {"łódź", "istanbul"},
        {"i̇stanbul"},
        {"i̇"},
        {"ai̇"},
        {"😀"},
        {"żółw"},
        {"raport"},
        {"północ", "sign"},
        {"login", "absent"},
        {"loginform"},
        {"login#12"},
        {"addedkanban"},
        {"changedfrom"},
        {"from"},
        {"looks", "good", "#c:1"},
        {"write", "tests"},
        {"example.com"},
        {"alfa", "beta"},
        {"(example.com)"},
        {"(example"},
        {"com)"},
        {"(12/raport.pdf)"},
        {"(12/"},
        {"pdf)"},
        {"example.com)"},
        {"(a.com)"},
        {"a.com"},
        {"("},
        {")"},
        {"()"},
        {")x"},
        {"x("},
        {"/"},
        {"tests/"},
        {"zzz"},
    };
    std::vector<Aktywnosc*> rekordy;
    for (std::uint64_t i = 0; i < log().liczbaAktywnosci(); ++i)
        rekordy.push_back(log().pobierzAktywnoscOIndeksie(i));
    rekordy.push_back(bezKarty.back().get());

    // English, then Polish, then English again, so a switch back must not reuse texts searched in
    // the other language.
    for (const char* jezyk : {"en", "pl", "en"}) {
        ustawJezyk(jezyk);
        std::vector<std::vector<bool>> naMiejscu;
        for (const QStringList& s : slowa) {
            // Prepared once per word list and reused over all records, so anything it remembers
            // between records is exercised.
            SlowaFiltruNaMiejscu przygotowane(s);
            std::vector<bool> w;
            for (Aktywnosc* a : rekordy)
                w.push_back(a->czyZawieraSlowaNaMiejscu(przygotowane));
            naMiejscu.push_back(w);
        }
        std::size_t trafienia = 0;
        for (std::size_t k = 0; k < std::size(slowa); ++k)
            for (std::size_t r = 0; r < rekordy.size(); ++r) {
                const bool oczekiwane = rekordy[r]->czySpelniaWarunkiFiltru(slowa[k], wszystkieTypyWpisow,
                                                                            wszystkieTypyAktywnosci);
                trafienia += oczekiwane;
                EXPECT_EQ(naMiejscu[k][r], oczekiwane)
                    << jezyk << " [" << slowa[k].join(' ').toStdString() << "] record " << r << " "
                    << rekordy[r]->typAktywnosciJakoTekst().toStdString();
            }
        // The table does find things, and does not find everything.
        EXPECT_GT(trafienia, rekordy.size() * 8);
        // Fewer than half of all word and record pairs match.
        EXPECT_LT(trafienia, rekordy.size() * std::size(slowa) / 2);
    }
}

// The filter that keeps its last results answers every step of a typing session exactly
// as a full pass would: words that grow, taken back, split, reordered or padded; letter case;
// toggles turned off and on; a record added, the language changed, the source switched.
TEST_F(Log, KeptResultsGiveWhatAFullPassGives)
{
    Wpis* druga = nowaKarta(*dok);
    // A second card of another type whose title has accented capitals and a non-BMP character.
    druga->tytul(QStringLiteral("Logo ÉCRAN 😀"));
    druga->typWpisu(TypWpisu::blad);
    log().dodajAktywnoscWpisDodano(chwila, karta);
    log().dodajAktywnoscWpisDodano(chwila, druga);
    log().dodajAktywnoscWpisZmienionoTytul(chwila, karta, "Login", "Log in page");
    log().dodajAktywnoscWpisZmienionoTytul(chwila, druga, "Logo", "Sign in");
    log().dodajAktywnoscWpisZmienionoStatus(chwila, karta, StatusWpisu::nowy, StatusWpisu::rozpoczety);
    log().dodajAktywnoscWpisZmienionoTyp(chwila, druga, TypWpisu::funkcjonalnosc, TypWpisu::blad);
    log().dodajAktywnoscProjektZmienionoNazwe(chwila, "Login tools", "Logi");
    log().dodajAktywnoscWpisDodanoKomentarz(chwila, karta, komentarz);
    log().dodajAktywnoscWpisDodanoElementListyKontrolnej(chwila, karta, element);

    // What to do before a step: add a record, switch language, or switch the source list.
    enum class Zdarzenie { brak, nowyRekord, polski, angielski, listaKarty, calyLog };
    struct Krok {
        QString tekst;
        std::uint64_t typy = wszystkieTypyWpisow;
        std::uint64_t rodzaje = wszystkieTypyAktywnosci;
        Zdarzenie przed = Zdarzenie::brak;
    };
    const std::uint64_t bezStatusow = wszystkieTypyAktywnosci & ~bit(TypAktywnosci::wpisZmienionoStatus);
    // Steps that model typing: growing and shrinking prefixes, spaces that split words,
    // reordering, case, raw byte strings and a lone high half, and masks turned off and on.
    const Krok kroki[] = {
        {""},
        {"l"},
        {"lo"},
        {"log"},
        {"logi"},
        {"login"},
        {"logi"},
        {"log"},
        {"log "},
        {"log i"},
        {"log in"},
        {"login"},
        {" login "},
        {"LOGIN"},
        {"login page"},
        {"page login"},
        {"login pag"},
        {"logo"},
        {"l o g o"},
        {"écran"},
        {"ÉCR"},
        {"écran 😀"},
        {"\xF0\x9F\x98"},
        {"😀"},
        {QString(QChar(0xD83D))},
        {"😀"},
        {"#a"},
        {"#a1"},
        {"#a12"},
        {"#a1"},
        {"2024.03"},
        {"2024.03.05 14"},
        {"in", 1},
        {"in", 3},
        {"in", 2},
        {"in", 0},
        {"in", wszystkieTypyWpisow, bezStatusow},
        {"in"},
        {"start"},
        {"started"},
        {"started", wszystkieTypyWpisow, wszystkieTypyAktywnosci, Zdarzenie::polski},
        {"rozpocz"},
        {"rozpoczęta"},
        {"rozpocz", wszystkieTypyWpisow, wszystkieTypyAktywnosci, Zdarzenie::angielski},
        {"login", wszystkieTypyWpisow, wszystkieTypyAktywnosci, Zdarzenie::nowyRekord},
        {"login p"},
        {"login", wszystkieTypyWpisow, wszystkieTypyAktywnosci, Zdarzenie::listaKarty},
        {"login p"},
        {"lo"},
        {"login", wszystkieTypyWpisow, wszystkieTypyAktywnosci, Zdarzenie::calyLog},
        {"login p"},
        {""},
    };

    // One PamiecFiltruAktywnosci across all steps, so each step may start from the result the
    // previous step kept.
    PamiecFiltruAktywnosci pamiec;
    const AbstrakcyjnaListaAktywnosci* zrodlo = &log();
    std::size_t rozne = 0;
    std::vector<Aktywnosc*> poprzednie;
    for (const Krok& k : kroki) {
        const QString& tekst = k.tekst;
        SCOPED_TRACE(tekst.toStdString());
        switch (k.przed) {
        case Zdarzenie::nowyRekord:
            log().dodajAktywnoscWpisZmienionoTytul(chwila, karta, "Log in page", "Login page");
            break;
        case Zdarzenie::polski: ustawJezyk("pl"); break;
        case Zdarzenie::angielski: ustawJezyk("en"); break;
        case Zdarzenie::listaKarty: zrodlo = &karta->listaAktywnosci(); break;
        case Zdarzenie::calyLog: zrodlo = &log(); break;
        case Zdarzenie::brak: break;
        }
        ListaAktywnosci zapamietane, pelne;
        // The kept-result filter and a fresh full pass must agree at every step.
        pamiec.filtruj(*zrodlo, tekst, k.typy, k.rodzaje, zapamietane);
        filtrujAktywnosci(*zrodlo, tekst, k.typy, k.rodzaje, pelne);
        EXPECT_EQ(rekordyListy(zapamietane), rekordyListy(pelne));
        // Counts the steps whose result differs from the previous step's.
        rozne += rekordyListy(pelne) != poprzednie;
        poprzednie = rekordyListy(pelne);
    }
    // The steps do change what passes, most of the time.
    EXPECT_GT(rozne, std::size(kroki) / 2);
}

// An empty text over a list whose records all pass the masks is answered without a pass
// over the records; whatever a mask leaves out, the records that pass are the same as the
// records' own test gives, over the log, a card's list and lists filled in other ways.
TEST_F(Log, AnEmptyTextPassesWhatEachRecordsMasksPass)
{
    Wpis* blad = nowaKarta(*dok);
    blad->typWpisu(TypWpisu::blad);
    log().dodajAktywnoscWpisDodano(chwila, karta);
    log().dodajAktywnoscWpisDodano(chwila, blad);
    log().dodajAktywnoscProjektZmienionoNazwe(chwila, "A", "B");
    log().dodajAktywnoscWpisZmienionoTyp(chwila, blad, TypWpisu::blad, TypWpisu::wydanie);
    log().dodajAktywnoscWpisZmienionoStatus(chwila, karta, StatusWpisu::nowy, StatusWpisu::rozpoczety);

    std::vector<Aktywnosc*> wszystkie;
    for (std::uint64_t i = 0; i < log().liczbaAktywnosci(); ++i)
        wszystkie.push_back(log().pobierzAktywnoscOIndeksie(i));
    // Lists filled three ways: set wholesale, added one at a time, and copied, emptied and
    // refilled. Each may keep a different knowledge of its records' masks.
    ListaAktywnosci ustawiona;
    ustawiona.ustawAktywnosci(wszystkie);
    ListaAktywnosci dodawana;
    for (Aktywnosc* a : wszystkie)
        dodawana.dodajAktywnosc(a);
    ListaAktywnosci oproznionaIDodana = dodawana;
    oproznionaIDodana.odlaczWszystkieAktywnosci();
    oproznionaIDodana.dodajAktywnosc(wszystkie[2]);

    // The card types present in the log: feature on the fixture card, bug on the second card, and
    // release as the type change's new type.
    const std::uint64_t funkBladWyd = bit(TypWpisu::funkcjonalnosc) | bit(TypWpisu::blad) | bit(TypWpisu::wydanie);
    const struct {
        std::uint64_t typy;
        std::uint64_t rodzaje;
    } maski[] = {
        {wszystkieTypyWpisow, wszystkieTypyAktywnosci},
        {funkBladWyd, wszystkieTypyAktywnosci},
        {funkBladWyd & ~bit(TypWpisu::wydanie), wszystkieTypyAktywnosci},
        {bit(TypWpisu::blad), wszystkieTypyAktywnosci},
        {wszystkieTypyWpisow, wszystkieTypyAktywnosci & ~bit(TypAktywnosci::projektZmienionoNazwe)},
        {0, wszystkieTypyAktywnosci},
        {wszystkieTypyWpisow, 0},
    };
    const AbstrakcyjnaListaAktywnosci* listy[] = {
        &log(), &karta->listaAktywnosci(), &blad->listaAktywnosci(), &ustawiona, &dodawana, &oproznionaIDodana};
    PamiecFiltruAktywnosci pamiec;
    for (const auto& m : maski)
        for (std::size_t nr = 0; nr < std::size(listy); ++nr) {
            const AbstrakcyjnaListaAktywnosci* l = listy[nr];
            SCOPED_TRACE(testing::Message() << "masks " << m.typy << ", " << m.rodzaje << ", list " << nr);
            std::vector<Aktywnosc*> oczekiwane;
            for (Aktywnosc* a : rekordyListy(*l))
                if (a->czySpelniaWarunkiFiltru({}, m.typy, m.rodzaje))
                    oczekiwane.push_back(a);
            ListaAktywnosci pelne, zapamietane;
            // A single space and an empty text both mean no words, so only the masks decide.
            filtrujAktywnosci(*l, QStringLiteral(" "), m.typy, m.rodzaje, pelne);
            pamiec.filtruj(*l, QString(), m.typy, m.rodzaje, zapamietane);
            EXPECT_EQ(rekordyListy(pelne), oczekiwane);
            EXPECT_EQ(rekordyListy(zapamietane), oczekiwane);
            // ustawiona is left out because a list set wholesale answers false for every mask, as
            // checked after the loop.
            if (l != &ustawiona) {
                EXPECT_EQ(l->czyKazdaPasujeDoMasek(m.typy, m.rodzaje), oczekiwane.size() == l->liczbaAktywnosci());
            }
        }
    // A list set wholesale does not know its records' masks, unless it took a whole list
    // that knew them, and an emptied one forgets them.
    EXPECT_FALSE(ustawiona.czyKazdaPasujeDoMasek(wszystkieTypyWpisow, wszystkieTypyAktywnosci));
    ListaAktywnosci calyLog;
    // Taking everything from the log brings the log's mask knowledge with it. Taking from itself
    // must keep both the records and that knowledge.
    calyLog.ustawWszystkieZ(log());
    calyLog.ustawWszystkieZ(calyLog);
    EXPECT_EQ(rekordyListy(calyLog), wszystkie);
    // True with the three types present. False with bug alone, because other records belong to the
    // feature card.
    EXPECT_TRUE(calyLog.czyKazdaPasujeDoMasek(funkBladWyd, wszystkieTypyAktywnosci));
    EXPECT_FALSE(calyLog.czyKazdaPasujeDoMasek(bit(TypWpisu::blad), wszystkieTypyAktywnosci));
    // The one project record added back passes on its kind bit, even with no card types allowed.
    EXPECT_TRUE(oproznionaIDodana.czyKazdaPasujeDoMasek(0, bit(TypAktywnosci::projektZmienionoNazwe)));
    log().usunWszystkieAktywnosci();
    // An empty log answers true even with both masks 0.
    EXPECT_TRUE(log().czyKazdaPasujeDoMasek(0, 0));
}

// What the log keeps of each record decides the masks only where the record itself decides
// the same; a pass over the log (in batches, with what it keeps) and one over the same records
// held elsewhere pass exactly what each record's own test passes, for every kind, card types
// known, unknown and changed to themselves, whichever words, masks and language.
TEST_F(Log, APassOverTheLogPassesWhatEachRecordPasses)
{
    Wpis* blad = nowaKarta(*dok);
    blad->typWpisu(TypWpisu::blad);
    blad->tytul(QStringLiteral("Plik błędu"));
    Wpis* bezTypu = nowaKarta(*dok);
    // TypWpisu{0} is no card type, so the log's kept features cannot settle this card's records,
    // as the loop below allows.
    bezTypu->typWpisu(TypWpisu{0});
    // The bug card's link records use a file-store link, so file and link wordings both appear.
    Link* plik = dok->linki.dodajLink(blad, TypLinku::plikWFStore, "13/Plan.odt", "Plan");
    for (Wpis* w : {karta, blad, bezTypu})
        for (const Rodzaj& r : rodzaje())
            r.utworz(log(), Zestaw{w, komentarz, element, w == blad ? plik : link});
    // A type change to the same type, where both mask bits are the same bit.
    log().dodajAktywnoscWpisZmienionoTyp(chwila, blad, TypWpisu::blad, TypWpisu::blad);
    std::vector<Aktywnosc*> rekordy;
    for (std::uint64_t i = 0; i < log().liczbaAktywnosci(); ++i)
        rekordy.push_back(log().pobierzAktywnoscOIndeksie(i));
    // More than 48 records, so the log's pass runs over several batches.
    ASSERT_GT(rekordy.size(), 48u) << "several batches";

    const std::uint64_t rodzajeMasek[] = {
        wszystkieTypyAktywnosci,
        wszystkieTypyAktywnosci & ~bit(TypAktywnosci::wpisDodano),
        bit(TypAktywnosci::wpisZmienionoTyp),
        bit(TypAktywnosci::wpisDodanoLink) | bit(TypAktywnosci::projektZmienionoNazwe),
        0,
    };
    // One entry per record in log order, indexed like rekordy.
    const CechyDoFiltru* cechy = log().cechyDoFiltru();
    ASSERT_NE(cechy, nullptr);
    std::size_t rozstrzygniete = 0;
    for (std::size_t r = 0; r < rekordy.size(); ++r)
        for (std::uint64_t typy = 0; typy < 64; ++typy)
            for (const std::uint64_t rodzaje : rodzajeMasek) {
                // An empty optional means the kept features cannot decide and the record's own
                // test is needed. Any decided answer must equal that test.
                const std::optional<bool> z = cechy[r].czyPasujeDoMasek(typy, rodzaje);
                if (z) {
                    ++rozstrzygniete;
                    ASSERT_EQ(*z, rekordy[r]->czyPasujeDoMasek(typy, rodzaje))
                        << "record " << r << ", masks " << typy << ", " << rodzaje;
                }
            }
    // More than half of all record and mask combinations are decided from the features alone.
    EXPECT_GT(rozstrzygniete, rekordy.size() * 64 * std::size(rodzajeMasek) / 2);
    // Every record of a known card type is decided when every card type is let through.
    for (std::size_t r = 0; r < rekordy.size(); ++r) {
        const auto* wpisu = dynamic_cast<const AktywnoscWpisu*>(rekordy[r]);
        if (!wpisu || wpisu->wpis() != bezTypu) {
            EXPECT_EQ(cechy[r].czyPasujeDoMasek(wszystkieTypyWpisow, wszystkieTypyAktywnosci), true) << r;
        }
    }

    const QStringList slowa[] = {
        {},          {"l"},    {"kanban"},         {"card", "login"}, {"file"},   {"link"}, {"plik"},
        {"bug"},     {"błąd"}, {"feature", "bug"}, {"added"},         {"dodano"}, {"#12"},  {"plan"},
        {"example"}, {"zzz"},  {"changed", "from"}};
    const std::uint64_t typyMasek[] = {wszystkieTypyWpisow, bit(TypWpisu::blad),
                                       bit(TypWpisu::blad) | bit(TypWpisu::funkcjonalnosc), 0};
    std::size_t przepuszczone = 0;
    for (const char* jezyk : {"en", "pl"}) {
        ustawJezyk(jezyk);
        for (const QStringList& s : slowa)
            for (const std::uint64_t typy : typyMasek)
                for (const std::uint64_t rodzaje : rodzajeMasek) {
                    SCOPED_TRACE(testing::Message()
                                 << jezyk << " [" << s.join(' ').toStdString() << "] " << typy << ", " << rodzaje);
                    std::vector<Aktywnosc*> oczekiwane;
                    for (Aktywnosc* a : rekordy)
                        if (a->czySpelniaWarunkiFiltru(s, typy, rodzaje))
                            oczekiwane.push_back(a);
                    przepuszczone += oczekiwane.size();
                    // Separate word objects for the two passes, so neither pass reuses what the
                    // other remembered.
                    SlowaFiltruNaMiejscu zLogu(s), zWektora(s);
                    std::vector<Aktywnosc*> logu, wektora;
                    // filtrujDo over the log and filtrujRekordy over a plain vector must both give
                    // exactly the per-record result, in order.
                    log().filtrujDo(zLogu, typy, rodzaje, logu);
                    filtrujRekordy(rekordy, zWektora, typy, rodzaje, wektora);
                    EXPECT_EQ(logu, oczekiwane);
                    EXPECT_EQ(wektora, oczekiwane);
                }
    }
    EXPECT_GT(przepuszczone, 0u);
}

// A record whose search fails, as a full memory would make any fail.
class NieudanaAktywnosc : public Aktywnosc {
public:
    // A project-name kind with ID 1, whose texts are all empty.
    NieudanaAktywnosc() : Aktywnosc(TypAktywnosci::projektZmienionoNazwe, 1, chwila) { }
    const char* kluczTypuAktywnosci() const override { return "ACTIVITY_PROJECT_NAME_CHANGED_TYPE_AS_TEXT"; }
    QString poprzedniaWartoscJakoTekst() const override { return {}; }
    QString nowaWartoscJakoTekst() const override { return {}; }
    QString krotkiOpisZmiany() const override { return {}; }
    const char* ikona() const override { return ""; }
    QString element() const override { return {}; }
    QString podelement() const override { return {}; }
    QString jakoTekst() const override { return {}; }
    void zapiszWJSONPolaDodatkoweAktywnosci(json&) const override { }
    // Loading always fails.
    bool wczytajZJSONPolaDodatkoweAktywnosci(const WezelJson&, QStringList&, Dokument*) override { return false; }

protected:
    // Throws bad_alloc from the element search, so a pass that reaches it over this record fails.
    bool czyElementZawiera(SlowaFiltruNaMiejscu&, std::size_t) const override { throw std::bad_alloc(); }
};

// A long pass, over thousands of batches and one left part-filled, passes what each
// record's own test passes, in order, after what the result held; a record whose search
// fails stops the pass, leaves the result as it was, and the failure reaches the caller.
TEST_F(Log, ALongPassKeepsTheOrderAndHandsOnAFailure)
{
    std::vector<Wpis*> karty;
    for (int i = 0; i < 1200; ++i) {
        Wpis* w = nowaKarta(*dok);
        w->nrWpisu(std::uint64_t(100 + i));
        // Every seventh card is titled Zebra, so the zebra word matches sparsely across many
        // batches.
        w->tytul(i % 7 == 0 ? QStringLiteral("Zebra %1").arg(i) : QStringLiteral("Card %1").arg(i));
        karty.push_back(w);
    }
    const std::vector<Rodzaj> wszystkieRodzaje = rodzaje();
    for (std::size_t i = 0; i < karty.size(); ++i) {
        for (const Rodzaj& r : wszystkieRodzaje)
            r.utworz(log(), Zestaw{karty[i], komentarz, element, link});
        // Hours apart, some in summer time.
        log().dodajAktywnoscWpisDodano(chwila + PunktCzasu(i) * 10007, karty[i]);
    }
    // A project record renamed to Zebra, last in the log.
    log().dodajAktywnoscProjektZmienionoNazwe(chwila, "Alfa", "Zebra");
    std::vector<Aktywnosc*> rekordy;
    for (std::uint64_t i = 0; i < log().liczbaAktywnosci(); ++i)
        rekordy.push_back(log().pobierzAktywnoscOIndeksie(i));
    // 1200 cards times 18 records each (17 kinds and one extra card-added), plus one, gives 21601.
    ASSERT_GT(rekordy.size(), 20000u);
    // 21601 is 1350 times 16 plus 1, so the last batch holds a single record.
    ASSERT_NE(rekordy.size() % 16, 0u) << "a last batch part-filled";

    // Every result starts with this record, to check that a pass appends after what the result
    // already holds rather than clearing it.
    Aktywnosc* const juz = rekordy.back();
    const QStringList slowa[] = {{"zebra"}, {"l"}, {"zzz"}, {"2024.07"}, {"7"}, {"card", "19"}, {"#1100:"}};
    for (const QStringList& s : slowa)
        for (const std::uint64_t rodzaje :
             {wszystkieTypyAktywnosci, bit(TypAktywnosci::wpisDodano) | bit(TypAktywnosci::wpisZmienionoTytul)}) {
            SCOPED_TRACE(testing::Message() << "[" << s.join(' ').toStdString() << "] " << rodzaje);
            std::vector<Aktywnosc*> oczekiwane{juz};
            for (Aktywnosc* a : rekordy)
                if (a->czySpelniaWarunkiFiltru(s, wszystkieTypyWpisow, rodzaje))
                    oczekiwane.push_back(a);
            SlowaFiltruNaMiejscu zLogu(s), zWektora(s);
            std::vector<Aktywnosc*> logu{juz}, wektora{juz};
            log().filtrujDo(zLogu, wszystkieTypyWpisow, rodzaje, logu);
            filtrujRekordy(rekordy, zWektora, wszystkieTypyWpisow, rodzaje, wektora);
            EXPECT_EQ(logu, oczekiwane);
            EXPECT_EQ(wektora, oczekiwane);
        }

    // In a long pass and in one shorter than a batch.
    NieudanaAktywnosc nieudana;
    // The failing record is put three quarters of the way in, so the failure comes deep inside the
    // pass.
    rekordy.insert(rekordy.begin() + std::ptrdiff_t(rekordy.size() * 3 / 4), &nieudana);
    // Four records, fewer than a batch, with the failing one third.
    const std::vector<Aktywnosc*> krotkie{rekordy[0], rekordy[1], &nieudana, rekordy[2]};
    for (const std::vector<Aktywnosc*>* zrodlo :
         std::initializer_list<const std::vector<Aktywnosc*>*>{&rekordy, &krotkie}) {
        SlowaFiltruNaMiejscu zzz(QStringList{"zzz"});
        std::vector<Aktywnosc*> wynik{juz};
        EXPECT_THROW(filtrujRekordy(*zrodlo, zzz, wszystkieTypyWpisow, wszystkieTypyAktywnosci, wynik), std::bad_alloc);
        // After the throw, wynik holds only the record it started with.
        EXPECT_EQ(wynik, std::vector<Aktywnosc*>{juz});
    }
}

// A list given a result to share reads it without a copy and makes it its own before it
// changes; a filter over a list into that same list, and one into a list whose storage it
// takes for the result, answer as a full pass does.
TEST_F(Log, ListsShareResultsAndTheFilterTakesTheStorageItReplaces)
{
    for (int i = 0; i < 40; ++i)
        log().dodajAktywnoscWpisDodano(chwila + i, karta);
    log().dodajAktywnoscProjektZmienionoNazwe(chwila, "Alfa", "Beta");
    const std::vector<Aktywnosc*> wszystkie = rekordyListy(log());

    // Three records in a shared vector that the lists only read.
    auto wspolne = std::make_shared<const std::vector<Aktywnosc*>>(wszystkie.begin(), wszystkie.begin() + 3);
    ListaAktywnosci a, b;
    a.ustawWspolne(wspolne);
    // b shares a's vector. Adding to b must copy it first, leaving a and wspolne at three records.
    b = a;
    b.dodajAktywnosc(wszystkie.back());
    EXPECT_EQ(rekordyListy(a), *wspolne);
    EXPECT_EQ(wspolne->size(), 3u);
    EXPECT_EQ(rekordyListy(b).size(), 4u);
    EXPECT_EQ(rekordyListy(b).back(), wszystkie.back());

    PamiecFiltruAktywnosci pamiec;
    ListaAktywnosci okno;
    okno.ustawWszystkieZ(log());
    for (const QString& tekst :
         {QStringLiteral("beta"), QStringLiteral("login"), QStringLiteral("beta"), QStringLiteral("logi"), QString()}) {
        SCOPED_TRACE(tekst.toStdString());
        ListaAktywnosci pelne;
        filtrujAktywnosci(log(), tekst, wszystkieTypyWpisow, wszystkieTypyAktywnosci, pelne);
        // Filters into okno, the list whose storage the filter takes over for its result.
        pamiec.filtruj(log(), tekst, wszystkieTypyWpisow, wszystkieTypyAktywnosci, okno);
        EXPECT_EQ(rekordyListy(okno), rekordyListy(pelne));
    }

    ListaAktywnosci sama;
    sama.ustawAktywnosci(wszystkie);
    PamiecFiltruAktywnosci innaPamiec;
    // The source and the target are the same list.
    innaPamiec.filtruj(sama, QStringLiteral("beta"), wszystkieTypyWpisow, wszystkieTypyAktywnosci, sama);
    ASSERT_EQ(sama.liczbaAktywnosci(), 1u);
    EXPECT_EQ(sama.pobierzAktywnoscOIndeksie(0), wszystkie.back());
}

// A pass that fails, at any of its allocations, leaves the list it was to fill showing what
// it showed, whether its own records or a kept result it shares, and leaves the kept results
// sound: the pass made again, and each step after it, gives what a full pass gives.
TEST_F(Log, AFailedPassLeavesTheListAsItWas)
{
    for (int i = 0; i < 37; ++i)
        log().dodajAktywnoscWpisDodano(chwila + i, karta);
    log().dodajAktywnoscWpisZmienionoTytul(chwila, karta, "Login", "Log in page");
    log().dodajAktywnoscProjektZmienionoNazwe(chwila, "Alfa", "Beta");
    // 37 card-added records, a title change and a project rename make 39.
    ASSERT_EQ(log().liczbaAktywnosci(), 39u);

    PamiecFiltruAktywnosci pamiec;
    ListaAktywnosci okno;
    const char* const kroki[] = {"", "l", "lo", "log in", "beta", "l", "", "page", "zzz", "", "#a3"};
    std::size_t awarie = 0;
    for (const char* krok : kroki) {
        const QString tekst = QString::fromUtf8(krok);
        SCOPED_TRACE(krok);
        ListaAktywnosci pelne;
        filtrujAktywnosci(log(), tekst, wszystkieTypyWpisow, wszystkieTypyAktywnosci, pelne);
        const std::vector<Aktywnosc*> przed = rekordyListy(okno);
        // The first allocation to fail, then the second, until the pass gets through.
        for (std::uint64_t n = 1;; ++n) {
            // Bounds the retries, so a pass that keeps failing stops the test.
            ASSERT_LT(n, 100u);
            bool udana = true;
            {
                // Scoped so the countdown is disarmed before the assertions and the next attempt
                // allocate.
                AwariaPamieci awaria(n);
                try {
                    pamiec.filtruj(log(), tekst, wszystkieTypyWpisow, wszystkieTypyAktywnosci, okno);
                } catch (const std::bad_alloc&) {
                    udana = false;
                }
            }
            if (udana)
                break;
            ++awarie;
            // After each failure, okno still shows what it showed before the step.
            ASSERT_EQ(rekordyListy(okno), przed) << "allocation " << n << " failed";
        }
        EXPECT_EQ(rekordyListy(okno), rekordyListy(pelne));
    }
    // Most steps allocate more than once; the steps given a kept result back do not at all.
    EXPECT_GT(awarie, 2 * std::size(kroki));
}

// A value whose text could not be made is not taken as searched: asked again, its text is
// made and searched, and only then remembered.
TEST(SlowaFiltru, AValueWhoseTextFailedIsSearchedWhenAskedAgain)
{
    SlowaFiltruNaMiejscu slowa(QStringList{"started"});
    // Only its address is passed, as the kind argument.
    static const char rodzaj = 0;
    int zrobione = 0;
    // Throws on the first call and gives the text on every call after that.
    const auto tekst = [&] {
        if (++zrobione == 1)
            throw std::bad_alloc();
        return QStringLiteral("Started");
    };
    // The failed attempt must leave the value unsearched rather than remembered as not found.
    EXPECT_THROW(slowa.czyZawieraWartosci(0, &rodzaj, 8, tekst), std::bad_alloc);
    EXPECT_TRUE(slowa.czyZawieraWartosci(0, &rodzaj, 8, tekst));
    EXPECT_TRUE(slowa.czyZawieraWartosci(0, &rodzaj, 8, tekst));
    // Made twice, once failed and once successful. The third call uses the remembered result.
    EXPECT_EQ(zrobione, 2);
}

// Halves of pairs and the replacement character are searched as what they are, a lone half
// kept as it is wherever it stands in a text or a word: the kept results, the pass in place
// and each record's own test agree on each such text, whichever such text was filtered
// before it.
TEST_F(Log, LoneHalvesOfPairsAndTheReplacementCharacterAgreeOnEveryPath)
{
    // The high and low halves of a UTF-16 pair, and the replacement character.
    const QString gorna(QChar(0xD83D)), dolna(QChar(0xDE00)), zastepczy(QChar(0xFFFD));
    const QString usmiech = gorna + dolna; // 😀
    const QString deseret = QString::fromUtf8("\xf0\x90\x90\x80"); // a capital whose lower case is a pair too
    // A link whose target ends with a lone low half and whose name ends with a lone high half.
    Link* polowki = dok->linki.dodajLink(karta, TypLinku::adresWWW, "ex.com/" + dolna, "Name " + gorna);
    Komentarz* uwaga = dok->komentarze.dodajKomentarz(karta, "Note " + dolna);
    ElementListyKontrolnej* pozycja = karta->listaKontrolna().dodajElement("Item " + gorna);
    // By their number, from 0.
    log().dodajAktywnoscWpisZmienionoTytul(chwila, karta, "Login", "Smile " + usmiech);
    log().dodajAktywnoscWpisZmienionoTytul(chwila, karta, "Half x" + gorna, "Done");
    log().dodajAktywnoscWpisZmienionoTytul(chwila, karta, "Odd " + dolna + "y", "Y" + zastepczy);
    log().dodajAktywnoscProjektZmienionoNazwe(chwila, "Old" + zastepczy, "New " + dolna + gorna);
    log().dodajAktywnoscWpisDodanoElementListyKontrolnej(chwila, karta, pozycja);
    log().dodajAktywnoscWpisDodanoKomentarz(chwila, karta, uwaga);
    log().dodajAktywnoscWpisDodanoLink(chwila, karta, polowki);
    log().dodajAktywnoscWpisZmienionoTytul(chwila, karta, deseret, "Plain");
    std::vector<Aktywnosc*> wszystkie;
    for (std::uint64_t i = 0; i < log().liczbaAktywnosci(); ++i)
        wszystkie.push_back(log().pobierzAktywnoscOIndeksie(i));
    // The records are numbered 0 to 7 in the order created, and the expected sets below use these
    // numbers.
    ASSERT_EQ(wszystkie.size(), 8u);

    struct Przypadek {
        QString tekst;
        std::vector<std::size_t> oczekiwane;
    };
    // For example, the high half alone matches record 0 inside its pair, and 1, 3, 4 and 6. Two
    // characters match only where they stand together, as "X" with the high half matches only
    // record 1.
    const Przypadek przypadki[] = {
        {gorna, {0, 1, 3, 4, 6}},
        {dolna, {0, 2, 3, 5, 6}},
        {zastepczy, {2, 3}},
        {usmiech, {0}},
        {"X" + gorna, {1}},
        {dolna + "Y", {2}},
        {"ODD " + dolna + "Y", {2}},
        {dolna + gorna, {3}},
        {"y" + zastepczy, {2}},
        {zastepczy + gorna, {}},
        {gorna + " " + zastepczy, {3}},
        {usmiech + " " + zastepczy, {}},
        {"/" + dolna + ")", {6}},
        {gorna + " (", {6}},
        {QString(QChar(0xD801)), {7}},
        {QString(QChar(0xDC00)), {}},
        {QString(QChar(0xDC28)), {7}},
        {deseret, {7}},
    };
    // Maps records to their positions in wszystkie, for readable expectations.
    const auto numery = [&](const std::vector<Aktywnosc*>& rekordy) {
        std::vector<std::size_t> n;
        for (Aktywnosc* a : rekordy)
            n.push_back(std::size_t(std::find(wszystkie.begin(), wszystkie.end(), a) - wszystkie.begin()));
        return n;
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(testing::Message() << "text " << (&p - przypadki));
        // Splits the text into words the way the list filter does.
        const QStringList slowa = slowaFiltruAktywnosci(p.tekst);
        SlowaFiltruNaMiejscu naMiejscu(slowa);
        std::vector<Aktywnosc*> wlasne, wMiejscu;
        for (Aktywnosc* a : wszystkie) {
            if (a->czySpelniaWarunkiFiltru(slowa, wszystkieTypyWpisow, wszystkieTypyAktywnosci))
                wlasne.push_back(a);
            if (a->czyZawieraSlowaNaMiejscu(naMiejscu))
                wMiejscu.push_back(a);
        }
        EXPECT_EQ(numery(wlasne), p.oczekiwane);
        EXPECT_EQ(numery(wMiejscu), p.oczekiwane);
        ListaAktywnosci pelne;
        filtrujAktywnosci(log(), p.tekst, wszystkieTypyWpisow, wszystkieTypyAktywnosci, pelne);
        EXPECT_EQ(numery(rekordyListy(pelne)), p.oczekiwane);
        // After every such text, its result kept.
        for (const Przypadek& przed : przypadki) {
            // A fresh memory each time, so exactly one earlier text is kept.
            PamiecFiltruAktywnosci pamiec;
            ListaAktywnosci okno;
            pamiec.filtruj(log(), przed.tekst, wszystkieTypyWpisow, wszystkieTypyAktywnosci, okno);
            pamiec.filtruj(log(), p.tekst, wszystkieTypyWpisow, wszystkieTypyAktywnosci, okno);
            EXPECT_EQ(numery(rekordyListy(okno)), p.oczekiwane) << "after text " << (&przed - przypadki);
        }
    }
}

// --- loading ---------------------------------------------------------------------

class WczytywanieLogu : public Log {
protected:
    json rekordTytulu()
    {
        // Makes and writes a title-change record, then empties the log and the card's list, so a
        // loading test starts with no records held.
        Aktywnosc* a = log().dodajAktywnoscWpisZmienionoTytul(chwila, karta, "Login", "Sign in");
        json j = zapisz(*a);
        dok->aktywnosci.usunWszystkieAktywnosci();
        karta->listaAktywnosci().odlaczWszystkieAktywnosci();
        return j;
    }
    std::unique_ptr<Aktywnosc> wczytajBezKomunikatow(const json& o)
    {
        QStringList komunikaty;
        auto a = wczytaj(o, komunikaty);
        EXPECT_TRUE(komunikaty.isEmpty()) << komunikaty.join('|').toStdString();
        return a;
    }
};

TEST_F(WczytywanieLogu, DamagedSectionGivesMessagesInOrderAndKeepsGoodRecords)
{
    const json dobry = rekordTytulu();
    json bezTypu = dobry;
    bezTypu.erase("type");
    json typ3 = dobry;
    typ3["type"] = 3;
    // A good record, a string, one without type, a number, one with type 3 (two kind bits set),
    // and the good record again.
    const json sekcja = {{"items", {dobry, "x", bezTypu, 5, typ3, dobry}}};
    // Set beforehand to show that the loader clears the flag when the key is missing.
    dok->daneWczytywaniaPliku().czyWczytanoOstatniIDAktywnosci = true;

    QStringList komunikaty;
    log().wczytajZJSON(sekcja, komunikaty, dok.get());
    // The two missing-counter messages come first, then two pairs of type messages. Only the two
    // copies of the good record are kept.
    EXPECT_EQ(komunikaty,
              (QStringList{"No max activity ID - file corrupted!", "No max activity number - file corrupted!",
                           "Activity type load error - file corrupted!", "Activity load error - no type, ignoring.",
                           "Activity type load error - file corrupted!", "Activity load error - no type, ignoring."}));
    EXPECT_EQ(log().liczbaAktywnosci(), 2u);
    EXPECT_EQ(karta->listaAktywnosci().liczbaAktywnosci(), 2u);
    // Both counters stay 0 because neither key was present. Reading records with IDs does not
    // raise them.
    EXPECT_EQ(log().ostatnieIDAktywnosci, 0u);
    EXPECT_EQ(log().ostatniNrAktywnosci, 0u);
    EXPECT_FALSE(dok->daneWczytywaniaPliku().czyWczytanoOstatniIDAktywnosci);
    EXPECT_FALSE(dok->daneWczytywaniaPliku().czyWczytanoOstatniNrAktywnosci);
}

TEST_F(WczytywanieLogu, CountersKeepTheFileValuesAndItemsMayBeMissing)
{
    json dobry = rekordTytulu();
    // A record ID of 9, above the file's maximum of 5. The counter still keeps the file's 5.
    dobry["id"] = 9;
    QStringList komunikaty;
    // -1 as the number counts as missing and is reported.
    log().wczytajZJSON({{"max_activity_id", 5}, {"max_activity_number", -1}, {"items", json::array({dobry})}},
                       komunikaty, dok.get());
    EXPECT_EQ(komunikaty, QStringList{"No max activity number - file corrupted!"});
    EXPECT_TRUE(dok->daneWczytywaniaPliku().czyWczytanoOstatniIDAktywnosci);
    EXPECT_FALSE(dok->daneWczytywaniaPliku().czyWczytanoOstatniNrAktywnosci);
    EXPECT_EQ(log().ostatnieIDAktywnosci, 5u);
    // The next ID follows the file's counter: 5 + 1 = 6.
    EXPECT_EQ(log().dodajAktywnoscWpisDodano(chwila, karta)->IDAktywnosci(), 6u);

    // Items missing, or given as an object rather than an array, load nothing and report nothing.
    for (const json& sekcja :
         {json{{"max_activity_id", 1}, {"max_activity_number", 1}},
          json{{"max_activity_id", 1}, {"max_activity_number", 1}, {"items", json::object({{"a", 1}})}}}) {
        dok->nowy();
        komunikaty.clear();
        log().wczytajZJSON(sekcja, komunikaty, dok.get());
        EXPECT_TRUE(komunikaty.isEmpty());
        EXPECT_EQ(log().liczbaAktywnosci(), 0u);
    }
}

TEST_F(WczytywanieLogu, CardMissingOrUnknown)
{
    const json j = rekordTytulu();

    json bezKarty = j;
    bezKarty.erase("story_id");
    bezKarty["id"] = 42;
    QStringList komunikaty;
    auto a = wczytaj(bezKarty, komunikaty);
    ASSERT_NE(a, nullptr);
    // A card record without story_id still loads, with a message naming its ID.
    EXPECT_EQ(komunikaty, QStringList{"Activity load error - no kanban card id in activity with id 42."});
    EXPECT_EQ(karta->listaAktywnosci().liczbaAktywnosci(), 0u);
    // It is written back without story_id.
    EXPECT_FALSE(zapisz(*a).contains("story_id"));

    // An unknown card: kept silently, and saved again with the card ID it was read with.
    json nieznana = j;
    nieznana["story_id"] = 777;
    auto b = wczytajBezKomunikatow(nieznana);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(static_cast<AktywnoscWpisu*>(b.get())->wpis(), nullptr);
    EXPECT_EQ(b->element(), "#?: Login");
    EXPECT_EQ(karta->listaAktywnosci().liczbaAktywnosci(), 0u);
    EXPECT_EQ(zapisz(*b), nieznana);
    // Its filter uses the snapshot.
    EXPECT_TRUE(b->czySpelniaWarunkiFiltru({"login"}, 2, wszystkieTypyAktywnosci));
    // Mask 1 (bug) fails because the snapshot's type is the feature type 2.
    EXPECT_FALSE(b->czySpelniaWarunkiFiltru({}, 1, wszystkieTypyAktywnosci));
}

TEST_F(WczytywanieLogu, MissingCommonKeysAreSupplied)
{
    json j = rekordTytulu();
    // Counters preset, so the supplied ID and number are visibly the next values: 11 and 21.
    log().ostatnieIDAktywnosci = 10;
    log().ostatniNrAktywnosci = 20;
    j.erase("id");
    j.erase("number");
    j.erase("uuid");
    j.erase("create_date");
    auto a = wczytajBezKomunikatow(j);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->IDAktywnosci(), 11u);
    EXPECT_EQ(a->nrAktywnosci(), 21u);
    EXPECT_EQ(log().ostatnieIDAktywnosci, 11u);
    EXPECT_EQ(log().ostatniNrAktywnosci, 21u);
    EXPECT_EQ(a->uuid.size(), 36u);
    // A missing date becomes the load time from the fixture clock.
    EXPECT_EQ(a->dataUtworzenia(), czasWczytania);

    // A date that is negative, or that the local time cannot show, is the load time too.
    for (const json& data : {json(-5), json(std::int64_t{1} << 50), json(std::numeric_limits<std::uint64_t>::max()),
                             json("2024"), json(1.5e9)}) {
        j["create_date"] = data;
        auto b = wczytajBezKomunikatow(j);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->dataUtworzenia(), czasWczytania) << data.dump();
        EXPECT_FALSE(b->dataUtworzeniaJakoTekst().isEmpty());
    }
    // 0 is a valid date and is kept.
    j["create_date"] = 0;
    EXPECT_EQ(wczytajBezKomunikatow(j)->dataUtworzenia(), 0);
}

TEST_F(WczytywanieLogu, SnapshotDefaults)
{
    json j = rekordTytulu();
    // A snapshot with only status. The card's type is changed before loading, to show where the
    // missing type comes from.
    j["old_story_data"] = {{"status", 2}};
    karta->typWpisu(TypWpisu::wydanie);
    auto a = wczytajBezKomunikatow(j);
    ASSERT_NE(a, nullptr);
    // Of the missing fields only the type comes from the card. The estimations take a default, the
    // title becomes the Unknown text and the description is empty.
    EXPECT_EQ(zapisz(*a)["old_story_data"], (json{{"type", 8},
                                                  {"status", 2},
                                                  {"estimation", 1},
                                                  {"current_estimation", 1},
                                                  {"title", "Unknown"},
                                                  {"description", ""}}));

    // Without a card: the fixed defaults; bad values count as missing.
    j["story_id"] = 777;
    // A two-bit type, a status given as a string, an estimation of 128 and a numeric title all
    // count as missing.
    j["old_story_data"] = {{"type", 3}, {"status", "1"}, {"estimation", 128}, {"title", 5}};
    j["new_story_data"] = json::object();
    auto b = wczytajBezKomunikatow(j);
    ASSERT_NE(b, nullptr);
    const json zapisany = zapisz(*b);
    // With no card, even the type falls back to a fixed default rather than the card's.
    EXPECT_EQ(zapisany["old_story_data"], (json{{"type", 1},
                                                {"status", 1},
                                                {"estimation", 2},
                                                {"current_estimation", 2},
                                                {"title", "Unknown"},
                                                {"description", ""}}));
    // new_story_data with no title gets the Unknown title.
    EXPECT_EQ(zapisany["new_story_data"], (json{{"title", "Unknown"}}));
}

TEST_F(WczytywanieLogu, RecordsDroppedWithoutMessage)
{
    std::vector<json> upuszczane;
    {
        json j = rekordTytulu();
        // A missing snapshot, a snapshot that is not an object, or missing new data each drops a
        // card record.
        j.erase("old_story_data");
        upuszczane.push_back(j);
        j = rekordTytulu();
        j["old_story_data"] = "x";
        upuszczane.push_back(j);
        j = rekordTytulu();
        j.erase("new_story_data");
        upuszczane.push_back(j);
    }
    Aktywnosc* kom = log().dodajAktywnoscWpisDodanoKomentarz(chwila, karta, komentarz);
    Aktywnosc* dodany = log().dodajAktywnoscWpisDodanoElementListyKontrolnej(chwila, karta, element);
    Aktywnosc* zazn = log().dodajAktywnoscWpisZmienionoZaznaczenieElementListyKontrolnej(chwila, karta, element, true,
                                                                                         false);
    Aktywnosc* tresc = log().dodajAktywnoscWpisZmienionoTrescElementListyKontrolnej(chwila, karta, element, "a", "b");
    Aktywnosc* projekt = log().dodajAktywnoscProjektZmienionoNazwe(chwila, "a", "b");
    json j = zapisz(*kom);
    j["new_story_data"]["id"] = 99; // names no comment
    upuszczane.push_back(j);
    j["new_story_data"].erase("id");
    upuszczane.push_back(j);
    j = zapisz(*dodany);
    j["new_story_data"].erase("text");
    upuszczane.push_back(j);
    j = zapisz(*zazn);
    EXPECT_EQ(j["new_story_data"]["old_check_value"], "true");
    EXPECT_EQ(j["new_story_data"]["new_check_value"], "false");
    // JSON booleans instead of the strings also drop the record.
    j["new_story_data"]["old_check_value"] = true;
    j["new_story_data"]["new_check_value"] = false;
    upuszczane.push_back(j);
    j["new_story_data"]["old_check_value"] = "true";
    j["new_story_data"].erase("new_check_value");
    upuszczane.push_back(j);
    j = zapisz(*tresc);
    j["new_story_data"].erase("new_text_value");
    upuszczane.push_back(j);
    j = zapisz(*projekt);
    j["new_data"] = "b";
    upuszczane.push_back(j);
    j.erase("new_data");
    upuszczane.push_back(j);

    const std::uint64_t naKarcie = karta->listaAktywnosci().liczbaAktywnosci();
    for (const json& o : upuszczane)
        EXPECT_EQ(wczytajBezKomunikatow(o), nullptr) << o.dump();
    // A dropped record is never attached to the card.
    EXPECT_EQ(karta->listaAktywnosci().liczbaAktywnosci(), naKarcie);
}

TEST_F(WczytywanieLogu, OptionalClassKeysTakeTheirDefaults)
{
    Aktywnosc* zazn = log().dodajAktywnoscWpisZmienionoZaznaczenieElementListyKontrolnej(chwila, karta, element, true,
                                                                                         false);
    Aktywnosc* nazwa = log().dodajAktywnoscProjektZmienionoNazwe(chwila, "Alpha", "Beta");
    Aktywnosc* opis = log().dodajAktywnoscProjektZmienionoOpis(chwila, "Alpha", "Beta");
    Aktywnosc* kom = log().dodajAktywnoscWpisDodanoKomentarz(chwila, karta, komentarz);

    json j = zapisz(*zazn);
    auto a = wczytajBezKomunikatow(j);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->poprzedniaWartoscJakoTekst(), "checked");
    EXPECT_EQ(a->nowaWartoscJakoTekst(), "unchecked");
    // An old value that differs from "true" only in case, and no item text.
    j["new_story_data"] = {{"old_check_value", "TRUE"}, {"new_check_value", "true"}};
    a = wczytajBezKomunikatow(j);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->poprzedniaWartoscJakoTekst(), "unchecked"); // only the exact string counts
    // With no text key, the sub-element is empty.
    EXPECT_EQ(a->podelement(), "");

    j = zapisz(*nazwa);
    // Empty old_data: the old name defaults to the Unknown text.
    j["old_data"] = json::object();
    a = wczytajBezKomunikatow(j);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->poprzedniaWartoscJakoTekst(), "Unknown");
    EXPECT_EQ(a->nowaWartoscJakoTekst(), "Beta");

    j = zapisz(*opis);
    // Empty new_data: the new description defaults to empty.
    j["new_data"] = json::object();
    a = wczytajBezKomunikatow(j);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->nowaWartoscJakoTekst(), "");

    j = zapisz(*kom);
    // Without text, the comment record still finds its comment by ID and shows an empty text after
    // the number.
    j["new_story_data"].erase("text");
    a = wczytajBezKomunikatow(j);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(static_cast<AktywnoscWpisDodanoKomentarz*>(a.get())->komentarz(), komentarz);
    EXPECT_EQ(a->nowaWartoscJakoTekst(), "#C:1\n");
}

// A loaded record whose copy of a card's text equals the card's shares the card's storage,
// as the record of a change made here does, and one that differs keeps its own.
TEST_F(Log, LoadedRecordsShareTheCardsTexts)
{
    log().dodajAktywnoscWpisDodano(chwila, karta);
    log().dodajAktywnoscWpisZmienionoTytul(chwila, karta, "Logon", "Login");
    log().dodajAktywnoscWpisZmienionoOpis(chwila, karta, "Old form", "Form");
    json sekcja;
    log().zapiszWJSON(sekcja);

    Dokument inny(nullptr);
    // A card with the same texts in another document, for the loaded records to share.
    Wpis* k = nowaKarta(inny);
    QStringList komunikaty;
    inny.aktywnosci.wczytajZJSON(sekcja, komunikaty, &inny);
    ASSERT_EQ(inny.aktywnosci.liczbaAktywnosci(), 3u);
    const auto* dodano = dynamic_cast<const AktywnoscWpisu*>(inny.aktywnosci.pobierzAktywnoscOIndeksie(0));
    const auto* tytul = dynamic_cast<const AktywnoscWpisu*>(inny.aktywnosci.pobierzAktywnoscOIndeksie(1));
    const auto* opis = dynamic_cast<const AktywnoscWpisu*>(inny.aktywnosci.pobierzAktywnoscOIndeksie(2));
    ASSERT_TRUE(dodano && tytul && opis);
    // The same characters in memory, not a copy of them.
    const auto wspolne = [](const QString& a, const QString& b) { return a.constData() == b.constData(); };
    // The card-added record's snapshot texts equal the card's, so they share the card's storage.
    EXPECT_TRUE(wspolne(dodano->tytulWpisu(), k->tytul()));
    EXPECT_TRUE(wspolne(dodano->opisWpisu(), k->opis()));
    EXPECT_EQ(tytul->tytulWpisu(), QStringLiteral("Logon"));
    // The old title Logon differs from the card's, so it has its own storage.
    EXPECT_FALSE(wspolne(tytul->tytulWpisu(), k->tytul()));
    EXPECT_TRUE(wspolne(tytul->nowaWartoscJakoTekst(), k->tytul()));
    EXPECT_EQ(opis->opisWpisu(), QStringLiteral("Old form"));
    EXPECT_TRUE(wspolne(opis->nowaWartoscJakoTekst(), k->opis()));
    json ponownie;
    inny.aktywnosci.zapiszWJSON(ponownie);
    // Sharing storage changes nothing that is written.
    EXPECT_EQ(ponownie, sekcja);
}

TEST_F(Log, WholeSectionReadsBackIntoAnotherDocument)
{
    log().dodajAktywnoscWpisDodano(chwila, karta);
    // Times one second apart, so each record has its own date.
    log().dodajAktywnoscProjektZmienionoNazwe(chwila + 1, "", "Board");
    log().dodajAktywnoscWpisZmienionoStatus(chwila + 2, karta, StatusWpisu::nowy, StatusWpisu::rozpoczety);
    log().dodajAktywnoscWpisDodanoKomentarz(chwila + 3, karta, komentarz);
    log().dodajAktywnoscWpisZmienionoZaznaczenieElementListyKontrolnej(chwila + 4, karta, element, false, true);
    log().dodajAktywnoscWpisUsunietoLink(chwila + 5, karta, link);
    json sekcja;
    log().zapiszWJSON(sekcja);
    EXPECT_EQ(sekcja["max_activity_id"], 6u);
    EXPECT_EQ(sekcja["max_activity_number"], 6u);
    ASSERT_EQ(sekcja["items"].size(), 6u);

    Dokument inny(nullptr);
    // The other document gets a card, a comment and a link made in the same order as the
    // fixture's, so every reference in the section resolves and no message is given.
    Wpis* k = nowaKarta(inny);
    inny.komentarze.dodajKomentarz(k, QStringLiteral("Looks good"));
    inny.linki.dodajLink(k, TypLinku::adresWWW, "example.com", "Example");
    QStringList komunikaty;
    inny.aktywnosci.wczytajZJSON(sekcja, komunikaty, &inny);
    EXPECT_TRUE(komunikaty.isEmpty());
    EXPECT_EQ(inny.aktywnosci.liczbaAktywnosci(), 6u);
    // Five card records, all but the project rename.
    EXPECT_EQ(k->listaAktywnosci().liczbaAktywnosci(), 5u);
    json ponownie;
    inny.aktywnosci.zapiszWJSON(ponownie);
    EXPECT_EQ(ponownie, sekcja);
    // The clipboard texts match record by record.
    for (std::uint64_t i = 0; i < 6; ++i)
        EXPECT_EQ(inny.aktywnosci.pobierzAktywnoscOIndeksie(i)->jakoTekst(),
                  log().pobierzAktywnoscOIndeksie(i)->jakoTekst());
}

} // namespace
