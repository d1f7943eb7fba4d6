#pragma once
// La table de tri de la liste des élèves (trois clés puis le numéro de l'élève) et ce que la liste
// montre, que les impressions de listes d'élèves prennent sans lire l'écran : elles reconstruisent
// leur propre table par les mêmes routines.
#include <cstdint>

#include "controls/ListeMontree.h"
#include "recordstore/Stockage.h"
#include "tables/ShortString.h"

namespace tvl {

// Une ligne de la table de tri de la liste des élèves.
struct LigneTriEleve {
    ShortString<40> Cle1;
    ShortString<40> Cle2;
    ShortString<40> Cle3;
    uint8_t Remplissage[1];
    uint32_t Eleve; // numéro d'enregistrement
};
constexpr uint32_t kIndexTriElevesLignes = 1, kIndexTriElevesEleve = 2, kIndexTriElevesInverse = 3;

// La table de tri : nulle tant que la vue n'est pas active.
namespace listeeleves {
extern TTableStockage* TableTriEleves;
}

// L'élève courant ajouté à la table de tri donnée, les clés de ses lignes, sa création et sa libération.
void AjouterEleveCourantAuTri(TTableStockage* table);
void CalculerClesTriEleves(TTableStockage* table);
void CreerTableTriEleves(TTableStockage*& table);
void LibererTableTriEleves(TTableStockage*& table);

// La sélection et les colonnes de la liste des élèves de l'onglet des données ; vide sans la liste.
ListeMontree ListeElevesMontree();

} // namespace tvl
