// The canteen menus page: the screen docked in the web tab, its grid of meals, the three commands of
// the edit menu, and the dialog of one meal with its six dish panels.
#include "web/MenusInternet.h"

#include <QEvent>
#include <QFocusEvent>
#include <QSignalBlocker>
#include <algorithm>
#include <cmath>

#include "controls/AdministrationPourEcrans.h"
#include "controls/EcranAncre.h"
#include "controls/LiensCoquille.h"
#include "controls/RegistreCoquille.h"
#include "controls/VclDialogue.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Builder.h"
#include "platform/vcl/Graphics.h"
#include "tables/temps/CalendrierAnnee.h"
#include "tables/temps/TvlJoursFeries.h"
#include "tables/web/SaisieRepasCantine.h"
#include "tables/web/TvlCantine.h"
#include "tables/web/TvlPublicationSurInternet.h"
#include "web/ListeAlimentsInternet.h"
#include "web/VueNet.h"

namespace tvl {

namespace {

// Runs the canteen menus page from its registration to the writing of one meal.
// InitialiserMenusInternet registers the page and its commands; docking the page then makes the
// month grid and the month picker, and removing it destroys them. Buttons and menu commands both
// work on the grid's selection and lead to SaisirElement, which opens the dialog through
// SaisirRepas, reads its fields once it has closed and writes the meal. The dish choices stay
// pending outside the dialog until AppliquerSelectionAliments attaches them to a meal or, with 0,
// drops them. The grid is refilled after an entry or a deletion.
constexpr uint32_t kGenreOngletMenus = 10;
constexpr uint32_t kEspaceParentsMenus = 2, kEspaceElevesMenus = 3;
constexpr vcl::TColor kCouleurTitreMenus = 0x0099CC;
constexpr vcl::TColor kCouleurFerieMenus = 0xF5F5F5;
constexpr int kHauteurTitreMenus = 30, kHauteurBandeauMenus = 20, kHauteurBoutonsMenus = 34;
constexpr int kLongueurTitreRepas = 150;
// Used for the grid's cells and for the dialog's first fill, so that a stored meal reads the same
// in both places.
constexpr const char* kSeparateurGrilleMenus = " / ";

// At most one dialog exists. It outlives its ShowModal, because SaisirElement reads its fields
// afterwards, and stays until the next entry or the end of the page frees it.
TFicheAffInternetSaisieRepas* FicheSaisieRepas = nullptr;

// The menus can be entered: modification mode, and a user who manages them (never a teacher).
bool SaisieMenusPermise() {
    // The hook is tested before it is called: while none is installed the answer is no, and the
    // page stays read-only.
    const AdministrationPourEcrans& a = AdministrationEcrans;
    return ModeAccesEnModification() && a.AutoriseSaisieMenusHorsModeEnseignant && a.AutoriseSaisieMenusHorsModeEnseignant();
}

// The same right without the modification mode. It enables the grid, so a user who manages the
// menus can still select and open meals in consultation, where SaisieMenusPermise refuses changes.
bool GestionMenusPermise() {
    const AdministrationPourEcrans& a = AdministrationEcrans;
    return a.AutoriseSaisieMenusHorsModeEnseignant && a.AutoriseSaisieMenusHorsModeEnseignant();
}

// The catalogue node under which both options of this page, "JoursActif" and "AvecRepas", are read
// and written.
uint32_t NoeudMenus() { return OngletCatalogue(kGenreOngletMenus); }

// The index is 0 for lunch and 1 for dinner. The mask keeps the weekdays alone, since the stored
// set can hold other members that the grid must not receive.
JoursTableauMensuel JoursActifsMenus(uint32_t repas) {
    return JoursTableauMensuel(LireJoursOption(NoeudMenus(), "JoursActif", repas) & kTousJoursTableauMensuel);
}

// The lambda runs once, when this variable is initialised, and only fills in the hooks. Each hook
// receives the form as its argument and captures nothing, so the hooks stay valid when the form is
// made again.
TEcranAncre<TFicheAffInternetMenus> ecranMenus = [] {
    using F = TFicheAffInternetMenus;
    TEcranAncre<F> e;
    e.Panneaux = {&F::PanelMenus};
    e.Masquer = true;
    e.MasquerAuRetour = true;
    e.MontrerAuRetour = true;
    // The grid and the picker live from SurPoser to SurRetirer. Code reached through the form must
    // therefore test Tableau, as the form can exist without it.
    e.SurPoser = [](F& f, QWidget*, int32_t) { f.CreerTableauEtPeriode(); };
    e.SurAfficher = [](F& f, QWidget*, int32_t) { f.PanelMenusPreResize(); };
    e.SurRetirer = [](F& f) { f.DetruireTableauEtPeriode(); };
    // a meal or a dish changed here or on another station: the grid is read again
    e.SurActualiser = [](F& f, int32_t) {
        if (f.Tableau) f.Tableau->Rafraichir();
    };
    e.TablesSuivies = {".IRE", ".IAL", ".IRA"};
    return e;
}();

// The dish panels, in the order of the dialog, with their kind.
struct PanneauPlatRepas {
    // Pointers to members let one table drive the building, the captions, the filling and the
    // emptiness test of the six panels. A new dish kind needs its row here as well as its line in
    // the grid.
    TVyxPanel* TFicheAffInternetSaisieRepas::*Panneau;
    vcl::TLabel* TFicheAffInternetSaisieRepas::*Libelle;
    const char* NomPanneau;
    const char* NomLibelle;
    // Translation key of the label; SaisirRepas adds " :" to the translated text.
    const char* Cle;
    uint8_t Plat;
};
// The order of the rows is the order from top to bottom in the dialog, as the constructor moves
// down one step for each row.
constexpr PanneauPlatRepas kPanneauxPlatsRepas[] = {
    {&TFicheAffInternetSaisieRepas::EditEntree, &TFicheAffInternetSaisieRepas::LabelEntree, "EditEntree", "LabelEntree",
     "EcnAffInternetSaisieRepasEntree", kPlatEntree},
    {&TFicheAffInternetSaisieRepas::EditPlatPrincipal, &TFicheAffInternetSaisieRepas::LabelPlatPrincipal, "EditPlatPrincipal",
     "LabelPlatPrincipal", "EcnAffInternetSaisiePlatPrincipal", kPlatPrincipal},
    {&TFicheAffInternetSaisieRepas::EditAccompagnement, &TFicheAffInternetSaisieRepas::LabelAccompagnement, "EditAccompagnement",
     "LabelAccompagnement", "EcnAffInternetLabelAccompagnement", kPlatAccompagnement},
    {&TFicheAffInternetSaisieRepas::EditBoisson, &TFicheAffInternetSaisieRepas::LabelBoisson, "EditBoisson", "LabelBoisson",
     "EcnAffInternetLabelBoisson", kPlatBoisson},
    {&TFicheAffInternetSaisieRepas::EditFromage, &TFicheAffInternetSaisieRepas::LabelFromage, "EditFromage", "LabelFromage",
     "EcnAffInternetLabelFromage", kPlatFromage},
    {&TFicheAffInternetSaisieRepas::EditDessert, &TFicheAffInternetSaisieRepas::LabelDessert, "EditDessert", "LabelDessert",
     "EcnAffInternetLabelDessert", kPlatDessert},
};

// A dish panel reached with the keyboard opens its list; a focus given back when a window closes
// does not, or the list would open again and again.
class EntreeClavierPlatRepas : public QObject {
public:
    EntreeClavierPlatRepas(QObject* parent, std::function<void()> ouvrir) : QObject(parent), ouvrir_(std::move(ouvrir)) {}
    // Watches the focus events of the panel it is installed on. It observes without consuming: the
    // list opens on Tab or Shift+Tab, then the event goes on to the panel.
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::FocusIn) {
            const Qt::FocusReason raison = static_cast<QFocusEvent*>(e)->reason();
            if (raison == Qt::TabFocusReason || raison == Qt::BacktabFocusReason) ouvrir_();
        }
        // The base class answers false, so the panel still gets its own focus handling.
        return QObject::eventFilter(o, e);
    }

private:
    std::function<void()> ouvrir_;
};

