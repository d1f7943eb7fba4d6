/*
 * Draws the follow-up files of the selected pupils: six event counters on top and, below, a list
 * where a file is a coloured band followed by its items when expanded. ActualiserTitre writes the
 * heading and calls ActualiserListe, which sets the period, has the rows rebuilt and then updates
 * counters and layout. Painting, hints and clicks read those rows again by position, so the form
 * keeps no copy of them. Clicks on a band are told apart by horizontal zones that must match what
 * is painted there. Opening, editing and deleting go through the callbacks of
 * ActionsDossiersEleve, tested before use. The docking object at the end drives creation, refresh,
 * resizing and the freeing of the rows.
 */
#include "schoollife/discipline/VueDossierEleve.h"

#include <QAction>
#include <QFontMetrics>
#include <QGroupBox>
#include <QIcon>
#include <QImage>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QPoint>
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "controls/AdministrationPourEcrans.h"
#include "controls/EcranAncre.h"
#include "controls/EtatFenetre.h"
#include "controls/InfoFantomeListe.h"
#include "controls/LiensCoquille.h"
#include "controls/VclBtns.h"
#include "controls/VclDessin.h"
#include "dialogs/ElementsDialogue.h"
#include "dialogs/PanelEleves.h"
#include "foundation/DateHeure.h"
#include "objectdb/Traduction.h"
#include "people/pupils/EcnAffInfosEleve.h"
#include "platform/vcl/Builder.h"
#include "platform/vcl/Graphics.h"
#include "schoollife/discipline/CreationElementDossier.h"
#include "recordstore/Stockage.h"
#include "schoollife/discipline/MotifsDossier.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/structure/TvlPeriodes.h"
#include "tables/viescolaire/TvlActionDeSuivi.h"
#include "tables/viescolaire/TvlDossier.h"
#include "tables/viescolaire/TvlElementDossier.h"
#include "tables/viescolaire/TvlObjetDossier.h"

