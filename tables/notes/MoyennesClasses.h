#pragma once
// The averages of a class or a group derived from its pupils' averages (tables/notes/MoyennesEleves.h):
// the class's raw, weighted and third means, each pupil's rank (equal averages share a rank and
// the next is skipped), the lowest and highest averages in a service, and a pupil's points in his
// school exam. A class's pupil figures are computed once per (class, service, period) and every
// rank is read from them, so that ranking a whole class costs one computation per pupil.
#include <cstdint>
#include <set>
#include <vector>

#include "tables/notes/MoyennesEleves.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/services/ServicesParcours.h"

namespace tvl {

// Each pupil's three averages in a class or group for the calculation context, and the class's.
struct FigureEleve {
    uint32_t Eleve = 0;
    MoyennesTrois Moyennes;
};
struct FiguresClasse {
    std::vector<FigureEleve> Eleves;
    MoyennesTrois Classe;
    // The weighted averages' list the ranks are read from.
    TListeNotes Ponderees;
};

// A class's (groupe 0) or a group's (classe 0) pupils over the selection, with their averages in
// the service (service 0: their general averages, with the teacher filter).
FiguresClasse FiguresService(const ContexteCalcul& contexte, uint32_t classe, uint32_t groupe, uint32_t service,
                             bool avecSousServices, bool avecRattaches);
FiguresClasse FiguresGenerales(const ContexteCalcul& contexte, uint32_t classe, uint32_t professeur);
// While one lives, the figures of a (class or group, service or teacher filter, flags, context) are
// computed once and given again, and so is each pupil's average in a service (GardeMoyennesEleves):
// for a caller that asks a class's average or ranks pupil after pupil (a report card, a council),
// over marks that do not change meanwhile. It also keeps which classes have pupils at a test's date
// and the index of the services by class, group and attachment.
class GardeFiguresClasses {
public:
    GardeFiguresClasses();
    ~GardeFiguresClasses();
    GardeFiguresClasses(const GardeFiguresClasses&) = delete;
    GardeFiguresClasses& operator=(const GardeFiguresClasses&) = delete;

private:
    GardeClassesAEleves classesAEleves_;
    GardeIndexServices services_;
    GardeMoyennesEleves eleves_;
    bool premiere_;
};
// 1 + the number of pupils with a strictly higher weighted average; 0 for a code.
uint32_t RangDansFigures(const FiguresClasse& figures, TNote ponderee);
// Every pupil's rank, in the figures' order, by one sort.
std::vector<uint32_t> RangsDesFigures(const FiguresClasse& figures);

// ---- The operations on the current class (classes table) or group (groups table). The target
// pupil's rank is 0 when there is no target or his weighted average is not a number. This one
// computes in the context the screens show.
void CalculerMoyennesClasseService(uint32_t service, uint32_t cible, bool avecSousServices, bool avecRattaches,
                                   uint32_t& rang, TNote& troisieme, TNote& ponderee, TNote& brute);
// The others compute in the context given; the period and year forms start from its chooser.
void CalculerMoyennesClasseServicePeriode(const ContexteCalcul& contexte, uint32_t service, uint32_t periode,
                                          uint8_t mode, uint32_t cible, uint32_t& rang, TNote& troisieme,
                                          TNote& ponderee, TNote& brute);
void CalculerMoyennesClasseServiceAnnee(const ContexteCalcul& contexte, uint32_t service, uint32_t cible,
                                        uint32_t& rang, TNote& troisieme, TNote& ponderee, TNote& brute);
void CalculerMoyennesGroupeService(const ContexteCalcul& contexte, uint32_t service, uint32_t cible,
                                   bool avecSousServices, bool avecRattaches, uint32_t& rang,
                                   TNote& troisieme, TNote& ponderee, TNote& brute);
void CalculerMoyennesGeneralesClasse(const ContexteCalcul& contexte, uint32_t professeur, uint32_t cible,
                                     TNote& brute, uint32_t& rang, TNote& troisieme, TNote& ponderee);
void CalculerMoyennesGeneralesClassePeriode(const ContexteCalcul& contexte, uint32_t professeur,
                                            uint32_t periode, uint32_t cible, TNote& brute, uint32_t& rang,
                                            TNote& troisieme, TNote& ponderee);
// A class's (a group's, the current level's classes') averages in a reference subject or a set of
// them: the plain means of the pupils' averages; 0xFFFF when no service of the class (group) is of
// the subject (and taught by the teacher given).
void CalculerMoyennesClasseMatiere(const ContexteCalcul& contexte, uint32_t metaMatiere, uint32_t professeur,
                                   TNote& brute, TNote& troisieme, TNote& ponderee);
void CalculerMoyennesClasseMetaMatiere(const ContexteCalcul& contexte, const std::set<uint32_t>& metaMatieres,
                                       uint32_t professeur, TNote& brute, TNote& troisieme, TNote& ponderee);
void CalculerMoyennesClasseMatiereAnnee(const ContexteCalcul& contexte, uint32_t metaMatiere,
                                        uint32_t professeur, TNote& brute, TNote& troisieme, TNote& ponderee);
void CalculerMoyennesGroupeMatiere(const ContexteCalcul& contexte, uint32_t metaMatiere, uint32_t professeur,
                                   TNote& brute, TNote& troisieme, TNote& ponderee);
// Over the classes of the current level: the mean of the class results, or of all their pupils'.
void CalculerMoyennesClassesMatiere(const ContexteCalcul& contexte, uint32_t metaMatiere, uint32_t professeur,
                                    TNote& brute, TNote& troisieme, TNote& ponderee);
void CalculerMoyennesElevesClassesMatiere(const ContexteCalcul& contexte, uint32_t metaMatiere,
                                          uint32_t professeur, TNote& brute, TNote& troisieme,
                                          TNote& ponderee);
// Over the pupils of the current service in the selection, each with the class given: a highest of
// 0 (no numeric average) is answered as 0xFFFF.
void CalculerExtremesMoyennes(const ContexteCalcul& contexte, uint32_t classe, bool avecSousServices,
                              bool avecRattaches, TNote& basseBrute, TNote& hauteBrute, TNote& bassePonderee,
                              TNote& hautePonderee, TNote& basseTroisieme, TNote& hauteTroisieme);

// ---- Exam points. One reference subject of the pupil's exam: its coefficient, optional and
// out-of-total flags, and the pupil's year average in it (rounded).
struct MatiereExamen {
    TNote Moyenne = kNoteSansValeur;
    uint16_t Coefficient = kNoteUn;
    bool Facultative = false;
    bool HorsTotal = false;
};
// Points = sum of a x c over the counted subjects (an optional subject adds only (a - 10) x c when
// above 10); maximum = sum of 20 x c over the subjects neither optional nor out of total whose
// average is not exempt, not marked or absent. Both are carried as 32-bit accumulators from one
// subject to the next, so a total above 255.99 points stays exact.
void CumulerPointsExamen(const std::vector<MatiereExamen>& matieres, TNoteCumul& points, TNoteCumul& maximum);
// The current pupil's average in a reference subject of his exam as the points read it: his year
// average with the class given rounded with that class's general rounding of the year (Moyenne),
// then with the exam points' rounding kind (Points). Every reader of a pupil's exam points (the
// points below, the exam sheet) takes its marks here, so that they all add the same numbers.
struct NotesMatiereExamenEleve {
    TNote Moyenne = kNoteSansValeur;
    TNote Points = kNoteSansValeur;
};
NotesMatiereExamenEleve NotesMatiereExamen(uint32_t metaMatiere, uint32_t classe);
// The current pupil's points in his school exam: each reference subject of the exam taken at his
// year average with his last class of the year, rounded as NotesMatiereExamen rounds. Both 0 without
// an exam.
void CalculerPointsExamenEleve(TNoteCumul& points, TNoteCumul& maximum);

// Installs what the data layers ask of the averages (a pupil's and a class's weighted average in a
// service, or general, for a period), and follows the changes that the kept averages hang on.
void InitialiserMoyennes();
void FinaliserMoyennes();

} // namespace tvl
