#!/usr/bin/env python3
"""Checks of the installed application and of its Debian package.

    check_install.py files   BUILD APP_ID   install into a temporary prefix; the desktop
                                            entry, metainfo and icons are there and valid
    check_install.py run     BUILD APP_ID   install into a temporary prefix and start the
                                            installed program (under an X server: xvfb-run);
                                            with the build folder and checkout hidden (a mount
                                            namespace, where allowed): its window shows
    check_install.py release TREE SOURCE    configure TREE with the release preset (the
                                            configuration the README has packagers build)
                                            and build what an installation holds
    check_install.py package BUILD APP_ID   build the Debian package of BUILD (such a
                                            release tree) and read it back

Only `release` compiles; the other steps reuse a built tree. Temporary
folders come from tempfile and are the only thing removed.
"""

import configparser
import json
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import threading

ICON_SIZES = (16, 22, 24, 32, 48, 64, 128, 256, 512)
LIBRARIES = ("libKestrumCore.so", "libKestrumOs.so", "libKestrumRecords.so", "libKestrumServices.so",
             "libKestrumAppBase.so", "libKestrumApp.so", "libKestrumStart.so", "libKestrumMedia.so",
             "libKestrumKeyring.so", "libKestrumSqlite.so", "libKestrumZip.so")
LIBDIR = "lib/kestrum"


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


def run(command, **kwargs):
    """Runs a command; its output is returned, a failure raised with it."""
    result = subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True, **kwargs)
    if result.returncode != 0:
        raise Failure("%s failed (%d):\n%s" % (" ".join(command), result.returncode, result.stdout))
    return result.stdout


def tool(name):
    # Administration tools (ldconfig) live in /usr/sbin, which is not on a
    # normal user's PATH on Debian.
    path = shutil.which(name) or shutil.which(name, path="/usr/sbin:/sbin")
    check(path, "%s is missing: scripts/packages.txt names the package that brings it" % name)
    return path


def install(build, prefix):
    run(["cmake", "--install", build, "--prefix", prefix, "--component", "kestrum"])


def desktop_entry(path):
    parser = configparser.RawConfigParser(interpolation=None, strict=True)
    parser.optionxform = str
    with open(path, encoding="utf-8") as f:
        parser.read_file(f)
    return parser["Desktop Entry"]


def expected_files(app_id):
    """The files an installation holds, relative to its prefix."""
    files = ["bin/kestrum"]
    files += ["%s/%s" % (LIBDIR, lib) for lib in LIBRARIES]
    files += ["share/applications/%s.desktop" % app_id, "share/metainfo/%s.metainfo.xml" % app_id,
              "share/icons/hicolor/scalable/apps/%s.svg" % app_id, "share/man/man1/kestrum.1.gz",
              "share/doc/kestrum/copyright", "share/doc/kestrum/changelog.gz"]
    files += ["share/icons/hicolor/%dx%d/apps/%s.png" % (s, s, app_id) for s in ICON_SIZES]
    return files


def cache_values(build, *names):
    """The values of CMake cache variables of the build folder ('' when unset)."""
    values = dict.fromkeys(names, "")
    with open(os.path.join(build, "CMakeCache.txt"), encoding="utf-8") as f:
        for line in f:
            name, _, value = line.rstrip("\n").partition("=")
            name = name.split(":")[0]
            if name in values:
                values[name] = value
    return values


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    check(head[:8] == b"\x89PNG\r\n\x1a\n", "%s is no PNG picture" % path)
    return int.from_bytes(head[16:20], "big"), int.from_bytes(head[20:24], "big")


