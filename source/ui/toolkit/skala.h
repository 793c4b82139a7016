#pragma once

#include <functional>

class QBoxLayout;
class QObject;

// Sizes made from points (ekran::piksele) or from a font's metrics. Qt makes fonts and the
// style sheet's em lengths again after a change of DPI or font, but a size given in pixels
// stays as it was made. A size given here is made again after every change of the DPI, the
// font face or size (wyglad::powiadomOZmianieMotywu), so an open window asks for what the
// same window built afresh asks for.
namespace skala {

// Runs `ustaw` now, and again after every such change for as long as `wlasciciel` lives.
void wedlugSkali(QObject* wlasciciel, std::function<void()> ustaw);

// A gap `punkty` long in the layout's direction, added at its end.
void dodajOdstep(QBoxLayout* uklad, double punkty);

// Makes every size again, in the order they were given. The theme's notification calls it
// once the widgets have their new fonts.
void przelicz();

} // namespace skala
