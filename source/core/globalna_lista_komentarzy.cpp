/*
 * Owns the document's comments in insertion order and keeps two counters for comment IDs and
 * numbers. New comments and loaded ones go through the same add path, which links each comment to
 * its card when it has one. Making a comment checks both counters, and the activity log when there
 * is a document, before taking anything. Loading reads the counters first and then each item,
 * resolving its card by ID.
 */
#include "core/globalna_lista_komentarzy.h"

#include "core/dokument.h"
#include "core/tlumaczenia.h"
#include "core/wezel_json.h"
#include "core/wpis.h"

#include <nlohmann/json.hpp>

namespace {
constexpr const char* plikZrodlowy = "source/core/globalna_lista_komentarzy";
}

GlobalnaListaKomentarzy::~GlobalnaListaKomentarzy()
{
    usunWszystkieKomentarze();
}

Komentarz* GlobalnaListaKomentarzy::dodajKomentarz(std::unique_ptr<Komentarz> komentarz)
{
    Komentarz* k = komentarz.get();
    // The list owns the comment; the card and the caller get only the returned pointer.
    komentarze_.push_back(std::move(komentarz));
    if (k->wpis())
        k->wpis()->zlinkujKomentarzZWpisem(k);
    return k;
}

Komentarz* GlobalnaListaKomentarzy::dodajKomentarz(Wpis* wpis, const QString& tresc)
{
    // A new comment is always recorded: when its ID, its number or the record cannot be
    // had, nothing is taken.
    wymagajMiejscaWLiczniku(ostatnieIDKomentarza, 1, plikZrodlowy);
    wymagajMiejscaWLiczniku(ostatniNrKomentarza, 1, plikZrodlowy);
    // The activity log is checked only when the list has a document; the activity record itself is
    // not made here.
    if (dokument_)
        dokument_->aktywnosci.wymagajMiejscaNaZapisy(1);
    // For example, counters at 9 and 4 give this comment ID 10 and number 5.
    const std::uint64_t id = pobierzKolejnyIDKomentarza();
    const std::uint64_t nr = pobierzKolejnyNrKomentarza();
    auto komentarz = std::make_unique<Komentarz>(id, wpis, tresc);
    komentarz->nrKomentarza(nr);
    return dodajKomentarz(std::move(komentarz));
}

Komentarz* GlobalnaListaKomentarzy::pobierzKomentarzOID(std::uint64_t id) const
{
    // This is a linear scan: the first comment with the ID wins, and the result is null when none
    // matches.
    for (const auto& k : komentarze_)
        if (k->IDKomentarza() == id)
            return k.get();
    return nullptr;
}

void GlobalnaListaKomentarzy::usunWszystkieKomentarze()
{
    komentarze_.clear();
    // The counters are zeroed with the list, so the next new comment gets ID 1 and number 1.
    ostatnieIDKomentarza = 0;
    ostatniNrKomentarza = 0;
}

std::uint64_t GlobalnaListaKomentarzy::pobierzKolejnyIDKomentarza()
{
    return kolejnyZLicznika(ostatnieIDKomentarza, plikZrodlowy);
}

std::uint64_t GlobalnaListaKomentarzy::pobierzKolejnyNrKomentarza()
{
    return kolejnyZLicznika(ostatniNrKomentarza, plikZrodlowy);
}

void GlobalnaListaKomentarzy::zapiszWJSON(nlohmann::json& wynik) const
{
    wynik = nlohmann::json::object();
    wynik["max_comment_id"] = ostatnieIDKomentarza;
    wynik["max_comment_number"] = ostatniNrKomentarza;
    nlohmann::json elementy = nlohmann::json::array();
    for (const auto& k : komentarze_) {
        nlohmann::json o;
        k->zapiszWJSON(o);
        elementy.push_back(std::move(o));
    }
    wynik["items"] = std::move(elementy);
}

void GlobalnaListaKomentarzy::wczytajZJSON(const nlohmann::json& sekcja, QStringList& komunikaty, Dokument* dokument)
{
    if (!sekcja.is_object())
        return;
    SekcjaDrzewa s(sekcja);
    wczytajZJSON(s, komunikaty, dokument);
}

void GlobalnaListaKomentarzy::wczytajZJSON(SekcjaJson& sekcja, QStringList& komunikaty, Dokument* dokument)
{
    const WezelJson obiekt = sekcja.obiekt();
    const bool jestID = Narzedzia::pobierzWartoscULong(obiekt, "max_comment_id", ostatnieIDKomentarza, Wymagany::tak);
    const bool jestNr = Narzedzia::pobierzWartoscULong(obiekt, "max_comment_number", ostatniNrKomentarza,
                                                       Wymagany::tak);
    if (dokument) {
        dokument->daneWczytywaniaPliku().czyWczytanoOstatniIDKomentarza = jestID;
        dokument->daneWczytywaniaPliku().czyWczytanoOstatniNrKomentarza = jestNr;
    }
    if (!jestID)
        komunikaty.append(tlumacz("COMMENTGLIST_JSON_LOAD_ERROR_NO_MAX_COMMENT_ID"));
    if (!jestNr)
        komunikaty.append(tlumacz("COMMENTGLIST_JSON_LOAD_ERROR_NO_MAX_COMMENT_NUMBER"));

    ElementyJson* elementy = sekcja.elementy();
    if (!elementy)
        return;
    komentarze_.reserve(komentarze_.size() + elementy->liczba());
    WezelJson o;
    while (elementy->nastepny(o)) {
        if (!o.czyObiekt()) {
            komunikaty.append(tlumacz("COMMENTGLIST_JSON_LOAD_ERROR_UNEXPECTED_ELEMENT_TYPE"));
            continue;
        }
        std::uint64_t idWpisu = 0;
        // A comment with no card ID is skipped whole.
        if (!Narzedzia::pobierzWartoscULong(o, "story_id", idWpisu, Wymagany::tak)) {
            komunikaty.append(tlumacz("COMMENTGLIST_JSON_LOAD_ERROR_NO_STORY_ID"));
            continue;
        }
        std::uint64_t id = 0;
        if (!Narzedzia::pobierzWartoscULong(o, "id", id, Wymagany::tak)) {
            // A full counter has no ID to give: the comment is skipped, as without one.
            if (jestID && czyLicznikMaMiejsce(ostatnieIDKomentarza)) {
                id = pobierzKolejnyIDKomentarza();
                // The message reports the ID the comment was given.
                komunikaty.append(
                    tlumaczFormat("COMMENTGLIST_JSON_LOAD_ERROR_NO_COMMENT_ID_SETTING_TO_%s", {QString::number(id)}));
            } else {
                komunikaty.append(tlumacz("COMMENTGLIST_JSON_LOAD_ERROR_NO_COMMENT_ID"));
                continue;
            }
        }
        Wpis* wpis = dokument ? dokument->wpisOID(idWpisu) : nullptr;
        auto komentarz = std::make_unique<Komentarz>(id, wpis, QString());
        // An unresolved card still has its ID kept on the comment, even though no such card exists
        // in the document.
        if (!wpis)
            komentarz->IDWpisuBezKarty(idWpisu);
        // The comment is added and linked first, then it reads its remaining fields from the
        // object.
        dodajKomentarz(std::move(komentarz))->wczytajZJSON(o, komunikaty, dokument);
    }
}
