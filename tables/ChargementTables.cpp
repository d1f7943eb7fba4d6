/*
 * Runs the registered loading steps of one moment at a time, in list order, and picks the moments
 * from the loading context.
 */
#include "tables/ChargementTables.h"

#include "tables/UniteTable.h"

namespace tvl {

namespace {
void PasserChargement(MomentChargement moment, const ContexteChargement& contexte) {
    for (const PasseChargement& p : PassesChargement()) {
        if (p.Moment != moment) continue;
        // For a teacher's file, the steps up to and including this rank run and the later ones are
        // skipped.
        if (moment == MomentChargement::Apres && contexte.FichierProfesseur && p.Rang > kDerniereEtapeFichierProfesseur)
            continue;
        p.Faire(contexte);
    }
}
} // namespace

void AvantChargementUnites() { PasserChargement(MomentChargement::Avant, {}); }

void ApresChargementUnites(const ContexteChargement& contexte) {
    // Another base read as a source gets its own steps only, and no counter is adjusted.
    if (contexte.AutreBase) {
        PasserChargement(MomentChargement::ApresAutreBase, contexte);
        return;
    }
    PasserChargement(MomentChargement::Apres, contexte);
    // Comes last, so that idents given by the conversion steps are counted too.
    if (!contexte.FichierProfesseur && contexte.ConversionForcee) AjusterCompteursUnites();
}

void VerifierUnitesChargees(bool reparation) {
    TCrochetTable crochet;
    ContexteChargement contexte;
    contexte.Reparation = reparation;
    PasserChargement(MomentChargement::Verification, contexte);
}

void AjusterCompteursUnites() {
    PasserChargement(MomentChargement::Compteurs, {});
    PourChaqueTable([](TUniteTable& u) {
        // A unit whose table is not defined has no idents to scan.
        if (u.Table()) u.AjusterDernierIdent();
    });
}

void InitialiserEtatBaseOuverte() { PasserChargement(MomentChargement::Ouverture, {}); }

} // namespace tvl
