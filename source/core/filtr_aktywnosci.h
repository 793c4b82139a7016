#pragma once

#include "core/male_litery.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

class AbstrakcyjnaListaAktywnosci;
class Aktywnosc;
class ListaAktywnosci;
class Wpis;

// The filter words of one pass over records that search their texts where they are
// (Aktywnosc::czyZawieraSlowaNaMiejscu), with what the pass learns of texts many records
// share: the kind texts and the translated names of values.
class SlowaFiltruNaMiejscu {
public:
    // `slowa` are already lower-case.
    explicit SlowaFiltruNaMiejscu(const QStringList& slowa);

    bool czyPuste() const { return slowa_.empty(); }

    // Whether word `i` occurs in the lower-cased text of value `wartosc` of a kind of value
    // named by the address `rodzaj`: the text is made, and searched, once per pass.
    template <class F>
    bool czyZawieraWartosci(std::size_t i, const void* rodzaj, std::uint64_t wartosc, F&& tekst)
    {
        if (i >= 64)
            return czyZawiera(i, tekst());
        ZnanaWartosc& z = znanaWartosc(rodzaj, wartosc);
        return zapamietane(z.sprawdzone, z.znalezione, i, [&] { return czyZawiera(i, tekst()); });
    }
    // Whether word `i` occurs in the lower-cased `tekst`.
    bool czyZawiera(std::size_t i, const QString& tekst);
    // The same, remembered for the text's address (for texts that many records share).
    bool czyZawieraZnany(std::size_t i, const QString& tekst);
    // Whether word `i` occurs in the translation of `klucz`, remembered for the key.
    bool czyZawieraTlumaczenia(std::size_t i, const char* klucz);
    // Whether word `i` occurs in the lower-cased text of a link: `nazwa`, or `nazwa (cel)`
    // when the two differ.
    bool czyZawieraLink(std::size_t i, const QString& nazwa, const QString& cel);
    // Whether word `i` occurs in the lower-cased `pierwszy / drugi`.
    bool czyZawieraPare(std::size_t i, const QString& pierwszy, const QString& drugi);

    // Whether every word occurs in the kind text of the kind with bit index `indeks`: known
    // once zanotujTyp() was given a record of that kind, no value before.
    std::optional<bool> czyTypZawieraWszystkie(unsigned indeks) const
    {
        const std::int8_t t = typy_[indeks];
        return t < 0 ? std::nullopt : std::optional<bool>(t != 0);
    }
    // `aktywnosc` is of that kind, and its kind text is the kind's alone.
    void zanotujTyp(unsigned indeks, const Aktywnosc& aktywnosc);

private:
    friend class Aktywnosc;
    friend class AktywnoscWpisu;
    friend class AktywnoscWpisDodano;
    friend class AktywnoscWpisDodanoKomentarz;
    friend class AktywnoscZmianaDanychProjektu;

    struct Slowo {
        QString tekst;
        SzukaneMaleLitery szukane;
        bool wNumerze; // only characters a record number's text can hold
        bool wDacie; // only characters a date's text can hold
        bool wNumerzeWpisu; // only characters of "#12:" or "#?:"
        bool wNumerzeKomentarza; // only characters of "#c:12"
    };
    // A text seen in this pass, kept alive so that its address names it alone while it is
    // here, with the words looked for in it and those found.
    struct ZnanyTekst {
        QString tekst;
        std::uint64_t sprawdzone = 0;
        std::uint64_t znalezione = 0;
    };
    static constexpr std::size_t LICZBA_ZNANYCH = 64;

    // The answer for word `i` remembered in the bits `sprawdzone` and `znalezione`, searched
    // by `szukaj` when not known yet. It is marked known only once the search has answered: a
    // search that fails (a text that could not be made) is made again when asked again.
    template <class F>
    static bool zapamietane(std::uint64_t& sprawdzone, std::uint64_t& znalezione, std::size_t i, F&& szukaj)
    {
        const std::uint64_t bit = std::uint64_t{1} << i;
        if ((sprawdzone & bit) == 0) {
            if (szukaj())
                znalezione |= bit;
            sprawdzone |= bit;
        }
        return (znalezione & bit) != 0;
    }
    // The same for a text of ASCII characters only, `przed` and the digits of `liczba`, which
    // lower-cases to itself.
    bool czyZawieraNumer(std::size_t i, std::u16string_view przed, std::uint64_t liczba, char16_t po = 0);
    // The same for the text of a card's number ("#12", "#?" without a card) followed by `po`.
    bool czyZawieraNumerWpisu(std::size_t i, const Wpis* wpis, char16_t po);

    std::vector<Slowo> slowa_;
    std::vector<ZnanyTekst> znane_;
    struct ZnanaWartosc {
        const void* rodzaj;
        std::uint64_t wartosc;
        std::uint64_t sprawdzone;
        std::uint64_t znalezione;
    };
    ZnanaWartosc& znanaWartosc(const void* rodzaj, std::uint64_t wartosc);
    // Open addressing by the address and the value: every record asks it a few times. A
    // null address marks a free slot.
    std::vector<ZnanaWartosc> wartosci_;
    std::size_t liczbaWartosci_ = 0;
    std::array<std::int8_t, 32> typy_; // by kind bit index: -1 not known yet, 0 no, 1 yes
};

