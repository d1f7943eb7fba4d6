#!/usr/bin/env python3
"""Writes dBase III files (.DBF) byte by byte from readable descriptions, so that the tests of the
timetable product's readers run over files that the program's own writer did not make.

ecrire-dbf.py SOURCE DEST [--echelle K]

SOURCE is a folder of cases (tests/data/edt); each sub-folder holding descriptions becomes the same
sub-folder of DEST, one NAME.DBF for each NAME.DBF.txt, its own or its inherited case's. The description format is in
tests/data/edt/README.md. With --echelle K, the rows of a file that says `repeter` are written K
times, the named numeric fields moved on by the step each time (a zero stays zero)."""
import datetime
import os
import re
import shlex
import sys


class Erreur(Exception):
    pass


def date_de(texte):
    texte = texte.strip()
    if re.fullmatch(r'\d{4}-\d{2}-\d{2}', texte):
        return datetime.date.fromisoformat(texte)
    if re.fullmatch(r'\d{8}', texte):
        return datetime.date(int(texte[:4]), int(texte[4:6]), int(texte[6:]))
    raise Erreur(f'date illisible: {texte!r}')


def semaines_de(texte):
    """'1-10,12' -> {1..10, 12}; 'toutes' -> 1..52; empty -> none."""
    if texte in ('', 'aucune'):
        return set()
    if texte == 'toutes':
        return set(range(1, 53))
    numeros = set()
    for morceau in texte.split(','):
        m = re.fullmatch(r'(\d+)(?:-(\d+))?', morceau.strip())
        if not m:
            raise Erreur(f'semaines illisibles: {texte!r}')
        debut = int(m.group(1))
        fin = int(m.group(2) or debut)
        numeros.update(range(debut, fin + 1))
    return numeros


class Description:
    def __init__(self, chemin, changements=()):
        self.chemin = chemin
        self.champs = []      # (name, type, length, decimals)
        self.colonnes = {}    # prefix -> count, for the week columns
        self.lignes = []      # (deleted, {name: text})
        self.date = datetime.date(2026, 8, 25)
        self.heure = (8, 0)
        self.sans_1a = False
        self.nombre = None    # record count written in the header, when it must lie
        self.repeter = None   # (step, [field names])
        self.lire(chemin)
        for nom, valeur in changements:
            if nom not in self.noms() and nom not in self.colonnes:
                raise Erreur(f'{chemin}: champ inconnu dans un changement: {nom}')
            for _, valeurs in self.lignes:
                valeurs[nom] = valeur

    def erreur(self, n, message):
        raise Erreur(f'{self.chemin}:{n}: {message}')

    def lire(self, chemin):
        dans_lignes = False
        for n, brute in enumerate(open(chemin, encoding='utf-8'), 1):
            ligne = brute.rstrip('\n')
            if not ligne.strip() or ligne.lstrip().startswith('#'):
                continue
            if ligne.strip() == '---':
                dans_lignes = True
                continue
            mots = shlex.split(ligne, comments=True)
            if not dans_lignes:
                self.directive(n, mots)
            else:
                efface = mots[0] == '*'
                if efface:
                    mots = mots[1:]
                valeurs = {}
                for mot in mots:
                    if '=' not in mot:
                        self.erreur(n, f'attendu NOM=valeur: {mot!r}')
                    nom, valeur = mot.split('=', 1)
                    if nom not in self.noms() and nom not in self.colonnes:
                        self.erreur(n, f'champ inconnu: {nom}')
                    valeurs[nom] = valeur
                self.lignes.append((efface, valeurs))

    def noms(self):
        return {c[0] for c in self.champs}

    def directive(self, n, mots):
        cle = mots[0]
        if cle == 'champ':
            if len(mots) not in (4, 5):
                self.erreur(n, 'champ NOM TYPE LONGUEUR [DECIMALES]')
            nom, genre = mots[1], mots[2]
            if len(nom) > 10 or genre not in 'CNDLM' or len(genre) != 1:
                self.erreur(n, f'champ mal formé: {nom} {genre}')
            self.champs.append((nom, genre, int(mots[3]), int(mots[4]) if len(mots) == 5 else 0))
        elif cle == 'semaines':
            prefixe, compte = mots[1], int(mots[2])
            self.colonnes[prefixe] = compte
            for i in range(1, compte + 1):
                self.champs.append((f'{prefixe}{i}', 'N', 1, 0))
        elif cle == 'date':
            self.date = date_de(mots[1])
            if len(mots) > 2:
                h, m = mots[2].split(':')
                self.heure = (int(h), int(m))
        elif cle == 'sans-1a':
            self.sans_1a = True
        elif cle == 'nombre':
            self.nombre = int(mots[1])
        elif cle == 'repeter':
            self.repeter = (int(mots[1]), mots[2:])
        else:
            self.erreur(n, f'directive inconnue: {cle}')

    def valeurs_ligne(self, valeurs):
        """The row's values field by field, the week columns spread out."""
        faites = dict(valeurs)
        for prefixe, compte in self.colonnes.items():
            if prefixe in valeurs:
                dedans = semaines_de(valeurs[prefixe])
                del faites[prefixe]
                for i in range(1, compte + 1):
                    faites.setdefault(f'{prefixe}{i}', '1' if i in dedans else '0')
        return faites

    def octets_champ(self, champ, valeur):
        nom, genre, longueur, decimales = champ
        if valeur is None:
            return b' ' * longueur
        if genre == 'C' or genre == 'M':
            octets = valeur.encode('cp850')
            return octets[:longueur].ljust(longueur, b' ')
        if genre == 'N':
            if valeur.startswith('brut:'):
                texte = valeur[5:]
            elif decimales:
                texte = f'{float(valeur):.{decimales}f}'
            else:
                texte = str(int(valeur))
            if len(texte) > longueur:
                raise Erreur(f'{self.chemin}: {nom}={valeur} ne tient pas en {longueur}')
            return texte.encode('ascii').rjust(longueur, b' ')
        if genre == 'D':
            if valeur.startswith('brut:'):
                texte = valeur[5:]
            else:
                texte = date_de(valeur).strftime('%Y%m%d')
            return texte.encode('ascii')[:longueur].ljust(longueur, b' ')
        if genre == 'L':
            return valeur.encode('ascii')[:1].ljust(longueur, b' ')
        raise Erreur(genre)

    def octets(self, echelle):
        lignes = []
        fois = echelle if self.repeter else 1
        for k in range(fois):
            for efface, valeurs in self.lignes:
                v = self.valeurs_ligne(valeurs)
                if k and self.repeter:
                    pas, noms = self.repeter
                    for nom in noms:
                        if nom in v and int(v[nom]) != 0:
                            v[nom] = str(int(v[nom]) + k * pas)
                lignes.append((efface, v))
        longueur_enreg = 1 + sum(c[2] for c in self.champs)
        longueur_entete = 32 + 32 * len(self.champs) + 1
        nombre = len(lignes) if self.nombre is None else self.nombre
        entete = bytearray(32)
        entete[0] = 0x03
        entete[1] = self.date.year - 1900
        entete[2] = self.date.month
        entete[3] = self.date.day
        entete[4:8] = nombre.to_bytes(4, 'little')
        entete[8:10] = longueur_entete.to_bytes(2, 'little')
        entete[10:12] = longueur_enreg.to_bytes(2, 'little')
        sortie = bytearray(entete)
        for nom, genre, longueur, decimales in self.champs:
            d = bytearray(32)
            d[0:len(nom)] = nom.encode('ascii')
            d[11] = ord(genre)
            d[16] = longueur
            d[17] = decimales
            sortie += d
        sortie.append(0x0D)
        for efface, v in lignes:
            sortie += b'*' if efface else b' '
            for champ in self.champs:
                sortie += self.octets_champ(champ, v.get(champ[0]))
        if not self.sans_1a:
            sortie.append(0x1A)
        return bytes(sortie)


