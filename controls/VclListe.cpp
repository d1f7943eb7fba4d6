/*
 * Keeps the declared columns of a grid list and ties them to the grid cells the base class
 * handles. A column is found by its 1-based number, its name, its rank in ordreComplet_ or its
 * position in ordreAffiche_, which holds just the shown ones. Changes of order, visibility or
 * width go into these records first, then ReconstruireColonnes pushes them to the grid;
 * ColonneDeplacee and LargeursColonnesChangees bring grid changes back. Painting and editing turn
 * grid column col into shown position col + 1 and call the handlers stored there. Title hints run
 * from DebutBulleTitre through MouvementBulleTitre to FinBulleTitre.
 */
#include "controls/VclListe.h"

#include <QApplication>
#include <QStyle>
#include <algorithm>
#include <cstdio>

#include "controls/Fantome.h"
#include "controls/Traduction.h"
#include "controls/VclDialogue.h"
#include "objectdb/Traduction.h"

namespace tvl {

using namespace vcl;

namespace {
std::string CouperVclListe(const std::string& s, size_t n) { return s.size() > n ? s.substr(0, n) : s; }

// Strips control characters as well as spaces, since any byte up to ' ' goes. The unsigned cast
// keeps bytes from 0x80 up from reading as negative and being stripped too. A blank string gives d
// == f and so an empty result.
std::string RognerVclListe(const std::string& s) {
    size_t d = 0, f = s.size();
    while (d < f && static_cast<unsigned char>(s[d]) <= ' ') ++d;
    while (f > d && static_cast<unsigned char>(s[f - 1]) <= ' ') --f;
    return s.substr(d, f - d);
}

std::string CleGroupe(int ligne, const std::string& nom) {
    char tampon[24];
    std::snprintf(tampon, sizeof tampon, "%d##", ligne);
    return tampon + nom;
}

// A null node gives a null column, so a failed node lookup can be passed straight in.
TColonneListe* Donnee(const NoeudListe* n) { return n ? static_cast<TColonneListe*>(n->donnee) : nullptr; }
} // namespace

TVyxStringList::TVyxStringList(QWidget* parent) : TVyxCustomList(parent) {
    ordreComplet_ = ListeCreer();
    ordreAffiche_ = ListeCreer();
}

TVyxStringList::~TVyxStringList() {
    // Must come before the two lists are freed, because releasing a column's nodes needs the lists
    // they belong to.
    SupprimerColonnes();
    ListeLiberer(ordreComplet_);
    ListeLiberer(ordreAffiche_);
}

// ---- Lookups ----------------------------------------------------------------------------------

TColonneListe* TVyxStringList::Colonne(int numero) const {
    // Numbers start at 1 and match the index in colonnes_ plus one. This holds because columns are
    // appended one by one and removed all together.
    if (numero < 1 || numero > LireNombreColonnes()) return nullptr;
    return colonnes_[numero - 1];
}

TColonneListe* TVyxStringList::ColonneNommee(const std::string& nom) const {
    for (NoeudListe* n = ordreComplet_->premier; n; n = n->suivant)
        if (Donnee(n)->nom == nom) {
            // The first declared column of that name, whatever the order.
            for (TColonneListe* c : colonnes_)
                if (c->nom == nom) return c;
        }
    return nullptr;
}

TColonneListe* TVyxStringList::ColonneAffichee(int position) const {
    return position >= 1 ? Donnee(ListeNoeud(position, ordreAffiche_)) : nullptr;
}

// Unknown names give -1, which cannot be a column number.
int TVyxStringList::LireNumeroColonne(const std::string& nom) const {
    const TColonneListe* c = ColonneNommee(nom);
    return c ? c->numero : -1;
}

std::string TVyxStringList::LireNomColonne(int numero) const {
    const TColonneListe* c = Colonne(numero);
    return c ? c->nom : std::string();
}

int TVyxStringList::LireNumeroColonneAffichee(int position) const {
    const TColonneListe* c = ColonneAffichee(position);
    return c ? c->numero : -1;
}

std::string TVyxStringList::LireNomColonneAffichee(int position) const {
    const TColonneListe* c = ColonneAffichee(position);
    return c ? c->nom : std::string();
}

int TVyxStringList::LireNumeroColonneOrdre(int rang) const {
    const TColonneListe* c = rang >= 1 ? Donnee(ListeNoeud(rang, ordreComplet_)) : nullptr;
    return c ? c->numero : -1;
}

// An unknown number gives 0 here, while the lookup by name below gives -1 for an unknown name;
// callers must test for the right one.
int TVyxStringList::LireRangColonne(int numero) const {
    const TColonneListe* c = Colonne(numero);
    return c ? ListePosition(c->noeudComplet, ordreComplet_) : 0;
}

int TVyxStringList::LireRangColonneNommee(const std::string& nom) const {
    const TColonneListe* c = ColonneNommee(nom);
    return c ? ListePosition(c->noeudComplet, ordreComplet_) : -1;
}

// Gives 0 both for an unknown number and for a declared column that is hidden, as a hidden
// column's node is out of ordreAffiche_.
int TVyxStringList::LirePositionAfficheeColonne(int numero) const {
    const TColonneListe* c = Colonne(numero);
    return c ? ListePosition(c->noeudAffiche, ordreAffiche_) : 0;
}

bool TVyxStringList::EstColonneAffichee(int numero) const { return LirePositionAfficheeColonne(numero) > 0; }

bool TVyxStringList::EstColonneNommeeAffichee(const std::string& nom) const {
    const TColonneListe* c = ColonneNommee(nom);
    return c && EstColonneAffichee(c->numero);
}

bool TVyxStringList::EstColonneAffichable(int numero) const {
    const TColonneListe* c = Colonne(numero);
    return c && c->peutAfficher;
}

// Needs both the flag and an edit handler; either one alone leaves the column read-only.
bool TVyxStringList::EstColonneEditable(int numero) const {
    const TColonneListe* c = Colonne(numero);
    return c && c->editable && c->edition;
}

// A number with no declared column falls back to the width the grid holds for it, so grid columns
// beyond the declared ones can still be asked for.
int TVyxStringList::LireLargeurColonne(int numero) const {
    const TColonneListe* c = Colonne(numero);
    return c ? c->largeur : LireLargeurCol(numero - 1);
}

int TVyxStringList::LireLargeurColonneNommee(const std::string& nom) const {
    const TColonneListe* c = ColonneNommee(nom);
    return c ? c->largeur : LireLargeurCol(0);
}

// Adds up the widths of the shown columns before the target, each with its grid line. Without a
// border, widths 50 and 80 and a line of 1 put the second column at 1 + 51 = 52. An unknown or
// hidden column gives the abscissa just past the last shown one.
int TVyxStringList::LireAbscisseColonneNommee(const std::string& nom) const {
    TInfosDessin i;
    CalculerInfosDessin(i);
    const TColonneListe* cible = ColonneNommee(nom);
    int x = BorderStyle() == TBorderStyle::bsSingle ? 3 : 1;
    for (NoeudListe* n = ordreAffiche_->premier; n; n = n->suivant) {
        if (Donnee(n) == cible) return x;
        x += Donnee(n)->largeur + i.LigneV;
    }
    return x;
}

// The reverse of LireAbscisseColonneNommee, with bord as the last pixel of each column. Without a
// border, width 50 and a line of 1, x = 51 is still the first column and 52 is the second. An x
// beyond the last column gives the last name; a negative x or no shown column gives an empty one.
std::string TVyxStringList::LireNomColonneAbscisse(int x) const {
    if (x < 0 || !ordreAffiche_->premier) return {};
    const bool bordure = BorderStyle() == TBorderStyle::bsSingle;
    if (bordure && x < 2) return Donnee(ordreAffiche_->premier)->nom;
    TInfosDessin i;
    CalculerInfosDessin(i);
    int bord = bordure ? 2 : 0;
    for (NoeudListe* n = ordreAffiche_->premier; n; n = n->suivant) {
        bord += Donnee(n)->largeur + i.LigneV;
        if (bord >= x) return Donnee(n)->nom;
    }
    return Donnee(ordreAffiche_->dernier)->nom;
}

int TVyxStringList::CalculerLargeurTotale() const {
    TInfosDessin i;
    CalculerInfosDessin(i);
    int l = 1;
    for (int c = 0; c < ColCount(); ++c) l += LireLargeurCol(c) + i.LigneV;
    if (BorderStyle() == TBorderStyle::bsSingle) l += 4;
    if (ScrollBars() == TScrollStyle::ssVertical || ScrollBars() == TScrollStyle::ssBoth) {
        int h = 0;
        // Stops adding once the rows pass the list's height, so a long list is not walked to its
        // end. The scroll bar's width counts only if the rows do overflow.
        for (int r = 0; r < RowCount() && h <= Height(); ++r) h += LireHauteurLigne(r) + ListLineWidth();
        if (h > Height()) l += style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    }
    return l;
}

// A hint made of blanks counts as none, although LireHintColonneAffichee returns it as stored.
bool TVyxStringList::HintColonneRenseigne(int position) const {
    const TColonneListe* c = ColonneAffichee(position);
    return c && !RognerVclListe(c->hint).empty();
}

std::string TVyxStringList::LireHintColonneAffichee(int position) const {
    const TColonneListe* c = ColonneAffichee(position);
    return c ? c->hint : std::string();
}

// ---- Declaration ------------------------------------------------------------------------------

int TVyxStringList::AjouterColonne(const std::string& nomDonne, int largeur, TDessinColonne titre, TDessinColonne creation,
                                   TDessinColonne cellule, TEditionColonne edition, const std::string& hint) {
    // Cut before the duplicate check, so that the comparison is made on the form that gets stored.
    const std::string nom = CouperVclListe(nomDonne, 30);
    // Both messages only inform: the column is still created afterwards, and its number is
    // returned. With a repeated name, lookups by name keep finding the earlier column.
    if (nom.empty()) {
        AfficherMessage(true, TraduireCle("VCLListeColonneSansNom") + " ", "", gmSimple, mbOK);
    } else if (ColonneNommee(nom)) {
        std::string m = TraduireCle("VCLListeColonneExiste");
        const size_t p = m.find("%s");
        if (p != std::string::npos) m.replace(p, 2, nom);
        AfficherMessage(true, m + " ", "", gmSimple, mbOK);
    }
    auto* c = new TColonneListe;
    c->numero = LireNombreColonnes() + 1;
    c->largeur = largeur;
    c->nom = nom;
    c->titre = std::move(titre);
    c->creation = std::move(creation);
    c->cellule = std::move(cellule);
    c->edition = std::move(edition);
    c->hint = CouperVclListe(hint, 255);
    // Two nodes point to the same column because it sits in two lists at once. They live as long
    // as the column: hiding or moving it only unlinks and relinks them, and SupprimerColonnes
    // releases them.
    c->noeudComplet = NoeudCreer();
    c->noeudComplet->donnee = c;
    c->noeudAffiche = NoeudCreer();
    c->noeudAffiche->donnee = c;
    colonnes_.push_back(c);
    ListeInserer(c->noeudAffiche, ListeCompter(ordreAffiche_) + 1, ordreAffiche_);
    ListeInserer(c->noeudComplet, ListeCompter(ordreComplet_) + 1, ordreComplet_);
    ordreSaisie_.push_back(c->numero);
    // The new column is already last in the full order, at the rank equal to its number, so
    // nothing moves here. The call serves to reach ReconstruireColonnes, which gives the grid its
    // new column.
    DeplacerColonne(c->numero, c->numero);
    // Each declaration resets the right-hand fixed columns, so a caller that wants some must set
    // them after adding its last column.
    SetRightFixedCols(0);
    return c->numero;
}

// Nodes go before the column they point to. The numbering starts again at 1 with the next
// AjouterColonne.
void TVyxStringList::SupprimerColonnes() {
    for (TColonneListe* c : colonnes_) {
        NoeudLiberer(c->noeudComplet, ordreComplet_);
        NoeudLiberer(c->noeudAffiche, ordreAffiche_);
        delete c;
    }
    colonnes_.clear();
    ordreSaisie_.clear();
}

// ---- Changes ----------------------------------------------------------------------------------

void TVyxStringList::ReconstruireColonnes() {
    // Nothing is painted half-rebuilt.
    const bool majActives = updatesEnabled();
    setUpdatesEnabled(false);
    SetColCount(ListeCompter(ordreAffiche_));
    // While this is set, LargeursColonnesChangees ignores the grid. Otherwise writing the first
    // width could copy the grid's old widths of the later columns over the stored ones.
    rebuilding_ = true;
    try {
        int i = 0;
        for (NoeudListe* n = ordreAffiche_->premier; n; n = n->suivant, ++i) EcrireLargeurCol(i, Donnee(n)->largeur);
    } catch (...) {
        rebuilding_ = false;
        setUpdatesEnabled(majActives);
        throw;
    }
    rebuilding_ = false;
    setUpdatesEnabled(majActives);
    viewport()->update();
}

void TVyxStringList::EcrireLargeurColonne(int numero, int largeur) {
    if (TColonneListe* c = Colonne(numero)) {
        if (c->largeur == largeur) return;
        c->largeur = largeur;
        ReconstruireColonnes();
    } else if (numero > LireNombreColonnes() && numero - 1 < ColCount()) {
        EcrireLargeurCol(numero - 1, largeur);
    }
}

void TVyxStringList::EcrireLargeurColonneNommee(const std::string& nom, int largeur) {
    if (const TColonneListe* c = ColonneNommee(nom)) EcrireLargeurColonne(c->numero, largeur);
}

void TVyxStringList::AfficherColonne(int numero, bool afficher) {
    TColonneListe* c = Colonne(numero);
    if (!c) return;
    const bool affichee = EstColonneAffichee(numero);
    if (afficher) {
        if (!c->peutAfficher || affichee) return;
        // Just after the nearest shown column before it in the full order.
        int position = 1;
        // Hidden neighbours have position 0 and are passed over. With a full order A B C D and A D
        // shown, showing C skips B, finds A at 1 and inserts at 2, giving A C D. With no shown
        // column before it, it goes first.
        for (NoeudListe* n = c->noeudComplet->precedent; n; n = n->precedent) {
            const int p = ListePosition(Donnee(n)->noeudAffiche, ordreAffiche_);
            if (p > 0) {
                position = p + 1;
                break;
            }
        }
        ListeInserer(c->noeudAffiche, position, ordreAffiche_);
    } else {
        if (!affichee) return;
        // Only the node for the shown order is unlinked. The column keeps its rank in the full
        // order, which is what lets it come back to the right place.
        ListeRetirer(c->noeudAffiche, ordreAffiche_);
    }
    ReconstruireColonnes();
}

void TVyxStringList::AfficherColonneNommee(const std::string& nom, bool afficher) {
    if (const TColonneListe* c = ColonneNommee(nom)) AfficherColonne(c->numero, afficher);
}

void TVyxStringList::DefinirColonneAffichable(int numero, bool permis) {
    TColonneListe* c = Colonne(numero);
    if (!c) return;
    c->peutAfficher = permis;
    // Withdrawing the permission also hides the column at once. Granting it again does not show
    // it; that takes a call to AfficherColonne.
    if (!permis) AfficherColonne(numero, false);
}

void TVyxStringList::DefinirColonneNommeeAffichable(const std::string& nom, bool permis) {
    if (const TColonneListe* c = ColonneNommee(nom)) DefinirColonneAffichable(c->numero, permis);
}

void TVyxStringList::DefinirColonneEditable(int numero, bool editable) {
    // The flag cannot become true without an edit handler, whatever the caller asks for.
    if (TColonneListe* c = Colonne(numero)) c->editable = editable && static_cast<bool>(c->edition);
}

void TVyxStringList::DefinirColonneNommeeEditable(const std::string& nom, bool editable) {
    if (const TColonneListe* c = ColonneNommee(nom)) DefinirColonneEditable(c->numero, editable);
}

// Moves the column in the full order, then makes the shown order agree. A column that is hidden,
// or that passes no shown column, changes only its full rank.
void TVyxStringList::DeplacerColonne(int numero, int rang) {
    TColonneListe* c = Colonne(numero);
    if (!c || rang == 0) return;
    const int ancien = ListePosition(c->noeudComplet, ordreComplet_);
    if (ancien != rang) {
        ListeRetirer(c->noeudComplet, ordreComplet_);
        ListeInserer(c->noeudComplet, rang, ordreComplet_);
    }
    // Read back from the list instead of taken from rang, so the direction worked out below rests
    // on where the column really landed.
    const int nouveau = ListePosition(c->noeudComplet, ordreComplet_);
    if (nouveau != ancien && EstColonneAffichee(numero)) {
        // The first shown column it passed, walking from its new place back toward the old one.
        const bool versLaFin = nouveau > ancien;
        int position = 0;
        for (NoeudListe* n = versLaFin ? c->noeudComplet->precedent : c->noeudComplet->suivant; n;
             n = versLaFin ? n->precedent : n->suivant) {
            const int r = ListePosition(n, ordreComplet_);
            // Ranks beyond the old place belong to columns that were not passed, so the walk ends
            // there.
            if (versLaFin ? r < ancien : r > ancien) break;
            const int p = ListePosition(Donnee(n)->noeudAffiche, ordreAffiche_);
            if (p > 0) {
                position = p;
                break;
            }
        }
        if (position > 0) {
            ListeRetirer(c->noeudAffiche, ordreAffiche_);
            // The position was taken before the removal, which suits both directions. With A B C D
            // in full and A B D shown, moving A to rank 3 finds B at 2; taking A out shifts B to
            // 1, so inserting at 2 gives B A D. Going backward, the passed column does not shift,
            // and the insertion lands just before it.
            ListeInserer(c->noeudAffiche, position, ordreAffiche_);
        }
    }
    ReconstruireColonnes();
}

void TVyxStringList::DeplacerColonneNommee(const std::string& nom, int rang) {
    if (const TColonneListe* c = ColonneNommee(nom)) DeplacerColonne(c->numero, rang);
}

// Overwrites one slot and does not swap: from 1 2 3, putting column 3 at rank 1 gives 3 2 3, so a
// new order needs each rank set. A rank past the end goes to the last slot. The slots hold column
// numbers, so moving columns does not disturb them.
void TVyxStringList::DefinirOrdreSaisie(int numero, int rang) {
    if (ordreSaisie_.empty() || rang < 1) return;
    rang = std::min(rang, static_cast<int>(ordreSaisie_.size()));
    ordreSaisie_[rang - 1] = numero;
}

int TVyxStringList::LireOrdreSaisie(int rang) const {
    return rang >= 1 && rang <= static_cast<int>(ordreSaisie_.size()) ? ordreSaisie_[rang - 1] : 0;
}

// Takes a shown position, not a column number, so the column reached depends on the current order.
void TVyxStringList::DefinirHintColonne(int position, const std::string& texte) {
    if (TColonneListe* c = ColonneAffichee(position)) c->hint = CouperVclListe(RognerVclListe(texte), 255);
}

// Neighbouring shown columns with the same group on the same title line are drawn as one cell.
// Group 0 means not merged, so storing 0 undoes a merge.
void TVyxStringList::FusionnerCellule(const std::string& nom, int groupe, int ligneTitre) {
    groupes_[CleGroupe(ligneTitre, nom)] = groupe;
}

// Widens r to the area a title cell really covers and returns its group, or 0 if it is not merged
// on this line. Even with 0, r may have grown downward or upward over the other title lines.
int TVyxStringList::EtendreCelluleFusionnee(const std::string& nom, int position, int ligneTitre, TRect& r) {
    TInfosDessin i;
    CalculerInfosDessin(i);
    auto groupe = [&](const std::string& n, int ligne) {
        auto it = groupes_.find(CleGroupe(ligne, n));
        return it == groupes_.end() ? 0 : it->second;
    };
    const int g = groupe(nom, ligneTitre);
    // While DessinerCellule runs the title handler, the handler may ask for this same cell with
    // the rectangle already widened. Returning it untouched keeps it from being widened a second
    // time.
    if (g != 0 && titreFusionneEnCours_ && position == colTitreFusionne_ && ligneTitre == ligneTitreFusionne_ && r == rectTitreFusionne_)
        return g;
    if (g != 0) {
        // Walks outward on each side until the group changes. With widths 40 and 60 in one group
        // and a line of 1, the first column adds 61 on the right and the second 41 on the left, so
        // both reach the same rectangle.
        for (int p = position - 1; p >= 1 && groupe(LireNomColonneAffichee(p), ligneTitre) == g; --p)
            r.Left -= ColonneAffichee(p)->largeur + i.LigneV;
        const int nombre = ListeCompter(ordreAffiche_);
        for (int p = position + 1; p <= nombre && groupe(LireNomColonneAffichee(p), ligneTitre) == g; ++p)
            r.Right += ColonneAffichee(p)->largeur + i.LigneV;
        return g;
    }
    // The creation row is the last fixed row and takes no part in the title area.
    const int lignesTitre = FixedRows() - ((VyxOptions() & AvecCreation) ? 1 : 0);
    // A column merged on some other title line keeps its plain cell here; stretching it vertically
    // would cover that merged title.
    for (int l = 0; l < lignesTitre; ++l)
        if (groupe(nom, l) != 0) return 0;
    const int pas = DefaultRowHeight() + i.LigneH;
    r.Top -= ligneTitre * pas;
    r.Bottom += (lignesTitre - 1 - ligneTitre) * pas;
    return 0;
}

void TVyxStringList::EtendreCelluleFixe(int col, int row, TRect& r) {
    // the drawers of a list that merges title cells draw each member over the merged rectangle
    const int lignesTitre = FixedRows() - ((VyxOptions() & AvecCreation) ? 1 : 0);
    if (groupes_.empty() || row < 0 || row >= lignesTitre) return;
    EtendreCelluleFusionnee(LireNomColonneAffichee(col + 1), col + 1, row, r);
}

// ---- Engine steps -----------------------------------------------------------------------------

void TVyxStringList::DessinerCellule(int col, int row, TRect& rect, TListVyxDrawState state) {
    TColonneListe* c = ColonneAffichee(col + 1);
    if (c) {
        // The last fixed row is the creation row when that option is on; the fixed rows before it
        // are titles, and the rest are data rows.
        if ((VyxOptions() & AvecCreation) && row == FixedRows() - 1) {
            const QImage gauche = LoadResource("CREATIONGAUCHE", TResourceType::Bitmap);
            const QImage droite = LoadResource("CREATIONDROITE", TResourceType::Bitmap);
            const QImage plus = LoadResource("CREATIONPLUS", TResourceType::Bitmap);
            const QImage* image = nullptr;
            switch (CreateBitmap()) {
                case TCreateBitmap::cbIndicators: image = &gauche; break;
                case TCreateBitmap::cbPlus: image = &plus; break;
                case TCreateBitmap::cbCustom: image = ImageCreation.isNull() ? nullptr : &ImageCreation; break;
                default: break;
            }
            const bool derniere = col == ColCount() - 1;
            TRect r = rect;
            // Narrows the handler's rectangle by the image and a small gap, so the column's
            // content starts beside the image, which is drawn afterwards in the full cell.
            if (col == 0 && image) r.Left += image->width() + 2;
            if (CreateBitmap() == TCreateBitmap::cbIndicators && derniere) r.Right -= droite.width() + 2;
            if (c->creation) c->creation(this, col, row, r, state);
            if (col == 0 && image) Canvas().Draw(rect.Left + 1, rect.Top + (rect.Height() - image->height()) / 2, *image);
            if (CreateBitmap() == TCreateBitmap::cbIndicators && col == ColCount() - RightFixedCols() - 1)
                Canvas().Draw(rect.Right - droite.width() - 1, rect.Top + (rect.Height() - droite.height()) / 2, droite);
        } else if (row < FixedRows()) {
            TRect t = rect;
            // Works on the copy t. If the result is 0, the copy is dropped and the title is drawn
            // in its own cell below, even if t was stretched.
            if (c->titre && TitresFusionnesEntiers && !groupes_.empty() && EtendreCelluleFusionnee(c->nom, col + 1, row, t) != 0) {
                if (DefaulTVyxDrawing) {
                    Canvas().Brush.Style = TBrushStyle::bsSolid;
                    Canvas().Brush.Color = FixedColor();
                    Canvas().FillRect(t);
                }
                // Position, line and rectangle are kept along with the flag so that only a request
                // for this very cell is cut short in EtendreCelluleFusionnee; other cells are
                // still worked out normally.
                titreFusionneEnCours_ = true;
                colTitreFusionne_ = col + 1;
                ligneTitreFusionne_ = row;
                rectTitreFusionne_ = t;
                c->titre(this, col, row, t, state);
                titreFusionneEnCours_ = false;
            } else if (c->titre) {
                c->titre(this, col, row, rect, state);
            }
        } else if (c->cellule) {
            c->cellule(this, col, row, rect, state);
        }
    }
    // Also runs for a grid column with no declared column behind it, and after the column's own
    // handler, so it can draw over that.
    if (OnDrawCell) OnDrawCell(Emetteur(), col, row, rect, state);
}

// Follows a move already made by the grid, hence no rebuild. The column is placed in the full
// order right after its new shown neighbour on the left, or first if it has none. With A H B C in
// full and H hidden, moving C from 2 to 1 gives A C H B.
void TVyxStringList::ColonneDeplacee(int from, int to) {
    NoeudListe* n = ListeExtraire(from + 1, ordreAffiche_);
    if (n) {
        ListeInserer(n, to + 1, ordreAffiche_);
        TColonneListe* c = Donnee(n);
        ListeRetirer(c->noeudComplet, ordreComplet_);
        int rang = 1;
        if (n->precedent) rang = ListePosition(Donnee(n->precedent)->noeudComplet, ordreComplet_) + 1;
        ListeInserer(c->noeudComplet, rang, ordreComplet_);
    }
    viewport()->update();
    TVyxCustomList::ColonneDeplacee(from, to);
}

void TVyxStringList::LigneDeplacee(int from, int to) {
    viewport()->update();
    TVyxCustomList::LigneDeplacee(from, to);
}

// Copies widths changed in the grid back to the columns, and raises the event only for those that
// differ. The loop stops at the shorter of the grid and the shown order.
void TVyxStringList::LargeursColonnesChangees() {
    if (!rebuilding_) {
        int i = 0;
        for (NoeudListe* n = ordreAffiche_->premier; n && i < ColCount(); n = n->suivant, ++i) {
            TColonneListe* c = Donnee(n);
            if (c->largeur != LireLargeurCol(i)) {
                c->largeur = LireLargeurCol(i);
                if (SurTailleColonneChangee) {
                    AvantEvenementDisposition();
                    SurTailleColonneChangee(Emetteur(), c->numero);
                }
            }
        }
    }
    TVyxCustomList::LargeursColonnesChangees();
}

// Gives a 0-based grid column, or -1 when the rank is out of range or its column is hidden, as
// both reach position 0.
int TVyxStringList::ColonneGrilleDeRang(int rang) const {
    return LirePositionAfficheeColonne(LireOrdreSaisie(rang)) - 1;
}

bool TVyxStringList::ColonneGrilleEditable(int col) const {
    const TColonneListe* c = ColonneAffichee(col + 1);
    return c && c->editable && c->edition;
}

void TVyxStringList::EditerColonne(int col, int row, TypeToucheDeValidation& touche, bool& continuer) {
    const TColonneListe* c = ColonneAffichee(col + 1);
    if (c && c->edition) c->edition(this, col, row, touche, continuer);
}

// ---- Title hints ------------------------------------------------------------------------------

bool TVyxStringList::EstLigneTitre(int row) const {
    if (row < 0 || row >= FixedRows()) return false;
    const bool creation = VyxOptions() & AvecCreation;
    return !creation || row != FixedRows() - 1 || row == 0;
}

// The event's text comes first; an empty answer falls back to the column's own hint.
std::string TVyxStringList::TexteBulle(int col, int row) const {
    if (OnVyxHint) {
        std::string t = OnVyxHint(Emetteur(), col, row);
        if (!t.empty()) return t;
    }
    return LireHintColonneAffichee(col + 1);
}

void TVyxStringList::DebutBulleTitre(int x, int y) {
    if (!ShowVyxHint) return;
    const TListCoord c = CelluleSousSouris(x, y);
    if (c.X < 0 || !EstLigneTitre(c.Y)) return;
    if (!HintColonneRenseigne(c.X + 1) && !OnVyxHint) return;
    SuspendreBulles();
    // Any earlier hint window is freed before the new one is built with the list's current font,
    // colours and default sizes.
    LibererFantome();
    TApparenceListe a;
    a.police.Assign(Canvas().Font);
    a.pinceau = Canvas().Brush;
    a.crayon = Canvas().Pen;
    a.largeurColonneDefaut = DefaultColWidth();
    a.hauteurLigneDefaut = DefaultRowHeight();
    CreerFantomeBulleListe(a);
    const std::string texte = TexteBulle(c.X, c.Y);
    if (!texte.empty()) {
        Fantome->SetCaption(texte);
        // One row below the pointed cell, unless the list is too short for it.
        const bool court = HauteurClient() < (FixedRows() + 1) * DefaultRowHeight();
        TRect r;
        RectangleCellule(c.X, court ? c.Y : std::min(c.Y + 1, RowCount() - 1), r);
        // The row below may have no visible rectangle; the pointed cell then serves as the anchor.
        if (r.Empty()) RectangleCellule(c.X, c.Y, r);
        const QPoint g = viewport()->mapToGlobal(QPoint(r.Left, r.Top));
        Fantome->SetBounds(g.x(), g.y(), Fantome->Width(), Fantome->Height());
        Fantome->Show();
    }
    // Keeps mouse moves coming even outside the viewport, which MouvementBulleTitre needs to
    // notice that the pointer has left. This is done even without text here, since a neighbouring
    // title may have some.
    viewport()->grabMouse();
    titleHintShown_ = true;
}

void TVyxStringList::MouvementBulleTitre(TShiftState, int x, int y) {
    if (!ShowVyxHint) return;
    const TListCoord c = CelluleSousSouris(x, y);
    const std::string texte = c.X >= 0 && EstLigneTitre(c.Y) ? TexteBulle(c.X, c.Y) : std::string();
    if (!texte.empty()) {
        if (!curseurBulle_) {
            curseurBulle_ = true;
            viewport()->setCursor(Screen().Cursor(HintCursor));
        }
        // Compares with the caption so that moves inside one title do not reposition the window
        // again and again.
        if (titleHintShown_ && Fantome && Fantome->Caption() != texte) {
            Fantome->SetCaption(texte);
            TRect r;
            RectangleCellule(c.X, std::min(c.Y + 1, RowCount() - 1), r);
            const QPoint g = viewport()->mapToGlobal(QPoint(r.Left, r.Top));
            Fantome->SetBounds(g.x(), g.y(), Fantome->Width(), Fantome->Height());
            Fantome->Show();
        }
        return;
    }
    if (curseurBulle_) {
        curseurBulle_ = false;
        viewport()->unsetCursor();
    }
    if (titleHintShown_ && Fantome) {
        Fantome->Hide();
        // Clearing the caption makes the comparison above fail on return to the same title, so the
        // hint is shown again there.
        Fantome->SetCaption("");
        if (QWidget::mouseGrabber() == viewport()) viewport()->releaseMouse();
    }
    if (titleHintShown_ && (x < 0 || y < 0 || x >= LargeurClient() || y >= HauteurClient())) FinBulleTitre();
}

// Undoes DebutBulleTitre. The mouse is released only if the viewport holds it, so a grab by
// another widget is left alone.
void TVyxStringList::FinBulleTitre() {
    if (QWidget::mouseGrabber() == viewport()) viewport()->releaseMouse();
    LibererFantome();
    ReprendreBulles();
    titleHintShown_ = false;
}

void TVyxStringList::MouseUp(TMouseButton b, TShiftState s, int x, int y) {
    // The hint is closed before the base class handles the button, so that code already finds the
    // mouse released.
    if (b == TMouseButton::mbRight && titleHintShown_) FinBulleTitre();
    TVyxCustomList::MouseUp(b, s, x, y);
}

void TVyxStringList::MouseLeave() {
    if (titleHintShown_) FinBulleTitre();
    TVyxCustomList::MouseLeave();
}

} // namespace tvl
