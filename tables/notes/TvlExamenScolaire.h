#pragma once
// The school exams: the series of the national exam (".EXA"), a name ("SC-LV2"), a series, a long
// name and an option label, unique by name and long name. Pupils and classes point to one. The
// table holds the 18 standard series; no screen edits it, only the default creation, the
// conversions of old bases and the after-read hook of the per-table file. The unit also answers the
// base parameter of the exam points' rounding kind.
#include <cstddef>
#include <cstdint>
#include <string>

#include "tables/ShortString.h"
#include "tables/UniteTable.h"

namespace tvl {

struct ExamenScolaire {
    int32_t CleFichier;
    uint32_t Ident;
    ShortString<20> Nom;
    ShortString<50> Serie;
    ShortString<80> NomLong;
    ShortString<50> LibelleOption;
};
static_assert(sizeof(ExamenScolaire) == 212 && offsetof(ExamenScolaire, Nom) == 8 && offsetof(ExamenScolaire, Serie) == 29 &&
              offsetof(ExamenScolaire, NomLong) == 80 && offsetof(ExamenScolaire, LibelleOption) == 161);

constexpr uint32_t kTailleExamenScolaireDisque = 208;

constexpr uint32_t CM_CREER_EXAMENS_SCOLAIRES_PAR_DEFAUT = 0x800F0000;
constexpr uint32_t CM_CREER_EXAMEN_SCOLAIRE = 0x800F0100;
constexpr uint32_t CM_MODIFIER_EXAMEN_SCOLAIRE = 0x800F0200; // no mutator
constexpr uint32_t CM_SUPPRIMER_EXAMEN_SCOLAIRE = 0x800F0300;

// Filières of an exam (ExamenScolaireDonnerFiliere).
constexpr int kFiliereCollege = 0, kFiliereProfessionnelle = 1, kFiliereAutre = 2;

TVL_DECLARER_UNITE(ExamenScolaire, ExamensScolaires, ExamenScolaireCourant)

// The rounding kind of exam points (a kind of NoteArrondir): a base parameter kept in the base's
// header, 1 for a new base and for bases older than 8.0.0.15.
uint8_t GenreArrondiPointsExamen();

// Walk callbacks: the data given to the walk, True to stop.
using RappelExamenScolaire = bool (*)(void* donnees);
// Every exam in record-number order, each current; the next is taken before the call, so the
// callback may delete the current one. Cursor kept. The first True of the callback.
bool ExamensScolairesParcourir(RappelExamenScolaire rappel, void* donnees);

// The four texts cut to 20, 50, 80 and 50; False when the name and long name pair exists (the ident
// counter given back, nothing journalled).
bool CreerExamenScolaire(const std::string& nom, const std::string& serie, const std::string& nomLong,
                         const std::string& libelleOption);
// A walk callback deleting the current exam; always False.
bool SupprimerExamenScolaireCourant(void* donnees = nullptr);
// The 18 standard series, in order; those that exist already are skipped.
void CreerExamensScolairesParDefaut();

// Texts of the current exam. The series label: the text of "TvlExamenScolaireSerie", a blank and
// the series (court) or the long name.
void ExamenScolaireDonnerNom(std::string& nom);
void ExamenScolaireDonnerLibelleSerie(bool court, std::string& texte);
void ExamenScolaireDonnerLibelleOption(std::string& texte);
// The name of the exam given by record number, cursor kept; empty without one.
std::string LibelleExamenScolaire(uint32_t examen);

// Of the exam given by record number, cursor kept; names compared exactly, case included.
// 0 ("SC-LV2", "SC DP6"), 1 ("SP", "SP DP6"), 2 otherwise (an exam that does not exist included).
int ExamenScolaireDonnerFiliere(uint32_t examen);
bool ExamenScolaireEstSciencesPhysiques(uint32_t examen);
bool ExamenScolaireEstAvecDecouverteProfessionnelle(uint32_t examen);
bool ExamenScolaireEstAvecGrecOuDP3(uint32_t examen);

// The exam of that name and long name (exact key of the unique index), made current; 0 when none.
uint32_t ExamenScolaireParNomEtNomLong(const std::string& nom, const std::string& nomLong);

// After the tables of an old base are read: below 7.0.2.9 the exams are rebuilt from the standard
// ones (ident counter back to 0); below 7.0.2.11 the coefficient and code fixes of two series'
// subject links.
void ExamensScolairesConvertir();
// The ident counter raised to the highest ident held (the base marked modified when it moves).
void ExamensScolairesAjusterCompteur();

} // namespace tvl
