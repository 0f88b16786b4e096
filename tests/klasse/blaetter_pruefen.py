#!/usr/bin/python3
"""Checks graphen-cli arbeitsblaetter as a teacher uses it: a class of 30
sheets (poppler's pdfinfo counts the pages, pdftotext reads each sheet's
number, start value, task and lists, and each solution page's answer equals
what graphen-cli says for the graph that graphen-cli zufall makes from that
sheet's start value), the solutions at the end, the matrix's empty grid; and
the refusals of arbeitsblaetter and moodle: the reason, the exit code, no
file left behind.

Usage: blaetter_pruefen.py GRAPHEN-CLI"""
import os
import re
import subprocess
import sys
import tempfile

CLI = sys.argv[1]
FEHLER = []
GEPRUEFT = 0


def fehler(wo, was):
    FEHLER.append(f"{wo}: {was}")


def lauf(*argumente):
    erg = subprocess.run([CLI, *argumente], capture_output=True, check=False)
    return erg.returncode, erg.stdout.decode("utf-8"), erg.stderr.decode("utf-8")


def seiten(pdf):
    info = subprocess.run(["pdfinfo", pdf], capture_output=True, check=True).stdout.decode()
    anzahl = int(re.search(r"^Pages:\s+(\d+)$", info, re.M).group(1))
    text = subprocess.run(["pdftotext", pdf, "-"], capture_output=True, check=True).stdout.decode("utf-8")
    return anzahl, text.split("\f")


def graph(art, startwert):
    code, datei, _ = lauf("zufall", "--art", art, "--startwert", str(startwert))
    assert code == 0
    return datei


def zeilen(seite):
    return [z.strip() for z in seite.split("\n")]


def satz(befehl, art, anzahl, startwert, am_ende, aufgabe, ordner):
    """A set of sheets; each page holds what it must."""
    global GEPRUEFT
    pdf = os.path.join(ordner, f"{befehl}.pdf")
    argumente = ["arbeitsblaetter", befehl, "--anzahl", str(anzahl), "--startwert", str(startwert), pdf]
    if am_ende:
        argumente.insert(-1, "--loesungen-am-ende")
    code, aus, err = lauf(*argumente)
    if code != 0 or aus or err:
        fehler(befehl, f"Exit {code}, Ausgabe {aus!r}, Fehler {err!r}")
        return
    gezaehlt, text = seiten(pdf)
    if gezaehlt != 2 * anzahl:
        fehler(befehl, f"{gezaehlt} Seiten statt {2 * anzahl}")
        return
    for i in range(1, anzahl + 1):
        wert = (startwert + i - 1) % 2147483648
        datei = graph(art, wert)
        blatt = text[i - 1] if am_ende else text[2 * i - 2]
        loesung = text[anzahl + i - 1] if am_ende else text[2 * i - 1]
        wo = f"{befehl} Blatt {i}"
        kopf = zeilen(blatt)
        for teil in (f"Blatt {i} von {anzahl}", f"Startwert: {wert}"):
            if teil not in kopf:
                fehler(wo, f"{teil!r} fehlt")
        if aufgabe not in " ".join(kopf):
            fehler(wo, f"die Aufgabe {aufgabe!r} fehlt")
        # The lists of the sheet are those of the graph.
        kanten = datei.split("\r\n")[datei.split("\r\n").index("-" * 21) + 2:-1]
        for kante in kanten:
            if kante not in kopf:
                fehler(wo, f"die Kante {kante} fehlt")
        if "Ergebnis:" in kopf:
            fehler(wo, "das Blatt zeigt die Lösung")
        lz = zeilen(loesung)
        if f"Lösung zu Blatt {i} von {anzahl}" not in lz or not any(f"Startwert: {wert}" in z for z in lz):
            fehler(wo, "die Lösung ist nicht als Lösung zu diesem Blatt überschrieben")
        if befehl != "adjazenzmatrix":
            antwort = subprocess.run([CLI, befehl, "-"], input=datei.encode(), capture_output=True,
                                     check=True).stdout.decode("utf-8")
            for z in antwort.strip("\n").split("\n"):
                if z.strip() not in lz:
                    fehler(wo, f"die Lösung {z!r} fehlt: {lz}")
        GEPRUEFT += 1


