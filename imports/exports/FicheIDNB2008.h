#pragma once
// The national-exam export screen: the pupils whose exam sheet is incomplete (what is missing, the
// national number typed in place, the series chosen), those whose sheet is complete, the export
// options and the summary, then the ministry's file written by the marks' writer. The sheets are
// the marks' work tables (marks/examens/ExportBrevet.h), read here as values.
#include <QDialog>
#include <cstdint>
#include <string>
#include <vector>

#include "marks/examens/ExportBrevet.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace tvl {

class TVyxStringList;

class TFicheIDNB2008 : public QDialog {
public:
    explicit TFicheIDNB2008(QWidget* parent = nullptr);
    ~TFicheIDNB2008() override;

    QWidget *PanelHautIDNB = nullptr, *PanelBasIDNB = nullptr, *PanelMessageIDNB = nullptr, *PanelBoutons = nullptr;
    QLabel *LabelTitreIDNB = nullptr, *LabelNomDuFichier = nullptr, *LabelNombreFichesExportees = nullptr;
    QGroupBox *GBLocalisation = nullptr, *GBOptions = nullptr;
    QLineEdit* EditNomFichier = nullptr;
    QPushButton *BoutonParcourir = nullptr, *BtnExporter = nullptr, *BtnFermer = nullptr;
    QCheckBox *CBOption1 = nullptr, *CBOption2 = nullptr, *CBOption3 = nullptr, *CBExtraireEleves = nullptr;
    QTabWidget* OngletFiches = nullptr;
    QWidget *TabFichesIncompletes = nullptr, *TabFichesExportees = nullptr;
    // The panels that hold the list, or their text when it has no line.
    QLabel *PanelFichesIncompletes = nullptr, *PanelFichesExportees = nullptr;
    TVyxStringList* ListeIDNB = nullptr;

    // The tab shown: 0 the incomplete sheets, 1 the complete ones.
    int OngletActif() const;
    // The lines the list shows, in its order (one of the two, by the tab).
    const std::vector<FicheBrevetLue>& LignesIncompletes() const { return incompletes_; }
    const std::vector<LigneBrevetLue>& LignesCompletes() const { return completes_; }
    // The summary's text, as the label shows it.
    std::string TexteResume() const;

    void CliquerLigne(int colonne, int rang);
    void BtnExporterClick();

protected:
    void done(int r) override;

private:
    void Construire();
    void ActualiserOnglets();
    void MettreAJourTitresOnglets();
    void ActualiserListe();
    void DeclarerColonnes();
    void OngletFichesChange(int onglet);
    void CBOptionClick(int tag);
    void SaisirINE(const FicheBrevetLue& ligne, int rang);
    void ChoisirSerie(const FicheBrevetLue& ligne);
    void MettreAJourResume();
    void MettreAJourBoutonExporter();
    void AjusterHauteur();
    int ParseurIDNB(const std::string& texte);
    void MouvementSouris(int x, int y);
    bool Modifiable() const;

    std::vector<FicheBrevetLue> incompletes_;
    std::vector<LigneBrevetLue> completes_;
    bool enCreation_ = true;
    bool construites_ = false;
};

// The exchanges' command: the screen shown modally; False when it was not (no final-year class or
// pupil, with the message saying which).
bool OuvrirExportNotanet();

void InitialiserFicheIDNB2008();
void FinaliserFicheIDNB2008();

} // namespace tvl
