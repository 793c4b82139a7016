#include "core/globalna_lista_komentarzy.h"

#include "core/wpis.h"

GlobalnaListaKomentarzy::~GlobalnaListaKomentarzy()
{
    usunWszystkieKomentarze();
}

Komentarz* GlobalnaListaKomentarzy::dodajKomentarz(std::unique_ptr<Komentarz> komentarz)
{
    Komentarz* k = komentarz.get();
    komentarze_.push_back(std::move(komentarz));
    if (k->wpis())
        k->wpis()->zlinkujKomentarzZWpisem(k);
    return k;
}

Komentarz* GlobalnaListaKomentarzy::dodajKomentarz(Wpis* wpis, const QString& tresc)
{
    const std::uint64_t id = pobierzKolejnyIDKomentarza();
    const std::uint64_t nr = pobierzKolejnyNrKomentarza();
    auto komentarz = std::make_unique<Komentarz>(id, wpis, tresc);
    komentarz->nrKomentarza(nr);
    return dodajKomentarz(std::move(komentarz));
}

Komentarz* GlobalnaListaKomentarzy::pobierzKomentarzOID(std::uint64_t id) const
{
    for (const auto& k : komentarze_)
        if (k->IDKomentarza() == id)
            return k.get();
    return nullptr;
}

void GlobalnaListaKomentarzy::usunWszystkieKomentarze()
{
    komentarze_.clear();
    ostatnieIDKomentarza = 0;
    ostatniNrKomentarza = 0;
}

std::uint64_t GlobalnaListaKomentarzy::pobierzKolejnyIDKomentarza()
{
    return ++ostatnieIDKomentarza;
}

std::uint64_t GlobalnaListaKomentarzy::pobierzKolejnyNrKomentarza()
{
    return ++ostatniNrKomentarza;
}
