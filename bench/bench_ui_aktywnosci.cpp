// The activity window of a real main window (offscreen) over a log of 100,000 records:
// opening the project's log, a filter keystroke and a page change, each with the event
// passes that lay out and paint the window. Each is also given as a ratio to a bare loop
// that only visits the same records.
//
//   QT_QPA_PLATFORM=offscreen build/dev/bench/bench_ui_aktywnosci --benchmark_min_time=2s

#include "core/dokument.h"
#include "core/filtr_aktywnosci.h"
#include "core/komentarz.h"
#include "core/lista_kontrolna.h"
#include "srodowisko_ui.h"
#include "teksty_losowe.h"
#include "ui/glowne_okno.h"
#include "ui/toolkit/motyw.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

namespace {

constexpr int LICZBA_KART = 10000;
constexpr int LICZBA_AKTYWNOSCI = 100000;

GlowneOkno* glowne = nullptr;
double golaPetlaNs = 0;

using srodowisko_ui::dokonczZdarzenia;

// Cards of every type, and records of eight kinds spread over them, one a minute.
void wypelnijLog(Dokument& d)
{
    std::mt19937 los(2024);
    std::vector<Wpis*> karty;
    for (int i = 0; i < LICZBA_KART; ++i) {
        Wpis* w = d.tworzWpisWGlobalnejLiscie(&d.globalnaListaNowe);
        w->tytul(teksty_losowe::zdanie(los, 3 + int(los() % 4)));
        w->typWpisu(static_cast<TypWpisu>(std::uint64_t{1} << (i % 6)));
        karty.push_back(w);
    }
    GlobalnaListaAktywnosci& log = d.aktywnosci;
    for (int i = 0; i < LICZBA_AKTYWNOSCI; ++i) {
        Wpis* w = karty[los() % karty.size()];
        const PunktCzasu czas = 1700000000 + i * 60;
        switch (i % 8) {
        case 0: log.dodajAktywnoscWpisDodano(czas, w); break;
        case 1: log.dodajAktywnoscWpisZmienionoTytul(czas, w, w->tytul(), teksty_losowe::zdanie(los, 4)); break;
        case 2: log.dodajAktywnoscWpisZmienionoOpis(czas, w, QString(), teksty_losowe::zdanie(los, 20)); break;
        case 3: log.dodajAktywnoscWpisZmienionoStatus(czas, w, StatusWpisu::nowy, StatusWpisu::rozpoczety); break;
        case 4:
            log.dodajAktywnoscWpisDodanoKomentarz(czas, w,
                                                  d.komentarze.dodajKomentarz(w, teksty_losowe::zdanie(los, 8)));
            break;
        case 5:
            log.dodajAktywnoscWpisDodanoElementListyKontrolnej(
                czas, w, w->listaKontrolna().dodajElement(teksty_losowe::zdanie(los, 3)));
            break;
        case 6: log.dodajAktywnoscWpisZmienionoTyp(czas, w, w->typWpisu(), TypWpisu::blad); break;
        default:
            log.dodajAktywnoscProjektZmienionoNazwe(czas, QStringLiteral("a"), teksty_losowe::zdanie(los, 2));
            break;
        }
    }
}

// A widget of the open activity window.
template <class T>
T* widzet(const char* id)
{
    QWidget* okno = glowne->okno()->findChild<QWidget*>(QStringLiteral("oknoAktywnosci"));
    return okno->findChild<T*>(QString::fromLatin1(id));
}

void zamknijOkno()
{
    QWidget* okno = glowne->okno()->findChild<QWidget*>(QStringLiteral("oknoAktywnosci"));
    if (okno)
        okno->close();
    dokonczZdarzenia();
}

void naKoniec(benchmark::State& state, double sumaNs)
{
    const double ns = sumaNs / static_cast<double>(state.iterations());
    state.counters["ms"] = ns / 1e6;
    state.counters["x_bare_loop"] = ns / golaPetlaNs;
}

// Only visits the records: what any pass over the whole log costs at least.
std::uint64_t golaPetla()
{
    const GlobalnaListaAktywnosci& log = glowne->dokument()->aktywnosci;
    std::uint64_t suma = 0;
    for (std::uint64_t i = 0; i < log.liczbaAktywnosci(); ++i)
        suma += static_cast<std::uint64_t>(log.pobierzAktywnoscOIndeksie(i)->typAktywnosci());
    return suma;
}

// The median of a few runs, against the noise of a busy machine.
double zmierzGolaPetle()
{
    std::vector<double> czasy;
    QElapsedTimer t;
    for (int r = 0; r < 31; ++r) {
        t.start();
        benchmark::DoNotOptimize(golaPetla());
        czasy.push_back(static_cast<double>(t.nsecsElapsed()));
    }
    std::nth_element(czasy.begin(), czasy.begin() + 15, czasy.end());
    return czasy[15];
}

void BM_BareLoop(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(golaPetla());
}
BENCHMARK(BM_BareLoop)->Unit(benchmark::kMillisecond);

// The filter alone, as a keystroke runs it: the share of the model in a keystroke.
void BM_CoreFilter(benchmark::State& state)
{
    const GlobalnaListaAktywnosci& log = glowne->dokument()->aktywnosci;
    ListaAktywnosci wynik;
    double suma = 0;
    QElapsedTimer t;
    for (auto _ : state) {
        t.start();
        filtrujAktywnosci(log, QStringLiteral("login"), 0x3f, 0x1ffff, wynik);
        const qint64 ns = t.nsecsElapsed();
        suma += static_cast<double>(ns);
        state.SetIterationTime(static_cast<double>(ns) / 1e9);
    }
    naKoniec(state, suma);
}
BENCHMARK(BM_CoreFilter)->UseManualTime()->Unit(benchmark::kMillisecond);

// The toolbar's button: the window built, the whole log filtered, page 1 shown and painted.
void BM_OpenProjectLog(benchmark::State& state)
{
    double suma = 0;
    QElapsedTimer t;
    for (auto _ : state) {
        t.start();
        glowne->wyswietlOknoAktywnosci();
        dokonczZdarzenia();
        const qint64 ns = t.nsecsElapsed();
        suma += static_cast<double>(ns);
        state.SetIterationTime(static_cast<double>(ns) / 1e9);
        zamknijOkno();
    }
    naKoniec(state, suma);
}
BENCHMARK(BM_OpenProjectLog)->UseManualTime()->Unit(benchmark::kMillisecond);

// One more letter typed into the filter, and taken back: the whole log filtered again.
void BM_FilterKeystroke(benchmark::State& state)
{
    glowne->wyswietlOknoAktywnosci();
    QLineEdit* pole = widzet<QLineEdit>("_elFiltrTekstowy");
    pole->setText(QStringLiteral("logi"));
    dokonczZdarzenia();
    bool naprzemian = false;
    double suma = 0;
    QElapsedTimer t;
    for (auto _ : state) {
        naprzemian = !naprzemian;
        t.start();
        pole->setText(naprzemian ? QStringLiteral("login") : QStringLiteral("logi"));
        dokonczZdarzenia();
        const qint64 ns = t.nsecsElapsed();
        suma += static_cast<double>(ns);
        state.SetIterationTime(static_cast<double>(ns) / 1e9);
    }
    state.counters["pages"] = widzet<QLabel>("twLiczbaStron")->text().toDouble();
    naKoniec(state, suma);
    zamknijOkno();
}
BENCHMARK(BM_FilterKeystroke)->UseManualTime()->Unit(benchmark::kMillisecond);

// The unfiltered log flips between two pages with the arrows: 25 new record views each time.
void BM_PageChange(benchmark::State& state)
{
    glowne->wyswietlOknoAktywnosci();
    dokonczZdarzenia();
    QPushButton* dalej = widzet<QPushButton>("_btNastepnaStrona");
    QPushButton* wstecz = widzet<QPushButton>("_btPoprzedniaStrona");
    bool naprzemian = false;
    double suma = 0, klik = 0;
    QElapsedTimer t;
    for (auto _ : state) {
        naprzemian = !naprzemian;
        t.start();
        (naprzemian ? dalej : wstecz)->click();
        const qint64 poKliknieciu = t.nsecsElapsed();
        dokonczZdarzenia();
        const qint64 ns = t.nsecsElapsed();
        klik += static_cast<double>(poKliknieciu);
        suma += static_cast<double>(ns);
        state.SetIterationTime(static_cast<double>(ns) / 1e9);
    }
    state.counters["views_ms"] = klik / static_cast<double>(state.iterations()) / 1e6;
    naKoniec(state, suma);
    zamknijOkno();
}
BENCHMARK(BM_PageChange)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    srodowisko_ui::Srodowisko srodowisko(argc, argv);
    // The program's own style sheet: every new view is styled by it.
    wyglad::zastosujMotyw();
    glowne = srodowisko.tworzGlowneOkno();
    wypelnijLog(*glowne->dokument());
    glowne->dokument()->filtrujWszystkieOknaWpisow();
    dokonczZdarzenia();
    golaPetlaNs = zmierzGolaPetle();

    ::benchmark::RunSpecifiedBenchmarks();
    ::benchmark::Shutdown();
    return 0;
}
