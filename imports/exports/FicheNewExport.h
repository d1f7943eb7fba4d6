#pragma once
// The export assistant: the kind of records, the fields moved into the file and ordered, the
// format and its options, a preview of the first lines, the choices saved to and reloaded from a
// format file, then the export to a file; or, in copy mode, the columns of the resource list shown
// copied to the clipboard without a dialog.
#include <QDialog>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "imports/texte/VclImportExport.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace tvl {

class TDonneeImportExport;
class TChampImportExport;

// Entry modes: the dialog, or the copy of the list shown to the clipboard.
constexpr uint8_t kModeExportDialogue = 0;
constexpr uint8_t kModeExportCopie = 2;

class TFicheNewExport : public QDialog {
public:
    explicit TFicheNewExport(QWidget* parent = nullptr);
    ~TFicheNewExport() override;

    void Initialiser(uint8_t mode);
    // The kind of the selected item, nullptr when none.
    TDonneeImportExport* ExportChoisi() const;
    // destination 0 the file, 1 the preview, 2 the clipboard; false when nothing was written.
    bool Exporter(uint8_t destination, int32_t limite);
    void Previsualiser();
    bool SpecifierDestination();
    void BtnExporterClick();
    bool FormatModifie() const { return modifie_; }
    const std::string& NomFichierExport() const { return nomFichierExport_; }
    const std::string& NomFichierFormat() const { return nomFichierFormat_; }
    // The preview's lines, header first when asked.
    const std::vector<std::string>& LignesApercu() const { return apercu_; }

    QComboBox* CBTypeDonnees = nullptr;
    QListWidget* ListeDisponibles = nullptr;
    QListWidget* ListeAExporter = nullptr;
    QListWidget* AffListe = nullptr;
    QPushButton *BtnAjouterChamps = nullptr, *BtnSupprimerChamps = nullptr, *BtnTous = nullptr, *BtnAucun = nullptr,
                *BtnUp = nullptr, *BtnDown = nullptr, *BtnLoadFormat = nullptr, *BtnSaveFormat = nullptr,
                *BtnExporter = nullptr, *BtnFermer = nullptr;
    QRadioButton *ChoixDBase = nullptr, *ChoixFixe = nullptr, *ChoixSeparateur = nullptr;
    QRadioButton *SepTabulation = nullptr, *SepEspace = nullptr, *SepVirgule = nullptr, *SepPointVirgule = nullptr,
                 *SepAutre = nullptr;
    QLineEdit *EditAutre = nullptr, *EditSeparateurGroupe = nullptr;
    QCheckBox *CBChampsPremiereLigne = nullptr, *CBToutVisualiser = nullptr;
    QLabel* LabelNomFichierFormat = nullptr;
    QWidget* PanelTypeDonnees = nullptr;
    QWidget* PanelSeparateurGroupe = nullptr;
    // The options (header, group separator, services), hidden when none of the first two shows.
    QWidget* PanelOptions = nullptr;
    QWidget* PanelServices = nullptr;
    QRadioButton *ChoixServicesSelectionnes = nullptr, *ChoixServicesAffiches = nullptr, *ChoixServicesTous = nullptr;

protected:
    void showEvent(QShowEvent* e) override;
    void done(int r) override;

private:
    TVyxFichierExport& Composant();
    void InitialiserDonneesAExporter();
    void InitialiserChamps();
    void InitialiserListes();
    void MettreAJourFormatExport();
    void MettreAJourOptions();
    void MettreAJourChoixSeparateur();
    void MettreAJourBoutons();
    void MettreAJourOptionsServices(bool services);
    void ChoixOptionServicesClick();
    // never narrower than the kind and format panels, never lower than the panels and the buttons
    void MettreAJourTailleMinimale();
    void SignalerParametresModifies();
    std::vector<TChampImportExport*> ChampsPlaces() const;
    std::vector<TChampImportExport*> ChampsNonPlaces() const;
    void Placer(const std::vector<TChampImportExport*>& champs);
    void Ajouter();
    void Supprimer();
    void Tous();
    void Aucun();
    void Deplacer(int sens);
    void ChoixExportClick(int type);
    void ChoixSeparateurClick(char code);
    void SauverFormat();
    void ChargerFormat();
    std::string TexteLibelleFormat() const;

    QWidget *cadreFormat_ = nullptr, *panelBoutons_ = nullptr;
    uint8_t mode_ = kModeExportDialogue;
    bool creation_ = true, modifie_ = false, enMiseAJour_ = false;
    int indexKind_ = -1;
    std::string nomFichierExport_, nomFichierFormat_;
    std::vector<std::string> apercu_;
    TVyxFichierExport composant_;
};

// Runs the assistant in a mode (the menu's entry); false when nothing may be exported.
bool ExecuterExportTexte(uint8_t mode);
// The kind the assistant starts on, from the tab and resource view shown.
int32_t GenreExportParDefaut();

void InitialiserFicheNewExport();
void FinaliserFicheNewExport();

} // namespace tvl
