#!/usr/bin/env python3
"""Writes caelvex/resources/dialogs.rc: every dialog template of Caelvex,
tests/win/generated_dialog_templates.h: the same templates as the Windows-side tests read them (each
style and place the script means), to check the compiled resource against, and
caelvex/resources/SelectPlanetsIds.h: the control ids of Select Planets, one pair of check boxes per
body of the catalogue (kPlanetRows of caelvex/ephemeris/Planet.h) in its order, so that a new body
is its row in the catalogue and a run of this script.

Each dialog is listed once below with its controls (kind, id, caption, position and size in
dialog units). A dialog keeps its values in its own record, never in controls the user cannot see;
the few commands that lie outside their dialog are listed, with the reason, in hidden_reason. Run
it after changing a template:

    python3 tools/gen_caelvex_dialogs.py            (--check: compare with the files, write nothing)

Every control's whole style is written in its statement's style field (KINDS). Each run of radio
buttons is one group for the arrow keys (group_radio_buttons).

It also checks that no two visible controls of a dialog overlap (group boxes excepted) and prints
the pairs that do, and fails when a push button, check box or radio button lies outside its dialog
without a reason listed in hidden_reason (--hidden lists those that stay hidden).

The ids are written by their names in caelvex/resources/ResourceIds.h (and the Select Planets ids
this script writes), which the code shares: a dialog or control id the header does not name fails
here.
"""
import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
DIALOGS_RC = os.path.join(ROOT, "caelvex", "resources", "dialogs.rc")
RESOURCE_IDS = os.path.join(ROOT, "caelvex", "resources", "ResourceIds.h")
TEMPLATES_H = os.path.join(ROOT, "tests", "win", "generated_dialog_templates.h")
PLANET_H = os.path.join(ROOT, "caelvex", "ephemeris", "Planet.h")
SELECT_PLANETS_IDS_H = os.path.join(ROOT, "caelvex", "resources", "SelectPlanetsIds.h")


def catalogue_bodies(path):
    """The bodies of the catalogue (kPlanetRows of Planet.h) in its order: (enumerator, name)."""
    with open(path, encoding="ascii") as f:
        rows = re.search(r"kPlanetRows\[\]\s*=\s*\{(.*?)\n\};", f.read(), re.S)
    bodies = re.findall(r'\{Planet::(\w+),\s*"([^"]+)"', rows.group(1)) if rows else []
    if not bodies:
        sys.exit(f"{path}: no rows of kPlanetRows read")
    return bodies


# Select Planets (300): the group box, then for each body of the catalogue the box that draws it
# (two apart from the group's id + 2 on), then each body's orbit box likewise, then OK. The code
# finds the boxes by the same rule (SelectPlanetsBoxes.h).
SELECT_PLANETS = 300
SELECT_PLANETS_GROUP = 1800
BODIES = catalogue_bodies(PLANET_H)


def select_planets_ids():
    """The names and ids of Select Planets' controls, in the order the header defines them."""
    first, n = SELECT_PLANETS_GROUP + 2, len(BODIES)
    ids = [("IDC_SELECT_PLANETS_GROUP", SELECT_PLANETS_GROUP)]
    ids += [(f"IDC_SELECT_{enum.upper()}", first + 2 * k) for k, (enum, _) in enumerate(BODIES)]
    ids += [(f"IDC_SELECT_{enum.upper()}_PATH", first + 2 * (n + k)) for k, (enum, _) in enumerate(BODIES)]
    ids.append(("IDC_SELECT_PLANETS_OK", first + 4 * n))
    return ids


def select_planets_header():
    """The C++ header of Select Planets' ids, for the resource script and the code."""
    out = ["// The control ids of \"Select Planets\" (300), written by tools/gen_caelvex_dialogs.py from the",
           "// body catalogue (kPlanetRows of caelvex/ephemeris/Planet.h); do not edit: change the catalogue",
           "// and run the script. The group box, then for each body in the catalogue's order the box that",
           "// draws it (from the group's id + 2 on, two apart), then each body's orbit box likewise, then OK.",
           "#pragma once",
           "",
           f"#define SELECT_PLANETS_BODY_COUNT {len(BODIES)}"]
    out += [f"#define {name} {value}" for name, value in select_planets_ids()]
    out.append("")
    return "\n".join(out)


def read_resource_names(path):
    """The names of ResourceIds.h by value, dialogs (IDD_) and controls (IDC_) apart."""
    dialogs, controls = {}, {}
    with open(path, encoding="ascii") as f:
        for name, value in re.findall(r"^#define\s+(ID[DC]_\w+)\s+(\d+)\s*$", f.read(), re.M):
            table = dialogs if name.startswith("IDD_") else controls
            table.setdefault(int(value), []).append(name)
    return dialogs, controls


DIALOG_NAMES, CONTROL_NAMES = read_resource_names(RESOURCE_IDS)
# Values that several controls of different dialogs share: the name each dialog uses.
SHARED_VALUE_NAMES = {
    (386, 155): "IDC_LUNAR_PHASES_PICTURE",
    (390, 155): "IDC_ILLUSTRATION_PICTURE", (393, 155): "IDC_PATH_MAP",
}
WINDOWS_CONTROL_NAMES = {-1: "-1", 1: "IDOK", 2: "IDCANCEL"}


def dialog_name(did):
    names = DIALOG_NAMES.get(did, [])
    if len(names) != 1:
        sys.exit(f"dialog {did}: {len(names)} names in ResourceIds.h, one needed")
    return names[0]


def control_name(did, cid):
    if cid in WINDOWS_CONTROL_NAMES:
        return WINDOWS_CONTROL_NAMES[cid]
    select_planets_names = {value: name for name, value in select_planets_ids()}
    if did == SELECT_PLANETS and cid in select_planets_names:
        return select_planets_names[cid]
    names = CONTROL_NAMES.get(cid, [])
    if len(names) == 1:
        return names[0]
    if (did, cid) in SHARED_VALUE_NAMES and SHARED_VALUE_NAMES[(did, cid)] in names:
        return SHARED_VALUE_NAMES[(did, cid)]
    sys.exit(f"dialog {did}, control {cid}: names {names} in ResourceIds.h; one needed "
             "(or a choice in SHARED_VALUE_NAMES)")

# ---- control kinds ---------------------------------------------------------------------------
LIST_STYLE = "LBS_NOTIFY | LBS_USETABSTOPS | LBS_EXTENDEDSEL | LBS_NOINTEGRALHEIGHT | WS_VSCROLL | WS_HSCROLL | WS_TABSTOP"
EDIT_STYLE = "ES_LEFT | WS_BORDER | WS_TABSTOP"

