/*
 * Helpers for test processes. The first helper gives the process its own temporary home, kept in a
 * function-local static until the process exits. Others read and write whole files and build paths
 * under the source tree. A guard fakes a full disk through the file-size resource limit. A check
 * can run as an unprivileged user by forking when the process is root. The child reports failures
 * through GoogleTest and sends skip reasons back through a pipe; the parent turns its exit status
 * into a failure and the pipe text into a skip.
 */
#include "support/test_support.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <ftw.h>
#include <grp.h>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <memory>
#include <pwd.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace testy {

namespace {
// A function-local static keeps the directory alive until static destruction at exit, when
// QTemporaryDir removes it.
std::unique_ptr<QTemporaryDir>& domowy()
{
    static std::unique_ptr<QTemporaryDir> d;
    return d;
}
} // namespace

void przygotujSrodowisko()
{
    // Replacing the pointer deletes any earlier temporary home; QTemporaryDir fills the XXXXXX
    // with random characters.
    domowy() = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/zelvaro-test-XXXXXX"));
    const QByteArray home = domowy()->path().toUtf8();
    qputenv("HOME", home);
    qputenv("XDG_DATA_HOME", home + "/.local/share");
    qputenv("XDG_CONFIG_HOME", home + "/.config");
    QDir().mkpath(QString::fromUtf8(home + "/.local/share"));
    // A TZ already set is kept. tzset makes the C time functions read the value now.
    if (qEnvironmentVariableIsEmpty("TZ"))
        qputenv("TZ", "Europe/Warsaw");
    tzset();

    const std::string raporty = qEnvironmentVariable("ZELVARO_TEST_REPORTS").toStdString();
    const std::string nazwa = qEnvironmentVariable("ZELVARO_TEST_NAME").toStdString();
    // With ZELVARO_TEST_REPORTS=/r and ZELVARO_TEST_NAME=core, the report goes to
    // "xml:/r/core.xml".
    if (!raporty.empty() && !nazwa.empty())
        GTEST_FLAG_SET(output, "xml:" + raporty + "/" + nazwa + ".xml");
}

QString folderDomowy()
{
    // Returns an empty string until przygotujSrodowisko has run.
    return domowy() ? domowy()->path() : QString();
}

QString sciezkaZrodel(const QString& wzgledna)
{
    // ZELVARO_SOURCE_DIR must be a string literal, joined at compile time; "fixtures/a" becomes
    // "<source dir>/fixtures/a".
    return QStringLiteral(ZELVARO_SOURCE_DIR "/") + wzgledna;
}

void zapiszPlik(const QString& sciezka, const QByteArray& tresc)
{
    QFile f(sciezka);
    // ASSERT_TRUE returns only from zapiszPlik, not from the calling test, which carries on.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << sciezka.toStdString();
    EXPECT_EQ(f.write(tresc), tresc.size());
}

QByteArray czytajPlik(const QString& sciezka)
{
    QFile f(sciezka);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// Only the soft limit changes. SIGXFSZ is ignored before the limit drops, so a write past it fails
// with EFBIG instead of ending the process.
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
    // Restoring the limit before the handler leaves no moment when an over-limit write meets the
    // default SIGXFSZ action.
    setrlimit(RLIMIT_FSIZE, &stary_);
    std::signal(SIGXFSZ, staraObsluga_);
}

namespace {
// File-scope because the nftw callback takes no user pointer; they are set before the fork and
// inherited by the child.
uid_t nowyWlasciciel = 0;
gid_t nowaGrupa = 0;

int oddaj(const char* sciezka, const struct stat*, int, FTW*)
{
    // lchown changes links themselves rather than their targets. Any failure returns -1, which
    // stops the walk.
    return ::lchown(sciezka, nowyWlasciciel, nowaGrupa) == 0 ? 0 : -1;
}
} // namespace

