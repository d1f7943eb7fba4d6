/*
 * Sets up and moves the week grid of the absence screens through calls to the GrilleZoom
 * functions, and supplies the half-day marks shown with it. Roll-call marks take two steps:
 * GrilleAbsencePreparerAppels fills a file-level table for one week and one pupil, and
 * GrilleAbsenceMarqueAppel only reads it, so the table must be prepared again when the week, the
 * pupil or a roll call changes. Sanction marks are not kept here but looked up in the shared grid
 * model at each call.
 */
#include "schoollife/absence/GrilleAbsencesEcran.h"

#include <algorithm>

#include "controls/MarquesGrille.h"
#include "lessons/TvlGrille.h"
#include "tables/emploidutemps/ParcoursCours.h"
#include "tables/emploidutemps/TvlCours.h"
#include "tables/viescolaire/GrilleAbsences.h"
#include "tables/temps/PlacesHoraires.h"
#include "tables/viescolaire/TvlNatureSanction.h"

namespace tvl {

namespace {
// The morning and the afternoon of each of the seven open days at most.
std::array<uint8_t, 14> marquesAppelGrilleAbsences{};

// The full-screen grid shows more rows than the docked one.
constexpr int32_t kLignesPleinEcranGrilleAbsences = 48;
constexpr int32_t kLignesAncreeGrilleAbsences = 30;
} // namespace

GrilleAbsences& GrilleEcranAbsences() {
    // Built on the first call and kept until the program ends; callers get a reference, so a
    // change to its request is seen by all of them.
    static GrilleAbsences grille;
    return grille;
}

void GrilleAbsenceCreerGrille(std::unique_ptr<TGrilleZoom>& grille, QWidget* parent, uint8_t contenuBlocs,
                              bool pleinEcran, double date, uint32_t eleve, int32_t semaine, int32_t nombreJours) {
    GrilleZoomCreer(grille, parent, !pleinEcran, date, eleve, semaine, nombreJours, UsageGrille::GrilleAbsences);
    grille->ChangerContenuBlocs(contenuBlocs);
    const int32_t ppj = PlacesParJourGrille();
    // With 40 places a day, the docked grid shows 30 rows and the full-screen one 40; with 0
    // places it still gets one row.
    grille->SetVisibleRow(std::max(1, std::min(ppj, pleinEcran ? kLignesPleinEcranGrilleAbsences : kLignesAncreeGrilleAbsences)));
}

void GrilleAbsenceDefinirSemaine(TCustomGrilleZoom& grille, int32_t semaine, double date) {
    GrilleZoomAllerSemaine(grille, semaine, date);
}

void GrilleAbsenceAppliquerSemaines(TCustomGrilleZoom& grille, const TypeDomaineHebdomadaire& semaines) {
    // An empty set has no first week to go to, so the grid stays as it was.
    if (semaines.EstVide()) return;
    GrilleZoomAllerSemaine(grille, TMethodesDomaine::PremiereSemaine(semaines), 0);
    GrilleZoomActualiser(grille, semaines, ElevesGrilleAbsence());
}

void GrilleAbsenceDefinirEleveCours(TCustomGrilleZoom& grille, uint32_t eleve) { GrilleZoomDefinirEleve(grille, eleve); }

void GrilleAbsenceLibererGrille(std::unique_ptr<TGrilleZoom>& grille) { GrilleZoomLiberer(grille); }

uint8_t MarqueAppelDemiJournee(const std::vector<bool>& appelsFaits) {
    // This also catches an empty list, which front() and back() below could not take.
    if (std::find(appelsFaits.begin(), appelsFaits.end(), true) == appelsFaits.end()) return 0;
    const bool premier = appelsFaits.front(), dernier = appelsFaits.back();
    // Lessons between the two are not looked at: done, not done, done still gives 4.
    if (premier && dernier) return 4;
    if (premier) return 1;
    if (dernier) return 3;
    return 2;
}

void GrilleAbsencePreparerAppels(int32_t semaine) {
    // Cleared before the early return, so that marks of an earlier pupil or week don't linger.
    marquesAppelGrilleAbsences = {};
    const std::vector<uint32_t>& eleves = ElevesGrilleAbsence();
    if (eleves.size() != 1 || semaine <= 0) return;
    const uint32_t eleve = eleves.front();
    const int32_t ppj = PlacesParJourGrille(), midi = std::clamp(PremierePlaceApresMidiGrille(), 0, ppj);
    // Seven days keep the index below at 13 or less, the table's last entry.
    const int32_t jours = std::min<int32_t>(NombreJoursOuvres(), 7);
    for (int32_t jour = 0; jour < jours; ++jour) {
        for (int32_t demi = 0; demi < 2; ++demi) {
            // With 10 places a day and midi at 4, day 2 covers places 20 to 23, then 24 to 29.
            const int32_t debut = jour * ppj + (demi == 0 ? 0 : midi), fin = jour * ppj + (demi == 0 ? midi : ppj);
            // the lessons in time order: a lesson over several places counts once
            std::vector<uint32_t> lecons;
            for (int32_t p = debut; p < fin; ++p) {
                const uint32_t cours = TrouverCoursEleveAPlace(eleve, p, semaine);
                // Only the last lesson kept is compared, so places A, A, free, A give one entry
                // but A, B, A give three.
                if (cours != 0 && (lecons.empty() || lecons.back() != cours)) lecons.push_back(cours);
            }
            if (lecons.empty()) continue;
            std::vector<bool> faits;
            for (uint32_t cours : lecons) faits.push_back(EstSemaineAppelFaiteDuCours(cours, semaine));
            marquesAppelGrilleAbsences[size_t(jour * 2 + demi)] = MarqueAppelDemiJournee(faits);
        }
    }
}

uint8_t GrilleAbsenceMarqueAppel(int32_t placeSemaine) {
    const int32_t ppj = PlacesParJourGrille();
    if (placeSemaine < 0 || ppj <= 0) return 0;
    const int32_t jour = placeSemaine / ppj;
    if (jour >= 7) return 0;
    const int32_t demi = placeSemaine % ppj >= PremierePlaceApresMidiGrille() ? 1 : 0;
    return marquesAppelGrilleAbsences[size_t(jour * 2 + demi)];
}

uint8_t GrilleAbsenceMarqueSanction(int32_t placeSemaine) {
    const int32_t ppj = PlacesParJourGrille();
    // Tested first because only an open day's index can be converted to a calendar day.
    if (placeSemaine < 0 || ppj <= 0 || placeSemaine / ppj >= NombreJoursOuvres()) return 0;
    // the marks are kept by calendar day of the week, the places by open day
    const int32_t jour = ConvertirJourOuvreEnDecalage(placeSemaine / ppj);
    const int32_t demi = placeSemaine % ppj >= PremierePlaceApresMidiGrille() ? 1 : 0;
    const uint8_t codes[3] = {MarqueSanctionGrille(GrilleEcranAbsences(), kSanctionExclusionTemporaire, jour, demi),
                              MarqueSanctionGrille(GrilleEcranAbsences(), kSanctionExclusionDefinitive, jour, demi),
                              MarqueSanctionGrille(GrilleEcranAbsences(), kSanctionPropre, jour, demi)};
    return CodeSanctionJour(codes);
}

} // namespace tvl
