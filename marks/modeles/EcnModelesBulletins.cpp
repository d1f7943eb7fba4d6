/*
 * Builds the docked sheet on which report templates are listed, previewed and edited, and writes
 * each edit to the template table. The table's current record is the state that everything shares:
 * selecting a row moves the table to that template, fills the controls from the record and redraws
 * the miniature. Most edits then follow one path: copy the current record, change the copy, write
 * it through the rights check, and reload the controls so that they show what the record holds.
 * Loading the controls raises a flag that the handlers test, so that filling them does not count
 * as an edit. The docking object at the end creates, places, shows and withdraws the sheet, and
 * the chosen row and tab live in globals so that they outlast a withdrawal.
 */
#include "marks/modeles/EcnModelesBulletins.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "controls/AdministrationPourEcrans.h"
#include "controls/EcranAncre.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/RegistreCoquille.h"
#include "controls/SaisieCelluleListe.h"
#include "controls/VclDessin.h"
#include "controls/VclDialogue.h"
#include "controls/VclListe.h"
#include "controls/VclSaisie.h"
#include "marks/RefusDroits.h"
#include "marks/modeles/ApercuBulletin.h"
#include "marks/modeles/EcnSelectPeriodeBulletin.h"
#include "marks/modeles/OptionsModele.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Builder.h"
#include "platform/vcl/Forms.h"
#include "print/device/EnTeteEtablissement.h"
#include "platform/windows/CodePages.h"
#include "recordstore/ControlesPourDonnees.h"
#include "recordstore/FichierBasePourDonnees.h"
#include "recordstore/Stockage.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/notes/TvlAppreciation.h"
#include "tables/structure/TvlRelationPeriodeClasse.h"

