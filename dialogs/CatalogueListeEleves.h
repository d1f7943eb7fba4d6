#pragma once
// Ce que la liste des élèves lit des dialogues : le catalogue de ses colonnes (largeurs, ordre,
// visibilité, gardés quand l'utilisateur les change), le choix de la période ancré dans son titre et
// le libellé de la colonne des familles. Posé au démarrage du module, retiré à sa fin.

namespace tvl {

void InitialiserCatalogueListeEleves();
void FinaliserCatalogueListeEleves();

} // namespace tvl
