#!/usr/bin/env python3
"""The order among the rooms of tables/, checked over small planted trees and over a copy of the
program's own tables/: an include down the order or within a room passes, one up the order passes only
while listed, a listed one gone fails, a room left out of the order fails, and one include added to the
copy fails it.

VerifierSallesTest.py <scripts/verifier-salles.py> <source dir> <waiting file> <room>..."""
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

ICI = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(ICI, '..'))
from ArbreEssai import verifier_arbre  # noqa: E402

ARGS = sys.argv[1:]
sys.argv = sys.argv[:1]
SCRIPT = ARGS[0] if ARGS else os.path.join(ICI, '..', '..', 'scripts', 'verifier-salles.py')
SOURCES = ARGS[1] if len(ARGS) > 1 else os.path.join(ICI, '..', '..')
LISTE = ARGS[2] if len(ARGS) > 2 else os.path.join(ICI, '..', 'SallesEnAttente.txt')
SALLES = ARGS[3:] if len(ARGS) > 3 else ['temps', 'utilisateurs', 'structure', 'services', 'personnes', 'emploidutemps',
                                        'viescolaire', 'notes', 'web', 'assemblage']


def executer(racine, liste, salles=('structure', 'notes')):
    r = subprocess.run([sys.executable, SCRIPT, racine, '--attente', liste] + list(salles), capture_output=True, text=True)
    return r.returncode, r.stdout + r.stderr


def verifier(fichiers, attente=''):
    return verifier_arbre(SCRIPT, fichiers, [('--attente', 'attente.txt', attente)], ('structure', 'notes'))


BAS = {'tables/UniteTable.h': '', 'tables/structure/Classes.h': '#include "tables/UniteTable.h"\n'}


class Arbres(unittest.TestCase):
    def test_vers_le_bas_et_dans_la_salle(self):
        code, sortie = verifier({**BAS, 'tables/notes/Notes.cpp': '#include "tables/structure/Classes.h"\n#include "tables/notes/Notes.h"\n',
                                 'tables/notes/Notes.h': ''})
        self.assertEqual(code, 0, sortie)

    def test_vers_le_haut(self):
        fichiers = {**BAS, 'tables/notes/Notes.h': '', 'tables/structure/Classes.cpp': '#include "tables/notes/Notes.h"\n',
                    'tables/Partage.cpp': '# include "tables/structure/Classes.h"\n'}
        code, sortie = verifier(fichiers)
        self.assertEqual(code, 1)
        self.assertIn('tables/structure/Classes.cpp: includes "tables/notes/Notes.h" of the higher room notes', sortie)
        self.assertIn('tables/Partage.cpp: includes "tables/structure/Classes.h" of the higher room structure', sortie)
        liste = 'tables/structure/Classes.cpp\ttables/notes/Notes.h\ntables/Partage.cpp\ttables/structure/Classes.h\n'
        self.assertEqual(verifier(fichiers, liste)[0], 0)
        code, sortie = verifier(fichiers, liste + 'tables/Partage.cpp\ttables/structure/Classes.h\n')
        self.assertEqual(code, 1, 'a second line for one include')
        self.assertIn('is gone: take its line off', sortie)

    def test_salle_hors_ordre(self):
        code, sortie = verifier({**BAS, 'tables/orientation/Voeux.h': ''})
        self.assertEqual(code, 1)
        self.assertIn('tables/orientation: a room without a place in the order', sortie)


class CopieDuProgramme(unittest.TestCase):
    def test_une_inclusion_ajoutee_echoue(self):
        with tempfile.TemporaryDirectory() as racine:
            shutil.copytree(os.path.join(SOURCES, 'tables'), os.path.join(racine, 'tables'))
            self.assertEqual(executer(racine, LISTE, SALLES)[0], 0, 'the copy passes as the tree does')
            with open(os.path.join(racine, 'tables', 'structure', 'TvlClasses.cpp'), 'a', encoding='utf-8') as f:
                f.write('#include "tables/notes/TvlDevoir.h"\n')
            code, sortie = executer(racine, LISTE, SALLES)
            self.assertEqual(code, 1)
            self.assertIn('tables/structure/TvlClasses.cpp: includes "tables/notes/TvlDevoir.h" of the higher room notes', sortie)


if __name__ == '__main__':
    unittest.main()
