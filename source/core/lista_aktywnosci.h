#pragma once

#include <QStringList>
#include <cstdint>
#include <memory>
#include <vector>

class Aktywnosc;
class CechyDoFiltru;
class ListaAktywnosci;
class SlowaFiltruNaMiejscu;

// What the activity window browses: the whole log or one card's list.
class AbstrakcyjnaListaAktywnosci {
public:
    virtual ~AbstrakcyjnaListaAktywnosci() = default;

    virtual std::uint64_t liczbaAktywnosci() const = 0;
    // No bounds test: the caller keeps the index below liczbaAktywnosci().
    virtual Aktywnosc* pobierzAktywnoscOIndeksie(std::uint64_t indeks) const = 0;

    // Appends to `wynik`, in order, the records that pass the activity window's filter
    // (Aktywnosc::czySpelniaWarunkiFiltru); the words are made ready once for the pass.
    void filtruj(const QStringList& slowa, std::uint64_t maskaTypowWpisow, std::uint64_t maskaTypowAktywnosci,
                 ListaAktywnosci& wynik) const;
    // The same with the words made ready, appending to a vector.
    void filtrujDo(SlowaFiltruNaMiejscu& slowa, std::uint64_t maskaTypowWpisow, std::uint64_t maskaTypowAktywnosci,
                   std::vector<Aktywnosc*>& wynik) const;

    // What the list keeps of each record for a pass, by index; null when it keeps nothing.
    virtual const CechyDoFiltru* cechyDoFiltru() const { return nullptr; }

    // A mark of the records held: a new one, unlike that of any other list, whenever one is
    // added or removed. What keeps a result computed over the list compares it.
    std::uint64_t stanZawartosci() const { return stanZawartosci_; }

    // Whether every record held passes these masks, told from what was noted of each record
    // as it came, without visiting them: an unfiltered log then needs no pass over records
    // that lie all over memory. False when the list was not told its records one by one.
    bool czyKazdaPasujeDoMasek(std::uint64_t maskaTypowWpisow, std::uint64_t maskaTypowAktywnosci) const;

protected:
    friend class ListaAktywnosci;

    AbstrakcyjnaListaAktywnosci();
    AbstrakcyjnaListaAktywnosci(const AbstrakcyjnaListaAktywnosci&) = default;
    AbstrakcyjnaListaAktywnosci& operator=(const AbstrakcyjnaListaAktywnosci&) = default;
    // Every change of the records held calls it.
    void zmienionoZawartosc();
    // What the masks of a record added ask for; forgetting it all when the list empties, or
    // knowing nothing of records set wholesale.
    void zanotujMaski(const Aktywnosc& aktywnosc);
    void wyczyscMaski();
    void nieznaneMaski();

private:
    std::uint64_t stanZawartosci_;
    std::uint64_t typyWpisowRekordow_ = 0;
    std::uint64_t typyAktywnosciRekordow_ = 0;
    bool znaneMaski_ = true;
};

// A list of records it does not own: a card's own records, or a filtered view of a list.
class ListaAktywnosci : public AbstrakcyjnaListaAktywnosci {
public:
    std::uint64_t liczbaAktywnosci() const override;
    Aktywnosc* pobierzAktywnoscOIndeksie(std::uint64_t indeks) const override;
    // Empties the list; the records stay where they are owned.
    virtual void odlaczWszystkieAktywnosci();
    virtual void dodajAktywnosc(Aktywnosc* aktywnosc);
    // Holds exactly these records, in this order.
    void ustawAktywnosci(const std::vector<Aktywnosc*>& aktywnosci);
    // The same without a copy: the list shares their storage, which nobody changes, until
    // it is changed itself.
    void ustawWspolne(std::shared_ptr<const std::vector<Aktywnosc*>> aktywnosci);
    // Holds every record of `zrodlo`, in its order, knowing what it knows of their masks.
    // When it fails, the list holds what it held.
    void ustawWszystkieZ(const AbstrakcyjnaListaAktywnosci& zrodlo);
    // Its own storage, emptied, for a later list to be built in: a big log's list takes
    // megabytes, and fresh memory costs more to fill than a pass over the log. The list is
    // left empty, so only a list about to be set anew gives it.
    std::vector<Aktywnosc*> oddajPamiec();

private:
    const std::vector<Aktywnosc*>& rekordy() const { return wspolne_ ? *wspolne_ : aktywnosci_; }
    // Makes the records its own before a change.
    void przejmijWspolne();

    std::vector<Aktywnosc*> aktywnosci_;
    std::shared_ptr<const std::vector<Aktywnosc*>> wspolne_; // when set, what the list holds
};
