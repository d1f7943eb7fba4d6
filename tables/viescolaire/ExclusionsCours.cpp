/*
 * Handles course exclusions, which are punishments of one particular nature: finding, counting and
 * walking them, editing them from the weekly grid, and renumbering their places when the grid or
 * its origin changes. Many functions take their pupil from the cursor of the pupils table, and
 * several leave the punishments' cursor on the exclusion found for the next step to use. Searches
 * first list record numbers and then visit them, so that a record can be changed or deleted during
 * a visit.
 */
#include "tables/viescolaire/ExclusionsCours.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "objectdb/Traduction.h"
#include "recordstore/NetQa.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/temps/DureesPlaces.h"
#include "tables/temps/PlacesHoraires.h"
#include "tables/EvenementsEnregistrements.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/viescolaire/TvlNaturePunition.h"

namespace tvl {

namespace {

TTableStockage* T_ExclusionsCours() { return UnitePunitions().Table(); }
// This is the current record itself, by reference: writing its fields sets the key of a search, so
// callers that must keep their place save the position first.
Punition& C_ExclusionsCours() { return PunitionCourante(); }
uint32_t NumeroExclusionsCours() { return T_ExclusionsCours() ? StockageNumeroRecordCourant(T_ExclusionsCours()) : 0; }
TTableStockage* TE_ExclusionsCours() { return UniteEleves().Table(); }
// The pupil that the walks, the count and the grid functions below work on; 0 when there is none,
// which gives them an empty list.
uint32_t ElevePointeExclusionsCours() { return TE_ExclusionsCours() ? StockageNumeroRecordCourant(TE_ExclusionsCours()) : 0; }
uint32_t NatureExclusion() { return NaturePunitionDeGenre(kGenrePunitionExclusion); }

// The pupil's punishments of one nature by date asked (index 4), listed first.
std::vector<uint32_t> DeNature(uint32_t eleve, uint32_t nature) {
    std::vector<uint32_t> v;
    if (!T_ExclusionsCours() || eleve == 0 || nature == 0) return v;
    TPositionSauvee position(T_ExclusionsCours());
    C_ExclusionsCours().Eleve = eleve;
    C_ExclusionsCours().Nature = nature;
    // A date below any real one makes the search land on the pupil's first punishment of that
    // nature.
    C_ExclusionsCours().DateDemande = -1e300;
    StockageChercherCle(T_ExclusionsCours(), 4);
    // Any status above 0 will do, since an exact match on that date is not expected. The index
    // keeps one pupil and nature together, so the first record with another pupil or nature ends
    // the list.
    for (bool ok = StockageStatut > 0; ok && C_ExclusionsCours().Eleve == eleve && C_ExclusionsCours().Nature == nature; ok = StockageAllerAuSuivant(T_ExclusionsCours(), 4))
        v.push_back(NumeroExclusionsCours());
    return v;
}

// The walk rule: the record current for the callback, which may delete it; cursor kept.
template <class Retenir>
bool VisiterExclusionsCours(const std::vector<uint32_t>& liste, Retenir retenir, RappelPunition rappel, void* donnees) {
    if (!T_ExclusionsCours()) return false;
    TPositionSauvee position(T_ExclusionsCours());
    // A record deleted since the list was made can no longer be reached and is passed over. The
    // first true from the callback stops the walk and becomes the result.
    for (uint32_t n : liste)
        if (StockageAllerAuRecord(T_ExclusionsCours(), n) && retenir() && rappel(donnees)) return true;
    return false;
}

// The first listed exclusion the test accepts, made current (the cursor stays there).
template <class Test>
uint32_t PremiereExclusionsCours(const std::vector<uint32_t>& liste, Test test) {
    // When nothing is accepted the cursor stays on the last record reached, not where it was
    // before; callers that care save it.
    for (uint32_t n : liste)
        if (StockageAllerAuRecord(T_ExclusionsCours(), n) && test()) return n;
    return 0;
}

int32_t PlaceSemaineDe(int32_t place, int32_t& semaine) {
    bool ouvre = false;
    return ConvertirPlaceEnPlaceSemaine(uint32_t(place), semaine, ouvre);
}

bool CoursA(uint32_t eleve, int32_t placeSemaine, int32_t semaine) {
    return CoursEleveAPlaceSemaine(eleve, placeSemaine, semaine).Cours != 0;
}

bool MemeCreneau(uint32_t nature, uint32_t eleve, uint32_t ignorer, uint32_t& trouvee, double date, int32_t creneau) {
    // Cleared before the checks, so the caller never reads an older number after a false.
    trouvee = 0;
    if (eleve == 0 || date == 0.0 || !T_ExclusionsCours()) return false;
    TPositionSauvee position(T_ExclusionsCours());
    trouvee = PremiereExclusionsCours(DeNature(eleve, nature), [&] {
        // The record to ignore is typically the one being edited, which would otherwise clash with
        // itself. A slot of 0 accepts the whole day.
        return NumeroExclusionsCours() != ignorer && C_ExclusionsCours().DateExecution == date && (creneau == 0 || C_ExclusionsCours().PlaceExecution == creneau);
    });
    return trouvee != 0;
}

// A new exclusion of the pupil at the place; with `deriver`, its course data computed.
void Creer(uint32_t eleve, uint32_t objet, uint32_t place, int32_t duree, const CoursExclusion& cours, bool deriver) {
    Punition r;
    PunitionVider(r);
    r.Eleve = eleve;
    r.ObjetDossier = objet;
    r.PlaceExclusion = int32_t(place);
    // The date asked comes from the place, so the search by day and the search by place agree on a
    // new exclusion.
    r.DateDemande = ConvertirPlaceEnDate(place);
    r.Nature = NatureExclusion();
    r.Duree = duree;
    // The timetable's slot names no teacher: the comment says the course without names.
    if (cours.Cours != 0) r.Commentaire.Affecter(TraduireCle("TvlEvenementExclusionDuCours") + " ");
    PunitionCreer(r, deriver);
}

} // namespace

bool EleveParcourirExclusions(RappelPunition rappel, void* donnees) {
    return VisiterExclusionsCours(DeNature(ElevePointeExclusionsCours(), NatureExclusion()), [] { return true; }, rappel, donnees);
}

bool EleveParcourirExclusionsEntrePlaces(RappelPunition rappel, void* donnees, int32_t premiere, int32_t derniere) {
    // Only the starting place is tested, both bounds included: for 10 to 12, an exclusion starting
    // at 9 and lasting 3 is not given.
    return VisiterExclusionsCours(DeNature(ElevePointeExclusionsCours(), NatureExclusion()),
                   [=] { return C_ExclusionsCours().PlaceExclusion >= premiere && C_ExclusionsCours().PlaceExclusion <= derniere; }, rappel, donnees);
}

bool EleveParcourirExclusionsDuJour(RappelPunition rappel, void* donnees, double date) {
    return VisiterExclusionsCours(DeNature(ElevePointeExclusionsCours(), NatureExclusion()), [=] { return C_ExclusionsCours().DateDemande == date; }, rappel, donnees);
}

uint32_t EleveCompterExclusionsEntreDates(double de, double a) {
    uint32_t n = 0;
    if (!T_ExclusionsCours()) return 0;
    TPositionSauvee position(T_ExclusionsCours());
    for (uint32_t p : DeNature(ElevePointeExclusionsCours(), NatureExclusion())) {
        // A negative place means no place; cast to unsigned it would become a huge one and give a
        // meaningless day.
        if (!StockageAllerAuRecord(T_ExclusionsCours(), p) || C_ExclusionsCours().PlaceExclusion < 0) continue;
        const double jour = ConvertirPlaceEnDate(uint32_t(C_ExclusionsCours().PlaceExclusion));
        if (jour >= de && jour <= a) ++n;
    }
    return n;
}

uint32_t EleveExclusionPendantCours(uint32_t cours, uint32_t eleve, int32_t semaine) {
    int32_t duree = 0, placeSemaine = 0;
    if (!T_ExclusionsCours()) return 0;
    TPositionSauvee position(T_ExclusionsCours());
    // The detailed search leaves the cursor on the exclusion. Its number is read for the return
    // value before the saved position is restored.
    if (!EleveExclusionPendantCoursDetail(cours, eleve, semaine, duree, placeSemaine)) return 0;
    return NumeroExclusionsCours();
}

// Saves no position: on success the cursor stays on the exclusion, which the short form above
// relies on. The two outputs are written only then.
bool EleveExclusionPendantCoursDetail(uint32_t cours, uint32_t eleve, int32_t semaine, int32_t& duree, int32_t& placeSemaine) {
    if (cours == 0 || eleve == 0 || semaine == 0 || !T_ExclusionsCours()) return false;
    const CoursExclusion c = CoursEleveDansSemaine(eleve, cours, semaine);
    if (c.Cours == 0) return false;
    const int32_t premiere = int32_t(ConvertirPlaceSemaineEnPlace(c.PlaceSemaine, semaine));
    // The last place is included, hence the minus 1: a course at week place 12 lasting 2 covers 12
    // and 13, and an exclusion starting at either belongs to it.
    const int32_t derniere = int32_t(ConvertirPlaceSemaineEnPlace(c.PlaceSemaine + c.Duree - 1, semaine));
    if (!PremiereExclusionsCours(DeNature(eleve, NatureExclusion()),
                  [&] { return C_ExclusionsCours().PlaceExclusion >= premiere && C_ExclusionsCours().PlaceExclusion <= derniere; }))
        return false;
    duree = C_ExclusionsCours().Duree;
    int32_t s = 0;
    placeSemaine = PlaceSemaineDe(C_ExclusionsCours().PlaceExclusion, s);
    return true;
}

// On success the punishments' cursor is on the exclusion, which callers read at once. On failure
// it may have moved too, so it has to be saved outside.
bool EleveExclusionAPlace(uint32_t place) {
    const uint32_t eleve = ElevePointeExclusionsCours();
    if (!T_ExclusionsCours() || eleve == 0) return false;
    int32_t semaine = 0;
    const int32_t placeSemaine = PlaceSemaineDe(int32_t(place), semaine);
    const CoursExclusion c = CoursEleveAPlaceSemaine(eleve, placeSemaine, semaine);
    // During a course, an exclusion starting anywhere in that course counts for each of its
    // places, whatever its duration; the searches below are then not tried.
    if (c.Cours != 0) {
        const uint32_t n = EleveExclusionPendantCours(c.Cours, eleve, semaine);
        // The search by course puts the cursor back, so the exclusion has to be reached again.
        return n != 0 && StockageAllerAuRecord(T_ExclusionsCours(), n);
    }
    const uint32_t nature = NatureExclusion();
    if (nature == 0) return false;
    C_ExclusionsCours().Eleve = eleve;
    C_ExclusionsCours().Nature = nature;
    C_ExclusionsCours().PlaceExclusion = int32_t(place);
    // Without a course, an exclusion starting exactly at the place is looked up by key; only
    // status 1 is an exact match.
    StockageChercherCle(T_ExclusionsCours(), 5);
    if (StockageStatut == 1) return true;
    const double jour = ConvertirPlaceEnDate(place);
    // Otherwise one of the same day that spans the place is taken: starting at 10 and lasting 3,
    // it holds 10, 11 and 12 but not 13. The 64-bit sums avoid mixing signed and unsigned places.
    return PremiereExclusionsCours(DeNature(eleve, nature), [&] {
               return C_ExclusionsCours().DateDemande == jour && int64_t(place) >= C_ExclusionsCours().PlaceExclusion &&
                      int64_t(place) <= int64_t(C_ExclusionsCours().PlaceExclusion) + C_ExclusionsCours().Duree - 1;
           }) != 0;
}

bool ElevesExclusAPlace(const LongSet& eleves, uint32_t place, bool verifierEtendue) {
    if (!TE_ExclusionsCours() || !T_ExclusionsCours()) return false;
    TPositionSauvee position(TE_ExclusionsCours());
    TPositionSauvee punitions(T_ExclusionsCours());
    // The set is numbered from 1, so the last index is Nombre itself.
    for (uint32_t i = 1; i <= eleves.Nombre; ++i) {
        if (!StockageAllerAuRecord(TE_ExclusionsCours(), eleves[i]) || !EleveExclusionAPlace(place)) continue;
        if (!verifierEtendue) return true;
        // The strict form also wants the place within the exclusion's own duration: in a course on
        // 12 and 13, an exclusion at 12 lasting 1 answers for 13 in the loose form but not in this
        // one. A duration of 0 spans no place.
        if (int64_t(place) >= C_ExclusionsCours().PlaceExclusion && int64_t(place) <= int64_t(C_ExclusionsCours().PlaceExclusion) + C_ExclusionsCours().Duree - 1) return true;
    }
    return false;
}

void ExclusionsVoisines(int32_t a, int32_t semaine, uint32_t& avant, uint32_t& apres) {
    avant = apres = 0;
    const uint32_t eleve = ElevePointeExclusionsCours();
    if (!T_ExclusionsCours() || eleve == 0) return;
    TPositionSauvee position(T_ExclusionsCours());
    const int32_t ppj = PlacesParJourGrille();
    const uint32_t place = ConvertirPlaceSemaineEnPlace(a, semaine);
    // A neighbour counts only where the pupil has no course, and the first slot of a day does not
    // look back to the day before unless its place counts as afternoon.
    if ((a % ppj != 0 || EstPlaceApresMidi(place)) && a > 0 && !CoursA(eleve, a - 1, semaine) &&
        EleveExclusionAPlace(ConvertirPlaceSemaineEnPlace(a - 1, semaine)))
        avant = NumeroExclusionsCours();
    // The last slot of a day has no neighbour after it: with 10 places a day, 19 is not joined to
    // 20.
    if ((a + 1) % ppj != 0 && !CoursA(eleve, a + 1, semaine) && EleveExclusionAPlace(ConvertirPlaceSemaineEnPlace(a + 1, semaine)))
        apres = NumeroExclusionsCours();
}

void ExclusionsJoindre(uint32_t avant, uint32_t apres, uint32_t place, uint32_t objet) {
    if (!T_ExclusionsCours()) return;
    TPositionSauvee position(T_ExclusionsCours());
    if (avant != 0 && StockageAllerAuRecord(T_ExclusionsCours(), avant)) {
        // The clicked place fills the gap, so the first exclusion takes in that place and the
        // whole of the second: 10 lasting 2, place 12, then 13 lasting 3 give 2 + 1 + 3 = 6, from
        // 10 to 15.
        const int32_t ajout = apres != 0 ? PunitionDonnerDuree(apres) + 1 : 1;
        PunitionModifierDuree(C_ExclusionsCours().Duree + ajout);
        if (objet != C_ExclusionsCours().ObjetDossier) PunitionModifierObjetDossier(objet);
        // Deleted only after its duration has been read and the first exclusion extended.
        if (apres != 0) PunitionsSupprimerParNumero(apres);
        return;
    }
    if (apres != 0 && StockageAllerAuRecord(T_ExclusionsCours(), apres)) {
        // With only a following exclusion, its start moves back to the clicked place and the
        // duration grows by one, so its end stays put.
        PunitionModifierPlaceDureeExclusion(int32_t(place), C_ExclusionsCours().Duree + 1);
        if (objet != C_ExclusionsCours().ObjetDossier) PunitionModifierObjetDossier(objet);
    }
}

void ExclusionModifierSurGrille(int32_t a, uint32_t objet, int32_t semaine, bool retirer) {
    if (!T_ExclusionsCours() || NumeroExclusionsCours() == 0) return;
    // Another object comes before everything else: the click then only changes the object, even
    // when removal was asked, and the places stay as they are.
    if (objet != C_ExclusionsCours().ObjetDossier) {
        PunitionModifierObjetDossier(objet);
        return;
    }
    int32_t s = 0;
    const int32_t e = PlaceSemaineDe(C_ExclusionsCours().PlaceExclusion, s);
    const int32_t d = C_ExclusionsCours().Duree;
    // With an exclusion at 10 lasting 3: a click at 10 deletes it; at 8 it starts at 8 and lasts
    // 5, keeping its end; at 11 it is cut to 1, ending before the click; at 13 it grows to 4, the
    // clicked place included.
    if (retirer || a == e)
        PunitionSupprimer();
    else if (a < e)
        PunitionModifierPlaceDureeExclusion(int32_t(ConvertirPlaceSemaineEnPlace(a, semaine)), d + (e - a));
    else if (a < e + d)
        PunitionModifierDuree(a - e);
    else
        PunitionModifierDuree(a - e + 1);
}

void ExclusionsAppliquerSurGrille(const LongSet& eleves, int32_t a, int32_t p, uint32_t objet, int32_t semaine, bool retirer) {
    if (!T_ExclusionsCours() || !TE_ExclusionsCours() || eleves.Nombre == 0) return;
    TPositionSauvee position(TE_ExclusionsCours());
    const uint32_t place = ConvertirPlaceSemaineEnPlace(a, semaine);
    // One excluded pupil is enough to make this an edit: those with an exclusion at the place are
    // changed and the others are left alone. Only when none has one are exclusions created or
    // joined.
    if (ElevesExclusAPlace(eleves, place, false)) {
        for (uint32_t i = 1; i <= eleves.Nombre; ++i)
            if (StockageAllerAuRecord(TE_ExclusionsCours(), eleves[i]) && EleveExclusionAPlace(place))
                ExclusionModifierSurGrille(a, objet, semaine, retirer);
        return;
    }
    for (uint32_t i = 1; i <= eleves.Nombre; ++i) {
        const uint32_t eleve = eleves[i];
        if (!StockageAllerAuRecord(TE_ExclusionsCours(), eleve)) continue;
        const CoursExclusion c = CoursEleveAPlaceSemaine(eleve, a, semaine);
        // Without an end place, a click on a course excludes from that course: neighbours are not
        // looked at, and the duration of 0 is left to the derivation.
        if (p == 0 && c.Cours != 0) {
            Creer(eleve, objet, place, 0, c, true);
            continue;
        }
        uint32_t avant = 0, apres = 0;
        ExclusionsVoisines(a, semaine, avant, apres);
        if (avant != 0 || apres != 0)
            ExclusionsJoindre(avant, apres, place, objet);
        else if (p != 0)
            Creer(eleve, objet, place, a < p ? p - a : 0, c, false);
        else
            Creer(eleve, objet, place, 0, c, true);
    }
}

bool EleveRetenueMemeCreneau(uint32_t eleve, uint32_t ignorer, uint32_t& trouvee, double date, int32_t creneau) {
    return MemeCreneau(NaturePunitionDeGenre(kGenrePunitionRetenue), eleve, ignorer, trouvee, date, creneau);
}

bool EleveTIGMemeCreneau(uint32_t eleve, uint32_t ignorer, uint32_t& trouvee, double date, int32_t creneau) {
    return MemeCreneau(NaturePunitionDeGenre(kGenrePunitionTIG), eleve, ignorer, trouvee, date, creneau);
}

namespace {

// Lists the punishments of every nature, so callers test the kind themselves. Numbers are taken
// before any change, because moving a place or date could reorder the records under a running
// walk.
std::vector<uint32_t> ToutesExclusionsCours() {
    std::vector<uint32_t> v;
    ParcourirNumeros(T_ExclusionsCours(), [&] {
        v.push_back(NumeroExclusionsCours());
        return false;
    });
    return v;
}

} // namespace

void PunitionsConvertirPlacesGrilleHoraire(int32_t ancienneMinutes, int32_t anciennesPlaces) {
    // The old sizes must be positive: the number of places is a divisor below.
    if (!T_ExclusionsCours() || ancienneMinutes <= 0 || anciennesPlaces <= 0) return;
    const int32_t minutes = GrilleHoraireBase.MinutesParPlace > 0 ? GrilleHoraireBase.MinutesParPlace : 1;
    const int32_t places = PlacesParJourGrille();
    TCrochetTable crochet;
    TPositionSauvee position(T_ExclusionsCours());
    for (uint32_t n : ToutesExclusionsCours()) {
        if (!StockageAllerAuRecord(T_ExclusionsCours(), n)) continue;
        if (PunitionDonnerGenre() == kGenrePunitionExclusion) {
            const int32_t ancienne = std::max(C_ExclusionsCours().PlaceExclusion, 0);
            // The old place is split into a day and minutes within it. From 10 places of 60
            // minutes to 20 of 30, with no shift of the day's start, place 23 is day 2, minute
            // 180, so slot 6 and new place 46.
            const int32_t jour = ancienne / anciennesPlaces;
            int32_t m = (ancienne % anciennesPlaces) * ancienneMinutes + MinutesDebutJourneeDeplace();
            // A start beyond the new day falls back to its last slot, which also leaves room for
            // the one place that the clamp on the end requires.
            if (m >= places * minutes) m = (places - 1) * minutes;
            if (m < 0) m = 0;
            // the places it lasts cover the same time, at least one, within the day
            const int32_t debut = m / minutes, duree = C_ExclusionsCours().Duree;
            // The end is rounded up so that no time is lost: from minute 180, two places of 60
            // minutes end at 300, slot 10, a duration of 4.
            const int32_t fin = std::clamp((m + duree * ancienneMinutes + minutes - 1) / minutes, debut + 1, places);
            // A duration of 0 is kept as it is rather than raised to one place.
            PunitionModifierPlaceDureeExclusion(debut + jour * places, duree > 0 ? fin - debut : duree);
        } else if (C_ExclusionsCours().PlaceExecution > 0) {
            // a slot counted from 1: its start from the day's start keeps its time; one past the day
            // stays the end of the day
            const int32_t debut = std::max((C_ExclusionsCours().PlaceExecution - 1) * ancienneMinutes + MinutesDebutJourneeDeplace(), 0);
            // With the same grids, slot 4 starts at minute 180 and becomes 180 / 30 + 1 = 7; a
            // start past the day gives 21, one beyond the 20 slots.
            PunitionModifierPlaceExecution(debut >= places * minutes ? places + 1 : debut / minutes + 1);
        }
    }
}

void PunitionsDecalerOrigine(double ancienne) {
    const double origine = OrigineGrille();
    if (!T_ExclusionsCours() || PunitionsNombre() == 0 || origine == ancienne) return;
    const int32_t ppj = PlacesParJourGrille();
    // Places count from the origin, so they shift by whole days of places: an origin 7 days later
    // with 20 places a day takes away 140, and place 150 becomes 10.
    const int32_t decalage = int32_t(std::trunc((origine - ancienne) * ppj));
    TCrochetTable crochet;
    TPositionSauvee position(T_ExclusionsCours());
    for (uint32_t n : ToutesExclusionsCours()) {
        if (!StockageAllerAuRecord(T_ExclusionsCours(), n)) continue;
        // A request dated before the new origin is brought up to it, and nothing more is done to
        // that record here.
        if (C_ExclusionsCours().DateDemande < origine) {
            PunitionModifierDateDemande(origine);
            continue;
        }
        // Only exclusions hold a place counted from the origin; the slot of other punishments is
        // counted within its day and does not move.
        if (PunitionDonnerGenre() != kGenrePunitionExclusion) continue;
        int64_t place = int64_t(C_ExclusionsCours().PlaceExclusion) - decalage;
        // A place outside the year of the new grid goes to its first place instead of staying out
        // of range.
        if (place < 0 || place > int64_t(ppj) * 364) place = 0;
        // the same course renumbered: its duration and requesters stay
        PunitionModifierPlaceDureeExclusion(int32_t(place), C_ExclusionsCours().Duree);
    }
}

void InitialiserExclusionsCours() {
    // The count works on the current pupil, so this moves there first and then restores the cursor
    // for whoever asked. The name given here is the key used to unsubscribe.
    AbonnerCompteEleve("ExclusionsCours", DonneeEleve::Exclusions, [](uint32_t eleve, double de, double a) {
        TTableStockage* eleves = UniteEleves().Table();
        // The 0u matches the unsigned count, since the lambda's returns must all deduce the same
        // type.
        if (!eleves) return 0u;
        TPositionSauvee position(eleves);
        return StockageAllerAuRecord(eleves, eleve) ? EleveCompterExclusionsEntreDates(de, a) : 0u;
    });
}

// Must use the same name as the subscription, or the subscription would remain.
void FinaliserExclusionsCours() { EvenementsEnregistrements.Desabonner("ExclusionsCours"); }

} // namespace tvl
