/*
 * Runs module initialisers in list order and remembers them in a stack that finalisation empties
 * from the top.
 */
#include "platform/Modules.h"

#include <algorithm>

namespace tvl {

void SequenceModules::Initialiser(std::initializer_list<ListeModules> couches) {
    for (const ListeModules& couche : couches) {
        for (const Module& m : couche) {
            // Modules are recognised by address, not by name, so their arrays must outlive the
            // sequence.
            if (std::find(faits_.begin(), faits_.end(), &m) != faits_.end()) continue;
            if (m.initialiser) m.initialiser();
            faits_.push_back(&m);
        }
    }
}

void SequenceModules::Finaliser(const std::function<void(const char*)>& avantChaque) {
    while (!faits_.empty()) {
        const Module* m = faits_.back();
        // Removed before its finaliser runs, so a nested call cannot finalise it again.
        faits_.pop_back();
        if (avantChaque) avantChaque(m->nom);
        if (m->finaliser) m->finaliser();
    }
}

namespace {
SequenceModules& Processus() {
    static SequenceModules s;
    return s;
}
} // namespace

void InitialiserModules(std::initializer_list<ListeModules> couches) { Processus().Initialiser(couches); }
void FinaliserModules(const std::function<void(const char*)>& avantChaque) { Processus().Finaliser(avantChaque); }

} // namespace tvl
