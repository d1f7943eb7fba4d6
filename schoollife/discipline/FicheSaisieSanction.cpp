/*
 * Runs the window that shows and edits one or several selected sanctions at once. A caller opens
 * it with OuvrirSaisieSanction and hands it a line, a selection and a mask of shared values
 * through ChargerSaisieSanction, which works out the title and date limits and then fills the
 * controls. Each edit handler applies its change to the selected sanctions through
 * PourChaqueEvenement, then calls ActualiserEcranSanctions, which reloads the window from the
 * stored records, through the caller's Recharger when there is one. The form pointer, the open
 * flag, the window mode and the list of proposed durations are shared at file level.
 * InitialiserFicheSaisieSanction must run first, because it builds that list.
 */
#include "schoollife/discipline/FicheSaisieSanction.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QToolButton>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "controls/AdministrationPourEcrans.h"
#include "controls/EcranAncre.h"
#include "controls/TexteRicheCorrige.h"
#include "controls/VclSaisie.h"
#include "dialogs/EntreesSelection.h"
#include "foundation/DateHeure.h"
#include "foundation/LongSet.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Graphics.h"
#include "print/dialogs/ChoixDate.h"
#include "recordstore/Stockage.h"
#include "schoollife/discipline/ControlesSaisieDiscipline.h"
#include "schoollife/discipline/LignesSanctions.h"
#include "schoollife/discipline/OutilsPunitions.h"
#include "tables/FichierBasePourTables.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/UniteTable.h"
#include "tables/personnes/TvlAgent.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/viescolaire/TvlDossier.h"
#include "tables/viescolaire/TvlElementDossier.h"
#include "tables/viescolaire/TvlNatureSanction.h"
#include "tables/viescolaire/TvlObjetDossier.h"
#include "tables/viescolaire/TvlSanction.h"

namespace tvl {

// Kept equal to the form's own Mode: set on opening, switched by BtnFixerFicheClick and put back
// to 0 on closing. AppliquerModeSaisieSanction reads this copy, so changing Mode alone would not
// move the panel.
int ModeFenetreSanction = 0;
// Durations in half-days, so that 1 is half a day and 3 is a day and a half. The list must stay
// sorted without duplicates: it is searched with binary_search, and the position of a value is
// also its item index in CBDuree.
std::vector<uint32_t> DureesProposeesSanction;

namespace {

TFicheSaisieSanction* ficheSaisieSanction = nullptr;
// FicheSaisieSanction hands out the form only while this is true, so the public functions do
// nothing on a closed window even if the form object still exists.
bool fenetreSanctionOuverte = false;

// a comment typed for the selection belongs to it
TEcranAncre<TFicheSaisieSanction> ecranSaisieSanction = EcranFicheSaisieDiscipline<TFicheSaisieSanction>(
    &ficheSaisieSanction, &fenetreSanctionOuverte, [](TFicheSaisieSanction& f) { f.EditCommentaireExit(); });

// The limit applies to the number as typed, before its unit is considered: 400 becomes 365 whether
// days, weeks or months are chosen.
constexpr double kDureeMaxSaisieSanction = 365;

void DureesInitialesSaisieSanction() {
    // half a day, then 1 to 15 days
    DureesProposeesSanction = {1};
    // The step of 2 gives whole days only. Other half-days, such as 3 for a day and a half, join
    // the list when they are typed or met in a loaded sanction.
    for (uint32_t d = 2; d <= 30; d += 2) DureesProposeesSanction.push_back(d);
}

QString TexteSaisieSanction(const char* cle) { return TexteSaisieDiscipline(cle); }
QString DateSaisieSanction(double date) { return DateSaisieDiscipline(" ", date); }

// This and the next function are passed by address in the descriptor, so the right and the table
// are asked for when they are needed and not while the static objects are being built.
bool SaisieAutoriseeSanction() { return AdministrationEcrans.AutoriseSaisieSanction(); }
TUniteTable& UniteSanctionsSaisie() { return UniteSanctions(); }

const DescripteurFicheSaisieDiscipline kDescripteurSaisieSanction{
    "FicheSaisieSanction", "EcnSaisieSanctionTitreFiche", "PanelTitreSaisieSanction", "EcnSaisieSanctionFermer", 400, 380,
    SaisieAutoriseeSanction, UniteSanctionsSaisie,
};

// AujourdhuiPeriodes, when set, replaces the clock. The time of day is cut off because the result
// is compared with whole dates and offered as one.
double AujourdhuiSaisieSanction() { return std::trunc(AujourdhuiPeriodes ? AujourdhuiPeriodes() : double(Maintenant())); }

// The `y` given here is provisional for the blocks that Empiler stacks again according to what is
// visible; the height, however, is what Empiler adds up.
QWidget* SousPanneauSaisieSanction(QWidget* parent, const char* nom, int y, int h) {
    auto* p = new QWidget(parent);
    p->setObjectName(nom);
    p->setGeometry(0, y, kLargeurFicheSaisieDiscipline, h);
    return p;
}

// Open days of the year from `debut` to `fin` inclusive, holidays excluded.
int32_t JoursOuvresEntreSaisieSanction(double debut, double fin) {
    int32_t n = 0;
    for (double d = std::trunc(debut); d <= std::trunc(fin); d += 1)
        if (AdministrationEcrans.EstJourOuvreAnnee(true, d)) ++n;
    return n;
}
// The day reached by counting `nombre` open days with `debut` as the first; `debut` itself when 363
// further days do not hold them.
double AjouterJoursOuvresSaisieSanction(uint32_t nombre, double debut) {
    const double d = std::trunc(debut);
    double e = d;
    uint32_t trouves = 1;
    int pas = 1;
    // The step limit ends the search when the calendar has too few open days left; without it a
    // calendar with no more open days would loop forever.
    while (trouves < nombre && pas < 364) {
        e += 1;
        if (AdministrationEcrans.EstJourOuvreAnnee(true, e)) ++trouves;
        ++pas;
    }
    return pas >= 364 ? d : e;
}

bool PeutModifierSaisieSanction(const TFicheSaisieSanction& f) { return f.PeutModifier(); }

// The duration box's keys: Enter and Escape validate, the focus leaving validates what was typed,
// any other character that is no part of a duration is refused.
class FiltreDureeSaisieSanction : public QObject {
public:
    // The form is the filter's parent, so Qt deletes the filter with it and f_ cannot outlive the
    // form.
    explicit FiltreDureeSaisieSanction(TFicheSaisieSanction* f) : QObject(f), f_(f) {}

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::KeyPress) {
            auto* k = static_cast<QKeyEvent*>(e);
            if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter || k->key() == Qt::Key_Escape) {
                f_->ValiderDureeSaisie();
                // Returning true consumes the key, so neither the combo's own Enter handling nor a
                // dialog's Escape handling sees it.
                return true;
            }
            const QString t = k->text();
            // the editing shortcuts (select all, copy, paste) are no typed characters
            if (k->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return QObject::eventFilter(o, e);
            if (t.size() == 1 && t[0].isPrint()) {
                const char c = char(t[0].toLatin1());
                // The ASCII test comes on the QChar because the conversion to one byte loses
                // characters outside Latin-1. A refused character is swallowed here and does not
                // mark the field as being typed.
                if (t[0].unicode() > 0x7F || !CaractereDureeSaisieSanction(c)) return true;
                // From here until validation the typed text takes precedence over the selected
                // item, and the date and motif handlers that test this flag refuse to act.
                f_->SaisieDureeEnCours = true;
            } else if (k->key() == Qt::Key_Backspace || k->key() == Qt::Key_Delete)
                f_->SaisieDureeEnCours = true;
        } else if (e->type() == QEvent::FocusOut && f_->SaisieDureeEnCours) {
            f_->ValiderDureeSaisie();
            // ValiderDureeSaisie returns before clearing the flag when the form cannot be
            // modified, so it is cleared here too; otherwise the other handlers would stay
            // blocked.
            f_->SaisieDureeEnCours = false;
        }
        return QObject::eventFilter(o, e);
    }

private:
    TFicheSaisieSanction* f_;
};

} // namespace

