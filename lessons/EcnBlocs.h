#pragma once
// The course blocks of the week grid: a block is a run of consecutive places of one day bound
// together by shared courses (lessons/JourneeCours.h cuts them); its shape is the control laid over
// the grid's cells that paints its courses (lessons/DessinBlocs.cpp), with the numbered buttons of a
// class block that holds several courses at once.
#include <cstdint>
#include <memory>
#include <vector>

#include "controls/GrilleLibellee.h"
#include "platform/vcl/Controls.h"

namespace tvl {

class TBloc;
class TBlocShape;

// What a block needs of its day column (lessons/JourneeCours.h).
class TColonneBlocs {
public:
    virtual ~TColonneBlocs() = default;
    // Place of the week of the column's first cell, and its number of cells.
    virtual int32_t PremierePlace() const = 0;
    virtual int32_t NombreCellules() const = 0;
};

// What the blocks and their day columns need of the grid they lie on; the week grid
// (lessons/TvlGrille.h) is the one there is.
class TGrilleBlocs : public TCustomGrille {
public:
    explicit TGrilleBlocs(QWidget* parent) : TCustomGrille(parent) {}
    virtual bool EnDestruction() const = 0;
    // The column's index among the grid's day columns, -1 when it is none of them.
    virtual int32_t IndiceColonne(const TColonneBlocs* colonne) const = 0;
    // A course block was clicked (cours 0: the choice is cleared).
    virtual void ChoisirCours(TBloc* bloc, uint32_t cours, vcl::TShiftState s) = 0;
    // The program's displayed week, from 1.
    virtual int32_t SemaineAffichee() const = 0;
    // The kind of the blocks of a pupil's column: it follows from what the grid is for.
    virtual uint8_t GenreBlocsEleve() const = 0;
    // While set, a column asked to rebuild only notes it: the grid rebuilds it once at the end.
    bool ReconstructionsDifferees() const { return differer_; }

protected:
    bool differer_ = false;
};

// The block kinds (the shape's kind).
enum : uint8_t {
    kBlocEleve = 0,       // a pupil on the absence grid or on the pupil's timetable
    kBlocVide = 1,        // no resource
    kBlocSelection = 3,   // the grid's selection frame
    kBlocSecondCadre = 4, // the second frame
    kBlocProfesseur = 5,  // a teacher
    kBlocJourEleve = 6,   // a pupil in the day window of absence entry
    kBlocClasse = 7       // a class, numbered buttons when several courses
};

// The strip of numbered buttons of a class block holding several courses.
class TBlocBoutons {
public:
    explicit TBlocBoutons(TBlocShape* forme);
    ~TBlocBoutons();
    TBlocBoutons(const TBlocBoutons&) = delete;
    TBlocBoutons& operator=(const TBlocBoutons&) = delete;

    void ChangerNombre(int32_t n);
    void ChangerZone(const vcl::TRect& r);
    int32_t TailleBouton() const;
    // Draws the strip along the left of r and leaves in r the part beside it.
    void Dessiner(vcl::TCanvas& c, vcl::TRect& r);
    void Cliquer(vcl::TMouseButton b, vcl::TShiftState s, int x, int y);
    int32_t NombreCoursAffiches() const { return int32_t(affiches_.size()); }
    // The i-th shown position (1-based) in the block's courses.
    int32_t LireCoursAffiche(int32_t i) const { return int32_t(affiches_[size_t(i - 1)]); }

    TBlocShape* Forme() const { return forme_; }
    int32_t TaillePolice() const { return taillePolice_; }
    void ChangerTaillePolice(int32_t t) { taillePolice_ = t; }
    int32_t BoutonsVisibles() const { return boutonsVisibles_; }
    int32_t NombreCours() const { return nombre_; }
    const vcl::TRect& Zone() const { return zone_; }
    int32_t PremierNumero() const { return premierNumero_; }
    bool Defilement() const { return defilement_; }
    // Sorted 1-based positions.
    std::vector<uint32_t>& Choisis() { return choisis_; }
    std::vector<uint32_t>& Affiches() { return affiches_; }

private:
    void Disposer();

