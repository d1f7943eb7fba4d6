#pragma once
// Les règles des éditeurs en place de la liste des professeurs, appliquées au professeur courant :
// le nom et le prénom (avec la création sur la ligne de création), l'identifiant et le mot de passe
// Internet. Chaque règle rend True quand la saisie est acceptée ; refusée, la clé du message à
// montrer (vide : seulement un bip). Les cases de la liste basculent un drapeau du professeur
// courant ; les choix de civilité, de profil et de discipline s'appliquent aux professeurs
// sélectionnés de la vue.
#include <cstdint>
#include <functional>
#include <string>

class QWidget;

namespace tvl {

// L'image du professeur en saisie : nom et prénom tapés sur la ligne de création.
struct TImageProfesseurEnSaisie {
    std::string Nom;
    std::string Prenom;
};
extern TImageProfesseurEnSaisie ImageProfesseurEnSaisie;

// Nom (30 caractères) d'un professeur existant ; rogné.
bool ValiderNomProfesseur(const std::string& saisi, std::string& refus);
// Prénom (16 caractères) : un professeur existant est renommé, sur la ligne de création le
// professeur est créé avec le nom de l'image. L'image est vidée dans tous les cas.
bool ValiderPrenomProfesseur(const std::string& saisi, bool ligneCreation, std::string& refus);
// Identifiant Internet : au moins 5 caractères après rognage, unique ; mis en majuscules et codé.
bool ValiderLoginProfesseur(const std::string& saisi, std::string& refus);
// Mot de passe Internet : "*****" rendu tel quel pour un mot de passe masqué ne change rien ; sinon
// au moins 6 caractères après rognage, mis en majuscules, codé, masqué en mode professeur.
bool ValiderMotDePasseInternetProfesseur(const std::string& saisi, std::string& refus);
// Le texte proposé à l'éditeur du mot de passe : "*****" quand le professeur en a un, sinon vide ;
// il n'est jamais relu en clair.
std::string MotDePasseInternetAEditer();
// Le mot de passe du professeur courant tel que la fiche, la liste et ses impressions le montrent :
// « ***** », vide quand il n'en a pas.
std::string MotDePasseInternetAffiche();

constexpr const char* kMotDePasseMasque = "*****";

// Les cases : l'e-mail destinataire des courriers (0) ou utilisé avec les parents d'élèves (1),
// seulement quand le professeur a une adresse ; le SMS seulement avec un portable ; la consultation
// du cahier de textes toujours. True quand le drapeau a changé.
bool BasculerDestinataireEmailProfesseur(int drapeau);
bool BasculerSMSProfesseur();
bool BasculerConsultationCDTProfesseur();

// Les classes dont le professeur est principal, séparées par des virgules.
std::string TexteClassesPrincipalesProfesseur(uint32_t professeur);

// Le choix appliqué à tous les professeurs sélectionnés de la vue ; True quand il l'a été.
bool ChoisirCiviliteProfesseurs(QWidget* ancre);
bool ChoisirAutorisationProfesseurs(QWidget* ancre);
bool ChoisirDisciplineProfesseurs(QWidget* ancre);

} // namespace tvl
