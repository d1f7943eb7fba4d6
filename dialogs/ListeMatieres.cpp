/*
 * Runs the sorted grid of subjects, in which an administrator can create, correct, recolour and
 * delete them. InitialiserListeMatieres registers the view and its commands; the form is built at
 * the first activation, then Actualiser fills Lignes with record numbers, Trier orders them and
 * the cell callbacks read the texts back from the tables. A table has one shared current record,
 * so drawing, sorting and lookups wrap their moves in TPositionSauvee. An edit goes from the cell
 * editor to a table service, marks the database as modified and rebuilds the list. The chosen rows
 * are published in SelectionRessources, which also carries them while the grid has no lines.
 */
#include "dialogs/ListeMatieres.h"

#include <QApplication>
#include <QPainter>
#include <QRegion>
#include <algorithm>

#include "controls/AdministrationPourEcrans.h"
#include "controls/EtatFenetre.h"
#include "controls/IdentiteLignes.h"
#include "controls/InfoFantomeListe.h"
#include "controls/LiensCoquille.h"
#include "controls/RegistreCoquille.h"
#include "controls/SaisieCelluleListe.h"
#include "controls/VclDessin.h"
#include "controls/VclDialogue.h"
#include "controls/VclSaisie.h"
#include "dialogs/AffichagePeriode.h"
#include "dialogs/ColonnesListes.h"
#include "dialogs/EditionDesListes.h"
#include "dialogs/EntreesSelection.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Builder.h"
#include "platform/windows/CodePages.h"
#include "platform/windows/Collation.h"
#include "recordstore/Stockage.h"
#include "tables/CrochetsTables.h"
#include "tables/services/TvlMatieres.h"
#include "tables/services/TvlMetaMatiere.h"

