// The report-card print dialog.
#include "marks/bulletins/ParamImpListeBulletin.h"

#include <QAbstractButton>
#include <QFont>
#include <QFontInfo>
#include <QGuiApplication>
#include <QKeySequence>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QShortcut>
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <vector>

#include "controls/AdministrationPourEcrans.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/VclDialogue.h"
#include "controls/VclSaisie.h"
#include "marks/bulletins/ImpressionBulletins.h"
#include "marks/bulletins/LanceurBulletins.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Builder.h"
#include "platform/vcl/Graphics.h"
#include "print/device/ApercuImpression.h"
#include "print/device/CanvasDestination.h"
#include "print/device/CourrielBulletin.h"
#include "print/device/DestinatairesBulletin.h"
#include "print/device/UtilitairesImpression.h"
#include "print/device/VyxPrinter.h"
#include "print/dialogs/SortiePdf.h"
#include "print/options/ParamImpBulletin.h"
#include "recordstore/Stockage.h"
#include "tables/notes/TvlBulletin.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlGroupe.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/personnes/TvlRelationGroupeEleve.h"

namespace tvl {

using namespace vcl;

namespace {

// Full client height in pixels. The button row sits at 542 and is 25 high, so it ends at 567, just
// inside.
constexpr int kHauteurFiche = 575;
// Height taken off in kModePrepare, where the printer panel and the choice of cards are hidden:
// 575 - 170 = 405. FormShow lifts the buttons by 165, so they end at 377 + 25 = 402; the two
// figures must change together.
constexpr int kReductionPrepare = 170;

std::string T_ParamImpListeBulletin(const char* cle) { return TraduireCle(cle); }
// " ", the key's text, " ": the caption of a group box.
QString CadreParamImpListeBulletin(const char* cle) { return AnsiToQString(" " + T_ParamImpListeBulletin(cle) + " "); }

// With automatic sizing off, the caption cannot change the label's width, which the column
// arithmetic of AjusterLargeurs counts on. As in the other helpers here, the Qt parent owns the
// new control and the caller just keeps a pointer.
TLabel* LibelleFixe(QWidget* parent, const char* nom, int l, int t, int w, const std::string& texte) {
    auto* e = new TLabel(parent);
    e->SetName(nom);
    e->SetAutoSize(false);
    e->SetBounds(l, t, w, 16);
    e->SetCaption(texte);
    return e;
}
// `cle` is a translation key, not the text itself. The box gets no handler here: the constructor
// connects it later, or FormClose reads it when the dialog closes.
TCheckBox* CaseACocher(QWidget* parent, const char* nom, int l, int t, int w, const char* cle) {
    auto* c = new TCheckBox(parent);
    c->SetName(nom);
    c->SetBounds(l, t, w, 18);
    c->SetCaption(T_ParamImpListeBulletin(cle));
    return c;
}
// Created without a text, because the radios' captions carry counts that are known only at the end
// of the constructor. Radio buttons under one parent exclude each other in Qt, so checking one
// unchecks its siblings.
QRadioButton* BoutonRadio(QWidget* parent, const char* nom, int l, int t, int w) {
    auto* r = new QRadioButton(parent);
    r->setObjectName(nom);
    r->setGeometry(l, t, w, 18);
    return r;
}
QGroupBox* CadreGroupe(QWidget* parent, const char* nom, int l, int t, int w, int h, const QString& titre) {
    auto* g = new QGroupBox(titre, parent);
    g->setObjectName(nom);
    g->setGeometry(l, t, w, h);
    return g;
}
// Each item is the plain decimal text of its number. SelectionnerNombre searches that text and
// NombreParamImpListeBulletin reads it back, so a unit or padding added here would break both.
QComboBox* ListeNombres(QWidget* parent, const char* nom, int l, int t, int w, const std::vector<int>& valeurs) {
    auto* c = new QComboBox(parent);
    c->setObjectName(nom);
    c->setGeometry(l, t, w, 22);
    for (int v : valeurs) c->addItem(QString::number(v));
    return c;
}
TButton* BoutonFiche(QWidget* parent, const char* nom, int l, int t, int w, const std::string& texte) {
    auto* b = new TButton(parent);
    b->SetName(nom);
    b->SetBounds(l, t, w, 25);
    b->SetCaption(texte);
    return b;
}
// Both bounds are included when the step lands on them: Pas(6, 30, 2) gives the 13 values 6, 8 ...
// 30. The step must be positive, or the loop would not advance towards `a`.
std::vector<int> Pas(int de, int a, int pas) {
    std::vector<int> v;
    for (int i = de; i <= a; i += pas) v.push_back(i);
    return v;
}

// The item whose text is the number; else the item at index 9 (none when the list is shorter).
void SelectionnerNombre(QComboBox* c, int32_t n) {
    // Showing a stored value is not a choice by the user, so the list stays silent while its index
    // is moved.
    const QSignalBlocker bloque(c);
    const int i = c->findText(QString::number(n));
    // The fallback depends on the list: in the minimum heights index 9 is 24, in the maximum
    // heights it is 26, while the type sizes 5 to 10 have six items and show nothing for an
    // unknown size.
    c->setCurrentIndex(i >= 0 ? i : (c->count() > 9 ? 9 : -1));
}

// Gives 0 when no item is selected, since an empty text does not convert.
int NombreParamImpListeBulletin(const QComboBox* c) { return c->currentText().toInt(); }

// Rounds to the nearest, halves to the even neighbour.
int32_t ArrondiPair(double x) { return static_cast<int32_t>(std::nearbyint(x)); }

// The gap between the smallest and the largest cell height for a height n: Round(n / 2) div 2.
int32_t Ecart(int32_t n) { return ArrondiPair(n * 0.5) / 2; }

// The text of a margin in millimetres: "12" is 120, "2.5" and "2,5" are 25.
int32_t MargeDepuisTexte(const std::string& texte) {
    // Point and comma are both accepted as the decimal separator; the first one found splits the
    // text.
    const size_t sep = texte.find_first_of(".,");
    // Characters other than digits are skipped rather than refused, because the validator lets
    // spaces through: " 2" reads as 2, and an empty text as 0.
    auto entier = [](const std::string& s) {
        int32_t v = 0;
        for (char c : s)
            if (c >= '0' && c <= '9') v = v * 10 + (c - '0');
        return v;
    };
    // Without a separator the text holds whole units, so it is scaled by ten: "1" gives 10, the
    // same as "1.0".
    if (sep == std::string::npos) return entier(texte) * 10;
    const std::string apres = texte.substr(sep + 1);
    // A single decimal counts. "2." gives 20 because the missing digit is taken as 0, and ".5"
    // gives 5 because the empty whole part is 0.
    const int32_t chiffre = !apres.empty() && apres[0] >= '0' && apres[0] <= '9' ? apres[0] - '0' : 0;
    return entier(texte.substr(0, sep)) * 10 + chiffre;
}
// The inverse of MargeDepuisTexte for values of zero or more: 25 gives "2.5" and 7 gives "0.7".
// The separator written is a point, whichever one was typed.
std::string TexteMarge(int32_t mm) { return std::to_string(mm / 10) + "." + std::to_string(mm % 10); }

// "\r\n" between the lines as the block keeps them, never at the end; at most 1024 characters.
std::string TexteEnteteEmail(const std::string& memo) {
    // Example: "a\nb\n\n" becomes "a\r\nb\r\n\r\n", then the loop below takes off two line ends
    // and leaves "a\r\nb".
    std::string t;
    for (char c : memo) {
        // Existing carriage returns are dropped first and one is put back before each line feed,
        // so a text that already has "\r\n" does not end up with two.
        if (c == '\r') continue;
        if (c == '\n') t += '\r';
        t += c;
    }
    while (t.size() >= 2 && t.compare(t.size() - 2, 2, "\r\n") == 0) t.resize(t.size() - 2);
    // One character less than the block, so that EnteteEmailChange can copy the result and still
    // leave a terminating zero.
    if (t.size() > kLongueurEnteteEmail - 1) t.resize(kLongueurEnteteEmail - 1);
    return t;
}
// Turns the stored block back into memo text, with line feeds alone between the lines.
// TexteEnteteEmail does the reverse when the memo changes.
std::string TexteMemo(const char* champ) {
    std::string t;
    // The bound is tested before the character is read, so a block filled to its end without a
    // zero is not read past.
    for (size_t i = 0; i < kLongueurEnteteEmail && champ[i]; ++i)
        if (champ[i] != '\r') t += champ[i];
    return t;
}

// Returns the stored margin itself, not a copy, so MargeChange can assign through it. The slot
// belongs to the layout current at the time of the call; the reference should not be kept across a
// change of MiseEnPageCourante.
int32_t& MargeDuCote(int cote) {
    const uint8_t l = MiseEnPageCourante;
    switch (cote) {
        case 0: return ParamImpBulletin.MargeHaut[l];
        case 1: return ParamImpBulletin.MargeBas[l];
        case 2: return ParamImpBulletin.MargeGauche[l];
        default: return ParamImpBulletin.MargeDroite[l];
    }
}
// Same order as the cases of MargeDuCote and the field arrays in the constructor and MargeChange:
// top, bottom, left, right. A side's number indexes all of them, so reordering one would show or
// store the wrong side.
constexpr const char* kAlertesMarges[] = {"EcnPrBulAlerteHaut", "EcnPrBulAlerteBas", "EcnPrBulAlerteGauche", "EcnPrBulAlerteDroite"};

} // namespace

// `choix` has the values of Demande.ChoixEleves: 0 the selected pupils, 1 those of the selected
// classes or groups, anything else the whole. The constructor uses the three counts both in the
// radios' captions and to decide which radios can be used.
uint32_t CompterElevesAImprimer(const SelectionBulletinsImpression& s, uint8_t choix) {
    if (choix == 0) return uint32_t(s.Eleves.size());
    if (choix == 1) return s.GenreRessource == kRessourceGroupes ? CompterElevesGroupes(true) : CompterElevesClasses(true);
    // The whole is counted by classes even when the resource shown is groups.
    return CompterElevesClasses(false);
}

// Counts the cards of the class and blank choices, which go by class or group and not by pupil.
uint32_t CompterClassesSelectionnees(const SelectionBulletinsImpression& s) {
    return uint32_t(s.GenreRessource == kRessourceGroupes ? s.Groupes.size() : s.Classes.size());
}

// The page set-up sheet's three columns as wide as their longest caption in the type this machine
// draws, and the dialog as wide as they need (never narrower than drawn): in a wider type than the
// one they were drawn for, the captions were cut ("appréciatio", "Aucun duplicata ne se").
void TFicheParamImpListeBulletin::AjusterLargeurs() {
    // Measures the caption with the label's own font and adds 4 pixels of slack. The labels have
    // fixed bounds, so their current width says nothing about the room the text needs.
    auto libelle = [](TLabel* l) {
        TCanvas c;
        c.Font.Assign(l->Font());
        return c.TextWidth(l->Caption()) + 4;
    };
    // For boxes the size hint is used instead, as it counts the tick square and its spacing along
    // with the text.
    auto caseLargeur = [](QAbstractButton* c) { return c->sizeHint().width() + 2; };
    // The widths as drawn serve as lower limits, so the columns can grow but not shrink.
    int c1 = 186, c2 = 186, c3 = 190;
    // Left edge, caption, gap, the 44-pixel list and right edge. A caption measured at 154 gives 6
    // + 154 + 2 + 44 + 6 = 212, and the label set below gets 212 - 6 - 44 - 8 = 154, exactly what
    // it needs.
    for (TLabel* l : {TailleSt, TailleComm}) c1 = std::max(c1, 6 + libelle(l) + 2 + 44 + 6);
    for (QAbstractButton* c : std::initializer_list<QAbstractButton*>{CBNomAvantPrenom, CBFormatEnveloppe, CBPays, CBNomEleveAvantPrenom})
        c2 = std::max(c2, 6 + caseLargeur(c) + 4);
    for (QAbstractButton* c : std::initializer_list<QAbstractButton*>{CBSupprimerEspaces, CBRemonterPied, CBGriserFond, CBAucunDuplicata,
                                                                      CBMoyenneGeneraleEnGras, CBImprimerLibelleLongMatiere, CBTracerLignes})
        c3 = std::max(c3, 6 + caseLargeur(c) + 4);
    // The footer box shares its line with the footer text panel, which must keep at least 96
    // pixels; this line can therefore need more room than the longest caption of the column.
    c3 = std::max(c3, 6 + caseLargeur(CBPiedsDePage) + 2 + 96 + 6);
    // With the columns as drawn, x2 = 4 + 186 + 4 = 194 and x3 = 194 + 186 + 4 = 384: the
    // positions the constructor gave. The sheet then needs 384 + 190 + 4 + 6 = 584, its smallest
    // width.
    const int x2 = 4 + c1 + 4, x3 = x2 + c2 + 4;
    // the sheet's frame takes a few pixels each side
    const int onglet = std::max(584, x3 + c3 + 4 + 6);
    // The sheet starts 5 pixels from the left edge, and the same is left on the right: 584 gives a
    // dialog of 594.
    const int fiche = onglet + 10;

    Polices->setGeometry(4, 2, c1, Polices->height());
    NomDuFont->setGeometry(6, 16, c1 - 12, 22);
    TailleSt->SetBounds(6, 42, c1 - 6 - 44 - 8, 16);
    TailleStandard->setGeometry(c1 - 6 - 44, 40, 44, 22);
    TailleComm->SetBounds(6, 62, c1 - 6 - 44 - 8, 16);
    TailleCommentaire->setGeometry(c1 - 6 - 44, 59, 44, 22);
    // The frame alone is widened; the four margin fields inside keep their places.
    Marges->setGeometry(4, Marges->y(), c1, Marges->height());
    for (QGroupBox* g : {GroupBoxTailles, GBOptions, GroupBox1}) g->setGeometry(x2, g->y(), c2, g->height());
    for (QWidget* w : std::initializer_list<QWidget*>{CBNomAvantPrenom, CBFormatEnveloppe, CBPays, LabelMessageAdresse, CBNomEleveAvantPrenom})
        w->setGeometry(w->x(), w->y(), c2 - 10, w->height());
    for (QGroupBox* g : {GroupBoxEspacesInutilises, GroupBoxPied}) g->setGeometry(x3, g->y(), c3, g->height());
    for (QWidget* w : std::initializer_list<QWidget*>{CBSupprimerEspaces, CBRemonterPied, CBGriserFond, CBAucunDuplicata, CBMoyenneGeneraleEnGras,
                                                      CBImprimerLibelleLongMatiere, CBTracerLignes})
        w->setGeometry(w->x(), w->y(), c3 - 10, w->height());
    CBPiedsDePage->SetBounds(6, 14, caseLargeur(CBPiedsDePage), 18);
    // The panel takes what the box leaves. At the smallest c3 the caption allows, which is the
    // box's width + 110, this comes to 96.
    PanelPiedDePage->SetBounds(8 + caseLargeur(CBPiedsDePage), 13, c3 - 14 - caseLargeur(CBPiedsDePage), 20);
    // At the smallest width the constructor's bounds already fit, so the printer panel, the groups
    // above and the e-mail sheet are left alone.
    if (onglet == 584) return;

    // the rest of the dialog follows the sheet's width
    SetBounds(Left(), Top(), fiche, Height());
    PanelImp->SetBounds(0, 0, fiche, PanelImp->Height());
    for (QWidget* w : std::initializer_list<QWidget*>{VyxPanel5, GroupBoxChoix, GroupBoxDestinataires, OngletImpBulletin})
        w->setGeometry(w->x(), w->y(), onglet, w->height());
    // The offsets below are the constructor's positions measured from the right edge, which keeps
    // these controls right-aligned: 584 - 92 = 492 for the button, then 492 - 157 = 335 for the
    // label and 492 - 52 = 440 for the list.
    BtnConfig->SetBounds(onglet - 92, BtnConfig->Top(), BtnConfig->Width(), BtnConfig->Height());
    Label1->SetBounds(BtnConfig->Left() - 157, Label1->Top(), Label1->Width(), Label1->Height());
    ComboBoxNumCopies->setGeometry(BtnConfig->Left() - 52, ComboBoxNumCopies->y(), ComboBoxNumCopies->width(), ComboBoxNumCopies->height());
    // The same offsets hold on the e-mail sheet: 584 - 14 = 570 for the groups and 584 - 26 = 558
    // for the memos inside them.
    for (QGroupBox* g : {GroupBoxEnteteEmail, GroupBoxEnteteEmailMaitreDeStage}) g->setGeometry(g->x(), g->y(), onglet - 14, g->height());
    for (TMemo* m : {MemoEnteteEmail, MemoEnteteEmailMaitreDeStage}) m->SetBounds(6, 16, onglet - 26, 58);
    BtnAnnuler->SetBounds(fiche - 116, BtnAnnuler->Top(), BtnAnnuler->Width(), BtnAnnuler->Height());
}

TFicheParamImpListeBulletin::TFicheParamImpListeBulletin(QWidget* owner, DemandeImpressionBulletins& demande, int32_t mode,
                                                         uint8_t seulementSelection, uint32_t eleve)
    : TForm(owner), Demande(demande), Mode(mode), SeulementSelection(seulementSelection), Eleve(eleve) {
    // The constructor works in a fixed order: it creates the controls, fits the widths, connects
    // the handlers, then sets the state from the request and the stored options. Outside the
    // interactive mode it ends by running a button's handler itself.
    SetName("FicheParamImpListeBulletin");
    SetCaption("Impression des bulletins");
    SetBorderStyle(TFormBorderStyle::bsDialog);
    Position = TPosition::poScreenCenter;
    SetBounds(0, 0, 594, kHauteurFiche);
    setFont(QFont("MS Sans Serif", 8));
    PanelImp = vcl::Child<TVyxPanel>(this, "PanelImp");
    PanelImp->SetBevelOuter(TBevelCut::bvNone);
    PanelImp->SetBounds(0, 0, 594, kHauteurFiche);

    // printer panel
    VyxPanel5 = vcl::Child<TVyxPanel>(PanelImp, "VyxPanel5");
    VyxPanel5->SetBevelOuter(TBevelCut::bvLowered);
    VyxPanel5->SetBounds(5, 5, 584, 40);
    LabelImprimante = LibelleFixe(VyxPanel5, "LabelImprimante", 6, 3, 70, "Imprimante :");
    LabelImprimante1 = LibelleFixe(VyxPanel5, "LabelImprimante1", 80, 3, 250, "");
    LabelFormat = LibelleFixe(VyxPanel5, "LabelFormat", 6, 20, 70, "Format :");
    LabelFormat1 = LibelleFixe(VyxPanel5, "LabelFormat1", 80, 20, 250, "");
    Label1 = LibelleFixe(VyxPanel5, "Label1", 335, 11, 105, "Nombre de copies :");
    // One item for each number from 1 to 50, so the index is the number of copies less one;
    // FormActivate and BtnConfigClick select by that index.
    ComboBoxNumCopies = ListeNombres(VyxPanel5, "ComboBoxNumCopies", 440, 9, 45, Pas(1, 50, 1));
    BtnConfig = BoutonFiche(VyxPanel5, "BtnConfig", 492, 7, 86, "Configuration");

    // the choice of cards
    GroupBoxChoix = CadreGroupe(PanelImp, "GroupBoxChoix", 5, 50, 584, 125, AnsiToQString(" Imprimer les \xE9l\xE8ves "));
    RadioBtnSelection = BoutonRadio(GroupBoxChoix, "RadioBtnSelection", 10, 18, 280);
    RadioBtnExtraction = BoutonRadio(GroupBoxChoix, "RadioBtnExtraction", 10, 38, 280);
    RadioBtnTotalite = BoutonRadio(GroupBoxChoix, "RadioBtnTotalite", 10, 58, 280);
    RadioBtnImpBulletinClasse = BoutonRadio(GroupBoxChoix, "RadioBtnImpBulletinClasse", 10, 78, 280);
    RadioBtnImpBulletinVierge = BoutonRadio(GroupBoxChoix, "RadioBtnImpBulletinVierge", 10, 98, 280);
    // Checked before any handler is connected. The request is not touched by it; the choice that
    // counts is made further down through Choisir.
    RadioBtnExtraction->setChecked(true);
    CheckBoxBulletinClasse = CaseACocher(GroupBoxChoix, "CheckBoxBulletinClasse", 300, 18, 280, "EcnPrBulJoindreBulletinClasse");
    CheckBoxReleveAvecBulletin = CaseACocher(GroupBoxChoix, "CheckBoxReleveAvecBulletin", 300, 40, 280, "EcnPrBulReleveAvecBulletin");
    LabelAvecLesParametres = LibelleFixe(GroupBoxChoix, "LabelAvecLesParametres", 318, 58, 260, T_ParamImpListeBulletin("EcnPrBulAvecLesParametres"));
    LabelAvecLesParametres->SetWordWrap(true);
    LabelAvecLesParametres->SetHeight(30);

    // recipients
    GroupBoxDestinataires = CadreGroupe(PanelImp, "GroupBoxDestinataires", 5, 180, 584, 150, CadreParamImpListeBulletin("EcnPrBulChoixDestinataires"));
    CBDestResponsables = CaseACocher(GroupBoxDestinataires, "CBDestResponsables", 10, 22, 250, "EcnPrBulDestResponsables");
    CBDestMaitreDeStage = CaseACocher(GroupBoxDestinataires, "CBDestMaitreDeStage", 10, 46, 250, "EcnPrBulDestMaitreDeStage");
    CBDestEtablissement = CaseACocher(GroupBoxDestinataires, "CBDestEtablissement", 10, 70, 250, "EcnPrBulDestEtablissement");

    // pages
    OngletImpBulletin = vcl::Child<QTabWidget>(PanelImp, "OngletImpBulletin").Bounds(5, 340, 584, 195);
    // many boxes on a small page: a smaller type
    OngletImpBulletin->setFont(QFont("MS Sans Serif", 7));
    // Created without a parent because addTab takes the page over and gives it one.
    TabMiseEnPage = vcl::Child<QWidget>(nullptr, "TabMiseEnPage");
    TabEmail = vcl::Child<QWidget>(nullptr, "TabEmail");
    // The order of the two addTab calls fixes the indexes used below: 0 for the page set-up, 1 for
    // the e-mail sheet that is hidden without the right to send.
    OngletImpBulletin->addTab(TabMiseEnPage, AnsiToQString(T_ParamImpListeBulletin("EcnPrBulMiseEnPage")));
    OngletImpBulletin->addTab(TabEmail, AnsiToQString(T_ParamImpListeBulletin("EcnPrBulParametresEmail")));

    Polices = CadreGroupe(TabMiseEnPage, "Polices", 4, 2, 186, 82, CadreParamImpListeBulletin("TvlConstPolice"));
    NomDuFont = vcl::Child<QComboBox>(Polices, "NomDuFont").Bounds(6, 16, 174, 22);
    TailleSt = LibelleFixe(Polices, "TailleSt", 6, 42, 128, T_ParamImpListeBulletin("EcnPrBulTaileSt"));
    TailleStandard = ListeNombres(Polices, "TailleStandard", 136, 40, 44, Pas(5, 10, 1));
    TailleComm = LibelleFixe(Polices, "TailleComm", 6, 62, 128, T_ParamImpListeBulletin("EcnPrBulTaileComm"));
    TailleCommentaire = ListeNombres(Polices, "TailleCommentaire", 136, 59, 44, Pas(5, 10, 1));

    Marges = CadreGroupe(TabMiseEnPage, "Marges", 4, 86, 186, 80, CadreParamImpListeBulletin("TvlConstMargesCm"));
    // Up to two digits or spaces, then optionally a separator and one decimal: "2,5" and "1."
    // pass, "100" does not. An empty field passes too and is stored as a margin of 0.
    const auto validateur = new QRegularExpressionValidator(QRegularExpression("[0-9 ]{0,2}([.,][0-9]?)?"), this);
    auto marge = [&](const char* nomLibelle, const char* cle, const char* nomChamp, int l, int t, TLabel*& libelle) {
        // The label goes out through the reference parameter and the field is the return value, so
        // one call sets both members. The label sits 3 pixels lower to line up with the text in
        // the taller field.
        libelle = LibelleFixe(Marges, nomLibelle, l, t + 3, 50, T_ParamImpListeBulletin(cle) + " :");
        auto* e = new QLineEdit(Marges);
        e->setObjectName(nomChamp);
        e->setGeometry(l + 50, t, 38, 22);
        e->setValidator(validateur);
        return e;
    };
    MaskEditHaut = marge("LabelHaut", "TvlConstHaut", "MaskEditHaut", 4, 18, LabelHaut);
    MaskEditBas = marge("LabelBas", "TvlConstBas", "MaskEditBas", 4, 46, LabelBas);
    MaskEditGauche = marge("LabelGauche", "TvlConstGauche", "MaskEditGauche", 94, 18, LabelGauche);
    MaskEditDroite = marge("LabelDroite", "TvlConstDroite", "MaskEditDroite", 94, 46, LabelDroite);

    GroupBoxTailles = CadreGroupe(TabMiseEnPage, "GroupBoxTailles", 194, 2, 186, 46, CadreParamImpListeBulletin("EcnPrBulHauteurCellule"));
    // The bounds of the two height lists go together: for every minimum from 6 to 30 the smallest
    // maximum that TailleMinChange computes is an item of the second list, and TailleMaxChange
    // finds its result in the first. Changing a range or a step calls for checking both.
    ComboBoxTailleMin = ListeNombres(GroupBoxTailles, "ComboBoxTailleMin", 10, 18, 70, Pas(6, 30, 2));
    ComboBoxTailleMax = ListeNombres(GroupBoxTailles, "ComboBoxTailleMax", 100, 18, 70, Pas(8, 40, 2));

    GBOptions = CadreGroupe(TabMiseEnPage, "GBOptions", 194, 50, 186, 78, CadreParamImpListeBulletin("EcnPrBulFenetreAdresse"));
    CBNomAvantPrenom = CaseACocher(GBOptions, "CBNomAvantPrenom", 6, 16, 176, "EcnPrBulNomAvantPrenom");
    CBFormatEnveloppe = CaseACocher(GBOptions, "CBFormatEnveloppe", 6, 35, 176, "EcnPrBulFormatEnveloppe");
    CBPays = CaseACocher(GBOptions, "CBPays", 6, 54, 176, "EcnPrBulImprimerLePays");
    // Takes the same place as CBPays, so the two are not meant to be visible together; the message
    // starts hidden.
    LabelMessageAdresse = LibelleFixe(GBOptions, "LabelMessageAdresse", 6, 54, 176, T_ParamImpListeBulletin("EcnPrBulAdresseNonImprimable"));
    LabelMessageAdresse->Hide();

    GroupBox1 = CadreGroupe(TabMiseEnPage, "GroupBox1", 194, 130, 186, 38, CadreParamImpListeBulletin("EcnPrBulEnteteEleve"));
    CBNomEleveAvantPrenom = CaseACocher(GroupBox1, "CBNomEleveAvantPrenom", 6, 15, 176, "EcnPrBulNomEleveAvantPrenom");

    GroupBoxEspacesInutilises = CadreGroupe(TabMiseEnPage, "GroupBoxEspacesInutilises", 384, 2, 190, 110, CadreParamImpListeBulletin("EcnPrBulCorpsBulletin"));
    CBSupprimerEspaces = CaseACocher(GroupBoxEspacesInutilises, "CBSupprimerEspaces", 6, 14, 180, "EcnPrBulSupprimerEspaces");
    CBRemonterPied = CaseACocher(GroupBoxEspacesInutilises, "CBRemonterPied", 6, 30, 180, "EcnPrBulRemonterPied");
    CBGriserFond = CaseACocher(GroupBoxEspacesInutilises, "CBGriserFond", 6, 46, 180, "EcnPrBulGriserFond");
    CBAucunDuplicata = CaseACocher(GroupBoxEspacesInutilises, "CBAucunDuplicata", 6, 62, 180, "EcnPrBulMentionAucunDuplicata");
    CBMoyenneGeneraleEnGras = CaseACocher(GroupBoxEspacesInutilises, "CBMoyenneGeneraleEnGras", 6, 78, 180, "EcnPrBulMoyenneEnGras");
    CBImprimerLibelleLongMatiere =
        CaseACocher(GroupBoxEspacesInutilises, "CBImprimerLibelleLongMatiere", 6, 94, 180, "EcnPrBulLibelleLongMatiere");

    GroupBoxPied = CadreGroupe(TabMiseEnPage, "GroupBoxPied", 384, 112, 190, 56, CadreParamImpListeBulletin("EcnPrBulPiedDePage"));
    CBPiedsDePage = CaseACocher(GroupBoxPied, "CBPiedsDePage", 6, 14, 80, "EcnPrBulPiedsDePage");
    PanelPiedDePage = vcl::Child<TVyxPanel>(GroupBoxPied, "PanelPiedDePage");
    PanelPiedDePage->SetBevelOuter(TBevelCut::bvLowered);
    PanelPiedDePage->SetBounds(88, 13, 96, 20);
    CBTracerLignes = CaseACocher(GroupBoxPied, "CBTracerLignes", 6, 34, 178, "EcnPrBulTracerLignes");

    GroupBoxEnteteEmail = CadreGroupe(TabEmail, "GroupBoxEnteteEmail", 4, 2, 570, 80, CadreParamImpListeBulletin("EcnPrBulEnteteEmailResponsables"));
    MemoEnteteEmail = vcl::Child<TMemo>(GroupBoxEnteteEmail, "MemoEnteteEmail").Bounds(6, 16, 558, 58);
    GroupBoxEnteteEmailMaitreDeStage =
        CadreGroupe(TabEmail, "GroupBoxEnteteEmailMaitreDeStage", 4, 84, 570, 80, CadreParamImpListeBulletin("EcnPrBulEnteteEmailMaitresDeStage"));
    MemoEnteteEmailMaitreDeStage = vcl::Child<TMemo>(GroupBoxEnteteEmailMaitreDeStage, "MemoEnteteEmailMaitreDeStage")
            .Bounds(6, 16, 558, 58);

    // buttons
    BtnValider = BoutonFiche(PanelImp, "BtnValider", 120, 542, 110, "Imprimer");
    BtnPrevoir = BoutonFiche(PanelImp, "BtnPrevoir", 236, 542, 110, "Aper\xE7u");
    BtnImprimerMailer = BoutonFiche(PanelImp, "BtnImprimerMailer", 4, 542, 110, "Imprimer / Envoyer");
    BtnPdf = BoutonFiche(PanelImp, "BtnPdf", 352, 542, 120, "Enregistrer en PDF");
    BtnAnnuler = BoutonFiche(PanelImp, "BtnAnnuler", 478, 542, 110, "Fermer");

    // Has to come after every control exists and has its caption, since it reads the captions and
    // follows the pointers. The captions set again further down for the boxes it measures come
    // from the same keys, so the widths still hold.
    AjusterLargeurs();

    // events
    auto taille = [](QComboBox* c, int32_t* champs) {
        // The layout is looked up when the user picks an item, not when the handler is connected,
        // so the value goes to the layout current at that moment. `activated` is sent for a user's
        // choice alone; filling the lists in FormActivate does not come through here.
        QObject::connect(c, &QComboBox::activated, [c, champs](int) { champs[MiseEnPageCourante] = NombreParamImpListeBulletin(c); });
    };
    taille(TailleStandard, ParamImpBulletin.TailleStandard);
    taille(TailleCommentaire, ParamImpBulletin.TailleCommentaire);
    QObject::connect(NomDuFont, &QComboBox::activated,
                     [this](int) { ParamImpBulletin.NomPolice[MiseEnPageCourante].Affecter(QStringToAnsi(NomDuFont->currentText())); });
    // textEdited reports typing but not setText, so FormActivate can fill the fields, and
    // MargeChange can correct one, without calling MargeChange again.
    const QLineEdit* champs[] = {MaskEditHaut, MaskEditBas, MaskEditGauche, MaskEditDroite};
    for (int cote = 0; cote < 4; ++cote)
        QObject::connect(champs[cote], &QLineEdit::textEdited, [this, cote](const QString&) { MargeChange(cote); });
    QObject::connect(ComboBoxTailleMin, &QComboBox::activated, [this](int) { TailleMinChange(); });
    QObject::connect(ComboBoxTailleMax, &QComboBox::activated, [this](int) { TailleMaxChange(); });
    // The capture refers to the option byte itself, not to the helper's parameter, so it stays
    // valid after the helper returns. The byte must outlive the dialog, as the program-wide
    // options do.
    auto coche = [](TCheckBox* c, uint8_t& champ) { c->OnClick = [c, &champ](TObject*) { champ = c->Checked(); }; };
    coche(CBNomAvantPrenom, ParamImpBulletin.NomAvantPrenom);
    coche(CBFormatEnveloppe, ParamImpBulletin.FormatEnveloppe);
    coche(CBPays, ImprimerPays);
    coche(CBNomEleveAvantPrenom, NomEleveAvantPrenom);
    coche(CBAucunDuplicata, ParamImpBulletin.MentionAucunDuplicata);
    // these follow the press of the mouse: the state the click is about to give
    auto appui = [](TCheckBox* c, uint8_t& champ) { QObject::connect(c, &QCheckBox::pressed, [c, &champ] { champ = !c->Checked(); }); };
    appui(CBMoyenneGeneraleEnGras, ParamImpBulletin.MoyenneGeneraleEnGras);
    appui(CBSupprimerEspaces, ParamImpBulletin.SupprimerEspaces);
    appui(CBRemonterPied, ParamImpBulletin.RemonterPied);
    appui(CBGriserFond, ParamImpBulletin.GriserFondMoyenne);
    appui(CBImprimerLibelleLongMatiere, ParamImpBulletin.LibelleLongMatiere);
    appui(CBPiedsDePage, ParamImpBulletin.PiedsDePage);
    appui(CBTracerLignes, ParamImpBulletin.TracerLignes);
    PanelPiedDePage->OnDblClick = [this](TObject*) { PanelPiedDePageDblClick(); };
    // The three boxes share one handler because the recipients are stored as a single sum, rebuilt
    // from all three at each click.
    for (TCheckBox* c : {CBDestResponsables, CBDestMaitreDeStage, CBDestEtablissement})
        c->OnClick = [this](TObject*) { DestinatairesClick(); };
    QObject::connect(MemoEnteteEmail, &QPlainTextEdit::textChanged, [this] { EnteteEmailChange(false); });
    QObject::connect(MemoEnteteEmailMaitreDeStage, &QPlainTextEdit::textChanged, [this] { EnteteEmailChange(true); });
    // The number is kept in two places: the variable remembers it for the dialog, and the printer
    // gets it at once.
    QObject::connect(ComboBoxNumCopies, &QComboBox::activated, [this](int) {
        NombreCopiesBulletin = NombreParamImpListeBulletin(ComboBoxNumCopies);
        VyxPrinter().SetCopies(int16_t(NombreCopiesBulletin));
    });
    // The position in this array is the number RadioClick expects: 0 to 2 for the pupils' choices,
    // 3 for the class's card, 4 for the blank one. Choisir has the same array and must keep the
    // same order.
    const QRadioButton* radios[] = {RadioBtnSelection, RadioBtnExtraction, RadioBtnTotalite, RadioBtnImpBulletinClasse,
                                    RadioBtnImpBulletinVierge};
    for (int i = 0; i < 5; ++i) QObject::connect(radios[i], &QRadioButton::clicked, [this, i](bool) { RadioClick(i); });
    BtnConfig->OnClick = [this](TObject*) { BtnConfigClick(); };
    BtnValider->OnClick = [this](TObject*) { BtnImprimerClick(); };
    BtnPrevoir->OnClick = [this](TObject*) { BtnPrevoirClick(); };
    BtnImprimerMailer->OnClick = [this](TObject*) { BtnImprimerMailerClick(); };
    BtnPdf->OnClick = [this](TObject*) { BtnPdfClick(); };
    BtnAnnuler->OnClick = [this](TObject*) { SetModalResult(mrCancel); };
    auto* echap = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // Escape ends the dialog with the same result as the close button.
    QObject::connect(echap, &QShortcut::activated, [this] { SetModalResult(mrCancel); });
    // FormShow comes first for the printer's name and the dialog's height, then FormActivate loads
    // the options of the current layout into the controls.
    OnShow = [this](TObject*) {
        FormShow();
        FormActivate();
    };
    OnClose = [this](TObject*, TCloseAction&) { FormClose(); };

    // FormCreate
    const bool maitres = AdministrationEcrans.ActiviteEntreprises();
    // The controls for internship supervisors, the recipient box and the e-mail heading, are both
    // shown or hidden by the one setting read just above.
    GroupBoxDestinataires->show();
    CBDestMaitreDeStage->SetVisible(maitres);
    GroupBoxEnteteEmailMaitreDeStage->setVisible(maitres);
    const bool envoi = AdministrationEcrans.AutoriseEnvoiBulletinsEmail();
    if (Mode == kModeInteractif || Mode == kModePrepare) {
        // On a screen 640 pixels wide the dialog is put against the top edge and centred across:
        // at the width of 594 its left edge is (640 - 594) / 2 = 23.
        if (const QScreen* ecran = QGuiApplication::primaryScreen(); ecran && ecran->geometry().width() == 640)
            SetBounds((640 - Width()) / 2, 0, Width(), Height());
        OngletImpBulletin->setCurrentIndex(0);
        GroupBoxTailles->show();
        Marges->show();
        SetCaption(T_ParamImpListeBulletin("EcnPrBulImpressionBulletin"));
        GroupBoxChoix->setTitle(CadreParamImpListeBulletin("EcnPrBulImprimerLesEleves"));
        const SelectionBulletinsImpression& vue = Demande.Selection;
        // The three counts decide what can be chosen: a radio whose count is 0 is disabled below,
        // and the choice falls back from the selected pupils to the selected classes, then to all
        // classes.
        const uint32_t c0 = CompterElevesAImprimer(vue, 0), c1 = CompterElevesAImprimer(vue, 1), c2 = CompterElevesAImprimer(vue, 2);
        const uint32_t classes = CompterClassesSelectionnees(vue);
        auto texte = [](const char* cle, uint32_t n) { return AnsiToQString(T_ParamImpListeBulletin(cle) + " (" + std::to_string(n) + ")"); };
        RadioBtnSelection->setText(texte("EcnPrBulSelection", c0));
        RadioBtnExtraction->setText(texte("EcnPrBulClassesSelectionnees", c1));
        RadioBtnTotalite->setText(texte("EcnPrBulToutesLesClasses", c2));
        RadioBtnImpBulletinClasse->setText(texte("EcnPrBulGeneralClassesSelectionnees", classes));
        RadioBtnImpBulletinVierge->setText(texte("EcnPrBulViergeClassesSelectionnees", classes));
        LabelImprimante->SetCaption(T_ParamImpListeBulletin("TvlConstImprimante"));
        LabelFormat->SetCaption(T_ParamImpListeBulletin("TvlConstFormat"));
        BtnConfig->SetCaption(T_ParamImpListeBulletin("EcnPrBulConfiguration"));
        CBFormatEnveloppe->SetCaption(T_ParamImpListeBulletin("EcnPrBulFormatEnveloppe"));
        CBPays->SetCaption(T_ParamImpListeBulletin("EcnPrBulImprimerLePays"));
        CBAucunDuplicata->SetCaption(T_ParamImpListeBulletin("EcnPrBulMentionAucunDuplicata"));
        BtnValider->SetCaption(T_ParamImpListeBulletin("TvlConstImprimer"));
        BtnPrevoir->SetCaption(T_ParamImpListeBulletin("TvlConstApercu"));
        BtnAnnuler->SetCaption(T_ParamImpListeBulletin("TvlConstFermer"));
        BtnImprimerMailer->SetCaption(T_ParamImpListeBulletin("EcnPrBulImprimerMailer"));
        BtnPdf->SetCaption(T_ParamImpListeBulletin("ImpressionEnregistrerPdf"));
        BtnImprimerMailer->SetVisible(envoi);
        CBNomAvantPrenom->Show();
        CBFormatEnveloppe->Show();
        CBPays->Show();

        // the choice of cards; checking a radio in code does what the user's click does
        auto activer = [&](bool s, bool e, bool t, bool c, bool v) {
            // Enabling is separate from choosing: a radio disabled here keeps its check mark. The
            // five arguments follow the order of the radios on the screen.
            RadioBtnSelection->setEnabled(s);
            RadioBtnExtraction->setEnabled(e);
            RadioBtnTotalite->setEnabled(t);
            // the class's card, alone or joined, only under its right
            RadioBtnImpBulletinClasse->setEnabled(c && AdministrationEcrans.AutoriseAccesBulletinClasse());
            RadioBtnImpBulletinVierge->setEnabled(v);
        };
        if (Demande.Classe || Demande.Vierge) {
            // checking a pupils' radio clears both flags: the class radios follow the flags as they came
            const bool classe = Demande.Classe, vierge = Demande.Vierge;
            // No ChoixEleves is set in this branch because Choisir goes through RadioClick, which
            // writes 0 for this radio.
            if (c0 > 0) {
                Choisir(RadioBtnSelection);
                activer(true, true, true, true, true);
            } else if (c1 > 0) {
                Demande.ChoixEleves = 1;
                Choisir(RadioBtnExtraction);
                activer(false, true, true, true, true);
            } else {
                // With neither a pupil nor a class selected, a class or blank card has nothing to
                // apply to: both flags are cleared and the whole is the one choice left.
                Demande.ChoixEleves = 2;
                Demande.Classe = Demande.Vierge = false;
                Choisir(RadioBtnTotalite);
                activer(false, false, true, false, false);
            }
            // Done after `activer`, as the test below reads the state it sets. A request for the
            // class's card without the right to it stays on the pupils' radio chosen above.
            if (c0 > 0 || c1 > 0) {
                if (classe && RadioBtnImpBulletinClasse->isEnabled()) Choisir(RadioBtnImpBulletinClasse);
                // Comes second, so if both flags were set the blank card wins: RadioClick sets one
                // flag and clears the other.
                if (vierge) Choisir(RadioBtnImpBulletinVierge);
            }
        } else if (Demande.ChoixEleves == 0) {
            // Example: with no pupil selected and 25 in the selected classes, the choice 0 becomes
            // 1 and the selection radio is disabled; with both counts at 0 it becomes 2 and the
            // other four radios are disabled.
            if (c0 > 0) {
                Choisir(RadioBtnSelection);
                activer(true, true, true, true, true);
            } else if (c1 > 0) {
                Demande.ChoixEleves = 1;
                Choisir(RadioBtnExtraction);
                activer(false, true, true, true, true);
            } else {
                Demande.ChoixEleves = 2;
                Choisir(RadioBtnTotalite);
                activer(false, false, true, false, false);
            }
        } else if (Demande.ChoixEleves == 1) {
            if (c1 > 0) {
                Choisir(RadioBtnExtraction);
                // The selected classes stay chosen even when pupils are selected too; c0 just
                // decides whether the user may switch to them.
                activer(c0 > 0, true, true, true, true);
            } else {
                Demande.ChoixEleves = 2;
                Choisir(RadioBtnTotalite);
                activer(false, false, true, false, false);
            }
        } else {
            Choisir(RadioBtnTotalite);
            // The class and blank radios depend on c1, like the radio of the selected classes,
            // because they print for those classes.
            activer(c0 > 0, c1 > 0, true, c1 > 0, c1 > 0);
        }
        MettreAJourGroupBoxChoix();
    }
    // the orientation of the current template
    const bool portrait = UniteBulletins().Table() && BulletinCourant().Portrait != 0;
    // Stored before the printer is asked, so the layout has its orientation even if the next call
    // throws. The printer's code is the opposite one: 0 for portrait and 1 for landscape, against
    // 1 and 0 in the option.
    ParamImpBulletin.Portrait[MiseEnPageCourante] = portrait ? 1 : 0;
    try {
        VyxPrinter().SetOrientation(portrait ? 0 : 1);
    } catch (const EVyxPrinter&) {
        // no printer: the layout keeps the orientation for the next one
    }
    OngletImpBulletin->setTabText(1, AnsiToQString(T_ParamImpListeBulletin("EcnPrBulParametresEmail")));
    OngletImpBulletin->setTabVisible(1, envoi);
    // The text is a separate copy taken from the block, so EnteteEmailChange may rewrite the block
    // while the memo is being filled.
    MemoEnteteEmail->SetText(TexteMemo(ParamImpBulletin.EnteteEmailResponsables));
    MemoEnteteEmailMaitreDeStage->SetText(TexteMemo(ParamImpBulletin.EnteteEmailMaitresDeStage));
    // In these modes no click is waited for: the handler run below sets the modal result and the
    // drawing destination before the constructor returns, or leaves mrNone if it refuses.
    if (Mode != kModeInteractif) {
        ParamImpBulletin.ReleveAvecBulletin = 0;
        Demande.Eleve = Eleve;
        // Replaces the choice worked out above from the counts: the selected pupils when the
        // caller asked for the selection alone, otherwise the selected classes.
        Demande.ChoixEleves = SeulementSelection == 1 ? 0 : 1;
        if (Mode == kModeApercuDirect) BtnPrevoirClick();
        else BtnImprimerClick();
    }
}

void TFicheParamImpListeBulletin::Choisir(QRadioButton* bouton) {
    // setChecked does not send `clicked`, the signal RadioClick is connected to. The handler is
    // therefore called by hand in the loop below, or the request would not follow the radio shown.
    bouton->setChecked(true);
    const QRadioButton* radios[] = {RadioBtnSelection, RadioBtnExtraction, RadioBtnTotalite, RadioBtnImpBulletinClasse,
                                    RadioBtnImpBulletinVierge};
    for (int i = 0; i < 5; ++i)
        if (radios[i] == bouton) RadioClick(i);
}

void TFicheParamImpListeBulletin::RadioClick(int choix) {
    // The pupils' choices clear both card flags. The class and blank choices leave ChoixEleves as
    // it was, so it still holds the last pupils' choice.
    if (choix < 3) {
        Demande.ChoixEleves = uint8_t(choix);
        Demande.Classe = Demande.Vierge = false;
    } else {
        Demande.Classe = choix == 3;
        Demande.Vierge = choix == 4;
    }
    MettreAJourGroupBoxChoix();
}

void TFicheParamImpListeBulletin::MettreAJourGroupBoxChoix() {
    // The joined class card and the joined marks statement go with pupils' cards, so both boxes
    // are disabled for the class's card and the blank one.
    const bool eleves = !RadioBtnImpBulletinClasse->isChecked() && !RadioBtnImpBulletinVierge->isChecked();
    // The right to see the class's card is tested here as well as on its radio, as this box is the
    // second way to print it.
    CheckBoxBulletinClasse->setEnabled(eleves && AdministrationEcrans.AutoriseAccesBulletinClasse());
    CheckBoxReleveAvecBulletin->setEnabled(eleves);
    CheckBoxBulletinClasse->SetChecked(ParamImpBulletin.JoindreBulletinClasse != 0);
    // Shown unticked when no pupils' card is chosen, whatever the option holds; FormClose stores
    // the box as it stands.
    CheckBoxReleveAvecBulletin->SetChecked(eleves && ParamImpBulletin.ReleveAvecBulletin != 0);
    LabelAvecLesParametres->SetEnabled(eleves);
}

void TFicheParamImpListeBulletin::FormShow() {
    try {
        TVyxPrinter& p = VyxPrinter();
        const int32_t i = p.PrinterIndex();
        // A negative index means no current printer: the "not connected" text takes the place of
        // the name and the paper format stays empty. A printer error is shown in the same way.
        LabelImprimante1->SetCaption(i >= 0 ? p.Printers()[size_t(i)] : T_ParamImpListeBulletin("vclPrStpNonConnecte"));
        LabelFormat1->SetCaption(i >= 0 ? p.PaperShortName() : std::string());
    } catch (const EVyxPrinter&) {
        LabelImprimante1->SetCaption(T_ParamImpListeBulletin("vclPrStpNonConnecte"));
        LabelFormat1->SetCaption("");
    }
    if (Mode == kModePrepare) {
        VyxPanel5->Hide();
        GroupBoxChoix->hide();
        // Moves the remaining groups up into the space of the two hidden ones: the recipients
        // cover 10 to 160, the sheets start at 170 and end at 365, and the buttons follow at 377.
        GroupBoxDestinataires->move(GroupBoxDestinataires->x(), 10);
        OngletImpBulletin->move(OngletImpBulletin->x(), 170);
        SetHeight(kHauteurFiche - kReductionPrepare);
        PanelImp->SetHeight(kHauteurFiche - kReductionPrepare);
        // This move is relative, while the positions and heights above are absolute: a second run
        // in this mode would lift the buttons again. BtnConfigClick also calls FormShow, but its
        // button is on the panel hidden here.
        for (TButton* b : {BtnValider, BtnPrevoir, BtnImprimerMailer, BtnPdf, BtnAnnuler}) b->SetTop(b->Top() - 165);
    }
}

void TFicheParamImpListeBulletin::FormActivate() {
    // Most of what follows is kept per layout and read at index `l`; the options without an index
    // are common to all layouts.
    const uint8_t l = MiseEnPageCourante;
    TParamImpBulletin& p = ParamImpBulletin;
    SelectionnerNombre(TailleStandard, p.TailleStandard[l]);
    SelectionnerNombre(TailleCommentaire, p.TailleCommentaire[l]);
    SelectionnerNombre(ComboBoxTailleMin, p.HauteurMinCellule[l]);
    SelectionnerNombre(ComboBoxTailleMax, p.HauteurMaxCellule[l]);
    MaskEditHaut->setText(QString::fromStdString(TexteMarge(p.MargeHaut[l])));
    MaskEditBas->setText(QString::fromStdString(TexteMarge(p.MargeBas[l])));
    MaskEditGauche->setText(QString::fromStdString(TexteMarge(p.MargeGauche[l])));
    MaskEditDroite->setText(QString::fromStdString(TexteMarge(p.MargeDroite[l])));
    PanelPiedDePage->SetCaption(p.PiedDePage[l].Texte());
    CBNomEleveAvantPrenom->SetChecked(NomEleveAvantPrenom != 0);
    CBNomAvantPrenom->SetChecked(p.NomAvantPrenom != 0);
    CBImprimerLibelleLongMatiere->SetChecked(p.LibelleLongMatiere != 0);
    CBMoyenneGeneraleEnGras->SetChecked(p.MoyenneGeneraleEnGras != 0);
    CBSupprimerEspaces->SetChecked(p.SupprimerEspaces != 0);
    CBRemonterPied->SetChecked(p.RemonterPied != 0);
    CBPiedsDePage->SetChecked(p.PiedsDePage != 0);
    CBFormatEnveloppe->SetChecked(p.FormatEnveloppe != 0);
    CBTracerLignes->SetChecked(p.TracerLignes != 0);
    CBGriserFond->SetChecked(p.GriserFondMoyenne != 0);
    CBAucunDuplicata->SetChecked(p.MentionAucunDuplicata != 0);
    // The envelope format goes with portrait pages. BtnPortraitClick and BtnPaysageClick apply the
    // same rule when the orientation changes.
    CBFormatEnveloppe->SetEnabled(p.Portrait[l] != 0);
    CBPays->SetChecked(ImprimerPays != 0);
    // DestinatairesClick rebuilds the recipients from all three boxes. Without this flag, a click
    // event raised by the first SetChecked would store the old state of the other two and the
    // lines after it would read a changed sum.
    enCoursDestinataires_ = true;
    CBDestResponsables->SetChecked((p.Destinataires & 2) != 0);
    CBDestMaitreDeStage->SetChecked((p.Destinataires & 8) != 0);
    CBDestEtablissement->SetChecked((p.Destinataires & 1) != 0);
    enCoursDestinataires_ = false;
    NomDuFontRemplir();
    {
        const QSignalBlocker bloque(ComboBoxNumCopies);
        // Clamped before it becomes an index, so a number outside the list still selects an item:
        // 0 shows 1 copy at index 0, and 80 shows 50 at index 49.
        ComboBoxNumCopies->setCurrentIndex(std::clamp(NombreCopiesBulletin, 1, 50) - 1);
    }
}

void TFicheParamImpListeBulletin::NomDuFontRemplir() {
    // Stays empty when the printer cannot be reached; the exception is swallowed so the dialog can
    // still open.
    std::vector<std::string> polices;
    try {
        polices = VyxPrinter().Fonts();
    } catch (const EVyxPrinter&) {
    }
    std::sort(polices.begin(), polices.end());
    // Clearing and refilling moves the current item several times; the list is silenced so that
    // none of this passes for a choice.
    const QSignalBlocker bloque(NomDuFont);
    NomDuFont->clear();
    for (const std::string& f : polices) NomDuFont->addItem(AnsiToQString(f));
    std::string nom = ParamImpBulletin.NomPolice[MiseEnPageCourante].Texte();
    // A layout without a font name starts from Arial.
    if (nom.empty()) nom = "Arial";
    int i = NomDuFont->findText(AnsiToQString(nom));
    // a font the system replaces by another (Arial by its metric twin): the one it draws with,
    // rather than whichever font comes first
    if (i < 0) i = NomDuFont->findText(QFontInfo(QFont(AnsiToQString(nom))).family());
    // If neither the name nor its replacement is listed, the first font is taken; an empty list
    // leaves no selection.
    NomDuFont->setCurrentIndex(i >= 0 ? i : (NomDuFont->count() > 0 ? 0 : -1));
    // Writes back the name shown, so that the layout prints in the font the user sees selected,
    // including when a fallback was used.
    ParamImpBulletin.NomPolice[MiseEnPageCourante].Affecter(QStringToAnsi(NomDuFont->currentText()));
}

void TFicheParamImpListeBulletin::FormClose() {
    // The two joined-document boxes have no click handler, so this is where their state reaches
    // the options. The footer box is read again here as well, after the handler that follows its
    // press.
    ParamImpBulletin.JoindreBulletinClasse = CheckBoxBulletinClasse->Checked();
    ParamImpBulletin.PiedsDePage = CBPiedsDePage->Checked();
    ParamImpBulletin.ReleveAvecBulletin = CheckBoxReleveAvecBulletin->Checked();
}

void TFicheParamImpListeBulletin::MargeChange(int cote) {
    QLineEdit* champs[] = {MaskEditHaut, MaskEditBas, MaskEditGauche, MaskEditDroite};
    // Called at each keystroke, so half-typed text is read too: "0." gives 0 and the next digit
    // completes it.
    int32_t mm = MargeDepuisTexte(QStringToAnsi(champs[cote]->text()));
    // The limit is 1.0, stored as 10. Typing "2.5" gives 25, so the side's own message is shown,
    // the field goes back to "1.0" and 10 is stored.
    if (mm > 10) {
        AfficherMessage(true, T_ParamImpListeBulletin(kAlertesMarges[cote]), "", gmSimple, mbOK, nullptr, true);
        champs[cote]->setText("1.0");
        mm = 10;
    }
    // Stored after the correction, so the options do not receive the refused value.
    MargeDuCote(cote) = mm;
}

void TFicheParamImpListeBulletin::TailleMinChange() {
    const uint8_t l = MiseEnPageCourante;
    const int32_t n = NombreParamImpListeBulletin(ComboBoxTailleMin);
    ParamImpBulletin.HauteurMinCellule[l] = n;
    // Keeps a gap between the two heights. For 14 the gap is 14 / 2 = 7, then 7 div 2 = 3, so the
    // maximum must be at least 17, raised to 18 because the list has even numbers alone.
    int32_t plusPetitMax = n + Ecart(n);
    if (plusPetitMax % 2) ++plusPetitMax;
    // A maximum that is already large enough is left as the user set it. Otherwise the option and
    // the list are changed together, and the silent selection does not start TailleMaxChange in
    // turn.
    if (ParamImpBulletin.HauteurMaxCellule[l] < plusPetitMax) {
        ParamImpBulletin.HauteurMaxCellule[l] = plusPetitMax;
        SelectionnerNombre(ComboBoxTailleMax, plusPetitMax);
    }
}

void TFicheParamImpListeBulletin::TailleMaxChange() {
    const uint8_t l = MiseEnPageCourante;
    const int32_t n = NombreParamImpListeBulletin(ComboBoxTailleMax);
    ParamImpBulletin.HauteurMaxCellule[l] = n;
    // The mirror of TailleMinChange, rounding down this time: for 14 the gap is 3, the largest
    // minimum is 11 and becomes 10. The extremes still fit the other list: 8 allows 6, and 40
    // allows 30.
    int32_t plusGrandMin = n - Ecart(n);
    if (plusGrandMin % 2) --plusGrandMin;
    if (ParamImpBulletin.HauteurMinCellule[l] > plusGrandMin) {
        ParamImpBulletin.HauteurMinCellule[l] = plusGrandMin;
        SelectionnerNombre(ComboBoxTailleMin, plusGrandMin);
    }
}

void TFicheParamImpListeBulletin::DestinatairesClick() {
    // Leaves the stored recipients alone while FormActivate is loading the boxes.
    if (enCoursDestinataires_) return;
    // Starts from nothing and adds one distinct value per ticked box, so the result is 0 when none
    // is ticked. The buttons that print, preview, send or save then refuse to go on.
    uint8_t d = 0;
    if (CBDestResponsables->Checked()) d += kBulletinResponsables;
    if (CBDestMaitreDeStage->Checked()) d += kBulletinMaitreDeStage;
    if (CBDestEtablissement->Checked()) d += kBulletinEtablissement;
    ParamImpBulletin.Destinataires = d;
}

void TFicheParamImpListeBulletin::EnteteEmailChange(bool maitres) {
    char* champ = maitres ? ParamImpBulletin.EnteteEmailMaitresDeStage : ParamImpBulletin.EnteteEmailResponsables;
    const std::string t = TexteEnteteEmail((maitres ? MemoEnteteEmailMaitreDeStage : MemoEnteteEmail)->Text());
    // The whole block is cleared first, so no end of a longer earlier text remains after the new
    // one. TexteEnteteEmail returns at most kLongueurEnteteEmail - 1 characters, which leaves the
    // final zero in place.
    std::fill(champ, champ + kLongueurEnteteEmail, '\0');
    std::copy(t.begin(), t.end(), champ);
}

void TFicheParamImpListeBulletin::PanelPiedDePageDblClick() {
    const uint8_t l = MiseEnPageCourante;
    std::string texte = ParamImpBulletin.PiedDePage[l].Texte();
    TypeToucheDeValidation touche = tvAucune;
    // The input covers the whole panel, in the panel's own coordinates, so the footer is edited
    // where it is shown.
    const TRect r{0, 0, PanelPiedDePage->Width(), PanelPiedDePage->Height()};
    if (SaisirDansRectangle(PanelPiedDePage, TTypeDonnee::tdChaine, r, 255, true, false, false, TesterToucheEntree, touche, texte))
        ParamImpBulletin.PiedDePage[l].Affecter(texte);
    // Read back from the option in both cases: after an abandoned input the old text returns, and
    // after an accepted one the panel shows what was really stored.
    PanelPiedDePage->SetCaption(ParamImpBulletin.PiedDePage[l].Texte());
}

void TFicheParamImpListeBulletin::BtnPaysageClick() {
    // Printer, option and envelope box change together here and in BtnPortraitClick.
    // BtnConfigClick calls one of the two after the printer set-up so that all three agree with
    // it.
    VyxPrinter().SetOrientation(1);
    ParamImpBulletin.Portrait[MiseEnPageCourante] = 0;
    CBFormatEnveloppe->SetEnabled(false);
}

void TFicheParamImpListeBulletin::BtnPortraitClick() {
    VyxPrinter().SetOrientation(0);
    ParamImpBulletin.Portrait[MiseEnPageCourante] = 1;
    CBFormatEnveloppe->SetEnabled(true);
}

void TFicheParamImpListeBulletin::BtnConfigClick() {
    // The dialog is hidden while the printer set-up is open and comes back at the end, once its
    // controls match the new settings.
    Hide();
    VyxPrinterSetup1.Execute();
    try {
        // The set-up's result is not looked at: the printer's state is read afterwards, so a
        // set-up closed without a change simply gives the same values again.
        if (VyxPrinter().Orientation() == 1) BtnPaysageClick();
        else BtnPortraitClick();
        // Another printer may offer other fonts, so the list is filled anew and the layout's font
        // is looked up in it again.
        NomDuFontRemplir();
        NombreCopiesBulletin = std::clamp<int32_t>(VyxPrinter().Copies(), 1, 50);
    } catch (const EVyxPrinter&) {
    }
    {
        const QSignalBlocker bloque(ComboBoxNumCopies);
        // Clamped once more, because after a printer error the variable was not updated by the
        // block above and may hold any earlier number.
        ComboBoxNumCopies->setCurrentIndex(std::clamp(NombreCopiesBulletin, 1, 50) - 1);
    }
    // Refreshes the printer's name and the paper format, which the set-up may have changed.
    FormShow();
    Show();
}

void TFicheParamImpListeBulletin::AttendreImprimante() {
    while (VyxPrinter().Printing()) Application().ProcessMessages();
}

// No recipient keeps the dialog open; otherwise its result, once the printer is free.
bool TFicheParamImpListeBulletin::AccepterAvecDestinataires(int resultat) {
    // mrNone is what keeps a modal dialog open, so the user can tick a recipient and press the
    // button again.
    if (AucunDestinataireChoisi(ParamImpBulletin.Destinataires)) {
        SetModalResult(mrNone);
        return false;
    }
    SetModalResult(resultat);
    // Waits until a job already running has ended, while still handling messages so the windows
    // keep responding. The callers set the destination after this, so that it does not change
    // under the running job.
    AttendreImprimante();
    return true;
}

namespace {
// Where the report cards are drawn next, and the drawing allowed to go on.
void Destiner(bool imprimante, bool courriel, bool zoom) {
    // The three flags are set at each call, so nothing remains from the previous output: a preview
    // after a mailing does not stay directed to e-mail.
    TVyxCanvasDestination& d = DestinationDessin();
    d.SetSurImprimante(imprimante);
    d.SetSurEmail(courriel);
    d.SetAvecZoom(zoom);
    ContinuerApercu = true;
}
} // namespace

void TFicheParamImpListeBulletin::BtnImprimerClick() {
    // paper needs a printer; the dialog stays open for the preview or the PDF
    if (!VyxPrinter().ImprimanteDisponible()) {
        AnnoncerAucuneImprimante();
        SetModalResult(mrNone);
        return;
    }
    if (!AccepterAvecDestinataires(mrOk)) return;
    // Reached when a printer and a recipient are both there. The drawing itself is not done here;
    // the handler leaves the destination set and the result mrOk.
    Destiner(true, false, false);
}

void TFicheParamImpListeBulletin::BtnPrevoirClick() {
    // mrYes tells the preview apart from the mrOk of printing, mailing and PDF. No printer check
    // is made first, unlike for printing on paper.
    if (!AccepterAvecDestinataires(mrYes)) return;
    Destiner(false, false, true);
    DestinationDessin().SetPleinePage(false);
    ApercuBulletins = false;
}

void TFicheParamImpListeBulletin::BtnPdfClick() {
    // Does not use AccepterAvecDestinataires, because the file still has to be chosen between the
    // test for recipients and the acceptance.
    if (AucunDestinataireChoisi(ParamImpBulletin.Destinataires)) {
        SetModalResult(mrNone);
        return;
    }
    const std::string chemin = ChoisirFichierPdf(T_ParamImpListeBulletin("ImpressionNomBulletinsPdf"));
    // No file chosen counts as a change of mind: the dialog stays open and the printer is left as
    // it was.
    if (chemin.empty()) {
        SetModalResult(mrNone);
        return;
    }
    AttendreImprimante();
    // The PDF goes by the printer's route, with the file named first; hence the same destination
    // flags as for paper.
    VyxPrinter().DefinirFichierPdf(chemin);
    Destiner(true, false, false);
    SetModalResult(mrOk);
}

void TFicheParamImpListeBulletin::BtnImprimerMailerClick() {
    // The result is already mrOk after this line, so each refusal below has to put mrNone back to
    // keep the dialog open.
    if (!AccepterAvecDestinataires(mrOk)) return;
    double debut, fin;
    // Fills both dates of the printed period, which the search for recipients with an address
    // takes as its range.
    DatesPeriodeImprimee(debut, fin);
    const SelectionBulletinsImpression& s = Demande.Selection;
    const bool avecCourriel =
        VueRessourceCourante == kVueRessourceGroupes
            ? DestinatairesAvecCourrielGroupes(s.Eleves, s.Groupes, Demande.ChoixEleves, ParamImpBulletin.Destinataires, debut, fin)
            : DestinatairesAvecCourrielClasses(s.Eleves, s.Classes, Demande.ChoixEleves, ParamImpBulletin.Destinataires, debut, fin);
    // With no e-mail address among the chosen recipients there is nothing to send, so the user is
    // told and can change the choice or print on paper.
    if (!avecCourriel) {
        AfficherMessage(true, T_ParamImpListeBulletin("EcnPrBulAucunEmailSaisi"), "", gmSimple, mbOK, nullptr, true);
        SetModalResult(mrNone);
        return;
    }
    // Proposes the mode used last: 0 prints and sends everything, 1 is the other mode. The
    // question may change the value, and declining it leaves the stored mode as it was.
    int32_t choix = PublipostageImprimerTout ? 0 : 1;
    if (!CommunicationBulletins.DemanderModePublipostage(choix)) {
        SetModalResult(mrNone);
        return;
    }
    PublipostageImprimerTout = PublipostageEnvoyerEmails = choix == 0;
    // The mode goes to the request for this run, and to the variables above for the next time the
    // question is asked.
    Demande.PublipostageImprimerTout = Demande.PublipostageEnvoyerEmails = choix == 0;
    // Printer and e-mail are both switched on, unlike for the other buttons, as one run may serve
    // the two.
    Destiner(true, true, false);
    SetModalResult(mrOk);
}

} // namespace tvl
