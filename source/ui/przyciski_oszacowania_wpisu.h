#pragma once

#include "core/widoki.h"
#include "core/wpis.h"

#include <QWidget>
#include <array>

class ImageRadioButton;

// A row of six image radio buttons, one per estimate in points. No checked button means
// the estimate is still to be evaluated. Every change of the value shown, by a click or
// by the setter, is told once to the listener; setting the value already shown tells
// nothing.
class PrzyciskiOszacowaniaWpisu : public QWidget {
    Q_OBJECT
public:
    // `zezwolenieNaWylaczenie`: whether a click on the checked button unchecks it.
    explicit PrzyciskiOszacowaniaWpisu(bool zezwolenieNaWylaczenie, QWidget* rodzic = nullptr);
    ~PrzyciskiOszacowaniaWpisu() override;

    void zezwolNaWylaczenie(bool zezwolenie);
    bool zezwolenieNaWylaczenie() const { return zezwolenieNaWylaczenie_; }

    // Shows the estimate; "to be evaluated" unchecks every button; a value that is no
    // estimate changes nothing.
    void oszacowanieWpisu(OszacowanieWpisu oszacowanie);
    // The value of the first checked button from 0 points up, else "to be evaluated".
    OszacowanieWpisu oszacowanieWpisu() const;

    ImageRadioButton* przycisk(OszacowanieWpisu oszacowanie) const;

    Sygnal<OnZmienionoOszacowanieHandler> onZmienionoOszacowanie;

private:
    void zmienionoZaznaczenie();

    // 0, 1, 2, 3, 5 and 8 points.
    std::array<ImageRadioButton*, 6> przyciski_{};
    bool zezwolenieNaWylaczenie_;
};
