/*
 * Tests GlobalnaListaWpisow on its own, without a document, along with the insertion-position
 * defaults of UstawieniaProjektu. Lista builds a standalone list of cards titled A, B, C… in that
 * order and keeps them in a side vector, so a test can pick a card by its original position even
 * after reordering. kolejnosc reads the titles back in list order. Liczniki records every count
 * the list reports, which shows that the count notice follows adding, detaching and clearing.
 * Moves and the destruction of a list report nothing.
 */
#include "core/dokument.h"
#include "core/globalna_lista_wpisow.h"
#include "core/ustawienia_projektu.h"

#include <gtest/gtest.h>

namespace {

// Records the reported counts in order, so a test can compare them to a sequence such as {0, 1,
// 0}.
struct Liczniki : OnZmienionoLiczbeWpisowHandler {
    std::vector<std::uint64_t> liczby;
    void zmienionoLiczbeWpisow(std::uint64_t n) override { liczby.push_back(n); }
};

// A list with cards named A, B, C... (their titles), in that order.
struct Lista {
    // A list with no document and status nowy.
    GlobalnaListaWpisow lista{nullptr, StatusWpisu::nowy};
    std::vector<Wpis*> wpisy;

    explicit Lista(int ile)
    {
        for (int i = 0; i < ile; ++i) {
            // Card i gets ID i + 1 and a one-letter title. For example, i = 2 gives ID 3 and "C".
            auto w = std::make_unique<Wpis>(i + 1, &lista, QString(QChar(u'A' + i)));
            wpisy.push_back(w.get());
            lista.dodajWpis(std::move(w), PozycjaWstawianiaKart::naKoncu);
        }
    }
    std::string kolejnosc() const
    {
        std::string s;
        for (std::uint64_t i = 0; i < lista.liczbaWpisow(); ++i)
            s += lista.wpisOIndeksie(i)->tytul().toStdString();
        return s;
    }
};

} // namespace

// C is added to a two-card list at the start ("CAB") or at the end ("ABC"). Each time, the card's
// owner becomes the list and one count of 3 is reported.
TEST(GlobalnaListaWpisow, DodajWpisNaPozycjiISygnalLiczby)
{
    for (auto [pozycja, oczekiwana] :
         {std::pair{PozycjaWstawianiaKart::naPoczatku, "CAB"}, std::pair{PozycjaWstawianiaKart::naKoncu, "ABC"}}) {
        Lista l(2);
        Liczniki liczniki;
        l.lista.onZmienionoLiczbeWpisow.przypisz(&liczniki);
        auto c = std::make_unique<Wpis>(3, nullptr, "C");
        Wpis* wc = c.get();
        l.lista.dodajWpis(std::move(c), pozycja);
        EXPECT_EQ(l.kolejnosc(), oczekiwana);
        EXPECT_EQ(wc->globalnaListaWlasciciel(), &l.lista);
        EXPECT_EQ(liczniki.liczby, std::vector<std::uint64_t>{3});
    }
}

TEST(GlobalnaListaWpisow, SygnalTylkoZeSluchaczem)
{
    Lista l(0);
    Liczniki liczniki;
    // Added before any listener is set, so nothing is logged.
    l.lista.dodajWpis(std::make_unique<Wpis>(1, nullptr), PozycjaWstawianiaKart::naKoncu); // nobody listens
    l.lista.onZmienionoLiczbeWpisow.przypisz(&liczniki);
    Wpis obcy(9, nullptr);
    EXPECT_EQ(l.lista.odlaczWpis(&obcy), nullptr);
    EXPECT_TRUE(liczniki.liczby.empty()) << "detaching an absent card reports nothing";

    // Detaching hands ownership back and reports 0. The card keeps its owner pointer, re-adding
    // reports 1, and clearing reports 0.
    std::unique_ptr<Wpis> odlaczony = l.lista.odlaczWpis(l.lista.wpisOIndeksie(0));
    ASSERT_NE(odlaczony, nullptr);
    EXPECT_EQ(odlaczony->globalnaListaWlasciciel(), &l.lista) << "the owner is left for the caller";
    l.lista.dodajWpis(std::move(odlaczony), PozycjaWstawianiaKart::naKoncu);
    l.lista.usunWszystkieWpisy();
    EXPECT_EQ(liczniki.liczby, (std::vector<std::uint64_t>{0, 1, 0}));

    Liczniki inny;
    // Detaching a different object keeps the listener, so clearing an empty list still logs a
    // fourth count.
    l.lista.onZmienionoLiczbeWpisow.odlacz(&inny); // not the listener: stays
    l.lista.usunWszystkieWpisy();
    EXPECT_EQ(liczniki.liczby.size(), 4u);
}

