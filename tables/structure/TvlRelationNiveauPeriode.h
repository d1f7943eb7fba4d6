#pragma once
// The period/level links: a special period (a mock exam) restricted to some levels, the mock brevet
// to the brevet's, the mock bac to the bac's. A special period that has links is restricted to
// their levels; any other period applies to every class. The services and coefficient-set screens
// ask whether a period applies to a class or a group; the settings screen edits the links. A
// period deleted takes its links and its general coefficients with it. The unit announces created
// and deleted through the common path of TUniteTable.
#include <cstddef>
#include <cstdint>
#include <string>

#include "foundation/LongSet.h"
#include "tables/UniteTable.h"

namespace tvl {

struct RelationNiveauPeriode {
    int32_t CleFichier;
    uint32_t Ident;
    uint32_t Niveau;  // record number of the level
    uint32_t Periode; // handle of the period
};
static_assert(sizeof(RelationNiveauPeriode) == 16 && offsetof(RelationNiveauPeriode, Periode) == 12);

constexpr uint32_t CM_CREER_RELATION_PERIODE_NIVEAU_PAR_DEFAUT = 0x802F0000;
constexpr uint32_t CM_CREER_RELATION_PERIODE_NIVEAU = 0x802F0100;
constexpr uint32_t CM_MODIFIER_RELATION_PERIODE_NIVEAU = 0x802F0200;
constexpr uint32_t CM_SUPPRIMER_RELATION_PERIODE_NIVEAU = 0x802F0300;

// PeriodeExclutGroupe's answer when some of the group's classes are concerned and some are not.
constexpr uint32_t kExclusionPartielle = 0x7FFF;

TVL_DECLARER_UNITE(RelationNiveauPeriode, RelationsPeriodeNiveau, RelationPeriodeNiveauCourante)

bool RelationsPeriodeNiveauChercherParPlace(int32_t place);
uint32_t RelationsPeriodeNiveauNombre();
uint32_t RelationsPeriodeNiveauTailleDisque(uint32_t nombre);
void RelationsPeriodeNiveauAjusterCompteur();

// The mock brevet linked to the brevet's level, the mock bac to the bac's, each when both exist.
void RelationsPeriodeNiveauCreerParDefaut();
// False, the counter unchanged, for a period or level not given or missing, or an existing link.
bool RelationPeriodeNiveauCreer(uint32_t periode, uint32_t niveau);
// Deletes the current link. Always False (a walk's routine).
bool RelationPeriodeNiveauSupprimer(void* donnees = nullptr);
// Positions the table on the link; True on an exact match.
bool RelationPeriodeNiveauChercher(uint32_t periode, uint32_t niveau);
// Deletes the link when it exists (False); True when there was none.
bool RelationPeriodeNiveauRetirer(uint32_t periode, uint32_t niveau);
// The link exists and is one of the two default links (a link given by record number).
bool RelationPeriodeNiveauEstParDefaut(uint32_t periode, uint32_t niveau);
bool RelationPeriodeNiveauCouranteEstParDefaut(uint32_t lien);

// Links the period to the level of the class, or of the group (the level its pupils' classes share
// over the school year, else each of their classes' levels), given by their position in the name
// order of their tables (from 1; 0 none). A link there already counts as made.
bool PeriodeAjouterNiveauDeClasse(uint32_t positionClasse, uint32_t periode);
bool PeriodeAjouterNiveauxDeGroupe(uint32_t positionGroupe, uint32_t periode);
bool PeriodeAjouterNiveaux(uint32_t positionClasse, uint32_t positionGroupe, uint32_t periode);

// Walks with the usual contract: the links of the periods table's current period, of the levels
// table's current level; the `…De` forms take a record number.
using RappelRelationPeriodeNiveau = bool (*)(void* donnees);
bool PeriodeParcourirNiveaux(RappelRelationPeriodeNiveau rappel, void* donnees);
bool NiveauParcourirPeriodes(RappelRelationPeriodeNiveau rappel, void* donnees);
bool PeriodeParcourirNiveauxDe(uint32_t periode, RappelRelationPeriodeNiveau rappel, void* donnees);
bool NiveauParcourirPeriodesDe(uint32_t niveau, RappelRelationPeriodeNiveau rappel, void* donnees);
// The levels of the current period (or of a period given) added to a set of record numbers.
void PeriodeCollecterNiveaux(LongSet& niveaux);
void PeriodeCollecterNiveauxDe(uint32_t periode, LongSet& niveaux);
// The names of the current period's levels joined with ",".
void PeriodeLibelleNiveaux(std::string& texte);
bool PeriodeANiveaux();
bool PeriodeANiveauxDe(uint32_t periode);
// The period's level links deleted (when the period is); its general coefficients follow it themselves.
void PeriodeSupprimerNiveaux(uint32_t periode);

// The period is restricted to levels: a special period with links.
bool PeriodeEstRestreinte(uint32_t periode);
// 1 when the period is restricted and not linked to the class's level, else 0.
uint32_t PeriodeExclutClasse(uint32_t periode, uint32_t classe);
// For a group (record number): when its pupils' classes share one level over the school year, 1
// when that level is not linked, else 0; otherwise 0 when every class's level is linked, 1 when
// none is, kExclusionPartielle when some are, or when the group has no pupil. 0 for a period not
// restricted.
uint32_t PeriodeExclutGroupe(uint32_t periode, uint32_t groupe);
// The same by the positions of a class or else of a group in their name order.
uint32_t PeriodeExclut(uint32_t periode, uint32_t positionClasse, uint32_t positionGroupe);

} // namespace tvl
