#pragma once

#include "core/link.h"
#include "core/narzedzia.h"
#include "core/wpis.h"

#include <QString>

class Dokument;
class ElementListyKontrolnej;
class GlobalnaListaWpisow;
class Komentarz;

// What a card's estimates become when it enters a board list. Only the in-progress, done
// and archive lists ask anything of them: an estimate still to be evaluated is settled,
// and a finished card keeps no work left (its current estimate becomes 0 points).
struct OszacowaniaDlaListy {
    OszacowanieWpisu poczatkowe; // the values afterwards
    OszacowanieWpisu aktualne;
    bool zmianaPoczatkowego = false; // which of the two change, each with its record
    bool zmianaAktualnego = false;
    // Both were still to be evaluated: both records are written before either value
    // changes, so each record's snapshot still holds both old values.
    bool razem = false;

    // The estimate records the change writes.
    std::uint64_t liczbaZapisow() const { return razem ? 2 : std::uint64_t{zmianaPoczatkowego} + zmianaAktualnego; }
};

// The rule for a card with the initial estimate `poczatkowe` and the current estimate
// `aktualne` entering the list whose state is `statusListy` (in progress 8, done 64,
// archive 256); any other state changes nothing.
OszacowaniaDlaListy oszacowaniaDlaListy(OszacowanieWpisu poczatkowe, OszacowanieWpisu aktualne,
                                        StatusWpisu statusListy);

// The workflow buttons through which a card travels its states by hand.
enum class PrzyciskPrzeplywu {
    akceptuj,
    odrzuc,
    rozpocznij,
    zakoncz,
    weryfikacjaPopraw,
    zatwierdzone,
    dostarczeniePopraw,
    dostarczone,
    archiwizuj,
    przywroc,
};

struct PrzejsciePrzeplywu {
    StatusWpisu status;
    // The card is finished: it keeps no work left, its current estimate becomes 0 points,
    // even when it already stood in that state.
    bool zerujAktualne = false;
};

// Where a button takes a card whose initial estimate is `poczatkowe` (Accept asks for an
// estimate while there is none).
PrzejsciePrzeplywu przejscieDlaPrzycisku(PrzyciskPrzeplywu przycisk, OszacowanieWpisu poczatkowe);

// A card's own values, as the card forms give them.
struct WartosciWpisu {
    QString tytul;
    QString opis;
    StatusWpisu status;
    TypWpisu typ;
    OszacowanieWpisu poczatkowe;
    OszacowanieWpisu aktualne;
};

// One user's change to a card: its own values, its checklist, links, comments and stored
// files. The time is taken once, at construction; every record and the card's
// modification time use it. Each operation decides from the values whether it changes
// anything: what changes nothing records nothing. zakoncz() then stamps the card and
// marks the document modified, once, when anything changed.
//
// The card's own values: the record first (while the card still holds the old value),
// then the value. Without a document (a card outside any board list) the values are set
// and stamped, with no record and no mark.
//
// The card's items: an addition creates the item and then records it; a checklist item
// checked or edited and a link renamed or deleted are changed first and then recorded;
// a checklist item's removal is recorded first, since the item does not survive it.
// Moves record nothing but stamp and mark like any other change. Without a document only
// checking and moving checklist items change anything, and nothing is recorded, stamped
// or marked.
//
// Before its first record each operation makes sure that the activity log, and the
// counters of a new comment or link, can take exactly what it will write; when they cannot,
// it throws WyczerpanyLicznik and nothing has changed. An action of several values goes
// through one operation (wartosci, przycisk, oszacuj), so it is refused whole or not at all.
class ZmianaWpisu {
public:
    // The card's own document (none for a card outside any board list).
    explicit ZmianaWpisu(Wpis* wpis);
    ZmianaWpisu(Dokument* dokument, Wpis* wpis);
    // With the time of the change given.
    ZmianaWpisu(Dokument* dokument, Wpis* wpis, PunktCzasu czas);

    ZmianaWpisu(const ZmianaWpisu&) = delete;
    ZmianaWpisu& operator=(const ZmianaWpisu&) = delete;

    void tytul(const QString& tytul);
    void opis(const QString& opis);
    void typWpisu(TypWpisu typ);
    void oszacowaniePoczatkowe(OszacowanieWpisu oszacowanie);
    void oszacowanieAktualne(OszacowanieWpisu oszacowanie);
    // Moves the card to the board list of the state.
    void status(StatusWpisu status);
    // Every value as the edit form gives it: title, description, the estimates, the state
    // and the type, each that differs with its record, in that order.
    void wartosci(const WartosciWpisu& wartosci);

    // Both estimates given at once, as the estimate buttons give them: both records are
    // written, even for a value that does not change, before either value is set.
    void oszacowania(OszacowanieWpisu poczatkowe, OszacowanieWpisu aktualne);
    // The estimates brought into line with the list of state `statusListy`
    // (oszacowaniaDlaListy).
    void dopasujOszacowaniaDoListy(StatusWpisu statusListy);