    TBlocShape* forme_;
    int32_t taillePolice_ = 8;
    int32_t boutonsVisibles_ = 0;
    int32_t nombre_ = 0;
    vcl::TRect zone_{};
    std::vector<uint32_t> choisis_, affiches_;
    int32_t premierNumero_ = 1;
    bool defilement_ = false;
};

// The painted control of a block, on the grid's cell panel. Kinds 1, 3 and 7 take the mouse; the
// others let it through to the grid below.
class TBlocShape : public vcl::TGraphicControl {
public:
    TBlocShape(TBloc* bloc, uint8_t genre, QWidget* parent);
    ~TBlocShape() override;

    TBloc* Bloc() const { return bloc_; }
    uint8_t Genre() const { return genre_; }
    int32_t LargeurCadre() const { return largeurCadre_; }
    TBlocBoutons& Boutons() { return *boutons_; }
    const vcl::TRect& Zone() const { return zone_; }

    void Paint() override;
    void MouseDown(vcl::TMouseButton b, vcl::TShiftState s, int x, int y) override;
    // The chosen and shown positions from the chosen courses; repaints when they moved.
    void RecalculerChoix();

private:
    TBloc* bloc_;
    uint8_t genre_;
    int32_t largeurCadre_ = 2;
    vcl::TRect zone_{};
    std::unique_ptr<TBlocBoutons> boutons_;
};

class TBloc {
public:
    // formeSur: the grid whose cell panel gets the shape; none, a block without shape.
    TBloc(TGrilleBlocs* grille, TColonneBlocs* journee, uint8_t genre, TGrilleBlocs* formeSur);
    ~TBloc();
    TBloc(const TBloc&) = delete;
    TBloc& operator=(const TBloc&) = delete;

    void ChangerDebut(int32_t n);
    void ChangerLongueur(int32_t n);
    void Afficher(bool visible);
    // Merges the courses (sorted) in and recomputes the block.
    void AjouterCours(const std::vector<uint32_t>& cours);
    void ViderCours();
    // 1-based; -1 when absent.
    int32_t PositionCours(uint32_t cours) const;
    int32_t NombreCours() const { return int32_t(cours_.size()); }
    uint32_t LireCours(int32_t i) const { return cours_[size_t(i - 1)]; }
    const std::vector<uint32_t>& ListeCours() const { return cours_; }

    void Recalculer();
    void Placer();
    // memeEtendue: every course spans the block; memeQuinzaine: every course has the block's
    // fortnight; nature: the one course's fortnight, else 2 when a course is of every week, else 3.
    void AnalyserQuinzaines(bool& memeEtendue, bool& memeQuinzaine, uint8_t& nature) const;

    TBlocShape* Forme() const { return forme_.get(); }
    int32_t Debut() const { return debut_; }
    int32_t Longueur() const { return longueur_; }
    // 0 weeks A, 1 weeks B, 2 mixed or every week, 3 none.
    uint8_t Quinzaine() const { return quinzaine_; }
    // The week grid's own types: GrilleDuBloc and JourneeDuBloc (lessons/TvlGrille.h).
    TColonneBlocs* Journee() const { return journee_; }
    TGrilleBlocs* Grille() const { return grille_; }

private:
    std::unique_ptr<TBlocShape> forme_;
    int32_t debut_ = 0;
    int32_t longueur_ = 0;
    std::vector<uint32_t> cours_;
    uint8_t quinzaine_ = 3;
    // Placed on the cells: a block that cannot be placed keeps its shape hidden.
    bool place_ = false;
    TColonneBlocs* journee_ = nullptr;
    TGrilleBlocs* grille_;
};

// Adds to positions (kept sorted) the 1-based index in blocs of every block holding the course.
void ListerBlocsDuCours(uint32_t cours, const std::vector<std::unique_ptr<TBloc>>& blocs, std::vector<uint32_t>& positions);

} // namespace tvl
