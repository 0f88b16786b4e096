#!/usr/bin/env bash
# desktop_test.sh LAUNCHER
# The launcher passes desktop-file-validate without errors or warnings
# (hints are allowed). Exit 77 (skipped) when the validator is missing.
set -euo pipefail
starter=$1

if ! command -v desktop-file-validate >/dev/null; then
  echo "desktop-file-validate fehlt (Paket desktop-file-utils)"
  exit 77
fi
if ! ausgabe=$(desktop-file-validate "$starter" 2>&1); then
  printf '%s\n' "$ausgabe"
  exit 1
fi
printf '%s\n' "$ausgabe"
if grep -qE '(error|warning):' <<<"$ausgabe"; then
  echo "desktop-file-validate meldet Fehler oder Warnungen"
  exit 1
fi
