// The roll-call list: its columns and cells drawn from the roll-call rows, the marks made on it with
// the mouse, the row buttons and the keys, and the one way those marks reach the school-life tables.
// Every mark goes through the tables' own rules; the pupil's row is then built again from the
// tables, so that it shows what they hold whether the mark was taken or refused.
#include "schoollife/rollcall/SaisieAbsRetParProf.h"

#include <QCursor>
#include <QEvent>
#include <QKeyEvent>
#include <QImage>
#include <QPainter>
#include <QToolTip>
#include <algorithm>
#include <array>
#include <cmath>
#include <map>

#include "controls/AdministrationPourEcrans.h"
#include "controls/MarquesGrille.h"
#include "lessons/TvlGrille.h"
#include "controls/VclDessin.h"
#include "controls/VclDialogue.h"
#include "foundation/DateHeure.h"
#include "foundation/LongSet.h"
#include "objectdb/Traduction.h"
#include "platform/windows/CodePages.h"
#include "recordstore/Stockage.h"
#include "schoollife/absence/GrilleAbsencesEcran.h"
#include "schoollife/absence/SaisiePassageInfirmerie.h"
#include "schoollife/rollcall/EtatAppel.h"
#include "schoollife/rollcall/ImagesAppel.h"
#include "schoollife/rollcall/JourEleve.h"
#include "schoollife/rollcall/LignesAppel.h"
#include "tables/emploidutemps/TvlCours.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/utilisateurs/ConnexionEnseignant.h"
#include "tables/viescolaire/ExclusionsCours.h"
#include "tables/viescolaire/GrilleAbsences.h"
#include "tables/temps/LibellesHeures.h"
#include "tables/temps/PlacesHoraires.h"
#include "tables/viescolaire/ReglesAbsences.h"
#include "tables/viescolaire/TextesPunitions.h"
#include "tables/viescolaire/TvlAbsence.h"
#include "tables/viescolaire/TvlOrdresPassageInfirmerie.h"
#include "tables/viescolaire/TvlPassageInfirmerie.h"
#include "tables/viescolaire/TvlRetard.h"

namespace tvl {

namespace {

// Red goes in the low byte: Rvb(255, 204, 102) is 0x66CCFF.
constexpr vcl::TColor Rvb(int r, int g, int b) { return vcl::TColor(r | (g << 8) | (b << 16)); }

constexpr int kHauteurTitreAppel = 40;
constexpr int kLargeurNomAppel = 180;
constexpr int kLargeurMinCreneauAppel = 26;
constexpr int kLargeurMargeAppel = 20;
constexpr int kCoteBoutonLigneAppel = 16;
// The mouse points a little above the hot spot of the entry cursors.
constexpr int kDecalageSourisAppel = 5;

// The marks' colours go in pairs, a duller one for slots outside the roll-call range and a
// brighter one for those inside.
constexpr vcl::TColor kFondHorsPlageAppel = Rvb(225, 225, 225);
constexpr vcl::TColor kAbsenceHorsPlageAppel = Rvb(187, 173, 144);
constexpr vcl::TColor kAbsenceDansPlageAppel = Rvb(255, 204, 102);
constexpr vcl::TColor kRetardHorsPlageAppel = Rvb(45, 22, 134);
constexpr vcl::TColor kRetardDansPlageAppel = Rvb(64, 32, 192);
constexpr vcl::TColor kExclusionHorsPlageAppel = Rvb(133, 27, 0);
constexpr vcl::TColor kExclusionDansPlageAppel = Rvb(255, 51, 0);
constexpr vcl::TColor kInfirmerieHorsPlageAppel = Rvb(0, 85, 28);
constexpr vcl::TColor kInfirmerieDansPlageAppel = Rvb(0, 153, 51);

// The program's cursors of the entry modes (loaded at start-up from the cursor resources).
constexpr vcl::TCursor kCurseursModesAppel[4] = {12, 13, 14, 27};

// The one source of the present time for the tests here; the hook, when set, takes the place of
// the system clock.
double MaintenantAppel() { return AujourdhuiPeriodes ? AujourdhuiPeriodes() : double(Maintenant()); }
// The whole part of a date is its day and the fraction its time, so both sides are cut to the day.
bool JourAppelAujourdhui() { return std::floor(MaintenantAppel()) == std::floor(EtatAppel().Jour); }
bool PersonnelAppel() { return !ModeEnseignant(); }
bool ModificationAppel() { return AdministrationEcrans.AccesModification(); }

// Limite is the first slot after the range: with Premier 3 and Limite 6, slots 3, 4 and 5 are
// inside. Code that needs the last slot takes Limite - 1.
bool DansPlageAppel(int32_t s) { return s >= EtatAppel().Premier && s < EtatAppel().Limite; }
bool CreneauOuvreAppel(int32_t s) { return JourOuvreAppel() >= 0 && !EstDemiJourneeNonOuvree(PlaceSemaineAppel(s)); }
uint32_t PlaceAppel(int32_t s) { return ConvertirPlaceSemaineEnPlace(PlaceSemaineAppel(s), EtatAppel().Semaine); }

// The slot of the present time on the roll-call day, 0 on another day.
int32_t CreneauPresentAppel() {
    // Slot 0 lies below a range that starts at 1 or later, so on another day DansPlageAppel
    // refuses the result. Today, with the day starting at place 40 and the present in place 43, it
    // is slot 4.
    if (!JourAppelAujourdhui()) return 0;
    const uint32_t debut = ConvertirDateEnPlace(std::floor(EtatAppel().Jour));
    const uint32_t maintenant = ConvertirDateHeureEnPlaceContenante(MaintenantAppel());
    return maintenant < debut ? 0 : int32_t(maintenant - debut) + 1;
}

// The row's last absent slot, 0 when none.
int32_t DernierCreneauAbsentAppel(const LigneAppel& l) { return l.CreneauxAbsence.empty() ? 0 : l.CreneauxAbsence.back(); }

// On success the pupils table is left on this pupil, which the calls that take no pupil number
// rely on. Callers here save the table's position beforehand.
bool AllerEleveAppel(uint32_t eleve) { return UniteEleves().Table() && eleve && StockageAllerAuRecord(UniteEleves().Table(), eleve); }
bool AllerAbsenceAppel(uint32_t absence) {
    return UniteAbsences().Table() && absence && StockageAllerAuRecord(UniteAbsences().Table(), absence);
}

void InformerAppel(const char* cle) { AfficherMessage(true, TraduireCle(cle), "", gmInformation, mbOK); }

// The start label of a slot (n from 0; n = P the end of the last), empty where the hour grid shows none.
std::string LibelleCreneauAppel(int32_t n) {
    const GrilleLibelles g = GrilleCourante();
    if (!g.Debut || n < 0 || size_t(n) >= g.Debut->size() || !HeurePleine((*g.Debut)[size_t(n)])) return {};
    std::string texte;
    RecupererLibelleHeureDebut(n, texte);
    return texte;
}

// ---- Pictures of the cells

// The pictures are kept once made.
const QImage& ImageListeAppel(const char* nom) {
    // References handed out stay valid because a std::map does not move its elements when others
    // are added.
    static std::map<std::string, QImage> images;
    auto it = images.find(nom);
    if (it == images.end()) it = images.emplace(nom, ImageAppel(nom).toImage()).first;
    return it->second;
}
const QImage& IconeExclusionAppel(bool dansPlage) { return ImageListeAppel(dansPlage ? "ExclusionDansPlage" : "ExclusionHorsPlage"); }
const QImage& IconeInfirmerieAppel(bool dansPlage) { return ImageListeAppel(dansPlage ? "InfirmerieDansPlage" : "InfirmerieHorsPlage"); }
const QImage& IconeOuvertureAppel(bool ouverte) { return ImageListeAppel(ouverte ? "OUVERTE" : "FERME"); }
// At least 14 pixels, so that a narrow or missing picture still leaves a zone to click. Drawing,
// cursor and press use this same width.
int LargeurIconeOuvertureAppel() { return std::max(IconeOuvertureAppel(true).width(), 14); }

// The padlock over slot s: the row's last absent slot, covered by its latest absence, which has
// started by now; shown on today's roll call, on another day only when the absence is open or ended
// before today.
bool IconeOuvertureVisibleAppel(const LigneAppel& l, int32_t s) {
    if (s == 0 || s != DernierCreneauAbsentAppel(l) || l.DerniereAbsence == 0) return false;
    // The size test comes first because a blank row has an empty list. The last absent slot may
    // also belong to another absence, or to none while a drag is adding slots.
    if (size_t(s) >= l.AbsenceParCreneau.size() || l.AbsenceParCreneau[size_t(s)] != l.DerniereAbsence) return false;
    const auto absence = LireEnregistrement<Absence>(l.DerniereAbsence);
    const double maintenant = MaintenantAppel();
    if (!absence || absence->PlaceDebut >= ConvertirDateHeureEnPlace(maintenant)) return false;
    if (JourAppelAujourdhui() || l.DerniereAbsenceOuverte) return true;
    // On another day a closed absence qualifies only if its end lies before today's first place.
    return absence->PlaceFin < ConvertirDateEnPlace(std::floor(maintenant));
}

// The platform gives keypad keys the codes of the main keyboard: the list's filter tells them
// apart and hands them to the key handler under codes of their own.
constexpr uint16_t kToucheZeroPaveAppel = 0x60, kTouchePlusPaveAppel = 0x6B;

// fiche_ is borrowed, not owned. The filter itself belongs to the parent it is given.
class TouchesPaveAppel : public QObject {
public:
    TouchesPaveAppel(TFicheSaisieAbsRetParProf* fiche, QObject* parent) : QObject(parent), fiche_(fiche) {}
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::KeyPress) {
            auto* k = static_cast<QKeyEvent*>(e);
            uint16_t touche = !(k->modifiers() & Qt::KeypadModifier) ? 0
                              : k->key() == Qt::Key_0                 ? kToucheZeroPaveAppel
                              : k->key() == Qt::Key_Plus              ? kTouchePlusPaveAppel
                                                                      : 0;
            if (touche != 0) {
                // The handler receives the code by reference and sets it to 0 when it takes the
                // key. Returning true then ends the event here; a key left alone goes on through
                // the usual path.
                fiche_->ListeAbsenceEtRetardKeyDown(touche, vcl::ShiftState(k->modifiers()));
                if (touche == 0) return true;
            }
        }
        return QObject::eventFilter(o, e);
    }

private:
    TFicheSaisieAbsRetParProf* fiche_;
};

