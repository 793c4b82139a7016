#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class AbstrakcyjnaListaAktywnosci;
class Aktywnosc;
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

// The same filter, keeping its last few results over one source, since a keystroke mostly
// adds a letter to the text or takes one back. A record that holds each word of the new
// text also holds each kept word found within one of them, so when every kept word is, and
// no toggle was turned on since, only that kept result's records are tested again; the
// same text and masks give their kept result back. A change of the source's records, of
// the texts they are searched in (pokolenieTekstowAktywnosci) or zapomnij() drops them all.
// The list given a result shares it with the filter instead of copying it.
class PamiecFiltruAktywnosci {
public:
    static constexpr std::size_t LICZBA_WYNIKOW = 6;

    // As filtrujAktywnosci.
    void filtruj(const AbstrakcyjnaListaAktywnosci& zrodlo, const QString& tekstFiltru, std::uint64_t maskaTypowWpisow,
                 std::uint64_t maskaTypowAktywnosci, ListaAktywnosci& wynik);
    void zapomnij();

private:
    struct Wynik {
        std::vector<std::string> slowa; // in UTF-8, as they are searched
        std::uint64_t maskaTypowWpisow;
        std::uint64_t maskaTypowAktywnosci;
        std::shared_ptr<std::vector<Aktywnosc*>> aktywnosci;
    };

    // Dropped results that no list shares keep their storage for the next ones: a big log's
    // result takes megabytes, and fresh memory costs more to fill than the pass itself. The
    // list about to get the new result gives its own storage too (`wynik`, unless it is the
    // source).
    std::vector<Aktywnosc*> wolnaPamiec(ListaAktywnosci& wynik, const AbstrakcyjnaListaAktywnosci& zrodlo);
    void oddajPamiec(std::shared_ptr<std::vector<Aktywnosc*>>&& aktywnosci);

    const AbstrakcyjnaListaAktywnosci* zrodlo_ = nullptr;
    std::uint64_t stanZrodla_ = 0;
    std::uint64_t pokolenieTekstow_ = 0;
    std::vector<Wynik> wyniki_; // the last used first
    std::vector<std::vector<Aktywnosc*>> zapas_;
};
