/*
 * Draws, edits, creates and deletes the rows of the follow-up lists. A grid row becomes a position
 * from 1 in one row list shared by the lists, and the LigneSuivi read there is a snapshot: drawing
 * uses it as it stands, while a write first puts the follow-ups table or the fact's table on the
 * record through a guard, changes that current record, then refreshes the row. A row heads either
 * a fact (absence, lateness, missed meal) or shows one follow-up, with a sending part and a reply
 * part. One list at a time registers as the facing list and lends its own drawing and rebuilding.
 * A file-wide flag passes from the press filter to the click handler.
 */
#include "schoollife/followup/CellulesSuivis.h"

#include <QCursor>
#include <QEvent>
#include <QImage>
#include <QMouseEvent>
#include <QObject>
#include <QPainter>
#include <QPointer>
#include <algorithm>
#include <cmath>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "controls/InfoFantomeListe.h"
#include "controls/LiensCoquille.h"
#include "controls/OrientationPourEcrans.h"
#include "controls/Patience.h"
#include "controls/VclDessin.h"
#include "controls/VclDialogue.h"
#include "controls/VclGrille.h"
#include "controls/VclSaisie.h"
#include "dialogs/PanelEleves.h"
#include "foundation/DateHeure.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/Graphics.h"
#include "recordstore/NetBases.h"
#include "recordstore/Stockage.h"
#include "schoollife/absence/EcnAffGrilleAbsRetEleve.h"
#include "schoollife/followup/ChoixActionSuivi.h"
#include "schoollife/followup/LignesSuivis.h"
#include "schoollife/followup/SaisieActionSuivi.h"
#include "tables/UniteTable.h"
#include "tables/personnes/TvlAgent.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlResponsable.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/viescolaire/TvlAbsence.h"
#include "tables/viescolaire/TvlAbsenceRepas.h"
#include "tables/viescolaire/TvlActionDeSuivi.h"
#include "tables/viescolaire/TvlMotifAbsence.h"
#include "tables/viescolaire/TvlMotifRetard.h"
#include "tables/temps/PlacesHoraires.h"
#include "tables/viescolaire/TvlRetard.h"
#include "tables/viescolaire/TvlSuivis.h"

namespace tvl {

namespace {

using namespace vcl;

// What the registered list lends: reconstruire rebuilds the rows after a deletion, dessinerObjet
// replaces the standard drawing of fact rows, and colorerRegleParGenre gives the settled cell the
// colour of the fact's kind instead of white.
struct EnFaceCellulesSuivis {
    TVyxSortedStringList* liste = nullptr;
    std::function<void()> reconstruire;
    TDessinColonne dessinerObjet;
    bool colorerRegleParGenre = false;
};
// The single registration; a null liste means that no list is registered, and fact rows then get
// the standard drawing.
EnFaceCellulesSuivis enFaceCellulesSuivis;

// DT_NOPREFIX keeps an ampersand in a name or comment as a plain character instead of underlining
// the next one.
constexpr uint32_t kFormatCellulesSuivis = DT_LEFT | DT_SINGLELINE | DT_NOPREFIX | DT_VCENTER;
// Colours hold blue in the high byte and red in the low one: 0x00D8FCFC is red FC, green FC, blue
// D8, a pale yellow.
constexpr TColor kGrisCellulesSuivis = 0x00E1E1E1;
constexpr TColor kJauneCellulesSuivis = 0x00D8FCFC;
// One background for each kind of fact, in the same byte order; CouleurGenreCellulesSuivis chooses
// between them and the expansion box derives its darker shade from them.
constexpr uint32_t kCouleurAbsenceCellulesSuivis = 0x00B3DEF5, kCouleurRetardCellulesSuivis = 0x00FFDEDA,
                   kCouleurRepasCellulesSuivis = 0x00EFFFDA;
// Longest texts kept, counted in std::string elements; they limit both what is typed and what is
// taken from a chooser or dialog.
constexpr size_t kLongueurInterlocuteurCellulesSuivis = 20, kLongueurCommentaireCellulesSuivis = 50;
// The "add" mark spans these client pixels of the first column.
constexpr int kAjoutDebutCellulesSuivis = 1, kAjoutFinCellulesSuivis = 18, kSurvolAjoutCellulesSuivis = 16;
constexpr TCursor kCurseurDeploiementCellulesSuivis = 1;

// A press on the list while an entry was typed in place only ends that entry: its release adds nothing.
bool pressionAFiniSaisieCellulesSuivis = false;

// Notes at each press whether an entry was being typed. The question has to be asked at the press,
// because by the time of the release the entry has ended and can no longer be detected.
class FiltrePressionsCellulesSuivis : public QObject {
public:
    using QObject::QObject;
    // A filter runs before the widget handles the event, so the entry is still open when it is
    // tested. Each press overwrites the flag, which keeps an old answer from reaching a later
    // click.
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick)
            pressionAFiniSaisieCellulesSuivis = TesterSaisieEnCours();
        // Returning false lets the press go on to the grid, which still needs it to select and
        // edit.
        return false;
    }
};

// Called when a list registers and again for each column added, so it must be harmless when
// repeated.
void SurveillerPressionsCellulesSuivis(TVyxSortedStringList* liste) {
    QWidget* client = liste && liste->Liste ? liste->Liste->Client() : nullptr;
    // The property on the client widget records that a filter is in place; without it, a list of
    // eight columns would receive eight filters.
    if (!client || client->property("tvlPressionsSuivis").toBool()) return;
    client->setProperty("tvlPressionsSuivis", true);
    // The client is the filter's parent and therefore deletes it.
    client->installEventFilter(new FiltrePressionsCellulesSuivis(client));
}

// Takes the text by value and shortens that copy; the caller's string is untouched, and a text
// within the limit comes back whole.
std::string CouperCellulesSuivis(std::string texte, size_t longueur) {
    if (texte.size() > longueur) texte.resize(longueur);
    return texte;
}

// With two fixed rows, grid row 2 gives position 1 and row 4 gives position 3, while title rows 0
// and 1 give 0, which callers treat as no row.
uint32_t PositionDeRangeeCellulesSuivis(const TVyxCustomList* liste, int row) {
    const int p = row - liste->FixedRows() + 1;
    return p >= 1 ? uint32_t(p) : 0;
}

// The row the list-wide routines work on: the cell being edited, else the first selected row, else
// the list's current row.
uint32_t PositionCouranteCellulesSuivis(TVyxSortedStringList* liste) {
    if (!liste || !liste->Liste) return 0;
    TVyxCustomList* l = liste->Liste;
    if (l->EditionEnCours()) return PositionDeRangeeCellulesSuivis(l, l->CelluleEditee().Y);
    // A negative answer is raised to 0 before the cast; cast directly it would become a huge
    // unsigned position.
    if (liste->NombreLignesSelectionnees() > 0) return uint32_t(std::max(0, liste->LigneSelectionnee(1)));
    return PositionDeRangeeCellulesSuivis(l, l->Courante().Y);
}

// A non-zero NonRegle marks the row that heads a fact. The others show a follow-up, or await one
// while their NumeroSuivi is still 0.
bool EstLigneObjetSuivis(const LigneSuivi& l) { return l.NonRegle != 0; }

// Tells the sending side from the reply side by column name. Any other name, ColCommentaire and
// ColLettre included, answers false, so the result means "reply" only for columns known to belong
// to one of the two parts.
bool EstColonneEnvoiSuivis(const std::string& nom) {
    return nom == "ColDate" || nom == "ColAction" || nom == "ColAgent" || nom == "ColInterlocuteur";
}

// A part is empty only when all four values are missing. With Action 0 but Agent 12 it counts as
// filled, and a click on the agent then opens the staff chooser instead of the action chooser.
bool EnvoiVideSuivis(const LigneSuivi& l) {
    return l.Action == 0 && l.Agent == 0 && l.Date == 0 && l.Interlocuteur.Texte().empty();
}
bool ReponseVideSuivis(const LigneSuivi& l) {
    return l.ActionReponse == 0 && l.AgentReponse == 0 && l.DateReponse == 0 && l.InterlocuteurReponse.Texte().empty();
}

