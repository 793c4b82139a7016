#include "ui/okno_glowne_ui.h"

#include "ui/glowne_okno.h"
#include "ui/okno_dialogu.h"

#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLayout>
#include <QMimeData>
#include <QScreen>
#include <QTimer>
#include <QUrl>
#include <QWindow>
#include <utility>

namespace {

// Maximised, minimised or full screen: the window returns to its own rectangle from these.
bool pozaWlasnaGeometria(Qt::WindowStates stan)
{
    return stan & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen);
}

// States whose geometry the window manager chooses, and may send before the state itself.
bool geometriaMenedzera(Qt::WindowStates stan)
{
    return stan & (Qt::WindowMaximized | Qt::WindowFullScreen);
}

} // namespace

OknoGlowneUI::OknoGlowneUI() : QWidget(nullptr, Qt::Window)
{
    setAcceptDrops(true);
    potwierdzenie_.setSingleShot(true);
    potwierdzenie_.setInterval(chwilaPotwierdzenia);
    QObject::connect(&potwierdzenie_, &QTimer::timeout, this, [this] { poPotwierdzeniu(); });
}

void OknoGlowneUI::setVisible(bool widoczne)
{
    if (widoczne && !pokazane_ && !pozaWlasnaGeometria(windowState()))
        umiesc();
    QWidget::setVisible(widoczne);
}

void OknoGlowneUI::maksymalizujPrzedPokazaniem()
{
    const GeometriaOkna zapisana = geometriaZadana();
    umiesc();
    // The rectangle it stores while maximised and returns to, fitted again once it has the window
    // manager's frame: some (xfwm4) give it back by its area, not its frame. Kept as saved where
    // the screen holds it, as only the style's estimate of the frame would move it.
    const QScreen* ekran = screen();
    if (zapisana.pozycja && ekran && ekran->availableGeometry().contains(QRect(*zapisana.pozycja, zapisana.rozmiar)))
        wlasna_ = zapisana;
    zadana_ = wlasna_;
    // Until the window is restored, its content does not size it: just mapped, the window's
    // maximised size may not have arrived yet, and the content, laid out anew once the frame
    // is known, would resize it, which ends its maximised state.
    ograniczRozmiarTrescia(false);
    setWindowState(windowState() | Qt::WindowMaximized);
}

GeometriaOkna OknoGlowneUI::geometriaDoZapisu() const
{
    if (pozaWlasnaGeometria(windowState()) && wlasna_)
        return *wlasna_;
    return {pozycjaRamki(), size()};
}

GeometriaOkna OknoGlowneUI::geometriaZadana() const
{
    return {testAttribute(Qt::WA_Moved) ? std::optional(pos()) : std::nullopt, size()};
}

QPoint OknoGlowneUI::pozycjaRamki() const
{
    const QRect ramka = frameGeometry();
    return czyRamkaOkna(ramka, geometry()) ? ramka.topLeft() : pos();
}

bool OknoGlowneUI::event(QEvent* e)
{
    // The main window re-applies its own texts (GlowneOkno::aktualizujTlumaczenie) and
    // none of its widgets takes Qt's language change, which Qt would hand to every
    // widget of the board and then repaint it all. Windows it owns get their own.
    if (e->type() == QEvent::LanguageChange)
        return true;
    return QWidget::event(e);
}

void OknoGlowneUI::closeEvent(QCloseEvent* e)
{
    if (!glowne) {
        e->accept();
        return;
    }
    bool mozeZamknac = true;
    glowne->obsluzProsbeOZamkniecie(mozeZamknac);
    if (!mozeZamknac) {
        e->ignore();
        return;
    }
    e->accept();
    glowne->obsluzZamkniecie();
}

void OknoGlowneUI::dragEnterEvent(QDragEnterEvent* e)
{
    if (!lokalnePliki(e->mimeData()).empty())
        e->acceptProposedAction();
}

void OknoGlowneUI::dragMoveEvent(QDragMoveEvent* e)
{
    if (!lokalnePliki(e->mimeData()).empty())
        e->acceptProposedAction();
}

