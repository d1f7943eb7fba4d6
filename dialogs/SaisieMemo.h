#pragma once
// Saisie d'un mémo sur plusieurs lignes, vérifié au fil de la frappe quand le correcteur est permis :
// commentaire d'une absence (80 caractères) ou texte d'orientation (255).
#include <string>

#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"

class QSizeGrip;

namespace tvl {

class TBoutonDialogue;
class TTexteRicheCorrige;
class TVyxPanel;

// Vrai quand l'utilisateur valide : texte reçoit alors la saisie, sinon il reste tel quel. gauche et
// haut tous deux nuls centrent la fenêtre à l'écran.
bool SaisirMemo(const std::string& titre, int gauche, int haut, int largeur, std::string& texte, int longueurMax);

class TFicheSaisirMemoCorrecteur : public vcl::TForm {
public:
    explicit TFicheSaisirMemoCorrecteur(QWidget* owner = nullptr);

    TVyxPanel* PanelBoutons;
    vcl::TLabel* LabelRetourALaLigne;
    QSizeGrip* ImageResize;
    TBoutonDialogue* BtnAnnule;
    TBoutonDialogue* BtnValider;
    TVyxPanel* PanelTitreEtMemo;
    TVyxPanel* PanelTitre;
    vcl::TLabel* LabelMemo;
    TTexteRicheCorrige* MemoTexte;

    // Centrée à l'écran quand l'appelant ne donne pas de place.
    bool Centree = false;

    void FormCreate();
    void FormShow();
    void FormHide();
    // Ramène la taille demandée au-dessus du minimum : le mémo garde 40 pixels de haut, l'aide tient en largeur.
    void FormCanResize(int& largeur, int& hauteur) const;

private:
    void DisposerBoutons();
};

// La taille que la fenêtre reprend à chaque ouverture : celle qu'elle avait en se cachant.
int LargeurMemoriseeSaisieMemo();
int HauteurMemoriseeSaisieMemo();

void InitialiserSaisieMemo();

} // namespace tvl
