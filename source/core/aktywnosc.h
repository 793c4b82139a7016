#pragma once

#include "core/male_litery.h"
#include "core/narzedzia.h"
#include "core/wezel_json.h"
#include "core/wpis.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

class Dokument;
class ElementListyKontrolnej;
class Komentarz;
class Link;
class ListaAktywnosci;
class SlowaFiltruNaMiejscu;

// The kind of an activity record: one bit per record class, stored in files as that
// number. The current-estimate kind came last, so it is not next to the initial one.
enum class TypAktywnosci : std::uint64_t {
    wpisDodano = 0x1,
    wpisZmienionoTyp = 0x2,
    wpisZmienionoTytul = 0x4,
    wpisZmienionoOpis = 0x8,
    wpisZmienionoPoczatkoweOszacowanie = 0x10,
    wpisZmienionoStatus = 0x20,
    wpisDodanoKomentarz = 0x40,
    projektZmienionoNazwe = 0x80,
    projektZmienionoOpis = 0x100,
    wpisDodanoElementListyKontrolnej = 0x200,
    wpisZmienionoTrescElementListyKontrolnej = 0x400,
    wpisZmienionoZaznaczenieElementListyKontrolnej = 0x800,
    wpisUsunietoElementListyKontrolnej = 0x1000,
    wpisDodanoLink = 0x2000,
    wpisUsunietoLink = 0x4000,
    wpisZmieninoNazweLinku = 0x8000,
    wpisZmienionoAktualneOszacowanie = 0x10000,
};

bool czyWartoscToElementEnumeracjiTypuAktywnosci(std::uint64_t wartosc);

// The state of what the records' searched texts are made from besides the records (the
// interface language): when it changes, a filter result kept over records is dropped.
std::uint64_t pokolenieTekstowAktywnosci();

// One record of the activity log. Records are made once (by the log's factories or its
// loader) and never change afterwards; every text is computed when asked, so translated
// parts follow the current language and card, comment and link numbers are read live.
class Aktywnosc {
public:
    virtual ~Aktywnosc() = default;

    Aktywnosc(const Aktywnosc&) = delete;
    Aktywnosc& operator=(const Aktywnosc&) = delete;

    virtual TypAktywnosci typAktywnosci() const;
    // The kind as text: the translation of its key.
    QString typAktywnosciJakoTekst() const;
    virtual const char* kluczTypuAktywnosci() const = 0;
    // Empty when the kind has no old (new) value.
    virtual QString poprzedniaWartoscJakoTekst() const = 0;
    virtual QString nowaWartoscJakoTekst() const = 0;
    virtual QString krotkiOpisZmiany() const = 0;
    // Drawable id of the kind's icon.
    virtual const char* ikona() const = 0;
    // What was changed, and the item within it (empty where there is none).
    virtual QString element() const = 0;
    virtual QString podelement() const = 0;
    // The clipboard form: several lines, no line feed at the end.
    virtual QString jakoTekst() const = 0;
    // "#A" and the number.
    virtual QString nrAktywnosciJakoTekst() const;
    virtual QString dataUtworzeniaJakoTekst() const;
    // `slowa` are already lower-case; the masks are unions of TypWpisu and TypAktywnosci bits.
    virtual bool czySpelniaWarunkiFiltru(const QStringList& slowa, std::uint64_t maskaTypowWpisow,
                                         std::uint64_t maskaTypowAktywnosci) const;
    // The part of the filter that the masks decide; never passes a record whose kind bit the
    // kind mask lacks.
    virtual bool czyPasujeDoMasek(std::uint64_t maskaTypowWpisow, std::uint64_t maskaTypowAktywnosci) const;
    // The card-type bits that czyPasujeDoMasek looks at: a card-type mask holding all of
    // them passes the record as far as its card type goes. None for a record of the
    // project; every bit for one that no card-type mask passes.
    virtual std::uint64_t typyWpisowDlaMasek() const { return 0; }
    // The texts the filter searches (the kind, the old and the new value, the number, the
    // date, the element and the sub-element), lower-cased, joined by line feeds: a filter
    // word holds no white space, so it never spans two of them.
    QString tekstDoFiltru() const;
    // Whether every word occurs in the searched texts, found where they are, without making
    // tekstDoFiltru(): a record whose kind text holds a word is decided without its own
    // texts, names of values are searched once per pass, the number and the date are only
    // made for a word they can hold, and the rest are lower-cased as they are searched. No
    // text is kept per record: a big log's texts would take more memory than the records.
    bool czyZawieraSlowaNaMiejscu(SlowaFiltruNaMiejscu& slowa) const;
    // Whether kluczTypuAktywnosci() depends on more than the kind.
    virtual bool czyKluczTypuZmienny() const { return false; }
    // Asks the memory for the texts czyZawieraSlowaNaMiejscu reads first, so that a pass
    // has many records' texts on their way at once instead of waiting for each in turn.
    virtual void wyprzedzTekstyDoFiltru() const { }

