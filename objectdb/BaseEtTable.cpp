/*
 * Gives a base and table pair its trace text, writing NIL for a null pointer and an empty name for
 * a table without article class, and generates the code of the array of such pairs.
 */
#include "objectdb/BaseEtTable.h"

#include "foundation/ArrayTemplateImpl.h"
#include "objectdb/Base.h"
#include "objectdb/CustomTable.h"

namespace tvl {

std::string TMethodesElementBaseEtTable::Tracer(const TypeBaseEtTable& e, uint8_t, TCustomTraceur* traceur) {
    const std::string table = e.Table ? std::string(e.Table->ClassName()) + " de " +
                                            (e.Table->ClasseArticle ? e.Table->ClasseArticle->nom : "")
                                      : "NIL";
    return TracerElementEtiquete("TypeBaseEtTable", {{"Base", e.Base ? e.Base->ClassName() : "NIL"}, {"Table", table}},
                                 traceur);
}

TVL_DEFINIR_TABLEAU_EXTENSIBLE(TArrayOfBaseEtTable, TMethodesElementBaseEtTable)

} // namespace tvl
