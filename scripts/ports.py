#!/usr/bin/env python3
"""Finds the ports of the built folders and what the tree answers in them.

A port is any struct of a built folder's header that holds functions (std::function members, aliases
of them, function pointers, arrays and vectors of them) and has an extern instance; a loose hook is
an extern (or inline) global of such a type. scripts/ports-coutures.txt names the structs and globals
that are seams kept for tests (not ports); any other loose hook fails.

A slot is built where its answer is written: an install (`Instance.Slot = …`, through the instance
or a reference to it) in a folder of the tree, or, with no install anywhere, a function of the
slot's name defined in a built folder (an answer written and never installed). The providers' file
(scripts/ports-fournisseurs.txt) only names the folder for a slot whose answer is written nowhere.
A fill whose lambda answers what the slot's default answers (no initialiser: nothing, false, 0,
empty) fills nothing and fails. A slot without a default (a member initialiser) fails: its callers
would each have to test it; a vector of functions needs none.

ports.py <source root> <output .cpp> <providers file> <built folder>...
    writes the C++ table of the slots that the ctest 'ports' checks in the running program.
ports.py --verifier <source root> <providers file> <built folder>...
    prints the inventory and what the tree alone shows wrong (exit 1 when something is).
"""
import os
import re
import sys

DOSSIERS_IGNORES = {'tests', 'build', 'bench', 'fuzz', 'docs', 'scripts', 'lang', 'cmake', '.git'}
# What an empty slot answers once its caller has tested it.
REPONSES_NEUTRES = {'', 'return;', 'returnfalse;', 'return0;', 'return0u;', 'return{};', 'returnnullptr;',
                    'return"";', 'returnstd::string();', 'returnstd::string{};', 'return0.0;', 'return0.;'}


def sans_commentaires(t):
    # Keeps the line count; strings are left (a slot's default may hold one).
    t = re.sub(r'/\*.*?\*/', lambda m: '\n' * m.group(0).count('\n'), t, flags=re.S)
    return re.sub(r'//[^\n]*', '', t)


def lire(chemin):
    return sans_commentaires(open(chemin, encoding='utf-8', errors='replace').read())


def lire_liste(chemin):
    """Lines of a two-word list file: first word, second word, comments after '#'."""
    if not chemin or not os.path.exists(chemin):
        return []
    lignes = []
    for ligne in open(chemin, encoding='utf-8'):
        mots = ligne.split('#', 1)[0].split()
        if mots:
            lignes.append(mots)
    return lignes


def lire_fournisseurs(chemin):
    exacts, prefixes = {}, []
    for mots in lire_liste(chemin):
        nom, dossier = mots[:2]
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


def fin_bloc(t, i, ouvrant='{', fermant='}'):
    """i is just after an opening; answers the index just after its match."""
    n = 1
    while i < len(t) and n:
        if t[i] == ouvrant:
            n += 1
        elif t[i] == fermant:
            n -= 1
        i += 1
    return i


def instructions(corps):
    """The struct's own declarations: cut at its level's ';', and after a member function's body."""
    morceaux, debut, prof, i = [], 0, 0, 0
    while i < len(corps):
        c = corps[i]
        if c in '{(':
            prof += 1
        elif c in '})':
            prof -= 1
            if prof == 0 and c == '}':
                suite = corps[i + 1:].lstrip()
                if not suite[:1] in (';', ',', ')', '}') and not re.match(r'[\w\s]*[;,]', suite.split('\n', 1)[0] or ''):
                    morceaux.append(corps[debut:i + 1])
                    debut = i + 1
        elif c == ';' and prof == 0:
            morceaux.append(corps[debut:i])
            debut = i + 1
        i += 1
    morceaux.append(corps[debut:])
    propres = []
    for m in morceaux:
        m = re.sub(r'^\s*((public|private|protected)\s*:\s*)+', '', m).strip()
        if m:
            propres.append(m)
    return propres


