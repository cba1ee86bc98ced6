#!/usr/bin/python3
# SPDX-License-Identifier: MIT
# Reads the running program over the AT-SPI bus as a screen reader does and
# prints one line a check, "PASS name" or "FAIL name: what was found". The
# display and the session bus come from the environment; keys are typed with
# xdotool. The last step ends the program with its exit key, so that the
# caller can read the settings file it wrote.
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

failures = 0


def check(name, ok, found=""):
    global failures
    if not ok:
        failures += 1
    print(("PASS " if ok else "FAIL ") + name + ("" if ok else ": " + str(found)), flush=True)


def wait_for(condition, timeout=20.0):
    end = time.time() + timeout
    while time.time() < end:
        value = condition()
        if value:
            return value
        time.sleep(0.1)
    return None


def key(name):
    subprocess.run(["xdotool", "key", "--clearmodifiers", name], check=False)


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and "kvfont16" in (app.name or ""):
            return app
    return None


def descendants(root, skip_tables=True):
    """Every object below root, depth first; a table's cells are not walked."""
    stack = [root]
    while stack:
        node = stack.pop()
        yield node
        try:
            if skip_tables and node.getRole() == pyatspi.ROLE_TABLE:
                continue
            count = node.childCount
        except Exception:
            continue
        for i in reversed(range(count)):
            child = node.getChildAtIndex(i)
            if child is not None:
                stack.append(child)


def find(root, role, name=None):
    for node in descendants(root):
        try:
            if node.getRole() == role and (name is None or node.name == name):
                return node
        except Exception:
            pass
    return None


def window(app, role, name):
    for i in range(app.childCount):
        w = app.getChildAtIndex(i)
        try:
            if w is not None and w.getRole() == role and w.name == name and \
               w.getState().contains(pyatspi.STATE_SHOWING):
                return w
        except Exception:
            pass
    return None


def active(node):
    """Whether the window is the active one, so that keys reach it."""
    try:
        return node.getState().contains(pyatspi.STATE_ACTIVE)
    except Exception:
        return False


def text_of(node):
    t = node.queryText()
    return t.getText(0, t.characterCount)


# Every event the checks look at comes through one listener, registered at
# the start: the program's bridge sends only the kinds a listener asked for,
# and learns of a new listener with a delay.
EVENT_TYPES = ["object:state-changed:focused", "object:property-change:accessible-name",
               "object:property-change:accessible-value"]
events = []


def listener(event):
    try:
        events.append((event.type, event.source.name, event.source.getRole()))
    except Exception:
        pass


for t in EVENT_TYPES:
    pyatspi.Registry.registerEventListener(listener, t)


def run_loop(seconds, until=None):
    """Delivers events for up to the time; with until, from a little after the
    first event it holds for."""
    state = {"stopping": False}

    def stop():
        pyatspi.Registry.stop()
        return False

    def poll():
        if state["stopping"]:
            return False
        if until and any(until(e) for e in events):
            state["stopping"] = True
            # Long enough for a second, unwanted event of the same change.
            GLib.timeout_add(400, stop)
            return False
        return True

    GLib.timeout_add(50, poll)
    GLib.timeout_add(int(seconds * 1000), stop)
    pyatspi.Registry.start()


def record(event_types, seconds, during=None, until=None):
    """The events of these types that come within the time after during() ran,
    as (type, source name, role)."""
    run_loop(0.3)  # what came before
    events.clear()
    if during:
        during()
    run_loop(seconds, until=until)
    return [e for e in events if e[0] in event_types]


app = wait_for(application, 30)
check("the program is on the accessibility bus", app is not None)
if app is None:
    sys.exit(1)

main = wait_for(lambda: window(app, pyatspi.ROLE_FRAME, "Kolvex Font-Viewer"), 20)
check("the main window is a frame named by its title", main is not None,
      [(app.getChildAtIndex(i).getRoleName(), app.getChildAtIndex(i).name) for i in range(app.childCount)])
if main is None:
    sys.exit(1)

# The number fields: spin buttons named by their labels, with a value.
fields = {}
for name, value in (("Höhe", 10), ("Winkel", 0), ("Fett", 400), ("Orientierung", 0)):
    spin = find(main, pyatspi.ROLE_SPIN_BUTTON, name)
    fields[name] = spin
    check("spin button " + name, spin is not None)
    if spin is not None:
        check("spin button %s reads %d" % (name, value), int(spin.queryValue().currentValue) == value,
              spin.queryValue().currentValue)
        check("spin button %s shows its value as text" % name, text_of(spin) == str(value), text_of(spin))
