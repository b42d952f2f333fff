"""Reading a running program's windows through the accessibility bus, as a screen reader does.

Used by the end-to-end tests on any window system: they start a private session bus, call
`start_accessibility_bus` before the program starts, and then read what the program shows
with the functions below. Needs Debian's python3-pyatspi, so it runs under Debian's own
interpreter.
"""

import subprocess
import time

import pyatspi


class NotFound(Exception):
    pass


def start_accessibility_bus(env):
    """Asks the session bus of `env` for the accessibility bus, which starts it; a program
    started afterwards with QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 registers on it at once."""
    subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
                    "org.a11y.Bus.GetAddress"], env=env, check=True, stdout=subprocess.DEVNULL, timeout=60)


def walk(node, depth=0):
    """Every node below `node`, itself first, in reading order, with its depth."""
    yield node, depth
    for child in node:
        if child is not None:
            yield from walk(child, depth + 1)


def role(node):
    return node.getRoleName()


def find_all(root, role_name=None, name=None):
    return [n for n, _ in walk(root)
            if (role_name is None or role(n) == role_name) and (name is None or n.name == name)]


def dump(root):
    """The tree as indented "role 'name'" lines, for a failure message."""
    return "\n".join(f"{'  ' * depth}{role(n)} {n.name!r}" for n, depth in walk(root))


def wait_for(what, probe, alive, limit):
    """Calls `probe` until it returns something; `alive()` false or the limit ends the wait."""
    deadline = time.monotonic() + limit
    while True:
        found = probe()
        if found:
            return found
        if not alive():
            raise NotFound(f"the program ended while waiting for {what}")
        if time.monotonic() > deadline:
            raise NotFound(f"{what} did not appear within {limit:.0f} s")
        time.sleep(0.1)


def application(name, alive, limit):
    """The registered application of that name."""
    def probe():
        return next((a for a in pyatspi.Registry.getDesktop(0) if a is not None and a.name == name), None)
    return wait_for(f"the application {name!r} on the accessibility bus", probe, alive, limit)


def window(app, title, alive, limit):
    """The application's top-level window of that title, once it is there."""
    def probe():
        return next((w for w in app if w is not None and w.name == title), None)
    return wait_for(f"a window titled {title!r}", probe, alive, limit)


def windows(app):
    return [(role(w), w.name) for w in app if w is not None]


def menu_items(frame, menu):
    """The names of the items of one menu of the frame's menu bar, separators left out."""
    for bar in find_all(frame, "menu bar"):
        for top in bar:
            if top.name == menu:
                return [n.name for n, depth in walk(top) if depth == 2 and role(n) == "menu item"]
    raise NotFound(f"no menu {menu!r} in the menu bar:\n{dump(frame)}")


def captioned_figures(panel):
    """The panel's captions with the figure each is the label for, in reading order:
    (caption, the figure's text)."""
    pairs = []
    for label in find_all(panel, "label"):
        for relation in label.getRelationSet():
            if relation.getRelationType() != pyatspi.RELATION_LABEL_FOR:
                continue
            for i in range(relation.getNTargets()):
                figure = relation.getTarget(i)
                pairs.append((label.name, figure.queryText().getText(0, -1)))
    return pairs


def panel(frame, name):
    found = find_all(frame, "panel", name)
    if not found:
        raise NotFound(f"no panel {name!r}:\n{dump(frame)}")
    return found[0]


def press(node, opens_modal=False):
    """Does the node's first action (a button's press, a menu item's choice). A choice that
    opens a modal dialog answers only once the dialog has ended, so then the call is given a
    short timeout and the dialog is looked for afterwards."""
    from gi.repository import GLib
    action = node.queryAction()
    if not opens_modal:
        action.doAction(0)
        return
    # The second figure is the limit for a program that started moments ago, as here.
    pyatspi.setTimeout(500, 500)
    try:
        action.doAction(0)
    except GLib.GError:
        pass  # no answer while the dialog runs, as expected
    finally:
        pyatspi.setTimeout(25000, 15000)


def text_fields(window):
    """The window's text fields by accessible name: {name: text}."""
    return {n.name: n.queryText().getText(0, -1) for n in find_all(window, "text")}


def button(window, name):
    found = find_all(window, "push button", name)
    if not found:
        raise NotFound(f"no button {name!r}:\n{dump(window)}")
    return found[0]


def menu_item(frame, menu, name):
    for bar in find_all(frame, "menu bar"):
        for top in bar:
            if top.name == menu:
                for node, depth in walk(top):
                    if depth == 2 and role(node) == "menu item" and node.name == name:
                        return node
    raise NotFound(f"no item {name!r} in the menu {menu!r}:\n{dump(frame)}")
