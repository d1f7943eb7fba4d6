#!/usr/bin/env python3
"""The house's figures a newcomer can rerun: files and lines per layer and per sub-folder of tables/,
the ports check's count (ports, slots, slots without a default, loose hook globals), and what the
window folders do by hand: files that dock a screen themselves (open-forms bookkeeping), record-store
calls and saved cursor positions, and the globals marks/ headers export.

figures-maison.py [source dir]   (default: the current dir)"""
import os
import re
import subprocess
import sys

racine = sys.argv[1] if len(sys.argv) > 1 else '.'
cmake = open(os.path.join(racine, 'CMakeLists.txt'), encoding='utf-8').read()
couches = re.search(r'set\(TVL_LAYERS([^)]*)\)', cmake).group(1).split()


def compter(dossier, recursif):
    fichiers = lignes = 0
    for base, dossiers, noms in os.walk(dossier):
        if not recursif:
            dossiers[:] = []
        for n in noms:
            if n.endswith(('.h', '.cpp')):
                fichiers += 1
                lignes += sum(1 for _ in open(os.path.join(base, n), encoding='utf-8', errors='replace'))
    return fichiers, lignes


print(f"{'folder':28} {'files':>6} {'lines':>8}")
for c in couches:
    d = os.path.join(racine, c)
    if not os.path.isdir(d):
        continue
    print(f"{c + '/':28} {compter(d, True)[0]:>6} {compter(d, True)[1]:>8}")
    if c == 'tables':
        print(f"{'  tables/ itself':28} {compter(d, False)[0]:>6} {compter(d, False)[1]:>8}")
        for s in sorted(os.listdir(d)):
            if os.path.isdir(os.path.join(d, s)):
                f, l = compter(os.path.join(d, s), True)
                print(f"{'  tables/' + s + '/':28} {f:>6} {l:>8}")
sortie = subprocess.run([sys.executable, os.path.join(racine, 'scripts', 'ports.py'), '--verifier', racine,
                         os.path.join(racine, 'scripts', 'ports-fournisseurs.txt')] + couches,
                        capture_output=True, text=True).stdout
print(sortie.splitlines()[0] if sortie else 'ports.py printed nothing')

fenetres = re.search(r'set\(TVL_WINDOW_FOLDERS([^)]*)\)', cmake).group(1).split()


def sources(dossiers, suffixes=('.h', '.cpp')):
    for d in dossiers:
        for base, _, noms in os.walk(os.path.join(racine, d)):
            for n in noms:
                if n.endswith(suffixes):
                    yield os.path.join(base, n)


def texte(chemin):
    return open(chemin, encoding='utf-8', errors='replace').read()


ecrans = [d for d in fenetres if not d.startswith('platform') and d != 'controls']
ancrages = sum(1 for f in sources(ecrans, ('.cpp',)) if 'InscrireFicheOuverte(' in texte(f))
appels = sum(len(re.findall(r'\bStockage[A-Z]\w*\(', texte(f))) for f in sources(ecrans + ['controls']))
positions = sum(texte(f).count('TPositionSauvee') for f in sources(ecrans + ['controls']))
globales = sum(len(re.findall(r'^\s*extern\b', texte(f), re.M)) for f in sources(['marks'], ('.h',)))
print(f"screens docking themselves: {ancrages}; record-store calls in window folders: {appels}; "
      f"saved positions: {positions}; globals exported by marks/ headers: {globales}")

# What the controls read of the tables, and the tables' sub-folders that include each other both ways
# (tables/ itself counts as one): the order among them is still to be drawn.
INCLUSION = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.M)
controles_tables = sum(1 for f in sources(['controls']) for c in INCLUSION.findall(texte(f))
                       if c.startswith(('tables/', 'basefile/')))
print(f"controls includes of tables/ and basefile/ headers: {controles_tables}")


def sous_dossier_tables(chemin):
    parties = chemin.split('/')
    return parties[1] if len(parties) > 2 else '.'


vers = {}
for f in sources(['tables']):
    de = sous_dossier_tables(os.path.relpath(f, racine).replace(os.sep, '/'))
    for c in INCLUSION.findall(texte(f)):
        if c.startswith('tables/') and sous_dossier_tables(c) != de:
            vers.setdefault(de, set()).add(sous_dossier_tables(c))
noms = sorted({sous_dossier_tables(os.path.relpath(f, racine).replace(os.sep, '/')) for f in sources(['tables'])})
paires = [(a, b) for i, a in enumerate(noms) for b in noms[i + 1:]]
mutuelles = [(a, b) for a, b in paires if b in vers.get(a, ()) and a in vers.get(b, ())]
print(f"tables/ sub-folder pairs including each other both ways: {len(mutuelles)} of {len(paires)} "
      f"({', '.join(f'{a}-{b}' for a, b in mutuelles)})")
