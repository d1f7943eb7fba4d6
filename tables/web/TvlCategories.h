#pragma once
// The categories of the news that the school publishes on its web space: a name, a stable code,
// whether items take answers, whether the category is published, and a JPEG image kept in a folder
// of its own, handed to the web publication as a stream.
#include <cstdint>
#include <string>
#include <vector>

#include "tables/ShortString.h"
#include "tables/UniteTable.h"

namespace tvl {

struct Categorie {
    int32_t CleFichier;
    uint32_t Ident;
    ShortString<50> Nom;
    ShortString<50> Code;
    uint8_t AvecReponse;
    uint8_t Publiee;
};
static_assert(sizeof(Categorie) == 112 && offsetof(Categorie, Nom) == 8 && offsetof(Categorie, Code) == 59 &&
              offsetof(Categorie, AvecReponse) == 110 && offsetof(Categorie, Publiee) == 111);

constexpr uint32_t CM_CREER_INTERNETCATEGORIE_PAR_DEFAUT = 0x80730000;
constexpr uint32_t CM_LIRE_TOUTES_IMAGES_INTERNETCATEGORIE = 0x80730001;
constexpr uint32_t CM_ECRIRE_IMAGE_INTERNETCATEGORIE = 0x80730002;
constexpr uint32_t CM_IMAGE_INTERNETCATEGORIE_MODIFIEE = 0x80730003;
constexpr uint32_t CM_LIRE_IMAGE_INTERNETCATEGORIE = 0x80730004;
constexpr uint32_t CM_CREER_INTERNETCATEGORIE = 0x80730100;
constexpr uint32_t CM_MODIFIER_INTERNETCATEGORIE = 0x80730200;
constexpr uint32_t CM_MODIFIER_NOM_INTERNETCATEGORIE = 0x80730201;
constexpr uint32_t CM_MODIFIER_AVECREPONSE_INTERNETCATEGORIE = 0x80730202;
constexpr uint32_t CM_MODIFIER_PUBLIEE_INTERNETCATEGORIE = 0x80730203;
constexpr uint32_t CM_SUPPRIMER_INTERNETCATEGORIE = 0x80730300;

// The category that the information items take when their stored layout has none: the last of the
// default categories, found in the base by its name (record number, 0 none). Cursor kept.
uint32_t CategorieParDefaut();

TVL_DECLARER_UNITE(Categorie, Categories, CategorieCourante)

void CreerCategoriesParDefaut();
void CategoriesMettreAJourApresChargement();

bool CreerCategorie(const std::string& nom, bool avecReponse, bool publiee, bool codeDuNom);
bool ModifierNomCategorie(const std::string& nom);
bool ModifierPublieeCategorie(bool publiee);
bool ModifierPublieeCategorieDe(uint32_t numero, bool publiee);
bool CategorieAvecReponse(uint32_t numero);
using RappelCategorie = bool (*)(void* donnees);
bool CategoriesParcourir(RappelCategorie rappel, void* donnees);
void DossierImagesCategoriesDefaut(std::string& chemin);
void DossierImagesCategoriesBase(std::string& chemin);
void CheminImageCategorie(uint32_t numero, std::string& chemin);
bool LireToutesImagesCategories(FluxBase& flux);
// Reads a JPEG image from the whole stream; only a picture that decodes is kept, saved again.
bool EcrireImageCategorie(uint32_t numero, FluxBaseMemoire& flux);

} // namespace tvl
