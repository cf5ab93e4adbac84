#!/usr/bin/env bash
# The README's two commands as a newcomer meets them, repeatably: a minimal
# Debian 12 root made with debootstrap, the repository cloned into its
# /root (a folder other users may not enter), and there, as root,
# scripts/run.sh and then scripts/test.sh. Nothing is installed in the root
# by hand: the scripts install what they need. Prints each command's exit
# status and time; their output goes to ROOT.run.log and ROOT.test.log.
#
# Packages come the way this machine's own do: debootstrap takes the address
# of the machine's first deb entry for the release, and the root gets the
# machine's apt sources (their deb entries only) and apt settings (a proxy,
# for one). The repository names no archive address.
#
#   sudo tools/newcomer/check.sh [REPO [REF [ROOT]]]
#     REPO  repository to clone (default: the one holding this script)
#     REF   branch or commit to check out (default: main)
#     ROOT  folder of the new root (default: /srv/tavrin-newcomer); made anew
#
# Env: TAVRIN_LOCK  a lock file that each command waits for (flock) before
#                   its time starts, for machines where builds take turns.
#
# For the run, /proc, /sys and /dev are mounted into the root; they are
# unmounted at the end, and before a previous root is removed.
set -euo pipefail
here=$(cd "$(dirname "$0")/../.." && pwd)
repo=${1:-$here}
ref=${2:-main}
root=${3:-/srv/tavrin-newcomer}
release=bookworm

if [[ $(id -u) -ne 0 ]]; then
  echo "check.sh: needs root (debootstrap, chroot, mount)" >&2
  exit 1
fi
"$here/scripts/deps.sh" debootstrap git

unmount_all() {
  local mount
  # Deepest first.
  while read -r mount; do
    umount -l "$mount" 2>/dev/null || true
  done < <(findmnt -rno TARGET | grep -E "^$root(/|$)" | sort -r)
}
trap unmount_all EXIT

if [[ -e $root ]]; then
  unmount_all
  if findmnt -rno TARGET | grep -qE "^$root(/|$)"; then
    echo "check.sh: $root still has mounts; not removing it" >&2
    exit 1
  fi
  rm -rf --one-file-system "$root"
fi

# The machine's deb entries for the release, as apt reads them: the first
# gives debootstrap its address, and the files that hold them go into the
# root, without any deb-src line.
mapfile -t entries < <(apt-get indextargets --format '$(TARGET_OF) $(RELEASE) $(SITE) $(SOURCESENTRY)' |
  awk -v release="$release" '$1 == "deb" && ($2 == release || index($2, release "-") == 1)' | sort -u)
if [[ ${#entries[@]} -eq 0 ]]; then
  echo "check.sh: no deb entry for $release on this machine (apt-get update first?)" >&2
  exit 1
fi
mirror=$(awk -v release="$release" '$2 == release { print $3; exit }' < <(printf '%s\n' "${entries[@]}"))
proxy=$(apt-config shell p Acquire::http::Proxy | sed -n "s/^p='\(.*\)'$/\1/p")

echo "check.sh: debootstrap $release from the machine's own archive entry" >&2
http_proxy=${proxy:-${http_proxy:-}} debootstrap --variant=minbase "$release" "$root" "$mirror" \
  >"$root.debootstrap.log" 2>&1 || {
  tail -n 20 "$root.debootstrap.log" >&2
  exit 1
}

rm -f "$root/etc/apt/sources.list"
for entry in "${entries[@]}"; do
  file=${entry##* }
  echo "${file%:*}"
done | sort -u | while read -r file; do
  sed -E '/^[[:space:]]*deb-src[[:space:]]/d; s/^(Types:.*)[[:space:]]deb-src([[:space:]]|$)/\1\2/' \
    "$file" >"$root/etc/apt/sources.list.d/$(basename "$file")"
  # A signing key named by path that the new root lacks.
  grep -hoiE 'signed-by(:[[:space:]]*|=)/[^][:space:]]+' "$file" | sed -E 's/^[^/]*//' |
    while read -r key; do
      if [[ -f $key && ! -e $root$key ]]; then
        mkdir -p "$root$(dirname "$key")"
        cp "$key" "$root$key"
      fi
    done
done
cp -a /etc/apt/apt.conf.d/. "$root/etc/apt/apt.conf.d/"
cp /etc/resolv.conf "$root/etc/resolv.conf"

git clone -q "$repo" "$root/root/project"
git -C "$root/root/project" checkout -q "$ref"
chmod 700 "$root/root"
echo "check.sh: $(git -C "$root/root/project" log -1 --format='%h %s') in $root/root/project" >&2

mount -t proc proc "$root/proc"
mount -t sysfs sysfs "$root/sys"
mount --rbind /dev "$root/dev"
mount --make-rslave "$root/dev"

# As a root login would: a small environment, in the clone.
run_in_root() {  # name command...
  local name=$1 status=0 start end
  shift
  if [[ -n ${TAVRIN_LOCK:-} ]]; then
    exec {lock_fd}>"$TAVRIN_LOCK"
    flock "$lock_fd"
  fi
  start=$(date +%s)
  chroot "$root" /usr/bin/env -i HOME=/root TERM=dumb \
    PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
    /bin/bash -c 'cd /root/project && exec "$@"' bash "$@" </dev/null >"$root.$name.log" 2>&1 ||
    status=$?
  end=$(date +%s)
  if [[ -n ${TAVRIN_LOCK:-} ]]; then
    exec {lock_fd}>&-
  fi
  echo "check.sh: $* -> exit status $status after $((end - start)) s ($root.$name.log)"
  return "$status"
}

run_status=0
run_in_root run scripts/run.sh || run_status=$?
test_status=0
run_in_root test scripts/test.sh || test_status=$?
# A completed run ends with status 1; the tests with 0.
if [[ $run_status -ne 1 || $test_status -ne 0 ]]; then
  echo "check.sh: FAILED (run.sh $run_status, want 1; test.sh $test_status, want 0)"
  exit 1
fi
echo "check.sh: both commands as documented"