// One exclusion or visit mark by its piece: 2 a line through the middle, 1 the icon then a line to
// the right edge, 3 a line ending with a tick, 4 the icon (with line and tick when `complet`).
void DessinerMarqueAppel(vcl::TCanvas& c, const vcl::TRect& r, int32_t piece, vcl::TColor couleur, const QImage& icone,
                         int finTrait, bool complet, int decalageIcone) {
    const int milieu = (r.Top + r.Bottom) / 2;
    // The canvas is shared by the whole list, so the pen is copied here and put back at the end.
    const vcl::TPen avant = c.Pen;
    c.Pen.Color = couleur;
    c.Pen.Width = 2;
    c.Pen.Style = vcl::TPenStyle::psSolid;
    // decalageIcone pushes the icon to the right when another mark's icon already stands at the
    // start of the cell.
    const int xIcone = r.Left + 1 + decalageIcone, yIcone = milieu - icone.height() / 2;
    auto tick = [&](int x) {
        c.MoveTo(x, milieu - 4);
        c.LineTo(x, milieu + 5);
    };
    // Start and middle pieces run to the cell's right edge, and middle and end pieces begin at the
    // left one, so neighbouring cells join into one unbroken line. finTrait matters to the end
    // piece alone, and complet to the single piece alone.
    switch (piece) {
    case kPieceMilieu:
        c.MoveTo(r.Left, milieu);
        c.LineTo(r.Right, milieu);
        break;
    case kPieceDebut:
        c.Draw(xIcone, yIcone, icone);
        c.MoveTo(xIcone + icone.width(), milieu);
        c.LineTo(r.Right, milieu);
        break;
    case kPieceFin:
        c.MoveTo(r.Left, milieu);
        c.LineTo(finTrait, milieu);
        tick(finTrait);
        break;
    case kPieceSeule:
        c.Draw(xIcone, yIcone, icone);
        if (complet) {
            c.MoveTo(xIcone + icone.width(), milieu);
            c.LineTo(r.Right - 6, milieu);
            tick(r.Right - 6);
        }
        break;
    default: break;
    }
    c.Pen = avant;
}

void CelluleSourisAppel(TFicheSaisieAbsRetParProf& f, int x, int y, int32_t& colonne, int& ligne);
void BasculerOuvertureAppel(const LigneAppel& ligne, int32_t c);
void TerminerGlissementAppel(TFicheSaisieAbsRetParProf& f, bool modifier);
LigneAppel LigneCouranteAppel(const TFicheSaisieAbsRetParProf& f);
void ActualiserBoutonLigneAppel(TFicheSaisieAbsRetParProf& f, int indice, bool seulementMode);

// The rows table's position kept by the list's save-cursor event.
int32_t& PositionLigneSauveeAppel() {
    static int32_t position = 0;
    return position;
}

} // namespace

// ---------------------------------------------------------------- columns and rows

void TFicheSaisieAbsRetParProf::AppelDeclarerColonnes() {
    // The order of declaration sets the numbering used elsewhere: column 0 holds the names,
    // columns 1 to P the slots under their own numbers, and column P + 1 the margin. Drawing and
    // mouse code take a column number as a slot without converting it.
    TVyxSortedStringList* liste = ListeAbsenceEtRetard;
    // Cleared first, so that declaring again, with another number of places per day, starts from
    // nothing.
    liste->SupprimerColonnes();
    const int32_t P = PlacesParJourGrille();
    auto titre = [this](TVyxCustomList* l, int col, int row, vcl::TRect& r, TListVyxDrawState etat) {
        AppelDessinerTitreColonne(l, col, row, r, etat);
    };
    liste->AjouterColonne(
        "ColNomEleve", kLargeurNomAppel, titre, nullptr,
        [this](TVyxCustomList* l, int col, int row, vcl::TRect& r, TListVyxDrawState etat) { AppelDessinerNom(l, col, row, r, etat); },
        nullptr, "");
    for (int32_t s = 1; s <= P; ++s)
        liste->AjouterColonne(
            "ColPas" + std::to_string(s), kLargeurMinCreneauAppel, titre, nullptr,
            [this](TVyxCustomList* l, int col, int row, vcl::TRect& r, TListVyxDrawState etat) { AppelDessinerCreneau(l, col, row, r, etat); },
            nullptr, "");
    liste->AjouterColonne(
        "ColMarge", kLargeurMargeAppel, titre, nullptr,
        [this](TVyxCustomList* l, int col, int row, vcl::TRect& r, TListVyxDrawState etat) { AppelDessinerMarge(l, col, row, r, etat); },
        nullptr, "");
    for (int n = 1; n <= liste->LireNombreColonnes(); ++n) liste->Liste->DefinirColonneEditable(n, false);
    auto* l = liste->Liste;
    l->SetFixedRows(1);
    l->SetFixedCols(1);
    l->EcrireHauteurLigne(0, kHauteurTitreAppel);
    // Row n of the list has to be position n of the roll-call table, so the list is given no sort
    // of its own.
    liste->SetNombreTris(0);
    // Without the right to modify, the rows can still be selected; the mouse and key handlers test
    // the same right for themselves.
    l->SetVyxOptions(ModificationAppel() ? TVyxOptions(AvecModification | AvecMultiSelec) : TVyxOptions(AvecMultiSelec));

    liste->SurAccederAuPremier = [this](vcl::TObject*, TListCoord c) { return ListeAbsenceEtRetardSurAccederAuPremier(c); };
    liste->SurAvancer = [this](vcl::TObject*, TListCoord c) { return ListeAbsenceEtRetardSurAvancer(c); };
    liste->SurSauverPointeurs = [this](vcl::TObject*) { ListeAbsenceEtRetardSurSauverPointeurs(); };
    liste->SurRestaurerPointeurs = [this](vcl::TObject*) { ListeAbsenceEtRetardSurRestaurerPointeurs(); };
    liste->SurSelection = [this](vcl::TObject*) { ListeAbsenceEtRetardSurSelection(); };
    liste->SurParseur = [this](vcl::TObject*, const std::string& t) { return ListeAbsenceEtRetardSurParseur(t); };
    l->OnMouseDown = [this](vcl::TObject*, vcl::TMouseButton b, vcl::TShiftState s, int x, int y) { ListeAbsenceEtRetardMouseDown(b, s, x, y); };
    l->OnMouseMove = [this](vcl::TObject*, vcl::TShiftState s, int x, int y) { ListeAbsenceEtRetardMouseMove(s, x, y); };
    l->OnMouseUp = [this](vcl::TObject*, vcl::TMouseButton b, vcl::TShiftState s, int x, int y) { ListeAbsenceEtRetardMouseUp(b, s, x, y); };
    l->OnMouseLeave = [this](vcl::TObject*) { ListeAbsenceEtRetardMouseLeave(); };
    l->OnKeyDown = [this](vcl::TObject*, uint16_t& k, vcl::TShiftState s) { ListeAbsenceEtRetardKeyDown(k, s); };
    // by name: the filter class has no meta-object of its own to be found by
    if (!l->findChild<QObject*>("TouchesPaveAppel", Qt::FindDirectChildrenOnly)) {
        // Made once even when the columns are declared again; a second filter would hand the same
        // key over twice. The grid owns it, and both the grid and its client area are watched.
        auto* filtre = new TouchesPaveAppel(this, l);
        filtre->setObjectName("TouchesPaveAppel");
        l->installEventFilter(filtre);
        l->Client()->installEventFilter(filtre);
    }
}

