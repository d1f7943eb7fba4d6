#pragma once
// The printing sub-view of the transcript screen: which lines a transcript prints when the pupil
// has no mark in them (by annotation, without annotation, without test, coefficient zero, for
// services and sub-services), whether a line's common annotation is printed, and the button that
// starts the transcript printout. The options are the base's 17-byte block, changed whole through
// one command; they are shown but not changeable in consultation or for a connected teacher.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace tvl {

class TFicheImpressionReleve : public vcl::TForm {
public:
    explicit TFicheImpressionReleve(QWidget* owner = nullptr);
    ~TFicheImpressionReleve() override;

    QWidget* PanelImpressionReleve = nullptr;
    QLabel* PanelTitreImpression = nullptr;
    QGroupBox* GroupBoxServices = nullptr;
    QGroupBox* GroupBoxSousServices = nullptr;
    QGroupBox* GroupBoxAnnotations = nullptr;
    QGroupBox* GBCoefficientZero = nullptr;
    // By tag: 0 to 6 services, 7 to 13 sub-services, 14 and 15 coefficient zero.
    std::array<vcl::TCheckBox*, 16> Cases{};
    QRadioButton* RBAnnotation = nullptr;
    QRadioButton* RBSansAnnotation = nullptr;
    QPushButton* BtnImprimer = nullptr;

    // The options can be changed: modification mode and no teacher connected.
    static bool OptionsModifiables();
    void ActualiserTitre();
    void Disposer(int gauche, int largeur, int hauteur);
};

// The byte of the block a check box's tag stands for.
int OctetDeLEtiquette(int etiquette);
// The one mutator of the block: one command, the base marked modified once.
bool ModifierParametresImpressionReleve(const std::array<uint8_t, 17>& bloc);

// The sub-view's life in the transcript screen (host: the screen's panel).
extern bool VueImpressionReleveActive;
extern TFicheImpressionReleve* FicheImpressionReleve;
void ActiverVueImpressionReleve(QWidget* hote);
void DesactiverVueImpressionReleve();
void ActualiserTitreImpressionReleve();
// Registers the print view as the transcripts' print page.
void InscrireVueImpressionReleve();
// The host's size: the panel goes beside the docked pupil list.
void DisposerVueImpressionReleve(int largeur, int hauteur);
// The classes of the classes view and the pupils of the docked list, in selection order.
void LireSelectionVueImpressionReleve(std::vector<uint32_t>& classes, std::vector<uint32_t>& eleves);
// In the groups view: True, with the groups selected and the pupils picked in them; else False.
bool LireSelectionGroupesReleve(std::vector<uint32_t>& groupes, std::vector<uint32_t>& eleves);
// Set while a transcript screen is shown (declared with the printout too).
extern bool EcranReleveAffiche;

} // namespace tvl
