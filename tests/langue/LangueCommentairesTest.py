#!/usr/bin/env python3
"""The comment-language check run over small planted trees: what it must refuse, what it lets through.

LangueCommentairesTest.py <scripts/langue-commentaires.py>"""
import os
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
from ArbreEssai import verifier_arbre  # noqa: E402

SCRIPT = sys.argv.pop(1) if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), '..', '..', 'scripts',
                                                                  'langue-commentaires.py')

TABLE = '''| language | folders |
|---|---|
| French | `fr/` `tables/notes/` |
| English | `en/` `tables/` |
'''

FR = '// La liste est vide quand le fichier manque : on garde celle du poste.\n'
EN = '// The list is empty when the file is missing: the station keeps its own.\n'


def verifier(fichiers, table=TABLE):
    return verifier_arbre(SCRIPT, fichiers, [] if table is None else [('--table', 'table.md', table)])


# Each folder of the table with one file in its language.
SAIN = {'fr/A.cpp': FR, 'en/B.h': EN, 'tables/C.cpp': EN, 'tables/notes/D.cpp': FR}


class Langue(unittest.TestCase):
    def test_cas(self):
        cas = [
            # (what, files, table, exit code, texts the report must hold, texts it must not)
            ('every file in its folder\'s language', SAIN, TABLE, 0, ['0 fault(s)'], []),
            ('a planted English file in a French folder', {**SAIN, 'fr/Plante.h': EN + '/* It is kept for the\n'
                                                           ' next station. */\nint x;\n'}, TABLE, 1,
             ['fr/Plante.h: mostly English (2 English, 0 French)', '1 fault(s)'], []),
            ('a planted French file in an English sub-folder of tables/',
             {**SAIN, 'tables/Plante.cpp': FR}, TABLE, 1, ['tables/Plante.cpp: mostly French'], []),
            ('a sub-folder of tables/ is measured apart from tables/',
             {**SAIN, 'tables/notes/E.h': FR}, TABLE, 0, ['tables/notes/', '0 fault(s)'], ['mostly']),
            ('one minority comment does not make a file an outlier',
             {**SAIN, 'fr/Mixte.cpp': FR + 'int a;\n' + FR + 'int b;\n' + EN}, TABLE, 0, ['0 fault(s)'], []),
            # A run of `//` lines is one comment: three French lines do not outweigh two English comments.
            ('a run of line comments is one comment',
             {**SAIN, 'en/Suite.cpp': FR + FR + FR + 'int a;\n' + EN + 'int b;\n' + EN}, TABLE, 0,
             ['0 fault(s)'], []),
            # Strings, characters, raw strings, quoted texts and names are not the comment's language.
            ('strings and names are not comments',
             {**SAIN, 'en/Textes.cpp': 'const char* t = "// la liste est vide pour le poste";\n'
                                       'char c = \'"\'; int n = 1\'000;\n'
                                       'auto r = R"x(/* une liste qui est "vide" */)x";\n'
                                       '// Asked as "Pour cet élève, il existe : " with `ListeDesEleves`.\n'
                                       '// 0x28 MAITRE_DE_STAGE\n'}, TABLE, 0, ['0 fault(s)'], ['mostly']),
            ('a folder missing from the table', {**SAIN, 'autre/F.cpp': FR}, TABLE, 1,
             ['autre/', 'not in the table', '1 fault(s)'], []),
            ('a table line naming a folder without comments', {'fr/A.cpp': FR, 'en/B.h': EN, 'tables/C.cpp': EN},
             TABLE, 1, ['tables/notes/ holds no comment'], []),
            ('a folder named twice', SAIN, TABLE + '| English | `fr/` |\n', 1, ['fr/ already on line 3'], []),
            ('without a table: the majority decides and nothing fails',
             {'fr/A.cpp': FR, 'fr/B.cpp': FR, 'fr/C.cpp': EN}, None, 0,
             ['fr/C.cpp: mostly English (1 English, 0 French)'], ['fault']),
        ]
        for quoi, fichiers, table, code, presents, absents in cas:
            with self.subTest(quoi):
                obtenu, sortie = verifier(fichiers, table)
                self.assertEqual(obtenu, code, sortie)
                for t in presents:
                    self.assertIn(t, sortie)
                for t in absents:
                    self.assertNotIn(t, sortie)


if __name__ == '__main__':
    unittest.main()
