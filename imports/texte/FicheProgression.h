#pragma once
// The progress window of the import and export assistants: one bar, its caption, and an Arrêter
// button that asks the running import to stop (the run then brings the base back as it was).
// One window at most is open; three routines open it, advance it and close it.
#include <QPointer>
#include <cstdint>
#include <string>

#include "controls/EcranPatience.h"

namespace tvl {

class TFicheProgression : public TFichePatience {
public:
    TFicheProgression(QWidget* proprietaire, const std::string& titre);
    // The caption's width plus 16 pixels, when wider than the window: a window never shrinks.
    void Elargir();
    void ChangerTitre(const std::string& titre);
    // as designed: 315 pixels wide before any caption widens it
    int32_t LargeurAtteinte = 315;
    QPointer<QWidget> Proprietaire;
};

void OuvrirFicheProgression(QWidget* proprietaire, const std::string& titre);
// titre nullptr: the caption stays. Without an open window, creer opens one over the main form.
void AvancerFicheProgression(const std::string* titre, int32_t position, int32_t maximum, bool creer);
void FermerFicheProgression();
TFicheProgression* FicheProgressionOuverte();
// True once Arrêter was pressed in the open window (pending clicks are handled first).
bool ArretFicheProgressionDemande();

} // namespace tvl
