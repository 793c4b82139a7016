// The board of a real main window (offscreen) with 10,000 cards: showing a page, and filter
// keystrokes that replace every shown card view or keep them. Each measured step includes
// the event passes that lay out and paint the window, and the deletion of dropped views.
//
//   QT_QPA_PLATFORM=offscreen build/dev/bench/bench_ui_tablica --benchmark_min_time=2s

#include "core/dokument.h"
#include "core/globalna_lista_wpisow.h"
#include "core/lista_kontrolna.h"
#include "core/wpis.h"
#include "ui/glowne_okno.h"
#include "ui/okno_wpisow.h"
#include "srodowisko_ui.h"

#include <QElapsedTimer>
#include <QLineEdit>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

constexpr int LICZBA_KART = 10000;

GlowneOkno* glowne = nullptr;

using srodowisko_ui::dokonczZdarzenia;

// Cards spread over the six lists, of every type; every other one has a description, every
// fifth a checklist. Titles carry "even" or "odd", so those two filters share no card.
void wypelnijTablice(Dokument& d)
{
    GlobalnaListaWpisow* listy[] = {&d.globalnaListaArchiwum, &d.globalnaListaZrobione, &d.globalnaListaWTrakcie,
                                    &d.globalnaListaZaakceptowane, &d.globalnaListaNowe, &d.globalnaListaUsuniete};
    const TypWpisu typy[] = {TypWpisu::blad, TypWpisu::funkcjonalnosc, TypWpisu::infrastruktura,
                             TypWpisu::wydanie, TypWpisu::inne, TypWpisu::kamienMilowy};
    for (int i = 0; i < LICZBA_KART; ++i) {
        Wpis* w = d.tworzWpisWGlobalnejLiscie(listy[i % 6]);
        w->tytul(QStringLiteral("Card %1 %2 of the board").arg(i).arg(i / 6 % 2 ? QStringLiteral("odd")
                                                                                 : QStringLiteral("even")));
        w->typWpisu(typy[i / 6 % 6]);
        if (i % 2)
            w->opis(QStringLiteral("What card %1 is about.").arg(i));
        if (i % 5 == 0) {
            w->listaKontrolna().dodajElement(QStringLiteral("first step"));
            w->listaKontrolna().dodajElement(QStringLiteral("second step"))->czyZaznaczony(true);
        }
    }
}

QLineEdit* poleFiltru()
{
    return glowne->findChild<QLineEdit*>(QStringLiteral("elFiltrTekstowy"));
}

int liczbaWidokow()
{
    int n = 0;
    for (OknoWpisow* o : glowne->findChildren<OknoWpisow*>())
        n += o->listaWidokowKart()->liczbaWidokow();
    return n;
}

// Alternates two filter texts typed into the filter field; reports the filtering itself
// and the event passes after it separately.
void mierzFiltr(benchmark::State& state, const QString& a, const QString& b)
{
    QLineEdit* pole = poleFiltru();
    pole->setText(a);
    dokonczZdarzenia();
    bool naprzemian = false;
    double filtr = 0, zdarzenia = 0;
    QElapsedTimer t;
    for (auto _ : state) {
        naprzemian = !naprzemian;
        t.start();
        pole->setText(naprzemian ? b : a);
        const qint64 poFiltrze = t.nsecsElapsed();
        dokonczZdarzenia();
        const qint64 koniec = t.nsecsElapsed();
        filtr += static_cast<double>(poFiltrze);
        zdarzenia += static_cast<double>(koniec - poFiltrze);
        state.SetIterationTime(static_cast<double>(koniec) / 1e9);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["filter_ms"] = filtr / n / 1e6;
    state.counters["events_ms"] = zdarzenia / n / 1e6;
    state.counters["views"] = liczbaWidokow();
    pole->setText(QString());
    dokonczZdarzenia();
}

void BM_FilterReplacingAllViews(benchmark::State& state)
{
    mierzFiltr(state, QStringLiteral("even"), QStringLiteral("odd"));
}
BENCHMARK(BM_FilterReplacingAllViews)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_FilterKeepingViews(benchmark::State& state)
{
    mierzFiltr(state, QStringLiteral("card"), QStringLiteral("card of"));
}
BENCHMARK(BM_FilterKeepingViews)->UseManualTime()->Unit(benchmark::kMillisecond);

// The new cards' window flips between its first two pages: twenty new views each time.
void BM_ShowPage(benchmark::State& state)
{
    OknoWpisow* o = glowne->oknoWpisow(glowne->dokument()->globalnaListaNowe);
    poleFiltru()->setText(QString());
    dokonczZdarzenia();
    std::uint64_t strona = 1;
    QElapsedTimer t;
    for (auto _ : state) {
        strona = strona == 1 ? 2 : 1;
        t.start();
        o->wyswietlStrone(strona);
        dokonczZdarzenia();
        state.SetIterationTime(static_cast<double>(t.nsecsElapsed()) / 1e9);
    }
    o->wyswietlStrone(1);
    dokonczZdarzenia();
}
BENCHMARK(BM_ShowPage)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    srodowisko_ui::Srodowisko srodowisko(argc, argv);
    glowne = srodowisko.tworzGlowneOkno();
    glowne->wyswietlOknoWpisow(glowne->oknoWpisow(glowne->dokument()->globalnaListaArchiwum), true);
    glowne->wyswietlOknoWpisow(glowne->oknoWpisow(glowne->dokument()->globalnaListaUsuniete), true);
    dokonczZdarzenia();
    wypelnijTablice(*glowne->dokument());
    glowne->dokument()->filtrujWszystkieOknaWpisow();
    dokonczZdarzenia();

    ::benchmark::RunSpecifiedBenchmarks();
    ::benchmark::Shutdown();
    return 0;
}
