// The activity window as a user meets it right after opening a big project (the benchmarks'
// project, projekt_testowy.h, at 10,000 and at 50,000 cards, ten records a card) in a real
// main window (offscreen, the program's theme): its first opening, loaded afresh before
// each one so that it really is the first, against the openings after it over the same
// project, the floor; and the first filter keystroke after that first opening, against a
// keystroke made later, for a letter many kind texts hold, for one that none does, and for
// a digit.
//
//   QT_QPA_PLATFORM=offscreen build/test/bench/bench_ui_aktywnosci_po_wczytaniu

#include "raport_median.h"
#include "srodowisko_ui.h"
#include "ui/glowne_okno.h"

#include "projekt_testowy.h"

#include <QElapsedTimer>
#include <QLineEdit>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace {

using srodowisko_ui::dokonczZdarzenia;

GlowneOkno* glowne = nullptr;
QTemporaryDir* folder = nullptr;
std::map<int, std::string> pliki; // by card count
// Every measured time, in ms, by benchmark name.
std::map<std::string, std::vector<double>> czasy;

const std::string& plik(int karty)
{
    std::string& p = pliki[karty];
    if (p.empty()) {
        p = (folder->path() + QStringLiteral("/projekt_%1.zelv").arg(karty)).toStdString();
        projekt_testowy::zapiszDuzyProjekt(p, karty);
    }
    return p;
}

QWidget* oknoAktywnosci()
{
    return glowne->okno()->findChild<QWidget*>(QStringLiteral("oknoAktywnosci"));
}

void zamknijOkno()
{
    if (QWidget* okno = oknoAktywnosci())
        okno->close();
    dokonczZdarzenia();
}

// The project opened afresh, as the open command does, with its events handled.
void wczytaj(int karty)
{
    zamknijOkno();
    glowne->wczytajProjekt(plik(karty));
    dokonczZdarzenia();
}

double otworz()
{
    QElapsedTimer t;
    t.start();
    glowne->wyswietlOknoAktywnosci();
    dokonczZdarzenia();
    return static_cast<double>(t.nsecsElapsed()) / 1e6;
}

double wpisz(const QString& tekst)
{
    QLineEdit* pole = oknoAktywnosci()->findChild<QLineEdit*>(QStringLiteral("_elFiltrTekstowy"));
    QElapsedTimer t;
    t.start();
    pole->setText(tekst);
    dokonczZdarzenia();
    return static_cast<double>(t.nsecsElapsed()) / 1e6;
}

// What is typed: a letter that many kind texts hold, so that many records are decided by
// their kind; one that none holds, so that every record's own texts are searched; and a
// digit, which every record's number and date may hold, so that those are made too.
const char* const litery[] = {"l", "z", "7"};

// Keystrokes are kept by card count and letter, openings by card count.
void zapisz(benchmark::State& state, const char* nazwa, double ms, const char* litera = nullptr)
{
    std::string klucz = std::string(nazwa) + "/" + std::to_string(state.range(0));
    if (litera)
        klucz += std::string("/") + litera;
    czasy[klucz].push_back(ms);
    czasIteracji(state, ms / 1e3);
}

// The toolbar's button right after the project was opened.
void BM_FirstOpen(benchmark::State& state)
{
    const int karty = int(state.range(0));
    for (auto _ : state) {
        wczytaj(karty);
        zapisz(state, "BM_FirstOpen", otworz());
    }
    zamknijOkno();
}

// The openings after the first one over the same project.
void BM_LaterOpen(benchmark::State& state)
{
    const int karty = int(state.range(0));
    wczytaj(karty);
    otworz();
    for (auto _ : state) {
        zamknijOkno();
        zapisz(state, "BM_LaterOpen", otworz());
    }
    zamknijOkno();
}

// One letter typed into the empty filter of the window opened first after the project was.
void BM_FirstKeystroke(benchmark::State& state)
{
    const int karty = int(state.range(0));
    const char* litera = litery[state.range(1)];
    for (auto _ : state) {
        wczytaj(karty);
        otworz();
        zapisz(state, "BM_FirstKeystroke", wpisz(QString::fromLatin1(litera)), litera);
    }
    zamknijOkno();
}

