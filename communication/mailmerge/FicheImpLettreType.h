#pragma once
// The printing of letter templates as delivered, merge fields unfilled: the templates selected in
// the templates' list or all those it lists, a number of copies, on the chosen printer, with the
// templates' preview. One print job for the whole run, each letter from a new page.
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QRadioButton;

namespace tvl {

class TTvlCourrier;
class TVyxPanel;

class TFicheImpLettreType : public vcl::TForm {
public:
    TFicheImpLettreType();
    ~TFicheImpLettreType() override;

    std::unique_ptr<TTvlCourrier> Courrier;
    std::vector<uint32_t> LettresSelectionnees;  // ascending, without repetition
    std::vector<uint32_t> ToutesLettres;
    size_t NombreSelectionnees = 0;

    QGroupBox* GroupBoxChoixEleve;
    QRadioButton* RdBtnSelection;
    QRadioButton* RdBtnTous;
    TVyxPanel* Panel1;
    QLabel* LabelNCopie;
    QComboBox* ComboBoxNCopie;
    QLabel* LabelImprimante;
    QLabel* LabelNomImprimante;
    vcl::TButton* BtnConfigurer;
    vcl::TButton* BtnFermer;
    vcl::TButton* BtnApercu;
    vcl::TButton* BtnImprimer;

    // The templates the run prints: the selected ones when that choice is on, else all.
    const std::vector<uint32_t>& LettresChoisies() const;
    void AfficherChoix();
    void BtnApercuClick();
    void BtnConfigurerClick();
    void BtnImprimerClick();
    void FormClose();
    // Loads each chosen template from the originals and adds it, copies times, to one print job; a
    // template that does not load is skipped. False when the printer failed the job.
    bool ImprimerLettresTypesChoisies();

private:
    void AfficherNomImprimante();
};

// Shows the dialog modally over copies of both lists; true when it closed with "Imprimer" (the
// printing then done).
bool LancerImpressionLettresTypes(std::span<const uint32_t> selectionnees, std::span<const uint32_t> toutes);

} // namespace tvl
