/*
 * Shows a pupil's annual summary as two stacked lists, one row per service above and the general
 * averages below, and lets the annual appraisals be typed or spell-checked in place.
 * ActualiserBilanAnnuel fills the shared context, declares and sizes the columns, then computes
 * the text lines and row heights, in that order because each step uses the one before. Drawing and
 * editing work through a current line that BilanAnnuelAllerLigne moves, so code must reposition it
 * before reading. The options dialog changes the shared option bits directly and rebuilds the
 * summary after closing.
 */
#include "marks/fiche/EcnAffichageBilanAnnuel.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>
#include <string>

#include "controls/EcranAncre.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/CorrectionOrthographique.h"
#include "platform/vcl/Builder.h"
#include "platform/windows/CodePages.h"
#include <QTextEdit>
#include "controls/LiensCoquille.h"
#include "controls/NotesPourEcrans.h"
#include "controls/SaisieCelluleListe.h"
#include "controls/VclDessin.h"
#include "controls/VclListe.h"
#include "controls/VclSaisie.h"
#include "marks/fiche/EcnAffAppreciationBulletin.h"
#include "marks/fiche/EcnAffGrapheEleve.h"
#include "marks/fiche/TvlAffBilanAnnuel.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Graphics.h"
#include "recordstore/FichierBasePourDonnees.h"
#include "recordstore/Stockage.h"
#include "tables/Referentiels.h"
#include "tables/notes/TvlAppreciationAnnuelle.h"
#include "tables/notes/TvlAppreciationGenerique.h"
#include "tables/structure/TvlClasses.h"
#include "tables/services/TvlMatieres.h"
#include "tables/services/TvlService.h"
#include "tables/UniteTable.h"

