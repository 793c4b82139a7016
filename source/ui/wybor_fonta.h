#pragma once

#include "ui/wybor_z_listy.h"

#include <string>

// The font face choice of the settings window: "Default" (the theme's faces) first, then
// the installed faces sorted by their UTF-8 names byte by byte. The list is read once,
// when it is built.
class WyborFonta : public WyborZListy {
    Q_OBJECT
public:
    explicit WyborFonta(QWidget* rodzic = nullptr);

    // Whether "Default" is selected.
    bool czyDomyslny() const;
    // The selected item's text; empty when none is selected.
    std::string wybranaNazwaFonta() const;
    void ustawDomyslny();
    // The number of items, "Default" included.
    int liczbaFontow() const;
    // The text of item i ("Default" in the language of the build for item 0).
    std::string fontOIndeksie(int indeks) const;
    void ustawFontOIndeksie(int indeks);
};
