#pragma once

#include "ui/lista_okien_wpisu.h"
#include "ui/okno_zalacznika_wpisu.h"

// The add-stored-file dialog of one card: copies a file into the card's sub-folder of the
// project's file store and attaches it as a stored-file link. A file of that name already
// in the sub-folder is overwritten only after the user says Yes; the same file added again
// renames the card's link to it instead of adding a second one. The window closes only
// after the whole addition succeeded.
class OknoDodajPlikDoFStore : public OknoZalacznikaZCelem {
    Q_OBJECT
public:
    OknoDodajPlikDoFStore(int szerokosc, int wysokosc, QWidget* oknoNadrzedne, Dokument* dokument, Wpis* wpis);

    // Adds the file named in the form; with `nadpisz` false a copy already in the store is
    // first asked about.
    void dodajPlik(bool nadpisz);

protected:
    void tworzWlasneWidgety(QVBoxLayout* uklad) override;
    void weryfikujUI() override;
    void zatwierdz() override;
    void wybierzCel() override;

private:
    void dodajPlik(bool nadpisz, const QString& zrodlo, const QString& nazwa);
};

class ListaOkienDodawaniaPlikowDoFStore : public ListaOkienWpisu<OknoDodajPlikDoFStore> {
public:
    using ListaOkienWpisu::ListaOkienWpisu;
};
