# Checks shared by install_test.sh, deb_test.sh and lintian_test.sh.

fehler() {
  echo "FEHLER: $*" >&2
  exit 1
}

# Entry KEY of the launcher FILE (the untranslated one).
starter_eintrag() {
  sed -n "s/^$1=//p" "$2" | head -n 1
}

# baue_paket CPACK BUILD VERSION (uses the scratch folder $arbeit)
# Builds the Debian package into $arbeit/paket and sets deb to its path.
baue_paket() {
  local cpack=$1 build=$2 version=$3
  "$cpack" -G DEB -B "$arbeit/paket" --config "$build/CPackConfig.cmake" >"$arbeit/cpack.log" 2>&1 \
    || { cat "$arbeit/cpack.log"; fehler "cpack -G DEB scheitert"; }
  local pakete=("$arbeit"/paket/graphen_"$version"_*.deb)
  [ ${#pakete[@]} -eq 1 ] && [ -f "${pakete[0]}" ] || fehler "kein Paket graphen_${version}_*.deb gebaut"
  deb=${pakete[0]}
}

# pruefe_gzip FILE: compressed as gzip -9n does it, with best compression
# (XFL 2) and neither a file name nor a time stamp in the header, so that
# two builds give the same bytes.
pruefe_gzip() {
  local kopf
  kopf=$(od -An -tx1 -N10 "$1" | tr -d ' \n')
  [ "${kopf:0:6}" = 1f8b08 ] || fehler "$1 ist nicht mit gzip gepackt"
  [ "${kopf:6:2}" = 00 ] || fehler "$1 trägt einen Dateinamen oder Zusätze im gzip-Kopf (Kennbyte ${kopf:6:2})"
  [ "${kopf:8:8}" = 00000000 ] || fehler "$1 trägt eine Zeit im gzip-Kopf"
  [ "${kopf:16:2}" = 02 ] || fehler "$1 ist nicht mit gzip -9 gepackt"
}

# pruefe_gepackt FILE SOURCE: FILE is SOURCE packed with gzip -9n.
pruefe_gepackt() {
  [ -f "$1" ] || fehler "$1 fehlt"
  pruefe_gzip "$1"
  gzip -dc "$1" | cmp -s - "$2" || fehler "$1 entpackt weicht von $2 ab"
}

# pruefe_baum WURZEL QUELLE BUILD VERSION MIT_FENSTER KENNUNG (uses the scratch folder $arbeit)
# WURZEL is an installed prefix (the folder holding bin/ and share/).
pruefe_baum() {
  local wurzel=$1 quelle=$2 build=$3 version=$4 mit_fenster=$5 kennung=$6
  local paket=$quelle/packaging

  pruefe_gepackt "$wurzel/share/man/man1/graphen-cli.1.gz" "$paket/graphen-cli.1"
  pruefe_gepackt "$wurzel/share/doc/graphen/changelog.gz" "$paket/changelog"
  cmp -s "$paket/copyright" "$wurzel/share/doc/graphen/copyright" \
    || fehler "$wurzel/share/doc/graphen/copyright fehlt oder weicht von packaging/copyright ab"

  local paar ziel
  local fensterdateien=(applications/"$kennung".desktop:"$kennung".desktop
                        metainfo/"$kennung".metainfo.xml:"$kennung".metainfo.xml
                        icons/hicolor/scalable/apps/graphen.svg:graphen.svg)
  if [ "$mit_fenster" != 1 ]; then
    for paar in "${fensterdateien[@]}" man/man1/graphen.1.gz:-; do
      [ ! -e "$wurzel/share/${paar%%:*}" ] || fehler "$wurzel/share/${paar%%:*} ist ohne Fenster installiert"
    done
  else
    for paar in "${fensterdateien[@]}"; do
      ziel=$wurzel/share/${paar%%:*}
      [ -f "$ziel" ] || fehler "$ziel fehlt"
      cmp -s "$paket/${paar#*:}" "$ziel" || fehler "$ziel weicht von packaging/${paar#*:} ab"
    done
    pruefe_gepackt "$wurzel/share/man/man1/graphen.1.gz" "$paket/graphen.1"

    local starter=$wurzel/share/applications/$kennung.desktop
    local symbol programm
    symbol=$(starter_eintrag Icon "$starter")
    [ -f "$wurzel/share/icons/hicolor/scalable/apps/$symbol.svg" ] \
      || fehler "das Symbol '$symbol' des Starters ist nicht installiert"
    programm=$(starter_eintrag Exec "$starter")
    programm=${programm%% *}
    [ -x "$wurzel/bin/$programm" ] || fehler "das Programm '$programm' des Starters ist nicht installiert"
    [ "$("$wurzel/bin/$programm" --version)" = "graphen $version" ] \
      || fehler "$wurzel/bin/$programm --version gibt '$("$wurzel/bin/$programm" --version)' aus"
  fi

  local cli=$wurzel/bin/graphen-cli
  [ -x "$cli" ] || fehler "$cli fehlt"
  [ "$("$cli" --version)" = "graphen-cli $version" ] \
    || fehler "$cli --version gibt '$("$cli" --version)' statt 'graphen-cli $version' aus"
  # graphen-cli itself links neither Qt nor ICU nor Graphviz; its program
  # for export and import, in the private folder, links them.
  local geladen
  geladen=$(readelf -d "$cli" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')
  if grep -E '^lib(Qt|icu|cgraph|cdt)' <<<"$geladen"; then
    fehler "$cli braucht Bibliotheken, die nur export und import brauchen"
  fi
  local austausch=$wurzel/libexec/graphen/graphen-austausch
  [ -x "$austausch" ] || fehler "$austausch fehlt"
  readelf -d "$austausch" | grep -qF '[libQt6Core.so.6]' || fehler "$austausch braucht Qt Core nicht"
  "$cli" beispiel >"$arbeit/installiert.txt" || fehler "$cli beispiel scheitert"
  "$build/graphen-cli" beispiel >"$arbeit/gebaut.txt"
  cmp -s "$arbeit/gebaut.txt" "$arbeit/installiert.txt" \
    || fehler "$cli beispiel gibt etwas anderes aus als $build/graphen-cli beispiel"
  [ "$("$cli" eulerkreis "$arbeit/installiert.txt")" = "AE-EF-FD-DA-AC-CE-EB-BC-CB-BA-" ] \
    || fehler "$cli eulerkreis liest den Beispielgraphen falsch"
  # DOT goes through Graphviz's library: export and import find it, and
  # graphen-cli its private program, installed.
  "$cli" export dot "$arbeit/installiert.txt" | "$cli" import dot | cmp -s - "$arbeit/installiert.txt" \
    || fehler "$cli export dot | $cli import dot gibt den Beispielgraphen nicht zurück"
  # With the window: a class's worksheets and Moodle questions, drawn by
  # the installed private program without a display.
  if [ "$mit_fenster" = 1 ]; then
    env -u DISPLAY -u WAYLAND_DISPLAY "$cli" moodle tsp --anzahl 2 --startwert 1 "$arbeit/fragen.xml" \
      && xmllint --noout "$arbeit/fragen.xml" \
      || fehler "$cli moodle schreibt keine Moodle-Datei"
    env -u DISPLAY -u WAYLAND_DISPLAY "$cli" arbeitsblaetter tsp --anzahl 2 --startwert 1 "$arbeit/klasse.pdf" \
      && pdfinfo "$arbeit/klasse.pdf" | grep -qE '^Pages: +4$' \
      || fehler "$cli arbeitsblaetter schreibt keine vier Seiten"
  fi
}
