#pragma once
// The demonstration base with a history of two years: its year archived as the new year's cleaning
// archives it, and the year before made of the same classes' group records (up to 40), with their
// own class average or the one given.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "recordstore/Stockage.h"
#include "tables/NumerosTables.h"
#include "tables/ResultatsPourDonnees.h"
#include "tables/UniteTable.h"
#include "tables/notes/TvlHistorique.h"

namespace essai_historique {

inline void ArchiverDemoEtAnneePrecedente(std::optional<tvl::TNote> moyenneClasse = std::nullopt) {
    using namespace tvl;
    ResultatsDonnees.ArchiverMoyennesAnnee();
    ASSERT_EQ(HistoriquesAnnees().size(), 1u) << "the demonstration year archived";
    std::vector<EnregistrementHistorique> groupes;
    ParcourirNumeros(UniteHistoriques().Table(), [&] {
        if (HistoriqueCourant().EstGroupe && groupes.size() < 40) groupes.push_back(HistoriqueCourant());
        return false;
    });
    ASSERT_FALSE(groupes.empty());
    TCrochetTable crochet;
    for (const EnregistrementHistorique& g : groupes) {
        LigneHistorique l;
        l.Annee = g.Annee - 1;
        l.Eleve = g.Eleve;
        l.Matiere = g.Matiere;
        l.MetaMatiere = g.MetaMatiere;
        l.Professeur = g.Professeur;
        l.Etablissement = g.Etablissement;
        l.Classe = g.Classe;
        l.Niveau = g.Niveau;
        l.MoyenneEleve = g.MoyenneEleve;
        l.MoyenneClasse = moyenneClasse.value_or(g.MoyenneClasse);
        HistoriqueAjouterLigne(l);
    }
    ASSERT_EQ(HistoriquesAnnees().size(), 2u);
}

} // namespace essai_historique