void TFicheSaisieAbsRetParProf::AppelDessinerMarge(TVyxCustomList* l, int, int, vcl::TRect& r, TListVyxDrawState) {
    vcl::TCanvas& c = l->Canvas();
    DessinerCelluleCouleurFixe(c, r, vcl::clBtnFace);
    c.Pen.Color = vcl::clBlack;
    c.Pen.Width = 1;
    c.MoveTo(r.Left, r.Top);
    c.LineTo(r.Left, r.Bottom);
}

void TFicheSaisieAbsRetParProf::AppelDefinirNombreLignes() {
    const int n = int(LignesAppelNombre());
    ListeAbsenceEtRetard->DefinirNombreLignes(n, 0, 0);
    // With no row to act on, the lower panel is hidden.
    PanelBas1->SetVisible(n > 0);
}

// ---------------------------------------------------------------- list events

bool TFicheSaisieAbsRetParProf::ListeAbsenceEtRetardSurAccederAuPremier(TListCoord cellule) {
    // Grid rows include the fixed header while positions start at 1: with one fixed row, grid row
    // 1 is position 1.
    return LignesAppelAllerPosition(cellule.Y - ListeAbsenceEtRetard->Liste->FixedRows() + 1);
}

bool TFicheSaisieAbsRetParProf::ListeAbsenceEtRetardSurAvancer(TListCoord) {
    // Past the last row the move is refused, which tells the list that there is nothing further.
    return LignesAppelAllerPosition(LignesAppelPositionCourante() + 1);
}

void TFicheSaisieAbsRetParProf::ListeAbsenceEtRetardSurSauverPointeurs() {
    // Two positions are kept together, the current row's and the pupils table's, because drawing
    // and selection may move either. The restore below puts both back; a saved 0 means there was
    // no current row.
    PositionLigneSauveeAppel() = LignesAppelPositionCourante();
    if (UniteEleves().Table()) StockageSauverPosition(UniteEleves().Table());
}

void TFicheSaisieAbsRetParProf::ListeAbsenceEtRetardSurRestaurerPointeurs() {
    if (UniteEleves().Table()) StockageRestaurerPosition(UniteEleves().Table());
    if (PositionLigneSauveeAppel() > 0) LignesAppelAllerPosition(PositionLigneSauveeAppel());
}

// ---------------------------------------------------------------- drawing

void TFicheSaisieAbsRetParProf::AppelDessinerTitreColonne(TVyxCustomList* l, int col, int, vcl::TRect& r, TListVyxDrawState) {
    vcl::TCanvas& c = l->Canvas();
    DessinerCelluleCouleurFixe(c, r, vcl::clBtnFace);
    const int32_t P = PlacesParJourGrille();
    // Each label is centred on its column's left boundary: a cell draws the right half of its own
    // and the left half of the next one, so that no neighbour's painting cuts a label. The names'
    // header carries the left half of the first slot shown beside it.
    c.Font.SetName("Arial");
    c.Font.SetSize(7);
    c.Font.SetStyle(0);
    c.Font.SetColor(vcl::clBlack);
    // Clear while the labels are written, so that text does not paint over the cell's background,
    // then solid again for whoever draws next.
    c.Brush.Style = vcl::TBrushStyle::bsClear;
    const int y = r.Top + (r.Bottom - r.Top) * 2 / 3 - c.TextHeight("0") / 2;
    auto libelle = [&](int32_t n, int x) {
        const std::string t = LibelleCreneauAppel(n);
        if (!t.empty()) c.TextOutClipped(r, x - c.TextWidth(t) / 2, y, t);
    };
    if (col <= 0) {
        // The label at the right edge of the names is the start of the first slot in view: with
        // LeftCol 1 that is label 0, with LeftCol 4 label 3.
        libelle(ListeAbsenceEtRetard->Liste->LeftCol() - 1, r.Right);
    } else {
        const int32_t n = col - 1; // the slot's place in the day, P for the margin column
        // Clipping to the cell leaves half of each label. Column 3 has n = 2 and draws label 2
        // across its left edge and label 3 across its right. The margin has n = P and draws the
        // day's end label alone.
        libelle(n, r.Left);
        if (n < P) libelle(n + 1, r.Right);
    }
    c.Brush.Style = vcl::TBrushStyle::bsSolid;
}

void TFicheSaisieAbsRetParProf::AppelDessinerNom(TVyxCustomList* l, int, int row, vcl::TRect& r, TListVyxDrawState etat) {
    vcl::TCanvas& c = l->Canvas();
    const LigneAppel* ligne = LigneAppelA(row - l->FixedRows() + 1);
    const bool choisie = (etat & gdSelected) != 0;
    const vcl::TColor fond = choisie ? vcl::clNavy : vcl::clBtnFace;
    c.Brush.Color = fond;
    c.FillRect(r);
    const int indice = row - l->FixedRows();
    // The row's button lies over the name cell, so its panel takes the same background, selected
    // or not.
    if (indice >= 0 && size_t(indice) < PanelsBoutonsLignes.size() && PanelsBoutonsLignes[size_t(indice)])
        PanelsBoutonsLignes[size_t(indice)]->SetColor(fond);
    if (!ligne) return;
    c.Font.SetStyle(vcl::fsBold);
    // White on the selected row wins over red. Red needs the lesson list, since the flag is about
    // the teacher's previous session.
    c.Font.SetColor(choisie ? vcl::clWhite : (EtatAppel().ModeListe == kListeAppelCours && ligne->AbsentCoursPrecedent ? vcl::clRed : vcl::clBlack));
    std::string nom;
    // Read by record number, because the row's own NomEleve is cut and serves the search.
    LireNomPrenomEleve(ligne->Eleve, nom);
    c.TextRect(r, r.Left + 3, r.Top + (r.Bottom - r.Top - c.TextHeight(nom)) / 2, nom);
    c.Pen.Color = vcl::clBlack;
    c.Pen.Width = 1;
    c.MoveTo(r.Right - 1, r.Top);
    c.LineTo(r.Right - 1, r.Bottom);
}

