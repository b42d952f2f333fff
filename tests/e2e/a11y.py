"""The program's windows as a screen reader hears them, through the accessibility bus.

Use it with any display server: start a private session bus (desktop.py does with
accessibility=True), start the program with QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 in that
environment, then

    a11y.connect(env)                  # before anything else here; env as given to the program
    app = a11y.application(pid)        # waits until the program is on the bus
    frame = a11y.wait_for(lambda: a11y.find(app, role="frame"), "the frame")
    a11y.figures(frame)                # {"Year to date gross pay": "4900.00", ...}
    a11y.table(a11y.find(frame, role="table"))  # (headers, rows of cell texts)

The bus itself (at-spi-bus-launcher, at-spi2-registryd) is started by the session bus on
the first request. Every wait is bounded.
"""

import os
import time

WAIT_LIMIT = 60.0

_pyatspi = None


class Failure(Exception):
    pass


def connect(env):
    """Points this process at the session bus and display of `env`, then loads pyatspi, which
    reads them once when it is loaded."""
    global _pyatspi
    for key in ("DBUS_SESSION_BUS_ADDRESS", "DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "HOME"):
        if key in env:
            os.environ[key] = env[key]
    if _pyatspi is None:
        try:
            import pyatspi
        except ImportError as missing:
            raise Failure(f"python3-pyatspi is missing for this interpreter ({missing}): run scripts/setup.sh")
        _pyatspi = pyatspi
    return _pyatspi


def wait_for(condition, what, limit=WAIT_LIMIT):
    """condition() until it gives something true; bus errors on the way count as not yet."""
    deadline = time.monotonic() + limit
    last_error = None
    while True:
        try:
            value = condition()
            if value:
                return value
        except Exception as error:  # the tree changes under us while windows come and go
            last_error = error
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
