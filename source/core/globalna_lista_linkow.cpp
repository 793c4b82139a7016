/*
 * Keeps every link of the project in one owned vector, whose order is the project-wide order, and
 * hands each link to its card as it is appended. New links take their ID and number from two
 * counters that are raised through kolejnyZLicznika. Before either counter moves,
 * wymagajMiejscaNaLink checks both counters and the document's activity log, so a failure takes
 * nothing. Saving writes the two counters and then the items array. Loading reads the counters
 * first, because a link stored without an "id" can only be given one from a counter that was read
 * from the file and still has room. Reordering rotates the vector, then tells the moved link's
 * card.
 */
#include "core/globalna_lista_linkow.h"

#include "core/dokument.h"
#include "core/tlumaczenia.h"
#include "core/wezel_json.h"
#include "core/wpis.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace {
// Passed with each counter call and with each counter check, as the source name those calls report
// with.
constexpr const char* plikZrodlowy = "source/core/globalna_lista_linkow";
}

GlobalnaListaLinkow::~GlobalnaListaLinkow()
{
    usunWszystkieLinki();
}

Link* GlobalnaListaLinkow::dodajLink(std::unique_ptr<Link> link)
{
    // The raw pointer is taken before the move, because the argument is empty after push_back. The
    // pointee does not move when the vector reallocates, so the returned pointer stays usable
    // while the link is in the list.
    Link* l = link.get();
    linki_.push_back(std::move(link));
    // A link read without a card is kept in the list but linked to no card.
    if (l->wpis())
        l->wpis()->zlinkujLinkZWpisem(l);
    return l;
}

Link* GlobalnaListaLinkow::dodajLink(Wpis* wpis, TypLinku typ, const QString& cel, const QString& nazwa)
{
    // Checked before either counter is raised. Otherwise the ID could be taken and then the number
    // could fail, leaving the ID counter raised with no link behind it.
    wymagajMiejscaNaLink();
    const std::uint64_t id = pobierzKolejnyID();
    const std::uint64_t nr = pobierzKolejnyNr();
    // The creation time is now. The number is set afterwards because the constructor takes none.
    auto link = std::make_unique<Link>(id, wpis, typ, Narzedzia::teraz(), cel, nazwa);
    link->nrLinku = nr;
    return dodajLink(std::move(link));
}

void GlobalnaListaLinkow::wymagajMiejscaNaLink() const
{
    // A new link is always recorded: when its ID, its number or the record cannot be had,
    // nothing is taken.
    wymagajMiejscaWLiczniku(ostatnieIDLinku, 1, plikZrodlowy);
    wymagajMiejscaWLiczniku(ostatniNrLinku, 1, plikZrodlowy);
    // A list without a document has no activity log to check.
    if (dokument_)
        dokument_->aktywnosci.wymagajMiejscaNaZapisy(1);
}

Link* GlobalnaListaLinkow::pobierzLinkWpisuOTypieICelu(const Wpis* wpis, TypLinku typ, const QString& cel) const
{
    // Linear scan in list order, so when several links match, the one earliest in project order is
    // returned. The target is compared exactly as stored, case included.
    for (const auto& l : linki_)
        if (l->wpis() == wpis && l->typLinku() == typ && l->cel() == cel)
            return l.get();
    return nullptr;
}

Link* GlobalnaListaLinkow::pobierzLinkOID(std::uint64_t id) const
{
    // Linear scan. IDs are not checked for uniqueness on load, so the first match in list order
    // wins.
    for (const auto& l : linki_)
        if (l->IDLinku() == id)
            return l.get();
    return nullptr;
}

void GlobalnaListaLinkow::usunWszystkieLinki()
{
    // The counters go back to 0 with the links, so the next ID and the next number after clearing
    // are both 1.
    linki_.clear();
    ostatnieIDLinku = 0;
    ostatniNrLinku = 0;
}

std::uint64_t GlobalnaListaLinkow::pobierzKolejnyID()
{
    // For example, with ostatnieIDLinku at 7 this returns 8 and leaves the counter at 8.
    return kolejnyZLicznika(ostatnieIDLinku, plikZrodlowy);
}

