"""The program's windows as a screen reader hears them, through the accessibility bus: the one
reader of every end-to-end test.

Use it with any window system desktop.py starts (X or Wayland): a Desktop with
accessibility=True has a private session bus and starts the program so that it always
publishes its windows. Then

    a11y.connect(d.env)                # before the program starts and anything else here
    app = a11y.application(pid)        # waits until the program is on the bus
    frame = a11y.wait_for(lambda: a11y.window(app, "Kestova Payroll"), "the frame")
    a11y.figures(frame)                # {"Year to date gross pay": "4900.00", ...}
    a11y.table(a11y.find(frame, "table"))  # (headers, rows of cell texts)
    a11y.menu_items(frame, "Payroll")  # the labels of one menu of the menu bar

Needs Debian's python3-pyatspi, so it runs under Debian's own interpreter. Every wait is
bounded.
"""

import os
import subprocess
import time

from desktop import Failure

WAIT_LIMIT = 60.0

_pyatspi = None


def connect(env):
    """Points this process at the session bus and display of `env`, starts the accessibility
    bus there (so that a program started afterwards registers on it at once), then loads
    pyatspi, which reads the surroundings once when it is loaded."""
    global _pyatspi
    for key in ("DBUS_SESSION_BUS_ADDRESS", "DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "HOME"):
        if key in env:
            os.environ[key] = env[key]
    # Asking the session bus for the accessibility bus's address starts it.
    result = subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
                             "org.a11y.Bus.GetAddress"], env=env, capture_output=True, text=True, timeout=WAIT_LIMIT)
    if result.returncode != 0:
        raise Failure(f"the accessibility bus did not start: {result.stderr.strip()}")
    if _pyatspi is None:
        try:
            import pyatspi
        except ImportError as missing:
            raise Failure(f"python3-pyatspi is missing for this interpreter ({missing}): run scripts/setup.sh")
        _pyatspi = pyatspi
    return _pyatspi


def wait_for(condition, what, limit=WAIT_LIMIT, alive=None):
    """condition() until it gives something true; bus errors on the way count as not yet.
    With `alive`, the wait ends as soon as alive() is false (the program has ended)."""
    deadline = time.monotonic() + limit
    last_error = None
    while True:
        try:
            value = condition()
            if value:
                return value
        except Exception as error:  # the tree changes under us while windows come and go
            last_error = error
        if alive is not None and not alive():
            raise Failure(f"the program ended while waiting for {what}")
        if time.monotonic() > deadline:
            raise Failure(f"{what}: not within {limit:.0f} s" + (f" (last error: {last_error})" if last_error else ""))
        time.sleep(0.2)


def application(pid, limit=WAIT_LIMIT):
    """The program's application object on the bus."""
    def found():
        desktop = _pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.get_process_id() == pid:
                return app
        return None
    return wait_for(found, f"the program (pid {pid}) on the accessibility bus", limit)


def role(accessible):
    return accessible.getRoleName()


def children(accessible):
    for i in range(accessible.childCount):
        child = accessible.getChildAtIndex(i)
        if child is not None:
            yield child


def walk(accessible):
    yield accessible
    for child in children(accessible):
        yield from walk(child)


def showing(accessible):
    return accessible.getState().contains(_pyatspi.STATE_SHOWING)


def enabled(accessible):
    return accessible.getState().contains(_pyatspi.STATE_ENABLED)


def checked(accessible):
    return accessible.getState().contains(_pyatspi.STATE_CHECKED)


def extents(accessible):
    """Left, top, width and height on the screen."""
    box = accessible.queryComponent().getExtents(_pyatspi.DESKTOP_COORDS)
    return box.x, box.y, box.width, box.height


def find_all(root, role_name=None, name=None, only_showing=True):
    found = []
    for accessible in walk(root):
        if role_name is not None and role(accessible) != role_name:
            continue
        if name is not None and accessible.name != name:
            continue
        if only_showing and not showing(accessible):
            continue
        found.append(accessible)
    return found


def find(root, role=None, name=None, only_showing=True):
    """The first accessible below root (root included) with that role and name, or None."""
    matches = find_all(root, role, name, only_showing)
    return matches[0] if matches else None


def window(app, title, exact=False):
    """The program's showing top-level window (frame, dialog or alert) whose name contains
    `title`, or is `title` when exact."""
    for child in children(app):
        name = child.name or ""
        if (name == title if exact else title in name) and showing(child):
            return child
    return None