void jakoZwyklyUzytkownik(const QStringList& foldery, const std::function<void()>& sprawdz)
{
    // Permissions already bind for a non-root user, so the check runs in this process.
    if (::geteuid() != 0) {
        sprawdz();
        return;
    }
    const passwd* nikt = ::getpwnam("nobody");
    // Falls back to 65534 when there is no "nobody" entry.
    nowyWlasciciel = nikt ? nikt->pw_uid : 65534;
    nowaGrupa = nikt ? nikt->pw_gid : 65534;

    // The child's reason for a skip comes back through a pipe (closed on exec: a program
    // the check starts must not hold it open).
    int rura[2];
    ASSERT_EQ(::pipe2(rura, O_CLOEXEC), 0) << std::strerror(errno);
    // Flushing before the fork keeps buffered output from being written twice, once by each
    // process.
    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t dziecko = ::fork();
    if (dziecko < 0) {
        const int blad = errno;
        ::close(rura[0]);
        ::close(rura[1]);
        FAIL() << "cannot fork: " << std::strerror(blad);
    }
    if (dziecko == 0) {
        ::close(rura[0]);
        ::alarm(120); // a child stuck on a lock another thread held at the fork must not hang the run
        for (const QString& folder : foldery) {
            // 16 is the most descriptors nftw may hold open; FTW_PHYS keeps it from following
            // symbolic links.
            if (::nftw(folder.toLocal8Bit().constData(), oddaj, 16, FTW_PHYS) != 0) {
                std::fprintf(stderr, "cannot hand %s over: %s\n", qPrintable(folder), std::strerror(errno));
                std::_Exit(3);
            }
        }
        // Groups must be dropped while still root: after setuid the process can no longer change
        // them.
        if (::setgroups(0, nullptr) != 0 || ::setgid(nowaGrupa) != 0 || ::setuid(nowyWlasciciel) != 0) {
            std::fprintf(stderr, "cannot become an unprivileged user: %s\n", std::strerror(errno));
            std::_Exit(3);
        }
        // The child's own results decide: whoever reports above it (the test's result, or
        // a reporter the calling test put in place) ends with this process.
        ::testing::TestPartResultArray wyniki;
        {
            ::testing::ScopedFakeTestPartResultReporter przechwyt(
                ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &wyniki);
            sprawdz();
        }
        bool porazka = false;
        std::string pominiecie;
        for (int i = 0; i < wyniki.size(); ++i) {
            const ::testing::TestPartResult& w = wyniki.GetTestPartResult(i);
            const char* plik = w.file_name() ? w.file_name() : "unknown file";
            if (w.failed()) {
                porazka = true;
                ADD_FAILURE_AT(plik, w.line_number()) << w.message(); // shown as the child's own
            } else if (w.skipped()) {
                pominiecie += std::string(plik) + ":" + std::to_string(w.line_number()) + ": " + w.message() + "\n";
            }
        }
        // Skip reasons are sent only when nothing failed. The loop resumes after short writes and
        // EINTR.
        for (std::size_t zapisane = 0; !porazka && zapisane < pominiecie.size();) {
            const ssize_t n = ::write(rura[1], pominiecie.data() + zapisane, pominiecie.size() - zapisane);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                std::_Exit(3);
            zapisane += std::size_t(n);
        }
        std::fflush(stdout);
        std::fflush(stderr);
        // _Exit skips static destructors, so the child neither removes the shared temporary home
        // nor writes GoogleTest reports.
        std::_Exit(porazka ? 1 : 0);
    }
    ::close(rura[1]);
    std::string pominiecie;
    char bufor[512];
    // Reads until end of file, which comes once the child has exited, since the parent closed its
    // own write end.
    for (;;) {
        const ssize_t n = ::read(rura[0], bufor, sizeof bufor);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        pominiecie.append(bufor, std::size_t(n));
    }
    ::close(rura[0]);
    while (!pominiecie.empty() && pominiecie.back() == '\n')
        pominiecie.pop_back();
    int stan = 0;
    // Retries the wait when a signal interrupts it.
    while (::waitpid(dziecko, &stan, 0) < 0 && errno == EINTR) { }
    EXPECT_TRUE(WIFEXITED(stan) && WEXITSTATUS(stan) == 0)
        << "the check as an unprivileged user failed (its messages are above); wait status " << stan;
    // A skip is reported only when the child succeeded; a failure takes precedence.
    if (WIFEXITED(stan) && WEXITSTATUS(stan) == 0 && !pominiecie.empty())
        GTEST_SKIP() << "skipped as an unprivileged user: " << pominiecie;
}

} // namespace testy