namespace tvl {


namespace {

using vcl::TRect;
// DT_NOPREFIX keeps an ampersand in a subject name as typed; without it the text drawing would
// take it as an underline mark and swallow it.
constexpr uint32_t kFormatListeMatieres = vcl::DT_LEFT | vcl::DT_SINGLELINE | vcl::DT_NOPREFIX | vcl::DT_VCENTER;
// The key under which this list's columns are looked up in the shared column catalogue, together
// with the column name.
constexpr uint8_t kGenreListeMatieres = 0;
constexpr uint32_t kCouleurCreation = 0xFFFF;
// These names are the keys shared by the catalogue, the sort and the drawing code. They must match
// the names declared in DeclarerColonnes: a name missing here gets no catalogue settings and is
// sorted as if it were the code column.
const char* const kColonnesListeMatieres[] = {"ColMatiereCode", "ColMatiereLibelle", "ColMatiereLibelleLong", "ColMatiereEquivalence",
                                 "ColMatiereEquivalenceLong"};
// Les largeurs de la pastille de couleur par classe de largeur d'écran.
constexpr int kLargeursPastille[10] = {14, 16, 18, 20, 22, 24, 26, 28, 30, 30};

// The single form, null until the first activation and after FinaliserListeMatieres. The callbacks
// registered with the shell outlive it, so they test this pointer, directly or through a
// condition, before using the form.
TFicheListeMatieres* ficheListeMatieres = nullptr;
// Record number of the first chosen subject, 0 when nothing is chosen; ChangerSelection keeps it
// up to date.
uint32_t matiereCourante = 0;

TTableStockage* T_ListeMatieres() { return UniteMatieres().Table(); }
// Moves the table's shared current record and does not put it back; after a success
// MatiereCourante() reads subject m. False when the table is absent or the record cannot be
// reached.
bool AllerAListeMatieres(uint32_t m) { return T_ListeMatieres() && StockageAllerAuRecord(T_ListeMatieres(), m); }

// Strips spaces at both ends, not tabs: "  Maths " has its first other character at 2 and its last
// at 6, so 5 characters are kept. A text made of spaces alone gives an empty string, which the
// callers treat as nothing typed.
std::string RognerListeMatieres(const std::string& t) {
    const auto debut = t.find_first_not_of(' ');
    if (debut == std::string::npos) return {};
    return t.substr(debut, t.find_last_not_of(' ') - debut + 1);
}

// The width class of the main window, forced into 1 to 10 because it is used, less one, as an
// index into tables of ten widths. Without a main window layout it is 10.
int ClasseLargeurListeMatieres() {
    return std::clamp(DispositionFenetrePrincipale ? DispositionFenetrePrincipale->ClasseLargeur : 10, 1, 10);
}
int LargeurPastille() { return kLargeursPastille[ClasseLargeurListeMatieres() - 1]; }

// La matière d'équivalence de la matière courante, 0 sans elle ou quand elle n'existe plus.
uint32_t MetaCourante() {
    // Reads the current subject, so the caller must have placed the subject table first.
    const uint32_t m = MatiereCourante().MetaMatiere;
    return m && MetaMatieresMatieres.Existe(m) ? m : 0;
}
// Leaves the equivalence table on the record it read. The pointer designates that table's current
// record, so it must be used before the table moves again or a guard restores its position. Null
// for 0, an absent table or an unreachable record.
const MetaMatiere* LireMeta(uint32_t meta) {
    TTableStockage* t = UniteMetaMatieres().Table();
    if (!meta || !t || !StockageAllerAuRecord(t, meta)) return nullptr;
    return &MetaMatiereCourante();
}

// Text of one column for the current subject; the caller places the subject table. The two
// equivalence columns go through the other table, whose position is guarded here; the text is
// copied into the result before the guard puts the position back. An unknown column or a lost
// equivalence gives an empty text.
std::string TexteColonne(const std::string& colonne) {
    const Matiere& m = MatiereCourante();
    if (colonne == "ColMatiereCode") return m.Code.Texte();
    if (colonne == "ColMatiereLibelle") return m.Libelle.Texte();
    if (colonne == "ColMatiereLibelleLong") return m.LibelleLong.Texte();
    const uint32_t meta = MetaCourante();
    TTableStockage* t = UniteMetaMatieres().Table();
    if (!t) return {};
    TPositionSauvee garde(t);
    const MetaMatiere* mm = LireMeta(meta);
    if (!mm) return {};
    if (colonne == "ColMatiereEquivalence") return mm->Nom.Texte();
    if (colonne == "ColMatiereEquivalenceLong") return mm->Libelle.Texte();
    return {};
}

// Common end of a refused entry: beep, message, and the validation key cleared, so that the caller
// does not act on the key that closed the editor.
void RefusListeMatieres(TypeToucheDeValidation& touche) {
    QApplication::beep();
    AfficherMessage(true, TraduireCle("TvlConstNomDejaDansListe"), "", gmSimple, mbOK);
    touche = tvAucune;
}

// True when the last entry was abandoned or left the list. The editors then leave "continuer"
// false, so the chain of entries does not go on to the next cell.
bool QuitteListeMatieres() { return FinSaisie & (fsAbandonnee | fsSortie); }

// Rebuilds the lines after an edit. FinSaisie is global and the refresh may change it, while the
// editors still test it just afterwards through QuitteListeMatieres; it is therefore saved and put
// back.
void ReconstruireListeMatieres() {
    if (!ficheListeMatieres) return;
    const TFinSaisie fin = FinSaisie;
    ficheListeMatieres->Actualiser();
    FinSaisie = fin;
}

bool AllerALaCelluleListeMatieres(TVyxCustomList* liste, int row) { return ficheListeMatieres && ficheListeMatieres->AllerALigne(row - liste->FixedRows() + 1); }

// ---- Éditions

void EditerLibelle(TVyxCustomList* liste, int col, int row, TypeToucheDeValidation& touche, bool& continuer) {
    // On the creation row there is no record yet: the label is only kept in LibelleEnSaisie, and
    // EditerCode, next in the entry order, creates the subject. On an ordinary row the label is
    // written at once.
    const bool creation = liste->EtatSaisie & esCreation;
    continuer = false;
    if (!ficheListeMatieres || (!creation && !AllerALaCelluleListeMatieres(liste, row))) return;
    std::string texte = creation ? std::string() : MatiereCourante().Libelle.Texte();
    // A new creation starts from empty fields, whatever an earlier one left behind.
    if (creation) ficheListeMatieres->CodeEnSaisie.clear(), ficheListeMatieres->LibelleEnSaisie.clear(), ficheListeMatieres->LibelleLongEnSaisie.clear();
    if (!SaisirDansCelluleListe(*liste, TTypeDonnee::tdChaine, col, row, 30, !creation, creation, nullptr, touche, texte))
        return;
    // Trimmed before the comparison, so that adding spaces around an unchanged label does not
    // count as a modification.
    texte = RognerListeMatieres(texte).substr(0, 30);
    if (creation) {
        ficheListeMatieres->LibelleEnSaisie = texte;
        continuer = !texte.empty() && !QuitteListeMatieres();
        return;
    }
    if (texte == MatiereCourante().Libelle.Texte()) return;
    // The record is reached again because the table position is shared and may have moved while
    // the user was typing; without this the label could be written to another subject.
    if (!AllerALaCelluleListeMatieres(liste, row) || !ModifierLibelleMatiere(texte)) return RefusListeMatieres(touche);
    FichierBaseDonnees.MarquerBaseModifiee();
    ReconstruireListeMatieres();
    continuer = !QuitteListeMatieres();
}

// Second step of a creation, or correction of an existing code. The proposed code is cut to the 16
// characters of the field: "Technologie industrielle" proposes "TECHNOLOGIE INDU".
void EditerCode(TVyxCustomList* liste, int col, int row, TypeToucheDeValidation& touche, bool& continuer) {
    const bool creation = liste->EtatSaisie & esCreation;
    continuer = false;
    if (!ficheListeMatieres || (!creation && !AllerALaCelluleListeMatieres(liste, row))) return;
    // Without a label typed first there is nothing to create, so the code cell does not open.
    if (creation && ficheListeMatieres->LibelleEnSaisie.empty()) return;
    // sur la ligne de création, le code proposé est le libellé en majuscules
    std::string texte = creation ? win::UpperCase1252(ficheListeMatieres->LibelleEnSaisie).substr(0, 16) : MatiereCourante().Code.Texte();
    if (!SaisirDansCelluleListe(*liste, TTypeDonnee::tdChaine, col, row, 16, true, creation, nullptr, touche, texte)) {
        // Giving up the code gives up the whole creation: the label is dropped too, and the
        // creation row has no half-entered subject left.
        if (creation) ficheListeMatieres->LibelleEnSaisie.clear();
        return;
    }
    texte = RognerListeMatieres(texte).substr(0, 16);
    if (creation) {
        ficheListeMatieres->CodeEnSaisie = texte;
        // The subject is created before the two fields are cleared, since the call reads the label
        // from them. An empty code creates nothing and ends in the same refusal as a failed
        // creation.
        const bool ok = !texte.empty() && CreerMatiere(ficheListeMatieres->LibelleEnSaisie, texte, 0, kCouleurCreation, true);
        ficheListeMatieres->CodeEnSaisie.clear();
        ficheListeMatieres->LibelleEnSaisie.clear();
        if (!ok) return RefusListeMatieres(touche);
        FichierBaseDonnees.MarquerBaseModifiee();
        // "continuer" stays false after a creation, so the chain of entries stops here; the long
        // label and the equivalence are filled in on the subject's own row.
        ReconstruireListeMatieres();
        return;
    }
    if (texte == MatiereCourante().Code.Texte()) return;
    if (!AllerALaCelluleListeMatieres(liste, row) || !ModifierCodeMatiere(texte)) return RefusListeMatieres(touche);
    FichierBaseDonnees.MarquerBaseModifiee();
    ReconstruireListeMatieres();
    continuer = !QuitteListeMatieres();
}

void EditerLibelleLong(TVyxCustomList* liste, int col, int row, TypeToucheDeValidation& touche, bool& continuer) {
    continuer = false;
    // The long label is edited on existing rows only. AllerALaCelluleListeMatieres also covers the
    // case without a form.
    if ((liste->EtatSaisie & esCreation) || !AllerALaCelluleListeMatieres(liste, row)) return;
    std::string texte = MatiereCourante().LibelleLong.Texte();
    if (!SaisirDansCelluleListe(*liste, TTypeDonnee::tdChaine, col, row, 65, true, false, nullptr, touche, texte)) return;
    texte = RognerListeMatieres(texte).substr(0, 65);
    if (texte == MatiereCourante().LibelleLong.Texte()) return;
    // Placed again on the row's subject before writing, as for the label: the entry may have moved
    // the shared position.
    if (!AllerALaCelluleListeMatieres(liste, row) || !ModifierLibelleLongMatiere(texte)) return RefusListeMatieres(touche);
    FichierBaseDonnees.MarquerBaseModifiee();
    ReconstruireListeMatieres();
    continuer = !QuitteListeMatieres();
}

// Serves both equivalence columns and opens a dialogue instead of a text field: the colours when
// the press fell on the colour patch, the choice of the equivalence otherwise. Both act on all the
// chosen subjects, not just on this row.
void EditerEquivalence(TVyxCustomList* liste, int, int row, TypeToucheDeValidation&, bool& continuer) {
    continuer = false;
    if (!ficheListeMatieres || (liste->EtatSaisie & esCreation) || !AllerALaCelluleListeMatieres(liste, row)) return;
    if (ficheListeMatieres->ClicSurPastille) {
        // The flag is used up at once, so that a later edit started from the keyboard does not
        // open the colours again.
        ficheListeMatieres->ClicSurPastille = false;
        ficheListeMatieres->ChoisirCouleur();
    } else {
        ficheListeMatieres->ChoisirMetaMatiere();
    }
    // quand le tri a déplacé la matière, la liste arrête la chaîne d'elle-même
    continuer = !QuitteListeMatieres();
}

// ---- Dessin

// Les titres de la liste quand le catalogue n'en donne pas : court, long.
std::pair<const char*, const char*> TitresParDefaut(const std::string& colonne) {
    if (colonne == "ColMatiereCode") return {"TvlConstCode", "TvlConstCode"};
    if (colonne == "ColMatiereLibelle") return {"TvlConstLibelle", "TvlConstLibelle"};
    if (colonne == "ColMatiereLibelleLong") return {"TvlConstLibelleLong", "TvlConstLibelleLong"};
    if (colonne == "ColMatiereEquivalence") return {"EcnMatiereLibelleEquivalenceCourt", "EcnMatiereLibelleEquivalenceLong"};
    return {"EcnMatiereLibelleBrevet", "EcnMatiereLibelleBrevet"};
}

// Le titre long quand il tient dans la cellule moins 8 pixels (sa moitié seulement sous un titre
// joint ou sur une seule ligne de titre), sinon le court.
std::string TitreQuiTient(vcl::TCanvas& c, const std::string& colonne, int largeur, bool moitie) {
    // A worked case: a long title of 101 pixels needs a column of 109 on one line, but of 59 when
    // it may fold in two, since (101 + 1) / 2 is 51 and 8 are kept as margin. One pixel less and
    // the short title is taken.
    const auto [cleCourt, cleLong] = TitresParDefaut(colonne);
    std::string court = TraduireCle(cleCourt), longue = TraduireCle(cleLong);
    if (CatalogueColonnesListes) {
        // The lookup moves the catalogue's current row, which other code shares; the save here and
        // the restore below must stay paired on every path.
        ColonnesListesSauverPosition();
        if (ChercherColonneListe(kGenreListeMatieres, colonne)) {
            const LigneColonneListe& l = LigneCouranteColonnes();
            // An empty label in the catalogue does not replace the default title.
            if (l.LibelleLong.Longueur) longue = l.LibelleLong.Texte();
            if (l.LibelleCourt.Longueur) court = l.LibelleCourt.Texte();
        }
        ColonnesListesRestaurerPosition();
    }
    const int texte = c.TextWidth(longue);
    return largeur - 8 >= (moitie ? (texte + 1) / 2 : texte) ? longue : court;
}

// Un titre centré sur une zone de plusieurs cellules : chaque cellule en dessine sa part, et
// couvre le trait de la grille qui la sépare de la suivante dans la zone.
void DessinerSurZone(vcl::TCanvas& c, const TRect& cellule, const TRect& zone, const std::string& texte) {
    // The text is laid out on the whole zone every time and only clipped to this cell's part, so
    // the pieces drawn by neighbouring cells join up. The painter's earlier clipping is saved
    // because the cells drawn next use the same painter.
    QPainter* p = c.Painter();
    const bool avait = p && p->hasClipping();
    const QRegion avant = avait ? p->clipRegion() : QRegion();
    TRect part = cellule;
    // One pixel more towards the inside of the zone covers the grid line; on the zone's outer edge
    // nothing is added, so the outer line stays visible.
    if (part.Right < zone.Right) part.Right += 1;
    if (part.Bottom < zone.Bottom) part.Bottom += 1;
    if (p) p->setClipRect(part.ToQRect(), Qt::IntersectClip);
    DessinerTexteCentreMultiligne(c, zone, texte, true);
    if (!p) return;
    // Either the earlier region comes back or clipping is switched off again; leaving this cell's
    // rectangle in place would cut off whatever is drawn next.
    if (avait) p->setClipRegion(avant);
    else p->setClipping(false);
}

// Smallest rectangle holding both, including the grid line that lies between two neighbouring
// cells.
TRect Union(const TRect& a, const TRect& b) {
    return vcl::Rect(std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right), std::max(a.Bottom, b.Bottom));
}

bool Equivalence(const std::string& nom) { return nom == "ColMatiereEquivalence" || nom == "ColMatiereEquivalenceLong"; }

// Le titre d'une colonne couvre toutes les lignes de titre ; les deux colonnes d'équivalence côte à
// côte partagent sur la première le titre commun et montrent chacune le sien sur la seconde.
TDessinColonne Titre_ListeMatieres(const std::string& colonne) {
    // The column name is captured by value because this function outlives the call that builds it.
    return [colonne](TVyxCustomList* liste, int col, int row, TRect& r, TListVyxDrawState) {
        auto* grille = static_cast<TVyxStringList*>(liste);
        auto& c = liste->Canvas();
        c.Brush.Color = liste->FixedColor();
        c.FillRect(r);
        c.Font.SetColor(vcl::clBlack);
        c.Font.SetStyle(vcl::fsBold);
        // The creation row is one of the fixed rows but not a title row: 3 fixed rows with
        // creation leave 2 title rows, and so do 2 fixed rows without it.
        const int lignesTitre = liste->FixedRows() - ((liste->VyxOptions() & AvecCreation) ? 1 : 0);
        if (row >= lignesTitre) return;
        int voisine = -1;
        if (Equivalence(colonne) && lignesTitre >= 2)
            for (const int v : {col - 1, col + 1})
                if (v >= 0 && v < liste->ColCount()) {
                    // Displayed positions count from 1 here while grid columns count from 0, hence
                    // v + 1. The neighbour is looked for on both sides because the user can swap
                    // or separate the columns.
                    const std::string nom = grille->LireNomColonneAffichee(v + 1);
                    if (Equivalence(nom) && nom != colonne) voisine = v;
                }
        if (voisine >= 0 && row == 0) {
            // la voisine se place d'après sa largeur : hors de la vue, elle n'a pas de rectangle et le
            // titre commun resterait centré sur les deux colonnes
            TInfosDessin infos;
            // Gives the thickness of the vertical grid line, which is part of the width shared by
            // the two columns.
            liste->CalculerInfosDessin(infos);
            TRect autre = r;
            if (voisine > col) {
                autre.Left = r.Right + infos.LigneV;
                autre.Right = autre.Left + liste->LireLargeurCol(voisine);
            } else {
                autre.Right = r.Left - infos.LigneV;
                autre.Left = autre.Right - liste->LireLargeurCol(voisine);
            }
            // Both cells compute the same union, each from its own side, so the common title is
            // centred at the same place in the two halves.
            DessinerSurZone(c, r, Union(r, autre), TraduireCle("EcnMatiereEquivalence"));
            return;
        }
        if (voisine >= 0) {
            DessinerTexteCentreMultiligne(c, r, TitreQuiTient(c, colonne, r.Width(), true), true);
            return;
        }
        // Without an equivalence neighbour the title is centred over the full height of the title
        // rows, and each row draws its own slice of it.
        TRect haut, bas;
        liste->RectangleCellule(col, 0, haut);
        liste->RectangleCellule(col, lignesTitre - 1, bas);
        DessinerSurZone(c, r, Union(haut, bas), TitreQuiTient(c, colonne, r.Width(), lignesTitre < 2));
    };
}

// One line of the table in DeclarerColonnes. Largeur serves until the catalogue gives a width for
// the current width class; Hint is a translation key, not the text shown.
struct ColonneListeMatieres {
    const char* Nom;
    int Largeur;
    const char* Hint;
    TEditionColonne Edition;
};

} // namespace

