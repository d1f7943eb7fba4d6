// The classes and groups lists followed by the work given and the workload.
#include "homework/ListesRecapCahier.h"

#include <QListWidget>
#include <QPointer>
#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "people/ListesRessources.h"

namespace tvl {

namespace {

// For each rank, the list being followed and the selection handler it had before, kept so that it
// can be chained and later put back; EnPause is shared by both ranks.
struct SuiviListesRecapCahier {
    QPointer<TFicheListeRessources> Listes[2];
    std::function<void()> Suivis[2];
    std::function<bool()> EnPause;
};
SuiviListesRecapCahier suiviListesRecapCahier;

int VueDeRangRecapCahier(int i) { return i == 0 ? kVueRessourceClasses : kVueRessourceGroupes; }

} // namespace

TFicheListeRessources* ListeRessourceRecapCahier(int vue) { return vue == kVueRessourceGroupes ? FicheListeGroupes() : FicheListeClasses(); }

// Switching to single selection first cuts a multiple choice down to one resource, then changes
// the mode.
void MultiSelectionRecapCahier(int vue, bool avec) {
    TFicheListeRessources* f = ListeRessourceRecapCahier(vue);
    if (!f) return;
    if (!avec) {
        // the first in the order the user chose them, as the window's selection keeps it
        const std::vector<uint32_t> choisis = f->Selection();
        if (choisis.size() > 1) {
            const uint32_t premier = SelectionRessources[vue].Premier();
            // With 5 and 9 selected and Premier() answering 9, 9 stays; if it answers a resource
            // absent from the list's selection, the list's first one, 5, stays.
            f->Selectionner({std::find(choisis.begin(), choisis.end(), premier) != choisis.end() ? premier : choisis.front()});
        }
    }
    f->Liste->setSelectionMode(avec ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
}

void SuivreListesRecapCahier(std::function<bool()> enPause) {
    SuiviListesRecapCahier& s = suiviListesRecapCahier;
    s.EnPause = std::move(enPause);
    for (int i = 0; i < 2; ++i) {
        TFicheListeRessources* f = ListeRessourceRecapCahier(VueDeRangRecapCahier(i));
        // A list already followed is skipped: hooking it twice would save our own handler as the
        // previous one, which would then call itself without end. A recreated list differs from
        // the stored pointer and is hooked anew.
        if (!f || s.Listes[i] == f) continue;
        s.Listes[i] = f;
        s.Suivis[i] = f->SurChangementSelection;
        f->SurChangementSelection = [i] {
            SuiviListesRecapCahier& t = suiviListesRecapCahier;
            if (t.Suivis[i]) t.Suivis[i]();
            // The earlier handler has already run, so a pause holds back only the shared selection
            // and the view's refresh.
            if (!t.Listes[i] || (t.EnPause && t.EnPause())) return;
            // the window's selection follows the list only after this call
            SelectionRessources[VueDeRangRecapCahier(i)].Definir(t.Listes[i]->Selection());
            ActualiserVueCourante(false, 0);
        };
    }
}

void RendreListesRecapCahier() {
    SuiviListesRecapCahier& s = suiviListesRecapCahier;
    for (int i = 0; i < 2; ++i) {
        // A list destroyed meanwhile reads as null here and is passed over.
        if (TFicheListeRessources* f = s.Listes[i]) f->SurChangementSelection = s.Suivis[i];
        s.Listes[i] = nullptr;
        s.Suivis[i] = nullptr;
    }
    s.EnPause = nullptr;
}

} // namespace tvl
