#!/usr/bin/python3
"""The program as assistive technology and a taskbar meet it: over AT-SPI, as
a screen reader reads it, the window is a frame named by its caption, every
control is found by its name and says what it is for, and the two fields are
labelled by their captions; once in English and once in Japanese. The window
carries the program's icon for a taskbar, and on a GTK desktop the save
dialog is the desktop's own. Run it inside ime_session.sh, which
gives it an X server and a session bus:

    ime_session.sh accessibility_e2e_test.py QUILLREEL
"""

import os
import re
import subprocess
import sys
import time

import pyatspi
from gi.repository import Gio, GLib

TIMEOUT = 10  # seconds for anything awaited

# What each control tells, by locale: role, name and the beginning of its
# description. The window and its labels keep the program's own captions.
CONTROLS = {
    "C.UTF-8": [
        ("text", "Text to record", "Type with the input method on"),
        ("text", "Loop: posts per frame", "How many posts"),
        ("text", "Lines: least body lines a post", "Shorter posts"),
        ("push button", "Preview: make the page", "Replays the record"),
        ("push button", "Save: write the page to a file", "A file of the name"),
    ],
    "ja_JP.UTF-8": [
        ("text", "記録する文章", "IME をオンにして"),
        ("text", "Loop：1 コマあたりの書き込み数", "文章の一つの状態を"),
        ("text", "Lines：書き込み一つの本文の最低行数", "足りない行は"),
        ("push button", "Preview：ページを作る", "記録を再生して"),
        ("push button", "Save：ページをファイルに保存", "選んだ名前のファイル"),
    ],
}
# The field named first is labelled by the caption second.
LABELLED = [("Loop", 1), ("Lines", 2)]


def fail(message):
    print(f"accessibility_e2e_test: {message}", file=sys.stderr)
    sys.exit(1)


def until(what, probe):
    deadline = time.monotonic() + TIMEOUT
    while time.monotonic() < deadline:
        found = probe()
        if found:
            return found
        time.sleep(0.1)
    fail(f"{what} within {TIMEOUT} s")


def enable_accessibility():
    """Says on the session bus that a screen reader runs, as Orca does; Qt
    starts its AT-SPI bridge only then. The bus launcher is started by D-Bus."""
    bus = Gio.bus_get_sync(Gio.BusType.SESSION)
    bus.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.freedesktop.DBus.Properties", "Set",
                  GLib.Variant("(ssv)", ("org.a11y.Status", "IsEnabled",
                                         GLib.Variant("b", True))),
                  None, Gio.DBusCallFlags.NONE, TIMEOUT * 1000, None)


def application_of(pid):
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.get_child_count()):
        application = desktop.get_child_at_index(i)
        if application is not None and application.get_process_id() == pid:
            return application
    return None


def descendants(node):
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        if child is None:
            continue
        yield child
        yield from descendants(child)


def labels_of(node):
    names = []
    for relation in node.get_relation_set():
        if relation.get_relation_type() == pyatspi.RELATION_LABELLED_BY:
            for i in range(relation.get_n_targets()):
                names.append(relation.get_target(i).get_name())
    return names


def icon_sizes(pid):
    """The sizes of the icon that a taskbar reads from the window."""
    windows = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid),
                              "--name", "^Quillreel$"], capture_output=True, text=True).stdout
    if not windows.split():
        fail("no main window on the X server")
    icon = subprocess.run(["xprop", "-id", windows.split()[0], "_NET_WM_ICON"],
                          capture_output=True, text=True, check=True).stdout
    return re.findall(r"Icon \((\d+) x (\d+)\)", icon)


def press(node):
    node.queryAction().doAction(0)


def start(program, locale, **variables):
    environment = dict(os.environ, LANG=locale, LC_ALL=locale, LANGUAGE="", **variables)
    return subprocess.Popen([program], env=environment, stdout=subprocess.DEVNULL,
                            stderr=subprocess.PIPE)


