#!/usr/bin/python3
"""Reads the accessibility tree of the running program as a screen reader
does and checks that every control says what it is.

    accessibility_tree.py PELU_PID

Walks every window of the process with the PID, reached from the keyboard as
a user would: the main window with each view of the View menu, then each
dialog of the File menu, and About by its F1 key. Checks that
  - every control (button, toggle, field, list, table, picture, gauge...)
    has a name;
  - no two buttons of one window have the same name;
  - the map says what it shows, the station table reads its headers, and the
    Tab key goes through the Location Settings dialog line by line.
Prints the controls it found, named and unnamed, and exits 1 when a check
fails, 77 when the accessibility bus cannot be reached.
"""
import subprocess
import sys
import time

try:
    import pyatspi
except ImportError:
    print("pyatspi missing: skipped")
    sys.exit(77)

# The roles a listener meets as controls. Text labels name themselves by
# their text, and containers (panels, scroll areas) are not controls.
CONTROL_ROLES = {
    pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TOGGLE_BUTTON, pyatspi.ROLE_CHECK_BOX,
    pyatspi.ROLE_RADIO_BUTTON, pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_SPIN_BUTTON,
    pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY, pyatspi.ROLE_PASSWORD_TEXT, pyatspi.ROLE_LIST,
    pyatspi.ROLE_LIST_BOX, pyatspi.ROLE_TABLE, pyatspi.ROLE_TREE_TABLE, pyatspi.ROLE_IMAGE,
    pyatspi.ROLE_ICON, pyatspi.ROLE_PROGRESS_BAR, pyatspi.ROLE_SLIDER, pyatspi.ROLE_DIAL,
    pyatspi.ROLE_LEVEL_BAR, pyatspi.ROLE_ANIMATION, pyatspi.ROLE_CANVAS,
    pyatspi.ROLE_DOCUMENT_FRAME, pyatspi.ROLE_DOCUMENT_WEB,
}
BUTTON_ROLES = {pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TOGGLE_BUTTON, pyatspi.ROLE_CHECK_BOX}
# Inside a control: its own parts (the items of a list, the cells of a
# table, the line of a combo box) are read with it.
PART_OWNERS = {pyatspi.ROLE_LIST, pyatspi.ROLE_LIST_BOX, pyatspi.ROLE_TABLE,
               pyatspi.ROLE_TREE_TABLE, pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_SPIN_BUTTON,
               pyatspi.ROLE_MENU_BAR, pyatspi.ROLE_SCROLL_BAR, pyatspi.ROLE_TEXT,
               pyatspi.ROLE_IMAGE}


def find_app(pid, seconds=20):
    end = time.time() + seconds
    while time.time() < end:
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            try:
                if app is not None and app.get_process_id() == pid:
                    return app
            except Exception:
                pass
        time.sleep(0.3)
    return None


def is_leaf_filler(node):
    """A widget painted by the program itself that reports no role: a
    picture, lamp or gauge nobody described."""
    return node.getRole() in (pyatspi.ROLE_FILLER, pyatspi.ROLE_UNKNOWN,
                              pyatspi.ROLE_PANEL) and node.childCount == 0


def walk(node, window, found, depth=0):
    if depth > 40:
        return
    try:
        role = node.getRole()
    except Exception:
        return
    if role in CONTROL_ROLES or is_leaf_filler(node):
        found.append((window, node.getRoleName(), node.name or "", node))
    if role in PART_OWNERS:
        return
    for i in range(node.childCount):
        try:
            child = node.getChildAtIndex(i)
        except Exception:
            continue
        if child is not None:
            walk(child, window, found, depth + 1)


def windows(app):
    # Windows made since the last look (a dialog loaded on demand) show up
    # only when the cached list of the application's children is dropped.
    try:
        app.clear_cache()
    except Exception:
        pass
    return [app.getChildAtIndex(i) for i in range(app.childCount)]


def showing_window(app, title=None):
    for w in windows(app):
        try:
            if (title is None or (w.name or "").startswith(title)) and w.getState().contains(pyatspi.STATE_SHOWING):
                return w
        except Exception:
            pass
    return None


def keys(*names):
    for n in names:
        subprocess.run(["xdotool", "key", "--clearmodifiers", n], check=False)
        time.sleep(0.4)


def wait_window(app, title=None, seconds=10):
    end = time.time() + seconds
    while time.time() < end:
        w = showing_window(app, title)
        if w is not None:
            return w
        time.sleep(0.2)
    return None


def main_window(pid):
    """The X window of the program's main window: its largest one (the
    title follows the weather)."""
    ids = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid)],
                         check=False, capture_output=True, text=True).stdout.split()
    best, best_area = None, 0
    for i in ids:
        geometry = subprocess.run(["xdotool", "getwindowgeometry", "--shell", i], check=False,
                                  capture_output=True, text=True).stdout
        size = dict(line.split("=", 1) for line in geometry.split() if "=" in line)
        area = int(size.get("WIDTH", 0)) * int(size.get("HEIGHT", 0))
        if area > best_area:
            best, best_area = i, area
    return best


def focus(window):
    subprocess.run(["xdotool", "windowfocus", "--sync", window], check=False)
    time.sleep(0.3)


