/*
 * Shows the brevet appraisals of one class in one discipline and lets the user type them, take
 * them from the assistant, assign one to several pupils or spell-check them.
 * ActualiserAppreciationBrevet is the centre: it reads the selected classes and discipline, then
 * either builds the rows or shows why there are none. The rows live in the shared context
 * ContexteAppreciationsBrevet, which the drawing and editing callbacks reach by grid row number.
 * Any change of text, order or width must be followed by AppliquerHauteurs, because row heights
 * depend on the wrapped text. ecranAppreciation ties the form to its host and prepares and undoes
 * the shared state.
 */
#include "results/brevet/EcnAffAppreciationBrevet.h"

#include <QFontMetrics>
#include <QLabel>
#include <QRegularExpression>
#include <QTextEdit>
#include <QToolTip>
#include <algorithm>
#include <array>
#include <functional>

#include "controls/LignesTexteColonne.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/CorrectionOrthographique.h"
#include "controls/EcranAncre.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/RegistreCoquille.h"
#include "controls/VclBtns.h"
#include "controls/VclDessin.h"
#include "controls/VclDialogue.h"
#include "controls/VclListe.h"
#include "controls/VclListeTriee.h"
#include "controls/VclPanel.h"
#include "marks/appreciations/EcnAppreciation.h"
#include "objectdb/Traduction.h"
#include "people/ListeMetaMatiere.h"
#include "people/ListesRessources.h"
#include "platform/vcl/Builder.h"
#include "results/brevet/EcnAffSaisieFicheBrevet.h"
#include "results/brevet/ListeAppreciationBrevet.h"
#include "tables/UniteTable.h"
#include "tables/notes/TvlAppreciationGenerique.h"
#include "tables/services/TvlMetaMatiere.h"
#include "tables/structure/TvlClasses.h"
#include "tables/utilisateurs/ConnexionEnseignant.h"