namespace tvl {

// Handed by address to the docking object; the refresh and resize functions below do nothing while
// it is false.
bool ModelesBulletinsOuvert = false;
// Rank of the template in name order, counted from 1 without the list's fixed rows; 0 means that
// no row is to be selected.
int LigneModeleCourante = 1;
// Zero-based tab index. It is a global so that a form built later reopens on the same tab.
int OngletModeleCourant = 0;
TFicheAffichageModelesBulletins* FicheAffichageModelesBulletins = nullptr;

namespace {

// The list shows templates in the order of this index, so rank and record number must be converted
// through it, both ways, with the same value.
constexpr uint32_t kIndexNomModeles = 2;
// Row 0 holds the title and row 1 the creation line, so the first template sits on grid row 2.
constexpr int kLignesFixesModeles = 2;
constexpr uint32_t kFormatModele = vcl::DT_SINGLELINE | vcl::DT_VCENTER | vcl::DT_NOPREFIX | vcl::DT_LEFT;

// The result can be null, which is why the handlers test it before they touch the current record.
TTableStockage* T_EcnModelesBulletins() { return UniteBulletins().Table(); }
QString Tr_EcnModelesBulletins(const char* cle) { return win::ToQString(TraduireCle(cle)); }
void MessageEcnModelesBulletins(const char* cle) { AfficherMessage(true, TraduireCle(cle), "", gmSimple, mbOK); }
// FinSaisie describes how an entry ended, so this has to be read straight after that entry. It is
// true when either the abandoned or the left bit is set.
bool Quitte() { return FinSaisie & (fsAbandonnee | fsSortie); }
// The position saved by the list's save-pointers event (one slot, not a stack).
uint32_t positionSauvee = 0;

// Removes spaces at both ends but no other blanks, and gives an empty string when there is nothing
// but spaces. For "  A B " the first kept index is 2 and the last is 4, so 4 - 2 + 1 = 3
// characters remain: "A B".
std::string RognerEcnModelesBulletins(const std::string& t) {
    const size_t d = t.find_first_not_of(' ');
    if (d == std::string::npos) return {};
    return t.substr(d, t.find_last_not_of(' ') - d + 1);
}

// The text panels: object name, field read and written, length, required, validated by Enter
// only, and the flag that enables the panel.
struct TexteModele {
    const char* Panneau;
    // Must name a group box of kGroupes; it decides in which tab the panel is built.
    const char* Groupe;
    // Plain function pointers: the lambdas of the table capture nothing, so they convert to these
    // types.
    std::string (*Lire)(const Bulletin&);
    void (*Ecrire)(Bulletin&, const std::string&);
    int Longueur;
    bool Obligatoire;
    // When true, a text whose field is simply left is dropped, and the record keeps its old one.
    bool EntreeSeule;
    // Tested at each load of the controls; a disabled panel also refuses the double click.
    bool (*Active)(const Bulletin&);
};
// Expands to two lambdas separated by a comma, so one TITRE entry fills both Lire and Ecrire and
// the two cannot point at different fields.
#define TITRE(expr) [](const Bulletin& r) { return r.expr.Texte(); }, [](Bulletin& r, const std::string& t) { r.expr.Affecter(t); }
#define ACTIF(expr) [](const Bulletin& r) { return (r.expr) != 0; }
// Within a group the panels are stacked in the order of this table. VyxPanelNom is the one enabled
// by a flag being zero: its text applies when the header does not come from the settings.
const TexteModele kTextes[] = {
    {"VyxPanelNom", "GroupBoxEnTeteEts", TITRE(NomEntete), 30, false, false, [](const Bulletin& r) { return r.EnteteParametres == 0; }},
    {"VyxPanelAppr1", "GroupBoxAppreciationsProfs", TITRE(Professeurs[0].Libelle), 127, false, true, ACTIF(Professeurs[0].Affichee)},
    {"VyxPanelAppr2", "GroupBoxAppreciationsProfs", TITRE(Professeurs[1].Libelle), 127, false, true, ACTIF(Professeurs[1].Affichee)},
    {"VyxPanelAppr3", "GroupBoxAppreciationsProfs", TITRE(Professeurs[2].Libelle), 127, false, true, ACTIF(Professeurs[2].Affichee)},
    {"VyxPanelApprG1", "GroupBoxAppConseil", TITRE(Pied[0].Libelle), 127, false, true, ACTIF(Pied[0].Affichee)},
    {"VyxPanelApprG2", "GroupBoxAppConseil", TITRE(Pied[1].Libelle), 127, false, true, ACTIF(Pied[1].Affichee)},
    {"VyxPanelApprG3", "GroupBoxAppConseil", TITRE(Pied[2].Libelle), 127, false, true, ACTIF(Pied[2].Affichee)},
    {"VyxPanelOrient1", "GroupBoxAppCommentaires", TITRE(Pied[3].Libelle), 127, false, true, ACTIF(Pied[3].Affichee)},
    {"VyxPanelOrient2", "GroupBoxAppCommentaires", TITRE(Pied[4].Libelle), 127, false, true, ACTIF(Pied[4].Affichee)},
    {"VyxPanelOrient3", "GroupBoxAppCommentaires", TITRE(Pied[5].Libelle), 127, false, true, ACTIF(Pied[5].Affichee)},
    {"VyxPanelAppCPE", "GroupBoxVieScolaire", TITRE(Pied[6].Libelle), 127, false, true, ACTIF(Pied[6].Affichee)},
    {"VyxPanelResp1", "GroupBoxSignataire", TITRE(FonctionSignataire), 40, true, false, ACTIF(FonctionImprimee)},
    {"VyxPanelASSR1", "GroupBoxASSR", TITRE(LibelleASSR), 127, true, false, ACTIF(ASSR)},
    {"VyxPanelB2I", "GroupBoxB2I", TITRE(LibelleB2I), 127, true, false, ACTIF(B2I)},
    {"VyxPanelAFPS", "GroupBoxAFPS", TITRE(LibelleAFPS), 127, true, false, ACTIF(AFPS)},
};
#undef TITRE
#undef ACTIF

// The period labels and their "..." buttons: label, button, mode, zone, period set, the flag.
struct PeriodesModele {
    const char* Libelle;
    const char* Bouton;
    const char* Groupe;
    // 0 picks an entry of the Pied array through Rubrique, 1 picks ASSR, 2 B2I and 3 AFPS.
    int Mode;
    // Counted from 1, while the array counts from 0: 4 stands for Pied[3], the entry whose title
    // VyxPanelOrient1 edits. It is 0 in the modes that do not use it.
    int Rubrique;
};
// The Groupe of each row must be a box of kGroupes, since the button and its label are placed in
// that box's layout.
const PeriodesModele kPeriodes[] = {
    {"LabelOrient1", "VyxButtonOrient1", "GroupBoxAppCommentaires", 0, 4},
    {"LabelOrient2", "VyxButtonOrient2", "GroupBoxAppCommentaires", 0, 5},
    {"LabelOrient3", "VyxButtonOrient3", "GroupBoxAppCommentaires", 0, 6},
    {"LabelASSR1", "VyxButtonASSR1", "GroupBoxASSR", 1, 0},
    {"LabelB2I", "VyxButtonB2I", "GroupBoxB2I", 2, 0},
    {"LabelAFPS", "VyxButtonAFPS", "GroupBoxAFPS", 3, 0},
};

// The group boxes: name, caption key (null: design caption), tab, the preview block it lights.
struct GroupeModele {
    const char* Nom;
    // When null, Legende is used instead, so each row needs one of the two.
    const char* Cle;
    // Accented captions are written here in a single-byte code page and must go through
    // win::ToQString; passed straight to Qt they would be read as UTF-8.
    const char* Legende;
    int Onglet;
    // Number handed to the miniature when the mouse enters the box; -1 is kept for "no block".
    int Bloc;
};
// The order of the rows is the order in which the boxes are stacked in their tab. Nom is also the
// key by which options, texts and period buttons find their box, so renaming one means changing
// those tables too.
const GroupeModele kGroupes[] = {
    {"GroupBoxEnTeteEts", "EcnModelesBulletinsEnteteEtab", nullptr, kOngletEnTete, kBlocEtablissement},
    {"GroupBoxEnTeteClasse", nullptr, "Classe", kOngletEnTete, kBlocClasse},
    {"GroupBoxEnTeteEleve", nullptr, "\xC9l\xE8ve", kOngletEnTete, kBlocEleve},
    {"GroupBoxAdresseEnvoi", "EcnModelesBulletinsAdresseEnvoi", nullptr, kOngletEnTete, kBlocAdresse},
    {"GroupBoxDetailMatieres", "EcnModelesBulletinsDetailServices", nullptr, kOngletCorps, kBlocServices},
    {"GroupBoxDetailMoyennes", "EcnModelesBulletinsDetailMoyennes", nullptr, kOngletCorps, kBlocMoyennes},
    {"GroupBoxMoyenneGenerale", "EcnModelesBulletinsMoyGenerale", nullptr, kOngletCorps, kBlocMoyenneGenerale},
    {"GroupBoxAppreciationsProfs", "EcnModelesBulletinsAppreciationsProfs", nullptr, kOngletCorps, kBlocAppreciations},
    {"GroupBoxOrientations", nullptr, "Orientations", kOngletPied, kBlocOrientations},
    {"GroupBoxAppConseil", "EcnModelesBulletinsAppConseil", nullptr, kOngletPied, kBlocConseil},
    {"GroupBoxAppCommentaires", "EcnModelesBulletinsAppCommentaires", nullptr, kOngletPied, kBlocCommentaires},
    {"GroupBoxVieScolaire", "EcnModelesBulletinsVieScolaire", nullptr, kOngletPied, kBlocVieScolaire},
    {"GroupBoxSignataire", "EcnModelesBulletinsSignataire", nullptr, kOngletPied, kBlocSignataire},
    {"GroupBoxASSR", nullptr, "ASSR", kOngletPied, kBlocASSR},
    {"GroupBoxB2I", nullptr, "B2I", kOngletPied, kBlocB2I},
    {"GroupBoxAFPS", nullptr, "AFPS", kOngletPied, kBlocAFPS},
};

// A text panel: a double click opens its entry.
class PanneauTexte : public QLabel {
public:
    PanneauTexte(QWidget* parent, std::function<void()> edition) : QLabel(parent), edition_(std::move(edition)) {
        setFrameShape(QFrame::Panel);
        setFrameShadow(QFrame::Sunken);
        // Without this the label would not paint its Window colour, and the white set below would
        // not show.
        setAutoFillBackground(true);
        setMinimumHeight(20);
        QPalette p = palette();
        p.setColor(QPalette::Window, Qt::white);
        setPalette(p);
    }

protected:
    // a click on a text panel ends an entry in progress as when its field is left
    void mousePressEvent(QMouseEvent* e) override {
        // The first press of a double click passes here too, so an entry open elsewhere is ended
        // before this panel opens its own.
        if (TesterSaisieEnCours()) TerminerSaisieEnCours(false);
        QLabel::mousePressEvent(e);
    }
    void mouseDoubleClickEvent(QMouseEvent*) override {
        if (edition_) edition_();
    }

private:
    // Set once by the constructor; it holds the panel's name by value, so it does not depend on
    // the loop that created the panel.
    std::function<void()> edition_;
};

// The groups light their part of the miniature while the mouse is over them.
class SuiviSurvol : public QObject {
public:
    // The parent owns the filter, so it is destroyed with the form that f_ points to.
    SuiviSurvol(QObject* parent, TFicheAffichageModelesBulletins* f) : QObject(parent), f_(f) {}
    // Watches without consuming: the event goes on to the base filter, and the group box still
    // receives it.
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Enter || e->type() == QEvent::Leave) {
            // Leaving a box keeps -1, which takes the highlight off; entering one replaces it with
            // the block of the box that has the same object name.
            int bloc = -1;
            if (e->type() == QEvent::Enter)
                for (const GroupeModele& g : kGroupes)
                    if (o->objectName() == g.Nom) bloc = g.Bloc;
            f_->VyxPanelApercu->Colorer(f_->OngletParametresBulletin->currentIndex(), bloc);
        }
        return QObject::eventFilter(o, e);
    }

private:
    TFicheAffichageModelesBulletins* f_;
};

// A template of the current record is used by a link whose class has appraisals in that column.
bool AppreciationsDansColonne(int colonne) {
    // The walk takes a plain function and an untyped pointer, so the lambda cannot capture. What
    // it needs travels in this local structure, which lives until the walk returns. The template
    // number is read before the walk starts, so the table must already stand on the template in
    // question.
    struct Etat {
        uint32_t Bulletin;
        int Colonne;
        bool Trouve;
    } e{StockageNumeroRecordCourant(T_EcnModelesBulletins()), colonne, false};
    RelationsPeriodeClasseParcourir(
        [](void* d) {
            auto* e = static_cast<Etat*>(d);
            const RelationPeriodeClasse& l = RelationPeriodeClasseCourante();
            // Links whose period is 0 are passed over before the appraisal lookup, which needs a
            // real class and period.
            if (l.Bulletin == e->Bulletin && l.Periode != 0 && AppreciationColonneExiste(e->Colonne, l.Classe, l.Periode)) e->Trouve = true;
            return e->Trouve;
        },
        &e);
    return e.Trouve;
}

} // namespace

