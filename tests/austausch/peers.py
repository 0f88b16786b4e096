#!/usr/bin/python3
"""graphen-cli's export and import against real peers.

    peers.py PRUEFUNG GRAPHEN-CLI

PRUEFUNG is one of
  networkx-liest     networkx reads our GraphML and DOT and finds the same
                     nodes, edges and weights
  graphviz-zeichnet  Graphviz's dot -Tsvg draws our DOT
  networkx-schreibt  GraphML and DOT written by networkx import to the same lists
  graphviz-schreibt  DOT written back by Graphviz imports to the same lists
  hin-und-zurueck    graph file -> GraphML/DOT -> graph file gives the same bytes
  networkx-streng    GraphML that networkx refuses we refuse; what both read
                     gives the same graph
  graphviz-warnt     DOT that Graphviz warns of or refuses we refuse; what it
                     reads without a word imports

on the example, a set of fixed graphs and random graphs from a fixed generator.
Run with Debian's /usr/bin/python3, whose modules networkx and pydot are.
"""
import collections
import os
import random
import re
import subprocess
import sys
import tempfile

import networkx as nx

CLI = None
ORDNER = None


def datei(knoten, kanten):
    """The graph file as graphen-cli writes it: CR LF, counts, lines."""
    zeilen = [str(len(knoten)).encode()] + knoten + [b"---------------------", str(len(kanten)).encode()]
    zeilen += [von + nach + b"," + str(w).encode() for von, nach, w in kanten]
    return b"".join(z + b"\r\n" for z in zeilen)


class Graph:
    def __init__(self, name, knoten, kanten):
        self.name = name
        self.knoten = [bytes([k]) if isinstance(k, int) else k for k in knoten]
        self.kanten = kanten  # (von, nach, gewicht), ends as bytes

    def text(self):
        return datei(self.knoten, self.kanten)

    def zeichen(self):
        return [k.decode("cp1252") for k in self.knoten]

    def kanten_text(self):
        return [(v.decode("cp1252"), n.decode("cp1252"), w) for v, n, w in self.kanten]

    def fehlende(self):
        """The edge-end characters that no node line has, in order of appearance."""
        gesehen = []
        for v, n, _ in self.kanten:
            for e in (v, n):
                if e not in self.knoten and e not in gesehen:
                    gesehen.append(e)
        return [e.decode("cp1252") for e in gesehen]

    def eindeutig(self):
        return len(set(self.knoten)) == len(self.knoten) and not self.fehlende()


def kante(text):
    von, nach, w = text[0:1], text[1:2], int(text[3:])
    return (von, nach, w)


def feste_graphen():
    g = [
        Graph("beispiel", b"ABCDEF", [kante(k) for k in [b"AB,1", b"AC,2", b"AD,3", b"AE,4", b"BC,5", b"BC,6",
                                                          b"BE,7", b"CE,8", b"DF,9", b"EF,10"]]),
        Graph("leer", [], []),
        Graph("ein-knoten", b"A", []),
        Graph("schleifen-und-parallele", b"AB", [kante(k) for k in [b"AA,4", b"AA,5", b"AB,1", b"BA,2", b"AB,1"]]),
        Graph("doppelte-zeichen", b"ABAA", [kante(k) for k in [b"AB,1", b"AA,2", b"BA,3"]]),
        Graph("fehlende-enden", b"AB", [kante(k) for k in [b"AZ,1", b"ZA,2", b"YY,3", b"ZB,4", b"BY,5"]]),
        Graph("gewichte", b"AB", [kante(k) for k in [b"AB,0", b"AB,-1", b"AB,2147483647", b"AB,-999999999"]]),
        Graph("windows1252", b"\xc4\x80\xdf\xff\x9f", [kante(k) for k in [b"\xc4\x80,3", b"\xdf\xff,4", b"\x9f\x9f,5"]]),
        Graph("sonderzeichen", b"\"\\<& ',{%#", [kante(k) for k in [b"\"\\,1", b"<&,2", b" ',3", b",{,4", b"%#,5"]]),
        Graph("k10", b"ABCDEFGHIJ", [(bytes([65 + i]), bytes([65 + j]), 1 + (i * 7 + j * 3) % 10)
                                      for i in range(10) for j in range(i + 1, 10)]),
    ]
    return g


