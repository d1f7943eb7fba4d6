/*
 * Lists the pupils of the course chosen in a teacher's week grid and edits their class or group
 * memberships. A press in the grid changes the program-wide chosen course; the form then reads
 * that course, decides between class and group, walks the memberships into a temporary table of
 * rows and lays the panels out again. The callbacks of the list, the edits and the menu commands
 * all work on the one `etat` held here. A menu command reads the selection, collects relation
 * record numbers under saved cursors, writes them once the cursors are back, then rebuilds the
 * list and selects the same pupils again. The anchored screen drives placing, showing, refreshing,
 * hiding and release, and the initialiser at the end registers the page and its commands.
 */
#include "timetable/ElevesParCours.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "controls/AdministrationPourEcrans.h"
#include "lessons/ChoixSemainesAnnee.h"
#include "controls/EcranAncre.h"
#include "controls/EmploiDuTempsPourEcrans.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/NotesPourEcrans.h"
#include "controls/RegistreCoquille.h"
#include "lessons/TvlGrille.h"
#include "controls/VclDessin.h"
#include "controls/VclDialogue.h"
#include "basefile/FamillesTables.h"
#include "dialogs/EditionsPanelEleves.h"
#include "dialogs/EntreesSelectionEleves.h"
#include "foundation/DateHeure.h"
#include "objectdb/Traduction.h"
#include "people/DialoguesServices.h"
#include "people/DonneeProfesseur.h"
#include "people/ListeProfesseurs.h"
#include "people/pupils/EcnChangementClasse.h"
#include "people/pupils/EcnChangementGroupe.h"
#include "platform/vcl/Builder.h"
#include "recordstore/Stockage.h"
#include "tables/emploidutemps/TvlCours.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/personnes/TvlRelationGroupeEleve.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/temps/TvlJoursFeries.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlGroupe.h"
#include "tables/viescolaire/FiltresVieScolaire.h"
#include "tables/viescolaire/GrilleAbsences.h"
#include "tables/temps/PlacesHoraires.h"
#include "timetable/EmploiDuTempsEleve.h"

