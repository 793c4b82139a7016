#pragma once

#include "ui/lista_okien_wpisu.h"

#include <QObject>
#include <QPointer>

class Dokument;
class FormularzWpisu;
class OknoDialogu;
class QKeyEvent;
class QWidget;
class Wpis;

// The edit-card dialog of one card: a non-modal window with the card form, loaded from
// the card whenever the window is built. OK writes back every field that differs from the
// card, each change recorded in the activity log before it is applied. An open window
// keeps what it shows, even when the card changes elsewhere meanwhile.
class OknoEdytujWpis : public QObject {
    Q_OBJECT
public:
    // Builds the window without showing it and loads the card into it.
    OknoEdytujWpis(int szerokosc, int wysokosc, QWidget* oknoNadrzedne, Dokument* dokument, Wpis* wpis);
    ~OknoEdytujWpis() override;

    // Shows the window; a closed one is built again and loaded from the card, an open one
    // keeps what the user has typed and comes to the front.
    void wyswietl();
    void aktualizujTytul();
    void ukryj();
    Wpis* wpis() const { return wpis_; }
    // OK is enabled exactly when the title is not blank.
    void weryfikujUI();

    // The window and its form while the window exists, else null.
    QWidget* okno() const;
    FormularzWpisu* formularz() const;

private:
    void tworzUI();
    void wczytajWpisDoUI();
    bool obsluzKlawisz(QKeyEvent* e);
    void zastosujZmiany();

    QPointer<OknoDialogu> okno_;
    QPointer<QWidget> oknoNadrzedne_;
    int szerokosc_;
    int wysokosc_;
    QPointer<FormularzWpisu> formularz_;
    Dokument* dokument_;
    Wpis* wpis_;
};

class ListaOkienEdycjiWpisu : public ListaOkienWpisu<OknoEdytujWpis> {
public:
    using ListaOkienWpisu::ListaOkienWpisu;
};
