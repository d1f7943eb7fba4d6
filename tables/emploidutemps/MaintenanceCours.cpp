/*
 * Applies timetable-wide changes by walking the course, cancellation and substitute-link tables
 * and rewriting or deleting the record under the cursor, which is the state a walk shares with its
 * action. Week sets are shifted or cut by set arithmetic, while places are recomputed from a day
 * number and a slot within that day. Order matters when a new timetable is applied: roll calls are
 * carried over before the substitutes go, and cancellations and links are cut before the courses
 * they are measured against. Deletions of subjects, classes and groups reach the courses through
 * the event subscriptions made at initialisation.
 */
#include "tables/emploidutemps/MaintenanceCours.h"

#include <algorithm>
#include <cmath>

#include "foundation/DateHeure.h"
#include "objectdb/Traduction.h"
#include "recordstore/ControlesPourDonnees.h"
#include "tables/EvenementsEnregistrements.h"
#include "tables/FichierBasePourTables.h"
#include "tables/UniteTable.h"
#include "tables/emploidutemps/SemainesCours.h"
#include "tables/emploidutemps/TvlAnnulationCours.h"
#include "tables/emploidutemps/TvlCours.h"
#include "tables/emploidutemps/TvlOrdresAnnulationCours.h"
#include "tables/emploidutemps/TvlOrdresCours.h"
#include "tables/emploidutemps/TvlOrdresRelationCoursSubstitut.h"
#include "tables/emploidutemps/TvlRelationCoursSubstitut.h"
#include "tables/services/TvlMatieres.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlGroupe.h"
#include "tables/temps/DureesPlaces.h"
#include "tables/temps/LibellesHeures.h"
#include "tables/temps/PlacesHoraires.h"
#include "tables/viescolaire/TvlAbsenceProfesseur.h"

