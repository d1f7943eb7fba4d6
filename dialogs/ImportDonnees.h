#pragma once
// The dialogs of the imports from another base: the choice of the base and of the kinds of
// reference data to bring over, and the confirmation of a previous year's averages with the
// characteristics of that base. Also the menu commands of these imports.
#include <QDialog>
#include <functional>
#include <optional>
#include <string>

#include "basefile/ImportAutreBase.h"
#include "basefile/RecuperationAutreBase.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QTableWidget;
class QWidget;

namespace tvl {

// The full name of the last source chosen; a later opening starts its file choice there.
extern std::string NomBaseImport;

class TFicheImportDonnees : public QDialog {
public:
    explicit TFicheImportDonnees(QWidget* parent = nullptr);
    ~TFicheImportDonnees() override;

    // The open-file dialog: the chosen path, nothing when cancelled.
    std::function<std::optional<std::string>(const std::string& titre, const std::string& dossier)> ChoisirFichier;
    // Runs the import of the chosen file (the set filled).
    std::function<void(const std::string& chemin)> Importer = ImporterDonneesAutreBase;

    QGroupBox *GroupBoxFichier, *GroupBoxDonnees;
    QLabel* LabelNomFichier;
    QPushButton *BtnParcourir, *BtnAnnuler, *BtnValider;
    QCheckBox *CBOrientation, *CBBulletin, *CBMotifAbsence, *CBAppreciations, *CBMotifPunitionSanctionVS, *CBInternetAliment,
        *CBSMSType;
    QWidget* PanelBoutons;

    void BtnParcourirClick();
    void BtnValiderClick();
    void BtnAnnulerClick();
    // However it closes, no choice outlives the dialog.
    void done(int resultat) override;

private:
    void Cocher(QCheckBox* c, GroupeImport groupe);
    TPorteeSelectionImport portee_;
};

// Shows a new import dialog modally; its result.
int OuvrirImportDonnees();

class TFicheTransfertHistorique : public QDialog {
public:
    explicit TFicheTransfertHistorique(const TypeRubriquesInfos& infos, QWidget* parent = nullptr);
    QWidget *PanelChoixFichier, *PanelTitrePrincipal, *PanelListe;
    QLabel *LabelPrincipal, *LabelAnnee, *PanelSeparateur;
    QTableWidget* ListeInfos;
    QPushButton *BtnValider, *BtnAnnuler;

protected:
    void showEvent(QShowEvent* e) override;
};

bool ConfirmerTransfertHistorique(const TypeRubriquesInfos& infos);

// The recovery commands, offered by the subsystems whose copy routine they run once they install
// it (homework notebooks, discipline, results history).
void InscrireCommandeRecupererCahiers();
void InscrireCommandeRecupererPunitionsSanctions();
void InscrireCommandeImporterAnneePrecedente();

void InitialiserImportDonnees();
void FinaliserImportDonnees();

} // namespace tvl
