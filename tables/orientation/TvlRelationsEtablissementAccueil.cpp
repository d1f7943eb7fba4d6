/*
 * Offers named calls over two link tables, establishment to language and orientation to
 * establishment, both built from the TLiensOrientation template. Each table is a single shared
 * instance that its Initialiser call sets up from a definition, and the other calls forward to it.
 * Many of them take one or both ends from the current records of the neighbouring tables, so those
 * must be positioned first.
 */
#include "tables/orientation/TvlRelationsEtablissementAccueil.h"

#include "tables/orientation/TvlEtablissementAccueil.h"
#include "tables/orientation/TvlLV1.h"
#include "tables/orientation/TvlOrientation.h"

namespace tvl {

namespace {

using LiensLV1 = TLiensOrientation<RelationEtablissementAccueilLV1>;
using LiensOrientations = TLiensOrientation<RelationOrientationEtablissementAccueil>;

// The order of the members settles which end is A and which is B. The establishment is A here but
// B in the definition below, so walking from an establishment uses ParcourirDeA for languages and
// ParcourirDeB for orientations.
constexpr DefinitionLienOrientation<RelationEtablissementAccueilLV1> kDefinitionLV1{
    ".REL", 84, 86, 0x57, &RelationEtablissementAccueilLV1::EtablissementAccueil, ".ETC", &RelationEtablissementAccueilLV1::LV1, ".LV1"};
constexpr DefinitionLienOrientation<RelationOrientationEtablissementAccueil> kDefinitionOrientation{
    ".ROE", 85, 87, 0x58, &RelationOrientationEtablissementAccueil::Orientation, ".ORI",
    &RelationOrientationEtablissementAccueil::EtablissementAccueil, ".ETC"};


// Deletes links whose numbers were gathered beforehand, so no walk is under way while the table
// changes. `supprimer` takes no argument and acts on the current record, hence the move before
// each call. The count covers only the links that could be reached.
uint32_t SupprimerLiens(const std::vector<uint32_t>& liens, TTableStockage* t, void (*supprimer)()) {
    uint32_t n = 0;
    TPositionSauvee position(t);
    for (uint32_t lien : liens)
        if (StockageAllerAuRecord(t, lien)) {
            supprimer();
            ++n;
        }
    return n;
}

} // namespace

DescriptionTable DescriptionRelationsEtablissementAccueilLV1() { return LiensLV1::Instance().Description(); }
DescriptionTable DescriptionRelationsOrientationEtablissementAccueil() { return LiensOrientations::Instance().Description(); }

TVL_DEFINIR_UNITE(RelationEtablissementAccueilLV1, RelationsEtablissementAccueilLV1, RelationEtablissementAccueilLV1Courante,
                  LiensLV1::Instance().Unite())
TVL_DEFINIR_UNITE(RelationOrientationEtablissementAccueil, RelationsOrientationEtablissementAccueil,
                  RelationOrientationEtablissementAccueilCourante, LiensOrientations::Instance().Unite())

bool RelationsEtablissementAccueilLV1Creer(uint32_t etablissement, uint32_t langue) {
    return LiensLV1::Instance().Creer(etablissement, langue);
}
bool RelationsEtablissementAccueilLV1CreerEntreCourants() {
    return RelationsEtablissementAccueilLV1Creer(NumeroCourantOrientation(UniteEtablissementsAccueil), NumeroCourantOrientation(UniteLV1s));
}
bool RelationsEtablissementAccueilLV1Modifier(const RelationEtablissementAccueilLV1& r) { return LiensLV1::Instance().Modifier(r); }
void RelationsEtablissementAccueilLV1Supprimer() { LiensLV1::Instance().Supprimer(); }
bool RelationsEtablissementAccueilLV1EstUtilisee() { return false; }
bool RelationsEtablissementAccueilLV1Parcourir(RappelLienOrientation rappel, void* donnees) {
    return LiensLV1::Instance().Parcourir(rappel, donnees);
}
bool EtablissementAccueilParcourirLV1s(RappelLienOrientation rappel, void* donnees) {
    return LiensLV1::Instance().ParcourirDeA(NumeroCourantOrientation(UniteEtablissementsAccueil), rappel, donnees);
}
bool LV1ParcourirEtablissementsAccueil(RappelLienOrientation rappel, void* donnees) {
    return LiensLV1::Instance().ParcourirDeB(NumeroCourantOrientation(UniteLV1s), rappel, donnees);
}
bool EtablissementAccueilTrouverLV1(uint32_t langue) {
    LiensLV1& l = LiensLV1::Instance();
    if (!l.Table()) return false;
    // A search moves the current link, so its number is noted first and gone back to on failure.
    // With 0 there was no current link to return to. On success the link found stays current.
    const uint32_t avant = l.NumeroCourant();
    if (l.Trouver(NumeroCourantOrientation(UniteEtablissementsAccueil), langue)) return true;
    if (avant) StockageAllerAuRecord(l.Table(), avant);
    return false;
}
// Joins the languages of the current establishment in the order of the walk: three labels A, B and
// C give "A, B, C", and an establishment without languages gives an empty text.
void EtablissementAccueilLibelleLV1s(std::string& texte) {
    texte.clear();
    EtablissementAccueilParcourirLV1s(
        [](void* p) {
            auto& t = *static_cast<std::string*>(p);
            if (!t.empty()) t += ", ";
            t += LV1Courante().Libelle.Texte();
            // Returning true would stop the walk after the first language.
            return false;
        },
        &texte);
}
uint32_t RelationsEtablissementAccueilLV1Reparer() {
    LiensLV1& l = LiensLV1::Instance();
    // Retenir has returned its whole list before the first deletion. Only a link whose LV1 is 0 is
    // taken; one without an establishment stays if it has a language.
    return SupprimerLiens(l.Retenir([](const RelationEtablissementAccueilLV1& r) { return r.LV1 == 0; }), l.Table(),
                          RelationsEtablissementAccueilLV1Supprimer);
}

bool RelationsOrientationEtablissementAccueilCreer(uint32_t orientation, uint32_t etablissement) {
    return LiensOrientations::Instance().Creer(orientation, etablissement);
}
bool RelationsOrientationEtablissementAccueilCreerEntreCourants() {
    return RelationsOrientationEtablissementAccueilCreer(NumeroCourantOrientation(UniteOrientations), NumeroCourantOrientation(UniteEtablissementsAccueil));
}
void RelationsOrientationEtablissementAccueilSupprimerApres(const std::function<void()>& avant) {
    // `avant` is handed to the link table instead of being called here, so that it runs as part of
    // the deletion.
    LiensOrientations::Instance().Supprimer(avant);
}
bool RelationsOrientationEtablissementAccueilEstUtilisee() { return false; }
bool RelationsOrientationEtablissementAccueilParcourir(RappelLienOrientation rappel, void* donnees) {
    return LiensOrientations::Instance().Parcourir(rappel, donnees);
}
bool EtablissementAccueilParcourirOrientations(RappelLienOrientation rappel, void* donnees) {
    return LiensOrientations::Instance().ParcourirDeB(NumeroCourantOrientation(UniteEtablissementsAccueil), rappel, donnees);
}
bool OrientationParcourirEtablissementsAccueil(RappelLienOrientation rappel, void* donnees) {
    return LiensOrientations::Instance().ParcourirDeA(NumeroCourantOrientation(UniteOrientations), rappel, donnees);
}
bool OrientationTrouverEtablissementAccueil(uint32_t etablissement) {
    // Unlike EtablissementAccueilTrouverLV1, this does not go back to the former link when the
    // search fails.
    return LiensOrientations::Instance().Trouver(NumeroCourantOrientation(UniteOrientations), etablissement);
}
// Each Initialiser must come before the other calls on its table, as it supplies the tags, numbers
// and ends the shared instance works with.
void InitialiserRelationsEtablissementAccueilLV1() { LiensLV1::Instance().Initialiser(kDefinitionLV1); }
void FinaliserRelationsEtablissementAccueilLV1() { LiensLV1::Instance().Finaliser(); }
void InitialiserRelationsOrientationEtablissementAccueil() { LiensOrientations::Instance().Initialiser(kDefinitionOrientation); }
void FinaliserRelationsOrientationEtablissementAccueil() { LiensOrientations::Instance().Finaliser(); }

} // namespace tvl
