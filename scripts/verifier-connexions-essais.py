#!/usr/bin/env python3
"""What the login sets, tests get through the login: no test source assigns the access mode, the
connected teacher or a rights slot of the administration ports (directly or through a name bound to
the port). A line that truly needs such a seam
says why on that line or the line above, after the marker "seam:". The files that still wait for their
login are listed, each with its reason, in the list given; a listed file that no longer assigns
anything must leave the list.

verifier-connexions-essais.py <tests dir> <waiting list>

Prints each fault as file:line and exits 1 when there is one."""
import os
import re
import sys

# The names that a login sets: the access mode flag, the connected teacher, the rights slots of the
# administration's ports (AdministrationEcrans, AdministrationDonnees).
SLOTS = (r'Autoris\w*|Est(?:Administrateur|Superviseur|ModeEnseignant|ProfPrincipal|Utilisateur|AccesAbsences)\w*'
         r'|Acces(?:Modification|Consultation)|GroupeEnConsultation|ModeModification|DrapeauProfesseurConnecte'
         r'|SaisieAppreciation\w*|NombreSemaines\w*Acces\w*')
AFFECTATION = re.compile(r'(?<![\w.:>])(?:tvl::)?(?:G_ModeModification|ModeAcces|ProfesseurConnecte)\s*=(?!=)'
                         r'|\bAdministration(?:Ecrans|Donnees)\s*\.\s*(?:' + SLOTS + r')\s*=(?!=)'
                         r'|\bAdministration(?:Ecrans|Donnees)\s*\.\*\s*\w+\s*=(?!=)')
MARQUE = re.compile(r'//.*\bseam:\s*\S')
EXTENSIONS = ('.cpp', '.h')


# A name bound to a port (`auto& a = AdministrationEcrans;`): its slots are the port's.
ALIAS = re.compile(r'&\s*(\w+)\s*=\s*(?:tvl::)?Administration(?:Ecrans|Donnees)\s*;')


def affectations(chemin):
    """(line number, text) of each assignment that no seam marker explains."""
    with open(chemin, encoding='utf-8', errors='replace') as f:
        texte = f.read()
    lignes = texte.split('\n')
    alias = sorted(set(ALIAS.findall(texte)))
    par_alias = re.compile(r'(?<![\w.:>])(?:' + '|'.join(alias) + r')\s*\.\s*(?:' + SLOTS + r')\s*=(?!=)') if alias else None
    trouvees = []
    for i, ligne in enumerate(lignes):
        code = ligne.split('//', 1)[0]
        if not AFFECTATION.search(code) and not (par_alias and par_alias.search(code)):
            continue
        if MARQUE.search(ligne) or (i > 0 and MARQUE.search(lignes[i - 1])):
            continue
        trouvees.append((i + 1, ligne.strip()))
    return trouvees


def lire_attente(chemin):
    """The waiting list: path relative to the tests dir -> reason. Blank lines and # lines are skipped."""
    attente, fautes = {}, []
    with open(chemin, encoding='utf-8') as f:
        for n, ligne in enumerate(f, 1):
            ligne = ligne.strip()
            if not ligne or ligne.startswith('#'):
                continue
            fichier, _, raison = ligne.partition(' ')
            if not raison.strip():
                fautes.append(f'{chemin}:{n}: {fichier} waits without a reason')
            attente[fichier] = raison.strip()
    return attente, fautes


def main(argv):
    if len(argv) != 3:
        print(__doc__)
        return 2
    racine, liste = argv[1], argv[2]
    attente, fautes = lire_attente(liste)
    vus = set()
    for dossier, _, fichiers in os.walk(racine):
        for nom in sorted(fichiers):
            if not nom.endswith(EXTENSIONS):
                continue
            chemin = os.path.join(dossier, nom)
            relatif = os.path.relpath(chemin, racine).replace(os.sep, '/')
            trouvees = affectations(chemin)
            if relatif in attente:
                vus.add(relatif)
                if not trouvees:
                    fautes.append(f'{liste}: {relatif} assigns nothing any more: take it off the list')
                continue
            for n, texte in trouvees:
                fautes.append(f'{chemin}:{n}: set by hand, not through the login: {texte}')
    for fichier in sorted(set(attente) - vus):
        fautes.append(f'{liste}: {fichier} does not exist')
    for f in fautes:
        print(f)
    return 1 if fautes else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
