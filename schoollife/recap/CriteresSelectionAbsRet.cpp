/*
 * Builds and runs the panel where the criteria of the absence and lateness views are set, writing
 * each change straight into the criteria record of the view on show. FormCreate points
 * CriteresCourants at that record and fills the controls from it while RemplissageCriteresEnCours
 * is raised. The control handlers write the record back, then ask the host to recompute the view
 * unless that flag is up. The rows shown depend on the view, the counting mode and the
 * line-or-column flag, and are measured and stacked again when these change. Destroying the form
 * clears the pointer, after which the handlers do nothing.
 */
#include "schoollife/recap/CriteresSelectionAbsRet.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QPalette>
#include <QSignalBlocker>
#include <QStyle>
#include <algorithm>
#include <array>
#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <tuple>
#include <vector>

#include "controls/EcranAncre.h"
#include "controls/VclBtns.h"
#include "controls/VclDessin.h"
#include "controls/VclListeTriee.h"
#include "dialogs/ListeSelection.h"
#include "dialogs/ReglagesListeSelection.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Builder.h"
#include "schoollife/recap/HoteRecapitulatifs.h"
#include "schoollife/recap/SelectionsRecapitulatifs.h"
#include "tables/emploidutemps/TvlCours.h"
#include "tables/personnes/TvlRegimeEleve.h"
#include "tables/structure/TvlClasses.h"
#include "tables/viescolaire/TvlMotifAbsence.h"
#include "tables/viescolaire/TvlMotifRetard.h"

