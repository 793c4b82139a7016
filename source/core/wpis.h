#pragma once

#include "core/narzedzia.h"
#include "core/widoki.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

class Aktywnosc;
class Dokument;
class GlobalnaListaWpisow;
class ListaAktywnosci;
class ListaKontrolna;
class WezelJson;

// The three enumerations of a card: single bits, stored in files as those numbers.
// A variable may hold a value outside the members (read from a damaged file).
enum class TypWpisu : std::uint64_t {
    blad = 1,
    funkcjonalnosc = 2,
    infrastruktura = 4,
    wydanie = 8,
    inne = 16,
    kamienMilowy = 32,
};

enum class StatusWpisu : std::uint64_t {
    nowy = 1,
    doOszacowania = 2,
    nierozpoczety = 4,
    rozpoczety = 8,
    doWeryfikacji = 16,
    doDostarczenia = 32,
    zakonczony = 64,
    usuniety = 128,
    zarchiwizowany = 256,
};

enum class OszacowanieWpisu : std::uint64_t {
    doOszacowania = 1,
    punkty0 = 2,
    punkty1 = 4,
    punkty2 = 8,
    punkty3 = 16,
    punkty5 = 32,
    punkty8 = 64,
};

// i18n keys (not translated) and drawable ids; empty where there is none.
const char* typWpisuJakoTekst(TypWpisu typ);
const char* ikonaKolTypuWpisu(TypWpisu typ);
const char* statusJakoTekst(StatusWpisu status);
const char* oszacowanieJakoTekst(OszacowanieWpisu oszacowanie);
const char* ikonaKolOszacowania(OszacowanieWpisu oszacowanie);
// Points of an estimate; 0 for "to be evaluated" and for any non-member.
std::int32_t wartoscLiczbowaOszacowania(OszacowanieWpisu oszacowanie);

bool czyWartoscToElementEnumeracjiTypu(std::uint64_t wartosc);
bool czyWartoscToElementEnumeracjiStatusu(std::uint64_t wartosc);
bool czyWartoscToElementEnumeracjiOszacowania(std::uint64_t wartosc);

// One card. Its board list owns it; it owns its checklist and its own activity list,
// and only refers to its comments, its visible links and the views that show it.
// Setters store and notify every registered view, even when the value is unchanged;
// they never stamp the modification time nor mark the document modified.
class Wpis {
public:
    Wpis(std::uint64_t id, GlobalnaListaWpisow* wlasciciel, const QString& tytul);
    // The title is the translated default of the current language, kept in that language.
    Wpis(std::uint64_t id, GlobalnaListaWpisow* wlasciciel);
    virtual ~Wpis();

    Wpis(const Wpis&) = delete;
    Wpis& operator=(const Wpis&) = delete;

    // Views
    virtual void dodajWidokWpisuDoListyWidokow(InterfejsWidokuWpisu* widok);
    virtual void odlaczWidokWpisuZListyWidokow(InterfejsWidokuWpisu* widok);

    // Owner; the setter is a plain store, used only by the list that takes the card.
    virtual GlobalnaListaWpisow* globalnaListaWlasciciel() const;
    virtual void globalnaListaWlasciciel(GlobalnaListaWpisow* lista);

    // Identity
    virtual std::uint64_t IDWpisu() const;
    virtual std::uint64_t nrWpisu() const;
    virtual void nrWpisu(std::uint64_t nr);
    virtual QString numerWpisuJakoTekst() const;

    // Values
    virtual QString tytul() const;
    virtual void tytul(const QString& tytul);
    virtual TypWpisu typWpisu() const;
    virtual void typWpisu(TypWpisu typ);
    virtual OszacowanieWpisu oszacowaniePoczatkowe() const;
    virtual OszacowanieWpisu oszacowanieAktualne() const;
    virtual void oszacowaniePoczatkowe(OszacowanieWpisu oszacowanie);
    virtual void oszacowanieAktualne(OszacowanieWpisu oszacowanie);
    virtual StatusWpisu status() const;
    // Stores the state, moves the card to the board list of that state (through the
    // document), then notifies the views. A non-member value moves nothing.
    virtual void status(StatusWpisu status);
    virtual QString opis() const;
    virtual void opis(const QString& opis);
    virtual PunktCzasu dataUtworzenia() const;
    virtual PunktCzasu dataModyfikacji() const;
    virtual void dataModyfikacji(PunktCzasu czas);

