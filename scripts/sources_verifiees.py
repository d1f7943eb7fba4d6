"""What the source checks share: the walk over a tree's sources and the lists of sites still to move."""
import os

EXTENSIONS = ('.h', '.cpp')


def sources(racine, dossiers, extensions=EXTENSIONS):
    """(path from racine with '/', text) of each source below the folders, in a stable order; hidden
    folders and build trees are left out."""
    for dossier in dossiers:
        for base, sous, fichiers in os.walk(os.path.join(racine, dossier)):
            sous[:] = sorted(s for s in sous if not s.startswith('.') and not s.startswith('build'))
            for f in sorted(fichiers):
                if not f.endswith(extensions):
                    continue
                chemin = os.path.join(base, f)
                with open(chemin, encoding='utf-8', errors='surrogateescape') as flux:
                    yield os.path.relpath(chemin, racine).replace(os.sep, '/'), flux.read()


def lignes_de_liste(chemin):
    """(line number, file, what) of each line 'file<TAB>what' of a list; blank lines and '#' comments
    left out."""
    with open(chemin, encoding='utf-8') as flux:
        for numero, brute in enumerate(flux, 1):
            brute = brute.rstrip('\n')
            if not brute.strip() or brute.lstrip().startswith('#'):
                continue
            fichier, _, quoi = brute.partition('\t')
            yield numero, fichier, quoi


def lire_liste(chemin):
    """The set of (file, what) a list names."""
    return {(fichier, quoi) for _, fichier, quoi in lignes_de_liste(chemin)}


def fautes_contre_liste(sites, liste, faute_site, faute_liste):
    """The faults of the sites (file, line, what) against a list of (file, what) that only shrinks: a
    site beyond the list is `faute_site(file, line, what)`, a listed pair no site matches any more is
    `faute_liste(file, what)`."""
    vus, fautes = set(), []
    for fichier, ligne, quoi in sites:
        if (fichier, quoi) in liste:
            vus.add((fichier, quoi))
        else:
            fautes.append(faute_site(fichier, ligne, quoi))
    fautes.extend(faute_liste(fichier, quoi) for fichier, quoi in sorted(liste - vus))
    return fautes
