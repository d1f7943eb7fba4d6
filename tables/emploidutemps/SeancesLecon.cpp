/*
 * Finds the lesson before or after a given course occurrence. ChercherSeance does the week-by-week
 * walk in both directions, and the DateSeance functions are thin calls to it that fix the
 * direction, the rank and the treatment of cancelled weeks. TrouverSeancePrecedente works
 * differently: it first collects the matching courses of a class, then tests their week sets
 * backwards. SeancePrecedente turns the result of the backward walk into a range of absolute
 * places. Results come back through reference parameters, with course 0 or date 0 meaning that
 * nothing was found.
 */
#include "tables/emploidutemps/SeancesLecon.h"

#include <optional>
#include <tuple>
#include <vector>

#include "tables/emploidutemps/ParcoursCours.h"
#include "tables/emploidutemps/SemainesCours.h"
#include "tables/emploidutemps/TvlCours.h"
#include "tables/emploidutemps/TvlRelationCoursProfesseur.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/temps/PlacesHoraires.h"

namespace tvl {

namespace {

// The course's place counts within a week, so it is first combined with the week into a place of
// the year, then turned into a date.
double DateSeanceLecon(const Cours& c, int32_t semaine) {
    return ConvertirPlaceEnDate(ConvertirPlaceSemaineEnPlace(int32_t(c.Place), semaine));
}

// The first day of a week and the last day of another.
double PremierJourSemaineLecon(int32_t semaine) { return ConvertirPlaceEnDate(uint32_t(semaine - 1) * uint32_t(PlacesParSemaineGrille())); }

} // namespace

// Walks the teacher's lessons of the subject one window at a time, filters them in the callback,
// and moves on by one week when the window yields nothing. semaine is written only on success,
// whereas coursTrouve is reset to 0 at the start, so a caller must test coursTrouve or the date
// before using semaine.
double ChercherSeance(const TypeDomaineHebdomadaire& semaines, const TypeDomaineHebdomadaire& origine, uint32_t cours,
                      uint32_t professeur, bool avecAnnulees, int32_t rang, bool memeJour, int32_t& semaine, uint32_t& coursTrouve,
                      bool suivante, bool premiereTrouvee) {
    coursTrouve = 0;
    const std::optional<Cours> c = LireEnregistrement<Cours>(cours);
    if (!c || !UniteCours().Table()) return 0;
    // The walk and its callback use the course table's current record; this puts the caller's
    // position back on return.
    TPositionSauvee position(UniteCours().Table());
    const uint32_t prof = EstProfesseurDuCoursDonne(professeur, cours) ? professeur : LirePremierProfesseurCours(cours);
    const double d = DateSeanceLecon(*c, TMethodesDomaine::PremiereSemaine(origine));
    const uint32_t ppj = uint32_t(PlacesParJourGrille());
    TypeDomaineHebdomadaire s = semaines;
    // One week at a time, as far as week 1 or 52: the first week with an answer ends the search.
    for (;;) {
        const int32_t w = TMethodesDomaine::PremiereSemaine(s);
        if (w < 1) return 0;
        const bool memes = s == origine;
        // The place limit f holds only in the weeks of the origin. In another week -1 switches it
        // off, because there a lesson at a lower place is still later (or earlier) by its week.
        const int64_t f = memes ? int64_t(c->Place) : -1;
        double debut = PremierJourSemaineLecon(w), fin = PremierJourSemaineLecon(TMethodesDomaine::DerniereSemaine(s)) + 6;
        // The window is cut to the origin's day, not to its place, so lessons on the wrong side of
        // that day remain in it and are dropped by the comparison with f below.
        if (memes && suivante) debut = d;
        if (memes && !suivante) fin = d;
        int32_t k = 0;
        ParcourirSeancesProfesseurMatiereOrdonnees(
            prof, c->Matiere,
            [&](int32_t wk) {
                const Cours& x = CoursCourant();
                const uint32_t n = CoursNumeroCourant();
                // Going back, avecAnnulees plays no part: a cancelled occurrence is kept unless a
                // replacement course of this teacher covers it.
                if (EstSeanceAnnuleeOuRemplacee(n, wk) &&
                    ((suivante && !avecAnnulees) || ExisteCoursRemplacementSurCours(n, wk, prof, 0)))
                    return false;
                if (x.Classe != c->Classe || x.Groupe != c->Groupe) return false;
                if (!memeJour && DateSeanceLecon(x, wk) == d) return false;
                // Once premiereTrouvee is set, neither the place limit nor the rank applies, and
                // the first lesson that passed the earlier tests is taken.
                if (!premiereTrouvee) {
                    if (suivante) {
                        if (f != -1 && int64_t(x.Place) <= f) return false;
                        // Counts the occurrences passed over in this window. With rang 2 and one
                        // lesson a week, the next two weeks use up one each and the third one's
                        // lesson is returned.
                        if (k < rang) {
                            ++k;
                            return false;
                        }
                    } else if (f != -1 && int64_t(x.Place) >= f) {
                        return false;
                    }
                }
                coursTrouve = n;
                semaine = wk;
                return true;
            },
            ConvertirDateEnPlace(debut), ConvertirDateEnPlace(fin) + ppj - 1, !suivante);
        if (coursTrouve != 0) {
            const std::optional<Cours> t = LireEnregistrement<Cours>(coursTrouve);
            return t ? DateSeanceLecon(*t, semaine) : 0;
        }
        if (suivante ? w >= 52 : w <= 1) return 0;
        s = SemaineSeule(suivante ? w + 1 : w - 1);
        if (suivante) {
            // k never exceeds rang, so the remainder stays at 0 or above and carries over to the
            // next week. At 0 there is nothing left to skip.
            rang -= k;
            premiereTrouvee = premiereTrouvee || rang == 0;
        } else {
            premiereTrouvee = true;
        }
    }
}

// The starting weeks also serve as the origin, so the search begins just after the course's own
// place. Cancelled occurrences without a replacement count.
double DateSeanceSuivante(const TypeDomaineHebdomadaire& semaines, uint32_t cours, uint32_t professeur, uint32_t& coursTrouve,
                          bool memeJour) {
    int32_t semaine = 0;
    return ChercherSeance(semaines, semaines, cours, professeur, true, 0, memeJour, semaine, coursTrouve, true, false);
}

double DateSeanceSuivanteSelon(const TypeDomaineHebdomadaire& semaines, uint32_t cours, uint32_t professeur, bool avecAnnulees) {
    return DateNiemeSeanceSuivante(semaines, cours, professeur, 0, avecAnnulees);
}

double DateNiemeSeanceSuivante(const TypeDomaineHebdomadaire& semaines, uint32_t cours, uint32_t professeur, int32_t rang,
                               bool avecAnnulees) {
    int32_t semaine = 0;
    uint32_t trouve = 0;
    return ChercherSeance(semaines, semaines, cours, professeur, avecAnnulees, rang, false, semaine, trouve, true, false);
}

// Passing true for avecAnnulees has no effect here, since ChercherSeance reads it only when going
// forward.
double DateSeancePrecedenteSemaine(const TypeDomaineHebdomadaire& semaines, uint32_t cours, uint32_t professeur,
                                   uint32_t& coursTrouve, bool memeJour, int32_t& semaine) {
    return ChercherSeance(semaines, semaines, cours, professeur, true, 0, memeJour, semaine, coursTrouve, false, false);
}

double DateSeancePrecedente(const TypeDomaineHebdomadaire& semaines, uint32_t cours, uint32_t professeur, uint32_t& coursTrouve,
                            bool memeJour) {
    int32_t semaine = 0;
    return DateSeancePrecedenteSemaine(semaines, cours, professeur, coursTrouve, memeJour, semaine);
}

uint32_t TrouverSeancePrecedente(uint32_t cours, uint32_t classe, uint32_t professeur, uint32_t matiere, int32_t& semaine) {
    const std::optional<Cours> c = LireEnregistrement<Cours>(cours);
    // semaine is both input and output: the starting week is saved before the parameter takes its
    // "none found" value of 1.
    const int32_t depart = semaine;
    semaine = 1;
    if (!c || depart < 1) return 0;
    const double debutAnnee = PremiereDateAnneeRelations();
    const double fin = ConvertirPlaceEnDate(ConvertirPlaceSemaineEnPlace(int32_t(c->Place + c->Duree), depart));
    std::vector<std::pair<uint32_t, Cours>> collectes;
    ParcourirCoursDeClasseEtGroupes(
        classe,
        [&] {
            const uint32_t n = CoursNumeroCourant();
            // The course is copied with its number because the week loop below runs after the
            // walk, when the current record is no longer this one.
            if (CoursCourant().Matiere == matiere && EstProfesseurDuCoursDonne(professeur, n)) collectes.emplace_back(n, CoursCourant());
            return false;
        },
        true, debutAnnee, fin);
    // Goes down from the starting week, capped at 55, the highest week a set can hold. Within a
    // week the greatest place wins, so the first week with a candidate gives the latest
    // occurrence.
    for (int32_t w = std::min(depart, 55); w >= 1; --w) {
        uint32_t meilleur = 0;
        std::tuple<uint32_t, uint32_t, uint32_t> cle{};
        for (const auto& [n, k] : collectes) {
            // The place limit applies only in the starting week. For a course at place 40 in week
            // 12, a lesson at place 60 is refused in week 12 but accepted in week 11.
            if (!k.Semaines.Contient(w) || (w == depart && k.Place >= c->Place)) continue;
            // The order of the place index: place, then subject.
            const std::tuple<uint32_t, uint32_t, uint32_t> sienne{k.Place, k.Matiere, n};
            if (meilleur == 0 || sienne > cle) {
                meilleur = n;
                cle = sienne;
            }
        }
        if (meilleur != 0) {
            semaine = w;
            return meilleur;
        }
    }
    return 0;
}

bool SeancePrecedente(uint32_t cours, uint32_t professeur, int32_t semaine, uint32_t& premiere, uint32_t& derniere) {
    uint32_t trouve = 0;
    int32_t w = 0;
    // memeJour is true, so an earlier lesson on the same day counts as the previous one. premiere
    // and derniere are left untouched when the answer is False.
    if (DateSeancePrecedenteSemaine(SemaineSeule(semaine), cours, professeur, trouve, true, w) == 0 || trouve == 0) return false;
    const std::optional<Cours> k = LireEnregistrement<Cours>(trouve);
    if (!k) return false;
    premiere = ConvertirPlaceSemaineEnPlace(int32_t(k->Place), w);
    // The last place is inclusive: a start at 100 with a duration of 4 gives 103. A duration of 0
    // gives the first place itself instead of wrapping below it.
    derniere = premiere + (k->Duree > 0 ? k->Duree - 1 : 0);
    return true;
}

} // namespace tvl
