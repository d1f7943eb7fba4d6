#include "tables/services/CrochetsServices.h"

#include <algorithm>

#include "objectdb/Traduction.h"
#include "recordstore/CrochetsReseau.h"
#include "recordstore/Stockage.h"
#include "tables/CatalogueTables.h"
#include "tables/services/ServicesParcours.h"

namespace tvl {

namespace {
// Each finds its unit in the catalogue at each call, so that a unit started or replaced later is the
// one read.
const TableVoisine& VoisineServices(size_t rang) {
    static const TableVoisine voisines[] = {VoisineParTag(".CLA"), VoisineParTag(".MAT"), VoisineParTag(".PRO"),
                                            VoisineParTag(".ELE"), VoisineParTag(".SRM"), VoisineParTag(".RMM")};
    return voisines[rang];
}
} // namespace

const TableVoisine& ClassesVoisines() { return VoisineServices(0); }
const TableVoisine& MatieresVoisines() { return VoisineServices(1); }
const TableVoisine& ProfesseursVoisins() { return VoisineServices(2); }
const TableVoisine& ElevesVoisins() { return VoisineServices(3); }
const TableVoisine& SurMatieresVoisines() { return VoisineServices(4); }
const TableVoisine& RelationsMatiereMefVoisines() { return VoisineServices(5); }

void ReinitialiserCrochetsServices() {
    for (const char* tag : {".NIV", ".GRO", ".MTM", ".SSM", ".SER", ".RNM"}) EvenementsEnregistrements.Effacer(tag);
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