def zufallsgraphen(anzahl, alphabet, doppelte=True, fehlende=True):
    r = random.Random(1722)
    graphen = []
    for i in range(anzahl):
        n = r.randint(0, 10)
        if doppelte:
            knoten = [bytes([r.choice(alphabet)]) for _ in range(n)]
        else:
            knoten = [bytes([c]) for c in r.sample(alphabet, min(n, len(alphabet)))]
        vorrat = knoten or [b"A"]
        if fehlende and r.random() < 0.3:
            vorrat = vorrat + [bytes([r.choice(alphabet)])]
        if not fehlende:
            vorrat = knoten
        m = 0 if not vorrat else r.choice([0, 1, 2, 5, 10, 30, 100])
        kanten = []
        for _ in range(m):
            # An edge line holds ten characters of weight: -999999999 is the least.
            w = r.choice([r.randint(-3, 20), r.randint(-999999999, 2**31 - 1), 1])
            kanten.append((r.choice(vorrat), r.choice(vorrat), w))
        graphen.append(Graph("zufall-%03d" % i, knoten, kanten))
    return graphen


# Printable characters of Windows-1252 (no control characters).
ALLE = [c for c in range(0x20, 0x7F)] + [c for c in range(0xA0, 0x100)] + [0x80, 0x8A, 0x9F]
# Characters that networkx and pydot carry as node names as they are.
SICHER = list(b"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghij0123456789") + [0xC4, 0xD6, 0xDC, 0xDF, 0x80]


def cli(argumente, eingabe=b""):
    p = subprocess.run([CLI] + argumente, input=eingabe, capture_output=True)
    if p.returncode != 0:
        raise AssertionError("graphen-cli %s: %d %s" % (argumente, p.returncode, p.stderr.decode(errors="replace")))
    return p.stdout


def schreiben(name, inhalt):
    pfad = os.path.join(ORDNER, name)
    with open(pfad, "wb") as f:
        f.write(inhalt)
    return pfad


def ungeordnet(kanten):
    return collections.Counter((tuple(sorted((v, n))), w) for v, n, w in kanten)


def dot_text(wert):
    """A pydot attribute value: without its quotes, Graphviz's escapes undone."""
    wert = str(wert)
    if len(wert) >= 2 and wert[0] == '"' and wert[-1] == '"':
        wert = wert[1:-1]
    return re.sub(r'\\([\\"])', r"\1", wert)


def liest_nach(g, nxg, label):
    """Compares a graph networkx read with the lists: nodes in order (the
    marked ones for missing ends after them), edges with weights."""
    knoten = list(nxg.nodes(data=True))
    gelistet = [label(d) for _, d in knoten if str(d.get("nicht_in_knotenliste", "false")).strip('"').lower() != "true"]
    markiert = [label(d) for _, d in knoten if str(d.get("nicht_in_knotenliste", "false")).strip('"').lower() == "true"]
    assert gelistet == g.zeichen(), (g.name, gelistet, g.zeichen())
    assert markiert == g.fehlende(), (g.name, markiert, g.fehlende())
    namen = {k: label(d) for k, d in knoten}
    kanten = [(namen[u], namen[v], int(dot_text(d["weight"]))) for u, v, d in nxg.edges(data=True)]
    assert ungeordnet(kanten) == ungeordnet(g.kanten_text()), (g.name, kanten, g.kanten_text())
    # Each edge goes to the first node line of its end's character.
    erste = {}
    for k, d in knoten:
        erste.setdefault(label(d), k)
    for u, v, _ in nxg.edges(data=True):
        assert erste[namen[u]] == u and erste[namen[v]] == v, (g.name, u, v)


def networkx_liest(graphen):
    for g in graphen:
        pfad = schreiben("g.txt", g.text())
        ml = schreiben("g.graphml", cli(["export", "graphml", pfad]))
        nxg = nx.read_graphml(ml)
        paare = collections.Counter(tuple(sorted((u, v))) for u, v in nxg.edges())
        parallel = any(c > 1 for c in paare.values())
        assert nxg.is_multigraph() == parallel, (g.name, type(nxg))
        assert not nxg.is_directed()
        liest_nach(g, nxg, lambda d: d["label"])

        dot = schreiben("g.dot", cli(["export", "dot", pfad]))
        nxd = nx.nx_pydot.read_dot(dot)
        nxd.remove_nodes_from([k for k in list(nxd.nodes) if k in ("\\n", "node", "graph", "edge")])
        assert not nxd.is_directed()
        liest_nach(g, nxd, lambda d: dot_text(d["label"]))


def graphviz_zeichnet(graphen):
    for g in graphen:
        pfad = schreiben("g.txt", g.text())
        dot = schreiben("g.dot", cli(["export", "dot", pfad]))
        for programm in ("dot", "neato"):
            p = subprocess.run([programm, "-Tsvg", dot], capture_output=True)
            assert p.returncode == 0 and p.stderr == b"", (g.name, programm, p.stderr)
            svg = p.stdout.decode("utf-8").replace("&#45;", "-")
            assert svg.count('class="node"') == len(g.knoten) + len(g.fehlende()), (g.name, programm)
            assert svg.count('class="edge"') == len(g.kanten), (g.name, programm)
            for w in {w for _, _, w in g.kanten}:
                assert ">%d</text>" % w in svg, (g.name, programm, w)


