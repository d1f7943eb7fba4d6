#!/usr/bin/env python3
"""What the linker finds unreachable from build/tavelin's main among the functions of some folders.

fonctions-inatteignables.py <source dir> <scratch build dir> [--liste] [folder ...]
    (folders by default: marks/examens marks tables/notes; a function counts in the longest one
    that holds its file)

The scratch dir is configured, if it is not yet, with -O0 (nothing inlined away), -g1 (each
function's file), -ffunction-sections and --gc-sections, and only `tavelin` is built in it; never
point it at the test build. A function is unreachable when it is defined in one of the folders'
files (the static libraries' objects, archive members never pulled in included) and absent from
the linked program (by name: a static function counts as linked when one of that name is). --liste
names them, by file."""
import os
import re
import subprocess
import sys

args = [a for a in sys.argv[1:] if not a.startswith('--')]
liste = '--liste' in sys.argv
if len(args) < 2:
    sys.exit(__doc__)
source, build = os.path.abspath(args[0]), os.path.abspath(args[1])
dossiers = sorted((d.rstrip('/') + '/' for d in (args[2:] or ['marks/examens', 'marks', 'tables/notes'])),
                  key=len, reverse=True)

if not os.path.exists(os.path.join(build, 'CMakeCache.txt')):
    subprocess.run(['cmake', '-S', source, '-B', build, '-G', 'Ninja', '-DCMAKE_BUILD_TYPE=None',
                    '-DTVL_BENCH=OFF', '-DCMAKE_CXX_FLAGS=-O0 -g1 -ffunction-sections',
                    '-DCMAKE_EXE_LINKER_FLAGS=-Wl,--gc-sections'], check=True, stdout=subprocess.DEVNULL)
subprocess.run(['cmake', '--build', build, '-j', os.environ.get('TVL_J', '3'), '--target', 'tavelin'], check=True,
               stdout=subprocess.DEVNULL)

ligne_nm = re.compile(r'^[0-9a-f]+ [TtWw] (.*?)\t(\S+):\d+$')


def fonctions(fichiers):
    """(folder, file, function) of every function defined in the folders' files."""
    vues = set()
    sortie = subprocess.run(['nm', '-l', '-C', '--defined-only'] + fichiers, capture_output=True, text=True).stdout
    for l in sortie.splitlines():
        m = ligne_nm.match(l)
        if not m:
            continue
        chemin = os.path.relpath(os.path.normpath(m.group(2)), source)
        for d in dossiers:
            if chemin.startswith(d):
                vues.add((d, chemin, m.group(1)))
                break
    return vues


bibliotheques = []
for base, _, noms in os.walk(build):
    bibliotheques += [os.path.join(base, n) for n in noms if n.startswith('libtvl_') and n.endswith('.a')]
definies = fonctions(sorted(bibliotheques))
# the program's own names only: nm -l over the whole program takes minutes
liees = set()
for l in subprocess.run(['nm', '-C', '--defined-only', os.path.join(build, 'tavelin')], capture_output=True, text=True).stdout.splitlines():
    champs = l.split(' ', 2)
    if len(champs) == 3 and champs[1] in 'TtWw':
        liees.add(champs[2])
restantes = {f for f in definies if f[2] not in liees}

print(f"{'folder':16} {'defined':>8} {'unreachable':>12}")
for d in sorted(dossiers):
    print(f"{d:16} {sum(1 for f in definies if f[0] == d):8} {sum(1 for f in restantes if f[0] == d):12}")
if liste:
    fichier = None
    for d, chemin, nom in sorted(restantes):
        if chemin != fichier:
            fichier = chemin
            print(f"\n{chemin}")
        print(f"  {nom}")