// A letter or SMS template on the follow-up is what greys its sending action and has
// EditerCellulesSuivis refuse to change it.
bool EnvoyeParPublipostageSuivis(const LigneSuivi& l) { return l.LettreType != 0 || l.SMSType != 0; }

// A kind that is neither lateness nor missed meal takes the absence colour, so there is a colour
// for any value.
uint32_t CouleurGenreCellulesSuivis(uint8_t genre) {
    return genre == kSuiviRetard ? kCouleurRetardCellulesSuivis
                                 : genre == kSuiviAbsenceRepas ? kCouleurRepasCellulesSuivis : kCouleurAbsenceCellulesSuivis;
}

// The follow-ups table on the row's follow-up, kept there until the guard goes.
struct SurSuiviCellulesSuivis {
    // Must stay declared before ok: members are initialised in declaration order, and the position
    // has to be saved before the initialiser of ok moves the table.
    TPositionSauvee garde;
    bool ok;
    explicit SurSuiviCellulesSuivis(uint32_t numero)
        : garde(UniteSuivis().Table()), ok(numero != 0 && UniteSuivis().Table() && StockageAllerAuRecord(UniteSuivis().Table(), numero)) {}
    // To change it: the row's own follow-up. Another station may have deleted it since the list was
    // built, and its number may name a follow-up made after: the user is told, nothing is written.
    explicit SurSuiviCellulesSuivis(const LigneSuivi& ligne) : SurSuiviCellulesSuivis(ligne.NumeroSuivi) {
        // The record number alone is not enough, since it can be used again; the Ident must also
        // match the one seen when the row was built.
        ok = ok && SuiviCourant().Ident == ligne.IdentSuivi;
        // Number 0 stays silent, as such a row has no follow-up that could have been deleted.
        if (!ok && ligne.NumeroSuivi != 0)
            AfficherMessage(true, TraduireCle("TvlFicheSupprimeeAutrePoste"), "", gmInformation, mbOK);
    }
};

// The fact's table on the fact, for its mutators and texts.
struct SurFaitCellulesSuivis {
    // Null for a kind other than the three known ones; ok then stays false and no position is
    // saved.
    TTableStockage* table;
    // Optional because the guard can only be built once a table is known to exist; it puts the
    // table back when the object goes.
    std::optional<TPositionSauvee> garde;
    bool ok = false;
    explicit SurFaitCellulesSuivis(const LigneSuivi& l)
        : table(l.Genre == kSuiviAbsence   ? UniteAbsences().Table()
                : l.Genre == kSuiviRetard  ? UniteRetards().Table()
                : l.Genre == kSuiviAbsenceRepas ? UniteAbsencesRepas().Table()
                                                : nullptr) {
        if (!table) return;
        garde.emplace(table);
        // False when the fact's record can't be reached; callers must test ok before reading the
        // current absence, lateness or missed meal.
        ok = StockageAllerAuRecord(table, l.NumeroFait);
    }
};

// Guardian 1 of the pupil as civility, first name and name.
std::string NomResponsable1CellulesSuivis(uint32_t eleve) {
    TTableStockage* te = UniteEleves().Table();
    if (!te || eleve == 0) return {};
    TPositionSauvee garde(te);
    // A pupil who can't be found, or who has no guardians record, gives an empty name rather than
    // an error.
    if (!StockageAllerAuRecord(te, eleve) || EleveCourant().Responsables == 0) return {};
    std::string nom;
    LireNomResponsableEleveCourant(1, nom);
    return CouperCellulesSuivis(nom, kLongueurInterlocuteurCellulesSuivis);
}

bool EleveAResponsablesCellulesSuivis(uint32_t eleve) {
    TTableStockage* te = UniteEleves().Table();
    if (!te || eleve == 0) return false;
    TPositionSauvee garde(te);
    // A non-zero reference is not taken as proof: the guardians record must also be readable,
    // otherwise the caller falls back to free typing.
    return StockageAllerAuRecord(te, eleve) && EleveCourant().Responsables != 0 &&
           LireEnregistrement<Responsables>(EleveCourant().Responsables).has_value();
}

// Callers test the result for 0 and then leave the follow-up's staff member alone.
uint32_t AgentUtilisateurCellulesSuivis() { return AgentDeCodeUtilisateur(CodeUtilisateurCourant); }

// The choosers open beside the parent of the sorted list that holds the grid.
QWidget* AncreCellulesSuivis(TVyxCustomList* l) {
    QWidget* liste = l ? l->parentWidget() : nullptr;
    if (!liste) return l;
    // Falls back to the sorted list itself when it has no parent, and the line above falls back to
    // the grid.
    return liste->parentWidget() ? liste->parentWidget() : liste;
}

void RepeindreCellulesSuivis(TVyxCustomList* l) {
    if (l) l->Invalidate();
}

void DefinirLignesCellulesSuivis(TVyxCustomList* l) {
    // The grid keeps its own row count, so this has to follow each addition, removal, folding or
    // rebuilding of the shared rows; otherwise grid and rows disagree.
    if (l) l->DefinirNombreLignes(int(LignesSuivisNombre()), 2, 0);
}

void SelectionnerSeuleCellulesSuivis(TVyxCustomList* l, uint32_t position) {
    // Position 0 means the row was not found, and the present selection is then kept rather than
    // cleared.
    if (!l || position == 0) return;
    l->ViderSelection();
    l->SelectionnerLigne(int(position));
}

// ---------------------------------------------------------------- the fact's texts

std::string TexteObjetCellulesSuivis(const LigneSuivi& l, bool avecEleve) {
    // Builds the text in order: the pupil and a dash when asked, the translated kind, its dates,
    // and for an absence or a lateness the reason's label.
    std::string texte;
    if (avecEleve) {
        LireNomPrenomEleve(l.Eleve, texte);
        texte += " - ";
    }
    // The guard must live until the end of the function, because the formatting calls below read
    // the table's current record.
    SurFaitCellulesSuivis fait(l);
    // With the fact gone, only the pupil's part, or nothing, is shown.
    if (!fait.ok) return texte;
    if (l.Genre == kSuiviAbsence) {
        std::string dates;
        TexteDatesAbsenceCourante(dates);
        texte += TraduireCle("EcnAffListeSuivisParEleveAbsence") + " " + dates + " - ";
        // Without a reason, or with one that can't be read, the text ends after the dash.
        if (const auto m = AbsenceCourante().Motif ? LireEnregistrement<MotifAbsence>(AbsenceCourante().Motif) : std::nullopt)
            texte += m->Libelle.Texte();
    } else if (l.Genre == kSuiviAbsenceRepas) {
        std::string repas;
        FormaterAbsenceRepas(repas);
        texte += TraduireCle("EcnAffListeSuivisParEleveAbsenceRepas") + " " + repas;
    } else if (l.Genre == kSuiviRetard) {
        std::string retard;
        TexteDateRetardCourant(retard);
        texte += TraduireCle("EcnAffListeSuivisParEleveRetard") + " " + retard + " - ";
        if (const auto m = RetardCourant().Motif ? LireEnregistrement<MotifRetard>(RetardCourant().Motif) : std::nullopt)
            texte += m->Libelle.Texte();
    }
    return texte;
}

std::string LibelleActionCellulesSuivis(uint32_t action) {
    // Action 0 is never looked up; it gives the same empty label as an action whose record can't
    // be read.
    const auto a = action ? LireEnregistrement<ActionDeSuivi>(action) : std::nullopt;
    return a ? a->Libelle.Texte() : std::string();
}

// ---------------------------------------------------------------- drawing