    // Context; null without an owner list.
    virtual InterfejsGlownegoOkna* glowneOkno() const;
    virtual Dokument* dokument() const;

    // The clipboard form.
    virtual QString jakoTekst() const;

    // Comments (not owned)
    virtual void zlinkujKomentarzZWpisem(Komentarz* komentarz);
    virtual std::uint64_t liczbaKomentarzy() const;
    virtual Komentarz* pobierzKomentarzOIndeksie(std::uint64_t indeks) const;

    // Activities
    virtual ListaAktywnosci& listaAktywnosci();
    virtual void zlinkujAktywnoscZWpisem(Aktywnosc* aktywnosc);

    // Checklist: the checklist calls these after it changed; they only forward.
    virtual ListaKontrolna& listaKontrolna();
    virtual void dodajElementListyKontrolnejDoWidokowWpisu(ElementListyKontrolnej* element);
    virtual void przeniesWyzejElementListyKontrolnejWWidokachWpisow(ElementListyKontrolnej* element);
    virtual void przeniesNizejElementListyKontrolnejWWidokachWpisow(ElementListyKontrolnej* element);
    virtual void aktualizujElementListyKontrolnejWWidokachWpisu(ElementListyKontrolnej* element);
    virtual void usunElementListyKontrolnejZWidokowWpisu(ElementListyKontrolnej* element);

    // Links: the visible ones (not marked deleted), in card order; not owned.
    virtual void zlinkujLinkZWpisem(Link* link);
    // The caller keeps the position at most liczbaLinkow(); a larger one appends.
    virtual void zlinkujLinkZWpisemNaPozycji(Link* link, std::uint64_t pozycja);
    virtual void odlinkujLinkZWpisem(Link* link);
    virtual void aktualizujLinkWWidokachWpisu(Link* link);
    virtual std::uint64_t liczbaLinkow() const;
    virtual Link* pobierzLinkOIndeksie(std::uint64_t indeks) const;
    virtual std::int64_t pobierzIndeksLinku(const Link* link) const;
    virtual void przeniesLinkPrzedLink(Link* przenoszony, Link* kotwica);
    virtual void przeniesLinkZaLink(Link* przenoszony, Link* kotwica);

    // The card's own texts that the board's filter searches, lower-cased and joined by line
    // feeds (a filter word holds no white space, so it never spans two of them): the
    // number, the title, the description, the display texts of both dates, and each
    // comment's text and number. Made when first asked for and kept until one of them
    // changes, so a filter pass over thousands of cards only searches.
    const QString& tekstDoFiltru() const;
    // One of the card's comments changed its text or number.
    void zmienionoKomentarz() { tekstDoFiltruAktualny_ = false; }

    // Storage: the card object of the project file. The reader stores every value
    // directly (no view is told, the card is not moved) and gives a missing or bad
    // member its default; it adds no message of its own.
    virtual void zapiszWJSON(nlohmann::json& wynik) const;
    virtual void wczytajZJSON(const WezelJson& obiekt, QStringList& komunikaty, Dokument& dokument);

    // JSON "uuid" of the card; no accessor.
    std::string uuid;

private:
    // Calls f on every registered view, in registration order. A view that unregisters
    // while the notice runs is not called afterwards.
    template <class F>
    void powiadomWidoki(F&& f);

    TypWpisu typ_ = TypWpisu::funkcjonalnosc;
    StatusWpisu status_;
    OszacowanieWpisu oszacowaniePoczatkowe_ = OszacowanieWpisu::doOszacowania;
    OszacowanieWpisu oszacowanieAktualne_ = OszacowanieWpisu::doOszacowania;
    QString tytul_;
    QString opis_;
    std::uint64_t id_;
    std::uint64_t nr_ = 0;
    PunktCzasu dataUtworzenia_;
    PunktCzasu dataModyfikacji_;
    std::vector<InterfejsWidokuWpisu*> widokiWpisu_;
    std::vector<Komentarz*> komentarze_;
    std::vector<Link*> linki_;
    GlobalnaListaWpisow* wlasciciel_;
    std::unique_ptr<ListaAktywnosci> listaAktywnosci_;
    std::unique_ptr<ListaKontrolna> listaKontrolna_;
    mutable QString tekstDoFiltru_;
    mutable bool tekstDoFiltruAktualny_ = false;
};
