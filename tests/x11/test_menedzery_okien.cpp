// The main window's placement on a real X server under a real window manager (openbox,
// metacity, xfwm4: tests/x11/z_menedzerem_okien.sh starts both). Window managers differ in
// the order of what they send and in their frames, and the offscreen platform has none. What
// the window manager did is read from the X server itself, never from Qt.

#include "core/konfiguracja.h"
#include "support/test_support.h"
#include "ui/glowne_okno.h"
#include "ui/okno_dialogu.h"
#include "ui/toolkit/ekran.h"
#include "ui/toolkit/motyw.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// How long the window manager may take to answer; a loaded machine is slow, never this slow.
constexpr int czasNaOdpowiedz = 20000;

std::string tekst(const QRect& r)
{
    return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x"
           + std::to_string(r.height());
}

std::string tekst(QSize s)
{
    return std::to_string(s.width()) + "x" + std::to_string(s.height());
}

std::string tekst(QMargins m)
{
    return std::to_string(m.left()) + "," + std::to_string(m.top()) + "," + std::to_string(m.right()) + ","
           + std::to_string(m.bottom());
}

xcb_connection_t* polaczenie()
{
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_window_t korzen()
{
    return xcb_setup_roots_iterator(xcb_get_setup(polaczenie())).data->root;
}

xcb_atom_t atom(const char* nazwa)
{
    xcb_connection_t* c = polaczenie();
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> r(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<uint16_t>(strlen(nazwa)), nazwa), nullptr),
        &std::free);
    return r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// The 32-bit values of a window's property (none when it has none).
std::vector<uint32_t> wlasnosc(xcb_window_t okno, const char* nazwa)
{
    xcb_connection_t* c = polaczenie();
    std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> r(
        xcb_get_property_reply(c, xcb_get_property(c, 0, okno, atom(nazwa), XCB_ATOM_ANY, 0, 64), nullptr), &std::free);
    if (!r || r->format != 32)
        return {};
    const auto* dane = static_cast<const uint32_t*>(xcb_get_property_value(r.get()));
    return std::vector<uint32_t>(dane, dane + xcb_get_property_value_length(r.get()) / 4);
}

// A window manager has taken the screen: the root names a window that names itself.
bool menedzerGotowy()
{
    const std::vector<uint32_t> w = wlasnosc(korzen(), "_NET_SUPPORTING_WM_CHECK");
    return !w.empty() && wlasnosc(w[0], "_NET_SUPPORTING_WM_CHECK") == w;
}

// What the X server says of the main window: its area in root coordinates, the frame the
// window manager drew around it and whether it is maximised.
struct StanX {
    QRect wnetrze;
    QRect ramka;
    bool zmaksymalizowane = false;
    bool zmapowane = false;

    bool operator==(const StanX&) const = default;
};

StanX stanX(const QWidget* okno)
{
    xcb_connection_t* c = polaczenie();
    const auto id = static_cast<xcb_window_t>(okno->winId());
    StanX s;
    std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)> g(
        xcb_get_geometry_reply(c, xcb_get_geometry(c, id), nullptr), &std::free);
    std::unique_ptr<xcb_translate_coordinates_reply_t, decltype(&std::free)> t(
        xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, id, korzen(), 0, 0), nullptr), &std::free);
    std::unique_ptr<xcb_get_window_attributes_reply_t, decltype(&std::free)> a(
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, id), nullptr), &std::free);
    if (!g || !t || !a)
        return s;
    s.zmapowane = a->map_state == XCB_MAP_STATE_VIEWABLE;
    s.wnetrze = QRect(t->dst_x, t->dst_y, g->width, g->height);
    // _NET_FRAME_EXTENTS: left, right, top, bottom.
    const std::vector<uint32_t> r = wlasnosc(id, "_NET_FRAME_EXTENTS");
    s.ramka = r.size() == 4 ? s.wnetrze.adjusted(-int(r[0]), -int(r[2]), int(r[1]), int(r[3])) : s.wnetrze;
    const xcb_atom_t poziomo = atom("_NET_WM_STATE_MAXIMIZED_HORZ");
    const xcb_atom_t pionowo = atom("_NET_WM_STATE_MAXIMIZED_VERT");
    bool h = false, v = false;
    for (const uint32_t a : wlasnosc(id, "_NET_WM_STATE")) {
        h = h || a == poziomo;
        v = v || a == pionowo;
    }
    s.zmaksymalizowane = h && v;
    return s;
}

