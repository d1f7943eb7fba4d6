#!/usr/bin/env python3
"""Writes the pupils file (BEE_ELEVES) and the guardians file (BEE_RESPONSABLES) of a large school
byte by byte from a readable description, so that the import's tests and benchmark read files that
the program's own XML writer did not make.

agrandir-extrait.py DESCRIPTION DEST [--eleves N] [--taille 8.5M]

DESCRIPTION is a file like tests/data/eleves/agrandi.txt (its comments say what each setting
means); DEST a folder that receives Eleves.xml, Responsables.xml and Structures.xml (the divisions
and groups that the pupils' structures name, so that a transfer places them). --eleves N replaces the count
of the description; --taille finds the count of pupils that brings the pupils file to that size
(K, M: 1,000 and 1,000,000 bytes). The same description and count give the same bytes.

Identifiers are written as attributes for even pupils and as child elements for odd ones (the
import reads both); dates are day/month/year; the addresses come after the pupils and persons they
belong to, as in the ministry's files, so every address closing finds its pupils or persons."""
import os
import random
import shlex
import sys


class Erreur(Exception):
    pass


CLES_LISTES = {'divisions', 'groupes', 'mef', 'matieres', 'modalite', 'regime', 'provenance', 'bourse', 'pays',
               'departement', 'communes', 'parente', 'profession', 'noms', 'prenoms', 'rues'}
CLES_TEXTES = {'uaj', 'date_export', 'annee', 'codage'}
CLES_NOMBRES = {'graine', 'eleves', 'fratries', 'boursiers', 'seul_resp'}


def lire_description(chemin):
    d = {}
    with open(chemin, encoding='utf-8') as f:
        for numero, ligne in enumerate(f, 1):
            mots = shlex.split(ligne, comments=True)
            if not mots:
                continue
            cle, valeurs = mots[0], mots[1:]
            if not valeurs:
                raise Erreur(f'{chemin}:{numero}: {cle} sans valeur')
            if cle in CLES_LISTES:
                d[cle] = valeurs
            elif cle in CLES_TEXTES:
                d[cle] = valeurs[0]
            elif cle in CLES_NOMBRES:
                try:
                    d[cle] = int(valeurs[0])
                except ValueError:
                    raise Erreur(f'{chemin}:{numero}: {cle} attend un nombre, pas {valeurs[0]!r}')
            else:
                raise Erreur(f'{chemin}:{numero}: réglage inconnu {cle!r}')
    manquants = (CLES_LISTES | CLES_TEXTES | CLES_NOMBRES) - d.keys()
    if manquants:
        raise Erreur(f'{chemin}: il manque {", ".join(sorted(manquants))}')
    return d


def echapper(texte):
    return texte.replace('&', '&amp;').replace('<', '&lt;').replace('>', '&gt;').replace('"', '&quot;')


class Ecrivain:
    """The text of one file, built as a list of pieces and encoded once at the end."""

    def __init__(self):
        self.morceaux = []

    def ligne(self, retrait, texte):
        self.morceaux.append('  ' * retrait + texte + '\n')

    def champs(self, retrait, paires):
        for nom, valeur in paires:
            if valeur is not None:
                self.ligne(retrait, f'<{nom}>{echapper(valeur)}</{nom}>')

    def ouvrir(self, retrait, element, ident, n):
        """An article element whose identifier is an attribute (even n) or its first child (odd n)."""
        nom, valeur = ident
        if n % 2 == 0:
            self.ligne(retrait, f'<{element} {nom}="{echapper(valeur)}">')
        else:
            self.ligne(retrait, f'<{element}>')
            self.champs(retrait + 1, [ident])

    def octets(self, codage):
        return ''.join(self.morceaux).encode(codage)


def date(jour, mois, annee):
    return f'{jour:02d}/{mois:02d}/{annee:04d}'


def familles(d, nombre):
    """One family per group of siblings: (first pupil, pupils, one guardian only)."""
    alea = random.Random(d['graine'])
    resultat, n = [], 0
    while n < nombre:
        taille = 1
        while n + taille < nombre and alea.randrange(100) < d['fratries']:
            taille += 1
        resultat.append((n, taille, alea.randrange(100) < d['seul_resp']))
        n += taille
    return resultat


