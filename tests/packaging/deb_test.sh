#!/usr/bin/env bash
# deb_test.sh CPACK BUILD SOURCE VERSION MIT_FENSTER
# Builds the Debian package, unpacks it into a temporary root and runs
# graphen-cli from there.
set -euo pipefail
cpack=$1 build=$2 quelle=$3 version=$4 mit_fenster=$5
source "$(dirname "$0")/gemeinsam.sh"

arbeit=$(mktemp -d)
trap 'rm -rf "$arbeit"' EXIT

"$cpack" -G DEB -B "$arbeit/paket" --config "$build/CPackConfig.cmake" >"$arbeit/cpack.log" 2>&1 \
  || { cat "$arbeit/cpack.log"; fehler "cpack -G DEB scheitert"; }
pakete=("$arbeit"/paket/graphen_"$version"_*.deb)
[ ${#pakete[@]} -eq 1 ] && [ -f "${pakete[0]}" ] || fehler "kein Paket graphen_${version}_*.deb gebaut"
deb=${pakete[0]}

[ "$(dpkg-deb -f "$deb" Package)" = graphen ] || fehler "Paketname ist nicht graphen"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fehler "Paketversion ist nicht $version"
[ "$(dpkg-deb -f "$deb" Section)" = education ] || fehler "Paketbereich ist nicht education"
[ -n "$(dpkg-deb -f "$deb" Maintainer)" ] || fehler "Paket ohne Maintainer"
abhaengig=", $(dpkg-deb -f "$deb" Depends),"
for qt in libqt6widgets6 libqt6gui6 libqt6core6; do
  grep -qE ", $qt[ ,]" <<<"$abhaengig" || fehler "Paket hängt nicht von $qt ab: $abhaengig"
done

[ "$(dpkg-deb -f "$deb" Recommends)" = libc-l10n ] || fehler "Paket empfiehlt nicht libc-l10n (deutsche Systemtexte)"

dpkg-deb -c "$deb" >"$arbeit/inhalt.txt"
if awk '{print $6}' "$arbeit/inhalt.txt" | grep -vE '^\./(usr/.*)?$'; then
  fehler "Paket enthält Dateien außerhalb von /usr"
fi

dpkg -x "$deb" "$arbeit/wurzel"
pruefe_baum "$arbeit/wurzel/usr" "$quelle" "$build" "$version" "$mit_fenster"
echo "Paket $(basename "$deb") in Ordnung:"
cat "$arbeit/inhalt.txt"
