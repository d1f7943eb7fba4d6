#pragma once
// Connexion d'un utilisateur : la fenêtre qui demande l'identifiant et le mot de passe (trois essais),
// et la décision prise au démarrage de la montrer ou non.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "controls/VclBtns.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"

namespace tvl {

constexpr int kEssaisConnexion = 3;

class TFicheConnexion : public vcl::TForm {
public:
    explicit TFicheConnexion(QWidget* owner = nullptr);

    vcl::TLabel* LabelLogin;
    vcl::TCustomEdit* UserName;
    vcl::TLabel* LabelPassword;
    vcl::TCustomEdit* Password;
    TVyxSpeedButton* BtnOk;
    TVyxSpeedButton* BtnCancel;
    // L'entrée enseignant, montrée au démarrage quand le programme l'offre.
    TVyxSpeedButton* BtnEnseignant;
    bool EntreeEnseignantChoisie = false;

    // L'utilisateur reconnu (0 tant qu'aucun) et les essais manqués.
    uint32_t IdentReconnu = 0;
    int Echecs = 0;

private:
    void Valider();
};

// Ce qu'on tape dans ces champs passe en capitales : identifiants et mots de passe le sont.
void TaperEnCapitales(vcl::TCustomEdit* e);
std::string EnCapitales(const vcl::TCustomEdit* e);

// Montre la fenêtre de connexion ; l'Ident de l'utilisateur reconnu, 0 quand la fenêtre est
// annulée ou après trois essais manqués. Un identifiant verrouillé est grisé et le curseur
// commence dans le mot de passe. L'utilisateur reconnu devient l'utilisateur courant du programme.
uint32_t DemanderConnexionUtilisateur(const std::string& titre, const std::string& login, const std::string& inutilise,
                                      bool loginVerrouille);

// Au démarrage : lit le fichier des profils et décide qui travaille. Tant que la base des
// utilisateurs ne tient que les utilisateurs prédéfinis, le poste travaille seul : sans mot de passe
// du superviseur, c'est lui, sans fenêtre ; avec, `entreeSansReseau` demande l'entrée (chef
// d'établissement ou enseignant), faute de quoi la fenêtre de connexion est montrée, comme dès qu'il
// y a d'autres utilisateurs. Faux quand personne ne peut travailler (fichier endommagé, fenêtre
// annulée, trois essais manqués).
// Quand `entreeEnseignant` est donné, la fenêtre de connexion l'offre aussi : un professeur s'y
// connecte par son nom et le mot de passe de sa fiche.
bool ConnecterAuDemarrage(const std::function<bool()>& entreeSansReseau = nullptr,
                          const std::function<bool()>& entreeEnseignant = nullptr);

} // namespace tvl
