#pragma once

#include <QMargins>
#include <QPoint>
#include <QPointer>
#include <QSize>
#include <QWidget>
#include <optional>
#include <string>
#include <vector>

class GlowneOkno;
class QMimeData;

// A main window's rectangle as the configuration keeps it: its frame's top-left corner (none
// while the platform is still to place it) and the size of its area.
struct GeometriaOkna {
    std::optional<QPoint> pozycja;
    QSize rozmiar;
};

// The top-level window of the main window: hands its close request, its closing and the
// files dropped on it to the controller.
class OknoGlowneUI : public QWidget {
public:
    OknoGlowneUI();

    QPointer<GlowneOkno> glowne;

    // X11 reports a window that was moved or resized after it was made and before it was mapped
    // at a wrong position for a moment after mapping it, and a resize of ours in that moment
    // sends it there. So the window is fitted to the screen before its platform window is made:
    // here, or, for one that opens maximised, before it is maximised.
    void setVisible(bool widoczne) override;

    // Maximises the window before it first shows, which makes its platform window. The window
    // manager returns to the rectangle the window has then when the user restores it.
    void maksymalizujPrzedPokazaniem();

    // The rectangle to store: the window's own, where its frame is, or, while it is maximised,
    // minimised or full screen, the one it had before.
    GeometriaOkna geometriaDoZapisu() const;

protected:
    bool event(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dragMoveEvent(QDragMoveEvent* e) override;
    void dropEvent(QDropEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void changeEvent(QEvent* e) override;
    void moveEvent(QMoveEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    // A rectangle of the window's area; its position unknown while the platform is to place it.
    struct Prostokat {
        QRect wnetrze;
        bool pozycja = true;
    };

    bool pokazane_ = false;
    // The last rectangle the window had in its normal state: each move or resize is the window's
    // own at once. It may yet turn out to be the geometry some window managers (xfwm4) send for
    // the maximised state just before the state itself (on its way there, more than one); the
    // window's own is then the last one that did not fill the screen, or the program's own
    // placement. Both are settled as the window enters the maximised or full-screen state.
    Prostokat wlasny_;
    Prostokat poprzedni_;
    // The area the window had while maximised or full screen, where that filled its screen.
    std::optional<QRect> zmaksymalizowany_;
    // The rectangle asked for before the window was first shown, when the window manager's frame
    // was not known then (it was estimated) or the window opened maximised: it is given to the
    // window once the window manager has framed it in its normal state, unless the window has
    // been resized since from the size it was given then (none for one that opened maximised).
    struct Zadany {
        GeometriaOkna geometria;
        std::optional<QSize> dopasowany;
    };
    std::optional<Zadany> zadany_;

    void poZmianieStanu(Qt::WindowStates stary);
    void poZmianieGeometrii();

    // The window's own rectangle: the last one of its normal state, unless that was the
    // geometry it then had maximised.
    const Prostokat& wlasny() const;
    void ustawWlasny(const Prostokat& p);
    // The corner of the frame around an area, as the configuration stores it.
    QPoint naroznikRamki(const QRect& wnetrze) const;
    // Whether an area, with the window's frame, is as big as its screen's available area: what a
    // maximised or full-screen window has.
    bool wypelniaEkran(const QRect& wnetrze) const;

    // Opened maximised and not yet seen maximised: a window manager may report it normal for a
    // moment as it maps it.
    bool czekaNaMaksymalizacje() const;

    // Once the window manager has framed the window in its normal state: records its frame, where
    // none was known, and gives the window the rectangle asked for. Whether it placed the window.
    bool przyjmijRamke();

    // The content asks again for the room it needs within the screen, less the frame as the
    // window knows it now.
    void aktualizujMinimumTresci();

    // The size the content needs, as the window is laid out now.
    void ustalMinimum();

    // Fits the window to the screen it opens on (the restored geometry may come from a bigger
    // one) and places its frame where the fit put it, with the window manager's frame where it
    // tells it.
    void umiesc();

    // Fits the frame `ramka` on its screen and places the window there (postawNaEkranie); that is
    // its own rectangle from then on. Whether it moved or resized the window.
    bool postawWlasny(const QRect& ramka, QSize minimum);

    // Restored from maximised (or minimised), a window whose content came to need more room
    // than the rectangle it returns to (a DPI or font change) is fitted to its screen: as big as
    // its content, moved as little as it takes, and that is its own rectangle from then on.
    void dopasujPoPrzywroceniu();

    // While maximised or full screen the content does not size the window: a minimum bigger than
    // the rectangle the window returns to keeps some window managers (xfwm4) from restoring it.
    void ograniczRozmiarTrescia(bool tak);

    // The rectangle the window is asked to have: where the program placed its frame (none while
    // the platform is to place it) and its size.
    GeometriaOkna geometriaZadana() const;

    static std::vector<std::string> lokalnePliki(const QMimeData* dane);
};
