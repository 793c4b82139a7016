#pragma once

#include <QString>

// Sets the interface language as a whole: the program's own tables (ustawJezyk) and Qt's
// translations of its standard dialogs and buttons ("Look in", "Cancel"), taken from Qt's
// translations folder for each language the program has a table of, other than English.
// Without those files Qt's texts stay English. Call once the application object exists.
void ustawJezykInterfejsu(const QString& kod);
