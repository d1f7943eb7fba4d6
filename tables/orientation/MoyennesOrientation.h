#pragma once
// The yearly averages by orientation: for one class, or every class of a level, one row per pupil
// with the orientation of his most advanced guidance step, his weighted yearly general average and
// his yearly average in each taught reference subject of the level, rounded when asked. Rows hold
// record numbers (a pupil, class or orientation deleted meanwhile reads as an empty value, sorted
// last) and the positions in the name indexes taken when they were built. The averages are computed
// in each class's scheme, inside a context of their own: the one the screens show is put back.
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/ValeursNotes.h"
#include "tables/services/TvlMetaMatiere.h"

namespace tvl {

struct LigneMoyennesOrientation {
    uint32_t Eleve = 0, Classe = 0, Orientation = 0; // record numbers, 0 for no orientation
    uint32_t PositionEleve = 0;                      // in the pupils' name index when built
    uint32_t PositionClasse = 0;                     // in the classes' name index when built
    TNote MoyenneGenerale = kNoteSansValeur;
    // One average per reference-subject column, coefficient 1.00 on 20.00.
    TListeNotes Moyennes;
    uint32_t CleTri = 0;
};

// The work set: the subject columns, the rounding code (0 none, 1..6 as NoteArrondir) and the rows,
// kept in the order of the last sort (key, then pupil position). While the averages screen is open
// it also names what its choosers show, for the printout's title.
struct TypeMoyennesOrientation {
    std::vector<uint32_t> Matieres;
    uint8_t Arrondi = 0;
    std::vector<LigneMoyennesOrientation> Lignes;
    bool ModeNiveau = true; // every class of the level
    std::string TexteNiveau, TexteClasse;
};

// The set of the open averages screen; null while it is closed.
extern TypeMoyennesOrientation* MoyennesOrientationOuvertes;

// The reference subjects linked to the level, in display order, that are taught: with a class, by
// a service of the class or of its groups; without one, by a service of that level.
std::vector<uint32_t> MoyennesOrientationChargerMatieres(uint32_t niveau, uint32_t classe);

// Rebuilds the set for the level (record number): `classe` the class chosen, 0 for every class of
// `classesDuNiveau` (the chooser's, in order). A pupil who changed class during the year is listed
// under his last class only. Returns the row count; the rows are in the pupils' name order.
uint32_t MoyennesOrientationConstruire(TypeMoyennesOrientation& m, uint32_t niveau, uint32_t classe,
                                       const std::vector<uint32_t>& classesDuNiveau, uint8_t arrondi);

// The column's number from its name: 1 "ColEleve", 2 "ColClasse", 3 "ColOrientation", 4
// "ColMoyenne", 4 + n the subject column "n" (1 to the subject count); 0 for any other name.
uint32_t NumeroColonneMoyennesOrientation(const std::string& nom, size_t matieres);
// Every row's key for the column, then the rows in (key, pupil position) order. Averages from the
// highest down, the special marks ahead of them, empty ones (and gone records) last; column 0
// gives every row the same key, the pupils' name order.
void TrierMoyennesOrientation(TypeMoyennesOrientation& m, uint32_t colonne);

// The texts of a row; each empty when its record is gone.
std::string MoyennesOrientationEleve(const LigneMoyennesOrientation& l);
std::string MoyennesOrientationClasse(const LigneMoyennesOrientation& l);
std::string MoyennesOrientationOrientation(const LigneMoyennesOrientation& l);
std::string MoyennesOrientationMoyenneGenerale(const LigneMoyennesOrientation& l, bool deuxChiffres);
// n from 1; empty beyond the row's list.
std::string MoyennesOrientationMoyenneMatiere(const LigneMoyennesOrientation& l, size_t n, bool deuxChiffres);
// The name and colour of subject column n (from 1); empty and 0 beyond the list or when gone.
TypeChaineEtCouleur MoyennesOrientationMatiere(const TypeMoyennesOrientation& m, size_t n);
// The same for a reference subject given by record number.
TypeChaineEtCouleur MoyennesOrientationNomMatiere(uint32_t metaMatiere);

// The clipboard text: the title line, the header line (the four column titles, then the subjects'
// names), one line per row in the current order, averages with two integer digits. Every field is
// followed by a tab, every line by a single carriage return.
std::string TexteCopieMoyennesOrientation(const TypeMoyennesOrientation& m, const std::string& titre);

} // namespace tvl
