#pragma once

#include "core/narzedzia.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>

class Dokument;
class WezelJson;
class Wpis;

// A link's kind: a single bit, stored in files as that number.
enum class TypLinku : std::uint64_t {
    adresWWW = 1,
    plikAbsolutny = 2,
    plikRelatywny = 4,
    folderAbsolutny = 8,
    folderRelatywny = 16,
    plikWFStore = 32,
};

bool czyWartoscToElementEnumeracjiTypuLinku(std::uint64_t wartosc);

// A link of a card (web address, file, folder or a file in the project's file store);
// owned by the project-wide link list. Deleting only marks it.
class Link {
public:
    // Normalises the target by kind: absolute kinds are made absolute against the current
    // folder, relative kinds relative to the project folder (kind 32: to the file store),
    // lexically, never resolving symbolic links. A blank name becomes the target (web
    // address) or the target's last component. A relative kind given an absolute target
    // needs the card's document to have a folder; without one it throws std::invalid_argument.
    Link(std::uint64_t id, Wpis* wpis, TypLinku typ, PunktCzasu dataUtworzenia, const QString& cel,
         const QString& nazwa);
    virtual ~Link() = default;

    Link(const Link&) = delete;
    Link& operator=(const Link&) = delete;

    virtual Wpis* wpis() const;
    virtual std::uint64_t IDLinku() const;
    virtual TypLinku typLinku() const;
    virtual QString cel() const;
    virtual QString nazwa() const;
    // A new name tells the card; the current name changes nothing.
    virtual void nazwa(const QString& nazwa);
    virtual bool usuniety() const;
    // Marks the link deleted (once; the mark is never cleared) and takes it out of its card.
    virtual void usuniety(bool usuniety);
    // Opens the target with the desktop's handler (see adresDoOtwarcia).
    virtual void otworz() const;
    virtual void zapiszWJSON(nlohmann::json& wynik) const;
    // Reads "number", "uuid" and "deleted" of a link the list has just made.
    virtual void wczytajZJSON(const WezelJson& obiekt, QStringList& komunikaty, Dokument* dokument);

    // What otworz hands to the opener; empty when nothing may be opened (an unknown kind,
    // a relative target without the project's folders, a stored file outside the store).
    QString adresDoOtwarcia() const;

    std::uint64_t nrLinku = 0;
    std::string uuid;
    PunktCzasu dataUtworzenia;

private:
    Wpis* wpis_;
    std::uint64_t id_;
    TypLinku typ_;
    QString cel_;
    QString nazwa_;
    bool usuniety_ = false;
};

// Whether a path, with symbolic links resolved, lies strictly inside the file-store
// folder (itself resolved). False when either cannot be resolved.
bool czySciezkaWMagazynie(const std::string& sciezka, const std::string& folderMagazynu);

// The stored file of a stored-file link, as an absolute path (the target resolved against
// the file store, an absolute target as it stands).
std::string sciezkaPlikuWMagazynie(const Link& link, const std::string& folderMagazynu);

// Removes the file of a stored-file link from the file store. A file that is already
// gone, or a folder, is not an error and nothing is removed (false). A target that lies
// outside the store fails with a Wyjatek and removes nothing; file-system failures
// propagate. Links of other kinds remove nothing.
bool usunPlikLinkuZMagazynu(const Link& link, const std::string& folderMagazynu);
