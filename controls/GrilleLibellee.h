/*
 * Declares a grid control built from an inner panel, two title frames and a scroll box whose clip
 * window holds the cell panel. The cell panel and the scroll box keep a pointer to the grid, which
 * does the painting and mouse steps for its parts and holds the selection, the drag flag and the
 * top-left cell. Owners act through events, which virtual hooks fire, so a derived grid can step
 * in before them. Scroll reads and writes are virtual too, which lets a derived grid bring its own
 * scroll box.
 */
#pragma once
// A grid of equal cells in a scroll box, with a frame of column titles above and one of row titles at the
// left. It stores no cell: the owner draws each cell and moves its own data cursors while the grid walks
// the visible cells. Separator lines group the cells; titles select rows and columns.
#include <QScrollBar>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "controls/CadreLibelles.h"
#include "controls/VclPanel.h"

namespace tvl {

// The order is column then row, so {2, 3} is column 2, row 3. Equality needs both fields to match:
// (2, 3) and (3, 2) differ.
struct TCoordonneeGrille {
    int32_t X = 0;  // column
    int32_t Y = 0;  // row
    bool operator==(const TCoordonneeGrille&) const = default;
};
using TGrilleCoord = TCoordonneeGrille;

enum class TSeparateurGrille : uint8_t { ssPlein, ssDemi, ssTiers };
enum class TPrioriteAffichage : uint8_t { paLignes, paColonnes };
enum class TGrilleOption : uint8_t { go_NoSelection, go_RowSelection, go_ColSelection, go_Selection };
enum class TScrollingOption : uint8_t { so_Continu, so_Increments };
// Bit values, unscoped so that they combine without a cast: es_Clavier | es_ClickAilleurs is 3,
// and 0 chooses neither. A further option has to take the next free bit, 4, because 3 already
// means both.
enum TEscapeOption : uint8_t { es_Clavier = 1, es_ClickAilleurs = 2 };
using TEscapeOptions = uint8_t;

class TCustomGrille;

// The cell panel: the surface the cells are drawn on, moved inside the scroll box.
class TGrille : public TVyxPanel {
public:
    explicit TGrille(TCustomGrille* grille, QWidget* parent);
    void Paint() override;
    void MouseDown(vcl::TMouseButton b, vcl::TShiftState s, int x, int y) override;
    void MouseMove(vcl::TShiftState s, int x, int y) override;
    void MouseUp(vcl::TMouseButton b, vcl::TShiftState s, int x, int y) override;
    void MouseEnter() override;
    void MouseLeave() override;
    void Click() override;
    void SetBounds(int l, int t, int w, int h) override;

private:
    // A plain pointer back, not ownership: the grid must stay alive as long as events can reach
    // this panel.
    TCustomGrille* grille_;
};

// The scroll box: a clip window holding the cell panel, and the two bars. Positions are in pixels of the
// cell panel; the bars show only when asked.
class TGrilleScrollBox : public vcl::TCustomControl {
public:
    explicit TGrilleScrollBox(TCustomGrille* grille, QWidget* parent);
    vcl::TControl* Vue() const { return vue_; }
    QScrollBar* Barre(bool horizontal) const { return horizontal ? h_ : v_; }
    void SetBounds(int l, int t, int w, int h) override;
    // Places the bars and the clip window and brings the ranges up to date.
    void Disposer();
    void Paint() override;
    void Click() override;

private:
    TCustomGrille* grille_;
    vcl::TControl* vue_;
    QScrollBar* h_;
    QScrollBar* v_;
};

class TCustomGrille : public TVyxCustomPanel {
public:
    explicit TCustomGrille(QWidget* parent = nullptr);
    ~TCustomGrille() override;

