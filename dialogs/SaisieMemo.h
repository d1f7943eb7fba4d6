#pragma once
// Saisie d'un mémo sur plusieurs lignes, vérifié au fil de la frappe quand le correcteur est permis :
// commentaire d'une absence (80 caractères) ou texte d'orientation (255).
#include <string>

namespace tvl {

// Vrai quand l'utilisateur valide : texte reçoit alors la saisie, sinon il reste tel quel. gauche et
// haut tous deux nuls centrent la fenêtre à l'écran.
bool SaisirMemo(const std::string& titre, int gauche, int haut, int largeur, std::string& texte, int longueurMax);

} // namespace tvl
