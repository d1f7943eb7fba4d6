/*
 * Turns a block's list of courses into a start, a length and a fortnight, then lays its control
 * over the matching cells of the day column. AjouterCours merges the list and calls Recalculer,
 * which reads the course records and ends in Placer; ChangerDebut and ChangerLongueur go to Placer
 * directly. Afficher depends on the outcome of the last placement. The course list must stay
 * sorted, since both merging and lookup rely on it.
 */
#include "lessons/EcnBlocs.h"

#include <algorithm>

#include "recordstore/Stockage.h"
#include "tables/emploidutemps/TvlCours.h"
#include "tables/temps/PlacesHoraires.h"

namespace tvl {

using namespace vcl;

namespace {

// The course record, read with the course cursor put back; false when it does not exist.
bool LireCoursBloc(uint32_t numero, Cours& k) {
    // The record is copied into k before the saved position goes out of scope, so callers can loop
    // over courses without moving the shared cursor.
    TTableStockage* t = UniteCours().Table();
    if (!t) return false;
    TPositionSauvee position(t);
    if (!StockageAllerAuRecord(t, numero)) return false;
    k = CoursCourant();
    return true;
}

int32_t PlacesDeLaSemaineBlocs() { return PlacesParJourGrille() * NombreJoursOuvres(); }

} // namespace

// ---- TBlocShape: what the painting does not own

TBlocShape::TBlocShape(TBloc* bloc, uint8_t genre, QWidget* parent) : TGraphicControl(parent), bloc_(bloc), genre_(genre) {
    Hide();
    TFont police = Font();
    police.SetName("Arial");
    police.SetStyle(fsBold);
    SetFont(police);
    SetColor(clBtnFace);
    // the grid under a frame or a pupil's or teacher's course gets the press
    const bool prendSouris = genre == kBlocVide || genre == kBlocSelection || genre == kBlocClasse;
    setAttribute(Qt::WA_TransparentForMouseEvents, !prendSouris);
    boutons_ = std::make_unique<TBlocBoutons>(this);
}

TBlocShape::~TBlocShape() = default;

// ---- TBloc

TBloc::TBloc(TGrilleBlocs* grille, TColonneBlocs* journee, uint8_t genre, TGrilleBlocs* formeSur)
    : journee_(journee), grille_(grille) {
    // Without a shape the block still computes its span and fortnight; Placer just returns early.
    if (!formeSur) return;
    forme_ = std::make_unique<TBlocShape>(this, genre, formeSur->PanelCellules());
    forme_->SetColor(clBtnFace);
    // The shape covers the cells, so its click is handed on to the grid, which must outlive the
    // shape.
    forme_->OnClick = [formeSur](TObject*) { formeSur->ClicGrille(formeSur->PanelCellules()); };
}

TBloc::~TBloc() {
    if (forme_) forme_->Hide();
    forme_.reset();
}

void TBloc::ChangerDebut(int32_t n) {
    if (n == debut_) return;
    debut_ = n;
    Placer();
}

void TBloc::ChangerLongueur(int32_t n) {
    if (n == longueur_) return;
    longueur_ = n;
    Placer();
}

void TBloc::Afficher(bool visible) {
    if (!forme_ || forme_->Visible() == visible) return;
    // A block that was not placed has no valid bounds, so the request to show it is dropped, not
    // remembered.
    if (visible && !place_) return;
    forme_->SetVisible(visible);
}

void TBloc::AjouterCours(const std::vector<uint32_t>& cours) {
    std::vector<uint32_t> r;
    r.reserve(cours_.size() + cours.size());
    // Both lists must be sorted; a course in both is kept once: {3, 7} with {5, 7} gives {3, 5,
    // 7}.
    std::set_union(cours_.begin(), cours_.end(), cours.begin(), cours.end(), std::back_inserter(r));
    cours_.swap(r);
    Recalculer();
}

// Start, length and shape stay as they were, and Recalculer does nothing on an empty list.
void TBloc::ViderCours() { cours_.clear(); }

int32_t TBloc::PositionCours(uint32_t cours) const {
    const auto it = std::lower_bound(cours_.begin(), cours_.end(), cours);
    return it != cours_.end() && *it == cours ? int32_t(it - cours_.begin()) + 1 : -1;
}

void TBloc::Recalculer() {
    if (cours_.empty()) return;
    const int32_t semaine = PlacesDeLaSemaineBlocs();
    int32_t fin = 0;
    bool premier = true;
    for (uint32_t n : cours_) {
        Cours k{};
        if (!LireCoursBloc(n, k)) continue;
        const int32_t place = int32_t(k.Place), bout = place + int32_t(k.Duree);
        if (premier) {
            quinzaine_ = k.Quinzaine;
            debut_ = place;
            fin = bout;
            premier = false;
            continue;
        }
        if (place < debut_) debut_ = place;
        // kept as it always was: a running end at or past the week's last place takes the next
        // course's end, even a shorter one
        if (bout > fin || fin >= semaine) fin = bout;
        // Once mixed, it stays 2: weeks A (0) then weeks B (1) gives 2, and a later 0 sets 2
        // again.
        if (k.Quinzaine != quinzaine_) quinzaine_ = 2;
    }
    // Gaps count too: places 4 to 5 and 8 to 9 give start 4, end 10, length 6.
    longueur_ = fin - debut_;
    if (forme_) forme_->SetCursor(crDefault);
    Placer();
}

void TBloc::Placer() {
    // Cleared first so that each early return below leaves the block unplaced.
    place_ = false;
    if (!forme_ || !journee_ || !grille_ || grille_->EnDestruction()) return;
    // The fortnight is still 3 until a course record has been read, so a block given only a start
    // and a length is not placed.
    if (debut_ >= PlacesDeLaSemaineBlocs() || longueur_ == 0 || quinzaine_ == 3) return;
    const int32_t colonne = grille_->IndiceColonne(journee_), n = journee_->NombreCellules();
    if (colonne < 0 || n <= 0) return;
    const bool visible = forme_->Visible();
    forme_->Hide();
    // Place of the week to row of the column: start 26, first place 20, 10 cells gives row 6.
    // Adding n keeps the row from going negative when the start precedes the first place.
    const int32_t ligne = ((debut_ - journee_->PremierePlace()) % n + n) % n;
    const TRect a = grille_->RectangleCellule({colonne, ligne});
    const TRect b = grille_->RectangleCellule({colonne, ligne + longueur_ - 1});
    const TRect r = Rect(std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right), std::max(a.Bottom, b.Bottom));
    // Inset within the cells: a 100 by 40 area gives a 98 by 36 shape, leaving 1 pixel at left,
    // top and right and 3 at the bottom.
    forme_->SetBounds(r.Left + 1, r.Top + 1, r.Width() - 2, r.Height() - 4);
    forme_->Boutons().ChangerNombre(NombreCours());
    place_ = true;
    if (visible) forme_->Show();
}