void TFicheSaisieAbsRetParProf::AppelDessinerCreneau(TVyxCustomList* l, int col, int row, vcl::TRect& r, TListVyxDrawState etat) {
    vcl::TCanvas& c = l->Canvas();
    const int32_t s = col;
    const LigneAppel* ligne = LigneAppelA(row - l->FixedRows() + 1);
    // 1: a half-day not worked on that weekday
    if (!CreneauOuvreAppel(s)) {
        // Nothing else is drawn on such a slot, not even marks that the row holds for it.
        c.Brush.Color = vcl::clBtnFace;
        c.FillRect(r);
        return;
    }
    const bool dedans = DansPlageAppel(s);
    c.Brush.Color = dedans ? vcl::clWhite : kFondHorsPlageAppel;
    c.Brush.Style = vcl::TBrushStyle::bsSolid;
    c.FillRect(r);
    if (!ligne) return;
    // The row's sets are looked up once, and the two ranks give access to the parallel lists of
    // pieces.
    const bool absent = CreneauDans(ligne->CreneauxAbsence, s);
    const bool retard = CreneauDans(ligne->CreneauxRetard, s);
    const int32_t rangExclusion = RangCreneau(ligne->CreneauxExclusion, s);
    const int32_t rangVisite = RangCreneau(ligne->CreneauxInfirmerie, s);
    bool dessine = false;
    // Called after the cell's background has been laid, since an absence's fill would cover the
    // marks. `dessine` records that something is there, which the hatching below needs to know.
    auto marques = [&] {
        if (rangExclusion >= 0) {
            const int32_t piece = ligne->FormesExclusion[size_t(rangExclusion)];
            // With a visit on the same slot the exclusion's line ends near the left edge, so that
            // its tick does not fall on the visit's.
            const int fin = rangVisite >= 0 ? r.Left + 6 : r.Right - 6;
            // The full form of a single piece needs a cell wider than 25 pixels and neither
            // lateness nor visit beside it; otherwise the icon stands alone.
            DessinerMarqueAppel(c, r, piece, dedans ? kExclusionDansPlageAppel : kExclusionHorsPlageAppel, IconeExclusionAppel(dedans),
                                fin, r.Right - r.Left > 25 && !retard && rangVisite < 0, 0);
            dessine = true;
        }
        if (rangVisite >= 0) {
            const int32_t piece = ligne->FormesInfirmerie[size_t(rangVisite)];
            // Black sets the visit's line apart from the exclusion that shares the slot.
            const vcl::TColor couleur = rangExclusion >= 0 ? vcl::clBlack : dedans ? kInfirmerieDansPlageAppel : kInfirmerieHorsPlageAppel;
            // beside an exclusion's icon when both start on the slot
            const bool apresIcone = rangExclusion >= 0 && (ligne->FormesExclusion[size_t(rangExclusion)] == kPieceDebut ||
                                                            ligne->FormesExclusion[size_t(rangExclusion)] == kPieceSeule);
            DessinerMarqueAppel(c, r, piece, couleur, IconeInfirmerieAppel(dedans), r.Right - 6,
                                r.Right - r.Left > 25 && !retard && rangExclusion < 0, apresIcone ? IconeExclusionAppel(dedans).width() + 1 : 0);
            dessine = true;
        }
    };
    if (absent) {
        // 3: the run of absent slots, its part in the range brighter, framed as one block
        c.Brush.Color = dedans ? kAbsenceDansPlageAppel : kAbsenceHorsPlageAppel;
        c.FillRect(r);
        marques();
        c.Pen.Color = kAbsenceDansPlageAppel;
        c.Pen.Width = 1;
        c.MoveTo(r.Left, r.Top);
        c.LineTo(r.Right, r.Top);
        c.MoveTo(r.Left, r.Bottom - 1);
        c.LineTo(r.Right, r.Bottom - 1);
        // Slot 0 is not in the set, so a run that begins on the day's first slot still gets its
        // left side. For absent slots 3, 4 and 5, the left side is drawn on 3, the right side on
        // 5, and top and bottom on all three.
        if (!CreneauDans(ligne->CreneauxAbsence, s - 1)) {
            c.MoveTo(r.Left, r.Top);
            c.LineTo(r.Left, r.Bottom);
        }
        if (!CreneauDans(ligne->CreneauxAbsence, s + 1)) {
            c.MoveTo(r.Right - 1, r.Top);
            c.LineTo(r.Right - 1, r.Bottom);
        }
        if (IconeOuvertureVisibleAppel(*ligne, s)) {
            const QImage& icone = IconeOuvertureAppel(ligne->DerniereAbsenceOuverte);
            // The mouse handlers test this same right-hand strip, the icon's width plus one pixel.
            // Moving the icon means moving their test too.
            c.Draw(r.Right - LargeurIconeOuvertureAppel() - 1, (r.Top + r.Bottom - icone.height()) / 2, icone);
        }
        dessine = true;
    } else if (retard) {
        // 4: the lateness's minutes
        const int32_t rang = RangCreneau(ligne->CreneauxRetard, s);
        // A press in lateness mode adds a slot to the set without a duration, so the rank may lie
        // past the end of the list; 0 is shown then.
        const int32_t duree = rang >= 0 && size_t(rang) < ligne->DureesRetard.size() ? ligne->DureesRetard[size_t(rang)] : 0;
        const std::string texte = std::to_string(duree) + TraduireCle("EcnAffSaisieAbsRetParProfMn");
        c.Font.SetName("Arial");
        c.Font.SetSize(8);
        c.Font.SetStyle(vcl::fsBold);
        c.Font.SetColor(dedans ? kRetardDansPlageAppel : kRetardHorsPlageAppel);
        c.Brush.Style = vcl::TBrushStyle::bsClear;
        c.TextOutClipped(r, (r.Left + r.Right - c.TextWidth(texte)) / 2, (r.Top + r.Bottom - c.TextHeight(texte)) / 2, texte);
        c.Brush.Style = vcl::TBrushStyle::bsSolid;
        marques();
        dessine = true;
    } else {
        // 5, 6
        marques();
    }
    // 7: exempted, or excluded from the establishment
    if (CreneauDans(ligne->CreneauxDispense, s) || CreneauDans(ligne->CreneauxExclusionEtablissement, s)) {
        // White is laid only on a slot that shows nothing yet. Doing it regardless would wipe out
        // the absence, lateness or marks that the hatching goes over.
        if (!dessine) {
            c.Brush.Color = vcl::clWhite;
            c.FillRect(r);
        }
        HachurerRectangle(c, r, 4, kGrisMarques, vcl::clWhite);
    }
    // 8: the selected row between two thick lines
    if (etat & gdSelected) {
        c.Pen.Color = vcl::clBlack;
        c.Pen.Width = 2;
        c.MoveTo(r.Left, r.Top + 1);
        c.LineTo(r.Right, r.Top + 1);
        c.MoveTo(r.Left, r.Bottom - 1);
        c.LineTo(r.Right, r.Bottom - 1);
        // Back to one pixel, so that the thick pen does not carry over to the next cell.
        c.Pen.Width = 1;
    }
}

void TFicheSaisieAbsRetParProf::ReactualiserLaLigne(int32_t ligne) {
    // Takes a grid row, not a position, and redraws its neighbours as well: row 5 refreshes rows 3
    // to 6, less those in the header or past the end.
    auto* l = ListeAbsenceEtRetard->Liste;
    for (int r = ligne - 2; r <= ligne + 1; ++r)
        if (r >= l->FixedRows() && r < l->RowCount()) l->InvaliderLigne(r);
}

// ---------------------------------------------------------------- the mouse

namespace {
// The column (slot, 0 the names, -1 the margin or none) and the list row (-1 outside the data rows)
// under the point.
void CelluleSourisAppel(TFicheSaisieAbsRetParProf& f, int x, int y, int32_t& colonne, int& ligne) {
    auto* l = f.ListeAbsenceEtRetard->Liste;
    TInfosDessin i;
    l->CalculerInfosDessin(i);
    const TListCoord c = l->CalculerCelluleDuPoint(x, y, i);
    const int32_t P = PlacesParJourGrille();
    // Column P + 1, the margin, lies beyond the last slot and counts as no column.
    colonne = c.X < 0 || c.X > P ? -1 : c.X;
    ligne = c.Y >= l->FixedRows() && c.Y < l->FixedRows() + LignesAppelNombre() ? c.Y : -1;
}
} // namespace

