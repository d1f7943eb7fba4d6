#pragma once
// Ce que la liste des élèves lit des dialogues : le catalogue de ses colonnes (largeurs, ordre,
// visibilité, gardés quand l'utilisateur les change), le choix de la période ancré dans son titre,
// la colonne des familles (titre, libellé, menu des familles, choix des sous-familles), les bits
// des colonnes que les paramètres de la base ouvrent et le choix des niveaux de l'ASSR et du B2i.
// Posé au démarrage du module, retiré à sa fin.

namespace tvl {

void InitialiserCatalogueListeEleves();
void FinaliserCatalogueListeEleves();

} // namespace tvl
