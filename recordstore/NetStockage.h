#pragma once
// The record store as the record-file layer sees it: a table is the handle of its record buffer.
#include "recordstore/Stockage.h"

namespace tvl {

using TableStockage = TTableStockage*;

} // namespace tvl
