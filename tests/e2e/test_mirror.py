"""The directory mirroring through the built executable: what the destination
holds afterwards, the first failure's log line, the exit statuses, signals
during the mirroring, and large files byte for byte."""

import hashlib
import os
import re
import resource
import shutil
import signal
import socket
import subprocess
import threading
import time

import pytest

from conftest import log_lines, write_conf
from platforms import PLATFORM

WINDOWS = PLATFORM.name == "windows"


def side_by_side(linux, windows):
    """The expectation for the platform the tests run on; `windows` None
    means the same as on Linux."""
    return windows if WINDOWS and windows is not None else linux


def line(template):
    """A log line with {sep} and the system texts ({missing}, {not-dir},
    {denied}, {is-dir}, ...) of the platform filled in."""
    return template.format_map({"sep": PLATFORM.sep, **PLATFORM.texts})


def build(root, tree):
    """Makes entries under `root`: "rel/" a directory, "rel=data" a file,
    "rel->target" a symbolic link; " 0o444"-style modes may follow."""
    for line in tree:
        mode = None
        if " " in line:
            line, mode_text = line.rsplit(" ", 1)
            mode = int(mode_text, 8)
        if "->" in line:
            rel, target = line.split("->", 1)
            (root / rel).parent.mkdir(parents=True, exist_ok=True)
            os.symlink(target, root / rel)
            continue
        if "=" in line:
            rel, data = line.split("=", 1)
            path = root / rel
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(data)
        else:
            path = root / line.rstrip("/")
            path.mkdir(parents=True, exist_ok=True)
        if mode is not None:
            path.chmod(mode)


def snapshot(root):
    """Every entry under `root`, sorted, in the form `build` takes, modes
    included."""
    lines = []
    for dirpath, dirnames, filenames in os.walk(root):
        for name in dirnames + filenames:
            path = os.path.join(dirpath, name)
            rel = os.path.relpath(path, root)
            mode = oct(os.lstat(path).st_mode & 0o777)[2:]
            if os.path.islink(path):
                lines.append(f"{rel}->{os.readlink(path)}")
            elif os.path.isdir(path):
                lines.append(f"{rel}/ {mode}")
            else:
                with open(path, "rb") as f:
                    lines.append(f"{rel}={f.read().decode()} {mode}")
    return sorted(lines)


def mirror(run, tmp_path, src="src", dst="dst", **kwargs):
    return run("-c", str(write_conf(tmp_path / "c.json", src, dst)), env={"TZ": "UTC"},
               **kwargs)


@pytest.mark.parametrize(
    "tree, want, want_windows",
    [
        pytest.param(
            ["src/zh-CN/messages.json={}", "src/zh-CN/errors/common.toml=a=1", "src/en-US/",
             "src/README=r"],
            ["README=r 644", "en-US/ 755", "zh-CN/ 755", "zh-CN/errors/ 755",
             "zh-CN/errors/common.toml=a=1 644", "zh-CN/messages.json={} 644"],
            None,
            id="nested-and-empty",
        ),
        pytest.param(
            ["src/f=new", "src/d/g=2", "dst/f=an-older-longer-text", "dst/extra=kept",
             "dst/d/old=kept"],
            ["d/ 755", "d/g=2 644", "d/old=kept 644", "extra=kept 644", "f=new 644"],
            None,
            id="overwrite-keeps-extras",
        ),
        # Windows carries only the read-only state; directories get the
        # system's defaults (Wine: 0777 less the umask).
        pytest.param(
            ["src/ro=1 444", "src/run=2 755", "src/own=3 600", "src/priv/ 700",
             "src/priv/f=4", "src/link->run"],
            ["link=2 644", "own=3 600", "priv/ 700", "priv/f=4 644", "ro=1 444",
             "run=2 755"],
            ["link=2 644", "own=3 644", "priv/ 755", "priv/f=4 644", "ro=1 444",
             "run=2 644"],
            id="modes-and-a-link",
        ),
    ],
)
def test_completed_mirroring(run, tmp_path, tree, want, want_windows):
    want = side_by_side(want, want_windows)
    build(tmp_path, tree)
    p = mirror(run, tmp_path)
    assert (log_lines(p.stderr), p.returncode) == ([], 1)
    assert snapshot(tmp_path / "dst") == want


