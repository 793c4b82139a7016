/*
 * Drags collapsed cards within and between the board list windows. A filter on the area sends
 * every mouse event to one handler. A press records the collapsed card under the pointer. A move
 * beyond PROG_PRZECIAGANIA detaches that view onto the layer, grabs the mouse and moves the view
 * with the pointer. A release passes it to upusc, which places the view in the target window and
 * changes the model. zapomnij clears the drag state and releases the grab, and porzuc additionally
 * deletes a view still left on the layer.
 */
#include "ui/przenoszenie_wpisow.h"

#include "core/dokument.h"
#include "core/globalna_lista_wpisow.h"
#include "core/konfiguracja.h"
#include "core/wpis.h"
#include "core/zmiana_wpisu.h"
#include "ui/okno_komunikatu.h"
#include "ui/okno_wpisow.h"
#include "ui/widok_wpisu.h"

#include <QMouseEvent>
#include <QWidget>
#include <cstdlib>

PrzenoszenieWpisow::PrzenoszenieWpisow(QWidget* obszar, QWidget* warstwa, Dokument* dokument, Okna okna)
    : QObject(obszar), obszar_(obszar), warstwa_(warstwa), dokument_(dokument), okna_(okna)
{
    obszar_->installEventFilter(this);
}

PrzenoszenieWpisow::~PrzenoszenieWpisow()
{
    porzuc();
}

WidokWpisu* PrzenoszenieWpisow::przeciaganyWidokWpisu() const
{
    return przeciaganyWidokWpisu_;
}

void PrzenoszenieWpisow::porzuc()
{
    WidokWpisu* widok = przeciaganyWidokWpisu_;
    // Whether the view sits on the layer is read before zapomnij clears the pointer.
    const bool naWarstwie = widok && warstwa_ && widok->parentWidget() == warstwa_;
    zapomnij();
    if (naWarstwie)
        delete widok;
}

bool PrzenoszenieWpisow::eventFilter(QObject* obiekt, QEvent* e)
{
    if (obiekt == obszar_) {
        switch (e->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        // The handler returns true on every path, so the area itself never sees these mouse
        // events.
        case QEvent::MouseMove: return obslugaMyszyWWarstwiePrzenoszenia(obszar_, static_cast<QMouseEvent*>(e));
        default: break;
        }
    }
    return QObject::eventFilter(obiekt, e);
}

OknoWpisow* PrzenoszenieWpisow::zwrocOknoWpisowWPunkcieOkna(int x, int y) const
{
    const QPoint punkt(x, y);
    // Windows are tested in this order, and the first visible one containing the point wins. The
    // point is in top-level window coordinates.
    for (OknoWpisow* okno :
         {okna_.nowe, okna_.zaakceptowane, okna_.wTrakcie, okna_.zrobione, okna_.archiwum, okna_.usuniete}) {
        if (!okno || !okno->isVisible())
            continue;
        if (QRect(okno->mapTo(okno->window(), QPoint(0, 0)), okno->size()).contains(punkt))
            return okno;
    }
    return nullptr;
}

GlobalnaListaWpisow* PrzenoszenieWpisow::globalnaListaWpisowDlaOkna(const OknoWpisow* okno) const
{
    if (!okno || !dokument_)
        return nullptr;
    if (okno == okna_.archiwum)
        return &dokument_->globalnaListaArchiwum;
    if (okno == okna_.zrobione)
        return &dokument_->globalnaListaZrobione;
    if (okno == okna_.wTrakcie)
        return &dokument_->globalnaListaWTrakcie;
    if (okno == okna_.zaakceptowane)
        return &dokument_->globalnaListaZaakceptowane;
    if (okno == okna_.nowe)
        return &dokument_->globalnaListaNowe;
    if (okno == okna_.usuniete)
        return &dokument_->globalnaListaUsuniete;
    return nullptr;
}