// Takes the dialog off the list of open forms before deleting it, so that the list never holds a
// freed form. Without a dialog it does nothing, which lets SaisirRepas call it before each entry.
void LibererSaisieRepas() {
    if (FicheSaisieRepas) {
        DesinscrireFicheOuverte(FicheSaisieRepas);
        delete FicheSaisieRepas;
    }
    FicheSaisieRepas = nullptr;
}

// The message of a meal entry that wrote nothing.
const char* CleRefusRepas(EcritureRepasSaisi e) {
    // Without a default branch, a compiler can point out a value added to the enumeration later.
    // Fait is listed only to complete the switch, as SaisirElement asks for a message only when
    // the result is something else.
    switch (e) {
    case EcritureRepasSaisi::DemiJourneePrise: return "EcnAffInternetSaisieRepasDemiJourneePrise";
    case EcritureRepasSaisi::Disparu: return "EcnAffInternetSaisieRepasSupprimeAilleurs";
    case EcritureRepasSaisi::Refuse:
    case EcritureRepasSaisi::Fait: break;
    }
    return "EcnAffInternetSaisieRepasNonEnregistre";
}

} // namespace

// ---- The grid -----------------------------------------------------------------------------------

TTableauMenus::TTableauMenus(TFicheAffInternetMenus* ecran, QWidget* parent, const ParametresTableauMensuel& p)
    : TTableauMensuel(parent, p), ecran_(ecran) {
    setObjectName("TableauMenus");
}

// Answers from the last fill of the grid and not from the table, so the ident is that of the meal
// the user saw, even if the number has since been given to another one.
uint32_t TTableauMenus::IdentDuRepas(uint32_t numero) const {
    const auto it = idents_.find(numero);
    return it == idents_.end() ? 0 : it->second;
}

