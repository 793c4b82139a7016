#include "core/aktywnosc.h"
#include "core/dokument.h"
#include "core/globalna_lista_aktywnosci.h"
#include "core/tlumaczenia.h"
#include "core/wpis.h"
#include "core/zmiana_wpisu.h"
#include "support/atrapy_widokow.h"

#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <string>
#include <vector>

using testy::AtrapaWidokuWpisu;
using testy::Dziennik;
using O = OszacowanieWpisu;
using S = StatusWpisu;

namespace {

TEST(OszacowaniaDlaListy, Przyklady)
{
    struct Przypadek {
        const char* nazwa;
        O p, a;
        S lista;
        O noweP, noweA;
        bool zmianaP, zmianaA, razem;
    };
    const Przypadek przypadki[] = {
        {"both unknown into done", O::doOszacowania, O::doOszacowania, S::zakonczony, O::punkty0, O::punkty0, true,
         true, true},
        {"both unknown into in progress", O::doOszacowania, O::doOszacowania, S::rozpoczety, O::punkty0, O::punkty0,
         true, true, true},
        {"initial 3 into in progress", O::punkty3, O::doOszacowania, S::rozpoczety, O::punkty3, O::punkty3, false, true,
         false},
        {"initial 3 into done", O::punkty3, O::doOszacowania, S::zakonczony, O::punkty3, O::punkty0, false, true,
         false},
        {"both 5 into archive", O::punkty5, O::punkty5, S::zarchiwizowany, O::punkty5, O::punkty0, false, true, false},
        {"current 2 only into in progress", O::doOszacowania, O::punkty2, S::rozpoczety, O::punkty2, O::punkty2, true,
         false, false},
        // The initial estimate takes the current one, which then drops to 0 points.
        {"current 5 only into done", O::doOszacowania, O::punkty5, S::zakonczony, O::punkty5, O::punkty0, true, true,
         false},
        {"current 0 only into archive", O::doOszacowania, O::punkty0, S::zarchiwizowany, O::punkty0, O::punkty0, true,
         false, false},
        {"estimated into in progress", O::punkty3, O::punkty5, S::rozpoczety, O::punkty3, O::punkty5, false, false,
         false},
        {"finished at 0 into done", O::punkty8, O::punkty0, S::zakonczony, O::punkty8, O::punkty0, false, false, false},
    };
    for (const Przypadek& p : przypadki) {
        const OszacowaniaDlaListy w = oszacowaniaDlaListy(p.p, p.a, p.lista);
        EXPECT_EQ(w.poczatkowe, p.noweP) << p.nazwa;
        EXPECT_EQ(w.aktualne, p.noweA) << p.nazwa;
        EXPECT_EQ(w.zmianaPoczatkowego, p.zmianaP) << p.nazwa;
        EXPECT_EQ(w.zmianaAktualnego, p.zmianaA) << p.nazwa;
        EXPECT_EQ(w.razem, p.razem) << p.nazwa;
    }

    // The new, accepted and deleted lists leave the estimates alone.
    for (const S lista : {S::nowy, S::doOszacowania, S::nierozpoczety, S::usuniety})
        for (const auto& [p, a] : {std::pair{O::doOszacowania, O::doOszacowania}, std::pair{O::punkty3, O::punkty5}}) {
            const OszacowaniaDlaListy w = oszacowaniaDlaListy(p, a, lista);
            EXPECT_EQ(w.poczatkowe, p);
            EXPECT_EQ(w.aktualne, a);
            EXPECT_FALSE(w.zmianaPoczatkowego || w.zmianaAktualnego || w.razem);
        }
}

class SluchaczZmodyfikowania : public OnZmienionoZmodyfikowanieDokumentuHandler {
public:
    explicit SluchaczZmodyfikowania(Dziennik* dziennik) : dziennik_(dziennik) { }
    void zmienionoZmodyfikowanieDokumentu(bool z) override { dziennik_->push_back(z ? "zmodyfikowany" : "zapisany"); }

private:
    Dziennik* dziennik_;
};

class ZmianaWpisuTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ustawJezyk("en");
        // Every reading of the clock gives a later time: a change reading it twice would show.
        Narzedzia::ustawZegar([this] { return ++zegar; });
        dok.onZmienionoZmodyfikowanieDokumentu.przypisz(&sluchacz);
        wpis = dok.tworzWpisWGlobalnejLiscie(&dok.globalnaListaWTrakcie);
        wpis->status(S::rozpoczety);
        wpis->dataModyfikacji(5);
        widok = std::make_unique<AtrapaWidokuWpisu>(wpis, &dziennik, "v");
    }
    void TearDown() override
    {
        widok.reset();
        dok.onZmienionoZmodyfikowanieDokumentu.odlacz();
        Narzedzia::ustawZegar({});
    }

    // Each record as "<kind> old>new | snapshot: initial, current, state, title".
    std::vector<std::string> rekordy() const
    {
        std::vector<std::string> r;
        for (std::uint64_t i = 0; i < dok.aktywnosci.liczbaAktywnosci(); ++i) {
            const auto* a = dynamic_cast<const AktywnoscWpisu*>(dok.aktywnosci.pobierzAktywnoscOIndeksie(i));
            r.push_back(std::to_string(static_cast<std::uint64_t>(a->typAktywnosci())) + " "
                        + a->poprzedniaWartoscJakoTekst().toStdString() + ">" + a->nowaWartoscJakoTekst().toStdString()
                        + " | " + std::to_string(static_cast<std::uint64_t>(a->oszacowaniePoczatkoweWpisu())) + ","
                        + std::to_string(static_cast<std::uint64_t>(a->oszacowanieAktualneWpisu())) + ","
                        + std::to_string(static_cast<std::uint64_t>(a->statusWpisu())) + ","
                        + a->tytulWpisu().toStdString());
        }
        return r;
    }
    std::set<PunktCzasu> czasyRekordow() const
    {
        std::set<PunktCzasu> c;
        for (std::uint64_t i = 0; i < dok.aktywnosci.liczbaAktywnosci(); ++i)
            c.insert(dok.aktywnosci.pobierzAktywnoscOIndeksie(i)->dataUtworzenia());
        return c;
    }

    PunktCzasu zegar = 1700000000;
    Dziennik dziennik;
    SluchaczZmodyfikowania sluchacz{&dziennik};
    Dokument dok{nullptr};
    Wpis* wpis = nullptr;
    std::unique_ptr<AtrapaWidokuWpisu> widok;
};

