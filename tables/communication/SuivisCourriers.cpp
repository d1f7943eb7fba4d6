/*
 * Counts the letters among the follow-ups of an absence or a late arrival, and creates a follow-up
 * for each SMS of a batch that was sent. The counts work on the record the table's cursor is on,
 * so the caller must place it first. The creation relies on the statuses in the batch, so it
 * belongs after the sending.
 */
#include "tables/communication/SuivisCourriers.h"

#include "foundation/DateHeure.h"
#include "tables/NumerosTables.h"
#include "tables/communication/TvlLettreType.h"
#include "tables/communication/TvlSMS.h"
#include "tables/viescolaire/TvlAbsence.h"
#include "tables/viescolaire/TvlActionDeSuivi.h"
#include "tables/viescolaire/TvlRetard.h"
#include "tables/viescolaire/TvlSuivis.h"

namespace tvl {

namespace {

// A follow-up counts when it carries a letter template; sansStages leaves out those whose template
// is for an internship supervisor.
uint32_t CompterLettres(uint8_t genre, uint32_t fait, bool sansStages) {
    uint32_t n = 0;
    if (fait == 0) return 0;
    for (const uint32_t numero : SuivisDuFait(genre, fait)) {
        const auto s = LireEnregistrement<Suivi>(numero);
        if (!s || s->LettreType == 0) continue;
        if (sansStages && EstLettreTypeMaitreDeStage(s->LettreType)) continue;
        ++n;
    }
    return n;
}

} // namespace

uint32_t AbsenceCompterLettres(bool sansStages) { return CompterLettres(kSuiviAbsence, NumeroCourant(UniteAbsences()), sansStages); }
uint32_t RetardCompterLettres(bool sansStages) { return CompterLettres(kSuiviRetard, NumeroCourant(UniteRetards()), sansStages); }

uint32_t CreerSuivisPourSMS(uint8_t genre, uint32_t reference, uint32_t smsType, uint32_t nombre, const TTableauSMS& tableau) {
    const uint32_t action = UniteActionsDeSuivi().Table() ? ActionDeSuiviSMS() : 0;
    if (action == 0 || reference == 0 || !UniteSuivis().Table()) return 0;
    TPositionSauvee suivis(UniteSuivis().Table());
    uint32_t faits = 0;
    // The second bound keeps the loop inside tableau when nombre is larger than its size.
    for (uint32_t i = 0; i < nombre && i < tableau.size(); ++i) {
        if (tableau[i].Statut != kStatutSMSEnvoye) continue;
        std::string nom;
        if (UniteSMSEnvoyes().Table()) {
            TPositionSauvee sms(UniteSMSEnvoyes().Table());
            // When no SMS record matches, the name stays empty and the follow-up is still created.
            if (SMSEnvoyesTrouverParPNSMID(tableau[i].PNSMID)) nom = SMSEnvoyeCourant().NomDestinataire.Texte();
        }
        Suivi s;
        SuiviVider(s);
        s.Genre = genre;
        s.Reference = reference;
        s.SMSType = smsType;
        s.ActionEnvoi = action;
        s.DateEnvoi = Maintenant();
        s.InterlocuteurEnvoi.Affecter(nom.substr(0, 20));
        if (CreerSuivi(s)) ++faits;
    }
    return faits;
}

} // namespace tvl
