#include "ui/lista_komentarzy.h"

#include "ui/widok_komentarza.h"

#include <QVBoxLayout>

ListaKomentarzy::ListaKomentarzy(QWidget* rodzic) : QWidget(rodzic)
{
    auto* glowny = new QVBoxLayout(this);
    glowny->setContentsMargins(0, 0, 0, 0);
    uklad_ = new QWidget(this);
    ukladWidokow_ = new QVBoxLayout(uklad_);
    ukladWidokow_->setContentsMargins(0, 0, 0, 0);
    ukladWidokow_->setSpacing(0);
    glowny->addWidget(uklad_);
}

void ListaKomentarzy::dodajWidokKomentrza(WidokKomentarza* widok)
{
    ukladWidokow_->addWidget(widok);
}
