/*
 * Tests the comment store reached through Dokument::komentarze: adding comments to a card,
 * numbering them, and round-tripping the JSON section whose items array sits beside the
 * max_comment_id and max_comment_number counters. The fixture pins the clock and the language and
 * creates one card with ID 1, so each comment attaches to it unless an item names another
 * story_id. The loading tests feed hand-built sections and then compare the warning list, the
 * loaded IDs and numbers, the counters left behind, and the document's flag for a read ID counter.
 */
#include "core/dokument.h"
#include "core/komentarz.h"
#include "core/tlumaczenia.h"
#include "support/atrapy_widokow.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using nlohmann::json;

namespace {

// The clock returns this fixed value, so creation dates compare exactly. It is also the date that
// loading gives an item whose create_date cannot be used.
constexpr PunktCzasu chwila = 1700000000;

class Komentarze : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Warnings are compared with English text, so the language is fixed before each test.
        ustawJezyk("en");
        // Every creation date is read from this lambda; TearDown passes an empty function to put
        // the default clock back.
        Narzedzia::ustawZegar([] { return chwila; });
        karta = dok.tworzWpisWGlobalnejLiscie(&dok.globalnaListaNowe); // ID 1
    }
    void TearDown() override { Narzedzia::ustawZegar({}); }

    Dokument dok{nullptr};
    Wpis* karta = nullptr;
};

// Wraps items into a comments section. With zMaksimami the counters are 10 and 20, so an item that
// loads without an id or number shows which counter it continues from: a missing id becomes 11 and
// a missing number 21.
json sekcja(json elementy, bool zMaksimami = true)
{
    json s = {{"items", std::move(elementy)}};
    if (zMaksimami) {
        s["max_comment_id"] = 10;
        s["max_comment_number"] = 20;
    }
    return s;
}

} // namespace

// On a fresh document, adding gives ID and number 1, links the comment to the card and notifies
// the card's view once; after dok.nowy() numbering starts again at 1.
TEST_F(Komentarze, DodawanieINumeracja)
{
    testy::Dziennik d;
    // The view writes to d under the name "w", so adding one comment must leave exactly one "w:
    // komentarz" entry.
    auto widok = std::make_unique<testy::AtrapaWidokuWpisu>(karta, &d, "w");
    Komentarz* k = dok.komentarze.dodajKomentarz(karta, "abc");
    EXPECT_EQ(k->IDKomentarza(), 1u);
    EXPECT_EQ(k->nrKomentarza(), 1u);
    EXPECT_EQ(k->nrKomentarzaJakoTekst(), "#C:1");
    EXPECT_EQ(k->wpis(), karta);
    EXPECT_EQ(k->dataUtworzenia(), chwila);
    EXPECT_EQ(k->uuid.size(), 36u);
    EXPECT_EQ(karta->liczbaKomentarzy(), 1u);
    EXPECT_EQ(karta->pobierzKomentarzOIndeksie(0), k);
    EXPECT_EQ(d, testy::Dziennik{"w: komentarz"});
    EXPECT_EQ(dok.komentarze.pobierzKomentarzOID(1), k);
    EXPECT_EQ(dok.komentarze.pobierzKomentarzOID(2), nullptr);
    // The text form is the number text, the content and the formatted creation date, each ending
    // in a newline.
    EXPECT_EQ(k->jakoTekst(), "#C:1\nabc\nCreate date: " + Narzedzia::dataJakoTekst(chwila) + "\n");

    widok.reset(); // views go before their cards
    // nowy resets the document; the check below shows that the comment counters are reset with it.
    dok.nowy();
    Wpis* nowa = dok.tworzWpisWGlobalnejLiscie(&dok.globalnaListaNowe);
    EXPECT_EQ(dok.komentarze.dodajKomentarz(nowa, "x")->nrKomentarza(), 1u);
}

