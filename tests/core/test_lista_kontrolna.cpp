/*
 * Tests a card's checklist: its completion percentage, which edits and moves notify the card's
 * view and which are ignored, saving to JSON and loading back, and how damaged items are reported
 * and partly recovered. WidokCzytajacy reads the item named in a removal notice, which checks that
 * the item is still readable at that point. kolejnosc turns the list order into a string of item
 * names for compact checks.
 */
#include "core/lista_kontrolna.h"
#include "core/tlumaczenia.h"
#include "core/wpis.h"
#include "support/atrapy_widokow.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using nlohmann::json;
using testy::AtrapaWidokuWpisu;
using testy::Dziennik;

namespace {

// A view that reads the item it is told about, as a real view would: the item must
// still exist when its removal is announced.
class WidokCzytajacy : public AtrapaWidokuWpisu {
public:
    using AtrapaWidokuWpisu::AtrapaWidokuWpisu;
    // Keeps the name so the test can confirm the announced item was the one removed. Because of
    // this override, removal adds no log entry.
    void usunElementListyKontrolnejZWidoku(ElementListyKontrolnej* e) override { ostatni = e->nazwa(); }
    QString ostatni;
};

std::string kolejnosc(ListaKontrolna& l)
{
    std::string s;
    for (std::uint64_t i = 0; i < l.liczbaElementow(); ++i)
        s += l.pobierzElementOIndeksie(i)->nazwa().toStdString();
    return s;
}

} // namespace

TEST(ListaKontrolna, ProcentWykonania)
{
    Wpis w(1, nullptr);
    ListaKontrolna& l = w.listaKontrolna();
    // An empty list counts as fully done.
    EXPECT_EQ(l.procentWykonaniaListy(), 100.0);
    l.dodajElement("a")->czyZaznaczony(true);
    l.dodajElement("b");
    l.dodajElement("c");
    EXPECT_EQ(l.liczbaZaznaczonychElementow(), 1u);
    // Compared with the exact double from the same formula, not a rounded figure: one checked item
    // out of three gives 33.333…
    EXPECT_EQ(l.procentWykonaniaListy(), 1.0 / 3.0 * 100.0);
    EXPECT_NE(l.procentWykonaniaListy(), 33.33);
}

TEST(ListaKontrolna, ZmianyPowiadamiajaKartePoJednymRazie)
{
    Dziennik d;
    Wpis w(1, nullptr);
    Wpis inny(2, nullptr);
    WidokCzytajacy widok(&w, &d, "w");
    ListaKontrolna& l = w.listaKontrolna();
    ElementListyKontrolnej* a = l.dodajElement("a");
    ElementListyKontrolnej* b = l.dodajElement("b");
    ElementListyKontrolnej* c = l.dodajElement("c");
    ElementListyKontrolnej* obcy = inny.listaKontrolna().dodajElement("x");
    EXPECT_EQ(a->wpis, &w);
    EXPECT_FALSE(a->czyZaznaczony());
    d.clear();

    a->nazwa("a"); // unchanged: nothing
    a->czyZaznaczony(false); // unchanged: nothing
    l.przeniesElementWyzej(a); // first: nothing
    l.przeniesElementNizej(c); // last: nothing
    // Moves and removal ignore an item that belongs to another card's list, and removing null does
    // nothing; the other list keeps its item.
    l.przeniesElementWyzej(obcy);
    l.przeniesElementNizej(obcy);
    l.usunElement(obcy);
    l.usunElement(nullptr);
    EXPECT_TRUE(d.empty());
    EXPECT_EQ(inny.listaKontrolna().liczbaElementow(), 1u);

    a->nazwa("A");
    a->czyZaznaczony(true);
    // Each real change or move adds exactly one log entry; the removal below goes to ostatni
    // instead.
    l.przeniesElementNizej(a);
    EXPECT_EQ(kolejnosc(l), "bAc");
    l.przeniesElementWyzej(c);
    EXPECT_EQ(kolejnosc(l), "bcA");
    l.usunElement(b);
    EXPECT_EQ(kolejnosc(l), "cA");
    EXPECT_EQ(widok.ostatni, "b");
    EXPECT_EQ(d, (Dziennik{"w: element zmieniony", "w: element zmieniony", "w: element nizej", "w: element wyzej"}));
}