TEST_F(ZmianaWpisuTest, KazdaWartoscPoSwoimRekorzeJedenCzasJednoOznaczenie)
{
    wpis->tytul(QStringLiteral("old"));
    wpis->oszacowaniePoczatkowe(O::punkty2);
    wpis->oszacowanieAktualne(O::punkty3);
    dziennik.clear();

    const PunktCzasu czas = zegar + 1;
    ZmianaWpisu zmiana(&dok, wpis);
    zmiana.tytul(QStringLiteral("new"));
    zmiana.opis(QStringLiteral("text"));
    zmiana.oszacowaniePoczatkowe(O::punkty5);
    zmiana.oszacowanieAktualne(O::punkty8);
    zmiana.status(S::doWeryfikacji); // within the in-progress list: no move marks anything
    zmiana.typWpisu(TypWpisu::blad);
    EXPECT_FALSE(dok.czyDokumentZmodyfikowany());
    zmiana.zakoncz();

    // Each record holds the old value of its field and the card's values of that moment.
    EXPECT_EQ(rekordy(), (std::vector<std::string>{
                             "4 old>new | 8,16,8,old",
                             "8 >text | 8,16,8,new",
                             "16 2>5 | 8,16,8,new",
                             "65536 3>8 | 32,16,8,new",
                             "32 Started>To verify | 32,64,8,new",
                             "2 Feature>Bug | 32,64,16,new",
                         }));
    EXPECT_EQ(czasyRekordow(), std::set<PunktCzasu>{czas});
    EXPECT_EQ(dziennik,
              (Dziennik{"v: tytul new", "v: opis text", "v: poczatkowe 32", "v: aktualne 64", "v: status 16 w liscie 8",
                        "v: typ 1", "zmodyfikowany", "v: data " + std::to_string(czas)}));
    EXPECT_TRUE(dok.czyDokumentZmodyfikowany());
}

