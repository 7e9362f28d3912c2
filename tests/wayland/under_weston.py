#!/usr/bin/env python3
"""Runs a test program as a Wayland client of a compositor of its own.

    under_weston.py WIDTHxHEIGHT PROGRAM [ARGUMENTS...]

Starts weston's headless backend with its kiosk shell (which fills its one
output with each window, as a phone's shell fills the screen) at that size,
in a private runtime folder, then runs PROGRAM on Qt's Wayland platform
against it, with KESTRUM_WAYLAND_OUTPUT set to the size. The program's exit
status is this one's; 77 (ctest's skip) when weston is not installed.
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

SKIP = 77


def main():
    if len(sys.argv) < 3 or not re.fullmatch(r"\d+x\d+", sys.argv[1]):
        print(__doc__, file=sys.stderr)
        return 2
    width, height = sys.argv[1].split("x")
    weston = shutil.which("weston")
    if not weston:
        print("weston is not installed: scripts/packages.txt names it", file=sys.stderr)
        return SKIP
    with tempfile.TemporaryDirectory(prefix="kestrum-wayland-") as runtime:
        os.chmod(runtime, 0o700)
        socket = "wayland-kestrum"
        env = {key: value for key, value in os.environ.items() if key not in ("DISPLAY", "WAYLAND_DISPLAY")}
        env["XDG_RUNTIME_DIR"] = runtime
        log = open(os.path.join(runtime, "weston.log"), "w+")
        compositor = subprocess.Popen(
            [weston, "--backend=headless-backend.so", "--shell=kiosk-shell.so", "--no-config", "--idle-time=0",
             "--width=" + width, "--height=" + height, "--socket=" + socket],
            env=env, stdout=log, stderr=subprocess.STDOUT)
        try:
            deadline = time.monotonic() + 20
            while not os.path.exists(os.path.join(runtime, socket)):
                if compositor.poll() is not None or time.monotonic() > deadline:
                    log.seek(0)
                    print("weston did not start:\n" + log.read(), file=sys.stderr)
                    return 1
                time.sleep(0.05)
            # Qt counts a window whose frame callback is late (100 ms) as
            # hidden; on a machine busy with other tests the headless
            # compositor is often that late, and Qt 6.4 may then miss the
            # callback that shows it again.
            env.update({"WAYLAND_DISPLAY": socket, "QT_QPA_PLATFORM": "wayland",
                        "KESTRUM_WAYLAND_OUTPUT": sys.argv[1], "QT_WAYLAND_FRAME_CALLBACK_TIMEOUT": "10000"})
            return subprocess.run(sys.argv[2:], env=env).returncode
        finally:
            compositor.terminate()
            try:
                compositor.wait(10)
            except subprocess.TimeoutExpired:
                compositor.kill()
                compositor.wait()
            log.close()


if __name__ == "__main__":
    sys.exit(main())
