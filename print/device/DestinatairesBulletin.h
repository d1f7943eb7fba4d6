#pragma once
// Les exemplaires d'un document d'un élève (bulletin, relevé) : l'archive de l'établissement, chaque
// responsable destinataire des bulletins, le maître de stage ; pour chacun, s'il part par courriel,
// et le bloc d'adresse imprimé en tête de l'exemplaire.
#include <cstdint>
#include <string>

#include "recordstore/Stockage.h"
#include "tables/ShortString.h"

namespace tvl {

// Le genre d'un exemplaire.
constexpr uint8_t kGenreEtablissement = 0, kGenreResponsable1 = 1, kGenreResponsable2 = 2, kGenreMaitreDeStage = 3;

struct DestinataireDocument {
    uint8_t Genre;
    ShortString<255> Nom; // vide pour l'archive et pour l'exemplaire vierge des responsables
    uint8_t ParCourriel;
    ShortString<255> Courriel;
};
static_assert(sizeof(DestinataireDocument) == 514);

// La liste de l'élève en cours (nulle sans liste). Son index 1 la parcourt dans l'ordre des genres.
TTableStockage* TableDestinataires();
void CreerTableDestinataires();
void LibererDestinataires();
// Refait la liste pour l'élève (numéro d'enregistrement) ; les appelants passent les bits 2, 8 et 1
// des destinataires choisis. Les positions des tables lues sont rendues.
void ConstruireDestinatairesEleve(uint32_t eleve, bool avecResponsables, bool avecMaitreDeStage, bool avecEtablissement);

struct AdresseDestinataire {
    std::string LigneNom1, LigneNom2, Adresse1, Adresse2, Adresse3et4, CodePostalVille, Pays;
};
// Le bloc d'adresse d'un exemplaire de l'élève courant ; vide pour l'archive et tout genre inconnu.
AdresseDestinataire ConstruireAdresseDestinataire(uint8_t genre, bool nomAvantPrenom);

// Vrai, après l'avoir dit à l'utilisateur, quand aucun destinataire n'est choisi.
bool AucunDestinataireChoisi(uint8_t destinataires);

} // namespace tvl
