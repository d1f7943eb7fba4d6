#include "communication/letters/ContexteFusion.h"

namespace tvl {

TContexteFusion::TContexteFusion() = default;
TContexteFusion::~TContexteFusion() = default;
TContexteFusion::TContexteFusion(const TContexteFusion&) = default;
TContexteFusion& TContexteFusion::operator=(const TContexteFusion&) = default;
const LongSet* TContexteFusion::EnsembleDuBloc(int) const { return nullptr; }

std::span<const char* const> SousRubriques() { return {}; }
bool PositionnerElementBloc(int, const TContexteFusion&, int) { return false; }
bool PositionnerElementBlocMaitreDeStage(int, const TContexteFusion&, int) { return false; }
QString DonnerValeurSousRubrique(int, int, const TContexteFusion&) { return {}; }

} // namespace tvl
