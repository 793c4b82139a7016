#pragma once

#include "ui/wybor_z_listy.h"

// The screen DPI choice of the settings window: "Use screen DPI (n)" (value 0), then the
// fixed values 72 to 600. The item texts are fixed when it is built.
class WyborDPI : public WyborZListy {
    Q_OBJECT
public:
    explicit WyborDPI(QWidget* rodzic = nullptr);

    // The value of the selected item; 0 when none is selected.
    int dpi() const;
    // Selects the item of the value; 0 and any value not offered select the first item.
    void dpi(int wartosc);
};
