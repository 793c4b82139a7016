/*
 * Lays out the row shared by the settings selectors: a plain-text label whose text comes from a
 * translation key, then the combo box. The row has no margins and is aligned left and vertically
 * centred.
 */
#include "ui/wybor_z_listy.h"

#include "ui/toolkit/ekran.h"
#include "ui/toolkit/skala.h"
#include "ui/toolkit/teksty.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>

WyborZListy::WyborZListy(const QString& idEtykiety, std::string_view kluczEtykiety, const QString& idListy,
                         QWidget* rodzic)
    : QWidget(rodzic), etykieta_(new QLabel(this)), lista_(new QComboBox(this))
{
    auto* uklad = new QHBoxLayout(this);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    etykieta_->setObjectName(idEtykiety);
    etykieta_->setTextFormat(Qt::PlainText);
    teksty::ustawTekst(etykieta_, kluczEtykiety);
    // The label's right margin is set inside a callback handed to skala::wedlugSkali. Its width
    // comes from ekran::piksele(5) rather than a fixed pixel count.
    skala::wedlugSkali(etykieta_, [e = etykieta_] { e->setContentsMargins(0, 0, ekran::piksele(5), 0); });
    lista_->setObjectName(idListy);

    uklad->addWidget(etykieta_);
    uklad->addWidget(lista_);
}
