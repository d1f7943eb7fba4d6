#include "foundation/Ident.h"

#include "foundation/ArrayTemplateImpl.h"

namespace tvl {

std::string TMethodesElementIdent::Tracer(TypeIdent e, uint8_t, TCustomTraceur* traceur) {
    return TracerElementEtiquete("Ident", "Valeur", Texte(e), traceur);
}

TVL_DEFINIR_TABLEAU_EXTENSIBLE(TArrayOfIdent, TMethodesElementIdent)

} // namespace tvl
