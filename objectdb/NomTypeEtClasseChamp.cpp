/*
 * Supplies the operations that the extensible array of type names and column classes needs for its
 * elements: comparing, tracing, writing and reading.
 */
#include "objectdb/NomTypeEtClasseChamp.h"

#include "foundation/ArrayOfObject.h"
#include "foundation/ArrayTemplateImpl.h"

namespace tvl {

int TMethodesElementNomTypeEtClasseChamp::Comparer(const TypeNomTypeEtClasseChamp& a, const TypeNomTypeEtClasseChamp& b,
                                                   void*, int32_t) {
    return ComparerNoms(a.Nom, b.Nom);
}

std::string TMethodesElementNomTypeEtClasseChamp::Tracer(const TypeNomTypeEtClasseChamp& e, uint8_t,
                                                         TCustomTraceur* traceur) {
    return TracerElementEtiquete("TypeNomTypeEtClasseChamp",
                                 {{"Nom", e.Nom}, {"Classe", e.Classe ? e.Classe->nom : ""}}, traceur);
}

void TMethodesElementNomTypeEtClasseChamp::Ecrire(const TypeNomTypeEtClasseChamp& e, IFormatter* f, ClasseRef) {
    f->EcrireChaine(e.Nom);
    // A null class still writes a string, so that Lire finds two strings for each element.
    f->EcrireChaine(e.Classe ? e.Classe->nom : "");
}

TypeNomTypeEtClasseChamp TMethodesElementNomTypeEtClasseChamp::Lire(IFormatter* f, ClasseRef) {
    TypeNomTypeEtClasseChamp e;
    e.Nom = LireChaineElement(f);
    // The class travels as its name and must be registered before reading, or the element comes
    // back with a null class.
    e.Classe = TGestionnaireNomsDeClasse::ClasseParNom(LireChaineElement(f));
    return e;
}

TVL_DEFINIR_TABLEAU_EXTENSIBLE(TArrayOfTypeNomTypeEtClasseChamp, TMethodesElementNomTypeEtClasseChamp)

} // namespace tvl