// The pictures are the program's own, one for every follow-up list: a green plus for adding, a box
// with a plus or a minus in the fact's colour for collapsed and expanded.
QImage ImageAjoutCellulesSuivis() {
    // Painted on the first call and kept; later calls return copies that share the same pixels.
    static const QImage image = [] {
        QImage img(16, 16, QImage::Format_ARGB32);
        img.fill(Qt::transparent);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(Qt::white);
        p.setPen(QColor(0, 128, 0));
        p.drawEllipse(QRectF(1, 1, 14, 14));
        p.setPen(QPen(QColor(0, 128, 0), 2));
        p.drawLine(4, 8, 12, 8);
        p.drawLine(8, 4, 8, 12);
        return img;
    }();
    return image;
}

QImage ImageDeploiementCellulesSuivis(uint8_t genre, bool deploye) {
    QImage img(16, 16, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    // Red is read from the low byte: the absence colour 0x00B3DEF5 is red 245, green 222, blue
    // 179, which halved gives a box of 122, 111, 89.
    const uint32_t c = CouleurGenreCellulesSuivis(genre);
    // the kind's colour darkened: the box shows on the row's own colour
    p.setBrush(QColor(int(c & 0xFF) / 2, int((c >> 8) & 0xFF) / 2, int((c >> 16) & 0xFF) / 2));
    p.setPen(Qt::black);
    p.drawRect(2, 2, 11, 11);
    p.setPen(QPen(Qt::white, 2));
    p.drawLine(5, 8, 11, 8);
    // The horizontal bar is drawn in both states; adding the vertical one turns the minus of an
    // expanded fact into the plus of a collapsed one.
    if (!deploye) p.drawLine(8, 5, 8, 11);
    return img;
}

// Shows an action as its picture, or as its short text when it has none. The actions table is
// moved to the record for this and put back by the guard, since painting can happen in the middle
// of other work.
void DessinerIconeActionCellulesSuivis(TCanvas& c, const TRect& r, uint32_t action) {
    TTableStockage* t = UniteActionsDeSuivi().Table();
    if (!t || action == 0) return;
    TPositionSauvee garde(t);
    if (!StockageAllerAuRecord(t, action)) return;
    const IconeActionDeSuivi icone = ActionDeSuiviIcone();
    const QImage image = ImageActionDeSuivi(icone.Image);
    // Centres the picture vertically: in a cell 20 high, a picture 16 high starts 2 below the top.
    if (!image.isNull()) c.Draw(r.Left + 2, r.Top + (r.Height() - image.height()) / 2, image);
    else DessinerTexteCellule(c, r, 2, 2, icone.Texte, kFormatCellulesSuivis);
}

// The cell widened to its whole row: from the first column shown to the last, grid lines included.
TRect RangeeCellulesSuivis(TVyxCustomList* l, int col, const TRect& r) {
    TInfosDessin infos;
    l->CalculerInfosDessin(infos);
    TRect rangee = r;
    // Walks outwards from the cell, adding each column's width and one grid line. With columns of
    // 60, 80 and 100, lines of 1 and the middle cell given, the left edge moves out by 61 and the
    // right edge by 101.
    for (int k = l->LeftCol(); k < col; ++k) rangee.Left -= l->LireLargeurCol(k) + infos.LigneV;
    for (int k = col + 1; k < l->ColCount(); ++k) rangee.Right += l->LireLargeurCol(k) + infos.LigneV;
    return rangee;
}

void DessinerActionCellulesSuivis(TVyxCustomList* l, const std::string& nom, TRect& r, bool choisie, const LigneSuivi& ligne) {
    TCanvas& c = l->Canvas();
    const bool envoi = EstColonneEnvoiSuivis(nom);
    // The background tells the parts apart, white for the sending and yellow for the reply and
    // comment; the grey below replaces either, and the selection colour replaces them all.
    TColor fond = envoi ? clWhite : kJauneCellulesSuivis;
    // Grey marks cells that editing leaves alone: a settled fact, the letter and settled columns
    // of a follow-up row, and an action sent by mail merge.
    if (LigneFaitRegle(ligne) || nom == "ColLettre" || nom == "ColRA" || (nom == "ColAction" && EnvoyeParPublipostageSuivis(ligne)))
        fond = kGrisCellulesSuivis;
    c.Brush.Color = choisie ? clHighlight : fond;
    c.FillRect(r);
    c.Font.SetStyle(0);
    c.Font.SetColor(choisie ? clHighlightText : clBlack);
    // On a follow-up row this column carries no mark; the settled state is shown on the fact's row
    // only.
    if (nom == "ColRA") return;
    if (nom == "ColAction" || nom == "ColActionReponse") {
        DessinerIconeActionCellulesSuivis(c, r, envoi ? ligne.Action : ligne.ActionReponse);
        return;
    }
    DessinerTexteCellule(c, r, 2, 2, TexteCelluleSuivi(ligne, nom), kFormatCellulesSuivis);
}

void DessinerRegleObjetCellulesSuivis(TVyxCustomList* l, TRect& r, bool choisie, const LigneSuivi& ligne) {
    TCanvas& c = l->Canvas();
    // The flag comes from the registration, so it must be set there before the cells are painted.
    const TColor fond = enFaceCellulesSuivis.colorerRegleParGenre ? TColor(CouleurGenreCellulesSuivis(ligne.Genre)) : clWhite;
    c.Brush.Color = choisie ? clHighlight : fond;
    c.FillRect(r);
    c.Font.SetStyle(fsBold);
    c.Font.SetColor(choisie ? clHighlightText : clBlack);
    // An unsettled fact leaves the cell coloured but without text.
    if (LigneFaitRegle(ligne))
        DessinerTexteCellule(c, r, 2, 2, TraduireCle("EcnAffGrilleAbsRetEleveRA"), DT_CENTER | DT_SINGLELINE | DT_NOPREFIX | DT_VCENTER);
}

// Entry point of the drawing for all columns made by AjouterColonneSuivi; the column is known by
// name, so the display order does not matter.
void DessinerCelluleCellulesSuivis(const std::string& nom, TVyxCustomList* l, int col, int row, TRect& r, TListVyxDrawState etat) {
    const uint32_t position = PositionDeRangeeCellulesSuivis(l, row);
    const auto ligne = position ? LigneSuiviALaPosition(position) : std::nullopt;
    // A grid row without a matching line, as can happen while the two counts differ, is wiped to
    // white so that no old pixels stay.
    if (!ligne) {
        l->Canvas().Brush.Color = clWhite;
        l->Canvas().FillRect(r);
        return;
    }
    const bool choisie = etat & gdSelected;
    if (EstLigneObjetSuivis(*ligne)) {
        // The settled cell is drawn by its own routine; each other cell of a fact row paints the
        // whole row.
        if (nom == "ColRA") DessinerRegleObjetCellulesSuivis(l, r, choisie, *ligne);
        else DessinerCelluleObjetSuivi(l, col, row, r, etat);
        return;
    }
    DessinerActionCellulesSuivis(l, nom, r, choisie, *ligne);
}

// ---------------------------------------------------------------- expanding

bool BasculerPositionCellulesSuivis(TVyxCustomList* l, uint32_t position) {
    const auto ligne = LigneSuiviALaPosition(position);
    // A fact with a single follow-up has nothing to fold, and its row shows no box.
    if (!ligne || LigneFaitAUnSeulSuivi(*ligne)) return false;
    // The toggle changes the shared rows, so the row count below must be set after it, and only
    // when it succeeded.
    if (!BasculerDeploiementLigne(position)) return false;
    DefinirLignesCellulesSuivis(l);
    RepeindreCellulesSuivis(l);
    ActualiserVueCourante(false, 0);
    return true;
}

// ---------------------------------------------------------------- one part of a row

// The chooser for one part of the row at that position; see AffecterActionSuivi.
// The part written is that of the list the kind was picked in.
bool AffecterPositionCellulesSuivis(TVyxCustomList* l, uint32_t position, bool envois, bool receptions, bool avecAgent,
                                    uint32_t actionCourante, bool* reponseChoisie = nullptr) {
    // Cleared first so that each early return leaves it false; it becomes true only once a reply's
    // action has been written.
    if (reponseChoisie) *reponseChoisie = false;
    const auto ligne = LigneSuiviALaPosition(position);
    // Number 0 is a row still waiting for its follow-up: there is no record to write to.
    if (!ligne || ligne->NumeroSuivi == 0) return false;
    ActionSuiviChoisie choix;
    if (!ChoisirActionSuivi(AncreCellulesSuivis(l), envois, receptions, actionCourante, choix)) return false;
    // Placed on the record only after the chooser has closed: the dialog may stay open a long
    // time, and the identity check has to describe the moment of writing.
    SurSuiviCellulesSuivis suivi(*ligne);
    if (!suivi.ok) return false;
    const double maintenant = double(Maintenant());
    const std::string interlocuteur = avecAgent ? NomResponsable1CellulesSuivis(ligne->Eleve) : std::string();
    const uint32_t agent = avecAgent ? AgentUtilisateurCellulesSuivis() : 0;
    // a kind refused (the follow-up gone from the base meanwhile) writes nothing more and is not done
    if (!choix.Reception) {
        if (!ModifierActionSuivi(choix.Action)) return false;
        ModifierDateSuivi(maintenant);
        // The contact is written even when empty, replacing the former one, while a user without a
        // staff record leaves the former staff member in place.
        if (avecAgent) {
            ModifierInterlocuteurSuivi(interlocuteur);
            if (agent) ModifierAgentSuivi(agent);
        }
    } else if (choix.Action != 0) {
        if (!ModifierActionReponseSuivi(choix.Action)) return false;
        // A reply keeps the date it already has when only its kind changes, whereas changing a
        // sending always dates it again. The current record is tested, not the row's snapshot.
        if (SuiviCourant().DateReception == 0) ModifierDateReponseSuivi(maintenant);
        if (avecAgent) {
            ModifierInterlocuteurReponseSuivi(interlocuteur);
            if (agent) ModifierAgentReponseSuivi(agent);
        }
        if (reponseChoisie) *reponseChoisie = true;
    } else {
        // Reached when the reply list returned action 0, the choice that removes.
        if (!SupprimerSuiviOuReception()) return false;
        // the follow-up goes unless another station gave it a sending meanwhile
        if (!LireEnregistrement<Suivi>(ligne->NumeroSuivi)) {
            // The record is gone, so its row goes too; the selection is dropped because the
            // positions after it have moved.
            SupprimerLigneSuivi(ligne->NumeroSuivi);
            if (l) l->ViderSelection();
            DefinirLignesCellulesSuivis(l);
            RepeindreCellulesSuivis(l);
            return true;
        }
    }
    // Brings the row's snapshot up to date with the record just written.
    ActualiserLigneSuivi(ligne->NumeroSuivi);
    return true;
}

void ProposerAnnulationPositionCellulesSuivis(uint32_t position, bool demander) {
    const auto ligne = LigneSuiviALaPosition(position);
    // Missed meals carry no planned letter here and leave at once, so callers need not test the
    // kind.
    if (!ligne || (ligne->Genre != kSuiviAbsence && ligne->Genre != kSuiviRetard)) return;
    SurFaitCellulesSuivis fait(*ligne);
    if (!fait.ok) return;
    const bool absence = ligne->Genre == kSuiviAbsence;
    // No letter planned: nothing to ask and nothing to clear.
    if ((absence ? AbsenceCourante().LettreType : RetardCourant().LettreType) == 0) return;
    if (demander) {
        // the letter templates' table has no labels to read yet: the name is left out of the question
        const std::string texte = TraduireCle("EcnAffListeSuivisParEleveUnCourrier") + " " +
                                  TraduireCle(absence ? "EcnAffListeSuivisParEleveEstProgramme" : "EcnAffListeSuivisParEleveEstProgrammeRetard");
        // The letter is withdrawn only on an explicit No; Yes, or closing the box another way,
        // leaves it planned.
        if (AfficherMessage(true, texte, "", gmConfirmation, mbOui | mbNon) != mrNo) return;
    }
    if (absence) {
        // Template and due date go together, so that no due date remains without a letter.
        AbsenceModifierLettreType(0);
        AbsenceModifierDateEcheance(0);
    } else {
        RetardModifierLettreType(0);
        RetardModifierDateEcheance(0);
    }
}

// ---------------------------------------------------------------- edit routines

enum class EditionCellulesSuivis { Date, Action, Agent, Interlocuteur, Commentaire };

// The chooser on an empty part, then, for a reception, the planned letter's question.
void RemplirPartieVideCellulesSuivis(TVyxCustomList* l, uint32_t position, bool envoi, uint32_t actionCourante) {
    // Stays false for a sending, so the question about the planned letter only follows a reply.
    bool reponse = false;
    // Exactly one of the two lists is offered, the one of the part clicked.
    if (AffecterPositionCellulesSuivis(l, position, envoi, !envoi, true, actionCourante, &reponse) && reponse)
        ProposerAnnulationPositionCellulesSuivis(position, true);
}

std::optional<std::string> SaisirTexteCellulesSuivis(TVyxCustomList* l, int col, int row, TypeToucheDeValidation& touche,
                                                     const std::string& depart, size_t longueur) {
    // Works on a copy of the starting text: an abandoned entry returns nothing at all, which
    // differs from an empty string, a valid entry that clears the field.
    std::string texte = depart;
    const TRect r = l->CalculerRectangleCellule(col, row);
    if (!SaisirTexteDansRectangle(l->Controle(), r, int(longueur), false, true, TesterToucheEntree, touche, texte, true))
        return std::nullopt;
    return CouperCellulesSuivis(texte, longueur);
}

void EditerCellulesSuivis(EditionCellulesSuivis genre, const std::string& nom, TVyxCustomList* l, int col, int row,
                          TypeToucheDeValidation& touche, bool& continuer) {
    // Set before the first return so that every way out reports the same answer.
    continuer = false;
    const bool modifiable = (l->VyxOptions() & AvecModification) && l->Editable;
    if (genre == EditionCellulesSuivis::Date && !modifiable) return;
    const uint32_t position = PositionDeRangeeCellulesSuivis(l, row);
    const auto ligne = position ? LigneSuiviALaPosition(position) : std::nullopt;
    if (!ligne) return;
    const bool envoi = EstColonneEnvoiSuivis(nom);
    // Only the sending's action is locked by a mail merge; the reply's action on the same row can
    // still be chosen. The test comes before the folding one and so leaves fact rows out.
    if (genre == EditionCellulesSuivis::Action && nom == "ColAction" && !EstLigneObjetSuivis(*ligne) && EnvoyeParPublipostageSuivis(*ligne)) {
        AfficherMessage(true, TraduireCle("EcnAffListeSuivisParEleveModificationPublipostageImpossible"), "", gmInformation, mbOK);
        return;
    }
    // On a fact row, a click in any of these columns folds or unfolds it; the cell's own meaning
    // applies only to follow-up rows.
    if (EstLigneObjetSuivis(*ligne)) {
        BasculerPositionCellulesSuivis(l, position);
        return;
    }
    // A row without a record can't be written, and the follow-ups of a settled fact are frozen.
    if (ligne->NumeroSuivi == 0 || LigneFaitRegle(*ligne)) return;
    // Taken before any dialog, so it tells what the part was before this edit.
    const bool vide = envoi ? EnvoiVideSuivis(*ligne) : ReponseVideSuivis(*ligne);
    const uint32_t actionPartie = envoi ? ligne->Action : ligne->ActionReponse;
    switch (genre) {
    case EditionCellulesSuivis::Date: {
        // An empty part gets no lone date: the action chooser fills action, date, contact and
        // staff member together.
        if (vide) {
            RemplirPartieVideCellulesSuivis(l, position, envoi, 0);
            break;
        }
        double date = envoi ? ligne->Date : ligne->DateReponse;
        // The entry is given the first and last day of the base's calendar as its limits.
        const CalendrierBase cal = LireCalendrier();
        const TRect r = l->CalculerRectangleCellule(col, row);
        if (!SaisirDateDansRectangle(l->Controle(), r, true, cal.PremierJour, cal.DernierJour, true, TesterToucheEntree, touche, date))
            break;
        SurSuiviCellulesSuivis suivi(*ligne);
        // A refused write skips the refresh, but the break still leads to the repaint after the
        // switch.
        if (!suivi.ok || !(envoi ? ModifierDateSuivi(date) : ModifierDateReponseSuivi(date))) break;
        ActualiserLigneSuivi(ligne->NumeroSuivi);
        // The position is looked up again by follow-up number after the refresh, instead of
        // reusing the one from before the change.
        SelectionnerSeuleCellulesSuivis(l, PositionLigneSuivi(ligne->NumeroSuivi));
        break;
    }
    case EditionCellulesSuivis::Action: {
        bool reponse = false;
        // The planned letter is questioned only for a first reply; changing the action of a reply
        // already there asks nothing.
        if (AffecterPositionCellulesSuivis(l, position, envoi, !envoi, true, actionPartie, &reponse) && reponse && vide)
            ProposerAnnulationPositionCellulesSuivis(position, true);
        break;
    }
    case EditionCellulesSuivis::Agent: {
        if (vide) {
            RemplirPartieVideCellulesSuivis(l, position, envoi, 0);
            break;
        }
        const uint32_t agent = OrientationEcrans.ChoisirAgentSuivi(l->Controle());
        // 0 means nobody was chosen, and the former staff member stays.
        if (agent == 0) break;
        SurSuiviCellulesSuivis suivi(*ligne);
        if (suivi.ok && (envoi ? ModifierAgentSuivi(agent) : ModifierAgentReponseSuivi(agent))) ActualiserLigneSuivi(ligne->NumeroSuivi);
        break;
    }
    case EditionCellulesSuivis::Interlocuteur: {
        if (vide) {
            RemplirPartieVideCellulesSuivis(l, position, envoi, 0);
            break;
        }
        const std::string actuel = (envoi ? ligne->Interlocuteur : ligne->InterlocuteurReponse).Texte();
        std::optional<std::string> nouveau;
        // Without guardians there is nothing to choose from, so the text is typed directly in the
        // cell.
        if (!EleveAResponsablesCellulesSuivis(ligne->Eleve)) {
            nouveau = SaisirTexteCellulesSuivis(l, col, row, touche, actuel, kLongueurInterlocuteurCellulesSuivis);
        } else {
            std::string texte;
            const int rang = OrientationEcrans.ChoisirResponsableSuivi(l->Controle(), ligne->Eleve, texte);
            // Rank 1 asks for free typing, a higher rank uses the name returned, and 0 or less
            // changes nothing. With rank 3 and a name of 26 characters stored one per element, the
            // first 20 are kept.
            if (rang == 1) nouveau = SaisirTexteCellulesSuivis(l, col, row, touche, actuel, kLongueurInterlocuteurCellulesSuivis);
            else if (rang > 1) nouveau = CouperCellulesSuivis(texte, kLongueurInterlocuteurCellulesSuivis);
        }
        // Tests for an abandoned entry, not for an empty text, which is written and clears the
        // contact.
        if (!nouveau) break;
        SurSuiviCellulesSuivis suivi(*ligne);
        if (suivi.ok && (envoi ? ModifierInterlocuteurSuivi(*nouveau) : ModifierInterlocuteurReponseSuivi(*nouveau)))
            ActualiserLigneSuivi(ligne->NumeroSuivi);
        break;
    }
    case EditionCellulesSuivis::Commentaire: {
        // The comment belongs to the whole follow-up, so neither the sending nor the reply part is
        // tested for being empty.
        const auto texte = SaisirTexteCellulesSuivis(l, col, row, touche, ligne->Commentaire.Texte(), kLongueurCommentaireCellulesSuivis);
        if (!texte) break;
        SurSuiviCellulesSuivis suivi(*ligne);
        if (suivi.ok && ModifierCommentaireSuivi(*texte)) ActualiserLigneSuivi(ligne->NumeroSuivi);
        break;
    }
    }
    // Reached from each case, abandoned or not, to wipe what the entry or dialog left on the
    // cells.
    RepeindreCellulesSuivis(l);
}

// The settled flag of an object row's fact inverted; a fact now settled loses its planned letter.
void BasculerRegleCellulesSuivis(TVyxCustomList* l, int, int row, TypeToucheDeValidation&, bool& continuer) {
    continuer = false;
    const uint32_t position = PositionDeRangeeCellulesSuivis(l, row);
    const auto ligne = position ? LigneSuiviALaPosition(position) : std::nullopt;
    if (!ligne || !EstLigneObjetSuivis(*ligne)) return;
    bool regle = false;
    {
        // The block ends this guard before ProposerAnnulationPositionCellulesSuivis sets its own
        // on the same table; the new state is carried out in regle.
        SurFaitCellulesSuivis fait(*ligne);
        if (!fait.ok) return;
        bool change = false;
        if (ligne->Genre == kSuiviAbsence) {
            // Inverts what the record holds now rather than what the row showed, so a change made
            // since the list was built is taken into account.
            regle = AbsenceCourante().Regle == 0;
            change = AbsenceModifierReglement(regle);
        } else if (ligne->Genre == kSuiviRetard) {
            regle = RetardCourant().Regle == 0;
            change = RetardModifierReglement(regle);
        } else {
            regle = EnregistrementCourant<AbsenceRepas>(fait.table).Regle == 0;
            change = ModifierReglementAbsenceRepas(regle);
        }
        // A refused change must not cost the fact its planned letter.
        if (!change) return;
    }
    // Only a fact that has just become settled loses its letter, without a question; reopening it
    // does not bring the letter back.
    if (regle) ProposerAnnulationPositionCellulesSuivis(position, false);
    RepeindreCellulesSuivis(l);
}

void CliquerLettreCellulesSuivis(TVyxCustomList* l, int, int row, TypeToucheDeValidation&, bool& continuer) {
    continuer = false;
    // Folding from the letter column needs a list open to changes.
    if (!((l->VyxOptions() & AvecModification) && l->Editable)) return;
    const uint32_t position = PositionDeRangeeCellulesSuivis(l, row);
    const auto ligne = position ? LigneSuiviALaPosition(position) : std::nullopt;
    // Follow-up rows ignore the click; only the row of a fact reacts.
    if (ligne && EstLigneObjetSuivis(*ligne)) BasculerPositionCellulesSuivis(l, position);
}

TEditionColonne EditionCellulesSuivisDe(const std::string& nom, bool lettreCliquable) {
    // The name is captured by value because the routine is kept by the column and runs long after
    // this function has returned.
    auto edition = [nom](EditionCellulesSuivis genre) -> TEditionColonne {
        return [nom, genre](TVyxCustomList* l, int col, int row, TypeToucheDeValidation& touche, bool& continuer) {
            EditerCellulesSuivis(genre, nom, l, col, row, touche, continuer);
        };
    };
    if (nom == "ColDate" || nom == "ColDateReponse") return edition(EditionCellulesSuivis::Date);
    if (nom == "ColAction" || nom == "ColActionReponse") return edition(EditionCellulesSuivis::Action);
    if (nom == "ColAgent" || nom == "ColAgentReponse") return edition(EditionCellulesSuivis::Agent);
    if (nom == "ColInterlocuteur" || nom == "ColInterlocuteurReponse") return edition(EditionCellulesSuivis::Interlocuteur);
    if (nom == "ColCommentaire") return edition(EditionCellulesSuivis::Commentaire);
    if (nom == "ColRA") return BasculerRegleCellulesSuivis;
    if (nom == "ColLettre" && lettreCliquable) return CliquerLettreCellulesSuivis;
    // An empty function leaves the column without an edit routine, as for ColNom or ColClasse.
    return {};
}

// Turns a column name into a sort criterion; a name it does not know gives 0.
uint8_t CritereTriCellulesSuivis(const std::string& nom, bool premier) {
    if (nom == "ColNom") return kTriSuivisEleve;
    if (nom == "ColClasse") return kTriSuivisClasse;
    // the day criterion sorts by the fact's day only as first key; as second, the date does
    if (nom == "ColDate") return premier ? kTriSuivisJour : kTriSuivisDate;
    return 0;
}

// ---------------------------------------------------------------- creating follow-ups

struct ChoixCreationCellulesSuivis {
    // False stands for a sending; the two sides are never created by the same choice.
    bool Reception = false;
    uint32_t Action = 0;
    uint32_t Agent = 0;             // 0: the row's or the connected user's
    // Needed because 0 is ambiguous: with the flag set, 0 means the dialog left the staff member
    // out, and the connected user must not be put in its place.
    bool AgentDuChoix = false;      // the dialog's staff member, whatever it is
    std::string Interlocuteur;
    // The same distinction for the contact: an empty text from the dialog stays empty instead of
    // becoming guardian 1.
    bool InterlocuteurDuChoix = false;
    std::string Commentaire;
};

} // namespace

