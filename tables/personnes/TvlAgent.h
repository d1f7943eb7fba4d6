#pragma once
// The establishment's staff other than teachers: the head, the advisers, the social worker, the
// supervisors, the inspectors and whoever the school adds. A member has a name and first names, an
// optional civility and function, a details record (address, phones, e-mail, web login and
// password), an optional user account, the right to give sanctions, and the run-time mark of the
// staff lists' extraction. Inspectors are the members whose function is the inspector function;
// only they carry discipline links.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "foundation/LongSet.h"
#include "recordstore/VerificateurNetQa.h"
#include "tables/ShortString.h"
#include "tables/UniteTable.h"

namespace tvl {

struct Agent {
    int32_t CleFichier;
    uint32_t Ident;
    uint32_t Civilite; // record numbers, 0: none
    ShortString<30> Nom;
    ShortString<16> Prenoms;
    uint32_t Fonction;
    uint32_t InfosAgent;
    uint32_t Utilisateur;
    uint8_t AutorisationSanction;
    uint8_t Extrait; // run-time only: never journalled, never on disk
    uint8_t Remplissage[2];
};
static_assert(sizeof(Agent) == 76 && offsetof(Agent, Nom) == 12 && offsetof(Agent, Prenoms) == 43 &&
              offsetof(Agent, Fonction) == 60 && offsetof(Agent, InfosAgent) == 64 && offsetof(Agent, Utilisateur) == 68 &&
              offsetof(Agent, AutorisationSanction) == 72 && offsetof(Agent, Extrait) == 73);

constexpr uint32_t CM_CREER_AGENTS_PAR_DEFAUT = 0x80610000;
constexpr uint32_t CM_CREER_AGENT = 0x80610100;
constexpr uint32_t CM_MODIFIER_AGENT = 0x80610200;
constexpr uint32_t CM_MODIFIER_CIVILITE_AGENT = 0x80610201;
constexpr uint32_t CM_MODIFIER_FONCTION_AGENT = 0x80610202;
constexpr uint32_t CM_MODIFIER_NOM_AGENT = 0x80610203;
constexpr uint32_t CM_MODIFIER_PRENOMS_AGENT = 0x80610204;
constexpr uint32_t CM_MODIFIER_UTILISATEUR_AGENT = 0x80610205;
constexpr uint32_t CM_MODIFIER_AUTORISATIONSANCTION_AGENT = 0x80610206;
constexpr uint32_t CM_MODIFIER_CIVILITE_AGENT_DU_TABLEAU = 0x80610207;
constexpr uint32_t CM_MODIFIER_FONCTION_AGENT_DU_TABLEAU = 0x80610208;
constexpr uint32_t CM_MODIFIER_LOGIN_AGENT_DU_TABLEAU = 0x80610209;
constexpr uint32_t CM_MODIFIER_MOT_DE_PASSE_AGENT_DU_TABLEAU = 0x8061020A;
constexpr uint32_t CM_SUPPRIMER_AGENT = 0x80610300;

class TVerificateurAgent : public TVerificateurNetQa {
    TVL_CLASSE(TVerificateurAgent)
public:
    using TVerificateurNetQa::TVerificateurNetQa;
    bool VerifierArticle(TErreur*& erreur) override;
};

TVL_DECLARER_UNITE(Agent, Agents, AgentCourant)
TVerificateurAgent* VerificateurAgents();

void AgentsCreerParDefaut();
// The user code an old staff record's name stands for.
void CodeUtilisateurDeNomAgent(const std::string& nom, std::string& code);
void AgentsGenererMotDePasse(int32_t longueur, std::string& texte);
void CreerInfosAgentCourant(uint32_t& nombre);
void CompleterInfosAgents();
bool AgentsCompleterApresChargement();

// Changes of the current member.
bool CreerAgent(const std::string& nom, const std::string& prenoms);
bool ModifierAgent(const Agent& image);
bool ModifierCiviliteAgent(uint32_t civilite);
bool ModifierFonctionAgent(uint32_t fonction);
bool ModifierUtilisateurAgent(uint32_t utilisateur);
bool ModifierNomAgent(const std::string& nom);
bool ModifierPrenomsAgent(const std::string& prenoms);
bool ModifierAutorisationSanctionAgent(bool autorisation);
void ModifierCiviliteAgentsDuTableau(LongSet& ensemble, uint32_t civilite);
void ModifierFonctionAgentsDuTableau(LongSet& ensemble, uint32_t fonction);
void SupprimerAgentCourant();
bool SupprimerAgent(uint32_t agent);
void SupprimerAgents(const LongSet& liste);
bool SupprimerAgentsAvecConfirmation(const LongSet& liste);
bool AgentCourantEstUtilise();
bool AgentEstUtilise(uint32_t agent);
// Some member holds the function (record number); the cursor is kept.
bool AgentTientFonction(uint32_t fonction);
void DecrireAgentCourant(std::string& texte);

// Details, logins and passwords of the current member.
bool ModifierAdresse1Agent(const std::string& texte);
bool ModifierAdresse2Agent(const std::string& texte);
bool ModifierAdresse3Agent(const std::string& texte);
bool ModifierAdresse4Agent(const std::string& texte);
bool ModifierCodePostalAgent(const std::string& texte);
bool ModifierVilleAgent(const std::string& texte);
bool ModifierTelFixeAgent(const std::string& texte);
bool ModifierTelPortableAgent(const std::string& texte);
bool ModifierEmailAgent(const std::string& texte);
bool ModifierAutorisationSMSAgent(bool valeur);
bool ModifierAutorisationEmailAgent(bool valeur);
bool ModifierExpediteursAutorisesAgent(uint8_t expediteurs);
bool ModifierLoginCodeAgent(const std::string& code);
bool ModifierMotDePasseCodeAgent(const std::string& code);
bool ModifierLoginAgent(const std::string& login);
// A details record other than the current member's holds this login: plain, or coded.
bool LoginPrisAgent(const std::string& login);
bool LoginInfosAgentUtiliseParAutre(const std::string& loginCode);
// Coded logins for the current member (from the name, the initials, at random), not held by
// another details record.
std::string CalculerLoginNomAgent();
std::string CalculerLoginInitialesAgent();
std::string CalculerLoginAleatoireAgent();
void LireEmailAgentCourant(std::string& texte);
void LireAdresse1AgentCourant(std::string& texte);
void LireAdresse2AgentCourant(std::string& texte);
void LireAdresse3AgentCourant(std::string& texte);
void LireAdresse4AgentCourant(std::string& texte);
void LireCodePostalAgentCourant(std::string& texte);
void LireVilleAgentCourant(std::string& texte);
void LireTelFixeAgentCourant(std::string& texte);
void LireTelPortableAgentCourant(std::string& texte);
void FormaterTelFixeAgentCourant(std::string& texte);
void FormaterTelPortableAgentCourant(std::string& texte);
// A phone in pairs of digits; unchanged beyond 10 characters.
std::string FormaterTelephoneParPaires(const std::string& telephone);
void LireLoginAgentCourant(std::string& texte);
void LireMotDePasseAgentCourant(std::string& texte);
bool AutorisationEmailAgentCourant();
bool AutorisationSMSAgentCourant();
bool MotDePasseAgentMasque();
void EmailAgent(uint32_t agent, std::string& texte);
void TelPortableAgent(uint32_t agent, std::string& texte);
bool AutorisationSMSAgent(uint32_t agent);
bool AgentEstExpediteurAutorise(uint32_t agent);
// Rules of the logins: 0 from the name, 1 initials, 2 random.
void RegenererLoginsAgents(LongSet& ensemble, uint8_t regle);
void RegenererLoginsAgentsAvecConfirmation(LongSet& ensemble, uint8_t regle);
void RegenererMotsDePasseAgents(LongSet& ensemble);
void RegenererMotsDePasseAgentsAvecConfirmation(LongSet& ensemble);
// A plain login by the rule for a name and first names, not held by any details record.
std::string GenererLoginAgent(uint8_t regle, const std::string& nom, const std::string& prenoms);
bool UnAgentAEmail(const LongSet& ensemble);
bool TousAgentsOntEmail(const LongSet& ensemble);
uint32_t CompterAgentsSMSValides(const LongSet& ensemble);
uint32_t CompterAgentsSMSInvalides(const LongSet& ensemble);
uint32_t CompterAgentsSansSMS(const LongSet& ensemble);
void ExtraireAgentsSansPortableValide(const LongSet& ensemble);

// Finders.
bool AgentsChercherParNom(const std::string& nom, const std::string& prenoms);
bool AgentsChercherParCodeUtilisateur(const std::string& code);
uint32_t AgentDeCodeUtilisateur(const std::string& code);
bool AgentsAllerAuRangDansFonction(uint32_t rang, uint32_t fonction);
uint32_t RangAgentDansFonction(uint32_t position);
uint32_t PositionAgentNonInspecteur(uint32_t n);
uint32_t RangAgentNonInspecteur(uint32_t agent);
bool AgentsPositionnerSurNom(const std::string& nom);

// Readers.
void LireNomAgentCourant(std::string& texte);
void LirePrenomsAgentCourant(std::string& texte);
void LireCiviliteAgentCourant(std::string& texte);
void LireFonctionAgentCourant(std::string& texte);
// Kinds: 0 name, 1 first names, 2 both, 3 name and initial, 4 initials.
void FormaterNomAgentCourant(uint8_t genre, bool civilite, bool fonction, std::string& texte);
uint32_t LireIdentAgent(uint32_t agent);
uint32_t FonctionAgent(uint32_t agent);
bool AutorisationSanctionAgentCourant();
bool AgentCourantExtrait();
bool AgentCourantAUtilisateur();
bool AgentCourantNonInspecteur();
bool AgentCourantEstInspecteur();
bool AgentCourantAInfos();
bool AgentExiste(uint32_t agent);
void NomAgent(uint32_t agent, std::string& texte);
void CiviliteAgent(uint32_t agent, std::string& texte);
void FonctionTexteAgent(uint32_t agent, std::string& texte);
void FormaterNomAgent(uint32_t agent, uint8_t genre, bool civilite, bool fonction, std::string& texte);

// Walks: each member made current, until the action answers True; cursor kept.
using RappelAgent = std::function<bool(void* donnees)>;
bool AgentsParcourirSaufInspecteurs(const RappelAgent& action, void* donnees);
bool AgentsParcourirExtraitsSaufInspecteurs(const RappelAgent& action, void* donnees);
bool AgentsParcourirInspecteurs(const RappelAgent& action, void* donnees);
bool AgentsParcourirInspecteursExtraits(const RappelAgent& action, void* donnees);
bool AgentsParcourirFonctionCourante(const RappelAgent& action, void* donnees);
bool AgentsParcourirFonction(uint32_t fonction, const RappelAgent& action, void* donnees);
bool AgentsParcourirAutorisesSanction(const RappelAgent& action, void* donnees);
// Walk actions: the data is a LongSet.
bool AjouterIdentAgentCourant(void* ensemble);
bool AjouterAgentCourant(void* ensemble);

uint32_t CompterAgentsAutorisesSanction();
uint32_t CompterAgentsFonction(uint32_t fonction);
uint32_t CompterAgentsSaufInspecteurs();
uint32_t CompterInspecteurs();
uint32_t CompterAgentsExtraits();
uint32_t CompterAgentsExtraitsSaufInspecteurs();
uint32_t CompterInspecteursExtraits();
uint32_t NombreAgentsExtraits();

// Extraction marks of the staff and inspector lists.
bool ModifierExtraitAgentCourant(bool marque);
void ExtraireAgentsSaufInspecteurs(bool marque);
void ExtraireInspecteurs(bool marque);
void ExtraireListeAgents(const LongSet& liste, bool marque);
void ExtraireTousAgents();
void ExtraireTousInspecteurs();
void ExtraireSelectionAgents(const LongSet& liste);
void ExtraireSelectionInspecteurs(const LongSet& liste);
void EnleverSelectionAgents(const LongSet& liste);

} // namespace tvl