// Returns 0 for whatever is no usable number, and the caller takes 0 as "no duration". Spaces are
// dropped and both the dot and the configured separator are accepted: with a comma configured,
// "1,5" is rebuilt as "1.5" and gives 1.5, while "1.2.3" and "-2" give 0.
double LireDureeSaisieSanction(const std::string& texte) {
    std::string t;
    bool separateur = false;
    for (char c : texte) {
        if (c == ' ') continue;
        if (c == '.' || c == Reglages().SeparateurDecimal) {
            // a second separator makes no number
            if (separateur) return 0;
            separateur = true;
            t += '.';
        } else if (c >= '0' && c <= '9')
            t += c;
        else
            return 0;
    }
    double v = 0;
    if (t.empty() || t == "." || !EssayerTexteEnReel(t, v) || !std::isfinite(v) || v < 0) return 0;
    return std::min(v, kDureeMaxSaisieSanction);
}

bool CaractereDureeSaisieSanction(char c) { return (c >= '0' && c <= '9') || c == '.' || c == Reglages().SeparateurDecimal; }

// The inverse of the doubled storage: 2 gives "1", and 3 gives "1", the separator and "5". It
// writes the separator that LireDureeSaisieSanction accepts, so an item chosen in the list can be
// read back.
std::string TexteDureeProposeeSanction(uint32_t doubleDuree) {
    std::string t = std::to_string(doubleDuree / 2);
    if (doubleDuree % 2) t += std::string(1, Reglages().SeparateurDecimal) + "5";
    return t;
}

TFicheSaisieSanction* FicheSaisieSanction() { return fenetreSanctionOuverte ? ficheSaisieSanction : nullptr; }
bool FenetreSanctionOuverte() { return fenetreSanctionOuverte; }
QWidget* PanneauSaisieSanction() { return fenetreSanctionOuverte && ficheSaisieSanction ? ficheSaisieSanction->PanelFondSaisie : nullptr; }

