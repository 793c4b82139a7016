#pragma once

// TEMPORARY bridge to the part of the model that is still being built: the project file
// (Dokument::zapiszPlik, Dokument::wczytajZJSON). Each call uses the model's own operation
// as soon as it exists; until then saving and loading fail with a plain message. Delete
// this file and call the model directly once the project file is in.

#include "core/dokument.h"
#include "core/narzedzia.h"

#include <QStringList>
#include <string>

namespace mostModelu {

template <class D>
concept MaPlikProjektu = requires(D& d, const std::string& s, QStringList& m) {
    d.zapiszPlik(s);
    d.wczytajZJSON(s, m);
};

inline constexpr bool jestPlikProjektu = MaPlikProjektu<Dokument>;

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

} // namespace mostModelu
