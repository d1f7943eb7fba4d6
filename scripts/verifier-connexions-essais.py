#!/usr/bin/env python3
"""What the login sets, tests get through the login: no test source assigns the access mode, the
connected user or teacher, the consultation mode's features or a rights slot of the administration
ports, nor a whole port (a copy assigned back), in any form: `=` or a compound assignment, `++`/`--`,
std::exchange or std::swap, a name written `tvl::X` or `::tvl::X`, or a name bound to it by
reference or pointer. Nor does a test give a user a group or a password behind the screens: the
users-base routines that do it are called by the accounts' fixtures and by the tests of the users
base and its screens alone. A line that truly needs such a seam says why on that line or the line
above, after the marker "seam:". The files that still wait for their login are listed, each with its
reason, in the list given; a listed file that no longer does any of it must leave the list.

verifier-connexions-essais.py <tests dir> <waiting list>

Prints each fault as file:line and exits 1 when there is one."""
import os
import re
import sys

# The names that a login sets, whole: the access mode flags, the connected user and teacher, the
# head-teacher flag, the consultation mode's features.
NOMS = (r'G_ModeModification|ModeAcces|ProfesseurConnecte|IdentProfesseurConnecte|ProfesseurConnecteEstProfPrincipal'
        r'|G_CodeUtilisateurConnecte|FonctionnalitesConsultationCourantes')
# The ports whose slots are rights: those slots, and the ports themselves assigned whole.
PORTS = r'Administration(?:Ecrans|Donnees)'
# The rights slots of the administration's ports (AdministrationEcrans, AdministrationDonnees) and
# of the consultation mode's features.
SLOTS = (r'Autoris\w*|Est(?:Administrateur|Superviseur|ModeEnseignant|ProfPrincipal|Utilisateur|AccesAbsences)\w*'
         r'|Acces(?:Modification|Consultation)|GroupeEnConsultation|ModeModification|DrapeauProfesseurConnecte'
         r'|SaisieAppreciation\w*|NombreSemaines\w*Acces\w*')
# `=` and the compound assignments, not `==`.
AFFECTE = r'\s*(?:[-+*/%&|^]|<<|>>)?=(?!=)'
DEBUT = r'(?<![\w.>])'


def cible(nom_ou_port, slots=True):
    """A pattern for what may be written: the name itself, or one of its slots."""
    if slots:
        return r'(?:(?:' + nom_ou_port + r')(?:\s*(?:\.|->)\s*(?:' + SLOTS + r')|\s*\.\*\s*\w+)?)'
    return r'(?:' + nom_ou_port + r')'


def motif_ecriture(cibles):
    """Any form of a write to one of the targets (a pattern matched on code with `tvl::` taken off)."""
    c = cibles
    return re.compile(DEBUT + c + AFFECTE
                      + r'|' + DEBUT + c + r'\s*(?:\+\+|--)'
                      + r'|(?:\+\+|--)\s*' + c + r'\b'
                      + r'|\bstd\s*::\s*(?:exchange|swap)\s*\(\s*' + c + r'\s*[,)]'
                      + r'|\bstd\s*::\s*swap\s*\([^;]*,\s*' + c + r'\s*\)')


# The consultation mode's features are rights, every one of them.
ECRITURE = motif_ecriture(r'(?:' + cible(NOMS, slots=False) + r'|' + cible(PORTS)
                          + r'|FonctionnalitesConsultationCourantes\s*(?:\.|->)\s*\w+)')

# A name bound to one of them (`auto& a = AdministrationEcrans;`, `auto* p = &ModeAcces;`): what is
# written through it is written to them.
ALIAS = re.compile(r'&\s*(\w+)\s*(?:=|\{|\()\s*(?:' + NOMS + r'|' + PORTS + r')\s*[;})]'
                   r'|\*\s*(\w+)\s*(?:=|\{|\()\s*&\s*(?:' + NOMS + r'|' + PORTS + r')\s*[;})]')

