// A window manager of the X11 suite's own that only says it runs: it names its check window on
// the root (_NET_SUPPORTING_WM_CHECK) and lists what it supports (_NET_SUPPORTED), without the
// frame question (_NET_REQUEST_FRAME_EXTENTS), as most window managers that do not answer it; it
// never frames, places or answers anything. It runs until the X server goes.

#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

xcb_atom_t atom(xcb_connection_t* c, const char* nazwa)
{
    xcb_intern_atom_reply_t* r = xcb_intern_atom_reply(
        c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(nazwa)), nazwa), nullptr);
    const xcb_atom_t a = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(r);
    return a;
}

void ustaw(xcb_connection_t* c, xcb_window_t okno, xcb_atom_t nazwa, xcb_atom_t typ,
           const std::vector<uint32_t>& wartosci)
{
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, okno, nazwa, typ, 32, static_cast<uint32_t>(wartosci.size()),
                        wartosci.data());
}

} // namespace

int main(int, char** argv)
{
    int numer = 0;
    xcb_connection_t* c = xcb_connect(nullptr, &numer);
    if (xcb_connection_has_error(c)) {
        std::fprintf(stderr, "%s: no X server\n", argv[0]);
        return 1;
    }
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c));
    for (; it.rem > 1 && numer > 0; --numer)
        xcb_screen_next(&it);
    const xcb_window_t korzen = it.data->root;

    ustaw(c, korzen, atom(c, "_NET_SUPPORTED"), XCB_ATOM_ATOM,
          {atom(c, "_NET_SUPPORTED"), atom(c, "_NET_SUPPORTING_WM_CHECK")});
    // The check window names itself before the root names it: whoever finds it named finds it whole.
    const xcb_window_t sprawdzenie = xcb_generate_id(c);
    xcb_create_window(c, XCB_COPY_FROM_PARENT, sprawdzenie, korzen, -1, -1, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                      XCB_COPY_FROM_PARENT, 0, nullptr);
    ustaw(c, sprawdzenie, atom(c, "_NET_SUPPORTING_WM_CHECK"), XCB_ATOM_WINDOW, {sprawdzenie});
    ustaw(c, korzen, atom(c, "_NET_SUPPORTING_WM_CHECK"), XCB_ATOM_WINDOW, {sprawdzenie});
    xcb_flush(c);

    while (xcb_generic_event_t* e = xcb_wait_for_event(c))
        std::free(e);
    xcb_disconnect(c);
    return 0;
}
