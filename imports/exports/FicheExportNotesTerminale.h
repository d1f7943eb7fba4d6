#pragma once
// The final-year marks export for the higher-education platform: the valid subject codes read from
// their reference file, the pupils of the classes ticked in the class chooser whose records are
// incomplete or complete on two tabs (a missing national number typed in place, an unlisted subject
// code replaced by a listed one in the base, a pupil left out of the export, the forced export that
// drops the unlisted subjects), then the file written beside its target and renamed over it, so that a refusal
// or a failure leaves the previous file whole. The rows are the results' store
// (tables/notes/LignesExportTerminale.h), read here as values.
#include <QDialog>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "tables/LignesTravail.h"
#include "tables/notes/LignesExportTerminale.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QTabWidget;

namespace tvl {

class TVyxStringList;

// The reference file of the subject codes and where it is looked for: the program's data folder,
// then beside the program.
constexpr char kFichierCodesMatieres[] = "CODES_MATIERES.DBF";
std::vector<std::string> DossiersCodesMatieres();
// The file found in those folders (its name compared without regard to case); empty when none.
std::string CheminCodesMatieres();

class TFicheExportNotesTerminale : public QDialog {
public:
    explicit TFicheExportNotesTerminale(QWidget* parent = nullptr);
    ~TFicheExportNotesTerminale() override;

    QLabel *LabelTitre = nullptr, *LabelClasse = nullptr, *PanelListe = nullptr;
    QTabWidget* OngletFiches = nullptr;
    TVyxStringList* ListeExport = nullptr;
    QCheckBox* CBForcerExport = nullptr;
    QPushButton *BtnClasses = nullptr, *BtnExporter = nullptr, *BtnFermer = nullptr;

    // 0 the incomplete records, 1 the complete ones.
    int OngletActif() const;
    // The rows the list shows, in its order.
    const std::vector<LigneTravail<LigneExportTerminale>>& Lignes() const { return lignes_; }
    // The file the export proposes: the default folder and "CANDISUP.Txt".
    std::string InitialiserDestination() const;

    void CliquerCellule(int colonne, int rang);
    void BtnClassesClick();
    void BtnExporterClick();
    // The user interrupted the computation at the dialog's creation: it closes with Cancel.
    bool CalculInterrompu() const { return interrompu_; }

protected:
    void done(int r) override;

private:
    void DeclarerColonnes();
    void Actualiser();
    void ActualiserTitres();
    void SaisirIdentifiant(const LigneTravail<LigneExportTerminale>& ligne, int rang);
    void ChangerCodeMatiere(const LigneTravail<LigneExportTerminale>& ligne);
    void ActualiserLabelClasse();
    bool Complete(const LigneExportTerminale& l) const;
    void MouvementSouris(int x, int y);

    std::vector<LigneTravail<LigneExportTerminale>> lignes_;
    std::set<uint32_t> developpes_; // header rows whose subjects are shown
    bool interrompu_ = false;
};

// The command: mode 1 on the extracted pupils, 0 on the final-year classes. False when the dialog
// did not open (no extracted pupil, no reference file or a damaged one), the message saying why.
bool OuvrirExportNotesTerminale(uint8_t mode);

void InitialiserFicheExportNotesTerminale();
void FinaliserFicheExportNotesTerminale();

} // namespace tvl
