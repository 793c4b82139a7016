#pragma once

#include "ui/lista_okien_wpisu.h"
#include "ui/okno_zalacznika_wpisu.h"

class QRadioButton;
class QWidget;

// The add-link dialog of one card: a web address, or a file or folder by its absolute path
// or by a path relative to the project file. While the user types, the red line says why
// OK is disabled; a file or folder target must exist and be of that kind. OK adds the
// link to the card and records the addition.
class OknoDodajLink : public OknoZalacznikaZCelem {
    Q_OBJECT
public:
    OknoDodajLink(int szerokosc, int wysokosc, QWidget* oknoNadrzedne, Dokument* dokument, Wpis* wpis);

protected:
    void tworzWlasneWidgety(QVBoxLayout* uklad) override;
    void weryfikujUI() override;
    void zatwierdz() override;
    void wybierzCel() override;

private:
    void zmienionoRodzaj(bool zaznaczony);
    bool czyRelatywny() const;

    QPointer<QRadioButton> rbLinkWWW_;
    QPointer<QRadioButton> rbLinkDoPliku_;
    QPointer<QRadioButton> rbLinkDoFolderu_;
    QPointer<QWidget> wierszSciezki_;
    QPointer<QRadioButton> rbSciezkaAbsolutna_;
    QPointer<QRadioButton> rbSciezkaRelatywna_;
};

class ListaOkienDodawaniaLinkow : public ListaOkienWpisu<OknoDodajLink> {
public:
    using ListaOkienWpisu::ListaOkienWpisu;
};
