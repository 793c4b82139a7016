#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>
#include <QStringView>

class QAbstractButton;
class QLabel;
class QWidget;

// Images by drawable id and density.
//
// Files (embedded resources):
//   base image     res/mdpi/<id>.png             (24 px for most icons)
//   hdpi copy      res/hdpi/hdpi_<id>.png        (32 px)
//   xhdpi copy     res/xhdpi/xhdpi_<id>.png      (48 px)
//   theme images   res/<id>.png                  (skins and style-sheet pictures, one size)
//   help pictures  res/help_img/<id>.png         (screenshots of the help pages, one size)
// Lookup: the xhdpi copy when the DPI is 160 or more, then the hdpi copy when it is 110
// or more, then the base image, then a theme image, then a help picture; the first that
// exists is used.
namespace obrazy {

inline constexpr int DPI_HDPI = 110;
inline constexpr int DPI_XHDPI = 160;

// Resource path of the image for the id at a DPI; empty when there is none.
QString sciezka(QStringView id, int dpi);
// The same at ekran::dpi().
QString sciezka(QStringView id);

// The image at ekran::dpi(), shown at its own pixel size; a null pixmap (and one warning
// in the log) for an unknown id. Cached.
QPixmap pixmapa(QStringView id);

// The image as an icon: its normal look, and when disabled the same picture at alpha 160.
QIcon ikona(QStringView id);

// Every density of the image in one icon (window icons: the platform picks its size).
QIcon ikonaWszystkichGestosci(QStringView id);

// Shows the image in a label or on a button (icon size = the image's size) and remembers
// the id on the widget, so that odswiezObrazy() can follow a DPI change.
void ustawObraz(QLabel* etykieta, QStringView id);
void ustawObraz(QAbstractButton* przycisk, QStringView id);

// The id last set by ustawObraz, or empty.
QString obrazWidzetu(const QWidget* w);

// Sets every remembered image again at the current DPI (after an override change).
void odswiezObrazy();

} // namespace obrazy
