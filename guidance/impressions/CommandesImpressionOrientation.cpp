/*
 * Connects the print command to the guidance screens. Each responder first checks that its own
 * screen is shown, then either just answers that it can print or copies the screen's state into a
 * request and opens the print dialog with it.
 */
#include "guidance/impressions/CommandesImpressionOrientation.h"

#include <QCheckBox>
#include <QComboBox>

#include "controls/RegistreCoquille.h"
#include "dialogs/ElevesPanel.h"
#include "guidance/AffichageSaisieOrientation.h"
#include "guidance/ChoixVueOrientation.h"
#include "guidance/ListeOrientation.h"
#include "platform/windows/CodePages.h"
#include "print/panel/LiaisonFicheImpression.h"

namespace tvl {

// With an empty pupils panel the extraction falls back to the entry screen's own pupils; with that
// screen closed too, both stay empty.
DemandeImpSaisieOrientation DemandeSaisieOrientationEcran() {
    DemandeImpSaisieOrientation d;
    if (FicheAffichageSaisieOrientation) d.Selection = FicheAffichageSaisieOrientation->Eleves;
    d.Extraction = ElevesAffichesPanelEleves();
    if (d.Extraction.empty()) d.Extraction = d.Selection;
    return d;
}

DemandeImpRecapOrientation DemandeRecapOrientationEcran() {
    DemandeImpRecapOrientation d;
    TFicheListeOrientation* f = FicheListeOrientation;
    if (!f) return d;
    d.Lignes = f->Lignes;
    for (int i = 1; i <= f->ListeOrientation->NombreLignesSelectionnees(); ++i) {
        // Selected rows count from 1 and the request's indexes from 0, so row 1 becomes 0. Rows
        // outside the lines are dropped.
        const int r = f->ListeOrientation->LigneSelectionnee(i);
        if (r >= 1 && size_t(r) <= d.Lignes.size()) d.Selection.push_back(size_t(r - 1));
    }
    // Puts the selection back in line order, whatever order the rows were selected in.
    std::sort(d.Selection.begin(), d.Selection.end());
    d.AfficherTout = f->CBAfficherTout->isChecked();
    d.TexteClasse = vcl::QStringToAnsi(f->ComboClasse->currentText());
    d.TexteNiveau = vcl::QStringToAnsi(f->ComboNiveau->currentText());
    // A combo box without a choice gives -1, which unsigned would become a huge index; it is
    // brought to 0 first.
    const uint32_t entree = uint32_t(std::max(0, f->ComboClasse->currentIndex()));
    d.LibelleEtape1 = LibelleEtapeListeOrientation(1, f->Classes, entree, uint32_t(f->ComboClasse->count()));
    d.LibelleEtape2 = LibelleEtapeListeOrientation(2, f->Classes, entree, uint32_t(f->ComboClasse->count()));
    return d;
}

bool LancerImpSaisieOrientation(bool requeteSeule) {
    // the entry screen of the guidance tab; in the pupil file the documents per pupil print its page
    if (!SaisieOrientationAffichee() || !ChoixVueOrientationAffiche() || VueOrientationCourante() != kVueOrientationSaisie)
        return false;
    // A query stops here, after the screen test, without building a request or opening anything.
    if (requeteSeule) return true;
    return OuvrirFicheImpression<TFicheImpOrientationSaisieOrientation>(DemandeSaisieOrientationEcran());
}

bool LancerImpRecapOrientation(bool requeteSeule) {
    if (!ListeOrientationAffichee()) return false;
    if (requeteSeule) return true;
    return OuvrirFicheImpression<TFicheImpOrientationSaisieRecap>(DemandeRecapOrientationEcran());
}

void InitialiserCommandesImpressionOrientation() {
    // The same function answers both the query and the launch, told apart by its argument.
    RegistreCoquille().AjouterRepondeurImpression("ImpSaisieOrientation", LancerImpSaisieOrientation);
    RegistreCoquille().AjouterRepondeurImpression("ImpRecapOrientation", LancerImpRecapOrientation);
}

void FinaliserCommandesImpressionOrientation() {
    FinaliserImpSaisieOrientation();
    FinaliserImpRecapOrientation();
}

} // namespace tvl
