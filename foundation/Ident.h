#pragma once
// L'identifiant d'enregistrement et ses tableaux.
#include "foundation/ArrayInstances.h"

namespace tvl {

using TypeIdent = uint32_t;

struct TMethodesElementIdent {
    using Element = TypeIdent;
    static int Comparer(TypeIdent a, TypeIdent b, void*, int32_t) { return ComparerValeurs(a, b); }
    static void Copier(TypeIdent source, Element& destination, TObjet*) { destination = source; }
    static std::string Tracer(TypeIdent e, uint8_t option, TCustomTraceur* traceur);
    static void Ecrire(TypeIdent e, IFormatter* f, ClasseRef) { f->EcrireCardinal(e); }
    static Element Lire(IFormatter* f, ClasseRef) { return LireCardinalElement(f); }
    static Element Defaut() { return 0; }
    // Le texte d'une valeur, décimal non signé.
    static std::string Texte(TypeIdent e) { return std::to_string(e); }
};

TVL_DECLARER_TABLEAU_EXTENSIBLE(TArrayOfIdent, TMethodesElementIdent)

} // namespace tvl
