#include "recordstore/BaseTavelin.h"

#include <algorithm>

namespace tvl {

TVL_DEFINIR_CLASSE(TPersistanceTavelin, TTypeInterlocuteurBase, CreerInstance<TPersistanceTavelin>)
TVL_DEFINIR_CLASSE(TBaseTavelin, TBasePersistante, nullptr, CreerVierge<TBaseTavelin>)

TBaseTavelin::TBaseTavelin(const std::string& nom) : TBasePersistante(nom) {
    TTypeInterlocuteur* type = AjouterTypeInterlocuteur(TPersistanceTavelin::Classe());
    Interlocuteur = new TInterlocuteurBase(type, this, nullptr);
    TGestionnaireTypesInterlocuteur::DefinirInterlocuteurCourant(Interlocuteur);
}

// The interlocutor stays with its type (and may stay current): it must not point to a freed base.
// Once the types are gone, it is gone with them and is not touched.
TBaseTavelin::~TBaseTavelin() {
    if (!Interlocuteur) return;
    const TTypeInterlocuteur* type = TypeInterlocuteur(TPersistanceTavelin::Classe());
    if (type && std::find(type->Interlocuteurs.begin(), type->Interlocuteurs.end(), Interlocuteur) != type->Interlocuteurs.end())
        Interlocuteur->Base = nullptr;
}

void InitialiserBaseTavelin() { TGestionnaireNomsDeClasse::EnregistrerClasse(TBaseTavelin::Classe()); }

} // namespace tvl