# A wrong call: the reason and exit code 2; a file that cannot be written:
# exit code 1. Never a file left behind.
ABWEISUNGEN = [
    # A wrong call: the reason and the usage.
    (["arbeitsblaetter", "tsp", "ZIEL"], 2, "--anzahl fehlt", True),
    (["arbeitsblaetter", "tsp", "--anzahl", "0", "ZIEL"], 2, "Die Anzahl muss zwischen 1 und 500 liegen, nicht 0.", True),
    (["moodle", "tsp", "--anzahl", "501", "ZIEL"], 2, "Die Anzahl muss zwischen 1 und 500 liegen, nicht 501.", True),
    (["arbeitsblaetter", "tsp", "--anzahl", "zwei", "ZIEL"], 2, "--anzahl: 'zwei' ist keine ganze Zahl.", True),
    (["arbeitsblaetter", "prim", "--anzahl", "3", "--art", "quatsch", "ZIEL"], 2, "unbekannte Art 'quatsch'", True),
    (["arbeitsblaetter", "quatsch", "--anzahl", "3", "ZIEL"], 2, "unbekannter Befehl 'quatsch'", True),
    (["arbeitsblaetter", "tsp", "prim", "--anzahl", "3", "ZIEL"], 2, "zu viele Argumente", True),
    (["moodle", "adjazenzmatrix", "--anzahl", "3", "ZIEL"], 2, "unbekannter Befehl 'adjazenzmatrix'", True),
    (["moodle", "tsp", "--anzahl", "3", "--typ", "quatsch", "ZIEL"], 2, "unbekannter Typ 'quatsch'", True),
    (["moodle", "tsp", "--anzahl", "3", "--startwert", "2147483648", "ZIEL"], 2, "2147483647", True),
    (["moodle", "tsp", "--anzahl", "3", "--loesungen-am-ende", "ZIEL"], 2,
     "unbekannte Angabe '--loesungen-am-ende'", True),
    (["moodle", "tsp", "--anzahl", "3"], 2, "die Zieldatei fehlt", True),
    (["moodle", "--anzahl", "3"], 2, "der Befehl fehlt", True),
    # What no graph or question fits: the reason alone, as zufall says it.
    (["arbeitsblaetter", "prim", "--anzahl", "3", "--knoten", "11", "ZIEL"], 2,
     "Ein Graph hat 1 bis 10 Knoten, nicht 11.", False),
    (["moodle", "prim", "--anzahl", "3", "--kanten", "101", "ZIEL"], 2, "Ein Graph hat 0 bis 100 Kanten, nicht 101.",
     False),
    (["arbeitsblaetter", "prim", "--anzahl", "3", "--gewichte", "0..5", "ZIEL"], 2,
     "zwischen 1 und 2147483646 liegen, damit jeder Befehl die Kanten zählt, nicht bei 0.", False),
    (["moodle", "prim", "--anzahl", "3", "--gewichte", "1..2147483647", "ZIEL"], 2, "nicht bei 2147483647.", False),
    (["moodle", "tsp", "--anzahl", "3", "--typ", "ddmarker", "ZIEL"], 2,
     "Fragen des Typs ddmarker passen nicht zu tsp; möglich ist numerical.", False),
    (["moodle", "existenz", "--anzahl", "3", "--typ", "ddmarker", "--art", "eulerkreis", "ZIEL"], 2,
     "es gäbe nichts zu markieren", False),
    (["moodle", "hamilton", "--anzahl", "3", "--knoten", "2", "ZIEL"], 2, "erst ab 3 Knoten", False),
    # A file that cannot be written: exit code 1, nothing left behind.
    (["moodle", "tsp", "--anzahl", "3", "--startwert", "1", "ORDNER/fehlt/ziel"], 1,
     "„ORDNER/fehlt/ziel“ lässt sich nicht schreiben: ", False),
    (["arbeitsblaetter", "tsp", "--anzahl", "3", "--startwert", "1", "ORDNER"], 1,
     "„ORDNER“ lässt sich nicht schreiben: ", False),
]


def abweisungen(ordner):
    global GEPRUEFT
    for argumente, code_soll, grund, mit_aufruf in ABWEISUNGEN:
        ziel = os.path.join(ordner, "ziel")
        aufruf = [a.replace("ORDNER", ordner).replace("ZIEL", ziel) for a in argumente]
        grund = grund.replace("ORDNER", ordner)
        vorher = sorted(os.listdir(ordner))
        code, aus, err = lauf(*aufruf)
        wo = " ".join(argumente)
        if code != code_soll:
            fehler(wo, f"Exit {code} statt {code_soll}: {err}")
        if grund not in err or not err.startswith(f"graphen-cli: {argumente[0]}: "):
            fehler(wo, f"der Grund {grund!r} fehlt: {err!r}")
        if aus:
            fehler(wo, f"Ausgabe {aus!r}")
        if ("\nAufruf: graphen-cli " in err) != mit_aufruf:
            fehler(wo, f"die Aufrufzeile steht {'' if mit_aufruf else 'un'}erwartet {'nicht ' if mit_aufruf else ''}da")
        if sorted(os.listdir(ordner)) != vorher:
            fehler(wo, f"Dateien geblieben: {sorted(os.listdir(ordner))}")
        GEPRUEFT += 1


def startwert_gewaehlt(ordner):
    """Without --startwert one is chosen and named; the sheets carry it."""
    global GEPRUEFT
    pdf = os.path.join(ordner, "gewaehlt.pdf")
    code, _, err = lauf("arbeitsblaetter", "hamilton", "--anzahl", "2", pdf)
    treffer = re.fullmatch(r"Startwert: (\d+)\n", err)
    if code != 0 or not treffer:
        fehler("ohne --startwert", f"Exit {code}, {err!r}")
        return
    _, text = seiten(pdf)
    if f"Startwert: {treffer.group(1)}" not in zeilen(text[0]):
        fehler("ohne --startwert", "das erste Blatt nennt den gewählten Startwert nicht")
    os.remove(pdf)
    GEPRUEFT += 1


with tempfile.TemporaryDirectory() as ordner:
    satz("tsp", "hamiltonkreis", 30, 41, False, "Bestimme eine Rundreise minimaler Länge ab A.", ordner)
    satz("kruskal", "zusammenhaengend", 5, 2147483645, True, "Bestimme mit dem Verfahren von Kruskal", ordner)
    satz("adjazenzmatrix", "zusammenhaengend", 2, 9, False,
         "Auf der Diagonale steht 0, „---“ bedeutet: keine Kante.", ordner)
    for name in os.listdir(ordner):
        os.remove(os.path.join(ordner, name))
    abweisungen(ordner)
    startwert_gewaehlt(ordner)

for f in FEHLER[:40]:
    print(f)
print(f"{GEPRUEFT} geprüft, {len(FEHLER)} Fehler")
sys.exit(1 if FEHLER or GEPRUEFT == 0 else 0)