    // The record object of the "activities" section.
    virtual void zapiszWJSON(nlohmann::json& wyjscie) const;
    virtual void zapiszWJSONPolaDodatkoweAktywnosci(nlohmann::json& wyjscie) const = 0;
    // False drops the record (silently: the reasons that deserve a message add it).
    virtual bool wczytajZJSON(const WezelJson& obiekt, QStringList& komunikaty, Dokument* dokument);
    virtual bool wczytajZJSONPolaDodatkoweAktywnosci(const WezelJson& obiekt, QStringList& komunikaty,
                                                     Dokument* dokument) = 0;

    std::uint64_t IDAktywnosci() const { return id_; }
    std::uint64_t nrAktywnosci() const { return nr_; }
    // Only the log numbers a record.
    void nrAktywnosci(std::uint64_t nr) { nr_ = nr; }
    PunktCzasu dataUtworzenia() const { return dataUtworzenia_; }

    // JSON "uuid".
    std::string uuid;

protected:
    // Creating a record of a change made at `czas`.
    Aktywnosc(TypAktywnosci typ, std::uint64_t id, PunktCzasu czas);
    // An empty record for the loader to fill.
    explicit Aktywnosc(TypAktywnosci typ);

    // The common clipboard form; the sub-element line and the short description only
    // where the class asks for them.
    QString zlozJakoTekst(bool zPodelementem, bool zOpisemZmiany) const;
    // Whether every word occurs in one of the searched texts.
    bool czyZawieraSlowa(const QStringList& slowa) const;
    // Whether word `i` of `slowa` occurs in the new value's (the element's) text, lower-cased:
    // a class that joins its text from parts may look in each part instead of joining them,
    // as a word holds no white space and so never spans a space or a line feed.
    virtual bool czyNowaWartoscZawiera(SlowaFiltruNaMiejscu& slowa, std::size_t i) const;
    virtual bool czyPoprzedniaWartoscZawiera(SlowaFiltruNaMiejscu& slowa, std::size_t i) const;
    virtual bool czyElementZawiera(SlowaFiltruNaMiejscu& slowa, std::size_t i) const;
    virtual bool czyPodelementZawiera(SlowaFiltruNaMiejscu& slowa, std::size_t i) const;

private:
    std::uint64_t id_;
    std::uint64_t nr_ = 0;
    PunktCzasu dataUtworzenia_;
    TypAktywnosci typ_;
};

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
        const std::uint64_t bit = std::uint64_t{1} << i;
        if ((z.sprawdzone & bit) == 0) {
            z.sprawdzone |= bit;
            if (czyZawiera(i, tekst()))
                z.znalezione |= bit;
        }
        return (z.znalezione & bit) != 0;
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

// A record about one card: it keeps a snapshot of the card's values at the change, the
// changed one holding its old value, and the card itself (null when a file named no card,
// or a card that does not exist).
class AktywnoscWpisu : public Aktywnosc {
public:
    // "#12: Title", or "#?: Title" without a card.
    QString element() const override;
    QString podelement() const override;
    bool czyPasujeDoMasek(std::uint64_t maskaTypowWpisow, std::uint64_t maskaTypowAktywnosci) const override;
    std::uint64_t typyWpisowDlaMasek() const override;
    void wyprzedzTekstyDoFiltru() const override;
    void zapiszWJSONPolaDodatkoweAktywnosci(nlohmann::json& wyjscie) const override;
    bool wczytajZJSONPolaDodatkoweAktywnosci(const WezelJson& obiekt, QStringList& komunikaty,
                                             Dokument* dokument) override;

