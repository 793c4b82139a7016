/*
 * One board list that owns its cards in a vector, top first. Cards enter through dodajWpis, which
 * makes the list their owner and reports the new count to the listener of onZmienionoLiczbeWpisow.
 * They leave through odlaczWpis or usunWszystkieWpisy, which also report. Moves only rotate the
 * vector and report nothing, since the count is unchanged. The point sums walk every card and add
 * the numeric value of its estimates. Saving writes one object per card; loading appends each
 * object at the end and lets the card read the rest of it.
 */
#include "core/globalna_lista_wpisow.h"

#include "core/dokument.h"
#include "core/tlumaczenia.h"
#include "core/ustawienia_projektu.h"
#include "core/wezel_json.h"

#include <algorithm>
#include <nlohmann/json.hpp>

bool czyWartoscToElementEnumeracjiPozycjiWstawianiaKart(std::uint64_t wartosc)
{
    // Accepts exactly the two values of PozycjaWstawianiaKart, 0 and 1, so a stored number can be
    // checked before it is cast.
    return wartosc == 0 || wartosc == 1;
}

GlobalnaListaWpisow::GlobalnaListaWpisow(Dokument* dokument, StatusWpisu status) : dokument_(dokument), status_(status)
{
}

GlobalnaListaWpisow::~GlobalnaListaWpisow()
{
    // Whoever listened may be gone already; a dying list reports to no one.
    onZmienionoLiczbeWpisow.odlacz();
    // With the listener detached, the report at the end of clearing goes nowhere.
    usunWszystkieWpisy();
}

void GlobalnaListaWpisow::zglosLiczbeWpisow()
{
    // Only a connected listener is told; with none, the report is dropped.
    if (auto* s = onZmienionoLiczbeWpisow.sluchacz())
        s->zmienionoLiczbeWpisow(wpisy_.size());
}

void GlobalnaListaWpisow::dodajWpis(std::unique_ptr<Wpis> wpis, PozycjaWstawianiaKart pozycja)
{
    // A null card is ignored and nothing is reported.
    if (!wpis)
        return;
    Wpis* w = wpis.get();
    // Inserting at the front shifts every other card down one index, so indexes a caller holds no
    // longer point to the same cards.
    if (pozycja == PozycjaWstawianiaKart::naPoczatku)
        wpisy_.insert(wpisy_.begin(), std::move(wpis));
    else
        wpisy_.push_back(std::move(wpis));
    w->globalnaListaWlasciciel(this);
    zglosLiczbeWpisow();
}

std::unique_ptr<Wpis> GlobalnaListaWpisow::odlaczWpis(Wpis* wpis)
{
    // Matched by address, not by ID, so only this exact card is found.
    auto it = std::find_if(wpisy_.begin(), wpisy_.end(), [wpis](const auto& w) { return w.get() == wpis; });
    if (it == wpisy_.end())
        return nullptr;
    // Moved out before erase, which would otherwise destroy the card.
    std::unique_ptr<Wpis> odlaczony = std::move(*it);
    wpisy_.erase(it);
    zglosLiczbeWpisow();
    return odlaczony;
}

namespace {

using Wpisy = std::vector<std::unique_ptr<Wpis>>;

Wpisy::iterator znajdz(Wpisy& wpisy, const Wpis* wpis)
{
    return std::find_if(wpisy.begin(), wpisy.end(), [wpis](const auto& w) { return w.get() == wpis; });
}

// Puts the moved card right before the anchor (or right after it) with one rotation.
void przenies(Wpisy& wpisy, Wpis* przenoszony, Wpis* kotwica, bool za)
{
    if (przenoszony == kotwica)
        return;
    auto p = znajdz(wpisy, przenoszony);
    auto k = znajdz(wpisy, kotwica);
    if (p == wpisy.end() || k == wpisy.end())
        return;
    // For example, in [A,B,C], moving C before A gives k=0 and p=2, and rotate(0,2,3) yields
    // [C,A,B]. Moving A after C raises k to 3, and rotate(0,1,3) yields [B,C,A].
    if (za)
        ++k;
    if (p < k)
        std::rotate(p, p + 1, k); // the moved card ends just before k
    else
        std::rotate(k, p, p + 1);
}

} // namespace