TFicheSaisieSanction::TFicheSaisieSanction(QWidget* owner) : TFicheSaisieDiscipline(kDescripteurSaisieSanction, owner) {
    // floating, it stays over the list it edits
    SetStayOnTop(true);
    const int l = kLargeurFicheSaisieDiscipline;
    PanelTitreSaisieSanction = PanelTitre;
    const QFont gras = LabelTitre->font();

    // The blocks inside PanelSanction are all created at 0 and would overlap as they stand;
    // Empiler gives them their real positions once MontrerValeurs knows which ones are visible.
    PanelSanction = SousPanneauSaisieSanction(PanelFondSaisie, "PanelSanction", 26, 200);

    PanelBase = SousPanneauSaisieSanction(PanelSanction, "PanelBase", 0, 74);
    PuceTitreNotification = EtiquetteSaisieDiscipline(PanelBase, "PuceTitreNotification", 5, 2, l - 10);
    PuceTitreNotification->setFont(gras);
    LabelDate = EtiquetteSaisieDiscipline(PanelBase, "LabelDate", 5, 24, 90);
    DTDateDemande = new TPanneauDateSanction(PanelBase);
    DTDateDemande->setObjectName("DTDateDemande");
    DTDateDemande->setGeometry(100, 22, 110, 22);
    LabelMotif = EtiquetteSaisieDiscipline(PanelBase, "LabelMotif", 5, 50, 90);
    ComboObjet = ComboSaisieDiscipline(PanelBase, "ComboObjet", 100, 48, l - 186);
    BtnMotif = BoutonSaisieDiscipline(PanelBase, "BtnMotif", "...", l - 82, 48);
    BtnPublie = BoutonSaisieDiscipline(PanelBase, "BtnPublie", "i", l - 58, 48);

    PanelDuree = SousPanneauSaisieSanction(PanelSanction, "PanelDuree", 0, 26);
    LabelDuree = EtiquetteSaisieDiscipline(PanelDuree, "LabelDuree", 5, 4, 90);
    CBDuree = ComboSaisieDiscipline(PanelDuree, "CBDuree", 100, 2, 80);
    CBDuree->setEditable(true);
    // Qt must not add typed text as an item of its own: the items have to match
    // DureesProposeesSanction one for one, and RemplirDurees is what keeps them so.
    CBDuree->setInsertPolicy(QComboBox::NoInsert);
    // completing "1" to "10" or "0" to "0,5" would add to what is typed next
    CBDuree->setCompleter(nullptr);
    CBTypeDuree = ComboSaisieDiscipline(PanelDuree, "CBTypeDuree", 185, 2, 120);

    PanelPeriode = SousPanneauSaisieSanction(PanelSanction, "PanelPeriode", 0, 50);
    LabelPeriode = EtiquetteSaisieDiscipline(PanelPeriode, "LabelPeriode", 5, 4, 90);
    DTSanctionDebut = new TPanneauDateSanction(PanelPeriode);
    DTSanctionDebut->setObjectName("DTSanctionDebut");
    DTSanctionDebut->TermineLaSaisie = false;
    DTSanctionDebut->setGeometry(100, 2, 110, 22);
    LabelNombreJoursOuvres = EtiquetteSaisieDiscipline(PanelPeriode, "LabelNombreJoursOuvres", 215, 4, l - 220);
    QFont petit = LabelNombreJoursOuvres->font();
    petit.setPointSize(7);
    LabelNombreJoursOuvres->setFont(petit);
    PanelFinPeriode = new QWidget(PanelPeriode);
    PanelFinPeriode->setObjectName("PanelFinPeriode");
    PanelFinPeriode->setGeometry(100, 26, l - 105, 24);
    // The three parts of the end line get a size but no position here, because
    // AppliquerVisibiliteDuree packs the visible ones from the left.
    PanelRBMAM = new QWidget(PanelFinPeriode);
    PanelRBMAM->setObjectName("PanelRBMAM");
    PanelRBMAM->resize(170, 24);
    RBMatin = new QRadioButton(PanelRBMAM);
    RBMatin->setObjectName("RBMatin");
    RBMatin->setGeometry(0, 2, 75, 20);
    RBAprem = new QRadioButton(PanelRBMAM);
    RBAprem->setObjectName("RBAprem");
    RBAprem->setGeometry(78, 2, 90, 20);
    PanelAu = new QWidget(PanelFinPeriode);
    PanelAu->setObjectName("PanelAu");
    PanelAu->resize(24, 24);
    LabelAu = EtiquetteSaisieDiscipline(PanelAu, "LabelAu", 2, 3, 22);
    PanelCBDateFin = new QWidget(PanelFinPeriode);
    PanelCBDateFin->setObjectName("PanelCBDateFin");
    PanelCBDateFin->resize(112, 24);
    DTSanctionFin = new TPanneauDateSanction(PanelCBDateFin);
    DTSanctionFin->setObjectName("DTSanctionFin");
    DTSanctionFin->setGeometry(0, 1, 110, 22);

    PanelDecideur = SousPanneauSaisieSanction(PanelSanction, "PanelDecideur", 0, 26);
    LabelDecideur = EtiquetteSaisieDiscipline(PanelDecideur, "LabelDecideur", 5, 4, 90);
    CBDecideur = ComboSaisieDiscipline(PanelDecideur, "CBDecideur", 100, 2, l - 138);
    BtnDecideur = BoutonSaisieDiscipline(PanelDecideur, "BtnDecideur", "...", l - 34, 2);

    chkbPublicationDossierDansEspaceParents = new QCheckBox(PanelSanction);
    chkbPublicationDossierDansEspaceParents->setObjectName("chkbPublicationDossierDansEspaceParents");
    chkbPublicationDossierDansEspaceParents->setGeometry(100, 0, l - 110, 20);

    PanelValidation = SousPanneauSaisieSanction(PanelFondSaisie, "PanelValidation", 0, 70);
    LabelCommentaire = EtiquetteSaisieDiscipline(PanelValidation, "LabelCommentaire", 5, 2, l - 10);
    EditCommentaire = TexteRicheSaisieDiscipline(PanelValidation, "EditCommentaire", 5, 20, l - 15, 46);

    PoserFin();

    LabelDate->setText(TexteSaisieSanction("EcnSaisieSanctionDate"));
    LabelMotif->setText(TexteSaisieSanction("EcnSaisieSanctionMotif"));
    LabelDuree->setText(TexteSaisieSanction("EcnSaisieSanctionDuree"));
    LabelDecideur->setText(TexteSaisieSanction("EcnSaisieSanctionDecideur"));
    LabelCommentaire->setText(TexteSaisieSanction("EcnSaisieSanctionCommentaire"));
    LabelAu->setText(TexteSaisieSanction("EcnSaisieSanctionAu"));
    RBMatin->setText(TexteSaisieSanction("EcnSaisieSanctionMatin"));
    RBAprem->setText(TexteSaisieSanction("EcnSaisieSanctionAprem"));
    chkbPublicationDossierDansEspaceParents->setText(TexteSaisieSanction("EcnSaisieSanctionPublierSurEspaceParents"));
    EditCommentaire->DefinirTexte("");
    EditCommentaire->BrancherCorrecteur();

    // the user's changes only: filling the combos never calls a handler
    QObject::connect(ComboObjet, &QComboBox::activated, this, [this](int) { ComboObjetChange(); });
    QObject::connect(BtnMotif, &QToolButton::clicked, this, [this] { BtnMotifClick(); });
    QObject::connect(CBDecideur, &QComboBox::activated, this, [this](int) { CBDecideurChange(); });
    QObject::connect(BtnDecideur, &QToolButton::clicked, this, [this] { BtnDecideurClick(); });
    QObject::connect(CBDuree, &QComboBox::activated, this, [this](int) {
        // an item chosen in the list is read, not what was typed before
        SaisieDureeEnCours = false;
        ValiderDureeSaisie();
    });
    CBDuree->lineEdit()->installEventFilter(new FiltreDureeSaisieSanction(this));
    QObject::connect(CBTypeDuree, &QComboBox::activated, this, [this](int) { CBTypeDureeChange(); });
    // The tags are the stored values of DemiJourneeDebut: 0 for the morning, 1 for the afternoon,
    // as MontrerValeurs reads them back.
    QObject::connect(RBMatin, &QRadioButton::clicked, this, [this] { RBMatinAMClick(0); });
    QObject::connect(RBAprem, &QRadioButton::clicked, this, [this] { RBMatinAMClick(1); });
    QObject::connect(chkbPublicationDossierDansEspaceParents, &QCheckBox::clicked, this, [this] { ChkbPublicationClick(); });
    QObject::connect(BtnFixerFiche, &QToolButton::clicked, this, [this] { BtnFixerFicheClick(); });
    QObject::connect(BtnFermer, &QPushButton::clicked, this, [] { FermerSaisieSanction(); });
    DTDateDemande->SurDoubleClic = [this] { DTDateDemandeDblClick(); };
    DTSanctionDebut->SurDoubleClic = [this] { DTSanctionDebutDblClick(); };
    DTSanctionFin->SurDoubleClic = [this] { DTSanctionFinDblClick(); };
    // A key press only marks the comment as changed; it is written when the field is left or when
    // another selection is loaded. Disposition is tested so that nothing is marked while the form
    // fills itself.
    EditCommentaire->OnKeyDown = [this](vcl::TObject*, uint16_t&, vcl::TShiftState) {
        if (!Disposition) CommentaireModifie = true;
    };
    EditCommentaire->OnExit = [this](vcl::TObject*) { EditCommentaireExit(); };

    // The caller is reloaded while the selection and mode still stand. The mode is then zeroed in
    // both places before the panel is placed again, since AppliquerModeSaisieSanction reads the
    // global one, and the caller resizes last, once the panel has its final state.
    OnClose = [this](vcl::TObject*, vcl::TCloseAction&) {
        if (Appelant.Recharger) Appelant.Recharger(SanctionsEnSaisie);
        Mode = 0;
        ModeFenetreSanction = 0;
        AppliquerModeSaisieSanction(false);
        if (Appelant.Redimensionner) Appelant.Redimensionner();
    };

    // Without the right to edit, the form remains as a display. MontrerValeurs has to repeat this
    // test for DTSanctionFin, whose enabled state it sets again on each filling.
    if (!SaisieAutoriseeSanction()) {
        for (QWidget* w : std::initializer_list<QWidget*>{DTDateDemande, DTSanctionDebut, DTSanctionFin, ComboObjet, CBDuree, CBTypeDuree,
                                                          CBDecideur, EditCommentaire, chkbPublicationDossierDansEspaceParents,
                                                          RBMatin, RBAprem})
            w->setEnabled(false);
        BtnMotif->hide();
        BtnDecideur->hide();
    }
    DureeSaisie = 0;
    SaisieDureeEnCours = false;
}

