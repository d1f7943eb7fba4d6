/*
 * Prints tables of marks, one set of pages for each chosen service, from a form that holds the
 * options. The mode, taken from the kind of resource selected, decides the window title and the
 * name under which the options are stored. Imprimer starts a pass whose Remplir callback builds a
 * private marks grid per service and turns it into rows in lignes_ and page descriptions in Pages.
 * The column callback then uses the current page's description to lay out fixed columns and test
 * columns, and DessinerFixe and DessinerDevoir draw each cell according to the kind of the row
 * just read. Rows and Pages belong to the same pass and must stay in step until drawing is over.
 */
#include "marks/impressions/EcnImpNotesSaisieParRessource.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QAbstractButton>
#include <QLabel>
#include <QRadioButton>
#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "basefile/EnteteBase.h"
#include "basefile/FichiersAnnexes.h"
#include "controls/EtatFenetre.h"
#include "controls/RegistreCoquille.h"
#include "controls/VCLEdit.h"
#include "dialogs/AffichagePeriode.h"
#include "foundation/DateHeure.h"
#include "marks/saisie/EcnAffNote.h"
#include "marks/saisie/EcnLstService.h"
#include "marks/saisie/EcnOptionAffichageNote.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Builder.h"
#include "print/engine/VclQrBande.h"
#include "print/options/Proprietes.h"
#include "print/options/ProprietesImpression.h"
#include "print/panel/LiaisonFicheImpression.h"
#include "print/panel/VclQrImprimante.h"
#include "recordstore/Stockage.h"
#include "tables/UniteTable.h"
#include "tables/notes/ListeServices.h"
#include "tables/notes/MoyennesEleves.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/services/ServicesParcours.h"
#include "tables/services/TvlMatieres.h"
#include "tables/services/TvlRelationPeriodeService.h"
#include "tables/services/TvlService.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlGroupe.h"
#include "tables/utilisateurs/ConnexionEnseignant.h"