namespace tvl {

using namespace vcl;

// Not owned: it points into SelectionsAbsences or at the recaps' record, so a write through it
// changes criteria that several views share. It is null while no form exists, which is why the
// handlers test it first.
CriteresRecapAbsRet* CriteresCourants = nullptr;
// While true, handlers still write the record but do not ask the host to recompute. Filling the
// controls fires their handlers, and without this flag opening the panel would recompute the view
// several times over.
bool RemplissageCriteresEnCours = false;

namespace {

std::string CleCriteresSelectionAbsRet(const char* cle) { return TraduireCle(cle); }
QString QCleCriteresSelectionAbsRet(const char* cle) { return AnsiToQString(TraduireCle(cle)); }

// A height of 0 leaves the size alone, for panels that fill their parent or get their bounds from
// the caller. The alignment comes last, so an aligned panel is placed with its height already
// known.
TVyxPanel* PanneauCriteresSelectionAbsRet(QWidget* parent, const char* nom, TAlign a, int hauteur = 0) {
    TVyxPanel* p = vcl::Child<TVyxPanel>(parent, nom);
    p->SetBevelOuter(TBevelCut::bvNone);
    if (hauteur > 0) p->SetBounds(0, 0, 289, hauteur);
    p->SetAlign(a);
    return p;
}

// The 10-pixel width is a placeholder, since AutoSize fits the label to its caption. Labels
// created with an empty text therefore take their width when a later method sets the caption.
vcl::TLabel* LibelleCriteresSelectionAbsRet(QWidget* parent, const char* nom, int x, int y, const std::string& texte) {
    vcl::TLabel* l = vcl::Child<vcl::TLabel>(parent, nom);
    l->SetBounds(x, y, 10, 14);
    l->SetAutoSize(true);
    l->SetCaption(texte);
    return l;
}

// The tag is what BtnSelectionClick receives, so it decides which set the button edits. The top of
// 3 suits a title at 5, and a choice row moves the button to match its own title.
TVyxSpeedButton* BoutonCriteresSelectionAbsRet(QWidget* parent, const char* nom, int tag) {
    TVyxSpeedButton* b = vcl::Child<TVyxSpeedButton>(parent, nom);
    b->SetBounds(262, 3, 20, 18);
    b->SetCaption("...");
    b->Tag = tag;
    return b;
}

QCheckBox* CaseCriteresSelectionAbsRet(QWidget* parent, const char* nom, const QRect& r, const QString& texte = {}) {
    QCheckBox* c = vcl::Child<QCheckBox>(parent, nom);
    c->setGeometry(r);
    c->setText(texte);
    return c;
}

QComboBox* ComboCriteresSelectionAbsRet(QWidget* parent, const char* nom, const QRect& r) {
    QComboBox* c = vcl::Child<QComboBox>(parent, nom);
    c->setGeometry(r);
    // With no free text, the current index is the whole state of the combo, and the handlers store
    // that index in the record.
    c->setEditable(false);
    return c;
}

QGroupBox* GroupeCriteresSelectionAbsRetDans(QWidget* parent, const char* nom, const QRect& r, const QString& titre) {
    QGroupBox* g = vcl::Child<QGroupBox>(parent, nom);
    g->setGeometry(r);
    g->setTitle(titre);
    return g;
}

// A choice row: its title, the summary of the chosen ones at 130 and, level with the title, the
// button that opens the pick list.
std::tuple<TVyxPanel*, vcl::TLabel*, vcl::TLabel*, TVyxSpeedButton*>
LigneChoixCriteresSelectionAbsRet(QWidget* lignes, const char* panneau, int hauteur, int y, const char* titre, const std::string& texte,
                                  const char* choisis, const char* bouton, int tag) {
    TVyxPanel* p = PanneauCriteresSelectionAbsRet(lignes, panneau, TAlign::alTop, hauteur);
    vcl::TLabel* t = LibelleCriteresSelectionAbsRet(p, titre, 8, y, texte);
    vcl::TLabel* c = LibelleCriteresSelectionAbsRet(p, choisis, 130, y, "");
    TVyxSpeedButton* b = BoutonCriteresSelectionAbsRet(p, bouton, tag);
    // Two pixels above the title: a title at 5 puts the button at 3, and one at 8 puts it at 6.
    b->SetTop(y - 2);
    return {p, t, c, b};
}

// A minimum row: the switch at its left and the field it enables; the texts are the caller's.
// Enter leaves the field for its row, which ends the entry through the field's exit.
std::tuple<TVyxPanel*, QCheckBox*, TChampNumeriqueCriteresAbsRet*>
LigneMinimumCriteresSelectionAbsRet(QWidget* lignes, const char* panneau, int hauteur, const char* interrupteur, int yInterrupteur,
                                    const char* champ, const QRect& r, int chiffres, uint32_t maximum) {
    TVyxPanel* p = PanneauCriteresSelectionAbsRet(lignes, panneau, TAlign::alTop, hauteur);
    // A click on the row's background takes the focus from the field, which ends the entry just as
    // Enter does.
    p->setFocusPolicy(Qt::ClickFocus);
    QCheckBox* c = CaseCriteresSelectionAbsRet(p, interrupteur, QRect(8, yInterrupteur, 18, 18));
    TChampNumeriqueCriteresAbsRet* f = vcl::Child<TChampNumeriqueCriteresAbsRet>(p, champ);
    f->SetBounds(r.x(), r.y(), r.width(), r.height());
    // The digit count and the maximum go together: 2 digits with 99, 3 digits with 999. Zero is
    // accepted as a minimum.
    f->DefinirMasque(chiffres, 0, maximum);
    // The row is the field's parent and so outlives it, which keeps the captured pointer valid for
    // as long as the handler can run.
    f->OnKeyPress = [p](vcl::TObject*, char& key) {
        if (key == '\r') p->SetFocus();
    };
    return {p, c, f};
}

// The host recomputes the view unless the panel is filling its controls.
void ActualiserSaufRemplissageCriteres(bool etablissement) {
    // Returning here skips only the recomputing, since the calling handler has already updated the
    // record and its own controls.
    if (RemplissageCriteresEnCours) return;
    if (etablissement) ActualiserStatEtTauxEtablissement();
    else ActualiserStatAbsenceRetard(false);
}

bool VueTauxClasseCriteres(uint8_t vue) { return vue == kVueTauxClasseAbs || vue == kVueTauxClasseRet; }
// Relies on the recap views having consecutive numbers, with the list first and the meals last.
bool VueRecapCriteres(uint8_t vue) { return vue >= kVueRecapListe && vue <= kVueRecapRepas; }

// Returns a reference to the shared record, not a copy. The order of the tests matters: the second
// has no upper bound, so every number from kVueTauxClasseRet up that the first test did not take
// gets the lateness record, and the remaining views get the recaps' one.
CriteresRecapAbsRet& InstanceDeLaVueCriteres(uint8_t vue) {
    if (vue >= kVueTauxClasseAbs && vue <= kVueTauxFiliere) return SelectionsAbsences[kCriteresStatistiquesAbsences];
    if (vue >= kVueTauxClasseRet) return SelectionsAbsences[kCriteresStatistiquesRetards];
    return CriteresRecapitulatifs();
}

// "Tous" when the set holds everything that can be chosen, else "chosen/total".
std::string ResumeCriteresSelectionAbsRet(uint32_t choisis, uint32_t total, const char* cleTous) {
    // With 3 chosen out of 12 the summary is "3/12", and with 12 out of 12 it is the text for all.
    // When nothing can be chosen, 0 >= 0 also gives the text for all rather than "0/0".
    if (choisis >= total) return CleCriteresSelectionAbsRet(cleTous);
    return std::to_string(choisis) + "/" + std::to_string(total);
}

// The set is indexed from 1 to Nombre. It is copied to a vector because the count of regimes in
// use takes one, and regimes no longer in use are thus left out of the "chosen" figure, as they
// are out of the total.
uint32_t RegimesChoisisUtilisesCriteres(const LongSet& e) {
    std::vector<uint32_t> v;
    for (uint32_t i = 1; i <= e.Nombre; ++i) v.push_back(e[i]);
    return RegimesDuTableauCompterUtilises(v);
}

// ---- The pick lists' columns ------------------------------------------------------------------

constexpr uint32_t kFormatCelluleCriteres = vcl::DT_LEFT | vcl::DT_VCENTER | vcl::DT_SINGLELINE | vcl::DT_NOPREFIX;

TDessinColonne TitreListeCriteres(const std::string& texte) {
    // The text is captured by value because the list calls this drawing function later, when the
    // caller's string is gone.
    return [texte](TVyxCustomList* liste, int, int, TRect& r, TListVyxDrawState) {
        auto& c = liste->Canvas();
        c.Brush.Color = liste->FixedColor();
        c.Font.SetColor(vcl::clBlack);
        c.Font.SetStyle(vcl::fsBold);
        DessinerTexteCellule(c, r, 2, 1, texte, vcl::DT_RIGHT | vcl::DT_TOP | vcl::DT_SINGLELINE | vcl::DT_NOPREFIX);
    };
}

// The row's colour square from 5 to 23 pixels, 2 pixels inside the row; then the texts from 28, the
// reasons' code in a 30-pixel box before their label.
void DessinerCelluleCouleurCriteres(TVyxCustomList* liste, int col, int row, TRect& r, TListVyxDrawState etat, bool motif) {
    auto& c = liste->Canvas();
    const bool choisie = etat & gdSelected;
    const vcl::TColor fond = choisie ? vcl::clNavy : vcl::clWhite;
    c.Brush.Color = fond;
    // The background is painted before the row is looked up, so a cell without a row is left as
    // plain background instead of showing what was drawn there before.
    c.FillRect(r);
    // This call moves the pick list's current row to the cell's row, and LigneListe then reads
    // that current row. Reading without moving first would draw another row's colour and text.
    if (!AllerALaLigneListeSelection(liste, TListCoord{col, row})) return;
    const LigneListeSelection& l = LigneListe();
    c.Font.SetStyle(0);
    c.Font.SetColor(choisie ? vcl::clWhite : vcl::clBlack);
    if (motif) {
        // The code's box runs from 28 to 58 and the label starts at 60, so a long code is kept to
        // its box and the labels line up from row to row.
        DessinerTexteCellule(c, TRect{r.Left + 28, r.Top, r.Left + 58, r.Bottom}, 0, 0, l.Libelle.Texte(), kFormatCelluleCriteres);
        DessinerTexteCellule(c, TRect{r.Left + 60, r.Top, r.Right, r.Bottom}, 0, 0, l.Complement.Texte(), kFormatCelluleCriteres);
    } else {
        DessinerTexteCellule(c, TRect{r.Left + 28, r.Top, r.Right, r.Bottom}, 0, 0, l.Libelle.Texte(), kFormatCelluleCriteres);
    }
    c.Brush.Color = l.Couleur;
    c.FillRect(TRect{r.Left + 5, r.Top + 2, r.Left + 23, r.Bottom - 2});
    // Puts the brush back to the row's background, so that whatever is painted next with this
    // canvas does not take the colour of the square.
    c.Brush.Color = fond;
}

// What the first column draws: the plain label, the colour square with a label, or the colour
// square with a code and a label.
enum class CelluleListeCriteres { Libelle, Matiere, Motif };

// Column "1" with the bold title and the row's text, column "2" with the tick; Validate stays
// available with nothing ticked, since an empty set is a choice.
void ColonnesListeCriteres(const std::string& titre, int largeur, CelluleListeCriteres genre) {
    // Called back by OuvrirListeSelection, after the table has been filled, so the number of rows
    // can be read from it here.
    TFicheListeSelection* f = FicheListeSelection;
    TVyxSortedStringList* l = f->ListeSelection;
    // The columns are cleared first so that the list ends up with exactly the two added below,
    // whatever an earlier use had put there.
    l->SupprimerColonnes();
    l->Liste->SetVyxOptions(0);
    TDessinColonne cellule = DessinerLibelleNormalListeSelection;
    if (genre != CelluleListeCriteres::Libelle) {
        const bool motif = genre == CelluleListeCriteres::Motif;
        // Only the boolean is captured, by value, because the columns keep this function after
        // ColonnesListeCriteres has returned.
        cellule = [motif](TVyxCustomList* liste, int col, int row, TRect& r, TListVyxDrawState etat) {
            DessinerCelluleCouleurCriteres(liste, col, row, r, etat, motif);
        };
    }
    l->AjouterColonne("1", largeur, TitreListeCriteres(titre), nullptr, cellule, BasculerCocheListeSelection, "");
    l->AjouterColonne("2", 40, TitreListeCriteres(""), nullptr, DessinerCocheListeSelection, BasculerCocheListeSelection, "");
    f->ModeCoche = 2;
    // These four functions are how the list moves over the selection table and saves or restores
    // its place in it. They must go with the same table that NombreLignes is counted from.
    f->ProcAccederAuPremier = AllerALaLigneListeSelection;
    f->ProcAvancer = AvancerListeSelection;
    f->ProcSauverPointeurs = SauverPointeurListeSelection;
    f->ProcRestaurerPointeurs = RestaurerPointeurListeSelection;
    f->NombreLignes = TableListeSelection ? static_cast<int32_t>(StockageNombreRecords(TableListeSelection)) : 0;
}

// Takes the form as an argument so that FormCreate can call it on a form still being built,
// without going through the docking pointer. For views other than the recaps the summaries keep
// the empty text they were created with.
void AfficherSelectionsCriteresRecapDans(TFicheCriteresSelectionAbsRet& f, uint8_t vue) {
    if (!VueRecapCriteres(vue)) return;
    const CriteresRecapAbsRet& c = CriteresRecapitulatifs();
    f.LabelClassesChoisies->SetCaption(ResumeCriteresSelectionAbsRet(
        ClassesNommeesChoisiesRecap(c.Classes), ClassesCompterNonHistoriques(), vue == kVueRecapRepas ? "EcnAffRecapRepasAbsRetToutes" : "EcnAffRecapListeAbsRetToutes"));
    // Both figures count reasons in use, so a chosen reason that is no longer used cannot push the
    // first figure up and make a partial choice look complete.
    f.LabelMotifsAbsencesChoisis->SetCaption(
        ResumeCriteresSelectionAbsRet(CompterMotifsAbsenceUtilisesDe(c.MotifsAbsence), CompterMotifsAbsenceUtilises(), "EcnAffRecapListeAbsRetTous"));
    f.LabelMotifsRetardsChoisis->SetCaption(
        ResumeCriteresSelectionAbsRet(CompterMotifsRetardUtilisesDe(c.MotifsRetard), CompterMotifsRetardUtilises(), "EcnAffRecapListeAbsRetTous"));
    // The regimes row is shown in the meals recap alone, so its summary is worked out just for
    // that view.
    if (vue == kVueRecapRepas)
        f.LabelRegimesChoisis->SetCaption(
            ResumeCriteresSelectionAbsRet(RegimesChoisisUtilisesCriteres(c.Regimes), RegimesEleveCompterUtilises(), "EcnAffRecapListeAbsRetTous"));
}

// ---- The docking ------------------------------------------------------------------------------

TFicheCriteresSelectionAbsRet* ficheCriteresSelectionAbsRet = nullptr;
// FicheCriteresSelectionAbsRet hands out the form only while this is true, so callers get null
// when the panel is not docked, even if the form pointer is set.
bool ancreCriteresSelectionAbsRet = false;

TEcranAncre<TFicheCriteresSelectionAbsRet> ecranCriteresSelectionAbsRet = [] {
    using F = TFicheCriteresSelectionAbsRet;
    // The docking object works on the two variables above through their addresses, so they are
    // defined before it in this file and the getter reads the same ones.
    TEcranAncre<F> e(&ficheCriteresSelectionAbsRet, &ancreCriteresSelectionAbsRet);
    e.Panneaux = {&F::PanelCriteresSelectionAbsRet};
    e.Masquer = true;
    return e;
}();

} // namespace

// ---- The numeric field ------------------------------------------------------------------------

TChampNumeriqueCriteresAbsRet::TChampNumeriqueCriteresAbsRet(QWidget* parent) : vcl::TCustomEdit(parent) {
    SetTextAlignment(vcl::TAlignment::taRightJustify);
    MontrerErreur(false);
}

// Stores the limits without rechecking the value already held. They apply to keys typed and to the
// text read on leaving the field.
void TChampNumeriqueCriteresAbsRet::DefinirMasque(int chiffres, uint32_t minimum, uint32_t maximum) {
    chiffres_ = chiffres;
    minimum_ = minimum;
    maximum_ = maximum;
}

// Sets a value from the program, without a range check, and clears the error state so that the
// field shows the value as a normal one.
void TChampNumeriqueCriteresAbsRet::DefinirValeur(uint32_t v) {
    valeur_ = v;
    SetText(std::to_string(v));
    MontrerErreur(false);
}

// The state is kept as well as shown: DoExit refuses the text while erreur_ is set. The palette is
// rebuilt both ways, so clearing an error restores the normal window colours.
void TChampNumeriqueCriteresAbsRet::MontrerErreur(bool erreur) {
    erreur_ = erreur;
    QPalette p = palette();
    p.setColor(QPalette::Base, erreur ? vcl::ToQColor(vcl::clRed) : vcl::ToQColor(vcl::clWindow));
    p.setColor(QPalette::Text, erreur ? vcl::ToQColor(vcl::clBlack) : vcl::ToQColor(vcl::clWindowText));
    setPalette(p);
}

// Claims Return for the field, so that it reaches KeyPress and the row's OnKeyPress handler rather
// than being left to the window.
bool TChampNumeriqueCriteresAbsRet::WantKey(uint16_t key, vcl::TShiftState s) {
    return key == vcl::VK_RETURN || vcl::TCustomEdit::WantKey(key, s);
}

void TChampNumeriqueCriteresAbsRet::KeyPress(char& key) {
    if (key == '\r') {
        // The inherited call runs OnKeyPress, where the row takes the focus and the entry ends.
        // The key is zeroed only afterwards, since the handler has to see it as Return.
        vcl::TCustomEdit::KeyPress(key);
        key = 0;
        return;
    }
    // Control keys such as backspace pass through and clear the error. The cast matters where char
    // is signed: an accented letter would be negative there, count as less than 32 and slip past
    // the digit test.
    if (static_cast<unsigned char>(key) < 32) {
        MontrerErreur(false);
        vcl::TCustomEdit::KeyPress(key);
        return;
    }
    // The picture: digits only, no more than it holds (a selection is replaced).
    const int apres = int(text().size()) - SelLength() + 1;
    // The length is worked out as it would be after the key. In a 2-digit field holding "45", a
    // new digit gives 2 - 0 + 1 = 3 and is refused; with one digit selected it gives 2 - 1 + 1 = 2
    // and replaces it.
    if (key < '0' || key > '9' || apres > chiffres_) {
        // The refused key is dropped and the text stays as it was, but the field turns red until a
        // key is accepted or the field is left.
        key = 0;
        MontrerErreur(true);
        return;
    }
    MontrerErreur(false);
    vcl::TCustomEdit::KeyPress(key);
}

// Turns the text into the value when it is complete and in range, and otherwise goes back to the
// last value. For example, with 5 held, typing 12 and then a refused letter leaves the error set,
// so leaving the field shows 5 again.
void TChampNumeriqueCriteresAbsRet::DoExit() {
    const std::string t = Text();
    // An empty text counts as unread and restores the last value; it does not mean zero.
    bool lu = !t.empty() && int(t.size()) <= chiffres_ && !erreur_;
    uint32_t v = 0;
    for (char c : t) {
        if (c < '0' || c > '9') {
            lu = false;
            break;
        }
        // A long pasted text can wrap this number around, but its length has already set lu to
        // false, so the result is not used.
        v = v * 10 + uint32_t(c - '0');
    }
    if (lu && v >= minimum_ && v <= maximum_) valeur_ = v;
    // Rewrites the text even when nothing changed, which turns "007" into "7" and clears the red.
    DefinirValeur(valeur_);
    // Comes last because the inherited call runs OnExit, and the form's handlers read Valeur
    // there. Called earlier, it would hand them the value from before the entry.
    vcl::TCustomEdit::DoExit();
}

// ---- The form ---------------------------------------------------------------------------------

TFicheCriteresSelectionAbsRet::TFicheCriteresSelectionAbsRet(QWidget* owner) : TForm(owner) {
    setObjectName("FicheCriteresSelectionAbsRet");
    SetBorderStyle(TFormBorderStyle::bsNone);
    resize(293, 720);
    auto panneau = PanneauCriteresSelectionAbsRet;
    auto libelle = LibelleCriteresSelectionAbsRet;
    auto cle = CleCriteresSelectionAbsRet;
    auto qcle = QCleCriteresSelectionAbsRet;
    PanelCriteresSelectionAbsRet = panneau(this, "PanelCriteresSelectionAbsRet", TAlign::alClient, 0);

    PanelChoixPourTaux = panneau(PanelCriteresSelectionAbsRet, "PanelChoixPourTaux", TAlign::alTop, 30);
    ComboChoixPourTaux = ComboCriteresSelectionAbsRet(PanelChoixPourTaux, "ComboChoixPourTaux", QRect(4, 4, 120, 22));
    PanelCritereRA = panneau(PanelChoixPourTaux, "PanelCritereRA", TAlign::alRight, 0);
    PanelCritereRA->SetBounds(130, 0, 159, 30);
    CBRA = CaseCriteresSelectionAbsRet(PanelCritereRA, "CBRA", QRect(2, 5, 155, 20), qcle("EcnCriteresSelectionAbsRetCBRA"));
    // as wide as its text: the recap list shows it in the host's title strip, where there is room
    CBRA->resize(std::max(155, CBRA->sizeHint().width()), 20);
    // The box sits at 2, so 4 more pixels leave 2 on each side: a box of 155 gives a panel of 159.
    PanelCritereRA->SetWidth(CBRA->width() + 4);

    PanelGroupeCriteres = panneau(PanelCriteresSelectionAbsRet, "PanelGroupeCriteres", TAlign::alTop, 300);
    GroupeCriteresSelectionAbsRet =
        GroupeCriteresSelectionAbsRetDans(PanelGroupeCriteres, "GroupeCriteresSelectionAbsRet", QRect(2, 0, 289, 300), qcle("EcnCriteresSelectionAbsRetCriteres"));
    PanelLignesCriteres = panneau(GroupeCriteresSelectionAbsRet, "PanelLignesCriteres", TAlign::alNone, 0);
    // The height of 280 is a starting value, and AjusterHauteurCriteres replaces it with the sum
    // of the visible rows.
    PanelLignesCriteres->SetBounds(1, 16, 287, 280);
    QWidget* lignes = PanelLignesCriteres;

    // A null title key leaves the title empty, for the row whose title follows the kind of rate
    // and is set by AfficherLibelleChoix. The tag passed last must match a case of
    // BtnSelectionClick.
    const auto choix = [lignes](const char* panneau, int hauteur, int y, const char* titre, const char* cleTitre, const char* choisis,
                                const char* bouton, int tag) {
        return LigneChoixCriteresSelectionAbsRet(lignes, panneau, hauteur, y, titre, cleTitre ? CleCriteresSelectionAbsRet(cleTitre) : "", choisis,
                                                 bouton, tag);
    };
    std::tie(PanelSelectionClasses, LabelClasses, LabelClassesChoisies, BtnSelectionClasses) =
        choix("PanelSelectionClasses", 54, 5, "LabelClasses", "EcnCriteresSelectionAbsRetClasses", "LabelClassesChoisies", "BtnSelectionClasses", 0);
    CBCumulParClasse =
        CaseCriteresSelectionAbsRet(PanelSelectionClasses, "CBCumulParClasse", QRect(8, 28, 250, 20), qcle("EcnCriteresSelectionAbsRetCumulParClasse"));
    std::tie(PanelSelectionRegime, LabelRegime, LabelRegimesChoisis, BtnSelectionQualite) =
        choix("PanelSelectionRegime", 30, 5, "LabelRegime", "EcnCriteresSelectionAbsRetRegimes", "LabelRegimesChoisis", "BtnSelectionQualite", 1);
    std::tie(PanelSelectionChoix, LabelChoix, LabelChoixChoisis, BtnSelectionChoix) =
        choix("PanelSelectionChoix", 30, 5, "LabelChoix", nullptr, "LabelChoixChoisis", "BtnSelectionChoix", 2);
    std::tie(PanelSelectionMotifsAbsences, LabelMotifsAbsence, LabelMotifsAbsencesChoisis, BtnSelectionMotifsAbsence) =
        choix("PanelSelectionMotifsAbsences", 35, 8, "LabelMotifsAbsence", "EcnCriteresSelectionAbsRetMotifsAbsence", "LabelMotifsAbsencesChoisis",
              "BtnSelectionMotifsAbsence", 3);

    // The title takes two lines, at 5 and 22, beside the switch, so the field goes below them at
    // 40 with its unit to its right.
    std::tie(PanelSelectionMinimumAbsence, CheckBoxDuree, MinimumPrisEnCompte) = LigneMinimumCriteresSelectionAbsRet(
        lignes, "PanelSelectionMinimumAbsence", 68, "CheckBoxDuree", 4, "MinimumPrisEnCompte", QRect(28, 40, 32, 21), 2, 99);
    LabelUniquementSuperieures1 =
        libelle(PanelSelectionMinimumAbsence, "LabelUniquementSuperieures1", 28, 5, cle("EcnCriteresSelectionAbsRetSuperieures1"));
    LabelUniquementSuperieures2 =
        libelle(PanelSelectionMinimumAbsence, "LabelUniquementSuperieures2", 28, 22, cle("EcnCriteresSelectionAbsRetSuperieures2"));
    // Left empty here because the unit depends on the counting mode; AfficherUniteMinimums fills
    // it along with LabelUniquementEleves3.
    LabelUniquementSuperieures3 = libelle(PanelSelectionMinimumAbsence, "LabelUniquementSuperieures3", 66, 43, "");

    // Laid out like the row before it, with a third line of title at 39 that pushes the field down
    // to 58.
    std::tie(PanelSelectionMinimumAbsenceEleve, CheckBoxNombre, MinimumAbsence) = LigneMinimumCriteresSelectionAbsRet(
        lignes, "PanelSelectionMinimumAbsenceEleve", 88, "CheckBoxNombre", 4, "MinimumAbsence", QRect(28, 58, 32, 21), 2, 99);
    LabelUniquementEleves1 =
        libelle(PanelSelectionMinimumAbsenceEleve, "LabelUniquementEleves1", 28, 5, cle("EcnCriteresSelectionAbsRetUniquementEleves1"));
    LabelUniquementEleves2 =
        libelle(PanelSelectionMinimumAbsenceEleve, "LabelUniquementEleves2", 28, 22, cle("EcnCriteresSelectionAbsRetUniquementEleves2"));
    LabelEstSuperieureEleves =
        libelle(PanelSelectionMinimumAbsenceEleve, "LabelEstSuperieureEleves", 28, 39, cle("EcnCriteresSelectionAbsRetUniquementEleves4"));
    LabelUniquementEleves3 = libelle(PanelSelectionMinimumAbsenceEleve, "LabelUniquementEleves3", 66, 61, "");

    std::tie(PanelSelectionMotifsRetards, LabelMotifsRetard, LabelMotifsRetardsChoisis, BtnSelectionMotifsRetard) =
        choix("PanelSelectionMotifsRetards", 30, 5, "LabelMotifsRetard", "EcnCriteresSelectionAbsRetMotifsRetard", "LabelMotifsRetardsChoisis",
              "BtnSelectionMotifsRetard", 4);

    std::tie(PanelDureeRetard, CBDureeRetard, OVCDureeRetard) =
        LigneMinimumCriteresSelectionAbsRet(lignes, "PanelDureeRetard", 42, "CBDureeRetard", 2, "OVCDureeRetard", QRect(28, 19, 40, 21), 3, 999);
    // The label starts at 12, under the switch that spans 8 to 26, and the leading spaces move its
    // words to the right.
    LabelDureeRetard = libelle(PanelDureeRetard, "LabelDureeRetard", 12, 3, "     " + cle("EcnCriteresSelectionAbsRetDureeRetard"));

    PanelCriteresAffichageAbsence = panneau(PanelCriteresSelectionAbsRet, "PanelCriteresAffichageAbsence", TAlign::alTop, 80);
    GroupeCriteresAffichageAbsence = GroupeCriteresSelectionAbsRetDans(PanelCriteresAffichageAbsence, "GroupeCriteresAffichageAbsence",
                                                                       QRect(2, 2, 285, 74), qcle("EcnCriteresSelectionAbsRetAffichageAbsences"));
    ComboChoixStatut = ComboCriteresSelectionAbsRet(GroupeCriteresAffichageAbsence, "ComboChoixStatut", QRect(8, 20, 200, 22));
    // The two small sunken panels are colour samples. Their colours and the texts beside them are
    // set by AfficherLegendeStatut each time the status choice changes.
    PanelCouleurClaire = panneau(GroupeCriteresAffichageAbsence, "PanelCouleurClaire", TAlign::alNone, 0);
    PanelCouleurClaire->SetBounds(8, 52, 12, 12);
    PanelCouleurClaire->SetBevelOuter(TBevelCut::bvLowered);
    LabelCouleurClaire = libelle(GroupeCriteresAffichageAbsence, "LabelCouleurClaire", 24, 51, cle("EcnCriteresSelectionAbsRetCritereFaible"));
    PanelCouleurFoncee = panneau(GroupeCriteresAffichageAbsence, "PanelCouleurFoncee", TAlign::alNone, 0);
    PanelCouleurFoncee->SetBounds(144, 52, 12, 12);
    PanelCouleurFoncee->SetBevelOuter(TBevelCut::bvLowered);
    LabelCouleurFoncee = libelle(GroupeCriteresAffichageAbsence, "LabelCouleurFoncee", 160, 51, cle("EcnCriteresSelectionAbsRetCritereFort"));

    PanelChoixComptabilisation = panneau(PanelCriteresSelectionAbsRet, "PanelChoixComptabilisation", TAlign::alTop, 30);
    ComboChoixComptabilisation = ComboCriteresSelectionAbsRet(PanelChoixComptabilisation, "ComboChoixComptabilisation", QRect(4, 4, 240, 22));

    PanelBtnAffichageLigneColonne = panneau(PanelCriteresSelectionAbsRet, "PanelBtnAffichageLigneColonne", TAlign::alTop, 30);
    BtnAffichageLigneColonne = vcl::Child<TVyxSpeedButton>(PanelBtnAffichageLigneColonne, "BtnAffichageLigneColonne");
    BtnAffichageLigneColonne->SetBounds(4, 3, 26, 24);
    BtnAffichageLigneColonne->Flat = true;

    PanelChoixGenreFiliere = panneau(PanelCriteresSelectionAbsRet, "PanelChoixGenreFiliere", TAlign::alTop, 30);
    ComboChoixGenreFiliere = ComboCriteresSelectionAbsRet(PanelChoixGenreFiliere, "ComboChoixGenreFiliere", QRect(4, 4, 240, 22));

    // Aligned to the bottom, so it takes no part in the stacking of the top-aligned panels and is
    // absent from OrdonnerLignes.
    PanelLegendeTableau = panneau(PanelCriteresSelectionAbsRet, "PanelLegendeTableau", TAlign::alBottom, 104);
    GroupeLegendeTableau =
        GroupeCriteresSelectionAbsRetDans(PanelLegendeTableau, "GroupeLegendeTableau", QRect(2, 2, 285, 98), qcle("EcnCriteresSelectionAbsRetLegendeTableau"));
    const char* legende[4][2] = {{"EcnCriteresSelectionAbsRetLegendeAbsAvecMotif", "EcnCriteresSelectionAbsRetLegendeAbsAvecMotif2"},
                                 {"EcnCriteresSelectionAbsRetLegendeAbsSansMotif", "EcnCriteresSelectionAbsRetLegendeAbsSansMotif2"},
                                 {"EcnCriteresSelectionAbsRetLegendeRetard", "EcnCriteresSelectionAbsRetLegendeRetard2"},
                                 {"EcnCriteresSelectionAbsRetLegendeMultiple", "EcnCriteresSelectionAbsRetLegendeMultiple2"}};
    // The four lines stand 18 pixels apart, at 20, 38, 56 and 74. Their labels are not kept in
    // fields because their texts do not change afterwards.
    for (int i = 0; i < 4; ++i) {
        libelle(GroupeLegendeTableau, ("LabelLegendeLettre" + std::to_string(i + 1)).c_str(), 12, 20 + 18 * i, cle(legende[i][0]));
        libelle(GroupeLegendeTableau, ("LabelLegendeSens" + std::to_string(i + 1)).c_str(), 40, 20 + 18 * i, cle(legende[i][1]));
    }

    // The recap list lends these two to the host's title strip, lower and narrower than here: the
    // box and the choice follow their panel, centred in its height, the choice no wider than it.
    PanelCritereRA->OnPostResize = [this](vcl::TObject*) {
        // A panel 30 high and a box 20 high put the box at 5. The lower bound of 0 keeps the top
        // of the box visible in a panel lower than the box.
        CBRA->move(2, std::max(0, (PanelCritereRA->Height() - CBRA->height()) / 2));
    };
    PanelChoixComptabilisation->OnPostResize = [this](vcl::TObject*) {
        const int h = PanelChoixComptabilisation->Height();
        // A panel 200 wide gives a combo of 192, one of 300 stops at 240, and a very narrow one
        // still leaves 40. With a height of 30 the combo sits at 4.
        ComboChoixComptabilisation->setGeometry(4, std::max(0, (h - 22) / 2), std::clamp(PanelChoixComptabilisation->Width() - 8, 40, 240), 22);
    };
    // the stream-kind choice, lent to the same strip by the statistics per stream, likewise
    PanelChoixGenreFiliere->OnPostResize = [this](vcl::TObject*) {
        const int h = PanelChoixGenreFiliere->Height();
        ComboChoixGenreFiliere->setGeometry(4, std::max(0, (h - 22) / 2), std::clamp(PanelChoixGenreFiliere->Width() - 8, 40, 240), 22);
    };

    // These signals fire when the program changes a control as well as when the user does, but not
    // when the new state equals the old one. FormCreate depends on both facts.
    QObject::connect(CheckBoxDuree, &QCheckBox::toggled, this, [this](bool) { CheckBoxDureeClick(); });
    QObject::connect(CheckBoxNombre, &QCheckBox::toggled, this, [this](bool) { CheckBoxNombreClick(); });
    QObject::connect(CBDureeRetard, &QCheckBox::toggled, this, [this](bool) { CBDureeRetardClick(); });
    QObject::connect(CBCumulParClasse, &QCheckBox::toggled, this, [this](bool) { CBCumulParClasseClick(); });
    QObject::connect(CBRA, &QCheckBox::toggled, this, [this](bool) { CBRAClick(); });
    QObject::connect(ComboChoixGenreFiliere, &QComboBox::currentIndexChanged, this, [this](int) { ComboChoixGenreFiliereChange(); });
    QObject::connect(ComboChoixComptabilisation, &QComboBox::currentIndexChanged, this, [this](int) { ComboChoixComptabilisationChange(); });
    QObject::connect(ComboChoixStatut, &QComboBox::currentIndexChanged, this, [this](int) { ComboChoixStatutChange(); });
    QObject::connect(ComboChoixPourTaux, &QComboBox::currentIndexChanged, this, [this](int) { ComboChoixPourTauxChange(); });
    BtnAffichageLigneColonne->OnClick = [this](TObject*) { BtnAffichageLigneColonneClick(); };
    // All the pick-list buttons share one handler. Each lambda holds its own copy of the button
    // pointer, so it passes the tag of the button that was clicked.
    for (TVyxSpeedButton* b : {BtnSelectionClasses, BtnSelectionQualite, BtnSelectionChoix, BtnSelectionMotifsAbsence, BtnSelectionMotifsRetard})
        b->OnClick = [this, b](TObject*) { BtnSelectionClick(int(b->Tag)); };
    MinimumPrisEnCompte->OnExit = [this](TObject*) { MinimumPrisEnCompteExit(); };
    MinimumAbsence->OnExit = [this](TObject*) { MinimumAbsenceExit(); };
    OVCDureeRetard->OnExit = [this](TObject*) { OVCDureeRetardExit(); };

    // Stays at the end: it uses every control created above and counts on their handlers being
    // connected.
    FormCreate();
}

// Clearing the shared pointer here means that code still holding a reference to the criteria can
// tell that the panel has gone.
TFicheCriteresSelectionAbsRet::~TFicheCriteresSelectionAbsRet() { FormClose(); }

// Converts a stored mode to its place in the combo. With course hours offered, mode 1 is item 1;
// without them the first item is missing and mode 1 is item 0. A stored mode 0 then gives -1, so
// the combo shows nothing and its handler leaves the record alone.
int TFicheCriteresSelectionAbsRet::IndexComptabilisation(uint8_t mode) const {
    return offreHeuresCours_ ? int(mode) : int(mode) - 1;
}

// Loads the record of the current view into the controls. The order is: choose the record, fill
// the combos, show the rows, set the values, then measure the rows and lower the flag.
void TFicheCriteresSelectionAbsRet::FormCreate() {
    RemplissageCriteresEnCours = true;
    vue_ = VueStatAbsenceRetard();
    CriteresCourants = &InstanceDeLaVueCriteres(vue_);
    CriteresRecapAbsRet& c = *CriteresCourants;
    const bool cours = CompterCours() > 0;
    // Must be set before the counting combo is filled or read, because IndexComptabilisation and
    // the combo's handler both use it to convert between index and mode.
    offreHeuresCours_ = vue_ != kVueTauxFiliere && cours;
    // A choice the base no longer offers (its courses gone) falls back on the first one offered; the
    // stream view, which never offers course hours, leaves the record shared with the other views.
    if (!cours && c.ChoixPourTaux >= kTauxParProfesseur) c.ChoixPourTaux = kTauxParJour;
    if (!cours && c.Comptabilisation == kComptageHeuresCours) c.Comptabilisation = kComptageDJBrutes;

    {
        // Adding the first item to an empty combo selects it, and the handler would then write 0
        // over the stored choice. The blockers last to the end of this block.
        const QSignalBlocker b1(ComboChoixPourTaux), b2(ComboChoixComptabilisation), b3(ComboChoixStatut), b4(ComboChoixGenreFiliere);
        ComboChoixPourTaux->addItem(QCleCriteresSelectionAbsRet("EcnCriteresSelectionAbsRetJour"));
        ComboChoixPourTaux->addItem(QCleCriteresSelectionAbsRet("EcnCriteresSelectionAbsRetHeure"));
        // The index is stored as the kind of rate, so the items must stay in the order of the
        // kTaux values; the two that need courses come last and can be left out without shifting
        // the others.
        if (cours) {
            ComboChoixPourTaux->addItem(QCleCriteresSelectionAbsRet("EcnCriteresSelectionAbsRetProfesseur"));
            ComboChoixPourTaux->addItem(QCleCriteresSelectionAbsRet("EcnCriteresSelectionAbsRetMatiere"));
        }
        // Leaving this item out moves the others up by one, which offreHeuresCours_ makes up for
        // in both directions.
        if (offreHeuresCours_) ComboChoixComptabilisation->addItem(QCleCriteresSelectionAbsRet("EcnCriteresSelectionAbsRetHeuresCours"));
        for (const char* k : {"EcnCriteresSelectionAbsRetDJBrutes2", "EcnCriteresSelectionAbsRetDJCalc2", "EcnCriteresSelectionAbsRetDJBul2"})
            ComboChoixComptabilisation->addItem(QCleCriteresSelectionAbsRet(k));
        // The index is stored directly in GenreStatut, so the order of these keys is the order of
        // the kStatut values, starting with none.
        for (const char* k : {"EcnCriteresSelectionAbsRetAucun", "EcnCriteresSelectionAbsRetRecevable", "EcnCriteresSelectionAbsRetHorsEtab",
                              "EcnCriteresSelectionAbsRetSante"})
            ComboChoixStatut->addItem(QCleCriteresSelectionAbsRet(k));
        for (const char* k : {"TvlFiliereCollege", "TvlFiliereLycee", "TvlFiliereLyceeProfessionnel"})
            ComboChoixGenreFiliere->addItem(QCleCriteresSelectionAbsRet(k));
        // Starting from -1 makes each later setCurrentIndex a real change, even to 0, so the
        // handler runs and brings the dependent labels and rows up to date.
        ComboChoixPourTaux->setCurrentIndex(-1);
        ComboChoixComptabilisation->setCurrentIndex(-1);
        ComboChoixStatut->setCurrentIndex(-1);
        ComboChoixGenreFiliere->setCurrentIndex(-1);
    }

    // The row visibility is set before the values, because the handlers fired below measure the
    // rows that are visible.
    AppliquerLignesDeLaVue();

    CBRA->setChecked(c.NonReglesSeulement);
    ComboChoixPourTaux->setCurrentIndex(c.ChoixPourTaux);
    ComboChoixComptabilisation->setEnabled(true);
    ComboChoixComptabilisation->setVisible(true);
    // The same rule as in ComboChoixPourTauxChange, so the two must be kept in step: rates by
    // teacher or subject are counted in course hours, and the combo is greyed. The record is
    // corrected here, before the combo's index is worked out from it.
    if (VueTauxClasseCriteres(vue_) && c.ChoixPourTaux >= kTauxParProfesseur) {
        c.Comptabilisation = kComptageHeuresCours;
        ComboChoixComptabilisation->setEnabled(false);
    } else if (c.ChoixPourTaux == kTauxParHeure && vue_ == kVueTauxClasseAbs) {
        ComboChoixComptabilisation->setVisible(false);
    }

    CheckBoxDuree->setChecked(c.MinimumParAbsenceActif);
    // The views without class rows untick it, which clears cumulate by class in the record.
    const bool cumul = vue_ == kVueRecapListe || vue_ == kVueRecapRepas;
    CBCumulParClasse->setChecked(cumul && c.CumulParClasse);
    // A newly created box is already unticked, so setChecked(false) emits no signal and the record
    // has to be cleared directly.
    if (!cumul) c.CumulParClasse = false;
    CheckBoxNombre->setChecked(c.MinimumParEleveActif);
    CBDureeRetard->setChecked(c.MinimumRetardActif);
    // Set explicitly because an unticked box given false fires no handler, and the field would
    // stay enabled.
    MinimumPrisEnCompte->setEnabled(c.MinimumParAbsenceActif);
    MinimumPrisEnCompte->DefinirValeur(c.MinimumParAbsence);
    MinimumAbsence->setEnabled(c.MinimumParEleveActif);
    MinimumAbsence->DefinirValeur(c.MinimumParEleve);
    OVCDureeRetard->setEnabled(c.MinimumRetardActif);
    OVCDureeRetard->DefinirValeur(c.MinimumDureeRetard);

    ComboChoixGenreFiliere->setCurrentIndex(c.GenreFiliere);
    ComboChoixComptabilisation->setCurrentIndex(IndexComptabilisation(c.Comptabilisation));

    // Needed in addition to the handler's own call, since an index of -1 fires nothing and the
    // labels would not be set on that path.
    AfficherUniteMinimums();
    ComboChoixStatut->setCurrentIndex(c.GenreStatut);
    AfficherLegendeStatut();
    AfficherBoutonLigneColonne();
    AfficherLibelleChoix();
    // Measured after the last change of visibility, so the group has the height of the rows really
    // shown.
    AjusterHauteurCriteres();
    // From here on a change made by the user makes the host recompute; the filling itself has
    // asked for nothing.
    RemplissageCriteresEnCours = false;
    AfficherSelectionsCriteresRecapDans(*this, vue_);
}

// The form is freed before the next panel's is made, so the record it clears is its own.
void TFicheCriteresSelectionAbsRet::FormClose() { CriteresCourants = nullptr; }

// The rows of the view; views 6, 8 and 10 arrange the panel themselves, so none is shown for them.
void TFicheCriteresSelectionAbsRet::AppliquerLignesDeLaVue() {
    const uint8_t v = vue_;
    const bool v2 = v == kVueRecapListe, v3 = v == kVueRecapTableau, v4 = v == kVueRecapRepas;
    const bool v5 = v == kVueTauxClasseAbs, v7 = v == kVueTauxEtablissement, v9 = v == kVueTauxClasseRet;
    PanelChoixPourTaux->SetVisible(v5 || v9);
    PanelCritereRA->SetVisible(v2);
    PanelSelectionClasses->SetVisible(v2 || v3 || v4 || v5 || v9);
    // Matches the views for which FormCreate keeps the cumulate criterion; a view added here has
    // to be added there too.
    CBCumulParClasse->setVisible(v2 || v4);
    // The class-rate views show both the class row and this one at first;
    // MontrerLigneClasseOuChoix then keeps one of them.
    PanelSelectionRegime->SetVisible(v4);
    PanelSelectionChoix->SetVisible(v5 || v9);
    PanelSelectionMotifsAbsences->SetVisible(v2 || v3 || v5);
    // The minimums are expressed in half-days, so they have no meaning when absences are counted
    // in course hours. SuivreModeDansLaListe applies the same test when the mode changes.
    const bool minimums = v2 && CriteresCourants->Comptabilisation != kComptageHeuresCours;
    PanelSelectionMinimumAbsence->SetVisible(minimums);
    PanelSelectionMinimumAbsenceEleve->SetVisible(minimums);
    PanelSelectionMotifsRetards->SetVisible(v2 || v3 || v9);
    PanelDureeRetard->SetVisible(v2);
    PanelCriteresAffichageAbsence->SetVisible(v3);
    // In the establishment view this is the one panel left visible, because the criteria group has
    // no row for it.
    PanelChoixComptabilisation->SetVisible(v2 || v5 || v7);
    PanelChoixGenreFiliere->SetVisible(false);
    PanelBtnAffichageLigneColonne->SetVisible(v5 || v9);
    PanelLegendeTableau->SetVisible(v3);
    PanelGroupeCriteres->SetVisible(v2 || v3 || v4 || v5 || v9);
}

// Top-aligned rows are stacked in the order of their tops, and a row shown again keeps the top it
// had: the rows are let go, given tops far apart in the design order, then aligned again one by one,
// so that each comes after those before it.
namespace {
void OrdonnerLignesCriteresSelectionAbsRet(std::span<TVyxPanel* const> lignes) {
    for (TVyxPanel* p : lignes) p->SetAlign(TAlign::alNone);
    int haut = 0;
    for (TVyxPanel* p : lignes) p->SetTop(haut += 2000);
    for (TVyxPanel* p : lignes) p->SetAlign(TAlign::alTop);
}
} // namespace

// Stacks at two levels: the rows inside the group, then the panels of the form. The arrays are
// temporaries that live until each call returns, which is long enough because the spans are not
// kept.
void TFicheCriteresSelectionAbsRet::OrdonnerLignes() {
    OrdonnerLignesCriteresSelectionAbsRet(LignesDuGroupe());
    OrdonnerLignesCriteresSelectionAbsRet(std::array{PanelChoixPourTaux, PanelGroupeCriteres, PanelCriteresAffichageAbsence, PanelChoixComptabilisation,
                                                     PanelBtnAffichageLigneColonne, PanelChoixGenreFiliere});
}

// The order is that of the screen, from top to bottom. A new row must be added here, or it is
// neither stacked with the others nor counted in the height of the group.
std::array<TVyxPanel*, 8> TFicheCriteresSelectionAbsRet::LignesDuGroupe() const {
    return {PanelSelectionClasses,        PanelSelectionRegime,
            PanelSelectionChoix,          PanelSelectionMotifsAbsences,
            PanelSelectionMinimumAbsence, PanelSelectionMinimumAbsenceEleve,
            PanelSelectionMotifsRetards,  PanelDureeRetard};
}

// Must follow every change of visibility among the rows. The recap list in half-days shows 54 + 35
// + 68 + 88 + 30 + 42 = 317 pixels of rows, so the group is 337 high; in course hours the two
// minimum rows go and 161 remain, for a group of 181.
void TFicheCriteresSelectionAbsRet::AjusterHauteurCriteres() {
    int hauteur = 0;
    for (TVyxPanel* p : LignesDuGroupe())
        if (p->Visible()) hauteur += p->Height();
    PanelLignesCriteres->SetBounds(1, 16, 287, hauteur);
    // The 20 extra pixels are the 16 above the rows, where the title of the group is, and 4 below
    // them.
    GroupeCriteresSelectionAbsRet->setGeometry(2, 0, 289, hauteur + 20);
    PanelGroupeCriteres->SetHeight(hauteur + 20);
    OrdonnerLignes();
}

// In the class-rate views the line-or-column flag chooses between the class row (1) and the choice row (0).
void TFicheCriteresSelectionAbsRet::MontrerLigneClasseOuChoix() {
    if (!VueTauxClasseCriteres(vue_) || !CriteresCourants) return;
    const bool classes = CriteresCourants->LigneOuColonne == 1;
    PanelSelectionClasses->SetVisible(classes);
    PanelSelectionChoix->SetVisible(!classes);
}

// Shows or hides the rows that depend on the counting mode without touching the heights, so the
// caller has to run AjusterHauteurCriteres afterwards.
void TFicheCriteresSelectionAbsRet::SuivreModeDansLaListe() {
    if (vue_ != kVueRecapListe || !CriteresCourants) return;
    const bool minimums = CriteresCourants->Comptabilisation != kComptageHeuresCours;
    PanelSelectionMinimumAbsence->SetVisible(minimums);
    PanelSelectionMinimumAbsenceEleve->SetVisible(minimums);
    if (minimums) {
        PanelSelectionMotifsRetards->SetVisible(true);
        PanelDureeRetard->SetVisible(true);
    }
}

// While the form is being filled this writes back the value just read from the record, so nothing
// is lost. The field is greyed with its number kept, and ticking the box again brings the same
// minimum back.
void TFicheCriteresSelectionAbsRet::CheckBoxDureeClick() {
    if (!CriteresCourants) return;
    CriteresCourants->MinimumParAbsenceActif = CheckBoxDuree->isChecked();
    MinimumPrisEnCompte->setEnabled(CriteresCourants->MinimumParAbsenceActif);
    ActualiserSaufRemplissageCriteres(false);
}

void TFicheCriteresSelectionAbsRet::CheckBoxNombreClick() {
    if (!CriteresCourants) return;
    // The minimum per pupil has its own switch and field, independent of the minimum per absence,
    // so both can be active together.
    CriteresCourants->MinimumParEleveActif = CheckBoxNombre->isChecked();
    MinimumAbsence->setEnabled(CriteresCourants->MinimumParEleveActif);
    ActualiserSaufRemplissageCriteres(false);
}

void TFicheCriteresSelectionAbsRet::CBDureeRetardClick() {
    if (!CriteresCourants) return;
    CriteresCourants->MinimumRetardActif = CBDureeRetard->isChecked();
    OVCDureeRetard->setEnabled(CriteresCourants->MinimumRetardActif);
    ActualiserSaufRemplissageCriteres(false);
}

void TFicheCriteresSelectionAbsRet::CBCumulParClasseClick() {
    if (!CriteresCourants) return;
    CriteresCourants->CumulParClasse = CBCumulParClasse->isChecked();
    ActualiserSaufRemplissageCriteres(false);
}

void TFicheCriteresSelectionAbsRet::CBRAClick() {
    if (!CriteresCourants) return;
    CriteresCourants->NonReglesSeulement = CBRA->isChecked();
    // The argument chooses the host's refresh that also covers the establishment rates, as for the
    // counting mode and the stream kind.
    ActualiserSaufRemplissageCriteres(true);
}

void TFicheCriteresSelectionAbsRet::ComboChoixGenreFiliereChange() {
    // An empty combo has index -1, which would be stored as 255 once cut to a byte.
    if (!CriteresCourants || ComboChoixGenreFiliere->currentIndex() < 0) return;
    CriteresCourants->GenreFiliere = uint8_t(ComboChoixGenreFiliere->currentIndex());
    ActualiserSaufRemplissageCriteres(true);
}

void TFicheCriteresSelectionAbsRet::ComboChoixComptabilisationChange() {
    if (!CriteresCourants || ComboChoixComptabilisation->currentIndex() < 0) return;
    // The reverse of IndexComptabilisation: the first item is mode 0 when course hours are offered
    // and mode 1 when they are not.
    CriteresCourants->Comptabilisation = uint8_t(ComboChoixComptabilisation->currentIndex() + (offreHeuresCours_ ? 0 : 1));
    // The order counts: the rows follow the mode just stored, the height follows the rows, and the
    // host recomputes last, with the record and panel in agreement.
    SuivreModeDansLaListe();
    AjusterHauteurCriteres();
    AfficherUniteMinimums();
    ActualiserSaufRemplissageCriteres(true);
}

void TFicheCriteresSelectionAbsRet::ComboChoixStatutChange() {
    if (!CriteresCourants || ComboChoixStatut->currentIndex() < 0) return;
    CriteresCourants->GenreStatut = uint8_t(ComboChoixStatut->currentIndex());
    AfficherLegendeStatut();
    ActualiserSaufRemplissageCriteres(false);
}

// Changing the kind of rate also changes the title of the choice row, the set its button edits and
// whether the counting mode can be chosen. The host is asked to recompute once, at the end.
void TFicheCriteresSelectionAbsRet::ComboChoixPourTauxChange() {
    if (!CriteresCourants || ComboChoixPourTaux->currentIndex() < 0) return;
    CriteresRecapAbsRet& c = *CriteresCourants;
    c.ChoixPourTaux = uint8_t(ComboChoixPourTaux->currentIndex());
    AfficherLibelleChoix();
    if (c.ChoixPourTaux >= kTauxParProfesseur && VueTauxClasseCriteres(vue_)) {
        // The former value is saved because this handler also runs during FormCreate, where the
        // flag is already up; simply setting it to false afterwards would end the filling early.
        const bool avant = RemplissageCriteresEnCours;
        RemplissageCriteresEnCours = true;
        // Item 0 is course hours here, since teacher and subject rates are offered only when there
        // are courses. The change fires the combo's handler, whose own recomputing the flag holds
        // back.
        ComboChoixComptabilisation->setCurrentIndex(0);
        // Written directly as well, because a combo already at 0 fires no handler.
        c.Comptabilisation = kComptageHeuresCours;
        RemplissageCriteresEnCours = avant;
        ComboChoixComptabilisation->setVisible(true);
        ComboChoixComptabilisation->setEnabled(false);
    } else if (c.ChoixPourTaux == kTauxParHeure && vue_ == kVueTauxClasseAbs) {
        ComboChoixComptabilisation->setVisible(false);
    } else {
        ComboChoixComptabilisation->setVisible(true);
        ComboChoixComptabilisation->setEnabled(true);
    }
    ActualiserSaufRemplissageCriteres(false);
}

void TFicheCriteresSelectionAbsRet::BtnAffichageLigneColonneClick() {
    if (!CriteresCourants) return;
    // Flips between 0 and 1, the two values the flag takes here.
    CriteresCourants->LigneOuColonne = uint8_t(1 - CriteresCourants->LigneOuColonne);
    AfficherBoutonLigneColonne();
    ActualiserSaufRemplissageCriteres(false);
}

// Each case picks the set to edit, the texts and the function that fills the list; the common part
// below opens the list and, if it was validated, reads the ticks back into the set. The list is
// modal, so the record may change or go while it is open.
void TFicheCriteresSelectionAbsRet::BtnSelectionClick(int tag) {
    if (!CriteresCourants) return;
    CriteresRecapAbsRet& c = *CriteresCourants;
    // Points inside the current record, so it must not be used after the list closes until the
    // record is known to be the same one.
    LongSet* ensemble = nullptr;
    // The comment stays null for the two kinds of reason, and the list then gets an empty text.
    const char *titre = nullptr, *commentaire = nullptr, *colonne = nullptr;
    std::function<void(const LongSet&)> remplir;
    CelluleListeCriteres cellule = CelluleListeCriteres::Libelle;
    int largeur = 180;
    switch (tag) {
        case 0:
            ensemble = &c.Classes;
            titre = "EcnCriteresSelectionAbsRetSelectionClasses";
            commentaire = "EcnCriteresSelectionAbsRetSelectionCocherClasses";
            colonne = "EcnCriteresSelectionAbsRetClasse";
            remplir = [](const LongSet& e) { RemplirListeSelectionClasses(e, false); };
            break;
        case 1:
            ensemble = &c.Regimes;
            titre = "EcnCriteresSelectionAbsRetSelectionRegimes";
            commentaire = "EcnCriteresSelectionAbsRetSelectionCocherRegimes";
            colonne = "EcnCriteresSelectionAbsRetRegime";
            remplir = RemplirListeSelectionRegimes;
            break;
        case 2:
            // The choice button serves four sets, and the kind of rate says which one. A set left
            // aside keeps its content, so going back to days finds the same days ticked.
            switch (c.ChoixPourTaux) {
                case kTauxParJour:
                    ensemble = &c.Jours;
                    titre = "EcnCriteresSelectionAbsRetSelectionJours";
                    commentaire = "EcnCriteresSelectionAbsRetCocherJours";
                    colonne = "EcnCriteresSelectionAbsRetJour";
                    remplir = RemplirListeSelectionJours;
                    break;
                case kTauxParHeure:
                    ensemble = &c.Creneaux;
                    titre = "EcnCriteresSelectionAbsRetSelectionHeures";
                    commentaire = "EcnCriteresSelectionAbsRetCocherHeures";
                    colonne = "EcnCriteresSelectionAbsRetHeure";
                    remplir = RemplirListeSelectionHeures;
                    break;
                case kTauxParProfesseur:
                    ensemble = &c.Professeurs;
                    titre = "EcnCriteresSelectionAbsRetSelectionProfesseurs";
                    commentaire = "EcnCriteresSelectionAbsRetCocherProfesseurs";
                    colonne = "EcnCriteresSelectionAbsRetProfesseur";
                    remplir = [](const LongSet& e) { RemplirListeSelectionProfesseurs(e, false); };
                    break;
                default:
                    ensemble = &c.Matieres;
                    titre = "EcnCriteresSelectionAbsRetSelectionMatieres";
                    commentaire = "EcnCriteresSelectionAbsRetCocherMatieres";
                    colonne = "EcnCriteresSelectionAbsRetMatiere";
                    remplir = RemplirListeSelectionMatieres;
                    // Subjects have a colour, so their cells are drawn with the square; days,
                    // hours and teachers keep the plain label.
                    cellule = CelluleListeCriteres::Matiere;
                    break;
            }
            break;
        case 3:
            ensemble = &c.MotifsAbsence;
            titre = "EcnCriteresSelectionAbsRetSelectionMotifsAbsence";
            colonne = "EcnCriteresSelectionAbsRetMotifAbsence";
            remplir = RemplirListeSelectionMotifsAbsence;
            cellule = CelluleListeCriteres::Motif;
            // Wider than the 180 of the other lists, because the square and the code take the
            // first 60 pixels.
            largeur = 225;
            break;
        case 4:
            ensemble = &c.MotifsRetard;
            titre = "EcnCriteresSelectionAbsRetSelectionMotifsRetard";
            colonne = "EcnCriteresSelectionAbsRetMotifRetard";
            remplir = RemplirListeSelectionMotifsRetard;
            cellule = CelluleListeCriteres::Motif;
            largeur = 225;
            break;
        default:
            // Leaves before the selection table is created, so there is nothing to free on this
            // path.
            return;
    }
    // The table is created, filled, shown and then freed at the end, whether the list was
    // validated or not. The filling receives the current set so that its members start ticked.
    CreerTableListeSelection();
    remplir(*ensemble);
    const std::string titreColonne = CleCriteresSelectionAbsRet(colonne);
    // The lambda captures local variables by reference, which holds because this call returns only
    // once the list is closed.
    const int32_t r = OuvrirListeSelection(vcl::TPoint{100, 100}, CleCriteresSelectionAbsRet(titre),
                                           commentaire ? CleCriteresSelectionAbsRet(commentaire) : std::string(),
                                           [&] { ColonnesListeCriteres(titreColonne, largeur, cellule); }, nullptr, 4);
    // The set may have gone with the panel while the list was open (a base closed under it).
    const bool valide = r == vcl::mrOk && CriteresCourants == &c;
    if (valide) {
        // Only the address of the record has been compared so far, and the set is read from here
        // on. Chosen classes without a name are put aside before the ticks replace the set, then
        // added back, so validating the list does not drop them.
        const std::vector<uint32_t> sansNom = tag == 0 ? ClassesSansNomChoisiesRecap(*ensemble) : std::vector<uint32_t>{};
        RecupererCochesListeSelection(*ensemble);
        for (uint32_t classe : sansNom) LongSetAjouter(classe, *ensemble);
    }
    LibererTableListeSelection();
    if (valide) ActualiserStatAbsenceRetard(false);
}

// Runs after the field has settled its value, so a refused entry stores the former number again.
// The host recomputes at each exit, even when the number is the same.
void TFicheCriteresSelectionAbsRet::MinimumPrisEnCompteExit() {
    if (!CriteresCourants) return;
    // Keeps the low 16 bits; the field's own maximum of 99 is well inside that range.
    CriteresCourants->MinimumParAbsence = MinimumPrisEnCompte->Valeur() & 0xFFFF;
    ActualiserStatAbsenceRetard(false);
}

void TFicheCriteresSelectionAbsRet::MinimumAbsenceExit() {
    if (!CriteresCourants) return;
    CriteresCourants->MinimumParEleve = MinimumAbsence->Valeur() & 0xFFFF;
    ActualiserStatAbsenceRetard(false);
}

// The minimum length of a lateness goes up to 999, which also fits in the 16 bits kept.
void TFicheCriteresSelectionAbsRet::OVCDureeRetardExit() {
    if (!CriteresCourants) return;
    CriteresCourants->MinimumDureeRetard = OVCDureeRetard->Valeur() & 0xFFFF;
    ActualiserStatAbsenceRetard(false);
}

void TFicheCriteresSelectionAbsRet::AfficherUniteMinimums() {
    if (!CriteresCourants) return;
    const char* cle = nullptr;
    switch (CriteresCourants->Comptabilisation) {
        case kComptageDJBrutes: cle = "EcnCriteresSelectionAbsRetDJBrutes"; break;
        case kComptageDJCalculees: cle = "EcnCriteresSelectionAbsRetDJCalc"; break;
        case kComptageDJBulletin: cle = "EcnCriteresSelectionAbsRetDJBul"; break;
        // Course hours have no unit text, so the labels keep their last one; in the recap list the
        // rows that hold them are hidden in that mode.
        default: return;
    }
    LabelUniquementSuperieures3->SetCaption(CleCriteresSelectionAbsRet(cle));
    LabelUniquementEleves3->SetCaption(CleCriteresSelectionAbsRet(cle));
}

void TFicheCriteresSelectionAbsRet::AfficherLegendeStatut() {
    if (!CriteresCourants) return;
    // With no status chosen the samples take the colour of the panel and the texts are empty, so
    // nothing stands out in the legend.
    vcl::TColor claire = vcl::clBtnFace, foncee = vcl::clBtnFace;
    const char *texteClair = nullptr, *texteFonce = nullptr;
    switch (CriteresCourants->GenreStatut) {
        case kStatutRecevable:
            claire = vcl::clFuchsia, foncee = vcl::clPurple;
            texteClair = "EcnCriteresSelectionAbsRetRecevable", texteFonce = "EcnCriteresSelectionAbsRetNonRecevable";
            break;
        case kStatutHorsEtablissement:
            // The dark sample stands for the named status here and for health, while for
            // receivable the named status is the light one. The colour and the text of each side
            // must therefore be changed together.
            claire = vcl::clMaroon, foncee = vcl::clRed;
            texteClair = "EcnCriteresSelectionAbsRetDansEtab", texteFonce = "EcnCriteresSelectionAbsRetHorsEtab";
            break;
        case kStatutSante:
            claire = vcl::clLime, foncee = vcl::clGreen;
            texteClair = "EcnCriteresSelectionAbsRetNonSante", texteFonce = "EcnCriteresSelectionAbsRetSante";
            break;
        default: break;
    }
    PanelCouleurClaire->SetColor(claire);
    PanelCouleurFoncee->SetColor(foncee);
    LabelCouleurClaire->SetCaption(texteClair ? CleCriteresSelectionAbsRet(texteClair) : std::string());
    LabelCouleurFoncee->SetCaption(texteFonce ? CleCriteresSelectionAbsRet(texteFonce) : std::string());
}

void TFicheCriteresSelectionAbsRet::AfficherBoutonLigneColonne() {
    if (!CriteresCourants) return;
    const bool enColonne = CriteresCourants->LigneOuColonne == 0;
    // No picture resources of their own: the style's arrows say which way the rates are laid.
    const QIcon icone = QApplication::style()->standardIcon(enColonne ? QStyle::SP_ArrowDown : QStyle::SP_ArrowRight);
    BtnAffichageLigneColonne->SetGlyph(icone.pixmap(16, 16).toImage());
    BtnAffichageLigneColonne->SetHint(
        CleCriteresSelectionAbsRet(enColonne ? "EcnCriteresSelectionAbsRetEnColonne" : "EcnCriteresSelectionAbsRetEnLigne"));
    // In these views the flag also changes which row is shown, so the group is measured again
    // right after.
    if (VueTauxClasseCriteres(vue_)) {
        MontrerLigneClasseOuChoix();
        AjusterHauteurCriteres();
    }
}

void TFicheCriteresSelectionAbsRet::AfficherLibelleChoix() {
    if (!CriteresCourants) return;
    static const char* const kCles[4] = {"EcnCriteresSelectionAbsRetJours", "EcnCriteresSelectionAbsRetHeures", "EcnCriteresSelectionAbsRetProf",
                                         "EcnCriteresSelectionAbsRetMatieres"};
    // The mask keeps the index within the four keys whatever byte the record holds. The keys
    // follow the order of the items in ComboChoixPourTaux.
    LabelChoix->SetCaption(CleCriteresSelectionAbsRet(kCles[CriteresCourants->ChoixPourTaux & 3]));
}

void AfficherCriteresSelectionAbsRet(QWidget* hote) { ecranCriteresSelectionAbsRet.Afficher(hote, 0); }
void RetirerCriteresSelectionAbsRet() { ecranCriteresSelectionAbsRet.Retirer(); }
// The result can be null and may stop being valid when the panel is withdrawn, so callers ask
// again each time rather than keeping it.
TFicheCriteresSelectionAbsRet* FicheCriteresSelectionAbsRet() {
    return ancreCriteresSelectionAbsRet ? ficheCriteresSelectionAbsRet : nullptr;
}

// Does nothing when the panel is not docked. The summaries are worked out again from the recaps'
// record, so it can be called after any change to the sets or to the tables behind them.
void AfficherSelectionsCriteresRecap(uint8_t vue) {
    if (TFicheCriteresSelectionAbsRet* f = FicheCriteresSelectionAbsRet()) AfficherSelectionsCriteresRecapDans(*f, vue);
}

// Has nothing to prepare, since the docking object is set up during static initialisation.
void InitialiserCriteresSelectionAbsRet() {}
void FinaliserCriteresSelectionAbsRet() { ecranCriteresSelectionAbsRet.Finaliser(); }

} // namespace tvl
