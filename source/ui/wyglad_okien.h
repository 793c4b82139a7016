#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

class QWidget;

// The few look-and-feel services the main window and its own windows use: images by id,
// style ids, the DPI override and the theme's font, and texts that follow the language.
// Kept in one place so that the windows do not depend on how the theme is built.
namespace wygladOkien {

// Image lookup by id: "xhdpi_" + id from 160 DPI up, "hdpi_" + id from 110 DPI up,
// else the base image; the first that exists is used. A null pixmap when none does.
QPixmap obraz(const QString& id);
QIcon ikona(const QString& id);

// Sets the widget's theme style id and re-polishes it.
void ustawStyl(QWidget* widget, const char* idStylu);

// The DPI the interface is laid out for: the override, or the screen's own when it is 0.
int dpi();
int dpiOverride();
void ustawDpiOverride(int dpi);

// The current theme's font face (empty: the theme's own list) and size in points.
QString czcionka();
void ustawCzcionke(const QString& nazwa);
int rozmiarCzcionki();
void ustawRozmiarCzcionki(int punkty);

// Makes the theme the current one and applies it.
void ustawMotyw(const QString& id);
QString motyw();
// Re-applies the theme after a change of DPI or font.
void motywZmieniony();

// Points to pixels at the current DPI.
int pt(double punkty);

// Texts given as keys: the key is kept on the widget and the text re-applied by
// odswiezTeksty after a language change.
void ustawTekst(QWidget* widget, const char* klucz);
void ustawPodpowiedz(QWidget* widget, const char* klucz);
void odswiezTeksty(QWidget* korzen);

} // namespace wygladOkien
