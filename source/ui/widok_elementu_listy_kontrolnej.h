#pragma once

#include "ui/akcje.h"
#include "ui/edycja_elementu_wpisu.h"

#include <QString>
#include <QWidget>

class CheckBoxZawijany;
class ElementListyKontrolnej;
class QMenu;
class QVBoxLayout;
class Wpis;

// One checklist item of an expanded card: a check box labelled with the item's text, or,
// while the user edits the text in place, a one-line editor with Cancel and OK. It changes
// the model and records the change; what it shows follows the model's notices only.
class WidokElementuListyKontrolnej : public QWidget {
    Q_OBJECT
public:
    WidokElementuListyKontrolnej(const QString& idWidzetu, Wpis* wpis, ElementListyKontrolnej* element,
                                 QWidget* rodzic = nullptr);

    ElementListyKontrolnej* elementListyKontrolnej() const { return element_; }

    // Brings the check box and the editor in line with the item, touching only what differs.
    void aktualizujUI();

    // The context menu, its entries asked whether they are enabled; the caller owns it.
    QMenu* tworzMenuKontekstowe(QWidget* rodzic);
    // Runs a menu action; false for ids that are not the item menu's.
    bool obsluzAkcje(Akcja akcja);
    // Move up is disabled for the first item, move down for the last.
    bool handleActionStateRequest(QAction* akcja);

    void uruchomEdycje();
    void wyswietlTrybEdycji();
    void wyswietlTrybCheckboxa();
    void edytujElementListyKontrolnej();
    void weryfikujUI();

protected:
    void contextMenuEvent(QContextMenuEvent* e) override;

private:
    void kliknietoPoleWyboru(bool zaznaczony);
    void potwierdzEdycje();
    void anulujEdycje();
    void przeniesWyzej();
    void przeniesNizej();
    void usun();

    ElementListyKontrolnej* const element_;
    Wpis* const wpis_;
    QVBoxLayout* uklad_;
    CheckBoxZawijany* poleWyboru_;
    EdytorZPrzyciskami edycja_;
};
