/*
 * Moves the example base to another school year from a debug-menu command. The click handler asks
 * for the new first day and a confirmation, then ConvertirBaseExemple runs its five steps between
 * a mark and its release. An exception thrown by a step comes back as false, which the handler
 * reports. The view is refreshed after success and failure alike.
 */
#include "admin/ConversionBaseExemple.h"

#include <cmath>
#include <utility>

#include "admin/AccesDroits.h"
#include "admin/parameters/ReglesAnnee.h"
#include "basefile/OuvertureBase.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/LiensCoquille.h"
#include "controls/RegistreCoquille.h"
#include "controls/VclDialogue.h"
#include "foundation/DateHeure.h"
#include "objectdb/Traduction.h"
#include "print/dialogs/ChoixDate.h"
#include "recordstore/ConsultationReseau.h"
#include "recordstore/NetBases.h"
#include "recordstore/NetQa.h"
#include "tables/notes/BaseExemple.h"
#include "tables/EtatBase.h"
#include "tables/UniteTable.h"
#include "tables/temps/CalendrierAnnee.h"
#include "tables/viescolaire/TvlPunition.h"
#include "tables/viescolaire/TvlSanction.h"

namespace tvl {

namespace {

void CmdConvertirBaseExempleClick() {
    if (!BaseChargee() || !AdministrationEcrans.EstAdministrateurEnModification()) return;
    const CalendrierBase c = LireCalendrier();
    // 364 days are exactly 52 weeks, so the proposed day keeps the weekday of the current first
    // day: a Monday gives a Monday. The bounds passed to the picker run from the current first day
    // to 732 days later.
    TDateTime date(c.PremierJour + 364);
    if (!ChoisirDate(TraduireCle("EcnMenusChoixPremierJourAnnee"), vcl::TPoint{0, 0}, date, TDateTime(c.PremierJour),
                     TDateTime(c.PremierJour + 2 * 366), 0))
        return;
    const std::string question = TraduireCle("EcnConversionBaseExempleQuestion") + "\n" + CheminAvecTag(CheminBase, TagsFichiersFixes[0]) + "\n" +
                                 TraduireCle("EcnConversionBaseExempleSuppressions") + " " +
                                 FormaterDateHeure("dd/mm/yyyy", TDateTime(std::trunc(double(date)))) + ".";
    // Non par défaut : toute la base est réécrite
    if (AfficherMessage(true, question, TraduireCle("EcnConversionBaseExempleTitre"), gmConfirmation, mbOui | mbNon | mbNonParDefaut) != vcl::mrYes)
        return;
    if (!ConvertirBaseExemple(double(date)))
        AfficherMessage(true, TraduireCle("EcnConversionBaseExempleEchec"), TraduireCle("EcnConversionBaseExempleTitre"), gmInformation, mbOK);
    ActualiserVueCourante(false, 0);
}

} // namespace

bool ConvertirBaseExemple(double premierJour) {
    const double jour = std::trunc(premierJour);
    if (ReseauRefuserChangement()) return false;
    bool fait = false;
    {
        TCrochetTable crochet;
        MarquerCrochetBase();
        try {
            DecalerDevoirsBaseExemple(jour);
            // The arguments follow the order that InitialiserNettoyage uses to unpack
            // ChangementPremiereDate: here RedaterDonnees is false and the other flags are true.
            ChangerPremiereDateAnnee(true, true, true, jour, false, true);
            EtendreInscriptionsBaseExemple(jour);
            PunitionsSupprimerToutes();
            SanctionsSupprimerToutes();
            // Reached only when all five steps have returned, so this flag alone decides between
            // forgetting the mark and going back to it.
            fait = true;
        } catch (...) {
            fait = false;
        }
        if (fait) OublierCrochetBaseMarque();
        else RevenirAuCrochetBaseMarque();
    }
    return fait;
}

void InitialiserConversionBaseExemple() {
    TCommandeCoquille c;
    c.Id = "CmdConvertirBaseExemple";
    c.Libelle = "EcnConversionBaseExempleCommande";
    c.Menu = kMenuDebogage;
    c.Ordre = 31;
    c.Executer = [](int32_t) { CmdConvertirBaseExempleClick(); };
    c.Active = [] { return BaseChargee() && AdministrationEcrans.EstAdministrateurEnModification(); };
    RegistreCoquille().AjouterCommande(std::move(c));
}

} // namespace tvl