void DefinirListeSuivisEnFace(TVyxSortedStringList* liste, std::function<void()> reconstruire, TDessinColonne dessinerObjet,
                              bool colorerRegleParGenre) {
    // The values follow the declaration order of the structure's fields; moving a field means
    // moving its value here. Any earlier registration is replaced.
    enFaceCellulesSuivis = {liste, std::move(reconstruire), std::move(dessinerObjet), colorerRegleParGenre};
    SurveillerPressionsCellulesSuivis(liste);
}
void OublierListeSuivisEnFace(TVyxSortedStringList* liste) {
    // Only the registered list can end the registration, so a list closing late does not erase the
    // one that took its place.
    if (enFaceCellulesSuivis.liste == liste) enFaceCellulesSuivis = {};
}
TVyxSortedStringList* ListeSuivisEnFace() { return enFaceCellulesSuivis.liste; }

int AjouterColonneSuivi(TVyxSortedStringList* liste, const std::string& nom, int largeur, TDessinColonne titre,
                        const std::string& hint, bool lettreCliquable) {
    SurveillerPressionsCellulesSuivis(liste);
    // The drawing and editing routines carry the column's name rather than its number, so they
    // still find their data if the columns are moved.
    return liste->AjouterColonne(
        nom, largeur, std::move(titre), {},
        [nom](TVyxCustomList* l, int col, int row, TRect& r, TListVyxDrawState etat) { DessinerCelluleCellulesSuivis(nom, l, col, row, r, etat); },
        EditionCellulesSuivisDe(nom, lettreCliquable), hint);
}

