#!/usr/bin/env python3
"""Windows read values, not the record store's cursor: no record-store call and no saved position in a
window folder but the sites still listed, a list that only shrinks.

verifier-curseurs.py <source dir> <list of sites still to move> <folder>...

A site is, in the code of the .h/.cpp files of the given folders (comments and literals left out):
  - a name of the record store's interface, every `Stockage...` name its headers (recordstore/*.h)
    declare: a call, a cursor move, the status read after one;
  - a TPositionSauvee, the cursor saved around a walk;
  - a cursor move of a table unit (tables/UniteTable.h): SauverPosition, RestaurerPosition,
    TrouverParIdent, TrouverParCleFichier called on anything, Chercher and Parcourir called on a unit
    (Unite...() or a name the file binds to one), the walks ParcourirNumeros and ParcourirIndex.

The list names the sites still to move, one a line: the file's path, a tab, the name; a file with
three calls of a name has three such lines. '#' starts a comment. A site beyond the list's lines is a
fault, and so is a listed site that is gone, so that the list only shrinks. The folders known when the
list was made are written below: a line for a file outside them is a fault too, so that a window
folder made after starts with no site. Prints, per folder, the sites left and the saved positions
among them. Exits 1 on a fault, after listing them all."""
import collections
import glob
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from sources_verifiees import lignes_de_liste, sources  # noqa: E402

EXTENSIONS = ('.h', '.cpp')
# The window folders that held sites when the list was made; any other starts empty.
DOSSIERS_CONNUS = ('people', 'dialogs', 'print', 'marks', 'printouts', 'schoollife', 'homework', 'timetable',
                   'imports', 'admin', 'app')
POSITION = 'TPositionSauvee'
# Cursor moves of a unit whose names no other class of the windows uses.
MOUVEMENTS_UNITE = ('SauverPosition', 'RestaurerPosition', 'TrouverParIdent', 'TrouverParCleFichier')
# Cursor moves whose names other classes use too: counted on a unit only.
MOUVEMENTS_UNITE_AMBIGUS = ('Chercher', 'Parcourir')
PARCOURS = ('ParcourirNumeros', 'ParcourirIndex')


# A comment, a raw string, a string or a character literal, in the order they are tried.
JETON = re.compile(r'//[^\n]*|/\*.*?(?:\*/|\Z)|(?<![\w])R"([^(\s]*)\(.*?(?:\)\1"|\Z)'
                   r'|"(?:\\.|[^"\\\n])*(?:"|$)|\'(?:\\.|[^\'\\\n])*(?:\'|$)', re.S | re.M)


def code_seul(texte):
    """The text with its comments, string and character literals blanked, line breaks kept."""
    def blanc(m):
        t = m.group(0)
        garde = '' if t[0] == '/' else '""' if t[0] == 'R' else t[0] * 2
        return garde + '\n' * t.count('\n')
    return JETON.sub(blanc, texte)


def noms_du_stockage(racine):
    """The `Stockage...` names the record store's headers declare."""
    noms = set()
    for chemin in glob.glob(os.path.join(racine, 'recordstore', '*.h')):
        with open(chemin, encoding='utf-8', errors='surrogateescape') as flux:
            noms.update(re.findall(r'\bStockages?[A-Z]\w*', code_seul(flux.read())))
    return noms


def motifs(noms):
    appel = r'\s*(?:<[^;{}()]*>)?\s*\('
    return {
        'stockage': re.compile(r'\b(' + '|'.join(sorted(noms, key=len, reverse=True)) + r')\b') if noms else None,
        'position': re.compile(r'\b(' + POSITION + r')\b'),
        'unite': re.compile(r'(?:\.|->)\s*(' + '|'.join(MOUVEMENTS_UNITE) + r')' + appel),
        'parcours': re.compile(r'(?<![\w.>:])(?:(?:::\s*)?tvl\s*::\s*)?(' + '|'.join(PARCOURS) + r')' + appel),
        'ambigu': re.compile(r'(\bUnite\w*\s*\(\s*\)|\b\w+)\s*(?:\.|->)\s*(' + '|'.join(MOUVEMENTS_UNITE_AMBIGUS)
                             + r')' + appel),
    }


