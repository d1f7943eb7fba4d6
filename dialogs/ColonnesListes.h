#pragma once
// Le catalogue des colonnes des listes : pour chaque genre de liste, à l'écran et à l'impression,
// l'identifiant de chaque colonne, ses libellés, sa disponibilité, son bit d'affichage, son rang et ses
// largeurs par classe de largeur d'écran. Construit une fois au démarrage depuis les tables de noms
// fixes ; libellés, disponibilité et valeurs par défaut sont appliqués pour chaque base ; le fichier
// des réglages de chaque base garde les choix des utilisateurs en un bloc de lignes de 108 octets.
// Aussi les recherches de position par nom de chaque table de noms de colonnes et le cache de textes
// de la liste des élèves.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/rtl/Stream.h"
#include "recordstore/Stockage.h"
#include "tables/ShortString.h"

namespace tvl {

// Une ligne du catalogue telle que la garde le stockage ; ses 108 octets sont aussi la ligne stockée.
struct LigneColonneListe {
    uint8_t Impression;         // 0 liste à l'écran, 1 impression
    uint8_t GenreListe;         // 0 à 26
    ShortString<30> Nom;
    uint8_t Drapeaux;           // bit 0 disponible, 1 affichée, 2 modifiable, 3 posée à la création
    ShortString<5> LibelleCourt;
    ShortString<21> LibelleLong;
    uint8_t Reserve[2];
    uint32_t Ordre;
    int32_t Largeurs[10];
};
static_assert(sizeof(LigneColonneListe) == 108);
static_assert(offsetof(LigneColonneListe, Drapeaux) == 33 && offsetof(LigneColonneListe, LibelleCourt) == 34 &&
              offsetof(LigneColonneListe, LibelleLong) == 40 && offsetof(LigneColonneListe, Ordre) == 64 &&
              offsetof(LigneColonneListe, Largeurs) == 68);

constexpr uint32_t kTailleLigneColonne = 108;
constexpr uint8_t kNombreGenresListe = 27;
constexpr uint8_t kColonneDisponible = 1, kColonneAffichee = 2, kColonneEditable = 4, kColonneCreee = 8;

// Une ligne telle que stockée : octets de longueur bornés à 30, 5 et 21, octets après chaque texte et
// octets réservés à zéro, nombres en petit-boutiste.
void EncoderLigneColonne(const LigneColonneListe& ligne, uint8_t* octets);

// Le catalogue ; nul avant sa construction et après sa libération. Après une recherche réussie, son
// tampon est la colonne trouvée.
extern TTableStockage* CatalogueColonnesListes;
inline LigneColonneListe& LigneCouranteColonnes() {
    return EnregistrementCourant<LigneColonneListe>(CatalogueColonnesListes);
}

void ConstruireCatalogueColonnes();
void LibererCatalogueColonnes();
// True sur une correspondance exacte de (genre, 30 premiers caractères du nom, casse ignorée).
bool ChercherColonneListe(uint8_t genre, std::string_view nom);
// Pose (activer) ou efface les bits de masque ; False, rien de changé, pour une colonne inconnue.
bool ModifierDrapeauxColonneListe(uint8_t genre, std::string_view nom, bool activer, uint8_t masque);
void TraduireLibellesColonnes();
void AppliquerDisponibiliteColonnes();
void InitialiserColonnesEcransParDefaut();
void InitialiserColonnesImpressionsParDefaut();
void InitialiserColonnesPersonnelsParDefaut();
void InitialiserColonnesInspecteursParDefaut();
void InitialiserColonnesResponsablesParDefaut();
// Le bloc du fichier des réglages de chaque base.
bool EcrireColonnesListes(rtl::Stream& flux);
bool LireColonnesListes(rtl::Stream& flux);
// Des lignes sans en-tête de bloc, comme les gardent les anciens fichiers annexes. Un flux trop court
// lève rtl::EReadError après avoir appliqué les lignes entières qui le précèdent ; sexeToujoursAffiche
// est la règle des fichiers de configuration antérieurs à 1.0.10.0.
void LireColonnesListesSansEntete(rtl::Stream& flux, uint32_t nombre, bool sexeToujoursAffiche = false);
void DefinirColonneEntrepriseDisponible(bool disponible);
void DefinirColonneFamilleClasseDisponible();
void ColonnesListesSauverPosition();
void ColonnesListesRestaurerPosition();

// Le bloc des réglages : sa clé et son inscription au registre de la coquille.
constexpr const char* kBlocColonnesListes = "ColonnesListes";
void InscrireBlocColonnesListes();

// Les recherches de position par nom : comparaison exacte, casse comprise, des 30 premiers
// caractères ; 0 pour un nom absent de la table.
uint8_t PositionColonneMatiere(std::string_view nom);
uint8_t PositionColonneProfesseur(std::string_view nom);
uint8_t PositionColonneMaitreDeStage(std::string_view nom);
uint8_t PositionColonnePersonnel(std::string_view nom);
uint8_t PositionColonneInspecteur(std::string_view nom);
uint8_t PositionColonneAbsenceEleve(std::string_view nom);
uint8_t PositionColonneClasse(std::string_view nom);
uint8_t PositionColonneGroupe(std::string_view nom);
uint8_t PositionColonneAffichageEleve(std::string_view nom);
uint8_t PositionColonneEleve(std::string_view nom);
uint8_t PositionColonneCEleve(std::string_view nom);
uint8_t PositionColonneGEleve(std::string_view nom);
uint8_t PositionColonneResponsable(std::string_view nom);
uint8_t PositionColonneService(std::string_view nom);

// Le cache de la liste des élèves : le numéro d'enregistrement de l'élève, puis les noms de ses groupes.
struct LigneCacheListeEleves {
    uint32_t Eleve;
    ShortString<255> Groupes;
};
extern TTableStockage* CacheListeEleves;
void CreerCacheListeEleves();
void LibererCacheListeEleves();

void InitialiserColonnesListes();
void FinaliserColonnesListes();

} // namespace tvl
