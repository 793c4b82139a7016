/*
 * Builds the row a paged list shows under itself and keeps it in step with that list through the
 * Stronicowanie interface, held by reference, so the list must outlive the row. Clicks on the
 * arrows and Return in the page field turn into wyswietlStrone calls on the list. The row never
 * refreshes itself: after any paging change its owner calls pokazLiczbeStron, pokazNumerStrony and
 * weryfikuj. Those calls read the list's count and current page back into the labels, the field
 * and the button states. An event filter on the page field commits a typed number or restores the
 * shown page when focus leaves.
 */
#include "ui/nawigacja_stron.h"

#include "ui/kontrolki.h"
#include "ui/okno_dialogu.h"
#include "ui/toolkit/teksty.h"

#include <QEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <string>

namespace {

QPushButton* strzalka(QWidget* rodzic, const char* tekst, const char* id, const char* podpowiedz)
{
    // The button takes no keyboard focus, so clicking an arrow leaves focus where it was.
    auto* b = new QPushButton(QString::fromLatin1(tekst), rodzic);
    b->setObjectName(QString::fromLatin1(id));
    teksty::ustawPodpowiedz(b, podpowiedz);
    b->setFocusPolicy(Qt::NoFocus);
    b->setAutoDefault(false);
    b->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return b;
}

} // namespace

NawigacjaStron::NawigacjaStron(const Opis& opis, Stronicowanie& lista, QWidget* rodzic) : QWidget(rodzic), lista_(lista)
{
    auto* uklad = new QHBoxLayout(this);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->addStretch(1);

    QLabel* twTytul = etykietaFormularza(this, opis.idTytulu, opis.kluczTytulu);
    elNumerStrony_ = new DigitEditLine(QString::fromLatin1(opis.idNumeru), QString(), this);
    elNumerStrony_->setAlignment(Qt::AlignRight);
    // Routes the field's key presses and focus loss through eventFilter below.
    elNumerStrony_->installEventFilter(this);
    QLabel* twZ = etykietaFormularza(this, opis.idZ, opis.kluczZ);
    twLiczbaStron_ = new QLabel(QStringLiteral("1"), this);
    twLiczbaStron_->setObjectName(QString::fromLatin1(opis.idLiczby));
    btPoprzedniaStrona_ = strzalka(this, "<", opis.idPoprzedniej, opis.kluczPodpowiedziPoprzedniej);
    btNastepnaStrona_ = strzalka(this, ">", opis.idNastepnej, opis.kluczPodpowiedziNastepnej);
    connect(btPoprzedniaStrona_, &QPushButton::clicked, this, [this] {
        // Stops at page 1, so Previous never asks for page 0, which Stronicowanie rules out.
        if (lista_.aktualnaStrona() >= 2)
            lista_.wyswietlStrone(lista_.aktualnaStrona() - 1);
    });
    connect(btNastepnaStrona_, &QPushButton::clicked, this, [this] {
        // Stops at the last page; the list's count is read again at each click.
        if (lista_.aktualnaStrona() < lista_.liczbaStron())
            lista_.wyswietlStrone(lista_.aktualnaStrona() + 1);
    });

    for (QWidget* w : std::initializer_list<QWidget*>{twTytul, elNumerStrony_, twZ, twLiczbaStron_, btPoprzedniaStrona_,
                                                      btNastepnaStrona_})
        uklad->addWidget(w, 0, Qt::AlignVCenter);
    // Sizes are taken from the font at construction; changeEvent takes them again after any font
    // change.
    dopasujDoCzcionki();
    // Starts hidden; only weryfikuj shows it, and only when there are two or more pages.
    hide();
}

void NawigacjaStron::dopasujDoCzcionki()
{
    const QFontMetrics miary = fontMetrics();
    // A word's space between the parts, so that "from" and the count read as two words.
    layout()->setSpacing(miary.horizontalAdvance(QLatin1Char(' ')));
    const int odstep = miary.horizontalAdvance(QLatin1Char('0'));
    // Wide enough for eight digits, plus one more digit and 2 pixels of slack: with a 7-pixel '0',
    // 56 + 7 + 2 = 65 pixels at most.
    elNumerStrony_->setMaximumWidth(miary.horizontalAdvance(QStringLiteral("00000000")) + odstep + 2);
    // Both arrows get the same fixed width: two '<' plus a digit's width on each side.
    const int strzalka = miary.horizontalAdvance(QStringLiteral("<<")) + 2 * odstep;
    btPoprzedniaStrona_->setFixedWidth(strzalka);
    btNastepnaStrona_->setFixedWidth(strzalka);
}

void NawigacjaStron::changeEvent(QEvent* e)
{
    QWidget::changeEvent(e);
    // Only a font change alters the measurements, so other changes are passed on untouched.
    if (e->type() == QEvent::FontChange)
        dopasujDoCzcionki();
}

void NawigacjaStron::pokazLiczbeStron()
{
    twLiczbaStron_->setText(QString::number(lista_.liczbaStron()));
}

void NawigacjaStron::pokazNumerStrony()
{
    elNumerStrony_->setText(QString::number(lista_.aktualnaStrona()));
}

void NawigacjaStron::weryfikuj()
{
    const std::uint64_t liczba = lista_.liczbaStron();
    // A count of 0 or 1 hides the row and leaves the buttons as they were.
    if (liczba <= 1) {
        hide();
        return;
    }
    show();
    const std::uint64_t aktualna = lista_.aktualnaStrona();
    // On page 3 of 3, Next is disabled and Previous enabled; on page 1 of 3, the reverse.
    btNastepnaStrona_->setEnabled(aktualna < liczba);
    btPoprzedniaStrona_->setEnabled(aktualna > 1);
    elNumerStrony_->setEnabled(true);
}

bool NawigacjaStron::eventFilter(QObject* obiekt, QEvent* e)
{
    if (obiekt == elNumerStrony_) {
        if (e->type() == QEvent::KeyPress) {
            const int klawisz = static_cast<QKeyEvent*>(e)->key();
            // Both the main Return key and the keypad Enter commit; returning true keeps the key
            // from the field.
            if (klawisz == Qt::Key_Return || klawisz == Qt::Key_Enter) {
                zatwierdzNumerStrony();
                return true;
            }
        } else if (e->type() == QEvent::FocusOut) {
            // Leaving the field drops whatever was typed and shows the list's current page again;
            // the event still reaches the field.
            pokazNumerStrony();
        }
    }
    return QWidget::eventFilter(obiekt, e);
}

void NawigacjaStron::zatwierdzNumerStrony()
{
    // liczba() gives no value when the text is not a number, so empty text and 0 take the same
    // path.
    const std::optional<std::uint64_t> strona = elNumerStrony_->liczba();
    // Page 0 does not exist: the current page stays, and so does its number.
    if (!strona || *strona == 0) {
        pokazNumerStrony();
        return;
    }
    // The field is not rewritten here: the list's wyswietlStrone shows the page it settled on
    // through pokazNumerStrony, and a number past the last page is brought down there.
    lista_.wyswietlStrone(*strona);
}
