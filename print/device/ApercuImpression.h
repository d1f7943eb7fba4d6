#pragma once
// L'aperçu des pages que le programme dessine lui-même, une page à la fois, et le déroulement des
// pages (ouverture du document, fin de page, fin du document) sur l'imprimante ou dans l'aperçu.
// Chaque bouton de l'aperçu ferme la fenêtre modale et laisse sa décision dans des drapeaux que la
// boucle d'impression lit après chaque affichage.
#include <QComboBox>
#include <QScrollArea>

#include "controls/VclPanel.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"
#include "print/device/CanvasDestination.h"

namespace tvl {

// La boucle d'impression continue (page suivante, ou la même page après un zoom).
extern bool ContinuerApercu;
// L'utilisateur a demandé l'impression réelle depuis l'aperçu.
extern bool ImpressionDemandee;
// La dernière action a changé le zoom : la page est à redessiner.
extern bool ZoomModifie;
// Les commandes du zoom sont cachées.
extern bool SansZoom;
// La position dans la liste des zooms, gardée d'une fenêtre à l'autre.
extern int32_t IndiceZoom;

class TFichePrevoir : public vcl::TForm {
public:
    TFichePrevoir();
    ~TFichePrevoir() override;

    TVyxPanel* PanelPrevoir;
    QScrollArea* ScrollBox1;
    TImageApercu* ImagePrevoir;
    QComboBox* BtnPercentage;
    vcl::TButton* BtnDiminuer;
    vcl::TButton* BtnGrandir;
    vcl::TButton* BtnSuivant;
    vcl::TButton* BtnTerminer;
    vcl::TButton* BtnLancerImpression;

    void FormResize();
    void BtnSuivant1Click();
    void BtnFermerClick();
    void BtnLancerImpression1Click();
    void BtnGrandirClick();
    void BtnDiminuerClick();
    void BtnPercentageChange(int index);

private:
    void Fermer();
    bool miseAJour_ = false;
};

// La fenêtre de l'aperçu en cours (nulle hors d'un aperçu).
extern TFichePrevoir* FichePrevoir;

void OuvrirApercu();
void FinDePage(bool derniere);
void TerminerDocument(bool normal);
void AfficherApercu(bool derniere);
void AfficherDernierApercu();

} // namespace tvl
