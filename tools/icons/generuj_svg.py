#!/usr/bin/env python3
"""Writes the SVG sources of the program's icons and skins.

Output (all vector, no font needed to render them):
  res/src/ikony/<id>.svg       one icon per drawable id
  res/src/ikony/rozmiary.txt   "<id> <base> <hdpi> <xhdpi>" pixel sizes ("-": no such copy)
  res/src/skory/<name>.svg     skins and small theme images, rendered at one size

Action and object pictures are glyph outlines of the Material Design Icons font
(Apache-2.0, Debian package fonts-material-design-icons-iconfont), recoloured for the
dark theme; digits are outlines of DejaVu Sans Bold (fonts-dejavu-core). Badges, card
skins and the program icon are drawn here. Needs python3-fonttools (Debian's python3).
Run through tools/render_icons.sh --svg.
"""

import os
import re
import sys

from fontTools.pens.boundsPen import BoundsPen
from fontTools.pens.svgPathPen import SVGPathPen
from fontTools.pens.transformPen import TransformPen
from fontTools.ttLib import TTFont

MATERIAL_TTF = "/usr/share/fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf"
MATERIAL_MAP = "/usr/share/fonts-material-design-icons-iconfont/scss/_variables.scss"
DEJAVU_BOLD = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"

TOP = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
IKONY = os.path.join(TOP, "res", "src", "ikony")
SKORY = os.path.join(TOP, "res", "src", "skory")

# Colours of the dark theme.
JASNY = "#DCD8E6"        # monochrome icons on #38363F
STRZALKA = "#D0CBDC"

# ---------------------------------------------------------------- glyphs ----

_material = TTFont(MATERIAL_TTF)
_material_cmap = _material.getBestCmap()
_material_glyphs = _material.getGlyphSet()
_material_upm = _material["head"].unitsPerEm
_codepoints = {
    m.group(1): int(m.group(2), 16)
    for m in re.finditer(r'"([a-z0-9_]+)": ([0-9a-f]+)', open(MATERIAL_MAP).read())
}

_dejavu = TTFont(DEJAVU_BOLD)
_dejavu_cmap = _dejavu.getBestCmap()
_dejavu_glyphs = _dejavu.getGlyphSet()


def glif(nazwa, x, y, rozmiar):
    """Path data of a Material glyph drawn in the square (x, y, rozmiar)."""
    g = _material_glyphs[_material_cmap[_codepoints[nazwa]]]
    s = rozmiar / _material_upm
    pen = SVGPathPen(_material_glyphs, ntos=lambda v: ("%.3f" % v).rstrip("0").rstrip("."))
    # Font units grow upwards from the baseline; the em box is the icon's square.
    g.draw(TransformPen(pen, (s, 0, 0, -s, x, y + rozmiar)))
    return pen.getCommands()


def cyfry(tekst, cx, cy, wysokosc):
    """Path data of DejaVu Sans Bold digits centred on (cx, cy), digit height `wysokosc`."""
    nazwy = [_dejavu_cmap[ord(c)] for c in tekst]
    # Measure the ink of the whole string at scale 1.
    szer = 0
    xmin, ymin, xmax, ymax = None, None, None, None
    for n in nazwy:
        bp = BoundsPen(_dejavu_glyphs)
        _dejavu_glyphs[n].draw(TransformPen(bp, (1, 0, 0, 1, szer, 0)))
        if bp.bounds:
            b = bp.bounds
            xmin = b[0] if xmin is None else min(xmin, b[0])
            ymin = b[1] if ymin is None else min(ymin, b[1])
            xmax = b[2] if xmax is None else max(xmax, b[2])
            ymax = b[3] if ymax is None else max(ymax, b[3])
        szer += _dejavu_glyphs[n].width
    s = wysokosc / (ymax - ymin)
    ox = cx - (xmin + xmax) / 2 * s
    oy = cy + (ymin + ymax) / 2 * s
    pen = SVGPathPen(_dejavu_glyphs, ntos=lambda v: ("%.3f" % v).rstrip("0").rstrip("."))
    przes = 0
    for n in nazwy:
        _dejavu_glyphs[n].draw(TransformPen(pen, (s, 0, 0, -s, ox + przes * s, oy)))
        przes += _dejavu_glyphs[n].width
    return pen.getCommands()


# ---------------------------------------------------------------- colours ---

def _rgb(kolor):
    k = kolor.lstrip("#")
    return tuple(int(k[i:i + 2], 16) for i in (0, 2, 4))


def _hex(rgb):
    return "#%02X%02X%02X" % tuple(max(0, min(255, round(v))) for v in rgb)


