#include "tables/ChargementTables.h"

#include <algorithm>

#include "tables/UniteTable.h"
#include "tables/emploidutemps/ModulesEmploiDuTemps.h"
#include "tables/notes/ModulesNotes.h"
#include "tables/personnes/ModulesPersonnes.h"
#include "tables/services/ModulesServices.h"
#include "tables/structure/ModulesStructure.h"
#include "tables/utilisateurs/ModulesUtilisateurs.h"
#include "tables/viescolaire/ModulesVieScolaire.h"
#include "tables/web/ModulesWeb.h"

namespace tvl {

const std::vector<PasseChargement>& PassesChargement() {
    static const std::vector<PasseChargement> toutes = [] {
        std::vector<PasseChargement> v;
        for (ListePasses l : {PassesUtilisateurs(), PassesWeb(), PassesStructure(), PassesPersonnes(), PassesServices(),
                              PassesVieScolaire(), PassesEmploiDuTemps(), PassesNotes()})
            v.insert(v.end(), l.begin(), l.end());
        std::stable_sort(v.begin(), v.end(), [](const PasseChargement& a, const PasseChargement& b) { return a.Rang < b.Rang; });
        return v;
    }();
    return toutes;
}

namespace {
void PasserChargement(MomentChargement moment, const ContexteChargement& contexte) {
    for (const PasseChargement& p : PassesChargement()) {
        if (p.Moment != moment) continue;
        if (moment == MomentChargement::Apres && contexte.FichierProfesseur && p.Rang > kDerniereEtapeFichierProfesseur)
            continue;
        p.Faire(contexte);
    }
}
} // namespace

void AvantChargementUnites() { PasserChargement(MomentChargement::Avant, {}); }

void ApresChargementUnites(const ContexteChargement& contexte) {
    if (contexte.AutreBase) {
        PasserChargement(MomentChargement::ApresAutreBase, contexte);
        return;
    }
    PasserChargement(MomentChargement::Apres, contexte);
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
        if (u.Table()) u.AjusterDernierIdent();
    });
}

void InitialiserEtatBaseOuverte() { PasserChargement(MomentChargement::Ouverture, {}); }

} // namespace tvl
