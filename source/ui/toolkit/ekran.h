#pragma once

// The DPI the interface is drawn for: the configured override, or the screen's own.
// It chooses the image densities and turns font sizes in points into pixels.
// Qt has no process-wide DPI override, so it lives here.
namespace ekran {

inline constexpr int DPI_MINIMALNE = 72;
inline constexpr int DPI_MAKSYMALNE = 500;

// The primary screen's logical DPI, rounded; 96 when there is no screen.
int dpiEkranu();

// The override; 0 means the screen's DPI is used.
int nadpisanieDpi();

// Sets the override when it is 0 or between 72 and 500 and returns true; any other value
// changes nothing and returns false. Whoever changes it tells the theme afterwards
// (wyglad::powiadomOZmianieMotywu) so that fonts and images follow.
bool ustawNadpisanieDpi(int dpi);

// The DPI in force: the override when set, else the screen's.
int dpi();

// A length in points as whole pixels at the DPI in force; a positive length is at least 1.
int piksele(double punkty);

} // namespace ekran
