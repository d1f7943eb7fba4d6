#pragma once
// The wait window of long imports: a text, an optional gauge, an optional trace and an interruption button.
#include "controls/Patience.h"

namespace tvl {

class TFichePatience : public TFenetreAttente {
public:
    TFichePatience();
    TVyxPanel* PanelFond;
    TVyxPanel* PanelTexte;
    TVyxPanel* PanelTrace;
    vcl::TMemo* Memo1;
    TVyxPanel* PanelGauge;
    vcl::TProgressBar* Gauge;
    TVyxPanel* PanelPourcent;
    TVyxPanel* PanelBouton;
    vcl::TButton* BtnInterrompre;

    bool Interrompu = false;
    bool Termine = false;
    bool RecentEnPremier = false;
    int32_t Position = 0;
    int32_t Maximum = 100;

    void DefinirTexte(const std::string& texte);
    void DefinirPosition(int32_t n);
    void DefinirPourcentage(int32_t p);
    void AjouterTrace(const std::string& texte);
    // Waits, messages dispatched, until the user closes with the button.
    void Terminer();
    void InterrompreClick();
    void Dimensionner();
};

TFichePatience* CreerFichePatience(const std::string& titre, const std::string& texte, bool avecJauge, bool interruptible,
                                   bool avecTrace, bool traceRecentEnPremier);

} // namespace tvl