    Wpis* wpis() const { return wpis_; }
    QString tytulWpisu() const { return tytul_; }
    QString opisWpisu() const { return opis_; }
    OszacowanieWpisu oszacowaniePoczatkoweWpisu() const { return oszacowaniePoczatkowe_; }
    OszacowanieWpisu oszacowanieAktualneWpisu() const { return oszacowanieAktualne_; }
    TypWpisu typWpisu() const { return typ_; }
    StatusWpisu statusWpisu() const { return status_; }
    // The card ID of a record read without its card (no card has that ID).
    std::optional<std::uint64_t> IDWpisuBezKarty() const;

protected:
    AktywnoscWpisu(TypAktywnosci typ, std::uint64_t id, PunktCzasu czas, Wpis* wpis);
    explicit AktywnoscWpisu(TypAktywnosci typ);

    // "#12" from the live card, "#?" without one.
    QString numerWpisuJakoTekst() const;
    bool czyElementZawiera(SlowaFiltruNaMiejscu& slowa, std::size_t i) const override;
    // Reads "new_story_data" after the card keys; no value when the record must be dropped.
    WezelJson wczytajNowyStan(const WezelJson& obiekt, QStringList& komunikaty, Dokument* dokument);

    // The snapshot.
    QString tytul_;
    QString opis_;
    OszacowanieWpisu oszacowaniePoczatkowe_ = OszacowanieWpisu{0};
    OszacowanieWpisu oszacowanieAktualne_ = OszacowanieWpisu{0};
    TypWpisu typ_ = TypWpisu{0};
    StatusWpisu status_ = StatusWpisu{0};
    Wpis* wpis_ = nullptr;

private:
    // The "story_id" a loaded record was read with, written back while its card is
    // missing so that a save does not cut the record off its card for good.
    std::uint64_t IDWpisuZPliku_ = 0;
    bool czyIDWpisuZPliku_ = false;
};

class AktywnoscWpisDodano : public AktywnoscWpisu {
public:
    AktywnoscWpisDodano(std::uint64_t id, PunktCzasu czas, Wpis* wpis);
    AktywnoscWpisDodano();

    void wyprzedzTekstyDoFiltru() const override;
    const char* kluczTypuAktywnosci() const override;
    QString poprzedniaWartoscJakoTekst() const override;
    QString nowaWartoscJakoTekst() const override;
    QString krotkiOpisZmiany() const override;
    const char* ikona() const override;
    QString jakoTekst() const override;

protected:
    bool czyNowaWartoscZawiera(SlowaFiltruNaMiejscu& slowa, std::size_t i) const override;
};

// A change of one of the card's own values (type, title, description, either estimate,
// state): the snapshot holds the old value, the record the new one. The six kinds differ
// only in the data of their `Cechy`.
template <class T>
class AktywnoscZmianaWartosciWpisu : public AktywnoscWpisu {
public:
    struct Cechy {
        TypAktywnosci typ;
        const char* kluczTypu; // the kind as text
        const char* kluczOpisu; // the short description, from the old value to the new one
        const char* ikona;
        // The member of "new_story_data" (as of "old_story_data" for the old value).
        const char* kluczJSON;
        // The snapshot field that holds the old value.
        T (AktywnoscWpisu::*staraWartosc)() const;
        // The new value from "new_story_data", with its default when missing or invalid.
        T (*wczytajNowaWartosc)(const WezelJson& nowy, const Wpis* wpis);
    };

    const char* kluczTypuAktywnosci() const override;
    QString poprzedniaWartoscJakoTekst() const override;
    QString nowaWartoscJakoTekst() const override;
    QString krotkiOpisZmiany() const override;
    const char* ikona() const override;
    QString jakoTekst() const override;
    void zapiszWJSONPolaDodatkoweAktywnosci(nlohmann::json& wyjscie) const override;
    bool wczytajZJSONPolaDodatkoweAktywnosci(const WezelJson& obiekt, QStringList& komunikaty,
                                             Dokument* dokument) override;
    void wyprzedzTekstyDoFiltru() const override;

protected:
    // The caller puts the old value into its snapshot field.
    AktywnoscZmianaWartosciWpisu(const Cechy& cechy, std::uint64_t id, PunktCzasu czas, Wpis* wpis, T nowa);
    explicit AktywnoscZmianaWartosciWpisu(const Cechy& cechy);

