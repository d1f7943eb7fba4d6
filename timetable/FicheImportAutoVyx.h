#pragma once
// The settings dialog of the scheduled import, one per product (the timetable product's, the
// planning product's): on or off, the folder watched, and when the check runs (a fixed hour, every
// N hours, every five minutes). "Valider" saves the block as one change of the base; "Annuler"
// leaves it as it was. The two menu commands that open it, for an administrator in modification,
// first ask whether to replace an automatic import already active for the other product.
#include <QDialog>
#include <cstdint>

#include "timetable/ImportAutoVyx.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace tvl {

class TFicheImportAutoVyx : public QDialog {
public:
    // `vyx`: the timetable product's dialog, else the planning product's.
    explicit TFicheImportAutoVyx(bool vyx, QWidget* parent = nullptr);

    // The block as the dialog holds it now.
    const ParametresImportAuto& Parametres() const { return p_; }
    uint8_t Produit() const { return produit_; }

    QLabel* LabelMessage;
    QCheckBox* CBActivationImportAuto;
    QGroupBox* GBParametreImportAutoVYX;
    QLabel* LabelRepertoire;
    QLabel* PanelRepertoire;
    QPushButton* BtnParcourir;
    QRadioButton *RBHeureFixe, *RBFrequenceFixe, *RBPermanence;
    QPushButton* PanelHeureImport;
    QComboBox* CBFrequence;
    QPushButton *BtnValider, *BtnAnnuler;

private:
    void ActualiserControlesImportAuto();
    void CBActivationImportAutoClick();
    void RBFrequenceDActivationClick(int32_t tag);
    void CBFrequenceChange(int index);
    void PanelHeureImportClick();
    void BtnParcourirClick();
    void BtnValiderClick();
    void AfficherDossier();

    uint8_t produit_;
    ParametresImportAuto p_;
    bool miseAJour_ = false;
};

// Opens the dialog modally (an instance left from an earlier opening freed first); its modal
// result (1 Valider, 2 Annuler).
int OuvrirParametresImportAuto(bool vyx);
// The menu command: with the other product's import active, the question first; the dialog opens
// only on Yes.
void CommandeParametresImportAuto(bool vyx);
// The module registers the two commands of the exchanges menu.
void InitialiserFicheImportAutoVyx();
void FinaliserFicheImportAutoVyx();

} // namespace tvl
