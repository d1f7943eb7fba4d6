/*
 * Runs the print window for one item of miscellaneous information, found by its Ident, and lets
 * the user set the look of its text styles. Styles holds the working settings: FormShow loads them
 * from the print properties, the controls edit the entry at StyleCourant, the sample labels show
 * the result and FormClose writes them back. Loading must come before the controls are filled,
 * since they read Styles. Printing takes a separate path: Imprimer fills a page with lines, and
 * the drawing callback paints the whole item from the first of them, using the same Styles.
 */
#include "web/FicheImpInternetActualite.h"

#include <QPainter>
#include <QSignalBlocker>

#include "controls/RegistreCoquille.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Builder.h"
#include "print/engine/VclQrBande.h"
#include "print/options/Proprietes.h"
#include "print/options/ProprietesImpression.h"
#include "print/panel/LiaisonFicheImpression.h"
#include "print/panel/VclQrImprimante.h"
#include "tables/web/LectureInformationsDiverses.h"
#include "web/SelectionCouleurWeb.h"

namespace tvl {

using namespace vcl;

namespace {

// Key of the property tree used both to load and to save, so the two calls must keep sharing it; a
// changed key leaves the settings already saved unread.
constexpr char kCleImpInternetActualite[] = "impListeInformationsDiverses";
constexpr int kLargeurFicheImpActualite = 584, kHauteurFicheImpActualite = 577;
constexpr int kHautStylesImpActualite = 200;
// The tags of the style and alignment buttons, and of the colour panel.
constexpr intptr_t kTagPremierBoutonImpActualite = 10, kTagCouleurImpActualite = 1;
// Each style has a group of its own, so bold, italic and underline combine freely, while the three
// alignment buttons share one group and exclude one another.
constexpr int kGroupeGrasImpActualite = 1, kGroupeItaliqueImpActualite = 2, kGroupeSouligneImpActualite = 3,
              kGroupeAlignementImpActualite = 4;

// The size list is filled from this table in this order and ComboTailleTitreChange uses the list
// index to read it back, so index 3 means size 9. Sorting or filtering the list alone would break
// that link.
constexpr std::array<int32_t, 18> kTaillesImpActualite = {4, 6, 8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72};
constexpr std::array<const char*, 9> kPolicesImpActualite = {"Arial",    "Courier New",     "Georgia",      "MS Sans Serif", "MS Serif",
                                                             "Tahoma",   "Times New Roman", "Trebuchet MS", "Verdana"};

// Not an owning pointer: the constructor sets it and the destructor clears it. It is null while no
// window is open.
TFicheImpListeInformationsDiverses* OuverteImpInternetActualite = nullptr;

// Translations come as ANSI strings and Qt shows QString, so texts pass through here on their way
// to a control.
QString TexteImpActualite(const char* cle) { return AnsiToQString(TraduireCle(cle)); }

// An alignment button's face: lines of text aligned as the button sets.
QImage GlypheAlignementImpActualite(uint8_t alignement) {
    // The fuchsia ground is the colour that BoutonAlignementImpActualite declares transparent; the
    // two must stay equal or the button shows a coloured square. The four lines are at y 3, 6, 9
    // and 12, alternately 12 and 8 pixels long. An 8-pixel line starts at x 2 on the left, at (16
    // - 8) / 2 = 4 when centred and at 14 - 8 = 6 on the right.
    QImage g(16, 16, QImage::Format_ARGB32);
    g.fill(QColor(255, 0, 255));
    QPainter p(&g);
    p.setPen(Qt::black);
    for (int k = 0; k < 4; ++k) {
        const int longueur = k % 2 ? 8 : 12;
        const int x = alignement == kAGaucheImpInfo ? 2 : alignement == kADroiteImpInfo ? 14 - longueur : (16 - longueur) / 2;
        p.drawLine(x, 3 + 3 * k, x + longueur - 1, 3 + 3 * k);
    }
    return g;
}

// The group decides how the button behaves: a style button is alone in its group and may come up
// again, so it works as a switch, whereas the alignment group refuses to have all its buttons up,
// so one choice stays pressed.
TVyxSpeedButton* BoutonImpActualite(QWidget* parent, const char* nom, int x, int y, int groupe, intptr_t tag) {
    TVyxSpeedButton* b = vcl::Child<TVyxSpeedButton>(parent, nom).Bounds(x, y, 24, 24);
    b->GroupIndex = groupe;
    b->SetAllowAllUp(groupe != kGroupeAlignementImpActualite);
    b->Tag = tag;
    return b;
}

TVyxSpeedButton* BoutonAlignementImpActualite(QWidget* parent, const char* nom, int x, int y, intptr_t tag, uint8_t alignement) {
    TVyxSpeedButton* b = BoutonImpActualite(parent, nom, x, y, kGroupeAlignementImpActualite, tag);
    b->SetGlyph(GlypheAlignementImpActualite(alignement));
    b->SetGlyphTransparentColor(clFuchsia);
    return b;
}

// A style button's face: its letter written in the style it sets, as text rather than a colour-keyed
// picture, whose smoothed edges would keep the key colour.
TVyxSpeedButton* BoutonLettreImpActualite(QWidget* parent, const char* nom, int x, int y, int groupe, intptr_t tag, const char* lettre,
                                          TFontStyles style) {
    TVyxSpeedButton* b = BoutonImpActualite(parent, nom, x, y, groupe, tag);
    b->SetCaption(lettre);
    b->Font().SetName("Arial");
    b->Font().SetSize(10);
    // Bold is added to the style of every letter, so the italic and underline letters are bold as
    // well.
    b->Font().SetStyle(style | fsBold);
    return b;
}

// The sample's font and colour as the style sets them.
void MontrerStyleImpActualite(QWidget* w, const TStyleImpInformation& s) {
    // Builds a fresh font from the style instead of changing the widget's own, so nothing of the
    // style shown before remains. The mask lets only bold, italic and underline through.
    TFont f;
    f.SetName(s.Police);
    f.SetSize(s.Taille);
    f.SetStyle(TFontStyles(s.Style & (fsBold | fsItalic | fsUnderline)));
    w->setFont(f.ToQFont());
    QPalette p = w->palette();
    // Both text roles get the colour, because the same function serves labels and the check box.
    p.setColor(QPalette::WindowText, ToQColor(s.Couleur));
    p.setColor(QPalette::Text, ToQColor(s.Couleur));
    w->setPalette(p);
    // The check box fails this cast and keeps its own layout: only labels take the alignment. A
    // value that is neither right nor centre counts as left.
    if (auto* l = qobject_cast<QLabel*>(w)) {
        const Qt::Alignment a = s.Alignement == kADroiteImpInfo ? Qt::AlignRight : s.Alignement == kCentreImpInfo ? Qt::AlignHCenter : Qt::AlignLeft;
        l->setAlignment(a | Qt::AlignVCenter);
    }
}

} // namespace

// Gives null when no window is open, so callers must test the result.
TFicheImpListeInformationsDiverses* FicheImpInternetActualiteOuverte() { return OuverteImpInternetActualite; }

// Only builds the controls and notes in Erreur that there is no item to print. The styles are not
// loaded until FormShow, so no style handler should be run from here.
TFicheImpListeInformationsDiverses::TFicheImpListeInformationsDiverses(uint32_t ident, QWidget* owner) : TForm(owner), Ident(ident) {
    setObjectName("FicheImpListeInformationsDiverses");
    QRVCLReport1.LignesFixes = 0;
    QRVCLImprimante1 = CreerPanneauImpression(this, QRVCLReport1, {.SansOptionsDeListe = true});
    TQRVCLImprimante& p = *QRVCLImprimante1;
    // The item fills the page by itself, so the panel's settings for fonts, content, title band,
    // separator line, header and footer are hidden.
    p.SetPoliceAffichage(false);
    p.SetContenu_Affichage(false);
    p.SetBandeauTitreAffichage(false);
    p.SetOptions_Affichage(false);
    p.SetImprimerTraitSeparation(false);
    p.SetEnteteAffichage(false);
    p.SetPiedAffichage(false);
    ConstruireStyles();
    RelierFicheImpression(this);
    // FormCreate
    if (AucuneInformationDiverse()) Erreur = TraduireCle("FicheImpListeInformationsDiversesAucuneActualite");
    OuverteImpInternetActualite = this;
}

// The test matters if a second window was created after this one: the pointer then names the newer
// window and must survive the end of the older.
TFicheImpListeInformationsDiverses::~TFicheImpListeInformationsDiverses() {
    if (OuverteImpInternetActualite == this) OuverteImpInternetActualite = nullptr;
}

// Creates the style controls under the form and connects them, leaving lists and captions empty;
// InitialiserControlesStyles fills them and FormShow moves the whole group to the layout tab.
void TFicheImpListeInformationsDiverses::ConstruireStyles() {
    GroupBoxStyles = vcl::Child<QGroupBox>(this, "GroupBoxStyles");
    GroupBoxStyles->resize(kLargeurFicheImpActualite - 24, 212);
    QGroupBox* g = GroupBoxStyles;
    LabelChoisissezLeStyle = vcl::Child<QLabel>(g, "LabelChoisissezLeStyle").Bounds(10, 20, 190, 18);
    ComboBoxStyle = vcl::Child<QComboBox>(g, "ComboBoxStyle").Bounds(200, 18, 180, 22);
    LabelCaracteristiqueDuStyle = vcl::Child<QLabel>(g, "LabelCaracteristiqueDuStyle").Bounds(10, 42, 400, 18);
    ComboBoxFontTitre = vcl::Child<QComboBox>(g, "ComboBoxFontTitre").Bounds(10, 62, 170, 24);
    ComboTailleTitre = vcl::Child<QComboBox>(g, "ComboTailleTitre").Bounds(186, 62, 56, 24);
    PanelCouleurTitre = vcl::Child<TVyxPanel>(g, "PanelCouleurTitre").Bounds(248, 62, 24, 24);
    PanelCouleurTitre->Tag = kTagCouleurImpActualite;
    BtnGrasTitre = BoutonLettreImpActualite(g, "BtnGrasTitre", 282, 62, kGroupeGrasImpActualite, kTagPremierBoutonImpActualite, "G", fsBold);
    BtnItaliqueTitre = BoutonLettreImpActualite(g, "BtnItaliqueTitre", 306, 62, kGroupeItaliqueImpActualite, kTagPremierBoutonImpActualite + 1,
                                                "I", fsItalic);
    BtnSouligneTitre = BoutonLettreImpActualite(g, "BtnSouligneTitre", 330, 62, kGroupeSouligneImpActualite, kTagPremierBoutonImpActualite + 2,
                                                "S", fsUnderline);
    BtnAlignGaucheTitre = BoutonAlignementImpActualite(g, "BtnAlignGaucheTitre", 364, 62, kTagPremierBoutonImpActualite, kAGaucheImpInfo);
    BtnAlignCentretitre = BoutonAlignementImpActualite(g, "BtnAlignCentretitre", 388, 62, kTagPremierBoutonImpActualite + 1, kCentreImpInfo);
    BtnAlignDroiteTitre = BoutonAlignementImpActualite(g, "BtnAlignDroiteTitre", 412, 62, kTagPremierBoutonImpActualite + 2, kADroiteImpInfo);
    ButtonValeurParDefaut = vcl::Child<QPushButton>(g, "ButtonValeurParDefaut").Bounds(446, 62, 104, 24);
    LabelTestTitre = vcl::Child<QLabel>(g, "LabelTestTitre").Bounds(10, 90, 540, 24);
    LabelTestCorps = vcl::Child<QLabel>(g, "LabelTestCorps").Bounds(10, 114, 540, 36);
    LabelTestCorps->setWordWrap(true);
    LabelTestSignataire = vcl::Child<QLabel>(g, "LabelTestSignataire").Bounds(10, 150, 540, 16);
    LabelTestTitreReponse = vcl::Child<QLabel>(g, "LabelTestTitreReponse").Bounds(10, 166, 540, 22);
    CheckBoxReponse = vcl::Child<QCheckBox>(g, "CheckBoxReponse").Bounds(10, 188, 540, 20);

    // Qt emits activated only for a choice made by the user, so a selection set from code does not
    // run these handlers; code that needs their effect calls them directly, as FormShow does.
    QObject::connect(ComboBoxStyle, &QComboBox::activated, [this] { ComboBoxStyleChange(); });
    QObject::connect(ComboBoxFontTitre, &QComboBox::activated, [this] { ComboBoxFontChange(); });
    QObject::connect(ComboTailleTitre, &QComboBox::activated, [this] { ComboTailleTitreChange(); });
    QObject::connect(ButtonValeurParDefaut, &QPushButton::clicked, [this] { ButtonValeurParDefautClick(); });
    PanelCouleurTitre->OnClick = [this](TObject* s) { PanelCouleurTitreClick(s); };
    // The button is captured by value, since the loop variable is gone by the time of a click; the
    // handler then reads its Tag and its pressed state.
    for (TVyxSpeedButton* b : {BtnGrasTitre, BtnItaliqueTitre, BtnSouligneTitre})
        b->OnClick = [this, b](TObject*) { BtnStyleClick(b); };
    for (TVyxSpeedButton* b : {BtnAlignGaucheTitre, BtnAlignCentretitre, BtnAlignDroiteTitre})
        b->OnClick = [this, b](TObject*) { BtnAlignmentClick(b); };
}

// The order counts: the styles are loaded, then the controls are filled from them, then the
// samples are drawn. ComboBoxStyleChange is called by hand at the end to set the caption and the
// state of the alignment buttons for the first style.
void TFicheImpListeInformationsDiverses::FormShow() {
    TQRVCLImprimante& p = *QRVCLImprimante1;
    OuvrirPanneauImpression(*this, p, kLargeurFicheImpActualite, kHauteurFicheImpActualite,
                            TraduireCle("FicheImpListeInformationsDiversesTitreFenetre"));
    ChargerStylesImpInformation();
    InitialiserControlesStyles();
    AppliquerStylesApercu();
    ComboBoxStyleChange();
    GroupBoxStyles->setTitle(" " + TexteImpActualite("FicheImpListeInformationsDiversesStyles") + " ");
    // on the layout tab, under the margins
    GroupBoxStyles->setParent(p.OngletMiseEnPage);
    // The position is relative to the parent, so it is set after setParent. Changing the parent
    // also hides the widget in Qt, hence the show that follows.
    GroupBoxStyles->move(GroupBoxStyles->x(), kHautStylesImpActualite);
    GroupBoxStyles->show();
}

void TFicheImpListeInformationsDiverses::ChargerStylesImpInformation() {
    TProprietes* arbre = ObtenirProprietesImpression().ObtenirProprietes(kCleImpInternetActualite);
    try {
        QRVCLImprimante1->ChargerProprietes(arbre, true);
        // A missing tree is turned into the same exception as a missing property, so both cases
        // end in the one handler below.
        if (!arbre) throw EExceptionProprieteInexistante(kCleImpInternetActualite);
        Styles = LireStylesImpInformation(*arbre);
    } catch (const EExceptionProprieteInexistante&) {
        // The defaults replace the whole set: a tree lacking a single style property does not
        // leave a mix of saved and default styles.
        Styles = StylesImpInformationParDefaut();
    }
}

void TFicheImpListeInformationsDiverses::FormClose() { SauverStylesImpInformation(); }

void TFicheImpListeInformationsDiverses::SauverStylesImpInformation() {
    TProprietes* arbre = ObtenirProprietesImpression().ObtenirProprietes(kCleImpInternetActualite);
    // Without a tree there is nowhere to write, so the settings of this session are dropped
    // silently.
    if (!arbre) return;
    // The tree is emptied and written again in full, the panel's settings first and the styles
    // after them. Anything else kept under this key would be lost at each save.
    arbre->Vider();
    QRVCLImprimante1->SauverProprietes(arbre);
    AjouterStylesImpInformation(*arbre, Styles);
}

void TFicheImpListeInformationsDiverses::InitialiserControlesStyles() {
    LabelChoisissezLeStyle->setText(TexteImpActualite("FicheImpListeInformationsDiversesChoisissezLeStyle"));
    {
        // Keeps the three lists silent while they are cleared and refilled; the blockers end with
        // this block.
        const QSignalBlocker a(ComboTailleTitre), b(ComboBoxFontTitre), c(ComboBoxStyle);
        ComboTailleTitre->clear();
        for (int32_t t : kTaillesImpActualite) ComboTailleTitre->addItem(QString::number(t));
        ComboTailleTitre->setCurrentIndex(1);
        ComboBoxFontTitre->clear();
        for (const char* f : kPolicesImpActualite) ComboBoxFontTitre->addItem(QString::fromLatin1(f));
        ComboBoxStyle->clear();
        for (const char* n : NomsStylesImpInformation()) ComboBoxStyle->addItem(TexteImpActualite(n));
        // The entries follow the order of NomsStylesImpInformation, which must match the order of
        // Styles, because the list index is used directly as StyleCourant.
        ComboBoxStyle->setCurrentIndex(0);
    }
    LabelTestTitre->setText(TexteImpActualite("FicheImpListeInformationsDiversesExempleTitre"));
    LabelTestCorps->setText(TexteImpActualite("FicheImpListeInformationsDiversesExempleCorps"));
    LabelTestSignataire->setText(TexteImpActualite("FicheImpListeInformationsDiversesExempleSignataires"));
    LabelTestTitreReponse->setText(TexteImpActualite("FicheImpListeInformationsDiversesExempleTitreReponse"));
    CheckBoxReponse->setText(TexteImpActualite("FicheImpListeInformationsDiversesExempleTexteReponse"));
    ButtonValeurParDefaut->setText(TexteImpActualite("FicheImpListeInformationsDiversesValeursParDefaut"));
    // Set before AfficherStyle, which reads the style at this index; 0 matches the entry just
    // selected in the list.
    StyleCourant = 0;
    AfficherStyle();
}

// Copies the current style to the controls and never the other way, so it can be called after any
// change of StyleCourant or Styles. It leaves the samples alone; AppliquerStylesApercu draws
// those.
void TFicheImpListeInformationsDiverses::AfficherStyle() {
    const TStyleImpInformation& s = Styles[StyleCourant];
    const QSignalBlocker a(ComboBoxFontTitre), b(ComboTailleTitre);
    // an entry equal to the style, else the first one; the style itself stays as it is
    const int police = ComboBoxFontTitre->findText(AnsiToQString(s.Police), Qt::MatchExactly | Qt::MatchCaseSensitive);
    ComboBoxFontTitre->setCurrentIndex(police >= 0 ? police : 0);
    const int taille = ComboTailleTitre->findText(QString::number(s.Taille), Qt::MatchExactly);
    // A saved size of 15 is not in the list, so the list shows its first entry, 4, while the style
    // keeps 15 until the user picks a size.
    ComboTailleTitre->setCurrentIndex(taille >= 0 ? taille : 0);
    PanelCouleurTitre->SetColor(s.Couleur);
    BtnGrasTitre->SetDown(s.Style & kGrasImpInfo);
    BtnItaliqueTitre->SetDown(s.Style & kItaliqueImpInfo);
    BtnSouligneTitre->SetDown(s.Style & kSouligneImpInfo);
    TVyxSpeedButton* alignement = s.Alignement == kADroiteImpInfo ? BtnAlignDroiteTitre
                                  : s.Alignement == kCentreImpInfo ? BtnAlignCentretitre
                                                                   : BtnAlignGaucheTitre;
    // Pressing one button is enough: the group releases the other two.
    alignement->SetDown(true);
}

void TFicheImpListeInformationsDiverses::ComboBoxStyleChange() {
    const int i = ComboBoxStyle->currentIndex();
    // currentIndex is -1 when nothing is selected. This check keeps StyleCourant a valid index,
    // which the other handlers rely on without testing it.
    if (i < 0 || size_t(i) >= Styles.size()) return;
    StyleCourant = size_t(i);
    LabelCaracteristiqueDuStyle->setText(TexteImpActualite("FicheImpListeInformationsDiversesCaracteristiqueDuStyle") + " \"" +
                                         ComboBoxStyle->currentText() + "\"");
    AfficherStyle();
    // the answer text is a check box's caption: always left
    const bool alignable = StyleCourant != kStyleImpInfoTexteReponse;
    for (TVyxSpeedButton* b : {BtnAlignGaucheTitre, BtnAlignCentretitre, BtnAlignDroiteTitre}) b->setEnabled(alignable);
    // Only the button changes here; the alignment stored in the style stays as it was.
    if (!alignable) BtnAlignGaucheTitre->SetDown(true);
}

void TFicheImpListeInformationsDiverses::ComboBoxFontChange() {
    // The name is cut after conversion to ANSI, so the limit counts bytes of the stored string and
    // not characters of the list entry.
    Styles[StyleCourant].Police = QStringToAnsi(ComboBoxFontTitre->currentText()).substr(0, kLongueurPoliceImpInfo);
    AppliquerStylesApercu();
}

void TFicheImpListeInformationsDiverses::ComboTailleTitreChange() {
    // the first size, 4, is one to choose like the others
    const int i = ComboTailleTitre->currentIndex();
    if (i >= 0 && size_t(i) < kTaillesImpActualite.size()) Styles[StyleCourant].Taille = kTaillesImpActualite[size_t(i)];
    AppliquerStylesApercu();
}

// The colour is chosen on a copy, so a cancelled choice leaves the style unchanged. An accepted
// one is stored only if the sender carries the colour tag.
void TFicheImpListeInformationsDiverses::PanelCouleurTitreClick(TObject* sender) {
    PreparerCouleurWeb();
    TColor couleur = Styles[StyleCourant].Couleur;
    const auto* controle = dynamic_cast<TControl*>(sender);
    if (ChoisirCouleurWeb(couleur) && controle && controle->Tag == kTagCouleurImpActualite) {
        Styles[StyleCourant].Couleur = couleur;
        PanelCouleurTitre->SetColor(couleur);
    }
    AppliquerStylesApercu();
}

void TFicheImpListeInformationsDiverses::BtnStyleClick(TVyxSpeedButton* bouton) {
    // The tag gives the bit to change: 10 is bit 0 (bold), 11 bit 1 (italic) and 12 bit 2
    // (underline). With bold set the style is 1; pressing italic makes it 1 | 2 = 3, and releasing
    // bold then leaves 2.
    const intptr_t bit = bouton->Tag - kTagPremierBoutonImpActualite;
    if (bit < 0 || bit > 2) return;
    uint8_t& style = Styles[StyleCourant].Style;
    if (bouton->Down()) style = uint8_t(style | (1u << bit));
    else style = uint8_t(style & ~(1u << bit));
    AppliquerStylesApercu();
}

// These tags repeat the values 10 to 12 of the style buttons, so the two sets must keep separate
// handlers. An unknown tag changes nothing.
void TFicheImpListeInformationsDiverses::BtnAlignmentClick(TVyxSpeedButton* bouton) {
    uint8_t& a = Styles[StyleCourant].Alignement;
    if (bouton->Tag == kTagPremierBoutonImpActualite) a = kAGaucheImpInfo;
    else if (bouton->Tag == kTagPremierBoutonImpActualite + 1) a = kCentreImpInfo;
    else if (bouton->Tag == kTagPremierBoutonImpActualite + 2) a = kADroiteImpInfo;
    AppliquerStylesApercu();
}

void TFicheImpListeInformationsDiverses::ButtonValeurParDefautClick() {
    // Resets all the styles, not just the one selected. The controls still show the old values at
    // this point, so AfficherStyle has to follow.
    Styles = StylesImpInformationParDefaut();
    AfficherStyle();
    AppliquerStylesApercu();
}

// Redraws all five samples whichever style changed, so handlers need not say what they touched.
// The caption is rebuilt from StyleCourant rather than from the list.
void TFicheImpListeInformationsDiverses::AppliquerStylesApercu() {
    MontrerStyleImpActualite(LabelTestTitre, Styles[kStyleImpInfoTitre]);
    MontrerStyleImpActualite(LabelTestCorps, Styles[kStyleImpInfoCorps]);
    MontrerStyleImpActualite(LabelTestSignataire, Styles[kStyleImpInfoSignataires]);
    MontrerStyleImpActualite(LabelTestTitreReponse, Styles[kStyleImpInfoTitreReponse]);
    MontrerStyleImpActualite(CheckBoxReponse, Styles[kStyleImpInfoTexteReponse]);
    LabelCaracteristiqueDuStyle->setText(TexteImpActualite("FicheImpListeInformationsDiversesCaracteristiquesDuStyle") + " \"" +
                                         TexteImpActualite(NomsStylesImpInformation()[StyleCourant]) + "\"");
}

void TFicheImpListeInformationsDiverses::QRVCLImprimante1InitialiserLesParametres() {
    QRVCLImprimante1->SetDateAffichage(true);
    EnteteSansPiedImpression(*QRVCLImprimante1, false, "");
}

void TFicheImpListeInformationsDiverses::QRVCLImprimante1ClickButton(uint32_t bouton) { RepondreBoutonImpression(*this, bouton); }

// Runs one pass, to preview or to print, and tells whether it printed. The results of the previous
// pass are cleared first, so a pass that draws nothing does not leave an old DernierePage behind.
bool TFicheImpListeInformationsDiverses::Imprimer(bool apercu) {
    DernierPassage = {};
    DernierePage = {};
    PassageImpression p;
    p.TitreDocument = "Tavelin - " + TraduireCle("FicheImpListeInformationsDiversesTitreImpression");
    p.LignesFixes = 0;
    p.Remplir = [this](uint32_t parPage) {
        lignesParPage_ = parPage;
        // read once the other stations' changes are in: an item deleted meanwhile prints nothing
        Information = LireInformationDiverse(Ident);
        if (!Information) return;
        // One line is added for each line the page can hold, so the item takes exactly one page.
        // With 40 lines per page, the first draws everything and the other 39 only reserve the
        // space.
        for (uint32_t k = 0; k < parPage; ++k) {
            lignes_.Nouvelle();
            lignes_.Ajouter();
        }
    };
    DernierPassage = LancerPassageImpression(*this, QRVCLReport1, apercu, lignes_, p);
    // The item lives only for the pass; DessinerPageInformation tests for it and draws nothing
    // once it is gone.
    Information.reset();
    return DernierPassage.Imprime;
}

void TFicheImpListeInformationsDiverses::QRVCLReport1DefinirColonne(TQRVCLBande*& bande) {
    // The old columns go first, so defining the band again does not add a second column beside the
    // first.
    bande->LibererColonnes();
    const TQRVCLReport& r = QRVCLReport1;
    // A single column spans the page width less both margins, and its callback paints the item.
    bande->AjouterColonne(0, 255, (r.PageWidth() - r.LeftMargin() - r.RightMargin()) * 10.0,
                          [this](TQRVCLBande& b, int32_t ligne, const TEtatLigne& etat, TCanvas& c, TRect& rect) {
                              DessinerPageInformation(b, ligne, etat, c, rect);
                          });
}

bool TFicheImpListeInformationsDiverses::QRVCLReport1Lire(uint32_t ligne) { return lignes_.Lire(ligne); }

void TFicheImpListeInformationsDiverses::DessinerPageInformation(TQRVCLBande& b, int32_t ligne, const TEtatLigne& etat, TCanvas& c,
                                                                 TRect& rect) {
    if (!etat.LigneLue || !lignes_.Existe() || lignes_.Courante().Numero != 1 || !Information) return;
    TRect page = rect;
    b.CalculerPositionLignes(page, ligne, ligne + int32_t(std::max<uint32_t>(1, lignesParPage_)) - 1);
    DernierePage = DessinerPageImpInformation(c, page, *Information, Styles, QRVCLReport1.Couleur);
}

void OuvrirImpInternetActualite(uint32_t ident) { OuvrirFicheImpression<TFicheImpListeInformationsDiverses>(ident); }

void InitialiserImpInternetActualite() { InscrireImageRondVide(); }

void FinaliserImpInternetActualite() {
    // The pointer is null if no window is open, and there is then nothing to close.
    if (OuverteImpInternetActualite) OuverteImpInternetActualite->Close();
}

} // namespace tvl