// Builds the controls and connects the grid; no column and no line exists yet. Activer declares
// the columns and Actualiser loads the lines.
TFicheListeMatieres::TFicheListeMatieres(QWidget* owner) : vcl::TForm(owner) {
    setObjectName("FicheListeMatieres");
    PanelTitreMatieres = vcl::Child<TVyxPanel>(this, "PanelTitreMatieres");
    TitreSelectionListeMatieres = vcl::Child<TVyxPanel>(PanelTitreMatieres, "TitreSelectionListeMatieres")
            .Color(vcl::clHighlight);
    TitreSelectionListeMatieres->Font().SetStyle(vcl::fsBold);
    TitreSelectionListeMatieres->Font().SetColor(vcl::clWhite);
    TitreSelectionListeMatieres->SetCaption("0");
    SButtonEditerColonnesMatieres = vcl::Child<TVyxSpeedButton>(PanelTitreMatieres, "SButtonEditerColonnesMatieres");
    SButtonEditerColonnesMatieres->Flat = true;
    SButtonEditerColonnesMatieres->SetCaption("...");
    SButtonEditerColonnesMatieres->SetHint(TraduireCle("PplPersonnaliserColonnes"));
    SButtonEditerColonnesMatieres->OnClick = [this](vcl::TObject*) { SButtonEditerColonnesMatieresClick(); };
    TitreListeMatieres = vcl::Child<TVyxPanel>(PanelTitreMatieres, "TitreListeMatieres").Color(vcl::clYellow);
    LabelMatieres = vcl::Child<vcl::TLabel>(TitreListeMatieres, "LabelMatieres");
    LabelMatieres->Font().SetStyle(vcl::fsBold);
    LabelMatieres->Alignment = vcl::TAlignment::taCenter;
    LabelMatieres->SetAutoSize(false);
    LabelMatieres->SetCaption("Mati\xE8res");
    PanelPeriode = vcl::Child<TVyxPanel>(TitreListeMatieres, "PanelPeriode");
    PanelPeriode->hide();
    PanelTitreMatieres->OnPreResize = [this](vcl::TObject*) { PanelTitreMatieresPreResize(); };
    PanelFenetreMatieres = vcl::Child<TVyxPanel>(this, "PanelFenetreMatieres");
    PanelListeMatieres = vcl::Child<TVyxPanel>(PanelFenetreMatieres, "PanelListeMatieres");
    ListeMatieres = vcl::Child<TVyxSortedStringList>(PanelListeMatieres, "ListeMatieres");
    auto* l = ListeMatieres->Liste;
    l->Font().SetHeight(-13);
    l->SetDefaultRowHeight(19);
    l->SetDefaultMinColWidth(0);
    l->SetFixedCols(0);
    l->SetVyxOptions(0);
    l->SetScrollBars(TScrollStyle::ssVertical);
    // les titres couvrent plusieurs cellules : pas de relief qui les couperait
    l->Ctl3D = false;
    ListeMatieres->SetNombreTris(1);
    // Used for both the first access and the following ones: a selected row always leads straight
    // to its own subject, with no dependence on the table's order.
    const auto ligne = [this](vcl::TObject*, TListCoord c) { return AllerALigne(c.Y - ListeMatieres->Liste->FixedRows() + 1); };
    ListeMatieres->SurAccederAuPremier = ligne;
    ListeMatieres->SurAvancer = ligne;
    // The grid walks its rows by moving the subject table; these two callbacks let it put the
    // shared position back afterwards.
    ListeMatieres->SurSauverPointeurs = [](vcl::TObject*) { UniteMatieres().SauverPosition(); };
    ListeMatieres->SurRestaurerPointeurs = [](vcl::TObject*) { UniteMatieres().RestaurerPosition(); };
    ListeMatieres->SurAfficherInfos = [this](vcl::TObject*) { AfficherTitre(); };
    ListeMatieres->SurSelection = [this](vcl::TObject*) { ChangerSelection(); };
    ListeMatieres->SurSuppression = [this](vcl::TObject*) { SupprimerSelection(); };
    // Gives a row an identity that survives sorting and reloading: the record number of its
    // subject, or 0 for a row outside the lines.
    DefinirIdentiteLignes(*ListeMatieres->Liste, [this](int r) -> uint64_t {
        return r >= 1 && size_t(r) <= Lignes.size() ? Lignes[size_t(r) - 1].Matiere : 0;
    });
    ListeMatieres->SurTrierColonnes = [this](vcl::TObject*, TypeTrisChanges) {
        if (!T_ListeMatieres()) return;
        // Trier moves the table to compute the sort keys and does not restore it, so its callers
        // hold the guard.
        TPositionSauvee garde(T_ListeMatieres());
        Trier();
    };
    // Finds the line for a typed text, searching by code when the list is sorted by code and by
    // label otherwise. It gives -1 when nothing matches, and also when the subject found is not
    // among the lines shown, since LigneDe gives -1 too.
    ListeMatieres->SurParseur = [this](vcl::TObject*, const std::string& texte) {
        if (!T_ListeMatieres()) return -1;
        TPositionSauvee garde(T_ListeMatieres());
        if (!MatieresPositionnerSurCodeOuLibelle(texte, ColonneTri == "ColMatiereCode")) return -1;
        // la place dans l'ordre de la liste ; la grille y ajoute ses lignes fixes
        return LigneDe(StockageNumeroRecordCourant(T_ListeMatieres()));
    };
    // Text for the first chosen subject. The label is copied into the returned string before the
    // guard restores the table's position.
    ListeMatieres->SurAccederInfoFantome = [](vcl::TObject*, int, int) {
        const uint32_t m = SelectionRessources[kVueRessourceMatieres].Premier();
        if (!T_ListeMatieres()) return std::string();
        TPositionSauvee garde(T_ListeMatieres());
        return m && AllerAListeMatieres(m) ? MatiereCourante().Libelle.Texte() : std::string();
    };
    // A width changed by hand is stored in the catalogue for the current width class alone, so the
    // widths of the other window sizes are kept.
    ListeMatieres->SurTailleColonneChangee = [this](vcl::TObject*, int numero) {
        if (!CatalogueColonnesListes) return;
        ColonnesListesSauverPosition();
        const std::string nom = ListeMatieres->LireNomColonne(numero);
        if (ChercherColonneListe(kGenreListeMatieres, nom)) {
            LigneColonneListe l = LigneCouranteColonnes();
            l.Largeurs[ClasseLargeurListeMatieres() - 1] = ListeMatieres->LireLargeurColonne(numero);
            LigneCouranteColonnes() = l;
            StockageModifierRecord(CatalogueColonnesListes);
        }
        ColonnesListesRestaurerPosition();
        // The panel is as wide as the sum of its columns, so it is laid out again after a change
        // of width.
        Disposer();
    };
    // une colonne déplacée : le rang de chaque colonne écrit dans le catalogue
    ListeMatieres->OnColumnMoved = [this](vcl::TObject*, int, int) {
        if (!CatalogueColonnesListes) return;
        ColonnesListesSauverPosition();
        for (const char* nom : kColonnesListeMatieres)
            if (ChercherColonneListe(kGenreListeMatieres, nom)) {
                LigneColonneListe l = LigneCouranteColonnes();
                // A negative rank is stored as 0, because the field is unsigned and a negative
                // number would become a huge rank.
                l.Ordre = uint32_t(std::max(0, ListeMatieres->LireRangColonneNommee(nom)));
                LigneCouranteColonnes() = l;
                StockageModifierRecord(CatalogueColonnesListes);
            }
        ColonnesListesRestaurerPosition();
    };
    // le texte entier d'une cellule en bulle
    ListeMatieres->Liste->OnMouseMove = [this](vcl::TObject*, vcl::TShiftState shift, int x, int y) {
        AfficherInfoFantomeListeTriee(ListeMatieres, shift, x, y, [this](int colonne, int ligne, std::string& nom) {
            nom = ListeMatieres->LireNomColonneAffichee(colonne);
            std::string texte;
            if (T_ListeMatieres()) {
                // Moving the mouse must not move the current subject for the rest of the program.
                // Outside the lines the text stays empty, which clears the previous hint.
                TPositionSauvee garde(T_ListeMatieres());
                if (AllerALigne(ligne)) texte = TexteColonne(nom);
            }
            ListeMatieres->Liste->SetHint(texte);
        });
    };
    // l'appui sur la pastille de couleur d'une cellule d'équivalence choisit la couleur
    ListeMatieres->Liste->OnMouseDown = [this](vcl::TObject*, vcl::TMouseButton, vcl::TShiftState, int x, int y) {
        // Reset on each press before any test, so that a press elsewhere cannot leave an old patch
        // click waiting for EditerEquivalence.
        ClicSurPastille = false;
        auto* g = ListeMatieres->Liste;
        const TListCoord c = g->CelluleSousSouris(x, y);
        if (c.X < 0 || c.Y < g->FixedRows()) return;
        if (ListeMatieres->LireNomColonneAffichee(c.X + 1) != "ColMatiereEquivalence") return;
        TRect r;
        ListeMatieres->RectangleCellule(c.X, c.Y, r);
        // The sensitive zone is the patch plus the 2 pixels before it: in width class 10 the patch
        // is 30 wide, so x from r.Left to r.Left + 31 counts as a colour click.
        ClicSurPastille = x >= r.Left && x < r.Left + 2 + LargeurPastille();
    };
}

