#include "core/filtr_aktywnosci.h"

#include "core/aktywnosc.h"

QStringList slowaFiltruAktywnosci(const QString& tekstFiltru)
{
    // simplified() turns every run of white space into one space.
    return tekstFiltru.toLower().simplified().split(u' ', Qt::SkipEmptyParts);
}

void filtrujAktywnosci(const AbstrakcyjnaListaAktywnosci& zrodlo, const QString& tekstFiltru,
                       std::uint64_t maskaTypowWpisow, std::uint64_t maskaTypowAktywnosci, ListaAktywnosci& wynik)
{
    const QStringList slowa = slowaFiltruAktywnosci(tekstFiltru);
    wynik.odlaczWszystkieAktywnosci();
    const std::uint64_t liczba = zrodlo.liczbaAktywnosci();
    for (std::uint64_t i = 0; i < liczba; ++i) {
        Aktywnosc* aktywnosc = zrodlo.pobierzAktywnoscOIndeksie(i);
        if (aktywnosc->czySpelniaWarunkiFiltru(slowa, maskaTypowWpisow, maskaTypowAktywnosci))
            wynik.dodajAktywnosc(aktywnosc);
    }
}
