#include "app.h"

#include "core/logi.h"
#include "core/narzedzia.h"
#include "core/tlumaczenia.h"

#include <QApplication>
#include <QMainWindow>
#include <cstdio>
#include <exception>

namespace {

// A failure that escapes an event handler ends the program with its message.
class Aplikacja : public QApplication {
public:
    using QApplication::QApplication;

    bool notify(QObject* odbiorca, QEvent* zdarzenie) override
    {
        try {
            return QApplication::notify(odbiorca, zdarzenie);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "%s\n", komunikatWyjatku(e).toLocal8Bit().constData());
            std::fflush(stderr);
            std::exit(1);
        }
    }
};

} // namespace

int UIAppMain(int argc, char** argv)
{
    (void)argc;
    (void)argv;
    ustawJezyk(QStringLiteral("en"));

    QMainWindow okno;
    okno.setWindowTitle(QStringLiteral("Zelvaro - ") + tlumacz("UNKNOWN_FILE_NAME"));
    okno.resize(1300, 600);
    okno.show();
    return QApplication::exec();
}

int main(int argc, char** argv)
{
    Aplikacja aplikacja(argc, argv);
    return UIAppMain(argc, argv);
}
