/*
 * Gathers the start and stop routines of the people screens into one table, which ModulesPeople
 * hands to the caller. Most of the wrappers group several registrations or finalisers, so that a
 * screen family counts as a single module. Besides this, a reader registered under the key
 * "people" copies the current pages and views into the state used by the print command. That
 * reader depends on the data and services views, so it is withdrawn before the data tab is
 * finalised.
 */
#include "controls/EditionsPourEcrans.h"
#include "controls/EtatEcransImpression.h"
#include "controls/NotesPourEcrans.h"
#include "people/DonneeGroupe.h"
#include "people/ListeCoursVyx.h"
#include "people/ListeMetaMatiere.h"
#include "people/ModulesPeople.h"
#include "people/CommandesPersonnes.h"
#include "people/EcnChoixCombo.h"

#include "people/AffichageEleve.h"
#include "people/DonneeClasse.h"
#include "people/DonneeMatiere.h"
#include "people/DonneeProfesseur.h"
#include "people/FicheDonnees.h"
#include "people/FichiersNotesProfesseurs.h"
#include "people/ListeAgents.h"
#include "people/ListeProfesseurs.h"
#include "people/OngletsNotesOrientation.h"
#include "people/FicheServices.h"
#include "people/HistoriqueBasesProfesseurs.h"
#include "people/ListesRessources.h"
#include "people/pupils/EcnChangementClasse.h"
#include "people/pupils/EcnChangementGroupe.h"
#include "people/pupils/EcnAffDonneeEleve.h"
#include "people/pupils/EcnAffInfosEleve.h"
#include "people/pupils/photos/EcnTrombinoscope.h"
#include "people/pupils/DatesScolarite.h"
#include "people/pupils/EcnAffInfosEleveEntrep.h"
#include "people/pupils/EcnAffInfosEleveIdent.h"
#include "people/pupils/EcnEleve.h"
#include "people/pupils/EcnResponsablesEleve.h"
#include "people/pupils/photos/StockagePhotos.h"
#include "people/pupils/guardians/EcnAffDonneeResponsable.h"
#include "people/pupils/guardians/ModulesResponsables.h"
#include "people/DialoguesPourPersonnes.h"

