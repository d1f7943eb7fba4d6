#pragma once
// Tableaux de colonnes : rangés par nom (casse ignorée) ou par adresse ; la copie d'un tableau
// copie les colonnes pour la table cible.
#include "foundation/ArrayInstances.h"

namespace tvl {

class TCustomChamp;

struct TMethodesElementChamp {
    using Element = TCustomChamp*;
    // Donnée de comparaison : 0 (nulle) par nom, 1 par adresse, toute autre : égales.
    static int Comparer(TCustomChamp* a, TCustomChamp* b, void* donnee, int32_t);
    // Avec un TParametreAssignationChamp : une colonne neuve de même classe, copie de la source.
    static void Copier(TCustomChamp* source, Element& destination, TObjet* parametre);
    static std::string Tracer(TCustomChamp* e, uint8_t option, TCustomTraceur* traceur);
    static void Ecrire(TCustomChamp*, IFormatter*, ClasseRef) {}
    static Element Lire(IFormatter*, ClasseRef) { return nullptr; }
    static Element Defaut() { return nullptr; }
};

TVL_DECLARER_TABLEAU_EXTENSIBLE(TArrayOfChamp, TMethodesElementChamp)

} // namespace tvl
