#pragma once

#include "core/widoki.h"
#include "core/wpis.h"

#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <vector>

class Dokument;
class ElementyJson;

// Where a card created in a board list, or moved into it by a change of state, is placed.
enum class PozycjaWstawianiaKart : std::uint64_t {
    naPoczatku = 0,
    naKoncu = 1,
};

bool czyWartoscToElementEnumeracjiPozycjiWstawianiaKart(std::uint64_t wartosc);

// One board list: owns its cards in board order (index 0 is the top).
class GlobalnaListaWpisow {
public:
    // The document may be null for a list that belongs to no document.
    GlobalnaListaWpisow(Dokument* dokument, StatusWpisu status);
    // Destroys the cards without telling the count listener.
    virtual ~GlobalnaListaWpisow();

    GlobalnaListaWpisow(const GlobalnaListaWpisow&) = delete;
    GlobalnaListaWpisow& operator=(const GlobalnaListaWpisow&) = delete;

    // Takes the card as its first or last, makes itself the card's owner, reports the count.
    virtual void dodajWpis(std::unique_ptr<Wpis> wpis, PozycjaWstawianiaKart pozycja);
    // Gives up the card (null when it is not in the list; then nothing is reported).
    // The card's owner is left as it was: the caller puts it into another list at once.
    virtual std::unique_ptr<Wpis> odlaczWpis(Wpis* wpis);
    // Moves within the list; nothing when either card is absent. No count report.
    virtual void przeniesWpisPrzedWpis(Wpis* przenoszony, Wpis* kotwica);
    virtual void przeniesWpisZaWpis(Wpis* przenoszony, Wpis* kotwica);
    virtual void usunWszystkieWpisy();
    virtual Dokument* dokumentWlasciciel() const;
    // A card with the default title and this list's state, inserted at the list's
    // configured position, then numbered.
    virtual Wpis* tworzWpis(std::uint64_t id, std::uint64_t nr);
    virtual std::uint64_t liczbaWpisow() const;
    virtual Wpis* wpisOIndeksie(std::uint64_t indeks) const;
    virtual Wpis* wpisOID(std::uint64_t id) const;

    virtual std::uint64_t sumaPunktowPoczatkowychOszacowanWpisowWLiscie() const;
    virtual std::uint64_t sumaPunktowAktualnychOszacowanWpisowWLiscie() const;
    virtual std::uint64_t sumaCalkowitaPunktowOszacowanWpisowWLiscie() const;
    virtual std::uint64_t sumaPozostalychPunktowOszacowanWpisowWLiscie() const;
    virtual std::uint64_t sumaWykonanychPunktowOszacowanWpisowWLiscie() const;
    virtual std::uint64_t liczbaWpisowOTypachWLiscie(std::uint64_t maskaTypow) const;

    // Visits the cards in order; a non-zero result stops the walk and is returned.
    virtual std::int64_t odwiedzWpisy(const std::function<std::int64_t(Wpis&)>& odwiedzajacy) const;

    // Storage: the list as a JSON array of card objects, top first. The reader appends
    // each card at the end, whatever the insert settings.
    virtual void zapiszWJSON(nlohmann::json& wynik) const;
    virtual void wczytajZJSON(ElementyJson& tablica, QStringList& komunikaty, Dokument& dokument);

    // The state a card created here takes, and a card read here without a valid one.
    StatusWpisu statusListy() const { return status_; }

    Sygnal<OnZmienionoLiczbeWpisowHandler> onZmienionoLiczbeWpisow;

private:
    void zglosLiczbeWpisow();

    std::vector<std::unique_ptr<Wpis>> wpisy_;
    Dokument* dokument_;
    StatusWpisu status_;
};
