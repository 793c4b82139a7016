/*
 * Keeps the DPI override in one file-level variable that dpi() and piksele() read on every call,
 * so a change counts from the next call.
 */
#include "ui/toolkit/ekran.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <cmath>

namespace ekran {

namespace {
int nadpisanie = 0;
}

int dpiEkranu()
{
    // Without a QGuiApplication there is no screen to ask.
    const QScreen* s = qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ? QGuiApplication::primaryScreen()
                                                                                    : nullptr;
    if (!s)
        return 96;
    return static_cast<int>(std::lround(s->logicalDotsPerInch()));
}

int nadpisanieDpi()
{
    return nadpisanie;
}

bool ustawNadpisanieDpi(int dpi)
{
    if (dpi != 0 && (dpi < DPI_MINIMALNE || dpi > DPI_MAKSYMALNE))
        return false;
    nadpisanie = dpi;
    return true;
}

int dpi()
{
    return nadpisanie != 0 ? nadpisanie : dpiEkranu();
}

int piksele(double punkty)
{
    // Example: 10 points at 96 DPI give lround(13.33) = 13 pixels; 0.2 points give 0, which the
    // floor below raises to 1.
    const int wynik = static_cast<int>(std::lround(punkty * dpi() / 72.0));
    return punkty > 0 ? std::max(1, wynik) : wynik;
}

} // namespace ekran
