#pragma once
// What the screens of the data and services tabs publish for the print command: the views they
// show. Each screens folder registers, from its module start, the reader of its own views; the print
// dispatcher reads them here and knows no screen.
#include <functional>

namespace tvl {

constexpr int kOngletDonnees = 1;
enum PageOngletDonnees : int {
    kPageMatieres, kPageProfesseurs, kPageClasses, kPageGroupes, kPageEleves, kPageResponsables,
    kPageMaitresDeStage, kPagePersonnels, kPageInspecteurs, kPageCours, kNombrePagesDonnees
};
enum PageDonneeProfesseur : int {
    kPageListeProfesseurs = 1, kPageBasesProfesseurs, kPageAutorisationsProfesseurs, kPageFichesProfesseurs,
    kPageAbsencesProfesseurs, kPageStatAbsencesProfesseurs, kPageElevesProfesseurs, kPageCahierTexteProfesseurs,
    kPageServicesProfesseurs
};
enum VueDonneeGroupe : int {
    kVueListeGroupe = 1, kVueInfosElevesGroupe, kVueTrombinoscopeGroupe, kVueCahierTexteGroupe, kVueServicesGroupe
};
enum SousVueDonneeEleve : int {
    kSousVueAucune = 0, kSousVueListe = 1, kSousVueFiches = 2, kSousVueStatistiques = 3, kSousVueServices = 4,
    kNombreSousVuesDonneeEleve = 5
};
enum VueDonneeResponsable : int {
    kVueAucuneResponsable = 0, kVueListeResponsables = 1, kVueListeRespEleve = 2, kVueRespStatistique = 3,
    kNombreVuesDonneeResponsable = 4
};

constexpr int kOngletStatistiques = 9;
// The statistics tab's pages as the published page number counts them (page index + 1); the
// indices themselves are results/statistics/OngletStatistiques.h's.
enum NumeroPageOngletStatistiques : int {
    kNumeroStatAucune = 0, kNumeroStatAbsences = 1, kNumeroStatRetards = 2, kNumeroStatPunitions = 3, kNumeroStatSanctions = 4,
    kNumeroStatOrientations = 5, kNumeroStatProfilsClasse = 6, kNumeroStatEtablissements = 7, kNumeroStatInternet = 8
};

// The screens' state the dispatcher reads.
struct EtatEcransImpression {
    int Onglet = 0;              // the main tab shown (1 data, 2 services)
    int Vue = 0;                 // the resource view (SelectionRessources.Genre)
    int PageDonnees = -1;        // the data tab's page, -1 while it is closed
    int AffichageMatiere = 0;    // each data screen's display, 0 once it is left
    int PageProfesseur = 0;
    int AffichageClasse = 0;
    int VueGroupe = 0;
    int SousVueEleve = 0;
    int VueResponsable = 0;
    bool MaitreDeStageAffiche = false;   // the supervisors' data screen is docked
    bool FichePersonnelAffichee = false; // a staff member's identity sheet is shown
    bool FicheInspecteurAffichee = false; // an inspector's identity sheet is shown
    int GenreServices = 0;       // the kind chosen in the services tab (1 subjects to 5 pupils)
    int PageResultats = 0;       // the results tab's page + 1, 0 while it is closed
    int VueResultatGroupeClasse = 0; // the view of its classes and groups pages, 0 none
    int EcranFicheBrevet = 0;    // the brevet page's sub-screen (1 sheet, 2 appraisals, 3 recap), 0 none
    int PageFicheEleve = 0;      // the pupil file's page shown last (0 identity to 11 sanctions)
    bool ExamenPourSelection = true; // the pupils, classes or groups chosen hold a final-year class
    int AffichageAbsencesVS = 0; // the school-life absence view's display, 0 until it is first shown
    int PageStatistiques = 0;    // the statistics tab's page + 1 (3 punishments, 4 sanctions, 6 profiles, 7 establishment), 0 closed
    int StatPunitionSanction = 0; // the punishment statistics screen docked (either tab): 1 punishments, 2 sanctions, 0 none
};

// A reader writes its screens' fields of the state and leaves the others.
using TLecteurEtatEcrans = std::function<void(EtatEcransImpression&)>;
// One reader a name (its folder's); a name given again replaces its reader.
void InscrireLecteurEtatEcrans(const char* nom, TLecteurEtatEcrans lecteur);
void DesinscrireLecteurEtatEcrans(const char* nom);
// The screens' state now: the window's tab and view, then what the readers write.
EtatEcransImpression LireEtatEcransImpression();

} // namespace tvl
