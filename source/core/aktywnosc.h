#pragma once

#include <cstdint>
#include <vector>

// Placeholder of the activity records: only what the cards and the document use so far.
class Aktywnosc {
public:
    virtual ~Aktywnosc() = default;
};

// A card's own list of its records; it does not own them.
class ListaAktywnosci {
public:
    virtual ~ListaAktywnosci() = default;

    virtual std::uint64_t liczbaAktywnosci() const { return aktywnosci_.size(); }
    virtual Aktywnosc* pobierzAktywnoscOIndeksie(std::uint64_t indeks) const { return aktywnosci_[indeks]; }
    virtual void odlaczWszystkieAktywnosci() { aktywnosci_.clear(); }
    virtual void dodajAktywnosc(Aktywnosc* aktywnosc) { aktywnosci_.push_back(aktywnosc); }

private:
    std::vector<Aktywnosc*> aktywnosci_;
};