    // ---- Properties
    int ColCount() const { return colCount_; }
    void SetColCount(int n);
    int RowCount() const { return rowCount_; }
    void SetRowCount(int n);
    // Gives back the count asked for, which is stored apart from the count in effect. Code that
    // needs the columns really laid out reads VisibleColEffectif; both start at 6 and can differ
    // once the minimum sizes count.
    int VisibleCol() const { return visibleColDemande_; }
    void SetVisibleCol(int n);
    int VisibleRow() const { return visibleRowDemande_; }
    void SetVisibleRow(int n);
    // The visible counts after the minimum cell sizes.
    int VisibleColEffectif() const { return visibleCol_; }
    int VisibleRowEffectif() const { return visibleRow_; }
    int ColWidth() const { return colWidth_; }
    void SetColWidth(int w);
    int RowHeight() const { return rowHeight_; }
    void SetRowHeight(int h);
    int MinColWidth() const { return minColWidth_; }
    void SetMinColWidth(int w);
    int MinRowHeight() const { return minRowHeight_; }
    void SetMinRowHeight(int h);
    int CellulesParLigne() const { return cellulesParLigne_; }
    void SetCellulesParLigne(int n);
    int CellulesParColonne() const { return cellulesParColonne_; }
    void SetCellulesParColonne(int n);
    // A plain field, like the others without a setter: assigning it runs no code, so the
    // assignment by itself neither lays out nor repaints the grid.
    bool CellulesAvantLignes = true;
    bool Cell3D = true;
    TPrioriteAffichage PrioriteAffichage = TPrioriteAffichage::paLignes;
    int GrilleBevelWidth = 1;
    vcl::TColor GrilleColor() const;
    void SetGrilleColor(vcl::TColor c);
    vcl::TColor LinesColor = vcl::clWhite;
    TDirectionCadre CadrePrioritaire() const { return cadrePrioritaire_; }
    void SetCadrePrioritaire(TDirectionCadre d);
    TCadreAdjust HorzCadreAdjust() const;
    void SetHorzCadreAdjust(TCadreAdjust a);
    TCadreAdjust VertCadreAdjust() const;
    void SetVertCadreAdjust(TCadreAdjust a);
    int VertCadreOrientation() const;
    void SetVertCadreOrientation(int angle);
    const std::vector<std::string>& TitreColonnes() const;
    void SetTitreColonnes(const std::vector<std::string>& t);
    const std::vector<std::string>& TitreLignes() const;
    void SetTitreLignes(const std::vector<std::string>& t);
    int EpaisseurTitreColonnes() const { return epaisseurColonnes_; }
    void SetEpaisseurTitreColonnes(int e);
    int EpaisseurTitreLignes() const { return epaisseurLignes_; }
    void SetEpaisseurTitreLignes(int e);
    bool TitreColonnesTransparent() const;
    void SetTitreColonnesTransparent(bool t);
    bool TitreLignesTransparent() const;
    void SetTitreLignesTransparent(bool t);
    bool SeparateurTitreColonne = false, SeparateurTitreLigne = false;
    int MargeDroite() const { return margeDroite_; }
    void SetMargeDroite(int m);
    int MargeBasse() const { return margeBasse_; }
    void SetMargeBasse(int m);
    vcl::TCursor GrilleCursor() const;
    void SetGrilleCursor(vcl::TCursor c);
    TGrilleOption GrilleOption() const { return grilleOption_; }
    void SetGrilleOption(TGrilleOption o);
    TScrollingOption ScrollingOption = TScrollingOption::so_Continu;
    TEscapeOptions EscapeOptions = 0;
    bool UneSeuleInfo = false;

    // ---- Events
    std::function<void(vcl::TObject* sender, int col, int row, const vcl::TRect& r)> OnDrawCell;
    TEvenementDessinLibelle OnDrawLabelTitreLigne, OnDrawLabelTitreColonne;
    TEvenementSourisLibelle SurTitreColonneMouseMove, SurTitreLigneMouseMove;
    TEvenementDblClickLibelle SurTitreColonneDblClickOnLibelle, SurTitreLigneDblClickOnLibelle;
    vcl::TNotifyEvent OnPrePaint, OnPostPaint;
    vcl::TNotifyEvent SurSauverPointeursLigne, SurSauverPointeursColonne, SurRestaurerPointeursLigne,
        SurRestaurerPointeursColonne;
    using TEvenementCellule = std::function<void(vcl::TObject* sender, TCoordonneeGrille cellule)>;
    TEvenementCellule SurAccederAuPremierLigne, SurAccederAuPremierColonne, SurAvancerLigne, SurAvancerColonne;
    using TEvenementSourisCellule =
        std::function<void(vcl::TObject*, vcl::TMouseButton, vcl::TShiftState, int x, int y, TCoordonneeGrille)>;
    TEvenementSourisCellule SurGrilleRightClick, SurGrilleMouseDown, SurGrilleMouseUp;
    std::function<void(vcl::TObject*, vcl::TShiftState, int x, int y, TCoordonneeGrille)> SurGrilleMouseMove;
    vcl::TNotifyEvent SurGrilleEnter, SurGrilleLeave, SurEnteteColonnesLeave, SurEnteteLignesLeave;
    TEvenementCellule SurRowSelectionChange, SurColSelectionChange;
    vcl::TNotifyEvent OnTopLeftChanged;
    // Carries both corners, so a handler can work out the shift: from (0, 2) to (0, 5) is three
    // rows down. TGrilleCoord is only an alias, so a handler taking TCoordonneeGrille fits as
    // well.
    std::function<void(vcl::TObject*, TGrilleCoord ancienne, TGrilleCoord nouvelle)> OnTopLeftMoved;
    // Unlike the notifications, this one returns a value: the owner answers with the separator for
    // the given direction and cell. An empty std::function throws when called, so it has to be
    // tested first.
    std::function<TSeparateurGrille(vcl::TObject*, TDirectionCadre, TCoordonneeGrille)> SurRequeteSeparateurGrille;
    std::function<void(vcl::TObject*, TEscapeOption)> SurEscape;

