#pragma once

// Card texts for the benchmarks: English and Polish words mixed, from a seeded generator,
// so every run measures the same project.

#include <QString>
#include <iterator>
#include <random>

namespace teksty_losowe {

inline const char* const slowaAngielskie[] = {"login",  "crash", "screen",  "report", "export", "user",   "settings",
                                              "window", "slow",  "missing", "button", "import", "Server", "Cache"};
inline const char* const slowaPolskie[] = {"błąd",      "zapisu",  "okno",    "ustawień", "użytkownik",
                                           "wydajność", "żądanie", "ścieżka", "pliku",    "raport",
                                           "logowanie", "gęsty",   "źródło",  "Łódź"};

inline QString zdanie(std::mt19937& los, int ileSlow)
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

} // namespace teksty_losowe
