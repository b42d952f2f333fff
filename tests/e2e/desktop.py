"""A private desktop for end-to-end tests, the one harness of them all: a display server (Xvfb,
with the openbox window manager unless asked not to, or a headless Weston for platform
"wayland"), the program installed into a fresh prefix and started as a user would start it,
xdotool for keys and clicks on X, and screenshots.

    with Desktop(build, cmake, screens, width=1024, height=768) as d:
        d.make_file("three.empy", "Three", 3)
        d.start_program("three.empy")
        d.wait_title("three" + APP_TITLE)

The desktop has a private session bus; with accessibility=True the program is started so that
it always publishes its windows on the accessibility bus (see a11y.py). On Wayland there is
no display in the program's surroundings but the compositor's, so what the test does, it does
through the accessibility bus.
Everything the desktop starts ends with it, and also when the test itself is killed.
"""

import ctypes
import os
import select
import shutil
import signal
import subprocess
import tempfile
import time

APP_TITLE = " \u2014 Kestova Payroll"

# Every wait for the program is bounded by this; a slow machine only makes the test slower.
WAIT_LIMIT = 60.0


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


def end_with_this_test():
    """Run in each child before it starts: it gets SIGTERM when the test itself dies, as on a
    CTest timeout, so that no server or program outlives the test."""
    ctypes.CDLL(None, use_errno=True).prctl(1, signal.SIGTERM)  # PR_SET_PDEATHSIG


def wait_until(condition, what, limit=WAIT_LIMIT, interval=0.1):
    """condition() until it returns something true, which is returned."""
    deadline = time.monotonic() + limit
    while True:
        value = condition()
        if value:
            return value
        check(time.monotonic() < deadline, f"{what}: not within {limit:.0f} s")
        time.sleep(interval)


def read_line_from(fd, process, what):
    """The first line a child writes to the pipe `fd`, as the server's display number."""
    text = b""
    deadline = time.monotonic() + WAIT_LIMIT
    while not text.endswith(b"\n"):
        remaining = deadline - time.monotonic()
        check(remaining > 0 and process.poll() is None, f"{what} did not start")
        ready, _, _ = select.select([fd], [], [], remaining)
        if ready:
            chunk = os.read(fd, 256)
            check(chunk, f"{what} ended before it said where it listens")
            text += chunk
    os.close(fd)
    return text.decode().strip()


