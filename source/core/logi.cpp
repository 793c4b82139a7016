/*
 * Sends text to the zelvaroLog category at debug, warning or critical level, without Qt's quotes
 * around it.
 */
#include "core/logi.h"

Q_LOGGING_CATEGORY(zelvaroLog, "zelvaro", QtWarningMsg)

namespace logi {
void debug(const QString& tekst)
{
    qCDebug(zelvaroLog).noquote() << tekst;
}
void ostrzezenie(const QString& tekst)
{
    qCWarning(zelvaroLog).noquote() << tekst;
}
void blad(const QString& tekst)
{
    qCCritical(zelvaroLog).noquote() << tekst;
}
} // namespace logi
