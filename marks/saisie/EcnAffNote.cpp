// The marks screen and the typing of its marks and bonuses.
#include "marks/saisie/EcnAffNote.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QListWidget>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "controls/AdministrationPourEcrans.h"
#include "controls/EcranAncre.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/NotesPourEcrans.h"
#include "controls/RegistreCoquille.h"
#include "controls/VCLEdit.h"
#include "controls/VclDessin.h"
#include "controls/VclDialogue.h"
#include "controls/VclSaisie.h"
#include "marks/RefusDroits.h"
#include "marks/saisie/EcnDevoir.h"
#include "marks/saisie/EcnLstService.h"
#include "marks/saisie/EcnMessageNoteImpossible.h"
#include "marks/saisie/EcnOptionAffichageNote.h"
#include "objectdb/Traduction.h"
#include "people/ConteneurPages.h"
#include "people/FicheServices.h"
#include "people/ListesRessources.h"
#include "people/OngletsNotesOrientation.h"
#include "platform/vcl/Builder.h"
#include "recordstore/Stockage.h"
#include "tables/utilisateurs/ModeAcces.h"
#include "tables/utilisateurs/ConnexionEnseignant.h"
#include "tables/notes/ListeServices.h"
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
#include "tables/structure/TvlPeriodes.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/notes/TvlRelationDevoirService.h"
#include "tables/notes/TvlRelationEleveService.h"
#include "tables/personnes/TvlRelationGroupeEleve.h"
#include "tables/services/TvlRelationPeriodeService.h"
#include "tables/services/TvlService.h"