def type_fonction(texte, alias):
    """When the text starts with a function type: (kind, index after the type). Kinds: fonction,
    tableau (std::array or C array, told later), vecteur."""
    for prefixe, genre in (('std::function<', 'fonction'), ('std::vector<std::function<', 'vecteur'),
                           ('std::array<std::function<', 'tableau')):
        if texte.startswith(prefixe):
            return genre, fin_chevrons(texte, texte.index('<') + 1)
    m = re.match(r'(?:const\s+)?([\w:]+)\b', texte)
    if m and m.group(1).split('::')[-1] in alias:
        return 'fonction', m.end()
    return None


def defaut_de(reste):
    """The default's text after the member's name ('= x' or '{x}'), or None."""
    reste = reste.strip()
    if reste.startswith('='):
        return reste[1:].strip()
    if reste.startswith('{'):
        return reste[1:fin_bloc(reste, 1) - 1].strip()
    return None


def membres(corps, alias):
    """The slots at the struct's own level: (name, kind, default text or None)."""
    fentes = []
    for ins in instructions(corps):
        if re.match(r'(static|using|typedef|friend|enum|struct|class|template)\b', ins):
            continue
        tf = type_fonction(ins, alias)
        if tf:
            genre, j = tf
            m = re.match(r'\s*(\w+)\s*(\[[^\]]*\])?', ins[j:])
            if not m or ins[j:][m.end():].lstrip().startswith('('):
                continue
            if m.group(2):
                genre = 'tableau'
            defaut = defaut_de(ins[j + m.end():])
            if defaut is None and genre == 'vecteur':
                defaut = ''  # an empty vector calls nothing: it needs no guard
            fentes.append((m.group(1), genre, defaut))
            continue
        m = re.match(r'[\w:<>\s\*&,]+?\(\s*\*\s*(\w+)\s*\)\s*\(', ins)
        if m:
            apres = ins[fin_bloc(ins, m.end(), '(', ')'):]
            fentes.append((m.group(1), 'pointeur', defaut_de(apres)))
    return fentes


def pile_espaces(t, pos):
    """The namespaces open at pos, outermost first ('' for an anonymous one)."""
    pile, profondeur = [], 0
    for m in re.finditer(r'namespace\s*([\w:]*)\s*\{|\{|\}', t[:pos]):
        if m.group(0).startswith('namespace'):
            pile.append((m.group(1), profondeur))
            profondeur += 1
        elif m.group(0) == '{':
            profondeur += 1
        else:
            profondeur -= 1
            if pile and pile[-1][1] == profondeur:
                pile.pop()
    return [n for n, _ in pile]


def espaces_de_noms(t, pos):
    return '::'.join(pile_espaces(t, pos))


def dans_espace_anonyme(t, pos):
    return '' in pile_espaces(t, pos)


def fichiers(racine, dossiers, extensions):
    for dossier in dossiers:
        for d, sous, noms in os.walk(os.path.join(racine, dossier)):
            sous[:] = sorted(s for s in sous if s not in DOSSIERS_IGNORES)
            for f in sorted(noms):
                if f.endswith(extensions):
                    yield os.path.join(d, f)


def dossier_de(racine, chemin, dossiers):
    rel = os.path.relpath(chemin, racine)
    for d in sorted(dossiers, key=len, reverse=True):
        if rel.startswith(d + '/'):
            return d
    return rel.split('/', 1)[0]


def alias_de_fonctions(textes):
    alias = set()
    for t in textes:
        alias.update(re.findall(r'\busing\s+(\w+)\s*=\s*(?:std::function<|[\w:<>\s\*&]+\(\s*\*\s*\)\s*\()', t))
        alias.update(re.findall(r'\btypedef\s+[\w:<>\s\*&]+\(\s*\*\s*(\w+)\s*\)\s*\(', t))
        alias.update(re.findall(r'\btypedef\s+std::function<.*?>\s*(\w+)\s*;', t))
    return alias


