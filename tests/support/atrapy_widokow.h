/*
 * Test doubles for the model's view interfaces. A card view registers itself on its card for its
 * lifetime and logs each call as "name: what". A board list window stores the cards it is handed,
 * rebuilds silent card views on reload, and logs its list's count changes. A main window exposes
 * six window pointers, and a holder builds one window per list of a Dokument and wires them in.
 * Each double dereferences its card or list again in its destructor, so the Dokument and its cards
 * must outlive every double made from them.
 */
#pragma once

// Fake views and windows that stand in for the user interface in model tests:
// each records what the model called on it, in order, into a shared log.

#include "core/dokument.h"
#include "core/globalna_lista_wpisow.h"
#include "core/widoki.h"
#include "core/wpis.h"

#include <QString>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace testy {

using Dziennik = std::vector<std::string>;

// A card view that registers with its card and unregisters when destroyed, as the real one does.
class AtrapaWidokuWpisu : public InterfejsWidokuWpisu {
public:
    // A null log keeps the view silent. This is how the views made by AtrapaOknaWpisow are built.
    AtrapaWidokuWpisu(Wpis* wpis, Dziennik* dziennik, std::string nazwa = "widok")
        : wpis_(wpis), dziennik_(dziennik), nazwa_(std::move(nazwa))
    {
        // Paired with the call in the destructor, so the card lists this view only while the view
        // exists.
        wpis_->dodajWidokWpisuDoListyWidokow(this);
    }
    ~AtrapaWidokuWpisu() override { wpis_->odlaczWidokWpisuZListyWidokow(this); }

    void ustawTytulWWidoku(const QString& t) override { zapisz("tytul " + t.toStdString()); }
    void ustawNrWpisuWWidoku(std::uint64_t nr) override { zapisz("nr " + std::to_string(nr)); }
    // Enum values are logged as numbers through liczba; an enum whose underlying value is 4 logs
    // "typ 4".
    void ustawTypWpisuWWidoku(TypWpisu t) override { zapisz("typ " + liczba(t)); }
    void ustawOszacowaniePoczatkoweWWidoku(OszacowanieWpisu o) override { zapisz("poczatkowe " + liczba(o)); }
    void ustawOszacowanieAktualneWWidoku(OszacowanieWpisu o) override { zapisz("aktualne " + liczba(o)); }
    // Also logs the status of the list that owns the card at the moment of the call, or "-" when
    // the card has no owning list. For example, "widok: status 3 w liscie 3".
    void ustawStatusWWidoku(StatusWpisu s) override
    {
        const GlobalnaListaWpisow* l = wpis_->globalnaListaWlasciciel();
        zapisz("status " + liczba(s) + " w liscie " + (l ? liczba(l->statusListy()) : std::string("-")));
    }
    void ustawOpisWWidoku(const QString& o) override { zapisz("opis " + o.toStdString()); }
    // std::to_string only accepts arithmetic types, so PunktCzasu is logged as its plain number.
    void ustawDateModyfikacjiWWidoku(PunktCzasu c) override { zapisz("data " + std::to_string(c)); }
    // Pointer arguments are never read here or below: only the kind of call is logged, plus the
    // position for an inserted link.
    void dodajKomentarzDoWidoku(Komentarz*) override { zapisz("komentarz"); }
    void dodajElementListyKontrolnejDoWidoku(ElementListyKontrolnej*) override { zapisz("element dodany"); }
    void przeniesWyzejElementListyKontrolnejWWidoku(ElementListyKontrolnej*) override { zapisz("element wyzej"); }
    void przeniesNizejElementListyKontrolnejWWidoku(ElementListyKontrolnej*) override { zapisz("element nizej"); }
    void aktualizujElementListyKontrolnejWWidoku(ElementListyKontrolnej*) override { zapisz("element zmieniony"); }
    void usunElementListyKontrolnejZWidoku(ElementListyKontrolnej*) override { zapisz("element usuniety"); }
    void dodajLinkDoWidoku(Link*) override { zapisz("link dodany"); }
    void wstawLinkDoWidoku(Link*, std::uint64_t p) override { zapisz("link wstawiony " + std::to_string(p)); }
    void usunLinkZWidoku(Link*) override { zapisz("link usuniety"); }
    void aktualizujLinkWWidoku(Link*) override { zapisz("link zmieniony"); }
    void przeniesLinkPrzedLinkWWidoku(Link*, Link*) override { zapisz("link przed"); }
    void przeniesLinkZaLinkWWidoku(Link*, Link*) override { zapisz("link za"); }

    Wpis* wpis() const { return wpis_; }

    // Appended to every entry: what else the test wants to see at each call.
    std::function<std::string()> dopisek;

private:
    // Casting through std::uint64_t lets any enum, scoped or not, print as an unsigned decimal
    // number.
    template <class E>
    static std::string liczba(E e)
    {
        return std::to_string(static_cast<std::uint64_t>(e));
    }
    // The entry is "name: what", followed by dopisek's text when one is set. Nothing is recorded
    // when the log is null.
    void zapisz(const std::string& co)
    {
        if (dziennik_)
            dziennik_->push_back(nazwa_ + ": " + co + (dopisek ? dopisek() : std::string()));
    }

    Wpis* wpis_;
    Dziennik* dziennik_;
    std::string nazwa_;
};

// A board list window: keeps the cards handed over, shows one view per card on reload
// (dropping the old ones first) and listens to its list's count.
class AtrapaOknaWpisow : public InterfejsOknaWpisow, public OnZmienionoLiczbeWpisowHandler {
public:
    // The list must outlive the window: it is subscribed to here and unsubscribed from through the
    // same pointer in the destructor.
    AtrapaOknaWpisow(GlobalnaListaWpisow* lista, Dziennik* dziennik, std::string nazwa)
        : lista_(lista), dziennik_(dziennik), nazwa_(std::move(nazwa))
    {
        lista_->onZmienionoLiczbeWpisow.przypisz(this);
    }
    ~AtrapaOknaWpisow() override { lista_->onZmienionoLiczbeWpisow.odlacz(this); }

