#pragma once

#include "core/narzedzia.h"
#include "core/wezel_json.h"
#include "core/wpis.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

class Dokument;
class ElementListyKontrolnej;
class Komentarz;
class Link;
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
