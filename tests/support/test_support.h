#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <csignal>
#include <cstdint>
#include <functional>
#include <sys/resource.h>

// Shared test helpers.
namespace testy {

// Makes the process safe to test: a fresh temporary HOME and XDG_DATA_HOME
// (the configuration file lives there), a fixed TZ. Called by both test mains, before
// GoogleTest reads its command line. When ZELVARO_TEST_REPORTS names a folder, the run
// writes its XML report there, named after ZELVARO_TEST_NAME (the CTest entry): entries
// that run the same executable each keep their own report.
void przygotujSrodowisko();

// The temporary home folder of this test process.
QString folderDomowy();

// Path of a file under the source tree (fixtures, resources).
QString sciezkaZrodel(const QString& wzgledna);

// Writes a whole file (a failure when it cannot be written); reads one, "<missing>" when
// it cannot be read.
void zapiszPlik(const QString& sciezka, const QByteArray& tresc);
QByteArray czytajPlik(const QString& sciezka);

// A full disk while it lives: no file of this process can grow past the given size
// (writes beyond fail; the signal that would end the process is ignored meanwhile).
class MalyDysk {
public:
    explicit MalyDysk(std::uint64_t bajty);
    ~MalyDysk();
    MalyDysk(const MalyDysk&) = delete;
    MalyDysk& operator=(const MalyDysk&) = delete;

private:
    rlimit stary_{};
    void (*staraObsluga_)(int) = SIG_DFL;
};

// Runs `sprawdz` where file permissions bind. Under root (which they do not bind) it runs
// in a child process that hands `foldery` over to the unprivileged user "nobody", becomes
// that user and reports its failures there; a failed or stuck child fails the calling test,
// and a skip in the child skips it, with the child's reason.
void jakoZwyklyUzytkownik(const QStringList& foldery, const std::function<void()>& sprawdz);

} // namespace testy
