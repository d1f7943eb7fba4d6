// La liste paramétrable : disposition de ses contrôles, conversions entre pixels de la liste et
// millimètres, colonnes imprimées et leurs largeurs, saisie d'une largeur, événements de la liste.
#include "print/engine/VclQrListeParametrable.h"

#include <cmath>

#include "controls/VclDessin.h"
#include "controls/VclDialogue.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Builder.h"

namespace tvl {

using namespace vcl;

namespace {

// Shows the columns of a printed table as a list whose pixel widths stand for millimetres on
// paper. Disposer fixes the printed zone in pixels, DefinirLargeurZone gives it in millimetres,
// and the ratio of the two serves the conversions, the drawing of the width row and the entry of a
// width. When the user moves or resizes a column, Actualiser passes the change to the callback or,
// failing that, to Gestionnaire. The print side reads back ranks, codes, widths and title groups,
// with columns counted from 1.
constexpr int kMargeHaut = 3, kMargeCote = 5;
constexpr int kHauteurBandeau = 19, kHauteurLibelle = 16, kHauteurAide = 32;

TVyxPanel* Panneau(QWidget* parent, const char* nom) {
    auto* p = new TVyxPanel(parent);
    p->SetBevelInner(TBevelCut::bvNone);
    p->SetBevelOuter(TBevelCut::bvNone);
    p->SetName(nom);
    p->Show();
    return p;
}

TLabel* Libelle(QWidget* parent, const char* nom) {
    auto* l = new TLabel(parent);
    l->SetName(nom);
    l->SetAutoSize(false);
    l->Show();
    return l;
}

// L'entier le plus proche, 0 quand le diviseur n'est pas positif.
int32_t Proportion(double valeur, double multiplicateur, double diviseur) {
    // The divisor is zero or negative when the panel is narrower than its margins, or while no
    // zone width has been given, so both directions of conversion can meet this case.
    if (diviseur <= 0) return 0;
    return static_cast<int32_t>(std::lround(valeur * multiplicateur / diviseur));
}

} // namespace

// Builds the controls from the outside in, then sets texts and colours, connects the list events
// and lays everything out once. Separation is the last control created because Disposer takes its
// presence as proof that the others exist. The captions set here hold until TraduireLibelles
// replaces them.
TQRVCLListeParametrable::TQRVCLListeParametrable(QWidget* parent) : TVyxCustomPanel(parent) {
    SetBevelInner(TBevelCut::bvNone);
    SetBevelOuter(TBevelCut::bvNone);
    PanneauClient = Panneau(this, "PanneauClient");
    PanneauInterieur = Panneau(PanneauClient, "PanneauInterieur");
    BandeauZone = Panneau(PanneauInterieur, "BandeauZone");
    LibelleZone = Libelle(BandeauZone, "LibelleZone");
    LibelleZone->Alignment = TAlignment::taCenter;
    LibelleZone->Transparent = false;
    LibelleZone->ParentFont = false;
    TFont police;
    police.SetName("MS Sans Serif");
    police.SetSize(10);
    police.SetStyle(fsBold);
    LibelleZone->SetFont(police);
    LibelleHorsZone = Libelle(BandeauZone, "LibelleHorsZone");
    LibelleHorsZone->Transparent = false;

    Liste = vcl::Child<TVyxSortedStringList>(PanneauInterieur, "Liste");
    Liste->SetNombreTris(0);
    Liste->Liste->SetVyxOptions(AvecModification | AvecDeplacement);
    Liste->Liste->SetOptions(Liste->Liste->Options() | goColMoving | goColSizing);
    Liste->Liste->SetScrollBars(TScrollStyle::ssHorizontal);
    Liste->Liste->SetFixedCols(0);
    Liste->Liste->SetColCount(0);
    // One row more than the titles: rows 0 to lignesTitre_ - 1 are fixed and carry titles, and row
    // lignesTitre_ carries the widths.
    Liste->Liste->SetRowCount(lignesTitre_ + 1);
    Liste->Liste->SetFixedRows(lignesTitre_);
    Liste->Show();

    BandeauAide = Panneau(PanneauInterieur, "BandeauAide");
    AideHaut = Libelle(BandeauAide, "AideHaut");
    AideBas = Libelle(BandeauAide, "AideBas");
    TFont petite;
    petite.SetName("MS Sans Serif");
    petite.SetSize(8);
    for (TLabel* l : {AideHaut, AideBas}) {
        l->ParentFont = false;
        l->SetFont(petite);
    }
    Separation = Panneau(PanneauInterieur, "Separation");
    Separation->BringToFront();

    LibelleZone->SetCaption("Zone imprim\xE9" "e : 00 mm");
    AideHaut->SetCaption("- Modifiez l ordre des colonnes en les d\xE9pla\xE7" "ant \xE0 la souris.");
    AideBas->SetCaption("- Modifiez la largeur des colonnes \xE0 la souris ou en saisissant une nouvelle valeur en mm.");
    SetCouleurBandeListe(couleurBande_);
    SetCouleurTexteZoneImprimee(couleurTexteZone_);
    SetCouleurSeparation(couleurSeparation_);

    // Les événements de la liste, transmis à l'impression ou, à défaut, au gestionnaire.
    Liste->OnColumnMoved = [this](TObject*, int de, int vers) {
        // Actualiser comes first because it stores the new ranks and RemplirSelection refills the
        // selector from what is stored. In the other order the selector would show the columns as
        // they were before the move.
        Actualiser();
        if (SurColonneDeplacee) SurColonneDeplacee(this, de, vers);
        else if (Gestionnaire) Gestionnaire->RemplirSelection();
    };
    Liste->SurTailleColonneChangee = [this](TObject*, int) {
        // Here the callback runs before Actualiser, so a width that it corrects is passed on in
        // its corrected state.
        if (SurTailleColonneChangee) SurTailleColonneChangee(this);
        Actualiser();
    };
    Liste->SurTrierColonnes = [this](TObject*, TypeTrisChanges valeur) {
        if (SurTrierColonnes) SurTrierColonnes(this, valeur);
        else if (Gestionnaire) Gestionnaire->TrierColonnes(valeur);
    };
    Liste->OnPreTopLeftChanged = [this](TObject*, TListCoord ancien, TListCoord nouveau) { AvantDefilement(ancien, nouveau); };
    // Le curseur numéro 1 sur la ligne des largeurs, le curseur ordinaire ailleurs.
    Liste->Liste->OnMouseMove = [this](TObject*, TShiftState, int x, int y) {
        const TListCoord c = Liste->Liste->CelluleSousSouris(x, y);
        QWidget* w = Liste->Liste->Client();
        if (c.Y == lignesTitre_) w->setCursor(Screen().Cursor(1));
        else w->unsetCursor();
    };
    // La liste ne montre pas de texte de survol : l'événement est seulement appelé.
    Liste->SurAccederInfoFantome = [this](TObject*, int col, int row) {
        std::string texte;
        if (SurAccederInfoFantome) SurAccederInfoFantome(this, col, row, texte);
        return std::string();
    };
    Disposer();
}

TQRVCLListeParametrable::~TQRVCLListeParametrable() = default;

// ---- Propriétés --------------------------------------------------------------------------------

void TQRVCLListeParametrable::SetCouleurTexteZoneImprimee(TColor c) {
    couleurTexteZone_ = c;
    LibelleZone->Font().SetColor(c);
    LibelleZone->Invalidate();
}

void TQRVCLListeParametrable::SetCouleurBandeListe(TColor c) {
    couleurBande_ = c;
    LibelleZone->SetColor(c);
    LibelleHorsZone->SetColor(c);
}

void TQRVCLListeParametrable::SetCouleurSeparation(TColor c) {
    couleurSeparation_ = c;
    Separation->SetColor(c);
}

void TQRVCLListeParametrable::SetRapportPositionHorsZone(double v) {
    // Written as a negated range so that NaN, which fails both comparisons, is refused together
    // with 0, negatives and values above 1. The previous ratio then stays.
    if (!(v > 0 && v <= 1)) return;
    rapport_ = v;
    Disposer();
    Actualiser();
}

void TQRVCLListeParametrable::SetNombreLignesTitre(int32_t n) {
    if (n < 0) return;
    lignesTitre_ = n;
    // The row count is set first, so that when n grows the grid already has a row beyond the fixed
    // ones.
    Liste->Liste->SetRowCount(n + 1);
    Liste->Liste->SetFixedRows(n);
}

int32_t TQRVCLListeParametrable::NombreTris() const { return Liste->NombreTris(); }
void TQRVCLListeParametrable::SetNombreTris(int32_t n) { Liste->SetNombreTris(n); }
int32_t TQRVCLListeParametrable::HauteurLigneListe() const { return Liste->Liste->DefaultRowHeight(); }
void TQRVCLListeParametrable::SetHauteurLigneListe(int32_t h) { Liste->Liste->SetDefaultRowHeight(h); }

// ---- Création, libellés, disposition -----------------------------------------------------------

void TQRVCLListeParametrable::CreerFenetre() {
    // The texts are ready before SurDefinirColonne runs, so the columns it defines can already be
    // drawn with the translated unit.
    TraduireLibelles();
    if (SurDefinirColonne) SurDefinirColonne(this);
}

void TQRVCLListeParametrable::TraduireLibelles() {
    TexteZone = TraduireCle("VclQrListeParametrableZoneImprimee");
    TexteMm = TraduireCle("VclQrListeParametrableMM");
    AfficherZone();
    AideHaut->SetCaption("- " + TraduireCle("VclQrListeParametrableInfoHaut"));
    AideBas->SetCaption("- " + TraduireCle("VclQrListeParametrableInfoBas"));
}

void TQRVCLListeParametrable::AfficherZone() {
    LibelleZone->SetCaption(TexteZone + " " + std::to_string(LargeurZoneMm) + " " + TexteMm);
}

void TQRVCLListeParametrable::Resize() {
    TVyxCustomPanel::Resize();
    Disposer();
}

// Qt holds back the resize event of a hidden widget until it is shown, so the layout is also done
// here and the zone width in pixels is right before the first display.
void TQRVCLListeParametrable::SetBounds(int l, int t, int w, int h) {
    TVyxCustomPanel::SetBounds(l, t, w, h);
    Disposer();
}

void TQRVCLListeParametrable::Disposer() {
    // Size changes can arrive while the constructor is still creating controls; until Separation
    // exists there is nothing complete to lay out.
    if (!Separation) return;
    PanneauClient->SetBounds(0, 0, Width(), Height());
    const int wi = std::max(0, PanneauClient->Width() - 2 * kMargeCote);
    const int hi = std::max(0, PanneauClient->Height() - 2 * kMargeHaut);
    PanneauInterieur->SetBounds(kMargeCote, kMargeHaut, wi, hi);
    BandeauZone->SetBounds(0, 0, wi, kHauteurBandeau);
    BandeauAide->SetBounds(0, std::max(kHauteurBandeau, hi - kHauteurAide), wi, kHauteurAide);
    AideHaut->SetBounds(0, 0, wi, kHauteurAide / 2);
    AideBas->SetBounds(0, kHauteurAide / 2, wi, kHauteurAide / 2);
    Liste->SetBounds(0, kHauteurBandeau, wi, std::max(0, BandeauAide->Top() - kHauteurBandeau));
    // La zone imprimée sur l'écran : une fraction de la largeur utile.
    LargeurUtile = PanneauClient->Width() - 2 * kMargeCote;
    // For a panel 510 pixels wide, LargeurUtile is 500 and a ratio of 0.8 gives a zone of 400,
    // hence LargeurZonePixels = 399. On a panel narrower than its margins these values go
    // negative; the label width is clamped to 0, and the conversions and the column count treat
    // such a zone as empty.
    const int zone = static_cast<int>(std::trunc(LargeurUtile * rapport_));
    LargeurZonePixels = zone - 1;
    LibelleZone->SetWidth(std::max(0, zone));
    PlacerBandeau(decalageBandeau_);
}

// Le libellé de zone décalé par le défilement ; le trait et le libellé hors zone le suivent.
void TQRVCLListeParametrable::PlacerBandeau(int32_t decalage) {
    // The offset is zero or negative, since the zone label can only slide left of its origin. With
    // a zone of 400 and an offset of -150, the line and the second label start at 250.
    decalageBandeau_ = std::min(0, decalage);
    const int zone = LibelleZone->Width();
    LibelleZone->SetBounds(decalageBandeau_, 0, zone, kHauteurLibelle);
    const int droite = decalageBandeau_ + zone;
    LibelleHorsZone->SetBounds(droite, 0, std::max(0, BandeauZone->Width() - droite), kHauteurLibelle);
    // The line takes its height and top from the list, so Disposer has to size the list before
    // calling this method.
    Separation->SetBounds(droite, Liste->Top(), 2, Liste->Height());
    Separation->BringToFront();
    // The width row is painted in relation to the line, so the cells must be drawn again when the
    // line moves.
    Liste->Liste->Client()->update();
}

void TQRVCLListeParametrable::AvantDefilement(TListCoord ancien, TListCoord nouveau) {
    // A vertical scroll leaves the first visible column unchanged and has no effect on the banner.
    if (ancien.X == nouveau.X) return;
    int somme = 0;
    const int de = std::min(ancien.X, nouveau.X), a = std::max(ancien.X, nouveau.X);
    // Sums the columns that leave or enter on the left, each with one pixel for its grid line.
    // Going from column 0 to column 2 over widths of 99 and 49 gives 150, so the banner moves by
    // -150; scrolling back adds the same 150.
    for (int c = de; c < a; ++c) somme += Liste->Liste->LireLargeurCol(c) + 1;
    PlacerBandeau(decalageBandeau_ + (nouveau.X > ancien.X ? -somme : somme));
}

int32_t TQRVCLListeParametrable::AbscisseSeparation() const {
    // The line belongs to PanneauInterieur while the cells are drawn in the coordinates of the
    // list's client area, so its position has to be mapped before the two are compared.
    return Liste->Liste->Client()->mapFrom(PanneauInterieur, QPoint(Separation->Left(), 0)).x();
}

void TQRVCLListeParametrable::Actualiser() {
    // A callback that is set replaces the manager, it does not add to it. With neither of them,
    // the change stays in the list alone.
    if (ActualiserPointeurInfosColonne) ActualiserPointeurInfosColonne(this);
    else if (Gestionnaire) Gestionnaire->ActualiserInfosColonnes();
}

// ---- Conversions et colonnes imprimées ---------------------------------------------------------

int32_t TQRVCLListeParametrable::ListeEnMm(int32_t pixels) const { return Proportion(pixels, LargeurZoneMm, LargeurZonePixels); }
// With a zone of 190 mm on 399 pixels, 48 mm gives 101 pixels, while 100 pixels give 48 mm. Both
// directions round to whole units, so a round trip may shift a width by a pixel.
int32_t TQRVCLListeParametrable::MmEnListe(int32_t mm) const { return Proportion(mm, LargeurZonePixels, LargeurZoneMm); }

int32_t TQRVCLListeParametrable::NombreAffichees() const { return Liste->Liste->ColCount(); }

int32_t TQRVCLListeParametrable::LargeurAffichee(int32_t i) const {
    // i is the rank on screen, counted from 1, and is turned into the column's own number because
    // the width is read by that number. The two differ once the user has reordered the columns.
    return Liste->LireLargeurColonne(Liste->LireNumeroColonneAffichee(i));
}

int32_t TQRVCLListeParametrable::NombreColonnesImprimees() const {
    if (ToutesColonnesALaPage) return NombreAffichees();
    int32_t nombre = 0, somme = 0;
    // A column counts as soon as it starts before the end of the zone, even if it finishes beyond
    // it. With 399 pixels and three columns of 149, the sums are 150, 300 and 450, so all three
    // count; a fourth would start at 450 and does not.
    for (int32_t i = 1; i <= NombreAffichees() && somme < LargeurZonePixels; ++i) {
        somme += LargeurAffichee(i) + 1;
        ++nombre;
    }
    return nombre;
}

void TQRVCLListeParametrable::DonnerCodeColonne(int32_t i, std::string& code) const {
    // A rank outside the displayed columns gives an empty code. Names are cut to 30 characters
    // here, as they are in the keys of groupes_, so both sides compare equal.
    code = i >= 1 && i <= NombreAffichees() ? Liste->LireNomColonneAffichee(i).substr(0, 30) : std::string();
}

double TQRVCLListeParametrable::DonnerLargeurColonne(int32_t i) const {
    // Tenths of a millimetre per pixel: 190 mm on 399 pixels gives about 4.76. The factor 1 avoids
    // dividing by zero when the zone has no width.
    const double facteur = LargeurZonePixels > 0 ? LargeurZoneMm * 10.0 / LargeurZonePixels : 1.0;
    const int32_t derniere = NombreColonnesImprimees();
    if (i < 1 || i > derniere) return 0;
    int32_t p = LargeurAffichee(i) + 1;
    // The last printed column gets only what the earlier ones leave. With three columns of 150
    // pixels, grid line included, in a zone of 399, the third is reduced to 99, about 471 tenths,
    // and the three together fill exactly 1900.
    if (i == derniere && !ToutesColonnesALaPage) {
        int32_t avant = 0;
        for (int32_t j = 1; j < i; ++j) avant += LargeurAffichee(j) + 1;
        if (avant + p > LargeurZonePixels) p = LargeurZonePixels - avant;
    }
    return p * facteur;
}

int32_t TQRVCLListeParametrable::RangColonneImprimee(const std::string& nom) const {
    const int32_t n = NombreColonnesImprimees();
    for (int32_t i = 1; i <= n; ++i)
        if (Liste->LireNomColonneAffichee(i) == nom.substr(0, 30)) return i;
    return 0;
}

bool TQRVCLListeParametrable::EstColonneImprimee(const std::string& nom) const { return RangColonneImprimee(nom) > 0; }

int32_t TQRVCLListeParametrable::Groupe(int32_t ligne, const std::string& nom) const {
    // The key joins the title row and the cut name, so one column can belong to different groups
    // on different rows. A result of 0 means no group.
    const auto it = groupes_.find(std::to_string(ligne) + "##" + nom.substr(0, 30));
    return it == groupes_.end() ? 0 : it->second;
}

void TQRVCLListeParametrable::DefinirGroupeTitre(const std::string& nom, int32_t groupe, int32_t ligneTitre) {
    // The group is kept here for the printed titles and also given to the grid, which merges its
    // own cells. A second call for the same row and name replaces the stored group.
    groupes_[std::to_string(ligneTitre) + "##" + nom.substr(0, 30)] = groupe;
    Liste->Liste->FusionnerCellule(nom.substr(0, 30), groupe, ligneTitre);
}

int32_t TQRVCLListeParametrable::DonnerEtendueGroupe(const std::string& nom, int32_t ligneTitre,
                                                      TEtendueGroupe& etendue) const {
    // Starts from a single cell. For a column that is not printed the rank is 0, and the
    // conditions of the two loops below then keep them from running.
    const int32_t rang = RangColonneImprimee(nom);
    etendue = {rang, rang, ligneTitre, ligneTitre};
    if (groupes_.empty()) return 0;
    const int32_t g = Groupe(ligneTitre, nom);
    if (g != 0) {
        const int32_t imprimees = NombreColonnesImprimees();
        std::string voisin;
        // Widens the cell to the left, then to the right, while the neighbour on the same row has
        // the same group. If columns 2, 3 and 4 share group 7, asking for column 3 gives 2 to 4
        // and returns 7. A column placed between them with another group stops the widening.
        while (etendue.PremiereColonne > 1) {
            DonnerCodeColonne(etendue.PremiereColonne - 1, voisin);
            if (Groupe(ligneTitre, voisin) != g) break;
            --etendue.PremiereColonne;
        }
        while (etendue.DerniereColonne >= 1 && etendue.DerniereColonne < imprimees) {
            DonnerCodeColonne(etendue.DerniereColonne + 1, voisin);
            if (Groupe(ligneTitre, voisin) != g) break;
            ++etendue.DerniereColonne;
        }
        return g;
    }
    // A column with a group on some other title row keeps a single cell here. One without a group
    // on any row has its title extended over the full height of the titles.
    for (int32_t l = 0; l < lignesTitre_; ++l)
        if (Groupe(l, nom) != 0) return 0;
    etendue.PremiereLigne = 0;
    etendue.DerniereLigne = lignesTitre_ - 1;
    return 0;
}

void TQRVCLListeParametrable::DefinirLargeurZone(int32_t mm) {
    const int32_t ancien = LargeurZoneMm;
    LargeurZoneMm = mm;
    AfficherZone();
    // The first width given has no earlier scale to convert from, so the pixel widths are left as
    // they are.
    if (mm == ancien || ancien <= 0) return;
    GarderLargeursMm(ancien);
    Actualiser();
}

// Chaque colonne garde sa largeur en millimètres quand la zone passe d'ancienMm à LargeurZoneMm.
void TQRVCLListeParametrable::GarderLargeursMm(int32_t ancienMm) {
    if (LargeurZonePixels <= 0) return;
    // The list is hidden while the widths change, then returned to its previous visibility, so the
    // steps in between are not shown.
    const bool visible = Liste->Visible();
    Liste->Hide();
    for (int n = 1; n <= Liste->LireNombreColonnes(); ++n) {
        // Millimetres are computed with the old zone and turned back into pixels with the new one,
        // so LargeurZoneMm must already be updated. On 399 pixels, a column of 199 in a zone of
        // 190 mm measures 95 mm; in a zone of 277 mm it becomes 137 less the grid line, 136.
        const int32_t m = Proportion(Liste->LireLargeurColonne(n) + 1, ancienMm, LargeurZonePixels);
        Liste->EcrireLargeurColonne(n, std::max(0, MmEnListe(m) - 1));
    }
    Liste->SetVisible(visible);
}

// ---- Routines des colonnes ---------------------------------------------------------------------

void TQRVCLListeParametrable::DessinerTitreColonne(TVyxCustomList* liste, int32_t colonne, int32_t,
                                                   TRect& rect) {
    TCanvas& c = liste->Canvas();
    const int s = AbscisseSeparation();
    c.Brush.Style = TBrushStyle::bsSolid;
    // Three cases: a cell beyond the line takes the outside colour, a cell that the line crosses
    // is painted in two parts, and a cell before it is white.
    if (rect.Left >= s) {
        c.Brush.Color = CouleurHorsZone;
        c.FillRect(rect);
    } else if (rect.Right > s) {
        c.Brush.Color = clWhite;
        c.FillRect(Rect(rect.Left, rect.Top, s, rect.Bottom));
        c.Brush.Color = CouleurHorsZone;
        c.FillRect(Rect(s, rect.Top, rect.Right, rect.Bottom));
    } else {
        c.Brush.Color = clWhite;
        c.FillRect(rect);
    }
    const int32_t largeur = liste->LargeurColonneAffichee(colonne) + 1;
    std::string texte = std::to_string(ListeEnMm(largeur));
    c.Font.SetColor(clBlack);
    c.Font.SetStyle(0);
    // The unit is added only if the text fits with one space to spare; in a narrow column the
    // number stands alone.
    if (c.TextWidth(texte + "  " + TexteMm) <= largeur) texte += " " + TexteMm;
    c.Brush.Style = TBrushStyle::bsClear;
    DessinerTexteDansMarges(c, rect, 2, 0, texte, DT_RIGHT | DT_VCENTER);
    // Au-delà de la page, hachures noires à 45 degrés.
    const TColor crayon = c.Pen.Color;
    c.Pen.Color = clBlack;
    const int fin = liste->Client()->mapFrom(PanneauInterieur, QPoint(LibelleHorsZone->Left() + LibelleHorsZone->Width(), 0)).x();
    // The hatching runs from the line to the right end of the banner, past the current cell, so it
    // also covers the area where the list has no column.
    if (fin > s) HachurerRectangle(c, Rect(s, 0, fin, rect.Bottom), 6, clBlack, clBlack);
    c.Pen.Color = crayon;
}

void TQRVCLListeParametrable::SaisirLargeurColonne(TVyxCustomList* liste, int32_t colonne, int32_t ligne, bool& accepte,
                                                   bool& fin) {
    const int32_t largeur = liste->LargeurColonneAffichee(colonne) + 1;
    std::string texte = std::to_string(ListeEnMm(largeur));
    TypeToucheDeValidation touche = tvAucune;
    const bool validee =
        SaisirDansCelluleListe(*liste, TTypeDonnee::tdChaine, colonne, ligne, 10, true, false, TesterToucheEntree, touche, texte);
    int64_t valeur = ListeEnMm(largeur);
    if (validee) {
        std::string chiffres;
        for (char ch : texte)
            if (ch != ' ') chiffres += ch;
        // Spaces have been dropped, so "1 200" is read as 1200. Nine digits at most keep the value
        // within 32 bits; an empty entry is refused as not being a number.
        bool nombre = !chiffres.empty() && chiffres.size() <= 9;
        valeur = 0;
        for (char ch : chiffres) {
            if (ch < '0' || ch > '9') nombre = false;
            else valeur = valeur * 10 + (ch - '0');
        }
        // Une largeur nulle (« 0 », « 00 », « 0 0 ») ne laisserait plus voir la colonne.
        const char* refus = !nombre ? "VclQrListeParametrableColonneEntiere"
                            : valeur == 0 ? "VclQrListeParametrableColonneNulle" : nullptr;
        if (refus) {
            AfficherMessage(true, TraduireCle(refus), "", gmInformation, mbOK);
            // After a refusal both flags are false and the column keeps its width.
            accepte = fin = false;
            return;
        }
    }
    // The grid counts columns from 0 and the displayed ranks from 1, hence the + 1. The pixel
    // taken off is the grid line that was added when the width was read.
    Liste->EcrireLargeurColonne(Liste->LireNumeroColonneAffichee(colonne + 1),
                                std::max(0, MmEnListe(static_cast<int32_t>(valeur)) - 1));
    accepte = fin = true;
    Actualiser();
}

} // namespace tvl