bool PrzenoszenieWpisow::obslugaMyszyWWarstwiePrzenoszenia(QWidget* widget, QMouseEvent* e)
{
    QWidget* okno = widget->window();
    // Every later test uses this top-level frame, the same one that zwrocOknoWpisowWPunkcieOkna
    // and the views' hit tests use.
    const QPoint punkt = widget == okno ? e->position().toPoint() : widget->mapTo(okno, e->position().toPoint());
    // True only when the left button alone is held. Any other combination, including none, ends a
    // pending press.
    const bool tylkoLewy = e->buttons() == Qt::LeftButton;

    if (!tylkoLewy)
        wcisnietyPrzycisk_ = false;

    if (e->type() == QEvent::MouseMove && wcisnietyPrzycisk_ && przeciaganyWidokWpisu_) {
        if (przeciaganie_) {
            umiesc(punkt);
        } else {
            // A press at (100,100) and a move to (103,120) give shifts of 3 and 20. The drag
            // starts once either shift exceeds PROG_PRZECIAGANIA.
            przesuniecieX_ = std::abs(punkt.x() - punktWcisnieciaX_);
            przesuniecieY_ = std::abs(punkt.y() - punktWcisnieciaY_);
            if (przesuniecieX_ > PROG_PRZECIAGANIA || przesuniecieY_ > PROG_PRZECIAGANIA) {
                // The view is taken out by identity: its window may have rebuilt its page
                // since the press.
                const int indeks = oknoZrodlowe_ ? oknoZrodlowe_->pozycjaWpisuNaLiscie(przeciaganyWidokWpisu_) : -1;
                // The card is no longer in its window, so the drag is dropped.
                if (indeks < 0) {
                    zapomnij();
                    return true;
                }
                pozycjaZrodlowa_ = indeks;
                przeciaganie_ = true;
                WidokWpisu* widok = oknoZrodlowe_->odlaczWidokWpisu(indeks);
                // The size is taken before reparenting and applied again afterwards, so the card
                // keeps its list size on the layer.
                const QSize rozmiar = widok->size();
                widok->setParent(warstwa_);
                widok->resize(rozmiar);
                widok->show();
                widok->raise();
                if (!Konfiguracja::instancjaLubDomyslna().pokazPodKursoremPrzyPrzeciaganiu)
                    okno->setCursor(Qt::PointingHandCursor);
                // Every further event comes to the layer, wherever the pointer goes.
                warstwa_->grabMouse();
                umiesc(punkt);
            }
        }
    } else if (e->type() == QEvent::MouseButtonPress && (e->buttons() & Qt::LeftButton) && !przeciaganyWidokWpisu_) {
        wcisnietyPrzycisk_ = true;
        punktWcisnieciaX_ = punkt.x();
        punktWcisnieciaY_ = punkt.y();
        if (OknoWpisow* oknoWpisow = zwrocOknoWpisowWPunkcieOkna(punkt.x(), punkt.y())) {
            WidokWpisu* widok = oknoWpisow->zwrocWidokWpisuWPunkcieOkna(punkt.x(), punkt.y());
            // Only a collapsed view can be dragged. A press anywhere else is still consumed and
            // clears the state.
            if (widok && widok->czyZwiniety()) {
                przeciaganyWidokWpisu_ = widok;
                oknoZrodlowe_ = oknoWpisow;
                pozycjaZrodlowa_ = oknoWpisow->pozycjaWpisuNaLiscie(widok);
                const QPoint lewyGorny = widok->mapTo(okno, QPoint(0, 0));
                // A press at (150,80) on a view whose top-left is (120,60) gives a grip of
                // (30,20).
                uchwytX_ = punkt.x() - lewyGorny.x();
                uchwytY_ = punkt.y() - lewyGorny.y();
                przeciaganie_ = false;
                przesuniecieX_ = przesuniecieY_ = 0;
                okno->unsetCursor();
                return true;
            }
        }
        zapomnij();
        return true;
    }

    // While the left button alone is held, nothing more happens. Any other state (a release, or
    // other buttons) ends the gesture here.
    if (tylkoLewy)
        return true;
    wcisnietyPrzycisk_ = false;
    okno->unsetCursor();
    // The drop happens only for a real drag whose view is still on the layer.
    if (przeciaganie_ && przeciaganyWidokWpisu_ && przeciaganyWidokWpisu_->parentWidget() == warstwa_)
        upusc(punkt);
    zapomnij();
    return true;
}