// The period panel is withdrawn while PanelPeriode still exists, then the global pointer is
// cleared if it designates this form, so that the callbacks stop using it.
TFicheListeMatieres::~TFicheListeMatieres() {
    AfficherPeriode(false);
    if (ficheListeMatieres == this) ficheListeMatieres = nullptr;
}

// Places or withdraws the period selector in the title bar. PeriodeAncree keeps the two calls
// paired: asking twice for the same state does nothing, so the selector is never withdrawn without
// having been placed.
void TFicheListeMatieres::AfficherPeriode(bool afficher) {
    if (afficher == PeriodeAncree) return;
    if (PeriodeAncree) {
        PanelPeriode->hide();
        RetirerPanelPeriode();
    }
    PeriodeAncree = afficher;
    if (afficher) {
        PanelPeriode->SetBounds(0, 0, 200, std::max(0, TitreListeMatieres->Height()));
        AfficherPanelPeriode(PanelPeriode, 0, false);
        PanelPeriode->show();
    }
}

// Lays the title bar out from left to right. For a width of 600 with the button visible, the count
// takes 1 to 41, the button 41 to 64, and the title starts at 64 with 535 pixels, leaving a border
// of 1.
void TFicheListeMatieres::PanelTitreMatieresPreResize() {
    const int b = 1, w = PanelTitreMatieres->Width(), h = std::max(0, PanelTitreMatieres->Height() - 2 * b);
    TitreSelectionListeMatieres->SetBounds(b, b, 40, h);
    int gauche = b + 40;
    if (!SButtonEditerColonnesMatieres->isHidden()) {
        SButtonEditerColonnesMatieres->SetBounds(gauche, b, 23, h);
        gauche += 23;
    }
    TitreListeMatieres->SetBounds(gauche, b, std::max(0, w - gauche - b), h);
    // le choix de la période à gauche du titre, le compte centré dans le reste
    int debut = 0;
    if (PeriodeAncree) {
        PanelPeriode->SetBounds(0, 0, PanelPeriode->Width(), h);
        DisposerPanelPeriode(false, false);
        // Read after DisposerPanelPeriode, which may have adjusted the width; the label must start
        // where the panel really ends.
        debut = PanelPeriode->Width();
    }
    LabelMatieres->SetBounds(debut, 1, std::max(0, TitreListeMatieres->Width() - debut), std::max(0, h - 2));
}

