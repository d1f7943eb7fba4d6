/*
 * Runs a docked sheet where the user orders, groups and sets the display options of the lines of a
 * class's report card, beside a list of classes that chooses what is shown. The docking object
 * builds the form, places its panels in a host window and, through its hooks, ties the class
 * list's selection to a refresh that rebuilds the lines. Those lines live in a shared table with
 * one current record, so painting, measuring and editing first move to a line and then read it.
 * After a change, the handlers mostly follow one path: alter the lines, recompute the row heights,
 * rebuild the selection, then redisplay the options of the chosen line. Entry points pass through
 * a liveness check, because the host can be destroyed while the sheet is still marked active.
 */
#include "marks/perso/EcnPersoBulletin.h"

#include <QApplication>
#include <QEvent>
#include <QGroupBox>
#include <QListWidget>
#include <QMouseEvent>
#include <QRadioButton>
#include <QStyle>
#include <algorithm>
#include <memory>
#include <string>

#include "controls/EcranAncre.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/NotesPourEcrans.h"
#include "controls/VclDessin.h"
#include "dialogs/EntreesSelection.h"
#include "dialogs/ReglagesListeSelection.h"
#include "marks/bulletins/EcnBulletin.h"
#include "marks/bulletins/LanceurBulletins.h"
#include "marks/perso/EcnPersoService.h"
#include "marks/perso/LignesBulletin.h"
#include "objectdb/Traduction.h"
#include "people/ListesRessources.h"
#include "platform/vcl/Builder.h"
#include "platform/windows/CodePages.h"
#include "recordstore/FichierBasePourDonnees.h"
#include "recordstore/Stockage.h"
#include "tables/services/ServicesParcours.h"
#include "tables/structure/TvlClasses.h"
#include "tables/services/TvlService.h"
#include "tables/services/TvlSurMatiere.h"

namespace tvl {

namespace {

// Width in pixels, from the left edge of the list, in which a press selects the whole grouping.
constexpr int kLargeurBande = 20;
// Width of the second column; PanelPrincipalPreResize also subtracts it to find what is left for
// the first one.
constexpr int kLargeurMoyenne = 60;
constexpr int kHauteurTitreEcnPersoBulletin = 20;

// Shared with the docking object through its address. It can stay true after the host has
// destroyed the panel, so Vivant is the test to use.
bool actif = false;
// Lives from docking to undocking, built on the form's ListeServicesPropre, and so must be
// released before that form goes.
std::unique_ptr<TListeServicesPropre> listePropreEcnPersoBulletin;
// Kept so that undocking can cut the link between the class list and the refresh; the class list
// is not owned by this sheet.
QMetaObject::Connection suiviClassesEcnPersoBulletin;
// The docked panel: gone with its host when the window closes without deactivating the sheet.
QPointer<QWidget> panneauDocke;

// The sheet at the right of the host, the classes list at its left; the sheet shows once filled.
TEcranAncre<TFichePersoBulletin> ecranPersoBulletin = [] {
    using F = TFichePersoBulletin;
    TEcranAncre<F> e(nullptr, &actif);
    e.Panneaux = {&F::PanelPrincipal};
    e.PanneauxQt = {&F::PanelListeClasses};
    // The main panel starts hidden and is shown by SurAfficher, after SurPoser has filled it.
    e.SurCreer = [](F& f, QWidget*, int32_t) { f.PanelPrincipal->hide(); };
    e.SurPoser = [](F& f, QWidget*, int32_t) {
        // while it is docked, the print command prints no report card
        SousEcransBulletins.Personnalisation = true;
        // Taken at each docking: the QPointer turns null by itself when the host destroys the
        // panel, which is how Vivant learns of it.
        panneauDocke = f.PanelPrincipal;
        f.PanelListeClasses->show();
        listePropreEcnPersoBulletin = std::make_unique<TListeServicesPropre>(f.ListeServicesPropre);
        // The class view is selected before FicheListeClasses is asked for its list, and the
        // signal is connected after that, so the first fill comes from the explicit call below and
        // later ones from selection changes.
        SelectionnerVueRessource(kVueRessourceClasses, f.PanelListeClasses, 0);
        if (TFicheListeRessources* liste = FicheListeClasses())
            suiviClassesEcnPersoBulletin = QObject::connect(liste->Liste, &QListWidget::itemSelectionChanged, &f, [] { ActualiserPersoBulletin(); });
        // Sizes are set before the contents are filled, while the main panel is still hidden.
        DimensionnerPersoBulletin();
        ActualiserPersoBulletin();
    };
    e.SurAfficher = [](F& f, QWidget*, int32_t) { f.PanelPrincipal->show(); };
    // Undoes SurPoser. The signal is cut first, so that a selection change during the rest of the
    // teardown cannot start a refresh on lines that are being released.
    e.SurDetacher = [](F& f) {
        SousEcransBulletins.Personnalisation = false;
        QObject::disconnect(suiviClassesEcnPersoBulletin);
        f.PanelPrincipal->hide();
        LibererLignesBulletin();
        LibererListeServices();
        listePropreEcnPersoBulletin.reset();
        DeselectionnerVueRessource();
    };
    return e;
}();

TFichePersoBulletin* F_EcnPersoBulletin() { return ecranPersoBulletin.FicheCourante(); }

// Active with its panel still there; a panel destroyed with its host ends the activity, and the
// form, whose panels went with the host, is freed.
bool Vivant() {
    // A true flag with a null panel means the host took the panels with it. The cleanup then
    // touches no widget: it clears the print setting, cuts the signal, frees the lines and the
    // service list, and has the docking object drop the form. The return value is read after that,
    // so the caller sees the state left by the cleanup.
    if (actif && !panneauDocke) {
        SousEcransBulletins.Personnalisation = false;
        QObject::disconnect(suiviClassesEcnPersoBulletin);
        LibererLignesBulletin();
        listePropreEcnPersoBulletin.reset();
        ecranPersoBulletin.Abandonner();
    }
    return actif && F_EcnPersoBulletin();
}

// Returned by reference, so each call reads the current selection of the class view.
const TSelectionRessource& ClassesEcnPersoBulletin() { return SelectionRessources[kVueRessourceClasses]; }

// Called by handlers once a change has gone through, so that the database is known to have unsaved
// changes.
void Marquer() { FichierBaseDonnees.MarquerBaseModifiee(); }

TVyxPanel* PanneauEcnPersoBulletin(QWidget* parent, const char* nom) {
    auto* p = new TVyxPanel(parent);
    p->setObjectName(nom);
    return p;
}

vcl::TLabel* EtiquetteEcnPersoBulletin(QWidget* parent, const std::string& nom) {
    auto* e = new vcl::TLabel(parent);
    e->SetName(nom);
    return e;
}

vcl::TButton* BoutonEcnPersoBulletin(QWidget* parent, const char* nom) {
    auto* b = new vcl::TButton(parent);
    b->SetName(nom);
    return b;
}

// Boxes share one left edge, width and height; t is the top inside the parent panel. The
// constructor steps it by 20 for boxes 18 high, which leaves 2 pixels between neighbours.
vcl::TCheckBox* CaseEcnPersoBulletin(QWidget* parent, const char* nom, int t, const char* cle) {
    auto* c = new vcl::TCheckBox(parent);
    c->SetName(nom);
    c->SetBounds(8, t, 300, 18);
    c->SetCaption(TraduireCle(cle));
    return c;
}

// The press position of the list, read by the selection handler that follows it.
class SuiviClic : public QObject {
public:
    using QObject::QObject;
    // The filter sees the press before the list does, so the position is in place when the press
    // changes the selection. The event is passed on to the base class, which lets the list handle
    // it as usual. The form is tested because it may not be current yet.
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::MouseButtonPress && F_EcnPersoBulletin()) F_EcnPersoBulletin()->DernierClicX = static_cast<QMouseEvent*>(e)->position().toPoint().x();
        return QObject::eventFilter(o, e);
    }
};

void TexteLigne(vcl::TCanvas& c, int x, int y, const std::string& t) { c.TextOut(x, y, t); }

} // namespace

