// The windows' placement on a real X server under a real window manager (openbox, metacity,
// xfwm4, mutter: tests/x11/z_menedzerem_okien.sh starts both). Window managers differ in
// the order of what they send and in their frames, and the offscreen platform has none. What
// the window manager did is read from the X server itself, never from Qt.

#include "core/dokument.h"
#include "core/konfiguracja.h"
#include "support/test_support.h"
#include "ui/formularz_wpisu.h"
#include "ui/glowne_okno.h"
#include "ui/okno_dialogu.h"
#include "ui/okno_dodaj_komentarz.h"
#include "ui/okno_edytuj_wpis.h"
#include "ui/okno_komunikatu.h"
#include "ui/okno_nowy_wpis.h"
#include "ui/toolkit/ekran.h"
#include "ui/toolkit/motyw.h"
#include "ui/toolkit/ramka_menedzera.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QThread>
#include <QTimer>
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

// The suite's own window manager, which frames nothing (menedzer_zastepczy.cpp).
bool menedzerZastepczy()
{
    return qEnvironmentVariable("ZELVARO_MENEDZER_OKIEN") == QLatin1String("zastepczy");
}

// fluxbox lists the frame question and never answers it.
bool menedzerMilczy()
{
    return qEnvironmentVariable("ZELVARO_MENEDZER_OKIEN") == QLatin1String("fluxbox");
}

// The frame questions (_NET_REQUEST_FRAME_EXTENTS) sent to the root, as the window manager gets
// them: a connection of the test's own sees every one from the start of the run.
class PytaniaORamke {
public:
    PytaniaORamke() : c_(xcb_connect(nullptr, nullptr))
    {
        if (xcb_connection_has_error(c_))
            return;
        korzen_ = xcb_setup_roots_iterator(xcb_get_setup(c_)).data->root;
        const uint32_t maska = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(c_, korzen_, XCB_CW_EVENT_MASK, &maska);
        prosba_ = atom("_NET_REQUEST_FRAME_EXTENTS");
        rozmiary_ = atom("_NET_FRAME_EXTENTS");
    }
    ~PytaniaORamke() { xcb_disconnect(c_); }
    PytaniaORamke(const PytaniaORamke&) = delete;
    PytaniaORamke& operator=(const PytaniaORamke&) = delete;

    // How many the program has asked so far.
    int ile()
    {
        zsynchronizuj();
        while (xcb_generic_event_t* e = xcb_poll_for_event(c_)) {
            const auto* k = reinterpret_cast<const xcb_client_message_event_t*>(e);
            if ((e->response_type & 0x7f) == XCB_CLIENT_MESSAGE && k->type == prosba_ && k->window != wlasne_)
                ++ile_;
            std::free(e);
        }
        return ile_;
    }

    // Asks the window manager once itself and waits for its answer, asking again now and then: one
    // that has just taken the screen may not have heard a question sent as it did so (openbox).
    bool odpowiada(int czas)
    {
        wlasne_ = xcb_generate_id(c_);
        const uint32_t maska = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_create_window(c_, XCB_COPY_FROM_PARENT, wlasne_, korzen_, 0, 0, 100, 100, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                          XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &maska);
        QElapsedTimer czekanie;
        czekanie.start();
        qint64 zapytano = -1000;
        while (czekanie.elapsed() < czas) {
            if (czekanie.elapsed() - zapytano >= 1000) {
                zapytano = czekanie.elapsed();
                xcb_client_message_event_t e{};
                e.response_type = XCB_CLIENT_MESSAGE;
                e.format = 32;
                e.window = wlasne_;
                e.type = prosba_;
                xcb_send_event(c_, 0, korzen_,
                               XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                               reinterpret_cast<const char*>(&e));
                xcb_flush(c_);
            }
            std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> r(
                xcb_get_property_reply(c_, xcb_get_property(c_, 0, wlasne_, rozmiary_, XCB_ATOM_CARDINAL, 0, 4),
                                       nullptr),
                &std::free);
            if (r && r->type == XCB_ATOM_CARDINAL)
                return true;
            QTest::qWait(10);
        }
        return false;
    }

private:
    xcb_atom_t atom(const char* nazwa)
    {
        std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> r(
            xcb_intern_atom_reply(c_, xcb_intern_atom(c_, 0, static_cast<uint16_t>(strlen(nazwa)), nazwa), nullptr),
            &std::free);
        return r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
    }

    // Every question sent before has reached the X server, and so its copy this connection.
    void zsynchronizuj()
    {
        xcb_flush(polaczenie());
        std::free(xcb_get_input_focus_reply(polaczenie(), xcb_get_input_focus(polaczenie()), nullptr));
        std::free(xcb_get_input_focus_reply(c_, xcb_get_input_focus(c_), nullptr));
    }

    xcb_connection_t* c_;
    xcb_window_t korzen_ = XCB_WINDOW_NONE;
    xcb_window_t wlasne_ = XCB_WINDOW_NONE;
    xcb_atom_t prosba_ = XCB_ATOM_NONE;
    xcb_atom_t rozmiary_ = XCB_ATOM_NONE;
    int ile_ = 0;
};

