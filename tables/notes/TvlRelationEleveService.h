#pragma once
// The pupils' bonus points: for a service whose period link counts as a bonus, the value a pupil
// carries for that period, one record per pupil and period-service link. A period-service link is
// deleted here, since it takes the bonus records on it with it.
#include <cstdint>

#include "tables/UniteTable.h"
#include "foundation/ValeursNotes.h"

namespace tvl {

struct RelationEleveService {
    int32_t CleFichier;
    uint32_t Ident;
    uint32_t Eleve;
    uint32_t RelationService; // record number of the period-service link
    int16_t Bonus;            // a mark value
    uint8_t Remplissage[2];
};
static_assert(sizeof(RelationEleveService) == 20 && offsetof(RelationEleveService, Bonus) == 16);

constexpr uint32_t CM_CREER_RELATIONS_ELEVE_SERVICE_PAR_DEFAUT = 0x80330000;
constexpr uint32_t CM_CREER_RELATION_ELEVE_SERVICE = 0x80330100;
constexpr uint32_t CM_MODIFIER_RELATION_ELEVE_SERVICE = 0x80330200;
constexpr uint32_t CM_MODIFIER_BONUS_RELATION_ELEVE_SERVICE = 0x80330201;
constexpr uint32_t CM_MODIFIER_NUMERO_RELATION_PERIODE_SERVICE_RELATION_ELEVE_SERVICE = 0x80330202;
constexpr uint32_t CM_SUPPRIMER_RELATION_ELEVE_SERVICE = 0x80330300;

// Bonuses are read signed, hence the signed forms of the mark values.
constexpr int16_t kBonusMaximum = int16_t(kNoteVingt);
constexpr int16_t kNoteVide = int16_t(kNoteSansValeur);

TVL_DECLARER_UNITE(RelationEleveService, RelationsEleveService, RelationEleveServiceCourante)
void CreerRelationsEleveServiceParDefaut();

bool CreerRelationEleveService(uint32_t eleve, uint32_t relationService, int16_t bonus);
void CreerRelationEleveServicePourPeriode(uint32_t eleve, uint32_t service, uint32_t periode, int16_t bonus);
bool ModifierBonusRelationEleveService(int16_t bonus);
// False when the link does not exist, or when the pupil already has a record on it.
bool ModifierRelationServiceRelationEleveService(uint32_t relationService);
void SupprimerRelationEleveService();
bool SupprimerRelationEleveServiceSiOuverte();
// Every bonus record of the current pupil, each under its own command (his archiving, his deletion).
void SupprimerRelationsRESEleve();

// The current pupil's bonus for the current service in a period.
bool DefinirBonusEleveService(int16_t bonus, uint32_t periode);
int16_t RecupererBonusEleveService(uint32_t periode);
// The same for the pupil and the service given by number, every cursor kept.
int16_t BonusEleveService(uint32_t eleve, uint32_t service, uint32_t periode);
// The same in two steps, the first once for all the service's pupils: the link of the service and
// the period when it takes bonuses (0 when none), then a pupil's bonus on that link.
uint32_t LienBonusService(uint32_t service, uint32_t periode);
int16_t BonusEleveLien(uint32_t eleve, uint32_t lien);
// Moves the current record to the period matching it in the target scheme (1, 2, 3).
bool RemanierBonusSelonGenre(uint8_t genre);

using RappelRelationEleveService = bool (*)(void* donnees);
bool RelationsEleveServiceParcourir(RappelRelationEleveService rappel, void* donnees);
bool PourChaqueRelationEleveServiceDEleve(RappelRelationEleveService rappel, void* donnees);
bool PourChaqueRelationEleveServiceDeRelation(RappelRelationEleveService rappel, void* donnees);
bool PourChaqueRelationEleveServiceDeService(RappelRelationEleveService rappel, void* donnees);

// Deleting period-service links, with the bonus records on them.
void SupprimerRelationPeriodeService();
bool SupprimerRelationsPeriodeServiceDeService(uint32_t service);
bool SupprimerRelationsPeriodeServiceDePeriode(uint32_t periode);

} // namespace tvl
