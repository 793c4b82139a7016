/*
 * Starts the handler detached, so the call returns at once instead of waiting for the program to
 * finish.
 */
#include "core/otwieranie_adresow.h"

#include "core/logi.h"

#include <QProcess>

bool otworzAdres(const QString& adres)
{
    QString program = qEnvironmentVariable("BROWSER");
    if (program.isEmpty())
        program = QStringLiteral("xdg-open");
    const bool uruchomiony = QProcess::startDetached(program, {adres});
    // A failed start is logged with the program's name before false goes back to the caller.
    if (!uruchomiony)
        logi::ostrzezenie(QStringLiteral("nie mozna uruchomic ") + program);
    return uruchomiony;
}