namespace tvl {

namespace {

void InitialiserEcransClasses() {
    InscrireListesRessources();
    InscrireFicheServices();
    InitialiserAffichageEleve();
}

// Clears more than InitialiserEcransClasses registers: the three hook structures are also reset to
// their default values. The resets come last, so the finalisers above them run before the hooks
// are emptied.
void FinaliserEcransClasses() {
    FinaliserDonneeClasse();
    FinaliserAffichageEleve();
    FermerDonneeMatiere();
    FinaliserFicheServices();
    FinaliserChoixCombo();
    FinaliserListesRessources();
    DialoguesPersonnes = {};
    NotesEcrans = {};
    EditionsEcrans = {};
}

void FinaliserEcransEleves() {
    FinaliserListeEleves();
}

// Ce que la commande d'impression lit des vues de l'onglet des données et de l'onglet des services.
void LireVuesPersonnes(EtatEcransImpression& e) {
    e.PageDonnees = PageDonneesCourante();
    e.AffichageMatiere = AffichageDonneeMatiere;
    e.PageProfesseur = PageDonneeProfesseurCourante();
    e.AffichageClasse = AffichageDonneeClasse;
    e.VueGroupe = VueDonneeGroupeCourante();
    e.SousVueEleve = SousVueDonneeEleveCourante;
    e.VueResponsable = VueDonneeResponsableCourante();
    e.PageFicheEleve = OngletFichesEleveCourant;
    e.ExamenPourSelection = OngletBrevetPourSelection();
    // The services sheet may not exist, in which case the kind is reported as 0.
    e.GenreServices = FicheServices() ? FicheServices()->Genre() : 0;
}

void InitialiserOngletDonnees() {
    InitialiserFichiersNotesProfesseurs();
    InscrireOngletDonnees();
    InscrireListeProfesseurs();
    InscrireHistoriqueBasesProfesseurs();
    InscrireListesAgents();
    // The key must match the one given to DesinscrireLecteurEtatEcrans in the finaliser, otherwise
    // the reader would stay registered.
    InscrireLecteurEtatEcrans("people", LireVuesPersonnes);
}

// The professors' note files are initialised first and finalised last, around everything else in
// this module. The professor data and the notes and orientation tabs are also closed here,
// although InitialiserOngletDonnees does not set them up.
void FinaliserOngletDonneesEtProfesseurs() {
    // Goes first because LireVuesPersonnes queries the page of the professor screen, which is
    // finalised a few lines below.
    DesinscrireLecteurEtatEcrans("people");
    FinaliserOngletDonnees();
    FinaliserHistoriqueBasesProfesseurs();
    FinaliserDonneeProfesseur();
    FinaliserListeProfesseurs();
    FinaliserListesAgents();
    FinaliserOngletsNotesOrientation();
    FinaliserFichiersNotesProfesseurs();
}

// La fiche des élèves à onglets, l'écran des données des élèves et le trombinoscope.
void InitialiserFichesEtTrombinoscope() {
    InscrireFichesEleve();
    InscrireDonneeEleve();
    InscrireTrombinoscope();
}

// Undoes the three registrations in reverse order.
void FinaliserFichesEtTrombinoscope() {
    FinaliserTrombinoscope();
    FinaliserDonneeEleve();
    FinaliserFichesEleve();
}
// L'onglet du stage de la fiche de l'élève.
void InitialiserStages() {
    // The refresh lambda drops its integer argument, since the internship screen reloads itself
    // without one.
    InscrireEcranFicheEleve(kFicheEntreprise, VueEcran(DisposerInfosEleveEntrep, RetirerInfosEleveEntrep,
                                                        [](int32_t) { RafraichirInfosEleveEntrep(); }, [] {
                                                            // A resize can arrive while the sheet does not
                                                            // exist, hence the null test.
                                                            if (auto* f = FicheAffichageInfosEleveEntrep()) f->Disposer();
                                                        }));
}

// Closes both the group changes and the class changes, although its row in the table names only
// the classes.
void FinaliserChangementsEleve() {
    FinaliserChangementsGroupe();
    FinaliserChangementsClasse();
}

// Each row holds a name, a start routine and a stop routine. Either routine may be nullptr when
// there is nothing to do: DatesScolarite has only a stop, CommandesPersonnes only a start. Code
// that walks the table must test for null before calling. Moving a row changes the initialisation
// order.
constexpr Module kModules[] = {
    {"EcransClasses", InitialiserEcransClasses, FinaliserEcransClasses},
    {"StockagePhotos", InitialiserStockagePhotos, FinaliserStockagePhotos},
    {"ListeEleves", InscrireListeEleves, FinaliserEcransEleves},
    {"ChangementsClasse", InitialiserChangementsClasse, FinaliserChangementsEleve},
    {"ResponsablesEleve", nullptr, FinaliserInfosResponsablesEleve},
    {"OngletDonnees", InitialiserOngletDonnees, FinaliserOngletDonneesEtProfesseurs},
    {"FichesEleve", InitialiserFichesEtTrombinoscope, FinaliserFichesEtTrombinoscope},
    {"PhotoFicheEleve", InscrireCommandesPhotoEleve, nullptr},
    {"CommandesPersonnes", InscrireCommandesPersonnes, nullptr},
    {"EcransResponsables", InitialiserEcransResponsables, FinaliserEcransResponsables},
    {"Stages", InitialiserStages, FinaliserInfosEleveEntrep},
    {"ListeMetaMatiere", InitialiserListeMetaMatiere, FinaliserListeMetaMatiere},
    {"ListeCoursVyx", InscrireListeCoursVyx, FinaliserListeCoursVyx},
    {"DonneeGroupe", InscrireDonneeGroupe, FinaliserDonneeGroupe},
    {"DatesScolarite", nullptr, FinaliserDatesScolarite},
};

} // namespace

// kModules has static storage, so the result stays valid even if ListeModules merely refers to the
// array.
ListeModules ModulesPeople() { return kModules; }

} // namespace tvl
