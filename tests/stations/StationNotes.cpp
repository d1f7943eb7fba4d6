// A copy of the program up to the marks, run as a real process by the several-station tests of the
// marks screen: the layers' modules as the program starts them, and orders read one per line on
// standard input, each answered by one line:
//   "ouvrir <base> <nom>"  opens the shared base under that station name;
//   "grille"               docks the marks screen on the base's first service, first trimester;
//                          answers "lignes=<n> colonnes=<n>";
//   "actualiser"           takes the other stations' changes in and refreshes the screen;
//   "cellule <nom>"        the text of that pupil's cell in the first test column ("?" no such row);
//   "fermer"               closes the base and ends.
#include <QApplication>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>

#include "StationTablesCommune.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/VclDialogue.h"
#include "marks/saisie/EcnAffNote.h"
#include "platform/Modules.h"
#include "recordstore/NetQa.h"
#include "tables/CalendrierPeriodes.h"
#include "tables/ListeServices.h"
#include "tables/MoyennesEleves.h"
#include "tables/Referentiels.h"
#include "tables/SelectionPeriodes.h"
#include "tables/TvlService.h"

namespace {

void DireNotes(const std::string& ligne) {
    std::printf("%s\n", ligne.c_str());
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("TAVELIN_SANS_SURVEILLANCE", "1", 0);
    QApplication app(argc, argv);
    tvl::InitialiserModulesDesCouches();
    // messages go to the error output: one answer line per order
    tvl::ProcAfficherMessage = [](bool, const std::string& texte, const std::string&, uint8_t, uint8_t, QWidget*, bool) {
        std::fprintf(stderr, "message: %s\n", texte.c_str());
        return int(tvl::vcl::mrOk);
    };
    tvl::CoquilleDonnees.EstSuperviseurConnecte = [] { return true; };
    auto* interlocuteur = new tvl::TInterlocuteurReseau(
        tvl::TGestionnaireTypesInterlocuteur::TypeInterlocuteur(tvl::TTypeInterlocuteur::Classe()), nullptr);
    interlocuteur->Comportement = tvl::TComportementLocal::Classe();
    tvl::TGestionnaireTypesInterlocuteur::DefinirInterlocuteurCourant(interlocuteur);

    QWidget hote;
    hote.resize(1000, 560);
    std::string ligne;
    while (std::getline(std::cin, ligne)) {
        QApplication::processEvents();
        std::istringstream in(ligne);
        std::string ordre;
        in >> ordre;
        if (ordre == "ouvrir") {
            std::string chemin, nom;
            in >> chemin >> nom;
            DireNotes(essai::OuvrirStationTables(chemin, nom, "ENS") ? "ok" : "ko");
        } else if (ordre == "grille") {
            // the school's year as the test writes it
            tvl::CalendrierBase c;
            c.PremierJour = 45900;
            c.DernierJour = 46200;
            c.Bornes = {45990, 46080, 46180, 46040, 46180, 46200};
            tvl::EcrireCalendrier(c);
            tvl::AffichagePeriodes.GenreAffiche = 1;
            tvl::ChoisirPeriodeCalcul(2, 1);
            uint32_t service = 0;
            tvl::UniteServices().Parcourir(1, [&] {
                service = tvl::NumeroCourant(tvl::UniteServices());
                return true;
            });
            hote.show();
            tvl::AfficherNotesDansPanneau(&hote);
            tvl::SelectionServices.Services = {service};
            tvl::ActualiserAffichageNotes();
            const tvl::TFicheAffichageNote* f = tvl::FicheAffichageNote;
            DireNotes(f ? "lignes=" + std::to_string(f->Grille.Lignes.size()) + " colonnes=" + std::to_string(f->Grille.Colonnes.size())
                        : "pas de grille");
        } else if (ordre == "actualiser") {
            if (tvl::ReseauVerrouillerBase(true, 1)) tvl::ReseauDeverrouillerBase(false);
            tvl::ActualiserAffichageNotes();
            DireNotes("ok");
        } else if (ordre == "cellule") {
            std::string nom;
            in >> nom;
            tvl::TFicheAffichageNote* f = tvl::FicheAffichageNote;
            std::string texte = "?";
            if (f)
                for (size_t i = 0; i < f->Grille.Lignes.size(); ++i)
                    if (tvl::TexteNomEleveLigne(f->Grille.Lignes[i]).rfind(nom, 0) == 0) {
                        f->Grille.LigneCourante = i;
                        texte = "[" + tvl::TexteNoteCellule(0, f->Grille) + "]";
                    }
            DireNotes(texte);
        } else if (ordre == "fermer") {
            tvl::RetirerNotesDuPanneau();
            tvl::ReseauDeconnecter(nullptr);
            DireNotes("ok");
            break;
        } else {
            DireNotes("inconnu: " + ligne);
        }
    }
    tvl::FinaliserModules();
    return 0;
}
