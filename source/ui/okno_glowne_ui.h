#pragma once

#include <QMargins>
#include <QPoint>
#include <QPointer>
#include <QSize>
#include <QTimer>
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

    // How long a geometry waits before it is the user's own (ms). A window manager sends the
    // maximised geometry and state together; a user resizes and then maximises in two moves.
    static constexpr int chwilaPotwierdzenia = 1000;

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
    bool pokazane_ = false;
    bool oprawione_ = false;
    // The rectangle the window returns to when it is restored.
    std::optional<GeometriaOkna> wlasna_;
    // A geometry the window manager gave the window in its normal state: the user's once a
    // moment has passed, as some (xfwm4) send the maximised geometry just before the maximised
    // state.
    std::optional<GeometriaOkna> swieza_;
    QTimer potwierdzenie_;
    // The rectangle asked for at start, before the fit to the screen with the style's frame: it is
    // fitted again with the window manager's own frame once the window has it.
    std::optional<GeometriaOkna> zadana_;
    // The size that fit gave the window: one resized since, by the user or the program, is left
    // as it is.
    QSize rozmiarDopasowany_;
    // The frame of the window outside the maximised state: the last one the window manager gave
    // it, recorded for ramkaOkna too, or the style's until then.
    std::optional<QMargins> ramkaWlasna_;
    // Just restored: until its geometry has stood for a moment, the window may report the frame of
    // the state it left.
    bool przywracane_ = false;

    void poZmianieGeometrii();
    void poPotwierdzeniu();
    // The frame the window manager gives the window now, once it has given one. The platform's
    // window knows it first: the widget learns of a new frame with its next move or resize, and
    // a window just restored may get its frame after its geometry.
    std::optional<QMargins> ramkaMenedzera() const;
    // Takes the window manager's frame as its own; the content makes room for it when it is
    // another. The first time, the window is fitted with it (dopasujDoRamki).
    void przyjmijRamke();
    void poZmianieStanu(Qt::WindowStates stary);

    // The content asks again for the room it needs within the screen, less the frame as the
    // window knows it now.
    void aktualizujMinimumTresci();

    // The size the content needs, as the window is laid out now.
    void ustalMinimum();

    // Fits the window to the screen it opens on (the restored geometry may come from a bigger
    // one) and places its frame where the fit put it.
    void umiesc();

    // Once the window manager has framed the window: the rectangle asked for at start fitted to
    // the screen with that frame, where the style's was only an estimate.
    void dopasujDoRamki();

    // Restored from maximised (or minimised), a window whose content came to need more room
    // than the rectangle it returns to (a DPI or font change) is fitted to its screen: as big as
    // its content, moved as little as it takes, and that is its own rectangle from then on.
    void dopasujPoPrzywroceniu();

    // While maximised or full screen the content does not size the window: a minimum bigger than
    // the rectangle the window returns to keeps some window managers (xfwm4) from restoring it.
    void ograniczRozmiarTrescia(bool tak);

    // The frame's corner: the one the window manager reports once it has framed the window.
    QPoint pozycjaRamki() const;

    // The rectangle the window is asked to have: where the program placed its frame (none while
    // the platform is to place it) and its size.
    GeometriaOkna geometriaZadana() const;

    static std::vector<std::string> lokalnePliki(const QMimeData* dane);
};
