#pragma once

#include "ui/wybor_z_listy.h"

// The font size choice of the settings window, in points: 6 to 16, the even sizes 18 to
// 32, and 36. "10" is selected when it is built.
class WyborRozmiaruFonta : public WyborZListy {
    Q_OBJECT
public:
    static constexpr int DOMYSLNY = 10;

    explicit WyborRozmiaruFonta(QWidget* rodzic = nullptr);

    // The selected size; 10 when none is selected.
    int rozmiar() const;
    // Selects the size; a size not offered selects 10.
    void rozmiar(int punkty);
};
