#pragma once

#include "core/widoki.h"
#include "ui/nawigacja_stron.h"
#include "ui/polecenia_kart.h"

#include <QFrame>
#include <QLabel>
#include <QScrollArea>
#include <QString>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class DigitEditLine;
class GlobalnaListaWpisow;
class OknoWpisow;
class QMenu;
class QPushButton;
class QVBoxLayout;
class WidokWpisu;
class Wpis;

// A board list's caption: the list's title, then its counts and limit. Where the whole text
// does not fit, the title is shortened with an ellipsis so that the counts stay readable,
// and the whole caption becomes the tooltip. At its narrowest the caption shows an ellipsis
// for the title and the counts whole. text() is always the whole caption.
class PodpisListy : public QLabel {
    Q_OBJECT

public:
    explicit PodpisListy(QWidget* rodzic = nullptr);

    void ustawCzesci(const QString& tytul, const QString& liczby);
    // The text as painted at the current width.
    QString widocznyTekst() const;
    // Where the text is painted, inside the style's padding.
    QRect obszarTekstu() const;

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void ustawNajmniejszaSzerokosc();
    void aktualizujPodpowiedz();

    QString tytul_;
    QString liczby_;
};

// A column with a caption (a text and the add-card button), a body under it and a popup
// menu with the add-card item.
class ListaKart : public QFrame {
    Q_OBJECT

public:
    explicit ListaKart(const QString& idWidgetu, QWidget* rodzic = nullptr);

    QWidget* bodyWidget() const { return bodyWidget_; }
    // Replaces the body; the old one is destroyed.
    void bodyWidget(QWidget* body);
    PodpisListy* caption() const { return caption_; }
    QPushButton* addButton() const { return addButton_; }
    // Emits onAddCardClick when it has a listener; reports handled.
    bool onAddButtonClick();
    void setCaptionStyle(const char* styl);
    QString captionStyle() const;

    // The popup menu as the window shows it (the caller owns it), and its handler: the
    // add-card item (1010001) is handled, any other id is not.
    QMenu* tworzMenuKontekstowe(QWidget* rodzic);
    bool obsluzAkcje(int akcja);

    // The add-card button and menu item; the main window listens.
    std::function<void(ListaKart*)> onAddCardClick;

protected:
    void contextMenuEvent(QContextMenuEvent* e) override;

private:
    void initialize();
    QWidget* createBodyWidget();

    QWidget* bodyWidget_ = nullptr;
    QFrame* panelTytulu_ = nullptr;
    PodpisListy* caption_ = nullptr;
    QPushButton* addButton_ = nullptr;
    QFrame* panelTresci_ = nullptr;
};

// The content of a board list window's scroll area: the card views of the current page,
// in card order. A card view finds its board list window through it.
class ListaWidokowKart : public QWidget {
    Q_OBJECT

public:
    explicit ListaWidokowKart(OknoWpisow* oknoWpisow, QWidget* rodzic = nullptr);

    OknoWpisow* oknoWpisow() const { return oknoWpisow_; }

    int liczbaWidokow() const { return static_cast<int>(widoki_.size()); }
    WidokWpisu* widok(int indeks) const { return widoki_[static_cast<std::size_t>(indeks)]; }
    const std::vector<WidokWpisu*>& widoki() const { return widoki_; }
    // -1 when the view is not here.
    int indeks(const WidokWpisu* widok) const;
    // Inserts at the index (clamped to the count); the container becomes the view's parent.
    void wstaw(int indeks, WidokWpisu* widok);
    // Takes the view out; it keeps no parent of this container's.
    WidokWpisu* odlacz(int indeks);

    // The views' own minimum, never under the column's least content width: a fixed
    // minimum width would hide the larger one and squeeze the cards' buttons.
    QSize minimumSizeHint() const override;

