"""What the end-to-end tests need to know about the platform the executable
runs on: how to start it, how paths are written, the operation words and the
system's texts in its messages.

TAVRIN_PLATFORM picks it: "linux" (default), "linux-arm64" (tavrin built for
arm64, run by qemu's user-mode emulator) or "windows" (tavrin.exe under
Wine). The system texts come from the platform itself: strerror on Linux, and
on Windows the helper systext.exe built beside tavrin.exe (TAVRIN_SYSTEXT),
which prints FormatMessageW's text for a code exactly as tavrin carries it.
Wine's texts are not those of Windows, so none is written down here."""

import functools
import os
import pathlib
import re
import shutil
import subprocess

ROOT = pathlib.Path(__file__).resolve().parents[2]


class Linux:
    name = "linux"
    emulated = False  # run by an emulator on another machine's instructions
    slowdown = 1  # how many times longer a run may take than natively
    sep = "/"
    stat_op = "stat"  # the existence check of the source
    empty_stat_op = "stat"
    lstat_op = "lstat"  # examining an entry during the walk

    def command(self, exe):
        return [exe]

    def environment(self, env):
        return env

    def path(self, p):
        """A path as the program is given it: Linux paths unchanged."""
        return str(p)

    def rel(self, text):
        """A relative path written with '/' in the platform's separator."""
        return text

    def missing_reason(self, src, cwd):
        """The system text (a key of `texts`) of a missing source `src`,
        relative to `cwd`."""
        return "missing"

    @functools.cached_property
    def texts(self):
        return {
            "missing": os.strerror(2),  # the entry itself is missing
            "missing-dir": os.strerror(2),  # a directory on the way is missing
            "not-dir": os.strerror(20),  # a file on the way
            "denied": os.strerror(13),
            "is-dir": os.strerror(21),
            "read-dir": os.strerror(21),  # reading a directory opened as a file
        }


class LinuxArm64(Linux):
    """Linux's tavrin built for arm64, run by qemu's user-mode emulator called
    directly, with the cross C library as the prefix of the paths the program
    opens: no binfmt registration, and no shell between, which would drop
    variables whose names are not identifiers (I18N.SRC)."""

    emulated = True
    # qemu translates each block of code before it runs: a parse that takes
    # 0.4 s natively takes 15 s here.
    slowdown = 10
    qemu = os.environ.get("TAVRIN_QEMU", "qemu-aarch64-static")
    sysroot = "/usr/aarch64-linux-gnu"

    def command(self, exe):
        # By its full path: a test may start it with no PATH in its
        # environment, through a program (strace) that then cannot find it.
        return [shutil.which(self.qemu) or self.qemu, "-L", self.sysroot, exe]


class Windows:
    name = "windows"
    emulated = False
    slowdown = 1
    sep = "\\"
    stat_op = "CreateFile"
    empty_stat_op = "Stat"
    lstat_op = "CreateFile"

    wine = os.environ.get("TAVRIN_WINE", "/usr/lib/wine/wine64")

    def command(self, exe):
        return [self.wine, exe]

    def environment(self, env):
        full = dict(env)
        for name in ("WINEPREFIX", "WINESERVER", "WINEDLLOVERRIDES"):
            if name in os.environ:
                full[name] = os.environ[name]
        full.setdefault("WINEDEBUG", "-all")
        # Wine reads arguments and file names in the Unix locale's encoding.
        full["LC_ALL"] = "C.UTF-8"
        full.setdefault("WINEDLLOVERRIDES", "winedbg.exe=d")
        return full

    def path(self, p):
        """An absolute Linux path as Wine's Z: drive shows it."""
        return "Z:" + str(pathlib.Path(p).absolute()).replace("/", "\\")

    def rel(self, text):
        return text.replace("/", "\\")

    @functools.cached_property
    def texts(self):
        exe = os.environ.get("TAVRIN_SYSTEXT", str(ROOT / "build-win/tools/systext/systext.exe"))
        codes = {"missing": 2, "missing-dir": 3, "not-dir": 3, "denied": 5, "read-dir": 1}
        out = subprocess.run([*self.command(exe), *map(str, codes.values())],
                             env=self.environment({"PATH": "/usr/bin:/bin"}),
                             capture_output=True, check=True).stdout.decode()
        texts = dict(zip(codes, out.split("\n")))
        texts["is-dir"] = "is a directory"  # tavrin's own text there
        return texts

    def missing_reason(self, src, cwd):
        """File-not-found when the directory a source `src`, relative to
        `cwd`, would be in exists; path-not-found otherwise, and for the empty
        path."""
        if src == "":
            return "missing-dir"
        linux = src.replace("\\", "/")
        if re.match("[Zz]:", linux):
            linux = linux[2:]
        parent = os.path.dirname(os.path.join(str(cwd), linux).rstrip("/"))
        return "missing" if os.path.isdir(parent) else "missing-dir"

    def code_text(self, code):
        exe = os.environ.get("TAVRIN_SYSTEXT", str(ROOT / "build-win/tools/systext/systext.exe"))
        return subprocess.run([*self.command(exe), str(code)],
                               env=self.environment({"PATH": "/usr/bin:/bin"}),
                               capture_output=True, check=True).stdout.decode().rstrip("\n")


PLATFORM = {"linux": Linux, "linux-arm64": LinuxArm64, "windows": Windows}[
    os.environ.get("TAVRIN_PLATFORM", "linux")]()
WINDOWS = PLATFORM.name == "windows"
