/*
 * Converts the program's transparency-first colour notation into QColor, and QColor into
 * style-sheet text. kolorZTekstu parses the hex digits and widens the short forms before handing
 * the value to kolor.
 */
#include "ui/toolkit/kolory.h"

namespace wyglad {

QColor kolor(quint32 aarrggbb)
{
    // Example: 0x40FF0000 has transparency 0x40 = 64, so the QColor is red with alpha 191.
    const int przezroczystosc = static_cast<int>((aarrggbb >> 24) & 0xFFu);
    return QColor(static_cast<int>((aarrggbb >> 16) & 0xFFu), static_cast<int>((aarrggbb >> 8) & 0xFFu),
                  static_cast<int>(aarrggbb & 0xFFu), 255 - przezroczystosc);
}

QColor kolorZTekstu(QStringView tekst)
{
    if (tekst.size() < 2 || tekst.front() != u'#')
        return {};
    const QStringView cyfry = tekst.mid(1);
    quint32 wartosc = 0;
    for (const QChar c : cyfry) {
        const char16_t z = c.unicode();
        int d = -1;
        if (z >= u'0' && z <= u'9')
            d = z - u'0';
        else if (z >= u'a' && z <= u'f')
            d = z - u'a' + 10;
        else if (z >= u'A' && z <= u'F')
            d = z - u'A' + 10;
        if (d < 0)
            return {};
        // Each digit shifts in four bits. Longer inputs would push the first digits out, but the
        // switch below accepts only 3, 4, 6 or 8 digits.
        wartosc = (wartosc << 4) | static_cast<quint32>(d);
    }
    // Short forms repeat every digit: #ABC = #AABBCC, #8ABC = #88AABBCC.
    const auto podwoj = [](quint32 v, int n) {
        quint32 w = 0;
        for (int i = n - 1; i >= 0; --i) {
            const quint32 d = (v >> (4 * i)) & 0xFu;
            // Each digit d becomes the byte dd. Example: 0x8ABC with n = 4 gives 0x88AABBCC.
            w = (w << 8) | (d << 4) | d;
        }
        return w;
    };
    switch (cyfry.size()) {
    case 3: return kolor(podwoj(wartosc, 3));
    case 4: return kolor(podwoj(wartosc, 4));
    case 6:
    // Six digits leave the top byte 0, which kolor reads as fully opaque.
    case 8: return kolor(wartosc);
    default: return {};
    }
}

QString kolorQss(const QColor& k)
{
    if (k.alpha() == 255)
        return k.name(QColor::HexRgb).toUpper();
    return QStringLiteral("rgba(%1, %2, %3, %4)").arg(k.red()).arg(k.green()).arg(k.blue()).arg(k.alpha());
}

QString kolorQss(quint32 aarrggbb)
{
    return kolorQss(kolor(aarrggbb));
}

} // namespace wyglad