def jasniej(kolor, ile):
    """Mixes the colour with white (ile > 0) or black (ile < 0)."""
    r = _rgb(kolor)
    if ile >= 0:
        return _hex(tuple(v + (255 - v) * ile for v in r))
    return _hex(tuple(v * (1 + ile) for v in r))


# ---------------------------------------------------------------- SVG -------

def svg(widok, tresc):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n'
            % (widok, widok, widok, widok)) + tresc + "</svg>\n"


def gradient(ident, gora, dol, stopy=None):
    kroki = stopy or [(0, gora), (1, dol)]
    s = "".join('<stop offset="%g" stop-color="%s"/>' % (o, k) for o, k in kroki)
    return '<linearGradient id="%s" x1="0" y1="0" x2="0" y2="1">%s</linearGradient>\n' % (ident, s)


def ikona_glif(nazwa, kolor=JASNY):
    """A recoloured Material glyph on a transparent 24-unit square."""
    return svg(24, '<path fill="%s" d="%s"/>\n' % (kolor, glif(nazwa, 0, 0, 24)))


def plakietka_typu(nazwa, kolor):
    """Card-type badge: a rounded square in the type's colour with a white glyph."""
    t = "<defs>" + gradient("g", jasniej(kolor, 0.18), jasniej(kolor, -0.12)) + "</defs>\n"
    t += '<rect x="1.5" y="1.5" width="21" height="21" rx="4.5" fill="url(#g)" stroke="%s" stroke-width="1"/>\n' \
        % jasniej(kolor, -0.45)
    t += '<path fill="#FFFFFF" d="%s"/>\n' % glif(nazwa, 4.5, 4.5, 15)
    return svg(24, t)


def plakietka_oszacowania(liczba, kolor, kwadrat):
    """Estimate badge with its points: a disc for the card bar, a rounded square for the buttons."""
    t = "<defs>" + gradient("g", jasniej(kolor, 0.2), jasniej(kolor, -0.15)) + "</defs>\n"
    obrys = jasniej(kolor, -0.45)
    if kwadrat:
        t += '<rect x="1.5" y="1.5" width="21" height="21" rx="5" fill="url(#g)" stroke="%s" stroke-width="1"/>\n' \
            % obrys
    else:
        t += '<circle cx="12" cy="12" r="10.5" fill="url(#g)" stroke="%s" stroke-width="1"/>\n' % obrys
    t += '<path fill="#FFFFFF" d="%s"/>\n' % cyfry(str(liczba), 12, 12, 11.5)
    return svg(24, t)


def ikona_aktywnosci(nazwa, kolor):
    """Activity record icon: a shaded disc in the kind's colour with a white glyph."""
    t = "<defs>" + gradient("g", jasniej(kolor, 0.22), jasniej(kolor, -0.18)) + "</defs>\n"
    t += '<circle cx="12" cy="12" r="11" fill="url(#g)" stroke="%s" stroke-width="0.5"/>\n' % jasniej(kolor, -0.5)
    t += '<circle cx="12" cy="12" r="10.2" fill="none" stroke="#FFFFFF" stroke-opacity="0.25" stroke-width="0.4"/>\n'
    t += '<path fill="#FFFFFF" d="%s"/>\n' % glif(nazwa, 5.5, 5.5, 13)
    return svg(24, t)


def trojkat(punkty):
    """The expander's triangle: the folding one points down, the expanding one right."""
    return svg(24, '<polygon points="%s" fill="%s" stroke="%s" stroke-width="2" stroke-linejoin="round"/>\n'
               % (punkty, STRZALKA, STRZALKA))


def ikona_programu():
    """The program icon: a small kanban board with cards in three columns."""
    t = "<defs>" + gradient("tlo", "#7A68C0", "#3C3266") + "</defs>\n"
    t += '<rect x="4" y="4" width="120" height="120" rx="22" fill="url(#tlo)" stroke="#221D3A" stroke-width="3"/>\n'
    t += '<rect x="7" y="7" width="114" height="114" rx="19" fill="none" stroke="#FFFFFF" stroke-opacity="0.18" stroke-width="2"/>\n'
    karty = [
        # column x, y, colour
        (18, 24, "#7FB23A"), (18, 48, "#3A8FD0"), (18, 72, "#E39A2E"),
        (52, 24, "#D9534F"), (52, 48, "#7FB23A"),
        (86, 24, "#8D6BD1"), (86, 48, "#3A8FD0"), (86, 72, "#7FB23A"), (86, 96, "#E39A2E"),
    ]
    for x in (15, 49, 83):
        t += '<rect x="%d" y="16" width="30" height="100" rx="5" fill="#FFFFFF" fill-opacity="0.10"/>\n' % x
    for x, y, k in karty:
        if y > 96:
            continue
        t += '<rect x="%d" y="%d" width="24" height="18" rx="3" fill="#F4F2F8" stroke="#2A2440" stroke-width="1"/>\n' \
            % (x, y)
        t += '<rect x="%d" y="%d" width="5" height="18" rx="2" fill="%s"/>\n' % (x, y, k)
        t += '<rect x="%d" y="%d" width="13" height="2.5" rx="1" fill="#8A85A0"/>\n' % (x + 8, y + 5)
        t += '<rect x="%d" y="%d" width="9" height="2.5" rx="1" fill="#B4B0C4"/>\n' % (x + 8, y + 10.5)
    return svg(128, t)


