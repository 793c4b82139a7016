#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string_view>

// A read-only view of one value of a parsed JSON text, as the project-file readers see
// it. Cheap to copy; valid while the parse that made it lives. A key given more than
// once counts with its last value, as in the JSON library's tree. A number without a
// fraction or an exponent is an integer: without a sign when it is not below zero,
// with one otherwise; any other number is a fraction.
class WezelJson {
public:
    enum class Rodzaj : std::uint8_t { brak, null, logiczna, bezZnaku, zeZnakiem, ulamek, tekst, tablica, obiekt };

    // No value at all (a missing member).
    WezelJson() = default;

    Rodzaj rodzaj() const;
    bool czyJest() const { return jest_; }
    bool czyObiekt() const { return rodzaj() == Rodzaj::obiekt; }
    bool czyTablica() const { return rodzaj() == Rodzaj::tablica; }
    bool czyTekst() const { return rodzaj() == Rodzaj::tekst; }

    // The member's value; no value when it is missing or this is not an object.
    WezelJson czlon(std::string_view klucz) const;
    // For a text, its UTF-8 bytes; empty for anything else.
    std::string_view tekst() const;
    // For an integer, its value; 0 for anything else.
    std::uint64_t bezZnaku() const;
    std::int64_t zeZnakiem() const;

    // The elements of an array, in order; none for any other value.
    class Iterator {
    public:
        bool operator!=(const Iterator& inny) const;
        Iterator& operator++();
        WezelJson operator*() const;

    private:
        friend class WezelJson;
        alignas(8) unsigned char dane_[16]{};
    };
    Iterator begin() const;
    Iterator end() const;
    std::size_t liczbaElementow() const;

private:
    friend class DostepDoWezla;
    alignas(8) unsigned char dane_[16]{};
    bool jest_ = false;
};

// A JSON text parsed and kept, and its root.
class DokumentJson {
public:
    DokumentJson();
    ~DokumentJson();
    DokumentJson(const DokumentJson&) = delete;
    DokumentJson& operator=(const DokumentJson&) = delete;

    // Bytes after a text that the parse may read, without parsing them.
    static constexpr std::size_t zapas = 64;

    // Parses the text; false when it is not one valid JSON value. An integer beyond 64
    // bits becomes a fraction, as in the JSON library's tree. When `zZapasem`, `zapas`
    // bytes after the text may be read, which spares a copy. The previous root is no
    // longer valid.
    bool parsuj(const char* tekst, std::size_t dlugosc, bool zZapasem = false);
    // A tree of the JSON library, as a reader of its text would see it.
    void parsuj(const nlohmann::json& drzewo);
    WezelJson korzen() const;

private:
    struct Dane;
    std::unique_ptr<Dane> dane_;
};

// The elements of a JSON array one at a time: from a parsed array, or straight from a
// file being read, where the whole array never exists at once.
class ElementyJson {
public:
    virtual ~ElementyJson() = default;
    // How many there are: a hint for reserving room.
    virtual std::size_t liczba() const = 0;
    // The next element, valid until the next call; false after the last.
    virtual bool nastepny(WezelJson& element) = 0;
};

class ElementyTablicy final : public ElementyJson {
public:
    // `tablica` must be an array.
    explicit ElementyTablicy(const WezelJson& tablica);
    std::size_t liczba() const override;
    bool nastepny(WezelJson& element) override;

private:
    WezelJson tablica_;
    WezelJson::Iterator biezacy_;
    WezelJson::Iterator koniec_;
};

// A section of the project file: an object holding a few counters and an "items" array,
// which may be read element by element.
class SekcjaJson {
public:
    virtual ~SekcjaJson() = default;
    // The section's object; its "items" member need not be in it.
    virtual WezelJson obiekt() = 0;
    // The elements of "items"; null when the section has no array of that name.
    virtual ElementyJson* elementy() = 0;
};

class SekcjaWezla final : public SekcjaJson {
public:
    // `obiekt` must be an object.
    explicit SekcjaWezla(const WezelJson& obiekt);
    WezelJson obiekt() override;
    ElementyJson* elementy() override;

private:
    WezelJson obiekt_;
    std::unique_ptr<ElementyTablicy> elementy_;
};

// A section given as a tree of the JSON library, as a reader of its text would see it.
class SekcjaDrzewa final : public SekcjaJson {
public:
    // `sekcja` must be an object.
    explicit SekcjaDrzewa(const nlohmann::json& sekcja);
    WezelJson obiekt() override;
    ElementyJson* elementy() override;

private:
    DokumentJson dokument_;
    std::unique_ptr<SekcjaWezla> sekcja_;
};
