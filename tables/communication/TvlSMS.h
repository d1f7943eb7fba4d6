#pragma once
// The SMS sent: one record per SMS handed to the provider, with the identifier exchanged with it,
// when, to whom (a kind and a record of that kind's table), from which template, the text, the
// number, and the status and cost the provider reported. In memory the recipient and the template
// are record numbers, on disk their idents. The unit announces the records' events through
// TUniteTable.
#include <cstddef>
#include <cstdint>
#include <string>

#include "tables/ShortString.h"
#include "tables/UniteTable.h"

namespace tvl {

enum GenreDestinataireSMSEnvoye : uint8_t {
    kSMSEleve = 0,
    kSMSProfesseur = 1,
    kSMSResponsable = 2,
    kSMSPersonnel = 3,
    kSMSMaitreDeStage = 4,
};

// Statuses: accepted by the service, delivered, refused before sending; others are the service's.
constexpr int32_t kStatutSMSEnvoye = -1;
constexpr int32_t kStatutSMSRecu = 0;
constexpr int32_t kStatutSMSRefuse = 100;

struct SMSEnvoye {
    int32_t CleFichier;
    uint32_t Ident;
    ShortString<15> PNSMID;
    double DateEnvoi;
    uint8_t GenreDestinataire;
    uint8_t Remplissage1[3];
    uint32_t Destinataire; // record number in the kind's table, 0: none
    uint32_t SMSType;      // record number of the SMS templates, 0: none
    ShortString<160> Texte;
    ShortString<46> NomDestinataire;
    ShortString<20> Telephone;
    uint8_t Remplissage2[3];
    int32_t Statut;
    ShortString<100> LibelleStatut;
    uint8_t Initialise; // not on disk
    uint8_t Remplissage3[2];
    double Cout;
};
static_assert(sizeof(SMSEnvoye) == 392 && offsetof(SMSEnvoye, PNSMID) == 8 && offsetof(SMSEnvoye, DateEnvoi) == 24 &&
              offsetof(SMSEnvoye, GenreDestinataire) == 32 && offsetof(SMSEnvoye, Destinataire) == 36 &&
              offsetof(SMSEnvoye, SMSType) == 40 && offsetof(SMSEnvoye, Texte) == 44 &&
              offsetof(SMSEnvoye, NomDestinataire) == 205 && offsetof(SMSEnvoye, Telephone) == 252 &&
              offsetof(SMSEnvoye, Statut) == 276 && offsetof(SMSEnvoye, LibelleStatut) == 280 && offsetof(SMSEnvoye, Cout) == 384);

constexpr uint32_t kTailleSMSEnvoye = 392;

constexpr uint32_t CM_CREER_SMS_ENVOYE = 0x806D0100;
constexpr uint32_t CM_MODIFIER_SMSTYPE_SMS_ENVOYE = 0x806D0204;
constexpr uint32_t CM_MODIFIER_STATUT_SMS_ENVOYE = 0x806D0203;
constexpr uint32_t CM_MODIFIER_DESTINATAIRE_SMS_ENVOYE = 0x806D0202;
constexpr uint32_t CM_SUPPRIMER_SMS_ENVOYE = 0x806D0300;
constexpr uint32_t CM_SUPPRIMER_TOUS_SMS_ENVOYES = 0x806D0301;
constexpr uint32_t CM_VIDER_SMS_ENVOYES = 0x806D0000;

TVL_DECLARER_UNITE(SMSEnvoye, SMSEnvoyes, SMSEnvoyeCourant)

// Zero-filled, status "sent", marked initialised.
void InitialiserSMSEnvoye(SMSEnvoye& r);
uint32_t SMSEnvoyesNombre();
uint32_t SMSEnvoyesTailleDisque(uint32_t nombre);
bool SMSEnvoyesTrouverParCle(uint32_t cle);
bool SMSEnvoyesTrouverParIdent(uint32_t ident);
// Positions on the record of that identifier (case ignored).
bool SMSEnvoyesTrouverParPNSMID(const std::string& pnsmid);
std::string LireTexteSMSEnvoyeCourant();

// A new record, current on success. False on a duplicate identifier or a full table: nothing is
// left and the ident counter is put back.
bool CreerSMSEnvoye(const std::string& pnsmid, uint8_t genre, uint32_t destinataire, const std::string& telephone,
                    const std::string& nom, const std::string& texte, uint32_t smsType, double date);
bool ModifierSMSTypeSMSEnvoye(uint32_t smsType);
bool ModifierStatutSMSEnvoye(int32_t statut, const std::string& libelle, double cout);
void SupprimerSMSEnvoyeCourant();
// False when the number is no live record. Cursor kept.
bool SupprimerSMSEnvoye(uint32_t numero);
void SupprimerTousSMSEnvoyes();
// The table's part of clearing every table: a bracket under its command, nothing removed.
void SMSEnvoyesVider();

using RappelSMSEnvoye = int (*)(void* donnees);
// Every record in record order; fn may delete the one it is given. The first nonzero answer, or 0.
int SMSEnvoyesParcourir(RappelSMSEnvoye fn, void* donnees);
// The records of the current pupil (kind 0) or teacher (kind 1); fn may delete the one it is given.
int EleveParcourirSMSEnvoyes(RappelSMSEnvoye fn, void* donnees);
int ProfesseurParcourirSMSEnvoyes(RappelSMSEnvoye fn, void* donnees);
void EleveSupprimerSMSEnvoyes();
void ProfesseurSupprimerSMSEnvoyes();

} // namespace tvl