TFicheSaisieSanction::~TFicheSaisieSanction() {
    // Only the form currently registered clears the shared state, so destroying another instance
    // leaves the registered one reachable.
    if (ficheSaisieSanction == this) {
        ficheSaisieSanction = nullptr;
        fenetreSanctionOuverte = false;
    }
}

// ---- Filling ------------------------------------------------------------------------------------

void TFicheSaisieSanction::RemplirDurees() {
    const QSignalBlocker b(CBDuree);
    CBDuree->clear();
    for (uint32_t d : DureesProposeesSanction) CBDuree->addItem(vcl::AnsiToQString(TexteDureeProposeeSanction(d)));
}

// Empties and refills the combos without choosing the values of the sanction; MontrerValeurs, or
// the refresh after a selection dialog, has to put the selected items back.
void TFicheSaisieSanction::RemplirListes() {
    const QSignalBlocker b1(ComboObjet), b2(CBDecideur), b3(CBTypeDuree);
    ComboObjet->clear();
    Objets = MotifsSaisieDiscipline();
    for (uint32_t o : Objets)
        if (const auto r = LireEnregistrement<ObjetDossier>(o)) ComboObjet->addItem(vcl::AnsiToQString(r->Libelle.Texte()));

    CBDecideur->clear();
    CBDecideur->addItem(QString());
    // Item 0 is blank and stands for no decider, hence the number 0 in front. Afterwards a number
    // is added only together with its item, so a combo index can be used directly in Decideurs.
    Decideurs.assign(1, 0);
    for (uint32_t n : NumerosDuParcours(UniteAgents(), AgentsParcourirAutorisesSanction))
        if (const auto a = LireEnregistrement<Agent>(n)) {
            Decideurs.push_back(n);
            CBDecideur->addItem(vcl::AnsiToQString(a->Nom.Texte() + " " + a->Prenoms.Texte()));
        }
    RemplirDurees();
    CBTypeDuree->clear();
    // The order of the items is the stored GenreDuree: 0 for days, 1 for weeks, 2 for months.
    for (const char* cle : {"TvlSanctionJour", "TvlSanctionSemaine", "TvlSanctionMois"}) CBTypeDuree->addItem(TexteSaisieSanction(cle));
}

// Pupils are counted, not sanctions: two sanctions of the same pupil still show that pupil's name
// and class, and the general wording appears from two different pupils on.
void TFicheSaisieSanction::DefinirTitre() {
    std::vector<uint32_t> eleves;
    for (uint32_t i = 1; i <= SanctionsEnSaisie.Nombre; ++i)
        if (const auto s = LireEnregistrement<Sanction>(SanctionsEnSaisie[i]))
            if (std::find(eleves.begin(), eleves.end(), s->Eleve) == eleves.end()) eleves.push_back(s->Eleve);
    std::string titre = LigneSanctionSaisie.LibelleNature.Texte();
    if (eleves.size() > 1)
        titre += "  " + TraduireCle("EcnAffSaisieSanctionElevesSelectionnes");
    else
        titre += " " + TraduireCle("EcnSaisieSanctionDe") + " " + LigneSanctionSaisie.NomEleve.Texte() + "  - " +
                 LigneSanctionSaisie.NomClasse.Texte();
    LabelTitre->setText(vcl::AnsiToQString(titre));
    PuceTitreNotification->setText(TexteSaisieSanction("EcnAffSaisieSanctionNotificationDe"));
}

void TFicheSaisieSanction::CalculerBornes() {
    std::vector<uint32_t> eleves;
    // LongSet is read from 1 to Nombre inclusive, here as in the other loops over the selection. A
    // number whose record cannot be read is passed over.
    for (uint32_t i = 1; i <= SanctionsEnSaisie.Nombre; ++i)
        if (const auto s = LireEnregistrement<Sanction>(SanctionsEnSaisie[i])) eleves.push_back(s->Eleve);
    BornesDatesEleves(eleves, DebutAutorise, FinAutorisee);
}

// Half-days matter only to durations in days. With 0.5 the morning and afternoon buttons stand
// alone; with 2.5 they sit at 0, the "to" label at 170 and the end date at 194; with 2 the buttons
// go and the other two move to 0 and 24. A duration of 0 keeps the end date so that it can be
// chosen.
void TFicheSaisieSanction::AppliquerVisibiliteDuree() {
    const float d = LigneSanctionSaisie.Duree;
    const bool jours = LigneSanctionSaisie.GenreDuree == 0;
    const bool courte = jours && d < 1.0f;
    PanelRBMAM->setVisible(jours && d != std::trunc(d));
    PanelAu->setVisible(!(courte && d != 0));
    PanelCBDateFin->setVisible(!(courte && d != 0));
    // Reads the state of PanelFinPeriode, so MontrerValeurs must set that panel's visibility
    // before calling this method.
    LabelNombreJoursOuvres->setVisible(!courte || (d == 0 && !PanelFinPeriode->isHidden()));
    int x = 0;
    for (QWidget* w : {PanelRBMAM, PanelAu, PanelCBDateFin}) {
        // isHidden tells what was explicitly hidden. isVisible would also be false for a part
        // whose parent or window is not on screen yet, and the layout would then skip it.
        if (w->isHidden()) continue;
        w->move(x, 0);
        x += w->width();
    }
}

