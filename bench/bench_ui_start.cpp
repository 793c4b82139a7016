// Start-up with the benchmarks' big project (projekt_testowy.h), as a whole process: the
// real program, from its start to the first painted board of its main window, which shows
// the project named on its command line; against a process that only parses the same file
// with nlohmann. Each process is started anew several times, the two kinds in turn, and
// the medians are reported with their ratio. Both processes end at once when done, without
// freeing what they made.
//
//   build/dev/bench/bench_ui_start [repetitions]

#include "app.h"
#include "ui/aplikacja.h"
#include "ui/widok_wpisu.h"

#include "projekt_testowy.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <nlohmann/json.hpp>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

// Ends the process once the first card view has been painted, after the rest of that
// paint.
class KoniecPoNamalowaniu : public QObject {
public:
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override
    {
        if (zdarzenie->type() == QEvent::Paint && !koniec_ && qobject_cast<WidokWpisu*>(obiekt)) {
            koniec_ = true;
            QTimer::singleShot(0, [] { _exit(0); });
        }
        return false;
    }

private:
    bool koniec_ = false;
};

int uruchomProgram(int argc, char** argv, const char* plik)
{
    Aplikacja aplikacja(argc, argv);
    KoniecPoNamalowaniu filtr;
    aplikacja.installEventFilter(&filtr);
    UIAppMain({"zelvaro", plik});
    return 1; // the board was never painted
}

int tylkoParsuj(const char* plik)
{
    QFile f(QString::fromLocal8Bit(plik));
    if (!f.open(QIODevice::ReadOnly))
        return 1;
    const QByteArray bajty = f.readAll();
    const nlohmann::json drzewo = nlohmann::json::parse(bajty.begin(), bajty.end());
    _exit(drzewo.is_object() ? 0 : 1);
}

// The wall time of a whole child process running this program with the arguments, in ms.
double czasProcesu(const std::vector<std::string>& argumenty)
{
    std::vector<char*> argv;
    for (const std::string& a : argumenty)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    const auto poczatek = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, "/proc/self/exe", nullptr, nullptr, argv.data(), environ) != 0)
        return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    const auto koniec = std::chrono::steady_clock::now();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return -1;
    return std::chrono::duration<double, std::milli>(koniec - poczatek).count();
}

double mediana(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && std::strcmp(argv[1], "--program") == 0)
        return uruchomProgram(1, argv, argv[2]);
    if (argc == 3 && std::strcmp(argv[1], "--parsuj") == 0)
        return tylkoParsuj(argv[2]);

    const int powtorzenia = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    QTemporaryDir dom;
    std::string plik;
    {
        QCoreApplication aplikacja(argc, argv);
        plik = (dom.path() + QStringLiteral("/duzy.zelv")).toStdString();
        projekt_testowy::zapiszDuzyProjekt(plik);
    }
    // The program's settings and files go to a home of its own, and its window nowhere.
    setenv("HOME", dom.path().toLocal8Bit().constData(), 1);
    setenv("XDG_DATA_HOME", (dom.path() + QStringLiteral("/data")).toLocal8Bit().constData(), 1);
    setenv("XDG_CONFIG_HOME", (dom.path() + QStringLiteral("/config")).toLocal8Bit().constData(), 1);
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);

    std::vector<double> start;
    std::vector<double> parsowanie;
    for (int i = 0; i < powtorzenia; ++i) {
        const double s = czasProcesu({argv[0], "--program", plik});
        const double p = czasProcesu({argv[0], "--parsuj", plik});
        if (s < 0 || p < 0) {
            std::fprintf(stderr, "a child process failed\n");
            return 1;
        }
        std::printf("start to first painted board %.0f ms, bare parse process %.0f ms\n", s, p);
        start.push_back(s);
        parsowanie.push_back(p);
    }
    // The first process meets a cold file cache and cold libraries: shown beside the median.
    std::printf("start-up (median of %d) %.0f ms / bare parse process %.0f ms = %.2f; first run %.0f ms / %.0f ms;"
                " file %.2f MB\n",
                powtorzenia, mediana(start), mediana(parsowanie), mediana(start) / mediana(parsowanie), start.front(),
                parsowanie.front(), double(QFile(QString::fromStdString(plik)).size()) / 1e6);
    return 0;
}
