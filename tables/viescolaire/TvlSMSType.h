#pragma once
// The school's SMS templates: a label, a message of at most one SMS, the kind of addressee it is
// written for and, for guardians, whether it is about a pupil. Absences, lateness, their reasons,
// follow-ups and the log of SMS sent refer to a template; the mail merge fills its insertion fields.
#include <cstdint>
#include <functional>
#include <string>

#include "tables/Referentiels.h"
#include "tables/ShortString.h"
#include "tables/UniteTable.h"

namespace tvl {

struct SMSType {
    int32_t CleFichier;
    uint32_t Ident;
    ShortString<20> Libelle;
    ShortString<160> Texte;
    uint8_t Destinataire; // 1 guardians, 2 teachers, 3 staff; any other value pupils
    uint8_t GenreInfo;    // guardians: 0 about the pupil, 1 miscellaneous
};
static_assert(sizeof(SMSType) == 192 && offsetof(SMSType, Libelle) == 8 && offsetof(SMSType, Texte) == 29 &&
              offsetof(SMSType, Destinataire) == 190 && offsetof(SMSType, GenreInfo) == 191);

constexpr uint32_t CM_CREER_SMSTYPE_PAR_DEFAUT = 0x806E0000;
constexpr uint32_t CM_CREER_SMSTYPE = 0x806E0100;
constexpr uint32_t CM_MODIFIER_SMSTYPE = 0x806E0200;
constexpr uint32_t CM_MODIFIER_LIBELLE_SMSTYPE = 0x806E0201;
constexpr uint32_t CM_MODIFIER_TEXTE_SMSTYPE = 0x806E0202;
constexpr uint32_t CM_MODIFIER_DESTINATAIRE_SMSTYPE = 0x806E0203;
constexpr uint32_t CM_MODIFIER_GENREINFO_SMSTYPE = 0x806E0204;
constexpr uint32_t CM_SUPPRIMER_SMSTYPE = 0x806E0300;

// Recipient kinds of the insertion fields.
enum GenreDestinataireSMS : uint8_t { SmsEleve, SmsProfesseur, SmsResponsable, SmsPersonnel, SmsMaitreDeStage };
// The field name of each recipient kind, as the templates hold it between « and ».
extern const char* const kChampsSMSType[5];

// The value of a recipient's field, by recipient kind and record number, installed by the tables
// of the recipients (each keeps its own cursor). By default there is no value: the field stays as
// it is.
inline bool AucuneValeurDestinataireSMS(uint32_t, std::string&) { return false; }
struct DestinatairesPourSMSTypes {
    std::function<bool(uint32_t numero, std::string& valeur)> Valeur[5] = {AucuneValeurDestinataireSMS, AucuneValeurDestinataireSMS,
                                                                             AucuneValeurDestinataireSMS, AucuneValeurDestinataireSMS,
                                                                             AucuneValeurDestinataireSMS};
};
extern DestinatairesPourSMSTypes DestinatairesSMSTypes;

// The kinds of the templates' count (record events of ".STY"): the absences', the lateness
// records' and the follow-ups' (".SUI"); the SMS log (".SMS") clears its references before a
// template goes, after the reasons have.
constexpr int kSMSTypeAbsences = 0;
constexpr int kSMSTypeRetards = 1;
constexpr int kSMSTypeSuivis = 2;
constexpr int kSMSTypeJournal = 3;

TVL_DECLARER_UNITE(SMSType, SMSTypes, SMSTypeCourant)

void SMSTypesCreerParDefaut();
bool ChercherSMSTypeParIdent(uint32_t ident);

bool CreerSMSType(const std::string& libelle, uint8_t destinataire, uint8_t genreInfo, const std::string& texte);
bool ModifierSMSType(const SMSType& r);
bool ModifierLibelleSMSType(const std::string& libelle);
bool ModifierTexteSMSType(const std::string& texte);
bool ModifierDestinataireSMSType(uint8_t destinataire);
bool ModifierGenreInfoSMSType(uint8_t genreInfo);
void SupprimerSMSType();
std::string RecupererLibelleSMSType();
std::string RecupererLibelleDestinataireSMSType();
bool EstSMSTypeParDefaut();
bool SMSTypeUtiliseDansAbsences();
bool SMSTypeUtiliseDansRetards();
bool SMSTypeUtiliseDansSuivis();
bool SMSTypeUtiliseDansMotifsAbsence();
bool SMSTypeUtiliseDansMotifsRetard();
// True when the current template may not be deleted; the reason is shown.
bool VerifierSuppressionSMSType();
void RemplacerChampSMSType(const std::string& texte, uint8_t genre, uint32_t numero, std::string& resultat);
using RappelSMSType = bool (*)(void* donnees);
bool SMSTypesParcourir(RappelSMSType rappel, void* donnees);
// Merges the templates of another base's per-table file.
void SMSTypesImporter(FluxBase& flux);

} // namespace tvl
