#!/usr/bin/python3
"""Checks what networkx_floyd_fluss_ausgabe prints against networkx: the
distances between all pairs (Floyd-Warshall) and the maximum flow from the
first node to the last, whose cut must have the flow's value as its
capacity."""
import sys

import networkx as nx

from networkx_laeufe import pruefe_alle

UNENDLICH = 2147483647


def nutzbarer_graph(knoten):
    """The nodes 1..n and the usable entries between nodes of different
    characters: the weight of the last edge between the two characters, in
    either orientation, when it is greater than 0 and less than 2147483647."""
    def graph(kanten):
        H = nx.Graph()
        H.add_nodes_from(range(1, len(knoten) + 1))
        letzte = {}
        for von, nach, gewicht in kanten:
            letzte[frozenset((von, nach))] = gewicht
        for i, a in enumerate(knoten, 1):
            for j, b in enumerate(knoten, 1):
                if i < j and a != b:
                    gewicht = letzte.get(frozenset((a, b)))
                    if gewicht is not None and 0 < gewicht < UNENDLICH:
                        H.add_edge(i, j, weight=gewicht, capacity=gewicht)
        return H
    return graph


def pruefe(fall):
    knoten, kanten = fall["knoten"], fall["kanten"]
    n = len(knoten)
    H = nutzbarer_graph(knoten)(kanten)

    laengen = dict(nx.all_pairs_dijkstra_path_length(H))
    soll = [[laengen[i].get(j) for j in range(1, n + 1)] for i in range(1, n + 1)]
    assert fall["floyd"] == soll, f"Floyd {fall['floyd']} != {soll}"

    f = fall["fluss"]
    if n < 2:
        assert f["wert"] == 0 and f["netto"] == []
        return
    wert = nx.maximum_flow_value(H, 1, n)
    assert f["wert"] == wert, f"flow {f['wert']} != {wert}"
    # A flow: within the capacities, conserved but at the source and sink.
    bilanz = [0] * (n + 1)
    for i, j, netto in f["netto"]:
        assert H.has_edge(i, j) and abs(netto) <= H[i][j]["capacity"], f"capacity of {i}{j}"
        bilanz[i] -= netto
        bilanz[j] += netto
    assert bilanz[1] == -wert and bilanz[n] == wert, "value"
    assert all(b == 0 for b in bilanz[2:n]), "conservation"
    # The cut: the source on one side, the sink on the other, of capacity W.
    seite = {i for i, drin in enumerate(f["quellseite"], 1) if drin}
    assert 1 in seite and n not in seite, "cut sides"
    kapazitaet = sum(d["capacity"] for i, j, d in H.edges(data=True) if (i in seite) != (j in seite))
    assert kapazitaet == wert, f"cut {kapazitaet} != {wert}"


if __name__ == "__main__":
    sys.exit(pruefe_alle(pruefe))