TEST_F(ZmianaWpisuTest, BezZmianyNicNieZapisujeINieOznacza)
{
    ZmianaWpisu zmiana(&dok, wpis);
    zmiana.tytul(wpis->tytul());
    zmiana.opis(wpis->opis());
    zmiana.oszacowaniePoczatkowe(wpis->oszacowaniePoczatkowe());
    zmiana.oszacowanieAktualne(wpis->oszacowanieAktualne());
    zmiana.status(wpis->status());
    zmiana.typWpisu(wpis->typWpisu());
    zmiana.zakoncz();
    EXPECT_TRUE(rekordy().empty());
    EXPECT_TRUE(dziennik.empty());
    EXPECT_FALSE(dok.czyDokumentZmodyfikowany());
    EXPECT_EQ(wpis->dataModyfikacji(), 5);
}

TEST_F(ZmianaWpisuTest, OszacowaniaRazemZapisujaObaRekordyPrzedWartosciami)
{
    wpis->oszacowaniePoczatkowe(O::punkty2);
    wpis->oszacowanieAktualne(O::punkty2);
    wpis->tytul(QStringLiteral("c"));
    dziennik.clear();
    const PunktCzasu czas = zegar + 1;
    ZmianaWpisu zmiana(&dok, wpis);
    zmiana.oszacowania(O::punkty2, O::punkty5); // the unchanged initial estimate is recorded too
    zmiana.zakoncz();
    EXPECT_EQ(rekordy(), (std::vector<std::string>{"16 2>2 | 8,8,8,c", "65536 2>5 | 8,8,8,c"}));
    EXPECT_EQ(dziennik,
              (Dziennik{"v: poczatkowe 8", "v: aktualne 32", "zmodyfikowany", "v: data " + std::to_string(czas)}));
}

// Estimates still both to be evaluated are settled together; otherwise one after the
// other, so the second record sees the first value already changed.
TEST_F(ZmianaWpisuTest, DopasowanieDoListyZapisujeJakOpisujeRegula)
{
    struct Przypadek {
        O p, a;
        S lista;
        std::vector<std::string> rekordy;
    };
    const Przypadek przypadki[] = {
        {O::doOszacowania,
         O::doOszacowania,
         S::zakonczony,
         {"16 To evaluate>0 | 1,1,1,c", "65536 To evaluate>0 | 1,1,1,c", "32 New>Done | 2,2,1,c"}},
        {O::doOszacowania,
         O::punkty5,
         S::zakonczony,
         {"16 To evaluate>5 | 1,32,1,c", "65536 5>0 | 32,32,1,c", "32 New>Done | 32,2,1,c"}},
        {O::punkty3, O::doOszacowania, S::rozpoczety, {"65536 To evaluate>3 | 16,1,1,c", "32 New>Started | 16,16,1,c"}},
        {O::punkty5, O::punkty5, S::zarchiwizowany, {"65536 5>0 | 32,32,1,c", "32 New>Archived | 32,2,1,c"}},
    };
    widok.reset();
    for (const Przypadek& p : przypadki) {
        dok.nowy();
        Wpis* w = dok.tworzWpisWGlobalnejLiscie(&dok.globalnaListaNowe);
        w->tytul(QStringLiteral("c"));
        w->oszacowaniePoczatkowe(p.p);
        w->oszacowanieAktualne(p.a);
        ZmianaWpisu zmiana(&dok, w);
        zmiana.dopasujOszacowaniaDoListy(p.lista);
        zmiana.status(p.lista);
        zmiana.zakoncz();
        EXPECT_EQ(rekordy(), p.rekordy);
        EXPECT_EQ(czasyRekordow().size(), 1u);
        EXPECT_EQ(w->dataModyfikacji(), *czasyRekordow().begin());
        EXPECT_EQ(w->globalnaListaWlasciciel(), dok.globalnaListaWpisowDlaStatusu(p.lista));
    }
}

TEST_F(ZmianaWpisuTest, BezDokumentuWartosciIDataBezRekordow)
{
    Wpis luzny(7, nullptr);
    const PunktCzasu czas = zegar + 1;
    ZmianaWpisu zmiana(nullptr, &luzny);
    zmiana.status(S::zakonczony);
    zmiana.oszacowanieAktualne(O::punkty0);
    zmiana.zakoncz();
    EXPECT_EQ(luzny.status(), S::zakonczony);
    EXPECT_EQ(luzny.oszacowanieAktualne(), O::punkty0);
    EXPECT_EQ(luzny.dataModyfikacji(), czas);
    EXPECT_TRUE(rekordy().empty());
    EXPECT_FALSE(dok.czyDokumentZmodyfikowany());
}

} // namespace
