#pragma once

#include "ui/szablon_widoku_wpisu.h"

#include <QPointer>

class EtykietaZawijana;
class GornyPasekIkonSzablonuWpisu;
class HorizontalLine;
class ListaKomentarzy;
class PanelDodajElementListyKontrolnej;
class QLabel;
class QPushButton;
class QToolButton;
class UkladKolumny;
class WidokListyKontrolnej;
class WidokListyLinkow;

// The full form of a card, shown after the user expands it: the top icon bar, the title,
// the description, the details (dates, state, estimates), the checklist with its add
// panel, the links and stored files, the comments, the row of card actions (delete, copy,
// report, activity log, edit) and the fold button. Built from the card at construction,
// then kept current by the card's notices.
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

    virtual void wczytajElementyListyKontrolnejDoSzablonu();
    virtual void wczytajLinkiDoSzablonu();

    void zwolnijPrzedZastapieniem() override;

    std::vector<PozycjaMenu> pozycjeMenu() const override;
    bool obsluzAkcje(Akcja akcja) override;

    // The delete button: the card goes to the deleted list and the document is marked
    // modified, without an activity record, a new modification time or a question.
    void usunWpis();
    // The export button: asks for a file and writes the card's report there.
    void eksportujDoODT();

    GornyPasekIkonSzablonuWpisu* gornyPasek() const { return gornyPasek_; }

private:
    void tworzUI();
    // A wrapped label of plain text; only a user's text breaks inside a word too wide for it.
    EtykietaZawijana* tworzEtykiete(const char* id, QWidget* rodzic, bool tekstUzytkownika);
    QPushButton* tworzPrzycisk(const char* id, const char* klucz);
    QToolButton* tworzPrzyciskObrazkowy(QWidget* rodzic, const char* id, const char* obraz, const char* podpowiedz);
    void ustawTekstTytulu(std::uint64_t nr, const QString& tytul);
    void ustawTekstOszacowania(OszacowanieWpisu aktualne, OszacowanieWpisu poczatkowe);
    void aktualizujNaglowekListyKontrolnej();
    void aktualizujNaglowekLinkow();
    void aktualizujNaglowekKomentarzy();
    void zapiszRaport(const QString& sciezka);

    UkladKolumny* uklad_ = nullptr;
    GornyPasekIkonSzablonuWpisu* gornyPasek_ = nullptr;
    EtykietaZawijana* twTytul_ = nullptr;
    HorizontalLine* liniaPrzedOpisem_ = nullptr;
    EtykietaZawijana* twOpis_ = nullptr;
    EtykietaZawijana* twDataUtworzeniaWartosc_ = nullptr;
    EtykietaZawijana* twDataModyfikacjiWartosc_ = nullptr;
    EtykietaZawijana* twStatusWartosc_ = nullptr;
    EtykietaZawijana* twOszacowanieWartosc_ = nullptr;
    QLabel* twListaKontrolnaTytul_ = nullptr;
    WidokListyKontrolnej* widokListyKontrolnej_ = nullptr;
    PanelDodajElementListyKontrolnej* panelDodajElement_ = nullptr;
    QPushButton* btnDodajElementListyKontrolnej_ = nullptr;
    QLabel* twLinkiTytul_ = nullptr;
    WidokListyLinkow* widokListyLinkow_ = nullptr;
    QPushButton* btnDodajLink_ = nullptr;
    QPushButton* btnDodajPlik_ = nullptr;
    QLabel* twKomentarzeTytul_ = nullptr;
    ListaKomentarzy* listaKomentarzy_ = nullptr;
    QPushButton* btnDodajKomentarz_ = nullptr;
    QToolButton* ibUsunWpis_ = nullptr;
    QToolButton* ibKopiujDoSchowka_ = nullptr;
    QToolButton* ibZapiszDoPDF_ = nullptr;
    QToolButton* ibAktywnosci_ = nullptr;
    QToolButton* ibEdytuj_ = nullptr;
    QPushButton* btnZwin_ = nullptr;
};