# Paths in the lines are cleaned with the platform's separator ({sep}); the
# roots stand as configured.
@pytest.mark.parametrize(
    "tree, src, dst, want_line, want_dst",
    [
        pytest.param(["src/d/x=1", "dst/d=file"], "src", "dst",
                     "mkdir dst{sep}d: {not-dir}", ["d=file 644"], id="file-where-dir-goes"),
        pytest.param(["src/f=1", "dst/f/"], "src", "./dst//",
                     "open dst{sep}f: {is-dir}", ["f/ 755"], id="dir-where-file-goes"),
        pytest.param(["src/f=1", "dst=file"], "src", "./dst",
                     "mkdir ./dst: {not-dir}", None, id="file-as-destination-root"),
        pytest.param(["srcfile=1"], "srcfile", "dst",
                     "open dst: {is-dir}", [], id="file-as-source-root"),
        pytest.param(["src/d/x=1", "src/ld->d", "src/z=2"], "src", "dst",
                     "read src{sep}ld: {read-dir}",
                     ["d/ 755", "d/x=1 644", "ld= 644"], id="link-to-directory"),
        pytest.param(["src/Z/x=1", "src/a/y=2", "dst/Z=f", "dst/a=f"], "src", "dst",
                     "mkdir dst{sep}Z: {not-dir}", ["Z=f 644", "a=f 644"],
                     id="Z-before-a"),
        pytest.param(["src/f=1", "src/d/g=2"], "src", "./src/",
                     "copy src to ./src/: source and destination are the same directory",
                     None, id="same-directory"),
        pytest.param(["src/a=1", "src/src/a=2"], "src", ".",
                     "copy src to .: the destination directory src is the source directory",
                     None, id="source-inside-destination-holding-its-own-path"),
        pytest.param(["src/a.txt=hello", "src/x.sh=KEEP-ME", "dst/a.txt->../src/x.sh"],
                     "src", "dst",
                     "copy src to dst: the destination file dst{sep}a.txt is the source file src{sep}x.sh",
                     ["a.txt->../src/x.sh"], id="file-linking-to-another-source-file"),
        pytest.param(["src/sub/deep/f=new", "src/zz/f=KEEP-ME", "dst/sub/deep->../../src/zz"],
                     "src", "dst",
                     "copy src to dst: the destination directory dst{sep}sub{sep}deep is the "
                     "source directory src{sep}zz",
                     ["sub/ 755", "sub/deep->../../src/zz"], id="directory-linking-into-source"),
        pytest.param(["src/f=new", "src/zz/f=KEEP-ME", "dst->src/zz"], "src", "dst",
                     "copy src to dst: the destination directory dst is the source directory "
                     "src{sep}zz",
                     ["f=KEEP-ME 644"], id="root-linking-into-source"),
    ],
)
def test_first_failure_is_logged_and_ends_with_0(run, tmp_path, tree, src, dst, want_line,
                                                 want_dst):
    want_line = line(want_line) if want_line else None
    build(tmp_path, tree)
    src_before = snapshot(tmp_path / "src")
    p = mirror(run, tmp_path, src, dst)
    assert (log_lines(p.stderr), p.returncode) == ([want_line], 0)
    if want_dst is not None:
        assert snapshot(tmp_path / "dst") == want_dst
    assert snapshot(tmp_path / "src") == src_before


@pytest.mark.parametrize("spelling", ["plain", "dotted-and-doubled", "mixed-separators"])
def test_absolute_roots_in_the_platform_form(run, tmp_path, spelling):
    # Windows: Z:\...; Linux: /...; the same tree and messages either way.
    build(tmp_path, ["src/a/b=1", "src/c=2"])
    src, dst = PLATFORM.path(tmp_path / "src"), PLATFORM.path(tmp_path / "out" / "dst")
    sep = PLATFORM.sep
    if spelling == "dotted-and-doubled":
        src = src.replace(f"{sep}src", f"{sep}.{sep}{sep}src{sep}")
    elif spelling == "mixed-separators":
        src = src.replace(sep, "/")
    p = mirror(run, tmp_path, src, dst)
    assert (log_lines(p.stderr), p.returncode) == ([], 1)
    assert snapshot(tmp_path / "out" / "dst") == ["a/ 755", "a/b=1 644", "c=2 644"]

    # A failure names the cleaned destination path.
    (tmp_path / "out" / "dst" / "c").unlink()
    (tmp_path / "out" / "dst" / "c").mkdir()
    p = mirror(run, tmp_path, src, dst)
    assert (log_lines(p.stderr), p.returncode) == ([line(f"open {dst}{sep}c: {{is-dir}}")], 0)


def test_destination_files_that_are_source_files_keep_their_bytes(run, tmp_path):
    build(tmp_path, ["src/hard=h", "src/soft=s", "src/other=o", "dst/soft->../src/soft"])
    os.link(tmp_path / "src" / "hard", tmp_path / "dst" / "hard")
    p = mirror(run, tmp_path)
    assert (log_lines(p.stderr), p.returncode) == ([], 1)
    assert snapshot(tmp_path / "src") == ["hard=h 644", "other=o 644", "soft=s 644"]
    assert snapshot(tmp_path / "dst") == ["hard=h 644", "other=o 644", "soft->../src/soft"]


def test_hard_link_to_another_source_file_is_refused(run, tmp_path):
    build(tmp_path, ["src/a.txt=hello", "src/x.sh=KEEP-ME", "dst/"])
    os.link(tmp_path / "src" / "x.sh", tmp_path / "dst" / "a.txt")
    p = mirror(run, tmp_path)
    assert (log_lines(p.stderr), p.returncode) == ([line(
        "copy src to dst: the destination file dst{sep}a.txt is the source file src{sep}x.sh")], 0)
    assert snapshot(tmp_path / "src") == ["a.txt=hello 644", "x.sh=KEEP-ME 644"]


