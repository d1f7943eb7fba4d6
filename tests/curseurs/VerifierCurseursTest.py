#!/usr/bin/env python3
"""The check of the record store's cursor in the windows, run over small planted trees and over a copy
of the program's own folders: each form of a call or a saved position is counted, a line added to the
copy fails it, and the list only shrinks.

VerifierCurseursTest.py <scripts/verifier-curseurs.py> <source dir> <list of sites still to move>"""
import importlib.util
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

ICI = os.path.dirname(os.path.abspath(__file__))
SCRIPT = sys.argv.pop(1) if len(sys.argv) > 1 else os.path.join(ICI, '..', '..', 'scripts', 'verifier-curseurs.py')
SOURCES = sys.argv.pop(1) if len(sys.argv) > 1 else os.path.join(ICI, '..', '..')
LISTE = sys.argv.pop(1) if len(sys.argv) > 1 else os.path.join(ICI, '..', 'CurseursEnAttente.txt')

_spec = importlib.util.spec_from_file_location('verifier_curseurs', SCRIPT)
_module = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(_module)
CONNUS = list(_module.DOSSIERS_CONNUS)
# The checked folders: the known ones and window folders still to come, which start with no site.
DOSSIERS = CONNUS + ['guidance', 'communication', 'results', 'web']

STOCKAGE_H = '''// The record store, as far as the planted code needs it.
struct TTableStockage;
extern thread_local int StockageStatut;
bool StockageAllerAuRecord(TTableStockage* table, unsigned numero);
unsigned StockageNumeroRecordCourant(TTableStockage* table);
class TPositionSauvee {};
'''


def executer(racine, liste):
    r = subprocess.run([sys.executable, SCRIPT, racine, liste] + DOSSIERS, capture_output=True, text=True)
    return r.returncode, r.stdout + r.stderr


def verifier(fichiers, attente=''):
    """Writes `fichiers` ({path: text}) beside a record-store header, with that list, and runs the check."""
    with tempfile.TemporaryDirectory() as racine:
        fichiers = dict(fichiers)
        fichiers.setdefault('recordstore/Stockage.h', STOCKAGE_H)
        for chemin, texte in fichiers.items():
            complet = os.path.join(racine, chemin)
            os.makedirs(os.path.dirname(complet), exist_ok=True)
            with open(complet, 'w', encoding='utf-8') as f:
                f.write(texte)
        liste = os.path.join(racine, 'attente.txt')
        with open(liste, 'w', encoding='utf-8') as f:
            f.write(attente)
        return executer(racine, liste)


def ecran(corps):
    return 'void Ecran() {\n' + corps + '\n}\n'


class Formes(unittest.TestCase):
    def test_chaque_forme_est_comptee(self):
        formes = [
            ('a move', 'StockageAllerAuRecord(t, 3);'),
            ('a name written tvl::', 'const unsigned n = tvl::StockageNumeroRecordCourant(t);'),
            ('the status read after a call', 'if (StockageStatut > 0) return;'),
            ('a call over two lines', 'StockageAllerAuRecord(\n    t, 3);'),
            ('a saved position', 'TPositionSauvee position(t);'),
            ('a unit\'s saved cursor', 'UniteEleves().SauverPosition();'),
            ('a cursor restored through any expression', 'e.unite()->RestaurerPosition();'),
            ('a find by ident', 'if (u.TrouverParIdent(4)) return;'),
            ('a search on a unit', 'if (UniteClasses().Chercher(1)) return;'),
            ('a walk of a unit bound by reference', 'TUniteTable& f = UniteFamilles();\nf.Parcourir(0, [&] { return false; });'),
            ('a walk of a unit bound with auto', 'auto& r = UniteRelations();\nr.Parcourir(2, [&] { return true; });'),
            ('a walk of a unit given as parameter', '}\nvoid Autre(const TUniteTable* u) {\nu->Parcourir(1, [&] { return true; });'),
            ('a walk of the numbers', 'ParcourirNumeros(t, [] { return false; });'),
            ('a walk of an index', 'tvl::ParcourirIndex(t, 1, false, false, g, r, a);'),
        ]
        for nom, ligne in formes:
            with self.subTest(nom):
                rc, sortie = verifier({'schoollife/Essai.cpp': ecran(ligne)})
                self.assertEqual(rc, 1, sortie)
                self.assertIn('schoollife/Essai.cpp:', sortie)
                self.assertIn('where the list allows 0', sortie)

    def test_ce_qui_n_est_pas_le_curseur_passe(self):
        sain = ecran('\n'.join([
            '// StockageAllerAuRecord(t, 3) in a comment',
            '/* TPositionSauvee p(t); */',
            'const char* t = "StockageAllerAuRecord(t, 1)";',
            'InitialiserStockagePhotos();',
            'const auto [place, present] = arbre->Chercher(tete);',
            'p.Parcourir(racine);',
            'cles.Chercher(eleve, 1, 2, 3, 0);',
            'const auto e = LireEnregistrement<Eleve>(numero);',
        ]))
        fichiers = {'schoollife/Sain.cpp': sain,
                    # the data layer is no window: its calls are its own business
                    'tables/Donnees.cpp': ecran('StockageAllerAuRecord(t, 3);\nTPositionSauvee p(t);')}
        rc, sortie = verifier(fichiers)
        self.assertEqual(rc, 0, sortie)


