#pragma once
// The option page of the news tab: the five character styles the web site shows its news with
// (titles, body, signatory, answer title, answer text), each a font, size, colour, bold, italic and
// underline and an alignment, with a preview of the five together. Every change is written at once.
#include <QComboBox>
#include <array>
#include <cstdint>

#include "controls/VclBtns.h"
#include "controls/VclPanel.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"

namespace tvl {

constexpr int kNombreStylesActualites = 5;
// The answer text: its alignment is not the user's to choose.
constexpr int kStyleTexteReponseActualites = 4;

// The fonts a style may take, in list order.
std::array<const char*, 9> PolicesStylesActualites();
// The size list: the sizes of the options tree, in order.
void RemplirTaillesPolice(QComboBox* liste);
// The entry of the list that a stored text selects: its row, compared without case; the first row
// when none matches.
int LigneListeStyleActualites(const QComboBox* liste, const std::string& texte);

class TFicheInternetStyleCaractere : public vcl::TForm {
public:
    explicit TFicheInternetStyleCaractere(QWidget* owner = nullptr);
    ~TFicheInternetStyleCaractere() override;

    TVyxPanel* PanelPrincipal;
    vcl::TLabel* LabelChoisissezLeStyle;
    QComboBox* ComboBoxStyle;
    vcl::TLabel* LabelCaracteristiqueDuStyle;
    TVyxPanel* PanelMenu;
    QComboBox* ComboBoxfontTitre;
    QComboBox* ComboTailleTitre;
    TVyxPanel* PanelCouleurTitre;
    TVyxSpeedButton* BtnGrasTitre;
    TVyxSpeedButton* BtnItaliqueTitre;
    TVyxSpeedButton* BtnSouligneTitre;
    TVyxSpeedButton* BtnAlignGaucheTitre;
    TVyxSpeedButton* BtnAlignCentretitre;
    TVyxSpeedButton* BtnAlignDroiteTitre;
    vcl::TButton* ButtonValeurParDefaut;
    vcl::TLabel* LabelPrevisualisation;
    TVyxPanel* PanelPourContourBlanc;
    TVyxPanel* PanelTest;
    vcl::TLabel* LabelTestTitre;
    vcl::TLabel* LabelTestCorps;
    vcl::TLabel* LabelTestSignataire;
    vcl::TLabel* LabelTestTitreReponse;
    vcl::TLabel* LabelReponse;

    // The preview labels by style number.
    std::array<vcl::TLabel*, kNombreStylesActualites> LabelsTest() const;

    void FormShow();
    void ComboBoxStyleChange();
    void ComboBoxfontChange();
    void ComboTailleTitreChange();
    void PanelCouleurTitreClick(vcl::TObject* sender);
    void BtnStyleClick(TVyxSpeedButton* bouton);
    void BtnAlignmentClick(TVyxSpeedButton* bouton);
    void ButtonValeurParDefautClick();

private:
    void ChargerStyle();
    void Previsualiser();
    void MettreAJourCaracteristique();
    void DisposerApercu();
};

extern TFicheInternetStyleCaractere* FicheInternetStyleCaractere;
// The node of the style selected in the list (0 when none).
uint32_t StyleCourantActualites();
void FinaliserInternetStyleCaractere();

} // namespace tvl
