#pragma once

#include "core/narzedzia.h"
#include "core/ustawienia_projektu.h"

#include <QString>
#include <cstdint>

class Dokument;

// One user's change to the project's own data. The time is taken once, at construction.
// A new name or description is recorded first and then set; the in-progress card limit
// and the insert positions are set without a record. Each setter decides from the values
// whether it changes anything: the same value changes nothing. zakoncz() then marks the
// document modified, once, when anything changed. Before its first record each setter makes
// sure the activity log can take exactly the records it writes; when it cannot, it throws
// WyczerpanyLicznik and nothing has changed.
class ZmianaProjektu {
public:
    explicit ZmianaProjektu(Dokument& dokument);

    ZmianaProjektu(const ZmianaProjektu&) = delete;
    ZmianaProjektu& operator=(const ZmianaProjektu&) = delete;

    void nazwa(const QString& nazwa);
    void opis(const QString& opis);
    // Both at once, as the form gives them: refused whole or not at all.
    void nazwaIOpis(const QString& nazwa, const QString& opis);
    // The in-progress list's window shows the new limit at once; 0 is no limit.
    void ograniczenieListyWTrakcie(std::uint64_t ograniczenie);
    // One of the six positions of the project's insert settings.
    void pozycjaWstawiania(PozycjaWstawianiaKart UstawieniaProjektu::*pole, PozycjaWstawianiaKart pozycja);

    bool czyZmieniono() const { return zmieniono_; }
    void zakoncz();

private:
    template <class Zapis, class Ustaw>
    void zmien(const QString& stary, const QString& nowy, Zapis zapis, Ustaw ustaw);

    Dokument& dokument_;
    PunktCzasu czas_;
    bool zmieniono_ = false;
};
