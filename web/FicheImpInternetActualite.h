#pragma once
// The printout window of one news item, opened from the news page: five character styles set on
// the panel with a live sample, kept with the printout's options.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <cstdint>
#include <optional>
#include <string>

#include "controls/VclBtns.h"
#include "controls/VclPanel.h"
#include "platform/vcl/Forms.h"
#include "print/engine/VclQrReport.h"
#include "print/panel/SqueletteImpression.h"
#include "web/ImpInternetActualite.h"

namespace tvl {

class TQRVCLImprimante;

// A staging row: only the first of the page is drawn, over the whole page.
struct LigneImpInternetActualite {
    uint32_t Numero;
};

class TFicheImpListeInformationsDiverses : public vcl::TForm {
public:
    explicit TFicheImpListeInformationsDiverses(uint32_t ident, QWidget* owner = nullptr);
    ~TFicheImpListeInformationsDiverses() override;

    // Set at creation when there is nothing to print: the print command says it instead of opening.
    std::string Erreur;
    // The item chosen on the news screen, 0 for none.
    uint32_t Ident = 0;

    TQRVCLImprimante* QRVCLImprimante1 = nullptr;
    TQRVCLReport QRVCLReport1;
    QGroupBox* GroupBoxStyles = nullptr;
    QLabel* LabelChoisissezLeStyle = nullptr;
    QComboBox* ComboBoxStyle = nullptr;
    QLabel* LabelCaracteristiqueDuStyle = nullptr;
    QComboBox* ComboBoxFontTitre = nullptr;
    QComboBox* ComboTailleTitre = nullptr;
    TVyxPanel* PanelCouleurTitre = nullptr;
    TVyxSpeedButton* BtnGrasTitre = nullptr;
    TVyxSpeedButton* BtnItaliqueTitre = nullptr;
    TVyxSpeedButton* BtnSouligneTitre = nullptr;
    TVyxSpeedButton* BtnAlignGaucheTitre = nullptr;
    TVyxSpeedButton* BtnAlignCentretitre = nullptr;
    TVyxSpeedButton* BtnAlignDroiteTitre = nullptr;
    QPushButton* ButtonValeurParDefaut = nullptr;
    QLabel* LabelTestTitre = nullptr;
    QLabel* LabelTestCorps = nullptr;
    QLabel* LabelTestSignataire = nullptr;
    QLabel* LabelTestTitreReponse = nullptr;
    QCheckBox* CheckBoxReponse = nullptr;

    StylesImpInformation Styles = StylesImpInformationParDefaut();
    size_t StyleCourant = 0;
    // The item read for the pass under way, and what the last pass did (for the tests).
    std::optional<InformationDiverseLue> Information;
    DispositionImpInformation DernierePage;
    ResultatPassage DernierPassage;

    void FormShow();
    void FormClose();
    void QRVCLImprimante1InitialiserLesParametres();
    void QRVCLImprimante1ClickButton(uint32_t bouton);
    void QRVCLReport1DefinirColonne(TQRVCLBande*& bande);
    bool QRVCLReport1Lire(uint32_t ligne);
    bool Imprimer(bool apercu);

    void ChargerStylesImpInformation();
    void SauverStylesImpInformation();
    void InitialiserControlesStyles();
    void AppliquerStylesApercu();
    void ComboBoxStyleChange();
    void ComboBoxFontChange();
    void ComboTailleTitreChange();
    void PanelCouleurTitreClick(vcl::TObject* sender);
    void BtnStyleClick(TVyxSpeedButton* bouton);
    void BtnAlignmentClick(TVyxSpeedButton* bouton);
    void ButtonValeurParDefautClick();

private:
    void ConstruireStyles();
    void AfficherStyle();
    void DessinerPageInformation(TQRVCLBande& b, int32_t ligne, const TEtatLigne& etat, vcl::TCanvas& c, vcl::TRect& rect);
    uint32_t lignesParPage_ = 0;
    TLignesImpression<LigneImpInternetActualite> lignes_;
};

// The window open now, for the tests; null otherwise.
TFicheImpListeInformationsDiverses* FicheImpInternetActualiteOuverte();

// Opens the window for the item of that ident (0: none selected, the printout has no row).
void OuvrirImpInternetActualite(uint32_t ident);

void InitialiserImpInternetActualite();
void FinaliserImpInternetActualite();

} // namespace tvl