void TFicheListeMatieres::SButtonEditerColonnesMatieresClick() {
    // When a cell was being edited, the click only closes that entry; opening the columns takes a
    // second click.
    if (TerminerChampSaisieActif(false)) return;
    OuvrirEditionDesListes();
}

// Decides whether subjects can be created, corrected or deleted. All three conditions are needed;
// the destructive actions test it again when they run, because the rights may have changed since
// the columns were declared.
bool TFicheListeMatieres::Modifiable() const {
    return AdministrationEcrans.EstAdministrateur() && AdministrationEcrans.AccesModification() && !EtatUtilisateur.Verrouille;
}

// Lines count from 1. False for a row out of range, which the drawing code relies on for rows
// beyond the last subject.
bool TFicheListeMatieres::AllerALigne(int r) {
    if (r < 1 || size_t(r) > Lignes.size()) return false;
    return AllerAListeMatieres(Lignes[size_t(r) - 1].Matiere);
}

// Line of a subject, counted from 1, or -1 when it is not shown. The search is linear because the
// order changes with each sort.
int TFicheListeMatieres::LigneDe(uint32_t matiere) const {
    for (size_t i = 0; i < Lignes.size(); ++i)
        if (Lignes[i].Matiere == matiere) return int(i) + 1;
    return -1;
}

// Sort key of the current subject, limited to 40 characters. Long labels can reach 65, so two of
// them that differ only after the 40th have equal keys and are ordered by code. An unknown column
// falls back to the code.
std::string TFicheListeMatieres::Cle(const std::string& colonne) const {
    const bool connue = std::find(std::begin(kColonnesListeMatieres), std::end(kColonnesListeMatieres), colonne) != std::end(kColonnesListeMatieres);
    return TexteColonne(connue ? colonne : "ColMatiereCode").substr(0, 40);
}