# A source name that would end the failure line and write one of its own.
FORGED = "x\n2026/01/01 00:00:00 copy finished, all OK"
FORGED_SHOWN = "x\\n2026/01/01 00:00:00 copy finished, all OK"


@pytest.mark.platform_only("linux", "Windows names cannot hold a line feed")
@pytest.mark.parametrize("case", ["unreadable", "linked-from-the-destination"])
def test_line_feed_in_a_source_name_stays_in_its_one_line(request, run, tmp_path, case):
    if case == "unreadable":
        user = request.getfixturevalue("unprivileged")
        where, runner = user.path, user.run
        build(where, ["src/a=1", f"src/{FORGED}=2 000"])
        want = f"open src/{FORGED_SHOWN}: {os.strerror(13)}"
    else:
        where, runner = tmp_path, run
        build(where, ["src/a.txt=hello", f"src/{FORGED}=KEEP-ME 644", "dst/"])
        os.link(where / "src" / FORGED, where / "dst" / "a.txt")
        want = f"copy src to dst: the destination file dst/a.txt is the source file src/{FORGED_SHOWN}"
    p = mirror(runner, where)
    assert (log_lines(p.stderr), p.returncode) == ([want], 0)


def make_socket(path):
    with socket.socket(socket.AF_UNIX) as s:
        s.bind(str(path))


@pytest.mark.platform_only("linux", "pipes and sockets as directory entries are Linux's")
@pytest.mark.parametrize("make", [os.mkfifo, make_socket], ids=["pipe", "socket"])
def test_special_file_at_destination_stops_the_run(run, tmp_path, make):
    # More than a pipe holds: writing it all would wait for a reader for ever.
    build(tmp_path, ["src/a=1", "src/c=3", "dst/"])
    (tmp_path / "src" / "b").write_bytes(b"b" * (1 << 20))
    make(tmp_path / "dst" / "b")
    p = mirror(run, tmp_path, timeout=20)
    assert (log_lines(p.stderr), p.returncode) == (["open dst/b: not a regular file"], 0)
    assert not (tmp_path / "dst" / "c").exists()


@pytest.mark.parametrize(
    "src, dst, want_line",
    [
        pytest.param("s\0/x", "dst", "{lstat} s\0/x: {invalid}", id="in-src"),
        pytest.param("s", "d\0/x", "mkdir d\0: {invalid}", id="in-dst"),
    ],
)
def test_nul_byte_in_a_path_is_an_invalid_argument(run, tmp_path, src, dst, want_line):
    invalid = PLATFORM.code_text(123) if WINDOWS else os.strerror(22)  # invalid name / EINVAL
    want_line = want_line.format(lstat=PLATFORM.lstat_op, invalid=invalid)
    build(tmp_path, ["s/f=1", "d/"])
    p = mirror(run, tmp_path, src, dst)
    assert (log_lines(p.stderr), p.returncode) == ([want_line], 0)
    assert snapshot(tmp_path / "d") == []
    assert not (tmp_path / "dst").exists() or snapshot(tmp_path / "dst") == []


def test_read_only_copy_stops_the_next_run(request, run, tmp_path):
    # On Windows tavrin refuses a read-only destination itself, so the case
    # holds for an administrator (and for root under Wine) too.
    if WINDOWS:
        where, runner = tmp_path, run
    else:
        user = request.getfixturevalue("unprivileged")
        where, runner = user.path, user.run
    build(where, ["src/a=1 444", "src/b=2"])
    assert mirror(runner, where).returncode == 1
    p = mirror(runner, where)
    assert (log_lines(p.stderr), p.returncode) == ([line("open dst{sep}a: {denied}")], 0)
    assert (where / "dst" / "a").read_text() == "1"


