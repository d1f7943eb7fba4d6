#pragma once
// The dialog that searches a disk for bases (and their copies and archives) or for appraisal
// files, lists what it found, and opens, restores, imports or deletes the file chosen. The walk runs
// on the main thread and lets the window's events run before each folder, so that the stop button
// or a click in the list stops it.
#include <QDialog>
#include <functional>
#include <string>

#include "basefile/RechercheFichiers.h"
#include "controls/CoquillePourEcrans.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

namespace tvl {


class TRechercheFichiers : public QDialog {
public:
    // mode 0: bases; 1: appraisal files.
    explicit TRechercheFichiers(int mode, QWidget* parent = nullptr);

    QGroupBox* GroupBox1;
    QLineEdit* EditNom;
    QComboBox* ComboRech;
    QComboBox* Lecteur;
    QPushButton *Rechercher, *Arreter, *OuvrirFichier, *Annuler;
    QTreeWidget* ListeRecherche;
    QLabel* PanelTrouve;

    const TTableRecherche& TableRecherche() const { return table_; }
    bool Arrete() const { return arret_; }
    int64_t Fichiers() const { return fichiers_; }
    int64_t Dossiers() const { return dossiers_; }
    // The mounted file systems, the root first.
    static std::vector<std::string> Lecteurs();

private:
    void AfficheLeTitre();
    void ComboRechChange();
    void RechercherClick();
    void RechercheGenerale(const std::string& racine);
    void AjouterUnFichierALaListe(const FichierTrouve& f, bool apresTri);
    void AfficherCompteurs(const char* cle);
    void ListeRechercheClick();
    void ListeRechercheColumnClick(int colonne);
    void SupprimerSelection();
    void OuvrirFichierClick();
    std::string CheminSelectionne() const;
    void keyPressEvent(QKeyEvent* e) override;
    void reject() override;

    int mode_;
    TTableRecherche table_;
    bool arret_ = false;
    bool enCours_ = false;
    int64_t fichiers_ = 0, dossiers_ = 0;
};

// The dialog of the last call, handed to the registry of open forms once closed.
extern TRechercheFichiers* FicheRechercheFichiers;
// Frees a dialog left by a previous call, shows a new one modally, then hands it to the registry
// of open forms.
void OuvrirRechercheFichiers(int mode, QWidget* parent = nullptr);

void InitialiserFicheRechercheFichiers();
void FinaliserFicheRechercheFichiers();

} // namespace tvl
