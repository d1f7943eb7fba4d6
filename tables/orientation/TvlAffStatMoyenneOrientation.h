#pragma once
// The averages observed by orientation for one level and one guidance step: for every orientation
// the pupils received at that step, the lowest, the average and the highest of their averages,
// subject by subject or class by class (from each pupil's general average), and a general row. The
// averages cover the part of the year the step concerns: up to the third trimester or the second
// semester for the first step's requests and the council's opinion, the whole year otherwise. A
// pupil counts for a class only when he belonged to it alone over that part of the year. Everything
// is computed in contexts of its own: the context the screens show and the period chooser are put
// back as they were.
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "foundation/ValeursNotes.h"
#include "tables/orientation/SaisieOrientation.h"

namespace tvl {

// The period scheme (1 trimesters, 2 semesters, 3 the year) every class of the level shares; 4 when
// they differ or the level has none.
uint8_t GenrePeriodesNiveau(uint32_t niveau);
// The step kinds of the chooser's rows for a level's scheme: the year alone offers 2, 4, 5, 6, any
// other scheme 1, 3, 2, 4, 5, 6.
std::vector<uint8_t> GenresEtapesStatMoyennes(uint8_t genrePeriodes);

// The pupil's orientation at the step: his wish-1 entry of that kind; the definitive decision falls
// back to the council's decision, the effective orientation to the definitive decision and then to
// the council's. False when none of them exists; the orientation of an entry without one is 0.
bool OrientationEleveEtapeStat(uint32_t eleve, uint8_t genre, uint32_t& orientation);

// The end of the part of the year a class's averages cover for the step: the first day of the third
// trimester or of the second semester for the first step's kinds (1 and 3), else the school year's
// first day + 364.
double FinPeriodeStatMoyennes(uint32_t classe, uint8_t genre);

struct DemandeStatMoyennes {
    uint32_t Niveau = 0;
    uint8_t Genre = kGenreDecisionConseil;
    bool ParClasse = false; // false: by subject
    std::set<uint32_t> MatieresExclues;
};

// One row: the subject's label or the class's name, and its three values per orientation, in the
// orientations' order.
struct LigneStatMoyennes {
    std::string Nom;
    std::vector<TNote> Basse, Moyenne, Haute;
};

struct StatMoyennesOrientation {
    std::vector<uint32_t> Orientations; // record numbers, ascending; 0 an entry without orientation
    std::vector<LigneStatMoyennes> Lignes; // in name order, one per name
    LigneStatMoyennes Generale;
};

// The pupil's average in the service for the step, in the scheme of the service's class: the first
// step's kinds over trimesters 1 and 2 or the first semester (none for the year), the other kinds
// over the year. The periods it covers are added to `periodes` (indexes 0 to 5: T1, T2, T3, S1,
// S2, the year) with the service's general coefficient and optional flag, when given.
TNote MoyenneEleveServiceEtape(uint32_t eleve, uint32_t service, uint8_t genre,
                               std::vector<TListeNotes>* periodes = nullptr);
// The pupil's general average in the class for the step over the services kept (main, unattached,
// of a class of the level, not excluded), from the period averages weighted by 2, 3 or 6 times the
// class's coefficient of each period.
TNote MoyenneGeneraleEleveEtape(uint32_t eleve, uint32_t classe, const DemandeStatMoyennes& demande);

StatMoyennesOrientation CalculerStatMoyennesOrientation(const DemandeStatMoyennes& demande);

// The subjects that have a service of a class of the level (the default subject left out), in the
// subjects' label order, with their labels.
struct MatiereStatMoyennes {
    uint32_t Matiere = 0;
    std::string Libelle;
};
std::vector<MatiereStatMoyennes> MatieresStatMoyennes(uint32_t niveau);

// An orientation's code, empty for 0 or one deleted meanwhile; a level's name without its rank.
std::string CodeOrientationStat(uint32_t orientation);
std::string NomNiveauStat(uint32_t niveau);

} // namespace tvl
