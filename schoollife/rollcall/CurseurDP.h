#pragma once
// The flag-shaped handle at each end of the roll call's slot range, dragged with the mouse; its
// owner moves the bound from the control's mouse events (OnMouseDown, OnMouseMove, OnMouseUp).
#include "platform/vcl/Controls.h"

namespace tvl {

enum class TSens { trDroit, trGauche };
enum class TRelief { rfHaut, rfBas, rfSans };

class TCurseurDP : public vcl::TGraphicControl {
public:
    explicit TCurseurDP(QWidget* parent = nullptr);

    void SetColor(vcl::TColor c) override;
    TSens Sens() const { return sens_; }
    void SetSens(TSens s);
    int Epaisseur() const { return epaisseur_; }
    void SetEpaisseur(int e);
    TRelief Relief() const { return relief_; }
    void SetRelief(TRelief r);

    void Paint() override;

private:
    TSens sens_ = TSens::trDroit;
    int epaisseur_ = 5;
    TRelief relief_ = TRelief::rfHaut;
};

} // namespace tvl
