#pragma once

#include <QWidget>
#include <functional>

class QLabel;
class QPushButton;
class QHBoxLayout;

// The top-level window of a dialog object (the card dialogs and the attachment dialogs
// are plain objects that own one such window). It tells its owner when it closes, by any
// means: a button, a key, the close box or the owner's own request. A closed window
// deletes itself after the current event, so a dialog builds a fresh one to show again.
class OknoDialogu : public QWidget {
    Q_OBJECT
public:
    OknoDialogu(QWidget* rodzic, std::function<void()> poZamknieciu);

    // Later closes tell no one (the owner is going away).
    void odlaczWlasciciela() { poZamknieciu_ = nullptr; }

    // Closes and schedules the deletion of a window whose owner is going away.
    static void porzuc(OknoDialogu* okno);

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    std::function<void()> poZamknieciu_;
};

// The bottom row of a dialog: Cancel at the left, OK at the right.
struct WierszPrzyciskow {
    QHBoxLayout* uklad;
    QPushButton* btAnuluj;
    QPushButton* btOK;
};
WierszPrzyciskow tworzWierszPrzyciskow(QWidget* rodzic);

// A label of a dialog's form: widget id, plain text from an i18n key.
QLabel* etykietaFormularza(QWidget* rodzic, const char* idWidzetu, const char* klucz);
