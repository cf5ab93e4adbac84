"""dist/SHA256SUMS beside the packages: it names every package in its folder,
and each checksum holds."""

import subprocess

import pytest

from conftest import packages


@pytest.mark.parametrize("folder", sorted({p.parent for p in packages()}), ids=str)
def test_checksums_cover_every_package(folder):
    sums = folder / "SHA256SUMS"
    assert sums.exists(), f"no {sums} (scripts/dist-sums.sh writes it)"
    listed = sorted(line.split("  ", 1)[1] for line in sums.read_text().splitlines())
    present = sorted(p.name for p in folder.iterdir() if p.suffix in (".deb", ".zip"))
    assert listed == present
    r = subprocess.run(["sha256sum", "--check", "--strict", "SHA256SUMS"], cwd=folder,
                       capture_output=True, text=True)
    assert r.returncode == 0, r.stdout + r.stderr
