#pragma once

#include "core/narzedzia.h"
#include "ui/akcje.h"
#include "ui/okno_komunikatu.h"

#include <QString>
#include <QWidget>
#include <cstdint>
#include <vector>

class ElementListyKontrolnej;
class InterfejsPolecenKart;
class Komentarz;
class Link;
class QAction;
class QMenu;
class WidokWpisu;
class Wpis;
enum class TypWpisu : std::uint64_t;
enum class StatusWpisu : std::uint64_t;
enum class OszacowanieWpisu : std::uint64_t;

// The content of a card view: the collapsed or the expanded form of the card. It answers
// the card's notices that its view passes on, and carries the card commands that both
// forms offer in their menus and buttons.
class SzablonWidokuWpisu : public QWidget {
    Q_OBJECT

public:
    // `wpis` must not be null; the view holds the template.
    SzablonWidokuWpisu(Wpis* wpis, WidokWpisu* widokWpisu, QWidget* rodzic = nullptr);
    ~SzablonWidokuWpisu() override;

    WidokWpisu* widokWpisu() const { return widokWpisu_; }
    Wpis* wpis() const { return wpis_; }

    // Shows another card from now on, as a new template of that card would; false when
    // the template cannot (the base cannot), and a new one must be made.
    virtual bool pokazWpis(Wpis* wpis);

    // The view replaces this template: it goes now, as far as no handler that may ask for
    // the replacement can be running inside it; the view hands the rest to the deferred
    // deletion. Nothing more reaches it afterwards.
    virtual void zwolnijPrzedZastapieniem() { }

    // Notices of the card, passed on by the view.
    virtual void ustawTytulWSzablonie(const QString& tytul) = 0;
    virtual void ustawNrWpisuWSzablonie(std::uint64_t nr) = 0;
    virtual void ustawTypWpisuWSzablonie(TypWpisu typ) = 0;
    virtual void ustawOszacowaniePoczatkoweWSzablonie(OszacowanieWpisu oszacowanie) = 0;
    virtual void ustawOszacowanieAktualneWSzablonie(OszacowanieWpisu oszacowanie) = 0;
    virtual void ustawStatusWSzablonie(StatusWpisu status) = 0;
    virtual void ustawOpisWSzablonie(const QString& opis) = 0;
    virtual void ustawDateUtworzeniaWSzablonie(PunktCzasu czas) = 0;
    virtual void ustawDateModyfikacjiWSzablonie(PunktCzasu czas) = 0;
    virtual void dodajKomentarzDoSzablonu(Komentarz* komentarz) = 0;
    virtual void dodajElementListyKontrolnejDoSzablonu(ElementListyKontrolnej* element) = 0;
    virtual void przeniesWyzejElementListyKontrolnejWSzablonie(ElementListyKontrolnej* element) = 0;
    virtual void przeniesNizejElementListyKontrolnejWSzablonie(ElementListyKontrolnej* element) = 0;
    virtual void aktualizujElementListyKontrolnejWSzablonie(ElementListyKontrolnej* element) = 0;
    virtual void usunElementListyKontrolnejZSzablonu(ElementListyKontrolnej* element) = 0;
    virtual void dodajLinkDoSzablonu(Link* link) = 0;
    virtual void wstawLinkDoSzablonu(Link* link, std::uint64_t pozycja) = 0;
    // Rebuilds what the template shows of the card's comments.
    virtual void wczytajKomentarzeDoSzablonu() = 0;
    virtual void usunLinkZSzablonu(Link* link) = 0;
    virtual void aktualizujLinkWSzablonie(Link* link) = 0;
    virtual void przeniesLinkPrzedLinkWSzablonie(Link* przenoszony, Link* kotwica) = 0;
    virtual void przeniesLinkZaLinkWSzablonie(Link* przenoszony, Link* kotwica) = 0;
    virtual void aktualizujTlumaczenie() = 0;

    // Card commands. None of them changes the card: the dialogs they open do that.
    virtual void edytujKarte();
    virtual void dodajLink();
    virtual void dodajPlik();
    virtual void dodajKomentarz();
    virtual void kopiujKarteDoSchowka();
    virtual void kopiujTytulKartyDoSchowka();
    virtual void kopiujOpisKartyDoSchowka();
    virtual void pokazLogAktywnosciKarty();

    // Message boxes over the main window, for the template and the item views inside it;
    // nothing is shown while the view has nowhere to send them.
    void wyswietlKomunikatBledu(const QString& przetlumaczonyTekst);
    void wyswietlKomunikatBleduZWyjatku(const QString& tekst);
    void wyswietlPytanie(const QString& tytul, const QString& tekst, std::vector<AkcjaKomunikatu> akcje, int domyslna,
                         OknoKomunikatu::Sluchacz sluchacz);

    // The context menu: its entries in order, a null key standing for a separator.
    struct PozycjaMenu {
        Akcja akcja;
        const char* klucz;
    };
    virtual std::vector<PozycjaMenu> pozycjeMenu() const = 0;
    // Builds the menu with the labels of the current language and asks each entry whether
    // it is enabled. The caller owns it.
    QMenu* tworzMenuKontekstowe(QWidget* rodzic);

    // Runs the command of one of the template's menu ids and reports it handled; any other
    // id is not handled.
    virtual bool obsluzAkcje(Akcja akcja);
    bool handleAction(QAction* akcja);
    // Sets whether an entry is enabled; handled only for the entries the template decides.
    virtual bool handleActionStateRequest(QAction* akcja);

protected:
    void contextMenuEvent(QContextMenuEvent* e) override;
    // The view's card commands (see WidokWpisu::polecenia); may be null.
    InterfejsPolecenKart* polecenia() const;
    // For a template that shows another card.
    void ustawWpis(Wpis* wpis) { wpis_ = wpis; }

private:
    Wpis* wpis_;
    WidokWpisu* const widokWpisu_;
};
