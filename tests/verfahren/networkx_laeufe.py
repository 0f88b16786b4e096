"""What the scripts that check Graphen against networkx share: running the
program that prints one JSON object a line, and checking each."""
import json
import subprocess
import sys


def pruefe_alle(pruefe):
    """Runs the program named on the command line and checks each of its
    lines with pruefe, which raises AssertionError where Graphen and
    networkx differ; the exit code for the test."""
    zeilen = subprocess.run([sys.argv[1]], check=True, capture_output=True, text=True).stdout.splitlines()
    fehler = 0
    for zeile in zeilen:
        fall = json.loads(zeile)
        try:
            pruefe(fall)
        except AssertionError as a:
            fehler += 1
            if fehler <= 10:
                print(f"{a}: {zeile}")
    print(f"{len(zeilen)} graphs, {fehler} differ from networkx")
    return 1 if fehler or len(zeilen) < 1000 else 0
