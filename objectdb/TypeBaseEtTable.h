#pragma once
// Un couple base et table, seul : le référentiel et les tableaux de couples le partagent.

namespace tvl {

class TBase;
class TCustomTable;

struct TypeBaseEtTable {
    TBase* Base = nullptr;
    TCustomTable* Table = nullptr;
};

} // namespace tvl
