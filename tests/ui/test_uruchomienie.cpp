/*
 * Runs the program's start-up routine in-process and checks the window it opens, the settings file
 * it reads and writes, and the errors it logs. uruchom queues a zero-delay timer that fires once
 * the event loop runs. The timer records the visible top-level window holding a GlowneOkno and
 * then closes it. Meanwhile a message handler collects the critical messages of the "zelvaro"
 * category. Before and after each test the fixture removes the settings file, or a folder in its
 * place, and each test starts with the DPI override at 0.
 */
#include "app.h"
#include "core/konfiguracja.h"
#include "core/narzedzia.h"
#include "ui/aplikacja.h"
#include "ui/glowne_okno.h"
#include "ui/toolkit/ekran.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimer>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

// What the timer found; the defaults (no window, override -1) stay if no visible main window was
// seen.
struct Obraz {
    bool jestOkno = false;
    QString tytul;
    QSize rozmiar;
    int dpiOverride = -1;
};

QStringList& bledy()
{
    // Function-local static because the message handler is a plain function pointer and cannot
    // carry context.
    static QStringList b;
    return b;
}

void zbierajBledy(QtMsgType typ, const QMessageLogContext& kontekst, const QString& tekst)
{
    // Only critical messages of the "zelvaro" category count; the category is checked for null
    // before it is compared.
    if (typ == QtCriticalMsg && kontekst.category && QByteArray(kontekst.category) == "zelvaro")
        bledy() << tekst;
}

// Runs the start-up routine; once the loop runs, notes what the window shows and closes it.
int uruchom(Obraz& obraz, std::vector<std::string> argumenty = {"zelvaro"})
{
    // A zero-delay single shot runs on the first pass of UIAppMain's event loop. Capturing obraz
    // by reference is valid because uruchom returns only after UIAppMain does.
    QTimer::singleShot(0, [&obraz] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* g = w->findChild<GlowneOkno*>();
            if (!g || !w->isVisible())
                continue;
            obraz.jestOkno = true;
            obraz.tytul = w->windowTitle();
            obraz.rozmiar = w->size();
            obraz.dpiOverride = ekran::nadpisanieDpi();
            // The tests rely on this close ending the run, so that UIAppMain returns its status.
            w->close();
        }
    });
    // Cleared first so the count refers to this run only.
    bledy().clear();
    const QtMessageHandler stary = qInstallMessageHandler(zbierajBledy);
    const int wynik = UIAppMain(argumenty);
    // The previous handler is restored so later tests log as usual.
    qInstallMessageHandler(stary);
    return wynik;
}

class UruchomienieTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        plik_ = Konfiguracja::sciezkaPliku();
        ASSERT_FALSE(plik_.isEmpty());
        usunKonfiguracje();
        // Starts every test from no override, so a value read from the file is what the tests see.
        ekran::ustawNadpisanieDpi(0);
    }
    void TearDown() override { usunKonfiguracje(); }

    void usunKonfiguracje()
    {
        QFileInfo info(plik_);
        // A folder may stand in the file's place (see the unreadable-file test), and QFile::remove
        // would not delete it.
        if (info.isDir())
            QDir(plik_).removeRecursively();
        else
            QFile::remove(plik_);
    }

    void zapisz(const QByteArray& tresc)
    {
        // Creates the parent folder first, since opening for writing does not.
        QDir().mkpath(QFileInfo(plik_).absolutePath());
        QFile f(plik_);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(tresc);
    }

    void zapiszZDpi(int dpi)
    {
        nlohmann::json j;
        j["file"] = {{"format", "zelvaroconfig"}, {"version", 1}, {"program_version", "1.0"}};
        j["language"] = "en";
        j["window"] = {{"width", 1250}, {"height", 500}};
        j["gui"] = {{"dpi", dpi}, {"font_size", 10}};
        zapisz(QByteArray::fromStdString(j.dump(4)));
    }

    nlohmann::json czytaj()
    {
        QFile f(plik_);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray b = f.readAll();
        // Parsed without exceptions: broken JSON yields a discarded value whose is_object() is
        // false instead of throwing.
        return nlohmann::json::parse(b.begin(), b.end(), nullptr, false);
    }

    QString plik_;
};

} // namespace

