// One card with 200 checklist items, 100 links and 100 comments, in a scrolled column as a
// board list window shows it, with the program's theme applied: expanding it and folding
// it again, against building its collapsed view. Each measured step includes the event
// passes that lay out and paint the window and the deletion of the replaced template.
//
//   QT_QPA_PLATFORM=offscreen build/dev/bench/bench_ui_karta --benchmark_min_time=2s

#include "core/dokument.h"
#include "core/globalna_lista_komentarzy.h"
#include "core/globalna_lista_linkow.h"
#include "core/globalna_lista_wpisow.h"
#include "core/konfiguracja.h"
#include "core/link.h"
#include "core/lista_kontrolna.h"
#include "core/tlumaczenia.h"
#include "core/wpis.h"
#include "srodowisko_ui.h"
#include "ui/toolkit/motyw.h"
#include "ui/widok_wpisu.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

Wpis* karta = nullptr;
QWidget* kolumna = nullptr;

using srodowisko_ui::dokonczZdarzenia;

void wypelnijKarte(Dokument& d, const QString& folder)
{
    karta = d.tworzWpisWGlobalnejLiscie(&d.globalnaListaZaakceptowane);
    karta->tytul(QStringLiteral("A card with everything a busy card collects over a few months"));
    karta->opis(QStringLiteral("What it is about, in a few lines.\nSecond line of the description.\nThird."));
    for (int i = 0; i < 200; ++i) {
        ElementListyKontrolnej* e = karta->listaKontrolna().dodajElement(
            QStringLiteral("Step %1 of the plan, with words enough to wrap in a narrow column").arg(i + 1));
        e->czyZaznaczony(i % 3 == 0);
    }
    const TypLinku typy[] = {TypLinku::adresWWW, TypLinku::plikAbsolutny, TypLinku::folderAbsolutny,
                             TypLinku::plikRelatywny, TypLinku::plikWFStore};
    for (int i = 0; i < 100; ++i) {
        const TypLinku typ = typy[i % 5];
        const QString cel = typ == TypLinku::adresWWW ? QStringLiteral("example.com/page/%1").arg(i)
                                                      : folder + QStringLiteral("/notes/file_%1.txt").arg(i);
        d.linki.dodajLink(karta, typ, cel, QString());
    }
    for (int i = 0; i < 100; ++i)
        d.komentarze.dodajKomentarz(karta, QStringLiteral("Comment %1: what was found\nand what comes next.").arg(i));
}

WidokWpisu* nowyWidok()
{
    auto* w = new WidokWpisu(QString(), karta, kolumna);
    kolumna->layout()->addWidget(w);
    w->show();
    return w;
}

// Expands the card's view, then folds it; both steps are reported, and of the expansion the
// part before the event passes (the template built and shown).
void BM_ExpandAndFold(benchmark::State& state)
{
    WidokWpisu* widok = nowyWidok();
    dokonczZdarzenia();
    double rozwin = 0, zwin = 0, budowa = 0;
    QElapsedTimer t;
    for (auto _ : state) {
        t.start();
        widok->ustawSzablonRozwiniety();
        budowa += static_cast<double>(t.nsecsElapsed());
        dokonczZdarzenia();
        const qint64 rozwiniety = t.nsecsElapsed();
        widok->ustawSzablonZwiniety();
        dokonczZdarzenia();
        const qint64 koniec = t.nsecsElapsed();
        rozwin += static_cast<double>(rozwiniety);
        zwin += static_cast<double>(koniec - rozwiniety);
        state.SetIterationTime(static_cast<double>(koniec) / 1e9);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["expand_ms"] = rozwin / n / 1e6;
    state.counters["fold_ms"] = zwin / n / 1e6;
    state.counters["build_ms"] = budowa / n / 1e6;
    delete widok;
    dokonczZdarzenia();
}
BENCHMARK(BM_ExpandAndFold)->UseManualTime()->Unit(benchmark::kMillisecond);

// Builds the card's collapsed view and shows it (its destruction is not measured).
void BM_BuildCollapsed(benchmark::State& state)
{
    QElapsedTimer t;
    for (auto _ : state) {
        t.start();
        WidokWpisu* widok = nowyWidok();
        dokonczZdarzenia();
        state.SetIterationTime(static_cast<double>(t.nsecsElapsed()) / 1e9);
        delete widok;
        dokonczZdarzenia();
    }
}
BENCHMARK(BM_BuildCollapsed)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    srodowisko_ui::Srodowisko srodowisko(argc, argv);
    wyglad::zastosujMotyw();
    {
        Dokument dokument(nullptr);
        dokument.nazwaPlikuProjektu((srodowisko.dom() + QStringLiteral("/plan.zelv")).toStdString());
        wypelnijKarte(dokument, srodowisko.dom());

        QScrollArea okno;
        okno.resize(360, 900);
        okno.setWidgetResizable(true);
        kolumna = new QWidget;
        auto* uklad = new QVBoxLayout(kolumna);
        uklad->setAlignment(Qt::AlignTop);
        okno.setWidget(kolumna);
        okno.show();
        dokonczZdarzenia();

        ::benchmark::RunSpecifiedBenchmarks();
        ::benchmark::Shutdown();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Konfiguracja::ustawInstancje(nullptr);
    return 0;
}
