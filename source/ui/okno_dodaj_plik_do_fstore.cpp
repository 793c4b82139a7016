#include "ui/okno_dodaj_plik_do_fstore.h"

#include <QPushButton>

OknoDodajPlikDoFStore::OknoDodajPlikDoFStore(int szerokosc, int wysokosc, QWidget* oknoNadrzedne, Dokument* dokument, Wpis* wpis)
    : OknoZalacznikaWpisu(szerokosc, wysokosc, oknoNadrzedne, dokument, wpis, "ADD_FILE_WIN_TITLE", u"link_plik_w_fstore", "ADD_FILE_WIN_")
{
    zbudujOkno();
}

void OknoDodajPlikDoFStore::tworzWlasneWidgety(QVBoxLayout*)
{
}

void OknoDodajPlikDoFStore::weryfikujUI()
{
    if (btOK())
        btOK()->setEnabled(false);
}

void OknoDodajPlikDoFStore::zatwierdz()
{
}
