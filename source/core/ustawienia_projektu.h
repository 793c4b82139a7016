#pragma once

#include "core/globalna_lista_wpisow.h"

#include <QStringList>
#include <nlohmann/json_fwd.hpp>

class Dokument;
class WezelJson;

// Per-project insert positions of the six board lists. The about-project window
// writes the fields directly.
class UstawieniaProjektu {
public:
    explicit UstawieniaProjektu(Dokument* dokument) : dokument_(dokument) { }
    virtual ~UstawieniaProjektu() = default;

    UstawieniaProjektu(const UstawieniaProjektu&) = delete;
    UstawieniaProjektu& operator=(const UstawieniaProjektu&) = delete;

    // The position field of one of the document's lists (by identity); 0 for any other list.
    virtual PozycjaWstawianiaKart pozycjaWstawianiaKartDlaGlobalnejListy(const GlobalnaListaWpisow* lista) const;
    virtual void ustawieniaDomyslne();

    // The "project_settings" object. Reading keeps the current value of every position
    // that is missing or not 0 or 1; it adds no message.
    virtual void zapiszWJSON(nlohmann::json& wynik) const;
    virtual void wczytajZJSON(const WezelJson& obiekt, QStringList& komunikaty, Dokument& dokument);

    PozycjaWstawianiaKart pozycjaArchiwum = PozycjaWstawianiaKart::naPoczatku;
    PozycjaWstawianiaKart pozycjaZrobione = PozycjaWstawianiaKart::naPoczatku;
    PozycjaWstawianiaKart pozycjaUsuniete = PozycjaWstawianiaKart::naPoczatku;
    PozycjaWstawianiaKart pozycjaWTrakcie = PozycjaWstawianiaKart::naKoncu;
    PozycjaWstawianiaKart pozycjaZaakceptowane = PozycjaWstawianiaKart::naKoncu;
    PozycjaWstawianiaKart pozycjaNowe = PozycjaWstawianiaKart::naKoncu;

private:
    Dokument* dokument_;
};