def networkx_schreibt(graphen):
    for g in graphen:
        assert g.eindeutig()
        for art in (nx.MultiGraph, nx.Graph):
            nxg = art()
            nxg.add_nodes_from(g.zeichen())
            for v, n, w in g.kanten_text():
                nxg.add_edge(v, n, weight=w)
            erwartet = [(v, n, d["weight"]) for v, n, d in nxg.edges(data=True)]

            ml = os.path.join(ORDNER, "nx.graphml")
            nx.write_graphml(nxg, ml)
            geladen = cli(["import", "graphml", ml])
            vergleichen(g, geladen, erwartet, "graphml " + art.__name__)

            dot = os.path.join(ORDNER, "nx.dot")
            nx.nx_pydot.write_dot(nxg, dot)
            geladen = cli(["import", "dot", dot])
            vergleichen(g, geladen, erwartet, "dot " + art.__name__)

        # Nodes with long names and the character as label.
        nxg = nx.MultiGraph()
        for i, z in enumerate(g.zeichen()):
            nxg.add_node("Knoten %d" % i, label=z)
        namen = {z: "Knoten %d" % g.zeichen().index(z) for z in g.zeichen()}
        for v, n, w in g.kanten_text():
            nxg.add_edge(namen[v], namen[n], weight=w)
        ml = os.path.join(ORDNER, "nx-label.graphml")
        nx.write_graphml(nxg, ml)
        vergleichen(g, cli(["import", "graphml", ml]), g.kanten_text(), "graphml mit label")


def graph_aus(text):
    zeilen = text.split(b"\r\n")
    n = int(zeilen[0])
    knoten = [z.decode("cp1252") for z in zeilen[1:1 + n]]
    m = int(zeilen[2 + n])
    kanten = [(z[0:1].decode("cp1252"), z[1:2].decode("cp1252"), int(z[3:])) for z in zeilen[3 + n:3 + n + m]]
    return knoten, kanten


def vergleichen(g, geladen, erwartet, wie):
    knoten, kanten = graph_aus(geladen)
    assert knoten == g.zeichen(), (g.name, wie, knoten, g.zeichen())
    assert ungeordnet(kanten) == ungeordnet(erwartet), (g.name, wie, kanten, erwartet)


def graphviz_schreibt(graphen):
    for g in graphen:
        pfad = schreiben("g.txt", g.text())
        dot = schreiben("g.dot", cli(["export", "dot", pfad]))
        for format in ("-Tcanon", "-Tdot", "-Txdot"):
            p = subprocess.run(["dot", format, dot], capture_output=True, check=True)
            geladen = cli(["import", "dot"], p.stdout)
            knoten, kanten = graph_aus(geladen)
            assert knoten == g.zeichen(), (g.name, format, knoten)
            # Graphviz writes nodes and edges where it first needs them; the
            # names and ids Graphen gives put them back in list order.
            assert kanten == g.kanten_text(), (g.name, format, kanten)


def hin_und_zurueck(graphen):
    for g in graphen:
        for format in ("graphml", "dot"):
            zurueck = cli(["import", format], cli(["export", format], g.text()))
            assert zurueck == g.text(), (g.name, format, zurueck, g.text())


def importiert(format, text):
    """graphen-cli's import: the graph file's lists, or None when it refuses."""
    p = subprocess.run([CLI, "import", format], input=text, capture_output=True)
    assert p.returncode in (0, 1), (format, text, p.returncode, p.stderr)
    if p.returncode == 1:
        assert p.stdout == b"" and p.stderr.endswith(b"\n"), (text, p.stderr)
        return None
    return graph_aus(p.stdout)


GRAPHML = b'<graphml xmlns="http://graphml.graphdrawing.org/xmlns">'
ZWEI = b'<node id="A"/><node id="B"/>'

