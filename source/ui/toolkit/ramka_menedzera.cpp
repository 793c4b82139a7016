#include "ui/toolkit/ramka_menedzera.h"

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <ctime>
#include <map>
#include <memory>

// Last: its macros would clash with names in the headers above.
#include <X11/Xlib.h>

namespace {

// How long a window manager that lists the question may take to answer it. Idle, the common
// ones answer within 80 ms (mutter, the slowest, as it starts), a busy machine takes a few times
// that; a user hardly notices this much, and pays it once in a run at most.
constexpr int czasNaOdpowiedz = 300;

template <typename T>
using Odpowiedz = std::unique_ptr<T, decltype(&std::free)>;

// Qt's own connection: the display the program shows on, whatever named it.
xcb_connection_t* polaczenie()
{
    const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* c = x11 ? x11->connection() : nullptr;
    return c && !xcb_connection_has_error(c) ? c : nullptr;
}

// The default screen of Qt's connection.
const xcb_screen_t* ekranX(xcb_connection_t* c)
{
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    int numer = x11->display() ? DefaultScreen(x11->display()) : 0;
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c));
    for (; it.rem > 1 && numer > 0; --numer)
        xcb_screen_next(&it);
    return it.rem ? it.data : nullptr;
}

xcb_atom_t atom(xcb_connection_t* c, const char* nazwa)
{
    Odpowiedz<xcb_intern_atom_reply_t> r(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(nazwa)), nazwa), nullptr),
        &std::free);
    return r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// The 32-bit values of a window's property of the type; none when it has none.
std::optional<std::vector<uint32_t>> wlasnosc(xcb_connection_t* c, xcb_window_t okno, xcb_atom_t nazwa, xcb_atom_t typ)
{
    Odpowiedz<xcb_get_property_reply_t> r(
        xcb_get_property_reply(c, xcb_get_property(c, 0, okno, nazwa, typ, 0, 1024), nullptr), &std::free);
    if (!r || r->type == XCB_ATOM_NONE)
        return std::nullopt;
    if (r->format != 32 || r->type != typ)
        return std::vector<uint32_t>();
    const auto* dane = static_cast<const uint32_t*>(xcb_get_property_value(r.get()));
    return std::vector<uint32_t>(dane, dane + xcb_get_property_value_length(r.get()) / 4);
}

void ustaw(xcb_connection_t* c, xcb_window_t okno, xcb_atom_t nazwa, xcb_atom_t typ,
           const std::vector<uint32_t>& wartosci)
{
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, okno, nazwa, typ, 32, static_cast<uint32_t>(wartosci.size()),
                        wartosci.data());
}

