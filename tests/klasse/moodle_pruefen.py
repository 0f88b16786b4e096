#!/usr/bin/python3
"""Checks the Moodle files that graphen-cli moodle writes, as Moodle's
import reads them: well-formed (xmllint), UTF-8 with "<?xml" first, one
category named after the commands, every question complete (name, question
text and general feedback in HTML inside CDATA, each picture a base64 file
beside its reference), every picture a PNG that decodes and shows the graph,
and every answer right for the graph in the question: the two lists are read
back from the question's <pre> block and the answer is worked out again by
graphen-cli and, for the verdicts, the flow, the bridges and the cut nodes, by
networkx (the chromatic number by trying every colouring).

Usage: moodle_pruefen.py GRAPHEN-CLI"""
import base64
import itertools
import math
import os
import re
import struct
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
import zlib

import networkx as nx

CLI = sys.argv[1]
ORDNER = None
FEHLER = []

TITEL = {
    "existenz": "Prüfe Existenz",
    "eulerkreis": "Finde Eulerkreis",
    "tiefensuche": "Tiefensuche",
    "tiefensuche-stack": "Tiefensuche mit Stack",
    "breitensuche": "Breitensuche mit Queue",
    "hamilton": "Hamilton",
    "tsp": "TSP",
    "eulerweg": "Finde Eulerweg",
    "dijkstra": "Kürzeste Wege (Dijkstra)",
    "prim": "Minimaler Spannbaum (Prim)",
    "kruskal": "Minimaler Spannbaum (Kruskal)",
    "fluss": "Maximaler Fluss (Edmonds-Karp)",
    "bruecken": "Brücken und Schnittknoten",
    "zweiteilig": "Zweiteilig?",
    "faerbung": "Knotenfärbung",
}
VERWECHSELT = {"tiefensuche": "breitensuche", "tiefensuche-stack": "breitensuche",
               "breitensuche": "tiefensuche", "prim": "kruskal", "kruskal": "prim"}
TYP_WORT = {"shortanswer", "numerical", "multichoice", "ddmarker", "ordering"}


def fehler(wo, was):
    FEHLER.append(f"{wo}: {was}")


def cli(*argumente, eingabe=None):
    lauf = subprocess.run([CLI, *argumente], input=eingabe, capture_output=True, check=False)
    return lauf.returncode, lauf.stdout.decode("utf-8"), lauf.stderr.decode("utf-8")


# --- PNG, decoded here: 8-bit palette, RGB or RGBA, not interlaced ---