void TFicheSaisieAbsRetParProf::ListeAbsenceEtRetardMouseDown(vcl::TMouseButton b, vcl::TShiftState, int x, int y) {
    // Selection, refusals, padlock and drag are tried in this order, and the checks return before
    // Glisse is set, so a refused press leaves nothing for the release to send.
    if (!ModificationAppel()) return;
    const bool infirmerie = EtatAppel().ModeSaisie == kAppelInfirmerie;
    const bool droit = b == vcl::TMouseButton::mbRight;
    // The right button counts in infirmary mode alone, where it later means editing a visit
    // instead of removing it.
    if (b != vcl::TMouseButton::mbLeft && !(droit && infirmerie)) return;
    int32_t c = -1;
    int r = -1;
    // MouseMove adds the same offset; if the two differed, a drag could start on one row and go on
    // in another.
    CelluleSourisAppel(*this, x, y + kDecalageSourisAppel, c, r);
    auto* l = ListeAbsenceEtRetard->Liste;
    // 1
    if (r >= 0 && (c == 0 || droit)) {
        l->ViderSelection();
        l->SelectionnerLigne(r - l->FixedRows() + 1);
        l->Invalidate();
        // Called by hand, since LigneCourante and the pupils given to the absence grid are set
        // there.
        ListeAbsenceEtRetardSurSelection();
        if (c == 0) ReactualiserLaLigne(r);
    }
    // 2, 3
    if (c < 1 || r < 0) return;
    // Someone who may not enter marks outside the lesson is held to the roll-call range.
    if (!ProfesseurPeutSaisirHorsCours() && !DansPlageAppel(c)) return;
    if (!CreneauOuvreAppel(c)) return;
    const int32_t position = r - l->FixedRows() + 1;
    // LigneAppelCourante below returns this row by reference, so the drag changes the stored row
    // itself and the repaint shows it.
    if (!LignesAppelAllerPosition(position)) return;
    LigneAppel& ligne = LigneAppelCourante();
    // While the latest absence is open, later slots are refused; the absence has to be closed
    // first.
    if (ligne.DerniereAbsenceOuverte && c > DernierCreneauAbsentAppel(ligne)) {
        InformerAppel("EcnAffSaisieAbsRetParProfSaisiePostAbsOuverte");
        return;
    }
    // 4
    const int32_t ps = PlaceSemaineAppel(c);
    if (EstJourFeriePlaceSemaine(ps, EtatAppel().Semaine) || EstDemiJourneeNonOuvree(ps)) {
        InformerAppel("EcnAffSaisieAbsRetParProfSaisieSurPlaceImpossible");
        return;
    }
    // 5: the padlock of the latest absence
    const size_t indice = size_t(position - 1);
    // CreneauxIcone is indexed by position minus one and holds the slot of the row's padlock, 0
    // for none. Slots start at 1, so 0 matches no press.
    if (indice < CreneauxIcone.size() && CreneauxIcone[indice] == c) {
        vcl::TRect cellule;
        ListeAbsenceEtRetard->RectangleCellule(c, r, cellule);
        // Only the right-hand strip of the cell is the padlock; a press further left starts an
        // ordinary drag on the same slot.
        if (x >= cellule.Right - LargeurIconeOuvertureAppel() - 1) {
            BasculerOuvertureAppel(ligne, c);
            AppelApresSaisie(true);
            return;
        }
    }
    // 6: a drag starts on the pressed slot
    Glisse = true;
    // The grid row where the drag began; moves on other rows do not change the marks.
    LigneGlisse = r;
    PremierCreneauGlisse = DernierCreneauGlisse = c;
    switch (EtatAppel().ModeSaisie) {
    case kAppelAbsence:
        // The pressed slot settles the direction for the whole drag: from an absent slot it
        // removes, from a free one it adds.
        GlisseMarque = !CreneauDans(ligne.CreneauxAbsenceInitiaux, c);
        if (GlisseMarque) AjouterCreneau(ligne.CreneauxAbsence, c);
        else RetirerCreneau(ligne.CreneauxAbsence, c);
        break;
    case kAppelRetard:
        // Shows the change at once in the slot set alone. The durations follow when the row is
        // built again after the release.
        if (CreneauDans(ligne.CreneauxRetard, c)) RetirerCreneau(ligne.CreneauxRetard, c);
        else AjouterCreneau(ligne.CreneauxRetard, c);
        break;
    // Exclusions and visits show nothing until the drag ends and the tables have answered.
    default: break;
    }
    ReactualiserLaLigne(r);
}

namespace {
// Closes the open latest absence at its computed end, or reopens the closed one for those who may.
void BasculerOuvertureAppel(const LigneAppel& ligne, int32_t c) {
    // A slot marked by hand but not yet in the tables has number 0 here, and there is nothing to
    // open or close.
    const uint32_t absence = size_t(c) < ligne.AbsenceParCreneau.size() ? ligne.AbsenceParCreneau[size_t(c)] : 0;
    if (!CreneauDans(ligne.CreneauxAbsence, c) || absence == 0) return;
    TPositionSauvee eleves(UniteEleves().Table());
    TPositionSauvee absences(UniteAbsences().Table());
    if (!AllerEleveAppel(ligne.Eleve) || !AllerAbsenceAppel(absence)) return;
    if (AbsenceEstOuverte()) {
        AbsenceFermer(0, true);
        return;
    }
    // Staff may reopen at any time. A teacher needs the right to do so and has to be within the
    // range now, which on another day fails because the present slot is 0.
    const int32_t present = CreneauPresentAppel();
    if (PersonnelAppel() || (ProfesseurPeutOuvrirAbsence() && DansPlageAppel(present))) AbsenceOuvrir(false, true);
}
} // namespace

void TFicheSaisieAbsRetParProf::ListeAbsenceEtRetardMouseMove(vcl::TShiftState, int x, int y) {
    if (!ModificationAppel()) return;
    int32_t c = -1;
    int r = -1;
    CelluleSourisAppel(*this, x, y + kDecalageSourisAppel, c, r);
    auto* l = ListeAbsenceEtRetard->Liste;
    // Without a drag the move changes only the cursor and the hint. The tests go by priority:
    // closed half-day, padlock, exclusion, visit, then the plain entry mode.
    if (!Glisse) {
        std::string bulle;
        vcl::TCursor curseur = vcl::crDefault;
        const LigneAppel* ligne = r >= 0 ? LigneAppelA(r - l->FixedRows() + 1) : nullptr;
        if (ligne && c == 0) {
            if (ligne->AbsentCoursPrecedent) bulle = TraduireCle("EcnAffSaisieAbsRetParProfAEteAbsent");
        } else if (ligne && c >= 1) {
            const int32_t mode = EtatAppel().ModeSaisie;
            const size_t indice = size_t(r - l->FixedRows());
            vcl::TRect cellule;
            ListeAbsenceEtRetard->RectangleCellule(c, r, cellule);
            const int32_t rangExclusion = RangCreneau(ligne->CreneauxExclusion, c);
            if (!CreneauOuvreAppel(c)) curseur = vcl::crNo;
            else if (indice < CreneauxIcone.size() && CreneauxIcone[indice] == c && ProfesseurPeutOuvrirAbsence() &&
                     x >= cellule.Right - LargeurIconeOuvertureAppel() - 1)
                curseur = vcl::crHandPoint;
            else if (rangExclusion >= 0) {
                // The rank in the slot set is also the index of the punishment that the hint
                // describes.
                PunitionDonnerLibelleObjet(ligne->PunitionsExclusion[size_t(rangExclusion)], bulle);
                curseur = kCurseursModesAppel[mode];
            } else if (mode == kAppelInfirmerie && CreneauDans(ligne->CreneauxInfirmerie, c)) {
                curseur = vcl::crHandPoint;
                bulle = TraduireCle("EcnAffGrilleAbsRetEleveModifierInfirmerie");
            } else
                curseur = kCurseursModesAppel[mode];
        }
        l->SetCursor(curseur);
        ListeAbsenceEtRetard->SetHint(bulle);
        // An empty hint has to hide the one still showing from the previous cell.
        if (bulle.empty()) QToolTip::hideText();
        else QToolTip::showText(QCursor::pos(), vcl::AnsiToQString(bulle), l->Client());
        return;
    }
    // the pointer out of the slots or the rows ends the drag
    const int32_t P = PlacesParJourGrille();
    // Ending the drag sends the marks made so far. Glisse is then false, so the button's later
    // release sends nothing more.
    if (c < 1 || c > P || r < 0) {
        TerminerGlissementAppel(*this, true);
        return;
    }
    if (EtatAppel().ModeSaisie != kAppelAbsence) return;
    // A drag grows to the right of its first slot only; moves to its left, to another row or onto
    // a closed half-day leave the marks as they are.
    if (r != LigneGlisse || c < PremierCreneauGlisse || c == DernierCreneauGlisse || !CreneauOuvreAppel(c)) return;
    if (!LignesAppelAllerPosition(LigneGlisse - l->FixedRows() + 1)) return;
    LigneAppel& ligne = LigneAppelCourante();
    DernierCreneauGlisse = c;
    // Starting again from the initial set lets the pointer take slots back. With {2} at first and
    // a press on 4, dragging to 6 gives {2, 4, 5, 6}, and returning to 5 gives {2, 4, 5}.
    ligne.CreneauxAbsence = ligne.CreneauxAbsenceInitiaux;
    for (int32_t s = PremierCreneauGlisse; s <= DernierCreneauGlisse; ++s) {
        if (GlisseMarque) AjouterCreneau(ligne.CreneauxAbsence, s);
        else RetirerCreneau(ligne.CreneauxAbsence, s);
    }
    ReactualiserLaLigne(LigneGlisse);
}

