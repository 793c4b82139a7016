// The activity window of a real main window (offscreen) over the logs of an empty project,
// of 10,000 cards with 100,000 records and of 50,000 cards with 500,000 records: opening the
// project's log, a filter keystroke and a page change, each with the event passes that lay
// out and paint the window. The window opened over the empty log is the floor of an
// opening; a bare loop that only visits the same records is the floor of any pass over
// them. The program's style sheet is applied, as at start.
//
//   QT_QPA_PLATFORM=offscreen build/test/bench/bench_ui_aktywnosci --benchmark_repetitions=5

#include "core/dokument.h"
#include "core/filtr_aktywnosci.h"
#include "core/komentarz.h"
#include "core/lista_kontrolna.h"
#include "raport_median.h"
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
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

// Ten records a card.
constexpr int AKTYWNOSCI_NA_KARTE = 10;

GlowneOkno* glowne = nullptr;
double golaPetlaNs = 0;
std::mt19937 los(2024);
std::vector<Wpis*> karty;

using srodowisko_ui::dokonczZdarzenia;

// Grows the project to `liczbaKart` cards of every type and ten times as many records of
// eight kinds, spread over all the cards, one a minute. Projects only grow: every measure of
// a smaller one comes first.
void wypelnijLog(Dokument& d, int liczbaKart)
{
    if (int(karty.size()) >= liczbaKart)
        return;
    const int odKarty = int(karty.size());
    for (int i = odKarty; i < liczbaKart; ++i) {
        Wpis* w = d.tworzWpisWGlobalnejLiscie(&d.globalnaListaNowe);
        w->tytul(teksty_losowe::zdanie(los, 3 + int(los() % 4)));
        w->typWpisu(static_cast<TypWpisu>(std::uint64_t{1} << (i % 6)));
        karty.push_back(w);
    }
    GlobalnaListaAktywnosci& log = d.aktywnosci;
    for (int i = odKarty * AKTYWNOSCI_NA_KARTE; i < liczbaKart * AKTYWNOSCI_NA_KARTE; ++i) {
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
    d.filtrujWszystkieOknaWpisow();
    dokonczZdarzenia();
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
    if (golaPetlaNs > 0 && state.range(0) > 0)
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

// Times `krok` and the events it leaves behind at every iteration, after `przed` (untimed),
// and reports the mean against the bare loop.
template <class Przed, class Krok>
void mierz(benchmark::State& state, Przed przed, Krok krok)
{
    double suma = 0;
    QElapsedTimer t;
    for (auto _ : state) {
        przed();
        t.start();
        krok();
        dokonczZdarzenia();
        const qint64 ns = t.nsecsElapsed();
        suma += static_cast<double>(ns);
        czasIteracji(state, static_cast<double>(ns) / 1e9);
    }
    naKoniec(state, suma);
}

// The project grown to the benchmark's size, and its bare loop measured once.
void przygotuj(benchmark::State& state)
{
    const int liczbaKart = int(state.range(0));
    if (int(karty.size()) < liczbaKart || golaPetlaNs == 0) {
        wypelnijLog(*glowne->dokument(), liczbaKart);
        golaPetlaNs = zmierzGolaPetle();
    }
}

void BM_BareLoop(benchmark::State& state)
{
    przygotuj(state);
    for (auto _ : state)
        benchmark::DoNotOptimize(golaPetla());
}

// The filter alone, as a keystroke runs it: the share of the model in a keystroke.
void BM_CoreFilter(benchmark::State& state)
{
    przygotuj(state);
    const GlobalnaListaAktywnosci& log = glowne->dokument()->aktywnosci;
    ListaAktywnosci wynik;
    double suma = 0;
    QElapsedTimer t;
    for (auto _ : state) {
        t.start();
        filtrujAktywnosci(log, QStringLiteral("login"), 0x3f, 0x1ffff, wynik);
        const qint64 ns = t.nsecsElapsed();
        suma += static_cast<double>(ns);
        czasIteracji(state, static_cast<double>(ns) / 1e9);
    }
    naKoniec(state, suma);
}

// The toolbar's button: the window built, the whole log filtered, page 1 shown and painted.
void BM_OpenProjectLog(benchmark::State& state)
{
    przygotuj(state);
    mierz(state, zamknijOkno, [] { glowne->wyswietlOknoAktywnosci(); });
    zamknijOkno();
}

// The same after a change of the log (a record added while the window was closed): no kept
// result holds, the whole log is filtered.
void BM_OpenAfterChange(benchmark::State& state)
{
    przygotuj(state);
    GlobalnaListaAktywnosci& log = glowne->dokument()->aktywnosci;
    mierz(
        state,
        [&log] {
            zamknijOkno();
            log.dodajAktywnoscProjektZmienionoNazwe(1700000000, QStringLiteral("a"), QStringLiteral("b"));
        },
        [] { glowne->wyswietlOknoAktywnosci(); });
    zamknijOkno();
}

// One more letter typed into the filter, and taken back.
void BM_FilterKeystroke(benchmark::State& state)
{
    przygotuj(state);
    glowne->wyswietlOknoAktywnosci();
    QLineEdit* pole = widzet<QLineEdit>("_elFiltrTekstowy");
    pole->setText(QStringLiteral("logi"));
    dokonczZdarzenia();
    bool naprzemian = false;
    mierz(
        state, [] {},
        [&] {
            naprzemian = !naprzemian;
            pole->setText(naprzemian ? QStringLiteral("login") : QStringLiteral("logi"));
        });
    state.counters["pages"] = widzet<QLabel>("twLiczbaStron")->text().toDouble();
    zamknijOkno();
}

// Words of the generated texts, no one within another: more of them than the window keeps
// results of, so none is answered by a kept result.
const char* const slowaKolejno[] = {"login", "crash", "screen", "report", "export", "window", "missing", "button"};

// A text no kept result answers, as a pasted word: the whole log filtered again, as every
// keystroke was before results were kept.
void BM_FilterNewText(benchmark::State& state)
{
    przygotuj(state);
    glowne->wyswietlOknoAktywnosci();
    QLineEdit* pole = widzet<QLineEdit>("_elFiltrTekstowy");
    dokonczZdarzenia();
    std::size_t i = 0;
    mierz(
        state, [] {}, [&] { pole->setText(QString::fromLatin1(slowaKolejno[i++ % std::size(slowaKolejno)])); });
    zamknijOkno();
}

// The last letter of a word typed after the others, a new word each time: the records of
// the text before it filtered again.
void BM_FilterNarrowing(benchmark::State& state)
{
    przygotuj(state);
    glowne->wyswietlOknoAktywnosci();
    QLineEdit* pole = widzet<QLineEdit>("_elFiltrTekstowy");
    dokonczZdarzenia();
    std::size_t i = 0;
    QString slowo;
    mierz(
        state,
        [&] {
            slowo = QString::fromLatin1(slowaKolejno[i++ % std::size(slowaKolejno)]);
            pole->setText(slowo.chopped(1));
            dokonczZdarzenia();
        },
        [&] { pole->setText(slowo); });
    zamknijOkno();
}

// The unfiltered log flips between two pages with the arrows: 25 new record views each time.
void BM_PageChange(benchmark::State& state)
{
    przygotuj(state);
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
        czasIteracji(state, static_cast<double>(ns) / 1e9);
    }
    state.counters["views_ms"] = klik / static_cast<double>(state.iterations()) / 1e6;
    naKoniec(state, suma);
    zamknijOkno();
}

// Smallest project first: the project only grows.
void rejestruj()
{
    for (const int karty : {0, 10000, 50000}) {
        benchmark::RegisterBenchmark("BM_BareLoop", BM_BareLoop)->Arg(karty)->Unit(benchmark::kMillisecond);
        if (karty > 0)
            benchmark::RegisterBenchmark("BM_CoreFilter", BM_CoreFilter)
                ->Arg(karty)
                ->UseManualTime()
                ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("BM_OpenProjectLog", BM_OpenProjectLog)
            ->Arg(karty)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
        if (karty > 0) {
            benchmark::RegisterBenchmark("BM_OpenAfterChange", BM_OpenAfterChange)
                ->Arg(karty)
                ->UseManualTime()
                ->Unit(benchmark::kMillisecond);
            benchmark::RegisterBenchmark("BM_FilterKeystroke", BM_FilterKeystroke)
                ->Arg(karty)
                ->UseManualTime()
                ->Unit(benchmark::kMillisecond);
            benchmark::RegisterBenchmark("BM_FilterNewText", BM_FilterNewText)
                ->Arg(karty)
                ->UseManualTime()
                ->Unit(benchmark::kMillisecond);
            benchmark::RegisterBenchmark("BM_FilterNarrowing", BM_FilterNarrowing)
                ->Arg(karty)
                ->UseManualTime()
                ->Unit(benchmark::kMillisecond);
            benchmark::RegisterBenchmark("BM_PageChange", BM_PageChange)
                ->Arg(karty)
                ->UseManualTime()
                ->Unit(benchmark::kMillisecond);
        }
    }
}

} // namespace