void GlobalnaListaWpisow::przeniesWpisPrzedWpis(Wpis* przenoszony, Wpis* kotwica)
{
    przenies(wpisy_, przenoszony, kotwica, false);
}

void GlobalnaListaWpisow::przeniesWpisZaWpis(Wpis* przenoszony, Wpis* kotwica)
{
    przenies(wpisy_, przenoszony, kotwica, true);
}

void GlobalnaListaWpisow::usunWszystkieWpisy()
{
    // Swapped into a local first, so wpisy_ is already empty while the cards' destructors run. The
    // single report afterwards gives 0.
    Wpisy usuwane;
    usuwane.swap(wpisy_);
    usuwane.clear();
    zglosLiczbeWpisow();
}

Dokument* GlobalnaListaWpisow::dokumentWlasciciel() const
{
    return dokument_;
}

Wpis* GlobalnaListaWpisow::tworzWpis(std::uint64_t id, std::uint64_t nr)
{
    auto wpis = std::make_unique<Wpis>(id, this);
    Wpis* w = wpis.get();
    // Without a document the card goes to the top.
    const PozycjaWstawianiaKart pozycja = dokument_ ? dokument_->ustawienia.pozycjaWstawianiaKartDlaGlobalnejListy(this)
                                                    : PozycjaWstawianiaKart::naPoczatku;
    dodajWpis(std::move(wpis), pozycja);
    // The number is set only after the card is in the list, so the count report fires before the
    // card has its number.
    w->nrWpisu(nr);
    return w;
}

std::uint64_t GlobalnaListaWpisow::liczbaWpisow() const
{
    return wpisy_.size();
}

Wpis* GlobalnaListaWpisow::wpisOIndeksie(std::uint64_t indeks) const
{
    return wpisy_[indeks].get();
}

Wpis* GlobalnaListaWpisow::wpisOID(std::uint64_t id) const
{
    // Linear scan; when IDs repeat, the first card in board order wins.
    for (const auto& w : wpisy_)
        if (w->IDWpisu() == id)
            return w.get();
    return nullptr;
}

namespace {

std::uint64_t punkty(OszacowanieWpisu o)
{
    // Every sum below converts estimates through this one helper, so they all count points the
    // same way.
    return static_cast<std::uint64_t>(wartoscLiczbowaOszacowania(o));
}

} // namespace

std::uint64_t GlobalnaListaWpisow::sumaPunktowPoczatkowychOszacowanWpisowWLiscie() const
{
    std::uint64_t suma = 0;
    for (const auto& w : wpisy_)
        suma += punkty(w->oszacowaniePoczatkowe());
    return suma;
}

std::uint64_t GlobalnaListaWpisow::sumaPunktowAktualnychOszacowanWpisowWLiscie() const
{
    std::uint64_t suma = 0;
    for (const auto& w : wpisy_)
        suma += punkty(w->oszacowanieAktualne());
    return suma;
}

std::uint64_t GlobalnaListaWpisow::sumaCalkowitaPunktowOszacowanWpisowWLiscie() const
{
    std::uint64_t suma = 0;
    for (const auto& w : wpisy_)
        suma += std::max(punkty(w->oszacowaniePoczatkowe()), punkty(w->oszacowanieAktualne()));
    return suma;
}

std::uint64_t GlobalnaListaWpisow::sumaPozostalychPunktowOszacowanWpisowWLiscie() const
{
    // The remaining points are the current estimates as they stand, so this equals the current
    // sum.
    return sumaPunktowAktualnychOszacowanWpisowWLiscie();
}

std::uint64_t GlobalnaListaWpisow::sumaWykonanychPunktowOszacowanWpisowWLiscie() const
{
    std::uint64_t suma = 0;
    for (const auto& w : wpisy_) {
        const std::uint64_t p = punkty(w->oszacowaniePoczatkowe());
        const std::uint64_t a = punkty(w->oszacowanieAktualne());
        // Only a drop counts as done work. Initial 8 with current 3 adds 5; initial 3 with current
        // 8 adds nothing, so the unsigned difference cannot wrap.
        if (p > a)
            suma += p - a;
    }
    return suma;
}

