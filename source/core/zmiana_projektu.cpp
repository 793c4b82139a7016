/*
 * Applies project-level edits through a ZmianaProjektu, which holds the document and the one time
 * taken at construction. The name and the description go through zmien: compare, reserve one log
 * record, write the record with the old and new value, then call the document's setter. The list
 * limit and the insert positions are set directly with no record. Every path that changes
 * something only raises zmieniono_, and zakoncz turns that flag into a single document mark.
 */
#include "core/zmiana_projektu.h"

#include "core/dokument.h"

ZmianaProjektu::ZmianaProjektu(Dokument& dokument) : dokument_(dokument), czas_(Narzedzia::teraz())
{
}

template <class Zapis, class Ustaw>
void ZmianaProjektu::zmien(const QString& stary, const QString& nowy, Zapis zapis, Ustaw ustaw)
{
    if (nowy == stary)
        return;
    dokument_.aktywnosci.wymagajMiejscaNaZapisy(1);
    (dokument_.aktywnosci.*zapis)(czas_, stary, nowy);
    (dokument_.*ustaw)(nowy);
    zmieniono_ = true;
}

void ZmianaProjektu::nazwa(const QString& nazwa)
{
    zmien(dokument_.nazwaProjektu(), nazwa, &GlobalnaListaAktywnosci::dodajAktywnoscProjektZmienionoNazwe,
          qOverload<const QString&>(&Dokument::nazwaProjektu));
}

void ZmianaProjektu::opis(const QString& opis)
{
    zmien(dokument_.opisProjektu(), opis, &GlobalnaListaAktywnosci::dodajAktywnoscProjektZmienionoOpis,
          qOverload<const QString&>(&Dokument::opisProjektu));
}

void ZmianaProjektu::nazwaIOpis(const QString& nazwa, const QString& opis)
{
    // Counts the records the two setters will write; for example, a new name with the same
    // description gives 1. The whole count is reserved before either setter reserves its own one,
    // and when both values are unchanged nothing is reserved at all.
    const std::uint64_t ile = std::uint64_t{nazwa != dokument_.nazwaProjektu()} + (opis != dokument_.opisProjektu());
    if (ile > 0)
        dokument_.aktywnosci.wymagajMiejscaNaZapisy(ile);
    this->nazwa(nazwa);
    this->opis(opis);
}

void ZmianaProjektu::ograniczenieListyWTrakcie(std::uint64_t ograniczenie)
{
    if (ograniczenie == dokument_.ograniczenieListyWTrakcie)
        return;
    dokument_.ustawOgraniczenieListyWTrakcie(ograniczenie);
    zmieniono_ = true;
}

void ZmianaProjektu::pozycjaWstawiania(PozycjaWstawianiaKart UstawieniaProjektu::*pole, PozycjaWstawianiaKart pozycja)
{
    PozycjaWstawianiaKart& ustawienie = dokument_.ustawienia.*pole;
    if (ustawienie == pozycja)
        return;
    ustawienie = pozycja;
    zmieniono_ = true;
}

void ZmianaProjektu::zakoncz()
{
    if (!zmieniono_)
        return;
    zmieniono_ = false;
    dokument_.ustawDokumentZmodyfikowany();
}
