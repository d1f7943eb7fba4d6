#pragma once
// The printout of the unsettled follow-ups view: its unsettled absences and lateness, one line each,
// and with "Tout déployer" every follow-up action under its item (the sending and the answer with
// their dates, modes, staff members and persons, and the comment). Six title rows start every page:
// the page title with the kind and the period, a blank, the view's title, a blank and the two
// column-heading rows. An item whose actions fit on a page but not on the rest of this one starts
// the next page. Opened by the print command while the view is shown.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/vcl/Forms.h"
#include "print/engine/VclQrReport.h"
#include "schoollife/followup/ImpSuivis.h"

class QCheckBox;
class QGroupBox;

namespace tvl {

class TQRVCLImprimante;

// What the printout takes from the view when it opens.
struct SourceImpSuivisNonRegles {
    std::vector<uint32_t> Classes;
    PeriodeSuivis Periode;
    uint8_t Genre = 0;          // the view's kind: 0 all, 1 absences, 2 lateness, 3 meals
    std::string TexteGenre;     // the kind combo's text
    std::string TitreEcran;     // the view's title panel
    std::string Tri1, Tri2;     // the columns under the view's two sort cursors
    bool GrandEcran = false;    // the main window is wide: the short dates begin with their word
};
// The view as it is shown; an empty source when it is not. The view builds it
// (ListeSuivisNonRegles.cpp): the printout reads no screen.
SourceImpSuivisNonRegles SourceEcranSuivisNonRegles();

// The page's title rows.
constexpr uint32_t kTitresImpSuivisNonRegles = 6;

class TFicheImpSuivisNonRegles : public vcl::TForm {
public:
    explicit TFicheImpSuivisNonRegles(SourceImpSuivisNonRegles source, QWidget* owner = nullptr);
    ~TFicheImpSuivisNonRegles() override;

    TQRVCLImprimante* QRVCLImprimante1 = nullptr;
    TQRVCLReport QRVCLReport1;
    QGroupBox* GroupBoxOptions = nullptr;
    QCheckBox* ToutDeployer = nullptr;
    // What the last print or preview did.
    ResultatPassage DernierPassage;

    void FormShow();
    void FormClose();
    void QRVCLImprimante1InitialiserLesParametres();
    void QRVCLImprimante1ClickButton(uint32_t bouton);
    void QRVCLReport1DefinirColonne(TQRVCLBande*& bande);
    bool QRVCLReport1Lire(uint32_t ligne);
    // Buttons 1 (preview), 2 (print) and the PDF one; true when the report printed.
    bool Imprimer(bool apercu);

    // The rows into the row table (created by the caller), parPage a page.
    void ConstruireLignes(uint32_t parPage);
    const TLignesImpSuivis& Lignes() const { return lignes_; }
    TLignesImpSuivis& Lignes() { return lignes_; }

private:
    void AjouterTitres();
    void AjouterLigne(const LigneSuivi& s);

    SourceImpSuivisNonRegles source_;
    TLignesImpSuivis lignes_;
};

// The print command's answer while the unsettled view is shown, the form opened with the view's
// source (ListeSuivisNonRegles.cpp).
bool LancerImpSuivisNonRegles(bool requeteSeule);

void InitialiserImpSuivisNonRegles();
void FinaliserImpSuivisNonRegles();

} // namespace tvl
