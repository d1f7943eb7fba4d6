/*
 * Lays out and drives a statistics screen on guidance: resource lists and a step chooser on the
 * left, one or two step panels on the right, each pairing a step list with a percentage list. The
 * anchored screen object near the top creates, places, refreshes and withdraws the form, and the
 * free functions at the end hand it to the view registry. Changes of model, detail level or step
 * go through RecalculerStatOrientationClasse to Actualiser, where Calculer collects the pupils and
 * builds the lines. Both panels draw from that one result through a shared current line, so a row
 * is positioned before it is read. The choice of model, list mode and unsaved widths outlive the
 * form in MemoireStat, until the finaliser resets them.
 */
#include "guidance/AffichageStatOrientationClasse.h"

#include <QListWidget>
#include <QSignalBlocker>
#include <algorithm>
#include <map>
#include <optional>

#include "controls/AdministrationPourEcrans.h"
#include "controls/EcranAncre.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/Patience.h"
#include "controls/VclDessin.h"
#include "dialogs/ReglagesListeSelection.h"
#include "foundation/LongSet.h"
#include "guidance/ChoixEtapesOrientation.h"
#include "guidance/ChoixVueOrientation.h"
#include "guidance/HoteStatOrientation.h"
#include "guidance/PersonnalisationStatOrientation.h"
#include "objectdb/Traduction.h"
#include "people/ListesRessources.h"
#include "platform/vcl/Builder.h"
#include "platform/windows/CodePages.h"

