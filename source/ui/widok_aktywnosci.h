#pragma once

#include <QFrame>

class Aktywnosc;
class QPushButton;

// One record of the activity log in the activity window: its icon; its number and kind,
// the element, the sub-element (checklist and link records), the date and the values the
// kind has; and a button that copies the record's text to the clipboard. Every text from
// the project is shown as plain text.
class WidokAktywnosci : public QFrame {
    Q_OBJECT
public:
    // The record must outlive the view (records live until the project is reset, which
    // cannot happen while the modal activity window is open).
    WidokAktywnosci(const QString& idWidzetu, Aktywnosc* aktywnosc, QWidget* rodzic = nullptr);

    Aktywnosc* aktywnosc() const { return aktywnosc_; }

    // The record's whole text onto the clipboard.
    void kopiujDoSchowka();

private:
    Aktywnosc* aktywnosc_;
};
