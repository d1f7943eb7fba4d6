#pragma once
// La jauge des longues impressions : une barre remplie de Depart à Progress sur Depart..Arrive, avec
// les valeurs de départ et d'arrivée de part et d'autre, et, au choix, un repère au bout de la partie
// remplie avec la valeur courante et la partie restante avec ce qui reste.
#include <cstdint>

#include "controls/VclPanel.h"

namespace tvl {

class TJauge : public TVyxCustomPanel {
public:
    explicit TJauge(QWidget* parent = nullptr);

    vcl::TColor CouleurDroite() const { return couleurDroite_; }
    vcl::TColor CouleurFond() const { return couleurFond_; }
    vcl::TColor CouleurGauche() const { return couleurGauche_; }
    uint32_t Depart() const { return depart_; }
    uint32_t Arrive() const { return arrive_; }
    uint32_t Progress() const { return progress_; }
    bool DepartVisible() const { return departVisible_; }
    bool ArriveVisible() const { return arriveVisible_; }
    bool ProgressVisible() const { return progressVisible_; }
    bool ResteVisible() const { return resteVisible_; }

    void SetCouleurDroite(vcl::TColor c);
    void SetCouleurFond(vcl::TColor c);
    void SetCouleurGauche(vcl::TColor c);
    void SetDepart(uint32_t v);
    void SetArrive(uint32_t v);
    void SetProgress(uint32_t v);
    void SetDepartVisible(bool v);
    void SetArriveVisible(bool v);
    void SetProgressVisible(bool v);
    void SetResteVisible(bool v);

    // Place les parties ; fait à chaque peinture.
    void Disposer();
    void Paint() override;

    TVyxPanel* Cadre;
    TVyxPanel* Remplissage;
    TVyxPanel* Reste;
    TVyxPanel* Repere;
    vcl::TLabel* LabelDepart;
    vcl::TLabel* LabelArrive;
    vcl::TLabel* LabelProgress;
    vcl::TLabel* LabelReste;

private:
    void Changer();
    vcl::TColor couleurFond_, couleurGauche_ = vcl::clBlack, couleurDroite_ = vcl::clBlack;
    uint32_t arrive_ = 10, depart_ = 0, progress_ = 0;
    bool resteVisible_ = false, progressVisible_ = false, arriveVisible_ = true, departVisible_ = true;
};

} // namespace tvl