// ---------------------------------------------------------------- the form

TFicheAffichageModelesBulletins::TFicheAffichageModelesBulletins() {
    setObjectName("FicheAffichageModelesBulletins");
    PanelModeles = vcl::Child<QWidget>(this, "PanelModeles");
    PanelTitreModeles = vcl::Child<QLabel>(PanelModeles, "PanelTitreModeles")
            .Text(" " + Tr_EcnModelesBulletins("EcnModelesBulletinsTitreModeles"));
    PanelTitreModeles->setAutoFillBackground(true);
    {
        QPalette p = PanelTitreModeles->palette();
        const uint32_t c = CouleurOngletCourant();
        // The colour is packed with red in the low byte: 0x00C08040 gives red 64, green 128 and
        // blue 192. A zero leaves the palette as it is.
        if (c) p.setColor(QPalette::Window, QColor(int(c & 0xFF), int(c >> 8 & 0xFF), int(c >> 16 & 0xFF)));
        PanelTitreModeles->setPalette(p);
        QFont gras = PanelTitreModeles->font();
        gras.setBold(true);
        PanelTitreModeles->setFont(gras);
    }
    VyxPanelParam1 = vcl::Child<QWidget>(PanelModeles, "VyxPanelParam1");
    VyxPanelParam2 = vcl::Child<QWidget>(PanelModeles, "VyxPanelParam2");
    PanelHautCoinGauche = vcl::Child<QWidget>(VyxPanelParam1, "PanelHautCoinGauche");
    PanelFenetreListe = vcl::Child<QWidget>(VyxPanelParam1, "PanelFenetreListe");
    ListeModeles = vcl::Child<TVyxStringList>(PanelFenetreListe, "ListeModeles");
    BtnCreer = vcl::Child<QPushButton>(PanelHautCoinGauche, "BtnCreer")
            .Caption(TraduireCle("EcnModelesBulletinsDupliquerMaquette"));
    SpeedButton1 = vcl::Child<QToolButton>(PanelHautCoinGauche, "SpeedButton1").Text(QString(QChar(0x25AF)));
    SpeedButton1->setToolTip(Tr_EcnModelesBulletins("EcnModelesBulletinsPortrait"));
    SpeedButton1->setCheckable(true);
    SpeedButton2 = vcl::Child<QToolButton>(PanelHautCoinGauche, "SpeedButton2").Text(QString(QChar(0x25AD)));
    SpeedButton2->setToolTip(Tr_EcnModelesBulletins("EcnModelesBulletinsPaysage"));
    SpeedButton2->setCheckable(true);
    // Created with VyxPanelParam1 as its parent, so it needs no explicit delete; Disposer gives it
    // its place.
    VyxPanelApercu = new TApercuBulletin(VyxPanelParam1);
    OngletParametresBulletin = vcl::Child<QTabWidget>(VyxPanelParam2, "OngletParametresBulletin");
    const char* onglets[3][2] = {{"TabEnTete", "EcnModelesBulletinsTabEnTete"}, {"TabCorps", "EcnModelesBulletinsTabCorps"},
                                 {"TabPied", "EcnModelesBulletinsTabPied"}};
    for (int i = 0; i < 3; ++i) {
        auto* defilement = new QScrollArea;
        defilement->setObjectName(onglets[i][0]);
        defilement->setWidgetResizable(true);
        // The scroll area takes ownership of the page, and the tab widget in turn takes the scroll
        // area.
        defilement->setWidget(ConstruireOnglet(i));
        OngletParametresBulletin->addTab(defilement, Tr_EcnModelesBulletins(onglets[i][1]));
    }

    // the list: title row, creation row, then the templates in name order
    auto* l = ListeModeles;
    l->SetScrollBars(TScrollStyle::ssVertical);
    l->SetDefaultRowHeight(19);
    // The column receives, in order, the painter of the title row, the painter of the creation
    // row, the painter of a template row and the entry handler.
    l->AjouterColonne(
        "1", 140,
        [](TVyxCustomList* liste, int, int, vcl::TRect& r, TListVyxDrawState) {
            auto& c = liste->Canvas();
            c.Brush.Color = liste->FixedColor();
            c.FillRect(r);
            c.Font.SetColor(vcl::clBlack);
            c.Font.SetStyle(vcl::fsBold);
            DessinerTexteCellule(c, r, 2, 0, TraduireCle("TvlConstMaquettes"), kFormatModele);
        },
        [](TVyxCustomList* liste, int, int, vcl::TRect& r, TListVyxDrawState) {
            auto& c = liste->Canvas();
            c.Brush.Color = vcl::clWhite;
            c.FillRect(r);
            c.Font.SetColor(vcl::clNavy);
            c.Font.SetStyle(vcl::fsBold);
            c.Font.SetSize(GrandesPolices ? 8 : 7);
            DessinerTexteCellule(c, r, 2, 0, TraduireCle("TvlConstNouveau"), kFormatModele);
        },
        [](TVyxCustomList* liste, int, int, vcl::TRect& r, TListVyxDrawState etat) {
            auto& c = liste->Canvas();
            // A bit test: the state can carry other flags along with the selection.
            const bool choisie = etat & gdSelected;
            c.Brush.Color = choisie ? vcl::clHighlight : vcl::clWhite;
            c.FillRect(r);
            c.Font.SetColor(choisie ? vcl::clHighlightText : vcl::clBlack);
            // Paints the table's current record and ignores the row number, so the list must have
            // moved the table first. The two navigation handlers set below do that.
            DessinerTexteCellule(c, r, 2, 0, BulletinCourant().Nom.Texte(), kFormatModele);
        },
        [this](TVyxCustomList* liste, int col, int row, TypeToucheDeValidation& touche, bool& continuer) {
            // The same handler serves the creation row and renaming. In creation no template
            // belongs to the row, hence no move of the table and an empty starting text.
            const bool creation = liste->EtatSaisie & esCreation;
            // Set first, so that each early return below leaves the chain of entries stopped.
            continuer = false;
            if (!creation && !AllerALaLigne(row)) return;
            if (RefuserModificationModeles()) return;
            std::string texte = creation ? std::string() : BulletinCourant().Nom.Texte();
            if (!SaisirDansCelluleListe(*liste, TTypeDonnee::tdChaine, col, row, 20, true, true, nullptr, touche, texte)) return;
            // Kept now, while FinSaisie still describes this entry; it is used at the very end,
            // after calls that could change it.
            const bool sortie = Quitte();
            texte = RognerEcnModelesBulletins(texte);
            // A name made of spaces is empty after trimming and is dropped without a message.
            if (texte.empty()) return;
            bool ok;
            if (creation) {
                // the fields the creation keeps come from the standard template
                StockageAllerAuRecord(T_EcnModelesBulletins(), 1);
                ok = BulletinsCreer(texte);
            } else {
                // An unchanged name needs no write, and the base is not marked as modified for it.
                if (texte == BulletinCourant().Nom.Texte()) return;
                ok = BulletinRenommer(texte);
            }
            if (!ok) {
                QApplication::beep();
                MessageEcnModelesBulletins("TvlConstNomDejaDansListe");
                return;
            }
            // A new or changed name can move the template to another row, so the whole list is
            // redrawn.
            RemplirListeModeles();
            FichierBaseDonnees.MarquerBaseModifiee();
            // A chain of entries goes on after a success, unless the user left or abandoned the
            // field.
            continuer = !sortie;
        },
        "");
    // One template row to start with, 3 rows in all; RemplirListeModeles puts the real count in
    // place.
    l->SetRowCount(kLignesFixesModeles + 1);
    l->SetFixedRows(kLignesFixesModeles);
    l->SetFixedCols(0);
    l->SetVyxOptions(AvecCreation | AvecSuppression | AvecModification);
    // Shared by the first access and by each advance: it finds the row by its position, so it does
    // not depend on where the table stood before.
    const auto aller = [this](vcl::TObject*, TListCoord c) { return AllerALaLigne(c.Y); };
    l->SurAccederAuPremier = aller;
    l->SurAvancer = aller;
    l->SurSauverPointeurs = [](vcl::TObject*) { positionSauvee = StockageNumeroRecordCourant(T_EcnModelesBulletins()); };
    l->SurRestaurerPointeurs = [](vcl::TObject*) {
        // Zero means that nothing was saved or that there was no current record, and then the
        // table is left where it is.
        if (positionSauvee) StockageAllerAuRecord(T_EcnModelesBulletins(), positionSauvee);
    };
    l->SurAccederInfoFantome = [](vcl::TObject*, int, int) { return BulletinCourant().Nom.Texte(); };
    // the standard template keeps its name
    l->SurRequeteModification = [this](vcl::TObject*, TListCoord c) {
        // The order matters: the move makes the row's template current, and then its record number
        // is read. Record 1 is the standard template.
        return AllerALaLigne(c.Y) && StockageNumeroRecordCourant(T_EcnModelesBulletins()) >= 2;
    };
    l->SurSelection = [this](vcl::TObject*) { ListeModelesSurSelection(); };
    l->SurSuppression = [this](vcl::TObject*) { ListeModelesSurSuppression(); };

    QObject::connect(BtnCreer, &QPushButton::clicked, this, [this] { BtnCreerClick(); });
    QObject::connect(SpeedButton1, &QToolButton::pressed, this, [this] { AppliquerOrientation(true); });
    QObject::connect(SpeedButton2, &QToolButton::pressed, this, [this] { AppliquerOrientation(false); });
    // Connected after the tabs were added, because adding the first tab already changes the
    // current index and would overwrite OngletModeleCourant with 0.
    QObject::connect(OngletParametresBulletin, &QTabWidget::currentChanged, this, [this](int i) {
        OngletModeleCourant = i;
        VyxPanelApercu->Colorer(i, -1);
    });
    // A kept index outside 0 to 2 falls back to the first tab.
    OngletParametresBulletin->setCurrentIndex(OngletModeleCourant >= 0 && OngletModeleCourant <= 2 ? OngletModeleCourant : 0);
    // Needed when the index stays 0: Qt then emits no change signal, and the miniature would not
    // be told its tab.
    VyxPanelApercu->Colorer(OngletParametresBulletin->currentIndex(), -1);
}

