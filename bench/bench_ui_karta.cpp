// One card with 200 checklist items, 100 links and 100 comments, in a scrolled column as a
// board list window shows it, with the program's theme applied: expanding it and folding
// it again, each against the same step on a plain card (the same title and description,
// nothing else) measured in the same run, and each against the plain card expanded and
// folded with Qt's bare widgets for the same items beside it, or with plain wrapped labels
// for their texts; and building its collapsed view.
// Each measured step includes the event passes that lay out and paint the window and the
// deletion of the replaced template. The ratios are printed after the table.
//
//   QT_QPA_PLATFORM=offscreen build/test/bench/bench_ui_karta --benchmark_min_time=1
//       --benchmark_repetitions=5 --benchmark_report_aggregates_only=true   (one line)

#include "core/dokument.h"
#include "core/globalna_lista_komentarzy.h"
#include "core/globalna_lista_linkow.h"
#include "core/globalna_lista_wpisow.h"
#include "core/komentarz.h"
#include "core/konfiguracja.h"
#include "core/link.h"
#include "core/lista_kontrolna.h"
#include "core/tlumaczenia.h"
#include "core/wpis.h"
#include "raport_median.h"
#include "srodowisko_ui.h"
#include "ui/toolkit/motyw.h"
#include "ui/widok_wpisu.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>
#include <string>

