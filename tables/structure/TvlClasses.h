#pragma once
// The classes of the school year: name, level, head teachers, notation scheme, council dates,
// stream and exam, report-card and transcript settings and what the web space publishes of them.
// Every base holds a default class with an empty name that the walks pass over and that is never
// archived nor deleted. What other tables keep about a class (services, period links, pupils,
// marks, history...) follows its record events below or answers the classes' direct calls.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "foundation/LongSet.h"
#include "tables/CrochetsTables.h"
#include "tables/ShortString.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/UniteTable.h"

namespace tvl {

class TErreur;
class TTableauIndices;

struct Classe {
    int32_t CleFichier;
    uint32_t Ident;
    uint8_t Extraite;
    uint8_t ExportTerminale;
    uint8_t Active;
    ShortString<30> Nom;
    uint8_t GenreNotation; // 1 trimesters, 2 semesters, 3 continuous
    uint32_t Niveau;
    uint32_t ProfPrincipal;
    uint32_t ProfPrincipal2;
    uint8_t BulletinPersonnalise;
    uint8_t RelevePersonnalise;
    double DatesConseil[3];
    uint8_t Historique;
    uint32_t ExamenScolaire;
    uint32_t Filiere;
    double DatesSaisieOrientations[6];
    uint8_t PublierSaisieOrientations[3];
    double DatesBulletins[3];
    uint8_t PublierBulletins[3];
    uint32_t MaquetteReleve;
};
static_assert(sizeof(Classe) == 192 && offsetof(Classe, Nom) == 11 && offsetof(Classe, Niveau) == 44 &&
              offsetof(Classe, DatesConseil) == 64 && offsetof(Classe, Historique) == 88 &&
              offsetof(Classe, DatesSaisieOrientations) == 104 && offsetof(Classe, DatesBulletins) == 160 &&
              offsetof(Classe, MaquetteReleve) == 188);

constexpr uint32_t CM_CREER_CLASSES_PAR_DEFAUT = 0x80130000;
constexpr uint32_t CM_CREER_CLASSE = 0x80130100;
constexpr uint32_t CM_MODIFIER_CLASSE = 0x80130200;
constexpr uint32_t CM_MODIFIER_NOM_CLASSE = 0x80130201;
constexpr uint32_t CM_MODIFIER_NIVEAU_CLASSE = 0x80130202;
constexpr uint32_t CM_MODIFIER_PROF_PRINCIPAL_CLASSE = 0x80130203;
constexpr uint32_t CM_MODIFIER_GENRE_NOTATION_CLASSE = 0x80130204;
constexpr uint32_t CM_MODIFIER_GENRE_NOTATION_CLASSES_DU_TABLEAU = 0x80130205;
constexpr uint32_t CM_MODIFIER_DATES_CONSEIL_CLASSE = 0x80130206;
constexpr uint32_t CM_MODIFIER_HISTORIQUE_CLASSE = 0x80130207;
constexpr uint32_t CM_MODIFIER_BULLETIN_PERSONNALISE_CLASSE = 0x80130208;
constexpr uint32_t CM_MODIFIER_EXAMEN_SCOLAIRE_CLASSE = 0x80130209;
constexpr uint32_t CM_ARCHIVER_CLASSE = 0x8013020A;
constexpr uint32_t CM_MODIFIER_NIVEAU_CLASSES_DU_TABLEAU = 0x8013020B;
constexpr uint32_t CM_MODIFIER_EXAMEN_SCOLAIRE_CLASSES_DU_TABLEAU = 0x8013020C;
constexpr uint32_t CM_MODIFIER_FILIERE_CLASSE = 0x8013020D;
constexpr uint32_t CM_MODIFIER_FILIERE_CLASSES_DU_TABLEAU = 0x8013020E;
constexpr uint32_t CM_MODIFIER_PROF_PRINCIPAL2_CLASSE = 0x8013020F;
constexpr uint32_t CM_MODIFIER_DATES_SAISIEORIENTATIONS_CLASSE = 0x80130210;
constexpr uint32_t CM_MODIFIER_DATES_SAISIEORIENTATIONS_CLASSES_DU_TABLEAU = 0x80130211;
constexpr uint32_t CM_MODIFIER_PUBLIER_SAISIEORIENTATIONS_CLASSE = 0x80130212;
constexpr uint32_t CM_MODIFIER_PUBLIER_SAISIEORIENTATIONS_CLASSES_DU_TABLEAU = 0x80130213;
constexpr uint32_t CM_MODIFIER_DATES_BULLETINS_CLASSE = 0x80130214;
constexpr uint32_t CM_MODIFIER_DATES_BULLETINS_CLASSES_DU_TABLEAU = 0x80130215;
constexpr uint32_t CM_MODIFIER_PUBLIER_BULLETINS_CLASSE = 0x80130216;
constexpr uint32_t CM_MODIFIER_PUBLIER_BULLETINS_CLASSES_DU_TABLEAU = 0x80130217;
constexpr uint32_t CM_SUPPRIMER_CLASSE = 0x80130300;
constexpr uint32_t CM_SUPPRIMER_TOUTES_CLASSES = 0x80130301;
constexpr uint32_t CM_SUPPRIMER_CLASSES_DU_TABLEAU = 0x80130302;

// The tables a class refers to (record numbers in memory, Idents on disk), installed by their units.
extern TableVoisine NiveauxClasses;          // .NIV
extern TableVoisine ProfesseursClasses;      // .PRO
extern TableVoisine ExamensClasses;          // .EXA
extern TableVoisine FilieresClasses;         // .FIL
extern TableVoisine MaquettesReleveClasses;  // .MRQ
extern TableVoisine MaquettesBulletinClasses; // .BUL
// The report-card templates of the classes read from a base file before 5.0.0.0, in the load order
// of the classes, for the period links table to convert.
extern std::vector<uint32_t> MaquettesBulletinAConvertir;

// The classes ask the school year's dates and open days, the levels, the pupils' memberships and
// guidance entries, the services, the teachers and the group memberships directly; the default
// notation scheme of a new class (administration), the guidance dates (guidance), the transcript
// templates (marks) and the multi-year history (results) through those folders' data ports.

// What hangs on a class in other tables follows the record events of ".CLA"
// (tables/EvenementsEnregistrements.h), each inside the change's bracket: created (also for every
// class of a file older than 3.0 once loaded), modified with GenreClasse, NiveauClasse or
// DateConseilClasse, archived, and for a deletion, before-deletion then deleted. Whether a class is
// in use is the veto of its subscribers (`ClasseEstUtilisee`): a whole-class service, a pupil with a
// mark in a service of the class. The cascade runs in module order: on deletion only,
// first the web publication records (before-deletion, the internet relations); then what both
// archiving and deletion take (archived and before-deletion): the services with the group links,
// the pupils' memberships, the training-module links and the period links. The folders built later
// subscribe from their own start: the marks' coefficients and the school-life selections to both,
// what deletion alone takes (coefficient sets, courses, timetable correspondences) to deleted.

// The kinds and buttons of the tables' messages (ControlesDonnees.MessageAvecBoutons).
enum : uint8_t { kMessageSimple = 0, kMessageConfirmation = 1, kMessageInformation = 3 };
enum : uint8_t { kBoutonOui = 1, kBoutonNon = 2, kBoutonAnnuler = 4, kBoutonOK = 8 };

// Kept for other units: the classes marked on the class list screen.
extern LongSet ClassesMarquees;

// The classes whose scheme differs in a merged base, realigned once every table is loaded.
extern LongSet ClassesARealigner;
extern bool RealignementClasses;
// Set after a load for the connected teacher: head teacher of some class of the level "3EME".
extern bool ProfesseurConnecteEstProfPrincipalTroisieme;

// The classes as the tables that refer to them see them (installed as TableClassesInternet).
TableVoisine TableVoisineClasses();
TVL_DECLARER_UNITE(Classe, Classes, ClasseCourante)

void ClassesCreerParDefaut();
void ClassesPreparerChargement();
void ClassesTerminerChargement();
void ClassesCorrigerApresChargement();
void ClassesEnregistrementBaseVersMemoire(const uint8_t* disque, Classe& r);
void ClassesMemoireVersEnregistrementBase(const Classe& r, uint8_t* disque);
void ClasseInitialiserDatesBulletins(Classe& r);
double ClasseDateBulletinParDefaut(uint8_t genre, int colonne);
bool ClasseEstParDefaut();
void ClassesAffecterMaquetteReleveStandard(bool force);
bool ClasseAffecterMaquetteReleveStandard();

// Creation and field changes.
bool CreerClasse(const std::string& nom);
bool ModifierClasse(const Classe& image, bool remplacerHistorique);
bool ModifierNomClasse(const std::string& nom);
bool ModifierNiveauClasse(uint32_t niveau);
bool RappelModifierNiveauClasse(uint32_t& niveau);
void ModifierNiveauClassesDuTableau(LongSet& ensemble, uint32_t niveau, double debut, double fin);
bool ConfirmerModifierNiveauClasses(uint32_t niveau, LongSet& ensemble);
void ClasseAffecterNiveauParNom();
bool ModifierProfPrincipalClasse(uint32_t professeur);
bool ModifierProfPrincipal2Classe(uint32_t professeur);
void ModifierProfsPrincipauxClasse(uint32_t p1, uint32_t p2);
bool ModifierGenreNotationClasse(uint8_t genre);
bool ModifierGenreNotationClasseParHandle(uint32_t classe, uint8_t genre);
void ModifierGenreNotationClassesDuTableau(LongSet& ensemble, uint8_t genre);
bool ModifierDateConseilClasse(int rang, bool mettreAJourLien, double date);
bool ModifierHistoriqueClasse(bool historique);
bool ClasseRendreHistorique();
bool ModifierExamenScolaireClasse(uint32_t examen);
void ModifierExamenScolaireClassesDuTableau(LongSet& ensemble, uint32_t examen);
bool ModifierFiliereClasse(uint32_t filiere);
void ModifierFiliereClassesDuTableau(LongSet& ensemble, uint32_t filiere);
bool ModifierExtraiteClasse(bool extraite);
bool ModifierExtraiteClasseParHandle(uint32_t classe, bool extraite);
bool ModifierActiveClasse(bool active);
bool ModifierActiveClasseParHandle(uint32_t classe, bool active);
bool ModifierExportTerminaleClasse(bool exporter);
uint32_t ClassesCompterExportTerminale();

// Queries, walks and selections. A walk calls the action with the class current until it answers
// True, and gives that answer; the cursor is kept.
using RappelClasse = bool (*)(void* donnees);
uint32_t ClasseHandleDIdent(uint32_t ident);
uint32_t ClasseIdentDHandle(uint32_t classe);
bool ClasseExiste(uint32_t classe);
bool ClassesPositionnerSurNom(const std::string& nom);
bool ClasseEstHistorique();
uint8_t LireGenreNotationClasse(uint32_t classe);
bool ClasseEstAPeriodes(uint32_t classe);
bool ClasseEstDeNiveauBrevet(uint32_t classe);
bool ClasseEstDeNiveauQuatrieme(uint32_t classe);
bool ClasseNomCommenceParNiveau();
bool ClassesExistentEnTroisieme();
bool ClassesParcourir(RappelClasse rappel, void* donnees);
bool ClassesParcourirExtraites(RappelClasse rappel, void* donnees);
bool ClassesParcourirActives(RappelClasse rappel, void* donnees);
bool ClassesParcourirParNom(RappelClasse rappel, void* donnees);
// The classes of a level, of a stream (record numbers of those tables).
bool NiveauParcourirClasses(uint32_t niveau, RappelClasse rappel, void* donnees);
bool FiliereParcourirClasses(uint32_t filiere, RappelClasse rappel, void* donnees);
// Some class has the stream; every class of it loses it, each rewritten under its own command.
bool ClasseAFiliere(uint32_t filiere);
void RetirerFiliereDesClasses(uint32_t filiere);
// The stream of the current class; 0 when it has none.
uint32_t FiliereDeClasseCourante();
// The same for levels: some class has it; every class of it loses it; the names of its classes, in
// the classes' order.
bool ClasseANiveau(uint32_t niveau);
void RetirerNiveauDesClasses(uint32_t niveau);
std::vector<std::string> NomsClassesDuNiveau(uint32_t niveau);
// The level of a class (record numbers), cursor kept; 0 when none.
uint32_t LireNiveauClasse(uint32_t classe);
bool ClassesParcourirNiveauBrevet(RappelClasse rappel, void* donnees);
bool ProfesseurParcourirClassesPrincipales(uint32_t professeur, RappelClasse rappel, void* donnees);
bool ProfesseurParcourirClassesPrincipalesBrevet(uint32_t professeur, RappelClasse rappel, void* donnees);
uint32_t ClassesCompterExtraites();
uint32_t ClassesCompterActivesParIndex();
uint32_t ClassesCompterActives();
uint32_t ClassesCompterNonHistoriques();
uint32_t ExisteClasseDeGenreNotation(uint8_t genre);
uint32_t NiveauCompterClasses(uint32_t niveau);
uint32_t ProfesseurCompterClassesPrincipales(uint32_t professeur);
void LireNomClasseALaPosition(uint32_t position, std::string& texte);
void ClassesCollecterExtraites(LongSet& ensemble);
// The classes the two walks above meet, in their order.
std::vector<uint32_t> ClassesExtraites();
std::vector<uint32_t> ClassesParNom();
void ClassesCollecterParNom(LongSet& ensemble);
void ProfesseurAjouterClassesPrincipales(uint32_t professeur, LongSet& ensemble);
void ClasseAjouterSiNommee(LongSet& ensemble);
void LireNomClasseCourante(std::string& texte);
void LireNomClasse(uint32_t classe, std::string& texte);
void LireNomsClasses(const LongSet& ensemble, std::string& texte);
void LireLibelleGenreNotationClasse(uint32_t classe, std::string& texte);
bool GroupeParcourirClasses(uint32_t groupe, RappelClasse rappel, void* donnees, double debut, double fin);
uint32_t GroupeCompterClasses(uint32_t groupe, double debut, double fin);
uint32_t ClassesCompterNiveauBrevetVisibles(bool siennesSeulement);
bool NiveauAllerALaNiemeClasse(uint32_t niveau, uint32_t n, uint32_t index);
bool SelectionContientClasseDeNiveauBrevet();
uint32_t SelectionNiveauCommun();
// The period's selection, its dates those of the period for the class.
void ClasseCalculerDatesPeriode(uint32_t classe, uint32_t periode, SelectionPeriode& selection);
// The class combo boxes: item 0 "all", then the extracted classes; the item chosen. The screens keep
// the class they remember (0 for all) and their remembered selection, and pass them here: an item
// applied becomes the class remembered, a remembered selection left empty is filled.
void ClassesRemplirComboBox(std::vector<std::string>& elements, int& choisi);
void ClassesAppliquerChoixComboBox(int choisi, uint32_t& memorisee);
void ClassesInitialiserSelectionCourante(uint32_t memorisee);
void ClassesRestaurerSelectionMemorisee(LongSet& memorisee);
void ClassesExtraireSelection();
void ClassesDesextraireSelection();
void ClassesExtraire(bool extraire);
void ClassesExtraireToutes();
void ClassesExtraireVides();
void ClassesDesactiverToutes();
void ClasseActiver();

// Deletion and archiving.
bool ClasseEstUtilisee();
bool ClasseEstUtiliseeParHandle(uint32_t classe);
bool ArchiverClasse();
void SupprimerClasse();
void SupprimerClassesDuTableau(LongSet& ensemble);
bool SupprimerClassesSelection(LongSet& ensemble);

// Report-card, transcript and web publication settings. An index set is a byte whose bit i
// (from 1) selects index i; a date value 1 sets the default date, 2 the default where the date is 0.
bool ModifierBulletinPersonnaliseClasse(bool personnalise);
// The transcript changes travel as orders, sent by the orders' unit (TvlOrdresClasse.cpp) and started
// by it, declared here so that the classes' unit need not include it.
void InitialiserOrdresClasse();
bool ModifierRelevePersonnaliseClasse(bool personnalise);
bool ModifierRelevePersonnaliseClasseParHandle(uint32_t classe, bool personnalise);
bool ModifierRelevePersonnaliseClassesDuTableau(const TTableauIndices& classes, bool personnalise);
bool ModifierMaquetteReleveClasse(uint32_t maquette);
bool ModifierMaquetteReleveClasseParHandle(uint32_t classe, uint32_t maquette);
bool ClasseAMaquetteReleve(uint32_t classe);
uint32_t LireMaquetteReleveClasse(uint32_t classe);
void LireNomMaquetteReleveClasse(uint32_t classe, std::string& texte);
bool ClasseAfficheAppreciationsReleve(uint32_t classe);
bool ClasseAppliqueOrdreMatiereBulletinReleve(uint32_t classe);
bool ClassesAffichentAppreciationsReleve(const TTableauIndices& classes);
bool ModifierDatesSaisieOrientationsClasse(uint8_t indexes, double valeur);
bool ModifierDatesSaisieOrientationsClasseParHandle(uint32_t classe, uint8_t indexes, double valeur);
bool ModifierDatesSaisieOrientationsClassesDuTableau(const LongSet& ensemble, uint8_t indexes, double valeur);
bool ModifierPublierSaisieOrientationsClasse(uint8_t indexes, bool publier);
bool ModifierPublierSaisieOrientationsClasseParHandle(uint32_t classe, uint8_t indexes, bool publier);
bool ModifierPublierSaisieOrientationsClassesDuTableau(const LongSet& ensemble, uint8_t indexes, bool publier);
bool ModifierDatesBulletinsClasse(uint8_t indexes, double valeur);
bool ModifierDatesBulletinsClasseParHandle(uint32_t classe, uint8_t indexes, double valeur);
bool ModifierDatesBulletinsClassesDuTableau(const LongSet& ensemble, uint8_t indexes, double valeur);
bool ModifierPublierBulletinsClasse(uint8_t indexes, bool publier);
bool ModifierPublierBulletinsClasseParHandle(uint32_t classe, uint8_t indexes, bool publier);
bool ModifierPublierBulletinsClassesDuTableau(const LongSet& ensemble, uint8_t indexes, bool publier);
double ClasseDateSaisieOrientationParDefaut(uint32_t classe, int index);
void ClasseRecalculerDatesBulletins(uint32_t classe, uint8_t ancien, uint8_t nouveau);

// Standard period slots of the council dates: the slot of a standard period, the period of a slot
// in a scheme.
int CalculerRangPeriodeStandard(uint32_t periode);
uint32_t PeriodeDuRangStandard(int rang, uint8_t genre);

// A pupil's guidance entries go, the cursor kept; written with the guidance entries
// (tables/notes/TvlOrientationEleve.cpp), which include this header.
void SupprimerOrientationsDeLEleve(uint32_t eleve);

} // namespace tvl