# ------------------------------------------------------------ the icon set --

TYPY = {  # id: (glyph, badge colour)
    "blad": ("bug_report", "#D9534F"),
    "funkcjonalnosc": ("extension", "#7FB23A"),
    "infrastruktura": ("construction", "#3A8FD0"),
    "wydanie": ("rocket_launch", "#E39A2E"),
    "inne": ("category", "#B57A63"),
    "milestone": ("flag", "#8D6BD1"),
}

OSZACOWANIA = {"00": (0, "#8E8A99"), "01": (1, "#4FAF7A"), "02": (2, "#2FA3A0"),
               "03": (3, "#3A86D0"), "05": (5, "#9A63D1"), "08": (8, "#D6504E")}

MONO = {  # toolbar, card buttons and activity filters
    "projekt_nowy": "note_add", "wczytaj": "folder_open", "zapisz": "save", "zapisz_jako": "save_as",
    "projekt_informacje": "assignment", "statystyki": "bar_chart", "aktywnosc": "history",
    "wpis_nowy": "post_add", "ustawienia_programu": "settings", "o_programie": "info", "pomoc": "help",
    "filtruj": "filter_alt", "usun": "delete", "schowek": "content_copy", "plik_odt": "article",
    "edycja": "edit", "wpis_edytuj": "edit_note", "wpis_zmiana_tytulu": "title",
    "wpis_zmiana_opisu": "notes", "wpis_zmiana_statusu": "sync_alt", "oszacowanie_zmiana": "straighten",
    "komentarz": "comment", "checklista": "checklist", "link_lub_plik": "attach_file",
    "projekt_edycja_danych": "drive_file_rename_outline",
}

KOLOROWE = {  # small coloured markers of the card bars
    "opis_kol": ("subject", "#8CB8E8"),
    "komentarz_kol": ("comment", "#EBC65E"),
    "link_lub_plik_kol": ("attach_file", "#86CF95"),
}

AKTYWNOSCI = {  # activity record kinds: (glyph, colour)
    "wpis_nowy": ("post_add", "#4FAF7A"),
    "wpis_edytuj": ("edit_note", "#3A86D0"),
    "wpis_zmiana_tytulu": ("title", "#2FA3A0"),
    "wpis_zmiana_opisu": ("notes", "#5A7BD6"),
    "wpis_zmiana_statusu": ("sync_alt", "#E39A2E"),
    "oszacowanie_zmiana": ("straighten", "#9A63D1"),
    "komentarz": ("comment", "#C9A02A"),
    "checklista": ("checklist", "#6FA84A"),
    "link_lub_plik": ("attach_file", "#3E9E8A"),
    "projekt_edycja_danych": ("drive_file_rename_outline", "#8E8A99"),
}

LINKI = {  # link kinds, 16 pixels: (glyph, colour, three sizes?)
    "link_www": ("public", "#86CF95", True),
    "link_plik_absolutny": ("description", "#8CB8E8", True),
    "link_plik_relatywny": ("file_open", "#8CB8E8", True),
    "link_folder_absolutny": ("folder", "#EBC65E", False),
    "link_folder_relatywny": ("drive_file_move", "#EBC65E", False),
    "link_plik_w_fstore": ("inventory_2", "#C3A6E8", False),
}


