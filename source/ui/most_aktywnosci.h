#pragma once

// TEMPORARY bridge to the activity log's factories, which are still being built: each call
// uses the log's own factory as soon as it exists and records nothing until then. Delete
// this file and call the factories directly once the log is in.

#include "core/globalna_lista_aktywnosci.h"
#include "core/narzedzia.h"
#include "core/wpis.h"

#include <QString>

namespace mostAktywnosci {

template <class L>
concept MaFabryki = requires(L& l, Wpis* w, PunktCzasu t) { l.dodajAktywnoscWpisDodano(t, w); };

template <class L = GlobalnaListaAktywnosci>
void wpisDodano(L& l, PunktCzasu t, Wpis* w)
{
    if constexpr (MaFabryki<L>)
        l.dodajAktywnoscWpisDodano(t, w);
}

#define ZELVARO_MOST_AKTYWNOSCI(nazwa, fabryka, Typ)                                                                   \
    template <class L = GlobalnaListaAktywnosci>                                                                       \
    void nazwa(L& l, PunktCzasu t, Wpis* w, const Typ& stare, const Typ& nowe)                                        \
    {                                                                                                                  \
        if constexpr (MaFabryki<L>)                                                                                    \
            l.fabryka(t, w, stare, nowe);                                                                              \
    }
ZELVARO_MOST_AKTYWNOSCI(zmienionoTytul, dodajAktywnoscWpisZmienionoTytul, QString)
ZELVARO_MOST_AKTYWNOSCI(zmienionoOpis, dodajAktywnoscWpisZmienionoOpis, QString)
ZELVARO_MOST_AKTYWNOSCI(zmienionoPoczatkoweOszacowanie, dodajAktywnoscWpisZmienionoPoczatkoweOszacowanie,
                        OszacowanieWpisu)
ZELVARO_MOST_AKTYWNOSCI(zmienionoAktualneOszacowanie, dodajAktywnoscWpisZmienionoAktualneOszacowanie, OszacowanieWpisu)
ZELVARO_MOST_AKTYWNOSCI(zmienionoStatus, dodajAktywnoscWpisZmienionoStatus, StatusWpisu)
ZELVARO_MOST_AKTYWNOSCI(zmienionoTyp, dodajAktywnoscWpisZmienionoTyp, TypWpisu)
#undef ZELVARO_MOST_AKTYWNOSCI

} // namespace mostAktywnosci
