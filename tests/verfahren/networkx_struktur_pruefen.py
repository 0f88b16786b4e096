#!/usr/bin/python3
"""Checks what networkx_struktur_ausgabe prints against networkx: the
bridges and cut nodes (nx.bridges, nx.articulation_points), the two sides
(nx.is_bipartite; the sides given, or an odd cycle along the graph), the
greedy colouring (nx.greedy_color in node-list order), the chromatic number
by a second complete search that starts at the largest clique, and the
first colouring with that many colours by a search that tries every colour
at every node."""
import json
import subprocess
import sys

import networkx as nx

UNENDLICH = 2147483647


def eintraege(knoten, kanten):
    """The graph of the node numbers 1..n joined by the entries these
    commands use: between two nodes of different characters the weight of
    the last edge that joins the characters, in either orientation, when it
    is greater than 0 and less than 2147483647."""
    H = nx.Graph()
    n = len(knoten)
    H.add_nodes_from(range(1, n + 1))
    letzte = {}
    for von, nach, gewicht in kanten:
        letzte[frozenset((von, nach))] = gewicht
    for i in range(1, n + 1):
        for j in range(i + 1, n + 1):
            a, b = knoten[i - 1], knoten[j - 1]
            if a != b and 0 < letzte.get(frozenset((a, b)), 0) < UNENDLICH:
                H.add_edge(i, j)
    return H


def richtig(H, farben):
    return all(farben[i - 1] != farben[j - 1] for i, j in H.edges())


def erste_faerbung(H, n, x):
    """The first colouring with colours 1..x in the order of nodes and of
    colours, trying every colour at every node; None if there is none."""
    farben = [0] * (n + 1)

    def faerbe(v):
        if v > n:
            return True
        for c in range(1, x + 1):
            if all(farben[w] != c for w in H[v] if w < v):
                farben[v] = c
                if faerbe(v + 1):
                    return True
        farben[v] = 0
        return False

    return farben[1:] if faerbe(1) else None


def chromatisch(H, n):
    if n == 0:
        return 0
    x = max((len(c) for c in nx.find_cliques(H)), default=1)
    while erste_faerbung(H, n, x) is None:
        x += 1
    return x


def pruefe(fall):
    knoten, n = fall["knoten"], len(fall["knoten"])
    H = eintraege(knoten, fall["kanten"])

    assert sorted(tuple(b) for b in fall["bruecken"]) == sorted(tuple(sorted(b)) for b in nx.bridges(H)), "bridges"
    assert fall["bruecken"] == sorted(fall["bruecken"]), "bridges in order"
    assert fall["schnitt"] == sorted(nx.articulation_points(H)), "cut nodes"

    z = fall["zweiteilig"]
    assert z["ja"] == nx.is_bipartite(H), "two sides"
    assert z["text"] == ("" if n == 0 else "Ja" if z["ja"] else "Ne"), "text"
    if z["ja"]:
        assert all(s in (1, 2) for s in z["seiten"]) and richtig(H, z["seiten"]), "sides"
        for stueck in nx.connected_components(H):
            assert z["seiten"][min(stueck) - 1] == 1, "each piece starts on side 1"
    else:
        kreis = z["kreis"]
        assert len(kreis) % 2 == 1 and len(set(kreis)) == len(kreis), "odd cycle"
        assert all(H.has_edge(kreis[i], kreis[(i + 1) % len(kreis)]) for i in range(len(kreis))), "cycle's edges"
        assert all(z["seiten"][k - 1] != 0 for k in kreis), "the cycle lies in the part searched"

    f = fall["faerbung"]
    if n == 0:
        assert f["k"] == 0 and f["x"] == 0
        return
    gierig = nx.greedy_color(H, strategy=lambda G, farben: sorted(G))
    assert f["gierig"] == [gierig[i] + 1 for i in range(1, n + 1)], "greedy"
    assert f["k"] == max(f["gierig"]), "greedy count"
    x = chromatisch(H, n)
    assert f["x"] == x, f"chromatic number {f['x']} != {x}"
    beste = f["beste"] if x < f["k"] else erste_faerbung(H, n, x)
    assert richtig(H, beste) and max(beste) == x, "colouring with the fewest colours"
    if x < f["k"]:
        assert f["beste"] == erste_faerbung(H, n, x), "the first such colouring"


def main():
    zeilen = subprocess.run([sys.argv[1]], check=True, capture_output=True, text=True).stdout.splitlines()
    fehler = 0
    weniger = 0
    for zeile in zeilen:
        fall = json.loads(zeile)
        weniger += 1 if fall["faerbung"]["x"] < fall["faerbung"]["k"] else 0
        try:
            pruefe(fall)
        except AssertionError as a:
            fehler += 1
            if fehler <= 10:
                print(f"{a}: {zeile}")
    print(f"{len(zeilen)} graphs, {fehler} differ from networkx, {weniger} need fewer colours than the greedy ones")
    return 1 if fehler or len(zeilen) < 1000 or weniger < 20 else 0


if __name__ == "__main__":
    sys.exit(main())
