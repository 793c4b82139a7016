#pragma once

#include <QString>
#include <QStringList>

// Whole texts built into the program (help pages, licence texts), as opposed to the keyed
// texts of the language tables.

// The UTF-8 text of an embedded resource; empty, with a warning in the log, when the
// resource is missing.
QString tekstWbudowany(const QString& sciezkaZasobu);

// The lines of a text, split at every line break (CR LF, LF or a lone CR), the breaks
// removed. The empty text has no lines.
QStringList podzielNaLinie(const QString& tekst);
