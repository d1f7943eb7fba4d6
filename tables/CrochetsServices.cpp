/*
 * Holds the shared hooks of the services tables and the checks that use them. A deletion asks a
 * cascade whether the record is in use, then runs its follow-up steps; a name check reports its
 * refusal through the message window.
 */
#include "tables/CrochetsServices.h"

#include <algorithm>

#include "objectdb/Traduction.h"
#include "recordstore/CrochetsReseau.h"
#include "recordstore/Stockage.h"
#include "tables/ServicesParcours.h"

namespace tvl {

ClassesPourServices ClassesServices;
PeriodesPourServices PeriodesServices;
CascadeSuppression CascadeNiveaux, CascadeGroupes, CascadeMetaMatieres, CascadeSousMatieres, CascadeServices;
std::vector<std::function<void(uint32_t)>> ApresOrdreNiveauMetaMatiere;

// Stops at the first user found. Empty slots are skipped, and with no test registered nothing is
// refused.
bool CascadeSuppression::Refuse(uint32_t numero) const {
    for (const auto& p : EstUtilise)
        if (p && p(numero)) return true;
    return false;
}

// Does not ask Refuse itself, so the caller must do so first.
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
    ReinitialiserRessourcesServices();
}

void SignalerRefusServices(const std::string& cle) {
    // Without a window hook the refusal is silent, but callers still get their false.
    if (FenetresDonnees.AfficherMessage) FenetresDonnees.AfficherMessage(TraduireCle(cle), "");
}

bool NomAcceptableServices(TTableStockage* table, size_t capacite, const std::string& nom, uint32_t numeroGarde,
                           const std::function<bool()>& trouver, const char* cleVide, const char* cleExistant) {
    if (std::min(nom.size(), capacite) == 0) {
        SignalerRefusServices(cleVide);
        return false;
    }
    // The search moves the table's current record; the saved position covers both ways out.
    TPositionSauvee position(table);
    // Finding the record being edited is no clash: record 7 may keep its own name when numeroGarde
    // is 7.
    if (trouver() && StockageNumeroRecordCourant(table) != numeroGarde) {
        SignalerRefusServices(cleExistant);
        return false;
    }
    return true;
}

} // namespace tvl
