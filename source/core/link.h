#pragma once

#include "core/narzedzia.h"

#include <QString>
#include <cstdint>
#include <string>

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

// A link of a card; owned by the project-wide link list.
class Link {
public:
    Link(std::uint64_t id, Wpis* wpis, TypLinku typ, PunktCzasu dataUtworzenia, const QString& cel,
         const QString& nazwa);
    virtual ~Link() = default;

    Link(const Link&) = delete;
    Link& operator=(const Link&) = delete;

    virtual Wpis* wpis() const { return wpis_; }
    virtual std::uint64_t IDLinku() const { return id_; }
    virtual TypLinku typLinku() const { return typ_; }
    virtual QString cel() const { return cel_; }
    virtual QString nazwa() const { return nazwa_; }
    virtual bool usuniety() const { return usuniety_; }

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
