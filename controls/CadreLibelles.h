#pragma once
// The title frames of the labelled cell grid: a clip panel holding a strip of labels as large as the
// grid's cell panel and kept at its scroll offset, so that the titles move with the cells.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "controls/VclPanel.h"

namespace tvl {

class TCustomGrille;
class TCadreLibelles;

// Which way a separator or a title frame runs; ssHorizontal is the frame of the column titles.
enum class TDirectionCadre : uint8_t { ssHorizontal, ssVertical };
enum class TCadreAdjust : uint8_t { caBarre, caLeft, caCenter, caRight };

// Where one label's text was last drawn, in strip coordinates, and its 0-based index.
struct TInfosLibelle {
    vcl::TRect Rect;
    int Index = 0;
};

using TEvenementDessinLibelle =
    std::function<void(vcl::TObject* strip, vcl::TRect& r, int index, bool selectionne, bool& dessine)>;
using TEvenementSourisLibelle = std::function<void(vcl::TObject* strip, vcl::TShiftState, int x, int y, int index)>;
using TEvenementDblClickLibelle =
    std::function<void(vcl::TObject* grille, const vcl::TRect& r, TInfosLibelle* infos, bool& invalider)>;

class TShapeLibelles : public TVyxCustomPanel {
public:
    TShapeLibelles(TCadreLibelles* cadre, QWidget* parent);
    void Paint() override;
    void MouseDown(vcl::TMouseButton b, vcl::TShiftState s, int x, int y) override;
    void MouseMove(vcl::TShiftState s, int x, int y) override;
    void MouseLeave() override;
    void Click() override;

private:
    void PeindreColonnes(vcl::TCanvas& c, const QRect& zone);
    void PeindreLignes(vcl::TCanvas& c, const QRect& zone);
    // The walk both bands share: each title from r on, moved by (dx, dy), painted by the owner's
    // hook or by `texte`, which paints a non-empty title and answers its text's rectangle.
    void PeindreTitres(vcl::TCanvas& c, const QRect& zone, vcl::TRect r, int dx, int dy, int n, bool separateurs,
                       int selection, const TEvenementDessinLibelle& crochet, bool garderRect,
                       const std::function<vcl::TRect(const vcl::TRect& r, const std::string& t)>& texte);
    void Separateur(vcl::TCanvas& c, int i, const vcl::TRect& r);
    TCadreLibelles* cadre_;
    int p_ = 0, q_ = 0;  // the last two labels that reached the separator step
};

class TCadreLibelles : public TVyxCustomPanel {
public:
    // orientation: 1 column titles, 2 row titles.
    TCadreLibelles(TCustomGrille* grille, QWidget* parent, int orientation);
    ~TCadreLibelles() override;

    TCustomGrille* Grille() const { return grille_; }
    TVyxPanel* Clip() const { return clip_; }
    TShapeLibelles* Bande() const { return bande_; }
    int Orientation() const { return orientation_; }
    void SetOrientation(int o);
    TCadreAdjust Adjust() const { return adjust_; }
    void SetAdjust(TCadreAdjust a);
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool t);
    int Angle() const { return angle_; }
    void SetAngle(int a);
    const std::vector<std::string>& Titres() const { return titres_; }
    void SetTitres(const std::vector<std::string>& t);

    // The label information of index i, created on first need.
    TInfosLibelle* Infos(int i);
    vcl::TRect RectLibelle(int i) const;
    // The first recorded label whose rectangle holds the point (strip coordinates), -1 when none.
    int LibelleDuPoint(vcl::TPoint p) const;
    void Disposer();
    void RepeindreBande();
    void SetBounds(int l, int t, int w, int h) override;
    void Click() override;

private:
    friend class TShapeLibelles;
    TCustomGrille* grille_;
    TVyxPanel* clip_;
    TShapeLibelles* bande_;
    int orientation_;
    TCadreAdjust adjust_ = TCadreAdjust::caLeft;
    bool transparent_ = false;
    int angle_ = 0;
    std::vector<std::string> titres_;
    std::vector<std::unique_ptr<TInfosLibelle>> infos_;
    bool enDisposition_ = false;
};

} // namespace tvl
