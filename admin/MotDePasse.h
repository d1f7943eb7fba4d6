#pragma once
// La fenêtre des mots de passe, une seule pour toutes les questions : le mot de passe de
// l'établissement choisi (mode 0), l'entrée chef d'établissement ou enseignant (1), le mot de passe
// demandé à l'ouverture d'une base (2), le changement du mot de passe (3), le mot de passe initial
// d'une base enregistrée sous un autre mot de passe d'établissement (4), le mot de passe d'un mode de
// consultation (5) et l'identifiant d'un professeur (6). Le mot de passe de l'établissement est celui
// du superviseur de la base des utilisateurs ; celui d'un professeur est dans sa fiche. L'un et
// l'autre ne sont gardés que codés et ne sont jamais écrits ailleurs que là.
#include <QWidget>
#include <cstdint>
#include <string>
#include <vector>

#include "controls/VclBtns.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"

class QRadioButton;

namespace tvl {

enum ModeMotDePasse : int {
    mmInitial = 0,
    mmChoixEntree = 1,
    mmConnexion = 2,
    mmModification = 3,
    mmVerificationInitiale = 4,
    mmConsultation = 5,
    mmIdentifiant = 6,
};

// Posé par chaque vérification : la dernière a réussi avec un texte vide.
extern bool MotDePasseNonDefini;
// L'entrée enseignant a été choisie au démarrage ; une connexion ou une consultation réussie l'efface.
extern bool ChoixEntreeEnseignant;

class TFicheMotDePasse : public vcl::TForm {
public:
    explicit TFicheMotDePasse(int mode, QWidget* owner = nullptr);

    int Mode;
    QWidget* PanelChoixEntree;
    QWidget* PanelUsername;
    QWidget* PanelVerification;
    QWidget* PanelPassword;
    QWidget* PanelInitial;
    QWidget* PanelNewPassword;
    QWidget* PanelNewLogin;
    QRadioButton* RadioEtablissement;
    QRadioButton* RadioEnseignant;
    vcl::TLabel* LabelPasswordEtablissement;
    vcl::TCustomEdit* PasswordEtablissement;
    vcl::TLabel* LabelUserName;
    vcl::TCustomEdit* UserName;
    vcl::TLabel* LabelPassword;
    vcl::TCustomEdit* Password;
    vcl::TLabel* LabelNouveau;
    vcl::TCustomEdit* NewPassword;
    vcl::TLabel* LabelConfirmer;
    vcl::TCustomEdit* ConfirmPassword;
    vcl::TLabel* LabelIdentifiantActuelle;
    vcl::TLabel* LabelNouvelIdentifiant;
    vcl::TCustomEdit* NewIdentifiant;
    TVyxSpeedButton* BtnOk;
    TVyxSpeedButton* BtnCancel;
    // Le mode 0 n'enregistre rien : son appelant lit ici le mot de passe choisi.
    std::string NouveauMotDePasse;
    // Le professeur trouvé par son nom (numéro d'enregistrement, 0 tant qu'aucun).
    uint32_t ProfesseurTrouve = 0;

    // Le nom tapé désigne-t-il un professeur de l'année ; plusieurs : la liste où choisir. Le
    // professeur retenu devient le professeur courant.
    bool ResoudreNomProfesseur(bool surValidation);

private:
    void Valider();
    bool NouveauConfirme();
    void ChoisirEntree();
    void AjusterBoutonOk();
    void ValiderConnexion();
    void ValiderChoixEntree();
    void ValiderConsultation();
    void ValiderVerificationInitiale();
    void ValiderIdentifiant();
    bool nomResolu_ = false;
    bool remplissage_ = false;
};

// Le texte tapé ouvre-t-il le mot de passe codé ; pose MotDePasseNonDefini.
bool VerifierMotDePasseSaisi(const std::string& saisi, const std::string& code);
// Le superviseur existe, a un mot de passe, et le texte l'ouvre ; le curseur des utilisateurs est rendu.
bool VerifierMotDePasseSuperviseur(const std::string& saisi);
// Le mot de passe codé du superviseur, ou le codage du mot de passe vide sans superviseur.
std::string LireMotDePasseCodeSuperviseur();

// Vrai quand la fenêtre finit par OK. Un professeur connecté dont le profil refuse l'entrée en mode
// enseignant est refusé même après un mot de passe juste.
bool OuvrirFicheMotDePasse(int mode, std::string* nouveau = nullptr);

// Les points d'entrée, un par mode.
bool SaisirMotDePasseInitial(std::string& nouveau);
bool ChoisirModeEntree();
bool SaisirMotDePasseConnexion();
bool ModifierMotDePasse();
bool VerifierMotDePasseInitialBase();
bool SaisirMotDePasseConsultation();
bool ModifierIdentifiantProfesseur();

// Le démarrage d'un poste seul dont l'établissement a un mot de passe : l'entrée choisie (mode 1).
// Le chef d'établissement travaille en superviseur ; l'enseignant entre en invité, et chaque base
// ouverte demande alors son nom et son mot de passe. Faux quand la fenêtre est annulée.
bool ChoisirEntreeAuDemarrage();
// L'entrée enseignant choisie dans la fenêtre de connexion : l'invité connecté, le professeur se
// nommera à l'ouverture de la base.
bool ChoisirEntreeEnseignantAuDemarrage();
// Le mot de passe d'un professeur nommé (le professeur courant) : le sien s'il en a choisi un, ou
// celui de sa fiche ; sans l'un ni l'autre, rien ne l'ouvre. Le professeur par défaut garde celui
// de l'établissement.
bool VerifierMotDePasseProfesseurCourant(const std::string& saisi);
bool MotDePasseProfesseurCourantDefini();

// L'accès à une base qu'on ouvre. En consultation, le mot de passe du mode de consultation quand la
// base en a un (celui du mode 1, ou à défaut celui du mode 2). En modification, le mot de passe de
// connexion quand un professeur est connecté ; sans professeur, quand le professeur par défaut de la
// base garde un autre mot de passe d'établissement que le superviseur, ce mot de passe initial est
// demandé, puis celui du superviseur le remplace.
bool AutoriserAccesBaseOuverte(bool consultation);

} // namespace tvl
