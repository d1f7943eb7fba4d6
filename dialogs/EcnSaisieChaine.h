#pragma once
// La petite fenêtre modale qui demande une ligne de texte : le nom d'un jeu de coefficients, un
// commentaire de devoirs, le mot de passe ou le mot de passe web d'un professeur, le nom d'une
// lettre type. Le mode donne les libellés et les règles : un texte obligatoire, six caractères au
// moins pour un mot de passe web, les majuscules pour les deux mots de passe.
#include <QWidget>
#include <cstdint>
#include <string>

#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"

namespace tvl {

class TBoutonDialogue;

// Les modes des appelants.
enum ModeSaisieChaine : int {
    mscCommentaire = 0,
    mscJeuCoefficients = 1,
    mscLibelleOrientation = 2,
    mscTypeOrientation = 3,
    mscMotDePasse = 5,
    mscMotDePasseInternet = 6,
    mscNomCourrier = 7,
};

class TFicheSaisieChaine : public vcl::TForm {
public:
    explicit TFicheSaisieChaine(QWidget* owner = nullptr);

    vcl::TLabel* LabelTitre;
    vcl::TCustomEdit* EditSaisieCommentaire;
    TBoutonDialogue* BtnAnnuler;
    TBoutonDialogue* BtnValider;

    int Mode = 0;
    bool Obligatoire = false;
    std::string TexteInitial;

    void FormCreate();
    void FormShow();
    void EditSaisieCommentaireChange();
    void EditSaisieCommentaireKeyPress(char& key);
};

// La fiche du dernier appel, gardée comme une fiche ouverte une fois fermée.
extern TFicheSaisieChaine* FicheSaisieChaine;

// Montre la fenêtre dans le mode ; le texte reçoit ce que tient le champ, quoi qui l'ait fermée. Vrai
// quand elle est validée.
bool SaisirChaine(int mode, std::string& texte, int longueurMaximum, bool obligatoire);

void InitialiserSaisieChaine();
void FinaliserSaisieChaine();

} // namespace tvl
