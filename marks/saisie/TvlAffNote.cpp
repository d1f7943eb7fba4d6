/*
 * Builds the marks grid of one service in memory, computes its figures and turns them into cell
 * texts. ConstruireGrilleNotes fills the columns (tests and sub-services) and the rows (one per
 * pupil and class), then runs the row figures, the class figures and the sort keys in that order,
 * since each stage reads the one before. The state shared by all of this is the grid behind
 * GrilleNotesCourante; the building and computing functions do nothing while that pointer is null.
 * LigneCourante selects the row that CalculerLigneEleve computes and that the row texts taking the
 * whole grid read. The record readers work on table cursors, which are saved and put back around
 * the work.
 */
#include "marks/saisie/TvlAffNote.h"

#include <algorithm>
#include <memory>
#include <numeric>
#include <optional>

#include "foundation/ArrayInstances.h"
#include "foundation/DateHeure.h"
#include "controls/VCLEdit.h"
#include "recordstore/Stockage.h"
#include "tables/structure/TvlPeriodes.h"
#include "tables/notes/MoyennesClasses.h"
#include "tables/notes/MoyennesEleves.h"
#include "tables/Referentiels.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/services/ServicesParcours.h"
#include "tables/structure/TvlClasses.h"
#include "tables/notes/TvlDevoir.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/structure/TvlGroupe.h"
#include "tables/services/TvlMatieres.h"
#include "tables/notes/TvlNotesDEleve.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/notes/TvlRelationDevoirService.h"
#include "tables/notes/TvlRelationEleveService.h"
#include "tables/personnes/TvlRelationGroupeEleve.h"
#include "tables/structure/TvlRelationPeriodeClasse.h"
#include "tables/services/TvlRelationPeriodeService.h"
#include "tables/services/TvlService.h"

