#include "ui/okno_dialogu.h"

#include "core/tlumaczenia.h"
#include "ui/kontrolki.h"
#include "ui/odroczone_usuwanie.h"
#include "ui/toolkit/motyw.h"
#include "ui/toolkit/obrazy.h"
#include "ui/toolkit/ramka_menedzera.h"
#include "ui/toolkit/teksty.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>
#include <QVariant>
#include <QWindow>
#include <algorithm>
#include <utility>
#include <vector>

OknoDialogu::OknoDialogu(QWidget* rodzic, std::function<void()> poZamknieciu)
    : QWidget(rodzic, Qt::Dialog), poZamknieciu_(std::move(poZamknieciu))
{
    pamietajPetleOkna(this);
}

void OknoDialogu::closeEvent(QCloseEvent* e)
{
    QWidget::closeEvent(e);
    if (!e->isAccepted())
        return;
    // Taken out first: the owner may forget this window, or go away, while it is told.
    if (auto powiadom = std::exchange(poZamknieciu_, nullptr))
        powiadom();
    usunPoZamknieciu(this);
}

void OknoDialogu::porzuc(OknoDialogu* okno)
{
    if (!okno)
        return;
    okno->odlaczWlasciciela();
    okno->hide();
    usunPoZamknieciu(okno);
}

void OknoDialogu::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // Once: a window shown again (restored from the task bar) stays where the user left it.
    if (!std::exchange(umieszczone_, true))
        zmiescNaEkranie(this);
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

namespace {

// A title bar and borders as the style draws them: the frame of a window that nothing else tells.
QMargins ramkaStylu(const QWidget* okno)
{
    const QStyle* styl = okno->style();
    const int brzeg = styl->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth);
    return {brzeg, styl->pixelMetric(QStyle::PM_TitleBarHeight) + brzeg, brzeg, brzeg};
}

const QWidget* oknoRodzica(const QWidget* okno)
{
    return okno->parentWidget() ? okno->parentWidget()->window() : nullptr;
}

// The dynamic property that keeps a window's recorded frame (ustawRamkeWlasna).
constexpr char wlasnaRamka[] = "_zelvaroRamkaWlasna";

std::optional<QMargins> nagranaRamka(const QWidget* okno)
{
    const QVariant wlasna = okno->property(wlasnaRamka);
    return wlasna.isValid() ? std::optional(wlasna.value<QMargins>()) : std::nullopt;
}

// The frame around a window as it stands: its area grown by its frame.
QRect ramkaWokol(const QWidget* okno)
{
    return okno->geometry().marginsAdded(ramkaOkna(okno));
}

} // namespace

void ustawRamkeWlasna(QWidget* okno, QMargins ramka)
{
    okno->setProperty(wlasnaRamka, QVariant::fromValue(ramka));
}

bool maRamkeWlasna(const QWidget* okno)
{
    return nagranaRamka(okno).has_value();
}

void postawOkno(QWidget* okno, const QRect& ramka, QMargins m)
{
    // A box shown over a window before the window shows makes the window's platform window.
    if (okno->isVisible() || okno->testAttribute(Qt::WA_WState_Created)) {
        okno->setGeometry(ramka.marginsRemoved(m));
        return;
    }
    // No platform window yet: Qt makes it with its frame here.
    okno->resize(ramka.size().shrunkBy(m));
    okno->move(ramka.topLeft());
}

std::optional<QMargins> ramkaZgloszona(const QWidget* okno)
{
    const QRect ramka = okno->frameGeometry();
    const QRect wnetrze = okno->geometry();
    if (!czyRamkaOkna(ramka, wnetrze))
        return std::nullopt;
    // The platform's window knows a new frame first: the widget learns of it with its next move.
    if (const QWindow* w = okno->windowHandle(); w && !w->frameMargins().isNull())
        return w->frameMargins();
    return QMargins(wnetrze.left() - ramka.left(), wnetrze.top() - ramka.top(), ramka.right() - wnetrze.right(),
                    ramka.bottom() - wnetrze.bottom());
}

