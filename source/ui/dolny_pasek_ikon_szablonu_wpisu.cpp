/*
 * Builds the collapsed card's bottom bar as a right-aligned row of the checklist icon and a
 * progress label in the translucent progress colour. The label is filled from the card's checklist
 * when the bar is built and again on each aktualizujPostep or pokazWpis, so the card pointer must
 * be valid at those times.
 */
#include "ui/dolny_pasek_ikon_szablonu_wpisu.h"

#include "core/lista_kontrolna.h"
#include "core/narzedzia.h"
#include "core/wpis.h"
#include "ui/toolkit/kolory.h"
#include "ui/toolkit/obrazy.h"

#include <QHBoxLayout>
#include <QLabel>

DolnyPasekIkonSzablonuWpisu::DolnyPasekIkonSzablonuWpisu(Wpis* wpis, WidokWpisu* widokWpisu, QWidget* rodzic)
    : QWidget(rodzic), wpis_(wpis), widokWpisu_(widokWpisu)
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    auto* uklad = new QHBoxLayout(this);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->setSpacing(3);
    uklad->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    ikona_ = new QLabel(this);
    ikona_->setObjectName(QStringLiteral("typWpisu"));
    obrazy::ustawObraz(ikona_, u"checklista_karta");
    uklad->addWidget(ikona_, 0, Qt::AlignRight | Qt::AlignVCenter);

    tekst_ = new QLabel(this);
    tekst_->setTextFormat(Qt::PlainText);
    tekst_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    tekst_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QPalette paleta = tekst_->palette();
    paleta.setColor(QPalette::WindowText, wyglad::kolor(KOLOR_POSTEPU));
    tekst_->setPalette(paleta);
    uklad->addWidget(tekst_, 0, Qt::AlignRight | Qt::AlignVCenter);

    aktualizujPostep();
}

QString DolnyPasekIkonSzablonuWpisu::tekstPostepu(double procent, std::uint64_t zaznaczone, std::uint64_t wszystkie)
{
    // For a value of 66.67 with 2 of 3 items checked this gives "67% (2/3)".
    return Narzedzia::liczbaJakoTekst(procent, 0) + QStringLiteral("% (") + QString::number(zaznaczone)
           + QLatin1Char('/') + QString::number(wszystkie) + QLatin1Char(')');
}

void DolnyPasekIkonSzablonuWpisu::pokazWpis(Wpis* wpis)
{
    // Refreshed at once so the label never keeps the previous card's numbers.
    wpis_ = wpis;
    aktualizujPostep();
}

void DolnyPasekIkonSzablonuWpisu::aktualizujPostep()
{
    // Dereferences the card without a check: a null card here is a precondition failure, including
    // in the constructor.
    const ListaKontrolna& lista = wpis_->listaKontrolna();
    tekst_->setText(
        tekstPostepu(lista.procentWykonaniaListy(), lista.liczbaZaznaczonychElementow(), lista.liczbaElementow()));
}