def check_files(build, app_id):
    with tempfile.TemporaryDirectory(prefix="kestrum-install-") as prefix:
        install(build, prefix)
        for name in expected_files(app_id):
            check(os.path.isfile(os.path.join(prefix, name)), "the installation lacks %s" % name)
        for size in ICON_SIZES:
            png = os.path.join(prefix, "share/icons/hicolor/%dx%d/apps/%s.png" % (size, size, app_id))
            check(png_size(png) == (size, size), "%s is not %d x %d" % (png, size, size))

        entry_path = os.path.join(prefix, "share/applications/%s.desktop" % app_id)
        output = run([tool("desktop-file-validate"), entry_path])
        check(not re.search(r"\b(error|warning):", output), "desktop-file-validate:\n" + output)
        entry = desktop_entry(entry_path)
        check(entry.get("Exec", "").split()[:2] == ["kestrum", "%u"], "Exec starts kestrum with the address")
        check(entry.get("Icon") == app_id, "the entry names the installed icon")
        check("x-scheme-handler/kestrum" in entry.get("MimeType", "").split(";"), "the entry takes kestrum: addresses")
        check(entry.get("StartupWMClass") == "Kestrum", "the window's class is Kestrum")
        check(entry.get("Categories"), "the entry has categories")

        metainfo = os.path.join(prefix, "share/metainfo/%s.metainfo.xml" % app_id)
        run([tool("appstreamcli"), "validate", "--pedantic", "--no-net", metainfo])
        with open(metainfo, encoding="utf-8") as f:
            text = f.read()
        for needed in ("<id>%s</id>" % app_id, '<launchable type="desktop-id">%s.desktop</launchable>' % app_id,
                       "<release ", "<content_rating"):
            check(needed in text, "the metainfo lacks %s" % needed)
        # A software centre fetches every address the metainfo names: only
        # those a packager configured are there (the homepage, the
        # screenshots), never one at a placeholder host, which answers
        # nothing and shows as a broken picture.
        configured = cache_values(build, "KESTRUM_HOMEPAGE", "KESTRUM_SCREENSHOT_BASE")
        for address in re.findall(r"https?://[^<\s\"]+", text):
            check(any(base and address.startswith(base) for base in configured.values()),
                  "the metainfo names %s, which no configured address holds" % address)
        screenshots = configured.get("KESTRUM_SCREENSHOT_BASE")
        check(("<screenshot" in text) == bool(screenshots),
              "the metainfo's screenshots do not follow KESTRUM_SCREENSHOT_BASE (%r)" % screenshots)
        if screenshots:
            for name in ("desktop-home-en-1366.png", "desktop-chat-complete-en.png", "desktop-chat-sources-en.png"):
                check("%s/%s</image>" % (screenshots, name) in text, "the metainfo lacks the screenshot %s" % name)

        # The program looks for the entry by the same id (kApplicationId,
        # kept as UTF-16 in the os layer).
        with open(os.path.join(prefix, LIBDIR, "libKestrumOs.so"), "rb") as f:
            check(app_id.encode("utf-16-le") in f.read(),
                  "the program does not know its id as %s" % app_id)

        # Every run path stays inside the installation.
        needed = {}
        for name in ["bin/kestrum"] + ["%s/%s" % (LIBDIR, lib) for lib in LIBRARIES]:
            dynamic = run(["readelf", "-d", os.path.join(prefix, name)])
            paths = re.findall(r"\((?:RUNPATH|RPATH)\)\s+Library r(?:un)?path: \[(.*)\]", dynamic)
            check(paths, "%s has no run path" % name)
            for path in paths[0].split(":"):
                check(path.startswith("$ORIGIN"), "%s looks for libraries in %s" % (name, path))
            needed[os.path.basename(name)] = re.findall(r"\(NEEDED\)\s+Shared library: \[(.*)\]", dynamic)

        # The program's own libraries, as the loader maps them before main:
        # the App library and the media, keyring, SQLite and ZIP modules are
        # loaded later, by the program itself, and so are qtkeychain, Qt's
        # SQL module and QuaZip, which only these modules link.
        mapped, waiting = set(), ["kestrum"]
        while waiting:
            for library in needed.get(waiting.pop(), []):
                if library in LIBRARIES and library not in mapped:
                    mapped.add(library)
                    waiting.append(library)
        for library in ("libKestrumApp.so", "libKestrumMedia.so", "libKestrumKeyring.so", "libKestrumSqlite.so",
                        "libKestrumZip.so"):
            check(library not in mapped, "the program links %s, which loads after the first frame" % library)
        for library in ["kestrum"] + sorted(mapped):
            later = [name for name in needed.get(library, []) if name.startswith(("libquazip", "libqt6keychain", "libQt6Sql"))]
            check(not later, "%s links %s, which loads with its module" % (library, ", ".join(later)))
        check("libKestrumStart.so" in mapped and "libKestrumAppBase.so" in mapped,
              "the program does not link the start module and the app layer")


