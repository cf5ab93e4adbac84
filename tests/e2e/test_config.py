"""Configuration loading through the executable: which file is found, how it
is parsed, how the environment overrides it, and the fatal lines.

A load that succeeds is seen through the run that follows it: every test
points i18n.src at a directory that does not exist, so the run ends with the
missing-source line, which names the loaded Src; the echo before it shows
Dst too."""

import json
import os
import re

import pytest

from conftest import STAMP, log_text, missing_source_line
from platforms import PLATFORM

# Variables that must not leak into a run from the environment of the tests.
CLEAN = {"I18N": "", "I18N.SRC": "", "I18N.DST": ""}


def assert_fatal(res, message):
    assert log_text(res.stderr) == message
    assert res.returncode == 1


def assert_src(res, src):
    """The load succeeded with Src = `src` (shown by the missing-source line)."""
    assert log_text(res.stderr) == missing_source_line(src, res.cwd)
    assert res.returncode == 0


def write(path, content):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_bytes(content.encode() if isinstance(content, str) else content)


@pytest.fixture
def configs(tmp_path):
    return tmp_path / "configs"


def test_json_is_found_before_yaml_and_parsed_as_yaml(run, configs):
    write(configs / "config.json", "i18n:\n  src: from-json\n")
    write(configs / "config.yaml", "i18n:\n  src: from-yaml\n")
    assert_src(run("--conf=./configs/config.yaml", env=CLEAN), "from-json")


def test_yaml_found_for_a_json_path_is_parsed_as_json(run, configs):
    write(configs / "config.yaml", "i18n:\n  src: x\n")
    assert_fatal(
        run("--conf=./configs/config.json", env=CLEAN),
        "Fatal error config file:  While parsing config: line 1, column 1: syntax error "
        "while parsing value - invalid literal; last read: 'i'",
    )
    # Text that is JSON as well loads.
    write(configs / "config.yaml", '{"i18n": {"src": "json-in-yaml"}}')
    assert_src(run("--conf=./configs/config.json", env=CLEAN), "json-in-yaml")


@pytest.mark.parametrize(
    "conf, base",
    [
        ("config.yaml", "config"),
        (r"C:\cfg\config.yaml", r"C:\\cfg\\config"),
        ("", "config"),
    ],
)
def test_path_without_slash_searches_nothing(run, tmp_path, conf, base):
    write(tmp_path / "config.yaml", "i18n:\n  src: x\n")
    assert_fatal(
        run(f"--conf={conf}", env=CLEAN),
        f'Fatal error config file:  Config File "{base}" Not Found in "[]"',
    )


def test_empty_base_name_searches_for_config(run, configs):
    write(configs / "config.yaml", "i18n:\n  src: dot-yaml\n")
    assert_src(run("--conf=./configs/.yaml", env=CLEAN), "dot-yaml")


@pytest.mark.parametrize("conf", ["./configs/config.", "./configs/config", "./configs/"])
def test_no_extension_keeps_dotenv(run, configs, conf):
    # The bare name is a candidate, and the format stays "env"; a file part
    # without '.' is all base name, and an empty one leaves "config".
    write(configs / "config", "I18N.SRC=from-dotenv\n")
    assert_src(run(f"--conf={conf}", env=CLEAN), "from-dotenv")


def test_home_and_variables_in_the_directory(run, tmp_path, configs):
    write(configs / "config.yaml", "i18n:\n  src: expanded\n")
    # No shell expands these: the loader does.
    res = run("--conf=$HOME/configs/config.yaml", env=CLEAN)
    if PLATFORM.name == "windows":
        # Only "$HOME\" names the home directory there; "$HOME/" is a
        # reference to a variable HOME, which Wine does not pass on.
        assert_fatal(res, 'Fatal error config file:  Config File "config" Not Found in '
                          '"[Z:\\\\configs]"')
    else:
        assert_src(res, "expanded")
    env = dict(CLEAN, CFGDIR=str(configs))
    assert_src(run("--conf=${CFGDIR}/config.yaml", env=env), "expanded")