def zestaw():
    """id -> (svg text, (base, hdpi, xhdpi) sizes; None for a missing copy)."""
    z = {}
    z["ikona_programu"] = (ikona_programu(), (128, 192, 256))
    for ident, nazwa in MONO.items():
        z[ident] = (ikona_glif(nazwa), (24, 32, 48))
    for ident, (nazwa, _) in TYPY.items():
        z[ident] = (ikona_glif(nazwa), (24, 32, 48))
    for ident, (nazwa, kolor) in TYPY.items():
        z[ident + "_kol"] = (plakietka_typu(nazwa, kolor), (24, 32, 48))
    for krok, (liczba, kolor) in OSZACOWANIA.items():
        z["oszacowanie_%s_kol" % krok] = (plakietka_oszacowania(liczba, kolor, False), (24, 32, 48))
        z["oszacowanie_edycja_%s_kol" % krok] = (plakietka_oszacowania(liczba, kolor, True), (24, 32, 48))
    for ident, (nazwa, kolor) in KOLOROWE.items():
        z[ident] = (ikona_glif(nazwa, kolor), (24, 32, 48))
    z["trojkat"] = (trojkat("5,8 19,8 12,17"), (24, 32, 48))
    z["trojkat_zamkniety"] = (trojkat("8,5 8,19 17,12"), (24, 32, 48))
    z["checklista_karta"] = (ikona_glif("checklist", "#BDB8CC"), (16, 24, 32))
    for ident, (nazwa, kolor) in AKTYWNOSCI.items():
        z["ikona_aktywn_" + ident] = (ikona_aktywnosci(nazwa, kolor), (64, 96, 128))
    for ident, (nazwa, kolor, trzy) in LINKI.items():
        z[ident] = (ikona_glif(nazwa, kolor), (16, 24, 32) if trzy else (16, None, None))
    return z


# ----------------------------------------------------------------- skins ----

SKORY_WPISU = {  # suffix: middle fill colour of the card skin
    "": "#4A4752",
    "_blad_30": "#584550", "_blad_90": "#7E4951",
    "_funk_30": "#4D4E46", "_funk_90": "#5D6733",
    "_infr_30": "#49515F", "_infr_90": "#4F6F7F",
    "_wyda_30": "#51484E", "_wyda_90": "#68534D",
    "_inne_30": "#5B5055", "_inne_90": "#866A60",
    "_milestone_30": "#524A5F", "_milestone_90": "#695A80",
}


def skora_wpisu(srodek):
    """Card skin, 24 x 24: frame #222126, inner line #827D91, a fill shaded around `srodek`.

    The fill is flat between 40 % and 60 % of its height, so the middle of a stretched
    skin shows exactly the colour of the table."""
    stopy = [(0, jasniej(srodek, 0.07)), (0.4, srodek), (0.6, srodek), (1, jasniej(srodek, -0.08))]
    t = "<defs>" + gradient("g", None, None, stopy) + "</defs>\n"
    t += '<rect x="0" y="0" width="24" height="24" rx="3" fill="#222126"/>\n'
    t += '<rect x="1" y="1" width="22" height="22" rx="2" fill="#827D91"/>\n'
    t += '<rect x="2" y="2" width="20" height="20" rx="1" fill="url(#g)"/>\n'
    return svg(24, t)


def skory():
    """name -> (svg text, pixel size)."""
    s = {}
    for przyrostek, kolor in SKORY_WPISU.items():
        s["wpis_view_background_normal_ciemny" + przyrostek] = (skora_wpisu(kolor), 24)
    # Small theme images used by the style sheet.
    s["znacznik_ciemny"] = (ikona_glif("check", "#FFFFFF"), 14)
    s["strzalka_dol_ciemny"] = (ikona_glif("expand_more", STRZALKA), 16)
    s["strzalka_gora_ciemny"] = (ikona_glif("expand_less", STRZALKA), 16)
    s["strzalka_dol_wylaczona_ciemny"] = (ikona_glif("expand_more", "#6E6A78"), 16)
    s["strzalka_gora_wylaczona_ciemny"] = (ikona_glif("expand_less", "#6E6A78"), 16)
    return s


def main():
    os.makedirs(IKONY, exist_ok=True)
    os.makedirs(SKORY, exist_ok=True)
    rozmiary = []
    for ident, (tresc, (b, h, x)) in sorted(zestaw().items()):
        with open(os.path.join(IKONY, ident + ".svg"), "w") as f:
            f.write(tresc)
        rozmiary.append("%s %d %s %s" % (ident, b, h or "-", x or "-"))
    with open(os.path.join(IKONY, "rozmiary.txt"), "w") as f:
        f.write("# id base hdpi xhdpi (pixels; - = no copy), written by tools/icons/generuj_svg.py\n")
        f.write("\n".join(rozmiary) + "\n")
    skory_rozm = []
    for nazwa, (tresc, r) in sorted(skory().items()):
        with open(os.path.join(SKORY, nazwa + ".svg"), "w") as f:
            f.write(tresc)
        skory_rozm.append("%s %d" % (nazwa, r))
    with open(os.path.join(SKORY, "rozmiary.txt"), "w") as f:
        f.write("# name size (pixels), written by tools/icons/generuj_svg.py\n")
        f.write("\n".join(skory_rozm) + "\n")
    print("%d icons, %d skins" % (len(rozmiary), len(skory_rozm)))


if __name__ == "__main__":
    sys.exit(main())
