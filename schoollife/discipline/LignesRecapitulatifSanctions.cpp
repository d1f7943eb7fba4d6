// The recap rows: the gathering over the chosen pupils, the counts, the sort of each kind and the
// cell texts.
#include "schoollife/discipline/LignesRecapitulatifSanctions.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "dialogs/PanelEleves.h"
#include "foundation/ComparateursCles.h"
#include "foundation/DateHeure.h"
#include "foundation/LongSet.h"
#include "objectdb/Traduction.h"
#include "recordstore/Stockage.h"
#include "schoollife/discipline/CriteresListesDiscipline.h"
#include "tables/UniteTable.h"
#include "tables/personnes/TvlAgent.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/viescolaire/TextesPunitions.h"
#include "tables/viescolaire/TvlNaturePunition.h"
#include "tables/viescolaire/TvlNatureSanction.h"
#include "tables/viescolaire/TvlObjetDossier.h"
#include "tables/viescolaire/TvlPunition.h"
#include "tables/viescolaire/TvlSanction.h"

namespace tvl {

uint8_t GenreRecapitulatifSanctions = kRecapPunitionsEtSanctions;
std::optional<std::array<int, 2>> TrisRecapitulatifAffiche;

namespace {

// The orders whose positions the keys carry: pupils by (name, first name, birth date), natures by
// label, reasons by (category, label), current teachers by name, staff by name.
constexpr uint32_t kIndexNomElevesRecapitulatif = 2, kIndexLibelleNaturesRecapitulatif = 3, kIndexCategorieObjetsRecapitulatif = 2,
                   kIndexCourantsProfesseursRecapitulatif = 7, kIndexNomAgentsRecapitulatif = 2;

// No value means no table, which differs from a table without rows. While it exists it is kept in
// the order of AvantRecapitulatif, which the insertion of new rows depends on.
std::optional<std::vector<LigneRecapitulatifSanctions>> lignesRecapitulatif;
// Number given to the last row added; it restarts at 0 whenever the table is created.
uint32_t ajoutsRecapitulatif = 0;

// A period imposed by the host. While Propre is true it replaces the dates of the criteria for
// both kinds; otherwise Debut and Fin are ignored.
struct PeriodeRecapitulatif {
    bool Propre = false;
    double Debut = 0, Fin = 0;
};
PeriodeRecapitulatif periodeLignesRecapitulatif;

// Punishments first, then the key, then the order added.
bool AvantRecapitulatif(const LigneRecapitulatifSanctions& a, const LigneRecapitulatifSanctions& b) {
    // The kind outranks the key, so punishments and sanctions form two blocks and each block can
    // carry keys of a different column.
    if (a.EstPunition != b.EstPunition) return a.EstPunition > b.EstPunition;
    if (a.CleTri != b.CleTri) return a.CleTri < b.CleTri;
    // The numbers differ from row to row within a table, so no two rows are equal and std::sort,
    // which is not stable, still gives one definite order.
    return a.Ajout < b.Ajout;
}

// Without a period of its own, the recap takes the request dates of the first punishment criteria,
// and does so for sanctions as well.
double DebutRecapitulatif() { return periodeLignesRecapitulatif.Propre ? periodeLignesRecapitulatif.Debut : CriteresPunitions[0].DemandeDe; }
double FinRecapitulatif() { return periodeLignesRecapitulatif.Propre ? periodeLignesRecapitulatif.Fin : CriteresPunitions[0].DemandeA; }

// Whole days on both sides: a date carrying a time of day on the period's last day is inside it.
bool DansPeriodeRecapitulatif(double date, double debut, double fin) {
    // With a last day of 45000, a date of 45000.6 is cut to 45000 and accepted, while 45001 is
    // refused. Both bounds are included.
    const double jour = std::trunc(date);
    return jour >= std::trunc(debut) && jour <= std::trunc(fin);
}

// A set without storage contains nothing, so criteria with no nature chosen let no row through.
// The position is an output the search requires and is not used.
bool ContientRecapitulatif(const LongSet& ensemble, uint32_t valeur) {
    uint32_t position = 0;
    return ensemble.Valeurs && LongSetChercher(valeur, ensemble, position);
}

// 0 stands for a missing table, an empty reference or a record with no position; in a key it puts
// the row ahead of the ranked ones of its kind.
uint32_t PositionRecapitulatif(TUniteTable& unite, uint32_t numero, uint32_t index) {
    TTableStockage* t = unite.Table();
    return t && numero ? StockagePositionDuRecord(t, numero, index) : 0;
}

uint32_t JourRecapitulatif(double date) { return uint32_t(std::max(0.0, std::trunc(date))); }

// The row enters with key 0, whatever column was last sorted, so it has to be sorted again to take
// its place. No check is made for a record already present.
void AjouterLigneRecapitulatif(uint32_t eleve, uint32_t numero, bool punition) {
    if (!lignesRecapitulatif) return;
    LigneRecapitulatifSanctions l{};
    l.RangEleve = int32_t(PositionRecapitulatif(UniteEleves(), eleve, kIndexNomElevesRecapitulatif));
    l.EstPunition = punition ? 1 : 0;
    l.NumeroRecord = int32_t(numero);
    l.CleTri = 0;
    l.Ajout = ++ajoutsRecapitulatif;
    auto& v = *lignesRecapitulatif;
    // Inserting at the upper bound keeps the vector ordered without a full sort. With punishment 1
    // and sanction 2 present, both at key 0, a third row for a punishment goes between them.
    v.insert(std::upper_bound(v.begin(), v.end(), l, AvantRecapitulatif), l);
}

// The record of the row, when it is of that kind and can still be read.
template <class R>
std::optional<R> RecordRecapitulatif(const LigneRecapitulatifSanctions& l, bool punition) {
    // The kind must be checked before reading, since punishments and sanctions are numbered in
    // separate tables and the same number may exist in both. The sign is checked before the
    // conversion to unsigned.
    if ((l.EstPunition != 0) != punition || l.NumeroRecord <= 0) return std::nullopt;
    return LireEnregistrement<R>(uint32_t(l.NumeroRecord));
}

uint32_t NumeroRecapitulatif(const LigneRecapitulatifSanctions& l) { return uint32_t(std::max(l.NumeroRecord, 0)); }

// A date of 0 or less gives ten blanks, not an empty string.
std::string DateRecapitulatif(double date) { return date > 0 ? DateEnTexteCourt(TDateTime(date)) : std::string(10, ' '); }

// "name (function)", or nothing without a name.
std::string NomEtFonctionRecapitulatif(const std::string& nom, const std::string& fonction) {
    return nom.empty() ? std::string() : nom + " (" + fonction + ")";
}

std::string SurUneLigneRecapitulatif(std::string texte) {
    // Each pass shortens the text, so the loop ends. Two breaks in a row give two blanks, and a
    // lone line feed is left in place.
    for (size_t p; (p = texte.find("\r\n")) != std::string::npos;) texte.replace(p, 2, " ");
    return texte;
}

// Column numbers match those of RecapitulatifSanctionsTexteCellule. Column 6, the work to do, has
// no key, so it falls to the default and the row keeps its former one.
uint32_t ClePunitionRecapitulatif(int colonne, const Punition& p, uint32_t ancienne) {
    switch (colonne) {
    case 1: return JourRecapitulatif(p.DateDemande);
    case 2: return PositionRecapitulatif(UniteNaturesPunition(), p.Nature, kIndexLibelleNaturesRecapitulatif);
    case 3: return PositionRecapitulatif(UniteObjetsDossier(), p.ObjetDossier, kIndexCategorieObjetsRecapitulatif);
    case 4:
        // teachers and staff share one range and interleave by rank
        if (p.ProfesseurDemandeur) {
            const uint32_t rang = PositionRecapitulatif(UniteProfesseurs(), p.ProfesseurDemandeur, kIndexCourantsProfesseursRecapitulatif);
            return rang ? rang - 1 : 0;
        }
        // A teacher at position 5 gets 4 and ties with the staff member at position 4; the order
        // of adding then decides. With neither number set the key is 0.
        return PositionRecapitulatif(UniteAgents(), p.AgentDemandeur, kIndexNomAgentsRecapitulatif);
    case 5: return uint32_t(p.Duree);
    default: return ancienne;
    }
}

// Same numbering as the cells of a sanction. Column 7, the comment, has no key and keeps the
// former one.
uint32_t CleSanctionRecapitulatif(int colonne, const Sanction& s, uint32_t ancienne) {
    switch (colonne) {
    case 1: return JourRecapitulatif(s.Date);
    case 2: return PositionRecapitulatif(UniteNaturesSanction(), s.Nature, kIndexLibelleNaturesRecapitulatif);
    case 3: return PositionRecapitulatif(UniteObjetsDossier(), s.ObjetDossier, kIndexCategorieObjetsRecapitulatif);
    case 4: return PositionRecapitulatif(UniteAgents(), s.Demandeur, kIndexNomAgentsRecapitulatif);
    // The cell shows a period as text, but it is ordered by its first day.
    case 5: return JourRecapitulatif(s.Debut);
    // The duration is real, and only its whole part counts: 1.5 and 1 both give 1 and are then
    // separated by the order of adding.
    case 6: return uint32_t(std::max(0.0f, std::trunc(s.Duree)));
    default: return ancienne;
    }
}

// Recomputes the keys of one kind and leaves the other's untouched. The whole vector is then
// sorted, but as the kind is compared first, the other block keeps its order. The order is
// ascending.
void TrierRecapitulatif(bool punitions, int colonne) {
    if (!lignesRecapitulatif) return;
    TTableStockage* source = punitions ? UnitePunitions().Table() : UniteSanctions().Table();
    for (LigneRecapitulatifSanctions& l : *lignesRecapitulatif) {
        if ((l.EstPunition != 0) != punitions) continue;
        if (punitions) {
            // A record that cannot be read gets key 0 on a sortable column, so it does not keep a
            // rank from a previous column. The range tested below must follow the cases of
            // ClePunitionRecapitulatif, or unsortable columns would lose their order.
            if (const auto p = source && l.NumeroRecord > 0 ? LireEnregistrement<Punition>(uint32_t(l.NumeroRecord)) : std::nullopt)
                l.CleTri = ClePunitionRecapitulatif(colonne, *p, l.CleTri);
            else if (colonne >= 1 && colonne <= 5) l.CleTri = 0;
        } else {
            // Same rule for sanctions, whose sortable columns go up to 6, as in
            // CleSanctionRecapitulatif.
            if (const auto s = source && l.NumeroRecord > 0 ? LireEnregistrement<Sanction>(uint32_t(l.NumeroRecord)) : std::nullopt)
                l.CleTri = CleSanctionRecapitulatif(colonne, *s, l.CleTri);
            else if (colonne >= 1 && colonne <= 6) l.CleTri = 0;
        }
    }
    std::sort(lignesRecapitulatif->begin(), lignesRecapitulatif->end(), AvantRecapitulatif);
}

} // namespace

// Points to the live table, not to a copy: rows added or sorted later show through it, and it must
// not be used once the table has been released.
const std::vector<LigneRecapitulatifSanctions>* TableRecapitulatifSanctions() { return lignesRecapitulatif ? &*lignesRecapitulatif : nullptr; }

void RecapitulatifSanctionsLibererTable() { lignesRecapitulatif.reset(); }

// Takes a full copy of the rows and the counter, including the state of having no table, so code
// in its scope may rebuild the recap for its own use. The period and the criteria are not saved.
TGardeLignesRecapitulatifSanctions::TGardeLignesRecapitulatifSanctions() : lignes_(lignesRecapitulatif), ajouts_(ajoutsRecapitulatif) {}

TGardeLignesRecapitulatifSanctions::~TGardeLignesRecapitulatifSanctions() {
    // Whatever was built in the meantime is discarded. The counter goes back with the rows so that
    // later additions continue their numbering without repeating a number.
    lignesRecapitulatif = std::move(lignes_);
    ajoutsRecapitulatif = ajouts_;
}

// Any earlier rows are dropped, and numbering starts again so that the first row added gets 1.
void RecapitulatifSanctionsCreerTable() {
    lignesRecapitulatif.emplace();
    ajoutsRecapitulatif = 0;
}

// Stays in force for later fillings until OublierPeriodeRecapitulatifSanctions is called or the
// module is initialised or finalised. Rows already gathered are not filtered again.
void DefinirPeriodeRecapitulatifSanctions(double debut, double fin) { periodeLignesRecapitulatif = {true, debut, fin}; }

void OublierPeriodeRecapitulatifSanctions() { periodeLignesRecapitulatif = {}; }

void LirePeriodeRecapitulatifSanctions(double& debut, double& fin) {
    debut = DebutRecapitulatif();
    fin = FinRecapitulatif();
}

// Adds the current punishment. Null criteria switch off the whole filter, including a period set
// by the host.
void RecapitulatifSanctionsAjouterPunition(const CriteresPunition* criteres) {
    TTableStockage* tp = UnitePunitions().Table();
    if (!tp || StockageNumeroRecordCourant(tp) == 0) return;
    const Punition& p = PunitionCourante();
    // the criteria given hold the period, as for the sanctions, unless the host has its own
    const double debut = periodeLignesRecapitulatif.Propre ? periodeLignesRecapitulatif.Debut : criteres ? criteres->DemandeDe : 0;
    const double fin = periodeLignesRecapitulatif.Propre ? periodeLignesRecapitulatif.Fin : criteres ? criteres->DemandeA : 0;
    // The zero bounds used without criteria are not compared, because the test on criteres comes
    // first. With criteria, both the period and the nature must match.
    if (criteres && !(DansPeriodeRecapitulatif(p.DateDemande, debut, fin) && ContientRecapitulatif(criteres->Natures, p.Nature))) return;
    AjouterLigneRecapitulatif(p.Eleve, StockageNumeroRecordCourant(tp), true);
}

// Counterpart for the current sanction: same guards and same filter, with the sanction's own date
// and natures.
void RecapitulatifSanctionsAjouterSanction(const CriteresSanction* criteres) {
    TTableStockage* ts = UniteSanctions().Table();
    if (!ts || StockageNumeroRecordCourant(ts) == 0) return;
    const Sanction& s = SanctionCourante();
    // a period of the host's own stands for the criteria's, which are then left as they are
    const double debut = periodeLignesRecapitulatif.Propre ? periodeLignesRecapitulatif.Debut : criteres ? criteres->De : 0;
    const double fin = periodeLignesRecapitulatif.Propre ? periodeLignesRecapitulatif.Fin : criteres ? criteres->A : 0;
    if (criteres && !(DansPeriodeRecapitulatif(s.Date, debut, fin) && ContientRecapitulatif(criteres->Natures, s.Nature))) return;
    AjouterLigneRecapitulatif(s.Eleve, StockageNumeroRecordCourant(ts), false);
}

// Remakes the table first, so a missing pupil table leaves an empty recap and not the former one.
// The list is taken as given: a pupil named twice gets his rows twice.
void RecapitulatifSanctionsRemplirEleves(const std::vector<uint32_t>& eleves, bool avecPunitions, bool avecSanctions) {
    RecapitulatifSanctionsCreerTable();
    TTableStockage* te = UniteEleves().Table();
    if (!te) return;
    TPositionSauvee gardeEleves(te);
    for (uint32_t eleve : eleves) {
        if (!StockageAllerAuRecord(te, eleve)) continue;
        // Copies the period of the punishment criteria into the shared sanction criteria, so both
        // kinds cover the same days. This changes CriteresSanctions beyond this call, which is why
        // it is skipped when the host has its own period.
        if (!periodeLignesRecapitulatif.Propre) {
            CriteresSanctions.De = DebutRecapitulatif();
            CriteresSanctions.A = FinRecapitulatif();
        }
        // The walk moves the punishment table's current record, which
        // RecapitulatifSanctionsAjouterPunition then reads; the guard covers one pupil's walk.
        if (avecPunitions && UnitePunitions().Table()) {
            TPositionSauvee garde(UnitePunitions().Table());
            EleveParcourirPunitions(
                [](void*) {
                    RecapitulatifSanctionsAjouterPunition(&CriteresPunitions[0]);
                    return false;
                },
                nullptr);
        }
        if (avecSanctions && UniteSanctions().Table()) {
            TPositionSauvee garde(UniteSanctions().Table());
            EleveParcourirSanctions(
                [](void*) {
                    RecapitulatifSanctionsAjouterSanction(&CriteresSanctions);
                    return false;
                },
                nullptr);
        }
    }
}

void RecapitulatifSanctionsRemplir(bool avecPunitions, bool avecSanctions) {
    RecapitulatifSanctionsRemplirEleves(ElevesCourants(), avecPunitions, avecSanctions);
}

uint32_t RecapitulatifSanctionsNombrePunitions() {
    if (!lignesRecapitulatif) return 0;
    return uint32_t(std::count_if(lignesRecapitulatif->begin(), lignesRecapitulatif->end(),
                                  [](const LigneRecapitulatifSanctions& l) { return l.EstPunition != 0; }));
}

uint32_t RecapitulatifSanctionsNombreSanctions() {
    // Each row is one kind or the other, so the sanctions are what remains once the punishments
    // are taken off: 10 rows with 4 punishments give 6.
    return lignesRecapitulatif ? uint32_t(lignesRecapitulatif->size()) - RecapitulatifSanctionsNombrePunitions() : 0;
}

void RecapitulatifSanctionsTrierPunitions(int colonne) { TrierRecapitulatif(true, colonne); }

void RecapitulatifSanctionsTrierSanctions(int colonne) { TrierRecapitulatif(false, colonne); }

// Positions count from 1 over the whole table, so with 4 punishments the first sanction is at 5.
// Position 0 is refused before the subtraction could wrap. The row is returned as a copy.
std::optional<LigneRecapitulatifSanctions> LigneRecapitulatifSanctionsALaPosition(uint32_t position) {
    if (!lignesRecapitulatif || position == 0 || position > lignesRecapitulatif->size()) return std::nullopt;
    return (*lignesRecapitulatif)[position - 1];
}

// ---------------------------------------------------------------- cell texts

std::string RecapPunitionDate(const LigneRecapitulatifSanctions& l) {
    // A row of the other kind or an unreadable record is treated as having no date and gives the
    // ten blanks.
    const auto p = RecordRecapitulatif<Punition>(l, true);
    return DateRecapitulatif(p ? p->DateDemande : 0);
}

std::string RecapPunitionNature(const LigneRecapitulatifSanctions& l) {
    const auto p = RecordRecapitulatif<Punition>(l, true);
    const auto n = p && p->Nature ? LireEnregistrement<NaturePunition>(p->Nature) : std::nullopt;
    return n ? n->Nom.Texte() : std::string();
}

std::string RecapPunitionMotif(const LigneRecapitulatifSanctions& l) {
    // The record is read just to confirm its kind and existence; the text itself is then fetched
    // by number. The requester's cell works the same way.
    if (!RecordRecapitulatif<Punition>(l, true)) return {};
    std::string t;
    PunitionDonnerLibelleObjet(NumeroRecapitulatif(l), t);
    return t;
}

std::string RecapPunitionDemandeur(const LigneRecapitulatifSanctions& l) {
    if (!RecordRecapitulatif<Punition>(l, true)) return {};
    std::string nom, fonction;
    PunitionDonnerNomDemandeur(NumeroRecapitulatif(l), nom);
    PunitionDonnerFonctionDemandeur(NumeroRecapitulatif(l), fonction);
    return NomEtFonctionRecapitulatif(nom, fonction);
}

// An exclusion shows its hour and its length, other kinds their duration alone, left empty when it
// is 0 so that no zero length is displayed.
std::string RecapPunitionDuree(const LigneRecapitulatifSanctions& l) {
    const auto p = RecordRecapitulatif<Punition>(l, true);
    if (!p) return {};
    const uint32_t n = NumeroRecapitulatif(l);
    std::string t;
    if (NaturePunitionGenreDe(p->Nature) != kGenrePunitionExclusion) {
        if (p->Duree != 0) PunitionDonnerDureeTexte(n, t);
        return t;
    }
    std::string heure, duree;
    PunitionDonnerHeureExclusion(n, heure);
    // An hour given as 08:30 is shown as 08h30.
    std::replace(heure.begin(), heure.end(), ':', 'h');
    PunitionDonnerDureeExclusion(n, duree);
    return heure + " - " + duree;
}

std::string RecapPunitionTravailAFaire(const LigneRecapitulatifSanctions& l) {
    const auto p = RecordRecapitulatif<Punition>(l, true);
    return p ? SurUneLigneRecapitulatif(p->CommentaireDemande.Texte()) : std::string();
}

std::string RecapSanctionDate(const LigneRecapitulatifSanctions& l) {
    const auto s = RecordRecapitulatif<Sanction>(l, false);
    return DateRecapitulatif(s ? s->Date : 0);
}

std::string RecapSanctionNature(const LigneRecapitulatifSanctions& l) {
    const auto s = RecordRecapitulatif<Sanction>(l, false);
    const auto n = s && s->Nature ? LireEnregistrement<NatureSanction>(s->Nature) : std::nullopt;
    return n ? n->Libelle.Texte() : std::string();
}

std::string RecapSanctionMotif(const LigneRecapitulatifSanctions& l) {
    if (!RecordRecapitulatif<Sanction>(l, false)) return {};
    std::string t;
    SanctionTexteObjet(NumeroRecapitulatif(l), t);
    return t;
}

std::string RecapSanctionDecideur(const LigneRecapitulatifSanctions& l) {
    if (!RecordRecapitulatif<Sanction>(l, false)) return {};
    std::string nom, fonction;
    SanctionTexteNomDemandeur(NumeroRecapitulatif(l), nom);
    SanctionTexteFonctionDemandeur(NumeroRecapitulatif(l), fonction);
    return NomEtFonctionRecapitulatif(nom, fonction);
}

// The text depends on the nature's kind: warnings and reprimands cover no period, a permanent
// exclusion has a start but no end, and the rest use the common period text.
std::string RecapSanctionPeriode(const LigneRecapitulatifSanctions& l) {
    const auto s = RecordRecapitulatif<Sanction>(l, false);
    if (!s) return {};
    const uint8_t genre = NatureSanctionDonnerGenre(s->Nature);
    if (genre == kSanctionAvertissement || genre == kSanctionBlame) return {};
    // A start on 12 March gives the translated label followed by "12/03". Without a start date the
    // label is left out too.
    if (genre == kSanctionExclusionDefinitive)
        return s->Debut > 0 ? TraduireCle("TvlAffRecapPunitionSanctionAPartirDu") + " " + FormaterDateHeure("dd/mm", TDateTime(s->Debut))
                            : std::string();
    std::string t;
    SanctionTextePeriode(NumeroRecapitulatif(l), t);
    return t;
}

std::string RecapSanctionDuree(const LigneRecapitulatifSanctions& l) {
    const auto s = RecordRecapitulatif<Sanction>(l, false);
    if (!s) return {};
    const uint8_t genre = NatureSanctionDonnerGenre(s->Nature);
    // A permanent exclusion joins the kinds without a duration here, although it does have a text
    // in the period column.
    if (genre == kSanctionAvertissement || genre == kSanctionBlame || genre == kSanctionExclusionDefinitive) return {};
    std::string t;
    SanctionTexteDuree(NumeroRecapitulatif(l), t);
    return t;
}

std::string RecapSanctionCommentaire(const LigneRecapitulatifSanctions& l) {
    const auto s = RecordRecapitulatif<Sanction>(l, false);
    return s ? SurUneLigneRecapitulatif(s->Commentaire.Texte()) : std::string();
}

// Columns count from 1, and a number outside the range gives an empty text. The kind asked for
// should be the row's own: the cell functions check it and give a blank result otherwise.
std::string RecapitulatifSanctionsTexteCellule(const LigneRecapitulatifSanctions& ligne, bool punition, int colonne) {
    using Texte = std::string (*)(const LigneRecapitulatifSanctions&);
    // The order must stay that of the cases in ClePunitionRecapitulatif and
    // CleSanctionRecapitulatif, or a click on one column would sort by another. The bounds 6 and 7
    // below are the lengths of these arrays.
    static constexpr Texte kPunitions[] = {RecapPunitionDate, RecapPunitionNature, RecapPunitionMotif,
                                           RecapPunitionDemandeur, RecapPunitionDuree, RecapPunitionTravailAFaire};
    static constexpr Texte kSanctions[] = {RecapSanctionDate, RecapSanctionNature, RecapSanctionMotif, RecapSanctionDecideur,
                                           RecapSanctionPeriode, RecapSanctionDuree, RecapSanctionCommentaire};
    if (punition) return colonne >= 1 && colonne <= 6 ? kPunitions[colonne - 1](ligne) : std::string();
    return colonne >= 1 && colonne <= 7 ? kSanctions[colonne - 1](ligne) : std::string();
}

// Resets the choice of kinds and forgets any host period. The table is not created here; filling
// does that.
void InitialiserLignesRecapitulatifSanctions() {
    GenreRecapitulatifSanctions = kRecapPunitionsEtSanctions;
    periodeLignesRecapitulatif = {};
}

// Releases the rows and the host period, so nothing of the last recap carries over to a later
// initialisation.
void FinaliserLignesRecapitulatifSanctions() {
    RecapitulatifSanctionsLibererTable();
    periodeLignesRecapitulatif = {};
}

} // namespace tvl
