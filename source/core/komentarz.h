#pragma once

#include "core/narzedzia.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

class Dokument;
class WezelJson;
class Wpis;

// A dated text attached to one card; owned by the project-wide comment list.
class Komentarz {
public:
    // Takes the current time as its creation time; the number stays 0 until the list sets it.
    Komentarz(std::uint64_t id, Wpis* wpis, const QString& tresc);
    virtual ~Komentarz() = default;

    Komentarz(const Komentarz&) = delete;
    Komentarz& operator=(const Komentarz&) = delete;

    // Null only for a comment read from a file whose card does not exist.
    virtual Wpis* wpis() const { return wpis_; }
    virtual std::uint64_t IDKomentarza() const { return id_; }
    virtual std::uint64_t nrKomentarza() const { return nr_; }
    virtual void nrKomentarza(std::uint64_t nr);
    virtual QString tresc() const { return tresc_; }
    virtual void tresc(const QString& tresc);
    virtual void dataUtworzenia(PunktCzasu czas) { dataUtworzenia_ = czas; }
    virtual PunktCzasu dataUtworzenia() const { return dataUtworzenia_; }

    // The comment object. A comment without its card is written with the card ID it was
    // read with, so that saving never loses it.
    virtual void zapiszWJSON(nlohmann::json& wynik) const;
    // Reads "number", "text", "uuid" and "create_date" of a comment the list has just made.
    virtual void wczytajZJSON(const WezelJson& obiekt, QStringList& komunikaty, Dokument* dokument);

    // "#C:" and the number.
    virtual QString nrKomentarzaJakoTekst() const;
    virtual QString dataUtworzeniaJakoTekst() const;
    // The clipboard form, ending with a line feed.
    virtual QString jakoTekst() const;

    // The card ID of a comment read without its card (no card has that ID).
    void IDWpisuBezKarty(std::uint64_t id) { idWpisuBezKarty_ = id; }
    std::optional<std::uint64_t> IDWpisuBezKarty() const { return idWpisuBezKarty_; }

    std::string uuid;

private:
    Wpis* wpis_;
    std::uint64_t id_;
    std::uint64_t nr_ = 0;
    QString tresc_;
    PunktCzasu dataUtworzenia_;
    std::optional<std::uint64_t> idWpisuBezKarty_;
};