    bool czyPoprzedniaWartoscZawiera(SlowaFiltruNaMiejscu& slowa, std::size_t i) const override;
    bool czyNowaWartoscZawiera(SlowaFiltruNaMiejscu& slowa, std::size_t i) const override;

    T nowaWartosc_{};

private:
    const Cechy& cechy_;
};

class AktywnoscWpisZmienionoTyp : public AktywnoscZmianaWartosciWpisu<TypWpisu> {
public:
    AktywnoscWpisZmienionoTyp(std::uint64_t id, PunktCzasu czas, Wpis* wpis, TypWpisu stary, TypWpisu nowy);
    AktywnoscWpisZmienionoTyp();

    // Both the old and the new type must be selected.
    bool czyPasujeDoMasek(std::uint64_t maskaTypowWpisow, std::uint64_t maskaTypowAktywnosci) const override;
    std::uint64_t typyWpisowDlaMasek() const override;
};

class AktywnoscWpisZmienionoTytul : public AktywnoscZmianaWartosciWpisu<QString> {
public:
    AktywnoscWpisZmienionoTytul(std::uint64_t id, PunktCzasu czas, Wpis* wpis, const QString& stary,
                                const QString& nowy);
    AktywnoscWpisZmienionoTytul();
};

class AktywnoscWpisZmienionoOpis : public AktywnoscZmianaWartosciWpisu<QString> {
public:
    AktywnoscWpisZmienionoOpis(std::uint64_t id, PunktCzasu czas, Wpis* wpis, const QString& stary,
                               const QString& nowy);
    AktywnoscWpisZmienionoOpis();
};

class AktywnoscWpisZmienionoPoczatkoweOszacowanie : public AktywnoscZmianaWartosciWpisu<OszacowanieWpisu> {
public:
    AktywnoscWpisZmienionoPoczatkoweOszacowanie(std::uint64_t id, PunktCzasu czas, Wpis* wpis, OszacowanieWpisu stare,
                                                OszacowanieWpisu nowe);
    AktywnoscWpisZmienionoPoczatkoweOszacowanie();
};

class AktywnoscWpisZmienionoAktualneOszacowanie : public AktywnoscZmianaWartosciWpisu<OszacowanieWpisu> {
public:
    AktywnoscWpisZmienionoAktualneOszacowanie(std::uint64_t id, PunktCzasu czas, Wpis* wpis, OszacowanieWpisu stare,
                                              OszacowanieWpisu nowe);
    AktywnoscWpisZmienionoAktualneOszacowanie();
};

class AktywnoscWpisZmienionoStatus : public AktywnoscZmianaWartosciWpisu<StatusWpisu> {
public:
    AktywnoscWpisZmienionoStatus(std::uint64_t id, PunktCzasu czas, Wpis* wpis, StatusWpisu stary, StatusWpisu nowy);
    AktywnoscWpisZmienionoStatus();
};

class AktywnoscWpisDodanoKomentarz : public AktywnoscWpisu {
public:
    AktywnoscWpisDodanoKomentarz(std::uint64_t id, PunktCzasu czas, Wpis* wpis, Komentarz* komentarz);
    AktywnoscWpisDodanoKomentarz();

    const char* kluczTypuAktywnosci() const override;
    QString poprzedniaWartoscJakoTekst() const override;
    QString nowaWartoscJakoTekst() const override;
    QString krotkiOpisZmiany() const override;
    const char* ikona() const override;
    QString jakoTekst() const override;
    void zapiszWJSONPolaDodatkoweAktywnosci(nlohmann::json& wyjscie) const override;
    bool wczytajZJSONPolaDodatkoweAktywnosci(const WezelJson& obiekt, QStringList& komunikaty,
                                             Dokument* dokument) override;

    void wyprzedzTekstyDoFiltru() const override;

    Komentarz* komentarz() const { return komentarz_; }

protected:
    bool czyNowaWartoscZawiera(SlowaFiltruNaMiejscu& slowa, std::size_t i) const override;

private:
    Komentarz* komentarz_ = nullptr;
    QString trescKomentarza_;
};

