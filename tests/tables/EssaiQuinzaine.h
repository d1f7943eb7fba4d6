#pragma once
// The school year of the absence counts' tests: from Tuesday 1 September 2026, grid origin Monday 31
// August, four places a day (08h, 09h morning; 10h, 11h afternoon), Monday to Friday open, Wednesday
// afternoon not worked. Stand-in courses are given through the timetable's slot, under a guard.
#include <vector>

#include "GardeCrochet.h"
#include "foundation/DateHeure.h"
#include "recordstore/FichierBasePourDonnees.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/EmploiDuTempsPourDonnees.h"
#include "tables/viescolaire/LibellesHeures.h"
#include "tables/viescolaire/PlacesHoraires.h"

namespace essai {

class Quinzaine {
public:
    Quinzaine() {
        calendrier.PremierJour = tvl::EncoderDate(2026, 9, 1);
        calendrier.DernierJour = tvl::EncoderDate(2027, 7, 4);
        calendrier.DemiJournees[2 * 2 + 1] = 0;
        grille.PlacesParHeure = 1;
        grille.PlacesParJour = 4;
        grille.HeuresParJour = 4;
        grille.PremierePlaceApresMidi = 2;
        grille.JoursOuvres = {1, 1, 1, 1, 1, 0, 0};
        grille.Debut = &debut_;
        grille.Fin = &fin_;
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
    // Courses that the stand-in timetable gives every pupil each week, held every week.
    void Cours(std::vector<tvl::SeanceCours> modele) {
        modele_ = std::move(modele);
        tvl::EmploiDuTempsDonnees.SeancesEleve = [this](uint32_t, double, double, int32_t s1, int32_t s2,
                                                        std::vector<tvl::SeanceCours>& seances) {
            for (int32_t s = s1; s <= s2; ++s)
                for (tvl::SeanceCours c : modele_) {
                    c.Semaine = s;
                    seances.push_back(c);
                }
        };
    }

    tvl::CalendrierBase calendrier;
    tvl::GrilleLibelles grille;

private:
    GardeCrochet<tvl::FichierBasePourTables> entete_{tvl::FichierBaseTables};
    GardeCrochet<tvl::EmploiDuTempsPourDonnees> cours_{tvl::EmploiDuTempsDonnees};
    std::vector<tvl::LibellePlace> debut_{1}, fin_{1};
    std::vector<tvl::SeanceCours> modele_;
};

} // namespace essai
