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

    // The rectangle to store: the window's own, or, while it is maximised or minimised, the one
    // it had before.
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
    std::optional<GeometriaOkna> wlasna_;
    // The frame of the window outside the maximised state: the last one the window manager
    // reported, or the style's until then.
    std::optional<QMargins> ramkaWlasna_;

    // The rectangle the window returns to when it is restored: the one it has now.
    void zapamietajWlasnaGeometrie(std::optional<QPoint> pozycja) { wlasna_ = {pozycja, size()}; }

    void poZmianieGeometrii();

    // The content asks again for the room it needs within the screen, less the frame as the
    // window knows it now.
    void aktualizujMinimumTresci();

    // The size the content needs, as the window is laid out now.
    void ustalMinimum();

    // Fits the window to the screen it opens on (the restored geometry may come from a bigger
    // one) and places its frame where the fit put it.
    void umiesc();

    // Restored from maximised (or minimised), a window whose content came to need more room
    // than the rectangle it returns to (a DPI or font change) is fitted to its screen: as big as
    // its content, moved as little as it takes, and that is its own rectangle from then on.
    void dopasujPoPrzywroceniu();

    // Places the window's frame at `pozycja`, whether its platform window exists or not.
    void postawRamke(QPoint pozycja);

    static std::vector<std::string> lokalnePliki(const QMimeData* dane);
};
