#pragma once

// What the widget benchmarks need before their QApplication exists: a temporary home (the
// configuration file lives there, and nothing touches the real one) and, unless one was
// asked for, the offscreen platform.

#include <QTemporaryDir>
#include <QtGlobal>

inline void przygotujSrodowiskoUI(const QTemporaryDir& dom)
{
    qputenv("HOME", dom.path().toUtf8());
    qputenv("XDG_DATA_HOME", (dom.path() + QStringLiteral("/data")).toUtf8());
    qputenv("XDG_CONFIG_HOME", (dom.path() + QStringLiteral("/config")).toUtf8());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}
