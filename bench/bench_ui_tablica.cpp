// The board of a real main window (offscreen) with 10,000 and then 50,000 cards: showing a
// page, and filter keystrokes that replace every shown card view or keep them. Each
// measured step includes the event passes that lay out and paint the window, and the
// deletion of dropped views. A keystroke that keeps the views is the floor of one that
// replaces them: the same filtering and painting, without new cards to show. The two
// texts of the replacing keystroke bring the same cards back in turn; a third measure
// types nine texts in turn, so each keystroke shows cards the views had not shown lately.
//
//   QT_QPA_PLATFORM=offscreen build/dev/bench/bench_ui_tablica --benchmark_min_time=2s

#include "core/dokument.h"
#include "core/globalna_lista_wpisow.h"
#include "core/lista_kontrolna.h"
#include "core/wpis.h"
#include "raport_median.h"
#include "srodowisko_ui.h"
#include "ui/glowne_okno.h"
#include "ui/okno_wpisow.h"
#include "ui/toolkit/motyw.h"

#include <QElapsedTimer>
#include <QLineEdit>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

GlowneOkno* glowne = nullptr;
int liczbaKart = 0;

using srodowisko_ui::dokonczZdarzenia;

QLineEdit* poleFiltru()
{
    return glowne->findChild<QLineEdit*>(QStringLiteral("elFiltrTekstowy"));
}

// Cards spread over the six lists, of every type, up to `n`; every other one has a
// description, every fifth a checklist. Titles carry "even" or "odd", so those two filters
// share no card.
void wypelnijTablice(Dokument& d, int n)
{
    GlobalnaListaWpisow* listy[] = {&d.globalnaListaArchiwum,      &d.globalnaListaZrobione, &d.globalnaListaWTrakcie,
                                    &d.globalnaListaZaakceptowane, &d.globalnaListaNowe,     &d.globalnaListaUsuniete};
    const TypWpisu typy[] = {TypWpisu::blad,    TypWpisu::funkcjonalnosc, TypWpisu::infrastruktura,
                             TypWpisu::wydanie, TypWpisu::inne,           TypWpisu::kamienMilowy};
    for (int i = liczbaKart; i < n; ++i) {
        Wpis* w = d.tworzWpisWGlobalnejLiscie(listy[i % 6]);
        w->tytul(QStringLiteral("Card %1 %2 of the board")
                     .arg(i)
                     .arg(i / 6 % 2 ? QStringLiteral("odd") : QStringLiteral("even")));
        w->typWpisu(typy[i / 6 % 6]);
        if (i % 2)
            w->opis(QStringLiteral("What card %1 is about.").arg(i));
        if (i % 5 == 0) {
            w->listaKontrolna().dodajElement(QStringLiteral("first step"));
            w->listaKontrolna().dodajElement(QStringLiteral("second step"))->czyZaznaczony(true);
        }
    }
    liczbaKart = std::max(liczbaKart, n);
    poleFiltru()->setText(QString());
    d.filtrujWszystkieOknaWpisow();
    dokonczZdarzenia();
}

int liczbaWidokow()
{
    int n = 0;
    for (OknoWpisow* o : glowne->findChildren<OknoWpisow*>())
        n += o->listaWidokowKart()->liczbaWidokow();
    return n;
}

// Types the filter texts in turn, over and over, into the filter field; reports the
// filtering itself and the event passes after it separately.
void mierzFiltr(benchmark::State& state, const std::vector<QString>& teksty)
{
    wypelnijTablice(*glowne->dokument(), int(state.range(0)));
    QLineEdit* pole = poleFiltru();
    pole->setText(teksty.front());
    dokonczZdarzenia();
    std::size_t nastepny = 0;
    double filtr = 0, zdarzenia = 0;
    QElapsedTimer t;
    for (auto _ : state) {
        nastepny = (nastepny + 1) % teksty.size();
        t.start();
        pole->setText(teksty[nastepny]);
        const qint64 poFiltrze = t.nsecsElapsed();
        dokonczZdarzenia();
        const qint64 koniec = t.nsecsElapsed();
        filtr += static_cast<double>(poFiltrze);
        zdarzenia += static_cast<double>(koniec - poFiltrze);
        czasIteracji(state, static_cast<double>(koniec) / 1e9);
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
    mierzFiltr(state, {QStringLiteral("even"), QStringLiteral("odd")});
}

// Nine filters with no card in common: every keystroke shows cards the views have not
// shown for a while.
void BM_FilterShowingUnseenCards(benchmark::State& state)
{
    std::vector<QString> teksty;
    for (int i = 1; i <= 9; ++i)
        teksty.push_back(QStringLiteral("card %1").arg(i));
    mierzFiltr(state, teksty);
}

void BM_FilterKeepingViews(benchmark::State& state)
{
    mierzFiltr(state, {QStringLiteral("card"), QStringLiteral("card of")});
}

// Cards are only ever added: every measure of the smaller board comes first.
BENCHMARK(BM_FilterReplacingAllViews)->Arg(10000)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FilterKeepingViews)->Arg(10000)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FilterShowingUnseenCards)->Arg(10000)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FilterReplacingAllViews)->Arg(50000)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FilterKeepingViews)->Arg(50000)->UseManualTime()->Unit(benchmark::kMillisecond);

// The new cards' window flips between its first two pages: twenty new views each time.
void BM_ShowPage(benchmark::State& state)
{
    wypelnijTablice(*glowne->dokument(), 10000);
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
        czasIteracji(state, static_cast<double>(t.nsecsElapsed()) / 1e9);
    }
    o->wyswietlStrone(1);
    dokonczZdarzenia();
}
BENCHMARK(BM_ShowPage)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    srodowisko_ui::Srodowisko srodowisko(argc, argv);
    // The program's own style sheet, as at start: every new view is styled by it.
    if (!wyglad::czyMotywZastosowany())
        wyglad::zastosujMotyw();
    glowne = srodowisko.tworzGlowneOkno();
    glowne->wyswietlOknoWpisow(glowne->oknoWpisow(glowne->dokument()->globalnaListaArchiwum), true);
    glowne->wyswietlOknoWpisow(glowne->oknoWpisow(glowne->dokument()->globalnaListaUsuniete), true);
    dokonczZdarzenia();

    RaportMedian raport;
    ::benchmark::RunSpecifiedBenchmarks(&raport);
    for (const char* karty : {"10000", "50000"}) {
        const double zmiana = raport.czas(std::string("BM_FilterReplacingAllViews/") + karty);
        const double podloga = raport.czas(std::string("BM_FilterKeepingViews/") + karty);
        if (zmiana > 0 && podloga > 0)
            std::printf("%s cards: keystroke replacing the shown cards %.1f ms / keystroke keeping them %.1f ms"
                        " = %.2f\n",
                        karty, zmiana, podloga, zmiana / podloga);
    }
    const double nowe = raport.czas("BM_FilterShowingUnseenCards/10000");
    const double podloga = raport.czas("BM_FilterKeepingViews/10000");
    if (nowe > 0 && podloga > 0)
        std::printf("10000 cards: keystroke showing cards not shown lately %.1f ms / keystroke keeping them %.1f ms"
                    " = %.2f\n",
                    nowe, podloga, nowe / podloga);
    ::benchmark::Shutdown();
    return 0;
}
