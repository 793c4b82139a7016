#pragma once

#include "core/widoki.h"
#include "core/wpis.h"

#include <QWidget>

class QComboBox;

// A drop-down list of the nine card states (archived before deleted). Every change of the
// selected entry, picked by the user or set by the program, is told once to the listener;
// selecting the entry already selected tells nothing.
class WyborStatusu : public QWidget {
    Q_OBJECT
public:
    explicit WyborStatusu(QWidget* rodzic = nullptr);
    ~WyborStatusu() override;

    // Selects the state's entry; a value that is no state changes nothing.
    void statusWpisu(StatusWpisu status);
    // The state of the selected entry; throws Wyjatek when none is selected.
    StatusWpisu statusWpisu() const;
    // Tells the listener the state now selected.
    void wyslijZmianaStatusu();

    QComboBox* cbStatus() const { return cbStatus_; }

    Sygnal<OnZmienionoStatusHandler> onZmienionoStatus;

private:
    QComboBox* cbStatus_;
};