void TTableauMenus::RemplirElements() {
    // Emptied first, so that meals of the month shown before no longer have an ident here.
    idents_.clear();
    // only the weeks drawn: the month's rows, from the Monday of its first week
    const TDateTime lundi = PremierJour() - JourIsoTableauMensuel(PremierJour()) + 1;
    // Exclusive end. If the 1st is a Wednesday, ISO day 3, lundi is the 1st - 3 + 1, two days
    // earlier; with five rows apres is lundi + 35. A half day of the last Sunday, whose date may
    // carry a fraction, stays below that bound and is kept.
    const TDateTime apres = lundi + 7 * RangeesSemaines();
    for (const RepasSaisi& r : RepasParDate()) {
        if (r.Date < lundi || r.Date >= apres) continue;
        idents_[r.Numero] = r.Ident;
        // One meal gives six elements, one per dish line, all with the meal's record number as
        // their object. The count must agree with lignesParJour in CreerTableauEtPeriode. An
        // element is added even when its dish kind has no text.
        for (int ligne = 1; ligne <= 6; ++ligne) {
            ElementTableauMensuel e;
            e.objet = r.Numero;
            e.titre = r.Nom;
            TexteAlimentsDuRepas(r.Numero, PlatDeLigneMenu(ligne), kSeparateurGrilleMenus, e.texte);
            e.date = e.debut = e.fin = r.Date;
            e.ligne = ligne;
            e.couleur = vcl::clWhite;
            e.commenceIci = e.finitIci = true;
            e.publie = r.Publie;
            AjouterElement(e);
        }
    }
    // The dates given here are half days, so floor brings them back to the whole day that the
    // holiday test expects. The colour of other days is left as received.
    ParcourirDemiJournees([](TDateTime date, vcl::TColor& couleur) {
        if (EstJourFerie(std::floor(date))) couleur = kCouleurFerieMenus;
    });
}

// Edits the selected meal, or creates one at the selected date when the number is 0. The number
// and the date are taken before the dialog opens, so a selection that moves meanwhile does not
// change which meal is written.
void TTableauMenus::SaisirElement() {
    const uint32_t numero = ObjetSelectionne();
    const double date = DateSelectionnee();
    const int resultat = SaisirRepas(numero, date);
    // Read after SaisirRepas, which frees the former dialog and makes a new one.
    TFicheAffInternetSaisieRepas* d = FicheSaisieRepas;
    // The right to enter is asked again because the mode can change while the dialog is open; an
    // OK alone is not enough to write.
    if (resultat == vcl::mrOk && d && SaisieMenusPermise()) {
        RepasSaisi saisi;
        saisi.Numero = numero;
        // For an existing meal, the ident read when the dialog opened goes with the number, so a
        // number reused in the meantime can be told apart. A new meal has neither.
        saisi.Ident = numero != 0 ? d->IdentRepas : 0;
        saisi.Date = date;
        saisi.Nom = d->EditNom->Text();
        saisi.Publie = d->CheckBoxPublie->Checked();
        // The dish choices are attached from inside the write, through a callback that receives
        // the meal's number; a new meal has no number before that.
        const EcritureRepasSaisi e = EcrireRepasSaisi(saisi, [](uint32_t repas) { AppliquerSelectionAliments(repas); });
        if (e == EcritureRepasSaisi::Fait) {
            // Taken from saisi and not from numero, which is still 0 for a new meal.
            DefinirObjetSelectionne(saisi.Numero);
        } else {
            // nothing written: the dish choices go too, and the user is told why
            AppliquerSelectionAliments(0);
            AfficherMessage(true, TraduireCle(CleRefusRepas(e)), "", gmInformation, mbOK);
        }
    } else {
        // Cancelled, or no longer allowed: the pending dish choices are dropped so that they
        // cannot end up on the next meal entered.
        AppliquerSelectionAliments(0);
    }
    // The closed dialog is kept and registered with the address of its pointer; LibererSaisieRepas
    // takes it off again before deleting it.
    if (FicheSaisieRepas) InscrireFicheOuverte(FicheSaisieRepas, &FicheSaisieRepas);
}

// An empty valid day enables Create alone, a selected meal enables Modify and Delete, and no
// selection disables all three. The main menu reads these same button states, so this also decides
// which commands are active.
void TTableauMenus::MettreAJourBoutons() {
    if (!ecran_) return;
    const bool objet = ObjetSelectionne() != 0;
    ecran_->BoutonCreer->SetEnabled(!objet && SelectionValide());
    ecran_->BoutonModifier->SetEnabled(objet);
    ecran_->BoutonSupprimer->SetEnabled(objet);
}

// The grid counts meals from 1 and the options from 0: repas 1 is saved at index 0, where
// JoursActifsMenus(0) reads it back. The stored set is read first, its weekdays are cleared, then
// the new ones are added.
void TTableauMenus::EnregistrerJoursActifs(int repas, JoursTableauMensuel jours) {
    const uint32_t noeud = NoeudMenus();
    const web::EnsembleJoursWeb avant = LireJoursOption(noeud, "JoursActif", uint32_t(repas - 1));
    // the other members of the set are not weekdays: they stay
    EcrireJoursOption((avant & ~web::EnsembleJoursWeb(kTousJoursTableauMensuel)) | jours, noeud, "JoursActif", uint32_t(repas - 1));
}

// ---- The screen ---------------------------------------------------------------------------------

