#pragma once

#include <QColor>
#include <QString>
#include <QStringView>

// The program writes colours 0xAARRGGBB or "#AARRGGBB" where AA is the transparency:
// 00 opaque, FF invisible. Qt's alpha is the opposite (255 opaque), so every such colour
// enters Qt through these functions and nowhere else.
namespace wyglad {

// 0xAARRGGBB (AA transparency) as a QColor with alpha 255 - AA.
QColor kolor(quint32 aarrggbb);

// "#RGB", "#ARGB", "#RRGGBB" or "#AARRGGBB" (A, AA transparency); a short digit stands
// for itself twice. Anything else gives an invalid QColor.
QColor kolorZTekstu(QStringView tekst);

// A colour written for a Qt style sheet: "#RRGGBB" when opaque, else "rgba(r, g, b, a)".
QString kolorQss(const QColor& kolor);

// kolorQss(kolor(aarrggbb)).
QString kolorQss(quint32 aarrggbb);

} // namespace wyglad
