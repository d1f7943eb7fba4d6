#pragma once
// The grid-list engine under every list: a painted grid that holds no rows. Its owner publishes a row
// count and, while the list paints, is told which row comes next (save cursors, first row, advance,
// restore cursors) so that the cell routines draw from the owner's current record. The list keeps only
// the geometry, the extents that differ from the defaults and the sorted set of selected data rows.
#include <QAbstractScrollArea>
#include <QRegion>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "controls/SaisieCelluleListe.h"
#include "controls/StyleDefilement.h"
#include "controls/VclSaisie.h"
#include "foundation/LongSet.h"
#include "platform/vcl/Forms.h"

namespace tvl {

// A cell of the grid, 0-based over the whole grid, fixed cells included.
struct TListCoord {
    int32_t X = 0;
    int32_t Y = 0;
    bool operator==(const TListCoord&) const = default;
};

enum TListOption : uint16_t {
    goFixedVertLine = 1 << 0, goFixedHorzLine = 1 << 1, goVertLine = 1 << 2, goHorzLine = 1 << 3,
    goRangeSelect = 1 << 4, goRowSizing = 1 << 5, goColSizing = 1 << 6, goRowMoving = 1 << 7,
    goColMoving = 1 << 8, goEditing = 1 << 9, goTabs = 1 << 10, goThumbTracking = 1 << 11
};
using TListOptions = uint16_t;

enum TVyxOption : uint8_t {
    AvecMultiSelec = 1 << 0, AvecCreation = 1 << 1, AvecSuppression = 1 << 2, AvecModification = 1 << 3,
    SansSelection = 1 << 4, AvecToggle = 1 << 5, AvecDeplacement = 1 << 6
};
using TVyxOptions = uint8_t;

enum class TCreateBitmap : uint8_t { cbNone, cbIndicators, cbPlus, cbCustom };

enum : uint8_t { gdSelected = 1, gdFixed = 2 };
using TListVyxDrawState = uint8_t;

// EtatSaisie flags.
enum : uint8_t { esCreation = 2, esSuppression = 4, esModification = 8, esDeplacement = 64 };

class EInvalidListOperation : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The layout of the list for its current size and scroll position.
struct TInfosDessin {
    int LigneV = 0;            // vertical line width
    int LigneH = 0;            // horizontal line width
    int LimiteFixeX = 0;       // end of the fixed columns, lines included
    int LimiteFixeY = 0;       // end of the fixed rows
    int EtendueX = 0;          // end of the last column drawn, capped at the client width
    int EtendueY = 0;
    int LimiteDroite = 0;      // where the right-fixed columns begin
    int HauteurClient = 0;
    int LargeurClient = 0;
    int DerniereColVisible = 0;   // partly visible included
    int DerniereLigneVisible = 0;
    int DerniereColComplete = 0;  // last fully visible scrolling column and row
    int DerniereLigneComplete = 0;
    int FinColComplete = 0;       // x and y where they end
    int FinLigneComplete = 0;
    int PremiereColDroite = 0;    // first right-fixed column drawn
};

// Milliseconds of the type-ahead clock; replaceable so that pauses can be simulated.
extern int64_t (*HorlogeListes)();

class TVyxCustomList;
// How many lists are running a column edit routine (an entry is then in progress).
extern int RoutinesEditionListesEnCours;
using TListNotify = std::function<void(vcl::TObject* sender)>;
using TListCellEvent = std::function<bool(vcl::TObject* sender, TListCoord cellule)>;
using TListDrawCellEvent =
    std::function<void(vcl::TObject* sender, int col, int row, vcl::TRect& rect, TListVyxDrawState state)>;

// The events of a list, shared by the engine and by the list of every screen, which hands its own
// events to its inner list.
struct TEvenementsListe {
    TListNotify SurSauverPointeurs, SurRestaurerPointeurs;
    TListCellEvent SurAccederAuPremier, SurAvancer;
    TListDrawCellEvent OnDrawCell;
    TListNotify SurSelection, SurAfficherInfos;
    TListCellEvent SurRequeteSelection, SurRequeteCreation, SurRequeteModification, SurRequeteSuppression,
        SurRequeteDeplacement;
    TListNotify SurModification, SurSuppression;
    std::function<void(vcl::TObject*, vcl::TMouseButton, vcl::TShiftState, int x, int y)> SurDeplacement;
    std::function<bool(vcl::TObject*)> SurCreation;
    std::function<void(TVyxCustomList*, TListCoord, TypeToucheDeValidation, TListCoord& offset)> SurContinuerEdition;
    std::function<void(TVyxCustomList*)> SurTerminerEdition;
    std::function<bool(TVyxCustomList*)> SurTerminerCreation;
    std::function<int(vcl::TObject*, const std::string&)> SurParseur;
    std::function<std::string(vcl::TObject*, int col, int row)> SurAccederInfoFantome;
    std::function<void(vcl::TObject*, vcl::TColor& fond, vcl::TColor& forme)> SurAccederCouleursFantome;
    std::function<std::string(vcl::TObject*, int col, int row)> OnVyxHint;
    std::function<void(vcl::TObject*, int numero)> SurTailleColonneChangee;
    TListNotify OnColWidthsChanged, OnRowHeightsChanged;
    std::function<void(vcl::TObject*, int from, int to)> OnColumnMoved, OnRowMoved;
    std::function<void(vcl::TObject*, TListCoord oldTopLeft, TListCoord newTopLeft)> OnPreTopLeftChanged;
    TListNotify OnTopLeftChanged, OnRowCountChanged;
    std::function<void(vcl::TObject*, int col, int row, bool& canSelect)> OnSelectCell;

};

class TVyxCustomList : public vcl::TControlT<QAbstractScrollArea>, public TEvenementsListe, public IListeCellules {
public:
    explicit TVyxCustomList(QWidget* parent = nullptr);
    ~TVyxCustomList() override;

