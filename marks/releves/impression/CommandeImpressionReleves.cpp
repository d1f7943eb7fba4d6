// The print command's answer on the transcript screens: it reads the screens and hands the printout
// the classes, groups and pupils they show as its request; the printout reads no screen.
#include "marks/releves/EcnAppreciationReleve.h"
#include "marks/releves/impression/EcnImpressionReleve.h"
#include "marks/releves/impression/ImpressionReleve.h"
#include "print/panel/LiaisonFicheImpression.h"

namespace tvl {

SelectionImpressionReleves SelectionReleves;
GroupesImpressionReleves GroupesReleves;

DemandeImpressionReleves DemandeImpressionRelevesDesEcrans() {
    return {SelectionReleves.Classes, SelectionReleves.Eleves, GroupesReleves.Actif, GroupesReleves.Groupes};
}

bool LancerImpressionReleves(bool requeteSeule) {
    // the appraisal pages print their own appraisals
    if (!EcranReleveAffiche || PanelAppreciationReleveAffiche()) return false;
    if (requeteSeule) return true;
    // from the print view: its classes and the pupils of its docked list
    GroupesReleves.Actif = false;
    if (VueImpressionReleveActive) {
        LireSelectionVueImpressionReleve(SelectionReleves.Classes, SelectionReleves.Eleves);
    } else if (LireSelectionGroupesReleve(GroupesReleves.Groupes, SelectionReleves.Eleves)) {
        // the groups' pages: the groups chosen and the pupils picked in them
        GroupesReleves.Actif = true;
    }
    return OuvrirFicheImpression<TFicheImpNotesReleve>(DemandeImpressionRelevesDesEcrans());
}

} // namespace tvl
