// Windows against the screen they open on. The suite runs on the offscreen platform's
// default screen and again on smaller ones (tests/CMakeLists.txt).

#include "glowne_okno_fixture.h"

#include "ui/okno_dialogu.h"
#include "ui/okno_glowne_ui.h"
#include "ui/toolkit/ekran.h"
#include "ui/toolkit/motyw.h"
#include "ui/toolkit/ramka_menedzera.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QWindow>
#include <algorithm>
#include <optional>
#include <vector>

namespace {

std::string tekst(const QRect& r)
{
    return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x"
           + std::to_string(r.height());
}

std::string tekst(const QSize& r)
{
    return std::to_string(r.width()) + "x" + std::to_string(r.height());
}

QRect obszarEkranu(const QWidget* okno)
{
    return okno->screen()->availableGeometry();
}

// The frame a window's platform window has when it is made.
class PierwszaGeometria : public QObject {
public:
    std::optional<QRect> ramka;

    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::WinIdChange && !ramka)
            if (const QWindow* w = static_cast<QWidget*>(o)->windowHandle(); w && w->handle())
                ramka = w->frameGeometry();
        return false;
    }
};

// The program's DPI and language for one test; both go back afterwards.
class OknaNaEkranie : public GlowneOknoTest {
protected:
    void TearDown() override
    {
        GlowneOknoTest::TearDown();
        wyglad::ustawRozmiarCzcionki(wyglad::ROZMIAR_CZCIONKI_MOTYWU);
        ustawWyglad(0, QStringLiteral("en"));
    }

    static void ustawWyglad(int dpi, const QString& jezyk)
    {
        ASSERT_TRUE(ekran::ustawNadpisanieDpi(dpi));
        wyglad::powiadomOZmianieMotywu();
        ustawJezyk(jezyk);
    }

    void pokaz()
    {
        glowne_->wyswietl();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(glowne_->okno()));
    }

    // A size the window's content allows on this screen, whatever the fonts make it need.
    QSize rozmiarDozwolony()
    {
        tworz({"zelvaro"}, false);
        pokaz();
        const QSize rozmiar = glowne_->okno()->minimumSize().expandedTo({600, 400});
        delete glowne_->okno();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return rozmiar;
    }

    // Starts the main window from the rectangle and state the configuration saved (a position
    // of pozycjaNieustawiona leaves it to the platform) and shows it; `filtr`, when given, sees
    // the window's events from before it shows.
    QWidget* uruchom(const QRect& zapisane, int stan, QObject* filtr = nullptr)
    {
        konf().oknoX = zapisane.x();
        konf().oknoY = zapisane.y();
        konf().oknoSzerokosc = zapisane.width();
        konf().oknoWysokosc = zapisane.height();
        konf().stanOkna = stan;
        tworz({"zelvaro"}, false);
        if (filtr)
            glowne_->okno()->installEventFilter(filtr);
        glowne_->wyswietl();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(glowne_->okno()));
        return glowne_->okno();
    }

    // Restores a maximised window and waits until the platform has given it its rectangle.
    static void przywroc(QWidget* okno)
    {
        const QRect zmaksymalizowane = okno->frameGeometry();
        okno->setWindowState(Qt::WindowNoState);
        ASSERT_TRUE(QTest::qWaitFor([&] { return okno->frameGeometry() != zmaksymalizowane; }));
        QApplication::processEvents();
    }

    // The window is wholly on its screen, frame included.
    static void naEkranie(const QWidget* okno, const std::string& opis)
    {
        ASSERT_NE(okno, nullptr) << opis;
        EXPECT_TRUE(obszarEkranu(okno).contains(okno->frameGeometry()))
            << opis << ": " << tekst(okno->frameGeometry()) << " on " << tekst(obszarEkranu(okno));
    }
};

// With the theme applied, as the program runs: only then does a DPI or font change reach the
// texts, and windows grow with them.
class OknaZMotywem : public OknaNaEkranie {
protected:
    static void SetUpTestSuite()
    {
        if (!wyglad::czyMotywZastosowany())
            wyglad::zastosujMotyw();
    }

    // Inside the available area, or, where the window's content cannot shrink that far, with
    // its title in the area and no bigger than the content needs.
    static void wObszarze(const QWidget* okno, const std::string& opis)
    {
        const QRect ramka = okno->frameGeometry();
        const QRect obszar = obszarEkranu(okno);
        const QSize minimum = okno->minimumSize() + (ramka.size() - okno->size());
        const std::string gdzie = opis + ": " + tekst(ramka) + " on " + tekst(obszar) + ", at least " + tekst(minimum);
        if (minimum.width() <= obszar.width() && minimum.height() <= obszar.height()) {
            EXPECT_TRUE(obszar.contains(ramka)) << gdzie;
            return;
        }
        EXPECT_TRUE(obszar.contains(ramka.topLeft())) << gdzie;
        EXPECT_LE(ramka.width(), std::max(obszar.width(), minimum.width())) << gdzie;
        EXPECT_LE(ramka.height(), std::max(obszar.height(), minimum.height())) << gdzie;
    }
};

} // namespace

