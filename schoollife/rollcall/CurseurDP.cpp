#include "schoollife/rollcall/CurseurDP.h"

namespace tvl {

TCurseurDP::TCurseurDP(QWidget* parent) : vcl::TGraphicControl(parent) {}
void TCurseurDP::SetColor(vcl::TColor c) { vcl::TGraphicControl::SetColor(c); }
void TCurseurDP::SetSens(TSens s) { sens_ = s; }
void TCurseurDP::SetEpaisseur(int e) { epaisseur_ = e; }
void TCurseurDP::SetRelief(TRelief r) { relief_ = r; }
void TCurseurDP::Paint() {}

} // namespace tvl
