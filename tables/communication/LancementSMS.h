#pragma once
// The SMS launch of the absence mail merge: the template choice (one in-memory table, a row for the
// ticked rows without template, first, and one per template they use, each with the number of pupils
// concerned), the batch made from the ticked rows, one SMS per pupil and template, and the rows the
// service took marked: their events' follow-ups made, their SMS template and tick cleared. Never
// saved; one launch at a time.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/LongSet.h"
#include "tables/ShortString.h"
#include "tables/communication/TableauSMS.h"

namespace tvl {

struct TSMSTypeLancement {
    ShortString<20> Libelle;
    uint32_t SMSType;       // 0 on the row of the rows without template
    uint32_t NombreEleves;
};

// The table again, empty: index 1 unique on (template, label), index 2 on the template.
void SMSTypesLancementDefinir();
void SMSTypesLancementLiberer();
// Added only with pupils; false otherwise or when the unique index refuses it.
bool SMSTypesLancementAjouter(const std::string& libelle, uint32_t smsType, uint32_t nombreEleves);
uint32_t SMSTypesLancementNombre();
// The list's walk in index 1: a row by position (from 1), then the next; the row made current.
bool SMSTypesLancementAllerALaPosition(uint32_t position);
bool SMSTypesLancementAllerAuSuivant();
// The current row; its fields zero without one.
TSMSTypeLancement SMSTypeLancementCourant();
void SMSTypesLancementSauverPointeur();
void SMSTypesLancementRestaurerPointeur();
// The row at a position, cursor kept.
std::optional<TSMSTypeLancement> SMSTypeLancementALaPosition(uint32_t position);
// The label of the row without template rewritten (20 characters); false without that row.
bool SMSTypeLancementDefinirLibellePremier(const std::string& libelle);
// Some row has a template.
bool ExisteLigneAvecSMSType();
// The table filled from the mail-merge rows: the row without template labelled with SMSTypeChoisi's
// label, or `aChoisir` while none is chosen; then each template the ticked rows' events carry.
void RemplirTableSMSTypesLancement(const std::string& aChoisir);

// One SMS of the batch for a pupil and a template: its entries, and the rows it covers (positions in
// display order).
struct GroupeSMSPublipostage {
    uint32_t Eleve = 0;
    uint32_t SMSType = 0;
    uint32_t Premier = 0, Dernier = 0;  // entries, from 1, both included
    std::vector<uint32_t> Lignes;
};
struct EnvoiSMSPublipostage {
    TTableauSMS Tableau;
    uint32_t Nombre = 0;
    std::vector<GroupeSMSPublipostage> Groupes;
};
// The batch of the ticked rows (EnvoiATousAutreType and SMSTypeChoisi read): for each pupil, in
// record order, each template his rows need, its text merged for him; a pupil nobody can reach gets
// nothing. Each row covered gets the template it is sent with, on its event too. The records of the
// SMS-sent table are made as the batch is.
void PreparerSMSPublipostage(EnvoiSMSPublipostage& envoi);
// The groups of which an SMS left: the entry went (its status in `resultat`) and its record is still
// in the SMS-sent table. Their rows go into `lignes`; each row's event gets a follow-up per SMS of
// its group that left, loses its SMS template and its SMS tick, and so does the row.
void MarquerLignesSMSEnvoyees(const EnvoiSMSPublipostage& envoi, const TTableauSMS& resultat, LongSet& lignes);

} // namespace tvl