TEST(ZmiescRamke, AFrameShrinksToTheAreaAndMovesTheLeastIntoIt)
{
    const QRect obszar(0, 0, 1600, 900);
    const QRect drugiEkran(1600, 0, 1280, 720);
    const struct {
        QRect ramka;
        QSize minimum;
        QRect obszar;
        QRect wynik;
    } przypadki[] = {
        {{100, 50, 700, 500}, {}, obszar, {100, 50, 700, 500}}, // fits: untouched
        {{0, 0, 1600, 900}, {}, obszar, {0, 0, 1600, 900}}, // exactly the area
        // Shrunk, a pixel short of the area: kwin and xfwm4 take one that fills it for maximised.
        {{151, 177, 2560, 1400}, {}, obszar, {1, 1, 1599, 899}},
        {{151, 177, 1601, 500}, {}, obszar, {1, 177, 1599, 500}},
        {{151, 177, 500, 901}, {}, obszar, {151, 1, 500, 899}},
        {{1400, 800, 400, 300}, {}, obszar, {1200, 600, 400, 300}}, // past the right and the bottom
        {{-50, -20, 400, 300}, {}, obszar, {0, 0, 400, 300}}, // past the left and the top
        {{300, 100, 1300, 600}, {}, {0, 0, 1280, 720}, {1, 100, 1279, 600}},
        // Content that cannot shrink that far keeps its size and its title in the area.
        {{500, 300, 1300, 600}, {1417, 650}, {0, 0, 1280, 720}, {0, 70, 1417, 650}},
        {{500, 300, 1300, 800}, {1417, 900}, {0, 0, 1280, 720}, {0, 0, 1417, 900}},
        // An area that does not start at the origin: a second screen, or a panel at the top.
        {{2700, 600, 800, 600}, {}, drugiEkran, {2080, 120, 800, 600}},
        {{0, 0, 800, 600}, {}, {0, 32, 1600, 868}, {0, 32, 800, 600}},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(zmiescRamke(p.ramka, p.minimum, p.obszar), p.wynik) << tekst(p.ramka) << " in " << tekst(p.obszar);
}

// What X11 reports as a window's frame is taken only when it frames the window: a window is
// centred over its parent's frame, and one taken from a report that is no frame (a pixel at
// the parent's corner) put the first message box over that corner.
TEST(CzyRamkaOkna, AReportedFrameCountsOnlyWhenItFramesTheWindow)
{
    const QRect wnetrze(301, 75, 700, 500);
    const struct {
        QRect zgloszona;
        bool ramka;
    } przypadki[] = {
        {{300, 55, 702, 525}, true}, // the window manager's frame
        {wnetrze, false}, // none yet
        {{301, 75, 1, 1}, false}, // a pixel at the window's corner
        {{0, 0, 1, 1}, false},
        {{100, 20, 702, 525}, false}, // where the window stood before it moved
        {{300, 55, 702, 100}, false}, // a frame of a smaller window
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(czyRamkaOkna(p.zgloszona, wnetrze), p.ramka) << tekst(p.zgloszona);
}

// The window manager's answer to the frame question is taken only where it makes sense: a
// window placed with a side of 0x7fffffff, or of -1 read as unsigned, lands off the screen.
TEST(RamkaZOdpowiedzi, AnAnswerOutsideSenseIsNoAnswer)
{
    const QSize ekran(1280, 720);
    const struct {
        std::vector<uint32_t> odpowiedz; // left, right, top, bottom
        std::optional<QMargins> ramka;
    } przypadki[] = {
        {{1, 1, 27, 1}, QMargins(1, 27, 1, 1)},
        {{0, 0, 0, 0}, QMargins()}, // no decorations
        {{320, 320, 180, 180}, QMargins(320, 180, 320, 180)}, // a quarter of the screen
        {{321, 1, 27, 1}, std::nullopt},
        {{1, 321, 27, 1}, std::nullopt},
        {{1, 1, 181, 1}, std::nullopt},
        {{1, 1, 27, 181}, std::nullopt},
        {{0x7fffffff, 1, 27, 1}, std::nullopt},
        {{1, 1, 0xffffffff, 1}, std::nullopt}, // -1
        {{1, 1, 0x80000000, 1}, std::nullopt},
        {{1, 1, 27}, std::nullopt},
        {{}, std::nullopt},
        {{1, 1, 27, 1, 0}, std::nullopt},
    };
    for (const auto& p : przypadki) {
        std::string opis;
        for (const uint32_t v : p.odpowiedz)
            opis += std::to_string(v) + " ";
        EXPECT_EQ(ramkaZOdpowiedzi(p.odpowiedz, ekran), p.ramka) << opis;
    }
}

// Before the window manager has framed a window, and where the platform tells nothing of the frame
// it will give (offscreen), a secondary window goes by the frame recorded for its main window,
// else by the style's; the frame recorded for a window is its own in every state.
TEST(RamkaOkna, ANotYetFramedWindowGoesByItsMainWindowsFrameElseTheStyles)
{
    const QStyle* styl = QApplication::style();
    const int brzeg = styl->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth);
    const QMargins ramkaStylu(brzeg, styl->pixelMetric(QStyle::PM_TitleBarHeight) + brzeg, brzeg, brzeg);
    const QMargins ramkaGlownego(7, 31, 7, 9);
    ASSERT_NE(ramkaGlownego, ramkaStylu);

    QWidget glowne;
    QWidget inne;
    ustawRamkeWlasna(&glowne, ramkaGlownego);
    QWidget okno(&glowne, Qt::Dialog);
    QWidget oknoInnego(&inne, Qt::Dialog);
    EXPECT_EQ(ramkaOkna(&okno), ramkaGlownego);
    EXPECT_EQ(ramkaOkna(&oknoInnego), ramkaStylu);
    EXPECT_EQ(ramkaOkna(&glowne), ramkaGlownego);
    glowne.setWindowState(Qt::WindowMaximized);
    EXPECT_EQ(ramkaOkna(&glowne), ramkaGlownego);
}

// A window opened over its parent is centred on the parent's reported frame only when the
// parent reports one; over a parent not shown yet, or one whose platform gives it no frame,
// on the parent's area with the frame the style draws. Offscreen a window reports a frame as
// soon as it exists (showing the window over it creates it), so the parent that is not shown
// is also kept off the screen, and the other gets no frame.
TEST(ZmiescNaEkranie, AWindowIsCentredOnItsParentsFrameOrOnTheStylesWhereTheParentReportsNone)
{
    const QRect obszar = QGuiApplication::primaryScreen()->availableGeometry();
    const QStyle* styl = QApplication::style();
    const int brzeg = styl->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth);
    const int pasekTytulu = styl->pixelMetric(QStyle::PM_TitleBarHeight);
    const QMargins ramkaStylu(brzeg, pasekTytulu + brzeg, brzeg, brzeg);
    // Centred on the parent's area alone, the window would stand half a title bar lower:
    // more than rounding can explain.
    ASSERT_GT(pasekTytulu / 2, 2);

    enum class Rodzic { niepokazany, bezRamki, zRamka };
    for (const Rodzic r : {Rodzic::niepokazany, Rodzic::bezRamki, Rodzic::zRamka}) {
        const std::string opis = r == Rodzic::niepokazany ? "not shown yet"
                                 : r == Rodzic::bezRamki  ? "no frame reported"
                                                          : "a frame reported";
        QWidget rodzic(nullptr, r == Rodzic::bezRamki ? Qt::FramelessWindowHint : Qt::WindowFlags());
        rodzic.setGeometry(obszar.left() + 120, obszar.top() + 90, 420, 300);
        if (r == Rodzic::niepokazany) {
            rodzic.setAttribute(Qt::WA_DontShowOnScreen);
        } else {
            rodzic.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&rodzic)) << opis;
        }
        ASSERT_EQ(rodzic.frameGeometry() != rodzic.geometry(), r == Rodzic::zRamka) << opis;
        const QRect ramkaRodzica = r == Rodzic::zRamka ? rodzic.frameGeometry()
                                                       : rodzic.geometry().marginsAdded(ramkaStylu);

        QPointer<OknoDialogu> okno = new OknoDialogu(&rodzic, nullptr);
        okno->resize(200, 120);
        okno->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(okno)) << opis;
        const QPoint odchylenie = okno->frameGeometry().center() - ramkaRodzica.center();
        EXPECT_LE(odchylenie.manhattanLength(), 2)
            << opis << ": " << tekst(okno->frameGeometry()) << " over " << tekst(ramkaRodzica);
        okno->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(okno.isNull()) << opis;
    }
}

