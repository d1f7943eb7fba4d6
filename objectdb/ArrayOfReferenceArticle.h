#pragma once
// Tableaux de références d'articles : rangés par table puis par ligne, ou selon une colonne des
// lignes désignées quand une donnée de comparaison la nomme.
#include "foundation/ArrayInstances.h"
#include "objectdb/TypeDBNoyau.h"

namespace tvl {

struct TMethodesReferenceArticle {
    using Element = TypeReferenceArticle;
    // Donnée de comparaison : nulle, ou un TParametreInteger portant le numéro de la colonne.
    static int Comparer(const TypeReferenceArticle& a, const TypeReferenceArticle& b, void* donnee, int32_t);
    static void Copier(const TypeReferenceArticle& source, Element& destination, TObjet* parametre);
    static std::string Tracer(const TypeReferenceArticle& e, uint8_t option, TCustomTraceur* traceur);
    // Rien ne passe par les flux : une référence relue est nulle.
    static void Ecrire(const TypeReferenceArticle&, IFormatter*, ClasseRef) {}
    static Element Lire(IFormatter*, ClasseRef) { return Element{}; }
    static Element Defaut() { return Element{}; }
    // Les valeurs de la ligne désignée ; vide pour une référence nulle.
    static std::string Texte(const TypeReferenceArticle& e);
};

TVL_DECLARER_TABLEAU_EXTENSIBLE(TArrayOfReferenceArticle, TMethodesReferenceArticle)

} // namespace tvl
