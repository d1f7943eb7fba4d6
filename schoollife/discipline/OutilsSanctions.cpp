#include "schoollife/discipline/OutilsSanctions.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "controls/AdministrationPourEcrans.h"
#include "controls/VclDialogue.h"
#include "controls/VclSaisie.h"
#include "objectdb/Traduction.h"
#include "recordstore/Stockage.h"
#include "schoollife/discipline/LignesSanctions.h"
#include "schoollife/discipline/OutilsPunitions.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/viescolaire/TvlSanction.h"

namespace tvl {

uint32_t SupprimerSanctionsSignalerRefus(const LongSet& sanctions) {
    LongSet aSupprimer{}, refusees{};
    LongSetInitialiser(aSupprimer);
    LongSetInitialiser(refusees);
    LongSetCopier(sanctions, aSupprimer);
    SanctionsSupprimerDuTableau(aSupprimer);
    // the table may take a deletion back without saying so: what is still there was refused
    for (uint32_t i = 1; i <= sanctions.Nombre; ++i)
        if (LireEnregistrement<Sanction>(sanctions[i])) LongSetAjouter(sanctions[i], refusees);
    const uint32_t n = refusees.Nombre;
    LongSetLiberer(aSupprimer);
    LongSetLiberer(refusees);
    if (n > 0)
        AfficherMessage(true, TraduireCle("EcnAffSaisieSanctionSuppressionRefusee") + " " + std::to_string(n), "", gmAlerte, mbOK);
    return n;
}

bool ModifierDateSanctionEnPlace(TVyxCustomList* liste, int col, int row, TypeToucheDeValidation& touche, const LigneSanction& l) {
    double debut = 0, fin = 0;
    if (!PeriodeEleveDansClasses(l.Eleve, debut, fin)) return false;
    fin = std::min(fin, std::floor(LireCalendrier().DernierJour));
    if (fin < debut) return false;
    double date = l.DateDecision;
    const vcl::TRect r = liste->CalculerRectangleCellule(col, row);
    if (!SaisirDateDansRectangle(liste->Controle(), r, true, debut, fin, true, TesterToucheEntree, touche, date)) return false;
    date = AdministrationEcrans.DonnerJourOuvreProche(true, date);
    // the working day found may lie past the membership: the date is then refused
    if (date < debut || date > fin) return false;
    TTableStockage* ts = UniteSanctions().Table();
    if (!ts) return false;
    TPositionSauvee garde(ts);
    return StockageAllerAuRecord(ts, l.Sanction) && SanctionModifierDate(date);
}

} // namespace tvl
