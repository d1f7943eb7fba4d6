/*
 * Shows one pupil's brevet sheet, or the boxes shared by several pupils, and lets the user edit
 * them. A refresh reads the selected classes and pupils, chooses between a message and a sheet,
 * has ContexteEcnAffFicheBrevet computed and pours it into the lists. Table rows are reached
 * through a shared cursor: one call moves it, and the calls that read or write a row's texts then
 * take no row, so the move must come first. The computation runs while FicheBrevetCourante points
 * at that context, from the placing of the screen to its removal. Layout is a chain: Disposer sets
 * fonts and column widths, Redecouper wraps the texts at them, and AppliquerHauteurs turns the
 * line counts into row heights.
 */
#include "results/brevet/EcnAffFicheBrevet2008.h"
#include "results/brevet/EcnAffSaisieFicheBrevet.h"

#include <QFontMetrics>
#include <QListWidget>
#include <QSignalBlocker>
#include <QStyle>
#include <QTextEdit>
#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "controls/AdministrationPourEcrans.h"
#include "controls/CorrectionOrthographique.h"
#include "controls/EcranAncre.h"
#include "controls/EtatEcransImpression.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/LignesTexteColonne.h"
#include "controls/PanelElevesEcrans.h"
#include "controls/Patience.h"
#include "controls/RegistreCoquille.h"
#include "controls/ResultatsPourEcrans.h"
#include "controls/SaisieCelluleListe.h"
#include "controls/VclDessin.h"
#include "controls/VclDialogue.h"
#include "controls/VclSaisie.h"
#include "dialogs/ElevesPanel.h"
#include "dialogs/PanelEleves.h"
#include "foundation/LongSet.h"
#include "marks/appreciations/EcnAppreciation.h"
#include "marks/examens/EcnAffectationMatiereBrevet.h"
#include "objectdb/Traduction.h"
#include "people/ListesRessources.h"
#include "people/pupils/EcnAffInfosEleve.h"
#include "platform/vcl/Builder.h"
#include "recordstore/FichierBasePourDonnees.h"
#include "results/core/FicheResultats.h"
#include "tables/AdministrationPourDonnees.h"
#include "tables/UniteTable.h"
#include "tables/notes/TvlAffFicheBrevet2008.h"
#include "tables/notes/TvlAppreciationGenerique.h"
#include "tables/notes/TvlExamenScolaire.h"
#include "tables/notes/TvlInfosBrevetEleve.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/services/ServicesParcours.h"
#include "tables/services/TvlMatieres.h"
#include "tables/structure/TvlClasses.h"
#include "tables/utilisateurs/ConnexionEnseignant.h"
#include "tables/web/DefautsPublication.h"
#include "tables/web/TvlPublicationSurInternet.h"

