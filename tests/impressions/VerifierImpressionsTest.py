#!/usr/bin/env python3
"""The check that printouts read no screen, run over small planted trees.

VerifierImpressionsTest.py <scripts/verifier-impressions.py>"""
import os
import subprocess
import sys
import tempfile
import unittest

SCRIPT = sys.argv.pop(1) if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), '..', '..', 'scripts',
                                                                  'verifier-impressions.py')
DOSSIERS = ['people', 'dialogs', 'schoollife', 'homework', 'printouts', 'imports', 'guidance']

ENTETES = {
    'schoollife/absence/EcnAffGrille.h': 'class TFicheGrille {};\n',
    'homework/EcranCharge.h': 'struct Charge {};\n',
    'schoollife/pupil/RecapEcran.h': 'struct Recap {};\n',
    'dialogs/PanelEleves.h': 'class TPanelEleves : public vcl::TFrame {};\n',
    'dialogs/Periode.h': 'class TFichePeriode : public vcl::TForm {};\n',
    'schoollife/followup/VueSuivis.h': 'class TFicheVueSuivis : public vcl::TForm {};\n',
    'people/ListesRessources.h': 'class TFicheListeRessources : public QWidget {};\n',
    'schoollife/followup/ListeSuivis.h': 'class TFicheListeSuivis final : public TFicheVueSuivis {};\n',
    'schoollife/pupil/LignesRecap.h': 'struct LigneRecap { int Eleve; };\n',
    'schoollife/pupil/ImpRecap.h': 'class TFicheImpRecap : public vcl::TForm {};\n',
    'printouts/lists/EcnImpListe.h': 'class TFicheImpListe : public vcl::TForm {};\n',
    'controls/VclDialogue.h': 'class TDialogue : public vcl::TForm {};\n',
}


def verifier(fichiers, attente=''):
    with tempfile.TemporaryDirectory() as racine:
        for chemin, texte in {**ENTETES, **fichiers}.items():
            complet = os.path.join(racine, chemin)
            os.makedirs(os.path.dirname(complet), exist_ok=True)
            with open(complet, 'w', encoding='utf-8') as f:
                f.write(texte)
        liste = os.path.join(racine, 'attente.txt')
        with open(liste, 'w', encoding='utf-8') as f:
            f.write(attente)
        r = subprocess.run([sys.executable, SCRIPT, racine, liste] + DOSSIERS, capture_output=True, text=True)
        return r.returncode, r.stdout + r.stderr


def inclut(entete):
    return f'// a printout\n#include "{entete}"\n'


class Impressions(unittest.TestCase):
    def test_un_ecran_inclus_est_refuse(self):
        cas = [
            # (what, the unit, the header it includes)
            ('a screen named Ecn', 'schoollife/pupil/ImpRecap.cpp', 'schoollife/absence/EcnAffGrille.h'),
            ('a screen named Ecran', 'homework/ImpCharge.cpp', 'homework/EcranCharge.h'),
            ('a screen named ...Ecran.h', 'schoollife/pupil/ImpRecap.h', 'schoollife/pupil/RecapEcran.h'),
            ('a frame', 'schoollife/pupil/ImpRecap.cpp', 'dialogs/PanelEleves.h'),
            ('a form', 'guidance/ImpVoeux.cpp', 'dialogs/Periode.h'),
            ('a form derived from a form', 'schoollife/followup/ImpSuivis.cpp', 'schoollife/followup/ListeSuivis.h'),
            ('a widget', 'homework/ImpCharge.cpp', 'people/ListesRessources.h'),
            ('from a file of printouts/', 'printouts/dispatch/Lancement.cpp', 'dialogs/PanelEleves.h'),
        ]
        for nom, unite, entete in cas:
            with self.subTest(nom):
                rc, sortie = verifier({unite: inclut(entete)})
                self.assertEqual(rc, 1, sortie)
                self.assertIn(f'{unite}:2: a printout includes the screen header {entete}', sortie)

    def test_ce_qui_n_est_pas_un_ecran_passe(self):
        fichiers = {
            'schoollife/pupil/ImpRecap.cpp': ''.join(inclut(e) for e in (
                'schoollife/pupil/ImpRecap.h', 'schoollife/pupil/LignesRecap.h', 'printouts/lists/EcnImpListe.h',
                'controls/VclDialogue.h')),
            # an import is no printout, a screen includes what it likes
            'imports/ImportEleves.cpp': inclut('dialogs/PanelEleves.h'),
            'schoollife/pupil/EcnRecap.cpp': inclut('schoollife/pupil/ImpRecap.h') + inclut('dialogs/PanelEleves.h'),
        }
        rc, sortie = verifier(fichiers)
        self.assertEqual(rc, 0, sortie)

    def test_la_liste_ne_fait_que_diminuer(self):
        plante = {'schoollife/pupil/ImpRecap.cpp': inclut('dialogs/PanelEleves.h')}
        ligne = 'schoollife/pupil/ImpRecap.cpp\tdialogs/PanelEleves.h\n'
        self.assertEqual(verifier(plante, '# waiting\n' + ligne)[0], 0)
        rc, sortie = verifier(plante, ligne + 'schoollife/pupil/ImpRecap.cpp\tdialogs/Periode.h\n')
        self.assertEqual(rc, 1, sortie)
        self.assertIn('no longer includes dialogs/Periode.h: take it off the list', sortie)


if __name__ == '__main__':
    unittest.main()
