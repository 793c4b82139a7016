#include "core/aktywnosc.h"
#include "core/dokument.h"
#include "core/komentarz.h"
#include "core/link.h"
#include "core/lista_kontrolna.h"
#include "core/tlumaczenia.h"

#include "teksty_losowe.h"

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
// same bytes: 10,000 cards, each with 3 comments, 2 links and 5 checklist items, and
// 100,000 activity records of every family. The
// peak memory of a load and of a save, each measured in a child process of its own as
// the growth of its resident set, is set against the file's size.
//
// To compare the saved bytes of two builds: `--projekt=PATH` reads the project from PATH
// instead of generating it (a generated one is written there first when PATH does not
// exist), and `--zapis=PATH` writes the loaded project's save to PATH and ends without
// measuring anything.

namespace {

constexpr int liczbaKart = 10000;
constexpr int komentarzyNaKarte = 3;
constexpr int linkowNaKarte = 2;
constexpr int elementowNaKarte = 5;
constexpr int liczbaAktywnosci = 100000;

using teksty_losowe::zdanie;

std::string sciezkaProjektu; // --projekt
std::string sciezkaWyniku;   // --zapis

struct Projekt {
    QTemporaryDir folder;
    std::string sciezka;
    std::string sciezkaZapisu;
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
        if (!sciezkaProjektu.empty()) {
            p->sciezka = sciezkaProjektu;
            if (QFile::exists(QString::fromStdString(p->sciezka)))
                return wczytaj(std::move(p));
        }
        Dokument d(nullptr);
        d.nazwaPlikuProjektu(p->sciezka);
        d.nazwaProjektu(QStringLiteral("Duży projekt"));
        std::mt19937 los(12345);
        d.opisProjektu(zdanie(los, 30));
        GlobalnaListaWpisow* listy[] = {&d.globalnaListaNowe, &d.globalnaListaZaakceptowane,
                                        &d.globalnaListaWTrakcie, &d.globalnaListaZrobione,
                                        &d.globalnaListaArchiwum, &d.globalnaListaUsuniete};
        struct Elementy {
            Wpis* wpis;
            std::vector<Komentarz*> komentarze;
            std::vector<Link*> linki;
            std::vector<ElementListyKontrolnej*> elementy;
        };
        std::vector<Elementy> karty;
        for (int i = 0; i < liczbaKart; ++i) {
            Wpis* w = d.tworzWpisWGlobalnejLiscie(listy[los() % 6]);
            Elementy e{w, {}, {}, {}};
            w->tytul(zdanie(los, 3 + int(los() % 5)));
            w->opis(zdanie(los, 10 + int(los() % 30)));
            w->typWpisu(static_cast<TypWpisu>(std::uint64_t{1} << (los() % 6)));
            w->oszacowaniePoczatkowe(static_cast<OszacowanieWpisu>(std::uint64_t{1} << (los() % 7)));
            w->oszacowanieAktualne(static_cast<OszacowanieWpisu>(std::uint64_t{1} << (los() % 7)));
            for (int k = 0; k < komentarzyNaKarte; ++k)
                e.komentarze.push_back(d.komentarze.dodajKomentarz(w, zdanie(los, 8 + int(los() % 12))));
            e.linki.push_back(d.linki.dodajLink(w, TypLinku::adresWWW,
                                                QStringLiteral("https://example.com/issues/%1").arg(i),
                                                zdanie(los, 2)));
            e.linki.push_back(d.linki.dodajLink(
                w, TypLinku::plikAbsolutny, QStringLiteral("/home/user/docs/plan-%1.odt").arg(i), QString()));
            for (int k = 0; k < elementowNaKarte; ++k) {
                ElementListyKontrolnej* el = w->listaKontrolna().dodajElement(zdanie(los, 2 + int(los() % 4)));
                el->czyZaznaczony(los() % 2);
                e.elementy.push_back(el);
            }
            karty.push_back(std::move(e));
        }
        // Ten records a card, of the kinds a user makes most, and a few for the project.
        GlobalnaListaAktywnosci& log = d.aktywnosci;
        PunktCzasu czas = 1700000000;
        for (int i = 0; i < liczbaAktywnosci; ++i) {
            const Elementy& e = karty[std::size_t(i) % karty.size()];
            Wpis* w = e.wpis;
            czas += 60;
            switch ((i / liczbaKart) % 10) {
            case 0: log.dodajAktywnoscWpisDodano(czas, w); break;
            case 1: log.dodajAktywnoscWpisZmienionoTytul(czas, w, zdanie(los, 4), w->tytul()); break;
            case 2: log.dodajAktywnoscWpisZmienionoOpis(czas, w, zdanie(los, 12), w->opis()); break;
            case 3:
                log.dodajAktywnoscWpisZmienionoStatus(czas, w, StatusWpisu::nowy, w->status());
                break;
            case 4:
                log.dodajAktywnoscWpisZmienionoAktualneOszacowanie(czas, w, OszacowanieWpisu::doOszacowania,
                                                                    w->oszacowanieAktualne());
                break;
            case 5: log.dodajAktywnoscWpisDodanoKomentarz(czas, w, e.komentarze[0]); break;
            case 6: log.dodajAktywnoscWpisDodanoElementListyKontrolnej(czas, w, e.elementy[0]); break;
            case 7:
                log.dodajAktywnoscWpisZmienionoZaznaczenieElementListyKontrolnej(czas, w, e.elementy[1], false, true);
                break;
            case 8: log.dodajAktywnoscWpisDodanoLink(czas, w, e.linki[0]); break;
            default:
                if (i % 100 == 0)
                    log.dodajAktywnoscProjektZmienionoNazwe(czas, zdanie(los, 2), d.nazwaProjektu());
                else
                    log.dodajAktywnoscWpisZmienionoTyp(czas, w, TypWpisu::funkcjonalnosc, w->typWpisu());
            }
        }
        d.zapiszPlik(p->sciezka);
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
    const std::size_t szczytWczytania = szczytPamieci([] {}, [&] {
        Dokument d(nullptr);
        QStringList komunikaty;
        d.wczytajZJSON(p.sciezka, komunikaty);
    });
    const std::size_t szczytZapisu = szczytPamieci([&] { p.drzewo = nullptr; },
                                                   [&] { p.dokument->zapiszPlik(p.sciezkaZapisu); });
    const double rozmiar = double(p.bajty.size());
    std::printf("peak memory while loading %s MB = %s x file; while saving %s MB = %s x file\n",
                qPrintable(tekst(double(szczytWczytania) / 1e6)), qPrintable(tekst(double(szczytWczytania) / rozmiar)),
                qPrintable(tekst(double(szczytZapisu) / 1e6)), qPrintable(tekst(double(szczytZapisu) / rozmiar)));

