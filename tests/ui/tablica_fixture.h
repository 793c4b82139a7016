#pragma once

// A board to test the list windows and card views on: six board list windows side by
// side, driven by a real document.

#include "core/aktywnosc.h"
#include "core/dokument.h"
#include "core/globalna_lista_aktywnosci.h"
#include "core/tlumaczenia.h"
#include "core/globalna_lista_wpisow.h"
#include "core/narzedzia.h"
#include "core/wpis.h"
#include "ui/okno_wpisow.h"
#include "ui/przenoszenie_wpisow.h"
#include "ui/szablon_widoku_wpisu_zwiniety.h"
#include "ui/widok_wpisu.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace testy {

inline constexpr std::uint64_t wszystkieTypy = 63;

class Tablica : public QWidget, public InterfejsGlownegoOkna {
public:
    Tablica()
    {
        dokument = std::make_unique<Dokument>(this);
        auto* uklad = new QHBoxLayout(this);
        Dokument& d = *dokument;
        archiwum = new OknoWpisow(QStringLiteral("oknoWpisowArchiwum"), "STORYLISTWIN_TITLE_ARCHIVE",
                                  &d.globalnaListaArchiwum, this);
        zrobione = new OknoWpisow(QStringLiteral("oknoWpisowZrobione"), "STORYLISTWIN_TITLE_DONE",
                                  &d.globalnaListaZrobione, this);
        wTrakcie = new OknoWpisow(QStringLiteral("oknoWpisowWTrakcie"), "STORYLISTWIN_TITLE_IN_PROGRESS",
                                  &d.globalnaListaWTrakcie, this);
        zaakceptowane = new OknoWpisow(QStringLiteral("oknoWpisowZaakceptowane"), "STORYLISTWIN_TITLE_ACCEPTED",
                                       &d.globalnaListaZaakceptowane, this);
        nowe = new OknoWpisow(QStringLiteral("oknoWpisowNowe"), "STORYLISTWIN_TITLE_NEW", &d.globalnaListaNowe, this);
        usuniete = new OknoWpisow(QStringLiteral("oknoWpisowUsuniete"), "STORYLISTWIN_TITLE_DELETED",
                                  &d.globalnaListaUsuniete, this);
        for (OknoWpisow* o : {archiwum, zrobione, wTrakcie, zaakceptowane, nowe, usuniete})
            uklad->addWidget(o);
        warstwa = new QWidget(this);
        warstwa->setAttribute(Qt::WA_TransparentForMouseEvents);
        warstwa->raise();
        przenoszenie = new PrzenoszenieWpisow(this, warstwa, dokument.get(),
                                              {archiwum, zrobione, wTrakcie, zaakceptowane, nowe, usuniete});
        d.ustawOpcjeFiltrowaniaWpisow(QString(), wszystkieTypy);
        d.filtrujWszystkieOknaWpisow();
    }
    ~Tablica() override
    {
        // The windows (with their views) go before the document they listen to.
        for (OknoWpisow* o : {archiwum, zrobione, wTrakcie, zaakceptowane, nowe, usuniete})
            delete o;
        archiwum = zrobione = wTrakcie = zaakceptowane = nowe = usuniete = nullptr;
        dokument.reset();
    }

    InterfejsOknaWpisow* oknoArchiwum() override { return archiwum; }
    InterfejsOknaWpisow* oknoZrobione() override { return zrobione; }
    InterfejsOknaWpisow* oknoWTrakcie() override { return wTrakcie; }
    InterfejsOknaWpisow* oknoZaakceptowane() override { return zaakceptowane; }
    InterfejsOknaWpisow* oknoNowe() override { return nowe; }
    InterfejsOknaWpisow* oknoUsuniete() override { return usuniete; }
    void usunOknaPrzypisaneDoWpisow() override {}

    void resizeEvent(QResizeEvent* e) override
    {
        QWidget::resizeEvent(e);
        if (warstwa)
            warstwa->setGeometry(rect());
    }

    std::unique_ptr<Dokument> dokument;
    OknoWpisow* archiwum = nullptr;
    OknoWpisow* zrobione = nullptr;
    OknoWpisow* wTrakcie = nullptr;
    OknoWpisow* zaakceptowane = nullptr;
    OknoWpisow* nowe = nullptr;
    OknoWpisow* usuniete = nullptr;
    QWidget* warstwa = nullptr;
    PrzenoszenieWpisow* przenoszenie = nullptr;
};

class TablicaTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // With a step, every reading of the clock gives a later time: a change that reads
        // it twice shows as two times.
        Narzedzia::ustawZegar([this] { return zegar += krokZegara; });
        tablica = std::make_unique<Tablica>();
        tablica->resize(1300, 700);
        tablica->show();
    }
    void TearDown() override
    {
        tablica.reset();
        przetworzUsuwanie();
        Narzedzia::ustawZegar(nullptr);
    }

    Dokument& dok() { return *tablica->dokument; }

    OknoWpisow* okno(const GlobalnaListaWpisow& lista)
    {
        Dokument& d = dok();
        if (&lista == &d.globalnaListaArchiwum) return tablica->archiwum;
        if (&lista == &d.globalnaListaZrobione) return tablica->zrobione;
        if (&lista == &d.globalnaListaWTrakcie) return tablica->wTrakcie;
        if (&lista == &d.globalnaListaZaakceptowane) return tablica->zaakceptowane;
        if (&lista == &d.globalnaListaNowe) return tablica->nowe;
        return tablica->usuniete;
    }

    // A card at the end of the list, given its state's list; the window shows it at once.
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

    // The filter of the text box, applied to every list.
    void filtruj(const QString& tekst)
    {
        dok().ustawOpcjeFiltrowaniaWpisow(tekst, wszystkieTypy);
        dok().filtrujWszystkieOknaWpisow();
    }

    // The activity log as short texts: "S New>Done" (state), "P To evaluate>0" (initial
    // estimate), "A 5>0" (current estimate), each for the given card only.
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
};

} // namespace testy