def inventaire(racine, construits):
    entetes = {c: lire(c) for c in fichiers(racine, construits, ('.h',))}
    alias = alias_de_fonctions(entetes.values())
    ports, globaux = [], []
    for chemin, t in entetes.items():
        dossier = dossier_de(racine, chemin, construits)
        for m in re.finditer(r'^\s*struct\s+(\w+)\s*(?:final\s*)?\{', t, re.M):
            nom = m.group(1)
            instances = re.findall(r'extern\s+(?:[\w:]+::)?' + nom + r'\s+(\w+)\s*;', t)
            if not instances:
                continue
            fin = fin_bloc(t, m.end())
            fentes = membres(t[m.end():fin - 1], alias)
            if not fentes:
                continue
            ports.append(dict(nom=nom, ns=espaces_de_noms(t, m.start()), instances=instances, fentes=fentes,
                              entete=os.path.relpath(chemin, racine), dossier=dossier))
        for m in re.finditer(r'^[ \t]*(?:extern|inline)\s+(?!struct\b|class\b|const\b|constexpr\b)([^;]*);', t, re.M):
            decl = m.group(1).strip()
            tf = type_fonction(decl, alias)
            if tf:
                nm = re.match(r'\s*(\w+)\s*(?:\[[^\]]*\]\s*)?(?:=|\{|$)', decl[tf[1]:])
                nom = nm.group(1) if nm else None
            else:
                pm = re.match(r'[\w:<>\s\*&,]+?\(\s*\*\s*(\w+)\s*\)\s*\(', decl)
                nom = pm.group(1) if pm else None
            if nom:
                globaux.append(dict(nom=nom, entete=os.path.relpath(chemin, racine), dossier=dossier))
    return sorted(ports, key=lambda p: p['nom']), sorted(globaux, key=lambda g: g['nom']), alias


def corps_lambda(expr):
    """The normalised body of a lambda expression, or None when the expression is not one."""
    expr = expr.strip()
    if not expr.startswith('['):
        return None
    i = fin_bloc(expr, 1, '[', ']')
    j = expr.find('{', i)
    if j < 0:
        return None
    return re.sub(r'\s+', '', expr[j + 1:fin_bloc(expr, j + 1) - 1])


# A constant answer however it is spelled: literals, their casts and the operators between them.
_CONSTANTE = re.compile(r'\s*return\s*(.*?)\s*;\s*', re.S)
_ATOMES = re.compile(r'\s*(?:(true|false|nullptr)\b|(0[xX][0-9a-fA-F]+|\d+\.\d*|\.\d+|\d+)[uUlLfF]*|"((?:[^"\\]|\\.)*)"'
                     r'|(&&|\|\||==|!=|<=|>=|<<|>>|[!~+\-*/%<>&|^()?:])'
                     r'|(static_cast\s*<[\w:\s]+>|(?:bool|int|unsigned|long|double|float|char|[\w:]*int\d+_t|size_t|std::string)\s*(?=[({])))')


def valeur_constante(corps):
    """The value a lambda body returns when it is one return of a constant expression, else None.
    `{}` and `T{}` give the value-initialised answer, 0."""
    if corps is None:
        return None
    m = _CONSTANTE.fullmatch(corps)
    if not m:
        return None
    expr = re.sub(r'(?:[\w:]+(?:<[\w:\s]*>)?)?\s*\{\s*\}', ' 0 ', m.group(1))
    expr = re.sub(r'std::string\s*\(\s*\)', ' "" ', expr)
    morceaux, i = [], 0
    while i < len(expr):
        if expr[i:].strip() == '':
            break
        a = _ATOMES.match(expr, i)
        if not a or a.end() == i:
            return None
        mot, nombre, chaine, op, conversion = a.groups()
        if mot:
            morceaux.append({'true': 'True', 'false': 'False', 'nullptr': '0'}[mot])
        elif nombre is not None:
            morceaux.append(str(int(nombre, 16)) if nombre[:2] in ('0x', '0X') else nombre)
        elif chaine is not None:
            morceaux.append(repr(chaine))
        elif op:
            morceaux.append({'&&': ' and ', '||': ' or ', '!': ' not ', '/': '//', '?': ' if ', ':': ' else '}.get(op, op))
        # a cast keeps the value: the parenthesis after it stays
        i = a.end()
    if any(o in morceaux for o in (' if ', ' else ')):
        return None  # a conditional reads in another order in Python: told apart, not folded
    try:
        return eval(''.join(morceaux), {'__builtins__': {}}, {})
    except Exception:
        return None


