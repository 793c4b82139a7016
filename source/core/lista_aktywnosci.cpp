#include "core/lista_aktywnosci.h"

#include "core/aktywnosc.h"

#include <algorithm>

namespace {

// Marks shared by all lists, so that two lists never hold the same mark; a plain count
// keeps a list's append cheap.
std::uint64_t nowyStanZawartosci()
{
    static std::uint64_t licznik = 0;
    return ++licznik;
}

} // namespace

AbstrakcyjnaListaAktywnosci::AbstrakcyjnaListaAktywnosci() : stanZawartosci_(nowyStanZawartosci())
{
}

void AbstrakcyjnaListaAktywnosci::zmienionoZawartosc()
{
    stanZawartosci_ = nowyStanZawartosci();
}

void AbstrakcyjnaListaAktywnosci::zanotujMaski(const Aktywnosc& aktywnosc)
{
    typyWpisowRekordow_ |= aktywnosc.typyWpisowDlaMasek();
    typyAktywnosciRekordow_ |= static_cast<std::uint64_t>(aktywnosc.typAktywnosci());
}

void AbstrakcyjnaListaAktywnosci::wyczyscMaski()
{
    typyWpisowRekordow_ = 0;
    typyAktywnosciRekordow_ = 0;
    znaneMaski_ = true;
}

void AbstrakcyjnaListaAktywnosci::nieznaneMaski()
{
    znaneMaski_ = false;
}

bool AbstrakcyjnaListaAktywnosci::czyKazdaPasujeDoMasek(std::uint64_t maskaTypowWpisow,
                                                        std::uint64_t maskaTypowAktywnosci) const
{
    // Each kind is one bit, and each card type a record is tested for is one bit too (one
    // that no mask passes makes every bit count), so a mask holding every bit noted holds
    // the bit of each record.
    return znaneMaski_ && (typyWpisowRekordow_ & ~maskaTypowWpisow) == 0
           && (typyAktywnosciRekordow_ & ~maskaTypowAktywnosci) == 0;
}

// ---------------------------------------------------------------------------
// ListaAktywnosci

std::uint64_t ListaAktywnosci::liczbaAktywnosci() const
{
    return rekordy().size();
}

Aktywnosc* ListaAktywnosci::pobierzAktywnoscOIndeksie(std::uint64_t indeks) const
{
    return rekordy()[indeks];
}

void ListaAktywnosci::przejmijWspolne()
{
    if (!wspolne_)
        return;
    aktywnosci_.assign(wspolne_->begin(), wspolne_->end());
    wspolne_.reset();
}

void ListaAktywnosci::odlaczWszystkieAktywnosci()
{
    wspolne_.reset();
    aktywnosci_.clear();
    wyczyscMaski();
    zmienionoZawartosc();
}

void ListaAktywnosci::dodajAktywnosc(Aktywnosc* aktywnosc)
{
    przejmijWspolne();
    aktywnosci_.push_back(aktywnosc);
    zanotujMaski(*aktywnosc);
    zmienionoZawartosc();
}

void ListaAktywnosci::ustawAktywnosci(const std::vector<Aktywnosc*>& aktywnosci)
{
    wspolne_.reset();
    // A filtered list is set again and again, a little longer as the log grows: its storage
    // is kept and grown with room to spare, not made anew each time.
    if (aktywnosci_.capacity() < aktywnosci.size())
        aktywnosci_.reserve(aktywnosci.size() + aktywnosci.size() / 8);
    aktywnosci_.assign(aktywnosci.begin(), aktywnosci.end());
    if (aktywnosci_.empty())
        wyczyscMaski();
    else
        nieznaneMaski();
    zmienionoZawartosc();
}

void ListaAktywnosci::ustawWspolne(std::shared_ptr<const std::vector<Aktywnosc*>> aktywnosci)
{
    aktywnosci_.clear();
    wspolne_ = std::move(aktywnosci);
    if (!wspolne_ || wspolne_->empty())
        wyczyscMaski();
    else
        nieznaneMaski();
    zmienionoZawartosc();
}

void ListaAktywnosci::ustawWszystkieZ(const AbstrakcyjnaListaAktywnosci& zrodlo)
{
    if (&zrodlo == this)
        return;
    // Grown first, so that a list that cannot be stays as it was.
    const std::uint64_t n = zrodlo.liczbaAktywnosci();
    if (aktywnosci_.capacity() < n)
        aktywnosci_.reserve(n + n / 8);
    wspolne_.reset();
    aktywnosci_.clear();
    for (std::uint64_t i = 0; i < n; ++i)
        aktywnosci_.push_back(zrodlo.pobierzAktywnoscOIndeksie(i));
    typyWpisowRekordow_ = zrodlo.typyWpisowRekordow_;
    typyAktywnosciRekordow_ = zrodlo.typyAktywnosciRekordow_;
    znaneMaski_ = zrodlo.znaneMaski_;
    zmienionoZawartosc();
}

std::vector<Aktywnosc*> ListaAktywnosci::oddajPamiec()
{
    std::vector<Aktywnosc*> pamiec = std::move(aktywnosci_);
    aktywnosci_ = {};
    pamiec.clear();
    odlaczWszystkieAktywnosci();
    return pamiec;
}
