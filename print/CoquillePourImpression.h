#pragma once
// Ce que l'impression demande à la coquille : la destination du dessin de la fiche des ressources
// partagées, posée par la coquille à son démarrage. Par défaut, une destination propre à
// l'impression ; les essais peuvent en installer une autre.
#include <QImage>
#include <functional>

#include "print/device/CanvasDestination.h"

namespace tvl {

struct CoquillePourImpression {
    // La destination du dessin des pages ; par défaut, celle de l'impression.
    std::function<TVyxCanvasDestination&()> Destination = []() -> TVyxCanvasDestination& {
        static TVyxCanvasDestination propre;
        return propre;
    };
    // Les images du programme que montrent les colonnes d'envoi par courrier et par SMS ; par
    // d�faut aucune, la cellule reste vide.
    std::function<QImage()> ImageCourrier = [] { return QImage(); };
    std::function<QImage()> ImageSms = [] { return QImage(); };
    // L'image d'un service co-enseign� (colonne du professeur des services) ; par d�faut aucune.
    std::function<QImage()> ImageCoEnseignement = [] { return QImage(); };
};
extern CoquillePourImpression CoquilleImpression;

} // namespace tvl