// The same letter typed again later, after it was taken back: what a keystroke costs once
// the window has met the project.
void BM_LaterKeystroke(benchmark::State& state)
{
    const int karty = int(state.range(0));
    const char* litera = litery[state.range(1)];
    wczytaj(karty);
    otworz();
    wpisz(QString::fromLatin1(litera));
    for (auto _ : state) {
        wpisz(QString());
        zapisz(state, "BM_LaterKeystroke", wpisz(QString::fromLatin1(litera)), litera);
    }
    zamknijOkno();
}

double mediana(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

double mediana(const std::string& nazwa)
{
    const auto it = czasy.find(nazwa);
    return it == czasy.end() ? 0 : mediana(it->second);
}

} // namespace

int main(int argc, char** argv)
{
    srodowisko_ui::Srodowisko srodowisko(argc, argv);
    QTemporaryDir projekty;
    folder = &projekty;
    glowne = srodowisko.tworzGlowneOkno();

    for (const int karty : {10000, 50000}) {
        // Each first opening loads the project anew: a few are enough.
        const int pierwszych = karty > 10000 ? 3 : 5;
        benchmark::RegisterBenchmark("BM_FirstOpen", BM_FirstOpen)
            ->Arg(karty)
            ->Iterations(pierwszych)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("BM_LaterOpen", BM_LaterOpen)
            ->Arg(karty)
            ->Iterations(15)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
        for (int litera = 0; litera < int(std::size(litery)); ++litera) {
            benchmark::RegisterBenchmark("BM_FirstKeystroke", BM_FirstKeystroke)
                ->Args({karty, litera})
                ->Iterations(pierwszych)
                ->UseManualTime()
                ->Unit(benchmark::kMillisecond);
            benchmark::RegisterBenchmark("BM_LaterKeystroke", BM_LaterKeystroke)
                ->Args({karty, litera})
                ->Iterations(15)
                ->UseManualTime()
                ->Unit(benchmark::kMillisecond);
        }
    }

    RaportMedian raport;
    ::benchmark::RunSpecifiedBenchmarks(&raport);
    for (const char* karty : {"10000", "50000"}) {
        const double pierwsze = mediana(std::string("BM_FirstOpen/") + karty);
        const double pozniejsze = mediana(std::string("BM_LaterOpen/") + karty);
        // The first run of the smallest project is also the first opening in the process: what
        // a user meets after starting the program with the project.
        const double pierwszeWProcesie = raport.pierwszyCzas(std::string("BM_FirstOpen/") + karty);
        if (pierwsze > 0 && pozniejsze > 0)
            std::printf("%s cards: first opening after the load %.1f ms (median; its first run %.1f ms)"
                        " / later openings %.1f ms (median) = %.2f (%.2f); allowed %.1f ms (4 times the later"
                        " median, or it plus 20 ms)\n",
                        karty, pierwsze, pierwszeWProcesie, pozniejsze, pierwsze / pozniejsze,
                        pierwszeWProcesie / pozniejsze, std::max(4 * pozniejsze, pozniejsze + 20));
        for (const char* litera : litery) {
            const std::string kartyILitera = std::string(karty) + "/" + litera;
            const double klawisz = mediana("BM_FirstKeystroke/" + kartyILitera);
            const double pozniejszyKlawisz = mediana("BM_LaterKeystroke/" + kartyILitera);
            if (klawisz > 0 && pozniejszyKlawisz > 0)
                std::printf("%s cards: first filter keystroke \"%s\" after the first opening %.1f ms (median) / a"
                            " later one %.1f ms (median) = %.2f\n",
                            karty, litera, klawisz, pozniejszyKlawisz, klawisz / pozniejszyKlawisz);
        }
    }
    ::benchmark::Shutdown();
    return 0;
}