// The four checklist item records keep the item's UUID and show a sub-element line.
class AktywnoscElementuListyKontrolnej : public AktywnoscWpisu {
public:
    const char* ikona() const override;
    QString jakoTekst() const override;

protected:
    AktywnoscElementuListyKontrolnej(TypAktywnosci typ, std::uint64_t id, PunktCzasu czas, Wpis* wpis,
                                     ElementListyKontrolnej* element);
    explicit AktywnoscElementuListyKontrolnej(TypAktywnosci typ);

    // Reads "new_story_data" and its "uuid"; no value when the record must be dropped.
    WezelJson wczytajNowyStanElementu(const WezelJson& obiekt, QStringList& komunikaty, Dokument* dokument);

    std::string uuidElementu_;
};

// A checklist item added or removed: the item's text is the new value or the old one.
class AktywnoscDodanoLubUsunietoElementListyKontrolnej : public AktywnoscElementuListyKontrolnej {
public:
    struct Cechy {
        TypAktywnosci typ;
        const char* kluczTypu;
        const char* kluczOpisu; // with the item's text
    };

    const char* kluczTypuAktywnosci() const override;
    QString poprzedniaWartoscJakoTekst() const override;
    QString nowaWartoscJakoTekst() const override;
    QString krotkiOpisZmiany() const override;
    QString podelement() const override;
    void zapiszWJSONPolaDodatkoweAktywnosci(nlohmann::json& wyjscie) const override;
    bool wczytajZJSONPolaDodatkoweAktywnosci(const WezelJson& obiekt, QStringList& komunikaty,
                                             Dokument* dokument) override;
    void wyprzedzTekstyDoFiltru() const override;

protected:
    AktywnoscDodanoLubUsunietoElementListyKontrolnej(const Cechy& cechy, std::uint64_t id, PunktCzasu czas, Wpis* wpis,
                                                     ElementListyKontrolnej* element);
    explicit AktywnoscDodanoLubUsunietoElementListyKontrolnej(const Cechy& cechy);

private:
    bool czyUsunieto() const { return typAktywnosci() == TypAktywnosci::wpisUsunietoElementListyKontrolnej; }

    const Cechy& cechy_;
    QString trescElementu_;
};

class AktywnoscWpisDodanoElementListyKontrolnej : public AktywnoscDodanoLubUsunietoElementListyKontrolnej {
public:
    AktywnoscWpisDodanoElementListyKontrolnej(std::uint64_t id, PunktCzasu czas, Wpis* wpis,
                                              ElementListyKontrolnej* element);
    AktywnoscWpisDodanoElementListyKontrolnej();
};

class AktywnoscWpisUsunietoElementListyKontrolnej : public AktywnoscDodanoLubUsunietoElementListyKontrolnej {
public:
    AktywnoscWpisUsunietoElementListyKontrolnej(std::uint64_t id, PunktCzasu czas, Wpis* wpis,
                                                ElementListyKontrolnej* element);
    AktywnoscWpisUsunietoElementListyKontrolnej();
};

class AktywnoscWpisZmienionoZaznaczenieElementListyKontrolnej : public AktywnoscElementuListyKontrolnej {
public:
    AktywnoscWpisZmienionoZaznaczenieElementListyKontrolnej(std::uint64_t id, PunktCzasu czas, Wpis* wpis,
                                                            ElementListyKontrolnej* element, bool stare, bool nowe);
    AktywnoscWpisZmienionoZaznaczenieElementListyKontrolnej();

    const char* kluczTypuAktywnosci() const override;
    QString poprzedniaWartoscJakoTekst() const override;
    QString nowaWartoscJakoTekst() const override;
    QString krotkiOpisZmiany() const override;
    QString podelement() const override;
    void zapiszWJSONPolaDodatkoweAktywnosci(nlohmann::json& wyjscie) const override;
    bool wczytajZJSONPolaDodatkoweAktywnosci(const WezelJson& obiekt, QStringList& komunikaty,
                                             Dokument* dokument) override;

protected:
    bool czyPoprzedniaWartoscZawiera(SlowaFiltruNaMiejscu& slowa, std::size_t i) const override;
    bool czyNowaWartoscZawiera(SlowaFiltruNaMiejscu& slowa, std::size_t i) const override;

private:
    QString trescElementu_;
    bool staraWartosc_ = false;
    bool nowaWartosc_ = false;
};

