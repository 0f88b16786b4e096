# Installs the Debian packages the build needs, when any is missing.
# Sourced by ./run and ./test.

graphen_pakete=(g++ cmake ninja-build pkgconf libgtest-dev libgmock-dev libbenchmark-dev qt6-base-dev qt6-svg-dev qt6-translations-l10n desktop-file-utils clang libclang-rt-14-dev)
# libc-l10n: the C library's German texts, which the programs show as the
# system's reason for a failure; python3: its gettext reads the same
# catalogue in the tests, and records graphen-cli's output.
graphen_pakete+=(libc-l10n python3)
# Graphviz's cgraph reads DOT.
graphen_pakete+=(libgraphviz-dev)
# The Debian package: dpkg-shlibdeps (dpkg-dev) and file find the libraries
# for its Depends line; lintian, appstreamcli and xmllint check it.
graphen_pakete+=(dpkg-dev file lintian appstream libxml2-utils)
# Peers that check our answers and files: networkx, pydot, Graphviz, poppler.
graphen_pakete+=(python3-networkx python3-pydot graphviz poppler-utils)
# The window's tests on a real X display: an Xvfb server of their own, and
# xclip as another program that holds the clipboard.
graphen_pakete+=(xvfb xclip)
# The drawing read as a screen reader reads it: a D-Bus session of its own
# (dbus-run-session), the accessibility bus and registry, and their Python
# bindings for the test's reader.
graphen_pakete+=(dbus-daemon at-spi2-core python3-pyatspi python3-gi)
# tests/ui/werkzeug/farbsicht.py shows a screenshot in grey and as with
# deuteranopia, for a person to look at.
graphen_pakete+=(python3-pil)

graphen_einrichten() {
  local fehlend=()
  local paket
  for paket in "${graphen_pakete[@]}" "$@"; do
    if ! dpkg-query -W -f='${Status}' "$paket" 2>/dev/null | grep -q 'install ok installed'; then
      fehlend+=("$paket")
    fi
  done
  [ ${#fehlend[@]} -eq 0 ] && return 0

  local als_root=()
  if [ "$(id -u)" -ne 0 ]; then
    als_root=(sudo)
  fi
  echo "Installiere: ${fehlend[*]}"
  "${als_root[@]}" apt-get update
  DEBIAN_FRONTEND=noninteractive "${als_root[@]}" apt-get install -y --no-install-recommends "${fehlend[@]}"
}
