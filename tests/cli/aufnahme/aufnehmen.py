#!/usr/bin/python3
"""Records what graphen-cli prints (standard output, standard error, exit
code) for every command on a fixed set of inputs: the fuzz corpus, the
graphs of the tests and a few hundred random graphs, always the same ones;
and the steps of the Euler path on the graphs of the tests.

    tests/cli/aufnahme/aufnehmen.py build/graphen-cli > tests/cli/aufnahme/erwartet.txt

The test cli_aufnahme runs the same calls and compares byte for byte, so a
change of the house that changes what a user sees shows up there. Record
anew only when a change of output is meant, and say which in the commit.
"""
import os
import random
import subprocess
import sys


BEISPIEL = (b"6\r\nA\r\nB\r\nC\r\nD\r\nE\r\nF\r\n---------------------\r\n10\r\n"
            b"AB,1\r\nAC,2\r\nAD,3\r\nAE,4\r\nBC,5\r\nBC,6\r\nBE,7\r\nCE,8\r\nDF,9\r\nEF,10\r\n")


def datei(knoten, kanten, ende=b"\r\n", trenner=b"---------------------"):
    zeilen = [str(len(knoten)).encode()] + knoten + [trenner, str(len(kanten)).encode()] + kanten
    return b"".join(z + ende for z in zeilen)


def feste_graphen():
    g = {}
    g["beispiel"] = BEISPIEL
    g["quadrat"] = datei([b"A", b"B", b"C", b"D"], [b"AB,1", b"AC,1", b"BD,1", b"CD,1"])
    g["zwei-stuecke"] = datei([b"A", b"B", b"C", b"D"], [b"AB,1", b"CD,1"])
    g["dreieck"] = datei([b"A", b"B", b"C"], [b"AB,1", b"BC,2", b"CA,3"])
    g["vier-touren"] = datei([b"A", b"B", b"C", b"D"],
                             [b"AB,9", b"BC,1", b"CD,1", b"DA,1", b"AC,1", b"BD,1"])
    g["fast-unendlich"] = datei([b"A", b"B", b"C"], [b"AB,1", b"BC,1", b"CA,2147483645"])
    g["schleife"] = datei([b"A"], [b"AA,4"])
    g["ein-knoten"] = datei([b"A"], [])
    g["leer"] = datei([], [])
    g["leere-datei"] = b""
    g["nikolaus"] = datei([b"A", b"B", b"C", b"D", b"E"],
                          [b"AB,1", b"AC,1", b"BC,1", b"BD,1", b"CD,1", b"CE,1", b"DE,1", b"BE,1"])
    g["drehungen"] = b"5\nA\nB\nC\nD\nE\n-\n6\nBD,1\nBE,1\nDE,1\nAB,1\nAC,1\nBC,1\n"
    g["windows1252"] = b"1\n\xC4\n-\n2\n\xC4\x80,1\n\x80\xC4,1\n"
    g["gewicht-x"] = b"2\nA\nB\n-\n1\nAB,x\n"
    g["gewicht-leer"] = b"2\nA\nB\n-\n1\nAB,\n"
    g["zahl-falsch"] = b"zwei\nA\nB\n-\n0\n"
    g["zu-viele-knoten"] = datei([bytes([65 + i]) for i in range(11)], [])
    g["ende-vor-kante"] = b"2\nA\nB\n-\n3\nAB,1\n"
    g["leere-zeile"] = b"2\nA\n\n-\n0\n"
    g["negativ-zehnstellig"] = datei([b"A", b"B"], [b"AB,-1000000000"])
    g["negative-anzahl"] = b"-5\nA\n-\n1\nAB,1\n"
    g["hex-anzahl"] = b"$2\nA\nB\n-\n0x1\nAB,$10\n"
    g["binaer"] = bytes(range(256))
    k10 = [bytes([65 + i]) for i in range(10)]
    g["k10"] = datei(k10, [bytes([65 + i, 65 + j]) + b"," + str(1 + (i * 7 + j * 3) % 10).encode()
                           for i in range(10) for j in range(i + 1, 10)])
    return g


GEWICHTE = [b"1", b"2", b"3", b"5", b"7", b"10", b"0", b"-3", b"2147483647", b"2147483646", b"$7FFFFFFF",
            b"x", b"", b" 4", b"4 ", b"-2147483648", b"12345678901", b"0x1F", b"+6"]