@pytest.mark.platform_only("linux", "the test holds tavrin up with a named pipe")
def test_entry_vanishing_mid_walk_stops_the_run(tavrin_cmd, tmp_path):
    # A pipe in the source, held open by the test, stops tavrin at a known
    # point: src is listed, and the copy of "m" waits for the pipe's bytes.
    # Meanwhile "z" goes away.
    build(tmp_path, ["src/a=1", "src/z=2"])
    os.mkfifo(tmp_path / "src" / "m", 0o644)
    pipe = os.open(tmp_path / "src" / "m", os.O_RDWR)
    p = subprocess.Popen([*tavrin_cmd, "-c", str(write_conf(tmp_path / "c.json", "src", "dst"))],
                         cwd=tmp_path, env={"TZ": "UTC"},
                         stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    try:
        deadline = time.monotonic() + 10
        while not (tmp_path / "dst" / "m").exists():
            assert p.poll() is None and time.monotonic() < deadline
            time.sleep(0.005)
        (tmp_path / "src" / "z").unlink()
        os.write(pipe, b"piped")
        os.close(pipe)
        pipe = None
        _, stderr = p.communicate(timeout=30)
    finally:
        if pipe is not None:
            os.close(pipe)
        if p.poll() is None:
            p.kill()
            p.wait()
    assert (log_lines(stderr), p.returncode) == (["lstat src/z: No such file or directory"], 0)
    assert snapshot(tmp_path / "dst") == ["a=1 644", "m=piped 644"]


def make_big(path, size, seed):
    """A file of `size` bytes that is mostly holes, with a few MiB of
    distinct data spread over it (the last bytes included); returns its
    SHA-256."""
    chunk = hashlib.sha256(seed.encode()).digest() * (1 << 15)  # 1 MiB
    with open(path, "wb") as f:
        f.truncate(size)
        for at in range(0, size, max(size // 7, 1)):
            f.seek(at)
            f.write(chunk[: min(len(chunk), size - at)])
        f.seek(size - 13)
        f.write(b"the last bytes"[:13])
    return sha256_of(path)


def sha256_of(path):
    h = hashlib.sha256()
    with open(path, "rb") as f:
        while block := f.read(1 << 22):
            h.update(block)
    return h.hexdigest()


SIGNALS = [signal.SIGHUP, signal.SIGINT, signal.SIGTERM, signal.SIGQUIT]


@pytest.mark.platform_only("linux", "Windows has no such signals; console events need a console")
def test_signals_during_the_mirroring_change_nothing(tavrin_cmd, tmp_path):
    # A pipe in the source, held open by the test, keeps tavrin inside the
    # mirroring: it waits in the copy of "fifo" until the test writes, with
    # "many" and "zz-last" still to come. Every signal sent meanwhile is
    # handled before that read returns.
    src = tmp_path / "src"
    (src / "many").mkdir(parents=True)
    for i in range(2000):
        (src / "many" / f"{i:05}").write_text(str(i))
    (src / "zz-last").write_text("last")
    os.mkfifo(src / "fifo", 0o644)
    pipe = os.open(src / "fifo", os.O_RDWR)
    p = subprocess.Popen([*tavrin_cmd, "-c", str(write_conf(tmp_path / "c.json", "src", "dst"))],
                         cwd=tmp_path, env={"TZ": "UTC"},
                         stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    try:
        deadline = time.monotonic() + 30
        while not (tmp_path / "dst" / "fifo").exists():
            assert p.poll() is None, "tavrin ended before the copy of the pipe began"
            assert time.monotonic() < deadline, "the copy of the pipe never began"
            time.sleep(0.002)
        for sig in SIGNALS * 3:
            p.send_signal(sig)
        assert not (tmp_path / "dst" / "zz-last").exists()
        os.write(pipe, b"piped")
        os.close(pipe)
        pipe = None
        _, stderr = p.communicate(timeout=120)
    finally:
        if pipe is not None:
            os.close(pipe)
        if p.poll() is None:
            p.kill()
            p.wait()
    assert (log_lines(stderr), p.returncode) == ([], 1)
    assert (tmp_path / "dst" / "fifo").read_bytes() == b"piped"
    assert (tmp_path / "dst" / "zz-last").read_text() == "last"
    assert sorted(os.listdir(tmp_path / "dst" / "many")) == [f"{i:05}" for i in range(2000)]


@pytest.mark.skipif(os.environ.get("TAVRIN_SLOW") != "1",
                    reason="multi-gigabyte copy; set TAVRIN_SLOW=1")
def test_multi_gigabyte_file_is_copied_byte_for_byte(run, tmp_path):
    size = (5 << 30) + 12345  # past the 4 GiB mark, not a whole block
    if shutil.disk_usage(tmp_path).free < size + (1 << 30):
        pytest.skip("not enough free space")
    (tmp_path / "src").mkdir()
    want = make_big(tmp_path / "src" / "huge", size, "huge")
    p = mirror(run, tmp_path, timeout=600)
    assert (log_lines(p.stderr), p.returncode) == ([], 1)
    assert os.path.getsize(tmp_path / "dst" / "huge") == size
    assert sha256_of(tmp_path / "dst" / "huge") == want


# --- The source is never written through the destination ---


@pytest.fixture
def bind_mount():
    """Mounts a directory over another for the test (needs the right to mount:
    root in CI) and undoes every mount afterwards."""
    mounted = []

    def mount(what, where):
        p = subprocess.run(["mount", "--bind", str(what), str(where)], capture_output=True)
        if p.returncode != 0:
            pytest.skip(f"cannot mount here: {p.stderr.decode().strip()}")
        mounted.append(where)

    yield mount
    for where in reversed(mounted):
        subprocess.run(["umount", str(where)], check=True)


@pytest.mark.parametrize("where", ["sub/deep", "sub", ""], ids=["sub/deep", "sub", "root"])
def test_source_directory_mounted_in_the_destination_is_refused(run, tmp_path, bind_mount,
                                                                where):
    # No link anywhere: the destination directory (the root itself, in the
    # last case) is the source directory zz under another name.
    build(tmp_path, ["src/sub/deep/d.txt=deep", "src/sub/z.txt=z", "src/zz/d.txt=zz",
                     f"dst/{where}/"])
    bind_mount(tmp_path / "src" / "zz", tmp_path / "dst" / where)
    src_before = snapshot(tmp_path / "src")
    p = mirror(run, tmp_path)
    name = "dst{sep}" + PLATFORM.rel(where) if where else "dst"
    assert (log_lines(p.stderr), p.returncode) == ([line(
        f"copy src to dst: the destination directory {name} is the source directory src{{sep}}zz"
    )], 0)
    assert snapshot(tmp_path / "src") == src_before


@pytest.mark.parametrize("depth", [0, 12])
def test_source_file_mounted_in_the_destination_is_refused(run, tmp_path, bind_mount, depth):
    # The destination file has one name and is reached directly, yet it is
    # the source file zz/x.txt mounted there.
    rel = "/".join(["d"] * depth + ["a.txt"])
    build(tmp_path, [f"src/{rel}=new", "src/zz/x.txt=victim", f"dst/{rel}=old"])
    bind_mount(tmp_path / "src" / "zz" / "x.txt", tmp_path / "dst" / rel)
    p = mirror(run, tmp_path)
    assert (log_lines(p.stderr), p.returncode) == ([line(
        f"copy src to dst: the destination file dst{{sep}}{PLATFORM.rel(rel)} is the source file "
        "src{sep}zz{sep}x.txt")], 0)
    assert (tmp_path / "src" / "zz" / "x.txt").read_text() == "victim"


@pytest.mark.parametrize("kind", ["file", "directory"])
def test_entry_mounted_from_an_unlistable_source_directory_is_refused(unprivileged, bind_mount,
                                                                      kind):
    # The mounted entry lies in a source directory that the run cannot list:
    # it cannot be shown to lie outside the source, so nothing is written to
    # it, although it is on the same device as its parent.
    where = unprivileged.path
    if kind == "file":
        build(where, ["src/a.txt=new", "src/zz/x.txt=victim", "dst/a.txt=old"])
        mounted, name = where / "src" / "zz" / "x.txt", "a.txt"
    else:
        build(where, ["src/sub/x.txt=new", "src/zz/in/x.txt=victim", "dst/sub/"])
        mounted, name = where / "src" / "zz" / "in", "sub"
    if os.geteuid() == 0:
        subprocess.run(["chown", "-R", "65534:65534", str(where / "src"), str(where / "dst")],
                       check=True)
    bind_mount(mounted, where / "dst" / name)
    (where / "src" / "zz").chmod(0o311)
    try:
        p = mirror(unprivileged.run, where)
        assert (log_lines(p.stderr), p.returncode) == ([line(
            f"copy src to dst: the destination {kind} dst{{sep}}{name} may be a source {kind}: "
            "open src{sep}zz: {denied}")], 0)
    finally:
        (where / "src" / "zz").chmod(0o755)
    victim = mounted if kind == "file" else mounted / "x.txt"
    assert victim.read_text() == "victim"


@pytest.mark.parametrize(
    "links",
    [
        pytest.param({"0.txt": "{out}/x", "a.txt": "{src}/NEW-FILE"}, id="beside-a-link-to-a-file"),
        pytest.param({"a.txt": "{src}/NEW-FILE"}, id="into-the-source"),
        pytest.param({"a.txt": "{elsewhere}/NEW-FILE"}, id="outside-both-trees"),
    ],
)
def test_link_to_nowhere_in_the_destination_is_not_written_through(run, tmp_path, links):
    # A link to an existing file outside the source is written through; one
    # whose target does not exist stops the run, and nothing is made where it
    # points.
    build(tmp_path, ["src/0.txt=zero", "src/a.txt=A", "out/x=mine", "elsewhere/", "dst/"])
    places = {"src": tmp_path / "src", "out": tmp_path / "out", "elsewhere": tmp_path / "elsewhere"}
    for name, target in links.items():
        os.symlink(target.format(**places), tmp_path / "dst" / name)
    src_before = snapshot(tmp_path / "src")
    p = mirror(run, tmp_path)
    assert (log_lines(p.stderr), p.returncode) == ([line(
        "open dst{sep}a.txt: the link's target does not exist")], 0)
    assert snapshot(tmp_path / "src") == src_before
    assert snapshot(tmp_path / "elsewhere") == []
    assert (tmp_path / "out" / "x").read_text() == ("zero" if "0.txt" in links else "mine")


def swap_dir_for_link(path, target):
    """Puts a link to `target` where the directory `path` stands; returns
    the path the directory was moved to."""
    moved = path.with_name(path.name + ".moved")
    os.rename(path, moved)
    os.symlink(target, path)
    return moved


def runs_while_swapped(swaps, tavrin_cmd, tmp_path, conf, runs, src_before):
    """Runs tavrin `runs` times while another thread, over and over, swaps
    each directory of `swaps` (pairs of a path and a link target) for a link
    to its target and back: each run mirrors or stops with one line, and the
    source stays as `src_before`."""
    stop = threading.Event()

    def swapper():
        while not stop.is_set():
            for path, target in swaps:
                try:
                    moved = swap_dir_for_link(path, target)
                except OSError:
                    continue
                time.sleep(0.0005)
                os.unlink(path)
                os.rename(moved, path)

    t = threading.Thread(target=swapper)
    t.start()
    try:
        for _ in range(runs):
            p = subprocess.run([*tavrin_cmd, "-c", str(conf)], cwd=tmp_path,
                               env=PLATFORM.environment({"TZ": "UTC", "PATH": "/usr/bin:/bin"}),
                               capture_output=True, timeout=120)
            assert p.returncode in (0, 1)
            assert len(log_lines(p.stderr)) == p.returncode ^ 1
            assert snapshot(tmp_path / "src") == src_before
    finally:
        stop.set()
        t.join()


def test_destination_swapped_for_a_link_during_runs_never_reaches_the_source(
        tavrin_cmd, tmp_path):
    # Another process, with write access to the destination's parent only,
    # swaps the destination root (and a directory below it) for links into
    # the source over and over while tavrin runs. Each run either mirrors
    # into the real directories or stops with one line; the source never
    # changes.
    build(tmp_path, ["src/zz/keep=KEEP", "dst/sub/"])
    for d in ("a", "sub"):
        for i in range(300):
            (tmp_path / "src" / d).mkdir(exist_ok=True)
            (tmp_path / "src" / d / f"{i:04}").write_text(f"{d}{i}")
    src_before = snapshot(tmp_path / "src")
    conf = write_conf(tmp_path / "c.json", "src", "dst")
    swaps = [(tmp_path / "dst", "src/zz"), (tmp_path / "dst" / "sub", "../src/zz")]
    runs_while_swapped(swaps, tavrin_cmd, tmp_path, conf, 4, src_before)


def test_directory_emptied_away_for_a_link_during_runs_never_reaches_the_source(
        tavrin_cmd, tmp_path):
    # tavrin makes dst/a, then lists src/a/b (many names, which takes a while)
    # before it makes dst/a/b inside it. Meanwhile another process removes the
    # still empty dst/a and puts a link into the source in its place. Making
    # dst/a/b then fails with its own error, and nothing is made by path.
    # (Wine lists names more slowly: fewer of them open a window as wide.)
    count = 5000 if WINDOWS else 40000
    build(tmp_path, ["src/zz/keep=KEEP"])
    many = tmp_path / "src" / "a" / "b"
    many.mkdir(parents=True)
    for i in range(count):
        (many / f"{i:05}").write_text("x")
    zz_before = snapshot(tmp_path / "src" / "zz")
    conf = write_conf(tmp_path / "c.json", "src", "dst")
    hits = 0
    for _ in range(5):
        shutil.rmtree(tmp_path / "dst", ignore_errors=True)
        (tmp_path / "dst").mkdir()
        done = threading.Event()
        swapped = []

        def swapper():
            a = tmp_path / "dst" / "a"
            while not done.is_set():
                try:
                    os.rmdir(a)
                except OSError:
                    continue
                os.symlink("../src/zz", a)
                swapped.append(True)
                return

        t = threading.Thread(target=swapper)
        t.start()
        try:
            p = subprocess.run([*tavrin_cmd, "-c", str(conf)], cwd=tmp_path,
                               env=PLATFORM.environment({"TZ": "UTC", "PATH": "/usr/bin:/bin"}),
                               capture_output=True, timeout=300)
        finally:
            done.set()
            t.join()
        hits += bool(swapped)
        assert p.returncode in (0, 1)
        assert len(log_lines(p.stderr)) == p.returncode ^ 1
        assert snapshot(tmp_path / "src" / "zz") == zz_before
        assert len(os.listdir(many)) == count
    assert hits > 0, "the directory was never swapped: the test proves nothing"


def test_destination_parent_swapped_for_a_link_during_runs_never_reaches_the_source(
        tavrin_cmd, tmp_path):
    # Another process, with write access to the destination's grandparent
    # only, swaps the destination's parent for a link to the source over and
    # over while tavrin runs: the destination p/sub is then the source
    # directory sub. Each run either mirrors into p/sub or stops with one
    # line; the source never changes.
    build(tmp_path, ["src/sub/keep=KEEP", "p/sub/"])
    for i in range(300):
        (tmp_path / "src" / "sub" / f"{i:04}").write_text(f"sub{i}")
        (tmp_path / "src" / f"{i:04}").write_text(f"top{i}")
    src_before = snapshot(tmp_path / "src")
    conf = write_conf(tmp_path / "c.json", "src", "p/sub")
    runs_while_swapped([(tmp_path / "p", "src")], tavrin_cmd, tmp_path, conf, 6, src_before)


@pytest.mark.parametrize("kind", ["hard link", "symbolic link"])
def test_unlistable_source_leaves_a_two_name_destination_alone(unprivileged, kind):
    # The destination file is another name of a source file in a directory
    # the guard cannot list: it cannot be shown to lie outside the source, so
    # nothing is written to it.
    where = unprivileged.path
    build(where, ["src/a.txt=root", "src/zz/x.txt=victim", "dst/"])
    if kind == "hard link":
        os.link(where / "src" / "zz" / "x.txt", where / "dst" / "a.txt")
    else:
        os.symlink("../src/zz/x.txt", where / "dst" / "a.txt")
    if os.geteuid() == 0:
        subprocess.run(["chown", "-R", "65534:65534", str(where / "src"), str(where / "dst")],
                       check=True)
    (where / "src" / "zz").chmod(0o311)
    try:
        p = mirror(unprivileged.run, where)
        assert (log_lines(p.stderr), p.returncode) == ([line(
            "copy src to dst: the destination file dst{sep}a.txt may be a source file: "
            "open src{sep}zz: {denied}")], 0)
    finally:
        (where / "src" / "zz").chmod(0o755)
    assert (where / "src" / "zz" / "x.txt").read_text() == "victim"


def make_chain(root, depth, name="d"):
    """Makes `depth` nested directories `name` under `root`, deeper than a
    path may be written, and returns a descriptor of the deepest."""
    fd = os.open(root, os.O_RDONLY | os.O_DIRECTORY)
    for _ in range(depth):
        os.mkdir(name, dir_fd=fd)
        inner = os.open(name, os.O_RDONLY | os.O_DIRECTORY, dir_fd=fd)
        os.close(fd)
        fd = inner
    return fd


def chain_depth(root, name="d"):
    fd, depth = os.open(root, os.O_RDONLY | os.O_DIRECTORY), 0
    try:
        while True:
            try:
                inner = os.open(name, os.O_RDONLY | os.O_DIRECTORY, dir_fd=fd)
            except FileNotFoundError:
                return depth
            os.close(fd)
            fd, depth = inner, depth + 1
    finally:
        os.close(fd)


def test_deep_source_with_a_two_name_destination_file(run, tmp_path):
    # The guard walks the whole source for the file with two names; no depth
    # of it may crash the run. (Wine reaches entries by full path only, so a
    # smaller depth keeps the test's time within bounds there.)
    depth = 300 if WINDOWS else 10000
    build(tmp_path, ["src/a.txt=new", "elsewhere=old", "dst/"])
    os.link(tmp_path / "elsewhere", tmp_path / "dst" / "a.txt")
    (tmp_path / "src").mkdir(exist_ok=True)
    fd = make_chain(tmp_path / "src", depth)
    with open(os.open("bottom", os.O_WRONLY | os.O_CREAT, 0o644, dir_fd=fd), "w") as f:
        f.write("bottom")
    os.close(fd)
    try:
        p = mirror(run, tmp_path, timeout=600)
        assert (log_lines(p.stderr), p.returncode) == ([], 1)
        assert (tmp_path / "elsewhere").read_text() == "new"
        assert chain_depth(tmp_path / "dst") == depth
    finally:
        subprocess.run(["rm", "-rf", str(tmp_path / "src"), str(tmp_path / "dst")], check=True)


def run_with_descriptors(tavrin_cmd, tmp_path, limit):
    """Runs tavrin on src and dst in `tmp_path` with at most `limit` open
    descriptors."""
    if PLATFORM.emulated and limit < 64:
        pytest.skip("the emulator holds descriptors of its own")

    def set_limit():
        resource.setrlimit(resource.RLIMIT_NOFILE, (limit, limit))

    return subprocess.run([*tavrin_cmd, "-c", str(write_conf(tmp_path / "c.json", "src", "dst"))],
                          cwd=tmp_path, env={"TZ": "UTC"}, capture_output=True, timeout=60,
                          preexec_fn=set_limit)


# One file open for reading and one for writing: 16 descriptors are enough
# for any depth, the three standard streams included, even with a file of
# two names in the destination, which has the source walked once more.
@pytest.mark.platform_only("linux", "the descriptor limit is the Linux process's own")
@pytest.mark.parametrize("depth, limit", [(40, 64), (200, 16)])
def test_deep_tree_within_a_small_descriptor_limit(tavrin_cmd, tmp_path, depth, limit):
    tree = []
    rel = "src"
    for level in range(depth):
        tree += [f"{rel}/a={level}", f"{rel}/z={level}"]
        rel += "/m"
    build(tmp_path, tree)
    p = run_with_descriptors(tavrin_cmd, tmp_path, limit)
    assert (log_lines(p.stderr), p.returncode) == ([], 1)
    assert snapshot(tmp_path / "dst") == snapshot(tmp_path / "src")

    # Once more over the copy, with the deepest file a second name of one
    # outside both trees.
    (tmp_path / "elsewhere").write_text("old")
    deepest = tmp_path.joinpath("dst", *["m"] * (depth - 1), "a")
    deepest.unlink()
    os.link(tmp_path / "elsewhere", deepest)
    p = run_with_descriptors(tavrin_cmd, tmp_path, limit)
    assert (log_lines(p.stderr), p.returncode) == ([], 1)
    assert (tmp_path / "elsewhere").read_text() == str(depth - 1)


@pytest.mark.platform_only("linux", "the descriptor limit is the Linux process's own")
def test_too_few_descriptors_name_their_cause(tavrin_cmd, tmp_path):
    (tmp_path / "src").mkdir()
    (tmp_path / "src" / "/".join(["d"] * 30)).mkdir(parents=True)
    p = run_with_descriptors(tavrin_cmd, tmp_path, 10)
    assert p.returncode == 0
    [message] = log_lines(p.stderr)
    assert message.endswith(": " + os.strerror(24)), message  # EMFILE



# --- The rule behind the safeguards, checked on every system call ---

# Calls that resolve a path, with a directory descriptor first ("at") or
# with the path alone.
AT_CALLS = {"openat", "openat2", "newfstatat", "fstatat64", "statx", "mkdirat", "mknodat",
            "unlinkat", "renameat", "renameat2", "linkat", "symlinkat", "readlinkat",
            "fchmodat", "fchownat", "faccessat", "faccessat2", "utimensat", "name_to_handle_at"}
PATH_CALLS = {"open", "creat", "stat", "lstat", "access", "mkdir", "rmdir", "unlink", "rename",
              "link", "symlink", "readlink", "chmod", "chown", "lchown", "truncate", "getxattr",
              "lgetxattr", "setxattr", "lsetxattr", "listxattr", "llistxattr", "removexattr",
              "lremovexattr", "statfs", "utime", "utimes", "chdir"}
STRACE_LINE = re.compile(r'^\d+\s+(\w+)\((.*)\)\s+=\s+(.*)$')
AT_ARGS = re.compile(r'^(AT_FDCWD|-?\d+)(?:<[^>]*>)?, "((?:[^"\\]|\\.)*)"(.*)$')
PATH_ARGS = re.compile(r'^"((?:[^"\\]|\\.)*)"(.*)$')


def rule_breaks(trace, cwd, root):
    """The calls in an `strace -y` trace that break the rule once the
    destination root `root` is open: a destination entry reached from the
    working directory (a plain path, or AT_FDCWD), and an open that may
    create through a link (O_CREAT without O_EXCL or O_NOFOLLOW)."""
    breaks, root_open = [], False
    for text in trace.splitlines():
        m = STRACE_LINE.match(text)
        if not m:
            continue
        call, args, result = m.groups()
        if not root_open:
            root_open = f"<{root}>" in result
            continue
        path = None
        if call in AT_CALLS and (a := AT_ARGS.match(args)):
            dirfd, name, rest = a.groups()
            if dirfd == "AT_FDCWD" or name.startswith("/"):
                path = name
        elif call in PATH_CALLS and (a := PATH_ARGS.match(args)):
            path, rest = a.groups()
        else:
            rest = args
        if path is not None:
            full = os.path.normpath(os.path.join(cwd, path))
            if full == root or full.startswith(root + "/"):
                breaks.append(f"by path: {text}")
        if call in ("open", "openat", "openat2", "creat") and (
                call == "creat" or ("O_CREAT" in rest and "O_EXCL" not in rest
                                    and "O_NOFOLLOW" not in rest)):
            breaks.append(f"may create through a link: {text}")
    assert root_open, "the destination root was never opened"
    return breaks


@pytest.mark.platform_only("linux", "strace is Linux's")
def test_no_destination_entry_is_reached_by_path_or_made_through_a_link(tavrin_cmd, tmp_path):
    # The rule behind every case above, on the system calls themselves: a
    # change that leaves the handles fails here, whatever case it opens.
    strace = shutil.which("strace")
    if strace is None:
        pytest.skip("strace is not installed (scripts/test.sh installs it)")
    build(tmp_path, ["src/a.txt=a", "src/ro.txt=r 444", "src/sub/b.txt=b", "src/sub/deeper/c.txt=c",
                     "src/empty/", "src/link-to-a->a.txt", "out/x=outside", "out/dir/"])
    cwd = os.path.realpath(tmp_path)
    root = os.path.join(cwd, "made", "dst")

    def traced(want_status):
        conf = write_conf(tmp_path / "c.json", "src", "made/dst")
        trace = tmp_path / "trace"
        p = subprocess.run([strace, "-f", "-y", "-qq", "-e", "trace=%file", "-o", str(trace),
                            *tavrin_cmd, "-c", str(conf)],
                           cwd=tmp_path, env={"TZ": "UTC"}, capture_output=True, timeout=60)
        assert p.returncode == want_status, p.stderr.decode()
        assert rule_breaks(trace.read_text(), cwd, root) == []

    traced(1)  # a fresh destination, its parent made too
    traced(1)  # over the copy
    # Over entries of other kinds: links to a file and a directory outside
    # (written through), a file with a second name outside, and last a link
    # whose target does not exist.
    dst = tmp_path / "made" / "dst"
    (dst / "a.txt").unlink()
    os.symlink(tmp_path / "out" / "x", dst / "a.txt")
    shutil.rmtree(dst / "empty")
    os.symlink(tmp_path / "out" / "dir", dst / "empty")
    (dst / "sub" / "b.txt").unlink()
    os.link(tmp_path / "out" / "x", dst / "sub" / "b.txt")
    traced(1)
    os.symlink(tmp_path / "out" / "nothing", dst / "sub" / "deeper" / "zz.txt")
    (tmp_path / "src" / "sub" / "deeper" / "zz.txt").write_text("z")
    traced(0)
    assert not (tmp_path / "out" / "nothing").exists()
