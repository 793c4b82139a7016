#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <array>
#include <cstdint>

class Dokument;
class GlobalnaListaWpisow;
class OknoWpisow;
class QMouseEvent;
class QWidget;
class WidokWpisu;

// Card drag and drop on the main window's drag layer. It watches the mouse events that no
// board widget consumed (they reach the main window's root widget): a press on a collapsed
// card view remembers it, a move of more than 10 pixels lifts the view onto the layer where
// it follows the pointer, and the release drops it into the board list window under the
// pointer. Into another list the card moves through the model (przeniesWpisDoListy: the
// estimates brought into line with that list, then its state, each change recorded); within
// its own list it is only reordered. No rule of the board refuses a drop; a full activity
// log does, and then the view goes back to its place.
class PrzenoszenieWpisow : public QObject {
    Q_OBJECT

public:
    static constexpr int PROG_PRZECIAGANIA = 10; // more than this, on either axis
    static constexpr int ODSTEP_OD_KURSORA = 15; // when the pointer's target stays visible

    // The six board list windows in the main window's order: archive, done, in progress,
    // accepted, new, deleted.
    struct Okna {
        OknoWpisow* archiwum = nullptr;
        OknoWpisow* zrobione = nullptr;
        OknoWpisow* wTrakcie = nullptr;
        OknoWpisow* zaakceptowane = nullptr;
        OknoWpisow* nowe = nullptr;
        OknoWpisow* usuniete = nullptr;
    };

    // `obszar` is the main window's root widget, whose mouse events are watched, and
    // `warstwa` the drag layer over the board; all must outlive this object.
    PrzenoszenieWpisow(QWidget* obszar, QWidget* warstwa, Dokument* dokument, Okna okna);
    ~PrzenoszenieWpisow() override;

    // The layer's mouse listener; `widget` is the watched widget, the event's position is
    // relative to it. Reports every event handled.
    bool obslugaMyszyWWarstwiePrzenoszenia(QWidget* widget, QMouseEvent* e);
    // The visible board list window under a point of the top-level window, tried in the
    // order new, accepted, in progress, done, archive, deleted.
    OknoWpisow* zwrocOknoWpisowWPunkcieOkna(int x, int y) const;
    // The board list a window shows, or null for any other window.
    GlobalnaListaWpisow* globalnaListaWpisowDlaOkna(const OknoWpisow* okno) const;

    // Forgets the press and destroys a view lying on the layer at once: the cards are about
    // to be destroyed (a reset).
    void porzuc();

    bool przeciaganie() const { return przeciaganie_; }
    WidokWpisu* przeciaganyWidokWpisu() const;
    bool wcisnietyPrzycisk() const { return wcisnietyPrzycisk_; }

protected:
    bool eventFilter(QObject* obiekt, QEvent* e) override;

private:
    void umiesc(QPoint punkt);
    void upusc(QPoint punkt);
    void odloz();
    void zapomnij();

    QWidget* obszar_;
    QPointer<QWidget> warstwa_;
    Dokument* dokument_;
    Okna okna_;

    bool przeciaganie_ = false;
    // By identity: a view dropped by its window meanwhile is simply forgotten.
    QPointer<WidokWpisu> przeciaganyWidokWpisu_;
    QPointer<OknoWpisow> oknoZrodlowe_;
    bool wcisnietyPrzycisk_ = false;
    int punktWcisnieciaX_ = 0;
    int punktWcisnieciaY_ = 0;
    int przesuniecieX_ = 0;
    int przesuniecieY_ = 0;
    int pozycjaZrodlowa_ = -1;
    int uchwytX_ = 0;
    int uchwytY_ = 0;
};
