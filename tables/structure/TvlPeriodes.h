#pragma once
// The marking periods of the school year. Every other table names a period by its record number,
// its handle: a new base numbers the standard periods 1-3 (trimesters), 4-5 (semesters), 6 (the
// year), and those handles never change since the standard periods cannot be deleted; a handle
// above 6 is a free period carrying its own dates.
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "foundation/LongSet.h"
#include "tables/ShortString.h"
#include "tables/UniteTable.h"

namespace tvl {

struct Periode {
    int32_t CleFichier;
    uint32_t Ident;
    ShortString<20> Nom;
    uint8_t Genre; // 0 free, 1 trimestrial, 2 semestrial, 3 continuous
    uint8_t Rang;  // place in its scheme from 0; kind word = Genre | Rang << 8
    uint8_t Libre;
    double DateDebut;
    double DateFin;
};
static_assert(sizeof(Periode) == 48 && offsetof(Periode, Nom) == 8 && offsetof(Periode, Genre) == 29 &&
              offsetof(Periode, Rang) == 30 && offsetof(Periode, Libre) == 31 && offsetof(Periode, DateDebut) == 32);

constexpr uint32_t kPeriodeT1 = 1, kPeriodeT2 = 2, kPeriodeT3 = 3, kPeriodeS1 = 4, kPeriodeS2 = 5, kPeriodeAnnee = 6;
// The standard periods of a scheme in order: 1 the trimesters, 2 the semesters, any other the year.
inline std::vector<uint32_t> PeriodesStandardDuGenre(uint8_t genre) {
    if (genre == 1) return {kPeriodeT1, kPeriodeT2, kPeriodeT3};
    if (genre == 2) return {kPeriodeS1, kPeriodeS2};
    return {kPeriodeAnnee};
}

inline uint16_t MotGenre(uint8_t genre, uint8_t rang) { return static_cast<uint16_t>(genre | rang << 8); }
inline uint8_t GenreDuMot(uint16_t mot) { return static_cast<uint8_t>(mot & 0xFF); }
inline uint8_t RangDuMot(uint16_t mot) { return static_cast<uint8_t>(mot >> 8); }

constexpr uint32_t CM_CREER_PERIODES_PAR_DEFAUT = 0x802E0000;
constexpr uint32_t CM_CREER_PERIODE = 0x802E0100;
constexpr uint32_t CM_MODIFIER_PERIODE = 0x802E0200;
constexpr uint32_t CM_MODIFIER_LIBELLE_PERIODE = 0x802E0201;
constexpr uint32_t CM_MODIFIER_DATEDEBUT_PERIODE = 0x802E0202;
constexpr uint32_t CM_MODIFIER_DATEFIN_PERIODE = 0x802E0203;
constexpr uint32_t CM_SUPPRIMER_PERIODE = 0x802E0300;

// A new period gets its period-service links for every service and its period-class links for every
// class (tables/services/TvlRelationPeriodeService, tables/structure/TvlRelationPeriodeClasse).

// What hangs on a period follows the periods' record events: its deletion takes, in this order (the
// subscribers' ranks), the test-service links, the period-service links, the period-class links and
// the appraisals, then, once the period's own work is done, the levels' and coefficient sets' links;
// a test-service link or a report-card appraisal that names the period vetoes its deletion.
enum class CascadePeriode { RelationsDevoirService = 1, RelationsPeriodeService, RelationsPeriodeClasse, Appreciations };

// The records of bases older than 4.0.0.0 that carried the marker byte: the period-class links
// table converts its own old records with it.
extern LongSet PeriodesMarquees;

TVL_DECLARER_UNITE(Periode, Periodes, PeriodeCourante)

void PeriodesCreerParDefaut();
// Steps after a base is read.
void PeriodesCompleterAncienneBase();
void PeriodesCreerRelationsClasses();
void PeriodesCreerParDefautSiSuperviseur();

bool CreerPeriode(const std::string& nom, uint16_t motGenre, bool libre);
bool ModifierPeriode(const Periode& r);
bool ModifierNomPeriode(const std::string& nom);
bool ModifierDateDebutPeriode(double date);
bool ModifierDateFinPeriode(double date);
void SupprimerPeriode();

bool PeriodesTrouverParNom(const std::string& nom);
bool PeriodeExiste(uint32_t periode);
void RecupererNomPeriode(uint32_t periode, std::string& nom);
bool EstPeriodeStandard();
bool EstPeriodeStandardParHandle(uint32_t periode);
bool EstPeriodeSpecialeParDefaut();
bool EstPeriodeProtegee();
bool EstPeriodeUtilisee();
uint32_t PeriodesCompterLibres();
uint16_t GenrePeriode(uint32_t periode);
bool PeriodeADateDebut(uint32_t periode);
bool PeriodeADateFin(uint32_t periode);
double DateDebutPeriodeCourante();
double DateFinPeriodeCourante();
int RangPeriodeDansGenre(uint32_t periode);
bool EstDernierePeriodeDuGenre(uint32_t periode);
bool EstPeriodeT1OuLibre(uint32_t periode);
void RamenerPeriodeStandardAT1(uint32_t& periode);
int CodePeriode(uint16_t motGenre);
// The free period at a 0-based place in the free-first order (index 3); 0 when none.
uint32_t PeriodeLibreALaPosition(uint32_t position);
// The place of a free period in that order; -1 when it is not a free period.
int32_t PositionPeriodeLibre(uint32_t periode);

void RecupererLibelleGenrePeriodes(uint8_t genre, std::string& texte);
void LibelleTrimestre(int rang, std::string& texte);
void LibelleSemestre(int rang, std::string& texte);
void TexteDateDebutPeriode(std::string& texte);
void TexteDateFinPeriode(std::string& texte);

// Walks: the callback's result stops the walk when its low byte is nonzero, and is returned.
using RappelPeriode = uint32_t (*)(void* donnees);
uint32_t PeriodesParcourir(RappelPeriode rappel, void* donnees);
uint32_t PeriodesParcourirParNom(RappelPeriode rappel, void* donnees);
uint32_t PeriodesParcourirStandard(RappelPeriode rappel, void* donnees);

void AdapterPeriodeAuGenreClasse(uint32_t& periode, uint32_t classe);
int NombrePeriodesGenreClasse();
void AjouterGenreClasseAEnsemble(std::set<uint8_t>& genres);
void PeriodesStandardAProposer(std::set<uint32_t>& periodes);

} // namespace tvl
