#pragma once

#include "ui/szablon_widoku_wpisu.h"

class GornyPasekIkonSzablonuWpisu;
class QLabel;
class QPushButton;

// The full form of a card, shown after the user expands it. This is a plain stand-in that
// shows the card's own fields and the counts of its checklist, links and comments, with
// the fold button and the menu; the checklist, link and comment views come later.
class SzablonWidokuWpisuRozwiniety : public SzablonWidokuWpisu {
    Q_OBJECT

public:
    SzablonWidokuWpisuRozwiniety(Wpis* wpis, WidokWpisu* widokWpisu, QWidget* rodzic = nullptr);

    void ustawTytulWSzablonie(const QString& tytul) override;
    void ustawNrWpisuWSzablonie(std::uint64_t nr) override;
    void ustawTypWpisuWSzablonie(TypWpisu typ) override;
    void ustawOszacowaniePoczatkoweWSzablonie(OszacowanieWpisu oszacowanie) override;
    void ustawOszacowanieAktualneWSzablonie(OszacowanieWpisu oszacowanie) override;
    void ustawStatusWSzablonie(StatusWpisu status) override;
    void ustawOpisWSzablonie(const QString& opis) override;
    void ustawDateUtworzeniaWSzablonie(PunktCzasu czas) override;
    void ustawDateModyfikacjiWSzablonie(PunktCzasu czas) override;
    void dodajKomentarzDoSzablonu(Komentarz* komentarz) override;
    void dodajElementListyKontrolnejDoSzablonu(ElementListyKontrolnej* element) override;
    void przeniesWyzejElementListyKontrolnejWSzablonie(ElementListyKontrolnej* element) override;
    void przeniesNizejElementListyKontrolnejWSzablonie(ElementListyKontrolnej* element) override;
    void aktualizujElementListyKontrolnejWSzablonie(ElementListyKontrolnej* element) override;
    void usunElementListyKontrolnejZSzablonu(ElementListyKontrolnej* element) override;
    void dodajLinkDoSzablonu(Link* link) override;
    void wstawLinkDoSzablonu(Link* link, std::uint64_t pozycja) override;
    void wczytajKomentarzeDoSzablonu() override;
    void usunLinkZSzablonu(Link* link) override;
    void aktualizujLinkWSzablonie(Link* link) override;
    void przeniesLinkPrzedLinkWSzablonie(Link* przenoszony, Link* kotwica) override;
    void przeniesLinkZaLinkWSzablonie(Link* przenoszony, Link* kotwica) override;
    void aktualizujTlumaczenie() override;

    std::vector<PozycjaMenu> pozycjeMenu() const override;
    bool obsluzAkcje(Akcja akcja) override;

    GornyPasekIkonSzablonuWpisu* gornyPasek() const { return gornyPasek_; }

private:
    QLabel* tworzEtykiete(const char* id);
    void aktualizujTytul(std::uint64_t nr, const QString& tytul);
    void aktualizujOszacowanie(OszacowanieWpisu aktualne, OszacowanieWpisu poczatkowe);
    void aktualizujListeKontrolna();
    void aktualizujLinki();

    GornyPasekIkonSzablonuWpisu* gornyPasek_ = nullptr;
    QLabel* twTytul_ = nullptr;
    QLabel* twOpis_ = nullptr;
    QLabel* twDataUtworzenia_ = nullptr;
    QLabel* twDataModyfikacji_ = nullptr;
    QLabel* twStatus_ = nullptr;
    QLabel* twOszacowanie_ = nullptr;
    QLabel* twListaKontrolna_ = nullptr;
    QLabel* twLinki_ = nullptr;
    QLabel* twKomentarze_ = nullptr;
    QPushButton* btnZwin_ = nullptr;
};
