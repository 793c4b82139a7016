#pragma once

#include "core/globalna_lista_wpisow.h"

#include <QObject>
#include <QPointer>
#include <array>

class DigitEditLine;
class Dokument;
class OknoDialogu;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;
class QTabWidget;
class UstawieniaProjektu;

// The about-project window: the project's name and description, the in-progress card
// limit and, for each board list, whether a card entering it goes to its beginning or its
// end. A plain object that owns one non-modal top-level window; every opening after a close
// builds the form from the document's values. OK applies what differs (a new name or
// description is recorded in the activity log first); Cancel and Escape apply nothing.
class OknoOProjekcie : public QObject {
    Q_OBJECT
public:
    // Builds the window without showing it.
    OknoOProjekcie(int szerokosc, int wysokosc, QWidget* oknoNadrzedne, Dokument* dokument);
    ~OknoOProjekcie() override;

    void aktualizujTytul();
    void wyswietl();
    void ukryj();
    static PozycjaWstawianiaKart pozWstawKartZWartRadio(bool naPoczatku);

    // The window while it exists, else null.
    QWidget* okno() const;

private:
    // One board list's row: its setting and its "at the beginning" radio.
    struct WierszPozycji {
        PozycjaWstawianiaKart UstawieniaProjektu::*ustawienie;
        QPointer<QRadioButton> naPoczatku;
    };

    void tworzUI();
    QWidget* tworzZakladkeInfo(QWidget* rodzic);
    QWidget* tworzZakladkeUstawien(QWidget* rodzic);
    void zatwierdz();
    // Marks the limit field as holding no number (or clears the mark).
    void oznaczBladOgraniczenia(bool blad);

    int szerokosc_;
    int wysokosc_;
    Dokument* dokument_;
    QPointer<OknoDialogu> okno_;
    QPointer<QWidget> oknoNadrzedne_;
    QPointer<QTabWidget> tabsZakladki_;
    QPointer<QLineEdit> elNazwaProjektu_;
    QPointer<QPlainTextEdit> ebOpisProjektu_;
    QPointer<DigitEditLine> delOgraniczenieKartWTrakcie_;
    std::array<WierszPozycji, 6> wierszePozycji_{};
};