check("no field is a bare text", find(main, pyatspi.ROLE_TEXT, "Höhe") is None)

# A value set through the bus reaches the field.
height = fields["Höhe"]
if height is not None:
    height.queryValue().currentValue = 27
    check("a height set by the screen reader shows in the field",
          wait_for(lambda: text_of(height) == "27", 5) is not None, text_of(height))

# The lists of the "..." panel: named by what they choose, their item their text.
for name, item in (("Zeichensatz", "DEFAULT_CHARSET"), ("Qualität", "DEFAULT_QUALITY"),
                   ("Ausgabegenauigkeit", "OUT_DEFAULT_PRECIS"),
                   ("Beschneidungsgenauigkeit", "CLIP_DEFAULT_PRECIS"),
                   ("Zeichenabstand", "DEFAULT_PITCH"), ("Schriftfamilie", "FF_DONTCARE")):
    combo = find(main, pyatspi.ROLE_COMBO_BOX, name)
    check("combo box " + name, combo is not None)
    if combo is not None:
        check("combo box %s reads %s" % (name, item), text_of(combo) == item, text_of(combo))
panel = find(main, pyatspi.ROLE_PANEL, "Zusätzliche Einstellungen zum Font")
check("the \"...\" panel is a panel, no frame", panel is not None)

# The buttons: named by their hints, their key with them.
for role, name, binding in ((pyatspi.ROLE_PUSH_BUTTON, "Drucken", "Strg+P"),
                            (pyatspi.ROLE_PUSH_BUTTON, "Info...", "Strg+I"),
                            (pyatspi.ROLE_CHECK_BOX, "Kursiv", "Strg+Umschalt+K")):
    button = find(main, role, name)
    check("button " + name, button is not None)
    if button is not None:
        action = button.queryAction()
        check("button %s tells its key %s" % (name, binding), action.getKeyBinding(0) == binding,
              action.getKeyBinding(0))

