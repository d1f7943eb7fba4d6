#pragma once
// Le mot de passe et l'identifiant de l'espace web des responsables : ce que l'onglet des
// responsables et la liste des responsables en montrent, et le contrôle d'une saisie avant son
// enregistrement. Le texte saisi est rogné, mis en majuscules, sa longueur comptée après le rognage ;
// un identifiant est unique parmi tous les responsables (l'autre responsable de la fiche compris).
// Tout s'applique au responsable `rang` (1 ou 2) de la fiche courante des responsables. Aucune
// valeur en clair n'est tracée.
#include <cstdint>
#include <string>

namespace tvl {

inline constexpr char kMotDePasseCacheOnglet[] = "********";
inline constexpr char kMotDePasseCacheListe[] = "*****";
inline constexpr size_t kLongueurMotDePasseResponsable = 12, kLongueurLoginResponsable = 32;
inline constexpr size_t kMinimumMotDePasseResponsable = 6, kMinimumLoginResponsable = 5;

// L'onglet : avec le droit de voir (administrateur ou fiches modifiables), le mot de passe en clair
// ou caché selon son drapeau, l'identifiant en clair (celui du second responsable seulement quand il
// a un nom) ; sans ce droit, des étoiles pour le premier et rien pour le second.
std::string MotDePasseAfficheOngletResponsable(uint32_t rang, bool voir);
std::string LoginAfficheOngletResponsable(uint32_t rang, bool voir);
// La liste : le mot de passe caché en mode professeur ou quand son drapeau le veut ; les
// identifiants en clair, vides en mode professeur.
std::string MotDePasseAfficheListeResponsable(uint32_t rang);
std::string LoginAfficheListeResponsable(uint32_t rang);
std::string LoginENTAfficheListeResponsable(uint32_t rang);

enum class IssueIdentifiant : uint8_t { Enregistre, Inchange, TropCourt, Refuse };

// Le texte saisi rogné des deux côtés et en majuscules.
std::string NormaliserIdentifiantSaisi(const std::string& saisi);

// Un mot de passe saisi. `initial` est le texte de départ de la saisie et `proposition` dit s'il
// venait du générateur : un texte égal au départ qui n'était pas une proposition ne change rien.
// `toujours` enregistre même un texte inchangé (la liste). L'enregistrement efface le drapeau caché.
IssueIdentifiant EnregistrerMotDePasseSaisiResponsable(uint32_t rang, const std::string& saisi, const std::string& initial,
                                                      bool proposition, bool toujours);
// Un identifiant saisi : refusé trop court ou déjà pris par un autre responsable.
IssueIdentifiant EnregistrerLoginSaisiResponsable(uint32_t rang, const std::string& saisi);

// Les propositions, tirées du générateur cryptographique du système : un mot de passe de 12
// caractères et un identifiant libre, en clair pour la saisie qui les montre.
std::string ProposerMotDePasseResponsable();
std::string ProposerLoginResponsable();
// L'identifiant (codé) bâti sur le nom et les prénoms, numéroté tant qu'un responsable l'a déjà.
std::string GenererLoginResponsable(const std::string& nom, const std::string& prenoms);

} // namespace tvl