def shown_value(accessible):
    """What the control shows, as a screen reader reads it: its text, or its value."""
    try:
        text = accessible.queryText()
        return text.getText(0, text.characterCount)
    except NotImplementedError:
        pass
    try:
        return str(accessible.queryValue().currentValue)
    except NotImplementedError:
        return None


def caption_labels(accessible):
    """The names of what labels the control (its caption; a box around it labels it too)."""
    labels = []
    for relation in accessible.getRelationSet():
        if relation.getRelationType() == _pyatspi.RELATION_LABELLED_BY:
            labels += [relation.getTarget(i).name for i in range(relation.getNTargets())]
    return labels


def caption(accessible):
    """What a screen reader says the control is: its name, or the labels it is labelled by."""
    return accessible.name or " ".join(caption_labels(accessible))


def figures(root, roles=("text", "entry", "label")):
    """Every showing control below root that has a text of its own: {caption: shown value}.
    Plain captions (labels whose text is their name) are left out."""
    found = {}
    for accessible in find_all(root):
        if role(accessible) not in roles:
            continue
        value = shown_value(accessible)
        if value is None or value == "" and role(accessible) == "label":
            continue
        name = caption(accessible)
        if role(accessible) == "label" and value == name:
            continue
        found[name] = value
    return found


def table(accessible):
    """(column headers, rows of cell texts) of a table, as a screen reader walks it."""
    grid = accessible.queryTable()
    headers = []
    for column in range(grid.nColumns):
        header = grid.getColumnHeader(column)
        headers.append(header.name if header is not None else grid.getColumnDescription(column))
    rows = []
    for row in range(grid.nRows):
        cells = []
        for column in range(grid.nColumns):
            cell = grid.getAccessibleAt(row, column)
            cells.append(cell.name if cell is not None else "")
        rows.append(cells)
    return headers, rows


def describe(root, depth=0):
    """The tree below root as text, for a failure message."""
    lines = []
    for accessible in [root]:
        value = None
        try:
            value = shown_value(accessible)
        except Exception:
            pass
        lines.append("  " * depth + f"[{role(accessible)}] {accessible.name!r}" +
                     (f" = {value!r}" if value else ""))
        for child in children(accessible):
            lines += describe(child, depth + 1).splitlines()
    return "\n".join(lines)


def windows(app):
    """The program's top-level windows as (role, name), showing or not."""
    return [(role(w), w.name) for w in children(app)]


def _menu(frame, menu):
    """The menu of the frame's menu bar with that title; the menus are read closed too."""
    for bar in find_all(frame, "menu bar", only_showing=False):
        for top in children(bar):
            if top.name == menu:
                return top
    raise Failure(f"no menu {menu!r} in the menu bar:\n{describe(frame)}")


def _depths(node, depth=0):
    yield node, depth
    for child in children(node):
        yield from _depths(child, depth + 1)


def menu_items(frame, menu):
    """The names of the items of one menu of the frame's menu bar, separators left out."""
    return [n.name for n, depth in _depths(_menu(frame, menu)) if depth == 2 and role(n) == "menu item"]


def menu_item(frame, menu, name):
    for node, depth in _depths(_menu(frame, menu)):
        if depth == 2 and role(node) == "menu item" and node.name == name:
            return node
    raise Failure(f"no item {name!r} in the menu {menu!r}:\n{describe(frame)}")


def captioned_figures(panel):
    """The panel's captions with the figure each is the label for, in reading order:
    (caption, the figure's text)."""
    pairs = []
    for label in find_all(panel, "label", only_showing=False):
        for relation in label.getRelationSet():
            if relation.getRelationType() != _pyatspi.RELATION_LABEL_FOR:
                continue
            for i in range(relation.getNTargets()):
                figure = relation.getTarget(i)
                pairs.append((label.name, figure.queryText().getText(0, -1)))
    return pairs


def panel(frame, name):
    found = find(frame, "panel", name, only_showing=False)
    if found is None:
        raise Failure(f"no panel {name!r}:\n{describe(frame)}")
    return found


def text_fields(window):
    """The window's text fields by accessible name: {name: text}."""
    return {n.name: n.queryText().getText(0, -1) for n in find_all(window, "text", only_showing=False)}


def button(window, name):
    found = find(window, "push button", name, only_showing=False)
    if found is None:
        raise Failure(f"no button {name!r}:\n{describe(window)}")
    return found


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
    _pyatspi.setTimeout(500, 500)
    try:
        action.doAction(0)
    except GLib.GError:
        pass  # no answer while the dialog runs, as expected
    finally:
        _pyatspi.setTimeout(25000, 15000)
