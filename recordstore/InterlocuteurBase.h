#pragma once
// The interlocutor of a base: it carries the base's orders, as requests when its implementation
// speaks to a remote side, locally otherwise.
#include "recordstore/Interlocuteurs.h"

namespace tvl {

class TBaseTavelin;

// The interlocutor type of local bases.
class TTypeInterlocuteurBase : public TTypeInterlocuteur {
    TVL_CLASSE(TTypeInterlocuteurBase)
};

class TInterlocuteurBase : public TInterlocuteurReseau {
    TVL_CLASSE(TInterlocuteurBase)
public:
    TInterlocuteurBase(TTypeInterlocuteur* type, TBaseTavelin* base, TObjet* implementation);

    TBaseTavelin* Base = nullptr;  // not owned; cleared when the base goes
};

} // namespace tvl
