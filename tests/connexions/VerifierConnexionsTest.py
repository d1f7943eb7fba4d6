#!/usr/bin/env python3
"""The check of the state a login sets, run over small planted trees: each way of setting it by hand
is refused, reading it or guarding it is let through.

VerifierConnexionsTest.py <scripts/verifier-connexions-essais.py>"""
import os
import subprocess
import sys
import tempfile
import unittest

SCRIPT = sys.argv.pop(1) if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), '..', '..', 'scripts',
                                                                  'verifier-connexions-essais.py')


def verifier(fichiers, attente=''):
    """Writes `fichiers` ({path: text}) in a temporary tests tree with that waiting list and runs the
    check; its exit code and what it printed."""
    with tempfile.TemporaryDirectory() as racine:
        for chemin, texte in fichiers.items():
            complet = os.path.join(racine, 'tests', chemin)
            os.makedirs(os.path.dirname(complet), exist_ok=True)
            with open(complet, 'w', encoding='utf-8') as f:
                f.write(texte)
        liste = os.path.join(racine, 'attente.txt')
        with open(liste, 'w', encoding='utf-8') as f:
            f.write(attente)
        r = subprocess.run([sys.executable, SCRIPT, os.path.join(racine, 'tests'), liste], capture_output=True, text=True)
        return r.returncode, r.stdout + r.stderr


def essai(corps):
    return 'void Essai() {\n' + corps + '\n}\n'


class Connexions(unittest.TestCase):
    def test_chaque_forme_est_refusee(self):
        formes = [
            ('the access mode', 'ModeAcces = kAccesConsultation;'),
            ('a name written ::tvl::', '::tvl::ModeAcces = 2;'),
            ('a name written tvl::', 'tvl::G_ModeModification = false;'),
            ('the connected teacher\'s ident', 'IdentProfesseurConnecte = 3;'),
            ('the head-teacher flag', 'tvl::ProfesseurConnecteEstProfPrincipal = c.principal;'),
            ('the connected user\'s code', 'G_CodeUtilisateurConnecte = "ENS";'),
            ('the consultation features whole', 'FonctionnalitesConsultationCourantes = copie;'),
            ('a consultation feature', 'FonctionnalitesConsultationCourantes.AccesNotes = true;'),
            ('a compound assignment', 'ModeAcces |= 2;'),
            ('an addition', 'tvl::ProfesseurConnecte += 1;'),
            ('an increment before', '++ProfesseurConnecte;'),
            ('a decrement after', 'ProfesseurConnecte--;'),
            ('std::exchange', 'const auto avant = std::exchange(tvl::ModeAcces, 0);'),
            ('std::swap', 'std::swap(ModeAcces, autre);'),
            ('std::swap the other way', 'std::swap(autre, ::tvl::ProfesseurConnecte);'),
            ('a rights slot', 'AdministrationEcrans.AutoriseSaisieNotes = [] { return true; };'),
            ('a slot through its member pointer', 'AdministrationDonnees.*slot = [] { return true; };'),
            ('a copied port assigned back', 'auto copie = AdministrationEcrans;\n'
             'copie.AutoriseSaisieNotes = [] { return true; };\nAdministrationEcrans = copie;'),
            ('a port bound by reference', 'auto& a = ::tvl::AdministrationEcrans;\na.EstAdministrateur = [] { return true; };'),
            ('a name bound by reference', 'auto& m = tvl::ModeAcces;\nm = 1;'),
            ('a name bound by pointer', 'uint8_t* m = &ModeAcces;\n*m = 1;'),
        ]
        for nom, ligne in formes:
            with self.subTest(nom):
                rc, sortie = verifier({'marks/Essai.cpp': essai(ligne)})
                self.assertEqual(rc, 1, sortie)
                self.assertIn('marks/Essai.cpp:', sortie)
                self.assertIn('set by hand', sortie)

    def test_lire_et_garder_passe(self):
        sain = essai('\n'.join([
            'if (ModeAcces == kAccesConsultation) return;',
            'const uint8_t m = tvl::ModeAcces;',
            'essai::GardeCrochet<uint8_t> mode{tvl::ModeAcces};',
            'essai::GardeCrochet<AdministrationPourEcrans> a{AdministrationEcrans};',
            'EXPECT_TRUE(AdministrationEcrans.AutoriseSaisieNotes());',
            'const auto& lu = AdministrationEcrans;',
            'EXPECT_FALSE(lu.EstAdministrateur());',
            'const char* t = "ModeAcces = 1";',
            '// ModeAcces = 2 in a comment',
            'AdministrationDonnees = {};',
            'AdministrationEcrans.ParametreServices = [] { return 1; };',
            'ProfesseurConnecte = 4; // seam: what the base\'s header sets',
            '// seam: the header\'s teacher, read before the tables',
            'IdentProfesseurConnecte = 4;',
        ]))
        rc, sortie = verifier({'marks/Sain.cpp': sain})
        self.assertEqual(rc, 0, sortie)

    def test_groupes_et_mots_de_passe_du_parcours(self):
        appel = 'ChangerMotDePasseUtilisateur(TMotDePasse::Coder("CHEF", {}), true);'
        groupe = 'AffecterUtilisateurAuProfilUtilPourPrfSrv(ident, groupe, profil);'
        cas = [
            # (what, files, exit code, texts the report must hold)
            ('a password set by the walk', {'parcours/Parcours.cpp': essai(appel)}, 1, ['parcours/Parcours.cpp:']),
            ('a group given in a header the walk includes',
             {'parcours/Parcours.cpp': '#include "app/Profils.h"\n', 'app/Profils.h': essai(groupe)}, 1,
             ['app/Profils.h:']),
            ('through a header that header includes',
             {'parcours/Parcours.cpp': '#include "Profils.h"\n', 'parcours/Profils.h': '#include "Comptes.h"\n',
              'Comptes.h': essai(groupe)}, 1, ['Comptes.h:']),
            ('the walk\'s station', {'stations/StationParcours.cpp': essai(appel)}, 1, ['StationParcours.cpp:']),
            ('the same routines outside the walk',
             {'admin/Comptes.cpp': essai(appel + '\n' + groupe), 'parcours/Parcours.cpp': essai('int x = 0;')}, 0, []),
        ]
        for nom, fichiers, code, attendus in cas:
            with self.subTest(nom):
                rc, sortie = verifier(fichiers)
                self.assertEqual(rc, code, sortie)
                for a in attendus:
                    self.assertIn(a, sortie)

    def test_liste_d_attente(self):
        plante = {'marks/Essai.cpp': essai('ModeAcces = 1;'), 'marks/Sain.cpp': essai('int x = 0;')}
        self.assertEqual(verifier(plante, 'marks/Essai.cpp converted next\n')[0], 0)
        rc, sortie = verifier(plante, 'marks/Essai.cpp converted next\nmarks/Sain.cpp converted\n')
        self.assertEqual(rc, 1)
        self.assertIn('marks/Sain.cpp assigns nothing any more', sortie)
        rc, sortie = verifier(plante, 'marks/Essai.cpp\n')
        self.assertEqual(rc, 1)
        self.assertIn('waits without a reason', sortie)


if __name__ == '__main__':
    unittest.main()
