#pragma once

// The board of a real main window, offscreen, to test the board list windows, the card
// views and card dragging on. All six board list windows are shown.

#include "core/aktywnosc.h"
#include "core/dokument.h"
#include "core/globalna_lista_aktywnosci.h"
#include "core/globalna_lista_wpisow.h"
#include "core/konfiguracja.h"
#include "core/narzedzia.h"
#include "core/tlumaczenia.h"
#include "core/wpis.h"
#include "ui/glowne_okno.h"
#include "ui/okno_komunikatu.h"
#include "ui/okno_wpisow.h"
#include "ui/przenoszenie_wpisow.h"
#include "ui/szablon_widoku_wpisu_zwiniety.h"
#include "ui/toolkit/ekran.h"
#include "ui/toolkit/motyw.h"
#include "ui/widok_wpisu.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace testy {

// What the tests reach of the main window, by short names.
struct Tablica {
    explicit Tablica(GlowneOkno* g)
        : glowne(g), okno(g->okno()), dokument(g->dokument()), archiwum(oknoWpisow(g, "oknoWpisowArchiwum")),
          zrobione(oknoWpisow(g, "oknoWpisowZrobione")), wTrakcie(oknoWpisow(g, "oknoWpisowWTrakcie")),
          zaakceptowane(oknoWpisow(g, "oknoWpisowZaakceptowane")), nowe(oknoWpisow(g, "oknoWpisowNowe")),
          usuniete(oknoWpisow(g, "oknoWpisowUsuniete")),
          warstwa(g->findChild<QWidget*>(QStringLiteral("warstwaPrzenoszenia"))),
          przenoszenie(g->findChild<PrzenoszenieWpisow*>(QStringLiteral("przenoszenieWpisow")))
    {
    }

    static OknoWpisow* oknoWpisow(GlowneOkno* g, const char* id)
    {
        return g->findChild<OknoWpisow*>(QString::fromLatin1(id));
    }

    QPointer<GlowneOkno> glowne;
    QWidget* okno; // the top-level window; "window coordinates" are its own
    Dokument* dokument;
    OknoWpisow* archiwum;
    OknoWpisow* zrobione;
    OknoWpisow* wTrakcie;
    OknoWpisow* zaakceptowane;
    OknoWpisow* nowe;
    OknoWpisow* usuniete;
    QWidget* warstwa;
    PrzenoszenieWpisow* przenoszenie;
};

class TablicaTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ustawJezyk(QStringLiteral("en"));
        konfiguracja_ = std::make_unique<Konfiguracja>();
        Konfiguracja::ustawInstancje(konfiguracja_.get());
        // With a step, every reading of the clock gives a later time: a change that reads
        // it twice shows as two times.
        Narzedzia::ustawZegar([this] { return zegar += krokZegara; });
        auto* g = new GlowneOkno(1300, 700, {"zelvaro"});
        g->wyswietlOknoWpisow(Tablica::oknoWpisow(g, "oknoWpisowArchiwum"), true);
        g->wyswietlOknoWpisow(Tablica::oknoWpisow(g, "oknoWpisowUsuniete"), true);
        g->wyswietl();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(g->okno()));
        tablica = std::make_unique<Tablica>(g);
        ASSERT_NE(tablica->warstwa, nullptr);
        ASSERT_NE(tablica->przenoszenie, nullptr);
        ulozOkno();
    }

    void TearDown() override
    {
        if (tablica && tablica->glowne)
            delete tablica->glowne->okno();
        tablica.reset();
        przetworzUsuwanie();
        Narzedzia::ustawZegar(nullptr);
        Konfiguracja::ustawInstancje(nullptr);
        konfiguracja_.reset();
        ustawJezyk(QStringLiteral("en"));
    }

    Dokument& dok() { return *tablica->dokument; }

    // Lets the window lay out what changed (layouts settle over a few passes).
    static void ulozOkno()
    {
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
    }

    OknoWpisow* okno(const GlobalnaListaWpisow& lista)
    {
        Dokument& d = dok();
        if (&lista == &d.globalnaListaArchiwum)
            return tablica->archiwum;
        if (&lista == &d.globalnaListaZrobione)
            return tablica->zrobione;
        if (&lista == &d.globalnaListaWTrakcie)
            return tablica->wTrakcie;
        if (&lista == &d.globalnaListaZaakceptowane)
            return tablica->zaakceptowane;
        if (&lista == &d.globalnaListaNowe)
            return tablica->nowe;
        return tablica->usuniete;
    }

    // A card in the list, in the list's state; shown at the next filtering.
    Wpis* dodajWpis(GlobalnaListaWpisow& lista, const QString& tytul,
                    OszacowanieWpisu poczatkowe = OszacowanieWpisu::doOszacowania,
                    OszacowanieWpisu aktualne = OszacowanieWpisu::doOszacowania)
    {
        Wpis* w = dok().tworzWpisWGlobalnejLiscie(&lista);
        w->tytul(tytul);
        w->oszacowaniePoczatkowe(poczatkowe);
        w->oszacowanieAktualne(aktualne);
        return w;
    }
    // `n` cards titled "Card 1" ... in the list, then one filtering.
    std::vector<Wpis*> dodajWpisy(GlobalnaListaWpisow& lista, int n)
    {
        std::vector<Wpis*> w;
        for (int i = 0; i < n; ++i)
            w.push_back(dodajWpis(lista, QStringLiteral("Card %1").arg(i + 1)));
        dok().filtrujWszystkieOknaWpisow();
        ulozOkno();
        return w;
    }

    static void przetworzUsuwanie() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // The cards the window's views show, in order.
    static std::vector<Wpis*> pokazane(OknoWpisow* o)
    {
        std::vector<Wpis*> w;
        for (WidokWpisu* v : o->listaWidokowKart()->widoki())
            w.push_back(v->wpis());
        return w;
    }

    static WidokWpisu* widok(OknoWpisow* o, const Wpis* wpis)
    {
        for (WidokWpisu* v : o->listaWidokowKart()->widoki())
            if (v->wpis() == wpis)
                return v;
        return nullptr;
    }

    // The main window's text filter.
    void filtruj(const QString& tekst)
    {
        tablica->glowne->findChild<QLineEdit*>(QStringLiteral("elFiltrTekstowy"))->setText(tekst);
        tablica->glowne->filtruj();
        ulozOkno();
    }

    // The activity log as short texts: "S New>Done" (state), "P To evaluate>0" (initial
    // estimate), "A 5>0" (current estimate); only the given card's when one is given.
    std::vector<std::string> rekordy(const Wpis* wpis = nullptr) const
    {
        std::vector<std::string> r;
        const GlobalnaListaAktywnosci& log = tablica->dokument->aktywnosci;
        for (std::uint64_t i = 0; i < log.liczbaAktywnosci(); ++i) {
            const Aktywnosc* a = log.pobierzAktywnoscOIndeksie(i);
            const auto* aw = dynamic_cast<const AktywnoscWpisu*>(a);
            if (wpis && (!aw || aw->wpis() != wpis))
                continue;
            std::string rodzaj = "?";
            switch (a->typAktywnosci()) {
            case TypAktywnosci::wpisZmienionoStatus: rodzaj = "S"; break;
            case TypAktywnosci::wpisZmienionoPoczatkoweOszacowanie: rodzaj = "P"; break;
            case TypAktywnosci::wpisZmienionoAktualneOszacowanie: rodzaj = "A"; break;
            default: break;
            }
            r.push_back(rodzaj + " " + a->poprzedniaWartoscJakoTekst().toStdString() + ">"
                        + a->nowaWartoscJakoTekst().toStdString());
        }
        return r;
    }
    std::set<PunktCzasu> czasyRekordow() const
    {
        std::set<PunktCzasu> c;
        const GlobalnaListaAktywnosci& log = tablica->dokument->aktywnosci;
        for (std::uint64_t i = 0; i < log.liczbaAktywnosci(); ++i)
            c.insert(log.pobierzAktywnoscOIndeksie(i)->dataUtworzenia());
        return c;
    }

    PunktCzasu zegar = 1700000000;
    PunktCzasu krokZegara = 0;
    std::unique_ptr<Tablica> tablica;

private:
    std::unique_ptr<Konfiguracja> konfiguracja_;
};

// The board at a DPI of the program's own; the screen's again after each test.
class TablicaDpiTest : public TablicaTest {
protected:
    void TearDown() override
    {
        TablicaTest::TearDown();
        ekran::ustawNadpisanieDpi(0);
        wyglad::powiadomOZmianieMotywu();
    }

    void ustawDpi(int dpi)
    {
        ASSERT_TRUE(ekran::ustawNadpisanieDpi(dpi));
        wyglad::powiadomOZmianieMotywu();
        ulozOkno();
    }
};

} // namespace testy
