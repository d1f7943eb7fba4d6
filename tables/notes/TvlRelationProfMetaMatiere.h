#pragma once
// Each teacher's marking habits by reference subject and level: coefficient-weighted sums of the
// means and mean deviations of his tests, kept test by test, and the harmonisation of a mark
// towards every other teacher of the same reference subject on which the third average rests.
// Creations leave the base unmarked (the change of sums that follows marks it); the unit
// announces nothing of its own.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "tables/UniteTable.h"
#include "foundation/ValeursNotes.h"

namespace tvl {

// The four accumulators of a record; a sum of coefficients of 0 means the record holds no test.
struct SommesProfMetaMatiere {
    TNoteCumul Moyennes;       // sum of (test mean x test coefficient)
    TNoteCumul EcartsDessus;   // sum of (mean deviation above x coefficient)
    TNoteCumul EcartsDessous;  // sum of (mean deviation below x coefficient)
    TNoteCumul Coefficients;
};

struct RelationProfMetaMatiere {
    int32_t CleFichier;
    uint32_t Ident;
    uint32_t Professeur;  // record numbers
    uint32_t MetaMatiere;
    uint32_t Niveau;
    SommesProfMetaMatiere Sommes;
};
static_assert(sizeof(RelationProfMetaMatiere) == 36 && offsetof(RelationProfMetaMatiere, Professeur) == 8 &&
              offsetof(RelationProfMetaMatiere, Niveau) == 16 && offsetof(RelationProfMetaMatiere, Sommes) == 20);

constexpr uint32_t CST_MODULE_RELATION_PROF_METAMATIERE = 0x801B0000;
constexpr uint32_t CM_CREER_RELATION_PROF_METAMATIERE = 0x801B0100;
constexpr uint32_t CM_MODIFIER_RELATION_PROF_METAMATIERE = 0x801B0200;
constexpr uint32_t CM_MODIFIER_AFFICHE_RELATION_PROF_METAMATIERE = 0x801B0202;
constexpr uint32_t CM_SUPPRIMER_RELATION_PROF_METAMATIERE = 0x801B0300;

// How the third average is computed. The results panel of the grade statistics sets the active
// form; 0 computes no third average, 1 harmonises against each teacher's record of the test's
// level, any other form against each teacher's records summed over every level. The thresholds are
// in quarters of a point (0 to 40).
struct ParametresTroisiemeMoyenne {
    uint8_t Reglage = 2;
    uint8_t FormeActive = 0;
    uint16_t SeuilDessus = 2;
    uint16_t SeuilDessous = 2;
};
extern ParametresTroisiemeMoyenne TroisiemeMoyenne;

// A test's statistics: the plain mean of its numeric marks (a code when it has none) and the mean
// deviations above and below that mean.
struct StatistiquesDevoir {
    TNote Moyenne = kNoteSansValeur;
    TNote EcartDessus = 0;
    TNote EcartDessous = 0;
    bool operator==(const StatistiquesDevoir&) const = default;
};
StatistiquesDevoir CalculerStatistiquesDevoir(const std::vector<TNote>& notes);

// Moves a test's contribution (coefficient c) in the sums from its old statistics to its new ones.
// Nothing changes when neither mean is numeric.
void ContribuerDevoir(SommesProfMetaMatiere& sommes, const StatistiquesDevoir& ancienne, const StatistiquesDevoir& nouvelle,
                      TNote coefficient);

// A distribution of marks: each sum divided by the sum of coefficients. False, and nothing
// divided, when that sum is 0.
struct DistributionNotes {
    TNote Moyenne = 0;
    TNote EcartDessus = 0;
    TNote EcartDessous = 0;
};
bool DistributionDesSommes(const SommesProfMetaMatiere& sommes, DistributionNotes& distribution);
// The mark of a test set by a teacher of distribution `propre`, as a teacher of distribution
// `autre` would have set it.
TNote NoteHarmoniseeVers(TNote note, const StatistiquesDevoir& devoir, const DistributionNotes& propre,
                         const DistributionNotes& autre);
// The pupil's own mark weighed against the `n - 1` harmonised marks summed in `somme`.
TNote CombinerHarmonisations(TNote note, TNoteCumul somme, uint32_t n);

TVL_DECLARER_UNITE(RelationProfMetaMatiere, RelationsProfMetaMatiere, RelationProfMetaMatiereCourante)

// A record with zero sums; nothing when the teacher, the reference subject or the level does not
// exist or the triple has its record already (then found with RelationProfMetaMatiereChercher).
void RelationProfMetaMatiereCreer(uint32_t professeur, uint32_t metaMatiere, uint32_t niveau);
// Every field of the current record but its file key and Ident.
bool RelationProfMetaMatiereModifier(const RelationProfMetaMatiere& r);
void RelationProfMetaMatiereSupprimer();
bool RelationProfMetaMatiereChercher(uint32_t professeur, uint32_t metaMatiere, uint32_t niveau);
// The record of the current service's teacher, reference subject and level.
bool RelationProfMetaMatiereDuService();
// The test's first ordinary service in service order; 0 when it has none.
uint32_t PremierServiceDuDevoir(uint32_t devoir);
// The record of the test's first service, created when asked; False when the test has no service
// or the record is missing (and not created). The services' cursor is kept.
bool RelationProfMetaMatiereDuDevoir(uint32_t devoir, bool creer);

using RappelRelationProfMetaMatiere = bool (*)(void* donnees);
// The teacher's records, the reference subjects positioned on each one's.
bool ProfesseurParcourirRelationsMetaMatiere(uint32_t professeur, RappelRelationProfMetaMatiere rappel, void* donnees);

// The statistics of a test over its marks, and its coefficient.
StatistiquesDevoir StatistiquesDevoirDepuisNotes(uint32_t devoir);
TNote CoefficientDuDevoir(uint32_t devoir);
// A test's statistics changed: when either mean is numeric and some value changed, its
// contribution moves in the record of its first service (created when missing).
void RelationsProfMetaMatiereAjusterDevoir(uint32_t devoir, const StatistiquesDevoir& ancienne,
                                           const StatistiquesDevoir& nouvelle, TNote coefficient);
// The load's counter pass: the counter raised to the highest Ident; when it had to be, the base is
// marked modified and every teacher's records are made again.
void RelationsProfMetaMatiereAjusterCompteur();
// The teacher's records are made again from the tests whose first service is his.
void ProfesseurRecalculerRelationsMetaMatiere(uint32_t professeur);
void RelationsProfMetaMatiereRecalculer();

using RappelHarmonisation = bool (*)(TNote harmonisee, void* donnees);
// For the test, the mark harmonised towards each other teacher of its reference subject (of its
// level in form 1) whose records hold some test, the table on that teacher's last record during
// the call; stops when the routine answers True. The routine's last answer; False when no other
// teacher was found or the test's own teacher has no distribution. Cursor kept.
bool RelationsProfParcourirHarmonisations(uint32_t devoir, const StatistiquesDevoir& statistiques, TNote note,
                                          RappelHarmonisation rappel, void* donnees);
// The mark the third average uses: the mark itself for a code, while the third average is not
// computed, or when no other teacher is found.
TNote NoteHarmoniserSelonRelationsProf(uint32_t devoir, const StatistiquesDevoir& statistiques, TNote note);

} // namespace tvl
