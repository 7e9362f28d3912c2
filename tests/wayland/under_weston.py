#!/usr/bin/env python3
"""Runs a test program as a Wayland client of a compositor of its own.

    under_weston.py WIDTHxHEIGHT SHELL PROGRAM [ARGUMENTS...]

SHELL is one of
  kiosk     weston's kiosk shell, which fills its one output with each window
            as a phone's shell fills the screen, with a seat (a keyboard and a
            pointer): weston's X11 backend, its output a window that fills a
            virtual X server of the same size, whose keyboard and pointer are
            the seat's. The kiosk shell shows a window only once a seat can
            take it (weston's headless backend has none: there it answers no
            frame callback and shows nothing).
  seatless  weston's desktop shell on its headless backend: text input (the
            on-screen keyboard's protocol) but no seat at all.

weston runs in a private runtime folder with its debugging protocol, so that
weston-screenshooter may capture its output. PROGRAM runs on Qt's Wayland
platform against it with
  KESTRUM_WAYLAND_OUTPUT        the output's size, WIDTHxHEIGHT
  KESTRUM_WAYLAND_SCREENSHOOTER weston-screenshooter, which captures the output
  KESTRUM_WAYLAND_SEAT_DISPLAY  (kiosk) the X display whose keyboard and
                                pointer are the seat's, for xdotool
The program's exit status is this one's; 77 (ctest's skip) when weston, its
screenshooter, or (kiosk) Xvfb or xdotool is not installed.
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

SKIP = 77


def wait_for(condition, process, log, what):
    deadline = time.monotonic() + 30
    while not condition():
        if process.poll() is not None or time.monotonic() > deadline:
            log.seek(0)
            print("%s did not start:\n%s" % (what, log.read()), file=sys.stderr)
            return False
        time.sleep(0.05)
    return True


def stop(process):
    process.terminate()
    try:
        process.wait(10)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()


def main():
    if len(sys.argv) < 4 or not re.fullmatch(r"\d+x\d+", sys.argv[1]) or sys.argv[2] not in ("kiosk", "seatless"):
        print(__doc__, file=sys.stderr)
        return 2
    size, shell, program = sys.argv[1], sys.argv[2], sys.argv[3:]
    width, height = size.split("x")
    tools = {name: shutil.which(name) for name in ["weston", "weston-screenshooter"]
             + (["Xvfb", "xdotool"] if shell == "kiosk" else [])}
    missing = [name for name, path in tools.items() if not path]
    if missing:
        print("%s not installed: scripts/packages.txt names them" % ", ".join(missing), file=sys.stderr)
        return SKIP
    started = []
    with tempfile.TemporaryDirectory(prefix="kestrum-wayland-") as runtime:
        os.chmod(runtime, 0o700)
        socket = "wayland-kestrum"
        env = {key: value for key, value in os.environ.items() if key not in ("DISPLAY", "WAYLAND_DISPLAY")}
        env["XDG_RUNTIME_DIR"] = runtime
        log = open(os.path.join(runtime, "compositor.log"), "w+")
        try:
            weston = [tools["weston"], "--shell=" + ("kiosk-shell.so" if shell == "kiosk" else "desktop-shell.so"),
                      "--no-config", "--idle-time=0", "--debug", "--socket=" + socket,
                      "--width=" + width, "--height=" + height]
            if shell == "kiosk":
                # The X server writes its display's number to the pipe once it takes clients.
                read_end, write_end = os.pipe()
                xvfb = subprocess.Popen([tools["Xvfb"], "-displayfd", str(write_end), "-nolisten", "tcp",
                                         "-screen", "0", "%sx%sx24" % (width, height)],
                                        stdout=log, stderr=subprocess.STDOUT, pass_fds=[write_end])
                started.append(xvfb)
                os.close(write_end)
                with os.fdopen(read_end) as pipe:
                    number = pipe.readline().strip()
                if not number:
                    log.seek(0)
                    print("Xvfb did not start:\n" + log.read(), file=sys.stderr)
                    return 1
                env["DISPLAY"] = ":" + number
                weston += ["--backend=x11-backend.so", "--use-pixman"]
            else:
                weston += ["--backend=headless-backend.so"]
            compositor = subprocess.Popen(weston, env=env, stdout=log, stderr=subprocess.STDOUT)
            started.append(compositor)
            if not wait_for(lambda: os.path.exists(os.path.join(runtime, socket)), compositor, log, "weston"):
                return 1
            if shell == "kiosk":
                env["KESTRUM_WAYLAND_SEAT_DISPLAY"] = env.pop("DISPLAY")
            # Qt counts a window whose frame callback is late (100 ms) as
            # hidden; on a machine busy with other tests the compositor is
            # often that late, and Qt 6.4 may then miss the callback that
            # shows it again.
            env.update({"WAYLAND_DISPLAY": socket, "QT_QPA_PLATFORM": "wayland", "KESTRUM_WAYLAND_OUTPUT": size,
                        "KESTRUM_WAYLAND_SCREENSHOOTER": tools["weston-screenshooter"],
                        "QT_WAYLAND_FRAME_CALLBACK_TIMEOUT": "10000"})
            code = subprocess.run(program, env=env).returncode
            if code != 0:
                log.seek(0)
                print("the compositor's log:\n" + log.read(), file=sys.stderr)
            return code
        finally:
            for process in reversed(started):
                stop(process)
            log.close()


if __name__ == "__main__":
    sys.exit(main())