// Turns a grid row into a position counted from 1: row 2 gives 2 - 2 + 1 = 1, and row 5 gives 4.
// False means no table or no such position, and the caller must not use the current record as that
// row.
bool TFicheAffichageModelesBulletins::AllerALaLigne(int row) {
    return T_EcnModelesBulletins() && StockageAllerALaPosition(T_EcnModelesBulletins(), kIndexNomModeles, uint32_t(row - kLignesFixesModeles + 1));
}

// The group boxes come first because the later widgets are placed in them by name. The options
// follow, then the text panels and the period buttons, which therefore end up at the bottom of
// their box.
QWidget* TFicheAffichageModelesBulletins::ConstruireOnglet(int onglet) {
    auto* page = new QWidget;
    auto* colonne = new QVBoxLayout(page);
    auto* survol = new SuiviSurvol(this, this);
    // Holds the boxes of this tab alone. The loops over kTextes and kPeriodes use it to tell
    // whether a row belongs here.
    std::map<std::string, QVBoxLayout*> dispositions;
    for (const GroupeModele& g : kGroupes) {
        if (g.Onglet != onglet) continue;
        auto* boite = new QGroupBox(g.Cle ? Tr_EcnModelesBulletins(g.Cle) : win::ToQString(g.Legende), page);
        boite->setObjectName(g.Nom);
        boite->installEventFilter(survol);
        Groupes[g.Nom] = boite;
        dispositions[g.Nom] = new QVBoxLayout(boite);
        dispositions[g.Nom]->setSpacing(2);
        colonne->addWidget(boite);
    }
    // The group must already be in dispositions: for an unknown name the map would create a null
    // layout, and the next call would go through it.
    auto dans = [&](const char* groupe, QWidget* w) {
        w->setParent(Groupes[groupe]);
        dispositions[groupe]->addWidget(w);
    };
    if (onglet == kOngletEnTete) {
        RadioButtonEnTete = new QRadioButton(Tr_EcnModelesBulletins("EcnModelesBulletinsEnteteDefinie"));
        RadioButtonEnTete->setObjectName("RadioButtonEnTete");
        RadioButtonNom = new QRadioButton(Tr_EcnModelesBulletins("TvlConstNom"));
        RadioButtonNom->setObjectName("RadioButtonNom");
        dans("GroupBoxEnTeteEts", RadioButtonEnTete);
        dans("GroupBoxEnTeteEts", RadioButtonNom);
        // clicked is emitted for the user's action but not for setChecked, so loading a template
        // does not come back through here.
        QObject::connect(RadioButtonEnTete, &QRadioButton::clicked, this, [this] { AppliquerEnTete(true); });
        QObject::connect(RadioButtonNom, &QRadioButton::clicked, this, [this] { AppliquerEnTete(false); });
        auto* personnaliser = new QPushButton("Personnaliser");
        personnaliser->setObjectName("BtnPersonnaliser");
        dans("GroupBoxEnTeteEts", personnaliser);
        QObject::connect(personnaliser, &QPushButton::clicked, this, [this] {
            // the establishment tab of the settings, then the miniature's header again
            AdministrationEcrans.OuvrirParametresGeneraux(0, 2);
            RafraichirApercu();
        });
    }
    if (onglet == kOngletPied) {
        // the guidance boxes, two by two under the periods they are printed in
        auto* t2 = new QLabel("Trimestre 2, Semestre 1");
        t2->setObjectName("LabelOrientationsT2");
        dans("GroupBoxOrientations", t2);
    }
    for (const OptionModele& o : OptionsModele()) {
        if (o.Onglet != onglet) continue;
        // The second heading goes in just before this box, so the position of that option in
        // OptionsModele() decides which boxes stand under which heading.
        if (std::string(o.Controle) == "CBDemandeFamilleT3") {
            auto* t3 = new QLabel("Trimestre 3, Semestre 2, Continue");
            t3->setObjectName("LabelOrientationsT3");
            dans("GroupBoxOrientations", t3);
        }
        auto* b = new QCheckBox(o.Cle ? Tr_EcnModelesBulletins(o.Cle) : win::ToQString(o.Legende));
        b->setObjectName(o.Controle);
        // An option that depends on another is indented to show it.
        if (o.Maitre && !o.Cachee) b->setContentsMargins(16, 0, 0, 0);
        dans(o.Groupe, b);
        // A hidden option still gets its entry in Cases, so loading finds it like the others.
        if (o.Cachee) b->hide();
        Cases[o.Controle] = b;
        // The handler keeps the address of the element, so the list that OptionsModele() returns
        // has to live as long as the form.
        const OptionModele* po = &o;
        QObject::connect(b, &QCheckBox::clicked, this, [this, po] { CaseCliquee(*po); });
        // The reference choice and the tolerance are inserted right under the box that switches
        // them on.
        if (std::string(o.Controle) == "CheckBoxEvolutionEleve") {
            RBASaisir = new QRadioButton(Tr_EcnModelesBulletins("EcnModelesBulletinsASaisir"));
            RBASaisir->setObjectName("RBASaisir");
            RBAbsolu = new QRadioButton(Tr_EcnModelesBulletins("EcnModelesBulletinsAbsolu"));
            RBAbsolu->setObjectName("RBAbsolu");
            RBRelative = new QRadioButton(Tr_EcnModelesBulletins("EcnModelesBulletinsRelative"));
            RBRelative->setObjectName("RBRelative");
            auto* ligne = vcl::Child<QWidget>(nullptr, "PanelEvolution").Get();
            auto* h = new QHBoxLayout(ligne);
            h->setContentsMargins(16, 0, 0, 0);
            int tag = 0;
            // The order of the buttons is the stored value: 0 for RBASaisir, 1 for RBAbsolu, 2 for
            // RBRelative. Loading walks the same order, so both loops must change together.
            for (QRadioButton* rb : {RBASaisir, RBAbsolu, RBRelative}) {
                h->addWidget(rb);
                QObject::connect(rb, &QRadioButton::clicked, this, [this, tag] { AppliquerEvolution(tag); });
                ++tag;
            }
            // Written as UTF-8 because it goes directly to a QLabel, unlike the captions of
            // kGroupes, which are converted first.
            auto* titre = new QLabel("Tol\xC3\xA9rance");
            titre->setObjectName("LabelTitreTolerance");
            UpDownTolerance = vcl::Child<QSpinBox>(nullptr, "UpDownTolerance");
            UpDownTolerance->setRange(0, 100);
            UpDownTolerance->setButtonSymbols(QAbstractSpinBox::UpDownArrows);
            // Wide enough for the arrows alone; LabelTolerance shows the value.
            UpDownTolerance->setFixedWidth(20);
            LabelTolerance = vcl::Child<QLabel>(nullptr, "LabelTolerance");
            h->addStretch();
            dans(o.Groupe, ligne);
            auto* ligneTolerance = vcl::Child<QWidget>(nullptr, "PanelTolerance").Get();
            auto* ht = new QHBoxLayout(ligneTolerance);
            ht->setContentsMargins(16, 0, 0, 0);
            ht->addWidget(titre);
            ht->addWidget(LabelTolerance);
            ht->addWidget(UpDownTolerance);
            ht->addStretch();
            dans(o.Groupe, ligneTolerance);
            // valueChanged is emitted for setValue as well as for the user, which is why
            // AppliquerTolerance has to test ChargementEnCours.
            QObject::connect(UpDownTolerance, &QSpinBox::valueChanged, this, [this](int v) { AppliquerTolerance(v); });
        }
    }
    for (const TexteModele& t : kTextes) {
        if (!dispositions.count(t.Groupe)) continue;
        // Copied to a string so that the handler owns the name it passes to EditerTexte.
        const std::string nom = t.Panneau;
        auto* p = new PanneauTexte(nullptr, [this, nom] { EditerTexte(nom); });
        p->setObjectName(t.Panneau);
        dans(t.Groupe, p);
        PanneauxTexte[nom] = p;
    }
    for (const PeriodesModele& pm : kPeriodes) {
        if (!dispositions.count(pm.Groupe)) continue;
        auto* ligne = new QWidget;
        auto* h = new QHBoxLayout(ligne);
        h->setContentsMargins(0, 0, 0, 0);
        auto* bouton = new QPushButton("...");
        bouton->setObjectName(pm.Bouton);
        bouton->setFixedWidth(30);
        auto* libelle = new QLabel;
        libelle->setObjectName(pm.Libelle);
        h->addWidget(bouton);
        h->addWidget(libelle, 1);
        dans(pm.Groupe, ligne);
        BoutonsPeriodes[pm.Bouton] = bouton;
        LibellesPeriodes[pm.Libelle] = libelle;
        // Copied into locals so that the handler captures two plain numbers and not the loop's
        // reference.
        const int mode = pm.Mode, rubrique = pm.Rubrique;
        QObject::connect(bouton, &QPushButton::clicked, this, [this, mode, rubrique] {
            // A true result means that the click is used up by the entry that was open, and the
            // period choice does not start.
            if (TerminerSaisieEnCours(false)) return;
            ChoisirPeriodes(mode, rubrique);
        });
    }
    // Takes up the spare height, so the boxes stay packed at the top of the page.
    colonne->addStretch();
    return page;
}