void DefinirLignesListeSuivis(TVyxSortedStringList* liste, const std::string& colonneTri1, const std::string& colonneTri2) {
    if (!liste) return;
    const std::string c1 = CouperCellulesSuivis(colonneTri1, 30), c2 = CouperCellulesSuivis(colonneTri2, 30);
    DefinirLignesCellulesSuivis(liste->Liste);
    // Both names are needed, otherwise the order is left alone. ColDate then ColNom sorts by day,
    // then pupil; ColNom then ColDate sorts by pupil, then date.
    if (!c1.empty() && !c2.empty()) TrierLignesSuivis(CritereTriCellulesSuivis(c1, true), CritereTriCellulesSuivis(c2, false));
    liste->Invalidate();
}

void DessinerCelluleObjetSuivi(TVyxCustomList* liste, int col, int row, TRect& rect, TListVyxDrawState etat) {
    // The inner grids are compared, since drawing receives the grid and not the sorted list; a
    // list other than the registered one gets the standard drawing.
    if (enFaceCellulesSuivis.dessinerObjet && enFaceCellulesSuivis.liste && enFaceCellulesSuivis.liste->Liste == liste)
        enFaceCellulesSuivis.dessinerObjet(liste, col, row, rect, etat);
    else DessinerCelluleObjetSuiviEleve(liste, col, row, rect, etat);
}

