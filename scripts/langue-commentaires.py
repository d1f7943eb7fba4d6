#!/usr/bin/env python3
"""The language of the comments, folder by folder.

langue-commentaires.py <source dir> [--table <file>]

Every comment of the .h/.cpp files is read (a run of `//` lines is one comment) and classed French or
English by the common words it holds; a comment with as many of one as of the other is left out. Text
between backticks or double quotes is a name or a quoted text, not the comment's own language, and is
left out too. A folder is a top-level folder, except that each sub-folder of tables/ counts apart, and
so does each of tests/ (one test program each, whose language is not always its subject's).

Without --table: prints per folder the share of each language and the files whose comments are
mostly in the folder's minority language; exits 0.

With --table: the folder's language is the one the table gives, read from the rows of the given file
that start `| French |` or `| English |` and name folders between backticks (a Markdown table, the
one of docs/architecture.md). A file whose comments are mostly in the other language is a fault, so is a
measured folder missing from the table and a row naming a folder with no comment. Exits 1 on a fault.

Build folders and dot folders are left out."""
import collections
import os
import re
import sys

EXTENSIONS = ('.h', '.cpp')
LANGUES = ('French', 'English')

# Words that do not occur in the other language's running text; words shared by both (a, on, or, as
# in French, an, son) are out.
MOTS = {
    'French': set('''le la les des du de une un est sont pour dans qui que qu et au aux ce cette ces sur par
        pas ne il elle ils elles se sa son ses avec sans quand mais leur leurs ou où en être été fait
        plus tout tous toute toutes chaque dont lui déjà puis donc comme entre après avant aussi encore
        faut peut doit même sinon lorsque tant car'''.split()),
    'English': set('''the of is are for in which that to and with by from it its this be not when what
        if or but at so no each has have was were will can must than all only there these those they
        them their does do into been would should could who whose where why how any one same else
        after before also yet still until while'''.split()),
}
# A word: letters, cut at apostrophes (l'élève, qu'il); a name (digits, underscores, capitals inside)
# is not a word of either language.
MOT = re.compile(r"[\wÀ-ÿœŒ]+")
NOM = re.compile(r"[\d_]|.[A-ZÀ-ÞŒ]")
CITATION = re.compile(r'`[^`]*`|"[^"\n]*"')
# Raw strings, strings, characters (a quote after a digit or letter is a digit separator or a
# prefix's), line and block comments, whichever starts first.
JETON = re.compile(r'''(?P<brut>(?<![\w])(?:u8|u|U|L)?R"(?P<fin>[^()\\\s]{0,16})\((?s:.*?)\)(?P=fin)")
    |(?P<chaine>"(?:\\.|[^"\\\n])*")
    |(?P<car>(?<![\w])'(?:\\.|[^'\\\n])*')
    |(?P<ligne>//[^\n]*)
    |(?P<bloc>/\*(?s:.*?)\*/)''', re.X)


def commentaires(texte):
    """The comments of a C++ source, as (first line, text); strings, characters and raw strings skipped."""
    resultat = []
    ligne, position, derniere_ligne = 1, 0, None  # derniere_ligne: the last `//` line, to join a run
    for m in JETON.finditer(texte):
        ligne += texte.count('\n', position, m.start())
        position = m.start()
        if m.lastgroup == 'ligne':
            if derniere_ligne == ligne - 1 and resultat:
                resultat[-1] = (resultat[-1][0], resultat[-1][1] + '\n' + m.group()[2:])
            else:
                resultat.append((ligne, m.group()[2:]))
            derniere_ligne = ligne
        elif m.lastgroup == 'bloc':
            resultat.append((ligne, m.group()[2:-2]))
    return resultat


def langue(texte):
    """French, English or None, by the common words of the text."""
    mots = [m.lower() for m in MOT.findall(CITATION.sub(' ', texte)) if not NOM.search(m)]
    fr = sum(m in MOTS['French'] for m in mots)
    en = sum(m in MOTS['English'] for m in mots)
    return 'French' if fr > en else 'English' if en > fr else None


def dossier(chemin):
    parties = chemin.split('/')
    if parties[0] in ('tables', 'tests') and len(parties) > 2:
        return parties[0] + '/' + parties[1] + '/'
    return parties[0] + '/' if len(parties) > 1 else './'


def mesurer(racine):
    """Per folder, per file: the number of its comments in each language."""
    mesure = collections.defaultdict(dict)
    for repertoire, dossiers, noms in os.walk(racine):
        dossiers[:] = sorted(d for d in dossiers if not d.startswith(('.', 'build')))
        for nom in sorted(noms):
            if not nom.endswith(EXTENSIONS):
                continue
            complet = os.path.join(repertoire, nom)
            chemin = os.path.relpath(complet, racine).replace(os.sep, '/')
            with open(complet, encoding='utf-8', errors='replace') as f:
                comptes = collections.Counter(langue(t) for _, t in commentaires(f.read()))
            comptes.pop(None, None)
            if comptes:
                mesure[dossier(chemin)][chemin] = comptes
    return mesure


def lire_table(chemin):
    """Each folder of the table with its language and line, and the faults of the table itself."""
    table, fautes = {}, []
    ligne_table = re.compile(r'^\|\s*(' + '|'.join(LANGUES) + r')\s*\|(.*)')
    with open(chemin, encoding='utf-8') as f:
        for numero, ligne in enumerate(f, 1):
            m = ligne_table.match(ligne)
            if not m:
                continue
            for d in re.findall(r'`([^`]+/)`', m.group(2)):
                if d in table:
                    fautes.append(f'table line {numero}: {d} already on line {table[d][1]}')
                table[d] = (m.group(1), numero)
    return table, fautes


def autre(l):
    return LANGUES[1] if l == LANGUES[0] else LANGUES[0]


def main(argv):
    racine = argv[1]
    table, fautes_table = lire_table(argv[argv.index('--table') + 1]) if '--table' in argv else (None, [])
    mesure = mesurer(racine)
    fautes = len(fautes_table)
    for f in fautes_table:
        print(f)
    print(f'{"folder":24} {"files":>5} {"comments":>8} {"French":>7} {"English":>7}  language')
    for d in sorted(mesure):
        fichiers = mesure[d]
        total = collections.Counter()
        for comptes in fichiers.values():
            total.update(comptes)
        somme = sum(total.values())
        if table is None:
            choisie = 'French' if total['French'] >= total['English'] else 'English'
        elif d in table:
            choisie = table[d][0]
        else:
            fautes += 1
            choisie = None
        print(f'{d:24} {len(fichiers):5} {somme:8} {100 * total["French"] / somme:6.0f}% '
              f'{100 * total["English"] / somme:6.0f}%  {choisie or "not in the table"}')
        if choisie is None:
            continue
        for chemin, comptes in sorted(fichiers.items()):
            if comptes[autre(choisie)] > comptes[choisie]:
                fautes += table is not None
                print(f'    {chemin}: mostly {autre(choisie)} '
                      f'({comptes[autre(choisie)]} {autre(choisie)}, {comptes[choisie]} {choisie})')
    if table is not None:
        for d, (_, numero) in sorted(table.items()):
            if d not in mesure:
                fautes += 1
                print(f'table line {numero}: {d} holds no comment: take it off the table')
        print(f'{fautes} fault(s)')
    return 1 if fautes else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