// A list destroyed while still holding cards sends no count.
TEST(GlobalnaListaWpisow, ZniszczonaListaNieZglaszaLiczby)
{
    Liczniki liczniki;
    {
        Lista l(2);
        l.lista.onZmienionoLiczbeWpisow.przypisz(&liczniki);
    }
    EXPECT_TRUE(liczniki.liczby.empty());
}

TEST(GlobalnaListaWpisow, PrzenoszenieWLiscie)
{
    // Each case gives the direction, the moved card's index, the anchor's index and the resulting
    // order. For example, "before" with 2 and 0 moves C ahead of A, giving "CAB". Moving a card
    // next to itself, or to where it already stands, keeps "ABC". No move reports a count.
    struct {
        bool za;
        int przenoszony, kotwica;
        const char* wynik;
    } const przypadki[] = {
        {false, 2, 0, "CAB"}, {true, 0, 2, "BCA"}, {false, 0, 2, "BAC"}, {true, 2, 0, "ACB"},
        {false, 1, 1, "ABC"}, {true, 1, 1, "ABC"}, {true, 1, 0, "ABC"},  {false, 0, 1, "ABC"},
    };
    for (const auto& p : przypadki) {
        Lista l(3);
        Liczniki liczniki;
        l.lista.onZmienionoLiczbeWpisow.przypisz(&liczniki);
        if (p.za)
            l.lista.przeniesWpisZaWpis(l.wpisy[p.przenoszony], l.wpisy[p.kotwica]);
        else
            l.lista.przeniesWpisPrzedWpis(l.wpisy[p.przenoszony], l.wpisy[p.kotwica]);
        EXPECT_EQ(l.kolejnosc(), p.wynik) << p.za << p.przenoszony << p.kotwica;
        EXPECT_TRUE(liczniki.liczby.empty());
    }
    // A card outside the list, whether moved or used as the anchor, leaves the order untouched.
    Lista l(3);
    Wpis obcy(9, nullptr);
    l.lista.przeniesWpisPrzedWpis(&obcy, l.wpisy[0]);
    l.lista.przeniesWpisZaWpis(l.wpisy[0], &obcy);
    EXPECT_EQ(l.kolejnosc(), "ABC");
}

TEST(GlobalnaListaWpisow, SumyPunktow)
{
    using O = OszacowanieWpisu;
    // Per-card sums. An initial 3 with a current 1 gives a total of 3, remaining 1 and done 2.
    // With no initial estimate, the current 5 is both the total and the remaining amount, and
    // nothing is done.
    struct {
        O poczatkowe, aktualne;
        std::uint64_t p, a, calkowita, pozostale, wykonane;
    } const przypadki[] = {
        {O::punkty3, O::punkty1, 3, 1, 3, 1, 2},
        {O::doOszacowania, O::punkty5, 0, 5, 5, 5, 0},
        {O::punkty8, O::punkty8, 8, 8, 8, 8, 0},
        {O::punkty2, O::punkty0, 2, 0, 2, 0, 2},
    };
    // razem gets one copy of every case's card, so its sums must equal the running totals in s.
    Lista razem(0);
    std::uint64_t s[5] = {};
    for (const auto& p : przypadki) {
        Lista l(0);
        for (Lista* x : {&l, &razem}) {
            auto w = std::make_unique<Wpis>(1, nullptr);
            w->oszacowaniePoczatkowe(p.poczatkowe);
            w->oszacowanieAktualne(p.aktualne);
            x->lista.dodajWpis(std::move(w), PozycjaWstawianiaKart::naKoncu);
        }
        EXPECT_EQ(l.lista.sumaPunktowPoczatkowychOszacowanWpisowWLiscie(), p.p);
        EXPECT_EQ(l.lista.sumaPunktowAktualnychOszacowanWpisowWLiscie(), p.a);
        EXPECT_EQ(l.lista.sumaCalkowitaPunktowOszacowanWpisowWLiscie(), p.calkowita);
        EXPECT_EQ(l.lista.sumaPozostalychPunktowOszacowanWpisowWLiscie(), p.pozostale);
        EXPECT_EQ(l.lista.sumaWykonanychPunktowOszacowanWpisowWLiscie(), p.wykonane);
        s[0] += p.p, s[1] += p.a, s[2] += p.calkowita, s[3] += p.pozostale, s[4] += p.wykonane;
    }
    EXPECT_EQ(razem.lista.sumaPunktowPoczatkowychOszacowanWpisowWLiscie(), s[0]);
    EXPECT_EQ(razem.lista.sumaPunktowAktualnychOszacowanWpisowWLiscie(), s[1]);
    EXPECT_EQ(razem.lista.sumaCalkowitaPunktowOszacowanWpisowWLiscie(), s[2]);
    EXPECT_EQ(razem.lista.sumaPozostalychPunktowOszacowanWpisowWLiscie(), s[3]);
    EXPECT_EQ(razem.lista.sumaWykonanychPunktowOszacowanWpisowWLiscie(), s[4]);
}

