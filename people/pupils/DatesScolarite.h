#pragma once
// Le petit calendrier où la scolarité de l'élève choisit ses dates d'entrée et de sortie. Il vit
// dans l'impression, au-dessus de cette couche, qui le pose à son démarrage.
#include <cstdint>
#include <functional>
#include <string>

namespace tvl {

struct ChoixDatePourScolarite {
    // Le calendrier modal titré, ouvert au point de l'écran (x, y), sur la date donnée, borné par les
    // dates (0 : sans borne) ; le mode 0 offre « Aucune date », qui rend 0. Vrai validé, la date
    // alors changée ; faux, elle reste. Non posé : rien n'est choisi.
    std::function<bool(const std::string& titre, int x, int y, double& date, double dateMin, double dateMax,
                       int32_t mode)>
        ChoisirDate = [](const std::string&, int, int, double&, double, double, int32_t) { return false; };
};
extern ChoixDatePourScolarite ChoixDateScolarite;

void FinaliserDatesScolarite();

} // namespace tvl
