#pragma once
// La petite fenêtre modale qui demande la longueur des mots de passe aléatoires donnés aux
// professeurs sélectionnés de la liste, puis les fait tirer et enregistrer par la table des
// professeurs. La liste montre la longueur que la validation emploie : 8 à l'ouverture.
#include <QWidget>

#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"

class QComboBox;

namespace tvl {

class TFicheChoixCombo : public vcl::TForm {
public:
    explicit TFicheChoixCombo(QWidget* owner = nullptr);

    vcl::TLabel* Label1;
    QComboBox* ComboBox1;
    vcl::TButton* BtnValider;
    vcl::TButton* BtnAnnuler;

    int32_t Longueur = 8;

    void FormCreate();
    void FormDestroy() {}
    void ComboBox1Change();
    void BtnValiderClick();
};

// La fiche du dernier appel, gardée comme une fiche ouverte une fois fermée.
extern TFicheChoixCombo* FicheChoixCombo;

// Vrai quand la fenêtre a été fermée par la validation.
bool OuvrirAffectationMotDePasseAleatoire();

void FinaliserChoixCombo();

} // namespace tvl
