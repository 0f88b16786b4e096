#!/usr/bin/env bash
# lintian_test.sh CPACK BUILD VERSION MIT_FENSTER
# Builds the Debian package and lets Debian's own checkers judge it:
# lintian must report no error (E:) and no warning (W:); its infos and
# pedantic notes are shown. With the window, appstreamcli checks the
# unpacked package as a software centre reads it (the metainfo, and the
# launcher it names).
set -euo pipefail
cpack=$1 build=$2 version=$3 mit_fenster=$4
source "$(dirname "$0")/gemeinsam.sh"

command -v lintian >/dev/null || fehler "lintian fehlt (Paket lintian; ./test installiert es)"
arbeit=$(mktemp -d)
trap 'rm -rf "$arbeit"' EXIT

baue_paket "$cpack" "$build" "$version"

lintian --fail-on none --display-info --pedantic --show-overrides "$deb" >"$arbeit/lintian.txt" 2>"$arbeit/lintian.err" \
  || { cat "$arbeit/lintian.txt" "$arbeit/lintian.err"; fehler "lintian bricht ab"; }
cat "$arbeit/lintian.txt"
if grep -E '^[EW]: ' "$arbeit/lintian.txt" >/dev/null; then
  fehler "lintian meldet Fehler oder Warnungen zu $(basename "$deb")"
fi
if grep -E '^O: ' "$arbeit/lintian.txt" >/dev/null; then
  fehler "das Paket übergeht lintian-Meldungen"
fi
echo "lintian: keine Fehler, keine Warnungen"

if [ "$mit_fenster" = 1 ]; then
  command -v appstreamcli >/dev/null || fehler "appstreamcli fehlt (Paket appstream; ./test installiert es)"
  dpkg -x "$deb" "$arbeit/wurzel"
  # --strict: infos fail too (also "no metadata found"); pedantic notes pass.
  appstreamcli validate-tree --no-net --strict --pedantic "$arbeit/wurzel" \
    || fehler "appstreamcli validate-tree bemängelt das Paket"
fi