int main(int argc, char** argv)
{
    srodowisko_ui::Srodowisko srodowisko(argc, argv);
    // The program's own style sheet, as at start: every new view is styled by it.
    if (!wyglad::czyMotywZastosowany())
        wyglad::zastosujMotyw();
    glowne = srodowisko.tworzGlowneOkno();
    rejestruj();

    RaportMedian raport;
    ::benchmark::RunSpecifiedBenchmarks(&raport);
    const double pustyLog = raport.czas("BM_OpenProjectLog/0");
    for (const char* karty : {"10000", "50000"}) {
        const double otwarcie = raport.czas(std::string("BM_OpenProjectLog/") + karty);
        const double poZmianie = raport.czas(std::string("BM_OpenAfterChange/") + karty);
        const double klawisz = raport.czas(std::string("BM_FilterKeystroke/") + karty);
        const double nowy = raport.czas(std::string("BM_FilterNewText/") + karty);
        const double zawezenie = raport.czas(std::string("BM_FilterNarrowing/") + karty);
        const double petla = raport.czas(std::string("BM_BareLoop/") + karty);
        if (otwarcie > 0 && pustyLog > 0)
            std::printf("%s cards: opening %.1f ms, after a change of the log %.1f ms / opening over the empty log"
                        " %.1f ms = %.2f, %.2f\n",
                        karty, otwarcie, poZmianie, pustyLog, otwarcie / pustyLog, poZmianie / pustyLog);
        if (klawisz > 0 && petla > 0)
            std::printf("%s cards: filter keystroke (letter typed and taken back) %.2f ms, new text %.1f ms,"
                        " letter typed %.2f ms / bare loop over the records %.2f ms = %.2f, %.2f, %.2f\n",
                        karty, klawisz, nowy, zawezenie, petla, klawisz / petla, nowy / petla, zawezenie / petla);
    }
    ::benchmark::Shutdown();
    return 0;
}
