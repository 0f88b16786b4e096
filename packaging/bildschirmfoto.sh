#!/usr/bin/env bash
# packaging/bildschirmfoto.sh [PROGRAMM]
# Takes packaging/bildschirmfoto.png, the screenshot the AppStream metainfo
# shows: the window (build/graphen unless PROGRAMM is given) at 1120 x 630
# under Xvfb, with the example graph, its adjacency matrix and the shortest
# round trip marked. Needs xvfb, xdotool and imagemagick; run by hand after a
# change to the window, then look at the picture. The menu is clicked by
# position, in the fonts of a Debian system (DejaVu Sans).
set -euo pipefail
cd "$(dirname "$0")/.."
programm=$(realpath "${1:-build/graphen}")

if [ -z "${GRAPHEN_IM_XVFB:-}" ]; then
  exec env GRAPHEN_IM_XVFB=1 xvfb-run -a -s "-screen 0 1280x800x24" "$0" "$programm"
fi

export QT_QPA_PLATFORM=xcb
"$programm" &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT
fenster=$(xdotool search --sync --onlyvisible --name '^Graphen$' | head -n 1)
xdotool windowmove "$fenster" 0 0 windowsize "$fenster" 1120 630
sleep 1

klick() {
  xdotool mousemove "$1" "$2" click 1
  sleep 0.7
}
klick 180 8     # Darstellung als...
klick 200 30    # › Adjazenzmatrix
klick 396 8     # Rundreiseproblem
klick 377 51    # › TSP
xdotool key Return   # closes the message with the round trip; its marks stay
xdotool mousemove 1200 780
sleep 1
import -window "$fenster" -strip packaging/bildschirmfoto.png
echo "packaging/bildschirmfoto.png: $(file -b packaging/bildschirmfoto.png)"
