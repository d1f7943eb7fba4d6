#pragma once
// La liste temporaire des élèves des classes ou des groupes : les lignes derrière la liste des
// élèves d'une vue de classes ou de groupes et derrière les impressions de ces listes. Une ligne
// par élève (unique), avec ses dates d'appartenance sur la période d'affichage, la marque d'un
// élève absent de la période ou parti avant sa fin, et une clé de tri par colonne. Les listes
// lisent les lignes dans l'ordre de l'index 2 (numéro de tri, texte de tri, élève).
#include <cstdint>
#include <string>
#include <vector>

#include "tables/ShortString.h"

class QComboBox;

namespace tvl {

// Les listes d'élèves des classes et des groupes couvrent toute l'année scolaire (vrai, la valeur
// de départ) ou seulement la période choisie.
extern bool ListesElevesSurAnneeEntiere;

struct TTableStockage;

constexpr uint8_t kListeElevesClasses = 3, kListeElevesGroupes = 4;
// Le numéro de tri qui met une ligne en dernier.
constexpr int32_t kNumeroTriDernier = 2147483647;
constexpr uint32_t kIndexListeElevesEleve = 1, kIndexListeElevesTri = 2, kIndexListeElevesNom = 3;

struct LigneListeElevesTemporaire {
    int32_t NumeroTri;
    ShortString<25> TexteTri;
    uint32_t Eleve;          // la position de l'élève dans l'index des noms des élèves
    ShortString<25> Nom;
    uint8_t PartiAvantFin;   // plus dans la classe (le groupe) au dernier jour de la période
    double Debut, Fin;       // l'appartenance
    uint32_t AutreClasse;    // listes de classes : sa classe sur la période quand ce n'est pas celle-ci
    uint8_t Absent;          // hors de la classe (du groupe) sur toute la période
};

// Le contexte d'une liste, que garde celui qui la montre ou l'imprime : la table, le genre (3
// classes, 4 groupes), la colonne de tri (30 caractères au plus) et son sens.
struct ContexteListeEleves {
    TTableStockage* Table = nullptr;
    uint8_t Genre = kListeElevesClasses;
    std::string ColonneTri = "ColNomEleve";
    bool Decroissant = false;
};

// Comment les écrans de résultats désignent un élève : 0 par son nom, 1 par son numéro national,
// 2 par son rang à la moyenne.
extern uint8_t ModeTitreEleve;

// La période d'affichage des listes (l'année scolaire quand aucune n'est choisie).
void PeriodeAffichageListeEleves(double& debut, double& fin);

void ListeElevesDefinir(ContexteListeEleves& c);
void ListeElevesLiberer(ContexteListeEleves& c);
void ListeElevesSauverPosition(ContexteListeEleves& c);
void ListeElevesRestaurerPosition(ContexteListeEleves& c);
// Refait les lignes des classes (genre 3) ou des groupes (4) donnés, puis leurs clés de tri. Depuis
// la sélection : les élèves du cours choisi dans l'emploi du temps (sa classe, la première des
// ressources, pour un cours de classe ; son groupe sinon), aucun sans cours choisi.
void ListeElevesConstruire(ContexteListeEleves& c, uint8_t genre, const std::vector<uint32_t>& ressources, bool depuisSelection);
// Les clés de tri de chaque ligne selon la colonne de tri du contexte.
void ListeElevesCalculerTri(ContexteListeEleves& c);
// Les lignes dans l'ordre de la liste (l'index 2, à l'envers pour un tri décroissant).
std::vector<LigneListeElevesTemporaire> ListeElevesLignes(const ContexteListeEleves& c);
// Le numéro d'enregistrement de l'élève d'une ligne, 0 quand il n'existe plus.
uint32_t ListeElevesNumeroEleve(const LigneListeElevesTemporaire& ligne);

// Les trois façons de désigner un élève, dans l'ordre de ModeTitreEleve.
void RemplirComboTitreEleve(QComboBox* combo);

void FinaliserListeElevesTemporaire();

} // namespace tvl
