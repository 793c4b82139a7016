#include "core/ustawienia_projektu.h"

#include "core/dokument.h"

PozycjaWstawianiaKart UstawieniaProjektu::pozycjaWstawianiaKartDlaGlobalnejListy(const GlobalnaListaWpisow* lista) const
{
    if (!dokument_ || !lista)
        return PozycjaWstawianiaKart::naPoczatku;
    const Dokument& d = *dokument_;
    if (lista == &d.globalnaListaNowe)
        return pozycjaNowe;
    if (lista == &d.globalnaListaZaakceptowane)
        return pozycjaZaakceptowane;
    if (lista == &d.globalnaListaWTrakcie)
        return pozycjaWTrakcie;
    if (lista == &d.globalnaListaArchiwum)
        return pozycjaArchiwum;
    if (lista == &d.globalnaListaZrobione)
        return pozycjaZrobione;
    if (lista == &d.globalnaListaUsuniete)
        return pozycjaUsuniete;
    return PozycjaWstawianiaKart::naPoczatku;
}

void UstawieniaProjektu::ustawieniaDomyslne()
{
    pozycjaArchiwum = PozycjaWstawianiaKart::naPoczatku;
    pozycjaZrobione = PozycjaWstawianiaKart::naPoczatku;
    pozycjaUsuniete = PozycjaWstawianiaKart::naPoczatku;
    pozycjaWTrakcie = PozycjaWstawianiaKart::naKoncu;
    pozycjaZaakceptowane = PozycjaWstawianiaKart::naKoncu;
    pozycjaNowe = PozycjaWstawianiaKart::naKoncu;
}
