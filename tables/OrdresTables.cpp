/*
 * Runs network orders and supplies the steps they share when they change records. OrdreReussi
 * reduces an order's outcome to a boolean, with a message on request. The journalised helpers act
 * on the unit's current record and its buffer, so the caller positions the table first;
 * SupprimerParIdents does that positioning itself, then leaves each deletion to its callback.
 */
#include "tables/OrdresTables.h"

#include <memory>

#include "foundation/Erreurs.h"
#include "foundation/Trace.h"
#include "objectdb/TableauIndices.h"
#include "objectdb/Traduction.h"
#include "recordstore/ConsultationReseau.h"
#include "recordstore/ControlesPourDonnees.h"
#include "recordstore/ConversionsStockage.h"
#include "recordstore/NetQa.h"
#include "recordstore/OrdresReseau.h"
#include "recordstore/TachesPlanifiees.h"

namespace tvl {

// The error that comes back is freed here too, so its text reaches the user only through
// `signaler`.
bool OrdreReussi(TOrdreReseau* ordre, const char* signaler) {
    std::unique_ptr<TOrdreReseau> garde(ordre);
    std::unique_ptr<TErreur> erreur(ordre->Traiter(nullptr));
    // in consultation the refusal has said why already
    if (erreur && signaler && !ReseauEnConsultation()) {
        const std::string detail = TexteErreur(*erreur);
        ControlesDonnees.AfficherMessage(TraduireCle(signaler) + (detail.empty() ? "" : "\n" + detail), {});
    }
    return erreur == nullptr;
}

void SupprimerCourantJournalise(TUniteTable& unite) {
    // Signalled before the deletion, while the buffer still holds the record whose first four
    // bytes serve as the key.
    ReseauTables.Signaler(kOperationSuppression, unite.IndexRegistre(), static_cast<uint32_t>(*reinterpret_cast<int32_t*>(unite.Tampon())));
    StockageSupprimerRecord(unite.Table());
    FichierBaseDonnees.MarquerBaseModifiee();
}

bool RecrireCourantJournalise(TUniteTable& unite, uint32_t cle) {
    StockageModifierRecord(unite.Table());
    // A refused write leaves before the journal and the base's mark, so neither records a change
    // that was not stored.
    if (StockageStatut != 0) return false;
    ReseauTables.Signaler(kOperationModification, unite.IndexRegistre(), cle);
    FichierBaseDonnees.MarquerBaseModifiee();
    return true;
}

TErreur* ModifierTrouveJournalise(TUniteTable& unite, bool trouve, const std::string& inexistant, const std::string& refuse,
                                  const std::function<void()>& changer) {
    if (!trouve) return new TErreur(inexistant);
    changer();
    // The key is read after `changer` has run, so whatever that leaves in the buffer's first four
    // bytes is journalised.
    if (!RecrireCourantJournalise(unite, static_cast<uint32_t>(*reinterpret_cast<int32_t*>(unite.Tampon())))) {
        StockageAllerAuRecord(unite.Table(), StockageNumeroRecordCourant(unite.Table()));
        return new TErreur(refuse);
    }
    return nullptr;
}

TErreur* SupprimerParIdents(TUniteTable& unite, TTableauIndices* idents, const std::function<bool()>& supprimer,
                            const std::string& racine, const std::string& formatEchec, bool signalerDisparus) {
    TErreur* erreur = nullptr;
    // Vanished Idents are looked for first, because the loop below skips a missing record without
    // a word.
    if (signalerDisparus && idents)
        for (int32_t i = 1; i <= idents->NombreElements(); ++i)
            if (!unite.TrouverParIdent(idents->GetElement(i)))
                AjouterCause(erreur, racine, new TErreur(FormaterTexte(formatEchec, {std::to_string(idents->GetElement(i))})));
    std::unique_ptr<TTableauIndices> numeros = ConvertirIdentsEnNumeros(idents, unite.Table());
    for (int32_t i = 1; i <= numeros->NombreElements(); ++i) {
        const uint32_t numero = (*numeros)[i];
        if (numero == 0 || !StockageAllerAuRecord(unite.Table(), numero)) continue;
        if (!supprimer()) AjouterCause(erreur, racine, new TErreur(FormaterTexte(formatEchec, {std::to_string(numero)})));
    }
    return erreur;
}

} // namespace tvl