@pytest.mark.parametrize(
    "files, conf, message",
    [
        (["config.json"], "config.xml", 'Unsupported Config Type "xml"'),
        (["config"], "config.YAML", 'Unsupported Config Type "YAML"'),
        (["config.xml"], "config.xml", 'Config File "config" Not Found in "[{dir}]"'),
        # Windows finds names without regard to case: config.YAML is the
        # candidate config.yaml.
        (["config.YAML"], "config.YAML",
         'Unsupported Config Type "YAML"' if PLATFORM.name == "windows" else
         'Config File "config" Not Found in "[{dir}]"'),
    ],
)
def test_unsupported_format_only_once_a_candidate_exists(run, configs, files, conf, message):
    for name in files:
        write(configs / name, "i18n:\n  src: x\n")
    res = run(f"--conf=./configs/{conf}", env=CLEAN)
    # The directory as the message quotes it (a backslash doubled).
    dir_ = PLATFORM.path(os.path.realpath(configs)).replace("\\", "\\\\")
    assert_fatal(res, "Fatal error config file:  " + message.format(dir=dir_))


def test_directory_named_like_a_candidate_is_passed_over(run, configs):
    (configs / "config.json").mkdir(parents=True)
    write(configs / "config.yaml", "i18n:\n  src: after-dir\n")
    assert_src(run("--conf=./configs/config.yaml", env=CLEAN), "after-dir")


@pytest.mark.parametrize(
    "yaml, env, src, dst",
    [
        ("i18n:\n  src: file\n", {"I18N.SRC": "from-env"}, "from-env", ""),
        ("i18n:\n  src: file\n", {"I18N.SRC": ""}, "file", ""),
        ("i18n:\n  src: file\n  dst: d\n", {"I18N": "x"}, "", ""),
        ("i18n:\n  src: file\n  dst: d\n", {"I18N": "x", "I18N.SRC": "from-env"}, "from-env", ""),
        ("i18n:\n  dst: d\n", {"I18N.SRC": "from-env"}, "", "d"),
        ("I18N:\n  SRC: upper\n  Dst: D\nUnknown: 1\n", {}, "upper", "D"),
        ("i18n:\n  src: true\n  dst: false\n", {}, "1", "0"),
        ("i18n:\n  src: 12\n", {}, "12", ""),
        ("i18n:\n  src: 1.50\n  dst: 1e21\n", {}, "1.5", "1000000000000000000000"),
        ("i18n:\n  src: null\n", {}, "", ""),
        ("i18n: {}\n", {}, "", ""),
        ("other: 1\n", {}, "", ""),
        ("", {}, "", ""),
    ],
    ids=[
        "env overrides",
        "empty env ignored",
        "parent env hides",
        "parent env hides, whole-path env counts",
        "env adds no key",
        "keys in any case",
        "true",
        "integer",
        "float",
        "null",
        "empty table",
        "no i18n",
        "empty file",
    ],
)
def test_values_and_overrides(run, configs, yaml, env, src, dst):
    write(configs / "config.yaml", yaml)
    res = run("--conf=./configs/config.yaml", env=dict(CLEAN, **env))
    assert_src(res, src)
    # The echo shows Dst as well.
    assert json.loads(res.stdout) == {"I18n": {"Src": src, "Dst": dst}}


@pytest.mark.parametrize(
    "yaml, message",
    [
        (
            "i18n:\n  src: [a, b]\n  dst: d\n",
            "1 error(s) decoding:\n\n"
            "* 'I18n.Src' expected type 'string', got unconvertible type 'slice', value: '[a b]'",
        ),
        (
            "i18n:\n  src: [a]\n  dst: [b, 2]\n",
            "2 error(s) decoding:\n\n"
            "* 'I18n.Dst' expected type 'string', got unconvertible type 'slice', value: '[b 2]'\n"
            "* 'I18n.Src' expected type 'string', got unconvertible type 'slice', value: '[a]'",
        ),
        ("i18n: text\n", "1 error(s) decoding:\n\n* 'I18n' expected a map, got 'string'"),
        ("i18n: 12\n", "1 error(s) decoding:\n\n* 'I18n' expected a map, got 'int'"),
    ],
    ids=["one list", "two lists", "i18n text", "i18n number"],
)
def test_decoding_failures(run, configs, yaml, message):
    write(configs / "config.yaml", yaml)
    assert_fatal(
        run("--conf=./configs/config.yaml", env=CLEAN), "unable to decode into struct:  " + message
    )


DEEP_PARTS = 300_000  # parts of one dotted key: 600 KB of ".a"
DEEP = ".a" * DEEP_PARTS
DEEP_SRC_MESSAGE = (
    "unable to decode into struct:  1 error(s) decoding:\n\n"
    "* 'I18n.Src' expected type 'string', got unconvertible type 'map', value: '"
    + "map[a:" * DEEP_PARTS + "1" + "]" * DEEP_PARTS + "'"
)


