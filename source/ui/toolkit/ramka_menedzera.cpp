#include "ui/toolkit/ramka_menedzera.h"

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <xcb/xcb.h>

#include <poll.h>

#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <vector>

namespace {

// How long a window manager that says it answers may take to, on a busy machine: one that
// does not is taken as giving no answer, once for the run.
constexpr int czasNaOdpowiedz = 5000;

template <typename T>
using Odpowiedz = std::unique_ptr<T, decltype(&std::free)>;

class Polaczenie {
public:
    Polaczenie()
    {
        int numer = 0;
        c_ = xcb_connect(nullptr, &numer);
        if (xcb_connection_has_error(c_))
            return;
        xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c_));
        for (; it.rem && numer > 0; --numer)
            xcb_screen_next(&it);
        if (it.rem)
            korzen_ = it.data->root;
    }
    ~Polaczenie() { xcb_disconnect(c_); }
    Polaczenie(const Polaczenie&) = delete;
    Polaczenie& operator=(const Polaczenie&) = delete;

    bool dziala() const { return korzen_ != XCB_WINDOW_NONE && !xcb_connection_has_error(c_); }
    xcb_connection_t* c() const { return c_; }
    xcb_window_t korzen() const { return korzen_; }

    xcb_atom_t atom(const char* nazwa) const
    {
        Odpowiedz<xcb_intern_atom_reply_t> r(
            xcb_intern_atom_reply(c_, xcb_intern_atom(c_, 0, static_cast<uint16_t>(std::strlen(nazwa)), nazwa),
                                  nullptr),
            &std::free);
        return r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
    }

    // The 32-bit values of a window's property of the type; none when it has none.
    std::vector<uint32_t> wlasnosc(xcb_window_t okno, xcb_atom_t nazwa, xcb_atom_t typ) const
    {
        Odpowiedz<xcb_get_property_reply_t> r(
            xcb_get_property_reply(c_, xcb_get_property(c_, 0, okno, nazwa, typ, 0, 1024), nullptr), &std::free);
        if (!r || r->format != 32 || r->type != typ)
            return {};
        const auto* dane = static_cast<const uint32_t*>(xcb_get_property_value(r.get()));
        return std::vector<uint32_t>(dane, dane + xcb_get_property_value_length(r.get()) / 4);
    }

    void ustaw(xcb_window_t okno, xcb_atom_t nazwa, xcb_atom_t typ, const std::vector<uint32_t>& wartosci) const
    {
        xcb_change_property(c_, XCB_PROP_MODE_REPLACE, okno, nazwa, typ, 32, static_cast<uint32_t>(wartosci.size()),
                            wartosci.data());
    }

private:
    xcb_connection_t* c_ = nullptr;
    xcb_window_t korzen_ = XCB_WINDOW_NONE;
};

// A window manager runs (the root names a window that names itself) and answers the request.
bool menedzerOdpowiada(const Polaczenie& p)
{
    const xcb_atom_t sprawdzenie = p.atom("_NET_SUPPORTING_WM_CHECK");
    const std::vector<uint32_t> w = p.wlasnosc(p.korzen(), sprawdzenie, XCB_ATOM_WINDOW);
    if (w.empty() || p.wlasnosc(w[0], sprawdzenie, XCB_ATOM_WINDOW) != w)
        return false;
    const xcb_atom_t prosba = p.atom("_NET_REQUEST_FRAME_EXTENTS");
    for (const uint32_t a : p.wlasnosc(p.korzen(), p.atom("_NET_SUPPORTED"), XCB_ATOM_ATOM))
        if (a == prosba)
            return true;
    return false;
}

struct Rodzaj {
    bool dialog;
    bool przejsciowe; // transient for another window
    bool modalne;
    bool staly; // of a fixed size: some (openbox) draw no resize handle then

    auto operator<=>(const Rodzaj&) const = default;
};

