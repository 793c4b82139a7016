#pragma once

#include "core/aktywnosc.h"
#include "core/filtr_aktywnosci.h"
#include "core/lista_aktywnosci.h"
#include "ui/nawigacja_stron.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <cstdint>
#include <vector>

class Dokument;
class ImageCheckButton;
class OknoDialogu;
class QLineEdit;
class QToolButton;
class WidokAktywnosci;
class WidokListyAktywnosci;
class Wpis;

// The activity window: the log of the whole project or of one card, 25 records a page,
// filtered by the type of the card a record concerns, by the kind of change and by words.
// A plain object that owns one modal top-level window; the main window keeps one for its
// whole life. Every opening builds the window afresh, unfiltered; switching to a source
// then fills the first page.
class OknoAktywnosci : public QObject, private Stronicowanie {
    Q_OBJECT
public:
    static constexpr std::uint32_t AKTYWNOSCI_NA_STRONIE = 25;

    // Builds the window without showing it.
    OknoAktywnosci(int szerokosc, int wysokosc, QWidget* oknoNadrzedne, Dokument* dokument);
    ~OknoAktywnosci() override;

    void wyswietl();
    void ukryj();
    // The project's whole log, or one card's records, filtered from page 1.
    void przelaczNaProjekt();
    void przelaczNaWpis(Wpis* wpis);

    void filtruj();
    void ustawLiczbeStron();
    // A page beyond the last shows the last; page 0 changes nothing.
    void wyswietlStrone(std::uint64_t strona) override;
    void usunWszystkieWidokiAktywnosci();
    void usunWidokiAktywnosciOdIndeksu(int liczba, int indeks);
    // After `poprzedni`; at the top without one.
    void dodajWidokAktywnosci(WidokAktywnosci* widok, WidokAktywnosci* poprzedni);
    void weryfikujUI();

    // The window while it exists, else null.
    QWidget* okno() const;
    std::uint64_t liczbaStron() const override { return liczbaStron_; }
    std::uint64_t aktualnaStrona() const override { return aktualnaStrona_; }
    const ListaAktywnosci& przefiltrowaneAktywnosci() const { return przefiltrowaneAktywnosci_; }

private:
    void tworzUI();
    void tworzPasekFiltru(class QVBoxLayout* uklad, QWidget* rodzic);
    void filtrujPoZmianie();
    void zapomnijOkno();

    int szerokosc_;
    int wysokosc_;
    Dokument* dokument_;
    std::uint64_t liczbaStron_ = 1;
    std::uint32_t liczbaAktywnosciNaStronie_ = AKTYWNOSCI_NA_STRONIE;
    std::uint64_t aktualnaStrona_ = 0;
    ListaAktywnosci przefiltrowaneAktywnosci_;
    QPointer<OknoDialogu> okno_;
    QPointer<QWidget> oknoNadrzedne_;

    QPointer<QLineEdit> elFiltrTekstowy_;
    // the sixteen toggles with the card-type and kind bits each adds
    struct Przelacznik {
        QPointer<QToolButton> przycisk;
        std::uint64_t typyWpisow;
        std::uint64_t typyAktywnosci;
    };
    std::vector<Przelacznik> przelaczniki_;
    QPointer<WidokListyAktywnosci> widokListyAktywnosci_;
    QPointer<NawigacjaStron> nawigacja_;

    const AbstrakcyjnaListaAktywnosci* zrodloAktywnosci_ = nullptr;
    QString tekstFiltru_;
    std::uint64_t maskaTypowWpisow_ = 0;
    std::uint64_t maskaTypowAktywnosci_ = 0;
    // The last results, so that a keystroke mostly tests only the records of one of them.
    PamiecFiltruAktywnosci pamiecFiltru_;
};
