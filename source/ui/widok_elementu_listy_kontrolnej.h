#pragma once

#include "ui/edycja_elementu_wpisu.h"

#include <QString>

class CheckBoxZawijany;
class ElementListyKontrolnej;
class Wpis;

// One checklist item of an expanded card: a check box labelled with the item's text, or,
// while the user edits the text in place, a one-line editor with Cancel and OK. It changes
// the model and records the change; what it shows follows the model's notices only.
class WidokElementuListyKontrolnej : public WidokElementuKarty {
    Q_OBJECT
public:
    WidokElementuListyKontrolnej(const QString& idWidzetu, Wpis* wpis, ElementListyKontrolnej* element,
                                 QWidget* rodzic = nullptr);

    ElementListyKontrolnej* elementListyKontrolnej() const { return element_; }

    // Brings the check box and the editor in line with the item, touching only what differs.
    void aktualizujUI();

    bool obsluzAkcje(Akcja akcja) override;
    // Move up is disabled for the first item, move down for the last.
    bool handleActionStateRequest(QAction* akcja) override;

    void wyswietlTrybEdycji() { pokazEdytor(); }
    void wyswietlTrybCheckboxa() { pokazWidzet(); }
    // Applies the editor's text; false when the change was refused.
    bool edytujElementListyKontrolnej();

protected:
    std::span<const PozycjaMenuAkcji> pozycjeMenu() const override;
    QString tekstElementu() const override;
    bool zatwierdzEdycje() override { return edytujElementListyKontrolnej(); }

private:
    void kliknietoPoleWyboru(bool zaznaczony);
    void przeniesWyzej();
    void przeniesNizej();
    void usun();

    ElementListyKontrolnej* const element_;
    Wpis* const wpis_;
    CheckBoxZawijany* poleWyboru_;
};
