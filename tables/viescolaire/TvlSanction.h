#pragma once
// The sanctions given to pupils: date, nature, the pupil-file object that motivates it, the staff
// member who asked for it, the period it covers with its duration, a comment, and the letter and
// SMS that inform the family. Older bases kept the duration as a reference into a table of
// durations, read here only to convert them. Besides the table: the texts that letters merge, the
// exclusion tests of the absence grid and the roll call, and the test against a list's criteria.
// Events announced through TUniteTable: created, modified, deleted (a pupil file's elements
// follow it); archived when the sanction is depersonalised (pupil 0, its pupil-file elements gone).
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/LongSet.h"
#include "tables/ShortString.h"
#include "tables/UniteTable.h"

namespace tvl {

struct Sanction {
    int32_t CleFichier;
    uint32_t Ident;
    double Date;
    uint32_t ObjetDossier; // record numbers; 0: none
    uint32_t Nature;
    uint32_t Eleve;        // 0 once depersonalised
    uint32_t Demandeur;    // staff member
    double Debut;          // 0.0: none
    double Fin;
    ShortString<255> Commentaire;
    float Duree;           // in units of GenreDuree; 0.5 day: a half-day
    uint8_t GenreDuree;    // 0 days, 1 weeks, 2 months
    uint8_t DemiJourneeDebut; // 0 morning, 1 afternoon
    uint8_t Reserve[2];
    uint32_t LettreType;
    uint32_t SMSType;
    uint8_t CourrierEnvoye;
    uint8_t SMSEnvoye;
};
static_assert(sizeof(Sanction) == 328 && offsetof(Sanction, Date) == 8 && offsetof(Sanction, Debut) == 32 &&
              offsetof(Sanction, Commentaire) == 48 && offsetof(Sanction, Duree) == 304 &&
              offsetof(Sanction, GenreDuree) == 308 && offsetof(Sanction, LettreType) == 312 &&
              offsetof(Sanction, CourrierEnvoye) == 320);

constexpr uint32_t kTailleSanction = 328;
constexpr uint32_t kTailleDureeSanction = 16;

constexpr uint32_t CM_CREER_SANCTION = 0x808E0100;
constexpr uint32_t CM_MODIFIER_DATE_SANCTION = 0x808E0204;
constexpr uint32_t CM_MODIFIER_AGENT_SANCTION = 0x808E0205;
constexpr uint32_t CM_MODIFIER_DATE_DEBUT_SANCTION = 0x808E0206;
constexpr uint32_t CM_MODIFIER_DATE_FIN_SANCTION = 0x808E0207;
constexpr uint32_t CM_MODIFIER_COMMENTAIRE_SANCTION = 0x808E0209;
constexpr uint32_t CM_MODIFIER_ETAT_COURRIER_ENVOYE_SANCTION = 0x808E020A;
constexpr uint32_t CM_MODIFIER_ETAT_COURRIER_ENVOYE_TABLEAU_SANCTIONS = 0x808E020B;
constexpr uint32_t CM_MODIFIER_ETAT_SMS_ENVOYE_SANCTION = 0x808E020C;
constexpr uint32_t CM_MODIFIER_ETAT_SMS_ENVOYE_TABLEAU_SANCTIONS = 0x808E020D;
constexpr uint32_t CM_MODIFIER_LETTRE_TYPE_SANCTION = 0x808E020E;
constexpr uint32_t CM_MODIFIER_LETTRE_TYPE_SANCTIONS_DU_TABLEAU = 0x808E020F;
constexpr uint32_t CM_MODIFIER_SMS_TYPE_SANCTIONS_DU_TABLEAU = 0x808E0210;
constexpr uint32_t CM_MODIFIER_OBJET_DOSSIER_SANCTION = 0x808E0211;
constexpr uint32_t CM_MODIFIER_SMS_TYPE_SANCTION = 0x808E0212;
constexpr uint32_t CM_DEPERSONNALISER_SANCTION = 0x808E0213;
constexpr uint32_t CM_DEPERSONNALISER_SANCTIONS_DU_TABLEAU = 0x808E0214;
constexpr uint32_t CM_SUPPRIMER_SANCTION = 0x808E0300;
constexpr uint32_t CM_SUPPRIMER_TOUS_SANCTION = 0x808E0301;
constexpr uint32_t CM_SUPPRIMER_SANCTIONS_DU_TABLEAU = 0x808E0302;
constexpr uint32_t CM_DETRUIRE_SANCTION = 0x808E0303;

TVL_DECLARER_UNITE(Sanction, Sanctions, SanctionCourante)

void SanctionVider(Sanction& r);
uint32_t SanctionsNombre();
uint32_t SanctionsTailleDisque();
uint32_t SanctionDonnerIdent(uint32_t numero);
// Earliest and latest dates; an empty table leaves 2^63 and 0.0.
void SanctionsBornesDates(double& premiere, double& derniere);
// Duration × 1, 7 or 30 by kind; 0 for another kind.
float SanctionDureeEnJours();

// The durations of a base file older than 9.0.0.0 (16-byte records), read before the sanctions so
// that their old layouts convert; never written. A record cut short fails the load.
void DureesSanctionLire(FluxBase& flux, int32_t nombre);
uint32_t DureesSanctionNombre();

// Mutators on the current sanction: True when the store took the change.
bool SanctionCreer(const Sanction& r);
// The sanction, then its pupil file for the object (the file opened, or the sanction put in it);
// True when both were made; a sanction whose file is refused is taken back.
bool SanctionCreerDansDossier(const Sanction& r, uint32_t objet);
bool SanctionModifierDate(double date);
bool SanctionModifierDemandeur(uint32_t agent);
bool SanctionModifierDebut(double date);
bool SanctionModifierFin(double date);
bool SanctionModifierCommentaire(const std::string& texte);
bool SanctionModifierEtatCourrierEnvoye(uint8_t valeur);
bool SanctionModifierEtatSMSEnvoye(uint8_t valeur);
bool SanctionModifierLettreType(uint32_t lettre);
bool SanctionModifierSMSType(uint32_t smsType);
bool SanctionModifierObjetDossier(uint32_t objet);
bool SanctionDepersonnaliser();
void SanctionSupprimer();
void SanctionDetruire();
bool SanctionsSupprimerParNumero(uint32_t numero);
void SanctionsSupprimerToutes();
void EleveSupprimerSanctions();
// The definitive exclusion's end and the pupil's leaving date, from the start; without a start, the
// leaving date is cleared only when told to take it back (a start removed, not a new sanction).
void SanctionAjusterExclusionDefinitive(bool reprendreSortie = true);
// Through the orders; True when the order came back without error.
bool SanctionModifierDuree(uint8_t genre, double duree);
bool SanctionModifierDemiJourneeDebut(uint8_t demiJournee);

// Set operations: nothing at all for an empty set. The sent states and the templates give back the
// records changed, the depersonalisation and deletion those that could not be processed. A template
// that does not exist changes nothing and leaves the set.
void SanctionsModifierEtatCourrierEnvoyeDuTableau(LongSet& sanctions, uint8_t valeur);
void SanctionsModifierEtatSMSEnvoyeDuTableau(LongSet& sanctions, uint8_t valeur);
void SanctionsModifierLettreTypeDuTableau(LongSet& sanctions, uint32_t lettre);
void SanctionsModifierSMSTypeDuTableau(LongSet& sanctions, uint32_t smsType);
void SanctionsDepersonnaliserDuTableau(LongSet& sanctions);
void SanctionsSupprimerDuTableau(LongSet& sanctions);
void SanctionsCollecterSansLettreType(const LongSet& sanctions, LongSet& sans);
void SanctionsCollecterSansSMSType(const LongSet& sanctions, LongSet& sans);

// The pupil still named, dated, and more than 364 days old.
bool SanctionEstAncienne();
// The offer after a load: old sanctions gathered, the question asked, then depersonalised.
void SanctionsDepersonnaliserAnciennes();
// After a load: the offer (not for a recovery), and before 9.0.0.9 the ends cut to their day.
void SanctionsTraiterApresChargement(bool recuperation);

using RappelSanction = bool (*)(void* donnees);
bool SanctionsParcourir(RappelSanction rappel, void* donnees);
bool EleveParcourirSanctions(RappelSanction rappel, void* donnees);
bool ObjetDossierParcourirSanctions(RappelSanction rappel, void* donnees);
bool NatureParcourirSanctions(RappelSanction rappel, void* donnees);
bool AgentParcourirSanctions(RappelSanction rappel, void* donnees);
uint32_t EleveNombreSanctions();
uint32_t EleveCompterSanctions(double de, double a);
uint32_t ClasseCompterSanctions(double de, double a);

// Texts of the current sanction, and of a sanction by record number (the merge fields).
void SanctionLireTexteDuree(std::string& texte);
void SanctionLireCommentaire(bool surUneLigne, std::string& texte);
void TexteGenreDureeSanction(uint8_t genre, std::string& texte);
void SanctionTexteDate(uint32_t numero, std::string& texte);
void SanctionTextePeriode(uint32_t numero, std::string& texte);
void SanctionTexteDebut(uint32_t numero, std::string& texte);
void SanctionTexteFin(uint32_t numero, std::string& texte);
void SanctionTexteDuree(uint32_t numero, std::string& texte);
void SanctionTexteCommentaire(uint32_t numero, std::string& texte);
// The requesting staff member's civility, name and function; empty without requester.
void SanctionTexteCiviliteDemandeur(uint32_t numero, std::string& texte);
void SanctionTexteNomDemandeur(uint32_t numero, std::string& texte);
void SanctionTexteFonctionDemandeur(uint32_t numero, std::string& texte);
// The label of the file object; empty without object.
void SanctionTexteObjet(uint32_t numero, std::string& texte);
void SanctionsTextePeriodes(const LongSet& sanctions, std::string& texte);

// The current pupil has a sanction of that nature kind on the date, for the half-days (bit 0
// morning, bit 1 afternoon); the table stays on the sanction found.
bool EleveEstSanctionneALaDate(uint8_t genre, uint8_t demiJournees, double date);
// A temporary or definitive exclusion on one of the days between the two places.
bool EleveEstExcluEntrePlaces(uint32_t placeA, uint32_t placeB);

// The criteria of a sanctions list: the request its screen holds and hands to each call.
struct CriteresSanction {
    double De = 0, A = 0;
    LongSet Agents{}, Classes{}, Natures{};
};
void CriteresSanctionsInitialiser(CriteresSanction& c);
void CriteresSanctionsInitialiserDemandeurs(CriteresSanction& c);
void CriteresSanctionsLiberer(CriteresSanction& c);
bool SanctionRepondAuxCriteres(const CriteresSanction& c);

} // namespace tvl
