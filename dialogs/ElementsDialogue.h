#pragma once
// Ce que les fenêtres de choix partagent : les boutons qui répondent au clavier et l'image d'une coche.
#include <QColor>
#include <QImage>
#include <QWidget>
#include <cstdint>

#include "platform/vcl/StdCtrls.h"

namespace tvl {

// Entrée clique le bouton quand il est le bouton par défaut ; Échap clique le bouton d'annulation.
class TBoutonDialogue : public vcl::TButton {
public:
    TBoutonDialogue(QWidget* parent, bool annulation) : vcl::TButton(parent), annulation_(annulation) {}
    bool DialogKey(uint16_t key, vcl::TShiftState etat) override;
    // Le bouton d'annulation cesse de l'être (Échap ne le clique plus) le temps d'une saisie en place.
    bool AnnulationActive() const { return annulation_ && !annulationSuspendue_; }
    void SuspendreAnnulation(bool suspendre) { annulationSuspendue_ = suspendre; }

private:
    bool annulation_;
    bool annulationSuspendue_ = false;
};

// Une coche de ce trait dans un carré transparent de ce côté.
QImage DessinerImageCoche(QColor trait, int cote);
// Le cadenas rouge de ce qui est verrouillé, dessiné à cette taille d'après son dessin de 12 × 14.
QImage DessinerCadenasRouge(int largeur, int hauteur);

} // namespace tvl