// Stacks the visible blocks, then the panels around them, so it must run after every visibility
// and height is set. With all blocks shown, PanelBase's 74 puts the duration at 75, the period at
// 102, the decider at 153, the checkbox at 180, and PanelSanction ends 201 high; a hidden block
// leaves no gap.
void TFicheSaisieSanction::Empiler() {
    int y = PanelBase->height() + 1;
    for (QWidget* w : std::initializer_list<QWidget*>{PanelDuree, PanelPeriode, PanelDecideur, chkbPublicationDossierDansEspaceParents}) {
        if (w->isHidden()) continue;
        w->move(w == chkbPublicationDossierDansEspaceParents ? 100 : 0, y);
        y += w->height() + 1;
    }
    PanelSanction->resize(PanelSanction->width(), y);
    y = PanelTitreSaisieSanction->height() + 2;
    for (QWidget* w : {PanelSanction, PanelValidation, PanelPublipostage, PanelBoutonFermer}) {
        if (w->isHidden()) continue;
        w->move(0, y);
        y += w->height() + 2;
    }
    PanelFondSaisie->resize(PanelFondSaisie->width(), y + 4);
    // In mode 2 the window itself follows the height of its panel; in the other modes its size is
    // left alone here.
    if (Mode == 2) resize(width(), PanelFondSaisie->height() + 5);
}

void TFicheSaisieSanction::MontrerValeurs() {
    Disposition = true;
    const bool saisie = SaisieAutoriseeSanction();
    // A set bit means that the selected sanctions share that value. A field whose bit is missing
    // shows blank, unselected or " xxx" instead of the value of the line, which would pass for the
    // value of all.
    const uint32_t c = ValeursCommunes;
    RemplirListes();
    MontrerSectionEnvois(GenreSaisieDiscipline::Sanctions);
    const bool publication = (c & kCommunSanctionPublication) != 0 && LigneSanctionSaisie.Dossier != 0;
    chkbPublicationDossierDansEspaceParents->setVisible(publication);
    BtnPublie->setVisible(publication);
    if (publication) {
        // ChkbPublicationClick ignores the checkbox while this is set, so showing the stored state
        // cannot write it back.
        ChargementPublication = true;
        chkbPublicationDossierDansEspaceParents->setChecked(LigneSanctionSaisie.PublieEspaceParents != 0);
        ChargementPublication = false;
        GlyphePublie = LigneSanctionSaisie.PublieEspaceParents ? "Info" : "InfoNonPub";
    }
    if (!(c & kCommunSanctionNature)) {
        // the screens show the window only for sanctions of one nature
        PanelFondSaisie->hide();
        Disposition = false;
        return;
    }
    // RangMotif counts from 1, so a rank of 0 gives -1, which selects nothing, just as differing
    // motifs do.
    ComboObjet->setCurrentIndex((c & kCommunSanctionMotif) ? int(LigneSanctionSaisie.RangMotif) - 1 : -1);
    DTDateDemande->setText((c & kCommunSanctionDate) ? DateSaisieSanction(LigneSanctionSaisie.DateDecision) : QString(" xxx"));

    const double debut = LigneSanctionSaisie.DateDebut, fin = LigneSanctionSaisie.DateFin;
    // Three cases are told apart: " xxx" for dates that differ, an empty field for a shared
    // absence of date, and the date itself.
    DTSanctionDebut->setText((c & kCommunSanctionDebut) ? (debut == 0 ? QString() : DateSaisieSanction(debut)) : QString(" xxx"));
    DTSanctionFin->setText((c & kCommunSanctionFin) ? (fin == 0 ? QString() : DateSaisieSanction(fin)) : QString(" xxx"));
    // An end cannot be chosen without a start, which serves as the lower limit in
    // DTSanctionFinDblClick.
    DTSanctionFin->setEnabled(debut != 0 && saisie);
    if (debut != 0 && fin != 0) {
        const int32_t n = JoursOuvresEntreSaisieSanction(debut, fin);
        LabelNombreJoursOuvres->setText(vcl::AnsiToQString(
            "(" + std::to_string(n) + TraduireCle(n == 1 ? "EcnSaisieSanctionNombreJour" : "EcnSaisieSanctionNombreJours") + ")"));
    } else
        LabelNombreJoursOuvres->setText(QString());

    // The rank is used as the combo index, 0 being the blank item; a rank beyond the list falls
    // back to that item.
    CBDecideur->setCurrentIndex((c & kCommunSanctionDecideur) && int(LigneSanctionSaisie.RangDecideur) < CBDecideur->count()
                                    ? int(LigneSanctionSaisie.RangDecideur)
                                    : 0);

    if (c & kCommunSanctionDuree) {
        const float d = LigneSanctionSaisie.Duree;
        const uint32_t cle = uint32_t(std::max(0.0f, std::trunc(d * 2)));
        if (d != 0 && !std::binary_search(DureesProposeesSanction.begin(), DureesProposeesSanction.end(), cle)) {
            // lower_bound finds the place that keeps the list sorted: a duration of 1.5 gives the
            // key 3, inserted between 2 and 4. The combo must be rebuilt at once, or the indexes
            // after that place would be off by one.
            DureesProposeesSanction.insert(std::lower_bound(DureesProposeesSanction.begin(), DureesProposeesSanction.end(), cle), cle);
            RemplirDurees();
        }
        const QSignalBlocker b(CBDuree);
        CBDuree->setCurrentIndex(d == 0 ? -1 : IndexSaisieDiscipline(DureesProposeesSanction, cle));
        if (d == 0) CBDuree->setEditText(QString());
        CBTypeDuree->setCurrentIndex(std::min<int>(LigneSanctionSaisie.GenreDuree, 2));
        // CBTypeDureeChange applies this value when the unit changes. It is 0 when durations
        // differ, so that changing the unit does not give the whole selection one duration.
        DureeSaisie = d;
    } else {
        const QSignalBlocker b(CBDuree);
        CBTypeDuree->setCurrentIndex(0);
        CBDuree->setCurrentIndex(-1);
        CBDuree->setEditText(QString());
        DureeSaisie = 0;
    }
    SaisieDureeEnCours = false;

    const bool demi = (c & kCommunSanctionDemiJournee) != 0;
    {
        // two exclusive buttons: neither checked means the half-days differ
        RBMatin->setAutoExclusive(false);
        RBAprem->setAutoExclusive(false);
        RBMatin->setChecked(demi && LigneSanctionSaisie.DemiJourneeDebut == 0);
        RBAprem->setChecked(demi && LigneSanctionSaisie.DemiJourneeDebut == 1);
        RBMatin->setAutoExclusive(true);
        RBAprem->setAutoExclusive(true);
    }

    EditCommentaire->DefinirTexte((c & kCommunSanctionCommentaire) ? LigneSanctionSaisie.Commentaire.Texte() : std::string());
    // Reset after the text is set, so that a freshly loaded comment is not taken for a change by
    // EditCommentaireExit.
    CommentaireModifie = false;

    const uint8_t genre = LigneSanctionSaisie.GenreNature;
    // Warnings and reprimands have neither period nor duration. A definitive exclusion has a start
    // only, so its end line and its duration are hidden and the period block shrinks to one row.
    const bool periode = genre != kSanctionAvertissement && genre != kSanctionBlame;
    PanelPeriode->setVisible(periode);
    PanelFinPeriode->setVisible(periode && genre != kSanctionExclusionDefinitive);
    PanelDuree->setVisible(periode && genre != kSanctionExclusionDefinitive);
    LabelPeriode->setText(TexteSaisieSanction(genre == kSanctionExclusionDefinitive ? "EcnSaisieSanctionAPartirDu" : "EcnSaisieSanctionDu"));
    PanelPeriode->resize(PanelPeriode->width(), PanelFinPeriode->isHidden() ? 26 : 50);
    // Empiler comes last of the layout steps because it adds up the heights and visibility decided
    // just above.
    AppliquerVisibiliteDuree();
    Empiler();
    PanelFondSaisie->show();
    Disposition = false;
}

