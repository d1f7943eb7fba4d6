#include "tables/web/SaisieRepasCantine.h"

#include "recordstore/ConsultationReseau.h"
#include "recordstore/Stockage.h"
#include "tables/UniteTable.h"
#include "tables/web/TvlCantine.h"

namespace tvl {

namespace {

constexpr uint32_t kIndexDateRepasSaisis = 3;

RepasSaisi RepasSaisiCourant(TTableStockage* t) {
    const RepasCantine& r = RepasCourant();
    return {StockageNumeroRecordCourant(t), r.Ident, r.Date, r.Nom.Texte(), r.Publie != 0};
}

// The meal of that number and ident made current.
bool RetrouverRepasSaisi(TTableStockage* t, uint32_t numero, uint32_t ident) {
    return numero != 0 && StockageAllerAuRecord(t, numero) && RepasCourant().Ident == ident;
}

} // namespace

std::vector<RepasSaisi> RepasParDate() {
    std::vector<RepasSaisi> repas;
    TTableStockage* t = UniteRepas().Table();
    if (!t) return repas;
    UniteRepas().Parcourir(kIndexDateRepasSaisis, [&] {
        repas.push_back(RepasSaisiCourant(t));
        return false;
    });
    return repas;
}

bool LireRepasSaisi(uint32_t numero, RepasSaisi& repas) {
    TTableStockage* t = UniteRepas().Table();
    if (!t || numero == 0) return false;
    TPositionSauvee position(t);
    if (!StockageAllerAuRecord(t, numero)) return false;
    repas = RepasSaisiCourant(t);
    return true;
}

EcritureRepasSaisi EcrireRepasSaisi(RepasSaisi& repas, const std::function<void(uint32_t numero)>& liens) {
    TTableStockage* t = UniteRepas().Table();
    if (!t || ReseauRefuserChangement()) return EcritureRepasSaisi::Refuse;
    TPositionSauvee position(t);
    // one bracket for the meal and its links: another station's deletion cannot come in between
    TCrochetTable crochet;
    if (repas.Numero == 0) {
        if (RepasTrouverParDate(repas.Date)) return EcritureRepasSaisi::DemiJourneePrise;
        if (!CreerRepas(repas.Nom, repas.Publie, repas.Date))
            return RepasTrouverParDate(repas.Date) ? EcritureRepasSaisi::DemiJourneePrise : EcritureRepasSaisi::Refuse;
        if (!RepasTrouverParDate(repas.Date)) return EcritureRepasSaisi::Refuse;
        repas.Numero = StockageNumeroRecordCourant(t);
        repas.Ident = RepasCourant().Ident;
    } else {
        if (!RetrouverRepasSaisi(t, repas.Numero, repas.Ident)) return EcritureRepasSaisi::Disparu;
        if (RepasCourant().Date != repas.Date) {
            if (RepasTrouverParDate(repas.Date)) return EcritureRepasSaisi::DemiJourneePrise;
            if (!RetrouverRepasSaisi(t, repas.Numero, repas.Ident) || !ModifierDateRepas(repas.Date)) return EcritureRepasSaisi::Refuse;
        }
        if (!RetrouverRepasSaisi(t, repas.Numero, repas.Ident)) return EcritureRepasSaisi::Disparu;
        if (RepasCourant().Nom.Texte() != repas.Nom && !ModifierNomRepas(repas.Nom)) return EcritureRepasSaisi::Refuse;
        if (!RetrouverRepasSaisi(t, repas.Numero, repas.Ident)) return EcritureRepasSaisi::Disparu;
        if ((RepasCourant().Publie != 0) != repas.Publie && !ModifierPublieRepas(repas.Publie)) return EcritureRepasSaisi::Refuse;
    }
    if (liens) liens(repas.Numero);
    return EcritureRepasSaisi::Fait;
}

bool SupprimerRepasSaisi(uint32_t numero, uint32_t ident) {
    TTableStockage* t = UniteRepas().Table();
    if (!t || ReseauRefuserChangement()) return false;
    TPositionSauvee position(t);
    TCrochetTable crochet;
    if (!RetrouverRepasSaisi(t, numero, ident)) return false;
    SupprimerRepas();
    return true;
}

} // namespace tvl
