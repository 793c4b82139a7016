#pragma once

#include "ui/lista_okien_wpisu.h"
#include "ui/okno_zalacznika_wpisu.h"

// The add-stored-file dialog of one card.
// Only the frame stands so far: the header, Cancel and Escape; the form and the OK action
// are not built yet, so OK stays disabled.
class OknoDodajPlikDoFStore : public OknoZalacznikaWpisu {
    Q_OBJECT
public:
    OknoDodajPlikDoFStore(int szerokosc, int wysokosc, QWidget* oknoNadrzedne, Dokument* dokument, Wpis* wpis);

protected:
    void tworzWlasneWidgety(QVBoxLayout* uklad) override;
    void weryfikujUI() override;
    void zatwierdz() override;
};

class ListaOkienDodawaniaPlikowDoFStore : public ListaOkienWpisu<OknoDodajPlikDoFStore> {
public:
    using ListaOkienWpisu::ListaOkienWpisu;
};