// Works on the current sanction, whose duration and unit it reads, so callers must be positioned
// on the right record and have stored a new duration beforehand. A missing start gives 0, that is
// no end. The result never passes FinAutorisee.
double TFicheSaisieSanction::CalculerFinSanction(double debut) const {
    if (debut <= 0) return 0;
    const float jours = SanctionDureeEnJours();
    const uint8_t genre = SanctionCourante().GenreDuree;
    double fin;
    if (genre == 1 || genre == 2)
        // never before the start, whatever the duration
        fin = std::max(std::trunc(debut), std::trunc(debut) + double(jours) - 1);
    else
        fin = AjouterJoursOuvresSaisieSanction(uint32_t(std::ceil(std::max(jours, 0.0f))), debut);
    return std::min(fin, FinAutorisee);
}

// ---- Handlers -----------------------------------------------------------------------------------

void TFicheSaisieSanction::DTDateDemandeDblClick() {
    if (!PeutModifierSaisieSanction(*this) || SaisieDureeEnCours) return;
    double date = (ValeursCommunes & kCommunSanctionDate) && LigneSanctionSaisie.DateDecision != 0 ? LigneSanctionSaisie.DateDecision
                                                                                                   : DebutAutorise;
    if (!SaisirDateSurPlaceDiscipline(DTDateDemande, DebutAutorise, FinAutorisee, date)) return;
    // a sanction that refuses keeps its date, and the field its text
    if (PourChaqueEvenement([date](uint32_t) { return SanctionModifierDate(date); })) {
        DTDateDemande->setText(DateSaisieSanction(date));
        ValeursCommunes |= kCommunSanctionDate;
    }
    ActualiserEcranSanctions();
}

void TFicheSaisieSanction::DTSanctionDebutDblClick() {
    if (!PeutModifierSaisieSanction(*this) || SaisieDureeEnCours) return;
    const double aujourdhui = AujourdhuiSaisieSanction();
    TDateTime date = DebutAutorise;
    // The calendar opens on the shared start, failing that on today if the limits allow it,
    // failing that on the first permitted day.
    if ((ValeursCommunes & kCommunSanctionDebut) && LigneSanctionSaisie.DateDebut != 0)
        date = LigneSanctionSaisie.DateDebut;
    else if (aujourdhui >= DebutAutorise && aujourdhui <= FinAutorisee)
        date = aujourdhui;
    const bool definitive = LigneSanctionSaisie.GenreNature == kSanctionExclusionDefinitive;
    // a definitive exclusion may start when the pupil has left already
    const CalendrierBase annee = LireCalendrier();
    const double basse = definitive ? annee.PremierJour : DebutAutorise, haute = definitive ? annee.DernierJour : FinAutorisee;
    const QPoint p = DTSanctionDebut->mapToGlobal(QPoint(DTSanctionDebut->width(), 0));
    if (!ChoisirDate(TraduireCle("EcnSaisieSanctionDebutSanction"), vcl::TPoint{p.x(), p.y()}, date, basse, haute, 1)) return;
    double debut = std::trunc(double(date));
    // A closed day is replaced by a nearby open one. 0 means no date and is passed on as it is.
    if (debut != 0) debut = AdministrationEcrans.DonnerJourOuvreProche(true, debut);
    // The end follows the start only when the selection shares a duration above 0; otherwise the
    // stored ends stay as they are.
    const bool avecDuree = (ValeursCommunes & kCommunSanctionDuree) && LigneSanctionSaisie.Duree > 0 && !definitive;
    PourChaqueEvenement([&](uint32_t n) {
        if (!SanctionModifierDebut(debut)) return false;
        if (!avecDuree) return true;
        // CalculerFinSanction reads the current sanction, so the end is computed and written with
        // record `n` made current again after the start was changed.
        return SurEnregistrement(UniteSanctions(), n, [&] { return SanctionModifierFin(CalculerFinSanction(debut)); });
    });
    ActualiserEcranSanctions();
}

