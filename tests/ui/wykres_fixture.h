#pragma once

// Reading a rendered bar chart back from its pixels.

#include <QColor>
#include <QImage>
#include <QRect>
#include <algorithm>

// Where the pixels of exactly one colour lie: the tallest column of them and the box
// around all of them (empty when there is none).
struct SladKoloru {
    int wysokosc = 0;
    QRect obszar;
};

inline SladKoloru sladKoloru(const QImage& obraz, const QColor& kolor)
{
    const QImage rgb = obraz.convertToFormat(QImage::Format_RGB32);
    const QRgb szukany = kolor.rgb();
    SladKoloru s;
    for (int x = 0; x < rgb.width(); ++x) {
        int wKolumnie = 0;
        for (int y = 0; y < rgb.height(); ++y) {
            if (rgb.pixel(x, y) != szukany)
                continue;
            ++wKolumnie;
            s.obszar |= QRect(x, y, 1, 1);
        }
        s.wysokosc = std::max(s.wysokosc, wKolumnie);
    }
    return s;
}