class Desktop:
    def __init__(self, build, cmake, screens, width=1280, height=1024, window_manager=True,
                 accessibility=False, make_file=None, platform="xcb"):
        check(platform in ("xcb", "wayland"), f"no window system {platform!r}")
        self.platform = platform
        self.build = build
        self.cmake = cmake
        self.screens = os.path.abspath(screens)
        self.size = (width, height)
        self.window_manager = window_manager and platform == "xcb"
        self.accessibility = accessibility
        self.make_file_program = make_file
        self.children = []
        self.program = None
        self.program_runs = 0
        self.step_number = 0
        self.env = None

    # --- Setting up and tearing down ---

    def __enter__(self):
        shutil.rmtree(self.screens, ignore_errors=True)
        os.makedirs(self.screens)
        if self.platform == "wayland":
            tools = ["weston", "weston-screenshooter", "dbus-daemon"]
        else:
            tools = ["Xvfb", "xdotool", "xwininfo", "xprop", "import", "dbus-daemon"] + \
                    (["openbox"] if self.window_manager else [])
        for tool in tools:
            check(shutil.which(tool), f"{tool} is missing: run scripts/setup.sh")
        self.work = tempfile.mkdtemp(prefix="kestova-desktop-")
        try:
            self.prefix = os.path.join(self.work, "prefix")
            self.home = os.path.join(self.work, "home")
            self.documents = os.path.join(self.home, "Documents")
            os.makedirs(os.path.join(self.home, "Desktop"))
            os.makedirs(self.documents)
            runtime = os.path.join(self.work, "runtime")
            os.makedirs(runtime, mode=0o700)
            self.install()
            self.env = {k: v for k, v in os.environ.items()
                        if not k.startswith(("XDG_", "QT_", "WAYLAND_", "DBUS_", "AT_SPI"))
                        and k not in ("DISPLAY", "XAUTHORITY")}
            self.env.update({"HOME": self.home, "XDG_RUNTIME_DIR": runtime,
                             "XDG_CONFIG_HOME": os.path.join(self.home, ".config"),
                             "XDG_CACHE_HOME": os.path.join(self.home, ".cache"),
                             "QT_QPA_PLATFORM": self.platform})
            self.start_weston() if self.platform == "wayland" else self.start_server()
            if self.window_manager:
                self.start_window_manager()
            # A bus of its own in every case: without one, the program's first D-Bus call would
            # start a session bus for the display that outlives the test.
            self.start_session_bus()
        except BaseException:
            self.__exit__(None, None, None)
            raise
        return self

    def __exit__(self, kind, value, trace):
        if kind is not None and self.env:
            self.screenshot("failure")
        # A terminated server removes its lock file and socket; a killed one would leave them.
        for process in [self.program] + list(reversed(self.children)):
            if process and process.poll() is None:
                process.terminate()
                try:
                    process.wait(timeout=10)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()
        shutil.rmtree(self.work, ignore_errors=True)
        return False

    def install(self):
        # An empty DESTDIR installs into the prefix as given.
        result = subprocess.run([self.cmake, "--install", self.build, "--prefix", self.prefix],
                                env={**os.environ, "DESTDIR": ""}, capture_output=True, text=True)
        check(result.returncode == 0, "cmake --install failed:\n" + result.stdout + result.stderr)

    def spawn(self, arguments, log_name, env=None, **options):
        log = open(os.path.join(self.screens, log_name), "w")
        process = subprocess.Popen(arguments, env=env or self.env, stdin=subprocess.DEVNULL, stdout=log,
                                   stderr=subprocess.STDOUT, preexec_fn=end_with_this_test, **options)
        self.children.append(process)
        return process

    def start_server(self):
        # The server picks a free display itself and tells its number, so that parallel tests
        # never race for one. -noreset: no reset, and no refused connections, when a client leaves.
        read_end, write_end = os.pipe()
        width, height = self.size
        xvfb = self.spawn(["Xvfb", "-displayfd", str(write_end), "-noreset", "-nolisten", "tcp",
                           "-screen", "0", f"{width}x{height}x24"], "xvfb.log", pass_fds=(write_end,))
        os.close(write_end)
        self.env["DISPLAY"] = ":" + read_line_from(read_end, xvfb, "Xvfb")

    def start_weston(self):
        # The compositor listens on a socket in the private runtime folder; the screenshooter
        # works only for a compositor started with --debug.
        socket = "kestova-wayland-0"
        width, height = self.size
        weston = self.spawn(["weston", "--backend=headless-backend.so", f"--socket={socket}", "--use-pixman",
                             f"--width={width}", f"--height={height}", "--idle-time=0", "--debug"], "weston.log")
        path = os.path.join(self.env["XDG_RUNTIME_DIR"], socket)

        def listening():
            check(weston.poll() is None, "Weston ended at start")
            return os.path.exists(path)
        wait_until(listening, "Weston", interval=0.05)
        self.env["WAYLAND_DISPLAY"] = socket

    def start_window_manager(self):
        manager = self.spawn(["openbox", "--sm-disable"], "openbox.log")

        def running():
            check(manager.poll() is None, "openbox ended at start")
            # Openbox owns the screen once it has named its check window on the root window.
            return "window id" in self.run("xprop", "-root", "_NET_SUPPORTING_WM_CHECK", may_fail=True).stdout
        wait_until(running, "openbox")

    def start_session_bus(self):
        read_end, write_end = os.pipe()
        bus = self.spawn(["dbus-daemon", "--session", "--nofork", f"--print-address={write_end}"],
                         "session-bus.log", pass_fds=(write_end,))
        os.close(write_end)
        self.env["DBUS_SESSION_BUS_ADDRESS"] = read_line_from(read_end, bus, "the session bus")
        if self.accessibility:
            # The program publishes its windows on the accessibility bus whatever the desktop says.
            self.env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
            self.env["QT_ACCESSIBILITY"] = "1"

    # --- Files and the program ---

    def make_file(self, name, employee, payments=None):
        """An employee file in the documents folder (see make_employee_file.cpp)."""
        check(self.make_file_program, "no make_employee_file given")
        path = os.path.join(self.documents, name)
        arguments = [self.make_file_program, path, employee] + ([str(payments)] if payments is not None else [])
        result = subprocess.run(arguments, capture_output=True, text=True)
        check(result.returncode == 0, f"make_employee_file failed: {result.stderr}")
        return path

    def start_program(self, *arguments, env_changes=None):
        """The installed program, started in the documents folder; `env_changes` are added to
        its environment only ({"PATH": ...}), a value of None taking the variable away."""
        env = dict(self.env)
        for key, value in (env_changes or {}).items():
            if value is None:
                env.pop(key, None)
            else:
                env[key] = value
        self.program_runs += 1
        self.program = self.spawn([os.path.join(self.prefix, "bin", "kestova-payroll"), *arguments],
                                  f"program-{self.program_runs}.log", env=env, cwd=self.documents)
        return self.program

    def wait_program_exit(self):
        try:
            return self.program.wait(timeout=WAIT_LIMIT)
        except subprocess.TimeoutExpired:
            raise Failure("the program did not end")

    def check_running(self, what):
        check(self.program.poll() is None,
              f"the program ended (status {self.program.returncode}) while waiting for {what}")

    # --- Windows ---

    def run(self, *arguments, may_fail=False):
        try:
            result = subprocess.run(list(arguments), env=self.env, capture_output=True, text=True,
                                    timeout=WAIT_LIMIT)
        except subprocess.TimeoutExpired:
            raise Failure(f"{' '.join(arguments)} did not finish")
        if result.returncode != 0 and not may_fail:
            raise Failure(f"{' '.join(arguments)} failed: {result.stderr.strip()}")
        return result

    def xdo(self, *arguments, may_fail=False):
        return self.run("xdotool", *arguments, may_fail=may_fail)

    def program_windows(self, name_pattern="."):
        result = self.xdo("search", "--all", "--onlyvisible", "--pid", str(self.program.pid), "--name", name_pattern,
                          may_fail=True)
        return result.stdout.split()

    def wait_window(self, name_pattern, what):
        """The program's visible window whose title matches; waits until it is there."""
        def found():
            self.check_running(what)
            windows = self.program_windows(name_pattern)
            return windows[-1] if windows else None
        return wait_until(found, what)

    def viewable(self, window):
        result = self.run("xwininfo", "-id", window, may_fail=True)
        return result.returncode == 0 and "IsViewable" in result.stdout

    def wait_gone(self, window, what):
        wait_until(lambda: not self.viewable(window), f"{what} closing")

    def popups(self):
        """The program's open menus: its visible override-redirect windows."""
        found = []
        for window in self.xdo("search", "--onlyvisible", "--pid", str(self.program.pid), may_fail=True).stdout.split():
            info = self.run("xwininfo", "-id", window, may_fail=True).stdout
            if "Override Redirect State: yes" in info:
                found.append(window)
        return found

    def wait_popup(self, what, limit=WAIT_LIMIT):
        return wait_until(lambda: (self.popups() or [None])[-1], what, limit=limit)

    def frame(self):
        return self.wait_window(APP_TITLE + "$", "the program's frame")

    def title(self, window):
        return self.xdo("getwindowname", window).stdout.rstrip("\n")

    def wait_title(self, expected):
        frame = self.frame()
        wait_until(lambda: self.title(frame) == expected or None,
                   f"the frame's title {expected!r} (it is {self.title(frame)!r})")

    def activate(self, window):
        # With a window manager, asking it to activate the window is what a click would do.
        self.xdo("windowactivate", "--sync", window, may_fail=True)
        self.xdo("windowfocus", "--sync", window, may_fail=True)

    def keys(self, window, *keys):
        self.activate(window)
        self.xdo("key", "--clearmodifiers", "--delay", "40", *keys)

    def type(self, window, text):
        self.activate(window)
        self.xdo("type", "--clearmodifiers", "--delay", "30", text)

    def geometry(self, window):
        """Left, top, width and height of the window's inside on the screen."""
        info = self.run("xwininfo", "-id", window).stdout
        values = {}
        for line in info.splitlines():
            key, _, value = line.strip().partition(":")
            values[key] = value.strip()
        return (int(values["Absolute upper-left X"]), int(values["Absolute upper-left Y"]),
                int(values["Width"]), int(values["Height"]))

    def click_at(self, x, y):
        self.xdo("mousemove", "--sync", str(x), str(y))
        self.xdo("click", "1")

    def click(self, window, x, y):
        """A left click at (x, y) inside the window; negative values count from its right or bottom."""
        left, top, width, height = self.geometry(window)
        self.click_at(left + (x if x >= 0 else width + x), top + (y if y >= 0 else height + y))

    def maximize(self, window):
        """A double click on the title bar, which maximizes in openbox; waits until it is."""
        left, top, width, _ = self.geometry(window)
        self.xdo("mousemove", "--sync", str(left + width // 2), str(top - 8))
        self.xdo("click", "--repeat", "2", "--delay", "80", "1")
        screen_width, screen_height = self.size
        wait_until(lambda: self.geometry(window)[2] == screen_width or None, "the window maximized")

    def screenshot(self, name, window="root"):
        """The screen (or on X one window of it) as a PNG in the screens folder; its path."""
        self.step_number += 1
        path = os.path.join(self.screens, f"{self.step_number:02d}-{name}.png")
        try:
            if self.platform == "wayland":
                # The screenshooter writes a file of its own naming into the folder it runs in.
                folder = tempfile.mkdtemp(dir=self.work)
                subprocess.run(["weston-screenshooter"], env=self.env, cwd=folder, capture_output=True,
                               timeout=WAIT_LIMIT)
                shots = os.listdir(folder)
                if len(shots) == 1:
                    shutil.move(os.path.join(folder, shots[0]), path)
                else:
                    print(f"no screenshot {path}: weston-screenshooter wrote {shots}", flush=True)
                shutil.rmtree(folder, ignore_errors=True)
            else:
                subprocess.run(["import", "-window", window, path], env=self.env, capture_output=True,
                               timeout=WAIT_LIMIT)
        except subprocess.TimeoutExpired:
            print(f"no screenshot {path}", flush=True)
        print(f"step {self.step_number:02d}: {name}", flush=True)
        return path


EMPLOYEE = [  # the setup dialog's fields in their Tab order, as a user types them
    ("name", "Dana Whitfield"), ("year", "2026"), ("fed", "12"), ("sser", "6.2"), ("ssee", "6.2"),
    ("wgbl", "176100"), ("mcer", "1.45"), ("mcee", "1.45"),
]


def set_up_employee(d, fields=EMPLOYEE):
    """File > New Employee, every field typed over in Tab order, then OK (the default button)."""
    d.keys(d.frame(), "ctrl+n")
    dialog = d.wait_window("^Employee Setup$", "the Employee Setup dialog")
    for i, (_, text) in enumerate(fields):
        if i:
            d.keys(dialog, "Tab")
        d.keys(dialog, "ctrl+a")
        d.type(dialog, text)
    d.keys(dialog, "Return")
    d.wait_gone(dialog, "the Employee Setup dialog")


def report(screens, failure):
    """What a failed test prints: the failure, where the screenshots are, and every log."""
    import sys
    import traceback
    if not isinstance(failure, Failure):
        traceback.print_exception(failure)
    print(f"FAILED: {failure}\nScreenshots and logs: {os.path.abspath(screens)}", file=sys.stderr)
    for log in sorted(os.listdir(screens)) if os.path.isdir(screens) else []:
        if log.endswith(".log"):
            with open(os.path.join(screens, log)) as f:
                text = f.read().strip()
            if text:
                print(f"--- {log}\n{text}", file=sys.stderr)