// The _NET_WM_STATE request a pager sends for the user: the window manager alone decides.
void prosOMaksymalizacje(const QWidget* okno, bool tak)
{
    xcb_client_message_event_t e{};
    e.response_type = XCB_CLIENT_MESSAGE;
    e.format = 32;
    e.window = static_cast<xcb_window_t>(okno->winId());
    e.type = atom("_NET_WM_STATE");
    e.data.data32[0] = tak ? 1 : 0; // add, remove
    e.data.data32[1] = atom("_NET_WM_STATE_MAXIMIZED_HORZ");
    e.data.data32[2] = atom("_NET_WM_STATE_MAXIMIZED_VERT");
    e.data.data32[3] = 2; // from a pager: the user's own request
    xcb_send_event(polaczenie(), 0, korzen(), XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&e));
    xcb_flush(polaczenie());
}

// The available area of the screen as the window manager gives it.
QRect obszarRoboczy()
{
    const std::vector<uint32_t> w = wlasnosc(korzen(), "_NET_WORKAREA");
    if (w.size() >= 4)
        return QRect(int(w[0]), int(w[1]), int(w[2]), int(w[3]));
    return QGuiApplication::primaryScreen()->availableGeometry();
}

class MenedzeryOkien : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
        ASSERT_TRUE(QTest::qWaitFor(menedzerGotowy, czasNaOdpowiedz)) << "no window manager took the screen";
        if (!wyglad::czyMotywZastosowany())
            wyglad::zastosujMotyw();
    }

    void SetUp() override
    {
        menedzer_ = qEnvironmentVariable("ZELVARO_MENEDZER_OKIEN").toStdString();
        konfiguracja_ = std::make_unique<Konfiguracja>();
        konfiguracja_->dzialaniePoUruchomieniu = DzialaniePoUruchomieniu::wyswietlPustyProjekt;
        Konfiguracja::ustawInstancje(konfiguracja_.get());
    }

    void TearDown() override
    {
        zamknij();
        Konfiguracja::ustawInstancje(nullptr);
        wyglad::ustawRozmiarCzcionki(wyglad::ROZMIAR_CZCIONKI_MOTYWU);
        ekran::ustawNadpisanieDpi(0);
        wyglad::powiadomOZmianieMotywu();
    }

    Konfiguracja& konf() { return *konfiguracja_; }

    // Starts the program's window from the configuration, as at start-up, and waits until the
    // window manager has framed it and, when it starts maximised, maximised it.
    QWidget* uruchom()
    {
        glowne_ = new GlowneOkno(konf().oknoSzerokosc, konf().oknoWysokosc, {"zelvaro"});
        glowne_->wyswietl();
        QWidget* okno = glowne_->okno();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(okno));
        czekajNaStan(okno, konf().stanOkna == 2, "start");
        return okno;
    }

    // The window closes as it does on quit: what it stores is read first.
    void zakoncz()
    {
        ASSERT_TRUE(glowne_);
        glowne_->przedZamknieciem();
        zamknij();
    }

    void zamknij()
    {
        if (glowne_)
            delete glowne_->okno();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    }

    // Waits until the X server reports the window in the state asked, framed, and the window's
    // geometry as the window manager left it has reached the program and stopped changing.
    static void czekajNaStan(QWidget* okno, bool zmaksymalizowane, const std::string& opis)
    {
        StanX poprzedni;
        QElapsedTimer spokoj;
        const bool gotowe = QTest::qWaitFor(
            [&] {
                const StanX s = stanX(okno);
                if (!(s == poprzedni)) {
                    poprzedni = s;
                    spokoj.start();
                    return false;
                }
                const bool wStanie = s.zmapowane && s.zmaksymalizowane == zmaksymalizowane
                                     && bool(okno->windowState() & Qt::WindowMaximized) == zmaksymalizowane;
                const bool oprawione = s.ramka != s.wnetrze || zmaksymalizowane;
                const bool wProgramie = okno->geometry() == s.wnetrze;
                return wStanie && oprawione && wProgramie && spokoj.elapsed() > 400;
            },
            czasNaOdpowiedz);
        ASSERT_TRUE(gotowe) << opis << ": the window did not become " << (zmaksymalizowane ? "maximised" : "normal")
                            << "; X reports " << tekst(poprzedni.wnetrze) << " in " << tekst(poprzedni.ramka)
                            << (poprzedni.zmaksymalizowane ? ", maximised" : ", not maximised") << "; the program has "
                            << tekst(okno->geometry());
    }

    // The user's own rectangle: settled for longer than a moment (the window manager's answers
    // to one request come together).
    static void czekajNaWlasnyProstokat() { QTest::qWait(1500); }

    // Asks the window manager, as its title bar's button or a pager does, and waits for its answer.
    static void maksymalizuj(QWidget* okno, const std::string& opis)
    {
        prosOMaksymalizacje(okno, true);
        czekajNaStan(okno, true, opis + ", maximised");
    }

    // The window takes the frame it is restored with once its geometry has stood for a moment.
    static void przywroc(QWidget* okno, const std::string& opis)
    {
        prosOMaksymalizacje(okno, false);
        czekajNaStan(okno, false, opis + ", restored");
        czekajNaWlasnyProstokat();
        czekajNaStan(okno, false, opis + ", restored");
    }

    // The settings window's OK with the DPI and the font size given.
    void zmienWyglad(int dpi, int rozmiar)
    {
        QTest::mouseClick(glowne_->findChild<QAbstractButton*>(QStringLiteral("ibKonfiguracja")), Qt::LeftButton);
        auto* okno = glowne_->okno()->findChild<QWidget*>(QStringLiteral("oknoKonfiguracja"));
        ASSERT_NE(okno, nullptr);
        auto* cbDPI = okno->findChild<QComboBox*>(QStringLiteral("cbDPI"));
        auto* cbRozmiar = okno->findChild<QComboBox*>(QStringLiteral("_cbRozmiar"));
        ASSERT_TRUE(cbDPI && cbRozmiar);
        cbDPI->setCurrentIndex(dpi == 0 ? 0 : cbDPI->findText(QString::number(dpi)));
        cbRozmiar->setCurrentIndex(cbRozmiar->findText(QString::number(rozmiar)));
        QTest::mouseClick(okno->findChild<QPushButton*>(QStringLiteral("btOK")), Qt::LeftButton);
        QApplication::processEvents();
    }

    QRect zapisane() const
    {
        return {konfiguracja_->oknoX, konfiguracja_->oknoY, konfiguracja_->oknoSzerokosc, konfiguracja_->oknoWysokosc};
    }

    // The rectangle as the configuration keeps it, of what the X server reports: the frame's
    // corner and the area's size.
    static QRect jakZapisane(const StanX& s) { return {s.ramka.topLeft(), s.wnetrze.size()}; }

    // Wholly on the screen, frame included, and what closing it now would store.
    void naEkranieIZapisane(QWidget* okno, const std::string& opis)
    {
        const StanX s = stanX(okno);
        const QRect obszar = obszarRoboczy();
        EXPECT_TRUE(obszar.contains(s.ramka)) << opis << ": frame " << tekst(s.ramka) << " on " << tekst(obszar);
        glowne_->przedZamknieciem();
        EXPECT_EQ(konf().stanOkna, s.zmaksymalizowane ? 2 : 1) << opis;
        if (!s.zmaksymalizowane) {
            EXPECT_EQ(tekst(zapisane()), tekst(jakZapisane(s))) << opis << ": stored against the X server's";
        }
    }

    std::string menedzer_;
    std::unique_ptr<Konfiguracja> konfiguracja_;
    QPointer<GlowneOkno> glowne_;
};

} // namespace