def expression_jusqu_a_fin(t, i):
    """The expression from i to its ';' at its own level."""
    prof, j = 0, i
    while j < len(t):
        c = t[j]
        if c in '{([':
            prof += 1
        elif c in '})]':
            prof -= 1
            if prof < 0:
                break
        elif c in ';,' and prof == 0:
            break
        j += 1
    return t[i:j]


def reponses(racine, dossiers, ports):
    """Where each slot's answer is written: installs ((port, slot) -> [(folder, file, expression)])
    and definitions of a function of the slot's name (slot name -> [(folder, file, body)])."""
    par_instance = {}
    for p in ports:
        for inst in p['instances']:
            par_instance[inst] = p
    noms_fentes = {f[0] for p in ports for f in p['fentes']}
    installes, definitions = {}, {}
    motif_inst = '|'.join(sorted(map(re.escape, par_instance), key=len, reverse=True)) or r'(?!x)x'
    for chemin in fichiers(racine, dossiers, ('.cpp', '.h')):
        t = lire(chemin)
        rel = os.path.relpath(chemin, racine)
        dossier = dossier_de(racine, chemin, dossiers)
        noms = {}
        for m in re.finditer(r'\b(' + motif_inst + r')\b', t):
            noms.setdefault(m.group(1), m.group(1))
        if noms:
            for m in re.finditer(r'(?:auto|[\w:]+)\s*&\s*(\w+)\s*=\s*(?:[\w:]+::)?(' + motif_inst + r')\s*;', t):
                noms[m.group(1)] = m.group(2)
            motif = '|'.join(map(re.escape, noms))
            for m in re.finditer(r'(?<![\w.>])(?:[\w]+::)*(' + motif + r')\s*\.\s*(\w+)\s*(?:\[[^\]]*\]\s*)?(=(?!=)|\.\s*(?:push_back|emplace_back)\s*\()', t):
                p = par_instance[noms[m.group(1)]]
                expr = expression_jusqu_a_fin(t, m.end())
                installes.setdefault((p['nom'], m.group(2)), []).append((dossier, rel, expr))
        if chemin.endswith('.cpp'):
            for m in re.finditer(r'^[A-Za-z_][\w:<>\*&\s,]*?\b(\w+)\s*\(', t, re.M):
                nom = m.group(1)
                # A free function that others may call: a member's or a file's own routine answers no port.
                if nom not in noms_fentes or re.match(r'\s*(return|if|while|for|switch|else|static)\b', t[m.start():]) \
                        or re.search(r'::\s*$', t[m.start():m.start(1)]) or dans_espace_anonyme(t, m.start()) \
                        or re.search(r'template\s*<[^;{}]*>\s*$', t[max(0, m.start() - 200):m.start()]):
                    continue
                k = fin_bloc(t, m.end(), '(', ')')
                q = re.match(r'\s*(const\s*)?(noexcept\s*)?(->\s*[\w:<>]+\s*)?\{', t[k:])
                if not q:
                    continue
                debut = k + q.end()
                definitions.setdefault(nom, []).append((dossier, rel, t[debut:fin_bloc(t, debut)]))
    return installes, definitions