// The selected rank counts templates from 1, without the fixed rows, so it serves directly as a
// position in the name index: rank 3 is the third name. Returns 0 when nothing is selected or
// there is no table, and callers use that as "no template".
uint32_t TFicheAffichageModelesBulletins::ModeleSelectionne() const {
    const int ligne = ListeModeles->LigneSelectionnee(1);
    if (ligne <= 0 || !T_EcnModelesBulletins()) return 0;
    return StockageRecordALaPosition(T_EcnModelesBulletins(), uint32_t(ligne), kIndexNomModeles);
}

void TFicheAffichageModelesBulletins::RemplirListeModeles() {
    // The count covers templates alone; the 2 is the number of fixed rows, as in
    // kLignesFixesModeles.
    ListeModeles->DefinirNombreLignes(int(BulletinsNombre()), 2, 0);
    ListeModeles->Invalidate();
}

// Chooses the starting row. With both a period and a class selected, the template assigned to them
// replaces the row kept from last time; otherwise the kept row is used.
void TFicheAffichageModelesBulletins::ChargerListeModeles() {
    ListeModeles->ViderSelection();
    const uint32_t periode = AffichagePeriodes.Selection.Periode;
    const uint32_t classe = SelectionRessources[kVueRessourceClasses].Premier();
    if (periode != 0 && classe != 0 && T_EcnModelesBulletins()) {
        const uint32_t modele = RecupererBulletinPeriodeDeClasse(classe, periode);
        // The record number becomes a rank in name order. A class without a template gives 0, and
        // the list opens without a selection.
        LigneModeleCourante = modele ? int(StockagePositionDuRecord(T_EcnModelesBulletins(), modele, kIndexNomModeles)) : 0;
    }
    RemplirListeModeles();
    // Templates may have been removed since the row was kept: rank 6 with 5 templates selects
    // nothing.
    if (LigneModeleCourante > int(BulletinsNombre())) LigneModeleCourante = 0;
    if (LigneModeleCourante != 0) {
        ListeModeles->SelectionnerLigne(LigneModeleCourante);
        ListeModeles->MontrerSelection();
    }
    // Called outright so that the tabs and the miniature are also brought up to date when no row
    // was selected.
    ListeModelesSurSelection();
}

// Without a template the tabs are disabled, the controls keep their last content and the miniature
// is still redrawn. With one, the table is moved first, because the load reads the current record.
void TFicheAffichageModelesBulletins::ListeModelesSurSelection() {
    const uint32_t modele = ModeleSelectionne();
    OngletParametresBulletin->setEnabled(modele != 0);
    if (modele != 0 && StockageAllerAuRecord(T_EcnModelesBulletins(), modele)) ChargerModeleDansFiche();
    RafraichirApercu();
}