@pytest.mark.parametrize(
    "name, content, message",
    [
        ("config.json", '{"i18n": {"src%s": 1}}' % DEEP, DEEP_SRC_MESSAGE),
        ("config.env", "I18N.SRC%s=1\n" % DEEP.upper(), DEEP_SRC_MESSAGE),
        ("config.json", '{"i18n": {"src": "/nowhere/deep", "x%s": 1}}' % DEEP, None),
        ("config.yaml", "{i18n: {src: /nowhere/deep}, x%s: 1}\n" % DEEP, None),
    ],
    ids=["under src", "under src in dotenv", "beside src", "beside i18n"],
)
def test_key_path_of_many_parts(run, configs, name, content, message):
    # Resolved, a dotted key becomes as many nested tables as it has parts.
    write(configs / name, content)
    res = run(f"--conf=./configs/{name}", env=CLEAN, timeout=60)
    if message is None:
        assert_src(res, "/nowhere/deep")
    else:
        assert_fatal(res, message)


@pytest.mark.parametrize(
    "name, content, message",
    [
        (
            "config.json",
            b"",
            "line 1, column 1: syntax error while parsing value - unexpected end of input; "
            "expected '[', '{', or a literal",
        ),
        ("config.yaml", b"\x00\xff\xfe\x01{[", "line 1, column 1: control characters are not allowed"),
        ("config.yaml", b"i18n:\n  src: [a\n",
         "line 3, column 1: flow sequence without a closing bracket"),
        ("config.yaml", b'i18n:\n  src: "./in\n  dst: ./out\n',
         "line 2, column 8: wrongly indented double-quoted scalar"),
        ("config.yaml", b"- a\n", "line 1, column 1: the top level of the document is a list, "
         "not a mapping"),
        ("config.toml", b"[i18n\nsrc = 1\n", "line 1, column 6: Error while parsing table header: "
         "expected ']', saw '\\n'"),
    ],
    ids=["empty json", "binary yaml", "malformed yaml", "unclosed quote in yaml", "yaml list",
         "malformed toml"],
)
def test_parse_failures(run, configs, name, content, message):
    write(configs / name, content)
    assert_fatal(
        run(f"--conf=./configs/{name}", env=CLEAN),
        "Fatal error config file:  While parsing config: " + message,
    )


def test_unreadable_file(unprivileged):
    path = unprivileged.path / "configs" / "config.yaml"
    write(path, "i18n:\n  src: x\n")
    path.chmod(0)
    res = unprivileged.run("--conf=./configs/config.yaml", env=CLEAN)
    if PLATFORM.name == "windows":
        # Wine cannot even examine a file that it cannot open, and a candidate
        # that cannot be examined counts as absent.
        dir_ = PLATFORM.path(os.path.realpath(path.parent)).replace("\\", "\\\\")
        assert_fatal(res, f'Fatal error config file:  Config File "config" Not Found in "[{dir_}]"')
    else:
        assert_fatal(res, f"Fatal error config file:  open {os.path.realpath(path)}: "
                          "Permission denied")


@pytest.mark.platform_only("linux", "a Unix socket as the configuration file")
def test_file_that_cannot_be_opened(run, configs):
    # A socket exists and is no directory, so it is the located file, but no
    # one can open it, root included.
    import socket

    configs.mkdir()
    path = configs / "config.yaml"
    sock = socket.socket(socket.AF_UNIX)
    try:
        sock.bind(str(path))
        assert_fatal(
            run("--conf=./configs/config.yaml", env=CLEAN),
            f"Fatal error config file:  open {os.path.realpath(path)}: No such device or address",
        )
    finally:
        sock.close()


@pytest.mark.platform_only("linux", "Windows cannot remove a process's working directory")
def test_directory_without_working_directory(tavrin_cmd, tmp_path):
    # A working directory that no longer exists: nothing relative can be made
    # absolute, the reader says so on stdout and searches the empty path.
    import subprocess

    gone = tmp_path / "gone"
    gone.mkdir()
    res = subprocess.run(
        ["/bin/sh", "-c", 'cd "$1" && rmdir "$1" && shift && exec "$@" --conf=./configs/config.yaml',
         "sh", str(gone), *tavrin_cmd],
        env={"PATH": "/usr/bin:/bin", "HOME": str(tmp_path), "TZ": "UTC", **CLEAN},
        capture_output=True,
        timeout=60,
    )
    out = res.stdout.decode()
    assert re.fullmatch(
        "ERROR " + STAMP + r"could not discover absolute path: getwd \.: No such file or directory\n",
        out,
    ), out
    assert_fatal(res, 'Fatal error config file:  Config File "config" Not Found in "[]"')