# The users-base routines that give a user a group or a password: the walk of the program as the
# school uses it makes its users through the screens, so neither the walk nor a test header it
# includes calls them.
MEMBRES = re.compile(r'\b(?:AffecterUtilisateurAuProfilUtilPourPrfSrv|ChangerMotDePasseUtilisateur'
                     r'|RetirerUtilisateurDuProfil\w*|ModifierUtilisateurCourant)\s*\(')
PARCOURS = ('parcours/', 'stations/StationParcours.cpp')
INCLUSION = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.M)

DEFAUTS = re.compile(DEBUT + r'(?:' + PORTS + r')\s*=\s*\{\s*\}\s*;')
MARQUE = re.compile(r'//.*\bseam:\s*\S')
EXTENSIONS = ('.cpp', '.h')


def code_seul(ligne):
    """The line's code, its comment and string literals taken off, `::tvl::`/`tvl::`/`::` before a name
    taken off."""
    code = re.sub(r'"(?:\\.|[^"\\])*"', '""', ligne).split('//', 1)[0]
    code = re.sub(r'(?<![\w>)\]])(?:::\s*)?tvl\s*::\s*', '', code)
    return re.sub(r'(?<![\w>)\]])::\s*(?=[A-Za-z_])', '', code)


def fichiers_du_parcours(racine):
    """The walk's sources and every test header they include, directly or not (paths relative to the
    tests dir)."""
    vus, a_lire = set(), []
    for dossier, _, fichiers in os.walk(racine):
        for nom in fichiers:
            relatif = os.path.relpath(os.path.join(dossier, nom), racine).replace(os.sep, '/')
            if nom.endswith(EXTENSIONS) and any(relatif == p or (p.endswith('/') and relatif.startswith(p)) for p in PARCOURS):
                a_lire.append(relatif)
    while a_lire:
        relatif = a_lire.pop()
        if relatif in vus:
            continue
        vus.add(relatif)
        with open(os.path.join(racine, relatif), encoding='utf-8', errors='replace') as f:
            texte = f.read()
        for inclus in INCLUSION.findall(texte):
            for candidat in (os.path.normpath(os.path.join(os.path.dirname(relatif), inclus)), os.path.normpath(inclus)):
                candidat = candidat.replace(os.sep, '/')
                if os.path.isfile(os.path.join(racine, candidat)):
                    a_lire.append(candidat)
                    break
    return vus


def affectations(chemin, dans_parcours):
    """(line number, text) of each write or users-base call that no seam marker explains."""
    with open(chemin, encoding='utf-8', errors='replace') as f:
        texte = f.read()
    lignes = texte.split('\n')
    codes = [code_seul(l) for l in lignes]
    alias = sorted({a for paire in ALIAS.findall('\n'.join(codes)) for a in paire if a})
    par_alias = None
    if alias:
        noms = '|'.join(alias)
        par_alias = motif_ecriture(r'(?:(?:' + noms + r')(?:\s*(?:\.|->)\s*\w+)?|\*\s*(?:' + noms + r'))')
    trouvees = []
    for i, code in enumerate(codes):
        # the binding itself is no write; a port put to its defaults (a program without the
        # administration) forces no right
        lie = ALIAS.sub('', code)
        code = DEFAUTS.sub('', code)
        if not (ECRITURE.search(code) or (par_alias and par_alias.search(lie))
                or (dans_parcours and MEMBRES.search(code))):
            continue
        if MARQUE.search(lignes[i]) or (i > 0 and MARQUE.search(lignes[i - 1])):
            continue
        trouvees.append((i + 1, lignes[i].strip()))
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
    parcours = fichiers_du_parcours(racine)
    for dossier, _, fichiers in os.walk(racine):
        for nom in sorted(fichiers):
            if not nom.endswith(EXTENSIONS):
                continue
            chemin = os.path.join(dossier, nom)
            relatif = os.path.relpath(chemin, racine).replace(os.sep, '/')
            trouvees = affectations(chemin, relatif in parcours)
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