class AktywnoscWpisZmienionoTrescElementListyKontrolnej : public AktywnoscElementuListyKontrolnej {
public:
    AktywnoscWpisZmienionoTrescElementListyKontrolnej(std::uint64_t id, PunktCzasu czas, Wpis* wpis,
                                                      ElementListyKontrolnej* element, const QString& stara,
                                                      const QString& nowa);
    AktywnoscWpisZmienionoTrescElementListyKontrolnej();

    const char* kluczTypuAktywnosci() const override;
    QString poprzedniaWartoscJakoTekst() const override;
    QString nowaWartoscJakoTekst() const override;
    QString krotkiOpisZmiany() const override;
    QString podelement() const override;
    void zapiszWJSONPolaDodatkoweAktywnosci(nlohmann::json& wyjscie) const override;
    bool wczytajZJSONPolaDodatkoweAktywnosci(const WezelJson& obiekt, QStringList& komunikaty,
                                             Dokument* dokument) override;

protected:
    bool czyPodelementZawiera(SlowaFiltruNaMiejscu& slowa, std::size_t i) const override;

private:
    QString staraTresc_;
    QString nowaTresc_;
};

// The three link records name a stored file or a link after the link's current kind.
class AktywnoscLinku : public AktywnoscWpisu {
public:
    struct Cechy {
        TypAktywnosci typ;
        const char* kluczTypuLinku;
        const char* kluczTypuPliku;
        // The short description, with two texts.
        const char* kluczOpisuLinku;
        const char* kluczOpisuPliku;
    };

    const char* kluczTypuAktywnosci() const override;
    // The kind text follows the link's current kind.
    bool czyKluczTypuZmienny() const override { return true; }
    void wyprzedzTekstyDoFiltru() const override;
    const char* ikona() const override;

    Link* link() const { return link_; }

protected:
    AktywnoscLinku(const Cechy& cechy, std::uint64_t id, PunktCzasu czas, Wpis* wpis, Link* link);
    explicit AktywnoscLinku(const Cechy& cechy);

    QString opisZmiany(const QString& pierwszy, const QString& drugi) const;
    // Reads "new_story_data" with the link it names and its "target"; no value when the record
    // must be dropped.
    WezelJson wczytajNowyStanLinku(const WezelJson& obiekt, QStringList& komunikaty, Dokument* dokument);

    Link* link_ = nullptr;
    QString cel_;

private:
    const Cechy& cechy_;
};

// A link added or deleted: its text is the new value or the old one.
class AktywnoscDodanoLubUsunietoLink : public AktywnoscLinku {
public:
    QString poprzedniaWartoscJakoTekst() const override;
    QString nowaWartoscJakoTekst() const override;
    QString krotkiOpisZmiany() const override;
    QString podelement() const override;
    QString jakoTekst() const override;
    void zapiszWJSONPolaDodatkoweAktywnosci(nlohmann::json& wyjscie) const override;
    bool wczytajZJSONPolaDodatkoweAktywnosci(const WezelJson& obiekt, QStringList& komunikaty,
                                             Dokument* dokument) override;

protected:
    AktywnoscDodanoLubUsunietoLink(const Cechy& cechy, std::uint64_t id, PunktCzasu czas, Wpis* wpis, Link* link);
    explicit AktywnoscDodanoLubUsunietoLink(const Cechy& cechy);

    bool czyPoprzedniaWartoscZawiera(SlowaFiltruNaMiejscu& slowa, std::size_t i) const override;
    bool czyNowaWartoscZawiera(SlowaFiltruNaMiejscu& slowa, std::size_t i) const override;
    bool czyPodelementZawiera(SlowaFiltruNaMiejscu& slowa, std::size_t i) const override;

private:
    bool czyUsunieto() const { return typAktywnosci() == TypAktywnosci::wpisUsunietoLink; }

    QString nazwa_;
};

class AktywnoscWpisDodanoLink : public AktywnoscDodanoLubUsunietoLink {
public:
    AktywnoscWpisDodanoLink(std::uint64_t id, PunktCzasu czas, Wpis* wpis, Link* link);
    AktywnoscWpisDodanoLink();
};

