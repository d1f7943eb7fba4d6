#pragma once
// The averages table of the averages' school of the marks tests (tests/marks/EcoleMoyennes.h) on
// a state of its own, current for the test, and where a pupil stands in the marks model's figures.
#include <gtest/gtest.h>

#include <vector>

#include "controls/LiensCoquille.h"
#include "marks/EcoleMoyennes.h"
#include "results/core/CalculResultats.h"
#include "tables/notes/TableauResultats.h"

namespace essai {

using namespace tvl;

class TableauMoyennesEcole : public EcoleDesMoyennes {
protected:
    void SetUp() override {
        EcoleDesMoyennes::SetUp();
        vue_ = VueRessourceCourante;
        VueRessourceCourante = 3;
        EtatTableauMoyennesCourant = &etat_;
        EtatTableauResultatsCourant = &etat_.Colonnes;
    }
    void TearDown() override {
        TableauMoyennesLiberer();
        EtatTableauMoyennesCourant = nullptr;
        EtatTableauResultatsCourant = nullptr;
        VueRessourceCourante = vue_;
        ConteneurResultatsAffiche = PeriodesMoyennesAffichees = ZentilAffiche = false;
        EcoleDesMoyennes::TearDown();
    }
    // The table of the class (or classes, or groups) in the mode and period given.
    void Construire(uint8_t mode, uint32_t periode, bool sousServices, std::vector<uint32_t> ressources = {}) {
        ChoisirPeriodeCalcul(mode, periode);
        etat_.Colonnes.SousServices = sousServices;
        TableauMoyennesConstruire(ressources.empty() ? std::vector<uint32_t>{classe} : ressources, true);
    }
    std::vector<TLigneTableauResultats> Colonnes() { return ColonnesAfficheesTableauResultats(); }
    std::vector<LigneMoyennesLue> Lignes() { return LignesTableauMoyennes(kIndexMoyennesLibelle); }

    TEtatTableauMoyennes etat_;
    int vue_ = 0;
};

// A pupil's figure in a class's or a service's figures, 0xEEEE when he is in none.
inline TNote DansFigures(const FiguresClasse& f, uint32_t eleve) {
    for (const FigureEleve& e : f.Eleves)
        if (e.Eleve == eleve) return e.Moyennes.Ponderee;
    return 0xEEEE;
}
inline uint32_t RangDans(const FiguresClasse& f, uint32_t eleve) {
    const std::vector<uint32_t> rangs = RangsDesFigures(f);
    for (size_t i = 0; i < f.Eleves.size(); ++i)
        if (f.Eleves[i].Eleve == eleve) return rangs[i];
    return 0xEEEE;
}

} // namespace essai