void TBloc::AnalyserQuinzaines(bool& memeEtendue, bool& memeQuinzaine, uint8_t& nature) const {
    memeEtendue = true;
    memeQuinzaine = true;
    if (cours_.size() == 1) {
        nature = quinzaine_;
        return;
    }
    // With several courses, 3 means none runs every week: one of weeks A and one of weeks B give
    // nature 3, though the block's own fortnight is 2.
    nature = 3;
    const int32_t fin = debut_ + longueur_;
    for (uint32_t n : cours_) {
        Cours k{};
        if (!LireCoursBloc(n, k)) continue;
        if (int32_t(k.Place) != debut_ || int32_t(k.Place + k.Duree) != fin) memeEtendue = false;
        if (k.Quinzaine == 2) nature = 2;
        if (k.Quinzaine != quinzaine_) memeQuinzaine = false;
    }
}

void ListerBlocsDuCours(uint32_t cours, const std::vector<std::unique_ptr<TBloc>>& blocs, std::vector<uint32_t>& positions) {
    for (size_t i = 0; i < blocs.size(); ++i) {
        if (blocs[i]->PositionCours(cours) < 0) continue;
        const uint32_t p = uint32_t(i) + 1;
        const auto it = std::lower_bound(positions.begin(), positions.end(), p);
        // Positions already listed are skipped, so calls for several courses can share one list:
        // {2, 5} with blocks 2 and 3 becomes {2, 3, 5}.
        if (it == positions.end() || *it != p) positions.insert(it, p);
    }
}

} // namespace tvl
