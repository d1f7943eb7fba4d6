#pragma once
// The internship masters: the persons who supervise pupils in their company, how the school may
// reach them, and a web login with its password, both held coded only.
#include <cstdint>
#include <string>

#include "foundation/LongSet.h"
#include "tables/ShortString.h"
#include "tables/UniteTable.h"

namespace tvl {

struct MaitreDeStage {
    int32_t CleFichier;
    uint32_t Ident;
    ShortString<20> Nom;
    ShortString<25> Prenoms;
    uint8_t Remplissage1;
    uint32_t Civilite;   // record number, 0: none
    ShortString<50> Email;
    uint8_t DestinataireEmail;
    ShortString<20> TelFixe;
    ShortString<20> TelPort;
    uint8_t SMSAutorise;
    uint8_t Remplissage2;
    uint32_t Entreprise; // record number, 0: none
    uint8_t DestBulletin;
    uint8_t DestCourrier;
    uint8_t Extrait;     // memory only
    ShortString<36> LoginCrypte;
    uint8_t MotDePasseMasque;
    ShortString<16> MotDePasse; // coded
    uint8_t Remplissage3[2];
};
static_assert(sizeof(MaitreDeStage) == 220 && offsetof(MaitreDeStage, Civilite) == 56 &&
              offsetof(MaitreDeStage, Email) == 60 && offsetof(MaitreDeStage, TelFixe) == 112 &&
              offsetof(MaitreDeStage, Entreprise) == 156 && offsetof(MaitreDeStage, LoginCrypte) == 163 &&
              offsetof(MaitreDeStage, MotDePasse) == 201);

constexpr uint32_t CM_CREER_MAITRE_DE_STAGE = 0x80280100;
constexpr uint32_t CM_MODIFIER_MAITRE_DE_STAGE = 0x80280200;
constexpr uint32_t CM_MODIFIER_NOM_MAITRE_DE_STAGE = 0x80280201;
constexpr uint32_t CM_MODIFIER_PRENOMS_MAITRE_DE_STAGE = 0x80280202;
constexpr uint32_t CM_MODIFIER_EMAIL_MAITRE_DE_STAGE = 0x80280203;
constexpr uint32_t CM_MODIFIER_TEL_FIXE_MAITRE_DE_STAGE = 0x80280204;
constexpr uint32_t CM_MODIFIER_TEL_PORT_MAITRE_DE_STAGE = 0x80280205;
constexpr uint32_t CM_MODIFIER_ENTREPRISE_MAITRE_DE_STAGE = 0x80280206;
constexpr uint32_t CM_MODIFIER_CIVILITE_MAITRE_DE_STAGE = 0x80280207;
constexpr uint32_t CM_MODIFIER_DMAIL_MAITRE_DE_STAGE = 0x80280208;
constexpr uint32_t CM_MODIFIER_DEST_BULLETIN_MAITRE_DE_STAGE = 0x80280209;
constexpr uint32_t CM_MODIFIER_DEST_COURRIER_MAITRE_DE_STAGE = 0x8028020A;
constexpr uint32_t CM_MODIFIER_LOGIN_CRYPTE_MAITRE_DE_STAGE = 0x8028020B;
constexpr uint32_t CM_MODIFIER_MOT_DE_PASSE_MAITRE_DE_STAGE = 0x8028020C;
constexpr uint32_t CM_MODIFIER_SMS_AUTORISE_MAITRE_DE_STAGE = 0x8028020F;
constexpr uint32_t CM_SUPPRIMER_MAITRE_DE_STAGE = 0x80280300;

TUniteTable& UniteMaitresDeStage();
DescriptionTable DescriptionMaitresDeStage();
MaitreDeStage& MaitreDeStageCourant();
void MaitresDeStageInitialiserEnregistrement(MaitreDeStage& r);
TVL_DECLARER_FAMILLE(MaitresDeStage)

bool MaitresDeStageTrouverParNomPrenoms(const std::string& nom, const std::string& prenoms, uint32_t& entreprise);
bool MaitresDeStageChercherParNom(const std::string& texte);
uint32_t EntrepriseDeMaitreDeStage(uint32_t maitre);

bool CreerMaitreDeStage(const std::string& nom, const std::string& prenoms);
bool ModifierMaitreDeStage(const MaitreDeStage& image);
bool ModifierNomMaitreDeStage(const std::string& nom);
bool ModifierPrenomsMaitreDeStage(const std::string& prenoms);
bool ModifierEmailMaitreDeStage(const std::string& email);
bool ModifierTelFixeMaitreDeStage(const std::string& tel);
bool ModifierTelPortMaitreDeStage(const std::string& tel);
bool ModifierSMSAutoriseMaitreDeStage(bool valeur);
bool ModifierDMailMaitreDeStage(bool valeur);
bool ModifierDestBulletinMaitreDeStage(bool valeur);
bool ModifierDestCourrierMaitreDeStage(bool valeur);
bool ModifierCiviliteMaitreDeStage(uint32_t civilite);
bool ModifierEntrepriseMaitreDeStage(uint32_t entreprise);
bool ModifierLoginCrypteMaitreDeStage(const std::string& loginCode);
// Trimmed, upper-cased and coded; refused under 5 characters or when another master has it.
bool ModifierLoginMaitreDeStage(const std::string& login);
bool ModifierMotDePasseMaitreDeStage(const std::string& motDePasseCode);
void SupprimerMaitreDeStageCourant();
bool SupprimerMaitreDeStage(uint32_t maitre);

using RappelMaitreDeStage = bool (*)(void* donnees);
bool MaitresDeStageParcourir(RappelMaitreDeStage action, void* donnees);
// The masters of the current company.
bool EntrepriseParcourirMaitresDeStage(RappelMaitreDeStage action, void* donnees);
uint32_t EntrepriseNombreMaitresDeStage();

std::string RecupererNomMaitreDeStage();
std::string RecupererPrenomsMaitreDeStage();
std::string RecupererLoginMaitreDeStage();
std::string RecupererMotDePasseAffichableMaitreDeStage();

void InitialiserMaitresDeStage();
void FinaliserMaitresDeStage();

} // namespace tvl
