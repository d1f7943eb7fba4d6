#!/usr/bin/env python3
"""The order among the rooms of tables/: the units right under tables/ are the shared ones, then each
sub-folder in the order given; a unit includes only the headers of its own room and of the rooms
below it. The includes of a lower room's unit into a higher room's header that are still there are
listed in the waiting file, which only shrinks: an include against the order that the file does not
hold fails, and so does a listed one that is gone (take its line off).

verifier-salles.py <source dir> --attente <waiting file> <room>...   (the sub-folders of tables/, lowest first)

One line of the waiting file: the including file, a tab, the included header; one line per include.
Lines starting with # are comments. Prints each fault and exits 1 when there is one."""
import collections
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*"(tables/[^"]+)"')
RACINE = '(shared)'


def salle_de(chemin):
    """The room of a path under tables/: its sub-folder, or the shared units right under tables/."""
    parties = chemin.split('/')
    return parties[1] if len(parties) > 2 else RACINE


def inclusions_a_rebours(racine, rangs):
    """Each include of a higher room's header, as (including file, included header), one per site."""
    sites = []
    base = os.path.join(racine, 'tables')
    for repertoire, _, fichiers in os.walk(base):
        for nom in sorted(fichiers):
            if not nom.endswith(('.h', '.cpp')):
                continue
            chemin = os.path.join(repertoire, nom)
            relatif = os.path.relpath(chemin, racine).replace(os.sep, '/')
            de = salle_de(relatif)
            with open(chemin, encoding='utf-8', errors='replace') as f:
                for ligne in f:
                    m = INCLUDE.match(ligne)
                    if m and rangs.get(salle_de(m.group(1)), -1) > rangs.get(de, -1):
                        sites.append((relatif, m.group(1)))
    return sites


def lire_attente(fichier):
    lignes = []
    with open(fichier, encoding='utf-8') as f:
        for ligne in f:
            ligne = ligne.rstrip('\n')
            if ligne and not ligne.startswith('#'):
                de, _, vers = ligne.partition('\t')
                lignes.append((de, vers))
    return lignes


def main(argv):
    i = argv.index('--attente')
    attente = argv[i + 1]
    racine, salles = argv[1], argv[2:i] + argv[i + 2:]
    rangs = {RACINE: 0}
    for i, s in enumerate(salles, 1):
        rangs[s] = i
    fautes = []
    presentes = set(os.listdir(os.path.join(racine, 'tables')))
    for s in sorted(n for n in presentes if os.path.isdir(os.path.join(racine, 'tables', n))):
        if s not in rangs:
            fautes.append(f'tables/{s}: a room without a place in the order')
    trouves = collections.Counter(inclusions_a_rebours(racine, rangs))
    connus = collections.Counter(lire_attente(attente))
    for (de, vers), n in sorted((trouves - connus).items()):
        fautes.append(f'{de}: includes "{vers}" of the higher room {salle_de(vers)} ({n} not listed)')
    for (de, vers), n in sorted((connus - trouves).items()):
        fautes.append(f'{attente}: "{de}\t{vers}" is gone: take its line off ({n})')
    for faute in fautes:
        print(faute)
    print(f'{sum(trouves.values())} include(s) against the order {" < ".join([RACINE] + salles)}; {len(fautes)} fault(s)')
    return 1 if fautes else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