# Each kind: the statement that writes it and its whole style. The style is written in the
# statement's style field, the one place the resource compiler reads a control's style from (a
# flag written after the size joins the height instead, and only the height's low 16 bits are
# kept). A given style replaces the statement's default flags, so every flag the control needs is
# listed, the default ones too; the resource compiler adds WS_CHILD | WS_VISIBLE.
KINDS = {
    "label": ("LTEXT", "SS_LEFT | WS_GROUP"),
    "clabel": ("CTEXT", "SS_CENTER | WS_GROUP"),
    "edit": ("EDITTEXT", f"{EDIT_STYLE} | ES_AUTOHSCROLL"),
    "num": ("EDITTEXT", f"{EDIT_STYLE} | ES_AUTOHSCROLL | ES_NUMBER | ES_CENTER"),  # digits only, centred
    "ro": ("EDITTEXT", f"{EDIT_STYLE} | ES_AUTOHSCROLL | ES_READONLY | ES_CENTER"),  # read-only, centred
    "multiline": ("EDITTEXT", f"{EDIT_STYLE} | ES_MULTILINE | ES_READONLY | ES_WANTRETURN | ES_AUTOVSCROLL | "
                              "WS_VSCROLL | WS_HSCROLL"),
    "combo": ("COMBOBOX", "CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP"),  # its height includes the open list
    "list": ("LISTBOX", f"WS_BORDER | {LIST_STYLE}"),
    "button": ("PUSHBUTTON", "BS_PUSHBUTTON | WS_TABSTOP"),
    "default": ("DEFPUSHBUTTON", "BS_DEFPUSHBUTTON | WS_TABSTOP"),
    "check": ("AUTOCHECKBOX", "BS_AUTOCHECKBOX | WS_TABSTOP"),
    "radio": ("AUTORADIOBUTTON", "BS_AUTORADIOBUTTON | WS_TABSTOP"),
    "group": ("GROUPBOX", "BS_GROUPBOX"),
    "vscroll": ("SCROLLBAR", "SBS_VERT"),
    # a picture set at run time, shown in the middle of the control's own place, which keeps its
    # size (a static without SS_CENTERIMAGE takes the bitmap's size, its sunken edge included, so
    # that it reaches past its place and the edge cuts 2 pixels off the picture)
    "placed": ("Static", "SS_BITMAP | SS_SUNKEN | SS_CENTERIMAGE"),
    "frame": ("Static", "SS_ETCHEDFRAME"),  # an empty area that a command paints on
    "icon": ("Static", "SS_ICON"),  # the icon named by the caption
}
# Statements written without a caption.
NO_CAPTION = ("EDITTEXT", "COMBOBOX", "LISTBOX", "SCROLLBAR")


def esc(text):
    return text.replace('"', '""')


def join_flags(*styles):
    """The flags of the styles given, each once, in their order."""
    flags = []
    for style in styles:
        for flag in style.split("|"):
            flag = flag.strip()
            if flag and flag not in flags:
                flags.append(flag)
    return " | ".join(flags)


class C:
    """One control: kind, id, caption, x, y, w, h and extra style flags."""

    def __init__(self, kind, cid, text, x, y, w, h, extra=""):
        self.kind, self.cid, self.text = kind, cid, text
        self.x, self.y, self.w, self.h, self.extra = x, y, w, h, extra

    def style(self):
        """The control's whole style, as written in its style field."""
        return join_flags(KINDS[self.kind][1], self.extra)

    def rc(self, did):
        statement, _ = KINDS[self.kind]
        i, t = control_name(did, self.cid), esc(self.text)
        pos = f"{self.x}, {self.y}, {self.w}, {self.h}"
        if statement == "Static":  # a static of a kind no statement of its own writes
            return f'    CONTROL         "{t}", {i}, "Static", {self.style()}, {pos}'
        if statement in NO_CAPTION:
            return f"    {statement:<16}{i}, {pos}, {self.style()}"
        return f'    {statement:<16}"{t}", {i}, {pos}, {self.style()}'


def label(t, x, y, w=None, h=9, cid=-1):
    return C("label", cid, t, x, y, w if w is not None else max(12, 4 * len(t) + 4), h)


def clabel(t, x, y, w, h=9, cid=-1):
    return C("clabel", cid, t, x, y, w, h)


POPUP = "DS_SETFONT | DS_MODALFRAME | DS_3DLOOK | WS_POPUP | WS_CAPTION | WS_SYSMENU"
HOST = "DS_SETFONT | DS_MODALFRAME | DS_3DLOOK | WS_POPUP | WS_CAPTION"
# The templates are not visible: every dialog is hidden right after its creation anyway, and a
# window that appears and vanishes at once costs a round trip to the display server under Wine.
PAGE = "DS_SETFONT | DS_MODALFRAME | DS_3DLOOK | WS_POPUP | WS_CHILD | WS_CAPTION"
VIEW = "DS_SETFONT | DS_MODALFRAME | DS_3DLOOK | WS_POPUP | WS_CAPTION | WS_SYSMENU"
VIEW_CHILD = "DS_SETFONT | DS_MODALFRAME | DS_3DLOOK | WS_POPUP | WS_CHILD | WS_CAPTION"


class D:
    def __init__(self, did, caption, w, h, controls, source, style=POPUP, x=40, y=40):
        self.did, self.caption, self.w, self.h = did, caption, w, h
        self.controls, self.source, self.style, self.x, self.y = controls, source, style, x, y

    def rc(self):
        lines = [f"// {self.caption} ({self.source})",
                 f"{dialog_name(self.did)} DIALOGEX {self.x}, {self.y}, {self.w}, {self.h}",
                 f"STYLE {self.style}",
                 f'CAPTION "{esc(self.caption)}"',
                 'FONT 8, "MS Shell Dlg", 400, 0, 0x1',
                 "BEGIN"]
        lines += [c.rc(self.did) for c in self.controls]
        lines.append("END")
        return "\n".join(lines)


OUT = 620  # x of the value-carrying controls beyond the right edge of the pages


# ---- shared pieces of the table pages -----------------------------------------------------------
def ok_cancel_outside(y=300):
    return [C("button", 1, "&OK", OUT, y, 50, 14), C("button", 2, "Cancel", OUT + 60, y, 50, 14)]


def table_page(did, caption, source, year, go, help_id, list_id, day=None,
               month_combo=True, count=None, count_labels=("Number of", "Days in Table"),
               year_label=" Year", planet_combo=None, extra=(), ok_cancel=True):
    """A table page: the start date and the count on one row, "Go" and "?", the list below."""
    c = []
    x = 10
    if planet_combo:
        c += [label("Planet", x + 2, 4, 40), C("combo", planet_combo, "", x, 16, 60, 120)]
        x += 70
    c += [label(year_label, x + 2, 4, 46), C("num", year, "", x, 16, 40, 14)]
    x += 48
    if month_combo:
        c += [label(" Month ", x + 2, 4, 40), C("combo", 1520, "", x, 16, 60, 150)]
        x += 68
    if day is not None:
        c += [label(" Day ", x + 2, 4, 30), C("num", day, "", x, 16, 30, 14)]
        x += 40
    if count is not None:
        c += [label(count_labels[0], x, 0, 50, 8), label(count_labels[1], x, 8, 50, 8),
              C("num", count, "", x, 18, 30, 14)]
        x += 58
    c += [C("default", go, "Go", x, 15, 45, 16), C("button", help_id, "?", x + 52, 15, 25, 16)]
    c += list(extra)
    c.append(C("list", list_id, "", 10, 40, 445, 140))
    if ok_cancel:
        c += ok_cancel_outside()
    return D(did, caption, 590, 325, c, source, style=PAGE)