// A window manager runs (the root names a window that names itself) and lists the question.
bool menedzerOdpowiada(xcb_connection_t* c, xcb_window_t korzen)
{
    const xcb_atom_t sprawdzenie = atom(c, "_NET_SUPPORTING_WM_CHECK");
    const auto w = wlasnosc(c, korzen, sprawdzenie, XCB_ATOM_WINDOW);
    if (!w || w->empty() || wlasnosc(c, (*w)[0], sprawdzenie, XCB_ATOM_WINDOW) != w)
        return false;
    const xcb_atom_t prosba = atom(c, "_NET_REQUEST_FRAME_EXTENTS");
    for (const uint32_t a :
         wlasnosc(c, korzen, atom(c, "_NET_SUPPORTED"), XCB_ATOM_ATOM).value_or(std::vector<uint32_t>()))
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

// The questions of the run and their answers, in the platform's pixels.
class Pytania {
public:
    std::optional<QMargins> ramka(const Rodzaj& rodzaj, const QWindow* rodzic)
    {
        xcb_connection_t* c = polaczenie();
        const xcb_screen_t* ekran = c ? ekranX(c) : nullptr;
        if (!ekran)
            return std::nullopt;
        if (const auto it = ramki_.find(rodzaj); it != ramki_.end())
            return it->second;
        if (czeka_) {
            // A late answer is still taken, looked for now and then for a while; until it comes,
            // nothing more is asked.
            if (!czeka_->nastepne.hasExpired())
                return std::nullopt;
            const std::optional<std::vector<uint32_t>> r = odpowiedz(c, czeka_->zastepcze);
            if (!r) {
                czeka_->nastepne.setRemainingTime(100);
                if (czeka_->koniec.hasExpired()) {
                    czeka_.reset();
                    pytac_ = false;
                }
                return std::nullopt;
            }
            przyjmij(czeka_->rodzaj, *r, ekran);
            czeka_.reset();
        }
        if (!ramki_.contains(rodzaj) && pytac_)
            zapytaj(c, ekran, rodzaj, rodzic);
        const auto it = ramki_.find(rodzaj);
        return it != ramki_.end() ? std::optional(it->second) : std::nullopt;
    }

private:
    struct Czekajace {
        Rodzaj rodzaj;
        xcb_window_t zastepcze;
        QDeadlineTimer nastepne; // when to look again
        QDeadlineTimer koniec; // when to stop looking: a busy machine answers within seconds
    };

    // Asks about a stand-in of the kind, never mapped: the window itself does not exist yet, and
    // one moved after it exists and before it is mapped is misplaced for a moment once mapped.
    // The stand-in is kept for the run: a window manager may still be reading it after it
    // answered, or answer late.
    void zapytaj(xcb_connection_t* c, const xcb_screen_t* ekran, const Rodzaj& rodzaj, const QWindow* rodzic)
    {
        if (!menedzerOdpowiada(c, ekran->root)) {
            pytac_ = false;
            return;
        }
        const xcb_window_t okno = xcb_generate_id(c);
        xcb_create_window(c, XCB_COPY_FROM_PARENT, okno, ekran->root, 0, 0, 100, 100, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                          XCB_COPY_FROM_PARENT, 0, nullptr);
        ustaw(c, okno, atom(c, "_NET_WM_WINDOW_TYPE"), XCB_ATOM_ATOM,
              {atom(c, rodzaj.dialog ? "_NET_WM_WINDOW_TYPE_DIALOG" : "_NET_WM_WINDOW_TYPE_NORMAL")});
        if (rodzaj.przejsciowe && rodzic)
            ustaw(c, okno, XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW, {xcb_window_t(rodzic->winId())});
        if (rodzaj.modalne)
            ustaw(c, okno, atom(c, "_NET_WM_STATE"), XCB_ATOM_ATOM, {atom(c, "_NET_WM_STATE_MODAL")});
        if (rodzaj.staly) {
            // WM_SIZE_HINTS: the flags (a minimum and a maximum size), four unused, the minimum, the
            // maximum, and the rest unused.
            std::vector<uint32_t> rozmiar(18, 0);
            rozmiar[0] = (1u << 4) | (1u << 5);
            rozmiar[5] = rozmiar[7] = 100;
            rozmiar[6] = rozmiar[8] = 100;
            ustaw(c, okno, XCB_ATOM_WM_NORMAL_HINTS, XCB_ATOM_WM_SIZE_HINTS, rozmiar);
        }
        xcb_client_message_event_t prosba{};
        prosba.response_type = XCB_CLIENT_MESSAGE;
        prosba.format = 32;
        prosba.window = okno;
        prosba.type = atom(c, "_NET_REQUEST_FRAME_EXTENTS");
        xcb_send_event(c, 0, ekran->root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char*>(&prosba));
        xcb_flush(c);

        // Qt reads the connection's events: the answer is looked for, not waited for.
        const QDeadlineTimer termin(czasNaOdpowiedz);
        while (!xcb_connection_has_error(c)) {
            if (const std::optional<std::vector<uint32_t>> r = odpowiedz(c, okno)) {
                przyjmij(rodzaj, *r, ekran);
                return;
            }
            if (termin.hasExpired())
                break;
            const timespec chwila{0, 1000000};
            nanosleep(&chwila, nullptr);
        }
        czeka_ = Czekajace{rodzaj, okno, QDeadlineTimer(100), QDeadlineTimer(5000)};
    }

    // The answer about a stand-in, once the window manager has given it.
    std::optional<std::vector<uint32_t>> odpowiedz(xcb_connection_t* c, xcb_window_t zastepcze)
    {
        if (rozmiary_ == XCB_ATOM_NONE)
            rozmiary_ = atom(c, "_NET_FRAME_EXTENTS");
        return wlasnosc(c, zastepcze, rozmiary_, XCB_ATOM_CARDINAL);
    }

    // An answer outside sense is none, and its window manager is asked nothing more.
    void przyjmij(const Rodzaj& rodzaj, const std::vector<uint32_t>& odpowiedz, const xcb_screen_t* ekran)
    {
        if (const std::optional<QMargins> m = ramkaZOdpowiedzi(odpowiedz,
                                                               QSize(ekran->width_in_pixels, ekran->height_in_pixels)))
            ramki_[rodzaj] = *m;
        else
            pytac_ = false;
    }

    std::map<Rodzaj, QMargins> ramki_;
    std::optional<Czekajace> czeka_;
    bool pytac_ = true;
    xcb_atom_t rozmiary_ = XCB_ATOM_NONE;
};

} // namespace

std::optional<QMargins> ramkaZOdpowiedzi(const std::vector<uint32_t>& odpowiedz, QSize ekran)
{
    if (odpowiedz.size() != 4)
        return std::nullopt;
    const auto bok = [](uint32_t wartosc, int dlugoscEkranu) {
        const auto b = static_cast<int32_t>(wartosc);
        return b >= 0 && b <= dlugoscEkranu / 4 ? std::optional<int>(b) : std::nullopt;
    };
    const std::optional<int> lewy = bok(odpowiedz[0], ekran.width());
    const std::optional<int> prawy = bok(odpowiedz[1], ekran.width());
    const std::optional<int> gorny = bok(odpowiedz[2], ekran.height());
    const std::optional<int> dolny = bok(odpowiedz[3], ekran.height());
    if (!lewy || !prawy || !gorny || !dolny)
        return std::nullopt;
    return QMargins(*lewy, *gorny, *prawy, *dolny);
}

std::optional<QMargins> ramkaOdMenedzeraOkien(const QWidget* okno)
{
    static const bool x11 = QGuiApplication::platformName() == QLatin1String("xcb");
    if (!okno || !x11)
        return std::nullopt;
    const QWidget* rodzic = okno->parentWidget() ? okno->parentWidget()->window() : nullptr;
    const QWindow* oknoRodzica = rodzic ? rodzic->windowHandle() : nullptr;
    const Rodzaj rodzaj{okno->windowType() == Qt::Dialog, oknoRodzica != nullptr,
                        okno->windowModality() != Qt::NonModal, okno->minimumSize() == okno->maximumSize()};
    // The window manager frames all windows of a kind alike.
    static Pytania pytania;
    const std::optional<QMargins> ramka = pytania.ramka(rodzaj, oknoRodzica);
    if (!ramka)
        return std::nullopt;
    // The platform's pixels in the interface's, as Qt gives a frame.
    const QScreen* ekran = okno->screen();
    const qreal skala = ekran ? ekran->devicePixelRatio() : 1.0;
    return QMargins(qRound(ramka->left() / skala), qRound(ramka->top() / skala), qRound(ramka->right() / skala),
                    qRound(ramka->bottom() / skala));
}
