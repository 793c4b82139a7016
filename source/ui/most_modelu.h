#pragma once

// TEMPORARY bridge to the parts of the model that are still being built: the project
// file (Dokument::zapiszPlik, Dokument::wczytajZJSON) and the basic statistics with their
// announcement. Each call uses the model's own operation as soon as it exists; until then
// saving and loading fail with a plain message and the statistics read as zero. Delete
// this file and call the model directly once both are in.

#include "core/dokument.h"
#include "core/narzedzia.h"
#include "core/statystyki_projektu.h"
#include "core/widoki.h"

#include <QStringList>
#include <cstdint>
#include <string>

namespace mostModelu {

template <class D>
concept MaPlikProjektu = requires(D& d, const std::string& s, QStringList& m) {
    d.zapiszPlik(s);
    d.wczytajZJSON(s, m);
};

template <class S>
concept MaStatystykiPodstawowe = requires(S& s, OnPrzeliczonoPodstawoweStatystykiHandler* h) {
    s.onPrzeliczonoPodstawoweStatystyki.przypisz(h);
    s.onPrzeliczonoPodstawoweStatystyki.odlacz(h);
    s.procentWykonaniaWgLiczbyWpisow();
    s.liczbaWpisowZakonczonych();
    s.calkowitaLiczbaWpisowBezUsunietych();
};

inline constexpr bool jestPlikProjektu = MaPlikProjektu<Dokument>;
inline constexpr bool saStatystykiPodstawowe = MaStatystykiPodstawowe<StatystykiProjektu>;

template <class D = Dokument>
void zapiszPlik(D& dokument, const std::string& sciezka)
{
    if constexpr (MaPlikProjektu<D>)
        dokument.zapiszPlik(sciezka);
    else
        throw Wyjatek(QStringLiteral("Project files cannot be written by this build."));
}

template <class D = Dokument>
void wczytajZJSON(D& dokument, const std::string& sciezka, QStringList& komunikaty)
{
    if constexpr (MaPlikProjektu<D>) {
        dokument.wczytajZJSON(sciezka, komunikaty);
    } else {
        dokument.nowy();
        throw Wyjatek(QStringLiteral("Project files cannot be read by this build."));
    }
}

template <class S = StatystykiProjektu>
void przypiszSluchacza(S& statystyki, OnPrzeliczonoPodstawoweStatystykiHandler* sluchacz)
{
    if constexpr (MaStatystykiPodstawowe<S>)
        statystyki.onPrzeliczonoPodstawoweStatystyki.przypisz(sluchacz);
}

template <class S = StatystykiProjektu>
void odlaczSluchacza(S& statystyki, OnPrzeliczonoPodstawoweStatystykiHandler* sluchacz)
{
    if constexpr (MaStatystykiPodstawowe<S>)
        statystyki.onPrzeliczonoPodstawoweStatystyki.odlacz(sluchacz);
}

struct Postep {
    double procent = 0;
    std::int64_t zakonczone = 0;
    std::int64_t wszystkieBezUsunietych = 0;
};

template <class S = StatystykiProjektu>
Postep postep(S& statystyki)
{
    if constexpr (MaStatystykiPodstawowe<S>)
        return {static_cast<double>(statystyki.procentWykonaniaWgLiczbyWpisow()),
                static_cast<std::int64_t>(statystyki.liczbaWpisowZakonczonych()),
                static_cast<std::int64_t>(statystyki.calkowitaLiczbaWpisowBezUsunietych())};
    else
        return {};
}

} // namespace mostModelu
