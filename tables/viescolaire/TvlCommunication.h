#pragma once
// The communications with families: each contact with a pupil's family (its date, the kind of
// follow-up action, who made it, a short name and a text) and, for a letter or an SMS the program
// sent, that letter or SMS template. Events announced through TUniteTable: created, modified,
// deleted (the pupil files' elements of kind 5 follow it).
#include <cstddef>
#include <cstdint>
#include <string>

#include "foundation/LongSet.h"
#include "tables/ShortString.h"
#include "tables/UniteTable.h"

namespace tvl {

struct Communication {
    int32_t CleFichier;
    uint32_t Ident;
    uint32_t Eleve;          // record numbers; 0: none
    uint32_t Reserve;
    double Date;
    uint32_t ActionSuivi;
    uint32_t Agent;
    uint32_t CourrierEnvoye;
    uint32_t SMSType;
    ShortString<20> Nom;
    ShortString<50> Texte;
    uint8_t Drapeau;         // kept as read; 0 on every communication made here
};
static_assert(sizeof(Communication) == 120 && offsetof(Communication, Date) == 16 &&
              offsetof(Communication, ActionSuivi) == 24 && offsetof(Communication, Nom) == 40 &&
              offsetof(Communication, Texte) == 61 && offsetof(Communication, Drapeau) == 112);

constexpr uint32_t kTailleCommunication = 112;

constexpr uint32_t CM_CREER_COMMUNICATION = 0x80860100;
constexpr uint32_t CM_MODIFIER_COMMUNICATION = 0x80860200;
constexpr uint32_t CM_MODIFIER_COURRIER_ENVOYE_COMMUNICATION = 0x80860202;
constexpr uint32_t CM_SUPPRIMER_COMMUNICATION = 0x80860300;
constexpr uint32_t CM_SUPPRIMER_COMMUNICATION_DU_TABLEAU = 0x80860301;
constexpr uint32_t CM_DETRUIRE_COMMUNICATION = 0x80860303;

TVL_DECLARER_UNITE(Communication, Communications, CommunicationCourante)

void CommunicationVider(Communication& r);
uint32_t CommunicationsNombre();
uint32_t CommunicationsTailleDisque();

// A new ident from the counter; refused, the counter is put back.
bool CommunicationCreer(const Communication& r);
// Every field but the file key and ident.
bool CommunicationModifier(const Communication& r);
// The communication of that record number, cursor kept.
bool CommunicationModifierDe(uint32_t numero, const Communication& r);
// The letter must exist (0 always accepted).
bool CommunicationModifierCourrierEnvoye(uint32_t courrier);
void CommunicationSupprimer();
void CommunicationDetruire();
bool CommunicationsSupprimerParNumero(uint32_t numero);
// Nothing for an empty set; gives back the records not found.
void CommunicationsSupprimerDuTableau(LongSet& communications);
void EleveSupprimerCommunications();
// Before a sent letter goes: its communications keep no letter.
void CourrierDetacherCommunications();
// For the current pupil and SMS template, now, named (cut to 20 characters), with the SMS follow-up
// action.
bool CommunicationCreerDepuisSMS(const std::string& nom);

// An SMS sent about punishments (only those already in a pupil file) or sanctions: for each
// guardian n (1 or 2) listed among the recipients, a communication named after the current pupil's
// guardian n, attached as an element of kind 5 to every pupil file holding one of them. The new
// communications and elements are added to their sets. Letters sent are not built here.
void CommunicationsCreerPourPunitionsSMS(uint32_t smsType, LongSet& communications, const LongSet& destinataires,
                                         LongSet& elements, const LongSet& punitions);
void CommunicationsCreerPourSanctionsSMS(uint32_t smsType, LongSet& communications, const LongSet& destinataires,
                                         LongSet& elements, const LongSet& sanctions);
// The communication attached to every file holding that record (kind 3 or 4).
void CommunicationAttacherAuxDossiers(uint32_t communication, uint8_t genre, uint32_t numero, LongSet* elements);

using RappelCommunication = bool (*)(void* donnees);
// The current pupil's, by sent letter then date; with `avecCourrier` only those with a letter.
bool EleveParcourirCommunications(RappelCommunication rappel, void* donnees, bool avecCourrier);
uint32_t EleveCompterCommunications(bool avecCourrier);
bool CourrierParcourirCommunications(RappelCommunication rappel, void* donnees);
// The first communication made for that sent letter (record number), 0 when none.
uint32_t CommunicationDuCourrier(uint32_t courrier);
bool AgentParcourirCommunications(RappelCommunication rappel, void* donnees);
void CommunicationTexteSurUneLigne(std::string& texte);

} // namespace tvl
