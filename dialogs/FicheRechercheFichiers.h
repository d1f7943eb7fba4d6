#pragma once
// La fenêtre qui cherche sur un disque des bases (avec leurs copies et leurs archives) ou des fichiers
// d'appréciations, liste ce qu'elle a trouvé, puis ouvre, restaure, importe ou supprime le fichier
// choisi. Le parcours tourne sur le fil principal et laisse passer les événements de la fenêtre avant
// chaque dossier, pour que le bouton d'arrêt ou un clic dans la liste l'arrête.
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
    // mode 0 : les bases ; 1 : les fichiers d'appréciations.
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
    // Les systèmes de fichiers montés, la racine d'abord.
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

// La fenêtre du dernier appel, remise au registre des fiches ouvertes une fois fermée.
extern TRechercheFichiers* FicheRechercheFichiers;
// Libère la fenêtre laissée par un appel précédent, en montre une nouvelle en modal, puis la remet au
// registre des fiches ouvertes.
void OuvrirRechercheFichiers(int mode, QWidget* parent = nullptr);

void InitialiserFicheRechercheFichiers();
void FinaliserFicheRechercheFichiers();

} // namespace tvl
