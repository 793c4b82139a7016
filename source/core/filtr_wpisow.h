#pragma once

#include <QString>
#include <cstdint>
#include <vector>

class GlobalnaListaWpisow;
class Wpis;

// The board's card filter: a mask of card types and a text of words, each of which must
// occur in one of a card's texts (its number, title, description, the names of its type,
// state and estimates, its two dates, its comments and their numbers), ignoring case.
class FiltrWpisow {
public:
    // Keeps the text lower-cased.
    void ustaw(const QString& tekst, std::uint64_t maskaTypow);
    const QString& tekst() const { return tekst_; }
    std::uint64_t maskaTypow() const { return maskaTypow_; }

    // The cards of the list that pass, in list order.
    void filtruj(const GlobalnaListaWpisow& lista, std::vector<Wpis*>& wynik) const;

private:
    QString tekst_;
    std::uint64_t maskaTypow_ = 0;
};