TEST(ListaKontrolna, ZapisJSON)
{
    Wpis w(1, nullptr);
    ListaKontrolna& l = w.listaKontrolna();
    json pusta;
    // An empty list saves as an empty array, not null.
    l.zapiszWJSON(pusta);
    EXPECT_EQ(pusta, json::array());

    ElementListyKontrolnej* a = l.dodajElement(QString::fromUtf8("zadanie ż"));
    l.dodajElement("");
    a->czyZaznaczony(true);
    json tablica;
    l.zapiszWJSON(tablica);
    // Each item is saved with a fixed name field, its uuid, its text, and checked as a string.
    const json oczekiwana = json::array({
        {{"name", "chlistitem"}, {"uuid", a->uuid}, {"text", "zadanie ż"}, {"checked", "true"}},
        {{"name", "chlistitem"}, {"uuid", l.pobierzElementOIndeksie(1)->uuid}, {"text", ""}, {"checked", "false"}},
    });
    EXPECT_EQ(tablica, oczekiwana);

    Wpis kopia(2, nullptr);
    QStringList komunikaty;
    // Loading into another card keeps the uuids and makes that card the owner of each item.
    kopia.listaKontrolna().wczytajZJSON(tablica, komunikaty, nullptr);
    EXPECT_TRUE(komunikaty.isEmpty());
    json ponownie;
    kopia.listaKontrolna().zapiszWJSON(ponownie);
    EXPECT_EQ(ponownie, oczekiwana);
    EXPECT_EQ(kopia.listaKontrolna().pobierzElementOIndeksie(0)->wpis, &kopia);
}

TEST(ListaKontrolna, WczytywanieUszkodzonychElementow)
{
    ustawJezyk("en");
    // The string element and both name failures are skipped. An item without text is kept with
    // empty text. A JSON bool in checked is reported and read as unchecked, while "TRUE" is
    // silently read as unchecked. A numeric uuid is ignored.
    const json tablica = json::array({
        "string element",
        {{"text", "no name"}, {"checked", "true"}},
        {{"name", "item"}, {"text", "bad name"}},
        {{"name", "chlistitem"}, {"uuid", "u-1"}, {"checked", "true"}},
        {{"name", "chlistitem"}, {"text", "literal"}, {"checked", true}},
        {{"name", "chlistitem"}, {"text", "upper"}, {"checked", "TRUE"}},
        {{"name", "chlistitem"}, {"text", "ok"}, {"uuid", 5}, {"checked", "true"}},
    });
    Dziennik d;
    Wpis w(1, nullptr);
    AtrapaWidokuWpisu widok(&w, &d, "w");
    QStringList komunikaty;
    w.listaKontrolna().wczytajZJSON(tablica, komunikaty, nullptr);
    EXPECT_EQ(komunikaty, (QStringList{
                              "Checklist item type load error - file corrupted!",
                              "No name value/object in checklist item - file corrupted!",
                              "Checklist item load error - invalid value (item) of name object.",
                              "No text value/object in checklist item - file corrupted!",
                              "No check value in checklist item (literal) - file corrupted!",
                          }));
    ListaKontrolna& l = w.listaKontrolna();
    ASSERT_EQ(l.liczbaElementow(), 4u);
    EXPECT_EQ(l.pobierzElementOIndeksie(0)->nazwa(), "");
    EXPECT_TRUE(l.pobierzElementOIndeksie(0)->czyZaznaczony()) << "checked still read without text";
    EXPECT_EQ(l.pobierzElementOIndeksie(0)->uuid, "u-1");
    EXPECT_FALSE(l.pobierzElementOIndeksie(1)->czyZaznaczony());
    EXPECT_FALSE(l.pobierzElementOIndeksie(2)->czyZaznaczony()) << "only the exact string \"true\" checks";
    EXPECT_TRUE(l.pobierzElementOIndeksie(3)->czyZaznaczony());
    // 36 characters is the length of a standard UUID string, so a fresh uuid was generated.
    EXPECT_EQ(l.pobierzElementOIndeksie(3)->uuid.size(), 36u) << "a non-string uuid keeps the new one";
    // Four kept items, four notices to the view.
    EXPECT_EQ(d.size(), 4u) << "each loaded item was announced to the card";
}
