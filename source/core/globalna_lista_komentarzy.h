#pragma once

#include "core/komentarz.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <vector>

class Dokument;
class SekcjaJson;
class Wpis;

// Every comment of the project, owned, in the order of addition (or of the file).
class GlobalnaListaKomentarzy {
public:
    explicit GlobalnaListaKomentarzy(Dokument* dokument) : dokument_(dokument) { }
    virtual ~GlobalnaListaKomentarzy();

    GlobalnaListaKomentarzy(const GlobalnaListaKomentarzy&) = delete;
    GlobalnaListaKomentarzy& operator=(const GlobalnaListaKomentarzy&) = delete;

    // Appends a comment the reader made and links it to its card, when it has one.
    virtual Komentarz* dodajKomentarz(std::unique_ptr<Komentarz> komentarz);
    // A new comment with the next ID and number, linked to the card (which tells its views).
    // Throws Wyjatek, taking nothing, when a counter or the document's activity log is full.
    virtual Komentarz* dodajKomentarz(Wpis* wpis, const QString& tresc);
    virtual Komentarz* pobierzKomentarzOID(std::uint64_t id) const;
    virtual void usunWszystkieKomentarze();
    // Raise the counter and return it; a full counter throws Wyjatek and stays.
    virtual std::uint64_t pobierzKolejnyIDKomentarza();
    virtual std::uint64_t pobierzKolejnyNrKomentarza();
    // The "comments" section.
    virtual void zapiszWJSON(nlohmann::json& wynik) const;
    virtual void wczytajZJSON(SekcjaJson& sekcja, QStringList& komunikaty, Dokument* dokument);
    // The same for a tree of the JSON library; nothing when it is no object.
    void wczytajZJSON(const nlohmann::json& sekcja, QStringList& komunikaty, Dokument* dokument);

    std::uint64_t liczbaKomentarzy() const { return komentarze_.size(); }
    Komentarz* pobierzKomentarzOIndeksie(std::uint64_t indeks) const { return komentarze_[indeks].get(); }

    std::uint64_t ostatnieIDKomentarza = 0;
    std::uint64_t ostatniNrKomentarza = 0;

private:
    std::vector<std::unique_ptr<Komentarz>> komentarze_;
    Dokument* dokument_;
};
