// A copy of the program up to the marks, run as a real process by the two-station test of the pupil
// appraisal screen: the layers' modules as the program starts them, and orders read one per line on
// standard input, each answered by one line:
//   "ouvrir <base> <nom>"               opens the shared base under that station name;
//   "ecran <classe> <matiere> <eleve>"  shows the screen on that class, subject and pupil;
//                                       answers "eleve=<the pupil shown>";
//   "actualiser"                        takes the other stations' changes in and refreshes the screen;
//   "appreciation <periode> <bloc>"     the appraisal the pupil sheet holds there, "[...]";
//   "fermer"                            closes the base and ends.
#include <QApplication>
#include <QComboBox>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>

#include "StationEcransCommune.h"
#include "StationTablesCommune.h"
#include "controls/VclDialogue.h"
#include "marks/fiche/EcnAffAppreciationBulletin.h"
#include "marks/fiche/IndexAppreciationsEleve.h"
#include "platform/Modules.h"
#include "platform/vcl/Graphics.h"
#include "recordstore/NetQa.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/Referentiels.h"
#include "tables/notes/TvlAppreciation.h"
#include "tables/UniteTable.h"

namespace {

// Chooses the combo's item that starts with the text; false without one.
bool ChoisirDansCombo(QComboBox* c, const std::string& texte) {
    const int i = c->findText(QString::fromStdString(texte), Qt::MatchStartsWith);
    if (i < 0) return false;
    c->setCurrentIndex(i);
    QApplication::processEvents();
    return true;
}

} // namespace

int main(int argc, char** argv) {
    essai::ApplicationStationEcrans app(argc, argv);

    QWidget hote;
    hote.resize(1150, 700);
    essai::LireOrdresStation([&](const std::string& ordre, std::istringstream& in) {
        if (ordre == "ecran") {
            std::string classe, matiere, eleve;
            in >> classe >> matiere >> eleve;
            essai::EcrireAnneeStation();
            hote.show();
            tvl::AfficherAppreciationBulletin(&hote);
            tvl::TFicheAppreciationBulletin* f = tvl::FicheAppreciationBulletin();
            const bool choisi = f && ChoisirDansCombo(f->ComboClasse, classe) && ChoisirDansCombo(f->ComboService, matiere) &&
                                ChoisirDansCombo(f->ComboEleve, eleve);
            essai::RepondreStation(choisi ? "eleve=" + f->ComboEleve->currentText().toStdString() : "pas d'ecran");
            return essai::SuiteOrdre::Continuer;
        }
        if (ordre == "actualiser") {
            essai::PrendreChangementsStations();
            tvl::ActualiserAppreciationBulletin();
            essai::RepondreStation("ok");
            return essai::SuiteOrdre::Continuer;
        }
        if (ordre == "appreciation") {
            uint32_t periode = 0, bloc = 0;
            in >> periode >> bloc;
            std::string texte;
            if (const tvl::ElementIndexAppreciations* e = tvl::TrouverElementIndexAppreciations(periode, uint8_t(bloc)))
                tvl::SurEnregistrement(tvl::UniteAppreciations(), e->Appreciation,
                                       [&] { texte = tvl::AppreciationCourante().Texte.Texte(); });
            essai::RepondreStation("[" + texte + "]");
            return essai::SuiteOrdre::Continuer;
        }
        return essai::SuiteOrdre::Inconnu;
    }, [] { tvl::MasquerAppreciationBulletin(); });
    tvl::FinaliserModules();
    return 0;
}