void TFicheSaisieAbsRetParProf::ListeAbsenceEtRetardMouseLeave() {
    if (!Glisse) return;
    auto* l = ListeAbsenceEtRetard->Liste;
    TInfosDessin i;
    l->CalculerInfosDessin(i);
    // Leaving the list ends the drag only when it had reached the column after the last complete
    // one, or the day's last slot. Otherwise it stays open for the release or the pointer's
    // return.
    if (DernierCreneauGlisse == i.DerniereColComplete + 1 || DernierCreneauGlisse == PlacesParJourGrille()) TerminerGlissementAppel(*this, true);
}

void TFicheSaisieAbsRetParProf::ListeAbsenceEtRetardMouseUp(vcl::TMouseButton b, vcl::TShiftState, int, int) {
    // Glisse is false when a move already ended the drag, or when the press was refused or hit the
    // padlock.
    if (!ModificationAppel() || !Glisse) return;
    const bool droit = b == vcl::TMouseButton::mbRight;
    if (b != vcl::TMouseButton::mbLeft && !(droit && EtatAppel().ModeSaisie == kAppelInfirmerie)) return;
    // The button released decides what happens to an existing visit: the right one edits it, the
    // left one removes it.
    TerminerGlissementAppel(*this, droit);
}

namespace {
// Each end of a drag sends its one mark.
void TerminerGlissementAppel(TFicheSaisieAbsRetParProf& f, bool modifier) {
    // Cleared before the tables are touched, so that a mouse event arriving while a message is
    // shown finds no drag to end a second time.
    f.Glisse = false;
    const int32_t premier = std::min(f.PremierCreneauGlisse, f.DernierCreneauGlisse);
    const int32_t dernier = std::max(f.PremierCreneauGlisse, f.DernierCreneauGlisse);
    f.AppelSaisirSurCreneaux(premier, dernier, false, modifier);
    // The row is built again whether or not the mark was taken, which removes the slots drawn
    // during the drag if it was refused.
    f.AppelApresSaisie(true);
}
} // namespace

// ---------------------------------------------------------------- marks into the tables

void TFicheSaisieAbsRetParProf::AppelSaisirSurCreneaux(int32_t a, int32_t b, bool plage, bool modifier) {
    EtatSaisieAppel& e = EtatAppel();
    const int32_t P = PlacesParJourGrille();
    // A copy, so it keeps its values whatever happens to the stored row in the meantime.
    const LigneAppel courante = LigneCouranteAppel(*this);
    TPositionSauvee eleves(UniteEleves().Table());
    // 1: a later day for a pupil whose absence is still open
    if (std::floor(MaintenantAppel()) < std::floor(e.Jour) && AllerEleveAppel(courante.Eleve)) {
        TPositionSauvee absences(UniteAbsences().Table());
        if (EleveAbsenceOuverte()) {
            InformerAppel("EcnAffSaisieAbsRetParProfSaisiePostAbsOuverte");
            return;
        }
    }
    // 2
    if (e.AffichageCours && !CBAppel->isChecked() && DansPlageAppel(a) && b < e.Limite) e.AppelEnAttente = true;
    // 3
    const int32_t j = JourOuvreAppel();
    // On a day that is not worked there is no week place to compute.
    if (j < 0) return;
    // The week place, counted from 0: with P = 20, j = 2 and slot 3, it is 2 * 20 + 3 - 1 = 42.
    const int32_t g = j * P + a - 1;
    const bool classesEtGroupes = !e.AffichageCours;
    switch (e.ModeSaisie) {
    case kAppelAbsence: {
        // The last week place, included. A whole-range mark, or a teacher held to the range, runs
        // to slot Limite - 1: with P = 20, j = 2 and Limite 7 that is 45, the place of slot 6.
        // Otherwise it stops at slot b.
        const int32_t fin = plage || !ProfesseurPeutSaisirHorsCours() ? j * P + e.Limite - 2 : j * P + b - 1;
        // 4
        bool unePlace = false;
        // The one-place form is considered only for a single slot on today's roll call, with
        // several places per hour and the right to open absences. A teacher must also not be past
        // the range. It then applies if the pupil's last lateness lies before that slot.
        if (a == b && GrilleCourante().PlacesParHeure > 1 && ProfesseurPeutOuvrirAbsence() &&
            (PersonnelAppel() || CreneauPresentAppel() < e.Limite) && JourAppelAujourdhui() && AllerEleveAppel(courante.Eleve))
            unePlace = ElevePlaceDernierRetard() < ConvertirPlaceSemaineEnPlace(g, e.Semaine);
        GrilleAbsenceSaisirIntervalle(GrilleEcranAbsences(), g, fin, unePlace, true);
        break;
    }
    // Only slot a counts, since a lateness is not dragged. The connected teacher's number goes
    // with it in teacher mode, 0 otherwise.
    case kAppelRetard:
        // 5
        ElevesBasculerRetard(ElevesGrilleAbsence(), ConvertirPlaceSemaineEnPlace(g, e.Semaine), 0, ModeEnseignant() ? ProfesseurConnecte : 0,
                             e.DureeRetard);
        break;
    case kAppelExclusion: {
        // 6
        int32_t fin = DansPlageAppel(a) && classesEtGroupes ? j * P + e.Limite - 1 : g + 1;
        // Replaces the end just computed by 0 in the lesson display, or as soon as the lessons
        // table holds a record.
        if (e.AffichageCours || (UniteCours().Table() && StockageNombreRecords(UniteCours().Table()) > 0)) fin = 0;
        LongSet choisis{};
        for (uint32_t eleve : ElevesGrilleAbsence()) LongSetAjouter(eleve, choisis);
        // The last argument is true only when the mark covers the range exactly: with Premier 3
        // and Limite 6, that is a = 3 and b = 5.
        ExclusionsAppliquerSurGrille(choisis, g, fin, e.MotifExclusion, e.Semaine, a == e.Premier && e.Limite == b + 1);
        // The set is released by hand, so an exit added between its filling and this line has to
        // release it too.
        LongSetLiberer(choisis);
        break;
    }
    case kAppelInfirmerie: {
        // 7
        const bool dedans = DansPlageAppel(a);
        const uint32_t place = PlaceAppel(a);
        // Outside the range the visit keeps to its own place. Inside it, the end is 0 in the
        // lesson display and the range's last place otherwise.
        const uint32_t fin = dedans && e.AffichageCours ? 0 : dedans ? PlaceAppel(e.Limite) - 1 : place;
        const bool horsCours = ProfesseurPeutSaisirHorsCours();
        const uint32_t debutFenetre = PlaceAppel(horsCours ? e.PremierPermis : e.Premier);
        // DernierPermis is itself the last slot allowed, while Limite is the one after the range;
        // hence the minus one on that side only.
        const uint32_t finFenetre = horsCours ? PlaceAppel(e.DernierPermis) : PlaceAppel(e.Limite) - 1;
        uint32_t classe = 0, groupe = 0;
        if (e.ModeListe == kListeAppelCours) {
            if (const auto cours = LireEnregistrement<Cours>(e.Cours)) classe = cours->Classe, groupe = cours->Groupe;
        } else if (e.ModeListe == kListeAppelClasse) {
            classe = e.ClasseOuGroupe;
        } else if (e.ModeListe == kListeAppelGroupe) {
            groupe = e.ClasseOuGroupe;
        }
        auto* l = ListeAbsenceEtRetard->Liste;
        vcl::TRect cellule;
        // LigneCourante is -1 without a selection, and the first data row then serves. The edit
        // window is placed at the bottom left of the slot's cell.
        ListeAbsenceEtRetard->RectangleCellule(a, LigneCourante >= l->FixedRows() ? LigneCourante : l->FixedRows(), cellule);
        const QPoint point = l->Client()->mapToGlobal(QPoint(cellule.Left, cellule.Bottom));
        AppelBasculerPassageInfirmerie(place, fin, debutFenetre, modifier, classe, groupe, point, finFenetre);
        break;
    }
    default: break;
    }
}

