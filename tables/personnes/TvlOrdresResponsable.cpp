/*
 * Sets the AutEmailProf authorisation of guardians and recomputes the recipients of mail and SMS
 * over the whole table. A guardians record holds two guardians, told apart by a rank of 1 or 2
 * that goes with the Ident of the record. The order for an array moves to its records in turn and
 * issues the single order for each, so the check of the rank and the write stay in one place. The
 * two recomputing orders have no parameters and share one walk through the table.
 */
#include "tables/personnes/TvlOrdresResponsable.h"

#include <memory>
#include <string>

#include "foundation/Erreurs.h"
#include "foundation/Trace.h"
#include "objectdb/TableauIndices.h"
#include "recordstore/ConversionsStockage.h"
#include "recordstore/NetQa.h"
#include "tables/OrdresTables.h"
#include "tables/personnes/TvlResponsable.h"

namespace tvl {

TVL_DEFINIR_CLASSE(TOrdreModifierAutEmailProf, TOrdreReseau, nullptr, CreerVierge<TOrdreModifierAutEmailProf>)
TVL_DEFINIR_CLASSE(TOrdreModifierAutEmailProfTableauResp, TOrdreReseauTavelin, nullptr,
                   CreerVierge<TOrdreModifierAutEmailProfTableauResp>)
TVL_DEFINIR_CLASSE(TOrdreReinitialiserDestBulletinEtCourrierResp, TOrdreReseauTavelin, nullptr,
                   CreerVierge<TOrdreReinitialiserDestBulletinEtCourrierResp>)
TVL_DEFINIR_CLASSE(TOrdreReinitialiserDestSMSResp, TOrdreReseauTavelin, nullptr, CreerVierge<TOrdreReinitialiserDestSMSResp>)

namespace {

constexpr TParametreOrdre kParametresUn[] = {{"IdentResponsable", "CARDINAL", tkInteger},
                                             {"RangResp", "CARDINAL", tkInteger},
                                             {"AutEmailProf", "BOOLEAN", tkEnumeration}};
constexpr TParametreOrdre kParametresTableauOrdresResponsable[] = {{"TableauIdentResponsables", "TTableauIndices", tkClass},
                                                  {"RangResp", "CARDINAL", tkInteger},
                                                  {"AutEmailProf", "BOOLEAN", tkEnumeration}};

TTableStockage* T_OrdresResponsable() { return UniteResponsables().Table(); }

// Rewrites the current record as it stands in the buffer; journalled when the store accepts it.
bool RecrireOrdresResponsable() { return RecrireCourantJournalise(UniteResponsables(), static_cast<uint32_t>(ResponsablesCourant().CleFichier)); }

// Shared body of the two recomputing orders. For each record visited, recalculer changes the
// current buffer in place and the buffer is then written back, so a function passed here must work
// on the reference it receives and leave the table on that record.
TErreur* RecalculerTous(void (*recalculer)(Responsables&)) {
    if (!T_OrdresResponsable()) return nullptr;
    TPositionSauvee position(T_OrdresResponsable());
    TCrochetTable crochet;
    ParcourirNumeros(T_OrdresResponsable(), [recalculer] {
        recalculer(ResponsablesCourant());
        RecrireOrdresResponsable();
        return false;
    });
    return nullptr;
}

} // namespace

TOrdreModifierAutEmailProf::TOrdreModifierAutEmailProf(uint32_t responsables, bool valeur, uint32_t rang) {
    SetCardinal(0, ResponsableIdent(responsables));
    SetCardinal(1, rang);
    SetBooleen(2, valeur);
}

TErreur* TOrdreModifierAutEmailProf::Executer() {
    TCrochetTable crochet;
    const uint32_t rang = GetCardinal(1);
    if (!T_OrdresResponsable() || GetCardinal(0) == 0 || !ResponsablesTrouverParIdent(GetCardinal(0)))
        return new TErreur("Impossible de modifier un responsable inexistant");
    // Tested before the index is computed: rank 2 gives R[1], but rank 0 would wrap round, as rang
    // is unsigned. The check belongs here because an order can also be built from a stream,
    // without the constructor.
    if (rang != 1 && rang != 2) return new TErreur("Rang de responsable invalide");
    ResponsablesCourant().R[rang - 1].AutEmailProf = GetBooleen(2) ? 1 : 0;
    if (!RecrireOrdresResponsable()) return new TErreur("Modification de l'autorisation des e-mails des professeurs impossible");
    return nullptr;
}

TOrdreModifierAutEmailProfTableauResp::TOrdreModifierAutEmailProfTableauResp(TTableauIndices* idents, bool valeur, uint32_t rang)
    : possede_(idents) {
    SetTableauIndices(0, possede_);
    SetCardinal(1, rang);
    SetBooleen(2, valeur);
}

TOrdreModifierAutEmailProfTableauResp::~TOrdreModifierAutEmailProfTableauResp() { delete possede_; }

TErreur* TOrdreModifierAutEmailProfTableauResp::Executer() {
    if (!T_OrdresResponsable()) return nullptr;
    // The loop moves the table from record to record, so the position is saved first.
    TPositionSauvee position(T_OrdresResponsable());
    TCrochetTable crochet;
    const std::unique_ptr<TTableauIndices> numeros = ConvertirIdentsEnNumeros(GetTableauIndices(0), T_OrdresResponsable());
    TErreur* erreur = nullptr;
    for (int32_t i = 1; i <= numeros->NombreElements(); ++i) {
        const uint32_t numero = (*numeros)[i];
        // An entry that has no record is skipped without an error.
        if (numero == 0 || !StockageAllerAuRecord(T_OrdresResponsable(), numero)) continue;
        // This call takes its target from the current record, hence the move just above. It turns
        // the record number back into an Ident and runs a separate order; a failure is added to
        // erreur and the loop goes on.
        if (!ModifierAutEmailProfResponsable(GetBooleen(2), GetCardinal(1)))
            AjouterCause(erreur, "TOrdreModifierAutEmailProfTableauResp",
                         new TErreur(FormaterTexte("Le responsable %s n'a pas \xE9t\xE9 modifi\xE9!", {std::to_string(numero)})));
    }
    return erreur;
}

TErreur* TOrdreReinitialiserDestBulletinEtCourrierResp::Executer() { return RecalculerTous(RecalculerDestinatairesBulletinEtCourrier); }
TErreur* TOrdreReinitialiserDestSMSResp::Executer() { return RecalculerTous(RecalculerDestinatairesSMS); }

bool ModifierAutEmailProfResponsable(bool valeur, uint32_t rang) {
    if (!T_OrdresResponsable()) return false;
    return OrdreReussi(new TOrdreModifierAutEmailProf(StockageNumeroRecordCourant(T_OrdresResponsable()), valeur, rang));
}

// An order carries a single rank, so the references are first sorted by rank. References that
// decode to record 12 rank 1, record 12 rank 2 and record 30 rank 1 put 12 and 30 in parRang[0]
// and 12 in parRang[1], which makes two orders.
void ModifierAutEmailProfResponsablesDuTableau(const LongSet& references, bool valeur) {
    if (!T_OrdresResponsable()) return;
    TTableauIndices parRang[2];
    for (uint32_t i = 1; i <= references.Nombre; ++i) {
        uint32_t rang = 0;
        const uint32_t numero = DecoderReferenceResponsable(references[i], rang);
        parRang[rang - 1].AjouterEnFin(numero);
    }
    for (uint32_t rang = 1; rang <= 2; ++rang) {
        std::unique_ptr<TTableauIndices> idents = ConvertirNumerosEnIdents(&parRang[rang - 1], T_OrdresResponsable());
        // A rank with no guardian sends no order.
        if (idents->NombreElements() == 0) continue;
        // release gives the array up to the order, whose destructor deletes it; keeping it in
        // idents as well would delete it twice.
        OrdreReussi(new TOrdreModifierAutEmailProfTableauResp(idents.release(), valeur, rang));
    }
}

TErreur* ReinitialiserDestinatairesBulletinEtCourrier() {
    // Traiter is called directly, and not through OrdreReussi, because the caller wants the error
    // and not a bool. The order is destroyed on return, after its result has been taken.
    std::unique_ptr<TOrdreReseau> ordre(new TOrdreReinitialiserDestBulletinEtCourrierResp());
    return ordre->Traiter(nullptr);
}

TErreur* ReinitialiserDestinatairesSMS() {
    std::unique_ptr<TOrdreReseau> ordre(new TOrdreReinitialiserDestSMSResp());
    return ordre->Traiter(nullptr);
}

void InitialiserOrdresResponsable() {
    DeclarerParametresOrdre(TOrdreModifierAutEmailProf::Classe(), kParametresUn);
    DeclarerParametresOrdre(TOrdreModifierAutEmailProfTableauResp::Classe(), kParametresTableauOrdresResponsable);
    // The empty list says that the order carries nothing: it applies to the whole table.
    DeclarerParametresOrdre(TOrdreReinitialiserDestBulletinEtCourrierResp::Classe(), {});
    DeclarerParametresOrdre(TOrdreReinitialiserDestSMSResp::Classe(), {});
}
void FinaliserOrdresResponsable() {}

} // namespace tvl
