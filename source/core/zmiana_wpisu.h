#pragma once

#include "core/narzedzia.h"
#include "core/wpis.h"

#include <QString>

class Dokument;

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
};

// The rule for a card with the initial estimate `poczatkowe` and the current estimate
// `aktualne` entering the list whose state is `statusListy` (in progress 8, done 64,
// archive 256); any other state changes nothing.
OszacowaniaDlaListy oszacowaniaDlaListy(OszacowanieWpisu poczatkowe, OszacowanieWpisu aktualne,
                                        StatusWpisu statusListy);

// One user's change to a card's own values. The time is taken once, at construction.
// Each setter that changes a value first writes the value's activity record (while the
// card still holds the old value) and then sets it; a value the card already holds is
// left alone and recorded nowhere. zakoncz() then marks the document modified and stamps
// the card's modification time, once, when anything changed. Without a document (a card
// outside any board list) the values are set and stamped with no record and no mark.
// Before its first record the change makes sure the activity log can take as many as one
// change may write (najwiecejZapisow); when it cannot, that setter throws Wyjatek and
// nothing has changed.
class ZmianaWpisu {
public:
    // One record per card value (title, description, type, both estimates, state).
    static constexpr std::uint64_t najwiecejZapisow = 6;

    ZmianaWpisu(Dokument* dokument, Wpis* wpis);

    ZmianaWpisu(const ZmianaWpisu&) = delete;
    ZmianaWpisu& operator=(const ZmianaWpisu&) = delete;

    void tytul(const QString& tytul);
    void opis(const QString& opis);
    void typWpisu(TypWpisu typ);
    void oszacowaniePoczatkowe(OszacowanieWpisu oszacowanie);
    void oszacowanieAktualne(OszacowanieWpisu oszacowanie);
    // Moves the card to the board list of the state.
    void status(StatusWpisu status);

    // Both estimates given at once, as the estimate buttons give them: both records are
    // written, even for a value that does not change, before either value is set.
    void oszacowania(OszacowanieWpisu poczatkowe, OszacowanieWpisu aktualne);
    // The estimates brought into line with the list of state `statusListy`
    // (oszacowaniaDlaListy).
    void dopasujOszacowaniaDoListy(StatusWpisu statusListy);

    void zakoncz();

private:
    template <class T, class Zapis, class Ustaw>
    void zmien(const T& stara, const T& nowa, Zapis zapis, Ustaw ustaw);
    void przedZapisem();

    Dokument* dokument_;
    Wpis* wpis_;
    PunktCzasu czas_;
    bool zmieniono_ = false;
    bool sprawdzonoMiejsce_ = false;
};
