#!/usr/bin/env bash
# deb_test.sh CPACK BUILD SOURCE VERSION MIT_FENSTER KENNUNG HOMEPAGE
# Builds the Debian package, checks its control fields and its file list,
# unpacks it into a temporary root and runs graphen-cli from there.
set -euo pipefail
cpack=$1 build=$2 quelle=$3 version=$4 mit_fenster=$5 kennung=$6 homepage=$7
source "$(dirname "$0")/gemeinsam.sh"

arbeit=$(mktemp -d)
trap 'rm -rf "$arbeit"' EXIT

baue_paket "$cpack" "$build" "$version"

[ "$(dpkg-deb -f "$deb" Package)" = graphen ] || fehler "Paketname ist nicht graphen"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fehler "Paketversion ist nicht $version"
[ "$(dpkg-deb -f "$deb" Section)" = education ] || fehler "Paketbereich ist nicht education"
[ "$(dpkg-deb -f "$deb" Homepage)" = "$homepage" ] || fehler "Homepage des Pakets ist nicht $homepage"
[ -n "$(dpkg-deb -f "$deb" Maintainer)" ] || fehler "Paket ohne Maintainer"

# Each package once in Depends: the linked libraries from dpkg-shlibdeps,
# with their versions, and what is loaded without being linked.
abhaengig=$(dpkg-deb -f "$deb" Depends)
namen=$(sed 's/ *([^)]*)//g; s/, */\n/g' <<<"$abhaengig")
doppelt=$(sort <<<"$namen" | uniq -d)
[ -z "$doppelt" ] || fehler "Depends nennt $(tr '\n' ' ' <<<"$doppelt")mehrfach: $abhaengig"
# graphen-austausch, graphen-cli's program for export and import, links Qt Core.
noetig=(libc6 libstdc++6 libqt6core6)
if [ "$mit_fenster" = 1 ]; then
  # libqt6svg6 also brings the plugins that draw the window's SVG icon.
  noetig+=(libqt6core6 libqt6gui6 libqt6widgets6 libqt6svg6 qt6-translations-l10n)
fi
for name in "${noetig[@]}"; do
  grep -qxF "$name" <<<"$namen" || fehler "Paket hängt nicht von $name ab: $abhaengig"
done
versioniert=(libc6 libqt6core6)
for name in "${versioniert[@]}"; do
  grep -qE "(^|, )$name \(>= [0-9.]+\)" <<<"$abhaengig" \
    || fehler "Depends nennt $name ohne die Mindestversion von dpkg-shlibdeps: $abhaengig"
done
# graphen-cli reads DOT with Graphviz's cgraph.
grep -qE ", libcgraph6[ ,]" <<<"$abhaengig" || fehler "Paket hängt nicht von libcgraph6 ab: $abhaengig"

[ "$(dpkg-deb -f "$deb" Recommends)" = libc-l10n ] || fehler "Paket empfiehlt nicht libc-l10n (deutsche Systemtexte)"

# Exactly these files, nothing outside /usr.
{
  echo usr/bin/graphen-cli
  echo usr/libexec/graphen/graphen-austausch
  echo usr/share/doc/graphen/changelog.gz
  echo usr/share/doc/graphen/copyright
  echo usr/share/man/man1/graphen-cli.1.gz
  if [ "$mit_fenster" = 1 ]; then
    echo usr/bin/graphen
    echo usr/libexec/graphen/graphen-klasse
    echo usr/share/applications/"$kennung".desktop
    echo usr/share/icons/hicolor/scalable/apps/graphen.svg
    echo usr/share/man/man1/graphen.1.gz
    echo usr/share/metainfo/"$kennung".metainfo.xml
  fi
} | sort >"$arbeit/erwartet.txt"
dpkg-deb -c "$deb" >"$arbeit/inhalt.txt"
awk '$1 !~ /^d/ {sub(/^\.\//, "", $6); print $6}' "$arbeit/inhalt.txt" | sort >"$arbeit/dateien.txt"
diff -u "$arbeit/erwartet.txt" "$arbeit/dateien.txt" >&2 \
  || fehler "das Paket enthält andere Dateien als erwartet (- fehlt, + zu viel)"
if awk '{print $6}' "$arbeit/inhalt.txt" | grep -vE '^\./(usr/.*)?$'; then
  fehler "Paket enthält Dateien außerhalb von /usr"
fi

dpkg -x "$deb" "$arbeit/wurzel"
pruefe_baum "$arbeit/wurzel/usr" "$quelle" "$build" "$version" "$mit_fenster" "$kennung"
gzip -dc "$arbeit/wurzel/usr/share/doc/graphen/changelog.gz" >"$arbeit/changelog"
[ "$(dpkg-parsechangelog -l "$arbeit/changelog" -S Version)" = "$version" ] \
  || fehler "der letzte Eintrag in packaging/changelog ist nicht für Version $version"
echo "Paket $(basename "$deb") in Ordnung:"
cat "$arbeit/inhalt.txt"