def location_and_date_block(lat_id_note, date_ids, time_ids, date_title):
    """Visible part of the Sun, Moon and Planet Data pages (the Sun Data page's layout)."""
    y_id, m_id, d_id = date_ids
    h_id, mi_id, s_id = time_ids
    return [
        label("Location", 36, 0, 40), label("Time Zone", 143, 0, 40),
        C("ro", 1193, "", 30, 12, 60, 12), C("ro", 1191, "", 147, 12, 25, 12),
        label("Latitude", 46, 32, 40), label("Longitude", 145, 32, 40),
        C("ro", 1194, "", 30, 44, 60, 14), C("ro", 1195, "", 130, 44, 60, 14),
        label(date_title, 32, 97, 120),
        label("Year", 39, 110, 25), label("Month", 99, 110, 25), label("Day", 167, 110, 20),
        C("ro", y_id, "", 24, 123, 50, 12, "ES_NUMBER"), C("ro", m_id, "", 83, 123, 50, 12, "ES_NUMBER"),
        C("ro", d_id, "", 148, 123, 50, 12, "ES_NUMBER"),
        label("Hour", 39, 143, 25), label("Minute", 99, 143, 25), label("Second", 159, 143, 30),
        C("ro", h_id, "", 24, 156, 50, 12, "ES_NUMBER"), C("ro", mi_id, "", 83, 156, 50, 12, "ES_NUMBER"),
        C("ro", s_id, "", 148, 156, 50, 12, "ES_NUMBER"),
    ]


def date_row(x, y, year, month_combo, day, hour=None, year_text=" Year",
             day_text=" Day ", hour_text=" Hour"):
    """Year, month combo, day (and hour) with their labels above."""
    c = [label(year_text, x + 2, y, 30), C("num", year, "", x, y + 12, 35, 14),
         label(" Month ", x + 45, y, 30), C("combo", month_combo, "", x + 43, y + 12, 55, 150)]
    c += [label(day_text, x + 106, y, 25), C("num", day, "", x + 104, y + 12, 30, 14)]
    if hour is not None:
        c += [label(hour_text, x + 142, y, 25), C("num", hour, "", x + 140, y + 12, 30, 14)]
    return c


