// The windows as a user meets them right after opening a big project (the benchmarks'
// project, projekt_testowy.h, 10,000 cards) in a real main window (offscreen, the
// program's theme): each window's first opening in the process, against the median of the
// openings after it. A first opening that costs far more than the later ones is work that
// a user waits for once, and that a benchmark with a warm-up never shows.
//
//   QT_QPA_PLATFORM=offscreen build/test/bench/bench_ui_okna_po_wczytaniu

#include "srodowisko_ui.h"
#include "ui/glowne_okno.h"

#include "projekt_testowy.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

using srodowisko_ui::dokonczZdarzenia;

// Closes every window but the main one.
void zamknijOkna(GlowneOkno* glowne)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != glowne->okno() && w->isVisible())
            w->close();
    dokonczZdarzenia();
}

double otworz(const std::function<void()>& polecenie)
{
    QElapsedTimer t;
    t.start();
    polecenie();
    dokonczZdarzenia();
    return static_cast<double>(t.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char** argv)
{
    srodowisko_ui::Srodowisko srodowisko(argc, argv);
    QTemporaryDir projekty;
    const std::string plik = (projekty.path() + QStringLiteral("/projekt.zelv")).toStdString();
    projekt_testowy::zapiszDuzyProjekt(plik, 10000);
    GlowneOkno* glowne = srodowisko.tworzGlowneOkno();
    glowne->wczytajProjekt(plik);
    dokonczZdarzenia();

    const std::pair<const char*, std::function<void()>> okna[] = {
        {"new card", [&] { glowne->wyswietlOknoNowyWpis(StatusWpisu::nowy); }},
        {"about project", [&] { glowne->wyswietlOknoOProjekcie(); }},
        {"statistics", [&] { glowne->wyswietlOknoStatystyki(); }},
        {"settings", [&] { glowne->wyswietlOknoKonfiguracja(); }},
        {"activity", [&] { glowne->wyswietlOknoAktywnosci(); }},
        {"help", [&] { glowne->wyswietlOknoPomoc(); }},
        {"about", [&] { glowne->wyswietlOknoOProgramie(); }},
    };
    constexpr int pozniejszych = 9;
    std::printf("%-14s %12s %16s %8s\n", "window", "first (ms)", "later median (ms)", "ratio");
    for (const auto& [nazwa, polecenie] : okna) {
        const double pierwsze = otworz(polecenie);
        zamknijOkna(glowne);
        std::vector<double> pozniejsze;
        for (int i = 0; i < pozniejszych; ++i) {
            pozniejsze.push_back(otworz(polecenie));
            zamknijOkna(glowne);
        }
        std::nth_element(pozniejsze.begin(), pozniejsze.begin() + pozniejszych / 2, pozniejsze.end());
        const double mediana = pozniejsze[pozniejszych / 2];
        std::printf("%-14s %12.1f %16.1f %8.2f\n", nazwa, pierwsze, mediana, pierwsze / mediana);
    }
    ::benchmark::Shutdown();
    return 0;
}
