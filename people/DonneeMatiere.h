#pragma once
// L'écran des données des matières (page 0 de l'onglet des données) : l'affichage 1, la liste des
// matières, et l'affichage 2, tous les services des matières ; il publie le numéro de l'affichage
// montré, 0 quand il est quitté.
#include <QWidget>
#include <cstdint>

class QListWidget;
class QPushButton;

namespace tvl {

class TFicheAffichageService;

extern int AffichageDonneeMatiere;

class TFicheAffichageDonneeMatiere : public QWidget {
public:
    explicit TFicheAffichageDonneeMatiere(QWidget* parent = nullptr);
    ~TFicheAffichageDonneeMatiere() override;
    QPushButton* BtnAfficherListeMatiere;
    QPushButton* BtnAfficherTousLesServices;
    QListWidget* ListeMatieres;
    TFicheAffichageService* TousLesServices;
    void Afficher(int numero);
    void Rafraichir();
};

void OuvrirDonneeMatiere(QWidget* hote, int32_t affichage);
void FermerDonneeMatiere();
void RafraichirDonneeMatiere();
void DisposerDonneeMatiere();
TFicheAffichageDonneeMatiere* FicheDonneeMatiere();

} // namespace tvl
