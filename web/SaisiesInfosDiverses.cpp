/*
 * Runs the entry panel for the item selected in ListeSaisiesInfosDiverses. Actualiser fills the
 * controls from the selected row and sets SaisieAutorisee, which decides whether the handlers may
 * write. A field edit goes through LigneEtItem, which copies the row and makes its item current;
 * the handler then writes the value to both row and item and marks the base as modified.
 * CorpsEnEdition keeps refreshes off the body while it is being typed, and EnCours holds off other
 * entries during a title change. SaisiesInfosDiversesAncrer lends the panel to a host widget and
 * SaisiesInfosDiversesRetirer takes it back.
 */
#include "web/SaisiesInfosDiverses.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "controls/AdministrationPourEcrans.h"
#include "controls/LiensCoquille.h"
#include "controls/VclDialogue.h"
#include "controls/VclSaisie.h"
#include "foundation/DateHeure.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Builder.h"
#include "platform/vcl/Graphics.h"
#include "recordstore/FichierBasePourDonnees.h"
#include "tables/TvlChainesTexte.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlGroupe.h"
#include "tables/temps/CalendrierAnnee.h"
#include "tables/web/SaisieInfosDiversesTravail.h"
#include "tables/web/SelectionInternet.h"
#include "tables/web/TvlCategories.h"
#include "tables/web/TvlInformationsDiverses.h"
#include "web/ListeReponsesInternet.h"
#include "web/ListesCochesInternet.h"
#include "web/SelectionInternetNiveau.h"

