#pragma once
// The import source chooser: one dialog for the imports of outside files into the base. The user
// picks the source folder in a tree of folders; the dialog draws the plan of the chosen mode (the
// kinds of data, the files each needs, found or missing), judges whether the import can start and,
// in mode 7, runs the former absence module's import and records it in the base's history.
// Modes served: 1 and 4 (build a base from the ministry's older administrative database, import
// chosen data of it into the open base), 2 and 3 (build a base from the timetable or planning
// product's files), 5 and 6 (import their data into the open base), 7 (the former absence module's
// files). Mode 8 imports the movements of the outside absence program.
#include <QDialog>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "imports/PlanImport.h"
#include "tables/personnes/MiseAJourElevesGEP.h"

class QCheckBox;
class QDateEdit;
class QFileSystemModel;
class QLabel;
class QPushButton;
class QTreeView;
class QWidget;

namespace tvl {

class TListePlanImport;
struct LigneBilanImprimee;

// The mode is the running import's kind (timetable/ImportVyx.h, TypeImport), set by the menu
// command before the dialog opens and back to none once it is closed; the timetable modes' choice
// of data is its data kinds (DonneesAImporter), cleared when the dialog goes.

// The value name of the session key under which each mode remembers its folder ("" for a mode
// the chooser does not serve).
const char* CleSessionModeImport(uint8_t mode);

class TFicheBasesGEP1 : public QDialog {
public:
    explicit TFicheBasesGEP1(uint8_t mode, QWidget* parent = nullptr);
    ~TFicheBasesGEP1() override;

    uint8_t Mode() const { return mode_; }
    const PlanImport& Plan() const { return plan_; }
    // The folder selected in the tree (empty when none).
    std::string RepertoireSelectionne() const;
    // Selects the folder in the tree, as a click on it does.
    void SelectionnerRepertoire(const std::string& dossier);

    QLabel *PanelTrouverBase, *LabelTitre, *LabelChoixDonnees, *LabelBaseGep, *LabelFichiersManquants;
    QLabel *LabelBaseTrouvee, *LabelBasePartielle, *LabelDateImportDm;
    QTreeView* ShellTreeView1;
    QWidget* PanelFondCBVyx;
    // By tag: 0 the timetable, 1 new pupils, 2 pupils' update, 3 new teachers, 4 teachers' update,
    // 5 teachers' absences; each with its colour label.
    QCheckBox* CBVyx[6];
    QLabel* LabelColorCBVyx[6];
    // Mode 5 with a product that dates its export: the first day the timetable is imported into.
    QDateEdit* DateImportVYX;
    // Mode 4: the data of the older administrative database, by tag 1 to 6 (slot 0 unused), each
    // with its colour label; and the option that brings its groups with the new pupils.
    QWidget* PanelFondCBGEP;
    QCheckBox* CBGEP[7] = {};
    QLabel* LabelColorCBGEP[7] = {};
    QCheckBox* CBImportGroupesGEP;
    TListePlanImport* ListFichiers;
    QPushButton *BtnAnnuler, *BoutonCharger;

private:
    void showEvent(QShowEvent* e) override;
    void ShellTreeView1Change();
    void MettreAJourLaFicheSelonRepertoireCourant();
    void MettreAJourEtat();
    void MettreAJourAccessibiliteModesImportVyx();
    void ActualiserListeDesFichier();
    void CBChoixTypeImport(int tag, bool coche);
    void ChoisirRubrique(size_t rubrique);
    void SauverInfosRepertoire();
    void ImporterAbsenceTVL();
    void ImporterAbsenceARD();
    void TransfererDBaseVyx2Tvl();
    void ImporterDonneesDBaseVyx2Tvl();
    void CBChoixTypeImportGEPClick(int tag, bool coche);
    void MAJOptionImportGroupesGEP(bool choisi);
    void LirePlanGep();
    void TransfererDBaseGEP2Tvl();
    void ImporterDonneesDBaseGEP2Tvl();

    uint8_t mode_;
    QFileSystemModel* modele_;
    PlanImport plan_;
    bool positionnement_ = false;
    std::function<void()> action_;
};

// The screens an import of the older administrative database reaches after its run, each a safe
// "nothing to do" until the screen is built: the hour-sequence matching of its absences, the new
// pupils and the pupils it no longer holds; and its end report.
struct EcransPourImportGep {
    // The modal result: 1 (mrOk) once the ranges are validated.
    std::function<int()> MettreEnCorrespondanceSequences = [] { return 1; };
    std::function<int(std::vector<NouvelEleveGEP> nouveaux, LongSet& elevesHorsGEP)> MettreAJourElevesApresImportGEP =
        [](std::vector<NouvelEleveGEP>, LongSet&) { return 0; };
    std::function<void(const std::vector<LigneBilanImprimee>& lignes)> AfficherBilan = [](const std::vector<LigneBilanImprimee>&) {};
};
extern EcransPourImportGep EcransImportGep;

// The dialog of the last opening, kept in the open forms once closed, freed by the next opening.
extern TFicheBasesGEP1* FicheBasesGEP1;
// The five files of the base's idents for the outside absence program, written into the folder
// together (asked first when some are there); False when nothing was written.
bool ExporterDonneesARD(const std::string& dossier);

// The chooser's plan in mode 8: the one heading of the outside absence program's movements file.
PlanImport ConstruireListeFichiersARD(const std::string& dossier);

// Sets the mode, frees the dialog of a previous opening and shows a new one modally.
void OuvrirChoixSourceImport(uint8_t mode, QWidget* parent = nullptr);

// The category colours of the plans other than the older administrative database's.
uint32_t CouleurCategoriePlan(uint8_t categorie);

void InitialiserChoixSourceImport();
void FinaliserChoixSourceImport();

} // namespace tvl