void DessinerImageAjoutSuivi(TCanvas& c, int x, int milieu) {
    const QImage ajout = ImageAjoutCellulesSuivis();
    // milieu is the vertical centre: for 30, the picture of 16 starts at 22.
    c.Draw(x, milieu - ajout.height() / 2, ajout);
}

void DessinerImageDeploiementSuivi(TCanvas& c, int x, int milieu, uint8_t genre, bool deploye) {
    const QImage image = ImageDeploiementCellulesSuivis(genre, deploye);
    c.Draw(x, milieu - image.height() / 2, image);
}

// Standard drawing of a fact's row: background, add mark, expansion box, then the text.
void DessinerCelluleObjetSuiviEleve(TVyxCustomList* l, int col, int row, TRect& r, TListVyxDrawState etat) {
    TCanvas& c = l->Canvas();
    const uint32_t position = PositionDeRangeeCellulesSuivis(l, row);
    const auto ligne = position ? LigneSuiviALaPosition(position) : std::nullopt;
    const bool choisie = etat & gdSelected;
    // each cell draws the whole row over the grid lines drawn before it, so that the fact's text reads
    // as one; the settled mark's cell, drawn after, draws itself again
    const TRect rangee = ligne ? RangeeCellulesSuivis(l, col, r) : r;
    c.Brush.Color = choisie ? clHighlight : (ligne ? TColor(CouleurGenreCellulesSuivis(ligne->Genre)) : clWhite);
    c.FillRect(rangee);
    if (!ligne) return;
    SurSuiviCellulesSuivis suivi(ligne->NumeroSuivi);
    c.Font.SetStyle(fsBold);
    c.Font.SetColor(choisie ? clHighlightText : clBlack);
    const int milieu = r.Top + r.Height() / 2;
    // The mark is placed from the left of the whole row, whichever cell is being drawn, so it
    // falls where the click handler looks for it. Without the right to change follow-ups it is not
    // shown.
    if (PeutModifierSuivis()) DessinerImageAjoutSuivi(c, rangee.Left + 1, milieu);
    if (!LigneFaitAUnSeulSuivi(*ligne)) DessinerImageDeploiementSuivi(c, rangee.Left + 20, milieu, ligne->Genre, ligne->Deploye != 0);
    TRect texte = rangee;
    // The text begins past both pictures, 16 wide each at 1 and 20, and keeps that place when one
    // is missing so that the rows stay aligned.
    texte.Left += 40;
    // The pupil's name is added only when several pupils are shown; with a single one it would be
    // repeated on each row.
    DessinerTexteCellule(c, texte, 0, 2, TexteObjetCellulesSuivis(*ligne, ElevesCourants().size() > 1), kFormatCellulesSuivis);
}

void BasculerDeploiementSuivi(TVyxSortedStringList* liste) {
    if (!liste) return;
    BasculerPositionCellulesSuivis(liste->Liste, PositionCouranteCellulesSuivis(liste));
}

