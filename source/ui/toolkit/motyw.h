#pragma once

#include <QFont>
#include <QPalette>
#include <QString>
#include <QStringList>

// The dark theme "theme_ciemny": one application style sheet built from the palette
// (paleta.h), Qt's palette for what the sheet leaves to the style, and the theme's font.
// The sheet sets no font, so the application font (face and size below) rules all text.
namespace wyglad {

inline constexpr const char* ID_MOTYWU = "theme_ciemny";
inline constexpr int ROZMIAR_CZCIONKI_MOTYWU = 10; // points

// The theme's own list of font faces, first available wins.
QStringList krojeMotywu();

// The application style sheet: Qt's standard widgets in the dark look, the style ids
// (styl.h) and the boxes set so far.
QString arkuszStylu();

// Qt's palette of the theme (window, base, text, disabled text, highlight, tooltips).
QPalette paletaMotywu();

// Applies the theme to the application: the Fusion style, the palette, the font at the
// current DPI and the style sheet. Call once the QApplication exists.
void zastosujMotyw();

// Whether zastosujMotyw() has run.
bool czyMotywZastosowany();

// Sets the style sheet again (a new box rule); nothing before zastosujMotyw().
void odswiezArkuszStylu();

// Font face: empty means the theme's list. Font size in points. Both take effect with
// powiadomOZmianieMotywu().
QString krojCzcionki();
void ustawKrojCzcionki(const QString& kroj);
int rozmiarCzcionki();
void ustawRozmiarCzcionki(int punkty);

// The application font: the chosen face (then the theme's list) at the chosen size; with
// a DPI override the size is given in pixels, points × DPI / 72.
QFont czcionkaMotywu();

// The widget classes whose rules in arkuszStylu() hold lengths in em (relative to the
// application font); no other rule may.
const QStringList& klasyZDlugosciamiWEm();

// Tells the program that the DPI override, the font face or the size changed: the font,
// the sizes the style sheet gives in em, every image set through obrazy::ustawObraz and
// every size given through skala::wedlugSkali follow.
void powiadomOZmianieMotywu();

} // namespace wyglad
