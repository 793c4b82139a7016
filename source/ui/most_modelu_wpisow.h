#pragma once

// TEMPORARY bridge to the activity log's record factories, still being built. Each call
// uses the log's own factory as soon as it exists; until then no record is written.
// Delete this file and call the log directly once it is in.

#include "core/globalna_lista_aktywnosci.h"
#include "core/narzedzia.h"
#include "core/wpis.h"

#include <cstdint>

namespace mostModeluWpisow {

template <class L>
concept MaFabrykiAktywnosci = requires(L& l, PunktCzasu t, Wpis* w) {
    l.dodajAktywnoscWpisZmienionoStatus(t, w, StatusWpisu::nowy, StatusWpisu::nowy);
    l.dodajAktywnoscWpisZmienionoPoczatkoweOszacowanie(t, w, OszacowanieWpisu::doOszacowania,
                                                       OszacowanieWpisu::doOszacowania);
    l.dodajAktywnoscWpisZmienionoAktualneOszacowanie(t, w, OszacowanieWpisu::doOszacowania,
                                                     OszacowanieWpisu::doOszacowania);
};

inline constexpr bool saFabrykiAktywnosci = MaFabrykiAktywnosci<GlobalnaListaAktywnosci>;

template <class L = GlobalnaListaAktywnosci>
void zmienionoStatus(L& log, PunktCzasu t, Wpis* w, StatusWpisu stary, StatusWpisu nowy)
{
    if constexpr (MaFabrykiAktywnosci<L>)
        log.dodajAktywnoscWpisZmienionoStatus(t, w, stary, nowy);
}

template <class L = GlobalnaListaAktywnosci>
void zmienionoPoczatkoweOszacowanie(L& log, PunktCzasu t, Wpis* w, OszacowanieWpisu stare, OszacowanieWpisu nowe)
{
    if constexpr (MaFabrykiAktywnosci<L>)
        log.dodajAktywnoscWpisZmienionoPoczatkoweOszacowanie(t, w, stare, nowe);
}

template <class L = GlobalnaListaAktywnosci>
void zmienionoAktualneOszacowanie(L& log, PunktCzasu t, Wpis* w, OszacowanieWpisu stare, OszacowanieWpisu nowe)
{
    if constexpr (MaFabrykiAktywnosci<L>)
        log.dodajAktywnoscWpisZmienionoAktualneOszacowanie(t, w, stare, nowe);
}

} // namespace mostModeluWpisow
