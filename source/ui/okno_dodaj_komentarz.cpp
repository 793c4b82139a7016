#include "ui/okno_dodaj_komentarz.h"

#include <QPushButton>

OknoDodajKomentarz::OknoDodajKomentarz(int szerokosc, int wysokosc, QWidget* oknoNadrzedne, Dokument* dokument, Wpis* wpis)
    : OknoZalacznikaWpisu(szerokosc, wysokosc, oknoNadrzedne, dokument, wpis, "ADD_COMMENT_WIN_TITLE", u"komentarz", "ADD_COMMENT_WIN_")
{
    zbudujOkno();
}

void OknoDodajKomentarz::tworzWlasneWidgety(QVBoxLayout*)
{
}

void OknoDodajKomentarz::weryfikujUI()
{
    if (btOK())
        btOK()->setEnabled(false);
}

void OknoDodajKomentarz::zatwierdz()
{
}
