#include "core/filtr_aktywnosci.h"

#include "core/aktywnosc.h"
#include "core/narzedzia.h"

#include <algorithm>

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

namespace {

// Whether every record passing the words and masks `nowe…` passes `stare…` as well: each old
// word lies within a new one (compared as the bytes searched), and the new masks take no bit
// the old ones lack (every mask test asks for a bit of the mask).
bool czyZaweza(const std::vector<std::string>& stareSlowa, std::uint64_t staraMaskaWpisow,
               std::uint64_t staraMaskaAktywnosci, const std::vector<std::string>& noweSlowa,
               std::uint64_t nowaMaskaWpisow, std::uint64_t nowaMaskaAktywnosci)
{
    if ((nowaMaskaWpisow & ~staraMaskaWpisow) != 0 || (nowaMaskaAktywnosci & ~staraMaskaAktywnosci) != 0)
        return false;
    return std::all_of(stareSlowa.begin(), stareSlowa.end(), [&](const std::string& stare) {
        return std::any_of(noweSlowa.begin(), noweSlowa.end(),
                           [&](const std::string& nowe) { return nowe.find(stare) != std::string::npos; });
    });
}

} // namespace

void PamiecFiltruAktywnosci::zapomnij()
{
    wyniki_.clear();
    zapas_.clear();
    zrodlo_ = nullptr;
}

std::vector<Aktywnosc*> PamiecFiltruAktywnosci::wolnaPamiec(ListaAktywnosci& wynik,
                                                            const AbstrakcyjnaListaAktywnosci& zrodlo)
{
    if (&wynik != &zrodlo) {
        std::vector<Aktywnosc*> listy = wynik.oddajPamiec();
        if (listy.capacity() > 0)
            zapas_.push_back(std::move(listy));
    }
    if (zapas_.empty())
        return {};
    const auto najwieksza = std::max_element(zapas_.begin(), zapas_.end(),
                                             [](const auto& a, const auto& b) { return a.capacity() < b.capacity(); });
    std::vector<Aktywnosc*> v = std::move(*najwieksza);
    zapas_.erase(najwieksza);
    v.clear();
    return v;
}

void PamiecFiltruAktywnosci::oddajPamiec(std::shared_ptr<std::vector<Aktywnosc*>>&& aktywnosci)
{
    // A result a list still shares goes with the list.
    if (!aktywnosci || aktywnosci.use_count() > 1)
        return;
    // Two of the biggest are enough for the next pass and the one after it.
    constexpr std::size_t NAJWIECEJ = 2;
    zapas_.push_back(std::move(*aktywnosci));
    aktywnosci.reset();
    if (zapas_.size() > NAJWIECEJ)
        zapas_.erase(std::min_element(zapas_.begin(), zapas_.end(),
                                      [](const auto& a, const auto& b) { return a.capacity() < b.capacity(); }));
}

void PamiecFiltruAktywnosci::filtruj(const AbstrakcyjnaListaAktywnosci& zrodlo, const QString& tekstFiltru,
                                     std::uint64_t maskaTypowWpisow, std::uint64_t maskaTypowAktywnosci,
                                     ListaAktywnosci& wynik)
{
    if (zrodlo_ != &zrodlo || stanZrodla_ != zrodlo.stanZawartosci()
        || pokolenieTekstow_ != pokolenieTekstowAktywnosci()) {
        for (Wynik& w : wyniki_)
            oddajPamiec(std::move(w.aktywnosci));
        wyniki_.clear();
        zrodlo_ = &zrodlo;
        stanZrodla_ = zrodlo.stanZawartosci();
        pokolenieTekstow_ = pokolenieTekstowAktywnosci();
    }

    const QStringList slowaTekstu = slowaFiltruAktywnosci(tekstFiltru);
    std::vector<std::string> slowa;
    for (const QString& slowo : slowaTekstu)
        slowa.push_back(Narzedzia::tekstJakoUtf8(slowo));

    const auto doPrzodu = [this](std::vector<Wynik>::iterator it) {
        std::rotate(wyniki_.begin(), it, it + 1);
        return &wyniki_.front();
    };
    for (auto it = wyniki_.begin(); it != wyniki_.end(); ++it)
        if (it->slowa == slowa && it->maskaTypowWpisow == maskaTypowWpisow
            && it->maskaTypowAktywnosci == maskaTypowAktywnosci) {
            wynik.ustawWspolne(doPrzodu(it)->aktywnosci);
            return;
        }

    // The unfiltered log, as every opening of the window shows it first: nothing to test,
    // and nothing worth keeping.
    if (slowa.empty() && zrodlo.czyKazdaPasujeDoMasek(maskaTypowWpisow, maskaTypowAktywnosci)) {
        wynik.ustawWszystkieZ(zrodlo);
        return;
    }

    // The smallest kept result that holds every record of the new one.
    const Wynik* baza = nullptr;
    for (const Wynik& w : wyniki_)
        if (czyZaweza(w.slowa, w.maskaTypowWpisow, w.maskaTypowAktywnosci, slowa, maskaTypowWpisow,
                      maskaTypowAktywnosci)
            && (!baza || w.aktywnosci->size() < baza->aktywnosci->size()))
            baza = &w;

    Wynik nowy{slowa, maskaTypowWpisow, maskaTypowAktywnosci,
               std::make_shared<std::vector<Aktywnosc*>>(wolnaPamiec(wynik, zrodlo))};
    std::vector<Aktywnosc*>& przepuszczone = *nowy.aktywnosci;
    SlowaFiltruNaMiejscu naMiejscu(slowaTekstu);
    if (baza) {
        przepuszczone.reserve(baza->aktywnosci->size());
        filtrujRekordy(*baza->aktywnosci, naMiejscu, maskaTypowWpisow, maskaTypowAktywnosci, przepuszczone);
    } else {
        // Room for a log that grows a little before the next pass.
        const std::uint64_t n = zrodlo.liczbaAktywnosci();
        if (przepuszczone.capacity() < n)
            przepuszczone.reserve(n + n / 8);
        zrodlo.filtrujDo(naMiejscu, maskaTypowWpisow, maskaTypowAktywnosci, przepuszczone);
    }

    if (wyniki_.size() >= LICZBA_WYNIKOW) {
        oddajPamiec(std::move(wyniki_.back().aktywnosci));
        wyniki_.pop_back();
    }
    wyniki_.insert(wyniki_.begin(), std::move(nowy));
    wynik.ustawWspolne(wyniki_.front().aktywnosci);
}
