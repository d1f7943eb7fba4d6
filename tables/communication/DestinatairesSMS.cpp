/*
 * Gathers the record numbers of people to text into a caller's LongSet and counts, for a given
 * set, who can be reached. The gathering functions hand a callback and the set's address to a
 * table's walk, and the callback reads the walk's current record and adds its number. The counting
 * functions take such a set afterwards: pupils are tested one by one through their guardians, the
 * other kinds are left to their own tables' counting routines. The single-person tests reuse those
 * routines on a set of one.
 */
#include "tables/communication/DestinatairesSMS.h"

#include "tables/personnes/TvlAgent.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlMaitresDeStage.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/personnes/TvlRelationGroupeEleve.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlGroupe.h"

namespace tvl {

namespace {

bool AjouterEleveActuel(void* d) {
    if (!EleveEstHistorique()) LongSetAjouterEnFin(NumeroCourant(UniteEleves()), *static_cast<LongSet*>(d));
    return false;
}

// A pupil met in two of the classes or groups chosen is one family: texted once, counted once.
bool AjouterEleveActuelUneFois(void* d) {
    // The set is in order of arrival, since numbers are appended, so the lookup has to be the one
    // that does not rely on sorting.
    LongSet& ensemble = *static_cast<LongSet*>(d);
    uint32_t position = 0;
    if (!EleveEstHistorique() && !LongSetChercherSansTri(NumeroCourant(UniteEleves()), ensemble, position))
        LongSetAjouterEnFin(NumeroCourant(UniteEleves()), ensemble);
    return false;
}

// The set's records one by one in a set of one, for the counting routines of a kind.
template <class Compter>
bool UnSeul(uint32_t numero, Compter compter) {
    LongSet un;
    LongSetInitialiser(un);
    LongSetAjouter(numero, un);
    // With one number in the set the count is 0 or 1, so 1 means reachable. The answer is kept
    // before the set is freed.
    const bool oui = compter(un) == 1;
    LongSetLiberer(un);
    return oui;
}

} // namespace

void AjouterElevesExtraitsSMS(LongSet& d) { ElevesParcourirExtraits(AjouterEleveActuel, &d); }

void AjouterTousElevesSMS(LongSet& d) {
    ParcourirNumeros(UniteEleves().Table(), [&] { return AjouterEleveActuel(&d); });
}

void AjouterElevesDesClassesSMS(const LongSet& classes, double debut, double fin, LongSet& d) {
    TTableStockage* t = UniteClasses().Table();
    if (!t) return;
    TPositionSauvee position(t);
    // LongSet entries run from 1 to Nombre included. A class number without a record is passed
    // over.
    for (uint32_t i = 1; i <= classes.Nombre; ++i)
        if (StockageAllerAuRecord(t, classes[i])) ClasseParcourirEleves(AjouterEleveActuelUneFois, &d, false, debut, fin);
}

void AjouterElevesDesGroupesSMS(const LongSet& groupes, double debut, double fin, LongSet& d) {
    TTableStockage* t = UniteGroupes().Table();
    if (!t) return;
    TPositionSauvee position(t);
    for (uint32_t i = 1; i <= groupes.Nombre; ++i)
        if (StockageAllerAuRecord(t, groupes[i])) GroupeParcourirEleves(AjouterEleveActuelUneFois, &d, false, debut, fin);
}

void AjouterProfesseursExtraitsSMS(LongSet& d) {
    ProfesseursParcourirExtraits(
        [](void* e) {
            LongSetAjouter(NumeroCourant(UniteProfesseurs()), *static_cast<LongSet*>(e));
            return false;
        },
        &d);
}

void AjouterPersonnelsExtraitsSMS(LongSet& d) { AgentsParcourirExtraitsSaufInspecteurs(AjouterAgentCourant, &d); }

void AjouterMaitresDeStageExtraitsSMS(LongSet& d) {
    MaitresDeStageParcourir(
        [](void* e) {
            if (MaitreDeStageCourant().Extrait) AjouterNumeroMaitreDeStageCourant(e);
            return false;
        },
        &d);
}

ComptesSMS CompterSMSEleves(const LongSet& eleves) {
    ComptesSMS c;
    TTableStockage* t = UniteEleves().Table();
    if (!t) return c;
    TPositionSauvee position(t);
    for (uint32_t i = 1; i <= eleves.Nombre; ++i) {
        // A pupil whose record cannot be reached enters none of the three counts.
        if (!StockageAllerAuRecord(t, eleves[i])) continue;
        // The three tests are independent: a pupil with one guardian on a valid number and another
        // on an invalid one adds 1 to AEnvoyer and 1 to Invalides, so the counts may add up to
        // more than the set holds.
        if (EleveCompterResponsablesSMSValides() > 0) ++c.AEnvoyer;
        if (EleveSansSMSAutorise()) ++c.SansSMS;
        if (EleveCompterResponsablesSMSInvalides() > 0) ++c.Invalides;
    }
    return c;
}

ComptesSMS CompterSMSProfesseurs(const LongSet& p) {
    // The values follow the field order of ComptesSMS: to send, without SMS, invalid.
    return {ProfesseursCompterSMSValides(p), ProfesseursCompterSansSMS(p), ProfesseursCompterSMSInvalides(p)};
}
ComptesSMS CompterSMSPersonnels(const LongSet& p) { return {CompterAgentsSMSValides(p), CompterAgentsSansSMS(p), CompterAgentsSMSInvalides(p)}; }
ComptesSMS CompterSMSMaitresDeStage(const LongSet& m) {
    return {MaitresDeStageNombreSMSValides(m), MaitresDeStageNombreSansSMS(m), MaitresDeStageNombreSMSInvalides(m)};
}

bool ProfesseurJoignableSMS(uint32_t professeur) { return UnSeul(professeur, ProfesseursCompterSMSValides); }
bool PersonnelJoignableSMS(uint32_t agent) { return UnSeul(agent, CompterAgentsSMSValides); }
bool MaitreDeStageJoignableSMS(uint32_t maitre) { return UnSeul(maitre, MaitresDeStageNombreSMSValides); }

} // namespace tvl
