#include "support/test_support.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>
#include <ctime>
#include <gtest/gtest.h>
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

void zapiszPlik(const QString& sciezka, const QByteArray& tresc)
{
    QFile f(sciezka);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << sciezka.toStdString();
    EXPECT_EQ(f.write(tresc), tresc.size());
}

QByteArray czytajPlik(const QString& sciezka)
{
    QFile f(sciezka);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

MalyDysk::MalyDysk(std::uint64_t bajty)
{
    EXPECT_EQ(getrlimit(RLIMIT_FSIZE, &stary_), 0);
    rlimit maly = stary_;
    maly.rlim_cur = static_cast<rlim_t>(bajty);
    staraObsluga_ = std::signal(SIGXFSZ, SIG_IGN);
    EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &maly), 0);
}

MalyDysk::~MalyDysk()
{
    setrlimit(RLIMIT_FSIZE, &stary_);
    std::signal(SIGXFSZ, staraObsluga_);
}

} // namespace testy
