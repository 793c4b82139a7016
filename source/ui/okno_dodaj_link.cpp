#include "ui/okno_dodaj_link.h"

#include <QPushButton>

OknoDodajLink::OknoDodajLink(int szerokosc, int wysokosc, QWidget* oknoNadrzedne, Dokument* dokument, Wpis* wpis)
    : OknoZalacznikaWpisu(szerokosc, wysokosc, oknoNadrzedne, dokument, wpis, "ADD_LINK_WIN_TITLE", u"link_lub_plik", "ADD_LINK_WIN_")
{
    zbudujOkno();
}

void OknoDodajLink::tworzWlasneWidgety(QVBoxLayout*)
{
}

void OknoDodajLink::weryfikujUI()
{
    if (btOK())
        btOK()->setEnabled(false);
}

void OknoDodajLink::zatwierdz()
{
}
