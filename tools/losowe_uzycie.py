#!/usr/bin/python3
"""Random use of the program on a real X server: clicks, drags, keys and texts at random.

Each session starts its own Xvfb, a window manager (openbox or mutter) and the program (the
sanitizer build) with a private HOME and a fresh configuration, on a copy of the demonstration
project or on a new empty one, in English or Polish. It then acts at random, weighted toward the
windows a user reaches less often, and logs every action on one line (time, then JSON). A
session stops at a crash (exit status, signal, sanitizer report) or a hang (no answer to a
_NET_WM_PING), keeping its logs and seed under the output folder.

Sequences follow the seed, but what the program shows in time decides among the choices, so a
crash is replayed from its log: --replay LOG [--only 120-180,200]. See tools/losowe_uzycie.sh.

Only Debian's python3, python3-xlib, xdotool and wmctrl are used.
"""

import argparse
import bisect
import ctypes
import json
import os
import random
import re
import shutil
import signal
import subprocess
import sys
import time

from Xlib import X, Xatom
from Xlib import display as xdisplay
from Xlib import error as xerror
from Xlib.protocol import event as xevent

TOP = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
MARK = "ZELVARO_LOSOWE_PRZEBIEG"
SIZES = ["1280x720", "1600x900"]
WMS = ["openbox", "mutter"]

# Texts typed into fields: plain, Polish, other scripts, right-to-left, emoji, combining marks,
# markup and format look-alikes, numbers, long words. Nothing names a path outside the run's
# own HOME: a file dialog may take a typed text and a Return before the driver sees it.
TEKSTY = [
    "abc",
    "Test card",
    "abcdef ghijkl",
    "zażółć gęślą jaźń",
    "ZAŻÓŁĆ GĘŚLĄ JAŹŃ",
    "Ünïcödé straße ½ €",
    "日本語のテキスト",
    "עברית טקסט",
    "مرحبا بالعالم",
    "emoji 😀🎉👍",
    "e\u0301 a\u0308 combining",
    "<b>bold</b> &amp; <img src=x>",
    "%s %d %n %1 {0}",
    "\ttab\tbetween",
    "line one\nline two\n",
    "12345",
    "-1",
    "0",
    "99999999999999999999",
    "   ",
    "https://example.org/a?b=1&c=2",
    "www.example.org",
    "~/Documents/notes.txt",
    "Documents/notes.txt",
    "Documents",
    "notes.txt",
]


def dlugie_slowo(rng):
    return "".join(rng.choice("abcdefghijklmnopqrstuvwxyzĄĘŁŃÓŚŹŻ0123456789") for _ in range(rng.randint(60, 400)))


def teraz():
    return time.monotonic()


# ---------------------------------------------------------------------------------------------
# Marked processes: every process a session starts carries MARK=<prefix>.<session> in its
# environment and is ended by that mark, also after Ctrl+C or when the driver itself was killed.


def marked_pids(prefix):
    want = ("%s=%s" % (MARK, prefix)).encode()
    pids = []
    for name in os.listdir("/proc"):
        if not name.isdigit():
            continue
        try:
            with open("/proc/%s/environ" % name, "rb") as f:
                env = f.read()
        except OSError:
            continue
        for entry in env.split(b"\0"):
            if entry.startswith(want):
                pids.append(int(name))
                break
    return pids


def end_marked(prefix, term_wait=5.0):
    """TERM, then KILL what is still there; returns what outlived both."""
    termed = set()
    deadline = teraz() + term_wait
    while teraz() < deadline:
        pids = marked_pids(prefix)
        if not pids:
            return []
        for p in pids:
            if p not in termed:
                termed.add(p)
                try:
                    os.kill(p, signal.SIGTERM)
                except OSError:
                    pass
        time.sleep(0.1)
    deadline = teraz() + 3
    while teraz() < deadline:
        pids = marked_pids(prefix)
        if not pids:
            return []
        for p in pids:
            try:
                os.kill(p, signal.SIGKILL)
            except OSError:
                pass
        time.sleep(0.1)
    return marked_pids(prefix)


def die_with_parent():
    # Linux: the worker gets a TERM when the process that started it ends.
    try:
        ctypes.CDLL("libc.so.6", use_errno=True).prctl(1, signal.SIGTERM)
    except OSError:
        pass


# ---------------------------------------------------------------------------------------------
# Window kinds: a window's title is looked up in the language tables.


def wczytaj_tytuly():
    tytuly = {}
    wzor = re.compile(r"^([A-Z0-9_]+)=(.*)$")
    for jezyk in ("en", "pl"):
        path = os.path.join(TOP, "res", "i18n", jezyk + ".ini")
        try:
            with open(path, encoding="utf-8") as f:
                linie = f.read().splitlines()
        except OSError:
            continue
        for linia in linie:
            m = wzor.match(linia)
            if not m:
                continue
            klucz, tekst = m.group(1), m.group(2).strip()
            if not tekst:
                continue
            dobry = (
                re.match(r"^[A-Z_]+_WIN_TITLE$", klucz)
                or re.match(r"^[A-Z]+DLG_TITLE$", klucz)
                or klucz.startswith("MESSAGEBOX_TITLE_")
                or klucz == "WARNINGS_WIN_WARNINIG_TITLE"
            )
            if not dobry:
                continue
            rodzaj = klucz[: -len("_TITLE")] if klucz.endswith("_TITLE") else klucz
            if klucz.startswith("MESSAGEBOX_TITLE_"):
                rodzaj = "MSGBOX_" + klucz[len("MESSAGEBOX_TITLE_") :]
            tytuly.setdefault(tekst, rodzaj)
    return tytuly


TYTULY = wczytaj_tytuly()
FILE_DIALOGS = {"OPENPROJECTDLG", "SAVEPROJECTDLG", "CHOOSEPROJECTDLG", "EXPORTTOODTDLG", "CHOOSEFOLDERDLG", "CHOOSEFILEDLG"}


def rodzaj_okna(tytul, typ, override):
    if override:
        # Qt's menus and combo box lists; tooltips and drag pictures are not for clicking
        if typ in ("TOOLTIP", "DND"):
            return "POPUP_" + typ
        return "POPUP"
    t = tytul.strip()
    if t.startswith("Zelvaro - "):
        return "MAIN"
    if t in TYTULY:
        return TYTULY[t]
    # a title with a marker or a path after it
    for tekst, rodzaj in TYTULY.items():
        if len(tekst) > 4 and t.startswith(tekst):
            return rodzaj
    return "OTHER:" + t[:40]


class Okno:
    def __init__(self, wid, rodzaj, tytul, x, y, w, h, override, hidden=False, modal=False):
        self.wid, self.rodzaj, self.tytul = wid, rodzaj, tytul
        self.x, self.y, self.w, self.h = x, y, w, h
        self.override = override
        # minimised: only for activating
        self.hidden = hidden
        self.modal = modal
        self.ref = None

    def __repr__(self):
        return "%s(%x %dx%d+%d+%d)" % (self.ref or self.rodzaj, self.wid, self.w, self.h, self.x, self.y)


# ---------------------------------------------------------------------------------------------
# The X side: windows of a process, pings, a clipboard owner of last resort, images for aiming.