// Saving writes both counters and one object per comment, with the card's ID as story_id. Loading
// that JSON into a second document whose card has the same ID restores both comments, and saving
// again gives identical JSON.
TEST_F(Komentarze, ZapisIOdczytSekcji)
{
    Komentarz* k = dok.komentarze.dodajKomentarz(karta, QString::fromUtf8("tekst ą"));
    // An empty text is saved as an empty string, not dropped.
    dok.komentarze.dodajKomentarz(karta, "");
    json zapis;
    dok.komentarze.zapiszWJSON(zapis);
    EXPECT_EQ(zapis["max_comment_id"], 2);
    EXPECT_EQ(zapis["max_comment_number"], 2);
    EXPECT_EQ(zapis["items"][0], (json{{"id", 1},
                                       {"story_id", 1},
                                       {"uuid", k->uuid},
                                       {"number", 1},
                                       {"create_date", chwila},
                                       {"text", "tekst ą"}}));
    EXPECT_EQ(zapis["items"][1]["text"], "");

    Dokument drugi(nullptr);
    Wpis* karta2 = drugi.tworzWpisWGlobalnejLiscie(&drugi.globalnaListaNowe);
    QStringList komunikaty;
    drugi.komentarze.wczytajZJSON(zapis, komunikaty, &drugi);
    EXPECT_TRUE(komunikaty.isEmpty());
    EXPECT_EQ(karta2->liczbaKomentarzy(), 2u);
    // A load that finds max_comment_id sets this flag in the document's file-loading data.
    EXPECT_TRUE(drugi.daneWczytywaniaPliku().czyWczytanoOstatniIDKomentarza);
    json ponownie;
    drugi.komentarze.zapiszWJSON(ponownie);
    EXPECT_EQ(ponownie, zapis);
}

TEST_F(Komentarze, WczytywanieElementow)
{
    // Each case lists the expected warnings in order, the IDs and numbers of the comments that
    // load, and both counters after loading. Without counters, a loaded ID does not raise them:
    // after an item with ID 4, ostatnieID is still 0. An item without an id is dropped with a
    // warning, unless counters exist, in which case it takes 11 and moves the ID counter there. A
    // missing number takes 21 without any warning.
    struct {
        const char* opis;
        json sekcja;
        QStringList komunikaty;
        std::vector<std::uint64_t> id, nr; // of the loaded comments
        std::uint64_t ostatnieID, ostatniNr;
    } const przypadki[] = {
        {"no counters, items with id",
         sekcja(json::array({{{"id", 4}, {"story_id", 1}, {"number", 4}}}), false),
         {"No max comment ID - file corrupted!", "No max comment number - file corrupted!"},
         {4},
         {4},
         0,
         0},
        {"no counters, item without id",
         sekcja(json::array({{{"story_id", 1}, {"number", 1}}, {{"id", 2}, {"story_id", 1}, {"number", 2}}}), false),
         {"No max comment ID - file corrupted!", "No max comment number - file corrupted!",
          "Comment load error - no id."},
         {2},
         {2},
         0,
         0},
        {"item without id takes the next one",
         sekcja(json::array({{{"story_id", 1}, {"number", 1}}})),
         {"Comment load error - no id, seting to 11."},
         {11},
         {1},
         11,
         20},
        {"item without number takes the next one",
         sekcja(json::array({{{"id", 3}, {"story_id", 1}}})),
         {},
         {3},
         {21},
         10,
         21},
        {"bad elements",
         sekcja(json::array({5, "x", {{"id", 1}}, {{"id", 2}, {"story_id", -1}}})),
         {"Comment type load error - file corrupted!", "Comment type load error - file corrupted!",
          "Comment load error - no card id.", "Comment load error - no card id."},
         {},
         {},
         10,
         20},
        {"no items", json{{"max_comment_id", 1}, {"max_comment_number", 1}, {"items", "none"}}, {}, {}, {}, 1, 1},
    };
    // Each case gets a fresh document with one card, ID 1, so story_id 1 resolves and other values
    // do not. Items that are not objects warn about their type; objects without a usable story_id
    // warn about the card. An items value that is not an array loads nothing and raises no
    // warning.
    for (const auto& p : przypadki) {
        Dokument d(nullptr);
        d.tworzWpisWGlobalnejLiscie(&d.globalnaListaNowe);
        QStringList komunikaty;
        d.komentarze.wczytajZJSON(p.sekcja, komunikaty, &d);
        EXPECT_EQ(komunikaty, p.komunikaty) << p.opis;
        ASSERT_EQ(d.komentarze.liczbaKomentarzy(), p.id.size()) << p.opis;
        for (std::size_t i = 0; i < p.id.size(); ++i) {
            EXPECT_EQ(d.komentarze.pobierzKomentarzOIndeksie(i)->IDKomentarza(), p.id[i]) << p.opis;
            EXPECT_EQ(d.komentarze.pobierzKomentarzOIndeksie(i)->nrKomentarza(), p.nr[i]) << p.opis;
        }
        EXPECT_EQ(d.komentarze.ostatnieIDKomentarza, p.ostatnieID) << p.opis;
        EXPECT_EQ(d.komentarze.ostatniNrKomentarza, p.ostatniNr) << p.opis;
        // The flag depends only on whether max_comment_id is present, even in the cases that warn.
        EXPECT_EQ(d.daneWczytywaniaPliku().czyWczytanoOstatniIDKomentarza, p.sekcja.contains("max_comment_id"));
    }
}