# (name, file, True when we may refuse what networkx reads)
STRENG = [
    ("for-fehlt", GRAPHML + b'<key id="w" attr.name="weight" attr.type="int"/><graph edgedefault="undirected">' +
     ZWEI + b'<edge source="A" target="B"><data key="w">5</data></edge></graph></graphml>', False),
    ("schluessel-fehlt", GRAPHML + b'<graph edgedefault="undirected">' + ZWEI +
     b'<edge source="A" target="B"><data key="w">5</data></edge></graph></graphml>', False),
    ("schluessel-ohne-name", GRAPHML + b'<key id="w" for="edge"/><graph edgedefault="undirected">' + ZWEI +
     b'<edge source="A" target="B"><data key="w">5</data></edge></graph></graphml>', False),
    ("text-nach-der-wurzel", GRAPHML + b'<graph edgedefault="undirected">' + ZWEI + b'</graph></graphml>x', False),
    ("zwei-dokumente", GRAPHML + b'<graph edgedefault="undirected">' + ZWEI + b'</graph></graphml>' + GRAPHML +
     b'<graph edgedefault="undirected"/></graphml>', False),
    ("gewicht-elf-zeichen", GRAPHML + b'<key id="w" for="edge" attr.name="weight" attr.type="int"/>'
     b'<graph edgedefault="undirected">' + ZWEI +
     b'<edge source="A" target="B"><data key="w">-2147483648</data></edge></graph></graphml>', True),
    # networkx keeps the last label; we refuse rather than choose.
    ("zwei-labels", GRAPHML + b'<key id="l" for="node" attr.name="label" attr.type="string"/>'
     b'<graph edgedefault="undirected"><node id="n"><data key="l">X</data><data key="l">Y</data></node>'
     b'</graph></graphml>', True),
    ("entitaet", b'<?xml version="1.0"?><!DOCTYPE graphml [<!ENTITY e "A">]>' + GRAPHML +
     b'<graph edgedefault="undirected"><node id="&e;"/></graph></graphml>', True),
]


def networkx_streng(faelle):
    import io
    import warnings
    for name, text, strenger in faelle:
        with warnings.catch_warnings():
            warnings.simplefilter("ignore")
            try:
                nxg = nx.read_graphml(io.BytesIO(text))
            except Exception:  # networkx refuses with errors of its parser and its own
                nxg = None
        unser = importiert("graphml", text)
        if nxg is None:
            assert unser is None, (name, "networkx refuses, we read", unser)
        elif unser is not None:
            knoten, kanten = unser
            assert knoten == [str(k) for k in nxg.nodes()], (name, knoten)
            assert ungeordnet(kanten) == ungeordnet([(u, v, int(d.get("weight", 1))) for u, v, d in
                                                     nxg.edges(data=True)]), (name, kanten)
        else:
            assert strenger, (name, "we refuse what networkx reads")


# (name, file, True when we may refuse what Graphviz reads without a word)
WARNT = [
    ("zahl-und-name", b"graph{1a--B}", False),
    ("attribut-makro", b"graph { node x = [a=1]; A }", False),
    ("lange-zeichenkette", b'graph { A [label="' + b"x" * 17000 + b'"] }', False),
    ("langer-kommentar", b"graph { /* " + b"x" * 17000 + b" */ A }", False),
    ("gruppe", b"graph { A -- {B C}; {rank=same; D} }", False),
    ("lange-zeichenkette-am-rand", b'graph { A [label="' + b"x" * 16000 + b'"] }', False),
    ("cluster", b"graph { subgraph cluster_a { A } }", True),
]


def graphviz_warnt(faelle):
    for name, text, strenger in faelle:
        p = subprocess.run(["dot", "-Tcanon"], input=text, capture_output=True)
        still = p.returncode == 0 and p.stderr == b""
        unser = importiert("dot", text)
        if not still:
            assert unser is None, (name, "Graphviz says", p.stderr[:200], "we read", unser)
        else:
            assert unser is not None or strenger, (name, "we refuse what Graphviz reads")


def main():
    global CLI, ORDNER
    pruefung, CLI = sys.argv[1], sys.argv[2]
    # --stichprobe (the sanitizers' build): the fixed graphs and a quarter of
    # the random ones; the plain build checks them all.
    teil = 4 if "--stichprobe" in sys.argv[3:] else 1
    alle = feste_graphen() + zufallsgraphen(200 // teil, ALLE)
    eindeutige = [g for g in feste_graphen() if g.eindeutig() and all(c in SICHER for c in b"".join(g.knoten))]
    eindeutige += zufallsgraphen(100 // teil, SICHER, doppelte=False, fehlende=False)
    pruefungen = {
        "networkx-liest": (networkx_liest, alle),
        "graphviz-zeichnet": (graphviz_zeichnet, alle),
        "networkx-schreibt": (networkx_schreibt, eindeutige),
        "graphviz-schreibt": (graphviz_schreibt, alle),
        "hin-und-zurueck": (hin_und_zurueck, alle),
        "networkx-streng": (networkx_streng, STRENG),
        "graphviz-warnt": (graphviz_warnt, WARNT),
    }
    if pruefung not in pruefungen:
        sys.exit("unbekannte Pruefung " + pruefung)
    pruefen, faelle = pruefungen[pruefung]
    with tempfile.TemporaryDirectory() as ordner:
        ORDNER = ordner
        pruefen(faelle)
    print("%s: %d Faelle geprueft" % (pruefung, len(faelle)))

main()
