#pragma once
// The printout of the follow-ups per pupil: each pupil's absences, lateness and missed meals of the
// period, settled or not (a settled one marked in the last column), with "Tout déployer" their
// follow-up actions under them; either one table per pupil under his name, or one table whose item
// lines start with the pupil's name. Every page starts with its titles (the page title, the class,
// the pupil's name continued, the two column-heading rows). Opened by the print command while the
// per-pupil view is shown, for the view's chosen pupils, the pupil-selection panel's or every class's;
// the batch of documents per pupil builds it with its own constructor and prints one pupil a call.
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

// One group of pupils printed under one class title.
struct GroupeImpSuivisParEleve {
    std::string Classe;
    std::vector<uint32_t> Eleves;
};

// What the printout takes from the view when it opens.
struct SourceImpSuivisParEleve {
    std::vector<uint32_t> Selection;              // the view's chosen pupils
    std::vector<uint32_t> Extraction;             // the pupil-selection panel's rows, in its order
    std::vector<GroupeImpSuivisParEleve> Classes; // every class of the class combo, its pupils by name
    std::string Classe;                           // the class combo's class; empty for all of them
    PeriodeSuivis Periode;
    uint8_t Genre = 0;                            // 0 all, 1 absences, 2 lateness, 3 meals
    std::string TexteGenre;                       // the kind combo's text
};
// The view as it is shown; without it, every class over the school-life period. The view builds it
// (ListeSuivisParEleve.cpp): the printout reads no screen.
SourceImpSuivisParEleve SourceEcranSuivisParEleve();
// The batch's pupils as they are chosen when it prints: the chosen ones and the pupil-selection
// panel's rows (ListeSuivisParEleve.cpp).
SourceImpSuivisParEleve SourceLotSuivisParEleve();
// Every class of the class combo after its "all", with its pupils over the period by name.
std::vector<GroupeImpSuivisParEleve> ClassesImpSuivisParEleve(PeriodeSuivis periode);
// The pupils there is something to print for: with a class chosen, the pupils of the base with a
// fact of the kind over the period; with all classes, the pupil-selection panel's rows.
uint32_t CompterElevesImpSuivisParEleve(const SourceImpSuivisParEleve& source);

// Print modes of the panel: 0 the print command's form, 1 embedded, 2 silent batch.
constexpr uint8_t kModeImpSuivisEcran = 0, kModeImpSuivisInclus = 1, kModeImpSuivisLot = 2;

class TFicheImpSuivisParEleve : public vcl::TForm {
public:
    // The print command's form; Erreur says why it does not open.
    explicit TFicheImpSuivisParEleve(SourceImpSuivisParEleve source, QWidget* owner = nullptr);
    // The batch's form: embedded (1) or silent (2); selectionDemandee prints the chosen pupils rather
    // than the pupil-selection panel's rows, both as `lot` gives them at each print. One table per
    // pupil, whatever the option.
    TFicheImpSuivisParEleve(QWidget* owner, uint8_t mode, bool selectionDemandee,
                            std::function<SourceImpSuivisParEleve()> lot = SourceLotSuivisParEleve);
    ~TFicheImpSuivisParEleve() override;

    TQRVCLImprimante* QRVCLImprimante1 = nullptr;
    TQRVCLReport QRVCLReport1;
    QGroupBox* GroupBoxOption = nullptr;
    QCheckBox* ToutDeployer = nullptr;
    QCheckBox* UnTableauParEleve = nullptr;
    std::string Erreur;
    ResultatPassage DernierPassage;
    // The period gathered; the batch may set its own.
    PeriodeSuivis Periode;

    void FormShow();
    void FormClose();
    void QRVCLImprimante1InitialiserLesParametres();
    void QRVCLImprimante1ClickButton(uint32_t bouton);
    void QRVCLReport1DefinirColonne(TQRVCLBande*& bande);
    bool QRVCLReport1Lire(uint32_t ligne);
    bool Imprimer(bool apercu) { return Imprimer(apercu ? 1u : 2u, 0); }
    // Bouton 1 preview, 2 print (6 the PDF), 3 close; for that pupil, or (0) for the panel's choice.
    // True when the pages were prepared; in batch mode nothing is shown.
    bool Imprimer(uint32_t bouton, uint32_t eleve);

    // The batch's choice between its chosen pupils (true) and the panel's rows, read at each print.
    void DefinirSelectionDemandee(bool selection) { selectionDemandee_ = selection; }
    // The rows into the row table (created by the caller), parPage a page.
    void ConstruireLignes(uint32_t parPage);
    const TLignesImpSuivis& Lignes() const { return lignes_; }
    TLignesImpSuivis& Lignes() { return lignes_; }
    uint8_t Mode() const { return mode_; }

private:
    void Construire();
    void ChargerOptions();
    void SauverOptions();
    std::vector<LigneSuivi> LignesEleves(const std::vector<uint32_t>& eleves) const;
    void AjouterTableau(const std::vector<LigneSuivi>& lignes, uint32_t eleve, uint32_t parPage);
    void AjouterTitresPage(bool suite);
    void AjouterLigne(const LigneSuivi& s);
    bool UnTableau() const;
    uint32_t TitresPage() const;

    SourceImpSuivisParEleve source_;
    std::function<SourceImpSuivisParEleve()> lot_;
    TLignesImpSuivis lignes_;
    uint8_t mode_ = kModeImpSuivisEcran;
    bool selectionDemandee_ = false;
    uint32_t eleve_ = 0;
    // what the rows being added stand under
    std::string classe_;
    uint32_t eleveTableau_ = 0;
};

// The print command's answer while the per-pupil view is shown, the form opened with the view's
// source (ListeSuivisParEleve.cpp).
bool LancerImpSuivisParEleve(bool requeteSeule);

void InitialiserImpSuivisParEleve();
void FinaliserImpSuivisParEleve();

} // namespace tvl
