/*
 * Derives the averages of classes and groups from those of their pupils. FiguresService and
 * FiguresGenerales list the pupils, compute three averages for each, and return them with the
 * class's means and the weighted list that ranks are read from. Averages by subject take a
 * separate path through ListesTrois, without ranks or kept figures. Many entry points work on the
 * current record of the classes, groups, levels, services or pupils table, so the caller must
 * position it first. FiguresGardees is the state shared between calls, and it exists only while a
 * GardeFiguresClasses lives.
 */
#include "tables/notes/MoyennesClasses.h"

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <tuple>

#include "recordstore/Stockage.h"
#include "tables/NotesPourDonnees.h"
#include "tables/Referentiels.h"
#include "tables/services/ServicesParcours.h"
#include "tables/structure/TvlClasses.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/notes/TvlExamenScolaire.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/notes/TvlRelationExamenScolaireMetaMatiere.h"
#include "tables/structure/TvlRelationPeriodeClasse.h"
#include "tables/structure/TvlGroupe.h"
#include "tables/structure/TvlNiveau.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/personnes/TvlRelationGroupeEleve.h"
#include "tables/services/TvlRelationPeriodeService.h"
#include "tables/notes/TvlRelationProfMetaMatiere.h"
#include "tables/services/TvlService.h"