class AktywnoscWpisUsunietoLink : public AktywnoscDodanoLubUsunietoLink {
public:
    AktywnoscWpisUsunietoLink(std::uint64_t id, PunktCzasu czas, Wpis* wpis, Link* link);
    AktywnoscWpisUsunietoLink();
};

class AktywnoscWpisZmieninoNazweLinku : public AktywnoscLinku {
public:
    AktywnoscWpisZmieninoNazweLinku(std::uint64_t id, PunktCzasu czas, Wpis* wpis, Link* link,
                                    const QString& staraNazwa, const QString& nowaNazwa);
    AktywnoscWpisZmieninoNazweLinku();

    QString poprzedniaWartoscJakoTekst() const override;
    QString nowaWartoscJakoTekst() const override;
    QString krotkiOpisZmiany() const override;
    QString podelement() const override;
    QString jakoTekst() const override;
    void zapiszWJSONPolaDodatkoweAktywnosci(nlohmann::json& wyjscie) const override;
    bool wczytajZJSONPolaDodatkoweAktywnosci(const WezelJson& obiekt, QStringList& komunikaty,
                                             Dokument* dokument) override;

protected:
    bool czyPodelementZawiera(SlowaFiltruNaMiejscu& slowa, std::size_t i) const override;

private:
    QString staraNazwa_;
    QString nowaNazwa_;
};

// The two project records have no card: no snapshot, no card-type test. They keep the
// old and the new text of one project value and differ only in the data of their `Cechy`.
class AktywnoscZmianaDanychProjektu : public Aktywnosc {
public:
    struct Cechy {
        TypAktywnosci typ;
        const char* kluczTypu;
        const char* kluczOpisu;
        // The member of "old_data" and "new_data".
        const char* kluczJSON;
        // The translation key of the text a missing member reads as; null for empty.
        const char* kluczDomyslnej;
    };

    const char* kluczTypuAktywnosci() const override;
    QString poprzedniaWartoscJakoTekst() const override;
    QString nowaWartoscJakoTekst() const override;
    QString krotkiOpisZmiany() const override;
    const char* ikona() const override;
    QString element() const override;
    QString podelement() const override;
    QString jakoTekst() const override;
    bool czyPasujeDoMasek(std::uint64_t maskaTypowWpisow, std::uint64_t maskaTypowAktywnosci) const override;
    void zapiszWJSONPolaDodatkoweAktywnosci(nlohmann::json& wyjscie) const override;
    bool wczytajZJSONPolaDodatkoweAktywnosci(const WezelJson& obiekt, QStringList& komunikaty,
                                             Dokument* dokument) override;

protected:
    AktywnoscZmianaDanychProjektu(const Cechy& cechy, std::uint64_t id, PunktCzasu czas, const QString& stara,
                                  const QString& nowa);
    explicit AktywnoscZmianaDanychProjektu(const Cechy& cechy);

    bool czyElementZawiera(SlowaFiltruNaMiejscu& slowa, std::size_t i) const override;

private:
    const Cechy& cechy_;
    QString stara_;
    QString nowa_;
};

class AktywnoscProjektZmienionoNazwe : public AktywnoscZmianaDanychProjektu {
public:
    AktywnoscProjektZmienionoNazwe(std::uint64_t id, PunktCzasu czas, const QString& stara, const QString& nowa);
    AktywnoscProjektZmienionoNazwe();
};

class AktywnoscProjektZmienionoOpis : public AktywnoscZmianaDanychProjektu {
public:
    AktywnoscProjektZmienionoOpis(std::uint64_t id, PunktCzasu czas, const QString& stary, const QString& nowy);
    AktywnoscProjektZmienionoOpis();
};

// What the activity window browses: the whole log or one card's list.
class AbstrakcyjnaListaAktywnosci {
public:
    virtual ~AbstrakcyjnaListaAktywnosci() = default;

    virtual std::uint64_t liczbaAktywnosci() const = 0;
    // No bounds test: the caller keeps the index below liczbaAktywnosci().
    virtual Aktywnosc* pobierzAktywnoscOIndeksie(std::uint64_t indeks) const = 0;