void TFicheSaisieAbsRetParProf::AppelBasculerPassageInfirmerie(int32_t place, int32_t fin, int32_t debutFenetre, bool modifier,
                                                               uint32_t classe, uint32_t groupe, QPoint point, int32_t finFenetre) {
    const LigneAppel courante = LigneCouranteAppel(*this);
    TPositionSauvee eleves(UniteEleves().Table());
    if (!AllerEleveAppel(courante.Eleve) || !UnitePassagesInfirmerie().Table()) return;
    TPositionSauvee passages(UnitePassagesInfirmerie().Table());
    // Three outcomes: no visit at this place creates one, an existing visit is edited when
    // `modifier` is set, and otherwise it is removed.
    if (!EleveTrouverPassageInfirmerieAPlace(place)) {
        CreerPassageInfirmerieAPlace(courante.Eleve, place, fin);
    } else if (modifier) {
        std::string prenom;
        LirePrenomNormaliseEleveCourant(prenom);
        SaisirPassageInfirmerie(point.x(), point.y(), groupe, true, true,
                                TraduireCle("EcnAffSaisieAbsRetParProfModifPassage") + " " + prenom, classe,
                                ConvertirPlaceEnDateHeure(finFenetre, true), ConvertirPlaceEnDateHeure(debutFenetre, false));
    } else {
        // The bounds are the start and the end of the same place, so the removal is aimed at that
        // one slot.
        SupprimerPassagesInfirmerieEntre(ConvertirPlaceEnDateHeure(place, false), ConvertirPlaceEnDateHeure(place, true));
    }
    ListeAbsenceEtRetard->Invalidate();
}

void TFicheSaisieAbsRetParProf::AppelSaisirPlageEleve() {
    const LigneAppel courante = LigneCouranteAppel(*this);
    // An open latest absence whose slots stop before the range blocks the mark here without a
    // message. A row with no absent slot counts as 0 and is blocked as well.
    if (courante.DerniereAbsenceOuverte && DernierCreneauAbsentAppel(courante) < EtatAppel().Premier) return;
    AppelSaisirSurCreneaux(EtatAppel().Premier, EtatAppel().Limite - 1, true, false);
}

// ---------------------------------------------------------------- selection and refresh

namespace {
// A copy of the current row (the row of the first selected pupil), blank when none.
LigneAppel LigneCouranteAppel(const TFicheSaisieAbsRetParProf& f) {
    // With LigneCourante at -1 the position falls below 1, LigneAppelA returns null and the caller
    // gets a blank row whose Eleve is 0.
    const int32_t position = f.LigneCourante - f.ListeAbsenceEtRetard->Liste->FixedRows() + 1;
    const LigneAppel* l = LigneAppelA(position);
    return l ? *l : LigneAppel();
}
} // namespace

void TFicheSaisieAbsRetParProf::ListeAbsenceEtRetardSurSelection() {
    auto* l = ListeAbsenceEtRetard->Liste;
    const int n = l->NombreLignesSelectionnees();
    std::vector<uint32_t> eleves;
    for (int i = 1; i <= n; ++i) {
        const int position = l->LigneSelectionnee(i);
        if (const LigneAppel* ligne = LigneAppelA(position)) eleves.push_back(ligne->Eleve);
        l->InvaliderLigne(position + l->FixedRows() - 1);
    }
    // The first selected row becomes the current one, in the screen's grid numbering and then in
    // the roll-call table.
    LigneCourante = n > 0 ? l->LigneSelectionnee(1) + l->FixedRows() - 1 : -1;
    if (n > 0) LignesAppelAllerPosition(l->LigneSelectionnee(1));
    if (ModificationAppel()) {
        // The grid gets all the selected pupils, so a mark entered afterwards goes to each of
        // them. It has to know them before AppelApresSaisie builds it again.
        GrilleAbsenceDefinirEleves(GrilleEcranAbsences(), eleves);
        AppelApresSaisie(false);
    }
    // Comes after AppelApresSaisie, so with several rows selected the day view ends on the last
    // pupil of the selection.
    if (EtatAppel().AvecEmploiDuTemps && JourEleveAffiche())
        JourEleveChanger(eleves.empty() ? 0 : eleves.back(), JourOuvreAppel(), EtatAppel().Semaine);
    BtnAffRecap->SetEnabled(n > 0);
    if (LignePrecedente >= l->FixedRows() && LignePrecedente < l->RowCount()) l->InvaliderLigne(LignePrecedente);
    // Updated last: AppelApresSaisie and the line above still need the former row to repaint it
    // without its highlight.
    LignePrecedente = LigneCourante;
    ActualiserRecapAbsence();
}

void TFicheSaisieAbsRetParProf::AppelApresSaisie(bool reconstruire) {
    EtatSaisieAppel& e = EtatAppel();
    auto* l = ListeAbsenceEtRetard->Liste;
    // 1
    PanelOuvertureAbsence->Hide();
    // The week's sanction marks are computed before the grid is built again, so that it is built
    // with them.
    CalculerMarquesSanctionsSemaine(GrilleEcranAbsences(), e.Semaine);
    GrilleAbsenceConstruire(GrilleEcranAbsences());
    const int n = l->NombreLignesSelectionnees();
    const int premiere = n > 0 ? l->LigneSelectionnee(1) : 0;
    // 2
    if (reconstruire && premiere > 0 && LignesAppelAllerPosition(premiere)) {
        // Only the first selected row is built again, and its padlock slot is worked out anew from
        // the fresh row.
        LigneAppelReconstruire();
        const size_t indice = size_t(premiere - 1);
        // Entries added on the way are 0, which means no padlock.
        if (indice >= CreneauxIcone.size()) CreneauxIcone.resize(indice + 1, 0);
        const LigneAppel* ligne = LigneAppelA(premiere);
        CreneauxIcone[indice] = ligne ? CreneauIconeAppel(*ligne) : 0;
    }
    // Repeated outside the block above, so that the first selected row is current even when
    // nothing was rebuilt.
    if (premiere > 0) LignesAppelAllerPosition(premiere);
    // 3
    BtnAfficherVyxEleve->SetEnabled(n <= 1);
    BtnAfficherVyxEleve->SetDown(e.AvecEmploiDuTemps);
    LabelTitreVyxEleve->SetCaption("");
    if (JourEleveAffiche()) {
        // With several rows selected the title stays empty, and the day view keeps its pupil and
        // is merely refreshed.
        const LigneAppel* ligne = n == 1 ? LigneAppelA(premiere) : nullptr;
        if (ligne) {
            std::string nom;
            FormaterNomEleve(ligne->Eleve, 4, nom);
            LabelTitreVyxEleve->SetCaption(nom);
            JourEleveChanger(ligne->Eleve, JourOuvreAppel(), e.Semaine);
        } else if (n == 0) {
            JourEleveChanger(0, JourOuvreAppel(), e.Semaine);
        }
        if (TCustomGrilleZoom* g = GrilleJourEleve()) g->RafraichirGrille();
    }
    // 4
    if (n == 1) ActualiserBoutonLigneAppel(*this, premiere - 1, true);
    // 5
    AppelActualiserTitres();
    // Both the former row and the present one are repainted, since the highlight may have moved
    // from one to the other.
    if (LignePrecedente >= 0) ReactualiserLaLigne(LignePrecedente);
    if (premiere > 0) ReactualiserLaLigne(premiere + l->FixedRows() - 1);
}

