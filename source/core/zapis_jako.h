#pragma once

#include <QString>

class Dokument;

// Save as: writes the project to the chosen file (relative names are taken against the
// current folder) and, when the project has a file whose file-store folder exists, first
// copies that folder whole to the new name's file store. A name whose file-store folder
// exists already is refused (Wyjatek, translated) before anything is written, and so is a
// copy into the old store itself. On any later failure, the new file-store folder and the
// new project file that this call created are removed again, so that the same name can be
// tried once more; the project's own file and store are never touched. Failures propagate.
void zapiszProjektJako(Dokument& dokument, const QString& wybranaSciezka);
