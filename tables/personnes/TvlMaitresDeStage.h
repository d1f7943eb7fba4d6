#pragma once
// The internship masters: the persons who supervise pupils in their company, how the school may
// reach them, and a web login with its password, both held coded only.
#include <cstdint>
#include <functional>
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
constexpr uint32_t CM_MODIFIER_LOGIN_MAITRE_DE_STAGE_DU_TABLEAU = 0x8028020D;
constexpr uint32_t CM_MODIFIER_MOT_DE_PASSE_MAITRE_DE_STAGE_DU_TABLEAU = 0x8028020E;
constexpr uint32_t CM_MODIFIER_SMS_AUTORISE_MAITRE_DE_STAGE = 0x8028020F;
constexpr uint32_t CM_SUPPRIMER_MAITRE_DE_STAGE = 0x80280300;
constexpr uint32_t CM_SUPPRIMER_TOUS_LES_MAITRES_DE_STAGE = 0x80280301;

TVL_DECLARER_UNITE(MaitreDeStage, MaitresDeStage, MaitreDeStageCourant)

bool MaitresDeStageTrouverParNomPrenoms(const std::string& nom, const std::string& prenoms, uint32_t& entreprise);
bool MaitresDeStageChercherParNom(const std::string& texte);
uint32_t EntrepriseDeMaitreDeStage(uint32_t maitre);
bool AllerAMaitreDeStageEleveCourant();
// The pupil's master becomes current; the pupils' cursor is kept.
bool AllerAMaitreDeStageEleve(uint32_t eleve);

// Coded logins: from the name, from the initials (with a counter while held), or five random letters.
std::string CalculerLoginNom(const std::string& nom, const std::string& prenoms);
std::string CalculerLoginInitiales(const std::string& nom, const std::string& prenoms);
std::string CalculerLoginAleatoire();
// Some master, the current one included, holds the login (decoded values compared).
bool LoginMaitreDeStageExiste(const std::string& loginCode);
// Another master than the current one holds the login.
bool LoginMaitreDeStageUtiliseParAutre(const std::string& loginCode);
// Twelve upper-case letters and digits, none twice.
std::string GenererMotDePasseAleatoire();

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
bool ModifierEntrepriseMaitreDeStageDe(uint32_t entreprise, uint32_t maitre);
bool ModifierLoginCrypteMaitreDeStage(const std::string& loginCode);
// Trimmed, upper-cased and coded; refused under 5 characters or when another master has it.
bool ModifierLoginMaitreDeStage(const std::string& login);
bool ModifierMotDePasseMaitreDeStage(const std::string& motDePasseCode);
// The pupils he supervises lose their internship master.
void SupprimerMaitreDeStageCourant();
bool SupprimerMaitreDeStage(uint32_t maitre);

// Bulk operations on a set of masters' record numbers. Logins: mode 0 the name, 1 the initials,
// 2 random letters.
void AffecterLoginsMaitresDeStage(LongSet& ensemble, uint8_t mode);
void AffecterLoginsMaitresDeStageAvecConfirmation(LongSet& ensemble, uint8_t mode);
void AffecterMotsDePasseAleatoiresMaitresDeStage(LongSet& ensemble);
void AffecterMotsDePasseAleatoiresAvecConfirmation(LongSet& ensemble);
void SupprimerMaitresDeStageDuTableau(const LongSet& ensemble);
bool SupprimerMaitresDeStageAvecConfirmation(const LongSet& ensemble);

// The extraction the lists show (memory only, never journalled).
bool ModifierExtraitMaitreDeStage(bool valeur);
bool ModifierExtraitMaitreDeStageDe(uint32_t maitre, bool valeur);
void MaitresDeStageModifierExtraitTous(bool valeur);
void MaitresDeStageModifierExtraitTableau(const LongSet& ensemble, bool valeur);
void MaitresDeStageToutExtraire();
void MaitresDeStageExtraireSelection(const LongSet& ensemble);
void MaitresDeStageEnleverSelection(const LongSet& ensemble);
void MaitresDeStageExtraireNumerosSMSInvalides(const LongSet& ensemble);
uint32_t MaitresDeStageNombreExtraits();
// The pupils of the set's masters become the pupils' extraction.
void ExtraireElevesDesMaitresDeStage(const LongSet& ensemble, bool& trouve, bool afficherMessage);

using RappelMaitreDeStage = bool (*)(void* donnees);
bool MaitresDeStageParcourir(RappelMaitreDeStage action, void* donnees);
// The masters of the current company.
bool EntrepriseParcourirMaitresDeStage(RappelMaitreDeStage action, void* donnees);
uint32_t EntrepriseNombreMaitresDeStage();
bool MaitresDeStageParcourirSansEntreprise(RappelMaitreDeStage action, void* donnees);
// Walk actions: the data is a LongSet.
bool AjouterIdentMaitreDeStageCourant(void* ensemble);
bool AjouterNumeroMaitreDeStageCourant(void* ensemble);
uint32_t MaitresDeStageNombreSansEleve();
bool MaitreDeStageAEleves();
bool MaitreDeStageAElevesDe(uint32_t maitre);
bool MaitresDeStageUnAEmail(const LongSet& ensemble);
// One of the pupils has a master with an e-mail address who takes the e-mails.
bool ElevesUnMaitreDeStageDestinataireEmail(const LongSet& eleves);
uint32_t MaitresDeStageNombreSMSValides(const LongSet& ensemble);
uint32_t MaitresDeStageNombreSansSMS(const LongSet& ensemble);
uint32_t MaitresDeStageNombreSMSInvalides(const LongSet& ensemble);

std::string RecupererNomMaitreDeStage();
std::string RecupererPrenomsMaitreDeStage();
std::string RecupererNomMaitreDeStageDe(uint32_t maitre);
std::string RecupererCiviliteMaitreDeStage();
std::string RecupererNomCompletMaitreDeStage(bool avecCivilite);
std::string RecupererEmailMaitreDeStage();
std::string RecupererTelFixeMaitreDeStage();
std::string RecupererTelPortMaitreDeStage();
std::string RecupererTelPortMaitreDeStageDe(uint32_t maitre);
bool RecupererSMSAutoriseMaitreDeStage();
bool RecupererSMSAutoriseMaitreDeStageDe(uint32_t maitre);
std::string RecupererLoginMaitreDeStage();
// Empty in teacher mode.
std::string RecupererLoginAffichableMaitreDeStage();
std::string RecupererMotDePasseAffichableMaitreDeStage();

// The company of every pupil of the current internship master, or of the given one.
void ModifierEntrepriseElevesDuMaitre(uint32_t entreprise);
void ModifierEntrepriseElevesDuMaitreParHandle(uint32_t maitre, uint32_t entreprise);
// Each current pupil without master whose company has exactly one gets it.
void ElevesAffecterMaitresDeStage();

} // namespace tvl