void PrzenoszenieWpisow::umiesc(QPoint punkt)
{
    WidokWpisu* widok = przeciaganyWidokWpisu_;
    if (!widok)
        return;
    // The view either sits just off the cursor or keeps its grip. With the pointer at (200,100)
    // and a grip of (30,20), the view goes to (170,80).
    if (Konfiguracja::instancjaLubDomyslna().pokazPodKursoremPrzyPrzeciaganiu)
        widok->przesun(punkt.x() + ODSTEP_OD_KURSORA, punkt.y() + ODSTEP_OD_KURSORA);
    else
        widok->przesun(punkt.x() - uchwytX_, punkt.y() - uchwytY_);
}

void PrzenoszenieWpisow::zapomnij()
{
    // Releases the grab only when the layer holds it.
    if (warstwa_ && QWidget::mouseGrabber() == warstwa_)
        warstwa_->releaseMouse();
    przeciaganyWidokWpisu_ = nullptr;
    oknoZrodlowe_ = nullptr;
    przeciaganie_ = false;
}

void PrzenoszenieWpisow::odloz()
{
    WidokWpisu* widok = przeciaganyWidokWpisu_;
    // The view goes back to its saved index in the source window. Without a source window it is
    // deleted later.
    if (oknoZrodlowe_)
        oknoZrodlowe_->dodajWidokWpisuPodIndeksem(widok, pozycjaZrodlowa_);
    else
        widok->deleteLater();
}

void PrzenoszenieWpisow::upusc(QPoint punkt)
{
    WidokWpisu* const widok = przeciaganyWidokWpisu_;
    OknoWpisow* const cel = zwrocOknoWpisowWPunkcieOkna(punkt.x(), punkt.y());
    GlobalnaListaWpisow* const listaCelu = globalnaListaWpisowDlaOkna(cel);
    // A drop outside any list window, or on one with no list, puts the card back.
    if (!cel || !listaCelu || !dokument_) {
        odloz();
        return;
    }
    Wpis* const wpis = widok->wpis();

    // What lies under the pointer is decided before the model changes: the windows rebuild
    // their pages during the change.
    WidokWpisu* const widokCelu = cel->zwrocWidokWpisuWPunkcieOkna(punkt.x(), punkt.y());
    Wpis* const wpisCelu = widokCelu ? widokCelu->wpis() : nullptr;
    // A drop on the upper half of a card places the dragged card before it, otherwise after it.
    const bool przed = widokCelu && widokCelu->czyPunktWGornejPolowieWpisu(punkt.x(), punkt.y());

    // Within the same window only the order changes; no refusal is handled on this path.
    if (cel == oknoZrodlowe_) {
        if (widokCelu) {
            const int indeks = cel->pozycjaWpisuNaLiscie(widokCelu);
            cel->dodajWidokWpisuPodIndeksem(widok, przed ? indeks : indeks + 1);
            przeniesWpisWLiscie(wpis, wpisCelu, przed);
            return;
        }
        // Below the last card shown: after it, or after the list's last card when none is.
        WidokWpisu* const ostatni = cel->ostatniWidokWpisu();
        // With no view shown and a list of 5 cards, the anchor becomes the card at index 4. With
        // an empty list it stays null.
        Wpis* kotwica = ostatni ? ostatni->wpis() : nullptr;
        cel->dodajWidokWpisuNaKoncu(widok);
        if (!kotwica && listaCelu->liczbaWpisow() > 0)
            kotwica = listaCelu->wpisOIndeksie(listaCelu->liczbaWpisow() - 1);
        przeniesWpisWLiscie(wpis, kotwica, false);
        return;
    }

    // The view goes in first, so that the target window keeps it when the change shows the
    // card there.
    if (widokCelu) {
        const int indeks = cel->pozycjaWpisuNaLiscie(widokCelu);
        cel->dodajWidokWpisuPodIndeksem(widok, przed ? indeks : indeks + 1);
    } else {
        cel->dodajWidokWpisuNaKoncu(widok);
    }
    // Returns false when the change was refused.
    const bool przeniesiono = OknoKomunikatu::zmienLubPokazOdmowe(
        obszar_, [&] { przeniesWpisDoListy(wpis, listaCelu, wpisCelu, przed); });
    if (!przeniesiono) {
        // Refused before anything changed: the view goes back where it came from.
        cel->odlaczWidokWpisu(widok);
        odloz();
    }
}