def parametres(e, d):
    e.ligne(1, '<PARAMETRES>')
    e.champs(2, [('UAJ', d['uaj']), ('ANNEE_SCOLAIRE', d['annee']), ('DATE_EXPORT', d['date_export'])])
    e.ligne(1, '</PARAMETRES>')


def entete(e, d, racine):
    e.ligne(0, f'<?xml version="1.0" encoding="{d["codage"]}"?>')
    e.ligne(0, f'<{racine} VERSION="1.0">')
    parametres(e, d)
    e.ligne(1, '<DONNEES>')


def fin(e, racine):
    e.ligne(1, '</DONNEES>')
    e.ligne(0, f'</{racine}>')


def choisir(liste, n):
    return liste[n % len(liste)]


def adresse(e, d, ident, n):
    e.ouvrir(3, 'ADRESSE', ('ADRESSE_ID', ident), n)
    commune = choisir(d['communes'], n)
    e.champs(4, [('LIGNE1_ADRESSE', f'{n % 97 + 1} {choisir(d["rues"], n)}'),
                 ('LIGNE2_ADRESSE', f'Bâtiment {chr(ord("A") + n % 6)}' if n % 5 == 0 else None),
                 ('CODE_POSTAL', f'99{n % 900 + 100}'), ('CODE_COMMUNE_INSEE', commune),
                 ('LIBELLE_POSTAL', 'SAINT-ESSAI' if commune == d['communes'][0] else 'BOURG-TÉMOIN'),
                 ('CODE_PAYS', d['pays'][0]), ('LL_PAYS', 'FRANCE'), ('CODE_DEPARTEMENT', d['departement'][0])])
    e.ligne(3, '</ADRESSE>')


