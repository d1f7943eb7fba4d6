#pragma once
// The annual review printout: the review of the pupil appraisal screen's all-services entry, for the
// pupil shown or for every pupil of its list, each on pages of his own, with his absences by period
// and his guidance wishes when asked. The print command opens it while the review is shown.
#include <cstdint>
#include <string>

#include "platform/vcl/Forms.h"
#include "print/engine/VclQrReport.h"
#include "recordstore/Stockage.h"

class QCheckBox;
class QGroupBox;

namespace tvl {

class TQRVCLImprimante;
class SourceBilanAnnuelImp;

// Set while the line document is built (the screen is moved from pupil to pupil meanwhile).
extern bool ImpressionBilanAnnuelEnCours;

class TFicheImpBilanAnnuel : public vcl::TForm {
public:
    explicit TFicheImpBilanAnnuel(QWidget* owner = nullptr);
    ~TFicheImpBilanAnnuel() override;

    TQRVCLImprimante* QRVCLImprimante1 = nullptr;
    TQRVCLReport QRVCLReport1;
    QGroupBox* GroupBoxContenu = nullptr;
    QCheckBox* CheckBoxAvecAbsences = nullptr;
    QCheckBox* CheckBoxAvecOrientations = nullptr;
    bool BAvecAbsences = true;
    bool BAvecOrientations = true;

    void FormShow();
    void FormClose();
    void CheckBoxAvecAbsencesClick();
    void CheckBoxAvecOrientationsClick();
    void QRVCLImprimante1InitialiserLesParametres();
    void QRVCLImprimante1ClickButton(uint32_t bouton);
    void QRVCLReport1DefinirColonne(TQRVCLBande*& bande);
    bool QRVCLReport1Lire(uint32_t ligne);
    // Buttons 1 (preview) and 2 (print); true when the report says it printed.
    bool Imprimer(bool apercu);

    // What the last run built and on how many rows a page (for the tests: the document is freed).
    uint32_t LignesConstruites = 0;
    uint32_t LignesParPage = 0;

private:
    void ChargerOptionsImpBilanAnnuel();
    void ConstruireImpressionBilanAnnuel();
    void Peindre(int colonne, TQRVCLBande& b, int32_t ligne, vcl::TCanvas& c);
    TTableStockage* lignes_ = nullptr;
    uint8_t options_ = 0;
};

// The print command while the annual review is shown: with requeteSeule only whether there is a
// printout; otherwise the form is opened (or why not said). False when the review is not shown.
bool LancerImpressionBilanAnnuel(bool requeteSeule);

void InitialiserImpBilanAnnuel();
void FinaliserImpBilanAnnuel();

} // namespace tvl