    // ---- Properties -------------------------------------------------------------------------
    vcl::TBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(vcl::TBorderStyle b);
    int ColCount() const { return colCount_; }
    void SetColCount(int n);
    int RowCount() const { return rowCount_; }
    void SetRowCount(int n);
    int FixedCols() const { return fixedCols_; }
    void SetFixedCols(int n);
    int RightFixedCols() const { return rightFixedCols_; }
    void SetRightFixedCols(int n);
    int FixedRows() const { return fixedRows_; }
    void SetFixedRows(int n);
    int DefaultColWidth() const { return defaultColWidth_; }
    void SetDefaultColWidth(int w);
    int DefaultRowHeight() const { return defaultRowHeight_; }
    void SetDefaultRowHeight(int h);
    int DefaultMinColWidth() const { return defaultMinColWidth_; }
    void SetDefaultMinColWidth(int w);
    bool DefaulTVyxDrawing = true;
    vcl::TColor FixedColor() const { return fixedColor_; }
    void SetFixedColor(vcl::TColor c);
    vcl::TColor CreateColor() const { return createColor_; }
    void SetCreateColor(vcl::TColor c);
    int ListLineWidth() const { return lineWidth_; }
    void SetListLineWidth(int w);
    TListOptions Options() const { return options_; }
    void SetOptions(TListOptions o);
    TScrollStyle ScrollBars() const { return scrollBars_; }
    void SetScrollBars(TScrollStyle s);
    TVyxOptions VyxOptions() const { return vyxOptions_; }
    void SetVyxOptions(TVyxOptions o);
    TCreateBitmap CreateBitmap() const { return createBitmap_; }
    void SetCreateBitmap(TCreateBitmap c);
    bool Editable = true;
    bool ShowVyxHint = false;
    bool ShowVyxLigne = false;
    bool ShowHint = false;
    bool Ctl3D = true;
    int VisibleColCount();
    int VisibleRowCount();
    TListCoord Courante() const { return current_; }
    void DefinirCourante(TListCoord c);  // "Indice de grille hors limites" outside the grid
    int LeftCol() const { return topLeft_.X; }
    int TopRow() const { return topLeft_.Y; }
    int DecalagePixels() const { return pixelOffset_; }
    uint8_t EtatSaisie = 0;
    uint8_t EtatGrille() const { return gridState_; }
    TListCoord CelluleEditee() const { return editedCell_; }
    // While set, the cell under edit is painted by its own painter rather than left blank for its
    // editor: a chooser opened over the cell before any editor (the appraisal assistant) shows it.
    bool PeindreCelluleEditee = false;
    bool EditionEnCours() const { return editRoutineRunning_; }
    bool FantomeAffiche() const { return dragShown_; }
    bool BulleTitreAffichee() const { return titleHintShown_; }
    const std::string& PrefixeTape() const { return prefix_; }
    // The Sender of the events: the list itself, or the control that wraps it.
    vcl::TObject* Emetteur() const { return emetteur_ ? emetteur_ : const_cast<TVyxCustomList*>(this); }
    void DefinirEmetteur(vcl::TObject* e) { emetteur_ = e; }

