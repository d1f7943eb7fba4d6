#!/usr/bin/env python3
"""The layer rule, checked on the sources: a folder includes nothing from a folder above it, and
only the window folders include a Qt Widgets header. With --liens, checked on the build too: the
library of a folder that is no window folder links nothing that reaches Qt Widgets. A pair given
with --apart (folder:lower folder) is kept apart although in order: the folder includes no header of
the lower one and, with --liens, its library does not link it.

verifier-couches.py <source dir> <widgets include dir> <layers, lowest first> -- <window folders>
                    [--liens <file written by tvl_write_link_closure>] [--apart <folder:lower folder>...]

A layer is a top folder, or platform/vcl and platform/report, which sit right above platform. Tests, benchmarks and
generated files are not checked. Prints each fault as file:line and exits 1 when there is one."""
import os
import re
import sys

# The platform's own layers over Qt: the components, then the report engine drawn with them.
SOUS_COUCHES = ('vcl', 'report')
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')


def couche_de(chemin, rangs):
    """The layer of a path relative to the source dir, or None when it is not a layer's."""
    parties = chemin.split('/')
    if len(parties) > 1 and parties[0] == 'platform' and parties[1] in SOUS_COUCHES:
        return 'platform/' + parties[1]
    return parties[0] if parties[0] in rangs else None


def fautes_de_liens(fichier, fenetres, a_part=()):
    """Each layer that is no window folder and whose link closure holds Qt Widgets or a window
    folder's library, and each layer whose closure holds the library of a folder kept apart from it."""
    fautes = []
    bibliotheques_fenetres = {'tvl_' + f.split('/')[-1] for f in fenetres}
    with open(fichier, encoding='utf-8') as f:
        for ligne in f:
            couche, _, liste = ligne.partition(':')
            couche = couche.strip()
            if not couche:
                continue
            for lien in liste.split():
                if couche not in fenetres and (lien in ('Qt6::Widgets', 'Qt::Widgets') or lien in bibliotheques_fenetres):
                    fautes.append(f'{fichier}: the {couche} library links {lien}, which reaches Qt Widgets')
                elif lien.startswith('tvl_') and (couche, lien[4:]) in a_part:
                    fautes.append(f'{fichier}: the {couche} library links {lien}, a folder kept apart from it')
    return fautes


def main(argv):
    racine, dossier_widgets = argv[1], argv[2]
    liens, a_part = None, set()
    if '--apart' in argv:
        i = argv.index('--apart')
        j = i + 1
        while j < len(argv) and not argv[j].startswith('--'):
            haut, _, bas = argv[j].partition(':')
            a_part.add((haut, bas))
            j += 1
        argv = argv[:i] + argv[j:]
    if '--liens' in argv:
        i = argv.index('--liens')
        liens, argv = argv[i + 1], argv[:i] + argv[i + 2:]
    sep = argv.index('--')
    couches, fenetres = argv[3:sep], set(argv[sep + 1:])
    ordre = []
    for c in couches:
        ordre.append(c)
        if c == 'platform':
            ordre.extend('platform/' + s for s in SOUS_COUCHES)
    rangs = {c: i for i, c in enumerate(ordre)}
    widgets = set(os.listdir(dossier_widgets)) if os.path.isdir(dossier_widgets) else set()
    widgets.add('QtWidgets')

    fautes = []
    for dossier in sorted({c.split('/')[0] for c in ordre}):
        base = os.path.join(racine, dossier)
        for repertoire, _, fichiers in os.walk(base):
            for nom in sorted(fichiers):
                if not nom.endswith(('.h', '.cpp', '.hpp', '.cc')):
                    continue
                chemin = os.path.join(repertoire, nom)
                relatif = os.path.relpath(chemin, racine).replace(os.sep, '/')
                couche = couche_de(relatif, rangs)
                if couche is None:
                    continue
                with open(chemin, encoding='utf-8', errors='replace') as f:
                    for numero, ligne in enumerate(f, 1):
                        m = INCLUDE.match(ligne)
                        if not m:
                            continue
                        genre, cible = m.groups()
                        if genre == '"':
                            autre = couche_de(cible, rangs)
                            if autre is not None and rangs[autre] > rangs[couche]:
                                fautes.append(f'{relatif}:{numero}: {couche} includes "{cible}" of the higher layer {autre}')
                            elif (couche, autre) in a_part:
                                fautes.append(f'{relatif}:{numero}: {couche} includes "{cible}" of {autre}, kept apart from it')
                            elif autre in ('platform/vcl', 'platform/report') and couche not in fenetres:
                                fautes.append(f'{relatif}:{numero}: {couche} is no window folder but includes "{cible}"')
                        elif couche not in fenetres:
                            premier = cible.split('/')[0]
                            if premier == 'QtWidgets' or (cible in widgets and '/' not in cible):
                                fautes.append(f'{relatif}:{numero}: {couche} is no window folder but includes <{cible}>')
    if liens:
        fautes.extend(fautes_de_liens(liens, fenetres, a_part))
    for faute in fautes:
        print(faute)
    print(f'{len(fautes)} fault(s) in the layers {" < ".join(ordre)}')
    return 1 if fautes else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