    Raport raport;
    benchmark::RunSpecifiedBenchmarks(&raport);

    std::printf("project: %d cards, %d comments, %d links, %d checklist items, %d activity records; file %s MB\n",
                liczbaKart, liczbaKart * komentarzyNaKarte, liczbaKart * linkowNaKarte, liczbaKart * elementowNaKarte,
                liczbaAktywnosci, qPrintable(tekst(rozmiar / 1e6)));
    const auto czas = [&](const char* nazwa) {
        const auto it = raport.czasy.find(nazwa);
        return it == raport.czasy.end() ? 0.0 : it->second;
    };
    if (czas("BM_SamoParsowanie") > 0 && czas("BM_SamZrzut") > 0) {
        std::printf("load %s ms / bare parse %s ms = %s\n", qPrintable(tekst(czas("BM_Wczytaj"), 1)),
                    qPrintable(tekst(czas("BM_SamoParsowanie"), 1)),
                    qPrintable(tekst(czas("BM_Wczytaj") / czas("BM_SamoParsowanie"))));
        std::printf("save %s ms / bare dump %s ms = %s\n", qPrintable(tekst(czas("BM_Zapisz"), 1)),
                    qPrintable(tekst(czas("BM_SamZrzut"), 1)),
                    qPrintable(tekst(czas("BM_Zapisz") / czas("BM_SamZrzut"))));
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
