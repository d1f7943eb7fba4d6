/*
 * Works out, for the first class of a selection, what each pupil's averages become under the
 * coefficients of each linked simulation and under the real ones. ConstruireResultatsSimulation
 * empties the shared store, lists the pupils, then the result columns, then the simulation rows,
 * computes the averages and sorts the pupils. The order matters: the rows take one coefficient per
 * shown column, and the calculation pairs columns, coefficients and pupils by index.
 * TrierElevesSimulation can run again alone, since it reads only averages already stored.
 */
#include "marks/examens/TvlAffResultatSimulationVisualisation.h"

#include <algorithm>

#include "objectdb/Traduction.h"
#include "platform/windows/Collation.h"
#include "recordstore/Stockage.h"
#include "tables/notes/ListeServices.h"
#include "tables/notes/MoyennesEleves.h"
#include "tables/Referentiels.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/services/ServicesParcours.h"
#include "tables/structure/TvlClasses.h"
#include "tables/notes/TvlCoefficientGeneral.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/notes/TvlRelationClasseSimulation.h"
#include "tables/notes/TvlRelationEleveJeuCoefficient.h"
#include "tables/structure/TvlRelationPeriodeClasse.h"
#include "tables/services/TvlService.h"
#include "tables/notes/TableauResultats.h"
#include "tables/notes/TvlSimulation.h"