std::uint64_t GlobalnaListaLinkow::pobierzKolejnyNr()
{
    return kolejnyZLicznika(ostatniNrLinku, plikZrodlowy);
}

void GlobalnaListaLinkow::zapiszWJSON(nlohmann::json& wynik) const
{
    // Replaces whatever wynik held. The counters are written next to the items so that a later
    // load continues numbering from them.
    wynik = nlohmann::json::object();
    wynik["max_link_id"] = ostatnieIDLinku;
    wynik["max_link_number"] = ostatniNrLinku;
    nlohmann::json elementy = nlohmann::json::array();
    // Items are written in list order. The reader appends them in the same order, so the
    // project-wide order survives a save and load.
    for (const auto& l : linki_) {
        nlohmann::json o;
        l->zapiszWJSON(o);
        elementy.push_back(std::move(o));
    }
    wynik["items"] = std::move(elementy);
}

void GlobalnaListaLinkow::wczytajZJSON(const nlohmann::json& sekcja, QStringList& komunikaty, Dokument* dokument)
{
    // Anything but an object, such as null or an array, leaves the list and the counters untouched
    // and adds no message.
    if (!sekcja.is_object())
        return;
    // Wraps the tree in the SekcjaJson interface so that both inputs share one reader.
    SekcjaDrzewa s(sekcja);
    wczytajZJSON(s, komunikaty, dokument);
}

void GlobalnaListaLinkow::wczytajZJSON(SekcjaJson& sekcja, QStringList& komunikaty, Dokument* dokument)
{
    const WezelJson obiekt = sekcja.obiekt();
    // The two flags are kept, not only reported. Below, they decide whether a missing item ID may
    // be filled from the counter, and they are also stored in the document's load data.
    const bool jestID = Narzedzia::pobierzWartoscULong(obiekt, "max_link_id", ostatnieIDLinku, Wymagany::tak);
    const bool jestNr = Narzedzia::pobierzWartoscULong(obiekt, "max_link_number", ostatniNrLinku, Wymagany::tak);
    if (dokument) {
        dokument->daneWczytywaniaPliku().czyWczytanoOstatniIDLinku = jestID;
        dokument->daneWczytywaniaPliku().czyWczytanoOstatniNrLinku = jestNr;
    }
    if (!jestID)
        komunikaty.append(tlumacz("LINKGLIST_JSON_LOAD_ERROR_NO_MAX_LINK_ID"));
    if (!jestNr)
        komunikaty.append(tlumacz("LINKGLIST_JSON_LOAD_ERROR_NO_MAX_LINK_NUMBER"));

    // With no items array, the counters stay as read and no link is added.
    ElementyJson* elementy = sekcja.elementy();
    if (!elementy)
        return;
    // Reserves room for every element, even though some may be skipped. Links already in the list
    // are kept, and the new ones are added after them.
    linki_.reserve(linki_.size() + elementy->liczba());
    WezelJson o;
    while (elementy->nastepny(o)) {
        if (!o.czyObiekt()) {
            komunikaty.append(tlumacz("LINKGLIST_JSON_LOAD_ERROR_UNEXPECTED_ELEMENT_TYPE"));
            continue;
        }
        std::uint64_t idWpisu = 0;
        if (!Narzedzia::pobierzWartoscULong(o, "story_id", idWpisu, Wymagany::tak)) {
            komunikaty.append(tlumacz("LINKGLIST_JSON_LOAD_ERROR_NO_CARD_ID"));
            continue;
        }
        // Without a document no card can be found, so every item is dropped.
        Wpis* wpis = dokument ? dokument->wpisOID(idWpisu) : nullptr;
        if (!wpis)
            continue; // a link without its card is dropped silently
        std::uint64_t id = 0;
        if (!Narzedzia::pobierzWartoscULong(o, "id", id, Wymagany::tak)) {
            // A full counter has no ID to give: the link is skipped, as without one.
            if (jestID && czyLicznikMaMiejsce(ostatnieIDLinku)) {
                // The fallback continues after the counter read from the file and raises it. For
                // example, a counter of 12 gives 13.
                id = pobierzKolejnyID();
                komunikaty.append(
                    tlumaczFormat("LINKGLIST_JSON_LOAD_ERROR_NO_COMMENT_ID_SETTING_TO_%s", {QString::number(id)}));
            } else {
                komunikaty.append(tlumacz("LINKGLIST_JSON_LOAD_ERROR_NO_LINK_ID"));
                continue;
            }
        }
        std::uint64_t typ = 0;
        if (!Narzedzia::pobierzWartoscULong(o, "type", typ, Wymagany::tak)) {
            komunikaty.append(tlumacz("LINKGLIST_JSON_LOAD_ERROR_NO_LINK_TYPE_SKIPPING"));
            continue;
        }
        // Checked before the cast below, so no out-of-range number becomes a TypLinku.
        if (!czyWartoscToElementEnumeracjiTypuLinku(typ)) {
            komunikaty.append(tlumacz("LINKGLIST_JSON_LOAD_ERROR_BAD_LINK_TYPE_SKIPPING"));
            continue;
        }
        QString cel;
        if (!Narzedzia::pobierzWartoscDStr(o, "target", cel, Wymagany::tak)) {
            komunikaty.append(tlumacz("LINKGLIST_JSON_LOAD_ERROR_NO_LINK_TARGET_SKIPPING"));
            continue;
        }
        QString nazwa;
        // Optional: a missing name leaves it empty and adds no message.
        Narzedzia::pobierzWartoscDStr(o, "name", nazwa, Wymagany::nie);
        // A time the local-time conversion cannot show counts as missing.
        std::uint64_t czas = 0;
        PunktCzasu dataUtworzenia = Narzedzia::teraz();
        // The INT64_MAX bound stops the signed cast from turning a huge unsigned value, such as
        // 2^63, negative before the validity check sees it.
        if (Narzedzia::pobierzWartoscULong(o, "create_date", czas, Wymagany::tak) && czas <= std::uint64_t(INT64_MAX)
            && Narzedzia::czyCzasPoprawny(std::int64_t(czas)))
            dataUtworzenia = std::int64_t(czas);
        auto link = std::make_unique<Link>(id, wpis, static_cast<TypLinku>(typ), dataUtworzenia, cel, nazwa);
        // Appended through the reader's dodajLink so that it reaches its card. The link then reads
        // its remaining members from the same object.
        dodajLink(std::move(link))->wczytajZJSON(o, komunikaty, dokument);
    }
}

