#!/usr/bin/env python3
"""Lists the ports (structs of functions named <Provider>Pour<Consumer>, with an extern instance)
declared in the headers of the built folders, and writes a C++ table of their slots that tells, at
run time, which slots still hold the default of their member initialiser.

ports.py <source root> <output .cpp> <providers file> <built folder>...
"""
import os
import re
import sys

racine, sortie, fichier_fournisseurs, *construits = sys.argv[1:]
construits = [c for c in construits if os.path.isdir(os.path.join(racine, c))]


def sans_commentaires(t):
    # Keeps the line count; strings are left (a slot's default may hold one).
    t = re.sub(r'/\*.*?\*/', lambda m: '\n' * m.group(0).count('\n'), t, flags=re.S)
    return re.sub(r'//[^\n]*', '', t)


def lire_fournisseurs():
    exacts, prefixes = {}, []
    for ligne in open(fichier_fournisseurs, encoding='utf-8'):
        ligne = ligne.split('#', 1)[0].strip()
        if not ligne:
            continue
        nom, dossier = ligne.split()[:2]
        if nom.endswith('*'):
            prefixes.append((nom[:-1], dossier))
        else:
            exacts[nom] = dossier
    prefixes.sort(key=lambda p: -len(p[0]))
    return exacts, prefixes


def fournisseur(nom, exacts, prefixes):
    if nom in exacts:
        return exacts[nom]
    for p, d in prefixes:
        if nom.startswith(p):
            return d
    return None


def fin_chevrons(t, i):
    """i is just after a '<'; answers the index just after its matching '>'."""
    n = 1
    while i < len(t) and n:
        if t[i] == '<':
            n += 1
        elif t[i] == '>' and t[i - 1] != '-':
            n -= 1
        i += 1
    return i


def membres(corps):
    """The slots at the struct's own level: std::function members and function pointers (not the
    functions held inside another member, such as a vector of them, nor a default's own locals)."""
    fentes = []
    profondeur = 0
    i = 0
    while i < len(corps):
        c = corps[i]
        if c in '{(':
            profondeur += 1
        elif c in '})':
            profondeur -= 1
        elif profondeur == 0 and corps.startswith('std::function<', i) and (i == 0 or not (corps[i - 1].isalnum() or corps[i - 1] in '_<,')):
            j = fin_chevrons(corps, i + len('std::function<'))
            m = re.match(r'\s*(\w+)\s*[={;]', corps[j:])
            if m:
                fentes.append(('fonction', m.group(1)))
            i = j
            continue
        i += 1
    for m in re.finditer(r'\(\s*\*\s*(\w+)\s*\)\s*\(', corps):
        avant = corps[:m.start()]
        if avant.count('{') - avant.count('}') == 0 and avant.count('(') - avant.count(')') == 0:
            fentes.append(('pointeur', m.group(1)))
    return fentes


def espaces_de_noms(t, pos):
    pile = []
    profondeur = 0
    for m in re.finditer(r'namespace\s+([\w:]+)\s*\{|\{|\}', t[:pos]):
        if m.group(1):
            pile.append((m.group(1), profondeur))
            profondeur += 1
        elif m.group(0) == '{':
            profondeur += 1
        else:
            profondeur -= 1
            if pile and pile[-1][1] == profondeur:
                pile.pop()
    return '::'.join(n for n, _ in pile)


def ports():
    trouves = []
    for dossier in construits:
        for d, _, fichiers in os.walk(os.path.join(racine, dossier)):
            for f in sorted(fichiers):
                if not f.endswith('.h'):
                    continue
                chemin = os.path.join(d, f)
                t = sans_commentaires(open(chemin, encoding='utf-8', errors='replace').read())
                for m in re.finditer(r'^\s*struct\s+(\w+Pour\w+)\s*\{', t, re.M):
                    nom = m.group(1)
                    i, n = m.end(), 1
                    while n and i < len(t):
                        n += {'{': 1, '}': -1}.get(t[i], 0)
                        i += 1
                    instances = re.findall(r'extern\s+' + nom + r'\s+(\w+)\s*;', t)
                    if not instances:
                        continue
                    ns = espaces_de_noms(t, m.start())
                    trouves.append(dict(nom=nom, ns=ns, instances=instances, fentes=membres(t[m.end():i - 1]),
                                        entete=os.path.relpath(chemin, racine), dossier=dossier))
    return sorted(trouves, key=lambda p: p['nom'])


def ecrire(chemin, contenu):
    os.makedirs(os.path.dirname(chemin), exist_ok=True)
    open(chemin, 'w', encoding='utf-8').write(contenu)


def main():
    # One translation unit per declaring folder: headers of different folders may not go together.
    exacts, prefixes = lire_fournisseurs()
    liste = ports()
    sans = [p['nom'] for p in liste if fournisseur(p['nom'], exacts, prefixes) is None]
    dossier_sortie = os.path.dirname(sortie)
    for dossier in construits:
        ident = dossier.replace('/', '_')
        siens = [p for p in liste if p['dossier'] == dossier]
        lignes = ['// Written by scripts/ports.py from the headers of the built folders: do not edit.',
                  '#include "PortsInventaire.h"']
        lignes += [f'#include "{e}"' for e in sorted({p['entete'] for p in siens})]
        lignes += ['', 'namespace essai_ports {', '', f'void FentesDe_{ident}([[maybe_unused]] std::vector<FentePort>& fentes) {{']
        for p in siens:
            q = (p['ns'] + '::' if p['ns'] else '') + p['nom']
            fourni = fournisseur(p['nom'], exacts, prefixes) or ''
            for inst in p['instances']:
                qi = (p['ns'] + '::' if p['ns'] else '') + inst
                for _, fente in p['fentes']:
                    lignes.append(f'    fentes.push_back({{"{p["nom"]}", "{inst}", "{fente}", "{fourni}", "{dossier}", '
                                  f'[] {{ return ParDefaut({qi}.{fente}, {q}{{}}.{fente}); }}}});')
        lignes += ['}', '', '} // namespace essai_ports', '']
        ecrire(os.path.join(dossier_sortie, f'PortsGeneres_{ident}.cpp'), '\n'.join(lignes))
    idents = [d.replace('/', '_') for d in construits]
    lignes = ['// Written by scripts/ports.py from the headers of the built folders: do not edit.',
              '#include "PortsInventaire.h"', '', 'namespace essai_ports {', '']
    lignes += [f'void FentesDe_{i}(std::vector<FentePort>&);' for i in idents]
    lignes += ['', 'const std::vector<FentePort>& FentesPorts() {', '    static const std::vector<FentePort> fentes = [] {',
               '        std::vector<FentePort> v;']
    lignes += [f'        FentesDe_{i}(v);' for i in idents]
    lignes += ['        return v;', '    }();', '    return fentes;', '}', '',
               'const std::vector<std::string>& DossiersConstruits() {',
               '    static const std::vector<std::string> d = {' + ', '.join(f'"{c}"' for c in construits) + '};',
               '    return d;', '}', '',
               'const std::vector<std::string>& PortsSansFournisseur() {',
               '    static const std::vector<std::string> d = {' + ', '.join(f'"{c}"' for c in sans) + '};',
               '    return d;', '}', '', '} // namespace essai_ports', '']
    ecrire(sortie, '\n'.join(lignes))


main()