// The window manager's answer in the platform's pixels: left, top, right, bottom.
std::optional<QMargins> zapytaj(const Rodzaj& rodzaj, xcb_window_t rodzic)
{
    const Polaczenie p;
    if (!p.dziala() || !menedzerOdpowiada(p))
        return std::nullopt;
    xcb_connection_t* c = p.c();
    const xcb_atom_t rozmiary = p.atom("_NET_FRAME_EXTENTS");

    // A stand-in, never mapped: the window itself does not exist yet, and one moved after it
    // exists and before it is mapped is misplaced for a moment once mapped.
    const xcb_window_t okno = xcb_generate_id(c);
    const uint32_t maska = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(c, XCB_COPY_FROM_PARENT, okno, p.korzen(), 0, 0, 100, 100, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                      XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &maska);
    p.ustaw(okno, p.atom("_NET_WM_WINDOW_TYPE"), XCB_ATOM_ATOM,
            {p.atom(rodzaj.dialog ? "_NET_WM_WINDOW_TYPE_DIALOG" : "_NET_WM_WINDOW_TYPE_NORMAL")});
    if (rodzaj.przejsciowe)
        p.ustaw(okno, XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW, {rodzic});
    if (rodzaj.modalne)
        p.ustaw(okno, p.atom("_NET_WM_STATE"), XCB_ATOM_ATOM, {p.atom("_NET_WM_STATE_MODAL")});
    if (rodzaj.staly) {
        // WM_SIZE_HINTS: the flags (a minimum and a maximum size), four unused, the minimum, the
        // maximum, and the rest unused.
        std::vector<uint32_t> rozmiar(18, 0);
        rozmiar[0] = (1u << 4) | (1u << 5);
        rozmiar[5] = rozmiar[7] = 100;
        rozmiar[6] = rozmiar[8] = 100;
        p.ustaw(okno, XCB_ATOM_WM_NORMAL_HINTS, XCB_ATOM_WM_SIZE_HINTS, rozmiar);
    }

    xcb_client_message_event_t prosba{};
    prosba.response_type = XCB_CLIENT_MESSAGE;
    prosba.format = 32;
    prosba.window = okno;
    prosba.type = p.atom("_NET_REQUEST_FRAME_EXTENTS");
    xcb_send_event(c, 0, p.korzen(), XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&prosba));
    xcb_flush(c);

    bool odpowiedzial = false;
    const QDeadlineTimer termin(czasNaOdpowiedz);
    while (!odpowiedzial && !xcb_connection_has_error(c)) {
        Odpowiedz<xcb_generic_event_t> e(xcb_poll_for_event(c), &std::free);
        if (!e) {
            const qint64 zostalo = termin.remainingTime();
            if (zostalo <= 0)
                break;
            pollfd fd{xcb_get_file_descriptor(c), POLLIN, 0};
            ::poll(&fd, 1, static_cast<int>(zostalo));
            continue;
        }
        if ((e->response_type & 0x7f) == XCB_PROPERTY_NOTIFY) {
            const auto* zmiana = reinterpret_cast<const xcb_property_notify_event_t*>(e.get());
            odpowiedzial = zmiana->window == okno && zmiana->atom == rozmiary;
        }
    }
    // _NET_FRAME_EXTENTS: left, right, top, bottom.
    const std::vector<uint32_t> r = odpowiedzial ? p.wlasnosc(okno, rozmiary, XCB_ATOM_CARDINAL)
                                                 : std::vector<uint32_t>();
    xcb_destroy_window(c, okno);
    xcb_flush(c);
    if (r.size() != 4)
        return std::nullopt;
    return QMargins(int(r[0]), int(r[2]), int(r[1]), int(r[3]));
}

} // namespace

std::optional<QMargins> ramkaOdMenedzeraOkien(const QWidget* okno)
{
    static const bool x11 = QGuiApplication::platformName() == QLatin1String("xcb");
    if (!okno || !x11)
        return std::nullopt;
    const QWidget* rodzic = okno->parentWidget() ? okno->parentWidget()->window() : nullptr;
    const QWindow* oknoRodzica = rodzic ? rodzic->windowHandle() : nullptr;
    const Rodzaj rodzaj{okno->windowType() == Qt::Dialog, oknoRodzica != nullptr,
                        okno->windowModality() != Qt::NonModal, okno->minimumSize() == okno->maximumSize()};
    // One question for each kind: the window manager frames all windows of a kind alike.
    static std::map<Rodzaj, std::optional<QMargins>> odpowiedzi;
    auto it = odpowiedzi.find(rodzaj);
    if (it == odpowiedzi.end())
        it = odpowiedzi.emplace(rodzaj, zapytaj(rodzaj, oknoRodzica ? xcb_window_t(oknoRodzica->winId()) : 0)).first;
    if (!it->second)
        return std::nullopt;
    // The platform's pixels in the interface's, as Qt gives a frame.
    const QScreen* ekran = okno->screen();
    const qreal skala = ekran ? ekran->devicePixelRatio() : 1.0;
    const QMargins& m = *it->second;
    return QMargins(qRound(m.left() / skala), qRound(m.top() / skala), qRound(m.right() / skala),
                    qRound(m.bottom() / skala));
}
