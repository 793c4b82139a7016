/*
 * Builds a seeded project once for each card count asked for and keeps it. It then times the
 * document's filter over every card window against a floor loop that lower-cases each title and
 * checks it for every filter word. main prints each size's filter time, floor time and their
 * ratio.
 */
#include "core/dokument.h"
#include "core/tlumaczenia.h"

#include "raport_median.h"
#include "teksty_losowe.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <memory>
#include <random>
#include <string>

// The card filter runs on every keystroke over every card. It is measured here on
// 10,000 and on 50,000 cards against its floor: a plain loop that only lower-cases each
// title and searches it for the same words.

namespace {

// The floor lower-cases and splits this into "login" and "crash".
const QString tekstFiltru = QStringLiteral("Login crash");

using teksty_losowe::zdanie;

// A project with that many cards spread over the six lists, a comment on every fifth.
Dokument& projekt(int liczbaKart)
{
    // Keyed by card count: the 10,000 and 50,000 projects are each built on first use and kept for
    // the rest of the run.
    static std::map<int, std::unique_ptr<Dokument>> projekty;
    std::unique_ptr<Dokument>& dok = projekty[liczbaKart];
    if (!dok) {
        auto d = std::make_unique<Dokument>(nullptr);
        // Same seed and the same draws for each card, so the first 10,000 cards of the bigger
        // project match the smaller one.
        std::mt19937 los(12345);
        GlobalnaListaWpisow* listy[] = {&d->globalnaListaNowe,     &d->globalnaListaZaakceptowane,
                                        &d->globalnaListaWTrakcie, &d->globalnaListaZrobione,
                                        &d->globalnaListaArchiwum, &d->globalnaListaUsuniete};
        for (int i = 0; i < liczbaKart; ++i) {
            Wpis* w = d->tworzWpisWGlobalnejLiscie(listy[los() % 6]);
            w->tytul(zdanie(los, 3 + int(los() % 5)));
            w->opis(zdanie(los, 10 + int(los() % 30)));
            w->typWpisu(static_cast<TypWpisu>(std::uint64_t{1} << (los() % 6)));
            // Cards 0, 5, 10 and so on get a comment: 2,000 comments on 10,000 cards.
            if (i % 5 == 0)
                d->komentarze.dodajKomentarz(w, zdanie(los, 8));
        }
        d->ustawOpcjeFiltrowaniaWpisow(tekstFiltru, 63);
        d->filtrujWszystkieOknaWpisow(); // the cards' texts are made once, as after a load
        dok = std::move(d);
    }
    return *dok;
}

void BM_Filtr(benchmark::State& stan)
{
    Dokument& d = projekt(int(stan.range(0)));
    // Every iteration filters all windows again with the same text.
    for (auto _ : stan)
        d.filtrujWszystkieOknaWpisow();
}
BENCHMARK(BM_Filtr)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);

void BM_Podloga(benchmark::State& stan)
{
    Dokument& d = projekt(int(stan.range(0)));
    const QStringList slowa = tekstFiltru.toLower().split(u' ', Qt::SkipEmptyParts);
    // The same six lists in another order, which leaves the count of matches unchanged.
    GlobalnaListaWpisow* listy[] = {&d.globalnaListaArchiwum,      &d.globalnaListaZrobione, &d.globalnaListaWTrakcie,
                                    &d.globalnaListaZaakceptowane, &d.globalnaListaNowe,     &d.globalnaListaUsuniete};
    for (auto _ : stan) {
        std::size_t pasujace = 0;
        for (GlobalnaListaWpisow* l : listy) {
            for (std::uint64_t i = 0; i < l->liczbaWpisow(); ++i) {
                const QString t = l->wpisOIndeksie(i)->tytul().toLower();
                bool pasuje = true;
                for (const QString& s : slowa)
                    pasuje = pasuje && t.contains(s);
                pasujace += pasuje;
            }
        }
        benchmark::DoNotOptimize(pasujace);
    }
}
BENCHMARK(BM_Podloga)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication aplikacja(argc, argv);
    // Set once, before any benchmark, so every pass runs in the same language.
    ustawJezyk("en");
    benchmark::Initialize(&argc, argv);
    RaportMedian raport;
    benchmark::RunSpecifiedBenchmarks(&raport);
    for (const char* karty : {"10000", "50000"}) {
        // The names follow the registered Arg values, as in "BM_Filtr/10000".
        const double f = raport.czas(std::string("BM_Filtr/") + karty);
        const double p = raport.czas(std::string("BM_Podloga/") + karty);
        if (f > 0 && p > 0)
            std::printf("filter %s ms, floor %s ms (%s cards): filter = %s x floor\n",
                        qPrintable(Narzedzia::liczbaJakoTekst(f, 3)), qPrintable(Narzedzia::liczbaJakoTekst(p, 3)),
                        karty, qPrintable(Narzedzia::liczbaJakoTekst(f / p, 2)));
    }
    benchmark::Shutdown();
    return 0;
}