// What the X server says of the main window: its area in root coordinates, the frame the
// window manager drew around it and whether it is maximised.
struct StanX {
    QRect wnetrze;
    QRect ramka;
    bool zmaksymalizowane = false;
    bool poziomo = false; // maximised across, down
    bool pionowo = false;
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
    s.poziomo = h;
    s.pionowo = v;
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

// _NET_MOVERESIZE_WINDOW as a pager sends it for the user: the window's area to `wnetrze`.
void przesunJakUzytkownik(const QWidget* okno, const QRect& wnetrze)
{
    xcb_client_message_event_t e{};
    e.response_type = XCB_CLIENT_MESSAGE;
    e.format = 32;
    e.window = static_cast<xcb_window_t>(okno->winId());
    e.type = atom("_NET_MOVERESIZE_WINDOW");
    // Static gravity (the area itself), x, y, width and height given, from a pager.
    e.data.data32[0] = 10 | (0xfu << 8) | (2u << 12);
    e.data.data32[1] = static_cast<uint32_t>(wnetrze.x());
    e.data.data32[2] = static_cast<uint32_t>(wnetrze.y());
    e.data.data32[3] = static_cast<uint32_t>(wnetrze.width());
    e.data.data32[4] = static_cast<uint32_t>(wnetrze.height());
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

// A panel along the screen's top edge that the window manager keeps room for (a dock window
// with a strut), as a desktop's panel that starts after the program, grows or stops hiding. On a
// connection of its own: it goes when the panel does.
class Panel {
public:
    explicit Panel(int wysokosc) : c_(xcb_connect(nullptr, nullptr))
    {
        if (xcb_connection_has_error(c_))
            return;
        const xcb_screen_t* ekran = xcb_setup_roots_iterator(xcb_get_setup(c_)).data;
        okno_ = xcb_generate_id(c_);
        xcb_create_window(c_, XCB_COPY_FROM_PARENT, okno_, ekran->root, 0, 0, ekran->width_in_pixels,
                          static_cast<uint16_t>(wysokosc), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, 0,
                          nullptr);
        ustaw("_NET_WM_WINDOW_TYPE", XCB_ATOM_ATOM, {atomPanelu("_NET_WM_WINDOW_TYPE_DOCK")});
        const auto h = static_cast<uint32_t>(wysokosc);
        // Left, right, top, bottom; then where along its edge each one lies.
        ustaw("_NET_WM_STRUT", XCB_ATOM_CARDINAL, {0, 0, h, 0});
        ustaw("_NET_WM_STRUT_PARTIAL", XCB_ATOM_CARDINAL,
              {0, 0, h, 0, 0, 0, 0, 0, 0, uint32_t(ekran->width_in_pixels) - 1, 0, 0});
        xcb_map_window(c_, okno_);
        xcb_flush(c_);
    }
    ~Panel() { xcb_disconnect(c_); }
    Panel(const Panel&) = delete;
    Panel& operator=(const Panel&) = delete;

    bool dziala() const { return okno_ != XCB_WINDOW_NONE && !xcb_connection_has_error(c_); }

private:
    xcb_atom_t atomPanelu(const char* nazwa) const
    {
        std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> r(
            xcb_intern_atom_reply(c_, xcb_intern_atom(c_, 0, static_cast<uint16_t>(strlen(nazwa)), nazwa), nullptr),
            &std::free);
        return r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
    }

    void ustaw(const char* nazwa, xcb_atom_t typ, const std::vector<uint32_t>& wartosci)
    {
        xcb_change_property(c_, XCB_PROP_MODE_REPLACE, okno_, atomPanelu(nazwa), typ, 32,
                            static_cast<uint32_t>(wartosci.size()), wartosci.data());
    }

    xcb_connection_t* c_;
    xcb_window_t okno_ = XCB_WINDOW_NONE;
};

// The frame around the window's area, as margins.
QMargins ramkaX(const StanX& s)
{
    return {s.wnetrze.left() - s.ramka.left(), s.wnetrze.top() - s.ramka.top(), s.ramka.right() - s.wnetrze.right(),
            s.ramka.bottom() - s.wnetrze.bottom()};
}

class MenedzeryOkien : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
        ASSERT_TRUE(QTest::qWaitFor(menedzerGotowy, czasNaOdpowiedz)) << "no window manager took the screen";
        pytania_ = std::make_unique<PytaniaORamke>();
        // The program asks once and briefly: the window manager answers by the time it does.
        if (!menedzerZastepczy() && !menedzerMilczy()) {
            ASSERT_TRUE(pytania_->odpowiada(czasNaOdpowiedz))
                << "the window manager does not answer the frame question";
        }
        if (!wyglad::czyMotywZastosowany())
            wyglad::zastosujMotyw();
    }

    void SetUp() override
    {
        menedzer_ = qEnvironmentVariable("ZELVARO_MENEDZER_OKIEN").toStdString();
        nowaKonfiguracja();
    }

