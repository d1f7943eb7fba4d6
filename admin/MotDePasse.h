#pragma once
// La fenêtre des mots de passe : le mot de passe de l'établissement choisi (mode 0), changé
// (mode 3) et le mot de passe d'un mode de consultation à l'ouverture d'une base (mode 5). Le mot de
// passe de l'établissement est celui du superviseur de la base des utilisateurs ; il n'est gardé
// que codé.
#include <QWidget>
#include <string>

#include "controls/VclBtns.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"

namespace tvl {

enum ModeMotDePasse : int { mmInitial = 0, mmModification = 3, mmConsultation = 5 };

// Posé par chaque vérification : la dernière a réussi avec un texte vide.
extern bool MotDePasseNonDefini;

class TFicheMotDePasse : public vcl::TForm {
public:
    explicit TFicheMotDePasse(int mode, QWidget* owner = nullptr);

    int Mode;
    QWidget* PanelPassword;
    QWidget* PanelInitial;
    QWidget* PanelNewPassword;
    vcl::TLabel* LabelPassword;
    vcl::TCustomEdit* Password;
    vcl::TLabel* LabelNouveau;
    vcl::TCustomEdit* NewPassword;
    vcl::TLabel* LabelConfirmer;
    vcl::TCustomEdit* ConfirmPassword;
    TVyxSpeedButton* BtnOk;
    TVyxSpeedButton* BtnCancel;
    // Le mode 0 n'enregistre rien : son appelant lit ici le mot de passe choisi.
    std::string NouveauMotDePasse;

private:
    void Valider();
    bool NouveauConfirme();
};

// Le texte tapé ouvre-t-il le mot de passe codé ; pose MotDePasseNonDefini.
bool VerifierMotDePasseSaisi(const std::string& saisi, const std::string& code);
// Le superviseur existe, a un mot de passe, et le texte l'ouvre ; le curseur des utilisateurs est rendu.
bool VerifierMotDePasseSuperviseur(const std::string& saisi);
// Le mot de passe codé du superviseur, ou le codage du mot de passe vide sans superviseur.
std::string LireMotDePasseCodeSuperviseur();

// Vrai quand la fenêtre finit par OK.
bool OuvrirFicheMotDePasse(int mode, std::string* nouveau = nullptr);

// L'accès à une base qu'on ouvre : en consultation, le mot de passe du mode de consultation quand la
// base en a un (celui du mode 1, ou à défaut celui du mode 2) ; en modification, accordé.
bool AutoriserAccesBaseOuverte(bool consultation);

} // namespace tvl