namespace tvl {

namespace {

// The summary form and its flag are handed by address to ecranBilanAnnuel; the options dialog has
// its own pointer and a separate lifetime.
TFicheAffichageBilanAnnuel* FicheEcnAffichageBilanAnnuel = nullptr;
bool ExisteEcnAffichageBilanAnnuel = false;
TFicheOptionBilanAnnuel* Options = nullptr;

// Text lines in the service rows are 16 pixels high; drawing and DisposerLignes both rely on it,
// so a row's height always matches what is written in it.
constexpr int kLigneTexte = 16, kHauteurTitreEcnAffichageBilanAnnuel = 48;
// Colours are in the VCL order, blue, green, red from the high byte: 0xDFBFFF has red at FF and is
// a pink.
constexpr vcl::TColor kGris225 = 0xE1E1E1, kGris226 = 0xE2E2E2, kRoseEcnAffichageBilanAnnuel = 0xDFBFFF, kViolet = 0x800080;

// The panel follows its host's size.
class TPanneauBilan : public QWidget {
public:
    using QWidget::QWidget;
    // Assigned by the form's constructor after both lists are created; a resize that comes earlier
    // is ignored.
    std::function<void()> SurRedimensionnement;

protected:
    void resizeEvent(QResizeEvent* e) override {
        QWidget::resizeEvent(e);
        if (SurRedimensionnement) SurRedimensionnement();
    }
};

// There is one title per column, so this is also the number of the last column, the appraisal.
// Column 1 is the service, and the averages and the rank lie between.
int NombreTitres() { return int(ContexteBilanAnnuel.Titres.size()); }
bool AvecRang() { return (OptionsBilanAnnuel & kBilanAnnuelRang) != 0; }
// The list column (1..n) of the rank, 0 without it.
int ColonneRang() { return AvecRang() ? NombreTitres() - 1 : 0; }
// With 6 titles and the rank shown, the rank is column 5 and the averages are columns 2 to 4;
// without the rank ColonneRang() is 0 and the averages run from 2 to 5.
bool ColonneMoyenne(int colonne) { return colonne >= 2 && colonne <= NombreTitres() - 1 && colonne != ColonneRang(); }

void EcrireEcnAffichageBilanAnnuel(vcl::TCanvas& c, const vcl::TRect& r, const std::string& t, vcl::TColor encre, bool gras, int taille, uint32_t format) {
    // The cell's background is painted first: the texts never fill their own.
    c.TransparentText = true;
    c.Font.SetName("Arial");
    c.Font.SetColor(encre);
    c.Font.SetStyle(gras ? vcl::fsBold : 0);
    c.Font.SetSize(taille);
    vcl::TRect z = r;
    // DT_NOPREFIX keeps an ampersand in a text as a character instead of turning it into an
    // underline. The rectangle passed is a copy, so the caller's is not altered.
    c.DrawText(t, z, format | vcl::DT_NOPREFIX);
}

// Leaves the brush set to this colour and solid; code that needs another one sets it again.
void FondEcnAffichageBilanAnnuel(vcl::TCanvas& c, const vcl::TRect& r, vcl::TColor couleur) {
    c.Brush.Color = couleur;
    c.Brush.Style = vcl::TBrushStyle::bsSolid;
    c.FillRect(r);
}

vcl::TRect LigneEcnAffichageBilanAnnuel(const vcl::TRect& r, int n, int hauteur) { return vcl::Rect(r.Left + 2, r.Top + n * hauteur, r.Right - 2, r.Top + (n + 1) * hauteur); }

// The band of a grouping across the rows of its block, drawn a slice at a time in each row's cell.
void DessinerRegroupement(TVyxCustomList* liste, int row, const vcl::TRect& r, const LigneBilanAnnuel& l, int bande) {
    // The number within the grouping starts at 1. Row 7 being the third of 4 services gives a
    // block from row 5 to row 8.
    const int premier = row - l.NumeroDansRegroupement + 1;
    const int dernier = premier + int(BilanAnnuelNombreServicesRegroupement(l.Ordre1)) - 1;
    int haut = 0, bas = 0;
    EtendueRegroupement(liste, row, r, premier, dernier, haut, bas);
    vcl::TCanvas& c = liste->Canvas();
    FondEcnAffichageBilanAnnuel(c, vcl::Rect(r.Left, r.Top, r.Left + bande, r.Bottom), vcl::clBtnFace);
    if (QPainter* p = c.Painter()) {
        std::string texte;
        // The caller goes on reading texts of the current line after the band is drawn, so the
        // position is held around this read.
        BilanAnnuelSauverPosition();
        texte = BilanAnnuelTexteRegroupement();
        BilanAnnuelRestaurerPosition();
        p->save();
        // The text is centred on the whole block but clipped to this row's slice, so the slices
        // drawn by neighbouring rows join into one text.
        p->setClipRect(QRect(r.Left, r.Top, bande, r.Bottom - r.Top));
        QFont f("Arial");
        f.setPixelSize(12);
        p->setFont(f);
        p->setPen(Qt::black);
        const int centre = (haut + bas) / 2;
        p->translate(r.Left + bande / 2, centre);
        // Turned to read upwards: the rectangle's width now runs along the height of the block and
        // its height across the band.
        p->rotate(-90);
        const int longueur = bas - haut;
        p->drawText(QRect(-longueur / 2, -bande / 2, longueur, bande), Qt::AlignCenter, vcl::AnsiToQString(texte));
        p->restore();
    }
    c.Brush.Color = vcl::clBlack;
    c.FillRect(vcl::Rect(r.Left + bande, r.Top, r.Left + bande + 1, r.Bottom));
}

void DessinerCelluleService(TVyxCustomList* liste, int col, int row, vcl::TRect& r, TListVyxDrawState etat) {
    // Makes the row the current one, which the text functions called below depend on. A row that
    // cannot be reached is left unpainted.
    if (!BilanAnnuelAllerLigne(uint32_t(row))) return;
    const LigneBilanAnnuel* l = BilanAnnuelLigneCourante();
    if (!l) return;
    vcl::TCanvas& c = liste->Canvas();
    const bool choisie = etat & gdSelected;
    FondEcnAffichageBilanAnnuel(c, r, choisie ? vcl::clHighlight : vcl::clBtnFace);
    const vcl::TColor encre = choisie ? vcl::clWhite : vcl::clBlack;
    if (col == 1) {
        vcl::TRect t = r;
        // Bands make sense only when rows are ordered by grouping; a number of 0 marks a service
        // outside any grouping.
        if (!(OptionsBilanAnnuel & kBilanAnnuelOrdreAlphabetique) && l->NumeroDansRegroupement > 0) {
            // The band takes a twelfth of the cell's right edge: 16 pixels when the first column
            // ends at 200, after which the texts start 18 pixels further in.
            const int bande = r.Right / 12;
            DessinerRegroupement(liste, row, r, *l, bande);
            t.Left += bande + 2;
        }
        // Counts the lines already written, so that an absent teacher leaves no gap above the next
        // line.
        int n = 0;
        // The subject's line stops 30 pixels short of the edge to stay clear of the graph icon.
        EcrireEcnAffichageBilanAnnuel(c, LigneEcnAffichageBilanAnnuel(vcl::Rect(t.Left, t.Top, t.Right - 30, t.Bottom), n++, kLigneTexte), BilanAnnuelTexteMatiere(), encre, true, 9,
               vcl::DT_LEFT | vcl::DT_SINGLELINE | vcl::DT_VCENTER);
        bool avecProfesseur = false;
        // The choice to show the teacher is read from the service's own record; it stays false if
        // the lambda is not run.
        SurEnregistrement(UniteServices(), l->Service, [&] { avecProfesseur = ServiceCourant().AfficherEnseignantResponsable != 0; });
        if (avecProfesseur)
            EcrireEcnAffichageBilanAnnuel(c, LigneEcnAffichageBilanAnnuel(t, n++, kLigneTexte), BilanAnnuelTexteProfesseur(), choisie ? encre : kViolet, false, 7,
                   vcl::DT_LEFT | vcl::DT_SINGLELINE | vcl::DT_VCENTER);
        if (OptionsBilanAnnuel & kBilanAnnuelMoyenneClasse)
            EcrireEcnAffichageBilanAnnuel(c, LigneEcnAffichageBilanAnnuel(t, n++, kLigneTexte), TraduireCle("EcnAffBilanAnnuelMoyenneClasse"), choisie ? encre : vcl::clRed, false, 7,
                   vcl::DT_RIGHT | vcl::DT_SINGLELINE | vcl::DT_VCENTER);
        // The graph icon in the top-right square.
        c.Brush.Color = vcl::clWhite;
        c.Pen.Color = vcl::clBlack;
        // A 20 pixel square set 5 pixels from the top and right edges. LigneIconeGraphe tests the
        // same offsets for the mouse, so the two must change together.
        const vcl::TRect icone = vcl::Rect(r.Right - 25, r.Top + 5, r.Right - 5, r.Top + 25);
        c.Rectangle(icone);
        c.Pen.Color = vcl::clRed;
        c.MoveTo(icone.Left + 3, icone.Bottom - 4);
        c.LineTo(icone.Left + 8, icone.Top + 9);
        c.LineTo(icone.Left + 12, icone.Top + 12);
        c.LineTo(icone.Right - 3, icone.Top + 3);
        c.Pen.Color = vcl::clBlack;
        return;
    }
    if (ColonneMoyenne(col) || col == ColonneRang()) {
        FondEcnAffichageBilanAnnuel(c, r, choisie ? vcl::clHighlight : kGris225);
        std::string t;
        // A rank of 0 means there is none, and a dash is shown.
        if (col == ColonneRang()) t = l->Rang ? std::to_string(l->Rang) : "-";
        else t = BilanAnnuelTexteMoyenneEleve(col - 1);
        EcrireEcnAffichageBilanAnnuel(c, LigneEcnAffichageBilanAnnuel(r, 0, kLigneTexte), t, encre, true, 9, vcl::DT_CENTER | vcl::DT_SINGLELINE | vcl::DT_VCENTER);
        if (col != ColonneRang() && (OptionsBilanAnnuel & kBilanAnnuelMoyenneClasse))
            EcrireEcnAffichageBilanAnnuel(c, LigneEcnAffichageBilanAnnuel(r, 2, kLigneTexte), BilanAnnuelTexteMoyenneClasse(col - 1), encre, false, 9,
                   vcl::DT_CENTER | vcl::DT_SINGLELINE | vcl::DT_VCENTER);
        return;
    }
    // The last column remains. It is white when its appraisal can be edited and grey otherwise;
    // consultation access makes it grey whatever the line says.
    const bool modifiable = !AdministrationEcrans.AccesConsultation() && l->Modifiable;
    FondEcnAffichageBilanAnnuel(c, r, choisie ? vcl::clHighlight : modifiable ? vcl::clWhite : kGris226);
    for (int n = 0; n < int(l->LignesAppreciation.size()); ++n)
        EcrireEcnAffichageBilanAnnuel(c, LigneEcnAffichageBilanAnnuel(r, n, kLigneTexte), BilanAnnuelTexteLigneAppreciation(n + 1), encre, false, 9,
               vcl::DT_LEFT | vcl::DT_SINGLELINE | vcl::DT_VCENTER);
}

// Paints the single row of the lower list, whose columns carry the same numbers as those of the
// main list. The row and state are ignored, as there is no line to choose and no selection.
void DessinerCelluleGenerale(TVyxCustomList* liste, int col, int, vcl::TRect& r, TListVyxDrawState) {
    vcl::TCanvas& c = liste->Canvas();
    FondEcnAffichageBilanAnnuel(c, r, kRoseEcnAffichageBilanAnnuel);
    // Lines are 20 pixels here, the step by which the height of this list grows with the options.
    constexpr int h = 20;
    const uint32_t format = vcl::DT_SINGLELINE | vcl::DT_VCENTER;
    if (col == 1) {
        const int milieu = (r.Left + r.Right) / 2;
        EcrireEcnAffichageBilanAnnuel(c, vcl::Rect(r.Left + 2, r.Top, milieu, r.Bottom), TraduireCle("EcnAffBilanAnnuelMoyennes"), vcl::clBlack, true, 9,
               vcl::DT_LEFT | format);
        const vcl::TRect droite = vcl::Rect(milieu, r.Top, r.Right, r.Bottom);
        EcrireEcnAffichageBilanAnnuel(c, LigneEcnAffichageBilanAnnuel(droite, 0, h), BilanAnnuelTexteEleve(), vcl::clBlack, false, 9, vcl::DT_RIGHT | format);
        // The highest and lowest averages are shown only together with the class average; the
        // options dialog keeps the same dependency.
        if (OptionsBilanAnnuel & kBilanAnnuelMoyenneClasse) {
            EcrireEcnAffichageBilanAnnuel(c, LigneEcnAffichageBilanAnnuel(droite, 1, h), BilanAnnuelTexteClasse(), vcl::clBlack, false, 9, vcl::DT_RIGHT | format);
            if (OptionsBilanAnnuel & kBilanAnnuelPlusHaute)
                EcrireEcnAffichageBilanAnnuel(c, LigneEcnAffichageBilanAnnuel(droite, 2, h), TraduireCle("EcnAffBilanAnnuelMoyenneHaute"), vcl::clBlack, false, 9, vcl::DT_RIGHT | format);
            if (OptionsBilanAnnuel & kBilanAnnuelPlusBasse)
                EcrireEcnAffichageBilanAnnuel(c, LigneEcnAffichageBilanAnnuel(droite, 3, h), TraduireCle("EcnAffBilanAnnuelMoyenneBasse"), vcl::clBlack, false, 9, vcl::DT_RIGHT | format);
        }
        return;
    }
    if (col == ColonneRang()) {
        EcrireEcnAffichageBilanAnnuel(c, LigneEcnAffichageBilanAnnuel(r, 0, h), ContexteBilanAnnuel.RangGeneral ? std::to_string(ContexteBilanAnnuel.RangGeneral) : "-", vcl::clBlack, true,
               9, vcl::DT_CENTER | format);
        return;
    }
    // Leaves the appraisal column with its pink background alone, since a general average has no
    // appraisal here.
    if (!ColonneMoyenne(col)) return;
    const int k = col - 1;
    EcrireEcnAffichageBilanAnnuel(c, LigneEcnAffichageBilanAnnuel(r, 0, h), BilanAnnuelTexteMoyenneGeneraleEleve(k), vcl::clBlack, true, 9, vcl::DT_CENTER | format);
    if (OptionsBilanAnnuel & kBilanAnnuelMoyenneClasse) {
        EcrireEcnAffichageBilanAnnuel(c, LigneEcnAffichageBilanAnnuel(r, 1, h), BilanAnnuelTexteMoyenneGeneraleClasse(k), vcl::clBlack, false, 9, vcl::DT_CENTER | format);
        if (OptionsBilanAnnuel & kBilanAnnuelPlusHaute)
            EcrireEcnAffichageBilanAnnuel(c, LigneEcnAffichageBilanAnnuel(r, 2, h), BilanAnnuelTexteMoyenneGeneraleHaute(k), vcl::clBlack, false, 9, vcl::DT_CENTER | format);
        if (OptionsBilanAnnuel & kBilanAnnuelPlusBasse)
            EcrireEcnAffichageBilanAnnuel(c, LigneEcnAffichageBilanAnnuel(r, 3, h), BilanAnnuelTexteMoyenneGeneraleBasse(k), vcl::clBlack, false, 9, vcl::DT_CENTER | format);
    }
}

} // namespace

// Finds the top and bottom of a block in the coordinates of the row being drawn, by adding the
// neighbouring heights and separators. With 48 pixel rows, 1 pixel lines, a cell from 100 to 148
// and one row of the block on either side, the result is 51 to 197.
void EtendueRegroupement(TVyxCustomList* liste, int row, const vcl::TRect& r, int premier, int dernier, int& haut, int& bas) {
    // Rows scrolled off above are not counted, which keeps the band's text centred on what remains
    // from the first visible row down.
    const int debutVisible = std::max(premier, liste->TopRow());
    haut = r.Top;
    bas = r.Bottom;
    for (int k = row - 1; k >= debutVisible; --k) haut -= liste->LireHauteurLigne(k) + liste->ListLineWidth();
    for (int k = row + 1; k <= dernier; ++k) bas += liste->LireHauteurLigne(k) + liste->ListLineWidth();
}

TFicheAffichageBilanAnnuel::TFicheAffichageBilanAnnuel() {
    setObjectName("FicheAffichageBilanAnnuel");
    // Kept under its own type to assign SurRedimensionnement at the end of the constructor.
    auto* panneau = new TPanneauBilan(this);
    PanelAffichageBilanAnnuel = panneau;
    PanelAffichageBilanAnnuel->setObjectName("PanelAffichageBilanAnnuel");
    ListeBilanAnnuel = vcl::Child<TVyxStringList>(PanelAffichageBilanAnnuel, "ListeBilanAnnuel");
    ListeBilanAnnuel->SetScrollBars(TScrollStyle::ssVertical);
    ListeBilanAnnuel->SetVyxOptions(TVyxOptions(AvecModification));
    ListeMoyenne = vcl::Child<TVyxStringList>(PanelAffichageBilanAnnuel, "ListeMoyenne");
    // The averages list never scrolls or selects: its height is set to fit its one row.
    ListeMoyenne->SetScrollBars(TScrollStyle::ssNone);
    ListeMoyenne->SetVyxOptions(SansSelection);
    for (TVyxStringList* l : {ListeBilanAnnuel, ListeMoyenne}) {
        l->SurAccederAuPremier = [](vcl::TObject*, TListCoord) { return true; };
        l->SurAvancer = [](vcl::TObject*, TListCoord) { return true; };
    }
    // A row picked leads the sheet to its service.
    ListeBilanAnnuel->SurSelection = [this](vcl::TObject*) {
        const int row = ListeBilanAnnuel->LigneSelectionnee(1);
        // A row below 1 is the title or no selection at all.
        if (row < 1 || !BilanAnnuelAllerLigne(uint32_t(row))) return;
        if (const LigneBilanAnnuel* l = BilanAnnuelLigneCourante()) SelectionnerServiceAppreciation(l->Service);
    };
    ListeBilanAnnuel->OnMouseMove = [this](vcl::TObject*, vcl::TShiftState, int x, int y) {
        // The cursor is set on the list's client widget, the one under the mouse, and goes back to
        // the arrow as soon as the icon is left.
        ListeBilanAnnuel->Client()->setCursor(LigneIconeGraphe(x, y) ? Qt::PointingHandCursor : Qt::ArrowCursor);
    };
    ListeBilanAnnuel->OnMouseUp = [this](vcl::TObject*, vcl::TMouseButton, vcl::TShiftState, int x, int y) {
        const int row = LigneIconeGraphe(x, y);
        if (!row || !BilanAnnuelAllerLigne(uint32_t(row))) return;
        const LigneBilanAnnuel* l = BilanAnnuelLigneCourante();
        if (!l) return;
        // Both numbers are copied before the graph opens: it is a modal window that runs its own
        // event loop, during which the current line may move.
        const uint32_t service = l->Service, eleve = ContexteBilanAnnuel.Eleve;
        AfficherGrapheEleve(nullptr, eleve, service, true);
    };
    panneau->SurRedimensionnement = [this] {
        const int h = PanelAffichageBilanAnnuel->height(), w = PanelAffichageBilanAnnuel->width();
        // The general averages take 40 pixels for two lines plus 20 for each optional one.
        // DisposerLignes repeats this sum for the row height, and the two must agree.
        int hm = 40;
        if (OptionsBilanAnnuel & kBilanAnnuelPlusHaute) hm += 20;
        if (OptionsBilanAnnuel & kBilanAnnuelPlusBasse) hm += 20;
        // The averages are held at the bottom with 4 spare pixels, and the services get what is
        // left: with both options and a height of 500, 416 pixels above and 84 below.
        ListeMoyenne->setGeometry(0, std::max(0, h - hm - 4), w, hm + 4);
        ListeBilanAnnuel->setGeometry(0, 0, w, std::max(0, h - hm - 4));
        DimensionnerColonnes();
    };
}

// Returns the row whose graph icon lies under the point, or 0 for none, which is unambiguous
// because row 0 holds the titles.
int TFicheAffichageBilanAnnuel::LigneIconeGraphe(int x, int y) {
    const TListCoord cellule = ListeBilanAnnuel->CelluleSousSouris(x, y);
    // Cells are counted from 0 here, so the service column is 0 whereas the drawing functions call
    // it 1.
    if (cellule.Y < 1 || cellule.X != 0) return 0;
    vcl::TRect r;
    ListeBilanAnnuel->RectangleCellule(cellule.X, cellule.Y, r);
    return x >= r.Right - 25 && x <= r.Right - 5 && y >= r.Top + 5 && y <= r.Top + 25 ? cellule.Y : 0;
}

// Rebuilds the columns of both lists from the current titles, whose number changes with the
// options. Columns are named "1" to "n", and those names are what DimensionnerColonnes uses to set
// the widths.
void TFicheAffichageBilanAnnuel::DeclarerColonnes() {
    const int n = NombreTitres();
    // Builds the title painter of column i. The title is read when painting, with a bound check in
    // case the context has fewer titles than the columns declared.
    const auto titre = [](int i) {
        return [i](TVyxCustomList* liste, int, int, vcl::TRect& r, TListVyxDrawState) {
            FondEcnAffichageBilanAnnuel(liste->Canvas(), r, liste->FixedColor());
            const std::string t = i - 1 < NombreTitres() ? ContexteBilanAnnuel.Titres[size_t(i - 1)] : std::string();
            EcrireEcnAffichageBilanAnnuel(liste->Canvas(), r, t, vcl::clBlack, true, 8, vcl::DT_CENTER | vcl::DT_VCENTER | vcl::DT_WORDBREAK);
        };
    };
    ListeBilanAnnuel->SupprimerColonnes();
    ListeMoyenne->SupprimerColonnes();
    ListeBilanAnnuel->SetFixedRows(1);
    ListeMoyenne->SetFixedRows(0);
    for (int i = 1; i <= n; ++i) {
        TEditionColonne edition;
        // Only the last column, the appraisal, receives an editor, and none does in consultation
        // access.
        if (i == n && !AdministrationEcrans.AccesConsultation())
            edition = [this](TVyxCustomList*, int col, int row, TypeToucheDeValidation& touche, bool& continuer) {
                EditerAppreciation(col, row, touche, continuer);
            };
        ListeBilanAnnuel->AjouterColonne(
            std::to_string(i), 50, titre(i), nullptr,
            [i](TVyxCustomList* liste, int, int row, vcl::TRect& r, TListVyxDrawState etat) { DessinerCelluleService(liste, i, row, r, etat); },
            edition, "");
        ListeBilanAnnuel->DefinirColonneNommeeEditable(std::to_string(i), i == n);
        ListeMoyenne->AjouterColonne(
            std::to_string(i), 50, nullptr, nullptr,
            [i](TVyxCustomList* liste, int, int row, vcl::TRect& r, TListVyxDrawState etat) { DessinerCelluleGenerale(liste, i, row, r, etat); },
            nullptr, "");
    }
}

// Sets fixed widths for the service, averages and rank, gives the remainder to the appraisal, and
// derives from it the wrapping width. It must run before the appraisal lines are recomputed.
void TFicheAffichageBilanAnnuel::DimensionnerColonnes() {
    const int n = NombreTitres();
    // The panel can be resized before a pupil has been loaded, when there are no columns yet.
    if (n == 0) return;
    // The window's width class selects an entry of the two tables; it is clamped to their nine
    // entries, and the middle one serves when no main window layout is set.
    const int classe = DispositionFenetrePrincipale ? std::clamp(DispositionFenetrePrincipale->ClasseLargeur, 1, 9) : 5;
    const int services[] = {130, 130, 185, 200, 220, 250, 290, 290, 290};
    const int moyennes[] = {60, 60, 80, 80, 100, 120, 150, 150, 150};
    const int ws = services[classe - 1], wm = moyennes[classe - 1];
    int total = ws;
    ListeBilanAnnuel->EcrireLargeurColonneNommee("1", ws);
    for (int i = 2; i < n; ++i) {
        // The rank gets half the width of an average: 50 against 100 in class 5.
        const int w = i == ColonneRang() ? wm / 2 : wm;
        ListeBilanAnnuel->EcrireLargeurColonneNommee(std::to_string(i), w);
        total += w;
    }
    // In class 5, a 900 pixel list with three averages and the rank uses 570, leaving 306 after
    // the 24 kept back, which wraps at 51 characters. The minimum of 50 keeps the column usable in
    // a narrow window.
    const int derniere = std::max(50, ListeBilanAnnuel->width() - total - 24);
    ListeBilanAnnuel->EcrireLargeurColonneNommee(std::to_string(n), derniere);
    // Widths are copied from the main list so that each general average stands under its column.
    for (int i = 1; i <= n; ++i) ListeMoyenne->EcrireLargeurColonneNommee(std::to_string(i), ListeBilanAnnuel->LireLargeurColonneNommee(std::to_string(i)));
    // The appraisal wraps at the column's width, about 6 pixels a character.
    BilanAnnuelLargeurAppreciation = uint32_t(std::max(10, derniere / 6));
}

// Applies the number of lines and their heights to both lists and restores the selection. It walks
// the lines twice and so moves the current one; callers must reposition if they need theirs.
void TFicheAffichageBilanAnnuel::DisposerLignes() {
    const uint32_t n = BilanAnnuelNombreLignes();
    ListeBilanAnnuel->DefinirNombreLignes(int(n), 0, 0);
    ListeBilanAnnuel->EcrireHauteurLigne(0, kHauteurTitreEcnAffichageBilanAnnuel);
    for (uint32_t i = 1; i <= n; ++i) {
        BilanAnnuelAllerLigne(i);
        const LigneBilanAnnuel* l = BilanAnnuelLigneCourante();
        // A row has room for at least three lines, 48 pixels, even without an appraisal; five
        // lines give 80.
        ListeBilanAnnuel->EcrireHauteurLigne(int(i), (l ? std::max(3, l->NombreLignes) : 3) * kLigneTexte);
    }
    // The host's current service's row is selected, whatever the order.
    ListeBilanAnnuel->ViderSelection();
    const uint32_t service = ServiceSelectionneAppreciation();
    // Without a selected service the loop does not run and the selection stays empty.
    for (uint32_t i = 1; service && i <= n; ++i) {
        BilanAnnuelAllerLigne(i);
        if (BilanAnnuelLigneCourante() && BilanAnnuelLigneCourante()->Service == service) ListeBilanAnnuel->SelectionnerLigne(int(i));
    }
    // The averages list has no fixed row, so its single row has index 0.
    ListeMoyenne->DefinirNombreLignes(1, 0, 0);
    int hm = 40;
    if (OptionsBilanAnnuel & kBilanAnnuelPlusHaute) hm += 20;
    if (OptionsBilanAnnuel & kBilanAnnuelPlusBasse) hm += 20;
    ListeMoyenne->EcrireHauteurLigne(0, hm);
    ListeBilanAnnuel->Invalidate();
    ListeMoyenne->Invalidate();
}

// Edits the appraisal of one row and stores the result: a text updates or creates the record, an
// empty text deletes it. touche and continuer tell the list how to go on after the entry.
void TFicheAffichageBilanAnnuel::EditerAppreciation(int col, int row, TypeToucheDeValidation& touche, bool& continuer) {
    // Set first so that the early returns below do not send the entry on to another cell.
    continuer = false;
    if (!BilanAnnuelAllerLigne(uint32_t(row))) return;
    LigneBilanAnnuel* l = BilanAnnuelLigneCourante();
    if (!l || !l->Modifiable || AdministrationEcrans.AccesConsultation()) return;
    // The identifiers are copied now because the entry and the assistant may run for a while and
    // move the current line.
    const uint32_t eleve = ContexteBilanAnnuel.Eleve, service = l->Service;
    const uint32_t niveau = NiveauAppreciationAnnuelle(ContexteBilanAnnuel.Classe), meta = MetaMatiereAppreciationAnnuelle(service);
    TPositionSauvee annuelles(UniteAppreciationsAnnuelles().Table());
    bool existe = TrouverAppreciationAnnuelle(eleve, niveau, meta, service);
    std::string texte = existe ? AppreciationAnnuelleCourante().Texte.Texte() : std::string();
    // An appraisal is limited to 150 characters, both when offered for editing and again when
    // stored.
    texte = texte.substr(0, std::min<size_t>(texte.size(), 150));
    bool valide = false, saisieLibre = true, parAssistant = false;
    if (AdministrationEcrans.EstAssistantAppreciationActif()) {
        // The assistant of the annual appraisals; asked to type, the plain entry opens on the cell.
        bool passer = false, accepte = false;
        NotesEcrans.OuvrirAssistantAppreciation(passer, accepte, 11, false, 0);
        // The summary may have been closed while the assistant was open; the form must not be
        // touched if it is no longer the current one.
        if (FicheAffichageBilanAnnuel() != this) return;
        if (passer) {
            valide = SaisirTexteDansCelluleListe(*ListeBilanAnnuel, col, row, 150, false, true, true, TesterToucheNavigation, touche, texte);
        } else {
            parAssistant = true;
            valide = accepte;
            // The assistant leaves its choice as the current generic appraisal. If there is none,
            // the existing text is kept.
            if (accepte && UniteAppreciationsGeneriques().Table() && NumeroCourant(UniteAppreciationsGeneriques()) != 0)
                texte = AppreciationGeneriqueCourante().Texte.Texte();
        }
        // The assistant's branch has already settled the text, so the rich entry below is skipped.
        saisieLibre = false;
    }
    if (saisieLibre)
        valide = SaisirTexteRicheDansCelluleListe(*ListeBilanAnnuel, col, row, 150, false, true, true, TesterToucheNavigation, touche, texte);
    if (!valide || FicheAffichageBilanAnnuel() != this) return;
    // After the assistant the list always goes on; after typing it does so unless the entry ended
    // with the exit flag.
    continuer = parAssistant || !(FinSaisie & fsSortie);
    BilanAnnuelAllerLigne(uint32_t(row));
    // Looked up again rather than reusing the first answer, so that the record to change is the
    // current one and the choice between changing and creating rests on its present state.
    existe = TrouverAppreciationAnnuelle(eleve, niveau, meta, service);
    if (existe) {
        if (!texte.empty()) {
            AppreciationAnnuelleModifierTexte(texte.substr(0, 150));
            BilanAnnuelRecalculerLignes();
        } else {
            // An emptied appraisal is removed rather than stored blank, and the line goes back to
            // its bare three-line height without a recalculation.
            AppreciationAnnuelleSupprimer();
            l->NombreLignes = 3;
            l->LignesAppreciation.clear();
        }
    } else if (!texte.empty()) {
        if (AppreciationsAnnuellesCreer(eleve, meta, niveau, service, texte.substr(0, 150))) BilanAnnuelRecalculerLignes();
        else {
            // When creation fails the key is cancelled, so the entry does not advance as if the
            // text had been saved.
            touche = tvAucune;
            continuer = false;
        }
    }
    if (FichierBaseDonnees.MarquerBaseModifiee) FichierBaseDonnees.MarquerBaseModifiee();
    // The new text may wrap to a different number of lines, so the heights are set again.
    DisposerLignes();
}

TFicheAffichageBilanAnnuel* FicheAffichageBilanAnnuel() { return ExisteEcnAffichageBilanAnnuel ? FicheEcnAffichageBilanAnnuel : nullptr; }

// Runs the shared spelling checker over the pupil's editable appraisals and returns how many were
// changed. It gives 0 when the entry in progress holds it back, or without a form, a checker or
// the right to edit.
int LancerLeCorrecteurBilan() {
    if (TerminerSaisieEnCours(false)) return 0;
    TFicheAffichageBilanAnnuel* f = FicheAffichageBilanAnnuel();
    spell::TCorrecteurOrthographique* correcteur = CorrecteurPartage();
    if (!f || !correcteur || AdministrationEcrans.AccesConsultation()) return 0;
    const uint32_t eleve = ContexteBilanAnnuel.Eleve, niveau = NiveauAppreciationAnnuelle(ContexteBilanAnnuel.Classe);
    // A text box that is never shown: the correction dialog works on its content, which is then
    // compared with the stored text.
    QTextEdit zone;
    zone.setObjectName("AddictRichEditCorrecteur");
    int corrigees = 0;
    f->ListeBilanAnnuel->EcrirePremiereLigneVisible(1);
    {
        // The inner block ends the guard, and with it the hold on the table's position, before the
        // lists are laid out again.
        TPositionSauvee annuelles(UniteAppreciationsAnnuelles().Table());
        for (uint32_t i = 1; i <= BilanAnnuelNombreLignes(); ++i) {
            if (!BilanAnnuelAllerLigne(i)) continue;
            LigneBilanAnnuel* l = BilanAnnuelLigneCourante();
            if (!l || !l->Modifiable) continue;
            const uint32_t meta = MetaMatiereAppreciationAnnuelle(l->Service);
            // Lines without a stored appraisal have nothing to check.
            if (!TrouverAppreciationAnnuelle(eleve, niveau, meta, l->Service)) continue;
            const std::string texte = AppreciationAnnuelleCourante().Texte.Texte();
            zone.setPlainText(vcl::AnsiToQString(texte));
            // The dialog is opened only for a text with at least one fault.
            if (correcteur->Fautes(zone.toPlainText()).empty()) continue;
            TDialogueCorrection d(&zone, *correcteur, f->PanelAffichageBilanAnnuel);
            // Stopping counts only when there was a fault to show and the dialog was not accepted.
            // The corrections already made in this text are still saved below before the loop
            // ends.
            const bool arret = d.Suivante() && d.exec() != QDialog::Accepted;
            const std::string corrige = win::FromQString(zone.toPlainText());
            // The dialog ran its own event loop, so the line and then the record are found again
            // before writing.
            BilanAnnuelAllerLigne(i);
            if (corrige != texte && TrouverAppreciationAnnuelle(eleve, niveau, meta, l->Service) &&
                AppreciationAnnuelleModifierTexte(corrige.substr(0, std::min<size_t>(corrige.size(), 150)))) {
                ++corrigees;
                BilanAnnuelRecalculerLignes();
            }
            if (arret) break;
        }
    }
    // The base is marked once for the whole run, and not at all when nothing changed.
    if (corrigees && FichierBaseDonnees.MarquerBaseModifiee) FichierBaseDonnees.MarquerBaseModifiee();
    f->DisposerLignes();
    return corrigees;
}
bool BilanAnnuelExiste() { return ExisteEcnAffichageBilanAnnuel; }

namespace {

// The panel fills the host, when there is one.
TEcranAncre<TFicheAffichageBilanAnnuel> ecranBilanAnnuel = [] {
    using F = TFicheAffichageBilanAnnuel;
    TEcranAncre<F> e(&FicheEcnAffichageBilanAnnuel, &ExisteEcnAffichageBilanAnnuel);
    e.HoteFacultatif = true;
    e.SurCreer = [](F& f, QWidget* hote, int32_t) {
        // Hidden during the change of parent, then shown in its final place. Without a host the
        // panel stays in the form.
        f.PanelAffichageBilanAnnuel->hide();
        if (hote) {
            f.PanelAffichageBilanAnnuel->setParent(hote);
            f.PanelAffichageBilanAnnuel->setGeometry(hote->rect());
        }
        f.PanelAffichageBilanAnnuel->show();
    };
    e.SurRetirer = [](F& f) {
        f.PanelAffichageBilanAnnuel->hide();
        // The working lines are released once the panel is hidden, so no cell is painted from them
        // afterwards.
        BilanAnnuelLiberer();
        // Returning the panel to the form gives the form its ownership back; left in the host, it
        // would be deleted with the host instead.
        f.PanelAffichageBilanAnnuel->setParent(&f);
    };
    return e;
}();

} // namespace

void AfficherBilanAnnuel(QWidget* hote) { ecranBilanAnnuel.Afficher(hote); }
void FermerBilanAnnuel() { ecranBilanAnnuel.Retirer(); }

// Reloads the summary for a class and pupil, and does nothing if the form is closed or either
// number is 0.
void ActualiserBilanAnnuel(uint32_t classe, uint32_t eleve) {
    TFicheAffichageBilanAnnuel* f = FicheAffichageBilanAnnuel();
    if (!f || !classe || !eleve) return;
    BilanAnnuelActualiser(classe, eleve);
    // The titles just loaded determine the columns, and the column widths determine where the
    // appraisals wrap, so both come before the lines are computed.
    f->DeclarerColonnes();
    f->DimensionnerColonnes();
    BilanAnnuelRecalculerLignes();
    // Each line is made current before its recalculation, because the new wrapping width affects
    // them all; the heights are then set from the results.
    for (uint32_t i = 1; i <= BilanAnnuelNombreLignes(); ++i) {
        BilanAnnuelAllerLigne(i);
        BilanAnnuelRecalculerLignes();
    }
    f->DisposerLignes();
    DisposerBilanAnnuel();
}

void DisposerBilanAnnuel() {
    TFicheAffichageBilanAnnuel* f = FicheAffichageBilanAnnuel();
    if (!f) return;
    // The panel is stretched only when it sits in a host, not when it is still in its own form.
    if (QWidget* hote = f->PanelAffichageBilanAnnuel->parentWidget(); hote && hote != f)
        f->PanelAffichageBilanAnnuel->setGeometry(hote->rect());
    // Qt sends no resize when the geometry is unchanged, so the columns are sized explicitly.
    f->DimensionnerColonnes();
}

// ---- Options -----------------------------------------------------------------------------------

TFicheOptionBilanAnnuel::TFicheOptionBilanAnnuel() {
    setObjectName("FicheOptionBilanAnnuel");
    setWindowTitle(vcl::AnsiToQString(TraduireCle("EcnOptionBilanAnnuelParamAffichage")));
    // Compared after the dialog closes to tell whether this setting, which is not among the option
    // bits, was changed.
    SansNotesAuDebut = AfficherServicesSansNotes;
    auto* v = new QVBoxLayout(this);
    GroupOptionTableau = vcl::Child<QGroupBox>(this, "GroupOptionTableau")
            .Text(vcl::AnsiToQString(TraduireCle("EcnOptionBilanAnnuelParam")));
    auto* g = new QVBoxLayout(GroupOptionTableau);
    // Creates a check box, names it and adds it to the group's layout, so the order of the calls
    // below is the order on screen.
    auto boite = [&](const char* nom, const char* cle) {
        auto* b = new QCheckBox(vcl::AnsiToQString(TraduireCle(cle)), GroupOptionTableau);
        b->setObjectName(nom);
        g->addWidget(b);
        return b;
    };
    CheckBoxMoyennesAnnuelles = boite("CheckBoxMoyennesAnnuelles", "EcnOptionBilanAnnuelMoyAnnuelles");
    CheckBoxRangEleve = boite("CheckBoxRangEleve", "EcnOptionBilanAnnuelRangEleve");
    CheckBoxMoyenneClasse = boite("CheckBoxMoyenneClasse", "EcnOptionBilanAnnuelMoyClasse");
    CheckBoxMoyenneHaute = boite("CheckBoxMoyenneHaute", "EcnOptionBilanAnnuelMoyHaute");
    CheckBoxMoyenneBasse = boite("CheckBoxMoyenneBasse", "EcnOptionBilanAnnuelMoyBasse");
    CBAfficherServicesSansNotes = boite("CBAfficherServicesSansNotes", "EcnOptionBilanAnnuelServicesSansNote");
    v->addWidget(GroupOptionTableau);
    RBSansRegroupement = vcl::Child<QRadioButton>(this, "RBSansRegroupement")
            .Text(vcl::AnsiToQString(TraduireCle("EcnOptionBilanAnnuelSansRegroupement")));
    RBAvecRegroupement = vcl::Child<QRadioButton>(this, "RBAvecRegroupement")
            .Text(vcl::AnsiToQString(TraduireCle("EcnOptionBilanAnnuelAvecRegroupement")));
    v->addWidget(RBSansRegroupement);
    v->addWidget(RBAvecRegroupement);
    BtnFermer = vcl::Child<QPushButton>(this, "BtnFermer").Text(vcl::AnsiToQString(TraduireCle("EcnOptionBilanAnnuelFermer")));
    v->addWidget(BtnFermer);
    // The annual average exists only beside periods.
    if (LireGenreNotationClasse(ClasseCouranteAppreciation) == 3) CheckBoxMoyennesAnnuelles->hide();

    // These boxes listen to clicked, which setChecked does not emit; Montrer can therefore fill
    // them without writing to the options.
    QObject::connect(CheckBoxMoyennesAnnuelles, &QCheckBox::clicked, this,
                     [this] { CocherBit(CheckBoxMoyennesAnnuelles, kBilanAnnuelMoyenneAnnuelle); });
    QObject::connect(CheckBoxRangEleve, &QCheckBox::clicked, this, [this] { CocherBit(CheckBoxRangEleve, kBilanAnnuelRang); });
    QObject::connect(CheckBoxMoyenneHaute, &QCheckBox::clicked, this, [this] { CocherBit(CheckBoxMoyenneHaute, kBilanAnnuelPlusHaute); });
    QObject::connect(CheckBoxMoyenneBasse, &QCheckBox::clicked, this, [this] { CocherBit(CheckBoxMoyenneBasse, kBilanAnnuelPlusBasse); });
    QObject::connect(CheckBoxMoyenneClasse, &QCheckBox::clicked, this, [this] {
        const bool classe = CheckBoxMoyenneClasse->isChecked();
        CocherBit(CheckBoxMoyenneClasse, kBilanAnnuelMoyenneClasse);
        for (QCheckBox* b : {CheckBoxMoyenneHaute, CheckBoxMoyenneBasse}) {
            b->setEnabled(classe);
            if (!classe) b->setChecked(false);
        }
        // Unchecking the two boxes by code emits no click, so their bits are cleared here along
        // with the class average they depend on.
        if (!classe) OptionsBilanAnnuel &= uint8_t(~(kBilanAnnuelPlusHaute | kBilanAnnuelPlusBasse));
    });
    // The two radio buttons exclude each other, so listening to this one covers both: choosing the
    // other toggles it off.
    QObject::connect(RBSansRegroupement, &QRadioButton::toggled, this, [this](bool alpha) {
        if (alpha) OptionsBilanAnnuel |= kBilanAnnuelOrdreAlphabetique;
        else OptionsBilanAnnuel &= uint8_t(~kBilanAnnuelOrdreAlphabetique);
    });
    QObject::connect(CBAfficherServicesSansNotes, &QCheckBox::clicked, this,
                     [this] { AfficherServicesSansNotes = CBAfficherServicesSansNotes->isChecked(); });
    // Closing by reject loses nothing, because each change has already been written to the shared
    // options.
    QObject::connect(BtnFermer, &QPushButton::clicked, this, [this] { reject(); });
}

void TFicheOptionBilanAnnuel::CocherBit(QCheckBox* boite, uint8_t bit) {
    if (boite->isChecked()) OptionsBilanAnnuel |= bit;
    else OptionsBilanAnnuel &= uint8_t(~bit);
}

// Takes the starting value that OuvrirOptionsBilanAnnuel compares at the end, then fills the
// controls. It must be called before the dialog runs.
void TFicheOptionBilanAnnuel::Montrer() {
    OptionsAuDebut = OptionsBilanAnnuel;
    const uint8_t o = OptionsBilanAnnuel;
    CheckBoxMoyennesAnnuelles->setChecked(o & kBilanAnnuelMoyenneAnnuelle);
    CheckBoxRangEleve->setChecked(o & kBilanAnnuelRang);
    CheckBoxMoyenneClasse->setChecked(o & kBilanAnnuelMoyenneClasse);
    const bool classe = o & kBilanAnnuelMoyenneClasse;
    CheckBoxMoyenneHaute->setEnabled(classe);
    CheckBoxMoyenneBasse->setEnabled(classe);
    // Shown checked only with the class average; a bit set without it stays in the options and is
    // merely not displayed.
    CheckBoxMoyenneHaute->setChecked(classe && (o & kBilanAnnuelPlusHaute));
    CheckBoxMoyenneBasse->setChecked(classe && (o & kBilanAnnuelPlusBasse));
    // The radio handler listens to toggled, which setChecked does emit; the signals are blocked so
    // that filling the dialog does not write to the options.
    RBSansRegroupement->blockSignals(true);
    RBAvecRegroupement->blockSignals(true);
    RBSansRegroupement->setChecked(o & kBilanAnnuelOrdreAlphabetique);
    RBAvecRegroupement->setChecked(!(o & kBilanAnnuelOrdreAlphabetique));
    RBSansRegroupement->blockSignals(false);
    RBAvecRegroupement->blockSignals(false);
    CBAfficherServicesSansNotes->setChecked(AfficherServicesSansNotes);
}

TFicheOptionBilanAnnuel* FicheOptionBilanAnnuel() { return Options; }

void OuvrirOptionsBilanAnnuel() {
    // The form stays alive after it closes, so one left from an earlier opening is taken off the
    // register and deleted before a new one is built.
    if (Options && DesinscrireFicheOuverte(Options)) {
        delete Options;
        Options = nullptr;
    }
    Options = new TFicheOptionBilanAnnuel();
    Options->Montrer();
    Options->exec();
    // A changed option rebuilds the whole summary, a changed setting too.
    OptionsBilanAnnuelModifiees = OptionsBilanAnnuel != Options->OptionsAuDebut;
    // Either kind of change sets the modified flag and triggers the rebuild, which happens after
    // the dialog closes rather than at each click.
    if (OptionsBilanAnnuelModifiees || AfficherServicesSansNotes != Options->SansNotesAuDebut) {
        OptionsBilanAnnuelModifiees = true;
        ActualiserBilanAnnuel(ClasseCouranteAppreciation, EleveCourantAppreciation());
    }
    // The closed form is registered with the address of its pointer, and the next opening looks
    // for it there.
    InscrireFicheOuverte(Options, &Options);
}

} // namespace tvl