// What a pass of the filter can tell of a record without reading it: the kind, the card
// types its mask test asks for, and whether its kind text is the kind's alone. A big log
// keeps it beside each record, as its records lie all over memory; records never change,
// so neither does this.
class CechyDoFiltru {
public:
    explicit CechyDoFiltru(const Aktywnosc& aktywnosc);

    // A yes or a no from what is kept; no value when only the record can tell.
    std::optional<bool> czyPasujeDoMasek(std::uint64_t maskaTypowWpisow, std::uint64_t maskaTypowAktywnosci) const
    {
        if ((bity_ & NIEZNANE) != 0)
            return std::nullopt;
        // Every record's mask test asks for its kind's bit.
        if (((std::uint64_t{1} << (bity_ & INDEKS)) & maskaTypowAktywnosci) == 0)
            return false;
        // A card-type mask holding every card type noted passes the record
        // (Aktywnosc::typyWpisowDlaMasek).
        if ((bity_ & TYPY_NIEZNANE) == 0
            && ((std::uint64_t{bity_} >> PRZESUNIECIE_TYPOW) & TYPY & ~maskaTypowWpisow) == 0)
            return true;
        return std::nullopt;
    }
    // The kind's bit index; meaningful when czyPasujeDoMasek gave a value.
    unsigned indeksTypu() const { return bity_ & INDEKS; }
    bool czyStalyTekstTypu() const { return (bity_ & (TEKST_ZMIENNY | NIEZNANE)) == 0; }

private:
    static constexpr std::uint16_t INDEKS = 0x1f;
    static constexpr unsigned PRZESUNIECIE_TYPOW = 5;
    static constexpr std::uint64_t TYPY = 0x3f; // the six card types, once shifted
    static constexpr std::uint16_t TYPY_NIEZNANE = 0x800;
    static constexpr std::uint16_t TEKST_ZMIENNY = 0x1000;
    static constexpr std::uint16_t NIEZNANE = 0x2000;

    std::uint16_t bity_;
};

// Appends to `wynik`, in order, the records of `zrodlo` that pass the words and masks.
void filtrujRekordy(const std::vector<Aktywnosc*>& zrodlo, SlowaFiltruNaMiejscu& slowa, std::uint64_t maskaTypowWpisow,
                    std::uint64_t maskaTypowAktywnosci, std::vector<Aktywnosc*>& wynik);

// The words of an activity filter text: lower-cased, split at runs of white space, no
// empty words.
QStringList slowaFiltruAktywnosci(const QString& tekstFiltru);

// The activity window's filter: empties `wynik`, then appends, in the source's order, every
// record of `zrodlo` whose kind is in the kind mask, whose card type is in the card-type
// mask (records of the project itself have none) and whose texts hold each word of the
// filter text, in any letter case (Aktywnosc::czySpelniaWarunkiFiltru). The records stay
// where they are owned.
void filtrujAktywnosci(const AbstrakcyjnaListaAktywnosci& zrodlo, const QString& tekstFiltru,
                       std::uint64_t maskaTypowWpisow, std::uint64_t maskaTypowAktywnosci, ListaAktywnosci& wynik);

// The same filter, keeping its last few results over one source, since a keystroke mostly
// adds a letter to the text or takes one back. A record that holds each word of the new
// text also holds each kept word found within one of them, so when every kept word is, and
// no toggle was turned on since, only that kept result's records are tested again; the
// same text and masks give their kept result back. A change of the source's records, of
// the texts they are searched in (pokolenieTekstowAktywnosci) or zapomnij() drops them all.
// The list given a result shares it with the filter instead of copying it. A pass that
// fails leaves the list and the kept results as they were.
class PamiecFiltruAktywnosci {
public:
    static constexpr std::size_t LICZBA_WYNIKOW = 6;

    // As filtrujAktywnosci.
    void filtruj(const AbstrakcyjnaListaAktywnosci& zrodlo, const QString& tekstFiltru, std::uint64_t maskaTypowWpisow,
                 std::uint64_t maskaTypowAktywnosci, ListaAktywnosci& wynik);
    void zapomnij();

private:
    struct Wynik {
        // As they are searched: lower-cased, compared unit by unit. Texts that differ only in
        // units that an encoding would write alike (a lone surrogate, U+FFFD) are told apart.
        QStringList slowa;
        std::uint64_t maskaTypowWpisow;
        std::uint64_t maskaTypowAktywnosci;
        std::shared_ptr<std::vector<Aktywnosc*>> aktywnosci;
    };

    // Dropped results that no list shares keep their storage for the next ones: a big log's
    // result takes megabytes, and fresh memory costs more to fill than the pass itself. So
    // does the storage of the list given a new result, once the pass has succeeded. Two of
    // the biggest are enough for the next pass and the one after it.
    static constexpr std::size_t NAJWIECEJ_ZAPASOW = 2;
    // The biggest storage kept, emptied, into the empty `cel`; nothing when none is kept.
    void wezZapas(std::vector<Aktywnosc*>& cel);
    // Neither fails: filtruj makes room for them before it changes anything.
    void zachowajZapas(std::vector<Aktywnosc*>&& pamiec);
    void oddajPamiec(std::shared_ptr<std::vector<Aktywnosc*>>&& aktywnosci);

    const AbstrakcyjnaListaAktywnosci* zrodlo_ = nullptr;
    std::uint64_t stanZrodla_ = 0;
    std::uint64_t pokolenieTekstow_ = 0;
    std::vector<Wynik> wyniki_; // the last used first
    std::vector<std::vector<Aktywnosc*>> zapas_;
};
