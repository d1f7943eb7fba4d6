/*
 * Holds the single shared record of screen states, gives it its start values with the stacks and
 * pictures it owns, and frees those at the end by assigning an empty record.
 */
#include "marks/bulletins/EtatsEcransBulletin.h"

#include "recordstore/Piles.h"

namespace tvl {

EtatsEcransBulletin EtatsEcransBulletins;

void InitialiserEtatsEcransBulletin(bool releveAutorise) {
    // A fresh record first, so nothing survives from an earlier call.
    EtatsEcransBulletins = EtatsEcransBulletin{};
    EtatsEcransBulletin& e = EtatsEcransBulletins;
    e.ModelesBulletins.Logo = std::make_unique<QImage>();
    e.AffectationMaquette.PileClasses = std::make_unique<TPile>();
    e.AffectationMaquette.PilePeriodes = std::make_unique<TPile>();
    e.BulletinClient.Pile = std::make_unique<TPile>();
    e.AppreciationReleve.Pile = std::make_unique<TPile>();
    e.MaquetteReleve.Image = std::make_unique<QImage>();
    if (!releveAutorise) e.ModeReleve = 3;
}

void FinaliserEtatsEcransBulletin() { EtatsEcransBulletins = EtatsEcransBulletin{}; }

} // namespace tvl