// Loading under Polish shows that a missing text is replaced by the translated placeholder at load
// time. A negative date, a date that is not a number, or one too large for the calendar falls back
// to the clock value, while 86400 is kept.
TEST_F(Komentarze, WartosciDomyslnePol)
{
    ustawJezyk("pl");
    const json elementy = json::array({
        {{"id", 1}, {"story_id", 1}, {"number", 1}, {"create_date", -5}, {"uuid", "u"}},
        {{"id", 2}, {"story_id", 1}, {"number", 2}, {"create_date", "x"}, {"text", 7}},
        {{"id", 3}, {"story_id", 1}, {"number", 3}, {"create_date", 99999999999999LL}, {"text", ""}},
        {{"id", 4}, {"story_id", 1}, {"number", 4}, {"create_date", 86400}, {"text", "t"}},
    });
    QStringList komunikaty;
    dok.komentarze.wczytajZJSON(sekcja(elementy), komunikaty, &dok);
    // English is set back before the checks; the placeholder already loaded stays in Polish.
    ustawJezyk("en");
    EXPECT_TRUE(komunikaty.isEmpty());
    ASSERT_EQ(karta->liczbaKomentarzy(), 4u);
    Komentarz* k = karta->pobierzKomentarzOIndeksie(0);
    EXPECT_EQ(k->tresc(), QString::fromUtf8("Nieznana treść")) << "translated when loaded";
    EXPECT_EQ(k->uuid, "u");
    EXPECT_EQ(k->dataUtworzenia(), chwila);
    EXPECT_EQ(karta->pobierzKomentarzOIndeksie(1)->dataUtworzenia(), chwila);
    EXPECT_EQ(karta->pobierzKomentarzOIndeksie(2)->dataUtworzenia(), chwila) << "a date beyond the calendar";
    EXPECT_EQ(karta->pobierzKomentarzOIndeksie(2)->tresc(), "");
    EXPECT_EQ(karta->pobierzKomentarzOIndeksie(3)->dataUtworzenia(), 86400);
}

// A comment whose story_id names no card loads with a null card and raises no warning. It is
// attached to no card, yet saving writes it back equal to its input, story_id 77 included.
TEST_F(Komentarze, KomentarzBezKartyPrzetrwaZapis)
{
    const json elementy = json::array({
        {{"id", 1}, {"story_id", 77}, {"uuid", "u1"}, {"number", 1}, {"create_date", 5}, {"text", "orphan"}},
        {{"id", 2}, {"story_id", 1}, {"uuid", "u2"}, {"number", 2}, {"create_date", 6}, {"text", "kept"}},
    });
    QStringList komunikaty;
    dok.komentarze.wczytajZJSON(sekcja(elementy), komunikaty, &dok);
    EXPECT_TRUE(komunikaty.isEmpty()) << "an unknown card is passed over silently";
    ASSERT_EQ(dok.komentarze.liczbaKomentarzy(), 2u);
    Komentarz* sierota = dok.komentarze.pobierzKomentarzOIndeksie(0);
    EXPECT_EQ(sierota->wpis(), nullptr);
    // Only the comment with story_id 1 is attached to the card.
    EXPECT_EQ(karta->liczbaKomentarzy(), 1u);

    // The filter cannot find it, and saving writes it back unchanged.
    json zapis;
    dok.komentarze.zapiszWJSON(zapis);
    EXPECT_EQ(zapis["items"], elementy);
}
