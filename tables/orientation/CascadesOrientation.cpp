/*
 * Deletes orientations, establishments, languages, specialities and options together with the
 * links that depend on them. Each deletion acts on its table's current record and hands the
 * table's common delete path an action that walks the dependents and removes them one by one.
 * These removals can cascade in turn, as when an orientation takes its specialities, which take
 * their own links. Cursors carry the context between the steps, so a caller must position the
 * record first.
 */
#include "tables/orientation/CascadesOrientation.h"

#include <vector>

#include "recordstore/Stockage.h"
#include "tables/orientation/LiensOrientation.h"
#include "tables/orientation/TvlEtablissementAccueil.h"
#include "tables/orientation/TvlLV1.h"
#include "tables/orientation/TvlOption.h"
#include "tables/orientation/TvlOrientation.h"
#include "tables/orientation/TvlRelationOrientationNiveau.h"
#include "tables/orientation/TvlRelationsEtablissementAccueil.h"
#include "tables/orientation/TvlRelationsFormation.h"
#include "tables/orientation/TvlFormationsOrientation.h"

namespace tvl {

namespace {
// False when the table is absent or no record is current (number 0), in which case the deletions
// below do nothing.
bool SurRecordOrientation(TUniteTable& unite) { return unite.Table() && StockageNumeroRecordCourant(unite.Table()) != 0; }

} // namespace

void OrientationsSupprimer() {
    if (!SurRecordOrientation(UniteOrientations())) return;
    UniteOrientations().Supprimer(CM_SUPPRIMER_ORIENTATION, [] {
        OrientationParcourirNiveaux(SupprimerCourantOrientation<RelationsOrientationNiveauSupprimer>, nullptr);
        // The specialities go before the establishment links, each with its own option and
        // establishment links. When the establishment links are then deleted, their search for
        // specialities to withdraw has none left to handle.
        OrientationParcourirSpecialites(SupprimerCourantOrientation<SpecialitesSupprimer>, nullptr);
        OrientationParcourirEtablissementsAccueil(SupprimerCourantOrientation<RelationsOrientationEtablissementAccueilSupprimer>, nullptr);
    });
}

void EtablissementsAccueilSupprimer() {
    if (!SurRecordOrientation(UniteEtablissementsAccueil())) return;
    UniteEtablissementsAccueil().Supprimer(CM_SUPPRIMER_ETABLISSEMENTACCUEIL, [] {
        // Deleting an orientation link may already withdraw speciality links of this
        // establishment; the next walk takes those that remain, including the ones a wish holds.
        EtablissementAccueilParcourirOrientations(SupprimerCourantOrientation<RelationsOrientationEtablissementAccueilSupprimer>, nullptr);
        EtablissementAccueilParcourirSpecialites(SupprimerCourantOrientation<RelationsSpecialiteEtablissementAccueilSupprimer>, nullptr);
        EtablissementAccueilParcourirOptions(SupprimerCourantOrientation<RelationsOptionEtablissementAccueilSupprimer>, nullptr);
        EtablissementAccueilParcourirLV1s(SupprimerCourantOrientation<RelationsEtablissementAccueilLV1Supprimer>, nullptr);
    });
}

void LV1sSupprimer() {
    if (!SurRecordOrientation(UniteLV1s())) return;
    UniteLV1s().Supprimer(CM_SUPPRIMER_LV1, [] {
        LV1ParcourirEtablissementsAccueil(SupprimerCourantOrientation<RelationsEtablissementAccueilLV1Supprimer>, nullptr);
    });
}

void SpecialitesSupprimer() {
    if (!SurRecordOrientation(UniteSpecialites())) return;
    UniteSpecialites().Supprimer(CM_SUPPRIMER_SPECIALITE, [] {
        SpecialiteParcourirOptions(SupprimerCourantOrientation<RelationsSpecialiteOptionSupprimer>, nullptr);
        SpecialiteParcourirEtablissementsAccueil(SupprimerCourantOrientation<RelationsSpecialiteEtablissementAccueilSupprimer>, nullptr);
    });
}

void OptionsSupprimer() {
    if (!SurRecordOrientation(UniteOptions())) return;
    UniteOptions().Supprimer(CM_SUPPRIMER_OPTION, [] {
        OptionParcourirSpecialites(SupprimerCourantOrientation<RelationsSpecialiteOptionSupprimer>, nullptr);
    });
}

void OptionsSupprimerListe(LongSet& options) {
    SupprimerEnsembleUnite(UniteOptions(), CM_SUPPRIMER_LISTE_OPTIONS, options, [](uint32_t option) {
        // OptionsSupprimer works on the current option, so the cursor moves first. A number whose
        // record is gone is passed over, and the answer is true either way.
        if (StockageAllerAuRecord(UniteOptions().Table(), option)) OptionsSupprimer();
        return true;
    });
}

void OptionsSupprimerInutilisees() {
    TTableStockage* t = UniteOptions().Table();
    if (!t) return;
    LongSet inutilisees{};
    ParcourirNumeros(t, [&] {
        // Unused options are collected first and deleted after the walk, so the table does not
        // change under it.
        if (!OptionsEstUtilisee()) LongSetAjouter(StockageNumeroRecordCourant(t), inutilisees);
        return false;
    });
    OptionsSupprimerListe(inutilisees);
    LongSetLiberer(inutilisees);
}

void RelationsOrientationEtablissementAccueilSupprimer() {
    RelationsOrientationEtablissementAccueilSupprimerApres([] {
        // Called from the walks of both ends, which position the orientation and the establishment.
        OrientationParcourirSpecialites(
            [](void*) {
                const uint32_t specialite = StockageNumeroRecordCourant(UniteSpecialites().Table());
                // The first test looks for the current establishment's link to this speciality,
                // and only a link that was found is checked for use. If the establishment offers
                // specialities 4 and 6 of the orientation and a wish holds 4 there, only the link
                // to 6 goes.
                if (EtablissementAccueilTrouverSpecialite(specialite) && !RelationsSpecialiteEtablissementAccueilEstUtilisee())
                    RelationsSpecialiteEtablissementAccueilSupprimer();
                return false;
            },
            nullptr);
    });
}

uint32_t RelationsOrientationEtablissementAccueilReparer() {
    TTableStockage* t = UniteRelationsOrientationEtablissementAccueil().Table();
    if (!t) return 0;
    std::vector<uint32_t> liens;
    ParcourirNumeros(t, [&] {
        // Only an establishment field of 0 marks a link for removal; the numbers are noted now and
        // the deletions wait until the walk has ended.
        if (RelationOrientationEtablissementAccueilCourante().EtablissementAccueil == 0) liens.push_back(StockageNumeroRecordCourant(t));
        return false;
    });
    TPositionSauvee position(t);
    uint32_t n = 0;
    for (uint32_t lien : liens)
        if (StockageAllerAuRecord(t, lien)) {
            RelationsOrientationEtablissementAccueilSupprimer();
            ++n;
        }
    return n;
}

} // namespace tvl