// Creates one follow-up for each distinct fact among the selected rows, with a single choice of
// action for them all. The user is asked before anything is written, so cancelling leaves the base
// unchanged.
bool CreerActionsSuivi(TVyxSortedStringList* liste) {
    if (!liste || !UniteSuivis().Table()) return false;
    std::vector<uint32_t> positions;
    for (int i = 1; i <= liste->NombreLignesSelectionnees(); ++i) positions.push_back(uint32_t(liste->LigneSelectionnee(i)));
    if (positions.empty()) return false;
    // The rows are copied before the dialogs and the writes, which may change the shared rows and
    // make the positions stale.
    std::vector<LigneSuivi> lignes;
    for (uint32_t p : positions)
        if (const auto l = LigneSuiviALaPosition(p)) lignes.push_back(*l);
    if (lignes.empty()) return false;

    ChoixCreationCellulesSuivis choix;
    QWidget* ancre = AncreCellulesSuivis(liste->Liste);
    // One row needs only the action, the rest being deduced below; several rows open the full
    // dialog, whose staff member, contact and comment apply to all.
    if (positions.size() < 2) {
        ActionSuiviChoisie a;
        // Action 0, which removes a reply when editing, has no meaning for a new follow-up and
        // counts as a cancellation.
        if (!ChoisirActionSuivi(ancre, true, true, 0, a) || a.Action == 0) return false;
        choix.Reception = a.Reception;
        choix.Action = a.Action;
    } else {
        DemandeActionSuivi d;
        d.Ancre = ancre;
        d.Envoi = d.Reception = true;
        // Guardians can be offered only when one pupil is shown, because the contact chosen is
        // written on each follow-up created.
        d.AvecResponsables = ElevesCourants().size() == 1;
        d.Eleve = d.AvecResponsables ? ElevesCourants().front() : 0;
        ChoixActionSuivi s;
        if (!SaisirActionDeSuivi(d, s) || !s.AvecAction || s.Action == 0) return false;
        choix.Reception = s.Reception;
        choix.Action = s.Action;
        choix.Agent = s.Agent;
        choix.AgentDuChoix = true;
        choix.Interlocuteur = CouperCellulesSuivis(s.Interlocuteur, kLongueurInterlocuteurCellulesSuivis);
        choix.InterlocuteurDuChoix = true;
        choix.Commentaire = CouperCellulesSuivis(s.Commentaire, kLongueurCommentaireCellulesSuivis);
    }

    TTableStockage* ts = UniteSuivis().Table();
    // Each creation leaves the table on the new record; the guard brings it back once the loop is
    // over.
    TPositionSauvee gardeSuivis(ts);
    const uint32_t agentUtilisateur = AgentUtilisateurCellulesSuivis();
    bool cree = false;
    std::set<std::pair<uint8_t, uint32_t>> faits;
    for (const LigneSuivi& l : lignes) {
        // an action row takes no new follow-up; a row added for one stands for its fact
        if (!EstLigneObjetSuivis(l) && l.NumeroSuivi != 0) continue;
        // Settled absences and latenesses are passed over without a message, so a mixed selection
        // still serves the others.
        if ((l.Genre == kSuiviAbsence || l.Genre == kSuiviRetard) && LigneFaitRegle(l)) continue;
        // The key joins kind and number, because an absence 12 and a lateness 12 are different
        // facts. Two selected rows of absence 12 give one follow-up, the second insertion failing.
        if (!faits.insert({l.Genre, l.NumeroFait}).second) continue;
        Suivi s;
        SuiviVider(s);
        s.Genre = l.Genre;
        s.Reference = l.NumeroFait;
        const double maintenant = double(Maintenant());
        if (choix.Reception) {
            s.ActionReception = choix.Action;
            s.DateReception = maintenant;
        } else {
            s.ActionEnvoi = choix.Action;
            s.DateEnvoi = maintenant;
        }
        cree = CreerSuivi(s);
        // The changes below act on the current record, so a failed creation must leave here, or
        // they would fall on another follow-up.
        if (!cree) continue;
        // Read while the new record is still current, before the calls that follow.
        const uint32_t numero = StockageNumeroRecordCourant(ts);
        const uint32_t agentLigne = choix.Reception ? l.AgentReponse : l.Agent;
        // Order of preference: the dialog's staff member even if 0, then the one on the row for
        // the same part, then the connected user.
        const uint32_t agent = choix.AgentDuChoix ? choix.Agent : (agentLigne ? agentLigne : agentUtilisateur);
        const std::string interlocuteur = choix.InterlocuteurDuChoix ? choix.Interlocuteur : NomResponsable1CellulesSuivis(l.Eleve);
        if (!choix.Commentaire.empty()) ModifierCommentaireSuivi(choix.Commentaire);
        if (choix.Reception) {
            if (agent) ModifierAgentReponseSuivi(agent);
            if (!interlocuteur.empty()) ModifierInterlocuteurReponseSuivi(interlocuteur);
        } else {
            if (agent) ModifierAgentSuivi(agent);
            if (!interlocuteur.empty()) ModifierInterlocuteurSuivi(interlocuteur);
        }
        // a row added for the new follow-up becomes its row
        if (l.NumeroSuivi == 0) AttribuerLigneNouveauSuivi(l.NumeroSousLigne, numero);
    }
    return cree;
}

void CliquerListeSuivis(TVyxSortedStringList* liste) {
    if (!liste || !liste->Liste) return;
    // Takes the pointer's place at the moment of the call and converts it to the client's
    // coordinates, which the other overload expects.
    const QPoint p = liste->Liste->Client()->mapFromGlobal(QCursor::pos());
    CliquerListeSuivis(liste, p.x(), p.y());
}

void CliquerListeSuivis(TVyxSortedStringList* liste, int x, int) {
    // Read and cleared before any other test, so that a press which ended an entry silences one
    // click and no more.
    const bool finie = pressionAFiniSaisieCellulesSuivis;
    pressionAFiniSaisieCellulesSuivis = false;
    if (finie || !liste || !liste->Liste) return;
    TVyxCustomList* l = liste->Liste;
    // the release of the double click that opened an entry comes while it is typed: it is left alone
    if (l->EditionEnCours() || TesterSaisieEnCours()) return;
    if (liste->NombreLignesSelectionnees() == 0) return;
    const uint32_t position = uint32_t(std::max(0, liste->LigneSelectionnee(1)));
    const auto ligne = LigneSuiviALaPosition(position);
    if (!ligne || !PeutModifierSuivis() || !EstLigneObjetSuivis(*ligne)) return;
    // Both ends count: x of 1 and 18 add a follow-up, 0 and 19 do nothing.
    if (x < kAjoutDebutCellulesSuivis || x > kAjoutFinCellulesSuivis) return;
    // The refusal is explained to the user here, whereas CreerActionsSuivi passes over such a fact
    // in silence.
    if ((ligne->Genre == kSuiviAbsence || ligne->Genre == kSuiviRetard) && LigneFaitRegle(*ligne)) {
        AfficherMessage(true, TraduireCle("EcnAffListeSuivisParEleveAjoutImpossible"), "", gmInformation, mbOK);
        return;
    }
    bool deploye = false;
    {
        SurSuiviCellulesSuivis tete(ligne->PremierSuivi);
        // True only if this click opened the fact, whose expanded state is read from its first
        // follow-up; a fact already open must not be closed on cancelling.
        deploye = tete.ok && SuiviCourant().Deploye == 0 && ModifierDeploiementSuivi(true);
    }
    // The added row has no follow-up number yet, so this sub-row number is what finds it again, to
    // receive the new follow-up or to be removed.
    constexpr uint32_t kSousLigneClic = 1;
    const uint32_t nouvelle = AjouterLigneNouveauSuivi(position, kSousLigneClic);
    if (nouvelle == 0) return;
    DefinirLignesCellulesSuivis(l);
    // The selection is what passes the new row to CreerActionsSuivi, which works on the selected
    // rows.
    SelectionnerSeuleCellulesSuivis(l, nouvelle);
    RepeindreCellulesSuivis(l);
    if (CreerActionsSuivi(liste)) {
        ActualiserVueCourante(false, 0);
        return;
    }
    // Nothing was created: the waiting row is taken out by its sub-row number, its follow-up
    // number being 0.
    SupprimerLigneSuivi(0, kSousLigneClic);
    // cancelled: the fact closed again, as its rows still show it; left open, the next click on it
    // would close what shows closed
    if (deploye) {
        SurSuiviCellulesSuivis tete(ligne->PremierSuivi);
        if (tete.ok) ModifierDeploiementSuivi(false);
    }
    DefinirLignesCellulesSuivis(l);
    SelectionnerSeuleCellulesSuivis(l, PositionLigneSuivi(ligne->NumeroSuivi));
    RepeindreCellulesSuivis(l);
}

