/*
 * Holds the pure rules for a card's estimates and its workflow buttons, and ZmianaWpisu, which
 * applies one user's edits to a card and writes most of them to the document's activity log. Each
 * edit compares the old and new value, reserves log room through przedZapisami before it writes,
 * records and sets in a fixed order, and raises flags that zakoncz turns into one stamp and one
 * document mark. Composite operations reserve their total first and then call the single setters,
 * which reserve again. The free functions at the end create and delete cards and move them within
 * or between board lists.
 */
#include "core/zmiana_wpisu.h"

#include "core/dokument.h"
#include "core/globalna_lista_aktywnosci.h"
#include "core/lista_kontrolna.h"
#include "core/magazyn_plikow.h"

OszacowaniaDlaListy oszacowaniaDlaListy(OszacowanieWpisu poczatkowe, OszacowanieWpisu aktualne, StatusWpisu statusListy)
{
    constexpr OszacowanieWpisu brak = OszacowanieWpisu::doOszacowania;
    constexpr OszacowanieWpisu zero = OszacowanieWpisu::punkty0;
    OszacowaniaDlaListy wynik{poczatkowe, aktualne};
    const bool zakonczenie = statusListy == StatusWpisu::zakonczony || statusListy == StatusWpisu::zarchiwizowany;
    // Any list other than in progress, done and archive returns the inputs unchanged, with every
    // flag false.
    if (!zakonczenie && statusListy != StatusWpisu::rozpoczety)
        return wynik;

    // When both estimates are unset, both go to zero points, and razem asks for both records to be
    // written before either value changes.
    if (poczatkowe == brak && aktualne == brak) {
        wynik.poczatkowe = zero;
        wynik.aktualne = zero;
        wynik.razem = true;
    } else if (poczatkowe == brak) {
        wynik.poczatkowe = aktualne;
    } else if (aktualne == brak) {
        // On the in-progress list, a missing current estimate takes the initial one. On a
        // finishing list, the step below zeroes it anyway.
        wynik.aktualne = zakonczenie ? zero : poczatkowe;
    }
    // A finished card ends with zero current work whatever branch ran above. For example, done
    // with initial X and current Y gives current punkty0, and zmianaAktualnego is true unless Y
    // was already punkty0.
    if (zakonczenie)
        wynik.aktualne = zero;
    // The flags compare the results with the inputs, so a value that is already right produces no
    // record.
    wynik.zmianaPoczatkowego = wynik.poczatkowe != poczatkowe;
    wynik.zmianaAktualnego = wynik.aktualne != aktualne;
    return wynik;
}

PrzejsciePrzeplywu przejscieDlaPrzycisku(PrzyciskPrzeplywu przycisk, OszacowanieWpisu poczatkowe)
{
    switch (przycisk) {
    case PrzyciskPrzeplywu::akceptuj:
        // Accept sends a card with no initial estimate to the to-be-estimated state and any other
        // card to not started. Both correction buttons return the card to started, and only
        // delivered and archive also zero the current estimate.
        return {poczatkowe == OszacowanieWpisu::doOszacowania ? StatusWpisu::doOszacowania
                                                              : StatusWpisu::nierozpoczety};
    case PrzyciskPrzeplywu::odrzuc: return {StatusWpisu::usuniety};
    case PrzyciskPrzeplywu::rozpocznij: return {StatusWpisu::rozpoczety};
    case PrzyciskPrzeplywu::zakoncz: return {StatusWpisu::doWeryfikacji};
    case PrzyciskPrzeplywu::weryfikacjaPopraw: return {StatusWpisu::rozpoczety};
    case PrzyciskPrzeplywu::zatwierdzone: return {StatusWpisu::doDostarczenia};
    case PrzyciskPrzeplywu::dostarczeniePopraw: return {StatusWpisu::rozpoczety};
    case PrzyciskPrzeplywu::dostarczone: return {StatusWpisu::zakonczony, true};
    case PrzyciskPrzeplywu::archiwizuj: return {StatusWpisu::zarchiwizowany, true};
    // Restore leaves the switch and ends in the new state, as any unlisted value would.
    case PrzyciskPrzeplywu::przywroc: break;
    }
    return {StatusWpisu::nowy};
}