TFicheAffInternetMenus::TFicheAffInternetMenus() : vcl::TForm(nullptr) {
    setObjectName("FicheAffInternetMenus");
    SetBounds(0, 0, 900, 600);
    PanelMenus = PanneauPlat(this, "PanelMenus", vcl::TAlign::alClient);
    PanelMenus->SetColor(vcl::clWhite);
    PanelMenus->OnPostResize = [this](vcl::TObject*) { PanelMenusPreResize(); };

    TitreInternetMenus = PanneauPlat(PanelMenus, "TitreInternetMenus", vcl::TAlign::alTop);
    TitreInternetMenus->SetBounds(0, 0, 900, kHauteurTitreMenus);
    TitreInternetMenus->SetColor(kCouleurTitreMenus);
    LabelTitre = vcl::Child<vcl::TLabel>(TitreInternetMenus, "LabelTitre").Bounds(8, 7, 230, 18);
    LabelTitre->Font().SetStyle(vcl::fsBold);
    LabelTitre->Font().SetSize(10);
    LabelPeriode = vcl::Child<vcl::TLabel>(TitreInternetMenus, "LabelPeriode").Bounds(250, 8, 70, 16);
    PanelPeriode = vcl::Child<TVyxPanel>(TitreInternetMenus, "PanelPeriode").Bounds(325, 4, 175, 21);
    PanelPeriode->SetBevelOuter(TBevelCut::bvNone);
    // The tags 1 and 2 are the meal numbers; CheckBoxClick subtracts 1 to find the option's index.
    CheckBoxMidi = vcl::Child<vcl::TCheckBox>(TitreInternetMenus, "CheckBoxMidi").Bounds(520, 6, 70, 18).Tag(1);
    CheckBoxSoir = vcl::Child<vcl::TCheckBox>(TitreInternetMenus, "CheckBoxSoir").Bounds(595, 6, 70, 18).Tag(2);
    // Connected to clicked and not to toggled: Qt sends clicked for the user's action only, so the
    // boxes set by FormCreate do not write the options back.
    for (vcl::TCheckBox* c : {CheckBoxMidi, CheckBoxSoir})
        QObject::connect(c, &QCheckBox::clicked, this, [this, c](bool) { CheckBoxClick(c); });

    TitreInternetMenusPublie = PanneauPlat(PanelMenus, "TitreInternetMenusPublie", vcl::TAlign::alTop);
    // Its top is the title's height, 30, which places the banner just below the title.
    TitreInternetMenusPublie->SetBounds(0, kHauteurTitreMenus, 900, kHauteurBandeauMenus);
    TitreInternetMenusPublie->SetColor(vcl::clWhite);
    LabelNonPublie = vcl::Child<vcl::TLabel>(TitreInternetMenusPublie, "LabelNonPublie").Bounds(8, 2, 880, 16);
    LabelNonPublie->Font().SetColor(vcl::clRed);
    LabelNonPublie->Font().SetStyle(vcl::fsBold);

    PanelBoutons = PanneauPlat(PanelMenus, "PanelBoutons", vcl::TAlign::alBottom);
    PanelBoutons->SetBounds(0, 600 - kHauteurBoutonsMenus, 900, kHauteurBoutonsMenus);
    BoutonCreer = vcl::Child<vcl::TButton>(PanelBoutons, "BoutonCreer").Bounds(8, 4, 110, 26);
    BoutonModifier = vcl::Child<vcl::TButton>(PanelBoutons, "BoutonModifier").Bounds(124, 4, 110, 26);
    BoutonSupprimer = vcl::Child<vcl::TButton>(PanelBoutons, "BoutonSupprimer").Bounds(240, 4, 110, 26);
    BoutonCreer->OnClick = [this](vcl::TObject*) { BoutonCreerClick(); };
    BoutonModifier->OnClick = [this](vcl::TObject*) { BoutonModifierClick(); };
    BoutonSupprimer->OnClick = [this](vcl::TObject*) { BoutonSupprimerClick(); };
    // Comes last, as it fills in captions and states on controls made above.
    FormCreate();
}

TFicheAffInternetMenus::~TFicheAffInternetMenus() { DetruireTableauEtPeriode(); }

// Sets the texts, then the state read from the options and from the user's rights. It runs once,
// from the constructor.
void TFicheAffInternetMenus::FormCreate() {
    LabelTitre->SetCaption(TraduireCle("EcnAffInternetMenusTitre"));
    LabelPeriode->SetCaption(TraduireCle("EcnAffInternetAgendaPeriode"));
    BoutonCreer->SetCaption(TraduireCle("EcnAffInternetMenusBoutonCreer"));
    BoutonModifier->SetCaption(TraduireCle("EcnAffInternetMenusBoutonModifier"));
    BoutonSupprimer->SetCaption(TraduireCle("EcnAffInternetMenusBoutonSupprimer"));
    CheckBoxMidi->SetCaption(TraduireCle("EcnAffInternetMenusCheckBoxMidi"));
    CheckBoxSoir->SetCaption(TraduireCle("EcnAffInternetMenusCheckBoxSoir"));
    // Published for either the parents or the pupils is enough to leave the warning text empty.
    const bool publie = OptionsPublicationLirePublie(OngletEspace(kEspaceParentsMenus, kGenreOngletMenus), "", 0) ||
                        OptionsPublicationLirePublie(OngletEspace(kEspaceElevesMenus, kGenreOngletMenus), "", 0);
    LabelNonPublie->SetCaption(publie ? std::string() : TraduireCle("EcnAffInternetMenusNonPublie"));
    // the old root node is gone from the tree: the banner always shows, its text says the rest
    TitreInternetMenusPublie->SetVisible(!OptionsPublicationLirePublie(0, "SO_Menus", 0));
    const uint32_t noeud = NoeudMenus();
    CheckBoxMidi->SetChecked(LireBooleenOption(noeud, "AvecRepas", 0));
    CheckBoxSoir->SetChecked(LireBooleenOption(noeud, "AvecRepas", 1));
    // one half is always shown
    if (!CheckBoxMidi->Checked() && !CheckBoxSoir->Checked()) CheckBoxMidi->SetChecked(true);
    // Hiding the button panel also turns off the three menu commands, which test its visibility.
    const bool saisie = SaisieMenusPermise();
    PanelBoutons->SetVisible(saisie);
    CheckBoxMidi->SetEnabled(saisie);
    CheckBoxSoir->SetEnabled(saisie);
}