def analyser(racine, construits, fichier_fournisseurs, fichier_coutures):
    ports, globaux, alias = inventaire(racine, construits)
    listes = {mots[0]: (mots[1] if len(mots) > 1 else '') for mots in lire_liste(fichier_coutures)}
    coutures = {n for n, g in listes.items() if g == 'couture'}
    exacts, prefixes = lire_fournisseurs(fichier_fournisseurs)
    echecs = []
    vus = {p['nom'] for p in ports} | {g['nom'] for g in globaux}
    for n in sorted(set(listes) - vus):
        echecs.append(f"{n} : listé dans scripts/ports-coutures.txt, introuvable")
    ports = [p for p in ports if p['nom'] not in coutures]
    isoles = [g for g in globaux if g['nom'] not in coutures]
    arbre = sorted(d for d in os.listdir(racine)
                   if os.path.isdir(os.path.join(racine, d)) and d not in DOSSIERS_IGNORES and not d.startswith('.'))
    installes, definitions = reponses(racine, sorted(set(arbre) | set(construits)), ports)
    for p in ports:
        p['fournisseur'] = fournisseur(p['nom'], exacts, prefixes)
        p['infos'] = []
        for nom, genre, defaut in p['fentes']:
            info = dict(reponse='', construite='')
            # Every caller would have to test an empty slot first; the one it forgets throws.
            if defaut is None:
                echecs.append(f"{p['nom']}.{nom} : fente sans valeur par défaut ({p['entete']}) : "
                              f"lui donner celle que l'appelant attend quand rien n'y répond")
            poses = installes.get((p['nom'], nom), [])
            if poses:
                info['reponse'] = sorted({d for d, _, _ in poses})[0]
            else:
                defs = [(d, f) for d, f, corps in definitions.get(nom, [])
                        if d in construits and f != p['entete']
                        and not any(re.search(r'\b' + i + r'\s*\.\s*' + nom + r'\b', corps) for i in p['instances'])]
                if defs:
                    info['construite'] = defs[0][1]
            # Putting the default back (a finalisation, a pause) is no fill; a slot all of whose fills
            # answer as its default is filled with nothing.
            attendu = corps_lambda(defaut) if defaut is not None else None

            valeur_attendue = valeur_constante(attendu)

            def comme_defaut(expr):
                rempli = corps_lambda(expr)
                if rempli is None:
                    return re.fullmatch(r'\s*(nullptr|\{\s*\}|' + re.escape(defaut or '\0') + r')\s*', expr) is not None
                if rempli == attendu:
                    return True
                valeur = valeur_constante(rempli)
                if defaut is None:
                    return genre in ('fonction', 'pointeur') and (rempli in REPONSES_NEUTRES or (valeur is not None and not valeur))
                if valeur is None or valeur_attendue is None:
                    return False
                # false, 0, {} and "" are one empty answer whatever the slot's type
                return valeur == valeur_attendue or (not valeur and not valeur_attendue)

            if poses and all(comme_defaut(e) for _, _, e in poses):
                lambdas = [f for _, f, e in poses if corps_lambda(e) is not None]
                if lambdas:
                    echecs.append(f"{p['nom']}.{nom} rempli dans {lambdas[0]} de la réponse de sa valeur par défaut")
                else:
                    info['reponse'] = ''
            p['infos'].append(info)
    for g in isoles:
        if listes.get(g['nom']) == 'isole':
            continue
        echecs.append(f"crochet global isolé {g['nom']} ({g['entete']}) : à mettre dans le port de son dossier "
                      f"ou dans scripts/ports-coutures.txt")
    for p in ports:
        if p['fournisseur'] is None and not any(i['reponse'] or i['construite'] for i in p['infos']):
            echecs.append(f"{p['nom']} : port sans dossier dans scripts/ports-fournisseurs.txt ({p['entete']})")
    return ports, isoles, echecs


def fichier_coutures_de(fichier_fournisseurs):
    return os.path.join(os.path.dirname(fichier_fournisseurs), 'ports-coutures.txt')


def ecrire(chemin, contenu):
    os.makedirs(os.path.dirname(chemin), exist_ok=True)
    open(chemin, 'w', encoding='utf-8').write(contenu)


def c(texte):
    return '"' + texte.replace('\\', '\\\\').replace('"', '\\"') + '"'