namespace {

Wpis* karta = nullptr;
Wpis* kartaZwykla = nullptr; // the floor: the same title and description, nothing else
QWidget* kolumna = nullptr;

using srodowisko_ui::dokonczZdarzenia;

Wpis* nowaKarta(Dokument& d)
{
    Wpis* k = d.tworzWpisWGlobalnejLiscie(&d.globalnaListaZaakceptowane);
    k->tytul(QStringLiteral("A card with everything a busy card collects over a few months"));
    k->opis(QStringLiteral("What it is about, in a few lines.\nSecond line of the description.\nThird."));
    return k;
}

void wypelnijKarte(Dokument& d, const QString& folder)
{
    kartaZwykla = nowaKarta(d);
    karta = nowaKarta(d);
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

WidokWpisu* nowyWidok(Wpis* k)
{
    auto* w = new WidokWpisu(QString(), k, kolumna);
    kolumna->layout()->addWidget(w);
    w->show();
    return w;
}

// Expands the card's view, then folds it. BM_Expand reports the expansion, BM_Fold the
// folding; argument 1 is the big card, 0 the plain one. The expansion's part before the
// event passes (the template built and shown) is reported as build_ms.
void rozwinIZwin(benchmark::State& state, bool mierzRozwiniecie)
{
    WidokWpisu* widok = nowyWidok(state.range(0) ? karta : kartaZwykla);
    dokonczZdarzenia();
    double budowa = 0;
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
        czasIteracji(state, static_cast<double>(mierzRozwiniecie ? rozwiniety : koniec - rozwiniety) / 1e9);
    }
    if (mierzRozwiniecie)
        state.counters["build_ms"] = budowa / static_cast<double>(state.iterations()) / 1e6;
    delete widok;
    dokonczZdarzenia();
}

void BM_Expand(benchmark::State& state)
{
    rozwinIZwin(state, true);
}
BENCHMARK(BM_Expand)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_Fold(benchmark::State& state)
{
    rozwinIZwin(state, false);
}
BENCHMARK(BM_Fold)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// The floors of the big card's expansion and folding: the plain card expanded, and beside
// it Qt's own widgets, bare, for what the big card adds: per checklist item a box holding a
// check box, per link a box holding a flat button, per comment a frame holding three
// labels and a button, each with the item's texts, in one column; then the bare widgets
// deleted and the plain card folded. It is what the same number of widgets costs to build,
// style, lay out, paint and delete, without any of the card's own code.
// Argument 1 shows each checklist item's and link's text in a plain wrapped QLabel instead
// (beside an empty check box for an item), as the card's texts wrap: what the card's own
// wrapped texts would cost as plain labels.
void rozwinIZwinGoleWidzety(benchmark::State& state, bool mierzRozwiniecie)
{
    const bool etykiety = state.range(0) != 0;
    const auto etykieta = [](const QString& tekst, QWidget* rodzic) {
        auto* e = new QLabel(tekst, rodzic);
        e->setWordWrap(true);
        return e;
    };
    WidokWpisu* widok = nowyWidok(kartaZwykla);
    dokonczZdarzenia();
    QElapsedTimer t;
    for (auto _ : state) {
        t.start();
        widok->ustawSzablonRozwiniety();
        auto* lista = new QWidget(kolumna);
        auto* uklad = new QVBoxLayout(lista);
        const ListaKontrolna& lk = karta->listaKontrolna();
        for (std::uint64_t i = 0; i < lk.liczbaElementow(); ++i) {
            auto* element = new QWidget(lista);
            const QString& nazwa = lk.pobierzElementOIndeksie(i)->nazwa();
            auto* pole = new QCheckBox(etykiety ? QString() : nazwa, element);
            pole->setChecked(lk.pobierzElementOIndeksie(i)->czyZaznaczony());
            if (etykiety) {
                auto* u = new QHBoxLayout(element);
                u->addWidget(pole, 0, Qt::AlignTop);
                u->addWidget(etykieta(nazwa, element), 1);
            } else {
                (new QVBoxLayout(element))->addWidget(pole);
            }
            uklad->addWidget(element);
        }
        for (std::uint64_t i = 0; i < karta->liczbaLinkow(); ++i) {
            auto* element = new QWidget(lista);
            auto* u = new QVBoxLayout(element);
            const Link* link = karta->pobierzLinkOIndeksie(i);
            if (etykiety) {
                QLabel* e = etykieta(link->nazwa(), element);
                e->setToolTip(link->cel());
                u->addWidget(e);
            } else {
                auto* przycisk = new QPushButton(link->nazwa(), element);
                przycisk->setFlat(true);
                przycisk->setToolTip(link->cel());
                u->addWidget(przycisk);
            }
            uklad->addWidget(element);
        }
        for (std::uint64_t i = 0; i < karta->liczbaKomentarzy(); ++i) {
            const Komentarz* k = karta->pobierzKomentarzOIndeksie(i);
            auto* ramka = new QFrame(lista);
            auto* u = new QVBoxLayout(ramka);
            u->addWidget(new QLabel(k->nrKomentarzaJakoTekst(), ramka));
            auto* tresc = new QLabel(k->tresc(), ramka);
            tresc->setWordWrap(true);
            u->addWidget(tresc);
            u->addWidget(new QLabel(k->dataUtworzeniaJakoTekst(), ramka));
            u->addWidget(new QPushButton(QStringLiteral("Copy"), ramka), 0, Qt::AlignRight);
            uklad->addWidget(ramka);
        }
        kolumna->layout()->addWidget(lista);
        lista->show();
        dokonczZdarzenia();
        const qint64 rozwiniety = t.nsecsElapsed();
        delete lista;
        widok->ustawSzablonZwiniety();
        dokonczZdarzenia();
        const qint64 koniec = t.nsecsElapsed();
        czasIteracji(state, static_cast<double>(mierzRozwiniecie ? rozwiniety : koniec - rozwiniety) / 1e9);
    }
    delete widok;
    dokonczZdarzenia();
}
void BM_ExpandFloor(benchmark::State& state)
{
    rozwinIZwinGoleWidzety(state, true);
}
BENCHMARK(BM_ExpandFloor)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_FoldFloor(benchmark::State& state)
{
    rozwinIZwinGoleWidzety(state, false);
}
BENCHMARK(BM_FoldFloor)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// Builds the card's collapsed view and shows it (its destruction is not measured).
void BM_BuildCollapsed(benchmark::State& state)
{
    QElapsedTimer t;
    for (auto _ : state) {
        t.start();
        WidokWpisu* widok = nowyWidok(karta);
        dokonczZdarzenia();
        czasIteracji(state, static_cast<double>(t.nsecsElapsed()) / 1e9);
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

        RaportMedian raport;
        ::benchmark::RunSpecifiedBenchmarks(&raport);
        for (const char* krok : {"Expand", "Fold"}) {
            const double duza = raport.czas(std::string("BM_") + krok + "/1");
            const double zwykla = raport.czas(std::string("BM_") + krok + "/0");
            if (duza > 0 && zwykla > 0)
                std::printf("%s: big card %.1f ms / plain card %.1f ms = %.2f\n", krok, duza, zwykla, duza / zwykla);
        }
        for (const char* krok : {"Expand", "Fold"}) {
            const double duza = raport.czas(std::string("BM_") + krok + "/1");
            const double podloga = raport.czas(std::string("BM_") + krok + "Floor/0");
            const double etykiety = raport.czas(std::string("BM_") + krok + "Floor/1");
            const double zwykla = raport.czas(std::string("BM_") + krok + "/0");
            if (duza > 0 && podloga > 0 && zwykla > 0)
                std::printf("%s: big card %.1f ms / plain card with bare Qt widgets for its items %.1f ms = %.2f"
                            " (the plain card with the bare widgets: %.2f x the plain card)\n",
                            krok, duza, podloga, duza / podloga, podloga / zwykla);
            if (duza > 0 && etykiety > 0)
                std::printf("%s: big card %.1f ms / plain card with its item texts in plain wrapped labels %.1f ms"
                            " = %.2f\n",
                            krok, duza, etykiety, duza / etykiety);
        }
        ::benchmark::Shutdown();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Konfiguracja::ustawInstancje(nullptr);
    return 0;
}