def dialogs():
    ds = []

    # ---- Tables windows: hosts and pages -------------------------------------------------------
    # A host's tab control lies across it above its OK (the program places it), its pages below the
    # tabs; the width holds the Moon's six tabs in one row at every scale.
    for did, caption, ok_id in ((378, "Sun Tables", 657), (380, "Moon Tables", 658), (382, "Planet Tables", 659)):
        ds.append(D(did, caption, 490, 280,
                    [C("button", ok_id, "OK", 220, 245, 50, 21),
                     C("button", 1, "OK1", 600, 10, 50, 14)],
                    "tables windows", style=HOST, x=200, y=200))

    sun_data = location_and_date_block(None, (1110, 1108, 1107), (1118, 1120, 1122),
                                       "Date - Time Unadjusted (UT)")
    sun_data += [label("Sun Data", 310, 0, 60), C("list", 1196, "", 225, 15, 217, 150),
                 C("button", 1189, "?", 360, 177, 30, 18),
                 C("default", 1135, "Change Location", 270, 177, 70, 18)]
    sun_data += ok_cancel_outside()
    ds.append(D(304, "Sun Data Table", 590, 325, sun_data, "Sun Data page", style=PAGE))

    moon_data = location_and_date_block(None, (1210, 1208, 1206), (1218, 1220, 1222), "Date - Time (UT)")
    moon_data += [label("Moon Data", 310, 0, 60), C("list", 1268, "", 225, 15, 217, 150),
                  C("button", 1272, "?", 360, 177, 30, 18),
                  C("button", 1, "&OK", 83, 270, 50, 14),
                  C("default", 1230, "Change Location", 270, 177, 70, 18),
                  C("button", 2, "Cancel", OUT + 60, 300, 0, 0)]
    ds.append(D(310, "Moon Data Table", 590, 325, moon_data, "Moon Data page", style=PAGE))

    planet_data = location_and_date_block(None, (4810, 4808, 4806), (4818, 4820, 4822), "Date - Time (UT)")
    planet_data += [label("Planet", 24, 70, 30), C("combo", 1501, "", 24, 80, 70, 120),
                    label("Planet Data", 310, 0, 60), C("list", 4842, "", 225, 15, 217, 150),
                    C("button", 4846, "?", 360, 177, 30, 18),
                    C("default", 4834, "Change Location", 270, 177, 70, 18)]
    planet_data += ok_cancel_outside()
    ds.append(D(325, "Planet Data Table", 590, 325, planet_data, "Planet Data page", style=PAGE))

    ds.append(table_page(305, "Sun Ephemeris", "Sun ephemeris table", 1320, 1300, 1342, 1340, day=1312, count=1338))
    ds.append(table_page(306, "Sun Rise, Transit, Set", "Sun rising, transit and setting table", 3020, 3000,
                         3032, 3030, day=3012, count=3028))
    ds.append(table_page(308, "Solar Eclipse Table", "Solar eclipse table", 3120, 3100, 3133, 3130, count=3128, count_labels=("Number", "of Years"),
                         extra=[C("button", 3132, "Show Path of Eclipse", 330, 15, 90, 16)]))
    ds.append(table_page(312, "Moon Rise Transit Set", "Moon rising, transit and setting table", 3220, 3200,
                         3232, 3230, day=3212, count=3228))
    ds.append(table_page(314, "Moon Ephemeris", "Moon ephemeris table", 1420, 1400, 1442, 1440, day=1412, count=1434))
    ds.append(table_page(316, "Daily Moon Phase Angles", "Daily Moon phase angles", 3420, 3400, 3442, 3428,
                         day=3410, count=3426, ok_cancel=False))
    ds.append(table_page(318, "Quarterly Phases of the Moon", "Quarterly phases of the Moon", 5420, 5400,
                         5442, 5428,
                         extra=[C("button", 5431, "Lunar Phases", 250, 15, 60, 16)]))
    ds.append(table_page(320, "Lunar Eclipse Table", "Lunar eclipse table", 3320, 3300, 3332, 3330, count=3328, count_labels=("Number", "of Years")))
    ds.append(table_page(324, "Earth Equinox and Solstice Table", "Equinox and solstice table", 3520, 3500,
                         3532, 3530, month_combo=False, count=3528, count_labels=("Number", "of Years"),
                         year_label="Start Year"))
    ds.append(table_page(326, "Planet Rise, Transit, and Set Table", "Planet rising, transit and setting table",
                         3270, 3250, 3282, 3280, day=3262, count=3278,
                         planet_combo=1501))
    ds.append(table_page(328, "Ephemeris of the Planets", "Ephemeris of the planets", 1506, 1503, 1531, 1514,
                         day=1502, count=1532, planet_combo=1501))
    phen = table_page(340, "Planetary Phenomena Table", "Planetary phenomena table", 3620, 3600, 3632, 3630,
                      month_combo=False, count=3628, count_labels=("Number", "of Events"),
                      year_label=" Start Year", planet_combo=3616)
    # the event kinds take the room beside "Go"; the list starts lower
    for ctrl in phen.controls:
        if ctrl.kind == "list":
            ctrl.y, ctrl.h = 60, 120
    phen.controls += [C("group", -1, "Mercury and Venus", 270, 2, 85, 52),
                      C("radio", 3636, "Conjunc", 278, 16, 60, 10),
                      C("radio", 3638, "Elong", 278, 32, 60, 10),
                      C("group", -1, "Mars to Neptune", 362, 2, 85, 52),
                      C("radio", 3645, "Opp,Con", 370, 16, 60, 10),
                      C("radio", 3647, "Stations", 370, 32, 60, 10)]
    ds.append(phen)

    # ---- Orrery controls -----------------------------------------------------------------------
    # One row per body of the catalogue, 14 units apart; the group, OK and the dialog grow with them.
    ids = dict(select_planets_ids())
    rows = 14 * len(BODIES)
    sel = [C("group", SELECT_PLANETS_GROUP, "Select Planets  +  Orbital Path for View", 7, 5, 190, 38 + rows),
           label("Planet", 20, 18, 40), label("Orbital Path", 105, 18, 50)]
    for k, (enum, name) in enumerate(BODIES):
        sel += [C("check", ids[f"IDC_SELECT_{enum.upper()}"], name, 20, 32 + 14 * k, 70, 10),
                C("check", ids[f"IDC_SELECT_{enum.upper()}_PATH"], " ", 115, 32 + 14 * k, 20, 10)]
    sel.append(C("default", ids["IDC_SELECT_PLANETS_OK"], "OK", 75, 50 + rows, 50, 16))
    ds.append(D(SELECT_PLANETS, "Select Planets", 205, 74 + rows, sel, "orrery controls"))

    ds.append(D(364, "Position Planets at a Date", 220, 100,
                date_row(10, 8, 2012, 2020, 2016) +
                [C("default", 2000, "Set/Reset Date", 150, 19, 62, 16),
                 C("button", 2023, "OK", 60, 70, 50, 16), C("button", 2022, "?", 120, 70, 30, 16)],
                "orrery controls"))

    ds.append(D(368, "Offset", 190, 100,
                [label("Vertical Offset (AU, -10 to 10)", 10, 10, 120), C("edit", 1704, "", 135, 8, 45, 14),
                 label("Horizontal Offset (AU, -10 to 10)", 10, 32, 120), C("edit", 1708, "", 135, 30, 45, 14),
                 C("default", 1712, "OK", 50, 70, 50, 16), C("button", 1714, "?", 110, 70, 30, 16)],
                "orrery controls"))

    ds.append(D(370, "Orbit Scale", 120, 170,
                [label("Zoom", 10, 8, 40), C("vscroll", 1902, "", 15, 22, 12, 110),
                 label("Scale", 45, 60, 30), C("ro", 1904, "", 45, 72, 40, 12, "WS_BORDER"),
                 C("default", 1912, "OK", 10, 145, 50, 16), C("button", 1910, "?", 70, 145, 30, 16)],
                "orrery controls"))

    ds.append(D(372, "Orbital Speed", 160, 178,
                [C("group", -1, "Orbital Speed", 8, 4, 144, 90),
                 C("radio", 2110, " 3", 20, 18, 40, 10), C("radio", 2112, " 2", 20, 32, 40, 10),
                 C("radio", 2114, " 1", 20, 46, 40, 10),
                 C("radio", 2122, "Default", 20, 60, 50, 10), C("radio", 2120, "Pause", 20, 74, 50, 10),
                 label("fast", 70, 18, 60), label("medium", 70, 32, 60), label("slow", 70, 46, 60),
                 C("button", 2134, "<", 20, 104, 30, 16), C("button", 2136, "||", 65, 104, 30, 16),
                 C("button", 2132, ">", 110, 104, 30, 16),
                 C("default", 2146, "OK", 35, 143, 50, 16), C("button", 2144, "?", 95, 143, 30, 16)],
                "orrery controls"))

    ds.append(D(373, "Incremental Motion", 160, 110,
                [label("Step", 12, 8, 40), C("combo", 2124, "", 12, 20, 90, 100),
                 C("button", 2130, "<", 30, 45, 30, 16), C("button", 2126, ">", 90, 45, 30, 16),
                 C("default", 2148, "OK", 35, 80, 50, 16), C("button", 2145, "?", 95, 80, 30, 16)],
                "orrery controls"))

    # ---- View dialogs --------------------------------------------------------------------------
    # The chart's place holds the 750 x 250 chart with its sunken edge at 1.5 pixels a unit, and
    # keeps its size when the chart is set (a picture control sized by its bitmap once reached
    # over the date row below it).
    ds.append(D(301, "Ecliptic View", 520, 230,
                [C("placed", 7130, "", 5, 5, 502, 168)] +
                date_row(10, 179, 7110, 7113, 7108) +
                [C("default", 7112, "Go", 160, 190, 40, 16),
                 C("check", 7114, "Sun", 220, 182, 50, 10), C("check", 7116, "Moon", 220, 195, 50, 10),
                 C("check", 7118, "Planets", 220, 208, 50, 10),
                 C("button", 7128, "OK", 390, 190, 50, 16), C("button", 7126, "?", 450, 190, 30, 16)],
                "Ecliptic View", style=POPUP))

    ds.append(D(398, "Ecliptic - Equator View", 420, 420,
                [C("group", 916, "", 20, 12, 380, 350),
                 clabel("North", 190, 3, 40), clabel("South", 190, 364, 40),
                 label("East", 2, 180, 18), label("West", 400, 180, 18),
                 label("Month", 20, 377, 30), C("combo", 907, "", 20, 388, 70, 150),
                 label("Star", 100, 377, 30), C("combo", 917, "", 100, 388, 110, 150),
                 C("button", 922, "Equatorial Coordinates", 218, 387, 90, 16),
                 C("default", 906, "OK", 315, 387, 45, 16), C("button", 905, "?", 366, 387, 30, 16),
                 label("(Refer to help notes - click the ?)", 230, 405, 150)],
                "Ecliptic - Equator View", style=VIEW))

    ds.append(D(391, "Select Hour and View Options", 220, 130,
                [label(" Month ", 12, 8, 30), C("combo", 932, "", 10, 20, 60, 150),
                 label(" Day ", 80, 8, 25), C("num", 934, "", 78, 20, 30, 14),
                 label(" Year", 118, 8, 25), C("num", 935, "", 116, 20, 35, 14),
                 label(" Hour", 160, 8, 25), C("num", 950, "", 158, 20, 30, 14),
                 C("check", 965, "Constellations", 12, 45, 80, 10), C("check", 966, "Star Names", 12, 60, 80, 10),
                 C("check", 969, "Lines", 110, 45, 80, 10), C("check", 970, "Great Circles", 110, 60, 80, 10),
                 C("default", 974, "Go", 85, 90, 50, 16)],
                "monthly sky-chart view"))

    # The moons pictures are laid out inside their frame (7614, 7629), whatever its size in pixels;
    # the rings picture is painted in pixels down to y = 255: its frame and the date row below reach
    # past it at the smallest dialog units a font gives (1.5 pixels a unit).
    jup = [C("frame", 7614, "", 5, 5, 525, 172)]
    jup += date_row(10, 182, 7606, 7603, 7605, hour=7608)
    jup += [C("default", 7607, "Go", 190, 193, 40, 16),
            C("button", 7610, "+", 236, 193, 20, 16), C("button", 7611, "-", 260, 193, 20, 16),
            C("button", 7612, "Switch East <-> West", 290, 184, 95, 14),
            C("button", 7613, "Switch North <-> South", 290, 202, 95, 14),
            C("button", 7602, "OK", 400, 193, 45, 16), C("button", 7601, "?", 452, 193, 30, 16)]
    ds.append(D(397, "Jupiter's Moons", 535, 227, jup, "moons of Jupiter and Saturn"))
    sat = [C("frame", 7629, "", 5, 5, 525, 172)]
    sat += date_row(10, 182, 7635, 7603, 7634, hour=7636)
    sat += [C("default", 7632, "Go", 190, 193, 40, 16),
            C("button", 7637, "+", 236, 193, 20, 16), C("button", 7638, "-", 260, 193, 20, 16),
            C("button", 7639, "Switch East <-> West", 290, 184, 95, 14),
            C("button", 7640, "Switch North <-> South", 290, 202, 95, 14),
            C("button", 7631, "OK", 400, 193, 45, 16), C("button", 7630, "?", 452, 193, 30, 16)]
    ds.append(D(388, "Saturn's Moons", 535, 227, sat, "moons of Jupiter and Saturn"))
    rings = [C("frame", -1, "", 5, 5, 400, 172)]
    rings += date_row(10, 182, 7646, 7603, 7645)
    rings += [C("default", 7643, "Go", 150, 193, 40, 16),
              C("button", 7648, "+", 196, 193, 20, 16), C("button", 7649, "-", 220, 193, 20, 16),
              C("button", 7642, "OK", 300, 193, 45, 16), C("button", 7641, "?", 352, 193, 30, 16)]
    ds.append(D(389, "Saturn's Rings", 410, 227, rings, "tilt of Saturn's rings"))

    ds.append(D(393, "Solar Eclipse Path", 440, 265,
                [C("frame", 155, "", 0, 0, 434, 217),
                 label("Year", 10, 222, 30), C("ro", 7355, "", 10, 232, 35, 12),
                 label("Month", 50, 222, 30), C("ro", 7353, "", 50, 232, 25, 12),
                 label("Day", 80, 222, 25), C("ro", 7354, "", 80, 232, 25, 12),
                 label("Hour", 110, 222, 25), C("ro", 7357, "", 110, 232, 25, 12),
                 label("Minute", 140, 222, 30), C("ro", 7358, "", 140, 232, 25, 12),
                 label("Kind", 175, 222, 30), C("ro", 7359, "", 175, 232, 50, 12),
                 C("default", 7351, "OK", 320, 230, 45, 16), C("button", 7352, "?", 375, 230, 30, 16)],
                "solar eclipse path", style=VIEW))

    # The picture's place holds the 520 x 380 picture with its sunken edge at 1.5 pixels a unit.
    ds.append(D(386, "Lunar Phases", 360, 288,
                [C("placed", 155, "", 5, 5, 348, 255),
                 C("default", 7348, "OK", 240, 266, 50, 16), C("button", 7349, "?", 300, 266, 30, 16)],
                "Lunar Phases dialog", style=VIEW))

    # The grid is painted in pixels down to y = 493: the date row starts 345 units down, below it
    # at the smallest dialog units a font gives (1.5 pixels a unit).
    ds.append(D(399, "Lunar Calendar", 407, 415,
                [C("group", 7100, "Date (UT)", 27, 345, 126, 46),
                 label(" Year", 50, 355, 30, cid=7106), label(" Month ", 95, 355, 35, cid=7104),
                 C("num", 7306, "", 40, 365, 35, 14), C("combo", 7303, "", 85, 365, 55, 150),
                 label(">>", 167, 367, 16, 14, cid=3601),
                 C("default", 7307, "Go", 190, 365, 45, 18), C("button", 7302, "OK", 295, 365, 45, 18),
                 C("button", 7301, "?", 350, 365, 30, 18)],
                "lunar calendar", style=VIEW_CHILD))

    ds.append(D(387, "Lunar Libration", 390, 225,
                [label("Year", 210, 40, 25, cid=7328), label("Month ", 260, 40, 30, cid=7329),
                 label(" Day ", 320, 40, 25, cid=7330),
                 C("num", 7331, "", 200, 53, 35, 14), C("combo", 7603, "", 245, 53, 55, 150),
                 C("num", 7333, "", 310, 53, 35, 14),
                 label(">>", 247, 90, 14, 14, cid=3601),
                 C("button", 7316, "Go", 262, 88, 35, 14), C("button", 7327, "?", 235, 140, 30, 14),
                 C("button", 7320, "OK", 285, 140, 50, 14)],
                "lunar libration", style=VIEW_CHILD))

    # ---- Help ----------------------------------------------------------------------------------
    topics = ["Ecliptic Latitude Longitude", "RA and Dec", "Perihelion", "Sidereal Day", "Solar Eclipse",
              "Annular Eclipse", "Alt-Az Coordinates", "Zenith", "Hour Angle", "Moon Phases", "Lunar Eclipse",
              "Conjunctions and Oppositions", "Equinox-Solstice", "Seasons"]
    ill = [C("group", 7006, "Illustrations", 5, 5, 130, 232)]
    for k, t in enumerate(topics):
        ill.append(C("radio", 7010 + 2 * k, t, 12, 18 + 15 * k, 118, 10))
    # The picture's place at the right holds the 575 x 500 picture with its sunken edge at 1.5
    # pixels a unit; the topic's text in full width under it.
    ill += [C("placed", 155, "", 145, 5, 385, 335),
            C("button", 7049, ">> Ecliptic - Equatorial View", 5, 245, 130, 16),
            label("", 5, 345, 523, 60, cid=156),
            C("default", 7048, "OK", 470, 408, 58, 16)]
    ds.append(D(390, "Illustrations", 535, 430, ill, "Illustrations, Notes and About"))

    notes = ["Universal Time (UT)", "Ecliptic Latitude Longitude", "RA and Dec", "Alt-Az Coordinates",
             "Sidereal Time", "Hour Angle"]
    nt = [C("group", 7050, "Notes", 5, 5, 120, 110)]
    for k, t in enumerate(notes):
        nt.append(C("radio", 7052 + 2 * k, t, 12, 18 + 15 * k, 108, 10))
    nt += [C("list", 7064, "", 132, 8, 330, 200), C("default", 7066, "OK", 410, 214, 50, 16)]
    ds.append(D(392, "Notes", 470, 236, nt, "Illustrations, Notes and About"))

    ds.append(D(374, "About Caelvex", 270, 140,
                [C("icon", -1, "IDR_ICON2", 12, 12, 21, 20),
                 label("Caelvex, Version 3.2", 45, 12, 215),
                 label("An astronomy simulation: the orrery, the Sun, the Moon", 45, 28, 215),
                 label("and the planets, tables, conversions and sky charts.", 45, 38, 215),
                 label("The calculations rest on a textbook of astronomical", 45, 54, 215),
                 label("algorithms, the VSOP87 planetary theory, the NREL Solar", 45, 64, 215),
                 label("Position Algorithm, the ELP-2000/82 lunar theory and", 45, 74, 215),
                 label("two further textbooks of practical astronomy.", 45, 84, 215),
                 C("default", 2210, "OK", 110, 112, 50, 16)],
                "Illustrations, Notes and About"))

    # ---- Minor planet ----------------------------------------------------------------------------
    ds.append(D(376, "Text Editor", 450, 280,
                [C("multiline", 5004, "", 30, 20, 390, 200, "WS_BORDER"),
                 C("button", 842, "Ephemeris", 30, 228, 60, 18),
                 C("button", 841, "Show Orbit", 96, 228, 60, 18),
                 C("button", 6018, "Save Orbital Elements As...", 162, 228, 120, 18),
                 C("button", 6014, "Close File", 300, 228, 60, 18),
                 C("button", 5002, "?", 380, 228, 40, 18),
                 C("button", 7432, "How to Get Data from the Minor Planet Center", 30, 252, 180, 18)],
                "minor planet text editor", x=0, y=0))

    ds.append(D(344, "Minor Planet Ephemeris", 480, 265,
                [C("group", 4005, "Start Date", 40, 7, 164, 46),
                 label(" Year", 59, 16, 30, cid=4016), label(" Month ", 106, 16, 35, cid=4014),
                 label(" Day ", 164, 16, 25, cid=4012),
                 C("num", 4010, "", 52, 28, 35, 14), C("combo", 4020, "", 96, 28, 55, 150),
                 C("num", 4006, "", 158, 28, 30, 14),
                 label("Number of Days", 238, 16, 60, cid=4034), C("num", 4046, "", 248, 28, 26, 14),
                 label(">>", 320, 29, 14, cid=2726),
                 C("default", 4004, "Go", 370, 20, 50, 24),
                 C("list", 4018, "", 40, 60, 401, 150),
                 C("button", 1, "&OK", 325, 222, 50, 24), C("button", 4048, "?", 386, 222, 30, 24),
                 C("button", 2, "Cancel", 600, 400, 0, 0)],
                "minor planet ephemeris"))

    ds.append(D(394, "Orbital Data", 450, 280,
                [C("multiline", 838, "", 30, 20, 390, 200, "WS_BORDER"), C("button", 844, "?", 300, 240, 40, 18)],
                "text editor files"))
    ds.append(D(395, "Observation Log", 450, 280,
                [C("multiline", 7406, "", 30, 20, 390, 200, "WS_BORDER"),
                 label("Number of Observations", 30, 226, 90), C("num", 7410, "", 30, 238, 40, 14),
                 label("(%) Percent Change", 125, 226, 80), C("edit", 7412, "", 125, 238, 40, 14),
                 C("button", 7414, "Calculate Orbital Elements and Show", 30, 258, 150, 16),
                 C("button", 7428, "?", 300, 240, 40, 18)],
                "text editor files"))

    # ---- Location ----------------------------------------------------------------------------------
    ds.append(D(366, "Set Location", 225, 185,
                [label("Latitude", 12, 10, 40, cid=1550), C("ro", 1554, "", 12, 22, 60, 14),
                 C("ro", 1594, "", 74, 22, 14, 14),
                 label("Longitude", 100, 10, 40, cid=1552), C("ro", 1556, "", 100, 22, 60, 14),
                 C("ro", 1595, "", 162, 22, 14, 14),
                 label("Location Name", 12, 45, 60, cid=1564), C("ro", 1566, "", 12, 57, 100, 14),
                 label(" Time Zone", 125, 45, 45, cid=1568), label("Offset Hours", 170, 45, 50, cid=1570),
                 C("ro", 1572, "", 125, 57, 40, 14),
                 label("Choose Location", 12, 85, 70, cid=1576), label("    From a List", 12, 95, 70, cid=1578),
                 C("combo", 1580, "", 85, 88, 110, 160),
                 C("default", 1562, "&OK", 60, 155, 50, 16), C("button", 1558, "?", 120, 155, 30, 16),
                 C("button", 2, "Cancel", 300, 170, 0, 0)],
                "observer location dialogs"))

    ds.append(D(367, "Set Your Location", 240, 160,
                [label("Latitude", 12, 10, 40, cid=7500), C("edit", 7508, "", 12, 22, 60, 14),
                 C("ro", 7504, "", 76, 22, 14, 14),
                 C("button", 7526, "N", 94, 22, 16, 14), C("button", 7528, "S", 112, 22, 16, 14),
                 label("Longitude", 12, 45, 40, cid=7502), C("edit", 7510, "", 12, 57, 60, 14),
                 C("ro", 7506, "", 76, 57, 14, 14),
                 C("button", 7530, "E", 94, 57, 16, 14), C("button", 7532, "W", 112, 57, 16, 14),
                 label("Location Name", 140, 10, 60, cid=7512), C("edit", 7514, "", 140, 22, 90, 14),
                 label(" Time Zone", 140, 45, 45, cid=7516), label("Offset Hours", 185, 45, 50, cid=7518),
                 C("edit", 7520, "", 140, 57, 40, 14),
                 label("Type the degrees without a sign (latitude 0 to 90, longitude 0 to 180) and press "
                       "N or S and E or W for the hemisphere.", 12, 82, 216, 30, cid=7534),
                 C("default", 7524, "&OK", 40, 125, 50, 16), C("button", 7525, "Cancel", 100, 125, 50, 16),
                 C("button", 7522, "?", 160, 125, 30, 16)],
                "observer location dialogs"))

    # ---- Conversions ---------------------------------------------------------------------------------
    ds.append(D(354, "Date-Time <> Julian Day Conversion", 227, 272,
                [label("Enter Calendar Date", 12, 8, 100, cid=1600),
                 label("Year", 14, 24, 30, cid=1606), label("Month", 70, 24, 30, cid=1602),
                 label("Day", 150, 24, 25, cid=1604),
                 C("num", 1618, "", 12, 36, 45, 14), C("combo", 1627, "", 66, 36, 70, 150),
                 C("num", 1614, "", 148, 36, 30, 14),
                 label("Hour", 14, 58, 30, cid=1608), label("Minute", 60, 58, 30, cid=1610),
                 label("Second", 106, 58, 30, cid=1612),
                 C("num", 1620, "", 12, 70, 35, 14), C("num", 1622, "", 58, 70, 35, 14),
                 C("edit", 1624, "", 104, 70, 35, 14, "ES_CENTER"),  # seconds take a fraction
                 C("default", 1632, "Convert to Julian Day", 12, 94, 100, 16),
                 label("Enter Julian Day Number", 12, 124, 100, cid=1628), C("edit", 1630, "", 12, 136, 100, 14),
                 C("button", 1634, "Convert to Calendar Date", 12, 158, 100, 16),
                 label("0 hours corresponds to Julian Day fraction of .5 ", 12, 186, 200, cid=1636),
                 label("12 hours corresponds to Julian Day fraction of .0 ", 12, 198, 200, cid=1636),
                 label("Dates are of the Gregorian calendar; a Julian Day before 1582 October 15 converts to a "
                       "date of the Julian calendar, then in use.", 12, 212, 205, 26, cid=1636),
                 C("button", 1638, "?", 120, 240, 30, 16), C("button", 1640, "OK", 160, 240, 50, 16),
                 C("button", 2, "Cancel", 300, 240, 0, 0)],
                "date and time conversions"))

    ds.append(D(362, "Greenwich Date-Time -> Sidereal Conversion", 270, 240,
                [label("Enter Date-Time at Greenwich (UT/GMT)", 12, 8, 160, cid=4900),
                 label("Year", 14, 24, 30, cid=4906), label("Month", 70, 24, 30, cid=4902),
                 label("Day", 150, 24, 25, cid=4904),
                 C("num", 4918, "", 12, 36, 45, 14), C("combo", 1627, "", 66, 36, 70, 150),
                 C("num", 4914, "", 148, 36, 30, 14),
                 label("Hour", 14, 58, 30, cid=4908), label("Minute", 60, 58, 30, cid=4910),
                 label("Second", 106, 58, 30, cid=4912),
                 C("num", 4920, "", 12, 70, 35, 14), C("num", 9222, "", 58, 70, 35, 14),
                 C("edit", 9224, "", 104, 70, 35, 14, "ES_CENTER"),  # seconds take a fraction
                 C("default", 4954, "Convert to Sidereal Time", 12, 94, 110, 16),
                 label("Mean Sidereal Time at Greenwich", 12, 124, 140, cid=4928),
                 label("Hour", 14, 138, 30, cid=4930), label("Minute", 60, 138, 30, cid=9232),
                 label("Second", 106, 138, 30, cid=9234),
                 C("ro", 4942, "", 12, 150, 35, 14), C("ro", 4944, "", 58, 150, 35, 14),
                 C("ro", 4946, "", 104, 150, 45, 14),
                 C("button", 4958, "?", 110, 205, 30, 16), C("button", 4959, "OK", 150, 205, 50, 16),
                 C("button", 2, "Cancel", 300, 205, 0, 0)],
                "date and time conversions"))

    ds.append(D(356, "DMS <> Degree Conversion", 195, 270,
                [label("Enter Degrees, Minutes, Seconds", 12, 8, 150, cid=4960),
                 label("Deg", 14, 24, 30, cid=4962), label("Min", 64, 24, 30, cid=4964),
                 label("Sec", 114, 24, 30, cid=4966),
                 C("edit", 4968, "", 12, 36, 40, 14, "ES_CENTER"), C("num", 4070, "", 62, 36, 40, 14),
                 C("edit", 4972, "", 112, 36, 55, 14),
                 C("button", 4974, "Convert DMS to Degrees", 12, 60, 110, 16),
                 label("Enter Degrees", 12, 100, 80, cid=4976), C("edit", 4980, "", 12, 112, 80, 14),
                 label("(degrees)", 98, 114, 40, cid=4982),
                 C("button", 4984, "Convert Degrees to DMS", 12, 136, 110, 16),
                 C("button", 4986, "?", 80, 235, 30, 16), C("default", 4988, "OK", 120, 235, 50, 16),
                 C("button", 2, "Cancel", 300, 235, 0, 0)],
                "angle and coordinate conversions"))

    ds.append(D(358, "Equatorial <> Ecliptic Conversion", 280, 300,
                [label("Enter Equatorial Coordinates", 12, 6, 150, cid=4600),
                 C("group", 4602, "Right Ascension", 10, 18, 130, 46),
                 label("Hrs", 18, 30, 25), label("Min", 58, 30, 25), label("Sec", 98, 30, 25),
                 C("edit", 4618, "", 16, 42, 35, 14), C("num", 4620, "", 56, 42, 35, 14),
                 C("edit", 4622, "", 96, 42, 38, 14),
                 C("group", 4610, "Declination", 146, 18, 126, 46),
                 label("+/-", 152, 30, 14, cid=4649), C("edit", 4650, "", 152, 42, 14, 14),
                 label("Deg", 172, 30, 25), label("Arcmin", 204, 30, 25), label("Arcsec", 236, 30, 28),
                 C("edit", 4624, "", 170, 42, 30, 14), C("num", 4626, "", 202, 42, 30, 14),
                 C("edit", 4628, "", 234, 42, 34, 14),
                 C("button", 4630, "Convert Equatorial to Ecliptic Coordinates", 10, 72, 170, 16),
                 label("Enter Ecliptic Coordinates", 12, 110, 150, cid=4632),
                 label("Longitude (lambda)", 12, 126, 80, cid=4636), C("edit", 4640, "", 100, 124, 70, 14),
                 label("(degrees)", 176, 126, 40, cid=4646),
                 label("Latitude (beta)", 12, 148, 80, cid=4634),
                 label("+/-", 80, 148, 14, cid=4651), C("edit", 4652, "", 96, 146, 0, 14),
                 C("edit", 4638, "", 100, 146, 70, 14), label("(degrees)", 176, 148, 40, cid=4644),
                 C("button", 4642, "Convert Ecliptic to Equatorial Coordinates", 10, 172, 170, 16),
                 C("default", 1, "&OK", 160, 265, 50, 16), C("button", 4648, "?", 220, 265, 30, 16),
                 C("button", 2, "Cancel", 400, 265, 0, 0)],
                "angle and coordinate conversions"))
    return ds


