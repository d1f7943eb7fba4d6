#pragma once
// The transfer classes that take the staging classes' place when the import base that writes into
// the school base adapts its table definitions: an article class whose Transferer writes the record,
// and for five kinds a table class too. A staging class without one transfers nothing.
#include <functional>

#include "imports/xml/BaseDbXML.h"

namespace tvl {

struct SubstitutionSconet {
    ClasseRef Article = nullptr;
    // empty: the definition keeps its table class
    std::function<TErreur*(ClasseRef, TBase*, TTable*&)> CreerTable;
};

// Once per staging class, at the module's start.
void EnregistrerSubstitutionSconet(ClasseRef staging, ClasseRef transfert,
                                   std::function<TErreur*(ClasseRef, TBase*, TTable*&)> creerTable = {});
// Null for a class without a transfer class.
const SubstitutionSconet* SubstitutionSconetDe(ClasseRef staging);

} // namespace tvl
