/*
 * Builds and runs the orders of the infirmary visits, and adapts the stored visits when the day's
 * bounds, the mid-day or the grid's origin move. The public routines check a change against the
 * current visit, then build an order whose constructor replaces record numbers by idents; Executer
 * finds the records again and writes. Times are doubles counting days, so the whole part is the
 * date and the fraction the time of day. The grid routines walk the visits and go through the same
 * checked routines, which act on the current record, so the cursor is shared state throughout.
 * InitialiserOrdresPassageInfirmerie has to run before visits can be created.
 */
#include "tables/viescolaire/TvlOrdresPassageInfirmerie.h"

#include <cmath>
#include <cstddef>
#include <cstring>
#include <memory>
#include <optional>

#include "foundation/Erreurs.h"
#include "objectdb/TableauIndices.h"
#include "recordstore/NetQa.h"
#include "tables/CatalogueTables.h"
#include "tables/EtatBase.h"
#include "tables/OrdresTables.h"
#include "tables/emploidutemps/OrdresEmploiDuTemps.h"
#include "tables/emploidutemps/ParcoursCours.h"
#include "tables/emploidutemps/TvlCours.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/temps/PlacesHoraires.h"
#include "tables/viescolaire/TvlPassageInfirmerie.h"
#include "tables/viescolaire/TvlSequences.h"

