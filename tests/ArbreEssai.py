"""A check script run over a small tree written for the test: the scripts' own tests share it."""
import os
import subprocess
import sys
import tempfile


def verifier_arbre(script, fichiers, annexes=(), suite=()):
    """Writes `fichiers` ({path: text}) in a temporary tree and runs the script on it; each annex
    (option, file name, text) is written at the tree's root and passed as `option <its path>`, and
    the words of `suite` come last. Returns the exit code and what the script printed."""
    with tempfile.TemporaryDirectory() as racine:
        for chemin, texte in fichiers.items():
            complet = os.path.join(racine, chemin)
            os.makedirs(os.path.dirname(complet), exist_ok=True)
            with open(complet, 'w', encoding='utf-8') as f:
                f.write(texte)
        args = [sys.executable, script, racine]
        for option, nom, texte in annexes:
            chemin = os.path.join(racine, nom)
            with open(chemin, 'w', encoding='utf-8') as f:
                f.write(texte)
            args += [option, chemin]
        args += list(suite)
        r = subprocess.run(args, capture_output=True, text=True)
        return r.returncode, r.stdout + r.stderr
