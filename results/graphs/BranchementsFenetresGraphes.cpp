/*
 * Installs in the shared BranchementsGraphes the callbacks that lead to the curves, the
 * school-life summary and the photo window. The lambdas capture nothing, so they hold no state
 * between calls.
 */
#include "results/graphs/BranchementsFenetresGraphes.h"

#include "controls/AdministrationPourEcrans.h"
#include "marks/fiche/EcnAffichagePhoto.h"
#include "results/graphs/EcnAffResultatClasseGraphique.h"
#include "results/graphs/FicheAbsRetEleve.h"
#include "results/graphs/FicheGrapheCourbe.h"
#include "tables/structure/SelectionPeriodes.h"

namespace tvl {

void InitialiserBranchementsFenetresGraphes() {
    ResultatsPourGraphesClasse& b = BranchementsGraphes;
    b.OuvrirCourbeEntree = [](const TEntreeGraphe& e) {
        const EntreeCourbesService entree = EntreeCourbesDeGraphe(e);
        // An entry for which EntreeCourbesDeGraphe finds no main service opens nothing.
        if (entree.ServicePrincipal) AfficherCourbesService(entree);
    };
    b.OuvrirCourbeEleve = [](uint32_t eleve, uint32_t service, uint32_t couleur) {
        AfficherCourbeEleve(eleve, service, vcl::TColor(couleur));
    };
    b.OuvrirVieScolaire = [](uint32_t eleve) { OuvrirRecapitulatifVieScolaire(eleve); };
    b.VieScolaireVisible = [] { return AdministrationEcrans.AutoriseAccesAbsencesEleve(); };
    b.MontrerPhoto = [](uint32_t eleve, int emplacement, bool montree) {
        // Tested before the window is created: a bad slot has no effect and never indexes
        // EmplacementsPhoto.
        if (emplacement < 0 || emplacement >= kNombreEmplacementsPhoto) return;
        if (!FenetrePhotoExiste()) CreerFenetrePhoto();
        EmplacementsPhoto[size_t(emplacement)].Affichee = montree;
        AfficherPhotoEleve(eleve, emplacement);
    };
    b.LibererPhoto = [] { LibererFenetrePhoto(); };
}

// Assigning an empty value puts every callback back to its default at once.
void FinaliserBranchementsFenetresGraphes() { BranchementsGraphes = {}; }

} // namespace tvl