void OknoGlowneUI::dropEvent(QDropEvent* e)
{
    const std::vector<std::string> sciezki = lokalnePliki(e->mimeData());
    if (sciezki.empty() || !glowne)
        return;
    e->acceptProposedAction();
    glowne->obsluzUpuszczonePliki(sciezki, this);
}

void OknoGlowneUI::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // Again with the frame that a platform may report as soon as the window exists.
    if (!std::exchange(pokazane_, true) && !pozaWlasnaGeometria(windowState()))
        umiesc();
}

void OknoGlowneUI::changeEvent(QEvent* e)
{
    QWidget::changeEvent(e);
    if (e->type() == QEvent::WindowStateChange)
        poZmianieStanu(static_cast<QWindowStateChangeEvent*>(e)->oldState());
}

void OknoGlowneUI::poZmianieStanu(Qt::WindowStates stary)
{
    const Qt::WindowStates nowy = windowState();
    if (geometriaMenedzera(nowy) && !geometriaMenedzera(stary)) {
        // The geometry that came just before was the window manager's for this state.
        potwierdzenie_.stop();
        swieza_.reset();
        ograniczRozmiarTrescia(false);
    } else if (pozaWlasnaGeometria(nowy) && swieza_) {
        // Minimised: the user's last geometry stands.
        potwierdzenie_.stop();
        poPotwierdzeniu();
    }
    if (pozaWlasnaGeometria(nowy))
        return;
    if (!pozaWlasnaGeometria(stary)) {
        ograniczRozmiarTrescia(true);
        return;
    }
    przywracane_ = true;
    dopasujPoPrzywroceniu();
    ograniczRozmiarTrescia(true);
    // The geometry it was restored to may have come while it was still maximised (xfwm4).
    poZmianieGeometrii();
}

void OknoGlowneUI::poPotwierdzeniu()
{
    przywracane_ = false;
    if (swieza_)
        wlasna_ = std::exchange(swieza_, std::nullopt);
    if (!pozaWlasnaGeometria(windowState()))
        przyjmijRamke();
}

std::optional<QMargins> OknoGlowneUI::ramkaMenedzera() const
{
    if (!czyRamkaOkna(frameGeometry(), geometry()))
        return std::nullopt;
    const QWindow* w = windowHandle();
    const QMargins m = w ? w->frameMargins() : QMargins();
    return m.isNull() ? ramkaZgloszona(this) : m;
}

void OknoGlowneUI::przyjmijRamke()
{
    const std::optional<QMargins> ramka = ramkaMenedzera();
    if (!ramka)
        return;
    const bool inna = ramkaWlasna_ != ramka;
    ramkaWlasna_ = ramka;
    ustawRamkeWlasna(this, *ramka);
    const bool pierwsza = !std::exchange(oprawione_, true);
    if (!pierwsza && !inna)
        return;
    // The content's minimum, bounded by the screen less the frame, is measured with this frame
    // before the window is fitted with it: measured with the style's, it may be wider than the
    // room this one leaves.
    aktualizujMinimumTresci();
    if (QLayout* uklad = layout(); uklad && uklad->sizeConstraint() != QLayout::SetNoConstraint)
        uklad->activate();
    if (pierwsza)
        dopasujDoRamki();
}

void OknoGlowneUI::ograniczRozmiarTrescia(bool tak)
{
    QLayout* uklad = layout();
    if (!uklad)
        return;
    const auto ograniczenie = tak ? QLayout::SetDefaultConstraint : QLayout::SetNoConstraint;
    if (uklad->sizeConstraint() != ograniczenie)
        uklad->setSizeConstraint(ograniczenie);
}

void OknoGlowneUI::moveEvent(QMoveEvent* e)
{
    QWidget::moveEvent(e);
    poZmianieGeometrii();
}

void OknoGlowneUI::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    poZmianieGeometrii();
}