def png_pixel(daten, mit_pixeln):
    """Width, height and (with mit_pixeln) the rows of (r, g, b) of a PNG;
    without, the chunks, their checksums and the compressed rows are still
    read whole."""
    if daten[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("keine PNG-Signatur")
    stelle, idat, kopf, palette = 8, b"", None, None
    while stelle < len(daten):
        laenge, art = struct.unpack(">I4s", daten[stelle:stelle + 8])
        inhalt = daten[stelle + 8:stelle + 8 + laenge]
        if zlib.crc32(art + inhalt) != struct.unpack(">I", daten[stelle + 8 + laenge:stelle + 12 + laenge])[0]:
            raise ValueError(f"Prüfsumme von {art!r} falsch")
        if art == b"IHDR":
            kopf = struct.unpack(">IIBBBBB", inhalt)
        elif art == b"PLTE":
            palette = [tuple(inhalt[i:i + 3]) for i in range(0, len(inhalt), 3)]
        elif art == b"IDAT":
            idat += inhalt
        stelle += 12 + laenge
    breite, hoehe, tiefe, farbe, _, _, verschraenkt = kopf
    if tiefe != 8 or farbe not in (2, 3, 6) or verschraenkt or (farbe == 3) != (palette is not None):
        raise ValueError(f"PNG-Art {tiefe}/{farbe}/{verschraenkt} nicht erwartet")
    bpp = {2: 3, 3: 1, 6: 4}[farbe]
    roh = zlib.decompress(idat)
    zeile = breite * bpp
    if len(roh) != hoehe * (zeile + 1):
        raise ValueError("Bilddaten zu kurz oder zu lang")
    if not mit_pixeln:
        return breite, hoehe, None
    zeilen, vorher = [], bytearray(zeile)
    for y in range(hoehe):
        filt = roh[y * (zeile + 1)]
        z = bytearray(roh[y * (zeile + 1) + 1:(y + 1) * (zeile + 1)])
        for i in range(zeile):
            a = z[i - bpp] if i >= bpp else 0
            b = vorher[i]
            c = vorher[i - bpp] if i >= bpp else 0
            if filt == 1:
                z[i] = (z[i] + a) & 255
            elif filt == 2:
                z[i] = (z[i] + b) & 255
            elif filt == 3:
                z[i] = (z[i] + (a + b) // 2) & 255
            elif filt == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                z[i] = (z[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        if palette is not None:
            zeilen.append([palette[i] for i in z])
        else:
            zeilen.append([tuple(z[x * bpp:x * bpp + 3]) for x in range(breite)])
        vorher = z
    return breite, hoehe, zeilen


def dunkel(p):
    return (p[0] * 299 + p[1] * 587 + p[2] * 114) // 1000 < 110


# --- the graph of a question, from its lists ---

def listen(html):
    treffer = re.search(r"<pre>(.*?)</pre>", html, re.S)
    if not treffer:
        return None
    text = treffer.group(1).replace("&lt;", "<").replace("&gt;", ">").replace("&amp;", "&")
    knoten, _, kanten = text.partition("\n\n")
    return knoten.split("\n"), [k for k in kanten.split("\n") if k]


def graphdatei(knoten, kanten):
    zeilen = [str(len(knoten)), *knoten, "-" * 21, str(len(kanten)), *kanten]
    return ("\r\n".join(zeilen) + "\r\n").encode("utf-8")


def matrix(kanten):
    m = {}
    for k in kanten:
        paar, _, gewicht = k.partition(",")
        if paar[0] != paar[1]:
            m[paar[0], paar[1]] = m[paar[1], paar[0]] = int(gewicht)
    return m


def gierig(knoten, kanten):
    m, hier, besucht, laenge = matrix(kanten), knoten[0], [knoten[0]], 0
    while len(besucht) < len(knoten):
        frei = [(m[hier, k], i, k) for i, k in enumerate(knoten) if k not in besucht and (hier, k) in m]
        if not frei:
            return None
        w, _, hier = min(frei)
        besucht.append(hier)
        laenge += w
    return laenge + m[hier, knoten[0]] if (hier, knoten[0]) in m else None


def aufzaehlung(teile):
    return teile[0] if len(teile) == 1 else ", ".join(teile[:-1]) + " und " + teile[-1]


def urteil(knoten, kanten):
    """The verdict by networkx: odd nodes first, then the pieces."""
    g = nx.MultiGraph()
    g.add_nodes_from(knoten)
    g.add_edges_from((k[0], k[1]) for k in kanten)
    ungerade = [v for v in knoten if g.degree(v) % 2]
    h = g.subgraph([v for v in knoten if g.degree(v) > 0])
    if not ungerade and (h.number_of_nodes() == 0 or nx.is_eulerian(h)):
        return "Ja", g
    if ungerade:
        return "Nein, " + aufzaehlung(ungerade) + (" hat" if len(ungerade) == 1 else " haben") + " ungeraden Grad", g
    return "Nein, der Graph hängt nicht zusammen", g


def wahr(satz, g):
    """Whether a verdict is true for the graph."""
    h = g.subgraph([v for v in g if g.degree(v) > 0])
    if satz == "Ja":
        return all(d % 2 == 0 for _, d in g.degree()) and (h.number_of_nodes() == 0 or nx.is_connected(h))
    if satz == "Nein, der Graph hängt nicht zusammen":
        return h.number_of_nodes() > 0 and not nx.is_connected(h)
    genannt = re.match(r"Nein, (.*) ha(?:t|ben) ungeraden Grad$", satz)
    namen = re.split(r", | und ", genannt.group(1))
    return all(g.degree(v) % 2 for v in namen)


def einfach(knoten, kanten):
    """The graph as the structural commands see it: one entry per pair of
    nodes, no loops."""
    g = nx.Graph()
    g.add_nodes_from(knoten)
    g.add_edges_from(matrix(kanten))
    return g


def aufzaehlung_oder_keine(teile):
    return aufzaehlung(teile) if teile else "keine"


def seiten_wahr(satz, g):
    """Whether a verdict on two sides is true for the graph."""
    if satz == "Ja: der Graph hat keinen Kreis ungerader Länge":
        return nx.is_bipartite(g)
    if satz == "Nein: der Graph hat einen Kreis ungerader Länge":
        return not nx.is_bipartite(g)
    seiten = re.fullmatch(r"Ja: \{(.*)\} und \{(.*)\}", satz)
    if seiten:
        eins = [v for v in seiten.group(1).split(", ") if v]
        zwei = [v for v in seiten.group(2).split(", ") if v]
        return sorted(eins + zwei) == sorted(g) and all((a in eins) != (b in eins) for a, b in g.edges)
    kreis = re.fullmatch(r"Nein: der Kreis ((?:.-)+.) hat ungerade Länge\.", satz).group(1).split("-")
    return (kreis[0] == kreis[-1] and len(kreis) % 2 == 0 and len(set(kreis[:-1])) == len(kreis) - 1
            and all(g.has_edge(a, b) for a, b in zip(kreis, kreis[1:])))


def chromatisch(g):
    knoten = list(g)
    for k in range(1, len(knoten) + 1):
        for farben in itertools.product(range(k), repeat=len(knoten)):
            farbe = dict(zip(knoten, farben))
            if all(farbe[a] != farbe[b] for a, b in g.edges):
                return k
    return 0


def erste_zeile(text):
    return text.split("\n")[0].rstrip(", -")


# --- one question ---

def texte(frage, name):
    teil = frage.find(name)
    return (teil.get("format"), teil.findtext("text") or "", teil.findall("file")) if teil is not None else (None, "", [])


def bild(wo, html, dateien, mit_pixeln, pflicht=True):
    """The PNG the HTML shows, decoded; its width, height and pixels."""
    verweis = re.search(r'<img src="@@PLUGINFILE@@/([^"]+)" alt="[^"]+" width="(\d+)" height="(\d+)">', html)
    if not verweis:
        if pflicht:
            fehler(wo, "kein Bild im HTML")
        return None
    passend = [d for d in dateien if d.get("name") == verweis.group(1)]
    if len(passend) != 1 or passend[0].get("path") != "/" or passend[0].get("encoding") != "base64":
        fehler(wo, f"keine Datei {verweis.group(1)} mit path=/ und base64")
        return None
    return entpacken(wo, passend[0].text, int(verweis.group(2)), int(verweis.group(3)), mit_pixeln)


def entpacken(wo, b64, breite_soll, hoehe_soll, mit_pixeln):
    """Decodes the picture; with mit_pixeln (decoding every pixel here takes
    a tenth of a second) also looks at what it shows."""
    try:
        breite, hoehe, pixel = png_pixel(base64.b64decode(b64, validate=True), mit_pixeln)
    except ValueError as grund:
        fehler(wo, f"PNG lässt sich nicht lesen: {grund}")
        return None
    if (breite, hoehe) != (breite_soll, hoehe_soll):
        fehler(wo, f"PNG ist {breite}x{hoehe}, das HTML sagt {breite_soll}x{hoehe_soll}")
    if pixel is None:
        return breite, hoehe, None
    # The graph shows: lines, discs and labels, some thousand dark pixels.
    dunkle = 0
    for zeile in pixel:
        dunkle += sum(map(dunkel, zeile))
        if dunkle >= 1500:
            break
    if dunkle < 1500:
        fehler(wo, f"das Bild zeigt keinen Graphen ({dunkle} dunkle Pixel)")
    return breite, hoehe, pixel


def frage_pruefen(frage, wort, typ, nummer, anzahl, gesehen):
    name = frage.findtext("name/text") or ""
    wo = name or f"{wort} {nummer}"
    if not name.startswith(f"{TITEL[wort]} {nummer} von {anzahl} (Startwert "):
        fehler(wo, f"Name beginnt nicht mit dem Titel und der Nummer: {name!r}")
    if frage.get("type") != typ:
        fehler(wo, f"Typ {frage.get('type')} statt {typ}")
    form, html, dateien = texte(frage, "questiontext")
    lform, lhtml, ldateien = texte(frage, "generalfeedback")
    if form != "html" or lform != "html":
        fehler(wo, "questiontext und generalfeedback nicht als HTML")
    for feld in ("defaultgrade", "penalty", "hidden"):
        if frage.find(feld) is None:
            fehler(wo, f"{feld} fehlt")
    ansehen = nummer == 1 or (typ == "ddmarker" and nummer <= 3)
    if bild(wo + " (Lösung)", lhtml, ldateien, ansehen) is None:
        return
    if "Lösung:" not in lhtml:
        fehler(wo, "die Lösung fehlt")
    gelesen = listen(html)
    if gelesen is None:
        fehler(wo, "kein <pre> mit den Listen")
        return
    knoten, kanten = gelesen
    datei = graphdatei(knoten, kanten)
    if datei in gesehen:
        fehler(wo, "derselbe Graph wie eine frühere Frage")
    gesehen.add(datei)
    code, text, fehlertext = cli(wort, "-", eingabe=datei)
    if code != 0:
        fehler(wo, f"graphen-cli {wort} liest die Listen nicht: {fehlertext}")
        return
    antworten = [(float(a.get("fraction")), a.findtext("text") or "", a.findtext("feedback/text") or "")
                 for a in frage.findall("answer")]
    richtig = [t for f, t, _ in antworten if f == 100]

    if typ == "ddmarker":
        hintergrund = [d for d in frage.findall("file") if d.get("encoding") == "base64"]
        if len(hintergrund) != 1:
            fehler(wo, "kein Hintergrundbild")
            return
        bilddaten = entpacken(wo, hintergrund[0].text, 560, 400, ansehen)
        if bilddaten is None:
            return
        if wort == "bruecken":
            soll = sorted(knoten.index(v) for v in nx.articulation_points(einfach(knoten, kanten)))
        else:
            g = nx.MultiGraph()
            g.add_nodes_from(knoten)
            g.add_edges_from((k[0], k[1]) for k in kanten)
            soll = [i for i, v in enumerate(knoten) if g.degree(v) % 2]
        markieren_pruefen(wo, frage, len(knoten), soll, bilddaten)
        return
    if bild(wo, html, dateien, ansehen) is None:
        return
    if typ == "shortanswer":
        soll = erste_zeile(text)
        if wort == "bruecken":
            soll = soll.removeprefix("Brücken: ")
            g = einfach(knoten, kanten)
            nx_bruecken = sorted("".join(sorted(b, key=knoten.index)) for b in nx.bridges(g))
            nx_bruecken.sort(key=lambda b: (knoten.index(b[0]), knoten.index(b[1])))
            if aufzaehlung_oder_keine(nx_bruecken) != soll:
                fehler(wo, f"networkx findet die Brücken {nx_bruecken}, graphen-cli {soll!r}")
        if richtig != [soll]:
            fehler(wo, f"richtig ist {soll!r}, die Frage sagt {richtig}")
        falsch = [(t, r) for f, t, r in antworten if f == 0]
        if wort in VERWECHSELT:
            _, anders, _ = cli(VERWECHSELT[wort], "-", eingabe=datei)
            erwartet = [] if erste_zeile(anders) == erste_zeile(text) else [erste_zeile(anders)]
            if [t for t, _ in falsch] != erwartet:
                fehler(wo, f"die typische falsche Antwort ist {erwartet}, die Frage hat {falsch}")
            for _, rueckmeldung in falsch:
                if f"„{TITEL[VERWECHSELT[wort]]}“" not in rueckmeldung:
                    fehler(wo, f"die Rückmeldung nennt nicht, woher die Antwort kommt: {rueckmeldung!r}")
    elif typ == "numerical":
        if wort == "tsp":
            m = matrix(kanten)
            schritte = [s for s in erste_zeile(text).split("-") if s]
            soll = 0 if text.startswith("Es gibt") else sum(m[s[0], s[1]] for s in schritte)
            g = gierig(knoten, kanten)
            falsch = [t for f, t, _ in antworten if f == 0]
            if falsch != ([] if g is None or g == soll else [str(g)]):
                fehler(wo, f"die gierige Rundreise ist {g}, die Frage sagt {falsch}")
        elif wort == "dijkstra":
            ziel = re.search(r"nach (.)\?", html).group(1)
            zeile = [z for z in text.split("\n") if z.startswith(ziel + ": ")][0]
            soll = int(zeile.split()[1])
        elif wort == "faerbung":
            soll = int(re.search(r"^Chromatische Zahl: (\d+)$", text, re.M).group(1))
            if chromatisch(einfach(knoten, kanten)) != soll:
                fehler(wo, f"durchprobiert braucht der Graph nicht {soll} Farben")
            gierig_farben = int(re.search(r"^Gierig: (\d+) Farben?$", text, re.M).group(1))
            falsch = [t for f, t, _ in antworten if f == 0]
            if falsch != ([] if gierig_farben == soll else [str(gierig_farben)]):
                fehler(wo, f"die gierige Färbung braucht {gierig_farben} Farben, die Frage sagt {falsch}")
        elif wort == "fluss":
            soll = int(re.search(r"^Maximaler Fluss von . nach .: (\d+)$", text, re.M).group(1))
            netz = nx.DiGraph()
            netz.add_nodes_from(knoten)
            for (a, b), c in matrix(kanten).items():
                netz.add_edge(a, b, capacity=c)
            if nx.maximum_flow_value(netz, knoten[0], knoten[-1]) != soll:
                fehler(wo, f"networkx findet einen anderen Fluss als {soll}")
        else:
            soll = int(re.search(r"Gesamtgewicht: (\d+)", text).group(1))
        if richtig != [str(soll)]:
            fehler(wo, f"richtig ist {soll}, die Frage sagt {richtig}")
        for a in frage.findall("answer"):
            if a.findtext("tolerance") != "0":
                fehler(wo, "Toleranz nicht 0")
    elif typ == "multichoice" and wort == "zweiteilig":
        g = einfach(knoten, kanten)
        if richtig != [erste_zeile(text)]:
            fehler(wo, f"richtig ist {erste_zeile(text)!r}, die Frage sagt {richtig}")
        if nx.is_bipartite(g) != text.startswith("Ja"):
            fehler(wo, f"networkx und graphen-cli zweiteilig sind sich uneins: {text!r}")
        for f, t, _ in antworten:
            if seiten_wahr(t, g) != (f == 100):
                fehler(wo, f"die Antwort {t!r} mit {f} Prozent ist für den Graphen {'falsch' if f else 'wahr'}")
        if frage.findtext("single") != "true" or frage.findtext("shuffleanswers") != "true":
            fehler(wo, "nicht eine Antwort, gemischt")
    elif typ == "multichoice":
        soll, g = urteil(knoten, kanten)
        if richtig != [soll]:
            fehler(wo, f"richtig ist {soll!r}, die Frage sagt {richtig}")
        if (soll == "Ja") != text.startswith("Ja"):
            fehler(wo, f"networkx und graphen-cli existenz sind sich uneins: {text!r}")
        for f, t, _ in antworten:
            if f == 0 and wahr(t, g):
                fehler(wo, f"die falsche Antwort {t!r} stimmt für den Graphen")
        if frage.findtext("single") != "true" or frage.findtext("shuffleanswers") != "true":
            fehler(wo, "nicht eine Antwort, gemischt")
    elif typ == "ordering":
        schritte = erste_zeile(text).split(", ")
        soll = [schritte[0][0]] + [s[1] for s in schritte]
        folge = [t for _, t in sorted((f, t) for f, t, _ in antworten)]
        if sorted(f for f, _, _ in antworten) != list(range(1, len(knoten) + 1)):
            fehler(wo, "die Plätze sind nicht 1 bis n")
        if len(soll) == len(knoten) and folge != soll:
            fehler(wo, f"die Reihenfolge ist {soll}, die Frage sagt {folge}")


def markieren_pruefen(wo, frage, n, ungerade, bilddaten):
    """One drop zone per node to mark (by place in the node list), at that
    node's disc in the picture (the nodes stand on a circle from the top,
    clockwise), inside the picture and apart from each other."""
    breite, hoehe, pixel = bilddaten
    zonen = []
    for drop in frage.findall("drop"):
        x, y, r = map(int, re.match(r"(\d+),(\d+);(\d+)$", drop.findtext("coords")).groups())
        if drop.findtext("shape") != "circle" or drop.findtext("choice") != "1":
            fehler(wo, "eine Zone ist kein Kreis für die Marke 1")
        zonen.append((x, y, r))
    if frage.findtext("drag/noofdrags") != str(len(ungerade)) or len(zonen) != len(ungerade):
        fehler(wo, f"{len(ungerade)} Knoten zu markieren, {len(zonen)} Zonen")
    getroffen = []
    for x, y, r in zonen:
        if not (r <= x <= breite - r and r <= y <= hoehe - r):
            fehler(wo, f"Zone {x},{y} nicht ganz im Bild")
            continue
        # The disc's dark rim lies around the zone's centre.
        if pixel is not None:
            rand = sum(any(dunkel(pixel[round(y + d * math.sin(w * math.pi / 8))][round(x + d * math.cos(w * math.pi / 8))])
                           for d in (r - 2, r - 1, r, r + 1))
                       for w in range(16))
            if rand < 14:
                fehler(wo, f"bei {x},{y} ist kein Knoten ({rand} von 16 Randpunkten dunkel)")
        platz = (math.degrees(math.atan2(y - hoehe / 2, x - breite / 2)) + 90) % 360
        getroffen.append(round(platz / (360 / n)) % n)
    if sorted(getroffen) != ungerade:
        fehler(wo, f"die Zonen liegen bei den Knoten {getroffen}, zu markieren sind {ungerade}")
    for i, (x1, y1, r1) in enumerate(zonen):
        for x2, y2, r2 in zonen[i + 1:]:
            if math.hypot(x1 - x2, y1 - y2) < r1 + r2:
                fehler(wo, "zwei Zonen überlappen")


def datei_pruefen(datei, woerter, typen, anzahl):
    roh = open(datei, "rb").read()
    if not roh.startswith(b"<?xml"):
        fehler(datei, "beginnt nicht mit <?xml")
    roh.decode("utf-8")
    lint = subprocess.run(["xmllint", "--noout", datei], capture_output=True, check=False)
    if lint.returncode != 0:
        fehler(datei, f"xmllint: {lint.stderr.decode()}")
        return 0
    # HTML only inside CDATA.
    for teil in ("questiontext", "generalfeedback"):
        if roh.count(f'<{teil} format="html">'.encode()) != roh.count(f'<{teil} format="html">\n      <text><![CDATA['.encode()):
            fehler(datei, f"{teil} ohne CDATA")
    quiz = ET.parse(datei).getroot()
    fragen = quiz.findall("question")
    kategorie = fragen[0]
    if kategorie.get("type") != "category" or kategorie.findtext("category/text") != \
            "$course$/Graphen: " + ", ".join(TITEL[w] for w in woerter):
        fehler(datei, f"Kategorie {kategorie.findtext('category/text')!r}")
    fragen = fragen[1:]
    if len(fragen) != anzahl * len(woerter):
        fehler(datei, f"{len(fragen)} Fragen statt {anzahl * len(woerter)}")
        return 0
    gesehen = {}
    for i, frage in enumerate(fragen):
        wort = woerter[i // anzahl]
        # Each command's questions have graphs of their own (another command
        # of the same kind of graph takes the same start values).
        frage_pruefen(frage, wort, typen[i // anzahl], i % anzahl + 1, anzahl, gesehen.setdefault(wort, set()))
    return len(fragen)


def main():
    faelle = [
        (["existenz"], "multichoice", None), (["existenz"], "ddmarker", "ddmarker"),
        (["eulerkreis"], "shortanswer", None), (["eulerweg"], "shortanswer", None),
        (["tiefensuche"], "shortanswer", None), (["tiefensuche"], "ordering", "ordering"),
        (["tiefensuche-stack"], "shortanswer", None), (["breitensuche"], "shortanswer", None),
        (["breitensuche"], "ordering", "ordering"), (["hamilton"], "shortanswer", None),
        (["tsp"], "numerical", None), (["dijkstra"], "numerical", None),
        (["prim"], "shortanswer", None), (["prim"], "numerical", "numerical"),
        (["kruskal"], "shortanswer", None), (["kruskal"], "numerical", "numerical"),
        (["fluss"], "numerical", None), (["bruecken"], "shortanswer", None),
        (["bruecken"], "ddmarker", "ddmarker"), (["zweiteilig"], "multichoice", None),
        (["faerbung"], "numerical", None),
    ]
    gesamt = 0
    for nummer, (woerter, typ, wahl) in enumerate(faelle):
        datei = os.path.join(ORDNER, f"fragen-{nummer}.xml")
        aufruf = ["moodle", *woerter, "--anzahl", "6", "--startwert", str(1000 * nummer), datei]
        if wahl:
            aufruf[1 + len(woerter):1 + len(woerter)] = ["--typ", wahl]
        code, _, fehlertext = cli(*aufruf)
        if code != 0:
            fehler(" ".join(aufruf), fehlertext)
            continue
        gesamt += datei_pruefen(datei, woerter, [typ] * len(woerter), 6)
    # A bank of several commands for a class of 30, across the end of the
    # start values.
    woerter = ["existenz", "breitensuche", "tsp"]
    datei = os.path.join(ORDNER, "klasse.xml")
    code, _, fehlertext = cli("moodle", *woerter, "--anzahl", "30", "--startwert", "2147483630", datei)
    if code != 0:
        fehler("moodle der Klasse", fehlertext)
    gesamt += datei_pruefen(datei, woerter, ["multichoice", "shortanswer", "numerical"], 30)
    # The same start value gives the same bytes.
    dateien = [os.path.join(ORDNER, f"gleich-{i}.xml") for i in (1, 2)]
    for datei in dateien:
        cli("moodle", "dijkstra", "kruskal", "--anzahl", "3", "--startwert", "77", datei)
    if open(dateien[0], "rb").read() != open(dateien[1], "rb").read():
        fehler("moodle", "derselbe Startwert gibt andere Bytes")
    for f in FEHLER[:40]:
        print(f)
    print(f"{gesamt} Fragen geprüft, {len(FEHLER)} Fehler")
    sys.exit(1 if FEHLER or gesamt == 0 else 0)


with tempfile.TemporaryDirectory() as ORDNER:
    main()
