#include "ui/okno_glowne_ui.h"

#include "ui/glowne_okno.h"
#include "ui/odroczone_usuwanie.h"
#include "ui/okno_dialogu.h"
#include "ui/toolkit/ramka_menedzera.h"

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

// States whose geometry the window manager chooses, and may send before the state itself.
bool geometriaMenedzera(Qt::WindowStates stan)
{
    return stan & (Qt::WindowMaximized | Qt::WindowFullScreen);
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
    const GeometriaOkna zapisana = geometriaZadana();
    umiesc();
    // The rectangle it stores while maximised and returns to: kept as saved where the screen
    // holds it, as only an estimate of the frame would move it.
    const QMargins m = ramkaOkna(this);
    const QScreen* ekran = screen();
    if (zapisana.pozycja && ekran && ekran->availableGeometry().contains(QRect(*zapisana.pozycja, zapisana.rozmiar)))
        ustawWlasny({QRect(*zapisana.pozycja + QPoint(m.left(), m.top()), zapisana.rozmiar), true});
    // Some window managers (xfwm4) give it back by its area, not its frame, when it is restored;
    // others (metacity) give a window restored for the first time a size of their own choosing.
    zadany_ = Zadany{
        {wlasny_.pozycja ? std::optional(naroznikRamki(wlasny_.wnetrze)) : std::nullopt, wlasny_.wnetrze.size()},
        std::nullopt};
    // Until the window is restored, its content does not size it: just mapped, the window's
    // maximised size may not have arrived yet, and the content, laid out anew once the frame
    // is known, would resize it, which ends its maximised state.
    ograniczRozmiarTrescia(false);
    setWindowState(windowState() | Qt::WindowMaximized);
}

GeometriaOkna OknoGlowneUI::geometriaDoZapisu() const
{
    if (!pozaWlasnaGeometria(windowState())) {
        // Before its platform window exists, a window's position is that of its frame.
        return {testAttribute(Qt::WA_WState_Created) ? naroznikRamki(geometry()) : pos(), size()};
    }
    const Prostokat& p = wlasny();
    return {p.pozycja ? std::optional(naroznikRamki(p.wnetrze)) : std::nullopt, p.wnetrze.size()};
}

GeometriaOkna OknoGlowneUI::geometriaZadana() const
{
    return {testAttribute(Qt::WA_Moved) ? std::optional(pos()) : std::nullopt, size()};
}

bool OknoGlowneUI::czekaNaMaksymalizacje() const
{
    return zadany_ && !zadany_->dopasowany && !zmaksymalizowany_;
}

const OknoGlowneUI::Prostokat& OknoGlowneUI::wlasny() const
{
    return zmaksymalizowany_ && wlasny_.wnetrze == *zmaksymalizowany_ ? poprzedni_ : wlasny_;
}

QPoint OknoGlowneUI::naroznikRamki(const QRect& wnetrze) const
{
    const QMargins m = ramkaOkna(this);
    return wnetrze.topLeft() - QPoint(m.left(), m.top());
}

void OknoGlowneUI::ustawWlasny(const Prostokat& p)
{
    const Prostokat kopia = p; // p may be one of the two
    wlasny_ = kopia;
    poprzedni_ = kopia;
}

bool OknoGlowneUI::wypelniaEkran(const QRect& wnetrze) const
{
    // By its size alone: on the way to the maximised state, some (xfwm4) send the new size at
    // the old position first.
    const QRect ramka = wnetrze.marginsAdded(ramkaOkna(this));
    const QScreen* ekran = ekranRamki(ramka, this);
    if (!ekran)
        return false;
    const QSize obszar = ekran->availableGeometry().size();
    return ramka.width() >= obszar.width() && ramka.height() >= obszar.height();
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
        usunPoZamknieciu(this);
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
    usunPoZamknieciu(this);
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
    // Some platforms frame a window as soon as it exists.
    if (!std::exchange(pokazane_, true))
        poZmianieGeometrii();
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
    if (geometriaMenedzera(nowy))
        ograniczRozmiarTrescia(false);
    if (pozaWlasnaGeometria(nowy)) {
        // The geometry of the new state may have come before the state itself (xfwm4).
        poZmianieGeometrii();
        // Settled as the window enters the state: what the window manager sends while it stays
        // there (another maximised geometry for a changed work area, full screen and back) may
        // no longer match the one that came before the state.
        if (geometriaMenedzera(nowy) && !geometriaMenedzera(stary))
            ustawWlasny(wlasny());
        return;
    }
    if (pozaWlasnaGeometria(stary)) {
        ustawWlasny(wlasny());
        dopasujPoPrzywroceniu();
    }
    ograniczRozmiarTrescia(true);
    // The geometry it was restored to may have come while it was still maximised (xfwm4).
    poZmianieGeometrii();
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
    if (!isVisible())
        return;
    const QRect g = geometry();
    const Qt::WindowStates stan = windowState();
    if (geometriaMenedzera(stan)) {
        // Not the rectangle the window manager restores the window to (xfwm4 sends that while
        // the window is still maximised).
        if (wypelniaEkran(g))
            zmaksymalizowany_ = g;
        return;
    }
    // Minimised, the window keeps its rectangle. The maximised geometry, sent just before the
    // state or still reported just after it, is not the window's own.
    if ((stan & Qt::WindowMinimized) || g == zmaksymalizowany_)
        return;
    if (przyjmijRamke())
        return;
    // One that opens maximised may be reported normal for a moment as it is mapped, before it is
    // framed (mutter, metacity, on a busy machine): where it was made, not where the user put it.
    if (czekaNaMaksymalizacje() && !ramkaZgloszona(this))
        return;
    if (g != wlasny_.wnetrze) {
        wlasny_ = {g, true};
        // One that fills the screen may be the maximised geometry, on its way there (xfwm4).
        if (!wypelniaEkran(g))
            poprzedni_ = wlasny_;
    }
}

