#pragma once
// The school year of the absence counts' tests: from Tuesday 1 September 2026, grid origin Monday 31
// August, four places a day (08h, 09h morning; 10h, 11h afternoon), Monday to Friday open, Wednesday
// afternoon not worked. The courses are real ones of one class, every pupil of the base in it over
// the year.
#include <vector>

#include "GardeCrochet.h"
#include "foundation/DateHeure.h"
#include "recordstore/FichierBasePourDonnees.h"
#include "tables/AnneeQuinzaine.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/emploidutemps/ParcoursCours.h"
#include "tables/emploidutemps/TvlCours.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/structure/TvlClasses.h"
#include "tables/temps/LibellesHeures.h"
#include "tables/temps/PlacesHoraires.h"

namespace essai {

class Quinzaine {
public:
    Quinzaine() {
        RemplirAnneeQuinzaine(calendrier, grille, debut_, fin_);
        tvl::FichierBaseTables.LireCalendrier = [this] { return calendrier; };
        tvl::FichierBaseTables.GrilleHeures = [this] { return grille; };
        tvl::FixerOrigineGrille(0);
        tvl::CreerLibellesHeures();
        tvl::ConstruireLibellesHeures(8 / 24.0);
    }
    ~Quinzaine() { tvl::FixerOrigineGrille(0); }
    Quinzaine(const Quinzaine&) = delete;
    Quinzaine& operator=(const Quinzaine&) = delete;

    // A day of September 2026 (a later month with `mois`), and the place of its slot.
    static double Jour(int jour, int mois = 9) { return tvl::EncoderDate(mois < 9 ? 2027 : 2026, mois, jour); }
    static uint32_t Place(int jour, int creneau, int mois = 9) { return tvl::ConvertirDateEnPlace(Jour(jour, mois)) + uint32_t(creneau); }
    // The courses of the model (subject, place of the week, length; the course number is left out)
    // held every week by one class that every pupil of the base joins over the year, in place of the
    // class's former courses; their record numbers, in the model's order.
    std::vector<uint32_t> Cours(const std::vector<tvl::SeanceCours>& modele) {
        if (classe_ == 0) {
            EXPECT_TRUE(tvl::CreerClasse("QUINZAINE"));
            classe_ = tvl::StockageNumeroRecordCourant(tvl::UniteClasses().Table());
        }
        tvl::ParcourirNumeros(tvl::UniteEleves().Table(), [this] {
            const uint32_t eleve = tvl::StockageNumeroRecordCourant(tvl::UniteEleves().Table());
            if (tvl::ClassesDeLEleveEntreDates(eleve, calendrier.PremierJour, calendrier.DernierJour).empty()) {
                EXPECT_TRUE(tvl::CreerRelationClasseEleve(classe_, eleve, calendrier.PremierJour, calendrier.DernierJour));
            }
            return false;
        });
        for (uint32_t c : tvl::CoursDeLaClasse(classe_)) tvl::CoursSupprimerNumero(c);
        std::vector<uint32_t> numeros;
        for (const tvl::SeanceCours& m : modele) {
            tvl::Cours r{};
            r.Classe = classe_;
            r.Matiere = m.Matiere;
            r.Place = uint32_t(m.PlaceSemaine);
            r.Duree = uint32_t(m.Duree);
            r.Quinzaine = 2;
            for (int32_t w = 1; w <= 52; ++w) r.Semaines.Ajouter(w);
            EXPECT_TRUE(tvl::CoursCreer(r));
            numeros.push_back(tvl::CoursNumeroCourant());
        }
        return numeros;
    }

    tvl::CalendrierBase calendrier;
    tvl::GrilleLibelles grille;

private:
    GardeCrochet<tvl::FichierBasePourTables> entete_{tvl::FichierBaseTables};
    std::vector<tvl::LibellePlace> debut_{1}, fin_{1};
    uint32_t classe_ = 0;
};

} // namespace essai