    // ---- State
    int LigneSelectionnee() const { return ligneSelectionnee_; }
    int ColonneSelectionnee() const { return colonneSelectionnee_; }
    bool EnGlissement() const { return glisse_; }

    // ---- Child controls
    TVyxPanel* Interieur() const { return interieur_; }
    TGrilleScrollBox* LireZoneDefilement() const { return zone_; }
    TGrille* PanelCellules() const { return cellules_; }
    TCadreLibelles* CadreColonnes() const { return cadreColonnes_; }
    TCadreLibelles* CadreLignes() const { return cadreLignes_; }

    // ---- Operations
    void Dimensionner();
    TCoordonneeGrille CelluleDuPoint(int x, int y) const;
    // Converts the opposite way to CelluleDuPoint, so a change in the cell geometry has to reach
    // both; otherwise a click would pick a different cell from the one drawn there.
    vcl::TRect RectangleCellule(TCoordonneeGrille c) const;
    void InvaliderCellule(TCoordonneeGrille a, TCoordonneeGrille b);
    void RafraichirGrille();
    TCoordonneeGrille PremiereCelluleVisible() const { return LirePremiereCelluleVisible(); }
    // Takes the row from the virtual LirePremiereCelluleVisible, as PremiereCelluleVisible does,
    // so overriding that one function changes these answers together.
    int LirePremiereLigneVisible() const { return LirePremiereCelluleVisible().Y; }
    void RendreCelluleVisible(TCoordonneeGrille c);
    void SelectionnerLigne(int ligne);
    void SelectionnerColonne(int colonne);

    // Scroll-bar operations (horizontal: true for the horizontal bar).
    virtual int LirePositionDefilement(bool horizontal) const;
    virtual TCoordonneeGrille LirePremiereCelluleVisible() const;
    virtual bool EstBarreDefilementVisible(bool horizontal) const;
    virtual void AfficherBarreDefilement(bool horizontal, bool visible);
    virtual int LireIncrementDefilement(bool horizontal) const;
    virtual void EcrireIncrementDefilement(bool horizontal, int increment);
    virtual int LireLargeurBarre(bool horizontal) const;
    // The room a bar takes from the cells is its height when horizontal and its width when
    // vertical: LireHauteurBarre(true) and LireLargeurBarre(false). The other two combinations
    // give a bar's length.
    virtual int LireHauteurBarre(bool horizontal) const;
    virtual void EcrirePositionDefilement(bool horizontal, int position);
    virtual void AllerACellule(int colonne, int ligne);