TEST(GlobalnaListaWpisow, LiczbaTypowWyszukiwanieIOdwiedzanie)
{
    Lista l(4);
    l.wpisy[0]->typWpisu(TypWpisu::blad);
    l.wpisy[2]->typWpisu(TypWpisu::wydanie);
    l.wpisy[3]->typWpisu(static_cast<TypWpisu>(64));
    // Type masks select cards: mask 3 counts two cards and mask 8 counts one. The card with type
    // 64 is outside both masks, and mask 0 counts nothing.
    EXPECT_EQ(l.lista.liczbaWpisowOTypachWLiscie(3), 2u);
    EXPECT_EQ(l.lista.liczbaWpisowOTypachWLiscie(8), 1u);
    EXPECT_EQ(l.lista.liczbaWpisowOTypachWLiscie(0), 0u);
    // Card IDs are positions plus one, so ID 3 is card C.
    EXPECT_EQ(l.lista.wpisOID(3), l.wpisy[2]);
    EXPECT_EQ(l.lista.wpisOID(99), nullptr);

    std::string odwiedzone;
    // The visit stops at the first non-zero result and returns it, so D is never reached. When
    // every result is 0, all cards are visited and 0 is returned.
    EXPECT_EQ(l.lista.odwiedzWpisy([&](Wpis& w) -> std::int64_t {
        odwiedzone += w.tytul().toStdString();
        return w.tytul() == "C" ? 7 : 0;
    }),
              7);
    EXPECT_EQ(odwiedzone, "ABC");
    EXPECT_EQ(l.lista.odwiedzWpisy([](Wpis&) -> std::int64_t { return 0; }), 0);
}

TEST(UstawieniaProjektu, PozycjeDomyslneIObcaLista)
{
    Dokument d(nullptr);
    UstawieniaProjektu& u = d.ustawienia;
    using P = PozycjaWstawianiaKart;
    // Defaults: the new, accepted and in-progress lists append, while the archive, done and
    // deleted lists insert at the start.
    const std::pair<const GlobalnaListaWpisow*, P> oczekiwane[] = {
        {&d.globalnaListaNowe, P::naKoncu},        {&d.globalnaListaZaakceptowane, P::naKoncu},
        {&d.globalnaListaWTrakcie, P::naKoncu},    {&d.globalnaListaArchiwum, P::naPoczatku},
        {&d.globalnaListaZrobione, P::naPoczatku}, {&d.globalnaListaUsuniete, P::naPoczatku},
    };
    for (auto [lista, pozycja] : oczekiwane)
        EXPECT_EQ(u.pozycjaWstawianiaKartDlaGlobalnejListy(lista), pozycja);

    // A list the document does not own falls back to the new list's setting, as the naPoczatku
    // result below shows.
    GlobalnaListaWpisow obca(&d, StatusWpisu::nowy);
    u.pozycjaNowe = P::naPoczatku;
    EXPECT_EQ(u.pozycjaWstawianiaKartDlaGlobalnejListy(&d.globalnaListaNowe), P::naPoczatku);
    EXPECT_EQ(u.pozycjaWstawianiaKartDlaGlobalnejListy(&obca), P::naPoczatku);
    u.pozycjaArchiwum = P::naKoncu;
    u.ustawieniaDomyslne();
    EXPECT_EQ(u.pozycjaNowe, P::naKoncu);
    EXPECT_EQ(u.pozycjaArchiwum, P::naPoczatku);

    // Only 0 and 1 are members of the position enumeration.
    EXPECT_TRUE(czyWartoscToElementEnumeracjiPozycjiWstawianiaKart(0));
    EXPECT_TRUE(czyWartoscToElementEnumeracjiPozycjiWstawianiaKart(1));
    EXPECT_FALSE(czyWartoscToElementEnumeracjiPozycjiWstawianiaKart(2));
}
