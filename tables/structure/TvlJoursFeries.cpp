/*
 * Holds the holidays as spans of days and tells whether a date falls in one. AjouterJourFerie adds
 * a single day by lengthening a neighbouring span or creating one, then has FusionnerJoursFeries
 * join the spans that touch. RecadrerJoursFeriesSurAnnee cuts the spans to the school year, whose
 * bounds come from FichierBaseDonnees.AnneeScolaire when it is set. Loading knows three disk
 * layouts, and Ecarter may compare records instead of letting them load. Searches write their key
 * into JourFerieCourant, so they overwrite the buffer of the current record.
 */
#include "tables/structure/TvlJoursFeries.h"

#include <cmath>
#include <limits>
#include <memory>

#include "foundation/DateHeure.h"
#include "objectdb/Traduction.h"
#include "recordstore/Commandes.h"
#include "tables/structure/CalendrierScolaire.h"
#include "tables/CatalogueTables.h"
#include "tables/VieScolairePourDonnees.h"

namespace tvl {


namespace {

constexpr uint32_t kIndexDebut = 2;
constexpr uint32_t kIndexFin = 3;
constexpr int kTableCalendrier = 61;
constexpr uint32_t kDifferenceJoursFeries = 8;

// decalage is where the first date lies: 4 in the 20-byte layout, right after Ident, and 8 in the
// two later ones.
void LireDates(const uint8_t* d, JourFerie& r, uint32_t decalage) {
    r.Ident = LireU32(d);
    r.DateDebut = LireDouble(d + decalage);
    r.DateFin = LireDouble(d + decalage + 8);
}

bool Decoder(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<JourFerie*>(m);
    LireDates(d, r, 8);
    r.Libelle.Lire(d + 24);
    return true;
}

bool Decoder20(const uint8_t* d, void* m, const DescriptionTable&) {
    LireDates(d, *static_cast<JourFerie*>(m), 4);
    return true;
}

// These files had no label: the automatic one of the dates takes its place.
bool Decoder24(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<JourFerie*>(m);
    // The dates come first, as the label is worked out from them.
    LireDates(d, r, 8);
    std::string libelle;
    LibelleAutomatiqueJourFerie(libelle, r.DateDebut, r.DateFin);
    r.Libelle.Affecter(libelle);
    return true;
}

void Coder(const void* m, uint8_t* d, const DescriptionTable&) {
    const auto& r = *static_cast<const JourFerie*>(m);
    EcrireU32(r.Ident, d);
    EcrireDouble(r.DateDebut, d + 8);
    EcrireDouble(r.DateFin, d + 16);
    r.Libelle.Ecrire(d + 24);
}

void DefinirIndex(TTableStockage* t) {
    const auto& b = EnregistrementCourant<JourFerie>(t);
    StockageDefinirIndex(t, kIndexDebut, 1, true);
    StockageDefinirPartieCle(t, kIndexDebut, 1, &b.DateDebut, 8, ComparerReels);
    StockageDefinirIndex(t, kIndexFin, 1, true);
    StockageDefinirPartieCle(t, kIndexFin, 1, &b.DateFin, 8, ComparerReels);
}

std::unique_ptr<TUniteTable> Unite;

TTableStockage* Table() { return Unite->Table(); }
uint32_t Numero() { return StockageNumeroRecordCourant(Table()); }

// While the calendar of an imported base is taken, its holidays are compared with the base's
// instead of being loaded.
bool Ecarter(const void* m, uint32_t rang, uint32_t nombre) {
    if (!FichierBaseDonnees.EstTableSelectionnee(kTableCalendrier)) return false;
    const auto& r = *static_cast<const JourFerie*>(m);
    TPositionSauvee position(Table());
    // The counts are compared once, on the first record; each record is then looked up by its
    // start date, and its end and label play no part.
    bool different = rang == 0 && nombre != Unite->Compter();
    JourFerieCourant().DateDebut = r.DateDebut;
    if (!Unite->Chercher(kIndexDebut)) different = true;
    if (different) VieScolaireDonnees.NoterDifferenceImportAbsences(kDifferenceJoursFeries);
    return true;
}

void Annee(double& premier, double& dernier) {
    // Without AnneeScolaire the bounds stay infinite, so DansAnnee accepts every finite date.
    premier = -std::numeric_limits<double>::infinity();
    dernier = std::numeric_limits<double>::infinity();
    if (FichierBaseDonnees.AnneeScolaire) FichierBaseDonnees.AnneeScolaire(premier, dernier);
}

// The year of AjouterJourFerie starts after its first day.
bool DansAnnee(double d) {
    double premier, dernier;
    Annee(premier, dernier);
    return d > premier && d <= dernier;
}

bool Egaux(double a, double b) { return ComparerDeuxReels(a, b) == 0; }

// Both ends count, and the exact value is tested: a span 10 to 12 holds 12 but not 12.5.
bool Dans(double date) {
    return ParcourirNumeros(Table(), [date] {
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
    d.Dispositions = {{{0, 0, 0, 0}, 20, Decoder20, false}, {{3, 0, 0, 0}, 24, Decoder24}, {{7, 0, 0, 0}, 112, Decoder}};
    d.Coder = Coder;
    d.NombreIndex = 4;
    d.DefinirIndex = DefinirIndex;
    d.FusionEnTransfert = false;
    d.Ecarter = Ecarter;
    return d;
}

TUniteTable& UniteJoursFeries() { return *Unite; }
JourFerie& JourFerieCourant() { return Courant<JourFerie>(*Unite); }

void JoursFeriesInitialiserEnregistrement(JourFerie& r) { Unite->InitialiserEnregistrement(&r); }
void CreerJoursFeriesParDefaut() {}
TVL_DEFINIR_FAMILLE(JoursFeries, *Unite)

void LibelleAutomatiqueJourFerie(std::string& libelle, double debut, double fin) {
    // public holidays alone (Easter and its Monday together) are named for the first: 1 November is
    // no school holiday
    bool feries = NumeroJour(fin) - NumeroJour(debut) < 7;
    // Fewer than 7 days apart means at most seven days to test. The loop ends at the first day
    // without a national holiday key, and feries is then false.
    for (int32_t d = NumeroJour(debut); feries && d <= NumeroJour(fin); ++d) feries = CleJourFerieNational(d) != nullptr;
    if (feries) {
        libelle = TraduireCle(CleJourFerieNational(NumeroJour(debut)));
        return;
    }
    // Only month and day count; the second call overwrites the year. From 20 December to 4
    // January, md = 12, jd = 20, mf = 1 and jf = 4 take the second case. Dates that fit neither
    // case leave libelle as it came.
    int32_t a, md, jd, mf, jf;
    DecoderDate(debut, a, md, jd);
    DecoderDate(fin, a, mf, jf);
    if ((md == 10 && mf == 11) || (md == 11 && jd == 1 && mf == 11))
        libelle = TraduireCle("TvlJourFerieVacancesDeLaToussaint");
    else if (md == 12 && jd <= 25 && ((mf == 12 && jf >= 25) || (mf == 1 && jf <= 25)))
        libelle = TraduireCle("TvlJourFerieVacancesDeNoel");
}

bool CreerJourFerie(double debut, double fin) {
    JourFerie r;
    JoursFeriesInitialiserEnregistrement(r);
    r.DateDebut = debut;
    r.DateFin = fin;
    std::string libelle;
    LibelleAutomatiqueJourFerie(libelle, debut, fin);
    r.Libelle.Affecter(libelle);
    return Unite->Creer(&r, CM_CREER_JOURFERIE);
}

bool ModifierJourFerie(const JourFerie& r) { return Unite->Modifier(&r, CM_MODIFIER_JOURFERIE); }

bool ModifierJourFerieDepuis(uint32_t numero, const JourFerie& r) {
    // r may be JourFerieCourant itself, which moving to the record would overwrite; hence the
    // copy.
    const JourFerie copie = r;
    TPositionSauvee position(Table());
    return numero != 0 && StockageAllerAuRecord(Table(), numero) && ModifierJourFerie(copie);
}

bool ModifierDateDebutJourFerie(double date) {
    return Unite->ModifierChamp(CM_MODIFIER_DATEDEBUT_JOURFERIE, offsetof(JourFerie, DateDebut), &date, 8);
}

bool ModifierDateFinJourFerie(double date) {
    return Unite->ModifierChamp(CM_MODIFIER_DATEFIN_JOURFERIE, offsetof(JourFerie, DateFin), &date, 8);
}

bool ModifierLibelleJourFerie(const std::string& libelle) {
    ShortString<80> valeur;
    valeur.Affecter(libelle);
    return Unite->ModifierChamp(CM_MODIFIER_LIBELLE_JOURFERIE, offsetof(JourFerie, Libelle), &valeur, sizeof valeur);
}

void SupprimerJourFerie() { Unite->Supprimer(CM_SUPPRIMER_JOURFERIE); }

void SupprimerJoursFeries() {
    ParcourirNumeros(Table(), [] {
        SupprimerJourFerie();
        return false;
    });
}

// Looks for the nearest span ending on or after d. With a single span 10 to 14, 9 moves its start,
// 5 creates 5 to 5, and 12 is inside and changes nothing. When no span ends that late, the last
// one is examined: 15 moves its end, 20 creates a span. An empty table leads straight to a
// creation.
bool AjouterJourFerie(double d) {
    bool change = false;
    JourFerieCourant().DateFin = d;
    StockageChercherCle(Table(), kIndexFin);
    if (StockageStatut > 0) {
        const double debut = JourFerieCourant().DateDebut;
        if (Egaux(d + 1, debut))
            change = ModifierDateDebutJourFerie(d);
        else if (d + 1 < debut && DansAnnee(d))
            change = CreerJourFerie(d, d);
    } else if (!StockageAllerAuDernier(Table(), kIndexFin)) {
        if (DansAnnee(d)) change = CreerJourFerie(d, d);
    } else if (Egaux(d - 1, JourFerieCourant().DateFin)) {
        change = ModifierDateFinJourFerie(d);
    } else if (d - 1 > JourFerieCourant().DateFin) {
        if (DansAnnee(d)) change = CreerJourFerie(d, d);
    }
    // The day may have filled the gap between two spans: 1 to 4 and 6 to 9 with 5 added become 1
    // to 4 and 5 to 9, which are joined here.
    if (change) FusionnerJoursFeries();
    return change;
}

// Walks the spans by end date and joins one to the span before it when it starts on the day after
// that span's end. precedent keeps its place after a join, so 1 to 4, 5 to 9, 10 to 12 become 1 to
// 9, then 1 to 12.
void FusionnerJoursFeries() {
    if (Unite->Compter() < 2 || !StockageAllerAuPremier(Table(), kIndexFin)) return;
    uint32_t precedent = Numero();
    // Each step moves on or deletes a span: bounded by the count.
    for (uint32_t garde = 2 * Unite->Compter() + 2; garde > 0; --garde) {
        if (!StockageAllerAuRecord(Table(), precedent)) return;
        const double finPrecedente = JourFerieCourant().DateFin;
        if (!StockageAllerAuSuivant(Table(), kIndexFin)) return;
        // A full copy, since its end and label are needed after the record is deleted and the
        // cursor has moved.
        const JourFerie suivant = JourFerieCourant();
        if (!Egaux(suivant.DateDebut, finPrecedente + 1)) {
            precedent = Numero();
            continue;
        }
        SupprimerJourFerie();
        if (!StockageAllerAuRecord(Table(), precedent)) return;
        JourFerie agrandi = JourFerieCourant();
        agrandi.DateFin = suivant.DateFin;
        if (suivant.Libelle.Longueur != 0) agrandi.Libelle = suivant.Libelle;
        ModifierJourFerie(agrandi);
    }
}

void RecadrerJoursFeriesSurAnnee() {
    if (!FichierBaseDonnees.AnneeScolaire) return;
    double premier, dernier;
    Annee(premier, dernier);
    // Each turn makes at most one change and the next starts again from the first record, since a
    // change may move the cursor. A span takes at most two changes, one for each end, so 3 * n + 1
    // turns are enough, the last one finding nothing to do.
    for (uint32_t garde = 3 * Unite->Compter() + 1; garde > 0; --garde) {
        bool change = false;
        for (bool ok = StockageAllerAuPremier(Table(), 1); ok && !change; ok = StockageAllerAuSuivant(Table(), 1)) {
            const JourFerie r = JourFerieCourant();
            // In a year 100 to 400, a span 410 to 415 is deleted, while 90 to 105 overlaps the
            // year and is cut to 100 to 105 below.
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
// Drops the time of day, which EstDansJourFerie does not: 12.5 is tested as 12 and so falls in a
// span that ends on 12.
bool EstJourFerie(double date) { return Unite->Compter() != 0 && Dans(std::trunc(date)); }

bool JoursFeriesParcourir(RappelJourFerie rappel, void* donnees) {
    return ParcourirNumeros(Table(), [&] { return rappel(donnees); });
}

void InitialiserJoursFeries() {
    Unite = std::make_unique<TUniteTable>(DescriptionJoursFeries());
    Unite->Initialiser();
    InscrireUniteTable(".JFE", *Unite);
    // Until a function is set here, RecadrerJoursFeriesSurAnnee returns at once and leaves the
    // spans as they are.
    FichierBaseDonnees.AnneeScolaire = nullptr;
}

void FinaliserJoursFeries() { Unite.reset(); }

} // namespace tvl