    // A workflow button (przejscieDlaPrzycisku): the state, then for a finished card the
    // current estimate.
    void przycisk(PrzyciskPrzeplywu przycisk);
    // An estimate button: both estimates become `oszacowanie` (oszacowania), then a card
    // still to be evaluated is not started yet. Nothing without a document.
    void oszacuj(OszacowanieWpisu oszacowanie);

    // The card's checklist. The item must be one of the card's.
    void zaznaczenieElementu(ElementListyKontrolnej* element, bool zaznaczony);
    // A blank text (white space only) changes nothing; any other is stored as given.
    void trescElementu(ElementListyKontrolnej* element, const QString& tresc);
    // Null for a blank text or without a document.
    ElementListyKontrolnej* dodajElement(const QString& tresc);
    // The item is destroyed.
    void usunElement(ElementListyKontrolnej* element);
    // The first item up, the last down, changes nothing.
    void przeniesElementWyzej(ElementListyKontrolnej* element);
    void przeniesElementNizej(ElementListyKontrolnej* element);

    // The card's links. Null without a document.
    Link* dodajLink(TypLinku typ, const QString& cel, const QString& nazwa);
    // A blank name changes nothing.
    void nazwaLinku(Link* link, const QString& nazwa);
    // Marks the link deleted. A stored file's file goes first: when it cannot be removed
    // the failure propagates and the link stays, unrecorded. A link the card no longer
    // shows changes nothing.
    void usunLink(Link* link);
    // Among the card's visible links; the first up, the last down, changes nothing.
    void przeniesLinkWyzej(Link* link);
    void przeniesLinkNizej(Link* link);
    // Copies the file `zrodlo` into the card's sub-folder of the file store and attaches
    // it (dodajPlikDoMagazynu in magazyn_plikow.h). The card counts as changed whenever
    // the copy succeeds. Failures propagate; what was done before one stays done.
    Link* dodajPlik(const QString& zrodlo, const QString& nazwa);

    // Null for a blank text or without a document.
    Komentarz* dodajKomentarz(const QString& tresc);

    bool czyZmieniono() const { return zmieniono_; }
    void zakoncz();

private:
    template <class T, class Zapis, class Ustaw>
    void zmien(const T& stara, const T& nowa, Zapis zapis, Ustaw ustaw);
    // A new text of a checklist item or name of a link: changed first, then recorded.
    template <class T, class Zapis>
    void nadajNazwe(T* obiekt, const QString& nazwa, Zapis zapis);
    // Room in the activity log for the `ile` records an operation is about to write.
    void przedZapisami(std::uint64_t ile);
    // A change to one of the card's items, with or without its record.
    void zmienionoElement();

    Dokument* dokument_;
    Wpis* wpis_;
    PunktCzasu czas_;
    bool zmieniono_ = false;
    bool zmienionoElement_ = false;
};

// A new card, as the new-card form gives it.
using NowyWpis = WartosciWpisu;

// Creates the card in the board list of its state (new ID and number), sets its values,
// shows it in the list's window, marks the document modified and records the creation
// with the card's creation time. Throws when no board list holds the state.
Wpis* utworzWpis(Dokument& dokument, const NowyWpis& dane);

// The expanded card's Delete: the card goes to the deleted list and the document is
// marked modified, with no record and no new modification time.
void usunWpisZKarty(Wpis* wpis);

// Moves the card within its own board list, just before or just after `kotwica`, and
// shows the list again. A new order is a change to save, though not one to record: the
// document is marked modified (also when the card stays where it was, as a drop back onto
// its own place does), the card keeps its modification time. True when the order changed.
bool przeniesWpisWLiscie(Wpis* wpis, Wpis* kotwica, bool przed);

// The state a card takes when it is dropped into `lista`: the list's own, but into the
// accepted list as Accept gives it (przejscieDlaPrzycisku).
StatusWpisu statusPoPrzeniesieniu(const Wpis& wpis, const GlobalnaListaWpisow& lista);

// Moves the card into another board list `lista` (a drop): the estimates are brought into
// line with the list (oszacowaniaDlaListy), then the state is set (statusPoPrzeniesieniu),
// each change after its record, all with one time. With `kotwica`, a card of that list,
// the card lands just before or just after it (`przed`) and both lists are shown again;
// without, where the list inserts. Then the card takes the time and the document is marked
// modified. A card already in `lista`, or one outside any document, stays. Throws
// WyczerpanyLicznik, with nothing changed, when the log cannot take the records.
void przeniesWpisDoListy(Wpis* wpis, GlobalnaListaWpisow* lista, Wpis* kotwica, bool przed);
