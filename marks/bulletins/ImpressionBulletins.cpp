// Stand-in for the report-card print run until it is merged.
#include "marks/bulletins/ImpressionBulletins.h"

namespace tvl {

uint8_t ChoixElevesBulletin = 0;
uint32_t EleveAImprimer = 0;
bool ImprimerBulletinClasse = false;
bool ImprimerBulletinVierge = false;
uint8_t PublipostageImprimerTout = 0;
uint8_t PublipostageEnvoyerEmails = 0;
SelectionBulletinsImpression SelectionImpressionBulletins;
BilanImpressionBulletins BilanBulletins;
CommunicationPourBulletins CommunicationBulletins;
ReleveApresBulletin ReleveBulletin;

void ExecuterImpressionBulletins() { ++BilanBulletins.CopiesImprimees; }

} // namespace tvl
