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
    wynik.odlaczWszystkieAktywnosci();
    zrodlo.filtruj(slowaFiltruAktywnosci(tekstFiltru), maskaTypowWpisow, maskaTypowAktywnosci, wynik);
}
