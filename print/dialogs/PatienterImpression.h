#pragma once
// La fenêtre d'attente des longues impressions (et sa jumelle de l'envoi des SMS) : une image, un
// texte ou une jauge, et un bouton "Interrompre". Le travail tourne sur le fil de l'interface dans
// l'appel qui montre la fenêtre ; les autres fenêtres sont désactivées pendant ce temps et réactivées
// sur tous les chemins, exceptions comprises. L'interruption ne fait que noter la confirmation de
// l'utilisateur : le travail la lit entre ses éléments.
#include <functional>
#include <string>

#include "controls/CommunicationPourEcrans.h"
#include "controls/GraphPan.h"
#include "controls/Patience.h"
#include "print/dialogs/Jauge.h"

namespace tvl {

class TPatienterImp : public TFenetreAttente {
public:
    TPatienterImp(QWidget* owner, const std::string& texte);
    ~TPatienterImp() override;

    TVyxPanel* Panel1;
    vcl::TImage* Image1;
    TGraphicPanel* Texte;
    vcl::TButton* Interrompre;
    TVyxPanel* PanelJauge;
    vcl::TLabel* LabelGeneration;
    TJauge* Jauge;
    bool Interrompu = false;

    void InterrompreClick();

protected:
    // Ce que la jumelle change : les textes et ce que fait une interruption confirmée.
    struct Textes {
        std::string interrompre, generation, question;
    };
    TPatienterImp(QWidget* owner, const std::string& texte, const Textes& textes);
    virtual void Interrompue() {}

private:
    void Construire(const std::string& texte, const Textes& textes);
    std::string question_;
};

class TPatienceInterruption : public TPatienterImp {
public:
    TPatienceInterruption(QWidget* owner, const std::string& texte);

protected:
    void Interrompue() override { CommunicationEcrans.CouperConnexionSms(); }
};

// La fenêtre montrée par ExecuterAvecFenetrePatienter (nulle hors d'une exécution) : les travaux y
// font avancer la jauge et y lisent Interrompu.
extern TPatienterImp* PatienterImp;

using TProcFenetrePatienter = std::function<void(const std::string& texte, const std::function<void()>& traitement,
                                                 bool avecJauge, bool avecInterrompre)>;
// Remplaçables ; vides jusqu'au premier appel, qui y met la fenêtre.
extern TProcFenetrePatienter ProcExecuterAvecFenetrePatienter;
extern TProcFenetrePatienter ProcExecuterMethodeAvecFenetrePatienter;

void ExecuterAvecFenetrePatienter(const std::string& texte, const std::function<void()>& traitement, bool avecJauge,
                                  bool avecInterrompre);
void ExecuterMethodeAvecFenetrePatienter(const std::string& texte, bool avecJauge, bool avecInterrompre,
                                         const std::function<void()>& traitement);
void ExecuterAvecFenetrePatienceInterruption(const std::string& texte, const std::function<void()>& traitement,
                                             bool avecJauge, bool avecInterrompre);
// La fenêtre de l'exécution de TPatienceInterruption en cours (nulle sinon).
extern TPatienceInterruption* PatienceInterruption;

} // namespace tvl
