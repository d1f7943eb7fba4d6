#include "guidance/settings/ModulesParametresOrientation.h"

#include <QRect>

#include "controls/AdministrationPourEcrans.h"
#include "controls/OrientationPourEcrans.h"
#include "guidance/settings/EcnLstEdition.h"
#include "guidance/settings/EcnParametreOrientation.h"
#include "guidance/settings/EcnSecondeSelection.h"

namespace tvl {

namespace {

// The picker's answer read and its rows released, on every path.
template <class F> auto LireChoixSeconde(bool valide, F lire) {
    const auto r = valide ? lire() : decltype(lire()){};
    LibererTableSecondeSelection();
    return r;
}

} // namespace

void InitialiserParametresOrientation() {
    InitialiserSecondeSelection();
    OrientationEcrans.ChoisirGenreFiliere = [](QWidget* liste, const QRect& cellule, int) {
        const QRect ecran = liste ? QRect(liste->mapToGlobal(cellule.topLeft()), cellule.size()) : QRect();
        return LireChoixSeconde(ChoisirGenreFiliereSous(ecran),
                                [] { return LigneSecondeSelectionChoisie(); });
    };
    OrientationEcrans.ChoisirAgentSuivi = [](QWidget* ancre) {
        return LireChoixSeconde(ChoisirResponsableAdministratif(ancre),
                                [] { return ElementSecondeSelectionChoisi(); });
    };
    OrientationEcrans.ChoisirResponsableSuivi = [](QWidget* ancre, uint32_t eleve, std::string& texte) {
        const bool valide = ChoisirResponsableEleve(ancre, eleve);
        const int ligne = valide ? LigneSecondeSelectionChoisie() : 0;
        if (ligne > 0)
            texte = TexteSecondeSelectionChoisi();
        LibererTableSecondeSelection();
        return ligne;
    };
    OrientationEcrans.EditerListeActionsDeSuivi = [](QWidget* fiche, bool envois) {
        EditerActionsDeSuivi(fiche, envois);
    };
    // in modification mode; the callers add the teacher test
    OrientationEcrans.EditionActionsDeSuiviOfferte = [] { return ModeAccesEnModification(); };
}

void FinaliserParametresOrientation() {
    const OrientationPourEcrans defauts;
    OrientationEcrans.ChoisirGenreFiliere = defauts.ChoisirGenreFiliere;
    OrientationEcrans.ChoisirAgentSuivi = defauts.ChoisirAgentSuivi;
    OrientationEcrans.ChoisirResponsableSuivi = defauts.ChoisirResponsableSuivi;
    OrientationEcrans.EditerListeActionsDeSuivi = defauts.EditerListeActionsDeSuivi;
    OrientationEcrans.EditionActionsDeSuiviOfferte = defauts.EditionActionsDeSuiviOfferte;
    FinaliserParametreOrientation();
    FinaliserListeEdition();
    FinaliserSecondeSelection();
}

} // namespace tvl
