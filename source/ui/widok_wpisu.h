#pragma once

#include "core/widoki.h"

#include <QFrame>
#include <QString>
#include <cstdint>

class InterfejsPolecenKart;
class SzablonWidokuWpisu;
class Wpis;

// The view of one card inside a board list window. The card calls it on every change; it
// passes each notice on to its one template, collapsed or expanded. Its look comes from the
// card's type and the card colour mode.
class WidokWpisu : public QFrame, public InterfejsWidokuWpisu {
    Q_OBJECT

public:
    // Registers with the card at once and starts collapsed. `wpis` must not be null.
    WidokWpisu(const QString& idWidgetu, Wpis* wpis, QWidget* rodzic = nullptr);
    // Unregisters from the card (unless that was done already).
    ~WidokWpisu() override;

    virtual Wpis* wpis() const;
    // Replace the template by a new one of the kind; the old one is destroyed after the
    // current event, so a click handler running inside it can finish.
    virtual void ustawSzablonZwiniety();
    virtual void ustawSzablonRozwiniety();

    void ustawTytulWWidoku(const QString& tytul) override;
    void ustawNrWpisuWWidoku(std::uint64_t nr) override;
    void ustawTypWpisuWWidoku(TypWpisu typ) override;
    void ustawOszacowaniePoczatkoweWWidoku(OszacowanieWpisu oszacowanie) override;
    void ustawOszacowanieAktualneWWidoku(OszacowanieWpisu oszacowanie) override;
    void ustawStatusWWidoku(StatusWpisu status) override;
    void ustawOpisWWidoku(const QString& opis) override;
    virtual void ustawDateUtworzeniaWWidoku(PunktCzasu czas);
    void ustawDateModyfikacjiWWidoku(PunktCzasu czas) override;

    // Drag and drop. Coordinates are those of the view's top-level window.
    // Places the view's top-left corner at the point, keeping its size.
    virtual void przesun(int x, int y);
    // Whether y lies above the view's vertical middle (top + height / 2); x is not used.
    virtual bool czyPunktWGornejPolowieWpisu(int x, int y) const;
    virtual bool czyZwiniety() const;

    void dodajKomentarzDoWidoku(Komentarz* komentarz) override;
    void dodajElementListyKontrolnejDoWidoku(ElementListyKontrolnej* element) override;
    void przeniesWyzejElementListyKontrolnejWWidoku(ElementListyKontrolnej* element) override;
    void przeniesNizejElementListyKontrolnejWWidoku(ElementListyKontrolnej* element) override;
    void aktualizujElementListyKontrolnejWWidoku(ElementListyKontrolnej* element) override;
    void usunElementListyKontrolnejZWidoku(ElementListyKontrolnej* element) override;
    void dodajLinkDoWidoku(Link* link) override;
    void wstawLinkDoWidoku(Link* link, std::uint64_t pozycja) override;
    void usunLinkZWidoku(Link* link) override;
    void aktualizujLinkWWidoku(Link* link) override;
    void przeniesLinkPrzedLinkWWidoku(Link* przenoszony, Link* kotwica) override;
    void przeniesLinkZaLinkWWidoku(Link* przenoszony, Link* kotwica) override;

    // The style by the card's current type and the colour mode, applied at once.
    virtual void aktualizujStylWidokuWpisu();
    virtual void aktualizujTlumaczenie();

    SzablonWidokuWpisu* szablon() const { return szablon_; }

    // Where the card commands of the view's templates go: the board list window that holds
    // the view hands it its own (and the main window's when it lets the view go). Null
    // until then; the commands then do nothing.
    InterfejsPolecenKart* polecenia() const { return polecenia_; }
    void ustawPolecenia(InterfejsPolecenKart* polecenia) { polecenia_ = polecenia; }

    // Stops showing the card: unregisters now and forwards nothing more. The board list
    // window calls it when it drops the view, which is destroyed only after the event.
    void odlaczOdWpisu();
    // Shows another card from now on, as a new view of it would: registered with that card
    // instead, styled by its type and collapsed. The board list window reuses its views
    // so, rather than destroy some and build others. The former template is destroyed
    // after the current event. `wpis` must not be null.
    void pokazWpis(Wpis* wpis);
    bool czyOdlaczonyOdWpisu() const { return odlaczony_; }

private:
    // The current template leaves the view now and is destroyed after the current event.
    void odlozSzablon();
    template <class F>
    void doSzablonu(F&& f);

    Wpis* wpis_;
    SzablonWidokuWpisu* szablon_ = nullptr;
    InterfejsPolecenKart* polecenia_ = nullptr;
    bool odlaczony_ = false;
};