    // Hooks of the layout, the painting and the walk; each fires its event.
    virtual void ApresDimensionnement() {}
    virtual void AvantDessin();
    virtual void ApresDessin();
    virtual void AvantRedimensionnementGrille();
    virtual void ApresRedimensionnementGrille();
    virtual void ApresChangementColonnes() {}
    virtual void ApresChangementLignes() {}
    virtual void HautGaucheChange();
    virtual void HautGaucheDeplace(TGrilleCoord ancienne);
    // Gets the same values as OnDrawCell. The event is fired from here, so an override that draws
    // the cells itself silences it unless it also calls the base version.
    virtual void DessinerCellule(int col, int row, const vcl::TRect& r);
    // The walk has one set of hooks for rows and one for columns. The save and restore hooks carry
    // no position, so the owner keeps its saved cursors itself between a save and the matching
    // restore. The go-to-first and advance hooks do receive the cell, from which the owner can
    // place its cursors.
    virtual void SauverPointeursLigne();
    virtual void SauverPointeursColonne();
    virtual void AccederAuPremierLigne(TCoordonneeGrille c);
    virtual void AccederAuPremierColonne(TCoordonneeGrille c);
    virtual void AvancerLigne(TCoordonneeGrille c);
    virtual void AvancerColonne(TCoordonneeGrille c);
    virtual void RestaurerPointeursLigne();
    virtual void RestaurerPointeursColonne();

    // The grid's own painting and mouse steps, called by its parts.
    void PeindreCellules(vcl::TCanvas& c, const QRect& zone);
    void SourisEnfoncee(vcl::TMouseButton b, vcl::TShiftState s, int x, int y);
    void SourisDeplacee(vcl::TShiftState s, int x, int y);
    void SourisRelachee(vcl::TMouseButton b, vcl::TShiftState s, int x, int y);
    // A click on the inner panel, the scroll box, the cell panel or a title frame.
    void ClicGrille(QWidget* clique);
    void TitresColonnesQuittes();
    void TitresLignesQuittes();

    // The key comes by reference, as in the VCL, where a handler sets it to 0 to stop further
    // handling. WantKey takes it by value and can only answer.
    void KeyDown(uint16_t& key, vcl::TShiftState s) override;
    bool WantKey(uint16_t key, vcl::TShiftState s) override;
    // The inner panel carries the resize hooks; the grid itself adds none.
    void AvantRedimensionnement() override {}
    void ApresRedimensionnement() override {}

protected:
    // A derived grid that creates its own scroll box passes false and calls Creer at the end of its
    // constructor, once its CreerZoneDefilement answers.
    TCustomGrille(QWidget* parent, bool creer);
    // Separate from the base constructor because a virtual call made there would reach
    // TCustomGrille's own CreerZoneDefilement, not the derived one. The child pointers start null,
    // so code that uses the children belongs after this call.
    void Creer();
    virtual TGrilleScrollBox* CreerZoneDefilement();
    virtual void InitialiserZoneDefilement();

private:
    void Barres(bool& h, bool& v) const;
    void DefilementChange();
    void PeindreSeparateurs(vcl::TCanvas& c);
    void Relayout(bool versOrigine);
    void NombreChange();

    TVyxPanel* interieur_ = nullptr;
    TGrilleScrollBox* zone_ = nullptr;
    TGrille* cellules_ = nullptr;
    TCadreLibelles* cadreColonnes_ = nullptr;
    TCadreLibelles* cadreLignes_ = nullptr;
    int colCount_ = 6, rowCount_ = 20;
    int visibleColDemande_ = 6, visibleRowDemande_ = 6, visibleCol_ = 6, visibleRow_ = 6;
    // With these start values, 6 columns of 50 make 300 across and 20 rows of 10 make 200 down, of
    // which the 6 visible rows cover 60. That counts the cells alone, without separators or
    // margins. A minimum of 0 sets no lower limit.
    int colWidth_ = 50, rowHeight_ = 10, minColWidth_ = 0, minRowHeight_ = 0;
    int cellulesParLigne_ = 2, cellulesParColonne_ = 1;
    // Kept beside the colour because clBtnFace is also a value a caller can set: the colour alone
    // could not tell a deliberate choice from the start value.
    bool grilleColorExplicite_ = false;
    vcl::TColor grilleColor_ = vcl::clBtnFace;
    TDirectionCadre cadrePrioritaire_ = TDirectionCadre::ssHorizontal;
    int epaisseurColonnes_ = 30, epaisseurLignes_ = 30;
    int margeDroite_ = 0, margeBasse_ = 0;
    TGrilleOption grilleOption_ = TGrilleOption::go_NoSelection;
    // Both start at 0 while the option starts at go_NoSelection, so a 0 on a new grid does not
    // show that a row or column was chosen; GrilleOption has to be read too.
    int ligneSelectionnee_ = 0, colonneSelectionnee_ = 0;
    bool glisse_ = false;
    bool enDimension_ = false;
    TGrilleCoord hautGauche_{};
};

} // namespace tvl
