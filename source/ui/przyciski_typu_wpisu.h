#pragma once

#include "core/wpis.h"

#include <QWidget>
#include <array>

class ImageRadioButton;

// A row of six image radio buttons, one per card type; exactly one is checked (feature
// when built) and a click never unchecks it. It tells no one of changes: the dialogs read
// it when they need the type.
class PrzyciskiTypuWpisu : public QWidget {
    Q_OBJECT
public:
    explicit PrzyciskiTypuWpisu(QWidget* rodzic = nullptr);

    // Checks the button of the type; a value that is no type changes nothing.
    void typWpisu(TypWpisu typ);
    // The type of the checked button; throws Wyjatek when none is checked.
    TypWpisu typWpisu() const;

    ImageRadioButton* przycisk(TypWpisu typ) const;

private:
    // In the order of the row: feature, bug, infrastructure, release, other, milestone.
    std::array<ImageRadioButton*, 6> przyciski_{};
};
