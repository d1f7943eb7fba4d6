#!/usr/bin/env python3
"""The include circles among the project's own files, from their `#include "..."` lines.

cercles-inclusions.py <source dir> [--connus <file>]

Two graphs are read. The headers: an edge from a header to each header it includes; a circle there
makes a header's meaning depend on which of the two was included first. The units: a header and the
source beside it with the same name are one unit, with an edge to the unit of every header either
includes; a circle there means that neither unit can be read, built or tested without the other.
Each strongly connected component of more than one file or unit is printed with one of its shortest
circles.

A header circle is always a fault. A unit circle is a fault unless every unit of its component is
listed in the file given with --connus (one knot a line, indented lines going on with it: the units
that may still include each other, by path without extension); a listed unit that no longer stands in a circle, or a listed knot that
has merged with another, is a fault too, so that the list only ever shrinks. Exits 1 on a fault.

An include is looked up beside the including file, then from the source dir, then from tests/ (the
tests' own include dir). Build folders, and includes that name no file of the tree, are left out."""
import collections
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
EXTENSIONS = ('.h', '.hpp', '.cpp', '.cc')


def fichiers_du_projet(racine):
    fichiers = []
    for repertoire, dossiers, noms in os.walk(racine):
        dossiers[:] = sorted(d for d in dossiers if not d.startswith(('.', 'build')))
        for nom in sorted(noms):
            if nom.endswith(EXTENSIONS):
                fichiers.append(os.path.relpath(os.path.join(repertoire, nom), racine).replace(os.sep, '/'))
    return fichiers


def inclusions(racine, fichiers):
    """Each file with the project files it includes, as (included file, line)."""
    connus = set(fichiers)
    graphe = {}
    for f in fichiers:
        cibles = []
        with open(os.path.join(racine, f), encoding='utf-8', errors='replace') as texte:
            for numero, ligne in enumerate(texte, 1):
                m = INCLUDE.match(ligne)
                if not m:
                    continue
                nom = m.group(1)
                for candidat in (os.path.normpath(os.path.join(os.path.dirname(f), nom)).replace(os.sep, '/'),
                                 nom, 'tests/' + nom):
                    if candidat in connus:
                        cibles.append((candidat, numero))
                        break
        graphe[f] = cibles
    return graphe


def est_entete(f):
    return f.endswith(('.h', '.hpp'))


def unite(f):
    return os.path.splitext(f)[0]


def composantes(graphe):
    """The strongly connected components of more than one node (Tarjan, without recursion)."""
    index, bas, pile, sur_pile, resultat = {}, {}, [], set(), []
    compteur = 0
    for depart in sorted(graphe):
        if depart in index:
            continue
        travail = [(depart, iter(sorted(graphe[depart])))]
        index[depart] = bas[depart] = compteur
        compteur += 1
        pile.append(depart)
        sur_pile.add(depart)
        while travail:
            noeud, suivants = travail[-1]
            avance = False
            for s in suivants:
                if s not in index:
                    index[s] = bas[s] = compteur
                    compteur += 1
                    pile.append(s)
                    sur_pile.add(s)
                    travail.append((s, iter(sorted(graphe[s]))))
                    avance = True
                    break
                if s in sur_pile:
                    bas[noeud] = min(bas[noeud], index[s])
            if avance:
                continue
            travail.pop()
            if travail:
                parent = travail[-1][0]
                bas[parent] = min(bas[parent], bas[noeud])
            if bas[noeud] == index[noeud]:
                composante = []
                while True:
                    n = pile.pop()
                    sur_pile.discard(n)
                    composante.append(n)
                    if n == noeud:
                        break
                if len(composante) > 1:
                    resultat.append(sorted(composante))
    return sorted(resultat, key=lambda c: (-len(c), c))


def cercle_le_plus_court(graphe, composante):
    """One shortest circle inside the component, starting from its first node in name order."""
    dedans = set(composante)
    meilleur = None
    for depart in composante:
        precedent = {depart: None}
        file = collections.deque([depart])
        trouve = None
        while file and trouve is None:
            n = file.popleft()
            for s in sorted(graphe[n]):
                if s not in dedans:
                    continue
                if s == depart:
                    trouve = n
                    break
                if s not in precedent:
                    precedent[s] = n
                    file.append(s)
        if trouve is None:
            continue
        chemin = [trouve]
        while chemin[-1] != depart:
            chemin.append(precedent[chemin[-1]])
        chemin.reverse()
        if meilleur is None or len(chemin) < len(meilleur):
            meilleur = chemin
    return meilleur + [meilleur[0]]


def lire_connus(chemin):
    """The listed knots with the line each starts on; an indented line goes on with the knot above."""
    noeuds = []
    with open(chemin, encoding='utf-8') as f:
        for numero, ligne in enumerate(f, 1):
            unites = ligne.split('#', 1)[0].split()
            if not unites:
                continue
            if ligne[0].isspace() and noeuds:
                noeuds[-1][1].update(unites)
            else:
                noeuds.append((numero, set(unites)))
    return noeuds


def main(argv):
    racine = argv[1]
    connus = []
    if '--connus' in argv:
        connus = lire_connus(argv[argv.index('--connus') + 1])
    fichiers = fichiers_du_projet(racine)
    inclus = inclusions(racine, fichiers)

    entetes = {f: {c for c, _ in inclus[f] if est_entete(c)} for f in fichiers if est_entete(f)}
    unites = collections.defaultdict(set)
    for f in fichiers:
        unites[unite(f)]
        for c, _ in inclus[f]:
            if est_entete(c) and unite(c) != unite(f):
                unites[unite(f)].add(unite(c))

    fautes = 0
    for composante in composantes(entetes):
        fautes += 1
        print(f'header circle ({len(composante)} headers): {" -> ".join(cercle_le_plus_court(entetes, composante))}')

    dans_un_cercle = set()
    for composante in composantes(unites):
        dans_un_cercle.update(composante)
        noeud = next((n for n, membres in connus if set(composante) <= membres), None)
        if noeud is None:
            fautes += 1
            print(f'unit circle ({len(composante)} units): {" -> ".join(cercle_le_plus_court(unites, composante))}')
            print(f'    the whole component: {" ".join(composante)}')
        else:
            print(f'known knot (line {noeud}, {len(composante)} units still in circles)')
    for numero, membres in connus:
        for u in sorted(membres - dans_un_cercle):
            fautes += 1
            print(f'{argv[argv.index("--connus") + 1]}:{numero}: {u} stands in no circle any more: take it off the list')
    print(f'{fautes} fault(s) among {len(entetes)} headers and {len(unites)} units')
    return 1 if fautes else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
