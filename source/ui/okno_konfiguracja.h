#pragma once

#include <QObject>
#include <QPointer>

class Konfiguracja;
class OknoDialogu;
class QAbstractButton;
class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;
class WyborDPI;
class WyborFonta;
class WyborRozmiaruFonta;

// The settings window: a modal dialog over the main window in which the user edits the
// program's own settings. Its controls hold copies; only OK writes them into the
// process-wide configuration and applies at once what can be applied at once (language,
// DPI, font, card colours). The window is built afresh, with the font list read again,
// each time it is shown after it was closed. It has no key handling of its own: Escape
// does not close it. What the rest of the program must redo after OK (the translation, the
// card colours) it asks for by signals, at the point of OK where the change is applied.
class OknoKonfiguracja : public QObject {
    Q_OBJECT
public:
    // Builds the window without showing it.
    OknoKonfiguracja(int szerokosc, int wysokosc, QWidget* oknoNadrzedne);
    ~OknoKonfiguracja() override;

    // Shows the window (building it when closed) with the settings as they are now.
    void wyswietl();
    // The caption again, in the current language.
    void aktualizujTytul();
    void ukryj();
    // The controls show k. A configured font face that is not installed is dropped from k
    // and from the theme at once.
    void wczytajKonfiguracjeDoUI(Konfiguracja& k);
    // Writes the controls into k and applies what changed.
    void zapiszKonfiguracjeDoInstancji(Konfiguracja& k);

    // The window while it exists, else null.
    QWidget* okno() const;

signals:
    // OK changed the interface language: every window is to be translated again.
    void zmienionoJezyk();
    // OK changed the card colour mode: every card view is to be styled again.
    void zmienionoKoloryWpisow();

private:
    void tworzUI();
    void wybierzProjekt();
    void ustawieniaDomyslne();
    void zatwierdz();

    int szerokosc_;
    int wysokosc_;
    QPointer<OknoDialogu> okno_;
    QPointer<QWidget> oknoNadrzedne_;

    // The controls that loading and storing touch; valid while the window exists.
    struct Kontrolki {
        QRadioButton* rbUruchamianiePustyProjekt = nullptr;
        QRadioButton* rbUruchamianieOstatniProjekt = nullptr;
        QRadioButton* rbUruchamianieWybranyProjekt = nullptr;
        QLineEdit* elWybranyProjekt = nullptr;
        QRadioButton* rbJezykAngielski = nullptr;
        QRadioButton* rbJezykPolski = nullptr;
        WyborDPI* wyborDPI = nullptr;
        WyborFonta* wyborFonta = nullptr;
        WyborRozmiaruFonta* wyborRozmiaruFonta = nullptr;
        QCheckBox* cbPrzyPrzeciaganiuPokazCoJestPodKursorem = nullptr;
        QRadioButton* rbKoloryWpisowDomyslne = nullptr;
        QRadioButton* rbKoloryWpisowZalezneOdTypuStonowane = nullptr;
        QRadioButton* rbKoloryWpisowZalezneOdTypuIntensywne = nullptr;
        QCheckBox* cbFiltrujPoWcisnieciuPrzyciskuFiltruj = nullptr;
        QPushButton* btAnuluj = nullptr;
        QPushButton* btUstawieniaDomyslne = nullptr;
        QPushButton* btOK = nullptr;
    };
    Kontrolki k_;
};
