#pragma once
// The chooser's plan list: one row per heading of the plan, four columns (the category's colour
// with the chosen mark, the name, the mandatory files, the optional files) under a title row. A
// click on the first column asks to toggle the heading's chosen mark, on a files column its
// expanded state; the dialog decides.
#include <QWidget>
#include <cstddef>
#include <functional>

#include "imports/PlanImport.h"

class QPainter;

namespace tvl {

// The colour of a category of the plans (not the older administrative database's).
QColor CouleurQtCategoriePlan(uint8_t categorie);
// The colour of a category of the older administrative database's plan.
QColor CouleurQtCategoriePlanGep(uint8_t categorie);

class TListePlanImport : public QWidget {
public:
    static constexpr int kTitre = 20;
    explicit TListePlanImport(QWidget* parent);

    const PlanImport* Plan = nullptr;
    bool Cadres = true; // the frames around each category's rows
    std::function<void(size_t rubrique)> SurChoisir;
    std::function<void(size_t rubrique)> SurDeplier;
    int Largeurs[4] = {22, 175, 240, 190};
    // The colour of a category's rows and frames.
    QColor (*Couleur)(uint8_t categorie) = CouleurQtCategoriePlan;

    int LargeurTotale() const;
    int HauteurTotale() const;
    // The rectangle of a row's cell (colonne 0 to 3).
    QRect Cellule(size_t rubrique, int colonne) const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    void DessinerTitres(QPainter& p);
    void DessinerFichiers(QPainter& p, const RubriquePlan& r, const std::vector<ComposantPlan>& l, QRect zone);
    void DessinerRubrique(QPainter& p, size_t i);
};

} // namespace tvl
