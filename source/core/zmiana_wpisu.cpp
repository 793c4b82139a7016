#include "core/zmiana_wpisu.h"

#include "core/dokument.h"
#include "core/globalna_lista_aktywnosci.h"

OszacowaniaDlaListy oszacowaniaDlaListy(OszacowanieWpisu poczatkowe, OszacowanieWpisu aktualne, StatusWpisu statusListy)
{
    constexpr OszacowanieWpisu brak = OszacowanieWpisu::doOszacowania;
    constexpr OszacowanieWpisu zero = OszacowanieWpisu::punkty0;
    OszacowaniaDlaListy wynik{poczatkowe, aktualne};
    const bool zakonczenie = statusListy == StatusWpisu::zakonczony || statusListy == StatusWpisu::zarchiwizowany;
    if (!zakonczenie && statusListy != StatusWpisu::rozpoczety)
        return wynik;

    if (poczatkowe == brak && aktualne == brak) {
        wynik.poczatkowe = zero;
        wynik.aktualne = zero;
        wynik.razem = true;
    } else if (poczatkowe == brak) {
        wynik.poczatkowe = aktualne;
    } else if (aktualne == brak) {
        wynik.aktualne = zakonczenie ? zero : poczatkowe;
    }
    if (zakonczenie)
        wynik.aktualne = zero;
    wynik.zmianaPoczatkowego = wynik.poczatkowe != poczatkowe;
    wynik.zmianaAktualnego = wynik.aktualne != aktualne;
    return wynik;
}

ZmianaWpisu::ZmianaWpisu(Dokument* dokument, Wpis* wpis) : dokument_(dokument), wpis_(wpis), czas_(Narzedzia::teraz())
{
}

void ZmianaWpisu::przedZapisem()
{
    // Before the change's first record, while nothing has changed yet: room for every
    // record it may write, or the change fails whole.
    if (dokument_ && !sprawdzonoMiejsce_) {
        dokument_->aktywnosci.wymagajMiejscaNaZapisy(najwiecejZapisow);
        sprawdzonoMiejsce_ = true;
    }
}

template <class T, class Zapis, class Ustaw>
void ZmianaWpisu::zmien(const T& stara, const T& nowa, Zapis zapis, Ustaw ustaw)
{
    if (stara == nowa)
        return;
    przedZapisem();
    if (dokument_)
        (dokument_->aktywnosci.*zapis)(czas_, wpis_, stara, nowa);
    (wpis_->*ustaw)(nowa);
    zmieniono_ = true;
}

void ZmianaWpisu::tytul(const QString& tytul)
{
    zmien(wpis_->tytul(), tytul, &GlobalnaListaAktywnosci::dodajAktywnoscWpisZmienionoTytul,
          qOverload<const QString&>(&Wpis::tytul));
}

void ZmianaWpisu::opis(const QString& opis)
{
    zmien(wpis_->opis(), opis, &GlobalnaListaAktywnosci::dodajAktywnoscWpisZmienionoOpis,
          qOverload<const QString&>(&Wpis::opis));
}

void ZmianaWpisu::typWpisu(TypWpisu typ)
{
    zmien(wpis_->typWpisu(), typ, &GlobalnaListaAktywnosci::dodajAktywnoscWpisZmienionoTyp,
          qOverload<TypWpisu>(&Wpis::typWpisu));
}

void ZmianaWpisu::oszacowaniePoczatkowe(OszacowanieWpisu oszacowanie)
{
    zmien(wpis_->oszacowaniePoczatkowe(), oszacowanie,
          &GlobalnaListaAktywnosci::dodajAktywnoscWpisZmienionoPoczatkoweOszacowanie,
          qOverload<OszacowanieWpisu>(&Wpis::oszacowaniePoczatkowe));
}

void ZmianaWpisu::oszacowanieAktualne(OszacowanieWpisu oszacowanie)
{
    zmien(wpis_->oszacowanieAktualne(), oszacowanie,
          &GlobalnaListaAktywnosci::dodajAktywnoscWpisZmienionoAktualneOszacowanie,
          qOverload<OszacowanieWpisu>(&Wpis::oszacowanieAktualne));
}

void ZmianaWpisu::status(StatusWpisu status)
{
    zmien(wpis_->status(), status, &GlobalnaListaAktywnosci::dodajAktywnoscWpisZmienionoStatus,
          qOverload<StatusWpisu>(&Wpis::status));
}

void ZmianaWpisu::oszacowania(OszacowanieWpisu poczatkowe, OszacowanieWpisu aktualne)
{
    przedZapisem();
    if (dokument_) {
        GlobalnaListaAktywnosci& log = dokument_->aktywnosci;
        log.dodajAktywnoscWpisZmienionoPoczatkoweOszacowanie(czas_, wpis_, wpis_->oszacowaniePoczatkowe(), poczatkowe);
        log.dodajAktywnoscWpisZmienionoAktualneOszacowanie(czas_, wpis_, wpis_->oszacowanieAktualne(), aktualne);
    }
    wpis_->oszacowaniePoczatkowe(poczatkowe);
    wpis_->oszacowanieAktualne(aktualne);
    zmieniono_ = true;
}

void ZmianaWpisu::dopasujOszacowaniaDoListy(StatusWpisu statusListy)
{
    const OszacowaniaDlaListy o = oszacowaniaDlaListy(wpis_->oszacowaniePoczatkowe(), wpis_->oszacowanieAktualne(),
                                                      statusListy);
    if (o.razem) {
        oszacowania(o.poczatkowe, o.aktualne);
        return;
    }
    if (o.zmianaPoczatkowego)
        oszacowaniePoczatkowe(o.poczatkowe);
    if (o.zmianaAktualnego)
        oszacowanieAktualne(o.aktualne);
}

void ZmianaWpisu::zakoncz()
{
    if (!zmieniono_)
        return;
    zmieniono_ = false;
    if (dokument_)
        dokument_->ustawDokumentZmodyfikowany();
    wpis_->dataModyfikacji(czas_);
}
