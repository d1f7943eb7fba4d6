#pragma once
// Ce que l'impression attend de la publication web : les données d'un bulletin ou d'un relevé en
// XML, que les courriels passent par leur feuille de style. Sans elle, aucune donnée : le courriel
// ne porte que son en-tête.
#include <functional>

#include "platform/xml/XmlDocument.h"
#include "print/device/UtilitairesImpression.h"

namespace tvl {

struct WebPourImpression {
    // Écrivent sous la racine les données de l'élève courant, pour sa classe courante et la période.
    std::function<void(XmlElement racine, const TPeriodeImprimee&)> DonneesBulletin = [](XmlElement, const TPeriodeImprimee&) {};
    std::function<void(XmlElement racine, const TPeriodeImprimee&)> DonneesReleve = [](XmlElement, const TPeriodeImprimee&) {};
};
extern WebPourImpression WebImpression;

} // namespace tvl
