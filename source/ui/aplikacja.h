#pragma once

#include <QApplication>
#include <functional>

// Runs one event delivery. A full counter's refusal (WyczerpanyLicznik, raised before
// anything changed) is shown to the user in an error box and the program goes on; any
// other failure that escapes ends the program: its message goes to standard error and the
// exit status is 1.
bool dostarczLubZakoncz(const std::function<bool()>& dostarczenie);

// The program's application object: every event delivery runs through the guard above.
class Aplikacja : public QApplication {
public:
    using QApplication::QApplication;
    bool notify(QObject* odbiorca, QEvent* zdarzenie) override;
};
