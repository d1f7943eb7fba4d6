#pragma once
// Ce que l'impression demande Ã  la coquille : la destination du dessin de la fiche des ressources
// partagÃ©es, posÃ©e par la coquille Ã  son dÃ©marrage. Par dÃ©faut, une destination propre Ã 
// l'impression ; les essais peuvent en installer une autre.
#include <QImage>
#include <functional>
#include <string>

#include "print/device/CanvasDestination.h"

namespace tvl {

struct CoquillePourImpression {
    // La destination du dessin des pages ; par dÃ©faut, celle de l'impression.
    std::function<TVyxCanvasDestination&()> Destination = []() -> TVyxCanvasDestination& {
        static TVyxCanvasDestination propre;
        return propre;
    };
    // Les images du programme que montrent les colonnes d'envoi par courrier et par SMS ; par
    // défaut aucune, la cellule reste vide.
    std::function<QImage()> ImageCourrier = [] { return QImage(); };
    std::function<QImage()> ImageSms = [] { return QImage(); };
    // L'image d'un service co-enseigné (colonne du professeur des services) ; par défaut aucune.
    std::function<QImage()> ImageCoEnseignement = [] { return QImage(); };
    // Une image de la fiche des ressources partagées par son nom ("Trombonne", "Info"...) ; par
    // défaut aucune.
    std::function<QImage(const std::string& nom)> ImagePartagee = [](const std::string&) { return QImage(); };
};
extern CoquillePourImpression CoquilleImpression;

} // namespace tvl