namespace tvl {

namespace {

// Shared by the three deletion subscriptions, so that one call at finalisation removes them
// together.
constexpr const char* kAbonneMaintenanceCours = "MaintenanceCours";

// Null when no course is counted; the walks below test for it and do nothing.
TTableStockage* TableDesCours() { return CompterCours() ? UniteCours().Table() : nullptr; }

// Every course made current in turn; the action may rewrite or delete it.
void PourChaqueCours(const std::function<void(const Cours&)>& action) {
    if (!TableDesCours()) return;
    ParcourirNumeros(TableDesCours(), [&] {
        // Copied before the action runs, since the action may change or delete the record it came
        // from.
        const Cours r = CoursCourant();
        action(r);
        // False lets the walk go on to the next record.
        return false;
    });
}

// Without a school year on either side every week would be lost: nothing moves then.
int32_t DecalageValide(double ancienneOrigine, double nouvelleOrigine) {
    // Written as a negated "greater than" so that a NaN origin is refused along with zero and
    // negative ones. The 0 returned is what the callers take as "nothing to move".
    if (!(ancienneOrigine > 0) || !(nouvelleOrigine > 0)) return 0;
    return SemainesEntreOrigines(ancienneOrigine, nouvelleOrigine);
}

// The week set at `semaines` of each record of the table moved by n weeks; a record left with no
// week goes through `supprimer`, another through `modifier` (both on the current record).
template <class Record>
void DecalerSemainesTable(TTableStockage* t, int32_t n, TypeDomaineHebdomadaire Record::*semaines,
                          bool (*modifier)(const TypeDomaineHebdomadaire&), bool (*supprimer)()) {
    if (!t || n == 0) return;
    ParcourirNumeros(t, [&] {
        // Held by value: the old set must outlive the change made to the current record.
        const TypeDomaineHebdomadaire avant = EnregistrementCourant<Record>(t).*semaines;
        const TypeDomaineHebdomadaire apres = DecalerSemaines(avant, n);
        // A record whose set was already empty is deleted here too, since shifting nothing gives
        // nothing.
        if (apres.EstVide()) supprimer();
        else if (!(apres == avant)) modifier(apres);
        return false;
    });
}

// The weeks a cut takes from a cancellation or a link are taken out of its own: changed, or deleted
// when none is left.
bool RetirerSemainesCoupees(const TypeDomaineHebdomadaire& siennes, const TypeDomaineHebdomadaire& coupees,
                            bool (*modifier)(const TypeDomaineHebdomadaire&), bool (*supprimer)()) {
    // Disjoint sets leave the record untouched. Otherwise {3,4,5} cut by {5,6} is rewritten as
    // {3,4}, and {5} cut by {5,6} is deleted.
    if (!SemainesSeRencontrent(siennes, coupees)) return false;
    const TypeDomaineHebdomadaire restes = SemainesSauf(siennes, coupees);
    if (restes.EstVide()) supprimer();
    else modifier(restes);
    return true;
}

// The dates of a course's occurrences in the first and last of the weeks, widening the bounds.
void ElargirBornes(uint32_t cours, const TypeDomaineHebdomadaire& semaines, double& premiere, double& derniere) {
    const auto r = cours ? LireEnregistrement<Cours>(cours) : std::nullopt;
    // A missing course or an empty set leaves both bounds as they were.
    if (!r || semaines.EstVide()) return;
    const int32_t place = int32_t(r->Place);
    // The course's place is relative to its week, so it is first combined with the week number to
    // get an absolute place, then a date. Taking min and max against the incoming values lets
    // successive calls accumulate over a whole table.
    premiere = std::min(premiere, ConvertirPlaceEnDate(ConvertirPlaceSemaineEnPlace(place, TMethodesDomaine::PremiereSemaine(semaines))));
    derniere = std::max(derniere, ConvertirPlaceEnDate(ConvertirPlaceSemaineEnPlace(place, TMethodesDomaine::DerniereSemaine(semaines))));
}

} // namespace

int32_t SemainesEntreOrigines(double ancienneOrigine, double nouvelleOrigine) {
    // The times of day are dropped before subtracting. An origin moved 7 days earlier gives +1, so
    // the old week 1 becomes week 2; the division rounds toward zero, so 6 days give 0 and 10 days
    // give 1.
    const int64_t jours = int64_t(std::trunc(ancienneOrigine)) - int64_t(std::trunc(nouvelleOrigine));
    // A shift of 52 or more already empties a 52-week set, so the clamp changes no result and only
    // keeps the value within the narrower type.
    return int32_t(std::clamp<int64_t>(jours / 7, -64, 64));
}

TypeDomaineHebdomadaire DecalerSemaines(const TypeDomaineHebdomadaire& semaines, int32_t n) {
    TypeDomaineHebdomadaire s{};
    // With n = 2, week 50 becomes 52 while 51 and 52 drop out. Shifting back by -2 does not bring
    // them back, so a shift cannot be undone this way.
    for (int32_t i = 1; i <= 52; ++i)
        if (i + n >= 1 && i + n <= 52 && semaines.Contient(i)) s.Ajouter(i + n);
    return s;
}

void CoursDecalerSemaines(double ancienneOrigine, double nouvelleOrigine) {
    const int32_t n = DecalageValide(ancienneOrigine, nouvelleOrigine);
    if (n == 0) return;
    PourChaqueCours([n](const Cours& avant) {
        Cours r = avant;
        r.Semaines = DecalerSemaines(avant.Semaines, n);
        r.SemainesAppel = DecalerSemaines(avant.SemainesAppel, n);
        // Either set may change alone. Unlike a cancellation or a link, a course left with no week
        // is not deleted but written with its empty set.
        if (!(r.Semaines == avant.Semaines) || !(r.SemainesAppel == avant.SemainesAppel)) CoursModifier(r);
    });
}

void AnnulationsCoursDecalerSemaines(double ancienneOrigine, double nouvelleOrigine) {
    // An empty table is passed as null, which ends the walk before it starts; the two functions
    // handed over act on the current cancellation.
    DecalerSemainesTable(CompterAnnulationsCours() ? UniteAnnulationsCours().Table() : nullptr,
                         DecalageValide(ancienneOrigine, nouvelleOrigine), &AnnulationCours::Semaines,
                         AnnulationCoursModifierSemaines, AnnulationCoursSupprimer);
}

void RelationsCoursSubstitutDecalerSemaines(double ancienneOrigine, double nouvelleOrigine) {
    DecalerSemainesTable(CompterRelationsCoursSubstitut() ? UniteRelationsCoursSubstitut().Table() : nullptr,
                         DecalageValide(ancienneOrigine, nouvelleOrigine), &RelationCoursSubstitut::Semaines,
                         RelationCoursSubstitutModifierSemaines, RelationCoursSubstitutSupprimer);
}

std::vector<uint32_t> CoursConvertirGrille(int32_t m0, int32_t d0) {
    std::vector<uint32_t> coupes;
    // The new grid is read from the base, so it must already be in place when this is called; only
    // the old values come as arguments.
    const int32_t m1 = GrilleHoraireBase.MinutesParPlace, d1 = GrilleCourante().PlacesParJour;
    // A damaged grid on either side would put every course at a wrong time: nothing moves.
    if (m0 <= 0 || d0 <= 0 || m1 <= 0 || d1 <= 0 || (m0 == m1 && d0 == d1 && MinutesDebutJourneeDeplace() == 0)) return coupes;
    // The displacement is added to the course's old minutes in the day, so a later day start is
    // negative: with a displacement of -30, a course at slot 0 loses 30 minutes.
    PourChaqueCours([&](const Cours& avant) {
        Cours r = avant;
        bool coupe = false;
        // the minutes of the course before the day's new start, which it loses
        const int64_t perdues =
            std::max<int64_t>(0, -(int64_t(avant.Place % uint32_t(d0)) * m0 + MinutesDebutJourneeDeplace()));
        // With equal minutes per place, 10 places a day becoming 8 and an unmoved start, place 29
        // (day 2, slot 9) has no equivalent and becomes 2 * 8 + 7 = 23.
        if (!ConvertirPlaceEntreGrilles(avant.Place, m0, d0, m1, d1, r.Place)) {
            // its time is past the new day: it keeps the day's last place (its first, when the day
            // now starts after it)
            r.Place = (avant.Place / uint32_t(d0)) * uint32_t(d1) + (perdues > 0 ? 0u : uint32_t(d1) - 1);
            coupe = true;
        }
        // a course shorter than a place of the new grid still holds one
        r.Duree = uint32_t(std::max<int64_t>(1, (int64_t(m0) * avant.Duree - perdues) / m1));
        // Counted from the new place, so the place must be settled first. At slot 7 of 8 one place
        // remains, and a longer course is shortened to it.
        const uint32_t reste = uint32_t(d1) - r.Place % uint32_t(d1);
        if (r.Duree > reste) {
            r.Duree = reste;
            coupe = true;
        }
        // The flag gathers both reasons, so a course moved and shortened is listed once.
        if (coupe) coupes.push_back(CoursNumeroCourant());
        if (r.Place != avant.Place || r.Duree != avant.Duree) CoursModifier(r);
    });
    return coupes;
}

std::string CoursDecrireSeance(uint32_t cours) {
    const auto r = cours ? LireEnregistrement<Cours>(cours) : std::nullopt;
    if (!r) return std::string();
    std::string texte = LireLibelleMatiere(r->Matiere), nom;
    // The class takes precedence; the group is named only for a course without a class.
    if (r->Classe) LireNomClasse(r->Classe, nom);
    else if (r->Groupe) GroupeDonnerNomDe(r->Groupe, nom);
    if (!nom.empty()) texte += (texte.empty() ? "" : " ") + nom;
    const uint32_t ppj = uint32_t(PlacesParJourGrille());
    // Places count open days only, so the quotient is an open-day number that must be turned into
    // a day of the week before it can be named.
    const int32_t jour = TrouverJourDuNiemeJourOuvre(int32_t(r->Place / ppj));
    const int32_t creneau = int32_t(r->Place % ppj);
    std::string debut, fin;
    RecupererLibelleHeureDebut(creneau, debut);
    // The end is labelled by the start of the slot after the last one, held to the end of the day:
    // slot 8 for 3 places in a 10-place day asks for slot 10, not 11.
    RecupererLibelleHeureDebut(std::min(creneau + int32_t(r->Duree), int32_t(ppj)), fin);
    // The name table is one day ahead of the day number: day 0 reads entry 1 and day 6 wraps to
    // entry 0.
    return texte + ", " + Reglages().NomsLongsJours[(jour + 1) % 7] + " " + debut + "-" + fin;
}

void SignalerCoursFinisAvecLaJournee(const std::vector<uint32_t>& cours) {
    // Without this exit the user would get the heading alone.
    if (cours.empty()) return;
    std::string texte = TraduireCle("TvlCoursFinisAvecLaJournee");
    for (uint32_t c : cours) texte += "\n" + CoursDecrireSeance(c);
    ControlesDonnees.AfficherMessage(texte, {});
}

void PlacesDemiJournee(int32_t jourOuvre, int32_t demiJournee, uint32_t& debut, uint32_t& fin) {
    // Clamped so that the two half-days always share the day without gap or overlap. With 10
    // places a day and the afternoon at 4, day 2 gives [20, 24) and [24, 30).
    const uint32_t ppj = uint32_t(PlacesParJourGrille()), apresMidi = uint32_t(std::clamp(PremierePlaceApresMidiGrille(), 0, int32_t(ppj)));
    const uint32_t jour = uint32_t(std::max(jourOuvre, 0)) * ppj;
    debut = demiJournee == 0 ? jour : jour + apresMidi;
    fin = demiJournee == 0 ? jour + apresMidi : jour + ppj;
}

namespace {

// The current course lies on the half-day [debut, fin).
bool SurDemiJournee(const Cours& r, uint32_t debut, uint32_t fin) { return r.Place < fin && debut < r.Place + r.Duree; }

} // namespace

bool ChercherCoursSurDemiJournee(int32_t jourOuvre, int32_t demiJournee, bool& avecCahier) {
    avecCahier = false;
    uint32_t debut = 0, fin = 0;
    PlacesDemiJournee(jourOuvre, demiJournee, debut, fin);
    bool trouve = false;
    if (TableDesCours())
        ParcourirNumeros(TableDesCours(), [&] {
            if (!SurDemiJournee(CoursCourant(), debut, fin)) return false;
            trouve = true;
            // Later courses overwrite this only while it is false, because a true value stops the
            // walk; the flag therefore tells whether any overlapping course has content.
            avecCahier = CoursPossedeCahierDeTextes(CoursNumeroCourant());
            return avecCahier;
        });
    return trouve;
}

void CoursSupprimerDemiJournee(int32_t jourOuvre, int32_t demiJournee) {
    uint32_t debut = 0, fin = 0;
    PlacesDemiJournee(jourOuvre, demiJournee, debut, fin);
    // An empty half-day has nothing to delete, yet the overlap test would still accept a course
    // lying across that single point.
    if (debut == fin) return;
    PourChaqueCours([&](const Cours& r) {
        if (SurDemiJournee(r, debut, fin)) CoursSupprimer();
    });
}

void CoursSupprimerDemiJourneesFermees() {
    if (!TableDesCours()) return;
    const CalendrierBase calendrier = FichierBaseTables.LireCalendrier();
    for (int32_t indice = 0; indice < 7; ++indice) {
        bool ouvre = false;
        // The calendar's flags follow the day index while places follow the open-day number, so
        // both are kept; a day that is not open has no places and is skipped.
        const int32_t jourOuvre = ConvertirDecalageEnJourOuvre(ConvertirIndiceJourEnDecalage(indice), ouvre);
        if (!ouvre) continue;
        // Two flags a day, morning first: index 3 in the afternoon reads flag 7.
        for (int32_t demi = 0; demi < 2; ++demi)
            if (!calendrier.DemiJournees[size_t(2 * indice + demi)]) CoursSupprimerDemiJournee(jourOuvre, demi);
    }
}

void CoursReporterSubstituts() {
    PourChaqueCours([](const Cours& normal) {
        if (normal.Statut != kCoursNormal) return;
        TypeDomaineHebdomadaire appels{};
        // the walk puts the course table on each substitute and back on the normal course
        ParcourirSubstitutsDeCours(
            CoursNumeroCourant(),
            [](void* d) {
                *static_cast<TypeDomaineHebdomadaire*>(d) |= CoursCourant().SemainesAppel;
                return false;
            },
            &appels, SemainesToutes());
        // Without a substitute, or with none having roll calls, the normal course is left alone.
        if (appels.EstVide()) return;
        // A union, so the course's own roll calls survive: {3} with substitutes holding {3} and
        // {5} becomes {3,5}.
        appels |= normal.SemainesAppel;
        // Acts on the current record, hence relies on the substitute walk having returned the
        // cursor to the normal course.
        if (!(appels == normal.SemainesAppel)) CoursModifierSemainesAppel(appels);
    });
}

void CoursDetacherMatiere(uint32_t matiere) {
    // Zero means no subject; letting it through would rewrite each course that has none.
    if (matiere == 0) return;
    PourChaqueCours([matiere](const Cours& avant) {
        if (avant.Matiere != matiere) return;
        Cours r = avant;
        r.Matiere = 0;
        CoursModifier(r);
    });
}

bool CoursCouperSemaines(uint32_t cours, uint32_t place, const TypeDomaineHebdomadaire& semaines, TypeDomaineHebdomadaire& coupees) {
    const auto r = cours ? LireEnregistrement<Cours>(cours) : std::nullopt;
    if (!r) return false;
    // Only weeks the course really holds can be cut: {9,10,11} against {10,11,12} gives {10,11}.
    coupees = semaines;
    coupees &= r->Semaines;
    if (coupees.EstVide()) return false;
    // Only the first week of the whole cut can contain the cut's moment. A course whose first cut
    // week comes later lies wholly after it and loses that week too; an occurrence ending exactly
    // at the place stays, one running across it is cut.
    const int32_t premiere = TMethodesDomaine::PremiereSemaine(coupees);
    // the occurrence of the cut's first week that ends by the cut stays whole
    if (premiere == TMethodesDomaine::PremiereSemaine(semaines) &&
        int64_t(ConvertirPlaceSemaineEnPlace(int32_t(r->Place), premiere)) + r->Duree <= int64_t(place))
        coupees.Retirer(premiere);
    // Also false when the week just kept was the only one, with coupees then empty.
    return !coupees.EstVide();
}

void AnnulationsCoursCouperAPartirDe(uint32_t place, const TypeDomaineHebdomadaire& semaines) {
    if (!CompterAnnulationsCours()) return;
    ParcourirNumeros(UniteAnnulationsCours().Table(), [&] {
        const AnnulationCours a = AnnulationCoursCourante();
        TypeDomaineHebdomadaire coupees{};
        // Measured against the weeks the course holds now, so the courses must not have been cut
        // yet.
        if (CoursCouperSemaines(a.Cours, place, semaines, coupees))
            RetirerSemainesCoupees(a.Semaines, coupees, AnnulationCoursModifierSemaines, AnnulationCoursSupprimer);
        return false;
    });
}

void RelationsCoursSubstitutCouperAPartirDe(uint32_t place, const TypeDomaineHebdomadaire& semaines) {
    if (!CompterRelationsCoursSubstitut()) return;
    ParcourirNumeros(UniteRelationsCoursSubstitut().Table(), [&] {
        const RelationCoursSubstitut l = RelationCoursSubstitutCourante();
        TypeDomaineHebdomadaire coupees{};
        // The normal course is asked first; the substitute's own place and weeks count only when
        // the normal one loses nothing, and its answer then replaces coupees.
        if (CoursCouperSemaines(l.CoursNormal, place, semaines, coupees) ||
            CoursCouperSemaines(l.CoursSubstitut, place, semaines, coupees))
            RetirerSemainesCoupees(l.Semaines, coupees, RelationCoursSubstitutModifierSemaines, RelationCoursSubstitutSupprimer);
        return false;
    });
}

void CoursCouperAPartirDe(const TypeDomaineHebdomadaire& semaines, double dateHeure) {
    const uint32_t place = ConvertirDateHeureEnPlace(dateHeure);
    // Cancellations and links come before the courses: both read the courses' weeks to find what
    // is cut, and once those weeks were gone they would find nothing and keep theirs.
    AnnulationsCoursCouperAPartirDe(place, semaines);
    RelationsCoursSubstitutCouperAPartirDe(place, semaines);
    PourChaqueCours([&](const Cours& r) {
        TypeDomaineHebdomadaire coupees{};
        if (CoursCouperSemaines(CoursNumeroCourant(), place, semaines, coupees)) CoursModifierSemaines(SemainesSauf(r.Semaines, coupees));
    });
}

void CoursSupprimerSpeciaux() {
    PourChaqueCours([](const Cours& r) {
        if (r.Statut == kCoursRemplacement || r.Statut == kCoursPermanence) CoursSupprimer();
    });
}

void CoursApresChangementEmploiDuTemps(bool importVyx, bool versionVyx13, const TypeDomaineHebdomadaire& semaines, double dateHeure) {
    const bool anciennesDonnees = importVyx && !versionVyx13;
    // Must precede the deletion of the special courses, which carry the roll calls being copied.
    if (anciennesDonnees) CoursReporterSubstituts();
    if (anciennesDonnees) CoursSupprimerSpeciaux();
    CoursCouperAPartirDe(semaines, dateHeure);
    if (anciennesDonnees) SupprimerToutesAbsencesProfesseurs();
}

void AnnulationsCoursBornesDates(double& premiere, double& derniere) {
    if (!CompterAnnulationsCours()) return;
    ParcourirNumeros(UniteAnnulationsCours().Table(), [&] {
        ElargirBornes(AnnulationCoursCourante().Cours, AnnulationCoursCourante().Semaines, premiere, derniere);
        return false;
    });
}

void RelationsCoursSubstitutBornesDates(double& premiere, double& derniere) {
    if (!CompterRelationsCoursSubstitut()) return;
    ParcourirNumeros(UniteRelationsCoursSubstitut().Table(), [&] {
        const RelationCoursSubstitut& l = RelationCoursSubstitutCourante();
        // The substitute gives the dates when there is one, since it may lie at another place than
        // the normal course.
        ElargirBornes(l.CoursSubstitut ? l.CoursSubstitut : l.CoursNormal, l.Semaines, premiere, derniere);
        return false;
    });
}

void CoursQuitterClasseOuGroupe(uint32_t classe, uint32_t groupe) {
    // With both at zero, the test below would match each course that has no group.
    if (classe == 0 && groupe == 0) return;
    PourChaqueCours([classe, groupe](const Cours& avant) {
        if (classe ? avant.Classe != classe : avant.Groupe != groupe) return;
        // A true answer means the record is gone and must not be written again.
        if (CoursSupprimer()) return;
        // kept for its notebook entries, it names the freed number no more
        Cours r = avant;
        if (classe) r.Classe = 0;
        else r.Groupe = 0;
        CoursModifier(r);
    });
}

void InitialiserMaintenanceCours() {
    // The handlers receive the deleted record's number; for classes and groups the other argument
    // is set to 0 to choose which field is matched.
    EvenementsDe(".MAT").AbonnerSuppression(kAbonneMaintenanceCours, CoursDetacherMatiere);
    EvenementsDe(".CLA").AbonnerSuppression(kAbonneMaintenanceCours, [](uint32_t classe) { CoursQuitterClasseOuGroupe(classe, 0); });
    EvenementsDe(".GRO").AbonnerSuppression(kAbonneMaintenanceCours, [](uint32_t groupe) { CoursQuitterClasseOuGroupe(0, groupe); });
}

void FinaliserMaintenanceCours() { EvenementsEnregistrements.Desabonner(kAbonneMaintenanceCours); }

} // namespace tvl
