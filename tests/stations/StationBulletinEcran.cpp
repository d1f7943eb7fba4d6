// A copy of the program up to the marks, run as a real process by the two-station test of the
// report-card screen: the layers' modules as the program starts them, and orders read one per line
// on standard input, each answered by one line:
//   "ouvrir <base> <nom>"  opens the shared base under that station name;
//   "bulletin <nom>"       docks the report-card screen on that pupil's card, first trimester;
//                          answers "lignes=<rows of the grid>";
//   "actualiser"           takes the other stations' changes in and refreshes the screen;
//   "conseil"              the class council's first appraisal as the screen holds it, "[...]";
//   "fermer"               closes the base and ends.
#include <QApplication>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "StationEcransCommune.h"
#include "StationTablesCommune.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/VclDialogue.h"
#include "marks/bulletins/EcnAffBulletin.h"
#include "marks/bulletins/LanceurBulletins.h"
#include "platform/Modules.h"
#include "recordstore/NetQa.h"
#include "recordstore/Stockage.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/notes/DonneesBulletin.h"
#include "tables/notes/MoyennesEleves.h"
#include "tables/Referentiels.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/UniteTable.h"

namespace {

// The pupil of that name, 0 without one.
uint32_t EleveNomme(const std::string& nom) {
    uint32_t trouve = 0;
    tvl::UniteEleves().Parcourir(1, [&] {
        if (tvl::EleveCourant().Nom.Texte() == nom) trouve = tvl::NumeroCourant(tvl::UniteEleves());
        return trouve != 0;
    });
    return trouve;
}

} // namespace

int main(int argc, char** argv) {
    essai::ApplicationStationEcrans app(argc, argv);

    QWidget hote;
    hote.resize(1150, 700);
    essai::LireOrdresStation([&](const std::string& ordre, std::istringstream& in) {
        if (ordre == "bulletin") {
            std::string nom;
            in >> nom;
            essai::EcrireAnneeStation();
            tvl::AffichagePeriodes.GenreAffiche = 1;
            tvl::ChoisirPeriodeCalcul(2, 1);
            const uint32_t eleve = EleveNomme(nom);
            uint32_t classe = 0;
            tvl::ClasseCommuneDesEleves(classe, {eleve});
            tvl::OngletCourant = tvl::kOngletBulletins;
            tvl::VueRessourceCourante = tvl::kVueRessourceClasses;
            tvl::SelectionRessources[tvl::kVueRessourceClasses].Definir(std::vector<uint32_t>{classe});
            tvl::SelectionRessources[tvl::kVueRessourceEleves].Definir(std::vector<uint32_t>{eleve});
            hote.show();
            tvl::ActiverAffichageBulletin(&hote);
            tvl::ActualiserAffichageBulletin(0);
            const tvl::TFicheAffichageBulletin* f = tvl::FicheAffichageBulletin;
            essai::RepondreStation(f && f->Mode == tvl::kModeBulletinEleve
                                       ? "lignes=" + std::to_string(tvl::DonneesAffichageBulletin().Services.size())
                                       : "pas de bulletin");
            return essai::SuiteOrdre::Continuer;
        }
        if (ordre == "actualiser") {
            essai::PrendreChangementsStations();
            tvl::ActualiserAffichageBulletin(0);
            essai::RepondreStation("ok");
            return essai::SuiteOrdre::Continuer;
        }
        if (ordre == "conseil") {
            std::string texte;
            const auto& generales = tvl::DonneesAffichageBulletin().AppreciationsGenerales;
            if (!generales.empty())
                for (const std::string& l : generales[0].Lignes) texte += (texte.empty() ? "" : " ") + l;
            essai::RepondreStation("[" + texte + "]");
            return essai::SuiteOrdre::Continuer;
        }
        return essai::SuiteOrdre::Inconnu;
    }, [] { tvl::DesactiverAffichageBulletin(); });
    tvl::FinaliserModules();
    return 0;
}