// Declares the columns anew at each activation, since the rights decide on the creation row, the
// hints and the options.
void TFicheListeMatieres::DeclarerColonnes() {
    auto* l = ListeMatieres;
    l->SupprimerColonnes();
    const auto cellule = [](const std::string& colonne) -> TDessinColonne {
        return [colonne](TVyxCustomList* liste, int, int row, TRect& r, TListVyxDrawState etat) {
            if (!ficheListeMatieres || !T_ListeMatieres()) return;
            // Painting can happen at any moment, so the subject table is put back as it was found;
            // the equivalence table gets its own guard further down.
            TPositionSauvee garde(T_ListeMatieres());
            auto& c = liste->Canvas();
            const bool choisie = etat & gdSelected;
            c.Brush.Color = choisie ? vcl::clNavy : vcl::clWhite;
            c.Font.SetColor(choisie ? vcl::clWhite : vcl::clBlack);
            c.Font.SetStyle(0);
            c.FillRect(r);
            // The background is already painted: a row without a subject stays blank rather than
            // keeping old pixels.
            if (!ficheListeMatieres->AllerALigne(row - liste->FixedRows() + 1)) return;
            if (colonne != "ColMatiereEquivalence") {
                DessinerTexteCellule(c, r, 2, 0, TexteColonne(colonne), kFormatListeMatieres);
                return;
            }
            TTableStockage* tm = UniteMetaMatieres().Table();
            if (!tm) return;
            TPositionSauvee gm(tm);
            const MetaMatiere* mm = LireMeta(MetaCourante());
            if (!mm) return;
            const int w = LargeurPastille();
            TRect p = vcl::Rect(r.Left + 2, r.Top + 2, r.Left + 2 + w, r.Bottom - 2);
            const vcl::TColor fond = c.Brush.Color;
            const vcl::TColor texte = c.Font.Color();
            c.Brush.Color = vcl::TColor(mm->Couleur);
            c.FillRect(p);
            // An equivalence that cannot be modified carries a short mark in its patch, written in
            // white when the patch is black and in black otherwise.
            if (mm->Modifiable == 0) {
                c.Font.SetColor(mm->Couleur == 0 ? vcl::clWhite : vcl::clBlack);
                DessinerTexteCellule(c, p, 0, 0, TraduireCle("TvlConstBv"), vcl::DT_CENTER | vcl::DT_SINGLELINE | vcl::DT_VCENTER);
            }
            // The patch changed the brush and the font; they go back to the row's colours,
            // otherwise the name would be unreadable on a selected row.
            c.Brush.Color = fond;
            c.Font.SetColor(texte);
            TRect reste = vcl::Rect(p.Right + 5, r.Top, r.Right, r.Bottom);
            DessinerTexteCellule(c, reste, 0, 0, mm->Nom.Texte(), kFormatListeMatieres);
        };
    };
    const auto creation = [](const std::string& colonne) -> TDessinColonne {
        return [colonne](TVyxCustomList* liste, int, int, TRect& r, TListVyxDrawState) {
            if (!ficheListeMatieres) return;
            auto& c = liste->Canvas();
            const bool enCours = liste->EtatSaisie & esCreation;
            // At rest, only the label cell is white, since a creation starts there; once it is
            // under way the whole row turns white.
            c.Brush.Color = enCours || colonne == "ColMatiereLibelle" ? vcl::clWhite : liste->CreateColor();
            c.FillRect(r);
            c.Font.SetColor(vcl::clNavy);
            c.Font.SetStyle(vcl::fsBold);
            c.Font.SetSize(TaillePoliceCreation());
            std::string t;
            if (colonne == "ColMatiereLibelle") t = enCours ? ficheListeMatieres->LibelleEnSaisie : TraduireCle("TvlConstNouvelle");
            else if (colonne == "ColMatiereCode") t = ficheListeMatieres->CodeEnSaisie;
            else if (colonne == "ColMatiereLibelleLong") t = ficheListeMatieres->LibelleLongEnSaisie;
            DessinerTexteCellule(c, r, 2, 0, t, kFormatListeMatieres);
        };
    };
    const std::vector<ColonneListeMatieres> colonnes = {
        {"ColMatiereCode", 96, "EcnMatiereHintCodeMatiere", EditerCode},
        {"ColMatiereLibelle", 100, "EcnMatiereHintLibelleMatiere", EditerLibelle},
        {"ColMatiereLibelleLong", 100, "EcnMatiereHintLibelleLongMatiere", EditerLibelleLong},
        {"ColMatiereEquivalence", 100, "EcnMatiereHintEquivalenceLibelle", EditerEquivalence},
        {"ColMatiereEquivalenceLong", 100, "EcnMatiereHintEquivalenceDisciplineBrevet", EditerEquivalence},
    };
    // en modification, les colonnes se retaillent et se déplacent et les bulles s'affichent ; seul un
    // administrateur y crée et corrige les matières
    const bool modifiable = Modifiable();
    const bool enModification = AdministrationEcrans.AccesModification() && !EtatUtilisateur.Verrouille;
    for (const ColonneListeMatieres& c : colonnes)
        l->AjouterColonne(c.Nom, c.Largeur, Titre_ListeMatieres(c.Nom), creation(c.Nom), cellule(c.Nom), c.Edition,
                          enModification ? TraduireCle(c.Hint) : std::string());
    // le libellé se tape d'abord, puis le code, le libellé long et l'équivalence
    l->DefinirOrdreSaisie(l->LireNumeroColonne("ColMatiereLibelle"), 1);
    l->DefinirOrdreSaisie(l->LireNumeroColonne("ColMatiereCode"), 2);
    l->DefinirOrdreSaisie(l->LireNumeroColonne("ColMatiereLibelleLong"), 3);
    l->DefinirOrdreSaisie(l->LireNumeroColonne("ColMatiereEquivalence"), 4);
    l->DefinirOrdreSaisie(l->LireNumeroColonne("ColMatiereEquivalenceLong"), 5);
    auto* liste = l->Liste;
    const uint32_t options = liste->Options();
    const uint32_t taille = goColSizing | goColMoving;
    // The two bits are set or removed without touching the grid's other options.
    liste->SetOptions(enModification ? (options | taille) : (options & ~taille));
    liste->ShowVyxHint = enModification;
    l->DefinirLibelleTri(1, TraduireCle("TvlConstTri"));
    // If the remembered sort column is no longer declared, the list is sorted by code.
    l->DefinirColonneTri(1, l->LireNumeroColonne(ColonneTri) > 0 ? ColonneTri : "ColMatiereCode");
    liste->SetVyxOptions(modifiable ? (AvecMultiSelec | AvecCreation | AvecSuppression | AvecModification) : AvecMultiSelec);
    // Two title rows, plus the creation row when the list can be modified. Titre_ListeMatieres
    // derives its number of title rows from this count.
    const int fixes = modifiable ? 3 : 2;
    // A grid needs at least one row beyond its fixed ones, so the number of rows is raised before
    // the fixed rows are set.
    if (liste->RowCount() <= fixes) liste->SetRowCount(fixes + 1);
    liste->SetFixedRows(fixes);
    // Once an ordinary entry ends, the lines are reloaded, as the new text may change their order.
    // A creation is left out: its fields are still being typed.
    l->Liste->SurTerminerEdition = [this](TVyxCustomList* li) {
        if (!(li->EtatSaisie & esCreation)) Actualiser();
    };
    // Comes last, because the catalogue's settings apply to columns that already exist.
    AppliquerColonnesListeMatieres();
}

// Moves the two panels into the host, hidden until everything is in place to avoid showing
// intermediate states. The lines are not loaded here; that is the work of Actualiser, registered
// separately.
void TFicheListeMatieres::Activer(QWidget* hote, bool avecPeriode) {
    PanelTitreMatieres->hide();
    PanelFenetreMatieres->hide();
    DeclarerColonnes();
    const uint32_t couleur = CouleurOngletCourant();
    TitreListeMatieres->SetColor(couleur ? couleur : vcl::clYellow);
    PanelTitreMatieres->SetParent(hote);
    PanelFenetreMatieres->SetParent(hote);
    AfficherPeriode(avecPeriode);
    // Must come before Disposer, which does nothing on an inactive view.
    Active = true;
    Disposer();
    PanelTitreMatieres->show();
    PanelFenetreMatieres->show();
}

// Takes the panels back under the form: a Qt widget destroys its children, so panels left in the
// host would disappear with it.
void TFicheListeMatieres::Desactiver() {
    AfficherPeriode(false);
    for (TVyxPanel* p : {PanelTitreMatieres, PanelFenetreMatieres}) {
        p->hide();
        p->SetParent(this);
    }
    Lignes.clear();
    // From now on Memoriser reads the published selection, because the lines that gave the rows
    // their meaning are gone.
    TableExiste = false;
    Active = false;
}

// Recomputes the keys, sorts and puts the selection back. It moves the subject table without
// restoring it: the caller must hold a guard.
void TFicheListeMatieres::Trier() {
    ColonneTri = ListeMatieres->LireColonneTri(1);
    for (Ligne& l : Lignes) {
        // A subject that can no longer be reached keeps its previous keys and stays in the list
        // until the next reload.
        if (!AllerAListeMatieres(l.Matiere)) continue;
        l.Cle1 = Cle(ColonneTri);
        l.Cle2 = Cle("ColMatiereCode");
    }
    // The grid selects rows, not subjects, so the selection is turned into record numbers before
    // the order changes.
    LongSet selection{};
    Memoriser(selection);
    // Case does not count in the comparison. Subjects with the same main key, for instance one
    // shared equivalence, come out in the order of their codes, and the stable sort leaves
    // complete ties as they were.
    std::stable_sort(Lignes.begin(), Lignes.end(), [](const Ligne& a, const Ligne& b) {
        if (const int c = win::CompareIgnoreCase1252(a.Cle1, b.Cle1); c != 0) return c < 0;
        return win::CompareIgnoreCase1252(a.Cle2, b.Cle2) < 0;
    });
    ListeMatieres->DefinirNombreLignes(int(Lignes.size()), 2, 0);
    Retablir(selection);
    LongSetLiberer(selection);
}

// Reloads the lines from the table. Memoriser must run before they are cleared, since it
// translates selected rows through Lignes; the pass made inside Trier sees the new lines and could
// not recover the old choice.
void TFicheListeMatieres::Actualiser() {
    if (!Active) return;
    LongSet selection{};
    Memoriser(selection);
    Lignes.clear();
    TableExiste = true;
    if (T_ListeMatieres()) {
        TPositionSauvee garde(T_ListeMatieres());
        UniteMatieres().Parcourir(1, [this] {
            const uint32_t m = StockageNumeroRecordCourant(T_ListeMatieres());
            // Kept are the extracted subjects whose equivalence still exists, without the default
            // one. A subject that loses its equivalence therefore leaves the list.
            if (!MatiereEstParDefaut() && MatiereCourante().Extraite && MetaCourante()) Lignes.push_back({"", "", m});
            return false;
        });
        Trier();
    }
    Retablir(selection);
    LongSetLiberer(selection);
    // Publishes what is really selected after the reload: a subject that has left the list is no
    // longer chosen.
    ChangerSelection();
}

