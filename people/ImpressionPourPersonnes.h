#pragma once
// Ce que les écrans des personnes demandent aux fenêtres de l'impression ; posé par elles à leur
// démarrage.
#include <cstdint>
#include <functional>
#include <string>

namespace tvl {

struct ImpressionPourPersonnes {
    // Le calendrier modal titré, ouvert au point de l'écran (x, y), sur la date donnée, borné par les
    // dates (0 : sans borne) ; le mode 0 offre « Aucune date », qui rend 0. Vrai validé, la date
    // alors changée ; faux, elle reste. Non posé : rien n'est choisi.
    std::function<bool(const std::string& titre, int x, int y, double& date, double dateMin, double dateMax,
                       int32_t mode)>
        ChoisirDate = [](const std::string&, int, int, double&, double, double, int32_t) { return false; };
};
extern ImpressionPourPersonnes ImpressionPersonnes;

} // namespace tvl
