#pragma once

#include <QLoggingCategory>
#include <QString>

// The program's logger: standard error, threshold warnings (debug lines are hidden
// unless QT_LOGGING_RULES enables "zelvaro.debug").
Q_DECLARE_LOGGING_CATEGORY(zelvaroLog)

namespace logi {
void debug(const QString& tekst);
void ostrzezenie(const QString& tekst);
void blad(const QString& tekst);
} // namespace logi