// Builds the widget tree first, then connects the handlers, then sets up the list, and ends with
// FormCreate, which writes captions into widgets that must all exist by then. Most positions are
// left to PanelPrincipalPreResize; the bounds given here are those that do not depend on the
// window size.
TFichePersoBulletin::TFichePersoBulletin(QWidget* owner) : vcl::TForm(owner) {
    SetName("FichePersoBulletin");
    PanelPrincipal = PanneauEcnPersoBulletin(this, "PanelPrincipal");
    PanelTitrePerso = PanneauEcnPersoBulletin(PanelPrincipal, "PanelTitrePerso");
    PanelTitrePerso->Font().SetStyle(vcl::fsBold);
    PanelGauche = PanneauEcnPersoBulletin(PanelPrincipal, "PanelGauche");
    BtnChoixModele = BoutonEcnPersoBulletin(PanelGauche, "BtnChoixModele");
    PanelCommentaireGauche = PanneauEcnPersoBulletin(PanelGauche, "PanelCommentaireGauche");
    // Object names count from 1 while the array counts from 0, so LabelsG[0] is named LabelG1.
    for (size_t i = 0; i < LabelsG.size(); ++i) LabelsG[i] = EtiquetteEcnPersoBulletin(PanelCommentaireGauche, "LabelG" + std::to_string(i + 1));
    BtnFlecheHaut = BoutonEcnPersoBulletin(PanelCommentaireGauche, "BtnFlecheHaut");
    BtnFlecheHaut->setIcon(QApplication::style()->standardIcon(QStyle::SP_ArrowUp));
    BtnFlecheBas = BoutonEcnPersoBulletin(PanelCommentaireGauche, "BtnFlecheBas");
    BtnFlecheBas->setIcon(QApplication::style()->standardIcon(QStyle::SP_ArrowDown));
    BtnOrdreParDefaut = BoutonEcnPersoBulletin(PanelCommentaireGauche, "BtnOrdreParDefaut");
    PanelBtnRegroupement = PanneauEcnPersoBulletin(PanelGauche, "PanelBtnRegroupement");
    for (size_t i = 0; i < LabelsD.size(); ++i) LabelsD[i] = EtiquetteEcnPersoBulletin(PanelBtnRegroupement, "LabelD" + std::to_string(i + 1));
    BtnRegrouper = BoutonEcnPersoBulletin(PanelBtnRegroupement, "BtnRegrouper");
    BtnDissocier = BoutonEcnPersoBulletin(PanelBtnRegroupement, "BtnDissocier");
    PanelCentre = PanneauEcnPersoBulletin(PanelPrincipal, "PanelCentre");
    ListePerso = vcl::Child<TVyxStringList>(PanelCentre, "ListePerso");
    PanelDroite = PanneauEcnPersoBulletin(PanelPrincipal, "PanelDroite");
    PanelTitreParametre = PanneauEcnPersoBulletin(PanelDroite, "PanelTitreParametre");
    PanelTitreParametre->Font().SetStyle(vcl::fsBold);
    PanelChoixPerso = PanneauEcnPersoBulletin(PanelDroite, "PanelChoixPerso");
    RBParametreParDefaut = vcl::Child<QRadioButton>(PanelChoixPerso, "RBParametreParDefaut")
            .Text(vcl::AnsiToQString(TraduireCle("EcnPersoBulletinParametresParDefautBouton")))
            .Bounds(8, 4, 200, 20);
    RBPersonnaliser = vcl::Child<QRadioButton>(PanelChoixPerso, "RBPersonnaliser")
            .Text(vcl::AnsiToQString(TraduireCle("EcnPersoBulletinParametresPersonnalises")))
            .Bounds(8, 26, 200, 20);
    PanelBtnParamParDefaut1 = PanneauEcnPersoBulletin(PanelChoixPerso, "PanelBtnParamParDefaut1");
    PanelBtnParamParDefaut1->SetBounds(212, 4, 32, 28);
    BtnPersonnaliserParDefaut1 = BoutonEcnPersoBulletin(PanelBtnParamParDefaut1, "BtnPersonnaliserParDefaut1");
    BtnPersonnaliserParDefaut1->SetBounds(2, 2, 28, 24);
    BtnPersonnaliserParDefaut1->setIcon(QApplication::style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    BtnPersonnaliserParDefaut1->setToolTip(QStringLiteral("Param\u00e8tres"));
    LabelAffichageSousServices = EtiquetteEcnPersoBulletin(PanelDroite, "LabelAffichageSousServices");
    PanelParametreHaut = PanneauEcnPersoBulletin(PanelDroite, "PanelParametreHaut");
    CBAfficherSousServices = CaseEcnPersoBulletin(PanelParametreHaut, "CBAfficherSousServices", 4, "EcnPersoBulletinAfficherSousServices");
    CBAfficherMoyennesSousServices = CaseEcnPersoBulletin(PanelParametreHaut, "CBAfficherMoyennesSousServices", 24, "EcnPersoBulletinAfficherMoyennesSousServices");
    CBAfficherMoyenneMatiere = CaseEcnPersoBulletin(PanelParametreHaut, "CBAfficherMoyenneMatiere", 44, "EcnPersoBulletinAfficherMoyenneGenerale");
    CBSaisieAppreciation = CaseEcnPersoBulletin(PanelParametreHaut, "CBSaisieAppreciation", 64, "EcnPersoBulletinSaisieDesAppreciations");
    CBAffProfResponsable = CaseEcnPersoBulletin(PanelParametreHaut, "CBAffProfResponsable", 84, "EcnPersoBulletinAfficherEnseignantResponsableDuService");
    LabelSousServiceMultiEnseignant = EtiquetteEcnPersoBulletin(PanelDroite, "LabelSousServiceMultiEnseignant");
    PanelParametreBas = PanneauEcnPersoBulletin(PanelDroite, "PanelParametreBas");
    CBAfficherEnseignantResponsable =
        CaseEcnPersoBulletin(PanelParametreBas, "CBAfficherEnseignantResponsable", 4, "EcnPersoBulletinAfficherEnseignantResponsableDuService");
    CBAfficherEnseignantsSurMemeLigne = CaseEcnPersoBulletin(PanelParametreBas, "CBAfficherEnseignantsSurMemeLigne", 24, "EcnPersoBulletinAfficherEnseignantSurMemeLigne");
    LabellSuite1 = EtiquetteEcnPersoBulletin(PanelParametreBas, "LabellSuite1");
    LabellSuite1->SetBounds(28, 44, 200, 16);
    CBAfficherEnseignantSousService = CaseEcnPersoBulletin(PanelParametreBas, "CBAfficherEnseignantSousService", 60, "EcnPersoBulletinAfficherEnseignantSousService");
    CBAfficherMatieresSousServices = CaseEcnPersoBulletin(PanelParametreBas, "CBAfficherMatieresSousServices", 80, "EcnPersoBulletinAfficherSousMatieres");
    CBAfficherMatiereSurMemeLigne = CaseEcnPersoBulletin(PanelParametreBas, "CBAfficherMatiereSurMemeLigne", 100, "EcnPersoBulletinAfficherSousMatiereEtEnseignant");
    LabelSuite2 = EtiquetteEcnPersoBulletin(PanelParametreBas, "LabelSuite2");
    LabelSuite2->SetBounds(28, 120, 200, 16);
    LabelAffichageService = EtiquetteEcnPersoBulletin(PanelDroite, "LabelAffichageService");
    PanelAffichageService = PanneauEcnPersoBulletin(PanelDroite, "PanelAffichageService");
    CBAffProfResponsableService =
        CaseEcnPersoBulletin(PanelAffichageService, "CBAffProfResponsableService", 4, "EcnPersoBulletinAfficherEnseignantResponsableDuService");
    GroupBoxRegroupement = vcl::Child<QGroupBox>(PanelPrincipal, "GroupBoxRegroupement")
            .Text(vcl::AnsiToQString(TraduireCle("EcnPersoBulletinRegroupementsTous")));
    CheckBoxAfficherMoyenneRegroupement = vcl::Child<vcl::TCheckBox>(GroupBoxRegroupement, "CheckBoxAfficherMoyenneRegroupement")
            .Bounds(10, 20, 300, 20);
    BtnAccesParametresParDefaut = PanneauEcnPersoBulletin(PanelPrincipal, "BtnAccesParametresParDefaut");
    Label1 = EtiquetteEcnPersoBulletin(BtnAccesParametresParDefaut, "Label1");
    Label1->SetBounds(40, 4, 150, 16);
    Label2 = EtiquetteEcnPersoBulletin(BtnAccesParametresParDefaut, "Label2");
    Label2->SetBounds(40, 20, 150, 16);
    BtnParamDefaut = BoutonEcnPersoBulletin(BtnAccesParametresParDefaut, "BtnParamDefaut");
    BtnParamDefaut->setIcon(QApplication::style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    BtnParamDefaut->SetBounds(4, 4, 32, 32);
    PanelListeClasses = PanneauEcnPersoBulletin(nullptr, "PanelListeClasses");
    // Qt hides a widget when its parent is set, so the panel needs the explicit show made at
    // docking.
    PanelListeClasses->setParent(this);

    BtnFlecheHaut->OnClick = [this](vcl::TObject*) { BtnFlecheHautClick(); };
    BtnFlecheBas->OnClick = [this](vcl::TObject*) { BtnFlecheBasClick(); };
    BtnOrdreParDefaut->OnClick = [this](vcl::TObject*) { BtnOrdreParDefautClick(); };
    BtnChoixModele->OnClick = [this](vcl::TObject*) { BtnChoixModeleClick(); };
    BtnRegrouper->OnClick = [this](vcl::TObject*) { BtnRegrouperClick(); };
    BtnDissocier->OnClick = [this](vcl::TObject*) { BtnDissocierClick(); };
    BtnPersonnaliserParDefaut1->OnClick = [this](vcl::TObject*) { BtnPersonnaliserParDefautClick(); };
    BtnParamDefaut->OnClick = [this](vcl::TObject*) { BtnAccesParametresParDefautClick(); };
    BtnAccesParametresParDefaut->OnClick = [this](vcl::TObject*) { BtnAccesParametresParDefautClick(); };
    Label1->OnClick = Label2->OnClick = [this](vcl::TObject*) { BtnAccesParametresParDefautClick(); };
    // The clicked signal comes from the user and not from setChecked, so AfficherParametresLigne
    // can set the radio buttons without running this handler.
    QObject::connect(RBParametreParDefaut, &QRadioButton::clicked, [this] { RBParametreParDefautClick(true); });
    QObject::connect(RBPersonnaliser, &QRadioButton::clicked, [this] { RBParametreParDefautClick(false); });
    // Here toggled is used, which also fires when code changes the box.
    // AppliquerCaseMoyenneRegroupement relies on that to have the state written.
    QObject::connect(CheckBoxAfficherMoyenneRegroupement, &QCheckBox::toggled, [this] { CheckBoxAfficherMoyenneRegroupementClick(); });
    // The option boxes of one line.
    const std::pair<vcl::TCheckBox*, OptionLigne> options[] = {
        {CBAfficherSousServices, kOptionSousServices},
        {CBAfficherMoyennesSousServices, kOptionMoyennesSousServices},
        {CBAfficherMoyenneMatiere, kOptionMoyenneMatiere},
        {CBSaisieAppreciation, kOptionSaisieAppreciation},
        {CBAffProfResponsable, kOptionProfResponsable},
        {CBAffProfResponsableService, kOptionProfResponsable},
        {CBAfficherEnseignantResponsable, kOptionEnseignantResponsable},
        {CBAfficherEnseignantsSurMemeLigne, kOptionEnseignantsSurMemeLigne},
        {CBAfficherEnseignantSousService, kOptionEnseignantSousService},
        {CBAfficherMatieresSousServices, kOptionMatieresSousServices},
        {CBAfficherMatiereSurMemeLigne, kOptionMatiereSurMemeLigne},
    };
    // Two boxes carry kOptionProfResponsable: one serves lines that have sub-lines, the other
    // lines that have none, and AfficherParametresLigne shows the one that fits.
    for (const auto& [boite, option] : options) {
        QObject::connect(boite, &QCheckBox::clicked, [this, b = boite, o = option] {
            // An option applies to exactly one chosen line. The move to its record is part of the
            // test because ModifierOptionLigne is given no line and so works on the current one.
            if (Rafraichissement || LignesChoisies.size() != 1 || !StockageAllerAuRecord(LignesBulletinTable(), LignesChoisies.front())) return;
            if (!ModifierOptionLigne(o, b->Checked())) {
                // Refused: the box shows what the line holds again.
                AfficherParametresLigne();
                return;
            }
            Marquer();
            // An option can add or remove text rows in the line, so heights are computed again
            // before the selection and the option panel are refreshed. The 0 passed next means
            // that no band was pressed.
            CalculerHauteursLignes();
            MettreAJourApresSelection(0);
        });
    }
    // The inner layout follows the main panel whenever its size changes.
    PanelPrincipal->OnResize = [this](vcl::TObject*) { PanelPrincipalPreResize(); };

    auto* l = ListePerso;
    l->SetDefaultMinColWidth(0);
    l->SetFixedCols(0);
    l->SetFixedRows(1);
    l->SetScrollBars(TScrollStyle::ssVertical);
    l->SetVyxOptions(AvecMultiSelec);
    // Turns a grid row into a line position counted from 1. With one fixed row, row 3 gives 3 - 1
    // + 1 = 3 and the title row gives 0. The drawing methods read the current line and depend on
    // this move having been made for their row.
    const auto aller = [](vcl::TObject*, TListCoord c) {
        return LignesBulletinAllerALigne(static_cast<uint32_t>(std::max(0, c.Y - F_EcnPersoBulletin()->ListePerso->FixedRows() + 1)));
    };
    l->SurAccederAuPremier = aller;
    l->SurAvancer = aller;
    // Walking the rows moves the same current record that the handlers use, so the list is given a
    // way to save it and put it back.
    l->SurSauverPointeurs = [](vcl::TObject*) {
        if (LignesBulletinTable()) StockageSauverPosition(LignesBulletinTable());
    };
    l->SurRestaurerPointeurs = [](vcl::TObject*) {
        if (LignesBulletinTable()) StockageRestaurerPosition(LignesBulletinTable());
    };
    l->SurSelection = [this](vcl::TObject*) { ListePersoSurSelection(); };
    // A grouping's label is centred on its rows counted from the first visible one, so scrolling
    // moves it in rows that were already painted. The whole client area is redrawn for that
    // reason.
    l->OnTopLeftChanged = [this](vcl::TObject*) { ListePerso->Client()->update(); };
    // Presses arrive at the inner client widget, so the filter goes there; the list is its parent
    // and frees it.
    l->Client()->installEventFilter(new SuiviClic(l));
    FormCreate();
}

TFichePersoBulletin::~TFichePersoBulletin() = default;

// Fills in the captions and creates the columns. It leaves both grouping buttons disabled, since
// nothing is selected yet.
void TFichePersoBulletin::FormCreate() {
    SetCaption(TraduireCle("EcnPersoBulletinTitreFenetre"));
    const char* cles[] = {"EcnPersoBulletinOrdreMatiere", "EcnPersoBulletinOrdreSelectionnez", "EcnPersoBulletinOrdreUneMatiere",
                          "EcnPersoBulletinOrdreEtDeplacezLa", "EcnPersoBulletinDansLaListe", "EcnPersoBulletinALaide",
                          "EcnPersoBulletinPourDeplacer", "EcnPersoBulletinUnRegroupement", "EcnPersoBulletinSelectionnezSonNom"};
    // The first nine labels form one running instruction, one piece per label, so the order of the
    // keys is the order of the text on screen.
    for (size_t i = 0; i < 9; ++i) LabelsG[i]->SetCaption(TraduireCle(cles[i]));
    LabelsG[9]->SetCaption("");
    // This label stands apart from the instruction: it goes under the default order button and
    // wraps, being given a height of 45 against 15 for the others.
    LabelsG[10]->SetCaption(TraduireCle("EcnPersoBulletinOrdreAlphabetique"));
    LabelsG[10]->SetWordWrap(true);
    static const char* const kClesD[4] = {"EcnPersoBulletinLabelD1", "EcnPersoBulletinLabelD2", "EcnPersoBulletinLabelD3",
                                          "EcnPersoBulletinLabelD4"};
    for (size_t i = 0; i < 4; ++i) LabelsD[i]->SetCaption(TraduireCle(kClesD[i]));
    CheckBoxAfficherMoyenneRegroupement->SetCaption(TraduireCle("EcnPersoBulletinAfficherMoyDesRegroupements"));
    BtnChoixModele->SetCaption(TraduireCle("EcnPersoBulletinChoixModele"));
    BtnRegrouper->SetCaption(TraduireCle("EcnPersoBulletinRegrouper"));
    BtnDissocier->SetCaption(TraduireCle("EcnPersoBulletinDissocier"));
    BtnOrdreParDefaut->SetCaption(TraduireCle("EcnPersoBulletinOrdreParDefaut"));
    BtnRegrouper->SetEnabled(false);
    BtnDissocier->SetEnabled(false);
    Label1->SetCaption(TraduireCle("EcnPersoBulletinParametresParDefaut"));
    Label2->SetCaption(TraduireCle("EcnPersoBulletinParametresParDefautSuite"));
    LabelAffichageSousServices->SetCaption(TraduireCle("EcnPersoBulletinAffichageDesSousServices"));
    LabelSousServiceMultiEnseignant->SetCaption(TraduireCle("EcnPersoBulletinSousServicesDePlusieursEnseignants"));
    LabelAffichageService->SetCaption(TraduireCle("EcnPersoBulletinAffichageDesServices"));
    LabellSuite1->SetCaption(TraduireCle("EcnPersoBulletinLabelSuite1"));
    LabelSuite2->SetCaption(TraduireCle("EcnPersoBulletinAfficherSurMemeLigne"));
    LignesChoisies.clear();

    auto* l = ListePerso;
    // Columns are cleared before being added, so that running this again would not double them.
    l->SupprimerColonnes();
    // Builds a painter for a title cell. The text is captured by value because the list keeps the
    // painter after this method has returned.
    const auto titre = [](const std::string& texte) {
        return [texte](TVyxCustomList* liste, int, int, vcl::TRect& r, TListVyxDrawState) {
            auto& c = liste->Canvas();
            c.Brush.Color = liste->FixedColor();
            c.FillRect(r);
            c.Font.SetColor(vcl::clBlack);
            c.Font.SetStyle(vcl::fsBold);
            c.Font.SetHeight(-14);
            DessinerTexteCentreMultiligne(c, r, texte, true);
        };
    };
    const std::string disciplines = TraduireCle("EcnPersoBulletinDisciplines");
    // The name "1" is how the resize and selection code finds this column again. The width of 240
    // lasts until the first layout.
    l->AjouterColonne(
        "1", 240, titre(disciplines), nullptr,
        [this](TVyxCustomList* liste, int, int row, vcl::TRect& r, TListVyxDrawState etat) {
            DessinerLigneDisciplines(liste->Canvas(), r, row, etat & gdSelected);
        },
        nullptr, disciplines);
    l->AjouterColonne(
        "2", kLargeurMoyenne, titre("Moy."), nullptr,
        [this](TVyxCustomList* liste, int, int, vcl::TRect& r, TListVyxDrawState) { DessinerLigneMoyenne(liste->Canvas(), r); }, nullptr,
        "Moy.");
}

// Gives each row the height its line needs, in multiples of UniteHauteur: 2 for the title,
// NombreLignes for a line, and at least 1. A line with NombreLignes 4 gets four units, and with no
// lines just the title row remains. The loop moves the current record, so a caller that needs a
// given line must go back to it afterwards. Run it after any change to the number, order or
// options of the lines.
void TFichePersoBulletin::CalculerHauteursLignes() {
    auto* l = ListePerso;
    const int n = static_cast<int>(LignesBulletinNombre());
    l->SetRowCount(n + l->FixedRows());
    l->EcrireHauteurLigne(0, 2 * UniteHauteur);
    for (int i = 1; i <= n; ++i) {
        int lignes = 1;
        if (LignesBulletinAllerALigne(static_cast<uint32_t>(i))) lignes = std::max(1, LigneBulletinCourante().NombreLignes);
        l->EcrireHauteurLigne(i + l->FixedRows() - 1, lignes * UniteHauteur);
    }
    l->update();
    l->Client()->update();
}

// Draws the current line from top to bottom, moving y down one unit per text row. A line with
// several teachers, a responsible teacher shown, and two sub-lines each with a subject row and a
// teacher row takes 1 + 1 + 2 × 2 = 6 units. DessinerLigneMoyenne goes down the same rows in the
// next column, so a change in the conditions here must be matched there and in what NombreLignes
// counts.
void TFichePersoBulletin::DessinerLigneDisciplines(vcl::TCanvas& c, vcl::TRect r, int row, bool choisie) {
    c.Brush.Color = choisie ? vcl::TColor(0xF0E0D0) : vcl::clWhite;
    c.FillRect(r);
    if (!LignesBulletinTable()) return;
    const LigneBulletin l = LigneBulletinCourante();
    c.TransparentText = true;
    c.Font.SetColor(vcl::clBlack);
    int gauche = r.Left;
    // A negative Regroupement means the line belongs to no grouping; it then has no band and its
    // text starts at the cell's left edge.
    if (l.Regroupement >= 0) {
        // The grouping's band over its visible rows, its label turned upright.
        auto* liste = ListePerso;
        // SousOrdre is the line's rank in its grouping, from 1. For row 7 with rank 3 in a
        // grouping of 4 lines, the first row is 7 - 3 + 1 = 5 and the last is 7 - 3 + 4 = 8. If
        // row 6 is the first one visible, the span starts at 6, which keeps the label nearer the
        // visible part.
        const int premiere = std::max(row - l.SousOrdre + 1, liste->LirePremiereLigneVisible());
        const int derniere = row - l.SousOrdre + static_cast<int>(CompterLignesDeLOrdre(l.Ordre));
        vcl::TRect haut, bas;
        liste->RectangleCellule(0, premiere, haut);
        liste->RectangleCellule(0, derniere, bas);
        // The band takes a tenth of the column: 24 pixels out of 240.
        const int droite = r.Left + (r.Right - r.Left) / 10;
        const vcl::TRect bande{r.Left, r.Top, droite, r.Bottom};
        c.Brush.Color = choisie ? vcl::clWhite : vcl::TColor(0xE0E0E0);
        c.FillRect(bande);
        const std::string libelle = LibelleRegroupementLigne();
        c.Font.SetStyle(vcl::fsBold);
        c.Font.SetHeight(-12);
        c.Font.SetColor(vcl::clBlack);
        // Upright text runs from its start upwards: centred on the grouping's rows.
        const int centre = (haut.Top + bas.Bottom) / 2;
        const int debut = centre + c.TextWidth(libelle) / 2;
        // The font is copied before the turned text is drawn and put back after it, and the brush
        // is set solid again, so the fills and texts that follow do not depend on what that call
        // leaves behind.
        vcl::TFont ancienne;
        ancienne.Assign(c.Font);
        // turned, the text's height lies to the right of its start
        DessinerTexteIncline(c, bande, std::max(0, (droite - r.Left - c.TextHeight(libelle)) / 2), r.Bottom - debut, 90, libelle);
        c.Font.Assign(ancienne);
        c.Brush.Style = vcl::TBrushStyle::bsSolid;
        c.Pen.Color = vcl::clBlack;
        c.MoveTo(droite, r.Top);
        c.LineTo(droite, r.Bottom);
        // The rest of the line is laid out from the right of the band's border.
        gauche = droite + 1;
    }
    int y = r.Top;
    const int uh = UniteHauteur;
    // The subject, with the marker of a line that has sub-service lines, then its groups.
    int x = gauche + 2;
    // A small square, 6 pixels wide and centred on the first unit, marks a line with sub-lines.
    // The text moves 10 pixels right in either case, so subjects stay aligned with or without it.
    if (l.NombreSousLignes > 0) {
        c.Brush.Color = vcl::clNavy;
        c.FillRect(vcl::TRect{x, y + uh / 2 - 3, x + 6, y + uh / 2 + 3});
    }
    x += 10;
    c.Font.SetStyle(vcl::fsBold);
    c.Font.SetHeight(-15);
    const std::string matiere = LibelleMatiereLigne();
    TexteLigne(c, x, y, matiere);
    // The width must be measured while the bold font is still set, since the groups that follow
    // are placed from it in another font.
    x += c.TextWidth(matiere) + 4;
    c.Font.SetStyle(vcl::fsItalic);
    c.Font.SetHeight(-12);
    TexteLigne(c, x, y + 3, GroupesLigne());
    y += uh;
    const bool profs = l.ProfesseursAffiches != 0;
    // One row for teachers under the subject. When sub-services are shown and teachers share a
    // line, it holds the text of EnseignantsLigne; otherwise it holds entry 0, sub-lines being
    // numbered from 1.
    if (profs && (l.EnseignantResponsable || l.AfficherEnseignantsSurMemeLigne)) {
        c.Font.SetStyle(0);
        c.Font.SetHeight(-12);
        TexteLigne(c, gauche + 12, y + 2, l.AfficherSousServices && l.AfficherEnseignantsSurMemeLigne ? EnseignantsLigne() : EnseignantSousLigne(0));
        y += uh;
    }
    if (l.AfficherSousServices) {
        for (uint32_t n = 1; n <= static_cast<uint32_t>(l.NombreSousLignes); ++n) {
            c.Font.SetStyle(0);
            c.Font.SetHeight(-14);
            // With a single teacher, a sub-line has its subject row in any case. With several, the
            // row depends on the sub-subject option.
            if (!l.PlusieursProfesseurs || l.AfficherSousMatieres) {
                const std::string libelle = LibelleSousLigne(n), groupe = GroupeSousLigne(n);
                // Both texts share one row here: the teacher at the left and the sub-subject from
                // the middle of the remaining width.
                if (l.PlusieursProfesseurs && profs && l.AfficherSousMatiereEtEnseignant) {
                    const int milieu = (gauche + r.Right) / 2;
                    c.Font.SetHeight(-12);
                    TexteLigne(c, gauche + 22, y + 1, EnseignantSousLigne(n));
                    c.Font.SetHeight(-14);
                    TexteLigne(c, milieu, y, libelle);
                } else {
                    TexteLigne(c, gauche + 22, y, libelle);
                }
                if (!groupe.empty()) {
                    c.Font.SetStyle(vcl::fsItalic);
                    c.Font.SetHeight(-12);
                    TexteLigne(c, gauche + 26 + c.TextWidth(libelle + " "), y + 2, groupe);
                }
                y += uh;
            }
            // A separate teacher row is drawn when the teacher has not already been placed on the
            // sub-subject's row or on the common row under the subject.
            if (l.PlusieursProfesseurs && profs && l.AfficherEnseignantsSousServices && !l.AfficherSousMatiereEtEnseignant &&
                !l.AfficherEnseignantsSurMemeLigne) {
                c.Font.SetStyle(0);
                c.Font.SetHeight(-12);
                TexteLigne(c, gauche + 32, y + 2, EnseignantSousLigne(n));
                y += uh;
            }
        }
    }
    c.TransparentText = false;
}

// Paints a preview of the marks column: "10" and "App" are fixed samples showing where a mark and
// an appreciation would go. It reads the current line, as DessinerLigneDisciplines does, and keeps
// its cells level with the texts of that column.
void TFichePersoBulletin::DessinerLigneMoyenne(vcl::TCanvas& c, vcl::TRect r) {
    c.Brush.Color = vcl::clYellow;
    c.FillRect(r);
    if (!LignesBulletinTable()) return;
    const LigneBulletin l = LigneBulletinCourante();
    c.TransparentText = true;
    const int uh = UniteHauteur;
    // Draws one unit-high cell. With an appreciation the mark keeps the left two thirds: in a
    // column 60 wide, 40 for the mark and 20 for "App". Without one, the mark is centred on the
    // full width.
    const auto cellule = [&](int y, bool note, bool gras, bool appreciation) {
        vcl::TRect m{r.Left, y, r.Right, y + uh};
        if (appreciation) m.Right = r.Left + (r.Right - r.Left) * 2 / 3;
        if (note) {
            c.Font.SetColor(vcl::clBlue);
            c.Font.SetStyle(gras ? vcl::fsBold : 0);
            c.Font.SetHeight(-15);
            DessinerTexteCellule(c, m, 0, 0, "10", vcl::DT_CENTER | vcl::DT_SINGLELINE | vcl::DT_VCENTER);
        }
        if (appreciation) {
            c.Font.SetColor(vcl::clRed);
            c.Font.SetStyle(0);
            c.Font.SetHeight(-12);
            DessinerTexteCellule(c, vcl::TRect{m.Right, y, r.Right, y + uh}, 0, 0, "App", vcl::DT_CENTER | vcl::DT_SINGLELINE | vcl::DT_VCENTER);
        }
    };
    int y = r.Top;
    cellule(y, l.MoyenneAffichee != 0, true, false);
    y += uh;
    const bool profs = l.ProfesseursAffiches != 0;
    // The teacher row of the first column has no mark, so it is just skipped.
    if (profs && (l.EnseignantResponsable || l.AfficherEnseignantsSurMemeLigne)) y += uh;
    if (l.AfficherSousServices) {
        for (int n = 1; n <= l.NombreSousLignes; ++n) {
            // The averages option is tested here as well, because with several teachers and no
            // sub-subject row the average has to stand beside the teacher's row.
            if (!l.PlusieursProfesseurs || l.AfficherSousMatieres || l.AfficherMoyennesSousServices) {
                cellule(y, l.AfficherMoyennesSousServices != 0, false, l.SaisieAppreciationSousServices != 0);
                y += uh;
            }
            // Skips the teacher row when a sub-subject row came before it. Without sub-subjects,
            // the average cell above has already used that row: one unit per sub-line in both
            // columns. Dropping the last condition would count it twice and push later averages
            // down.
            if (l.PlusieursProfesseurs && profs && l.AfficherEnseignantsSousServices && !l.AfficherSousMatiereEtEnseignant &&
                !l.AfficherEnseignantsSurMemeLigne && l.AfficherSousMatieres)
                y += uh;
        }
    }
    c.TransparentText = false;
}

// Runs on a selection change. The press position is used once and reset to -1, so a later change
// made by keyboard or by code is not taken for a press at the old place. Grouping needs any
// selected line, while separating also needs the press to be in the first column.
void TFichePersoBulletin::ListePersoSurSelection() {
    const int x = DernierClicX;
    DernierClicX = -1;
    LignesChoisies.clear();
    const int n = ListePerso->NombreLignesSelectionnees();
    BtnRegrouper->SetEnabled(n > 0);
    const bool colonne1 = x >= 0 && x < ListePerso->LireLargeurColonneNommee("1");
    if (colonne1) ListePerso->Client()->update();
    BtnDissocier->SetEnabled(n > 0 && colonne1);
    MettreAJourApresSelection(x);
}

// Rebuilds LignesChoisies from the list's selection and refreshes what depends on it. x is the
// press position in pixels; callers with no press to report pass 0, and -1 has the same effect.
void TFichePersoBulletin::MettreAJourApresSelection(int x) {
    auto* liste = ListePerso;
    const int fixes = liste->FixedRows();
    // A press in the band of a grouping takes the whole grouping.
    if (x > 0 && x < kLargeurBande && liste->NombreLignesSelectionnees() > 0) {
        // The orders are collected before anything is added: the second loop moves the current
        // record and enlarges the selection that this one reads.
        std::vector<int32_t> ordres;
        for (int i = 1; i <= liste->NombreLignesSelectionnees(); ++i)
            if (LignesBulletinAllerALigne(static_cast<uint32_t>(liste->LigneSelectionnee(i)))) ordres.push_back(LigneBulletinCourante().Ordre);
        const auto surSelection = liste->SurSelection;
        // The handler is taken off while rows are added, otherwise each added row could call back
        // into this method. It is put back straight after the loop.
        liste->SurSelection = nullptr;
        for (uint32_t p = 1; p <= LignesBulletinNombre(); ++p)
            if (LignesBulletinAllerALigne(p) && std::find(ordres.begin(), ordres.end(), LigneBulletinCourante().Ordre) != ordres.end() &&
                !liste->EstLigneSelectionnee(static_cast<int>(p)))
                liste->SelectionnerLigne(static_cast<int>(p) + fixes - 1);
        liste->SurSelection = surSelection;
    }
    LignesChoisies.clear();
    bool avecSousLignes = false;
    for (int i = 1; i <= liste->NombreLignesSelectionnees(); ++i) {
        if (!LignesBulletinAllerALigne(static_cast<uint32_t>(liste->LigneSelectionnee(i)))) continue;
        // Record numbers are kept rather than positions, so a line can still be found after it has
        // moved; the arrow handlers turn them back into positions.
        LignesChoisies.push_back(StockageNumeroRecordCourant(LignesBulletinTable()));
        avecSousLignes = avecSousLignes || LigneBulletinCourante().NombreSousLignes > 0;
    }
    // A first setting only: for a single chosen line, AfficherParametresLigne, called last,
    // decides again and can show the panel for a line without sub-lines.
    PanelDroite->SetVisible(LignesChoisies.size() == 1 && avecSousLignes);
    const bool deplacer = DeplacementAutorise(LignesChoisies);
    BtnFlecheHaut->SetEnabled(deplacer);
    BtnFlecheBas->SetEnabled(deplacer);
    if (LignesChoisies.empty()) {
        PanelDroite->Hide();
        BtnAccesParametresParDefaut->SetVisible(ClassesEcnPersoBulletin().Nombre() >= 1);
    }
    AfficherParametresLigne();
}

// Shows the options of the one chosen line. With none, with several, or if the record cannot be
// reached, the option panel gives way to the access to the default settings, which needs at least
// one selected class.
void TFichePersoBulletin::AfficherParametresLigne() {
    if (LignesChoisies.size() != 1 || !StockageAllerAuRecord(LignesBulletinTable(), LignesChoisies.front())) {
        PanelDroite->Hide();
        BtnAccesParametresParDefaut->SetVisible(ClassesEcnPersoBulletin().Nombre() >= 1);
        return;
    }
    // While this is true the handlers of the option boxes and radio buttons return at once, so
    // filling the widgets cannot write back to the line.
    Rafraichissement = true;
    const LigneBulletin l = LigneBulletinCourante();
    const bool perso = l.Personnalise != 0;
    RBParametreParDefaut->setChecked(!perso);
    RBPersonnaliser->setChecked(perso);
    // The button to the default settings goes with the default choice; a customised line has it
    // disabled.
    PanelBtnParamParDefaut1->SetEnabled(!perso);
    PanelTitreParametre->SetCaption(TraduireCle("EcnPersoBulletinParametresDe") + " " + LibelleMatiereLigne());
    const bool profs = l.ProfesseursAffiches != 0;
    const bool sousServices = l.AfficherSousServices != 0;
    // A line without sub-lines has one option, the responsible teacher, which has a meaning when
    // teachers are shown. When they are not, the whole panel is hidden.
    if (l.NombreSousLignes == 0) {
        for (QWidget* w : {static_cast<QWidget*>(LabelAffichageSousServices), static_cast<QWidget*>(PanelParametreHaut),
                           static_cast<QWidget*>(LabelSousServiceMultiEnseignant), static_cast<QWidget*>(PanelParametreBas)})
            w->hide();
        LabelAffichageService->SetVisible(profs);
        PanelAffichageService->SetVisible(profs);
        PanelAffichageService->SetEnabled(perso);
        CBAffProfResponsableService->SetChecked(l.EnseignantResponsable != 0);
        PanelDroite->SetVisible(profs);
        BtnAccesParametresParDefaut->SetVisible(!profs);
    } else {
        PanelDroite->Show();
        BtnAccesParametresParDefaut->Hide();
        LabelAffichageService->Hide();
        PanelAffichageService->Hide();
        LabelAffichageSousServices->Show();
        PanelParametreHaut->Show();
        // The panel must be enabled or disabled before the boxes inside are handled: isEnabled on
        // a box also reflects its parents, and the averages box below is set from that answer.
        PanelParametreHaut->SetEnabled(perso);
        LabelAffichageSousServices->SetEnabled(perso);
        CBAfficherSousServices->SetChecked(sousServices);
        CBAfficherMoyennesSousServices->SetEnabled(CBAfficherSousServices->isEnabled() && sousServices);
        CBAfficherMoyennesSousServices->SetChecked(l.AfficherMoyennesSousServices != 0);
        CBAfficherMoyenneMatiere->SetChecked(l.MoyenneAffichee != 0);
        CBSaisieAppreciation->SetEnabled(perso && sousServices);
        CBSaisieAppreciation->SetChecked(l.SaisieAppreciationSousServices != 0);
        CBAffProfResponsable->SetVisible(profs);
        CBAffProfResponsable->SetChecked(l.EnseignantResponsable != 0);
        const bool plusieurs = profs && l.PlusieursProfesseurs;
        LabelSousServiceMultiEnseignant->SetVisible(plusieurs);
        PanelParametreBas->SetVisible(plusieurs);
        if (plusieurs) {
            PanelParametreBas->SetEnabled(perso && sousServices);
            CBAfficherEnseignantResponsable->SetChecked(l.EnseignantResponsable != 0);
            CBAfficherEnseignantsSurMemeLigne->SetChecked(l.AfficherEnseignantsSurMemeLigne != 0);
            CBAfficherEnseignantSousService->SetChecked(l.AfficherEnseignantsSousServices != 0);
            CBAfficherMatieresSousServices->SetChecked(l.AfficherSousMatieres != 0);
            CBAfficherMatiereSurMemeLigne->SetChecked(l.AfficherSousMatiereEtEnseignant != 0);
            // The lower panel has its own box for the same value, so this one is hidden to avoid
            // showing the option twice.
            CBAffProfResponsable->Hide();
        }
        // The fifth box starts at 84 and is 18 high, which gives 102. Without it the fourth ends
        // at 64 + 18 = 82, and 90 is enough.
        PanelParametreHaut->SetHeight(CBAffProfResponsable->isVisible() ? 102 : 90);
    }
    // Showing and hiding panels leaves gaps or overlaps until they are stacked again, so the
    // layout is run at the end.
    PanelPrincipalPreResize();
    Rafraichissement = false;
}

void TFichePersoBulletin::AppliquerCaseMoyenneRegroupement() {
    // Setting the box runs its handler: the state shown is written to every main service.
    const bool afficher = ClasseAfficherMoyenneRegroupement();
    // A box that already has the right state sends no toggled signal, so the handler is called
    // directly. Either branch runs it once.
    if (CheckBoxAfficherMoyenneRegroupement->Checked() == afficher)
        CheckBoxAfficherMoyenneRegroupementClick();
    else
        CheckBoxAfficherMoyenneRegroupement->SetChecked(afficher);
}

void TFichePersoBulletin::CheckBoxAfficherMoyenneRegroupementClick() {
    ModifierMoyenneRegroupements(CheckBoxAfficherMoyenneRegroupement->Checked());
}

// Moves the chosen lines up and selects them again at their new places. The numbers are copied
// first, because clearing the selection can run the selection handler, which empties
// LignesChoisies. If nothing moved, the database is not marked as changed.
void TFichePersoBulletin::BtnFlecheHautClick() {
    const std::vector<uint32_t> lignes = LignesChoisies;
    if (!MonterLignes(lignes)) return;
    Marquer();
    CalculerHauteursLignes();
    ListePerso->ViderSelection();
    const auto surSelection = ListePerso->SurSelection;
    ListePerso->SurSelection = nullptr;
    // The position is looked up after the move; the record number is what stayed the same.
    for (uint32_t n : lignes) ListePerso->SelectionnerLigne(static_cast<int>(LignesBulletinPosition(n)) + ListePerso->FixedRows() - 1);
    ListePerso->SurSelection = surSelection;
    MettreAJourApresSelection(0);
}

// Follows the same steps as BtnFlecheHautClick, with the same need for a copy of the line numbers.
void TFichePersoBulletin::BtnFlecheBasClick() {
    const std::vector<uint32_t> lignes = LignesChoisies;
    if (!DescendreLignes(lignes)) return;
    Marquer();
    CalculerHauteursLignes();
    ListePerso->ViderSelection();
    const auto surSelection = ListePerso->SurSelection;
    ListePerso->SurSelection = nullptr;
    for (uint32_t n : lignes) ListePerso->SelectionnerLigne(static_cast<int>(LignesBulletinPosition(n)) + ListePerso->FixedRows() - 1);
    ListePerso->SurSelection = surSelection;
    MettreAJourApresSelection(0);
}

void TFichePersoBulletin::BtnRegrouperClick() {
    if (LignesChoisies.empty()) return;
    TTableStockage* surMatieres = UniteSurMatieres().Table();
    if (!surMatieres) return;
    uint32_t choisi = 0;
    {
        // The chosen record is read inside this block, because the guard puts the table back to
        // its former position at the closing brace. Leaving the dialog without a choice also
        // restores it.
        TPositionSauvee garde(surMatieres);
        if (!EditerSurMatieres()) return;
        choisi = StockageNumeroRecordCourant(surMatieres);
    }
    Regrouper(choisi);
}

// Takes the record number of the heading to group under; 0 stands for none and does nothing. The
// lines are regrouped before the selection is cleared, since clearing it empties LignesChoisies.
// No line stays selected afterwards.
void TFichePersoBulletin::Regrouper(uint32_t surMatiere) {
    if (surMatiere == 0 || LignesChoisies.empty()) return;
    RegrouperLignes(LignesChoisies, surMatiere, CheckBoxAfficherMoyenneRegroupement->Checked());
    CalculerHauteursLignes();
    ListePerso->ViderSelection();
    MettreAJourApresSelection(0);
    Marquer();
}

void TFichePersoBulletin::BtnDissocierClick() {
    const std::vector<uint32_t> lignes = LignesChoisies;
    if (lignes.empty()) return;
    DissocierLignes(lignes, CheckBoxAfficherMoyenneRegroupement->Checked());
    CalculerHauteursLignes();
    const auto surSelection = ListePerso->SurSelection;
    // The handler is off during both the clearing and the new selection, so the grouping buttons
    // keep their state and the user can go on with the same lines.
    ListePerso->SurSelection = nullptr;
    ListePerso->ViderSelection();
    for (uint32_t n : lignes) ListePerso->SelectionnerLigne(static_cast<int>(LignesBulletinPosition(n)) + ListePerso->FixedRows() - 1);
    ListePerso->SurSelection = surSelection;
    MettreAJourApresSelection(0);
    Marquer();
}

// Sorts the lines alphabetically, then rebuilds them for the class shown before measuring them.
void TFichePersoBulletin::BtnOrdreParDefautClick() {
    if (!LignesBulletinTable()) return;
    OrdonnerLignesAlphabetiquement();
    ConstruireLignesBulletinClasse(ClasseLignesBulletin());
    CalculerHauteursLignes();
    TTableStockage* classes = UniteClasses().Table();
    if (classes) {
        TPositionSauvee garde(classes);
        // The class's customised mark is removed if it is set, which spares a needless write. The
        // guard brings the class table back to where it was.
        if (StockageAllerAuRecord(classes, ClasseLignesBulletin()) && ClasseCourante().BulletinPersonnalise != 0)
            ModifierBulletinPersonnaliseClasse(false);
    }
    ListePerso->ViderSelection();
    Marquer();
    MettreAJourApresSelection(0);
}

void TFichePersoBulletin::BtnChoixModeleClick() {
    uint32_t modele = 0;
    {
        // Choosing in the dialog may move the class table, so its position is restored before the
        // copy begins. If several classes come back, the first is the model.
        TPositionSauvee garde(UniteClasses().Table());
        if (SelectionnerClasses(BtnChoixModele, false, false, false)) {
            const std::vector<uint32_t> choisies = ElementsChoisis();
            if (!choisies.empty()) modele = choisies.front();
        }
    }
    if (modele) CopierModele(modele);
    Marquer();
}

// Applies the model's presentation to the selected classes, then shows the result for the first of
// them. The averages box comes last, since its state is read from the class and then written to
// the lines.
void TFichePersoBulletin::CopierModele(uint32_t modele) {
    if (modele == 0) return;
    const std::vector<uint32_t> classes = ClassesEcnPersoBulletin().OrdreSelection();
    CopierPresentationClasseModele(modele, classes);
    // The lines of the class shown, once every class is done.
    if (ClassesEcnPersoBulletin().Nombre() >= 1) ConstruireLignesBulletinClasse(ClassesEcnPersoBulletin().Premier());
    CalculerHauteursLignes();
    AppliquerCaseMoyenneRegroupement();
}

// true puts the line back on the default settings, false makes it customised. The test for a
// single line also moves to its record, on which the next call works.
void TFichePersoBulletin::RBParametreParDefautClick(bool parDefaut) {
    if (Rafraichissement || LignesChoisies.size() != 1 || !StockageAllerAuRecord(LignesBulletinTable(), LignesChoisies.front())) return;
    AppliquerParametresParDefautLigne(parDefaut);
    RafraichirLignesBulletin(false, false);
    CalculerHauteursLignes();
    MettreAJourApresSelection(0);
    Marquer();
}

// The defaults may have been edited in the dialog, so the chosen line has them applied again
// according to the radio button before the lines are refreshed and measured.
void TFichePersoBulletin::BtnPersonnaliserParDefautClick() {
    OuvrirParametresServicesParDefaut();
    if (LignesChoisies.size() == 1 && StockageAllerAuRecord(LignesBulletinTable(), LignesChoisies.front()))
        AppliquerParametresParDefautLigne(RBParametreParDefaut->isChecked());
    RafraichirLignesBulletin(false, false);
    CalculerHauteursLignes();
    MettreAJourApresSelection(0);
}

// Reached from the button, its panel and both labels, so the whole area reacts to a click. No
// single line is rewritten here.
void TFichePersoBulletin::BtnAccesParametresParDefautClick() {
    OuvrirParametresServicesParDefaut();
    RafraichirLignesBulletin(false, false);
    CalculerHauteursLignes();
    MettreAJourApresSelection(0);
}

// Places everything from the main panel's size. For 960 by 600: the left column is 240, the list
// 320 and the right part 400 - 12 = 388, starting at 564. Subtractions are held at 0 or at a
// minimum, so a tiny window gives no negative size.
void TFichePersoBulletin::PanelPrincipalPreResize() {
    const int w = PanelPrincipal->Width(), h = PanelPrincipal->Height();
    PanelTitrePerso->SetBounds(0, 0, w, kHauteurTitreEcnPersoBulletin);
    const int haut = kHauteurTitreEcnPersoBulletin + 4, hc = std::max(0, h - haut);
    const int lg = w / 4, lc = w / 3, ld = std::max(0, w * 5 / 12 - 12);
    PanelGauche->SetBounds(0, haut, lg, hc);
    PanelCentre->SetBounds(lg + 2, haut, lc, hc);
    // The 44 leaves room for the default settings access, 40 high, above. In the 600 high example
    // this panel ends at 524 and the grouping box begins at 536.
    PanelDroite->SetBounds(lg + lc + 4, haut + 44, ld, std::max(0, hc - 120));
    GroupBoxRegroupement->setGeometry(lg + lc + 4, std::max(haut, h - 64), ld, 56);
    BtnAccesParametresParDefaut->SetBounds(std::max(0, w - 200 - 10), haut, 200, 40);
    ListePerso->SetBounds(1, 1, std::max(0, lc - 2), std::max(0, hc - 2));
    // The list width less the averages column and 24 pixels of margin: 320 - 60 - 24 = 236, and at
    // least 60.
    ListePerso->EcrireLargeurColonneNommee("1", std::max(60, lc - kLargeurMoyenne - 24));
    // The left column: the model button, the instructions with the arrows, the grouping buttons.
    BtnChoixModele->SetBounds(8, 4, std::max(0, lg - 16), 40);
    const int hb = 150;
    PanelCommentaireGauche->SetBounds(0, 50, lg, 230);
    // Kept at the bottom, but never above 284, because the instruction panel ends at 50 + 230 =
    // 280.
    PanelBtnRegroupement->SetBounds(0, std::max(284, hc - hb), lg, hb);
    const int lf = 25;
    BtnFlecheHaut->SetBounds(std::max(0, lg - lf - 4), 4, lf, lf);
    BtnFlecheBas->SetBounds(std::max(0, lg - lf - 4), 4 + lf + 2, lf, lf);
    // The first four labels are 29 pixels narrower to leave the right edge to the arrows, which
    // reach down to 56; the fifth label starts at 64.
    for (size_t i = 0; i < 10; ++i)
        LabelsG[i]->SetBounds(6, 4 + static_cast<int>(i) * 15, std::max(0, lg - 12 - (i < 4 ? lf + 4 : 0)), 15);
    BtnOrdreParDefaut->SetBounds(6, 150, std::max(0, lg - 12), 26);
    LabelsG[10]->SetBounds(6, 180, std::max(0, lg - 12), 45);
    for (size_t i = 0; i < 4; ++i) LabelsD[i]->SetBounds(6, 2 + static_cast<int>(i) * 15, std::max(0, lg - 12), 15);
    BtnRegrouper->SetBounds(6, 77, std::max(0, lg - 12), 30);
    BtnDissocier->SetBounds(6, 111, std::max(0, lg - 12), 30);
    // The options of one line.
    PanelTitreParametre->SetBounds(0, 0, ld, 22);
    PanelChoixPerso->SetBounds(0, 24, ld, 50);
    int y = 78;
    // Stacks the shown parts without gaps: a label 16 high at 78 puts the next part at 96, and a
    // panel of 102 the one after at 200. isVisibleTo asks whether a part would show once
    // PanelDroite does, so the layout is also right while that panel is hidden.
    const auto placer = [&](QWidget* wgt, int hauteur) {
        if (!wgt->isVisibleTo(PanelDroite)) return;
        wgt->setGeometry(0, y, ld, hauteur);
        y += hauteur + 2;
    };
    placer(LabelAffichageSousServices, 16);
    placer(PanelParametreHaut, PanelParametreHaut->Height() > 0 ? PanelParametreHaut->Height() : 108);
    placer(LabelSousServiceMultiEnseignant, 16);
    placer(PanelParametreBas, 140);
    placer(LabelAffichageService, 16);
    placer(PanelAffichageService, 28);
}

// ---------------------------------------------------------------- docking

TFichePersoBulletin* FichePersoBulletin() { return Vivant() ? F_EcnPersoBulletin() : nullptr; }
bool PersoBulletinActif() { return Vivant(); }

// The check is made for its cleanup: a form whose panels went with a former host is dropped before
// the sheet is shown in a new one.
void ActiverPersoBulletin(QWidget* hote) {
    Vivant();
    ecranPersoBulletin.Afficher(hote);
}

void DesactiverPersoBulletin() {
    if (Vivant()) ecranPersoBulletin.Retirer();
}

// Brings the sheet in line with the class selection: none, one, or several. The class table's
// position is kept by the guard, as the calls below can move it.
void ActualiserPersoBulletin() {
    if (!Vivant()) return;
    auto* f = F_EcnPersoBulletin();
    TPositionSauvee garde(UniteClasses().Table());
    const uint32_t nombre = ClassesEcnPersoBulletin().Nombre();
    if (nombre == 0) {
        for (QWidget* w : {static_cast<QWidget*>(f->PanelGauche), static_cast<QWidget*>(f->PanelCentre),
                           static_cast<QWidget*>(f->PanelDroite), static_cast<QWidget*>(f->GroupBoxRegroupement),
                           static_cast<QWidget*>(f->BtnAccesParametresParDefaut)})
            w->hide();
        f->PanelTitrePerso->SetCaption(TraduireCle("EcnPersoBulletinSelectionnerClasse"));
        // Without a class there are no lines to hold, and the chosen numbers would refer to lines
        // that are gone.
        LibererLignesBulletin();
        f->LignesChoisies.clear();
        return;
    }
    f->PanelGauche->Show();
    if (nombre == 1) {
        std::string nom;
        LireNomClasse(ClassesEcnPersoBulletin().Premier(), nom);
        f->PanelTitrePerso->SetCaption(TraduireCle("EcnPersoBulletinMaquette") + " " + nom);
        for (QWidget* w : {static_cast<QWidget*>(f->PanelCentre), static_cast<QWidget*>(f->GroupBoxRegroupement),
                           static_cast<QWidget*>(f->PanelCommentaireGauche), static_cast<QWidget*>(f->PanelBtnRegroupement)})
            w->show();
    } else {
        // With several classes the list and its tools are hidden and the model button remains, as
        // that is the action that applies to them together.
        f->PanelTitrePerso->SetCaption(TraduireCle("EcnPersoBulletinAppliquez"));
        for (QWidget* w : {static_cast<QWidget*>(f->PanelCentre), static_cast<QWidget*>(f->GroupBoxRegroupement),
                           static_cast<QWidget*>(f->PanelCommentaireGauche), static_cast<QWidget*>(f->PanelBtnRegroupement)})
            w->hide();
    }
    f->PanelDroite->Hide();
    f->BtnAccesParametresParDefaut->Show();
    // The lines are built from the first class even when several are selected. Selection and
    // chosen numbers are then cleared, because they belonged to the previous lines, and heights
    // are computed before the options are refreshed.
    ConstruireLignesBulletinClasse(ClassesEcnPersoBulletin().Premier());
    RafraichirLignesBulletin(false, true);
    f->ListePerso->ViderSelection();
    f->LignesChoisies.clear();
    f->CalculerHauteursLignes();
    f->AppliquerCaseMoyenneRegroupement();
    f->MettreAJourApresSelection(0);
}

void DimensionnerPersoBulletin() {
    QWidget* hote = ecranPersoBulletin.Hote();
    if (!Vivant() || !hote) return;
    const int l = hote->width(), h = hote->height();
    // A quarter of the width up to 220: a host 800 wide gives 200, one 1200 wide gives 220.
    const int gauche = std::min(l / 4, 220);
    F_EcnPersoBulletin()->PanelListeClasses->setGeometry(0, 0, gauche, h);
    F_EcnPersoBulletin()->PanelPrincipal->SetBounds(gauche, 30, std::max(0, l - gauche), std::max(0, h - 30));
    // Called directly because Qt holds back resize events for a hidden widget, and the main panel
    // is still hidden when docking first sizes it.
    F_EcnPersoBulletin()->PanelPrincipalPreResize();
    DisposerListeClasses();
}

// Drops a form whose host is gone, then clears the list if a form remains, whether or not the
// sheet is active.
void ViderSelectionPersoBulletin() {
    Vivant();
    if (F_EcnPersoBulletin()) F_EcnPersoBulletin()->ListePerso->ViderSelection();
}

// Registers the sheet with the shell under its page, so that the shell drives it through these
// four functions, and gives the notes screens a way to clear its selection.
void InitialiserPersoBulletin() {
    actif = false;
    NotesEcrans.ViderSelectionPersoBulletin = ViderSelectionPersoBulletin;
    TVueCoquille v;
    v.Activer = [](QWidget* hote, int32_t) { ActiverPersoBulletin(hote); };
    v.Desactiver = DesactiverPersoBulletin;
    // the screen's own check first: its panel may have gone with the host
    v.Actualiser = [](int32_t) { ActualiserPersoBulletin(); };
    v.Redimensionner = DimensionnerPersoBulletin;
    InscrireEcranBulletins(kPageBulletinsPersonnalisation, std::move(v));
}

// The sheet is undocked while its form still exists, then the docking object is shut down. The
// lines are released once more at the end, which covers a sheet that was not active.
void FinaliserPersoBulletin() {
    DesactiverPersoBulletin();
    ecranPersoBulletin.Finaliser();
    LibererLignesBulletin();
}

} // namespace tvl
