#!/usr/bin/python3
"""Checks the random graphs that zufall_ausgabe prints against networkx:
each kind holds (Euler by is_eulerian and an Euler path, Hamilton by trying
every order of the nodes, trees and forests by networkx's definitions), the
form holds (names A, B, ..., no loops, parallel edges only when allowed,
weights in range), and graphen-cli zufall writes the same graph for a
sample of the start values."""
import json
import subprocess
import sys

import networkx as nx


def graph(fall):
    G = nx.MultiGraph()
    G.add_nodes_from(fall["namen"])
    G.add_edges_from((von, nach) for von, nach, _ in fall["kanten"])
    return G


def mit_kanten(G):
    """The graph without its nodes that no edge meets: they do not count for
    the Euler kinds, as "Prüfe Existenz" passes them over."""
    H = G.copy()
    H.remove_nodes_from([v for v in G if G.degree(v) == 0])
    return H


def hamiltonisch(G):
    """A round trip through every node: every order of the nodes after the
    first is tried, along the edges, until one closes."""
    knoten = list(G)
    n = len(knoten)
    if n < 3:
        return False
    nummer = {v: i for i, v in enumerate(knoten)}
    nachbarn = [0] * n
    for a, b in G.edges():
        if a != b:
            nachbarn[nummer[a]] |= 1 << nummer[b]
            nachbarn[nummer[b]] |= 1 << nummer[a]
    alle = (1 << n) - 1

    def weiter(v, besucht):
        if besucht == alle:
            return nachbarn[v] & 1 != 0
        offen = nachbarn[v] & ~besucht
        while offen:
            w = offen & -offen
            offen ^= w
            if weiter(w.bit_length() - 1, besucht | w):
                return True
        return False

    return weiter(0, 1)


def euler_weg_geht(H):
    """networkx's Euler path walks every edge of H once and does not close."""
    weg = list(nx.eulerian_path(H, keys=True))
    return len(weg) == H.number_of_edges() and len({k for k in weg}) == len(weg) and weg[0][0] != weg[-1][1]


def pruefe(fall):
    n, namen, kanten = fall["knoten"], fall["namen"], fall["kanten"]
    assert namen == "ABCDEFGHIJ"[:n], f"names {namen}"
    if fall["kantenzahl"] is not None:
        assert len(kanten) == fall["kantenzahl"], "edge count"
    for von, nach, gewicht in kanten:
        assert von < nach and nach in namen, f"edge {von}{nach}"
        assert fall["von"] <= gewicht <= fall["bis"], f"weight {gewicht}"
    paare = [(von, nach) for von, nach, _ in kanten]
    assert paare == sorted(paare), "edges sorted"
    if not fall["parallel"]:
        assert len(set(paare)) == len(paare), "parallel edges"

    G = graph(fall)
    H = mit_kanten(G)
    art = fall["art"]
    if art == "zusammenhaengend":
        assert nx.is_connected(G), "not connected"
    elif art == "eulerkreis":
        assert H.number_of_edges() > 0 and nx.is_eulerian(H), "no Euler circuit"
    elif art == "eulerweg":
        assert nx.has_eulerian_path(H) and not nx.is_eulerian(H), "no Euler path, or a circuit"
        assert euler_weg_geht(H), "networkx's Euler path"
    elif art == "kein-euler":
        assert H.number_of_edges() > 0 and not nx.has_eulerian_path(H), "Euler path"
    elif art == "hamiltonkreis":
        assert hamiltonisch(nx.Graph(G)), "no Hamiltonian cycle"
    elif art == "kein-hamiltonkreis":
        assert n >= 3 and not hamiltonisch(nx.Graph(G)), "Hamiltonian cycle"
    elif art == "baum":
        assert nx.is_tree(G), "not a tree"
    elif art == "wald":
        assert nx.is_forest(G), "not a forest"
    else:
        assert art == "beliebig", art


def von_graphen_cli(programm, fall):
    """graphen-cli zufall with the same options and start value: the same
    nodes and edges."""
    aufruf = [programm, "zufall", "--art", fall["art"], "--knoten", str(fall["knoten"]),
              "--gewichte", f"{fall['von']}..{fall['bis']}", "--startwert", str(fall["startwert"])]
    if fall["kantenzahl"] is not None:
        aufruf += ["--kanten", str(fall["kantenzahl"])]
    if fall["parallel"]:
        aufruf.append("--parallel")
    zeilen = subprocess.run(aufruf, check=True, capture_output=True).stdout.decode("cp1252").split("\r\n")
    n = int(zeilen[0])
    kanten = [[z[0], z[1], int(z[3:])] for z in zeilen[n + 3:n + 3 + int(zeilen[n + 2])]]
    assert "".join(zeilen[1:n + 1]) == fall["namen"] and kanten == fall["kanten"], "graphen-cli differs"


def main():
    ausgabe, programm = sys.argv[1], sys.argv[2]
    zeilen = subprocess.run([ausgabe] + sys.argv[3:], check=True, capture_output=True, text=True).stdout.splitlines()
    fehler = 0
    arten = {}
    for i, zeile in enumerate(zeilen):
        fall = json.loads(zeile)
        arten[fall["art"]] = arten.get(fall["art"], 0) + 1
        try:
            pruefe(fall)
            if i % 97 == 0:
                von_graphen_cli(programm, fall)
        except AssertionError as a:
            fehler += 1
            if fehler <= 10:
                print(f"{a}: {zeile}")
    print(f"{len(zeilen)} graphs ({', '.join(f'{a} {z}' for a, z in arten.items())}), {fehler} differ from networkx")
    return 1 if fehler or len(arten) != 9 else 0


if __name__ == "__main__":
    sys.exit(main())
