#!/usr/bin/env python3
"""No visible text written in the program's code: its strings are 1252 and its French is in lang/.

verifier-litteraux.py <source dir> <list of sites still to move> <folder>...

Every string literal of the .h/.cpp files of the given folders (the program's, not its tests') is
read, comments and character literals left out. A literal holding a byte above 127 is a fault: in a
program whose strings are code page 1252, a UTF-8 literal prints as mojibake ("22Ã¨me"), and a text
the user sees belongs in lang/fr/*.txt, read with TraduireCle. A test writes such a text through
A(...) (tests/controls/Ecran.h), which turns it into 1252.

The list names the sites still to move, one a line: the file's path, a tab, the literal as written
(quotes included); '#' starts a comment. A site of the list that is gone is a fault too, so that the
list only shrinks. Exits 1 on a fault, after listing them all."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from sources_verifiees import fautes_contre_liste, lire_liste, sources  # noqa: E402

EXTENSIONS = ('.h', '.cpp')


def litteraux(texte):
    """(line, literal) of each string literal, outside comments and character literals."""
    i, n, ligne = 0, len(texte), 1
    while i < n:
        c = texte[i]
        if c == '\n':
            ligne += 1
            i += 1
        elif texte.startswith('//', i):
            j = texte.find('\n', i)
            i = n if j < 0 else j
        elif texte.startswith('/*', i):
            j = texte.find('*/', i + 2)
            j = n if j < 0 else j + 2
            ligne += texte.count('\n', i, j)
            i = j
        elif texte.startswith('R"', i) and (i == 0 or not (texte[i - 1].isalnum() or texte[i - 1] == '_')):
            debut = texte.find('(', i)
            delimiteur = ')' + texte[i + 2:debut] + '"'
            j = texte.find(delimiteur, debut)
            j = n if j < 0 else j + len(delimiteur)
            yield ligne, texte[i:j]
            ligne += texte.count('\n', i, j)
            i = j
        elif c == '"' or c == "'":
            j = i + 1
            while j < n and texte[j] != c and texte[j] != '\n':
                j += 2 if texte[j] == '\\' else 1
            if c == '"':
                yield ligne, texte[i:j + 1]
            i = j + 1
        else:
            i += 1


def sites(racine, dossiers):
    for relatif, texte in sources(racine, dossiers, EXTENSIONS):
        for ligne, l in litteraux(texte):
            if any(ord(ch) > 127 for ch in l):
                yield relatif, ligne, l


def main(args):
    if len(args) < 3:
        print(__doc__)
        return 2
    racine, chemin_liste, dossiers = args[0], args[1], args[2:]
    liste = lire_liste(chemin_liste)
    fautes = fautes_contre_liste(
        sites(racine, dossiers), liste,
        lambda fichier, ligne, litteral: f'{fichier}:{ligne}: non-ASCII literal {litteral}: put the text in lang/fr '
                                         f'and read it with TraduireCle',
        lambda fichier, litteral: f'{chemin_liste}: {fichier} {litteral} is no longer in the code: take it off the list')
    for f in fautes:
        print(f)
    print(f'{len(liste)} sites still to move, {len(fautes)} faults')
    return 1 if fautes else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