TEST_F(OknaNaEkranie, TheMainWindowRestoresASavedGeometryWithinTheScreenAndStoresWhatItShows)
{
    konf().dzialaniePoUruchomieniu = DzialaniePoUruchomieniu::wyswietlPustyProjekt;
    const QRect ekran = QGuiApplication::primaryScreen()->availableGeometry();
    constexpr int nieustawiona = Konfiguracja::pozycjaNieustawiona;
    const struct {
        QRect zapisane;
        bool pozycja;
    } przypadki[] = {
        {{40, 30, 600, 400}, true}, // fits: restored as saved
        {{151, 177, 2560, 1400}, true}, // saved on a bigger screen
        {{ekran.width() - 100, ekran.height() - 80, 600, 400}, true}, // mostly past the corner
        {{5000, 4000, 600, 400}, true}, // on a screen that is gone
        {{-300, -200, 600, 400}, true}, // past the top left
        {{nieustawiona, nieustawiona, 2560, 1400}, false}, // only the size saved
    };
    for (const auto& p : przypadki) {
        const QRect& z = p.zapisane;
        const std::string opis = "saved " + tekst(z);
        // The platform's window is made with the fitted rectangle: one moved or resized after it
        // is made and before it shows lands elsewhere under X11.
        PierwszaGeometria pierwsza;
        QWidget* okno = uruchom(z, 1, &pierwsza);
        naEkranie(okno, opis);
        ASSERT_TRUE(pierwsza.ramka.has_value()) << opis << ": the platform window was made before the test saw it";
        EXPECT_TRUE(ekran.contains(*pierwsza.ramka)) << opis << ": first " << tekst(*pierwsza.ramka);
        if (p.pozycja && ekran.contains(z.adjusted(-10, -40, 10, 10))) {
            EXPECT_EQ(okno->pos(), z.topLeft());
            EXPECT_EQ(okno->size(), z.size());
        }
        // Closing stores the geometry the window has then.
        glowne_->przedZamknieciem();
        EXPECT_EQ(QRect(konf().oknoX, konf().oknoY, konf().oknoSzerokosc, konf().oknoWysokosc),
                  QRect(okno->pos(), okno->size()));
        delete okno;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// A window started maximised is restored to the saved rectangle, fitted to the screen like any
// other start, and stores it at once: a second start from what the first stored changes nothing.
TEST_F(OknaNaEkranie, AWindowStartedMaximisedIsRestoredToTheSavedRectangleAndStoresIt)
{
    konf().dzialaniePoUruchomieniu = DzialaniePoUruchomieniu::wyswietlPustyProjekt;
    const QRect ekran = QGuiApplication::primaryScreen()->availableGeometry();
    const QSize rozmiar = rozmiarDozwolony();

    constexpr int nieustawiona = Konfiguracja::pozycjaNieustawiona;
    const QRect wlasne(ekran.topLeft() + QPoint(40, 30), rozmiar);
    const bool wlasneSieMiesci = ekran.contains(wlasne.adjusted(-10, -40, 10, 10));
    const QRect przypadki[] = {
        wlasne,
        {QPoint(nieustawiona, nieustawiona), rozmiar}, // placed by the platform
        {151, 177, 2560, 1400}, // saved on a bigger screen
        {QPoint(-300, -200), rozmiar}, // past the top left
        {QPoint(5000, 4000), rozmiar}, // on a screen that is gone
    };
    for (const QRect& p : przypadki) {
        const std::string opis = "saved " + tekst(p);
        QRect zapisane = p;
        for (int start = 0; start < 2; ++start) {
            QWidget* okno = uruchom(zapisane, 2);
            EXPECT_TRUE(okno->windowState() & Qt::WindowMaximized) << opis;
            glowne_->przedZamknieciem();
            EXPECT_EQ(konf().stanOkna, 2) << opis;
            const QRect teraz(konf().oknoX, konf().oknoY, konf().oknoSzerokosc, konf().oknoWysokosc);
            if (start == 1 || (p == wlasne && wlasneSieMiesci)) {
                EXPECT_EQ(tekst(teraz), tekst(zapisane)) << opis << ", start " << start;
            } else if (p.x() == nieustawiona) {
                EXPECT_EQ(teraz.topLeft(), p.topLeft()) << opis;
            } else {
                EXPECT_TRUE(ekran.contains(teraz.topLeft())) << opis << ": " << tekst(teraz);
                EXPECT_LE(teraz.width(), ekran.width()) << opis << ": " << tekst(teraz);
                EXPECT_LE(teraz.height(), ekran.height()) << opis << ": " << tekst(teraz);
            }

            // Restored, it has the rectangle it stored, on the screen; grown only where its
            // content came to need more, as on a small screen, where the content takes what the
            // window manager's frame leaves once the window is framed.
            przywroc(okno);
            naEkranie(okno, opis + ", restored");
            if (teraz.x() != nieustawiona) {
                const QRect oczekiwane(teraz.topLeft(), teraz.size().expandedTo(okno->minimumSize()));
                EXPECT_EQ(tekst(QRect(okno->pos(), okno->size())), tekst(oczekiwane)) << opis << ", restored";
            }
            // Placed there by the program, not moved since, and maximised in xfwm4's order: it
            // stores the placement.
            const QRect postawione(okno->pos(), okno->size());
            maksymalizujGeometriaPrzedStanem(okno);
            glowne_->przedZamknieciem();
            EXPECT_EQ(konf().stanOkna, 2) << opis;
            EXPECT_EQ(tekst(QRect(konf().oknoX, konf().oknoY, konf().oknoSzerokosc, konf().oknoWysokosc)),
                      tekst(postawione))
                << opis << ", maximised again";
            zapisane = teraz;
            delete okno;
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
}

// A box shown before the main window (a chosen project that is missing or damaged, load
// warnings) makes the main window's platform window before the window shows. The window still
// shows where it was stored, normal or maximised, and a start that changes nothing stores what
// it read, start after start.
TEST_F(OknaNaEkranie, ABoxShownBeforeTheMainWindowLeavesItWhereItWasStored)
{
    const QRect ekran = QGuiApplication::primaryScreen()->availableGeometry();
    const QSize rozmiar = rozmiarDozwolony();

    const QString uszkodzony = sciezka(QStringLiteral("uszkodzony.zelv"));
    QFile plik(uszkodzony);
    ASSERT_TRUE(plik.open(QIODevice::WriteOnly));
    plik.write("{ not a project");
    plik.close();
    const QString zOstrzezeniami = sciezka(QStringLiteral("ostrzezenia.zelv"));
    nlohmann::json j = projekt("ostrzezenia");
    j["project_info"].erase("description");
    zapiszJson(zOstrzezeniami, j);
    const struct {
        const char* opis;
        QString plik;
        bool ostrzezenia; // the load-warnings window, else the error box
    } przypadki[] = {
        {"a missing project", sciezka(QStringLiteral("nie-ma.zelv")), false},
        {"a damaged project", uszkodzony, false},
        {"load warnings", zOstrzezeniami, true},
    };
    konf().dzialaniePoUruchomieniu = DzialaniePoUruchomieniu::wyswietlWybranyProjekt;
    for (const auto& p : przypadki) {
        for (const int stan : {1, 2}) {
            // Where the screen holds it with any frame.
            QRect zapisane(ekran.topLeft() + QPoint(std::clamp(ekran.width() - rozmiar.width() - 20, 0, 40), 30),
                           rozmiar);
            for (int start = 0; start < 2; ++start) {
                const std::string opis = p.opis + std::string(stan == 2 ? ", maximised" : "") + ", start "
                                         + std::to_string(start);
                konf().plikDoOtwarcia = p.plik.toStdString();
                QWidget* okno = uruchom(zapisane, stan);
                if (p.ostrzezenia) {
                    QWidget* ostrzezenia = otwarteOkno("oknoOstrzezen");
                    ASSERT_NE(ostrzezenia, nullptr) << opis;
                    ostrzezenia->close();
                } else {
                    odpowiedz(AkcjaKomunikatu::ok);
                }
                glowne_->przedZamknieciem();
                const QRect teraz(konf().oknoX, konf().oknoY, konf().oknoSzerokosc, konf().oknoWysokosc);
                EXPECT_EQ(konf().stanOkna, stan) << opis;
                EXPECT_EQ(tekst(teraz), tekst(zapisane)) << opis;
                if (stan == 2)
                    przywroc(okno);
                EXPECT_EQ(tekst(QRect(okno->pos(), okno->size())), tekst(zapisane)) << opis << ", shown";
                zapisane = teraz;
                delete okno;
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            }
        }
    }
}

TEST_F(OknaNaEkranie, EveryWindowOpensOnTheScreenInBothLanguagesAndAtALargeDpi)
{
    konf().dzialaniePoUruchomieniu = DzialaniePoUruchomieniu::wyswietlPustyProjekt;
    for (const int dpi : {0, 150}) {
        for (const QString& jezyk : {QStringLiteral("en"), QStringLiteral("pl")}) {
            ustawWyglad(dpi, jezyk);
            const std::string opis = jezyk.toStdString() + " at DPI " + std::to_string(dpi) + ": ";
            tworz({"zelvaro"}, false);
            pokaz();
            naEkranie(glowne_->okno(), opis + "main window");

            const struct {
                const char* przycisk;
                const char* okno;
            } okna[] = {
                {"ibOProjekcie", "oknoOProjekcie"}, {"ibStatystyki", "oknoStatystyki"},
                {"ibAktywnosci", "oknoAktywnosci"}, {"ibKonfiguracja", "oknoKonfiguracja"},
                {"ibOProgramie", "oknoOProgramie"}, {"ibPomoc", "oknoPomoc"},
                {"ibNowyWpis", "oknoNowyWpis"},
            };
            for (const auto& o : okna) {
                kliknij(o.przycisk);
                QWidget* w = otwarteOkno(o.okno);
                naEkranie(w, opis + o.okno);
                if (w)
                    w->close();
            }
            glowne_->wyswietlOknoLicencji(glowne_->okno());
            naEkranie(otwarteOkno("oknoLicencji"), opis + "oknoLicencji");
            glowne_->wyswietlOknoTechnologii(glowne_->okno());
            naEkranie(otwarteOkno("oknoTechnologie"), opis + "oknoTechnologie");

            delete glowne_->okno();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
}

TEST_F(OknaNaEkranie, TheStatisticsScrollOnlyTheWayTheScreenIsTooSmallFor)
{
    for (const int dpi : {0, 150}) {
        ustawWyglad(dpi, QStringLiteral("en"));
        tworz({"zelvaro"}, false);
        pokaz();
        kliknij("ibStatystyki");
        QWidget* okno = otwarteOkno("oknoStatystyki");
        ASSERT_NE(okno, nullptr);
        naEkranie(okno, "DPI " + std::to_string(dpi));
        QApplication::processEvents(); // the scroll bars follow the size the screen allowed
        auto* obszar = okno->findChild<QScrollArea*>();
        ASSERT_NE(obszar, nullptr);
        const QSize tresc = obszar->widget()->sizeHint();
        const QRect ekran = obszarEkranu(okno);
        // What the window holds besides the content: its rows, margins, frame and scroll bars.
        const QScrollBar* pionowy = obszar->verticalScrollBar();
        const QScrollBar* poziomy = obszar->horizontalScrollBar();
        const QSize zapas = okno->frameGeometry().size() - obszar->viewport()->size()
                            - QSize(pionowy->isVisible() ? pionowy->width() : 0,
                                    poziomy->isVisible() ? poziomy->height() : 0);
        const int pasek = okno->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
        const bool miesciSieWzdluz = tresc.height() + zapas.height() <= ekran.height();
        const bool miesciSieWszerz = tresc.width() + zapas.width() + (miesciSieWzdluz ? 0 : pasek) <= ekran.width();
        EXPECT_EQ(pionowy->isVisible(), !miesciSieWzdluz)
            << "DPI " << dpi << " " << tekst(tresc) << " on " << tekst(ekran);
        EXPECT_EQ(poziomy->isVisible(), !miesciSieWszerz)
            << "DPI " << dpi << " " << tekst(tresc) << " on " << tekst(ekran);
        okno->close();
        delete glowne_->okno();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The settings window's OK with the DPI and the font size given (a DPI of 0: the screen's).
static void zatwierdzWyglad(GlowneOkno& glowne, int dpi, int rozmiar)
{
    QTest::mouseClick(glowne.findChild<QAbstractButton*>(QStringLiteral("ibKonfiguracja")), Qt::LeftButton);
    auto* okno = glowne.okno()->findChild<QWidget*>(QStringLiteral("oknoKonfiguracja"));
    ASSERT_NE(okno, nullptr);
    auto* cbDPI = okno->findChild<QComboBox*>(QStringLiteral("cbDPI"));
    auto* cbRozmiar = okno->findChild<QComboBox*>(QStringLiteral("_cbRozmiar"));
    ASSERT_NE(cbDPI, nullptr);
    ASSERT_NE(cbRozmiar, nullptr);
    cbDPI->setCurrentIndex(dpi == 0 ? 0 : cbDPI->findText(QString::number(dpi)));
    cbRozmiar->setCurrentIndex(cbRozmiar->findText(QString::number(rozmiar)));
    QTest::mouseClick(okno->findChild<QPushButton*>(QStringLiteral("btOK")), Qt::LeftButton);
    QApplication::processEvents();
}

TEST_F(OknaZMotywem, WindowsThatGrowWithTheDpiOrTheFontStayOnTheScreen)
{
    konf().dzialaniePoUruchomieniu = DzialaniePoUruchomieniu::wyswietlPustyProjekt;
    tworz({"zelvaro"}, false);
    pokaz();
    QWidget* glowne = glowne_->okno();
    const QRect ekran = obszarEkranu(glowne);
    // As a user leaves it: 1300 wide, 150 from the left, as far as the screen allows.
    glowne->resize(std::min(1300, ekran.width() - 300), std::min(600, ekran.height() - 200));
    glowne->move(std::min(ekran.left() + 150, ekran.right() + 1 - glowne->frameGeometry().width()), ekran.top() + 50);
    // Another window, at the right edge.
    kliknij("ibOProjekcie");
    QWidget* inne = otwarteOkno("oknoOProjekcie");
    ASSERT_NE(inne, nullptr);
    inne->move(ekran.right() + 1 - inne->frameGeometry().width(), ekran.top() + 100);
    QApplication::processEvents();
    naEkranie(glowne, "main window before");
    naEkranie(inne, "about-project before");
    // Its content's minimum stays a pixel short of the screen (so that mutter maximises it).
    const bool glowneMozeUrosnac = glowne->frameGeometry().width() < ekran.width() - 1;
    const QSize glownePrzed = glowne->size();
    const QSize innePrzed = inne->size();

    const struct {
        int dpi;
        int rozmiar;
    } zmiany[] = {{200, 10}, {0, 10}, {0, 22}, {150, 16}, {0, 10}};
    for (const auto& z : zmiany) {
        zatwierdzWyglad(*glowne_, z.dpi, z.rozmiar);
        const std::string opis = "DPI " + std::to_string(z.dpi) + ", " + std::to_string(z.rozmiar) + " pt: ";
        wObszarze(glowne, opis + "main window");
        // Its form scrolls where the screen is too small for it.
        naEkranie(inne, opis + "about-project");
    }
    // The changes made the windows grow, or nothing was tried.
    if (glowneMozeUrosnac) {
        EXPECT_GT(glowne->width(), glownePrzed.width());
    }
    EXPECT_GT(inne->width(), innePrzed.width());
}

// A change made while the window is maximised can leave its content needing more room than
// the rectangle the window returns to. Restored, it is as big as its content, moved as little
// as it takes to lie on its screen, and that is the rectangle it stores, also when it is
// maximised again at once. A rectangle whose centre lies on no screen is fitted on the window's
// own. The same where the window manager sends the maximised geometry before the state (xfwm4).
TEST_F(OknaZMotywem, AWindowChangedWhileMaximisedIsRestoredWholeOnItsScreen)
{
    konf().dzialaniePoUruchomieniu = DzialaniePoUruchomieniu::wyswietlPustyProjekt;
    const struct {
        int dpi;
        int rozmiar;
        bool wRogu; // the user left the window mostly past the screen's bottom right corner
        bool geometriaPrzedStanem; // maximised in xfwm4's order
    } zmiany[] = {{150, 10, false, false},
                  {0, 20, false, false},
                  {150, 10, true, false},
                  {150, 10, false, true},
                  {0, 20, false, true}};
    for (const auto& z : zmiany) {
        const std::string opis = "DPI " + std::to_string(z.dpi) + ", " + std::to_string(z.rozmiar) + " pt"
                                 + (z.wRogu ? ", in the corner" : "")
                                 + (z.geometriaPrzedStanem ? ", the maximised geometry first" : "");
        konf().stanOkna = 1; // the row before stored a maximised window
        tworz({"zelvaro"}, false);
        pokaz();
        QWidget* okno = glowne_->okno();
        // The user's own rectangle: its frame at 100,80 and 1000x500 inside, or what the content
        // allows. Where the content already takes the screen's width (it scrolls past it), the
        // change can only make it need more height: as low as the content allows.
        const QRect ekran = obszarEkranu(okno);
        const int ramka = okno->frameGeometry().width() - okno->width();
        const bool calaSzerokosc = okno->minimumSize().width() + ramka >= ekran.width() - 1;
        okno->resize(QSize(1000, calaSzerokosc ? 0 : 500).expandedTo(okno->minimumSize()));
        okno->move(z.wRogu ? ekran.bottomRight() - QPoint(100, 60) : ekran.topLeft() + QPoint(100, 80));
        QApplication::processEvents();
        const QSize wlasny = okno->size();
        if (z.wRogu) {
            ASSERT_EQ(QGuiApplication::screenAt(okno->frameGeometry().center()), nullptr) << opis;
        }
        const auto maksymalizuj = [&](const QRect& przed) {
            if (z.geometriaPrzedStanem) {
                maksymalizujGeometriaPrzedStanem(okno);
                return;
            }
            okno->setWindowState(Qt::WindowMaximized);
            ASSERT_TRUE(QTest::qWaitFor([&] { return QRect(okno->pos(), okno->size()) != przed; })) << opis;
        };
        maksymalizuj(QRect(okno->pos(), wlasny));
        if (HasFatalFailure())
            return;

        zatwierdzWyglad(*glowne_, z.dpi, z.rozmiar);
        ASSERT_TRUE(okno->windowState() & Qt::WindowMaximized) << opis;
        // The content needs more than the window's own rectangle, or nothing is tried.
        ASSERT_NE(wlasny.expandedTo(okno->minimumSizeHint()), wlasny) << opis << ": " << tekst(okno->minimumSizeHint());

        przywroc(okno);
        const std::string gdzie = opis + ": " + tekst(QRect(okno->pos(), okno->size())) + ", at least "
                                  + tekst(okno->minimumSize());
        wObszarze(okno, opis);
        EXPECT_TRUE(okno->width() >= okno->minimumSize().width() && okno->height() >= okno->minimumSize().height())
            << gdzie;
        EXPECT_TRUE(okno->width() >= okno->minimumSizeHint().width()
                    && okno->height() >= okno->minimumSizeHint().height())
            << gdzie << ", content " << tekst(okno->minimumSizeHint());
        glowne_->przedZamknieciem();
        EXPECT_EQ(konf().stanOkna, 1) << opis;
        const QRect dopasowany(okno->pos(), okno->size());
        EXPECT_EQ(tekst(QRect(konf().oknoX, konf().oknoY, konf().oknoSzerokosc, konf().oknoWysokosc)),
                  tekst(dopasowany))
            << opis;
        // Maximised again at once, it keeps the rectangle the fit gave it.
        maksymalizuj(dopasowany);
        if (HasFatalFailure())
            return;
        glowne_->przedZamknieciem();
        EXPECT_EQ(konf().stanOkna, 2) << opis;
        EXPECT_EQ(tekst(QRect(konf().oknoX, konf().oknoY, konf().oknoSzerokosc, konf().oknoWysokosc)),
                  tekst(dopasowany))
            << opis << ", maximised again";

        delete okno;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        wyglad::ustawRozmiarCzcionki(wyglad::ROZMIAR_CZCIONKI_MOTYWU);
        ustawWyglad(0, QStringLiteral("en"));
    }
}

// Started maximised, the window's content does not size it until it is restored; from then on
// it does again, whichever state it leaves for the normal one (maximised, full screen,
// minimised): a later change grows the window to what its content needs.
TEST_F(OknaZMotywem, AWindowStartedMaximisedGrowsWithItsContentOnceRestored)
{
    konf().dzialaniePoUruchomieniu = DzialaniePoUruchomieniu::wyswietlPustyProjekt;
    const QRect ekran = QGuiApplication::primaryScreen()->availableGeometry();
    for (const Qt::WindowState przez : {Qt::WindowMaximized, Qt::WindowFullScreen, Qt::WindowMinimized}) {
        const std::string opis = przez == Qt::WindowMaximized    ? "from maximised"
                                 : przez == Qt::WindowFullScreen ? "from full screen"
                                                                 : "from minimised";
        // Fitted to its content when it starts: as small as the content allows.
        QWidget* okno = uruchom({ekran.topLeft() + QPoint(40, 30), QSize(600, 1)}, 2);
        ASSERT_TRUE(okno->windowState() & Qt::WindowMaximized) << opis;
        if (przez != Qt::WindowMaximized)
            okno->setWindowState(przez);
        przywroc(okno);
        ASSERT_EQ(okno->windowState(), Qt::WindowNoState) << opis;
        const QSize przed = okno->size();

        zatwierdzWyglad(*glowne_, 150, 10);
        const QSize tresc = okno->minimumSizeHint();
        // The content needs more than the window has, or nothing is tried.
        ASSERT_NE(przed.expandedTo(tresc), przed) << opis << ": " << tekst(przed) << " for content of " << tekst(tresc);
        EXPECT_TRUE(okno->width() >= tresc.width() && okno->height() >= tresc.height())
            << opis << ": " << tekst(okno->size()) << " for content of " << tekst(tresc);
        wObszarze(okno, opis + ", DPI 150");

        delete okno;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ustawWyglad(0, QStringLiteral("en"));
    }
}

TEST_F(OknaZMotywem, AMessageBoxOpensInsideItsScreen)
{
    konf().dzialaniePoUruchomieniu = DzialaniePoUruchomieniu::wyswietlPustyProjekt;
    const QString krotki = QStringLiteral("The file could not be saved.");
    QString dlugi;
    for (int i = 0; i < 60; ++i)
        dlugi += QStringLiteral("/home/user/projects/a-rather-long-folder-name/file-%1.zelv ").arg(i);
    for (const int dpi : {0, 200}) {
        ustawWyglad(dpi, QStringLiteral("en"));
        tworz({"zelvaro"}, false);
        pokaz();
        QWidget* glowne = glowne_->okno();
        const QRect ekran = obszarEkranu(glowne);
        // A small main window in a corner: a box centred over it would cross the screen's edges.
        const struct {
            QPoint naroznik;
            const QString& tekst;
        } przypadki[] = {{ekran.bottomRight(), krotki},
                         {ekran.topLeft(), krotki},
                         {ekran.bottomRight(), dlugi},
                         {ekran.topLeft(), dlugi}};
        for (const auto& p : przypadki) {
            glowne->resize(glowne->minimumSize());
            QRect ramka(QPoint(), glowne->frameGeometry().size());
            ramka.moveCenter(p.naroznik);
            glowne->move(zmiescRamke(ramka, {}, ekran).topLeft());
            QApplication::processEvents();
            OknoKomunikatu::wyswietl(glowne, QStringLiteral("Error"), p.tekst, {AkcjaKomunikatu::ok}, 0, nullptr);
            OknoKomunikatu* k = komunikat();
            ASSERT_NE(k, nullptr);
            ASSERT_TRUE(QTest::qWaitForWindowExposed(k));
            naEkranie(k, "DPI " + std::to_string(dpi) + ", " + std::to_string(p.tekst.size()) + " characters near "
                             + std::to_string(p.naroznik.x()) + "," + std::to_string(p.naroznik.y()));
            odpowiedz(AkcjaKomunikatu::ok);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        delete glowne;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