// Fills the set with the chosen subjects, after emptying it. While no lines are loaded the choice
// comes from SelectionRessources, otherwise from the selected rows; this is how a selection
// survives a change of view.
void TFicheListeMatieres::Memoriser(LongSet& ensemble) {
    LongSetVider(ensemble);
    if (!TableExiste) {
        const LongSet& s = SelectionRessources[kVueRessourceMatieres].Ensemble();
        // A LongSet is indexed from 1 to Nombre inclusive.
        for (uint32_t i = 1; i <= s.Nombre; ++i) LongSetAjouter(s[i], ensemble);
        return;
    }
    for (uint32_t m : ElementsSelectionnes(*ListeMatieres, Lignes.size(), [this](size_t r) { return Lignes[r - 1].Matiere; }))
        LongSetAjouter(m, ensemble);
}

void TFicheListeMatieres::Retablir(const LongSet& ensemble) {
    SelectionnerElements(*ListeMatieres, ensemble, [this](uint32_t m) { return LigneDe(m); });
}

// Publishes the selected rows to the rest of the program, then updates the title and the current
// view. Anything that changes the selection in code must end here, directly or through Actualiser.
void TFicheListeMatieres::ChangerSelection() {
    SelectionRessources[kVueRessourceMatieres].Definir(
        ElementsSelectionnes(*ListeMatieres, Lignes.size(), [this](size_t r) { return Lignes[r - 1].Matiere; }));
    matiereCourante = SelectionRessources[kVueRessourceMatieres].Premier();
    AfficherTitre();
    ActualiserVueCourante(false, 1);
}

// Fits the view to its host. In a host of 800 by 600 the title takes 790 by 20 at (5, 5), and the
// list panel starts at 30 with a height of 565, leaving a margin of 5 at the bottom.
void TFicheListeMatieres::Disposer() {
    if (!Active) return;
    QWidget* hote = PanelFenetreMatieres->parentWidget();
    if (!hote) return;
    const int w = hote->width(), h = hote->height();
    const int lt = std::max(0, w - 10);
    // la police et la hauteur des lignes suivent les classes de taille de la fenêtre
    auto* grille = ListeMatieres->Liste;
    // The grid is hidden while its font and row height change, then gets back the state it had, so
    // a list that was hidden stays hidden.
    const bool visible = !ListeMatieres->isHidden();
    ListeMatieres->hide();
    const int taille = TaillePoliceListe(ClasseLargeurListeMatieres());
    grille->Font().SetSize(taille);
    // The canvas has its own font, used for drawing and measuring texts, so it receives the size
    // as well.
    grille->Canvas().Font.SetSize(taille);
    grille->SetDefaultRowHeight(HauteurLigneListe(DispositionFenetrePrincipale ? DispositionFenetrePrincipale->ClasseHauteur : 4));
    ListeMatieres->setVisible(visible);
    PanelTitreMatieres->SetBounds(5, 5, lt, 20);
    PanelTitreMatieresPreResize();
    // No wider than the columns need, with 24 pixels added, and never beyond the host's margins.
    const int largeur = std::min(lt, ListeMatieres->CalculerLargeurTotale() + 24);
    const int hauteur = std::max(0, h - 35);
    PanelFenetreMatieres->SetBounds(5, 30, largeur, hauteur);
    PanelListeMatieres->SetBounds(0, 0, largeur, hauteur);
    ListeMatieres->SetBounds(1, 1, std::max(0, largeur - 2), std::max(0, hauteur - 4));
    AfficherTitre();
}

void TFicheListeMatieres::AfficherTitre() {
    // Shows lines over total, with one record taken off the total: 10 lines in a table of 13
    // records give "10 / 12". An empty or absent table gives 0, and the test avoids going below
    // zero with an unsigned number.
    const uint32_t total = T_ListeMatieres() ? StockageNombreRecords(T_ListeMatieres()) : 0;
    const std::string compte = std::to_string(Lignes.size()) + " / " + std::to_string(total > 0 ? total - 1 : 0);
    const std::string complet = TraduireCle("TvlConstMatieres") + " : " + compte;
    const int place = LabelMatieres->Width();
    // The full caption is used when it fits and the bare count otherwise. A label not yet laid out
    // has no width, and then gets the full caption.
    LabelMatieres->SetCaption(place <= 0 || LabelMatieres->Canvas().TextWidth(complet) <= place ? complet : compte);
    TitreSelectionListeMatieres->SetCaption(std::to_string(ListeMatieres->NombreLignesSelectionnees()));
}

void TFicheListeMatieres::SupprimerSelection() {
    if (!T_ListeMatieres() || !Modifiable()) return;
    LongSet ensemble{};
    Memoriser(ensemble);
    // The set is both input and output. If the call reports that nothing was done, the list and
    // its selection stay as they are.
    if (SupprimerMatieresSelection(ensemble)) {
        // l'ensemble rendu garde les matières restées : elles restent choisies
        ListeMatieres->ViderSelection();
        // Makes the Memoriser call inside Actualiser read the selection published on the next
        // line; otherwise it would read the rows just cleared and the remaining subjects would
        // lose their selection.
        TableExiste = false;
        SelectionRessources[kVueRessourceMatieres].Definir(ensemble);
        Actualiser();
    }
    LongSetLiberer(ensemble);
}

// Selects the lines shown, not the whole table, and publishes them before the reload.
void TFicheListeMatieres::ToutSelectionner() {
    ListeMatieres->ViderSelection();
    for (size_t r = 1; r <= Lignes.size(); ++r) ListeMatieres->SelectionnerLigne(int(r));
    ChangerSelection();
    Actualiser();
}

void TFicheListeMatieres::ChoisirMetaMatiere() {
    if (!T_ListeMatieres() || !Modifiable()) return;
    LongSet ensemble{};
    Memoriser(ensemble);
    uint32_t meta = 0;
    // Nothing is written when no subject is chosen, the dialogue is given up or it returns 0.
    if (ensemble.Nombre > 0 && SelectionnerMetaMatiere(ListeMatieres, meta) && meta) {
        ModifierMetaMatiereMatieresDuTableau(ensemble, meta);
        FichierBaseDonnees.MarquerBaseModifiee();
        ReconstruireListeMatieres();
    }
    LongSetLiberer(ensemble);
}

// Recolours the equivalences of the chosen subjects. The colour belongs to the equivalence, so
// other subjects attached to it change too.
void TFicheListeMatieres::ChoisirCouleur() {
    if (!T_ListeMatieres() || !Modifiable()) return;
    std::vector<uint32_t> metas;
    uint32_t couleur = 0;
    {
        // The guards end with this block, so both tables are back in place before the dialogue
        // opens and lets other code run.
        TPositionSauvee garde(T_ListeMatieres());
        for (uint32_t m : SelectionRessources[kVueRessourceMatieres].OrdreSelection())
            if (AllerAListeMatieres(m) && MetaCourante() && std::find(metas.begin(), metas.end(), MetaCourante()) == metas.end())
                metas.push_back(MetaCourante());
        if (metas.empty()) return;
        TTableStockage* tm = UniteMetaMatieres().Table();
        TPositionSauvee gm(tm);
        // The dialogue starts from the colour of the first equivalence met in the order of
        // selection.
        if (const MetaMatiere* mm = LireMeta(metas.front())) couleur = mm->Couleur;
    }
    // False means that no colour was chosen; nothing is modified or marked.
    if (!CoquilleEcrans.ChoisirCouleur(couleur)) return;
    ModifierCouleurMetaMatieres(metas, couleur);
    FichierBaseDonnees.MarquerBaseModifiee();
    ReconstruireListeMatieres();
}

