#include "recordstore/BaseTavelin.h"

namespace tvl {

TVL_DEFINIR_CLASSE(TPersistanceTavelin, TTypeInterlocuteurBase, CreerInstance<TPersistanceTavelin>)
TVL_DEFINIR_CLASSE(TBaseTavelin, TBasePersistante, nullptr, CreerVierge<TBaseTavelin>)

TBaseTavelin::TBaseTavelin(const std::string& nom) : TBasePersistante(nom) {
    TTypeInterlocuteur* type = AjouterTypeInterlocuteur(TPersistanceTavelin::Classe());
    Interlocuteur = new TInterlocuteurBase(type, this, nullptr);
    TGestionnaireTypesInterlocuteur::DefinirInterlocuteurCourant(Interlocuteur);
}

// The interlocutor stays with its type (and may stay current): it must not point to a freed base.
TBaseTavelin::~TBaseTavelin() {
    if (Interlocuteur) Interlocuteur->Base = nullptr;
}

void InitialiserBaseTavelin() { TGestionnaireNomsDeClasse::EnregistrerClasse(TBaseTavelin::Classe()); }

} // namespace tvl
