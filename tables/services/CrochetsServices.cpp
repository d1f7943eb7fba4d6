#include "tables/services/CrochetsServices.h"

#include <algorithm>

#include "objectdb/Traduction.h"
#include "recordstore/CrochetsReseau.h"
#include "recordstore/Stockage.h"
#include "tables/services/ServicesParcours.h"

namespace tvl {

ClassesPourServices ClassesServices;

void ReinitialiserCrochetsServices() {
    ClassesServices = ClassesPourServices{};
    for (const char* tag : {".NIV", ".GRO", ".MTM", ".SSM", ".SER", ".RNM"}) EvenementsEnregistrements.Effacer(tag);
    ReinitialiserRessourcesServices();
}

void SignalerRefusServices(const std::string& cle) {
    if (ControlesDonnees.AfficherMessage) ControlesDonnees.AfficherMessage(TraduireCle(cle), "");
}

bool SuppressionRefusee(TUniteTable& unite, uint32_t numero, const char* cle) {
    const std::optional<std::string> raison = unite.Veto(numero);
    if (!raison) return false;
    SignalerRefusServices(raison->empty() ? std::string(cle) : *raison);
    return true;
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
