#pragma once
// The program's persistent network base: it registers the persistence interlocutor type and makes
// its own interlocutor current, so that every order of the program is carried out locally.
#include "recordstore/BasePersistante.h"
#include "recordstore/InterlocuteurBase.h"

namespace tvl {

class TPersistanceTavelin : public TTypeInterlocuteurBase {
    TVL_CLASSE(TPersistanceTavelin)
};

class TBaseTavelin : public TBasePersistante {
    TVL_CLASSE(TBaseTavelin)
public:
    explicit TBaseTavelin(const std::string& nom);
    explicit TBaseTavelin(TVierge v) : TBasePersistante(v) {}
    ~TBaseTavelin() override;

    // Owned by its interlocutor type, which outlives the base.
    TInterlocuteurBase* Interlocuteur = nullptr;
};

inline constexpr const char* kNomBaseTavelin = "base tavelin";

void InitialiserBaseTavelin();

} // namespace tvl
