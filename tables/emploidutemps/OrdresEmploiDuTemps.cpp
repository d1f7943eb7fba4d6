/*
 * Carries out the record changes that the orders on link tables share (create, rewrite the weeks,
 * delete) and offers two helpers that build or process such orders. The steps report a failure as
 * a new TErreur that the caller must free, null meaning success; the helpers answer with a bool.
 */
#include "tables/emploidutemps/OrdresEmploiDuTemps.h"

#include <cstring>
#include <memory>

#include "foundation/Erreurs.h"
#include "objectdb/TableauIndices.h"
#include "recordstore/NetQa.h"
#include "tables/OrdresTables.h"
#include "tables/UniteTable.h"

namespace tvl {

TErreur* CreerEnregistrementLien(TUniteTable& unite, void* image, uint32_t& ident, const char* refuse) {
    // The ident is taken before the record is added because it is written at byte 4 of the image
    // and stored with it. With the counter at 41 the record gets 42; a refusal puts the counter
    // back to 41 and `ident` to 0.
    ident = ++unite.Compteur();
    std::memcpy(static_cast<uint8_t*>(image) + 4, &ident, 4);
    std::memcpy(unite.Tampon(), image, unite.Description().TailleMemoire);
    StockageAjouterRecord(unite.Table());
    if (StockageStatut != 1) {
        --unite.Compteur();
        ident = 0;
        return new TErreur(refuse);
    }
    // Reached only once the record is stored, so a refused creation is not signalled and does not
    // mark the base as modified.
    ReseauTables.Signaler(kOperationCreation, unite.IndexRegistre(), 0);
    FichierBaseDonnees.MarquerBaseModifiee();
    return nullptr;
}

TErreur* EcrireSemainesLien(TUniteTable& unite, bool trouve, uint32_t decalage, const TypeDomaineHebdomadaire& semaines,
                            const char* inexistant, const char* refuse) {
    if (!trouve) return new TErreur(inexistant);
    std::memcpy(unite.Tampon() + decalage, semaines.Octets, sizeof semaines.Octets);
    const int32_t cle = *reinterpret_cast<const int32_t*>(unite.Tampon());
    if (!RecrireCourantJournalise(unite, static_cast<uint32_t>(cle))) {
        // Goes to the same record again, so that the buffer does not keep the weeks that were
        // refused.
        StockageAllerAuRecord(unite.Table(), StockageNumeroRecordCourant(unite.Table()));
        return new TErreur(refuse);
    }
    return nullptr;
}

TErreur* SupprimerLien(TUniteTable& unite, bool trouve, const char* inexistant) {
    if (!trouve) return new TErreur(inexistant);
    SupprimerCourantJournalise(unite);
    return nullptr;
}

bool SupprimerListeParOrdre(TUniteTable& unite, const std::vector<uint32_t>& numeros, uint32_t (*lireIdent)(uint32_t numero),
                            TOrdreReseau* (*creer)(TTableauIndices* idents)) {
    if (numeros.empty()) return true;
    auto* idents = new TTableauIndices(16);
    // A record whose ident reads 0 is left out of the order.
    for (uint32_t n : numeros)
        if (const uint32_t ident = lireIdent(n)) idents->AjouterEnFin(ident);
    TPositionSauvee position(unite.Table());
    return OrdreReussi(creer(idents));
}

bool CreerParOrdre(TOrdreReseau* ordre, int32_t rangIdent, bool (*trouverParIdent)(uint32_t ident)) {
    // Owns the order until the return: its ident can still be read after the processing, and a
    // failure frees it too.
    std::unique_ptr<TOrdreReseau> garde(ordre);
    std::unique_ptr<TErreur> erreur(ordre->Traiter(nullptr));
    if (erreur) return false;
    trouverParIdent(ordre->GetCardinal(rangIdent));
    return true;
}

} // namespace tvl
