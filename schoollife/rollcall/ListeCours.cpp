/*
 * Finds the lessons held up to today for which no roll week is recorded, and shows them in a list
 * grouped by teacher or by day, with a printout of the same rows. One set of filters (classes,
 * teachers, weekdays) is shared by the form, the texts and the printout, and outlives the form. A
 * refresh rebuilds the working table from the filters and the chosen weeks, adds a header row per
 * group, then resets the list's row count, selection and captions. The list holds no text of its
 * own: drawing, row walking and printing go from a row to a record number through the table's
 * sorted index. The filters must be filled before the first build, and the docking object creates,
 * shows and gives back the form.
 */
#include "schoollife/rollcall/ListeCours.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <optional>

#include "controls/AdministrationPourEcrans.h"
#include "lessons/ChoixSemainesAnnee.h"
#include "controls/EcranAncre.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/RegistreCoquille.h"
#include "controls/VclDessin.h"
#include "controls/VclObDom.h"
#include "dialogs/ReglagesListeSelection.h"
#include "foundation/DateHeure.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Builder.h"
#include "print/panel/LiaisonFicheImpression.h"
#include "schoollife/absence/OngletAbsences.h"
#include "schoollife/absence/PagesAbsence.h"
#include "schoollife/rollcall/ImpCoursSansAppel.h"
#include "tables/emploidutemps/ParcoursCours.h"
#include "tables/emploidutemps/TvlCours.h"
#include "tables/emploidutemps/TvlRelationCoursProfesseur.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/personnes/TvlRelationGroupeEleve.h"
#include "tables/services/TvlMatieres.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlGroupe.h"
#include "tables/temps/TvlJoursFeries.h"
#include "tables/utilisateurs/ConnexionEnseignant.h"
#include "dialogs/EtatVieScolaire.h"
#include "tables/temps/LibellesHeures.h"
#include "tables/temps/PlacesHoraires.h"