namespace tvl {

namespace {

// The pupils' name index, whose positions key the rows.
constexpr uint32_t kIndexNomElevesParCours = 2;
constexpr uint32_t kFormatElevesParCours = vcl::DT_LEFT | vcl::DT_SINGLELINE | vcl::DT_NOPREFIX | vcl::DT_VCENTER;

// One row per pupil: his position in the name index (the rows table's only key, unique, so the rows
// come in name order and a pupil met twice keeps the first membership).
struct LigneTableElevesParCours {
    // A place in the index, not a record number: EleveDeLaLigne turns it back into the pupil's
    // record through the same index.
    uint32_t Position;
    // Fills bytes 4 to 7, so that the two dates start at offset 8 in the raw record.
    uint32_t Reserve;
    // Both dates are day numbers whose whole part is the day; they are those of the membership,
    // not of the school year.
    double Entree;
    double Sortie;
};

// Aucun stands for no chosen course, or one with neither class nor group; the menu commands and
// the edits then do nothing.
enum class GenreCoursElevesParCours { Aucun, Classe, Groupe };

// One copy for the program, which outlives the form: hiding the screen clears the kind and the
// class or group, while the weeks stay.
struct EtatElevesParCours {
    TTableStockage* Lignes = nullptr;
    GenreCoursElevesParCours Genre = GenreCoursElevesParCours::Aucun;
    // At most one of the two is non-zero: the rebuild clears both, then fills the one that matches
    // Genre.
    uint32_t Classe = 0, Groupe = 0;
    // The weeks picked in the strip above the grid; the grid shows the first of them.
    TypeDomaineHebdomadaire Semaines{};
    // Record numbers of pupils rather than row numbers, since rows are renumbered when the table
    // is rebuilt and the selection has to be found again.
    LongSet Selectionnes{};
    // True from the moment the screen is placed in its host until it is taken out.
    bool Affiche = false;
};
EtatElevesParCours etat;

// The same buffer serves to read the current row, to hold the key before a search and to hold a
// new row before it is added. Moving the cursor replaces its content, so values needed later are
// copied out first.
LigneTableElevesParCours& LigneCourante() { return EnregistrementCourant<LigneTableElevesParCours>(etat.Lignes); }

double PremierJourElevesParCours() { return std::floor(PremiereDateAnneeRelations()); }
// The first day plus 364 gives 365 days, both ends included: a year starting on day 45000 ends on
// day 45364.
double DernierJourElevesParCours() { return PremierJourElevesParCours() + 364; }

void LibererLignes() {
    if (etat.Lignes) StockageLibererTable(etat.Lignes);
    // Null is what the other functions test to know that there are no rows.
    etat.Lignes = nullptr;
}

// Starts again from an empty table. The table has to exist before its key is declared, because the
// key part is given as an address inside the table's own record buffer.
void CreerLignes() {
    LibererLignes();
    StockageCreerTable(etat.Lignes, 0, sizeof(LigneTableElevesParCours), 1);
    StockageDefinirIndex(etat.Lignes, 1, 1, true);
    // The key is the four bytes of Position, compared as an unsigned number, so index 1 follows
    // the pupils' name order.
    StockageDefinirPartieCle(etat.Lignes, 1, 1, &LigneCourante().Position, 4, ComparerCardinal);
}

uint32_t NombreLignes() { return etat.Lignes ? StockageNombreRecords(etat.Lignes) : 0; }

// The membership made current by the walk gives a row; a second one of the same pupil is refused
// by the unique index.
void AjouterLigne(uint32_t eleve, double entree, double sortie) {
    LigneTableElevesParCours l{};
    l.Position = StockagePositionDuRecord(UniteEleves().Table(), eleve, kIndexNomElevesParCours);
    l.Entree = entree;
    l.Sortie = sortie;
    LigneCourante() = l;
    // The status is not read: a refusal is the expected outcome for a second membership. A pupil
    // met with the span 45000 to 45060 and then with 45100 to 45364 keeps the row ending on 45060.
    StockageAjouterRecord(etat.Lignes);
}

uint32_t EleveDeLaLigne() {
    return StockageRecordALaPosition(UniteEleves().Table(), LigneCourante().Position, kIndexNomElevesParCours);
}

// Data row n (1 = the first under the fixed rows) becomes the current row.
bool AllerALigne(int n) { return etat.Lignes && n >= 1 && StockageAllerALaPosition(etat.Lignes, 1, uint32_t(n)); }

// The row of a pupil, found by his position.
std::optional<LigneElevesParCours> LigneDeLEleve(uint32_t eleve) {
    // Without rows or without the pupils' table there is no answer, and callers skip the pupil.
    if (!etat.Lignes || !UniteEleves().Table()) return std::nullopt;
    // The search moves the cursor of the rows; this puts it back on return, after the result has
    // been copied out of the buffer.
    TPositionSauvee garde(etat.Lignes);
    LigneCourante().Position = StockagePositionDuRecord(UniteEleves().Table(), eleve, kIndexNomElevesParCours);
    StockageChercherCle(etat.Lignes, 1);
    // A status of 1 is the one taken as found; anything else means the pupil has no row for this
    // course.
    if (StockageStatut != 1) return std::nullopt;
    return LigneElevesParCours{eleve, LigneCourante().Entree, LigneCourante().Sortie};
}

// Turns a row of the control into a data row counted from 1. With two fixed rows, title and
// creation, control row 2 gives 2 - 2 + 1 = 1; the creation row gives 0, which AllerALigne
// refuses.
int LigneDeLaListe(const TVyxCustomList* liste, int row) { return row - liste->FixedRows() + 1; }

std::string NomPrenom(uint32_t eleve) {
    std::string t;
    TTableStockage* te = UniteEleves().Table();
    if (!te) return t;
    TPositionSauvee garde(te);
    if (StockageAllerAuRecord(te, eleve)) LireNomPrenomEleveCourant(t);
    // Keeps at most the first 51 characters of the string; a pupil who cannot be reached gives an
    // empty name.
    return t.substr(0, 51);
}

// Decides which edits the columns get when they are declared, and is asked again at each edit and
// command because the answer can change in between.
bool Modifiable() { return AdministrationEcrans.EstAdministrateurEnModification(); }

// The selected pupils, by ascending record number, as the list's selection last gave them.
std::vector<uint32_t> ElevesSelectionnes() {
    // A copy, so that a caller can go on looping while the list is rebuilt or the set is emptied.
    // The set is read from 1 to Nombre.
    std::vector<uint32_t> v;
    for (uint32_t i = 1; i <= etat.Selectionnes.Nombre; ++i) v.push_back(etat.Selectionnes[i]);
    return v;
}

// Declared ahead because the helpers below need the screen, while its construction needs functions
// defined further down.
TEcranAncre<TFicheListeElevesParCours> ConstruireEcranElevesParCours();
// Runs during static initialisation, which is possible because the construction just stores
// settings and callbacks and touches no table or widget.
TEcranAncre<TFicheListeElevesParCours> ecranElevesParCours = ConstruireEcranElevesParCours();

// Null when no form is shown, so callers test it before use.
TFicheListeElevesParCours* Fiche() { return ecranElevesParCours.FicheAffichee(); }

// The selection read again from the list's rows.
void LireSelection() {
    // Emptied before the tests, so that a missing form or missing rows leave an empty selection
    // rather than the former one.
    LongSetVider(etat.Selectionnes);
    TFicheListeElevesParCours* f = Fiche();
    if (!f || !etat.Lignes) return;
    // The list walks the same table through its callbacks, so its cursor must come back where it
    // was.
    TPositionSauvee garde(etat.Lignes);
    for (int i = 1; i <= f->ListeEleves->NombreLignesSelectionnees(); ++i)
        if (AllerALigne(f->ListeEleves->LigneSelectionnee(i)))
            if (const uint32_t e = EleveDeLaLigne(); e != 0) LongSetAjouter(e, etat.Selectionnes);
}

// After a change: the list rebuilt and the same pupils selected again.
void ReconstruireEtResselectionner() {
    TFicheListeElevesParCours* f = Fiche();
    if (!f) return;
    // Copied before the refresh, which clears the list's selection and throws the old rows away.
    const std::vector<uint32_t> avant = ElevesSelectionnes();
    f->ActualiserListeDesElevesDuCours();
    if (!etat.Lignes) return;
    f->ListeEleves->ViderSelection();
    // Positions are looked up afresh, as rows may have moved. A pupil who is no longer in the
    // course is not found and simply drops out of the selection.
    for (uint32_t e : avant) {
        LigneCourante().Position = StockagePositionDuRecord(UniteEleves().Table(), e, kIndexNomElevesParCours);
        StockageChercherCle(etat.Lignes, 1);
        // The position in index 1 is the data row counted from 1, the numbering the list uses for
        // its selected rows.
        if (StockageStatut == 1) f->ListeEleves->SelectionnerLigne(int(StockagePositionCourante(etat.Lignes, 1)));
    }
    f->ListeEleves->MontrerSelection();
    // The set is filled again from what could really be selected, so that it agrees with the list.
    LireSelection();
    f->ListeEleves->Invalidate();
}

// The rows' walk: one row per membership met, the first of a pupil kept.
bool AjouterLigneClasse(void*) {
    const RelationClasseEleve& r = RelationClasseEleveCourante();
    AjouterLigne(r.Eleve, r.DateDebut, r.DateFin);
    // False lets the walk go on to the next membership.
    return false;
}
bool AjouterLigneGroupe(void*) {
    const RelationGroupeEleve& r = RelationGroupeEleveCourante();
    AjouterLigne(r.Eleve, r.DateDebut, r.DateFin);
    return false;
}

// The pupils' tables and the rows keep their cursors across a command.
struct GardeTablesElevesParCours {
    // Each cursor is saved here and restored at the end of the enclosing block. Commands close
    // that block before they write and rebuild. The rows' cursor is kept by LigneDeLEleve itself.
    TPositionSauvee Eleves{UniteEleves().Table()};
    TPositionSauvee Classes{UniteClasses().Table()};
    TPositionSauvee Groupes{UniteGroupes().Table()};
};

bool AllerAEleve(uint32_t eleve) { return UniteEleves().Table() && StockageAllerAuRecord(UniteEleves().Table(), eleve); }

std::string Cle(const char* cle) { return TraduireCle(cle); }

// ---- The teacher's week (the grid's program-wide choice and reference date)

uint32_t CoursChoisi() { return EtatGrilles().CoursChoisiProfesseur; }
double Reference() { return DateReferenceGrille(); }

uint32_t ProfesseurDeLaListe() {
    const TSelectionRessource& s = SelectionRessources[kVueRessourceProfesseurs];
    // A single selected teacher wins; with none or several, the teacher current in the teachers'
    // table is taken, and 0 when that table is not there.
    if (s.Nombre() == 1) return s.Premier();
    return UniteProfesseurs().Table() ? StockageNumeroRecordCourant(UniteProfesseurs().Table()) : 0;
}

void CreerGrille(TFicheListeElevesParCours& f) {
    // Opens on the first of the chosen weeks, so the weeks have to be prepared before the grid is
    // created.
    CreerGrilleSemaine(f.GrilleVyxProf, f.PanelGrilleVyx, 0, 0, ProfesseurDeLaListe(), TMethodesDomaine::PremiereSemaine(etat.Semaines),
                       NombreJoursOuvres(), UsageGrille::ElevesParCours);
    TGrilleZoom* g = f.GrilleVyxProf.get();
    // Without a grid the list still works: the other grid helpers test the pointer and do nothing.
    if (!g) return;
    // the grid's own press (Alt, the teacher's course) first; a new course rebuilds the list
    auto clic = g->SurGrilleMouseDown;
    // Wraps the handler the grid came with. Comparing the chosen course before and after it tells
    // whether the press changed anything; pressing the same course again rebuilds nothing. The
    // form is held by reference, so the grid must be released before the form goes.
    g->SurGrilleMouseDown = [&f, clic](vcl::TObject* o, vcl::TMouseButton b, vcl::TShiftState s, int x, int y, TCoordonneeGrille c) {
        const uint32_t avant = CoursChoisi();
        if (clic) clic(o, b, s, x, y, c);
        if (CoursChoisi() == avant) return;
        // The selected pupils belonged to the previous course.
        LongSetVider(etat.Selectionnes);
        f.ActualiserListeDesElevesDuCours();
        // Done after the rebuild, so that the courses table ends on the chosen course; with no
        // course chosen its cursor is left alone.
        if (CoursChoisi() && UniteCours().Table()) StockageAllerAuRecord(UniteCours().Table(), CoursChoisi());
    };
    // closed cells and the midday line exactly as on the timetable screens
    InstallerDessinEmploiDuTemps(*g);
    g->SurRequeteSeparateurGrille = [g](vcl::TObject*, TDirectionCadre, TCoordonneeGrille c) { return g->TypeSeparateur(c.X, c.Y); };
    g->show();
}
void LibererGrille(TFicheListeElevesParCours& f) { LibererGrilleSemaine(f.GrilleVyxProf); }
void MontrerSemaine(TFicheListeElevesParCours& f, int32_t semaine) {
    if (f.GrilleVyxProf) AfficherSemaineGrille(*f.GrilleVyxProf, semaine, 0);
}
void MontrerProfesseur(TFicheListeElevesParCours& f, uint32_t professeur) {
    if (f.GrilleVyxProf) AfficherProfesseurGrille(*f.GrilleVyxProf, professeur);
}
void RedimensionnerGrille(TFicheListeElevesParCours& f) {
    if (!f.GrilleVyxProf) return;
    // The size is recomputed first and the titles are brought up to date after it.
    f.GrilleVyxProf->Redimensionner(0);
    f.GrilleVyxProf->MettreAJourTitres();
}

// ---- Drawing the list

TDessinColonne TitreColonne(std::string cleClasse, std::string cleGroupe) {
    // The keys are copied into the function, which outlives this call. The choice between them is
    // made while drawing, so the titles follow the kind of the current course without the columns
    // being declared again.
    return [cleClasse, cleGroupe](TVyxCustomList* liste, int, int, vcl::TRect& r, TListVyxDrawState) {
        auto& c = liste->Canvas();
        c.Brush.Color = liste->FixedColor();
        c.FillRect(r);
        c.Font.SetStyle(vcl::fsBold);
        c.Font.SetColor(liste->Enabled() ? vcl::clBlack : vcl::clGray);
        const std::string& cle = etat.Genre == GenreCoursElevesParCours::Groupe ? cleGroupe : cleClasse;
        // An empty key draws a blank title, as for the class column when the course is a class's.
        DessinerTexteCellule(c, r, 2, 1, cle.empty() ? std::string() : TraduireCle(cle),
                             vcl::DT_CENTER | vcl::DT_WORDBREAK | vcl::DT_NOPREFIX | vcl::DT_VCENTER);
    };
}

// The creation row reads its invitation across the row, from the first column.
TDessinColonne CreationColonne(bool premiere) {
    // Each column of the creation row paints its background, but the text comes from the first one
    // alone.
    return [premiere](TVyxCustomList* liste, int, int, vcl::TRect& r, TListVyxDrawState) {
        auto& c = liste->Canvas();
        c.Brush.Color = liste->CreateColor();
        c.FillRect(r);
        if (!premiere) return;
        c.Font.SetColor(vcl::clNavy);
        c.Font.SetStyle(vcl::fsBold);
        vcl::TRect large = r;
        // Widened to the whole list so that the text can run past its column: a cell from 0 to 120
        // in a list 350 wide gets 0 to 350. The maximum keeps the cell's own width if the list is
        // narrower.
        large.Right = std::max(r.Right, r.Left + liste->Width());
        DessinerTexteCellule(c, large, 2, 0, Cle("EcnAffListeElevesParCoursAjouterEleves"), kFormatElevesParCours);
    };
}

// Zero or a negative number stands for no date and gives an empty text.
std::string TexteDate(double d) { return d > 0 ? DateEnTexteCourt(d) : std::string(); }

std::string TexteCellule(int genre) {
    // Works on the current row, which the drawing function must have set. The kinds are 0 for the
    // name, 1 for the class, 2 for the entry and any other for the exit.
    const uint32_t eleve = EleveDeLaLigne();
    switch (genre) {
    case 0: return NomPrenom(eleve);
    case 1: {
        std::string t;
        // The class is looked up from the grid's reference date to the last day of the year, not
        // over the dates of the group membership.
        LireNomClasseEleveEntreDates(eleve, t, Reference(), DernierJourElevesParCours());
        return t;
    }
    case 2: return TexteDate(LigneCourante().Entree);
    // With a last day of 45364, an exit at 45364 or later shows nothing, while 45363.9 is floored
    // to 45363 and is shown.
    default:
        // the open end of a membership is left blank
        return std::floor(LigneCourante().Sortie) >= DernierJourElevesParCours() ? std::string() : TexteDate(LigneCourante().Sortie);
    }
}

TDessinColonne CelluleColonne(int genre) {
    return [genre](TVyxCustomList* liste, int, int row, vcl::TRect& r, TListVyxDrawState etatCellule) {
        auto& c = liste->Canvas();
        const bool choisie = etatCellule & gdSelected;
        c.Brush.Color = choisie ? vcl::clHighlight : vcl::clWhite;
        c.FillRect(r);
        c.Font.SetStyle(0);
        c.Font.SetColor(choisie ? vcl::clHighlightText : vcl::clBlack);
        // Drawing happens while the list walks the rows, so the cursor it relies on is put back
        // after each cell.
        TPositionSauvee garde(etat.Lignes);
        // The background is already painted, so a row without a record comes out blank instead of
        // keeping old pixels.
        if (!AllerALigne(LigneDeLaListe(liste, row))) return;
        // The two date columns are centred, the name and the class are aligned to the left.
        DessinerTexteCellule(c, r, 2, 0, TexteCellule(genre), genre >= 2 ? (kFormatElevesParCours & ~vcl::DT_LEFT) | vcl::DT_CENTER
                                                                           : kFormatElevesParCours);
    };
}

// ---- Edits

void AjouterElevesAuCours(TVyxCustomList* liste, int, int, TypeToucheDeValidation& touche, bool& continuer) {
    // Both answers are set before any test, so that each way out of the function leaves them the
    // same.
    continuer = false;
    touche = tvAucune;
    // The name and class columns share this callback; on the row of an existing pupil it does
    // nothing, since pupils are added from the creation row.
    if (!(liste->EtatSaisie & esCreation) || !Modifiable()) return;
    const bool groupe = etat.Genre == GenreCoursElevesParCours::Groupe;
    const uint32_t ressource = groupe ? etat.Groupe : etat.Classe;
    if (etat.Genre == GenreCoursElevesParCours::Aucun || ressource == 0) return;
    // Paired with the restore below; there is no return between the two, or the saved positions
    // would be left behind.
    SauverPositionsTables();
    bool valide = false;
    {
        // the pick list leaves out the members of the groups table's current group
        TTableStockage* tg = UniteGroupes().Table();
        TPositionSauvee garde(tg);
        // For a class the groups table stays where it is. The block restores the cursor once the
        // choice is made, before the pupils are assigned.
        if (groupe && tg) StockageAllerAuRecord(tg, ressource);
        valide = SelectionnerEleves(liste->Controle(), true);
    }
    if (valide) {
        bool dernier = false;
        // The chosen pupils are assigned over the whole year, from its first to its last day,
        // whatever week is shown. What `dernier` receives is not used here.
        AffecterElevesChoisis(ElevesChoisis(), groupe, ressource, PremierJourElevesParCours(), DernierJourElevesParCours(), dernier);
    }
    RestaurerPositionsTables();
    // Comes after the positions are restored, so that the restore does not undo the cursor moves
    // of the rebuild.
    if (valide) ReconstruireEtResselectionner();
}

void ChangerDateDuCours(TVyxCustomList* liste, int row, bool entree) {
    // The creation row carries no membership, so there is no date to change on it.
    if (!Modifiable() || (liste->EtatSaisie & esCreation)) return;
    double e = 0, s = 0;
    uint32_t eleve = 0;
    {
        // The values are copied out of the row inside this block, because its end moves the cursor
        // back.
        TPositionSauvee garde(etat.Lignes);
        if (!AllerALigne(LigneDeLaListe(liste, row))) return;
        eleve = EleveDeLaLigne();
        e = LigneCourante().Entree;
        s = LigneCourante().Sortie;
    }
    TPositionSauvee gardeEleves(UniteEleves().Table());
    // The date functions called below are given no pupil: they work on the one current in the
    // pupils' table.
    if (!AllerAEleve(eleve)) return;
    bool fait = false;
    // The date to change is passed first and the other bound second: entry then exit for an entry,
    // exit then entry for an exit.
    if (etat.Genre == GenreCoursElevesParCours::Groupe)
        fait = entree ? TFicheChangementGroupe::ModifierDateEntree(etat.Groupe, e, s) : TFicheChangementGroupe::ModifierDateSortie(etat.Groupe, s, e);
    else if (etat.Genre == GenreCoursElevesParCours::Classe)
        fait = entree ? TFicheChangementClasse::ModifierDateEntree(etat.Classe, e, s) : TFicheChangementClasse::ModifierDateSortie(etat.Classe, s, e);
    // Put back by hand, so that the rebuild starts from the cursor position the caller had.
    gardeEleves.Restaurer();
    if (fait) ReconstruireEtResselectionner();
}

TEditionColonne EditionDate(bool entree) {
    return [entree](TVyxCustomList* liste, int, int row, TypeToucheDeValidation& touche, bool& continuer) {
        continuer = false;
        touche = tvAucune;
        ChangerDateDuCours(liste, row, entree);
    };
}

// ---- Taking pupils out

// The pupil's spans in the class within [debut, fin], kept to those bounds.
std::vector<std::pair<double, double>> AppartenancesALaClasse(uint32_t eleve, uint32_t classe, double debut, double fin) {
    // Carries the search through the untyped pointer of the walk: the class and bounds go in, the
    // spans come out.
    struct Recherche {
        uint32_t Classe;
        double Debut, Fin;
        std::vector<std::pair<double, double>> Trouvees;
    } r{classe, debut, fin, {}};
    TPositionSauvee garde(UniteEleves().Table());
    if (!AllerAEleve(eleve)) return {};
    // The spans are gathered in full before anything is changed, as the caller then edits the very
    // memberships walked here.
    EleveParcourirClasses(
        [](void* d) {
            auto& r = *static_cast<Recherche*>(d);
            const RelationClasseEleve& m = RelationClasseEleveCourante();
            // Memberships of other classes are passed over. With bounds 45000 to 45364, a
            // membership from 44990 to 45100 is kept as 45000 to 45100.
            if (m.Classe == r.Classe) r.Trouvees.emplace_back(std::max(r.Debut, m.DateDebut), std::min(r.Fin, m.DateFin));
            return false;
        },
        &r, true, debut, fin);
    return r.Trouvees;
}

// One pupil out of the course's class: through the class-change dialog when he has marks in the
// year, else on the user's word over his membership of that class. Answers whether the step was
// refused (as opposed to declined by the user).
bool EnleverEleveDeLaClasseDuCours(uint32_t eleve) {
    const double f = PremierJourElevesParCours(), z = DernierJourElevesParCours();
    // A pupil who cannot be reached, or who has no class during the year, is reported as refused.
    if (!AllerAEleve(eleve) || EleveCompterClasses(f, z) == 0) return true;
    if (NotesEcrans.ANotes(eleve, f, z)) {
        // marked up to the year's last day: the dialog would only refuse him
        if (NotesEcrans.DerniereDateAvant(eleve, kAucuneNoteApres) >= z) return true;
        // Acts on the pupil made current above. Whatever comes of it, the pupil is not reported as
        // refused.
        TFicheChangementClasse::ChangerEleveDeClasse(0);
        return false;
    }
    std::string nomClasse;
    LireNomClasse(etat.Classe, nomClasse);
    const std::string question = Cle("EcnEleveVoulezVousEnlever") + " " + NomPrenom(eleve) + " " + Cle("EcnEleveDeLaClasse") + " " +
                                 nomClasse + " ?";
    // Declining counts as a choice and not as a refusal, so the pupil is left out of the final
    // message.
    if (AfficherMessage(true, question, "", gmConfirmation, mbOui | mbNon) != vcl::mrYes) return false;
    // out of this class over the year, but a class he was in meanwhile stays his
    bool refuse = false;
    // Each span is removed apart. A pupil in this class from 45000 to 45090, in another until
    // 45200 and back until 45364 gives two spans, 45000 to 45090 and 45201 to 45364; the days
    // between are not touched.
    for (const auto& [debut, fin] : AppartenancesALaClasse(eleve, etat.Classe, f, z)) {
        // The pupil is made current again for each span, so that it does not depend on where the
        // previous assignment left the cursor.
        AllerAEleve(eleve);
        // Class 0 means no class. The call stands before `|| refuse` so that it runs for each
        // span; the other way round, one refusal would stop the remaining spans from being
        // treated.
        refuse = AffecterEleveALaClasse(eleve, 0, debut, fin) != ResultatPlacement::Fait || refuse;
    }
    return refuse;
}

bool EnleverEleveDuGroupeDuCours(uint32_t eleve) {
    const double f = PremierJourElevesParCours(), z = DernierJourElevesParCours();
    // Refused when the pupil cannot be reached or is not in the group at any time of the year;
    // past this test the answer is false.
    if (!AllerAEleve(eleve) || !EleveEstDansGroupe(etat.Groupe, f, z)) return true;
    TFicheChangementGroupe::EnleverEleveDuGroupe(etat.Groupe);
    return false;
}

void AfficherRefus(const std::string& cle, const std::vector<uint32_t>& refuses) {
    if (refuses.empty()) return;
    std::string texte = Cle(cle.c_str());
    // The first name follows the text after a space, the others after a comma.
    for (size_t i = 0; i < refuses.size(); ++i) texte += (i ? ", " : " ") + NomPrenom(refuses[i]);
    AfficherMessage(true, texte, "", gmSimple, mbOK);
}

// ---- Dates of the selection

// The earliest first mark of the pupils from their rows' entries on (in the group when given),
// never beyond the year's last day.
double PremiereNoteDesSelectionnes(uint32_t groupe) {
    // Starting from the last day gives the bound when nobody is selected or nobody has a mark.
    // With marks on 45120 and 45080 and a last day of 45364, the answer is 45080.
    double borne = DernierJourElevesParCours();
    for (uint32_t e : ElevesSelectionnes()) {
        const auto l = LigneDeLEleve(e);
        if (!l) continue;
        const double n = groupe ? NotesEcrans.ProchaineDateGroupe(e, groupe, l->Entree) : NotesEcrans.ProchaineDateApres(e, l->Entree);
        borne = std::min(borne, n);
    }
    return borne;
}

double EntreeCommune() {
    // -1 means that no row has been met yet, which keeps it apart from 0, the answer for differing
    // dates.
    double commune = -1;
    for (uint32_t e : ElevesSelectionnes()) {
        const auto l = LigneDeLEleve(e);
        if (!l) continue;
        if (commune < 0) commune = l->Entree;
        else if (commune != l->Entree) return 0;
    }
    // Two entries on 45000 give 45000; 45000 and 45010 give 0, which ChoisirEntree replaces by its
    // minimum.
    return commune < 0 ? 0 : commune;
}

bool ChoisirEntree(double& date, bool classe, double minimum, double maximum) {
    if (date == 0) date = minimum;
    // The upper bound is raised to the minimum when needed, because std::clamp requires ordered
    // bounds: a minimum of 45030 with a maximum of 45010 gives 45030.
    date = std::clamp(date, minimum, std::max(minimum, maximum));
    // When the user gives up, the caller leaves without writing anything.
    if (!ChoisirDateEntreeEleves(date, classe, minimum, maximum)) return false;
    // Held to the bounds once more, as the date may have been changed by the choice.
    date = std::clamp(date, minimum, std::max(minimum, maximum));
    return true;
}

// Serves both to enable a command in the menu and as the first test when it runs. It reads the
// list's own selection, which may be more recent than the stored set.
bool CommandeActive(GenreCoursElevesParCours genre) {
    const TFicheListeElevesParCours* f = Fiche();
    return f && etat.Genre == genre && Modifiable() && f->ListeEleves->NombreLignesSelectionnees() > 0;
}

} // namespace

// ---- The form

namespace {

// A strip on top of its parent, flat.
TVyxPanel* BandeauElevesParCours(TVyxPanel* parent, const char* nom, int hauteur) {
    TVyxPanel* p = vcl::Child<TVyxPanel>(parent, nom);
    p->SetAlign(vcl::TAlign::alTop);
    p->SetHeight(hauteur);
    p->SetBevelOuter(TBevelCut::bvNone);
    return p;
}

// A title filling its panel: bold, centred, on white.
vcl::TLabel* TitreElevesParCours(TVyxPanel* parent, const char* nom) {
    vcl::TLabel* l = vcl::Child<vcl::TLabel>(parent, nom);
    l->SetAlign(vcl::TAlign::alClient);
    l->Alignment = vcl::TAlignment::taCenter;
    // Opaque, so that the white background is really painted.
    l->Transparent = false;
    l->SetColor(vcl::clWhite);
    l->Font().SetStyle(vcl::fsBold);
    return l;
}

} // namespace

// Builds the panels, connects the list, then prepares weeks, rows and grid in that order: the grid
// needs its panel and the week to open on. The panels stay hidden until the anchored screen shows
// them.
TFicheListeElevesParCours::TFicheListeElevesParCours(QWidget* owner) : vcl::TForm(owner) {
    setObjectName("FicheListeElevesParCours");
    SetCaption("FeListeElevesParCours");
    SetBorderStyle(vcl::TFormBorderStyle::bsNone);
    using vcl::TAlign;
    PanelFond = vcl::Child<TVyxPanel>(this, "PanelFond");
    PanelFond->SetAlign(TAlign::alClient);
    PanelFond->SetBevelOuter(TBevelCut::bvNone);
    PanelListeEtGrille = vcl::Child<TVyxPanel>(PanelFond, "PanelListeEtGrille");
    PanelListeEtGrille->SetAlign(TAlign::alClient);
    PanelListeEtGrille->SetBevelOuter(TBevelCut::bvNone);
    PanelListeProfesseurs = vcl::Child<TVyxPanel>(PanelListeEtGrille, "PanelListeProfesseurs");
    PanelListeProfesseurs->SetBevelOuter(TBevelCut::bvNone);
    PanelFondGrille = vcl::Child<TVyxPanel>(PanelListeEtGrille, "PanelFondGrille");
    PanelFondGrille->SetBorderWidth(3);
    Panel2 = BandeauElevesParCours(PanelFondGrille, "Panel2", 2);
    VyxPanel1 = BandeauElevesParCours(PanelFondGrille, "VyxPanel1", 25);
    PanelTitreGrille = BandeauElevesParCours(PanelFondGrille, "PanelTitreGrille", 25);
    PanelTitreGrille->SetBevelOuter(TBevelCut::bvRaised);
    LabelTitreGrille = TitreElevesParCours(PanelTitreGrille, "LabelTitreGrille");
    PanelGrille = vcl::Child<TVyxPanel>(PanelFondGrille, "PanelGrille");
    PanelGrille->SetAlign(TAlign::alClient);
    PanelGrille->SetBorderStyle(vcl::TBorderStyle::bsSingle);
    ObjetDomaine = vcl::Child<TObjetDomaine>(PanelGrille, "ObjetDomaine");
    ObjetDomaine->SetAlign(TAlign::alTop);
    ObjetDomaine->SetHeight(36);
    PanelGrilleVyx = vcl::Child<TVyxPanel>(PanelGrille, "PanelGrilleVyx");
    PanelGrilleVyx->SetAlign(TAlign::alClient);
    PanelGrilleVyx->SetBevelOuter(TBevelCut::bvNone);
    PanelListeEleve = vcl::Child<TVyxPanel>(PanelListeEtGrille, "PanelListeEleve");
    PanelListeEleve->SetBorderWidth(5);
    PanelListeEleve->SetWidth(220);
    PanelListeEleve->SetBevelOuter(TBevelCut::bvNone);
    VyxPanel2 = BandeauElevesParCours(PanelListeEleve, "VyxPanel2", 25);
    PanelTitreListeEleve = BandeauElevesParCours(PanelListeEleve, "PanelTitreListeEleve", 25);
    PanelTitreListeEleve->SetBevelOuter(TBevelCut::bvRaised);
    LabelTitreEleve = TitreElevesParCours(PanelTitreListeEleve, "LabelTitreEleve");
    ListeEleves = vcl::Child<TVyxSortedStringList>(PanelListeEleve, "ListeEleves");
    ListeEleves->SetAlign(TAlign::alClient);
    ListeEleves->Liste->SetDefaultRowHeight(19);
    ListeEleves->Liste->ShowVyxHint = true;

    // The list fetches its rows through these callbacks: a jump to the first row needed, then one
    // step at a time along index 1. The save and restore callbacks protect that walk from other
    // moves of the cursor.
    ListeEleves->SurAccederAuPremier = [this](vcl::TObject*, TListCoord c) { return AllerALigne(LigneDeLaListe(ListeEleves->Liste, c.Y)); };
    ListeEleves->SurAvancer = [](vcl::TObject*, TListCoord) { return etat.Lignes && StockageAllerAuSuivant(etat.Lignes, 1); };
    ListeEleves->SurSauverPointeurs = [](vcl::TObject*) {
        if (etat.Lignes) StockageSauverPosition(etat.Lignes);
    };
    ListeEleves->SurRestaurerPointeurs = [](vcl::TObject*) {
        if (etat.Lignes) StockageRestaurerPosition(etat.Lignes);
    };
    // Gives the full name for a row's hint, and an empty text for a row that holds no pupil.
    ListeEleves->SurAccederInfoFantome = [this](vcl::TObject*, int, int row) {
        TPositionSauvee garde(etat.Lignes);
        return AllerALigne(LigneDeLaListe(ListeEleves->Liste, row)) ? NomPrenom(EleveDeLaLigne()) : std::string();
    };
    ListeEleves->SurSelection = [this](vcl::TObject*) {
        LireSelection();
        // When the selected rows hold no pupil, the highlight is removed too, so that the list and
        // the set agree.
        if (etat.Selectionnes.Nombre == 0) ListeEleves->ViderSelection();
    };
    // The same entry serves class and group courses; it tells them apart by itself.
    ListeEleves->SurSuppression = [](vcl::TObject*) { SupprimerElevesSelectionnesDuCours(); };

    LongSetVider(etat.Selectionnes);
    // Emptied so that the preparation which follows falls back on the current week: a newly built
    // form does not keep the weeks of an earlier one.
    etat.Semaines = {};
    PreparerSemaines();
    ObjetDomaine->SurPostModificationDomaine = [this](vcl::TObject*, int) {
        // Without a domain the former weeks are kept.
        if (TCustomDomaine* d = ObjetDomaine->LireDomaine(1)) etat.Semaines = d->Domaine;
        MontrerSemaine(*this, TMethodesDomaine::PremiereSemaine(etat.Semaines));
        // The argument false leaves the week strip alone, so it is not prepared again from inside
        // its own notification.
        ActualiserListeElevesParCours(false);
    };
    // Holds the week strip at its height whenever its panel is resized.
    PanelGrille->OnPreResize = [this](vcl::TObject*) { ObjetDomaine->SetHeight(36); };
    PanelFondGrille->OnPreResize = [](vcl::TObject*) { AdapterTailleEcran(false); };
    CreerLignes();
    PanelFond->Hide();
    CreerGrille(*this);
}

// The grid's press handler refers to the form, so the grid goes while the form's members still
// exist.
TFicheListeElevesParCours::~TFicheListeElevesParCours() { LibererGrille(*this); }

void TFicheListeElevesParCours::PreparerSemaines() {
    // Weeks already chosen are kept; an empty choice is the one case replaced.
    if (etat.Semaines.EstVide()) DomaineSemaineDuJour(etat.Semaines);
    PreparerChoixSemainesAnnee(*ObjetDomaine, meUneSeuleSemaine, etat.Semaines);
}

// Declares the columns for the present rights, then fills the list. It has to run again for a
// change of rights to show in the columns and fixed rows.
void TFicheListeElevesParCours::DeclarerColonnes() {
    auto* l = ListeEleves;
    l->ViderSelection();
    l->SupprimerColonnes();
    // Three rows leave one data row beneath the two fixed rows of an editable list.
    l->Liste->SetRowCount(3);
    const bool groupe = etat.Genre == GenreCoursElevesParCours::Groupe;
    const bool modifiable = Modifiable();
    // An empty function leaves the column without an edit callback.
    const TEditionColonne ajout = modifiable ? TEditionColonne(AjouterElevesAuCours) : TEditionColonne();
    l->AjouterColonne("ColNom", groupe ? 120 : 210, TitreColonne("EcnAffListeElevesParCoursNom", "EcnAffListeElevesParCoursNom"),
                      CreationColonne(true), CelluleColonne(0), ajout, "");
    // Declared for both kinds of course; the rebuild hides it for a class, where it would repeat
    // the same name on each row.
    l->AjouterColonne("ColClasse", 90, TitreColonne("", "EcnAffListeElevesClasse"), CreationColonne(false), CelluleColonne(1), ajout, "");
    l->AjouterColonne("ColEntree", 70, TitreColonne("EcnAffListeElevesParCoursDateEntree", "EcnAffListeElevesParCoursDateEntree"),
                      CreationColonne(false), CelluleColonne(2), modifiable ? EditionDate(true) : TEditionColonne(), "");
    l->AjouterColonne("ColSortie", 70, TitreColonne("EcnAffListeElevesParCoursDateSortie", "EcnAffListeElevesParCoursDateSortie"),
                      CreationColonne(false), CelluleColonne(3), modifiable ? EditionDate(false) : TEditionColonne(), "");
    l->Liste->SetVyxOptions(modifiable ? AvecMultiSelec | AvecCreation | AvecSuppression | AvecModification : AvecMultiSelec);
    // The title, plus the creation row when editing is allowed. LigneDeLaListe reads this number,
    // so rows and records stay matched in both modes.
    l->Liste->SetFixedRows(modifiable ? 2 : 1);
    // a read-only list takes no Delete key either
    l->Liste->Editable = modifiable;
    // the titles wrap on two lines
    l->Liste->EcrireHauteurLigne(0, 32);
    l->Liste->SetFixedCols(0);
    // Last, because it shows, hides and resizes the columns by name.
    ActualiserListeDesElevesDuCours();
}

// Rebuilds everything from the chosen course. The kind, class, group, rows and captions are
// cleared first, so that a missing course leaves nothing of the previous one.
void TFicheListeElevesParCours::ActualiserListeDesElevesDuCours() {
    auto* l = ListeEleves;
    l->ViderSelection();
    etat.Genre = GenreCoursElevesParCours::Aucun;
    etat.Classe = etat.Groupe = 0;
    CreerLignes();
    LabelTitreEleve->SetCaption("");
    PanelListeEleve->SetCaption("");
    l->Show();
    // A course number that leads to no record is treated like no course at all.
    const std::optional<Cours> cours = CoursChoisi() ? LireEnregistrement<Cours>(CoursChoisi()) : std::nullopt;
    const double reference = Reference();
    // The class is tested first, so a course carrying both a class and a group is listed by its
    // class.
    if (cours && cours->Classe != 0 && UniteClasses().Table()) {
        etat.Genre = GenreCoursElevesParCours::Classe;
        etat.Classe = cours->Classe;
        TPositionSauvee garde(UniteClasses().Table());
        // The walk is given no class: it runs over the pupils of the class current in this table.
        StockageAllerAuRecord(UniteClasses().Table(), etat.Classe);
        SelectionRessources[kVueRessourceClasses].Remplacer(etat.Classe);
        // Starts at the grid's reference date and has an open end, so a later arrival also gets a
        // row.
        ClasseParcourirEleves(AjouterLigneClasse, nullptr, true, reference, kFinOuverte);
        std::string nom;
        LireNomClasse(etat.Classe, nom);
        // Counted after the walk, from the rows: a pupil with two memberships counts once.
        LabelTitreEleve->SetCaption(Cle("EcnAffListeElevesParCoursClasse") + " " + nom + " (" + std::to_string(NombreLignes()) + " " +
                                    Cle("EcnAffListeElevesParCoursEleves") + ")");
        l->AfficherColonneNommee("ColClasse", false);
        l->EcrireLargeurColonneNommee("ColNom", 210);
    } else if (cours && cours->Groupe != 0 && UniteGroupes().Table()) {
        etat.Genre = GenreCoursElevesParCours::Groupe;
        etat.Groupe = cours->Groupe;
        // As with the class, the walk depends on the current record; here the table is left on the
        // course's group.
        StockageAllerAuRecord(UniteGroupes().Table(), etat.Groupe);
        SelectionRessources[kVueRessourceGroupes].Remplacer(etat.Groupe);
        GroupeParcourirEleves(AjouterLigneGroupe, nullptr, true, reference, kFinOuverte);
        std::string nom;
        GroupeDonnerNomDe(etat.Groupe, nom);
        LabelTitreEleve->SetCaption(Cle("EcnAffListeElevesParCoursGroupe") + " " + nom + " (" + std::to_string(NombreLignes()) + " " +
                                    Cle("EcnAffListeElevesParCoursEleves") + ")");
        l->AfficherColonneNommee("ColClasse", true);
        l->EcrireLargeurColonneNommee("ColNom", 120);
    } else {
        // With the list hidden, the caption of the panel behind it invites the user to choose a
        // course.
        l->Hide();
        PanelListeEleve->SetCaption(Cle("EcnAffListeElevesParCoursSelectionnerCours"));
    }
    l->DefinirNombreLignes(int(NombreLignes()), 2, 0);
    DisposerListeElevesParCours();
    // The width follows the columns just shown or hidden, and the panel's left edge depends on
    // that width, hence a second layout. Columns totalling 350 give a panel of 360, placed at 640
    // in an area 1000 wide.
    PanelListeEleve->SetWidth(l->CalculerLargeurTotale() + 10);
    DisposerListeElevesParCours();
    l->Invalidate();
}

void TFicheListeElevesParCours::DefinirTitreGrille() {
    const TSelectionRessource& s = SelectionRessources[kVueRessourceProfesseurs];
    // With none or several teachers selected the title names nobody, even though the grid shows
    // the current teacher.
    if (s.Nombre() == 1) {
        const auto p = LireEnregistrement<Professeur>(s.Premier());
        LabelTitreGrille->SetCaption(Cle("EcnAffListeElevesParCoursTitreGrille") + " " + (p ? p->Nom.Texte() + " " + p->Prenom.Texte() : std::string()));
    } else {
        LabelTitreGrille->SetCaption(Cle("EcnAffListeElevesParCoursTitreGrilleSansSelection"));
    }
}

// ---- Entry points

namespace {

// Only stores what to do at each stage of the screen's life; the callbacks reach the form through
// their argument and the rest through `etat`.
TEcranAncre<TFicheListeElevesParCours> ConstruireEcranElevesParCours() {
    using F = TFicheListeElevesParCours;
    TEcranAncre<F> e;
    e.Panneaux = {&F::PanelFond};
    e.SuivreTailleHote = true;
    e.SurPoser = [](F& f, QWidget*, int32_t) {
        etat.Affiche = true;
        // the pick lists of pupils follow the program's period: the weeks shown
        SelectionnerSemaines(AffichagePeriodes, etat.Semaines);
        f.PanelFond->SetAlign(vcl::TAlign::alClient);
        f.DeclarerColonnes();
        SelectionnerVueRessource(kVueRessourceProfesseurs, f.PanelListeProfesseurs, 0);
    };
    e.SurAfficher = [](F& f, QWidget*, int32_t) {
        f.PanelFond->Show();
        // A full refresh on showing, weeks included, because the teacher or the weeks may have
        // changed while the screen was hidden.
        ActualiserListeElevesParCours(true);
        f.PanelFondGrille->update();
    };
    e.SurRetirer = [](F& f) {
        f.PanelFond->Hide();
        etat.Affiche = false;
        // With the kind cleared, the menu commands go inactive and both mode questions answer no;
        // rows and weeks are kept.
        etat.Genre = GenreCoursElevesParCours::Aucun;
        etat.Classe = etat.Groupe = 0;
        DeselectionnerVueRessource();
    };
    // Releases what the form does not own by itself: the grid, the rows and the content of the
    // selection.
    e.SurRendre = [](F& f) {
        LibererGrille(f);
        LibererLignes();
        LongSetVider(etat.Selectionnes);
    };
    e.SurRedimensionner = [](F&, QWidget*) { DisposerListeElevesParCours(); };
    // A non-zero argument also prepares the week strip again and moves the grid to its week; 0
    // leaves the week shown as it is.
    e.SurActualiser = [](F& f, int32_t redimensionner) {
        if (redimensionner) f.PreparerSemaines();
        f.DefinirTitreGrille();
        RedimensionnerGrille(f);
        LongSetVider(etat.Selectionnes);
        MontrerProfesseur(f, ProfesseurDeLaListe());
        if (redimensionner) MontrerSemaine(f, TMethodesDomaine::PremiereSemaine(etat.Semaines));
        // After the teacher and the week are set, so that the list is built from the chosen course
        // and reference date as they then stand.
        f.ActualiserListeDesElevesDuCours();
    };
    return e;
}

} // namespace

void AfficherListeElevesParCours(QWidget* panel) {
    // A second request while the screen is up changes nothing.
    if (ecranElevesParCours.Affichee()) return;
    ecranElevesParCours.Afficher(panel);
}

void MasquerListeElevesParCours() { ecranElevesParCours.Retirer(); }

void ActualiserListeElevesParCours(bool redimensionner) { ecranElevesParCours.Actualiser(redimensionner ? 1 : 0); }

// Places the three zones: teachers on the left, the grid between, pupils on the right. It does
// nothing without a form and a host.
void DisposerListeElevesParCours() {
    TFicheListeElevesParCours* f = Fiche();
    QWidget* hote = ecranElevesParCours.Hote();
    if (!f || !hote) return;
    f->PanelFond->SetBounds(0, 0, hote->width(), hote->height());
    const int w = f->PanelListeEtGrille->width(), h = f->PanelListeEtGrille->height();
    // the teachers list on the left within a quarter of the width, the pupils their columns' on the right
    const int eleves = f->PanelListeEleve->Width();
    // A quarter of the width held between 200 and 420: 1000 gives 250, 600 gives 200 and 2000
    // gives 420.
    f->PanelListeProfesseurs->SetBounds(0, 0, std::clamp(w / 4, 200, 420), h);
    DisposerListeProfesseurs();
    int liste = 0;
    // The grid starts from the real right edge of the teachers' window, measured after its own
    // layout, and not from the width allotted above. If there is no such window the edge is 0.
    for (QWidget* p : f->PanelListeProfesseurs->findChildren<QWidget*>("PanelFenetreProfesseurs", Qt::FindDirectChildrenOnly))
        liste = std::max(liste, p->x() + p->width());
    f->PanelListeEleve->SetBounds(std::max(0, w - eleves), 0, eleves, h);
    // In a width of 1000 with an edge at 250 and 360 for the pupils, the grid runs from 255 over
    // 360 and stops at 615, 25 short of the pupils at 640. A narrow host gives 0, not a negative
    // width.
    f->PanelFondGrille->SetBounds(liste + 5, 0, std::max(0, w - liste - eleves - 30), h);
}

// Changes the stored weeks without redrawing; the screen takes them up at its next full refresh.
void ReinitialiserSemaineListeElevesParCours() {
    etat.Semaines = {};
    DomaineSemaineDuJour(etat.Semaines);
}

TFicheListeElevesParCours* FicheListeElevesParCours() { return Fiche(); }
bool ListeElevesParCoursAffichee() { return etat.Affiche; }

std::vector<LigneElevesParCours> LignesElevesParCours() {
    std::vector<LigneElevesParCours> v;
    if (!etat.Lignes) return v;
    // Walks all the rows in name order and then gives the list its cursor back.
    TPositionSauvee garde(etat.Lignes);
    for (bool ok = StockageAllerAuPremier(etat.Lignes, 1); ok; ok = StockageAllerAuSuivant(etat.Lignes, 1))
        v.push_back({EleveDeLaLigne(), LigneCourante().Entree, LigneCourante().Sortie});
    return v;
}

// Both questions answer no while the screen is hidden, whatever course is chosen.
bool CoursDeClasseElevesParCours() { return etat.Affiche && etat.Genre == GenreCoursElevesParCours::Classe; }
bool CoursDeGroupeElevesParCours() { return etat.Affiche && etat.Genre == GenreCoursElevesParCours::Groupe; }

// ---- Commands

void SupprimerElevesSelectionnesDuCours() {
    if (!Fiche() || !Modifiable() || etat.Genre == GenreCoursElevesParCours::Aucun) return;
    // Read from the list at this moment, so that the rows highlighted now are the ones treated.
    LireSelection();
    std::vector<uint32_t> refuses;
    {
        GardeTablesElevesParCours garde;
        // each selected pupil in turn, the lowest record number first
        for (uint32_t eleve : ElevesSelectionnes()) {
            // The rows are not rebuilt during the loop, so a missing row means that the pupil was
            // not in the list at the start.
            const auto ligne = LigneDeLEleve(eleve);
            if (!ligne) continue;
            const bool refuse = etat.Genre == GenreCoursElevesParCours::Classe ? EnleverEleveDeLaClasseDuCours(eleve)
                                                                                : EnleverEleveDuGroupeDuCours(eleve);
            if (refuse) refuses.push_back(eleve);
        }
    }
    // One message for all the refused pupils, shown after the cursors are back.
    AfficherRefus("EcnAffListeElevesParCoursElevesNonEnleves", refuses);
    // The treated pupils are not selected again: the set is emptied before the list is filled
    // anew.
    LongSetVider(etat.Selectionnes);
    // The form is asked for again, as messages and dialogs have run since the first test.
    if (TFicheListeElevesParCours* f = Fiche()) f->ActualiserListeDesElevesDuCours();
}

void SupprimerDateSortieClasseSelection() {
    if (!CommandeActive(GenreCoursElevesParCours::Classe)) return;
    LireSelection();
    const double z = DernierJourElevesParCours();
    bool refus = false;
    std::vector<uint32_t> relations;
    {
        GardeTablesElevesParCours garde;
        TPositionSauvee gardeRelations(UniteRelationsClasseEleve().Table());
        for (uint32_t eleve : ElevesSelectionnes()) {
            const auto ligne = LigneDeLEleve(eleve);
            if (!ligne || !AllerAEleve(eleve)) continue;
            // An exit can be lifted if no class follows it, or two classes would cover the same
            // days. With an exit on 45100, a class found between 45101 and 45364 stops this pupil
            // and leaves the others to be treated.
            if (std::floor(ligne->Sortie) < z && LireClasseEleveEntreDates(eleve, ligne->Sortie + 1, z) != 0) {
                refus = true;
                continue;
            }
            // The relation is found for the current pupil by the entry date of his row.
            if (const uint32_t r = RelationClasseEleveALaDate(ligne->Entree); r != 0) relations.push_back(r);
        }
    }
    // All in one call, once the walk is over and the cursors are restored; the last day of the
    // year is what the list shows as an open end.
    if (!relations.empty()) ModifierDateFinTableauRelationClasseEleve(relations, z);
    if (refus) AfficherMessage(true, Cle("EcnAffEleveDateSortieNonSupprimable"), "", gmSimple, mbOK);
    ReconstruireEtResselectionner();
}

void SupprimerDateSortieGroupeSelection() {
    if (!CommandeActive(GenreCoursElevesParCours::Groupe)) return;
    LireSelection();
    const double z = DernierJourElevesParCours();
    std::vector<uint32_t> liens;
    {
        GardeTablesElevesParCours garde;
        TPositionSauvee gardeLiens(UniteRelationsGroupeEleve().Table());
        for (uint32_t eleve : ElevesSelectionnes()) {
            // The search leaves the relations table on the link found, whose number is then read.
            // Unlike the class command, it does not look for another group over the following
            // days.
            const auto ligne = LigneDeLEleve(eleve);
            if (ligne && RelationGroupeEleveTrouverDansPeriode(eleve, etat.Groupe, ligne->Sortie, z))
                liens.push_back(StockageNumeroRecordCourant(UniteRelationsGroupeEleve().Table()));
        }
    }
    if (!liens.empty()) RelationsGroupeEleveModifierSortie(liens, z);
    ReconstruireEtResselectionner();
}

void SupprimerElevesSelectionnesDuGroupe() {
    if (!CommandeActive(GenreCoursElevesParCours::Groupe)) return;
    LireSelection();
    if (AfficherMessage(true, Cle("EcnAffEleveLesElevesSelectionnesSupprimeDuGroupe"), "", gmConfirmation, mbOui | mbNon) != vcl::mrYes)
        return;
    // Links of pupils with marks in the group are closed at a date so that the marks keep their
    // membership; the others are deleted.
    std::vector<uint32_t> fermer, supprimer;
    {
        GardeTablesElevesParCours garde;
        TPositionSauvee gardeLiens(UniteRelationsGroupeEleve().Table());
        for (uint32_t eleve : ElevesSelectionnes()) {
            const auto ligne = LigneDeLEleve(eleve);
            if (!ligne || !RelationGroupeEleveTrouverDansPeriode(eleve, etat.Groupe, ligne->Entree, ligne->Sortie)) continue;
            const uint32_t lien = StockageNumeroRecordCourant(UniteRelationsGroupeEleve().Table());
            (NotesEcrans.DerniereDateGroupe(eleve, etat.Groupe, kAucuneNoteApres) > 0 ? fermer : supprimer).push_back(lien);
        }
    }
    // All the closed links get the same exit, taken from the group's last test and not from each
    // pupil's own marks.
    if (!fermer.empty()) RelationsGroupeEleveModifierSortie(fermer, NotesEcrans.DernierDevoirGroupe(etat.Groupe, kAucuneNoteApres));
    if (!supprimer.empty()) RelationsGroupeEleveSupprimer(supprimer);
    if (!fermer.empty() || !supprimer.empty()) {
        // The headcounts are updated on the current group, so it is made current first, and after
        // both kinds of change.
        TPositionSauvee garde(UniteGroupes().Table());
        if (StockageAllerAuRecord(UniteGroupes().Table(), etat.Groupe))
            GroupeMettreAJourEffectifs(PremierJourElevesParCours(), DernierJourElevesParCours());
    }
    ReconstruireEtResselectionner();
}

void ModifierDateEntreeClasseSelection() {
    if (!CommandeActive(GenreCoursElevesParCours::Classe)) return;
    LireSelection();
    const double f = PremierJourElevesParCours();
    // The entry may not fall after the earliest mark, which would otherwise lie outside the
    // membership.
    const double maximum = PremiereNoteDesSelectionnes(0);
    double date = EntreeCommune();
    // Nothing has been written yet, so giving up leaves the memberships as they were.
    if (!ChoisirEntree(date, true, f, maximum)) return;
    std::vector<uint32_t> relations;
    {
        GardeTablesElevesParCours garde;
        TPositionSauvee gardeRelations(UniteRelationsClasseEleve().Table());
        for (uint32_t eleve : ElevesSelectionnes())
            if (AllerAEleve(eleve) && RelationsClasseEleveTrouverDerniereAnnee())
                relations.push_back(StockageNumeroRecordCourant(UniteRelationsClasseEleve().Table()));
    }
    // The numbers are gathered first and changed together, so that the changes do not disturb the
    // search.
    if (!relations.empty()) ModifierDateDebutTableauRelationClasseEleve(relations, date);
    ReconstruireEtResselectionner();
}

void ModifierDateEntreeGroupeSelection() {
    if (!CommandeActive(GenreCoursElevesParCours::Groupe)) return;
    LireSelection();
    const double f = PremierJourElevesParCours(), z = DernierJourElevesParCours();
    // Raised to the latest class entry among the selected pupils, so that none enters the group
    // before his class: 45000 and 45030 give 45030.
    double minimum = f;
    {
        GardeTablesElevesParCours garde;
        for (uint32_t eleve : ElevesSelectionnes())
            if (const auto ligne = LigneDeLEleve(eleve); ligne && AllerAEleve(eleve))
                minimum = std::max(minimum, LireDateDebutClasseEleveALaDate(ligne->Entree));
    }
    // Here the marks of this group alone limit the date.
    const double maximum = PremiereNoteDesSelectionnes(etat.Groupe);
    double date = EntreeCommune();
    if (!ChoisirEntree(date, false, minimum, maximum)) return;
    std::vector<uint32_t> liens;
    {
        GardeTablesElevesParCours garde;
        TPositionSauvee gardeLiens(UniteRelationsGroupeEleve().Table());
        // The link is searched over the whole year, not by the dates of the row; the cursor is
        // left on it and its number kept.
        for (uint32_t eleve : ElevesSelectionnes())
            if (RelationGroupeEleveTrouverDansPeriode(eleve, etat.Groupe, f, z))
                liens.push_back(StockageNumeroRecordCourant(UniteRelationsGroupeEleve().Table()));
    }
    if (!liens.empty()) RelationsGroupeEleveModifierEntree(liens, date);
    ReconstruireEtResselectionner();
}

// ---- Module

void InitialiserElevesParCours() {
    // The set has to be made ready before the form or a refresh empties or fills it.
    LongSetInitialiser(etat.Selectionnes);
    TVueCoquille page;
    page.Activer = [](QWidget* h, int32_t) { AfficherListeElevesParCours(h); };
    page.Desactiver = MasquerListeElevesParCours;
    page.Actualiser = [](int32_t) { ActualiserListeElevesParCours(false); };
    page.Redimensionner = DisposerListeElevesParCours;
    InscrirePageDonneeProfesseur(kPageElevesProfesseurs, std::move(page));

    // Lets the timetable screens ask which kind of course is listed here without depending on this
    // form.
    EmploiDuTempsEcrans.ModeClasseElevesParCours = CoursDeClasseElevesParCours;
    EmploiDuTempsEcrans.ModeGroupeElevesParCours = CoursDeGroupeElevesParCours;

    struct CommandeElevesParCours {
        const char* Id;
        const char* Libelle;
        void (*Executer)();
        GenreCoursElevesParCours Genre;
    };
    // Commands are tied to one kind of course each, so the class ones and the group ones are not
    // active together.
    static const CommandeElevesParCours kCommandes[] = {
        {"CmdSupprimerDateSortieClasseSelectionEleve", "EcnAffListeElevesParCoursCmdSupprimerDateSortieClasse",
         SupprimerDateSortieClasseSelection, GenreCoursElevesParCours::Classe},
        {"CmdSupprimerDateSortieGroupeSelectionEleve", "EcnAffListeElevesParCoursCmdSupprimerDateSortieGroupe",
         SupprimerDateSortieGroupeSelection, GenreCoursElevesParCours::Groupe},
        {"CmdSupprimerEleveSelectionneDuGroupe", "EcnAffListeElevesParCoursCmdSupprimerElevesDuGroupe", SupprimerElevesSelectionnesDuGroupe,
         GenreCoursElevesParCours::Groupe},
        {"CmdModifierDateEntreeClasseSelectionEleve", "EcnAffListeElevesParCoursCmdModifierDateEntreeClasse",
         ModifierDateEntreeClasseSelection, GenreCoursElevesParCours::Classe},
        {"CmdModifierDateEntreeGroupeSelectionEleve", "EcnAffListeElevesParCoursCmdModifierDateEntreeGroupe",
         ModifierDateEntreeGroupeSelection, GenreCoursElevesParCours::Groupe},
    };
    // The five commands take the places 60 to 64 in the menu, in the order of the table.
    int32_t ordre = 60;
    for (const CommandeElevesParCours& k : kCommandes) {
        TCommandeCoquille c;
        c.Id = k.Id;
        c.Libelle = k.Libelle;
        c.Menu = "MenuEdition";
        c.Ordre = ordre++;
        // The plain function is copied into a callback of the expected form, whose argument is not
        // used.
        c.Executer = [f = k.Executer](int32_t) { f(); };
        c.Active = [g = k.Genre] { return CommandeActive(g); };
        RegistreCoquille().AjouterCommande(c);
    }
}

void FinaliserElevesParCours() {
    // The screen ends first, since its own release callback still uses the grid, the rows and the
    // selection. The state is reset last, when nothing it points to remains to be freed.
    ecranElevesParCours.Finaliser();
    LibererLignes();
    // Skipped when the set holds no storage.
    if (etat.Selectionnes.Valeurs) LongSetLiberer(etat.Selectionnes);
    etat = {};
}

} // namespace tvl
