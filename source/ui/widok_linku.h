#pragma once

#include "ui/akcje.h"
#include "ui/edycja_elementu_wpisu.h"

#include <QPointer>
#include <QString>
#include <QWidget>

class Link;
class PrzyciskAdresu;
class QMenu;
class QVBoxLayout;
class SzablonWidokuWpisu;
class WidokWpisu;
class Wpis;

// One link or stored file of an expanded card: a button with the kind's image and the
// link's name that opens the target, or, while the user renames it in place, a one-line
// editor with Cancel and OK. Its menu copies, renames, moves and deletes the link; the
// template that holds it asks the delete question and shows errors over the main window.
class WidokLinku : public QWidget {
    Q_OBJECT
public:
    WidokLinku(const QString& idWidzetu, Wpis* wpis, Link* link, SzablonWidokuWpisu* szablon,
               QWidget* rodzic = nullptr);

    Link* link() const { return link_; }

    // The button's text and the editor follow the link's name; image and tooltip stay.
    void aktualizujUI();

    // The context menu, its entries asked whether they are enabled; the caller owns it.
    QMenu* tworzMenuKontekstowe(QWidget* rodzic);
    // Runs a menu action; false for ids that are not the link menu's.
    bool obsluzAkcje(Akcja akcja);
    // Move up is disabled for the card's first visible link, move down for its last.
    bool handleActionStateRequest(QAction* akcja);

    void uruchomEdycje();
    void wyswietlTrybEdycji();
    void wyswietlTrybUrl();
    void edytujLink();
    void weryfikujUI();

    // The drawable of a link kind's button.
    static const char* obrazTypuLinku(std::uint64_t typ);

protected:
    void contextMenuEvent(QContextMenuEvent* e) override;

private:
    void potwierdzEdycje();
    void anulujEdycje();
    void przeniesWyzej();
    void przeniesNizej();
    void zapytajOUsuniecie();
    void usunPoPotwierdzeniu();

    Link* const link_;
    Wpis* const wpis_;
    QPointer<SzablonWidokuWpisu> szablon_;
    QPointer<WidokWpisu> widokWpisu_;
    QVBoxLayout* uklad_;
    PrzyciskAdresu* przyciskLinku_;
    EdytorZPrzyciskami edycja_;
};