// Gives the full text of a cell for its hint and hands the column's name back through nomColonne,
// which is set even when the row does not exist.
std::string TexteCelluleSuivi(TVyxSortedStringList* liste, int colonne, int rang, std::string& nomColonne) {
    nomColonne = liste ? liste->LireNomColonneAffichee(colonne) : std::string();
    const auto ligne = rang > 0 ? LigneSuiviALaPosition(uint32_t(rang)) : std::nullopt;
    if (!ligne) return {};
    if (nomColonne == "ColNom") {
        std::string nom;
        LireNomPrenomEleve(ligne->Eleve, nom);
        return nom + std::string(11, ' ');
    }
    if (nomColonne == "ColClasse") {
        std::string classes;
        const CalendrierBase cal = LireCalendrier();
        // The classes are those of the base's whole calendar, not only of the day of the fact.
        LireClassesEleveEntreDates(ligne->Eleve, classes, cal.PremierJour, cal.DernierJour);
        return classes;
    }
    // The cell shows a picture or a short text, so the hint gives the action's full label.
    if (nomColonne == "ColAction" || nomColonne == "ColActionReponse")
        return LibelleActionCellulesSuivis(nomColonne == "ColAction" ? ligne->Action : ligne->ActionReponse) + std::string(8, ' ');
    if (nomColonne == "ColAgent" || nomColonne == "ColAgentReponse") {
        const uint32_t agent = nomColonne == "ColAgent" ? ligne->Agent : ligne->AgentReponse;
        std::string nom;
        // The staff member is checked first, so one no longer in the base leaves the hint empty.
        if (agent && AgentExiste(agent)) FormaterNomAgent(agent, 2, false, false, nom);
        return nom;
    }
    // a date is never wider than its cell: no hint
    if (nomColonne == "ColDate" || nomColonne == "ColDateReponse") return {};
    return TexteCelluleSuivi(*ligne, nomColonne);
}

void SurvolerListeSuivis(TVyxSortedStringList* liste, TShiftState shift, int x, int y) {
    if (!liste || !liste->Liste) return;
    TVyxCustomList* l = liste->Liste;
    // Cursor and hint are reset before any test, so those of the previous cell do not remain when
    // nothing applies here.
    l->SetCursor(crDefault);
    l->SetHint("");
    TInfosDessin infos;
    l->CalculerInfosDessin(infos);
    const TListCoord c = l->CalculerCelluleDuPoint(x, y, infos);
    // A negative column means the pointer is outside the cells; title rows give position 0 as
    // well.
    const uint32_t position = c.X >= 0 ? PositionDeRangeeCellulesSuivis(l, c.Y) : 0;
    const auto ligne = position ? LigneSuiviALaPosition(position) : std::nullopt;
    auto texteCellule = [liste](int colonne, int rang, std::string& nom) {
        liste->Liste->SetHint(TexteCelluleSuivi(liste, colonne, rang, nom));
    };
    if (!ligne) return;
    if (!EstLigneObjetSuivis(*ligne)) {
        AfficherInfoFantomeListeTriee(liste, shift, x, y, texteCellule);
        return;
    }
    // On a fact row only the first column reacts, as it holds the add mark and the expansion box.
    if (c.X != 0) return;
    // Up to 16 the hand announces the add mark; from 17 on the pointer stands for folding, or for
    // the plain text when there is a single follow-up.
    if (x <= kSurvolAjoutCellulesSuivis) {
        l->SetCursor(crHandPoint);
        l->SetHint(TraduireCle("EcnAffListeSuivisParEleveHintAjouterSuivi"));
    } else if (LigneFaitAUnSeulSuivi(*ligne)) {
        AfficherInfoFantomeListeTriee(liste, shift, x, y, texteCellule);
    } else {
        std::string nom;
        LireNomPrenomEleve(ligne->Eleve, nom);
        l->SetCursor(kCurseurDeploiementCellulesSuivis);
        l->SetHint(" " + TraduireCle("EcnAffListeSuivisParEleveHintDeployer") + " " + TraduireCle("EcnAffListeSuivisParEleveHintDe") + " " +
                   nom + std::string(11, ' '));
    }
}

// Adds to the text it receives and leaves it as it was when there is no selection, no row or no
// fact.
void TexteInfoFantomeSuivi(TVyxSortedStringList* liste, std::string& texte) {
    if (!liste || liste->NombreLignesSelectionnees() == 0) return;
    const auto ligne = LigneSuiviALaPosition(uint32_t(std::max(0, liste->LigneSelectionnee(1))));
    if (!ligne) return;
    // A missing date is stored as 0 and gives an empty text instead of the calendar's origin.
    auto date = [](double d) { return d > 0 ? DateEnTexteCourt(TDateTime(d)) : std::string(); };
    if (EstLigneObjetSuivis(*ligne)) {
        SurFaitCellulesSuivis fait(*ligne);
        if (!fait.ok) return;
        // Absences and latenesses add their dates; a missed meal adds nothing.
        if (ligne->Genre == kSuiviAbsence) {
            std::string jours;
            TexteDatesAbsenceCouranteCourt(jours);
            texte += TraduireCle("EcnAffListeSuivisParEleveSuiviAbsenceDu") + " " + jours;
        } else if (ligne->Genre == kSuiviRetard) {
            texte += TraduireCle("EcnAffListeSuivisParEleveSuiviRetardDu") + TexteJourEtDateAbsRet(ConvertirPlaceEnDate(RetardCourant().Place));
        }
        return;
    }
    if (ligne->Action != 0) {
        // The cut covers the label and its dash but not the date: a label of 30 loses its end and
        // the dash, while the date still appears in full.
        texte += CouperCellulesSuivis(LibelleActionCellulesSuivis(ligne->Action) + " - ", 28) + date(ligne->Date);
        return;
    }
    // The reply is described only when the follow-up has no sending action.
    texte += TraduireCle("EcnAffListeSuivisParEleveReponse") + " : " + LibelleActionCellulesSuivis(ligne->ActionReponse) + " - " +
             date(ligne->DateReponse);
}

void SupprimerSuiviSelectionne(TVyxSortedStringList* liste) {
    // Ending the entry comes first in the condition, so it is done whatever the list holds; when
    // it answers true, the deletion stops there.
    if (TerminerSaisieEnCours(false) || !liste || !liste->Liste || liste->NombreLignesSelectionnees() == 0) return;
    // the grid hands its Delete key over whatever its options: a list that offers no deletion
    // (consultation, no right to enter absences) asks nothing
    if (!(liste->Liste->VyxOptions() & AvecSuppression) || !liste->Liste->Editable) return;
    const auto ligne = LigneSuiviALaPosition(uint32_t(std::max(0, liste->LigneSelectionnee(1))));
    if (!ligne) return;
    if (EstLigneObjetSuivis(*ligne)) {
        AfficherMessage(true, TraduireCle("EcnAffListeSuivisParEleveSuppressionDossierImpossible"), "", gmInformation, mbOK);
        return;
    }
    // A row still waiting for its follow-up has nothing in the base to delete.
    if (ligne->NumeroSuivi == 0) return;
    // Only an explicit Yes goes on; closing the question keeps the follow-up.
    if (AfficherMessage(true, TraduireCle("EcnAffListeSuivisParEleveVoulezVousSupprimer"), "", gmConfirmation, mbOui | mbNon) != mrYes)
        return;
    {
        // The block releases the table before the rows are rebuilt, which may have to move through
        // it.
        SurSuiviCellulesSuivis suivi(*ligne);
        if (!suivi.ok) return;
        // gone already from the base (another station deleted it first): what was asked is done
        SupprimerSuivi();
    }
    liste->ViderSelection();
    // The registered list is rebuilt in full when it gave a way to do so; any other list just
    // loses the one row.
    if (enFaceCellulesSuivis.liste == liste && enFaceCellulesSuivis.reconstruire) {
        PatienterPendantProcedure(TraduireCle("TvlConstTraitementEnCours"), enFaceCellulesSuivis.reconstruire);
    } else {
        SupprimerLigneSuivi(ligne->NumeroSuivi);
    }
    // Set after either path, since both change the number of shared rows.
    DefinirLignesCellulesSuivis(liste->Liste);
    liste->Invalidate();
    ActualiserVueCourante(false, 0);
}

void InitialiserCellulesSuivis() { pressionAFiniSaisieCellulesSuivis = false; }
void FinaliserCellulesSuivis() {
    // Drops the stored functions as well as the pointer, which releases whatever they captured.
    enFaceCellulesSuivis = {};
    pressionAFiniSaisieCellulesSuivis = false;
}

} // namespace tvl