    // Appends to `wynik`, in order, the records that pass the activity window's filter
    // (Aktywnosc::czySpelniaWarunkiFiltru); the words are made ready once for the pass.
    void filtruj(const QStringList& slowa, std::uint64_t maskaTypowWpisow, std::uint64_t maskaTypowAktywnosci,
                 ListaAktywnosci& wynik) const;
    // The same with the words made ready, appending to a vector.
    void filtrujDo(SlowaFiltruNaMiejscu& slowa, std::uint64_t maskaTypowWpisow, std::uint64_t maskaTypowAktywnosci,
                   std::vector<Aktywnosc*>& wynik) const;

    // What the list keeps of each record for a pass, by index; null when it keeps nothing.
    virtual const CechyDoFiltru* cechyDoFiltru() const { return nullptr; }

    // A mark of the records held: a new one, unlike that of any other list, whenever one is
    // added or removed. What keeps a result computed over the list compares it.
    std::uint64_t stanZawartosci() const { return stanZawartosci_; }

    // Whether every record held passes these masks, told from what was noted of each record
    // as it came, without visiting them: an unfiltered log then needs no pass over records
    // that lie all over memory. False when the list was not told its records one by one.
    bool czyKazdaPasujeDoMasek(std::uint64_t maskaTypowWpisow, std::uint64_t maskaTypowAktywnosci) const;

protected:
    friend class ListaAktywnosci;

    AbstrakcyjnaListaAktywnosci();
    AbstrakcyjnaListaAktywnosci(const AbstrakcyjnaListaAktywnosci&) = default;
    AbstrakcyjnaListaAktywnosci& operator=(const AbstrakcyjnaListaAktywnosci&) = default;
    // Every change of the records held calls it.
    void zmienionoZawartosc();
    // What the masks of a record added ask for; forgetting it all when the list empties, or
    // knowing nothing of records set wholesale.
    void zanotujMaski(const Aktywnosc& aktywnosc);
    void wyczyscMaski();
    void nieznaneMaski();

private:
    std::uint64_t stanZawartosci_;
    std::uint64_t typyWpisowRekordow_ = 0;
    std::uint64_t typyAktywnosciRekordow_ = 0;
    bool znaneMaski_ = true;
};

// Appends to `wynik`, in order, the records of `zrodlo` that pass the words and masks.
void filtrujRekordy(const std::vector<Aktywnosc*>& zrodlo, SlowaFiltruNaMiejscu& slowa, std::uint64_t maskaTypowWpisow,
                    std::uint64_t maskaTypowAktywnosci, std::vector<Aktywnosc*>& wynik);

// A list of records it does not own: a card's own records, or a filtered view of a list.
class ListaAktywnosci : public AbstrakcyjnaListaAktywnosci {
public:
    std::uint64_t liczbaAktywnosci() const override;
    Aktywnosc* pobierzAktywnoscOIndeksie(std::uint64_t indeks) const override;
    // Empties the list; the records stay where they are owned.
    virtual void odlaczWszystkieAktywnosci();
    virtual void dodajAktywnosc(Aktywnosc* aktywnosc);
    // Holds exactly these records, in this order.
    void ustawAktywnosci(const std::vector<Aktywnosc*>& aktywnosci);
    // The same without a copy: the list shares their storage, which nobody changes, until
    // it is changed itself.
    void ustawWspolne(std::shared_ptr<const std::vector<Aktywnosc*>> aktywnosci);
    // Holds every record of `zrodlo`, in its order, knowing what it knows of their masks.
    void ustawWszystkieZ(const AbstrakcyjnaListaAktywnosci& zrodlo);
    // Its own storage, emptied, for a list about to be set anew to be built in: a big log's
    // list takes megabytes, and fresh memory costs more to fill than a pass over the log.
    // The list is left empty.
    std::vector<Aktywnosc*> oddajPamiec();

private:
    const std::vector<Aktywnosc*>& rekordy() const { return wspolne_ ? *wspolne_ : aktywnosci_; }
    // Makes the records its own before a change.
    void przejmijWspolne();

    std::vector<Aktywnosc*> aktywnosci_;
    std::shared_ptr<const std::vector<Aktywnosc*>> wspolne_; // when set, what the list holds
};