def fix_latitude_sign_edit(ds):
    # The ecliptic latitude's sign edit is narrow, left of the latitude.
    for d in ds:
        if d.did == 358:
            for c in d.controls:
                if c.cid == 4652:
                    c.x, c.w = 80, 14
                if c.cid == 4651:
                    c.x, c.y = 80, 136
                if c.kind == "label" and c.text == "Latitude (beta)":
                    c.w = 66


def group_radio_buttons(ds):
    """Each run of radio buttons in a template's order is one group for the arrow keys: WS_GROUP
    on its first button and on the control after its last, where the dialog manager's walk
    through the group stops (without it the arrows ran on into the next group or control)."""
    for d in ds:
        previous = None
        for c in d.controls:
            radio = c.kind == "radio"
            if radio != (previous is not None and previous.kind == "radio"):
                c.extra = join_flags(c.extra, "WS_GROUP")
            previous = c


# Controls with a command that stay outside their dialog's visible area, and why the user still
# reaches what they do. Any other push button, check box or radio button must lie inside its dialog.
DATA_PAGES = (304, 310, 325)
TABLE_PAGES = (305, 306, 308, 312, 314, 316, 318, 320, 324, 326, 328, 340)
CONVERSIONS = (354, 356, 358, 362)


def hidden_reason(d, c):
    did, cid = d.did, c.cid
    if did in (378, 380, 382) and cid == 1:
        return "shared OK; the window's visible OK closes it"
    if did in DATA_PAGES + TABLE_PAGES and cid in (1, 2):
        return "shared OK/Cancel of a page; its window's visible OK closes it, Esc cancels"
    if did in CONVERSIONS + (344, 366) and cid == 2:
        return "Cancel of size 0: Esc and the close box send it"
    return None


