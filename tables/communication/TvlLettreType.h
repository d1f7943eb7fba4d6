#pragma once
// The letter templates of the base: a unique label (case ignored), a category saying what the letter
// is about and to whom it goes, the name of its rich-text file, the template that follows it after a
// delay, and whether it is a standard one as delivered. Labels are unique through the unit's own
// creation and renaming; the table itself takes what a file holds, blank records included. The unit
// announces the records' events through TUniteTable.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "tables/ShortString.h"
#include "tables/UniteTable.h"

namespace tvl {

struct LettreType {
    int32_t CleFichier;
    uint32_t Ident;
    ShortString<20> Libelle;
    uint8_t Categorie;
    uint8_t Remplissage1[2];
    uint32_t LettreSuivante; // ident of the template that follows, 0: none
    int32_t Delai;           // days before the next one is due, 0: none
    ShortString<255> Fichier;
    double Date;             // pairs the record with the header of its file
    uint8_t FichierPresent;
    uint8_t Protegee;
    uint8_t Affichee;        // in memory only: never stored, never journalled
    uint8_t Remplissage2[5];
};
static_assert(sizeof(LettreType) == 312 && offsetof(LettreType, Libelle) == 8 && offsetof(LettreType, Categorie) == 29 &&
              offsetof(LettreType, LettreSuivante) == 32 && offsetof(LettreType, Fichier) == 40 &&
              offsetof(LettreType, Date) == 296 && offsetof(LettreType, Affichee) == 306);

constexpr uint32_t kTailleLettreType = 312;
constexpr uint8_t kNombreCategoriesLettre = 20;
constexpr uint8_t kCategorieLettrePunitionsRecapitulatif = 8, kCategorieLettreDivers = 10, kCategorieLettreProfesseurs = 11,
                  kCategorieLettreResponsables = 12, kCategorieLettreMaitreDeStageDivers = 13, kCategorieLettreMaitreDeStageRetards = 16,
                  kCategorieLettrePersonnels = 17, kCategorieLettreIPR = 18;

constexpr uint32_t CM_CREER_LETTRES_TYPES_PAR_DEFAUT = 0x806C0000;
constexpr uint32_t CM_CREER_LETTRE_TYPE = 0x806C0100;
constexpr uint32_t CM_MODIFIER_LETTRE_TYPE = 0x806C0200;
constexpr uint32_t CM_MODIFIER_LIBELLE_LETTRE_TYPE = 0x806C0201;
constexpr uint32_t CM_MODIFIER_CATEGORIE_LETTRE_TYPE = 0x806C0202;
constexpr uint32_t CM_MODIFIER_SUIVANTE_LETTRE_TYPE = 0x806C0203;
constexpr uint32_t CM_MODIFIER_DELAI_LETTRE_TYPE = 0x806C0204;
constexpr uint32_t CM_MODIFIER_FICHIER_LETTRE_TYPE = 0x806C0205;
constexpr uint32_t CM_MODIFIER_FICHIER_PRESENT_LETTRE_TYPE = 0x806C0206;
constexpr uint32_t CM_SUPPRIMER_LETTRE_TYPE = 0x806C0300;

TVL_DECLARER_UNITE(LettreType, LettresTypes, LettreTypeCourante)

// After an older base is read: "site internet" to the guardians' category (before 7.0.1.2), the
// standard punishment templates out of the summary into their own kinds (before 8).
void LettresTypesMettreAJourVersion();
uint32_t LettresTypesTailleDisque(uint32_t nombre);

// The 19 standard templates, a label already there passed over, under one command and one bracket.
void LettresTypesInitialiserParDefaut();
// The label of one of the 19 standard templates, compared byte for byte.
bool EstLibelleLettreTypeParDefaut(const std::string& libelle);

bool TrouverLettreTypeParIdent(uint32_t ident);
// At most 20 characters of the label, case ignored.
bool TrouverLettreTypeParLibelle(const std::string& libelle);
// Every template in record order until the callback answers True; it may delete the current one.
bool LettresTypesParcourir(bool (*rappel)(void* donnees), void* donnees);

std::string LireLibelleLettreType();
bool LettreTypeEstProtegee();
bool LettreTypeFichierPresent();
// The plain key's text for the current template's category (13 to 16 as their pupils' kinds).
std::string LireLibelleCategorieLettreType();
std::string LireLibelleCategorieLettreTypeDetaille();
// The plain text of a category code, its top bit ignored; empty for 18 and above 19.
std::string LibelleCategorieLettre(uint8_t code);
// The label of the template that follows the current one; empty when none or missing. Cursor kept.
std::string LireLibelleLettreSuivante();
std::string LireDelaiLettreType();
uint32_t LireCleTriLettreType();
// The record exists and goes to internship supervisors (categories 13 to 16). Cursor kept.
bool EstLettreTypeMaitreDeStage(uint32_t numero);

// The label cut to 20 characters; False when it is taken (case ignored): the counter put back,
// nothing journalled. The new record is current.
bool CreerLettreType(const std::string& libelle, uint8_t categorie, uint32_t suivante, int32_t delai,
                     const std::string& fichier, double date, bool fichierPresent, bool protegee);
// Every field but the file key and ident; False when the label is another template's.
bool ModifierLettreType(const LettreType& r);
// False when another template has the label (case ignored).
bool ModifierLibelleLettreType(const std::string& libelle);
bool ModifierCategorieLettreType(uint8_t categorie);
bool ModifierLettreSuivanteLettreType(uint32_t ident);
bool ModifierDelaiLettreType(int32_t jours);
bool ModifierFichierLettreType(const std::string& fichier);
bool ModifierFichierPresentLettreType(bool present);
// The shown byte, in memory only.
void ModifierAfficheeLettreType(bool affichee);
void ModifierAfficheeLettreTypeParPointeur(uint32_t numero, bool affichee);
void AfficherToutesLettresTypes(bool affichee);

// The in-use checks of the current template, each walking one table.
bool LettreTypeUtiliseeDansAbsence();
bool LettreTypeUtiliseeDansSuivi();
bool LettreTypeUtiliseeDansSanction();
bool LettreTypeUtiliseeDansNatureSanction();
bool LettreTypeUtiliseeDansPunition();
bool LettreTypeUtiliseeDansCourrierEnvoye();
bool LettreTypeUtiliseeDansGenrePunition();
bool LettreTypeUtiliseeDansChainage();
// Why the current template may not be deleted or changed (the last reason that applies), or empty.
std::string LettreTypeRaisonUtilisation();
// When there is a reason, shows it after the refusal's text and answers True.
bool LettreTypeSuppressionImpossible();
bool LettreTypeModificationImpossible();

// A template names that file (case ignored), other than the one labelled sauf (empty: any); the
// name is then taken even while its file is missing. Cursor kept.
bool FichierLettreTypeNomme(const std::string& fichier, const std::string& saufLibelle = {});

// Deletes the current template unless refused (the message shown): the reasons and the templates
// that name it lose it, and so do the sent letters. False when nothing was deleted.
bool SupprimerLettreType();
bool SupprimerLettreTypeParPointeur(uint32_t numero);

} // namespace tvl
