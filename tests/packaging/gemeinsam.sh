# Checks shared by install_test.sh and deb_test.sh.

fehler() {
  echo "FEHLER: $*" >&2
  exit 1
}

# Entry KEY of the launcher FILE (the untranslated one).
starter_eintrag() {
  sed -n "s/^$1=//p" "$2" | head -n 1
}

# pruefe_baum WURZEL QUELLE BUILD VERSION MIT_FENSTER (uses the scratch folder $arbeit)
# WURZEL is an installed prefix (the folder holding bin/ and share/).
pruefe_baum() {
  local wurzel=$1 quelle=$2 build=$3 version=$4 mit_fenster=$5

  local paar ziel
  for paar in applications/graphen.desktop:graphen.desktop \
              icons/hicolor/scalable/apps/graphen.svg:graphen.svg \
              man/man1/graphen-cli.1:graphen-cli.1; do
    ziel=$wurzel/share/${paar%%:*}
    [ -f "$ziel" ] || fehler "$ziel fehlt"
    cmp -s "$quelle/packaging/${paar#*:}" "$ziel" || fehler "$ziel weicht von packaging/${paar#*:} ab"
  done

  local starter=$wurzel/share/applications/graphen.desktop
  local symbol programm
  symbol=$(starter_eintrag Icon "$starter")
  [ -f "$wurzel/share/icons/hicolor/scalable/apps/$symbol.svg" ] \
    || fehler "das Symbol '$symbol' des Starters ist nicht installiert"
  programm=$(starter_eintrag Exec "$starter")
  programm=${programm%% *}
  if [ "$mit_fenster" = 1 ]; then
    [ -x "$wurzel/bin/$programm" ] || fehler "das Programm '$programm' des Starters ist nicht installiert"
  fi

  local cli=$wurzel/bin/graphen-cli
  [ -x "$cli" ] || fehler "$cli fehlt"
  [ "$("$cli" --version)" = "graphen-cli $version" ] \
    || fehler "$cli --version gibt '$("$cli" --version)' statt 'graphen-cli $version' aus"
  "$cli" beispiel >"$arbeit/installiert.txt" || fehler "$cli beispiel scheitert"
  "$build/graphen-cli" beispiel >"$arbeit/gebaut.txt"
  cmp -s "$arbeit/gebaut.txt" "$arbeit/installiert.txt" \
    || fehler "$cli beispiel gibt etwas anderes aus als $build/graphen-cli beispiel"
  [ "$("$cli" eulerkreis "$arbeit/installiert.txt")" = "AE-EF-FD-DA-AC-CE-EB-BC-CB-BA-" ] \
    || fehler "$cli eulerkreis liest den Beispielgraphen falsch"
  # DOT goes through Graphviz's library: export and import find it installed.
  "$cli" export dot "$arbeit/installiert.txt" | "$cli" import dot | cmp -s - "$arbeit/installiert.txt" \
    || fehler "$cli export dot | $cli import dot gibt den Beispielgraphen nicht zurück"
}