# --- The size limit of a configuration file ---

LIMIT = 1 << 20


def too_large(path):
    return (f"Fatal error config file:  read {path}: more than 1 MiB, the limit for a "
            "configuration file")


def padded(text, size):
    """`text` with line breaks after it up to `size` bytes."""
    assert len(text) <= size
    return text + "\n" * (size - len(text))


@pytest.mark.parametrize("extra,loads", [(0, True), (1, False)], ids=["at the limit", "one more"])
def test_size_limit(run, configs, extra, loads):
    path = configs / "config.json"
    write(path, padded('{"i18n": {"src": "/nowhere/limit"}}', LIMIT + extra))
    res = run("--conf=./configs/config.json", env=CLEAN)
    if loads:
        assert_src(res, "/nowhere/limit")
    else:
        assert_fatal(res, too_large(PLATFORM.path(os.path.realpath(path))))


@pytest.mark.platform_only("linux", "Wine examines no Linux device")
def test_endless_device_is_refused(run, configs):
    # Named directly (no extension: the bare name is the candidate) and as a
    # candidate that links to it.
    assert_fatal(run("--conf=/dev/zero", env=CLEAN), too_large("/dev/zero"))
    configs.mkdir()
    os.symlink("/dev/zero", configs / "config.yaml")
    assert_fatal(run("--conf=./configs/config.yaml", env=CLEAN),
                 too_large(os.path.realpath(configs) + "/config.yaml"))


@pytest.mark.platform_only("linux", "Wine examines no Linux named pipe")
def test_endless_pipe_is_refused(run, configs):
    import threading

    configs.mkdir()
    fifo = configs / "config.env"
    os.mkfifo(fifo)

    def feed():
        try:
            with open(fifo, "wb") as out:
                while True:
                    out.write(b"A=" + b"x" * 65536 + b"\n")
        except BrokenPipeError:
            pass

    writer = threading.Thread(target=feed, daemon=True)
    writer.start()
    assert_fatal(run("--conf=./configs/config.env", env=CLEAN, timeout=30),
                 too_large(os.path.realpath(fifo)))
    writer.join(timeout=10)
    assert not writer.is_alive()


def _zeros(head, tail=""):
    """`head`, a list of as many zeros as fit, `tail`: the costliest text to
    hold as a key tree, byte for byte."""
    n = (LIMIT - len(head) - len(tail) - 2) // 2
    return head + "0," * n + "0" + tail


def _keys(head, line):
    """`head`, then lines of distinct short keys up to the limit."""
    out, i = [head], 0
    size = len(head)
    while True:
        entry = line.format(f"k{i:x}")
        if size + len(entry) > LIMIT:
            return "".join(out)
        out.append(entry)
        size += len(entry)
        i += 1


WORST_CASES = [
    ("config.json", lambda: _zeros('{"i18n": {"src": "/nowhere/big"}, "a": [', "]}")),
    ("config.yaml", lambda: _zeros("i18n:\n  src: /nowhere/big\na: [", "]\n")),
    ("config.toml", lambda: _zeros("a = [", ']\n[i18n]\nsrc = "/nowhere/big"\n')),
    ("config.hcl", lambda: _zeros('i18n.src = "/nowhere/big"\na = [', "]\n")),
    ("config.ini", lambda: _keys("[i18n]\nsrc = /nowhere/big\n", "{}=\n")),
    ("config.properties", lambda: _keys("i18n.src = /nowhere/big\n", "{}\n")),
    ("config.env", lambda: _keys("I18N.SRC=/nowhere/big\n", "{}=\n")),
]


@pytest.mark.platform_only("linux", "Wine itself does not start in 512 MiB of address space")
@pytest.mark.parametrize("name,make", WORST_CASES, ids=[c[0] for c in WORST_CASES])
def test_largest_input_fits_in_512_mib(run, configs, name, make):
    # A file at the limit, of the text that costs a parser the most memory,
    # loads with the address space held to 512 MiB.
    import resource

    def limit_memory():
        resource.setrlimit(resource.RLIMIT_AS, (512 << 20, 512 << 20))

    write(configs / name, padded(make(), LIMIT))
    assert (configs / name).stat().st_size == LIMIT
    assert_src(run(f"--conf=./configs/{name}", env=CLEAN, preexec_fn=limit_memory),
               "/nowhere/big")
