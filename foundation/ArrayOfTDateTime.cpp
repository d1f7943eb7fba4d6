/*
 * Compares date-time values directly as doubles through ComparerValeurs, while the trace shows
 * them as text produced by TexteDateHeure.
 */
#include "foundation/ArrayOfTDateTime.h"

#include "foundation/ArrayTemplateImpl.h"

namespace tvl {

int TMethodesElementTDateTime::Comparer(double a, double b, void*, int32_t) { return ComparerValeurs(a, b); }

std::string TMethodesElementTDateTime::Tracer(double e, uint8_t, TCustomTraceur* traceur) {
    return TracerElementEtiquete("TDateTime", "Valeur", TexteDateHeure(e), traceur);
}

TVL_DEFINIR_TABLEAUX(TDateTime, TMethodesElementTDateTime)

} // namespace tvl
