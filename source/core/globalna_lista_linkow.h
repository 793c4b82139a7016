#pragma once

#include "core/link.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <vector>

class Dokument;
class SekcjaJson;
class Wpis;

// Every link of the project, deleted ones included, owned, in the project-wide order
// (which also orders each card's visible links).
class GlobalnaListaLinkow {
public:
    explicit GlobalnaListaLinkow(Dokument* dokument) : dokument_(dokument) { }
    virtual ~GlobalnaListaLinkow();

    GlobalnaListaLinkow(const GlobalnaListaLinkow&) = delete;
    GlobalnaListaLinkow& operator=(const GlobalnaListaLinkow&) = delete;

    // The reader's append: also hands the link to its card (unless it is marked deleted).
    virtual Link* dodajLink(std::unique_ptr<Link> link);
    // A new link with the next ID and number and the current time, shown on its card.
    // Throws Wyjatek, taking nothing, when a counter or the document's activity log is full.
    virtual Link* dodajLink(Wpis* wpis, TypLinku typ, const QString& cel, const QString& nazwa);
    // Throws that Wyjatek unless a new link can be had: its ID, its number and its record.
    void wymagajMiejscaNaLink() const;
    // The first link of that card, kind and stored target (exact), deleted ones included.
    virtual Link* pobierzLinkWpisuOTypieICelu(const Wpis* wpis, TypLinku typ, const QString& cel) const;
    virtual Link* pobierzLinkOID(std::uint64_t id) const;
    virtual void usunWszystkieLinki();
    // Raise the counter and return it; a full counter throws Wyjatek and stays.
    virtual std::uint64_t pobierzKolejnyID();
    virtual std::uint64_t pobierzKolejnyNr();
    // The "links" section.
    virtual void zapiszWJSON(nlohmann::json& wynik) const;
    virtual void wczytajZJSON(SekcjaJson& sekcja, QStringList& komunikaty, Dokument* dokument);
    // The same for a tree of the JSON library; nothing when it is no object.
    void wczytajZJSON(const nlohmann::json& sekcja, QStringList& komunikaty, Dokument* dokument);
    // Reorders, then tells the moved link's card. Nothing when a link is not in the list,
    // the moved link has no card, or both are the same link.
    virtual void przeniesLinkPrzedLink(Link* przenoszony, Link* kotwica);
    virtual void przeniesLinkZaLink(Link* przenoszony, Link* kotwica);

    std::uint64_t liczbaLinkow() const { return linki_.size(); }
    Link* pobierzLinkOIndeksie(std::uint64_t indeks) const { return linki_[indeks].get(); }

    std::uint64_t ostatnieIDLinku = 0;
    std::uint64_t ostatniNrLinku = 0;

private:
    bool przenies(Link* przenoszony, Link* kotwica, bool za);

    std::vector<std::unique_ptr<Link>> linki_;
    Dokument* dokument_;
};
