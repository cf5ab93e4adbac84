#!/usr/bin/env bash
# Runs a command; while it runs, holds the lock file $TAVRIN_LOCK when that is
# set, for machines where builds take turns. The scripts run each of their
# compile steps through it.
#
#   TAVRIN_LOCK=/tmp/tavrin-build.lock .ci/run
set -euo pipefail
if [[ -n ${TAVRIN_LOCK:-} ]]; then
  exec flock "$TAVRIN_LOCK" "$@"
fi
exec "$@"