// The slot of the row's padlock: its last absent slot when its latest absence reaches it, the day
// is today and that absence started before now; 0 otherwise.
int32_t CreneauIconeAppel(const LigneAppel& ligne) {
    const int32_t s = DernierCreneauAbsentAppel(ligne);
    if (s == 0 || ligne.DerniereAbsence == 0 || !JourAppelAujourdhui()) return 0;
    const auto absence = LireEnregistrement<Absence>(ligne.DerniereAbsence);
    // Compares places, not times: an absence that starts in the present place or later gets no
    // padlock yet.
    if (!absence || absence->PlaceDebut >= ConvertirDateHeureEnPlace(MaintenantAppel())) return 0;
    return s;
}

// ---------------------------------------------------------------- row buttons

namespace {
// Indexed by entry mode, in the order absence, lateness, exclusion, infirmary. MarquesLigneAppel
// gives its four answers in the same order, and the button code uses one index for both.
const char* const kCochesAppel[4] = {"SaisieAbsProfCocheAbsence", "SaisieAbsProfCocheRetard", "SaisieAbsProfCocheExclusion",
                                     "SaisieAbsProfCocheInfirmerie"};
const char* const kIconesAppel[4] = {"SaisieAbsProfIconeAbsence", "SaisieAbsProfIconeRetard", "SaisieAbsProfIconeExclusion",
                                     "SaisieAbsProfIconeInfirmerie"};

bool MarqueDansPlageAppel(const std::vector<int32_t>& creneaux) {
    // Finds the first slot at or after the range's start and checks that it comes before the end.
    // For {2, 7} with Premier 3 and Limite 7 it finds 7, which is outside, so there is no mark.
    const auto it = std::lower_bound(creneaux.begin(), creneaux.end(), EtatAppel().Premier);
    return it != creneaux.end() && *it < EtatAppel().Limite;
}
// The marks of the row within the range, by entry mode.
std::array<bool, 4> MarquesLigneAppel(const LigneAppel& l) {
    return {MarqueDansPlageAppel(l.CreneauxAbsence), MarqueDansPlageAppel(l.CreneauxRetard), MarqueDansPlageAppel(l.CreneauxExclusion),
            MarqueDansPlageAppel(l.CreneauxInfirmerie)};
}
} // namespace

namespace {
// The glyph of the row's button: the mode's tick when the row has a mark of the mode in the range,
// else the picture of its first other mark, else the mode's empty box; down with a mark of the
// mode only, or with any mark.
void ActualiserBoutonLigneAppel(TFicheSaisieAbsRetParProf& f, int indice, bool seulementMode) {
    if (indice < 0 || size_t(indice) >= f.BoutonsLignes.size()) return;
    const LigneAppel* l = LigneAppelA(indice + 1);
    TVyxSpeedButton* bouton = f.BoutonsLignes[size_t(indice)];
    if (!l || !bouton) return;
    // Clamped because the mode indexes both the marks and the picture names.
    const int mode = std::clamp(EtatAppel().ModeSaisie, 0, 3);
    const std::array<bool, 4> marques = MarquesLigneAppel(*l);
    const bool une = std::find(marques.begin(), marques.end(), true) != marques.end();
    // a check strip shows its box ticked while the button is down; an icon is one picture
    const bool autre = !marques[size_t(mode)] && une;
    // In absence mode with marks {no, yes, no, yes}, the first one found is index 1, so the button
    // shows the lateness icon.
    const char* nom = autre ? kIconesAppel[std::find(marques.begin(), marques.end(), true) - marques.begin()] : kCochesAppel[mode];
    bouton->SetGlyph(ImageListeAppel(nom));
    bouton->SetNumGlyphs(autre ? 1 : 4);
    // After a mark on a single row, the button is down only for the current mode; when all the
    // buttons are refreshed, a mark of any mode puts it down.
    bouton->SetDown(seulementMode ? marques[size_t(mode)] : une);
}
} // namespace

void TFicheSaisieAbsRetParProf::AppelActualiserBoutonsLignes() {
    for (size_t i = 0; i < BoutonsLignes.size(); ++i) ActualiserBoutonLigneAppel(*this, int(i), false);
}

void TFicheSaisieAbsRetParProf::AppelPlacerBoutonsLignes() {
    auto* l = ListeAbsenceEtRetard->Liste;
    TInfosDessin infos;
    l->CalculerInfosDessin(infos);
    const int largeurNom = l->LireLargeurCol(0);
    const bool modification = ModificationAppel();
    for (size_t i = 0; i < BoutonsLignes.size(); ++i) {
        TVyxPanel* panel = i < PanelsBoutonsLignes.size() ? PanelsBoutonsLignes[i] : nullptr;
        if (!panel) continue;
        const int r = l->FixedRows() + int(i);
        // Buttons of rows scrolled out of view, or shown to someone who may not modify, are hidden
        // instead of placed.
        const bool visible = modification && r >= l->TopRow() && r <= infos.DerniereLigneVisible;
        if (visible) {
            vcl::TRect cellule;
            ListeAbsenceEtRetard->RectangleCellule(0, r, cellule);
            // Against the right end of the names column and centred in the row: a column 180 wide
            // puts the 16-pixel button at 180 - 16 - 1 = 163.
            panel->SetBounds(largeurNom - kCoteBoutonLigneAppel - 1, cellule.Top + (cellule.Bottom - cellule.Top - kCoteBoutonLigneAppel) / 2,
                             kCoteBoutonLigneAppel, kCoteBoutonLigneAppel);
        }
        panel->SetVisible(visible);
    }
}

void TFicheSaisieAbsRetParProf::BtnMultiSaisieClick(TVyxSpeedButton* bouton) {
    if (!ModificationAppel()) return;
    const auto it = std::find(BoutonsLignes.begin(), BoutonsLignes.end(), bouton);
    if (it == BoutonsLignes.end()) return;
    // A button's index plus one is its row's position; a button beyond the last row is ignored.
    const int position = int(it - BoutonsLignes.begin()) + 1;
    if (position > LignesAppelNombre()) return;
    auto* l = ListeAbsenceEtRetard->Liste;
    l->ViderSelection();
    l->SelectionnerLigne(position);
    l->Invalidate();
    // Has to run before the range is marked, as it makes this pupil the current row and the only
    // one in the absence grid.
    ListeAbsenceEtRetardSurSelection();
    AppelSaisirPlageEleve();
    AppelApresSaisie(true);
}

// ---------------------------------------------------------------- keys and name search

void TFicheSaisieAbsRetParProf::ListeAbsenceEtRetardKeyDown(uint16_t& touche, vcl::TShiftState) {
    if (!ModificationAppel()) return;
    // The two keypad codes come from TouchesPaveAppel; other keys leave the code unchanged and go
    // on to the list.
    if (touche != kToucheZeroPaveAppel && touche != kTouchePlusPaveAppel && touche != vcl::VK_SPACE && touche != vcl::VK_LEFT &&
        touche != vcl::VK_RIGHT)
        return;
    // taken here, the key never reaches the name search
    touche = 0;
    auto* l = ListeAbsenceEtRetard->Liste;
    // The key counts as taken even when no row is selected.
    if (l->NombreLignesSelectionnees() == 0) return;
    const size_t indice = size_t(l->LigneSelectionnee(1) - 1);
    // Goes through the row's own button, so key and click follow the same path. With several rows
    // selected, the first one is marked and becomes the only selection.
    if (indice < BoutonsLignes.size() && BoutonsLignes[indice]) BtnMultiSaisieClick(BoutonsLignes[indice]);
}

int TFicheSaisieAbsRetParProf::ListeAbsenceEtRetardSurParseur(const std::string& texte) {
    // Cut to the length at which the rows store their names. A longer text would sort after its
    // own pupil's shortened name and miss him.
    return int(LignesAppelChercherNom(texte.substr(0, 25)));
}

} // namespace tvl