namespace tvl {

// Set by SaisiesInfosDiversesAncrer and cleared by the destructor. The field handlers compare it
// with this after an in-place entry, since the form may have been destroyed while the entry was
// running.
TFicheAffInternetSaisiesInformationsDiverses* FicheAffInternetSaisiesInformationsDiverses = nullptr;

namespace {

// Minimum size as well as initial size: a larger host stretches the docked panel, a smaller one
// does not shrink it.
constexpr int kLargeurSaisie = 560, kHauteurSaisie = 600;

// Joins the suffix to a common prefix before the lookup: "Titre" is looked up as
// "EcnAffInternetSaisiesActualitesTitre".
std::string CleSaisie(const char* suffixe) { return TraduireCle(std::string("EcnAffInternetSaisiesActualites") + suffixe); }

QImage Pastille(QColor fond) {
    QImage image(16, 16, QImage::Format_ARGB32);
    // A QImage built from a size starts with undefined pixels, so the corners outside the disc
    // must be cleared before painting.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(fond);
    p.drawEllipse(QRectF(1, 1, 14, 14));
    p.setPen(Qt::white);
    QFont f = p.font();
    f.setBold(true);
    f.setPixelSize(11);
    p.setFont(f);
    p.drawText(QRect(0, 0, 16, 16), Qt::AlignCenter, QStringLiteral("i"));
    return image;
}

// Draws a field as a sunken white panel holding its value as a caption. The value is edited by
// SaisirDansRectangle, which the mouse handlers open over the panel's own area.
TVyxPanel* ChampSaisie(QWidget* parent, const char* nom, int x, int y, int w, int h) {
    TVyxPanel* c = vcl::Child<TVyxPanel>(parent, nom).Bounds(x, y, w, h);
    c->SetBevelOuter(TBevelCut::bvLowered);
    c->SetColor(vcl::clWhite);
    c->SetAlignment(vcl::TAlignment::taLeftJustify);
    return c;
}

vcl::TLabel* LibelleSaisie(QWidget* parent, const char* nom, const std::string& texte, int x, int y, int w) {
    vcl::TLabel* l = vcl::Child<vcl::TLabel>(parent, nom).Bounds(x, y, w, 16);
    l->SetCaption(texte);
    return l;
}

// The caption of a field panel keeps its text one space in.
void EcrireChamp(TVyxPanel* p, const std::string& t) { p->SetCaption(t.empty() ? std::string() : " " + t); }

// Combines the access mode, the presence of a selected row and the administration setting.
// Actualiser adds a further condition, that the row's item can still be found, before it sets
// SaisieAutorisee.
bool SaisieAutoriseeInfosDiverses() {
    return ModeAccesEnModification() && ListeSaisiesInfosDiverses.LigneSelectionnee() && AdministrationEcrans.AutoriseSaisieActualites();
}

// The row holds a reference to the body, not its text. A Corps of 0 means no stored text and reads
// as an empty string.
std::string CorpsDeLigne(const LigneInfoDiverseTravail& l) {
    std::string t;
    if (l.Corps) RecupererTexteChaine(l.Corps, t);
    return t;
}

} // namespace

// ---- Shared rules ------------------------------------------------------------------------------

bool TailleReponseSaisie(const std::string& texte, int32_t& taille) {
    // a sign counts as part of an integer: "-5" is brought up to 10 like "5"
    const size_t signe = !texte.empty() && (texte[0] == '-' || texte[0] == '+') ? 1 : 0;
    // Refuses empty text, a sign alone and anything longer than 9 characters. Nine digits reach at
    // most 999999999, which fits an int32_t, so the sum below cannot overflow. On refusal taille
    // keeps the caller's value.
    if (texte.size() <= signe || texte.size() > 9) return false;
    int32_t n = 0;
    for (size_t i = signe; i < texte.size(); ++i) {
        const char c = texte[i];
        if (c < '0' || c > '9') return false;
        n = n * 10 + (c - '0');
    }
    if (texte[0] == '-') n = -n;
    // An integer out of range is adjusted, not refused: "5" gives 10, "250" stays 250 and "5000"
    // gives 1000.
    taille = std::clamp<int32_t>(n, 10, 1000);
    return true;
}

// Gives the selected count over the number of non-historical classes, so 3 chosen out of 20 reads
// "(3/20)".
std::string CompteClassesInfosDiverses(uint32_t nombre) {
    return "(" + std::to_string(nombre) + "/" + std::to_string(ClassesCompterNonHistoriques()) + ")";
}

// One group record is left out of the total: 3 chosen with 12 records reads "(3/11)". The test for
// zero matters because the count is unsigned, and 0 - 1 would wrap to 4294967295.
std::string CompteGroupesInfosDiverses(uint32_t nombre) {
    const uint32_t groupes = GroupesNombreRecords();
    return "(" + std::to_string(nombre) + "/" + std::to_string(groupes ? groupes - 1 : 0) + ")";
}

// Lays the four labels out from left to right. The captions are set first because the positions
// come from the widths: with a class label 45 wide its count starts at 50, and if that count is 30
// wide the groups start at 50 + 30 + 10 = 90.
void AfficherPublicInfosDiverses(TVyxPanel* panneau, vcl::TLabel* libClasses, vcl::TLabel* compteClasses, vcl::TLabel* libGroupes,
                                 vcl::TLabel* compteGroupes, uint32_t classes, uint32_t groupes, const char* cleAucune) {
    compteClasses->SetCaption(CompteClassesInfosDiverses(classes));
    compteGroupes->SetCaption(CompteGroupesInfosDiverses(groupes));
    libClasses->SetVisible(classes != 0);
    compteClasses->SetVisible(classes != 0);
    libClasses->SetLeft(0);
    compteClasses->SetLeft(libClasses->Width() + 5);
    libGroupes->SetVisible(groupes != 0);
    compteGroupes->SetVisible(groupes != 0);
    // With no classes the groups start at the left edge, so the hidden class labels leave no gap.
    libGroupes->SetLeft(classes != 0 ? compteClasses->Left() + compteClasses->Width() + 10 : 0);
    compteGroupes->SetLeft(libGroupes->Left() + libGroupes->Width() + 5);
    // The panel's own caption is used just when both counts are zero; otherwise it is emptied so
    // that it does not show behind the labels.
    panneau->SetCaption(classes == 0 && groupes == 0 ? TraduireCle(cleAucune) : std::string());
}

// AujourdhuiPeriodes, when set, replaces the clock. The result is cut to a whole day because the
// publication tests compare it with the floored bounds.
double AujourdhuiInfosDiverses() { return std::floor(AujourdhuiPeriodes ? AujourdhuiPeriodes() : Maintenant()); }

// Both end days count as published. With debut 45000.75 and fin 45010, days 45000 to 45010 give
// the "until" wording, while 44999 and 45011 give the full "from ... to" wording. aujourdhui must
// be a whole day: 45010.5 would already fall outside on the last day.
std::string LibellePublicationInfoDiverse(int32_t etat, double debut, double fin, double aujourdhui) {
    if (etat == kInfoNonPubliee) return CleSaisie("ValiderPublication");
    if (std::floor(debut) <= aujourdhui && aujourdhui <= std::floor(fin)) return CleSaisie("PublieeJusquAu") + " " + DateEnTexteCourt(fin);
    return CleSaisie("PublieeDu") + " " + DateEnTexteCourt(debut) + " " + CleSaisie("JusquAu") + " " + DateEnTexteCourt(fin);
}

// Uses the same day test as LibellePublicationInfoDiverse, so the two must change together or icon
// and text will disagree. A published item whose period is over gets "InfoPubAtt", just like one
// whose period has not begun.
const char* GlyphePublicationInfoDiverse(int32_t etat, double debut, double fin, double aujourdhui) {
    if (etat == kInfoNonPubliee) return "InfoNonPub";
    return std::floor(debut) <= aujourdhui && aujourdhui <= std::floor(fin) ? "InfoPub" : "InfoPubAtt";
}

// Registers a drawn disc where no bitmap of that name loads, so an existing resource keeps
// priority and a second call does not replace the first registration.
void InscrireGlyphesInfosDiverses() {
    if (vcl::LoadResource("InfoPub", vcl::TResourceType::Bitmap).isNull())
        vcl::RegisterResource("InfoPub", vcl::TResourceType::Bitmap, [] { return Pastille(QColor(0x2E, 0x7D, 0x32)); });
    if (vcl::LoadResource("InfoPubAtt", vcl::TResourceType::Bitmap).isNull())
        vcl::RegisterResource("InfoPubAtt", vcl::TResourceType::Bitmap, [] { return Pastille(QColor(0xEF, 0x6C, 0x00)); });
    if (vcl::LoadResource("InfoNonPub", vcl::TResourceType::Bitmap).isNull())
        vcl::RegisterResource("InfoNonPub", vcl::TResourceType::Bitmap, [] { return Pastille(QColor(0x9E, 0x9E, 0x9E)); });
}

// ---- The form ----------------------------------------------------------------------------------

TFicheAffInternetSaisiesInformationsDiverses::TFicheAffInternetSaisiesInformationsDiverses() : vcl::TForm(nullptr) {
    // The controls are built as children of PanelSaisie and not of the form itself, so that moving
    // that single panel to a host takes the whole entry area with it.
    setObjectName("FicheAffInternetSaisiesInformationsDiverses");
    SetBounds(0, 0, kLargeurSaisie, kHauteurSaisie);
    PanelSaisie = vcl::Child<TVyxPanel>(this, "PanelSaisie").Bounds(0, 0, kLargeurSaisie, kHauteurSaisie);
    PanelSaisie->SetBevelOuter(TBevelCut::bvNone);
    TVyxPanel* p = PanelSaisie;

    LibelleSaisie(p, "LabelTitre", CleSaisie("Titre") + " *", 8, 10, 80);
    EditTitre = ChampSaisie(p, "EditTitre", 96, 6, 450, 22);
    EditTitre->OnMouseUp = [this](vcl::TObject*, vcl::TMouseButton, vcl::TShiftState, int, int) { EditTitreClick(); };
    LibelleSaisie(p, "LabelCorps", CleSaisie("Message") + " *", 8, 36, 80);
    EditCorpsMessage = vcl::Child<TTexteRicheCorrige>(p, "EditCorpsMessage").Bounds(96, 34, 450, 110);
    // Same limit as the cut made in CorpsTermine; change both together.
    EditCorpsMessage->DefinirLongueurMax(1000);
    EditCorpsMessage->setAcceptRichText(false);
    // Two filters are needed: focus and key events arrive at the editor itself, while mouse
    // presses arrive at its viewport.
    EditCorpsMessage->installEventFilter(this);
    EditCorpsMessage->viewport()->installEventFilter(this);
    LibelleSaisie(p, "LabelSignataire", CleSaisie("Signataire"), 8, 154, 80);
    EditSignataire = ChampSaisie(p, "EditSignataire", 96, 150, 450, 22);
    EditSignataire->OnMouseUp = [this](vcl::TObject*, vcl::TMouseButton, vcl::TShiftState, int, int) { EditSignataireClick(); };

    GroupBoxReponse = vcl::Child<QGroupBox>(p, "GroupBoxReponse").Caption(CleSaisie("AvecReponse")).Bounds(8, 180, 538, 116);
    CheckBoxReponse = vcl::Child<vcl::TCheckBox>(GroupBoxReponse, "CheckBoxReponse").Bounds(10, 20, 20, 20);
    // The clicked signal comes from a user action and not from a change made by program, so the
    // checkbox and radio updates made during a refresh do not come back as edits.
    QObject::connect(CheckBoxReponse, &QCheckBox::clicked, this, [this] { CheckBoxReponseClick(); });
    RadioButtonOuiNon = vcl::Child<QRadioButton>(GroupBoxReponse, "RadioButtonOuiNon").Caption(CleSaisie("OuiNon")).Bounds(40, 20, 90, 20);
    RadioButtonOuiNon->setProperty("Tag", 1);
    RadioButtonEnumere = vcl::Child<QRadioButton>(GroupBoxReponse, "RadioButtonEnumere").Caption(CleSaisie("Liste")).Bounds(222, 20, 60, 20);
    RadioButtonEnumere->setProperty("Tag", 2);
    RadioButtonTextuelle = vcl::Child<QRadioButton>(GroupBoxReponse, "RadioButtonTextuelle").Caption(CleSaisie("Textuelle")).Bounds(130, 20, 90, 20);
    RadioButtonTextuelle->setProperty("Tag", 3);
    QObject::connect(RadioButtonOuiNon, &QRadioButton::clicked, this, [this] { RadioButtonOuiNonClick(); });
    QObject::connect(RadioButtonEnumere, &QRadioButton::clicked, this, [this] { RadioButtonEnumereClick(); });
    QObject::connect(RadioButtonTextuelle, &QRadioButton::clicked, this, [this] { RadioButtonTextuelleClick(); });
    ButtonEnumere = vcl::Child<vcl::TButton>(GroupBoxReponse, "ButtonEnumere").Bounds(284, 19, 24, 22);
    ButtonEnumere->SetCaption("...");
    ButtonEnumere->OnClick = [this](vcl::TObject*) { ButtonEnumereClick(); };
    PanelEnumere = vcl::Child<TVyxPanel>(GroupBoxReponse, "PanelEnumere").Bounds(312, 20, 216, 20);
    PanelEnumere->SetBevelOuter(TBevelCut::bvNone);
    LabelEnumere = vcl::Child<vcl::TLabel>(PanelEnumere, "LabelEnumere").Bounds(0, 2, 50, 16);
    // The labels size themselves because AfficherEnumere places the second one from the width of
    // the first.
    LabelEnumere->SetAutoSize(true);
    LabelOptionEnumere = vcl::Child<vcl::TLabel>(PanelEnumere, "LabelOptionEnumere").Bounds(50, 2, 50, 16);
    LabelOptionEnumere->SetAutoSize(true);
    LibelleSaisie(GroupBoxReponse, "LabelTitreQuestion", CleSaisie("TexteInformatif"), 10, 52, 110);
    EditTitreQuestion = ChampSaisie(GroupBoxReponse, "EditTitreQuestion", 122, 48, 406, 22);
    EditTitreQuestion->OnMouseUp = [this](vcl::TObject*, vcl::TMouseButton, vcl::TShiftState, int, int) { EditTitreQuestionClick(); };
    EditTailleReponse = ChampSaisie(GroupBoxReponse, "EditTailleReponse", 122, 80, 50, 22);
    EditTailleReponse->OnMouseUp = [this](vcl::TObject*, vcl::TMouseButton, vcl::TShiftState, int, int) { EditTailleReponseClick(); };
    LibelleSaisie(GroupBoxReponse, "LabelTailleReponse", CleSaisie("CaracteresMaximum"), 178, 84, 150);

    GroupBoxPublication = vcl::Child<QGroupBox>(p, "GroupBoxPublication").Caption(CleSaisie("Publication")).Bounds(8, 302, 538, 110);
    QGroupBox* g = GroupBoxPublication;
    ComboPeriode = vcl::Child<TListeCalendrier>(g, "ComboPeriode");
    ComboPeriode->SetBounds(10, 20, 150, 22);
    LibelleSaisie(g, "LabelDu", CleSaisie("Du"), 168, 24, 22);
    SaisieDateDebut = vcl::Child<vcl::TDateTimePicker>(g, "SaisieDateDebut").Bounds(192, 20, 100, 22);
    LibelleSaisie(g, "LabelAu", CleSaisie("Au"), 298, 24, 22);
    SaisieDateFin = vcl::Child<vcl::TDateTimePicker>(g, "SaisieDateFin").Bounds(322, 20, 100, 22);
    DomainePublication = vcl::Child<TCustomDomaine>(g, "DomainePublication");
    DomainePublication->SetBounds(10, 44, 518, 36);
    ButtonClasse = vcl::Child<vcl::TButton>(g, "ButtonClasse").Bounds(10, 83, 26, 22);
    ButtonClasse->SetCaption("...");
    ButtonClasse->OnClick = [this](vcl::TObject*) { ButtonClasseClick(); };
    PanelPublic = vcl::Child<TVyxPanel>(g, "PanelPublic").Bounds(42, 83, 486, 22);
    PanelPublic->SetBevelOuter(TBevelCut::bvNone);
    PanelPublic->SetAlignment(vcl::TAlignment::taLeftJustify);
    LabelClasses = LibelleSaisie(PanelPublic, "LabelClasses", CleSaisie("Classes"), 0, 3, 50);
    // AfficherPublicInfosDiverses computes the positions from these widths, so the four audience
    // labels need automatic sizing. Their left edges here are provisional.
    LabelClasses->SetAutoSize(true);
    LabelClassesSelectionnees = LibelleSaisie(PanelPublic, "LabelClassesSelectionnees", "", 0, 3, 50);
    LabelClassesSelectionnees->SetAutoSize(true);
    LabelGroupes = LibelleSaisie(PanelPublic, "LabelGroupes", CleSaisie("Groupes"), 0, 3, 50);
    LabelGroupes->SetAutoSize(true);
    LabelGroupesSelectionnes = LibelleSaisie(PanelPublic, "LabelGroupesSelectionnes", "", 0, 3, 50);
    LabelGroupesSelectionnes->SetAutoSize(true);

    BoutonImagePublication = vcl::Child<TVyxSpeedButton>(p, "BoutonImagePublication").Bounds(8, 420, 24, 24);
    CheckBoxSeraPublie = vcl::Child<vcl::TCheckBox>(p, "CheckBoxSeraPublie").Bounds(38, 422, 400, 20);
    QObject::connect(CheckBoxSeraPublie, &QCheckBox::clicked, this, [this] { CheckBoxSeraPublieClick(); });
    LabelChampsObligatoires = LibelleSaisie(p, "LabelChampsObligatoires", "* " + CleSaisie("ChampsObligatoires"), 8, 452, 400);

    // Takes over the four period controls, which must therefore exist by now. Changes of dates
    // come back through SurModification to PeriodeModifiee.
    Periode = std::make_unique<TPeriodePublicationInfoDiverse>(ComboPeriode, SaisieDateDebut, SaisieDateFin, DomainePublication);
    Periode->SurModification = [this](const PeriodeDates& periode) { PeriodeModifiee(periode); };
    Periode->Preparer();

    // The glyphs must be registered before the three images below are loaded by name.
    InscrireGlyphesInfosDiverses();
    ImageInfoNonPub = ImageSansBlancListesInternet("InfoNonPub");
    ImageInfoPubAtt = ImageSansBlancListesInternet("InfoPubAtt");
    ImageInfoPub = ImageSansBlancListesInternet("InfoPub");
    ActualiserCorrecteur();
}

TFicheAffInternetSaisiesInformationsDiverses::~TFicheAffInternetSaisiesInformationsDiverses() {
    // The comparison keeps the destruction of one form from clearing the pointer to another.
    if (FicheAffInternetSaisiesInformationsDiverses == this) FicheAffInternetSaisiesInformationsDiverses = nullptr;
}

// Depends on SaisieAutorisee, so Actualiser calls it again after recomputing that flag. A
// read-only body gets no checking.
void TFicheAffInternetSaisiesInformationsDiverses::ActualiserCorrecteur() {
    // the live preference too: turned off, the underlining goes
    if (AdministrationEcrans.AutoriseCorrecteurOrthographique() && CorrectionPendantLaFrappe && SaisieAutorisee)
        EditCorpsMessage->BrancherCorrecteur();
    else EditCorpsMessage->DebrancherCorrecteur();
}

bool TFicheAffInternetSaisiesInformationsDiverses::eventFilter(QObject* o, QEvent* e) {
    // A press in the text marks the body as being edited before any key is typed, so a refresh
    // coming in between does not replace the text.
    if (o == EditCorpsMessage->viewport() && e->type() == QEvent::MouseButtonPress && SaisieAutorisee) CorpsCommence();
    if (o == EditCorpsMessage) {
        // typing starts the entry too, the window not being active yet
        if ((e->type() == QEvent::FocusIn || e->type() == QEvent::KeyPress) && SaisieAutorisee && !CorpsEnEdition) CorpsCommence();
        // Leaving the editor stores the text. After a Tab the flag has already been cleared by
        // CorpsTermine, so the loss of focus that follows does not store it a second time.
        if (e->type() == QEvent::FocusOut && CorpsEnEdition) CorpsTermine();
        else if (e->type() == QEvent::KeyPress && CorpsEnEdition) {
            // Tab leaves the body for the signatory, as the in-place fields move on
            auto* k = static_cast<QKeyEvent*>(e);
            if (k->key() == Qt::Key_Tab) {
                // The body is stored before the signatory opens, because that entry works on the
                // row and item and may itself lead on to the audience window.
                CorpsTermine();
                EditSignataireClick();
                // Returning true keeps the Tab from the editor, which would otherwise handle the
                // key itself.
                return true;
            }
        }
    }
    return vcl::TForm::eventFilter(o, e);
}

// Gate for the edits: copies the selected row into ligne and makes its item the current one, which
// the InformationDiverseModifier... calls then act on. On false the caller must write nothing.
// Call it after an in-place entry rather than before, since row and item may have changed in the
// meantime.
bool TFicheAffInternetSaisiesInformationsDiverses::LigneEtItem(LigneInfoDiverseTravail& ligne) {
    const LigneInfoDiverseTravail* l = ListeSaisiesInfosDiverses.LigneSelectionnee();
    if (!l) return false;
    ligne = *l;
    if (ListeSaisiesInfosDiverses.PositionnerItem()) return true;
    // the list, refreshed by the same deletion, gives the one notice: the panel only empties
    Actualiser(true);
    return false;
}

void TFicheAffInternetSaisiesInformationsDiverses::Actualiser(bool visible) {
    // A refresh during typing would overwrite the unsaved body with the stored one, so the whole
    // refresh is skipped until CorpsTermine has cleared the flag.
    if (CorpsEnEdition) return;
    PanelSaisie->SetVisible(visible);
    const LigneInfoDiverseTravail* l = ListeSaisiesInfosDiverses.LigneSelectionnee();
    // A row whose item can no longer be found is treated like no row at all: the fields empty and
    // entry closes.
    if (l && !ListeSaisiesInfosDiverses.PositionnerItem()) l = nullptr;
    // Must be set before the rest of the refresh, as ActualiserCorrecteur, AfficherGenre and
    // AfficherPublication read it.
    SaisieAutorisee = SaisieAutoriseeInfosDiverses() && l;
    const vcl::TColor fond = SaisieAutorisee ? vcl::clWhite : vcl::clSilver;

    // message
    EditTitre->SetColor(fond);
    EditSignataire->SetColor(fond);
    EditCorpsMessage->setReadOnly(!SaisieAutorisee);
    EditCorpsMessage->setStyleSheet(SaisieAutorisee ? QString() : QStringLiteral("background: #C0C0C0"));
    ActualiserCorrecteur();
    EcrireChamp(EditTitre, l ? l->Titre : std::string());
    EditCorpsMessage->DefinirTexte(l ? CorpsDeLigne(*l) : std::string());
    EcrireChamp(EditSignataire, l ? l->Signataire : std::string());

    // answer
    const bool aReponses = l && InformationDiverseAReponses();
    // The row keeps the answer kind as text, so it is converted before it is compared with the
    // kReponse constants.
    const uint8_t genre = l ? TexteVersGenreReponse(l->GenreReponse) : kReponseAucune;
    const bool reponse = l && genre != kReponseAucune;
    // Once answers exist the kind is frozen. The radio buttons and the list button follow, because
    // their activation is derived from this box; the question title and the answer size stay open
    // to entry.
    CheckBoxReponse->SetEnabled(SaisieAutorisee && !aReponses);
    CheckBoxReponse->SetChecked(reponse);
    AfficherGenre(l, reponse, CheckBoxReponse->Enabled() && reponse);
    // With no row selected, the category shown by the list decides whether the answer box appears.
    const uint32_t categorie = l ? l->Categorie : ListeSaisiesInfosDiverses.Categorie();
    GroupBoxReponse->setVisible(CategorieAvecReponse(categorie));

    // publication
    Periode->ActiverSaisie(SaisieAutorisee);
    ButtonClasse->SetEnabled(SaisieAutorisee);
    const double y0 = std::floor(LireCalendrier().PremierJour);
    // Without a row the period shown is a placeholder of 364 days, both ends counted, from the
    // calendar's first day.
    Periode->Afficher(l ? PeriodeDates{l->Debut, l->Fin} : PeriodeDates{y0, y0 + 363});
    PanelPublic->SetVisible(l != nullptr);
    AfficherPublic();
    AfficherPublication();
}

// reponse says whether an answer is asked for and fills the fields; active says whether its kind
// may still be changed. They differ for an item that already has answers: its kind is displayed
// but its buttons are disabled.
void TFicheAffInternetSaisiesInformationsDiverses::AfficherGenre(const LigneInfoDiverseTravail* l, bool reponse, bool active) {
    const uint8_t genre = l ? TexteVersGenreReponse(l->GenreReponse) : kReponseAucune;
    const bool questionEditable = SaisieAutorisee && reponse;
    EcrireChamp(EditTitreQuestion, reponse && l ? l->TitreQuestion : std::string());
    EditTitreQuestion->SetColor(questionEditable ? vcl::clWhite : vcl::clSilver);
    for (QRadioButton* b : {RadioButtonOuiNon, RadioButtonEnumere, RadioButtonTextuelle}) {
        b->setEnabled(active);
        // Qt does not let the checked button of an exclusive group be unchecked, so exclusivity is
        // lifted while the three are cleared and put back once the right one is set.
        b->setAutoExclusive(false);
        b->setChecked(false);
    }
    if (reponse) {
        if (genre == kReponseOuiNon) RadioButtonOuiNon->setChecked(true);
        if (genre == kReponseListe) RadioButtonEnumere->setChecked(true);
        if (genre == kReponseTextuelle) RadioButtonTextuelle->setChecked(true);
    }
    for (QRadioButton* b : {RadioButtonOuiNon, RadioButtonEnumere, RadioButtonTextuelle}) b->setAutoExclusive(true);
    AfficherEnumere();
    ButtonEnumere->SetEnabled(active && genre == kReponseListe);
    const bool textuelle = reponse && genre == kReponseTextuelle;
    // The size belongs to free-text answers. For another kind the field is emptied, though the row
    // keeps its number.
    EcrireChamp(EditTailleReponse, textuelle && l ? std::to_string(l->TailleReponse) : std::string());
    EditTailleReponse->SetColor(textuelle && SaisieAutorisee ? vcl::clWhite : vcl::clSilver);
}

void TFicheAffInternetSaisiesInformationsDiverses::AfficherEnumere() {
    const LigneInfoDiverseTravail* l = ListeSaisiesInfosDiverses.LigneSelectionnee();
    // The list's name shows just when the kind is a list and a list has been assigned; a row may
    // hold an Enumere while its kind is something else.
    const bool liste = l && TexteVersGenreReponse(l->GenreReponse) == kReponseListe && l->Enumere != 0;
    PanelEnumere->SetVisible(liste);
    if (!liste) {
        LabelEnumere->SetCaption("");
        LabelOptionEnumere->SetCaption("");
        return;
    }
    std::string nom, genre;
    EnumereDonnerNom(l->Enumere, nom);
    EnumereDonnerGenre(l->Enumere, genre);
    // The text is split over two labels that read as one: name "Repas" and kind "Unique" show as
    // "(Repas - Unique)".
    LabelEnumere->SetCaption("(" + nom + " - ");
    LabelOptionEnumere->SetCaption(genre + ")");
    LabelOptionEnumere->SetLeft(LabelEnumere->Left() + LabelEnumere->Width());
}

void TFicheAffInternetSaisiesInformationsDiverses::AfficherPublic() {
    const LigneInfoDiverseTravail* l = ListeSaisiesInfosDiverses.LigneSelectionnee();
    uint32_t classes = 0, groupes = 0;
    // While a selection exists its counts take precedence over the stored ones; otherwise the item
    // is made current and its own counts are read.
    if (SelectionInternetExiste()) {
        classes = SelectionInternetNombreClasses();
        groupes = SelectionInternetNombreGroupes();
    } else if (l && ListeSaisiesInfosDiverses.PositionnerItem()) {
        const uint32_t item = InformationDiverseCouranteNumero();
        classes = InformationDiverseNombreClasses(item);
        groupes = InformationDiverseNombreGroupes(item);
    }
    AfficherPublicInfosDiverses(PanelPublic, LabelClasses, LabelClassesSelectionnees, LabelGroupes, LabelGroupesSelectionnes, classes, groupes,
                                "EcnAffInternetSaisiesActualitesAucuneClasse");
}

void TFicheAffInternetSaisiesInformationsDiverses::AfficherPublication() {
    const LigneInfoDiverseTravail* l = ListeSaisiesInfosDiverses.LigneSelectionnee();
    BoutonImagePublication->show();
    CheckBoxSeraPublie->show();
    // Publishing is offered for a complete entry. This is why the title, the body and the audience
    // call this method again after a change.
    CheckBoxSeraPublie->SetEnabled(l && SaisieAutorisee && SaisiesInfosDiversesSaisieComplete());
    const int32_t etat = l ? l->Etat : kInfoNonPubliee;
    CheckBoxSeraPublie->SetChecked(l && etat != kInfoNonPubliee);
    // With no row the dates are 0, which has no effect: the state is then unpublished, and the
    // label and glyph functions return before reading them.
    const double debut = l ? l->Debut : 0, fin = l ? l->Fin : 0, t = AujourdhuiInfosDiverses();
    CheckBoxSeraPublie->SetCaption(LibellePublicationInfoDiverse(etat, debut, fin, t));
    const std::string glyphe = GlyphePublicationInfoDiverse(etat, debut, fin, t);
    BoutonImagePublication->SetGlyph(glyphe == "InfoPub" ? ImageInfoPub : glyphe == "InfoPubAtt" ? ImageInfoPubAtt : ImageInfoNonPub);
    BoutonImagePublication->setProperty("Glyphe", QString::fromStdString(glyphe));
}

// ---- Field edits -------------------------------------------------------------------------------

void TFicheAffInternetSaisiesInformationsDiverses::Suivant(uint8_t touche) {
    // Return and forward Tab move on; another way of ending the entry leaves the user where they
    // are.
    if (touche != tvRetour && touche != tvTabulationAvant) return;
    // The pointer is compared before a member is touched, as the form may have gone during the
    // entry.
    if (FicheAffInternetSaisiesInformationsDiverses != this) return;
    // Moves on by pressing the audience button, so the selection window opens as if the user had
    // clicked it.
    ButtonClasse->Click();
}

void TFicheAffInternetSaisiesInformationsDiverses::EditTitreClick() {
    if (!SaisieAutorisee || EnCours) return;
    LigneInfoDiverseTravail ligne;
    if (!ListeSaisiesInfosDiverses.LigneSelectionnee()) return;
    // Works on a copy of the title, because the row may be replaced while the entry is open.
    std::string texte = ListeSaisiesInfosDiverses.LigneSelectionnee()->Titre;
    TypeToucheDeValidation touche = tvAucune;
    if (!SaisirDansRectangle(EditTitre, TTypeDonnee::tdChaine, vcl::Rect(0, 0, EditTitre->Width(), EditTitre->Height()), 254, true,
                             false, false, TesterToucheEntreeOuTabulation, touche, texte))
        return;
    // The pointer test comes first: LigneEtItem uses the form, which must still exist. The row is
    // then read afresh, so the comparison below is made with its present title.
    if (FicheAffInternetSaisiesInformationsDiverses != this || !LigneEtItem(ligne)) return;
    if (texte.size() > 254) texte.resize(254);
    if (texte != ligne.Titre) {
        // Set until the title is settled, message box included, so that a click handled meanwhile
        // does not start another entry. Each way out of this block must clear it.
        EnCours = true;
        const uint32_t item = InformationDiverseCouranteNumero();
        // a title another item bears, in any case, is refused with the same words
        bool pris = InformationDiverseDuTitreExact(texte, item) != 0;
        if (!pris && !InformationDiverseModifierTitre(texte)) {
            // no clash when the item went with the other stations' changes this write took in
            if (!ListeSaisiesInfosDiverses.PositionnerItem()) {
                EnCours = false;
                Actualiser(true);
                return;
            }
            pris = true;
        }
        if (pris) {
            QApplication::beep();
            AfficherMessage(true, CleSaisie("TitreDejaDansListe"), "", gmSimple, mbOK);
            // Puts the former title back on screen; neither row nor item has been given the
            // refused one.
            EcrireChamp(EditTitre, ligne.Titre);
        } else {
            ligne.Titre = texte;
            ListeSaisiesInfosDiverses.MettreAJourLigne(ligne);
            // Selecting by Ident keeps the same item selected wherever its row now stands in the
            // list.
            ListeSaisiesInfosDiverses.SelectionnerNumero(ligne.Ident);
            FichierBaseDonnees.MarquerBaseModifiee();
            EcrireChamp(EditTitre, texte);
            AfficherPublication();
        }
        EnCours = false;
    }
    // Giving the body the focus also starts its editing, through the FocusIn case of eventFilter.
    // This happens after a refused title too.
    if (touche == tvRetour || touche == tvTabulationAvant) EditCorpsMessage->setFocus();
}

void TFicheAffInternetSaisiesInformationsDiverses::CorpsCommence() { CorpsEnEdition = true; }

void TFicheAffInternetSaisiesInformationsDiverses::CorpsTermine() {
    // Cleared first because LigneEtItem may call Actualiser, which does nothing while the flag is
    // set.
    CorpsEnEdition = false;
    LigneInfoDiverseTravail ligne;
    if (!SaisieAutorisee || !LigneEtItem(ligne)) return;
    std::string texte = EditCorpsMessage->Texte();
    if (texte.size() > 1000) texte.resize(1000);
    // Compared with the stored text so that merely passing through the body does not mark the base
    // as modified.
    if (texte != CorpsDeLigne(ligne) && ligne.Corps) {
        RemplacerTexteChaine(ligne.Corps, texte);
        FichierBaseDonnees.MarquerBaseModifiee();
    }
    // An emptied or newly filled body changes whether the item can be published.
    AfficherPublication();
}

void TFicheAffInternetSaisiesInformationsDiverses::EditSignataireClick() {
    // The Tab in the body also leads here, so these conditions are tested again and not assumed
    // from a click.
    if (!SaisieAutorisee || EnCours || !ListeSaisiesInfosDiverses.LigneSelectionnee()) return;
    std::string texte = ListeSaisiesInfosDiverses.LigneSelectionnee()->Signataire;
    TypeToucheDeValidation touche = tvAucune;
    if (!SaisirDansRectangle(EditSignataire, TTypeDonnee::tdChaine, vcl::Rect(0, 0, EditSignataire->Width(), EditSignataire->Height()),
                             150, true, false, false, TesterToucheEntreeOuTabulation, touche, texte))
        return;
    LigneInfoDiverseTravail ligne;
    if (FicheAffInternetSaisiesInformationsDiverses != this || !LigneEtItem(ligne)) return;
    if (texte.size() > 150) texte.resize(150);
    if (texte != ligne.Signataire) {
        ligne.Signataire = texte;
        // Row and item hold separate copies of the signatory; updating one without the other would
        // leave the list and the base in disagreement.
        ListeSaisiesInfosDiverses.MettreAJourLigne(ligne);
        InformationDiverseModifierSignataire(texte);
        FichierBaseDonnees.MarquerBaseModifiee();
        EcrireChamp(EditSignataire, texte);
        AfficherPublication();
    }
    Suivant(touche);
}

void TFicheAffInternetSaisiesInformationsDiverses::EditTitreQuestionClick() {
    // A question title makes sense with an answer, hence the test on the box. ChangerGenre clears
    // the title when the answer is removed.
    if (!SaisieAutorisee || EnCours || !CheckBoxReponse->Checked() || !ListeSaisiesInfosDiverses.LigneSelectionnee()) return;
    std::string texte = ListeSaisiesInfosDiverses.LigneSelectionnee()->TitreQuestion;
    TypeToucheDeValidation touche = tvAucune;
    if (!SaisirDansRectangle(EditTitreQuestion, TTypeDonnee::tdChaine,
                             vcl::Rect(0, 0, EditTitreQuestion->Width(), EditTitreQuestion->Height()), 254, true, false, false,
                             TesterToucheEntreeOuTabulation, touche, texte))
        return;
    LigneInfoDiverseTravail ligne;
    if (FicheAffInternetSaisiesInformationsDiverses != this || !LigneEtItem(ligne)) return;
    if (texte.size() > 254) texte.resize(254);
    if (texte != ligne.TitreQuestion) {
        ligne.TitreQuestion = texte;
        ListeSaisiesInfosDiverses.MettreAJourLigne(ligne);
        InformationDiverseModifierTitreQuestion(texte);
        FichierBaseDonnees.MarquerBaseModifiee();
        EcrireChamp(EditTitreQuestion, texte);
    }
    Suivant(touche);
}

void TFicheAffInternetSaisiesInformationsDiverses::EditTailleReponseClick() {
    const LigneInfoDiverseTravail* l = ListeSaisiesInfosDiverses.LigneSelectionnee();
    // The size can be entered for a free-text answer and no other kind.
    if (!SaisieAutorisee || EnCours || !l || !CheckBoxReponse->Checked() || TexteVersGenreReponse(l->GenreReponse) != kReponseTextuelle)
        return;
    std::string texte = std::to_string(l->TailleReponse);
    TypeToucheDeValidation touche = tvAucune;
    if (!SaisirDansRectangle(EditTailleReponse, TTypeDonnee::tdChaine,
                             vcl::Rect(0, 0, EditTailleReponse->Width(), EditTailleReponse->Height()), 4, true, false, false,
                             TesterToucheEntreeOuTabulation, touche, texte))
        return;
    LigneInfoDiverseTravail ligne;
    if (FicheAffInternetSaisiesInformationsDiverses != this || !LigneEtItem(ligne)) return;
    int32_t taille = 0;
    // Text that is not accepted leaves the former number in place and on screen. The adjusted
    // value is shown even when nothing is stored: with 10 in the row, typing 5 shows 10 and writes
    // nothing.
    if (TailleReponseSaisie(texte, taille)) {
        EcrireChamp(EditTailleReponse, std::to_string(taille));
        if (taille != ligne.TailleReponse) {
            ligne.TailleReponse = taille;
            ListeSaisiesInfosDiverses.MettreAJourLigne(ligne);
            InformationDiverseModifierTailleReponse(taille);
            FichierBaseDonnees.MarquerBaseModifiee();
        }
    }
    Suivant(touche);
}

// ---- Answer kind -------------------------------------------------------------------------------

void TFicheAffInternetSaisiesInformationsDiverses::ChangerGenre(uint8_t genre) {
    LigneInfoDiverseTravail ligne;
    if (!LigneEtItem(ligne)) return;
    // The row takes the kind as text, while the item is given the number further down.
    GenreReponseVersTexte(genre, ligne.GenreReponse);
    // Removing the answer resets its title and its size to 100, in both row and item. The row's
    // Enumere is left alone, so choosing the list kind again can reuse that list without asking.
    if (genre == kReponseAucune) {
        ligne.TitreQuestion.clear();
        ligne.TailleReponse = 100;
        InformationDiverseModifierTitreQuestion("");
        InformationDiverseModifierTailleReponse(100);
    }
    ListeSaisiesInfosDiverses.MettreAJourLigne(ligne);
    InformationDiverseModifierGenreReponse(genre);
    FichierBaseDonnees.MarquerBaseModifiee();
    // Read again after the update, so that the display shows the new kind and not the old one.
    const LigneInfoDiverseTravail* l = ListeSaisiesInfosDiverses.LigneSelectionnee();
    AfficherGenre(l, genre != kReponseAucune, CheckBoxReponse->Enabled() && genre != kReponseAucune);
    AfficherPublication();
}

void TFicheAffInternetSaisiesInformationsDiverses::CheckBoxReponseClick() {
    if (EnCours || !SaisieAutorisee) {
        // The click has already toggled the box, so a refusal has to turn it back.
        CheckBoxReponse->SetChecked(!CheckBoxReponse->Checked());
        return;
    }
    // Ticking starts with the yes/no kind; the radio buttons, enabled by ChangerGenre, then allow
    // another.
    ChangerGenre(CheckBoxReponse->Checked() ? kReponseOuiNon : kReponseAucune);
}

void TFicheAffInternetSaisiesInformationsDiverses::RadioButtonOuiNonClick() {
    if (!EnCours) ChangerGenre(kReponseOuiNon);
}

void TFicheAffInternetSaisiesInformationsDiverses::RadioButtonTextuelleClick() {
    if (!EnCours) ChangerGenre(kReponseTextuelle);
}

void TFicheAffInternetSaisiesInformationsDiverses::RadioButtonEnumereClick() {
    const LigneInfoDiverseTravail* l = ListeSaisiesInfosDiverses.LigneSelectionnee();
    if (EnCours || !l) return;
    // A list kind needs a list. When the row has none the choice window opens first, and the kind
    // changes only if a list is there afterwards.
    if (l->Enumere == 0) {
        EcrireChamp(EditTailleReponse, "");
        EditTailleReponse->SetColor(vcl::clSilver);
        // QPointer becomes null if the form is destroyed while the choice window is open, which
        // the test after the call relies on.
        QPointer<TFicheAffInternetSaisiesInformationsDiverses> moi(this);
        ChoisirListeReponsesInfoDiverse(CleSaisie("TitreListeReponsesNouvelle"), CleSaisie("CommentaireListeReponses"));
        if (!moi) return;
        // The earlier pointer may no longer hold, since the selection and its row can change while
        // the window is open.
        l = ListeSaisiesInfosDiverses.LigneSelectionnee();
        if (!l || l->Enumere == 0) {
            // no list: the kind shown before stays
            AfficherGenre(l, l && TexteVersGenreReponse(l->GenreReponse) != kReponseAucune, CheckBoxReponse->Enabled());
            return;
        }
    }
    ChangerGenre(kReponseListe);
}

void TFicheAffInternetSaisiesInformationsDiverses::ButtonEnumereClick() {
    // With an in-place entry open, the click just ends that entry; a second click is needed to
    // open the choice of lists.
    if (TesterChampSaisieActif()) {
        TerminerChampSaisieActif(false);
        return;
    }
    if (EnCours || !SaisieAutorisee) return;
    QPointer<TFicheAffInternetSaisiesInformationsDiverses> moi(this);
    ChoisirListeReponsesInfoDiverse(CleSaisie("TitreListeReponses"), CleSaisie("CommentaireListeReponses"));
    if (moi) AfficherEnumere();
}

// Assigns a list to the selected item. The item is written first, and a refusal leaves the row as
// it was, so the two stay in step. It works without the form, which is refreshed if it exists.
void InformationDiverseAffecterEnumere(uint32_t enumere) {
    const LigneInfoDiverseTravail* l = ListeSaisiesInfosDiverses.LigneSelectionnee();
    if (!l || !ListeSaisiesInfosDiverses.PositionnerItem()) return;
    LigneInfoDiverseTravail ligne = *l;
    if (!InformationDiverseModifierEnumere(enumere)) return;
    ligne.Enumere = enumere;
    ListeSaisiesInfosDiverses.MettreAJourLigne(ligne);
    FichierBaseDonnees.MarquerBaseModifiee();
    if (FicheAffInternetSaisiesInformationsDiverses) FicheAffInternetSaisiesInformationsDiverses->AfficherEnumere();
}

// ---- Period, audience, publication -------------------------------------------------------------

void TFicheAffInternetSaisiesInformationsDiverses::PeriodeModifiee(const PeriodeDates& periode) {
    LigneInfoDiverseTravail ligne;
    if (!SaisieAutorisee || !LigneEtItem(ligne)) return;
    // Compared by day, so a stored start of 45000.5 equals a new start of 45000. A notification
    // that changes neither day writes nothing.
    if (std::floor(ligne.Debut) == periode.Debut && std::floor(ligne.Fin) == periode.Fin) return;
    ligne.Debut = periode.Debut;
    ligne.Fin = periode.Fin;
    // New dates can change the state of a published item, so it is worked out again; an
    // unpublished one stays unpublished.
    if (ligne.Etat != kInfoNonPubliee)
        ligne.Etat = EtatPublicationInfoDiverse(true, ligne.Debut, ligne.Fin, AujourdhuiInfosDiverses());
    ListeSaisiesInfosDiverses.MettreAJourLigne(ligne);
    InformationDiverseModifierDateDebut(periode.Debut);
    InformationDiverseModifierDateFin(periode.Fin);
    FichierBaseDonnees.MarquerBaseModifiee();
    AfficherPublication();
}

void TFicheAffInternetSaisiesInformationsDiverses::ButtonClasseClick() {
    LigneInfoDiverseTravail ligne;
    if (!SaisieAutorisee || EnCours || !LigneEtItem(ligne)) return;
    QPointer<TFicheAffInternetSaisiesInformationsDiverses> moi(this);
    const int32_t resultat =
        SelectionInternetOuvrir(kElementInformation, kChoixClassesGroupes, InformationDiverseCouranteNumero(), CleSaisie("SelectionClasses"));
    // Row and item are checked again after the window closes, as either may have gone while it was
    // open.
    if (resultat == vcl::mrOk && ListeSaisiesInfosDiverses.LigneSelectionnee() && ListeSaisiesInfosDiverses.PositionnerItem()) {
        SelectionInternetAppliquer(InformationDiverseCouranteNumero());
        // Copied after the selection has been applied, not taken from the copy made before the
        // window opened, which may be out of date.
        LigneInfoDiverseTravail apres = *ListeSaisiesInfosDiverses.LigneSelectionnee();
        ListeSaisiesInfosDiverses.TextePublic(apres.Public);
        ListeSaisiesInfosDiverses.MettreAJourLigne(apres);
        FichierBaseDonnees.MarquerBaseModifiee();
    } else {
        // Any other outcome also ends in SelectionInternetAppliquer, but with 0 in place of an
        // item number.
        SelectionInternetAppliquer(0);
    }
    // Tested this late on purpose: the choice above is stored even if the form has gone, and just
    // the redrawing needs it.
    if (!moi) return;
    AfficherPublic();
    AfficherPublication();
}

void TFicheAffInternetSaisiesInformationsDiverses::CheckBoxSeraPublieClick() {
    LigneInfoDiverseTravail ligne;
    if (EnCours || !SaisieAutorisee || !LigneEtItem(ligne)) {
        CheckBoxSeraPublie->SetChecked(!CheckBoxSeraPublie->Checked());
        return;
    }
    const bool publiee = CheckBoxSeraPublie->Checked();
    // The box says published or not; the state kept in the row also depends on the period and on
    // today, while the item receives the plain yes or no.
    ligne.Etat = EtatPublicationInfoDiverse(publiee, ligne.Debut, ligne.Fin, AujourdhuiInfosDiverses());
    ListeSaisiesInfosDiverses.MettreAJourLigne(ligne);
    InformationDiverseModifierPubliee(publiee);
    FichierBaseDonnees.MarquerBaseModifiee();
    Actualiser(true);
    // The selection is made again by Ident after the refresh, and the buttons are updated last so
    // that they match the row finally selected.
    ListeSaisiesInfosDiverses.SelectionnerNumero(ligne.Ident);
    ListeSaisiesInfosDiverses.ActualiserBoutons();
}

// ---- Docking and the list's calls --------------------------------------------------------------

void SaisiesInfosDiversesAncrer(QWidget* panneau) {
    if (FicheAffInternetSaisiesInformationsDiverses) {
        // The form is taken off the register of open forms before it is deleted, so that the
        // register keeps no pointer to it.
        DesinscrireFicheOuverte(FicheAffInternetSaisiesInformationsDiverses);
        delete FicheAffInternetSaisiesInformationsDiverses;
        FicheAffInternetSaisiesInformationsDiverses = nullptr;
    }
    auto* f = new TFicheAffInternetSaisiesInformationsDiverses();
    FicheAffInternetSaisiesInformationsDiverses = f;
    // Without a host the form still exists, with the panel inside it and not shown by this
    // function.
    if (!panneau) return;
    // Under Qt the panel now belongs to the host and would be deleted with it.
    // SaisiesInfosDiversesRetirer must therefore run before the host is destroyed.
    f->PanelSaisie->setParent(panneau);
    f->PanelSaisie->SetBounds(0, 0, std::max(panneau->width(), kLargeurSaisie), std::max(panneau->height(), kHauteurSaisie));
    f->PanelSaisie->show();
}

void SaisiesInfosDiversesRetirer() {
    TFicheAffInternetSaisiesInformationsDiverses* f = FicheAffInternetSaisiesInformationsDiverses;
    if (!f) return;
    // Text still being typed is stored first, while the panel is in place.
    if (f->CorpsEnEdition) f->CorpsTermine();
    if (f->PanelSaisie->parentWidget() != f) {
        f->PanelSaisie->hide();
        // Gives the panel back to the form, so that the host's destruction does not take it and
        // the form deletes it with its other children.
        f->PanelSaisie->setParent(f);
    }
    // The form is kept, not deleted. It is registered along with the address of the global
    // pointer, and the next docking or the final clean-up unregisters and deletes it.
    InscrireFicheOuverte(f, &FicheAffInternetSaisiesInformationsDiverses);
}

void SaisiesInfosDiversesActualiser(bool visible) {
    if (FicheAffInternetSaisiesInformationsDiverses) FicheAffInternetSaisiesInformationsDiverses->Actualiser(visible);
}

void SaisiesInfosDiversesActualiserCorrecteur() {
    if (FicheAffInternetSaisiesInformationsDiverses) FicheAffInternetSaisiesInformationsDiverses->ActualiserCorrecteur();
}

// Lets the caller know that a refresh would be skipped for now, as Actualiser returns at once
// while the body is being edited.
bool SaisiesInfosDiversesCorpsEnEdition() {
    return FicheAffInternetSaisiesInformationsDiverses && FicheAffInternetSaisiesInformationsDiverses->CorpsEnEdition;
}

// Complete means a title, a body and at least one class or group. The body is read from storage,
// so text still being typed does not count until CorpsTermine has saved it.
bool SaisiesInfosDiversesSaisieComplete() {
    const LigneInfoDiverseTravail* l = ListeSaisiesInfosDiverses.LigneSelectionnee();
    if (!l || l->Titre.empty()) return false;
    if (CorpsDeLigne(*l).empty()) return false;
    // A selection in progress replaces the stored audience, as in AfficherPublic, so the box and
    // the counts on screen agree.
    if (SelectionInternetExiste()) return SelectionInternetNombreClasses() + SelectionInternetNombreGroupes() != 0;
    if (!ListeSaisiesInfosDiverses.PositionnerItem()) return false;
    const uint32_t item = InformationDiverseCouranteNumero();
    return InformationDiverseNombreClasses(item) + InformationDiverseNombreGroupes(item) != 0;
}

// Nothing to prepare: the form is built when SaisiesInfosDiversesAncrer is called.
void InitialiserSaisiesInfosDiverses() {}

void FinaliserSaisiesInfosDiverses() {
    if (FicheAffInternetSaisiesInformationsDiverses) {
        // Same order as on docking: unregister, then delete. With no form left the call does
        // nothing.
        DesinscrireFicheOuverte(FicheAffInternetSaisiesInformationsDiverses);
        delete FicheAffInternetSaisiesInformationsDiverses;
        FicheAffInternetSaisiesInformationsDiverses = nullptr;
    }
}

} // namespace tvl
