#pragma once
// The people the printouts' window tests add to the demonstration base, which has none of them: a
// historical pupil and a historical teacher, three internship supervisors made out of name order
// (DUPONT with three interns, LEGER with one, ROUX with none) with the companies activity on, one
// more staff member and an inspector. Made through the tables' own changes on the open base, as
// the screens make them.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "admin/parameters/Parametres.h"
#include "foundation/DateHeure.h"
#include "recordstore/Stockage.h"
#include "tables/personnes/TvlAgent.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlFonctions.h"
#include "tables/personnes/TvlMaitresDeStage.h"
#include "tables/personnes/TvlMutateursEleve.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/structure/TvlClasses.h"

namespace tvl::essai_demo {

struct PersonnesImpression {
    uint32_t EleveHistorique = 0, ProfesseurHistorique = 0;
    uint32_t Dupont = 0, Leger = 0, Roux = 0;
    std::vector<uint32_t> StagiairesDupont;
    uint32_t StagiaireLeger = 0;
    uint32_t Personnel = 0, Inspecteur = 0;
};

// Adds them to the open base; the new pupils are in 5A.
inline void AjouterPersonnesImpression(PersonnesImpression& p) {
    // the demonstration base may have it on already: nothing to change then
    parametres::ModifierActiviteEntreprise(true);
    ASSERT_TRUE(ActiviteEntreprise());
    TTableStockage* classes = UniteClasses().Table();
    ASSERT_TRUE(ClassesPositionnerSurNom("5A"));
    const uint32_t classe = StockageNumeroRecordCourant(classes);
    TTableStockage* eleves = UniteEleves().Table();

    ASSERT_TRUE(CreerEleve("ANCIENNE", "Odile", classe, EncoderDate(2010, 3, 14)));
    p.EleveHistorique = StockageNumeroRecordCourant(eleves);
    ASSERT_TRUE(ModifierHistoriqueEleve(true));

    TTableStockage* professeurs = UniteProfesseurs().Table();
    ASSERT_TRUE(CreerProfesseur("RETRAITE", "Gaston"));
    p.ProfesseurHistorique = StockageNumeroRecordCourant(professeurs);
    ASSERT_TRUE(ModifierAttributHistoriqueProfesseur(true));

    TTableStockage* maitres = UniteMaitresDeStage().Table();
    ASSERT_TRUE(CreerMaitreDeStage("ROUX", "Paul"));
    p.Roux = StockageNumeroRecordCourant(maitres);
    ASSERT_TRUE(CreerMaitreDeStage("LEGER", "Anne"));
    p.Leger = StockageNumeroRecordCourant(maitres);
    ASSERT_TRUE(CreerMaitreDeStage("DUPONT", "Marc"));
    p.Dupont = StockageNumeroRecordCourant(maitres);
    for (const char* nom : {"VIDAL", "BLANC", "MOREAU", "PETIT"}) {
        ASSERT_TRUE(CreerEleve(nom, "Eva", classe, EncoderDate(2009, 4, 2)));
        const uint32_t eleve = StockageNumeroRecordCourant(eleves);
        const bool leger = std::string(nom) == "PETIT";
        ASSERT_TRUE(ModifierChampEleve(ChampEleve::MaitreDeStage, leger ? p.Leger : p.Dupont));
        if (leger) p.StagiaireLeger = eleve;
        else p.StagiairesDupont.push_back(eleve);
    }
    MaitresDeStageToutExtraire();

    TTableStockage* agents = UniteAgents().Table();
    ASSERT_TRUE(CreerAgent("NOUVEAU", "Lucien"));
    p.Personnel = StockageNumeroRecordCourant(agents);
    ASSERT_TRUE(CreerAgent("INSPECTRICE", "Claire"));
    p.Inspecteur = StockageNumeroRecordCourant(agents);
    const uint32_t ipr = RecupererFonctionIPR();
    ASSERT_NE(ipr, 0u) << "the base's functions hold the inspectors'";
    ASSERT_TRUE(ModifierFonctionAgent(ipr));
    ASSERT_TRUE(AgentCourantEstInspecteur());
}

} // namespace tvl::essai_demo