def main():
    pid = int(sys.argv[1])
    try:
        pyatspi.Registry.getDesktop(0).childCount
    except Exception as e:  # the bus is not there
        print("no accessibility bus (%s): skipped" % e)
        return 77
    app = find_app(pid)
    if app is None:
        print("the program did not show itself on the accessibility bus")
        return 1
    if wait_window(app, None, 20) is None:
        print("no main window in the accessibility tree")
        return 1
    main_x = main_window(pid)

    controls = {}  # (window, path of objects) -> entry; each control once

    def collect():
        found = []
        for w in windows(app):
            walk(w, (w.path, w.name or "(untitled)"), found)
        for (_, window), role, name, node in found:
            controls[node.path] = (window, role, name, where(node))
        return found

    problems = []
    collect()
    # Every view of the View menu, by its mnemonic.
    for letter in "lcmdaws":
        focus(main_x)
        keys("alt+v", letter)
        time.sleep(1.0)
        found = collect()
        check_alike(found, problems)
        if letter == "c":
            check_table_headers(found, problems)
        if letter == "m":
            check_named(found, "Temperature map, United States", problems)
    # The dialogs of the File menu, each closed again with Escape or its OK.
    for letter, title in (("l", "Location Settings"), ("u", "Units"),
                          ("c", "CSV Data Log"), ("p", "Program Options")):
        focus(main_x)
        keys("alt+f", letter)
        if wait_window(app, title) is None:
            problems.append("File menu: the %s dialog did not open from the keyboard" % title)
            continue
        check_alike(collect(), problems)
        if title == "Location Settings":
            check_tab_order(app, title, LOCATION_TAB_ORDER, problems)
        keys("Escape")
    focus(main_x)
    keys("F1")  # the shortcut the Help menu shows beside About
    if wait_window(app, "About ") is None:
        problems.append("F1: About did not open (windows: %s)"
                        % ", ".join("%s%s" % (w.name, "" if w.getState().contains(
                            pyatspi.STATE_SHOWING) else " (hidden)") for w in windows(app)))
    check_alike(collect(), problems)

    named = [c for c in controls.values() if c[2].strip()]
    unnamed = [c for c in controls.values() if not c[2].strip()]
    for window, role, name, _ in sorted(controls.values()):
        print("%-20s %-16s %s" % (window, role, name or "<no name>"))
    for window, role, _, place in unnamed:
        problems.append("%s: a %s without a name, in %s" % (window, role, place))
    print("controls: %d, named: %d, without a name: %d"
          % (len(controls), len(named), len(unnamed)))
    for p in sorted(set(problems)):
        print("FAIL", p)
    return 1 if problems else 0


def where(node):
    """The roles and names of a node's containers, for the report."""
    parts = []
    try:
        node = node.parent
        while node is not None and node.getRole() != pyatspi.ROLE_APPLICATION and len(parts) < 4:
            parts.append("%s '%s'" % (node.getRoleName(), node.name or ""))
            node = node.parent
    except Exception:
        pass
    return " < ".join(parts)


# The Tab key through the Location Settings dialog: lines from the top, each
# from the left.
LOCATION_TAB_ORDER = ["City", "State", "Zip code", "WMO station", "Lock longitude and latitude",
                      "Help on locking the position", "Longitude", "Latitude", "Update Location",
                      "Find weather", "Find...", "Go Home", "OK"]


def focused_name(window):
    stack = [window]
    while stack:
        node = stack.pop()
        try:
            if node.getState().contains(pyatspi.STATE_FOCUSED) and node.getRole() not in (
                    pyatspi.ROLE_FRAME, pyatspi.ROLE_DIALOG):
                return node.name
            stack.extend(node.getChildAtIndex(i) for i in range(node.childCount))
        except Exception:
            continue
    return None


def check_tab_order(app, title, expected, problems):
    window = showing_window(app, title)
    seen = []
    for _ in range(len(expected) + 1):
        seen.append(focused_name(window))
        keys("Tab")
    if expected[0] in seen:
        start = seen.index(expected[0])
        seen = (seen[start:] + seen[:start])[:len(expected)]
    if seen != expected:
        problems.append("%s: the Tab key goes %s" % (title, seen))


def showing(node):
    try:
        return node.getState().contains(pyatspi.STATE_SHOWING)
    except Exception:
        return False


def check_named(found, name, problems):
    """A picture says what it shows."""
    if not any(n == name and showing(node) for _, _, n, node in found):
        problems.append('no picture named "%s" on screen' % name)


def check_table_headers(found, problems):
    """The station table reads its column headers with its cells."""
    tables = [node for _, role, _, node in found if role == "table" and showing(node)]
    if not tables:
        problems.append("no station table on screen")
        return
    table = tables[0].queryTable()
    headers = [table.getColumnDescription(c) for c in range(table.nColumns)]
    if headers[:3] != ["Station", "Time", "City"]:
        problems.append("the station table's headers read %s" % headers)


def check_alike(found, problems):
    # Counted by object: the bus's cache can list a child twice while a view
    # is being shown, and one button met twice is still one button.
    seen = {}
    for (window, _), role, name, node in found:
        try:
            showing = node.getState().contains(pyatspi.STATE_SHOWING)
        except Exception:
            continue
        if role not in ("push button", "toggle button", "check box") or not name or not showing:
            continue
        seen.setdefault((window, name), set()).add(node.path)
    for (window, name), paths in seen.items():
        if len(paths) > 1:
            problems.append('%s: %d buttons all named "%s"' % (window, len(paths), name))


if __name__ == "__main__":
    sys.exit(main())