std::uint64_t GlobalnaListaWpisow::liczbaWpisowOTypachWLiscie(std::uint64_t maskaTypow) const
{
    std::uint64_t liczba = 0;
    for (const auto& w : wpisy_)
        if (static_cast<std::uint64_t>(w->typWpisu()) & maskaTypow)
            ++liczba;
    return liczba;
}

std::int64_t GlobalnaListaWpisow::odwiedzWpisy(const std::function<std::int64_t(Wpis&)>& odwiedzajacy) const
{
    // Zero means go on. The first non-zero result ends the walk, so no later card is visited. If
    // every card gives zero, the result is 0.
    for (const auto& w : wpisy_)
        if (const std::int64_t wynik = odwiedzajacy(*w))
            return wynik;
    return 0;
}

// ---------------------------------------------------------------------------
// The list as a JSON array of card objects.

void GlobalnaListaWpisow::zapiszWJSON(nlohmann::json& wynik) const
{
    // Built as an array and filled through its underlying array_t, reserved once. Each card writes
    // into the element just appended for it.
    wynik = nlohmann::json(nlohmann::json::value_t::array);
    auto& tablica = wynik.get_ref<nlohmann::json::array_t&>();
    tablica.reserve(wpisy_.size());
    for (const auto& w : wpisy_)
        w->zapiszWJSON(tablica.emplace_back());
}

void GlobalnaListaWpisow::wczytajZJSON(ElementyJson& tablica, QStringList& komunikaty, Dokument& dokument)
{
    wpisy_.reserve(wpisy_.size() + tablica.liczba());
    WezelJson element;
    while (tablica.nastepny(element)) {
        if (!element.czyObiekt()) {
            komunikaty.append(tlumacz("STORYGLIST_JSON_LOAD_ERROR_UNEXPECTED_ELEMENT_TYPE"));
            continue;
        }
        // Each element must carry a "name" member whose text is "story". Any other object is
        // reported, with the value it had, and skipped.
        const WezelJson nazwa = element.czlon("name");
        if (!nazwa.czyTekst()) {
            komunikaty.append(tlumacz("STORYGLIST_JSON_LOAD_ERROR_NO_NAME_OBJECT"));
            continue;
        }
        const std::string_view tekstNazwy = nazwa.tekst();
        if (tekstNazwy != "story") {
            komunikaty.append(tlumaczFormat("STORYGLIST_JSON_LOAD_ERROR_INVALID_NAME_OBJECT_VALUE_%s",
                                            {QString::fromUtf8(tekstNazwy.data(), qsizetype(tekstNazwy.size()))}));
            continue;
        }
        std::uint64_t id = 0;
        if (!Narzedzia::pobierzWartoscULong(element, "id", id, Wymagany::tak)) {
            // A full counter has no ID to give, as an unknown one.
            if (!dokument.daneWczytywaniaPliku().czyWczytanoOstatniIDWpisu
                || !czyLicznikMaMiejsce(dokument.ostatniIDWpisu)) {
                komunikaty.append(tlumacz("STORYGLIST_JSON_LOAD_ERROR_NO_STORY_ID"));
                continue;
            }
            // The fallback is allowed only when the file gave the last card ID and that counter
            // has room. The new ID then continues after it and raises it.
            id = dokument.pobierzKolejnyIDWpisu();
            komunikaty.append(tlumaczFormat("STORYGLIST_JSON_LOAD_ERROR_NO_STORY_ID_SET_TO_%s", {QString::number(id)}));
        }
        // Built directly rather than with tworzWpis, so no number is set here and the insert
        // setting is ignored, which keeps the file's order.
        auto wpis = std::make_unique<Wpis>(id, this);
        Wpis* w = wpis.get();
        dodajWpis(std::move(wpis), PozycjaWstawianiaKart::naKoncu);
        // The card reads its other members only after it is in the list, so it already has this
        // list as its owner while reading.
        w->wczytajZJSON(element, komunikaty, dokument);
    }
}
