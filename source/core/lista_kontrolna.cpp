/*
 * Keeps a card's checklist: ListaKontrolna owns its items through unique pointers in display
 * order, and each add, move, removal, rename or check is passed on to the card (Wpis) so its views
 * follow, but only when there is a card. Saving writes a JSON array with one object per item.
 * Loading walks a parsed array, checks each element's kind and "name", creates the item through
 * dodajElement and then lets it read its own uuid and checked state. Faults in the data go into
 * the caller's message list and never stop the load.
 */
#include "core/lista_kontrolna.h"

#include "core/identyfikatory.h"
#include "core/narzedzia.h"
#include "core/tlumaczenia.h"
#include "core/wezel_json.h"
#include "core/wpis.h"

#include <algorithm>
#include <nlohmann/json.hpp>

// Each new item gets a fresh uuid; wczytajZJSON replaces it when the stored object has one.
ElementListyKontrolnej::ElementListyKontrolnej(Wpis* wpis, const QString& nazwa)
    : uuid(nowyUuid()), wpis(wpis), nazwa_(nazwa)
{
}

QString ElementListyKontrolnej::nazwa() const
{
    return nazwa_;
}

void ElementListyKontrolnej::nazwa(const QString& nazwa)
{
    if (nazwa == nazwa_)
        return;
    nazwa_ = nazwa;
    // An item without a card changes without telling anyone.
    if (wpis)
        wpis->aktualizujElementListyKontrolnejWWidokachWpisu(this);
}

bool ElementListyKontrolnej::czyZaznaczony() const
{
    return czyZaznaczony_;
}

void ElementListyKontrolnej::czyZaznaczony(bool zaznaczony)
{
    if (zaznaczony == czyZaznaczony_)
        return;
    czyZaznaczony_ = zaznaczony;
    if (wpis)
        wpis->aktualizujElementListyKontrolnejWWidokachWpisu(this);
}

void ElementListyKontrolnej::zapiszWJSON(nlohmann::json& wynik) const
{
    // Members in key order: each lands at the end of the map at once (saving big projects).
    wynik = nlohmann::json(nlohmann::json::value_t::object);
    auto& o = wynik.get_ref<nlohmann::json::object_t&>();
    // The state is stored as text, not as a JSON boolean; on load only the exact text "true" reads
    // as checked.
    o.emplace_hint(o.end(), "checked", czyZaznaczony_ ? "true" : "false");
    o.emplace_hint(o.end(), "name", "chlistitem");
    o.emplace_hint(o.end(), "text", Narzedzia::tekstJakoUtf8(nazwa_));
    // The keys are appended in sorted order (checked, name, text, uuid), which the end hint
    // depends on; a new key must go in its sorted place.
    o.emplace_hint(o.end(), "uuid", uuid);
}

void ElementListyKontrolnej::wczytajZJSON(const WezelJson& obiekt, QStringList& komunikaty, Dokument*)
{
    std::string u;
    // A missing uuid keeps the one made in the constructor, and the item stays loaded without a
    // message.
    if (Narzedzia::pobierzWartoscStr(obiekt, "uuid", u, Wymagany::tak))
        uuid = u;
    bool zaznaczony = false;
    // A missing "checked" loads the item unchecked and adds a message naming it; nazwa_ was
    // already set from "text" by dodajElement. Any other text loads it unchecked with no message.
    if (!Narzedzia::pobierzWartoscBln(obiekt, "checked", zaznaczony, Wymagany::tak))
        komunikaty.append(tlumaczFormat("CHECKLIST_JSON_LOAD_ERROR_NO_CHECK_VALUE_OBJECT_IN_ITEM_%s", {nazwa_}));
    // Assigned directly rather than through the setter, so the card is not told of this change.
    czyZaznaczony_ = zaznaczony;
}

// ---------------------------------------------------------------------------

std::uint64_t ListaKontrolna::liczbaElementow() const
{
    return elementy_.size();
}

std::uint64_t ListaKontrolna::liczbaZaznaczonychElementow() const
{
    return static_cast<std::uint64_t>(
        std::count_if(elementy_.begin(), elementy_.end(), [](const auto& e) { return e->czyZaznaczony(); }));
}

double ListaKontrolna::procentWykonaniaListy() const
{
    if (elementy_.empty())
        return 100.0;
    // Example: 1 checked item of 3 gives 1 / 3 * 100 = 33.333…
    return static_cast<double>(liczbaZaznaczonychElementow()) / static_cast<double>(elementy_.size()) * 100.0;
}

ElementListyKontrolnej* ListaKontrolna::pobierzElementOIndeksie(std::uint64_t indeks) const
{
    // No bounds check: indeks must be below liczbaElementow().
    return elementy_[indeks].get();
}

