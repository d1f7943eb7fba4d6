/*
 * Takes the guidance sheet printout from its options form to the drawn page. Options holds the
 * choices: ChargerOptions fills it from the saved properties, the control handlers change it,
 * MontrerOptions copies it to the controls and FormClose saves it. ImprimerOrientation starts a
 * run, during which Remplir turns the chosen pupils into rows kept in lignes_; QRVCLReport1Lire
 * then moves lignes_ to a row and Dessiner draws it according to its Genre. Construire has to run
 * before the panel or a control is used, and FormShow before MontrerOptions can lay the controls
 * out. A file-wide pointer remembers the last form built so that FinaliserImpSaisieOrientation can
 * close it.
 */
#include "guidance/impressions/ImpSaisieOrientation.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <algorithm>
#include <utility>

#include "basefile/EnteteBase.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Builder.h"
#include "print/engine/VclQrBande.h"
#include "print/options/Proprietes.h"
#include "print/options/ProprietesImpression.h"
#include "print/panel/ElevesLotImpression.h"
#include "print/panel/LiaisonFicheImpression.h"
#include "print/panel/VclQrImprimante.h"
#include "tables/orientation/ImpressionOrientation.h"
#include "tables/personnes/TvlEleves.h"

namespace tvl {

namespace {

using namespace vcl;
using G = GenreLigneImpOrientation;

// Loading, silent loading and saving all go through this one key; changing it cuts the form off
// from the options already saved.
constexpr const char* kOptionsImpSaisieOrientation = "impOrientationSaisieOrientation";
// Tenths of a millimetre, 190 mm whatever the page.
constexpr double kLargeursImpSaisieOrientation[8] = {50, 50, 250, 50, 250, 500, 300, 450};
// Limit of the signatory text, applied to the edit box, to what is typed and to what is read back
// from the saved options.
constexpr size_t kSignataireMax = 200;

// Set by Construire, so a second form replaces the first here; the destructor clears it.
TFicheImpOrientationSaisieOrientation* OuverteImpSaisieOrientation = nullptr;

QString QImpSaisieOrientation(const std::string& t) { return AnsiToQString(t); }
// The suffix completes the translation key: "Signataire" gives
// "EcnImpOrientationSaisieOrientationSignataire".
std::string CleImpSO(const char* suffixe) { return TraduireCle(std::string("EcnImpOrientationSaisieOrientation") + suffixe); }

// Font changes are relative to the report font and undone after each cell.
struct PoliceImpSaisieOrientation {
    // Works by scope: the constructor changes the font, the destructor puts it back. Two of them
    // must not be nested on one canvas: the inner one would add its step to the size already
    // changed, and its end would remove the outer one's bold.
    TCanvas& c;
    int32_t taille;
    PoliceImpSaisieOrientation(TCanvas& canvas, int32_t ecart, TFontStyles style)
        : c(canvas), taille(canvas.Font.Size()) {
        // The size never falls below 1, whatever the step: a font of 8 with a step of 2 gives 10,
        // a font of 2 with a step of -4 gives 1.
        c.Font.SetSize(std::max(1, taille + ecart));
        c.Font.SetStyle(style);
        c.Font.SetColor(clBlack);
    }
    // The size returns to the one found, but style and colour go to plain black whatever they were
    // before.
    ~PoliceImpSaisieOrientation() {
        c.Font.SetSize(taille);
        c.Font.SetStyle(0);
        c.Font.SetColor(clBlack);
    }
};

} // namespace

// A given pupil wins over everything, even over `classes`; `classes` in turn wins over
// OrdreSelection, which matters for the selection alone.
std::vector<uint32_t> ElevesImpSaisieOrientation(const DemandeImpSaisieOrientation& demande, bool classes, uint32_t eleve) {
    if (eleve) return {eleve};
    if (!classes && demande.OrdreSelection) return demande.Selection;
    return TrierElevesImpOrientation(classes ? demande.Extraction : demande.Selection);
}

// lot_ stays empty here, so the request received serves every run of this form.
TFicheImpOrientationSaisieOrientation::TFicheImpOrientationSaisieOrientation(DemandeImpSaisieOrientation demande,
                                                                             QWidget* owner)
    : TForm(owner), Demande(std::move(demande)) {
    Construire();
}

TFicheImpOrientationSaisieOrientation::TFicheImpOrientationSaisieOrientation(
    QWidget* owner, uint8_t mode, std::function<DemandeImpSaisieOrientation()> lot)
    : TForm(owner), lot_(std::move(lot)) {
    // Has to come first: it creates the panel that the next line uses. The mode then goes to both
    // the panel and the report, and the rest of this code reads the report's.
    Construire();
    QRVCLImprimante1->DefinirModeImpression(mode);
    QRVCLReport1.ModeImpression = mode;
    ImprimerSelection = true;
}

// Creates the controls and connects them to Options. The signals chosen (activated, clicked,
// textEdited) come from the user's actions and not from setCurrentIndex, setChecked or setText, so
// MontrerOptions can refresh the controls without setting off these handlers.
void TFicheImpOrientationSaisieOrientation::Construire() {
    setObjectName("FicheImpOrientationSaisieOrientation");
    // Dessiner also reads this value as the highest row a cell may reach; ImprimerOrientation
    // gives the run the same 1.
    QRVCLReport1.LignesFixes = 1;
    QRVCLImprimante1 = CreerPanneauImpression(this, QRVCLReport1, {});
    RessourceAImprimer = Child<QGroupBox>(this, "RessourceAImprimer").Bounds(8, 8, 460, 46);
    SelectionEleves = Child<QRadioButton>(RessourceAImprimer, "SelectionEleves").Bounds(10, 18, 200, 20);
    SelectionClasse = Child<QRadioButton>(RessourceAImprimer, "SelectionClasse").Bounds(220, 18, 230, 20);
    LabelModeImpression = Child<QLabel>(this, "LabelModeImpression").Bounds(8, 60, 140, 20);
    ComboBoxModeImpression = Child<QComboBox>(this, "ComboBoxModeImpression").Bounds(150, 58, 300, 22);
    GroupBoxOption = Child<QGroupBox>(this, "GroupBoxOption").Bounds(8, 86, 460, 70);
    PremiereDemande = Child<QRadioButton>(GroupBoxOption, "PremiereDemande").Bounds(10, 18, 200, 20);
    DeuxiemeDemande = Child<QRadioButton>(GroupBoxOption, "DeuxiemeDemande").Bounds(220, 18, 230, 20);
    ListeDesOrientationsIntercalees =
        Child<QCheckBox>(GroupBoxOption, "ListeDesOrientationsIntercalees").Bounds(10, 42, 440, 20);
    // Same top as GroupBoxOption: the two groups belong to different modes and are not shown
    // together.
    GroupBoxSignataire = Child<QGroupBox>(this, "GroupBoxSignataire").Bounds(8, 86, 460, 46);
    CheckBoxSignataire = Child<QCheckBox>(GroupBoxSignataire, "CheckBoxSignataire").Bounds(10, 18, 20, 20);
    EditSignataire = Child<QLineEdit>(GroupBoxSignataire, "EditSignataire").Bounds(34, 16, 416, 22);
    RelierFicheImpression(this);
    QObject::connect(ComboBoxModeImpression, qOverload<int>(&QComboBox::activated), this,
                     [this](int) { ComboBoxModeImpressionChange(); });
    // Either button updates both flags, because checking one radio button unchecks the other
    // without a click signal from it.
    const auto demandes = [this] {
        Options.PremiereDemande = PremiereDemande->isChecked();
        Options.DeuxiemeDemande = DeuxiemeDemande->isChecked();
    };
    QObject::connect(PremiereDemande, &QRadioButton::clicked, this, demandes);
    QObject::connect(DeuxiemeDemande, &QRadioButton::clicked, this, demandes);
    QObject::connect(ListeDesOrientationsIntercalees, &QCheckBox::clicked, this,
                     [this] { Options.ListeIntercalee = ListeDesOrientationsIntercalees->isChecked(); });
    QObject::connect(SelectionEleves, &QRadioButton::clicked, this, [this] { OptSelectionEleves = SelectionEleves->isChecked(); });
    QObject::connect(SelectionClasse, &QRadioButton::clicked, this, [this] { OptSelectionEleves = !SelectionClasse->isChecked(); });
    QObject::connect(CheckBoxSignataire, &QCheckBox::clicked, this, [this] {
        Options.Signataire = CheckBoxSignataire->isChecked();
        EditSignataire->setEnabled(Options.Signataire);
    });
    // Cut again after the conversion: the edit box counts QString characters, whereas substr
    // counts bytes of the converted text.
    QObject::connect(EditSignataire, &QLineEdit::textEdited, this, [this](const QString& t) {
        Options.TexteSignataire = QStringToAnsi(t).substr(0, kSignataireMax);
    });
    EditSignataire->setMaxLength(int(kSignataireMax));
    // Gives a signatory text to a run started before FormShow has loaded the saved options.
    Options.TexteSignataire = CleImpSO("SignatureCPE");
    OuverteImpSaisieOrientation = this;
}

TFicheImpOrientationSaisieOrientation::~TFicheImpOrientationSaisieOrientation() {
    // A form built later may have taken the place; its pointer must survive the end of this one.
    if (OuverteImpSaisieOrientation == this) OuverteImpSaisieOrientation = nullptr;
}

// The saved options, each with its default when absent.
void TFicheImpOrientationSaisieOrientation::ChargerOptions() {
    const TProprietes* p = ObtenirProprietesImpression().ObtenirProprietes(kOptionsImpSaisieOrientation);
    // Filled apart and assigned to Options at the end, so that without saved properties every
    // option returns to its default instead of keeping its previous value.
    OptionsImpSaisieOrientation o;
    o.TexteSignataire = CleImpSO("SignatureCPE");
    OptSelectionEleves = true;
    if (p) {
        const bool fiche = p->LireBooleen("FicheComplete", true);
        const bool demande = p->LireBooleen("DemandeDesFamilles", false);
        const bool liste = p->LireBooleen("ListeDesOrientations", false);
        // Three saved flags make one mode, and "FicheComplete" has the last word. Being true when
        // absent, it gives mode 0 even if "DemandeDesFamilles" was saved true. With it false, the
        // request form comes before the list, and no flag at all gives 0.
        o.Mode = demande ? 1 : liste ? 2 : 0;
        if (fiche) o.Mode = 0;
        // The classes are chosen only when the pupils' flag is saved false and the classes' flag
        // true; two false flags fall back to the pupils.
        OptSelectionEleves = p->LireBooleen("SelectionElevesLocale", true) || !p->LireBooleen("SelectionClasseLocale", false);
        o.PremiereDemande = p->LireBooleen("PremiereDemandeLocale", true);
        o.DeuxiemeDemande = p->LireBooleen("DeuxiemeDemandeLocale", false);
        o.ListeIntercalee = p->LireBooleen("ListeDesOrientationsIntercaleesLocale", false);
        o.Signataire = p->LireBooleen("BSignataire", true);
        p->LireChaine("TextEditSignataire", o.TexteSignataire, o.TexteSignataire);
        // A stored text may exceed the limit, since nothing on the reading side has cut it yet.
        o.TexteSignataire = o.TexteSignataire.substr(0, kSignataireMax);
    }
    Options = o;
}

// The order matters: the options are loaded before MontrerOptions shows them, and the controls
// join the layout tab before their position is read. Embedded, the form asks for a height of 305
// (450 - 145) instead of 450.
void TFicheImpOrientationSaisieOrientation::FormShow() {
    const bool integre = QRVCLReport1.ModeImpression == 1;
    OuvrirPanneauImpression(*this, *QRVCLImprimante1, 497, integre ? 450 - 145 : 450, CleImpSO("TitreFenetre"));
    ChargerPanneauImpression(*QRVCLImprimante1, kOptionsImpSaisieOrientation);
    ChargerOptions();
    for (QWidget* w : {static_cast<QWidget*>(RessourceAImprimer), static_cast<QWidget*>(LabelModeImpression),
                       static_cast<QWidget*>(ComboBoxModeImpression), static_cast<QWidget*>(GroupBoxSignataire),
                       static_cast<QWidget*>(GroupBoxOption)})
        QRVCLImprimante1->AjouterControleMiseEnPage(w);
    // Read once the panel has taken the controls in, and before MontrerOptions moves them: all the
    // stacking starts from this height.
    hautOptions_ = RessourceAImprimer->y();
    RessourceAImprimer->setTitle(QImpSaisieOrientation(" " + TraduireCle("EcnImpRessourceClasseIdentRessourcesAImprimer") + " "));
    SelectionEleves->setText(QImpSaisieOrientation(TraduireCle("EcnImpRessourceClasseIdentSelectionEleve")));
    SelectionClasse->setText(QImpSaisieOrientation(TraduireCle("EcnImpRessourceClasseIdentSelectionClasse")));
    GroupBoxOption->setTitle(QImpSaisieOrientation(" " + CleImpSO("ChoixPeriode") + " "));
    PremiereDemande->setText(QImpSaisieOrientation(CleImpSO("PremiereDemande")));
    DeuxiemeDemande->setText(QImpSaisieOrientation(CleImpSO("DeuxiemeDemande")));
    ListeDesOrientationsIntercalees->setText(QImpSaisieOrientation(CleImpSO("ListeOrientationsIntercalees")));
    GroupBoxSignataire->setTitle(QImpSaisieOrientation(" " + CleImpSO("Signataire") + " "));
    LabelModeImpression->setText(QImpSaisieOrientation(CleImpSO("ModeImpression")));
    // Emptied first, otherwise showing the form twice would list the modes twice. The order of the
    // keys below is the numbering of Options.Mode: 0 the complete sheet, 1 the request form, 2 the
    // list.
    ComboBoxModeImpression->clear();
    for (const char* cle : {"FicheComplete", "LaDemandeFamille", "ListeOrientations"})
        ComboBoxModeImpression->addItem(QImpSaisieOrientation(CleImpSO(cle)));
    MontrerOptions();
}

// The controls show the options; the mode's groups shown or hidden.
void TFicheImpOrientationSaisieOrientation::MontrerOptions() {
    // Embedded, the choice between pupils and classes is hidden, because ImprimerOrientation then
    // takes it from ImprimerSelection. The list mode hides it too.
    const bool integre = QRVCLReport1.ModeImpression == 1;
    SelectionEleves->setChecked(OptSelectionEleves);
    SelectionClasse->setChecked(!OptSelectionEleves);
    PremiereDemande->setChecked(Options.PremiereDemande);
    DeuxiemeDemande->setChecked(Options.DeuxiemeDemande);
    ListeDesOrientationsIntercalees->setChecked(Options.ListeIntercalee);
    CheckBoxSignataire->setChecked(Options.Signataire);
    EditSignataire->setText(QImpSaisieOrientation(Options.TexteSignataire));
    EditSignataire->setEnabled(Options.Signataire);
    ComboBoxModeImpression->setCurrentIndex(Options.Mode);
    GroupBoxOption->setVisible(Options.Mode == 1);
    GroupBoxSignataire->setVisible(Options.Mode == 0);
    RessourceAImprimer->setVisible(Options.Mode != 2 && !integre);
    // Still -1 until FormShow has placed the controls: values and visibility are set, but there is
    // no tab to lay out yet.
    if (hautOptions_ < 0) return;
    // from top to bottom on the layout tab: the pupils, the mode, then the mode's own group
    int y = hautOptions_;
    // isHidden tells whether the control itself was hidden; isVisible would also be false while
    // the window is not shown yet, and the group would lose its place.
    if (!RessourceAImprimer->isHidden()) {
        RessourceAImprimer->move(8, y);
        y += RessourceAImprimer->height() + 4;
    }
    // Starting from a top of 8 with the pupils' group 46 high, the mode goes to 58 and its group
    // to 86 (58 + 22 + 6). Without the pupils' group, the mode goes to 8 and its group to 36.
    LabelModeImpression->move(8, y + 3);
    ComboBoxModeImpression->move(150, y);
    y += ComboBoxModeImpression->height() + 6;
    GroupBoxOption->move(8, y);
    GroupBoxSignataire->move(8, y);
    int bas = y;
    for (QWidget* w : {static_cast<QWidget*>(GroupBoxOption), static_cast<QWidget*>(GroupBoxSignataire)})
        if (!w->isHidden()) bas = std::max(bas, w->geometry().bottom());
    // the window grows until the options hold in the tab
    QWidget* onglet = ComboBoxModeImpression->parentWidget();
    // Eight pixels are kept under the lowest group. With a bottom at 155 and a tab 150 high, 13
    // are missing, and both the form and the panel grow by that much. Nothing shrinks them again
    // when a shorter mode is chosen.
    const int manque = bas + 8 - onglet->height();
    if (manque > 0) {
        resize(width(), height() + manque);
        QRVCLImprimante1->resize(QRVCLImprimante1->width(), QRVCLImprimante1->height() + manque);
    }
}

void TFicheImpOrientationSaisieOrientation::ComboBoxModeImpressionChange() {
    // An empty combo box gives -1, which would become 255 in a uint8_t; the clamp turns it into
    // mode 0.
    Options.Mode = uint8_t(std::clamp(ComboBoxModeImpression->currentIndex(), 0, 2));
    MontrerOptions();
}

// Emptying comes first because the panel and the form write into the same property set. Without a
// set, nothing is saved.
void TFicheImpOrientationSaisieOrientation::FormClose() {
    TProprietes* p = ObtenirProprietesImpression().ObtenirProprietes(kOptionsImpSaisieOrientation);
    if (!p) return;
    p->Vider();
    QRVCLImprimante1->SauverProprietes(p);
    // Exactly one of these three flags is true, which is what lets ChargerOptions find the same
    // mode again: mode 2 is saved as false, false, true.
    p->AjouterBooleen("FicheComplete", Options.Mode == 0);
    p->AjouterBooleen("DemandeDesFamilles", Options.Mode == 1);
    p->AjouterBooleen("ListeDesOrientations", Options.Mode == 2);
    p->AjouterBooleen("SelectionElevesLocale", OptSelectionEleves);
    p->AjouterBooleen("SelectionClasseLocale", !OptSelectionEleves);
    p->AjouterBooleen("PremiereDemandeLocale", Options.PremiereDemande);
    p->AjouterBooleen("DeuxiemeDemandeLocale", Options.DeuxiemeDemande);
    p->AjouterBooleen("ListeDesOrientationsIntercaleesLocale", Options.ListeIntercalee);
    p->AjouterBooleen("BSignataire", Options.Signataire);
    TValeur v;
    ConstruireValeurChaine(Options.TexteSignataire, v);
    p->Ajouter("TextEditSignataire", v);
}

void TFicheImpOrientationSaisieOrientation::QRVCLImprimante1InitialiserLesParametres() {
    EnteteSansPiedImpression(*QRVCLImprimante1, false, std::string());
    QRVCLImprimante1->SetBandeauTitreAffichage(false);
    QRVCLImprimante1->SetMiseEnPageAffichage(false);
    QRVCLImprimante1->SetMargesAffichage(false);
    QRVCLImprimante1->SetPoliceAffichage(false);
    QRVCLImprimante1->SetNumeroPageAffichage(true);
}

// The PDF button takes the same path as the print button, with code 2. Codes not tested here do
// nothing.
void TFicheImpOrientationSaisieOrientation::QRVCLImprimante1ClickButton(uint32_t bouton) {
    if (bouton == 3) {
        Close();
        return;
    }
    if (bouton == 1 || bouton == 2 || bouton == kBoutonPdf) ImprimerOrientation(bouton == 1 ? 1 : 2, 0);
}

bool TFicheImpOrientationSaisieOrientation::ImprimerOrientation(uint32_t bouton, uint32_t eleve) {
    // Kept in a member because Remplir, called back during the run, reads it to choose the pupils.
    eleve_ = eleve;
    if (QRVCLReport1.ModeImpression != 0) {
        // Asked again at each run, so the pupils are those of the moment and not those known when
        // the form was built.
        if (lot_) Demande = lot_();
        // silent: the saved settings, not the controls as last shown
        if (QRVCLReport1.ModeImpression == 2) {
            ChargerReglagesLotSilencieux(*QRVCLImprimante1, kOptionsImpSaisieOrientation);
            ChargerOptions();
            QRVCLImprimante1InitialiserLesParametres();
        }
        // Must follow ChargerOptions, which has just set this flag from the saved options; the
        // caller's choice has to win.
        OptSelectionEleves = ImprimerSelection;
    }
    if (bouton == 3) {
        Close();
        return false;
    }
    PassageImpression p;
    std::string titre = "Tavelin - " + CleImpSO("TitreDocument");
    if (eleve) {
        std::string nom;
        FormaterNomEleve(eleve, 2, nom);
        titre += " - " + nom;
    }
    p.TitreDocument = titre;
    p.LignesFixes = 1;
    // The flag is set for a single pupil and for the embedded and silent modes, which may chain
    // many short runs.
    p.SansPatience = eleve != 0 || QRVCLReport1.ModeImpression != 0;
    p.CleDocumentVide = "TvlRepImpressionAucuneDonneeNaEteSaisie";
    // The rows are built during the run, once the number of rows per page is known.
    p.Remplir = [this](uint32_t parPage) { Remplir(parPage); };
    DernierPassage = LancerPassageImpression(*this, QRVCLReport1, bouton == 1, lignes_, p);
    return DernierPassage.Pages > 0;
}

// Pupils not found are skipped and leave `niveau` as it was. In list mode, pupils of levels 5 then
// 6 give one list, for level 6; a last level of 0, or no pupil found, gives none.
void TFicheImpOrientationSaisieOrientation::Remplir(uint32_t parPage) {
    ConstructeurImpSaisieOrientation c(Options, parPage);
    uint32_t niveau = 0;
    for (const uint32_t e : ElevesImpSaisieOrientation(Demande, !OptSelectionEleves, eleve_)) {
        const EleveImpOrientation l = LireEleveImpOrientation(e);
        if (!l.Existe) continue;
        niveau = l.Niveau;
        c.AjouterEleve(l);
    }
    // The list for the level of the pupil printed last.
    if (Options.Mode == 2 && niveau) c.AjouterListeOrientations(niveau);
    lignes_.Verser(c.Lignes());
}

void TFicheImpOrientationSaisieOrientation::QRVCLReport1DefinirColonne(TQRVCLBande*& bande) {
    // The columns are added afresh below; without this, a second call would add eight more to the
    // band.
    bande->LibererColonnes();
    bande->AjouterColonne(0, 255, kLargeursImpSaisieOrientation[0],
                          [this](TQRVCLBande& b, int32_t ligne, const TEtatLigne& etat, TCanvas& c, TRect&) {
                              if (etat.LigneLue && lignes_.Existe()) Dessiner(b, ligne, c);
                          });
    // These columns draw nothing but must exist: their widths give Dessiner the positions its
    // spans rely on. Column k takes width k - 1, the table starting at 0.
    for (int k = 2; k <= 8; ++k)
        bande->AjouterColonne(0, 255, kLargeursImpSaisieOrientation[k - 1], [](TQRVCLBande&, int32_t, const TEtatLigne&, TCanvas&, TRect&) {});
}

bool TFicheImpOrientationSaisieOrientation::QRVCLReport1Lire(uint32_t ligne) {
    // Sets the row that the drawing callback then reads through Courante, so it has to come before
    // the drawing of that row.
    lignes_.Lire(ligne);
    return false;
}

// The whole row, drawn from its first column: its cells span the columns they name.
void TFicheImpOrientationSaisieOrientation::Dessiner(TQRVCLBande& b, int32_t ligne, TCanvas& c) {
    const LigneImpSaisieOrientation l = lignes_.Courante();
    if (l.Genre == G::Vide) return;
    // The zones below may extend upward, but no higher than this row, so that a cell cannot cover
    // the fixed heading.
    const int32_t premiereLigne = int32_t(QRVCLReport1.LignesFixes);
    // Box from column `premiere` to `derniere`, `hautes` rows downward from the current one and
    // `dessus` rows above it. On row 10 with `dessus` 3 it covers rows 7 to 10; on row 2 it stops
    // at row 1 and covers 1 to 2.
    const auto zone = [&b, ligne, premiereLigne](int premiere, int derniere, int hautes = 1, int32_t dessus = 0) {
        TRect r{};
        b.CalculerPositionColonnes(r, premiere, derniere);
        b.CalculerPositionLignes(r, std::max(premiereLigne, ligne - dessus), ligne + hautes - 1);
        return r;
    };
    const auto texte = [&b, &c](const TRect& r, const std::string& t, uint16_t format, int ecart, TFontStyles style) {
        if (t.empty()) return;
        PoliceImpSaisieOrientation police(c, ecart, style);
        b.EcrireTexteCellule(c, r, t, uint16_t(format | DT_SINGLELINE | DT_NOPREFIX), false, ".");
    };
    // Unlike `texte`, an empty text still paints the background and the four borders, so the
    // tables keep their grid. The caller chooses between one line and wrapped text.
    const auto cellule = [&b, &c](const TRect& r, const std::string& t, uint16_t format, TColor fond, TFontStyles style,
                                  int ecart = 0) {
        PoliceImpSaisieOrientation police(c, ecart, style);
        b.DessinerCellule(c, r, t, uint16_t(format | DT_NOPREFIX), bcGauche | bcBas | bcDroite | bcHaut, fond, style, clBlack, false);
    };
    const auto cotes = [&c](const TRect& r, uint8_t bords) { TQRVCLBande::TracerBordsCellule(c, r, bords, clBlack); };
    const uint16_t gauche = DT_LEFT | DT_VCENTER, centre = DT_CENTER | DT_VCENTER, droite = DT_RIGHT | DT_VCENTER;
    const bool demandes = Options.Mode == 1;
    switch (l.Genre) {
    case G::TitreImpression: texte(zone(1, 8, 2), l.Cellule(1), centre, 6, fsBold); break;
    case G::TitreDemande: texte(zone(1, 8, 2), l.Cellule(1), centre, 4, fsBold); break;
    case G::GeneraliteEleve: {
        texte(zone(1, 4, 2), l.Cellule(1), gauche, 2, fsBold);
        std::string formation = l.Cellule(5);
        {
            // The same font as the final drawing, otherwise the cut would be measured wrongly. The
            // inner block ends before `texte` is called, which sets its own step from the report
            // size.
            PoliceImpSaisieOrientation police(c, 1, fsBold);
            const TRect r = zone(5, 6, 2);
            // A cut can remove a closing parenthesis: "Name (option" shortened to "Name (opt." has
            // one opening and none closing. A ")" is added, then the text is fitted again with
            // ".)" as its ending, since the extra character may no longer fit.
            if (TQRVCLBande::TronquerTexte(formation, c, r, ".", false) &&
                std::count(formation.begin(), formation.end(), '(') > std::count(formation.begin(), formation.end(), ')')) {
                formation += ")";
                TQRVCLBande::TronquerTexte(formation, c, r, ".)", false);
            }
        }
        texte(zone(5, 6, 2), formation, gauche, 1, fsBold);
        texte(zone(7, 8, 2), l.Cellule(8), droite, 1, fsBold);
        break;
    }
    case G::TitreRecapitulatif:
    case G::TitreAppel: {
        const TRect tout = zone(1, 8, 2);
        const int h = tout.Height();
        // The frame's top edge runs at a third of the two rows, and the title box is two thirds
        // high, so the line meets the middle of the text. With a height of 60, the line is at 20
        // and the title goes from 0 to 40.
        const int haut = tout.Top + h / 3;
        TRect gaucheR = zone(1, 2, 2), droiteR = zone(7, 8, 2);
        // The corners are painted before the edges, which the white would otherwise erase.
        c.Brush.Color = clWhite;
        c.FillRect(gaucheR);
        c.FillRect(droiteR);
        c.Pen.Color = clBlack;
        c.MoveTo(gaucheR.Left, tout.Bottom);
        c.LineTo(gaucheR.Left, haut);
        c.LineTo(gaucheR.Right, haut);
        c.MoveTo(droiteR.Left, haut);
        c.LineTo(droiteR.Right, haut);
        c.LineTo(droiteR.Right, tout.Bottom);
        TRect milieu = zone(3, 6, 2);
        int x = milieu.Left;
        if (l.Genre == G::TitreAppel) {
            // A square of two thirds of the height, set in by one third. For 60 it goes from 20 to
            // 60, and the title starts at 80, leaving a gap of 20.
            const TRect boite{milieu.Left + h / 3, tout.Top, milieu.Left + h / 3 + 2 * h / 3, tout.Top + 2 * h / 3};
            c.Brush.Color = clWhite;
            c.Rectangle(boite);
            if (l.Marque) {
                c.MoveTo(boite.Left, boite.Top);
                c.LineTo(boite.Right, boite.Bottom);
                c.MoveTo(boite.Right, boite.Top);
                c.LineTo(boite.Left, boite.Bottom);
            }
            x = milieu.Left + 4 * h / 3;
        }
        // Stays in force to the end of the case, because TextWidth below has to measure the title
        // in the font that drew it.
        PoliceImpSaisieOrientation police(c, 4, fsBold);
        const std::string t = l.Cellule(3);
        const TRect rt{x, tout.Top, milieu.Right, tout.Top + 2 * h / 3};
        b.EcrireTexteCellule(c, rt, t, uint16_t(DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX), false, ".");
        // The edge resumes after the title with some space: a title 200 wide restarts it at 220
        // from `x`, or 240 with the box. The std::min below keeps it from running backward when
        // the title fills the space.
        const int debut = x + int((l.Genre == G::TitreAppel ? 1.2 : 1.1) * c.TextWidth(t));
        c.MoveTo(std::min(debut, milieu.Right), haut);
        c.LineTo(milieu.Right, haut);
        break;
    }
    case G::LigneVideCadre: cotes(zone(1, 8), bcGauche | bcDroite); break;
    case G::LigneVideFinTableau: cotes(zone(1, 8), bcGauche | bcDroite | bcBas); break;
    case G::DemandeEtAvisFamille:
        cotes(zone(1, 1), bcGauche);
        cotes(zone(8, 8), bcDroite);
        texte(zone(2, 5, 2), l.Cellule(2), gauche, 2, fsBold);
        break;
    case G::Recap: {
        cotes(zone(1, 1), bcGauche);
        cotes(zone(8, 8), bcDroite);
        if (!l.Cellule(2).empty()) {
            // The label is moved down by a third of its box with its height unchanged: over three
            // rows that is one full row, over two rows two thirds of a row.
            TRect r = zone(2, 2, demandes ? 3 : 2);
            const int d = r.Height() / 3;
            r.Top += d;
            r.Bottom += d;
            texte(r, l.Cellule(2), centre, 2, fsBold);
        }
        const TRect c3 = zone(3, 3);
        texte(c3, l.Cellule(3), gauche, 0, fsBold);
        if (!l.Marque) cotes(c3, bcGauche);
        // Without the two label and value pairs, the text takes columns 4 to 8; otherwise it stops
        // at 5 to leave them room.
        const bool large = l.Cellule(6).empty() && l.Cellule(9).empty();
        texte(zone(4, large ? 8 : 5), l.Cellule(4), gauche, 0, 0);
        // a bold label then its value, in the same box
        const auto paire = [&](const TRect& r, const std::string& libelle, const std::string& valeur) {
            int largeur = 0;
            {
                // Measured in bold, as the label is drawn. A label 100 wide puts its value at 110,
                // and the value's left edge never passes the box's right edge.
                PoliceImpSaisieOrientation police(c, 0, fsBold);
                largeur = c.TextWidth(libelle);
            }
            texte(r, libelle, gauche, 0, fsBold);
            TRect v = r;
            v.Left = std::min(r.Right, r.Left + int(1.1 * largeur));
            texte(v, valeur, gauche, 0, 0);
        };
        if (!large) {
            paire(zone(6, 7), l.Cellule(6), l.Cellule(7));
            paire(zone(8, 8), l.Cellule(9), l.Cellule(10));
        }
        break;
    }
    case G::Demande: texte(zone(1, 8), l.Cellule(1), gauche, 1, fsBold); break;
    case G::LigneDemande: {
        texte(zone(3, 3), l.Cellule(3), gauche, 0, 0);
        const TRect r = zone(4, 8);
        c.Pen.Color = clBlack;
        c.Pen.Style = TPenStyle::psDot;
        c.MoveTo(r.Left, r.Top + r.Height() / 3);
        c.LineTo(r.Right, r.Top + r.Height() / 3);
        // The pen is shared by all the drawing on this canvas: left dotted, it would mark the
        // borders that follow.
        c.Pen.Style = TPenStyle::psSolid;
        break;
    }
    case G::Signature: {
        // a signatory wider than its column runs leftward, never past the margin
        TRect r = zone(8, 8);
        const std::string signataire = l.Cellule(9);
        int largeur = 0;
        {
            PoliceImpSaisieOrientation police(c, 0, fsBold);
            // Two "i" serve as a margin. In a column 450 wide, a text of 520 with a margin of 10
            // needs 530, so the box starts 80 further left and the text is aligned right.
            largeur = c.TextWidth(signataire) + 2 * c.TextWidth("i");
        }
        const bool large = largeur > r.Width();
        if (large) r.Left = std::max(zone(1, 8).Left, r.Right - largeur);
        texte(r, signataire, large ? droite : gauche, 0, fsBold);
        break;
    }
    // Cell numbers are not column numbers: cell 8 goes to column 7 and cell 9 to column 8. The
    // spans have to match those of ListeOrientation, or the headings no longer stand over their
    // columns.
    case G::TitreColonne:
        cellule(zone(1, 3), l.Cellule(1), centre | DT_SINGLELINE, clSilver, fsBold);
        cellule(zone(4, 6), l.Cellule(4), centre | DT_SINGLELINE, clSilver, fsBold);
        cellule(zone(7, 7), l.Cellule(8), centre | DT_SINGLELINE, clSilver, fsBold);
        cellule(zone(8, 8), l.Cellule(9), centre | DT_SINGLELINE, clSilver, fsBold);
        break;
    // Each extent counts the rows above the current one: 0 covers this row alone, 2 on row 12
    // covers rows 10 to 12. Columns 7 and 8 share one extent, and only the last one wraps its
    // text.
    case G::ListeOrientation:
        // each covering cell painted again over the rows above it: the group's last row leaves it whole
        cellule(zone(1, 3, 1, int32_t(l.EtendueOrientation)), l.Cellule(1), DT_LEFT | DT_TOP | DT_SINGLELINE, clWhite, 0);
        cellule(zone(4, 6, 1, int32_t(l.EtendueSpecialite)), l.Cellule(4), DT_LEFT | DT_TOP | DT_SINGLELINE, clWhite, 0);
        cellule(zone(7, 7, 1, int32_t(l.EtendueOption)), l.Cellule(8), DT_LEFT | DT_TOP | DT_SINGLELINE, clWhite, 0);
        cellule(zone(8, 8, 1, int32_t(l.EtendueOption)), l.Cellule(9), DT_LEFT | DT_TOP | DT_WORDBREAK, clWhite, 0);
        break;
    case G::TitreListeEtablissement: texte(zone(1, 8, 2), l.Cellule(1), gauche, 2, fsBold); break;
    // These four spans are repeated in ListeEtablissement and have to change together with it.
    case G::TitreColonneEtablissement:
        cellule(zone(1, 2), l.Cellule(1), centre | DT_SINGLELINE, clSilver, fsBold);
        cellule(zone(3, 5), l.Cellule(3), centre | DT_SINGLELINE, clSilver, fsBold);
        cellule(zone(6, 6), l.Cellule(6), centre | DT_SINGLELINE, clSilver, fsBold);
        cellule(zone(7, 8), l.Cellule(8), centre | DT_SINGLELINE, clSilver, fsBold);
        break;
    case G::ListeEtablissement:
        cellule(zone(1, 2), l.Cellule(1), gauche | DT_SINGLELINE, clWhite, 0);
        cellule(zone(3, 5), l.Cellule(3), gauche | DT_SINGLELINE, clWhite, 0);
        cellule(zone(6, 6), l.Cellule(6), gauche | DT_SINGLELINE, clWhite, 0);
        cellule(zone(7, 8), l.Cellule(8), gauche | DT_SINGLELINE, clWhite, 0);
        break;
    case G::Vide: break;
    }
}

void FinaliserImpSaisieOrientation() {
    // Close leaves the pointer as it is; the form's destructor resets it.
    if (OuverteImpSaisieOrientation) OuverteImpSaisieOrientation->Close();
}

} // namespace tvl
