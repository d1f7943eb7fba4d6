#pragma once
// The block chart: over the chart base, several blocks per column rising above or hanging below the
// middle line, each as high as its signed value in lines. A value of 65523 or more is no value: the
// block stays where it was. Every value, colour and caption comes from the events; the chart only
// lays out and paints.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "controls/VclGraphe.h"

namespace tvl {

class TVyxGrapheBloc;

// From here up a block value is no value.
constexpr double kValeurBlocSansValeur = 65523.0;

// The width of every block: with T blocks in all, (width - left margin) div T less 8, kept within 40..60;
// 0 without block.
int LargeurBlocGraphe(int largeur, int margeGauche, int totalBlocs);
// The bounds of a block of rank r in a column starting at x, for a value in lines about the middle
// line y; False for no value (the block keeps its bounds). At least 6 pixels high, 8 for 0.
bool BornesBlocGraphe(int xColonne, int rang, int largeurBloc, int milieu, int hauteurLigne, double valeur, vcl::TRect& bornes);

class TObjetBloc : public vcl::TCustomControl {
public:
    TObjetBloc(TVyxGrapheBloc* graphe, int colonne, int rang, QWidget* parent);
    const int Colonne, Rang;
    void Paint() override;
    void DblClick() override;

private:
    TVyxGrapheBloc* graphe_;
};

// Over the drawing area and the blocks: the blocks' vertical captions and the centre texts.
class TCalqueBlocs : public vcl::TCustomControl {
public:
    TCalqueBlocs(TVyxGrapheBloc* graphe, QWidget* parent);
    void Paint() override;

private:
    TVyxGrapheBloc* graphe_;
};

class TVyxGrapheBloc : public TVyxControlGrille {
public:
    explicit TVyxGrapheBloc(QWidget* parent = nullptr);
    ~TVyxGrapheBloc() override;

    std::function<uint32_t(vcl::TObject* sender, int colonne)> SurNombreBlocColonne;
    std::function<vcl::TColor(vcl::TObject* sender, int colonne, int rang)> SurCouleurBloc;
    std::function<std::string(vcl::TObject* sender, int colonne, int rang)> SurLibelleBloc;
    std::function<double(vcl::TObject* sender, int colonne, int rang)> SurValeurBloc;

    // For the blocks created afterwards.
    vcl::TCursor CurseurObjetFils() const { return curseurFils_; }
    void SetCurseurObjetFils(vcl::TCursor c) { curseurFils_ = c; }

    int NombreBlocs(int colonne) const;
    int TotalBlocs() const;
    TObjetBloc* Bloc(int colonne, int rang) const;
    // The width every block takes now.
    int LargeurBloc() const;
    TCalqueBlocs* Calque() const { return calque_; }

private:
    void PlacerBlocs();
    std::vector<std::vector<std::unique_ptr<TObjetBloc>>> blocs_;
    TCalqueBlocs* calque_;
    vcl::TCursor curseurFils_ = vcl::crDefault;
};

} // namespace tvl
