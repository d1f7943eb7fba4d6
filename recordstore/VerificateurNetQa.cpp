/*
 * Walks the table behind one registry entry and hands this object to VerifierRecord, which calls
 * the virtual VerifierArticle for each record visited. Errors gather in erreurCumulee_ during the
 * walk, then Verifier hangs them under a single root for the caller.
 */
#include "recordstore/VerificateurNetQa.h"

#include "recordstore/NetQa.h"

namespace tvl {

TVL_DEFINIR_CLASSE(TVerificateurNetQa, TCustomVerifiable)

TVerificateurNetQa::TVerificateurNetQa(int32_t indexRegistre) : TCustomVerifiable(false), indexRegistre_(indexRegistre) {
    // The same cast is used here and in the destructor, so Retirer is given the address that
    // Ajouter was given.
    TServiceVerifiablesApplication::Ajouter(static_cast<IVerifiable*>(this));
}

TVerificateurNetQa::~TVerificateurNetQa() { TServiceVerifiablesApplication::Retirer(static_cast<IVerifiable*>(this)); }

bool TVerificateurNetQa::VerifierArticle(TErreur*& erreur) {
    erreur = nullptr;
    return false;
}

bool TVerificateurNetQa::VerifierRecord(void* argument) {
    auto* v = static_cast<TVerificateurNetQa*>(argument);
    TErreur* erreur = nullptr;
    const bool sain = v->VerifierArticle(erreur);
    if (erreur) {
        // The parent is made at the first error, so a walk without errors leaves it null and
        // Verifier does not touch erreur.
        if (!v->erreurCumulee_)
            v->erreurCumulee_ = new TErreur(std::string("Erreur Verification Articles : ") + v->ClassType()->ClassName());
        v->erreurCumulee_->AjouterFils(erreur);
    }
    return !sain; // True stops the walk
}

void TVerificateurNetQa::Verifier(TypeOptions options, TErreur*& erreur) {
    SetOptions(options);
    erreurCumulee_ = nullptr;
    if (ReseauNombreTables() == 0) return;
    const DescripteurTable* entree = ReseauEntree(indexRegistre_);
    if (!entree || !entree->Table()) return;
    StockageParcourir(entree->Table(), 0, VerifierRecord, this, nullptr, nullptr, true);
    if (erreurCumulee_) {
        erreur = new TErreur("Erreur v\xE9rification Table");
        erreur->AjouterFils(erreurCumulee_);
        erreurCumulee_ = nullptr;
    }
}

} // namespace tvl
