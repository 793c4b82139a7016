#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

class Dokument;
class WezelJson;
class Wpis;

// One checklist item of a card. Only ListaKontrolna::dodajElement creates items.
class ElementListyKontrolnej {
public:
    ElementListyKontrolnej(Wpis* wpis, const QString& nazwa);
    virtual ~ElementListyKontrolnej() = default;

    ElementListyKontrolnej(const ElementListyKontrolnej&) = delete;
    ElementListyKontrolnej& operator=(const ElementListyKontrolnej&) = delete;

    virtual QString nazwa() const;
    // A change tells the card; setting the current value tells nobody.
    virtual void nazwa(const QString& nazwa);
    virtual bool czyZaznaczony() const;
    virtual void czyZaznaczony(bool zaznaczony);
    // The item object: "name" "chlistitem", "uuid", "text", "checked" ("true"/"false").
    virtual void zapiszWJSON(nlohmann::json& wynik) const;
    // Reads "uuid" and "checked" of an item the list has just created.
    virtual void wczytajZJSON(const WezelJson& obiekt, QStringList& komunikaty, Dokument* dokument);

    std::string uuid;
    Wpis* const wpis;

private:
    bool czyZaznaczony_ = false;
    QString nazwa_;
};

// A card's checklist: its items in the order shown and saved, owned. Items are found by
// identity; every change tells the card once, after it is made.
class ListaKontrolna {
public:
    explicit ListaKontrolna(Wpis* wpis) : wpis_(wpis) { }
    virtual ~ListaKontrolna() = default;

    ListaKontrolna(const ListaKontrolna&) = delete;
    ListaKontrolna& operator=(const ListaKontrolna&) = delete;

    virtual std::uint64_t liczbaElementow() const;
    virtual std::uint64_t liczbaZaznaczonychElementow() const;
    // 100.0 for an empty list; not rounded.
    virtual double procentWykonaniaListy() const;
    virtual ElementListyKontrolnej* pobierzElementOIndeksie(std::uint64_t indeks) const;
    virtual ElementListyKontrolnej* dodajElement(const QString& nazwa);
    // Moves that cannot happen (first up, last down, an item of another list) tell nothing.
    virtual void przeniesElementWyzej(ElementListyKontrolnej* element);
    virtual void przeniesElementNizej(ElementListyKontrolnej* element);
    // Tells the card, then destroys the item.
    virtual void usunElement(ElementListyKontrolnej* element);
    // The checklist array (the card writes it only when the list is not empty).
    virtual void zapiszWJSON(nlohmann::json& wynik) const;
    // Appends the items of a checklist array.
    virtual void wczytajZJSON(const WezelJson& tablica, QStringList& komunikaty, Dokument* dokument);
    // The same for a tree of the JSON library.
    void wczytajZJSON(const nlohmann::json& tablica, QStringList& komunikaty, Dokument* dokument);

private:
    std::ptrdiff_t indeks(const ElementListyKontrolnej* element) const;

    std::vector<std::unique_ptr<ElementListyKontrolnej>> elementy_;
    Wpis* wpis_;
};
