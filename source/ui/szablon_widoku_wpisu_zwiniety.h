#pragma once

#include "ui/szablon_widoku_wpisu.h"

class DolnyPasekIkonSzablonuWpisu;
class GornyPasekIkonSzablonuWpisu;
class QLabel;

// The compact form in which a board list window first shows every card: the top icon bar
// with the workflow buttons, "#number: title" in heavy type and, once the card has a
// checklist, the bar with its progress. Only a collapsed card can be dragged.
class SzablonWidokuWpisuZwiniety : public SzablonWidokuWpisu {
    Q_OBJECT

public:
    SzablonWidokuWpisuZwiniety(Wpis* wpis, WidokWpisu* widokWpisu, QWidget* rodzic = nullptr);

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

    // Every part of the collapsed form is set from the card, as the constructor sets it.
    bool pokazWpis(Wpis* wpis) override;

    std::vector<PozycjaMenu> pozycjeMenu() const override;
    bool obsluzAkcje(Akcja akcja) override;

    // Moves within the board list, by the cards that the list window shows (all its
    // pages); the card lands next to that neighbour in the whole list.
    virtual void przeniesWpisNaPoczatek();
    virtual void przeniesWpisWyzej();
    virtual void przeniesWpisNizej();
    virtual void przeniesWpisNaKoniec();
    virtual void wczytajLinkiDoSzablonu();

    QLabel* twTytul() const { return twTytul_; }
    GornyPasekIkonSzablonuWpisu* gornyPasek() const { return gornyPasek_; }
    DolnyPasekIkonSzablonuWpisu* dolnyPasek() const { return dolnyPasek_; }

private:
    enum class Przesuniecie { naPoczatek, wyzej, nizej, naKoniec };
    void przenies(Przesuniecie kierunek);
    void ustawTekstTytulu(std::uint64_t nr, const QString& tytul);

    GornyPasekIkonSzablonuWpisu* gornyPasek_ = nullptr;
    QLabel* twTytul_ = nullptr;
    DolnyPasekIkonSzablonuWpisu* dolnyPasek_ = nullptr;
};
