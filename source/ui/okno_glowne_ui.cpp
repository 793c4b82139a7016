#include "ui/okno_glowne_ui.h"

#include "ui/glowne_okno.h"
#include "ui/okno_dialogu.h"

#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLayout>
#include <QMimeData>
#include <QScreen>
#include <QUrl>
#include <QWindow>
#include <utility>

namespace {

// Maximised, minimised or full screen: the window returns to its own rectangle from these.
bool pozaWlasnaGeometria(Qt::WindowStates stan)
{
    return stan & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen);
}

} // namespace

OknoGlowneUI::OknoGlowneUI() : QWidget(nullptr, Qt::Window)
{
    setAcceptDrops(true);
}

void OknoGlowneUI::setVisible(bool widoczne)
{
    if (widoczne && !pokazane_ && !pozaWlasnaGeometria(windowState()))
        umiesc();
    QWidget::setVisible(widoczne);
}

void OknoGlowneUI::maksymalizujPrzedPokazaniem()
{
    umiesc();
    // Until the window is restored, its content does not size it: just mapped, the window's
    // maximised size may not have arrived yet, and the content, laid out anew once the frame
    // is known, would resize it, which ends its maximised state.
    if (QLayout* uklad = layout())
        uklad->setSizeConstraint(QLayout::SetNoConstraint);
    setWindowState(windowState() | Qt::WindowMaximized);
}

GeometriaOkna OknoGlowneUI::geometriaDoZapisu() const
{
    if (pozaWlasnaGeometria(windowState()) && wlasna_)
        return *wlasna_;
    return {pos(), size()};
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
    if (e->type() != QEvent::WindowStateChange || pozaWlasnaGeometria(windowState()))
        return;
    if (QLayout* uklad = layout(); uklad && uklad->sizeConstraint() == QLayout::SetNoConstraint)
        uklad->setSizeConstraint(QLayout::SetDefaultConstraint);
    if (pozaWlasnaGeometria(static_cast<QWindowStateChangeEvent*>(e)->oldState()))
        dopasujPoPrzywroceniu();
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
    // Fitted to the screen with the frame the style draws, the content may take the room
    // that the window manager's frame leaves. That frame is the one the window returns to.
    if (czyRamkaOkna(frameGeometry(), geometry())) {
        ramkaWlasna_ = ramkaOkna(this);
        if (!oprawione_) {
            oprawione_ = true;
            aktualizujMinimumTresci();
        }
    }
    zapamietajWlasnaGeometrie(pos());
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
    ramkaWlasna_ = ramkaOkna(this);
    const QRect ramka = zmiescNaEkranie(this);
    const std::optional<QPoint> pozycja = testAttribute(Qt::WA_Moved) ? std::optional(ramka.topLeft()) : std::nullopt;
    if (pozycja && geometry() != przed)
        postawRamke(*pozycja);
    zapamietajWlasnaGeometrie(pozycja);
}

void OknoGlowneUI::dopasujPoPrzywroceniu()
{
    if (!isVisible() || !wlasna_)
        return;
    // With the hints the content has: measured again now, it would take the room of the window
    // the platform still reports, a maximised one with its thinner frame.
    if (QLayout* uklad = layout())
        uklad->activate();
    const QSize minimum = minimumSize();
    const QSize rozmiar = wlasna_->rozmiar;
    if (minimum.width() <= rozmiar.width() && minimum.height() <= rozmiar.height())
        return;
    // The window manager gives the window back its old rectangle, grown to the new minimum where
    // it heeds one, and that may run off the screen.
    const QMargins m = ramkaWlasna_.value_or(ramkaOkna(this));
    const QRect ramka(wlasna_->pozycja.value_or(frameGeometry().topLeft()), rozmiar.grownBy(m));
    const QScreen* ekran = ekranRamki(ramka, this);
    if (!ekran)
        return;
    const QRect r = zmiescRamke(ramka, minimum.grownBy(m), ekran->availableGeometry());
    resize(r.size().shrunkBy(m));
    postawRamke(r.topLeft());
    zapamietajWlasnaGeometrie(r.topLeft());
}

void OknoGlowneUI::postawRamke(QPoint pozycja)
{
    // Before the window exists, move() places its frame. Once it exists, X11 places it by its
    // area after a resize (static gravity): a title bar could be above the screen.
    move(pozycja);
    if (QWindow* w = windowHandle()) {
        // Hidden, the window changed its size on our side only: the platform's window takes it
        // here, or else when it shows, by its area.
        w->resize(size());
        w->setFramePosition(pozycja);
    }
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