// ---------------------------------------------------------------------------------------
// ZmianaWpisu

ZmianaWpisu::ZmianaWpisu(Wpis* wpis) : ZmianaWpisu(wpis->dokument(), wpis)
{
}

ZmianaWpisu::ZmianaWpisu(Dokument* dokument, Wpis* wpis) : ZmianaWpisu(dokument, wpis, Narzedzia::teraz())
{
}

ZmianaWpisu::ZmianaWpisu(Dokument* dokument, Wpis* wpis, PunktCzasu czas)
    : dokument_(dokument), wpis_(wpis), czas_(czas)
{
}

void ZmianaWpisu::przedZapisami(std::uint64_t ile)
{
    // While nothing has changed yet: room for every record of the operation, or it fails
    // whole. The operations it is made of ask again for their own; that always holds.
    if (dokument_ && ile > 0)
        dokument_->aktywnosci.wymagajMiejscaNaZapisy(ile);
}

template <class T, class Zapis, class Ustaw>
void ZmianaWpisu::zmien(const T& stara, const T& nowa, Zapis zapis, Ustaw ustaw)
{
    // Equal values return before any reservation, so an operation that changes nothing never
    // throws.
    if (stara == nowa)
        return;
    przedZapisami(1);
    // The member-pointer log call gets the card together with both values before the card setter
    // runs. Without a document only the setter runs, but zmieniono_ is still raised.
    if (dokument_)
        (dokument_->aktywnosci.*zapis)(czas_, wpis_, stara, nowa);
    (wpis_->*ustaw)(nowa);
    zmieniono_ = true;
}

