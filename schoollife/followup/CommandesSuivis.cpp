/*
 * These commands act on the rows selected in a follow-up list, given as display positions. They
 * turn the positions into copies of the rows, drop the rows that do not fit, then work on the
 * follow-up records by number, moving the table's current record under a saved position. Before an
 * existing follow-up is changed or deleted, its identity is compared with the row's. Changed rows
 * are refreshed one by one and deleted ones removed. Creation works the other way round:
 * provisional rows come first, and are withdrawn if the action entry makes nothing.
 */
#include "schoollife/followup/CommandesSuivis.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "controls/LiensCoquille.h"
#include "controls/OrientationPourEcrans.h"
#include "controls/VclDialogue.h"
#include "controls/VclListeTriee.h"
#include "controls/VclSaisie.h"
#include "foundation/DateHeure.h"
#include "foundation/LongSet.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Forms.h"
#include "recordstore/Stockage.h"
#include "schoollife/followup/CellulesSuivis.h"
#include "schoollife/followup/LignesSuivis.h"
#include "schoollife/followup/SaisieActionSuivi.h"
#include "tables/UniteTable.h"
#include "tables/viescolaire/TvlAbsence.h"
#include "tables/viescolaire/TvlAbsenceRepas.h"
#include "tables/viescolaire/TvlRetard.h"
#include "tables/viescolaire/TvlSuivis.h"

