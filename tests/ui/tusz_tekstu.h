#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QRect>
#include <QStringList>
#include <QStyle>
#include <QTextLayout>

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

// Whether a wrapped QLabel keeps tab stops in this text and counts them from the right edge:
// a right-to-left text with tabs, aligned to the side it starts from.
inline bool tabulatoryOdPrawej(const QString& tekst, Qt::Alignment wyrownanie)
{
    return tekst.isRightToLeft() && tekst.contains(QLatin1Char('\t'))
           && (QStyle::visualAlignment(Qt::RightToLeft, wyrownanie) & Qt::AlignRight);
}

// Such a text as the lines it wraps into at this width, each ended by a line feed in place of
// the white space at its end. A QLabel moves a right-to-left line that ends in white space
// left by that space: by a whole tab stop for a tab, which takes the line's last word past
// the edge. Given these lines it shows each where the text's own layout puts it, from the
// right edge its tab stops count from.
inline QString liniePoPrawej(const QString& tekst, const QFont& czcionka, const QPaintDevice* urzadzenie, int szerokosc)
{
    QString t = tekst;
    t.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextOption opcja(Qt::AlignRight | Qt::AlignAbsolute);
    opcja.setTextDirection(Qt::RightToLeft);
    opcja.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    opcja.setTabStopDistance(qRound(QFontMetricsF(czcionka, urzadzenie).horizontalAdvance(QLatin1Char('x')) * 8));
    QTextLayout uklad(t, czcionka, urzadzenie);
    uklad.setTextOption(opcja);
    QStringList linie;
    uklad.beginLayout();
    for (QTextLine linia = uklad.createLine(); linia.isValid(); linia = uklad.createLine()) {
        linia.setLineWidth(szerokosc);
        QString tekstLinii = t.mid(linia.textStart(), linia.textLength());
        while (!tekstLinii.isEmpty() && tekstLinii.back().isSpace())
            tekstLinii.chop(1);
        linie << tekstLinii;
    }
    uklad.endLayout();
    return linie.join(QLatin1Char('\n'));
}

} // namespace testy