# The names a file binds to a unit: `TUniteTable& u`, `const TUniteTable* u`, `auto& u = UniteX();`.
LIEN_UNITE = re.compile(r'\bTUniteTable\s*(?:const\s*)?[&*]\s*(\w+)'
                        r'|\bauto\s*(?:const\s*)?[&*]\s*(\w+)\s*=\s*&?\s*(?:(?:::\s*)?tvl\s*::\s*)?Unite\w*\s*\(\s*\)')


def sites_du_texte(texte, m):
    """(line, name) of each site of a file's text."""
    code = code_seul(texte)
    unites = {a or b for a, b in LIEN_UNITE.findall(code)}
    for numero, ligne in enumerate(code.split('\n'), 1):
        for cle in ('stockage', 'position', 'unite', 'parcours'):
            if m[cle]:
                for trouve in m[cle].finditer(ligne):
                    yield numero, trouve.group(1)
        for trouve in m['ambigu'].finditer(ligne):
            recepteur = trouve.group(1)
            if recepteur.startswith('Unite') and recepteur.endswith(')') or recepteur in unites:
                yield numero, trouve.group(2)


def sites(racine, dossiers):
    m = motifs(noms_du_stockage(racine))
    for relatif, texte in sources(racine, dossiers, EXTENSIONS):
        for ligne, nom in sites_du_texte(texte, m):
            yield relatif, ligne, nom


def lire_liste(chemin):
    """The listed sites, counted by (file, name), and the faults of the list itself."""
    liste, fautes = collections.Counter(), []
    for numero, fichier, nom in lignes_de_liste(chemin):
        if not nom:
            fautes.append(f'{chemin}:{numero}: a line is the file, a tab, the name')
        elif fichier.split('/', 1)[0] not in DOSSIERS_CONNUS:
            fautes.append(f'{chemin}:{numero}: {fichier} is in a folder made after the list: it starts with no site')
        else:
            liste[(fichier, nom)] += 1
    return liste, fautes


def main(args):
    if len(args) < 3:
        print(__doc__)
        return 2
    racine, chemin_liste, dossiers = args[0], args[1], args[2:]
    liste, fautes = lire_liste(chemin_liste)
    lignes = collections.defaultdict(list)
    for fichier, ligne, nom in sites(racine, dossiers):
        lignes[(fichier, nom)].append(ligne)
    for (fichier, nom), ou in sorted(lignes.items()):
        permis = liste.get((fichier, nom), 0)
        if len(ou) > permis:
            quoi = 'saved position' if nom == POSITION else 'record-store call'
            fautes.append(f'{fichier}:{ou[0]}: {len(ou)} of {nom} (lines {", ".join(map(str, ou))}) where the list '
                          f'allows {permis}: a {quoi} in a window; read the rows as values (LireEnregistrement, '
                          f'a row struct) or ask the data layer')
    for (fichier, nom), permis in sorted(liste.items()):
        reste = len(lignes.get((fichier, nom), []))
        if reste < permis:
            fautes.append(f'{chemin_liste}: {fichier} {nom} is listed {permis} times and left {reste}: '
                          f'take {permis - reste} of its lines off the list')
    par_dossier = collections.defaultdict(lambda: [0, 0])
    for (fichier, nom), ou in lignes.items():
        compte = par_dossier[fichier.split('/', 1)[0]]
        compte[0 if nom != POSITION else 1] += len(ou)
    for dossier in dossiers:
        appels, positions = par_dossier.get(dossier, (0, 0))
        print(f'{dossier}: {appels} record-store calls, {positions} saved positions')
    for f in fautes:
        print(f)
    print(f'{sum(liste.values())} sites still to move, {len(fautes)} faults')
    return 1 if fautes else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