    // Only stores the pointers; no card views exist until przeladujAktywnaStrone runs.
    void ustawListeWpisow(const std::vector<Wpis*>& wpisy) override
    {
        listaWpisow = wpisy;
        zapisz("ustawListeWpisow " + std::to_string(wpisy.size()));
    }
    // Clearing first destroys the old views, each unregistering from its card, before the new ones
    // register. This way a card never holds two views from this window. One silent view is made
    // per stored card, in stored order.
    void przeladujAktywnaStrone() override
    {
        widoki.clear();
        for (Wpis* w : listaWpisow)
            widoki.push_back(std::make_unique<AtrapaWidokuWpisu>(w, nullptr));
        zapisz("przeladujAktywnaStrone");
    }
    // Drops the views but keeps listaWpisow, so a later reload recreates them.
    void usunWszystkieWidokiWpisowBezposrednio() override
    {
        widoki.clear();
        zapisz("usunWszystkieWidokiWpisowBezposrednio");
    }
    void ograniczenieListyWpisow(std::uint64_t o) override { zapisz("ograniczenieListyWpisow " + std::to_string(o)); }

    void zmienionoLiczbeWpisow(std::uint64_t liczba) override
    {
        // When a reset empties the list, the window must already hold none of its cards.
        const bool trzymaKarty = !listaWpisow.empty() || !widoki.empty();
        // With a count of 0 and one card still in listaWpisow, the entry reads "archiwum: liczba 0
        // (karty w oknie!)", so a test comparing logs sees the wrong order.
        zapisz("liczba " + std::to_string(liczba) + (liczba == 0 && trzymaKarty ? " (karty w oknie!)" : ""));
    }

    // Public so tests can read which cards and views the window holds.
    std::vector<Wpis*> listaWpisow;
    std::vector<std::unique_ptr<AtrapaWidokuWpisu>> widoki;

private:
    void zapisz(const std::string& co)
    {
        if (dziennik_)
            dziennik_->push_back(nazwa_ + ": " + co);
    }

    GlobalnaListaWpisow* lista_;
    Dziennik* dziennik_;
    std::string nazwa_;
};

// The main window: the six board list windows may be absent (null).
class AtrapaGlownegoOkna : public InterfejsGlownegoOkna {
public:
    // The six pointers start null and are not owned. A test sets them, usually through
    // AtrapyOkienWpisow::tworz.
    explicit AtrapaGlownegoOkna(Dziennik* dziennik) : dziennik_(dziennik) { }

    InterfejsOknaWpisow* oknoArchiwum() override { return archiwum; }
    InterfejsOknaWpisow* oknoZrobione() override { return zrobione; }
    InterfejsOknaWpisow* oknoWTrakcie() override { return wTrakcie; }
    InterfejsOknaWpisow* oknoZaakceptowane() override { return zaakceptowane; }
    InterfejsOknaWpisow* oknoNowe() override { return nowe; }
    InterfejsOknaWpisow* oknoUsuniete() override { return usuniete; }
    void usunOknaPrzypisaneDoWpisow() override
    {
        if (dziennik_)
            dziennik_->push_back("glowne: usunOknaPrzypisaneDoWpisow");
    }

    InterfejsOknaWpisow* archiwum = nullptr;
    InterfejsOknaWpisow* zrobione = nullptr;
    InterfejsOknaWpisow* wTrakcie = nullptr;
    InterfejsOknaWpisow* zaakceptowane = nullptr;
    InterfejsOknaWpisow* nowe = nullptr;
    InterfejsOknaWpisow* usuniete = nullptr;

private:
    Dziennik* dziennik_;
};

// The six board list windows of one document, handed to the main window as it would.
struct AtrapyOkienWpisow {
    // The holder owns the windows, and glowne only receives raw pointers. It must therefore
    // outlive any use of glowne's windows, and dok must outlive the holder. Calling tworz again
    // builds each new window before the old one is destroyed.
    void tworz(Dokument& dok, AtrapaGlownegoOkna& glowne, Dziennik* dziennik)
    {
        archiwum = std::make_unique<AtrapaOknaWpisow>(&dok.globalnaListaArchiwum, dziennik, "archiwum");
        zrobione = std::make_unique<AtrapaOknaWpisow>(&dok.globalnaListaZrobione, dziennik, "zrobione");
        wTrakcie = std::make_unique<AtrapaOknaWpisow>(&dok.globalnaListaWTrakcie, dziennik, "wTrakcie");
        zaakceptowane = std::make_unique<AtrapaOknaWpisow>(&dok.globalnaListaZaakceptowane, dziennik, "zaakceptowane");
        nowe = std::make_unique<AtrapaOknaWpisow>(&dok.globalnaListaNowe, dziennik, "nowe");
        usuniete = std::make_unique<AtrapaOknaWpisow>(&dok.globalnaListaUsuniete, dziennik, "usuniete");
        glowne.archiwum = archiwum.get();
        glowne.zrobione = zrobione.get();
        glowne.wTrakcie = wTrakcie.get();
        glowne.zaakceptowane = zaakceptowane.get();
        glowne.nowe = nowe.get();
        glowne.usuniete = usuniete.get();
    }

    std::unique_ptr<AtrapaOknaWpisow> archiwum, zrobione, wTrakcie, zaakceptowane, nowe, usuniete;
};

} // namespace testy
