#pragma once
// La question posée une fois par importation quand le fichier place des élèves dans des classes que
// la base n'a pas : les laisser de côté, ou les importer en créant leurs classes. La réponse vaut
// pour le reste de l'importation ; c'est à l'importation de la garder.
#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"

namespace tvl {

class TRadioBouton;

class TFicheMessageTransfert : public vcl::TForm {
public:
    explicit TFicheMessageTransfert(QWidget* owner = nullptr);
    ~TFicheMessageTransfert() override;

    vcl::TLabel* L1;
    vcl::TLabel* L2;
    vcl::TLabel* L3;
    TRadioBouton* RBChoix1;
    TRadioBouton* RBChoix2;
    vcl::TButton* BtnFermer;

    // Les textes et le choix par défaut, à chaque ouverture : ne pas importer.
    void FormShow();
};

// L'instance de la dernière question, inscrite parmi les fiches ouvertes jusqu'à la prochaine
// oisiveté ; nulle sinon.
extern TFicheMessageTransfert* FicheMessageTransfert;

// Pose la question (fiche modale) ; vrai quand l'utilisateur a choisi d'importer ces élèves. Fermer,
// Échap ou la case de fermeture sans toucher aux choix répondent non.
bool DemanderImportNouveauxEleves();

} // namespace tvl
