/*
 * Registers the courses of one resource cell by cell, then groups neighbouring cells into blocks.
 * A change of value leads to Reconstruire, which empties the column, walks the resource's courses
 * with InscrireCours as the action and hands the filled cells to Decouper. The lists in
 * coursParPlace_ must stay sorted and free of duplicates, because the set operations used for the
 * cutting depend on it. While the grid defers rebuilds only enAttente_ is set, and
 * ReconstruireEnAttente does the work later.
 */
#include "lessons/JourneeCours.h"

#include <algorithm>

#include "controls/EtatFenetre.h"
#include "recordstore/Stockage.h"
#include "tables/emploidutemps/ParcoursCours.h"
#include "tables/emploidutemps/TvlCours.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/structure/TvlClasses.h"
#include "tables/viescolaire/FiltresVieScolaire.h"
#include "tables/viescolaire/GrilleAbsences.h"
#include "tables/temps/PlacesHoraires.h"

namespace tvl {

namespace {

// ensemble must be sorted for the binary search; the order of cellule does not matter. An empty
// list on either side gives false, which is how an empty cell ends a block.
bool ContientUnDe(const std::vector<uint32_t>& cellule, const std::vector<uint32_t>& ensemble) {
    for (uint32_t c : cellule)
        if (std::binary_search(ensemble.begin(), ensemble.end(), c)) return true;
    return false;
}

// Both lists must be sorted; {5, 7} merged into {3, 7} gives {3, 5, 7}. The union goes through r
// because std::set_union may not write over its own inputs.
void Reunir(const std::vector<uint32_t>& source, std::vector<uint32_t>& destination) {
    std::vector<uint32_t> r;
    r.reserve(source.size() + destination.size());
    std::set_union(destination.begin(), destination.end(), source.begin(), source.end(), std::back_inserter(r));
    destination.swap(r);
}

// A setter rebuilds the column only when its value changed.
template <class T>
bool RemplacerChampJournee(T& champ, T valeur) {
    if (champ == valeur) return false;
    champ = valeur;
    return true;
}

} // namespace

TVyxJourneeCours::TVyxJourneeCours(TGrilleBlocs* grille) : grille_(grille) {}

TVyxJourneeCours::~TVyxJourneeCours() { blocs_.clear(); }

void TVyxJourneeCours::ChangerPremierePlace(int32_t n) {
    if (RemplacerChampJournee(premierePlace_, n)) Reconstruire();
}

void TVyxJourneeCours::ChangerPlacesParJour(int32_t n) {
    if (RemplacerChampJournee(placesParJour_, n)) Reconstruire();
}

void TVyxJourneeCours::ChangerEleve(uint32_t eleve) {
    if (RemplacerChampJournee(eleve_, eleve)) Reconstruire();
}

void TVyxJourneeCours::ChangerProfesseur(uint32_t professeur) {
    if (RemplacerChampJournee(professeur_, professeur)) Reconstruire();
}

void TVyxJourneeCours::ChangerClasse(uint32_t classe) {
    if (RemplacerChampJournee(classe_, classe)) Reconstruire();
}

void TVyxJourneeCours::ChangerQuinzaine(uint8_t mode) {
    // Mode 3 is tested first so that it never reaches quinzaine_, which keeps the last usable
    // mode.
    if (mode != 3 && RemplacerChampJournee(quinzaine_, mode)) Reconstruire();
}

void TVyxJourneeCours::ChangerNombreCellules(int32_t n) {
    n = std::max(0, n);
    if (n == NombreCellules()) return;
    // The blocks describe the old cells, so they go with them. An unchanged count returned above
    // with its contents kept; after a real change the caller has to see to a rebuild.
    blocs_.clear();
    coursParPlace_.assign(size_t(n), {});
    dernierA_.assign(size_t(n), 0);
    dernierB_.assign(size_t(n), 0);
}

uint8_t TVyxJourneeCours::GenreBlocs() const {
    // The teacher is tested first, so a column that has a teacher reports that kind whatever else
    // is set.
    if (professeur_ != 0) return kBlocProfesseur;
    if (eleve_ != 0) {
        return grille_ ? grille_->GenreBlocsEleve() : uint8_t(kBlocJourEleve);
    }
    if (classe_ != 0) return kBlocClasse;
    return kBlocVide;
}

uint32_t TVyxJourneeCours::DernierCours(int32_t i, uint8_t quinzaine) const {
    if (i < 0 || i >= NombreCellules()) return 0;
    // Only 1 reads the weeks B list; any other value, 2 included, reads weeks A. A cell with no
    // course gives 0, like an index out of range.
    return (quinzaine == 1 ? dernierB_ : dernierA_)[size_t(i)];
}

void TVyxJourneeCours::ViderCellules() {
    for (const auto& b : blocs_) b->Afficher(false);
    // Each list is emptied but the number of cells stays, since NombreCellules is the size of this
    // vector.
    for (auto& c : coursParPlace_) c.clear();
    std::fill(dernierA_.begin(), dernierA_.end(), 0);
    std::fill(dernierB_.begin(), dernierB_.end(), 0);
    blocs_.clear();
    quinzaines_.clear();
}

void TVyxJourneeCours::InvaliderCellules() {
    if (!grille_ || NombreCellules() == 0) return;
    // A column still being built by CreerJournees is not yet in the grid's list; its index is -1
    // and nothing is invalidated.
    const int32_t colonne = grille_->IndiceColonne(this);
    if (colonne >= 0) grille_->InvaliderCellule({colonne, 0}, {colonne, NombreCellules() - 1});
}

// Moves the resource's table to its record and returns false when the table is absent or the move
// fails. Reconstruire calls it only once at least one resource is set, so the last line has a
// class to look for.
bool TVyxJourneeCours::PositionnerRessource() const {
    if (eleve_ != 0) return UniteEleves().Table() && StockageAllerAuRecord(UniteEleves().Table(), eleve_);
    if (professeur_ != 0) return UniteProfesseurs().Table() && StockageAllerAuRecord(UniteProfesseurs().Table(), professeur_);
    return UniteClasses().Table() && StockageAllerAuRecord(UniteClasses().Table(), classe_);
}

void TVyxJourneeCours::ReconstruireEnAttente() {
    if (enAttente_) Reconstruire();
}

void TVyxJourneeCours::Reconstruire() {
    if (grille_ && grille_->ReconstructionsDifferees()) {
        // Several changes during a deferral leave one flag, hence one rebuild.
        enAttente_ = true;
        return;
    }
    enAttente_ = false;
    ViderCellules();
    if ((eleve_ == 0 && professeur_ == 0 && classe_ == 0) || placesParJour_ == 0 || NombreCellules() == 0) {
        // The cells have just been emptied, so they are still invalidated to remove the former
        // blocks from view.
        InvaliderCellules();
        return;
    }
    if (!PositionnerRessource()) return;
    const int32_t semaine = (grille_ ? grille_->SemaineAffichee() : 0);
    TypeDomaineHebdomadaire une{};
    une.Ajouter(semaine);
    double debut = 0, fin = 0;
    DomaineDonnerDates(une, debut, fin);
    const ActionCours inscrire = [this] { return InscrireCours(); };
    if (eleve_ != 0) {
        // the memberships of the column's own days: a pupil who changes class during the week has
        // the old class's courses before the change and the new one's after
        const double semaineDebut = OrigineGrille() + 7.0 * (semaine - 1);
        // Places count open days only, so the day's rank must become a calendar offset. With 24
        // places a day, a column starting at place 48 is open day 2; its last cell, 71, gives 71 /
        // 24 = 2, the same day.
        const double jourDebut = semaineDebut + ConvertirJourOuvreEnDecalage(premierePlace_ / placesParJour_);
        const double jourFin = semaineDebut + ConvertirJourOuvreEnDecalage((premierePlace_ + NombreCellules() - 1) / placesParJour_);
        // Classes are walked before groups, so where InscrireCours refuses overlaps a class course
        // keeps its place against a group course.
        for (uint32_t classe : ClassesDeLEleveEntreDates(eleve_, jourDebut, jourFin)) ParcourirCoursDeClasseEnSemaine(classe, eleve_, semaine, inscrire);
        for (uint32_t groupe : GroupesDeLEleveEntreDates(eleve_, jourDebut, jourFin)) ParcourirCoursDeGroupeEnSemaine(groupe, eleve_, semaine, inscrire);
    } else if (professeur_ != 0) {
        // an occurrence not held normally makes way for the teacher's own replacement or study
        // course over it, which would otherwise lose the place to it
        ParcourirCoursProfesseur(professeur_, [&] {
            const uint32_t cours = CoursNumeroCourant();
            if (EstSeanceAnnuleeOuRemplacee(cours, semaine) && ExisteCoursRemplacementSurCours(cours, semaine, professeur_, 0)) return false;
            return InscrireCours();
        });
    } else {
        ParcourirCoursDeClasseEtGroupes(classe_, inscrire, true, debut, fin);
    }
    {
        // position is destroyed at the end of this inner scope, before PositionnerRessource moves
        // the table again; a longer life would run its destructor after that move.
        TPositionSauvee position(UniteEleves().Table());
        // Splitting is allowed only when both fortnights are displayed, and this first pass
        // filters nothing.
        Decouper(0, NombreCellules(), quinzaine_, quinzaine_ == 2, false);
    }
    PositionnerRessource();
    InvaliderCellules();
    for (const auto& b : blocs_) b->Afficher(true);
}

// Registers the course under the table's current record. It returns false on every path, so the
// result does not tell whether the course was kept.
bool TVyxJourneeCours::InscrireCours() {
    const uint32_t numero = CoursNumeroCourant();
    if (numero == 0) return false;
    const Cours k = CoursCourant();
    const int32_t place = int32_t(k.Place), fin = premierePlace_ + NombreCellules();
    // From here on place lies inside the column, so p - premierePlace_ is a valid cell index.
    if (place < premierePlace_ || place >= fin || EstDemiJourneeNonOuvree(place)) return false;
    const int32_t semaine = (grille_ ? grille_->SemaineAffichee() : 0);
    if (semaine > TypeDomaineHebdomadaire::Maximum || !k.Semaines.Contient(semaine)) return false;
    // a course running past the day stops at the column's end
    const int32_t derniere = std::min(fin, place + int32_t(std::max<uint32_t>(k.Duree, 1))) - 1;
    // With several pupils selected the test is skipped and their courses may share cells.
    const bool testerChevauchement =
        professeur_ != 0 || classe_ != 0 || SelectionRessources[kVueRessourceEleves].Nombre() == 1;
    if (testerChevauchement) {
        bool chevauche = false;
        // On a column that refuses overlaps no cell ever gets a second course, so a size of 1
        // means the place is taken. One occupied cell is enough to refuse the whole course.
        for (int32_t p = place; p <= derniere && !chevauche; ++p) chevauche = coursParPlace_[size_t(p - premierePlace_)].size() == 1;
        // the course registered first keeps the place, except on a class, which shows both
        if (chevauche && GenreBlocs() != kBlocClasse) return false;
    }
    // A course at place 50 lasting 2, in a column starting at 48, fills cells 2 and 3. A duration
    // of 0 counts as 1.
    for (int32_t p = place; p <= derniere; ++p) {
        auto& cellule = coursParPlace_[size_t(p - premierePlace_)];
        // Inserting at the lower bound keeps the cell sorted and a course met twice appears once.
        const auto it = std::lower_bound(cellule.begin(), cellule.end(), numero);
        if (it == cellule.end() || *it != numero) cellule.insert(it, numero);
        // Code 0 fills only the weeks A list, 1 only weeks B and 2 both; a later course replaces
        // an earlier one.
        if (k.Quinzaine != 1) dernierA_[size_t(p - premierePlace_)] = numero;
        if (k.Quinzaine != 0) dernierB_[size_t(p - premierePlace_)] = numero;
    }
    quinzaines_.emplace_back(numero, k.Quinzaine);
    return false;
}

uint8_t TVyxJourneeCours::QuinzaineInscrite(uint32_t cours) const {
    for (const auto& [c, q] : quinzaines_)
        if (c == cours) return q;
    // A course that was not registered counts as held in both fortnights.
    return 2;
}

// Grows each block from a non-empty cell while the next cell shares a course with those gathered
// so far. Cells {10}, {10, 12}, {12}, {}, {15} give a block of length 3 with courses 10 and 12,
// then a block of length 1 with 15.
void TVyxJourneeCours::Decouper(int32_t debut, int32_t fin, uint8_t quinzaine, bool scinder, bool filtrer) {
    const uint8_t genre = GenreBlocs();
    auto nouveau = [&] {
        // blocs_ holds pointers, so courant stays valid when the vector grows, even during the
        // recursive calls.
        blocs_.push_back(std::make_unique<TBloc>(grille_, this, genre, grille_));
        return blocs_.back().get();
    };
    auto ajouterCellule = [&](int32_t i, std::vector<uint32_t>& s) {
        if (!filtrer) return Reunir(coursParPlace_[size_t(i)], s);
        std::vector<uint32_t> retenus;
        // Filtering a sorted list leaves it sorted, as Reunir requires.
        for (uint32_t c : coursParPlace_[size_t(i)])
            if (QuinzaineInscrite(c) == quinzaine) retenus.push_back(c);
        Reunir(retenus, s);
    };
    // Tested on the absolute place. Both loops below stop at a day's first place, so no block
    // spans two days.
    auto premiereDuJour = [&](int32_t i) { return placesParJour_ > 0 && (premierePlace_ + i) % placesParJour_ == 0; };
    TBloc* courant = nouveau();
    int32_t i = debut;
    while (i < fin) {
        courant->ViderCours();
        std::vector<uint32_t> s;
        ajouterCellule(i, s);
        if (s.empty()) {
            ++i;
            continue;
        }
        int32_t depart = i;
        while (depart > debut && !premiereDuJour(depart) && ContientUnDe(coursParPlace_[size_t(depart - 1)], s)) {
            --depart;
            ajouterCellule(depart, s);
        }
        int32_t j = depart;
        do {
            ajouterCellule(j, s);
            ++j;
        } while (j < fin && !premiereDuJour(j) && ContientUnDe(coursParPlace_[size_t(j)], s));
        courant->AjouterCours(s);
        courant->ChangerDebut(premierePlace_ + depart);
        courant->ChangerLongueur(j - depart);
        bool memeEtendue = true, memeQuinzaine = true;
        uint8_t nature = 3;
        // AnalyserQuinzaines is called for what it writes to nature; the comma discards its own
        // result.
        if (scinder && courant->Quinzaine() == 2 && courant->NombreCours() > 1 &&
            (courant->AnalyserQuinzaines(memeEtendue, memeQuinzaine, nature), nature == 3)) {
            // weeks A and weeks B only: each fortnight gets its own blocks, the mixed one is reused
            Decouper(depart, j, 0, scinder, true);
            Decouper(depart, j, 1, scinder, true);
            courant->ViderCours();
        } else {
            courant = nouveau();
        }
        i = j;
    }
    // One spare block is always left over. After a split the recursive calls have added theirs
    // behind it, so it must be searched for and not simply taken from the end.
    const auto it = std::find_if(blocs_.begin(), blocs_.end(), [&](const auto& b) { return b.get() == courant; });
    if (it != blocs_.end()) blocs_.erase(it);
}

void TVyxJourneeCours::ReplacerBlocs() {
    if (!grille_) return;
    for (const auto& b : blocs_) b->Placer();
}

} // namespace tvl
