/*
 * Lays out comment views as a column inside an inner widget, itself held in the list's own column.
 */
#include "ui/lista_komentarzy.h"

#include "ui/toolkit/uklad_kolumny.h"
#include "ui/widok_komentarza.h"

ListaKomentarzy::ListaKomentarzy(QWidget* rodzic) : QWidget(rodzic)
{
    auto* glowny = new UkladKolumny(this);
    uklad_ = new QWidget(this);
    ukladWidokow_ = new UkladKolumny(uklad_);
    glowny->addWidget(uklad_);
}

void ListaKomentarzy::dodajWidokKomentrza(WidokKomentarza* widok)
{
    // Each view goes below the ones added before it.
    ukladWidokow_->addWidget(widok);
}
