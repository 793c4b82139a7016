/*
 * Reads embedded UTF-8 texts and splits any text into lines.
 */
#include "ui/teksty_wbudowane.h"

#include "core/logi.h"

#include <QFile>
#include <QRegularExpression>

QString tekstWbudowany(const QString& sciezkaZasobu)
{
    QFile plik(sciezkaZasobu);
    if (!plik.open(QIODevice::ReadOnly)) {
        logi::ostrzezenie(QStringLiteral("Missing built-in text: ") + sciezkaZasobu);
        return {};
    }
    return QString::fromUtf8(plik.readAll());
}

QStringList podzielNaLinie(const QString& tekst)
{
    if (tekst.isEmpty())
        return {};
    // The pattern is static, so it is compiled once. CR LF comes first in the alternation, so a CR
    // LF pair is one break, not two with an empty line between.
    static const QRegularExpression koniecLinii(QStringLiteral("\r\n|\n|\r"));
    return tekst.split(koniecLinii);
}
