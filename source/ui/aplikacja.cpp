/*
 * Routes every Qt event delivery through a guard that returns the delivery's own result when
 * nothing escapes, and otherwise prints the failure to standard error and exits with status 1.
 */
#include "ui/aplikacja.h"

#include "core/narzedzia.h"

#include <cstdio>
#include <cstdlib>
#include <exception>

bool dostarczLubZakoncz(const std::function<bool()>& dostarczenie)
{
    try {
        return dostarczenie();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", komunikatWyjatku(e).toUtf8().constData());
    } catch (...) {
        std::fprintf(stderr, "unknown failure\n");
    }
    std::fflush(stderr);
    std::exit(1);
}

bool Aplikacja::notify(QObject* odbiorca, QEvent* zdarzenie)
{
    return dostarczLubZakoncz([&] { return QApplication::notify(odbiorca, zdarzenie); });
}
