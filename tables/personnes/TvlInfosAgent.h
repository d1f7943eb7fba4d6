#pragma once
// A staff member's details: postal address, phones, e-mail with the channels through which the
// school may reach him, the senders allowed to write to him, and a web login with its password,
// both held coded. The staff record holds the record number of its details (0: none). The address
// lines, the country and the senders change through orders; the other fields directly.
#include <cstdint>
#include <string>

#include "tables/ShortString.h"
#include "tables/UniteTable.h"

namespace tvl {

struct InfosAgent {
    int32_t CleFichier;
    uint32_t Ident;
    ShortString<32> Adresse[4];
    ShortString<10> CodePostal;
    ShortString<30> Ville;
    uint8_t Remplissage1[2];
    uint32_t Pays; // country record number; on disk the country's ident, in the padding after the town
    ShortString<20> TelFixe;
    ShortString<20> TelPort;
    uint8_t SMSAutorise;
    ShortString<50> Email;
    uint8_t EmailAutorise;
    uint8_t ExpediteursAutorises; // bit of value 2: correspondence with the pupils' parents
    ShortString<36> LoginCrypte;
    ShortString<16> MotDePasse; // coded
    uint8_t MotDePasseMasque;
    uint8_t Remplissage2;
};
static_assert(sizeof(InfosAgent) == 340 && offsetof(InfosAgent, CodePostal) == 140 && offsetof(InfosAgent, Pays) == 184 &&
              offsetof(InfosAgent, TelFixe) == 188 && offsetof(InfosAgent, Email) == 231 &&
              offsetof(InfosAgent, LoginCrypte) == 284 && offsetof(InfosAgent, MotDePasse) == 321 &&
              offsetof(InfosAgent, MotDePasseMasque) == 338);

constexpr uint32_t CM_CREER_INFOSAGENT_PAR_DEFAUT = 0x80600000;
constexpr uint32_t CM_CREER_INFOSAGENT = 0x80600100;
constexpr uint32_t CM_MODIFIER_INFOSAGENT = 0x80600200;
constexpr uint32_t CM_MODIFIER_LOGIN_CRYPTE_INFOSAGENT = 0x80600201;
constexpr uint32_t CM_MODIFIER_MDP_INFOSAGENT = 0x80600202;
constexpr uint32_t CM_MODIFIER_MASQUER_MDP_INFOSAGENT = 0x80600203;
constexpr uint32_t CM_MODIFIER_VILLE_INFOSAGENT = 0x80600205;
constexpr uint32_t CM_MODIFIER_CODE_POSTAL_INFOSAGENT = 0x80600206;
constexpr uint32_t CM_MODIFIER_NUM_TEL_FIXE_INFOSAGENT = 0x80600207;
constexpr uint32_t CM_MODIFIER_NUM_TEL_PORT_INFOSAGENT = 0x80600208;
constexpr uint32_t CM_MODIFIER_AUTORISATION_SMS_INFOSAGENT = 0x80600209;
constexpr uint32_t CM_MODIFIER_EMAIL_INFOSAGENT = 0x8060020A;
constexpr uint32_t CM_MODIFIER_AUTORISATION_EMAIL_INFOSAGENT = 0x8060020B;
constexpr uint32_t CM_SUPPRIMER_INFOSAGENT = 0x80600300;

// The texts of a details record; the login and the password are held coded.
enum class ChampInfosAgent : uint8_t {
    Adresse1, Adresse2, Adresse3, Adresse4, CodePostal, Ville, TelFixe, TelPortable, Email, LoginCode, MotDePasseCode
};
enum class DrapeauInfosAgent : uint8_t { AutorisationSMS, AutorisationEmail, MotDePasseMasque };

// A new image (InfosAgentsInitialiserEnregistrement): all zero bytes.
TVL_DECLARER_UNITE(InfosAgent, InfosAgents, InfosAgentCourant)

uint32_t InfosAgentIdentDeNumero(uint32_t infos);
bool InfosAgentExiste(uint32_t infos);
// A details record other than `sauf` (a record number, 0: none) holds this login (decoded values
// compared).
bool LoginInfosAgentTenuHors(const std::string& loginCode, uint32_t sauf);

// Creation: False when the login is already held (the empty one included); the ident is given back.
bool CreerInfosAgent(const std::string& email, const std::string& loginCode, const std::string& motDePasseCode,
                     bool masque);
bool CreerInfosAgentImage(const InfosAgent& image);
// The same, answering the new record's number (0 when refused).
uint32_t CreerInfosAgentNumero(const std::string& email, const std::string& loginCode, const std::string& motDePasseCode,
                               bool masque);

// Mutators of the current record.
bool ModifierInfosAgent(const InfosAgent& image);
// An address given to a record without one allows the e-mails; an empty address forbids them.
bool ModifierEmailInfosAgent(const std::string& email);
bool ModifierAutorisationEmailInfosAgent(bool autorise);
bool ModifierAutorisationSMSInfosAgent(bool autorise);
bool ModifierTelFixeInfosAgent(const std::string& telephone);
bool ModifierTelPortInfosAgent(const std::string& telephone);
bool ModifierCodePostalInfosAgent(const std::string& codePostal);
bool ModifierVilleInfosAgent(const std::string& ville);
bool ModifierLoginCrypteInfosAgent(const std::string& loginCode);
bool ModifierMotDePasseInfosAgent(const std::string& motDePasseCode, bool masque);
// Through their orders.
bool ModifierAdresse1InfosAgent(const std::string& texte);
bool ModifierAdresse2InfosAgent(const std::string& texte);
bool ModifierAdresse3InfosAgent(const std::string& texte);
bool ModifierAdresse4InfosAgent(const std::string& texte);
bool ModifierExpediteursAutorisesInfosAgent(uint8_t valeur);
void SupprimerInfosAgentCourant();
bool SupprimerInfosAgent(uint32_t infos);

// Readers of the current record; the forms taking a record number keep the cursor and answer
// empty (or False) for an unknown number.
std::string RecupererLoginInfosAgent();
std::string RecupererMotDePasseInfosAgent();
std::string RecupererMotDePasseAffichableInfosAgent();
bool RecupererMasquerMotDePasseInfosAgent();
std::string RecupererEmailInfosAgent();
std::string RecupererAdresseInfosAgent(int ligne);
std::string RecupererCodePostalInfosAgent();
std::string RecupererVilleInfosAgent();
std::string RecupererTelFixeInfosAgent();
std::string RecupererTelPortInfosAgent();
bool RecupererAutorisationSMSInfosAgent();
bool RecupererAutorisationEmailInfosAgent();
std::string RecupererEmailInfosAgentDe(uint32_t infos);
std::string RecupererTelPortInfosAgentDe(uint32_t infos);
bool RecupererAutorisationSMSInfosAgentDe(uint32_t infos);
bool CorrespondanceParentsInfosAgent(uint32_t infos);

// A record by its number, the cursor kept: an unknown number reads empty (or False, 0) and
// changes nothing. The password's change sets its hidden mark with it.
std::string LireChampInfosAgent(uint32_t infos, ChampInfosAgent champ);
bool ModifierChampInfosAgent(uint32_t infos, ChampInfosAgent champ, const std::string& valeur, bool masque);
bool LireDrapeauInfosAgent(uint32_t infos, DrapeauInfosAgent drapeau);
bool ModifierDrapeauInfosAgent(uint32_t infos, DrapeauInfosAgent drapeau, bool valeur);
uint8_t ExpediteursInfosAgentDe(uint32_t infos);
bool ModifierExpediteursInfosAgentDe(uint32_t infos, uint8_t expediteurs);

} // namespace tvl
