/*
 * Supplies comparison, text, tracing and reading for stored durations, then defines their arrays.
 * Tracing goes through Texte, which formats the converted duration.
 */
#include "foundation/ArrayOfDuree.h"

#include "foundation/ArrayTemplateImpl.h"
#include "foundation/FormateurDuree.h"

namespace tvl {

int TMethodesElementDuree::Comparer(const TypeDureeStockee& a, const TypeDureeStockee& b, void*, int32_t) {
    // Only the left side is converted with VersDuree; ComparerStockee takes the right one in
    // stored form.
    return a.VersDuree().ComparerStockee(b);
}

std::string TMethodesElementDuree::Texte(const TypeDureeStockee& e) {
    std::string t;
    // The formatter is a temporary that writes its result into t.
    TFormateurDureePourDebogage().DureeEnChaine(e.VersDuree(), t);
    return t;
}

std::string TMethodesElementDuree::Tracer(const TypeDureeStockee& e, uint8_t, TCustomTraceur* traceur) {
    return TracerElementEtiquete("TypeDureeStockee", "Valeur", Texte(e), traceur);
}

TypeDureeStockee TMethodesElementDuree::Lire(IFormatter* f, ClasseRef) {
    TypeDureeStockee d{};
    LireDureeStockee(f, d);
    return d;
}

TVL_DEFINIR_TABLEAUX(Duree, TMethodesElementDuree)

} // namespace tvl
