/*
 * Builds one read-only comment as a frame laid out by UkladKolumny with 2-pixel gaps: the number,
 * the wrapped text, the date at the right and a Copy button. The comment's texts are read once and
 * set as plain text. The button's caption and tooltip go through teksty, so a language change
 * updates them.
 */
#include "ui/widok_komentarza.h"

#include "core/komentarz.h"
#include "core/konfiguracja.h"
#include "ui/kontrolki.h"
#include "ui/toolkit/styl.h"
#include "ui/toolkit/teksty.h"
#include "ui/toolkit/uklad_kolumny.h"

#include <QApplication>
#include <QClipboard>
#include <QPushButton>

WidokKomentarza::WidokKomentarza(const QString& idWidzetu, Komentarz* komentarz, QWidget* rodzic)
    : QFrame(rodzic), komentarz_(komentarz)
{
    setObjectName(idWidzetu);
    wyglad::ustawStyl(this, "DOCK_WINDOW");
    auto* uklad = new UkladKolumny(this, 2);
    uklad->setContentsMargins(5, 3, 5, 3);

    auto* twNumer = new QLabel(komentarz->nrKomentarzaJakoTekst(), this);
    twNumer->setObjectName(QStringLiteral("twNumer"));
    twNumer->setTextFormat(Qt::PlainText);
    // Added with no alignment, so it takes the column's full width.
    uklad->addWidget(twNumer);

    auto* twTresc = new EtykietaZawijana(this);
    twTresc->setObjectName(QStringLiteral("twTresc"));
    twTresc->setTextFormat(Qt::PlainText);
    twTresc->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    twTresc->setText(komentarz->tresc());
    uklad->addWidget(twTresc);

    auto* twData = new QLabel(komentarz->dataUtworzeniaJakoTekst(), this);
    twData->setObjectName(QStringLiteral("twData"));
    twData->setTextFormat(Qt::PlainText);
    twData->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The label spans the full width, so its right alignment is what puts the date at the right
    // edge.
    twData->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    uklad->addWidget(twData);

    auto* btKopiuj = new QPushButton(this);
    btKopiuj->setObjectName(QStringLiteral("btKopiuj"));
    btKopiuj->setFocusPolicy(Qt::NoFocus);
    teksty::ustawTekst(btKopiuj, "COMMENT_VIEW_BTN_COPY_TITLE");
    teksty::ustawPodpowiedz(btKopiuj, "COMMENT_VIEW_BTN_COPY_TOOLTIP");
    wyglad::ustawMarginesy(btKopiuj, Konfiguracja::instancjaLubDomyslna().marginesyPrzyciskow);
    // The connection is tied to this frame, so it ends when the frame is destroyed.
    connect(btKopiuj, &QPushButton::clicked, this,
            [this] { QApplication::clipboard()->setText(komentarz_->jakoTekst()); });
    // At the right end of its row.
    uklad->wstawWidget(-1, btKopiuj, Qt::AlignRight);
}
