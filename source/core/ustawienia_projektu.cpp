/*
 * Maps the document's six board lists to the per-project insert positions, and reads and writes
 * those positions as JSON. One table of key and member-pointer pairs drives both writing and
 * reading, so the JSON keys and the fields are matched in a single place.
 * pozycjaWstawianiaKartDlaGlobalnejListy compares list addresses against the document's own list
 * members.
 */
#include "core/ustawienia_projektu.h"

#include "core/dokument.h"
#include "core/wezel_json.h"

#include <nlohmann/json.hpp>

PozycjaWstawianiaKart UstawieniaProjektu::pozycjaWstawianiaKartDlaGlobalnejListy(const GlobalnaListaWpisow* lista) const
{
    // Without a document or a list there is nothing to compare against.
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
    // The same values as the member initializers: the finished and deleted lists insert at the
    // start, and the active lists at the end.
    pozycjaArchiwum = PozycjaWstawianiaKart::naPoczatku;
    pozycjaZrobione = PozycjaWstawianiaKart::naPoczatku;
    pozycjaUsuniete = PozycjaWstawianiaKart::naPoczatku;
    pozycjaWTrakcie = PozycjaWstawianiaKart::naKoncu;
    pozycjaZaakceptowane = PozycjaWstawianiaKart::naKoncu;
    pozycjaNowe = PozycjaWstawianiaKart::naKoncu;
}

namespace {

// The six lists' keys inside "card_ins_position".
struct PolePozycji {
    const char* klucz;
    PozycjaWstawianiaKart UstawieniaProjektu::*pole;
};
// A position field without an entry here is neither saved nor loaded.
constexpr PolePozycji polaPozycji[] = {
    {"accepted_list", &UstawieniaProjektu::pozycjaZaakceptowane},
    {"archive_list", &UstawieniaProjektu::pozycjaArchiwum},
    {"deleted_list", &UstawieniaProjektu::pozycjaUsuniete},
    {"done_list", &UstawieniaProjektu::pozycjaZrobione},
    {"in_progress_list", &UstawieniaProjektu::pozycjaWTrakcie},
    {"new_list", &UstawieniaProjektu::pozycjaNowe},
};

} // namespace

void UstawieniaProjektu::zapiszWJSON(nlohmann::json& wynik) const
{
    nlohmann::json pozycje(nlohmann::json::value_t::object);
    for (const PolePozycji& p : polaPozycji)
        pozycje[p.klucz] = static_cast<std::uint64_t>(this->*p.pole);
    // Replaces wynik as a whole, so any earlier content it held is dropped.
    wynik = nlohmann::json(nlohmann::json::value_t::object);
    wynik["card_ins_position"] = std::move(pozycje);
}

void UstawieniaProjektu::wczytajZJSON(const WezelJson& obiekt, QStringList&, Dokument&)
{
    const WezelJson pozycje = obiekt.czlon("card_ins_position");
    // A missing or non-object "card_ins_position" leaves all six positions unchanged.
    if (!pozycje.czyObiekt())
        return;
    for (const PolePozycji& p : polaPozycji) {
        std::uint64_t wartosc = 0;
        // Each key is checked on its own, so one bad value does not stop the others from loading.
        if (Narzedzia::pobierzWartoscULong(pozycje, p.klucz, wartosc, Wymagany::tak)
            && czyWartoscToElementEnumeracjiPozycjiWstawianiaKart(wartosc))
            this->*p.pole = static_cast<PozycjaWstawianiaKart>(wartosc);
    }
}
