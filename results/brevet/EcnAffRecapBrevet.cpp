/*
 * Draws the recap grid of pupils for the national exam and lets the user change it, by cell or by
 * selection. The constructor fills the class combo, has RecapBrevetConstruire build the row table
 * under a wait window, then declares a list whose cells are read back through RecapBrevetLigne.
 * Changes go to the RecapBrevet functions and come back on screen through ActualiserAffichage.
 * RecapBrevetEtat() holds what both sides share: counters, sort columns, whether points were asked
 * for, and the resume mark. The free functions reach the form through ecranRecapBrevet, and
 * InitialiserRecapBrevet plugs the screen into the menus and the results services.
 */
#include "results/brevet/EcnAffRecapBrevet.h"
#include "results/brevet/EcnAffSaisieFicheBrevet.h"

#include "results/brevet/DemandeRecapBrevet.h"

#include <QApplication>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QSignalBlocker>
#include <algorithm>
#include <array>

#include "controls/AdministrationPourEcrans.h"
#include "controls/EcranAncre.h"
#include "controls/EtatFenetre.h"
#include "controls/InfoFantomeListe.h"
#include "controls/LiensCoquille.h"
#include "controls/RegistreCoquille.h"
#include "controls/ResultatsPourEcrans.h"
#include "controls/VclDessin.h"
#include "dialogs/EntreesSelection.h"
#include "marks/examens/EcnAffectationAutoMaitriseBrevet.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Builder.h"
#include "print/dialogs/PatienterImpression.h"
#include "results/core/FicheResultats.h"
#include "tables/structure/TvlClasses.h"
#include "tables/utilisateurs/ConnexionEnseignant.h"

