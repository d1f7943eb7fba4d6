#pragma once
// The dated memberships of pupils in classes: each record puts one pupil in one class from a first
// day to a last day, both included. A pupil's memberships follow one another without overlap; every
// question about a pupil's class on a date, or a class's pupils over a period, is answered here.
// Placing a pupil in a class over a period splits, trims, extends and merges his memberships so
// that no day outside the period changes class.
#include <cstdint>
#include <functional>
#include <vector>

#include "foundation/LongSet.h"
#include "tables/UniteTable.h"

namespace tvl {

struct RelationClasseEleve {
    int32_t CleFichier;
    uint32_t Ident;
    uint32_t Classe; // record number, 0 none
    uint32_t Eleve;  // record number, 0 none
    double DateDebut;
    double DateFin;
};
static_assert(sizeof(RelationClasseEleve) == 32 && offsetof(RelationClasseEleve, Classe) == 8 &&
              offsetof(RelationClasseEleve, Eleve) == 12 && offsetof(RelationClasseEleve, DateDebut) == 16 &&
              offsetof(RelationClasseEleve, DateFin) == 24);

// A membership with no end.
constexpr double kFinOuverte = 9223372036854775808.0;
constexpr uint32_t kTailleRelationClasseEleve = 32;

constexpr uint32_t CM_CREER_RELATION_CLASSE_ELEVE = 0x802D0100;
constexpr uint32_t CM_AFFECTER_ELEVE_A_LA_CLASSE = 0x802D0101;
constexpr uint32_t CM_MODIFIER_RELATION_CLASSE_ELEVE = 0x802D0200;
constexpr uint32_t CM_MODIFIER_DATE_DEBUT_RELATION_CLASSE_ELEVE = 0x802D0201;
constexpr uint32_t CM_AFFECTER_CLASSE_ELEVES_DU_TABLEAU = 0x802D0202;
constexpr uint32_t CM_MODIFIER_DATE_FIN_RELATION_CLASSE_ELEVE = 0x802D0203;
constexpr uint32_t CM_MODIFIER_DATE_FIN_TABLEAU_RELATION_CLASSE_ELEVE = 0x802D0204;
constexpr uint32_t CM_MODIFIER_DATE_DEBUT_TABLEAU_RELATION_CLASSE_ELEVE = 0x802D0205;
constexpr uint32_t CM_DETRUIRE_RELATION_CLASSE_ELEVE = 0x802D0300;

// How a placement ended: done; refused because the pupil has marks in the period (nothing changed);
// impossible because the class or the pupil does not exist.
enum class ResultatPlacement { Fait, RefuseNotes, Impossible };

TVL_DECLARER_UNITE(RelationClasseEleve, RelationsClasseEleve, RelationClasseEleveCourante)
uint32_t RelationsClasseEleveTailleDisque(uint32_t nombre);
// Set by the base-file layer before a load; cleared by the load when a membership starts on the
// year's first date.
extern bool AucuneRelationClasseEleveAuPremierJour;

// The school year: its first date and that date + 364.
double PremiereDateAnneeRelations();

// Placement of a pupil (record numbers; class 0: out of every class and group over the period).
ResultatPlacement AffecterEleveALaClasse(uint32_t eleve, uint32_t classe, double debut, double fin);
// The same on the current pupil, inside the caller's bracket (no marks test of its own caller).
void PlacerEleveDansClasse(uint32_t classe, double debut, double fin);
// Each pupil of the set that exists is placed and stays in the set; the others drop out.
void AffecterClasseElevesDuTableau(LongSet& eleves, uint32_t classe, double debut, double fin);
bool CreerRelationClasseEleve(uint32_t classe, uint32_t eleve, double debut, double fin);
bool ModifierRelationClasseEleve(const RelationClasseEleve& image);
bool ModifierDateDebutRelationClasseEleve(double date);
bool ModifierDateFinRelationClasseEleve(double date);
bool ModifierDateDebutTableauRelationClasseEleve(const std::vector<uint32_t>& relations, double date);
bool ModifierDateFinTableauRelationClasseEleve(const std::vector<uint32_t>& relations, double date);
void SupprimerRelationClasseEleve();
void SupprimerRelationClasseEleveEtNotes();
void FusionnerRelationsClasseEleve(uint32_t eleve);
bool TerminerClasseEleveADateSortie();
// The memberships that began on the year's old first date begin on the new one.
void ElevesSuivreAnneeScolaire(double anciennePremiereDate, double nouvellePremiereDate);

// Walks: the first True answer of the action stops them. Direct: each membership, with its class
// (pupil) current; otherwise each distinct class (pupil) once, by ascending record number.
using RappelRelationsClasseEleve = bool (*)(void* donnees);
bool RelationsClasseEleveParcourir(RappelRelationsClasseEleve rappel, void* donnees);
bool EleveParcourirClasses(RappelRelationsClasseEleve rappel, void* donnees, bool direct, double debut, double fin);
bool ClasseParcourirEleves(RappelRelationsClasseEleve rappel, void* donnees, bool direct, double debut, double fin);
bool ClasseParcourirElevesParNom(RappelRelationsClasseEleve rappel, void* donnees, double debut, double fin);
void EleveAjouterClassesEntreDates(LongSet& classes, double debut, double fin);

// Queries on a pupil (cursors kept).
uint32_t LireClasseEleveEntreDates(uint32_t eleve, double debut, double fin);
uint32_t LirePremiereClasseEleveEntreDates(uint32_t eleve, double debut, double fin);
uint32_t LireClasseEleveCourantALaDate(double date);
uint32_t LireClasseEleveALaDate(uint32_t eleve, double date);
void LireNomClasseEleveEntreDates(uint32_t eleve, std::string& texte, double debut, double fin);
double LireDateDebutClasseEleveEntreDates(uint32_t eleve, double debut, double fin);
double LireDateFinClasseEleveEntreDates(uint32_t eleve, double debut, double fin);
double LireDateDebutClasseEleveALaDate(double date);
double LireDateFinClasseEleveALaDate(double date);
void EleveBornesClasseAnnee(double& debut, double& fin);
bool EleveEstDansClasse(uint32_t classe, double debut, double fin);
bool EleveEstDansClasseALaDate(uint32_t classe, double date);
bool EleveCourantEstDansClasseCourante();
bool PositionnerClasseDeLEleveCourant();
uint32_t EleveCompterClasses(double debut, double fin);
bool ClasseCommuneDesEleves(uint32_t& classe, const std::vector<uint32_t>& eleves);
// The current pupil's class over the year is of the level "6EME", "3EME", "2NDE".
bool EleveCourantEstEnSixieme();
bool EleveCourantEstEnTroisieme();
bool EleveCourantEstEnSeconde();
bool ExisteRelationEnTroisieme();
// The end of the pupil's last membership of the class, "dd mmmm yyyy"; empty when none.
void FormaterDateFinClasseEleve(uint32_t eleve, uint32_t classe, std::string& texte);

// Queries that leave the membership found current.
bool RelationsClasseEleveTrouverDerniere();
bool RelationsClasseEleveTrouverEntreDates(double debut, double fin);
bool RelationsClasseEleveTrouverDerniereAnnee();
uint32_t RelationClasseEleveALaDate(double date);
double RelationsClasseEleveDateDebutEntreDates(double debut, double fin);
double RelationsClasseEleveDateFinEntreDates(double debut, double fin);
bool RelationClasseEleveANotes();

// Counts over a period, each pupil once per class.
uint32_t ClasseCompterEleves(double debut, double fin);
uint32_t CompterElevesDeClasse(uint32_t classe, double debut, double fin);
uint32_t CompterElevesDesClasses(double debut, double fin);
uint32_t CompterElevesSansClasse(double debut, double fin);
// Pupils of the classes of the current level; of the connected teacher's classes as head teacher
// (all of them, or those of the brevet level).
uint32_t NiveauCompterElevesEntreDates(double debut, double fin);
uint32_t ProfesseurConnecteCompterEleves(double debut, double fin);
uint32_t ProfesseurConnecteCompterElevesEnTroisieme(double debut, double fin);
// The same counts kept to the pupils of one sex byte.
uint32_t ClasseCompterElevesDeSexe(uint8_t sexe, double debut, double fin);
uint32_t CompterElevesDesClassesDeSexe(uint8_t sexe, double debut, double fin);
uint32_t NiveauCompterElevesEntreDatesDeSexe(uint8_t sexe, double debut, double fin);
uint32_t CompterElevesSansClasseDeSexe(uint8_t sexe, double debut, double fin);
// Pupils of the current class over the school year whose current coefficient set is that one (0:
// those with none); whether one of them has a set for period code 1.
uint32_t ClasseCompterElevesDuJeuCoefficients(uint32_t jeu);
bool ClasseAElevesAvecJeuCoefficients();
// The distinct pupils (classes) of a class (pupil) over a period, by ascending record number.
std::vector<uint32_t> ElevesDeClasseEntreDates(uint32_t classe, double debut, double fin);
std::vector<uint32_t> ClassesDeLEleveEntreDates(uint32_t eleve, double debut, double fin);
// Whether the class has a pupil at that date; stops at the first. While a GardeClassesAEleves
// lives, each (class, date) is answered once, until a membership is written.
bool ClasseAEleveALaDate(uint32_t classe, double date);
class GardeClassesAEleves {
public:
    GardeClassesAEleves();
    ~GardeClassesAEleves();
    GardeClassesAEleves(const GardeClassesAEleves&) = delete;
    GardeClassesAEleves& operator=(const GardeClassesAEleves&) = delete;

private:
    bool premiere_;
};

// After a load.
void RelationsClasseEleveAlignerSurAnnee();
void RelationsClasseEleveVerifier();

// The name under which the memberships follow the classes' record events: a class one of whose
// pupils has a mark in a service of the class is in use; a class leaving the year, archived or
// deleted, puts each of its pupils into no class over all dates.
inline constexpr const char* kAbonneRelationsClasseEleve = "RelationsClasseEleve";

} // namespace tvl
