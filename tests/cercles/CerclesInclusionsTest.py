#!/usr/bin/env python3
"""The include-circle check run over small trees: what it must refuse, what it must let through.

CerclesInclusionsTest.py <scripts/cercles-inclusions.py>"""
import os
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
from ArbreEssai import verifier_arbre  # noqa: E402

SCRIPT = sys.argv.pop(1) if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), '..', '..', 'scripts',
                                                                  'cercles-inclusions.py')


def verifier(fichiers, connus=None):
    return verifier_arbre(SCRIPT, fichiers, [] if connus is None else [('--connus', 'connus.txt', connus)])


def inc(*cibles):
    return ''.join(f'#include "{c}"\n' for c in cibles)


# Two units of one folder that call each other through their sources.
NOEUD_AB = {'a/A.h': '', 'a/A.cpp': inc('a/A.h', 'a/B.h'), 'a/B.h': '', 'a/B.cpp': inc('a/B.h', 'a/A.h')}


class Cercles(unittest.TestCase):
    def test_cas(self):
        cas = [
            # (what, files, known list, exit code, texts the report must hold)
            ('a chain without circle', {'a/A.h': inc('a/B.h', '<vector>'), 'a/A.cpp': inc('a/A.h', 'a/B.h'),
                                        'a/B.h': inc('a/C.h'), 'a/C.h': '', 'a/C.cpp': inc('a/C.h')}, None, 0,
             ['0 fault(s)']),
            ('two headers including each other', {'a/A.h': inc('a/B.h'), 'a/B.h': inc('a/A.h')}, None, 1,
             ['header circle (2 headers): a/A.h -> a/B.h -> a/A.h']),
            ('a header circle through a third, named from beside the file',
             {'a/A.h': inc('B.h'), 'a/B.h': inc('c/C.h'), 'c/C.h': inc('a/A.h'), 'a/D.h': inc('a/A.h')}, None, 1,
             ['header circle (3 headers): a/A.h -> a/B.h -> c/C.h -> a/A.h']),
            ('two units through their sources', NOEUD_AB, None, 1,
             ['unit circle (2 units): a/A -> a/B -> a/A', 'the whole component: a/A a/B']),
            ('the shortest circle of a bigger knot',
             {'a/A.cpp': inc('a/B.h', 'a/C.h'), 'a/B.h': '', 'a/B.cpp': inc('a/C.h'), 'a/C.h': '',
              'a/C.cpp': inc('a/A.h'), 'a/A.h': ''}, None, 1, ['unit circle (3 units): a/A -> a/C -> a/A']),
            ('a listed knot', NOEUD_AB, '# comment\na/A a/B\n', 0, ['0 fault(s)']),
            ('a listed knot on two lines', NOEUD_AB, 'a/A\n    a/B\n', 0, ['0 fault(s)']),
            ('a unit listed apart from its knot', NOEUD_AB, 'a/A\na/B\n', 1, ['unit circle (2 units)']),
            ('a listed unit whose circle is gone', {'a/A.h': '', 'a/A.cpp': inc('a/A.h', 'a/B.h'), 'a/B.h': ''},
             'a/A a/B\n', 1, ['connus.txt:1: a/A stands in no circle', 'connus.txt:1: a/B stands in no circle']),
            ('a known knot grown by one unit', {**NOEUD_AB, 'a/C.h': '', 'a/C.cpp': inc('a/A.h'),
                                                'a/A.cpp': inc('a/A.h', 'a/B.h', 'a/C.h')}, 'a/A a/B\n', 1,
             ['unit circle (3 units)']),
            ('build folders and files of no tree left out',
             {'a/A.h': inc('a/Absent.h'), 'build/x/A.h': inc('build/x/B.h'), 'build/x/B.h': inc('build/x/A.h')},
             None, 0, ['0 fault(s) among 1 headers']),
            ('a header circle is a fault even in a listed knot', {'a/A.h': inc('a/B.h'), 'a/B.h': inc('a/A.h')},
             'a/A a/B\n', 1, ['header circle']),
        ]
        for quoi, fichiers, connus, code, textes in cas:
            with self.subTest(quoi):
                obtenu, sortie = verifier(fichiers, connus)
                self.assertEqual(obtenu, code, sortie)
                for t in textes:
                    self.assertIn(t, sortie)


if __name__ == '__main__':
    unittest.main()