TEST_F(UruchomienieTest, StartsWithDefaultsAndWritesTheSettingsAtExit)
{
    Obraz obraz;
    EXPECT_EQ(uruchom(obraz), 0);
    EXPECT_TRUE(obraz.jestOkno);
    EXPECT_EQ(obraz.tytul, QStringLiteral("Zelvaro - Unknown"));
    EXPECT_EQ(obraz.rozmiar, QSize(1300, 600));
    EXPECT_EQ(obraz.dpiOverride, 0);
    EXPECT_TRUE(bledy().isEmpty()) << bledy().join(QLatin1Char('\n')).toStdString();
    const nlohmann::json j = czytaj();
    ASSERT_TRUE(j.is_object());
    EXPECT_EQ(j["window"]["width"], 1300);
    EXPECT_EQ(j["window"]["height"], 600);
    // After exit no settings instance is left behind.
    EXPECT_EQ(Konfiguracja::instancja(), nullptr);
}

TEST_F(UruchomienieTest, ABrokenSettingsFileIsLoggedAndStartUpGoesOn)
{
    zapisz("{ to nie jest JSON");
    Obraz obraz;
    EXPECT_EQ(uruchom(obraz), 0);
    EXPECT_TRUE(obraz.jestOkno);
    EXPECT_EQ(obraz.rozmiar, QSize(1300, 600));
    // Exactly one logged error, for the unparsable file; the window still opens at the default
    // size.
    EXPECT_EQ(bledy().size(), 1);
    // Written again at exit, valid this time.
    EXPECT_TRUE(czytaj().is_object());
}

TEST_F(UruchomienieTest, ASettingsFileThatCannotBeReadOrWrittenIsOnlyLogged)
{
    ASSERT_TRUE(QDir().mkpath(plik_)) << "a folder in the file's place";
    Obraz obraz;
    EXPECT_EQ(uruchom(obraz), 0);
    EXPECT_TRUE(obraz.jestOkno);
    // The folder can be neither read at start nor written at exit, and each failure is logged
    // once.
    EXPECT_EQ(bledy().size(), 2) << "one at start-up, one at exit";
}

TEST_F(UruchomienieTest, DpiOverrideOnlyWithinItsRange)
{
    struct Przypadek {
        int dpi;
        int oczekiwany;
    };
    // 50 and 600 are rejected and leave the override at 0; 72 and 500 are both accepted as they
    // stand.
    for (const Przypadek p : {Przypadek{600, 0}, Przypadek{50, 0}, Przypadek{72, 72}, Przypadek{500, 500}}) {
        ekran::ustawNadpisanieDpi(0);
        zapiszZDpi(p.dpi);
        Obraz obraz;
        EXPECT_EQ(uruchom(obraz), 0);
        EXPECT_EQ(obraz.dpiOverride, p.oczekiwany) << p.dpi;
    }
    // An override already in place stays when the file names an unusable value.
    ekran::ustawNadpisanieDpi(120);
    zapiszZDpi(600);
    Obraz obraz;
    uruchom(obraz);
    EXPECT_EQ(obraz.dpiOverride, 120);
    // Reset so later tests start from no override.
    ekran::ustawNadpisanieDpi(0);
}

// The last resort: whatever escapes a handler, a full counter's refusal too (every handler
// shows that one itself), ends the program with its message and status 1.
TEST(Aplikacja, AFailureThatEscapesAHandlerEndsWithStatusOne)
{
    // The threadsafe style starts the child afresh instead of forking a process that already runs
    // Qt's threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(dostarczLubZakoncz([]() -> bool { throw Wyjatek(QStringLiteral("Zepsuty stan")); }),
                ::testing::ExitedWithCode(1), "Zepsuty stan");
    EXPECT_EXIT(dostarczLubZakoncz([]() -> bool { throw WyczerpanyLicznik(QStringLiteral("Brak numerow")); }),
                ::testing::ExitedWithCode(1), "Brak numerow");
    EXPECT_TRUE(dostarczLubZakoncz([] { return true; }));
}