// Begins by destroying what is there, so it can be called again without leaving a second grid. The
// meals and days shown come from the check boxes and options as they stand at that moment.
void TFicheAffInternetMenus::CreerTableauEtPeriode() {
    DetruireTableauEtPeriode();
    ParametresTableauMensuel p;
    p.editable = SaisieMenusPermise();
    p.avecDejeuner = CheckBoxMidi->Checked();
    p.avecDiner = CheckBoxSoir->Checked();
    p.lignesParJour = 6;
    p.modeListe = false;
    p.avecCoches = true;
    p.premiereDate = LireCalendrier().PremierJour;
    // 363 days after the first one: with both ends counted that makes 364 days, or 52 full weeks.
    p.derniereDate = p.premiereDate + 363;
    p.joursAffiches = kTousJoursTableauMensuel;
    p.joursDejeuner = JoursActifsMenus(0);
    p.joursDiner = JoursActifsMenus(1);
    Tableau = new TTableauMenus(this, PanelMenus, p);
    // Depends on the management right alone, whereas editable also needs the modification mode. In
    // consultation the grid can thus be used without being editable.
    Tableau->setEnabled(GestionMenusPermise());
    // Brings the buttons into line with the new grid, whose selection replaces that of the former
    // one.
    Tableau->MettreAJourBoutons();
    // the grid rebuilt for the month, then filled in the panel's width
    Periode = std::make_unique<TFichePeriodeMensuelle>(nullptr, PanelPeriode, nullptr, p.premiereDate, p.derniereDate, 0, 0, 0,
                                                       [this](int annee, int mois, int semaine) {
                                                           // The grid is made before the picker, so a call that
                                                           // comes as soon as the picker is built already finds
                                                           // it.
                                                           if (!Tableau) return;
                                                           Tableau->ChangerDeMois(annee, mois, semaine);
                                                           Tableau->Redimensionner(PanelMenus->Width());
                                                       });
    Tableau->show();
}

// The picker goes first because its callback uses the grid. Both steps accept null, so a second
// call, as from the destructor after the page was removed, does nothing.
void TFicheAffInternetMenus::DetruireTableauEtPeriode() {
    Periode.reset();
    delete Tableau.data();
    Tableau = nullptr;
}

// Called when the panel changes size and when the page is shown. The panel can be resized before
// the grid exists, hence the test.
void TFicheAffInternetMenus::PanelMenusPreResize() {
    if (Tableau) Tableau->Redimensionner(PanelMenus->Width());
}

// Keeps at least one meal shown. With Midi alone ticked, unticking it leaves both boxes empty, so
// Midi is ticked again and true is written at index 0 (tag 1 - 1).
void TFicheAffInternetMenus::CheckBoxClick(vcl::TCheckBox* coche) {
    if (!CheckBoxMidi->Checked() && !CheckBoxSoir->Checked()) {
        const QSignalBlocker silence(coche);
        coche->SetChecked(true);
    }
    EcrireBooleenOption(coche->Checked(), NoeudMenus(), "AvecRepas", uint32_t(coche->Tag - 1));
    if (Tableau) Tableau->DefinirAffichageRepas(CheckBoxMidi->Checked(), CheckBoxSoir->Checked());
}

// Create and Modify share one path: the selection, an empty day or a meal, decides which of the
// two takes place.
void TFicheAffInternetMenus::BoutonCreerClick() { SaisirMenuInternet(); }
void TFicheAffInternetMenus::BoutonModifierClick() { SaisirMenuInternet(); }
void TFicheAffInternetMenus::BoutonSupprimerClick() { SupprimerMenuInternet(); }

TFicheAffInternetMenus* FicheAffInternetMenus() { return ecranMenus.FicheAffichee(); }

// ---- The meal dialog ----------------------------------------------------------------------------