namespace tvl {

// The registered form, which its destructor sets back to null. Code that may run while the sheet
// is not shown goes through FicheFB instead of reading this pointer.
TFicheAffichageFicheBrevet2008* FicheAffichageFicheBrevet2008 = nullptr;

namespace {

using vcl::TRect;

// The sheet this screen owns; the computation reaches it through FicheBrevetCourante while shown.
TypeFicheBrevet ContexteEcnAffFicheBrevet;
// The series of the last computation. A pupil reaches the computation only with a series other
// than 0, so writing 0 here forces the next pupil's table to be built again.
uint32_t DerniereSerieEcnAffFicheBrevet = 0;
bool AfficheeEcnAffFicheBrevet = false;

// Widths by the main window's width class (1 to 6); the lists take the lists' font of the class.
struct MesuresFB {
    // Widths in pixels, except PoliceTotal, a font size. Nom is not the whole first column:
    // Disposer adds one Moyenne to it in the data tab and two elsewhere, so class 4 gives 70 + 60
    // = 130 or 70 + 120 = 190.
    int Nom, Moyenne, Appreciation, Points, Avis, PoliceTotal;
};
// One line per width class, in the order of the members of MesuresFB; class 1 is at index 0.
constexpr std::array<MesuresFB, 6> kMesuresFB = {{{40, 46, 150, 50, 260, 9},
                                                  {50, 50, 180, 55, 300, 9},
                                                  {60, 56, 210, 60, 340, 10},
                                                  {70, 60, 250, 65, 400, 11},
                                                  {80, 66, 290, 70, 460, 12},
                                                  {100, 70, 350, 75, 520, 12}}};
// The declared width is a start value needed to create the columns; Disposer gives them their real
// widths.
constexpr int kLargeurDeclareeFB = 90, kHautTitreFB = 24, kBordFB = 2;
// The height of a line of the lists' font, set by the layout.
int gHauteurLigneFB = 15;
// The assistant's slot of the annual appraisals.
constexpr int32_t kEmplacementAssistantFB = 11;
// A TColor holds blue, green and red from its high byte to its low one, so 0x00FFFF is yellow, and
// 0x0000FF below is red.
constexpr vcl::TColor kJauneFB = 0x00FFFF;
// The program's cursor over the cells an administrator may change.
constexpr vcl::TCursor kCurseurCelluleFB = 1;
// The cell the assistant is filling, drawn yellow.
struct CelluleAssistantFB {
    // A null list means that no cell is being filled. The drawing compares both list and row,
    // because the two subject lists number their rows separately.
    const TVyxCustomList* Liste = nullptr;
    int Ligne = -1;
} gCelluleAssistantFB;

// Class 4 stands in while the main window has no layout yet. The clamp keeps the result from 1 to
// 6, which MesuresEcranFB relies on to index its table with the class minus one.
int ClasseLargeurFB() {
    return std::clamp(DispositionFenetrePrincipale ? DispositionFenetrePrincipale->ClasseLargeur : 4, 1, 6);
}
const MesuresFB& MesuresEcranFB() {
    return kMesuresFB[size_t(ClasseLargeurFB() - 1)];
}
// Grey marks a cell that cannot be written, pink the points, and red a missing service or a title
// asking for a selection.
constexpr vcl::TColor kGrisFB = 0xE2E2E2, kRoseFB = 0xF0E1FF, kRougeFB = 0x0000FF;
// the A2, B2I and opinion boxes' values
constexpr int kValeursB2IFB = 4, kValeursA2FB = 3, kValeursAvisFB = 2;

std::string CleFB(const char* cle) { return TraduireCle(cle); }

bool EnModificationFB() { return AdministrationEcrans.AccesModification(); }
// The head's appraisal and opinion: the administration's right, in modification mode.
bool AvisBrevetFB() { return EnModificationFB() && AdministrationEcrans.AutoriseAvisBrevet(); }
// This asks for the right without testing the modification mode; DeclarerColonnes tests the mode
// beside it before it gives a column an editor.
bool ModifBrevetFB() { return AdministrationEcrans.AutoriseModifFichesBrevets(); }

// The rights are copied into the context, which carries them to the computation. Outside teacher
// mode the teacher number is 0.
DroitsFicheBrevet DroitsEcranFB() {
    DroitsFicheBrevet d;
    d.ModeModification = EnModificationFB();
    d.Professeur = ModeEnseignant() ? NumeroProfesseurConnecteCoquille() : 0;
    d.ModifFichesBrevets = ModifBrevetFB();
    return d;
}

// Gives null as soon as the screen is no longer shown, even if the form still exists. Signals and
// registered callbacks test it before acting, and the editors compare it with this after a dialog.
TFicheAffichageFicheBrevet2008* FicheFB() { return AfficheeEcnAffFicheBrevet ? FicheAffichageFicheBrevet2008 : nullptr; }

// The caller owns the set returned and must release it with LongSetLiberer. An empty vector gives
// an initialised, empty set.
LongSet EnsembleFB(const std::vector<uint32_t>& eleves) {
    LongSet s;
    LongSetInitialiser(s);
    for (uint32_t e : eleves) LongSetAjouter(e, s);
    return s;
}

// One box of a value: checked when every pupil has it, grey when some have it.
void PoserCaseFB(vcl::TCheckBox* c, uint8_t ensemble, int valeur) {
    // The argument ensemble gathers one bit for each value found among the pupils. If all have
    // this value, ensemble equals its bit and the box is checked; if others are mixed in, the
    // equality fails but the bit is present and the box is grey. The equality must be tested
    // first, since the bit is present in both cases.
    const uint8_t bit = BitEtatBrevet(uint8_t(valeur));
    // On a click Qt moves a tristate box to its next state by itself. The click handlers therefore
    // don't read the box: they work from the context's value and then set the boxes again.
    c->setTristate(true);
    c->setCheckState(ensemble == bit ? Qt::Checked : (ensemble & bit) ? Qt::PartiallyChecked : Qt::Unchecked);
}

void TexteCelluleFB(vcl::TCanvas& c, const TRect& r, const std::string& t, uint32_t format) {
    DessinerTexteCellule(c, r, 2, 0, t, format);
}

// DT_VCENTER has an effect only together with DT_SINGLELINE, and DT_NOPREFIX lets an ampersand in
// a subject name print as it is.
constexpr uint32_t kCentreFB = vcl::DT_CENTER | vcl::DT_VCENTER | vcl::DT_SINGLELINE | vcl::DT_NOPREFIX;
constexpr uint32_t kGaucheFB = vcl::DT_LEFT | vcl::DT_VCENTER | vcl::DT_SINGLELINE | vcl::DT_NOPREFIX;

// The row of a list row: the counted list's rows after its title row, the information list's after
// the counted rows.
bool AllerLigneFB(TVyxCustomList* liste, int row) {
    auto* f = FicheFB();
    if (!f) return false;
    if (liste == f->ListeBrevet1) return FicheBrevetAllerALaPosition(row - liste->FixedRows() + 1);
    return FicheBrevetAllerALIndicatif(row - liste->FixedRows() + 1);
}

void TitreFB(TVyxCustomList* liste, const TRect& r, const char* cle) {
    auto& c = liste->Canvas();
    c.Brush.Color = vcl::clBtnFace;
    c.FillRect(r);
    c.Font.SetColor(vcl::clBlack);
    c.Font.SetStyle(vcl::fsBold);
    DessinerTexteCellule(c, r, 2, 0, CleFB(cle), vcl::DT_CENTER | vcl::DT_VCENTER | vcl::DT_WORDBREAK | vcl::DT_NOPREFIX);
}

// The closure keeps the pointer and not a copy of the text, so the key must live as long as the
// column. The keys given here are string literals.
TDessinColonne TitreColonneFB(const char* cle) {
    return [cle](TVyxCustomList* liste, int, int, TRect& r, TListVyxDrawState) { TitreFB(liste, r, cle); };
}

// Paints one cell, after moving the cursor to its row. Painting thus changes the current row for
// everyone: code that lets the screen repaint, by opening an editor for instance, must move the
// cursor again before it reads or writes a line.
void DessinerLigneFB(TVyxCustomList* liste, int col, int row, TRect& r) {
    auto& c = liste->Canvas();
    // The canvas keeps its font from one cell to the next, so style and colour are reset before a
    // case changes them. Otherwise the red of a subject without service would spread to the
    // following cells.
    c.Font.SetStyle(0);
    c.Font.SetColor(vcl::clBlack);
    if (!AllerLigneFB(liste, row)) {
        // A row without a line is painted blank. ListeBrevet2 has one when there is no
        // for-information subject, because it keeps at least one row.
        c.Brush.Color = vcl::clWhite;
        c.FillRect(r);
        return;
    }
    const TypeFicheBrevet& fiche = ContexteEcnAffFicheBrevet;
    const LigneFicheBrevet* l = FicheBrevetLigneCourante();
    switch (col) {
    case 0: {
        c.Brush.Color = vcl::clWhite;
        c.FillRect(r);
        if (l->SansService) c.Font.SetColor(kRougeFB);
        DessinerTexteCellule(c, r, 2, 0, FicheBrevetLibelleMatiere(fiche), vcl::DT_LEFT | vcl::DT_VCENTER | vcl::DT_WORDBREAK | vcl::DT_NOPREFIX);
        break;
    }
    case 1:
    case 2:
        c.Brush.Color = kGrisFB;
        c.FillRect(r);
        TexteCelluleFB(c, r, col == 1 ? FicheBrevetTexteMoyenneClasse(fiche) : FicheBrevetTexteMoyenneEleve(fiche), kCentreFB);
        break;
    case 3: {
        // White tells the user that the cell can be written. EditerAppreciation tests the same
        // three conditions, so a change to one must be made in the other.
        const bool blanc = fiche.NiveauModifiable == 2 && l->Modifiable == 2 && !l->SansService;
        const bool assistant = gCelluleAssistantFB.Liste == liste && gCelluleAssistantFB.Ligne == row;
        c.Brush.Color = assistant ? kJauneFB : blanc ? vcl::clWhite : kGrisFB;
        c.FillRect(r);
        for (size_t i = 0; i < l->LignesAppreciation.size(); ++i) {
            const int haut = r.Top + 2 + int(i) * gHauteurLigneFB;
            TexteCelluleFB(c, TRect{r.Left, haut, r.Right, haut + gHauteurLigneFB}, l->LignesAppreciation[i],
                           kGaucheFB);
        }
        break;
    }
    case 4: {
        c.Brush.Color = kRoseFB;
        c.FillRect(r);
        const int milieu = (r.Top + r.Bottom) / 2;
        c.Font.SetStyle(vcl::fsBold);
        TexteCelluleFB(c, TRect{r.Left, r.Top, r.Right, milieu}, FicheBrevetTextePoints(fiche), kCentreFB);
        c.Font.SetStyle(0);
        // The lower half explains the points above it: the bonus text for a bonus line, nothing
        // when the coefficient is one, the scale otherwise.
        const std::string bas = l->Bonus ? FicheBrevetTexteBonus(fiche, true) : l->Coefficient == kNoteUn ? std::string() : FicheBrevetTexteBareme(fiche);
        TexteCelluleFB(c, TRect{r.Left, milieu, r.Right, r.Bottom}, bas, kCentreFB);
        break;
    }
    default: break;
    }
}

// The lines of a text wrapped at a width in the list's font, on blanks where it can.
std::vector<std::string> EnvelopperFB(const QFont& police, int largeur, const std::string& texte) {
    return CouperTexteEnLignesColonne(QFontMetrics(police), largeur, texte);
}

void MessageTitreFB(TFicheAffichageFicheBrevet2008& f, const std::string& texte, bool rouge) {
    f.LabelTitreFicheBrevet->SetCaption(texte);
    f.LabelTitreFicheBrevet->Font().SetColor(rouge ? kRougeFB : vcl::clBlack);
    f.LabelTitreFicheBrevet->Invalidate();
}

void CacherFeuilleFB(TFicheAffichageFicheBrevet2008& f) { f.PanelFenetreFicheBrevet->hide(); }
void MontrerFeuilleFB(TFicheAffichageFicheBrevet2008& f) {
    // Showing must come before the layout. Disposer asks the legend whether it is visible, and Qt
    // answers no for a child of a hidden panel, so the competences block would get 70 pixels of
    // height instead of 90.
    f.PanelFenetreFicheBrevet->show();
    f.Disposer();
}

// Gives 0 both for a pupil without an exam and for one whose record cannot be read; callers treat
// the two alike.
uint32_t ExamenDeFB(uint32_t eleve) {
    const std::optional<Eleve> e = LireEnregistrement<Eleve>(eleve);
    return e ? e->ExamenScolaire : 0;
}
uint32_t ExamenClasseFB(uint32_t classe) {
    const std::optional<Classe> c = LireEnregistrement<Classe>(classe);
    return c ? c->ExamenScolaire : 0;
}

// Computes the class without a pupil. Remembering the class's series lets the next pupil who has
// the same series take the short path of TacheEleveFB.
void TacheClasseFB(uint32_t classe) {
    PatienterPendantProcedure(CleFB("EcnAffFicheBrevetCalcul"), [classe] { CalculerFicheBrevet(classe, 0, true); });
    DerniereSerieEcnAffFicheBrevet = ExamenClasseFB(classe);
}

void TacheEleveFB(uint32_t classe, uint32_t eleve) {
    const uint32_t serie = ExamenDeFB(eleve);
    // The table is built again only when the series differs from the last one computed. When a
    // second pupil of the same series is chosen, force is false and CalculerFicheBrevet just
    // changes the pupil in the existing table.
    const bool force = serie != DerniereSerieEcnAffFicheBrevet;
    PatienterPendantProcedure(CleFB("EcnAffFicheBrevetCalculMoyennes"), [=] { CalculerFicheBrevet(classe, eleve, force); });
    DerniereSerieEcnAffFicheBrevet = serie;
}

// Switches the sheet between one pupil and several. With several, the lists are disabled and
// emptied of the pupil's values, and the boxes show what the whole set has. With one, the lists
// were already filled by CalculerFicheBrevet, so nothing more is done to them here.
void ActiverFB(TFicheAffichageFicheBrevet2008& f, bool plusieurs, const std::vector<uint32_t>& eleves) {
    f.PlusieursEleves = plusieurs;
    f.Eleves = eleves;
    for (TVyxStringList* l : {f.ListeBrevet1, f.ListeBrevet2, f.ListeBrevet3}) l->setEnabled(!plusieurs);
    f.CBLangueChoisie->setEnabled(ModifBrevetFB() && !plusieurs);
    if (plusieurs) {
        // PlusieursElevesFB skips the computation when the class has no exam, so the table may not
        // exist yet at this point.
        if (!ContexteEcnAffFicheBrevet.TableConstruite) FicheBrevetCreerTable();
        FicheBrevetViderEleve(ContexteEcnAffFicheBrevet);
        LongSet s = EnsembleFB(eleves);
        FicheBrevetLireInfosBrevet(ContexteEcnAffFicheBrevet, s);
        LongSetLiberer(s);
        f.ActualiserListes();
    }
}

// A pupil without a series gets a message and no sheet, and nothing is computed. For the others
// the title is set before the computation, so it already names the new pupil while the waiting
// message is up.
void UnEleveFB(TFicheAffichageFicheBrevet2008& f, uint32_t classe, uint32_t eleve) {
    const uint32_t serie = ExamenDeFB(eleve);
    if (serie == 0) {
        CacherFeuilleFB(f);
        MessageTitreFB(f, CleFB("EcnAffFicheBrevetAucunBrevet"), false);
        return;
    }
    std::string nom, libelle;
    FormaterNomEleve(eleve, 4, nom);
    if (const std::optional<ExamenScolaire> e = LireEnregistrement<ExamenScolaire>(serie))
        libelle = CleFB("TvlExamenScolaireSerie") + " " + e->NomLong.Texte();
    MessageTitreFB(f, CleFB("EcnAffFicheBrevetFicheScolaire") + " " + nom + " - " + libelle, false);
    TacheEleveFB(classe, eleve);
    ActiverFB(f, false, {eleve});
    MontrerFeuilleFB(f);
    f.AfficherParametres();
}

// The sheet is hidden first, so the former pupil's values are not seen during the computation. The
// lists are therefore laid out once while hidden, and MontrerFeuilleFB has to lay them out again.
// The class can be one without an exam; the boxes still work on the pupils' own data.
void PlusieursElevesFB(TFicheAffichageFicheBrevet2008& f, uint32_t classe, const std::vector<uint32_t>& eleves) {
    CacherFeuilleFB(f);
    if (ExamenClasseFB(classe) != 0) TacheClasseFB(classe);
    ActiverFB(f, true, eleves);
    MontrerFeuilleFB(f);
    MessageTitreFB(f, std::to_string(eleves.size()) + " " + CleFB("EcnAffFicheBrevetElevesSelectionnes"), false);
}

// Goes from the missing selection to the complete one: group, class, pupil. One class with its
// pupils is settled first; the end of the function serves several classes and the data tab's group
// and pupil views. Titles that ask for a selection are red, those that state a fact are black.
void ActualiserSelonSelectionFB(TFicheAffichageFicheBrevet2008& f) {
    const std::vector<uint32_t> classes = SelectionRessources[kVueRessourceClasses].OrdreSelection();
    const bool dansDonnees = OngletCourant == kOngletDonnees;
    // the pupils panel's pupils; in the data tab's pupils view, which shows no panel, the list's
    const bool listeEleves =
        dansDonnees && VueRessourceCourante == kVueRessourceEleves && !PanelElevesSelectionAffiche;
    const std::vector<uint32_t> eleves =
        listeEleves ? SelectionRessources[kVueRessourceEleves].OrdreSelection() : ElevesCourants();
    if (dansDonnees && VueRessourceCourante == kVueRessourceGroupes && SelectionRessources[kVueRessourceGroupes].Nombre() == 0) {
        CacherFeuilleFB(f);
        return MessageTitreFB(f, CleFB("EcnAffFicheBrevetSelectionnezGroupe"), true);
    }
    // In these two views the pupils are chosen directly, so an empty class selection is no reason
    // to ask for a class.
    const bool vueEleves = dansDonnees && (VueRessourceCourante == kVueRessourceGroupes || VueRessourceCourante == kVueRessourceEleves);
    if (classes.empty() && !vueEleves) {
        CacherFeuilleFB(f);
        return MessageTitreFB(f, CleFB("EcnAffFicheBrevetSelectionnezClasse"), true);
    }
    if (classes.size() == 1 && !vueEleves) {
        const uint32_t classe = classes.front();
        if (ExamenClasseFB(classe) == 0) {
            CacherFeuilleFB(f);
            return MessageTitreFB(f, CleFB(dansDonnees ? "EcnAffFicheBrevetAucunBrevetDefiniClasseEleve" : "EcnAffFicheBrevetAucunBrevetDefini"), false);
        }
        if (eleves.empty()) {
            CacherFeuilleFB(f);
            // Computed although no sheet is shown: the table is ready and the series remembered,
            // so choosing a pupil of that series next does not build it again.
            TacheClasseFB(classe);
            return MessageTitreFB(f, CleFB("EcnAffFicheBrevetSelectionnezEleve"), true);
        }
        if (eleves.size() == 1) return UnEleveFB(f, classe, eleves.front());
        return PlusieursElevesFB(f, classe, eleves);
    }
    if (eleves.size() == 1) {
        const double debut = PremiereDateAnneeRelations();
        // The class is not known from the selection here, so it is read from the pupil's own class
        // relations. Dates count in days: start + 364 is the 365th day when the first is counted.
        // A result of 0 means no class in that year, and so no sheet.
        const uint32_t classe = LireClasseEleveEntreDates(eleves.front(), debut, debut + 364);
        if (classe == 0) {
            CacherFeuilleFB(f);
            return MessageTitreFB(f, CleFB("EcnAffFicheBrevetAucunBrevet"), false);
        }
        return UnEleveFB(f, classe, eleves.front());
    }
    if (eleves.size() > 1) {
        const double debut = PremiereDateAnneeRelations();
        // When no class is selected, the first pupil's class stands for the whole group.
        const uint32_t classe = classes.empty() ? LireClasseEleveEntreDates(eleves.front(), debut, debut + 364) : classes.front();
        return PlusieursElevesFB(f, classe, eleves);
    }
    CacherFeuilleFB(f);
    MessageTitreFB(f, CleFB("EcnAffFicheBrevetSelectionnezEleve"), true);
}

// Outside the pupil file the classes list and the pupils panel stand at the sheet's left.
TVyxPanel* gListesFB = nullptr;
// A child of gListesFB, which Qt destroys along with its parent; this is why both pointers are
// cleared together when the screen is removed.
TVyxPanel* gElevesFB = nullptr;
// Kept so that the removal can cut it. Otherwise a form placed a second time would refresh twice
// for each change of the class selection.
QMetaObject::Connection gSuiviClassesFB;

// The life of the screen, as callbacks given to the anchoring helper. What SurPoser sets up
// (context, side panels, signal) SurRetirer takes down, so anything added to the one needs its
// counterpart in the other.
TEcranAncre<TFicheAffichageFicheBrevet2008> ecranFicheBrevet = [] {
    using F = TFicheAffichageFicheBrevet2008;
    TEcranAncre<F> e(&FicheAffichageFicheBrevet2008, &AfficheeEcnAffFicheBrevet);
    e.Panneaux = {&F::PanelAffichageFicheBrevet};
    e.SuivreTailleHote = true;
    e.TablesSuivies = {".IBE", ".APA"};
    e.SurCreer = [](F& f, QWidget*, int32_t) { f.PanelAffichageFicheBrevet->hide(); };
    e.SurPoser = [](F& f, QWidget* hote, int32_t) {
        EcransAncres.FicheBrevet = true;
        // The context starts afresh at each placing. The rights and the wrapping function must be
        // set after this assignment, which would wipe them out, and before the context is made
        // current.
        ContexteEcnAffFicheBrevet = TypeFicheBrevet{};
        ContexteEcnAffFicheBrevet.Droits = DroitsEcranFB();
        ContexteEcnAffFicheBrevet.Decouper = [&f](const std::string& t, bool avis) { return f.Decouper(t, avis); };
        FicheBrevetCourante = &ContexteEcnAffFicheBrevet;
        DerniereSerieEcnAffFicheBrevet = 0;
        // The data tab already has its own lists for choosing pupils. Elsewhere the screen lodges
        // the shared classes list and pupils panel at its left.
        if (OngletCourant != kOngletDonnees) {
            gListesFB = vcl::Child<TVyxPanel>(f.PanelAffichageFicheBrevet, "PanelListesFicheBrevet");
            gListesFB->SetBevelOuter(TBevelCut::bvNone);
            gListesFB->show();
            SelectionnerVueRessource(kVueRessourceClasses, gListesFB, 1);
            // the pupils panel, and through it the sheet, follow the classes chosen
            if (TFicheListeRessources* liste = FicheListeClasses())
                gSuiviClassesFB = QObject::connect(liste->Liste, &QListWidget::itemSelectionChanged, &f, [] {
                    if (!FicheFB()) return;
                    // The pupils panel must follow the new classes before the sheet is refreshed,
                    // because the refresh reads the current pupils from it.
                    ActualiserPanelElevesSelection(true);
                    ActualiserFicheBrevet(0);
                });
            gElevesFB = vcl::Child<TVyxPanel>(gListesFB, "PanelElevesFicheBrevet");
            gElevesFB->SetBevelOuter(TBevelCut::bvNone);
            gElevesFB->show();
            MarquerEmplacementPanelEleves(gElevesFB);
            AfficherPanelElevesSelection(gElevesFB);
        }
        f.PanelAffichageFicheBrevet->setGeometry(0, 0, hote->width(), hote->height());
        f.PanelAffichageFicheBrevet->show();
    };
    e.SurAfficher = [](F& f, QWidget*, int32_t) {
        // Columns get their widths before anything is computed, since the computation wraps the
        // appraisals through Decouper. In the other order a new form would first wrap them at the
        // declared widths.
        f.Disposer();
        ActualiserFicheBrevet(0);
    };
    e.SurRetirer = [](F& f) {
        // An open cell edit is ended first, while the table it belongs to still exists.
        TerminerSaisieEnCours(false);
        f.PanelAffichageFicheBrevet->hide();
        QObject::disconnect(gSuiviClassesFB);
        if (gListesFB) {
            // The shared panels are withdrawn before their host is deleted, because Qt destroys
            // the children of a widget with it and these panels serve other screens too.
            RetirerPanelElevesSelection();
            DeselectionnerVueRessource();
            gListesFB->deleteLater();
            gListesFB = nullptr;
            gElevesFB = nullptr;
        }
        // The release takes no argument and acts on the current sheet, so the pointer is cleared
        // only afterwards.
        FicheBrevetLibererTable();
        FicheBrevetCourante = nullptr;
    };
    e.SurRendre = [](F&) { EcransAncres.FicheBrevet = false; };
    e.SurActualiser = [](F&, int32_t) { ActualiserFicheBrevet(0); };
    e.SurRedimensionner = [](F& f, QWidget* hote) {
        f.PanelAffichageFicheBrevet->setGeometry(0, 0, hote->width(), hote->height());
        f.Disposer();
    };
    return e;
}();

} // namespace

// ---------------------------------------------------------------- the form

TFicheAffichageFicheBrevet2008::TFicheAffichageFicheBrevet2008(QWidget* owner) : vcl::TForm(owner) {
    // Builds the widgets once and leaves the place of the lists and large blocks to Disposer. The
    // sheet panel starts hidden until a refresh has something to show. The columns are declared
    // last, because their editors and drawing need the three lists to exist.
    setObjectName("FicheAffichageFicheBrevet2008");
    PanelAffichageFicheBrevet = vcl::Child<TVyxPanel>(this, "PanelAffichageFicheBrevet");
    PanelAffichageFicheBrevet->SetBevelOuter(TBevelCut::bvNone);
    PanelAffichageFicheBrevet->SetColor(vcl::clWhite);
    PanelTitreFicheBrevet = vcl::Child<TVyxPanel>(PanelAffichageFicheBrevet, "PanelTitreFicheBrevet");
    PanelTitreFicheBrevet->SetBevelOuter(TBevelCut::bvNone);
    LabelTitreFicheBrevet = vcl::Child<vcl::TLabel>(PanelTitreFicheBrevet, "LabelTitreFicheBrevet").Bounds(4, 4, 600, 18);
    LabelTitreFicheBrevet->Font().SetStyle(vcl::fsBold);
    LabelTitreFicheBrevet->SetAutoSize(false);
    PanelFenetreFicheBrevet = vcl::Child<TVyxPanel>(PanelAffichageFicheBrevet, "PanelFenetreFicheBrevet");
    PanelFenetreFicheBrevet->SetBevelOuter(TBevelCut::bvNone);
    PanelFenetreFicheBrevet->SetColor(vcl::clWhite);
    PanelFenetreFicheBrevet->hide();

    const auto liste = [this](const char* nom, int tag) {
        auto* l = vcl::Child<TVyxStringList>(PanelFenetreFicheBrevet, nom).Tag(tag).Get();
        l->SetDefaultRowHeight(2 * gHauteurLigneFB + 4);
        l->SetVyxOptions(0);
        l->SetOptions(goFixedVertLine | goFixedHorzLine | goVertLine | goHorzLine);
        return l;
    };
    ListeBrevet1 = liste("ListeBrevet1", 0);
    ListeBrevet1->SetFixedRows(1);
    LabelTotalPoints = vcl::Child<vcl::TLabel>(PanelFenetreFicheBrevet, "LabelTotalPoints").Caption(CleFB("EcnAffFicheBrevetTotalDePoints") + " ");
    LabelTotalPoints->Font().SetStyle(vcl::fsBold);
    PanelNoteGlobale = vcl::Child<TVyxPanel>(PanelFenetreFicheBrevet, "PanelNoteGlobale");
    PanelNoteGlobale->SetColor(kRoseFB);
    PanelNoteGlobale->Font().SetStyle(vcl::fsBold);
    LabelATitreIndicatif = vcl::Child<vcl::TLabel>(PanelFenetreFicheBrevet, "LabelATitreIndicatif").Caption(CleFB("EcnAffFicheBrevetATitreIndicatif"));
    LabelATitreIndicatif->Font().SetStyle(vcl::fsBold);
    ListeBrevet2 = liste("ListeBrevet2", 1);
    ListeBrevet2->SetFixedRows(0);
    // Both lists have the same columns, so scrolling the lower one sideways carries the upper one
    // along. Disposer leaves room for a scroll bar under the lower list to match.
    ListeBrevet2->OnTopLeftChanged = [this](vcl::TObject*) { ListeBrevet1->EcrirePremiereColVisible(ListeBrevet2->LeftCol()); };
    LabelTitreCompetences = vcl::Child<vcl::TLabel>(PanelFenetreFicheBrevet, "LabelTitreCompetences").Caption(CleFB("EcnAffFicheBrevetCompetences"));
    LabelTitreCompetences->Font().SetStyle(vcl::fsBold);
    PanelBlocCompetences = vcl::Child<TVyxPanel>(PanelFenetreFicheBrevet, "PanelBlocCompetences");
    PanelBlocCompetences->SetColor(vcl::clWhite);
    LabelTitreB2I = vcl::Child<vcl::TLabel>(PanelBlocCompetences, "LabelTitreB2I").Bounds(4, 6, 300, 16).Caption(" " + CleFB("EcnAffFicheBrevetLabelTitreB2I"));
    static const char* const nomsB2I[] = {"CBB2IAcquis", "CBB2iNonAcquis", "CBB2IAbsent", "CBB2INonEvalue"};
    for (int i = 0; i < kValeursB2IFB; ++i) {
        // Box values start at 1, because 0 means no value. With a step of 110 the fourth box
        // stands at 310 + 330 = 640; the A2 row has three boxes and uses that place for the
        // language combo.
        CasesB2I[size_t(i)] = vcl::Child<vcl::TCheckBox>(PanelBlocCompetences, nomsB2I[i]).Bounds(310 + 110 * i, 4, 105, 20).Tag(i + 1);
        // The clicked signal comes from the user and not from setCheckState, so filling the boxes
        // does not write anything back.
        QObject::connect(CasesB2I[size_t(i)], &QCheckBox::clicked, this, [this, i] { CaseB2IClick(i + 1); });
    }
    LabelNiveauA2 = vcl::Child<vcl::TLabel>(PanelBlocCompetences, "LabelNiveauA2").Bounds(4, 30, 300, 16);
    static const char* const nomsA2[] = {"CBNA2Acquis", "CBNA2NonAcquis", "CBNA2Absent"};
    for (int i = 0; i < kValeursA2FB; ++i) {
        CasesA2[size_t(i)] = vcl::Child<vcl::TCheckBox>(PanelBlocCompetences, nomsA2[i]).Bounds(310 + 110 * i, 28, 105, 20).Tag(i + 1);
        QObject::connect(CasesA2[size_t(i)], &QCheckBox::clicked, this, [this, i] { CaseA2Click(i + 1); });
    }
    CBLangueChoisie = vcl::Child<QComboBox>(PanelBlocCompetences, "CBLangueChoisie").Bounds(640, 28, 200, 20);
    // Unlike clicked, this signal also comes when the program changes the index. Filling the combo
    // therefore needs the signal blocker of ActualiserCompetences, besides the Remplissage test.
    QObject::connect(CBLangueChoisie, &QComboBox::currentIndexChanged, this, [this](int) { LangueChoisieChange(); });
    LabelLegende = vcl::Child<vcl::TLabel>(PanelBlocCompetences, "LabelLegende").Bounds(4, 54, 800, 16).Caption(" " + CleFB("EcnAffFicheBrevetLegendeNotationCompetences"));
    LabelAvisDuChefDEtablissement =
        vcl::Child<vcl::TLabel>(PanelFenetreFicheBrevet, "LabelAvisDuChefDEtablissement").Caption(CleFB("EcnAffFicheBrevetAvisDuChef"));
    LabelAvisDuChefDEtablissement->Font().SetStyle(vcl::fsBold);
    PanelAvisDuChef = vcl::Child<TVyxPanel>(PanelFenetreFicheBrevet, "PanelAvisDuChef");
    PanelAvisDuChef->SetColor(vcl::clWhite);
    static const char* const nomsAvis[] = {"CBAvisFavorable", "CBAvisPreuves"};
    static const char* const clesAvis[] = {"EcnAffFicheBrevetFavorable", "EcnAffFicheBrevetDoitFaireSesPreuves"};
    for (int i = 0; i < kValeursAvisFB; ++i) {
        CasesAvis[size_t(i)] = vcl::Child<vcl::TCheckBox>(PanelAvisDuChef, nomsAvis[i]).Bounds(4, 4 + 22 * i, 170, 20).Tag(i + 1).Caption(CleFB(clesAvis[i]));
        QObject::connect(CasesAvis[size_t(i)], &QCheckBox::clicked, this, [this, i] { CaseAvisClick(i + 1); });
    }
    ListeBrevet3 = vcl::Child<TVyxStringList>(PanelAvisDuChef, "ListeBrevet3").Tag(2);
    ListeBrevet3->SetVyxOptions(0);
    ListeBrevet3->SetFixedRows(0);
    GroupBoxParametresBrevet = vcl::Child<QGroupBox>(PanelFenetreFicheBrevet, "GroupBoxParametresBrevet").Text(vcl::AnsiToQString(CleFB("EcnAffFicheBrevetParametres")));
    LabelArrondirSuperieur = vcl::Child<vcl::TLabel>(GroupBoxParametresBrevet, "LabelArrondirSuperieur").Bounds(8, 18, 260, 16).Caption(CleFB("EcnAffFicheBrevetArrondirSuperieur"));
    RBDemiPointSuperieur = vcl::Child<QRadioButton>(GroupBoxParametresBrevet, "RBDemiPointSuperieur").Bounds(270, 16, 80, 20).Text(vcl::AnsiToQString(CleFB("EcnAffFicheBrevetDemiPoint")));
    RBPointSuperieur = vcl::Child<QRadioButton>(GroupBoxParametresBrevet, "RBPointSuperieur").Bounds(355, 16, 80, 20).Text(vcl::AnsiToQString(CleFB("EcnAffFicheBrevetUnPoint")));
    RBDemiPointSuperieur->setProperty("Tag", 1);
    RBPointSuperieur->setProperty("Tag", 2);
    QObject::connect(RBDemiPointSuperieur, &QRadioButton::clicked, this, [this] { ArrondiClick(1); });
    QObject::connect(RBPointSuperieur, &QRadioButton::clicked, this, [this] { ArrondiClick(2); });
    PanelPublication = vcl::Child<TVyxPanel>(GroupBoxParametresBrevet, "PanelPublication").Bounds(450, 12, 450, 24);
    PanelPublication->SetBevelOuter(TBevelCut::bvNone);
    LabelPublication = vcl::Child<vcl::TLabel>(PanelPublication, "LabelPublication").Bounds(0, 4, 170, 16).Caption(CleFB("EcnAffFicheBrevetPublierLaFicheBrevet"));
    CBEspaceParents = vcl::Child<vcl::TCheckBox>(PanelPublication, "CBEspaceParents").Bounds(175, 2, 130, 20).Tag(1).Caption(CleFB("EcnAffFicheBrevetEspaceParents"));
    CBEspaceEleves = vcl::Child<vcl::TCheckBox>(PanelPublication, "CBEspaceEleves").Bounds(310, 2, 130, 20).Tag(2).Caption(CleFB("EcnAffFicheBrevetEspaceEleves"));
    QObject::connect(CBEspaceParents, &QCheckBox::clicked, this, [this] { PublicationClick(CBEspaceParents, kEspaceParents); });
    QObject::connect(CBEspaceEleves, &QCheckBox::clicked, this, [this] { PublicationClick(CBEspaceEleves, kEspaceEleves); });
    LabelMessageBrevet = vcl::Child<vcl::TLabel>(PanelFenetreFicheBrevet, "LabelMessageBrevet").Caption(CleFB("EcnAffFicheBrevetAucunServiceDeCetteMetaMatiere"));
    LabelMessageBrevet->Font().SetColor(kRougeFB);
    // One hidden edit serves the spell check of all three lists: PlacerCorrecteur moves it over
    // the cell being checked. It takes plain text, as the appraisals are stored without
    // formatting.
    AddictRichEditCorrecteur = vcl::Child<QTextEdit>(PanelFenetreFicheBrevet, "AddictRichEditCorrecteur");
    AddictRichEditCorrecteur->setAcceptRichText(false);
    AddictRichEditCorrecteur->hide();
    if (AdministrationEcrans.AutoriseCorrecteurOrthographique())
        AttacherCorrecteur(AddictRichEditCorrecteur);
    for (TVyxStringList* l : {ListeBrevet1, ListeBrevet2})
        l->OnMouseMove = [l](vcl::TObject*, vcl::TShiftState, int x, int y) {
            // The special cursor appears only over a real cell below the title rows, and only for
            // an administrator in modification mode. The default must be set again elsewhere, or
            // it would stay on after the mouse leaves the cells.
            const TListCoord c = l->CelluleSousSouris(x, y);
            const bool cellule =
                c.X >= 0 && c.X < l->ColCount() && c.Y >= l->FixedRows() && c.Y < l->RowCount();
            l->SetCursor(cellule && AdministrationEcrans.EstAdministrateurEnModification() ? kCurseurCelluleFB
                                                                                           : vcl::crDefault);
        };

    for (auto* c : CasesB2I) c->setEnabled(ModifBrevetFB());
    for (auto* c : CasesA2) c->setEnabled(ModifBrevetFB());
    CBLangueChoisie->setEnabled(ModifBrevetFB());
    for (auto* c : CasesAvis) c->setEnabled(AvisBrevetFB());
    ListeBrevet3->setEnabled(AvisBrevetFB());
    DeclarerColonnes();
}

TFicheAffichageFicheBrevet2008::~TFicheAffichageFicheBrevet2008() {
    // Another form may have been registered meanwhile; only the registered one clears the pointer.
    if (FicheAffichageFicheBrevet2008 == this) FicheAffichageFicheBrevet2008 = nullptr;
}

// Wraps a text at the width of the opinion column or the appraisal column, less 6 pixels: 250
// gives 244, and never under 40. Column widths are read by numbers starting at 1, so column 4 here
// is the cell drawn as case 3. The computation calls this through the context, and Redecouper
// calls it directly, so both cut alike.
std::vector<std::string> TFicheAffichageFicheBrevet2008::Decouper(const std::string& texte, bool avis) const {
    const vcl::TFont& police = ListeBrevet1->Font();
    const int largeur = avis ? std::max(40, ListeBrevet3->LireLargeurColonne(1) - 6) : std::max(40, ListeBrevet1->LireLargeurColonne(4) - 6);
    return EnvelopperFB(police.ToQFont(), largeur, texte);
}

// Declares titles, drawing and editors of the columns according to the user's rights. A column the
// user may not change gets an empty editor. The existing columns are removed first, so a second
// call does not double them.
void TFicheAffichageFicheBrevet2008::DeclarerColonnes() {
    const bool modification = EnModificationFB();
    for (TVyxStringList* l : {ListeBrevet1, ListeBrevet2}) {
        const bool titres = l == ListeBrevet1;
        // the for-information subjects: an administrator, or a final-year head teacher
        const bool editable = modification && (titres ? ModifBrevetFB()
                                                      : AdministrationEcrans.EstAdministrateurEnModification() ||
                                                            AdministrationEcrans.AutoriseIndicatifsBrevetEnseignant());
        l->SupprimerColonnes();
        static const char* const titresCles[] = {"EcnAffFicheBrevetDiscipline", "EcnAffFicheBrevetClasse",
                                                 "EcnAffFicheBrevetEleve", "EcnAffFicheBrevetAppProf",
                                                 "EcnAffFicheBrevetNoteGlobale"};
        for (int c = 0; c < 5; ++c) {
            TEditionColonne edition;
            if (c == 0 && editable)
                edition = [this, l](TVyxCustomList*, int, int row, TypeToucheDeValidation&, bool& continuer) {
                    EditerMatiere(l, row, continuer);
                };
            if (c == 3 && editable)
                edition = [this, l](TVyxCustomList*, int col, int row, TypeToucheDeValidation& touche,
                                    bool& continuer) { EditerAppreciation(l, col, row, touche, continuer); };
            // The captured c is the column's declared place, from 0 to 4, and selects the case of
            // DessinerLigneFB. ListeBrevet2 has no title row, hence its empty title drawing.
            l->AjouterColonne(
                std::to_string(c + 1), kLargeurDeclareeFB,
                titres ? TitreColonneFB(titresCles[c]) : TDessinColonne(), nullptr,
                [c](TVyxCustomList* liste, int, int row, TRect& r, TListVyxDrawState) {
                    DessinerLigneFB(liste, c, row, r);
                },
                edition, "");
        }
        if (editable) l->SetVyxOptions(AvecModification);
    }
    ListeBrevet3->SupprimerColonnes();
    TEditionColonne avis;
    if (AvisBrevetFB()) avis = [this](TVyxCustomList*, int col, int row, TypeToucheDeValidation&, bool& continuer) { EditerAvisChef(col, row, continuer); };
    ListeBrevet3->AjouterColonne(
        "1", kLargeurDeclareeFB, TDessinColonne(), nullptr,
        [this](TVyxCustomList* liste, int, int, TRect& r, TListVyxDrawState) {
            auto& c = liste->Canvas();
            const bool blanc = ContexteEcnAffFicheBrevet.NiveauModifiable == 2 && AvisBrevetFB();
            c.Brush.Color = blanc ? vcl::clWhite : kGrisFB;
            c.FillRect(r);
            c.Font.SetStyle(0);
            c.Font.SetColor(vcl::clBlack);
            // Opinion lines are asked for by number, starting at 1; number 0 stands for the whole
            // text, which is what the editors and Redecouper ask for.
            for (int i = 1; i <= ContexteEcnAffFicheBrevet.NombreLignesAvis; ++i) {
                const int haut = r.Top + 2 + (i - 1) * gHauteurLigneFB;
                TexteCelluleFB(c, TRect{r.Left, haut, r.Right, haut + gHauteurLigneFB},
                               FicheBrevetTexteAvisChef(ContexteEcnAffFicheBrevet, i), kGaucheFB);
            }
        },
        avis, "");
    if (avis) ListeBrevet3->SetVyxOptions(AvecModification);
    ListeBrevet3->SetRowCount(1);
}

void TFicheAffichageFicheBrevet2008::ActualiserListes() {
    // While this flag is up the handlers of boxes and combo return at once, so filling them is not
    // taken for input.
    Remplissage = true;
    const TypeFicheBrevet& fiche = ContexteEcnAffFicheBrevet;
    const int indicatifs = FicheBrevetNombreIndicatifs();
    const int comptees = FicheBrevetNombreLignes() - indicatifs;
    // Counted rows go to the upper list under its title row, the others to the lower one. With 12
    // lines of which 2 are for information, ListeBrevet1 has 1 + 10 = 11 rows and ListeBrevet2 has
    // 2.
    ListeBrevet1->SetRowCount(1 + comptees);
    ListeBrevet2->setVisible(indicatifs > 0);
    LabelATitreIndicatif->setVisible(indicatifs > 0);
    ListeBrevet2->SetRowCount(std::max(indicatifs, 1));
    // Heights are set after the row counts, since they address rows that must exist.
    AppliquerHauteurs();
    PanelNoteGlobale->SetCaption(FicheBrevetTexteTotal(fiche));
    LabelMessageBrevet->setVisible(fiche.MatiereSansService != 0);
    ActualiserCompetences();
    Remplissage = false;
    for (TVyxStringList* l : {ListeBrevet1, ListeBrevet2, ListeBrevet3}) l->Invalidate();
    // The layout comes last: it adds up the row heights, and it depends on the number of
    // for-information lines and on the legend's visibility, all settled just above.
    Disposer();
}

// Gives each row its number of text lines times the line height, plus 4 for the margins: 3 lines
// of 15 make 49. It moves the shared cursor and leaves it on the last line reached, so callers
// must not count on their former row.
void TFicheAffichageFicheBrevet2008::AppliquerHauteurs() {
    const int indicatifs = FicheBrevetNombreIndicatifs();
    const int comptees = FicheBrevetNombreLignes() - indicatifs;
    ListeBrevet1->EcrireHauteurLigne(0, int(2.5 * gHauteurLigneFB));
    for (int i = 1; i <= comptees; ++i)
        if (FicheBrevetAllerALaPosition(i))
            ListeBrevet1->EcrireHauteurLigne(i,
                                             FicheBrevetLigneCourante()->NombreLignes * gHauteurLigneFB + 4);
    for (int i = 1; i <= indicatifs; ++i)
        if (FicheBrevetAllerALIndicatif(i))
            ListeBrevet2->EcrireHauteurLigne(i - 1,
                                             FicheBrevetLigneCourante()->NombreLignes * gHauteurLigneFB + 4);
    ListeBrevet3->EcrireHauteurLigne(0, ContexteEcnAffFicheBrevet.NombreLignesAvis * gHauteurLigneFB + 4);
}

// Cuts the texts again after a change of column width, without computing the marks again. It does
// not call Disposer, which calls it, so the two cannot loop.
void TFicheAffichageFicheBrevet2008::Redecouper() {
    TypeFicheBrevet& fiche = ContexteEcnAffFicheBrevet;
    if (!fiche.TableConstruite)
        return;
    const auto lignes = [this](const std::string& texte, bool avis) {
        return texte.empty() ? std::vector<std::string>() : Decouper(texte, avis);
    };
    // The cursor itself ends the loop, at the first position it cannot reach.
    for (int32_t i = 1; FicheBrevetAllerALaPosition(i); ++i) {
        LigneFicheBrevet* l = FicheBrevetLigneCourante();
        l->LignesAppreciation = lignes(FicheBrevetTexteAppreciation(fiche, 0), false);
        // Two lines are the least, because the points column always needs an upper and a lower
        // half. The opinion keeps three lines, even when empty.
        l->NombreLignes = std::max<int32_t>(2, int32_t(l->LignesAppreciation.size()));
    }
    fiche.LignesAvis = lignes(FicheBrevetTexteAvisChef(fiche, 0), true);
    fiche.NombreLignesAvis = std::max<int32_t>(3, int32_t(fiche.LignesAvis.size()));
    AppliquerHauteurs();
}

void TFicheAffichageFicheBrevet2008::ActualiserCompetences() {
    // The former value is put back at the end instead of false: ActualiserListes calls this with
    // the flag already up and is not finished when it returns.
    const bool remplissage = Remplissage;
    Remplissage = true;
    const TypeFicheBrevet& fiche = ContexteEcnAffFicheBrevet;
    const bool codes = AdministrationDonnees.NomenclatureNotanet();
    LabelLegende->setVisible(codes);
    static const char* const codesB2I[] = {"EcnAffFicheBrevetMS", "EcnAffFicheBrevetME", "EcnAffFicheBrevetAB", "EcnAffFicheBrevetMN"};
    static const char* const motsB2I[] = {"EcnAffFicheBrevetAcquis", "EcnAffFicheBrevetNonAcquis", "EcnAffFicheBrevetAbsent",
                                          "EcnAffFicheBrevetNonEvalue"};
    for (int i = 0; i < kValeursB2IFB; ++i) {
        CasesB2I[size_t(i)]->SetCaption(CleFB(codes ? codesB2I[i] : motsB2I[i]));
        PoserCaseFB(CasesB2I[size_t(i)], fiche.EtatsB2i, i + 1);
    }
    for (int i = 0; i < kValeursA2FB; ++i) {
        // The A2 boxes use the first three captions of the B2I tables, so the order of those
        // tables matters to both rows.
        CasesA2[size_t(i)]->SetCaption(CleFB(codes ? codesB2I[i] : motsB2I[i]));
        PoserCaseFB(CasesA2[size_t(i)], fiche.EtatsA2, i + 1);
    }
    for (int i = 0; i < kValeursAvisFB; ++i) PoserCaseFB(CasesAvis[size_t(i)], fiche.Avis, i + 1);
    const bool sansA2 = FicheBrevetSerieSansA2(fiche.Serie);
    LabelNiveauA2->SetCaption(" " + CleFB(sansA2 ? "EcnAffFicheBrevetNiveauA2EleveNonInscrit" : "EcnAffFicheBrevetLabelTitreNiveauA2"));
    for (auto* c : CasesA2) c->setVisible(!sansA2);
    CBLangueChoisie->setVisible(!sansA2);
    if (!sansA2) {
        // Clearing the combo, adding items and choosing one all change its index. Without the
        // blocker each change would reach LangueChoisieChange.
        const QSignalBlocker bloque(CBLangueChoisie);
        CBLangueChoisie->clear();
        LanguesA2.clear();
        if (fiche.Eleve != 0 && !PlusieursEleves) {
            std::vector<uint32_t> lv1, lv2, lv3;
            EleveListerMatieresLangues(lv1, lv1, lv1, fiche.Eleve);
            // A subject is listed once, however many times the pupil's languages name it.
            for (uint32_t m : lv1)
                if (std::find(LanguesA2.begin(), LanguesA2.end(), m) == LanguesA2.end()) LanguesA2.push_back(m);
        }
        int choisie = -1;
        for (size_t i = 0; i < LanguesA2.size(); ++i) {
            const std::optional<Matiere> m = LireEnregistrement<Matiere>(LanguesA2[i]);
            // A subject whose record cannot be read still gets an item, with an empty text. Item i
            // must remain subject i of LanguesA2, because LangueChoisieChange turns the index back
            // into a subject.
            CBLangueChoisie->addItem(vcl::AnsiToQString(m ? m->Libelle.Texte() + " (" + m->Code.Texte() + ")" : std::string()));
            if (LanguesA2[i] == fiche.MatiereA2) choisie = int(i);
        }
        // The index stays at -1, with nothing shown as chosen, when the stored subject is not
        // among the pupil's languages.
        CBLangueChoisie->setCurrentIndex(choisie);
    }
    Remplissage = remplissage;
}

// Shows the stored settings, and also puts the buttons back when a change was not accepted.
// Teachers do not see the box at all; others see it, but only an administrator in modification
// mode can use it or sees the publication part.
void TFicheAffichageFicheBrevet2008::AfficherParametres() {
    const bool remplissage = Remplissage;
    Remplissage = true;
    GroupBoxParametresBrevet->setVisible(!ModeEnseignant());
    GroupBoxParametresBrevet->setEnabled(AdministrationEcrans.EstAdministrateurEnModification());
    const uint8_t genre = AdministrationEcrans.GenreArrondiBrevet();
    // Any stored value other than 2 is shown as rounding to the half point, so one of the two
    // buttons is always on.
    RBDemiPointSuperieur->setChecked(genre != 2);
    RBPointSuperieur->setChecked(genre == 2);
    PanelPublication->setVisible(AdministrationEcrans.EstAdministrateurEnModification());
    CBEspaceParents->setChecked(OngletEspacePublie(kEspaceParents, Onglet_FicheBrevet));
    CBEspaceEleves->setChecked(OngletEspacePublie(kEspaceEleves, Onglet_FicheBrevet));
    Remplissage = remplissage;
}

// Places everything from the page's size. Columns come first, then the texts cut to them, then the
// heights that result, and last the blocks from top to bottom. It can be called again at any time,
// as it starts from the sizes and not from the former layout.
void TFicheAffichageFicheBrevet2008::Disposer() {
    QWidget* page = PanelAffichageFicheBrevet;
    const int w = page->width(), h = page->height();
    int gauche = 0;
    if (gListesFB) {
        // the classes above, their pupils below
        const int largeur = std::min(260, w / 4);
        gListesFB->setGeometry(0, 0, largeur, h);
        gauche = largeur + 4;
        // The classes list is a shared screen, so it is moved only while it is really lodged in
        // this panel.
        if (TFicheListeRessources* classes = FicheListeClasses(); classes && classes->parentWidget() == gListesFB)
            classes->setGeometry(0, 0, largeur, h / 3);
        if (gElevesFB) {
            gElevesFB->setGeometry(0, h / 3, largeur, h - h / 3);
            DimensionnerPanelElevesSelection();
        }
    }
    PanelTitreFicheBrevet->setGeometry(gauche, 0, std::max(0, w - gauche), kHautTitreFB);
    LabelTitreFicheBrevet->SetBounds(4, 4, std::max(0, w - gauche - 8), 18);
    PanelFenetreFicheBrevet->setGeometry(gauche, kHautTitreFB, std::max(0, w - gauche), std::max(0, h - kHautTitreFB));
    const int W = PanelFenetreFicheBrevet->width(), H = PanelFenetreFicheBrevet->height();
    // the font and widths of the width class; in the pupil file the appraisals take what is left
    const MesuresFB& m = MesuresEcranFB();
    const bool donnees = OngletCourant == kOngletDonnees;
    const int police = TaillePoliceListe(ClasseLargeurFB());
    for (TVyxStringList* l : {ListeBrevet1, ListeBrevet2, ListeBrevet3})
        l->Font().SetSize(police);
    // Measured after the font size is set, because row heights, wrapped lines and the opinion
    // block are all counted in this unit.
    gHauteurLigneFB = QFontMetrics(ListeBrevet1->Font().ToQFont()).height();
    const int trait = ListeBrevet1->ListLineWidth();
    const int nom = m.Nom + (donnees ? 1 : 2) * m.Moyenne;
    // In the data tab the appraisals take the width left. With W at 900, class 4 and lines of 1
    // pixel: 900 - 130 - 120 - 65 - 4 - 4 - 25 = 552. On a narrow page the width stops at two
    // averages, 120, and the list becomes wider than the sheet.
    const int appreciation =
        donnees ? std::max(m.Moyenne * 2, W - nom - 2 * m.Moyenne - m.Points - 4 * trait - 2 * kBordFB - 25)
                : m.Appreciation;
    for (TVyxStringList* l : {ListeBrevet1, ListeBrevet2}) {
        l->EcrireLargeurColonne(1, nom);
        l->EcrireLargeurColonne(2, m.Moyenne);
        l->EcrireLargeurColonne(3, m.Moyenne);
        l->EcrireLargeurColonne(4, appreciation);
        l->EcrireLargeurColonne(5, m.Points);
    }
    const int largeurListe = ListeBrevet1->CalculerLargeurTotale() + 5 * trait + 2 * kBordFB;
    const int avis = donnees ? m.Avis * 3 / 4 : m.Avis;
    ListeBrevet3->EcrireLargeurColonne(1, avis);
    // Wrapping goes through the whole table, so it is done again only when one of the two widths
    // has really changed, not at each move of the window.
    if (appreciation != largeurAppreciation_ || avis != largeurAvis_) {
        largeurAppreciation_ = appreciation;
        largeurAvis_ = avis;
        Redecouper();
    }
    const TypeFicheBrevet& fiche = ContexteEcnAffFicheBrevet;
    const bool indicatifs = FicheBrevetNombreIndicatifs() > 0;
    int hauteur2 = 0;
    if (indicatifs)
        for (int i = 0; i < ListeBrevet2->RowCount(); ++i) hauteur2 += ListeBrevet2->LireHauteurLigne(i);
    // a list wider than the sheet shows its scroll bar below its rows
    if (indicatifs && largeurListe > W - 4)
        hauteur2 += ListeBrevet2->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const bool parametres = !ModeEnseignant();
    const int competences = LabelLegende->isVisible() ? 90 : 70;
    // Adds up all that stands below the first list. It must follow the steps of y further down: a
    // block added there without its height here is pushed out of the sheet.
    const int reste = competences + (indicatifs ? 18 + hauteur2 + 4 : 0) + 22 + 18 + 18 + 50 + 8 + (parametres ? 40 : 0) +
                      (fiche.MatiereSansService ? 26 : 0) + 20;
    // The first list takes the height left, and scrolls if that is too little. With H at 700 and
    // no optional part, reste is 70 + 22 + 18 + 18 + 50 + 8 + 20 = 206 and the list gets 494.
    // Under 60 it shrinks no more, and the lower blocks run off the sheet.
    const int hauteur1 = std::max(60, H - reste);
    int y = 2;
    ListeBrevet1->setGeometry(2, y, std::min(W - 4, largeurListe), hauteur1);
    y += hauteur1 + 2;
    // Sets the total under the points column, measured from the right edge of the list as shown,
    // even when the sheet cuts it short. The label stands to its left, right-aligned against it.
    const int xPoints = 2 + std::min(W - 4, largeurListe) - m.Points - trait - kBordFB;
    LabelTotalPoints->SetBounds(std::max(0, xPoints - 160), y + 4, 156, 16);
    LabelTotalPoints->Alignment = vcl::TAlignment::taRightJustify;
    PanelNoteGlobale->setGeometry(xPoints, y, m.Points, 22);
    // the total's font of the class, 8 points when the text would not fit
    vcl::TFont& total = PanelNoteGlobale->Font();
    total.SetSize(m.PoliceTotal);
    if (QFontMetrics(total.ToQFont()).horizontalAdvance(vcl::AnsiToQString(PanelNoteGlobale->Caption())) >
        m.Points - 4)
        total.SetSize(8);
    PanelNoteGlobale->Invalidate();
    y += 24;
    LabelATitreIndicatif->SetBounds(2, y, 300, 16);
    if (indicatifs) {
        y += 18;
        ListeBrevet2->setGeometry(2, y, std::min(W - 4, largeurListe), hauteur2 + 4);
        y += hauteur2 + 6;
    }
    LabelTitreCompetences->SetBounds(2, y, 300, 16);
    y += 18;
    PanelBlocCompetences->setGeometry(2, y, std::min(W - 4, largeurListe + 200), competences);
    y += competences + 2;
    LabelAvisDuChefDEtablissement->SetBounds(2, y, 300, 16);
    y += 18;
    PanelAvisDuChef->setGeometry(2, y, std::min(W - 4, largeurListe), 50 + gHauteurLigneFB);
    // The list starts at 180, to the right of the opinion boxes, which end at 174. Its width is
    // cut to what the panel has left, and to 0 when the panel is too narrow.
    const int largeurAvis = std::min(avis + 2 * kBordFB + trait, std::max(0, PanelAvisDuChef->width() - 184));
    ListeBrevet3->setGeometry(180, 2, largeurAvis,
                              fiche.NombreLignesAvis * gHauteurLigneFB + 4 + 3 * trait + 2 * kBordFB);
    y += 50 + gHauteurLigneFB + 8;
    // Teachers don't see this box: it then takes no height and y does not move, so the message
    // below closes up.
    GroupBoxParametresBrevet->setGeometry(2, y, std::min(W - 4, 920), parametres ? 40 : 0);
    y += parametres ? 42 : 0;
    LabelMessageBrevet->SetBounds(2, y, 600, fiche.MatiereSansService ? 26 : 0);
}

// ---------------------------------------------------------------- the boxes

namespace {

// Writes a value for all the sheet's pupils, then reads the states back instead of guessing them
// from the click, so the boxes show what was stored. Only the boxes are refreshed; the lists keep
// their content.
template <class Affecter>
void AppliquerAuxElevesFB(TFicheAffichageFicheBrevet2008& f, Affecter affecter) {
    LongSet s = EnsembleFB(f.Eleves);
    affecter(s);
    LongSetLiberer(s);
    // The writing routines take their set by reference, so the reading gets a set of its own. Each
    // one is released after its use.
    LongSet relus = EnsembleFB(f.Eleves);
    FicheBrevetLireInfosBrevet(ContexteEcnAffFicheBrevet, relus);
    LongSetLiberer(relus);
    FichierBaseDonnees.MarquerBaseModifiee();
    f.ActualiserCompetences();
}

// A box checked before the click is taken off (value 0), any other sets its value.
uint8_t ValeurCliqueeFB(uint8_t ensemble, int valeur) { return ensemble == BitEtatBrevet(uint8_t(valeur)) ? 0 : uint8_t(valeur); }

} // namespace

void TFicheAffichageFicheBrevet2008::CaseB2IClick(int valeur) {
    if (Remplissage || Eleves.empty()) return;
    // A grey box is not equal to its bit, so a click on it gives the value to all the pupils. A
    // second click finds them all alike and takes it off, writing 0. The value comes from the
    // context, as Qt has already changed the box by now.
    const uint8_t v = ValeurCliqueeFB(ContexteEcnAffFicheBrevet.EtatsB2i, valeur);
    AppliquerAuxElevesFB(*this, [v](LongSet& s) { AffecterEvaluationB2IEleves(s, v); });
}

void TFicheAffichageFicheBrevet2008::CaseA2Click(int valeur) {
    if (Remplissage || Eleves.empty()) return;
    const uint8_t v = ValeurCliqueeFB(ContexteEcnAffFicheBrevet.EtatsA2, valeur);
    AppliquerAuxElevesFB(*this, [v](LongSet& s) { AffecterEvaluationA2Eleves(s, v); });
}

void TFicheAffichageFicheBrevet2008::CaseAvisClick(int valeur) {
    if (Remplissage || Eleves.empty()) return;
    const uint8_t v = ValeurCliqueeFB(ContexteEcnAffFicheBrevet.Avis, valeur);
    AppliquerAuxElevesFB(*this, [v](LongSet& s) { AffecterAvisBrevetEleves(s, v); });
}

void TFicheAffichageFicheBrevet2008::LangueChoisieChange() {
    if (Remplissage || PlusieursEleves || ContexteEcnAffFicheBrevet.Eleve == 0) return;
    const int i = CBLangueChoisie->currentIndex();
    // No choice, index -1, is stored as subject 0. The test on the size also covers an index
    // beyond the list.
    const uint32_t matiere = i >= 0 && size_t(i) < LanguesA2.size() ? LanguesA2[size_t(i)] : 0;
    if (FicheBrevetAffecterMatiereA2(ContexteEcnAffFicheBrevet.Eleve, matiere)) FichierBaseDonnees.MarquerBaseModifiee();
    // Fills the combo again from what is stored, with its signals blocked, so this handler is not
    // called back.
    ActualiserCompetences();
}

void TFicheAffichageFicheBrevet2008::ArrondiClick(uint8_t genre) {
    if (Remplissage) return;
    // The rounding acts on the points of the sheet, so an accepted change refreshes the current
    // view. In both cases the buttons are then set from the stored value, which undoes the click
    // when nothing was changed.
    if (AdministrationEcrans.ModifierArrondiBrevet(genre)) {
        ActualiserVueCourante(0, 0);
        FichierBaseDonnees.MarquerBaseModifiee();
    }
    AfficherParametres();
}

void TFicheAffichageFicheBrevet2008::PublicationClick(vcl::TCheckBox* caseEspace, uint8_t espace) {
    if (Remplissage) return;
    // On a refusal the box is ticked again before the message opens, so it does not show a change
    // that was not made. The flag keeps that correction from being taken for input.
    if (!PublierOngletEspace(caseEspace->isChecked(), espace, Onglet_FicheBrevet)) {
        Remplissage = true;
        caseEspace->setChecked(true);
        Remplissage = false;
        AfficherMessage(true, CleFB("EcnAffFicheBrevetModificationImpossibleMessage"), CleFB("EcnAffFicheBrevetModificationImpossible"),
                        gmInformation, mbOK);
    }
}

// ---------------------------------------------------------------- the appraisals

void TFicheAffichageFicheBrevet2008::EditerAppreciation(TVyxStringList* liste, int col, int row,
                                                        TypeToucheDeValidation& touche, bool& continuer) {
    // Set to false first, so that each early return also stops the list from moving to another
    // cell.
    continuer = false;
    const TypeFicheBrevet& fiche = ContexteEcnAffFicheBrevet;
    // The rights are tested again at the time of editing, and the cursor is put on the row in the
    // same condition, so the next lines read the right one.
    if (!EnModificationFB() || fiche.NiveauModifiable != 2 || !AllerLigneFB(liste, row)) return;
    const LigneFicheBrevet* l = FicheBrevetLigneCourante();
    if (!l || l->Modifiable != 2 || l->SansService) return;
    std::string texte = FicheBrevetTexteAppreciation(fiche, 0);
    bool valide = false, parAssistant = false;
    TFinSaisie fin = 0;
    if (AdministrationEcrans.EstAssistantAppreciationActif()) {
        // Marks the cell yellow and has it painted even though it is being edited; the row is
        // invalidated both times to make the change show.
        gCelluleAssistantFB = {liste, row};
        liste->PeindreCelluleEditee = true;
        liste->InvaliderLigne(row);
        bool passer = false, accepte = false;
        OuvrirAssistantAppreciation(passer, accepte, kEmplacementAssistantFB, false, 0);
        // Cleared before anything else, because it is a global that holds a pointer to a list
        // which may no longer exist.
        gCelluleAssistantFB = {};
        // the screen may have gone while the assistant was up
        if (FicheFB() != this)
            return;
        liste->PeindreCelluleEditee = false;
        liste->InvaliderLigne(row);
        // The user chose to leave the assistant and type, so the cell opens with the text it had.
        // Otherwise the assistant's answer decides, and its text replaces the cell's only if
        // accepted.
        if (passer) {
            valide = SaisirTexteDansCelluleListe(*liste, col, row, int(kLongueurAppreciationBrevet), false,
                                                 false, true, TesterToucheEntree, touche, texte);
            fin = FinSaisie;
        } else {
            parAssistant = true;
            valide = accepte;
            if (accepte)
                texte = AppreciationGeneriqueCourante().Texte.Texte();
        }
    } else {
        valide = SaisirTexteRicheDansCelluleListe(*liste, col, row, int(kLongueurAppreciationBrevet), false,
                                                  false, true, TesterToucheEntree, touche, texte);
        fin = FinSaisie;
    }
    // Typing can also last until the screen is gone. The test compares pointers without reading a
    // member, and must precede any use of the form.
    if (FicheFB() != this)
        return;
    // The cursor is moved to the row again, as repainting during the input has probably moved it
    // to other lines. Without this the text could go to another subject.
    if (valide && AllerLigneFB(liste, row) && FicheBrevetEcrireAppreciation(texte)) FichierBaseDonnees.MarquerBaseModifiee();
    ActualiserListes();
    // After the assistant the list goes on only if a text was accepted. After typing it goes on
    // unless the input was abandoned or left: either bit in fin is enough to stop.
    continuer = parAssistant ? valide : !(fin & (fsAbandonnee | fsSortie));
}

void TFicheAffichageFicheBrevet2008::EditerMatiere(TVyxStringList* liste, int row, bool& continuer) {
    continuer = false;
    if (!EnModificationFB() || !AllerLigneFB(liste, row))
        return;
    // A line without a discipline, or a sheet without a pupil, has nothing to assign, and the
    // dialog is not opened.
    const uint32_t discipline = FicheBrevetLigneCourante()->MetaMatiere;
    if (discipline == 0 || ContexteEcnAffFicheBrevet.Eleve == 0)
        return;
    // the dialog lists the subjects of the views' current pupil and class: the sheet's while it is up
    TSelectionRessource& eleves = SelectionRessources[kVueRessourceEleves];
    TSelectionRessource& classes = SelectionRessources[kVueRessourceClasses];
    const uint32_t eleve = eleves.Courant, classe = classes.Courant;
    eleves.Courant = ContexteEcnAffFicheBrevet.Eleve;
    classes.Courant = ContexteEcnAffFicheBrevet.Classe;
    // a validation that changed something asks the sheet to be built again
    OuvrirAffectationMatiereBrevet(discipline, 0);
    // The views get their own current pupil and class back, whatever the dialog did. Only globals
    // are used after it, so this works even if the form has gone meanwhile.
    eleves.Courant = eleve;
    classes.Courant = classe;
}

// The opinion is a single cell: continuer stays false, and the key that ended the input is kept in
// a local, since there is no next cell to go to.
void TFicheAffichageFicheBrevet2008::EditerAvisChef(int col, int row, bool& continuer) {
    continuer = false;
    if (!EnModificationFB() || ContexteEcnAffFicheBrevet.NiveauModifiable != 2) return;
    std::string texte = FicheBrevetTexteAvisChef(ContexteEcnAffFicheBrevet, 0);
    TypeToucheDeValidation touche = tvAucune;
    const bool valide = SaisirTexteRicheDansCelluleListe(*ListeBrevet3, col, row, int(kLongueurAvisChefBrevet), false, false, true,
                                                         TesterToucheEntree, touche, texte);
    if (valide && FicheBrevetEcrireAvisChef(texte)) FichierBaseDonnees.MarquerBaseModifiee();
    ActualiserListes();
}

// ---------------------------------------------------------------- the spell check

void TFicheAffichageFicheBrevet2008::PlacerCorrecteur(TVyxStringList* liste, int row, int colonne,
                                                      int hauteur) {
    // Lays the check's edit over a cell, scrolling the list down if needed. The column counts from
    // 0 for the cell's rectangle and from 1 for its width, hence colonne + 1 below.
    vcl::TRect r{};
    // one row at a time, until the cell shows with the edit's room below its top
    for (;;) {
        r = vcl::TRect{};
        liste->RectangleCellule(colonne, row, r);
        const bool visible = r.Bottom > r.Top;
        // Stops when the edit fits below the cell's top, or when the row is the first one shown
        // and scrolling cannot help any more.
        if ((visible && r.Top + hauteur <= liste->HauteurClient()) || liste->TopRow() >= row)
            break;
        const int haut = liste->TopRow();
        liste->EcrirePremiereLigneVisible(haut + 1);
        // At the end of its range the list no longer scrolls. Without this exit the loop would
        // never finish.
        if (liste->TopRow() == haut)
            break;
    }
    r = vcl::TRect{};
    liste->RectangleCellule(colonne, row, r);
    // The rectangle is relative to the list's client area, but the edit is a child of the sheet
    // panel, so the point has to be converted.
    const QPoint p = liste->Client()->mapTo(PanelFenetreFicheBrevet, QPoint(r.Left, r.Top));
    AddictRichEditCorrecteur->setFont(liste->Font().ToQFont());
    AddictRichEditCorrecteur->setGeometry(p.x(), p.y(), liste->LireLargeurColonne(colonne + 1), hauteur);
    AddictRichEditCorrecteur->show();
    AddictRichEditCorrecteur->raise();
}

// Goes through the upper list, the lower list and then the head's opinion, showing the edit over
// each text to check. The user can stop at any text, and what was corrected before stays written.
// It needs a sheet with one pupil.
void TFicheAffichageFicheBrevet2008::LancerLeCorrecteur() {
    if (TerminerSaisieEnCours(false))
        return;
    spell::TCorrecteurOrthographique* correcteur = CorrecteurPartage();
    if (!correcteur || !correcteur->Charge()) {
        CorrigerZoneTexte(nullptr);
        return;
    }
    TypeFicheBrevet& fiche = ContexteEcnAffFicheBrevet;
    if (!fiche.TableConstruite || fiche.Eleve == 0 || PlusieursEleves)
        return;
    // only what the user may write
    const bool modifiable = EnModificationFB() && fiche.NiveauModifiable == 2;
    QTextEdit* zone = AddictRichEditCorrecteur;
    // Returns the text as the edit gives it back, not as it was stored. The later comparison then
    // sees the user's changes alone, and not what the cut at 255 characters or the conversion
    // altered.
    const auto charger = [zone](const std::string& texte) {
        zone->setPlainText(vcl::AnsiToQString(texte.substr(0, 255)));
        return vcl::QStringToAnsi(zone->toPlainText());
    };
    const int indicatifs = FicheBrevetNombreIndicatifs();
    const int comptees = FicheBrevetNombreLignes() - indicatifs;
    bool suite = true;
    for (TVyxStringList* liste : {ListeBrevet1, ListeBrevet2}) {
        const int nombre = liste == ListeBrevet1 ? comptees : indicatifs;
        if (nombre > 0)
            liste->EcrirePremiereLigneVisible(liste->FixedRows());
        // Starts from the first row, brought into view just above, because PlacerCorrecteur only
        // scrolls down.
        for (int i = 1; i <= nombre && suite && modifiable; ++i) {
            const int row = liste->FixedRows() + i - 1;
            if (!AllerLigneFB(liste, row))
                continue;
            const LigneFicheBrevet* l = FicheBrevetLigneCourante();
            if (l->Modifiable != 2 || l->SansService)
                continue;
            const std::string avant = charger(FicheBrevetTexteAppreciation(fiche, 0));
            // a text without mistake opens nothing, but the list's last row ends its check
            const bool fin = i == nombre;
            if (!fin && correcteur->Fautes(zone->toPlainText()).empty())
                continue;
            // The upper list gives the edit 200 pixels below the cell's top, the lower one its own
            // full height, as it is usually short.
            PlacerCorrecteur(liste, row, 3, liste == ListeBrevet1 ? 200 : liste->height());
            suite = CorrigerTexteDuParcours(zone, *correcteur, fin, this);
            const std::string apres = vcl::QStringToAnsi(zone->toPlainText());
            zone->hide();
            // Written only if the text changed and an appraisal already exists, after putting the
            // cursor back on the row, which the repainting may have moved.
            if (apres != avant && AllerLigneFB(liste, row) && FicheBrevetLigneCourante()->Appreciation != 0 &&
                FicheBrevetEcrireAppreciation(apres))
                FichierBaseDonnees.MarquerBaseModifiee();
        }
    }
    // The opinion comes last and has its own right. It is skipped when the user stopped the check
    // in the lists.
    if (suite && modifiable && AvisBrevetFB()) {
        const std::string avant = charger(FicheBrevetTexteAvisChef(fiche, 0));
        PlacerCorrecteur(ListeBrevet3, 0, 0, std::max(ListeBrevet3->height(), 3 * gHauteurLigneFB));
        CorrigerTexteDuParcours(zone, *correcteur, true, this);
        const std::string apres = vcl::QStringToAnsi(zone->toPlainText());
        zone->hide();
        if (apres != avant && fiche.AppreciationAvis != 0 && FicheBrevetEcrireAvisChef(apres))
            FichierBaseDonnees.MarquerBaseModifiee();
    }
    zone->hide();
    // The lists are refreshed once at the end and not after each text, so the rows keep their
    // heights while the check goes through them.
    ActualiserFicheBrevet(0);
}

// ---------------------------------------------------------------- the unit's routines

void AfficherFicheBrevet(QWidget* hote) { ecranFicheBrevet.Afficher(hote); }
void MasquerFicheBrevet() { ecranFicheBrevet.Retirer(); }
bool FicheBrevetAffichee() { return AfficheeEcnAffFicheBrevet; }

// Rights are read again at each refresh, so a change of mode or user takes effect without placing
// the screen again. The argument is ignored; it is there to fit the signature of the views.
void ActualiserFicheBrevet(int32_t) {
    TFicheAffichageFicheBrevet2008* f = FicheFB();
    if (!f || !FicheBrevetCourante) return;
    ContexteEcnAffFicheBrevet.Droits = DroitsEcranFB();
    ActualiserSelonSelectionFB(*f);
}

void DisposerFicheBrevet() {
    if (TFicheAffichageFicheBrevet2008* f = FicheFB()) f->Disposer();
}

// With pupil 0 it prepares the table of a class and does not touch the lists, which the callers of
// that path keep hidden. With a pupil it builds the table, or just changes the pupil in it, and
// then fills the lists. It does nothing while no sheet is current.
void CalculerFicheBrevet(uint32_t classe, uint32_t eleve, bool force) {
    TypeFicheBrevet& c = ContexteEcnAffFicheBrevet;
    if (!FicheBrevetCourante) return;
    if (eleve == 0) {
        const uint32_t serie = ExamenClasseFB(classe);
        // Compared before the next line overwrites the series. If the class is the same but its
        // exam has changed, the comparison is false and the table is built again.
        const bool memeSerie = classe == c.Classe && serie == c.Serie;
        if (classe == c.Classe) c.Serie = serie;
        if (memeSerie && c.TableConstruite) FicheBrevetViderEleve(c);
        else ConstruireFicheBrevet(classe, 0, false);
        return;
    }
    // Building is the long path, taken when asked for or when there is no table; changing the
    // pupil keeps the lines already built.
    if (force || !c.TableConstruite) ConstruireFicheBrevet(classe, eleve, false);
    else FicheBrevetChangerEleve(eleve);
    if (TFicheAffichageFicheBrevet2008* f = FicheFB()) f->ActualiserListes();
}

TVueCoquille VueFicheBrevet() {
    return VueEcran(AfficherFicheBrevet, MasquerFicheBrevet, ActualiserFicheBrevet, DisposerFicheBrevet);
}

void InitialiserFicheBrevet2008() {
    // the page's own refresh stays for its other screens
    ResultatsEcrans.ActualiserSaisieFicheBrevet = [page = ResultatsEcrans.ActualiserSaisieFicheBrevet] {
        if (!FicheFB()) {
            if (page) page();
            return;
        }
        // The data behind the sheet may have changed without a change of series, so the remembered
        // series is cleared to force a new computation.
        DerniereSerieEcnAffFicheBrevet = 0;
        ActualiserFicheBrevet(0);
    };
    InscrireSuiviEleveCourant(SuiviEleve::FicheBrevet, [] { ActualiserFicheBrevet(0); });
    InscrireEcranFicheEleve(kFicheBrevet, VueFicheBrevet());
    // the first screen of the national-exam page
    InscrireEcranFicheBrevet(kEcranFicheBrevetFiche, VueFicheBrevet());
    // The menu's spell check reaches this screen only while the sheet is shown; the form is
    // fetched again at the time of the call.
    RegistreCoquille().AjouterRepondeur("BtnCorrecteur",
                                        {"FicheBrevet", [] { return FicheFB() != nullptr; },
                                         [](int32_t) {
                                             if (TFicheAffichageFicheBrevet2008* f = FicheFB())
                                                 f->LancerLeCorrecteur();
                                         }});
}

void FinaliserFicheBrevet2008() {
    // The screen goes first, since its removal still uses the context and its table. Resetting the
    // context then also drops the wrapping closure, which refers to the form.
    ecranFicheBrevet.Finaliser();
    FicheBrevetCourante = nullptr;
    ContexteEcnAffFicheBrevet = TypeFicheBrevet{};
}

} // namespace tvl
