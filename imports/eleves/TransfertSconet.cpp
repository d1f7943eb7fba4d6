/*
 * Keeps one process-wide map from a staging class to its transfer class and optional table maker;
 * registering a class again replaces its entry, and a lookup returns a pointer into the map.
 */
#include "imports/eleves/TransfertSconet.h"

#include <map>

namespace tvl {

namespace {
std::map<ClasseRef, SubstitutionSconet>& Substitutions() {
    static std::map<ClasseRef, SubstitutionSconet> s;
    return s;
}
} // namespace

void EnregistrerSubstitutionSconet(ClasseRef staging, ClasseRef transfert,
                                   std::function<TErreur*(ClasseRef, TBase*, TTable*&)> creerTable) {
    Substitutions()[staging] = {transfert, std::move(creerTable)};
}

const SubstitutionSconet* SubstitutionSconetDe(ClasseRef staging) {
    auto it = Substitutions().find(staging);
    return it == Substitutions().end() ? nullptr : &it->second;
}

} // namespace tvl