def ecrire_eleves(d, nombre):
    e = Ecrivain()
    entete(e, d, 'BEE_ELEVES')
    fams = familles(d, nombre)
    adresse_de = {}
    for numero, (premier, taille, _) in enumerate(fams):
        for k in range(premier, premier + taille):
            adresse_de[k] = str(100000 + numero)
    alea = random.Random(d['graine'] + 1)
    annee = int(d['annee'])

    e.ligne(2, '<ELEVES>')
    for n in range(nombre):
        ident = str(200000 + n)
        nom = choisir(d['noms'], int(adresse_de[n]))  # siblings share their family's name
        e.ouvrir(3, 'ELEVE', ('ELEVE_ID', ident), n)
        e.champs(4, [('ELENOET', str(9000 + n)), ('ID_NATIONAL', f'{n:09d}AB'), ('NOM', nom),
                     ('PRENOM', choisir(d['prenoms'], n * 7 + 3)),
                     ('PRENOM2', choisir(d['prenoms'], n * 3 + 1) if n % 3 == 0 else None),
                     ('DATE_NAISS', date(alea.randint(1, 28), alea.randint(1, 12), annee - 11 - n % 4)),
                     ('DOUBLEMENT', 'N'), ('CODE_SEXE', str(1 + n % 2)),
                     ('CODE_PAYS', d['pays'][0]), ('CODE_PAYS_NAT', d['pays'][0]),
                     ('CODE_DEPARTEMENT_NAISS', d['departement'][0]),
                     ('CODE_COMMUNE_INSEE_NAISS', choisir(d['communes'], n)), ('VILLE_NAISS', None),
                     ('ACCEPTE_SMS', '1' if n % 4 else '0'),
                     ('TEL_PORTABLE', f'06{n:08d}' if n % 2 else None),
                     ('MEL', f'eleve{n}@essai.test' if n % 3 == 1 else None),
                     ('DATE_MODIFICATION', date(1 + n % 28, 6, annee)),
                     ('DATE_ENTREE', date(1, 9, annee - n % 4)),
                     ('CODE_REGIME', f' {choisir(d["regime"], n)} '),
                     ('CODE_MEF', choisir(d['mef'], n)), ('CODE_PROVENANCE', choisir(d['provenance'], n)),
                     ('ADHESION_TRANSPORT', '1' if n % 5 == 0 else '0'),
                     ('ADRESSE_ID', adresse_de[n])])
        e.ligne(4, '<SCOLARITE_AN_DERNIER>')
        e.champs(5, [('CODE_MEF', choisir(d['mef'], n)), ('CODE_STRUCTURE', choisir(d['divisions'], n + 3)),
                     ('CODE_RNE', d['uaj']), ('DENOM_PRINC', 'COLLEGE'), ('DENOM_COMPL', 'DES ESSAIS'),
                     ('CODE_COMMUNE_INSEE', choisir(d['communes'], 0)), ('LL_COMMUNE_INSEE', 'SAINT-ESSAI')])
        e.ligne(4, '</SCOLARITE_AN_DERNIER>')
        e.ligne(3, '</ELEVE>')
    e.ligne(2, '</ELEVES>')

    e.ligne(2, '<OPTIONS>')
    for n in range(nombre):
        e.ouvrir(3, 'OPTION', ('ELEVE_ID', str(200000 + n)), n)
        e.champs(4, [('ELENOET', str(9000 + n))])
        for rang, matiere in enumerate(d['matieres'], 1):
            e.ligne(4, '<OPTIONS_ELEVE>')
            e.champs(5, [('NUM_OPTION', str(rang)), ('CODE_MODALITE_ELECT', choisir(d['modalite'], n)),
                         ('CODE_MATIERE', matiere)])
            e.ligne(4, '</OPTIONS_ELEVE>')
        e.ligne(3, '</OPTION>')
    e.ligne(2, '</OPTIONS>')

    e.ligne(2, '<STRUCTURES>')
    for n in range(nombre):
        e.ouvrir(3, 'STRUCTURES_ELEVE', ('ELEVE_ID', str(200000 + n)), n)
        e.champs(4, [('ELENOET', str(9000 + n))])
        structures = [(choisir(d['divisions'], n), 'D')]
        if n % 3 == 0:
            structures.append((choisir(d['groupes'], n // 3), 'G'))
        for code, genre in structures:
            e.ligne(4, '<STRUCTURE>')
            e.champs(5, [('CODE_STRUCTURE', code + ('  ' if n % 7 == 0 else '')), ('TYPE_STRUCTURE', genre)])
            e.ligne(4, '</STRUCTURE>')
        e.ligne(3, '</STRUCTURES_ELEVE>')
    e.ligne(2, '</STRUCTURES>')

    e.ligne(2, '<ADRESSES>')
    for numero, _ in enumerate(fams):
        adresse(e, d, str(100000 + numero), numero)
    e.ligne(2, '</ADRESSES>')

    e.ligne(2, '<BOURSES>')
    alea = random.Random(d['graine'] + 2)
    for n in range(nombre):
        if alea.randrange(100) < d['boursiers']:
            e.ouvrir(3, 'BOURSE', ('ELEVE_ID', str(200000 + n)), n)
            e.champs(4, [('ELENOET', str(9000 + n)), ('CODE_BOURSE', choisir(d['bourse'], n))])
            e.ligne(3, '</BOURSE>')
    e.ligne(2, '</BOURSES>')
    fin(e, 'BEE_ELEVES')
    return e.octets(d['codage'])


def ecrire_responsables(d, nombre):
    e = Ecrivain()
    entete(e, d, 'BEE_RESPONSABLES')
    fams = familles(d, nombre)
    personnes = []  # (ident, family number, rank in the family)
    for numero, (_, _, seul) in enumerate(fams):
        for rang in range(1 if seul else 2):
            personnes.append((str(300000 + 2 * numero + rang), numero, rang))

    e.ligne(2, '<PERSONNES>')
    for k, (ident, numero, rang) in enumerate(personnes):
        e.ouvrir(3, 'PERSONNE', ('PERSONNE_ID', ident), k)
        e.champs(4, [('LC_CIVILITE', 'MME' if rang == 0 else 'M.'), ('LL_CIVILITE', 'Madame' if rang == 0 else 'Monsieur'),
                     ('NOM', choisir(d['noms'], 100000 + numero)), ('PRENOM', choisir(d['prenoms'], k * 5 + 2)),
                     ('TEL_PERSONNEL', f'02{k:08d}'), ('TEL_PORTABLE', f'07{k:08d}' if k % 2 else None),
                     ('ACCEPTE_SMS', '1'), ('MEL', f'parent{k}@essai.test'), ('COMMUNICATION_ADRESSE', '1'),
                     ('ADRESSE_ID', str(500000 + numero)), ('CODE_PROFESSION', choisir(d['profession'], k))])
        e.ligne(3, '</PERSONNE>')
    e.ligne(2, '</PERSONNES>')

    e.ligne(2, '<RESPONSABLES>')
    k = 0
    for numero, (premier, taille, seul) in enumerate(fams):
        for eleve in range(premier, premier + taille):
            for rang in range(1 if seul else 2):
                e.ligne(3, '<RESPONSABLE_ELEVE>')
                e.champs(4, [('ELEVE_ID', str(200000 + eleve)), ('PERSONNE_ID', str(300000 + 2 * numero + rang)),
                             ('RESP_LEGAL', str(rang + 1)), ('CODE_PARENTE', choisir(d['parente'], rang)),
                             ('RESP_FINANCIER', '1' if rang == 0 else '0'), ('PERS_PAIEMENT', '1' if rang == 0 else '0'),
                             ('PERS_CONTACT', '1')])
                e.ligne(3, '</RESPONSABLE_ELEVE>')
                k += 1
    e.ligne(2, '</RESPONSABLES>')

    e.ligne(2, '<ADRESSES>')
    for numero, _ in enumerate(fams):
        adresse(e, d, str(500000 + numero), numero)
    e.ligne(2, '</ADRESSES>')
    fin(e, 'BEE_RESPONSABLES')
    return e.octets(d['codage'])


def ecrire_structures(d):
    e = Ecrivain()
    entete(e, d, 'BEE_STRUCTURES')
    e.ligne(2, '<DIVISIONS>')
    for n, code in enumerate(d['divisions']):
        e.ouvrir(3, 'DIVISION', ('CODE_STRUCTURE', code), n)
        e.champs(4, [('LIBELLE_LONG', f'DIVISION {code}'), ('CODE_RNE', d['uaj'])])
        e.ligne(4, '<MEFS_APPARTENANCE>')
        e.ligne(5, f'<MEF_APPARTENANCE CODE_MEF="{echapper(choisir(d["mef"], n))}"/>')
        e.ligne(4, '</MEFS_APPARTENANCE>')
        e.ligne(3, '</DIVISION>')
    e.ligne(2, '</DIVISIONS>')
    e.ligne(2, '<GROUPES>')
    for n, code in enumerate(d['groupes']):
        e.ouvrir(3, 'GROUPE', ('CODE_STRUCTURE', code), n)
        e.champs(4, [('LIBELLE_LONG', f'GROUPE {code}')])
        e.ligne(3, '</GROUPE>')
    e.ligne(2, '</GROUPES>')
    fin(e, 'BEE_STRUCTURES')
    return e.octets(d['codage'])


def taille_de(texte):
    facteurs = {'K': 1000, 'M': 1000 * 1000}
    texte = texte.strip().upper().rstrip('O').rstrip('B')
    facteur = facteurs.get(texte[-1:], 1)
    try:
        return int(float(texte.rstrip('KM')) * facteur)
    except ValueError:
        raise Erreur(f'taille illisible: {texte!r}')


def nombre_pour_taille(d, cible):
    """The smallest count of pupils whose file reaches the size (the size grows with the count)."""
    bas, haut = 1, 1
    while len(ecrire_eleves(d, haut)) < cible:
        bas, haut = haut, haut * 2
    while bas < haut:
        milieu = (bas + haut) // 2
        if len(ecrire_eleves(d, milieu)) < cible:
            bas = milieu + 1
        else:
            haut = milieu
    return haut


def main(arguments):
    positionnels, eleves, taille = [], None, None
    i = 0
    while i < len(arguments):
        a = arguments[i]
        if a in ('--eleves', '--taille') and i + 1 < len(arguments):
            if a == '--eleves':
                eleves = int(arguments[i + 1])
            else:
                taille = taille_de(arguments[i + 1])
            i += 2
        else:
            positionnels.append(a)
            i += 1
    if len(positionnels) != 2:
        raise Erreur(__doc__.split('\n\n')[1])
    description, dest = positionnels
    d = lire_description(description)
    nombre = nombre_pour_taille(d, taille) if taille else (eleves or d['eleves'])
    os.makedirs(dest, exist_ok=True)
    for nom, octets in (('Eleves.xml', ecrire_eleves(d, nombre)), ('Responsables.xml', ecrire_responsables(d, nombre)),
                        ('Structures.xml', ecrire_structures(d))):
        with open(os.path.join(dest, nom), 'wb') as f:
            f.write(octets)
        print(f'{nom} : {nombre} élèves, {len(octets)} octets')


if __name__ == '__main__':
    try:
        main(sys.argv[1:])
    except Erreur as e:
        print(e, file=sys.stderr)
        sys.exit(1)