ElementListyKontrolnej* ListaKontrolna::dodajElement(const QString& nazwa)
{
    // The item gets the list's card, so its own setters tell that same card. The views hear of it
    // only once it is in the vector.
    elementy_.push_back(std::make_unique<ElementListyKontrolnej>(wpis_, nazwa));
    ElementListyKontrolnej* e = elementy_.back().get();
    if (wpis_)
        wpis_->dodajElementListyKontrolnejDoWidokowWpisu(e);
    return e;
}

std::ptrdiff_t ListaKontrolna::indeks(const ElementListyKontrolnej* element) const
{
    auto it = std::find_if(elementy_.begin(), elementy_.end(), [element](const auto& e) { return e.get() == element; });
    // Matched by pointer identity; -1 for an item that is not in this list, nullptr included.
    return it == elementy_.end() ? -1 : it - elementy_.begin();
}

void ListaKontrolna::przeniesElementWyzej(ElementListyKontrolnej* element)
{
    const std::ptrdiff_t i = indeks(element);
    if (i <= 0)
        return;
    // Only the owning pointers change places, so pointers to the items stay valid.
    std::swap(elementy_[std::size_t(i)], elementy_[std::size_t(i - 1)]);
    if (wpis_)
        wpis_->przeniesWyzejElementListyKontrolnejWWidokachWpisow(element);
}

void ListaKontrolna::przeniesElementNizej(ElementListyKontrolnej* element)
{
    const std::ptrdiff_t i = indeks(element);
    // Example: with 3 items, i = 2 gives 2 + 1 >= 3, so the last item stays where it is.
    if (i < 0 || std::size_t(i) + 1 >= elementy_.size())
        return;
    std::swap(elementy_[std::size_t(i)], elementy_[std::size_t(i + 1)]);
    if (wpis_)
        wpis_->przeniesNizejElementListyKontrolnejWWidokachWpisow(element);
}

void ListaKontrolna::usunElement(ElementListyKontrolnej* element)
{
    const std::ptrdiff_t i = indeks(element);
    if (i < 0)
        return;
    // The views are told while the item still exists; it is destroyed right after.
    std::unique_ptr<ElementListyKontrolnej> usuwany = std::move(elementy_[std::size_t(i)]);
    // Later items shift down one index.
    elementy_.erase(elementy_.begin() + i);
    if (wpis_)
        wpis_->usunElementListyKontrolnejZWidokowWpisu(element);
}

void ListaKontrolna::zapiszWJSON(nlohmann::json& wynik) const
{
    wynik = nlohmann::json(nlohmann::json::value_t::array);
    auto& tablica = wynik.get_ref<nlohmann::json::array_t&>();
    // The array is sized once for all items.
    tablica.reserve(elementy_.size());
    for (const auto& e : elementy_)
        e->zapiszWJSON(tablica.emplace_back());
}

void ListaKontrolna::wczytajZJSON(const nlohmann::json& tablica, QStringList& komunikaty, Dokument* dokument)
{
    // The tree is turned into a DokumentJson, so that a single reader handles both kinds of input.
    DokumentJson d;
    d.parsuj(tablica);
    wczytajZJSON(d.korzen(), komunikaty, dokument);
}

void ListaKontrolna::wczytajZJSON(const WezelJson& tablica, QStringList& komunikaty, Dokument* dokument)
{
    // A value that is not an array loads nothing and adds no message.
    if (!tablica.czyTablica())
        return;
    // Items are appended after any already in the list, so loading twice doubles them.
    for (const WezelJson o : tablica) {
        // A bad element is skipped with a message, and the rest still load.
        if (!o.czyObiekt()) {
            komunikaty.append(tlumacz("CHECKLIST_JSON_LOAD_ERROR_UNEXPECTED_ELEMENT_TYPE"));
            continue;
        }
        std::string nazwaObiektu;
        if (!Narzedzia::pobierzWartoscStr(o, "name", nazwaObiektu, Wymagany::tak)) {
            komunikaty.append(tlumacz("CHECKLIST_JSON_LOAD_ERROR_NO_NAME_OBJECT"));
            continue;
        }
        if (nazwaObiektu != "chlistitem") {
            komunikaty.append(tlumaczFormat("CHECKLIST_JSON_LOAD_ERROR_INVALID_NAME_OBJECT_VALUE_%s",
                                            {QString::fromStdString(nazwaObiektu)}));
            continue;
        }
        QString tekst;
        // A missing text still creates the item, with an empty name, after the message.
        if (!Narzedzia::pobierzWartoscDStr(o, "text", tekst, Wymagany::tak))
            komunikaty.append(tlumacz("CHECKLIST_JSON_LOAD_ERROR_NO_TEXT_OBJECT"));
        dodajElement(tekst)->wczytajZJSON(o, komunikaty, dokument);
    }
}