namespace tvl {

// The destructor nulls this pointer when it still names the dying form, so comparing it with this
// tells whether a form has survived a call that may close it.
TFicheAffichageStatOrientationClasse* FicheAffichageStatOrientationClasse = nullptr;

namespace {

// In pixels. The second value is shared by PlacerBoutonsNiveaux and DisposerPanneau: at most four
// level buttons of 18 show at once (72), which leaves room for the settings button of 20 at
// position 90.
constexpr int kLargeurGaucheStatOrientation = 200, kLargeurBoutonsNiveauxStat = 110;
// DT_NOPREFIX keeps an ampersand in a name as a character; without it the drawing would swallow it
// and underline the next letter.
constexpr uint32_t kFormatCelluleStat = vcl::DT_SINGLELINE | vcl::DT_VCENTER | vcl::DT_NOPREFIX;

// What lasts for the whole run of the program.
struct MemoireStatOrientation {
    // 0 lists the classes, 1 the teachers; CBChoixListeChange turns any other index into 0.
    int ModeListe = 0;
    uint32_t Modele = 1;
    // the chosen model's ident once read: a record number taken again by a model made after the
    // chosen one was deleted is not the chosen model
    uint32_t IdentModele = 0;
    // widths changed on the screen without being written: model -> rubrique x display size
    std::map<uint32_t, std::map<std::pair<int, int>, uint32_t>> Largeurs;
};
// The local static is built on the first call, so it can be used whatever the initialisation order
// of the other globals. The finaliser assigns a fresh value to it instead of destroying it.
MemoireStatOrientation& MemoireStat() {
    static MemoireStatOrientation m;
    return m;
}

// Filled once by a lambda run during static initialisation. The hooks take the form as a parameter
// and capture nothing, so none of them holds on to a form that has since been destroyed.
TEcranAncre<TFicheAffichageStatOrientationClasse> ecranStatOrientationClasse = [] {
    using F = TFicheAffichageStatOrientationClasse;
    TEcranAncre<F> e(&FicheAffichageStatOrientationClasse);
    e.Panneaux = {&F::PanelAffichageStatOrientationClasse};
    e.SuivreTailleHote = true;
    // the entries, the models and the pupils, whoever changes them (another station too)
    e.TablesSuivies = {".ORE", ".MOO", ".ORI", ".ELE"};
    // The statistics functions work on the form's own Stat through this global pointer, so it has
    // to be set before anything is computed.
    e.SurCreer = [](F& f, QWidget*, int32_t) {
        StatOrientationCourante = &f.Stat;
        DefinirVueStatOrientationCourante(kVueStatOrientationClasse);
    };
    // Actualiser comes last because it reads the resource selection and the chosen steps, which
    // the calls before it put in place. The host's buttons are only borrowed: they move into this
    // title bar until SurRetirer gives them back.
    e.SurPoser = [](F& f, QWidget*, int32_t) {
        f.RemplirModeles();
        f.CBChoixListeChange(MemoireStat().ModeListe);
        ActiverChoixEtapes(f.PanelEtapes);
        DefinirRecalculChoixEtapes(RecalculerStatOrientationClasse);
        if (QWidget* boutons = BoutonsHoteStatOrientation()) {
            boutons->setParent(f.PanelTitreOrientationClasse);
            boutons->show();
        }
        f.PanelAffichageStatOrientationClasse->show();
        f.Actualiser();
    };
    // Undoes SurPoser. The class list is disconnected first, so that deselecting the resource view
    // cannot wake the step chooser. The borrowed buttons must go back to the host, since Qt
    // deletes children together with their parent.
    e.SurRetirer = [](F& f) {
        QObject::disconnect(f.suiviClasses_);
        f.PanelAffichageStatOrientationClasse->hide();
        StatOrientationLiberer();
        StatOrientationCourante = nullptr;
        DeselectionnerVueRessource();
        DefinirRecalculChoixEtapes(nullptr);
        DesactiverChoixEtapes();
        RendreBoutonsHoteStatOrientation();
    };
    e.SurRendre = [](F&) { DefinirVueStatOrientationCourante(kVueStatOrientationAucune); };
    e.SurRedimensionner = [](F& f, QWidget*) { f.Redimensionner(); };
    e.SurActualiser = [](F& f, int32_t) { f.Actualiser(); };
    return e;
}();

TVyxPanel* PanneauStatOrientation(QWidget* parent, const char* nom) {
    TVyxPanel* p = vcl::Child<TVyxPanel>(parent, nom);
    p->SetBevelOuter(TBevelCut::bvNone);
    return p;
}

QToolButton* BoutonStatOrientation(QWidget* parent, const char* nom, const std::string& texte) {
    auto* b = new QToolButton(parent);
    b->setObjectName(nom);
    b->setText(win::ToQString(texte));
    return b;
}

// The colours of a rubrique cell by the row's kind, the column's display position c (0 leftmost)
// and the pupil level p; `peindre` false leaves the list's own background and no text.
struct CouleursStat {
    vcl::TColor Fond = vcl::clWhite, Encre = vcl::clBlack;
    bool Peindre = true, Texte = true;
};
// Kind 1 is white on dark blue. Below it, the deeper the row, the more leading columns stay grey
// on white instead of taking the row's colour: column 0 for kind 2, columns 0 and 1 for kind 3,
// columns 0 to 2 for the rest. The pupil level lifts this where it matches: with p = 2 a kind 3
// row is coloured from column 0, with p = 0 only from column 2. The colour constants are in blue,
// green, red order.
CouleursStat CouleursCelluleStat(int genre, int c, int p) {
    CouleursStat k;
    const vcl::TColor gris = vcl::clGray;
    switch (genre) {
    case 1:
        k.Fond = vcl::TColor(0x804000), k.Encre = vcl::clWhite;
        break;
    case 2:
        if (c > 0 || p == 3)
            k.Fond = vcl::TColor(0xBBBF80);
        else
            k.Encre = gris;
        break;
    case 3:
        if (c <= 1 && p != 2)
            k.Encre = gris;
        else
            k.Fond = vcl::TColor(0xFFFFC1);
        break;
    default:
        if (!(c > 2 || p == 1 || p == 2 || p == 3)) {
            k.Peindre = false;
            k.Encre = gris;
        }
        break;
    }
    return k;
}

// Same fills as CouleursCelluleStat but without the column rule, so a row of kind 1 to 3 carries
// its colour on into the percentage list.
vcl::TColor FondPourcentageStat(int genre) {
    switch (genre) {
    case 1:
        return vcl::TColor(0x804000);
    case 2:
        return vcl::TColor(0xBBBF80);
    case 3:
        return vcl::TColor(0xFFFFC1);
    default:
        return vcl::clWhite;
    }
}

// The font and row height of the main window's width class.
void PoliceListeStat(TVyxStringList* liste) {
    const int classe = DispositionFenetrePrincipale ? DispositionFenetrePrincipale->ClasseLargeur : 1;
    vcl::TFont police = liste->Font();
    police.SetSize(TaillePoliceListe(classe));
    liste->SetFont(police);
    liste->Canvas().Font.Assign(police);
    liste->SetDefaultRowHeight(HauteurLigneListe(classe));
}

} // namespace

namespace {

// Returns a copy of the chosen model, or nothing when the record cannot be read or is no longer
// the same model. Example: number 3 is read with ident 41 and remembered; if number 3 later comes
// back with ident 57, the answer is empty, and callers treat that as no model.
std::optional<ModeleOrientation> ModeleChoisiStat() {
    MemoireStatOrientation& memoire = MemoireStat();
    const auto m = LireModeleStatOrientation(memoire.Modele);
    if (!m)
        return std::nullopt;
    if (memoire.IdentModele == 0)
        memoire.IdentModele = m->Ident;
    else if (m->Ident != memoire.IdentModele)
        return std::nullopt;
    return m;
}

// The ident is cleared and then read again at once, so the choice is tied to the model that holds
// the number now. If that read fails the ident stays 0, and the next successful read adopts
// whatever model it finds there.
void ChoisirModeleStat(uint32_t modele) {
    MemoireStat().Modele = modele;
    MemoireStat().IdentModele = 0;
    ModeleChoisiStat();
}

} // namespace

int ModeListeStatOrientation() {
    return MemoireStat().ModeListe;
}
// Gives the remembered number without checking that the model still exists; ModeleChoisiStat is
// the checked way.
uint32_t ModeleChoisiStatOrientation() {
    return MemoireStat().Modele;
}
void DefinirModeleChoisiStatOrientation(uint32_t modele) {
    ChoisirModeleStat(modele);
}

// Turns the width class, counted from 1, into an index of the models' width table. Class 1 gives
// 0, and a class beyond the table gives its last column, so the result can index Largeurs
// directly.
int TailleAffichageStatOrientation() {
    const int classe = DispositionFenetrePrincipale ? DispositionFenetrePrincipale->ClasseLargeur : 1;
    return std::clamp(classe - 1, 0, kNombreLargeursRubrique - 1);
}

// A width kept for the session wins over the one stored in the model. Example: if the user dragged
// rubrique 2 to 140 at size 1 and it was not written, {2, 1} yields 140 while {2, 0} still yields
// the model's own width.
uint32_t LargeurRubriqueStatOrientation(const ModeleOrientation& m, uint32_t modele, int rubrique, int taille) {
    const auto& memoire = MemoireStat().Largeurs;
    if (const auto it = memoire.find(modele); it != memoire.end())
        if (const auto l = it->second.find({rubrique, taille}); l != it->second.end())
            return l->second;
    return m.Largeurs[rubrique][taille];
}

// Creates the controls once and wires them; Redimensionner gives them their bounds later. The two
// step panels must exist before the level buttons, which live in the upper one, and before
// DeclarerColonnes, which fills their lists.
TFicheAffichageStatOrientationClasse::TFicheAffichageStatOrientationClasse(QWidget* owner) : vcl::TForm(owner) {
    setObjectName("FicheAffichageStatOrientationClasse");
    PanelAffichageStatOrientationClasse = PanneauStatOrientation(this, "PanelAffichageStatOrientationClasse");
    PanelAffichageStatOrientationClasse->SetColor(vcl::clWhite);
    PanelTitreOrientationClasse =
        PanneauStatOrientation(PanelAffichageStatOrientationClasse, "PanelTitreOrientationClasse");
    PanelTitreOrientationClasse->SetColor(vcl::TColor(CouleurOngletCourant()));
    LabelTitreOrientationClasse = vcl::Child<vcl::TLabel>(PanelTitreOrientationClasse, "LabelTitreOrientationClasse");
    LabelTitreOrientationClasse->SetCaption(TraduireCle("EcnAffStatOrientationClasseStatistiques"));
    LabelTitreOrientationClasse->Font().SetStyle(vcl::fsBold);
    LabelModeleOrientation = vcl::Child<vcl::TLabel>(PanelTitreOrientationClasse, "LabelModeleOrientation");
    LabelModeleOrientation->SetCaption(TraduireCle("EcnAffStatOrientationClasseModele"));
    CBModeleOrientation = vcl::Child<QComboBox>(PanelTitreOrientationClasse, "CBModeleOrientation");
    BtnLieuNaissance = BoutonStatOrientation(PanelTitreOrientationClasse, "BtnLieuNaissance", "...");
    BtnLieuNaissance->setToolTip(win::ToQString(TraduireCle("EcnAffStatOrientationClasseModeles")));
    // consultation: the models cannot be edited
    BtnLieuNaissance->setVisible(!AdministrationEcrans.AccesConsultation());
    PanelGauche = PanneauStatOrientation(PanelAffichageStatOrientationClasse, "PanelGauche");
    CBChoixListe = vcl::Child<QComboBox>(PanelGauche, "CBChoixListe");
    CBChoixListe->addItem(win::ToQString(TraduireCle("EcnAffStatOrientationClasseClasses")));
    CBChoixListe->addItem(win::ToQString(TraduireCle("EcnAffStatOrientationClasseProfesseurs")));
    PanelRessources = new QWidget(PanelGauche);
    PanelRessources->setObjectName("PanelRessourcesStatOrientation");
    PanelEtapes = new QWidget(PanelGauche);
    PanelEtapes->setObjectName("PanelEtapesStatOrientation");
    PanelDroite = PanneauStatOrientation(PanelAffichageStatOrientationClasse, "PanelDroite");
    PanelDroite->SetColor(vcl::clWhite);
    const char* const kNoms[2][5] = {
        {"PanelFenetreStatOrientationClasse", "PanelBtnOrientationClasse", "LabelTitreListeHaut",
         "ListeStatOrientationClasse", "ListeStatistiquesClasse"},
        {"PanelFenetreStatOrientationClasse2", "PanelBtnOrientationClasse2", "LabelTitreListeBas",
         "ListeStatOrientationClasse2", "ListeStatistiquesClasse2"}};
    for (int i = 0; i < 2; ++i) {
        PanneauEtapeStatOrientation& p = i == 0 ? Haut : Bas;
        p.Panel = PanneauStatOrientation(PanelDroite, kNoms[i][0]);
        p.Panel->SetColor(vcl::clWhite);
        p.PanelBoutons = PanneauStatOrientation(p.Panel, kNoms[i][1]);
        p.Titre = vcl::Child<vcl::TLabel>(p.Panel, kNoms[i][2]);
        p.Titre->Font().SetStyle(vcl::fsBold);
        p.Message = vcl::Child<vcl::TLabel>(p.Panel, i == 0 ? "LabelMessageHaut" : "LabelMessageBas");
        p.Liste = vcl::Child<TVyxStringList>(p.Panel, kNoms[i][3]);
        p.Pourcentages = vcl::Child<TVyxStringList>(p.Panel, kNoms[i][4]);
    }
    static const char* const kBoutons[6] = {"BtnStatNiv1", "BtnStatNiv2", "BtnStatNiv3",
                                            "BtnStatNiv4", "BtnStatNiv2Bis", "BtnStatNiv3Bis"};
    // The detail level each button asks for, by creation order. The two Bis buttons are labelled 2
    // and 3 but ask for level 4: they stand in for the plain ones when the pupils come directly at
    // that depth. PlacerBoutonsNiveaux decides which are seen.
    static const int kTags[6] = {1, 2, 3, 4, 4, 4};
    static const char* const kTextes[6] = {"1", "2", "3", "4", "2", "3"};
    for (int i = 0; i < 6; ++i) {
        QToolButton* b = BoutonsNiveaux[size_t(i)] = BoutonStatOrientation(Haut.PanelBoutons, kBoutons[i], kTextes[i]);
        // Copied into a local so that the click handler keeps its own value after the loop has
        // ended.
        const int tag = kTags[i];
        QObject::connect(b, &QToolButton::clicked, this, [this, tag] { BtnStatNivClick(tag); });
    }
    SButtonParamOrientation = BoutonStatOrientation(Haut.PanelBoutons, "SButtonParamOrientation", "P");
    SButtonParamOrientation->setToolTip(win::ToQString(TraduireCle("EcnAffStatOrientationClassePersonnaliser")));
    QObject::connect(SButtonParamOrientation, &QToolButton::clicked, this, [this] { SButtonParamOrientationClick(); });
    // The activated signal comes from a choice by the user, not from setCurrentIndex, so setting
    // the boxes from code does not run these handlers.
    QObject::connect(CBChoixListe, qOverload<int>(&QComboBox::activated), this,
                     [this](int i) { CBChoixListeChange(i); });
    QObject::connect(CBModeleOrientation, qOverload<int>(&QComboBox::activated), this,
                     [this](int i) { CBModeleOrientationChange(i); });
    QObject::connect(BtnLieuNaissance, &QToolButton::clicked, this, [this] { BtnLieuNaissanceClick(); });
    DeclarerColonnes(Haut, 0);
    DeclarerColonnes(Bas, 1);
    PanelAffichageStatOrientationClasse->hide();
}

// Stat is a member and dies with the form, so the global pointer to it must not outlive it. Both
// pointers are compared first, to leave alone one that already names another form.
TFicheAffichageStatOrientationClasse::~TFicheAffichageStatOrientationClasse() {
    if (StatOrientationCourante == &Stat)
        StatOrientationCourante = nullptr;
    if (FicheAffichageStatOrientationClasse == this)
        FicheAffichageStatOrientationClasse = nullptr;
}

// Modeles and the combo entries are filled in step, so an index in one is an index in the other;
// CBModeleOrientationChange depends on it.
void TFicheAffichageStatOrientationClasse::RemplirModeles() {
    const QSignalBlocker bloque(CBModeleOrientation);
    CBModeleOrientation->clear();
    Modeles = ModelesStatOrientation();
    int courant = -1;
    for (size_t i = 0; i < Modeles.size(); ++i) {
        CBModeleOrientation->addItem(win::ToQString(NomModeleStatOrientation(Modeles[i])));
        // A matching number is not enough: the ident must match too, otherwise a new model on a
        // reused number would appear as chosen.
        if (Modeles[i] == MemoireStat().Modele && ModeleChoisiStat())
            courant = int(i);
    }
    // Needed even for -1, because Qt selects the first entry by itself when an empty combo box is
    // filled.
    CBModeleOrientation->setCurrentIndex(courant);
}

void TFicheAffichageStatOrientationClasse::MontrerRessources() {
    DeselectionnerVueRessource();
    SelectionnerVueRessource(MemoireStat().ModeListe == 1 ? kVueRessourceProfesseurs : kVueRessourceClasses,
                             PanelRessources, 1);
    // Dropped before connecting again: otherwise each change of mode would add a connection, and
    // one change of classes would refresh the step chooser several times. In teacher mode none is
    // made.
    QObject::disconnect(suiviClasses_);
    // the step chooser follows the classes chosen (its rows depend on their period scheme), and
    // recomputes the statistics
    if (MemoireStat().ModeListe == 0)
        if (TFicheListeRessources* classes = FicheListeClasses())
            suiviClasses_ = QObject::connect(classes->Liste, &QListWidget::itemSelectionChanged, this,
                                             [] { ActualiserChoixEtapes(); });
}

// Serves both the user's choice and SurPoser, which passes the remembered mode; hence the combo
// box is set here as well. It changes the resource list and the layout but computes no figures
// itself.
void TFicheAffichageStatOrientationClasse::CBChoixListeChange(int index) {
    MemoireStat().ModeListe = index == 1 ? 1 : 0;
    {
        const QSignalBlocker bloque(CBChoixListe);
        CBChoixListe->setCurrentIndex(MemoireStat().ModeListe);
    }
    MontrerRessources();
    Redimensionner();
}

// The sign is tested before the cast, since -1 as a size_t would be a huge index. An index outside
// the list chooses number 0.
void TFicheAffichageStatOrientationClasse::CBModeleOrientationChange(int index) {
    ChoisirModeleStat(index >= 0 && size_t(index) < Modeles.size() ? Modeles[size_t(index)] : 0);
    RecalculerStatOrientationClasse();
}

// When the editor reports success, its current record becomes the chosen model; a current number
// of 0 keeps the previous choice. The list is refilled and the figures rebuilt whatever the
// answer, as models may have been renamed or deleted in the editor.
void TFicheAffichageStatOrientationClasse::BtnLieuNaissanceClick() {
    if (EditerModelesOrientation()) {
        // The hook is tested before it is called because the finaliser empties this table entry,
        // and calling an empty std::function throws.
        const uint32_t courant = TablesEditeursListe.ModelesOrientation.Unite && TablesEditeursListe.ModelesOrientation.Unite()
                                     ? NumeroCourant(*TablesEditeursListe.ModelesOrientation.Unite())
                                     : 0;
        if (courant)
            ChoisirModeleStat(courant);
    }
    RemplirModeles();
    RecalculerStatOrientationClasse();
}

// The level is a global of the statistics, not of the form, so it survives closing the screen; the
// finaliser puts it back to 1.
void TFicheAffichageStatOrientationClasse::BtnStatNivClick(int niveau) {
    NiveauDetailStatOrientation = niveau;
    RecalculerStatOrientationClasse();
}

void TFicheAffichageStatOrientationClasse::SButtonParamOrientationClick() {
    const uint32_t modele = MemoireStat().Modele;
    if (!ModeleChoisiStat())
        return;
    OuvrirPersonnalisationStatOrientation(modele, nullptr);
    ActualiserVueCourante(false, 0);
    // The refresh may have destroyed or replaced this form. The pointer comparison touches no
    // member, and what follows is a free function, so nothing of a dead form is used; keep it so
    // when adding code here.
    if (FicheAffichageStatOrientationClasse == this)
        RecalculerStatOrientationClasse();
}

// Gives one step panel its columns and drawing. etape is 0 for the upper panel and 1 for the
// lower, and is what the statistics functions expect. Construction stays true throughout, so that
// the width changes made here are not taken for the user's.
void TFicheAffichageStatOrientationClasse::DeclarerColonnes(PanneauEtapeStatOrientation& p, uint8_t etape) {
    Construction = true;
    TVyxStringList* l = p.Liste;
    l->SupprimerColonnes();
    l->SetFixedRows(1);
    l->SetDefaultRowHeight(HauteurLigneListe(DispositionFenetrePrincipale ? DispositionFenetrePrincipale->ClasseLargeur : 1));
    l->SetScrollBars(TScrollStyle::ssHorizontal);
    l->SetVyxOptions(TVyxOptions(0));
    l->SetOptions(l->Options() | goColSizing);
    const auto acceder = [etape](vcl::TObject*, TListCoord c) {
        return StatOrientationAllerALaLigne(uint32_t(c.Y), etape);
    };
    for (TVyxStringList* liste : {p.Liste, p.Pourcentages}) {
        liste->SurAccederAuPremier = acceder;
        liste->SurAvancer = acceder;
        // The four lists share one current line. Saving and restoring it lets a list walk its rows
        // without losing the position another user of the statistics had set.
        liste->SurSauverPointeurs = [](vcl::TObject*) { StatOrientationSauverPosition(); };
        liste->SurRestaurerPointeurs = [](vcl::TObject*) { StatOrientationRestaurerPosition(); };
    }
    // Columns are declared in rubrique order and named after their rubrique. The callbacks capture
    // r and not a position, so a column still draws its own rubrique after AppliquerModele has
    // moved it.
    for (int r = 0; r < kNombreRubriquesOrientation; ++r) {
        l->AjouterColonne(
            NomRubriqueStatOrientation(r), 90,
            [r](TVyxCustomList* liste, int, int, vcl::TRect& rect, TListVyxDrawState) {
                auto& c = liste->Canvas();
                c.Brush.Color = liste->FixedColor();
                c.FillRect(rect);
                c.Font.SetStyle(vcl::fsBold);
                c.Font.SetColor(vcl::clBlack);
                DessinerTexteCellule(c, rect, 2, 2, TraduireCle(CleTitreRubriqueStatOrientation(r)),
                                     vcl::DT_CENTER | kFormatCelluleStat);
            },
            nullptr,
            [this, r](TVyxCustomList* liste, int col, int, vcl::TRect& rect, TListVyxDrawState) {
                auto& c = liste->Canvas();
                const LigneStatOrientation* ligne = StatOrientationLigneCourante();
                if (!ligne)
                    return;
                const int genre = GenreLigneStatOrientation(*ligne);
                // The colour follows the column's place on screen, not its rubrique: reordering
                // the columns moves the texts but leaves the greyed area on the left.
                const CouleursStat k = CouleursCelluleStat(genre, col, int(Stat.NiveauEleve));
                if (k.Peindre) {
                    c.Brush.Color = k.Fond;
                    c.FillRect(rect);
                }
                c.Font.SetStyle(0);
                c.Font.SetColor(k.Encre);
                // In rows of kind 1 to 3 the pupil column is aligned right, like a figure; in the
                // deeper rows it is aligned left, like a text.
                const bool compte = r == kRubStatEleve && genre < 4;
                const uint32_t format = r == kRubStatSexe ? vcl::DT_CENTER : compte ? vcl::DT_RIGHT : vcl::DT_LEFT;
                DessinerTexteCellule(c, rect, 2, 2, TexteRubriqueStatOrientation(*ligne, r), format | kFormatCelluleStat);
            },
            nullptr, r == kRubStatEtabOrigine ? TraduireCle("EcnAffStatOrientationClasseHintDernierEtablissementFrequente") : "");
    }
    // p refers to the member Haut or Bas, so the captured reference remains valid after this
    // method returns. It would dangle if a local panel were ever passed in.
    l->OnMouseUp = [this, &p, etape](vcl::TObject*, vcl::TMouseButton b, vcl::TShiftState, int x, int y) {
        if (b == vcl::TMouseButton::mbLeft)
            Cliquer(p, etape, x, y);
    };
    // The upper list sets the widths for both: ColonnesRetaillees stores them and applies them to
    // the lower one.
    if (etape == 0)
        l->OnColWidthsChanged = [this](vcl::TObject*) { ColonnesRetaillees(); };
    TVyxStringList* pc = p.Pourcentages;
    pc->SupprimerColonnes();
    pc->SetFixedRows(1);
    // Taken from the step list, because the two scroll together by row number and their rows line
    // up only at equal heights.
    pc->SetDefaultRowHeight(l->DefaultRowHeight());
    // The vertical bar sits here and the horizontal one on the step list, so the pair looks like
    // one table with its percentage column fixed at the right.
    pc->SetScrollBars(TScrollStyle::ssVertical);
    pc->SetVyxOptions(TVyxOptions(0));
    pc->AjouterColonne(
        "1", 90,
        [](TVyxCustomList* liste, int, int, vcl::TRect& rect, TListVyxDrawState) {
            auto& c = liste->Canvas();
            c.Brush.Color = liste->FixedColor();
            c.FillRect(rect);
            c.Font.SetStyle(vcl::fsBold);
            DessinerTexteCellule(c, rect, 2, 2, "%", vcl::DT_CENTER | kFormatCelluleStat);
        },
        nullptr,
        [](TVyxCustomList* liste, int, int, vcl::TRect& rect, TListVyxDrawState) {
            auto& c = liste->Canvas();
            const LigneStatOrientation* ligne = StatOrientationLigneCourante();
            if (!ligne)
                return;
            const int genre = GenreLigneStatOrientation(*ligne);
            c.Brush.Color = FondPourcentageStat(genre);
            c.FillRect(rect);
            c.Font.SetStyle(0);
            c.Font.SetColor(genre == 1 ? vcl::clWhite : vcl::clBlack);
            DessinerTexteCellule(c, rect, 2, 2, TextePourcentageStatOrientation(*ligne), vcl::DT_RIGHT | kFormatCelluleStat);
        },
        nullptr, "");
    // the step list follows the percentage list's scroll
    pc->OnTopLeftChanged = [l, pc](vcl::TObject*) { l->EcrirePremiereLigneVisible(pc->TopRow()); };
    Construction = false;
}

// Ignores clicks outside the cells and on the header. StatOrientationBasculer acts on the current
// line, so the clicked line must be reached first; when that fails nothing is toggled. Toggling
// can change the number of lines, hence the recount.
void TFicheAffichageStatOrientationClasse::Cliquer(PanneauEtapeStatOrientation& p, uint8_t etape, int x, int y) {
    TVyxCustomList* l = p.Liste;
    TInfosDessin infos;
    l->CalculerInfosDessin(infos);
    const TListCoord c = l->CalculerCelluleDuPoint(x, y, infos);
    if (c.X < 0 || c.Y < l->FixedRows())
        return;
    // Back from a grid row to a line counted from 1: with one fixed row, grid row 3 gives 3 - 1 +
    // 1 = 3, the same number the drawing uses.
    if (!StatOrientationAllerALaLigne(uint32_t(c.Y - l->FixedRows() + 1), etape))
        return;
    StatOrientationBasculer();
    RemettreNombresLignes();
}

// The step list and its percentages must get the same count, or the scroll of one could not be
// followed by the other. They are repainted even at an unchanged count, since the lines themselves
// may differ.
void TFicheAffichageStatOrientationClasse::RemettreNombresLignes() {
    for (uint8_t etape = 0; etape < 2; ++etape) {
        PanneauEtapeStatOrientation& p = etape == 0 ? Haut : Bas;
        const int n = int(StatOrientationCompterLignes(etape));
        p.Liste->DefinirNombreLignes(n, 2, 0);
        p.Pourcentages->DefinirNombreLignes(n, 2, 0);
        p.Liste->Invalidate();
        p.Pourcentages->Invalidate();
    }
}

// Gives a step list the order, widths and visibility of the chosen model. The list is hidden first
// and stays so when there is no model or no visible rubrique.
void TFicheAffichageStatOrientationClasse::AppliquerModele(TVyxStringList* liste) {
    const auto m = ModeleChoisiStat();
    liste->hide();
    if (!m)
        return;
    // Moving and sizing columns can fire OnColWidthsChanged; without this flag ColonnesRetaillees
    // would record the model's widths as the user's and call back into this method. It is set
    // after the early return, so it cannot stay raised.
    Construction = true;
    const int taille = TailleAffichageStatOrientation();
    bool une = false;
    // Goes through the positions in ascending order, so each column is placed after those already
    // settled. With Ordres 3, 1, 2 for rubriques 0, 1, 2, rubrique 1 is placed first, then 2, then
    // 0. A rubrique whose order lies outside 1 to the number of rubriques is not touched.
    for (uint32_t code = 1; code <= uint32_t(kNombreRubriquesOrientation); ++code)
        for (int r = 0; r < kNombreRubriquesOrientation; ++r) {
            if (m->Ordres[r] != code)
                continue;
            const std::string nom = NomRubriqueStatOrientation(r);
            liste->DeplacerColonneNommee(nom, int(code));
            liste->EcrireLargeurColonneNommee(nom, int(LargeurRubriqueStatOrientation(*m, MemoireStat().Modele, r, taille)));
            liste->AfficherColonneNommee(nom, m->Visibles[r] != 0);
            une = une || m->Visibles[r];
        }
    Construction = false;
    liste->setVisible(une);
}

// Records the upper list's widths for the current display size, first in the session memory and
// then, if allowed, in the model.
void TFicheAffichageStatOrientationClasse::ColonnesRetaillees() {
    if (Construction)
        return;
    const uint32_t modele = MemoireStat().Modele;
    auto m = ModeleChoisiStat();
    if (!m)
        return;
    const int taille = TailleAffichageStatOrientation();
    for (int r = 0; r < kNombreRubriquesOrientation; ++r) {
        const int w = Haut.Liste->LireLargeurColonneNommee(NomRubriqueStatOrientation(r));
        // A width of 0 is not recorded, so a column without width keeps the value it had before.
        if (w > 0) {
            MemoireStat().Largeurs[modele][{r, taille}] = uint32_t(w);
            m->Largeurs[r][taille] = uint32_t(w);
        }
    }
    // written into the model only by a user who may change the guidance lists, in modification;
    // otherwise the widths hold until the program ends
    if (ModeAccesEnModification() && AdministrationEcrans.AutoriseModifListesOrientation() && EcrireModeleStatOrientation(modele, *m))
        MemoireStat().Largeurs.erase(modele);
    AppliquerModele(Bas.Liste);
}

// Without a selected resource or an upper step there is nothing to count: both panels are hidden
// and the lines freed. Otherwise the titles are set and the figures rebuilt.
void TFicheAffichageStatOrientationClasse::Actualiser() {
    const bool classes = MemoireStat().ModeListe == 0;
    const bool selection = classes ? SelectionRessources[kVueRessourceClasses].Nombre() > 0
                                   : SelectionRessources[kVueRessourceProfesseurs].Nombre() > 0;
    const uint8_t haute = EtapeHauteChoisie(), basse = EtapeBasseChoisie();
    if (!selection || haute == 0) {
        Haut.Panel->hide();
        Bas.Panel->hide();
        StatOrientationLiberer();
    } else {
        const uint8_t genrePeriodes = GenrePeriodesClasses();
        Haut.Panel->show();
        Haut.Titre->SetCaption(LibelleEtape(haute, true, genrePeriodes));
        Bas.Panel->setVisible(basse != 0);
        Bas.Titre->SetCaption(basse ? LibelleEtape(basse, true, genrePeriodes) : std::string());
        Calculer();
    }
    // After the calculation, because the buttons depend on Stat.NiveauEleve and the layout
    // measures the columns that have just been applied.
    PlacerBoutonsNiveaux();
    Redimensionner();
}

// Collects the pupils of the selected classes or teachers, builds the lines of both steps and sets
// up the four lists. The right panel is hidden meanwhile, so the half-built state is not seen.
void TFicheAffichageStatOrientationClasse::Calculer() {
    PanelDroite->hide();
    const uint8_t haute = EtapeHauteChoisie(), basse = EtapeBasseChoisie();
    LongSet eleves{};
    // The set is initialised and released by hand; a return added between the two calls would leak
    // it.
    LongSetInitialiser(eleves);
    if (MemoireStat().ModeListe == 0)
        ElevesStatOrientationClasses(SelectionRessources[kVueRessourceClasses].OrdreSelection(), eleves);
    else
        ElevesStatOrientationProfesseurs(SelectionRessources[kVueRessourceProfesseurs].OrdreSelection(), eleves);
    const auto m = ModeleChoisiStat();
    // With no model, an empty one is passed on: the build still runs, and the lists give way to
    // the message below.
    ModeleOrientation modele{};
    if (m)
        modele = *m;
    StatOrientationConstruire(eleves, haute, basse, modele);
    LongSetLiberer(eleves);
    Stat.LibelleEtapeHaute = LibelleEtape(haute, true, GenrePeriodesClasses());
    Stat.NomModele = m ? m->Nom.Texte() : std::string();
    bool visible = false;
    if (m)
        for (int r = 0; r < kNombreRubriquesOrientation; ++r)
            visible = visible || m->Visibles[r];
    for (PanneauEtapeStatOrientation* p : {&Haut, &Bas}) {
        p->Liste->setVisible(visible);
        p->Pourcentages->setVisible(visible);
        p->Message->SetCaption(visible ? std::string() : TraduireCle("EcnAffStatOrientationClassePasDeRubrique"));
        p->Message->setVisible(!visible);
        if (visible) {
            PoliceListeStat(p->Liste);
            PoliceListeStat(p->Pourcentages);
            AppliquerModele(p->Liste);
        }
    }
    // Comes after the columns and row heights are in place, and once for both steps, since it
    // handles both panels itself.
    if (visible)
        RemettreNombresLignes();
    PanelDroite->show();
}

// Shows the buttons that make sense for the pupil level and packs them from the left. Level 1
// shows none, level 2 shows 1 and 2Bis, level 3 shows 1, 2 and 3Bis, and any other value shows 1
// to 4.
void TFicheAffichageStatOrientationClasse::PlacerBoutonsNiveaux() {
    const int p = int(Stat.NiveauEleve);
    // BtnStatNiv1, 2Bis, 2, 3Bis, 3, 4 from the left
    const bool visibles[6] = {p != 1, p != 1 && p != 2, p != 1 && p != 2 && p != 3, p != 1 && p != 2 && p != 3, p == 2, p == 3};
    // Indices into BoutonsNiveaux in left to right order; they differ from the creation order
    // because each Bis button takes the place of its plain twin.
    const int ordre[6] = {0, 4, 1, 5, 2, 3};
    int x = 0;
    for (int i : ordre) {
        QToolButton* b = BoutonsNiveaux[size_t(i)];
        b->setVisible(visibles[i]);
        if (visibles[i]) {
            b->setGeometry(x, 0, 18, 20);
            x += 18;
        }
    }
    SButtonParamOrientation->setGeometry(kLargeurBoutonsNiveauxStat - 20, 0, 20, 20);
}

// Places a step panel's contents. The level buttons exist in the upper panel alone, so the lower
// one hides its button strip. Sizes are kept from going below 0 in a small window.
void TFicheAffichageStatOrientationClasse::DisposerPanneau(PanneauEtapeStatOrientation& p, int x, int y, int w, int h,
                                                          bool haut) {
    p.Panel->SetBounds(x, y, std::max(0, w), std::max(0, h));
    p.PanelBoutons->SetBounds(0, 0, kLargeurBoutonsNiveauxStat, 20);
    p.PanelBoutons->setVisible(haut);
    p.Titre->move(haut ? kLargeurBoutonsNiveauxStat + 5 : kLargeurBoutonsNiveauxStat, 3);
    p.Titre->AdjustBounds();
    p.Message->move(5, 30);
    p.Message->AdjustBounds();
    const int largeurPc = 70;
    const int besoin = p.Liste->CalculerLargeurTotale() + 4;
    // The list takes what its columns need, up to what the percentages leave. At w = 600 the limit
    // is 526: a need of 300 puts the percentages directly at 300, while a need of 800 is cut to
    // 526 and scrolled sideways.
    const int largeurListe = std::max(0, std::min(besoin, w - largeurPc - 4));
    p.Liste->SetBounds(0, 22, largeurListe, std::max(0, h - 22));
    // 50 of the 70 pixels, which leaves room for the vertical scroll bar.
    p.Pourcentages->EcrireLargeurColonneNommee("1", largeurPc - 20);
    p.Pourcentages->SetBounds(largeurListe, 22, largeurPc, std::max(0, h - 22));
}

// Does nothing until the main panel has been moved into a host: before that its parent is the form
// itself. Widths of labels are read after AdjustBounds, since the controls beside them are placed
// from those widths.
void TFicheAffichageStatOrientationClasse::Redimensionner() {
    QWidget* hote = PanelAffichageStatOrientationClasse->parentWidget();
    if (!hote || hote == this)
        return;
    const int w = hote->width(), h = hote->height();
    PanelAffichageStatOrientationClasse->SetBounds(0, 0, w, h);
    PanelTitreOrientationClasse->SetBounds(0, 0, w, 20);
    LabelTitreOrientationClasse->move(5, 3);
    LabelTitreOrientationClasse->AdjustBounds();
    LabelModeleOrientation->move(w / 2, 3);
    LabelModeleOrientation->AdjustBounds();
    const int xCombo = w / 2 + LabelModeleOrientation->width() + 10;
    CBModeleOrientation->setGeometry(xCombo, 0, 150, 20);
    BtnLieuNaissance->setGeometry(xCombo + 152, 0, 20, 20);
    // The host's buttons are moved only while they sit in this title bar; once given back, their
    // place is the host's business.
    if (QWidget* boutons = BoutonsHoteStatOrientation(); boutons && boutons->parentWidget() == PanelTitreOrientationClasse) {
        boutons->adjustSize();
        boutons->move(std::max(0, w - boutons->width() - 5), 0);
    }
    const int gauche = kLargeurGaucheStatOrientation;
    PanelGauche->SetBounds(0, 23, gauche, std::max(0, h - 23));
    CBChoixListe->setGeometry(5, 5, gauche - 10, 22);
    const int hautRessources = std::max(60, (h - 23) / 2);
    PanelRessources->setGeometry(0, 30, gauche, hautRessources - 30);
    // The resource view shown in this panel belongs to another form, so it is stretched from here.
    // Just the direct children are touched; deeper ones keep their own layout.
    for (QWidget* enfant : PanelRessources->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        enfant->setGeometry(0, 0, gauche, PanelRessources->height());
    PanelEtapes->setGeometry(0, hautRessources, gauche, std::max(0, h - 23 - hautRessources));
    RedimensionnerChoixEtapes(5, 0, gauche - 10, PanelEtapes->height() - 5);
    const int xd = gauche + 5, wd = std::max(0, w - xd - 5), hd = std::max(0, h - 23);
    PanelDroite->SetBounds(xd, 23, wd, hd);
    if (EtapeBasseChoisie() != 0) {
        // Two equal halves with a gap of 5. With hd = 600 each is 290 high: the upper one runs
        // from 5 to 295, the lower one from 300 to 590.
        const int moitie = hd / 2 - 10;
        DisposerPanneau(Haut, 0, 5, wd, moitie, true);
        DisposerPanneau(Bas, 0, 5 + moitie + 5, wd, moitie, false);
    } else {
        DisposerPanneau(Haut, 0, 0, wd, hd - 5, true);
    }
}

// Skips the work when this view is both current and on screen. Both tests count, since SurRendre
// resets the current view separately.
void AfficherStatOrientationClasse(QWidget* hote, int32_t argument) {
    if (VueStatOrientationCourante() == kVueStatOrientationClasse && ecranStatOrientationClasse.Affichee())
        return;
    ecranStatOrientationClasse.Afficher(hote, argument);
}

void FermerStatOrientationClasse() {
    if (!ecranStatOrientationClasse.Affichee())
        return;
    ecranStatOrientationClasse.Retirer();
}

void ActualiserStatOrientationClasse(int32_t argument) {
    ecranStatOrientationClasse.Actualiser(argument);
}

void RetaillerStatOrientationClasse() {
    ecranStatOrientationClasse.Redimensionner();
}

// The common way to rebuild the figures, also called back by the step chooser, so it must tolerate
// being called with the screen closed. It goes through the anchored screen, not a form pointer,
// and shows a wait message during the calculation.
void RecalculerStatOrientationClasse() {
    if (!ecranStatOrientationClasse.Affichee())
        return;
    PatienterPendantProcedure(TraduireCle("EcnAffStatOrientationClasseCalculStat"),
                              [] { ecranStatOrientationClasse.Actualiser(0); });
}

bool StatOrientationClasseAffichee() {
    return ecranStatOrientationClasse.Affichee();
}

// Registers the view and connects the guidance models to the generic list editor used by
// BtnLieuNaissanceClick.
void InitialiserAffichageStatOrientationClasse() {
    TVueCoquille vue;
    // The widget passed in is ignored: the host panel is asked for at each activation, so it need
    // not exist yet when this runs.
    vue.Activer = [](QWidget*, int32_t argument) {
        AfficherStatOrientationClasse(PanneauHoteStatOrientation(), argument);
    };
    vue.Desactiver = FermerStatOrientationClasse;
    vue.Actualiser = ActualiserStatOrientationClasse;
    vue.Redimensionner = RetaillerStatOrientationClasse;
    InscrireVueStatOrientation(kVueStatOrientationClasse, std::move(vue));
    TableEditeeListe& t = TablesEditeursListe.ModelesOrientation;
    t.Unite = [] { return static_cast<TUniteTable*>(&UniteModelesOrientation()); };
    t.Libelle = [] { return ModeleOrientationCourant().Nom.Texte(); };
    t.Creer = [](const std::string& nom) { return ModelesOrientationCreer(nom); };
    // Starts from a copy of the current record and replaces its name, so a rename keeps the
    // model's order, widths and visibility.
    t.Modifier = [](const std::string& nom) {
        ModeleOrientation r = ModeleOrientationCourant();
        r.Nom.Affecter(nom);
        return ModelesOrientationModifier(r);
    };
    t.Supprimer = [] { ModelesOrientationSupprimer(); };
    t.EstUtilise = [] { return ModelesOrientationEstUtilise(); };
}

// The screen is finalised first, while the memory and the editor hooks it may use are still
// filled. The rest returns to starting values, so a later initialisation does not inherit a model,
// widths, a detail level or steps.
void FinaliserAffichageStatOrientationClasse() {
    ecranStatOrientationClasse.Finaliser();
    TablesEditeursListe.ModelesOrientation = TableEditeeListe{};
    MemoireStat() = MemoireStatOrientation{};
    NiveauDetailStatOrientation = 1;
    DefinirEtapesChoisies(0, 0);
}

} // namespace tvl