bool OknoGlowneUI::przyjmijRamke()
{
    const bool nowaRamka = !maRamkeWlasna(this);
    const std::optional<QMargins> zgloszona = nowaRamka ? ramkaZgloszona(this) : std::nullopt;
    if (nowaRamka && !zgloszona)
        return false;
    // One that opened maximised waits until it has been maximised and is restored: a window
    // manager may report it normal for a moment as it maps it (mutter).
    const bool czeka = czekaNaMaksymalizacje();
    // Taken first: what follows may move the window, which brings us back here.
    const std::optional<Zadany> zadany = czeka ? std::nullopt : std::exchange(zadany_, std::nullopt);
    if (zgloszona) {
        ustawRamkeWlasna(this, *zgloszona);
        // The content's minimum, bounded by the screen less the frame, is measured with this frame
        // before the window is fitted with it: measured with the estimate, it may be wider than
        // the room this one leaves.
        aktualizujMinimumTresci();
        if (QLayout* uklad = layout(); uklad && uklad->sizeConstraint() != QLayout::SetNoConstraint)
            uklad->activate();
    }
    if (!zadany || (zadany->dopasowany && size() != *zadany->dopasowany))
        return false;
    const QMargins m = ramkaOkna(this);
    const GeometriaOkna& z = zadany->geometria;
    const QPoint naroznik = z.pozycja.value_or(naroznikRamki(geometry()));
    return postawWlasny(QRect(naroznik, z.rozmiar.grownBy(m)), minimumSize());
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
    // With the frame the window manager will give the window, where it says, or the one the window
    // has already (a platform window made for a box shown before the window, which some platforms
    // frame at once). Else the frame is an estimate, and the window is fitted again once the
    // window manager has framed it.
    std::optional<QMargins> znana = ramkaOdMenedzeraOkien(this);
    if (!znana)
        znana = ramkaZgloszona(this);
    if (znana)
        ustawRamkeWlasna(this, *znana);
    const QRect przed = geometry();
    ustalMinimum();
    const GeometriaOkna zadana = geometriaZadana();
    const QMargins m = ramkaOkna(this);
    const QRect ramka = zmiescNaEkranie(this);
    // A box shown before the window (a project that would not load) made its platform window, which
    // Qt then moves by its area: the frame goes where it was asked for.
    if (zadana.pozycja && (geometry() != przed || testAttribute(Qt::WA_WState_Created)))
        postawOkno(this, ramka, m);
    ustawWlasny({ramka.marginsRemoved(m), zadana.pozycja.has_value()});
    if (!maRamkeWlasna(this))
        zadany_ = Zadany{zadana, size()};
}

bool OknoGlowneUI::postawWlasny(const QRect& ramka, QSize minimum)
{
    const QRect przed = geometry();
    const std::optional<QRect> r = postawNaEkranie(this, ramka, minimum);
    if (!r)
        return false;
    ustawWlasny({r->marginsRemoved(ramkaOkna(this)), true});
    return geometry() != przed;
}

void OknoGlowneUI::dopasujPoPrzywroceniu()
{
    if (!isVisible())
        return;
    // What the content needs, with the hints it has: measured again now, it would take the room
    // of the window the platform still reports, a maximised one with its thinner frame. Taken
    // before the layout sizes the window again, so that the window is resized and placed at once.
    QLayout* uklad = layout();
    const QSize minimum = uklad ? uklad->totalMinimumSize() : minimumSize();
    const QSize rozmiar = wlasny_.wnetrze.size();
    if (minimum.width() <= rozmiar.width() && minimum.height() <= rozmiar.height())
        return;
    // The window manager gives the window back its old rectangle, which the content no longer
    // fits, and that may run off the screen once the window grows.
    const QMargins m = ramkaOkna(this);
    const QRect ramka = wlasny_.pozycja ? wlasny_.wnetrze.marginsAdded(m)
                                        : QRect(frameGeometry().topLeft(), rozmiar.grownBy(m));
    zadany_.reset();
    postawWlasny(ramka, minimum);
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