def inside(c, d):
    return c.w > 1 and c.h > 1 and c.x >= 0 and c.y >= 0 and c.x + c.w <= d.w and c.y + c.h <= d.h


def hidden_commands(ds):
    """(dialog, control, reason) for every command control outside its dialog; reason None is a fault."""
    out = []
    for d in ds:
        for c in d.controls:
            if c.kind in ("button", "default", "check", "radio") and not inside(c, d):
                out.append((d, c, hidden_reason(d, c)))
    return out


def visible(c, d):
    return c.w > 1 and c.h > 1 and c.x < d.w and c.y < d.h and c.x + c.w > 0


def overlaps(a, b):
    return a.x < b.x + b.w and b.x < a.x + a.w and a.y < b.y + b.h and b.y < a.y + a.h


def report_overlaps(ds):
    found = []
    for d in ds:
        cs = [c for c in d.controls if visible(c, d) and c.kind not in ("group", "frame")]
        for i, a in enumerate(cs):
            for b in cs[i + 1:]:
                if not overlaps(a, b):
                    continue
                # a combo's height includes its drop-down list: only its closed box counts
                if a.kind == "combo" or b.kind == "combo":
                    aa = C(a.kind, a.cid, a.text, a.x, a.y, a.w, 14 if a.kind == "combo" else a.h)
                    bb = C(b.kind, b.cid, b.text, b.x, b.y, b.w, 14 if b.kind == "combo" else b.h)
                    if not overlaps(aa, bb):
                        continue
                found.append((d.did, a.cid, a.text, b.cid, b.text))
    return found


