#pragma once
// Les fenêtres des imports depuis une autre base : le choix de la base et des genres de données de
// référence à reprendre, et la confirmation des moyennes d'une année précédente avec les
// caractéristiques de cette base. Aussi les commandes de menu de ces imports.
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

// Le nom complet de la dernière source choisie ; une ouverture suivante y commence son choix de fichier.
extern std::string NomBaseImport;

class TFicheImportDonnees : public QDialog {
public:
    explicit TFicheImportDonnees(QWidget* parent = nullptr);
    ~TFicheImportDonnees() override;

    // La fenêtre d'ouverture de fichier : le chemin choisi, rien en cas d'annulation.
    std::function<std::optional<std::string>(const std::string& titre, const std::string& dossier)> ChoisirFichier;
    // Lance l'import du fichier choisi (l'ensemble rempli).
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
    // Quelle que soit sa fermeture, aucun choix ne survit à la fenêtre.
    void done(int resultat) override;

private:
    void Cocher(QCheckBox* c, GroupeImport groupe);
    TPorteeSelectionImport portee_;
};

// Montre en modal une nouvelle fenêtre d'import ; son résultat.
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

// Les commandes de récupération, offertes par les sous-systèmes dont elles lancent la routine de copie
// une fois qu'ils l'ont posée (cahiers de textes, discipline, historique des résultats).
void InscrireCommandeRecupererCahiers();
void InscrireCommandeRecupererPunitionsSanctions();
void InscrireCommandeImporterAnneePrecedente();

void InitialiserImportDonnees();
void FinaliserImportDonnees();

} // namespace tvl