namespace tvl {

// ecranRecapBrevet is built on this pointer's address. The form's destructor sets it back to null,
// so it must not be kept in a copy.
TFicheAffRecapBrevet* FicheAffRecapBrevet = nullptr;

namespace {

// The column width here is just the one given at declaration; Disposer replaces it with the width
// for the window's class. With two title rows, the pupil at position n, counted from 1, stands on
// grid row n + 1.
constexpr int kLargeurColonneRecapBrevet = 120, kHauteurLigneRecapBrevet = 18, kLignesTitreRecapBrevet = 2;
// Pixels kept free at the left of the A2 column's second title row. The title text starts after
// them and the automatic assignment button, 76 wide, stands inside them.
constexpr int kDecalageTitreA2 = 80;
// The columns' widths by the main window's width class (1 to 6): the names', the others'.
constexpr std::array<int, 6> kLargeursNomRecapBrevet = {120, 130, 140, 160, 180, 200};
// Shared by the eight columns other than the name. Disposer relies on this when it uses the points
// column's width for the A2, B2I and opinion columns.
constexpr std::array<int, 6> kLargeursColonnesRecapBrevet = {95, 100, 105, 110, 115, 120};
// RGB(0, 204, 51), RGB(225, 225, 225)
constexpr vcl::TColor kVertTitreRecapBrevet = vcl::TColor(0x0033CC00), kGrisRecapBrevet = vcl::TColor(0x00E1E1E1);
// A TColor is laid out as 0x00BBGGRR, so the high byte is the blue one.
constexpr vcl::TColor kBleuJaugeRecapBrevet = vcl::TColor(0x00FF0000);
// DT_NOPREFIX draws an "&" in a text as it is instead of underlining the next letter. DT_VCENTER
// takes effect only together with DT_SINGLELINE.
constexpr uint32_t kFormatRecapBrevet = vcl::DT_SINGLELINE | vcl::DT_VCENTER | vcl::DT_NOPREFIX;

// The titles of the nine columns: the second row's for the language columns, under their group.
const char* const kTitresRecapBrevet[kColonnesRecapBrevet] = {
    "EcnAffRecapBrevetColonneNom",   "EcnAffRecapBrevetColonneClasse", "EcnAffRecapBrevetColonneSerie",
    "EcnAffRecapBrevetColonneLangue", "EcnAffRecapBrevetColonneMoyenne", "EcnAffRecapBrevetColonneA2",
    "EcnAffRecapBrevetColonneB2I",   "EcnAffRecapBrevetColonnePoints", "EcnAffRecapBrevetColonneAvis"};
// Same order as the second index of Compteurs: label i captions Compteurs[0][i] and
// Compteurs[1][i].
const char* const kLibellesCompteursRecapBrevet[4] = {"EcnAffRecapBrevetAcquis", "EcnAffRecapBrevetNonAcquis", "EcnAffRecapBrevetAbsent",
                                                      "EcnAffRecapBrevetNonEvalue"};

// What outlives the form while the program runs.
struct MemoireRecapBrevet {
    // The combo's index, not a class number. It is checked against the combo's count when
    // restored, as the list of classes may have become shorter.
    int Entree = 0;
    // Column names as NomColonneRecapBrevet writes them: sorted first by column 0, then by column
    // 1.
    std::string Tri1 = "0", Tri2 = "1";
};
// A local static is built on first use and lasts until the program ends, so a form created later
// finds the class entry and the sort again.
MemoireRecapBrevet& MemoireEcnAffRecapBrevet() {
    static MemoireRecapBrevet m;
    return m;
}

// The list knows its columns by name, and the name is the index in decimal. Sorting, widths,
// abscissas and merged cells all go through it, so it must stay the same everywhere.
std::string NomColonneRecapBrevet(uint32_t colonne) { return std::to_string(colonne); }
// Tests a range, so the columns grouped under the languages title must keep consecutive numbers
// from kRecapBrevetLangue to kRecapBrevetA2.
bool EstLangueRecapBrevet(uint32_t colonne) { return colonne >= kRecapBrevetLangue && colonne <= kRecapBrevetA2; }

// A named column's number for the sort, from 1; 0 for none.
uint32_t NumeroTriRecapBrevet(const std::string& nom) {
    // "3" gives 4 and a name that matches no column gives 0. Callers subtract 1 again before
    // indexing the texts.
    for (uint32_t c = 0; c < kColonnesRecapBrevet; ++c)
        if (nom == NomColonneRecapBrevet(c)) return c + 1;
    return 0;
}

// The rights of the screen: the brevet entry (the series), the brevet facts, the opinion.
bool SaisieSerieRecapBrevet() { return !ModeEnseignant() && AdministrationEcrans.AutoriseModifFichesBrevets(); }
// Governs three columns: the language, the A2 level and the B2I.
bool ModifBrevetRecapBrevet() { return AdministrationEcrans.AutoriseSaisieB2i(); }
bool SaisieAvisRecapBrevet() { return AdministrationEcrans.AutoriseSaisieAppreciationBulletin(); }

// The result is within 1 to 6 whatever the layout holds, which LargeurColonneRecapBrevet needs.
// Without a main window layout it is 5.
int ClasseLargeurRecapBrevet() {
    return DispositionFenetrePrincipale ? std::clamp(DispositionFenetrePrincipale->ClasseLargeur, 1, 6) : 5;
}

// The class must be from 1 to 6, as it indexes the tables unchecked. Class 5 reads index 4: 180
// for the name, 115 for another column.
int LargeurColonneRecapBrevet(uint32_t colonne, int classe) {
    const size_t i = size_t(classe - 1);
    return colonne == kRecapBrevetNom ? kLargeursNomRecapBrevet[i] : kLargeursColonnesRecapBrevet[i];
}

// The automatic assignments' pictogram: a gauge partly filled.
QImage DessinerJaugeRecapBrevet() {
    // A new QImage holds undefined pixels, hence the transparent fill before painting. The frame's
    // outline leaves 12 by 6 pixels inside, of which the blue covers 7 by 6, a little over half.
    QImage image(16, 16, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setPen(QColor(64, 64, 64));
    p.setBrush(Qt::white);
    p.drawRect(1, 4, 13, 7);
    p.fillRect(2, 5, 7, 6, QColor(0, 0, 255));
    return image;
}
// Decides both the white or grey background of a cell and, except for the series, whether
// ModifierCellule accepts it. The name, class, average and points columns fall to the default and
// stay read-only.
bool ColonneModifiableRecapBrevet(uint32_t colonne) {
    switch (colonne) {
    case kRecapBrevetSerie: return SaisieSerieRecapBrevet();
    case kRecapBrevetLangue:
    case kRecapBrevetA2:
    case kRecapBrevetB2I: return ModifBrevetRecapBrevet();
    case kRecapBrevetAvis: return SaisieAvisRecapBrevet();
    default: return false;
    }
}

// The wait window of the points: its gauge, its label and its "Interrompre".
SuiviRecapBrevet SuiviEcnAffRecapBrevet() {
    // Each function looks at PatienterImp again when called instead of keeping the pointer, so the
    // tracker does nothing when no wait window is there.
    SuiviRecapBrevet s;
    s.Montre = [] { return PatienterImp != nullptr; };
    // Called before the steps with their number, so that one Avancer per step brings the gauge to
    // its end.
    s.Demarrer = [](uint32_t maximum) {
        if (!PatienterImp) return;
        PatienterImp->Jauge->SetDepart(0);
        PatienterImp->Jauge->SetArrive(maximum);
        PatienterImp->Jauge->SetProgress(0);
        PatienterImp->Jauge->SetCouleurGauche(kBleuJaugeRecapBrevet);
        PatienterImp->LabelGeneration->SetCaption(" " + TraduireCle("EcnAffRecapBrevetCalculPoints"));
        PatienterImp->Interrompre->SetEnabled(true);
        // Painted at once, because the calculation holds the thread and the event loop would not
        // get to it in time.
        PatienterImp->Repaint();
    };
    s.Avancer = [] {
        if (!PatienterImp) return;
        PatienterImp->Jauge->SetProgress(PatienterImp->Jauge->Progress() + 1);
        PatienterImp->Jauge->Repaint();
        // the other windows are disabled: "Interrompre" is the one click that acts
        QApplication::processEvents();
    };
    // Becomes true through the click that processEvents lets in during Avancer. A computation that
    // never calls Avancer would not see the interruption.
    s.Interrompu = [] { return PatienterImp && PatienterImp->Interrompu; };
    return s;
}

// The tracker is made inside the wait window's work and lives only as long as it. The work may use
// the reference while it runs but must not store it.
void SousPatienceRecapBrevet(const std::function<void(const SuiviRecapBrevet&)>& travail) {
    ExecuterAvecFenetrePatienter(
        TraduireCle("EcnAffRecapBrevetTraitementEnCours"),
        [&] {
            const SuiviRecapBrevet s = SuiviEcnAffRecapBrevet();
            travail(s);
        },
        true, true);
}

// Built during static initialisation, so nothing here touches the form: the functions receive it
// as a parameter or look it up when they are called.
TEcranAncre<TFicheAffRecapBrevet> ecranRecapBrevet = [] {
    using F = TFicheAffRecapBrevet;
    TEcranAncre<F> e(&FicheAffRecapBrevet);
    e.Panneaux = {&F::PanelRecapBrevet};
    e.SuivreTailleHote = true;
    // The constructor leaves the panel hidden, so it is shown here before the contents are
    // refreshed.
    e.SurPoser = [](F& f, QWidget*, int32_t) {
        f.PanelRecapBrevet->show();
        RafraichirRecapBrevet();
    };
    e.SurAfficher = [](F&, QWidget*, int32_t) { DisposerRecapBrevet(); };
    // The row table is released when the form is given back; the constructor of the next form
    // builds it again.
    e.SurRendre = [](F&) { RecapBrevetLibererTable(); };
    e.SurRedimensionner = [](F& f, QWidget*) { f.Disposer(); };
    e.SurActualiser = [](F& f, int32_t) { f.ActualiserAffichage(true); };
    return e;
}();

// A class whose record cannot be read gives an empty name, so its combo entry stays in place and
// the indexes after it do not shift.
std::string NomClasseRecapBrevet(uint32_t classe) {
    const auto c = LireEnregistrement<Classe>(classe);
    return c ? c->Nom.Texte() : std::string();
}

TVyxPanel* PanneauRecapBrevet(QWidget* parent, const char* nom) {
    TVyxPanel* p = vcl::Child<TVyxPanel>(parent, nom);
    p->SetBevelOuter(TBevelCut::bvNone);
    return p;
}

} // namespace

// The order matters: the combo is filled before Construire, which reads its entry, and the rows
// exist before the buttons' visibility is decided. The panel stays hidden until the screen is
// placed in its host.
TFicheAffRecapBrevet::TFicheAffRecapBrevet(QWidget* owner) : vcl::TForm(owner) {
    setObjectName("FicheAffRecapBrevet");
    SetCaption("FicheAffRecapBrevet");
    PanelRecapBrevet = PanneauRecapBrevet(this, "PanelRecapBrevet");
    PanelRecapBrevet->SetColor(vcl::clWhite);
    PanelFondTitre = PanneauRecapBrevet(PanelRecapBrevet, "PanelFondTitre");
    PanelTitre = PanneauRecapBrevet(PanelFondTitre, "PanelTitre");
    PanelTitre->SetColor(kVertTitreRecapBrevet);
    LabelTitre = vcl::Child<vcl::TLabel>(PanelTitre, "LabelTitre");
    LabelTitre->SetCaption(TraduireCle("EcnAffRecapBrevetTitreInitial"));
    QFont gras = LabelTitre->font();
    gras.setBold(true);
    LabelTitre->setFont(gras);
    TitreSelection = PanneauRecapBrevet(PanelFondTitre, "TitreSelection");
    TitreSelection->SetCaption("0");
    PanelCombo = PanneauRecapBrevet(PanelRecapBrevet, "PanelCombo");
    LabelClasses = vcl::Child<vcl::TLabel>(PanelCombo, "LabelClasses");
    LabelClasses->SetCaption(TraduireCle("EcnAffRecapBrevetClasses"));
    ComboClasse = vcl::Child<QComboBox>(PanelCombo, "ComboClasse");
    PanelFondListe = PanneauRecapBrevet(PanelRecapBrevet, "PanelFondListe");
    ListeRecapBrevet = vcl::Child<TVyxSortedStringList>(PanelFondListe, "ListeRecapBrevet");
    // The buttons are children of PanelRecapBrevet, not of the list, so Disposer has to place them
    // over the second title row. They start hidden and are shown below according to the rights and
    // the rows.
    const auto bouton = [this](TVyxPanel*& panneau, QPushButton*& b, const char* nomPanneau, const char* nom) {
        panneau = PanneauRecapBrevet(PanelRecapBrevet, nomPanneau);
        b = vcl::Child<QPushButton>(panneau, nom);
        panneau->hide();
    };
    bouton(PanelAffectationAutomatique, BtnAffectationAutomatique, "PanelAffectationAutomatique", "BtnAffectationAutomatique");
    bouton(PanelAffectationAutoAvis, BtnAffectationAutoAvis, "PanelAffectationAutoAvis", "BtnAffectationAutoAvis");
    bouton(PanelCalculPoints, BtnCalculPoints, "PanelCalculPoints", "BtnCalculPoints");
    // InitialiserRecapBrevet registers a drawn image when the resource is absent. If the image is
    // still null, the two buttons carry a text instead.
    const QImage jauge = vcl::LoadResource("Jauge", vcl::TResourceType::Bitmap);
    for (QPushButton* b : {BtnAffectationAutomatique, BtnAffectationAutoAvis}) {
        if (jauge.isNull())
            b->setText(vcl::AnsiToQString(TraduireCle("EcnAffRecapBrevetCaptionAffAuto")));
        else
            b->setIcon(QIcon(QPixmap::fromImage(jauge)));
    }
    BtnAffectationAutomatique->setToolTip(vcl::AnsiToQString(TraduireCle("EcnAffRecapBrevetHintAffAutoA2")));
    BtnAffectationAutoAvis->setToolTip(vcl::AnsiToQString(TraduireCle("EcnAffRecapBrevetHintAffAutoAvis")));
    // This flag lives outside the form, so a form opened again after a first calculation shows the
    // recalculation wording straight away.
    const bool deja = RecapBrevetEtat().PointsDemandes;
    BtnCalculPoints->setText(vcl::AnsiToQString(TraduireCle(deja ? "EcnAffRecapBrevetCaptionCalculNbPoints" : "EcnAffRecapBrevetCaption1erCalculNbPoints")));
    BtnCalculPoints->setToolTip(vcl::AnsiToQString(TraduireCle(deja ? "EcnAffRecapBrevetHintCalculNbPoints" : "EcnAffRecapBrevetHint1erCalculNbPoints")));
    // The argument is the kind of assignment: 0 for the A2 level, 1 for the opinion.
    QObject::connect(BtnAffectationAutomatique, &QPushButton::clicked, this, [this] { BtnAffectationAutomatiqueClick(0); });
    QObject::connect(BtnAffectationAutoAvis, &QPushButton::clicked, this, [this] { BtnAffectationAutomatiqueClick(1); });
    QObject::connect(BtnCalculPoints, &QPushButton::clicked, this, [this] { BtnCalculPointsClick(); });
    PanelBas = PanneauRecapBrevet(PanelRecapBrevet, "PanelBas");
    PanelBas->SetColor(vcl::clWhite);
    for (int i = 0; i < 4; ++i) {
        LabelsCompteurs[size_t(i)] = vcl::Child<vcl::TLabel>(PanelBas, ("LabelCompteur" + std::to_string(i)).c_str());
        LabelsCompteurs[size_t(i)]->SetCaption(TraduireCle(kLibellesCompteursRecapBrevet[i]));
        LabelsCompteurs[size_t(i)]->setFont(gras);
        for (int l = 0; l < 2; ++l) {
            TVyxPanel* p = vcl::Child<TVyxPanel>(PanelBas, ("Compteur" + std::to_string(l) + std::to_string(i)).c_str());
            p->SetBevelOuter(TBevelCut::bvRaised);
            p->SetBevelOuterLightColor(vcl::clSilver);
            p->SetColor(vcl::clWhite);
            Compteurs[size_t(l)][size_t(i)] = p;
        }
    }
    // The fourth counter, "not assessed", is shown for the B2I but not for the A2 level.
    Compteurs[0][3]->hide();
    PanelFond = PanneauRecapBrevet(PanelRecapBrevet, "PanelFond");
    LabelPasDEleves = vcl::Child<vcl::TLabel>(PanelRecapBrevet, "LabelPasDEleves");
    LabelPasDEleves->SetCaption(TraduireCle("EcnAffRecapBrevetPasDEleves"));
    LabelPasDEleves->setFont(gras);
    LabelPasDEleves->Font().SetColor(vcl::clRed);
    LabelPasDEleves->Font().SetStyle(vcl::fsBold);
    LabelPasDEleves->hide();

    // A mark left by an interrupted calculation must not carry over to the table about to be
    // built.
    RecapBrevetEtat().Reprise = 0;
    RemplirComboClasses();
    // Connected once the combo is filled and its entry restored; earlier, those changes would each
    // start a build of the table.
    QObject::connect(ComboClasse, qOverload<int>(&QComboBox::currentIndexChanged), this, [this](int i) { ComboClasseChange(i); });
    Construire();
    // The two automatic assignment buttons stay hidden for a teacher whatever his rights. The
    // points button depends on there being rows, not on a right.
    const bool lignes = RecapBrevetNombreLignes() > 0;
    PanelAffectationAutomatique->setVisible(!ModeEnseignant() && ModifBrevetRecapBrevet() && lignes);
    PanelAffectationAutoAvis->setVisible(!ModeEnseignant() && SaisieAvisRecapBrevet() && lignes);
    PanelCalculPoints->setVisible(lignes);
    DeclarerListe();
    PanelRecapBrevet->hide();
}

TFicheAffRecapBrevet::~TFicheAffRecapBrevet() {
    // The pointer is cleared only if it still names this form, so destroying one form cannot erase
    // the address of another.
    if (FicheAffRecapBrevet == this) FicheAffRecapBrevet = nullptr;
}

void TFicheAffRecapBrevet::RemplirComboClasses() {
    // Clearing and filling change the current index. Unblocked, ComboClasseChange would overwrite
    // the remembered entry and rebuild the rows along the way.
    const QSignalBlocker bloque(ComboClasse);
    ComboClasse->clear();
    // a teacher sees the classes he heads, each its own entry
    Classes = RecapBrevetClassesProposees(ModeEnseignant() ? ProfesseurConnecte : 0);
    // Says whether entry 0 of the combo is "all the classes"; EntreeConstruction needs it to turn
    // an index into an entry.
    toutesClasses_ = !ModeEnseignant();
    if (toutesClasses_) ComboClasse->addItem(vcl::AnsiToQString(TraduireCle("EcnAffRecapBrevetToutesLesTroisiemes")));
    for (uint32_t c : Classes) ComboClasse->addItem(vcl::AnsiToQString(NomClasseRecapBrevet(c)));
    // A remembered index that is out of range falls back to the first entry. For a teacher who
    // heads no class the combo stays empty and its index is -1, which EntreeConstruction handles.
    const int entree = MemoireEcnAffRecapBrevet().Entree;
    ComboClasse->setCurrentIndex(entree >= 0 && entree < ComboClasse->count() ? entree : 0);
}

// Entry 0 means all the classes and entry n the nth of Classes. With the "all" line, index 2 is
// entry 2; for a teacher, who does not have that line, index 0 is entry 1. An empty combo counts
// as index 0.
uint32_t TFicheAffRecapBrevet::EntreeConstruction() const {
    const int i = std::max(0, ComboClasse->currentIndex());
    return toutesClasses_ ? uint32_t(i) : uint32_t(i) + 1;
}

// Builds the rows from copies of the classes and the entry taken before the wait window opens,
// since events are processed during the work. It fills the table without redrawing, so a caller
// whose list is on screen follows it with ActualiserAffichage.
void TFicheAffRecapBrevet::Construire() {
    const std::vector<uint32_t> classes = Classes;
    const uint32_t entree = EntreeConstruction();
    SousPatienceRecapBrevet([&](const SuiviRecapBrevet& s) { RecapBrevetConstruire(classes, entree, &s); });
    BtnCalculPoints->setEnabled(true);
}

// The resume mark belongs to the previous class's rows, so it is reset before the new build;
// otherwise the calculation could resume in the middle of another table.
void TFicheAffRecapBrevet::ComboClasseChange(int entree) {
    MemoireEcnAffRecapBrevet().Entree = entree;
    RecapBrevetEtat().Reprise = 0;
    Construire();
    ActualiserAffichage(true);
}

// Declares the list: the cursor the cells are drawn from, then the columns with their title,
// drawing and edit functions, then the sort. The list keeps no texts of its own; it moves
// position_ and courante_ from row to row, and the cells read courante_.
void TFicheAffRecapBrevet::DeclarerListe() {
    auto* l = ListeRecapBrevet;
    l->SetNombreTris(2);
    l->Liste->SetFixedCols(0);
    l->Liste->SetFixedRows(kLignesTitreRecapBrevet);
    l->Liste->SetDefaultRowHeight(kHauteurLigneRecapBrevet);
    l->Liste->SetScrollBars(TScrollStyle::ssVertical);
    l->Liste->ShowVyxHint = true;
    // Multiple selection and cell editing come together, as soon as the user may write either the
    // exam facts or the opinion. Without either right the list has no options.
    const bool modifiable = ModifBrevetRecapBrevet() || SaisieAvisRecapBrevet();
    l->Liste->SetVyxOptions(modifiable ? TVyxOptions(AvecMultiSelec | AvecModification) : TVyxOptions(0));
    l->SupprimerColonnes();
    // Places the cursor on the first row to draw. Positions count from 1 after the title rows:
    // grid row 5 gives 5 - 2 + 1 = 4. A row that does not exist leaves courante_ empty and returns
    // false.
    l->SurAccederAuPremier = [this](vcl::TObject*, TListCoord c) {
        position_ = uint32_t(std::max(0, c.Y - ListeRecapBrevet->Liste->FixedRows() + 1));
        courante_ = RecapBrevetLigne(kIndexRecapBrevetAffiches, position_);
        return courante_.has_value();
    };
    // Must follow SurAccederAuPremier, as it steps from the position set there. Past the last
    // displayed row it returns false.
    l->SurAvancer = [this](vcl::TObject*, TListCoord) {
        courante_ = RecapBrevetLigne(kIndexRecapBrevetAffiches, ++position_);
        return courante_.has_value();
    };
    // There is one saved place, so a second save before a restore overwrites the first. The row is
    // kept with its position, which avoids reading it again.
    l->SurSauverPointeurs = [this](vcl::TObject*) {
        positionSauvee_ = position_;
        couranteSauvee_ = courante_;
    };
    l->SurRestaurerPointeurs = [this](vcl::TObject*) {
        position_ = positionSauvee_;
        courante_ = couranteSauvee_;
    };
    l->Liste->ShowHint = true;
    // a cell's full text as its hint when it does not fit
    l->Liste->OnMouseMove = [this](vcl::TObject*, vcl::TShiftState etat, int x, int y) {
        AfficherInfoFantomeListeTriee(ListeRecapBrevet, etat, x, y, [this](int colonne, int ligne, std::string& nom) {
            // The column's number counts from 1, hence c - 1 in the texts. A title row or an
            // unknown column clears the hint, so the previous cell's text does not linger.
            nom = ListeRecapBrevet->LireNomColonneAffichee(colonne);
            const uint32_t c = NumeroTriRecapBrevet(nom);
            const std::optional<RecapBrevetEleve> r = ligne > 0 ? RecapBrevetLigne(kIndexRecapBrevetAffiches, uint32_t(ligne)) : std::nullopt;
            ListeRecapBrevet->Liste->SetHint(r && c > 0 ? r->Textes[c - 1].Texte() : std::string());
        });
    };
    l->SurSelection = [this](vcl::TObject*) { TitreSelection->SetCaption(std::to_string(ListeRecapBrevet->NombreLignesSelectionnees())); };
    // The functions below outlive this loop, so they capture the column's number and name by
    // value.
    for (uint32_t colonne = 0; colonne < kColonnesRecapBrevet; ++colonne) {
        const std::string nom = NomColonneRecapBrevet(colonne);
        l->AjouterColonne(
            nom, kLargeurColonneRecapBrevet,
            [colonne, nom](TVyxCustomList* liste, int col, int row, vcl::TRect& r, TListVyxDrawState) {
                auto* sl = static_cast<TVyxStringList*>(liste);
                auto& c = liste->Canvas();
                vcl::TRect t = r;
                std::string titre = TraduireCle(kTitresRecapBrevet[colonne]);
                // In the top row the language columns form one merged cell with the group's title;
                // in the second row they show their own titles. The rectangle is widened before
                // the fill so that the background covers the whole group.
                if (EstLangueRecapBrevet(colonne)) {
                    if (row == 0) {
                        sl->EtendreCelluleFusionnee(nom, col + 1, 0, t);
                        titre = TraduireCle("EcnAffRecapBrevetLanguesEtrangeres");
                    }
                } else if (row == 1) {
                    // the title of both rows stands in the first; the second holds the buttons
                    titre.clear();
                }
                c.Brush.Color = liste->FixedColor();
                c.FillRect(t);
                c.Font.SetStyle(vcl::fsBold);
                c.Font.SetColor(vcl::clBlack);
                if (colonne == kRecapBrevetA2 && row == 1) t.Left += kDecalageTitreA2;
                // These two titles are drawn on one line; the others may wrap over several.
                if (colonne == kRecapBrevetPoints || colonne == kRecapBrevetAvis)
                    DessinerTexteCellule(c, t, 2, 2, titre, vcl::DT_CENTER | kFormatRecapBrevet);
                else DessinerTexteCentreMultiligne(c, t, titre, true);
            },
            nullptr,
            [this, colonne](TVyxCustomList* liste, int, int, vcl::TRect& r, TListVyxDrawState etat) {
                auto& c = liste->Canvas();
                const bool choisie = etat & gdSelected;
                // The selection colour wins over the rest; otherwise white marks a column the user
                // may change and grey one he may not.
                c.Brush.Color = choisie ? vcl::clHighlight : ColonneModifiableRecapBrevet(colonne) ? vcl::clWhite : kGrisRecapBrevet;
                c.FillRect(r);
                // Without a current row the cell keeps its background and gets no text.
                if (!courante_) return;
                // A series key of 0 shows the text in red, except on a selected row, where white
                // stays readable.
                const bool rouge = colonne == kRecapBrevetSerie && courante_->Cles[kRecapBrevetSerie] == 0;
                c.Font.SetColor(choisie ? vcl::clWhite : rouge ? vcl::clRed : vcl::clBlack);
                c.Font.SetStyle(0);
                // Another range test: the columns from the average to the points, A2 and B2I
                // included, are aligned to the right.
                const bool droite = colonne >= kRecapBrevetMoyenne && colonne <= kRecapBrevetPoints;
                DessinerTexteCellule(c, r, 2, 0, courante_->Textes[colonne].Texte(), (droite ? vcl::DT_RIGHT : vcl::DT_LEFT) | kFormatRecapBrevet);
            },
            [this, colonne](TVyxCustomList*, int, int row, TypeToucheDeValidation&, bool& continuer) {
                // Set to false first, so the list opens no editor of its own: the value comes from
                // a dialog in ModifierCellule. A title row gives position 0, because the
                // subtraction is floored there.
                continuer = false;
                ModifierCellule(colonne, uint32_t(std::max(0, row - ListeRecapBrevet->Liste->FixedRows() + 1)));
            },
            "");
        // Cells with the same number are merged. The language columns share 100, while the others
        // get their index plus 1, from 1 to 9, and so cannot join them or each other.
        l->Liste->FusionnerCellule(nom, EstLangueRecapBrevet(colonne) ? 100 : int(colonne) + 1, 0);
    }
    l->DefinirLibelleTri(1, TraduireCle("TvlConstTri1A"));
    l->DefinirLibelleTri(2, TraduireCle("TvlConstTri2A"));
    // The remembered sort is restored before SurTrierColonnes is set, so restoring it cannot start
    // a new sort.
    l->DefinirColonneTri(1, MemoireEcnAffRecapBrevet().Tri1);
    l->DefinirColonneTri(2, MemoireEcnAffRecapBrevet().Tri2);
    l->SurTrierColonnes = [this](vcl::TObject*, TypeTrisChanges) { TrierColonnes(); };
    for (size_t i = 0; i < 4; ++i) {
        Compteurs[0][i]->SetCaption("0");
        Compteurs[1][i]->SetCaption("0");
    }
}

// Brings the screen in line with the table: counters, title, number of rows. With an empty table
// it hides the list and the counters, shows the message and returns before any layout.
void TFicheAffRecapBrevet::ActualiserAffichage(bool redimensionner) {
    const uint32_t total = RecapBrevetNombreLignes();
    if (total == 0) {
        PanelFondListe->hide();
        PanelBas->hide();
        LabelPasDEleves->show();
        LabelPasDEleves->raise();
        LabelTitre->SetCaption(TraduireCle("EcnAffRecapBrevetTitre") + " 0/0");
        return;
    }
    LabelPasDEleves->hide();
    PanelFondListe->show();
    PanelBas->show();
    // The displayed rows are those the filter keeps, the total all those of the table: 12 kept out
    // of 30 gives "12/30". The list is sized on the first number, since its cells read the
    // displayed index.
    const uint32_t affiches = RecapBrevetCompterAffiches();
    ListeRecapBrevet->DefinirNombreLignes(int(affiches), 1, 0);
    for (int l = 0; l < 2; ++l)
        for (int i = 0; i < 4; ++i) Compteurs[size_t(l)][size_t(i)]->SetCaption(std::to_string(RecapBrevetEtat().Compteurs[size_t(l)][size_t(i)]));
    LabelTitre->SetCaption(TraduireCle("EcnAffRecapBrevetTitre") + " " + std::to_string(affiches) + "/" + std::to_string(total));
    // The list's height follows the number of displayed rows, so a change in that number calls for
    // a new layout.
    if (redimensionner) Disposer();
    ListeRecapBrevet->Liste->update();
}

// Lays everything out from the host's size. Fonts, row height and column widths are set first,
// because the total width, the abscissas and the title row's position are then read back from the
// list to place the buttons and counters.
void TFicheAffRecapBrevet::Disposer() {
    QWidget* hote = PanelRecapBrevet->parentWidget();
    if (!hote) return;
    const int w = hote->width(), h = hote->height();
    PanelRecapBrevet->SetBounds(0, 0, w, h);
    const int hautTitre = 22;
    PanelFondTitre->SetBounds(0, 0, w, hautTitre);
    // The last 60 pixels of the title line are left to the number of selected rows.
    PanelTitre->SetBounds(0, 0, std::max(0, w - 60), hautTitre);
    LabelTitre->SetBounds(6, 2, std::max(0, w - 70), hautTitre - 4);
    TitreSelection->SetBounds(std::max(0, w - 60), 0, 60, hautTitre);
    PanelCombo->SetBounds(0, hautTitre, w, 25);
    LabelClasses->SetBounds(3, 4, 70, 18);
    ComboClasse->setGeometry(75, 1, 260, 22);
    LabelPasDEleves->setGeometry(10, hautTitre + 40, std::max(0, w - 20), 22);
    auto* liste = ListeRecapBrevet;
    // the list's and the title's fonts, the rows' height and the columns' widths of the window's size class
    const int classe = ClasseLargeurRecapBrevet();
    const int ligne = HauteurLigneListe(classe);
    vcl::TFont police = liste->Liste->Font();
    police.SetSize(TaillePoliceListe(classe));
    liste->Liste->SetFont(police);
    liste->Liste->Canvas().Font.Assign(police);
    liste->Liste->SetDefaultRowHeight(ligne);
    QFont policeTitre = LabelTitre->font();
    policeTitre.setPointSize(TaillePoliceListe(classe) + 2);
    LabelTitre->setFont(policeTitre);
    for (uint32_t c = 0; c < kColonnesRecapBrevet; ++c)
        liste->EcrireLargeurColonneNommee(NomColonneRecapBrevet(c), LargeurColonneRecapBrevet(c, classe));
    const int largeur = liste->CalculerLargeurTotale() + 4;
    const int rangees = int(RecapBrevetCompterAffiches()) + kLignesTitreRecapBrevet;
    // Height left once the title line and 115 pixels for the combo and the counters are taken off,
    // and never under 60. A host 600 high leaves 463.
    const int disponible = std::max(60, h - hautTitre - 115);
    // With rows 18 high, 10 pupils make 12 rows: 12 * 19 + 35 = 263, and the list shrinks to that.
    // 40 pupils would need 833, so the list stops at the available height and scrolls.
    const int hauteur = std::min(rangees * (ligne + 1) + 10 + 25, disponible);
    const int haut = hautTitre + 25;
    PanelFondListe->SetBounds(3, haut, std::min(w - 6, largeur), hauteur);
    liste->SetBounds(0, 0, std::min(w - 6, largeur), hauteur);
    // The list's panel starts 3 pixels from the left edge, which is added to turn a column's
    // abscissa into one of PanelRecapBrevet.
    const auto gauche = [&](uint32_t colonne) { return 3 + liste->LireAbscisseColonneNommee(NomColonneRecapBrevet(colonne)); };
    const int largeurColonne = LargeurColonneRecapBrevet(kRecapBrevetPoints, classe);
    // the buttons in the second title row
    const vcl::TRect titre = liste->Liste->CalculerRectangleCellule(0, 1);
    // The cell's top is relative to the list's client area, while the buttons belong to
    // PanelRecapBrevet, hence the mapping between the two.
    const int hautBoutons = liste->Liste->Client()->mapTo(PanelRecapBrevet, QPoint(0, titre.Top)).y() + 1;
    PanelAffectationAutomatique->SetBounds(gauche(kRecapBrevetA2) + 2, hautBoutons, kDecalageTitreA2 - 4,
                                           ligne);
    BtnAffectationAutomatique->setGeometry(0, 0, kDecalageTitreA2 - 4, ligne);
    // Centres the 80 pixel button in its column: a width of 115 gives an offset of 17. A column of
    // 80 or less gives 0 rather than a negative offset.
    const int decalageAvis = largeurColonne > 80 ? (largeurColonne - 80) / 2 : 0;
    PanelAffectationAutoAvis->SetBounds(gauche(kRecapBrevetAvis) + decalageAvis, hautBoutons, 80, ligne);
    BtnAffectationAutoAvis->setGeometry(0, 0, 80, ligne);
    PanelCalculPoints->SetBounds(gauche(kRecapBrevetPoints) + 3, hautBoutons, largeurColonne - 2, ligne);
    BtnCalculPoints->setGeometry(0, 0, largeurColonne - 2, ligne);
    // The buttons are siblings of the list's panel and overlap it, so they must stay on top to be
    // seen and clicked.
    for (QWidget* p : {static_cast<QWidget*>(PanelAffectationAutomatique), static_cast<QWidget*>(PanelAffectationAutoAvis),
                       static_cast<QWidget*>(PanelCalculPoints)})
        p->raise();
    const int bas = haut + hauteur + 4;
    PanelBas->SetBounds(0, bas, w, 4 * ligne + 8);
    for (int i = 0; i < 4; ++i) {
        // One pixel less than the height, so that neighbouring frames share a border: with rows of
        // 18 the lines start at 0, 17, 34 and 51.
        const int y = i * (ligne - 1);
        // The labels end 20 pixels before the average column, to the left of both lines of
        // counters, and do not go past the left edge.
        LabelsCompteurs[size_t(i)]->setGeometry(std::max(0, gauche(kRecapBrevetMoyenne) - 20 - 100), y, 100,
                                                ligne);
        Compteurs[0][size_t(i)]->SetBounds(gauche(kRecapBrevetA2), y, largeurColonne, ligne);
        Compteurs[1][size_t(i)]->SetBounds(gauche(kRecapBrevetB2I), y, largeurColonne, ligne);
    }
    // Follows the counters but stays within the host's last 4 pixels when the host is too low.
    PanelFond->SetBounds(0, std::min(h - 4, bas + 4 * ligne + 8), w, 4);
}

// The same choice is kept in two forms: the names in the memory for the next form, and the numbers
// from 1 for the table's sort, so "0" becomes 1. The table must be sorted before the display is
// refreshed.
void TFicheAffRecapBrevet::TrierColonnes() {
    MemoireRecapBrevet& m = MemoireEcnAffRecapBrevet();
    m.Tri1 = ListeRecapBrevet->LireColonneTri(1);
    m.Tri2 = ListeRecapBrevet->LireColonneTri(2);
    RecapBrevetEtat().ColonneTri1 = NumeroTriRecapBrevet(m.Tri1);
    RecapBrevetEtat().ColonneTri2 = NumeroTriRecapBrevet(m.Tri2);
    RecapBrevetAppliquerTri();
    ActualiserAffichage(true);
}

// The list numbers its selection from 1. The row numbers returned refer to the current order and
// filter, so they must be used before either changes.
std::vector<uint32_t> TFicheAffRecapBrevet::LignesSelectionnees() const {
    std::vector<uint32_t> lignes;
    for (int i = 1; i <= ListeRecapBrevet->NombreLignesSelectionnees(); ++i) lignes.push_back(uint32_t(ListeRecapBrevet->LigneSelectionnee(i)));
    return lignes;
}

namespace {

// The value the dialog of a column gives (the series, the subject, the value); none when cancelled
// or empty.
std::optional<uint32_t> ChoisirValeurRecapBrevet(uint32_t colonne, QWidget* ancre) {
    // An empty result means that nothing is to be written. It differs from a value of 0, which
    // callers pass on as a real choice.
    bool choisi = false;
    switch (colonne) {
    case kRecapBrevetSerie: {
        uint32_t serie = 0;
        // The series dialog returns its value through its argument; the others leave theirs in
        // ElementsChoisis.
        if (!ResultatsEcrans.SelectionnerSerieBrevet(serie)) return std::nullopt;
        return serie;
    }
    case kRecapBrevetLangue:
        choisi = SelectionnerLangueA2(ancre);
        break;
    case kRecapBrevetA2: choisi = SelectionnerEvaluationNiveauA2(ancre); break;
    case kRecapBrevetB2I: choisi = SelectionnerEvaluationB2I(ancre); break;
    case kRecapBrevetAvis: choisi = SelectionnerAvisBrevet(ancre); break;
    default: return std::nullopt;
    }
    // The chosen elements are read only after a dialog has returned true, and the first one alone
    // is kept.
    const std::vector<uint32_t> elements = choisi ? ElementsChoisis() : std::vector<uint32_t>{};
    if (elements.empty()) return std::nullopt;
    return elements.front();
}

} // namespace

// Changes one displayed row, whose position counts from 1. The right is checked before the dialog
// opens, and the display is refreshed only when the table reports that the cell was changed.
void TFicheAffRecapBrevet::ModifierCellule(uint32_t colonne, uint32_t ligne) {
    // the series on a cell is the administrator's; the other facts follow the screen's rights
    const bool permis = colonne == kRecapBrevetSerie ? AdministrationEcrans.EstAdministrateurEnModification() : ColonneModifiableRecapBrevet(colonne);
    if (!permis || colonne == kRecapBrevetNom || colonne == kRecapBrevetClasse || colonne == kRecapBrevetMoyenne || colonne == kRecapBrevetPoints)
        return;
    const std::optional<uint32_t> valeur = ChoisirValeurRecapBrevet(colonne, ListeRecapBrevet);
    if (!valeur) return;
    if (RecapBrevetModifierCellule(ligne, colonne, *valeur)) ActualiserAffichage(true);
}

// When the assignment dialog reports success, the matching column is filled again, then the
// counters are computed from it, and the display comes last because it reads them.
void TFicheAffRecapBrevet::BtnAffectationAutomatiqueClick(uint8_t genre) {
    if (OuvrirAffectationAutoMaitriseBrevet(genre)) {
        RecapBrevetRemplirColonneTous(genre == 0 ? kRecapBrevetA2 : kRecapBrevetAvis);
        RecapBrevetRecompterCompetences();
        ActualiserAffichage(true);
    }
    // Both buttons are released, whichever was clicked and even when the dialog was cancelled, so
    // neither stays drawn as pressed.
    BtnAffectationAutomatique->setDown(false);
    BtnAffectationAutoAvis->setDown(false);
}

// The first click builds the whole table again with the points; later clicks only take the
// calculation up on the existing rows.
void TFicheAffRecapBrevet::BtnCalculPointsClick() {
    if (RecapBrevetEtat().PointsDemandes) {
        SousPatienceRecapBrevet([](const SuiviRecapBrevet& s) { RecapBrevetReprendreCalculPoints(&s); });
        BtnCalculPoints->setEnabled(true);
    } else {
        // Set before Construire, because the build has to find the request already made.
        RecapBrevetEtat().PointsDemandes = true;
        Construire();
    }
    // After a first click the wording changes to that of a recalculation, even if the calculation
    // was interrupted.
    BtnCalculPoints->setText(vcl::AnsiToQString(TraduireCle("EcnAffRecapBrevetCaptionCalculNbPoints")));
    BtnCalculPoints->setToolTip(vcl::AnsiToQString(TraduireCle("EcnAffRecapBrevetHintCalculNbPoints")));
    RafraichirRecapBrevet();
    BtnCalculPoints->setDown(false);
}

void AfficherRecapBrevet(QWidget* hote) { ecranRecapBrevet.Afficher(hote); }
void MasquerRecapBrevet() { ecranRecapBrevet.Retirer(); }
// The menu commands and the select-all responder are active only while this is true.
bool RecapBrevetAffiche() { return ecranRecapBrevet.FicheAffichee() != nullptr; }

void RafraichirRecapBrevet() {
    // Asks the anchor for the form on screen, so the call does nothing when the recap is not
    // displayed.
    if (TFicheAffRecapBrevet* f = ecranRecapBrevet.FicheAffichee()) f->ActualiserAffichage(true);
}

void DisposerRecapBrevet() {
    if (TFicheAffRecapBrevet* f = ecranRecapBrevet.FicheAffichee()) f->Disposer();
}

// When the screen is not shown, the request comes back with its default values. Otherwise it holds
// copies of the selection and of the combo's text, which stay valid if the form closes.
DemandeRecapBrevet LireDemandeRecapBrevet() {
    DemandeRecapBrevet d;
    TFicheAffRecapBrevet* f = ecranRecapBrevet.FicheAffichee();
    if (!f) return d;
    d.Affiche = true;
    d.Selection = f->LignesSelectionnees();
    d.Classes = vcl::QStringToAnsi(f->ComboClasse->currentText());
    return d;
}

uint32_t NombreLignesSelectionneesRecapBrevet() {
    TFicheAffRecapBrevet* f = ecranRecapBrevet.FicheAffichee();
    return f ? uint32_t(f->ListeRecapBrevet->NombreLignesSelectionnees()) : 0;
}

// Selects the rows the filter displays, not the whole table, then writes the count itself without
// relying on SurSelection.
void SelectionnerLignesAfficheesRecapBrevet() {
    TFicheAffRecapBrevet* f = ecranRecapBrevet.FicheAffichee();
    if (!f) return;
    for (uint32_t i = 1; i <= RecapBrevetCompterAffiches(); ++i) f->ListeRecapBrevet->SelectionnerLigne(int(i));
    f->ListeRecapBrevet->Liste->update();
    f->TitreSelection->SetCaption(std::to_string(f->ListeRecapBrevet->NombreLignesSelectionnees()));
}

void ExtraireRecapBrevet(uint8_t genre) {
    TFicheAffRecapBrevet* f = ecranRecapBrevet.FicheAffichee();
    // A kind beyond the last filter is ignored, so the current display is kept.
    if (!f || genre > kFiltreRecapSaufSelection) return;
    // The selection is read before filtering, as its numbers refer to the rows shown now. It is
    // emptied afterwards because the same numbers would then stand for other pupils.
    RecapBrevetFiltrer(genre, f->LignesSelectionnees());
    f->ActualiserAffichage(true);
    f->ListeRecapBrevet->ViderSelection();
    f->TitreSelection->SetCaption("0");
}

// Writes one value on all the selected rows. The right is tested again here, besides the command's
// active state, and before any dialog opens.
void ModifierColonneRecapBrevet(uint32_t colonne) {
    TFicheAffRecapBrevet* f = ecranRecapBrevet.FicheAffichee();
    if (!f) return;
    const std::vector<uint32_t> lignes = f->LignesSelectionnees();
    if (lignes.empty()) return;
    std::optional<uint32_t> valeur;
    switch (colonne) {
    case kRecapBrevetSerie:
        if (!SaisieSerieRecapBrevet()) return;
        valeur = ChoisirValeurRecapBrevet(colonne, f->ListeRecapBrevet);
        break;
    case kRecapBrevetLangue:
        if (!ModifBrevetRecapBrevet()) return;
        // The language opens no dialog: 0 is passed for all the selected rows.
        valeur = 0;
        break;
    case kRecapBrevetA2:
    case kRecapBrevetB2I:
        if (!ModifBrevetRecapBrevet()) return;
        valeur = ChoisirValeurRecapBrevet(colonne, f->ListeRecapBrevet);
        break;
    case kRecapBrevetAvis:
        if (!SaisieAvisRecapBrevet()) return;
        valeur = ChoisirValeurRecapBrevet(colonne, f->ListeRecapBrevet);
        break;
    default: return;
    }
    // A cancelled dialog leaves the rows and the display as they were.
    if (!valeur) return;
    RecapBrevetModifierLignes(lignes, colonne, *valeur);
    f->ActualiserAffichage(true);
}

namespace {

// The shift puts the results tab's bit in the command's tab mask. The two functions are moved into
// the command, which keeps them.
void AjouterCommandeRecapBrevet(const char* id, const char* libelle, const char* menu, int32_t ordre, int32_t tag,
                                std::function<void(int32_t)> executer, std::function<bool()> active) {
    RegistreCoquille().AjouterCommande({id, libelle, menu, ordre, tag, -1, 1u << kOngletResultats, std::move(executer), std::move(active)});
}

} // namespace

void InitialiserRecapBrevet() {
    FicheAffRecapBrevet = nullptr;
    // Registered only when no such resource exists, so an image already supplied is kept. This
    // must come before a form is created, since its constructor loads the image.
    if (vcl::LoadResource("Jauge", vcl::TResourceType::Bitmap).isNull())
        vcl::RegisterResource("Jauge", vcl::TResourceType::Bitmap, DessinerJaugeRecapBrevet);
    // the third screen of the national-exam page
    InscrireEcranFicheBrevet(kEcranFicheBrevetRecap, VueEcran(AfficherRecapBrevet, MasquerRecapBrevet, [](int32_t) { RafraichirRecapBrevet(); },
                                                              DisposerRecapBrevet));
    // Returns -1 when the points are complete, otherwise the resume mark: a calculation
    // interrupted at 12 gives 12, and points not asked for normally give 0.
    ResultatsEcrans.MarqueurCalculRecapBrevet = [] {
        const EtatRecapBrevet& e = RecapBrevetEtat();
        // the rows' points stand as computed only when asked and not interrupted
        return RecapBrevetTable() && e.PointsDemandes && e.Reprise == 0 ? int32_t(-1) : int32_t(e.Reprise);
    };
    // A non-zero built class means the table holds that class alone; with 0 it covers the whole
    // list of classes.
    ResultatsEcrans.ClassesRecapBrevet = [] {
        const EtatRecapBrevet& e = RecapBrevetEtat();
        return e.ClasseConstruite != 0 ? std::vector<uint32_t>{e.ClasseConstruite} : e.Classes;
    };
    // Hands over copies, so the caller's rows remain valid after the table is freed or rebuilt.
    ResultatsEcrans.LignesRecapBrevet = [] {
        std::vector<LigneRecapBrevet> lignes;
        for (const PointsLigneRecapBrevet& l : RecapBrevetPointsLignes()) lignes.push_back({l.Eleve, l.MoyenneLangue, l.Points});
        return lignes;
    };
    constexpr char kMenuExtractionRecapBrevet[] = "MenuEdition/MenuExtractionRecapBrevet";
    struct Extraction {
        const char* Id;
        const char* Libelle;
        uint8_t Genre;
    };
    for (const Extraction& x : {Extraction{"CmdToutExtraireRecapBrevet", "EcnCmdToutExtraireRecapBrevet", kFiltreRecapTous},
                                Extraction{"CmdExtraireSansA2RecapBrevet", "EcnCmdExtraireSansA2RecapBrevet", kFiltreRecapSansA2},
                                Extraction{"CmdExtraireSansB2IRecapBrevet", "EcnCmdExtraireSansB2IRecapBrevet", kFiltreRecapSansB2I},
                                Extraction{"CmdExtraireSelectionRecapBrevet", "EcnCmdExtraireSelectionRecapBrevet", kFiltreRecapSelection},
                                Extraction{"CmdEnleverSelectionRecapBrevet", "EcnCmdEnleverSelectionRecapBrevet", kFiltreRecapSaufSelection}}) {
        const uint8_t genre = x.Genre;
        // Relies on the filters' numbering, where the two that work from the selection come last.
        // Those commands also need at least one selected row.
        const bool selection = genre >= kFiltreRecapSelection;
        AjouterCommandeRecapBrevet(x.Id, x.Libelle, kMenuExtractionRecapBrevet, 26, genre, [genre](int32_t) { ExtraireRecapBrevet(genre); },
                                   [selection] { return RecapBrevetAffiche() && (!selection || NombreLignesSelectionneesRecapBrevet() > 0); });
    }
    struct Modification {
        const char* Id;
        const char* Libelle;
        uint32_t Colonne;
        bool (*Droit)();
    };
    // The commands take the positions 30 to 34, in the order of the table below.
    int32_t ordre = 30;
    for (const Modification& m : {Modification{"CmdModifierSerieRecapBrevet", "EcnCmdModifierSerieRecapBrevet", kRecapBrevetSerie, SaisieSerieRecapBrevet},
                                  Modification{"CmdAffecterLV1RecapBrevet", "EcnCmdAffecterLV1RecapBrevet", kRecapBrevetLangue, ModifBrevetRecapBrevet},
                                  Modification{"CmdModifierA2RecapBrevet", "EcnCmdModifierA2RecapBrevet", kRecapBrevetA2, ModifBrevetRecapBrevet},
                                  Modification{"CmdModifierB2IRecapBrevet", "EcnCmdModifierB2IRecapBrevet", kRecapBrevetB2I, ModifBrevetRecapBrevet},
                                  Modification{"CmdModifierAvisRecapBrevet", "EcnCmdModifierAvisRecapBrevet", kRecapBrevetAvis, SaisieAvisRecapBrevet}}) {
        // The table's entries vanish after the loop while the commands remain, so the column and
        // the right's function are copied for the captures.
        const uint32_t colonne = m.Colonne;
        const auto droit = m.Droit;
        AjouterCommandeRecapBrevet(m.Id, m.Libelle, "MenuEdition", ordre++, int32_t(colonne), [colonne](int32_t) { ModifierColonneRecapBrevet(colonne); },
                                   [droit] { return RecapBrevetAffiche() && NombreLignesSelectionneesRecapBrevet() > 0 && droit(); });
    }
    // Select-all is a command shared between screens; this one answers it while it is displayed
    // and its table has rows.
    RegistreCoquille().AjouterRepondeur("CmdToutSelectionner", {"RecapBrevet", [] { return RecapBrevetAffiche() && RecapBrevetNombreLignes() > 0; },
                                                                [](int32_t) { SelectionnerLignesAfficheesRecapBrevet(); }});
}

// The screen goes before the table, so that no list is left drawing its cells from freed rows.
void FinaliserRecapBrevet() {
    ecranRecapBrevet.Finaliser();
    RecapBrevetLibererTable();
}

} // namespace tvl
