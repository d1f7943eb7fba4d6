#!/usr/bin/env python3
"""A printout never reads a screen: it takes a request and its rows, so that a batch can print without
a window. No printout unit includes a screen's header but the includes still listed, a list that only
shrinks.

verifier-impressions.py <source dir> <list of includes still to move> <folder>...

A printout unit is a .h/.cpp file of the given folders whose name starts with Imp (not Import), or any
file of printouts/. A screen header is a header of the source tree, outside controls/, print/ and
printouts/ and not itself a printout unit (nor a printout's own window, EcnImp.../FicheImp...), whose
name starts with Ecn, Ecran or Fiche or ends with Ecran.h, or that declares a window: a class
derived, at any depth, from vcl::TForm, vcl::TFrame or a Qt window class (QWidget...). The includes of the printout units are read as written (`#include "..."`).

The list names the includes still to move, one a line: the printout unit's path, a tab, the header as
included; '#' starts a comment. An include beyond the list is a fault, and so is a listed include
that is gone. Exits 1 on a fault, after listing them all."""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from sources_verifiees import fautes_contre_liste, lire_liste, sources  # noqa: E402

EXTENSIONS = ('.h', '.cpp')
INCLUSION = re.compile(r'^[ \t]*#[ \t]*include[ \t]*"([^"]+)"', re.M)
# The window classes a screen derives from.
RACINES = ('TForm', 'TFrame', 'QWidget', 'QDialog', 'QFrame', 'QMainWindow')
# A class and the first class it derives from.
DERIVEE = re.compile(r'\b(?:class|struct)\s+(\w+)\s*(?:final\s*)?:\s*(?:public\s+)?(?:\w+::)*(\w+)')
NOM_ECRAN = re.compile(r'^(?:Ecn|Ecran|Fiche)|Ecran\.h$')
HORS_ECRANS = ('controls/', 'print/', 'printouts/')


def est_impression(relatif):
    nom = os.path.basename(relatif)
    return relatif.startswith('printouts/') or (nom.startswith('Imp') and not nom.startswith('Import'))


def formes(racine):
    """The classes the tree's headers derive, at any depth, from a window class."""
    bases = {}
    for base, sous, fichiers in os.walk(racine):
        sous[:] = [d for d in sous if not d.startswith('.') and not d.startswith('build') and d != 'tests']
        for f in fichiers:
            if f.endswith('.h'):
                with open(os.path.join(base, f), encoding='utf-8', errors='surrogateescape') as flux:
                    bases.update(DERIVEE.findall(flux.read()))
    trouvees = set(RACINES)
    while True:
        plus = {c for c, b in bases.items() if b in trouvees} - trouvees
        if not plus:
            return trouvees
        trouvees |= plus


def est_ecran(racine, entete, fiches):
    nom = os.path.basename(entete)
    if entete.startswith(HORS_ECRANS) or est_impression(entete) or re.match(r'(?:Ecn|Fiche)Imp', nom):
        return False
    if NOM_ECRAN.search(nom):
        return True
    chemin = os.path.join(racine, entete)
    if not os.path.isfile(chemin):
        return False
    with open(chemin, encoding='utf-8', errors='surrogateescape') as flux:
        return any(b in fiches for _, b in DERIVEE.findall(flux.read()))


def inclusions(racine, dossiers):
    """(printout unit, line, screen header) of each screen header a printout unit includes."""
    fiches = formes(racine)
    for relatif, texte in sources(racine, dossiers, EXTENSIONS):
        if not est_impression(relatif):
            continue
        for m in INCLUSION.finditer(texte):
            if est_ecran(racine, m.group(1), fiches):
                yield relatif, texte.count('\n', 0, m.start()) + 1, m.group(1)


def main(args):
    if len(args) < 3:
        print(__doc__)
        return 2
    racine, chemin_liste, dossiers = args[0], args[1], args[2:]
    liste = lire_liste(chemin_liste)
    sites = list(inclusions(racine, dossiers))
    unites = {os.path.splitext(fichier)[0] for fichier, _, _ in sites}
    fautes = fautes_contre_liste(
        sites, liste,
        lambda fichier, ligne, entete: f'{fichier}:{ligne}: a printout includes the screen header {entete}: let the '
                                       f'screen build a request and the rows, and pass them to the printout',
        lambda fichier, entete: f'{chemin_liste}: {fichier} no longer includes {entete}: take it off the list')
    for f in fautes:
        print(f)
    print(f'{len(unites)} printouts include a screen header, {len(liste)} includes still to move, {len(fautes)} faults')
    return 1 if fautes else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