# The grid: a table of one column, each row one cell with number, family and
# "kein TrueType" for the others.
table = find(main, pyatspi.ROLE_TABLE, "Schriften")
check("the grid is a table", table is not None)
if table is not None:
    t = table.queryTable()
    check("the grid has one column", t.nColumns == 1, t.nColumns)
    names = [t.getAccessibleAt(r, 0).name for r in range(t.nRows)]
    check("row 1 is read with its number and family", names[:1] == ["1, DejaVu Sans"], names[:1])
    check("the bitmap family's row says it is not TrueType",
          "4, Kolvex Bitmap, kein TrueType" in names, names)
    check("a TrueType family's row says nothing more",
          all(n.endswith("kein TrueType") == ("Kolvex Bitmap" in n) for n in names), names)

    # Moving down the grid: each row's cell takes the focus once.
    wait_for(lambda: active(main), 10)
    key("shift+Tab")  # from the height field to the grid
    check("Shift+Tab goes from the height field to the grid",
          wait_for(lambda: table.getState().contains(pyatspi.STATE_FOCUSED), 10) is not None)
    focused = record(["object:state-changed:focused"], 5.0, during=lambda: key("Down"),
                     until=lambda e: e[2] == pyatspi.ROLE_TABLE_CELL)
    cells = [n for (e, n, r) in focused if r == pyatspi.ROLE_TABLE_CELL]
    # (The first row's cell may still be told, late, from the grid's focus.)
    check("Down focuses the next row's cell, once",
          cells.count(names[1]) == 1 and set(cells) <= {names[0], names[1]}, focused)

    def families():
        t = table.queryTable()
        return [t.getAccessibleAt(r, 0).name.split(", ")[1] for r in range(t.nRows)]

    everyone = [n.split(", ")[1] for n in names]

    # Finding: Ctrl+F opens the find field, named by its caption; a few letters
    # keep the families whose name holds them and the count reads "n von m";
    # Escape closes the field and brings every family back.
    key("ctrl+f")
    field = wait_for(lambda: find(main, pyatspi.ROLE_TEXT, "Suchen"), 5)
    check("Ctrl+F opens the find field, a text named Suchen", field is not None)
    check("the find field lies in a panel named Suche", find(main, pyatspi.ROLE_PANEL, "Suche") is not None)
    if field is not None:
        check("the find field has the focus",
              wait_for(lambda: field.getState().contains(pyatspi.STATE_FOCUSED), 5) is not None)
        subprocess.run(["xdotool", "type", "--delay", "60", "kolvex"], check=False)
        found = [f for f in everyone if "kolvex" in f.lower()]
        check("the find field reads what was typed", wait_for(lambda: text_of(field) == "kolvex", 5) is not None,
              text_of(field))
        check("the grid keeps the families whose name holds the letters",
              wait_for(lambda: families() == found, 5) is not None, families())
        count = "%d von %d" % (len(found), len(everyone))
        check("the count reads " + count, wait_for(lambda: find(main, pyatspi.ROLE_LABEL, count), 5) is not None)
        key("Escape")
        check("Escape closes the find field and every family is back",
              wait_for(lambda: families() == everyone and
                       not field.getState().contains(pyatspi.STATE_SHOWING), 5) is not None, families())
        check("the focus is back in the grid",
              wait_for(lambda: table.getState().contains(pyatspi.STATE_FOCUSED), 5) is not None)

    # The filter panel: Ctrl+L opens it; each choice a check box named by its
    # text, the languages a list of their names; ticking "Bitmap" through the
    # bus keeps the bitmap family only; Escape closes it, the grid focused.
    key("ctrl+l")
    filters = wait_for(lambda: find(main, pyatspi.ROLE_PANEL, "Filter"), 5)
    check("Ctrl+L opens the filter panel, a panel named Filter", filters is not None)
    if filters is not None:
        boxes = {}
        for name in ("Serifen", "Serifenlos", "Festbreite", "Schreibschrift", "Dekorativ", "Symbole", "Unbekannt",
                     "mit Kursiv", "mit Fett", "Variabel", "Farbige Zeichen",
                     "TrueType", "OpenType CFF", "Type 1 (PostScript)", "Bitmap"):
            boxes[name] = find(filters, pyatspi.ROLE_CHECK_BOX, name)
        check("every choice of the panel is a check box named by its text",
              all(boxes.values()), [n for n, b in boxes.items() if b is None])
        languages = find(filters, pyatspi.ROLE_LIST, "Sprachen")
        check("the languages are a list named Sprachen", languages is not None)
        if languages is not None:
            items = [languages.getChildAtIndex(i).name for i in range(languages.childCount)]
            check("the list names the languages in German",
                  len(items) >= 200 and "Deutsch" in items and "Armenisch" in items, items[:10])
        bitmap = boxes["Bitmap"]
        if bitmap is not None:
            bitmap.queryAction().doAction(0)
            check("ticking Bitmap through the bus ticks the box",
                  wait_for(lambda: bitmap.getState().contains(pyatspi.STATE_CHECKED), 5) is not None)
            check("the grid keeps the bitmap family only",
                  wait_for(lambda: families() == ["Kolvex Bitmap"], 5) is not None, families())
            bitmap.queryAction().doAction(0)
            check("unticking it brings every family back",
                  wait_for(lambda: families() == everyone, 5) is not None, families())
        key("Escape")
        check("Escape closes the filter panel",
              wait_for(lambda: not filters.getState().contains(pyatspi.STATE_SHOWING), 5) is not None)
        check("the focus is back in the grid after the panel",
              wait_for(lambda: table.getState().contains(pyatspi.STATE_FOCUSED), 5) is not None)

    # Marking: Space marks the current row, whose cell then says so. The
    # bitmap family is current: the filter left it alone in the list, and
    # widening the list again keeps the current family.
    key("space")
    bitmap_row = everyone.index("Kolvex Bitmap")

    def row_names():
        t = table.queryTable()
        return [t.getAccessibleAt(r, 0).name for r in range(t.nRows)]

    check("Space marks the current row and its cell reads markiert",
          wait_for(lambda: row_names()[bitmap_row] == names[bitmap_row] + ", markiert", 5) is not None, row_names())
    check("no other row reads markiert",
          all(not c.endswith("markiert") for r, c in enumerate(row_names()) if r != bitmap_row), row_names())

    # The OpenType features: Ctrl+Shift+O opens their window; a line set in
    # its named field and taken with Enter, a row whose face lacks a feature
    # turned on says which, a row whose face has it says nothing of it.
    key("ctrl+shift+o")
    features = wait_for(lambda: window(app, pyatspi.ROLE_DIALOG, "OpenType-Merkmale"), 10)
    check("Ctrl+Shift+O opens the OpenType features", features is not None)
    if features is not None:
        wait_for(lambda: active(features), 10)
        line = find(features, pyatspi.ROLE_TEXT, "Merkmale") or find(features, pyatspi.ROLE_ENTRY, "Merkmale")
        check("the features' line is a text field named Merkmale", line is not None)
        check("the common features are a list named Häufige Merkmale",
              find(features, pyatspi.ROLE_LIST, "Häufige Merkmale") is not None)
        if line is not None:
            line.queryEditableText().setTextContents("sups")
            check("the line takes a text set through the bus",
                  wait_for(lambda: text_of(line) == "sups", 5) is not None, text_of(line))
        key("Return")
        check("Enter takes the line and closes the window",
              wait_for(lambda: window(app, pyatspi.ROLE_DIALOG, "OpenType-Merkmale") is None, 10) is not None)
        dejavu = everyone.index("DejaVu Sans")
        liberation = everyone.index("Liberation Sans")
        check("a row whose face lacks a feature turned on names it",
              wait_for(lambda: row_names()[dejavu].endswith(", fehlende OpenType-Merkmale: sups – Hochgestellt"), 5)
              is not None, row_names())
        check("a row whose face has the feature says nothing of it",
              "OpenType" not in row_names()[liberation], row_names())

