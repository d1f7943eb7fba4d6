#pragma once
// The work table of the news list: one row per information item, the rows of the chosen category
// first in every sort index. A row keeps the ident of its item, so that the list finds the item
// again by it, whatever another station did to its title meanwhile. The changes the list asks of
// the items (create, rename, duplicate, move, delete) are written here, each in one update
// bracket, on the item found again by its ident inside it.
#include <cstdint>
#include <string>
#include <vector>

namespace tvl {

// Publication states of a row.
constexpr int32_t kInfoPubliee = 1, kInfoHorsPeriode = 2, kInfoNonPubliee = 3;

// 3 when not published; else 1 when debut <= aujourdhui <= fin, 2 otherwise (dates as day numbers).
int32_t EtatPublicationInfoDiverse(bool publiee, double debut, double fin, double aujourdhui);

// One row of the list's work table.
struct LigneInfoDiverseTravail {
    uint32_t Ident = 0; // the item's ident
    uint8_t AutreCategorie = 0;
    int32_t Etat = kInfoNonPubliee;
    uint32_t Categorie = 0;
    double DateCreation = 0;
    std::string Titre;
    std::string TitreQuestion;
    std::string Signataire;
    double Debut = 0;
    double Fin = 0;
    std::string GenreReponse; // the answer kind's text
    uint32_t Enumere = 0;
    std::string Public;
    int32_t TailleReponse = 100;
    uint32_t Corps = 0;
};

// Sort indexes of the work table; the column names of the list map onto them.
constexpr uint32_t kIndexTravailCategorie = 1, kIndexTravailEtat = 2, kIndexTravailTitre = 3, kIndexTravailCreation = 4,
                   kIndexTravailSignataire = 5, kIndexTravailValidite = 6, kIndexTravailReponse = 7;
uint32_t IndexDeColonneDeTri(const std::string& colonne);

// The table made and filled from the items (one row per title), for that chosen category (0 none).
void TravailInfosDiversesCreer(uint32_t categorie, double aujourdhui);
void TravailInfosDiversesLiberer();
bool TravailInfosDiversesExiste();
// Every row's other-category byte computed again for that category.
void TravailInfosDiversesChoisirCategorie(uint32_t categorie);
// The rows of the chosen category in the order of that index.
std::vector<LigneInfoDiverseTravail> TravailInfosDiversesLignes(uint32_t index);
// Rows by their item's ident; the other-category byte follows the row's category.
bool TravailInfosDiversesAjouter(const LigneInfoDiverseTravail& ligne);
bool TravailInfosDiversesModifier(const LigneInfoDiverseTravail& ligne);
bool TravailInfosDiversesSupprimer(uint32_t ident);
bool TravailInfosDiversesLire(uint32_t ident, LigneInfoDiverseTravail& ligne);

// What a change of the list did.
enum class EcritureInfoDiverse {
    Fait,
    // Another item has that title, whatever the case of its letters.
    TitrePris,
    // The item is no longer there (deleted on another station).
    Disparue,
    // Refused: published item (rename), consultation, the base's rules.
    Refusee,
};

// The item of that ident made the items table's current record; false when it is gone.
bool InformationDiversePlacerParIdent(uint32_t ident);
// The row of the item of that ident, read now; false when it is gone.
bool LigneInfoDiverseDeIdent(uint32_t ident, uint32_t categorieChoisie, double aujourdhui, LigneInfoDiverseTravail& ligne);
// The signatory of a new item: the connected teacher's civility, name and first name; empty
// without a connected teacher.
std::string SignataireInfoDiverseParDefaut();
// A new item of that category and title, with an empty body, unpublished, over the school year
// from its first date; `ligne` gets its row.
EcritureInfoDiverse CreerInfoDiverseDeListe(uint32_t categorie, const std::string& titre, double aujourdhui, double premierJourAnnee,
                                            LigneInfoDiverseTravail& ligne);
// Only an unpublished item takes a new title.
EcritureInfoDiverse RenommerInfoDiverseDeListe(uint32_t ident, const std::string& titre);
// "Copie de …", then "Copie (2) de …" up to 10: the first free title; a copy of the body, the
// same classes and groups. TitrePris when the ten titles are taken (nothing written).
EcritureInfoDiverse DupliquerInfoDiverseDeListe(uint32_t ident, double aujourdhui, uint32_t categorieChoisie,
                                                LigneInfoDiverseTravail& copie);
std::string TitreCopieInfoDiverse(const std::string& titre, int n);
uint32_t CompterReponsesInfoDiverseDe(uint32_t ident);
EcritureInfoDiverse SupprimerInfoDiverseDeListe(uint32_t ident);
EcritureInfoDiverse ChangerCategorieInfoDiverseDeListe(uint32_t ident, uint32_t categorie);
// The names of the item's classes, then of its groups, ", " between, cut to 255 characters.
std::string TextePublicInfoDiverseDe(uint32_t ident);
// The body's text; empty when none.
std::string CorpsInfoDiverseDe(uint32_t ident);

} // namespace tvl
