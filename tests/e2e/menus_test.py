#!/usr/bin/env python3
"""The menus of the installed program on a 1024x768 X screen with a window manager.

1. Start with no file: Edit Employee and New Payment are disabled, as the accessibility bus
   reports them.
2. New Employee, OK: both are enabled. The Payroll menu, clicked while there are no payments,
   opens with New Payment Like the Last, a separator and the disabled item "No payments yet". A click elsewhere closes it; after a
   payment is entered the Payroll menu opens again on a click and lists "March 15", and
   opens from the keyboard (Alt+Y). Qt never shows a menu again once it was opened empty,
   which is the fault this sequence was reported with.
3. A file with 50 payments: the Payroll menu fits on the screen, and its last item, reached
   from the keyboard, opens the payment dialog on the 50th payment.

Usage: menus_test.py --build <build folder> --cmake <cmake> --make-file <make_employee_file>
                     --screens <folder>
"""

import argparse
import os
import shutil
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import a11y  # noqa: E402
from desktop import APP_TITLE, Desktop, check, report  # noqa: E402

WIDTH, HEIGHT = 1024, 768
# Above the payments the Payroll menu always has its command and a separator.
PAYROLL_HEAD = ["New Payment Like the Last\u2026", "Recalculate the Year\u2026", ""]


def menu_item(app, title):
    return a11y.wait_for(lambda: a11y.find(app, "menu item", title, only_showing=False),
                         f"the menu item {title!r}")


def click_menu_title(d, app, title):
    """A click on a menu's title in the menu bar, found where the bus says it is."""
    item = menu_item(app, title)
    x, y, width, height = a11y.extents(item)
    d.click_at(x + width // 2, y + height // 2)


def open_items(app):
    """The labels of the items of the menu that is open now."""
    for menu in a11y.find_all(app, "popup menu"):
        return [item.name for item in a11y.children(menu)]
    return None


def wait_menu_open(d, app, what):
    popup = d.wait_popup(what, limit=15)
    items = a11y.wait_for(lambda: open_items(app), f"the items of {what}")
    return popup, items


def close_menu(d, popup):
    d.xdo("key", "Escape")
    d.wait_gone(popup, "the menu")


def enter_payment(d, month, day, gross):
    d.keys(d.frame(), "ctrl+shift+p")
    dialog = d.wait_window("^Payroll Payment$", "the Payroll Payment dialog")
    d.keys(dialog, "alt+m")
    d.type(dialog, month)
    d.keys(dialog, "Tab")
    d.type(dialog, day)
    d.keys(dialog, "Tab")
    d.type(dialog, gross)
    d.keys(dialog, "alt+c")
    d.keys(dialog, "Return")
    d.wait_gone(dialog, "the Payroll Payment dialog")


def empty_menu_then_payment(d):
    d.start_program()
    d.wait_title("Untitled" + APP_TITLE)
    app = a11y.application(d.program.pid)
    for title in ("Edit Employee\u2026", "New Payment\u2026"):
        check(not a11y.enabled(menu_item(app, title)), f"{title} is enabled before there is an employee")

    d.keys(d.frame(), "ctrl+n")
    dialog = d.wait_window("^Employee Setup$", "the Employee Setup dialog")
    # Name, year, federal rate; the two social security rates keep what they show; wage base.
    for i, text in enumerate(["Dana Whitfield", "2027", "12", None, None, "176100"]):
        if i:
            d.keys(dialog, "Tab")
        if text is not None:
            d.type(dialog, text)
    d.keys(dialog, "Return")
    d.wait_gone(dialog, "the Employee Setup dialog")
    d.wait_title("Untitled*" + APP_TITLE)
    for title in ("Edit Employee\u2026", "New Payment\u2026"):
        a11y.wait_for(lambda: a11y.enabled(menu_item(app, title)), f"{title} enabled once there is an employee")

    click_menu_title(d, app, "Payroll")
    popup, items = wait_menu_open(d, app, "the empty Payroll menu")
    d.screenshot("empty-payroll-menu")
    check(items == PAYROLL_HEAD + ["No payments yet"], f"the empty Payroll menu lists {items}")
    check(not a11y.enabled(a11y.find(app, "menu item", "No payments yet")), "\"No payments yet\" can be chosen")
    d.click(d.frame(), 500, 300)  # elsewhere
    d.wait_gone(popup, "the empty Payroll menu")

    enter_payment(d, "3", "15", "1000")
    click_menu_title(d, app, "Payroll")
    popup, items = wait_menu_open(d, app, "the Payroll menu after the first payment")
    d.screenshot("payroll-menu-after-payment")
    check(items == PAYROLL_HEAD + ["March 15"], f"the Payroll menu lists {items}")
    close_menu(d, popup)

    d.keys(d.frame(), "alt+y")
    popup, items = wait_menu_open(d, app, "the Payroll menu from Alt+Y")
    check(items == PAYROLL_HEAD + ["March 15"], f"the Payroll menu opened by Alt+Y lists {items}")
    close_menu(d, popup)
    d.program.kill()
    d.program.wait()
    # Killed with the payment unsaved, it left a recovery copy; the next start is not about that.
    shutil.rmtree(os.path.join(d.home, ".local", "state", "kestova-payroll"), ignore_errors=True)


def fifty_payments(d):
    d.make_file("fifty.empy", "Fifty", 50)
    d.start_program("fifty.empy")
    d.wait_title("fifty" + APP_TITLE)
    app = a11y.application(d.program.pid)
    click_menu_title(d, app, "Payroll")
    popup, items = wait_menu_open(d, app, "the Payroll menu of 50 payments")
    d.screenshot("payroll-menu-50")
    check(items[:3] == PAYROLL_HEAD and len(items) == 53, f"the Payroll menu has {len(items)} items: {items[:3]}")
    left, top, width, height = d.geometry(popup)
    check(top >= 0 and top + height <= HEIGHT and left >= 0 and left + width <= WIDTH,
          f"the menu lies at {left},{top} size {width}x{height}, beyond the {WIDTH}x{HEIGHT} screen")
    check(width < WIDTH // 2, f"the menu is {width} pixels wide: spread into columns over the window")
    # Up from the first item wraps to the last, which scrolls into view.
    d.xdo("key", "--delay", "100", "Up", "Return")
    dialog = d.wait_window("^Payroll Payment$", "the payment dialog of the last item")
    window = a11y.wait_for(lambda: a11y.window(app, "Payroll Payment"), "the payment dialog on the bus")
    note = a11y.wait_for(lambda: a11y.figures(window).get("Note"), "the payment's note")
    check(note == "Payment 50", f"the last item opened the payment with the note {note!r}")
    d.screenshot("last-payment-opened")
    d.keys(dialog, "Escape")
    d.wait_gone(dialog, "the payment dialog")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", required=True)
    parser.add_argument("--cmake", default="cmake")
    parser.add_argument("--make-file", required=True)
    parser.add_argument("--screens", required=True)
    args = parser.parse_args()
    try:
        with Desktop(args.build, args.cmake, args.screens, WIDTH, HEIGHT, accessibility=True,
                     make_file=args.make_file) as d:
            a11y.connect(d.env)
            empty_menu_then_payment(d)
            fifty_payments(d)
    except Exception as failure:
        report(args.screens, failure)
        return 1
    print("The menus opened every time, and fitted on the screen.")
    return 0


if __name__ == "__main__":
    sys.exit(main())
