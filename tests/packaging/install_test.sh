#!/usr/bin/env bash
# install_test.sh CMAKE BUILD SOURCE VERSION MIT_FENSTER KENNUNG
# Installs the build into a temporary prefix and runs graphen-cli from there.
set -euo pipefail
cmake=$1 build=$2 quelle=$3 version=$4 mit_fenster=$5 kennung=$6
source "$(dirname "$0")/gemeinsam.sh"

arbeit=$(mktemp -d)
trap 'rm -rf "$arbeit"' EXIT

"$cmake" --install "$build" --prefix "$arbeit/prefix" >"$arbeit/install.log" 2>&1 \
  || { cat "$arbeit/install.log"; fehler "cmake --install scheitert"; }
pruefe_baum "$arbeit/prefix" "$quelle" "$build" "$version" "$mit_fenster" "$kennung"
echo "Installation nach $arbeit/prefix in Ordnung"