TFicheAffInternetSaisieRepas::TFicheAffInternetSaisieRepas() : vcl::TForm(nullptr) {
    setObjectName("FicheAffInternetSaisieRepas");
    SetBorderStyle(vcl::TFormBorderStyle::bsSingle);
    Position = vcl::TPosition::poScreenCenter;
    SetBounds(0, 0, 520, 330);
    constexpr int gauche = 150, largeur = 350, pas = 30;
    LabelTitre = vcl::Child<vcl::TLabel>(this, "LabelTitre").Bounds(12, 16, 134, 18);
    EditNom = vcl::Child<vcl::TCustomEdit>(this, "EditNom").Bounds(gauche, 12, largeur, 22);
    EditNom->SetMaxLength(kLongueurTitreRepas);
    EditNom->OnChange = [this](vcl::TObject*) { EditNomChange(); };
    // Enter validates and Escape cancels from the title, as the dialog's default buttons
    EditNom->OnKeyDown = [this](vcl::TObject*, uint16_t& touche, vcl::TShiftState) {
        // Setting the key to 0 marks it as handled, so the form does not act on it a second time.
        // ButtonValiderClick does its own check that the button is enabled.
        if (touche == vcl::VK_RETURN) {
            touche = 0;
            ButtonValiderClick();
        } else if (touche == vcl::VK_ESCAPE) {
            touche = 0;
            ButtonAnnulerClick();
        }
    };
    // The first panel is at 12 + 30 + 8 = 50 and the six rows go down by 30, to 200. After the
    // loop haut is 230, which places the publication box at 236, above the buttons at 290.
    int haut = 12 + pas + 8;
    for (const PanneauPlatRepas& k : kPanneauxPlatsRepas) {
        vcl::TLabel* l = vcl::Child<vcl::TLabel>(this, k.NomLibelle).Bounds(12, haut + 3, 134, 18);
        TVyxPanel* p = vcl::Child<TVyxPanel>(this, k.NomPanneau).Bounds(gauche, haut, largeur, 22);
        p->SetBevelOuter(TBevelCut::bvNone);
        p->SetBorderStyle(vcl::TBorderStyle::bsSingle);
        p->SetColor(vcl::clWindow);
        p->SetDisabledColor(vcl::clWindow);
        p->SetAlignment(vcl::TAlignment::taLeftJustify);
        p->CoupeALaFin = true;
        p->SansRaccourci = true;
        // The panel takes the focus from the Tab key but not from a click, so a mouse click opens
        // the list through OnClick alone.
        p->setFocusPolicy(Qt::TabFocus);
        const uint8_t plat = k.Plat;
        p->OnClick = [this, p, plat](vcl::TObject*) { ChoisirPlats(p, plat); };
        // The filter is a child of the panel and is deleted with it, so its captured pointers are
        // not used after the panel has gone.
        p->installEventFilter(new EntreeClavierPlatRepas(p, [this, p, plat] { ChoisirPlats(p, plat); }));
        // Fills in the dialog's named fields through the table. The label handlers set after the
        // loop need these pointers.
        this->*k.Libelle = l;
        this->*k.Panneau = p;
        haut += pas;
    }
    // the cheese and the dessert lists open from their labels too
    LabelFromage->OnClick = [this](vcl::TObject*) { EditFromageOnClick(); };
    LabelDessert->OnClick = [this](vcl::TObject*) { EditDessertOnClick(); };
    BoutonImagePublication = vcl::Child<TVyxSpeedButton>(this, "BoutonImagePublication").Bounds(gauche - 28, haut + 4, 22, 22);
    BoutonImagePublication->Flat = true;
    BoutonImagePublication->SetGlyphTransparentColor(vcl::clWhite);
    CheckBoxPublie = vcl::Child<vcl::TCheckBox>(this, "CheckBoxPublie").Bounds(gauche, haut + 6, largeur, 18);
    QObject::connect(CheckBoxPublie, &QCheckBox::clicked, this, [this](bool) { CheckBoxPublieClick(); });
    ButtonValider = vcl::Child<vcl::TButton>(this, "ButtonValider").Bounds(520 - 2 * 100 - 20, 330 - 40, 95, 27);
    ButtonAnnuler = vcl::Child<vcl::TButton>(this, "ButtonAnnuler").Bounds(520 - 100 - 12, 330 - 40, 95, 27);
    ButtonValider->OnClick = [this](vcl::TObject*) { ButtonValiderClick(); };
    ButtonAnnuler->OnClick = [this](vcl::TObject*) { ButtonAnnulerClick(); };
    ButtonValider->setDefault(true);
}

void TFicheAffInternetSaisieRepas::AfficherPlats(TVyxPanel* panneau, const std::string& texte) {
    panneau->SetCaption(texte);
    panneau->SetHint(texte);
}

void TFicheAffInternetSaisieRepas::EditNomChange() { MettreAJourValider(); }

// Opens the list of one dish kind and shows the result on OK; a cancelled list leaves the panel's
// text as it was. Nothing is written to the meal here: the choice stays pending until
// SaisirElement applies or drops it.
void TFicheAffInternetSaisieRepas::ChoisirPlats(TVyxPanel* panneau, uint8_t plat) {
    // a click on a panel the keyboard just entered opens one list, not two
    if (choixOuvert_ || !panneau->Enabled()) return;
    choixOuvert_ = true;
    if (SelectionnerAliments(Repas, plat) == vcl::mrOk) {
        std::string texte;
        TexteAlimentsSelectionnes(texte);
        AfficherPlats(panneau, texte);
        MettreAJourValider();
    }
    // Cleared only once the list has closed and the panel is up to date, so that events arriving
    // while the list is open are ignored.
    choixOuvert_ = false;
}