def generer(racine, sortie, fichier_fournisseurs, construits):
    # One translation unit per declaring folder: headers of different folders may not go together.
    ports, isoles, echecs = analyser(racine, construits, fichier_fournisseurs, fichier_coutures_de(fichier_fournisseurs))
    dossier_sortie = os.path.dirname(sortie)
    for dossier in construits:
        ident = dossier.replace('/', '_')
        siens = [p for p in ports if p['dossier'] == dossier]
        lignes = ['// Written by scripts/ports.py from the headers of the built folders: do not edit.',
                  '#include "PortsInventaire.h"']
        lignes += [f'#include "{e}"' for e in sorted({p['entete'] for p in siens})]
        lignes += ['', 'namespace essai_ports {', '', f'void FentesDe_{ident}([[maybe_unused]] std::vector<FentePort>& fentes) {{']
        for p in siens:
            q = (p['ns'] + '::' if p['ns'] else '') + p['nom']
            for inst in p['instances']:
                qi = (p['ns'] + '::' if p['ns'] else '') + inst
                for (fente, _, _), info in zip(p['fentes'], p['infos']):
                    fourni = info['reponse'] or p['fournisseur'] or ''
                    lignes.append(f'    fentes.push_back({{{c(p["nom"])}, {c(inst)}, {c(fente)}, {c(fourni)}, {c(dossier)}, '
                                  f'{c(info["construite"])}, [] {{ return ParDefaut({qi}.{fente}, {q}{{}}.{fente}); }}}});')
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
               '    static const std::vector<std::string> d = {' + ', '.join(c(d) for d in construits) + '};',
               '    return d;', '}', '',
               'const std::vector<std::string>& EchecsStatiques() {',
               '    static const std::vector<std::string> d = {' + ', '.join(c(e) for e in echecs) + '};',
               '    return d;', '}', '',
               'const Decompte& DecompteStatique() {',
               f'    static const Decompte d = {{{len(ports)}, {sum(len(p["fentes"]) for p in ports)}, '
               f'{sum(1 for p in ports for f in p["fentes"] if f[2] is None)}, {len(isoles)}}};',
               '    return d;', '}', '', '} // namespace essai_ports', '']
    ecrire(sortie, '\n'.join(lignes))


def verifier(racine, fichier_fournisseurs, construits):
    ports, isoles, echecs = analyser(racine, construits, fichier_fournisseurs, fichier_coutures_de(fichier_fournisseurs))
    fentes = [(p, f, i) for p in ports for f, i in zip(p['fentes'], p['infos'])]
    print(f"{len(ports)} ports, {len(fentes)} fentes, {sum(1 for _, f, _ in fentes if f[2] is None)} sans valeur par défaut, "
          f"{len(isoles)} crochets globaux isolés.")
    attente = {mots[0] for mots in lire_liste(os.path.join(racine, 'tests', 'ports', 'EnAttente.txt'))}
    for p, f, i in fentes:
        if f"{p['nom']}.{f[0]}" in attente:
            continue
        if i['construite']:
            echecs.append(f"{p['nom']}.{f[0]} : réponse écrite dans {i['construite']}, jamais installée")
        elif not i['reponse'] and p['fournisseur'] in construits:
            echecs.append(f"{p['nom']}.{f[0]} : son dossier {p['fournisseur']} est construit, aucune réponse écrite")
    for e in echecs:
        print('ÉCHEC ' + e)
    return 1 if echecs else 0


def main():
    args = sys.argv[1:]
    if args and args[0] == '--verifier':
        racine, fichier_fournisseurs, *construits = args[1:]
        construits = [d for d in construits if os.path.isdir(os.path.join(racine, d))]
        sys.exit(verifier(racine, fichier_fournisseurs, construits))
    racine, sortie, fichier_fournisseurs, *construits = args
    construits = [d for d in construits if os.path.isdir(os.path.join(racine, d))]
    generer(racine, sortie, fichier_fournisseurs, construits)


main()