namespace tvl {

using namespace vcl;

namespace {

constexpr TColor kGrisClairINS = TColor(0x00E1E1E1);  // RGB 225, 225, 225
// TColor keeps blue in the high byte and red in the low one: DF is blue 223, BF green 191 and FF
// red 255.
constexpr TColor kRoseINS = TColor(0x00DFBFFF);       // RGB 255, 191, 223
constexpr uint8_t kTousBordsINS = bcGauche | bcBas | bcDroite | bcHaut;
// The slant of the title bars, in degrees, and their depth. Title texts are written at 90 less
// this angle, 63 degrees, so that they run along the bars; both must change together.
constexpr double kAngleINS = 27, kProfondeurINS = 6;

// The stored boolean options, by key.
constexpr std::pair<const char*, bool OptionsImpNotesSaisie::*> kOptionsINS[] = {
    {"BAlternerCouleurFond", &OptionsImpNotesSaisie::BAlternerCouleurFond},
    {"BSousMatiereDevoir", &OptionsImpNotesSaisie::BSousMatiereDevoir},
    {"BMatiereDevoir", &OptionsImpNotesSaisie::BMatiereDevoir},
    {"BCoeffDevoir", &OptionsImpNotesSaisie::BCoeffDevoir},
    {"BDevoirFacultatif", &OptionsImpNotesSaisie::BDevoirFacultatif},
    {"BCommentaireDevoir", &OptionsImpNotesSaisie::BCommentaireDevoir},
    {"BTableauVierge", &OptionsImpNotesSaisie::BTableauVierge},
    {"BMoyennesEleves", &OptionsImpNotesSaisie::BMoyennesEleves},
    {"BServicesSansDevoir", &OptionsImpNotesSaisie::BServicesSansDevoir},
    {"BTableauAvecDonnees", &OptionsImpNotesSaisie::BTableauAvecDonnees},
    {"BCompleterColVides", &OptionsImpNotesSaisie::BCompleterColVides},
    {"BElargirColonnes", &OptionsImpNotesSaisie::BElargirColonnes},
};
// The one stored option that is a number, hence kept out of the table of booleans. It holds the
// list index, from 0, and not the number of columns.
constexpr const char* kIndexMaximumINS = "IdxCBoxNbMaxColParPage";

// Set by the constructor, cleared by the destructor, and used at shutdown to close a form that is
// still open.
TFicheImpNotesSaisieParRessource* OuverteImpNotesSaisie = nullptr;

// The report's font, changed for a cell and put back after it.
struct PoliceINS {
    TCanvas& c;
    // Only the size is remembered. On exit the style goes back to 0 and the colour to black
    // whatever they were, so code that draws after an inner instance ends must set its own style
    // and colour again.
    int32_t taille;
    PoliceINS(TCanvas& canvas, int32_t ecart) : c(canvas), taille(canvas.Font.Size()) { c.Font.SetSize(std::max(1, taille + ecart)); }
    ~PoliceINS() {
        c.Font.SetSize(taille);
        c.Font.SetStyle(0);
        c.Font.SetColor(clBlack);
    }
};

// The period captions' and the date's font gaps below the report's size.
std::pair<int, int> EcartsPoliceINS(int taille) {
    // A report size of 10 gives captions 5 below it and a date 2 below it. Sizes outside 6 to 18
    // get no reduction.
    switch (taille) {
    case 6: case 7: return {3, 2};
    case 8: case 9: return {4, 2};
    case 10: return {5, 2};
    case 11: case 12: return {5, 3};
    case 13: case 14: return {6, 3};
    case 15: return {7, 4};
    case 16: return {8, 4};
    case 17: case 18: return {8, 3};
    default: return {0, 0};
    }
}

// The caption of period k (from 1) in its third of a cell, from a third of its height down, the
// second semester in the last third; at the report's font size less the table's d.
void DessinerLibellePeriodeINS(const TQRVCLBande& b, TCanvas& c, const TRect& rect, bool trimestres,
                               int32_t tailleRapport, int k) {
    // Thirds are numbered from 0: trimester 2 falls in third 1, the middle, while semester 2 falls
    // in third 2, leaving the middle empty.
    const int tiers = trimestres || k == 1 ? k - 1 : 2;
    TRect r = rect;
    // Multiplying before dividing keeps the thirds adjoining: a width of 100 is cut at 0, 33, 66
    // and 100, with no gap and no lost pixel at the right edge.
    r.Left = rect.Left + tiers * rect.Width() / 3;
    r.Right = rect.Left + (tiers + 1) * rect.Width() / 3;
    r.Top = rect.Top + rect.Height() / 3;
    const int32_t avant = c.Font.Size();
    // The size is computed from the report's own size and not from the canvas, which the caller
    // has already reduced. The floor of 1 keeps it valid for very small fonts.
    c.Font.SetSize(std::max(1, tailleRapport - EcartsPoliceINS(tailleRapport).first));
    b.DefinirPoliceCellule(c, clBlack, 0);
    b.EcrireTexteCellule(c, r,
                         TraduireCle(trimestres ? "TvlImpNotesSaisieAbreviationTrimestre"
                                                : "TvlImpNotesSaisieAbreviationSemestre") +
                             std::to_string(k),
                         DT_CENTER | DT_BOTTOM | DT_SINGLELINE, false, "");
    c.Font.SetSize(avant);
}

Service LireServiceINS(uint32_t numero) {
    // Starts from zeros, so a number whose record is not visited gives a service with no class,
    // group or teacher.
    Service s{};
    SurEnregistrement(UniteServices(), numero, [&] { s = ServiceCourant(); });
    return s;
}

// A service that has both a class and a group is not taken as a group's here, and is titled by its
// class.
bool ServiceDeGroupeINS(const Service& s) { return s.Groupe != 0 && s.Classe == 0; }

// The header texts of a service, as the printout titles it.
EntetesTableauNotes EntetesINS(uint32_t service) {
    EntetesTableauNotes e;
    const Service s = LireServiceINS(service);
    std::string nom;
    if (ServiceDeGroupeINS(s)) {
        // If the group cannot be read the name stays empty and the header shows the caption alone.
        if (const auto g = LireEnregistrement<Groupe>(s.Groupe)) nom = g->Nom.Texte();
        e.Ressource = TraduireCle("TvlConstGroupe") + " : " + nom;
    } else {
        LireNomClasse(s.Classe, nom);
        e.Ressource = TraduireCle("TvlConstClasse") + " : " + nom;
    }
    std::string matiere;
    uint32_t professeurs = 0;
    // The label and teacher-count functions take no service argument and work on the current
    // record, so they must be called while this service's record is in place.
    SurEnregistrement(UniteServices(), service, [&] {
        // A main service shows its own label; a sub-service shows the subject, a slash, then its
        // own label.
        matiere = s.Principal ? LibelleMatiereService() : LireLibelleMatiere(ServiceDonnerMatiere()) + "/" + LibelleMatiereService();
        professeurs = ServiceCompterProfesseursSousServices();
    });
    e.Matiere = TraduireCle("TvlConstMatiere") + " : " + matiere;
    // With no teacher or one, the name is printed; from two on, the count followed by the
    // co-teachers caption replaces it.
    e.Professeur = professeurs < 2 ? TraduireCle("TvlConstProfesseur") + " : " + FormaterNomProfesseur(s.Professeur, true, 0)
                                   : std::to_string(professeurs) + " " + TraduireCle("EcnImpNotesSaisieCoEnseignants");
    const SelectionPeriode& sel = AffichagePeriodes.Selection;
    std::string periode;
    // Kind 3 is spelled out from its two dates, as from one day to another; the other kinds use
    // the selection's own text.
    if (sel.Genre == 3)
        periode = TraduireCle("TvlConstDu") + " " + FormaterDateHeure("dd/mm/yyyy", sel.DateDebut) + " " + TraduireCle("TvlConstAu") +
                  " " + FormaterDateHeure("dd/mm/yyyy", sel.DateFin);
    else
        TexteSelectionPeriode(periode);
    e.Periode = TraduireCle("TvlConstPeriode") + " : " + periode;
    return e;
}

uint8_t ModeImpNotesSaisie() {
    const int genre = SelectionRessources.Genre;
    // Kinds 1 to 4 are used as they are; 0, negative or larger values fall into mode 5. The mode
    // thus stays within 1 to 5, which the title table in FormShow relies on.
    return genre >= 1 && genre <= 4 ? uint8_t(genre) : uint8_t(5);
}

// The screen's sort, kept for another service when it does not name one of the screen's own columns.
int32_t ColonneTriINS(uint32_t service) {
    const TFicheAffichageNote* f = FicheAffichageNote;
    // Without the marks screen there is no sort to copy, so column 0 is used.
    if (!f) return 0;
    // Columns up to 5 mean the same for every service and are kept. A higher one is kept only for
    // the service on screen, because the later columns differ from one service to the next.
    if (service == f->Service || f->Grille.ColonneTri <= 5) return f->Grille.ColonneTri;
    return 0;
}

} // namespace

// Gives the name under which a mode's options are stored. It is null only in mode 5 when the
// connected teacher's number is not 1; options are then neither loaded nor saved, and the window
// has no title.
const char* NomImpressionNotesSaisie(uint8_t mode) {
    switch (mode) {
    case 1: return "impNotesSaisieParMatiere";
    case 2: return "impNotesSaisieParProfesseur";
    case 3: return "impNotesSaisieParClasse";
    case 4: return "impNotesSaisieParGroupe";
    default: return ProfesseurConnecte == 1 ? "impNotesSaisieParClasseEtGroupe" : nullptr;
    }
}

TFicheImpNotesSaisieParRessource::TFicheImpNotesSaisieParRessource(QWidget* owner) : TForm(owner) {
    setObjectName("FicheImpNotesSaisieParRessource");
    SetBorderStyle(TFormBorderStyle::bsSingle);
    Position = TPosition::poScreenCenter;
    // The mode is read once here and kept, so a later change of resource kind does not alter which
    // options this form loads and saves.
    Mode = ModeImpNotesSaisie();
    QRVCLReport1.LignesFixes = 0;
    QRVCLImprimante1 = CreerPanneauImpression(this, QRVCLReport1, {.Ressources = true});

    GroupBoxOptionDeListe = vcl::Child<QGroupBox>(this, "GroupBoxOptionDeListe");
    GroupBoxOptionDeListe->resize(440, 110);
    CheckBoxAlternerCouleurFond = vcl::Child<QCheckBox>(GroupBoxOptionDeListe, "CheckBoxAlternerCouleurFond").Bounds(10, 14, 400, 18);
    LabelGestionColonnes = vcl::Child<QLabel>(GroupBoxOptionDeListe, "LabelGestionColonnes").Bounds(10, 32, 400, 16);
    LabelNbMaxColParPage = vcl::Child<QLabel>(GroupBoxOptionDeListe, "LabelNbMaxColParPage").Bounds(20, 50, 300, 20);
    ComboBoxNbMaxColParPage = vcl::Child<QComboBox>(GroupBoxOptionDeListe, "ComboBoxNbMaxColParPage").Bounds(330, 49, 60, 22);
    CheckBoxCompleterColVides = vcl::Child<QCheckBox>(GroupBoxOptionDeListe, "CheckBoxCompleterColVides").Bounds(20, 72, 400, 18);
    CheckBoxElargirColonnes = vcl::Child<QCheckBox>(GroupBoxOptionDeListe, "CheckBoxElargirColonnes").Bounds(20, 90, 400, 18);

    GroupBoxTitreDevoir = vcl::Child<QGroupBox>(this, "GroupBoxTitreDevoir");
    GroupBoxTitreDevoir->resize(440, 140);
    CheckBoxMatiere = vcl::Child<QCheckBox>(GroupBoxTitreDevoir, "CheckBoxMatiere").Bounds(10, 18, 400, 20);
    CheckBoxSousMatiere = vcl::Child<QCheckBox>(GroupBoxTitreDevoir, "CheckBoxSousMatiere").Bounds(10, 40, 400, 20);
    CheckBoxCoeffDevoir = vcl::Child<QCheckBox>(GroupBoxTitreDevoir, "CheckBoxCoeffDevoir").Bounds(10, 62, 400, 20);
    CheckBoxDevoirFacultatif = vcl::Child<QCheckBox>(GroupBoxTitreDevoir, "CheckBoxDevoirFacultatif").Bounds(10, 84, 400, 20);
    CheckBoxCommentDevoir = vcl::Child<QCheckBox>(GroupBoxTitreDevoir, "CheckBoxCommentDevoir").Bounds(10, 106, 400, 20);

    GroupBoxOptionDuTableau = vcl::Child<QGroupBox>(this, "GroupBoxOptionDuTableau");
    GroupBoxOptionDuTableau->resize(440, 120);
    RadioButtonTabNotesAvecDonnees = vcl::Child<QRadioButton>(GroupBoxOptionDuTableau, "RadioButtonTabNotesAvecDonnees").Bounds(10, 18, 400, 20);
    CheckBoxServicesSansDevoir = vcl::Child<QCheckBox>(GroupBoxOptionDuTableau, "CheckBoxServicesSansDevoir").Bounds(30, 40, 380, 20);
    CheckBoxMoyennesEleves = vcl::Child<QCheckBox>(GroupBoxOptionDuTableau, "CheckBoxMoyennesEleves").Bounds(30, 62, 380, 20);
    RadioButtonTabNotesVierges = vcl::Child<QRadioButton>(GroupBoxOptionDuTableau, "RadioButtonTabNotesVierges").Bounds(10, 86, 400, 20);

    // Each box copies its state to its option at once.
    const auto relier = [](QCheckBox* b, bool& option) { QObject::connect(b, &QCheckBox::clicked, [b, &option] { option = b->isChecked(); }); };
    // The handlers keep references to the members of Options. This holds because ChargerOptions
    // assigns a new value into the same object instead of replacing it, and because the boxes are
    // children of the form.
    relier(CheckBoxAlternerCouleurFond, Options.BAlternerCouleurFond);
    relier(CheckBoxSousMatiere, Options.BSousMatiereDevoir);
    relier(CheckBoxMatiere, Options.BMatiereDevoir);
    relier(CheckBoxCoeffDevoir, Options.BCoeffDevoir);
    relier(CheckBoxDevoirFacultatif, Options.BDevoirFacultatif);
    relier(CheckBoxCommentDevoir, Options.BCommentaireDevoir);
    relier(CheckBoxServicesSansDevoir, Options.BServicesSansDevoir);
    relier(CheckBoxMoyennesEleves, Options.BMoyennesEleves);
    // filling with empty columns and widening exclude each other
    QObject::connect(CheckBoxCompleterColVides, &QCheckBox::clicked, [this] {
        // Ticking one box unticks the other and clears its option. The handlers listen to clicked,
        // which setChecked does not emit, so the two never call each other back.
        if (Options.BElargirColonnes) {
            Options.BElargirColonnes = false;
            CheckBoxElargirColonnes->setChecked(false);
        }
        Options.BCompleterColVides = CheckBoxCompleterColVides->isChecked();
    });
    QObject::connect(CheckBoxElargirColonnes, &QCheckBox::clicked, [this] {
        if (Options.BCompleterColVides) {
            Options.BCompleterColVides = false;
            CheckBoxCompleterColVides->setChecked(false);
        }
        Options.BElargirColonnes = CheckBoxElargirColonnes->isChecked();
    });
    // The activated signal comes from the user's choice only, so filling the list in
    // MontrerOptions does not touch the option. A negative index is taken as 0, the first entry.
    QObject::connect(ComboBoxNbMaxColParPage, qOverload<int>(&QComboBox::activated),
                     [this](int i) { Options.IdxCBoxNbMaxColParPage = std::max(0, i); });
    QObject::connect(RadioButtonTabNotesVierges, &QRadioButton::clicked, [this] {
        CheckBoxServicesSansDevoir->setEnabled(false);
        CheckBoxMoyennesEleves->setEnabled(false);
        // The options are cleared but the two disabled boxes keep their ticks, which lets the
        // other radio button bring the choices back.
        Options.BServicesSansDevoir = Options.BMoyennesEleves = false;
        Options.BTableauVierge = true;
        Options.BTableauAvecDonnees = false;
    });
    QObject::connect(RadioButtonTabNotesAvecDonnees, &QRadioButton::clicked, [this] {
        CheckBoxServicesSansDevoir->setEnabled(true);
        CheckBoxMoyennesEleves->setEnabled(true);
        // Both options are read again from the boxes, since choosing a blank table had set them to
        // false without unticking anything.
        Options.BServicesSansDevoir = CheckBoxServicesSansDevoir->isChecked();
        Options.BMoyennesEleves = CheckBoxMoyennesEleves->isChecked();
        Options.BTableauVierge = false;
        Options.BTableauAvecDonnees = true;
    });
    RelierFicheImpression(this);
    OuverteImpNotesSaisie = this;

    // Nothing to list for the mode: the command says so, no form.
    bool vide = false;
    // Each mode asks whether its own kind of resource exists at all. Mode 5 looks at the service
    // list, and only when the connected teacher's number is 1; otherwise it is not reported as
    // empty.
    switch (Mode) {
    case 1: vide = MatieresCompter() == 0; break;
    case 2: vide = ProfesseursCompter() == 0; break;
    case 3: vide = ClassesCompterActives() == 0; break;
    case 4: vide = GroupesCompter() == 0; break;
    default: vide = ProfesseurConnecte == 1 && ListeServices().Lignes.empty(); break;
    }
    if (vide) Erreur = TraduireCle("TvlRepImpressionAucuneDonneeNaEteSaisie");
}

TFicheImpNotesSaisieParRessource::~TFicheImpNotesSaisieParRessource() {
    // Another form may have taken the pointer since; it is cleared only when it still points here.
    if (OuverteImpNotesSaisie == this) OuverteImpNotesSaisie = nullptr;
}

// Loads the panel's settings and this form's options from the store. It must run before
// MontrerOptions, which only copies Options into the controls.
void TFicheImpNotesSaisieParRessource::ChargerOptions() {
    const char* nom = NomImpressionNotesSaisie(Mode);
    TProprietes* p = nom ? ObtenirProprietesImpression().ObtenirProprietes(nom) : nullptr;
    if (p) QRVCLImprimante1->ChargerProprietes(p, false);
    QRVCLImprimante1->SetA_NomEtablissement(ParametresBaseCourante().NomImprime.Texte());
    OptionsImpNotesSaisie& o = Options;
    // The options return to their defaults first, so a mode without a stored name, or a key absent
    // from the store, ends with default values and not those of an earlier showing.
    o = OptionsImpNotesSaisie{};
    if (!p) return;
    for (const auto& [cle, option] : kOptionsINS) o.*option = p->LireBooleen(cle, o.*option);
    // The list offers 1 to 99, at indexes 0 to 98; a stored value outside that range is brought
    // back to the nearest end.
    o.IdxCBoxNbMaxColParPage = std::clamp(p->LireEntier(kIndexMaximumINS, o.IdxCBoxNbMaxColParPage), 0, 98);
}

// Copies Options into the controls without changing any option, since setChecked does not trigger
// the clicked handlers.
void TFicheImpNotesSaisieParRessource::MontrerOptions() {
    const OptionsImpNotesSaisie& o = Options;
    CheckBoxAlternerCouleurFond->setChecked(o.BAlternerCouleurFond);
    CheckBoxSousMatiere->setChecked(o.BSousMatiereDevoir);
    CheckBoxMatiere->setChecked(o.BMatiereDevoir);
    CheckBoxCoeffDevoir->setChecked(o.BCoeffDevoir);
    CheckBoxDevoirFacultatif->setChecked(o.BDevoirFacultatif);
    CheckBoxCommentDevoir->setChecked(o.BCommentaireDevoir);
    CheckBoxServicesSansDevoir->setChecked(o.BServicesSansDevoir);
    CheckBoxMoyennesEleves->setChecked(o.BMoyennesEleves);
    CheckBoxCompleterColVides->setChecked(o.BCompleterColVides);
    CheckBoxElargirColonnes->setChecked(o.BElargirColonnes);
    RadioButtonTabNotesVierges->setChecked(o.BTableauVierge);
    // Both radio buttons follow the blank-table option alone, so exactly one is ticked even if the
    // two stored booleans disagree.
    RadioButtonTabNotesAvecDonnees->setChecked(!o.BTableauVierge);
    CheckBoxServicesSansDevoir->setEnabled(!o.BTableauVierge);
    CheckBoxMoyennesEleves->setEnabled(!o.BTableauVierge);
    // The list is emptied before it is filled, so showing the form again does not add the 99
    // numbers a second time.
    ComboBoxNbMaxColParPage->clear();
    for (int i = 1; i <= 99; ++i) ComboBoxNbMaxColParPage->addItem(QString::number(i));
    ComboBoxNbMaxColParPage->setCurrentIndex(o.IdxCBoxNbMaxColParPage);
}

void TFicheImpNotesSaisieParRessource::FormShow() {
    static const char* const kTitres[] = {"EcnImpNotesSaisieParMatiereLblFenetreImpression", "EcnImpNotesSaisieParProfLblFenetreImpression",
                                          "EcnImpNotesSaisieParClasseLblFenetreImpression", "EcnImpNotesSaisieParGroupeLblFenetreImpression",
                                          "EcnImpNotesSaisieParClasseEtGroupeLblFenetreImpression"};
    // The titles are in mode order, so mode 1 reads entry 0 and mode 5 entry 4. Mode 5 without a
    // stored name gets an empty title.
    const std::string titre = Mode <= 4 || NomImpressionNotesSaisie(Mode) ? TraduireCle(kTitres[Mode - 1]) : std::string();
    OuvrirPanneauImpression(*this, *QRVCLImprimante1, 496, 555, titre);
    // Options are loaded, then shown, before the captions are set and the groups are handed to the
    // panel.
    ChargerOptions();
    MontrerOptions();
    const auto cadre = [](const char* cle) { return AnsiToQString(" " + TraduireCle(cle) + " "); };
    GroupBoxTitreDevoir->setTitle(cadre("EcnImpNotesSaisieLblGBoxTitreDevoir"));
    GroupBoxOptionDeListe->setTitle(cadre("EcnImpNotesSaisieLblGBoxOptionDeListe"));
    GroupBoxOptionDuTableau->setTitle(cadre("EcnImpNotesSaisieLblGBoxOptionsDuTableau"));
    const auto texte = [](QAbstractButton* b, const char* cle) { b->setText(AnsiToQString(TraduireCle(cle))); };
    texte(CheckBoxAlternerCouleurFond, "EcnImpNotesSaisieLblCBoxAlternerCouleurFondLigne");
    texte(CheckBoxSousMatiere, "EcnImpNotesSaisieLblCBoxSousMatiere");
    texte(CheckBoxCoeffDevoir, "EcnImpNotesSaisieLblCBoxCoefDevoir");
    texte(CheckBoxDevoirFacultatif, "EcnImpNotesSaisieLblCBoxDevoirFac");
    texte(CheckBoxCommentDevoir, "EcnImpNotesSaisieLblCBoxDevoirCommentaire");
    texte(CheckBoxMatiere, "EcnImpNotesSaisieLblCBoxMatiere");
    texte(CheckBoxCompleterColVides, "EcnImpNotesSaisieLblCBoxCompleterColVides");
    texte(CheckBoxElargirColonnes, "EcnImpNotesSaisieLblCBoxElargirCol");
    texte(CheckBoxServicesSansDevoir, "EcnImpNotesSaisieLblCBoxServiceSansDevoir");
    texte(CheckBoxMoyennesEleves, "EcnImpNotesSaisieLblCBoxMoyEleves");
    texte(RadioButtonTabNotesAvecDonnees, "EcnImpNotesSaisieLblRBTabAvecDonnees");
    texte(RadioButtonTabNotesVierges, "EcnImpNotesSaisieLblRBTabVierges");
    LabelGestionColonnes->setText(AnsiToQString(TraduireCle("EcnImpNotesSaisieLblUneColParDevoir")));
    LabelNbMaxColParPage->setText(AnsiToQString(TraduireCle("EcnImpNotesSaisieLblNbMaxColParPage")));
    QRVCLImprimante1->AjouterControleMiseEnPage(GroupBoxOptionDeListe);
    // the table's options at the top of the options page, the test titles under them
    QRVCLImprimante1->AjouterControleOptions(GroupBoxOptionDuTableau);
    QRVCLImprimante1->AjouterControleOptions(GroupBoxTitreDevoir);
    GroupBoxOptionDuTableau->move(0, 0);
    // The second group is placed from the height of the first: with the 120 given in the
    // constructor it starts at 124.
    GroupBoxTitreDevoir->move(0, GroupBoxOptionDuTableau->height() + 4);
    QRVCLImprimante1->DefinirLibelleOptions("");
    QRVCLImprimante1->DefinirLibelleSelection(TraduireCle("EcnImpNotesSaisieServicesSelect"));
    QRVCLImprimante1->DefinirLibelleExtraction(TraduireCle("EcnImpNotesSaisieParMatiereServiceSelect"));
    QRVCLImprimante1->DefinirLibelleTout(TraduireCle("EcnServiceTousLesServices"));
    // the three radios one under the other, wide enough for their captions and counts
    QRVCLImprimante1->EmpilerRessources(270, 300, 270);
    // the count beside each radio is the number of services that source prints
    QRVCLImprimante1->DefinirNombreSelection(int32_t(ServicesAImprimer(TRessourceImpression::Selection).size()), true);
    QRVCLImprimante1->DefinirNombreExtraction(int32_t(ServicesAImprimer(TRessourceImpression::Extraction).size()), true);
    QRVCLImprimante1->DefinirNombreTout(int32_t(ServicesAImprimer(TRessourceImpression::Tout).size()), true);
}

// Stores the panel's settings and the options under the mode's name; a mode without a name saves
// nothing.
void TFicheImpNotesSaisieParRessource::FormClose() {
    const char* nom = NomImpressionNotesSaisie(Mode);
    TProprietes* p = nom ? ObtenirProprietesImpression().ObtenirProprietes(nom) : nullptr;
    if (!p) return;
    // The store is emptied first, so that keys no longer written do not linger beside the new
    // ones.
    p->Vider();
    QRVCLImprimante1->SauverProprietes(p);
    const OptionsImpNotesSaisie& o = Options;
    // Writes through the same table ChargerOptions reads from, so an option added to that table is
    // both saved and loaded.
    for (const auto& [cle, option] : kOptionsINS) p->AjouterBooleen(cle, o.*option);
    TValeur index;
    ConstruireValeurEntier(o.IdxCBoxNbMaxColParPage, index);
    p->Ajouter(kIndexMaximumINS, index);
}

void TFicheImpNotesSaisieParRessource::QRVCLImprimante1InitialiserLesParametres() {
    EnteteSansPiedImpression(*QRVCLImprimante1, true, TraduireCle("EcnImpNotesSaisieTitrePage"));
}

void TFicheImpNotesSaisieParRessource::QRVCLImprimante1ClickButton(uint32_t bouton) { RepondreBoutonImpression(*this, bouton); }

// Gives the services for one of the three sources, without duplicates and in the order they are
// met. Used both for the counts on the panel and for the printing itself.
std::vector<uint32_t> TFicheImpNotesSaisieParRessource::ServicesAImprimer(TRessourceImpression source) const {
    std::vector<uint32_t> v;
    const auto ajouter = [&v](uint32_t s) {
        // Number 0 is dropped, and a service met twice keeps its first place.
        if (s != 0 && std::find(v.begin(), v.end(), s) == v.end()) v.push_back(s);
    };
    const TListeServices& liste = ListeServices();
    switch (source) {
    case TRessourceImpression::Selection:
        // every selected row of the chooser, in the list's order
        for (int32_t i : SelectionServices.Lignes)
            if (i >= 0 && size_t(i) < liste.Lignes.size()) ajouter(liste.Lignes[size_t(i)].Service);
        break;
    case TRessourceImpression::Extraction:
        // The extraction follows the chooser's rows: those kept by its filter, sub-services left
        // out.
        for (const LigneService& l : liste.Lignes)
            if (l.Gardee && !l.SousService) ajouter(l.Service);
        break;
    case TRessourceImpression::Tout:
        // the services table's first index; a main service of a class alone or of a group alone
        for (uint32_t numero : ServicesDansLOrdreDeLIndex()) {
            const std::optional<Service> s = LireEnregistrement<Service>(numero);
            // The last test is true when both class and group are set or when neither is, and such
            // services are skipped. One with class 12 and group 0 passes.
            if (!s || !s->Principal || !s->Selection || (s->Classe != 0) == (s->Groupe != 0)) continue;
            // a connected teacher prints his own services only
            if (!ProfesseurIndividuelConnecte() || ServiceEstDuProfesseurDe(numero, ProfesseurConnecte)) ajouter(numero);
        }
        break;
    }
    return v;
}

bool TFicheImpNotesSaisieParRessource::Imprimer(bool apercu) {
    // Read once for the whole pass, because the drawing methods look at this member for every
    // cell.
    noirEtBlanc_ = QRVCLImprimante1->ImprimerNoirEtBlanc();
    QRVCLReport1.LignesFixes = 0;
    PassageImpression p;
    p.TitreDocument = "Tavelin - " + TraduireCle("EcnImpNotesSaisieTitrePage");
    p.LignesFixes = 0;
    // A page must hold the header block and at least one row under it, or the table could not
    // advance.
    p.LignesParPageMin = kLignesEnteteTableauNotes + 1;
    // the name column, the slanted titles and one test column at least
    p.LargeurSuffisante = [this] {
        const TQRVCLReport& r = QRVCLReport1;
        // The unit is six digit widths, rounded up and at least 1. With a digit width of 2.5 it is
        // 15, so the name column takes floor(52.5) = 52 and a test column 15, plus the shift of
        // the slanted titles.
        const double u = std::max(1.0, std::ceil(6.0 * std::max(1.0, r.LargeurChiffre)));
        return std::floor(3.5 * u) + u + CalculerDecalageOblique(r.HauteurLigne) <= 10.0 * r.LargeurCorps;
    };
    p.Remplir = [this](uint32_t parPage) { Remplir(parPage); };
    Pages.clear();
    // The list of printed services is rebuilt by each pass and, unlike Pages, stays readable after
    // it.
    ServicesImprimes.clear();
    DernierPassage = LancerPassageImpression(*this, QRVCLReport1, apercu, lignes_, p);
    // The page descriptions only make sense with the rows of the pass that has just ended, so they
    // are dropped once it returns.
    Pages.clear();
    return DernierPassage.Imprime;
}

// Fills lignes_ and Pages for the whole printout, service after service. It receives the rows per
// page because the tables are cut into pages while they are built.
void TFicheImpNotesSaisieParRessource::Remplir(uint32_t lignesParPage) {
    // the marks go to a grid of the printout's own: the screen's grid, its rows, order and current
    // pupil are never touched
    const std::vector<uint32_t> services = ServicesAImprimer(RessourceCochee(*QRVCLImprimante1));
    GrilleNotes* ecran = GrilleNotesCourante;
    struct Retour {
        GrilleNotes* ecran;
        // The destructor puts the screen's grid back on every way out, including an exception
        // thrown while a private grid is current; the pointer would otherwise designate a
        // destroyed local.
        ~Retour() { GrilleNotesCourante = ecran; }
    } retour{ecran};
    const bool tout = RessourceCochee(*QRVCLImprimante1) == TRessourceImpression::Tout;
    const uint8_t genre = uint8_t(SelectionRessources.Genre);
    // When all services are printed and the resource kind is 2, no resource restriction is passed;
    // in the other cases the current selection's set is used.
    const LongSet ressources = tout && genre == 2 ? LongSet{} : SelectionRessources.Courante().Ensemble();
    OptionsTableauNotes o;
    o.Vierge = Options.BTableauVierge;
    // This changes the form's own option and not just the copy, so the value saved on closing is
    // false too.
    if (o.Vierge) Options.BMoyennesEleves = false;
    o.MoyennesEleves = Options.BMoyennesEleves;
    o.Elargir = Options.BElargirColonnes;
    o.Completer = Options.BCompleterColVides;
    o.Alterner = Options.BAlternerCouleurFond;
    o.NoirEtBlanc = noirEtBlanc_;
    // The option is a list index: 0 stands for one column per page, 9 for ten.
    o.Maximum = uint32_t(Options.IdxCBoxNbMaxColParPage + 1);
    o.TitreMatiere = Options.BMatiereDevoir;
    o.TitreSousMatiere = Options.BSousMatiereDevoir;
    o.TitreCoefficient = Options.BCoeffDevoir;
    o.TitreFacultatif = Options.BDevoirFacultatif;
    o.TitreCommentaire = Options.BCommentaireDevoir;
    o.CouleurAlternee = TColor(CouleurAlternanceLignes(true, Configuration.CouleurAlternance));
    const bool annee = ModeCalculMoyennes == 1;
    const TQRVCLReport& r = QRVCLReport1;
    for (uint32_t service : services) {
        const Service s = LireServiceINS(service);
        GrilleNotes grille;
        grille.AfficherRangs = OptionsNotes.Classement;
        grille.CompterSurMoyenneClasse = OptionsNotes.NbNotesSupMoyenneClasse;
        grille.ColonnesSousServices = EtatNotes.ColonnesSousServices && OptionsNotes.ColonnesSousServices;
        // The building and sorting functions work on the global grid, so it points to the private
        // one just for these calls. The sort column must be set before the keys are computed, and
        // the pointer goes back before anything else uses it.
        GrilleNotesCourante = &grille;
        ConstruireGrilleNotes(genre, service, ressources, s.Principal && s.Groupe == 0, EtatNotes.OrdreChronologique);
        grille.ColonneTri = ColonneTriINS(service);
        CalculerClesTriGrilleNotes();
        GrilleNotesCourante = ecran;
        const bool avecDevoirs = !grille.Colonnes.empty();
        const bool sansDevoirs = Options.BServicesSansDevoir && !avecDevoirs;
        // A service without tests is printed only if that option is on or a blank table was asked
        // for; otherwise it leaves no page.
        if (!avecDevoirs && !sansDevoirs && !o.Vierge) continue;
        ContexteTableauNotes x;
        x.Rang = OptionsNotes.Classement;
        x.NombreNotes = OptionsNotes.NbNotesSupDix || OptionsNotes.NbNotesSupMoyenneClasse;
        x.SurMoyenneClasse = OptionsNotes.NbNotesSupMoyenneClasse;
        x.MoyenneBrute = OptionsNotes.MoyenneBrute;
        x.Chronologique = EtatNotes.OrdreChronologique;
        const uint8_t schema = GenrePeriodesCalcul(ContexteCalculAffiche(), s.Classe);
        // Period columns exist only when averages are computed over the year: scheme 1 gives
        // three, scheme 2 gives two, and other schemes none.
        x.Periodes = annee ? (schema == 1 ? 3 : schema == 2 ? 2 : 0) : 0;
        bool bonus = false;
        // The bonus test works on the current service record, so it runs while that record is in
        // place. The column then needs both this and a grid where the bonus applies.
        SurEnregistrement(UniteServices(), service, [&] { bonus = TesterAvecBonusPeriodeService(AffichagePeriodes.Selection); });
        x.ColonneBonus = grille.BonusApplicable && bonus;
        const GeometrieTableauNotes geo =
            CalculerLargeursColonnesNotes(grille, x, o, avecDevoirs, r.LargeurChiffre, 10.0 * r.LargeurCorps, r.HauteurLigne);
        const size_t avant = Pages.size();
        ConstruireTableauxNotes(lignes_, grille, EntetesINS(service), x, o, sansDevoirs, geo, lignesParPage, Pages);
        // A service counts as printed only if building its tables really added a page.
        if (Pages.size() > avant) ServicesImprimes.push_back(service);
    }
}

// Rebuilds the band's columns for the current page, as services may have different fixed columns
// and widths. Page 0 is the measuring pass, and later pages are numbered from 1 while Pages is
// indexed from 0.
void TFicheImpNotesSaisieParRessource::QRVCLReport1DefinirColonne(TQRVCLBande*& bande) {
    bande->LibererColonnes();
    const uint32_t numero = QRVCLReport1.PageEnCours;
    if (numero == 0) {
        // the measuring band: one column, the rows are what is measured
        bande->AjouterColonne(0, 255, 100, [](TQRVCLBande&, int32_t, const TEtatLigne&, TCanvas&, TRect&) {});
        return;
    }
    // A page number beyond the descriptions leaves the band without columns.
    if (numero > Pages.size()) return;
    // a service leaving no room for one test column: no column on any page, the report says so
    for (const PageImprimeeNotes& p : Pages)
        if (!p.Geometrie.Place) return;
    const size_t indice = numero - 1;
    const PageImprimeeNotes& page = Pages[indice];
    // The drawing callback runs later, so it keeps its own copy of the column and the page's
    // index, and looks the page up again at that time instead of holding a reference.
    for (const ColonneFixeTableauNotes& colonne : page.Geometrie.Fixes)
        bande->AjouterColonne(0, 255, colonne.Largeur,
                              [this, colonne, indice](TQRVCLBande& b, int32_t ligne, const TEtatLigne& etat, TCanvas& c, TRect& rect) {
                                  DessinerFixe(colonne, b, ligne, etat, c, rect, Pages[indice]);
                              });
    for (uint32_t k = 1; k <= page.Colonnes; ++k)
        bande->AjouterColonneIndicee(
            0, 255, page.Geometrie.LargeurDevoir,
            [this, indice](TQRVCLBande& b, int32_t ligne, const TEtatLigne& etat, TCanvas& c, TRect& rect, int32_t i) {
                DessinerDevoir(uint32_t(i), b, ligne, etat, c, rect, Pages[indice]);
            },
            int32_t(k));
}

bool TFicheImpNotesSaisieParRessource::QRVCLReport1Lire(uint32_t ligne) {
    lignes_.Lire(ligne);
    return false;
}

// Draws one cell of a fixed column. The row's kind chooses what is shown and the column's kind
// chooses which field; combinations not handled draw nothing.
void TFicheImpNotesSaisieParRessource::DessinerFixe(const ColonneFixeTableauNotes& colonne, TQRVCLBande& b, int32_t ligne,
                                                    const TEtatLigne& etat, TCanvas& c, TRect& rect, const PageImprimeeNotes& page) {
    if (!etat.LigneLue || !lignes_.Existe()) return;
    const TypeLigneImpressionNotes& l = lignes_.Courante();
    // Blank rows only separate or fill, and get neither background nor border.
    if (l.Genre == tnBlanche) return;
    const bool nom = colonne.Genre == ColonneFixeNotes::Nom;
    // Names are one size below the report's font and the figures two sizes below; the original
    // size returns when the method ends, whichever return is taken.
    PoliceINS police(c, nom ? -1 : -2);
    const uint16_t gauche = DT_LEFT | DT_VCENTER | DT_SINGLELINE, droite = DT_RIGHT | DT_VCENTER | DT_SINGLELINE;
    const auto eleve = [&](const std::string& t, uint16_t alignement) {
        // A text that begins with an opening bracket is greyed, the others are black.
        b.DessinerCellule(c, rect, t, alignement, kTousBordsINS, TColor(l.CouleurLigne), fsBold,
                          !t.empty() && t.front() == '(' ? clGray : clBlack, false);
    };
    const auto moyenne = [&](const std::string& t, TColor fond) { b.DessinerCellule(c, rect, t, droite, kTousBordsINS, fond, fsBold, clRed, false); };
    const TColor rose = noirEtBlanc_ ? clWhite : kRoseINS;
    // the slanted title of a column over the header block
    const auto titre = [&](const std::string& t, TColor fond) {
        // The header background goes first, then the slanted face, then the text; another order
        // would cover what was drawn before.
        b.RemplirFondCellule(c, rect, TColor(l.CouleurEntete), false);
        b.DessinerFaceBarre3D(c, rect, kProfondeurINS, kAngleINS, false, ligne, fond);
        b.DefinirPoliceCellule(c, clBlue, fsBold);
        std::string texte = t;
        // A title is shortened to 6.5 row heights so that it stays within its slanted bar, which
        // rises over the rows above.
        TQRVCLBande::TronquerTexte(texte, c, rect, ".", int32_t(std::floor(6.5 * rect.Height())));
        TQRVCLBande::EcrireTexteVertical(c, rect, texte, 90 - kAngleINS, 0);
    };
    if (nom) {
        switch (l.Genre) {
        case tnEntete1:
        case tnEntete2:
        case tnEntete3: {
            TRect r = rect;
            const double part = l.Genre == tnEntete1 ? 0.9 : l.Genre == tnEntete2 ? 0.7 : 0.5;
            // The header lines run past the name column, less and less from the first to the
            // third, following the slant beside them. With a column 70 wide the extra is 18, 14
            // and 10.
            r.Right += int(std::lround(part * rect.Width() / 3.5));
            b.DessinerCellule(c, r, l.Libelle.Texte(), gauche, 0, clWhite, fsBold, clBlack, false);
            return;
        }
        case tnTitre: {
            TRect r = rect;
            // The title cell covers the row and the two above it: on row 5 it runs from 3 to 5. It
            // never starts above row 1.
            b.CalculerPositionLignes(r, std::max(1, ligne - 2), ligne);
            b.DessinerCellule(c, r, l.Libelle.Texte(), DT_LEFT | DT_WORDBREAK, 0, clWhite, fsBold, clBlack, false);
            return;
        }
        case tnDates:
            b.DessinerCellule(c, rect, l.Libelle.Texte(), DT_CENTER | DT_VCENTER | DT_SINGLELINE, kTousBordsINS, TColor(l.CouleurEntete),
                              fsBold, clBlack, false);
            return;
        case tnEleve: return eleve(l.Libelle.Texte(), gauche);
        // The averages' caption has a top border only, unlike the framed figures to its right.
        case tnMoyenne: b.DessinerCellule(c, rect, l.Libelle.Texte(), gauche, bcHaut, clWhite, 0, clBlue, false); return;
        default: return;
        }
    }
    const auto periodeTitre = [&](int k) {
        // More than two periods means trimesters; otherwise the caption is the semester's.
        return TraduireCle(page.Periodes > 2 ? "EcnImpNotesSaisieTrimestre" : "EcnImpNotesSaisieSemestre") + " " + std::to_string(k);
    };
    switch (colonne.Genre) {
    case ColonneFixeNotes::Classe:
        if (l.Genre == tnTitre) titre(TraduireCle("EcnImpNotesSaisieClasses"), clWhite);
        else if (l.Genre == tnEleve) eleve(l.Classe.Texte(), gauche);
        return;
    case ColonneFixeNotes::Rang:
        if (l.Genre == tnTitre) titre(TraduireCle("EcnAffNoteClassement"), clWhite);
        else if (l.Genre == tnEleve) eleve(l.Rang.Texte(), droite);
        return;
    case ColonneFixeNotes::NombreNotes:
        if (l.Genre == tnTitre)
            titre(TraduireCle(page.SurMoyenneClasse ? "EcnAffNoteNbNotesSupMoyenneClasse" : "EcnAffNoteNbNotesSupDix"), clWhite);
        else if (l.Genre == tnEleve) eleve(l.NombreNotes.Texte(), droite);
        return;
    case ColonneFixeNotes::Bonus:
        // The bonus has no average, so the averages row gets an empty framed cell, grey in colour
        // and white in black and white.
        if (l.Genre == tnTitre) titre(TraduireCle("EcnAffNoteBonus"), clWhite);
        else if (l.Genre == tnEleve) eleve(l.Bonus.Texte(), droite);
        else if (l.Genre == tnMoyenne) b.DessinerCellule(c, rect, "", droite, kTousBordsINS, noirEtBlanc_ ? clWhite : kGrisClairINS, 0, clBlack, false);
        return;
    case ColonneFixeNotes::MoyenneBrute:
        if (l.Genre == tnTitre) titre(TraduireCle("EcnAffNoteMoyenneBrute"), clWhite);
        else if (l.Genre == tnEleve) eleve(l.MoyenneBrute.Texte(), droite);
        else if (l.Genre == tnMoyenne) moyenne(l.MoyenneBrute.Texte(), rose);
        return;
    case ColonneFixeNotes::Moyenne:
        if (l.Genre == tnTitre) titre(TraduireCle("EcnImpNotesSaisieMoyenne"), clWhite);
        else if (l.Genre == tnEleve) eleve(l.Moyenne.Texte(), droite);
        else if (l.Genre == tnMoyenne) moyenne(l.Moyenne.Texte(), rose);
        return;
    case ColonneFixeNotes::SousMoyenne: {
        const size_t i = size_t(colonne.Indice);
        // A column whose index is past the row's number of group averages shows an empty text
        // instead of reading further.
        const std::string t = i < l.NombreSousMoyennes ? l.SousMoyennes[i].Texte() : std::string();
        if (l.Genre == tnTitre) {
            b.RemplirFondCellule(c, rect, TColor(l.CouleurEntete), false);
            const int32_t hauteur = rect.Height();
            // The bar spans all the group columns, so only the first of them draws it; the others
            // would paint over it again.
            if (i == 0) {
                // one slanted bar over the groups' columns, under its caption
                int32_t premiere = 1;
                for (size_t k = 0; k < page.Geometrie.Fixes.size(); ++k)
                    if (page.Geometrie.Fixes[k].Genre == ColonneFixeNotes::SousMoyenne) {
                        // Columns are counted from 1 in the band, hence the added 1: if the first
                        // group average is at index 2 of the fixed columns, the bar starts at
                        // column 3.
                        premiere = int32_t(k) + 1;
                        break;
                    }
                b.DessinerBarre3D(c, rect, kProfondeurINS, kAngleINS, premiere, int32_t(page.SousMoyennes), false, ligne, true,
                                  kProfondeurINS, clWhite);
                std::string legende = TraduireCle("EcnAffNoteMoySousService");
                b.DefinirPoliceCellule(c, clBlue, fsBold);
                TRect r = rect;
                r.Left -= c.TextHeight("T") / 4;
                TQRVCLBande::TronquerTexte(legende, c, r, ".", int32_t(std::floor(6.2 * hauteur)));
                TQRVCLBande::EcrireTexteVertical(c, r, legende, 90 - kAngleINS, 0);
            }
            // the group's label, then its coefficient after the "@", each a third further right
            const size_t a = t.rfind('@');
            // The last "@" is the separator, so a label may contain one itself: "A@B@2" gives
            // "A@B" and "2". Without any, the whole text is the label and the coefficient is
            // empty.
            std::string nomGroupe = a == std::string::npos ? t : t.substr(0, a);
            std::string coefficient = a == std::string::npos ? std::string() : t.substr(a + 1);
            TRect r = rect;
            r.Left += rect.Width() / 3;
            b.DefinirPoliceCellule(c, clBlue, 0);
            TQRVCLBande::TronquerTexte(nomGroupe, c, r, ".", int32_t(std::floor(6.5 * hauteur)));
            TQRVCLBande::EcrireTexteVertical(c, r, nomGroupe, 90 - kAngleINS, 0);
            PoliceINS petite(c, -1);
            // Added to the third already applied above, this puts the coefficient near two thirds
            // of the cell, pulled slightly left by an eighth of the text height.
            r.Left += rect.Width() / 3 - c.TextHeight("T") / 8;
            b.DefinirPoliceCellule(c, clBlue, 0);
            TQRVCLBande::EcrireTexteVertical(c, r, coefficient, 90 - kAngleINS, 0);
        } else if (l.Genre == tnEleve) {
            eleve(t, droite);
        } else if (l.Genre == tnMoyenne) {
            moyenne(t, noirEtBlanc_ ? clWhite : kGrisClairINS);
        }
        return;
    }
    case ColonneFixeNotes::Periode: {
        const int k = colonne.Indice;
        // Periods are numbered from 1 and the averages stored from 0; an index outside 1 to 3
        // gives an empty text.
        const std::string t = k >= 1 && k <= 3 ? l.MoyennesPeriodes[size_t(k - 1)].Texte() : std::string();
        if (l.Genre == tnTitre) titre(periodeTitre(k), noirEtBlanc_ ? clWhite : CouleurPeriodeNotes(k));
        else if (l.Genre == tnDates && noirEtBlanc_ && page.Periodes > 0 && k >= 1 && k <= page.Periodes)
            DessinerLibellePeriodeINS(b, c, rect, page.Periodes > 2, QRVCLReport1.Font.Size(), k);
        else if (l.Genre == tnEleve) eleve(t, droite);
        else if (l.Genre == tnMoyenne) moyenne(t, rose);
        return;
    }
    default: return;
    }
}

// Draws one cell of a test column. The index counts from 1 on the page, and selects the same
// position in each of the row's arrays.
void TFicheImpNotesSaisieParRessource::DessinerDevoir(uint32_t indice, TQRVCLBande& b, int32_t ligne, const TEtatLigne& etat,
                                                      TCanvas& c, TRect& rect, const PageImprimeeNotes& page) {
    // The upper bound protects those arrays, which are read at the index less one.
    if (!etat.LigneLue || !lignes_.Existe() || indice < 1 || indice > kColonnesDevoirsTableauNotes) return;
    const TypeLigneImpressionNotes& l = lignes_.Courante();
    const size_t i = indice - 1;
    // The report's size must be taken before the font is reduced on the lines below, as the table
    // of gaps is keyed on the unreduced size.
    const int taille = c.Font.Size();
    const auto [ecartPeriode, ecartDate] = EcartsPoliceINS(taille);
    PoliceINS police(c, -2);
    // in colour, a black line along the left of the first test column
    const auto bordGauche = [&] {
        if (indice == 1 && !noirEtBlanc_) TQRVCLBande::TracerBordsCellule(c, rect, bcGauche, clBlack);
    };
    const uint16_t droite = DT_RIGHT | DT_VCENTER | DT_SINGLELINE, centre = DT_CENTER | DT_VCENTER | DT_SINGLELINE;
    switch (l.Genre) {
    case tnTitre: {
        b.DessinerFaceBarre3D(c, rect, kProfondeurINS, kAngleINS, false, ligne, clWhite);
        const int32_t longueur = int32_t(std::floor(6.5 * rect.Height()));
        // the three lines side by side, each a third further right; with three lines the first
        // moves left and the others are smaller
        const std::string lignesTitre[3] = {l.Titre1[i].Texte(), l.Titre2[i].Texte(), l.Titre3[i].Texte()};
        // Counts the titles that are not empty. Their positions do not depend on it: a lone third
        // title is still drawn in the last third, and only the spacing and size for three lines
        // change.
        const int nombre = int(!lignesTitre[0].empty()) + int(!lignesTitre[1].empty()) + int(!lignesTitre[2].empty());
        const int hauteurT = c.TextHeight("T");
        for (int k = 0; k < 3; ++k) {
            std::string t = lignesTitre[k];
            if (t.empty()) continue;
            TRect r = rect;
            // In a cell 30 wide the three lines start at 0, 10 and 20 before the small shifts.
            r.Left += k * rect.Width() / 3;
            if (k == 0 && nombre == 3) r.Left -= hauteurT / 4;
            if (k == 2) r.Left -= hauteurT / 8;
            PoliceINS petite(c, k > 0 && nombre == 3 ? -1 : 0);
            // Set after the size change and on every turn, because the end of the previous turn's
            // font guard reset the style and colour.
            b.DefinirPoliceCellule(c, clBlack, k == 0 ? fsBold : 0);
            TQRVCLBande::TronquerTexte(t, c, r, ".", longueur);
            TQRVCLBande::EcrireTexteVertical(c, r, t, 90 - kAngleINS, 0);
        }
        // The oblique edge continues the black line at the left of the first test column; it is
        // left out in black and white, on blank tables and when the name is the only fixed column.
        if (indice == 1 && !noirEtBlanc_ && !page.Vierge && page.Geometrie.Fixes.size() > 1)
            b.TracerAreteOblique(c, rect, kProfondeurINS, kAngleINS, false, ligne, false);
        return;
    }
    case tnDates: {
        // Silver is the background when there are no period columns, or when the page has no
        // tests; white otherwise, ready for the period colours.
        TColor fond = clSilver;
        if (page.Periodes > 0) {
            fond = clWhite;
            if (page.SansDevoirs) fond = clSilver;
        }
        b.DessinerCellule(c, rect, "", centre, kTousBordsINS, fond, fsBold, clBlack, false);
        if (page.Periodes > 0 && !page.SansDevoirs && !noirEtBlanc_) {
            // the first period's colour over the cell, each further one over its right half
            bool premiere = true;
            for (int k = 0; k < 3; ++k) {
                if (!l.Periodes[i][size_t(k)]) continue;
                TRect r = rect;
                // A test in periods 1 and 3 shows colour 1 on the left half and colour 3 on the
                // right. With three periods the third covers the second, as both use the right
                // half.
                if (!premiere) r.Left += rect.Width() / 2;
                b.RemplirFondCellule(c, r, CouleurPeriodeNotes(k + 1), false);
                premiere = false;
            }
            // The coloured fills cover the border drawn with the empty cell, so it is traced
            // again.
            TQRVCLBande::TracerBordsCellule(c, rect, kTousBordsINS, clBlack);
        } else if (page.Periodes > 0 && noirEtBlanc_) {
            // the captions of the test's periods in their thirds
            for (int k = 0; k < 3; ++k)
                if (l.Periodes[i][size_t(k)])
                    DessinerLibellePeriodeINS(b, c, rect, page.Periodes > 2, taille, k + 1);
        }
        const bool captions = page.Periodes > 0 && noirEtBlanc_;
        // The font is already two sizes down, so 2 is added back before the date's gap is taken
        // off. From a report size of 12 with a gap of 3, the canvas is at 10 and goes to 9.
        PoliceINS date(c, captions ? 2 - ecartDate : 0);
        b.DefinirPoliceCellule(c, clBlack, fsBold);
        // With captions the date moves to the top of the cell, leaving the lower part to them;
        // otherwise it is centred.
        b.EcrireTexteCellule(c, rect, l.Titre1[i].Texte(), captions ? uint16_t(DT_CENTER | DT_TOP | DT_SINGLELINE) : centre, false, ".");
        bordGauche();
        return;
    }
    case tnEleve: {
        const std::string t = l.Notes[i].Texte();
        // Bracketed marks are greyed, except on a page without tests, where the text stays black.
        b.DessinerCellule(c, rect, t, droite, kTousBordsINS, TColor(l.CouleursCellules[i]), 0,
                          !page.SansDevoirs && !t.empty() && t.front() == '(' ? clGray : clBlack, false);
        bordGauche();
        return;
    }
    case tnMoyenne:
        // The averages row reuses the first title field for the test's average, as the dates row
        // does for the date.
        b.DessinerCellule(c, rect, l.Titre1[i].Texte(), droite, kTousBordsINS, clWhite, fsBold, clBlack, false);
        // The black line at the left goes down to this row only when the pupils' averages are
        // printed.
        if (page.MoyennesEleves) bordGauche();
        return;
    default: return;
    }
}

// Answers the print command. With requeteSeule it only tells whether printing is possible, and
// opens nothing; both cases need an anchored marks state and the marks screen.
bool LancerImpressionNotesSaisie(bool requeteSeule) {
    if (!EtatNotes.Ancre || !FicheAffichageNote) return false;
    if (requeteSeule) return true;
    return OuvrirFicheImpression<TFicheImpNotesSaisieParRessource>();
}

void InitialiserImpNotesSaisieParRessource() {
    // Registers the function above with the shell, which can then use it for both the question and
    // the command.
    RegistreCoquille().AjouterRepondeurImpression("ImpNotesSaisieParRessource", LancerImpressionNotesSaisie);
}

void FinaliserImpNotesSaisieParRessource() {
    // Closes the form still open at shutdown, if there is one.
    if (OuverteImpNotesSaisie) OuverteImpNotesSaisie->Close();
}

} // namespace tvl
