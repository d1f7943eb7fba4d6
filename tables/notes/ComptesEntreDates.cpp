#include "tables/notes/ComptesEntreDates.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "tables/viescolaire/ComptesAbsences.h"
#include "tables/viescolaire/ExclusionsCours.h"
#include "tables/temps/PlacesHoraires.h"
#include "tables/viescolaire/TvlAbsence.h"
#include "tables/structure/TvlClasses.h"
#include "tables/Referentiels.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/viescolaire/TvlRetard.h"
#include "tables/notes/TvlNotesDEleve.h"
#include "tables/viescolaire/TvlPunition.h"
#include "tables/viescolaire/TvlSanction.h"

namespace tvl {

namespace {

// The places of the whole days; False when the last day is before the grid's origin.
bool PlageComptesEntreDates(double debut, double fin, uint32_t& de, uint32_t& a) {
    if (!(debut <= fin)) return false;
    uint32_t lendemain = 0;
    if (!EssayerConvertirDateEnPlace(std::trunc(fin) + 1, lendemain) || lendemain == 0) return false;
    a = lendemain - 1;
    if (!EssayerConvertirDateEnPlace(debut, de)) de = 0;
    return true;
}

int64_t CentiemesEleve(bool justifiees, uint32_t de, uint32_t a) {
    FiltreAbsences filtre;
    filtre.Recevables = justifiees ? 1 : 3;
    return std::llround(double(EleveCompterDJBulletin(de, a, filtre)) * 100);
}

// Each pupil of the current class over the range, made current in turn.
template <class F>
void SurElevesClasse(double debut, double fin, F f) {
    TTableStockage* classes = UniteClasses().Table();
    TTableStockage* eleves = UniteEleves().Table();
    if (!classes || !eleves) return;
    std::vector<uint32_t> liste = ElevesDeClasseEntreDates(StockageNumeroRecordCourant(classes), debut, fin);
    std::sort(liste.begin(), liste.end());
    liste.erase(std::unique(liste.begin(), liste.end()), liste.end());
    TPositionSauvee position(eleves);
    for (uint32_t eleve : liste)
        if (StockageAllerAuRecord(eleves, eleve)) f();
}

} // namespace

float CompterAbsencesEleveEntreDates(bool justifieesSeulement, double debut, double fin) {
    uint32_t de = 0, a = 0;
    if (!PlageComptesEntreDates(debut, fin, de, a)) return 0;
    return float(CentiemesEleve(justifieesSeulement, de, a)) / 100;
}

uint32_t CompterRetardsEleveEntreDates(double debut, double fin) {
    uint32_t de = 0, a = 0;
    if (!PlageComptesEntreDates(debut, fin, de, a)) return 0;
    return CompterParcours([=](RappelRetard rappel, void* d) { return EleveParcourirRetardsEntrePlaces(de, a, rappel, d); });
}

uint32_t CompterCoursManquesEleveEntreDates(double debut, double fin) {
    uint32_t de = 0, a = 0;
    if (!PlageComptesEntreDates(debut, fin, de, a)) return 0;
    return EleveCompterPlacesCoursManquees(de, a);
}

float CompterAbsencesClasseEntreDates(bool justifieesSeulement, double debut, double fin) {
    uint32_t de = 0, a = 0;
    if (!PlageComptesEntreDates(debut, fin, de, a)) return 0;
    int64_t n = 0;
    SurElevesClasse(debut, fin, [&] { n += CentiemesEleve(justifieesSeulement, de, a); });
    return float(n) / 100;
}

uint32_t CompterRetardsClasseEntreDates(double debut, double fin) {
    uint32_t n = 0;
    SurElevesClasse(debut, fin, [&] { n += CompterRetardsEleveEntreDates(debut, fin); });
    return n;
}

uint32_t CompterCoursManquesClasseEntreDates(double debut, double fin) {
    uint32_t de = 0, a = 0;
    if (!PlageComptesEntreDates(debut, fin, de, a)) return 0;
    uint32_t n = 0;
    SurElevesClasse(debut, fin, [&] { n += EleveCompterPlacesCoursManquees(de, a); });
    return n;
}

uint32_t EleveEvenementsEntreDates(double debut, double fin) {
    if (NumeroCourant(UniteEleves()) == 0 || !(debut <= fin)) return 0;
    uint32_t evenements = 0;
    uint32_t de = 0, a = 0;
    if (PlageComptesEntreDates(debut, fin, de, a) && EleveEstAbsentEntrePlaces(de, a)) evenements |= kEvenementsAbsences;
    if (NotesDEleveCompterEntreDates(debut, fin) != 0) evenements |= kEvenementsNotes;
    if (EleveCompterPunitions(debut, fin) != 0) evenements |= kEvenementsPunitions;
    if (EleveCompterSanctions(debut, fin) != 0) evenements |= kEvenementsSanctions;
    if (EleveCompterExclusionsEntreDates(std::trunc(debut), std::trunc(fin)) != 0) evenements |= kEvenementsExclusions;
    return evenements;
}

} // namespace tvl
