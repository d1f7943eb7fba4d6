#include "recordstore/InterlocuteurBase.h"

#include "recordstore/OrdresReseau.h"

namespace tvl {

TVL_DEFINIR_CLASSE(TTypeInterlocuteurBase, TTypeInterlocuteur, CreerInstance<TTypeInterlocuteurBase>)
TVL_DEFINIR_CLASSE(TInterlocuteurBase, TInterlocuteurReseau)

TInterlocuteurBase::TInterlocuteurBase(TTypeInterlocuteur* type, TBaseTavelin* base, TObjet* implementation)
    : TInterlocuteurReseau(type, implementation), Base(base) {
    Comportement = Supports<IInterlocuteurReseau>(implementation) ? TComportementEnvoiRequete::Classe()
                                                                   : TComportementLocal::Classe();
}

} // namespace tvl
