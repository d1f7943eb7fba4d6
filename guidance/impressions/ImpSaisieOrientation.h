#pragma once
// The guidance sheet printout (options "impOrientationSaisieOrientation"), opened by the print
// command while the guidance entry screen is shown: for each chosen pupil the complete sheet, the
// families' request form of the first or second step, or the list of the orientations offered after
// the pupil's level; the list may also follow each request form. The documents per pupil build it
// hidden and drive it pupil by pupil through ImprimerOrientation.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "guidance/impressions/LignesImpSaisieOrientation.h"
#include "platform/vcl/Forms.h"
#include "print/engine/VclQrReport.h"
#include "print/panel/SqueletteImpression.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace tvl {

class TQRVCLImprimante;
class TQRVCLBande;
struct TEtatLigne;

// The pupils the printout may take: those selected, and those of the selected classes; from the
// pupils' own list the selection prints in its order.
struct DemandeImpSaisieOrientation {
    std::vector<uint32_t> Selection;
    std::vector<uint32_t> Extraction;
    bool OrdreSelection = false;
};
// The pupils printed, in order: `eleve` alone when given; else the selection (in its own order when
// the request says so) or, with `classes`, every pupil asked, ordered by class name then pupil name.
std::vector<uint32_t> ElevesImpSaisieOrientation(const DemandeImpSaisieOrientation& demande, bool classes, uint32_t eleve);

class TFicheImpOrientationSaisieOrientation : public vcl::TForm {
public:
    explicit TFicheImpOrientationSaisieOrientation(DemandeImpSaisieOrientation demande, QWidget* owner = nullptr);
    // The documents per pupil's constructor: mode 1 embedded (its settings only), 2 silent; `lot`
    // gives the pupils at each run.
    TFicheImpOrientationSaisieOrientation(QWidget* owner, uint8_t mode, std::function<DemandeImpSaisieOrientation()> lot);
    ~TFicheImpOrientationSaisieOrientation() override;

    TQRVCLImprimante* QRVCLImprimante1 = nullptr;
    TQRVCLReport QRVCLReport1;
    QGroupBox* RessourceAImprimer = nullptr;
    QRadioButton* SelectionEleves = nullptr;
    QRadioButton* SelectionClasse = nullptr;
    QGroupBox* GroupBoxOption = nullptr;
    QRadioButton* PremiereDemande = nullptr;
    QRadioButton* DeuxiemeDemande = nullptr;
    QCheckBox* ListeDesOrientationsIntercalees = nullptr;
    QGroupBox* GroupBoxSignataire = nullptr;
    QCheckBox* CheckBoxSignataire = nullptr;
    QLineEdit* EditSignataire = nullptr;
    QLabel* LabelModeImpression = nullptr;
    QComboBox* ComboBoxModeImpression = nullptr;

    DemandeImpSaisieOrientation Demande;
    OptionsImpSaisieOrientation Options;
    bool OptSelectionEleves = true;
    // Outside the normal mode: true prints the selected pupils; the documents per pupil set it.
    bool ImprimerSelection = true;
    ResultatPassage DernierPassage;

    void FormShow();
    void FormClose();
    void ComboBoxModeImpressionChange();
    void QRVCLImprimante1InitialiserLesParametres();
    void QRVCLImprimante1ClickButton(uint32_t bouton);
    void QRVCLReport1DefinirColonne(TQRVCLBande*& bande);
    bool QRVCLReport1Lire(uint32_t ligne);
    bool Imprimer(bool apercu) { return ImprimerOrientation(apercu ? 1 : 2, 0); }
    // The whole print action: 1 preview, 2 print, 3 close; `eleve` one pupil or 0. True when pages
    // were prepared.
    bool ImprimerOrientation(uint32_t bouton, uint32_t eleve);

private:
    void Construire();
    void ChargerOptions();
    void MontrerOptions();
    void Remplir(uint32_t parPage);
    void Dessiner(TQRVCLBande& b, int32_t ligne, vcl::TCanvas& c);
    TLignesImpression<LigneImpSaisieOrientation> lignes_;
    uint32_t eleve_ = 0;
    int hautOptions_ = -1; // the top of the form's options on the panel's layout tab
    std::function<DemandeImpSaisieOrientation()> lot_;
};

// Closes the form left open when the program stops.
void FinaliserImpSaisieOrientation();

} // namespace tvl
