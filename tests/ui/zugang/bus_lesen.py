#!/usr/bin/python3
"""Reads the window through the accessibility bus, as a screen reader does.

    bus_lesen.py FAHRER

FAHRER is the test driver (tests/ui/werkzeug/zugangsfahrer.cpp). It runs on
an X display and a D-Bus session of their own (tests/ui/zugang/mit-bus);
this script starts it with Qt's accessibility switched on, has it run
commands, and checks the drawing's nodes and edges, their names, roles and
states, and what the bus says when they change: the items, the lines beside
the graph, the player's sentence and an exercise's verdict. Every wait is bounded; the
driver is ended whatever happens.
"""
import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

ZEICHNUNG = "Zeichnung des Graphen"
GEDULD = 10  # seconds for anything to show


class Fahrer:
    def __init__(self, programm):
        umgebung = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1")
        self.p = subprocess.Popen([programm], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                  env=umgebung, text=True, bufsize=1)
        self.warte_bereit()

    def warte_bereit(self):
        zeile = self.p.stdout.readline()
        if zeile.strip() != "bereit":
            raise AssertionError(f"Fahrer antwortet nicht: {zeile!r}")

    def tu(self, befehl):
        self.p.stdin.write(befehl + "\n")
        self.p.stdin.flush()
        self.warte_bereit()

    def ende(self):
        try:
            self.p.stdin.write("ende\n")
            self.p.stdin.close()
            self.p.wait(timeout=5)
        except Exception:
            self.p.kill()
            self.p.wait()


def warte(bedingung, was):
    ende = time.monotonic() + GEDULD
    while time.monotonic() < ende:
        wert = bedingung()
        if wert:
            return wert
        time.sleep(0.05)
    raise AssertionError(f"nicht gefunden: {was}")


def suche(wurzel, passt, tiefe=0):
    if wurzel is None or tiefe > 30:
        return None
    try:
        if passt(wurzel):
            return wurzel
        kinder = [wurzel.getChildAtIndex(i) for i in range(wurzel.childCount)]
    except Exception:
        return None
    for k in kinder:
        gefunden = suche(k, passt, tiefe + 1)
        if gefunden is not None:
            return gefunden
    return None


def anwendung(pid):
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        a = desktop.getChildAtIndex(i)
        try:
            if a is not None and a.get_process_id() == pid:
                return a
        except Exception:
            pass
    return None


def kinder(zeichnung):
    """The drawing's items: (name, role, states) for each."""
    teile = []
    for i in range(zeichnung.childCount):
        k = zeichnung.getChildAtIndex(i)
        zustand = k.getState()
        teile.append((k.name, k.getRoleName(), {
            "selected": zustand.contains(pyatspi.STATE_SELECTED),
            "focused": zustand.contains(pyatspi.STATE_FOCUSED),
            "selectable": zustand.contains(pyatspi.STATE_SELECTABLE),
        }))
    return teile


def pruefe(bedingung, text):
    if not bedingung:
        raise AssertionError(text)


def hoere(fahrer, befehl, arten, passt):
    """Runs befehl and waits for an event of one of arten that passt."""
    gehoert = []

    def nimm(ereignis):
        try:
            gehoert.append((ereignis.type, ereignis.source.name, ereignis.source.getRoleName()))
        except Exception:
            pass

    for art in arten:
        pyatspi.Registry.registerEventListener(nimm, art)
    kontext = GLib.MainContext.default()
    # The application sends an event only once it has heard that someone
    # listens for it: give the registration time to reach it.
    bis = time.monotonic() + 0.3
    while time.monotonic() < bis:
        while kontext.pending():
            kontext.iteration(False)
        time.sleep(0.02)
    try:
        fahrer.tu(befehl)
        ende = time.monotonic() + GEDULD
        while time.monotonic() < ende and not any(passt(*g) for g in gehoert):
            while kontext.pending():
                kontext.iteration(False)
            time.sleep(0.02)
    finally:
        for art in arten:
            pyatspi.Registry.deregisterEventListener(nimm, art)
    pruefe(any(passt(*g) for g in gehoert), f"nichts gehört nach {befehl}: {gehoert[:20]}")
    return gehoert