void TFicheAffInternetSaisieRepas::EditEntreeOnClick() { ChoisirPlats(EditEntree, kPlatEntree); }
void TFicheAffInternetSaisieRepas::EditPlatPrincipalOnClick() { ChoisirPlats(EditPlatPrincipal, kPlatPrincipal); }
void TFicheAffInternetSaisieRepas::EditAccompagnementOnClick() { ChoisirPlats(EditAccompagnement, kPlatAccompagnement); }
void TFicheAffInternetSaisieRepas::EditBoissonOnClick() { ChoisirPlats(EditBoisson, kPlatBoisson); }
void TFicheAffInternetSaisieRepas::EditFromageOnClick() { ChoisirPlats(EditFromage, kPlatFromage); }
void TFicheAffInternetSaisieRepas::EditDessertOnClick() { ChoisirPlats(EditDessert, kPlatDessert); }

// Enter in the title comes here without passing through the button, so the button's state has to
// be tested for an empty or read-only meal to stay unvalidated.
void TFicheAffInternetSaisieRepas::ButtonValiderClick() {
    if (ButtonValider->Enabled()) SetModalResult(vcl::mrOk);
}

void TFicheAffInternetSaisieRepas::ButtonAnnulerClick() { SetModalResult(vcl::mrCancel); }

void TFicheAffInternetSaisieRepas::CheckBoxPublieClick() { MettreAJourGlyphe(); }

// A title or a single dish is enough. With no title and only the drink panel filled, the button is
// enabled; with all seven texts empty it is not. The panels' captions serve as the state, so they
// must be set before this is called.
void TFicheAffInternetSaisieRepas::MettreAJourValider() {
    bool rempli = !EditNom->Text().empty();
    for (const PanneauPlatRepas& k : kPanneauxPlatsRepas) rempli = rempli || !(this->*k.Panneau)->Caption().empty();
    ButtonValider->SetEnabled(SaisieMenusPermise() && rempli);
}

// Also records the resource name, so the glyph shown can be known without looking at the image.
void TFicheAffInternetSaisieRepas::MettreAJourGlyphe() {
    GlyphePublication = CheckBoxPublie->Checked() ? "Info" : "InfoNonPub";
    BoutonImagePublication->SetGlyph(vcl::LoadResource(GlyphePublication, vcl::TResourceType::Bitmap));
}

TFicheAffInternetSaisieRepas* FicheAffInternetSaisieRepas() { return FicheSaisieRepas; }

// Builds a new dialog for each entry, fills it and runs it. It only returns the modal result: the
// writing is left to the caller, which finds the fields through FicheSaisieRepas.
int SaisirRepas(uint32_t repas, double date) {
    LibererSaisieRepas();
    auto* d = new TFicheAffInternetSaisieRepas;
    FicheSaisieRepas = d;
    d->Repas = repas;
    d->Date = date;
    d->SetCaption("Menu du " + DateEnTexteCourt(date));
    d->LabelTitre->SetCaption(TraduireCle("EcnAffInternetSaisieRepasTitre") + " :");
    for (const PanneauPlatRepas& k : kPanneauxPlatsRepas) (d->*k.Libelle)->SetCaption(TraduireCle(k.Cle) + " :");
    d->CheckBoxPublie->SetCaption(TraduireCle("EcnAffInternetSaisieRepasPublie"));
    d->ButtonValider->SetCaption(TraduireCle("TvlConstValider"));
    d->ButtonAnnuler->SetCaption(TraduireCle("TvlConstAnnuler"));
    // Without the right to enter, the dialog still opens to show the meal, with its fields
    // disabled; MettreAJourValider keeps the OK button disabled as well.
    const bool saisie = SaisieMenusPermise();
    d->EditNom->SetEnabled(saisie);
    for (const PanneauPlatRepas& k : kPanneauxPlatsRepas) (d->*k.Panneau)->SetEnabled(saisie);
    d->CheckBoxPublie->SetEnabled(saisie);
    RepasSaisi lu;
    // A number whose record cannot be read gets the same blank fields as a new meal, and
    // IdentRepas then stays 0.
    if (repas != 0 && LireRepasSaisi(repas, lu)) {
        d->IdentRepas = lu.Ident;
        d->EditNom->SetText(lu.Nom);
        d->CheckBoxPublie->SetChecked(lu.Publie);
        for (const PanneauPlatRepas& k : kPanneauxPlatsRepas) {
            std::string texte;
            TexteAlimentsDuRepas(repas, k.Plat, kSeparateurGrilleMenus, texte);
            TFicheAffInternetSaisieRepas::AfficherPlats(d->*k.Panneau, texte);
        }
    } else {
        d->EditNom->SetText("");
        // A new meal is proposed as published.
        d->CheckBoxPublie->SetChecked(true);
    }
    // Setting the box from code does not send clicked, so the glyph has to be brought up to date
    // here.
    d->MettreAJourGlyphe();
    // Must follow the filling of the title and of the six panels, since it judges from their
    // texts.
    d->MettreAJourValider();
    // ShowModal ends as cancelled when the application is asked to end
    return d->ShowModal();
}

// ---- The page and its commands ------------------------------------------------------------------

void AfficherMenusInternet(QWidget* hote) { ecranMenus.Afficher(hote); }
void MasquerMenusInternet() { ecranMenus.Retirer(); }

