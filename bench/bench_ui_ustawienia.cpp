// What the settings window's OK costs on a real main window (offscreen): a DPI change, a
// font size change and a language switch, each with the benchmarks' big project open
// (projekt_testowy.h, 10,000 cards) against the same change on an empty project, the floor.
// Each measured step is the OK click and the event passes that lay out and paint the
// windows after it; opening the window and choosing the value are outside the measure.
//
//   QT_QPA_PLATFORM=offscreen build/test/bench/bench_ui_ustawienia --benchmark_min_time=2s

#include "projekt_testowy.h"
#include "raport_median.h"
#include "srodowisko_ui.h"
#include "ui/glowne_okno.h"
#include "ui/toolkit/ekran.h"
#include "ui/toolkit/jezyk_interfejsu.h"
#include "ui/toolkit/motyw.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QRadioButton>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <functional>
#include <string>

namespace {

GlowneOkno* glowne = nullptr;
QString sciezkaDuzego;
bool duzyWczytany = false;
// Shown widgets of each project, for the cost per widget.
qsizetype widzetowPustego = 0;
qsizetype widzetowDuzego = 0;

using srodowisko_ui::dokonczZdarzenia;

qsizetype pokazaneWidzety()
{
    const QWidgetList widzety = QApplication::allWidgets();
    return std::count_if(widzety.begin(), widzety.end(), [](const QWidget* w) { return w->isVisible(); });
}

void pustyProjekt()
{
    if (duzyWczytany) {
        glowne->dokument()->nowy();
        duzyWczytany = false;
        dokonczZdarzenia();
    }
    widzetowPustego = pokazaneWidzety();
}

void duzyProjekt()
{
    if (duzyWczytany)
        return;
    glowne->wczytajProjekt(sciezkaDuzego.toStdString());
    duzyWczytany = true;
    dokonczZdarzenia();
    widzetowDuzego = pokazaneWidzety();
}

QWidget* oknoUstawien()
{
    return glowne->okno()->findChild<QWidget*>(QStringLiteral("oknoKonfiguracja"));
}

template <class T>
T* kontrolka(const char* id)
{
    return oknoUstawien()->findChild<T*>(QString::fromLatin1(id));
}

// Opens the settings window, lets `wybierz` set its controls, then measures OK.
double mierzOK(const std::function<void()>& wybierz)
{
    glowne->wyswietlOknoKonfiguracja();
    dokonczZdarzenia();
    wybierz();
    QElapsedTimer t;
    t.start();
    kontrolka<QAbstractButton>("btOK")->click();
    dokonczZdarzenia();
    return static_cast<double>(t.nsecsElapsed()) / 1e9;
}

// Alternates the DPI override between 96 and 150.
void zmianaDpi(benchmark::State& state)
{
    bool duze = false;
    for (auto _ : state) {
        duze = !duze;
        czasIteracji(state, mierzOK([duze] {
                         auto* dpi = kontrolka<QComboBox>("cbDPI");
                         dpi->setCurrentIndex(dpi->findText(duze ? QStringLiteral("150") : QStringLiteral("96")));
                     }));
    }
    mierzOK([] { kontrolka<QComboBox>("cbDPI")->setCurrentIndex(0); });
}

// Alternates the font size between 12 and 10 points.
void zmianaRozmiaru(benchmark::State& state)
{
    bool duzy = false;
    for (auto _ : state) {
        duzy = !duzy;
        czasIteracji(state, mierzOK([duzy] {
                         auto* rozmiar = kontrolka<QComboBox>("_cbRozmiar");
                         rozmiar->setCurrentIndex(
                             rozmiar->findText(duzy ? QStringLiteral("12") : QStringLiteral("10")));
                     }));
    }
    // Each run starts from the theme's size, so its first OK changes it too.
    if (duzy)
        mierzOK([] {
            auto* rozmiar = kontrolka<QComboBox>("_cbRozmiar");
            rozmiar->setCurrentIndex(rozmiar->findText(QStringLiteral("10")));
        });
}

// Alternates Polish and English.
void zmianaJezyka(benchmark::State& state)
{
    bool polski = false;
    for (auto _ : state) {
        polski = !polski;
        czasIteracji(
            state, mierzOK([polski] {
                const auto radia =
                    oknoUstawien()->findChild<QWidget*>(QStringLiteral("gbJezyk"))->findChildren<QRadioButton*>();
                for (QRadioButton* r : radia)
                    if (r->text() == (polski ? QStringLiteral("Polski") : QStringLiteral("English")))
                        r->setChecked(true);
            }));
    }
    if (polski)
        mierzOK([] {
            for (QRadioButton* r :
                 oknoUstawien()->findChild<QWidget*>(QStringLiteral("gbJezyk"))->findChildren<QRadioButton*>())
                if (r->text() == QStringLiteral("English"))
                    r->setChecked(true);
        });
}

void BM_DpiEmptyProject(benchmark::State& state)
{
    pustyProjekt();
    zmianaDpi(state);
}
void BM_FontSizeEmptyProject(benchmark::State& state)
{
    pustyProjekt();
    zmianaRozmiaru(state);
}
void BM_LanguageEmptyProject(benchmark::State& state)
{
    pustyProjekt();
    zmianaJezyka(state);
}
void BM_DpiBigProject(benchmark::State& state)
{
    duzyProjekt();
    zmianaDpi(state);
}
void BM_FontSizeBigProject(benchmark::State& state)
{
    duzyProjekt();
    zmianaRozmiaru(state);
}
void BM_LanguageBigProject(benchmark::State& state)
{
    duzyProjekt();
    zmianaJezyka(state);
}
// The empty project first: the floors.
BENCHMARK(BM_DpiEmptyProject)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FontSizeEmptyProject)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LanguageEmptyProject)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DpiBigProject)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FontSizeBigProject)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LanguageBigProject)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    srodowisko_ui::Srodowisko srodowisko(argc, argv);
    sciezkaDuzego = srodowisko.dom() + QStringLiteral("/duzy.zelv");
    projekt_testowy::zapiszDuzyProjekt(sciezkaDuzego.toStdString());
    glowne = srodowisko.tworzGlowneOkno();

    RaportMedian raport;
    ::benchmark::RunSpecifiedBenchmarks(&raport);
    const char* wiersze[][3] = {{"DPI change", "BM_DpiBigProject", "BM_DpiEmptyProject"},
                                {"font size change", "BM_FontSizeBigProject", "BM_FontSizeEmptyProject"},
                                {"language switch", "BM_LanguageBigProject", "BM_LanguageEmptyProject"}};
    for (const auto& [co, duzy, pusty] : wiersze) {
        const double d = raport.czas(duzy);
        const double p = raport.czas(pusty);
        if (d > 0 && p > 0)
            std::printf("%s through OK: 10,000 cards %.1f ms / empty project %.1f ms = %.2f;"
                        " per shown widget %.1f / %.1f us\n",
                        co, d, p, d / p, d * 1000 / double(widzetowDuzego), p * 1000 / double(widzetowPustego));
    }
    std::printf("shown widgets: 10,000 cards %lld / empty project %lld\n", static_cast<long long>(widzetowDuzego),
                static_cast<long long>(widzetowPustego));
    ::benchmark::Shutdown();
    return 0;
}