    // ---- Operations ---------------------------------------------------------------------------
    void DefinirNombreLignes(int nombre, int mode, int premiere);
    bool SelectionnerLigne(int ligne);
    bool DeselectionnerLigne(int ligne);
    bool EstLigneSelectionnee(int ligne) const;
    int NombreLignesSelectionnees() const;
    int LigneSelectionnee(int i) const;
    void ViderSelection();
    void MontrerSelection();
    int LireLargeurCol(int col) const;
    void EcrireLargeurCol(int col, int largeur);
    int LireHauteurLigne(int row) const;
    void EcrireHauteurLigne(int row, int hauteur);
    void EcrirePremiereLigneVisible(int row) override;
    void EcrirePremiereColVisible(int col);
    int LirePremiereLigneVisible() const { return topLeft_.Y; }
    int LirePremiereColVisible() const { return topLeft_.X; }
    void RectangleCellule(int col, int row, vcl::TRect& r);
    void CalculerRectangleCellule(int col, int row, vcl::TRect& r, const TInfosDessin& infos);
    TListCoord CelluleSousSouris(int x, int y);
    TListCoord CalculerCelluleDuPoint(int x, int y, const TInfosDessin& infos) const;
    void CalculerInfosDessin(TInfosDessin& infos) const;
    void InvaliderCellule(int col, int row);
    void InvaliderLigne(int row);
    void InvaliderColonne(int col);
    // Repaints the whole list, raising SurAfficherInfos first and hiding a ghost on screen.
    void Invalidate();
    int LargeurClient() const;
    int HauteurClient() const;
    // The widget that receives the mouse and is painted (client coordinates).
    QWidget* Client() const { return viewport(); }

    // ---- What the entries in cells need -------------------------------------------------------
    QWidget* Controle() override { return viewport(); }
    vcl::TFont PoliceCanevas() override;
    int LireHauteurLigne(int row) override { return std::as_const(*this).LireHauteurLigne(row); }
    vcl::TRect CalculerRectangleCellule(int col, int row) override;
    int LargeurColonneAffichee(int col) override { return LireLargeurCol(col); }
    int NombreLignesFixes() override { return fixedRows_; }
    int PremiereLigneVisible() override { return topLeft_.Y; }

    // ---- Overridable steps --------------------------------------------------------------------
    virtual void DessinerCellule(int col, int row, vcl::TRect& rect, TListVyxDrawState state) = 0;
    virtual bool AutoriserSelectionCellule(int col, int row);
    virtual bool PeutEditer();
    virtual void NombreLignesChange();
    virtual void Modification();
    virtual void Suppression();
    virtual void Deplacement(vcl::TMouseButton b, vcl::TShiftState s, int x, int y);
    virtual bool PeutSupprimer(TListCoord c);
    virtual bool PeutDeplacer(TListCoord c);
    virtual bool PeutSelectionner(TListCoord c);
    virtual bool PeutCreer(TListCoord c);
    virtual bool PeutModifier(TListCoord c);
    virtual void AvantHautGaucheChange(TListCoord ancien, TListCoord nouveau);
    virtual void ColonneDeplacee(int from, int to);
    virtual void LigneDeplacee(int from, int to);
    virtual void HautGaucheChange();
    virtual void LargeursColonnesChangees();
    virtual void HauteursLignesChangees();
    // Runs before the events after which the wrapping control redoes its layout.
    virtual void AvantEvenementDisposition() {}
    // The rectangle a fixed cell's drawing covers (a title cell merged with its neighbours covers them
    // all): the raised edge goes round that, not round each member.
    virtual void EtendreCelluleFixe(int /*col*/, int /*row*/, vcl::TRect& /*r*/) {}

    // Entries through the columns; a list without named columns has none.
    virtual int NombreColonnesSaisie() const { return 0; }
    // Grid column of the column at that rank of the entry order, −1 when it is not shown.
    virtual int ColonneGrilleDeRang(int /*rang*/) const { return -1; }
    virtual bool ColonneGrilleEditable(int /*col*/) const { return false; }
    // Runs the edit routine of the column shown at col.
    virtual void EditerColonne(int /*col*/, int /*row*/, TypeToucheDeValidation& /*touche*/, bool& /*continuer*/) {}