void SaisirMenuInternet() {
    TFicheAffInternetMenus* f = ecranMenus.FicheAffichee();
    if (!f || !f->Tableau) return;
    // The dialog runs its own event loop, during which the page can be removed and the grid
    // deleted. The QPointer then becomes null and the refresh is skipped.
    QPointer<TTableauMenus> tableau = f->Tableau;
    // as a double click: a day chosen, and a new meal only where meals are entered
    if (!tableau->SelectionValide() || (tableau->ObjetSelectionne() == 0 && !SaisieMenusPermise())) return;
    tableau->SaisirElement();
    if (tableau) tableau->Rafraichir();
}

void SupprimerMenuInternet() {
    TFicheAffInternetMenus* f = ecranMenus.FicheAffichee();
    // Tested before the question, so the user is not asked to confirm a deletion that cannot take
    // place.
    if (!f || !f->Tableau || f->Tableau->ObjetSelectionne() == 0 || !SaisieMenusPermise()) return;
    QPointer<TTableauMenus> tableau = f->Tableau;
    if (AfficherMessage(true, TraduireCle("EcnAffInternetMenusConfirmatinSuppresion"), "", gmConfirmation, mbOui | mbNon) != vcl::mrYes)
        return;
    // The page may have been removed while the question was open.
    if (!tableau) return;
    // The number is read after the answer, together with the ident of the same last fill, so the
    // two belong to the same meal.
    const uint32_t numero = tableau->ObjetSelectionne();
    // a meal another station deleted first is gone all the same
    SupprimerRepasSaisi(numero, tableau->IdentDuRepas(numero));
    if (!tableau) return;
    // Cleared before the refresh, so that the grid does not keep a deleted number as its
    // selection.
    tableau->DefinirObjetSelectionne(0);
    tableau->Rafraichir();
}

// False while the page is not shown. Otherwise the answer comes from the button itself, so the
// menu and the screen follow the same rule set by MettreAJourBoutons; the two functions below work
// alike.
bool CreerMenuInternetPossible() {
    TFicheAffInternetMenus* f = ecranMenus.FicheAffichee();
    return f && f->Tableau && f->PanelBoutons->Visible() && f->BoutonCreer->Enabled();
}

bool ModifierMenuInternetPossible() {
    TFicheAffInternetMenus* f = ecranMenus.FicheAffichee();
    return f && f->Tableau && f->PanelBoutons->Visible() && f->BoutonModifier->Enabled();
}

bool SupprimerMenuInternetPossible() {
    TFicheAffInternetMenus* f = ecranMenus.FicheAffichee();
    return f && f->Tableau && f->PanelBoutons->Visible() && f->BoutonSupprimer->Enabled();
}

// The month comes from the picker and the week from the grid. When the answer is false the three
// arguments are left untouched.
bool PeriodeMenusInternet(int& annee, int& mois, int& semaine) {
    TFicheAffInternetMenus* f = ecranMenus.FicheAffichee();
    if (!f || !f->Tableau || !f->Periode) return false;
    annee = f->Periode->AnneeChoisie();
    mois = f->Periode->MoisChoisi();
    semaine = f->Tableau->SemaineSelectionnee();
    return true;
}

// Makes the page and its commands known to the shell; the screen itself is handled by ecranMenus
// when the page is shown.
void InitialiserMenusInternet() {
    InscrirePageNet(kPageNetMenus, VueEcran(AfficherMenusInternet, MasquerMenusInternet,
                                            [](int32_t argument) { ecranMenus.Actualiser(argument); }));
    struct CommandeMenus {
        const char* Id;
        const char* Libelle;
        int32_t Ordre;
        void (*Executer)();
        bool (*Active)();
    };
    // Create and Modify run the same function and differ by their Active test. One needs an empty
    // day and the other a selected meal, so at most one of them is active at a time.
    for (const CommandeMenus& c : {CommandeMenus{"CmdCreerMenuInternet", "FenCmdCreerMenuInternet", 50, SaisirMenuInternet, CreerMenuInternetPossible},
                                   CommandeMenus{"CmdModifierMenuInternet", "FenCmdModifierMenuInternet", 51, SaisirMenuInternet,
                                                 ModifierMenuInternetPossible},
                                   CommandeMenus{"CmdSupprimerMenuInternet", "FenCmdSupprimerMenuInternet", 52, SupprimerMenuInternet,
                                                 SupprimerMenuInternetPossible}}) {
        TCommandeCoquille commande;
        commande.Id = c.Id;
        commande.Libelle = c.Libelle;
        commande.Menu = "MenuEdition";
        commande.Ordre = c.Ordre;
        // A mask with one bit per tab: the commands belong to the web tab alone.
        commande.Onglets = 1u << kOngletInternet;
        // The function pointer is copied into the lambda, because c refers to a temporary list
        // that is gone after the loop. The command's argument is ignored.
        commande.Executer = [f = c.Executer](int32_t) { f(); };
        commande.Active = c.Active;
        RegistreCoquille().AjouterCommande(std::move(commande));
    }
}

// The last dialog is held by a plain pointer after it closes, so it has to be freed here
// explicitly, after the screen.
void FinaliserMenusInternet() {
    ecranMenus.Finaliser();
    LibererSaisieRepas();
}

} // namespace tvl