def templates_header(ds):
    """The C++ header of the templates as the tests compare them with the built resource."""
    out = ["// The dialog templates of Caelvex as tools/gen_caelvex_dialogs.py means them, written by it",
           "// with caelvex/resources/dialogs.rc (edit the script): each template's style and place, and",
           "// its controls in the template's order with their ids, whole styles (the resource compiler",
           "// adds WS_CHILD | WS_VISIBLE to every control) and places in dialog units, and whether a",
           "// control stays outside its dialog on purpose (a command the user reaches another way).",
           "#pragma once",
           "#include <windows.h>",
           "",
           "#include <commctrl.h>",
           "",
           '#include "ResourceIds.h"',
           "",
           "struct GeneratedDialog {",
           "    int id;",
           "    DWORD style;",
           "    short x, y, width, height;",
           "    int controlCount; // its controls: the next controlCount rows of kGeneratedControls",
           "};",
           "",
           "struct GeneratedControl {",
           "    int dialog;",
           "    int id;",
           "    DWORD style;",
           "    short x, y, width, height;",
           "    bool keptOutside;",
           "};",
           "",
           "inline constexpr GeneratedDialog kGeneratedDialogs[] = {"]
    for d in ds:
        out.append(f"    {{{dialog_name(d.did)}, {d.style}, {d.x}, {d.y}, {d.w}, {d.h}, {len(d.controls)}}},")
    out += ["};", "", "inline constexpr GeneratedControl kGeneratedControls[] = {"]
    for d in ds:
        for c in d.controls:
            kept = "true" if hidden_reason(d, c) is not None else "false"
            out.append(f"    {{{dialog_name(d.did)}, {control_name(d.did, c.cid)}, WS_CHILD | WS_VISIBLE | {c.style()}, "
                       f"{c.x}, {c.y}, {c.w}, {c.h}, {kept}}},")
    out += ["};", ""]
    return "\n".join(out)


