#include "ui/okno_dialogu.h"

#include "core/tlumaczenia.h"
#include "ui/kontrolki.h"
#include "ui/toolkit/obrazy.h"
#include "ui/toolkit/teksty.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

OknoDialogu::OknoDialogu(QWidget* rodzic, std::function<void()> poZamknieciu)
    : QWidget(rodzic, Qt::Window)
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

OknoPomocnicze tworzOknoPomocnicze(QWidget* rodzic, const char* idWidzetu, std::string_view kluczTytulu,
                                   QStringView ikona, std::function<void()> poZamknieciu)
{
    auto* okno = new OknoDialogu(rodzic ? rodzic->window() : nullptr, std::move(poZamknieciu));
    okno->setWindowFlags(Qt::Dialog);
    okno->setObjectName(QString::fromLatin1(idWidzetu));
    okno->setWindowTitle(tlumacz(kluczTytulu));
    okno->setWindowIcon(obrazy::ikonaWszystkichGestosci(ikona));
    auto* uklad = new QVBoxLayout(okno);
    uklad->setContentsMargins(0, 0, 0, 0);
    auto* korzen = new VerticalLayoutWithKeyTracking(okno);
    uklad->addWidget(korzen);
    korzen->ustawObslugeKlawiszy([okno](QKeyEvent* e) {
        if (e->type() != QEvent::KeyRelease || e->key() != Qt::Key_Escape)
            return false;
        okno->close();
        return true;
    });
    return {okno, korzen};
}

void pokazNaWierzchu(QWidget* okno)
{
    okno->show();
    okno->raise();
    okno->activateWindow();
}