namespace tvl {

TVL_DEFINIR_CLASSE(TOrdreCreerPassageInfirmerie, TOrdreReseau, nullptr, CreerVierge<TOrdreCreerPassageInfirmerie>)
TVL_DEFINIR_CLASSE(TOrdreModifierHeureDepartPInfirmerie, TOrdreReseau, nullptr, CreerVierge<TOrdreModifierHeureDepartPInfirmerie>)
TVL_DEFINIR_CLASSE(TOrdreModifierHeureRetourPInfirmerie, TOrdreReseau, nullptr, CreerVierge<TOrdreModifierHeureRetourPInfirmerie>)
TVL_DEFINIR_CLASSE(TOrdreModifierAccompagnateurInfirmerie, TOrdreReseau, nullptr, CreerVierge<TOrdreModifierAccompagnateurInfirmerie>)
TVL_DEFINIR_CLASSE(TOrdreModifierCommentaireInfirmerie, TOrdreReseau, nullptr, CreerVierge<TOrdreModifierCommentaireInfirmerie>)
TVL_DEFINIR_CLASSE(TOrdreSupprimerPassageInfirmerie, TOrdreReseau, nullptr, CreerVierge<TOrdreSupprimerPassageInfirmerie>)
TVL_DEFINIR_CLASSE(TOrdreSupprimerTableauPassageInfirmerie, TOrdreReseauTavelin, nullptr, CreerVierge<TOrdreSupprimerTableauPassageInfirmerie>)

namespace {

constexpr char kAbonnePassagesInfirmerie[] = "PassagesInfirmerie";
// One minute as a fraction of a day, about 0.000694. It keeps a departure and a return apart when
// both are pushed to mid-day.
constexpr double kMinutePassage = 1.0 / 1440.0;

// Entries are addressed by position: rank 0 is the answer, 1 the pupil and 2 the departure, as the
// constructor and Executer use them.
constexpr TParametreOrdre kParametresCreerPassage[] = {{"IdentPassageInfirmerie", "CARDINAL", tkInteger, kSensReponse},
                                                       {"IdentEleve", "CARDINAL", tkInteger},
                                                       {"HeureDepart", "TDateTime", tkFloat}};
constexpr TParametreOrdre kParametresDepartPassage[] = {{"IdentPassageInfirmerie", "CARDINAL", tkInteger},
                                                        {"HeureDepart", "TDateTime", tkFloat}};
constexpr TParametreOrdre kParametresRetourPassage[] = {{"IdentPassageInfirmerie", "CARDINAL", tkInteger},
                                                        {"HeureRetour", "TDateTime", tkFloat}};
constexpr TParametreOrdre kParametresAccompagnateurPassage[] = {{"IdentPassageInfirmerie", "CARDINAL", tkInteger},
                                                                {"IdentAccompagnateur", "CARDINAL", tkInteger}};
constexpr TParametreOrdre kParametresCommentairePassage[] = {{"IdentPassageInfirmerie", "CARDINAL", tkInteger},
                                                             {"Commentaire", "STRING", tkString}};
constexpr TParametreOrdre kParametresSupprimerPassage[] = {{"IdentPassageInfirmerie", "CARDINAL", tkInteger}};
constexpr TParametreOrdre kParametresTableauPassage[] = {{"TableauIdentPassageInfirmerie", "TTableauIndices", tkClass}};

// Serves for the pupil and for the companion, who is looked up among the pupils too. Its functions
// are null until the initialisation, hence the tests before each call.
TableVoisine ElevesOrdresPassage_;

TUniteTable& U_Passage() { return UnitePassagesInfirmerie(); }
PassageInfirmerie& C_OrdrePassage() { return PassageInfirmerieCourant(); }

// The visit of the order's ident, current; the fields changed by `changer`, journalled.
TErreur* ModifierPassage(uint32_t ident, const char* ordre, const char* refuse, const std::function<void(PassageInfirmerie&)>& changer) {
    // The search runs only with the table open and leaves the visit current; `changer` then writes
    // to that current record.
    return ModifierTrouveJournalise(U_Passage(), U_Passage().Table() && PassagesInfirmerieTrouverParIdent(ident),
                                    std::string("Impossible de modifier un article inexistant (") + ordre + ")", refuse,
                                    [&] { changer(C_OrdrePassage()); });
}

// Midnight of the date: 45000.75, which is 18:00, gives 45000.
double JourPassage(double t) { return std::floor(t); }
double FinDuPassage(const PassageInfirmerie& r) { return r.HeureRetour > r.HeureDepart ? r.HeureRetour : r.HeureDepart; }

// Time of day at which the grid's day starts and ends.
double DebutGrillePassage() { return ConvertirPlaceEnDateHeure(0, false) - ConvertirPlaceEnDate(0); }
// The end of the last place of the first day, less that day's date. With 20 places a day this is
// place 19; if it ends at 18:00 the result is 0.75. A grid without places gives 1.0, the whole
// day.
double FinGrillePassage() {
    const int32_t n = PlacesParJourGrille();
    return n > 0 ? ConvertirPlaceEnDateHeure(uint32_t(n - 1), true) - ConvertirPlaceEnDate(0) : 1.0;
}

// Each visit made current in record-number order, in one bracket.
template <class Action>
void ChaquePassage(Action action) {
    // The action may change or delete the visit it is given, which is the current record. After a
    // deletion it must return without reading the visit again.
    if (!U_Passage().Table()) return;
    TCrochetTable crochet;
    ParcourirNumeros(U_Passage().Table(), [&] {
        action(C_OrdrePassage());
        return false;
    });
}

// A visit entirely before `premier` or after `dernier` (times of day) on its dates goes; one
// across a bound is cut there. One not back yet has no end to put after `dernier`: it stays.
// Refused changes leave the visit as it was.
void BornerPassages(double premier, double dernier) {
    ChaquePassage([&](const PassageInfirmerie& r) {
        // Both times are copied before any order runs, so the tests below do not depend on what
        // the changes do to the record.
        const double depart = r.HeureDepart, fin = FinDuPassage(r);
        // With bounds 0.375 and 0.75, a visit from 0.30 to 0.35 goes by the first test and one
        // from 0.80 to 0.85 by the second. For a visit not back yet the second compares 0 with
        // 0.75 and fails, so a departure at 0.80 is kept.
        if (fin < JourPassage(fin) + premier || (depart > JourPassage(depart) + dernier && r.HeureRetour > JourPassage(r.HeureRetour) + dernier)) {
            SupprimerPassageInfirmerie();
            return;
        }
        // A visit from 0.30 to 0.40 with a first bound of 0.375 now starts at 0.375.
        if (depart < JourPassage(depart) + premier) ModifierHeureDepartPassageInfirmerie(JourPassage(depart) + premier);
        // Read from the current record again, to see it as it stands after the departure change. A
        // return of 0 is not above the bound, so an open visit stays open.
        if (C_OrdrePassage().HeureRetour > JourPassage(C_OrdrePassage().HeureRetour) + dernier)
            ModifierHeureRetourPassageInfirmerie(JourPassage(C_OrdrePassage().HeureRetour) + dernier);
    });
}

// Gives a list of record numbers, so callers can delete from it without walking the table at the
// same time.
std::vector<uint32_t> PassagesDeLEleveOrdres(uint32_t eleve) { return PassagesInfirmerieDeLEleve(eleve); }

} // namespace

TOrdreCreerPassageInfirmerie::TOrdreCreerPassageInfirmerie(uint32_t eleve, double depart) {
    SetCardinal(0, 0);
    // The order carries the pupil's ident; Executer turns it back into a number and refuses the
    // creation if that gives 0.
    SetCardinal(1, ElevesOrdresPassage_.IdentDe ? ElevesOrdresPassage_.IdentDe(eleve) : 0);
    SetTDateTime(2, depart);
}

TErreur* TOrdreCreerPassageInfirmerie::Executer() {
    TCrochetTable crochet;
    const uint32_t eleve = ElevesOrdresPassage_.NumeroParIdent ? ElevesOrdresPassage_.NumeroParIdent(GetCardinal(1)) : 0;
    if (!U_Passage().Table() || eleve == 0) return new TErreur("l'\xE9l\xE8ve n'existe pas!");
    const double depart = GetTDateTime(2);
    // another station may have entered a visit since the check: it is made again here
    if (PassageInfirmerieChevauchement(eleve, 0, depart, depart)) return new TErreur("Impossible de cr\xE9" "er le PassageInfirmerie");
    U_Passage().AjusterDernierIdent();
    // Only the pupil and the departure are filled in. The return, the companion and the comment
    // are set afterwards by their own orders.
    PassageInfirmerie r{};
    r.Eleve = eleve;
    r.HeureDepart = depart;
    uint32_t ident = 0;
    TErreur* erreur = CreerEnregistrementLien(U_Passage(), &r, ident, "Impossible de cr\xE9" "er le PassageInfirmerie");
    // Set on success and on failure alike, before the error is returned.
    SetCardinal(0, ident);
    return erreur;
}

TOrdreModifierHeureDepartPInfirmerie::TOrdreModifierHeureDepartPInfirmerie(uint32_t passage, double depart) {
    SetCardinal(0, PassageInfirmerieIdentDe(passage));
    SetTDateTime(1, depart);
}

// Writes the time as received. Whether the departure is acceptable is tested by
// ModifierHeureDepartPassageInfirmerie before the order is built, so code that builds this order
// directly skips that test.
TErreur* TOrdreModifierHeureDepartPInfirmerie::Executer() {
    TCrochetTable crochet;
    const double depart = GetTDateTime(1);
    return ModifierPassage(GetCardinal(0), "TOrdreModifierHeureDepartPInfirmerie",
                           "Impossible de changer l'heure d\xE9part du PassageInfirmerie", [&](PassageInfirmerie& r) { r.HeureDepart = depart; });
}

TOrdreModifierHeureRetourPInfirmerie::TOrdreModifierHeureRetourPInfirmerie(uint32_t passage, double retour) {
    SetCardinal(0, PassageInfirmerieIdentDe(passage));
    SetTDateTime(1, retour);
}

// As for the departure, the test is made in the calling routine and not here.
TErreur* TOrdreModifierHeureRetourPInfirmerie::Executer() {
    TCrochetTable crochet;
    const double retour = GetTDateTime(1);
    return ModifierPassage(GetCardinal(0), "TOrdreModifierHeureRetourPInfirmerie",
                           "Impossible de changer l'heure retour du PassageInfirmerie", [&](PassageInfirmerie& r) { r.HeureRetour = retour; });
}

TOrdreModifierAccompagnateurInfirmerie::TOrdreModifierAccompagnateurInfirmerie(uint32_t passage, uint32_t accompagnateur) {
    SetCardinal(0, PassageInfirmerieIdentDe(passage));
    // 0 means no companion and is sent as 0 without a lookup.
    SetCardinal(1, accompagnateur && ElevesOrdresPassage_.IdentDe ? ElevesOrdresPassage_.IdentDe(accompagnateur) : 0);
}

TErreur* TOrdreModifierAccompagnateurInfirmerie::Executer() {
    TCrochetTable crochet;
    const uint32_t ident = GetCardinal(1);
    // A companion who cannot be found any more becomes 0, so the visit ends up without one and the
    // order still goes through.
    const uint32_t accompagnateur = ident && ElevesOrdresPassage_.NumeroParIdent ? ElevesOrdresPassage_.NumeroParIdent(ident) : 0;
    return ModifierPassage(GetCardinal(0), "TOrdreModifierAccompagnateurInfirmerie", "Impossible de changer l'accompagnateur",
                           [&](PassageInfirmerie& r) { r.Accompagnateur = accompagnateur; });
}

TOrdreModifierCommentaireInfirmerie::TOrdreModifierCommentaireInfirmerie(uint32_t passage, const std::string& commentaire) {
    SetCardinal(0, PassageInfirmerieIdentDe(passage));
    // Cut to the record's length before it is sent; a shorter comment is kept whole. The length
    // counts bytes, not letters.
    SetString(1, commentaire.substr(0, kLongueurCommentairePassage));
}

TErreur* TOrdreModifierCommentaireInfirmerie::Executer() {
    TCrochetTable crochet;
    std::string commentaire;
    GetString(1, commentaire);
    return ModifierPassage(GetCardinal(0), "TOrdreModifierCommentaireInfirmerie", "Impossible de changer le Commentaire",
                           [&](PassageInfirmerie& r) { r.Commentaire.Affecter(commentaire); });
}

TOrdreSupprimerPassageInfirmerie::TOrdreSupprimerPassageInfirmerie(uint32_t passage) { SetCardinal(0, PassageInfirmerieIdentDe(passage)); }

TErreur* TOrdreSupprimerPassageInfirmerie::Executer() {
    TCrochetTable crochet;
    // With the table closed the search is skipped and the visit counts as not found.
    return SupprimerLien(U_Passage(), U_Passage().Table() && PassagesInfirmerieTrouverParIdent(GetCardinal(0)),
                         "Impossible de supprimer un article inexistant (TOrdreSupprimerPassageInfirmerie)");
}

TOrdreSupprimerTableauPassageInfirmerie::TOrdreSupprimerTableauPassageInfirmerie(TTableauIndices* idents) {
    // possede_ is what the destructor frees, while rank 0 is what Executer reads. Only this
    // constructor sets possede_, so an order made blank frees nothing.
    possede_ = idents;
    SetTableauIndices(0, idents);
}

// An order read from a stream leaves its array to the reader that made it.
TOrdreSupprimerTableauPassageInfirmerie::~TOrdreSupprimerTableauPassageInfirmerie() { delete possede_; }

TErreur* TOrdreSupprimerTableauPassageInfirmerie::Executer() {
    TCrochetTable crochet;
    // A closed table is not an error for the array, though it is for a single visit.
    if (!U_Passage().Table()) return nullptr;
    // The callback deletes whichever visit is current, each through a single-deletion order.
    return SupprimerParIdents(U_Passage(), GetTableauIndices(0), [] { return SupprimerPassageInfirmerie() == IssueOrdre::Reussi; },
                              "TOrdreSupprimerTableauPassageInfirmerie", "le PassageInfirmerie %s n'a pas \xE9t\xE9 supprim\xE9!", true);
}

bool CreerPassageInfirmerie(uint32_t eleve, double depart) {
    // The departure is passed as both start and end, since a new visit has no return yet. Testing
    // here avoids building an order that Executer would refuse.
    if (!U_Passage().Table() || PassageInfirmerieChevauchement(eleve, 0, depart, depart)) return false;
    return CreerParOrdre(new TOrdreCreerPassageInfirmerie(eleve, depart), 0, PassagesInfirmerieTrouverParIdent);
}

bool ModifierHeureDepartPassageInfirmerie(double depart) {
    const uint32_t n = PassageInfirmerieNumeroCourant();
    // The test for a current visit comes first: without one there is no departure to compare with
    // the new one.
    if (n == 0 || !PassageInfirmerieDepartPossible(C_OrdrePassage().HeureDepart, depart)) return false;
    return OrdreReussi(new TOrdreModifierHeureDepartPInfirmerie(n, depart));
}

bool ModifierHeureRetourPassageInfirmerie(double retour) {
    const uint32_t n = PassageInfirmerieNumeroCourant();
    // Judged from the return now stored and the one wanted. A refusal gives false with nothing
    // written, which CreerPassageInfirmerieAPlace relies on to try a shorter end.
    if (n == 0 || !PassageInfirmerieRetourPossible(C_OrdrePassage().HeureRetour, retour)) return false;
    return OrdreReussi(new TOrdreModifierHeureRetourPInfirmerie(n, retour));
}

bool ModifierAccompagnateurPassageInfirmerie(uint32_t accompagnateur) {
    const uint32_t n = PassageInfirmerieNumeroCourant();
    // Passing 0 removes the companion; nothing is tested beyond there being a current visit.
    return n != 0 && OrdreReussi(new TOrdreModifierAccompagnateurInfirmerie(n, accompagnateur));
}

bool ModifierCommentairePassageInfirmerie(const std::string& commentaire) {
    const uint32_t n = PassageInfirmerieNumeroCourant();
    return n != 0 && OrdreReussi(new TOrdreModifierCommentaireInfirmerie(n, commentaire));
}

IssueOrdre SupprimerPassageInfirmerie() {
    const uint32_t n = PassageInfirmerieNumeroCourant();
    return n != 0 && OrdreReussi(new TOrdreSupprimerPassageInfirmerie(n)) ? IssueOrdre::Reussi : IssueOrdre::Echoue;
}

bool SupprimerPassageInfirmerieNumero(uint32_t numero) {
    if (!U_Passage().Table()) return false;
    // Puts the visits' cursor back on leaving, whether or not the record was found.
    TPositionSauvee position(U_Passage().Table());
    return StockageAllerAuRecord(U_Passage().Table(), numero) && SupprimerPassageInfirmerie() == IssueOrdre::Reussi;
}

bool SupprimerTableauPassagesInfirmerie(const std::vector<uint32_t>& passages) {
    // With the table closed, only an empty list can count as done.
    if (!U_Passage().Table()) return passages.empty();
    return SupprimerListeParOrdre(U_Passage(), passages, PassageInfirmerieIdentDe,
                                  [](TTableauIndices* idents) -> TOrdreReseau* { return new TOrdreSupprimerTableauPassageInfirmerie(idents); });
}

void SupprimerPassagesInfirmerieEntre(double debut, double fin) {
    TTableStockage* e = UniteEleves().Table();
    std::vector<uint32_t> v;
    // The pupil is not a parameter: he is the current record of the pupils' table, or 0 when that
    // table is closed.
    for (uint32_t n : PassagesDeLEleveOrdres(e ? StockageNumeroRecordCourant(e) : 0)) {
        const auto r = LireEnregistrement<PassageInfirmerie>(n);
        // Both bounds are strict, so a visit that only touches the interval is kept: back at
        // 10:30, it is not taken by an interval starting at 10:30. For a positive `debut`, a visit
        // not back yet, with return 0, is not taken either.
        if (r && r->HeureDepart < fin && r->HeureRetour > debut) v.push_back(n);
    }
    SupprimerTableauPassagesInfirmerie(v);
}

bool CreerPassageInfirmerieAPlace(uint32_t eleve, uint32_t premiere, uint32_t derniere) {
    TTableStockage* e = UniteEleves().Table();
    if (!e) return false;
    TPositionSauvee positionEleve(e);
    // A successful creation leaves the visits' table on the new visit, and the return set below
    // applies to that one.
    if (!StockageAllerAuRecord(e, eleve) || !CreerPassageInfirmerie(eleve, ConvertirPlaceEnDateHeure(premiere, false))) return false;
    if (derniere == 0) {
        int32_t decalage = 0;
        const uint32_t cours = TrouverCoursEleveAPlaceAbsolue(eleve, premiere, decalage);
        const std::optional<Cours> c = cours != 0 ? LireEnregistrement<Cours>(cours) : std::nullopt;
        // Last place of the course, found from a place inside it. With premiere 100, a duration of
        // 4 and an offset of 1, the course starts at 99 and ends at 100 + 4 - 1 - 1 = 102. Without
        // a course the visit covers its first place only.
        derniere = c ? uint32_t(int64_t(premiere) + int64_t(c->Duree) - decalage - 1) : premiere;
    }
    // If the return is refused, the end of the first place is tried. The result of that second try
    // is ignored: the visit exists, so the answer is true even if it still has no return.
    if (!ModifierHeureRetourPassageInfirmerie(ConvertirPlaceEnDateHeure(derniere, true)))
        ModifierHeureRetourPassageInfirmerie(ConvertirPlaceEnDateHeure(premiere, true));
    return true;
}

void BasculerPassagesInfirmerieAPlace(const LongSet& eleves, uint32_t place) {
    TTableStockage* e = UniteEleves().Table();
    if (!e || !U_Passage().Table()) return;
    TPositionSauvee positionEleve(e);
    // Decided once for the whole set, before anything changes. If only one of two pupils has a
    // visit there, his goes and the other gets none; a second call then gives one to both.
    const bool oter = ElevesOntPassageInfirmerieAPlace(eleves, place);
    // The set is read from 1 to Nombre inclusive.
    for (uint32_t i = 1; i <= eleves.Nombre; ++i) {
        if (!oter) {
            // A refusal for one pupil does not stop the others.
            CreerPassageInfirmerieAPlace(eleves[i], place, 0);
            continue;
        }
        // The search works on the current pupil, so the pupils' table is moved first; it leaves
        // the visit found as the current one, which the deletion takes.
        if (StockageAllerAuRecord(e, eleves[i]) && EleveTrouverPassageInfirmerieAPlace(place)) SupprimerPassageInfirmerie();
    }
}

void PassagesInfirmerieAjusterALaGrille() { BornerPassages(DebutGrillePassage(), FinGrillePassage()); }

void PassagesInfirmerieAvancerFinJournee(double finJournee) {
    ChaquePassage([&](const PassageInfirmerie& r) {
        // Here a departure exactly at the end also goes, while BornerPassages would keep it: with
        // an end at 0.75, a departure at 0.75 is deleted.
        if (r.HeureDepart >= JourPassage(r.HeureDepart) + finJournee) {
            SupprimerPassageInfirmerie();
            return;
        }
        // With an end at 0.75, a return at 0.80 becomes 0.75. A return of 0 fails the test, so a
        // visit not back yet stays open.
        if (r.HeureRetour > JourPassage(r.HeureRetour) + finJournee) ModifierHeureRetourPassageInfirmerie(JourPassage(r.HeureRetour) + finJournee);
    });
}

void PassagesInfirmerieSuivreMiJournee(double miJournee) {
    ChaquePassage([&](const PassageInfirmerie& lu) {
        // Mid-day on the date of the departure, worked out once before either time is moved.
        const double mi = JourPassage(lu.HeureDepart) + miJournee;
        const PassageInfirmerie& r = C_OrdrePassage();
        // First half-day closed: with mid-day at 0.5, a visit from 0.40 to 0.45 becomes 12:00 to
        // 12:01. A visit not back yet keeps its return of 0 and only its departure moves.
        if (!DemiJourneeOuverteDate(false, JourPassage(lu.HeureDepart))) {
            // the return first, so that the departure may follow it
            if (r.HeureRetour > 0 && r.HeureRetour < mi) ModifierHeureRetourPassageInfirmerie(mi + kMinutePassage);
            if (r.HeureDepart < mi) ModifierHeureDepartPassageInfirmerie(mi);
        }
        // Second half-day closed, the mirror case: a visit from 0.60 to 0.70 becomes 11:59 to
        // 12:00. The departure moves first this time, so that it is already before mid-day when
        // the return comes down to it.
        if (!DemiJourneeOuverteDate(true, JourPassage(lu.HeureDepart))) {
            if (r.HeureDepart > mi) ModifierHeureDepartPassageInfirmerie(mi - kMinutePassage);
            if (r.HeureRetour > mi) ModifierHeureRetourPassageInfirmerie(mi);
        }
    });
}

bool PassagesInfirmerieDecalerDebutJournee(double nouveauDebut, bool simuler) {
    if (!U_Passage().Table()) return false;
    bool pertes = false;
    // An end exactly at the new start counts as lost, since nothing of the visit would remain
    // within the day.
    const auto perdu = [&](const PassageInfirmerie& r) { return FinDuPassage(r) <= JourPassage(FinDuPassage(r)) + nouveauDebut; };
    if (simuler) {
        // The callback returns the value it has just stored, so the walk stops at the first visit
        // that would go and `pertes` keeps true.
        ParcourirNumeros(U_Passage().Table(), [&] { return pertes = perdu(C_OrdrePassage()); });
        return pertes;
    }
    // Comes before the bounding below, whose test is strict: with a new start at 0.375, a visit
    // from 0.33 to 0.375 would survive it and be cut to no length at all.
    ChaquePassage([&](const PassageInfirmerie& r) {
        if (!perdu(r)) return;
        pertes = true;
        SupprimerPassageInfirmerie();
    });
    // Cuts the remaining departures to the new start and applies the grid's end as well.
    BornerPassages(nouveauDebut, FinGrillePassage());
    return pertes;
}

void PassagesInfirmerieSuivreOrigine() {
    ChaquePassage([](const PassageInfirmerie& r) {
        uint32_t place = 0;
        // Only the departure is tested; the converted place is not used.
        if (!EssayerConvertirDateEnPlace(r.HeureDepart, place)) SupprimerPassageInfirmerie();
    });
}

void InitialiserOrdresPassageInfirmerie() {
    DeclarerParametresOrdre(TOrdreCreerPassageInfirmerie::Classe(), kParametresCreerPassage);
    DeclarerParametresOrdre(TOrdreModifierHeureDepartPInfirmerie::Classe(), kParametresDepartPassage);
    DeclarerParametresOrdre(TOrdreModifierHeureRetourPInfirmerie::Classe(), kParametresRetourPassage);
    DeclarerParametresOrdre(TOrdreModifierAccompagnateurInfirmerie::Classe(), kParametresAccompagnateurPassage);
    DeclarerParametresOrdre(TOrdreModifierCommentaireInfirmerie::Classe(), kParametresCommentairePassage);
    DeclarerParametresOrdre(TOrdreSupprimerPassageInfirmerie::Classe(), kParametresSupprimerPassage);
    DeclarerParametresOrdre(TOrdreSupprimerTableauPassageInfirmerie::Classe(), kParametresTableauPassage);
    // Without this table pupils resolve to 0: creations are refused and companions are written as
    // none.
    ElevesOrdresPassage_ = VoisineParTag(".ELE");
    AbonnerSuppressionEleve(kAbonnePassagesInfirmerie, CascadeEleve::PassagesInfirmerie, [](uint32_t eleve) {
        // His own visits go first, so the walk after it has only other pupils' visits to look at.
        SupprimerTableauPassagesInfirmerie(PassagesDeLEleveOrdres(eleve));
        // the visits he went along with stay, without him: a later pupil takes his number
        ChaquePassage([eleve](const PassageInfirmerie& r) {
            // Each match is cleared by an ordinary companion order; 0 needs no lookup of the pupil
            // who is leaving.
            if (r.Accompagnateur == eleve) ModifierAccompagnateurPassageInfirmerie(0);
        });
    });
}

// Must name the key used when subscribing.
void FinaliserOrdresPassageInfirmerie() { EvenementsEnregistrements.Desabonner(kAbonnePassagesInfirmerie); }

} // namespace tvl