void ZmianaWpisu::zmienionoElement()
{
    // zmieniono_ makes zakoncz act at all; zmienionoElement_ makes it stamp the card before the
    // document mark.
    zmieniono_ = true;
    zmienionoElement_ = true;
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

void ZmianaWpisu::wartosci(const WartosciWpisu& w)
{
    // Each comparison yields 0 or 1, so ile counts the fields that differ, from 0 to 6; a new
    // title and a new state give 2. Reserving them all here refuses the whole edit before the
    // first setter changes anything.
    const std::uint64_t ile = (w.tytul != wpis_->tytul()) + (w.opis != wpis_->opis())
                              + (w.poczatkowe != wpis_->oszacowaniePoczatkowe())
                              + (w.aktualne != wpis_->oszacowanieAktualne()) + (w.status != wpis_->status())
                              + (w.typ != wpis_->typWpisu());
    przedZapisami(ile);
    tytul(w.tytul);
    opis(w.opis);
    oszacowaniePoczatkowe(w.poczatkowe);
    oszacowanieAktualne(w.aktualne);
    status(w.status); // moves the card to the board list of the new state
    typWpisu(w.typ);
}

void ZmianaWpisu::oszacowania(OszacowanieWpisu poczatkowe, OszacowanieWpisu aktualne)
{
    przedZapisami(2);
    // Without a document only the values change, yet zmieniono_ is still raised, so zakoncz stamps
    // the card.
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
    // razem takes the paired path so both records come before both changes. Otherwise each changed
    // estimate goes through its own setter, after one reservation for the flags' sum, from 0 to 2.
    if (o.razem) {
        oszacowania(o.poczatkowe, o.aktualne);
        return;
    }
    przedZapisami(std::uint64_t{o.zmianaPoczatkowego} + o.zmianaAktualnego);
    if (o.zmianaPoczatkowego)
        oszacowaniePoczatkowe(o.poczatkowe);
    if (o.zmianaAktualnego)
        oszacowanieAktualne(o.aktualne);
}

void ZmianaWpisu::przycisk(PrzyciskPrzeplywu przycisk)
{
    const PrzejsciePrzeplywu p = przejscieDlaPrzycisku(przycisk, wpis_->oszacowaniePoczatkowe());
    // Reserves one record when the state actually changes, plus one when a finishing button meets
    // a current estimate that is not already zero. For example, Delivered on a started card whose
    // current estimate is punkty0 reserves 1.
    przedZapisami(std::uint64_t{p.status != wpis_->status()}
                  + (p.zerujAktualne && wpis_->oszacowanieAktualne() != OszacowanieWpisu::punkty0));
    status(p.status);
    // This goes through the checked setter, so an estimate already at zero writes no record.
    if (p.zerujAktualne)
        oszacowanieAktualne(OszacowanieWpisu::punkty0);
}

void ZmianaWpisu::oszacuj(OszacowanieWpisu oszacowanie)
{
    // Without a document nothing happens at all, unlike the single setters.
    if (!dokument_)
        return;
    // Two estimate records, plus one for the state when the card is still waiting for an estimate;
    // a card in doOszacowania reserves 3.
    przedZapisami(2 + std::uint64_t{wpis_->status() == StatusWpisu::doOszacowania});
    // Both records even when a value does not change: the estimate was given on purpose.
    oszacowania(oszacowanie, oszacowanie);
    if (wpis_->status() == StatusWpisu::doOszacowania)
        status(StatusWpisu::nierozpoczety); // stays in the accepted list
}

// ---------------------------------------------------------------------------------------
// Checklist

void ZmianaWpisu::zaznaczenieElementu(ElementListyKontrolnej* element, bool zaznaczony)
{
    const bool stary = element->czyZaznaczony();
    if (stary == zaznaczony)
        return;
    przedZapisami(1);
    element->czyZaznaczony(zaznaczony);
    // Returning here also skips zmienionoElement, so both flags stay down.
    if (!dokument_)
        return;
    dokument_->aktywnosci.dodajAktywnoscWpisZmienionoZaznaczenieElementListyKontrolnej(czas_, wpis_, element, stary,
                                                                                       zaznaczony);
    zmienionoElement();
}

template <class T, class Zapis>
void ZmianaWpisu::nadajNazwe(T* obiekt, const QString& nazwa, Zapis zapis)
{
    // The old name is read first because the record needs it after obiekt->nazwa has replaced it.
    // A name of only white space, or the same name, returns before any reservation.
    const QString stara = obiekt->nazwa();
    if (!dokument_ || nazwa.trimmed().isEmpty() || nazwa == stara)
        return;
    przedZapisami(1);
    obiekt->nazwa(nazwa);
    (dokument_->aktywnosci.*zapis)(czas_, wpis_, obiekt, stara, nazwa);
    zmienionoElement();
}

void ZmianaWpisu::trescElementu(ElementListyKontrolnej* element, const QString& tresc)
{
    nadajNazwe(element, tresc, &GlobalnaListaAktywnosci::dodajAktywnoscWpisZmienionoTrescElementListyKontrolnej);
}

ElementListyKontrolnej* ZmianaWpisu::dodajElement(const QString& tresc)
{
    if (!dokument_ || tresc.trimmed().isEmpty())
        return nullptr;
    przedZapisami(1);
    // The item exists before the log call, which receives the pointer the checklist returned.
    ElementListyKontrolnej* element = wpis_->listaKontrolna().dodajElement(tresc);
    dokument_->aktywnosci.dodajAktywnoscWpisDodanoElementListyKontrolnej(czas_, wpis_, element);
    zmienionoElement();
    return element;
}

void ZmianaWpisu::usunElement(ElementListyKontrolnej* element)
{
    if (!dokument_)
        return;
    przedZapisami(1);
    // Recorded while the item still exists; the card is stamped and marked before the
    // item goes, too.
    dokument_->aktywnosci.dodajAktywnoscWpisUsunietoElementListyKontrolnej(czas_, wpis_, element);
    zmienionoElement();
    // This also applies any changes made earlier through this object. Because zmieniono_ is
    // cleared here, a later zakoncz acts only on changes made after this point.
    zakoncz();
    wpis_->listaKontrolna().usunElement(element);
}

void ZmianaWpisu::przeniesElementWyzej(ElementListyKontrolnej* element)
{
    ListaKontrolna& lista = wpis_->listaKontrolna();
    // An empty list, or an item already at index 0, returns with no flag raised.
    if (lista.liczbaElementow() == 0 || lista.pobierzElementOIndeksie(0) == element)
        return;
    lista.przeniesElementWyzej(element);
    if (dokument_)
        zmienionoElement();
}

void ZmianaWpisu::przeniesElementNizej(ElementListyKontrolnej* element)
{
    ListaKontrolna& lista = wpis_->listaKontrolna();
    const std::uint64_t liczba = lista.liczbaElementow();
    // liczba - 1 is computed only after the zero check, so it never wraps; with 3 items the last
    // one is index 2.
    if (liczba == 0 || lista.pobierzElementOIndeksie(liczba - 1) == element)
        return;
    lista.przeniesElementNizej(element);
    if (dokument_)
        zmienionoElement();
}

// ---------------------------------------------------------------------------------------
// Links, stored files and comments

Link* ZmianaWpisu::dodajLink(TypLinku typ, const QString& cel, const QString& nazwa)
{
    if (!dokument_)
        return nullptr;
    // The list of links asks for the link's ID, its number and its record before it takes any.
    Link* link = dokument_->linki.dodajLink(wpis_, typ, cel, nazwa);
    dokument_->aktywnosci.dodajAktywnoscWpisDodanoLink(czas_, wpis_, link);
    zmienionoElement();
    return link;
}

void ZmianaWpisu::nazwaLinku(Link* link, const QString& nazwa)
{
    nadajNazwe(link, nazwa, &GlobalnaListaAktywnosci::dodajAktywnoscWpisZmieninoNazweLinku);
}

void ZmianaWpisu::usunLink(Link* link)
{
    // Deleted meanwhile, through another view of the card.
    if (!dokument_ || link->usuniety() || wpis_->pobierzIndeksLinku(link) < 0)
        return;
    przedZapisami(1);
    // A file that cannot be removed keeps its link.
    usunPlikLinkuZMagazynu(*link, dokument_->folderMagazynuPlikowProjektu());
    link->usuniety(true);
    dokument_->aktywnosci.dodajAktywnoscWpisUsunietoLink(czas_, wpis_, link);
    zmienionoElement();
}

void ZmianaWpisu::przeniesLinkWyzej(Link* link)
{
    // The first link (0) and one that is not the card's (-1) stay.
    const std::int64_t i = wpis_->pobierzIndeksLinku(link);
    // The sign check comes before the cast, so i - 1 is never negative; a link at index 2 moves
    // before the link at index 1.
    if (i < 1 || !dokument_)
        return;
    dokument_->linki.przeniesLinkPrzedLink(link, wpis_->pobierzLinkOIndeksie(static_cast<std::uint64_t>(i - 1)));
    zmienionoElement();
}

void ZmianaWpisu::przeniesLinkNizej(Link* link)
{
    // The last link and one that is not the card's (-1) stay.
    const std::uint64_t liczba = wpis_->liczbaLinkow();
    const std::int64_t i = wpis_->pobierzIndeksLinku(link);
    // i is checked against 0 before the unsigned cast. With 3 links, index 2 stays because 2 + 1
    // >= 3, while index 1 moves after the link at index 2.
    if (i < 0 || static_cast<std::uint64_t>(i) + 1 >= liczba || !dokument_)
        return;
    dokument_->linki.przeniesLinkZaLink(link, wpis_->pobierzLinkOIndeksie(static_cast<std::uint64_t>(i + 1)));
    zmienionoElement();
}

Link* ZmianaWpisu::dodajPlik(const QString& zrodlo, const QString& nazwa)
{
    if (!dokument_)
        return nullptr;
    // The copy asks for what the link and its record need before it copies anything.
    const MiejsceWMagazynie m = skopiujDoMagazynu(*dokument_, *wpis_, zrodlo, nazwa);
    // A visible link that already points at the copy's relative path is reused instead of adding a
    // second one.
    Link* link = widocznyLinkDoKopii(*wpis_, m.celWzgledny);
    if (!link) {
        // The new link stores m.cel with the name as given; only a reused link takes the name from
        // nazwaLinkuDoKopii.
        link = dokument_->linki.dodajLink(wpis_, TypLinku::plikWFStore, QString::fromStdString(m.cel), nazwa);
        dokument_->aktywnosci.dodajAktywnoscWpisDodanoLink(czas_, wpis_, link);
    } else if (const QString nowa = nazwaLinkuDoKopii(m, nazwa); link->nazwa() != nowa) {
        // Unlike a rename in place, the record comes first here.
        dokument_->aktywnosci.dodajAktywnoscWpisZmieninoNazweLinku(czas_, wpis_, link, link->nazwa(), nowa);
        link->nazwa(nowa);
    }
    // The stored file itself was replaced even when its link stays as it was.
    zmienionoElement();
    return link;
}

Komentarz* ZmianaWpisu::dodajKomentarz(const QString& tresc)
{
    if (!dokument_ || tresc.trimmed().isEmpty())
        return nullptr;
    // The list of comments asks for the comment's ID, its number and its record first.
    Komentarz* komentarz = dokument_->komentarze.dodajKomentarz(wpis_, tresc);
    dokument_->aktywnosci.dodajAktywnoscWpisDodanoKomentarz(czas_, wpis_, komentarz);
    zmienionoElement();
    return komentarz;
}

void ZmianaWpisu::zakoncz()
{
    if (!zmieniono_)
        return;
    // Cleared first, so a repeated call, including one after usunElement's own call, does nothing
    // until another change is made.
    zmieniono_ = false;
    // Listeners see the sequence they always have: a change to the card's items stamps
    // the card before the mark, a change to its own values after it.
    if (zmienionoElement_) {
        zmienionoElement_ = false;
        wpis_->dataModyfikacji(czas_);
        if (dokument_)
            dokument_->ustawDokumentZmodyfikowany();
        return;
    }
    if (dokument_)
        dokument_->ustawDokumentZmodyfikowany();
    wpis_->dataModyfikacji(czas_);
}

// ---------------------------------------------------------------------------------------
// Cards

Wpis* utworzWpis(Dokument& dokument, const NowyWpis& dane)
{
    // The list is chosen from the state before the card exists. The values below are set directly
    // on the card rather than through ZmianaWpisu, so none of them is recorded separately.
    GlobalnaListaWpisow* lista = dokument.globalnaListaWpisowDlaStatusu(dane.status);
    Wpis* wpis = dokument.tworzWpisWGlobalnejLiscie(lista);
    wpis->tytul(dane.tytul);
    wpis->opis(dane.opis);
    wpis->status(dane.status);
    wpis->typWpisu(dane.typ);
    wpis->oszacowaniePoczatkowe(dane.poczatkowe);
    wpis->oszacowanieAktualne(dane.aktualne);
    dokument.filtrujOknoGlobalnejListyWpisow(lista);
    dokument.ustawDokumentZmodyfikowany();
    // The creation record comes last and carries the card's creation time rather than a new time.
    dokument.aktywnosci.dodajAktywnoscWpisDodano(wpis->dataUtworzenia(), wpis);
    return wpis;
}

void usunWpisZKarty(Wpis* wpis)
{
    // The card moves to the deleted list, whose window may drop the view that asked.
    wpis->status(StatusWpisu::usuniety);
    // A card outside any document still changes its state; only the document mark is skipped.
    if (Dokument* dokument = wpis->dokument())
        dokument->ustawDokumentZmodyfikowany();
}

namespace {

// The positions of two cards in a list, -1 for one that is not there.
std::pair<std::int64_t, std::int64_t> pozycje(const GlobalnaListaWpisow& lista, const Wpis* a, const Wpis* b)
{
    std::pair<std::int64_t, std::int64_t> wynik{-1, -1};
    std::int64_t i = 0;
    lista.odwiedzWpisy([&](Wpis& w) -> std::int64_t {
        if (&w == a)
            wynik.first = i;
        if (&w == b)
            wynik.second = i;
        ++i;
        // Each position stays -1 while its card has not been seen. The lambda returns 1 once both
        // positions are known and 0 before that.
        return wynik.first >= 0 && wynik.second >= 0 ? 1 : 0;
    });
    return wynik;
}

} // namespace

bool przeniesWpisWLiscie(Wpis* wpis, Wpis* kotwica, bool przed)
{
    GlobalnaListaWpisow* lista = wpis->globalnaListaWlasciciel();
    if (!lista)
        return false;
    bool zmieniono = false;
    // A missing anchor, or the card given as its own anchor, leaves zmieniono false.
    if (kotwica && kotwica != wpis) {
        const auto [w, k] = pozycje(*lista, wpis, kotwica);
        // A move counts only when both cards are found and the card is not already in place.
        // Placing before needs w + 1 != k, so w 3 with k 4 is already there; placing after needs k
        // + 1 != w.
        zmieniono = w >= 0 && k >= 0 && (przed ? w + 1 != k : k + 1 != w);
    }
    if (zmieniono) {
        if (przed)
            lista->przeniesWpisPrzedWpis(wpis, kotwica);
        else
            lista->przeniesWpisZaWpis(wpis, kotwica);
    }
    // The list's window shows its page again in any case: the view that asked may have
    // left its place. It may drop that view, so only locals are used from here on.
    if (Dokument* dokument = lista->dokumentWlasciciel()) {
        dokument->filtrujOknoGlobalnejListyWpisow(lista);
        dokument->ustawDokumentZmodyfikowany();
    }
    return zmieniono;
}

StatusWpisu statusPoPrzeniesieniu(const Wpis& wpis, const GlobalnaListaWpisow& lista)
{
    const StatusWpisu status = lista.statusListy();
    // A drop on either the to-be-estimated or the not-started list follows Accept's rule, so the
    // card's initial estimate decides which of the two states it gets, whichever list was the
    // target.
    if (status == StatusWpisu::doOszacowania || status == StatusWpisu::nierozpoczety)
        return przejscieDlaPrzycisku(PrzyciskPrzeplywu::akceptuj, wpis.oszacowaniePoczatkowe()).status;
    return status;
}

void przeniesWpisDoListy(Wpis* wpis, GlobalnaListaWpisow* lista, Wpis* kotwica, bool przed)
{
    GlobalnaListaWpisow* const zrodlo = wpis->globalnaListaWlasciciel();
    Dokument* const dokument = lista->dokumentWlasciciel();
    // Returns for a card in no list, a drop onto the card's own list, a target without a document,
    // or a target in another document.
    if (!zrodlo || zrodlo == lista || !dokument || zrodlo->dokumentWlasciciel() != dokument)
        return;
    const StatusWpisu status = statusPoPrzeniesieniu(*wpis, *lista);
    // The estimates follow the same state as the one dopasujOszacowaniaDoListy is given below.
    const OszacowaniaDlaListy o = oszacowaniaDlaListy(wpis->oszacowaniePoczatkowe(), wpis->oszacowanieAktualne(),
                                                      status);
    // Reserves everything up front: the estimate records liczbaZapisow counts, plus one when the
    // state changes. The throw therefore comes before ZmianaWpisu touches anything, and the inner
    // calls reserve again for their own records.
    dokument->aktywnosci.wymagajMiejscaNaZapisy(o.liczbaZapisow() + (status != wpis->status()));

    ZmianaWpisu zmiana(dokument, wpis);
    // The estimates are aligned first; status then moves the card into the target list.
    zmiana.dopasujOszacowaniaDoListy(status);
    zmiana.status(status); // into the list, where it inserts
    // The anchor is used only when it already belongs to the target list, and both windows are
    // refreshed only in that branch, after the explicit move.
    if (kotwica && kotwica != wpis && kotwica->globalnaListaWlasciciel() == lista) {
        if (przed)
            lista->przeniesWpisPrzedWpis(wpis, kotwica);
        else
            lista->przeniesWpisZaWpis(wpis, kotwica);
        dokument->filtrujOknoGlobalnejListyWpisow(lista);
        dokument->filtrujOknoGlobalnejListyWpisow(zrodlo);
    }
    // One stamp and one document mark cover the estimates and the state together.
    zmiana.zakoncz();
}