# The information dialog: figures change values, not names, at most once a second.
key("ctrl+i")
about = wait_for(lambda: window(app, pyatspi.ROLE_DIALOG, "Infos"), 10)
check("Ctrl+I opens the information dialog", about is not None)
if about is not None:
    wait_for(lambda: active(about), 10)
    pages = find(about, pyatspi.ROLE_SPIN_BUTTON, "Seite")
    check("the page arrows are a spin button", pages is not None)
    check("the web address is a link", find(about, pyatspi.ROLE_LINK) is not None)
    key("Next")
    free = wait_for(lambda: find(about, pyatspi.ROLE_LABEL, "Frei"), 5)
    check("the free memory figure keeps the name Frei", free is not None)
    if free is not None:
        # (The page's timer reads the figures within a tenth of a second.)
        shown = wait_for(lambda: text_of(free).endswith(" Mb"), 5)
        check("the free memory figure is its value", shown is not None and free.queryValue().currentValue > 0,
              text_of(free))
    for name in ("Gefüllt", "System", "User", "GDI"):
        gauge = find(about, pyatspi.ROLE_PROGRESS_BAR, name)
        check("gauge %s is a progress bar" % name, gauge is not None)
    seconds = 2.2
    events = record(["object:property-change:accessible-name", "object:property-change:accessible-value"],
                    seconds)
    renamed = [n for (e, n, r) in events if e.endswith("accessible-name")]
    check("no figure changes its name", not renamed, renamed)
    values = {}
    for (e, n, r) in events:
        if e.endswith("accessible-value"):
            values[n] = values.get(n, 0) + 1
    check("each figure tells its value at most once a second",
          all(count <= seconds + 1 for count in values.values()), values)
    key("Escape")
    check("Escape closes the information dialog",
          wait_for(lambda: window(app, pyatspi.ROLE_DIALOG, "Infos") is None, 10) is not None)

# The help window: a frame with a document whose links take the focus.
key("F1")
help_window = wait_for(lambda: window(app, pyatspi.ROLE_FRAME, "Kolvex Font-Viewer – Hilfe"), 10)
check("F1 opens the help window, a frame", help_window is not None)
if help_window is not None:
    wait_for(lambda: active(help_window), 10)
    contents = find(help_window, pyatspi.ROLE_PUSH_BUTTON, "Inhalt")
    wait_for(lambda: contents is not None and contents.getState().contains(pyatspi.STATE_FOCUSED), 10)
    document = wait_for(lambda: find(help_window, pyatspi.ROLE_DOCUMENT_FRAME), 5)
    check("the help viewer is a document", document is not None)
    if document is not None:
        check("the document is named by its title", bool(document.name), document.name)
        links = [document.getChildAtIndex(i) for i in range(document.childCount)]
        check("the document's links are objects", len(links) >= 10 and
              all(link.getRole() == pyatspi.ROLE_LINK for link in links), len(links))
        key("Tab")  # from the contents button to the document
        check("Tab goes from the contents button to the document",
              wait_for(lambda: document.getState().contains(pyatspi.STATE_FOCUSED), 10) is not None)
        focused = record(["object:state-changed:focused"], 5.0, during=lambda: key("Tab"),
                         until=lambda e: e[2] == pyatspi.ROLE_LINK)
        reached = [n for (e, n, r) in focused if r == pyatspi.ROLE_LINK]
        check("Tab in the document announces its first link", reached[:1] == [links[0].name], focused)
    key("Escape")
    check("Escape closes the help window",
          wait_for(lambda: window(app, pyatspi.ROLE_FRAME, "Kolvex Font-Viewer – Hilfe") is None, 10)
          is not None)

# The main window's exit key ends the program; it saves the settings.
key("ctrl+q")
sys.exit(1 if failures else 0)
