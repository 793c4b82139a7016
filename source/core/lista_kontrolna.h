#pragma once

#include <QString>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class Wpis;

// One checklist item of a card.
class ElementListyKontrolnej {
public:
    ElementListyKontrolnej(Wpis* wpis, const QString& nazwa);
    virtual ~ElementListyKontrolnej() = default;

    ElementListyKontrolnej(const ElementListyKontrolnej&) = delete;
    ElementListyKontrolnej& operator=(const ElementListyKontrolnej&) = delete;

    virtual QString nazwa() const { return nazwa_; }
    virtual bool czyZaznaczony() const { return czyZaznaczony_; }

    std::string uuid;
    Wpis* const wpis;

private:
    bool czyZaznaczony_ = false;
    QString nazwa_;
};

// A card's checklist: its items in the order shown and saved, owned.
class ListaKontrolna {
public:
    explicit ListaKontrolna(Wpis* wpis) : wpis_(wpis) {}
    virtual ~ListaKontrolna() = default;

    ListaKontrolna(const ListaKontrolna&) = delete;
    ListaKontrolna& operator=(const ListaKontrolna&) = delete;

    virtual std::uint64_t liczbaElementow() const { return elementy_.size(); }

private:
    std::vector<std::unique_ptr<ElementListyKontrolnej>> elementy_;
    Wpis* wpis_;
};
