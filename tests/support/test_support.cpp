#include "support/test_support.h"

#include <QDir>
#include <QTemporaryDir>
#include <cstdlib>
#include <ctime>
#include <memory>

namespace testy {

namespace {
std::unique_ptr<QTemporaryDir>& domowy()
{
    static std::unique_ptr<QTemporaryDir> d;
    return d;
}
} // namespace

void przygotujSrodowisko()
{
    domowy() = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/zelvaro-test-XXXXXX"));
    const QByteArray home = domowy()->path().toUtf8();
    qputenv("HOME", home);
    qputenv("XDG_DATA_HOME", home + "/.local/share");
    qputenv("XDG_CONFIG_HOME", home + "/.config");
    QDir().mkpath(QString::fromUtf8(home + "/.local/share"));
    if (qEnvironmentVariableIsEmpty("TZ"))
        qputenv("TZ", "Europe/Warsaw");
    tzset();
}

QString folderDomowy()
{
    return domowy() ? domowy()->path() : QString();
}

QString sciezkaZrodel(const QString& wzgledna)
{
    return QStringLiteral(ZELVARO_SOURCE_DIR "/") + wzgledna;
}

} // namespace testy
