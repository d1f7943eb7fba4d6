#pragma once
// Les lignes de l'écran des profils d'autorisation des professeurs : chaque ligne liée à l'octet
// que lisent les accesseurs des droits (tables/utilisateurs/TvlAutorisationsProf.h), une seule table ; les
// lignes d'affichage reconstruites depuis le profil courant ; les règles d'un clic dans une colonne.
// Rien ici ne touche une fenêtre ni la base : le profil est passé et rendu.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "tables/utilisateurs/TvlAutorisationsProf.h"

namespace tvl {

constexpr int kNombreRubriquesAutorisations = 12;
// Le genre d'une ligne de titre.
constexpr int kGenreTitreAutorisation = 41;
// Les colonnes, dans l'ordre de la liste : mode enseignant, base hors ligne, espace web.
enum ColonneAutorisation : int { kColAutProf = 0, kColAutHorsLigne = 1, kColAutWeb = 2 };
constexpr int kNombreColonnesAutorisation = 3;
constexpr int kSansOctet = -1;

// Une ligne de la table : sa rubrique, son genre, ses clés, et par colonne l'octet de son bloc
// (mode enseignant, hors ligne, web) ou kSansOctet quand la ligne n'a pas de case dans la colonne.
struct DescriptionLigneAutorisation {
    int Rubrique;
    int Genre;
    const char* Cle;
    const char* Suffixe;  // nullptr sans suffixe
    bool SecondNiveau;
    int Octet[kNombreColonnesAutorisation];
    bool Negation;        // la case montre le contraire du droit rangé
    bool Numerique;       // l'octet est le premier d'un entier de 32 bits
};

const std::vector<DescriptionLigneAutorisation>& LignesAutorisationsDeclarees();
// La description de la ligne de ce genre ; nullptr pour un genre inconnu.
const DescriptionLigneAutorisation* DescriptionLigneDeGenre(int genre);
// La clé du titre d'une rubrique.
const char* CleTitreRubriqueAutorisation(int rubrique);

// Une ligne d'affichage.
struct LigneAutorisation {
    std::string Texte;
    std::string Suffixe;  // le texte du suffixe, aussi à la fin de Texte
    bool Titre = false;
    int Niveau = 0;       // 0 titre, 1 premier niveau, 2 second niveau
    int Genre = 0;
    int Rubrique = 0;
    int Ordre = 0;
    bool SansCase[kNombreColonnesAutorisation] = {true, true, true};
    bool Valeur[kNombreColonnesAutorisation] = {};
    bool Numerique = false;
    int32_t Nombre[kNombreColonnesAutorisation] = {};
    int LigneTitre = -1;  // indice de la ligne de titre de sa rubrique
    bool Affichee = true;
    bool Depliable = false;
};

// La valeur qu'une case montre (négation comprise) ; False sans case.
bool ValeurAffichee(const AutorisationProfesseur& p, int genre, int colonne);
// Le compte de semaines d'une ligne numérique dans une colonne ; 0 sans case.
int32_t NombreAffiche(const AutorisationProfesseur& p, int genre, int colonne);
// Une case sans effet au clic : pas de case dans la colonne, ou une case qui attend une autre.
bool CaseGrisee(const AutorisationProfesseur& p, int genre, int colonne);

// Les lignes du profil, rubrique par rubrique, les rubriques pliées masquées.
class TLignesAutorisationsProf {
public:
    // traduire : le texte d'une clé.
    void Construire(const AutorisationProfesseur& p, const std::array<uint8_t, kNombreRubriquesAutorisations>& depliees,
                    const std::function<std::string(const char*)>& traduire);
    void Vider() { lignes_.clear(); }
    const std::vector<LigneAutorisation>& Lignes() const { return lignes_; }
    // Les indices des lignes montrées, dans l'ordre d'affichage.
    std::vector<int> Affichees() const;
    // Un clic sur un titre : la rubrique s'ouvre quand ses lignes sont masquées, se plie quand
    // l'une est montrée. Rend le nouvel état de la rubrique (1 dépliée) ; -1 pour un autre indice.
    int Basculer(int indice);

private:
    std::vector<LigneAutorisation> lignes_;
};

// Un clic sur la case d'une ligne dans la colonne du mode enseignant : le droit est inversé puis
// les règles de dépendance s'appliquent. False (rien changé) sur une case grisée et sur les lignes
// numériques, qui passent par FixerNombreSemaines.
bool CliquerColonneProfesseur(AutorisationProfesseur& p, int genre);
// Les colonnes hors ligne et web : le droit est inversé, sans autre règle.
bool CliquerAutreColonne(AutorisationProfesseur& p, int genre, int colonne);
// Le nombre de semaines avant (ligne 15) ou après (ligne 16) du mode enseignant, puis les règles.
bool FixerNombreSemaines(AutorisationProfesseur& p, int genre, int32_t nombre);

} // namespace tvl