void TFicheSaisieSanction::DTSanctionFinDblClick() {
    if (!PeutModifierSaisieSanction(*this) || SaisieDureeEnCours) return;
    const double debut = LigneSanctionSaisie.DateDebut;
    if (debut == 0) return;
    const double aujourdhui = AujourdhuiSaisieSanction();
    TDateTime date = FinAutorisee;
    if ((ValeursCommunes & kCommunSanctionFin) && LigneSanctionSaisie.DateFin != 0)
        date = LigneSanctionSaisie.DateFin;
    else if (aujourdhui >= debut && aujourdhui <= FinAutorisee)
        date = aujourdhui;
    const QPoint p = DTSanctionFin->mapToGlobal(QPoint(DTSanctionFin->width(), 0));
    if (!ChoisirDate(TraduireCle("EcnSaisieSanctionFinSanction"), vcl::TPoint{p.x(), p.y()}, date, debut, FinAutorisee, 4,
                     TraduireCle("EcnSaisieSanctionFinSanctionComment") + DateEnTexteCourt(TDateTime(debut))))
        return;
    double fin = std::trunc(double(date));
    if (fin != 0) fin = AdministrationEcrans.DonnerJourOuvreProche(true, fin);
    // Choosing an end redefines the duration: it becomes the number of open days between each
    // sanction's own start and that end, in days, even if it was stored in weeks or months. A
    // sanction without a duration thus gets one.
    PourChaqueEvenement([&](uint32_t) {
        const double sonDebut = SanctionCourante().Debut;
        // the calendar knew the first sanction's start only: another without a start, or starting
        // after that end, would get an end before its start and a count of days from nowhere
        if (sonDebut <= 0 || std::trunc(sonDebut) > fin) return false;
        if (!SanctionModifierFin(fin)) return false;
        const int32_t jours = JoursOuvresEntreSaisieSanction(sonDebut, fin);
        DureeSaisie = float(jours);
        return SanctionModifierDuree(0, jours);
    });
    ActualiserEcranSanctions();
}

void TFicheSaisieSanction::RBMatinAMClick(int tag) {
    if (!PeutModifierSaisieSanction(*this)) return;
    // every selected sanction, as every other field
    PourChaqueEvenement([tag](uint32_t) { return SanctionModifierDemiJourneeDebut(uint8_t(tag)); });
    ActualiserEcranSanctions();
}

// Runs on the user's choice and is also called by BtnMotifClick, so the index is checked against
// Objets and not taken for granted.
void TFicheSaisieSanction::ComboObjetChange() {
    if (!PeutModifierSaisieSanction(*this) || SaisieDureeEnCours) return;
    const int item = ComboObjet->currentIndex();
    if (item < 0 || size_t(item) >= Objets.size()) return;
    const uint32_t objet = Objets[size_t(item)];
    PourChaqueEvenement([objet](uint32_t) { return SanctionModifierObjetDossier(objet); });
    ActualiserEcranSanctions();
}

void TFicheSaisieSanction::BtnMotifClick() {
    if (!PeutModifierSaisieSanction(*this)) return;
    // `objet` goes in as the current motif, for the dialog to start from, and comes out as the
    // chosen one; 0 means that none was chosen.
    uint32_t objet = 0;
    if (const int item = ComboObjet->currentIndex(); item >= 0 && size_t(item) < Objets.size()) objet = Objets[size_t(item)];
    if (!SelectionnerObjetDossier(this, 0, objet) || objet == 0) return;
    Disposition = true;
    // The motifs are read again so that the one returned by the dialog can be found. This also
    // empties the other combos, which get their values back from the reload that ends
    // ComboObjetChange.
    RemplirListes();
    Disposition = false;
    ComboObjet->setCurrentIndex(IndexSaisieDiscipline(Objets, objet));
    // Setting the index from code does not emit `activated`, so the handler has to be called by
    // hand for the choice to be stored.
    ComboObjetChange();
}

void TFicheSaisieSanction::CBDecideurChange() {
    if (!PeutModifierSaisieSanction(*this)) return;
    const int item = CBDecideur->currentIndex();
    if (item < 0 || size_t(item) >= Decideurs.size()) return;
    const uint32_t agent = Decideurs[size_t(item)];
    PourChaqueEvenement([agent](uint32_t) { return SanctionModifierDemandeur(agent); });
    ActualiserEcranSanctions();
}

void TFicheSaisieSanction::BtnDecideurClick() {
    if (!PeutModifierSaisieSanction(*this)) return;
    if (!SelectionnerPersonnel(this, true)) return;
    const std::vector<uint32_t> choix = ElementsChoisis();
    // The dialog may return several people, but a sanction has one decider, so anything but a
    // single choice is dropped.
    if (choix.size() != 1) return;
    Disposition = true;
    RemplirListes();
    Disposition = false;
    CBDecideur->setCurrentIndex(std::max(IndexSaisieDiscipline(Decideurs, choix.front()), 0));
    CBDecideurChange();
}

// Reached by Enter, Escape, loss of focus or a choice in the list. The duration is stored for each
// selected sanction, and each end is computed again from that sanction's own start. Text that
// gives no duration stores 0 and empties the field.
void TFicheSaisieSanction::ValiderDureeSaisie() {
    if (!PeutModifierSaisieSanction(*this)) return;
    std::string texte;
    // An editable combo keeps its current index while its text is edited, so the flag decides
    // whether the text or the item counts. It is cleared before the reload, so that leaving the
    // field afterwards does not validate a second time.
    if (SaisieDureeEnCours || CBDuree->currentIndex() < 0) {
        SaisieDureeEnCours = false;
        texte = vcl::QStringToAnsi(CBDuree->currentText());
    } else
        texte = vcl::QStringToAnsi(CBDuree->itemText(CBDuree->currentIndex()));
    const double valeur = LireDureeSaisieSanction(texte);
    {
        const QSignalBlocker b(CBDuree);
        if (valeur > 0) {
            DureeSaisie = float(valeur);
            const uint32_t cle = uint32_t(std::trunc(valeur * 2));
            if (!std::binary_search(DureesProposeesSanction.begin(), DureesProposeesSanction.end(), cle)) {
                DureesProposeesSanction.insert(std::lower_bound(DureesProposeesSanction.begin(), DureesProposeesSanction.end(), cle), cle);
                RemplirDurees();
            }
            CBDuree->setCurrentIndex(IndexSaisieDiscipline(DureesProposeesSanction, cle));
            CBDuree->lineEdit()->deselect();
        } else {
            DureeSaisie = 0;
            CBDuree->setCurrentIndex(-1);
            CBDuree->setEditText(QString());
        }
    }
    // With no unit selected the index is -1, which is taken as days.
    const uint8_t genre = uint8_t(std::max(CBTypeDuree->currentIndex(), 0));
    PourChaqueEvenement([&](uint32_t n) {
        // a duration refused leaves the end as it was
        if (!SanctionModifierDuree(genre, valeur)) return false;
        // The order matters: CalculerFinSanction reads the duration that has just been stored, so
        // computing the end first would use the previous one.
        return SurEnregistrement(UniteSanctions(), n, [&] { return SanctionModifierFin(CalculerFinSanction(SanctionCourante().Debut)); });
    });
    if (CBDuree->hasFocus()) CBDuree->hidePopup();
    ActualiserEcranSanctions();
}

