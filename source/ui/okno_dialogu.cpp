#include "ui/okno_dialogu.h"

#include "ui/toolkit/teksty.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

OknoDialogu::OknoDialogu(QWidget* rodzic, std::function<void()> poZamknieciu)
    : QWidget(rodzic, Qt::Dialog)
    , poZamknieciu_(std::move(poZamknieciu))
{
    setAttribute(Qt::WA_DeleteOnClose);
}

void OknoDialogu::closeEvent(QCloseEvent* e)
{
    QWidget::closeEvent(e);
    if (!e->isAccepted())
        return;
    // Taken out first: the owner may forget this window, or go away, while it is told.
    if (auto powiadom = std::exchange(poZamknieciu_, nullptr))
        powiadom();
}

void OknoDialogu::porzuc(OknoDialogu* okno)
{
    if (!okno)
        return;
    okno->odlaczWlasciciela();
    okno->hide();
    okno->deleteLater();
}

WierszPrzyciskow tworzWierszPrzyciskow(QWidget* rodzic)
{
    WierszPrzyciskow w{};
    w.uklad = new QHBoxLayout;
    w.btAnuluj = new QPushButton(rodzic);
    w.btAnuluj->setObjectName(QStringLiteral("btAnuluj"));
    w.btAnuluj->setAutoDefault(false);
    teksty::ustawTekst(w.btAnuluj, "BUTTON_CANCEL");
    w.btOK = new QPushButton(rodzic);
    w.btOK->setObjectName(QStringLiteral("btOK"));
    w.btOK->setAutoDefault(false);
    teksty::ustawTekst(w.btOK, "BUTTON_OK");
    w.uklad->addWidget(w.btAnuluj);
    w.uklad->addStretch(1);
    w.uklad->addWidget(w.btOK);
    return w;
}

QLabel* etykietaFormularza(QWidget* rodzic, const char* idWidzetu, const char* klucz)
{
    auto* e = new QLabel(rodzic);
    e->setObjectName(QString::fromLatin1(idWidzetu));
    e->setTextFormat(Qt::PlainText);
    teksty::ustawTekst(e, klucz);
    return e;
}