void TFicheAffichageModelesBulletins::ChargerModeleDansFiche() {
    // Covers the whole load: setValue below emits valueChanged, and without the flag the value
    // being loaded would be written back as an edit.
    ChargementEnCours = true;
    const Bulletin& r = BulletinCourant();
    // The same record as r, since Maitre is called with a reference that is not const.
    Bulletin& b = const_cast<Bulletin&>(r);
    for (const OptionModele& o : OptionsModele()) {
        QCheckBox* c = Cases[o.Controle];
        // The square brackets add a null entry for a control that was not built, hence the test.
        if (!c) continue;
        c->setChecked(OptionCochee(r, o));
        // An option without a Maitre is always available; one with a Maitre follows its result, so
        // this has to be worked out again after each change.
        c->setEnabled(!o.Maitre || o.Maitre(b));
    }
    // the general average is offered only while the base shows it
    Cases["CheckBoxMoyenne"]->setEnabled(!AdministrationEcrans.AfficherMoyenneGenerale || AdministrationEcrans.AfficherMoyenneGenerale());
    RadioButtonEnTete->setChecked(r.EnteteParametres != 0);
    RadioButtonNom->setChecked(r.EnteteParametres == 0);
    for (const TexteModele& t : kTextes) {
        QLabel* p = PanneauxTexte[t.Panneau];
        if (!p) continue;
        p->setText(win::ToQString(t.Lire(r)));
        // Runs the row's own flag test; EditerTexte later relies on this enabled state to refuse
        // an entry.
        p->setEnabled(t.Active(r));
    }
    for (const PeriodesModele& pm : kPeriodes) {
        // For LabelOrient1, mode 0 and Rubrique 4 read Pied[4 - 1]. The last branch serves mode 3.
        const bool actif = pm.Mode == 0 ? r.Pied[pm.Rubrique - 1].Affichee : pm.Mode == 1 ? r.ASSR : pm.Mode == 2 ? r.B2I : r.AFPS;
        BoutonsPeriodes[pm.Bouton]->setEnabled(actif);
    }
    const bool evolution = r.Evolution != 0;
    int tag = 0;
    for (QRadioButton* rb : {RBASaisir, RBAbsolu, RBRelative}) {
        rb->setEnabled(evolution);
        // tag is compared and then incremented: with a stored value of 1 the tests are 1 == 0, 1
        // == 1 and 1 == 2, so RBAbsolu is checked.
        rb->setChecked(r.ReferenceEvolution == tag++);
    }
    // The tolerance goes with references 1 and 2; with 0, or with evolution switched off, its
    // controls are disabled.
    const bool tolerance = evolution && r.ReferenceEvolution != 0;
    UpDownTolerance->setEnabled(tolerance);
    LabelTolerance->setEnabled(tolerance);
    // The cast keeps the low 16 bits as a signed number, and the spin box then limits the result
    // to 0 to 100. A stored 65535 becomes -1 and is shown as 0.
    UpDownTolerance->setValue(int16_t(r.ToleranceEvolution));
    LabelTolerance->setText(QString::fromLatin1(TexteTolerance(r.ToleranceEvolution).c_str()));
    SpeedButton1->setChecked(r.Portrait != 0);
    SpeedButton2->setChecked(r.Portrait == 0);
    ActualiserLibellesPeriodesRubriques();
    // The record's orientation decides the layout, so the panels are placed again, which also
    // redraws the miniature.
    DisposerApercuOrientation();
    // Must be reached on each path: if the flag stayed true, the handlers would ignore the user's
    // clicks.
    ChargementEnCours = false;
}

// The rights are tested first, and a refusal means that BulletinModifier is not called. False
// therefore covers both a refusal and a failed write.
bool TFicheAffichageModelesBulletins::ModifierModeleCourant(const Bulletin& r) { return !RefuserModificationModeles() && BulletinModifier(r); }

void TFicheAffichageModelesBulletins::RafraichirApercu() {
    const Bulletin& r = BulletinCourant();
    // the base's five header lines, or the template's own text
    const TEnTeteEtablissement e = EnTeteBaseCourante();
    std::string texte;
    if (r.EnteteParametres) {
        // Puts a line break before each line except the first, so the text does not begin with an
        // empty line.
        for (int i = 0; i < TEnTeteEtablissement::kNombreLignes; ++i) texte += (i ? "\n" : "") + e.Ligne(i);
    } else {
        texte = r.NomEntete.Texte();
    }
    const ContenuEtablissement c = ContenuBlocEtablissement(r.EnteteParametres != 0, e.AfficherTexte(), e.AfficherLogo());
    // Strictly above 600: a height of 601 gives 35 in the call below, and 600 gives 30.
    const bool grand = DispositionFenetrePrincipale && DispositionFenetrePrincipale->TailleZoneClient.Hauteur > 600;
    VyxPanelApercu->DefinirGrandeFenetre(!DispositionFenetrePrincipale || DispositionFenetrePrincipale->TailleZoneClient.Hauteur > 600);
    // The logo is fetched when the block really shows one; otherwise an empty image clears the
    // former logo.
    VyxPanelApercu->DefinirEtablissement(win::ToQString(texte), c.Texte, c.Logo ? LogoEtablissement() : QImage(), grand ? 35 : 30);
    // Comes last, so that the drawing uses the header given just above.
    VyxPanelApercu->RafraichirApercu(r);
}

void TFicheAffichageModelesBulletins::ActualiserLibellesPeriodesRubriques() {
    // Not const, because PeriodesDuMode is handed the record itself and picks the period set
    // inside it.
    Bulletin& r = BulletinCourant();
    for (const PeriodesModele& pm : kPeriodes)
        LibellesPeriodes[pm.Libelle]->setText(
            QString::fromLatin1(ResumePeriodes(LirePeriodes(PeriodesDuMode(r, pm.Mode, pm.Rubrique))).c_str()));
}

// Qt has already changed the tick when this runs, so each way out that gives up the change reloads
// the controls to put the tick back. A change that goes through is written first, then shown, and
// any further window opens last.
void TFicheAffichageModelesBulletins::CaseCliquee(const OptionModele& o) {
    if (ChargementEnCours || !T_EcnModelesBulletins()) return;
    QCheckBox* b = Cases[o.Controle];
    // Read before anything can reload the controls, which would replace the user's choice.
    const bool coche = b->isChecked();
    // the body's boxes end an entry in progress first, the appraisal columns excepted
    if (o.Onglet == kOngletCorps && o.Lien != LienOption::ColonneProfesseurs && TerminerSaisieEnCours(false)) {
        ChargerModeleDansFiche();
        return;
    }
    // The tests go from cheap to costly, and the question comes last: it is asked when a teachers'
    // column is being unticked and appraisals exist in it.
    if (o.Lien == LienOption::ColonneProfesseurs && !coche && AppreciationsDansColonne(o.Rubrique) &&
        AfficherMessage(true, TraduireCle("EcnModelesBulletinsMessageCBAppr"), "", gmConfirmation, mbOui | mbNon) != vcl::mrYes) {
        ChargerModeleDansFiche();
        return;
    }
    // AppliquerOption works on a copy, so a refused option leaves the current record as it was.
    Bulletin copie = BulletinCourant();
    const EffetOption e = AppliquerOption(copie, o, coche);
    if (e.Refuse) {
        ChargerModeleDansFiche();
        return;
    }
    // a refused write leaves the change in the buffer, as the table keeps it
    const bool ok = ModifierModeleCourant(copie);
    // One option can govern others, so all the controls are reloaded and not just the clicked box.
    ChargerModeleDansFiche();
    // These two boxes get their miniature redrawn even when the write was refused or failed.
    const bool toujours = std::string(o.Controle) == "CheckBoxAppCPE" || std::string(o.Controle) == "CheckBoxResponsable";
    if (ok && (o.Suite == SuiteOption::Recharger)) FichierBaseDonnees.MarquerBaseModifiee();
    if ((ok || toujours) && o.Suite != SuiteOption::Rien) RafraichirApercu();
    if (ok && o.Suite == SuiteOption::Orientation) DisposerApercuOrientation();
    // Left to the end because the chooser works on the current record, which must already hold the
    // new option.
    if (ok && e.OuvrirPeriodes) ChoisirPeriodes(e.ModePeriodes, e.Rubrique);
}