def read_lines_until(stream, wanted, lines, done):
    for line in stream:
        lines.append(line)
        if wanted in line:
            break
    done.set()


def check_run(build, app_id):
    xdotool = tool("xdotool")
    check(os.environ.get("DISPLAY"), "no X server: the test runs under xvfb-run")
    source = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    with tempfile.TemporaryDirectory(prefix="kestrum-installed-run-") as root:
        prefix = os.path.join(root, "prefix")
        install(build, prefix)
        entry = desktop_entry(os.path.join(prefix, "share/applications/%s.desktop" % app_id))
        home = os.path.join(root, "home")
        runtime = os.path.join(root, "runtime")
        os.makedirs(home)
        os.makedirs(runtime, mode=0o700)
        # The user's folders are the test's own; nothing of the build or of
        # the tests' environment reaches the program.
        env = {key: value for key, value in os.environ.items()
               if not key.startswith(("KESTRUM_", "QT_", "QML", "LD_", "XDG_", "DBUS_"))}
        env.update({
            "HOME": home, "XDG_RUNTIME_DIR": runtime,
            "XDG_CONFIG_HOME": os.path.join(home, ".config"), "XDG_DATA_HOME": os.path.join(home, ".local/share"),
            "XDG_CACHE_HOME": os.path.join(home, ".cache"), "XDG_STATE_HOME": os.path.join(home, ".local/state"),
            "QT_QUICK_BACKEND": "software", "QTWEBENGINE_DISABLE_SANDBOX": "1",
            "QT_LOGGING_RULES": "kestrum.startup.debug=true", "QT_FORCE_STDERR_LOGGING": "1",
        })
        # Where the test may, the build folder and the checkout are hidden
        # from the program (an empty folder mounted over each, in a mount
        # namespace of its own), as if they had been removed.
        command = [os.path.join(prefix, "bin/kestrum")]
        hidden = [os.path.realpath(build), os.path.realpath(source)]
        if shutil.which("unshare") and subprocess.run(
                ["unshare", "-m", "--propagation", "private", "mount", "-t", "tmpfs", "none", hidden[0]],
                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL).returncode == 0:
            mounts = " && ".join('mount -t tmpfs none "$%d"' % (i + 1) for i in range(len(hidden)))
            command = ["unshare", "-m", "--propagation", "private", "sh", "-c",
                       '%s && shift %d && exec "$@"' % (mounts, len(hidden)), "sh"] + hidden + command
            print("the build folder and the checkout are hidden from the program")
        else:
            print("no mount namespace here: the build folder stays visible, only what the program maps is checked")
        program = subprocess.Popen(command, env=env, cwd=home,
                                   stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
        try:
            # The start-up reaches its last step, the root view, from the
            # start module inside the installed library, then loads the App
            # library from beside it for the navigator.
            lines = []
            reached = threading.Event()
            reader = threading.Thread(target=read_lines_until, daemon=True,
                                      args=(program.stderr, "App library loaded", lines, reached))
            reader.start()
            check(reached.wait(120) and lines and "App library loaded" in lines[-1],
                  "the installed program did not load its App library:\n" + "".join(lines))
            check(any('step "root-view"' in line for line in lines),
                  "the installed program did not reach its root view:\n" + "".join(lines))
            log = "".join(lines)
            check("could not be created" not in log and "could not be loaded" not in log,
                  "the installed program failed to load:\n" + log)

            # Its window shows, with the class the desktop entry names.
            found = subprocess.run(["timeout", "60", xdotool, "search", "--sync", "--onlyvisible", "--class",
                                    "^%s$" % re.escape(entry["StartupWMClass"])],
                                   stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
            check(found.returncode == 0, "no window of class %s showed:\n%s%s"
                  % (entry["StartupWMClass"], found.stdout, log))
            window = found.stdout.split()[0]
            check(run([xdotool, "getwindowpid", window]).strip() == str(program.pid),
                  "the window is not the installed program's")
            check(run([xdotool, "getwindowname", window]).strip() == "Kestrum", "the window's title is Kestrum")
            icon = run([tool("xprop"), "-id", window, "_NET_WM_ICON"])
            check(re.search(r"Icon \(\d+ x \d+\)", icon), "the window shows no icon:\n" + icon[:200])

            # Nothing it runs comes from the build or the checkout.
            with open("/proc/%d/maps" % program.pid, encoding="utf-8", errors="replace") as f:
                mapped = {line.split(None, 5)[5].strip() for line in f if len(line.split(None, 5)) == 6}
            for path in mapped:
                check(not path.startswith((os.path.realpath(build) + "/", os.path.realpath(source) + "/")),
                      "the installed program reads %s" % path)
            check(os.path.realpath(os.path.join(prefix, LIBDIR, "libKestrumApp.so")) in mapped,
                  "the installed program did not load its installed App library")
            print("window %s of process %d, %d files mapped, none from the build" % (window, program.pid, len(mapped)))
        finally:
            if program.poll() is None:
                program.send_signal(signal.SIGTERM)
                try:
                    program.wait(30)
                except subprocess.TimeoutExpired:
                    program.kill()
                    program.wait()


def build_release(tree, source):
    """The release preset's installation, built into `tree` (benchmarks left out)."""
    jobs = os.environ.get("KESTRUM_RELEASE_JOBS") or str(len(os.sched_getaffinity(0)))
    run(["cmake", "-S", source, "-B", tree, "--preset", "release", "-DKESTRUM_BUILD_BENCH=OFF"])
    run(["cmake", "--build", tree, "--target", "kestrum_installation", "-j", jobs])
    print("the release installation is built in %s" % tree)


def font_families(path):
    """The family a font file gives for itself: its typographic family (name
    id 16), else its family (name id 1)."""
    with open(path, "rb") as f:
        data = f.read()
    count = int.from_bytes(data[4:6], "big")
    families = {1: set(), 16: set()}
    for i in range(count):
        entry = data[12 + 16 * i:28 + 16 * i]
        if entry[:4] != b"name":
            continue
        table = int.from_bytes(entry[8:12], "big")
        records = int.from_bytes(data[table + 2:table + 4], "big")
        strings = table + int.from_bytes(data[table + 4:table + 6], "big")
        for r in range(records):
            record = data[table + 6 + 12 * r:table + 18 + 12 * r]
            platform, name_id = int.from_bytes(record[0:2], "big"), int.from_bytes(record[6:8], "big")
            length, offset = int.from_bytes(record[8:10], "big"), int.from_bytes(record[10:12], "big")
            if name_id in families and platform == 3:
                families[name_id].add(data[strings + offset:strings + offset + length].decode("utf-16-be"))
    return families[16] or families[1]


def deb_fields(deb, *names):
    return run([tool("dpkg-deb"), "--field", deb] + list(names))


def depended_packages(depends):
    """The names in a Depends field, alternatives included."""
    names = set()
    for clause in depends.split(","):
        for alternative in clause.split("|"):
            name = alternative.strip().split(" ")[0].split(":")[0]
            if name:
                names.add(name)
    return names


def owning_packages(libraries):
    """The Debian packages that hold the system's copy of each shared library."""
    copies = {}
    # The copy of the machine's own architecture.
    own_arch = "x86-64" if os.uname().machine == "x86_64" else ""
    for line in run([tool("ldconfig"), "-p"]).splitlines():
        match = re.match(r"\s*(\S+) \((.*)\) => (\S+)", line)
        if match and match.group(1) in libraries and own_arch in match.group(2):
            copies.setdefault(match.group(1), os.path.realpath(match.group(3)))
    missing = [library for library in libraries if library not in copies]
    check(not missing, "these libraries are not on this machine: %s" % ", ".join(missing))
    # dpkg knows a file by the path its package installed, /lib or /usr/lib.
    candidates = {}
    for library, path in copies.items():
        candidates[path] = library
        if path.startswith("/usr/lib/"):
            candidates[path[len("/usr"):]] = library
    found = subprocess.run(["dpkg-query", "-S"] + sorted(candidates),
                           stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    owners = {}
    for line in found.stdout.splitlines():
        packages, _, path = line.rpartition(": ")
        if path in candidates:
            owners.setdefault(candidates[path], set()).update(
                name.strip().split(":")[0] for name in packages.split(","))
    unowned = [library for library in libraries if library not in owners]
    check(not unowned, "no installed package holds %s" % ", ".join(unowned))
    return owners


def check_package(build, app_id):
    dpkg_deb = tool("dpkg-deb")
    lintian = tool("lintian")
    with tempfile.TemporaryDirectory(prefix="kestrum-package-") as out:
        run(["cpack", "-G", "DEB", "--config", os.path.join(build, "CPackConfig.cmake"), "-B", out])
        debs = [name for name in os.listdir(out) if name.startswith("kestrum_") and name.endswith(".deb")]
        check(len(debs) == 1, "cpack made %s" % debs)
        deb = os.path.join(out, debs[0])

        contents = run([dpkg_deb, "--contents", deb])
        paths = {line.split()[-1].lstrip(".") for line in contents.splitlines() if line.strip()}
        for name in expected_files(app_id):
            check("/usr/" + name in paths, "the package lacks /usr/%s" % name)
        check(all(p.startswith("/usr/") or p == "/" for p in paths), "the package puts files outside /usr")

        root = os.path.join(out, "root")
        run([dpkg_deb, "--extract", deb, root])
        # The QML module "Kestrum" is compiled into the App library and
        # "Kestrum.Start" into the start library (their qmldir files are
        # resources: names are kept in UTF-16).
        for library, view in (("libKestrumApp.so", "AppShell.qml"), ("libKestrumStart.so", "AppRoot.qml")):
            with open(os.path.join(root, "usr", LIBDIR, library), "rb") as f:
                contents = f.read()
            check("qmldir".encode("utf-16-be") in contents and view.encode("utf-16-be") in contents,
                  "%s lacks its QML module" % library)

        # Every shared library the program and its libraries link is the
        # package's own or comes with one it depends on.
        depends = depended_packages(deb_fields(deb, "Depends"))
        # The package's homepage is the configured one, or none.
        homepage = cache_values(build, "KESTRUM_HOMEPAGE")["KESTRUM_HOMEPAGE"]
        check(deb_fields(deb, "Homepage").strip() == homepage,
              "the package's homepage is %r, not %r" % (deb_fields(deb, "Homepage").strip(), homepage))
        own = set(LIBRARIES)
        linked = {}
        for elf in ["usr/bin/kestrum"] + ["usr/%s/%s" % (LIBDIR, lib) for lib in LIBRARIES]:
            dynamic = run(["readelf", "-d", os.path.join(root, elf)])
            for needed in re.findall(r"\(NEEDED\)\s+Shared library: \[(.*)\]", dynamic):
                if needed not in own:
                    linked.setdefault(needed, elf)
        for needed, owners in owning_packages(sorted(linked)).items():
            check(owners & depends, "%s links %s (%s), which no dependency brings: %s"
                  % (linked[needed], needed, ", ".join(sorted(owners)), ", ".join(sorted(depends))))
        print("%d system libraries linked, each brought by a dependency" % len(linked))
        # Every QML module the interface imports, in its files or in the
        # QML the code writes, comes with a dependency.
        source = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
        qml_dirs = [os.path.join(d, "qt6/qml") for d in ("/usr/lib/" + a for a in os.listdir("/usr/lib"))
                    if os.path.isdir(os.path.join(d, "qt6/qml"))]
        check(qml_dirs, "no Qt QML modules on this machine")
        modules = set()
        for folder, _, names in os.walk(os.path.join(source, "src")):
            for name in names:
                pattern = {".qml": r"^\s*import\s+([A-Za-z][\w.]*)", ".cpp": r"import (Qt[\w.]*)",
                           ".h": r"import (Qt[\w.]*)"}.get(os.path.splitext(name)[1])
                if pattern:
                    with open(os.path.join(folder, name), encoding="utf-8") as f:
                        modules.update(re.findall(pattern, f.read(), re.M))
        modules -= {"Kestrum", "Kestrum.Start"}
        qmldirs = {}
        for module in sorted(modules):
            found = [os.path.join(d, *module.split("."), "qmldir") for d in qml_dirs]
            found = [path for path in found if os.path.isfile(path)]
            check(found, "the QML module %s is not on this machine" % module)
            qmldirs[found[0]] = module
        owned = subprocess.run(["dpkg-query", "-S"] + sorted(qmldirs), stdout=subprocess.PIPE,
                               stderr=subprocess.DEVNULL, text=True).stdout
        module_packages = {}
        for line in owned.splitlines():
            packages, _, path = line.rpartition(": ")
            if path in qmldirs:
                module_packages[qmldirs[path]] = {name.strip().split(":")[0] for name in packages.split(",")}
        for module in sorted(modules):
            owners = module_packages.get(module, set())
            check(owners & depends, "the interface imports %s (%s), which no dependency brings"
                  % (module, ", ".join(sorted(owners)) or "no package"))
        print("%d QML modules imported, each brought by a dependency" % len(modules))
        for runtime in ("qml6-module-qtquick-controls", "qml6-module-qtwebengine", "qt6-qpa-plugins", "qt6-wayland",
                        "libqt6sql6-sqlite", "fonts-noto-color-emoji", "desktop-file-utils"):
            check(runtime in depends, "the package does not depend on %s" % runtime)

        # The desktop finds the handler of kestrum: addresses through the MIME
        # cache that desktop-file-utils (a dependency, by its trigger on the
        # entries' folder) writes: written from the package's entries, the
        # cache names Kestrum's.
        applications = os.path.join(root, "usr/share/applications")
        run([tool("update-desktop-database"), applications])
        with open(os.path.join(applications, "mimeinfo.cache"), encoding="utf-8") as f:
            cache = f.read()
        check(re.search(r"^x-scheme-handler/kestrum=%s\.desktop;" % re.escape(app_id), cache, re.M),
              "the MIME cache does not name the entry for kestrum: addresses:\n" + cache)

        # The copyright file names every front-end package compiled in and
        # every font family the app carries.
        with open(os.path.join(root, "usr/share/doc/kestrum/copyright"), encoding="utf-8") as f:
            copyright_text = " ".join(f.read().split())
        with open(os.path.join(source, "assets/package.json"), encoding="utf-8") as f:
            bundled = json.load(f)["dependencies"]
        for name in bundled:
            check("npm package %s" % name in copyright_text, "the copyright file does not name the npm package %s" % name)
        fonts = os.path.join(build, "src/app_resources/fonts")
        families = set()
        for name in os.listdir(fonts):
            families |= font_families(os.path.join(fonts, name))
        for family in sorted(families):
            check(family in copyright_text, "the copyright file does not name the font %s" % family)
        print("the copyright file names %s and the fonts %s" % (", ".join(sorted(bundled)), ", ".join(sorted(families))))

        # On a Debian with nothing installed, apt finds every dependency
        # (read from this machine's package lists, when it has them).
        lists = "/var/lib/apt/lists"
        if shutil.which("apt-get") and os.path.isdir(lists) and any("_Packages" in n for n in os.listdir(lists)):
            status = os.path.join(out, "empty-status")
            open(status, "w").close()
            simulated = run(["apt-get", "-o", "Dir::State::status=" + status, "-o", "Debug::NoLocking=1",
                             "--simulate", "--no-install-recommends", "install", deb])
            check(re.search(r"^Inst kestrum ", simulated, re.M), "apt would not install the package:\n" + simulated)
            print("apt installs it with %d packages on an empty system" % len(re.findall(r"^Inst ", simulated, re.M)))
        else:
            print("no package lists: the installation on an empty system is not simulated")

        # Neither errors nor warnings (lintian's notes, "I:", may stay).
        result = subprocess.run([lintian, "--fail-on", "error,warning", "--tag-display-limit", "0", deb],
                                stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
        check(result.returncode == 0 and not re.search(r"^[EW]: ", result.stdout, re.M), "lintian:\n" + result.stdout)
        print(result.stdout)


def main():
    if len(sys.argv) != 4 or sys.argv[1] not in ("files", "run", "release", "package"):
        print(__doc__, file=sys.stderr)
        return 2
    command, build, app_id = sys.argv[1], os.path.abspath(sys.argv[2]), sys.argv[3]
    try:
        {"files": check_files, "run": check_run, "release": build_release, "package": check_package}[command](build, app_id)
    except Failure as failure:
        print("FAIL: %s" % failure, file=sys.stderr)
        return 1
    print("PASS: %s" % command)
    return 0


if __name__ == "__main__":
    sys.exit(main())