    // While one lives, inserted views are laid out only once, when it ends: each shown view
    // would otherwise lay out the whole column again. Views must not be destroyed meanwhile.
    class WstrzymanieUkladu {
    public:
        explicit WstrzymanieUkladu(ListaWidokowKart* lista);
        ~WstrzymanieUkladu();
        WstrzymanieUkladu(const WstrzymanieUkladu&) = delete;
        WstrzymanieUkladu& operator=(const WstrzymanieUkladu&) = delete;

    private:
        ListaWidokowKart* lista_;
        bool wlaczony_;
    };

private:
    OknoWpisow* oknoWpisow_;
    QVBoxLayout* uklad_;
    std::vector<WidokWpisu*> widoki_;
};

// The scroll area of a board list window. Its content is laid out at the width available
// inside it, never narrower than 230 pixels: a narrower column scrolls sideways.
class ScrollWidgetWpisow : public QScrollArea {
    Q_OBJECT

public:
    static constexpr int MINIMALNA_SZEROKOSC_TRESCI = 230;

    ScrollWidgetWpisow(const QString& idWidgetu, Qt::ScrollBarPolicy pionowy, Qt::ScrollBarPolicy poziomy,
                       QWidget* rodzic = nullptr);

    QSize sizeHint() const override;
};

// One board list window: the cards that the document hands over (the list's filtered
// cards), shown twenty a page, with the page navigator under them. Card views that still
// show a card of the page are kept when the page is shown again.
class OknoWpisow : public ListaKart,
                   public InterfejsOknaWpisow,
                   public InterfejsPolecenKart,
                   public OnZmienionoLiczbeWpisowHandler,
                   private Stronicowanie {
    Q_OBJECT

public:
    static constexpr std::uint32_t WPISOW_NA_STRONIE = 20;

    OknoWpisow(const QString& idWidgetu, const std::string& kluczTytulu, GlobalnaListaWpisow* lista,
               QWidget* rodzic = nullptr);
    ~OknoWpisow() override;

    // The card limit; 0 means none. Only the caption shows it: nothing is ever refused.
    virtual std::uint64_t ograniczenieListyWpisow() const;
    void ograniczenieListyWpisow(std::uint64_t ograniczenie) override;
    // Caption style by the board list's whole card count (not the filtered one).
    virtual void sprawdzOganiczenieLiczbyWpisow(std::uint64_t liczba);
    // "Name (filtered/total)", and " allowed: N" with a limit.
    virtual void aktualizujTytul();
    virtual void aktualizujTlumaczenie();
    virtual void aktualizujStylWidokowWpisow();
    virtual void ustawPoczatekTytulu(const std::string& klucz);

    // Keeps the list and computes the page count; shows nothing yet.
    void ustawListeWpisow(const std::vector<Wpis*>& wpisy) override;
    // Shows the current page again (page 1 before any, the last when it got shorter).
    void przeladujAktywnaStrone() override;
    void wyswietlStrone(std::uint64_t strona) override;
    // Every card view goes, each destroyed after the current event.
    virtual void usunWszystkieWidokiWpisow();
    // Every card view goes, destroyed at once (a reset destroys the cards next).
    void usunWszystkieWidokiWpisowBezposrednio() override;
    virtual void weryfikujUI();

    // Card views, for drag and drop (coordinates in the top-level window's).
    virtual void usunWidokWpisuOIndeksie(int indeks);
    virtual void usunWidokiWpisowOdIndeksu(int indeks, int liczba);
    // After `poprzedni`; with none, as the first.
    virtual void dodajWidokWpisu(WidokWpisu* nowy, WidokWpisu* poprzedni);
    virtual void dodajWidokWpisuNaKoncu(WidokWpisu* widok);
    virtual void dodajWidokWpisuPodIndeksem(WidokWpisu* widok, int indeks);
    // The first card view whose rectangle contains the point, in the visible part of the
    // scroll area; null when there is none.
    virtual WidokWpisu* zwrocWidokWpisuWPunkcieOkna(int x, int y) const;
    virtual int pozycjaWpisuNaLiscie(const WidokWpisu* widok) const;
    // Takes a view out without destroying it.
    virtual void odlaczWidokWpisu(WidokWpisu* widok);
    virtual WidokWpisu* odlaczWidokWpisu(int indeks);
    virtual WidokWpisu* ostatniWidokWpisu() const;

    // Neighbours among the handed-over cards (all pages), for the card menu's moves.
    Wpis* pobierzWpisPowyzejWpisu(const Wpis* wpis) const override;
    Wpis* pobierzWpisPonizejWpisu(const Wpis* wpis) const override;
    Wpis* pobierzPierwszyWpis() const override;
    Wpis* pobierzOstatniWpis() const override;

    // The card commands that the views' templates send to the main window pass through here;
    // the main window's are handed to a view that this window lets go.
    void ustawPoleceniaGlownegoOkna(InterfejsPolecenKart* glowneOkno) { glowneOkno_ = glowneOkno; }
    InterfejsPolecenKart* poleceniaGlownegoOkna() const { return glowneOkno_; }
    ListaOkienEdycjiWpisu* listaOkienEdycjiWpisow() const override;
    ListaOkienDodawaniaKomentarza* listaOkienDodawaniaKomentarza() const override;
    ListaOkienDodawaniaLinkow* listaOkienDodawaniaLinkow() const override;
    ListaOkienDodawaniaPlikowDoFStore* listaOkienDodawaniaPlikowDoFStore() const override;
    void wyswietlOknoAktywnosciDlaWpisu(Wpis* wpis) override;
    void wyswietlKomunikatBledu(const QString& przetlumaczonyTekst) override;
    void wyswietlKomunikatBleduZWyjatku(const QString& tekst) override;
    void wyswietlPytanie(const QString& tytul, const QString& tekst, std::vector<AkcjaKomunikatu> akcje, int domyslna,
                         OknoKomunikatu::Sluchacz sluchacz) override;

    void zmienionoLiczbeWpisow(std::uint64_t liczba) override;

    GlobalnaListaWpisow* globalnaListaWpisow() const { return globalnaListaWpisow_; }
    const std::vector<Wpis*>& listaWpisow() const { return listaWpisow_; }
    std::uint64_t liczbaStron() const override { return liczbaStron_; }
    std::uint64_t aktywnaStrona() const { return aktywnaStrona_; }
    ListaWidokowKart* listaWidokowKart() const { return listaWidokowKart_; }
    ScrollWidgetWpisow* przewijaczWpisow() const { return przewijaczWpisow_; }
    QWidget* nawigator() const { return nawigator_; }
    DigitEditLine* elNumerStrony() const { return nawigator_->elNumerStrony(); }
    QLabel* twLiczbaStron() const { return nawigator_->twLiczbaStron(); }
    QPushButton* btPoprzedniaStrona() const { return nawigator_->btPoprzedniaStrona(); }
    QPushButton* btNastepnaStrona() const { return nawigator_->btNastepnaStrona(); }

protected:
    bool event(QEvent* zdarzenie) override;

private:
    std::uint64_t aktualnaStrona() const override { return aktywnaStrona_; }
    void tworzCialo();
    void tlumaczWidoki();
    void usunWidokPozniej(WidokWpisu* widok);

    GlobalnaListaWpisow* globalnaListaWpisow_;
    InterfejsPolecenKart* glowneOkno_ = nullptr;
    std::string poczatekTytulu_;
    std::vector<Wpis*> listaWpisow_;
    std::uint64_t liczbaStron_ = 1;
    std::uint32_t liczbaWpisowNaStronie_ = WPISOW_NA_STRONIE;
    std::uint64_t aktywnaStrona_ = 0;
    std::uint64_t ograniczenie_ = 0;
    // The language changed while the user had the list hidden: its views follow when shown.
    bool tlumaczenieZalegle_ = false;

    ScrollWidgetWpisow* przewijaczWpisow_ = nullptr;
    ListaWidokowKart* listaWidokowKart_ = nullptr;
    NawigacjaStron* nawigator_ = nullptr;
};
