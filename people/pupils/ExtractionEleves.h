#pragma once
// Les critères d'extraction des élèves, un seul jeu par exécution du programme, partagé par le
// dialogue d'extraction et les filtres des publipostages : appartenance (classes, groupes ou
// niveaux, à n'importe quelle date), régime, dernier établissement, statut, rubrique d'une famille,
// options, attestations, redoublement, sexe et année de naissance. Le test d'un élève s'arrête au
// premier critère manqué ; l'extraction ajoute, enlève, ou devient exactement les élèves retenus.
#include <cstdint>
#include <set>

namespace tvl {

struct CriteresExtractionEleve {
    uint8_t Appartenance = 0; // 0 classes, 1 groupes, 2 niveaux ; toute autre valeur ne retient personne
    // Les ensembles de numéros d'enregistrement ; 0 vaut « aucun » pour les régimes, statuts,
    // derniers établissements, rubriques et options.
    std::set<uint32_t> Classes, Groupes, Niveaux, Regimes, Statuts, DerniersEtablissements, Rubriques, Options1, Options2,
        Options3;
    uint32_t Famille = 0;  // la famille d'élèves dont la rubrique est testée
    uint8_t Sexes = 3;     // bit 0 masculin, bit 1 féminin
    uint8_t ASSR = 7;      // bits 0 à 2
    uint8_t B2I = 15;      // bits 0 à 3
    bool TestNaissance = false;
    bool RedoublantsSeulement = false;
    uint16_t AnneeNaissanceMax = 1900, AnneeNaissanceMin = 2100;
    uint16_t AnneeFin = 1900, AnneeDebut = 2100;
    bool TitulairesAFPS = false, NonTitulairesAFPS = false;
    uint8_t Action = 0; // 0 ajouter, 1 enlever, 2 extraire

    std::set<uint32_t>& Ensemble(int emplacement);
};

// Les ensembles dans l'ordre des emplacements de RemplirCritereExtraction.
enum : int {
    kCritereClasses, kCritereGroupes, kCritereNiveaux, kCritereRegimes, kCritereEtablissements, kCritereStatuts,
    kCritereOptions1, kCritereOptions2, kCritereOptions3
};

extern CriteresExtractionEleve CriteresExtractionEleves;

// Vide un ensemble et y met toutes les valeurs : 0 les classes nommées qui ne sont pas d'une année
// passée, 1 les groupes nommés, 2 les niveaux nommés, 3 aucun et chaque régime, 4 aucun et chaque
// établissement, 5 aucun et chaque statut, 6 à 8 aucune et chaque matière.
void RemplirCritereExtraction(int emplacement, CriteresExtractionEleve& criteres);
// Sexes 3, ASSR 7, B2I 15, naissance et redoublants éteints, années des élèves, appartenance par
// classes, chaque ensemble plein sauf les rubriques ; la famille, les rubriques et les choix AFPS
// restent ceux de l'écran d'extraction.
void ReinitialiserCriteresExtraction(CriteresExtractionEleve& criteres);
// Les deux jeux du programme, celui de l'extraction et celui du publipostage.
void ReinitialiserCriteresExtraction();

// L'élève (numéro d'enregistrement) remplit les critères.
bool EleveRepondAuxCriteres(const CriteresExtractionEleve& criteres, uint32_t eleve);
// L'élève courant, selon l'action : ajouté s'il répond et n'est pas extrait, enlevé s'il répond et
// l'est, ou extrait exactement s'il répond. Répond 0.
int AppliquerCriteresExtraction(const CriteresExtractionEleve& criteres);
// L'action sur chaque élève, dans l'ordre des enregistrements, ou sur les seuls extraits dans
// l'ordre des noms quand la recherche est limitée à eux.
void AppliquerExtractionEleves(const CriteresExtractionEleve& criteres, uint8_t action, bool extraitsSeulement);

// Les critères d'élèves du publipostage des absences : appartenance, régime, mineurs, et le filtre de
// compte que les lignes du publipostage appliquent avant eux.
struct CriteresPublipostageEleve {
    uint8_t Appartenance = 0; // 0 classes, 1 groupes, 2 niveaux ; toute autre valeur ne retient personne
    std::set<uint32_t> Classes, Groupes, Niveaux, Regimes; // 0 dans les régimes : sans régime
    bool FiltreNombre = false;
    bool Mineurs = false;
    uint8_t GenreNombre = 0;  // ce que compte le filtre : 0 absences, 1 demi-journées du bulletin, 2 retards
    uint32_t Seuil = 0;       // le compte doit le dépasser strictement
};

extern CriteresPublipostageEleve CriteresPublipostageEleves;

// Appartenance par classes, les classes, groupes et niveaux nommés, aucun et chaque régime ; filtre
// de compte et mineurs éteints, seuil 0.
void ReinitialiserCriteresPublipostage(CriteresPublipostageEleve& criteres);
// Remplit à nouveau l'ensemble des classes (0), des groupes (1) ou des niveaux (2), et toujours
// celui des régimes.
void CriteresPublipostageReinitialiser(uint8_t appartenance, CriteresPublipostageEleve& criteres);
// L'élève courant appartient (à n'importe quelle date) à l'un des ensembles choisis, son régime est
// retenu et, quand seuls les mineurs passent, il n'est pas majeur. Le filtre de compte n'est pas lu ici.
bool EleveRespecteCriteresPublipostage(const CriteresPublipostageEleve& criteres);
// Majeur pour ces critères : une date de naissance connue, plus de 6575 jours avant maintenant
// (heure comprise), et non le 18e anniversaire au calendrier de la fiche de l'élève.
bool EleveMajeurPublipostage(double dateNaissance, double maintenant);

} // namespace tvl