void OknoGlowneUI::poZmianieGeometrii()
{
    // Maximised or minimised, the window keeps the rectangle it returns to; and just mapped
    // maximised, before its size has arrived, a resize of ours would end its maximised state.
    if (!isVisible() || pozaWlasnaGeometria(windowState()))
        return;
    // Fitted to the screen with the frame the style draws, the window is fitted again with the
    // window manager's as soon as it has one. Just restored, it may still report the frame of the
    // state it left: the frame is taken once the geometry has stood for a moment.
    if (!oprawione_ && !przywracane_)
        przyjmijRamke();
    swieza_ = GeometriaOkna{pozycjaRamki(), size()};
    potwierdzenie_.start();
}

void OknoGlowneUI::aktualizujMinimumTresci()
{
    if (QLayout* uklad = layout())
        for (int i = 0; i < uklad->count(); ++i)
            if (QWidget* w = uklad->itemAt(i)->widget())
                w->updateGeometry();
}

void OknoGlowneUI::ustalMinimum()
{
    ensurePolished();
    aktualizujMinimumTresci();
    if (QLayout* uklad = layout())
        uklad->activate();
}

void OknoGlowneUI::umiesc()
{
    const QRect przed = geometry();
    ustalMinimum();
    const GeometriaOkna zapisana = geometriaZadana();
    if (!oprawione_ && !zadana_)
        zadana_ = zapisana;
    ramkaWlasna_ = ramkaOkna(this);
    const QRect ramka = zmiescNaEkranie(this);
    const std::optional<QPoint> pozycja = zapisana.pozycja ? std::optional(ramka.topLeft()) : std::nullopt;
    if (pozycja && geometry() != przed)
        postawOkno(this, ramka, *ramkaWlasna_);
    wlasna_ = GeometriaOkna{pozycja, size()};
    rozmiarDopasowany_ = size();
}

void OknoGlowneUI::dopasujDoRamki()
{
    std::optional<GeometriaOkna> zadana = std::exchange(zadana_, std::nullopt);
    if (size() != rozmiarDopasowany_)
        zadana.reset();
    const QMargins m = ramkaWlasna_.value_or(ramkaOkna(this));
    const QRect teraz = frameGeometry();
    const QRect ramka = zadana ? QRect(zadana->pozycja.value_or(teraz.topLeft()), zadana->rozmiar.grownBy(m)) : teraz;
    const QScreen* ekran = ekranRamki(ramka, this);
    if (!ekran)
        return;
    const QRect r = zmiescRamke(ramka, minimumSize().grownBy(m), ekran->availableGeometry());
    if (r != teraz)
        postawOkno(this, r, m);
}

void OknoGlowneUI::dopasujPoPrzywroceniu()
{
    if (!isVisible() || !wlasna_)
        return;
    // What the content needs, with the hints it has: measured again now, it would take the room
    // of the window the platform still reports, a maximised one with its thinner frame. Taken
    // before the layout sizes the window again, so that the window is resized and placed at once.
    QLayout* uklad = layout();
    const QSize minimum = uklad ? uklad->totalMinimumSize() : minimumSize();
    const QSize rozmiar = wlasna_->rozmiar;
    if (minimum.width() <= rozmiar.width() && minimum.height() <= rozmiar.height())
        return;
    // The window manager gives the window back its old rectangle, which the content no longer
    // fits, and that may run off the screen once the window grows.
    const QMargins m = ramkaWlasna_.value_or(ramkaOkna(this));
    const QRect ramka(wlasna_->pozycja.value_or(frameGeometry().topLeft()), rozmiar.grownBy(m));
    const QScreen* ekran = ekranRamki(ramka, this);
    if (!ekran)
        return;
    const QRect r = zmiescRamke(ramka, minimum.grownBy(m), ekran->availableGeometry());
    postawOkno(this, r, m);
    wlasna_ = GeometriaOkna{r.topLeft(), r.size().shrunkBy(m)};
    zadana_ = wlasna_;
    rozmiarDopasowany_ = wlasna_->rozmiar;
}

std::vector<std::string> OknoGlowneUI::lokalnePliki(const QMimeData* dane)
{
    std::vector<std::string> wynik;
    if (!dane || !dane->hasUrls())
        return wynik;
    for (const QUrl& url : dane->urls())
        if (url.isLocalFile())
            wynik.push_back(url.toLocalFile().toStdString());
    return wynik;
}
