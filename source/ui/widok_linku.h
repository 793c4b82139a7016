#pragma once

#include "ui/akcje.h"
#include "ui/edycja_elementu_wpisu.h"

#include <QPointer>
#include <QString>
#include <QWidget>

class Link;
class PrzyciskAdresu;
class SzablonWidokuWpisu;
class WidokWpisu;
class Wpis;

// One link or stored file of an expanded card: a button with the kind's image and the
// link's name that opens the target, or, while the user renames it in place, a one-line
// editor with Cancel and OK. Its menu copies, renames, moves and deletes the link; the
// template that holds it asks the delete question and shows errors over the main window.
class WidokLinku : public WidokElementuKarty {
    Q_OBJECT
public:
    WidokLinku(const QString& idWidzetu, Wpis* wpis, Link* link, SzablonWidokuWpisu* szablon,
               QWidget* rodzic = nullptr);

    Link* link() const { return link_; }

    // The button's text and the editor follow the link's name; image and tooltip stay.
    void aktualizujUI();

    bool obsluzAkcje(Akcja akcja) override;
    // Move up is disabled for the card's first visible link, move down for its last.
    bool handleActionStateRequest(QAction* akcja) override;

    void wyswietlTrybEdycji() { pokazEdytor(); }
    void wyswietlTrybUrl() { pokazWidzet(); }
    // Applies the editor's name; false when the change was refused.
    bool edytujLink();

    // The drawable of a link kind's button.
    static const char* obrazTypuLinku(std::uint64_t typ);

protected:
    std::span<const PozycjaMenuAkcji> pozycjeMenu() const override;
    QString tekstElementu() const override;
    bool zatwierdzEdycje() override { return edytujLink(); }

private:
    void przeniesWyzej();
    void przeniesNizej();
    void zapytajOUsuniecie();
    void usunPoPotwierdzeniu();

    Link* const link_;
    Wpis* const wpis_;
    QPointer<SzablonWidokuWpisu> szablon_;
    QPointer<WidokWpisu> widokWpisu_;
    PrzyciskAdresu* przyciskLinku_;
};
