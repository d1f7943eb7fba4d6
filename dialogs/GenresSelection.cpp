/*
 * Fills the selection window with rows and answers its text searches, one pair of functions per
 * genre number. InitialiserGenresSelection registers a fill function and, for some genres, a
 * search; a fill walks tables through their current-record cursors, builds NouvelleLigne values
 * and hands them to AjouterLigneSelection. The fills read the open window (FicheSelection),
 * OptionsSelection and the displayed period, and several depend on which class, group, agent or
 * service the cursors stand on when they start. CategoriesLettresAutorisees and
 * ServicesPeriodesActives must be set before genres 26 and 22 are filled. Because the cursors are
 * shared, code that must not disturb them takes a TPositionSauvee first. FinaliserGenresSelection
 * removes the registrations and clears the two variables.
 */
#include "dialogs/GenresSelection.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "controls/AdministrationPourEcrans.h"
#include "controls/EmploiDuTempsPourEcrans.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/NotesPourEcrans.h"
#include "controls/PersonnesPourEcrans.h"
#include "dialogs/FicheSelection.h"
#include "foundation/LongSet.h"
#include "people/FicheServices.h"
#include "recordstore/Stockage.h"
#include "tables/utilisateurs/BaseUtilisateurs.h"
#include "tables/personnes/TvlAgent.h"
#include "tables/communication/TvlLettreType.h"
#include "tables/utilisateurs/TvlAutorisationsProf.h"
#include "tables/web/TvlCategories.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/personnes/TvlDiscipline.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/structure/TvlFiliere.h"
#include "tables/notes/TvlExamenScolaire.h"
#include "tables/NumerosTables.h"
#include "tables/structure/TvlGroupe.h"
#include "tables/services/TvlMatieres.h"
#include "tables/services/TvlMetaMatiere.h"
#include "tables/structure/TvlNiveau.h"
#include "tables/emploidutemps/TvlCours.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/personnes/TvlRegimeEleve.h"
#include "tables/personnes/TvlRelationAgentDiscipline.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/personnes/TvlRelationGroupeEleve.h"
#include "tables/personnes/TvlEntreprises.h"
#include "tables/utilisateurs/ConnexionEnseignant.h"
#include "tables/structure/TvlPeriodes.h"
#include "tables/notes/TvlRelationDevoirService.h"
#include "tables/structure/TvlRelationPeriodeClasse.h"
#include "tables/services/TvlRelationPeriodeService.h"
#include "tables/personnes/TvlResponsable.h"
#include "tables/viescolaire/TvlSMSType.h"
#include "tables/services/ServicesParcours.h"
#include "tables/services/TvlService.h"