QMargins ramkaOkna(const QWidget* okno)
{
    if (const std::optional<QMargins> wlasna = nagranaRamka(okno))
        return *wlasna;
    if (!(okno->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
        if (const std::optional<QMargins> zgloszona = ramkaZgloszona(okno))
            return *zgloszona;
    if (const std::optional<QMargins> menedzera = ramkaOdMenedzeraOkien(okno))
        return *menedzera;
    // A secondary window is framed as its main window was, where the window manager does not say.
    if (const QWidget* rodzic = oknoRodzica(okno))
        if (const std::optional<QMargins> rodzica = nagranaRamka(rodzic))
            return *rodzica;
    return ramkaStylu(okno);
}

QSize dostepneMiejsceNaOkno(const QWidget* okno)
{
    const QWidget* rodzic = oknoRodzica(okno);
    const QScreen* ekran = (rodzic ? rodzic : okno)->screen();
    if (!ekran)
        return {QWIDGETSIZE_MAX, QWIDGETSIZE_MAX};
    // A pixel short, as every fit leaves it (zmiescRamke).
    return ekran->availableGeometry().marginsRemoved(ramkaOkna(okno)).size() - QSize(1, 1);
}

void ustawRozmiarPoczatkowy(QWidget* okno, QSize rozmiar)
{
    okno->resize(rozmiar.expandedTo(okno->minimumSizeHint()));
}

bool czyRamkaOkna(const QRect& zgloszona, const QRect& wnetrze)
{
    return zgloszona != wnetrze && zgloszona.contains(wnetrze);
}

const QScreen* ekranRamki(const QRect& ramka, const QWidget* okno)
{
    const QScreen* ekran = QGuiApplication::screenAt(ramka.center());
    return ekran ? ekran : okno->screen();
}

QRect zmiescRamke(const QRect& ramka, QSize minimum, const QRect& obszar)
{
    // Shrunk, a pixel short of the area: some window managers (kwin, xfwm4) take a window that
    // fills it in a direction for one maximised in that direction.
    const QSize rozmiar(ramka.width() > obszar.width() ? obszar.width() - 1 : ramka.width(),
                        ramka.height() > obszar.height() ? obszar.height() - 1 : ramka.height());
    QRect r(ramka.topLeft(), rozmiar.expandedTo(minimum));
    r.moveLeft(std::max(obszar.left(), std::min(r.left(), obszar.right() + 1 - r.width())));
    r.moveTop(std::max(obszar.top(), std::min(r.top(), obszar.bottom() + 1 - r.height())));
    return r;
}

std::optional<QRect> postawNaEkranie(QWidget* okno, const QRect& ramka, QSize minimum)
{
    const QMargins m = ramkaOkna(okno);
    const QScreen* ekran = ekranRamki(ramka, okno);
    if (!ekran)
        return std::nullopt;
    const QRect r = zmiescRamke(ramka, minimum.grownBy(m), ekran->availableGeometry());
    if (r != okno->geometry().marginsAdded(m))
        postawOkno(okno, r, m);
    return r;
}

QRect zmiescNaEkranie(QWidget* okno)
{
    const QWidget* rodzic = oknoRodzica(okno);
    const bool umieszczone = okno->testAttribute(Qt::WA_Moved);
    const bool nadRodzicem = rodzic && !umieszczone;
    const QMargins m = ramkaOkna(okno);
    // A top-level window's position is that of its frame.
    QRect ramka(okno->pos(), okno->size().grownBy(m));
    // Over the parent's frame as it stands: centred on a reported frame that is no frame (a
    // pixel at the parent's corner), the window would stand over the parent's corner.
    if (nadRodzicem)
        ramka.moveCenter(ramkaWokol(rodzic).center());

    // The screen it opens on: where it stands, or else its parent's, or its own.
    const QScreen* ekran = nullptr;
    if (umieszczone || nadRodzicem) {
        ekran = QGuiApplication::screenAt(ramka.center());
        if (!ekran)
            ekran = QGuiApplication::screenAt(ramka.topLeft());
    }
    if (!ekran)
        ekran = (rodzic ? rodzic : okno)->screen();
    if (!ekran)
        return ramka;

    const QRect r = zmiescRamke(ramka, okno->minimumSize().grownBy(m), ekran->availableGeometry());
    // A position that needs no change stays as given: the frame is only estimated yet.
    if (nadRodzicem || (umieszczone && r.topLeft() != ramka.topLeft()))
        postawOkno(okno, r, m);
    else
        okno->resize(r.size().shrunkBy(m));
    return r;
}

namespace {

struct OtwarteOkno {
    QPointer<QWidget> okno;
    QSize rozmiar;
};

// A window grown past its screen's edge goes back inside; one the user left partly off the
// screen and that did not grow stays where it is.
void przywrocNaEkran(const OtwarteOkno& o)
{
    QWidget* okno = o.okno;
    if (!okno || !okno->isVisible()
        || (okno->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized)))
        return;
    const QMargins m = ramkaOkna(okno);
    const QRect ramka = okno->geometry().marginsAdded(m);
    const QScreen* ekran = ekranRamki(ramka, okno);
    if (!ekran)
        return;
    const QRect obszar = ekran->availableGeometry();
    // Bigger than its screen, it was left so by an earlier change that its content then did
    // not let it undo.
    const bool urosla = okno->width() > o.rozmiar.width() || okno->height() > o.rozmiar.height();
    const bool zaDuza = ramka.width() > obszar.width() || ramka.height() > obszar.height();
    if ((!urosla && !zaDuza) || obszar.contains(ramka))
        return;
    postawNaEkranie(okno, ramka, okno->minimumSize());
}

} // namespace

void powiadomOZmianieWygladu()
{
    std::vector<OtwarteOkno> otwarte;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible())
            otwarte.push_back({w, w->size()});
    wyglad::powiadomOZmianieMotywu();
    // A window grows when its layout asks for the new minimum; nested layouts ask one level at
    // a time, each through a posted request.
    for (int i = 0; i < 8; ++i)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    for (const OtwarteOkno& o : otwarte)
        przywrocNaEkran(o);
    // What grows only once the new sizes are shown (text wrapped at the new width) is caught
    // after the events that follow.
    QTimer::singleShot(0, qApp, [otwarte = std::move(otwarte)] {
        for (const OtwarteOkno& o : otwarte)
            przywrocNaEkran(o);
    });
}

PrzewijanaTresc::PrzewijanaTresc(QWidget* rodzic) : QScrollArea(rodzic)
{
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setFocusPolicy(Qt::NoFocus); // no tab stop of its own in front of the content
}

QSize PrzewijanaTresc::sizeHint() const
{
    return widget() ? widget()->sizeHint() : QScrollArea::sizeHint();
}

QSize PrzewijanaTresc::minimumSizeHint() const
{
    if (!widget())
        return QScrollArea::minimumSizeHint();
    const QSize potrzebne = widget()->minimumSizeHint().expandedTo(widget()->minimumSize());
    // Short of the room (dostepneMiejsceNaOkno): a window whose minimum takes the whole available
    // area is one that mutter will not maximise.
    return potrzebne.boundedTo(dostepneMiejsceNaOkno(window()));
}

bool PrzewijanaTresc::eventFilter(QObject* obiekt, QEvent* e)
{
    // Our sizes are the content's: tell the window when the content's change.
    if (obiekt == widget() && e->type() == QEvent::LayoutRequest)
        updateGeometry();
    return QScrollArea::eventFilter(obiekt, e);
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