def main():
    fahrer = Fahrer(sys.argv[1])
    try:
        app = warte(lambda: anwendung(fahrer.p.pid), "die Anwendung auf dem Bus")
        zeichnung = warte(lambda: suche(app, lambda o: o.name == ZEICHNUNG), "die Zeichnung")
        pruefe(zeichnung.getRoleName() == "list", f"Rolle der Zeichnung: {zeichnung.getRoleName()}")

        # The example: six nodes and ten edges, unmarked.
        teile = warte(lambda: kinder(zeichnung) if zeichnung.childCount == 16 else None, "16 Teile")
        namen = [t[0] for t in teile]
        pruefe(namen[:6] == [f"Knoten {c}" for c in "ABCDEF"], f"Knoten: {namen[:6]}")
        pruefe(namen[6] == "Kante A\u2013B, Gewicht 1", f"erste Kante: {namen[6]}")
        pruefe(all(t[1] == "list item" for t in teile), f"Rollen: {set(t[1] for t in teile)}")
        pruefe(all(t[2]["selectable"] and not t[2]["selected"] for t in teile), "Zustände vor der Wahl")

        # A command: the screen reader hears the items change and reads the steps.
        hoere(fahrer, "MI_Tiefensuche", ["object:property-change:accessible-name"],
              lambda art, name, rolle: rolle == "list item" and "Schritt" in name)
        namen = [t[0] for t in kinder(zeichnung)]
        pruefe(namen[0] == "Knoten A, Start", f"Start: {namen[0]}")
        pruefe("Kante A\u2013B, Gewicht 1, Schritt 1" in namen, f"Schritt 1: {namen}")
        schritte = [n for n in namen if ", Schritt " in n]
        pruefe(len(schritte) == 5, f"fünf Schritte: {schritte}")
        # The lines of the drawing's column are its description.
        pruefe("zählt nicht" in zeichnung.description, f"Beschreibung: {zeichnung.description!r}")

        # The selection, from the keyboard's side: selected, and focused with the focus.
        fahrer.tu("fokus")
        fahrer.tu("waehle:2")
        teile = warte(lambda: (lambda t: t if t[2][2]["selected"] else None)(kinder(zeichnung)), "gewählter Knoten")
        pruefe([i for i, t in enumerate(teile) if t[2]["selected"]] == [2], "genau einer gewählt")
        pruefe(teile[2][2]["focused"], "der gewählte hat den Fokus")

        # A command's result line: told as the description changes.
        hoere(fahrer, "MI_TSP", ["object:property-change:accessible-description"],
              lambda art, name, rolle: name == ZEICHNUNG)
        pruefe("Länge 37" in zeichnung.description, f"Länge: {zeichnung.description!r}")

        # A tree: its edges are steps without a direction.
        hoere(fahrer, "MI_Kruskal", ["object:property-change:accessible-name"],
              lambda art, name, rolle: rolle == "list item" and "Schritt" in name)
        baum = [t[0] for t in kinder(zeichnung) if ", Schritt " in t[0]]
        pruefe(len(baum) == 5, f"fünf Baumkanten: {baum}")

        # The player: its sentence is told as it changes, the current node read.
        fahrer.tu("schritte:tiefensuche-stack")
        hoere(fahrer, "weiter", ["object:property-change:accessible-name"],
              lambda art, name, rolle: name.startswith("Schritt 3: "))
        namen = [t[0] for t in kinder(zeichnung)]
        pruefe(sum("aktueller Knoten" in n for n in namen) == 1, f"ein aktueller Knoten: {namen[:6]}")
        pruefe(any(n.startswith("Knoten") and "markiert" in n for n in namen), f"markiert: {namen[:6]}")
        # An exercise: the verdict on a move is told as it changes.
        fahrer.tu("MI_Ueben_breitensuche")
        hoere(fahrer, "tasten:AB", ["object:property-change:accessible-description",
                                    "object:property-change:accessible-name"],
              lambda art, name, rolle: name == "Urteil")
        urteil = warte(lambda: suche(app, lambda o: o.name == "Urteil"), "das Urteil")
        pruefe(urteil.description[:1] in ("\u2713", "\u2717"), f"Urteil: {urteil.description!r}")
        print("Zugang über den Bus: in Ordnung")
    finally:
        fahrer.ende()


if __name__ == "__main__":
    try:
        main()
    except AssertionError as f:
        print(f"Fehler: {f}", file=sys.stderr)
        sys.exit(1)