namespace tvl {

namespace {

// When no form of the third average is active, the functions that write results leave the caller's
// third average untouched, so the caller must give it a value beforehand.
bool TroisiemeCalculee() { return TroisiemeMoyenne.FormeActive != 0; }

// The answer stays false when the service has no record, so service 0 is treated as not optional.
bool ServiceFacultatif(uint32_t service) {
    bool f = false;
    SurEnregistrement(UniteServices(), service, [&] { f = ServiceEstFacultatif(); });
    return f;
}

// The pupils of a class or a group over the selection, by record number.
std::vector<uint32_t> ElevesDeMoyennesClasses(const SelectionPeriode& sel, uint32_t classe, uint32_t groupe) {
    // The class wins when both numbers are given; the group is read only when the class is 0, and
    // with both 0 the list is empty.
    if (classe != 0) return ElevesDeClasseEntreDates(classe, sel.DateDebut, sel.DateFin);
    std::vector<uint32_t> eleves;
    if (groupe == 0) return eleves;
    SurEnregistrement(UniteGroupes(), groupe, [&] { GroupeListerElevesEntreDates(eleves, sel.DateDebut, sel.DateFin); });
    // std::unique removes only neighbouring duplicates, hence the sort: 7, 3, 7 becomes 3, 7. A
    // pupil left in twice would weigh twice in the means and push down the ranks below him.
    std::sort(eleves.begin(), eleves.end());
    eleves.erase(std::unique(eleves.begin(), eleves.end()), eleves.end());
    return eleves;
}

// A group's pupil is taken with his class at the end of the selection.
uint32_t ClassePour(const SelectionPeriode& sel, uint32_t eleve, uint32_t classe) {
    // The date matters for a group, whose pupils can come from different classes: each one's
    // averages are computed with his own class.
    return classe != 0 ? classe : LireClasseEleveALaDate(eleve, sel.DateFin);
}

// Runs calcul once per pupil and keeps the result both as his figure and in three lists, one for
// each average. The class's means come from those lists. An arrondi of 0xFF means no rounding;
// another value is the rounding kind, applied to the weighted mean alone.
FiguresClasse FiguresMoyennesClasses(const SelectionPeriode& sel, uint32_t classe, uint32_t groupe, const std::function<MoyennesTrois(uint32_t eleve, uint32_t classe)>& calcul,
                      bool facultatif, uint8_t arrondi) {
    FiguresClasse f;
    TListeNotes r, h;
    ListeNotesInitialiser(r);
    ListeNotesInitialiser(h);
    // This list is kept in the result, unlike the other two, because the ranks are read from it
    // after the means are done.
    ListeNotesInitialiser(f.Ponderees);
    for (uint32_t e : ElevesDeMoyennesClasses(sel, classe, groupe)) {
        const MoyennesTrois m = calcul(e, ClassePour(sel, e, classe));
        f.Eleves.push_back({e, m});
        // Each pupil enters with the same kNoteUn, so none weighs more than another in the class's
        // mean, however many marks he has.
        ListeNotesAjouter(m.Brute, kNoteUn, false, facultatif, false, kNoteVingt, false, r);
        ListeNotesAjouter(m.Ponderee, kNoteUn, false, facultatif, false, kNoteVingt, false, f.Ponderees);
        ListeNotesAjouter(m.Troisieme, kNoteUn, false, facultatif, false, kNoteVingt, false, h);
    }
    f.Classe.Brute = ListeNotesCalculerMoyenne(r, false, kNoteUn, kNoteUn, 0, kNoteVingt);
    // 0xFF is turned into the pair false and 0, so it never reaches the calculation as a rounding
    // kind; an arrondi of 2 is passed as true and 2.
    f.Classe.Ponderee = ListeNotesCalculerMoyenne(f.Ponderees, arrondi != 0xFF, kNoteUn, kNoteUn, arrondi == 0xFF ? 0 : arrondi,
                                                  kNoteVingt);
    if (TroisiemeCalculee()) f.Classe.Troisieme = ListeNotesCalculerMoyenne(h, false, kNoteUn, kNoteUn, 0, kNoteVingt);
    return f;
}

// The target's weighted average is looked up among the figures rather than computed again. A
// target who is not among the pupils of the selection gets 0, like no target at all.
uint32_t RangCible(const FiguresClasse& f, uint32_t cible) {
    if (cible == 0) return 0;
    for (const FigureEleve& e : f.Eleves)
        if (e.Eleve == cible) return RangDansFigures(f, e.Moyennes.Ponderee);
    return 0;
}

// Copies the figures to the callers' results, in the order rank, third, weighted, raw. The three
// averages share a type, so arguments given in another order would still compile.
void EcrireClasse(const FiguresClasse& f, uint32_t cible, uint32_t& rang, TNote& troisieme, TNote& ponderee, TNote& brute) {
    rang = RangCible(f, cible);
    brute = f.Classe.Brute;
    ponderee = f.Classe.Ponderee;
    if (TroisiemeCalculee()) troisieme = f.Classe.Troisieme;
}

// The figures kept while a GardeFiguresClasses lives, by what they were computed from.
using CleFigures = std::tuple<uint32_t, uint32_t, uint32_t, uint32_t, bool, bool, bool, uint8_t, uint8_t, uint32_t, double, double,
                              uint8_t, uint32_t>;
// A null pointer, not an empty map, means that nothing is kept: Garder and the guard's constructor
// both test for it.
std::unique_ptr<std::map<CleFigures, FiguresClasse>> FiguresGardees;

// The key must hold whatever can change the figures; an input left out would let one request
// receive the figures of another. The generale flag is needed because a service request with
// service 0 and a general request with teacher 0 would otherwise share a key. The form of the
// third average is there because it decides what is computed.
CleFigures CleMoyennesClasses(const ContexteCalcul& c, uint32_t classe, uint32_t groupe, uint32_t service, uint32_t professeur,
                              bool generale, bool sous, bool rattaches) {
    const SelectionPeriode& sel = c.Periodes.Selection;
    return {classe, groupe, service, professeur, generale, sous, rattaches, c.Mode, sel.Genre, sel.Periode,
            sel.DateDebut, sel.DateFin, TroisiemeMoyenne.FormeActive, c.Periodes.PeriodeAffichee};
}

// Without a guard the figures are computed at each call. With one, the first call for a key stores
// them and later calls find them. The caller receives a copy in each case, which stays valid after
// the guard is gone.
FiguresClasse Garder(const CleFigures& cle, const std::function<FiguresClasse()>& calcul) {
    if (!FiguresGardees) return calcul();
    const auto it = FiguresGardees->find(cle);
    if (it != FiguresGardees->end()) return it->second;
    // calcul has finished before the entry is inserted, so a calculation that throws leaves
    // nothing in the map.
    return FiguresGardees->emplace(cle, calcul()).first->second;
}

} // namespace

// Guards can be nested: only the one that finds no map creates it and remembers that in premiere_.
// With A open and B opened inside it, B shares A's map, and the end of B leaves it in place for A.
// The guard that created the map must therefore outlive the inner ones, as nested scopes ensure.
GardeFiguresClasses::GardeFiguresClasses() : premiere_(!FiguresGardees) {
    if (premiere_) FiguresGardees = std::make_unique<std::map<CleFigures, FiguresClasse>>();
}
GardeFiguresClasses::~GardeFiguresClasses() {
    // Dropping the map here makes the next guard start empty, so figures do not outlast the period
    // in which the marks were to stay unchanged.
    if (premiere_) FiguresGardees.reset();
}

// Wraps the per-pupil calculation for one service and lets Garder decide whether it has to run.
// The teacher is 0 in the key as in the calculation, since a service request has no teacher
// filter.
FiguresClasse FiguresService(const ContexteCalcul& k, uint32_t classe, uint32_t groupe, uint32_t service, bool avecSous,
                             bool avecRattaches) {
    return Garder(CleMoyennesClasses(k, classe, groupe, service, 0, false, avecSous, avecRattaches), [&] {
        // Mode 1 is the year. Its per-pupil calculation takes no flags for sub-services and
        // attached services, so these act only in the other modes.
        const bool annee = k.Mode == 1;
        const auto calcul = [&](uint32_t e, uint32_t c) {
            return annee ? MoyennesEleveServiceAnnee(k, e, service, 0, c) : MoyennesEleveService(k, e, service, 0, c, avecSous, avecRattaches);
        };
        // The weighted mean of the class follows the rounding that the service has for class
        // averages in this selection.
        return FiguresMoyennesClasses(k.Periodes.Selection, classe, groupe, calcul, ServiceFacultatif(service),
                                      RecupererArrondiMoyenneClasseDeService(k.Periodes.Selection, service));
    });
}

// Teacher 0 asks for the general averages without a filter. The key's service and group are 0 and
// its generale flag is true, which sets these entries apart from those of FiguresService.
FiguresClasse FiguresGenerales(const ContexteCalcul& k, uint32_t classe, uint32_t professeur) {
    // The class's general figures are plain means, without rules.
    return Garder(CleMoyennesClasses(k, classe, 0, 0, professeur, true, false, false), [&] {
        return FiguresMoyennesClasses(
            k.Periodes.Selection, classe, 0, [&](uint32_t e, uint32_t c) { return MoyenneGeneraleEleve(k, e, professeur, c); }, false,
            0xFF);
    });
}

// The average must come from the same figures, or at least the same service and context, for the
// rank to mean anything.
uint32_t RangDansFigures(const FiguresClasse& figures, TNote ponderee) {
    return ListeNotesRang(ponderee, kNoteVingt, figures.Ponderees);
}

// Sorts the numeric averages once, then finds each pupil by binary search. For 12, a code, 15, 12
// and 9 the sorted values are 15, 12, 12, 9 and the ranks are 2, 0, 1, 2, 4.
std::vector<uint32_t> RangsDesFigures(const FiguresClasse& figures) {
    std::vector<TNote> valeurs;
    for (const FigureEleve& e : figures.Eleves)
        if (NoteEstNumerique(e.Moyennes.Ponderee)) valeurs.push_back(e.Moyennes.Ponderee);
    // The search below uses the same std::greater; the two orders must agree or std::lower_bound
    // gives meaningless positions.
    std::sort(valeurs.begin(), valeurs.end(), std::greater<>());
    std::vector<uint32_t> rangs;
    rangs.reserve(figures.Eleves.size());
    for (const FigureEleve& e : figures.Eleves) {
        const TNote v = e.Moyennes.Ponderee;
        if (!NoteEstNumerique(v)) {
            // A pupil without a number still takes a place, so that rangs[i] stays the rank of
            // figures.Eleves[i].
            rangs.push_back(0);
            continue;
        }
        // Strictly higher values come first in the descending order.
        const auto premier = std::lower_bound(valeurs.begin(), valeurs.end(), v, std::greater<>());
        // The position found is the number of strictly higher averages: for 12 in 15, 12, 12, 9 it
        // is 1, hence rank 2 for both pupils.
        rangs.push_back(uint32_t(premier - valeurs.begin()) + 1);
    }
    return rangs;
}

void CalculerMoyennesClasseService(uint32_t service, uint32_t cible, bool avecSous, bool avecRattaches, uint32_t& rang,
                                   TNote& troisieme, TNote& ponderee, TNote& brute) {
    // Group 0 makes this a class request; the class is the one current in its table at the time of
    // the call.
    EcrireClasse(FiguresService(ContexteCalculAffiche(), NumeroCourant(UniteClasses()), 0, service, avecSous,
                                avecRattaches),
                 cible, rang, troisieme, ponderee, brute);
}

void CalculerMoyennesClasseServicePeriode(const ContexteCalcul& contexte, uint32_t service, uint32_t periode,
                                          uint8_t mode, uint32_t cible, uint32_t& rang, TNote& troisieme,
                                          TNote& ponderee, TNote& brute) {
    // A mode of 0 stands for 2, the period mode; another value is used as given. Sub-services and
    // attached services are both included in this form.
    const ContexteCalcul c = ContexteCalculPeriode(contexte, mode != 0 ? mode : 2, periode);
    EcrireClasse(FiguresService(c, NumeroCourant(UniteClasses()), 0, service, true, true), cible, rang, troisieme, ponderee, brute);
}

void CalculerMoyennesClasseServiceAnnee(const ContexteCalcul& contexte, uint32_t service, uint32_t cible,
                                        uint32_t& rang, TNote& troisieme, TNote& ponderee, TNote& brute) {
    // Mode 1 asks for the year, and the displayed period is carried over unchanged because the
    // context still needs one.
    const ContexteCalcul c = ContexteCalculPeriode(contexte, 1, contexte.Periodes.PeriodeAffichee);
    EcrireClasse(FiguresService(c, NumeroCourant(UniteClasses()), 0, service, true, true), cible, rang, troisieme, ponderee, brute);
}

void CalculerMoyennesGroupeService(const ContexteCalcul& contexte, uint32_t service, uint32_t cible,
                                   bool avecSous, bool avecRattaches, uint32_t& rang, TNote& troisieme,
                                   TNote& ponderee, TNote& brute) {
    // With class 0, ClassePour looks up each pupil's own class. Without a current group the pupil
    // list is empty and the rank is 0.
    EcrireClasse(FiguresService(contexte, 0, NumeroCourant(UniteGroupes()), service, avecSous, avecRattaches),
                 cible, rang, troisieme, ponderee, brute);
}

// Here the raw average comes first in the results, before the rank, unlike in the service forms;
// the call below puts them back in the order EcrireClasse expects.
void CalculerMoyennesGeneralesClasse(const ContexteCalcul& contexte, uint32_t professeur, uint32_t cible,
                                     TNote& brute, uint32_t& rang, TNote& troisieme, TNote& ponderee) {
    EcrireClasse(FiguresGenerales(contexte, NumeroCourant(UniteClasses()), professeur), cible, rang,
                 troisieme, ponderee, brute);
}

void CalculerMoyennesGeneralesClassePeriode(const ContexteCalcul& contexte, uint32_t professeur,
                                            uint32_t periode, uint32_t cible, TNote& brute, uint32_t& rang,
                                            TNote& troisieme, TNote& ponderee) {
    // The mode is fixed to 2 here, whereas CalculerMoyennesClasseServicePeriode lets its caller
    // choose one.
    const ContexteCalcul c = ContexteCalculPeriode(contexte, 2, periode);
    EcrireClasse(FiguresGenerales(c, NumeroCourant(UniteClasses()), professeur), cible, rang, troisieme, ponderee, brute);
}

namespace {

// Three lists of pupils' or classes' averages whose plain means are the results.
struct ListesTrois {
    // R collects the raw averages, W the weighted ones and H the third ones.
    TListeNotes R, W, H;
    ListesTrois() {
        ListeNotesInitialiser(R);
        ListeNotesInitialiser(W);
        ListeNotesInitialiser(H);
    }
    // Can be called for pupils or for whole classes; each call weighs the same. Successive calls
    // accumulate, which lets several classes feed one mean.
    void Ajouter(const MoyennesTrois& m) {
        ListeNotesAjouter(m.Brute, kNoteUn, false, false, false, kNoteVingt, false, R);
        ListeNotesAjouter(m.Ponderee, kNoteUn, false, false, false, kNoteVingt, false, W);
        ListeNotesAjouter(m.Troisieme, kNoteUn, false, false, false, kNoteVingt, false, H);
    }
    // None of the three means is rounded, unlike the weighted mean of a service's figures.
    MoyennesTrois Moyennes() const {
        MoyennesTrois m;
        m.Brute = ListeNotesCalculerMoyenne(R, false, kNoteUn, kNoteUn, 0, kNoteVingt);
        m.Ponderee = ListeNotesCalculerMoyenne(W, false, kNoteUn, kNoteUn, 0, kNoteVingt);
        m.Troisieme = ListeNotesCalculerMoyenne(H, false, kNoteUn, kNoteUn, 0, kNoteVingt);
        return m;
    }
};

// Carries the criteria into the service walks, whose callback receives only a void pointer, and
// brings the answer back in Trouve. The set is borrowed and must outlive the walk. Teacher 0
// accepts any teacher.
struct SelectionMatieres {
    const std::set<uint32_t>* MetaMatieres;
    uint32_t Professeur;
    bool Trouve = false;
};

// A service of the current class or group counts by itself, is of the subjects and taught by the
// teacher given.
bool RappelServiceDeMatiere(void* d) {
    auto& s = *static_cast<SelectionMatieres*>(d);
    if (!ServiceEstPrincipalAutonome() || !s.MetaMatieres->count(ServiceDonnerMetaMatiere())) return false;
    if (s.Professeur != 0 && !ServiceEstEnseignePar(NumeroCourant(UniteServices()), s.Professeur)) return false;
    // The assignment is intended: it records the match and returns true, which stops the walk, as
    // one matching service is enough.
    return s.Trouve = true;
}

// Trouve keeps its initial false when the class has no record, so an unknown class is answered
// like one without the subjects.
bool ClasseAServiceDeMatieres(uint32_t classe, const std::set<uint32_t>& metas, uint32_t professeur) {
    SelectionMatieres s{&metas, professeur};
    SurEnregistrement(UniteClasses(), classe, [&] { ClasseParcourirServices(RappelServiceDeMatiere, &s, true); });
    return s.Trouve;
}

// The pupils of the class (group) with their averages in the subjects, appended to the lists.
void AjouterElevesMatieres(const ContexteCalcul& c, ListesTrois& l, uint32_t classe, uint32_t groupe,
                           const std::set<uint32_t>& metas, uint32_t professeur) {
    const SelectionPeriode& sel = c.Periodes.Selection;
    for (uint32_t e : ElevesDeMoyennesClasses(sel, classe, groupe)) {
        // The teacher filter applies again to each pupil's average; the check on the class's
        // services only decides whether the pupils are considered.
        const MoyennesTrois m = MoyennesEleveMetaMatieres(c, e, metas, professeur, ClassePour(sel, e, classe));
        // Unwritten while the third average is not computed, as the current pupil's form leaves it.
        l.Ajouter({m.Brute, m.Ponderee, TroisiemeCalculee() ? m.Troisieme : kNoteSansValeurEncore});
    }
}

// The services are checked first, so a class that does not have the subjects costs no per-pupil
// calculation and returns the default averages.
MoyennesTrois ClasseMatieres(const ContexteCalcul& c, uint32_t classe, const std::set<uint32_t>& metas, uint32_t professeur) {
    if (!ClasseAServiceDeMatieres(classe, metas, professeur)) return {};
    ListesTrois l;
    AjouterElevesMatieres(c, l, classe, 0, metas, professeur);
    return l.Moyennes();
}

// The results are in the order raw, third, weighted, which is not the order of EcrireClasse.
void EcrireTrois(const MoyennesTrois& m, TNote& brute, TNote& troisieme, TNote& ponderee) {
    brute = m.Brute;
    ponderee = m.Ponderee;
    if (TroisiemeCalculee()) troisieme = m.Troisieme;
}

// Gathers the numbers before any average is computed, because ClasseAServiceDeMatieres goes to
// class records itself and would disturb a walk of the classes still under way.
std::vector<uint32_t> ClassesDuNiveauCourant() {
    std::vector<uint32_t> classes;
    NiveauParcourirClasses(
        NumeroCourant(UniteNiveaux()),
        [](void* d) {
            static_cast<std::vector<uint32_t>*>(d)->push_back(NumeroCourant(UniteClasses()));
            return false;
        },
        &classes);
    return classes;
}

} // namespace

void CalculerMoyennesClasseMatiere(const ContexteCalcul& contexte, uint32_t metaMatiere, uint32_t professeur,
                                   TNote& brute, TNote& troisieme, TNote& ponderee) {
    EcrireTrois(ClasseMatieres(contexte, NumeroCourant(UniteClasses()), {metaMatiere}, professeur), brute,
                troisieme, ponderee);
}

// A service matches when its subject is any one of the set. An empty set matches none and gives
// the default averages.
void CalculerMoyennesClasseMetaMatiere(const ContexteCalcul& contexte, const std::set<uint32_t>& metaMatieres,
                                       uint32_t professeur, TNote& brute, TNote& troisieme, TNote& ponderee) {
    EcrireTrois(ClasseMatieres(contexte, NumeroCourant(UniteClasses()), metaMatieres, professeur), brute,
                troisieme, ponderee);
}

void CalculerMoyennesClasseMatiereAnnee(const ContexteCalcul& contexte, uint32_t metaMatiere,
                                        uint32_t professeur, TNote& brute, TNote& troisieme,
                                        TNote& ponderee) {
    // Only the context differs from CalculerMoyennesClasseMatiere: mode 1 makes the pupils'
    // averages those of the year.
    const ContexteCalcul c = ContexteCalculPeriode(contexte, 1, contexte.Periodes.PeriodeAffichee);
    EcrireTrois(ClasseMatieres(c, NumeroCourant(UniteClasses()), {metaMatiere}, professeur), brute, troisieme, ponderee);
}

void CalculerMoyennesGroupeMatiere(const ContexteCalcul& contexte, uint32_t metaMatiere, uint32_t professeur,
                                   TNote& brute, TNote& troisieme, TNote& ponderee) {
    const std::set<uint32_t> metas{metaMatiere};
    SelectionMatieres s{&metas, professeur};
    const uint32_t groupe = NumeroCourant(UniteGroupes());
    // The walk applies to the current group, the same one whose number was just read, so no move
    // to a record is needed as it is for a class.
    GroupeParcourirServices(RappelServiceDeMatiere, &s, true);
    MoyennesTrois m;
    if (s.Trouve) {
        ListesTrois l;
        // Class 0 has each pupil taken with his own class at the end of the selection.
        AjouterElevesMatieres(contexte, l, 0, groupe, metas, professeur);
        m = l.Moyennes();
    }
    EcrireTrois(m, brute, troisieme, ponderee);
}

// Each class counts once, whatever its size. With a class of three pupils at 10 and a class of one
// pupil at 16, the result is the mean of 10 and 16, that is 13.
void CalculerMoyennesClassesMatiere(const ContexteCalcul& contexte, uint32_t metaMatiere, uint32_t professeur,
                                    TNote& brute, TNote& troisieme, TNote& ponderee) {
    ListesTrois l;
    for (uint32_t classe : ClassesDuNiveauCourant())
        l.Ajouter(ClasseMatieres(contexte, classe, {metaMatiere}, professeur));
    EcrireTrois(l.Moyennes(), brute, troisieme, ponderee);
}

// Each pupil counts once in his class's list: three pupils at 10 and one at 16 give 46 / 4 = 11.5,
// where the mean of the class results gives 13. Classes without a matching service add no pupils.
void CalculerMoyennesElevesClassesMatiere(const ContexteCalcul& contexte, uint32_t metaMatiere,
                                          uint32_t professeur, TNote& brute, TNote& troisieme,
                                          TNote& ponderee) {
    ListesTrois l;
    const std::set<uint32_t> metas{metaMatiere};
    for (uint32_t classe : ClassesDuNiveauCourant())
        if (ClasseAServiceDeMatieres(classe, metas, professeur))
            AjouterElevesMatieres(contexte, l, classe, 0, metas, professeur);
    EcrireTrois(l.Moyennes(), brute, troisieme, ponderee);
}

void CalculerExtremesMoyennes(const ContexteCalcul& c, uint32_t classe, bool avecSous, bool avecRattaches, TNote& basseBrute,
                              TNote& hauteBrute, TNote& bassePonderee, TNote& hautePonderee, TNote& basseTroisieme,
                              TNote& hauteTroisieme) {
    const uint32_t service = NumeroCourant(UniteServices());
    const SelectionPeriode& sel = c.Periodes.Selection;
    std::vector<uint32_t> eleves;
    {
        // The walk moves the current record of the pupils table. The saved position covers just
        // this block, so the table is back in place before the averages are computed.
        TPositionSauvee position(UniteEleves().Table());
        // The numbers are not sorted or made unique as for a group, since a repeated pupil cannot
        // change a lowest or highest value.
        ServiceParcourirEleves(
            [](void* d) {
                static_cast<std::vector<uint32_t>*>(d)->push_back(NumeroCourant(UniteEleves()));
                return false;
            },
            &eleves, sel.DateDebut, sel.DateFin);
    }
    const bool facultatif = ServiceFacultatif(service);
    const bool annee = c.Mode == 1;
    TListeNotes r, w, h;
    ListeNotesInitialiser(r);
    ListeNotesInitialiser(w);
    ListeNotesInitialiser(h);
    for (uint32_t e : eleves) {
        const MoyennesTrois m =
            annee ? MoyennesEleveServiceAnnee(c, e, service, 0, classe) : MoyennesEleveService(c, e, service, 0, classe, avecSous, avecRattaches);
        // These lists serve only to find extremes, so 0 is passed where the lists used for means
        // receive kNoteUn.
        ListeNotesAjouter(m.Brute, 0, false, facultatif, false, kNoteVingt, false, r);
        ListeNotesAjouter(m.Ponderee, 0, false, facultatif, false, kNoteVingt, false, w);
        ListeNotesAjouter(m.Troisieme, 0, false, facultatif, false, kNoteVingt, false, h);
    }
    // Only the highest value needs this conversion; the lowest is passed on as the list gives it.
    const auto haute = [](const TListeNotes& l) {
        const TNote n = ListeNotesPlusHauteNote(l);
        return n == 0 ? kNoteSansValeurEncore : n;
    };
    basseBrute = ListeNotesPlusBasseNote(r);
    hauteBrute = haute(r);
    bassePonderee = ListeNotesPlusBasseNote(w);
    hautePonderee = haute(w);
    if (TroisiemeCalculee()) {
        basseTroisieme = ListeNotesPlusBasseNote(h);
        hauteTroisieme = haute(h);
    }
}

// For a compulsory subject at 12 with coefficient 3, an optional one at 14 with coefficient 2 and
// an optional one at 9, the points are 36 + 8 + 0 = 44 and the maximum is 60. Both results are
// reset first, so an empty list gives 0 and 0.
void CumulerPointsExamen(const std::vector<MatiereExamen>& matieres, TNoteCumul& points, TNoteCumul& maximum) {
    points = 0;
    maximum = 0;
    for (const MatiereExamen& m : matieres) {
        // CalculerPointsExamenEleve leaves such a subject without an average, as it counts for
        // neither result.
        if (m.Facultative && m.HorsTotal) continue;
        const TNote a = m.Moyenne;
        if (!m.HorsTotal && NoteEstNumerique(a)) {
            // An optional subject can only add points: exactly 10 or less brings nothing and takes
            // nothing away.
            if (!m.Facultative) points = NoteCumulAdditionner(points, NoteMultiplierCoefficient(a, m.Coefficient));
            else if (a > kNoteDix) points = NoteCumulAdditionner(points, NoteCumulMultiplier(NoteCumulEcart(a, kNoteDix), m.Coefficient));
        }
        // The three codes named here remove the subject from the maximum, so the pupil is not
        // measured against it. Another code without a number still adds 20 times the coefficient,
        // while bringing no points.
        if (!m.HorsTotal && !m.Facultative && a != kNoteDispense && a != kNoteNonNote && a != kNoteAbsent)
            maximum = NoteCumulAdditionner(maximum, NoteMultiplierCoefficient(kNoteVingt, m.Coefficient));
    }
}

// Works on the current pupil, so the pupils table must be positioned on him. Points starts as a
// copy because NoteArrondir changes its argument, and Moyenne must keep the value from before that
// rounding.
NotesMatiereExamenEleve NotesMatiereExamen(uint32_t metaMatiere, uint32_t classe) {
    NotesMatiereExamenEleve n;
    n.Moyenne = MoyenneExamenEleveMetaMatiere(metaMatiere, classe);
    // rounded as NoteExamenEleveMetaMatiere rounds, the average computed once
    n.Points = n.Moyenne;
    NoteArrondir(n.Points, GenreArrondiPointsExamen());
    return n;
}

// Collects the exam's subjects with the pupil's marks, then hands them to CumulerPointsExamen in
// one go. Both results are set to 0 first, so the ways out without a pupil or an exam record need
// nothing more.
void CalculerPointsExamenEleve(TNoteCumul& points, TNoteCumul& maximum) {
    points = 0;
    maximum = 0;
    const uint32_t eleve = NumeroCourant(UniteEleves());
    if (eleve == 0) return;
    const uint32_t examen = EleveCourant().ExamenScolaire;
    const double debut = LireCalendrier().PremierJour;
    // The callback below cannot capture anything, so the class and the list travel through this
    // structure. The class is looked up over 365 days, the first day and the 364 after it.
    struct Collecte {
        uint32_t Classe;
        std::vector<MatiereExamen> Matieres;
    } c{LireClasseEleveEntreDates(eleve, debut, debut + 364), {}};
    const bool trouve = SurEnregistrement(UniteExamensScolaires(), examen, [&] {
        ExamenScolaireParcourirMetaMatieres(
            [](void* d) {
                auto& c = *static_cast<Collecte*>(d);
                const RelationExamenMetaMatiere r = RelationExamenMetaMatiereCourante();
                MatiereExamen m;
                m.Coefficient = r.Coefficient;
                m.Facultative = r.Facultative != 0;
                m.HorsTotal = r.HorsTotal != 0;
                // The average is the costly part and is skipped for a subject that is both
                // optional and out of total. The sum takes Points, the mark rounded for the exam,
                // not Moyenne.
                if (!(m.Facultative && m.HorsTotal)) m.Moyenne = NotesMatiereExamen(r.MetaMatiere, c.Classe).Points;
                c.Matieres.push_back(m);
                return false;
            },
            &c);
    });
    if (trouve) CumulerPointsExamen(c.Matieres, points, maximum);
}

// The functions installed here build their context at each call from the displayed one, with the
// period asked for, so they follow later changes of the display. Service 0 asks for the general
// average.
void InitialiserMoyennes() {
    SuivreChangementsMoyennes();
    NotesDonnees.MoyenneEleveService = [](uint32_t eleve, uint32_t service, uint32_t periode) {
        const ContexteCalcul c = ContexteCalculPeriode(ContexteCalculAffiche(), 2, periode);
        return service != 0 ? MoyennesEleveService(c, eleve, service, 0, 0, true, true).Ponderee : MoyenneGeneraleEleve(c, eleve, 0, 0).Ponderee;
    };
    // Goes through the kept figures, so under a GardeFiguresClasses repeated requests for one
    // class, service and period compute its pupils once.
    NotesDonnees.MoyenneClasseService = [](uint32_t classe, uint32_t service, uint32_t periode) {
        const ContexteCalcul c = ContexteCalculPeriode(ContexteCalculAffiche(), 2, periode);
        return service != 0 ? FiguresService(c, classe, 0, service, true, true).Classe.Ponderee
                            : FiguresGenerales(c, classe, 0).Classe.Ponderee;
    };
}

// Ends what SuivreChangementsMoyennes began in InitialiserMoyennes, so the two calls go in pairs.
void FinaliserMoyennes() { CesserSuiviMoyennes(); }

} // namespace tvl