def zufallsgraph(r):
    alphabet = [b"A", b"B", b"C", b"D", b"E", b"F", b"G", b"H", b"I", b"J", b"a", b" ", b"\xc4", b"\x80"]
    n = r.choice([0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 10, 11]) if r.random() < 0.9 else r.randint(0, 3)
    knoten = [r.choice(alphabet[:max(n, 1) + 2]) for _ in range(n)]
    if r.random() < 0.3:
        knoten = [bytes([65 + i]) for i in range(n)]
    m = r.choice([0, 1, 2, 3, 5, 8, 12, 20, 45]) if r.random() < 0.97 else 101
    pool = (knoten or [b"A"]) + ([b"Z"] if r.random() < 0.2 else [])
    kanten = []
    for _ in range(m):
        w = b"1" if r.random() < 0.2 else (str(r.randint(1, 20)).encode() if r.random() < 0.9 else r.choice(GEWICHTE))
        zeile = r.choice(pool) + r.choice(pool) + r.choice([b",", b",", b",", b";", b" "]) + w
        if r.random() < 0.02:
            zeile = zeile[:r.randint(1, 3)]
        kanten.append(zeile)
    ende = r.choice([b"\r\n", b"\r\n", b"\n"])
    text = datei(knoten, kanten, ende=ende)
    if r.random() < 0.05:
        text = text[: r.randint(0, len(text))]
    return text


def esc(b):
    out = []
    for c in b:
        if c == 0x5C:
            out.append("\\\\")
        elif c == 0x22:
            out.append('\\"')
        elif 0x20 <= c < 0x7F:
            out.append(chr(c))
        else:
            out.append("\\x%02X" % c)
    return '"' + "".join(out) + '"'


def befehle(cli):
    """The commands that read a graph file, in the catalogue's order, as
    graphen-cli --befehle lists them."""
    zeilen = subprocess.run([cli, "--befehle"], capture_output=True, check=True, text=True).stdout.splitlines()
    return [z.split("\t")[0] for z in zeilen if "datei" in z.split("\t")[1:]]


def main():
    cli = sys.argv[1]
    woerter = befehle(cli)
    faelle = []
    wurzel = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..")
    for ziel in ["laden", "befehle", "listen"]:
        ordner = os.path.join(wurzel, "fuzz", "corpus", ziel)
        for name in sorted(os.listdir(ordner)):
            with open(os.path.join(ordner, name), "rb") as f:
                faelle.append(("korpus-%s-%s" % (ziel, name), f.read()))
    faelle += sorted(feste_graphen().items())
    r = random.Random(20261222)
    for i in range(300):
        faelle.append(("zufall-%03d" % i, zufallsgraph(r)))

    aufrufe = []
    eingaben = {}
    for name, ein in faelle:
        eingaben[name] = ein
        for befehl in woerter:
            aufrufe.append(("%s/%s" % (name, befehl), [befehl], name))
    # The sentences of the Euler path, step by step, on the fixed graphs.
    for name in sorted(feste_graphen()):
        aufrufe.append(("%s/schritte-eulerweg" % name, ["schritte", "eulerweg"], name))
    aufrufe += [
        ("beispiel", ["beispiel"], None),
        ("hilfe", ["--help"], None),
        ("hilfe-kurz", ["-h"], None),
        ("ohne-befehl", [], None),
        ("unbekannt", ["eulerweg-x"], None),
        ("zu-viele", ["tsp", "a", "b"], None),
        ("beispiel-mit-datei", ["beispiel", "x.txt"], None),
        ("fehlende-datei", ["tsp", "/nicht/da/g.txt"], None),
        ("fehlende-datei-im-ordner", ["existenz", "/tmp/graphen-aufnahme-fehlt.txt"], None),
        ("strich", ["hamilton", "-"], "beispiel"),
    ]

    print("# graphen-cli: inputs, then calls with their arguments, standard input,")
    print("# standard output, standard error and exit code")
    for name, ein in faelle:
        print("eingabe %s %s" % (name, esc(ein)))
    for name, argumente, ein in aufrufe:
        p = subprocess.run([cli] + argumente, input=eingaben[ein] if ein else b"", capture_output=True)
        print("fall " + name)
        for a in argumente:
            print("arg " + esc(a.encode()))
        if ein:
            print("mit " + ein)
        print("aus " + esc(p.stdout))
        print("err " + esc(p.stderr))
        print("code %d" % p.returncode)


main()
