#pragma once
// The small dialog of the school-life dBase exports: the destination folder, then one run of the
// mode's files into it (imports/exports/ExportVieScolaireDBase.h).
#include <QDialog>
#include <cstdint>
#include <string>

class QLabel;
class QLineEdit;
class QPushButton;
class QTreeView;
class QFileSystemModel;

namespace tvl {

class TFicheExportAbsence : public QDialog {
public:
    explicit TFicheExportAbsence(uint8_t mode, QWidget* parent = nullptr);
    uint8_t Mode() const { return mode_; }
    std::string Dossier() const;
    void ExporterVersDBase();

private:
    uint8_t mode_;
    QFileSystemModel* modele_;
    QTreeView* DirectoryListBoxRepertoires;
    QLineEdit* EditDossier;
    QLabel* LabelInfos;
    QPushButton* BoutonCharger;
    QPushButton* BtnAnnuler;
};

// Frees the dialog of a previous opening and shows a new one of that mode modally.
void OuvrirExportVieScolaire(uint8_t mode, QWidget* parent = nullptr);

void InitialiserFicheExportAbsence();
void FinaliserFicheExportAbsence();

} // namespace tvl