namespace tvl {

GrilleNotes* GrilleNotesCourante = nullptr;

namespace {

// A negative coefficient stands for none set and becomes one. Zero is kept as a real weight:
// TexteNoteCellule relies on it to show a best or worst mark in parentheses.
uint16_t CoefficientOuUn(int16_t c) { return c >= 0 ? uint16_t(c) : kNoteUn; }

// Every cursor the building moves, put back when it ends.
class GardeCurseursGrille {
public:
    // A unit without a table is skipped. The period-service relations are not in this list, so
    // RappelColonneDevoir saves that position itself.
    GardeCurseursGrille() {
        for (const TUniteTable* u : {&UniteGroupes(), &UniteClasses(), &UniteProfesseurs(), &UniteMatieres(), &UniteServices(),
                                     &UniteTableDevoirs(), &UniteEleves(), &UniteNotesDEleve()})
            if (u->Table()) gardes_.push_back(std::make_unique<TPositionSauvee>(u->Table()));
    }

private:
    std::vector<std::unique_ptr<TPositionSauvee>> gardes_;
};

// Copies the record out so that later cursor moves cannot change it. If the reader is not run, the
// caller gets a zeroed Service.
Service LireServiceGrille(uint32_t numero) {
    Service s{};
    SurEnregistrement(UniteServices(), numero, [&] { s = ServiceCourant(); });
    return s;
}

// The three periods of the class's scheme, by number: trimesters 1 to 3, semesters 4 and 5.
std::array<uint32_t, 3> PeriodesDuGenre(uint8_t genre) {
    // A zero means no period in that place: semesters leave the third one empty, an unknown scheme
    // all three. The callers test for zero before using a number.
    if (genre == 1) return {1, 2, 3};
    if (genre == 2) return {4, 5, 0};
    return {0, 0, 0};
}

// What RappelColonneDevoir needs, handed through the untyped pointer of PourChaqueDevoirDuService.
// Classe is the service's class, 0 for a service without one.
struct CollecteDevoirs {
    GrilleNotes* Grille;
    uint32_t Classe;
};

// Called for each test of the service, with the link and the test as current records. It appends
// one column, in the order of the visit; TrierColonnes orders them later.
bool RappelColonneDevoir(void* donnees) {
    auto& c = *static_cast<CollecteDevoirs*>(donnees);
    const RelationDevoirService lien = RelationDevoirServiceCourante();
    const Devoir d = DevoirEnCours();
    ColonneDevoirGrille col;
    col.Devoir = NumeroCourant(UniteTableDevoirs());
    col.Service = lien.Service;
    // An optional test is either plain optional or a bonus, so at most one of the two flags is
    // set.
    col.Facultatif = d.Facultatif && !d.FacultatifCommeBonus;
    col.Bonus = d.Facultatif && d.FacultatifCommeBonus;
    col.Date = d.Date;
    // A scale of 0 is read as 20, so the averages and the conversion to 20 have a usable scale.
    col.Bareme = d.Bareme != 0 ? d.Bareme : kNoteVingt;
    col.Sur20 = d.RamenerSur20 != 0;
    col.Verrouille = d.Verrouille != 0;
    col.Coefficient = d.Coefficient;
    // The link's service is used, not the grid's: with sub-services or attached services a test
    // may belong to another one.
    const Service sv = LireServiceGrille(lien.Service);
    SurEnregistrement(UniteServices(), lien.Service, [&] { col.SupA10 = TesterNotesSupA10PeriodeService(AffichagePeriodes.Selection); });
    if (!sv.Principal) col.PositionSousMatiere = int32_t(sv.Matiere);
    if (c.Grille->ModeAnnee && c.Classe != 0) {
        // the periods of the test's links with the service's class
        const std::array<uint32_t, 3> periodes =
            PeriodesDuGenre(GenrePeriodesCalcul(ContexteCalculAffiche(), c.Classe));
        // Marks the places of the year in which the test counts. With trimesters, a main period 2
        // and a second period 3 set DansPeriode[1] and DansPeriode[2]; a period of another scheme
        // sets nothing.
        for (uint32_t p : {lien.PeriodePrincipale, lien.PeriodeSecondaire})
            for (size_t i = 0; i < 3; ++i)
                if (p != 0 && periodes[i] == p) col.DansPeriode[i] = true;
    }
    if (c.Grille->ModeAnnee) {
        // over the year the flag is the test's period's, not the displayed one's
        if (TTableStockage* t = UniteRelationsPeriodeService().Table()) {
            TPositionSauvee position(t);
            // The main period is tried first and the first relation found wins. If neither has
            // one, the flag read above for the displayed selection stays.
            for (uint32_t p : {lien.PeriodePrincipale, lien.PeriodeSecondaire})
                if (p != 0 && ChercherRelationPeriodeService(p, lien.Service)) {
                    col.SupA10 = RelationPeriodeServiceCourante().UniquementNotesSupA10 != 0;
                    break;
                }
        }
    }
    c.Grille->Colonnes.push_back(col);
    return false;
}

// The class is passed along because the test's period is judged for that class. The answer is
// false when the test's record is not read.
bool DevoirDansSelection(uint32_t devoir, uint32_t classe) {
    bool dedans = false;
    SurEnregistrement(UniteTableDevoirs(), devoir, [&] { dedans = TesterDevoirDansPeriodeSelectionnee(AffichagePeriodes, &classe); });
    return dedans;
}

// Must run after ConstruireSousServices, since it looks at whether SousServices is empty. With
// sub-service columns the tests are grouped by sub-subject, then by date; otherwise the date comes
// first and the sub-subject only separates tests of the same day. The chronological option turns
// the dates round, not the sub-subjects, and equal tests keep the order of collection.
void TrierColonnes(GrilleNotes& g) {
    const bool chrono = g.OrdreChronologique;
    const auto avant = [chrono](const ColonneDevoirGrille& a, const ColonneDevoirGrille& b) {
        return chrono ? a.Date < b.Date : a.Date > b.Date;
    };
    std::stable_sort(g.Colonnes.begin(), g.Colonnes.end(), [&](const ColonneDevoirGrille& a, const ColonneDevoirGrille& b) {
        if (g.ColonnesSousServices && !g.SousServices.empty() && a.PositionSousMatiere != b.PositionSousMatiere)
            return a.PositionSousMatiere < b.PositionSousMatiere;
        if (a.Date != b.Date) return avant(a, b);
        return a.PositionSousMatiere < b.PositionSousMatiere;
    });
}

// Adds columns only for a principal service averaged by sub-subject, outside the year mode and
// with the display option on. In every other case SousServices stays empty, which the sorting and
// the column numbering take into account.
void ConstruireSousServices(GrilleNotes& g, const Service& s) {
    if (g.ModeAnnee || !g.ColonnesSousServices) return;
    bool parSous = false;
    SurEnregistrement(UniteServices(), g.Service, [&] { parSous = TesterMoyenneParSousMatierePeriodeService(AffichagePeriodes.Selection); });
    if (!parSous || !s.Principal) return;
    std::vector<uint32_t> services = ServicesParcourus(g.Service, ServiceParcourirSousServices);
    // Attached services get a column only beside real sub-services; alone they add none.
    if (services.empty()) return;
    for (uint32_t r : ServicesParcourus(g.Service, ServiceParcourirRattaches)) services.push_back(r);
    for (uint32_t x : services) {
        ColonneSousServiceGrille c;
        c.Service = x;
        const Service sx = LireServiceGrille(x);
        c.PositionMatiere = int32_t(sx.Matiere);
        c.PositionProfesseur = int32_t(sx.Professeur);
        // The label, coefficient and rounding are read from the current service, so the record of
        // this column must be in place.
        SurEnregistrement(UniteServices(), x, [&] {
            c.Nom = LibelleService();
            c.Coefficient = CoefficientOuUn(RecupererCoefficientPeriodeService(AffichagePeriodes.Selection));
            c.Arrondi = RecupererArrondiMoyenneClassePeriodeService(AffichagePeriodes.Selection);
        });
        g.SousServices.push_back(c);
    }
}

// A row is a pupil and class pair: a pupil who changed class has two rows, and a pair met twice is
// added once.
void AjouterLigne(GrilleNotes& g, uint32_t eleve, uint32_t classe) {
    for (const LigneEleveGrille& l : g.Lignes)
        if (l.Eleve == eleve && l.Classe == classe) return;
    LigneEleveGrille l;
    l.Eleve = eleve;
    l.Classe = classe;
    SurEnregistrement(UniteEleves(), eleve, [&] { LireNomPrenomEleveCourant(l.Nom); });
    g.Lignes.push_back(std::move(l));
}

void ConstruireLignes(GrilleNotes& g, const Service& s) {
    const SelectionPeriode& sel = AffichagePeriodes.Selection;
    if (s.Groupe == 0) {
        for (uint32_t e : ElevesDeClasseEntreDates(s.Classe, sel.DateDebut, sel.DateFin)) AjouterLigne(g, e, s.Classe);
    } else {
        std::vector<uint32_t> eleves;
        SurEnregistrement(UniteGroupes(), s.Groupe, [&] { GroupeListerElevesEntreDates(eleves, sel.DateDebut, sel.DateFin); });
        // Sorted and reduced to distinct pupils, so one listed twice for the group is looked up
        // once.
        std::sort(eleves.begin(), eleves.end());
        eleves.erase(std::unique(eleves.begin(), eleves.end()), eleves.end());
        // A group can mix classes: each class the pupil had between the dates gives a row, unless
        // the service names a class, which then is the only one kept.
        for (uint32_t e : eleves)
            for (uint32_t c : ClassesDeLEleveEntreDates(e, sel.DateDebut, sel.DateFin))
                if (s.Classe == 0 || c == s.Classe) AjouterLigne(g, e, c);
    }
    // the name and class positions: the one collation of the program
    std::vector<size_t> ordre(g.Lignes.size());
    std::iota(ordre.begin(), ordre.end(), 0);
    std::stable_sort(ordre.begin(), ordre.end(), [&](size_t a, size_t b) { return ComparerTextes(g.Lignes[a].Nom, g.Lignes[b].Nom) < 0; });
    for (size_t i = 0; i < ordre.size(); ++i) g.Lignes[ordre[i]].PositionNom = int32_t(i);
    std::vector<std::string> classes(g.Lignes.size());
    for (size_t i = 0; i < g.Lignes.size(); ++i) LireNomClasse(g.Lignes[i].Classe, classes[i]);
    // Starts from the name order, and the stable sort keeps it inside a class. With A in 6B, B and
    // C in 6A, the name positions are 0, 1, 2 and the class positions 2, 0, 1.
    std::stable_sort(ordre.begin(), ordre.end(), [&](size_t a, size_t b) { return ComparerTextes(classes[a], classes[b]) < 0; });
    for (size_t i = 0; i < ordre.size(); ++i) g.Lignes[ordre[i]].PositionClasse = int32_t(i);
}

// A bonus is shown only when a single numbered period is selected. A period of genre 0 suits
// everyone; otherwise its genre must match the group's, where 4 accepts any, or the class's when
// the service has no group.
bool CalculerBonusApplicable(const Service& s) {
    const SelectionPeriode& sel = AffichagePeriodes.Selection;
    if (sel.Genre != 2 || sel.Periode == 0) return false;
    const uint8_t genrePeriode = GenreDuMot(GenrePeriode(sel.Periode));
    if (genrePeriode == 0) return true;
    if (s.Groupe != 0) {
        const SelectionPeriode& se = AffichagePeriodes.Selection;
        uint8_t genreGroupe = 0;
        SurEnregistrement(UniteGroupes(), s.Groupe, [&] { genreGroupe = GenrePeriodesGroupe(se.DateDebut, se.DateFin); });
        return genrePeriode == genreGroupe || genreGroupe == 4;
    }
    return genrePeriode == LireGenreNotationClasse(s.Classe);
}

} // namespace

uint16_t CleTriNote(TNote note) { return NoteCleTriDecroissante(note); }

// Empties the grid in place, without deleting the object. Four display choices are carried over;
// everything else, the sort column included, goes back to its default.
void LibererGrilleNotes() {
    if (!GrilleNotesCourante) return;
    GrilleNotes& g = *GrilleNotesCourante;
    const bool rangs = g.AfficherRangs, compte = g.CompterSurMoyenneClasse, sous = g.ColonnesSousServices,
               chrono = g.OrdreChronologique;
    g = GrilleNotes{};
    g.AfficherRangs = rangs;
    g.CompterSurMoyenneClasse = compte;
    g.ColonnesSousServices = sous;
    g.OrdreChronologique = chrono;
}

// The old content is dropped before the service is tested, so service 0 leaves an empty grid. The
// selection is read according to genreRessource: 2 makes it a filter on teachers, 3 with a single
// entry makes it the class whose period coefficients are loaded.
void ConstruireGrilleNotes(uint8_t genreRessource, uint32_t service, const LongSet& selection, bool avecRattaches,
                           bool chronologique) {
    LibererGrilleNotes();
    if (!GrilleNotesCourante || service == 0) return;
    GrilleNotes& g = *GrilleNotesCourante;
    GardeCurseursGrille curseurs;
    const Service s = LireServiceGrille(service);
    g.Service = service;
    g.OrdreChronologique = chronologique;
    g.AvecRattaches = avecRattaches;
    // A principal service that is optional and attached to no other; its averages of ten or less
    // are put in parentheses outside the year mode.
    g.ServiceFacultatif = s.Facultatif && s.Principal && s.Rattachement == 0;
    SurEnregistrement(UniteServices(), service, [&] {
        g.SupA10 = TesterNotesSupA10PeriodeService(AffichagePeriodes.Selection);
        g.PoidsMeilleure = CoefficientOuUn(RecupererCoefficientNoteHautePeriodeService(AffichagePeriodes.Selection));
        g.PoidsPire = CoefficientOuUn(RecupererCoefficientNoteBassePeriodeService(AffichagePeriodes.Selection));
    });
    g.MeilleureDifferente = g.PoidsMeilleure != kNoteUn;
    g.PireDifferente = g.PoidsPire != kNoteUn;
    g.ModeAnnee = ModeCalculMoyennes == 1;
    // The class column is useful only for a group without a class of its own, whose pupils may
    // come from several.
    g.ColonneClasse = s.Groupe != 0 && s.Classe == 0;
    if (genreRessource == 2) g.FiltreProfesseurs = selection;
    if (genreRessource == 3 && selection.Nombre == 1) {
        // LongSet is read from 1, so this is its single entry.
        const uint32_t classe = selection[1];
        const std::array<uint32_t, 3> periodes = PeriodesDuGenre(LireGenreNotationClasse(classe));
        for (size_t i = 0; i < 3; ++i)
            if (periodes[i] != 0) g.CoefficientsPeriodes[i] = CoefficientOuUn(RecupererCoefficientPeriodeClasse(classe, periodes[i]));
        g.CoefficientsDifferents =
            g.CoefficientsPeriodes[0] != g.CoefficientsPeriodes[1] || g.CoefficientsPeriodes[0] != g.CoefficientsPeriodes[2];
    }
    // Comes before the tests are sorted, because the sort groups them by sub-subject only when
    // there are sub-service columns.
    ConstruireSousServices(g, s);
    CollecteDevoirs collecte{&g, s.Classe};
    SurEnregistrement(UniteServices(), service, [&] {
        // An empty teacher filter is passed as null rather than as a set without members.
        PourChaqueDevoirDuService(RappelColonneDevoir, &collecte, true, avecRattaches, false, false, &AffichagePeriodes,
                                  g.FiltreProfesseurs.Nombre ? &g.FiltreProfesseurs : nullptr);
    });
    TrierColonnes(g);
    ConstruireLignes(g, s);
    // Must be known before the rows are computed, as CalculerLigneEleve reads it to decide on the
    // bonus. The columns must be final too: the marks of a row are stored by column index.
    g.BonusApplicable = CalculerBonusApplicable(s);
    for (size_t i = 0; i < g.Lignes.size(); ++i) {
        g.LigneCourante = i;
        CalculerLigneEleve(service);
    }
    // The class figures need all the rows, and the keys need the counts computed here.
    CalculerMoyennesGrilleNotes();
    CalculerClesTriGrilleNotes();
    g.LigneCourante = 0;
}

// Computes the marks, cell states and averages of the row at LigneCourante, and nothing that
// depends on other pupils: rank, count, best and worst come from CalculerMoyennesGrilleNotes. An
// index past the rows is ignored.
void CalculerLigneEleve(uint32_t service) {
    if (!GrilleNotesCourante || GrilleNotesCourante->LigneCourante >= GrilleNotesCourante->Lignes.size()) return;
    GrilleNotes& g = *GrilleNotesCourante;
    LigneEleveGrille& l = g.Lignes[g.LigneCourante];
    GardeCurseursGrille curseurs;
    // Cells that do not apply keep this value, while an applicable cell without a recorded mark
    // gets kNoteSansValeur below. The state, not the mark, tells why a cell is closed.
    l.Notes.assign(g.Colonnes.size(), kNoteSansValeurEncore);
    l.Etats.assign(g.Colonnes.size(), ecApplicable);
    for (size_t i = 0; i < g.Colonnes.size(); ++i) {
        const ColonneDevoirGrille& c = g.Colonnes[i];
        // The class is taken on the test's date. A pupil who moved from 6A to 6B in January thus
        // has the December test open in the 6A row and ecHorsClasse in the 6B row.
        const uint32_t classe = LireClasseEleveALaDate(l.Eleve, c.Date);
        if (classe != l.Classe) {
            l.Etats[i] = ecHorsClasse;
        } else if (!DevoirDansSelection(c.Devoir, classe)) {
            // The checks go from class to period to service, and the first that fails gives the
            // state.
            l.Etats[i] = ecHorsPeriode;
        } else if (!EleveSuitServiceEntreDates(l.Eleve, c.Service, classe, c.Date, c.Date)) {
            l.Etats[i] = ecHorsService;
        } else {
            // The search places the cursor on the mark, so it must come before the read.
            l.Notes[i] = NotesDEleveChercher(c.Devoir, l.Eleve) ? NoteDEleveCourante().Note : kNoteSansValeur;
        }
    }
    // The averages are the marks model's: the same figures as the report card's.
    if (g.ModeAnnee) {
        const MoyennesTrois m =
            MoyennesEleveServiceAnnee(ContexteCalculAffiche(), l.Eleve, service, 0, l.Classe);
        l.MoyenneBrute = m.Brute;
        l.MoyenneNette = m.Ponderee;
        // The scheme is that of the row's class, since a group may hold classes with different
        // schemes.
        const std::array<uint32_t, 3> periodes =
            PeriodesDuGenre(GenrePeriodesCalcul(ContexteCalculAffiche(), l.Classe));
        for (size_t p = 0; p < 3; ++p)
            l.MoyennesPeriodes[p] = periodes[p] != 0
                                        ? MoyennesEleveServicePeriode(ContexteCalculAffiche(), l.Eleve,
                                                                      service, 0, l.Classe, 2, periodes[p])
                                              .Ponderee
                                        : kNoteSansValeur;
    } else {
        const MoyennesTrois m = MoyennesEleveService(l.Eleve, service, 0, l.Classe, true, g.AvecRattaches);
        l.MoyenneBrute = m.Brute;
        l.MoyenneNette = m.Ponderee;  // bonus points included, kept within 0 to 20
        l.Bonus = kNoteSansValeur;
        // The bonus can be negative; TexteBonusLigne and the sort key handle its sign apart.
        if (g.BonusApplicable) l.Bonus = TNote(BonusEleveService(l.Eleve, service, AffichagePeriodes.Selection.Periode));
    }
    l.MoyennesSousServices.assign(g.SousServices.size(), kNoteSansValeur);
    for (size_t i = 0; i < g.SousServices.size(); ++i)
        l.MoyennesSousServices[i] = MoyennesEleveService(l.Eleve, g.SousServices[i].Service, 0, l.Classe, false, false).Ponderee;
    l.CleTriNette = CleTriNote(l.MoyenneNette);
}

// Computes what needs all the rows: column averages, class averages, then each pupil's count, best
// and worst mark and rank. The row figures must be up to date beforehand.
void CalculerMoyennesGrilleNotes() {
    if (!GrilleNotesCourante) return;
    GrilleNotes& g = *GrilleNotesCourante;
    for (size_t i = 0; i < g.Colonnes.size(); ++i) {
        const ColonneDevoirGrille& c = g.Colonnes[i];
        TListeNotes liste;
        ListeNotesInitialiser(liste);
        // Each pupil weighs one. The size test passes over a row whose marks were not yet computed
        // for this column.
        for (const LigneEleveGrille& l : g.Lignes)
            if (i < l.Notes.size()) ListeNotesAjouter(l.Notes[i], kNoteUn, c.Facultatif, c.Bonus, c.SupA10, c.Bareme, false, liste);
        g.Colonnes[i].Moyenne = ListeNotesCalculerMoyenne(liste, false, kNoteUn, kNoteUn, 0, c.Bareme);
    }
    for (size_t i = 0; i < g.SousServices.size(); ++i) {
        TListeNotes liste;
        ListeNotesInitialiser(liste);
        for (const LigneEleveGrille& l : g.Lignes)
            if (i < l.MoyennesSousServices.size())
                ListeNotesAjouter(l.MoyennesSousServices[i], kNoteUn, false, false, false, kNoteVingt, false, liste);
        g.SousServices[i].Moyenne = ListeNotesCalculerMoyenne(liste, true, kNoteUn, kNoteUn, g.SousServices[i].Arrondi, kNoteVingt);
    }
    // The class's averages are those of its pupils' figures (the report card's class averages).
    const Service s = LireServiceGrille(g.Service);
    // For a group service the class is passed as 0, so the figures cover the group and not one
    // class.
    const FiguresClasse f = FiguresService(ContexteCalculAffiche(), s.Groupe != 0 ? 0 : s.Classe, s.Groupe,
                                           g.Service, true, g.AvecRattaches);
    g.MoyenneBruteClasse = f.Classe.Brute;
    g.MoyenneNetteClasse = f.Classe.Ponderee;
    TListeNotes nettes;
    std::array<TListeNotes, 3> periodes;
    ListeNotesInitialiser(nettes);
    for (TListeNotes& p : periodes) ListeNotesInitialiser(p);
    for (const LigneEleveGrille& l : g.Lignes) {
        // Only numeric averages enter the list from which the ranks are taken. The list must be
        // complete before the last loop asks for a rank, hence the separate loops.
        if (NoteEstNumerique(l.MoyenneNette)) ListeNotesAjouter(l.MoyenneNette, kNoteUn, false, false, false, kNoteVingt, false, nettes);
        // An optional service passes its period averages as bonus marks, in the same argument as a
        // bonus test above.
        for (size_t p = 0; p < 3; ++p)
            ListeNotesAjouter(l.MoyennesPeriodes[p], kNoteUn, false, g.ServiceFacultatif, false, kNoteVingt, false, periodes[p]);
    }
    for (size_t p = 0; p < 3; ++p)
        g.MoyennesPeriodesClasse[p] = ListeNotesCalculerMoyenne(periodes[p], false, kNoteUn, kNoteUn, 0, kNoteVingt);
    // The count's threshold: the class's net average if that option is on and the average is
    // numeric, otherwise ten.
    const TNote borne = g.CompterSurMoyenneClasse && NoteEstNumerique(g.MoyenneNetteClasse) ? g.MoyenneNetteClasse : kNoteDix;
    for (LigneEleveGrille& l : g.Lignes) {
        TListeNotes notes;
        ListeNotesInitialiser(notes);
        int32_t compte = 0;
        for (size_t i = 0; i < l.Notes.size(); ++i) {
            const ColonneDevoirGrille& c = g.Colonnes[i];
            // Each column adds its cell, whatever it holds, because the places of the best and
            // worst marks are later compared with the column number plus one.
            ListeNotesAjouter(l.Notes[i], kNoteUn, false, false, false, c.Bareme, c.Sur20, notes);
            if (!NoteEstNumerique(l.Notes[i])) continue;
            // hundredths brought to /20
            const uint32_t sur20 = uint32_t(NoteUnites(l.Notes[i]) * 100 + NoteCentiemes(l.Notes[i])) * 20 * 100 /
                                   std::max<uint32_t>(1, NoteUnites(c.Bareme) * 100 + NoteCentiemes(c.Bareme));
            // A mark equal to the threshold counts; one above 20 after conversion does not.
            if (sur20 >= uint32_t(NoteUnites(borne) * 100 + NoteCentiemes(borne)) && sur20 <= 2000) ++compte;
        }
        l.NombreNotes = compte;
        l.MeilleureNote = ListeNotesIndiceMeilleure(notes);
        l.PireNote = ListeNotesIndicePire(notes);
        // Places start at 1, so -1 matches no column in TexteNoteCellule.
        if (l.MeilleureNote <= 0) l.MeilleureNote = -1;
        if (l.PireNote <= 0) l.PireNote = -1;
        // Rank 0 means the pupil has no numeric average.
        l.Rang = NoteEstNumerique(l.MoyenneNette) ? int32_t(ListeNotesRang(l.MoyenneNette, kNoteVingt, nettes)) : 0;
    }
}

// Recomputes each row and restores the current one. Class averages, counts, ranks and the sort
// order are left as they were until CalculerMoyennesGrilleNotes and CalculerClesTriGrilleNotes
// run, in that order.
void RecalculerLignesParMoyennes() {
    if (!GrilleNotesCourante) return;
    GrilleNotes& g = *GrilleNotesCourante;
    const size_t courante = g.LigneCourante;
    for (size_t i = 0; i < g.Lignes.size(); ++i) {
        g.LigneCourante = i;
        CalculerLigneEleve(g.Service);
    }
    g.LigneCourante = courante;
}

// Gives each row one number for the chosen sort column and sorts the row indexes on it, smallest
// first. Column numbers shift with the sub-services: with two of them, 6 and 7 are their averages,
// 8 to 10 give all rows the same key, 11 is the bonus and 12 the first test.
void CalculerClesTriGrilleNotes() {
    if (!GrilleNotesCourante) return;
    GrilleNotes& g = *GrilleNotesCourante;
    const int32_t s = int32_t(g.SousServices.size()), n = g.ColonneTri;
    for (LigneEleveGrille& l : g.Lignes) {
        // Kept when no case applies, for instance a test column past the end; rows with equal keys
        // then follow the names.
        int32_t cle = 0xFFFF;
        if (n == 0) cle = l.PositionNom;
        else if (n == 1) cle = l.PositionClasse;
        else if (n == 2 || n == 4) cle = l.CleTriNette;
        else if (n == 3) cle = l.NombreNotes;
        else if (n == 5) cle = CleTriNote(l.MoyenneBrute);
        else if (n >= 6 && n <= 5 + s) cle = CleTriNote(l.MoyennesSousServices[size_t(n - 6)]);
        else if (n >= 6 + s && n <= 8 + s) cle = 0xFFFF;
        else if (n == 9 + s)
            cle = l.Bonus == kNoteSansValeur ? 0xFFFF : int32_t(CleTriNote(NoteValeurAbsolue(l.Bonus))) * NoteSigne(l.Bonus);
        else if (n >= 10 + s && size_t(n - s - 10) < l.Notes.size()) cle = CleTriNote(l.Notes[size_t(n - s - 10)]);
        l.CleTri = cle;
    }
    // The rows themselves do not move, so LigneCourante and other row indexes stay valid. Name
    // positions are distinct and settle ties.
    g.Ordre.resize(g.Lignes.size());
    std::iota(g.Ordre.begin(), g.Ordre.end(), 0);
    std::stable_sort(g.Ordre.begin(), g.Ordre.end(), [&](size_t a, size_t b) {
        const LigneEleveGrille &x = g.Lignes[a], &y = g.Lignes[b];
        return x.CleTri != y.CleTri ? x.CleTri < y.CleTri : x.PositionNom < y.PositionNom;
    });
}

// ---- Texts --------------------------------------------------------------------------------------
namespace {
// Null when the grid is empty or the index is past the rows; the callers then return an empty
// text.
const LigneEleveGrille* CouranteAffNote(const GrilleNotes& g) {
    return g.LigneCourante < g.Lignes.size() ? &g.Lignes[g.LigneCourante] : nullptr;
}
// An empty text stays empty instead of becoming a bare pair of parentheses.
std::string EntreParentheses(const std::string& t) { return t.empty() ? t : "(" + t + ")"; }
std::string NoteAffNote(TNote n) { return NoteEnTexte(n, false, false); }
} // namespace

std::string TexteNomEleveLigne(const LigneEleveGrille& ligne) { return ligne.Nom; }

std::string TexteClasseLigne(const LigneEleveGrille& ligne) {
    std::string t;
    LireNomClasse(ligne.Classe, t);
    return t;
}

std::string TexteMoyenneBruteLigne(const GrilleNotes& g) {
    const LigneEleveGrille* l = CouranteAffNote(g);
    return l ? NoteAffNote(l->MoyenneBrute) : std::string();
}

std::string TexteMoyenneNetteLigne(const GrilleNotes& g) {
    const LigneEleveGrille* l = CouranteAffNote(g);
    if (!l) return {};
    const std::string t = NoteAffNote(l->MoyenneNette);
    // Parentheses mark an average of ten or less where only points above ten matter: an optional
    // service or one keeping marks above ten. The year mode shows it plain.
    const bool entre = (g.ServiceFacultatif || g.SupA10) && NoteEstNumerique(l->MoyenneNette) &&
                       l->MoyenneNette <= kNoteDix && !g.ModeAnnee;
    return entre ? EntreParentheses(t) : t;
}

// Periods are numbered from 1 here and stored from 0; any other number gives an empty text. The
// parentheses follow the rule of the net average, without the year mode exception.
std::string TexteMoyennePeriodeLigne(int periode, const GrilleNotes& g) {
    const LigneEleveGrille* l = CouranteAffNote(g);
    if (!l || periode < 1 || periode > 3) return {};
    const TNote m = l->MoyennesPeriodes[size_t(periode - 1)];
    const std::string t = NoteAffNote(m);
    return (g.ServiceFacultatif || g.SupA10) && NoteEstNumerique(m) && m <= kNoteDix ? EntreParentheses(t) : t;
}

// A zero bonus is shown as nothing, like a missing one. The minus sign is added by hand because
// the number is written from its absolute value.
std::string TexteBonusLigne(const LigneEleveGrille& ligne) {
    if (ligne.Bonus == 0 || ligne.Bonus == kNoteSansValeur || ligne.Bonus == kNoteSansValeurEncore) return {};
    return (NoteSigne(ligne.Bonus) < 0 ? "-" : "") + NoteAffNote(NoteValeurAbsolue(ligne.Bonus));
}

std::string TexteMoyenneBruteClasse(const GrilleNotes& g) { return NoteAffNote(g.MoyenneBruteClasse); }
std::string TexteMoyenneNetteClasse(const GrilleNotes& g) { return NoteAffNote(g.MoyenneNetteClasse); }
std::string TexteMoyennePeriodeClasse(int periode, const GrilleNotes& g) {
    return periode >= 1 && periode <= 3 ? NoteAffNote(g.MoyennesPeriodesClasse[size_t(periode - 1)]) : std::string();
}

std::string TexteDateColonne(const ColonneDevoirGrille& colonne) {
    return FormaterDateHeure("dd/mm", colonne.Date);
}

// Reads the current row. The two parenthesis tests are independent: one is for a mark within the
// NoteMoitieBareme limit of a bonus or above-ten test, the other for a best or worst mark of
// weight 0. A mark that meets both gets two pairs.
std::string TexteNoteCellule(size_t colonne, const GrilleNotes& g) {
    const LigneEleveGrille* l = CouranteAffNote(g);
    if (!l || colonne >= l->Notes.size() || colonne >= g.Colonnes.size()) return {};
    const TNote n = l->Notes[colonne];
    std::string t = NoteAffNote(n);
    if (t.empty()) return t;
    const ColonneDevoirGrille& c = g.Colonnes[colonne];
    if ((c.Bonus || c.SupA10) && NoteEstNumerique(n) && n <= NoteMoitieBareme(c.Bareme)) t = EntreParentheses(t);
    // Best and worst places count from 1, columns from 0.
    const int32_t rang = int32_t(colonne) + 1;
    if ((rang == l->MeilleureNote && g.PoidsMeilleure == 0) || (rang == l->PireNote && g.PoidsPire == 0))
        t = EntreParentheses(t);
    return t;
}

std::string TexteMoyenneColonne(size_t colonne, const GrilleNotes& g) {
    return colonne < g.Colonnes.size() ? NoteAffNote(g.Colonnes[colonne].Moyenne) : std::string();
}

std::string TexteNomSousService(size_t colonne, const GrilleNotes& g) {
    return colonne < g.SousServices.size() ? g.SousServices[colonne].Nom : std::string();
}

// A coefficient that was not set is shown as one, since CoefficientOuUn replaced it during the
// building.
std::string TexteCoefficientSousService(size_t colonne, const GrilleNotes& g) {
    if (colonne >= g.SousServices.size()) return {};
    return FormaterNombre(NoteEnReel(g.SousServices[colonne].Coefficient), 2, SeparateurDecimal);
}

std::string TexteMoyenneSousService(size_t colonne, const GrilleNotes& g) {
    return colonne < g.SousServices.size() ? NoteAffNote(g.SousServices[colonne].Moyenne) : std::string();
}

// The current pupil's own average in the sub-service, where TexteMoyenneSousService gives the
// average over the rows.
std::string TexteMoyenneSousServiceLigne(size_t colonne, const GrilleNotes& g) {
    const LigneEleveGrille* l = CouranteAffNote(g);
    return l && colonne < l->MoyennesSousServices.size() ? NoteAffNote(l->MoyennesSousServices[colonne]) : std::string();
}

} // namespace tvl
