/*
 * Ties TTablePersistante to its parent TTableReseau, with CreerVierge making blank instances.
 */
#include "recordstore/TablePersistante.h"

namespace tvl {

TVL_DEFINIR_CLASSE(TTablePersistante, TTableReseau, nullptr, ::tvl::CreerVierge<TTablePersistante>)

} // namespace tvl