namespace tvl {

// Number of the file whose band is selected, 0 when nothing or an item is. Painting compares it
// with the file number of a row, so it has to be reset when the rows are replaced by those of
// other pupils.
uint32_t DossierSelectionne = 0;

namespace {

using namespace vcl;

constexpr uint32_t kFormatVueDossierEleve = DT_LEFT | DT_SINGLELINE | DT_NOPREFIX | DT_VCENTER;
constexpr uint32_t kGrisElementVueDossierEleve = 0x00E1E1E1;
constexpr int kHauteurLigneDossierVueDossierEleve = 26;

// Nom is the identifier that widths, drawing, editing and hints compare; Titre is a translation
// key, looked up when the heading is painted.
struct ColonneVueDossierEleve {
    const char* Nom;
    const char* Titre;
};
// The order must stay that of the lines of kLargeursVueDossierEleve: Redimensionner pairs the two
// tables by index.
constexpr std::array<ColonneVueDossierEleve, 6> kColonnesVueDossierEleve = {{
    {"ColNomElement", "EcnAffInfosEleveDossierSuivi"},
    {"ColDate", "EcnAffInfosEleveDossierDate"},
    {"ColRespAdm", "EcnAffInfosEleveDossierRespAdm"},
    {"ColRespEleve", "EcnAffInfosEleveDossierRespEleve"},
    {"ColCommentaire", "EcnAffInfosEleveDossierCom"},
    {"ColWeb", "EcnAffInfosEleveDossierPub"},
}};
// Widths by size class 1 to 9, columns 1 to 6 (3 and 4 alike).
constexpr std::array<std::array<int, 9>, 6> kLargeursVueDossierEleve = {{
    {90, 90, 100, 110, 115, 115, 115, 115, 115},
    {95, 95, 95, 110, 110, 110, 110, 110, 110},
    {90, 90, 100, 110, 125, 125, 130, 130, 130},
    {90, 90, 100, 110, 125, 125, 130, 130, 130},
    {110, 130, 130, 185, 245, 245, 245, 300, 300},
    {30, 30, 30, 30, 30, 30, 30, 30, 30},
}};
// The counters' panels from the left, in this order of kinds.
constexpr std::array<int, kNombreCompteursDossier> kOrdrePanneauxVueDossierEleve = {0, 1, 5, 2, 3, 4};

// Without a main window layout the class is 4. The clamp keeps the result within the nine columns
// of the width table.
int ClasseVueDossierEleve() {
    const int c = DispositionFenetrePrincipale ? DispositionFenetrePrincipale->ClasseLargeur : 4;
    return std::clamp(c, 1, 9);
}

// Turns a grid row into a row position counted from 1: with two fixed rows, grid row 2 is position
// 1. Fixed rows give 0 or less and are stopped here, before the cast to unsigned would make a
// negative one huge.
std::optional<LigneDossier> LigneDeLaRangeeVueDossierEleve(const TVyxCustomList* l, int row) {
    const int p = row - l->FixedRows() + 1;
    return p >= 1 ? LigneDossierALaPosition(uint32_t(p)) : std::nullopt;
}

// Chooses between the period set for a class or group and the whole school calendar; the titles
// follow the same test.
bool AfficheeClasseOuGroupeVueDossierEleve() {
    const int g = GenreSelectionCourante();
    return g == kVueRessourceClasses || g == kVueRessourceGroupes;
}

void DessinerTitreVueDossierEleve(TVyxCustomList* l, TRect& r, const char* cle) {
    TCanvas& c = l->Canvas();
    c.Brush.Color = l->FixedColor();
    c.FillRect(r);
    c.Font.SetStyle(fsBold);
    c.Font.SetColor(clBlack);
    DessinerTexteCentreMultiligne(c, r, TraduireCle(cle), l->isEnabled());
}

// The left edge of a row's first cell: texts that span the row start there, each cell drawing its share.
int gaucheRangeeVueDossierEleve = 0;

void DessinerCreationVueDossierEleve(TVyxCustomList* l, int col, TRect& r) {
    TCanvas& c = l->Canvas();
    c.Brush.Color = clWhite;
    c.FillRect(r);
    // Later cells of the row reuse this edge, so the first column has to be painted before them.
    // Each cell then writes the same text from the same origin, clipped to its own rectangle.
    if (col == l->FixedCols()) gaucheRangeeVueDossierEleve = r.Left;
    c.Font.SetStyle(fsBold);
    c.Font.SetSize(TaillePoliceCreation());
    c.Font.SetColor(clNavy);
    const std::string texte = TraduireCle("EcnAffInfosEleveDossierNouveau");
    c.TextOutClipped(r, gaucheRangeeVueDossierEleve + 20, r.Top + (r.Height() - c.TextHeight(texte)) / 2, texte);
}

// The frame of a file's block: both outer edges, and the closing line under its last item.
void EncadrerVueDossierEleve(TVyxCustomList* l, int col, TRect& r, const LigneDossier& ligne) {
    TCanvas& c = l->Canvas();
    // Items carry the number of their file, so selecting the band recolours the frame around the
    // whole block and not just its first row.
    c.Pen.Color = ligne.NumeroDossier == DossierSelectionne ? clHighlight : TColor(ligne.CouleurCategorie);
    c.Pen.Width = 4;
    if (col == l->FixedCols()) {
        c.MoveTo(r.Left + 1, r.Top);
        c.LineTo(r.Left + 1, r.Bottom);
    }
    if (col == l->ColCount() - 1) {
        c.MoveTo(r.Right - 2, r.Top);
        c.LineTo(r.Right - 2, r.Bottom);
    }
    if (ligne.DernierElement) {
        c.MoveTo(r.Left, r.Bottom - 2);
        c.LineTo(r.Right, r.Bottom - 2);
    }
    // The canvas is shared by the cells, so the thick pen must not stay set for the next drawing.
    c.Pen.Width = 1;
}

void DessinerCocheVueDossierEleve(TCanvas& c, const TRect& r) {
    // Static: the tick is drawn once, at the first use, and the same image serves the later cells.
    static const QImage coche = DessinerImageCoche(QColor(0, 128, 0), 12);
    c.Draw(r.Left + (r.Width() - coche.width()) / 2, r.Top + (r.Height() - coche.height()) / 2, coche);
}

// The expand box of a file with items: a plus when collapsed, a minus when expanded.
void DessinerBoiteDeploiementVueDossierEleve(TCanvas& c, int x, int y, bool deploye) {
    const TRect b = Rect(x, y, x + 11, y + 11);
    c.Brush.Color = clWhite;
    c.Pen.Color = clBlack;
    c.Rectangle(b);
    c.MoveTo(x + 2, y + 5);
    c.LineTo(x + 9, y + 5);
    if (!deploye) {
        c.MoveTo(x + 5, y + 2);
        c.LineTo(x + 5, y + 9);
    }
}

void DessinerFichierVueDossierEleve(TVyxCustomList* l, int col, TRect& r, bool choisie, const LigneDossier& ligne, const std::string& nom) {
    TCanvas& c = l->Canvas();
    c.Brush.Color = choisie ? clHighlight : TColor(ligne.CouleurCategorie);
    c.FillRect(r);
    // The web cell has its own mark and returns early, so the title and context that span the row
    // end at its left edge.
    if (nom == "ColWeb") {
        if (ligne.Publie) DessinerCocheVueDossierEleve(c, r);
        return;
    }
    if (col == l->FixedCols()) gaucheRangeeVueDossierEleve = r.Left;
    const int gauche = gaucheRangeeVueDossierEleve;
    const int milieu = r.Top + r.Height() / 2;
    if (col == l->FixedCols()) {
        if (ModificationDossiersElevePermise()) {
            // the add mark, round so that it is not taken for the expand box beside it
            c.Brush.Color = clWhite;
            c.Pen.Color = clWhite;
            // The disc covers 3 to 17 pixels from the row's left edge, within the 1 to 18 that
            // DansZoneAjoutDossierEleve accepts. Moving one means moving the other.
            c.Ellipse(Rect(gauche + 3, milieu - 7, gauche + 17, milieu + 7));
            c.Pen.Color = TColor(0x00008000);
            c.Pen.Width = 2;
            c.MoveTo(gauche + 6, milieu);
            c.LineTo(gauche + 14, milieu);
            c.MoveTo(gauche + 10, milieu - 4);
            c.LineTo(gauche + 10, milieu + 4);
            // Back to a thin pen before the expand box, which is drawn with the same canvas.
            c.Pen.Width = 1;
        }
        // The box covers 22 to 33 pixels, within the 20 to 39 of DansZoneDeploiementDossierEleve.
        // A file without items has no box, and the click handler ignores the zone for it.
        if (ligne.AElements) DessinerBoiteDeploiementVueDossierEleve(c, gauche + 22, milieu - 5, ligne.Deploye);
    }
    c.Font.SetColor(choisie ? clHighlightText : clWhite);
    c.Font.SetStyle(fsBold);
    const std::string titre = ligne.Titre.Texte();
    c.TextOutClipped(r, gauche + 50, milieu - c.TextHeight(titre) / 2, titre);
    // Measured while the font is still bold; in the regular style the title would come out
    // narrower and the context could run into it. A title 80 pixels wide puts the context at
    // gauche + 140.
    const int apres = gauche + 50 + c.TextWidth(titre) + 10;
    c.Font.SetStyle(0);
    c.TextOutClipped(r, apres, milieu - c.TextHeight(titre) / 2, ligne.Contexte.Texte());
    // the category's name at the right of the last spanned column
    if (nom == "ColCommentaire") {
        std::string categorie;
        TexteCategorieObjetDossier(ligne.Categorie, categorie);
        // The size is saved and put back because the canvas goes on to other cells.
        const int taille = c.Font.Size();
        c.Font.SetSize(7);
        c.TextOutClipped(r, r.Right - 5 - c.TextWidth(categorie), milieu - c.TextHeight(categorie) + 2, categorie);
        c.Font.SetSize(taille);
    }
}

// Covers the plain text columns. The name and web columns are drawn by their own code, and for
// them the result is empty.
std::string TexteElementVueDossierEleve(const LigneDossier& l, const std::string& nom) {
    if (nom == "ColDate") return l.Dates.Texte();
    if (nom == "ColRespAdm") return l.RespAdministratif.Texte();
    if (nom == "ColRespEleve") return l.RespEleve.Texte();
    if (nom == "ColCommentaire") return l.CommentaireElement.Texte();
    return {};
}

// The contact type's picture, or its code, on a blank box near the cell's right edge.
void DessinerTypeCommunicationVueDossierEleve(TCanvas& c, const TRect& r, uint32_t type) {
    TTableStockage* t = UniteActionsDeSuivi().Table();
    if (!t) return;
    // The type is a record number, and ActionDeSuiviIcone reads the table's current record, so the
    // table has to be moved; the guard is there to restore its position. When the record is not
    // found, nothing is drawn.
    TPositionSauvee garde(t);
    if (!StockageAllerAuRecord(t, type)) return;
    const IconeActionDeSuivi icone = ActionDeSuiviIcone();
    const TRect boite = Rect(r.Right - 23, r.Top + 1, r.Right - 5, r.Bottom - 1);
    c.Brush.Color = clWhite;
    c.FillRect(boite);
    const QImage image = ImageActionDeSuivi(icone.Image);
    if (!image.isNull()) c.Draw(boite.Left + 1, boite.Top + (boite.Height() - image.height()) / 2, image);
    else DessinerTexteCellule(c, boite, 1, 0, icone.Texte, kFormatVueDossierEleve);
}

void DessinerElementVueDossierEleve(TVyxCustomList* l, TRect& r, bool choisie, const LigneDossier& ligne, const std::string& nom) {
    TCanvas& c = l->Canvas();
    c.Font.SetStyle(0);
    c.Font.SetColor(choisie ? clHighlightText : clBlack);
    if (nom == "ColNomElement") {
        c.Brush.Color = choisie ? clHighlight : clWhite;
        c.FillRect(r);
        const TRect code = Rect(r.Left + 4, r.Top, r.Left + 19, r.Bottom);
        // A selected row keeps the highlight colour under the code, as its text is then in the
        // highlight text colour, chosen to be read on that background.
        if (!choisie) {
            c.Brush.Color = TColor(ligne.CouleurGenre);
            c.FillRect(code);
        }
        DessinerTexteCellule(c, code, 3, 0, ligne.CodeGenre.Texte(), kFormatVueDossierEleve);
        c.Brush.Color = choisie ? clHighlight : clWhite;
        DessinerTexteCellule(c, Rect(code.Right, r.Top, r.Right, r.Bottom), 4, 0, ligne.Nature.Texte(), kFormatVueDossierEleve);
        if (ligne.TypeCommunication) DessinerTypeCommunicationVueDossierEleve(c, r, ligne.TypeCommunication);
        // Drawn after the contact type, whose white box runs from Right - 23 to Right - 5: the R
        // starts at Right - 17 and would be wiped out if it came first.
        if (ligne.Reception) {
            c.Font.SetColor(clRed);
            c.Font.SetStyle(fsBold | fsItalic);
            c.TextOutClipped(r, r.Right - 17, r.Top + (r.Height() - c.TextHeight(" R")) / 2, " R");
        }
        return;
    }
    // the communications' cells stay white: those are the ones edited in place
    c.Brush.Color = choisie ? clHighlight : (ligne.Genre == 5 ? clWhite : TColor(kGrisElementVueDossierEleve));
    c.FillRect(r);
    if (nom == "ColWeb") {
        if (ligne.Publie) DessinerCocheVueDossierEleve(c, r);
        return;
    }
    DessinerTexteCellule(c, r, 3, 0, TexteElementVueDossierEleve(ligne, nom), kFormatVueDossierEleve);
}

void DessinerCelluleVueDossierEleve(TVyxCustomList* l, int col, int row, TRect& r, TListVyxDrawState etat, const std::string& nom) {
    const auto ligne = LigneDeLaRangeeVueDossierEleve(l, row);
    TCanvas& c = l->Canvas();
    // Rows without data behind them are still painted white, so that nothing of an earlier content
    // remains.
    if (!ligne) {
        c.Brush.Color = clWhite;
        c.FillRect(r);
        return;
    }
    const bool choisie = etat & gdSelected;
    if (ligne->EstDossier) DessinerFichierVueDossierEleve(l, col, r, choisie, *ligne, nom);
    else DessinerElementVueDossierEleve(l, r, choisie, *ligne, nom);
    // The frame comes last because the cell's own drawing fills the whole rectangle and would
    // cover it.
    EncadrerVueDossierEleve(l, col, r, *ligne);
}

// Asked while the columns are being defined, so the callback has to be installed before FormCreate
// runs; one set later is not seen until the columns are defined again. Without it the column gets
// a default, empty edition.
TEditionColonne EditionColonneVueDossierEleve(const std::string& nom) {
    const auto& a = ActionsDossiersEleve();
    return a.EditionColonne ? a.EditionColonne(nom) : TEditionColonne();
}

// The settings button's picture: three sliders.
QImage ImageOutilsVueDossierEleve() {
    // A picture already present under this name is used as it is. Otherwise one is drawn and
    // registered under the name, so later calls find it here.
    QImage image = LoadResource("AFFPARAM", TResourceType::Bitmap);
    if (!image.isNull()) return image;
    RegisterResource("AFFPARAM", TResourceType::Bitmap, [] {
        QImage img(14, 14, QImage::Format_ARGB32);
        img.fill(Qt::transparent);
        QPainter p(&img);
        for (int k = 0; k < 3; ++k) {
            // The three lines fall at y = 2, 7 and 12, with their handles starting at x = 3, 6 and
            // 9.
            const int y = 2 + 5 * k;
            p.setPen(QColor(60, 60, 60));
            p.drawLine(1, y, 12, y);
            p.fillRect(QRect(3 + 3 * k, y - 2, 3, 5), QColor(40, 90, 170));
        }
        return img;
    });
    return LoadResource("AFFPARAM", TResourceType::Bitmap);
}

} // namespace

// ---------------------------------------------------------------- the form

TFicheAffichageInfosEleveDossier::TFicheAffichageInfosEleveDossier(QWidget* owner) : TForm(owner) {
    setObjectName("FicheAffichageInfosEleveDossier");
    SetBorderStyle(TFormBorderStyle::bsNone);
    PanelInfosEleveDossier = vcl::Child<TVyxPanel>(this, "PanelInfosEleveDossier");
    PanelInfosEleveDossier->SetBevelOuter(TBevelCut::bvNone);
    PanelInfosEleveDossier->OnPostResize = [this](TObject*) { Redimensionner(); };
    PanelTitreEleveDossier = vcl::Child<TVyxPanel>(PanelInfosEleveDossier, "PanelTitreEleveDossier").Color(clWhite);
    PanelTitreEleveDossier->SetBevelOuter(TBevelCut::bvNone);
    PanelTitreEleveDossier->SetAlignment(TAlignment::taLeftJustify);
    PanelTitreEleveDossier->Font().SetStyle(fsBold);
    CreerBtnOutils();
    GBRecap = vcl::Child<QGroupBox>(PanelInfosEleveDossier, "GBRecap");
    PanelRecapitulatif = vcl::Child<TVyxPanel>(GBRecap, "PanelRecapitulatif");
    PanelRecapitulatif->SetBevelOuter(TBevelCut::bvNone);
    // The index is the kind of event, the same one that reads CompteursEvenements and
    // CouleursDossier. The order on screen is a separate matter, given by
    // kOrdrePanneauxVueDossierEleve.
    static constexpr const char* kNoms[kNombreCompteursDossier] = {"PanelRecapAbsence", "PanelRecapRetard", "PanelRecapDispense",
                                                                   "PanelRecapPunition", "PanelRecapSanction", "PanelRecapCourrier"};
    for (int k = 0; k < kNombreCompteursDossier; ++k) {
        TVyxPanel* p = vcl::Child<TVyxPanel>(PanelRecapitulatif, kNoms[k]);
        p->setProperty("Tag", k);
        p->OnClick = [this, k](TObject*) { PanelsRecapitulatifsClick(uint8_t(k)); };
        PanelsRecap[size_t(k)] = p;
    }
    GBListe = vcl::Child<QGroupBox>(PanelInfosEleveDossier, "GBListe");
    ListeDossierEleve = vcl::Child<TVyxSortedStringList>(GBListe, "ListeDossierEleve");
    // No sort is offered on the columns: an item has meaning only under its file, and sorting
    // would separate them.
    ListeDossierEleve->SetNombreTris(0);
    PopUpCreationElement = vcl::Child<QMenu>(this, "PopUpCreationElement");
    auto* l = ListeDossierEleve;
    // Rows are found from their number, so reaching one only means checking that it exists.
    // Nothing has to be moved, which is why the save and restore handlers are empty.
    l->SurAccederAuPremier = [this](TObject*, TListCoord c) {
        return LigneDeLaRangeeVueDossierEleve(ListeDossierEleve->Liste, c.Y).has_value();
    };
    l->SurAvancer = l->SurAccederAuPremier;
    l->SurSauverPointeurs = [](TObject*) {};
    l->SurRestaurerPointeurs = [](TObject*) {};
    l->SurSelection = [this](TObject*) { ListeDossierEleveSurSelection(); };
    // With no callback installed the answer is false and the deletion is refused.
    l->SurRequeteSuppression = [](TObject*, TListCoord) {
        return ActionsDossiersEleve().RequeteSuppression && ActionsDossiersEleve().RequeteSuppression();
    };
    l->SurSuppression = [](TObject*) {
        if (ActionsDossiersEleve().Suppression) ActionsDossiersEleve().Suppression();
    };
    l->SurAccederInfoFantome = [this](TObject*, int, int row) -> std::string {
        const auto ligne = LigneDeLaRangeeVueDossierEleve(ListeDossierEleve->Liste, row);
        if (!ligne) return {};
        return ligne->EstDossier ? TraduireCle("EcnAffInfosEleveDossierDossier") + " " + ligne->Titre.Texte()
                                 : TraduireCle("EcnAffInfosEleveDossierElementDossier") + " " + ligne->Nature.Texte();
    };
    l->Liste->ShowHint = true;
    l->Liste->OnMouseMove = [this](TObject*, TShiftState etat, int x, int y) { ListeDossierEleveMouseMove(etat, x, y); };
    // Zones are acted on at the release, once the press has had its effect on the selection and
    // the current row.
    l->Liste->OnMouseUp = [this](TObject*, TMouseButton b, TShiftState, int x, int y) {
        if (b == TMouseButton::mbLeft) ListeDossierEleveMouseUp(x, y);
    };
    // Stays hidden until the docking shows it, through SurAfficher.
    PanelInfosEleveDossier->Hide();
}

TFicheAffichageInfosEleveDossier::~TFicheAffichageInfosEleveDossier() = default;

// Run by the docking when the form is created, after the constructor: the titles depend on the
// current selection and the settings button on the access rights.
void TFicheAffichageInfosEleveDossier::FormCreate() {
    GBRecap->setTitle(AnsiToQString(TraduireCle(AfficheeClasseOuGroupeVueDossierEleve() ? "EcnAffInfosEleveDossierTitreGBRecapAnnee"
                                                                                         : "EcnAffInfosEleveDossierTitreGBRecap")));
    GBListe->setTitle(AnsiToQString(TitreListeDossiersEleve()));
    BtnOutils->SetVisible(AdministrationEcrans.AccesModification());
    DefinirColonnesDossiers();
}

void TFicheAffichageInfosEleveDossier::DefinirColonnesDossiers() {
    auto* l = ListeDossierEleve;
    l->ViderSelection();
    l->SupprimerColonnes();
    for (const ColonneVueDossierEleve& col : kColonnesVueDossierEleve) {
        const std::string nom = col.Nom;
        // The callbacks capture this as a bare pointer: it designates a string literal of the
        // constant table, which lives as long as the program.
        const char* titre = col.Titre;
        // The three callbacks paint the heading, the creation row and the data rows, in that
        // order. The widths given here are provisional, as ActualiserListe ends by having
        // Redimensionner write the real ones.
        l->AjouterColonne(
            nom, nom == "ColWeb" ? 10 : 148,
            [titre](TVyxCustomList* liste, int, int, TRect& r, TListVyxDrawState) { DessinerTitreVueDossierEleve(liste, r, titre); },
            [](TVyxCustomList* liste, int c, int, TRect& r, TListVyxDrawState) { DessinerCreationVueDossierEleve(liste, c, r); },
            [nom](TVyxCustomList* liste, int c, int row, TRect& r, TListVyxDrawState etat) {
                DessinerCelluleVueDossierEleve(liste, c, row, r, etat, nom);
            },
            EditionColonneVueDossierEleve(nom), nom == "ColWeb" ? TraduireCle("EcnAffInfosEleveDossierPubWeb") : std::string());
    }
    l->Liste->SetFixedCols(0);
    l->Liste->Ctl3D = false;
    DossierSelectionne = 0;
    ActualiserListe();
}

// Chooses the heading from the number of pupils: none gives a red prompt, one the pupil's name,
// several their count. It then clears the selection and rebuilds the list.
void TFicheAffichageInfosEleveDossier::ActualiserTitre() {
    TTableStockage* te = UniteEleves().Table();
    const std::vector<uint32_t> eleves = ElevesCourants();
    // An earlier call may have hidden both for a pupil of a previous year, so they are shown again
    // before the new case is known.
    PanelRecapitulatif->Show();
    ListeDossierEleve->show();
    GBListe->setTitle(AnsiToQString(TitreListeDossiersEleve()));
    std::string titre;
    // Also a marker: blue is set only for a pupil of a previous year, and the end of the method
    // tests it to hide the counters and the list.
    TColor couleur = clBlack;
    if (eleves.empty()) {
        titre = "   " + TraduireCle("EcnAffInfosEleveDossierSelectionnesUnEleve");
        couleur = clRed;
    } else if (eleves.size() == 1) {
        if (te) {
            TPositionSauvee garde(te);
            // The pupil's record must be the current one, since EleveEstHistorique and
            // FormaterNomEleveCourant are given no number.
            if (StockageAllerAuRecord(te, eleves.front()) && EleveEstHistorique()) {
                titre = TraduireCle("EcnAffInfosEleveIdentAucuneInfoDisponible");
                couleur = clBlue;
            } else {
                std::string nom;
                FormaterNomEleveCourant(3, nom);
                titre = "   " + TraduireCle("EcnAffInfosEleveDossierDossierDe") + " " + nom;
            }
        }
    } else {
        titre = "   " + TraduireCle("EcnAffInfosEleveDossierDossierDes") + " " + std::to_string(eleves.size()) + " " +
                TraduireCle("EcnAffInfosEleveDossiersSelectionnes");
    }
    PanelTitreEleveDossier->SetCaption(titre);
    PanelTitreEleveDossier->Font().SetColor(couleur);
    ListeDossierEleve->ViderSelection();
    // Reset before the rows are rebuilt, so that no frame is highlighted for a file of the
    // previous pupils.
    DossierSelectionne = 0;
    ActualiserListe();
    // a pupil of a previous year has neither counters nor files here
    if (couleur == clBlue) {
        PanelRecapitulatif->Hide();
        ListeDossierEleve->hide();
    }
}

// The order matters: the period feeds the rows, the rows give the number of lines and their
// heights, and the counters give the captions from which the layout is measured.
void TFicheAffichageInfosEleveDossier::ActualiserListe() {
    if (AfficheeClasseOuGroupeVueDossierEleve()) {
        PeriodePanelElevesSelection(DebutPeriode, FinPeriode, GenreSelectionCourante() == kVueRessourceGroupes);
    } else {
        const CalendrierBase c = LireCalendrier();
        // Only whole days are kept: a value of 100.25 becomes 100.
        DebutPeriode = std::floor(c.PremierJour);
        FinPeriode = std::floor(c.DernierJour);
    }
    const std::vector<uint32_t> eleves = ElevesCourants();
    ConstruireLignesDossiersSelection(DebutPeriode, FinPeriode);
    auto* l = ListeDossierEleve;
    // One fixed row for the headings and a second for creation, present only with the right to
    // modify and at least one pupil selected. The other positions shift with it, hence the use of
    // FixedRows() elsewhere.
    int fixes = 1;
    TVyxOptions options = 0;
    if (ModificationDossiersElevePermise() && !eleves.empty()) {
        options = AvecMultiSelec | AvecCreation | AvecSuppression | AvecModification;
        fixes = 2;
    }
    l->Liste->SetVyxOptions(options);
    // The grid needs at least as many rows as fixed ones before SetFixedRows is called, and an
    // empty list may still have fewer.
    if (l->Liste->RowCount() < fixes) l->Liste->SetRowCount(fixes);
    l->Liste->SetFixedRows(fixes);
    l->DefinirNombreLignes(int(LignesDossierNombre()), 2, 0);
    for (uint32_t p = 1; p <= LignesDossierNombre(); ++p) {
        const auto ligne = LigneDossierALaPosition(p);
        // With two fixed rows, position 1 is grid row 2. Ordinary heights are written too, because
        // after a refresh an item may stand where a file was.
        l->EcrireHauteurLigne(int(p) + fixes - 1, ligne && ligne->EstDossier ? kHauteurLigneDossierVueDossierEleve
                                                                          : l->Liste->DefaultRowHeight());
    }
    // Has to come before the loop, which colours the panels from these counts; the click on a
    // counter and the creation menu read them later as well.
    CompterEvenementsEleves(eleves);
    for (int k = 0; k < kNombreCompteursDossier; ++k) {
        TVyxPanel* p = PanelsRecap[size_t(k)];
        p->SetCaption(TexteNombreEvenements(k));
        const bool actif = CompteursEvenements[size_t(k)] > 0;
        p->SetCursor(actif ? crHandPoint : crDefault);
        p->SetColor(actif ? TColor(CouleursDossier[size_t(k)]) : clBtnFace);
    }
    // Called after the captions are written, because the counters' panels are sized from their
    // text.
    Redimensionner();
    l->Invalidate();
}

// Places the controls from the panel's current size without reading the rows again, so a resize
// costs no rebuild of the list.
void TFicheAffichageInfosEleveDossier::Redimensionner() {
    const int classe = ClasseVueDossierEleve();
    auto* l = ListeDossierEleve;
    l->Liste->Font().SetSize(TaillePoliceListe(classe));
    l->Liste->SetDefaultRowHeight(HauteurLigneListe(classe));
    const std::array<int, 6> largeurs = LargeursColonnesDossiersEleve(classe);
    for (size_t i = 0; i < kColonnesVueDossierEleve.size(); ++i) l->EcrireLargeurColonneNommee(kColonnesVueDossierEleve[i].Nom, largeurs[i]);
    const int largeur = PanelInfosEleveDossier->Width();
    const int hauteur = PanelInfosEleveDossier->Height();
    PanelTitreEleveDossier->SetBounds(0, 0, largeur, 20);
    BtnOutils->SetBounds(std::max(0, largeur - 22), 0, 20, 20);
    GBRecap->setGeometry(4, 22, std::max(0, largeur - 8), 46);
    PanelRecapitulatif->SetBounds(4, 16, std::max(0, largeur - 16), 26);
    // six panels side by side, each as wide as its caption; an equal share when they cannot all be
    const int disponible = std::max(0, largeur - 16) - 8 - 5 * 3;
    std::array<int, kNombreCompteursDossier> largeursPanneaux{};
    int total = 0;
    for (int k = 0; k < kNombreCompteursDossier; ++k) {
        const QFontMetrics m(PanelsRecap[size_t(k)]->Font().ToQFont());
        // Caption width plus 14 pixels, and 60 at the least, so a short caption still gives a
        // panel that is easy to click.
        largeursPanneaux[size_t(k)] = std::max(60, m.horizontalAdvance(AnsiToQString(PanelsRecap[size_t(k)]->Caption())) + 14);
        total += largeursPanneaux[size_t(k)];
    }
    // For a width of 600, the space left after the margins and five gaps is 600 - 16 - 8 - 15 =
    // 561. When the captions need more, the six panels take 561 / 6 = 93 pixels each. The floor of
    // 60 still holds on a narrow panel, where the row may then be wider than the space.
    if (total > disponible) largeursPanneaux.fill(std::max(60, disponible / kNombreCompteursDossier));
    int gauche = 8;
    // Widths are stored by kind and read in display order, so each panel keeps its own width
    // wherever it stands.
    for (int k : kOrdrePanneauxVueDossierEleve) {
        PanelsRecap[size_t(k)]->SetBounds(gauche, 2, largeursPanneaux[size_t(k)], 22);
        gauche += largeursPanneaux[size_t(k)] + 3;
    }
    GBListe->setGeometry(4, 70, std::max(0, largeur - 8), std::max(0, hauteur - 74));
    // The list is as wide as its columns need, up to the width of its box.
    const int largeurListe = std::min(l->CalculerLargeurTotale() + 22, std::max(0, largeur - 16));
    l->SetBounds(4, 18, largeurListe, std::max(0, hauteur - 74 - 22));
}

// Puts the file table, and for an item the item table too, on the records of the first selected
// row. No guard restores them: the move is meant to last, since actions such as ModifierDossier
// are called without an argument.
void TFicheAffichageInfosEleveDossier::ListeDossierEleveSurSelection() {
    auto* l = ListeDossierEleve;
    DossierSelectionne = 0;
    if (l->NombreLignesSelectionnees() > 0)
        if (const auto ligne = LigneDossierALaPosition(uint32_t(l->LigneSelectionnee(1)))) {
            // For an item the value stays 0, so its file's frame keeps the category's colour.
            DossierSelectionne = ligne->EstDossier ? ligne->NumeroDossier : 0;
            if (UniteDossiers().Table()) StockageAllerAuRecord(UniteDossiers().Table(), ligne->NumeroDossier);
            if (ligne->NumeroElement && UniteElementsDossier().Table())
                StockageAllerAuRecord(UniteElementsDossier().Table(), ligne->NumeroElement);
        }
    l->Invalidate();
}

// Reads a click on a file's band, testing the add mark, then the expand box, then the edit zone.
// Items are ignored here.
void TFicheAffichageInfosEleveDossier::ListeDossierEleveMouseUp(int x, int y) {
    auto* l = ListeDossierEleve->Liste;
    TInfosDessin infos;
    l->CalculerInfosDessin(infos);
    const TListCoord c = l->CalculerCelluleDuPoint(x, y, infos);
    const int position = c.Y - l->FixedRows() + 1;
    // Leaves out clicks beyond the columns and those on the headings or the creation row.
    if (c.X < 0 || position < 1) return;
    const auto ligne = LigneDossierALaPosition(uint32_t(position));
    if (!ligne || !ligne->EstDossier) return;
    // The right is checked again here, because the zone can be clicked even when the mark is not
    // painted.
    if (DansZoneAjoutDossierEleve(x) && ModificationDossiersElevePermise()) {
        AfficherPopUp(ligne->NumeroDossier, l->Client()->mapToGlobal(QPoint(x + 3, y)));
        return;
    }
    if (DansZoneDeploiementDossierEleve(x) && ligne->AElements) {
        BasculerDeploiementDossier(uint32_t(position));
        // Toggling changes which rows exist, so the list is rebuilt at once to bring the row count
        // and heights into line.
        ActualiserListe();
    }
    // the zone is the end of the row's spanning cell, just left of the web cell, however wide the
    // columns are drawn
    int gaucheWeb = l->width() - 30;
    // The web column is looked for by name among the displayed columns. Cells count from 0 and
    // LireNomColonneAffichee from 1, hence the + 1.
    for (int col = 0; col < l->ColCount(); ++col)
        if (ListeDossierEleve->LireNomColonneAffichee(col + 1) == "ColWeb") {
            TRect r;
            l->CalculerRectangleCellule(col, c.Y, r, infos);
            if (r.Right > r.Left) gaucheWeb = r.Left; // scrolled out of sight, the list's edge stands for it
        }
    // the file opened is the current row's: a press that only closed an entry left the cursor elsewhere
    if (DansZoneModificationDossierEleve(x, gaucheWeb) && l->Courante().Y == c.Y && ActionsDossiersEleve().ModifierDossier)
        ActionsDossiersEleve().ModifierDossier();
}

void TFicheAffichageInfosEleveDossier::CreerBtnOutils() {
    BtnOutils = vcl::Child<TVyxSpeedButton>(PanelTitreEleveDossier, "BtnOutils");
    BtnOutils->SetGlyph(ImageOutilsVueDossierEleve());
    BtnOutils->SetHint(TraduireCle("EcnAffInfosEleveDossierParametresCreation"));
    BtnOutils->OnClick = [this](TObject*) { BtnOutilsClick(); };
}

void TFicheAffichageInfosEleveDossier::BtnOutilsClick() {
    OuvrirMotifsDossier();
    // The button is released by hand once the dialog has closed; the whole view is then refreshed,
    // whatever was done there.
    BtnOutils->SetDown(false);
    ActualiserVueCourante(false, 0);
}

// A file's band gets its cursor and hint directly and stops there; for an item, the ghost hint
// helper calls back with the column and row under the mouse.
void TFicheAffichageInfosEleveDossier::ListeDossierEleveMouseMove(TShiftState etat, int x, int y) {
    auto* l = ListeDossierEleve->Liste;
    TInfosDessin infos;
    l->CalculerInfosDessin(infos);
    const TListCoord c = l->CalculerCelluleDuPoint(x, y, infos);
    const int position = c.Y - l->FixedRows() + 1;
    const auto ligne = c.X >= 0 && position >= 1 ? LigneDossierALaPosition(uint32_t(position)) : std::nullopt;
    if (ligne && ligne->EstDossier) {
        const std::string colonne = ListeDossierEleve->LireNomColonneAffichee(c.X + 1);
        l->SetCursor(colonne == "ColNomElement" ? crHandPoint : crDefault);
        l->SetHint(TexteInfoFichierDossierEleve(colonne, x));
        return;
    }
    l->SetCursor(crDefault);
    AfficherInfoFantomeListeTriee(ListeDossierEleve, etat, x, y, [this](int colonne, int rang, std::string& nom) {
        nom = ListeDossierEleve->LireNomColonneAffichee(colonne);
        // A negative row is brought to 0, which is no position since they count from 1.
        const auto element = LigneDossierALaPosition(uint32_t(std::max(0, rang)));
        // The hint is emptied when the row is not an item, so the text of the last item does not
        // linger.
        ListeDossierEleve->Liste->SetHint(element && !element->EstDossier ? TexteInfoElementDossierEleve(*element, nom) : std::string());
    });
}

// ---------------------------------------------------------------- adding items

namespace {

// Indexed by kind, from 0 for an absence to 5 for a correspondence; the order must stay that of
// CouleursDossier.
constexpr const char* kClesGenresVueDossierEleve[] = {"EcnAffInfosEleveDossierAbsence", "EcnAffInfosEleveDossierRetard",
                                                     "EcnAffInfosEleveDossierDispense", "EcnAffInfosEleveDossierPunition",
                                                     "EcnAffInfosEleveDossierSanction", "EcnAffInfosEleveDossierCorrespondance"};

// A popup item: a box of the kind's colour, two spaces and the kind's name in black.
QIcon IconeGenreVueDossierEleve(uint8_t genre) {
    QPixmap boite(20, 14);
    boite.fill(ToQColor(TColor(CouleursDossier[genre])));
    return QIcon(boite);
}

} // namespace

void TFicheAffichageInfosEleveDossier::AfficherPopUp(uint32_t dossier, const QPoint& global) {
    QMenu* m = PopUpCreationElement;
    // The menu is reused from one click to the next. Without the clearing, entries would pile up,
    // the old ones still tied to the file clicked before.
    m->clear();
    // the order is the users': punishments first, the communication always
    for (uint8_t genre : {uint8_t(3), uint8_t(0), uint8_t(1), uint8_t(5), uint8_t(2)}) {
        // A kind with no event counted for the current pupils has nothing to add to a file, so it
        // is left out.
        if (genre != kElementCommunication && CompteursEvenements[genre] <= 0) continue;
        QAction* a = m->addAction(IconeGenreVueDossierEleve(genre), AnsiToQString("  " + TraduireCle(kClesGenresVueDossierEleve[genre])));
        a->setData(int(genre));
        // The file and the kind are captured by value because popup returns at once and the action
        // runs later. Giving the form as context drops the connection when the form is destroyed.
        QObject::connect(a, &QAction::triggered, this, [this, dossier, genre] { ClickerPopUpCreationElement(dossier, genre); });
    }
    m->popup(global);
}

void TFicheAffichageInfosEleveDossier::ClickerPopUpCreationElement(uint32_t dossier, uint8_t genre) {
    static constexpr const char* kTitres[] = {"EcnAffInfosEleveDossierCreationAbsence", "EcnAffInfosEleveDossierCreationRetard",
                                              "EcnAffInfosEleveDossierCreationDispense", "EcnAffInfosEleveDossierCreationPunition",
                                              "EcnAffInfosEleveDossierCreationSanction",
                                              "EcnAffInfosEleveDossierCreationAbsenceCommunication"};
    // The file is read again when the entry is chosen, for it may have gone while the menu was
    // open; nothing happens then. The reading also supplies the pupil, the only one offered to the
    // dialog.
    const auto d = LireEnregistrement<Dossier>(dossier);
    if (!d || genre >= kNombreGenresElementDossier) return;
    // the dialog may outlive the view: the list is refreshed only when it is still docked
    if (ChoisirElementsDossier(TraduireCle(kTitres[genre]), genre, {d->Eleve}, kModeElementDossierAjout, dossier) == mrOk)
        ActualiserListeDossiers();
}

// Opens the events of one kind for the whole selection, in consultation mode and with 0 as the
// file. A counter at zero does nothing, in keeping with its plain cursor.
void TFicheAffichageInfosEleveDossier::PanelsRecapitulatifsClick(uint8_t genre) {
    static constexpr const char* kTitres[] = {"EcnAffInfosEleveDossierRecapAbsence", "EcnAffInfosEleveDossierRecapRetard",
                                              "EcnAffInfosEleveDossierRecapDispense", "EcnAffInfosEleveDossierRecapPunition",
                                              "EcnAffInfosEleveDossierRecapSanction", "EcnAffInfosEleveDossierRecapeCommunication"};
    if (genre >= kNombreCompteursDossier || CompteursEvenements[genre] <= 0) return;
    if (ChoisirElementsDossier(TraduireCle(kTitres[genre]), genre, ElevesCourants(), kModeElementDossierConsultation, 0) == mrOk)
        ActualiserListeDossiers();
}

// ---------------------------------------------------------------- the docking

namespace {

// One docking object holds the life cycle of the view; the functions below only forward to it.
TEcranAncre<TFicheAffichageInfosEleveDossier> ecranVueDossierEleve = [] {
    using F = TFicheAffichageInfosEleveDossier;
    TEcranAncre<F> e;
    e.Panneaux = {&F::PanelInfosEleveDossier};
    e.MasquerAuRetour = true;
    e.SuivreTailleHote = true;
    e.SurCreer = [](F& f, QWidget*, int32_t) { f.FormCreate(); };
    e.SurPoser = [](F& f, QWidget* hote, int32_t) {
        // The panel takes the host's size first, because ActualiserTitre ends in a layout computed
        // from that size.
        f.PanelInfosEleveDossier->SetBounds(0, 0, hote->width(), hote->height());
        f.ActualiserTitre();
    };
    e.SurAfficher = [](F& f, QWidget*, int32_t) { f.PanelInfosEleveDossier->Show(); };
    e.SurRendre = [](F&) {
        // The rows are held outside the form, so withdrawing the view has to free them explicitly.
        LibererLignesDossier();
        DossierSelectionne = 0;
    };
    e.SurActualiser = [](F& f, int32_t) { f.ActualiserTitre(); };
    e.SurRedimensionner = [](F& f, QWidget* hote) {
        f.PanelInfosEleveDossier->SetBounds(0, 0, hote->width(), hote->height());
        // A change of size redoes the layout alone; rows and counters stay as they are.
        f.Redimensionner();
    };
    return e;
}();

} // namespace

void AfficherDossiersEleve(QWidget* panel) { ecranVueDossierEleve.Afficher(panel); }
void MasquerDossiersEleve() { ecranVueDossierEleve.Retirer(); }
// A full refresh: heading rewritten, selection cleared and rows rebuilt. ActualiserListeDossiers
// is the lighter one, which leaves the heading alone.
void ActualiserDossiersEleve() { ecranVueDossierEleve.Actualiser(); }

// Does nothing when the view is not shown, so it may be called after a dialog that outlived it.
void ActualiserListeDossiers() {
    if (TFicheAffichageInfosEleveDossier* f = ecranVueDossierEleve.FicheAffichee()) f->ActualiserListe();
}

bool DossiersEleveAffiche() { return ecranVueDossierEleve.Affichee(); }
TFicheAffichageInfosEleveDossier* FicheDossiersEleve() { return ecranVueDossierEleve.FicheAffichee(); }

std::string TitreListeDossiersEleve() {
    std::string titre = TraduireCle("EcnAffInfosEleveDossierTitreGBListe");
    if (AfficheeClasseOuGroupeVueDossierEleve()) {
        const SelectionPeriode& s = AffichagePeriodes.Selection;
        // Kinds 0 and 1 stand for the whole year and 3 for a free range written with its two
        // dates; other kinds are shown by the period's name.
        if (s.Genre == 1 || s.Genre == 0) {
            titre += " " + TraduireCle("EcnAffInfosEleveDossierDeLAnnee");
        } else if (s.Genre == 3) {
            titre += " " + TraduireCle("EcnPeriodeDu") + " " + DateEnTexteCourt(TDateTime(s.DateDebut)) + " " +
                     TraduireCle("EcnPeriodeAu") + " " + DateEnTexteCourt(TDateTime(s.DateFin));
        } else {
            std::string nom;
            RecupererNomPeriode(s.Periode, nom);
            titre += "  " + nom;
        }
    }
    // The suffix tells the user that extraction criteria are in force; a start above 0 is what
    // marks them as set.
    if (CriteresExtractionDossiers.Debut > 0) titre += " " + TraduireCle("EcnAffInfosEleveDossierSelonCriteres");
    return titre;
}

// The same test governs the creation row, the add mark and the click on it, so what is offered and
// what is accepted agree.
bool ModificationDossiersElevePermise() { return AdministrationEcrans.AutoriseModifSuiviAdministratif(); }

// Class 5 reads index 4 of each line: 115, 110, 125, 125, 245 and 30, or 750 pixels in all. A
// class outside 1 to 9 takes the nearest end, so 0 reads as 1 and 12 as 9.
std::array<int, 6> LargeursColonnesDossiersEleve(int classe) {
    const size_t c = size_t(std::clamp(classe, 1, 9) - 1);
    std::array<int, 6> v{};
    for (size_t i = 0; i < v.size(); ++i) v[i] = kLargeursVueDossierEleve[i][c];
    return v;
}

// The position x matters in the first column alone, where it separates the add mark from the
// expand box; elsewhere on the band the hint speaks of modification.
std::string TexteInfoFichierDossierEleve(const std::string& colonne, int x) {
    if (colonne != "ColNomElement") return TraduireCle("EcnAffInfosEleveDossierHintModification");
    return TraduireCle(x < 23 ? "EcnAffInfosEleveDossierHintAjoutElement" : "EcnAffInfosEleveDossierHintDeployerDossier");
}

// Kinds 3, 4 and 5 get a lead-in before their nature, and a communication's depends on whether it
// was received; the other kinds show the nature alone.
std::string TexteInfoElementDossierEleve(const LigneDossier& l, const std::string& colonne) {
    const std::string quatre(4, ' ');
    if (colonne == "ColNomElement") {
        std::string debut;
        if (l.Genre == 3) debut = TraduireCle("EncAffInfosEleveDossierLAPunition") + " - ";
        else if (l.Genre == 4) debut = TraduireCle("EncAffInfosEleveDossierLASanction") + " - ";
        else if (l.Genre == 5)
            debut = TraduireCle(l.Reception ? "EncAffInfosEleveDossierLaCommunicationReception" : "EncAffInfosEleveDossierLaCommunication") +
                    " - ";
        return debut + l.Nature.Texte() + std::string(11, ' ');
    }
    // the item's own dates: only a communication has a communication date
    if (colonne == "ColDate") return l.Dates.Texte() + quatre;
    if (colonne == "ColWeb") return TraduireCle(l.Publie ? "EcnAffInfosEleveDossierO" : "EcnAffInfosEleveDossierN") + quatre;
    return TexteElementVueDossierEleve(l, colonne) + quatre;
}

// Bounds are included. Pixel 19 belongs to neither this zone nor the next, so one click cannot
// both add and expand.
bool DansZoneAjoutDossierEleve(int x) { return x >= 1 && x <= 18; }
bool DansZoneDeploiementDossierEleve(int x) { return x >= 20 && x <= 39; }
// Both bounds are excluded: with the web column starting at 500, the zone runs from 461 to 499.
bool DansZoneModificationDossierEleve(int x, int gaucheWeb) { return x > gaucheWeb - 40 && x < gaucheWeb; }

// The static is made at the first call, so other units can install their callbacks without
// depending on the order in which globals are initialised.
ActionsVueDossierEleve& ActionsDossiersEleve() {
    static ActionsVueDossierEleve actions;
    return actions;
}

// Registers the view under kFicheSuivis with its four entries: show, hide, refresh and resize. The
// refresh drops the number it is given, as the view reads the current selection itself.
void InitialiserVueDossierEleve() {
    DossierSelectionne = 0;
    InscrireEcranFicheEleve(kFicheSuivis, VueEcran(AfficherDossiersEleve, MasquerDossiersEleve,
                                                   [](int32_t) { ActualiserDossiersEleve(); },
                                                   [] { ecranVueDossierEleve.Redimensionner(); }));
}

void FinaliserVueDossierEleve() {
    ecranVueDossierEleve.Finaliser();
    DossierSelectionne = 0;
}

} // namespace tvl