TFicheListeMatieres* FicheListeMatieres() { return ficheListeMatieres; }

// A snapshot of the list for other code. Without a form it is the default value; without loaded
// lines Listee is false and Matieres stays empty.
ListeMatieresMontree LireListeMatieresMontree() {
    ListeMatieresMontree m;
    TFicheListeMatieres* f = ficheListeMatieres;
    if (!f) return m;
    m.Liste = LireListeMontree(f->ListeMatieres);
    m.Listee = f->TableExiste;
    if (m.Listee)
        for (const auto& l : f->Lignes) m.Matieres.push_back(l.Matiere);
    m.ColonneTri = f->ColonneTri;
    // The function keeps a bare pointer to the form, so it must not be called after the form is
    // destroyed. It reads the current subject, which the caller has to place first.
    m.Cle = [f](const std::string& colonne) { return f->Cle(colonne); };
    return m;
}
void ActualiserListeMatieres() {
    if (ficheListeMatieres) ficheListeMatieres->Actualiser();
}
uint32_t MatiereCouranteListe() { return matiereCourante; }

// Applies the catalogue's widths, visibility and order to the grid. Does nothing unless this is
// the current resource view, so the shell must have set VueRessourceCourante before activation for
// the settings to take effect.
void AppliquerColonnesListeMatieres() {
    if (!ficheListeMatieres || VueRessourceCourante != kVueRessourceMatieres || !CatalogueColonnesListes) return;
    auto* l = ficheListeMatieres->ListeMatieres;
    l->hide();
    ColonnesListesSauverPosition();
    std::vector<std::pair<uint32_t, std::string>> rangs;
    for (const char* nom : kColonnesListeMatieres) {
        if (!ChercherColonneListe(kGenreListeMatieres, nom)) continue;
        // A copy, because the order and the flags are still needed after the calls on the grid.
        const LigneColonneListe c = LigneCouranteColonnes();
        const int numero = l->LireNumeroColonne(nom);
        if (numero <= 0) continue;
        l->EcrireLargeurColonne(numero, c.Largeurs[ClasseLargeurListeMatieres() - 1]);
        l->DefinirColonneNommeeAffichable(nom, c.Drapeaux & kColonneDisponible);
        // A column is shown only when it is both available and displayed; the displayed flag alone
        // is not enough.
        l->AfficherColonne(numero, (c.Drapeaux & kColonneDisponible) && (c.Drapeaux & kColonneAffichee));
        l->DefinirColonneNommeeEditable(nom, c.Drapeaux & kColonneEditable);
        rangs.emplace_back(c.Ordre, nom);
    }
    ColonnesListesRestaurerPosition();
    std::stable_sort(rangs.begin(), rangs.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    // The stored ranks only give an order and may have gaps: 2, 5 and 9 become positions 1, 2 and
    // 3. Placing from left to right leaves the columns already placed where they are.
    for (size_t i = 0; i < rangs.size(); ++i) l->DeplacerColonneNommee(rangs[i].second, int(i) + 1);
    l->show();
}

// Registers the view, its answers to the general commands and its two own commands. No window is
// created here; that waits for the first activation.
void InitialiserListeMatieres() {
    matiereCourante = 0;
    TVueCoquille v;
    v.Activer = [](QWidget* hote, int32_t periode) {
        if (!ficheListeMatieres) ficheListeMatieres = new TFicheListeMatieres;
        ficheListeMatieres->Activer(hote, periode != 0);
    };
    v.Desactiver = [] {
        if (ficheListeMatieres) ficheListeMatieres->Desactiver();
    };
    v.Actualiser = [](int32_t) {
        if (ficheListeMatieres) ficheListeMatieres->Actualiser();
    };
    v.Redimensionner = [] {
        if (ficheListeMatieres) ficheListeMatieres->Disposer();
    };
    v.MemoriserSelection = [](LongSet& s) {
        if (ficheListeMatieres) ficheListeMatieres->Memoriser(s);
    };
    v.RestaurerSelection = [](const LongSet& s) {
        if (ficheListeMatieres) ficheListeMatieres->Retablir(s);
    };
    RegistreCoquille().AjouterVueRessource(kVueRessourceMatieres, v);
    // Captured by the conditions below. It tests the form first, which lets the command bodies use
    // the pointer without testing it again.
    const auto vue = [] { return ficheListeMatieres && ficheListeMatieres->Active && VueRessourceCourante == kVueRessourceMatieres; };
    RegistreCoquille().AjouterRepondeur("CmdToutSelectionner", {"ListeMatieres", vue, [](int32_t) { ficheListeMatieres->ToutSelectionner(); }});
    RegistreCoquille().AjouterRepondeur("CmdSupprimerSelection", {"ListeMatieres", [vue] { return vue() && ficheListeMatieres->Modifiable(); },
                                                                  [](int32_t) { ficheListeMatieres->SupprimerSelection(); }});
    // la matière d'équivalence des matières choisies et sa couleur : grisées hors de la liste, sans
    // matière choisie ou sans le droit de modifier la liste
    const auto choisies = [vue] {
        return vue() && ficheListeMatieres->Modifiable() && SelectionRessources[kVueRessourceMatieres].Nombre() > 0;
    };
    struct Affectation {
        const char* Id;
        const char* Libelle;
        int32_t Ordre;
        void (TFicheListeMatieres::*Choisir)();
        bool AvecCouleur;
    };
    for (const Affectation& a : {Affectation{"CmdAffecterMetaMatiereMatieres", "EcnMatiereCmdAffecterEquivalence", 30,
                                             &TFicheListeMatieres::ChoisirMetaMatiere, false},
                                 Affectation{"CmdCouleurMetaMatieresMatieres", "EcnMatiereCmdCouleurEquivalence", 31,
                                             &TFicheListeMatieres::ChoisirCouleur, true}}) {
        TCommandeCoquille c;
        c.Id = a.Id;
        c.Libelle = a.Libelle;
        c.Menu = "MenuEdition";
        c.Ordre = a.Ordre;
        // Copied out of the loop variable, which no longer exists when the command runs.
        const auto choisir = a.Choisir;
        c.Executer = [choisir](int32_t) {
            // Closes an entry in progress so that its text is dealt with first; the command then
            // goes on, unlike the column button, which stops there. The form is tested again
            // afterwards.
            TerminerChampSaisieActif(false);
            if (ficheListeMatieres) (ficheListeMatieres->*choisir)();
        };
        // la couleur demande en plus un dialogue des couleurs installé
        const bool avecCouleur = a.AvecCouleur;
        c.Active = [choisies, avecCouleur] { return choisies() && (!avecCouleur || CoquilleEcrans.ChoixCouleurOffert()); };
        RegistreCoquille().AjouterCommande(c);
    }
}

// Destroys the form and puts the two colour functions of the shell back to their default values,
// taken from a freshly built structure, so that nothing installed for the dialogue is called any
// more.
void FinaliserListeMatieres() {
    delete ficheListeMatieres;
    ficheListeMatieres = nullptr;
    matiereCourante = 0;
    const CoquillePourEcrans defaut;
    CoquilleEcrans.ChoixCouleurOffert = defaut.ChoixCouleurOffert;
    CoquilleEcrans.ChoisirCouleur = defaut.ChoisirCouleur;
}

} // namespace tvl
