/*
 * Stores holidays as spans of dates with both ends included, and tells whether a date falls in
 * one. Edits act on the current record, JourFerieCourant(), so a search or a move comes before
 * them, and they go through Unite_JoursFeries with a command code. Adding a single day stretches
 * or creates a span, then joins spans that touch. Trimming to the school year uses the bounds
 * given by FichierBaseDonnees.AnneeScolaire. InitialiserJoursFeries must come before any other use
 * of the table.
 */
#include "tables/temps/TvlJoursFeries.h"

#include <cmath>
#include <limits>
#include <memory>

#include "foundation/DateHeure.h"
#include "objectdb/Traduction.h"
#include "recordstore/Commandes.h"
#include "tables/temps/CalendrierScolaire.h"
#include "tables/CatalogueTables.h"
#include "tables/temps/DifferencesImportAbsences.h"

namespace tvl {

namespace {

// Adding and merging walk the spans by end date; the comparison with an imported base searches by
// start date.
constexpr uint32_t kIndexDebutJoursFeries = 2;
constexpr uint32_t kIndexFinJoursFeries = 3;
constexpr int kTableCalendrier = 61;

// decalage is where the start date lies; the end date follows 8 bytes on. The 20-byte layout has
// its dates at 4 and 12, the later ones at 8 and 16.
void LireDates(const uint8_t* d, JourFerie& r, uint32_t decalage) {
    r.Ident = LireU32(d);
    r.DateDebut = LireDouble(d + decalage);
    r.DateFin = LireDouble(d + decalage + 8);
}

bool DecoderJoursFeries(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<JourFerie*>(m);
    LireDates(d, r, 8);
    r.Libelle.Lire(d + 24);
    return true;
}

// This layout holds no label, and the record's Libelle is left as it was.
bool Decoder20JoursFeries(const uint8_t* d, void* m, const DescriptionTable&) {
    LireDates(d, *static_cast<JourFerie*>(m), 4);
    return true;
}

// These files had no label: the automatic one of the dates takes its place.
bool Decoder24JoursFeries(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<JourFerie*>(m);
    LireDates(d, r, 8);
    std::string libelle;
    LibelleAutomatiqueJourFerie(libelle, r.DateDebut, r.DateFin);
    r.Libelle.Affecter(libelle);
    return true;
}

// Must write at the offsets DecoderJoursFeries reads: a field moved in one has to move in the
// other.
void CoderJoursFeries(const void* m, uint8_t* d, const DescriptionTable&) {
    const auto& r = *static_cast<const JourFerie*>(m);
    EcrireU32(r.Ident, d);
    EcrireDouble(r.DateDebut, d + 8);
    EcrireDouble(r.DateFin, d + 16);
    r.Libelle.Ecrire(d + 24);
}

// The keys are tied to fields of the current record: a search is made by writing the date sought
// into JourFerieCourant() and then calling the search, as AjouterJourFerie does.
void DefinirIndexJoursFeries(TTableStockage* t) {
    const auto& b = EnregistrementCourant<JourFerie>(t);
    StockageDefinirIndex(t, kIndexDebutJoursFeries, 1, true);
    StockageDefinirPartieCle(t, kIndexDebutJoursFeries, 1, &b.DateDebut, 8, ComparerReels);
    StockageDefinirIndex(t, kIndexFinJoursFeries, 1, true);
    StockageDefinirPartieCle(t, kIndexFinJoursFeries, 1, &b.DateFin, 8, ComparerReels);
}

// Owned here, built by InitialiserJoursFeries and released by FinaliserJoursFeries. The other
// functions use it without a test, so they may run only between those two calls.
std::unique_ptr<TUniteTable> Unite_JoursFeries;

TTableStockage* TableJoursFeries() { return Unite_JoursFeries->Table(); }
uint32_t NumeroJoursFeries() { return StockageNumeroRecordCourant(TableJoursFeries()); }

// While the calendar of an imported base is taken, its holidays are compared with the base's
// instead of being loaded.
bool EcarterJoursFeries(const void* m, uint32_t rang, uint32_t nombre) {
    // False leaves the record to be loaded as usual; True below sets it aside once compared.
    if (!FichierBaseDonnees.EstTableSelectionnee(kTableCalendrier)) return false;
    const auto& r = *static_cast<const JourFerie*>(m);
    // The search below moves the current record; the position is put back on leaving.
    TPositionSauvee position(TableJoursFeries());
    // The counts are compared once, on the first record. After that a holiday matches when the
    // base has one with the same start date.
    bool different = rang == 0 && nombre != Unite_JoursFeries->Compter();
    JourFerieCourant().DateDebut = r.DateDebut;
    if (!Unite_JoursFeries->Chercher(kIndexDebutJoursFeries)) different = true;
    if (different) NoterDifferenceImportAbsences(kDifferenceImportJoursFeries);
    return true;
}

void AnneeJoursFeries(double& premier, double& dernier) {
    // Infinite bounds let every finite date through unless AnneeScolaire replaces them.
    premier = -std::numeric_limits<double>::infinity();
    dernier = std::numeric_limits<double>::infinity();
    FichierBaseDonnees.AnneeScolaire(premier, dernier);
}

// The year of AjouterJourFerie starts after its first day.
bool DansAnnee(double d) {
    double premier, dernier;
    AnneeJoursFeries(premier, dernier);
    return d > premier && d <= dernier;
}

bool EgauxJoursFeries(double a, double b) { return ComparerDeuxReels(a, b) == 0; }

// Stops at the first span holding the date. The date is compared as given, so a time after
// midnight on a span's last day is outside it.
bool Dans(double date) {
    return ParcourirNumeros(TableJoursFeries(), [date] {
        const JourFerie& r = JourFerieCourant();
        return r.DateDebut <= date && date <= r.DateFin;
    });
}

} // namespace

DescriptionTable DescriptionJoursFeries() {
    DescriptionTable d;
    DecrireEnregistrement<JourFerie>(d);
    d.Tag = ".JFE";
    d.NumeroTable = 55;
    d.EmplacementCompteur = 52;
    d.OctetCommande = 0x3e;
    d.TailleDisque = 112;
    // Each layout pairs a record size with its decoder. Only the 112-byte one, the same as
    // TailleDisque, is written by CoderJoursFeries.
    d.Dispositions = {{{0, 0, 0, 0}, 20, Decoder20JoursFeries, false}, {{3, 0, 0, 0}, 24, Decoder24JoursFeries}, {{7, 0, 0, 0}, 112, DecoderJoursFeries}};
    d.Coder = CoderJoursFeries;
    d.NombreIndex = 4;
    d.DefinirIndex = DefinirIndexJoursFeries;
    d.FusionEnTransfert = false;
    d.Ecarter = EcarterJoursFeries;
    return d;
}

void CreerJoursFeriesParDefaut() {}
TVL_DEFINIR_UNITE(JourFerie, JoursFeries, JourFerieCourant, *Unite_JoursFeries)

void LibelleAutomatiqueJourFerie(std::string& libelle, double debut, double fin) {
    // public holidays alone (Easter and its Monday together) are named for the first: 1 November is
    // no school holiday
    bool feries = NumeroJour(fin) - NumeroJour(debut) < 7;
    // One day that is no national holiday ends the loop and leaves the naming to the months below.
    // The test on the length comes first and keeps the loop to seven days.
    for (int32_t d = NumeroJour(debut); feries && d <= NumeroJour(fin); ++d) feries = CleJourFerieNational(d) != nullptr;
    if (feries) {
        libelle = TraduireCle(CleJourFerieNational(NumeroJour(debut)));
        return;
    }
    // Start month and day are compared with end month and day. 20 December to 5 January takes the
    // Christmas name; 26 December to 5 January fits no case, and libelle keeps what the caller
    // passed, an empty string for the callers here.
    int32_t a, md, jd, mf, jf;
    DecoderDate(debut, a, md, jd);
    DecoderDate(fin, a, mf, jf);
    if ((md == 10 && mf == 11) || (md == 11 && jd == 1 && mf == 11))
        libelle = TraduireCle("TvlJourFerieVacancesDeLaToussaint");
    else if (md == 12 && jd <= 25 && ((mf == 12 && jf >= 25) || (mf == 1 && jf <= 25)))
        libelle = TraduireCle("TvlJourFerieVacancesDeNoel");
}

// Does not look for a span already there: AjouterJourFerie checks the neighbours before calling
// it.
bool CreerJourFerie(double debut, double fin) {
    JourFerie r;
    JoursFeriesInitialiserEnregistrement(r);
    r.DateDebut = debut;
    r.DateFin = fin;
    std::string libelle;
    LibelleAutomatiqueJourFerie(libelle, debut, fin);
    r.Libelle.Affecter(libelle);
    return Unite_JoursFeries->Creer(&r, CM_CREER_JOURFERIE);
}

bool ModifierJourFerie(const JourFerie& r) { return Unite_JoursFeries->Modifier(&r, CM_MODIFIER_JOURFERIE); }

bool ModifierJourFerieDepuis(uint32_t numero, const JourFerie& r) {
    // Copied first because r may be the current record itself, which the move to numero
    // overwrites.
    const JourFerie copie = r;
    TPositionSauvee position(TableJoursFeries());
    return numero != 0 && StockageAllerAuRecord(TableJoursFeries(), numero) && ModifierJourFerie(copie);
}

bool ModifierDateDebutJourFerie(double date) {
    return Unite_JoursFeries->ModifierChamp(CM_MODIFIER_DATEDEBUT_JOURFERIE, offsetof(JourFerie, DateDebut), &date, 8);
}

bool ModifierDateFinJourFerie(double date) {
    return Unite_JoursFeries->ModifierChamp(CM_MODIFIER_DATEFIN_JOURFERIE, offsetof(JourFerie, DateFin), &date, 8);
}

bool ModifierLibelleJourFerie(const std::string& libelle) {
    ShortString<80> valeur;
    valeur.Affecter(libelle);
    // The whole fixed-size field is passed, its length included, and not just the characters.
    return Unite_JoursFeries->ModifierChamp(CM_MODIFIER_LIBELLE_JOURFERIE, offsetof(JourFerie, Libelle), &valeur, sizeof valeur);
}

void SupprimerJourFerie() { Unite_JoursFeries->Supprimer(CM_SUPPRIMER_JOURFERIE); }

void SupprimerJoursFeries() {
    ParcourirNumeros(TableJoursFeries(), [] {
        SupprimerJourFerie();
        // False keeps the walk going to the last record; in Dans, True stops it.
        return false;
    });
}

// Returns False when the day is already a holiday or falls outside the year.
bool AjouterJourFerie(double d) {
    bool change = false;
    JourFerieCourant().DateFin = d;
    StockageChercherCle(TableJoursFeries(), kIndexFinJoursFeries);
    // The search has stopped on the first span ending on or after d. If that span also starts on
    // or before d, the day is already covered and neither case below applies.
    if (StockageStatut > 0) {
        const double debut = JourFerieCourant().DateDebut;
        // With spans 10-12 and 14-16, adding 13 finds 14-16 and makes it 13-16; the merge below
        // then joins it to 10-12, giving 10-16.
        if (EgauxJoursFeries(d + 1, debut))
            change = ModifierDateDebutJourFerie(d);
        else if (d + 1 < debut && DansAnnee(d))
            change = CreerJourFerie(d, d);
    } else if (!StockageAllerAuDernier(TableJoursFeries(), kIndexFinJoursFeries)) {
        // The table is empty: the day becomes the first span.
        if (DansAnnee(d)) change = CreerJourFerie(d, d);
    } else if (EgauxJoursFeries(d - 1, JourFerieCourant().DateFin)) {
        // All spans end before d, so only the last one can touch it.
        change = ModifierDateFinJourFerie(d);
    } else if (d - 1 > JourFerieCourant().DateFin) {
        if (DansAnnee(d)) change = CreerJourFerie(d, d);
    }
    // The day may have filled the gap between two spans, or been created right after one.
    if (change) FusionnerJoursFeries();
    return change;
}

void FusionnerJoursFeries() {
    if (Unite_JoursFeries->Compter() < 2 || !StockageAllerAuPremier(TableJoursFeries(), kIndexFinJoursFeries)) return;
    // The earlier span is held by record number, since the moves and the deletion below change the
    // current record.
    uint32_t precedent = NumeroJoursFeries();
    // Each step moves on or deletes a span: bounded by the count.
    for (uint32_t garde = 2 * Unite_JoursFeries->Compter() + 2; garde > 0; --garde) {
        if (!StockageAllerAuRecord(TableJoursFeries(), precedent)) return;
        const double finPrecedente = JourFerieCourant().DateFin;
        if (!StockageAllerAuSuivant(TableJoursFeries(), kIndexFinJoursFeries)) return;
        // A copy, because this record is deleted before its end date and label pass to the earlier
        // span.
        const JourFerie suivant = JourFerieCourant();
        if (!EgauxJoursFeries(suivant.DateDebut, finPrecedente + 1)) {
            // Only a gap moves on to the next span. After a merge the same span is tried again, so
            // 10, 11 and 12 as three single days end up as 10-12.
            precedent = NumeroJoursFeries();
            continue;
        }
        SupprimerJourFerie();
        if (!StockageAllerAuRecord(TableJoursFeries(), precedent)) return;
        JourFerie agrandi = JourFerieCourant();
        agrandi.DateFin = suivant.DateFin;
        // The later span's label wins unless it is empty, so a day without an automatic name does
        // not wipe the label it joins.
        if (suivant.Libelle.Longueur != 0) agrandi.Libelle = suivant.Libelle;
        ModifierJourFerie(agrandi);
    }
}

void RecadrerJoursFeriesSurAnnee() {
    double premier, dernier;
    AnneeJoursFeries(premier, dernier);
    // The walk restarts after each change, which may disturb the index being followed. A span
    // changes at most twice, start then end, and one last pass finds nothing to do: 3 * count + 1
    // passes are enough.
    for (uint32_t garde = 3 * Unite_JoursFeries->Compter() + 1; garde > 0; --garde) {
        bool change = false;
        for (bool ok = StockageAllerAuPremier(TableJoursFeries(), 1); ok && !change; ok = StockageAllerAuSuivant(TableJoursFeries(), 1)) {
            const JourFerie r = JourFerieCourant();
            // Both bounds belong to the year: a span touching it by a single day is kept. For a
            // year 100-400, 90-100 becomes 100-100 and 90-99 is deleted.
            if (r.DateFin < premier || r.DateDebut > dernier) {
                SupprimerJourFerie();
                change = true;
            } else if (r.DateDebut < premier) {
                change = ModifierDateDebutJourFerie(premier);
            } else if (r.DateFin > dernier) {
                change = ModifierDateFinJourFerie(dernier);
            }
        }
        if (!change) return;
    }
}

bool EstDansJourFerie(double date) { return Dans(date); }
// The time of day is dropped first, so any hour of a span's last day counts, unlike
// EstDansJourFerie.
bool EstJourFerie(double date) { return Unite_JoursFeries->Compter() != 0 && Dans(std::trunc(date)); }

bool JoursFeriesParcourir(RappelJourFerie rappel, void* donnees) {
    // The callback reads the holiday from JourFerieCourant(); returning True ends the walk.
    return ParcourirNumeros(TableJoursFeries(), [&] { return rappel(donnees); });
}

void InitialiserJoursFeries() {
    ConstruireUnite(Unite_JoursFeries, DescriptionJoursFeries());
    // Puts back the default source of the year's bounds, so whatever supplies the real ones must
    // be set after this call.
    FichierBaseDonnees.AnneeScolaire = FichierBasePourDonnees{}.AnneeScolaire;
}

void FinaliserJoursFeries() { Unite_JoursFeries.reset(); }

} // namespace tvl
