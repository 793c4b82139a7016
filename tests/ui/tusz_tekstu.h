#pragma once

#include <QImage>
#include <QRect>

namespace testy {

// The box around every pixel of the image but the background's, which its last row's first
// pixel shows (below the text): where the text went.
inline QRect poleTuszu(const QImage& obraz)
{
    const QRgb tlo = obraz.pixel(0, obraz.height() - 1);
    QRect pole;
    for (int y = 0; y < obraz.height(); ++y)
        for (int x = 0; x < obraz.width(); ++x)
            if (obraz.pixel(x, y) != tlo)
                pole |= QRect(x, y, 1, 1);
    return pole;
}

} // namespace testy
