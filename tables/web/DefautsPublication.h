#pragma once
// The default publication options: the pass that declares the whole catalogue into the options
// tree, converts the options of older bases and purges what the catalogue no longer holds.

namespace tvl {

void OptionsPublicationDeclarerDefauts();

} // namespace tvl