namespace tvl {

using namespace vcl;

namespace {

// A TColor holds blue, green and red from its high byte to its low one, so 0x00FF0080 is blue 255,
// green 0, red 128.
constexpr TColor kCouleurTitreListeCours = 0x00FF0080;  // violet
constexpr TColor kGrisEnteteListeCours = 0x00CCCCCC;     // red, green and blue 204
constexpr int kHauteurTitreListeCours = 34;

// The filters live outside the form, so the choices stay when the form is destroyed. The form
// pointer and the open flag below are handed by address to the docking object further down, and
// the functions here only read them.
FiltresCoursSansAppel filtresListeCours;
TFicheListeCours* gFicheListeCours = nullptr;
bool gListeCoursOuverte = false;

std::string CleListeCours(const char* cle) { return TraduireCle(cle); }

// Leaves the set empty and ready for additions. A null Valeurs means the set has not been
// initialised yet, so it gets its first initialisation instead of being emptied.
void InitialiserEnsembleListeCours(LongSet& e) {
    if (e.Valeurs) LongSetVider(e);
    else LongSetInitialiser(e);
}

// A set not yet initialised counts as holding nothing, so callers need no test of their own. The
// position found is dropped.
bool DansEnsembleListeCours(const LongSet& e, uint32_t v) {
    uint32_t p = 0;
    return e.Valeurs && LongSetChercher(v, e, p);
}

// One flag per weekday index, 0 to 6. Kept beside the chosen days, this picture is later compared
// with a fresh one to notice that the open days have changed.
std::array<bool, 7> JoursOuvresBaseListeCours() {
    std::array<bool, 7> j{};
    for (int32_t i = 0; i < 7; ++i) j[size_t(i)] = EstJourOuvre(i);
    return j;
}

// Chooses every open day and records which days were open at that moment. Both must change
// together, or SuivreJoursOuvresListeCours would compare against a stale reference.
void RemplirJoursListeCours(FiltresCoursSansAppel& f) {
    InitialiserEnsembleListeCours(f.Jours);
    f.JoursOuvresReference = JoursOuvresBaseListeCours();
    for (uint32_t i = 0; i < 7; ++i)
        if (f.JoursOuvresReference[i]) LongSetAjouter(i, f.Jours);
}

// "yyyymmddhhnn": the date keys sort as the lessons' starts.
std::string CleDateListeCours(double dateHeure) {
    int32_t a = 0, m = 0, j = 0, h = 0, n = 0, s = 0, ms = 0;
    // The date and the time are decoded apart. The nudge added to the time is a tenth of a second
    // in days: a start stored as 07:59:59.99 reads as 08:00, where it would otherwise give the key
    // minute 0759.
    DecoderDate(dateHeure, a, m, j);
    // a time a hair below the minute must not lose it
    DecoderHeure(dateHeure - std::floor(dateHeure) + 1.0 / (24 * 3600 * 10), h, n, s, ms);
    char t[16];
    // Fixed widths with leading zeros make text order equal time order: 9 March 2024 at 08:05
    // gives "202403090805". The remainders keep the year to four digits and the hour to two, so
    // the twelve characters fit the buffer.
    std::snprintf(t, sizeof t, "%04d%02d%02d%02d%02d", int(a % 10000), int(m), int(j), int(h % 100), int(n));
    return t;
}

// What a course gives every one of its lines, computed once per course.
struct TextesCoursListeCours {
    // These texts depend on the course alone and not on the week, which is why one copy can serve
    // each of its lines.
    std::string Professeurs, ClasseOuGroupe, Salle, Matiere;
};

// A study hall gets a fixed label in place of teacher names and no subject. Otherwise the names
// are joined with "/", as in "A/B". A class takes precedence over a group, and with neither the
// text stays empty.
TextesCoursListeCours TextesDuCoursListeCours(uint32_t cours, const Cours& c) {
    TextesCoursListeCours t;
    if (c.Statut == kCoursPermanence) {
        t.Professeurs = CleListeCours("TvlAbsenceProfesseurPermanence");
    } else {
        for (uint32_t p : ListerProfesseursDuCours(cours)) t.Professeurs += (t.Professeurs.empty() ? "" : "/") + FormaterNomProfesseur(p, false, 2);
        if (c.Matiere) t.Matiere = LireLibelleMatiere(c.Matiere);
    }
    if (c.Classe) LireNomClasse(c.Classe, t.ClasseOuGroupe);
    else if (c.Groupe) GroupeDonnerNomDe(c.Groupe, t.ClasseOuGroupe);
    t.Salle = c.Salle.Texte();
    return t;
}

// A walk's callback: the table's current record joins the set.
struct AjoutCourantListeCours {
    // Table is the one being walked, since the callback asks it for the current record. Ensemble
    // must already be initialised and must outlive the walk.
    TTableStockage* Table;
    LongSet* Ensemble;
};
// The record number comes from the table's cursor, which the walk moves, and not from an argument.
// False is returned each time so that the walk goes on to the next record.
bool AjouterCourantListeCours(void* donnees) {
    auto* a = static_cast<AjoutCourantListeCours*>(donnees);
    LongSetAjouter(StockageNumeroRecordCourant(a->Table), *a->Ensemble);
    return false;
}

// LongSet is indexed from 1 to Nombre, and this copies it into an ordinary vector. An
// uninitialised set gives an empty vector.
std::vector<uint32_t> ValeursListeCours(const LongSet& e) {
    std::vector<uint32_t> v;
    for (uint32_t i = 1; e.Valeurs && i <= e.Nombre; ++i) v.push_back(e[i]);
    return v;
}

} // namespace

// ---------------------------------------------------------------- filters

FiltresCoursSansAppel& FiltresListeCours() { return filtresListeCours; }

// Puts the three filters back to everything: the active classes, the teachers outside the history
// plus the study hall entry, and the open days. If a table is not there its walk is skipped, which
// leaves the class set empty, or the teacher set with the study hall entry alone.
void ReinitialiserFiltresListeCours() {
    FiltresCoursSansAppel& f = filtresListeCours;
    InitialiserEnsembleListeCours(f.Classes);
    AjoutCourantListeCours classes{UniteClasses().Table(), &f.Classes};
    if (classes.Table) ClassesParcourirActives(AjouterCourantListeCours, &classes);
    InitialiserEnsembleListeCours(f.Professeurs);
    // the default teacher stands for the study halls
    LongSetAjouter(1, f.Professeurs);
    AjoutCourantListeCours professeurs{UniteProfesseurs().Table(), &f.Professeurs};
    if (professeurs.Table) ProfesseursParcourirNonHistoriques(AjouterCourantListeCours, &professeurs);
    RemplirJoursListeCours(f);
}

// Keeps the user's choice of days as long as the open days are the same as when it was made. Once
// they differ, the choice is replaced by the full set of open days, since it may name closed days
// or lack new ones.
void SuivreJoursOuvresListeCours() {
    FiltresCoursSansAppel& f = filtresListeCours;
    if (!f.Jours.Valeurs || f.JoursOuvresReference != JoursOuvresBaseListeCours()) RemplirJoursListeCours(f);
}

// Days that are closed are ignored, whether or not they are in the set. With no open day the
// answer is true.
bool TousJoursCoursSansAppel() {
    for (int32_t i = 0; i < 7; ++i)
        if (EstJourOuvre(i) && !DansEnsembleListeCours(filtresListeCours.Jours, uint32_t(i))) return false;
    return true;
}

// The table of names starts one day earlier than the weekday index: index 0 reads entry 1, and
// index 6 wraps round to entry 0.
std::string NomJourCoursSansAppel(int32_t indice) { return Reglages().NomsLongsJours[(indice + 1) % 7]; }

// ---------------------------------------------------------------- the working table

void ConstruireTableCoursSansAppel(TableauCoursSansAppel& table, const TypeDomaineHebdomadaire& semaines, bool parProfesseur,
                                   double maintenant) {
    // Emptied before the early return, so a choice with no week, or a missing course table, shows
    // an empty list and not the previous rows.
    table.Vider();
    if (semaines.EstVide() || !UniteCours().Table()) return;
    SuivreJoursOuvresListeCours();
    const FiltresCoursSansAppel& f = filtresListeCours;
    // The weeks are walked from the first to the last chosen, with the last held to 55. A chosen
    // range may have gaps, but the loop below tests only the course's own weeks, not the chosen
    // ones between these bounds.
    const int32_t premiere = TMethodesDomaine::PremiereSemaine(semaines);
    const int32_t derniere = std::min<int32_t>(TMethodesDomaine::DerniereSemaine(semaines), 55);
    const int32_t P = PlacesParJourGrille();
    const double debutAnnee = PremiereDateAnneeRelations();
    // today's lessons count from midnight on
    const double aujourdhui = std::floor(maintenant);
    // Copied out of the sets once, because the teacher test and the group test take vectors and
    // run for many courses.
    const std::vector<uint32_t> classes = ValeursListeCours(f.Classes);
    const std::vector<uint32_t> professeurs = ValeursListeCours(f.Professeurs);
    // Record 1 in the teacher filter stands for the study halls, which are therefore kept or
    // dropped together.
    const bool permanences = DansEnsembleListeCours(f.Professeurs, 1);

    // the courses first: the checks below move the course table's cursor
    std::vector<std::pair<uint32_t, Cours>> tous;
    // Copies number and record of each course, so the loop below works on values that stay put
    // while its checks move the cursor.
    ParcourirCours([&] {
        tous.emplace_back(CoursNumeroCourant(), CoursCourant());
        return false;
    });

    // a header per group key, written once its lines are counted
    std::map<std::string, LigneCoursSansAppel> entetes;
    for (const auto& [cours, c] : tous) {
        // Place counts slots over the open days only, so dividing by the slots per day gives the
        // rank of the open day, which is then turned into a weekday index. With 20 slots a day,
        // place 47 gives 47 / 20 = 2, the third open day. The lower bound of 1 avoids a division
        // by zero.
        const int32_t jour = TrouverJourDuNiemeJourOuvre(int32_t(c.Place) / std::max(1, P));
        if (!DansEnsembleListeCours(f.Jours, uint32_t(jour))) continue;
        // A study hall is judged on its entry in the filter and not on teachers. Another course
        // passes as soon as one of its teachers is chosen.
        const bool professeurPasse = c.Statut == kCoursPermanence ? permanences : CoursAUnProfesseurParmi(cours, professeurs);
        if (!professeurPasse) continue;
        // Only a course given to a class can be settled here. One given to a group has to wait for
        // the date of each lesson, because the members of a group are looked up by date.
        const bool classePasse = c.Classe != 0 && DansEnsembleListeCours(f.Classes, c.Classe);
        // The texts are worked out at the first week that passes the tests, then reused. A course
        // with no line to show costs no name lookups.
        bool textesFaits = false;
        TextesCoursListeCours textes;
        for (int32_t s = premiere; s <= derniere; ++s) {
            // A line is wanted for a week in which the course takes place and which is absent from
            // its roll weeks.
            if (!c.Semaines.Contient(s) || c.SemainesAppel.Contient(s)) continue;
            // The course's place is relative to a week. Combined with the week number it gives a
            // place in the year, from which both the date and the start time are derived.
            const uint32_t place = ConvertirPlaceSemaineEnPlace(int32_t(c.Place), s);
            const double date = ConvertirPlaceEnDate(place);
            // the weeks run on in time
            if (date > aujourdhui) break;
            // Dates before the start of the year are skipped without ending the loop, because
            // later weeks may fall inside it. The test on today can end it, as the dates only
            // grow.
            if (date < debutAnnee) continue;
            // A group's lesson passes if, on that date, the group has a pupil from one of the
            // chosen classes. A course with neither class nor group is left out.
            if (!classePasse && !(c.Classe == 0 && c.Groupe != 0 && GroupeAEleveDansClasses(c.Groupe, classes, date))) continue;
            // A cancelled or replaced lesson, or one on a holiday, expects no roll. These lookups
            // come after the cheaper tests on week and date.
            if (EstSeanceAnnuleeOuRemplacee(cours, s) || EstJourFerie(date)) continue;
            if (!textesFaits) {
                textes = TextesDuCoursListeCours(cours, c);
                textesFaits = true;
            }
            const std::string cleDate = CleDateListeCours(ConvertirPlaceEnDateHeure(place, false));
            LigneCoursSansAppel l{};
            l.Cours = cours;
            l.Professeurs.Affecter(textes.Professeurs);
            // Cle1 carries the grouping and Cle2 the order inside it. By teacher they are names
            // then start time, by day they are start time then names, so one comparison serves
            // both orders.
            l.Cle1.Affecter(parProfesseur ? textes.Professeurs : cleDate);
            l.Cle2.Affecter(parProfesseur ? cleDate : textes.Professeurs);
            l.ClasseOuGroupe.Affecter(textes.ClasseOuGroupe);
            l.Salle.Affecter(textes.Salle);
            l.Matiere.Affecter(textes.Matiere);
            // PlaceFin is the slot after the last one taken: place 4 with a duration of 2 gives 6.
            // Both ends are places within the week, while Date carries the actual day.
            l.PlaceDebut = int32_t(c.Place);
            l.PlaceFin = int32_t(c.Place + c.Duree);
            l.Semaine = s;
            l.Date = date;
            // A refused row, one already present for the same course, week and key, must not be
            // counted in its header.
            if (!table.Ajouter(l)) continue;
            // By teacher the key is read back from the stored field, so lines group on exactly
            // what will be compared. By day the key is built from the date alone and ends in
            // "0000": a lesson at "202403090805" falls under the header "202403090000", which
            // sorts ahead of it.
            const std::string cleGroupe = parProfesseur ? l.Cle1.Texte() : CleDateListeCours(date);
            auto [it, nouveau] = entetes.try_emplace(cleGroupe);
            LigneCoursSansAppel& e = it->second;
            if (nouveau) {
                // Cours stays 0, which is how the drawing and the printout recognise a header.
                // Cle2 stays empty, so by teacher, where Cle1 equals that of the lines, the header
                // still comes before them.
                e = LigneCoursSansAppel{};
                e.Cle1.Affecter(cleGroupe);
                if (parProfesseur) e.Professeurs = l.Professeurs;
                e.Date = date;
            }
            ++e.Nombre;
        }
    }
    // Added last because the counts are complete only now. The position in the table does not
    // matter, since the display order comes from the keys.
    for (const auto& [cle, e] : entetes) table.Ajouter(e);
}

// Decides when two rows are the same, and has no part in the display order. Headers all have
// course 0 and week 0, so Cle1 alone tells them apart.
bool TableauCoursSansAppel::OrdreCles::operator()(size_t i, size_t j) const {
    const LigneCoursSansAppel& a = (*Lignes)[i];
    const LigneCoursSansAppel& b = (*Lignes)[j];
    if (a.Cours != b.Cours) return a.Cours < b.Cours;
    if (a.Semaine != b.Semaine) return uint32_t(a.Semaine) < uint32_t(b.Semaine);
    return ComparerChaineCourte(&a.Cle1, &b.Cle1, sizeof a.Cle1) < 0;
}

// An empty index matches an empty table, so the index is marked up to date and nothing is sorted
// for it.
void TableauCoursSansAppel::Vider() {
    cles_.clear();
    lignes_.clear();
    affichage_.clear();
    affichageAJour_ = true;
}

// The row goes into the vector before its index goes into the set, because the set's comparison
// reads the row through that index. On a duplicate the row is taken out again, and the numbers of
// the other rows are unchanged.
bool TableauCoursSansAppel::Ajouter(const LigneCoursSansAppel& l) {
    lignes_.push_back(l);
    if (!cles_.insert(lignes_.size() - 1).second) {
        lignes_.pop_back();
        return false;
    }
    affichageAJour_ = false;
    return true;
}

// Turns a display row into a record number, both counted from 1, with 0 for a row outside the
// table. The index is sorted on the first request after an addition, so a build with many
// additions sorts once. If the index is {3, 1, 2}, row 1 gives record 3.
uint32_t TableauCoursSansAppel::NumeroALaLigne(uint32_t ligne) const {
    if (!affichageAJour_) {
        affichage_.resize(lignes_.size());
        for (size_t i = 0; i < affichage_.size(); ++i) affichage_[i] = uint32_t(i + 1);
        // ties stay in the order added, as the rows' numbers broke them
        std::stable_sort(affichage_.begin(), affichage_.end(), [this](uint32_t a, uint32_t b) {
            const LigneCoursSansAppel& x = lignes_[a - 1];
            const LigneCoursSansAppel& y = lignes_[b - 1];
            // Cle1 decides and Cle2 is looked at only on a tie, which places the lines under their
            // header and in order within the group.
            if (const int32_t c = ComparerChaineCourte(&x.Cle1, &y.Cle1, sizeof x.Cle1)) return c < 0;
            return ComparerChaineCourte(&x.Cle2, &y.Cle2, sizeof x.Cle2) < 0;
        });
        affichageAJour_ = true;
    }
    return ligne >= 1 && ligne <= affichage_.size() ? affichage_[ligne - 1] : 0;
}

// Gives a copy of the row. Number 0 gives no row, so the result of NumeroALaLigne can be passed
// straight in without a test.
std::optional<LigneCoursSansAppel> TableauCoursSansAppel::Lire(uint32_t numero) const {
    if (numero == 0 || numero > lignes_.size()) return std::nullopt;
    return lignes_[numero - 1];
}

uint32_t RecordCoursSansAppelALaLigne(const TableauCoursSansAppel& table, uint32_t ligne) { return table.NumeroALaLigne(ligne); }

std::optional<LigneCoursSansAppel> LireLigneCoursSansAppel(const TableauCoursSansAppel& table, uint32_t record) { return table.Lire(record); }

// ---------------------------------------------------------------- texts

std::string TexteDateCoursSansAppel(const LigneCoursSansAppel& l) {
    // At least 1, because the start place is reduced modulo this number below.
    const int32_t P = std::max(1, PlacesParJourGrille());
    std::string debut, fin;
    // The label needs the slot within the day: with 20 slots a day, start place 47 gives slot 7.
    // The finished text reads as day, then " - ", start, "->" and end.
    RecupererLibelleHeureDebut(l.PlaceDebut % P, debut);
    RecupererLibelleHeureFin(l.PlaceFin, fin);
    return FormaterDateHeure("dddd d mmmm", l.Date) + " - " + debut + "->" + fin;
}

// The group's name is followed by its number of lessons, for example " -- 3 " and the translated
// word. By day the name comes from Date, because the header's Professeurs is filled only in
// teacher order.
std::string TexteEnteteCoursSansAppel(const LigneCoursSansAppel& l, bool parProfesseur) {
    const std::string nombre = " -- " + std::to_string(l.Nombre) + " " + CleListeCours("EcnAffListeCoursOuLAppel");
    return (parProfesseur ? l.Professeurs.Texte() : FormaterDateHeure("dddd d mmmm", l.Date)) + nombre;
}

std::string LibelleSemainesCoursSansAppel(const TypeDomaineHebdomadaire& semaines) {
    // week 1 starts on the grid origin's first weekday; the phrase ends on the last open day
    const double origine = ConvertirPlaceEnDate(0) - ConvertirJourOuvreEnDecalage(0);
    // The ranks of the open days start at 0, so five open days ask for rank 4. The lower bound
    // keeps the rank at 0 when no day is open.
    const int32_t dernier = ConvertirJourOuvreEnDecalage(std::max(1, NombreJoursOuvres()) - 1);
    return TMethodesDomaine::LibelleDates(semaines, ConvertirJourOuvreEnDecalage(0), origine, dernier, "duau dd mmmm yy");
}

// The names go with the total number of classes outside the history, so that the label can tell a
// full choice from a partial one. Without a class table the total is 0.
LibelleCritere LibelleClassesCoursSansAppel() {
    std::vector<std::string> noms;
    for (uint32_t c : ValeursListeCours(filtresListeCours.Classes)) {
        std::string n;
        LireNomClasse(c, n);
        noms.push_back(n);
    }
    return LibelleEnsembleChoisi(noms, UniteClasses().Table() ? ClassesCompterNonHistoriques() : 0, CleListeCours("EcnAffRecapRepasAbsRetToutes"));
}

LibelleCritere LibelleProfesseursCoursSansAppel() {
    const std::vector<uint32_t> professeurs = ValeursListeCours(filtresListeCours.Professeurs);
    // One more than the teachers counted, for the study hall entry that sits in the same set.
    const uint32_t total = (UniteProfesseurs().Table() ? ProfesseursCompterNonHistoriques() : 0) + 1;
    // With the study halls alone chosen, their label is shown in brackets. When they are the only
    // entry that exists, the choice is also the full one and goes through the general label below.
    if (professeurs.size() == 1 && professeurs.front() == 1 && total > 1) {
        LibelleCritere l;
        l.Texte = "(" + CleListeCours("TvlAbsenceProfesseurPermanence") + ")";
        return l;
    }
    std::vector<std::string> noms;
    for (uint32_t p : professeurs)
        noms.push_back(p == 1 ? CleListeCours("TvlAbsenceProfesseurPermanence") : FormaterNomProfesseur(p, false, 2));
    return LibelleEnsembleChoisi(noms, total, CleListeCours("EcnAffStatAbsenceProfesseurTous"));
}

// A chosen day that is closed is left out of the names. When every open day is chosen, the
// bracketed word for all replaces the list of names.
LibelleCritere LibelleJoursCoursSansAppel() {
    std::vector<std::string> noms;
    for (uint32_t j : ValeursListeCours(filtresListeCours.Jours))
        if (EstJourOuvre(int32_t(j))) noms.push_back(NomJourCoursSansAppel(int32_t(j)));
    if (TousJoursCoursSansAppel()) {
        LibelleCritere l;
        l.Texte = "(" + CleListeCours("EcnAffStatAbsenceProfesseurTous") + ")";
        return l;
    }
    return LibelleEnsembleChoisi(noms, uint32_t(NombreJoursOuvres()), CleListeCours("EcnAffStatAbsenceProfesseurTous"));
}

// ---------------------------------------------------------------- the form

TFicheListeCours::TFicheListeCours(QWidget* owner) : TForm(owner) {
    setObjectName("FicheListeCours");
    SetBorderStyle(TFormBorderStyle::bsNone);
    SetBounds(0, 0, 1000, 700);
    // The panels share this borderless form. They are laid out by alignment, so the bounds set
    // afterwards mainly give the height of a top panel or the width of a side one.
    const auto panneau = [](QWidget* parent, const char* nom, TAlign a) {
        TVyxPanel* p = Child<TVyxPanel>(parent, nom);
        p->SetBevelOuter(TBevelCut::bvNone);
        p->SetAlign(a);
        return p;
    };
    // Everything visible sits on this one panel, which is the one named to the docking object.
    PanelAffichageListeCours = panneau(this, "PanelAffichageListeCours", TAlign::alClient);
    PanelTitre = panneau(PanelAffichageListeCours, "PanelTitre", TAlign::alTop);
    PanelTitre->SetBounds(0, 0, 1000, 30);
    PanelTitre->SetColor(kCouleurTitreListeCours);
    PanelTitre->SetAlignment(TAlignment::taLeftJustify);
    PanelTitre->Font().SetName("Arial");
    PanelTitre->Font().SetSize(12);
    PanelTitre->Font().SetStyle(fsBold);
    PanelTitre->Font().SetColor(clWhite);
    // Starts empty. The absence screens' shared buttons are placed in it when the screen is shown,
    // and its width is then adjusted to them.
    PanelBoutons = panneau(PanelTitre, "PanelBoutons", TAlign::alRight);
    PanelBoutons->SetBounds(760, 0, 240, 30);
    PanelBoutons->SetColor(kCouleurTitreListeCours);

    PanelCriteres = panneau(PanelAffichageListeCours, "PanelCriteres", TAlign::alTop);
    PanelCriteres->SetBounds(0, 30, 1000, 28);
    // Builds one criterion, a button, its title and the current choice, and returns the three
    // through the references. The choice ends at x + 320 and the criteria start 330 apart, at 4,
    // 334 and 664, so they do not overlap.
    const auto critere = [&](const char* bouton, const char* libelle, const char* choisis, int x, TVyxSpeedButton*& b, TLabel*& l,
                             TLabel*& c) {
        b = Child<TVyxSpeedButton>(PanelCriteres, bouton);
        b->SetBounds(x, 3, 22, 22);
        b->SetCaption("...");
        l = Child<TLabel>(PanelCriteres, libelle);
        l->SetBounds(x + 26, 7, 120, 16);
        c = Child<TLabel>(PanelCriteres, choisis);
        c->SetBounds(x + 150, 7, 170, 16);
            };
    critere("BtnSelectionClasses", "LabelClasses", "LabelClassesChoisies", 4, BtnSelectionClasses, LabelClasses, LabelClassesChoisies);
    critere("BtnSelectionProfesseurs", "LabelProfesseurs", "LabelProfesseursChoisis", 334, BtnSelectionProfesseurs, LabelProfesseurs,
            LabelProfesseursChoisis);
    critere("BtnSelectionJours", "LabelJours", "LabelJoursChoisis", 664, BtnSelectionJours, LabelJours, LabelJoursChoisis);
    LabelClasses->SetCaption(CleListeCours("EcnAffListeCoursClasses"));
    LabelProfesseurs->SetCaption(CleListeCours("EcnAffListeCoursProfesseurs"));
    BtnSelectionClasses->OnClick = [this](TObject*) { BtnSelectionClassesClick(); };
    BtnSelectionProfesseurs->OnClick = [this](TObject*) { BtnSelectionProfesseursClick(); };
    BtnSelectionJours->OnClick = [this](TObject*) { BtnSelectionJoursClick(); };

    DomainePourCours = Child<TObjetDomaine>(PanelAffichageListeCours, "DomainePourCours");
    DomainePourCours->SetBounds(0, 58, 1000, 36);
    DomainePourCours->SetAlign(TAlign::alTop);

    PanelListe = panneau(PanelAffichageListeCours, "PanelListe", TAlign::alClient);
    PanelListe->OnResize = [this](TObject*) { Redimensionner(); };
    ListeDesCours = Child<TVyxSortedStringList>(PanelListe, "ListeDesCours");
    ListeDesCours->SetBounds(3, 3, 900, 500);
    BtnTri = Child<TVyxSpeedButton>(PanelListe, "BtnTri");
    BtnTri->SetBounds(910, 3, 24, 24);
    BtnTri->SetCaption("T");
    BtnTri->OnClick = [this](TObject*) { BtnTriClick(); };
    // Comes last because it fills in the controls created above.
    FormCreate();
}

TFicheListeCours::~TFicheListeCours() { FormDestroy(); }

void TFicheListeCours::FormCreate() {
    // The hint names the order a click would switch to, not the one in use.
    BtnTri->SetHint(CleListeCours("EcnAffListeCoursPasserAuTriParJour"));
    LabelJours->SetCaption(CleListeCours("EcnAffListeCoursJoursDeLaSemaine"));
    // Starts from the weeks held by the shared school life state. If there are none, the week of
    // the current day is taken, since an empty choice would give an empty list.
    Semaines = VieScolaire.Semaines;
    if (Semaines.EstVide()) DomaineSemaineDuJour(Semaines);
    PreparerChoixSemainesAnnee(*DomainePourCours, meDomaineCommeListe, Semaines);
    // the absence screens' hints; the chooser's colours are those the absence screens use
    DomainePourCours->SurAccederInfoFantome = [this](TObject*, int i) { return DomaineSurAccederInfoFantome(i); };
    DomainePourCours->SurPreModificationDomaine = [this](TObject*, int) { DomaineSurPreModificationDomaine(); };
    DomainePourCours->SurPostModificationDomaine = [this](TObject*, int) { DomaineSurPostModificationDomaine(); };
    if (TCustomDomaine* d = DomainePourCours->LireDomaine(1)) {
        // The weeks the user may consult are set before the choice itself, and both are applied
        // only if the selector has its first domain.
        d->DefinirSemainesActives(SemainesConsultablesUtilisateur());
        d->DefinirDomaine(Semaines);
    }
    // The day comes from the AujourdhuiPeriodes hook when one is set, and from the clock
    // otherwise. Actualiser uses the same rule, so both builds stop at the same day.
    ConstruireTableCoursSansAppel(Table, Semaines, ParProfesseur, AujourdhuiPeriodes ? AujourdhuiPeriodes() : double(Maintenant()));
    DeclarerColonnes();
}

void TFicheListeCours::FormDestroy() { Table.Vider(); }

void TFicheListeCours::DeclarerColonnes() {
    TVyxSortedStringList* l = ListeDesCours;
    // Clearing the columns first lets the declaration run on a list that already has some without
    // doubling them.
    l->SupprimerColonnes();
    const auto titre = [this](TVyxCustomList* liste, int col, int, TRect& r, TListVyxDrawState) { DessinerTitre(liste, col, r); };
    const auto cellule = [this](TVyxCustomList* liste, int col, int row, TRect& r, TListVyxDrawState etat) {
        DessinerCellule(liste, col, row, r, etat);
    };
    // The names identify the columns and are not shown. Moving, sizing and drawing find a column
    // by its name, so a renamed column must be changed in those places too.
    for (const char* nom : {"ColNomProfesseur", "ColDate", "2", "3", "4"}) l->AjouterColonne(nom, 100, titre, nullptr, cellule, nullptr, "");
    for (int n = 1; n <= l->LireNombreColonnes(); ++n) l->Liste->DefinirColonneEditable(n, false);
    l->Liste->SetFixedRows(1);
    l->Liste->SetFixedCols(0);
    l->Liste->EcrireHauteurLigne(0, kHauteurTitreListeCours);
    l->SetNombreTris(1);
    l->DefinirLibelleTri(1, CleListeCours("TvlConstTri1A"));
    ReglerSelectionMultiple();
    // Through these four callbacks the list walks the rows without knowing the table: go to a
    // first row, advance, and save or restore the place.
    l->SurAccederAuPremier = [this](TObject*, TListCoord c) { return ListeDesCoursSurAccederAuPremier(c); };
    l->SurAvancer = [this](TObject*, TListCoord c) { return ListeDesCoursSurAvancer(c); };
    l->SurSauverPointeurs = [this](TObject*) { ListeDesCoursSurSauverPointeurs(); };
    l->SurRestaurerPointeurs = [this](TObject*) { ListeDesCoursSurRestaurerPointeurs(); };
    l->SurSelection = [this](TObject*) { ListeDesCoursSurSelection(); };
}

// Several rows can be selected only by someone who may enter absences, is not limited to
// consultation and is not connected as a teacher. The three conditions must hold together.
void TFicheListeCours::ReglerSelectionMultiple() {
    const bool multiple = !AdministrationEcrans.AccesConsultation() && AdministrationEcrans.AutoriseSaisieAbsences() && ProfesseurConnecte == 0;
    ListeDesCours->Liste->SetVyxOptions(multiple ? TVyxOptions(AvecMultiSelec) : TVyxOptions(0));
}

void TFicheListeCours::Actualiser() {
    // Changing the list below may bring control back here. The flag makes such a nested call
    // return at once, so the table is not rebuilt halfway through an update.
    if (EnActualisation) return;
    EnActualisation = true;
    ConstruireTableCoursSansAppel(Table, Semaines, ParProfesseur, AujourdhuiPeriodes ? AujourdhuiPeriodes() : double(Maintenant()));
    // the grouping column first
    ListeDesCours->DeplacerColonneNommee(ParProfesseur ? "ColNomProfesseur" : "ColDate", 1);
    ListeDesCours->DeplacerColonneNommee(ParProfesseur ? "ColDate" : "ColNomProfesseur", 2);
    // The row count is set after the table is rebuilt, as it covers the headers as well as the
    // lessons.
    ListeDesCours->DefinirNombreLignes(int(Table.Nombre()), 0, 0);
    // The remembered rows belong to the former table, where the same numbers meant other lessons.
    // The order is started afresh from what the list still has selected.
    ordreSelection_.clear();
    ListeDesCoursSurSelection();
    AfficherCriteres();
    ListeDesCours->Invalidate();
    EnActualisation = false;
}

// Each choice has a short text for the label and a fuller one for its hint. The title also repeats
// the chosen weeks, so it has to be redone at each refresh.
void TFicheListeCours::AfficherCriteres() {
    const auto poser = [](TLabel* label, const LibelleCritere& l) {
        label->SetCaption(l.Texte);
        label->SetHint(l.Astuce);
    };
    poser(LabelClassesChoisies, LibelleClassesCoursSansAppel());
    poser(LabelProfesseursChoisis, LibelleProfesseursCoursSansAppel());
    poser(LabelJoursChoisis, LibelleJoursCoursSansAppel());
    PanelTitre->SetCaption("  " + CleListeCours("EcnAffListeCoursTitre") + " " + LibelleSemainesCoursSansAppel(Semaines));
}

void TFicheListeCours::Redimensionner() {
    // The window's width class drives the font, the row height and the columns. Without a main
    // window layout it is taken as 1, and it is held between 1 and 9.
    const int classe = std::clamp(DispositionFenetrePrincipale ? DispositionFenetrePrincipale->ClasseLargeur : 1, 1, 9);
    auto* l = ListeDesCours->Liste;
    l->Font().SetSize(TaillePoliceListe(classe));
    l->SetDefaultRowHeight(HauteurLigneListe(classe));
    l->EcrireHauteurLigne(0, kHauteurTitreListeCours);
    // teacher, date, class, subject, room: the date widest, growing with the window
    const int pas = std::min(classe, 6);
    // The step stops growing at 6. At step 3 the widths are 195, 250, 100, 140 and 100, or 785 in
    // total.
    const int largeurs[] = {150 + 15 * pas, 190 + 20 * pas, 70 + 10 * pas, 110 + 10 * pas, 70 + 10 * pas};
    const char* noms[] = {"ColNomProfesseur", "ColDate", "2", "3", "4"};
    // Set by name because the first two columns change places with the order, and each must keep
    // its own width.
    for (size_t i = 0; i < 5; ++i) ListeDesCours->EcrireLargeurColonneNommee(noms[i], largeurs[i]);
    const int largeur = ListeDesCours->CalculerLargeurTotale() + 22;
    ListeDesCours->SetAlign(TAlign::alNone);
    // The 40 pixels kept free leave room for the sort button: from 3, a list of width W - 40, a
    // gap of 6 and a button of 24 end at W - 7. On a very small panel the sizes stop at 0.
    ListeDesCours->SetBounds(3, 3, std::max(0, std::min(largeur, PanelListe->Width() - 40)), std::max(0, PanelListe->Height() - 6));
    BtnTri->SetBounds(ListeDesCours->Left() + ListeDesCours->Width() + 6, 3, 24, 24);
    ListeDesCours->Disposer();
}

// ---------------------------------------------------------------- drawing

void TFicheListeCours::DessinerTitre(TVyxCustomList* l, int col, TRect& r) {
    TCanvas& c = l->Canvas();
    DessinerCelluleCouleurFixe(c, r, clBtnFace);
    static const char* const kCles[] = {"EcnAffListeCoursClasse", "EcnAffListeCoursMatiere", "EcnAffListeCoursSalle"};
    const bool professeurEnPremier = ParProfesseur;
    std::string cle;
    // The first two titles follow the order in use, in step with the columns moved by Actualiser.
    // The other three are fixed, so column 2 reads the first entry of the table.
    if (col == 0) cle = professeurEnPremier ? "EcnAffListeCoursProfesseur" : "EcnAffListeCoursJour";
    else if (col == 1) cle = professeurEnPremier ? "EcnAffListeCoursJour" : "EcnAffListeCoursProfesseur";
    else if (col <= 4) cle = kCles[col - 2];
    c.Font.SetStyle(fsBold);
    c.Font.SetColor(clBlack);
    DessinerTexteCentreMultiligne(c, r, CleListeCours(cle.c_str()), true);
}

void TFicheListeCours::DessinerCellule(TVyxCustomList* l, int col, int row, TRect& r, TListVyxDrawState etat) {
    TCanvas& c = l->Canvas();
    // The list's rows count the fixed title row, the table's do not. With one fixed row, list row
    // 1 is table row 1.
    const std::optional<LigneCoursSansAppel> lue = LireLigneCoursSansAppel(Table, RecordCoursSansAppelALaLigne(Table, uint32_t(row - l->FixedRows() + 1)));
    if (!lue) {
        c.Brush.Color = clWhite;
        c.FillRect(r);
        return;
    }
    const LigneCoursSansAppel& ligne = *lue;
    if (ligne.Cours == 0) {
        // one text across the row: each cell draws its share of it
        c.Brush.Color = kGrisEnteteListeCours;
        c.Brush.Style = TBrushStyle::bsSolid;
        c.FillRect(r);
        // The text starts at the left edge of the first column whichever cell is being drawn, and
        // is clipped to the current cell. Side by side, the cells show one continuous sentence.
        TRect premiere = r;
        if (col > 0) ListeDesCours->RectangleCellule(0, row, premiere);
        c.Font.SetStyle(fsBold);
        c.Font.SetColor(clBlack);
        c.Font.SetSize(10);
        const std::string t = TexteEnteteCoursSansAppel(ligne, ParProfesseur);
        // A clear brush keeps the text from painting over the grey just laid down. It is put back
        // to solid afterwards for whatever is drawn next on the same canvas.
        c.Brush.Style = TBrushStyle::bsClear;
        c.TextOutClipped(r, premiere.Left + 4, r.Top + (r.Bottom - r.Top - c.TextHeight(t)) / 2, t);
        c.Brush.Style = TBrushStyle::bsSolid;
        return;
    }
    const bool choisie = (etat & gdSelected) != 0;
    c.Brush.Color = choisie ? clNavy : clWhite;
    c.FillRect(r);
    c.Font.SetStyle(0);
    c.Font.SetColor(choisie ? clWhite : clBlack);
    // The drawing counts columns from 0 and the list's lookup from 1. Choosing the text by name
    // keeps it under the right title when the columns have been moved.
    const std::string nom = ListeDesCours->LireNomColonneAffichee(col + 1);
    std::string t;
    if (nom == "ColNomProfesseur") t = ligne.Professeurs.Texte();
    else if (nom == "ColDate") t = TexteDateCoursSansAppel(ligne);
    else if (nom == "2") t = ligne.ClasseOuGroupe.Texte();
    else if (nom == "3") t = ligne.Matiere.Texte();
    else if (nom == "4") t = ligne.Salle.Texte();
    DessinerTexteCellule(c, r, 3, 0, t, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}

// ---------------------------------------------------------------- buttons and week selector

void TFicheListeCours::BtnSelectionClassesClick() {
    // The dialog works directly on the shared filter, and the table is rebuilt only when it
    // reports a change.
    if (SelectionnerClassesDansListe(filtresListeCours.Classes)) Actualiser();
}

void TFicheListeCours::BtnSelectionProfesseursClick() {
    if (SelectionnerProfesseursDansListe(filtresListeCours.Professeurs, true)) Actualiser();
}

void TFicheListeCours::BtnSelectionJoursClick() {
    // The set is brought into line with the open days before the dialog shows it, so that the
    // dialog does not start from an outdated choice.
    SuivreJoursOuvresListeCours();
    if (SelectionnerJoursDansListe(filtresListeCours.Jours)) Actualiser();
}

void TFicheListeCours::BtnTriClick() {
    // The selection is dropped before the order changes, because the same row numbers will then
    // stand for other lessons.
    ListeDesCours->ViderSelection();
    ParProfesseur = !ParProfesseur;
    BtnTri->SetHint(CleListeCours(ParProfesseur ? "EcnAffListeCoursPasserAuTriParJour" : "EcnAffListeCoursPasserAuTriParProf"));
    Actualiser();
    Redimensionner();
}

// Remembers the last chosen week before the selector changes it. An empty choice is not
// remembered, so the previous value stays available.
void TFicheListeCours::DomaineSurPreModificationDomaine() {
    if (const TCustomDomaine* d = DomainePourCours->LireDomaine(1); d && !d->Domaine.EstVide())
        DerniereSemaineAvantChangement = TMethodesDomaine::DerniereSemaine(d->Domaine);
}

void TFicheListeCours::DomaineSurPostModificationDomaine() {
    TCustomDomaine* d = DomainePourCours->LireDomaine(1);
    if (!d) return;
    // at least one week stays chosen
    if (d->Domaine.EstVide() && DerniereSemaineAvantChangement > 0) {
        // If week 12 was the only one and is switched off, it is chosen again. From weeks 10 and
        // 12 cleared together, only 12 comes back.
        TypeDomaineHebdomadaire une{};
        une.Ajouter(DerniereSemaineAvantChangement);
        d->DefinirDomaine(une);
    }
    // Read after the possible correction above, so the form takes over the weeks the selector
    // really holds.
    Semaines = d->Domaine;
    Actualiser();
}

std::string TFicheListeCours::DomaineSurAccederInfoFantome(int indice) { return TexteSemaineAbsences(indice - 1); }

// ---------------------------------------------------------------- list events

bool TFicheListeCours::ListeDesCoursSurAccederAuPremier(TListCoord cellule) {
    // Row numbers here start at 1 below the fixed rows. A cell in the title row gives 0, for which
    // the table has no record, so the walk does not start.
    const int ligne = cellule.Y - ListeDesCours->Liste->FixedRows() + 1;
    ligneCourante_ = ligne >= 1 ? uint32_t(ligne) : 0;
    return Table.NumeroALaLigne(ligneCourante_) != 0;
}

// The row moves on even past the end, and the false answer then tells the list that the walk is
// over.
bool TFicheListeCours::ListeDesCoursSurAvancer(TListCoord) {
    ++ligneCourante_;
    return Table.NumeroALaLigne(ligneCourante_) != 0;
}

// There is a single saved place, so a second save before a restore replaces the first.
void TFicheListeCours::ListeDesCoursSurSauverPointeurs() { positionSauvee_ = ligneCourante_; }

void TFicheListeCours::ListeDesCoursSurRestaurerPointeurs() { ligneCourante_ = positionSauvee_; }

void TFicheListeCours::ListeDesCoursSurSelection() {
    // the list keeps its selection in row order: the order of the clicks is kept here
    std::vector<int> lignes;
    // The rows come back in ascending order, which the binary search below depends on.
    for (int i = 1; i <= ListeDesCours->NombreLignesSelectionnees(); ++i) lignes.push_back(ListeDesCours->LigneSelectionnee(i));
    std::vector<int> ordre;
    // Rows still selected keep their former rank, and new ones follow in row order. With {7, 3}
    // remembered and 3, 5 and 7 now selected, the result is {7, 3, 5}.
    for (int r : ordreSelection_)
        if (std::binary_search(lignes.begin(), lignes.end(), r)) ordre.push_back(r);
    for (int r : lignes)
        if (std::find(ordre.begin(), ordre.end(), r) == ordre.end()) ordre.push_back(r);
    ordreSelection_ = std::move(ordre);
}

// Gives the records in the order the rows were picked, headers included if selected. A row with no
// record behind it is left out.
std::vector<uint32_t> TFicheListeCours::RecordsSelectionnes() const {
    std::vector<uint32_t> r;
    for (int ligne : ordreSelection_)
        if (const uint32_t n = RecordCoursSansAppelALaLigne(Table, uint32_t(ligne))) r.push_back(n);
    return r;
}

// ---------------------------------------------------------------- the docking

TFicheListeCours* FicheListeCours() { return gFicheListeCours; }
// Both conditions are needed, because the screen can be open while the absence screens are in
// another mode.
bool ListeCoursAffichee() { return gListeCoursOuverte && ModeCourantAbsences() == kModeListeCours; }

namespace {

// The printout's row of a record of the working table.
RangImpCoursSansAppel RangImpCours(const LigneCoursSansAppel& c, bool parProfesseur) {
    // A header row fills only its title and a lesson only its columns. The texts come from the
    // same functions as the list, so paper and screen agree.
    RangImpCoursSansAppel r;
    r.Lecon = c.Cours != 0;
    if (r.Lecon) {
        r.Professeurs = c.Professeurs.Texte();
        r.Date = TexteDateCoursSansAppel(c);
        r.Classe = c.ClasseOuGroupe.Texte();
        r.Matiere = c.Matiere.Texte();
        r.Salle = c.Salle.Texte();
    } else {
        r.Entete = TexteEnteteCoursSansAppel(c, parProfesseur);
    }
    return r;
}

// The subtitle: the chosen weekdays, or "tous" when every open day is chosen.
std::string SousTitreImpCoursSansAppel() {
    std::string jours;
    if (TousJoursCoursSansAppel()) {
        jours = " " + TraduireCle("EcnImpAbsenceSaisieCoursSansAppelTous");
    } else {
        const LongSet& choisis = FiltresListeCours().Jours;
        bool premier = true;
        for (uint32_t i = 1; choisis.Valeurs && i <= choisis.Nombre; ++i) {
            // Closed days are skipped before the separator is chosen, so the first name printed
            // has no comma in front of it.
            if (!EstJourOuvre(int32_t(choisis[i]))) continue;
            jours += std::string(premier ? "" : ",") + " " + NomJourCoursSansAppel(int32_t(choisis[i]));
            premier = false;
        }
    }
    return TraduireCle("EcnImpAbsenceSaisieCoursSansAppelJoursSelectionnes") + " :" + jours;
}

// What the list shows now, as the printout prints it.
SourceImpCoursSansAppel SourceImpressionListeCours() {
    SourceImpCoursSansAppel s;
    s.SousTitre = SousTitreImpCoursSansAppel();
    const TFicheListeCours* liste = FicheListeCours();
    // Without a form there are no rows to take, and only the subtitle is filled.
    if (!liste) return s;
    const TableauCoursSansAppel& table = liste->Table;
    s.Selection = liste->RecordsSelectionnes();
    s.ParProfesseur = liste->ParProfesseur;
    s.Semaines = LibelleSemainesCoursSansAppel(liste->Semaines);
    // every record is a row of the display index: its rows are the whole table
    for (uint32_t i = 1;; ++i) {
        // The first row without a record ends the loop, so no count is needed beforehand. Headers
        // are copied too, but only lessons count in Lecons.
        const std::optional<LigneCoursSansAppel> l = LireLigneCoursSansAppel(table, RecordCoursSansAppelALaLigne(table, i));
        if (!l) break;
        if (l->Cours != 0) ++s.Lecons;
        s.Rangs.push_back(RangImpCours(*l, s.ParProfesseur));
    }
    for (const uint32_t r : s.Selection)
        if (const std::optional<LigneCoursSansAppel> l = LireLigneCoursSansAppel(table, r)) s.RangsSelection.push_back(RangImpCours(*l, s.ParProfesseur));
    return s;
}

} // namespace

// With requeteSeule the call only answers whether printing is possible now, and opens nothing.
// Otherwise the printout receives a copy of the rows as they stand.
bool LancerImpressionCoursSansAppel(bool requeteSeule) {
    if (!ListeCoursAffichee()) return false;
    if (requeteSeule) return true;
    return OuvrirFicheImpression<TFicheImpAbsenceSaisieCoursSansAppel>(SourceImpressionListeCours());
}

namespace {

TEcranAncre<TFicheListeCours> ecranListeCours = [] {
    using F = TFicheListeCours;
    TEcranAncre<F> e(&gFicheListeCours, &gListeCoursOuverte);
    // The docking object works through the form pointer and the open flag given above, which is
    // how the rest of the code learns that the screen is there.
    e.Panneaux = {&F::PanelAffichageListeCours};
    e.Masquer = true;
    e.SurCreer = [](F&, QWidget*, int32_t) { DefinirModeCourantAbsences(kModeListeCours); };
    e.SurAfficher = [](F& f, QWidget*, int32_t) {
        DefinirModeCourantAbsences(kModeListeCours);
        f.PanelAffichageListeCours->Show();
        // The buttons belong to the absence screens and are borrowed while this one is shown.
        // Their host takes their width, with a minimum of 40.
        if (QWidget* boutons = PanneauBoutonsAbsences()) {
            boutons->setParent(f.PanelBoutons);
            boutons->move(0, 0);
            f.PanelBoutons->SetWidth(std::max(40, boutons->width()));
            boutons->show();
        }
        // The rows are refreshed before the sizes are computed. The selection is then read once
        // more if the list still has one.
        f.Actualiser();
        f.Redimensionner();
        if (f.ListeDesCours->NombreLignesSelectionnees() > 0) f.ListeDesCoursSurSelection();
    };
    e.SurRendre = [](F&) {
        // The borrowed buttons are handed back when the screen is given up. The mode is cleared
        // only if it is still this one, so a mode already set by another screen is kept.
        RendrePanneauBoutonsAbsences();
        if (ModeCourantAbsences() == kModeListeCours) DefinirModeCourantAbsences(0);
    };
    return e;
}();

} // namespace

void ListeCoursActiver(QWidget* hote) {
    // Does nothing if the screen is open or its mode is already the current one, so a repeated
    // call does not show it twice.
    if (gListeCoursOuverte || ModeCourantAbsences() == kModeListeCours) return;
    ecranListeCours.Afficher(hote);
}

void ListeCoursDesactiver() {
    if (!gListeCoursOuverte) return;
    ecranListeCours.Retirer();
}

void ListeCoursActualiser() {
    // The refresh needs both a displayed form and the right mode. A resize, just below, needs only
    // the form.
    if (TFicheListeCours* f = ecranListeCours.FicheAffichee(); f && ModeCourantAbsences() == kModeListeCours) f->Actualiser();
}

void ListeCoursRedimensionner() {
    if (TFicheListeCours* f = ecranListeCours.FicheAffichee()) f->Redimensionner();
}

// Fills the filters before the mode is registered, so they are ready by the time the screen can be
// activated and builds its table.
void InitialiserListeCours() {
    ReinitialiserFiltresListeCours();
    TVueCoquille mode;
    mode.Couleur = uint32_t(kCouleurTitreListeCours);
    mode.Activer = [](QWidget* hote, int32_t) { ListeCoursActiver(hote); };
    mode.Desactiver = [] { ListeCoursDesactiver(); };
    mode.Actualiser = [](int32_t) { ListeCoursActualiser(); };
    mode.Redimensionner = [] { ListeCoursRedimensionner(); };
    InscrireModeAbsences(kModeListeCours, std::move(mode));
    // a base loaded starts from every class, teacher and open day
    RegistreCoquille().AjouterInitialisationVues([] { ReinitialiserFiltresListeCours(); });
}

void FinaliserListeCours() {
    // The screen goes first, since its form reads the filters. Only initialised sets are then
    // released, and the final reset clears their pointers, so a later reset of the filters would
    // initialise them anew.
    ecranListeCours.Finaliser();
    FiltresCoursSansAppel& f = filtresListeCours;
    for (LongSet* e : {&f.Classes, &f.Professeurs, &f.Jours})
        if (e->Valeurs) LongSetLiberer(*e);
    f = FiltresCoursSansAppel{};
}

} // namespace tvl
