#pragma once

#include "core/wpis.h"

#include <QObject>
#include <QPointer>

class Dokument;
class FormularzWpisu;
class OknoDialogu;
class QKeyEvent;
class QWidget;

// The new-card dialog: a modal window with the card form. The main window keeps one for
// its whole life and shows it for a state; OK creates the card in the board list of the
// chosen state. The window is built afresh, with an empty form, each time it is shown
// after it was closed.
class OknoNowyWpis : public QObject {
    Q_OBJECT
public:
    // Builds the window without showing it.
    OknoNowyWpis(int szerokosc, int wysokosc, QWidget* oknoNadrzedne, Dokument* dokument);
    ~OknoNowyWpis() override;

    // Shows the window (building it when closed), selects the state and puts the focus
    // into the title.
    void wyswietl(StatusWpisu status);
    void ukryj();
    // OK is enabled exactly when the title is not blank.
    void weryfikujUI();

    // The window and its form while the window exists, else null.
    QWidget* okno() const;
    FormularzWpisu* formularz() const;

private:
    void tworzUI();
    bool obsluzKlawisz(QKeyEvent* e);
    void tworzWpis();

    QPointer<OknoDialogu> okno_;
    QPointer<QWidget> oknoNadrzedne_;
    int szerokosc_;
    int wysokosc_;
    QPointer<FormularzWpisu> formularz_;
    Dokument* dokument_;
};