namespace tvl {

namespace {

// A position that no longer has a row is skipped, so the result can be shorter than the list
// given, and empty for an empty selection.
std::vector<LigneSuivi> LignesDesPositionsSuivis(const std::vector<uint32_t>& positions) {
    std::vector<LigneSuivi> v;
    for (uint32_t p : positions)
        if (const auto l = LigneSuiviALaPosition(p)) v.push_back(*l);
    return v;
}

// Both tests count: a fact's own row is marked NonRegle, and a provisional row added for a new
// follow-up is looked up under number 0, having no record yet.
bool EstLigneActionSuivis(const LigneSuivi& l) { return l.NumeroSuivi != 0 && !l.NonRegle; }

// The follow-ups table on the row's own follow-up: once another station deleted it, its number may
// name a follow-up made after, which the command leaves alone.
bool AllerAuSuiviCommandesSuivis(TTableStockage* ts, const LigneSuivi& l) {
    return ts && StockageAllerAuRecord(ts, l.NumeroSuivi) && SuiviCourant().Ident == l.IdentSuivi;
}

// The selection cut to the action rows, in the order given.
std::vector<LigneSuivi> GarderLignesActionSuivis(std::vector<uint32_t>& positions) {
    // The kept positions and the returned rows are filled together, so index i means the same row
    // in both once positions has been replaced.
    std::vector<uint32_t> gardees;
    std::vector<LigneSuivi> lignes;
    for (uint32_t p : positions)
        if (const auto l = LigneSuiviALaPosition(p); l && EstLigneActionSuivis(*l)) {
            gardees.push_back(p);
            lignes.push_back(*l);
        }
    positions = gardees;
    return lignes;
}

// A fact whose follow-ups all went (its first one carried an action, as in older bases) would leave
// the lists unsettled, never to be called about: it gets its empty follow-up back.
void RendreSuiviVideAuFait(uint8_t genre, uint32_t fait) {
    // Only these three kinds have a fact table to go back to; a follow-up of another kind, an
    // event for instance, leaves nothing to restore.
    if (genre != kSuiviAbsence && genre != kSuiviRetard && genre != kSuiviAbsenceRepas) return;
    if (!SuivisDuFait(genre, fait).empty()) return;
    TUniteTable& unite = genre == kSuiviAbsence ? UniteAbsences() : genre == kSuiviRetard ? UniteRetards() : UniteAbsencesRepas();
    TTableStockage* t = unite.Table();
    if (!t) return;
    // The creation routines take no argument: they rely on the fact being the current record, so
    // the move must succeed first. The guard puts the table back where the caller had it.
    TPositionSauvee garde(t);
    if (!StockageAllerAuRecord(t, fait)) return;
    if (genre == kSuiviAbsence) CreerSuiviAbsence();
    else if (genre == kSuiviRetard) CreerSuiviRetard();
    else CreerSuiviAbsenceRepas();
}

uint32_t SupprimerLignesActionSuivis(std::vector<uint32_t>& positions, const char* question) {
    // The rows are copied before the first deletion. Removing a row shifts the positions below it,
    // so the loop works from follow-up numbers and does not read positions again.
    const std::vector<LigneSuivi> lignes = GarderLignesActionSuivis(positions);
    if (lignes.empty()) return 0;
    if (AfficherMessage(true, TraduireCle(question), "", gmConfirmation, mbOui | mbNon) != vcl::mrYes) return 0;
    uint32_t supprimes = 0;
    for (const LigneSuivi& l : lignes) {
        bool sien = false;
        {
            // The inner block ends the saved position before the row is removed and the fact
            // examined, so those steps do not run with the follow-up table still held on the
            // deleted record.
            TPositionSauvee garde(UniteSuivis().Table());
            sien = AllerAuSuiviCommandesSuivis(UniteSuivis().Table(), l);
            if (sien) SupprimerSuivi();
        }
        // the row of a follow-up gone meanwhile goes too
        SupprimerLigneSuivi(l.NumeroSuivi);
        if (!sien) continue;
        RendreSuiviVideAuFait(l.Genre, l.NumeroFait);
        ++supprimes;
    }
    // The remaining positions would now point at other rows, so the caller gets an empty
    // selection. After a refusal it keeps the action rows instead.
    positions.clear();
    return supprimes;
}

// The set's former values freed: the table's set operations give it back allocated.
void RemplirEnsembleSuivis(LongSet& e, const std::vector<uint32_t>& v) {
    if (e.Valeurs) LongSetLiberer(e);
    LongSetInitialiser(e);
    for (uint32_t n : v) LongSetAjouter(n, e);
}

} // namespace

bool SelectionContientNonRegle(const std::vector<uint32_t>& positions) {
    const auto lignes = LignesDesPositionsSuivis(positions);
    return std::any_of(lignes.begin(), lignes.end(), [](const LigneSuivi& l) { return l.NonRegle != 0; });
}

bool SelectionContientRegle(const std::vector<uint32_t>& positions) {
    const auto lignes = LignesDesPositionsSuivis(positions);
    return std::any_of(lignes.begin(), lignes.end(), EstLigneActionSuivis);
}

bool SelectionContientRegleOuEvenement(const std::vector<uint32_t>& positions) {
    const auto lignes = LignesDesPositionsSuivis(positions);
    return std::any_of(lignes.begin(), lignes.end(), [](const LigneSuivi& l) { return EstLigneActionSuivis(l) || l.Genre == kSuiviEvenement; });
}

uint32_t ReglerFaitsLignesSelectionnees(std::vector<uint32_t>& positions) {
    std::vector<uint32_t> absences, retards, gardees;
    for (uint32_t p : positions) {
        const auto l = LigneSuiviALaPosition(p);
        // Meal absences and events fall out of the selection here, as only absences and lateness
        // have a settlement routine below.
        if (!l || !l->NonRegle) continue;
        if (l->Genre == kSuiviAbsence) absences.push_back(l->NumeroFait);
        else if (l->Genre == kSuiviRetard) retards.push_back(l->NumeroFait);
        else continue;
        gardees.push_back(p);
    }
    positions = gardees;
    uint32_t reglees = 0;
    LongSet e{};
    if (!absences.empty()) {
        RemplirEnsembleSuivis(e, absences);
        AbsencesModifierReglementDuTableau(e, true);
        // The count is read straight after the settlement, before the set is refilled. The refill
        // starts again from the selected facts, so dropping the letters does not depend on what
        // the first operation left in the set.
        reglees += e.Nombre;
        RemplirEnsembleSuivis(e, absences);
        AbsencesModifierLettreTypeDuTableau(e, 0);
        LongSetLiberer(e);
    }
    if (!retards.empty()) {
        RemplirEnsembleSuivis(e, retards);
        RetardsModifierReglementDuTableau(e, true);
        reglees += e.Nombre;
        RemplirEnsembleSuivis(e, retards);
        RetardsModifierLettreTypeDuTableau(e, 0);
        LongSetLiberer(e);
    }
    return reglees;
}

bool ModifierActionsLignesSelectionnees(bool envoi, std::vector<uint32_t>& positions, QWidget* ancre) {
    const std::vector<LigneSuivi> lignes = GarderLignesActionSuivis(positions);
    // Rows of settled facts stay in positions but are neither proposed in the dialog nor changed.
    std::vector<LigneSuivi> ouvertes;
    for (const LigneSuivi& l : lignes)
        if (!LigneFaitRegle(l)) ouvertes.push_back(l);
    if (ouvertes.empty()) return false;

    // the values of the first row that every other one shares
    DemandeActionSuivi d;
    d.Ancre = ancre;
    d.Envoi = envoi;
    d.Reception = !envoi;
    d.ChoixObligatoire = true;
    const LigneSuivi& premiere = ouvertes.front();
    d.Action = envoi ? premiere.Action : premiere.ActionReponse;
    d.Agent = envoi ? premiere.Agent : premiere.AgentReponse;
    d.Interlocuteur = (envoi ? premiere.Interlocuteur : premiere.InterlocuteurReponse).Texte();
    bool unEleve = true;
    // A value that differs once falls to 0 or to empty text and stays there. Actions 5, 5, 7 give
    // 5, 5, then 0, and a later 5 does not bring it back. The dialog then opens without a proposed
    // action.
    for (const LigneSuivi& l : ouvertes) {
        if ((envoi ? l.Action : l.ActionReponse) != d.Action) d.Action = 0;
        if ((envoi ? l.Agent : l.AgentReponse) != d.Agent) d.Agent = 0;
        if ((envoi ? l.Interlocuteur : l.InterlocuteurReponse).Texte() != d.Interlocuteur) d.Interlocuteur.clear();
        unEleve = unEleve && l.Eleve == premiere.Eleve;
    }
    // the guardians of the one pupil whose rows change: a settled fact's rows are not counted
    d.AvecResponsables = unEleve;
    d.Eleve = premiere.Eleve;
    ChoixActionSuivi choix;
    if (!SaisirActionDeSuivi(d, choix) || !choix.AvecAction) return false;

    TTableStockage* ts = UniteSuivis().Table();
    // The answer tells whether the dialog was validated, not whether a record changed, hence true
    // even without a table.
    if (!ts) return true;
    TPositionSauvee garde(ts);
    const double maintenant = double(Maintenant());
    for (const LigneSuivi& l : ouvertes) {
        if (!AllerAuSuiviCommandesSuivis(ts, l)) continue;
        if (!choix.Commentaire.empty()) ModifierCommentaireSuivi(choix.Commentaire);
        if (envoi) {
            // what a mail merge sent keeps its sending action
            if (SuiviCourant().LettreType == 0 && ModifierActionSuivi(choix.Action) && SuiviCourant().DateEnvoi == 0)
                ModifierDateSuivi(maintenant);
            if (choix.Agent) ModifierAgentSuivi(choix.Agent);
            if (!choix.Interlocuteur.empty()) ModifierInterlocuteurSuivi(choix.Interlocuteur);
        } else {
            if (ModifierActionReponseSuivi(choix.Action) && SuiviCourant().DateReception == 0) ModifierDateReponseSuivi(maintenant);
            if (choix.Agent) ModifierAgentReponseSuivi(choix.Agent);
            if (!choix.Interlocuteur.empty()) ModifierInterlocuteurReponseSuivi(choix.Interlocuteur);
        }
        // The list row is a copy of the record, so it is refreshed once all the fields have been
        // written.
        ActualiserLigneSuivi(l.NumeroSuivi);
    }
    return true;
}

uint32_t SupprimerLignesSuivisSelectionnees(std::vector<uint32_t>& positions) {
    return SupprimerLignesActionSuivis(positions, "TvlAffListeSuivisVoulezVousSupprimer");
}

uint32_t SupprimerSuivisSelectionnes(std::vector<uint32_t>& positions) {
    return SupprimerLignesActionSuivis(positions, "TvlAffListeSuivisVoulezVousSupprimerSuivis");
}

bool CreerSuivisLignesSelectionnees(TVyxSortedStringList* liste) {
    // the command that only ended an entry typed in place does nothing more
    if (TerminerSaisieEnCours(false) || !liste || !LignesSuivis()) return false;
    std::vector<uint32_t> selection;
    for (int i = 1; i <= liste->NombreLignesSelectionnees(); ++i) selection.push_back(uint32_t(liste->LigneSelectionnee(i)));
    std::vector<uint32_t> gardees, rangs, deployes;
    TTableStockage* ts = UniteSuivis().Table();
    // The selection is walked from its end because inserting a row shifts those below. With
    // positions 2, 5 and 9 in ascending order, the row under 9 is added first with rank 3, then 5
    // with rank 2 and 2 with rank 1; positions 5 and 2 are still right when their turn comes.
    for (size_t k = selection.size(); k-- > 0;) {
        const auto l = LigneSuiviALaPosition(selection[k]);
        if (!l || !l->NonRegle) continue;
        if ((l->Genre == kSuiviAbsence || l->Genre == kSuiviRetard) && LigneFaitRegle(*l)) continue;
        gardees.push_back(l->NumeroSuivi);
        if (ts) {
            TPositionSauvee garde(ts);
            // Only the follow-ups this command expanded itself are remembered, so a cancelled
            // creation does not close facts the user had already opened.
            if (StockageAllerAuRecord(ts, l->PremierSuivi) && SuiviCourant().Deploye == 0 && ModifierDeploiementSuivi(true))
                deployes.push_back(l->PremierSuivi);
        }
        const uint32_t rang = uint32_t(k + 1);
        if (AjouterLigneNouveauSuivi(selection[k], rang)) rangs.push_back(rang);
    }
    // the facts opened for the new rows closed again when nothing is made: their rows show them closed
    auto refermer = [&] {
        if (!ts) return;
        TPositionSauvee garde(ts);
        for (uint32_t s : deployes)
            if (StockageAllerAuRecord(ts, s)) ModifierDeploiementSuivi(false);
    };
    liste->DefinirNombreLignes(int(LignesSuivisNombre()), 2, 0);
    if (rangs.empty()) {
        refermer();
        AfficherMessage(true, TraduireCle("TvlAffListeSuivisPasDeCreationPossible"), "", gmInformation, mbOK);
        liste->Invalidate();
        return false;
    }
    liste->ViderSelection();
    // The new rows share number 0 and are told apart by rank; their positions are looked up only
    // now, after the last insertion.
    for (uint32_t r : rangs) liste->SelectionnerLigne(int(PositionLigneSuivi(0, r)));
    liste->Invalidate();
    if (CreerActionsSuivi(liste)) {
        ActualiserVueCourante(false, 0);
        return true;
    }
    // The provisional rows go first, then the row count is corrected. The former rows are then
    // found again by follow-up number, since their positions moved in between.
    for (uint32_t r : rangs) SupprimerLigneSuivi(0, r);
    refermer();
    liste->DefinirNombreLignes(int(LignesSuivisNombre()), 2, 0);
    liste->ViderSelection();
    for (uint32_t n : gardees) liste->SelectionnerLigne(int(PositionLigneSuivi(n)));
    liste->Invalidate();
    return false;
}

uint32_t ModifierAgentLignesSelectionnees(bool envoi, std::vector<uint32_t>& positions, QWidget* ancre) {
    if (TerminerSaisieEnCours(false)) return 0;
    std::vector<LigneSuivi> ouvertes;
    for (const LigneSuivi& l : GarderLignesActionSuivis(positions))
        if (!LigneFaitRegle(l)) ouvertes.push_back(l);
    if (ouvertes.empty()) return 0;
    const uint32_t agent = OrientationEcrans.ChoisirAgentSuivi(ancre);
    TTableStockage* ts = UniteSuivis().Table();
    // Agent 0 means that nobody was chosen, and the follow-ups are left as they are.
    if (agent == 0 || !ts) return 0;
    TPositionSauvee garde(ts);
    uint32_t changes = 0;
    for (const LigneSuivi& l : ouvertes) {
        // A follow-up replaced meanwhile, or one whose change is refused, is neither refreshed nor
        // counted.
        if (!AllerAuSuiviCommandesSuivis(ts, l) || !(envoi ? ModifierAgentSuivi(agent) : ModifierAgentReponseSuivi(agent))) continue;
        ActualiserLigneSuivi(l.NumeroSuivi);
        ++changes;
    }
    return changes;
}

} // namespace tvl