void TFicheAffichageModelesBulletins::ChoisirPeriodes(int mode, int rubrique) {
    // the chooser writes each period at once
    if (RefuserModificationModeles()) return;
    // The callback rewrites the period labels from the record, so the form follows what was
    // chosen.
    OuvrirPeriodesBulletin(mode, rubrique, this, [this] { ActualiserLibellesPeriodesRubriques(); });
}

// Panels are found by name: the table row says how to read, limit and write the text, and the
// widget says where to enter it. An unknown name or a disabled panel ends the call before an entry
// opens.
void TFicheAffichageModelesBulletins::EditerTexte(const std::string& panneau) {
    if (ChargementEnCours || !T_EcnModelesBulletins() || ModeleSelectionne() == 0) return;
    const TexteModele* t = nullptr;
    for (const TexteModele& x : kTextes)
        if (panneau == x.Panneau) t = &x;
    QLabel* p = PanneauxTexte[panneau];
    if (!t || !p || !p->isEnabled()) return;
    // Starts from the record and not from the label, whose text has been through a conversion.
    std::string texte = t->Lire(BulletinCourant());
    TypeToucheDeValidation touche = tvAucune;
    // Coordinates are relative to the panel, so the entry covers it entirely.
    const vcl::TRect r = vcl::Rect(0, 0, p->width(), p->height());
    const bool valide = SaisirTexteDansRectangle(p, r, t->Longueur, t->Obligatoire, !t->EntreeSeule, TesterToucheEntree, touche, texte, true);
    // the zone titles are stored only on Enter; the other texts also when the field is left
    const bool stocker = valide && (!t->EntreeSeule || !(FinSaisie & fsSortie));
    if (stocker) {
        // Copied after the entry, so the record is taken as it stands once the typing is over.
        Bulletin copie = BulletinCourant();
        t->Ecrire(copie, texte);
        if (ModifierModeleCourant(copie)) RafraichirApercu();
    }
    // Also runs when nothing was stored, so the panel shows the record's text again.
    ChargerModeleDansFiche();
}

void TFicheAffichageModelesBulletins::AppliquerEnTete(bool parametres) {
    if (ChargementEnCours || !T_EcnModelesBulletins()) return;
    // A click on the radio button that is already chosen writes nothing.
    if ((BulletinCourant().EnteteParametres != 0) == parametres) return;
    Bulletin copie = BulletinCourant();
    copie.EnteteParametres = parametres ? 1 : 0;
    if (ModifierModeleCourant(copie)) RafraichirApercu();
    // The reload also switches VyxPanelNom on or off, since its availability depends on the flag
    // just changed.
    ChargerModeleDansFiche();
}

void TFicheAffichageModelesBulletins::AppliquerOrientation(bool portrait) {
    if (ChargementEnCours || !T_EcnModelesBulletins() || ModeleSelectionne() == 0) return;
    // The two buttons belong to no exclusive group, so their states are set as a pair.
    SpeedButton1->setChecked(portrait);
    SpeedButton2->setChecked(!portrait);
    Bulletin copie = BulletinCourant();
    copie.Portrait = portrait ? 1 : 0;
    if (ModifierModeleCourant(copie)) RafraichirApercu();
    // Portrait and landscape place the list and the miniature differently, so the layout must
    // follow the new value.
    DisposerApercuOrientation();
}

// mode is the rank of the clicked button, 0 to 2, and is stored as it is.
void TFicheAffichageModelesBulletins::AppliquerEvolution(int mode) {
    if (ChargementEnCours || !T_EcnModelesBulletins()) return;
    if (TerminerSaisieEnCours(false)) {
        // The click has already moved the radio button; the reload sets it back to the stored
        // reference.
        ChargerModeleDansFiche();
        return;
    }
    Bulletin copie = BulletinCourant();
    copie.ReferenceEvolution = uint8_t(mode);
    if (ModifierModeleCourant(copie)) RafraichirApercu();
    ChargerModeleDansFiche();
}

// Runs at each change of the spin box. The reload sets the spin box again, and the flag test above
// the copy stops that from calling back endlessly. The reload also redraws the miniature, through
// the layout.
void TFicheAffichageModelesBulletins::AppliquerTolerance(int valeur) {
    if (ChargementEnCours || !T_EcnModelesBulletins()) return;
    Bulletin copie = BulletinCourant();
    copie.ToleranceEvolution = uint32_t(std::clamp(valeur, 0, 100));
    ModifierModeleCourant(copie);
    ChargerModeleDansFiche();
}

void TFicheAffichageModelesBulletins::ListeModelesSurSuppression() {
    const uint32_t modele = ModeleSelectionne();
    // BulletinEstAffecte and BulletinSupprimer take no argument and act on the current record, so
    // the table must be moved to the selected template before them.
    if (modele == 0 || !StockageAllerAuRecord(T_EcnModelesBulletins(), modele) || RefuserModificationModeles()) return;
    // Record 1, the standard template, cannot be deleted; the creation of new templates starts
    // from it.
    if (modele < 2) {
        MessageEcnModelesBulletins("EcnModelesBulletinsImpossibleDeSupprimerStandard");
    } else if (BulletinEstAffecte()) {
        MessageEcnModelesBulletins("EcnModelesBulletinSuppressionImpossible");
    } else if (AfficherMessage(true, TraduireCle("EcnModelesBulletinsSuppressionConfirme"), "", gmConfirmation, mbOui | mbNon) == vcl::mrYes) {
        BulletinSupprimer();
        // The deleted row must not stay selected; with no selection, the call below disables the
        // tabs.
        ListeModeles->ViderSelection();
        ListeModelesSurSelection();
    }
    RemplirListeModeles();
}

// Duplicates the selected template in three steps: copy its fields, create a new template under
// the typed name, then write the copied fields over it.
void TFicheAffichageModelesBulletins::BtnCreerClick() {
    if (TerminerSaisieEnCours(false)) return;
    const uint32_t modele = ModeleSelectionne();
    if (modele == 0 || RefuserModificationModeles()) return;
    Bulletin copie{};
    {
        TPositionSauvee garde(T_EcnModelesBulletins());
        if (!StockageAllerAuRecord(T_EcnModelesBulletins(), modele)) return;
        // The fields are copied out before the name is typed, so what happens to the current
        // record during the entry does not alter the duplicate.
        copie = BulletinCourant();
    }
    std::string texte = TraduireCle("EcnModelesBulletinsSansNom");
    vcl::TRect r;
    // Row 2 - 1 = 1, the creation row: the name is typed where the list offers a new template.
    ListeModeles->RectangleCellule(0, kLignesFixesModeles - 1, r);
    TypeToucheDeValidation touche = tvAucune;
    // Prevents a second click from starting another duplication during the entry. It is enabled
    // again before the result is tested, so a cancelled entry does not leave it disabled.
    BtnCreer->setEnabled(false);
    const bool valide =
        SaisirDansRectangle(ListeModeles->Client(), TTypeDonnee::tdChaine, r, 20, true, true, true, TesterToucheEntree, touche, texte);
    BtnCreer->setEnabled(true);
    if (!valide) return;
    // the typed name as it stands; a name taken creates nothing, silently
    if (!BulletinsCreer(texte)) return;
    // The copy still carries the source's name; without this line the write below would put that
    // name on the new template.
    copie.Nom.Affecter(texte);
    // Writes without a record number, so it relies on BulletinsCreer leaving the new template
    // current. The rights were tested before the entry.
    BulletinModifier(copie);
    RemplirListeModeles();
}

