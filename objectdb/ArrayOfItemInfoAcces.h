#pragma once
// Tableaux des étapes d'un chemin d'accès : classe d'articles, numéro de colonne et filtre (que le
// tableau ne possède pas).
#include "foundation/ArrayInstances.h"

namespace tvl {

class TCustomFiltreArticle;

struct TypeItemInfoAcces {
    ClasseRef ClasseArticle = nullptr;
    int32_t NumeroChamp = 0;
    TCustomFiltreArticle* Filtre = nullptr;
};

struct TMethodesElementItemInfoAcces {
    using Element = TypeItemInfoAcces;
    static constexpr bool kIterateur = true;
    // Par nom de classe (casse ignorée), puis par numéro de colonne ; le filtre n'est pas comparé.
    static int Comparer(const TypeItemInfoAcces& a, const TypeItemInfoAcces& b, void*, int32_t);
    static void Copier(const TypeItemInfoAcces& source, Element& destination, TObjet*) { destination = source; }
    static std::string Tracer(const TypeItemInfoAcces& e, uint8_t option, TCustomTraceur* traceur);
    // Le filtre ne passe pas par les flux : une étape relue n'en a pas.
    static void Ecrire(const TypeItemInfoAcces& e, IFormatter* f, ClasseRef);
    static Element Lire(IFormatter* f, ClasseRef);
    static Element Defaut() { return Element{}; }
};

TVL_DECLARER_TABLEAU_EXTENSIBLE(TArrayOfItemInfoAcces, TMethodesElementItemInfoAcces)

} // namespace tvl