namespace tvl {

using namespace vcl;

// Not an owner: the destructor sets it back to null if it still points to the form being
// destroyed. Code that has opened an editor or a dialog reads it again afterwards, since the form
// may be gone by then.
TFicheAffichageNote* FicheAffichageNote = nullptr;
// Held outside the form, so that a form built later starts with the same test order, sub-service
// columns and sort column. FinaliserAffichageNotes puts the defaults back.
EtatAffichageNotes EtatNotes;

namespace {

// Grid row minus this count is the position in Grille.Ordre: grid row 3 is the first pupil shown,
// row 4 the second.
constexpr int kLignesTitreAN = 3;
// Without the line between rows: the layout counts kHauteurLigneAN + 1, so 20 pixels for a row.
constexpr int kHauteurLigneAN = 19;
// The low byte of a TColor is red: 0x000080FF reads as red 255, green 128, blue 0.
constexpr TColor kGrisClairAN = TColor(0x00E1E1E1);  // RGB(225, 225, 225)
constexpr TColor kGrisAN = TColor(0x00808080);
constexpr TColor kRoseAN = TColor(0x00DFBFFF);       // RGB(255, 191, 223)
constexpr TColor kOrangeAN = TColor(0x000080FF);     // RGB(255, 128, 0)
constexpr TColor kAlterneAN = TColor(0x00F4F4F4);
constexpr uint32_t kCentreAN = DT_CENTER | DT_VCENTER | DT_SINGLELINE;

// The periods' colours by rank in their scheme (first, second, third): light enough for the
// titles' blue text.
constexpr std::array<TColor, 3> kCouleursPeriodesAN = {TColor(0x00C8F0C8), TColor(0x00A0F0FF), TColor(0x00FFE0C0)};

// The widget the screen is docked in, not owned; null once undocked. DisposerAffichageNotes does
// nothing while it is null, and ClasseHoteAN then answers with the main window's class.
QWidget* gHoteAN = nullptr;
// The classes and groups lists tell no view of their picks: while docked, the screen follows them.
std::vector<QMetaObject::Connection> gSuiviRessourcesAN;

// The host of the program's one service sheet: however it goes (its screen freed, or its host
// window closed with it), it lets the sheet go first rather than take it along.
class TPanneauFicheServiceAN : public TVyxPanel {
public:
    using TVyxPanel::TVyxPanel;
    // A Qt widget deletes its children when it is destroyed, after this body has run, so the sheet
    // has to leave here. The parent test spares a sheet that another host has taken meanwhile.
    ~TPanneauFicheServiceAN() override {
        if (TFicheService* fs = FicheService(); fs && fs->parentWidget() == this) fs->Desancrer();
    }
};

TFicheAffichageNote* F_EcnAffNote() { return FicheAffichageNote; }
std::string T_EcnAffNote(const char* cle) { return TraduireCle(cle); }

// Covers the access mode and the administration's setting, not the service: code that enters marks
// also has to ask ServiceDuProfesseurConnecte.
bool SaisieNotesPermise() { return AccesEnModification() && AdministrationEcrans.AutoriseSaisieNotes(); }

// Answers true for whatever service when no individual teacher is connected, so true alone does
// not mean that the service has a teacher or that he is the connected one.
bool ServiceDuProfesseurConnecte(uint32_t service) {
    return !ProfesseurIndividuelConnecte() || ServiceEstDuProfesseurDe(service, ProfesseurConnecte);
}

// The result starts zeroed: if the record is not reached, the caller sees Classe 0 and Groupe 0
// instead of leftover values. Being a copy, it stays valid when the services' cursor moves on.
Service LireServiceAN(uint32_t numero) {
    Service s{};
    SurEnregistrement(UniteServices(), numero, [&] { s = ServiceCourant(); });
    return s;
}

std::string NomClasseAN(uint32_t classe) {
    std::string t;
    LireNomClasse(classe, t);
    return t;
}

std::string NomGroupeAN(uint32_t groupe) {
    std::string t;
    if (const auto lu = LireEnregistrement<Groupe>(groupe)) t = lu->Nom.Texte();
    return t;
}

// The pupils' net and raw averages, and the class's below them: wide enough for their titles.
constexpr int kLargeurMoyenneAN = 64;

// A text wider than its cell is cut one character at a time with "." appended.
std::string CouperAN(TCanvas& c, const std::string& texte, int largeur) {
    // A title "Notes" that is too wide becomes "Note.", then "Not.", until it fits; when not even
    // one letter fits beside the dot, "." is returned. pop_back removes one byte, so the text must
    // be in a single-byte encoding.
    std::string t = texte;
    if (c.TextWidth(t) <= largeur) return t;
    while (!t.empty() && c.TextWidth(t + ".") > largeur) t.pop_back();
    return t + ".";
}

// Brush, colour, size and style are all set, so that the title does not depend on what the canvas
// was last used for.
void TitreAN(TCanvas& c, TRect& r, const std::string& texte, int taille = 9) {
    c.Brush.Color = clBtnFace;
    c.FillRect(r);
    c.Font.SetColor(clBlue);
    c.Font.SetSize(taille);
    c.Font.SetStyle(0);
    DessinerTexteCellule(c, r, 1, 0, CouperAN(c, texte, r.Width() - 2), kCentreAN);
}

// The opening bracket written by the text functions is the signal for grey: "(12,50)" is drawn
// grey, "12,50" black. A change to that notation in the texts has to be made here too.
void CelluleMoyenneAN(TCanvas& c, TRect& r, const std::string& texte, TColor fond = kGrisClairAN) {
    c.Brush.Color = fond;
    c.FillRect(r);
    c.Font.SetStyle(fsBold);
    c.Font.SetSize(8);
    c.Font.SetColor(!texte.empty() && texte.front() == '(' ? kGrisAN : clBlack);
    DessinerTexteCellule(c, r, 1, 0, texte, kCentreAN);
}

// The test's link through which the pupil is concerned: its service has the row's class.
bool LienDuDevoirPourLigne(uint32_t devoir, const LigneEleveGrille& l, RelationDevoirService& lien) {
    bool trouve = false;
    SurEnregistrement(UniteTableDevoirs(), devoir, [&] {
        // The visitor is a plain function with a void* argument and can capture nothing, so what
        // it needs travels through c. The pointers lead to this call's own variables and are good
        // for the length of the walk.
        struct Cherche {
            const LigneEleveGrille* Ligne;
            RelationDevoirService* Lien;
            bool* Trouve;
        } c{&l, &lien, &trouve};
        PourChaqueRelationDevoirServiceDuDevoir(
            [](void* d) {
                auto& c = *static_cast<Cherche*>(d);
                const RelationDevoirService r = RelationDevoirServiceCourante();
                const Service s = LireServiceAN(r.Service);
                // For a row of class 12, a link service of class 12 fits, one of class 9 does not,
                // and one with a group but no class fits whatever the row's class. Membership of
                // the group is not checked here; GrilleMouseDown does it at the test's date.
                if (s.Classe == c.Ligne->Classe || (s.Classe == 0 && s.Groupe != 0)) {
                    *c.Lien = r;
                    *c.Trouve = true;
                    return true;
                }
                return false;
            },
            &c);
    });
    // On false the caller's lien is left as it was, which is why the callers read it only after a
    // true.
    return trouve;
}

void RefuserEcnAffNote(const char* cle) { AfficherMessage(true, T_EcnAffNote(cle), "", gmSimple, mbOK); }

// A mark or a bonus is written only under the right to enter marks, a teacher only in his own
// services, whatever opened the entry: the grid's editors were given when it was built.
bool RefuserSaisieNoteService(uint32_t service) {
    // True means refused: the caller then sets continuer to false and returns before it opens an
    // editor.
    return RefuserSansDroit(SaisieNotesPermise() && ServiceDuProfesseurConnecte(service), "EcnAffNoteSaisieNonAutorisee");
}

// Marking turned off for the service in the period: its link there says so (no link, no verdict).
bool NotationInactive(uint32_t service, uint32_t periode) {
    // The link is looked up under the number ServicePorteurDeLiens gives, which need not be the
    // service passed in. The search moves the cursor of the links table, hence the saved position
    // declared before it.
    TTableStockage* t = UniteRelationsPeriodeService().Table();
    if (!t || periode == 0) return false;
    TPositionSauvee position(t);
    return ChercherRelationPeriodeService(periode, ServicePorteurDeLiens(service)) && !RelationPeriodeServiceCourante().PeriodeActive;
}

} // namespace

// rang counts from 1 and is clamped, so 0 gives the first colour and 7 the third instead of
// reading outside the array.
TColor CouleurPeriodeNotes(int rang) { return kCouleursPeriodesAN[size_t(std::clamp(rang, 1, 3) - 1)]; }

// ---- The form ---------------------------------------------------------------------------------------

TFicheAffichageNote::TFicheAffichageNote() {
    // The bounds given in this constructor are starting values: DisposerGrilleNotes computes them
    // again from the size of PanelNote, the part of the form that gets docked in the host.
    SetName("FicheAffichageNote");
    SetBounds(0, 0, 1000, 600);
    PanelNote = vcl::Child<TVyxPanel>(this, "PanelNote").Bounds(0, 0, 1000, 600);
    PanelTitre = vcl::Child<TVyxPanel>(PanelNote, "PanelTitre").Bounds(5, 0, 990, 20);
    BtnCreer = vcl::Child<TButton>(PanelTitre, "BtnCreer").Caption(T_EcnAffNote("EcnAffNotesBtnCreer")).Bounds(0, 0, 110, 20);
    BtnCreer->setVisible(SaisieNotesPermise());
    PanelTitreNote = vcl::Child<TVyxPanel>(PanelTitre, "PanelTitreNote").Bounds(115, 0, 560, 20);
    PanelTitreNote->CoupeALaFin = true;
    FixerTitreNote({T_EcnAffNote("EcnAffNotesLesServices"), T_EcnAffNote("EcnAffNotesLesServices"), T_EcnAffNote("EcnAffNotesLesServices")});
    // The shared click handler reads the wanted order from Tag, 1 for chronological and 0 for the
    // reverse, so the two tags have to stay on their buttons.
    BtnOrdreChronologique =
        vcl::Child<TButton>(PanelTitre, "BtnOrdreChronologique").Caption("<").Tag(1).Hint(T_EcnAffNote("EcnAffNotesAfficherOrdreChrono"));
    BtnOrdreChronologiqueInverse = vcl::Child<TButton>(PanelTitre, "BtnOrdreChronologiqueInverse").Caption(">").Tag(0)
                                       .Hint(T_EcnAffNote("EcnAffNotesAfficherOrdreNonChrono"));
    // Auto-exclusive checkable buttons of one parent behave as a radio pair: pressing one releases
    // the other. The setChecked calls below bring the pair to the order kept in EtatNotes.
    for (TButton* b : {BtnOrdreChronologique, BtnOrdreChronologiqueInverse}) {
        b->setCheckable(true);
        b->setAutoExclusive(true);
    }
    BtnOrdreChronologique->setChecked(EtatNotes.OrdreChronologique);
    BtnOrdreChronologiqueInverse->setChecked(!EtatNotes.OrdreChronologique);
    BtnOrdreChronologique->SetBounds(680, 0, 24, 20);
    BtnOrdreChronologiqueInverse->SetBounds(705, 0, 24, 20);
    BtnParametresAffichage = vcl::Child<TButton>(PanelTitre, "BtnParametresAffichage").Caption("...")
                                 .Hint(T_EcnAffNote("EcnAffNoteChangerLesColonnes")).Bounds(735, 0, 24, 20);
    BtnOutil = vcl::Child<TButton>(PanelTitre, "BtnOutil").Caption(T_EcnAffNote("EcnAffNoteParametres")).Hint(T_EcnAffNote("EcnAffNotesAfficherParam"))
                   .With([](TButton* b) { b->setCheckable(true); }).Bounds(765, 0, 90, 20);
    // The button has a panel of its own because the panel is what a refresh shows or hides, and
    // what the layout of the title bar skips while hidden.
    PanelAfficherColonnesSousServices = vcl::Child<TVyxPanel>(PanelTitre, "PanelAfficherColonnesSousServices").Bounds(860, 0, 24, 20);
    PanelAfficherColonnesSousServices->Hide();
    BtnAfficherColonnesSousServices =
        vcl::Child<TButton>(PanelAfficherColonnesSousServices, "BtnAfficherColonnesSousServices")
            .Caption(EtatNotes.ColonnesSousServices ? "<<" : ">>")
            .Hint(T_EcnAffNote(EtatNotes.ColonnesSousServices ? "EcnAffNotesDesafficherColonnesSS" : "EcnAffNotesAfficherColonnesSS"))
            .Bounds(0, 0, 24, 20);

    PanelGrilleNote = vcl::Child<TVyxPanel>(PanelNote, "PanelGrilleNote");
    ListeEleves = vcl::Child<TVyxSortedStringList>(PanelGrilleNote, "ListeEleves");
    // One sort key, numbered 1: the same 1 is passed wherever the sort column is read or set.
    ListeEleves->SetNombreTris(1);
    ListeEleves->DefinirLibelleTri(1, T_EcnAffNote("TvlConstTri"));
    auto* l = ListeEleves->Liste;
    l->SetDefaultRowHeight(kHauteurLigneAN);
    l->SetVyxOptions(AvecModification);
    l->SetFixedRows(kLignesTitreAN);
    ListeMoyennes = vcl::Child<TVyxStringList>(PanelGrilleNote, "ListeMoyennes");
    ListeMoyennes->SetDefaultRowHeight(kHauteurLigneAN);
    ListeMoyennes->SetVyxOptions(0);
    // With no title row the strip's only row is row 0, the one RepeindreLigneEtBande asks to
    // repaint.
    ListeMoyennes->SetFixedRows(0);
    PanelMoyenneClasse = vcl::Child<TVyxPanel>(PanelGrilleNote, "PanelMoyenneClasse").Caption(T_EcnAffNote("EcnAffNoteMoyenneClasse") + " ");
    LabelMessage = vcl::Child<TLabel>(PanelGrilleNote, "LabelMessage");
    StatusBarInfos = vcl::Child<TVyxPanel>(PanelGrilleNote, "StatusBarInfos");
    StatusTexte = vcl::Child<TLabel>(StatusBarInfos, "StatusTexte").Caption(T_EcnAffNote("EcnAffNoteStatusNotationPossible"));
    StatusDevoir = vcl::Child<TLabel>(StatusBarInfos, "StatusDevoir");
    StatusDevoir->Font().SetColor(clBlue);
    PanelOptions = vcl::Child<TVyxPanel>(PanelNote, "PanelOptions");
    PanelOptions->Hide();
    PanelOptionsTop = vcl::Child<TVyxPanel>(PanelOptions, "PanelOptionsTop");
    BtnDetacher = vcl::Child<TButton>(PanelOptionsTop, "BtnDetacher").Caption("^").Hint(T_EcnAffNote("EcnAffNoteDetacherOutils"));
    PanelOptionsClient = vcl::Child<TPanneauFicheServiceAN>(PanelOptions, "PanelOptionsClient");
    auto* lo = new QVBoxLayout(PanelOptionsClient);
    lo->setContentsMargins(0, 0, 0, 0);
    // the sheet docks itself in or leaves on its own (its own button, closing its window)
    PanelOptionsClient->installEventFilter(this);
    PanelMessage = vcl::Child<TVyxPanel>(PanelNote, "PanelMessage");
    PanelMessage->Hide();
    SBMessage = vcl::Child<TLabel>(PanelMessage, "SBMessage");
    CBTitreEleve = vcl::Child<QComboBox>(PanelGrilleNote, "CBTitreEleve");
    CBTitreEleve->hide();
    // the program's sheet is made at start-up; a window mounted without it gets it here
    CreerFicheService();
    // CreerFicheService has just run, so the sheet is read here without the null test made
    // elsewhere.
    BtnOutil->setChecked(FicheService()->ParametresVisibles());

    // The list's rows are the work table's rows in display order.
    const auto aller = [this](TObject*, TListCoord c) { return AllerALaLigne(c.Y); };
    // Both moves go through AllerALaLigne, so that the list, Grille.LigneCourante and the pupils'
    // table all stand on the same pupil.
    ListeEleves->SurAccederAuPremier = aller;
    ListeEleves->SurAvancer = aller;
    // While an entry is in progress the selection is refused: the row being typed must not change
    // under its editor.
    ListeEleves->SurRequeteSelection = [](TObject*, TListCoord) { return !TesterSaisieEnCours(); };
    // A new mark can change the value the rows are sorted on. The entry functions do not compute
    // the sort keys themselves, so the order is brought up to date when the list says the edit is
    // over.
    ListeEleves->SurTerminerEdition = [this](TVyxCustomList*) {
        CalculerClesTriGrilleNotes();
        ListeEleves->Invalidate();
    };
    ListeEleves->SurTrierColonnes = [this](TObject*, TypeTrisChanges) {
        EtatNotes.NomColonneTri = ListeEleves->LireColonneTri(1);
        // The list counts its columns from 1 and ColonneTri from 0, hence the - 1. The name is
        // what EtatNotes keeps, since a column's number shifts with the count of sub-services.
        Grille.ColonneTri = ListeEleves->LireNumeroColonne(EtatNotes.NomColonneTri) - 1;
        CalculerClesTriGrilleNotes();
        ListeEleves->Invalidate();
    };
    l->OnMouseDown = [this](TObject*, TMouseButton b, TShiftState s, int x, int y) { GrilleMouseDown(b, s, x, y); };
    l->OnMouseMove = [this](TObject*, TShiftState s, int x, int y) { GrilleMouseMove(s, x, y); };
    l->OnMouseLeave = [this](TObject*) { StatusDevoir->SetCaption(""); };

    // Every command first ends an entry in progress, and does nothing more when one was.
    BtnCreer->OnClick = [this](TObject*) {
        if (TerminerSaisieEnCours(false)) return;
        // The dialog can create a test for the service shown; anything but mrOk leaves the grid as
        // it is and saves a rebuild.
        if (Service != 0 && CreerDevoirParFiche(Service) == mrOk) ActualiserAffichageNotes();
    };
    const auto chrono = [](TObject* o) {
        if (TerminerSaisieEnCours(false)) return;
        auto* b = dynamic_cast<TButton*>(o);
        const bool voulu = b && b->Tag > 0;
        // A click on the button that is already down asks for the order in force, so nothing is
        // rebuilt.
        if (voulu == EtatNotes.OrdreChronologique) return;
        EtatNotes.OrdreChronologique = voulu;
        ActualiserAffichageNotes();
    };
    BtnOrdreChronologique->OnClick = chrono;
    BtnOrdreChronologiqueInverse->OnClick = chrono;
    BtnAfficherColonnesSousServices->OnClick = [this](TObject*) {
        if (TerminerSaisieEnCours(false)) return;
        // The wish is written in both places because a refresh shows the columns only when
        // EtatNotes and OptionsNotes agree: with one of them left false they would stay hidden.
        EtatNotes.ColonnesSousServices = !EtatNotes.ColonnesSousServices;
        OptionsNotes.ColonnesSousServices = EtatNotes.ColonnesSousServices;
        BtnAfficherColonnesSousServices->SetCaption(EtatNotes.ColonnesSousServices ? "<<" : ">>");
        BtnAfficherColonnesSousServices->SetHint(
            T_EcnAffNote(EtatNotes.ColonnesSousServices ? "EcnAffNotesDesafficherColonnesSS" : "EcnAffNotesAfficherColonnesSS"));
        ActualiserAffichageNotes();
    };
    // The tools button and the detach button do not end an entry in progress.
    BtnOutil->OnClick = [this](TObject*) {
        // The sheet's flag has to be set before ActualiserMessageNotes, which sets the button back
        // from ParametresVisibles; otherwise the click would be undone. The layout comes last
        // because it reads whether PanelOptions is hidden.
        if (TFicheService* fs = FicheService()) fs->FixerParametresVisibles(BtnOutil->isChecked());
        PlacerFicheService();
        ActualiserMessageNotes();
        DisposerGrilleNotes();
    };
    BtnDetacher->OnClick = [this](TObject*) {
        TFicheService* fs = FicheService();
        if (!fs) return;
        PanelOptions->Hide();
        // its host stays this screen: it shows as its own window and comes back here when docked
        fs->FixerDetachee(true);
        if (!ficheServiceIci_) fs->Ancrer(PanelOptionsClient);
        // Even as a separate window the sheet counts as held by this screen, so that
        // RetirerFicheService lets it go when the screen leaves.
        ficheServiceIci_ = true;
        DisposerGrilleNotes();
    };
    // Grid and strip drive each other's horizontal scrolling; AlignerDefilement stops the echo
    // between the two handlers.
    ListeEleves->OnTopLeftChanged = [this](TObject*) { AlignerDefilement(false); };
    ListeMoyennes->OnTopLeftChanged = [this](TObject*) { AlignerDefilement(true); };
    BtnParametresAffichage->OnClick = [this](TObject*) {
        AfficherOptionsAffichageNotes(PanelAfficherColonnesSousServices->isVisible());
        ActualiserAffichageNotes();
    };
}

TFicheAffichageNote::~TFicheAffichageNote() {
    // the program's one sheet outlives this screen
    PanelOptionsClient->removeEventFilter(this);
    // The event filter is removed first, so the child's departure caused here does not queue
    // another layout. The sheet has to go now, before the panel that may hold it is deleted with
    // the form.
    RetirerFicheService();
    // The two globals are cleared only if they still point here, so that a form which has taken
    // them over keeps them.
    if (GrilleNotesCourante == &Grille) GrilleNotesCourante = nullptr;
    if (FicheAffichageNote == this) FicheAffichageNote = nullptr;
}

// The reverse of AllerALaLigne: with Ordre {2, 0, 1}, row index 0 is found at position 1 and gives
// grid row 4. A row that is not in Ordre gives -1.
int TFicheAffichageNote::LigneGrilleDe(size_t ligne) const {
    for (size_t i = 0; i < Grille.Ordre.size(); ++i)
        if (Grille.Ordre[i] == ligne) return int(i) + kLignesTitreAN;
    return -1;
}

// Painters, mouse handlers and editors call this before they read Grille.LigneCourante. With Ordre
// {2, 0, 1}, grid row 4 is position 1 and makes row 0 current. Title rows and rows past the end
// return false and change nothing; if the pupil's record is not reached the answer is false too,
// but LigneCourante has already moved.
bool TFicheAffichageNote::AllerALaLigne(int ligneGrille) {
    const int i = ligneGrille - kLignesTitreAN;
    if (i < 0 || size_t(i) >= Grille.Ordre.size()) return false;
    Grille.LigneCourante = Grille.Ordre[size_t(i)];
    return StockageAllerAuRecord(UniteEleves().Table(), Grille.Lignes[Grille.LigneCourante].Eleve);
}

// Counted from 1 and with the hidden columns included, so showing or hiding a column does not
// change it. With two sub-services the tests start at 13. A column inserted before them in
// ConstruireColonnesNotes has to be added here.
int TFicheAffichageNote::NumeroPremiereColonneDevoir() const {
    // name, class, rank, count, net, raw, the sub-services, three periods, bonus, then the tests
    return 11 + int(Grille.SousServices.size());
}

// With two sub-services, number 14 gives 1, the second test, and number 12, the bonus, gives -1.
// Callers take a negative answer as "not a test".
int TFicheAffichageNote::ColonneDevoirDuNumero(int numero) const {
    const int i = numero - NumeroPremiereColonneDevoir();
    return i >= 0 && size_t(i) < Grille.Colonnes.size() ? i : -1;
}

// Rebuilds the grid's columns in the fixed order that NumeroPremiereColonneDevoir relies on, then
// hides those not wanted, counts the fixed ones, restores the sort and sets the rows. The painters
// keep indexes into Grille rather than data, so this has to run again whenever the grid was built
// anew or emptied.
void TFicheAffichageNote::ConstruireColonnesNotes() {
    TVyxSortedStringList* l = ListeEleves;
    l->SupprimerColonnes();
    const bool edition = SaisieNotesPermise() && ServiceDuProfesseurConnecte(Service);
    const bool avecDevoirs = !Grille.Colonnes.empty();
    // texte is called at each painting, not when the column is made, so a title such as the number
    // of pupils follows the grid by itself.
    const auto titre = [](std::function<std::string()> texte, int taille = 9) {
        // one text over the three title rows: each row paints its part of it
        return [texte, taille](TVyxCustomList* liste, int, int row, TRect& r, TListVyxDrawState) {
            auto& c = liste->Canvas();
            c.Brush.Color = clBtnFace;
            c.FillRect(r);
            if (row != 1) return;
            c.Font.SetColor(clBlue);
            c.Font.SetSize(taille);
            c.Font.SetStyle(0);
            DessinerTexteCellule(c, r, 1, 0, CouperAN(c, texte(), r.Width() - 2), kCentreAN);
        };
    };
    // The drawn row is made current first because texte reads Grille.LigneCourante; a row that is
    // refused is left unpainted. Painting therefore moves LigneCourante and the pupils' cursor, so
    // code that opens an editor must keep its own row index. Averages look the same whether
    // selected or not.
    const auto cellule = [this](std::function<std::string()> texte, bool moyenne) {
        return [this, texte, moyenne](TVyxCustomList* liste, int, int row, TRect& r, TListVyxDrawState etat) {
            if (!AllerALaLigne(row)) return;
            auto& c = liste->Canvas();
            if (moyenne) return CelluleMoyenneAN(c, r, texte());
            const bool choisie = etat & gdSelected;
            c.Brush.Color = choisie ? clActiveCaption : clBtnFace;
            c.FillRect(r);
            c.Font.SetColor(choisie ? clWhite : clBlack);
            c.Font.SetStyle(fsBold);
            c.Font.SetSize(9);
            DessinerTexteCellule(c, r, 2, 0, CouperAN(c, texte(), r.Width() - 4), DT_LEFT | DT_VCENTER | DT_SINGLELINE);
        };
    };
    // A name for the member, not a copy: the painters that capture it read the live grid for as
    // long as the form exists.
    const GrilleNotes& g = Grille;
    l->AjouterColonne("NomEleveAffNote", 120,
                      titre([&g] {
                          return g.Lignes.size() == 1 ? T_EcnAffNote("EcnAffNoteLEleve")
                                                      : std::to_string(g.Lignes.size()) + " " + T_EcnAffNote("TvlConstEleves");
                      }),
                      nullptr, cellule([&g] { return TexteNomEleveLigne(g.Lignes[g.LigneCourante]); }, false), nullptr, "");
    l->AjouterColonne("NomClasseAffNote", 50,
                      titre([&g] { return T_EcnAffNote(g.Lignes.size() == 1 ? "TvlConstClasse" : "TvlConstClasses"); }), nullptr,
                      cellule([&g] { return TexteClasseLigne(g.Lignes[g.LigneCourante]); }, false), nullptr, "");
    l->AjouterColonne("ClassementAffNote", 50, titre([] { return T_EcnAffNote("EcnAffNoteClassement"); }), nullptr,
                      cellule(
                          [&g] {
                              const LigneEleveGrille& x = g.Lignes[g.LigneCourante];
                              return NoteEstNumerique(x.MoyenneBrute) && x.Rang > 0 ? std::to_string(x.Rang) : std::string("-");
                          },
                          false),
                      nullptr, "");
    // Read once, so title and hint match the option at the time of the build. A changed option
    // shows after the refresh that follows the options dialog.
    const bool surMoyenne = OptionsNotes.NbNotesSupMoyenneClasse;
    l->AjouterColonne("NbNotesAffNote", 50,
                      titre([surMoyenne] { return T_EcnAffNote(surMoyenne ? "EcnAffNoteNbNotesSupMoyenneClasse" : "EcnAffNoteNbNotesSupDix"); }),
                      nullptr,
                      cellule(
                          [&g] {
                              const LigneEleveGrille& x = g.Lignes[g.LigneCourante];
                              return NoteEstNumerique(x.MoyenneBrute) ? std::to_string(x.NombreNotes) : std::string("-");
                          },
                          false),
                      nullptr, T_EcnAffNote(surMoyenne ? "EcnAffNoteNbNotesSupMoyClasse" : "EcnAffNoteNbNotesSup"));
    l->AjouterColonne("MoyNetteEleve", kLargeurMoyenneAN, titre([] { return T_EcnAffNote("EcnAffNoteMoyNette"); }), nullptr,
                      cellule([&g] { return TexteMoyenneNetteLigne(g); }, true), nullptr,
                      T_EcnAffNote(g.ModeAnnee ? "EcnAffNoteHintMNette1" : "EcnAffNoteHintMNette"));
    l->AjouterColonne("MoyBruteEleve", kLargeurMoyenneAN, titre([] { return T_EcnAffNote("EcnAffNoteMoyenneBrute"); }), nullptr,
                      cellule([&g] { return TexteMoyenneBruteLigne(g); }, true), nullptr,
                      T_EcnAffNote(g.ModeAnnee ? "EcnAffNoteHintMBrute1" : "EcnAffNoteHintMBrute"));
    for (size_t i = 0; i < g.SousServices.size(); ++i) {
        // The index leads the name, as in "0SousService", and the strip names its own column
        // alike; the loop that shows or hides these columns forms the same name again.
        l->AjouterColonne(std::to_string(i) + "SousService", 50,
                          [&g, i](TVyxCustomList* liste, int, int row, TRect& r, TListVyxDrawState) {
                              const std::string t = row == 0   ? T_EcnAffNote("EcnAffNoteMoySousService")
                                                    : row == 1 ? TexteNomSousService(i, g)
                                                               : TexteCoefficientSousService(i, g);
                              TitreAN(liste->Canvas(), r, t, 8);
                          },
                          nullptr, cellule([&g, i] { return TexteMoyenneSousServiceLigne(i, g); }, true), nullptr, "");
    }
    // Genre 2 is the scheme with two periods, whose titles take the keys in S; in the other
    // schemes the first two periods take the keys in T.
    const bool semestres = GenrePeriodesCalcul(ContexteCalculAffiche(), LireServiceAN(Service).Classe) == 2;
    // first period first in chronological order, third first otherwise, like the tests
    const std::array<int, 3> ordrePeriodes = EtatNotes.OrdreChronologique ? std::array<int, 3>{1, 2, 3} : std::array<int, 3>{3, 2, 1};
    for (int p : ordrePeriodes) {
        const std::string cle = p == 3 ? "EcnAffNoteMoyT3" : (semestres ? "EcnAffNoteMoyS" : "EcnAffNoteMoyT") + std::to_string(p);
        // on the period's colour; its coefficient under the name when the periods weigh differently
        const auto titrePeriode = [&g, p, cle](TVyxCustomList* liste, int, int row, TRect& r, TListVyxDrawState) {
            auto& c = liste->Canvas();
            // The colour goes with the period and not with its place: when the order is reversed,
            // the first period moves to the right but keeps its colour.
            c.Brush.Color = kCouleursPeriodesAN[size_t(p - 1)];
            c.FillRect(r);
            c.Font.SetColor(clBlue);
            c.Font.SetSize(9);
            c.Font.SetStyle(0);
            if (row == 1) DessinerTexteDansMarges(c, r, 1, 0, CouperAN(c, T_EcnAffNote(cle.c_str()), r.Width() - 2), kCentreAN);
            if (row == 2 && g.CoefficientsDifferents)
                DessinerTexteDansMarges(c, r, 1, 0, FormaterNombre(NoteEnReel(g.CoefficientsPeriodes[size_t(p - 1)]), 2, SeparateurDecimal),
                                     kCentreAN);
        };
        l->AjouterColonne("MoyT" + std::to_string(p) + "AffNote", 50, titrePeriode, nullptr,
                          cellule([&g, p] { return TexteMoyennePeriodeLigne(p, g); }, true), nullptr, "");
    }
    l->AjouterColonne("BONUSAffNote", 50, titre([] { return T_EcnAffNote("EcnAffNoteBonus"); }), nullptr,
                      [this](TVyxCustomList* liste, int, int row, TRect& r, TListVyxDrawState etat) {
                          // A bonus belongs to the drawn row's pupil, so the row is made current
                          // first, as in the other cells. The cell stays white when selected and
                          // shows the selection by bold text.
                          if (!AllerALaLigne(row)) return;
                          auto& c = liste->Canvas();
                          c.Brush.Color = clWhite;
                          c.FillRect(r);
                          c.Font.SetColor(clBlack);
                          c.Font.SetStyle((etat & gdSelected) ? fsBold : 0);
                          DessinerTexteCellule(c, r, 1, 0, TexteBonusLigne(Grille.Lignes[Grille.LigneCourante]), kCentreAN);
                      },
                      edition && avecDevoirs
                          ? TEditionColonne([](TVyxCustomList* liste, int col, int row, TypeToucheDeValidation& t, bool& c) {
                                // The list hands over the key before the flag to go on, while the
                                // entry functions take the flag first: hence the swap of the last
                                // two arguments, here and for the marks.
                                SaisirBonusCellule(liste, col, row, c, t);
                            })
                          : TEditionColonne(),
                      "");
    // Goes into the column's name only: with the raw average shown the third test is named "7",
    // without it "6", and the strip uses one less. The way from a column to its test goes through
    // the column number, not this name.
    const int decalage = AfficherBrute ? 5 : 4;
    for (size_t i = 0; i < g.Colonnes.size(); ++i) {
        const auto titreDevoir = [this, i](TVyxCustomList* liste, int, int row, TRect& r, TListVyxDrawState) {
            auto& c = liste->Canvas();
            // The painter holds an index while the grid may have been emptied since the columns
            // were made; without this test it would read past the end.
            if (i >= Grille.Colonnes.size()) return;
            const ColonneDevoirGrille& d = Grille.Colonnes[i];
            c.Brush.Color = clWhite;
            c.FillRect(r);
            c.Font.SetSize(8);
            c.Font.SetColor(clBlue);
            c.Font.SetStyle(0);
            if (row == 0) {
                DessinerTexteCellule(c, r, 1, 0, TexteDateColonne(d), kCentreAN);
                if (d.Verrouille) {
                    c.Brush.Color = clRed;
                    c.FillRect(Rect(r.Left + 1, r.Top + 1, r.Left + 20, r.Top + 5));
                }
                // One mark for two facts: lime wins over orange when a test is both a bonus and
                // optional. The lock has its own red mark at the left, so it can show along with
                // either.
                if (d.Facultatif || d.Bonus) {
                    c.Brush.Color = d.Bonus ? clLime : kOrangeAN;
                    c.FillRect(Rect(r.Right - 20, r.Top + 1, r.Right - 1, r.Top + 5));
                }
            } else if (row == 1) {
                std::string nom;
                bool sous = false;
                uint32_t matiere = 0;
                SurEnregistrement(UniteServices(), d.Service, [&] {
                    nom = LibelleService();
                    sous = !ServiceCourant().Principal;
                    matiere = ServiceDonnerMatiere();
                });
                // framed in the service's colour
                c.Brush.Color = TColor(LireCouleurMatiere(matiere));
                // Four bands of 2 pixels make the frame over the white cell, and the name is cut
                // to 4 pixels less than the cell so that it fits between the side bands.
                c.FillRect(Rect(r.Left, r.Top, r.Right, r.Top + 2));
                c.FillRect(Rect(r.Left, r.Bottom - 2, r.Right, r.Bottom));
                c.FillRect(Rect(r.Left, r.Top, r.Left + 2, r.Bottom));
                c.FillRect(Rect(r.Right - 2, r.Top, r.Right, r.Bottom));
                c.Font.SetStyle(sous ? fsItalic : 0);
                DessinerTexteDansMarges(c, r, 1, 0, CouperAN(c, nom, r.Width() - 4), kCentreAN);
            } else {
                if (Grille.ModeAnnee) {
                    // over the year, in the colours of the test's periods, side by side
                    std::vector<TColor> couleurs;
                    for (size_t p = 0; p < 3; ++p)
                        if (d.DansPeriode[p]) couleurs.push_back(kCouleursPeriodesAN[p]);
                    const int n = int(couleurs.size());
                    // Multiplying before dividing makes each band start where the last one ended,
                    // without a gap: a 40-pixel cell with three periods is cut at 13 and 26 and
                    // ends at 40. With no period the loop does not run, so nothing is divided by
                    // 0.
                    for (int k = 0; k < n; ++k) {
                        c.Brush.Color = couleurs[size_t(k)];
                        c.FillRect(Rect(r.Left + r.Width() * k / n, r.Top, r.Left + r.Width() * (k + 1) / n, r.Bottom));
                    }
                }
                // The decimals appear only for a coefficient with hundredths, and the scale only
                // when it is not twenty: coefficient 2 on a scale of 10 reads "2 - /10".
                std::string t = FormaterNombre(NoteEnReel(d.Coefficient), NoteCentiemes(d.Coefficient) ? 2 : 0, SeparateurDecimal);
                if (d.Bareme != kNoteVingt) t += " - /" + FormaterNombre(NoteEnReel(d.Bareme), 0, SeparateurDecimal);
                DessinerTexteDansMarges(c, r, 1, 0, t, kCentreAN);
            }
        };
        const auto celluleDevoir = [this, i](TVyxCustomList* liste, int, int row, TRect& r, TListVyxDrawState etat) {
            if (!AllerALaLigne(row) || i >= Grille.Colonnes.size()) return;
            auto& c = liste->Canvas();
            const LigneEleveGrille& x = Grille.Lignes[Grille.LigneCourante];
            // The marks belong to the row, so their number is checked apart from the number of
            // columns.
            if (i >= x.Notes.size()) return;
            const std::string t = TexteNoteCellule(i, Grille);
            c.Font.SetSize(9);
            // A cell without text has two looks: light grey with "?" for kNoteSansValeurEncore,
            // the value for which SaisirNoteCellule opens no editor, and plain dark grey for the
            // rest.
            if (!t.empty()) {
                c.Brush.Color = (row - kLignesTitreAN) % 2 ? kAlterneAN : clWhite;
                c.FillRect(r);
                // MeilleureNote and PireNote count the tests from 1, so column 0 is compared as 1.
                // The bold is given only if the best or worst mark has a weight other than one,
                // that is, when it counts differently from the others.
                const int rang = int(i) + 1;
                const bool gras = (rang == x.MeilleureNote && Grille.PoidsMeilleure != kNoteUn) ||
                                  (rang == x.PireNote && Grille.PoidsPire != kNoteUn);
                c.Font.SetStyle(gras ? fsBold : 0);
                c.Font.SetColor(t.front() == '(' ? kGrisAN : clBlack);
                DessinerTexteCellule(c, r, 1, 0, t, kCentreAN);
            } else if (x.Notes[i] == kNoteSansValeurEncore) {
                c.Brush.Color = kGrisClairAN;
                c.FillRect(r);
                c.Font.SetSize(6);
                c.Font.SetStyle(fsBold);
                c.Font.SetColor(clBlack);
                c.TextOut(r.Left + r.Width() / 2 + 4, r.Top + 3, "?");
            } else {
                c.Brush.Color = kGrisAN;
                c.FillRect(r);
            }
            // Two black lines show the selection instead of a new background, so the greys and the
            // row colours keep their meaning.
            if (etat & gdSelected) {
                c.Pen.Color = clBlack;
                c.MoveTo(r.Left, r.Top);
                c.LineTo(r.Right, r.Top);
                c.MoveTo(r.Left, r.Bottom - 1);
                c.LineTo(r.Right, r.Bottom - 1);
            }
        };
        l->AjouterColonne(std::to_string(i + size_t(decalage)), 40, titreDevoir, nullptr, celluleDevoir,
                          edition ? TEditionColonne([](TVyxCustomList* liste, int col, int row, TypeToucheDeValidation& t, bool& c) {
                              SaisirNoteCellule(liste, col, row, c, t);
                          })
                                  : TEditionColonne(),
                          "");
    }
    // What is shown.
    l->AfficherColonneNommee("NomClasseAffNote", Grille.ColonneClasse);
    // Rank and count depend on the options alone; the columns that follow also need at least one
    // test. The count of fixed columns below repeats these conditions.
    l->AfficherColonneNommee("ClassementAffNote", OptionsNotes.Classement);
    l->AfficherColonneNommee("NbNotesAffNote", OptionsNotes.NbNotesSupDix || OptionsNotes.NbNotesSupMoyenneClasse);
    l->AfficherColonneNommee("MoyBruteEleve", AfficherBrute);
    for (size_t i = 0; i < g.SousServices.size(); ++i) l->AfficherColonneNommee(std::to_string(i) + "SousService", avecDevoirs);
    for (int p = 1; p <= 3; ++p)
        l->AfficherColonneNommee("MoyT" + std::to_string(p) + "AffNote", avecDevoirs && ColonnesPeriodes[size_t(p - 1)]);
    l->AfficherColonneNommee("BONUSAffNote", avecDevoirs && ColonneBonus);
    // Counts the shown columns that stand before the tests: name and net average, plus one for
    // each other column in view. With raw average, class and two sub-services over some tests that
    // makes 2 + 1 + 1 + 2 = 6. The conditions must match the calls just above; otherwise a test
    // would be fixed or an average would scroll away.
    int fixes = 2 + (AfficherBrute ? 1 : 0) + (avecDevoirs && ColonneBonus ? 1 : 0) + (Grille.ColonneClasse ? 1 : 0) +
                (OptionsNotes.Classement ? 1 : 0) + (OptionsNotes.NbNotesSupDix || OptionsNotes.NbNotesSupMoyenneClasse ? 1 : 0);
    if (avecDevoirs) {
        fixes += int(g.SousServices.size());
        for (bool p : ColonnesPeriodes) fixes += p ? 1 : 0;
    }
    // At least one column is left to scroll, even if the grid has no test: with four columns no
    // more than three are fixed. An empty list gives 0.
    l->Liste->SetFixedCols(std::min(fixes, std::max(0, l->Liste->ColCount() - 1)));
    l->Liste->SetFixedRows(kLignesTitreAN);
    // If the sort column has been hidden, for instance the rank switched off in the options, the
    // sort falls back to the name. The fallback is stored, so it lasts when the column comes back.
    const std::string tri = l->Liste->EstColonneNommeeAffichee(EtatNotes.NomColonneTri) ? EtatNotes.NomColonneTri : "NomEleveAffNote";
    EtatNotes.NomColonneTri = tri;
    l->DefinirColonneTri(1, tri);
    Grille.ColonneTri = l->LireNumeroColonne(tri) - 1;
    // The keys are taken from Grille.ColonneTri, so they come after it has been set for the new
    // columns. The row count then follows the pupils, with the title rows added.
    CalculerClesTriGrilleNotes();
    l->ViderSelection();
    l->Liste->SetRowCount(kLignesTitreAN + int(g.Lignes.size()));
    l->setVisible(!g.Lignes.empty());
}

// Builds the single row of class averages. From the net average on, its columns have the same
// order and widths as the grid's, which is what keeps each average under its column: a width or an
// order changed in one has to be changed in the other.
void TFicheAffichageNote::ConstruireBandeMoyennes() {
    TVyxStringList* b = ListeMoyennes;
    b->SupprimerColonnes();
    const GrilleNotes& g = Grille;
    const auto classe = [](std::function<std::string()> texte) {
        return [texte](TVyxCustomList* liste, int, int, TRect& r, TListVyxDrawState) {
            auto& c = liste->Canvas();
            c.Brush.Color = kRoseAN;
            c.FillRect(r);
            c.Font.SetStyle(fsBold);
            c.Font.SetColor(clRed);
            DessinerTexteCellule(c, r, 1, 0, texte(), kCentreAN);
        };
    };
    b->AjouterColonne("MoyenneNette", kLargeurMoyenneAN, nullptr, nullptr, classe([&g] { return TexteMoyenneNetteClasse(g); }), nullptr,
                      T_EcnAffNote("EcnAffNoteHintMoyDesMoyEleves"));
    b->AjouterColonne("MoyenneBrute", kLargeurMoyenneAN, nullptr, nullptr, classe([&g] { return TexteMoyenneBruteClasse(g); }), nullptr, "");
    for (size_t i = 0; i < g.SousServices.size(); ++i)
        b->AjouterColonne(std::to_string(i) + "SousService", 50, nullptr, nullptr,
                          [&g, i](TVyxCustomList* liste, int, int, TRect& r, TListVyxDrawState) {
                              CelluleMoyenneAN(liste->Canvas(), r, TexteMoyenneSousService(i, g));
                          },
                          nullptr, "");
    const std::array<int, 3> ordrePeriodes = EtatNotes.OrdreChronologique ? std::array<int, 3>{1, 2, 3} : std::array<int, 3>{3, 2, 1};
    for (int p : ordrePeriodes)
        b->AjouterColonne("MoyenneT" + std::to_string(p), 50, nullptr, nullptr,
                          classe([&g, p] { return TexteMoyennePeriodeClasse(p, g); }), nullptr, "");
    // The bonus has no class average; the blank cell only holds the place, so that the tests after
    // it stay aligned with the grid.
    b->AjouterColonne("BONUS", 50, nullptr, nullptr,
                      [](TVyxCustomList* liste, int, int, TRect& r, TListVyxDrawState) {
                          liste->Canvas().Brush.Color = clBtnFace;
                          liste->Canvas().FillRect(r);
                      },
                      nullptr, "");
    const int decalage = AfficherBrute ? 4 : 3;
    for (size_t i = 0; i < g.Colonnes.size(); ++i)
        b->AjouterColonne(std::to_string(i + size_t(decalage)), 40, nullptr, nullptr,
                          [&g, i](TVyxCustomList* liste, int, int, TRect& r, TListVyxDrawState) {
                              // A test without a class average gives an empty text and a dark grey
                              // cell, the look the grid gives to its own cells without a mark.
                              const std::string t = TexteMoyenneColonne(i, g);
                              auto& c = liste->Canvas();
                              c.Brush.Color = t.empty() ? kGrisAN : clWhite;
                              c.FillRect(r);
                              c.Font.SetStyle(0);
                              c.Font.SetColor(clBlack);
                              DessinerTexteCellule(c, r, 1, 0, t, kCentreAN);
                          },
                          nullptr, "");
    b->AfficherColonneNommee("MoyenneBrute", AfficherBrute);
    // The same flags as in the grid decide here. That there are tests at all need not be asked
    // again: without any, the whole strip is hidden at the end.
    for (int p = 1; p <= 3; ++p) b->AfficherColonneNommee("MoyenneT" + std::to_string(p), ColonnesPeriodes[size_t(p - 1)]);
    b->AfficherColonneNommee("BONUS", ColonneBonus);
    // its fixed cells are those over the grid's fixed average columns: its test cells scroll under
    // the grid's test columns
    int fixes = 1 + (AfficherBrute ? 1 : 0) + (ColonneBonus ? 1 : 0) + int(g.SousServices.size());
    // The grid's count without its name, class, rank and number columns, which have no cell here:
    // net, raw, bonus and two periods make 5. AlignerDefilement uses both counts to translate
    // scroll positions, so they have to keep counting the same columns.
    for (bool p : ColonnesPeriodes) fixes += p ? 1 : 0;
    b->SetFixedRows(0);
    b->SetFixedCols(std::min(fixes, std::max(0, b->ColCount() - 1)));
    b->SetRowCount(1);
    b->setVisible(!g.Colonnes.empty());
}

namespace {

// The host's size class: the main window's, lowered to the class the host's own width reaches
// (the main window's thresholds), so that a narrow host gets the short title.
int ClasseHoteAN() {
    const int fenetre = DispositionFenetrePrincipale ? DispositionFenetrePrincipale->ClasseLargeur : 5;
    if (!gHoteAN || gHoteAN->width() <= 0) return fenetre;
    static constexpr std::array<int, 6> kSeuilsAN = {1, 580, 700, 900, 1100, 1300};
    // Counts the thresholds the width reaches: 750 pixels pass 1, 580 and 700, so class 3. The
    // smaller of the two classes wins, so a main window of class 5 does not give a narrow host the
    // long title.
    const int hote = int(std::count_if(kSeuilsAN.begin(), kSeuilsAN.end(), [](int s) { return gHoteAN->width() >= s; }));
    return std::min(fenetre, hote);
}

} // namespace

void TFicheAffichageNote::FixerTitreNote(const std::array<std::string, 3>& titres) {
    // All three lengths are kept, so that a resize can choose again without reading the service
    // and its names once more.
    TitresNote = titres;
    AppliquerTitreNote();
}

void TFicheAffichageNote::AppliquerTitreNote() {
    const int classe = ClasseHoteAN();
    // Class 5 or more takes the first title, class 4 the second, the rest the third: a host of 950
    // pixels in a large window is class 4 and gets the middle one.
    PanelTitreNote->SetCaption(TitresNote[classe >= 5 ? 0 : classe == 4 ? 1 : 2]);
    // cut at its end on a narrow screen: the whole title under the mouse
    PanelTitreNote->SetHint(TitresNote[0]);
}

// Lays out everything inside PanelNote from its present size. The order matters: the height of the
// tools panel is taken off the grid's panel, the list is sized in that panel, and the strip is
// placed under the list's final height. It has to run again after a resize, a rebuild of the
// columns, or the coming or going of the service sheet.
void TFicheAffichageNote::DisposerGrilleNotes() {
    const int largeur = PanelNote->width(), hauteur = PanelNote->height();
    PanelTitre->SetBounds(5, 0, std::max(0, largeur - 10), 20);
    {
        // the buttons at the title bar's right end, the title between them and the create button
        int droite = std::max(0, largeur - 10);
        // droite is the right edge still free, so the calls run from right to left. For a width of
        // 1000 it starts at 990: the tools button takes 900 to 990, one pixel and a gap of 5
        // follow, and the options button takes 870 to 894.
        const auto aDroite = [&droite](QWidget* w, int l) {
            droite -= l;
            w->setGeometry(std::max(0, droite), 0, l, 20);
            droite -= 1;
        };
        // isHidden and not isVisible: the latter is also false while a parent is not yet shown,
        // and a layout made before the screen appears would then leave the panel out.
        if (!PanelAfficherColonnesSousServices->isHidden()) aDroite(PanelAfficherColonnesSousServices, 24);
        aDroite(BtnOutil, 90);
        droite -= 5;
        aDroite(BtnParametresAffichage, 24);
        droite -= 5;
        aDroite(BtnOrdreChronologiqueInverse, 24);
        aDroite(BtnOrdreChronologique, 24);
        PanelTitreNote->SetBounds(115, 0, std::max(0, droite - 5 - 115), 20);
    }
    // The tools panel under the grid while the service sheet is docked in it.
    int basOutils = 0;
    if (!PanelOptions->isHidden()) {
        // Only a sheet that is a child of this panel counts for the height; one shown as its own
        // window leaves the minimum of 120.
        QWidget* fiche = FicheService() && FicheService()->parentWidget() == PanelOptionsClient ? FicheService() : nullptr;
        const int lo = std::max(0, largeur - 35);
        const int classe = DispositionFenetrePrincipale ? DispositionFenetrePrincipale->ClasseLargeur : 5;
        const int haut = classe > 2 ? std::min(597, lo - 4) : lo - 4;
        // the sheet as high as it is at the width it gets: wide, it takes fewer of the pupils' rows
        const int feuille = fiche ? (fiche->hasHeightForWidth() ? fiche->heightForWidth(std::max(0, haut)) : fiche->sizeHint().height()) : 0;
        const int voulu = 22 + std::max(120, feuille);
        // The sheet gets the height it asks for, but at most half of what the title bar leaves: in
        // 600 pixels a sheet 400 high asks for 422 and gets 288, so that pupils stay in view above
        // it.
        basOutils = std::min(voulu, std::max(0, (hauteur - 23) / 2));
        PanelOptions->SetBounds(5, hauteur - basOutils, lo, basOutils);
        PanelOptionsTop->SetBounds(2, 0, std::max(0, haut), 20);
        BtnDetacher->SetBounds(std::max(0, haut - 24), 0, 24, 20);
        PanelOptionsClient->SetBounds(2, 22, std::max(0, haut), std::max(0, basOutils - 22));
    }
    PanelGrilleNote->SetBounds(5, 23, std::max(0, largeur - 35), std::max(0, hauteur - 23 - basOutils));
    const int lignes = kLignesTitreAN + int(Grille.Lignes.size());
    const int bande = Grille.Colonnes.empty() ? 0 : 44;
    const int statut = 20;
    // rows and grid lines, plus what the sort cursors' strip and the frame take above the rows
    auto* interne = ListeEleves->Liste;
    // What the list uses beyond its rows is measured as its outer height less the inner one, with
    // 24 as the least. Before the list has a size there is nothing to measure, and 36 is assumed.
    const int entete = ListeEleves->height() > 0 && interne->Client()->height() > 0
                           ? std::max(24, ListeEleves->height() - interne->Client()->height())
                           : 24 + 12;
    int h = lignes * (kHauteurLigneAN + 1) + entete;
    const int place = PanelGrilleNote->height() - bande - statut - 6;
    auto* liste = ListeEleves->Liste;
    int w = 5 + (Grille.ColonneClasse ? 1 : 0);
    for (int c = 0; c < liste->ColCount(); ++c) w += liste->LireLargeurCol(c) + 1;
    if (h > place) {
        // When the rows do not fit, the height is cut to whole rows: with place 500 and entete 36,
        // 464 / 20 gives 23 rows, so 460 + 36 + 4 = 500. A panel too small for one row gives 0
        // rows instead of a negative count.
        h = std::max(0, (place - entete) / (kHauteurLigneAN + 1)) * (kHauteurLigneAN + 1) + entete + 4;
        w += 17;
    }
    w = std::min(w, PanelGrilleNote->width() - 6);
    ListeEleves->SetBounds(3, 3, std::max(0, w), std::max(0, h));
    // the strip above the rows known now: every row in view when there is room
    const int manque = lignes * (kHauteurLigneAN + 1) - interne->Client()->height();
    // The first SetBounds has changed the inner height, so what is missing can now be measured.
    // The list grows only if the whole of it fits; otherwise it keeps its height and scrolls.
    if (manque > 0 && h + manque <= place) {
        h += manque;
        ListeEleves->SetBounds(3, 3, std::max(0, w), h);
    }
    int colonnes = 0;
    for (int c = 0; c < liste->ColCount(); ++c) colonnes += liste->LireLargeurCol(c) + 1;
    // The same second look for the width: the columns are compared with the inner width now known,
    // and the list widens up to the panel's limit.
    const int manqueLargeur = colonnes - interne->Client()->width();
    if (manqueLargeur > 0) {
        w = std::min(w + manqueLargeur, PanelGrilleNote->width() - 6);
        ListeEleves->SetBounds(3, 3, std::max(0, w), h);
    }
    // The strip starts under the net-average column: its test cells stay under the test columns.
    const int xNette = ListeEleves->LireAbscisseColonneNommee("MoyNetteEleve");
    // Caption and strip both sit 2 pixels below the list, so h must be final here. The caption
    // takes the width of the name column and the strip begins further right, under the net
    // average.
    PanelMoyenneClasse->SetBounds(3, 3 + h + 2, ListeEleves->LireLargeurColonneNommee("NomEleveAffNote"), 25);
    PanelMoyenneClasse->setVisible(!Grille.Colonnes.empty());
    int wb = 0;
    for (int c = 0; c < ListeMoyennes->ColCount(); ++c) wb += ListeMoyennes->LireLargeurCol(c) + 1;
    // capped to the panel, it scrolls: room for its scroll bar under the row
    const int largeurBande = std::max(0, PanelGrilleNote->width() - xNette - 6);
    const int barre = wb + 4 > largeurBande ? ListeMoyennes->horizontalScrollBar()->sizeHint().height() : 0;
    ListeMoyennes->SetBounds(3 + std::max(0, xNette), 3 + h + 2, std::min(wb + 4, largeurBande), kHauteurLigneAN + 5 + barre);
    LabelMessage->SetBounds(3 + w + 10, 3 + h / 2, std::max(0, PanelGrilleNote->width() - w - 20), 20);
    StatusBarInfos->SetBounds(0, PanelGrilleNote->height() - statut, PanelGrilleNote->width(), statut);
    StatusTexte->SetBounds(2, 2, PanelGrilleNote->width() * 65 / 100, statut - 4);
    StatusDevoir->SetBounds(PanelGrilleNote->width() * 65 / 100 + 4, 2, PanelGrilleNote->width() * 35 / 100 - 6, statut - 4);
}

// For one changed mark, its row and the strip are enough. With the rank or the count in view the
// whole list is painted again, because the change can move other pupils' ranks or the class
// average their marks are counted against.
void TFicheAffichageNote::RepeindreLigneEtBande(int ligneGrille) {
    ListeEleves->InvaliderLigne(ligneGrille);
    if (OptionsNotes.Classement) ListeEleves->Invalidate();
    if (OptionsNotes.NbNotesSupDix || OptionsNotes.NbNotesSupMoyenneClasse) ListeEleves->Invalidate();
    ListeMoyennes->InvaliderLigne(0);
}

// ---- The service sheet and the tools panel ----------------------------------------------------------

void TFicheAffichageNote::PlacerFicheService() {
    // Decides where the service sheet goes: away when the screen is not docked or the tools button
    // is up, in its own window when detached, otherwise in the tools panel. It may be called at
    // any time, since each case sets both the panel and the flag that says the sheet is held here.
    TFicheService* fs = FicheService();
    if (!fs || !EtatNotes.Ancre || !BtnOutil->isChecked()) {
        RetirerFicheService();
        PanelOptions->Hide();
        return;
    }
    if (fs->Detachee()) {
        // its own window, only while averages are computed over the year or a period
        PanelOptions->Hide();
        if (ModeCalculMoyennes == 1 || ModeCalculMoyennes == 2) {
            fs->Ancrer(PanelOptionsClient);
            ficheServiceIci_ = true;
        } else {
            RetirerFicheService();
        }
    } else {
        fs->Ancrer(PanelOptionsClient);
        ficheServiceIci_ = true;
        PanelOptions->Show();
    }
    // One of the branches above may just have let the sheet go, in which case it is no longer this
    // screen's to refresh.
    if (ficheServiceIci_) fs->Rafraichir(Service);
}

void TFicheAffichageNote::RetirerFicheService() {
    if (!ficheServiceIci_) return;
    // The flag goes down before the sheet leaves: a call that comes back here meanwhile returns at
    // once, and the check queued by the child's removal finds the sheet gone.
    ficheServiceIci_ = false;
    if (TFicheService* fs = FicheService()) fs->Desancrer();
}

// Brings the tools panel in line with where the sheet really is: shown when the sheet sits in
// PanelOptionsClient, hidden otherwise. If the panel already agrees it returns, so repeated child
// events cost no further layout.
void TFicheAffichageNote::SuivreFicheService() {
    TFicheService* fs = FicheService();
    const bool ancree = ficheServiceIci_ && fs && fs->parentWidget() == PanelOptionsClient;
    if (ancree == !PanelOptions->isHidden()) return;
    PanelOptions->setVisible(ancree);
    DisposerGrilleNotes();
}

// Qt sends these events while the child is still being moved, so the check waits for the event
// loop. With this as the timer's context the call is dropped if the form is destroyed first. The
// event itself goes on to TForm.
bool TFicheAffichageNote::eventFilter(QObject* o, QEvent* e) {
    if (o == PanelOptionsClient && (e->type() == QEvent::ChildAdded || e->type() == QEvent::ChildRemoved))
        QTimer::singleShot(0, this, [this] { SuivreFicheService(); });
    return TForm::eventFilter(o, e);
}

void TFicheAffichageNote::AlignerDefilement(bool depuisBande) {
    // Moving one list makes it report a change, which would call this function again from the
    // other side; the flag ends that round trip.
    if (alignement_) return;
    TVyxCustomList* grille = ListeEleves->Liste;
    TVyxCustomList* bande = ListeMoyennes;
    // the same first test column in view in both
    alignement_ = true;
    // The positions are counted from the first scrolling column because the two lists fix
    // different numbers of columns. A grid with 6 fixed and LeftCol 9 puts a strip with 4 fixed at
    // 4 + 9 - 6 = 7: the fourth test in both.
    if (depuisBande) grille->EcrirePremiereColVisible(grille->FixedCols() + bande->LeftCol() - bande->FixedCols());
    else bande->EcrirePremiereColVisible(bande->FixedCols() + grille->LeftCol() - grille->FixedCols());
    alignement_ = false;
}

// ---- Mouse ------------------------------------------------------------------------------------------

void TFicheAffichageNote::GrilleMouseDown(TMouseButton b, TShiftState s, int x, int y) {
    // Three places react to the left button: a double click on a test's title opens that test, a
    // click on a fixed column selects the row, and a click on a cell where the pupil is not
    // concerned explains why. Without a service there is nothing to click on.
    if (b != TMouseButton::mbLeft || Service == 0) return;
    auto* liste = ListeEleves->Liste;
    TInfosDessin infos;
    liste->CalculerInfosDessin(infos);
    const TListCoord cell = liste->CalculerCelluleDuPoint(x, y, infos);
    if (cell.X < 0) return;
    // cell.X counts the shown columns from 0, while the list's numbers start at 1 and include the
    // hidden ones. The list does the translation, and ColonneDevoirDuNumero expects its result.
    const int numero = liste->LireNumeroColonneAffichee(cell.X + 1);
    const int devoir = ColonneDevoirDuNumero(numero);
    if (cell.Y < kLignesTitreAN) {
        // a double click on a test's title opens the test dialog on it
        if ((s & ssDouble) && devoir >= 0) {
            if (TerminerSaisieEnCours(false)) return;
            // The dialog is given no test number, so the tests' cursor is put on the column's test
            // before it opens.
            StockageAllerAuRecord(UniteTableDevoirs().Table(), Grille.Colonnes[size_t(devoir)].Devoir);
            if (ModifierDevoirParFiche(false) == mrOk) ActualiserAffichageNotes();
        }
        return;
    }
    if (devoir < 0) {
        if (cell.X < liste->FixedCols()) {
            liste->ViderSelection();
            // The selection counts pupils from 1: grid row 3, the first under the titles, becomes
            // 1.
            liste->SelectionnerLigne(cell.Y - kLignesTitreAN + 1);
            ListeEleves->Invalidate();
        }
        return;
    }
    if (!AllerALaLigne(cell.Y)) return;
    const ColonneDevoirGrille& d = Grille.Colonnes[size_t(devoir)];
    LigneEleveGrille& l = Grille.Lignes[Grille.LigneCourante];
    const uint8_t etat = l.Etats[size_t(devoir)];
    // Two states lead to the explanation: out of the class and out of the service. With other
    // states, or on a locked test, the click ends here.
    if (d.Verrouille || (etat != ecHorsClasse && etat != ecHorsService)) return;
    if (TerminerSaisieEnCours(false)) return;
    // the group to explain: the link service's group when the pupil was not in it on the date
    RelationDevoirService lien{};
    // The row's own class and no group are the starting point; a matching link may replace the
    // class and add a group. groupe stays 0 when the pupil was in the group, which leaves the
    // class as the thing to explain.
    uint32_t groupe = 0, classe = l.Classe;
    if (LienDuDevoirPourLigne(d.Devoir, l, lien)) {
        const tvl::Service sl = LireServiceAN(lien.Service);
        if (sl.Classe) classe = sl.Classe;
        if (sl.Groupe != 0) {
            bool dedans = false;
            // Membership is asked for the test's date and not for today: a pupil who joined the
            // group after the test counts as outside it.
            SurEnregistrement(UniteEleves(), l.Eleve, [&] { dedans = EleveEstDansGroupeALaDate(sl.Groupe, d.Date); });
            if (!dedans) groupe = sl.Groupe;
        }
    }
    // The dialog may have moved the membership or the test's date: the grid is built again once
    // the list is out of its mouse handler.
    if (AfficherMessageNoteImpossible(l.Eleve, d.Devoir, classe, groupe) == 1 && F_EcnAffNote())
        QTimer::singleShot(0, F_EcnAffNote(), [] { ActualiserAffichageNotes(); });
}

// Gives hints only: cursor, tooltip and the test's comment in the status bar. It asks the same
// rights as the entry, for the column's own service, but the refusal itself is made in
// SaisirNoteCellule. Like painting, it moves Grille.LigneCourante.
void TFicheAffichageNote::GrilleMouseMove(TShiftState, int x, int y) {
    auto* liste = ListeEleves->Liste;
    TInfosDessin infos;
    liste->CalculerInfosDessin(infos);
    const TListCoord cell = liste->CalculerCelluleDuPoint(x, y, infos);
    const int devoir = cell.X < 0 ? -1 : ColonneDevoirDuNumero(liste->LireNumeroColonneAffichee(cell.X + 1));
    Qt::CursorShape curseur = Qt::ArrowCursor;
    std::string etiquette, bulle;
    if (devoir >= 0) {
        const ColonneDevoirGrille& d = Grille.Colonnes[size_t(devoir)];
        if (const auto lu = LireEnregistrement<tvl::Devoir>(d.Devoir)) etiquette = CommentaireDevoir(*lu);
        if (cell.Y < kLignesTitreAN) {
            curseur = Qt::PointingHandCursor;
        } else if (!SaisieNotesPermise() || !ServiceDuProfesseurConnecte(d.Service)) {
            curseur = Qt::ForbiddenCursor;
        } else if (AllerALaLigne(cell.Y)) {
            // The state is the index into kBulles, so the texts have to stay in the order of the
            // states, and a new state needs a text of its own, or the index would run past the
            // end.
            const uint8_t etat = Grille.Lignes[Grille.LigneCourante].Etats[size_t(devoir)];
            static const char* const kBulles[] = {"", "EcnAffNoteDevoirPasDansPeriode", "EcnAffNoteElevePasDansClasse",
                                                  "EcnAffNoteElevePasDansService"};
            if (etat != ecApplicable) {
                curseur = Qt::PointingHandCursor;
                bulle = T_EcnAffNote(kBulles[etat]);
            }
        }
    }
    // Set on each move, also away from the tests, so that the cursor, the tooltip and the comment
    // of the last cell do not linger.
    liste->viewport()->setCursor(curseur);
    liste->viewport()->setToolTip(QString::fromLatin1(bulle.c_str()));
    StatusDevoir->SetCaption(etiquette.empty() ? "" : T_EcnAffNote("EcnAffNoteDevoir") + " " + etiquette);
}

// ---- Typing a mark or a bonus -------------------------------------------------------------------------

void SaisirNoteCellule(TVyxCustomList* liste, int col, int row, bool& continuer, TypeToucheDeValidation& direction) {
    // The checks run in order before an editor opens: column and row, the right to enter, the
    // lock, the closed period, the cell's own value. A refusal sets continuer to false and stops
    // the series; a cell that takes no mark just returns with both output arguments untouched, so
    // the list passes over it.
    TFicheAffichageNote* f = F_EcnAffNote();
    if (!f || !liste) return;
    // Taken before the first lookup, because the checks below go through the tests' table and move
    // its cursor.
    TPositionSauvee curseurDevoirs(UniteTableDevoirs().Table());
    const int devoir = f->ColonneDevoirDuNumero(f->ListeEleves->LireNumeroColonneAffichee(col + 1));
    if (devoir < 0 || !f->AllerALaLigne(row)) return;
    ColonneDevoirGrille& d = f->Grille.Colonnes[size_t(devoir)];
    // Kept apart because a repaint while the editor is open changes Grille.LigneCourante; it is
    // put back before the row is computed.
    const size_t ligne = f->Grille.LigneCourante;
    LigneEleveGrille& l = f->Grille.Lignes[ligne];
    // Asked for the column's service and not the screen's: a test shown here may belong to another
    // service than the one chosen.
    if (RefuserSaisieNoteService(d.Service)) {
        continuer = false;
        return;
    }
    // 1. a locked test
    bool verrouille = false;
    // Read from the base and not from d.Verrouille: the lock may have been set on another station
    // since the grid was built.
    if (const auto lu = LireEnregistrement<tvl::Devoir>(d.Devoir)) verrouille = lu->Verrouille != 0;
    if (verrouille) {
        RefuserEcnAffNote("EcnAffNoteDevoirVerrouille");
        continuer = false;
        return;
    }
    // 2. the period of the pupil's link closed for marks, whatever the other periods
    RelationDevoirService lien{};
    // One closed period is enough to refuse, and the second is asked only if the link has one.
    // When no link fits the row's class, no verdict is given here.
    if (LienDuDevoirPourLigne(d.Devoir, l, lien) &&
        (TesterClotureNotesPeriodeService(lien.PeriodePrincipale, lien.Service) ||
         (lien.PeriodeSecondaire != 0 && TesterClotureNotesPeriodeService(lien.PeriodeSecondaire, lien.Service)))) {
        RefuserEcnAffNote("EcnAffNotePeriodeCloturee");
        continuer = false;
        return;
    }
    // 3. a cell that does not apply: no editor, the list goes on
    const TNote avant = l.Notes[size_t(devoir)];
    if (avant == kNoteSansValeurEncore) return;
    // 4.
    TNote note = avant;
    TypeToucheDeValidation touche = tvAucune;
    const TRect r = liste->CalculerRectangleCellule(col, row);
    const bool ok = SaisirNoteDansRectangle(liste->Controle(), r, true, false, 0, d.Bareme, TesterToucheNavigation, touche, note);
    // FinSaisie is shared by all entries, so it is copied at once, before a message or another
    // entry can change it.
    const TFinSaisie fin = FinSaisie;
    // The form may have been closed while the editor was open. f, d and l would then point into
    // freed memory, so this comes before they are used again.
    if (!F_EcnAffNote()) return;
    // 5. written at once, then the row, the class level and the strip again
    if (ok && note != avant) {
        // This devoir is the number of the test's record and hides the column index of the same
        // name. Both numbers are copied out of the grid before the write.
        const uint32_t eleve = l.Eleve, devoir = d.Devoir;
        SaisirNoteDEleve(devoir, eleve, note);
        // Refused inside the bracket (locked, closed, changed or deleted on another station: the
        // tables said why): the grid shows the base as it now stands, and the entry stops there.
        const bool existe = NotesDEleveChercher(devoir, eleve);
        // The base is read again to learn whether the write went through: an erased mark must be
        // gone, a typed one must be there with the same value. Typing 14 and finding 12, or
        // finding no mark at all, counts as refused.
        if (note == kNoteSansValeur ? existe : !existe || NoteDEleveCourante().Note != note) {
            continuer = false;
            direction = tvAucune;
            // Put off to the event loop because the rebuild deletes the columns of the list that
            // is calling this function right now.
            QTimer::singleShot(0, F_EcnAffNote(), [] { ActualiserAffichageNotes(); });
            return;
        }
        // CalculerLigneEleve works on the current row, so the index comes first. The class
        // averages rest on the rows and are computed after them, and the painting comes last.
        f->Grille.LigneCourante = ligne;
        CalculerLigneEleve(f->Service);
        CalculerMoyennesGrilleNotes();
        f->RepeindreLigneEtBande(row);
    }
    // 6.
    direction = (fin & fsException) ? tvAucune : touche;
    continuer = !(fin & fsAbandonnee) && !(fin & fsSortie) && !(fin & fsException);
}

// A bonus belongs to one pupil, one service and one period, so it is refused unless a single
// period is selected. From there it follows the course of SaisirNoteCellule, with two differences:
// the right is asked for the screen's service, and the range goes from minus twenty to twenty.
void SaisirBonusCellule(TVyxCustomList* liste, int col, int row, bool& continuer, TypeToucheDeValidation& direction) {
    TFicheAffichageNote* f = F_EcnAffNote();
    if (!f || !liste || !f->AllerALaLigne(row)) return;
    if (RefuserSaisieNoteService(f->Service)) {
        continuer = false;
        return;
    }
    const SelectionPeriode& sel = AffichagePeriodes.Selection;
    if (sel.Genre != 2 || sel.Periode == 0) {
        RefuserEcnAffNote("EcnAffNoteBonusNonModifiable");
        continuer = false;
        return;
    }
    if (TesterClotureNotesPeriodeService(sel.Periode, f->Service)) {
        RefuserEcnAffNote("EcnAffNoteBonusPeriodeCloturee");
        continuer = false;
        return;
    }
    // Row index and pupil number are copied now, since painting during the entry moves
    // Grille.LigneCourante.
    const size_t ligne = f->Grille.LigneCourante;
    const uint32_t eleve = f->Grille.Lignes[ligne].Eleve;
    TNote bonus = f->Grille.Lignes[ligne].Bonus;
    const TNote avant = bonus;
    TypeToucheDeValidation touche = tvAucune;
    const TRect r = liste->CalculerRectangleCellule(col, row);
    const bool ok = SaisirNoteDansRectangle(liste->Controle(), r, true, false, NoteRendreNegative(kNoteVingt), kNoteVingt,
                                            TesterToucheNavigation, touche, bonus);
    const TFinSaisie fin = FinSaisie;
    if (!F_EcnAffNote()) return;
    // a number (signed) or empty; a special mark's label is no bonus
    if (ok && bonus != avant && (bonus == kNoteSansValeur || bonus < kNoteNonRendu)) {
        bool change = false;
        SurEnregistrement(UniteEleves(), eleve, [&] {
            // DefinirBonusEleveService is given neither pupil nor service: it works on the two
            // current records, hence the nesting. If either is not reached, change stays false and
            // nothing is computed or painted again.
            SurEnregistrement(UniteServices(), f->Service, [&] { change = DefinirBonusEleveService(int16_t(bonus), sel.Periode); });
        });
        if (change) {
            f->Grille.LigneCourante = ligne;
            CalculerLigneEleve(f->Service);
            CalculerMoyennesGrilleNotes();
            f->RepeindreLigneEtBande(row);
        }
    }
    direction = (fin & fsException) ? tvAucune : touche;
    continuer = !(fin & fsAbandonnee) && !(fin & fsSortie) && !(fin & fsException);
}

// ---- Docking, refresh, layout -------------------------------------------------------------------------

namespace {

// The grid is placed beside the service chooser, not by the host's layout, and follows the host's
// size; the classes' and groups' lists picked meanwhile list the chooser's services again.
TEcranAncre<TFicheAffichageNote> ecranAffichageNotes = [] {
    using F = TFicheAffichageNote;
    // Built when the program starts, from the addresses of two variables defined higher up in this
    // file and therefore initialised first. The callbacks run later, when the screen is docked.
    TEcranAncre<F> e(&FicheAffichageNote, &EtatNotes.Ancre);
    e.Panneaux = {&F::PanelNote};
    e.SuivreTailleHote = true;
    e.SurCreer = [](F&, QWidget* hote, int32_t) {
        // Noted before anything else: DisposerAffichageNotes returns at once as long as there is
        // no host.
        gHoteAN = hote;
        ActiverAffichageNotes();
    };
    e.SurPoser = [](F& f, QWidget* hote, int32_t) {
        f.PanelNote->Show();
        AfficherListeServicesSelection(hote, ProfesseurConnecte == 1);
        for (const auto& [liste, vue] : {std::pair{FicheListeClasses(), int(kVueRessourceClasses)}, std::pair{FicheListeGroupes(), int(kVueRessourceGroupes)}}) {
            if (!liste || !liste->Liste) continue;
            // vue = vue copies the view's number into the slot, as the loop variable is gone by
            // the time of the signal. With f as context the connection ends with the form at the
            // latest; SurDetacher cuts it sooner, through the list it is stored in.
            gSuiviRessourcesAN.push_back(QObject::connect(liste->Liste, &QListWidget::itemSelectionChanged, &f, [vue = vue] {
                if (EtatNotes.Ancre && SelectionRessources.Genre == vue) ActualiserListeServicesSelection(true);
            }));
        }
    };
    e.SurAfficher = [](F&, QWidget*, int32_t) {
        // The refresh returns before its own layout when marking is turned off for the period, so
        // the layout is asked for here as well.
        ActualiserAffichageNotes();
        DisposerAffichageNotes();
    };
    e.SurDetacher = [](F& f) {
        // With the host forgotten first, a layout asked for by one of the following steps does
        // nothing. The connections are cut before the chooser is taken away, so a pick in the
        // lists no longer reaches it.
        gHoteAN = nullptr;
        for (const QMetaObject::Connection& c : gSuiviRessourcesAN) QObject::disconnect(c);
        gSuiviRessourcesAN.clear();
        f.PanelNote->Hide();
        DesactiverAffichageNotes();
        RetirerListeServicesSelection();
    };
    e.SurRedimensionner = [](F&, QWidget*) { DisposerAffichageNotes(); };
    return e;
}();

} // namespace

void AfficherNotesDansPanneau(QWidget* hote) { ecranAffichageNotes.Afficher(hote); }

void RetirerNotesDuPanneau() { ecranAffichageNotes.Retirer(); }

// GrilleNotesCourante tells the grid functions that take no grid, such as
// CalculerMoyennesGrilleNotes, which one to work on. It has to point to this form's grid before
// any of them is called.
void ActiverAffichageNotes() {
    TFicheAffichageNote* f = F_EcnAffNote();
    if (!f) return;
    GrilleNotesCourante = &f->Grille;
    f->PlacerFicheService();
}

void DesactiverAffichageNotes() {
    if (TFicheAffichageNote* f = F_EcnAffNote()) {
        f->RetirerFicheService();
        f->PanelOptions->Hide();
    }
    // LibererGrilleNotes takes no argument and finds its grid through GrilleNotesCourante, so the
    // pointer is cleared after it and only if it still names this form's grid.
    LibererGrilleNotes();
    if (TFicheAffichageNote* f = F_EcnAffNote(); f && GrilleNotesCourante == &f->Grille) GrilleNotesCourante = nullptr;
}

// The full refresh, for the service chosen in the list beside the grid. Marking turned off for the
// period empties the grid and returns early; a service builds the grid, title, rights and optional
// columns; no service empties the grid and asks for a choice. The last two share the end: columns,
// strip, message, sheet and layout. While the screen is not docked it does nothing, so it can be
// queued without a test.
void ActualiserAffichageNotes() {
    TFicheAffichageNote* f = F_EcnAffNote();
    if (!EtatNotes.Ancre || !f) return;
    GrilleNotesCourante = &f->Grille;
    // These settings go into the grid before ConstruireGrilleNotes fills it, so that ranks, counts
    // and sub-services come out as the options ask.
    f->Grille.AfficherRangs = OptionsNotes.Classement;
    f->Grille.CompterSurMoyenneClasse = OptionsNotes.NbNotesSupMoyenneClasse;
    f->Grille.ColonnesSousServices = EtatNotes.ColonnesSousServices && OptionsNotes.ColonnesSousServices;
    f->AfficherBrute = OptionsNotes.MoyenneBrute;
    const uint32_t service = ServiceCourantListeServicesSelection();
    f->Service = service;
    f->SaisieAutorisee = SaisieNotesPermise();
    const SelectionPeriode& sel = AffichagePeriodes.Selection;
    const bool annee = ModeCalculMoyennes == 1;
    if (service != 0) {
        const Service s = LireServiceAN(service);
        // Asked only when one period is selected (Genre 2): over several periods there is no
        // single link that could say that marking is off.
        const bool inactif = sel.Genre == 2 && NotationInactive(service, sel.Periode);
        if (inactif) {
            LibererGrilleNotes();
            f->BtnCreer->Hide();
            f->PanelGrilleNote->Hide();
            std::string periode;
            if (const auto lu = LireEnregistrement<Periode>(sel.Periode)) periode = lu->Nom.Texte();
            const std::string inactif = T_EcnAffNote("EcnaffNotesServiceNotationInactif") + " " + periode;
            f->FixerTitreNote({inactif, inactif, inactif});
            // the columns follow the emptied work tables
            f->ColonnesPeriodes = {};
            f->ColonneBonus = false;
            f->ConstruireColonnesNotes();
            f->ConstruireBandeMoyennes();
            ActualiserMessageNotes();
            if (f->FicheServiceIci()) FicheService()->Rafraichir(service);
            return;
        }
        f->PanelGrilleNote->Show();
        LongSet ressources = SelectionRessources.Courante().Ensemble();
        ConstruireGrilleNotes(uint8_t(SelectionRessources.Genre), service, ressources, s.Principal && s.Groupe == 0,
                              EtatNotes.OrdreChronologique);
        // One title in three lengths, longest first, the order AppliquerTitreNote expects. For
        // class 3A within group G1 the short one is "3A > G1".
        std::array<std::string, 3> titres;
        if (s.Classe && s.Groupe) {
            f->PanelMoyenneClasse->SetCaption(T_EcnAffNote("EcnAffNoteMoyenneClasse") + " ");
            const std::string c = NomClasseAN(s.Classe), g = NomGroupeAN(s.Groupe);
            titres = {T_EcnAffNote("EcnAffNoteElevesDeLaClasse") + " " + c + " " + T_EcnAffNote("EcnAffNoteDansLeGroupe") + " " + g,
                      T_EcnAffNote("EcnAffNoteElevesDeLa") + " " + c + " " + T_EcnAffNote("EcnAffNoteElevesDans") + " " + g, c + " > " + g};
        } else if (s.Groupe) {
            f->PanelMoyenneClasse->SetCaption(T_EcnAffNote("EcnAffNoteMoyenneGroupe") + " ");
            const std::string g = NomGroupeAN(s.Groupe);
            titres = {T_EcnAffNote("EcnAffNoteTitreGroupe") + " " + g, T_EcnAffNote("EcnAffNoteTitreGroupe") + " " + g, T_EcnAffNote("TvlConstGroupe") + " " + g};
        } else {
            f->PanelMoyenneClasse->SetCaption(T_EcnAffNote("EcnAffNoteMoyenneClasse") + " ");
            const std::string c = NomClasseAN(s.Classe);
            titres = {T_EcnAffNote("EcnAffNoteTitreClasse") + " " + c, T_EcnAffNote("EcnAffNoteTitreClasse") + " " + c, T_EcnAffNote("TvlConstClasse") + " " + c};
        }
        // In the view of the classes the teacher's name is added to all three lengths, which tells
        // apart the services of one class.
        if (SelectionRessources.Genre == 3 && s.Professeur) {
            std::string prof;
            if (const auto lu = LireEnregistrement<Professeur>(s.Professeur)) prof = lu->Nom.Texte();
            for (std::string& t : titres) t += " (" + prof + ")";
        }
        f->FixerTitreNote(titres);
        // A principal service with sub-services or attached services gets no new test from this
        // screen: the create button is disabled for it below.
        const bool sousOuRattaches =
            s.Principal && (!ServicesParcourus(service, ServiceParcourirSousServices).empty() ||
                            !ServicesParcourus(service, ServiceParcourirRattaches).empty());
        f->BtnCreer->setVisible(f->SaisieAutorisee);
        // Hidden means that marks may not be entered at all; disabled means that the chosen
        // service stands in the way: another teacher's, marking off, no pupil, or services below
        // it.
        f->BtnCreer->setEnabled(AccesEnModification() && ServiceDuProfesseurConnecte(service) &&
                                (sel.Genre != 2 || !NotationInactive(service, sel.Periode)) &&
                                !f->Grille.Lignes.empty() && !sousOuRattaches);
        // Genre 1 has three periods, 2 has two and 3 none. Over the year a two-period scheme thus
        // gives {true, true, false}; outside the year view all three are false.
        uint8_t genre = GenrePeriodesCalcul(ContexteCalculAffiche(), s.Classe);
        // the period columns follow the scheme (a yearly scheme has none), whatever the selection
        f->ColonnesPeriodes = {annee && genre != 3, annee && genre != 3, annee && genre == 1};
        bool parSous = false;
        // The button for the sub-service columns makes sense only if the average is made by
        // sub-subject, the view is not the year and there are at least two sub-services.
        SurEnregistrement(UniteServices(), service, [&] { parSous = TesterMoyenneParSousMatierePeriodeService(AffichagePeriodes.Selection); });
        f->PanelAfficherColonnesSousServices->setVisible(parSous && !annee &&
                                                         ServicesParcourus(service, ServiceParcourirSousServices).size() > 1);
        bool avecBonus = false;
        SurEnregistrement(UniteServices(), service, [&] { avecBonus = TesterAvecBonusPeriodeService(AffichagePeriodes.Selection); });
        f->ColonneBonus = f->Grille.BonusApplicable && avecBonus;
    } else {
        LibererGrilleNotes();
        f->PanelGrilleNote->Show();
        static const char* const kTitres[] = {"EcnAffNoteSelectionnerService", "EcnAffNoteSelectionnerMatiere",
                                              "EcnAffNoteSelectionnerProf", "EcnAffNoteSelectionnerClasse",
                                              "EcnAffNoteSelectionnerGroupe"};
        const int genre = SelectionRessources.Genre;
        const bool choix = SelectionRessources.Courante().Ensemble().Nombre > 0;
        // If something is already picked in the view, a service is asked for; otherwise the kind
        // of resource the view lists, from 1 to 4. A value outside that range takes the general
        // title and so cannot index past the table.
        const std::string choisir = T_EcnAffNote(choix || genre < 1 || genre > 4 ? kTitres[0] : kTitres[genre]);
        f->FixerTitreNote({choisir, choisir, choisir});
        f->BtnCreer->setEnabled(false);
        f->ColonnesPeriodes = {};
        f->ColonneBonus = false;
    }
    // The columns come before the layout, which adds up their widths, and the message before it
    // too, since it sets the state of the tools button and of the class caption.
    f->ConstruireColonnesNotes();
    f->ConstruireBandeMoyennes();
    ActualiserMessageNotes();
    // The invitation to create a first test appears only when the button would accept it, so this
    // comes after the button's state is settled.
    f->LabelMessage->SetCaption(service != 0 && f->Grille.Colonnes.empty() && f->BtnCreer->isEnabled()
                                    ? T_EcnAffNote("EcnAffNoteMessageCreerDevoir")
                                    : "");
    if (f->FicheServiceIci()) FicheService()->Rafraichir(service);
    DisposerAffichageNotes();
    f->ListeEleves->Invalidate();
    f->ListeMoyennes->Invalidate();
}

// Rows first, then the sort keys taken from them, then the class averages. The refresh at the end
// builds the grid again for the chosen service and lays it out. It is also reached through
// NotesEcrans, which spares its callers this form.
void RecalculerAffichageNotes() {
    TFicheAffichageNote* f = F_EcnAffNote();
    if (!EtatNotes.Ancre || !f) return;
    GrilleNotesCourante = &f->Grille;
    RecalculerLignesParMoyennes();
    CalculerClesTriGrilleNotes();
    CalculerMoyennesGrilleNotes();
    f->ListeMoyennes->Invalidate();
    ActualiserAffichageNotes();
}

// Shares the host between the service chooser on the left and the grid on the right. The grid's
// least width is settled first, the chooser's list is capped to what is left, and the place where
// the chooser really ends gives the grid its left edge.
void DisposerAffichageNotes() {
    TFicheAffichageNote* f = F_EcnAffNote();
    if (!EtatNotes.Ancre || !f || !gHoteAN) return;
    // The width of the host's size class at least; the service chooser keeps what is left on the
    // left, and the screen takes the rest beside it.
    static constexpr std::array<int, 6> kLargeursAN = {400, 500, 600, 700, 800, 900};
    const int classe = std::clamp(DispositionFenetrePrincipale ? DispositionFenetrePrincipale->ClasseLargeur : 5, 1, 6);
    const int largeurHote = gHoteAN->width();
    // never more than two thirds of the host: the chooser stays usable beside it
    const int w = std::min(kLargeursAN[size_t(classe - 1)], largeurHote * 2 / 3);
    if (DispositionFenetrePrincipale) {
        // the chooser's list, its margin and the gaps on either side
        const int maximum = std::max(1, largeurHote - w - 20);
        // The chooser is resized only if its limit has changed, and before its width is read just
        // below, so x is taken from its new size.
        if (DispositionFenetrePrincipale->LargeurMaxChoixAncre != maximum) {
            DispositionFenetrePrincipale->LargeurMaxChoixAncre = maximum;
            if (ListeServicesSelectionAncree()) RedimensionnerListeServicesSelection();
        }
    }
    int x = 0;
    if (TFicheListeServicesSelection* ls = FicheListeServicesSelection; ls && ListeServicesSelectionAncree()) {
        const QWidget* p = ls->PanelServicesSelection;
        if (p->parentWidget() == gHoteAN && p->width() > 0) x = p->x() + p->width() + 5;
    }
    // The resource list sits in the band above the chooser, as wide as the chooser's column: the grid
    // keeps the rest of the width.
    if (QWidget* liste = HoteListeSaisieNotes(); liste && liste->parentWidget() == gHoteAN) {
        const int bande = BandeHauteListeServicesSelection();
        // Takes back the margin and the gap that are in x: a chooser at 5 and 300 wide gives x =
        // 310 and a column of 300. Without a chooser in this host, the width it would be allowed
        // is used.
        const int colonne = x > 0 ? x - 10 : (DispositionFenetrePrincipale ? DispositionFenetrePrincipale->LargeurMaxChoixAncre : 0);
        liste->setVisible(bande > 0 && VueRessourceCourante >= kVueRessourceMatieres && VueRessourceCourante <= kVueRessourceGroupes);
        liste->setGeometry(5, 5, std::max(0, colonne), std::max(0, bande + 5));
    }
    // The grid keeps at least w: in a host of 1100 with w = 733 it starts at 367 at the latest,
    // even if the chooser reaches further.
    x = std::clamp(x, 0, std::max(0, largeurHote - w));
    f->PanelNote->SetBounds(x, 30, std::max(0, largeurHote - x), std::max(0, gHoteAN->height() - 30));
    f->AppliquerTitreNote();
    f->DisposerGrilleNotes();
    // the resource list of the current resource kind (subjects, teachers, classes or groups)
    if (VueRessourceCourante >= kVueRessourceMatieres && VueRessourceCourante <= kVueRessourceGroupes)
        if (const TVueCoquille& v = RegistreCoquille().VueRessource(VueRessourceCourante); v.Redimensionner) v.Redimensionner();
}

// Sets the tools button from the sheet's own flag, then picks the text that tells why the service
// cannot be changed. Without a service there is nothing to say, and the class caption is hidden as
// well.
void ActualiserMessageNotes() {
    TFicheAffichageNote* f = F_EcnAffNote();
    if (!f) return;
    if (TFicheService* fs = FicheService()) f->BtnOutil->setChecked(fs->ParametresVisibles());
    f->PanelMessage->Hide();
    if (f->Service == 0) {
        f->PanelMoyenneClasse->Hide();
        return;
    }
    const Service s = LireServiceAN(f->Service);
    const SelectionPeriode& sel = AffichagePeriodes.Selection;
    const bool annee = ModeCalculMoyennes == 1;
    bool ferme = false;
    if (annee) {
        const uint8_t genre = GenrePeriodesCalcul(ContexteCalculAffiche(), s.Classe);
        const std::vector<uint32_t> periodes = genre == 1 ? std::vector<uint32_t>{1, 2, 3}
                                               : genre == 2 ? std::vector<uint32_t>{4, 5}
                                                            : std::vector<uint32_t>{};
        // Over the year the service counts as closed only when each period of its scheme is: 1 to
        // 3 for genre 1, 4 and 5 for genre 2. The test for an empty list is needed because all_of
        // is true on an empty range, which would make a scheme without periods look closed.
        ferme = !periodes.empty() && std::all_of(periodes.begin(), periodes.end(), [&](uint32_t p) {
            return TesterClotureNotesPeriodeService(p, f->Service);
        });
    } else if (sel.Genre == 2 && sel.Periode != 0) {
        ferme = TesterClotureNotesPeriodeService(sel.Periode, f->Service);
    }
    f->PanelMoyenneClasse->setVisible(!f->Grille.Colonnes.empty());
    const bool outils = f->BtnOutil->isChecked();
    std::string message;
    // Another teacher's service comes first and is reported whether or not the tools are open,
    // with a text for each case. The other two reasons, no single period and a closed one, appear
    // only with the tools open, the unsuitable period before the closed one.
    if (ServiceDuProfesseurConnecte(f->Service)) {
        if ((sel.Genre != 2 || sel.Periode == 0) && !annee && outils) message = T_EcnAffNote("EcnAffNoteMauvaisePeriode");
        else if (ferme && outils) message = T_EcnAffNote("EcnAffNoteServiceVerrouille");
    } else {
        message = T_EcnAffNote(outils ? "EcnAffNoteMauvaisProf1" : "EcnAffNoteMauvaisProf2");
    }
    f->SBMessage->SetCaption(message);
    f->PanelMessage->setVisible(!message.empty());
    f->PanelMessage->setEnabled(!ferme && AccesEnModification());
}

void InitialiserAffichageNotes() {
    InscrireEcranNotes(0, VueEcran([](QWidget* hote) { AfficherNotesDansPanneau(hote); }, [] { RetirerNotesDuPanneau(); },
                                   [](int32_t a) {
                                       // a pick in the resource view (argument 1): the chooser lists its services again
                                       if (a != 0 && ListeServicesSelectionAncree()) ActualiserListeServicesSelection(true);
                                       else ActualiserAffichageNotes();
                                   },
                                   [] { DisposerAffichageNotes(); }));
    // The hook and the NotesEcrans entry let other screens ask for a refresh or a new computation
    // without knowing this form; both do nothing while the screen is not docked.
    RegistreCoquille().AjouterCrochet(kCrochetActualiserAffichageNotes, [](uint32_t) { ActualiserAffichageNotes(); });
    NotesEcrans.RecalculerAffichageNotes = RecalculerAffichageNotes;
}

void FinaliserAffichageNotes() {
    // The docking object was given the address of EtatNotes.Ancre, so it finishes its work before
    // the state is put back to its defaults.
    ecranAffichageNotes.Finaliser();
    EtatNotes = EtatAffichageNotes{};
}

} // namespace tvl
