/*
 * Edits the five news text styles stored in the options tree and previews them together. The style
 * list picks a tree node, kept in StyleCourantStyleCaractere; ChargerStyle copies that node into
 * the controls, and each control's handler writes its one property back to it. After a write,
 * Previsualiser reads all five nodes again and lays the preview out, so the preview shows what is
 * stored and not what the controls hold. The style number links the list rows, the tree nodes and
 * the preview labels, which must keep the same order.
 */
#include "web/InternetStyleCaractere.h"

#include <QPainter>
#include <algorithm>
#include <string>

#include "controls/AdministrationPourEcrans.h"
#include "controls/EcranAncre.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Builder.h"
#include "tables/web/ConversionsWeb.h"
#include "tables/web/TvlPublicationSurInternet.h"
#include "web/PagesOptionsInternet.h"
#include "web/SelectionCouleurWeb.h"

namespace tvl {

// The page in existence, or null. Its address is given to the anchored screen, and the destructor
// clears it, which lets a handler find out that its page has gone.
TFicheInternetStyleCaractere* FicheInternetStyleCaractere = nullptr;

namespace {

// The tags of the controls, which the handlers tell their sender by.
constexpr intptr_t kTagCouleurStyleActualites = 1;
// The style and alignment buttons both use 10 to 12. They do not clash because each family has its
// own click handler, which compares only with its own tags.
constexpr intptr_t kTagGrasStyleActualites = 10, kTagItaliqueStyleActualites = 11, kTagSouligneStyleActualites = 12;
// The tags follow the order of the buttons (left, centre, right) while the stored values go left,
// right, centre. One cannot be had from the other by subtraction: tag 11 is stored as 2 and tag 12
// as 1.
constexpr intptr_t kTagGaucheStyleActualites = 10, kTagCentreStyleActualites = 11, kTagDroiteStyleActualites = 12;
// The tree's alignment values.
constexpr uint8_t kAlignGaucheActualites = 0, kAlignDroiteActualites = 1, kAlignCentreActualites = 2;
// Groups 1 to 3 go to the bold, italic and underline buttons, so the alignment buttons need a
// number of their own.
constexpr int kGroupeAlignementActualites = 4;

// The current style, a node of the tree.
uint32_t StyleCourantStyleCaractere = 0;

// In style number order: the row in the list is the number passed to PoliceActualites, and row 4
// must stay the answer text, whose alignment is locked.
constexpr const char* kClesStylesActualites[kNombreStylesActualites] = {
    "EcnInternetInfosDiversesTitres", "EcnInternetInfosDiversesCorpsDuMessage", "EcnInternetInfosDiversesSignataire",
    "EcnInternetInfosDiversesTitreReponse", "EcnInternetInfosDiversesTexteReponse"};

// Built at the first call and kept from then on. The screen creates the page on PanelPrincipal and
// reloads it through FormShow at each showing.
TEcranAncre<TFicheInternetStyleCaractere>& PageStyleCaractere() {
    static TEcranAncre<TFicheInternetStyleCaractere> ecran = [] {
        TEcranAncre<TFicheInternetStyleCaractere> e(&FicheInternetStyleCaractere);
        e.Panneaux = {&TFicheInternetStyleCaractere::PanelPrincipal};
        e.SurAfficher = [](TFicheInternetStyleCaractere& f, QWidget*, int32_t) { f.FormShow(); };
        return e;
    }();
    return ecran;
}

// Asked again at each use, not remembered, so a change of access rights counts from the next
// action.
bool EnModificationStyleCaractere() { return AdministrationEcrans.AccesModification(); }

// A 16-pixel glyph of four lines placed as the alignment puts them.
QImage GlypheAlignementStyleCaractere(vcl::TAlignment a) {
    // The magenta ground is the colour the alignment buttons declare as transparent.
    QImage image(16, 16, QImage::Format_ARGB32);
    image.fill(QColor(255, 0, 255));
    QPainter p(&image);
    p.setPen(Qt::black);
    const int longueurs[] = {12, 8, 12, 6};
    for (int i = 0; i < 4; ++i) {
        const int l = longueurs[i];
        // For the line of 8 pixels, x is 2 on the left, 14 - 8 = 6 on the right and (16 - 8) / 2 =
        // 4 in the centre. Left and right thus keep the same 2-pixel margin.
        const int x = a == vcl::TAlignment::taLeftJustify ? 2 : a == vcl::TAlignment::taRightJustify ? 14 - l : (16 - l) / 2;
        p.drawLine(x, 3 + 3 * i, x + l - 1, 3 + 3 * i);
    }
    return image;
}

// An unknown stored value is shown as left, the same fallback as in ChargerStyle.
vcl::TAlignment AlignementVclStyleCaractere(uint8_t a) {
    return a == kAlignCentreActualites   ? vcl::TAlignment::taCenter
           : a == kAlignDroiteActualites ? vcl::TAlignment::taRightJustify
                                         : vcl::TAlignment::taLeftJustify;
}

std::string TexteTraduitStyleCaractere(const char* cle) { return TraduireCle(cle); }

} // namespace

std::array<const char*, 9> PolicesStylesActualites() {
    return {"Arial", "Courier New", "Georgia", "MS Sans Serif", "MS Serif", "Tahoma", "Times New Roman", "Trebuchet MS", "Verdana"};
}

void RemplirTaillesPolice(QComboBox* liste) {
    liste->clear();
    for (int t : TaillesPolice()) liste->addItem(QString::number(t));
}

// A stored font or size missing from the list selects row 0 on screen only; the stored value stays
// until the user picks something.
int LigneListeStyleActualites(const QComboBox* liste, const std::string& texte) {
    const int i = liste->findText(vcl::AnsiToQString(texte), Qt::MatchFixedString);
    return i >= 0 ? i : 0;
}

uint32_t StyleCourantActualites() { return StyleCourantStyleCaractere; }

TFicheInternetStyleCaractere::TFicheInternetStyleCaractere(QWidget* owner) : vcl::TForm(owner) {
    setObjectName("FicheInternetStyleCaractere");
    SetBounds(0, 0, 560, 470);
    Font().SetName("Arial");
    Font().SetHeight(-11);
    // Taken once for the initial state of the controls. The handlers test the right again
    // themselves before writing.
    const bool modification = EnModificationStyleCaractere();

    PanelPrincipal = vcl::Child<TVyxPanel>(this, "PanelPrincipal");
    PanelPrincipal->SetBevelOuter(TBevelCut::bvNone);
    PanelPrincipal->SetAlign(vcl::TAlign::alClient);

    LabelChoisissezLeStyle = vcl::Child<vcl::TLabel>(PanelPrincipal, "LabelChoisissezLeStyle").Bounds(10, 14, 150, 16);
    LabelChoisissezLeStyle->SetCaption(TraduireCle("EcnInternetInfosDiversesChoisirStyle"));
    ComboBoxStyle = vcl::Child<QComboBox>(PanelPrincipal, "ComboBoxStyle").Bounds(170, 10, 220, 22);
    for (const char* cle : kClesStylesActualites) ComboBoxStyle->addItem(vcl::AnsiToQString(TraduireCle(cle)));

    LabelCaracteristiqueDuStyle = vcl::Child<vcl::TLabel>(PanelPrincipal, "LabelCaracteristiqueDuStyle").Bounds(10, 44, 400, 16);
    // An ampersand in a translated style name is drawn as it is and not taken for a shortcut mark.
    LabelCaracteristiqueDuStyle->ShowAccelChar = false;
    LabelCaracteristiqueDuStyle->Font().SetStyle(vcl::fsBold);

    PanelMenu = vcl::Child<TVyxPanel>(PanelPrincipal, "PanelMenu").Bounds(10, 64, 460, 34);
    PanelMenu->SetBevelOuter(TBevelCut::bvLowered);
    ComboBoxfontTitre = vcl::Child<QComboBox>(PanelMenu, "ComboBoxfontTitre").Bounds(6, 6, 140, 22);
    ComboTailleTitre = vcl::Child<QComboBox>(PanelMenu, "ComboTailleTitre").Bounds(152, 6, 50, 22);
    PanelCouleurTitre = vcl::Child<TVyxPanel>(PanelMenu, "PanelCouleurTitre").Bounds(210, 6, 26, 22).Tag(kTagCouleurStyleActualites);
    PanelCouleurTitre->SetBevelOuter(TBevelCut::bvLowered);
    PanelCouleurTitre->SetDisabledColor(vcl::clNone);
    PanelCouleurTitre->setCursor(Qt::PointingHandCursor);
    PanelCouleurTitre->OnClick = [this](vcl::TObject* s) { PanelCouleurTitreClick(s); };

    const struct {
        TVyxSpeedButton** bouton;
        const char* nom;
        const char* texte;
        vcl::TFontStyles style;
        intptr_t tag;
    } boutonsStyle[] = {{&BtnGrasTitre, "BtnGrasTitre", "G", vcl::fsBold, kTagGrasStyleActualites},
                        {&BtnItaliqueTitre, "BtnItaliqueTitre", "I", vcl::fsItalic, kTagItaliqueStyleActualites},
                        {&BtnSouligneTitre, "BtnSouligneTitre", "S", vcl::fsUnderline, kTagSouligneStyleActualites}};
    // The style buttons stand at 246, 271 and 296; the extra 8 pixels then put the alignment
    // buttons at 329, 354 and 379.
    int x = 246;
    int groupe = 1;
    for (const auto& b : boutonsStyle) {
        TVyxSpeedButton* bouton = vcl::Child<TVyxSpeedButton>(PanelMenu, b.nom).Bounds(x, 6, 24, 22).Tag(b.tag);
        bouton->SetCaption(b.texte);
        bouton->Font().SetName("Times New Roman");
        bouton->Font().SetSize(10);
        // The letters are bold on all three buttons, each adding its own effect, so the bold
        // button differs by its letter alone.
        bouton->Font().SetStyle(b.style | vcl::fsBold);
        // A group of one with AllowAllUp makes each button an independent toggle, so bold, italic
        // and underline can be combined.
        bouton->GroupIndex = groupe++;
        bouton->SetAllowAllUp(true);
        bouton->OnClick = [this, bouton](vcl::TObject*) { BtnStyleClick(bouton); };
        *b.bouton = bouton;
        x += 25;
    }
    x += 8;
    const struct {
        TVyxSpeedButton** bouton;
        const char* nom;
        vcl::TAlignment a;
        intptr_t tag;
    } boutonsAlign[] = {{&BtnAlignGaucheTitre, "BtnAlignGaucheTitre", vcl::TAlignment::taLeftJustify, kTagGaucheStyleActualites},
                        {&BtnAlignCentretitre, "BtnAlignCentretitre", vcl::TAlignment::taCenter, kTagCentreStyleActualites},
                        {&BtnAlignDroiteTitre, "BtnAlignDroiteTitre", vcl::TAlignment::taRightJustify, kTagDroiteStyleActualites}};
    for (const auto& b : boutonsAlign) {
        TVyxSpeedButton* bouton = vcl::Child<TVyxSpeedButton>(PanelMenu, b.nom).Bounds(x, 6, 24, 22).Tag(b.tag);
        // Red and blue are equal in magenta, so this value matches the glyph's ground whichever
        // byte order the colour type uses.
        bouton->SetGlyphTransparentColor(0xFF00FF);
        bouton->SetGlyph(GlypheAlignementStyleCaractere(b.a));
        // A shared group, without AllowAllUp, keeps exactly one alignment chosen once one has been
        // pressed.
        bouton->GroupIndex = kGroupeAlignementActualites;
        bouton->OnClick = [this, bouton](vcl::TObject*) { BtnAlignmentClick(bouton); };
        *b.bouton = bouton;
        x += 25;
    }

    ButtonValeurParDefaut = vcl::Child<vcl::TButton>(PanelPrincipal, "ButtonValeurParDefaut").Bounds(10, 106, 180, 25);
    ButtonValeurParDefaut->SetCaption(TraduireCle("EcnInternetInfosDiversesStyleDefaut"));
    ButtonValeurParDefaut->OnClick = [this](vcl::TObject*) { ButtonValeurParDefautClick(); };

    LabelPrevisualisation = vcl::Child<vcl::TLabel>(PanelPrincipal, "LabelPrevisualisation").Bounds(10, 142, 200, 16);
    LabelPrevisualisation->SetCaption(TraduireCle("EcnInternetActualitesPrevisualisation"));
    LabelPrevisualisation->Font().SetStyle(vcl::fsBold);
    PanelPourContourBlanc = vcl::Child<TVyxPanel>(PanelPrincipal, "PanelPourContourBlanc").Bounds(10, 162, 460, 290);
    PanelPourContourBlanc->SetBevelOuter(TBevelCut::bvLowered);
    PanelPourContourBlanc->SetColor(vcl::clWhite);
    PanelTest = vcl::Child<TVyxPanel>(PanelPourContourBlanc, "PanelTest");
    PanelTest->SetBevelOuter(TBevelCut::bvNone);
    PanelTest->SetBorderWidth(5);
    PanelTest->SetColor(vcl::clWhite);
    PanelTest->SetAlign(vcl::TAlign::alClient);
    // The preview takes no click; its labels keep their colours, which a disabled widget would grey.
    PanelTest->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Names and members are listed by style number, as LabelsTest returns them; Previsualiser
    // relies on that order to give each label its font.
    const char* nomsLabels[kNombreStylesActualites] = {"LabelTestTitre", "LabelTestCorps", "LabelTestSignataire",
                                                       "LabelTestTitreReponse", "LabelReponse"};
    vcl::TLabel** labels[kNombreStylesActualites] = {&LabelTestTitre, &LabelTestCorps, &LabelTestSignataire,
                                                     &LabelTestTitreReponse, &LabelReponse};
    for (int i = 0; i < kNombreStylesActualites; ++i) {
        vcl::TLabel* l = vcl::Child<vcl::TLabel>(PanelTest, nomsLabels[i]);
        l->ShowAccelChar = false;
        l->SetWordWrap(true);
        *labels[i] = l;
    }
    LabelTestTitre->SetCaption(TexteTraduitStyleCaractere("EcnInternetInfosDiversesTitre"));
    std::string corps;
    // Six copies joined by single spaces, with none in front of the first.
    for (int i = 0; i < 6; ++i) corps += (i ? " " : "") + TraduireCle("EcnInternetInfosDiversesCorpsDuMessage");
    LabelTestCorps->SetCaption(corps);
    LabelTestSignataire->SetCaption(TraduireCle("EcnInternetInfosDiversesSignataires"));
    LabelTestTitreReponse->SetCaption(TraduireCle("EcnInternetInfosDiversesTitreReponse"));
    LabelReponse->SetCaption(TraduireCle("EcnInternetInfosDiversesTexteReponse"));

    RemplirTaillesPolice(ComboTailleTitre);
    // A provisional row: ChargerStyle at the end of the constructor replaces it with the stored
    // size.
    ComboTailleTitre->setCurrentIndex(1);
    for (const char* p : PolicesStylesActualites()) ComboBoxfontTitre->addItem(p);
    ComboBoxStyle->setCurrentIndex(0);
    // A new page starts on the first style, in step with row 0 just selected. It must be set
    // before ChargerStyle, which reads this node.
    StyleCourantStyleCaractere = PoliceActualites(0);

    // The style list is left out on purpose of this set: without the right to modify, the user can
    // still go through the styles and see their settings.
    for (QWidget* w : std::initializer_list<QWidget*>{ComboBoxfontTitre, ComboTailleTitre, PanelCouleurTitre, BtnGrasTitre,
                                                      BtnItaliqueTitre, BtnSouligneTitre, BtnAlignGaucheTitre,
                                                      BtnAlignCentretitre, BtnAlignDroiteTitre, ButtonValeurParDefaut})
        w->setEnabled(modification);

    // Only the user's choices write: the lists' own changes while a style loads do not.
    QObject::connect(ComboBoxStyle, &QComboBox::activated, this, [this](int) { ComboBoxStyleChange(); });
    QObject::connect(ComboBoxfontTitre, &QComboBox::activated, this, [this](int) { ComboBoxfontChange(); });
    QObject::connect(ComboTailleTitre, &QComboBox::activated, this, [this](int) { ComboTailleTitreChange(); });

    // the preview follows the page's size once everything it lays out exists
    PanelPrincipal->OnResize = [this](vcl::TObject*) {
        // The top stays at 162, and 172 is that plus a 10-pixel bottom margin. A page of 560 by
        // 470 gives a frame of 540 by 298; the floors keep the preview at 200 by 120 or more.
        PanelPourContourBlanc->SetBounds(10, 162, std::max(200, PanelPrincipal->Width() - 20), std::max(120, PanelPrincipal->Height() - 172));
    };
    PanelTest->OnResize = [this](vcl::TObject*) { DisposerApercu(); };
    MettreAJourCaracteristique();
    ChargerStyle();
}

// Clears the shared pointer only if it still designates this page, so a newer page is not
// forgotten when an older one is destroyed.
TFicheInternetStyleCaractere::~TFicheInternetStyleCaractere() {
    if (FicheInternetStyleCaractere == this) FicheInternetStyleCaractere = nullptr;
}

std::array<vcl::TLabel*, kNombreStylesActualites> TFicheInternetStyleCaractere::LabelsTest() const {
    return {LabelTestTitre, LabelTestCorps, LabelTestSignataire, LabelTestTitreReponse, LabelReponse};
}

void TFicheInternetStyleCaractere::MettreAJourCaracteristique() {
    LabelCaracteristiqueDuStyle->SetCaption(TraduireCle("EcnInternetInfosDiversesCaracteristiqueStyle") + " \"" +
                                            vcl::QStringToAnsi(ComboBoxStyle->currentText()) + "\"");
}

// Copies the current node into the controls and writes nothing to the tree. The lists are set by
// index, which does not raise the activated signal the handlers listen to.
void TFicheInternetStyleCaractere::ChargerStyle() {
    const uint32_t s = StyleCourantStyleCaractere;
    ComboBoxfontTitre->setCurrentIndex(LigneListeStyleActualites(ComboBoxfontTitre, LireChaineOption(s, "Nom", 0)));
    // The list holds texts, so the stored number is turned into one to be looked up: 12 finds the
    // row "12".
    ComboTailleTitre->setCurrentIndex(LigneListeStyleActualites(ComboTailleTitre, std::to_string(LireEntierOption(s, "Taille", 0))));
    PanelCouleurTitre->SetColor(LireCouleurOption(s, "Couleur", 0));
    const uint8_t style = LireStyleOption(s, "Style", 0);
    BtnGrasTitre->SetDown(style & vcl::fsBold);
    BtnItaliqueTitre->SetDown(style & vcl::fsItalic);
    BtnSouligneTitre->SetDown(style & vcl::fsUnderline);
    // Values other than centre and right press the left button.
    const uint8_t a = LireAlignementOption(s, "Alignement", 0);
    (a == kAlignCentreActualites ? BtnAlignCentretitre : a == kAlignDroiteActualites ? BtnAlignDroiteTitre : BtnAlignGaucheTitre)
        ->SetDown(true);
    const bool modification = EnModificationStyleCaractere();
    const bool reponse = ComboBoxStyle->currentIndex() == kStyleTexteReponseActualites;
    // Done at each load because the lock depends on the style: leaving the answer text must give
    // the alignment buttons back.
    for (TVyxSpeedButton* b : {BtnAlignGaucheTitre, BtnAlignCentretitre, BtnAlignDroiteTitre}) b->SetEnabled(modification && !reponse);
    // The answer text shows left whatever its node holds, and nothing is written. Without the
    // right to modify, the stored alignment stays shown.
    if (reponse && modification) BtnAlignGaucheTitre->SetDown(true);
}

// Stacks the five labels at full width, each as tall as its wrapped text, with 10 pixels between
// them. With a border of 5 and a first label 16 high, the second starts at 5 + 16 + 10 = 31.
void TFicheInternetStyleCaractere::DisposerApercu() {
    const int bord = PanelTest->TotalBorder();
    const int largeur = std::max(40, PanelTest->Width() - 2 * bord);
    int y = bord;
    for (vcl::TLabel* l : LabelsTest()) {
        // Automatic sizing is off while the width is imposed, then on so that the height is fitted
        // to the text wrapped at that width. The width is set once more afterwards, since centring
        // and right alignment need the full line.
        l->SetAutoSize(false);
        l->SetBounds(bord, y, largeur, 10);
        l->SetAutoSize(true);
        l->AdjustBounds();
        l->SetWidth(largeur);
        y += l->Height() + 10;
    }
}

// Redraws all five labels from the tree, so a handler must write its value before calling this.
void TFicheInternetStyleCaractere::Previsualiser() {
    const auto labels = LabelsTest();
    for (int i = 0; i < kNombreStylesActualites; ++i) {
        const uint32_t s = PoliceActualites(uint32_t(i));
        vcl::TFont f;
        f.SetName(LireChaineOption(s, "Nom", 0));
        // A size of zero or below becomes 1 and a huge one 200, so a bad stored value cannot break
        // the preview; the tree itself is not corrected.
        f.SetSize(std::clamp(LireEntierOption(s, "Taille", 0), 1, 200));
        f.SetColor(LireCouleurOption(s, "Couleur", 0));
        f.SetStyle(LireStyleOption(s, "Style", 0));
        labels[size_t(i)]->SetFont(f);
        labels[size_t(i)]->Alignment = AlignementVclStyleCaractere(LireAlignementOption(s, "Alignement", 0));
        labels[size_t(i)]->Invalidate();
    }
    MettreAJourCaracteristique();
    LabelTestTitre->SetCaption(TexteTraduitStyleCaractere("EcnInternetInfosDiversesTitre"));
    // Comes last because the fonts just set decide the height of each label, and so the place of
    // those below.
    DisposerApercu();
}

void TFicheInternetStyleCaractere::FormShow() {
    Previsualiser();
    ChargerStyle();
}

void TFicheInternetStyleCaractere::ComboBoxStyleChange() {
    MettreAJourCaracteristique();
    // The list gives -1 when nothing is selected, which is brought back to style 0. The node has
    // to change before ChargerStyle reads it.
    StyleCourantStyleCaractere = PoliceActualites(uint32_t(std::max(0, ComboBoxStyle->currentIndex())));
    ChargerStyle();
}

void TFicheInternetStyleCaractere::ComboBoxfontChange() {
    if (!EnModificationStyleCaractere()) return;
    // Writes to the node chosen last in the style list; the preview is then rebuilt from the tree.
    EcrireChaineOption(vcl::QStringToAnsi(ComboBoxfontTitre->currentText()), StyleCourantStyleCaractere, "Nom", 0);
    Previsualiser();
}

void TFicheInternetStyleCaractere::ComboTailleTitreChange() {
    if (!EnModificationStyleCaractere()) return;
    // The rows were made from numbers by RemplirTaillesPolice, so the text converts back to the
    // same value.
    EcrireEntierOption(ComboTailleTitre->currentText().toInt(), StyleCourantStyleCaractere, "Taille", 0);
    Previsualiser();
}

void TFicheInternetStyleCaractere::PanelCouleurTitreClick(vcl::TObject* sender) {
    if (!EnModificationStyleCaractere()) return;
    // Kept in a local because the current style can change while the colour window is open; the
    // colour goes to the style that was clicked.
    const uint32_t style = StyleCourantStyleCaractere;
    vcl::TColor couleur = 0;
    auto* controle = dynamic_cast<vcl::TControlState*>(sender);
    // The window is opened first. If it is cancelled, or the sender does not carry the colour tag,
    // nothing is written.
    if (ChoisirCouleurWeb(couleur) && controle && controle->Tag == kTagCouleurStyleActualites)
        EcrireCouleurOption(couleur, style, "Couleur", 0);
    // the page may have gone while the window was up
    if (FicheInternetStyleCaractere != this) return;
    // Read back from the tree, so the panel is right after a cancelled choice as well as after a
    // written one.
    PanelCouleurTitre->SetColor(LireCouleurOption(style, "Couleur", 0));
    Previsualiser();
}

void TFicheInternetStyleCaractere::BtnStyleClick(TVyxSpeedButton* bouton) {
    if (!EnModificationStyleCaractere()) return;
    const uint8_t bit = bouton->Tag == kTagGrasStyleActualites       ? vcl::fsBold
                        : bouton->Tag == kTagItaliqueStyleActualites ? vcl::fsItalic
                                                                     : vcl::fsUnderline;
    // Starts from the stored set and changes one bit only. With bold and italic stored, releasing
    // the italic button leaves bold.
    uint8_t style = LireStyleOption(StyleCourantStyleCaractere, "Style", 0);
    style = bouton->Down() ? uint8_t(style | bit) : uint8_t(style & ~bit);
    EcrireStyleOption(style, StyleCourantStyleCaractere, "Style", 0);
    Previsualiser();
}

void TFicheInternetStyleCaractere::BtnAlignmentClick(TVyxSpeedButton* bouton) {
    // The answer text is refused here too, not only by the disabled buttons.
    if (!EnModificationStyleCaractere() || ComboBoxStyle->currentIndex() == kStyleTexteReponseActualites) return;
    const uint8_t a = bouton->Tag == kTagCentreStyleActualites   ? kAlignCentreActualites
                      : bouton->Tag == kTagDroiteStyleActualites ? kAlignDroiteActualites
                                                                 : kAlignGaucheActualites;
    EcrireAlignementOption(a, StyleCourantStyleCaractere, "Alignement", 0);
    Previsualiser();
}

void TFicheInternetStyleCaractere::ButtonValeurParDefautClick() {
    Previsualiser();
    ChargerStyle();
}

void AfficherInternetStyleCaractere(QWidget* panneau) {
    auto& ecran = PageStyleCaractere();
    // A page already shown is withdrawn first, so that it is placed in the panel given and filled
    // again.
    if (ecran.Affichee()) ecran.Retirer();
    ecran.Afficher(panneau);
}

void LibererInternetStyleCaractere() { PageStyleCaractere().Retirer(); }

void FinaliserInternetStyleCaractere() {
    PageStyleCaractere().Finaliser();
    // The node number must not outlive the page; 0 stands for no style.
    StyleCourantStyleCaractere = 0;
}

} // namespace tvl
