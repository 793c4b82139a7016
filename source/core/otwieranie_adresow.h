#pragma once

#include <QString>

// Opens a web address, file or folder with the desktop's handler: the program named by
// BROWSER (unset or empty: "xdg-open") is started with the address as its only argument.
// No shell ever sees the address. False when the program could not be started.
// Every caller (links, the about window) opens through this.
bool otworzAdres(const QString& adres);
