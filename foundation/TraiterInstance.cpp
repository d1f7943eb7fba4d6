/*
 * Gives a traversal its per-object operations: each Traiter here returns false, so none stops the
 * traversal, and results stay in the visitor to be read afterwards.
 */
#include "foundation/TraiterInstance.h"

namespace tvl {

TVL_DEFINIR_CLASSE(TCustomTraiterInstance, TObjetTemporaire)
TVL_DEFINIR_CLASSE(TTracerInstance, TCustomTraiterInstance)
TVL_DEFINIR_CLASSE(TCompterInstances, TCustomTraiterInstance)
TVL_DEFINIR_CLASSE(TSupprimerInstances, TCustomTraiterInstance)

bool TCustomTraiterInstance::Traiter(TObjet*) { return false; }

bool TTracerInstance::Traiter(TObjet* instance) {
    if (ITracable* t = Supports<ITracable>(instance)) {
        if (formeCourte_) {
            // A line break is added only once texte_ holds something, so none precedes the first
            // text.
            if (!texte_.empty()) texte_ += "\r\n";
            texte_ += t->TexteDeTrace();
        } else {
            texte_ += t->Tracer(option_, traceur_);
        }
    }
    return false;
}

bool TCompterInstances::Traiter(TObjet*) {
    ++nombre_;
    return false;
}

bool TSupprimerInstances::Traiter(TObjet* instance) {
    delete instance;
    return false;
}

} // namespace tvl