    // A fresh configuration. mutter maximises a new window that covers more than 80% of the work
    // area, and shrinks such a window when it un-maximises it: its own rules, so under mutter the
    // window starts smaller than by default, except where a test says otherwise.
    void nowaKonfiguracja()
    {
        konfiguracja_ = std::make_unique<Konfiguracja>();
        konfiguracja_->dzialaniePoUruchomieniu = DzialaniePoUruchomieniu::wyswietlPustyProjekt;
        if (menedzer_ == "mutter") {
            konfiguracja_->oknoSzerokosc = 1000;
            konfiguracja_->oknoWysokosc = 500;
        }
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
        // mutter may maximise a new window of its own accord.
        const bool samMaksymalizuje = menedzer_ == "mutter" && konf().stanOkna != 2;
        czekajNaStan(okno, samMaksymalizuje ? std::nullopt : std::optional(konf().stanOkna == 2), "start");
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

    // Waits until the X server reports the window (the main one or another) in the state asked
    // (either, where none is asked), framed, and the window's geometry as the window manager left it has reached the
    // program and stopped changing.
    static void czekajNaStan(QWidget* okno, std::optional<bool> zmaksymalizowane, const std::string& opis)
    {
        StanX poprzedni;
        QElapsedTimer spokoj;
        bool bezMenedzera = false;
        const bool gotowe = QTest::qWaitFor(
            [&] {
                // Nothing would come any more.
                if (!menedzerGotowy()) {
                    bezMenedzera = true;
                    return true;
                }
                const StanX s = stanX(okno);
                if (!(s == poprzedni)) {
                    poprzedni = s;
                    spokoj.start();
                    return false;
                }
                const bool wProgramie = bool(okno->windowState() & Qt::WindowMaximized) == s.zmaksymalizowane
                                        && okno->geometry() == s.wnetrze;
                const bool wStanie = s.zmapowane && s.zmaksymalizowane == zmaksymalizowane.value_or(s.zmaksymalizowane);
                const bool oprawione = s.ramka != s.wnetrze || s.zmaksymalizowane || menedzerZastepczy();
                return wStanie && oprawione && wProgramie && spokoj.elapsed() > 400;
            },
            czasNaOdpowiedz);
        ASSERT_FALSE(bezMenedzera) << opis << ": the window manager has ended";
        ASSERT_TRUE(gotowe) << opis << ": the window did not become "
                            << (!zmaksymalizowane   ? "settled"
                                : *zmaksymalizowane ? "maximised"
                                                    : "normal")
                            << "; X reports " << tekst(poprzedni.wnetrze) << " in " << tekst(poprzedni.ramka)
                            << (poprzedni.zmaksymalizowane ? ", maximised" : ", not maximised") << "; the program has "
                            << tekst(okno->geometry());
    }

    // Asks the window manager, as its title bar's button or a pager does, and waits for its answer.
    static void maksymalizuj(QWidget* okno, const std::string& opis)
    {
        prosOMaksymalizacje(okno, true);
        czekajNaStan(okno, true, opis + ", maximised");
    }

    static void przywroc(QWidget* okno, const std::string& opis)
    {
        prosOMaksymalizacje(okno, false);
        czekajNaStan(okno, false, opis + ", restored");
    }

    // Moves and resizes the window as the user does and waits until it stands there.
    static void przesun(QWidget* okno, const QRect& wnetrze, const std::string& opis)
    {
        przesunJakUzytkownik(okno, wnetrze);
        const bool gotowe = QTest::qWaitFor(
            [&] { return stanX(okno).wnetrze == wnetrze && okno->geometry() == wnetrze; }, czasNaOdpowiedz);
        ASSERT_TRUE(gotowe) << opis << ": asked for " << tekst(wnetrze) << ", X reports " << tekst(stanX(okno).wnetrze)
                            << ", the program has " << tekst(okno->geometry());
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
    static inline std::unique_ptr<PytaniaORamke> pytania_;
};

} // namespace

// A first start with a fresh configuration opens wholly on the screen, by the window manager's
// own frame, and stores where it is (mutter may maximise it: its own rule).
TEST_F(MenedzeryOkien, AFirstStartOpensWhollyOnTheScreen)
{
    konfiguracja_->oknoSzerokosc = Konfiguracja().oknoSzerokosc;
    konfiguracja_->oknoWysokosc = Konfiguracja().oknoWysokosc;
    QWidget* okno = uruchom();
    naEkranieIZapisane(okno, menedzer_ + ", first start");
    // Placed with the frame the window manager then gave it, which it told before.
    const StanX s = stanX(okno);
    if (!s.zmaksymalizowane) {
        EXPECT_EQ(tekst(ramkaOdMenedzeraOkien(okno).value_or(QMargins())), tekst(ramkaX(s))) << menedzer_;
    }
}

// Maximised, the window stores the rectangle it had before, whatever order the window
// manager sends the maximised geometry and state in; after a restart, un-maximising gives it
// back, wholly on the screen.
TEST_F(MenedzeryOkien, AMaximisedWindowStoresAndComesBackToItsOwnRectangle)
{
    QWidget* okno = uruchom();
    const QRect wlasne = jakZapisane(stanX(okno));
    maksymalizuj(okno, menedzer_);
    zakoncz();
    EXPECT_EQ(konf().stanOkna, 2);
    EXPECT_EQ(tekst(zapisane()), tekst(wlasne)) << menedzer_ << ": stored when quit maximised";

    okno = uruchom();
    glowne_->przedZamknieciem();
    EXPECT_EQ(tekst(zapisane()), tekst(wlasne)) << menedzer_ << ": stored when restarted maximised";
    przywroc(okno, menedzer_ + " after a restart");
    EXPECT_TRUE(QTest::qWaitFor([&] { return jakZapisane(stanX(okno)) == wlasne; }, czasNaOdpowiedz))
        << menedzer_ << ": restored after a restart to " << tekst(jakZapisane(stanX(okno))) << ", not "
        << tekst(wlasne);
    naEkranieIZapisane(okno, menedzer_ + ", restored after a restart");
}

// A panel that appears while the window is maximised changes the maximised geometry (xfwm4
// sends it anew), never the rectangle the window returns to: the window stores the user's, and
// after a restart un-maximises to it.
TEST_F(MenedzeryOkien, APanelAppearingWhileMaximisedLeavesTheWindowsOwnRectangle)
{
    const std::string opis = menedzer_ + ", a panel appears while maximised";
    QWidget* okno = uruchom();
    const QRect obszar = obszarRoboczy();
    // Clear of where the panel comes, so that both work areas hold it as it is.
    przesun(okno, QRect(obszar.topLeft() + QPoint(60, 80), QSize(1000, 500)), opis);
    if (HasFatalFailure())
        return;
    const QRect wlasne = jakZapisane(stanX(okno));
    maksymalizuj(okno, opis);
    const Panel panel(30);
    ASSERT_TRUE(panel.dziala()) << opis;
    ASSERT_TRUE(QTest::qWaitFor([&] { return obszarRoboczy().top() == obszar.top() + 30; }, czasNaOdpowiedz))
        << opis << ": the work area is " << tekst(obszarRoboczy());
    czekajNaStan(okno, true, opis);
    zakoncz();
    EXPECT_EQ(konf().stanOkna, 2) << opis;
    EXPECT_EQ(tekst(zapisane()), tekst(wlasne)) << opis << ": stored";

    okno = uruchom();
    przywroc(okno, opis + ", restarted");
    EXPECT_TRUE(QTest::qWaitFor([&] { return jakZapisane(stanX(okno)) == wlasne; }, czasNaOdpowiedz))
        << opis << ": restored after a restart to " << tekst(jakZapisane(stanX(okno))) << ", not " << tekst(wlasne);
    naEkranieIZapisane(okno, opis + ", restored after a restart");
}

// A box shown before the main window (the error of a chosen project that was moved away) makes
// the main window's platform window before the window shows. The window still shows where it was
// stored, normal or maximised, and a start that changes nothing stores what it read, start after
// start.
TEST_F(MenedzeryOkien, ABoxShownBeforeTheMainWindowLeavesItWhereItWasStored)
{
    const QRect obszar = obszarRoboczy();
    for (const int stan : {1, 2}) {
        nowaKonfiguracja();
        konf().dzialaniePoUruchomieniu = DzialaniePoUruchomieniu::wyswietlWybranyProjekt;
        konf().plikDoOtwarcia = (QDir::homePath() + QStringLiteral("/moved-away/project.zelv")).toStdString();
        konf().stanOkna = stan;
        konf().oknoX = obszar.left() + 200;
        konf().oknoY = obszar.top() + 120;
        konf().oknoSzerokosc = 1000;
        konf().oknoWysokosc = 500;
        const QRect naPoczatku = zapisane();
        for (int start = 0; start < 2; ++start) {
            const std::string opis = menedzer_ + ", a box before the main window" + (stan == 2 ? ", maximised" : "")
                                     + ", start " + std::to_string(start);
            QWidget* okno = uruchom();
            if (HasFatalFailure())
                return;
            const QList<OknoKomunikatu*> otwarte = OknoKomunikatu::otwarte();
            ASSERT_EQ(otwarte.size(), 1) << opis;
            otwarte.front()->przycisk(AkcjaKomunikatu::ok)->click();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            if (stan == 2 && start == 1) {
                przywroc(okno, opis);
                if (HasFatalFailure())
                    return;
            }
            if (stan == 1 || start == 1) {
                EXPECT_EQ(tekst(jakZapisane(stanX(okno))), tekst(naPoczatku)) << opis << ": shown";
            }
            zakoncz();
            EXPECT_EQ(konf().stanOkna, start == 1 ? 1 : stan) << opis;
            EXPECT_EQ(tekst(zapisane()), tekst(naPoczatku)) << opis << ": stored";
        }
    }
}

// A move or a resize that a maximise follows at once, as a drag to the screen's top edge or a
// double click on the title bar does: the window stores the moved rectangle, starts again
// maximised where it was, and un-maximises to it. The maximise is asked for as soon as the move
// has reached the program, with no time for it to settle. (Sooner still, Qt would merge the two
// geometries the window manager sends into its last one: no user is that quick.)
TEST_F(MenedzeryOkien, AMoveOrResizeFollowedAtOnceByAMaximiseIsKept)
{
    const QRect obszar = obszarRoboczy();
    const QRect poczatek(obszar.topLeft() + QPoint(100, 80), QSize(1000, 500));
    const struct {
        const char* opis;
        QRect wnetrze;
    } przypadki[] = {
        {"moved", poczatek.translated(60, 40)},
        {"resized", QRect(poczatek.topLeft(), QSize(1080, 560))},
    };
    for (const auto& p : przypadki) {
        const std::string opis = menedzer_ + ", " + p.opis + " and maximised at once";
        nowaKonfiguracja();
        QWidget* okno = uruchom();
        przesun(okno, poczatek, opis);
        if (HasFatalFailure())
            return;
        const QRect przed = okno->geometry();
        przesunJakUzytkownik(okno, p.wnetrze);
        const bool dotarlo = QTest::qWaitFor(
            [&] {
                const StanX s = stanX(okno);
                return okno->geometry() == s.wnetrze && s.wnetrze != przed && s.wnetrze.size() == p.wnetrze.size();
            },
            czasNaOdpowiedz);
        ASSERT_TRUE(dotarlo) << opis << ": X reports " << tekst(stanX(okno).wnetrze) << ", the program has "
                             << tekst(okno->geometry());
        const QRect oczekiwane = jakZapisane(stanX(okno));
        prosOMaksymalizacje(okno, true);
        czekajNaStan(okno, true, opis);
        zakoncz();
        EXPECT_EQ(konf().stanOkna, 2) << opis;
        EXPECT_EQ(tekst(zapisane()), tekst(oczekiwane)) << opis << ": stored";

        okno = uruchom();
        przywroc(okno, opis + ", restarted");
        EXPECT_TRUE(QTest::qWaitFor([&] { return jakZapisane(stanX(okno)) == oczekiwane; }, czasNaOdpowiedz))
            << opis << ": restored after a restart to " << tekst(jakZapisane(stanX(okno))) << ", not "
            << tekst(oczekiwane);
        naEkranieIZapisane(okno, opis + ", restored after a restart");
        zamknij();
    }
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
        nowaKonfiguracja();
        QWidget* okno = uruchom();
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
        naEkranieIZapisane(okno, opis + ", restarted");
        zamknij();
        wyglad::ustawRozmiarCzcionki(wyglad::ROZMIAR_CZCIONKI_MOTYWU);
        ekran::ustawNadpisanieDpi(0);
        wyglad::powiadomOZmianieMotywu();
    }
}

