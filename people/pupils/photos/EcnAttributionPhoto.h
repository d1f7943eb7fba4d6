#pragma once
// L'écran modal de l'attribution automatique des photos et de leur export, pour les élèves ou les
// professeurs : dossier, données traitées (classes ou groupes de la page montrée), syntaxe des noms de
// fichiers et délimiteur. Le bouton de lancement exécute le travail derrière une fenêtre d'attente à
// jauge et ferme l'écran.
#include <QDialog>
#include <string>

#include "people/pupils/photos/AttributionPhotos.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace tvl {

class TFicheAffichageAttributionPhoto : public QDialog {
public:
    TFicheAffichageAttributionPhoto(QWidget* parent, int genre, bool exporter);

    QLabel* LabelParag1;
    QLabel* LabelParag2;
    QLabel* LabelParag3;
    QGroupBox* GroupBoxRepertoire;
    QLabel* LabelRepertoire;
    QPushButton* ButtonSelectRep;
    QGroupBox* GroupBoxDonnees;
    QRadioButton* RBTous;
    QRadioButton* RBSelection;
    QRadioButton* RBExtraction;
    QGroupBox* GroupBoxSyntaxe;
    QRadioButton* RBSyntaxeNumeroNational;
    QRadioButton* RBSyntaxeNomPrenom;
    QComboBox* ComboBoxNomenclature;
    QLabel* PanelEditDelimiteur;
    QLabel* PanelAutrePartie;
    QPushButton* ButtonLancer;
    QPushButton* ButtonAnnuler;

    int Genre;  // 0 élèves, 1 professeurs
    bool Export;
    bool Groupes = false;  // les données choisies sont des groupes
    std::string Delimiteur = ".";
    std::string RepertoireExport;  // 1252
    CompteRenduPhotos Compte;      // celui du dernier lancement

    void ButtonSelectRepClick();
    void ComboBoxNomenclatureChange();
    void PanelEditDelimiteurMouseUp();
    void RBSyntaxeNomPrenomClick();
    void LancerAttributionClick();
    void ButtonLancerAttributionClick();
    void LancerExportPhotos();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    int Syntaxe() const;
    int Donnees() const;
    std::vector<uint32_t> Ensembles() const;
    void AfficherRepertoire();
};

// Ouvre l'écran (genre 0 élèves, 1 professeurs ; attribution ou export) ; vrai quand le travail a
// été lancé.
bool OuvrirAttributionPhotos(int genre, bool exporter);
// L'écran ouvert (pour les essais), nul sinon.
TFicheAffichageAttributionPhoto* FicheAttributionPhoto();
// Le texte du compte rendu d'un lancement (1252).
std::string TexteCompteRenduPhotos(const CompteRenduPhotos& compte, bool exporter);

} // namespace tvl
