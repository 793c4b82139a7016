/*
 * Builds one seeded project of cards, comments, checklist items and log records, then times the
 * activity log's filter, its JSON save and its JSON load over it. Every benchmark reaches the
 * project through projekt(), so building it falls outside each measure. The load benchmark builds
 * a second project without records and reads the first one's saved section into it. main gathers
 * the times through RaportMedian and prints the two-word filter's time as a multiple of its floor.
 */
#include "core/dokument.h"
#include "core/komentarz.h"
#include "core/lista_kontrolna.h"
#include "core/tlumaczenia.h"

#include "raport_median.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <random>

// The activity window filters the whole log on every keystroke; the log of a big
// project is measured here: 10,000 cards and 100,000 records of every card kind. A pass
// with two words is set against its floor, measured in the same run: the same two words
// looked for in a copy of every record's searched texts, made beforehand as one lower-case
// text per record.

namespace {

constexpr int liczbaKart = 10000;
constexpr int liczbaAktywnosci = 100000;

// English words mixed with Polish ones, some with letters outside ASCII and one starting with a
// capital, so the filter's case folding meets more than ASCII text.
const char* const slowa[] = {"login", "crash",  "screen", "report",   "export",     "user",      "settings", "window",
                             "błąd",  "zapisu", "okno",   "ustawień", "użytkownik", "wydajność", "Łódź"};

// Joins ileSlow drawn words with single spaces, so zero words gives an empty text. Each word takes
// one draw from los, so the order of calls fixes every text that follows.
QString zdanie(std::mt19937& los, int ileSlow)
{
    QString t;
    for (int i = 0; i < ileSlow; ++i) {
        if (i)
            t += u' ';
        t += QString::fromUtf8(slowa[los() % std::size(slowa)]);
    }
    return t;
}

// The same cards and comments every time; records only when asked (a load target has none).
std::unique_ptr<Dokument> budujProjekt(bool zAktywnosciami)
{
    ustawJezyk("en");
    auto d = std::make_unique<Dokument>(nullptr);
    // A fixed seed, so each build draws the same numbers in the same order.
    std::mt19937 los(12345);
    std::vector<Wpis*> karty;
    for (int i = 0; i < liczbaKart; ++i) {
        Wpis* w = d->tworzWpisWGlobalnejLiscie(&d->globalnaListaNowe);
        w->tytul(zdanie(los, 3 + int(los() % 5)));
        w->opis(zdanie(los, 10 + int(los() % 30)));
        // One of six single bits: a draw of 9 gives 9 % 6 = 3, and so type 8.
        w->typWpisu(static_cast<TypWpisu>(std::uint64_t{1} << (los() % 6)));
        karty.push_back(w);
    }
    GlobalnaListaAktywnosci& log = d->aktywnosci;
    for (int i = 0; i < liczbaAktywnosci; ++i) {
        Wpis* w = karty[los() % karty.size()];
        // Sixty seconds apart, so record times rise in the order records are added.
        const PunktCzasu czas = 1700000000 + i * 60;
        const QString tekst = zdanie(los, 4);
        // The switch draw and the text are taken whatever zAktywnosciami is, and comments and
        // checklist items are added in both builds. A build without records therefore ends with
        // the same cards, comments and items as one with them, which is what the load target
        // needs.
        switch (los() % 6) {
        case 0:
            if (zAktywnosciami)
                log.dodajAktywnoscWpisDodano(czas, w);
            break;
        case 1:
            if (zAktywnosciami)
                log.dodajAktywnoscWpisZmienionoTytul(czas, w, w->tytul(), tekst);
            break;
        case 2:
            if (zAktywnosciami)
                log.dodajAktywnoscWpisZmienionoOpis(czas, w, w->opis(), tekst);
            break;
        case 3:
            if (zAktywnosciami)
                log.dodajAktywnoscWpisZmienionoStatus(czas, w, StatusWpisu::nowy, StatusWpisu::rozpoczety);
            break;
        case 4: {
            Komentarz* k = d->komentarze.dodajKomentarz(w, tekst);
            if (zAktywnosciami)
                log.dodajAktywnoscWpisDodanoKomentarz(czas, w, k);
            break;
        }
        default: {
            ElementListyKontrolnej* e = w->listaKontrolna().dodajElement(tekst);
            if (zAktywnosciami)
                log.dodajAktywnoscWpisDodanoElementListyKontrolnej(czas, w, e);
            break;
        }
        }
    }
    return d;
}

Dokument& projekt()
{
    // Built on the first call and shared by every benchmark for the rest of the run.
    static std::unique_ptr<Dokument> dok = budujProjekt(true);
    return *dok;
}

const QStringList dwaSlowa = {QStringLiteral("login"), QStringLiteral("okno")};

void filtruj(benchmark::State& stan, QStringList slowaFiltru)
{
    Dokument& d = projekt();
    for (auto _ : stan) {
        ListaAktywnosci wynik;
        d.aktywnosci.filtruj(slowaFiltru, 63, 0x1ffff, wynik);
        // Keeps the result from being optimized away.
        benchmark::DoNotOptimize(wynik.liczbaAktywnosci());
    }
}

// The first pass after a load or a change of language, with nothing of the language met yet.
void BM_PierwszyFiltrDwaSlowa(benchmark::State& stan)
{
    Dokument& d = projekt();
    for (auto _ : stan) {
        // The switch away from English and back is paused out of the timing; only the filter pass
        // after it counts.
        stan.PauseTiming();
        ustawJezyk("pl");
        ustawJezyk("en");
        stan.ResumeTiming();
        ListaAktywnosci wynik;
        d.aktywnosci.filtruj(dwaSlowa, 63, 0x1ffff, wynik);
        benchmark::DoNotOptimize(wynik.liczbaAktywnosci());
    }
}
BENCHMARK(BM_PierwszyFiltrDwaSlowa)->Unit(benchmark::kMillisecond);

void BM_FiltrDwaSlowa(benchmark::State& stan)
{
    filtruj(stan, dwaSlowa);
}
BENCHMARK(BM_FiltrDwaSlowa)->Unit(benchmark::kMillisecond);

// Each record's searched texts, lower-cased and joined, searched for the two words.
void BM_PodlogaDwaSlowa(benchmark::State& stan)
{
    Dokument& d = projekt();
    std::vector<QString> teksty;
    // The texts are built once, outside the timed loop, so the loop measures only the search.
    for (std::uint64_t i = 0; i < d.aktywnosci.liczbaAktywnosci(); ++i) {
        const Aktywnosc* a = d.aktywnosci.pobierzAktywnoscOIndeksie(i);
        teksty.push_back(QStringList{a->typAktywnosciJakoTekst(), a->poprzedniaWartoscJakoTekst(),
                                     a->nowaWartoscJakoTekst(), a->nrAktywnosciJakoTekst(),
                                     a->dataUtworzeniaJakoTekst(), a->element(), a->podelement()}
                             .join(u'\n')
                             .toLower());
    }
    for (auto _ : stan) {
        std::vector<const QString*> wynik;
        // A record matches only if its text holds both words. The words are lower-case literals,
        // so nothing is folded inside the loop.
        for (const QString& t : teksty)
            if (t.contains(dwaSlowa[0]) && t.contains(dwaSlowa[1]))
                wynik.push_back(&t);
        benchmark::DoNotOptimize(wynik.size());
    }
}
BENCHMARK(BM_PodlogaDwaSlowa)->Unit(benchmark::kMillisecond);

void BM_FiltrBezSlow(benchmark::State& stan)
{
    filtruj(stan, {});
}
BENCHMARK(BM_FiltrBezSlow)->Unit(benchmark::kMillisecond);

void BM_ZapisSekcji(benchmark::State& stan)
{
    Dokument& d = projekt();
    for (auto _ : stan) {
        nlohmann::json j;
        d.aktywnosci.zapiszWJSON(j);
        benchmark::DoNotOptimize(j);
    }
}
BENCHMARK(BM_ZapisSekcji)->Unit(benchmark::kMillisecond);

void BM_WczytanieSekcji(benchmark::State& stan)
{
    Dokument& d = projekt();
    nlohmann::json j;
    // The section is saved once, from the project with records, before any iteration.
    d.aktywnosci.zapiszWJSON(j);
    for (auto _ : stan) {
        stan.PauseTiming();
        // A fresh target each iteration, built with timing paused, so only wczytajZJSON is timed.
        std::unique_ptr<Dokument> cel = budujProjekt(false);
        stan.ResumeTiming();
        QStringList komunikaty;
        cel->aktywnosci.wczytajZJSON(j, komunikaty, cel.get());
        benchmark::DoNotOptimize(cel->aktywnosci.liczbaAktywnosci());
        stan.PauseTiming();
        // Destroying the loaded target is kept out of the timing as well.
        cel.reset();
        stan.ResumeTiming();
    }
}
BENCHMARK(BM_WczytanieSekcji)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication aplikacja(argc, argv);
    benchmark::Initialize(&argc, argv);
    RaportMedian raport;
    benchmark::RunSpecifiedBenchmarks(&raport);
    const double filtr = raport.czas("BM_FiltrDwaSlowa");
    const double podloga = raport.czas("BM_PodlogaDwaSlowa");
    // The ratio is printed only when both times are above zero. For example, 12 ms against a 3 ms
    // floor prints 4.00.
    if (filtr > 0 && podloga > 0)
        std::printf("activity filter, two words, %d records: %.2f ms / floor %.2f ms = %.2f; first pass %.1f ms\n",
                    liczbaAktywnosci, filtr, podloga, filtr / podloga, raport.czas("BM_PierwszyFiltrDwaSlowa"));
    benchmark::Shutdown();
    return 0;
}