// A window whose content a live change made wider than the screen can still be maximised: its
// minimum stays below the work area (mutter refuses to maximise one whose minimum takes it all).
TEST_F(MenedzeryOkien, AWindowChangedToALargeDpiCanStillBeMaximised)
{
    QWidget* okno = uruchom();
    zmienWyglad(200, 10);
    czekajNaStan(okno, false, menedzer_ + ", DPI 200");
    maksymalizuj(okno, menedzer_ + ", DPI 200");
    if (HasFatalFailure())
        return;
    naEkranieIZapisane(okno, menedzer_ + ", DPI 200, maximised");
}

// Every secondary window opens wholly on the screen, placed with the frame the window manager
// told before it showed, the one it then gave it, and maximised in no direction: at the default
// DPI, and at a large one, where a window whose content needs more than the screen is a pixel
// short of it and its content scrolls.
TEST_F(MenedzeryOkien, TheSecondaryWindowsOpenWhollyOnTheScreen)
{
    QWidget* glowne = uruchom();
    const QRect obszar = obszarRoboczy();
    for (const int dpi : {0, 200}) {
        if (dpi != 0) {
            zmienWyglad(dpi, 10);
            czekajNaStan(glowne, std::nullopt, menedzer_ + ", DPI " + std::to_string(dpi));
        }
        const struct {
            const char* przycisk; // none: opened by the program's own call
            const char* okno;
        } okna[] = {
            {"ibOProjekcie", "oknoOProjekcie"}, {"ibStatystyki", "oknoStatystyki"},
            {"ibAktywnosci", "oknoAktywnosci"}, {"ibKonfiguracja", "oknoKonfiguracja"},
            {"ibOProgramie", "oknoOProgramie"}, {"ibPomoc", "oknoPomoc"},
            {"ibNowyWpis", "oknoNowyWpis"},     {nullptr, "oknoLicencji"},
            {nullptr, "oknoTechnologie"},
        };
        for (const auto& o : okna) {
            const std::string opis = menedzer_ + ", DPI " + std::to_string(dpi) + ", " + o.okno;
            if (o.przycisk)
                QTest::mouseClick(glowne_->findChild<QAbstractButton*>(QString::fromLatin1(o.przycisk)),
                                  Qt::LeftButton);
            else if (std::string(o.okno) == "oknoLicencji")
                glowne_->wyswietlOknoLicencji(glowne);
            else
                glowne_->wyswietlOknoTechnologii(glowne);
            QWidget* okno = nullptr;
            const bool otwarte = QTest::qWaitFor([&] {
                okno = glowne->findChild<QWidget*>(QString::fromLatin1(o.okno));
                return okno && okno->isVisible();
            });
            ASSERT_TRUE(otwarte && okno) << opis;
            czekajNaStan(okno, std::nullopt, opis);
            const StanX s = stanX(okno);
            EXPECT_TRUE(obszar.contains(s.ramka)) << opis << ": frame " << tekst(s.ramka) << " on " << tekst(obszar);
            // A pixel short of the work area: xfwm4 and kwin maximise a window that fills it in a
            // direction, in that direction.
            EXPECT_FALSE(s.poziomo || s.pionowo) << opis << ": maximised" << (s.poziomo ? " across" : "")
                                                 << (s.pionowo ? " down" : "") << ", " << tekst(s.ramka);
            EXPECT_EQ(tekst(ramkaOdMenedzeraOkien(okno).value_or(QMargins())), tekst(ramkaX(s)))
                << opis << ": placed with the frame the window manager told";
            okno->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QApplication::processEvents();
        }
    }
}

