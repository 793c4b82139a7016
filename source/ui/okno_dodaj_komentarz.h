#pragma once

#include "ui/lista_okien_wpisu.h"
#include "ui/okno_zalacznika_wpisu.h"

class QPlainTextEdit;

// The add-comment dialog of one card: a multi-line editor; OK adds its text, exactly as
// typed, as the card's next comment and records the addition. A blank text cannot be
// confirmed.
class OknoDodajKomentarz : public OknoZalacznikaWpisu {
    Q_OBJECT
public:
    OknoDodajKomentarz(int szerokosc, int wysokosc, QWidget* oknoNadrzedne, Dokument* dokument, Wpis* wpis);

protected:
    void tworzWlasneWidgety(QVBoxLayout* uklad) override;
    void weryfikujUI() override;
    void zatwierdz() override;

private:
    QPointer<QPlainTextEdit> ebTrescKomentarza_;
};

class ListaOkienDodawaniaKomentarza : public ListaOkienWpisu<OknoDodajKomentarz> {
public:
    using ListaOkienWpisu::ListaOkienWpisu;
};