    // ---- Platform steps ------------------------------------------------------------------------
    void Paint() override;
    void MouseDown(vcl::TMouseButton b, vcl::TShiftState s, int x, int y) override;
    void MouseMove(vcl::TShiftState s, int x, int y) override;
    void MouseUp(vcl::TMouseButton b, vcl::TShiftState s, int x, int y) override;
    void MouseLeave() override;
    void KeyDown(uint16_t& key, vcl::TShiftState s) override;
    void KeyPress(char& key) override;
    bool WantKey(uint16_t key, vcl::TShiftState s) override;
    void DoExit() override;
    void Resize() override;
    void Click() override;
    // One row per wheel notch: positive delta scrolls up.
    void Roulette(int delta);
    // The scroll bars' actions (QAbstractSlider::SliderAction), as the bars send them.
    void ActionBarre(Qt::Orientation o, int action);

protected:
    bool viewportEvent(QEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void scrollContentsBy(int, int) override {}

    // Cell under a point of the title rows, for the title hints of the named columns.
    virtual void DebutBulleTitre(int /*x*/, int /*y*/) {}
    virtual void MouvementBulleTitre(vcl::TShiftState /*s*/, int /*x*/, int /*y*/) {}
    virtual void FinBulleTitre() {}
    // Suspends the control's hint while a ghost or an entry runs; Reprendre puts it back.
    void SuspendreBulles();
    void ReprendreBulles();
    void MasquerFantome();
    void ChangerSelection(const std::function<void()>& changement);
    void SelectionnerSeule(int row);
    void BasculerLigne(int row);
    void SelectionnerPlage(int row);
    void DeplacerCourante(TListCoord c, bool montrer);
    void RendreVisible(TListCoord c);
    void DemarrerCreation();
    void DemarrerModification(int col, int row);
    // Runs one edit routine with the marks set and undone even when it fails.
    void AppelerEdition(int col, int row, TypeToucheDeValidation& touche, bool& continuer);
    bool titleHintShown_ = false;
    bool dragShown_ = false;
    bool rebuilding_ = false;

private:
    struct Bande {
        int premiereCol, derniereCol, premiereLigne, debutX, debutY, finX, finY;
        TListVyxDrawState etat;
        vcl::TColor fond;
    };
    void PeindreLignes(const Bande& b);
    void PeindreBande(const Bande& b);
    void VerifierTaille(size_t n) const;
    void Redimensionner(int cols, int rows);
    void ReinitialiserCourante();
    TListCoord HautGaucheMax() const;
    void ChangerHautGauche(TListCoord nouveau);
    void MettreAJourBarres();
    void Defiler(int dx, int dy, const TInfosDessin& avant);
    int ColonneBordDeTitre(int x, int y, const TInfosDessin& i) const;
    void FinDeplacementLigneColonne(int x, int y);
    void DemarrerGlisser();
    void PlacerFantomeGlisser(int x, int y);
    void AnnulerGlisser();
    void InvaliderLignes(const LongSet& a, const LongSet& b);
    void DeplacerDansTableau(std::vector<int>& t, int from, int to, int nombre, int defaut);

    vcl::TBorderStyle borderStyle_ = vcl::TBorderStyle::bsSingle;
    int colCount_ = 5;
    std::vector<int> colWidths_;
    TListCoord current_;
    int defaultColWidth_ = 64;
    int defaultRowHeight_ = 24;
    int fixedCols_ = 1;
    int fixedRows_ = 1;
    vcl::TColor fixedColor_ = vcl::clBtnFace;
    int lineWidth_ = 1;
    TListOptions options_ = goFixedVertLine | goFixedHorzLine | goVertLine | goHorzLine | goRangeSelect | goThumbTracking;
    int rowCount_ = 5;
    std::vector<int> rowHeights_;
    TScrollStyle scrollBars_ = TScrollStyle::ssBoth;
    TListCoord topLeft_;
    int sizingIndex_ = 0, sizingPos_ = 0, sizingOfs_ = 0;
    int moveIndex_ = 0, movePos_ = 0;
    int pixelOffset_ = 0;
    int defaultMinColWidth_ = 5;
    int rightFixedCols_ = 0;
    vcl::TColor createColor_ = 0xFFFF80;
    TVyxOptions vyxOptions_ = AvecMultiSelec;
    TCreateBitmap createBitmap_ = TCreateBitmap::cbIndicators;
    LongSet selection_{};
    std::string prefix_;
    int64_t lastKeyTime_ = 0;
    TListCoord editedCell_{-1, -1};
    uint8_t gridState_ = 0;
    std::unique_ptr<vcl::TTimer> dragTimer_;
    vcl::TPoint dragPoint_;
    TListCoord dragCell_;
    TListCoord ghostCell_{-1, -1};
    bool hintsSuspended_ = false;
    bool savedShowHint_ = false;
    bool editRoutineRunning_ = false;
    QRegion clip_;
    bool painting_ = false;
    vcl::TObject* emetteur_ = nullptr;
};

// The engine with its drawing and change steps turned into events.
class TVyxDrawList : public TVyxCustomList {
public:
    explicit TVyxDrawList(QWidget* parent = nullptr) : TVyxCustomList(parent) {}
    void DessinerCellule(int col, int row, vcl::TRect& rect, TListVyxDrawState state) override;
    bool AutoriserSelectionCellule(int col, int row) override;
};

} // namespace tvl