void TFicheSaisieSanction::CBTypeDureeChange() {
    // With no duration nothing is stored, but the chosen unit stays in the combo, where
    // ValiderDureeSaisie picks it up with the next duration.
    if (!PeutModifierSaisieSanction(*this) || CBTypeDuree->currentIndex() < 0 || DureeSaisie == 0) return;
    const uint8_t genre = uint8_t(CBTypeDuree->currentIndex());
    const double valeur = DureeSaisie;
    PourChaqueEvenement([&](uint32_t n) {
        if (!SanctionModifierDuree(genre, valeur)) return false;
        return SurEnregistrement(UniteSanctions(), n, [&] { return SanctionModifierFin(CalculerFinSanction(SanctionCourante().Debut)); });
    });
    ActualiserEcranSanctions();
}

void TFicheSaisieSanction::ChkbPublicationClick() {
    if (ChargementPublication || !PeutModifierSaisieSanction(*this)) return;
    const uint8_t web = chkbPublicationDossierDansEspaceParents->isChecked() ? 1 : 0;
    PourChaqueEvenement([web](uint32_t n) {
        // the sanction's element names its file
        const std::vector<uint32_t> elements = NumerosDuParcours(UniteElementsDossier(), [n](RappelElementDossier rappel, void* donnees) {
            return ElementsDossierParcourirDe(kElementSanction, n, rappel, donnees);
        });
        const auto e = elements.empty() ? std::nullopt : LireEnregistrement<ElementDossier>(elements.front());
        return e && DossierModifierWebDe(e->Dossier, web, true);
    });
    GlyphePublie = web ? "Info" : "InfoNonPub";
    ActualiserEcranSanctions();
}

void TFicheSaisieSanction::EditCommentaireExit() {
    if (!CommentaireModifie) return;
    // Cleared before anything is written: ActualiserEcranSanctions can lead back here through
    // ChargerSaisieSanction, and a flag still set would save and reload without end.
    CommentaireModifie = false;
    if (!SaisieAutoriseeSanction()) return;
    // The text is cut to the permitted length before the loop, so every selected sanction gets the
    // same shortened comment.
    const std::string texte = EditCommentaire->Texte().substr(0, kLongueurTexteSaisieDiscipline);
    PourChaqueEvenement([&](uint32_t) { return SanctionModifierCommentaire(texte); });
    ValeursCommunes |= kCommunSanctionCommentaire;
    ActualiserEcranSanctions();
}

// Switches between modes 1 and 2, any mode other than 1 leading to 1. The window is hidden during
// the change. The values are shown last because Empiler resizes the window according to the new
// mode.
void TFicheSaisieSanction::BtnFixerFicheClick() {
    hide();
    Mode = Mode == 1 ? 2 : 1;
    ModeFenetreSanction = Mode;
    AppliquerModeSaisieSanction(false);
    if (Appelant.Redimensionner) Appelant.Redimensionner();
    MontrerValeurs();
}

// ---- The interfaces ----------------------------------------------------------------------------

void OuvrirSaisieSanction(int mode, bool avecBoutonFermer, QWidget* hote, AppelantSaisieSanction appelant) {
    if (!ecranSaisieSanction.Afficher(hote, mode)) return;
    // Read only after Afficher has succeeded, since it was given the address of this pointer and
    // may have set it.
    TFicheSaisieSanction* f = ficheSaisieSanction;
    f->Appelant = std::move(appelant);
    ModeFenetreSanction = mode;
    // The caller is read from the form, because the parameter has been moved from and no longer
    // holds anything reliable.
    f->Preparer(mode, f->Appelant.Ecran == kEcranListeSanctions, avecBoutonFermer, ecranSaisieSanction.Hote());
}

void ChargerSaisieSanction(const LigneSanction& ligne, const LongSet& selection, ChampsCommunsSanctions champs) {
    TFicheSaisieSanction* f = FicheSaisieSanction();
    if (!f) return;
    // a comment typed for the previous selection belongs to it
    if (&selection != &f->SanctionsEnSaisie) f->EditCommentaireExit();
    f->LigneSanctionSaisie = ligne;
    f->ValeursCommunes = champs;
    // Copied before the title and the limits are worked out, since both go through the selection
    // of the form.
    if (&selection != &f->SanctionsEnSaisie) LongSetCopier(selection, f->SanctionsEnSaisie);
    f->EditCommentaire->BrancherCorrecteur();
    f->DefinirTitre();
    f->CalculerBornes();
    f->MontrerValeurs();
}

void ActualiserEcranSanctions() {
    TFicheSaisieSanction* f = FicheSaisieSanction();
    if (!f) return;
    // A working copy is passed on because reloading can replace the form's own set while the
    // caller is still reading it. It is released at the end, so an early return added in between
    // would have to release it too.
    LongSet selection{};
    LongSetInitialiser(selection);
    LongSetCopier(f->SanctionsEnSaisie, selection);
    if (f->Appelant.Recharger)
        f->Appelant.Recharger(selection);
    else if (selection.Nombre > 0) {
        // Without a caller's Recharger the window does the work itself: it refreshes each line,
        // takes the first sanction as the one displayed and computes the shared values again. An
        // empty selection changes nothing.
        for (uint32_t i = 1; i <= selection.Nombre; ++i) ActualiserLigneSanction(selection[i]);
        LigneSanction ligne = f->LigneSanctionSaisie;
        if (const auto l = LigneSanctionDe(selection[1]))
            ligne = *l;
        else
            SurEnregistrement(UniteSanctions(), selection[1], [&] { RemplirLigneSanction(ligne); });
        ChargerSaisieSanction(ligne, selection, CalculerChampsCommunsSanctions(selection));
    }
    LongSetLiberer(selection);
}

void FermerSaisieSanction() { ecranSaisieSanction.Retirer(); }

// With `rafraichir` the content is laid out first, so the panel is placed with its final height.
// Callers that refresh afterwards themselves pass false.
void AppliquerModeSaisieSanction(bool rafraichir) {
    TFicheSaisieSanction* f = FicheSaisieSanction();
    if (!f) return;
    if (rafraichir) f->MontrerValeurs();
    f->PoserPanneau(ModeFenetreSanction, ecranSaisieSanction.Hote());
}

void InitialiserFicheSaisieSanction() {
    fenetreSanctionOuverte = false;
    // Starts again from the standard list, dropping the durations added by typing or loading.
    DureesInitialesSaisieSanction();
}

void FinaliserFicheSaisieSanction() {
    if (fenetreSanctionOuverte) FermerSaisieSanction();
    // Lowered here whatever the closing did, so that FicheSaisieSanction returns null from now on.
    fenetreSanctionOuverte = false;
}

} // namespace tvl
