#pragma once
// A pupil's averages, computed on demand from the marks, the tests and their services, the
// memberships, the period settings and the general coefficients: in one service, over a set of
// services or a reference subject, and over all his services (the general average); for the
// calculation period or for the year from the period averages. Each gives three values: raw (the
// plain mean), weighted (the school's rules) and third (the weighted one on harmonised marks,
// written only while the third average's active form is not 0).
//
// Each computation takes its context as a value (ContexteCalcul: the period selection of
// tables/structure/SelectionPeriodes.h with the mode), so that a printout computes in its own
// while a screen shows another; the forms without one compute in the context the screens show
// (ContexteCalculAffiche). Every table cursor walked is put back. Nothing raises: a missing link gives its default, a
// division by zero 0xFFFE.
#include <array>
#include <cstdint>
#include <functional>
#include <set>
#include <vector>

#include "tables/structure/SelectionPeriodes.h"
#include "foundation/ValeursNotes.h"

namespace tvl {

// 2: the averages of the period selected; 1: the year, as a weighted mean of the period averages.
extern uint8_t ModeCalculMoyennes;

// What a computation is asked for: the period selection, with the chooser's state it was built
// from (the year's walk moves its positions), and the mode above.
struct ContexteCalcul {
    EtatAffichagePeriodes Periodes;
    uint8_t Mode = 2;
};
// The context the screens show: the period chooser's state and ModeCalculMoyennes.
ContexteCalcul ContexteCalculAffiche();
// The context given with the mode and the chosen period set, its selection rebuilt.
ContexteCalcul ContexteCalculPeriode(ContexteCalcul contexte, uint8_t mode, uint32_t periode);

// Saves the calculation context (mode, chosen period and kind of selection, the selection with its
// dates, the chooser's positions) and puts it back when it leaves its scope, however it leaves.
class GardeContexteCalcul {
public:
    GardeContexteCalcul();
    ~GardeContexteCalcul();
    GardeContexteCalcul(const GardeContexteCalcul&) = delete;
    GardeContexteCalcul& operator=(const GardeContexteCalcul&) = delete;

private:
    uint8_t mode_;
    uint8_t genreSelection_;
    uint8_t genreAffiche_;
    uint32_t periodeAffichee_;
    SelectionPeriode selection_;
    std::array<std::array<int32_t, 5>, kNombreBasesOuvertes> positions_;
};

// A pupil's averages in a service are kept by (pupil, service, context) with what they were read
// from once for all the service's pupils (its tests, their links, the settings, the bonus link, the
// class's pupils at each test's date and who follows the service), each pupil's average then only
// arithmetic over those; a plan's first walk, with the class given, computes the averages of all
// the class's pupils who follow the service at once; a mark finds the kept plans of its test by an
// index. They are kept while the store's counts of changes show no change but the marks and tests
// announced to the averages: a mark drops its pupil's averages that walked its test, a test
// rewritten with the same fields the averages read (its statistics, unless the third average is
// computed) drops nothing, and any other change drops everything. Follows the marks' and tests'
// events from the module's start to its end.
void SuivreChangementsMoyennes();
void CesserSuiviMoyennes();
// Drops everything kept: the next averages read the records again.
void OublierMoyennesGardees();

// While one lives, a pupil's averages in a service for a context are given as they were first
// computed in its life (with his class's, when another pupil's asking made the plan), whatever
// changes meanwhile (a class's general averages then reuse the service averages of its figures).
// For a caller computing many averages over marks that do not change meanwhile.
class GardeMoyennesEleves {
public:
    GardeMoyennesEleves();
    ~GardeMoyennesEleves();
    GardeMoyennesEleves(const GardeMoyennesEleves&) = delete;
    GardeMoyennesEleves& operator=(const GardeMoyennesEleves&) = delete;

private:
    bool premiere_;
};

// Sets the screens' mode and chosen period and rebuilds their selection (inside a GardeContexteCalcul).
void ChoisirPeriodeCalcul(uint8_t mode, uint32_t periode);

// The scheme whose periods make the year: 1 trimesters, 2 semesters, anything else the year alone.
// The chooser's scheme when it shows trimesters or semesters, else the class's.
uint8_t GenrePeriodesCalcul(const ContexteCalcul& contexte, uint32_t classe);

// The general coefficient of the current pupil in the service for the selection's period (his
// coefficient set's, else the class's; 1.00 when none).
TNote CoefficientGeneralEleveService(const ContexteCalcul& contexte, uint32_t eleve, uint32_t service);

// ---- One pupil (the pupils table's current record). The class is the class to consider, 0 the
// pupil's class at the date of each test. The third outputs are written only while the third
// average is computed. Each computes in the context given.

void CalculerMoyennesEleveService(const ContexteCalcul& contexte, uint32_t service, uint32_t professeur,
                                  uint32_t classe, bool avecSousServices, bool avecRattaches, TNote& brute,
                                  TNote& ponderee, TNote& troisieme);
void CalculerMoyennesEleveServicePeriode(const ContexteCalcul& contexte, uint32_t service,
                                         uint32_t professeur, uint32_t classe, TNote& brute, TNote& ponderee,
                                         TNote& troisieme, uint8_t mode, uint32_t periode);
// The optional list receives the weighted per-period list.
void CalculerMoyennesEleveServiceAnnee(const ContexteCalcul& contexte, uint32_t service, uint32_t professeur,
                                       uint32_t classe, TListeNotes* liste, TNote& brute, TNote& ponderee,
                                       TNote& troisieme);
// Trimesters 1 and 2 only; nothing written outside the trimester scheme.
void CalculerMoyennesEleveServiceDeuxTrimestres(const ContexteCalcul& contexte, uint32_t service,
                                                uint32_t professeur, uint32_t classe, TListeNotes* liste,
                                                TNote& brute, TNote& ponderee, TNote& troisieme);
// Over a set of services (record numbers, in set order): 0xFFFF for an empty set.
void CalculerMoyennesEleveServices(const ContexteCalcul& contexte, const std::vector<uint32_t>& services,
                                   uint32_t professeur, uint32_t classe, TNote& brute, TNote& ponderee,
                                   TNote& troisieme);
void CalculerMoyennesEleveMatiere(const ContexteCalcul& contexte, uint32_t metaMatiere, uint32_t professeur,
                                  uint32_t classe, TNote& brute, TNote& ponderee, TNote& troisieme);
void CalculerMoyennesEleveMetaMatiere(const ContexteCalcul& contexte, const std::set<uint32_t>& metaMatieres,
                                      uint32_t professeur, uint32_t classe, TNote& brute, TNote& ponderee,
                                      TNote& troisieme);
void CalculerMoyennesEleveMatiereAnnee(const ContexteCalcul& contexte, uint32_t metaMatiere,
                                       uint32_t professeur, uint32_t classe, TNote& brute, TNote& ponderee,
                                       TNote& troisieme);
void CalculerMoyennesEleveMetaMatiereAnnee(const ContexteCalcul& contexte,
                                           const std::set<uint32_t>& metaMatieres, uint32_t professeur,
                                           uint32_t classe, TNote& brute, TNote& ponderee, TNote& troisieme);
// Over all his services: 0xFFFE when he has none.
void CalculerMoyenneGeneraleEleve(const ContexteCalcul& contexte, uint32_t professeur, uint32_t classe,
                                  TNote& brute, TNote& ponderee, TNote& troisieme);
void CalculerMoyenneGeneraleElevePeriode(const ContexteCalcul& contexte, uint32_t professeur, uint32_t classe,
                                         uint32_t periode, TNote& brute, TNote& ponderee, TNote& troisieme);
void CalculerMoyenneGeneraleAnnee(const ContexteCalcul& contexte, uint32_t professeur, uint32_t classe,
                                  TListeNotes* liste, TNote& brute, TNote& ponderee, TNote& troisieme);
// For the current service: the plain means over its pupils of the selection of their averages.
void CalculerMoyennesServiceEleves(const ContexteCalcul& contexte, uint32_t professeur, uint32_t classe,
                                   bool avecSousServices, bool avecRattaches, TNote& brute, TNote& ponderee,
                                   TNote& troisieme);
// The current pupil's weighted year average in the reference subject; that average rounded with the
// class's general rounding of the year, as his exam reads it; and that one rounded again with the
// exam points' rounding kind, the mark his exam points add.
TNote MoyenneAnneeEleveMetaMatiere(uint32_t metaMatiere, uint32_t classe);
TNote MoyenneExamenEleveMetaMatiere(uint32_t metaMatiere, uint32_t classe);
void NoteExamenEleveMetaMatiere(uint32_t metaMatiere, TNote& valeur, uint32_t classe);

// ---- The same for a pupil given by record number (the pupils' cursor kept).
struct MoyennesTrois {
    TNote Brute = kNoteSansValeurEncore;
    TNote Ponderee = kNoteSansValeurEncore;
    TNote Troisieme = kNoteSansValeurEncore;
};
MoyennesTrois MoyennesEleveService(uint32_t eleve, uint32_t service, uint32_t professeur, uint32_t classe,
                                   bool avecSousServices, bool avecRattaches);

// ---- The same in the context given.
MoyennesTrois MoyennesEleveService(const ContexteCalcul& contexte, uint32_t eleve, uint32_t service, uint32_t professeur,
                                   uint32_t classe, bool avecSousServices, bool avecRattaches);
MoyennesTrois MoyennesEleveServiceAnnee(const ContexteCalcul& contexte, uint32_t eleve, uint32_t service, uint32_t professeur,
                                        uint32_t classe);
// In one period (mode 0 as 2), as CalculerMoyennesEleveServicePeriode.
MoyennesTrois MoyennesEleveServicePeriode(const ContexteCalcul& contexte, uint32_t eleve, uint32_t service,
                                          uint32_t professeur, uint32_t classe, uint8_t mode, uint32_t periode);
// Over the services of the reference subjects, as CalculerMoyennesEleveMetaMatiere.
MoyennesTrois MoyennesEleveMetaMatieres(const ContexteCalcul& contexte, uint32_t eleve, const std::set<uint32_t>& metaMatieres,
                                        uint32_t professeur, uint32_t classe);
MoyennesTrois MoyenneGeneraleEleve(const ContexteCalcul& contexte, uint32_t eleve, uint32_t professeur, uint32_t classe);
// The same over the services the filter keeps (record numbers): with a filter keeping them all, the
// general average itself.
using FiltreServicesMoyennes = std::function<bool(uint32_t service)>;
MoyennesTrois MoyenneGeneraleEleve(const ContexteCalcul& contexte, uint32_t eleve, uint32_t professeur, uint32_t classe,
                                   const FiltreServicesMoyennes& retenir);
MoyennesTrois MoyenneGeneraleEleveAnnee(const ContexteCalcul& contexte, uint32_t eleve, uint32_t professeur, uint32_t classe);

} // namespace tvl
