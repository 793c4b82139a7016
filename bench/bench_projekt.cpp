#include "core/dokument.h"
#include "core/lista_kontrolna.h"
#include "core/tlumaczenia.h"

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
#include <random>
#include <sys/wait.h>
#include <unistd.h>

// Loading and saving a big project, against nlohmann's bare parse and bare dump of the
// same bytes: 10,000 cards, each with 3 comments, 2 links and 5 checklist items. The
// peak memory of a load and of a save, each measured in a child process of its own as
// the growth of its resident set, is set against the file's size.

namespace {

constexpr int liczbaKart = 10000;
constexpr int komentarzyNaKarte = 3;
constexpr int linkowNaKarte = 2;
constexpr int elementowNaKarte = 5;

const char* const slowaAngielskie[] = {"login", "crash", "screen", "report", "export", "user", "settings",
                                       "window", "slow", "missing", "button", "import", "Server", "Cache"};
const char* const slowaPolskie[] = {"błąd", "zapisu", "okno", "ustawień", "użytkownik", "wydajność", "żądanie",
                                    "ścieżka", "pliku", "raport", "logowanie", "gęsty", "źródło", "Łódź"};

QString zdanie(std::mt19937& los, int ileSlow)
{
    QString t;
    for (int i = 0; i < ileSlow; ++i) {
        if (i)
            t += u' ';
        const bool polskie = los() % 2;
        t += QString::fromUtf8(polskie ? slowaPolskie[los() % std::size(slowaPolskie)]
                                       : slowaAngielskie[los() % std::size(slowaAngielskie)]);
    }
    return t;
}

struct Projekt {
    QTemporaryDir folder;
    std::string sciezka;
    std::string sciezkaZapisu;
    std::string bajty;
    nlohmann::json drzewo;
    std::unique_ptr<Dokument> dokument;
};

Projekt& projekt()
{
    static std::unique_ptr<Projekt> p = [] {
        auto p = std::make_unique<Projekt>();
        p->sciezka = (p->folder.path() + QStringLiteral("/duzy.zelv")).toStdString();
        p->sciezkaZapisu = (p->folder.path() + QStringLiteral("/zapisany.zelv")).toStdString();
        Dokument d(nullptr);
        d.nazwaPlikuProjektu(p->sciezka);
        d.nazwaProjektu(QStringLiteral("Duży projekt"));
        std::mt19937 los(12345);
        d.opisProjektu(zdanie(los, 30));
        GlobalnaListaWpisow* listy[] = {&d.globalnaListaNowe, &d.globalnaListaZaakceptowane,
                                        &d.globalnaListaWTrakcie, &d.globalnaListaZrobione,
                                        &d.globalnaListaArchiwum, &d.globalnaListaUsuniete};
        for (int i = 0; i < liczbaKart; ++i) {
            Wpis* w = d.tworzWpisWGlobalnejLiscie(listy[los() % 6]);
            w->tytul(zdanie(los, 3 + int(los() % 5)));
            w->opis(zdanie(los, 10 + int(los() % 30)));
            w->typWpisu(static_cast<TypWpisu>(std::uint64_t{1} << (los() % 6)));
            w->oszacowaniePoczatkowe(static_cast<OszacowanieWpisu>(std::uint64_t{1} << (los() % 7)));
            w->oszacowanieAktualne(static_cast<OszacowanieWpisu>(std::uint64_t{1} << (los() % 7)));
            for (int k = 0; k < komentarzyNaKarte; ++k)
                d.komentarze.dodajKomentarz(w, zdanie(los, 8 + int(los() % 12)));
            d.linki.dodajLink(w, TypLinku::adresWWW,
                              QStringLiteral("https://example.com/issues/%1").arg(i), zdanie(los, 2));
            d.linki.dodajLink(w, TypLinku::plikAbsolutny, QStringLiteral("/home/user/docs/spec-%1.odt").arg(i),
                              QString());
            for (int e = 0; e < elementowNaKarte; ++e)
                w->listaKontrolna().dodajElement(zdanie(los, 2 + int(los() % 4)))->czyZaznaczony(los() % 2);
        }
        d.zapiszPlik(p->sciezka);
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

// The save without the file: the tree built from the document and its text.
void BM_ZapiszDoTekstu(benchmark::State& stan)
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
BENCHMARK(BM_ZapiszDoTekstu)->Unit(benchmark::kMillisecond);

void BM_SamZrzut(benchmark::State& stan)
{
    Projekt& p = projekt();
    for (auto _ : stan) {
        std::string tekst = p.drzewo.dump(4);
        benchmark::DoNotOptimize(tekst);
    }
}
BENCHMARK(BM_SamZrzut)->Unit(benchmark::kMillisecond);

class Raport : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& przebiegi) override
    {
        ConsoleReporter::ReportRuns(przebiegi);
        // One figure per benchmark: the median when repeated.
        for (const Run& r : przebiegi)
            if (r.aggregate_name.empty() || r.aggregate_name == "median")
                czasy[r.run_name.function_name] = r.GetAdjustedRealTime();
    }
    std::map<std::string, double> czasy;
};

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

// Runs `przygotuj`, then `co` in a child process and returns how far the child's
// resident set rose above where it stood when `co` began.
template <class P, class F>
std::size_t szczytPamieci(P&& przygotuj, F&& co)
{
    int rura[2];
    if (pipe(rura) != 0)
        return 0;
    const pid_t dziecko = fork();
    if (dziecko == 0) {
        close(rura[0]);
        przygotuj();
        malloc_trim(0);
        std::ofstream("/proc/self/clear_refs") << "5"; // the peak starts again from here
        const std::size_t przed = pamiecProcesu("VmRSS");
        co();
        const std::size_t wynik = pamiecProcesu("VmHWM") - przed;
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

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication aplikacja(argc, argv);
    ustawJezyk("en");
    benchmark::Initialize(&argc, argv);
    Projekt& p = projekt();
    Raport raport;
    benchmark::RunSpecifiedBenchmarks(&raport);

    const double rozmiar = double(p.bajty.size());
    std::printf("project: %d cards, %d comments, %d links, %d checklist items; file %s MB\n", liczbaKart,
                liczbaKart * komentarzyNaKarte, liczbaKart * linkowNaKarte, liczbaKart * elementowNaKarte,
                qPrintable(tekst(rozmiar / 1e6)));
    const auto czas = [&](const char* nazwa) {
        const auto it = raport.czasy.find(nazwa);
        return it == raport.czasy.end() ? 0.0 : it->second;
    };
    if (czas("BM_SamoParsowanie") > 0 && czas("BM_SamZrzut") > 0) {
        std::printf("load %s ms / bare parse %s ms = %s\n", qPrintable(tekst(czas("BM_Wczytaj"), 1)),
                    qPrintable(tekst(czas("BM_SamoParsowanie"), 1)),
                    qPrintable(tekst(czas("BM_Wczytaj") / czas("BM_SamoParsowanie"))));
        std::printf("save %s ms / bare dump %s ms = %s (to the text only: %s ms = %s)\n",
                    qPrintable(tekst(czas("BM_Zapisz"), 1)), qPrintable(tekst(czas("BM_SamZrzut"), 1)),
                    qPrintable(tekst(czas("BM_Zapisz") / czas("BM_SamZrzut"))),
                    qPrintable(tekst(czas("BM_ZapiszDoTekstu"), 1)),
                    qPrintable(tekst(czas("BM_ZapiszDoTekstu") / czas("BM_SamZrzut"))));
    }

    // Peaks: a load into an empty document, a save of the loaded project.
    const std::size_t szczytWczytania = szczytPamieci([] {}, [&] {
        Dokument d(nullptr);
        QStringList komunikaty;
        d.wczytajZJSON(p.sciezka, komunikaty);
    });
    const std::size_t szczytZapisu = szczytPamieci([&] { p.drzewo = nullptr; },
                                                   [&] { p.dokument->zapiszPlik(p.sciezkaZapisu); });
    std::printf("peak memory while loading %s MB = %s x file; while saving %s MB = %s x file\n",
                qPrintable(tekst(double(szczytWczytania) / 1e6)), qPrintable(tekst(double(szczytWczytania) / rozmiar)),
                qPrintable(tekst(double(szczytZapisu) / 1e6)), qPrintable(tekst(double(szczytZapisu) / rozmiar)));
    benchmark::Shutdown();
    return 0;
}