class Liste(unittest.TestCase):
    def test_la_liste_ne_fait_que_diminuer(self):
        deux = ecran('StockageAllerAuRecord(t, 1);\nStockageAllerAuRecord(t, 2);\nTPositionSauvee p(t);')
        site = 'marks/Essai.cpp\tStockageAllerAuRecord\n'
        position = 'marks/Essai.cpp\tTPositionSauvee\n'
        cas = [
            # (what, list, exit code, texts the report must hold)
            ('each site listed', '# waiting\n' + site * 2 + position, 0,
             ['marks: 2 record-store calls, 1 saved positions']),
            ('one site more than listed', site + position, 1, ['marks/Essai.cpp:2: 2 of StockageAllerAuRecord (lines 2, 3)']),
            ('a listed site gone', site * 3 + position, 1, ['listed 3 times and left 2: take 1 of its lines off']),
            ('a position gone', site * 2 + position * 2, 1, ['TPositionSauvee is listed 2 times and left 1']),
            ('a line without its name', site * 2 + position + 'marks/Essai.cpp\n', 1, ['the file, a tab, the name']),
        ]
        for nom, attente, code, attendus in cas:
            with self.subTest(nom):
                rc, sortie = verifier({'marks/Essai.cpp': deux}, attente)
                self.assertEqual(rc, code, sortie)
                for a in attendus:
                    self.assertIn(a, sortie)

    def test_un_dossier_nouveau_commence_sans_site(self):
        appel = ecran('StockageAllerAuRecord(t, 1);')
        rc, sortie = verifier({'guidance/Voeux.cpp': appel})
        self.assertEqual(rc, 1, sortie)
        self.assertIn('guidance/Voeux.cpp:2:', sortie)
        rc, sortie = verifier({'guidance/Voeux.cpp': appel}, 'guidance/Voeux.cpp\tStockageAllerAuRecord\n')
        self.assertEqual(rc, 1, sortie)
        self.assertIn('made after the list: it starts with no site', sortie)


class CopieDuProgramme(unittest.TestCase):
    """The program's own folders and list, copied: they pass as they are, one line more fails."""

    @classmethod
    def setUpClass(cls):
        cls.temp = tempfile.TemporaryDirectory()
        cls.racine = os.path.join(cls.temp.name, 'copie')
        garder = shutil.ignore_patterns('build*', '.*')
        for dossier in CONNUS + ['recordstore']:
            shutil.copytree(os.path.join(SOURCES, dossier), os.path.join(cls.racine, dossier), ignore=garder)
        cls.liste = os.path.join(cls.temp.name, 'attente.txt')
        shutil.copyfile(LISTE, cls.liste)
        with open(cls.liste, encoding='utf-8') as f:
            lignes = [l.rstrip('\n').split('\t') for l in f if l.strip() and not l.startswith('#')]
        # a listed file and a name it calls
        cls.fichier, cls.nom = next((f, n) for f, n in lignes if n.startswith('Stockage') and f.endswith('.cpp'))

    @classmethod
    def tearDownClass(cls):
        cls.temp.cleanup()

    def modifier(self, changer):
        chemin = os.path.join(self.racine, self.fichier)
        with open(chemin, encoding='utf-8', errors='surrogateescape') as f:
            avant = f.read()
        try:
            with open(chemin, 'w', encoding='utf-8', errors='surrogateescape') as f:
                f.write(changer(avant))
            return executer(self.racine, self.liste)
        finally:
            with open(chemin, 'w', encoding='utf-8', errors='surrogateescape') as f:
                f.write(avant)

    def test_la_copie_passe(self):
        rc, sortie = executer(self.racine, self.liste)
        self.assertEqual(rc, 0, sortie)

    def test_une_ligne_ajoutee_echoue(self):
        for nom, ligne in [('a call', 'static const bool kAjout = StockageAllerAuRecord(nullptr, 1);'),
                           ('a saved position', 'static void Ajout(TTableStockage* t) { TPositionSauvee p(t); }')]:
            with self.subTest(nom):
                rc, sortie = self.modifier(lambda texte: texte + ligne + '\n')
                self.assertEqual(rc, 1, sortie)
                self.assertIn(self.fichier + ':', sortie)
                self.assertIn('where the list allows', sortie)

    def test_un_site_ote_doit_quitter_la_liste(self):
        def oter(texte):
            # the first line whose code, not a comment, makes the call
            code = _module.code_seul(texte).split('\n')
            lignes = texte.split('\n')
            n = next(i for i, l in enumerate(code) if re.search(r'\b' + self.nom + r'\b', l))
            lignes[n] = re.sub(r'\b' + self.nom + r'\b', 'Retire' + self.nom, lignes[n], count=1)
            return '\n'.join(lignes)

        rc, sortie = self.modifier(oter)
        self.assertEqual(rc, 1, sortie)
        self.assertIn(f'{self.fichier} {self.nom} is listed', sortie)
        self.assertIn('take 1 of its lines off', sortie)


if __name__ == '__main__':
    unittest.main()