def check(program, locale):
    process = start(program, locale)
    try:
        application = until(f"no application of process {process.pid} on the AT-SPI bus",
                            lambda: application_of(process.pid))
        frame = until("no window on the AT-SPI bus",
                      lambda: next((node for node in descendants(application)
                                    if node.get_role_name() == "frame"), None))
        if frame.get_name() != "Quillreel":
            fail(f"{locale}: the window is named {frame.get_name()!r}, not 'Quillreel'")

        def controls():
            found = {}
            for node in descendants(frame):
                found.setdefault(node.get_name(), node)
            return found if all(name in found for _, name, _ in CONTROLS[locale]) else None

        found = until(f"{locale}: not every control found by its name", controls)
        for role, name, description in CONTROLS[locale]:
            node = found[name]
            if node.get_role_name() != role:
                fail(f"{locale}: {name!r} is a {node.get_role_name()!r}, not a {role!r}")
            if not node.get_description().startswith(description):
                fail(f"{locale}: {name!r} is described as {node.get_description()!r}")
        for caption, index in LABELLED:
            name = CONTROLS[locale][index][1]
            if labels_of(found[name]) != [caption]:
                fail(f"{locale}: {name!r} is labelled by {labels_of(found[name])}, not {caption!r}")
            if found[caption].get_role_name() != "label":
                fail(f"{locale}: {caption!r} is a {found[caption].get_role_name()!r}")
        sizes = icon_sizes(process.pid)
        if ("16", "16") not in sizes or ("48", "48") not in sizes:
            fail(f"{locale}: the window's icon comes in {sizes}, not 16 and 48 pixels")
        print(f"accessibility_e2e_test: {locale}: every control found by its name, "
              f"the icon in {len(sizes)} sizes")
    finally:
        process.terminate()
        process.wait(TIMEOUT)


def check_desktop_dialog(program):
    """On GNOME (and Xfce, MATE, Cinnamon) Qt hands the save dialog to the
    desktop's own, GTK's, when its platform theme is there
    (qt6-gtk-platformtheme), and that one speaks Japanese on a Japanese
    desktop. Driven as a screen reader user does, by the controls' actions."""
    process = start(program, "ja_JP.UTF-8", XDG_CURRENT_DESKTOP="GNOME")
    try:
        # GTK, inside the program, adds an application of its own.
        def nodes():
            desktop = pyatspi.Registry.getDesktop(0)
            for i in range(desktop.get_child_count()):
                application = desktop.get_child_at_index(i)
                if application is not None and application.get_process_id() == process.pid:
                    yield from descendants(application)

        # A control on screen: GTK keeps hidden ones of its other pages.
        def named(name, role):
            return lambda: next((node for node in nodes()
                                 if node.get_name() == name and node.get_role_name() == role
                                 and node.getState().contains(pyatspi.STATE_SHOWING)), None)

        press(until("no Preview button", named(CONTROLS["ja_JP.UTF-8"][3][1], "push button")))
        save = until("no Save button", named(CONTROLS["ja_JP.UTF-8"][4][1], "push button"))
        until("Save stays disabled after Preview",
              lambda: save.getState().contains(pyatspi.STATE_ENABLED))
        press(save)
        until("no file chooser of the desktop's", lambda: next(
            (node for node in nodes() if node.get_role_name() == "file chooser"), None))
        for name, role in (("名前(N):", "label"), ("保存", "push button"),
                           ("キャンセル", "push button")):
            until(f"no {role} {name!r} in the desktop's dialog", named(name, role))
        print("accessibility_e2e_test: the desktop's own save dialog, in Japanese")
    finally:
        process.terminate()
        process.wait(TIMEOUT)


def main():
    if len(sys.argv) != 2:
        fail("usage: accessibility_e2e_test.py QUILLREEL")
    if "DISPLAY" not in os.environ or "IME_SESSION_DIR" not in os.environ:
        fail("run me through ime_session.sh")
    program = os.path.realpath(sys.argv[1])
    enable_accessibility()
    for locale in CONTROLS:
        check(program, locale)
    check_desktop_dialog(program)


if __name__ == "__main__":
    main()
