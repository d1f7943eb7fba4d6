/*
 * Keeps one process-wide table of days, each row summing up the midday and evening meals of a set
 * of pupils, with a current row through which callers read and write. A calculation starts afresh:
 * it recreates the table, lists the days, then folds each pupil's meal byte into the rows.
 * Recreating or refilling the table puts the current row back on the first and invalidates
 * references to rows handed out earlier.
 */
#include "people/pupils/picklists/RegimeHebdomadaire.h"

#include <memory>
#include <vector>

#include "recordstore/Stockage.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlRegimeEleve.h"
#include "tables/temps/PlacesHoraires.h"

namespace tvl {

namespace {

std::unique_ptr<std::vector<JourRegimeHebdomadaire>> gJours;
// An index rather than a pointer, so it can be checked against the size; on an empty table 0 is
// already out of range.
size_t gCourant = 0;
JourRegimeHebdomadaire gVide;

bool Ouvert(int32_t jour) { return EstJourOuvre(IndexRepasDuJour(jour)); }

// Les repas qu'offre le régime d'un élève : bit 0 midi, bit 1 soir.
uint8_t RepasDuRegime(uint32_t regime) {
    // Only the two low bits count: a Genre of 6 gives 2, evening only. An unreadable regime offers
    // no meal.
    const auto r = LireEnregistrement<RegimeEleve>(regime);
    return r ? uint8_t(r->Genre & 3) : uint8_t(0);
}

// The states add up like bits, 1 for not taken and 2 for taken. Pupils answering yes, yes, no take
// it through 0, 2, 2, 3, and 3 never changes again.
uint8_t Combiner(uint8_t etat, bool pris) {
    const uint8_t e = pris ? 2 : 1;
    if (etat == 0) return e;
    return etat == e ? etat : 3;
}

} // namespace

void CreerTableRegimeHebdomadaire() {
    gJours = std::make_unique<std::vector<JourRegimeHebdomadaire>>();
    gCourant = 0;
}

void LibererTableRegimeHebdomadaire() {
    gJours.reset();
    gCourant = 0;
}

bool TableRegimeHebdomadaireCreee() { return gJours != nullptr; }

void RemplirJoursRegimeHebdomadaire() {
    if (!gJours) CreerTableRegimeHebdomadaire();
    gJours->clear();
    int32_t premier = LireCalendrier().PremierJourSemaine;
    // The range check also lets the loop below end, since j runs through 1 to 7 and would never
    // meet a start outside them.
    if (premier < 1 || premier > 7) premier = 2;
    int32_t ordre = 1;
    gJours->push_back({premier, ordre});
    // Starting from 2, j takes 3, 4, 5, 6, 7, 1 and stops on returning to 2. The rank grows only
    // for open days, so ranks have no gaps.
    for (int32_t j = premier % 7 + 1; j != premier; j = j % 7 + 1)
        if (Ouvert(j)) gJours->push_back({j, ++ordre});
    gCourant = 0;
}

void CalculerRegimeHebdomadaire(const LongSet& eleves) {
    if (eleves.Nombre == 0) return;
    CreerTableRegimeHebdomadaire();
    RemplirJoursRegimeHebdomadaire();
    if (!UniteEleves().Table()) return;
    for (uint32_t i = 1; i <= eleves.Nombre; ++i) {
        const auto lu = LireEnregistrement<Eleve>(eleves[i]);
        if (!lu) continue;
        const Eleve& e = *lu;
        const uint8_t offerts = RepasDuRegime(e.AnneeCourante.Regime);
        for (JourRegimeHebdomadaire& j : *gJours) {
            // Day 2, Monday, reads byte 0 and day 1, Sunday, reads byte 6.
            const uint8_t repas = e.Repas[IndexRepasDuJour(j.Jour)];
            j.EtatMidi = Combiner(j.EtatMidi, repas & 1);
            j.EtatSoir = Combiner(j.EtatSoir, repas & 2);
            j.MidiDisponible = offerts & 1 ? 1 : 0;
            j.SoirDisponible = offerts & 2 ? 1 : 0;
        }
    }
}

int32_t NombreJoursRegimeHebdomadaire() { return gJours ? int32_t(gJours->size()) : 0; }

bool AllerAuJourRegimeHebdomadaire(int32_t ordre) {
    if (!gJours) return false;
    for (size_t i = 0; i < gJours->size(); ++i)
        if ((*gJours)[i].Ordre == ordre) {
            gCourant = i;
            return true;
        }
    return false;
}

JourRegimeHebdomadaire& JourRegimeHebdomadaireCourant() {
    if (!gJours || gCourant >= gJours->size()) {
        // Blanked at each call because the caller gets a writable reference and may have changed
        // it last time.
        gVide = {};
        return gVide;
    }
    return (*gJours)[gCourant];
}

bool EcrireEtatRepas(int repas, uint8_t valeur) {
    if (!gJours || gCourant >= gJours->size() || (repas != 1 && repas != 2)) return false;
    ((*gJours)[gCourant].*(repas == 1 ? &JourRegimeHebdomadaire::EtatMidi : &JourRegimeHebdomadaire::EtatSoir)) = valeur;
    return true;
}

bool RepasDisponibleJourCourant(int repas) {
    if (!gJours || gCourant >= gJours->size()) return false;
    const JourRegimeHebdomadaire& j = (*gJours)[gCourant];
    return repas == 1 ? j.MidiDisponible != 0 : repas == 2 ? j.SoirDisponible != 0 : false;
}

} // namespace tvl
