#include "tables/CrochetsServices.h"

#include <algorithm>

#include "recordstore/CrochetsReseau.h"
#include "recordstore/Stockage.h"

namespace tvl {

ClassesPourServices ClassesServices;
PeriodesPourServices PeriodesServices;
CascadeSuppression CascadeNiveaux, CascadeGroupes, CascadeMetaMatieres, CascadeSousMatieres, CascadeServices;
std::vector<std::function<void(uint32_t)>> ApresOrdreNiveauMetaMatiere;

bool CascadeSuppression::Refuse(uint32_t numero) const {
    for (const auto& p : EstUtilise)
        if (p && p(numero)) return true;
    return false;
}

void CascadeSuppression::Executer(uint32_t numero) const {
    for (const auto& a : Avant)
        if (a) a(numero);
}

void ReinitialiserCrochetsServices() {
    ClassesServices = ClassesPourServices{};
    PeriodesServices = PeriodesPourServices{};
    for (CascadeSuppression* c : {&CascadeNiveaux, &CascadeGroupes, &CascadeMetaMatieres, &CascadeSousMatieres, &CascadeServices})
        *c = CascadeSuppression{};
    ApresOrdreNiveauMetaMatiere.clear();
}

TableVoisine VoisineDeUnite(TUniteTable& (*unite)()) {
    TableVoisine t;
    t.Tag = unite().Description().Tag;
    t.NumeroParIdent = [unite](uint32_t ident) -> uint32_t {
        TUniteTable& u = unite();
        if (ident == 0 || !u.Table()) return 0;
        TPositionSauvee position(u.Table());
        return u.TrouverParIdent(ident) ? StockageNumeroRecordCourant(u.Table()) : 0;
    };
    t.IdentDe = [unite](uint32_t numero) -> uint32_t {
        TUniteTable& u = unite();
        if (numero == 0 || !u.Table()) return 0;
        TPositionSauvee position(u.Table());
        return StockageAllerAuRecord(u.Table(), numero) ? reinterpret_cast<const uint32_t*>(u.Tampon())[1] : 0;
    };
    t.NumeroCourant = [unite]() -> uint32_t { return unite().Table() ? StockageNumeroRecordCourant(unite().Table()) : 0; };
    t.SauverPosition = [unite] { unite().SauverPosition(); };
    t.RestaurerPosition = [unite] { unite().RestaurerPosition(); };
    t.AllerA = [unite](uint32_t numero) { return unite().Table() && StockageAllerAuRecord(unite().Table(), numero); };
    return t;
}

void SignalerRefusServices(const std::string& cle) {
    if (ReseauAfficherMessage) ReseauAfficherMessage(TraduireCleTable(cle), "");
}

bool NomAcceptableServices(TTableStockage* table, size_t capacite, const std::string& nom, uint32_t numeroGarde,
                           const std::function<bool()>& trouver, const char* cleVide, const char* cleExistant) {
    if (std::min(nom.size(), capacite) == 0) {
        SignalerRefusServices(cleVide);
        return false;
    }
    TPositionSauvee position(table);
    if (trouver() && StockageNumeroRecordCourant(table) != numeroGarde) {
        SignalerRefusServices(cleExistant);
        return false;
    }
    return true;
}

} // namespace tvl