// A first start with a fresh configuration opens wholly on the screen, by the window manager's
// own frame, and stores where it is.
TEST_F(MenedzeryOkien, AFirstStartOpensWhollyOnTheScreen)
{
    QWidget* okno = uruchom();
    naEkranieIZapisane(okno, menedzer_ + ", first start");
}

// Maximised, the window stores the rectangle it had before, whatever order the window
// manager sends the maximised geometry and state in; after a restart, un-maximising gives it
// back, wholly on the screen.
TEST_F(MenedzeryOkien, AMaximisedWindowStoresAndComesBackToItsOwnRectangle)
{
    QWidget* okno = uruchom();
    czekajNaWlasnyProstokat();
    const QRect wlasne = jakZapisane(stanX(okno));
    maksymalizuj(okno, menedzer_);
    zakoncz();
    EXPECT_EQ(konf().stanOkna, 2);
    EXPECT_EQ(tekst(zapisane()), tekst(wlasne)) << menedzer_ << ": stored when quit maximised";

    okno = uruchom();
    glowne_->przedZamknieciem();
    EXPECT_EQ(tekst(zapisane()), tekst(wlasne)) << menedzer_ << ": stored when restarted maximised";
    przywroc(okno, menedzer_ + " after a restart");
    EXPECT_EQ(tekst(jakZapisane(stanX(okno))), tekst(wlasne)) << menedzer_ << ": restored after a restart";
    naEkranieIZapisane(okno, menedzer_ + ", restored after a restart");
}