namespace tvl {

namespace {

// ecranAppreciation is given the addresses of this pointer and of the flag below, so both must
// outlive it. The form's destructor clears the pointer.
TFicheAffichageAppreciationBrevet* ficheAppreciation = nullptr;
bool afficheeAppreciation = false;
// The assistant's slot of the brevet appraisals.
constexpr int32_t kEmplacementAssistantBrevet = 11;
// Height in pixels of one line of text. A row takes its number of lines times 17, plus 4: one line
// gives 21, three lines give 55.
constexpr int kHauteurLigneBrevet = 17;
constexpr uint32_t kGrisBrevet = 0x00E2E2E2;  // RGB 226, 226, 226
constexpr uint32_t kJauneBrevet = 0x0000FFFF; // the cell the assistant fills
constexpr uint32_t kGaucheBrevet = vcl::DT_LEFT | vcl::DT_SINGLELINE | vcl::DT_NOPREFIX | vcl::DT_VCENTER;
constexpr uint32_t kDroiteBrevet = vcl::DT_RIGHT | vcl::DT_SINGLELINE | vcl::DT_NOPREFIX | vcl::DT_VCENTER;
constexpr uint32_t kCentreBrevet = vcl::DT_CENTER | vcl::DT_SINGLELINE | vcl::DT_NOPREFIX | vcl::DT_VCENTER;
// Widths of the columns "1" to "3" by the main window's width class; "4" takes what is left.
constexpr std::array<std::array<int, 3>, 3> kLargeursColonnes = {{{130, 60, 45}, {150, 70, 50}, {180, 80, 55}}};
// The cell the assistant is filling (row, -1 none), drawn yellow.
int ligneAssistant = -1;
// The classes the disciplines list was last filled for.
std::vector<uint32_t> classesRemplies;
// True while the disciplines list is being filled. The filling changes that list's selection,
// which calls ActualiserAppreciationBrevet again; the flag keeps that inner call from starting
// another filling.
bool enRemplissage = false;
// The classes list's own follower while the screen follows it, given back when it leaves.
std::function<void()> suiviClassesAvantBrevet;
// Tells whether the handler is taken. The saved handler cannot tell it, as it may itself have been
// empty.
bool suiviClassesBrevetPris = false;

void SuivreClassesBrevet() {
    TFicheListeRessources* liste = FicheListeClasses();
    // Taking the handler twice would save this screen's own lambda as the earlier one, and the
    // lambda would then call itself without end.
    if (!liste || suiviClassesBrevetPris) return;
    suiviClassesAvantBrevet = liste->SurChangementSelection;
    suiviClassesBrevetPris = true;
    liste->SurChangementSelection = [] {
        // The list's earlier handler runs first, so what it updates on a change of classes is
        // already done when this screen reads the selection again.
        if (suiviClassesAvantBrevet) suiviClassesAvantBrevet();
        ActualiserAppreciationBrevet(0);
    };
}

void RendreSuiviClassesBrevet() {
    if (!suiviClassesBrevetPris) return;
    // If the classes list has gone there is nothing to restore, but the saved handler and the flag
    // are still reset, so that the next showing can take the handler again. A second call returns
    // at once, which lets both the removal of the screen and the finaliser call this.
    if (TFicheListeRessources* liste = FicheListeClasses()) liste->SurChangementSelection = suiviClassesAvantBrevet;
    suiviClassesAvantBrevet = nullptr;
    suiviClassesBrevetPris = false;
}

ContexteAppreciationBrevet& CtxBrevet() { return ContexteAppreciationsBrevet; }

// The result is kept between 1 and 3 because it is used, less one, as an index into
// kLargeursColonnes. Without a main window layout the narrowest class applies.
int ClasseLargeurBrevet() { return DispositionFenetrePrincipale ? std::clamp(DispositionFenetrePrincipale->ClasseLargeur, 1, 3) : 1; }

std::vector<std::string> EnvelopperBrevet(const std::string& texte) {
    std::vector<std::string> lignes;
    TFicheAffichageAppreciationBrevet* f = ficheAppreciation;
    // Before the form exists there is no column to measure, so a text counts as one line and an
    // empty text as none.
    if (!f) return texte.empty() ? lignes : std::vector<std::string>{texte};
    // The wrapping width is the current width of column "4" less 8 pixels, and at least 20: a
    // column of 335 wraps at 327, one of 15 wraps at 20. The column must therefore have its new
    // width before the texts are cut again.
    const int largeur = std::max(20, f->ListeAppreciationBrevet->LireLargeurColonneNommee("4") - 8);
    // Measured with the font of the list's canvas, so that the cuts match what the column draws.
    const QFontMetrics m(f->ListeAppreciationBrevet->Liste->PoliceCanevas().ToQFont());
    return CouperTexteEnLignesColonne(m, largeur, texte);
}

// The row's stored text read again, and its lines.
void RelireLigneBrevet(LigneEcranAppreciationBrevet& l) {
    // A missing appraisal and a stored empty one both give an empty Texte; AvecAppreciation keeps
    // them apart. The line count is worked out again at once, since the row height is computed
    // from it.
    const std::optional<std::string> t = AppreciationBrevetEleve(l.Donnees.Eleve, CtxBrevet().Niveau, CtxBrevet().Discipline);
    l.Donnees.AvecAppreciation = t.has_value();
    l.Donnees.Texte = t.value_or("");
    l.NombreLignes = AppreciationBrevetDecouperTexte(l, 1, EnvelopperBrevet);
}

// The long label, the short name when it has none.
std::string LibelleDisciplineBrevet(bool avecNom) {
    const auto m = LireEnregistrement<MetaMatiere>(CtxBrevet().Discipline);
    if (!m) return "";
    // With the label "Mathematiques" and the name "MATHS", the result is "Mathematiques (MATHS)"
    // when the name is asked for and "Mathematiques" otherwise. With an empty label it is "MATHS"
    // in both cases, so the name is not shown twice.
    const std::string libelle = m->Libelle.Texte().empty() ? m->Nom.Texte() : m->Libelle.Texte();
    return avecNom && !m->Libelle.Texte().empty() ? libelle + " (" + m->Nom.Texte() + ")" : libelle;
}

void TitreColonneBrevet(TVyxCustomList* l, vcl::TRect& r, const std::string& texte) {
    auto& c = l->Canvas();
    c.Brush.Color = l->FixedColor();
    c.Font.SetColor(vcl::clBlack);
    // The canvas is shared by the header and the cells, so each drawing function sets brush,
    // colour and style itself. CelluleBrevet resets the style to 0 for this reason; otherwise the
    // bold set here could carry over to the rows.
    c.Font.SetStyle(vcl::fsBold);
    DessinerTexteCellule(c, r, 2, 0, texte, kCentreBrevet);
}

void CelluleBrevet(TVyxCustomList* l, vcl::TRect& r, TListVyxDrawState etat, const std::string& texte, uint32_t format) {
    auto& c = l->Canvas();
    const bool choisie = etat & gdSelected;
    c.Brush.Color = choisie ? vcl::clNavy : vcl::clWhite;
    c.Font.SetColor(choisie ? vcl::clWhite : vcl::clBlack);
    c.Font.SetStyle(0);
    DessinerTexteCellule(c, r, 2, 0, texte, format);
}

// The text typed, or chosen in the assistant, goes to the pupil of the row; false when the creation
// was refused.
bool EcrireLigneBrevet(LigneEcranAppreciationBrevet& l, const std::string& texte) {
    const EcritureAppreciationBrevet r = EcrireAppreciationBrevet(l.Donnees.Eleve, CtxBrevet().Niveau, CtxBrevet().Discipline, l.Donnees.Service, texte);
    // Read back whatever the outcome, so that after a refusal the row shows what is stored and not
    // the text that was tried.
    RelireLigneBrevet(l);
    return r != EcritureAppreciationBrevet::Refusee;
}

// The pupil still has a service of the discipline; otherwise the message naming it.
bool ServiceBrevetVerifie(const LigneEcranAppreciationBrevet& l) {
    // The service is looked up at the moment of writing, not taken from the row's Donnees.Service,
    // and 0 means that the pupil has none for this discipline.
    const uint32_t service = ServiceDisciplineBrevetEleve(l.Donnees.Eleve, CtxBrevet().Classe, CtxBrevet().Discipline);
    if (service != 0) return true;
    AfficherMessage(true,
                    TraduireCle("EcnAffAppreciationBrevetLaDiscipline") + " " + LibelleDisciplineBrevet(true) + " " +
                        TraduireCle("EcnAffAppreciationBrevetAucunServiceDeCetteMetaMatiere"),
                    "", gmInformation, mbOK);
    return false;
}

// The title carries either the heading of the list or the reason why there is none. Hiding the
// lists also frees the rows, so a row pointer taken before the call must not be used after it.
void MontrerListesBrevet(TFicheAffichageAppreciationBrevet* f, bool montrer, const std::string& titre) {
    f->LabelTitreAppreciationBrevet->setText(vcl::AnsiToQString(titre));
    f->PanelFenetreAppreciationBrevet->setVisible(montrer);
    if (!montrer) AppreciationBrevetLibererLignes();
}

TEcranAncre<TFicheAffichageAppreciationBrevet> ecranAppreciation = [] {
    using F = TFicheAffichageAppreciationBrevet;
    TEcranAncre<F> e(&ficheAppreciation, &afficheeAppreciation);
    e.Panneaux = {&F::PanelAffichageAppreciationBrevet};
    e.ParentQt = true;
    e.SurPoser = [](F& f, QWidget* hote, int32_t) {
        f.PanelAffichageAppreciationBrevet->SetBounds(0, 0, hote->width(), hote->height());
        AppreciationBrevetDefinirContexte();
        // Forgetting the classes of the last showing makes any selection of classes look new, so
        // the first refresh fills the disciplines list again.
        classesRemplies.clear();
        if (QWidget* classes = HoteClassesFicheBrevet()) SelectionnerVueRessource(kVueRessourceClasses, classes, 0);
        // Comes after the classes view is placed, because SuivreClassesBrevet gives up without a
        // word when FicheListeClasses returns null.
        SuivreClassesBrevet();
        if (QWidget* listes = HoteListesFicheBrevet()) AfficherListeMetaMatieres(listes, true);
    };
    e.SurAfficher = [](F& f, QWidget*, int32_t) {
        f.PanelAffichageAppreciationBrevet->show();
        // The refresh may cut the texts for the column's previous width. The layout that follows
        // sets the real width and, if it differs, cuts them again.
        ActualiserAppreciationBrevet(0);
        DisposerAppreciationBrevet();
    };
    e.SurRetirer = [](F& f) {
        // An open entry and the assistant are ended while the context still holds its rows. When
        // they return, AppreciationBrevetModifierCellule goes on to look up the row, the level and
        // the discipline.
        TerminerSaisieEnCours(true);
        FermerAssistantAppreciation();
        f.PanelAffichageAppreciationBrevet->hide();
        AppreciationBrevetEffacerContexte();
        // The handler is given back before the classes view is deselected, so this screen no
        // longer reacts to selection changes made by that step.
        RendreSuiviClassesBrevet();
        RetirerListeMetaMatieres();
        DeselectionnerVueRessource();
    };
    return e;
}();

} // namespace

// ---- The form -----------------------------------------------------------------------------------

TFicheAffichageAppreciationBrevet::TFicheAffichageAppreciationBrevet() : vcl::TForm(nullptr) {
    setObjectName("FicheAffichageAppreciationBrevet");
    // The access rights are read once, when the form is built, to choose which controls are
    // visible. Rights to modify are asked again at each action.
    const AdministrationPourEcrans& a = AdministrationEcrans;
    PanelAffichageAppreciationBrevet = vcl::Child<TVyxPanel>(this, "PanelAffichageAppreciationBrevet");
    PanelAffichageAppreciationBrevet->SetBevelOuter(TBevelCut::bvNone);
    PanelTitreAppreciationBrevet = vcl::Child<TVyxPanel>(PanelAffichageAppreciationBrevet, "PanelTitreAppreciationBrevet");
    PanelTitreAppreciationBrevet->SetColor(vcl::clNavy);
    LabelTitreAppreciationBrevet = new QLabel(PanelTitreAppreciationBrevet);
    LabelTitreAppreciationBrevet->setObjectName("LabelTitreAppreciationBrevet");
    LabelTitreAppreciationBrevet->setStyleSheet("color: white; font-weight: bold;");
    if (ClasseLargeurBrevet() == 3) {
        QFont p = LabelTitreAppreciationBrevet->font();
        p.setPointSize(8);
        LabelTitreAppreciationBrevet->setFont(p);
    }
    CheckBoxAssistantSaisieClient = vcl::Child<vcl::TCheckBox>(PanelAffichageAppreciationBrevet, "CheckBoxAssistantSaisieClient")
                                        .Caption(TraduireCle("EcnAffBulletinClientAssistant"));
    // Connected to clicked, which Qt emits for a user's click but not for setChecked.
    // ActualiserAppreciationBrevet can thus set the box from the current setting without coming
    // back here.
    QObject::connect(CheckBoxAssistantSaisieClient, &QCheckBox::clicked, this, [this] { CheckBoxAssistantSaisieClientClick(); });
    CheckBoxAssistantSaisieClient->setVisible(!a.AccesConsultation() && a.AutoriseAssistantAppreciation());
    PanelFenetreAppreciationBrevet = vcl::Child<TVyxPanel>(PanelAffichageAppreciationBrevet, "PanelFenetreAppreciationBrevet");
    PanelFenetreAppreciationBrevet->SetBevelOuter(TBevelCut::bvNone);
    PanelFenetreAppreciationBrevet->hide();
    ListeAppreciationBrevet = vcl::Child<TVyxSortedStringList>(PanelFenetreAppreciationBrevet, "ListeAppreciationBrevet");
    ListeMoyenneBrevet = vcl::Child<TVyxStringList>(PanelFenetreAppreciationBrevet, "ListeMoyenneBrevet");
    PanelMultiAffectation = vcl::Child<TVyxPanel>(PanelAffichageAppreciationBrevet, "PanelMultiAffectation");
    PanelMultiAffectation->SetBevelOuter(TBevelCut::bvNone);
    BoutonMultiAffectation = vcl::Child<TVyxSpeedButton>(PanelMultiAffectation, "BoutonMultiAffectation");
    const QImage glyphe = vcl::LoadResource("BITAJOUTAPP", vcl::TResourceType::Bitmap);
    // A missing glyph leaves a button marked "+", so the command stays reachable.
    if (!glyphe.isNull()) BoutonMultiAffectation->SetGlyph(glyphe);
    else BoutonMultiAffectation->SetCaption("+");
    BoutonMultiAffectation->SetHint(TraduireCle("EcnAffBulletinClientAffecterUneApp"));
    BoutonMultiAffectation->OnClick = [this](vcl::TObject*) { BoutonAffectationClick(); };
    BoutonMultiAffectation->SetEnabled(false);
    PanelMultiAffectation->setVisible(a.AutoriseAssistantAppreciation());
    // A hidden editor laid over the appraisal cell while the spell check walks the rows. It is a
    // child of the inner list, so the cell rectangles given by that list serve directly as its
    // position.
    AddictRichEditCorrecteur = vcl::Child<QTextEdit>(ListeAppreciationBrevet->Liste, "AddictRichEditCorrecteur");
    AddictRichEditCorrecteur->hide();
    AddictRichEditCorrecteur->clear();
    if (a.AutoriseCorrecteurOrthographique()) AttacherCorrecteur(AddictRichEditCorrecteur);

    TVyxSortedStringList* l = ListeAppreciationBrevet;
    l->Liste->SetVyxOptions(AvecMultiSelec | AvecModification);
    // Row 0 is the header, so the pupils occupy grid rows 1 to n. AppreciationBrevetLigne takes
    // this grid row number, not an index from 0.
    l->Liste->SetFixedRows(1);
    l->Liste->SetScrollBars(TScrollStyle::ssVertical);
    l->SurAccederAuPremier = [](vcl::TObject*, TListCoord) { return true; };
    l->SurAvancer = [](vcl::TObject*, TListCoord) { return true; };
    l->SurSelection = [this](vcl::TObject*) { ListeAppreciationBrevetSurSelection(); };
    l->SurTrierColonnes = [this](vcl::TObject*, TypeTrisChanges) { ListeAppreciationBrevetSurTrierColonnes(); };
    l->Liste->OnMouseMove = [this](vcl::TObject*, vcl::TShiftState, int x, int y) {
        TVyxStringList* liste = ListeAppreciationBrevet->Liste;
        const TListCoord c = liste->CelluleSousSouris(x, y);
        // Over the header or outside the rows r is null, which clears the tooltip and restores the
        // arrow. Column positions count from 0 in c.X but from 1 in LireNomColonneAffichee, hence
        // the + 1.
        const LigneEcranAppreciationBrevet* r = c.Y >= liste->FixedRows() ? AppreciationBrevetLigne(c.Y) : nullptr;
        const std::string colonne = liste->LireNomColonneAffichee(c.X + 1);
        liste->Client()->setToolTip(r && colonne == "2" ? vcl::AnsiToQString(AppreciationBrevetTexteSerieLongue(*r)) : QString());
        liste->Client()->setCursor(r && colonne == "4" && !r->Editable ? Qt::ForbiddenCursor : Qt::ArrowCursor);
    };
    l->SurContinuerEdition = [](TVyxCustomList* liste, TListCoord c, TypeToucheDeValidation touche, TListCoord& decalage) {
        // After a validated entry the next cell is one row down or up in the same column, and the
        // move is 0 at either end. With a header and four pupils RowCount is 5: from row 3 the
        // move is 1, from row 4 it is 0, and going up from row 1 also gives 0. Other keys leave
        // the offset as it was received.
        if (touche == tvRetour || touche == tvTabulationAvant || touche == tvFlecheBas)
            decalage = {0, c.Y + 1 < liste->RowCount() ? 1 : 0};
        else if (touche == tvFlecheHaut)
            decalage = {0, c.Y - 1 >= liste->FixedRows() ? -1 : 0};
    };
    // Makes the drawing callback of columns "1" to "3" from the function that reads their text. A
    // grid row without a pupil is drawn empty, as the list may be painted while no rows are built.
    auto texte = [](std::string (*lire)(const LigneEcranAppreciationBrevet&), uint32_t format) {
        return [lire, format](TVyxCustomList* liste, int, int row, vcl::TRect& r, TListVyxDrawState etat) {
            const LigneEcranAppreciationBrevet* x = AppreciationBrevetLigne(row);
            CelluleBrevet(liste, r, etat, x ? lire(*x) : "", format);
        };
    };
    l->AjouterColonne(
        "1", 90, [](TVyxCustomList* x, int, int, vcl::TRect& r, TListVyxDrawState) { TitreColonneBrevet(x, r, TraduireCle("EcnAffAppreciationBrevetEleve")); },
        nullptr, texte(AppreciationBrevetTexteEleve, kGaucheBrevet), nullptr, "");
    l->AjouterColonne(
        "2", 90, [](TVyxCustomList* x, int, int, vcl::TRect& r, TListVyxDrawState) { TitreColonneBrevet(x, r, TraduireCle("EcnAffAppreciationBrevetSerie")); },
        nullptr, texte(AppreciationBrevetTexteSerie, kDroiteBrevet), nullptr, "");
    l->AjouterColonne(
        "3", 90, [](TVyxCustomList* x, int, int, vcl::TRect& r, TListVyxDrawState) { TitreColonneBrevet(x, r, TraduireCle("EcnAffAppreciationBrevetMoy")); },
        nullptr, texte(AppreciationBrevetTexteMoyenne, kDroiteBrevet), nullptr, "");
    l->AjouterColonne(
        "4", 90, [](TVyxCustomList* x, int, int, vcl::TRect& r, TListVyxDrawState) { TitreColonneBrevet(x, r, TraduireCle("EcnAffAppreciationBrevetApp")); },
        nullptr,
        [](TVyxCustomList* liste, int, int row, vcl::TRect& r, TListVyxDrawState etat) {
            const LigneEcranAppreciationBrevet* x = AppreciationBrevetLigne(row);
            auto& c = liste->Canvas();
            const bool choisie = (etat & gdSelected) && x && x->Editable;
            // The first case that applies wins: yellow for the row the assistant fills, grey for a
            // missing or read-only row, navy for a selected one, white otherwise. A selected
            // read-only row therefore stays grey, and the text on yellow stays black even when the
            // row is selected.
            c.Brush.Color = row == ligneAssistant ? kJauneBrevet : !x || !x->Editable ? kGrisBrevet : choisie ? vcl::clNavy : vcl::clWhite;
            c.FillRect(r);
            if (!x) return;
            c.Font.SetColor(choisie && row != ligneAssistant ? vcl::clWhite : vcl::clBlack);
            c.Font.SetStyle(0);
            for (uint32_t i = 1; i <= x->Lignes.size(); ++i) {
                vcl::TRect b = r;
                // Lines are stacked 17 pixels apart, starting 2 pixels below the top. With three
                // lines the last one runs from 36 to 53, inside the 55 pixels that
                // AppliquerHauteurs gives the row.
                b.Top = r.Top + 2 + int(i - 1) * kHauteurLigneBrevet;
                b.Bottom = b.Top + kHauteurLigneBrevet;
                DessinerTexteCellule(c, b, 4, 0, AppreciationBrevetTexteLigne(*x, i), kGaucheBrevet);
            }
        },
        [this](TVyxCustomList*, int col, int row, TypeToucheDeValidation& touche, bool& continuer) {
            AppreciationBrevetModifierCellule(col, row, touche, continuer);
        },
        "");
    // Leaves column "4" as the one that can be edited.
    for (const char* n : {"1", "2", "3"}) l->DefinirColonneNommeeEditable(n, false);
    l->SetNombreTris(1);
    l->DefinirColonneTri(1, "1");

    // A one-row list placed under the main one, with the same first three widths, so that the
    // class average falls under the pupils' averages. Its second column is drawn blank just to
    // keep that alignment.
    TVyxStringList* m = ListeMoyenneBrevet;
    m->SetFixedRows(0);
    m->SetScrollBars(TScrollStyle::ssNone);
    m->SurAccederAuPremier = [](vcl::TObject*, TListCoord) { return true; };
    m->SurAvancer = [](vcl::TObject*, TListCoord) { return true; };
    auto fond = [](TVyxCustomList* liste, vcl::TRect& r, const std::string& t, uint32_t format, bool gras) {
        auto& c = liste->Canvas();
        c.Brush.Color = vcl::clBtnFace;
        c.Font.SetColor(vcl::clBlack);
        c.Font.SetStyle(gras ? vcl::fsBold : 0);
        DessinerTexteCellule(c, r, 2, 0, t, format);
    };
    m->AjouterColonne("1", 90, nullptr, nullptr,
                      [fond](TVyxCustomList* x, int, int, vcl::TRect& r, TListVyxDrawState) {
                          fond(x, r, TraduireCle("EcnAffAppreciationBrevetMoyClasse"), kGaucheBrevet, true);
                      },
                      nullptr, "");
    m->AjouterColonne("2", 90, nullptr, nullptr, [fond](TVyxCustomList* x, int, int, vcl::TRect& r, TListVyxDrawState) { fond(x, r, "", kGaucheBrevet, false); },
                      nullptr, "");
    m->AjouterColonne("3", 90, nullptr, nullptr,
                      [](TVyxCustomList* x, int, int, vcl::TRect& r, TListVyxDrawState etat) {
                          CelluleBrevet(x, r, etat, AppreciationBrevetTexteMoyenneClasse(), kDroiteBrevet);
                      },
                      nullptr, "");
    m->DefinirNombreLignes(1, 0, 0);
}

TFicheAffichageAppreciationBrevet::~TFicheAffichageAppreciationBrevet() {
    // The test keeps the destruction of another instance from clearing the pointer to the form in
    // use.
    if (ficheAppreciation == this) ficheAppreciation = nullptr;
}

std::string TFicheAffichageAppreciationBrevet::Titre() const { return vcl::QStringToAnsi(LabelTitreAppreciationBrevet->text()); }

void TFicheAffichageAppreciationBrevet::CheckBoxAssistantSaisieClientClick() {
    // The choice is stored in AdministrationEcrans, not in the form, and the box is set from there
    // at each refresh.
    AdministrationEcrans.ActiverAssistantAppreciation(CheckBoxAssistantSaisieClient->Checked());
}

void TFicheAffichageAppreciationBrevet::AppliquerHauteurs() {
    TVyxStringList* l = ListeAppreciationBrevet->Liste;
    // Sets the row count before the heights, since each height belongs to an existing row. It is
    // to be called after rows are built, sorted, rewritten or wrapped again, otherwise rows keep
    // heights meant for other texts.
    const int n = int(AppreciationBrevetNombreLignes());
    l->DefinirNombreLignes(n, 2, 0);
    l->EcrireHauteurLigne(0, kHauteurLigneBrevet + 4);
    for (int i = 1; i <= n; ++i) l->EcrireHauteurLigne(i, int(AppreciationBrevetLigne(i)->NombreLignes) * kHauteurLigneBrevet + 4);
    l->Invalidate();
    ListeMoyenneBrevet->EcrireHauteurLigne(0, kHauteurLigneBrevet + 4);
    ListeMoyenneBrevet->Invalidate();
}

void TFicheAffichageAppreciationBrevet::ActualiserBoutonAffectation() {
    const int n = ListeAppreciationBrevet->NombreLignesSelectionnees();
    // The first selected row decides for the whole selection. Read-only rows further down do not
    // disable the button, because BoutonAffectationClick passes over them when it writes.
    const LigneEcranAppreciationBrevet* l = n > 0 ? AppreciationBrevetLigne(ListeAppreciationBrevet->LigneSelectionnee(1)) : nullptr;
    BoutonMultiAffectation->SetEnabled(n > 0 && AdministrationEcrans.AccesModification() && l && l->Editable);
}

void TFicheAffichageAppreciationBrevet::ListeAppreciationBrevetSurSelection() {
    std::vector<int> rangs;
    for (int i = 1; i <= ListeAppreciationBrevet->NombreLignesSelectionnees(); ++i) rangs.push_back(ListeAppreciationBrevet->LigneSelectionnee(i));
    // The selected rows are put in grid order, so the shared selection lists the pupils as they
    // are shown whatever order the list reports.
    std::sort(rangs.begin(), rangs.end());
    std::vector<uint32_t> eleves;
    for (int r : rangs)
        if (const LigneEcranAppreciationBrevet* l = AppreciationBrevetLigne(r)) eleves.push_back(l->Donnees.Eleve);
    // An empty selection leaves the shared one alone, so clearing the list here does not make
    // other screens lose their pupils.
    if (!eleves.empty()) SelectionRessources[kVueRessourceEleves].Definir(eleves);
    ActualiserBoutonAffectation();
}

void TFicheAffichageAppreciationBrevet::ListeAppreciationBrevetSurTrierColonnes() {
    std::string colonne = ListeAppreciationBrevet->LireColonneTri(1);
    // the appraisals sort by the pupils
    if (colonne == "4" || colonne.empty()) {
        colonne = "1";
        ListeAppreciationBrevet->DefinirColonneTri(1, colonne);
    }
    // The column name doubles as the sort number: "3" becomes 3. The clamp holds the value between
    // 1 and 4 whatever the text converts to.
    ColonneTriAppreciationBrevet = uint32_t(std::clamp(std::atoi(colonne.c_str()), 1, 4));
    AppreciationBrevetAppliquerTri();
    // The selection is held by row number, and after the sort the same numbers stand for other
    // pupils. Heights follow for the same reason: each belongs to a text that has moved.
    ListeAppreciationBrevet->ViderSelection();
    AppliquerHauteurs();
}

void TFicheAffichageAppreciationBrevet::AppreciationBrevetModifierCellule(int col, int row, TypeToucheDeValidation& touche,
                                                                          bool& continuer) {
    // Set first so that each early return below ends the chain of entries instead of opening the
    // next cell.
    continuer = false;
    LigneEcranAppreciationBrevet* l = AppreciationBrevetLigne(row);
    if (!l || !l->Editable || !AdministrationEcrans.AccesModification()) return;
    if (!ServiceBrevetVerifie(*l)) return;
    // The pupil's number is kept rather than relying on l, because the rows may be rebuilt while
    // the assistant or the entry is open. It is compared with the row found afterwards.
    const uint32_t eleve = l->Donnees.Eleve;
    // The entry starts from the stored text, not from the copy in the row, so a change made since
    // the list was built is not overwritten unseen.
    std::string texte = AppreciationBrevetEleve(eleve, CtxBrevet().Niveau, CtxBrevet().Discipline).value_or("");
    bool valide = false;
    bool saisir = true;
    if (AdministrationEcrans.EstAssistantAppreciationActif()) {
        // The yellow mark lasts exactly as long as the assistant call; the row is invalidated on
        // both sides so that it is painted and then cleared.
        ligneAssistant = row;
        ListeAppreciationBrevet->InvaliderLigne(row);
        bool passer = false, accepte = false;
        OuvrirAssistantAppreciation(passer, accepte, kEmplacementAssistantBrevet, false, 0);
        ligneAssistant = -1;
        ListeAppreciationBrevet->InvaliderLigne(row);
        // Three outcomes follow: not accepted leaves the appraisal as it is; accepted with passer
        // set goes on to typing in the cell; accepted without it takes the chosen generic text and
        // skips the typing.
        if (!accepte) return;
        if (!passer) {
            texte = AppreciationGeneriqueCourante().Texte.Texte();
            valide = true;
            saisir = false;
        }
    }
    if (saisir) {
        valide = SaisirTexteRicheDansCelluleListe(*ListeAppreciationBrevet->Liste, col, row, int(kLongueurAppreciationBrevet), false, true,
                                                  false, nullptr, touche, texte);
        // Typing goes on to the next cell when the text is validated and the entry was neither
        // abandoned nor left.
        continuer = valide && !(FinSaisie & (fsAbandonnee | fsSortie));
    } else {
        continuer = true;
    }
    if (valide) {
        // the row may have moved while the entry was open
        LigneEcranAppreciationBrevet* apres = AppreciationBrevetLigne(row);
        // If the row is gone or now belongs to another pupil, the text is dropped rather than
        // written to the wrong one. That case and a refused write both stop the move to the next
        // cell.
        if (!apres || apres->Donnees.Eleve != eleve || !EcrireLigneBrevet(*apres, texte)) continuer = false;
    }
    // Reached after an abandoned entry too. A new text may wrap to more or fewer lines, which
    // changes the height of its row.
    AppliquerHauteurs();
}

void TFicheAffichageAppreciationBrevet::BoutonAffectationClick() {
    const int n = ListeAppreciationBrevet->NombreLignesSelectionnees();
    if (n == 0 || !AdministrationEcrans.AccesModification()) return;
    const LigneEcranAppreciationBrevet* courante = AppreciationBrevetLigne(ListeAppreciationBrevet->LigneSelectionnee(1));
    if (!courante || !courante->Editable || !ServiceBrevetVerifie(*courante)) return;
    // Pupil numbers are collected before the assistant opens, as row numbers and row pointers may
    // no longer match once it returns.
    std::vector<uint32_t> eleves;
    for (int i = 1; i <= n; ++i)
        if (const LigneEcranAppreciationBrevet* l = AppreciationBrevetLigne(ListeAppreciationBrevet->LigneSelectionnee(i))) eleves.push_back(l->Donnees.Eleve);
    bool passer = false, accepte = false;
    OuvrirAssistantAppreciation(passer, accepte, kEmplacementAssistantBrevet, false, kAssistantAffectation);
    if (accepte && !passer) {
        const std::string texte = AppreciationGeneriqueCourante().Texte.Texte();
        // Rows are found again by pupil in the current context, so a pupil who has left the list
        // in the meantime gets nothing.
        for (uint32_t eleve : eleves)
            for (LigneEcranAppreciationBrevet& l : CtxBrevet().Lignes)
                // the text goes only where the user may write
                if (l.Donnees.Eleve == eleve && l.Editable) EcrireLigneBrevet(l, texte);
    }
    AppliquerHauteurs();
}

void TFicheAffichageAppreciationBrevet::LancerLeCorrecteur() {
    // Nothing is checked when TerminerSaisieEnCours answers true.
    if (TerminerSaisieEnCours(false)) return;
    spell::TCorrecteurOrthographique* correcteur = CorrecteurPartage();
    // Without a loaded corrector no row is walked; the request is passed to CorrigerZoneTexte with
    // no text zone.
    if (!correcteur || !correcteur->Charge()) {
        CorrigerZoneTexte(nullptr);
        return;
    }
    TVyxStringList* l = ListeAppreciationBrevet->Liste;
    l->EcrirePremiereLigneVisible(l->FixedRows());
    const int nombre = int(AppreciationBrevetNombreLignes());
    // The last editable row is found first because it is opened even without a mistake, and the
    // correction step is told that it is the last. With rows 1, 2 and 4 editable, derniere is 4;
    // with none it stays 0 and the walk below opens nothing.
    int derniere = 0;
    for (int i = 1; i <= nombre; ++i)
        if (AppreciationBrevetLigne(i)->Editable) derniere = i;
    for (int i = 1; i <= nombre; ++i) {
        LigneEcranAppreciationBrevet& x = *AppreciationBrevetLigne(i);
        if (!x.Editable) continue;
        const std::optional<std::string> stocke = AppreciationBrevetEleve(x.Donnees.Eleve, CtxBrevet().Niveau, CtxBrevet().Discipline);
        const std::string texte = stocke.value_or("").substr(0, 255);
        AddictRichEditCorrecteur->setPlainText(vcl::AnsiToQString(texte));
        const bool faute = !correcteur->Fautes(AddictRichEditCorrecteur->toPlainText()).empty();
        if (!faute && i != derniere) continue;
        // The row is scrolled into view before its rectangle is read, as the editor is placed from
        // that rectangle.
        l->EcrirePremiereLigneVisible(std::max(l->FixedRows(), i));
        vcl::TRect r;
        // LirePositionAfficheeColonne counts from 1 while RectangleCellule expects a column from
        // 0. Going through the displayed position keeps the editor on column "4" wherever that
        // column is shown.
        l->RectangleCellule(l->LirePositionAfficheeColonne(l->LireNumeroColonne("4")) - 1, i, r);
        AddictRichEditCorrecteur->setGeometry(r.Left, r.Top, l->LireLargeurColonneNommee("4"), 200);
        AddictRichEditCorrecteur->show();
        AddictRichEditCorrecteur->raise();
        const bool annule =
            !CorrigerTexteDuParcours(AddictRichEditCorrecteur, *correcteur, i == derniere, this);
        const std::string apres = vcl::QStringToAnsi(AddictRichEditCorrecteur->toPlainText());
        AddictRichEditCorrecteur->hide();
        // Written before the cancel is looked at, so corrections already made in this row are kept
        // when the user stops there. A pupil without a stored appraisal is not given one by the
        // check.
        if (stocke && apres != texte) EcrireLigneBrevet(x, apres);
        if (annule) break;
    }
    AddictRichEditCorrecteur->hide();
    // Builds the list again from what is stored, which also brings back the normal scrolling,
    // selection and heights.
    ActualiserAppreciationBrevet(0);
}

void TFicheAffichageAppreciationBrevet::PanelAffichageAppreciationBrevetPreResize() {
    const int w = PanelAffichageAppreciationBrevet->width(), h = PanelAffichageAppreciationBrevet->height();
    PanelTitreAppreciationBrevet->SetBounds(0, 0, w, 22);
    LabelTitreAppreciationBrevet->setGeometry(6, 2, std::max(0, w - 12), 18);
    const std::array<int, 3>& largeurs = kLargeursColonnes[size_t(ClasseLargeurBrevet() - 1)];
    TVyxSortedStringList* l = ListeAppreciationBrevet;
    l->EcrireLargeurColonneNommee("1", largeurs[0]);
    l->EcrireLargeurColonneNommee("2", largeurs[1]);
    l->EcrireLargeurColonneNommee("3", largeurs[2]);
    // The appraisal column takes what the others leave, and never less than 120. For a panel of
    // 600 in width class 1: 600 - 8 - 130 - 60 - 45 - 22 = 335. For a panel of 300 the sum gives
    // 35, so 120 is used.
    const int appreciation = std::max(120, w - 8 - largeurs[0] - largeurs[1] - largeurs[2] - 22);
    // Compared before the new width is written, since afterwards the old one is lost.
    const bool changee = l->LireLargeurColonneNommee("4") != appreciation;
    l->EcrireLargeurColonneNommee("4", appreciation);
    const int largeur = std::min(std::max(0, w - 8), l->CalculerLargeurTotale() + 22);
    // Takes off the title (22) and the margins and controls (8 and 24). A height of 400 leaves
    // 346, so the lists span 26 to 372 and the box below starts at 376. Within the 346, the main
    // list takes 323 and the average row the 22 pixels from 324 down.
    const int hauteur = std::max(0, h - 22 - 8 - 24);
    PanelFenetreAppreciationBrevet->SetBounds(4, 26, largeur, hauteur);
    l->SetBounds(0, 0, largeur, std::max(0, hauteur - kHauteurLigneBrevet - 6));
    ListeMoyenneBrevet->EcrireLargeurColonneNommee("1", largeurs[0]);
    ListeMoyenneBrevet->EcrireLargeurColonneNommee("2", largeurs[1]);
    ListeMoyenneBrevet->EcrireLargeurColonneNommee("3", largeurs[2]);
    ListeMoyenneBrevet->SetBounds(0, std::max(0, hauteur - kHauteurLigneBrevet - 5), largeur, kHauteurLigneBrevet + 5);
    CheckBoxAssistantSaisieClient->setGeometry(4, 26 + hauteur + 4, 260, 18);
    PanelMultiAffectation->SetBounds(270, 26 + hauteur + 2, 24, 22);
    BoutonMultiAffectation->SetBounds(0, 0, 22, 22);
    // a new width cuts the appraisals again
    if (changee && ContexteAppreciationsBrevet.Construite) {
        // Done after column "4" has its new width, which EnvelopperBrevet reads. Skipping it when
        // the width is unchanged spares a new wrapping of each text at each resize.
        for (LigneEcranAppreciationBrevet& x : ContexteAppreciationsBrevet.Lignes) x.NombreLignes = AppreciationBrevetDecouperTexte(x, 1, EnvelopperBrevet);
        AppliquerHauteurs();
    }
}

// ---- The view -----------------------------------------------------------------------------------

TFicheAffichageAppreciationBrevet* FicheAffichageAppreciationBrevet() { return ecranAppreciation.FicheAffichee(); }
bool AppreciationBrevetAffichee() { return afficheeAppreciation; }

void AfficherAppreciationBrevet(QWidget* hote) { ecranAppreciation.Afficher(hote); }
void MasquerAppreciationBrevet() { ecranAppreciation.Retirer(); }

void ActualiserAppreciationBrevet(int32_t) {
    TFicheAffichageAppreciationBrevet* f = ecranAppreciation.FicheAffichee();
    // Called by the class list's handler as well as by the host, so it may run when the screen is
    // not shown or its context is no longer in force; it then does nothing.
    if (!f || !ContexteAppreciationBrevetEnVigueur) return;
    const std::vector<uint32_t> classes = SelectionRessources[kVueRessourceClasses].OrdreSelection();
    // the disciplines offered follow the classes; the list's own selection changes call back here
    if (!enRemplissage && classes != classesRemplies && ListeMetaMatieresAncree()) {
        // Recorded before the filling starts, so the calls it sets off see these classes as
        // already handled.
        classesRemplies = classes;
        enRemplissage = true;
        RemplirListeDisciplinesBrevet();
        enRemplissage = false;
    }
    // Must come before the rows are rebuilt or freed below, as an open entry belongs to one of
    // them.
    TerminerSaisieEnCours(true);
    FermerAssistantAppreciation();
    TFicheListeMetaMatiere* disciplines = FicheListeMetaMatiere();
    const int choisies = disciplines ? disciplines->ListeMetaMatiere->NombreLignesSelectionnees() : 0;
    // The tests go from the widest condition to the narrowest, and the first that fails gives the
    // title: no class, several classes, a class without the brevet, no discipline, several
    // disciplines. Three classes give "3" followed by the translated text. Each of these cases
    // hides the lists and frees the rows.
    if (classes.empty()) {
        MontrerListesBrevet(f, false, TraduireCle("EcnAffAppreciationBrevetSelectionnezClasse"));
    } else if (classes.size() > 1) {
        MontrerListesBrevet(f, false, std::to_string(classes.size()) + TraduireCle("EcnAffAppreciationBrevetClassesSelectionnees"));
    } else if (!ClasseEstDeNiveauBrevet(classes.front())) {
        MontrerListesBrevet(f, false, TraduireCle("EcnAffAppreciationBrevetAucunBrevet"));
    } else if (choisies == 0 || MetaMatiereChoisie() == 0) {
        // With no discipline chosen, the message depends on the list: if it has entries the user
        // is asked to choose one, if it is empty the text differs for a connected teacher and for
        // other users.
        const bool offertes = disciplines && !disciplines->Lignes.empty();
        MontrerListesBrevet(f, false,
                      TraduireCle(offertes                       ? "EcnAffAppreciationBrevetSelectionnezDisc"
                                  : ProfesseurConnecte != 0 ? "EcnAffAppreciationBrevetVousNEnseignez"
                                                                 : "EcnAffAppreciationBrevetAucuneDiscipline"));
    } else if (choisies > 1) {
        MontrerListesBrevet(f, false, TraduireCle("EcnAffAppreciationBrevetMultiSelec"));
    } else {
        const uint32_t classe = classes.front(), discipline = MetaMatiereChoisie();
        std::string nom;
        LireNomClasse(classe, nom);
        // The rows are built before the lists become visible, then the old selection is dropped
        // and the heights are set from the new line counts.
        ConstruireListeAppreciationBrevet(classe, discipline, EnvelopperBrevet);
        MontrerListesBrevet(f, true,
                      TraduireCle("EcnAffAppreciationBrevetAucuneAppDeLaFiche") + LibelleDisciplineBrevet(false) +
                          TraduireCle("EcnAffAppreciationBrevetPourLa") + nom);
        f->ListeAppreciationBrevet->ViderSelection();
        f->AppliquerHauteurs();
    }
    // The setting is shared through AdministrationEcrans and may have changed elsewhere since the
    // last refresh.
    f->CheckBoxAssistantSaisieClient->SetChecked(AdministrationEcrans.EstAssistantAppreciationActif());
    f->ActualiserBoutonAffectation();
}

void DisposerAppreciationBrevet() {
    TFicheAffichageAppreciationBrevet* f = ecranAppreciation.FicheAffichee();
    QWidget* hote = ecranAppreciation.Hote();
    if (!f || !hote) return;
    // The outer panel is sized first because the layout function takes its width and height from
    // it.
    f->PanelAffichageAppreciationBrevet->SetBounds(0, 0, hote->width(), hote->height());
    f->PanelAffichageAppreciationBrevetPreResize();
}

DemandeImpressionAppreciationsBrevet DemandeAppreciationsBrevetCourante() {
    DemandeImpressionAppreciationsBrevet d;
    // When the screen is not shown the request stays empty, whatever is selected in the shared
    // lists.
    if (!afficheeAppreciation) return d;
    d.ClassesSelectionnees = SelectionRessources[kVueRessourceClasses].OrdreSelection();
    if (TFicheListeRessources* l = FicheListeClasses()) d.Classes = l->Lignes;
    if (TFicheListeMetaMatiere* m = FicheListeMetaMatiere()) {
        TVyxSortedStringList* liste = m->ListeMetaMatiere;
        for (int i = 1; i <= liste->NombreLignesSelectionnees(); ++i) {
            // Turns a grid row into an index in Lignes by taking off the header: with one fixed
            // row, grid row 1 is index 0. A row outside the vector is left out.
            const int r = liste->LigneSelectionnee(i) - liste->Liste->FixedRows();
            if (r >= 0 && size_t(r) < m->Lignes.size()) d.Disciplines.push_back(m->Lignes[size_t(r)]);
        }
    }
    return d;
}

void InitialiserAppreciationBrevet() {
    afficheeAppreciation = false;
    ColonneTriAppreciationBrevet = 1;
    // Registers the screen's four functions with the brevet page, which calls them to show, hide,
    // refresh and lay it out. The page must have been initialised before.
    InscrireEcranFicheBrevet(kEcranFicheBrevetAppreciations, VueEcran(AfficherAppreciationBrevet, MasquerAppreciationBrevet,
                                                                      ActualiserAppreciationBrevet, DisposerAppreciationBrevet));
    // The shell's spelling button reaches this screen while it is shown and its form exists. The
    // form is tested again in the action, as it may have gone between the two calls.
    RegistreCoquille().AjouterRepondeur("BtnCorrecteur", {"AppreciationBrevet", [] { return afficheeAppreciation && ficheAppreciation; },
                                                          [](int32_t) {
                                                              if (ficheAppreciation) ficheAppreciation->LancerLeCorrecteur();
                                                          }});
}

void FinaliserAppreciationBrevet() {
    ecranAppreciation.Finaliser();
    // Comes after the screen is finalised, and changes nothing if its removal has already given
    // the handler back. It matters when the handler is still held, since the classes list would
    // otherwise go on calling into this screen.
    RendreSuiviClassesBrevet();
    AppreciationBrevetEffacerContexte();
    classesRemplies.clear();
}

} // namespace tvl
