#include "ui/okno_dialogu.h"

#include "core/tlumaczenia.h"
#include "ui/kontrolki.h"
#include "ui/toolkit/obrazy.h"
#include "ui/toolkit/teksty.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QStyle>
#include <QVBoxLayout>

OknoDialogu::OknoDialogu(QWidget* rodzic, std::function<void()> poZamknieciu)
    : QWidget(rodzic, Qt::Dialog), poZamknieciu_(std::move(poZamknieciu))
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

namespace {

// Centres the window over its parent's window, inside the parent's screen.
void wysrodkujNadRodzicem(QWidget* okno)
{
    const QWidget* rodzic = okno->parentWidget() ? okno->parentWidget()->window() : nullptr;
    if (!rodzic)
        return;
    const QRect nad = rodzic->frameGeometry();
    QRect r(QPoint(), okno->frameGeometry().size());
    r.moveCenter(nad.center());
    if (const QScreen* ekran = rodzic->screen()) {
        const QRect dostepne = ekran->availableGeometry();
        r.moveLeft(std::max(dostepne.left(), std::min(r.left(), dostepne.right() + 1 - r.width())));
        r.moveTop(std::max(dostepne.top(), std::min(r.top(), dostepne.bottom() + 1 - r.height())));
    }
    // move() places the frame's corner for a window that is already shown.
    okno->move(r.topLeft());
}

} // namespace

void OknoDialogu::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    if (parentWidget() && !testAttribute(Qt::WA_Moved))
        wysrodkujNadRodzicem(this); // sets WA_Moved: a window shown again stays where it was
}

QPushButton* przyciskDialogu(QWidget* rodzic, const char* idWidzetu, const char* klucz)
{
    auto* b = new QPushButton(rodzic);
    b->setObjectName(QString::fromLatin1(idWidzetu));
    b->setAutoDefault(false);
    teksty::ustawTekst(b, klucz);
    return b;
}

WierszPrzyciskow tworzWierszPrzyciskow(QWidget* rodzic)
{
    WierszPrzyciskow w{};
    w.uklad = new QHBoxLayout;
    w.btAnuluj = przyciskDialogu(rodzic, "btAnuluj", "BUTTON_CANCEL");
    w.btOK = przyciskDialogu(rodzic, "btOK", "BUTTON_OK");
    w.uklad->addWidget(w.btAnuluj);
    w.uklad->addStretch(1);
    w.uklad->addWidget(w.btOK);
    return w;
}

OknoPomocnicze tworzOknoPomocnicze(QWidget* rodzic, const char* idWidzetu, std::string_view kluczTytulu,
                                   QStringView ikona, std::function<void()> poZamknieciu)
{
    auto* okno = new OknoDialogu(rodzic ? rodzic->window() : nullptr, std::move(poZamknieciu));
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

QSize dostepneMiejsceNaOkno(const QWidget* okno)
{
    const QWidget* rodzic = okno->parentWidget() ? okno->parentWidget()->window() : okno;
    const QScreen* ekran = rodzic->screen();
    if (!ekran)
        return {QWIDGETSIZE_MAX, QWIDGETSIZE_MAX};
    // Less the window manager's title bar, which the window does not measure.
    return ekran->availableGeometry().size() - QSize(0, okno->style()->pixelMetric(QStyle::PM_TitleBarHeight));
}

void ustawRozmiarPoczatkowy(QWidget* okno, QSize rozmiar)
{
    rozmiar = rozmiar.expandedTo(okno->minimumSizeHint());
    okno->resize(rozmiar.boundedTo(dostepneMiejsceNaOkno(okno).expandedTo(okno->minimumSizeHint())));
}

QLabel* etykietaFormularza(QWidget* rodzic, const char* idWidzetu, const char* klucz)
{
    auto* e = new QLabel(rodzic);
    e->setObjectName(QString::fromLatin1(idWidzetu));
    e->setTextFormat(Qt::PlainText);
    teksty::ustawTekst(e, klucz);
    return e;
}

ObiektOknaInformacyjnego::ObiektOknaInformacyjnego(int szerokosc, int wysokosc, QWidget* oknoNadrzedne)
    : szerokosc_(szerokosc), wysokosc_(wysokosc), oknoNadrzedne_(oknoNadrzedne)
{
}

ObiektOknaInformacyjnego::~ObiektOknaInformacyjnego()
{
    OknoDialogu::porzuc(okno_);
}

void ObiektOknaInformacyjnego::ukryj()
{
    if (okno_)
        okno_->close();
}

OknoPomocnicze ObiektOknaInformacyjnego::tworzOkno(const char* idWidzetu, std::string_view kluczTytulu,
                                                   QStringView ikona, std::function<void()> zamknieto)
{
    const OknoPomocnicze o = tworzOknoPomocnicze(oknoNadrzedne_, idWidzetu, kluczTytulu, ikona,
                                                 [this, zamknieto = std::move(zamknieto)] {
                                                     okno_ = nullptr;
                                                     if (zamknieto)
                                                         zamknieto();
                                                 });
    okno_ = o.okno;
    return o;
}

QListWidget* ObiektOknaInformacyjnego::tworzListeTytulow(QWidget* rodzic, const char* idWidzetu)
{
    auto* lista = new QListWidget(rodzic);
    lista->setObjectName(QString::fromLatin1(idWidzetu));
    lista->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    lista->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lista->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    return lista;
}

void ObiektOknaInformacyjnego::zaznaczPierwszyBezPowiadomienia(QListWidget* lista)
{
    const QSignalBlocker cicho(lista);
    lista->setCurrentRow(0);
}

void ObiektOknaInformacyjnego::podlaczListeStron(QListWidget* lista, std::function<std::size_t()> liczbaStron,
                                                 std::function<void(int)> wczytajStrone)
{
    QObject::connect(lista, &QListWidget::currentRowChanged, this, [liczbaStron, wczytajStrone](int indeks) {
        if (indeks >= 0 && static_cast<std::size_t>(indeks) < liczbaStron())
            wczytajStrone(indeks);
    });
    if (liczbaStron() > 0) {
        zaznaczPierwszyBezPowiadomienia(lista);
        wczytajStrone(0);
    }
}

QPushButton* ObiektOknaInformacyjnego::dodajWierszZamknij(QWidget* rodzic, QVBoxLayout* uklad, QHBoxLayout* wiersz)
{
    uklad->addWidget(new LiniaPrzedNawigacja(QStringLiteral("liniaPrzedNawigacja"), rodzic));
    if (!wiersz)
        wiersz = new QHBoxLayout;
    wiersz->addStretch(1);
    QPushButton* btZamknij = przyciskDialogu(rodzic, "_btZamknij", "BUTTON_CLOSE");
    wiersz->addWidget(btZamknij);
    uklad->addLayout(wiersz);
    QObject::connect(btZamknij, &QPushButton::clicked, this, [this] { ukryj(); });
    return btZamknij;
}
