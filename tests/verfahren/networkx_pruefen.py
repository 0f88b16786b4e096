#!/usr/bin/python3
"""Checks what networkx_ausgabe prints against networkx: Dijkstra's lengths,
the weight and tree count of the minimum spanning forest, and the Euler path
(exists exactly when networkx says so, and walks every edge once)."""
import sys

import networkx as nx

from networkx_laeufe import pruefe_alle

UNENDLICH = 2147483647


def nutzbarer_graph(knoten, kanten):
    """The nodes joined by usable entries: between two node characters the
    weight of the last edge that joins them, in either orientation."""
    H = nx.Graph()
    H.add_nodes_from(knoten)
    letzte = {}
    for von, nach, gewicht in kanten:
        if von in knoten and nach in knoten and von != nach:
            letzte[frozenset((von, nach))] = gewicht
    for paar, gewicht in letzte.items():
        if 0 < gewicht < UNENDLICH:
            H.add_edge(*paar, weight=gewicht)
    return H


def pruefe(fall):
    knoten, kanten = fall["knoten"], fall["kanten"]
    H = nutzbarer_graph(knoten, kanten)

    if knoten:
        laengen = nx.single_source_dijkstra_path_length(H, knoten[0])
        soll = [laengen.get(k) for k in knoten]
        assert fall["dijkstra"] == soll, f"Dijkstra {fall['dijkstra']} != {soll}"
    else:
        assert fall["dijkstra"] == []

    wald = nx.minimum_spanning_tree(H)
    gewicht = sum(d["weight"] for _, _, d in wald.edges(data=True))
    baeume = nx.number_connected_components(H) if knoten else 0
    for name in ("prim", "kruskal"):
        w = fall[name]
        assert w["gewicht"] == gewicht, f"{name} {w['gewicht']} != {gewicht}"
        assert w["baeume"] == baeume, f"{name} trees {w['baeume']} != {baeume}"
        eigen = nx.Graph()
        eigen.add_nodes_from(range(1, len(knoten) + 1))
        eigen.add_edges_from((i, j) for i, j, _ in w["kanten"])
        if knoten:
            assert nx.is_forest(eigen) and nx.number_connected_components(eigen) == baeume, name
        for i, j, k in w["kanten"]:
            von, nach, _ = kanten[k - 1]
            assert {von, nach} == {knoten[i - 1], knoten[j - 1]}, f"{name} edge {k}"

    M = nx.MultiGraph()
    M.add_edges_from((von, nach) for von, nach, _ in kanten)
    e = fall["euler"]
    if not kanten:
        assert e["existiert"] and e["schritte"] == []
        return
    assert e["existiert"] == nx.has_eulerian_path(M), "Euler path existence"
    assert e["geschlossen"] == (e["existiert"] and nx.is_eulerian(M)), "Euler circuit"
    if not e["existiert"]:
        return
    schritte = e["schritte"]
    assert nx.has_eulerian_path(M, source=schritte[0][0]), "start"
    assert sorted(k for _, _, k in schritte) == list(range(1, len(kanten) + 1)), "every edge once"
    for s, (von, nach, k) in enumerate(schritte):
        assert sorted((von, nach)) == sorted(kanten[k - 1][:2]), f"step {s + 1} along edge {k}"
        if s > 0:
            assert schritte[s - 1][1] == von, f"step {s + 1} joins"
    if e["geschlossen"]:
        assert schritte[-1][1] == schritte[0][0], "circuit closes"


if __name__ == "__main__":
    sys.exit(pruefe_alle(pruefe))
