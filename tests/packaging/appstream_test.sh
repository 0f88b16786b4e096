#!/usr/bin/env bash
# appstream_test.sh SOURCE VERSION KENNUNG HOMEPAGE
# The AppStream metainfo passes appstreamcli validate (no errors, warnings or
# infos; pedantic notes are allowed) and agrees with the rest of the project:
# its id and launcher, the homepage, the version and the screenshot.
set -euo pipefail
quelle=$1 version=$2 kennung=$3 homepage=$4
source "$(dirname "$0")/gemeinsam.sh"

command -v appstreamcli >/dev/null || fehler "appstreamcli fehlt (Paket appstream; ./test installiert es)"
command -v xmllint >/dev/null || fehler "xmllint fehlt (Paket libxml2-utils; ./test installiert es)"
paket=$quelle/packaging
info=$paket/$kennung.metainfo.xml
[ -f "$info" ] || fehler "$info fehlt"

appstreamcli validate --no-net --strict --pedantic "$info" || fehler "appstreamcli validate bemängelt $info"

wert() {
  xmllint --xpath "string($1)" "$info"
}
[ "$(wert /component/id)" = "$kennung" ] || fehler "die id ist '$(wert /component/id)' statt $kennung"
starter=$(wert '/component/launchable[@type="desktop-id"]')
[ "$starter" = "$kennung.desktop" ] || fehler "der Starter heißt '$starter' statt $kennung.desktop"
[ -f "$paket/$starter" ] || fehler "der Starter $starter fehlt in packaging/"
[ "$(wert '/component/url[@type="homepage"]')" = "$homepage" ] \
  || fehler "die Homepage ist '$(wert '/component/url[@type="homepage"]')' statt $homepage"
[ "$(wert '/component/releases/release[1]/@version')" = "$version" ] \
  || fehler "die neueste Version ist '$(wert '/component/releases/release[1]/@version')' statt $version"
for sprache in de; do
  [ -n "$(wert "/component/summary[@xml:lang=\"$sprache\"]")" ] || fehler "keine Zusammenfassung für $sprache"
  [ -n "$(wert "/component/description/p[@xml:lang=\"$sprache\"]")" ] || fehler "keine Beschreibung für $sprache"
done

# Each screenshot lies in packaging/ under its name in the homepage's URL,
# a PNG of the size the metainfo gives.
anzahl=$(xmllint --xpath 'count(/component/screenshots/screenshot/image)' "$info")
[ "$anzahl" -ge 1 ] || fehler "keine Bildschirmfotos"
for i in $(seq 1 "$anzahl"); do
  bild="(/component/screenshots/screenshot/image)[$i]"
  url=$(wert "$bild")
  [[ $url == "$homepage"* ]] || fehler "das Bildschirmfoto $url liegt nicht unter $homepage"
  datei=$paket/${url#"$homepage"}
  [ -f "$datei" ] || fehler "das Bildschirmfoto $url fehlt als $datei"
  groesse="$(wert "$bild/@width") x $(wert "$bild/@height")"
  file -b "$datei" | grep -qF "PNG image data, $groesse," \
    || fehler "$datei ist kein PNG von $groesse: $(file -b "$datei")"
done
echo "$info in Ordnung"