// A live change made while maximised does not keep the window maximised: un-maximised, it is
// as big as its content needs, wholly on the screen, and stores where it really is; started
// again from that, it comes back there.
TEST_F(MenedzeryOkien, AWindowChangedWhileMaximisedUnmaximisesWhole)
{
    const struct {
        int dpi;
        int rozmiar;
    } zmiany[] = {{150, 10}, {200, 10}, {0, 20}};
    for (const auto& z : zmiany) {
        const std::string opis = menedzer_ + ", DPI " + std::to_string(z.dpi) + ", " + std::to_string(z.rozmiar)
                                 + " pt";
        konfiguracja_ = std::make_unique<Konfiguracja>();
        konfiguracja_->dzialaniePoUruchomieniu = DzialaniePoUruchomieniu::wyswietlPustyProjekt;
        Konfiguracja::ustawInstancje(konfiguracja_.get());
        QWidget* okno = uruchom();
        czekajNaWlasnyProstokat();
        const StanX normalny = stanX(okno);
        maksymalizuj(okno, opis);
        // The content makes room for the frame the window returns to, not the maximised one.
        const QRect ramka = normalny.ramka;
        const QRect w = normalny.wnetrze;
        const QMargins wlasna(w.left() - ramka.left(), w.top() - ramka.top(), ramka.right() - w.right(),
                              ramka.bottom() - w.bottom());
        EXPECT_EQ(tekst(ramkaOkna(okno)), tekst(wlasna)) << opis;
        zmienWyglad(z.dpi, z.rozmiar);
        przywroc(okno, opis);
        if (HasFatalFailure())
            return;
        const StanX s = stanX(okno);
        EXPECT_TRUE(s.wnetrze.width() >= okno->minimumSize().width()
                    && s.wnetrze.height() >= okno->minimumSize().height())
            << opis << ": " << tekst(s.wnetrze) << ", at least " << tekst(okno->minimumSize());
        naEkranieIZapisane(okno, opis + ", restored");
        // Started again from what it stored, still at the changed look.
        zakoncz();
        okno = uruchom();
        czekajNaWlasnyProstokat();
        czekajNaStan(okno, false, opis + ", restarted");
        naEkranieIZapisane(okno, opis + ", restarted");
        zamknij();
        wyglad::ustawRozmiarCzcionki(wyglad::ROZMIAR_CZCIONKI_MOTYWU);
        ekran::ustawNadpisanieDpi(0);
        wyglad::powiadomOZmianieMotywu();
    }
}
