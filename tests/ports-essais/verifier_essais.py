#!/usr/bin/env python3
"""Runs the ports check (scripts/ports.py --verifier) on each small tree beside this file: each tree
holds one way of fooling the check and attendu.txt the report it must give (the figures' line, then
every failure, in any order; a tree without failures must pass).

verifier_essais.py <scripts/ports.py>
"""
import os
import subprocess
import sys

script = sys.argv[1]
ici = os.path.dirname(os.path.abspath(__file__))
fautes = []
for cas in sorted(os.listdir(ici)):
    arbre = os.path.join(ici, cas)
    if not os.path.isdir(arbre):
        continue
    construits = open(os.path.join(arbre, 'construits.txt'), encoding='utf-8').read().split()
    attendu = [l.rstrip('\n') for l in open(os.path.join(arbre, 'attendu.txt'), encoding='utf-8') if l.strip()]
    r = subprocess.run([sys.executable, script, '--verifier', arbre, os.path.join(arbre, 'fournisseurs.txt')] + construits,
                       capture_output=True, text=True, encoding='utf-8')
    lignes = r.stdout.splitlines()
    echecs_attendus = [l for l in attendu[1:]]
    if r.returncode not in (0, 1) or r.stderr:
        fautes.append(f'{cas}: le script a échoué ({r.returncode})\n{r.stderr}')
        continue
    if not lignes or lignes[0] != attendu[0]:
        fautes.append(f'{cas}: décompte {lignes[:1]!r}, attendu {attendu[0]!r}')
    # A failure line is matched by its beginning: the advice that follows it may change.
    echecs = [l for l in lignes[1:] if l.startswith('ÉCHEC')]
    for e in echecs_attendus:
        if not any(l.startswith(e) for l in echecs):
            fautes.append(f'{cas}: manque « {e} »')
    for l in echecs:
        if not any(l.startswith(e) for e in echecs_attendus):
            fautes.append(f'{cas}: en trop « {l} »')
    if (r.returncode == 0) != (not echecs_attendus):
        fautes.append(f'{cas}: code de sortie {r.returncode}')
    print(f'{cas}: {len(echecs)} échecs')
for f in fautes:
    print('FAUTE ' + f)
sys.exit(1 if fautes else 0)