namespace tvl {

ResultatsSimulation TableauResultatsSimulation;
// Copied into each column's Affichee while the columns are built, so a change here shows only once
// the results are built again.
std::set<uint32_t> ServicesMasquesSimulation;

namespace {

constexpr uint32_t kIndexNomSimulations = 2, kIndexNomEleves = 2;

ResultatsSimulation& R_AffResultatSimulationVisualisation() { return TableauResultatsSimulation; }

// The simulation's coefficient for the subject, 0 when it has none.
TNote CoefficientSimulation(uint32_t simulation, uint32_t matiere) {
    // Carries the subject into the callback and the value back out, as the callback receives
    // nothing but a pointer. Valeur stays 0 when no coefficient matches.
    struct X {
        uint32_t Matiere;
        TNote Valeur = 0;
    } x{matiere};
    TPositionSauvee g(UniteCoefficientsGeneraux().Table());
    SimulationParcourirCoefficientsGenerauxDe(
        simulation,
        [](void* p) {
            auto* e = static_cast<X*>(p);
            if (CoefficientGeneralCourant().Matiere != e->Matiere) return false;
            e->Valeur = CoefficientGeneralCourant().Valeur;
            return true;
        },
        &x);
    return x.Valeur;
}

// Sub-services and lines not kept get no column. The rest are split into shown and hidden, and the
// shown ones are stored first: the simulation rows stop at the first hidden column, and every
// index shared by columns and coefficients relies on this.
void ConstruireColonnes(uint32_t classe) {
    ConstruireListeServices(kListeParClasses, {classe}, true, classe);
    // the level's links, the same on every station, order and hide the reference subjects' columns
    const uint32_t niveau = NiveauCommunClasses({classe});
    std::vector<std::pair<int32_t, ColonneResultatSimulation>> montrees;
    std::vector<ColonneResultatSimulation> cachees;
    for (const LigneService& l : ListeServices().Lignes) {
        if (!l.Gardee || l.SousService) continue;
        ColonneResultatSimulation c;
        c.Service = l.Service;
        c.Matiere = l.Matiere;
        c.Facultatif = l.Facultatif != 0;
        // A subject whose record can't be read keeps these defaults, so its column stays visible
        // and sorts with order 0.
        int32_t ordre = 0;
        bool lienAffiche = true;
        if (const auto m = LireEnregistrement<Matiere>(l.Matiere)) LienNiveauMetaMatiere(niveau, m->MetaMatiere, ordre, lienAffiche);
        // A column hidden here still gets its pupils' averages and its class average, but it does
        // not count in the general averages.
        c.Affichee = lienAffiche && ServicesMasquesSimulation.count(l.Service) == 0;
        if (c.Affichee) montrees.push_back({ordre, c});
        else cachees.push_back(c);
    }
    LibererListeServices();
    // The stable sort leaves columns of equal order in the sequence of the service list.
    std::stable_sort(montrees.begin(), montrees.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    R_AffResultatSimulationVisualisation().Colonnes.clear();
    for (const auto& m : montrees) R_AffResultatSimulationVisualisation().Colonnes.push_back(m.second);
    R_AffResultatSimulationVisualisation().Colonnes.insert(R_AffResultatSimulationVisualisation().Colonnes.end(), cachees.begin(), cachees.end());
}

// Needs the columns already built, because each row receives its coefficients column by column. If
// the class record is not found, no row is added, not even the report-card one.
void ConstruireLignesSimulations(uint32_t classe) {
    TPositionSauvee gc(UniteClasses().Table()), gs(UniteSimulations().Table());
    if (!StockageAllerAuRecord(UniteClasses().Table(), classe)) return;
    ClasseParcourirSimulations(
        [](void*) {
            const Simulation& s = SimulationCourante();
            // Another teacher's simulation is passed over. The callback answers false in both
            // cases so that the walk goes on to the next linked simulation.
            if (s.Proprietaire != 0 && s.Proprietaire != ProfesseurConnecte) return false;
            LigneSimulationResultat l;
            l.Simulation = NumeroCourant(UniteSimulations());
            l.Position = StockagePositionDuRecord(UniteSimulations().Table(), l.Simulation, kIndexNomSimulations);
            l.Nom = s.Nom.Texte();
            R_AffResultatSimulationVisualisation().Simulations.push_back(std::move(l));
            return false;
        },
        nullptr);
    std::sort(R_AffResultatSimulationVisualisation().Simulations.begin(), R_AffResultatSimulationVisualisation().Simulations.end(),
              [](const LigneSimulationResultat& a, const LigneSimulationResultat& b) { return a.Position < b.Position; });
    // A default row carries the report-card number; adding it after the sort keeps it last.
    R_AffResultatSimulationVisualisation().Simulations.push_back(LigneSimulationResultat{});
    const uint32_t periode = PeriodeCoefficient(PeriodeDeLaSelection());
    for (LigneSimulationResultat& l : R_AffResultatSimulationVisualisation().Simulations)
        for (const ColonneResultatSimulation& c : R_AffResultatSimulationVisualisation().Colonnes) {
            // Leaving the loop is enough since no shown column follows a hidden one. With two
            // shown columns and one hidden, each row gets two coefficients, at indexes 0 and 1
            // like their columns.
            if (!c.Affichee) break;
            if (l.Simulation != kLigneBulletinSimulation) {
                l.Coefficients.push_back(CoefficientSimulation(l.Simulation, c.Matiere));
            } else {
                TPositionSauvee g(UniteServices().Table());
                // The service's own coefficient, or 1 when its record is not found. Calculer does
                // not weight with these values: for this row it takes each pupil's own
                // coefficients, and uses only their number to bound its loop.
                l.Coefficients.push_back(StockageAllerAuRecord(UniteServices().Table(), c.Service) ? CoefficientGeneralDuService(0, 0, periode)
                                                                                                     : kNoteUn);
            }
        }
}

// Plain average: each mark weighs 1, and rounding is 0 where Calculer passes the class's setting.
// When bonus is given it must have an entry for every mark; null means that no mark is a bonus.
TNote MoyenneSansRegles(const std::vector<TNote>& notes, const std::vector<bool>* bonus) {
    TListeNotes liste;
    ListeNotesInitialiser(liste);
    for (size_t i = 0; i < notes.size(); ++i)
        ListeNotesAjouter(notes[i], kNoteUn, false, bonus && (*bonus)[i], false, kNoteVingt, false, liste);
    return ListeNotesCalculerMoyenne(liste, false, kNoteUn, kNoteUn, 0, kNoteVingt);
}

// Appends to the pupils' vectors, so they must be empty on entry, as they are just after the store
// is rebuilt. Pupils' averages come first because both kinds of class average are made from them.
void Calculer() {
    ResultatsSimulation& r = R_AffResultatSimulationVisualisation();
    const uint32_t periode = AffichagePeriodes.Selection.Periode;
    const uint8_t arrondi = RecupererArrondiPeriodeClasse(r.Classe, periode);
    GardeMoyennesEleves memoire;
    for (LigneEleveSimulation& e : r.Eleves) {
        for (const ColonneResultatSimulation& c : r.Colonnes) {
            const MoyennesTrois m =
                ModeCalculMoyennes == 1
                    ? MoyennesEleveServiceAnnee(ContexteCalculAffiche(), e.Eleve, c.Service, 0, r.Classe)
                    : MoyennesEleveService(e.Eleve, c.Service, 0, r.Classe, true, true);
            e.MoyennesMatieres.push_back(m.Ponderee);
            TPositionSauvee ge(UniteEleves().Table());
            StockageAllerAuRecord(UniteEleves().Table(), e.Eleve);
            e.Coefficients.push_back(
                CoefficientGeneralEleveService(ContexteCalculAffiche(), e.Eleve, c.Service));
        }
        for (const LigneSimulationResultat& s : r.Simulations) {
            TListeNotes liste;
            ListeNotesInitialiser(liste);
            // The row's coefficients cover the shown columns only, so this bound is what leaves
            // hidden subjects out: with three columns, the last one hidden, the loop stops after
            // index 1.
            for (size_t i = 0; i < s.Coefficients.size() && i < r.Colonnes.size(); ++i) {
                const TNote coefficient = s.Simulation == kLigneBulletinSimulation ? e.Coefficients[i] : s.Coefficients[i];
                // an optional subject only adds its points above 10.00
                ListeNotesAjouter(e.MoyennesMatieres[i], coefficient, false, r.Colonnes[i].Facultatif, false, kNoteVingt, false, liste);
            }
            const TNote moyenne = ListeNotesCalculerMoyenne(liste, true, kNoteUn, kNoteUn, arrondi, kNoteVingt);
            if (s.Simulation == kLigneBulletinSimulation) e.CleBulletin = NoteCleTriDecroissante(moyenne);
            e.Moyennes.push_back(moyenne);
            // The report-card average competes too. A non-numeric average is never kept, and the
            // best stays 0 when no numeric average exceeds it.
            if (moyenne > e.Meilleure && NoteEstNumerique(moyenne)) e.Meilleure = moyenne;
        }
    }
    for (size_t i = 0; i < r.Colonnes.size(); ++i) {
        std::vector<TNote> notes;
        std::vector<bool> bonus;
        for (const LigneEleveSimulation& e : r.Eleves) {
            notes.push_back(e.MoyennesMatieres[i]);
            bonus.push_back(r.Colonnes[i].Facultatif);
        }
        r.Colonnes[i].MoyenneClasse = MoyenneSansRegles(notes, &bonus);
    }
    // A row's class average is the average of the pupils' general averages, not a new calculation
    // from the subjects.
    for (size_t j = 0; j < r.Simulations.size(); ++j) {
        std::vector<TNote> notes;
        for (const LigneEleveSimulation& e : r.Eleves) notes.push_back(e.Moyennes[j]);
        r.Simulations[j].MoyenneClasse = MoyenneSansRegles(notes, nullptr);
    }
}

} // namespace

size_t NombreColonnesAffichees() {
    return size_t(std::count_if(R_AffResultatSimulationVisualisation().Colonnes.begin(), R_AffResultatSimulationVisualisation().Colonnes.end(), [](const ColonneResultatSimulation& c) { return c.Affichee; }));
}

std::string TexteMoyenneSimulation(TNote n) { return NoteEstNumerique(n) ? NoteEnTexte(n, false, false) : std::string(); }

std::string NomSimulationResultat(const LigneSimulationResultat& s) {
    return s.Simulation == kLigneBulletinSimulation ? TraduireCle("EcnAffResultatSimulationVisualisationBulletin") : s.Nom;
}

// The brackets point out an optional mark that adds nothing to the average, 10.00 itself included.
// The numeric test keeps an empty text from becoming a pair of empty brackets.
std::string TexteNoteColonneSimulation(const ColonneResultatSimulation& c, TNote m) {
    const std::string t = TexteMoyenneSimulation(m);
    return c.Facultatif && NoteEstNumerique(m) && m <= kNoteDix ? "(" + t + ")" : t;
}

// The sort column outlives the reset, so results built for another class open with the same sort.
void LibererResultatsSimulation() {
    const int tri = R_AffResultatSimulationVisualisation().ColonneTri;
    R_AffResultatSimulationVisualisation() = ResultatsSimulation{};
    R_AffResultatSimulationVisualisation().ColonneTri = tri;
}

void ConstruireResultatsSimulation(const std::vector<uint32_t>& classes) {
    LibererResultatsSimulation();
    if (classes.empty()) return;
    ResultatsSimulation& r = R_AffResultatSimulationVisualisation();
    r.Construits = true;
    r.Classe = classes.front();
    r.PlusieursClasses = classes.size() > 1;
    const SelectionPeriode& sel = AffichagePeriodes.Selection;
    const uint32_t periodeJeu = PeriodeCoefficient(PeriodeDeLaSelection());
    {
        TPositionSauvee ge(UniteEleves().Table());
        for (uint32_t eleve : ElevesDeClasseEntreDates(r.Classe, sel.DateDebut, sel.DateFin)) {
            // The calls below that read the name and the coefficient set are given no pupil: they
            // work on the record made current here.
            if (!StockageAllerAuRecord(UniteEleves().Table(), eleve)) continue;
            LigneEleveSimulation e;
            e.Eleve = eleve;
            std::string nom;
            LireNomPrenomEleveCourant(nom);
            if (JeuCoefficientsDeEleve(periodeJeu) != 0) {
                nom = "* " + nom;
                r.JeuNonStandard = true;
            }
            // The cut comes after the star is added, so a starred pupil keeps 23 characters of his
            // name. The comparison below uses this shortened text.
            if (nom.size() > 25) nom.resize(25);
            e.Nom = nom;
            // a second pupil of the same displayed name is left out
            if (std::any_of(r.Eleves.begin(), r.Eleves.end(),
                            [&](const LigneEleveSimulation& x) { return win::CompareIgnoreCase1252(x.Nom, nom) == 0; }))
                continue;
            r.Eleves.push_back(std::move(e));
        }
    }
    ConstruireColonnes(r.Classe);
    ConstruireLignesSimulations(r.Classe);
    Calculer();
    TrierElevesSimulation(r.ColonneTri);
}

// Recomputes only the sort keys, then reorders the pupils. With two simulations and the report
// card, n is 3: column 3 sorts by the report-card average, and column 4 by the first result
// column, index 4 - 3 - 1 = 0. A column past the last one, possible when the sort was kept from a
// class with more columns, gives every pupil key 0 and so falls back to name order.
void TrierElevesSimulation(int colonne) {
    ResultatsSimulation& r = R_AffResultatSimulationVisualisation();
    r.ColonneTri = colonne;
    const size_t n = r.Simulations.size();
    for (LigneEleveSimulation& e : r.Eleves) {
        if (colonne <= 0) e.Cle = int32_t(StockagePositionDuRecord(UniteEleves().Table(), e.Eleve, kIndexNomEleves));
        else if (size_t(colonne) <= n) e.Cle = NoteCleTriDecroissante(e.Moyennes[size_t(colonne) - 1]);
        else if (size_t(colonne) - n - 1 < e.MoyennesMatieres.size()) e.Cle = NoteCleTriDecroissante(e.MoyennesMatieres[size_t(colonne) - n - 1]);
        else e.Cle = 0;
    }
    // Keys sort upwards; those made from marks are built in reverse so that the highest average
    // comes first. Equal keys are settled by name, ignoring case.
    std::stable_sort(r.Eleves.begin(), r.Eleves.end(), [](const LigneEleveSimulation& a, const LigneEleveSimulation& b) {
        return a.Cle != b.Cle ? a.Cle < b.Cle : win::CompareIgnoreCase1252(a.Nom, b.Nom) < 0;
    });
}

} // namespace tvl
