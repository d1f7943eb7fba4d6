#include "schoollife/discipline/CriteresListesDiscipline.h"

#include <string_view>

#include "tables/EvenementsEnregistrements.h"
#include "tables/UniteTable.h"
#include "tables/personnes/TvlAgent.h"
#include "tables/viescolaire/ModulesVieScolaire.h"

namespace tvl {

CriteresPunition CriteresPunitions[2];
CriteresSanction CriteresSanctions;

namespace {
constexpr const char* kAbonnePunitions = "CriteresListesPunitions";
constexpr const char* kAbonneSanctions = "CriteresListeSanctions";
} // namespace

void CriteresPunitionsInitialiserTout() {
    CriteresPunitionInitialiser(CriteresPunitions[0], true);
    CriteresPunitionInitialiser(CriteresPunitions[1], false);
}

void CriteresPunitionsRafraichirTout() {
    for (CriteresPunition& c : CriteresPunitions) CriteresPunitionRafraichirDemandeurs(c);
}

void InitialiserCriteresListesDiscipline() {
    AbonnerBaseVieScolaire(kAbonneSanctions, [] { CriteresSanctionsInitialiser(CriteresSanctions); });
    AbonnerBaseVieScolaire(kAbonnePunitions, CriteresPunitionsInitialiserTout);

    // Both punishment lists start over when a nature is created or deleted.
    EvenementsTable& naturesPunition = EvenementsDe(".NAP");
    naturesPunition.AbonnerCreation(kAbonnePunitions, [](uint32_t) { CriteresPunitionsInitialiserTout(); });
    naturesPunition.AbonnerSuppression(kAbonnePunitions, [](uint32_t nature) {
        // Announced while the nature is still there.
        CriteresPunitionsInitialiserTout();
        for (CriteresPunition& c : CriteresPunitions) LongSetSupprimer(nature, c.Natures);
    });
    // The requesters' filters list every staff member: a new one joins them, a deleted one leaves.
    EvenementsTable& agents = EvenementsDe(".AGE");
    agents.AbonnerCreation(kAbonnePunitions, [](uint32_t) { CriteresPunitionsRafraichirTout(); });
    agents.AbonnerSuppression(kAbonnePunitions, [](uint32_t agent) {
        CriteresPunitionsRafraichirTout();
        for (CriteresPunition& c : CriteresPunitions) LongSetSupprimer(agent, c.Personnels);
    });

    // The sanctions list starts over with the creations and deletions of natures and file objects.
    for (const char* tag : {".NAS", ".ODO"}) {
        EvenementsTable& t = EvenementsDe(tag);
        t.AbonnerCreation(kAbonneSanctions, [](uint32_t) { CriteresSanctionsInitialiser(CriteresSanctions); });
        t.AbonnerSuppression(kAbonneSanctions, [tag](uint32_t numero) {
            // Announced while the record is still there.
            CriteresSanctionsInitialiser(CriteresSanctions);
            if (std::string_view(tag) == ".NAS") LongSetSupprimer(numero, CriteresSanctions.Natures);
        });
    }
    // The givers' filter: the staff allowed to give sanctions, made again when a member's user
    // changes or a giver is deleted (announced while he is still there).
    agents.AbonnerModification(kAbonneSanctions, ChampModifie::UtilisateurAgent,
                               [](uint32_t, const Modification&) { CriteresSanctionsInitialiserDemandeurs(CriteresSanctions); });
    agents.AbonnerSuppression(kAbonneSanctions, [](uint32_t agent) {
        const auto a = LireEnregistrement<Agent>(agent);
        if (!a || a->AutorisationSanction == 0) return;
        CriteresSanctionsInitialiserDemandeurs(CriteresSanctions);
        LongSetSupprimer(agent, CriteresSanctions.Agents);
    });
}

void FinaliserCriteresListesDiscipline() {
    for (const char* abonne : {kAbonnePunitions, kAbonneSanctions}) {
        EvenementsEnregistrements.Desabonner(abonne);
        DesabonnerBaseVieScolaire(abonne);
    }
    for (CriteresPunition& c : CriteresPunitions) CriteresPunitionLiberer(c);
    CriteresSanctionsLiberer(CriteresSanctions);
}

} // namespace tvl
