#pragma once
// One day column of the week grid: the courses of one resource (a pupil, a teacher or a class) in
// the displayed week, registered place by place, then cut into blocks of consecutive places bound
// by shared courses. Blocks are computed here once per rebuild; painting only reads them.
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "lessons/EcnBlocs.h"

namespace tvl {

class TVyxJourneeCours : public TColonneBlocs {
public:
    explicit TVyxJourneeCours(TGrilleBlocs* grille);
    ~TVyxJourneeCours() override;
    TVyxJourneeCours(const TVyxJourneeCours&) = delete;
    TVyxJourneeCours& operator=(const TVyxJourneeCours&) = delete;

    // Each rebuilds the column when the value changed.
    void ChangerPremierePlace(int32_t n);
    void ChangerPlacesParJour(int32_t n);
    void ChangerEleve(uint32_t eleve);
    void ChangerProfesseur(uint32_t professeur);
    void ChangerClasse(uint32_t classe);
    // 0 weeks A, 1 weeks B, 2 both; 3 (none) and the current mode are ignored.
    void ChangerQuinzaine(uint8_t mode);
    // Empties the cells without rebuilding.
    void ChangerNombreCellules(int32_t n);

    int32_t PremierePlace() const override { return premierePlace_; }
    int32_t NombreCellules() const override { return int32_t(coursParPlace_.size()); }
    int32_t PlacesParJour() const { return placesParJour_; }
    uint32_t Eleve() const { return eleve_; }
    uint32_t Professeur() const { return professeur_; }
    uint32_t Classe() const { return classe_; }
    uint8_t Quinzaine() const { return quinzaine_; }
    TGrilleBlocs* Grille() const { return grille_; }
    // The kind of the column's blocks: 5 teacher, 0 or 6 pupil (by what the grid is for), 7 class,
    // 1 no resource.
    uint8_t GenreBlocs() const;

    void Reconstruire();
    // The rebuild noted while the grid deferred them, if any.
    void ReconstruireEnAttente();
    // After the grid's panel was resized.
    void ReplacerBlocs();

    int32_t NombreBlocs() const { return int32_t(blocs_.size()); }
    TBloc* Bloc(int32_t i) const { return blocs_[size_t(i)].get(); }
    const std::vector<std::unique_ptr<TBloc>>& Blocs() const { return blocs_; }
    // The courses registered at cell i (slot of the day), sorted.
    const std::vector<uint32_t>& CoursDeCellule(int32_t i) const { return coursParPlace_[size_t(i)]; }
    uint32_t DernierCours(int32_t i, uint8_t quinzaine) const;

private:
    // The walks' action: the course table is on the course.
    bool InscrireCours();
    // Cuts cells [debut, fin) into blocks; filtrer keeps only the courses of that fortnight (the
    // second layout of a split).
    void Decouper(int32_t debut, int32_t fin, uint8_t quinzaine, bool scinder, bool filtrer);
    uint8_t QuinzaineInscrite(uint32_t cours) const;
    void ViderCellules();
    void InvaliderCellules();
    bool PositionnerRessource() const;

    TGrilleBlocs* grille_;
    int32_t premierePlace_ = 0;
    int32_t placesParJour_ = 0;
    uint32_t eleve_ = 0, professeur_ = 0, classe_ = 0;
    uint8_t quinzaine_ = 2;
    bool enAttente_ = false;
    std::vector<std::vector<uint32_t>> coursParPlace_;
    std::vector<std::unique_ptr<TBloc>> blocs_;
    std::vector<uint32_t> dernierA_, dernierB_;
    // The fortnight code of every course registered since the last rebuild.
    std::vector<std::pair<uint32_t, uint8_t>> quinzaines_;
};

} // namespace tvl
