/*
 * Carries out two changes on sanctions and reports whether the table accepted them. Deletion notes
 * the names first, deletes, then reads each noted sanction again to find the refusals. The date
 * change gets its date from the picker shared with the punishments, then moves the table to the
 * row's sanction before writing.
 */
#include "schoollife/discipline/OutilsSanctions.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "controls/VclDialogue.h"
#include "foundation/DateHeure.h"
#include "objectdb/Traduction.h"
#include "recordstore/Stockage.h"
#include "schoollife/discipline/LignesSanctions.h"
#include "schoollife/discipline/OutilsPunitions.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/viescolaire/TvlSanction.h"

namespace tvl {

uint32_t SupprimerSanctionsSignalerRefus(const LongSet& sanctions) {
    // what the message names, read from the rows before they go
    std::vector<std::pair<uint32_t, std::string>> noms;
    // A LongSet is numbered from 1 to Nombre. A sanction without a readable row gets no name here,
    // so it is neither counted nor told afterwards.
    for (uint32_t i = 1; i <= sanctions.Nombre; ++i)
        if (const auto l = LigneSanctionDe(sanctions[i]))
            noms.emplace_back(sanctions[i], l->NomEleve.Texte() + " " + DateEnTexteCourt(TDateTime(l->DateDecision)) + " " + l->LibelleNature.Texte());
    LongSet aSupprimer{};
    LongSetInitialiser(aSupprimer);
    // The caller's set is const: the deletion works on a copy, released as soon as it is done.
    LongSetCopier(sanctions, aSupprimer);
    SanctionsSupprimerDuTableau(aSupprimer);
    LongSetLiberer(aSupprimer);
    // one still there was refused; one gone meanwhile from another station is what was asked
    uint32_t n = 0;
    std::string refusees;
    // With three sanctions noted and one still readable, n is 1 and the message has one extra
    // line.
    for (const auto& [sanction, nom] : noms)
        if (LireEnregistrement<Sanction>(sanction)) {
            ++n;
            refusees += "\n" + nom;
        }
    if (n > 0) AfficherMessage(true, TraduireCle("EcnAffSaisieSanctionSuppressionRefusee") + refusees, "", gmAlerte, mbOK);
    return n;
}

bool ModifierDateSanctionEnPlace(TVyxCustomList* liste, int col, int row, TypeToucheDeValidation& touche, const LigneSanction& l) {
    double date = l.DateDecision;
    if (!SaisirDateEnPlaceDiscipline(liste, col, row, l.Eleve, touche, date)) return false;
    TTableStockage* ts = UniteSanctions().Table();
    if (!ts) return false;
    TPositionSauvee garde(ts);
    // SanctionModifierDate receives only the date, so the table must already stand on the
    // sanction; if the move fails, nothing is written.
    return StockageAllerAuRecord(ts, l.Sanction) && SanctionModifierDate(date);
}

} // namespace tvl