namespace tvl {

// Genre 8 asks this before ticking teachers: without ChoixProfesseursService its rows keep the
// default tick state.
bool PanneauServiceAncre() { return ChoixProfesseursService; }

// Two sources are possible. While ChoixProfesseursService is set and the service form exists, the
// answer is the service the form shows, or 0 if it shows none or its record cannot be reached; the
// cursor is not used as a fallback. Otherwise it is the record under the services cursor. Callers
// must treat 0 as no service.
uint32_t ServiceCourantSelection() {
    TTableStockage* t = UniteServices().Table();
    if (!t) return 0;
    if (ChoixProfesseursService && FicheService()) {
        const uint32_t montre = FicheService()->ServiceMontre();
        // Reaching the record serves as the existence test and moves the cursor, so the guard puts
        // it back before the number is returned.
        TPositionSauvee position(t);
        return montre != 0 && StockageAllerAuRecord(t, montre) ? montre : 0;
    }
    return StockageNumeroRecordCourant(t);
}

namespace {
// Sur le service courant des remplissages, le curseur des services rendu ; la valeur par défaut
// sans service.
template <class T, class F>
T SurServiceSelection(T defaut, F lire) {
    // The guard is taken before anything moves, and lire() is evaluated while the cursor stands on
    // the service; the cursor goes back when the function returns. The result must therefore be a
    // plain value, not a reference into the current record.
    TTableStockage* t = UniteServices().Table();
    if (!t) return defaut;
    TPositionSauvee position(t);
    const uint32_t service = ServiceCourantSelection();
    return service != 0 && StockageAllerAuRecord(t, service) ? lire() : defaut;
}
} // namespace

bool ServiceSelectionEstDuProfesseur(uint32_t professeur) {
    return SurServiceSelection(false, [&] { return ServiceEstDuProfesseur(professeur); });
}
// The test is Principal equal to 0. False also comes back when there is no current service, so it
// does not prove that a principal service is selected.
bool ServiceSelectionEstSousService() {
    return SurServiceSelection(false, [] { return ServiceCourant().Principal == 0; });
}
// Returns 0 when there is no current service, so a comparison with a real teacher number then
// fails.
uint32_t ProfesseurDuServiceSelection() {
    return SurServiceSelection(0u, [] { return ServiceCourant().Professeur; });
}
bool ServiceSelectionAvecSousServices() {
    return SurServiceSelection(false, [] { return ServiceAvecSousServices(); });
}

// A bit mask: bit n lets letter category n through. With the value 5 (bits 0 and 2), categories 0
// and 2 pass and category 1 does not; 0 lets none through. RemplirLettresTypesSelection reads it.
uint32_t CategoriesLettresAutorisees = 0;
// The services that genre 22 works on together. A period is listed after being tested against the
// whole list, so the list must be in place before that genre is filled.
std::vector<uint32_t> ServicesPeriodesActives;

namespace {

// Les index des tables que lisent les remplissages.
constexpr uint32_t kOrdreRecords = 0, kIndexNomNiveau = 2, kIndexLibelleMatiere = 2, kIndexNomProfesseur = 2,
                   kIndexNomGroupe = 2, kIndexNomClasse = 2, kIndexLibelleRegime = 2, kIndexSMS = 3,
                   kIndexLibelleProfil = 2, kIndexCategoriesGenresSelection = 3, kIndexLibelleDiscipline = 2, kIndexFilieres = 2,
                   kIndexNomMetaMatiere = 2, kIndexFonctionAgent = 4, kIndexNomsResponsable1 = 4, kIndexNomEleve = 2,
                   kIndexRaisonSociale = 2;

// Callers use the result as an index into OptionsSelection, so without an open window they read
// the options of entry 0.
uint8_t GenreCourantGenresSelection() { return FicheSelection ? FicheSelection->Genre() : 0; }

// Le professeur a déjà des devoirs dans le service (ses sous-services compris) : sa coche reste.
bool ProfesseurADesDevoirs(uint32_t professeur, uint32_t service) {
    // The count is restricted to one teacher by passing a set with that single member. Both early
    // returns come before the set is initialised, so each path that creates it also frees it.
    TTableStockage* t = UniteServices().Table();
    if (!t) return false;
    TPositionSauvee position(t);
    if (!StockageAllerAuRecord(t, service)) return false;
    LongSet professeurs;
    LongSetInitialiser(professeurs);
    LongSetAjouter(professeur, professeurs);
    const bool a = CompterDevoirsDuService(true, false, false, &professeurs) > 0;
    LongSetLiberer(professeurs);
    return a;
}
bool AvecAucun() { return FicheSelection && FicheSelection->AvecAucun(); }

// The reference looks at the table's current record, so it shows other data once the cursor moves.
// Copy what is needed after a move, as RemplirServicesPourDevoir does with its Service.
template <class T> T& RecGenresSelection(TUniteTable& u) { return EnregistrementCourant<T>(u.Table()); }

// Gives the rank of the current record in an index, whatever order the walk itself uses. A table
// walked by record number can thus be listed by name: a record numbered 7 that has position 3 in
// the name index gets Ordre 3.
int32_t PositionGenresSelection(TUniteTable& u, uint32_t index) {
    return static_cast<int32_t>(StockagePositionDuRecord(u.Table(), StockageNumeroRecordCourant(u.Table()), index));
}

// Le parcours d'une table : après le premier enregistrement, on passe au suivant sans « aucun »
// demandé (le premier est l'élément vide des tables qui en gardent un).
template <class Garder, class Ligne>
void Parcourir(TUniteTable& u, uint32_t index, bool sauterPremier, Garder garder, Ligne ligne, bool sauverCurseur = false) {
    // garder and ligne are both called with the cursor on the record concerned; garder decides
    // whether it gets a row and ligne builds the row. Unless sauverCurseur is true, the table's
    // cursor is left wherever the walk ended, so a fill whose table also carries the user's
    // current record should ask for the guard.
    TTableStockage* t = u.Table();
    if (!t) return;
    // The pointer makes the guard optional: it is created on request and restores the cursor when
    // the function ends, after the last row is added.
    std::unique_ptr<TPositionSauvee> garde;
    if (sauverCurseur) garde = std::make_unique<TPositionSauvee>(t);
    bool ok = StockageAllerAuPremier(t, index);
    // With entries A, B, C and sauterPremier true, the rows are B and C, or A, B and C when the
    // window asks for its empty choice. An empty table leaves ok false and adds nothing.
    if (ok && sauterPremier && !AvecAucun()) ok = StockageAllerAuSuivant(t, index);
    for (; ok; ok = StockageAllerAuSuivant(t, index)) {
        if (!garder()) continue;
        NouvelleLigne l = ligne();
        // Element is written after ligne() and replaces whatever it put there, so fills using this
        // walk need not set it. ligne() must leave the cursor on the same record, or the row would
        // carry another record's number.
        l.Element = StockageNumeroRecordCourant(t);
        AjouterLigneSelection(l);
    }
}

// Builds a row the user may choose. Element is left for the caller, which either sets it or lets
// Parcourir do so.
NouvelleLigne Valide(uint8_t genre, int32_t ordre, bool rattachee = false) {
    NouvelleLigne l;
    l.Genre = genre;
    l.Ordre = ordre;
    l.Selectionnable = true;
    l.Rattachee = rattachee;
    return l;
}

// Element and Ordre keep their defaults here, which is what makes this the row without a record.
// RemplirExamensScolaires also starts from it for its headings and then sets both fields itself.
NouvelleLigne Aucun(uint8_t genre, bool valide, bool rattachee) {
    NouvelleLigne l;
    l.Genre = genre;
    l.Selectionnable = valide;
    l.Rattachee = rattachee;
    return l;
}

// ---- Les remplissages ---------------------------------------------------------------------------

void RemplirNiveaux() {
    auto& u = UniteNiveaux();
    Parcourir(u, kOrdreRecords, true, [] { return true; }, [&] {
        // Cleared inside the row builder, so the flag changes once a row is really kept; an empty
        // table leaves it as it was.
        AucunElementAjoute = false;
        return Valide(1, PositionGenresSelection(u, kIndexNomNiveau));
    });
}

void RemplirMatieres() {
    auto& u = UniteMatieres();
    // The option is read once for the genre on display. When it is off, the filter accepts each
    // record without looking at Extraite.
    const bool extraites = OptionsSelection[GenreCourantGenresSelection()].Extrait;
    Parcourir(u, kOrdreRecords, true, [&] { return !extraites || RecGenresSelection<Matiere>(u).Extraite; }, [&] {
        AucunElementAjoute = false;
        return Valide(5, PositionGenresSelection(u, kIndexLibelleMatiere));
    });
}

// Les matières de langue vivante, que le brevet retient comme langue choisie.
void RemplirLanguesA2() {
    auto& u = UniteMatieres();
    Parcourir(
        u, kOrdreRecords, true, [] { return MatiereCouranteEstLangueVivante(); },
        [&] { return Valide(kGenreSelectionLanguesA2, PositionGenresSelection(u, kIndexLibelleMatiere)); });
}

void RemplirGroupes() {
    auto& u = UniteGroupes();
    // Called through genre 15, this reads the options of 15, not those of 12, although the rows it
    // builds carry genre 12.
    const bool extraits = OptionsSelection[GenreCourantGenresSelection()].Extrait;
    Parcourir(u, kIndexNomGroupe, true, [&] { return !extraits || RecGenresSelection<Groupe>(u).Extrait; },
              [&] { return Valide(12, PositionGenresSelection(u, kIndexNomGroupe) * 100000, true); });
}

// Serves genres 13, 14 and 15: options and row genre both come from the open window. The walk asks
// for the cursor guard because other fills, such as the head-teacher ticks of genre 10, read the
// class under this cursor.
void RemplirClasses() {
    auto& u = UniteClasses();
    const auto& o = OptionsSelection[GenreCourantGenresSelection()];
    const uint8_t genre = GenreCourantGenresSelection();
    Parcourir(
        u, kIndexNomClasse, true,
        [&] {
            // A class must pass four tests: not historical, active, extracted if the option asks
            // for it, and without a first head teacher if SansPP is set. ProfPrincipal2 plays no
            // part in that last test.
            const Classe& c = RecGenresSelection<Classe>(u);
            return !c.Historique && c.Active && (!o.Extrait || c.Extraite) && (!o.SansPP || c.ProfPrincipal == 0);
        },
        [&] { return Valide(genre, PositionGenresSelection(u, kIndexNomClasse) * 100000, true); }, true);
}

void RemplirGroupesOuClasses() {
    // The two branches give different row genres: group rows carry 12, class rows carry the
    // window's own genre. Code that reads a chosen row can tell from this which table Element
    // belongs to.
    if (OptionsSelection[15].Groupes) RemplirGroupes();
    else RemplirClasses();
}

// Shared by genres 8 to 11, which list the same teachers but tick them by different rules. Genre
// 10 can also narrow the list to the teachers of one class.
void RemplirProfesseurs() {
    auto& u = UniteProfesseurs();
    const uint8_t genre = GenreCourantGenresSelection();
    const bool extraits = OptionsSelection[genre].Extrait;
    // Applied on both paths below, the class list and the full walk, so a historical teacher is
    // left out even when still attached to the class.
    const auto garder = [&] { return !RecGenresSelection<Professeur>(u).Historique && (!extraits || RecGenresSelection<Professeur>(u).Extrait); };
    // Changes just the tick fields of a row already built. The service tests it calls save and
    // restore the services cursor, and the teachers cursor must stay where it is because the row's
    // number is read from it afterwards.
    const auto coche = [&](uint32_t p, NouvelleLigne& l) {
        switch (genre) {
            case 8:
                // For a service whose Principal is 0, the teacher is compared with the one stored
                // in that service; otherwise ServiceEstDuProfesseur decides.
                if (PanneauServiceAncre())
                    l.Cochee = ServiceSelectionEstSousService() ? ProfesseurDuServiceSelection() == p : ServiceSelectionEstDuProfesseur(p);
                break;
            case 9: l.Cochee = ServiceSelectionEstDuProfesseur(p); break;
            case 10: {
                const Classe& c = RecGenresSelection<Classe>(UniteClasses());
                l.Cochee = UniteClasses().Table() && (c.ProfPrincipal == p || c.ProfPrincipal2 == p);
                break;
            }
            case 11:
                // In this mode the ticks come from the window's own list and no service is
                // consulted. ProfesseursCoches must be sorted in ascending order, since
                // binary_search would miss members of an unsorted list.
                if (FicheSelection && FicheSelection->ToutCochable) {
                    l.Cochable = true;
                    l.Cochee = std::binary_search(FicheSelection->ProfesseursCoches.begin(), FicheSelection->ProfesseursCoches.end(), p);
                } else {
                    // With sub-services, several teachers can be ticked, and one who already has
                    // homework there cannot be unticked. Without them the row stays tickable and
                    // the tick goes to the service's single teacher.
                    const bool avecSous = ServiceSelectionAvecSousServices();
                    l.Cochable = !(avecSous && ProfesseurADesDevoirs(p, ServiceCourantSelection()));
                    l.Cochee = avecSous ? ServiceSelectionEstDuProfesseur(p) : ProfesseurDuServiceSelection() == p;
                }
                break;
        }
    };
    // The position is multiplied by 100000, as for classes and groups: position 3 gives 300000,
    // and the values up to 399999 stay free below the next teacher. Positions up to 21474 fit in
    // the 32-bit Ordre.
    const auto ligne = [&] {
        NouvelleLigne l = Valide(genre, PositionGenresSelection(u, kIndexNomProfesseur) * 100000, true);
        coche(StockageNumeroRecordCourant(u.Table()), l);
        return l;
    };
    // When there is no current class, or the class has no teachers, profs stays empty and control
    // falls through to the full list at the end rather than showing nothing.
    if (genre == 10 && !OptionsSelection[10].TousProfs) {
        // les professeurs de la classe de la vue de ressources courante, dans l'ordre de l'ensemble
        std::vector<uint32_t> profs;
        if (const uint32_t classe = ClasseSelectionCourante()) {
            LongSet ensemble;
            LongSetInitialiser(ensemble);
            ClasseCollecterProfesseurs(classe, ensemble);
            // The set is numbered from 1 to Nombre inclusive. Its members are copied out so that
            // it can be freed before any row is built.
            for (uint32_t i = 1; i <= ensemble.Nombre; ++i) profs.push_back(ensemble[i]);
            LongSetLiberer(ensemble);
        }
        if (!profs.empty()) {
            TTableStockage* t = u.Table();
            // The first record in name order plays the empty choice, as it does in Parcourir. This
            // path does not go through Parcourir, so the row has to be added by hand, with Element
            // set explicitly.
            if (AvecAucun() && StockageAllerAuPremier(t, kIndexNomProfesseur) && garder()) {
                NouvelleLigne l = ligne();
                l.Element = StockageNumeroRecordCourant(t);
                AjouterLigneSelection(l);
            }
            // A number whose record cannot be reached is passed over, and the remaining teachers
            // are still listed.
            for (uint32_t p : profs)
                if (StockageAllerAuRecord(t, p) && garder()) {
                    NouvelleLigne l = ligne();
                    l.Element = p;
                    AjouterLigneSelection(l);
                }
            return;
        }
    }
    Parcourir(u, kIndexNomProfesseur, true, garder, ligne);
}

// Les élèves sous l'en-tête de leur classe (genres 16 et 18), sur les dates de la période affichée.
struct ElevesSousClasses {
    // Context handed as a void pointer to the walk callbacks below, which have no other way to
    // receive the dates, the genre and the running order.
    uint8_t genre = 16;
    double debut = 0, fin = 0;
    // le groupe courant, dont les élèves ne sont pas proposés sous les classes en mode groupe
    bool exclureGroupe = false;
    // Compared with 0 before its students are walked; 0 means there is no current group.
    uint32_t groupe = 0;
    // Ordre of the last class heading added. The students that follow are numbered from it, so it
    // must be updated before their walk begins.
    int32_t ordreEntete = 0;
    // Running number of the students without a class; used by genre 16.
    int32_t compteur = 0;
    // Holds the classes that the group's students belong to. It is initialised and freed in group
    // mode, so the class mode must not read it.
    LongSet classesDuGroupe;
};

// Called with the students cursor on one member of the class. Returning false lets the walk go on,
// which is why a skipped student and an added one end the same way.
bool AjouterEleveSousEntete(void* d) {
    auto& e = *static_cast<ElevesSousClasses*>(d);
    if (e.exclureGroupe && EleveEstDansGroupe(e.groupe, e.debut, e.fin)) return false;
    NouvelleLigne l;
    l.Genre = e.genre;
    l.Rattachee = true;
    // Hidden at first: the row exists under its heading but is not shown on opening.
    l.Affichee = false;
    l.Element = StockageNumeroRecordCourant(UniteEleves().Table());
    // Under a heading at 20000, the student at position 37 gets 20037, which stays below the next
    // heading at 30000 as long as positions are under 10000. For genre 18 each student of that
    // class gets 20001.
    l.Ordre = e.ordreEntete + (e.genre == 18 ? 1 : PositionGenresSelection(UniteEleves(), kIndexNomEleve));
    AjouterLigneSelection(l);
    return false;
}

// Un en-tête de classe, montré, non choisissable, suivi des élèves de la classe.
void AjouterClasseEtEleves(ElevesSousClasses& e, uint32_t classe, int32_t ordre, uint8_t genreLigne, bool classeDuGroupe) {
    // The heading is added and ordreEntete set before the students are walked, because
    // AjouterEleveSousEntete computes its order from that field.
    NouvelleLigne l;
    l.Genre = genreLigne;
    l.Element = classe;
    l.Ordre = ordre;
    l.ClasseDuGroupe = classeDuGroupe;
    AjouterLigneSelection(l);
    e.ordreEntete = ordre;
    TTableStockage* t = UniteClasses().Table();
    // ClasseParcourirEleves works on the class under the cursor, so the cursor is moved to it and
    // then given back, leaving the class shown elsewhere unchanged.
    TPositionSauvee position(t);
    if (StockageAllerAuRecord(t, classe)) ClasseParcourirEleves(AjouterEleveSousEntete, &e, false, e.debut, e.fin);
}

// Keeps the students who are not historical and have no class between the two dates; someone whose
// class membership falls outside the period counts as without a class.
bool AjouterEleveSansClasse(void* d) {
    auto& e = *static_cast<ElevesSousClasses*>(d);
    if (EleveCourant().Historique || EleveCompterClasses(e.debut, e.fin) != 0) return false;
    NouvelleLigne l;
    l.Genre = e.genre;
    l.Rattachee = true;
    l.Element = StockageNumeroRecordCourant(UniteEleves().Table());
    // These values run 1, 2, 3 and so on in walk order, below the first class heading at 10000 or
    // more, so students without a class come before the classes.
    l.Ordre = e.genre == 18 ? 1 : ++e.compteur;
    AjouterLigneSelection(l);
    return false;
}

bool RetenirClassesDeLEleve(void* d) {
    LongSetAjouter(StockageNumeroRecordCourant(UniteClasses().Table()), *static_cast<LongSet*>(d));
    return false;
}

// Inner half of a nested walk: for each student of the group it goes through that student's
// classes over the same dates, and RetenirClassesDeLEleve gathers their numbers in the set.
bool RetenirClassesDuGroupe(void* d) {
    auto& e = *static_cast<ElevesSousClasses*>(d);
    EleveParcourirClasses(RetenirClassesDeLEleve, &e.classesDuGroupe, false, e.debut, e.fin);
    return false;
}

// Chaque classe en ordre de nom, sans la première, sans les historiques, sauf celles que l'on écarte.
template <class Ecarter, class Ajouter> void ParcourirClasses(Ecarter ecarter, Ajouter ajouter) {
    auto& u = UniteClasses();
    TTableStockage* t = u.Table();
    if (!t) return;
    // Numbers and positions are collected first and ajouter is called after the guard has been
    // released. ajouter moves the same classes cursor, which would otherwise interfere with the
    // index walk.
    std::vector<std::pair<uint32_t, int32_t>> classes;
    {
        TPositionSauvee position(t);
        bool ok = StockageAllerAuPremier(t, kIndexNomClasse);
        // The first record is skipped unconditionally here, whereas Parcourir keeps it when the
        // window wants an empty choice.
        if (ok) ok = StockageAllerAuSuivant(t, kIndexNomClasse);
        for (; ok; ok = StockageAllerAuSuivant(t, kIndexNomClasse)) {
            const uint32_t classe = StockageNumeroRecordCourant(t);
            if (!RecGenresSelection<Classe>(u).Historique && !ecarter(classe)) classes.emplace_back(classe, PositionGenresSelection(u, kIndexNomClasse));
        }
    }
    for (const auto& [classe, position] : classes) ajouter(classe, position);
}

void RemplirElevesSousClasses() {
    const uint8_t genre = GenreCourantGenresSelection();
    // The two modes are not exclusive. When both hold, the class layout wins because it is handled
    // first and returns, but exclureGroupe still leaves the group's students out of it.
    const bool modeGroupe = VueRessourceCourante == kVueRessourceGroupes || EmploiDuTempsEcrans.ModeGroupeElevesParCours() || PersonnesEcrans.ModeGroupeAffichageEleve();
    const bool modeClasse = (VueRessourceCourante == kVueRessourceClasses && !PersonnesEcrans.ModeGroupeAffichageEleve()) || EmploiDuTempsEcrans.ModeClasseElevesParCours();
    // With neither mode, or without the students or classes table, the list stays empty.
    if ((!modeClasse && !modeGroupe) || !UniteEleves().Table() || !UniteClasses().Table()) return;
    ElevesSousClasses e;
    e.genre = genre;
    e.debut = AffichagePeriodes.Selection.DateDebut;
    e.fin = AffichagePeriodes.Selection.DateFin;
    TTableStockage* groupes = UniteGroupes().Table();
    e.exclureGroupe = modeGroupe && groupes;
    e.groupe = groupes ? StockageNumeroRecordCourant(groupes) : 0;
    // The students cursor is held for the whole fill, since each walk over students moves it.
    TPositionSauvee eleves(UniteEleves().Table());
    if (modeClasse) {
        StockageParcourir(UniteEleves().Table(), kOrdreRecords, AjouterEleveSansClasse, &e, nullptr, nullptr, true);
        // The class on view is set aside: its own students need not be offered under it.
        const uint32_t classeDeLaVue = ClasseVueClasses();
        // Headings are spaced by 10000: the class at position 3 gets 30000 and its students 30001
        // onward. The heading rows have genre 13 here, against 12 in group mode.
        ParcourirClasses([&](uint32_t classe) { return classe == classeDeLaVue; },
                         [&](uint32_t classe, int32_t position) { AjouterClasseEtEleves(e, classe, position * 10000, 13, false); });
        return;
    }
    // mode groupe : d'abord les classes des élèves du groupe courant, par numéro croissant
    LongSetInitialiser(e.classesDuGroupe);
    // Without a current group the set stays empty, and the second pass then lists each class
    // retained by ParcourirClasses.
    if (groupes && e.groupe) GroupeParcourirEleves(RetenirClassesDuGroupe, &e, false, e.debut, e.fin);
    // The rank carries on across both passes. If the group's students come from classes 4 and 9,
    // these get 10000 and 20000, and the first of the other classes gets 30000, so the group's
    // classes stay on top.
    int32_t rang = 0;
    for (uint32_t i = 1; i <= e.classesDuGroupe.Nombre; ++i) AjouterClasseEtEleves(e, e.classesDuGroupe[i], ++rang * 10000, 12, true);
    ParcourirClasses([&](uint32_t classe) {
        // LongSetChercher reports where it found the value through this variable; here just its
        // true or false answer matters. Classes already listed in the first pass are thereby not
        // listed twice.
        uint32_t position = 0;
        return LongSetChercher(classe, e.classesDuGroupe, position);
    }, [&](uint32_t classe, int32_t) { AjouterClasseEtEleves(e, classe, ++rang * 10000, 12, false); });
    // Freed after the second pass, because the filter above still reads the set during that walk.
    LongSetLiberer(e.classesDuGroupe);
}

// Les filières sous leur catégorie : les en-têtes montrés, les filières cachées jusqu'au clic.
void RemplirFilieres() {
    // The flag is cleared and the empty row added before the table is looked at, so the choice of
    // no filière is offered even when the table is absent.
    auto& u = UniteFilieres();
    AucunElementAjoute = false;
    NouvelleLigne aucun = Aucun(3, true, true);
    AjouterLigneSelection(aucun);
    TTableStockage* t = u.Table();
    if (!t) return;
    // Starts at -1 so that the first filière opens a heading.
    int categorie = -1;
    for (bool ok = StockageAllerAuPremier(t, kIndexFilieres); ok; ok = StockageAllerAuSuivant(t, kIndexFilieres)) {
        const Filiere& f = RecGenresSelection<Filiere>(u);
        // Genre 0 starts at 10000 and genre 2 at 30000; a filière of genre 2 at position 5 gets
        // 30005. Adding one keeps genre 0 clear of the range near zero.
        const int32_t base = (int32_t(f.Genre) + 1) * 10000;
        // A heading is added at each change of Genre, so the walk relies on the index keeping the
        // filières of one Genre together; if a Genre came back later it would get a second
        // heading.
        if (f.Genre != categorie) {
            categorie = f.Genre;
            NouvelleLigne e = Valide(4, base);
            // In a heading row Element is the category, not a record number. Genre 4 distinguishes
            // it from the filière rows of genre 3.
            e.Element = f.Genre;
            AjouterLigneSelection(e);
        }
        NouvelleLigne l = Valide(3, base + PositionGenresSelection(u, kIndexFilieres), true);
        l.Element = StockageNumeroRecordCourant(t);
        l.Affichee = false;
        AjouterLigneSelection(l);
    }
}

// Les séries de brevet dans l'ordre des examens : un en-tête à chaque nouveau nom d'examen, puis une
// ligne par examen ; l'en-tête garde son examen pour en écrire la série.
void RemplirExamensScolaires() {
    AucunElementAjoute = false;
    AjouterLigneSelection(Aucun(2, true, true));
    // The numbers are gathered first and each exam is then read by number, so the loop does not
    // depend on where a cursor stands.
    const std::vector<uint32_t> examens =
        NumerosDuParcours(UniteExamensScolaires(), [](RappelExamenScolaire r, void* d) { return ExamensScolairesParcourir(r, d); });
    std::string nom;
    bool premier = true;
    int32_t ordre = 0;
    for (uint32_t n : examens) {
        const std::optional<ExamenScolaire> e = LireEnregistrement<ExamenScolaire>(n);
        // An exam that can no longer be read is left out before ordre is increased, so it leaves
        // no gap.
        if (!e) continue;
        // The first exam needs its own flag: if its name were blank it would equal the initial nom
        // and get no heading. Exams named A, A, B give a heading at 1, rows at 2 and 3, a heading
        // at 4 and a row at 5.
        if (premier || e->Nom.Texte() != nom) {
            premier = false;
            nom = e->Nom.Texte();
            NouvelleLigne t = Aucun(2, false, false);
            t.Ordre = ++ordre;
            t.Element = n;
            t.Entete = true;
            AjouterLigneSelection(t);
        }
        NouvelleLigne l = Valide(2, ++ordre, true);
        l.Element = n;
        AjouterLigneSelection(l);
    }
}

void RemplirMetaMatieres() {
    // The first record is kept whatever the window asks, which is why the matching search is
    // registered with an offset of 0.
    auto& u = UniteMetaMatieres();
    Parcourir(u, kOrdreRecords, false, [] { return true; }, [&] {
        AucunElementAjoute = false;
        return Valide(6, PositionGenresSelection(u, kIndexNomMetaMatiere));
    });
}

void RemplirAgents(uint8_t genre) {
    auto& u = UniteAgents();
    // Added before the table test, so the empty choice is present even without the agents table.
    AjouterLigneSelection(Aucun(genre, true, true));
    if (!u.Table()) return;
    // The callback captures the genre and the table by reference and must not outlive this call.
    // It returns false so that the walk continues to the next agent.
    const RappelAgent ajouter = [&](void*) {
        NouvelleLigne l;
        l.Genre = genre;
        l.Rattachee = true;
        l.Ordre = PositionGenresSelection(u, kIndexFonctionAgent);
        l.Element = StockageNumeroRecordCourant(u.Table());
        AjouterLigneSelection(l);
        return false;
    };
    if (genre == 33) AgentsParcourirSaufInspecteurs(ajouter, nullptr);
    else AgentsParcourirAutorisesSanction(ajouter, nullptr);
}

// Les fiches de responsables triées par nom et prénom du premier responsable.
void RemplirResponsables() {
    auto& u = UniteResponsables();
    AjouterLigneSelection(Aucun(43, true, true));
    Parcourir(
        u, kOrdreRecords, false,
        [&] {
            // A record is kept as soon as one of its responsables has a name or a first name;
            // wholly blank records are dropped.
            const auto& r = RecGenresSelection<Responsables>(u);
            for (const auto& b : r.R)
                if (b.Nom.Longueur || b.Prenoms.Longueur) return true;
            return false;
        },
        [&] {
            const auto& r = RecGenresSelection<Responsables>(u);
            // These rows share Ordre 1, so the order number does not tell them apart; the two
            // texts do. They come from the first responsable, and are blank when the record was
            // kept because of another one.
            NouvelleLigne l = Valide(43, 1, true);
            l.Texte1 = r.R[0].Nom.Texte();
            l.Texte2 = r.R[0].Prenoms.Texte();
            return l;
        },
        true);
}

void RemplirEntreprises() {
    auto& u = UniteEntreprises();
    Parcourir(
        u, kIndexRaisonSociale, false, [] { return true; },
        [&] { return Valide(17, PositionGenresSelection(u, kIndexRaisonSociale) * 100000); }, true);
}

void RemplirSMSTypes() {
    auto& u = UniteSMSTypes();
    // The empty choice is added by hand, so the walk that follows does not need to treat the
    // table's first record as one.
    AjouterLigneSelection(Aucun(27, true, true));
    Parcourir(u, kOrdreRecords, false, [] { return true; }, [&] { return Valide(27, PositionGenresSelection(u, kIndexSMS), true); }, true);
}

// Les lettres types dont le fichier est là, des catégories autorisées, dans l'ordre catégorie puis
// libellé, après la ligne sans lettre.
void RemplirLettresTypesSelection() {
    auto& u = UniteLettresTypes();
    AjouterLigneSelection(Aucun(26, true, true));
    Parcourir(u, kOrdreRecords, false, [&] {
        const LettreType& l = RecGenresSelection<LettreType>(u);
        // The test against 32 must come before the shift, because shifting a 32-bit value by 32 or
        // more is undefined. With a mask of 6, category 2 gives 6 >> 2 = 1 and passes, while
        // category 3 gives 0 and is refused.
        return l.FichierPresent == 1 && l.Categorie < 32 && (CategoriesLettresAutorisees >> l.Categorie & 1u) != 0;
    }, [&] { return Valide(26, int32_t(LireCleTriLettreType()), true); }, true);
}

void RemplirRegimes() {
    auto& u = UniteRegimesEleve();
    Parcourir(u, kIndexLibelleRegime, false, [] { return true; },
              [&] { return Valide(30, PositionGenresSelection(u, kIndexLibelleRegime), true); }, true);
}

void RemplirProfils() {
    auto& u = UniteAutorisationsProf();
    Parcourir(u, kOrdreRecords, false, [] { return true; }, [&] {
        AucunElementAjoute = false;
        return Valide(42, PositionGenresSelection(u, kIndexLibelleProfil), true);
    });
}

void RemplirCategoriesInternet() {
    auto& u = UniteCategories();
    Parcourir(u, kIndexCategoriesGenresSelection, false, [] { return true; }, [&] {
        NouvelleLigne l;
        l.Genre = 47;
        l.Rattachee = true;
        l.Ordre = PositionGenresSelection(u, kIndexCategoriesGenresSelection);
        return l;
    });
}

// Le membre du personnel courant a cette discipline.
bool AgentADiscipline(uint32_t agent, uint32_t discipline) {
    auto& r = UniteRelationsAgentDiscipline();
    if (!r.Table()) return false;
    // Goes through the relations and stops at the first match, whose true result becomes the
    // answer. No match, or no relations table, means false.
    return r.Parcourir(kOrdreRecords, [&] {
        const auto& l = RecGenresSelection<RelationAgentDiscipline>(r);
        return l.Agent == agent && l.Discipline == discipline;
    });
}

bool DisciplineDUnProfesseur(uint32_t discipline) {
    // Scans the teachers until one has this discipline. RemplirDisciplinesAgent calls it once per
    // discipline when the extraction option is on.
    auto& p = UniteProfesseurs();
    return p.Table() && p.Parcourir(kOrdreRecords, [&] { return RecGenresSelection<Professeur>(p).Discipline == discipline; });
}

void RemplirDisciplinesAgent() {
    auto& u = UniteDisciplines();
    // The agent is read from the agents cursor once, before the walk, so that cursor must already
    // be on the person whose disciplines are being edited.
    const uint32_t agent = UniteAgents().Table() ? StockageNumeroRecordCourant(UniteAgents().Table()) : 0;
    const bool extraites = OptionsSelection[57].Extrait;
    Parcourir(u, kOrdreRecords, false,
              [&] { return !extraites || DisciplineDUnProfesseur(StockageNumeroRecordCourant(u.Table())); }, [&] {
                  NouvelleLigne l = Valide(57, PositionGenresSelection(u, kIndexLibelleDiscipline));
                  l.Cochable = true;
                  // The tick shows the state stored in the relations table when the list is
                  // filled; nothing is written here.
                  l.Cochee = AgentADiscipline(agent, StockageNumeroRecordCourant(u.Table()));
                  return l;
              });
}

void RemplirDisciplines() {
    auto& u = UniteDisciplines();
    if (AvecAucun()) AjouterLigneSelection(Aucun(58, true, false));
    Parcourir(u, kOrdreRecords, false, [] { return true; }, [&] {
        AucunElementAjoute = false;
        return Valide(58, PositionGenresSelection(u, kIndexLibelleDiscipline));
    });
}

void RemplirReponsesConseil() {
    // A fixed list without a table: Element is the value itself, 0 to 4, and serves as the order
    // as well.
    for (uint32_t v = 0; v < 5; ++v) {
        NouvelleLigne l;
        l.Genre = 37;
        l.Element = v;
        l.Ordre = static_cast<int32_t>(v);
        l.Rattachee = true;
        AjouterLigneSelection(l);
    }
}

void RemplirValeurs(uint8_t genre, uint32_t n) {
    // The bound n is excluded, so 4 gives the values 0, 1, 2 and 3. Ordre is 0 on each row;
    // Element is what distinguishes them.
    for (uint32_t v = 0; v < n; ++v) {
        NouvelleLigne l = Valide(genre, 0);
        l.Element = v;
        AjouterLigneSelection(l);
    }
}

// Les catégories de lettres types sous leurs rubriques : (élément, ordre), les rubriques à partir
// de 1000.
void RemplirCategoriesLettres(uint8_t genre) {
    // A heading has genre 48 whichever list is being built, and is recognised by Entete together
    // with an Element of 1000 or more, which no category number used here reaches.
    const auto rubrique = [](uint32_t e, int32_t o) {
        NouvelleLigne l;
        l.Genre = 48;
        l.Element = e;
        l.Ordre = o;
        l.Entete = true;
        AjouterLigneSelection(l);
    };
    const auto item = [](uint32_t e, int32_t o, uint8_t g) {
        NouvelleLigne l = Valide(g, o);
        l.Element = e;
        AjouterLigneSelection(l);
    };
    // The opening block shared by genres 48 and 49. Category 19 is placed third, then categories 2
    // to 10 follow at orders 4 to 12: n = 3 gives category 2 at order 4, and n = 11 gives category
    // 10 at order 12.
    const auto debut = [&](uint8_t g) {
        item(0, 1, g);
        item(1, 2, g);
        item(19, 3, g);
        for (int n = 3; n <= 11; ++n) item(uint32_t(n - 1), n + 1, g);
    };
    switch (genre) {
        case 48:
            // Orders are fixed in advance over the whole list, from 0 to 24. Leaving out the
            // company section (16 to 20) or the administrator section (23 and 24) leaves a gap and
            // does not renumber what follows.
            rubrique(1000, 0);
            debut(48);
            item(12, 13, 48);
            rubrique(1001, 14);
            item(11, 15, 48);
            if (AdministrationEcrans.ActiviteEntreprises()) {
                rubrique(1002, 16);
                for (int n = 13; n <= 16; ++n) item(uint32_t(n), n + 4, 48);
            }
            rubrique(1003, 21);
            item(17, 22, 48);
            if (UtilisateurCourantEstAdministrateur()) {
                rubrique(1004, 23);
                item(18, 24, 48);
            }
            break;
        case 49:
            rubrique(1000, 0);
            debut(48);
            item(12, 13, 49);
            break;
        case 50:
            // Here categories 0 to 11 follow their own numbers at orders 1 to 12, then category 12
            // at 13. Category 11 is included and 19 is not, unlike the shared opening block.
            rubrique(1000, 0);
            for (int n = 1; n <= 12; ++n) item(uint32_t(n - 1), n, 50);
            item(12, 13, 50);
            break;
        // The one-section lists keep the orders their rows have in the full list of genre 48, but
        // their heading number starts again at 1000.
        case 51: rubrique(1000, 14); item(11, 15, 51); break;
        case 52:
            rubrique(1000, 16);
            for (int n = 13; n <= 16; ++n) item(uint32_t(n), n + 4, 52);
            break;
        case 53: rubrique(1000, 21); item(17, 22, 53); break;
        case 54: rubrique(1000, 23); item(18, 24, 54); break;
    }
}

// ---- Les recherches -----------------------------------------------------------------------------

// La première ligne d'une table à partir du texte, dans l'ordre de l'index ; le rang moins le décalage,
// ou le nombre d'enregistrements quand aucune ne suit.
template <class T, class Champ>
int RechercherPosition(TUniteTable& u, uint32_t index, Champ T::*champ, const std::string& texte, int decalage) {
    TTableStockage* t = u.Table();
    if (!t) return -1;
    // The search key is written into the table's own current record, so the guard has to be in
    // place before the buffer is cleared.
    TPositionSauvee garde(t);
    // Clears the whole record so that no field of the previous one remains in the key; the text
    // alone then sets where the search begins.
    std::memset(reinterpret_cast<void*>(t), 0, StockageTailleRecord(t));
    (RecGenresSelection<T>(u).*champ).Affecter(texte);
    const uint32_t p = StockageChercherCle(t, index);
    if (p == 0 || p > StockageNombreRecords(t)) return static_cast<int>(StockageNombreRecords(t));
    // The offset makes up for records the fill leaves out. Position 4 becomes 3 for levels, whose
    // first record is skipped, and stays 4 with an offset of 0.
    return static_cast<int>(p) - decalage;
}

// Le premier élément à partir du texte qui a une ligne dans la table de travail : la position de
// cette ligne ; le nombre de lignes montrées quand aucun.

// ---- Périodes et services -----------------------------------------------------------------------

// Sur ce service et cette période, les deux curseurs rendus après.
template <class F>
bool SurServiceEtPeriode(uint32_t service, uint32_t periode, F f) {
    // f runs with both cursors in place and takes no arguments, so it must read the current
    // service and period. If either record cannot be reached the answer is false, which the
    // callers take as a change not being possible.
    TTableStockage* ts = UniteServices().Table();
    TTableStockage* tp = UnitePeriodes().Table();
    if (!ts || !tp) return false;
    TPositionSauvee gs(ts), gp(tp);
    if (!StockageAllerAuRecord(ts, service) || !StockageAllerAuRecord(tp, periode)) return false;
    return f();
}

// On failure s is left as the caller initialised it; the result must be checked before using it.
bool LireServiceSel(uint32_t service, Service& s) {
    const auto lu = LireEnregistrement<Service>(service);
    if (!lu) return false;
    s = *lu;
    return true;
}

// Les services principaux entiers de la classe du service courant.
void RemplirServicesDeLaClasse() {
    const uint32_t service = ServiceCourantSelection();
    Service s{};
    // Nothing is added, not even the empty row, when the service is unreadable, is not principal
    // or has no class.
    if (!LireServiceSel(service, s) || !s.Principal || s.Classe == 0) return;
    if (AvecAucun()) AjouterLigneSelection(Aucun(19, true, true));
    // One order value for the whole list, taken from the position of the class; it stays 0 if the
    // class cannot be reached.
    int32_t ordre = 0;
    if (TTableStockage* c = UniteClasses().Table()) {
        TPositionSauvee garde(c);
        if (StockageAllerAuRecord(c, s.Classe)) ordre = PositionGenresSelection(UniteClasses(), kIndexNomClasse) * 100000;
    }
    std::vector<uint32_t> autres;
    {
        TPositionSauvee garde(UniteServices().Table());
        // The chosen service may come from the form and not from the cursor, so the cursor is
        // placed on it before the walk, which works from the current service.
        StockageAllerAuRecord(UniteServices().Table(), service);
        ServicesDeLaClasseParcourir(
            [](void* d) {
                static_cast<std::vector<uint32_t>*>(d)->push_back(StockageNumeroRecordCourant(UniteServices().Table()));
                return false;
            },
            &autres);
    }
    for (uint32_t a : autres) {
        NouvelleLigne l = Valide(19, ordre, true);
        l.Element = a;
        AjouterLigneSelection(l);
    }
}

// Les périodes de la classe du service courant : les standard de son genre, puis les libres.
void RemplirPeriodesClasse(uint8_t genre) {
    const uint32_t service = ServiceCourantSelection();
    Service s{};
    if (!LireServiceSel(service, s) || s.Classe == 0) return;
    if (AvecAucun()) AjouterLigneSelection(Aucun(genre, true, true));
    std::vector<uint32_t> periodes;
    // The notation genre picks the standard set: 1 gives three periods, 2 gives two, 3 gives one.
    // Any other value gives none, and the list then contains just the free periods.
    switch (LireGenreNotationClasse(s.Classe)) {
    case 1: periodes = {kPeriodeT1, kPeriodeT2, kPeriodeT3}; break;
    case 2: periodes = {kPeriodeS1, kPeriodeS2}; break;
    case 3: periodes = {kPeriodeAnnee}; break;
    default: break;
    }
    // The position rises until PeriodeLibreALaPosition returns 0, which ends the loop; free
    // periods are thus expected without holes.
    for (uint32_t i = 0; const uint32_t libre = PeriodeLibreALaPosition(i); ++i) periodes.push_back(libre);
    for (uint32_t p : periodes) {
        if (!PeriodeExiste(p)) continue;
        NouvelleLigne l = Valide(genre, CompterLignesAffichees());
        l.Genre = 13;
        l.Element = p;
        // A period counts as attached when the service is active in it and its marks are not
        // closed for the class. A closed period is still listed, but without this mark.
        l.Rattachee = ServiceActifPourPeriodeDe(service, p) && !TesterClotureNotesPeriodeClasse(p, s.Classe);
        AjouterLigneSelection(l);
    }
}

// Un lien par période que le service courant peut employer ; cochable quand son activité peut changer.
void RemplirLiensPeriodesService() {
    const uint32_t service = ServiceCourantSelection();
    TTableStockage* liens = UniteRelationsPeriodeService().Table();
    if (service == 0 || !liens) return;
    // Link and period are copied in pairs during the walk, then tested after the links cursor has
    // been restored, since the tests may move cursors of their own.
    std::vector<std::pair<uint32_t, uint32_t>> trouves; // lien, période
    {
        TPositionSauvee garde(liens);
        // The links are looked up on the service returned by ServicePorteurDeLiens, whereas
        // compatibility and the right to change are judged on the selected service itself.
        RelationsPeriodeServiceDeService(ServicePorteurDeLiens(service), [&] {
            if (RelationPeriodeServiceCourante().Periode != 0)
                trouves.emplace_back(StockageNumeroRecordCourant(liens), RelationPeriodeServiceCourante().Periode);
            return false;
        });
    }
    for (auto [lien, periode] : trouves) {
        if (!PeriodeCompatibleAvecServiceDe(service, periode)) continue;
        NouvelleLigne l = Valide(21, CompterLignesAffichees(), true);
        // Element is the number of the link, not of the period, so a tick leads straight to the
        // record to change.
        l.Element = lien;
        l.Cochable = SurServiceEtPeriode(service, periode, [] { return PeutChangerPeriodeActiveService(); });
        AjouterLigneSelection(l);
    }
}

// Chaque période que tous les services choisis peuvent employer : cochable quand leur activité peut
// changer pour tous, rattachée quand tous y sont actifs.
void RemplirPeriodesServices() {
    TTableStockage* t = UnitePeriodes().Table();
    if (!t) return;
    // The period numbers are collected first because SurServiceEtPeriode moves the periods cursor
    // during the tests that follow.
    std::vector<uint32_t> periodes;
    {
        TPositionSauvee garde(t);
        for (bool ok = StockageAllerAuPremier(t, kOrdreRecords); ok; ok = StockageAllerAuSuivant(t, kOrdreRecords))
            periodes.push_back(StockageNumeroRecordCourant(t));
    }
    const std::vector<uint32_t>& services = ServicesPeriodesActives;
    for (uint32_t p : periodes) {
        if (!PeriodeCompatibleAvecServices(services, p)) continue;
        NouvelleLigne l = Valide(22, CompterLignesAffichees());
        l.Element = p;
        // One service that cannot change, or cannot be reached, is enough to make the period not
        // tickable. For an empty list of services all_of gives true.
        l.Cochable = std::all_of(services.begin(), services.end(), [p](uint32_t s) {
            return SurServiceEtPeriode(s, p, [] { return PeutChangerPeriodeActiveService(); });
        });
        l.Rattachee = ServicesActifsPourPeriode(services, p);
        AjouterLigneSelection(l);
    }
}

// Les services du groupe ou de la classe du service courant (genre 23), ou le service principal et
// ses sous-services (genre 24) ; le principal avant ses sous-services.
void RemplirServicesPourDevoir(uint8_t genre) {
    TTableStockage* t = UniteServices().Table();
    uint32_t depart = ServiceCourantSelection();
    if (!t || depart == 0) return;
    TPositionSauvee garde(t);
    if (!StockageAllerAuRecord(t, depart)) return;
    // From a sub-service the work moves up to its father, so both genres start from the principal
    // service. If no father can be reached, the service itself remains the starting point.
    if (ServiceCourant().Principal == 0 && ServiceAllerAuPere()) depart = StockageNumeroRecordCourant(t);
    std::vector<uint32_t> services;
    const auto collecter = [](void* d) {
        static_cast<std::vector<uint32_t>*>(d)->push_back(StockageNumeroRecordCourant(UniteServices().Table()));
        return false;
    };
    if (genre == 24) {
        // The principal service is added by hand because the walk that follows yields its
        // sub-services, limited to the displayed period.
        services.push_back(depart);
        ServiceParcourirSousServicesDansPeriode(collecter, &services, false, AffichagePeriodes.Selection.Periode);
    } else if (ServiceCourant().Groupe != 0) {
        // A service with a group is handled through the group even if it also has a class; the
        // class is considered when Groupe is 0.
        const uint32_t groupe = ServiceCourant().Groupe;
        if (TTableStockage* g = UniteGroupes().Table()) {
            TPositionSauvee gg(g);
            if (StockageAllerAuRecord(g, groupe)) GroupeParcourirServicesSansClasse(collecter, &services);
        }
    } else if (const uint32_t classe = ServiceCourant().Classe; classe != 0) {
        if (TTableStockage* c = UniteClasses().Table()) {
            TPositionSauvee gc(c);
            if (StockageAllerAuRecord(c, classe)) ClasseParcourirServices(collecter, &services, false);
        }
    }
    // Outside teacher mode this is 0, which switches off the filter on the teacher's own services.
    const uint32_t professeur = ModeEnseignant() ? ProfesseurConnecte : 0;
    std::map<uint32_t, int32_t> rangs; // le rang d'un sous-service parmi ceux de son père
    for (uint32_t s : services) {
        if (!StockageAllerAuRecord(t, s)) continue;
        // A copy, not a reference: the tests below may change the current record, and the fields
        // of this service are still needed for the order.
        const Service sv = ServiceCourant();
        if (professeur != 0 && !ServiceEstDuProfesseur(professeur)) {
            // A principal service that is not the teacher's own is still listed when one of its
            // sub-services is; a sub-service has no such second chance.
            bool parSousService = false;
            if (sv.Principal)
                for (uint32_t sous : ServicesParcourus(s, ServiceParcourirSousServices))
                    parSousService = parSousService || ServiceEstDuProfesseurDe(sous, professeur);
            if (!parSousService) continue;
        }
        // Tested before the rank is taken, so a sub-service inactive in the period does not use up
        // a rank.
        if (!ServiceActifPourPeriodeDe(s, AffichagePeriodes.Selection.Periode)) continue;
        NouvelleLigne l = Valide(genre, 0, true);
        l.Element = s;
        const int32_t rang = sv.Principal ? 0 : ++rangs[sv.Pere];
        // With Pere equal to 12, the principal row gets 12000 and the first two sub-services kept
        // get 12001 and 12002, which puts the principal first. This holds for fewer than 1000
        // sub-services per father.
        l.Ordre = int32_t(sv.Pere) * 1000 + rang;
        l.NombreLignesTexte = sv.Principal && ServiceAvecSousServices() ? 2 : 1;
        AjouterLigneSelection(l);
    }
}

template <class Poser>
int RechercherDansTravail(TUniteTable& u, uint32_t index, Poser poser, const std::string& texte) {
    TTableStockage* t = u.Table();
    if (!t) return -1;
    TPositionSauvee garde(t);
    std::memset(reinterpret_cast<void*>(t), 0, StockageTailleRecord(t));
    // The caller's function writes the text into the field that the index sorts on; the rest of
    // the record has just been cleared.
    poser(texte);
    uint32_t p = StockageChercherCle(t, index);
    if (p == 0 || p > StockageNombreRecords(t)) return CompterLignesAffichees();
    // The first record at or after the text may have been filtered out of the list, so the walk
    // goes on until one has a row. If B has no row but C does, searching for B gives the position
    // of C. A result of 0 or less from PositionElementSelection means no row.
    for (bool ok = StockageAllerALaPosition(t, index, p); ok; ok = StockageAllerAuSuivant(t, index))
        if (const int r = PositionElementSelection(StockageNumeroRecordCourant(t)); r > 0) return r;
    return CompterLignesAffichees();
}

// Shared by genre 5 and the living-language genre. It makes a single attempt: if the record found
// has no row, it returns the number of rows shown and does not try the next record.
int RechercherMatiere(const std::string& texte) {
    auto& u = UniteMatieres();
    TTableStockage* t = u.Table();
    if (!t) return -1;
    TPositionSauvee garde(t);
    std::memset(reinterpret_cast<void*>(t), 0, StockageTailleRecord(t));
    RecGenresSelection<Matiere>(u).Libelle.Affecter(texte);
    const uint32_t p = StockageChercherCle(t, kIndexLibelleMatiere);
    if (p == 0 || p > StockageNombreRecords(t)) return CompterLignesAffichees();
    const int r = PositionElementSelection(StockageNumeroRecordCourant(t));
    return r > 0 ? r : CompterLignesAffichees();
}

} // namespace

// Each entry pairs a fill with a text search, and nullptr means the genre has none. The
// registrations must be in place before a window asks for one of these genres.
void InitialiserGenresSelection() {
    // Offset 1, because RemplirNiveaux leaves out the first record when the window does not ask
    // for an empty choice.
    InscrireGenreSelection(1, {RemplirNiveaux, [](const std::string& s) {
                                   return RechercherPosition(UniteNiveaux(), kIndexNomNiveau, &Niveau::Nom, s, 1);
                               }});
    InscrireGenreSelection(2, {RemplirExamensScolaires, nullptr});
    InscrireGenreSelection(3, {RemplirFilieres, nullptr});
    InscrireGenreSelection(5, {RemplirMatieres, RechercherMatiere});
    InscrireGenreSelection(kGenreSelectionLanguesA2, {RemplirLanguesA2, RechercherMatiere});
    InscrireGenreSelection(6, {RemplirMetaMatieres, [](const std::string& s) {
                                   return RechercherPosition(UniteMetaMatieres(), kIndexNomMetaMatiere, &MetaMatiere::Nom, s, 0);
                               }});
    InscrireGenreSelection(33, {[] { RemplirAgents(33); }, nullptr});
    InscrireGenreSelection(34, {[] { RemplirAgents(34); }, nullptr});
    // The typed text is matched against the name of the first responsable, the same one whose name
    // the rows display.
    InscrireGenreSelection(43, {RemplirResponsables, [](const std::string& s) {
                                    return RechercherDansTravail(UniteResponsables(), kIndexNomsResponsable1, [](const std::string& x) { RecGenresSelection<Responsables>(UniteResponsables()).R[0].Nom.Affecter(x); }, s);
                                }});
    // The four genres register the same function, which finds out from the open window which one
    // it is filling; that window must therefore exist when the fill runs.
    for (uint8_t g : {8, 9, 10, 11})
        InscrireGenreSelection(g, {RemplirProfesseurs, [](const std::string& s) {
                                       return RechercherDansTravail(UniteProfesseurs(), kIndexNomProfesseur, [](const std::string& x) { RecGenresSelection<Professeur>(UniteProfesseurs()).Nom.Affecter(x); }, s);
                                   }});
    InscrireGenreSelection(12, {RemplirGroupes, [](const std::string& s) {
                                    return RechercherDansTravail(UniteGroupes(), kIndexNomGroupe, [](const std::string& x) { RecGenresSelection<Groupe>(UniteGroupes()).Nom.Affecter(x); }, s);
                                }});
    for (uint8_t g : {13, 14})
        InscrireGenreSelection(g, {RemplirClasses, [](const std::string& s) {
                                       return RechercherDansTravail(UniteClasses(), kIndexNomClasse, [](const std::string& x) { RecGenresSelection<Classe>(UniteClasses()).Nom.Affecter(x); }, s);
                                   }});
    InscrireGenreSelection(15, {RemplirGroupesOuClasses, nullptr});
    InscrireGenreSelection(16, {RemplirElevesSousClasses, nullptr});
    InscrireGenreSelection(17, {RemplirEntreprises, [](const std::string& s) {
                                    return RechercherDansTravail(UniteEntreprises(), kIndexRaisonSociale, [](const std::string& x) { RecGenresSelection<Entreprise>(UniteEntreprises()).RaisonSociale.Affecter(x); }, s);
                                }});
    InscrireGenreSelection(18, {RemplirElevesSousClasses, nullptr});
    InscrireGenreSelection(19, {RemplirServicesDeLaClasse, nullptr});
    InscrireGenreSelection(20, {[] { RemplirPeriodesClasse(20); }, nullptr});
    InscrireGenreSelection(21, {RemplirLiensPeriodesService, nullptr});
    InscrireGenreSelection(22, {RemplirPeriodesServices, nullptr});
    InscrireGenreSelection(23, {[] { RemplirServicesPourDevoir(23); }, nullptr});
    InscrireGenreSelection(24, {[] { RemplirServicesPourDevoir(24); }, nullptr});
    InscrireGenreSelection(26, {RemplirLettresTypesSelection, nullptr});
    InscrireGenreSelection(27, {RemplirSMSTypes, nullptr});
    InscrireGenreSelection(30, {RemplirRegimes, nullptr});
    InscrireGenreSelection(37, {RemplirReponsesConseil, nullptr});
    InscrireGenreSelection(42, {RemplirProfils, [](const std::string& s) {
                                    return RechercherPosition(UniteAutorisationsProf(), kIndexLibelleProfil,
                                                              &AutorisationProfesseur::Libelle, s, 0);
                                }});
    InscrireGenreSelection(47, {RemplirCategoriesInternet, nullptr});
    // The number is captured by value: the fills run long after the loop has ended, when its
    // variable no longer exists.
    for (uint8_t g = 48; g <= 54; ++g) InscrireGenreSelection(g, {[g] { RemplirCategoriesLettres(g); }, nullptr});
    InscrireGenreSelection(57, {RemplirDisciplinesAgent, nullptr});
    InscrireGenreSelection(58, {RemplirDisciplines, nullptr});
    // The number passed is a count: genre 60 offers values 0 to 3, genre 61 values 0 to 4 and
    // genre 62 values 0 to 2.
    InscrireGenreSelection(60, {[] { RemplirValeurs(60, 4); }, nullptr});
    InscrireGenreSelection(61, {[] { RemplirValeurs(61, 5); }, nullptr});
    InscrireGenreSelection(62, {[] { RemplirValeurs(62, 3); }, nullptr});
}

void FinaliserGenresSelection() {
    // Goes through each possible number, including those never registered, so a genre added above
    // needs no matching line here. The int counter is narrowed at the call and cannot wrap round
    // before reaching the bound.
    for (int g = 0; g < kNombreGenresSelection; ++g) DesinscrireGenreSelection(static_cast<uint8_t>(g));
    // Both variables outlive the window, so they are emptied here to keep a later initialisation
    // from starting with the previous choices.
    CategoriesLettresAutorisees = 0;
    ServicesPeriodesActives.clear();
}

} // namespace tvl