namespace {

// Whether anyone owns the X selection `nazwa` (CLIPBOARD, PRIMARY).
bool maWlasciciela(const char* nazwa)
{
    xcb_connection_t* c = polaczenie();
    std::unique_ptr<xcb_get_selection_owner_reply_t, decltype(&std::free)> r(
        xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, atom(nazwa)), nullptr), &std::free);
    return !r || r->owner != XCB_NONE;
}

} // namespace

// Where nothing owns the clipboard nor the primary selection (a fresh X server), Ctrl+V and the
// middle button in each multi-line field that takes input leave the field as it was; text
// copied in the program then pastes.
TEST_F(MenedzeryOkien, APasteFromAnEmptyClipboardInsertsNothing)
{
    QWidget* glowne = uruchom();
    QClipboard* schowek = QGuiApplication::clipboard();
    schowek->clear(QClipboard::Clipboard);
    schowek->clear(QClipboard::Selection);
    ASSERT_TRUE(QTest::qWaitFor([] { return !maWlasciciela("CLIPBOARD") && !maWlasciciela("PRIMARY"); }))
        << menedzer_ << ": the clipboard or the primary selection has an owner";

    Dokument* dokument = glowne_->dokument();
    Wpis* wpis = dokument->tworzWpisWGlobalnejLiscie(&dokument->globalnaListaNowe);
    QTest::mouseClick(glowne_->findChild<QAbstractButton*>(QStringLiteral("ibNowyWpis")), Qt::LeftButton);
    QTest::mouseClick(glowne_->findChild<QAbstractButton*>(QStringLiteral("ibOProjekcie")), Qt::LeftButton);
    const auto* nowy = glowne_->findChild<OknoNowyWpis*>(QStringLiteral("oknoNowyWpis"));
    ASSERT_NE(nowy, nullptr);
    const std::pair<const char*, QPlainTextEdit*> pola[] = {
        {"new card", nowy->formularz()->ebOpis()},
        {"edit card", glowne_->listaOkienEdycjiWpisow()->wyswietlOkno(wpis)->formularz()->ebOpis()},
        {"add comment",
         glowne_->listaOkienDodawaniaKomentarza()->wyswietlOkno(wpis)->okno()->findChild<QPlainTextEdit*>(
             QStringLiteral("ebTrescKomentarza"))},
        {"about project", glowne->findChild<QPlainTextEdit*>(QStringLiteral("_ebOpisProjektu"))},
    };
    for (const auto& [opis, pole] : pola) {
        ASSERT_NE(pole, nullptr) << opis;
        ASSERT_TRUE(QTest::qWaitForWindowExposed(pole->window())) << opis;
        pole->setPlainText(QStringLiteral("abc"));
        pole->moveCursor(QTextCursor::End);
        QTest::keyClick(pole, Qt::Key_V, Qt::ControlModifier);
        QTest::mouseClick(pole->viewport(), Qt::MiddleButton, {}, QPoint(5, 5));
        QApplication::processEvents();
        EXPECT_EQ(pole->toPlainText(), QStringLiteral("abc")) << menedzer_ << ", " << opis;
    }
    for (const auto& [opis, pole] : pola) {
        QTest::keyClick(pole, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(pole, Qt::Key_C, Qt::ControlModifier);
        pole->moveCursor(QTextCursor::End);
        QTest::keyClick(pole, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(pole->toPlainText(), QStringLiteral("abcabc")) << menedzer_ << ", " << opis << ": copied and pasted";
    }
}

namespace {

// _NET_CLOSE_WINDOW as a pager or a task bar sends it: the window manager closes the window.
void zamknijJakMenedzer(const QWidget* okno)
{
    xcb_client_message_event_t e{};
    e.response_type = XCB_CLIENT_MESSAGE;
    e.format = 32;
    e.window = static_cast<xcb_window_t>(okno->winId());
    e.type = atom("_NET_CLOSE_WINDOW");
    e.data.data32[1] = 2; // from a pager
    xcb_send_event(polaczenie(), 0, korzen(), XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&e));
    xcb_flush(polaczenie());
}

// The window manager closes the window during a drag; once it has (or has not within the wait),
// the user lets go of the drag at `na`.
void zamknijIPusc(const QPointer<QWidget>& okno, QWidget* glowne, QPoint na, bool& zamkniete)
{
    zamknijJakMenedzer(okno);
    auto* czekaj = new QTimer;
    QElapsedTimer czas;
    czas.start();
    QObject::connect(czekaj, &QTimer::timeout, [&zamkniete, okno, glowne, czekaj, czas, na] {
        zamkniete = okno && !okno->isVisible();
        if (!zamkniete && okno && czas.elapsed() < czasNaOdpowiedz)
            return;
        czekaj->deleteLater();
        QTest::mouseRelease(glowne->windowHandle(), Qt::LeftButton, {}, glowne->mapFromGlobal(na));
    });
    czekaj->start(50);
}

// The new-card window opened, its description holding a selected text; `program` ends when the
// window goes. None when it did not open.
struct NowyWpisZZaznaczeniem {
    QPointer<QWidget> okno;
    QPlainTextEdit* opis = nullptr;
    QPoint na; // on the selected text, in the window
};
std::optional<NowyWpisZZaznaczeniem> otworzNowyWpisZZaznaczeniem(GlowneOkno* glowne, QEventLoop& program)
{
    QTest::mouseClick(glowne->findChild<QAbstractButton*>(QStringLiteral("ibNowyWpis")), Qt::LeftButton);
    auto* nowy = glowne->findChild<OknoNowyWpis*>(QStringLiteral("oknoNowyWpis"));
    QWidget* okno = nowy ? nowy->okno() : nullptr;
    if (!okno || !QTest::qWaitForWindowExposed(okno))
        return std::nullopt;
    QObject::connect(okno, &QObject::destroyed, &program, &QEventLoop::quit);
    QPlainTextEdit* opis = nowy->formularz()->ebOpis();
    opis->setPlainText(QStringLiteral("abcdef ghijkl"));
    opis->selectAll();
    return NowyWpisZZaznaczeniem{okno, opis, opis->viewport()->mapTo(okno, QPoint(12, 8))};
}

} // namespace

// The window manager closes the new-card window while a text drag started in its description
// runs: the drag ends at the release as any other, and the window is deleted only after the
// drag's loop has returned. All of it runs in a loop of its own, as in the program.
TEST_F(MenedzeryOkien, ACardWindowClosedDuringItsOwnDragGoesAfterTheDrag)
{
    QWidget* glowne = uruchom();
    QPointer<QWidget> okno;
    bool wPrzeciaganiu = false;
    bool zamkniete = false;
    bool poPrzeciaganiuJest = false;
    QEventLoop program;
    QTimer::singleShot(0, &program, [&] {
        const std::optional<NowyWpisZZaznaczeniem> nowy = otworzNowyWpisZZaznaczeniem(glowne_, program);
        if (!nowy) {
            program.quit();
            return;
        }
        okno = nowy->okno;
        const QPoint na = nowy->na;

        // While the drag runs: the window manager closes the window, then the user lets go.
        QTimer::singleShot(300, [&, na] {
            wPrzeciaganiu = QThread::currentThread()->loopLevel() > 1;
            zamknijIPusc(okno, glowne, na, zamkniete);
        });
        QTest::mousePress(okno->windowHandle(), Qt::LeftButton, {}, na);
        QTest::mouseMove(okno->windowHandle(), na + QPoint(40, 0));
        poPrzeciaganiuJest = !okno.isNull();
    });
    QTimer::singleShot(3 * czasNaOdpowiedz, &program, &QEventLoop::quit);
    program.exec();

    EXPECT_TRUE(wPrzeciaganiu) << menedzer_ << ": the drag ran";
    EXPECT_TRUE(zamkniete) << menedzer_ << ": closed by the window manager during the drag";
    EXPECT_TRUE(poPrzeciaganiuJest) << menedzer_ << ": still there when the drag had returned";
    EXPECT_TRUE(okno.isNull()) << menedzer_ << ": deleted after the drag";
}

// A drag from a text field that ends outside the field leaves the field's autoscroll running
// (Qt never gives the field the release), and the autoscroll starts the drag again from its
// timer. The window manager closes the window during that second drag: the field's timer handler
// goes on once the drag has returned, and the window is deleted only after that.
TEST_F(MenedzeryOkien, AFieldClosedDuringADragItsAutoscrollStartedGoesAfterIt)
{
    QWidget* glowne = uruchom();
    QPointer<QWidget> okno;
    int przeciagania = 0;
    bool zamkniete = false;
    QEventLoop program;
    QTimer::singleShot(0, &program, [&] {
        const std::optional<NowyWpisZZaznaczeniem> nowy = otworzNowyWpisZZaznaczeniem(glowne_, program);
        if (!nowy) {
            program.quit();
            return;
        }
        okno = nowy->okno;
        const QPoint na = nowy->na;
        const QPoint poza = nowy->opis->mapTo(okno, QPoint(12, -30));

        // Each drag that runs: the first is let go at once, the second is closed by the window
        // manager first.
        auto* straz = new QTimer(&program);
        QObject::connect(straz, &QTimer::timeout, [&, straz, na] {
            if (QThread::currentThread()->loopLevel() < 2)
                return;
            straz->stop();
            ++przeciagania;
            if (przeciagania == 1) {
                QTest::mouseRelease(glowne->windowHandle(), Qt::LeftButton, {}, glowne->mapFromGlobal(na));
                straz->start(50);
                return;
            }
            zamknijIPusc(okno, glowne, na, zamkniete);
        });
        straz->start(50);
        QTest::mousePress(okno->windowHandle(), Qt::LeftButton, {}, na);
        QTest::mouseMove(okno->windowHandle(), poza);
    });
    QTimer::singleShot(3 * czasNaOdpowiedz, &program, &QEventLoop::quit);
    program.exec();

    EXPECT_EQ(przeciagania, 2) << menedzer_ << ": the autoscroll started the drag again";
    EXPECT_TRUE(zamkniete) << menedzer_ << ": closed by the window manager during the second drag";
    EXPECT_TRUE(okno.isNull()) << menedzer_ << ": deleted after the drag";
}

// A window manager that lists the frame question and never answers it costs one short wait in the
// run, and one that does not list it none: the program asks at most once, and its windows open
// whole, where it puts them, by the frame the window manager told or else by the estimate, fitted
// once framed. One that answers is asked nothing more when the windows open again.
TEST_F(MenedzeryOkien, TheFrameQuestionCostsOneShortWaitAtMost)
{
    const QRect obszar = obszarRoboczy();
    const QRect wlasne(obszar.topLeft() + QPoint(100, 150), QSize(1000, 500));
    konfiguracja_->oknoX = wlasne.x();
    konfiguracja_->oknoY = wlasne.y();
    konfiguracja_->oknoSzerokosc = wlasne.width();
    konfiguracja_->oknoWysokosc = wlasne.height();
    QWidget* glowne = uruchom();
    const StanX g = stanX(glowne);
    EXPECT_TRUE(obszar.contains(g.ramka)) << menedzer_ << ": frame " << tekst(g.ramka) << " on " << tekst(obszar);
    // One that frames nothing the program cannot tell from one that has not framed the window yet:
    // it keeps the estimate.
    if (!menedzerZastepczy()) {
        EXPECT_EQ(tekst(jakZapisane(g)), tekst(wlasne)) << menedzer_ << ": placed as stored";
        naEkranieIZapisane(glowne, menedzer_ + ", main window");
    }
    int pytania = 0;
    for (const int raz : {1, 2}) {
        for (const auto& [przycisk, nazwa] :
             {std::pair("ibKonfiguracja", "oknoKonfiguracja"), std::pair("ibOProgramie", "oknoOProgramie")}) {
            const std::string opis = menedzer_ + ", " + nazwa + ", opened " + std::to_string(raz) + "x";
            QTest::mouseClick(glowne_->findChild<QAbstractButton*>(QString::fromLatin1(przycisk)), Qt::LeftButton);
            QWidget* okno = nullptr;
            ASSERT_TRUE(QTest::qWaitFor([&] {
                okno = glowne->findChild<QWidget*>(QString::fromLatin1(nazwa));
                return okno && okno->isVisible();
            })) << opis;
            czekajNaStan(okno, false, opis);
            const StanX s = stanX(okno);
            EXPECT_TRUE(obszar.contains(s.ramka)) << opis << ": frame " << tekst(s.ramka) << " on " << tekst(obszar);
            // Where the window manager leaves it, centred over the main window.
            if (menedzerZastepczy() || menedzerMilczy()) {
                EXPECT_LE((s.ramka.center() - stanX(glowne).ramka.center()).manhattanLength(), 1)
                    << opis << ": " << tekst(s.ramka) << " over " << tekst(stanX(glowne).ramka);
            }
            okno->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QApplication::processEvents();
        }
        if (raz == 1)
            pytania = pytania_->ile();
    }
    if (menedzerMilczy()) {
        EXPECT_EQ(pytania, 1) << menedzer_;
    } else if (menedzerZastepczy()) {
        EXPECT_EQ(pytania, 0) << menedzer_;
    }
    EXPECT_EQ(pytania_->ile(), pytania) << menedzer_ << ": asked again";
}