bool GlobalnaListaLinkow::przenies(Link* przenoszony, Link* kotwica, bool za)
{
    // A null anchor is never found in the list, so it is refused by the search below as well.
    if (!przenoszony || przenoszony == kotwica || !przenoszony->wpis())
        return false;
    auto znajdz = [this](const Link* l) {
        return std::find_if(linki_.begin(), linki_.end(), [l](const auto& x) { return x.get() == l; });
    };
    auto p = znajdz(przenoszony);
    auto k = znajdz(kotwica);
    if (p == linki_.end() || k == linki_.end())
        return false;
    // For "after", the insertion point is the element past the anchor, which may be end().
    if (za)
        ++k;
    // Forward: moving A after C in [A,B,C,D] gives p=0 and k=3, and rotate(0,1,3) yields
    // [B,C,A,D]. Backward: moving D before B gives k=1 and p=3, and rotate(1,3,4) yields
    // [A,D,B,C].
    if (p < k)
        std::rotate(p, p + 1, k);
    else
        std::rotate(k, p, p + 1);
    return true;
}

void GlobalnaListaLinkow::przeniesLinkPrzedLink(Link* przenoszony, Link* kotwica)
{
    // The card is told only when the project-wide move succeeded, so a refused move changes
    // neither order.
    if (przenies(przenoszony, kotwica, false))
        przenoszony->wpis()->przeniesLinkPrzedLink(przenoszony, kotwica);
}

void GlobalnaListaLinkow::przeniesLinkZaLink(Link* przenoszony, Link* kotwica)
{
    if (przenies(przenoszony, kotwica, true))
        przenoszony->wpis()->przeniesLinkZaLink(przenoszony, kotwica);
}