class Ekran:
    TEXT_TARGETS = ("UTF8_STRING", "STRING", "TEXT", "text/plain;charset=utf-8", "text/plain")

    def __init__(self, nazwa):
        self.d = xdisplay.Display(nazwa)
        # errors of requests without a reply (a window gone meanwhile) are no news
        self.d.set_error_handler(lambda *a: None)
        self.root = self.d.screen().root
        self.sw = self.d.screen().width_in_pixels
        self.sh = self.d.screen().height_in_pixels
        self.atoms = {}
        # Qt answers a ping to the root with StructureNotify | SubstructureRedirect, others with
        # SubstructureNotify: either mask brings it here.
        self.root.change_attributes(event_mask=X.SubstructureNotifyMask | X.StructureNotifyMask)
        self.selwin = self.root.create_window(0, 0, 1, 1, 0, X.CopyFromParent)
        self.sel_text = {}
        self.pongs = set()
        self.cache = {}
        self.d.flush()

    def atom(self, name):
        if name not in self.atoms:
            self.atoms[name] = self.d.intern_atom(name)
        return self.atoms[name]

    def close(self):
        try:
            self.d.close()
        except Exception:
            pass

    def pump(self, seconds=0.0):
        """Handles what comes from the server (selection requests, ping answers) for a while."""
        import select

        end = teraz() + seconds
        while True:
            while self.d.pending_events():
                self.handle(self.d.next_event())
            left = end - teraz()
            if left <= 0:
                return
            r, _, _ = select.select([self.d.fileno()], [], [], min(left, 0.05))
            if r:
                while self.d.pending_events():
                    self.handle(self.d.next_event())

    def handle(self, ev):
        if ev.type == X.ClientMessage:
            fmt, data = ev.data
            if fmt == 32 and data[0] == self.atom("_NET_WM_PING"):
                self.pongs.add(data[1])
        elif ev.type == X.SelectionRequest:
            self.answer_selection(ev)
        elif ev.type == X.SelectionClear:
            self.sel_text.pop(ev.atom, None)

    def answer_selection(self, ev):
        prop = ev.property or ev.target
        text = self.sel_text.get(ev.selection)
        ok = text is not None
        try:
            if ok and ev.target == self.atom("TARGETS"):
                targets = [self.atom("TARGETS")] + [self.atom(t) for t in self.TEXT_TARGETS]
                ev.requestor.change_property(prop, Xatom.ATOM, 32, targets)
            elif ok and ev.target in [self.atom(t) for t in self.TEXT_TARGETS]:
                data = text.encode("utf-8") if ev.target != Xatom.STRING else text.encode("latin-1", "replace")
                ev.requestor.change_property(prop, ev.target, 8, data)
            else:
                prop = X.NONE
            reply = xevent.SelectionNotify(
                time=ev.time, requestor=ev.requestor, selection=ev.selection, target=ev.target, property=prop
            )
            ev.requestor.send_event(reply, event_mask=0)
            self.d.flush()
        except xerror.XError:
            pass

    def selection_owner(self, name):
        return self.d.get_selection_owner(self.atom(name))

    def own_selection(self, name, text):
        a = self.atom(name)
        self.selwin.set_selection_owner(a, X.CurrentTime)
        self.sel_text[a] = text
        self.d.flush()

    def wm_ready(self):
        try:
            p = self.root.get_full_property(self.atom("_NET_SUPPORTING_WM_CHECK"), Xatom.WINDOW)
            return bool(p and p.value and p.value[0])
        except xerror.XError:
            return False

    def _prop(self, w, name, typ):
        try:
            p = w.get_full_property(self.atom(name), typ)
        except xerror.XError:
            return None
        return p.value if p else None

    def _title(self, w):
        v = self._prop(w, "_NET_WM_NAME", self.atom("UTF8_STRING"))
        if v is None:
            v = self._prop(w, "WM_NAME", Xatom.STRING)
        if isinstance(v, bytes):
            return v.decode("utf-8", "replace")
        return v or ""

    def _type(self, w):
        v = self._prop(w, "_NET_WM_WINDOW_TYPE", Xatom.ATOM)
        if not v:
            return ""
        try:
            name = self.d.get_atom_name(v[0])
        except xerror.XError:
            return ""
        return name.replace("_NET_WM_WINDOW_TYPE_", "")

    def okna(self, pid):
        """The viewable windows of pid: managed ones (by the client list), then popups."""
        wynik = []
        try:
            lista = list(self._prop(self.root, "_NET_CLIENT_LIST", Xatom.WINDOW) or [])
            dzieci = self.root.query_tree().children
        except xerror.XError:
            return wynik
        kandydaci = [(wid, False) for wid in lista] + [(c.id, True) for c in dzieci]
        widziane = set()
        for wid, z_drzewa in kandydaci:
            if wid in widziane:
                continue
            widziane.add(wid)
            # a window's owner and kind do not change: each is asked once
            znane = self.cache.get(wid)
            if znane is not None and (not znane[1] or (z_drzewa and not znane[0])):
                continue
            w = self.d.create_resource_object("window", wid)
            try:
                atr = w.get_attributes()
                if znane is None and atr.map_state == X.IsViewable:
                    # by the time it shows, a window has its properties
                    pv = self._prop(w, "_NET_WM_PID", Xatom.CARDINAL)
                    self.cache[wid] = (bool(atr.override_redirect), bool(pv and pv[0] == pid))
                    if len(self.cache) > 20000:
                        self.cache.clear()
                if z_drzewa and not atr.override_redirect:
                    continue
                hidden = atr.map_state != X.IsViewable
                if hidden and z_drzewa:
                    continue
                pv = self._prop(w, "_NET_WM_PID", Xatom.CARDINAL)
                if not pv or pv[0] != pid:
                    continue
                g = w.get_geometry()
                if g.width < 4 or g.height < 4:
                    continue
                pos = self.root.translate_coords(w, 0, 0)
            except xerror.XError:
                continue
            typ = self._type(w) if atr.override_redirect else ""
            modal = False
            if not atr.override_redirect and not hidden:
                stan = self._prop(w, "_NET_WM_STATE", Xatom.ATOM) or []
                modal = self.atom("_NET_WM_STATE_MODAL") in stan
            tytul = "" if atr.override_redirect else self._title(w)
            wynik.append(
                Okno(wid, rodzaj_okna(tytul, typ, atr.override_redirect), tytul, pos.x, pos.y, g.width, g.height,
                     bool(atr.override_redirect), hidden, modal)
            )
        # References: kind#n, numbered by window id (creation order) within a kind.
        wynik.sort(key=lambda o: (o.rodzaj, o.wid))
        licznik = {}
        for o in wynik:
            n = licznik.get(o.rodzaj, 0)
            licznik[o.rodzaj] = n + 1
            o.ref = "%s#%d" % (o.rodzaj, n)
        return wynik

    def active(self):
        v = self._prop(self.root, "_NET_ACTIVE_WINDOW", Xatom.WINDOW)
        return v[0] if v else 0

    def ping(self, wid, stamp):
        w = self.d.create_resource_object("window", wid)
        ev = xevent.ClientMessage(
            window=w, client_type=self.atom("WM_PROTOCOLS"), data=(32, [self.atom("_NET_WM_PING"), stamp, wid, 0, 0])
        )
        try:
            w.send_event(ev, event_mask=0)
            self.d.flush()
            return True
        except xerror.XError:
            return False

    def edge_point(self, okno, rng, region=None):
        """A point in the window, most often on something drawn there: half of the time one of the
        drawn things (a button, a field, a word: the cells where the picture changes, joined) taken
        alike, else a cell where the picture changes, weighted by how much it does."""
        x0, y0, w, h = 0, 0, okno.w, okno.h
        if region:
            x0, y0, w, h = region
        anywhere = (x0 + rng.randrange(max(w, 1)), y0 + rng.randrange(max(h, 1)))
        ax, ay = okno.x + x0, okno.y + y0
        # only the part on the screen can be read
        cx0, cy0 = max(ax, 0), max(ay, 0)
        cx1, cy1 = min(ax + w, self.sw), min(ay + h, self.sh)
        if cx1 - cx0 < 8 or cy1 - cy0 < 8 or rng.random() < 0.1:
            return anywhere
        cw, ch = cx1 - cx0, cy1 - cy0
        try:
            img = self.root.get_image(cx0, cy0, cw, ch, X.ZPixmap, 0xFFFFFFFF)
        except Exception:
            return anywhere
        data = img.data
        bpp = len(data) // (cw * ch) if cw * ch else 4
        per_row = (len(data) // ch) // bpp
        step = 4
        g = data[1::bpp] if bpp >= 3 else data
        komorki = {}
        for y in range(0, ch - step, step):
            row = g[y * per_row : y * per_row + cw : step]
            below = g[(y + step) * per_row : (y + step) * per_row + cw : step]
            for i, (a, b, c) in enumerate(zip(row, row[1:], below)):
                k = abs(a - b) + abs(a - c)
                if k > 20:
                    komorki[(i, y // step)] = k
        if not komorki:
            return anywhere
        if rng.random() < 0.5:
            lista = sorted(komorki)
            suma, wagi = 0, []
            for kom in lista:
                suma += komorki[kom]
                wagi.append(suma)
            i, j = lista[bisect.bisect_left(wagi, rng.random() * suma)]
            px, py = i * step + rng.randrange(step), j * step + rng.randrange(step)
        else:
            # things: cells joined across gaps of one cell
            bez = set(komorki)
            rzeczy = []
            for start in sorted(komorki):
                if start not in bez:
                    continue
                bez.discard(start)
                stos, xs, ys = [start], [], []
                while stos:
                    i, j = stos.pop()
                    xs.append(i)
                    ys.append(j)
                    for di in (-2, -1, 0, 1, 2):
                        for dj in (-2, -1, 0, 1, 2):
                            n = (i + di, j + dj)
                            if n in bez:
                                bez.discard(n)
                                stos.append(n)
                rzeczy.append((min(xs), max(xs), min(ys), max(ys)))
            a, b, c, d = rng.choice(rzeczy)
            # the middle of a thing, and a little around it
            px = ((a + b) * step) // 2 + rng.randint(-2, 2)
            py = ((c + d) * step) // 2 + rng.randint(-2, 2)
        px = min(max(px, 0), cw - 1)
        py = min(max(py, 0), ch - 1)
        return cx0 - okno.x + px, cy0 - okno.y + py

    def toolbar_icons(self, main, h=50):
        """The main window's command buttons, left to right: the runs of drawn columns in its top
        strip, up to the first wide gap (the list toggles come after it)."""
        if main.x < 0 or main.y < 0 or main.x + main.w > self.sw or main.h < h:
            return []
        try:
            data = self.root.get_image(main.x, main.y, main.w, h, X.ZPixmap, 0xFFFFFFFF).data
        except Exception:
            return []
        bpp = len(data) // (main.w * h)
        per_row = len(data) // h // bpp
        g = data[1::bpp]
        tlo = max(set(g[: per_row * 2]), key=g[: per_row * 2].count)
        runs, start, last = [], None, None
        for x in range(main.w):
            drawn = any(abs(g[y * per_row + x] - tlo) > 30 for y in range(3, h - 3, 2))
            if drawn:
                if start is None:
                    start = x
                elif x - last > 10:
                    if x - last > 100:
                        break
                    runs.append((start, last))
                    start = x
                last = x
        if start is not None:
            runs.append((start, last))
        return [((a + b) // 2, h // 2) for a, b in runs if b - a >= 6]


# ---------------------------------------------------------------------------------------------
# One session.


class Sesja:
    def __init__(self, args, seed, display, folder, replay=None):
        self.args = args
        self.seed = seed
        self.display = display
        self.folder = folder
        self.replay = replay
        self.rng = random.Random(seed)
        # the session's settings come from the seed alone (or from the replayed log)
        cfg = random.Random(seed * 7919 + 17)
        self.wm = args.wm if args.wm in WMS else cfg.choice(WMS)
        self.size = args.size or cfg.choice(SIZES)
        self.lang = args.lang or cfg.choice(["en", "pl"])
        self.project = args.project or ("new" if cfg.random() < 0.2 else "demo")
        self.demo_lang = cfg.choice(["en", "pl"])
        if replay:
            h = replay["header"]
            self.wm, self.size, self.lang = h["wm"], h["size"], h["lang"]
            self.project, self.demo_lang = h["project"], h["demo_lang"]
        self.mark = "%s.%d" % (args.run_id, seed)
        self.start = teraz()
        self.n = 0
        self.log = None
        self.proc = None
        self.ekran = None
        self.pid = None
        self.wynik = {"seed": seed, "wm": self.wm, "size": self.size, "lang": self.lang, "project": self.project}
        self.warnings = []
        self.stderr_pos = 0
        self.restarts = 0
        self.ping_stamp = 1000
        self.ping_pending = None
        self.last_ping = 0
        self.windows_seen = {}
        self.opened_at = {}
        self.titles = {}
        self.prev_refs = set()
        self.button_down = None

    # --- logging ---
    def zapisz(self, rekord):
        line = "%.3f %s\n" % (teraz() - self.start, json.dumps(rekord, ensure_ascii=False))
        self.log.write(line)
        self.log.flush()

    def akcja(self, rekord):
        self.n += 1
        rekord = dict(rekord)
        rekord["n"] = self.n
        self.zapisz(rekord)

    def zdarzenie(self, **kw):
        self.zapisz(dict(ev=kw.pop("ev"), **kw))

    # --- environment ---
    def env(self):
        home = os.path.join(self.folder, "home")
        e = {
            "PATH": os.environ.get("PATH", "/usr/bin:/bin"),
            "HOME": home,
            "XDG_CONFIG_HOME": home + "/.config",
            "XDG_CACHE_HOME": home + "/.cache",
            "XDG_DATA_HOME": home + "/.local/share",
            "XDG_STATE_HOME": home + "/.local/state",
            "XDG_RUNTIME_DIR": os.path.join(self.folder, "run"),
            "DBUS_SESSION_BUS_ADDRESS": "unix:path=%s/no-bus" % self.folder,
            "DISPLAY": ":%d" % self.display,
            "LC_ALL": "C.UTF-8",
            "LANG": "C.UTF-8",
            "TZ": "Europe/Warsaw",
            "NO_AT_BRIDGE": "1",
            "GTK_A11Y": "none",
            MARK: self.mark,
        }
        return e

    def przygotuj(self):
        os.makedirs(self.folder, exist_ok=True)
        e = self.env()
        for k in ("XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME", "XDG_RUNTIME_DIR"):
            os.makedirs(e[k], exist_ok=True)
        os.chmod(e["XDG_RUNTIME_DIR"], 0o700)
        home = e["HOME"]
        for d in ("Documents", "Projects", "Reports"):
            os.makedirs(os.path.join(home, d), exist_ok=True)
        with open(os.path.join(home, "Documents", "notes.txt"), "w") as f:
            f.write("notes\nzażółć\n")
        with open(os.path.join(home, "Documents", "plan zadań.odt"), "wb") as f:
            f.write(b"PK\x03\x04 not really")
        os.makedirs(os.path.join(home, "Documents", "folder z plikami"), exist_ok=True)
        # fresh configuration: the language and nothing else
        conf = os.path.join(e["XDG_DATA_HOME"], "morvisk", "zelvaro")
        os.makedirs(conf, exist_ok=True)
        with open(os.path.join(conf, "zelvaro.conf"), "w") as f:
            json.dump({"file": {"format": "zelvaroconfig", "version": 1, "program_version": "1.0"}, "language": self.lang}, f)
        # a browser that only notes what it was asked to open
        browser = os.path.join(self.folder, "browser.sh")
        with open(browser, "w") as f:
            f.write('#!/bin/sh\nprintf "%%s\\n" "$*" >>"%s/browser.log"\n' % self.folder)
        os.chmod(browser, 0o755)
        self.program_args = []
        if self.project == "demo":
            src = os.path.join(self.args.demo_dir, self.demo_lang)
            dst = os.path.join(home, "Projects")
            for name in os.listdir(src):
                s = os.path.join(src, name)
                if os.path.isdir(s):
                    shutil.copytree(s, os.path.join(dst, name))
                else:
                    shutil.copy2(s, dst)
            self.program_args = [os.path.join(dst, "demo.zelv")]

    def start_x(self):
        lock = "/tmp/.X%d-lock" % self.display
        sock = "/tmp/.X11-unix/X%d" % self.display
        for _ in range(100):
            if not os.path.exists(lock) and not os.path.exists(sock):
                break
            time.sleep(0.1)
        else:
            raise RuntimeError("display :%d is in use" % self.display)
        e = self.env()
        self.xvfb_log = open(os.path.join(self.folder, "xvfb.log"), "w")
        subprocess.Popen(
            ["Xvfb", ":%d" % self.display, "-screen", "0", self.size + "x24", "-dpi", "96", "-nolisten", "tcp",
             "-noreset"],
            env=e, stdout=self.xvfb_log, stderr=subprocess.STDOUT, start_new_session=True,
        )
        for _ in range(300):
            if os.path.exists(sock):
                try:
                    self.ekran = Ekran(":%d" % self.display)
                    break
                except Exception:
                    pass
            time.sleep(0.1)
        if not self.ekran:
            raise RuntimeError("Xvfb did not start on :%d" % self.display)
        if self.wm == "openbox":
            cmd = ["openbox", "--sm-disable"]
        else:
            cmd = ["dbus-run-session", "--", "mutter", "--x11", "--sm-disable"]
        self.wm_log = open(os.path.join(self.folder, "wm.log"), "w")
        subprocess.Popen(cmd, env=e, stdout=self.wm_log, stderr=subprocess.STDOUT, start_new_session=True)
        for _ in range(300):
            if self.ekran.wm_ready():
                break
            time.sleep(0.1)
        else:
            raise RuntimeError("%s did not take the screen" % self.wm)
        time.sleep(0.5)

    def start_program(self):
        e = self.env()
        e.update(
            {
                "QT_QPA_PLATFORM": "xcb",
                "BROWSER": os.path.join(self.folder, "browser.sh"),
                "ASAN_OPTIONS": "log_path=%s/asan:halt_on_error=1:detect_leaks=1:handle_abort=1:handle_sigill=1"
                ":symbolize=1" % self.folder,
                "UBSAN_OPTIONS": "log_path=%s/ubsan:halt_on_error=1:print_stacktrace=1:symbolize=1" % self.folder,
                "LSAN_OPTIONS": "suppressions=%s:print_suppressions=0" % os.path.join(TOP, "tests", "lsan.supp"),
                "ASAN_SYMBOLIZER_PATH": shutil.which("llvm-symbolizer") or "",
            }
        )
        self.err_path = os.path.join(self.folder, "stderr.log")
        err = open(self.err_path, "ab")
        out = open(os.path.join(self.folder, "stdout.log"), "ab")
        self.proc = subprocess.Popen(
            [self.args.program] + self.program_args, env=e, cwd=e["HOME"], stdout=out, stderr=err,
            start_new_session=True,
        )
        self.pid = self.proc.pid
        self.zdarzenie(ev="start", pid=self.pid, args=self.program_args)
        deadline = teraz() + 90
        while teraz() < deadline:
            if self.proc.poll() is not None:
                return False
            self.ekran.pump(0.2)
            if any(o.rodzaj == "MAIN" for o in self.ekran.okna(self.pid)):
                self.ekran.pump(0.5)
                return True
        return self.proc.poll() is None

    # --- watching ---
    def sanitizer_logs(self):
        return sorted(
            os.path.join(self.folder, f) for f in os.listdir(self.folder) if re.match(r"^(asan|ubsan)\.\d+$", f)
        )

    def read_stderr(self):
        try:
            with open(self.err_path, "rb") as f:
                f.seek(self.stderr_pos)
                chunk = f.read()
        except OSError:
            return
        # whole lines only
        cut = chunk.rfind(b"\n")
        if cut < 0:
            return
        self.stderr_pos += cut + 1
        for line in chunk[: cut + 1].decode("utf-8", "replace").splitlines():
            if line.strip():
                self.warnings.append(line)
                self.zdarzenie(ev="stderr", line=line[:500])

    def check_alive(self):
        """None while all is well; else a description of what went wrong."""
        self.read_stderr()
        logs = self.sanitizer_logs()
        st = self.proc.poll()
        if logs:
            if st is None:
                # the report is being written: give it a moment to finish and exit
                for _ in range(100):
                    if self.proc.poll() is not None:
                        break
                    time.sleep(0.1)
            wynik = {"kind": "sanitizer", "status": self.proc.poll(), "logs": logs, "report": raport(logs[0])}
            if znany(logs[0]):
                wynik["known"] = znany(logs[0])
            return wynik
        if st is not None:
            if st == 0:
                return {"kind": "exit", "status": 0}
            return {"kind": "crash", "status": st, "signal": -st if st < 0 else None}
        # a ping to the main window (or any window of the program) every few seconds
        now = teraz()
        if self.ping_pending:
            stamp, sent, wid = self.ping_pending
            if stamp in self.ekran.pongs:
                self.ekran.pongs.discard(stamp)
                self.ping_pending = None
            elif now - sent > self.args.hang_seconds:
                return {"kind": "hang", "seconds": round(now - sent, 1), "window": "%x" % wid}
        elif now - self.last_ping > 3:
            okna = [o for o in self.ekran.okna(self.pid) if not o.override]
            glowne = [o for o in okna if o.rodzaj == "MAIN"] or okna
            if glowne:
                self.ping_stamp += 1
                if self.ekran.ping(glowne[0].wid, self.ping_stamp):
                    self.ping_pending = (self.ping_stamp, now, glowne[0].wid)
            self.last_ping = now
        return None

    def note_windows(self, okna):
        refs = {o.ref for o in okna}
        for o in okna:
            if o.ref not in self.prev_refs:
                self.opened_at[o.ref] = self.n
                self.zdarzenie(ev="win+", ref=o.ref, title=o.tytul, geom="%dx%d+%d+%d" % (o.w, o.h, o.x, o.y))
                if not o.override or o.rodzaj == "POPUP":
                    self.windows_seen[o.rodzaj] = self.windows_seen.get(o.rodzaj, 0) + 1
            elif o.rodzaj != "MAIN" and self.titles.get(o.ref) != o.tytul:
                # a new language shows in the titles
                self.zdarzenie(ev="title", ref=o.ref, title=o.tytul)
            self.titles[o.ref] = o.tytul
        for r in self.prev_refs - refs:
            self.zdarzenie(ev="win-", ref=r)
            self.titles.pop(r, None)
        self.prev_refs = refs

    def hang_stack(self):
        out = os.path.join(self.folder, "hang-stack.txt")
        if shutil.which("gdb"):
            with open(out, "w") as f:
                subprocess.run(
                    ["gdb", "-batch", "-p", str(self.pid), "-ex", "thread apply all bt"],
                    stdout=f, stderr=subprocess.STDOUT, timeout=120,
                )
        return out

    # --- executing primitives (shared by random runs and replays) ---
    def xdo(self, *cmd):
        subprocess.run(["xdotool"] + [str(c) for c in cmd], env=self.env(), stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL, timeout=60)

    def find(self, ref, okna):
        for o in okna:
            if o.ref == ref:
                return o
        return None

    def execute(self, a, okna):
        """Runs one primitive; returns False when its window is not there."""
        typ = a["a"]
        o = self.find(a["w"], okna) if "w" in a else None
        if "w" in a and o is None:
            return False
        if typ in ("click", "dclick", "press"):
            ax, ay = o.x + a["x"], o.y + a["y"]
            self.xdo("mousemove", ax, ay)
            time.sleep(0.03)
            if typ == "click":
                self.xdo("click", a.get("b", 1))
            elif typ == "dclick":
                self.xdo("click", "--repeat", 2, "--delay", 80, a.get("b", 1))
            else:
                self.xdo("mousedown", a.get("b", 1))
                self.button_down = a.get("b", 1)
        elif typ == "move":
            # moves in steps, as a hand does, so that a drag starts and follows
            ax, ay = o.x + a["x"], o.y + a["y"]
            steps = a.get("steps", 6)
            sx, sy = self.pointer()
            for i in range(1, steps + 1):
                self.xdo("mousemove", sx + (ax - sx) * i // steps, sy + (ay - sy) * i // steps)
                time.sleep(0.02)
        elif typ == "release":
            self.xdo("mouseup", a.get("b") or self.button_down or 1)
            self.button_down = None
        elif typ == "key":
            self.xdo("key", "--delay", 30, a["k"])
        elif typ == "type":
            self.xdo("type", "--delay", 6, "--", a["t"])
        elif typ == "activate":
            self.xdo("windowactivate", "--sync", o.wid)
        elif typ == "wmclose":
            subprocess.run(["wmctrl", "-i", "-c", "0x%x" % o.wid], env=self.env(), stdout=subprocess.DEVNULL,
                           stderr=subprocess.DEVNULL, timeout=30)
        elif typ == "maximize":
            subprocess.run(["wmctrl", "-i", "-r", "0x%x" % o.wid, "-b", "toggle,maximized_vert,maximized_horz"],
                           env=self.env(), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=30)
        elif typ == "minimize":
            self.xdo("windowminimize", o.wid)
        elif typ == "resize":
            self.xdo("windowsize", o.wid, a["ww"], a["hh"])
        elif typ == "moveto":
            self.xdo("windowmove", o.wid, a["xx"], a["yy"])
        elif typ == "sleep":
            self.ekran.pump(a["s"])
        elif typ == "own":
            self.ekran.own_selection(a["sel"], a["t"])
        return True

    def pointer(self):
        try:
            p = self.ekran.root.query_pointer()
            return p.root_x, p.root_y
        except xerror.XError:
            return 0, 0

    # --- choosing at random ---
    def wybierz_okno(self, okna, aktywne):
        wagi = []
        for o in okna:
            if o.hidden or o.rodzaj in FILE_DIALOGS or o.rodzaj in ("POPUP_TOOLTIP", "POPUP_DND"):
                wagi.append(0)
            elif o.override:
                wagi.append(8)
            elif o.wid == aktywne:
                wagi.append(4)
            else:
                wagi.append(1)
        if not okna or sum(wagi) == 0:
            return None
        return self.rng.choices(okna, weights=wagi)[0]

    def punkt(self, o, region=None):
        return self.ekran.edge_point(o, self.rng, region)

    def plan(self, okna):
        """The next few primitives, chosen at random for the windows that are open now."""
        r = self.rng
        aktywne = self.ekran.active()
        main = [o for o in okna if o.rodzaj == "MAIN" and not o.hidden]
        dialogi = [o for o in okna if o.rodzaj in FILE_DIALOGS]
        popupy = [o for o in okna if o.rodzaj == "POPUP"]
        if dialogi:
            return self.plan_dialog_pliku(dialogi[0])
        widoczne = [o for o in okna if not o.hidden and not o.override]
        ukryte = [o for o in okna if o.hidden]
        if ukryte and (not widoczne or r.random() < 0.05):
            # what was minimised comes back sooner or later
            return [{"a": "activate", "w": r.choice(ukryte).ref}]
        for o in widoczne:
            # a window that has stood open long gives way: the next windows get their turn
            if o.rodzaj != "MAIN" and self.n - self.opened_at.get(o.ref, self.n) > 80 and r.random() < 0.08:
                self.opened_at[o.ref] = self.n
                return [{"a": "activate", "w": o.ref}, {"a": "key", "k": "Escape"}] if r.random() < 0.5 \
                    else [{"a": "wmclose", "w": o.ref}]
        if popupy and r.random() < 0.75:
            p = popupy[-1]
            # a menu's entries are rows: each alike
            x, y = r.randrange(4, max(p.w - 4, 5)), r.randrange(2, max(p.h - 2, 3))
            if r.random() < 0.15:
                return [{"a": "key", "k": r.choice(["Escape", "Down", "Up", "Return", "Right", "Left"])}]
            if r.random() < 0.1 and not self.args.avoid_known:
                # the window under the menu closed by the window manager while the menu is open
                cel = self.wybierz_okno([o for o in okna if not o.override], aktywne)
                if cel:
                    return [{"a": "wmclose", "w": cel.ref}]
            return [{"a": "click", "w": p.ref, "x": x, "y": y, "b": 1}]
        intents = dict(self.args.weights)
        modalne = [o for o in widoczne if o.modal]
        if modalne:
            # the main window takes no input now: what needs it waits
            for k in ("toolbar", "icon", "settingsbusy", "cardmenu", "newcard", "help", "filedlg"):
                intents[k] = 0
        name = r.choices(list(intents), weights=list(intents.values()))[0]
        o = self.wybierz_okno(okna, aktywne)
        if modalne and o is not None and not o.override and not o.modal and r.random() < 0.9:
            o = modalne[-1]
        if o is None:
            return [{"a": "sleep", "s": 0.5}]
        if name == "click":
            x, y = self.punkt(o)
            return [{"a": "click", "w": o.ref, "x": x, "y": y, "b": 1}]
        if name == "toolbar" and main:
            m = main[0]
            x, y = self.punkt(m, (0, 0, m.w, min(70, m.h)))
            return [{"a": "click", "w": m.ref, "x": x, "y": y, "b": 1}]
        if name == "icon" and main:
            # one of the command buttons alike: the windows behind them are the rare ones
            ikony = self.ekran.toolbar_icons(main[0])
            if ikony:
                x, y = r.choice(ikony)
                return [{"a": "click", "w": main[0].ref, "x": x, "y": y, "b": 1}]
        if name == "settingsbusy" and main:
            # the settings (9th button) opened while non-modal windows stand open: the help, about
            # project, about the program
            ikony = self.ekran.toolbar_icons(main[0])
            if len(ikony) == 11:
                seq = []
                for k in r.sample([4, 9, -1], r.randint(1, 3)):
                    seq.append({"a": "activate", "w": main[0].ref})
                    if k < 0:
                        seq.append({"a": "key", "k": "F1"})
                    else:
                        seq.append({"a": "click", "w": main[0].ref, "x": ikony[k][0], "y": ikony[k][1], "b": 1})
                    seq.append({"a": "sleep", "s": 1.0})
                seq += [{"a": "activate", "w": main[0].ref}, {"a": "sleep", "s": 0.3},
                        {"a": "click", "w": main[0].ref, "x": ikony[8][0], "y": ikony[8][1], "b": 1}]
                return seq
        if name == "cardmenu" and main:
            # the board lists below the toolbar: cards, their items, the lists' own menu
            m = main[0]
            top = min(110, m.h // 4)
            x, y = self.punkt(m, (0, top, m.w, m.h - top))
            return [{"a": "click", "w": m.ref, "x": x, "y": y, "b": 3}, {"a": "sleep", "s": 0.4}]
        if name == "right":
            x, y = self.punkt(o)
            return [{"a": "click", "w": o.ref, "x": x, "y": y, "b": 3}, {"a": "sleep", "s": 0.3}]
        if name == "double":
            x, y = self.punkt(o)
            return [{"a": "dclick", "w": o.ref, "x": x, "y": y, "b": 1}]
        if name == "middle":
            x, y = self.punkt(o)
            return [{"a": "click", "w": o.ref, "x": x, "y": y, "b": 2}]
        if name == "drag":
            x, y = self.punkt(o)
            x2, y2 = self.punkt(o) if r.random() < 0.7 else (x + r.randint(-60, 60), y + r.randint(-60, 60))
            seq = [{"a": "press", "w": o.ref, "x": x, "y": y, "b": 1},
                   {"a": "move", "w": o.ref, "x": x + r.choice([-15, 15]), "y": y + r.choice([-15, 15]), "steps": 3},
                   {"a": "move", "w": o.ref, "x": x2, "y": y2, "steps": r.randint(3, 12)}]
            if r.random() < 0.1:
                # over another window, then back, held for a while (autoscroll, drag over other windows)
                other = self.wybierz_okno(okna, aktywne)
                if other:
                    ox, oy = self.punkt(other)
                    seq.append({"a": "move", "w": other.ref, "x": ox, "y": oy, "steps": 5})
                    seq.append({"a": "sleep", "s": round(r.uniform(0.2, 2.5), 2)})
            if r.random() < 0.08:
                seq.append({"a": "key", "k": "Escape"})
            seq.append({"a": "release", "b": 1})
            return seq
        if name == "textdrag" and not o.override:
            x, y = self.punkt(o)
            return [
                {"a": "click", "w": o.ref, "x": x, "y": y, "b": 1},
                {"a": "type", "t": r.choice(["abcdef ghijkl", "zażółć gęślą", dlugie_slowo(r)])},
                {"a": "key", "k": "ctrl+a"},
                {"a": "press", "w": o.ref, "x": x, "y": y, "b": 1},
                {"a": "move", "w": o.ref, "x": x + 40, "y": y + r.choice([0, 5, 40]), "steps": 4},
                {"a": "move", "w": o.ref, "x": r.randrange(o.w), "y": r.choice([-30, o.h + 30, r.randrange(o.h)]),
                 "steps": 6},
                {"a": "sleep", "s": round(r.uniform(0.1, 1.5), 2)},
                {"a": "release", "b": 1},
            ]
        if name == "key":
            k = r.choice(KEYS)
            if k == "alt+F4" and any(m.wid == aktywne for m in main) and r.random() < 0.85:
                k = "Escape"
            return [{"a": "key", "k": k}]
        if name == "type":
            t = dlugie_slowo(r) if r.random() < 0.15 else r.choice(TEKSTY)
            if r.random() < 0.3:
                x, y = self.punkt(o)
                return [{"a": "click", "w": o.ref, "x": x, "y": y, "b": 1}, {"a": "type", "t": t}]
            return [{"a": "type", "t": t}]
        if name == "newcard" and main:
            return [{"a": "activate", "w": main[0].ref}, {"a": "key", "k": "ctrl+n"}]
        if name == "help" and main:
            return [{"a": "activate", "w": main[0].ref}, {"a": "key", "k": "F1"}]
        if name == "filedlg" and main:
            return [{"a": "activate", "w": main[0].ref}, {"a": "key", "k": r.choice(["ctrl+o", "ctrl+s"])}]
        if name == "wmclose" and not o.override:
            # closing the main window ends the program: rarely, or the run is mostly restarts
            if o.rodzaj != "MAIN" or r.random() < 0.15:
                return [{"a": "wmclose", "w": o.ref}]
        if name in ("menuclose", "dragclose") and o.rodzaj == "MAIN" and r.random() < 0.8:
            # the main window closed ends the program: seldom
            name = "click"
        if name == "menuclose" and not o.override and not self.args.avoid_known:
            x, y = self.punkt(o)
            return [{"a": "click", "w": o.ref, "x": x, "y": y, "b": 3}, {"a": "sleep", "s": 0.4},
                    {"a": "wmclose", "w": o.ref}]
        if name == "dragclose" and not o.override and not self.args.avoid_known:
            x, y = self.punkt(o)
            return [{"a": "press", "w": o.ref, "x": x, "y": y, "b": 1},
                    {"a": "move", "w": o.ref, "x": x + 40, "y": y + 10, "steps": 4},
                    {"a": "wmclose", "w": o.ref}, {"a": "sleep", "s": 0.5},
                    {"a": "move", "w": o.ref, "x": x + 80, "y": y + 30, "steps": 3},
                    {"a": "release", "b": 1}]
        if name == "maximize" and not o.override:
            return [{"a": "maximize", "w": o.ref}]
        if name == "minimize" and not o.override:
            return [{"a": "minimize", "w": o.ref}, {"a": "sleep", "s": 0.5}, {"a": "activate", "w": o.ref}]
        if name == "resize" and not o.override:
            sw, sh = self.ekran.sw, self.ekran.sh
            return [{"a": "resize", "w": o.ref, "ww": r.randint(80, sw), "hh": r.randint(60, sh)}]
        if name == "move" and not o.override:
            return [{"a": "moveto", "w": o.ref, "xx": r.randint(-100, self.ekran.sw - 50),
                     "yy": r.randint(0, self.ekran.sh - 50)}]
        if name == "activate" and not o.override:
            return [{"a": "activate", "w": o.ref}]
        if name == "wait":
            return [{"a": "sleep", "s": round(r.uniform(0.5, 3.0), 2)}]
        x, y = self.punkt(o)
        return [{"a": "click", "w": o.ref, "x": x, "y": y, "b": 1}]

    def plan_dialog_pliku(self, d):
        """A file dialog is only ever cancelled, or given a path inside the run's own HOME."""
        r = self.rng
        home = self.env()["HOME"]
        wybor = r.random()
        if wybor < 0.35:
            return [{"a": "sleep", "s": 0.3}, {"a": "key", "k": "Escape"}]
        if wybor < 0.55:
            return [{"a": "sleep", "s": 0.3}, {"a": "wmclose", "w": d.ref}]
        if wybor < 0.85:
            if d.rodzaj == "OPENPROJECTDLG":
                cel = r.choice(self.program_args or [home + "/Projects/nothing.zelv"]) if r.random() < 0.7 \
                    else home + "/Documents/notes.txt"
            elif d.rodzaj == "CHOOSEFOLDERDLG":
                cel = home + "/Documents/folder z plikami"
            elif d.rodzaj == "CHOOSEFILEDLG":
                cel = home + r.choice(["/Documents/notes.txt", "/Documents/plan zadań.odt"])
            elif d.rodzaj == "CHOOSEPROJECTDLG":
                cel = home + "/Projects/demo.zelv"
            else:
                cel = home + "/Projects/zapis-%d" % r.randint(1, 5) + (".zelv" if d.rodzaj == "SAVEPROJECTDLG" else ".odt")
            # focus may be anywhere in the dialog: the name field first takes the path
            return [{"a": "activate", "w": d.ref}, {"a": "key", "k": "ctrl+a"}, {"a": "type", "t": cel},
                    {"a": "key", "k": "Return"}, {"a": "sleep", "s": 0.8}]
        if wybor < 0.95 or self.args.avoid_known:
            # its own context menu, then away with it
            x, y = self.punkt(d, (10, d.h // 3, d.w - 20, d.h // 3))
            return [{"a": "click", "w": d.ref, "x": x, "y": y, "b": 3}, {"a": "sleep", "s": 0.4},
                    {"a": "key", "k": "Escape"}, {"a": "sleep", "s": 0.2}, {"a": "key", "k": "Escape"}]
        x, y = self.punkt(d, (10, d.h // 3, d.w - 20, d.h // 3))
        return [{"a": "click", "w": d.ref, "x": x, "y": y, "b": 3}, {"a": "sleep", "s": 0.4},
                {"a": "wmclose", "w": d.ref}]

    def keep_clipboard(self):
        # Nothing owning the clipboard crashes a paste in Qt 6.4's plain-text editor (known); a
        # text owned here keeps the runs on what is new, unless --empty-clipboard is given.
        if self.args.empty_clipboard:
            return None
        for sel in ("CLIPBOARD", "PRIMARY"):
            if self.ekran.selection_owner(sel) == X.NONE:
                t = self.rng.choice(TEKSTY + ["schowek %d" % self.n])
                return {"a": "own", "sel": sel, "t": t}
        return None

    # --- the run ---
    def run(self, minutes):
        self.przygotuj()
        self.log = open(os.path.join(self.folder, "actions.log"), "w", encoding="utf-8")
        header = {"seed": self.seed, "wm": self.wm, "size": self.size, "lang": self.lang, "project": self.project,
                  "demo_lang": self.demo_lang, "program": self.args.program, "display": self.display,
                  "avoid_known": self.args.avoid_known, "empty_clipboard": self.args.empty_clipboard}
        self.zdarzenie(ev="session", **header)
        koniec = None
        try:
            self.start_x()
            if not self.start_program():
                koniec = self.check_alive() or {"kind": "no-window"}
            else:
                koniec = self.loop(minutes)
        finally:
            self.wynik["end"] = koniec or {"kind": "stopped"}
            self.wynik["actions"] = self.n
            self.wynik["seconds"] = round(teraz() - self.start, 1)
            self.wynik["restarts"] = self.restarts
            self.wynik["windows"] = self.windows_seen
            self.wynik["stderr"] = self.warnings[:200]
            if self.log:
                self.zdarzenie(ev="end", **self.wynik["end"])
            if self.ekran:
                self.ekran.close()
            left = end_marked(self.mark)
            if left:
                self.wynik["left_running"] = left
            with open(os.path.join(self.folder, "result.json"), "w") as f:
                json.dump(self.wynik, f, indent=1, ensure_ascii=False)
            if self.log:
                self.log.close()
        return self.wynik

    def loop(self, minutes):
        deadline = self.start + minutes * 60
        kolejka = []
        dla_dialogu = False
        replay_actions = self.replay["actions"] if self.replay else None
        ri = 0
        while teraz() < deadline:
            stan = self.check_alive()
            if stan:
                if stan["kind"] == "exit":
                    # a clean close: the next start must come up right on what was saved
                    self.zdarzenie(ev="exit", status=0)
                    self.restarts += 1
                    self.prev_refs = set()
                    kolejka = []
                    if not self.start_program():
                        return self.check_alive() or {"kind": "no-window-after-restart"}
                    continue
                if stan["kind"] == "hang":
                    stan["stack"] = self.hang_stack()
                return stan
            okna = self.ekran.okna(self.pid)
            self.note_windows(okna)
            if replay_actions is not None:
                if ri >= len(replay_actions):
                    # after the last action: a while for a late crash
                    self.ekran.pump(3)
                    return self.check_alive() or {"kind": "replayed"}
                a = replay_actions[ri]
                ri += 1
                if "w" in a and not self.find(a["w"], okna):
                    for _ in range(20):
                        self.ekran.pump(0.1)
                        okna = self.ekran.okna(self.pid)
                        if self.find(a["w"], okna):
                            break
                self.n = a.get("n", self.n)
                done = self.execute(a, okna)
                self.zapisz(dict({k: v for k, v in a.items() if k != "_gap"}, replayed=done))
                self.ekran.pump(a.get("_gap", 0.1))
                continue
            if not kolejka:
                own = self.keep_clipboard()
                if own:
                    kolejka.append(own)
                kolejka.extend(self.plan(okna))
                dla_dialogu = any(o.rodzaj in FILE_DIALOGS for o in okna)
            a = kolejka.pop(0)
            # a key or a text goes to a file dialog only from a plan made for it
            obcy = not dla_dialogu and a["a"] in ("key", "type") and any(o.rodzaj in FILE_DIALOGS for o in okna)
            if obcy or ("w" in a and not self.find(a["w"], okna)):
                # the window of the plan went away meanwhile, or a file dialog came: drop the rest
                # of the plan, but never leave a button held
                if self.button_down:
                    puszczenie = {"a": "release", "b": self.button_down}
                    self.akcja(puszczenie)
                    self.execute(puszczenie, okna)
                kolejka = []
                continue
            self.akcja(a)
            self.execute(a, okna)
            self.ekran.pump(self.rng.uniform(0.03, 0.35))
        if self.button_down:
            self.execute({"a": "release", "b": self.button_down}, [])
        stan = self.check_alive()
        return stan or {"kind": "time-up"}


KEYS = [
    "Escape", "Escape", "Return", "Tab", "shift+Tab", "space", "Up", "Down", "Left", "Right", "Page_Up", "Page_Down",
    "Home", "End", "Delete", "BackSpace", "ctrl+a", "ctrl+c", "ctrl+v", "ctrl+v", "ctrl+x", "ctrl+z", "ctrl+shift+z",
    "ctrl+o", "ctrl+s", "F1", "alt+F4", "ctrl+Return", "shift+Insert", "ctrl+Insert", "Menu", "ctrl+Home",
    "ctrl+End", "shift+End", "shift+Home", "KP_Enter", "F10", "ctrl+f", "ctrl+w", "ctrl+q", "alt+Down", "F2", "F4",
]

DEFAULT_WEIGHTS = {
    "click": 25, "toolbar": 6, "icon": 4, "settingsbusy": 1, "cardmenu": 12, "right": 6, "double": 5, "middle": 3, "drag": 6, "textdrag": 2, "key": 14,
    "type": 10, "newcard": 2, "help": 1, "filedlg": 1.5, "wmclose": 3, "menuclose": 0.5, "dragclose": 0.3,
    "maximize": 1.5, "minimize": 0.5, "resize": 1.5, "move": 0.7, "activate": 3, "wait": 1,
}


# ---------------------------------------------------------------------------------------------
# Workers, the whole run, replays.


def raport(path, frames=8):
    """The error line and the first frames of a sanitizer report."""
    try:
        with open(path, encoding="utf-8", errors="replace") as f:
            lines = f.read().splitlines()
    except OSError:
        return []
    out = [l for l in lines if "ERROR:" in l or "runtime error" in l or l.startswith("SUMMARY:")][:2]
    out += [l.strip() for l in lines if re.match(r"^\s+#\d+ ", l)][:frames]
    return out


# Crashes already known, by a mark in the whole report: reported as such in the summary.
ZNANE = [
    ("insertFromMimeData", "paste into a plain-text field from an empty clipboard"),
    ("_q_showContextMenu", "file dialog closed from outside while its menu is open"),
    ("QDrag::supportedActions", "window closed from outside while a drag started in it runs"),
    ("QPlainTextEdit::timerEvent", "a text field's autoscroll timer"),
]


def znany(path):
    try:
        with open(path, encoding="utf-8", errors="replace") as f:
            tekst = f.read()
    except OSError:
        return None
    for znak, opis in ZNANE:
        if znak in tekst:
            return opis
    return None


def read_log(path, only=None):
    header, actions = None, []
    prev_t = None
    with open(path, encoding="utf-8") as f:
        for line in f:
            t, _, rest = line.partition(" ")
            try:
                rec = json.loads(rest)
                t = float(t)
            except ValueError:
                continue
            if rec.get("ev") == "session":
                header = rec
            if "a" not in rec or rec.get("replayed") is False:
                continue
            rec.pop("replayed", None)
            if prev_t is not None and actions:
                actions[-1]["_gap"] = min(max(t - prev_t, 0.03), 3.0)
            prev_t = t
            if only is None or rec.get("n") in only:
                actions.append(rec)
    if header is None:
        raise SystemExit("%s: no session line" % path)
    return header, actions


def parse_ranges(text):
    out = set()
    for part in text.split(","):
        part = part.strip()
        if not part:
            continue
        if "-" in part:
            a, b = part.split("-", 1)
            out.update(range(int(a), int(b) + 1))
        else:
            out.add(int(part))
    return out


def make_demo(args):
    demo = os.path.join(args.out, "demo")
    gen = os.path.abspath(args.demo_program or os.path.join(os.path.dirname(args.program), "projekt_demo"))
    for lang in ("en", "pl"):
        d = os.path.join(demo, lang)
        if os.path.exists(os.path.join(d, "demo.zelv")):
            continue
        os.makedirs(d, exist_ok=True)
        env = dict(os.environ, HOME=d, LC_ALL="C.UTF-8", ASAN_OPTIONS="detect_leaks=0")
        subprocess.run([gen, "demo.zelv", lang], cwd=d, env=env, check=True, stdout=subprocess.DEVNULL)
    args.demo_dir = demo


def worker(args, display, seeds, deadline):
    die_with_parent()
    results = []
    for seed in seeds:
        left = (deadline - teraz()) / 60
        if left < 0.5:
            break
        folder = os.path.join(args.out, "s%d" % seed)
        s = Sesja(args, seed, display, folder)
        w = s.run(min(args.session_minutes, left))
        results.append(w)
        print("[:%d] seed %d %s/%s %s %s: %s, %d actions" % (display, seed, s.wm, s.size, s.lang, s.project,
              w["end"]["kind"], w["actions"]), flush=True)
        if w["end"]["kind"] in ("time-up", "stopped") and not args.keep_all:
            shutil.rmtree(os.path.join(folder, "home"), ignore_errors=True)
            shutil.rmtree(os.path.join(folder, "run"), ignore_errors=True)
    return results


def free_displays(lo, hi, n):
    out = []
    for d in range(lo, hi + 1):
        if not os.path.exists("/tmp/.X%d-lock" % d) and not os.path.exists("/tmp/.X11-unix/X%d" % d):
            out.append(d)
        if len(out) == n:
            break
    return out


def summary(args):
    results = []
    for name in sorted(os.listdir(args.out)):
        p = os.path.join(args.out, name, "result.json")
        if os.path.exists(p):
            with open(p) as f:
                results.append((name, json.load(f)))
    total_s = sum(r["seconds"] for _, r in results)
    actions = sum(r["actions"] for _, r in results)
    windows = {}
    for _, r in results:
        for k, v in r.get("windows", {}).items():
            windows[k] = windows.get(k, 0) + v
    lines = ["sessions: %d, %.1f min, %d actions, %d clean restarts" % (
        len(results), total_s / 60, actions, sum(r.get("restarts", 0) for _, r in results))]
    by_wm = {}
    for _, r in results:
        by_wm.setdefault(r["wm"], [0, 0.0])
        by_wm[r["wm"]][0] += 1
        by_wm[r["wm"]][1] += r["seconds"] / 60
    lines.append("by window manager: " + ", ".join("%s %d (%.1f min)" % (k, v[0], v[1]) for k, v in sorted(by_wm.items())))
    lines.append("windows reached (times shown): " + ", ".join("%s %d" % kv for kv in sorted(windows.items())))
    for name, r in results:
        e = r["end"]
        if e["kind"] not in ("time-up", "stopped", "replayed"):
            lines.append("%s %s: %s (seed %d, %s %s %s %s) %s" % ("KNOWN" if e.get("known") else "FOUND", name, e["kind"],
                         r["seed"], r["wm"], r["size"],
                         r["lang"], r["project"], json.dumps({k: v for k, v in e.items() if k != "report"})))
            lines += ["    " + l for l in e.get("report", [])]
    stderr = {}
    for _, r in results:
        for l in r.get("stderr", []):
            key = re.sub(r"0x[0-9a-f]+|\d+", "N", l)[:200]
            stderr[key] = stderr.get(key, 0) + 1
    if stderr:
        lines.append("stderr lines (distinct):")
        lines += ["  %4d  %s" % (v, k) for k, v in sorted(stderr.items(), key=lambda kv: -kv[1])[:40]]
    text = "\n".join(lines)
    with open(os.path.join(args.out, "summary.txt"), "w") as f:
        f.write(text + "\n")
    return text


def main():
    p = argparse.ArgumentParser(description="Random use of the program on Xvfb (see tools/losowe_uzycie.sh).")
    p.add_argument("--wm", default="both", help="openbox, mutter or both (by session seed)")
    p.add_argument("--minutes", type=float, default=5, help="how long the whole run lasts")
    p.add_argument("--session-minutes", type=float, default=10, help="how long one session lasts at most")
    p.add_argument("--seed", type=int, default=None, help="first session's seed (others follow it)")
    p.add_argument("--program", default=os.path.join(TOP, "build", "asan", "zelvaro"))
    p.add_argument("--demo-program", default=None, help="projekt_demo (beside the program by default)")
    p.add_argument("--out", default=None, help="output folder (under /tmp by default)")
    p.add_argument("--parallel", type=int, default=1)
    p.add_argument("--displays", default="70-89", help="X display numbers to use, e.g. 70-89")
    p.add_argument("--size", default=None, help="screen size (1280x720 or 1600x900; by seed otherwise)")
    p.add_argument("--lang", default=None, help="en or pl (by seed otherwise)")
    p.add_argument("--project", default=None, help="demo or new (by seed otherwise)")
    p.add_argument("--hang-seconds", type=float, default=25)
    p.add_argument("--avoid-known", action="store_true",
                   help="no window manager close while a menu or a drag of that window is open")
    p.add_argument("--empty-clipboard", action="store_true",
                   help="do not own the clipboard when nothing does (a paste then meets an empty clipboard)")
    p.add_argument("--replay", default=None, help="replay an actions.log")
    p.add_argument("--only", default=None, help="with --replay: action numbers to keep, e.g. 1-40,52")
    p.add_argument("--minimise", default=None, help="the fewest actions of a log that still fail the same way")
    p.add_argument("--tries", type=int, default=2, help="with --minimise: replays of a candidate before it passes")
    p.add_argument("--keep-all", action="store_true", help="keep every session's HOME, not only a failed one's")
    p.add_argument("--weight", action="append", default=[], help="NAME=W changes an action's weight")
    p.add_argument("--worker", default=None, help=argparse.SUPPRESS)
    args = p.parse_args()

    args.program = os.path.abspath(args.program)
    if not os.access(args.program, os.X_OK):
        raise SystemExit("%s: not found; build it first (see tools/losowe_uzycie.sh)" % args.program)
    args.weights = dict(DEFAULT_WEIGHTS)
    for w in args.weight:
        k, _, v = w.partition("=")
        if k not in args.weights:
            raise SystemExit("unknown action %s (one of %s)" % (k, ", ".join(args.weights)))
        args.weights[k] = float(v)
    if args.out is None:
        args.out = "/tmp/zelvaro-losowe-%s-%d" % (time.strftime("%Y%m%d-%H%M%S"), os.getpid())
    args.out = os.path.abspath(args.out)
    os.makedirs(args.out, exist_ok=True)
    if args.seed is None:
        args.seed = random.SystemRandom().randrange(1, 10**6)
    args.run_id = "%d.%d" % (os.getpid(), random.SystemRandom().randrange(10**9))
    lo, hi = (int(x) for x in args.displays.split("-"))

    # A guard outside the run's process tree ends whatever carries the run's mark once the driver
    # has ended, however it ended.
    guard = subprocess.Popen(
        [sys.executable, os.path.abspath(__file__), "--guard-only", args.run_id],
        stdin=subprocess.PIPE, start_new_session=True,
    ) if "--guard-only" not in sys.argv else None

    stopping = {"v": False}

    def on_signal(signum, frame):
        stopping["v"] = True
        raise KeyboardInterrupt

    signal.signal(signal.SIGTERM, on_signal)
    signal.signal(signal.SIGINT, on_signal)
    children = []
    try:
        make_demo(args)
        if args.replay or args.minimise:
            header, actions = read_log(args.replay or args.minimise, parse_ranges(args.only) if args.only else None)
            d = free_displays(lo, hi, 1)
            if not d:
                raise SystemExit("no free display in %s" % args.displays)
            args.avoid_known = header.get("avoid_known", False)
            args.empty_clipboard = header.get("empty_clipboard", False)
            if args.minimise:
                return minimise(args, header, actions, d[0])
            w = replay_once(args, header, actions, d[0])
            print("replay of %d actions: %s" % (len(actions), json.dumps(w["end"])))
            print("logs: %s" % w["folder"])
            return 1 if w["end"]["kind"] not in ("replayed", "time-up") else 0
        displays = free_displays(lo, hi, args.parallel)
        if len(displays) < args.parallel:
            raise SystemExit("only %d free displays in %s" % (len(displays), args.displays))
        deadline = teraz() + args.minutes * 60
        print("run %s: seeds from %d, %d in parallel, %.1f min, output %s" % (
            args.run_id, args.seed, args.parallel, args.minutes, args.out), flush=True)
        if args.parallel == 1:
            worker(args, displays[0], [args.seed + k for k in range(10000)], deadline)
        else:
            for i, disp in enumerate(displays):
                pid = os.fork()
                if pid == 0:
                    code = 0
                    try:
                        signal.signal(signal.SIGINT, signal.SIG_IGN)
                        signal.signal(signal.SIGTERM, lambda *a: (_ for _ in ()).throw(KeyboardInterrupt()))
                        worker(args, disp, [args.seed + i + k * args.parallel for k in range(10000)], deadline)
                    except KeyboardInterrupt:
                        code = 130
                    except Exception as e:
                        print("[:%d] %r" % (disp, e), flush=True)
                        code = 1
                    os._exit(code)
                children.append(pid)
            for pid in children:
                os.waitpid(pid, 0)
            children = []
    except KeyboardInterrupt:
        for pid in children:
            try:
                os.kill(pid, signal.SIGTERM)
            except OSError:
                pass
        for pid in children:
            try:
                os.waitpid(pid, 0)
            except OSError:
                pass
        print("stopped", flush=True)
    finally:
        left = end_marked(args.run_id)
        if left:
            print("still running after TERM and KILL: %s" % left, file=sys.stderr)
        if guard:
            try:
                guard.stdin.close()
                guard.wait(timeout=30)
            except Exception:
                pass
    if not args.replay and not args.minimise:
        print(summary(args))
    return 0


def replay_once(args, header, actions, display):
    k = 1
    while os.path.exists(os.path.join(args.out, "replay-%d-%d" % (header["seed"], k))):
        k += 1
    folder = os.path.join(args.out, "replay-%d-%d" % (header["seed"], k))
    s = Sesja(args, header["seed"], display, folder, replay={"header": header, "actions": actions})
    w = s.run(args.minutes)
    w["folder"] = folder
    return w


def podpis(end):
    """What a failure is, for telling whether a replay fails the same way."""
    kind = end.get("kind")
    if kind == "sanitizer":
        for line in end.get("report", []):
            m = re.match(r"^#\d+ 0x[0-9a-f]+ in (.+?) (\(|/|\.\./|$)", line)
            if m:
                return "sanitizer:" + m.group(1)
        return "sanitizer"
    if kind == "crash":
        return "crash:%s" % end.get("status")
    if kind == "hang":
        return "hang"
    return None


def minimise(args, header, actions, display):
    """Delta debugging over the replayed actions: the smallest sequence found that still fails
    the same way; each candidate is replayed (args.tries times at most) on one display."""
    first = replay_once(args, header, actions, display)
    cel = podpis(first["end"])
    print("full replay (%d actions): %s" % (len(actions), cel), flush=True)
    if not cel:
        print("the full log does not fail on replay")
        return 1

    def fails(subset):
        for _ in range(args.tries):
            w = replay_once(args, header, subset, display)
            got = podpis(w["end"])
            shutil.rmtree(os.path.join(w["folder"], "home"), ignore_errors=True)
            if got == cel:
                return True
        return False

    cur = list(actions)
    # the end of the log first: most failures need only the last actions
    for n in (5, 10, 20, 40, 80, 160, 320):
        if n >= len(cur):
            break
        if fails(cur[-n:]):
            cur = cur[-n:]
            break
    print("tail: %d actions" % len(cur), flush=True)
    n = 2
    while len(cur) >= 2:
        size = max(len(cur) // n, 1)
        chunks = [cur[i : i + size] for i in range(0, len(cur), size)]
        reduced = False
        for i in range(len(chunks)):
            rest = [a for j, c in enumerate(chunks) if j != i for a in c]
            if rest and fails(rest):
                cur = rest
                n = max(n - 1, 2)
                reduced = True
                print("  %d actions" % len(cur), flush=True)
                break
        if not reduced:
            if size == 1:
                break
            n = min(n * 2, len(cur))
    out = os.path.join(args.out, "minimal-%d.log" % header["seed"])
    with open(out, "w", encoding="utf-8") as f:
        f.write("0.000 %s\n" % json.dumps(header, ensure_ascii=False))
        t = 0.5
        for a in cur:
            f.write("%.3f %s\n" % (t, json.dumps({k: v for k, v in a.items() if k != "_gap"}, ensure_ascii=False)))
            t += a.get("_gap", 0.1)
    print("minimal: %d actions (%s): %s" % (len(cur), ",".join(str(a.get("n")) for a in cur), out))
    for a in cur:
        print("  " + json.dumps({k: v for k, v in a.items() if k != "_gap"}, ensure_ascii=False))
    return 0


def guard_only(run_id):
    signal.signal(signal.SIGINT, signal.SIG_IGN)
    signal.signal(signal.SIGHUP, signal.SIG_IGN)
    try:
        sys.stdin.buffer.read()
    except Exception:
        pass
    end_marked(run_id)


if __name__ == "__main__":
    if len(sys.argv) == 3 and sys.argv[1] == "--guard-only":
        guard_only(sys.argv[2])
        sys.exit(0)
    sys.exit(main())
