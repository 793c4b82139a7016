#include "core/dokument.h"
#include "core/tlumaczenia.h"

#include "projekt_testowy.h"
#include "raport_median.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <fstream>
#include <malloc.h>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <sys/wait.h>
#include <unistd.h>

// Loading and saving the benchmarks' big project (projekt_testowy.h), each against a floor
// measured in the same run: a load against nlohmann's bare parse of the same bytes, a save
// against nlohmann's bare dump of the same tree (and against that dump written to a file
// the way a save writes). The peak memory of a load and of a save, each measured in a
// child process of its own as the growth of its resident set, and the memory a load still
// holds once it is done, are set against the file's size.
//
// To compare the saved bytes of two builds: `--projekt=PATH` reads the project from PATH
// instead of generating it (a generated one is written there first when PATH does not
// exist), and `--zapis=PATH` writes the loaded project's save to PATH and ends without
// measuring anything.

namespace {

std::string sciezkaProjektu; // --projekt
std::string sciezkaWyniku; // --zapis

struct Projekt {
    QTemporaryDir folder;
    std::string sciezka;
    std::string sciezkaZapisu;
    std::string sciezkaZrzutu;
    std::string bajty;
    nlohmann::json drzewo;
    std::unique_ptr<Dokument> dokument;
};

std::unique_ptr<Projekt> wczytaj(std::unique_ptr<Projekt> p)
{
    QFile f(QString::fromStdString(p->sciezka));
    f.open(QIODevice::ReadOnly);
    p->bajty = f.readAll().toStdString();
    p->drzewo = nlohmann::json::parse(p->bajty);
    p->dokument = std::make_unique<Dokument>(nullptr);
    QStringList komunikaty;
    p->dokument->wczytajZJSON(p->sciezka, komunikaty);
    if (!komunikaty.isEmpty())
        std::fprintf(stderr, "load messages: %s\n", qPrintable(komunikaty.join(" | ")));
    return p;
}

Projekt& projekt()
{
    static std::unique_ptr<Projekt> p = [] {
        auto p = std::make_unique<Projekt>();
        p->sciezka = (p->folder.path() + QStringLiteral("/duzy.zelv")).toStdString();
        p->sciezkaZapisu = (p->folder.path() + QStringLiteral("/zapisany.zelv")).toStdString();
        p->sciezkaZrzutu = (p->folder.path() + QStringLiteral("/zrzut.zelv")).toStdString();
        if (!sciezkaProjektu.empty()) {
            p->sciezka = sciezkaProjektu;
            if (QFile::exists(QString::fromStdString(p->sciezka)))
                return wczytaj(std::move(p));
        }
        projekt_testowy::zapiszDuzyProjekt(p->sciezka);
        return wczytaj(std::move(p));
    }();
    return *p;
}

void BM_Wczytaj(benchmark::State& stan)
{
    Projekt& p = projekt();
    Dokument d(nullptr);
    for (auto _ : stan) {
        stan.PauseTiming();
        d.nowy(); // the previous project goes outside the measure
        stan.ResumeTiming();
        QStringList komunikaty;
        d.wczytajZJSON(p.sciezka, komunikaty);
    }
}
BENCHMARK(BM_Wczytaj)->Unit(benchmark::kMillisecond);

void BM_SamoParsowanie(benchmark::State& stan)
{
    Projekt& p = projekt();
    for (auto _ : stan) {
        nlohmann::json j = nlohmann::json::parse(p.bajty);
        benchmark::DoNotOptimize(j);
    }
}
BENCHMARK(BM_SamoParsowanie)->Unit(benchmark::kMillisecond);

void BM_Zapisz(benchmark::State& stan)
{
    Projekt& p = projekt();
    for (auto _ : stan)
        p.dokument->zapiszPlik(p.sciezkaZapisu);
}
BENCHMARK(BM_Zapisz)->Unit(benchmark::kMillisecond);

// The save's text alone: the same writer handing its pieces to nothing.
void BM_TekstZapisu(benchmark::State& stan)
{
    Projekt& p = projekt();
    for (auto _ : stan) {
        std::size_t bajty = 0;
        p.dokument->zapiszTekstPliku([&bajty](const char*, std::size_t n) { bajty += n; });
        benchmark::DoNotOptimize(bajty);
    }
}
BENCHMARK(BM_TekstZapisu)->Unit(benchmark::kMillisecond);

// For comparison: the whole tree built from the document at once and dumped, as a
// writer without the member-by-member output would do (no file).
void BM_ZapiszCaleDrzewo(benchmark::State& stan)
{
    Projekt& p = projekt();
    for (auto _ : stan) {
        std::string tekst;
        {
            nlohmann::json korzen;
            p.dokument->zapiszWJSON(korzen);
            tekst = korzen.dump(4, ' ', false, nlohmann::json::error_handler_t::replace);
        }
        benchmark::DoNotOptimize(tekst);
    }
}
BENCHMARK(BM_ZapiszCaleDrzewo)->Unit(benchmark::kMillisecond);

void BM_SamZrzut(benchmark::State& stan)
{
    Projekt& p = projekt();
    for (auto _ : stan) {
        std::string tekst = p.drzewo.dump(4);
        benchmark::DoNotOptimize(tekst);
    }
}
BENCHMARK(BM_SamZrzut)->Unit(benchmark::kMillisecond);

// The save's floor: the bare dump, written as a save writes (beside the old file, then
// put in its place).
void BM_ZrzutIZapis(benchmark::State& stan)
{
    Projekt& p = projekt();
    for (auto _ : stan) {
        const std::string tekst = p.drzewo.dump(4);
        Narzedzia::zapiszPlikAtomowo(QString::fromStdString(p.sciezkaZrzutu), tekst.data(), tekst.size());
    }
}
BENCHMARK(BM_ZrzutIZapis)->Unit(benchmark::kMillisecond);

QString tekst(double liczba, int miejsc = 2)
{
    return Narzedzia::liczbaJakoTekst(liczba, miejsc);
}

// A line of /proc/self/status in bytes ("VmRSS", "VmHWM").
std::size_t pamiecProcesu(const std::string& pole)
{
    std::ifstream status("/proc/self/status");
    std::string linia;
    while (std::getline(status, linia))
        if (linia.rfind(pole + ":", 0) == 0)
            return std::stoull(linia.substr(pole.size() + 1)) * 1024;
    return 0;
}

// Runs `co` in a child process and returns the number it gives.
template <class F>
std::size_t wDziecku(F&& co)
{
    int rura[2];
    if (pipe(rura) != 0)
        return 0;
    const pid_t dziecko = fork();
    if (dziecko == 0) {
        close(rura[0]);
        const std::size_t wynik = co();
        (void)!write(rura[1], &wynik, sizeof wynik);
        _exit(0);
    }
    close(rura[1]);
    std::size_t wynik = 0;
    (void)!read(rura[0], &wynik, sizeof wynik);
    close(rura[0]);
    waitpid(dziecko, nullptr, 0);
    return wynik;
}

// In a child process: how much more the resident set holds after `co` than before it.
template <class F>
std::size_t pamiecPo(F&& co)
{
    return wDziecku([&] {
        const std::size_t przed = pamiecProcesu("VmRSS");
        co();
        return pamiecProcesu("VmRSS") - przed;
    });
}

// Runs `przygotuj`, then `co` in a child process and returns how far the child's
// resident set rose above where it stood when `co` began.
template <class P, class F>
std::size_t szczytPamieci(P&& przygotuj, F&& co)
{
    return wDziecku([&] {
        przygotuj();
        malloc_trim(0);
        std::ofstream("/proc/self/clear_refs") << "5"; // the peak starts again from here
        const std::size_t przed = pamiecProcesu("VmRSS");
        co();
        return pamiecProcesu("VmHWM") - przed;
    });
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication aplikacja(argc, argv);
    ustawJezyk("en");
    benchmark::Initialize(&argc, argv);
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument.rfind("--projekt=", 0) == 0)
            sciezkaProjektu = argument.substr(10);
        else if (argument.rfind("--zapis=", 0) == 0)
            sciezkaWyniku = argument.substr(8);
    }
    Projekt& p = projekt();
    if (!sciezkaWyniku.empty()) {
        p.dokument->zapiszPlik(sciezkaWyniku);
        return 0;
    }
    // Peaks, measured first, on a heap the benchmarks have not churned: a load into an
    // empty document, a save of the loaded project.
    const std::size_t szczytWczytania = szczytPamieci([] {},
                                                      [&] {
                                                          Dokument d(nullptr);
                                                          QStringList komunikaty;
                                                          d.wczytajZJSON(p.sciezka, komunikaty);
                                                      });
    const std::size_t szczytZapisu = szczytPamieci([&] { p.drzewo = nullptr; },
                                                   [&] { p.dokument->zapiszPlik(p.sciezkaZapisu); });
    // The document is made, and its constructor's reset done, before the count starts.
    std::unique_ptr<Dokument> wczytany;
    const std::size_t poWczytaniu = pamiecPo([&] {
        wczytany = std::make_unique<Dokument>(nullptr);
        QStringList komunikaty;
        wczytany->wczytajZJSON(p.sciezka, komunikaty);
    });
    const double rozmiar = double(p.bajty.size());
    std::printf("peak memory while loading %s MB = %s x file; while saving %s MB = %s x file\n",
                qPrintable(tekst(double(szczytWczytania) / 1e6)), qPrintable(tekst(double(szczytWczytania) / rozmiar)),
                qPrintable(tekst(double(szczytZapisu) / 1e6)), qPrintable(tekst(double(szczytZapisu) / rozmiar)));
    std::printf("memory still held after loading %s MB = %s x file\n", qPrintable(tekst(double(poWczytaniu) / 1e6)),
                qPrintable(tekst(double(poWczytaniu) / rozmiar)));

    RaportMedian raport;
    benchmark::RunSpecifiedBenchmarks(&raport);

    using namespace projekt_testowy;
    std::printf("project: %d cards, %d comments, %d links, %d checklist items, %d activity records; file %s MB\n",
                liczbaKart, liczbaKart * komentarzyNaKarte, liczbaKart * linkowNaKarte, liczbaKart * elementowNaKarte,
                liczbaAktywnosci, qPrintable(tekst(rozmiar / 1e6)));
    const auto czas = [&](const char* nazwa) { return raport.czas(nazwa); };
    if (czas("BM_SamoParsowanie") > 0 && czas("BM_SamZrzut") > 0) {
        std::printf("load %s ms / bare parse %s ms = %s\n", qPrintable(tekst(czas("BM_Wczytaj"), 1)),
                    qPrintable(tekst(czas("BM_SamoParsowanie"), 1)),
                    qPrintable(tekst(czas("BM_Wczytaj") / czas("BM_SamoParsowanie"))));
        std::printf("save %s ms / bare dump %s ms = %s\n", qPrintable(tekst(czas("BM_Zapisz"), 1)),
                    qPrintable(tekst(czas("BM_SamZrzut"), 1)),
                    qPrintable(tekst(czas("BM_Zapisz") / czas("BM_SamZrzut"))));
        if (czas("BM_ZrzutIZapis") > 0)
            std::printf("save %s ms / (bare dump + write) %s ms = %s\n", qPrintable(tekst(czas("BM_Zapisz"), 1)),
                        qPrintable(tekst(czas("BM_ZrzutIZapis"), 1)),
                        qPrintable(tekst(czas("BM_Zapisz") / czas("BM_ZrzutIZapis"))));
        if (czas("BM_TekstZapisu") > 0)
            std::printf("  of which the text alone (no file, no flush to disk) %s ms = %s x bare dump\n",
                        qPrintable(tekst(czas("BM_TekstZapisu"), 1)),
                        qPrintable(tekst(czas("BM_TekstZapisu") / czas("BM_SamZrzut"))));
        if (czas("BM_ZapiszCaleDrzewo") > 0)
            std::printf("for comparison, the whole tree built at once and dumped, no file: %s ms = %s x bare dump\n",
                        qPrintable(tekst(czas("BM_ZapiszCaleDrzewo"), 1)),
                        qPrintable(tekst(czas("BM_ZapiszCaleDrzewo") / czas("BM_SamZrzut"))));
    }

    benchmark::Shutdown();
    return 0;
}
