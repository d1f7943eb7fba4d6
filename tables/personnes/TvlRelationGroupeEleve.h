#pragma once
// The dated memberships of pupils in groups: one link per interval (first and last day, both
// included) during which a pupil belongs to a group. A pupil never has two links to one group that
// overlap or touch: adding merges them, removing trims, splits or deletes them.
#include <cstdint>
#include <vector>

#include "tables/UniteTable.h"

namespace tvl {

struct SelectionPeriode;

struct RelationGroupeEleve {
    int32_t CleFichier;
    uint32_t Ident;
    uint32_t Groupe; // record number of the group
    uint32_t Eleve;  // record number of the pupil
    double DateDebut;
    double DateFin;
};
static_assert(sizeof(RelationGroupeEleve) == 32 && offsetof(RelationGroupeEleve, Groupe) == 8 &&
              offsetof(RelationGroupeEleve, Eleve) == 12 && offsetof(RelationGroupeEleve, DateDebut) == 16 &&
              offsetof(RelationGroupeEleve, DateFin) == 24);

constexpr uint32_t CM_CREER_RELATION_GROUPE_ELEVE = 0x80370100;
constexpr uint32_t CM_AJOUTER_ELEVE_AU_GROUPE = 0x80370101;
constexpr uint32_t CM_MODIFIER_RELATION_GROUPE_ELEVE = 0x80370200;
constexpr uint32_t CM_MODIFIER_DATE_DEBUT_RELATION_GROUPE_ELEVE = 0x80370201;
constexpr uint32_t CM_MODIFIER_DATE_FIN_RELATION_GROUPE_ELEVE = 0x80370202;
constexpr uint32_t CM_MODIFIER_DATES_FIN_RELATIONS_GROUPE_ELEVE = 0x80370203;
constexpr uint32_t CM_MODIFIER_DATES_DEBUT_RELATIONS_GROUPE_ELEVE = 0x80370204;
constexpr uint32_t CM_DETRUIRE_RELATION_GROUPE_ELEVE = 0x80370300;

TVL_DECLARER_UNITE(RelationGroupeEleve, RelationsGroupeEleve, RelationGroupeEleveCourante)

// Adds the pupil to the group from the first day to the last (record numbers); the links that
// overlap or touch the interval are merged into one. A first day after the last is refused with
// its reason.
bool GroupeAjouterEleve(uint32_t eleve, uint32_t groupe, double debut, double fin);
// The current pupil to the current group.
bool CreerGroupeEleveCourant(double debut, double fin);
// Takes the pupil out of the group over the interval: each link it meets is trimmed, split or
// deleted.
bool GroupeRetirerEleveEntreDates(uint32_t eleve, uint32_t groupe, double debut, double fin);
bool GroupeRetirerEleve(uint32_t eleve, uint32_t groupe, double debut, double fin);
// Deletes the current link (the walks' actions).
bool GroupeSupprimerAppartenance();
bool QuitterGroupeEleve();
// The first or last day of the current link; refused when it would come after the last day
// (before the first), or make the link meet another of the same pupil and group.
bool ModifierDateDebutRelationGroupeEleve(double date);
bool FinirAppartenanceGroupe(double date);
// The same for each link of a list (record numbers), in one bracket; and their deletion.
void RelationsGroupeEleveModifierSortie(const std::vector<uint32_t>& liens, double date);
void RelationsGroupeEleveModifierEntree(const std::vector<uint32_t>& liens, double date);
void RelationsGroupeEleveSupprimer(const std::vector<uint32_t>& liens);
// Rewrites the current link with the image's dates, under the same rules.
bool RelationGroupeEleveModifier(const RelationGroupeEleve& image);

// Finders: the link of the pupil and group holding the date; the last one meeting the interval;
// the last one of the pupil and group. The link is made current.
bool RelationGroupeEleveTrouver(uint32_t eleve, uint32_t groupe, double date);
bool RelationGroupeEleveTrouverDansPeriode(uint32_t eleve, uint32_t groupe, double debut, double fin);
bool RelationsGroupeEleveTrouverDerniere(uint32_t eleve, uint32_t groupe);

using RappelAppartenances = bool (*)(void* donnees);
// The pupils of the current group over the interval, each made current with its link, until the
// callback answers True. With direct 0, each pupil once (his first link meeting the interval is
// current). False when there is none. Cursors kept.
bool GroupeParcourirEleves(RappelAppartenances rappel, void* donnees, bool direct, double debut, double fin);
// The groups of the current pupil over the interval, each made current with its link.
bool EleveParcourirGroupes(RappelAppartenances rappel, void* donnees, bool direct, double debut, double fin);
// Whether the current pupil belongs to the group (record number) at some day of the interval.
bool EleveEstDansGroupe(uint32_t groupe, double debut, double fin);
bool EleveEstDansGroupeALaDate(uint32_t groupe, double date);
// The pupil follows the teaching service over the interval: he belongs to the class given (the
// service's own when 0; none asked when both are 0) at some day of it, and to the service's group
// too when it has one. False for a service that does not exist. Cursors kept.
bool EleveSuitServiceEntreDates(uint32_t eleve, uint32_t service, uint32_t classe, double debut, double fin);
// The same for the current pupil over the dates of the period selection.
bool EleveSuitService(uint32_t service, uint32_t classe, const SelectionPeriode& selection);
// The first day (last day) of the current pupil in the current group within the interval, 0 when none.
double DateDebutEleveDansGroupe(double debut, double fin);
double DateFinEleveDansGroupe(double debut, double fin);
// Some pupil belongs to the group (record number) at some day of the interval.
bool GroupeAEleves(uint32_t groupe, double debut, double fin);
// The distinct pupils of the current group over the interval.
uint32_t GroupeCompterEleves(double debut, double fin);
void GroupeListerElevesEntreDates(std::vector<uint32_t>& eleves, double debut, double fin);

// What the current group's pupils' classes have in common over the interval: the classes, each
// made current in its table; the shared level (0 when they differ or there is none); the shared
// period scheme (4 when they differ, 0 when there is none); whether they are several.
bool GroupeParcourirClasses(RappelAppartenances rappel, void* donnees, double debut, double fin);
// The distinct groups holding pupils of the current class over the interval, each made current.
bool ClasseParcourirGroupes(RappelAppartenances rappel, void* donnees, double debut, double fin);
// The classes (record numbers, each once) of the group's pupils, each over his membership within the interval.
std::vector<uint32_t> ClassesDesElevesDuGroupe(uint32_t groupe, double debut, double fin);
uint32_t GroupeNiveauCommun(double debut, double fin);
uint8_t GenrePeriodesGroupe(double debut, double fin);
bool GroupeAElevesDePlusieursClasses(double debut, double fin);
// Some pupil of the group (record number) is in one of the classes on that day.
bool GroupeAEleveDansClasses(uint32_t groupe, const std::vector<uint32_t>& classes, double date);
// The distinct pupils of the current group (of the group given) who are in the class, or in a
// class of the level, at some day of the interval.
uint32_t ClasseCompterElevesDuGroupe(uint32_t classe, double debut, double fin);
uint32_t GroupeCompterElevesDeClasse(uint32_t classe, double debut, double fin);
uint32_t CompterElevesClasseDansGroupe(uint32_t classe, uint32_t groupe, double debut, double fin);
uint32_t GroupeCompterElevesDeNiveau(uint32_t niveau, double debut, double fin);
// Some group of the set holds a pupil of a class of the 3EME level during the interval.
bool SelectionGroupesContientEleveTroisieme(const std::vector<uint32_t>& groupes, double debut, double fin);
bool GroupesSelectionnesEnTroisieme(const std::vector<uint32_t>& groupes, double debut, double fin);
bool GroupesSelectionnesOntTroisieme(const std::vector<uint32_t>& groupes, double debut, double fin);
// The current group's period scheme set from its pupils' classes over the interval.
void GroupeMettreAJourEffectifs(double debut, double fin);

// For the deletion of a group or of a pupil, inside its bracket.
void SupprimerRelationsGroupeEleveDuGroupe(uint32_t groupe);
void SupprimerRelationsGroupeEleveDeLEleve(uint32_t eleve);

} // namespace tvl
