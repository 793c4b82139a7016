#pragma once

#include <QApplication>
#include <functional>

// Runs one event delivery: the last resort. Every handler shows what its action can fail
// with itself; a failure that still escapes ends the program: its message goes to standard
// error and the exit status is 1.
bool dostarczLubZakoncz(const std::function<bool()>& dostarczenie);

// The program's application object: every event delivery runs through the guard above.
class Aplikacja : public QApplication {
public:
    using QApplication::QApplication;
    bool notify(QObject* odbiorca, QEvent* zdarzenie) override;
};
