/*
 * Answers the date and place questions the discipline screens ask, by moving the shared record
 * tables and reading whatever record is then current. The membership span of one pupil is the
 * base: the common bounds of several pupils and the in-place date entry are both built on it.
 * Dates are doubles counted in days, cut to whole days before they are compared as bounds. The
 * place dialog has its callbacks set again before each opening, and its answer is read back from
 * the table's current record.
 */
#include "schoollife/discipline/OutilsPunitions.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "controls/AdministrationPourEcrans.h"
#include "controls/VclListe.h"
#include "dialogs/PanelEleves.h"
#include "dialogs/ReglagesListeSelection.h"
#include "foundation/DateHeure.h"
#include "recordstore/Stockage.h"
#include "tables/FichierBasePourTables.h"
#include "tables/UniteTable.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/viescolaire/TvlLieuDossier.h"
#include "tables/viescolaire/TvlPunition.h"

namespace tvl {

namespace {

// The places' editor of the selection dialog works on whatever table it is handed: the places of the
// punishments, with the punishments' in-use test.
void OutilsPunitionsPoserLieuxDossier() {
    TableEditeeListe& t = TablesEditeursListe.LieuxDossier;
    t.Unite = [] { return &UniteLieuxDossier(); };
    t.Libelle = [] { return LieuDossierCourant().Nom.Texte(); };
    t.Creer = [](const std::string& nom) {
        LieuDossier r;
        LieuDossierVider(r);
        r.Nom.Affecter(nom);
        return LieuDossierCreer(r);
    };
    t.Modifier = [](const std::string& nom) {
        // Starts from a copy of the current record, so a rename keeps the other fields; creation
        // above starts from an emptied record instead.
        LieuDossier r = LieuDossierCourant();
        r.Nom.Affecter(nom);
        return LieuDossierModifier(r);
    };
    t.Supprimer = [] { LieuDossierSupprimer(); };
    // files name places too: the table's veto asks every table that does
    t.EstUtilise = [] {
        // Without a table or a current record the number is 0 and the place counts as not in use;
        // the veto is asked only for a real record.
        TTableStockage* lieux = UniteLieuxDossier().Table();
        const uint32_t lieu = lieux ? StockageNumeroRecordCourant(lieux) : 0;
        return lieu != 0 && UniteLieuxDossier().Veto(lieu).has_value();
    };
}

} // namespace

bool PeriodeEleveDansClasses(uint32_t eleve, double& debut, double& fin) {
    // Both results are zeroed first and filled only on success, so a false return leaves 0 and 0
    // and never half a span.
    debut = fin = 0;
    TTableStockage* te = UniteEleves().Table();
    if (!te || eleve == 0) return false;
    TPositionSauvee garde(te);
    // The move must come first: EleveBornesClasseAnnee takes no pupil and works from the table's
    // current record.
    if (!StockageAllerAuRecord(te, eleve)) return false;
    double d = 0, f = 0;
    EleveBornesClasseAnnee(d, f);
    // without membership in the year the walk leaves the start after the end
    if (d > f) return false;
    debut = d;
    fin = f;
    return true;
}

void BornesDatesEleves(const std::vector<uint32_t>& eleves, double& plusBasse, double& plusHaute) {
    const CalendrierBase c = LireCalendrier();
    plusBasse = std::floor(c.PremierJour);
    plusHaute = std::floor(c.DernierJour);
    // Each span can only narrow the bounds; a pupil without one is skipped. With a year of 100 to
    // 400 and spans 120.7 to 400 and 100 to 350.2, the result is 120 to 350. Spans that do not
    // meet leave plusBasse above plusHaute, which DateOuvreeDansBornes tests for.
    for (uint32_t eleve : eleves) {
        double debut = 0, fin = 0;
        if (!PeriodeEleveDansClasses(eleve, debut, fin)) continue;
        plusBasse = std::max(plusBasse, std::floor(debut));
        plusHaute = std::min(plusHaute, std::floor(fin));
    }
}

std::vector<uint32_t> ElevesDesPunitions(const std::vector<uint32_t>& punitions) {
    std::vector<uint32_t> eleves;
    for (uint32_t numero : punitions) {
        const auto p = numero ? LireEnregistrement<Punition>(numero) : std::nullopt;
        if (!p || p->Eleve == 0) continue;
        // The search keeps the order in which pupils are first met.
        if (std::find(eleves.begin(), eleves.end(), p->Eleve) == eleves.end()) eleves.push_back(p->Eleve);
    }
    return eleves;
}

double AujourdhuiDiscipline() { return std::trunc(AujourdhuiPeriodes ? AujourdhuiPeriodes() : double(Maintenant())); }

std::vector<std::pair<uint32_t, uint32_t>> ElevesClassesDuPanneauDiscipline() {
    std::vector<std::pair<uint32_t, uint32_t>> elevesClasses;
    // Read once, so that the whole list is resolved against the same day even if midnight passes.
    const double aujourdhui = AujourdhuiDiscipline();
    for (uint32_t eleve : ElevesCourants()) elevesClasses.emplace_back(eleve, ClasseEleveDuPanneau(eleve, aujourdhui));
    return elevesClasses;
}

double DateOuvreeDansBornes(double date, double basse, double haute) {
    // A closed day inside the span also restarts from the lowest bound: with bounds 10 to 14, date
    // 12 closed and 10 closed, an open 11 is returned.
    if (basse > haute || (date >= basse && AdministrationEcrans.EstJourOuvreAnnee(true, date))) return date;
    for (double jour = basse; jour <= haute; ++jour)
        if (AdministrationEcrans.EstJourOuvreAnnee(true, jour)) return jour;
    return basse;
}

bool EditerEtSelectionnerLieuDossier(QWidget*, uint32_t& lieu) {
    OutilsPunitionsPoserLieuxDossier();
    if (!EditerLieuxDossier()) return false;
    TTableStockage* t = UniteLieuxDossier().Table();
    lieu = t ? StockageNumeroRecordCourant(t) : 0;
    return true;
}

bool SaisirDateEnPlaceDiscipline(TVyxCustomList* liste, int col, int row, uint32_t eleve, TypeToucheDeValidation& touche, double& date) {
    double debut = 0, fin = 0;
    if (!PeriodeEleveDansClasses(eleve, debut, fin)) return false;
    // The picker is never opened on an empty range: an end brought before the start gives up here.
    fin = std::min(fin, std::floor(LireCalendrier().DernierJour));
    if (fin < debut) return false;
    // Works on a copy, so the caller's date changes only once every test has passed.
    double choisie = date;
    const vcl::TRect r = liste->CalculerRectangleCellule(col, row);
    if (!SaisirDateDansRectangle(liste->Controle(), r, true, debut, fin, true, TesterToucheEntree, touche, choisie)) return false;
    choisie = AdministrationEcrans.DonnerJourOuvreProche(true, choisie);
    // the open day found may lie outside the membership: the date is then refused
    if (choisie < debut || choisie > fin) return false;
    date = choisie;
    return true;
}

} // namespace tvl