def est_description(nom):
    # the ministry's older database writes its names in either case: the file keeps the case given
    return nom.lower().endswith('.dbf.txt')


def descriptions(source, vus=()):
    """The case's descriptions by file name, each with the field changes of its rows: its own, over
    those of the cases it inherits from."""
    if source in vus:
        raise Erreur(f'{source}: héritage circulaire')
    noms = {}
    cas = os.path.join(source, 'cas.txt')
    propres = {nom[:-4]: (os.path.join(source, nom), []) for nom in os.listdir(source) if est_description(nom)}
    if os.path.exists(cas):
        for n, ligne in enumerate(open(cas, encoding='utf-8'), 1):
            mots = shlex.split(ligne, comments=True)
            if not mots:
                continue
            if mots[0] == 'herite' and len(mots) == 2:
                noms.update(descriptions(os.path.normpath(os.path.join(source, mots[1])), vus + (source,)))
            elif mots[0] == 'sans' and len(mots) == 2:
                noms.pop(mots[1], None)
            elif mots[0] == 'change' and len(mots) >= 3 and mots[1] in noms:
                chemin, changements = noms[mots[1]]
                noms[mots[1]] = (chemin, changements + [tuple(m.split('=', 1)) for m in mots[2:]])
            else:
                raise Erreur(f'{cas}:{n}: attendu "herite DOSSIER", "sans NOM.DBF" ou "change NOM.DBF CHAMP=valeur..." '
                             'sur un fichier hérité')
    noms.update(propres)
    return noms


def ecrire_cas(source, dest, echelle):
    os.makedirs(dest, exist_ok=True)
    attendus = descriptions(source)
    for nom in os.listdir(dest):
        if nom.lower().endswith('.dbf') and nom not in attendus:
            os.remove(os.path.join(dest, nom))
    for nom, (description, changements) in sorted(attendus.items()):
        d = Description(description, changements)
        chemin = os.path.join(dest, nom)
        contenu = d.octets(echelle)
        if not os.path.exists(chemin) or open(chemin, 'rb').read() != contenu:
            with open(chemin, 'wb') as f:
                f.write(contenu)
        # The products' files carry their export time, which a reader takes as a date.
        moment = datetime.datetime(d.date.year, d.date.month, d.date.day, *d.heure).timestamp()
        os.utime(chemin, (moment, moment))


def main(args):
    echelle = 1
    if '--echelle' in args:
        i = args.index('--echelle')
        echelle = int(args[i + 1])
        del args[i:i + 2]
    if len(args) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    source, dest = args
    try:
        for base, dossiers, noms in os.walk(source):
            dossiers.sort()
            if any(est_description(n) or n == 'cas.txt' for n in noms):
                ecrire_cas(base, os.path.join(dest, os.path.relpath(base, source)), echelle)
    except Erreur as e:
        print(f'ecrire-dbf: {e}', file=sys.stderr)
        return 1
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
