#pragma once
// La base de la nouvelle année à partir de celle de l'année précédente : la fenêtre qui en règle le
// nettoyage (options gardées pour toute la durée du programme, premier jour de la nouvelle année) et
// la commande qui choisit la base de l'an dernier. La base de l'an dernier est lue en mémoire sans que
// ses fichiers soient ouverts ; seule la nouvelle base, sous son nouveau nom, est écrite.
#include <QDialog>
#include <string>

#include "tables/AdministrationPourDonnees.h"

class QCheckBox;
class QLabel;
class QPushButton;

namespace tvl {

namespace vcl {
class TDateTimePicker;
}

class TFicheNettoyage : public QDialog {
public:
    explicit TFicheNettoyage(QWidget* parent = nullptr);

    QLabel *L1, *L2, *L3, *L4, *L5, *L6, *L7, *L8;
    vcl::TDateTimePicker* DT1erJour;
    QCheckBox *CBSuppressionEleve, *CBSuppressionOptionEleve, *CBSuppressionService, *CBSuppressionSousService,
        *CBCompleterHistorique;
    QPushButton *BoutonValider, *BoutonAnnuler;

    void FormShow();

private:
    void CBSuppressionEleveClick();
    void CBSuppressionServiceClick();
    void DT1erJourCloseUp();
    bool chargement_ = false;
};

// La fenêtre laissée par l'ouverture précédente, rendue au registre des fiches ouvertes.
extern TFicheNettoyage* FicheNettoyage;
// Montre la fenêtre en modal ; True quand elle a été fermée par « Valider ».
bool OuvrirNettoyage();

// La commande « Construire une base à partir de la base de l'année précédente ».
inline constexpr char kCmdConstruireBaseAnneePrecedente[] = "CmdConstruireBaseAnneePrecedente";

void InitialiserNettoyage();
void FinaliserNettoyage();

} // namespace tvl
