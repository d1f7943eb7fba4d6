#pragma once
// The class-services container: two sub-views chosen by two buttons, the list of the class's
// services (1) and the coefficient sets (2), docked in the services tab while it lists by class.
#include <QWidget>

#include "controls/VclBtns.h"
#include "controls/VclPanel.h"
#include "platform/vcl/Forms.h"

namespace tvl {

class TFicheAffichageDonneesServiceClasse : public vcl::TForm {
public:
    explicit TFicheAffichageDonneesServiceClasse(QWidget* owner = nullptr);
    ~TFicheAffichageDonneesServiceClasse() override;

    TVyxPanel* PanelDonneesServiceClasse;
    TVyxPanel* PanelBoutonsDonneesServiceClasse;
    TVyxSpeedButton* BtnAfficherServiceClasse;
    TVyxSpeedButton* BtnAfficherJeuxCoeff;

    void BtnAfficherClick(TVyxSpeedButton* bouton);
};

extern TFicheAffichageDonneesServiceClasse* FicheAffichageDonneesServiceClasse;

void InitialiserSousVuesServiceClasse();
void OuvrirDonneesServiceClasse(QWidget* hote);
void FermerDonneesServiceClasse();
void AfficherSousVueServiceClasse(int sousVue);
void RafraichirDonneesServiceClasse();
void RedimensionnerDonneesServiceClasse();
void DesactiverSousVuesServiceClasse();
// The sub-view shown (0 none, 1 the services, 2 the coefficient sets).
int SousVueServiceClasse();

void InitialiserDonneesServiceClasse();
void FinaliserDonneesServiceClasse();

} // namespace tvl