def write_or_check(path, text, encoding):
    """Writes the file, or with --check says whether it holds the text; False when it does not."""
    if "--check" in sys.argv:
        with open(path, encoding=encoding, newline="\n") as f:
            if f.read() != text:
                print(f"{path} is not what this script writes: run it")
                return False
        return True
    with open(path, "w", encoding=encoding, newline="\n") as f:
        f.write(text)
    return True


def main():
    ds = dialogs()
    fix_latitude_sign_edit(ds)
    group_radio_buttons(ds)
    ids = [d.did for d in ds]
    assert len(ids) == len(set(ids)), "a dialog id twice"
    out = ["// Dialog templates of Caelvex. Written by tools/gen_caelvex_dialogs.py; edit that script.",
           "#include <windows.h>", "#include <commctrl.h>", '#include "ResourceIds.h"', ""]
    out += [d.rc() + "\n" for d in ds]
    if not write_or_check(DIALOGS_RC, "\n".join(out), "cp1252"):
        return 1
    if not write_or_check(TEMPLATES_H, templates_header(ds), "ascii"):
        return 1
    if not write_or_check(SELECT_PLANETS_IDS_H, select_planets_header(), "ascii"):
        return 1
    problems = report_overlaps(ds)
    for p in problems:
        print("overlap in dialog %d: %s %r / %s %r" % p)
    status = 0
    for d, c, reason in hidden_commands(ds):
        if reason is None:
            print(f"dialog {d.did} {d.caption!r}: {c.cid} {c.text!r} is outside the dialog")
            status = 1
        elif "--hidden" in sys.argv:
            print(f"{d.did} {d.caption!r}: {c.cid} {c.text!r} stays hidden: {reason}")
    print(f"{len(ds)} dialogs {'checked' if '--check' in sys.argv else 'written'}")
    return status


if __name__ == "__main__":
    sys.exit(main())
