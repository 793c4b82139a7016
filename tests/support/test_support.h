#pragma once

#include <QString>

// Shared test helpers.
namespace testy {

// Makes the process safe to test: a fresh temporary HOME and XDG_DATA_HOME
// (the configuration file lives there), a fixed TZ. Called by both test mains.
void przygotujSrodowisko();

// The temporary home folder of this test process.
QString folderDomowy();

// Path of a file under the source tree (fixtures, resources).
QString sciezkaZrodel(const QString& wzgledna);

} // namespace testy
