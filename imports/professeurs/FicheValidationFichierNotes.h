#pragma once
// The analysis shown before a single teacher's marks file is merged: who owns it, when it changed,
// how many tests, marks and appraisals it holds. A file that cannot be read leaves only Annuler.
#include <QDialog>
#include <string>

#include "basefile/AnalyseFichierProfesseur.h"

class QLabel;
class QPushButton;
class QTableWidget;
class QWidget;

namespace tvl {

class TFicheValidation : public QDialog {
public:
    TFicheValidation(const TypeAffichageValidation& valeurs, QWidget* parent = nullptr);
    QLabel *LabelTitreValidation, *LabelMessage1, *LabelMessage2, *LabelLecture;
    QTableWidget* ListeValidation;
    QPushButton *BtnAnnuler, *BtnValider;
    QWidget *PanelTitre, *PanelMessage, *PanelListe, *PanelBas;

protected:
    void resizeEvent(QResizeEvent* e) override;
};

// Analyses the file (its header names the teacher) and asks: True when the user validates.
bool ValiderFichierProfesseur(const std::string& chemin, uint32_t professeur);

// The import asks this analysis for a single file only once the module started.
bool AnalyseFichierNotesOfferte();

void InitialiserFicheValidationFichierNotes();
void FinaliserFicheValidationFichierNotes();

} // namespace tvl
