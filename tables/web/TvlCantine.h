#pragma once
// The canteen menus of the web space: the dishes ever typed, the meals (one per served half-day)
// and the links of a meal to its dishes. A lunch is dated by the day itself, a dinner by the day
// plus one half.
#include <cstdint>
#include <map>
#include <string>

#include "foundation/LongSet.h"
#include "tables/ShortString.h"
#include "tables/UniteTable.h"
#include "tables/web/TvlRelationsInternet.h"

namespace tvl {

// Dish kinds.
enum PlatCantine : uint8_t {
    kPlatEntree = 0,
    kPlatPrincipal = 1,
    kPlatAccompagnement = 2,
    kPlatBoisson = 3,
    kPlatDessert = 4,
    kPlatFromage = 5,
};
// The kind shown on a menu's line 1 to 6 (starter, main, side, drink, cheese, dessert); 0 otherwise.
uint8_t PlatDeLigneMenu(int ligne);

struct Aliment {
    int32_t CleFichier;
    uint32_t Ident;
    ShortString<100> Nom;
    uint8_t Plat;
    uint8_t Remplissage[2];
};
static_assert(sizeof(Aliment) == 112 && offsetof(Aliment, Nom) == 8 && offsetof(Aliment, Plat) == 109);

struct RepasCantine {
    int32_t CleFichier;
    uint32_t Ident;
    double Date;
    ShortString<150> Nom;
    uint8_t Publie;
};
static_assert(sizeof(RepasCantine) == 168 && offsetof(RepasCantine, Date) == 8 && offsetof(RepasCantine, Nom) == 16 &&
              offsetof(RepasCantine, Publie) == 167);

constexpr uint32_t CM_CREER_INTERNETALIMENT_PAR_DEFAUT = 0x807C0000;
constexpr uint32_t CM_CREER_INTERNETALIMENT = 0x807C0100;
constexpr uint32_t CM_MODIFIER_INTERNETALIMENT = 0x807C0200;
constexpr uint32_t CM_MODIFIER_NOM_INTERNETALIMENT = 0x807C0201;
constexpr uint32_t CM_MODIFIER_PLAT_INTERNETALIMENT = 0x807C0202;
constexpr uint32_t CM_SUPPRIMER_INTERNETALIMENT = 0x807C0300;
constexpr uint32_t CM_CREER_INTERNETREPAS_PAR_DEFAUT = 0x807D0000;
constexpr uint32_t CM_CREER_INTERNETREPAS = 0x807D0100;
constexpr uint32_t CM_MODIFIER_INTERNETREPAS = 0x807D0200;
constexpr uint32_t CM_MODIFIER_DATE_INTERNETREPAS = 0x807D0201;
constexpr uint32_t CM_MODIFIER_NOM_INTERNETREPAS = 0x807D0202;
constexpr uint32_t CM_MODIFIER_PUBLIE_INTERNETREPAS = 0x807D0203;
constexpr uint32_t CM_SUPPRIMER_INTERNETREPAS = 0x807D0300;
constexpr uint32_t CM_CREER_RELATION_REPAS_ALIMENT_PAR_DEFAUT = 0x807E0000;
constexpr uint32_t CM_CREER_RELATION_REPAS_ALIMENT = 0x807E0100;
constexpr uint32_t CM_CREER_RELATION_REPAS_ALIMENT_DU_TABLEAU = 0x807E0101;
constexpr uint32_t CM_MODIFIER_RELATION_REPAS_ALIMENT = 0x807E0200;
constexpr uint32_t CM_SUPPRIMER_RELATION_REPAS_ALIMENT = 0x807E0300;
constexpr uint32_t CM_SUPPRIMER_RELATION_REPAS_ALIMENT_DU_TABLEAU = 0x807E0301;

TVL_DECLARER_UNITE(Aliment, Aliments, AlimentCourant)
TVL_DECLARER_UNITE(RepasCantine, Repas, RepasCourant)

bool CreerAliment(const std::string& nom, uint8_t plat);
bool ModifierNomAliment(const std::string& nom);
void SupprimerAliment();
bool SupprimerAlimentNumero(uint32_t numero);
// True when a dish of that name (case ignored, whatever its kind) exists; it is made current.
bool AlimentsTrouverParNom(const std::string& nom);
// Each dish in record order until the callback answers nonzero; that answer, 0 when none.
int AlimentsParcourir(int (*rappel)(void*), void* donnees);

bool CreerRepas(const std::string& nom, bool publie, double date);
bool ModifierDateRepas(double date);
bool ModifierNomRepas(const std::string& nom);
bool ModifierPublieRepas(bool publie);
void SupprimerRepas();
bool SupprimerRepasNumero(uint32_t numero);
// The meal of that half-day, made current.
bool RepasTrouverParDate(double date);

// The links: A the meal, B the dish (record numbers).
TUniteRelations& UniteRelationsRepasAliment();
RelationInternet& RelationRepasAlimentCourante();
// The meal's links, dish to link record, read through the links index: never every link.
std::map<uint32_t, uint32_t> LiensDuRepasCantine(uint32_t repas);
// Links every listed dish to the meal; on return the set holds the dishes actually linked.
void CreerRelationsRepasAliments(LongSet& aliments, uint32_t repas);
void SupprimerRelationRepasAliment();
// Deletes each listed link; on return the set is empty.
void SupprimerRelationsRepasAliments(LongSet& relations);
// The names of the meal's dishes of that kind, in name order, joined by the separator.
void TexteAlimentsDuRepas(uint32_t repas, uint8_t plat, const std::string& separateur, std::string& texte);
// Each dish of that kind linked to the meal, in name order, made current; always true.
bool RepasParcourirAliments(uint32_t repas, uint8_t plat, bool (*rappel)(void*), void* donnees);

void InitialiserCantine();
void FinaliserCantine();

} // namespace tvl
