#include "ui/okno_wpisow.h"

#include "core/globalna_lista_wpisow.h"
#include "core/tlumaczenia.h"
#include "ui/toolkit/styl.h"
#include "ui/toolkit/teksty.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

OknoWpisow::OknoWpisow(const QString& idWidgetu, const std::string& kluczTytulu, GlobalnaListaWpisow* lista,
                       QWidget* rodzic)
    : QFrame(rodzic)
    , lista_(lista)
{
    setObjectName(idWidgetu);
    wyglad::ustawStyl(this, "DOCK_WINDOW");
    auto* uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->setSpacing(0);

    panelTytulu_ = new QFrame(this);
    panelTytulu_->setObjectName(QStringLiteral("DOCK_WINDOW_CAPTION_PANEL"));
    auto* ukladTytulu = new QHBoxLayout(panelTytulu_);
    ukladTytulu->setContentsMargins(0, 0, 0, 0);
    caption_ = new QLabel(panelTytulu_);
    caption_->setObjectName(QStringLiteral("DOCK_WINDOW_CAPTION"));
    caption_->setTextFormat(Qt::PlainText);
    wyglad::ustawStyl(caption_, "DOCK_WINDOW_CAPTION_LABEL");
    ukladTytulu->addWidget(caption_, 1);
    przyciskDodaj_ = new QPushButton(panelTytulu_);
    przyciskDodaj_->setObjectName(QStringLiteral("_addButton"));
    przyciskDodaj_->setFocusPolicy(Qt::NoFocus);
    teksty::ustawTekst(przyciskDodaj_, "CARDLISTWIN_CAPTION_ADD_CARD_BUTTON_TITLE");
    wyglad::ustawStyl(przyciskDodaj_, "BUTTON_TRANSPARENT");
    connect(przyciskDodaj_, &QPushButton::clicked, this, [this] {
        if (onAddCardClick)
            onAddCardClick(this);
    });
    ukladTytulu->addWidget(przyciskDodaj_);
    uklad->addWidget(panelTytulu_);

    // The cards of the current page go here.
    auto* body = new QFrame(this);
    body->setObjectName(QStringLiteral("DOCK_WINDOW_BODY"));
    wyglad::ustawStyl(body, "DOCK_WINDOW_BODY");
    uklad->addWidget(body, 1);

    if (lista_) {
        sprawdzOganiczenieLiczbyWpisow(lista_->liczbaWpisow());
        lista_->onZmienionoLiczbeWpisow.przypisz(this);
    }
    ustawPoczatekTytulu(kluczTytulu);
}

OknoWpisow::~OknoWpisow()
{
    if (lista_)
        lista_->onZmienionoLiczbeWpisow.odlacz(this);
}

void OknoWpisow::ograniczenieListyWpisow(std::uint64_t ograniczenie)
{
    if (ograniczenie == ograniczenie_)
        return;
    ograniczenie_ = ograniczenie;
    sprawdzOganiczenieLiczbyWpisow(lista_ ? lista_->liczbaWpisow() : 0);
    aktualizujTytul();
}

void OknoWpisow::sprawdzOganiczenieLiczbyWpisow(std::uint64_t liczba)
{
    const bool alarm = ograniczenie_ != 0 && liczba > ograniczenie_;
    wyglad::ustawStyl(panelTytulu_, alarm ? "DOCK_WINDOW_CAPTION_ALERT" : "DOCK_WINDOW_CAPTION");
}

QString OknoWpisow::captionStyle() const
{
    return wyglad::styl(panelTytulu_);
}

void OknoWpisow::zmienionoLiczbeWpisow(std::uint64_t liczba)
{
    sprawdzOganiczenieLiczbyWpisow(liczba);
}

void OknoWpisow::aktualizujTytul()
{
    QString tekst = tlumacz(poczatekTytulu_) + QStringLiteral(" (") + QString::number(wpisy_.size())
                    + QLatin1Char('/') + QString::number(lista_ ? lista_->liczbaWpisow() : 0);
    if (ograniczenie_ != 0)
        tekst += QStringLiteral(") ") + tlumacz("CARDLISTWIN_MAX_ALLOWED_CARD_NUMBER") + QLatin1Char(' ')
                 + QString::number(ograniczenie_);
    else
        tekst += QLatin1Char(')');
    caption_->setText(tekst);
}

void OknoWpisow::aktualizujTlumaczenie()
{
    aktualizujTytul();
    teksty::aktualizujTeksty(this);
}

void OknoWpisow::aktualizujStylWidokowWpisow()
{
}

void OknoWpisow::ustawPoczatekTytulu(const std::string& klucz)
{
    poczatekTytulu_ = klucz;
    aktualizujTytul();
}

void OknoWpisow::ustawListeWpisow(const std::vector<Wpis*>& wpisy)
{
    wpisy_ = wpisy;
}

void OknoWpisow::przeladujAktywnaStrone()
{
    aktualizujTytul();
}

void OknoWpisow::usunWszystkieWidokiWpisowBezposrednio()
{
}
