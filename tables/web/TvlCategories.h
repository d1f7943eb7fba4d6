#pragma once
// The categories of the news that the school publishes on its web space: a name, a stable code,
// whether items take answers, whether the category is published, and a JPEG image kept in a folder
// of its own, handed to the web publication as a stream. The images lie beside the base file, in a
// folder named after it: two copies of a base never share them, whatever number their header holds.
#include <QImage>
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

TVL_DECLARER_UNITE(Categorie, Categories, CategorieActualitesCourante)

void CreerCategoriesParDefaut();
void CategoriesMettreAJourApresChargement();

bool CreerCategorie(const std::string& nom, bool avecReponse, bool publiee, bool codeDuNom);
bool ModifierNomCategorie(const std::string& nom);
bool ModifierPublieeCategorie(bool publiee);
bool ModifierPublieeCategorieDe(uint32_t numero, bool publiee);
bool CategorieAvecReponse(uint32_t numero);
using RappelCategorie = bool (*)(void* donnees);
bool CategoriesParcourir(RappelCategorie rappel, void* donnees);
// A category as a list shows it, read once: its record, its ident, its name and its flag.
struct LigneCategorieActualites {
    uint32_t Numero = 0;
    uint32_t Ident = 0;
    std::string Nom;
    bool Publiee = false;
};
// Every category in record order; the cursor is kept.
std::vector<LigneCategorieActualites> LignesCategories();

enum class RenommageCategorie : uint8_t { Fait, NomPris, Impossible };
// The category of that record takes the name (cut to 50 characters); refused with NomPris when
// another category has it, whatever the case of its letters. Impossible for an empty name or a
// record that is gone. The cursor is kept.
RenommageCategorie RenommerCategorieDe(uint32_t numero, const std::string& nom);

// The images shipped with the program, read when a base has none of its own.
void DossierImagesCategoriesDefaut(std::string& chemin);
// Where the images of the open base lay before they lay beside it: a folder named by its number in
// the program's data folder, which the copies of a base share. Only read, when the base's own
// folder lacks an image; never written.
void DossierImagesCategoriesAncien(std::string& chemin);
// "<folder of the base>/<base name without extension>.CategoriesActualites/"; empty without a base.
std::string DossierImagesCategoriesDeBase(const std::string& cheminBase);
// The same for the open base (CheminBase).
void DossierImagesCategoriesBase(std::string& chemin);
// The image files of the old base copied beside the new one (a base saved under another name);
// false when one could not be, the others copied all the same.
bool CopierImagesCategories(const std::string& ancienneBase, const std::string& nouvelleBase);
// The path of the category's image without its ".jpg"; empty without a base or for a record gone.
void CheminImageCategorie(uint32_t numero, std::string& chemin);
bool LireToutesImagesCategories(FluxBase& flux);

struct ImageCategorie {
    uint32_t Ident = 0;
    QImage Image;
};
// The images of a stream written by LireToutesImagesCategories: every block read, a block without
// data or whose data do not decode as JPEG left out; reading stops at a block that does not fit in
// what is left.
std::vector<ImageCategorie> ImagesCategoriesDuFlux(const std::vector<uint8_t>& flux);

// Why an image taken from outside is kept or not.
enum class EtatImageCategorie : uint8_t {
    Gardee,
    Illisible,      // no image whose content the program decodes, or a file that cannot be read
    FormatRefuse,   // a ".png" file, or an image of another kind than JPEG, GIF and bitmap
    TropGrande,     // over 16 Mo, a side over 8000 pixels, or over 32 million pixels
    Tronquee,       // a JPEG whose data stop before their end
    NonEnregistree  // no base, no such category, or the file could not be written
};
// An image decoded by its content (JPEG, GIF or bitmap), with its size checked before the decoder
// allocates anything; a transparent image is laid on white.
EtatImageCategorie DecoderImageCategorie(const QByteArray& octets, QImage& image);
// The image of that file saved as the category's picture, in JPEG; the previous one is kept unless
// the state is Gardee.
EtatImageCategorie EnregistrerFichierImageCategorie(uint32_t numero, const std::string& chemin);
// Reads an image from the whole stream; only a picture that decodes is kept, saved again in JPEG.
// False when it is not kept, the previous picture staying.
bool EcrireImageCategorie(uint32_t numero, FluxBaseMemoire& flux);

} // namespace tvl
