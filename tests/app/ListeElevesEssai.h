#pragma once
// The pupils list as the printouts' tests and benches set it (sorted by class then name, some rows
// selected), and its rows, which a printout run from the list must leave as it found them.
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "controls/VclListeTriee.h"
#include "people/pupils/EcnEleve.h"
#include "recordstore/Stockage.h"

namespace tvl::essai_demo {

// Sorted by class then name through its sort cursors, those rows (from 1) selected.
inline void TrierListeElevesParClasseEtNom(TFicheListeEleves& liste, std::initializer_list<int> selection) {
    TVyxSortedStringList* l = liste.ListeEleves;
    l->DefinirColonneTri(1, "ColEleveClasse");
    if (l->NombreTris() > 1) l->DefinirColonneTri(2, "ColEleveNom");
    liste.ListeElevesSurTrierColonnes();
    RemplirListeEleves();
    for (int ligne : selection) l->SelectionnerLigne(ligne);
    ReconstruireSelectionEleves();
}

// The pupils of the list's rows, in its order.
inline std::vector<uint32_t> LignesListeEleves() {
    std::vector<uint32_t> v;
    TTableStockage* t = listeeleves::TableTriEleves;
    if (!t) return v;
    TPositionSauvee garde(t);
    for (uint32_t i = 1; i <= StockageNombreRecords(t); ++i)
        if (StockageAllerALaPosition(t, kIndexTriElevesLignes, i)) v.push_back(EnregistrementCourant<LigneTriEleve>(t).Eleve);
    return v;
}

} // namespace tvl::essai_demo
