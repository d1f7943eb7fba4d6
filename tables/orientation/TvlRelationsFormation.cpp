/*
 * Keeps three link tables between specialities, options and receiving establishments, each through
 * one shared TLiensOrientation instance for its record type. The third table links an
 * establishment not to an option but to a record of the first one, so an offer depends on a
 * speciality-option link. Walks and searches start from the record that is current in the
 * neighbouring tables, and a deletion acts on the link that is current in its own table, so
 * callers position the tables first. Deleting a speciality-option link or a
 * speciality-establishment link also passes a callback that takes away the offers depending on it.
 */
#include "tables/orientation/TvlRelationsFormation.h"

#include "tables/orientation/TvlEtablissementAccueil.h"
#include "tables/orientation/TvlOption.h"
#include "tables/orientation/TvlFormationsOrientation.h"

namespace tvl {

namespace {

using LiensOptions = TLiensOrientation<RelationSpecialiteOption>;
using LiensEtablissements = TLiensOrientation<RelationSpecialiteEtablissementAccueil>;
using Offres = TLiensOrientation<RelationOptionEtablissementAccueil>;

// The order of the two members fixes the ends: the speciality is end A and the option end B. Creer
// takes its arguments in that order, ParcourirDeA expects a speciality's number and ParcourirDeB
// an option's. The byte 0x5A is also the second byte of CM_SUPPRIMER_RELATIONSPECIALITEOPTION
// (0x805A0300).
constexpr DefinitionLienOrientation<RelationSpecialiteOption> kDefinitionOptions{
    ".RSO", 87, 89, 0x5A, &RelationSpecialiteOption::Specialite, ".SPE", &RelationSpecialiteOption::Option, ".OPT", false};
// End A is the speciality and end B the establishment, the order in which Creer and Trouver
// receive them below.
constexpr DefinitionLienOrientation<RelationSpecialiteEtablissementAccueil> kDefinitionEtablissements{
    ".RSE", 86, 88, 0x59, &RelationSpecialiteEtablissementAccueil::Specialite, ".SPE",
    &RelationSpecialiteEtablissementAccueil::EtablissementAccueil, ".ETC"};
// End A holds the record number of a speciality-option link (tag .RSO), not of an option: an
// option taught under two specialities has two links, and so is offered separately for each.
constexpr DefinitionLienOrientation<RelationOptionEtablissementAccueil> kDefinitionOffres{
    ".ROA", 88, 90, 0x5B, &RelationOptionEtablissementAccueil::RelationSpecialiteOption, ".RSO",
    &RelationOptionEtablissementAccueil::EtablissementAccueil, ".ETC", true, false};



} // namespace

DescriptionTable DescriptionRelationsSpecialiteOption() { return LiensOptions::Instance().Description(); }
DescriptionTable DescriptionRelationsSpecialiteEtablissementAccueil() { return LiensEtablissements::Instance().Description(); }
DescriptionTable DescriptionRelationsOptionEtablissementAccueil() { return Offres::Instance().Description(); }

TVL_DEFINIR_UNITE(RelationSpecialiteOption, RelationsSpecialiteOption, RelationSpecialiteOptionCourante, LiensOptions::Instance().Unite())
TVL_DEFINIR_UNITE(RelationSpecialiteEtablissementAccueil, RelationsSpecialiteEtablissementAccueil,
                  RelationSpecialiteEtablissementAccueilCourante, LiensEtablissements::Instance().Unite())
TVL_DEFINIR_UNITE(RelationOptionEtablissementAccueil, RelationsOptionEtablissementAccueil, RelationOptionEtablissementAccueilCourante,
                  Offres::Instance().Unite())

bool RelationsSpecialiteOptionCreer(uint32_t option, uint32_t specialite) { return LiensOptions::Instance().Creer(specialite, option); }
// The public function takes the option first and swaps the two for Creer. Both are plain uint32_t,
// so arguments given in the wrong order would compile and store a reversed link.
bool RelationsSpecialiteOptionCreerEntreCourants() {
    return RelationsSpecialiteOptionCreer(NumeroCourantOrientation(UniteOptions), NumeroCourantOrientation(UniteSpecialites));
}
// The callback finds the offers through the current speciality-option link, so it depends on the
// link to delete still being current in its table when it runs.
void RelationsSpecialiteOptionSupprimer() {
    LiensOptions::Instance().Supprimer(
        [] { RelationSpecialiteOptionParcourirEtablissementsAccueil(SupprimerCourantOrientation<RelationsOptionEtablissementAccueilSupprimer>, nullptr); });
}
// Offers hanging on a link do not count as a use of it, since the deletion above takes them along.
bool RelationsSpecialiteOptionEstUtilisee() { return false; }
bool RelationsSpecialiteOptionParcourir(RappelLienOrientation rappel, void* donnees) {
    return LiensOptions::Instance().Parcourir(rappel, donnees);
}
bool SpecialiteParcourirOptions(RappelLienOrientation rappel, void* donnees) {
    return LiensOptions::Instance().ParcourirDeA(NumeroCourantOrientation(UniteSpecialites), rappel, donnees);
}
bool OptionParcourirSpecialites(RappelLienOrientation rappel, void* donnees) {
    return LiensOptions::Instance().ParcourirDeB(NumeroCourantOrientation(UniteOptions), rappel, donnees);
}
// Counts by walking: the counter travels through the untyped pointer because the callback captures
// nothing, and returning false lets the walk go on to the next link. With three links n ends at 3,
// without a link it stays 0.
uint32_t SpecialiteCompterOptions() {
    uint32_t n = 0;
    SpecialiteParcourirOptions(
        [](void* p) {
            ++*static_cast<uint32_t*>(p);
            return false;
        },
        &n);
    return n;
}
// On success the link found stays current, for the caller to read or delete. The number is noted
// before the search because the search moves the table; 0 means that no link was current and there
// is nothing to go back to.
bool SpecialiteTrouverOption(uint32_t option) {
    LiensOptions& l = LiensOptions::Instance();
    if (!l.Table()) return false;
    const uint32_t avant = l.NumeroCourant();
    if (l.Trouver(NumeroCourantOrientation(UniteSpecialites), option)) return true;
    if (avant) StockageAllerAuRecord(l.Table(), avant);
    return false;
}
// Goes to the n-th option of the current speciality, counted from 1 in the order of the options
// table's index 2. If that order gives options 5, 9 and 4 and the speciality has 9 and 4, n = 2
// skips 5, counts 9 as the first and stops on 4. Zero, or a number above the count, gives false.
bool SpecialiteAllerAOption(uint32_t n) {
    TTableStockage* o = UniteOptions().Table();
    if (!o || n == 0) return false;
    uint32_t comptees = 0;
    for (bool ok = StockageAllerAuPremier(o, 2); ok; ok = StockageAllerAuSuivant(o, 2)) {
        const uint32_t option = StockageNumeroRecordCourant(o);
        if (SpecialiteTrouverOption(option) && ++comptees == n) return StockageAllerAuRecord(o, option);
        // Puts the options table back on the option just examined, so that the next step starts
        // from it whatever the link search did to the position.
        StockageAllerAuRecord(o, option);
    }
    return false;
}
uint32_t RelationsSpecialiteOptionReparer() {
    LiensOptions& l = LiensOptions::Instance();
    uint32_t n = 0;
    TPositionSauvee position(l.Table());
    // The numbers are gathered before the first deletion, so no walk runs over a table that is
    // losing records. Each link goes through the ordinary deletion, which takes its offers too,
    // and one that can't be reached any more is not counted.
    for (uint32_t lien : l.Retenir([](const RelationSpecialiteOption& r) { return r.Specialite == 0 || r.Option == 0; }))
        if (StockageAllerAuRecord(l.Table(), lien)) {
            RelationsSpecialiteOptionSupprimer();
            ++n;
        }
    return n;
}

bool RelationsSpecialiteEtablissementAccueilCreer(uint32_t specialite, uint32_t etablissement) {
    return LiensEtablissements::Instance().Creer(specialite, etablissement);
}
bool RelationsSpecialiteEtablissementAccueilCreerEntreCourants() {
    return RelationsSpecialiteEtablissementAccueilCreer(NumeroCourantOrientation(UniteSpecialites), NumeroCourantOrientation(UniteEtablissementsAccueil));
}
// Without a current link there is no speciality or establishment to read, hence the early return.
void RelationsSpecialiteEtablissementAccueilSupprimer() {
    LiensEtablissements& l = LiensEtablissements::Instance();
    if (l.NumeroCourant() == 0) return;
    l.Supprimer([&l] {
        // The establishment withdraws the speciality's options too.
        TTableStockage* s = UniteSpecialites().Table();
        TTableStockage* e = UniteEtablissementsAccueil().Table();
        // The callback moves both tables onto the ends of the link; the saved positions bring them
        // back when it returns, on the early exit as well.
        TPositionSauvee ps(s), pe(e);
        const RelationSpecialiteEtablissementAccueil lien = l.Courant();
        // The steps below read the current speciality and the current establishment, so both
        // tables must stand on the link's ends. When either end can't be reached the offers are
        // left as they are.
        if (!s || !e || !StockageAllerAuRecord(s, lien.Specialite) || !StockageAllerAuRecord(e, lien.EtablissementAccueil)) return;
        SpecialiteParcourirOptions(
            [](void*) {
                // The walk stands on a speciality-option link, whose number is end A of an offer.
                // If the speciality has links 11 and 12 and establishment 7 offers 12, only the
                // offer (12, 7) goes; other establishments keep theirs.
                const uint32_t relation = NumeroCourantOrientation(UniteRelationsSpecialiteOption);
                if (EtablissementAccueilTrouverOption(relation) && !RelationsOptionEtablissementAccueilEstUtilisee())
                    RelationsOptionEtablissementAccueilSupprimer();
                return false;
            },
            nullptr);
    });
}
bool RelationsSpecialiteEtablissementAccueilEstUtilisee() { return false; }
bool EtablissementAccueilTrouverSpecialite(uint32_t specialite) {
    return LiensEtablissements::Instance().Trouver(specialite, NumeroCourantOrientation(UniteEtablissementsAccueil));
}
bool SpecialiteParcourirEtablissementsAccueil(RappelLienOrientation rappel, void* donnees) {
    return LiensEtablissements::Instance().ParcourirDeA(NumeroCourantOrientation(UniteSpecialites), rappel, donnees);
}
bool EtablissementAccueilParcourirSpecialites(RappelLienOrientation rappel, void* donnees) {
    return LiensEtablissements::Instance().ParcourirDeB(NumeroCourantOrientation(UniteEtablissementsAccueil), rappel, donnees);
}

// The first argument is the number of a speciality-option link; an option's number would be taken
// for a link's without any type error.
bool RelationsOptionEtablissementAccueilCreer(uint32_t relation, uint32_t etablissement) {
    return Offres::Instance().Creer(relation, etablissement);
}
bool RelationsOptionEtablissementAccueilCreerEntreCourants() {
    return RelationsOptionEtablissementAccueilCreer(NumeroCourantOrientation(UniteRelationsSpecialiteOption), NumeroCourantOrientation(UniteEtablissementsAccueil));
}
void RelationsOptionEtablissementAccueilSupprimer() { Offres::Instance().Supprimer(); }
bool RelationsOptionEtablissementAccueilEstUtilisee() { return false; }
bool RelationSpecialiteOptionParcourirEtablissementsAccueil(RappelLienOrientation rappel, void* donnees) {
    return Offres::Instance().ParcourirDeA(NumeroCourantOrientation(UniteRelationsSpecialiteOption), rappel, donnees);
}
// Wraps the caller's callback so that the options table follows the walk. The callback receives a
// single pointer, so the caller's function, its data and the options table travel together in
// Appel, which lives on the stack for as long as the walk lasts.
bool EtablissementAccueilParcourirOptions(RappelLienOrientation rappel, void* donnees) {
    TTableStockage* o = UniteOptions().Table();
    TPositionSauvee po(o);
    struct Appel {
        RappelLienOrientation Rappel;
        void* Donnees;
        TTableStockage* Options;
    } appel{rappel, donnees, o};
    return Offres::Instance().ParcourirDeB(
        NumeroCourantOrientation(UniteEtablissementsAccueil),
        [](void* p) {
            auto& a = *static_cast<Appel*>(p);
            // The offer only knows the speciality-option link; the option is read from that link,
            // and the table is moved before the caller's callback runs so that it can read the
            // option directly.
            if (a.Options) StockageAllerAuRecord(a.Options, RelationSpecialiteOptionCourante().Option);
            return a.Rappel(a.Donnees);
        },
        &appel);
}
// The offer found becomes the current one, which the deletion of a speciality-establishment link
// relies on to delete it right after.
bool EtablissementAccueilTrouverOption(uint32_t relation) { return Offres::Instance().Trouver(relation, NumeroCourantOrientation(UniteEtablissementsAccueil)); }

void InitialiserRelationsSpecialiteOption() { LiensOptions::Instance().Initialiser(kDefinitionOptions); }
void FinaliserRelationsSpecialiteOption() { LiensOptions::Instance().Finaliser(); }
void InitialiserRelationsSpecialiteEtablissementAccueil() { LiensEtablissements::Instance().Initialiser(kDefinitionEtablissements); }
void FinaliserRelationsSpecialiteEtablissementAccueil() { LiensEtablissements::Instance().Finaliser(); }
void InitialiserRelationsOptionEtablissementAccueil() { Offres::Instance().Initialiser(kDefinitionOffres); }
void FinaliserRelationsOptionEtablissementAccueil() { Offres::Instance().Finaliser(); }

} // namespace tvl
