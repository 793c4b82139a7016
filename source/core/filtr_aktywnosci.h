#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>

class AbstrakcyjnaListaAktywnosci;
class ListaAktywnosci;

// The words of an activity filter text: lower-cased, split at runs of white space, no
// empty words.
QStringList slowaFiltruAktywnosci(const QString& tekstFiltru);

// The activity window's filter: empties `wynik`, then appends, in the source's order, every
// record of `zrodlo` whose kind is in the kind mask, whose card type is in the card-type
// mask (records of the project itself have none) and whose texts hold each word of the
// filter text, in any letter case (Aktywnosc::czySpelniaWarunkiFiltru). The records stay
// where they are owned.
void filtrujAktywnosci(const AbstrakcyjnaListaAktywnosci& zrodlo, const QString& tekstFiltru,
                       std::uint64_t maskaTypowWpisow, std::uint64_t maskaTypowAktywnosci, ListaAktywnosci& wynik);