void TFicheAffichageModelesBulletins::DisposerApercuOrientation() {
    Disposer();
}

// Places all the panels from the size of PanelModeles, so that size must be set first. Differences
// are held at 0 or more, so a very small host does not give negative sizes.
void TFicheAffichageModelesBulletins::Disposer() {
    const int l = PanelModeles->width(), h = PanelModeles->height();
    PanelTitreModeles->setGeometry(0, 0, l, 22);
    // With a width of 900, the left part gets 900 * 5 / 9 = 500, and the tabs start at 508 with
    // 900 - 500 - 16 = 384.
    const int gauche = l * 5 / 9;
    VyxPanelParam1->setGeometry(0, 24, gauche, std::max(0, h - 24));
    VyxPanelParam2->setGeometry(gauche + 8, 24, std::max(0, l - gauche - 16), std::max(0, h - 24));
    OngletParametresBulletin->setGeometry(0, 0, VyxPanelParam2->width(), VyxPanelParam2->height());
    const int lg = VyxPanelParam1->width(), hg = VyxPanelParam1->height();
    // Without a template the portrait layout is used, and the record is not read.
    const bool portrait = T_EcnModelesBulletins() && ModeleSelectionne() != 0 ? BulletinCourant().Portrait != 0 : true;
    // One twelfth of the height less 8, but at least 34 so that the 30-pixel buttons fit: a height
    // of 576 gives 40, and 300 gives 34.
    const int haut = std::max(34, hg / 12 - 8);
    PanelHautCoinGauche->setGeometry(8, 8, std::max(0, lg - 16), haut);
    // A quarter of the top strip, at least 150: a strip of 484 gives 121 and so 150. The list
    // below takes the same width.
    const int ll = std::max(150, PanelHautCoinGauche->width() / 4);
    BtnCreer->setGeometry(ll + 8, 2, 200, 30);
    SpeedButton2->setGeometry(std::max(0, PanelHautCoinGauche->width() - 32), 2, 30, 30);
    SpeedButton1->setGeometry(std::max(0, PanelHautCoinGauche->width() - 64), 2, 30, 30);
    const int yListe = 8 + haut + 5;
    // Portrait puts the miniature to the right of the list at full height. Landscape puts it
    // underneath, where it has nearly the whole width.
    if (portrait) {
        PanelFenetreListe->setGeometry(8, yListe, ll, std::max(0, hg - yListe - 8));
        const int x = 8 + ll + 8;
        VyxPanelApercu->setGeometry(x, yListe, std::max(0, lg - x - 10), std::max(0, hg - yListe - 8));
    } else {
        // With hg at 576 and yListe at 53, the list gets 523 / 4 = 130 and the miniature starts at
        // 53 + 130 + 5 = 188.
        const int hl = std::max(80, (hg - yListe) / 4);
        PanelFenetreListe->setGeometry(8, yListe, ll, hl);
        VyxPanelApercu->setGeometry(8, yListe + hl + 5, std::max(0, lg - 10), std::max(0, hg - yListe - hl - 15));
    }
    ListeModeles->setGeometry(0, 0, PanelFenetreListe->width(), PanelFenetreListe->height());
    ListeModeles->EcrireLargeurColonne(1, std::max(60, PanelFenetreListe->width() - 20));
    // The miniature has a new size, so it is drawn again from the record when a template is
    // selected.
    if (T_EcnModelesBulletins() && ModeleSelectionne() != 0) VyxPanelApercu->RafraichirApercu(BulletinCourant());
}

// ---------------------------------------------------------------- docking

namespace {

// The sheet fills its host; the row chosen is kept for the next docking.
TEcranAncre<TFicheAffichageModelesBulletins> ecranModelesBulletins = [] {
    using F = TFicheAffichageModelesBulletins;
    // The docking object works through these two globals, which the functions below read to learn
    // whether there is a form and whether it is docked.
    TEcranAncre<F> e(&FicheAffichageModelesBulletins, &ModelesBulletinsOuvert);
    e.PanneauxQt = {&F::PanelModeles};
    e.MontrerAuRetour = true;
    // Hidden until SurAfficher, so the panel is not seen before it has been placed and filled.
    e.SurCreer = [](F& f, QWidget*, int32_t) { f.PanelModeles->hide(); };
    e.SurPoser = [](F& f, QWidget* hote, int32_t) {
        // The size comes before the load, because loading a template already lays out the panels
        // from it.
        f.PanelModeles->setGeometry(0, 0, hote->width(), hote->height());
        ControlesDonnees.PatienterPendantProcedure(TraduireCle("EcnModelesBulletinsPreparation"), [&f] { f.ChargerListeModeles(); });
    };
    e.SurAfficher = [](F& f, QWidget*, int32_t) {
        f.PanelModeles->show();
        // Laid out again once shown; this also covers a list without a selection, for which the
        // load did not place anything.
        f.Disposer();
    };
    e.SurRetirer = [](F& f) {
        f.PanelModeles->hide();
        // Saved as the list's rank, the form in which ChargerListeModeles selects it again.
        LigneModeleCourante = f.ListeModeles->LigneSelectionnee(1);
    };
    return e;
}();

} // namespace

void AfficherModelesBulletins(QWidget* hote) { ecranModelesBulletins.Afficher(hote); }

// True means refused, so callers stop on true. The editing handlers all come through here before
// they write.
bool RefuserModificationModeles() {
    return RefuserSansDroit(AdministrationEcrans.AutoriseParametrageBulletins(), "EcnModelesBulletinsModificationNonAutorisee");
}

void RetirerModelesBulletins() { ecranModelesBulletins.Retirer(); }

void ActualiserModelesBulletins() {
    // Refreshes the list alone; the controls of the selected template are not reloaded.
    if (ModelesBulletinsOuvert && FicheAffichageModelesBulletins) FicheAffichageModelesBulletins->RemplirListeModeles();
}

void RedimensionnerModelesBulletins() {
    TFicheAffichageModelesBulletins* f = FicheAffichageModelesBulletins;
    if (!ModelesBulletinsOuvert || !f) return;
    // Without a host the panel keeps its size, and the layout is still computed from it.
    if (QWidget* hote = f->PanelModeles->parentWidget()) f->PanelModeles->setGeometry(0, 0, hote->width(), hote->height());
    f->Disposer();
}

void FinaliserModelesBulletins() {
    // Comes before the resets: SurRetirer writes LigneModeleCourante, and if it ran after them it
    // would replace the starting value.
    ecranModelesBulletins.Finaliser();
    LigneModeleCourante = 1;
    OngletModeleCourant = 0;
}

} // namespace tvl
