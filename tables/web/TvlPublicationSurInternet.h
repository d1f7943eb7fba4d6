#pragma once
// The publication options tree: one table of typed nodes addressed by (parent, name, index) that
// says what the web server publishes and for whom. Values are held as the text forms of
// tables/web/ConversionsWeb.h; each value keeps its default and whether a user set it, so that a
// declaration pass refreshes only what no user changed and purges what no declaration names.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "foundation/DateHeure.h"
#include "tables/ShortString.h"
#include "tables/UniteTable.h"
#include "tables/web/ConversionsWeb.h"

namespace tvl {

struct OptionPublication {
    int32_t CleFichier;
    uint32_t Ident;
    uint32_t Pere;
    ShortString<30> Nom;
    uint8_t Remplissage;
    uint32_t Indice;
    uint8_t Genre;
    ShortString<80> Valeur;
    ShortString<80> ValeurDefaut;
    uint8_t ValeurModifiee;
    int32_t Rang;
    int32_t RangDefaut;
    uint8_t RangModifie;
    uint8_t Publie;
    uint8_t PublieDefaut;
    uint8_t PublieModifie;
};
static_assert(sizeof(OptionPublication) == 224 && offsetof(OptionPublication, Nom) == 12 &&
              offsetof(OptionPublication, Indice) == 44 && offsetof(OptionPublication, Genre) == 48 &&
              offsetof(OptionPublication, Valeur) == 49 && offsetof(OptionPublication, ValeurDefaut) == 130 &&
              offsetof(OptionPublication, Rang) == 212 && offsetof(OptionPublication, PublieModifie) == 223);

constexpr uint32_t CM_CREER_PUBLICATIONSURINTERNET_PAR_DEFAUT = 0x80900000;
constexpr uint32_t CM_CREER_PUBLICATIONSURINTERNET = 0x80900100;
constexpr uint32_t CM_MODIFIER_PUBLICATIONSURINTERNET = 0x80900200;
constexpr uint32_t CM_MODIFIER_VALEUR_PUBLICATIONSURINTERNET = 0x80900201;
constexpr uint32_t CM_MODIFIER_INDICE_PUBLICATIONSURINTERNET = 0x80900202;
constexpr uint32_t CM_MODIFIER_PUBLIE_PUBLICATIONSURINTERNET = 0x80900203;
constexpr uint32_t CM_MODIFIER_RANG_PUBLICATIONSURINTERNET = 0x80900204;
constexpr uint32_t CM_SUPPRIMER_PUBLICATIONSURINTERNET = 0x80900300;

// Disk sizes: the current layout, and the per-table file of bases below 8.0.
constexpr uint32_t kTailleOptionPublication = 220;
constexpr uint32_t kTailleOptionPublicationAncienne = 124;

// The family of the table (define, free, positions, declaration to the record-file layer, load,
// save, count, find by ident).
TVL_DECLARER_UNITE(OptionPublication, OptionsPublication, OptionPublicationCourante)

// After a whole base is loaded: the ident counter raised to the highest ident present (the base
// marked modified when it had to be), or set to 0 for a base older than the table.
void OptionsPublicationApresChargement();
// Calls the action on every record in record order until it answers true; the next record is
// listed before the action runs, so the action may delete the current one.
bool OptionsPublicationParcourir(const std::function<bool()>& action);

// Node creation and change, each under its command, journalled, the base marked modified.
bool OptionsPublicationCreer(uint32_t pere, std::string_view nom, uint32_t indice, bool publie, int32_t rang,
                             std::string_view valeur, uint8_t genre);
// On the current node; true when the record changed. parUtilisateur false sets the default too and
// clears the modified flag; true sets only the current value and the modified flag.
bool OptionsPublicationModifierValeur(std::string_view valeur, bool parUtilisateur);
bool OptionsPublicationModifierRang(int32_t rang, bool parUtilisateur);
bool OptionsPublicationModifierPublie(bool publie, bool parUtilisateur);
void OptionsPublicationSupprimer();

// The declaration pass of the default options (its catalogue: tables/web/DefautsPublication.cpp),
// in one update bracket under its command: what is missing is created, what no user changed takes
// the catalogue's value, the options of a version 7 base are copied into the tree, and every node
// the pass did not meet is deleted. The table's creation of its defaults.
void OptionsPublicationDeclarerDefauts();

// The seen marks of a declaration pass: cleared when a pass begins, set by every declaration that
// meets or creates a node; the purge deletes every node left unmarked.
void OptionsPublicationCommencerVues();
void OptionsPublicationPurgerNonVues();

// Declaring a node: a value, rank or published flag a user set stays; a node of another kind is
// left unmarked for the purge. Answers the node's ident (0 when it has another kind).
uint32_t OptionsPublicationDeclarer(uint32_t pere, std::string_view nom, uint32_t indice, bool publie, uint8_t genre,
                                    std::string_view valeur, int32_t rang);
// Typed forms, rank 0.
uint32_t DeclarerBooleenOption(uint32_t pere, std::string_view nom, uint32_t indice, bool publie, bool valeur);
uint32_t DeclarerChaineOption(uint32_t pere, std::string_view nom, uint32_t indice, bool publie, std::string_view valeur);
uint32_t DeclarerEntierOption(uint32_t pere, std::string_view nom, uint32_t indice, bool publie, int32_t valeur);
uint32_t DeclarerCouleurOption(uint32_t pere, std::string_view nom, uint32_t indice, bool publie, uint32_t couleur);
uint32_t DeclarerAlignementOption(uint32_t pere, std::string_view nom, uint32_t indice, bool publie, uint8_t alignement);
uint32_t DeclarerStyleOption(uint32_t pere, std::string_view nom, uint32_t indice, bool publie, uint8_t style);
uint32_t DeclarerJoursOption(uint32_t pere, std::string_view nom, uint32_t indice, bool publie, web::EnsembleJoursWeb jours);
uint32_t DeclarerCleOption(uint32_t pere, std::string_view nom, uint32_t indice, bool publie, std::string_view cle);
// A node (kind 0) whose value is its label key.
uint32_t DeclarerNoeudOption(uint32_t pere, std::string_view nom, uint32_t indice, bool publie, std::string_view cleLibelle,
                             int32_t rang);

// Reads change nothing; an absent node reads as "", false or 0. With an empty name and index 0,
// the first argument is an ident and the kind is not compared.
constexpr uint32_t kOptionPublicationCourante = 0xFFFFFFFFu; // "noeud -1": the current record
uint32_t OptionsPublicationNoeud(uint32_t pere, std::string_view nom, uint32_t indice);
// Any kind; the node found becomes current.
bool OptionsPublicationExiste(uint32_t pere, std::string_view nom, uint32_t indice);
std::string OptionsPublicationLireTexte(uint8_t genre, uint32_t pere, std::string_view nom, uint32_t indice);
bool LireBooleenOption(uint32_t pere, std::string_view nom, uint32_t indice);
std::string LireChaineOption(uint32_t pere, std::string_view nom, uint32_t indice);
int32_t LireEntierOption(uint32_t pere, std::string_view nom, uint32_t indice);
uint32_t LireCouleurOption(uint32_t pere, std::string_view nom, uint32_t indice);
uint8_t LireAlignementOption(uint32_t pere, std::string_view nom, uint32_t indice);
uint8_t LireStyleOption(uint32_t pere, std::string_view nom, uint32_t indice);
web::EnsembleJoursWeb LireJoursOption(uint32_t pere, std::string_view nom, uint32_t indice);
// The key translated.
std::string LireCleOption(uint32_t pere, std::string_view nom, uint32_t indice);
bool OptionsPublicationLirePublie(uint32_t noeud, std::string_view nom, uint32_t indice);
uint32_t OptionsPublicationLireIndice(uint32_t noeud, std::string_view nom, uint32_t indice);
// Valeur translated as a key, whatever the kind.
std::string OptionsPublicationLireTraduction(uint32_t noeud, std::string_view nom, uint32_t indice);
uint32_t OptionsPublicationPere(uint32_t noeud, std::string_view nom, uint32_t indice);
// The first kind-0 node of that name and index under racine, depth first in parent order.
uint32_t OptionsPublicationChercherDescendant(uint32_t racine, std::string_view nom, uint32_t indice);
// The kind-0 children of racine in (name, rank, index) order, each followed by its own sub-tree
// (depth + 1), until the action answers true: the ident it answered on, else 0. Depth starts at 0.
uint32_t OptionsPublicationParcourirDescendants(uint32_t racine,
                                                const std::function<bool(uint32_t ident, int profondeur)>& action);

// Writes by users: true when written. The node must exist with that kind and hold another text;
// an empty text is refused except for a string.
bool OptionsPublicationEcrireTexte(std::string_view texte, uint8_t genre, uint32_t pere, std::string_view nom, uint32_t indice);
bool EcrireBooleenOption(bool valeur, uint32_t pere, std::string_view nom, uint32_t indice);
bool EcrireChaineOption(std::string_view valeur, uint32_t pere, std::string_view nom, uint32_t indice);
bool EcrireEntierOption(int32_t valeur, uint32_t pere, std::string_view nom, uint32_t indice);
bool EcrireCouleurOption(uint32_t couleur, uint32_t pere, std::string_view nom, uint32_t indice);
bool EcrireAlignementOption(uint8_t alignement, uint32_t pere, std::string_view nom, uint32_t indice);
bool EcrireStyleOption(uint8_t style, uint32_t pere, std::string_view nom, uint32_t indice);
// The date without its time.
bool EcrireDateOption(TDateTime date, uint32_t pere, std::string_view nom, uint32_t indice);
bool EcrireJoursOption(web::EnsembleJoursWeb jours, uint32_t pere, std::string_view nom, uint32_t indice);
bool OptionsPublicationEcrirePublie(bool publie, uint32_t pere, std::string_view nom, uint32_t indice, bool parUtilisateur);

// Tabs: the kind of a tab is the Indice of its "Onglet" node.
// The catalogue node "Onglets" 0 / "Onglet" genre.
uint32_t OngletCatalogue(uint32_t genre);
uint32_t OngletCatalogueDuNoeud(uint32_t noeud);
// The first "Onglet" genre under "Espace" espace, depth first in (name, rank, index) order; genre 0
// is the space's tab bar.
uint32_t OngletEspace(uint32_t espace, uint32_t genre);
bool OngletEspacePublie(uint32_t espace, uint32_t genre);
// The "Onglet" nodes published in the sub-tree under noeud.
uint32_t NombreOngletsPublies(uint32_t noeud);
// False when unpublishing would have left the space without a published tab: the tab is
// published again.
bool PublierOngletEspace(bool publier, uint32_t espace, uint32_t genre);
// The catalogue's news font n (0 to 4).
uint32_t PoliceActualites(uint32_t n);
// Meal 0 lunch, 1 dinner; day 0 for any day, else the member of the meal's open days.
bool RepasPublie(uint32_t repas, uint32_t jour);
// The sizes a font-size list offers, in order.
std::span<const int> TaillesPolice();
// The "NonPublie" flags of the current teacher-authorisation profile under every tab of the
// teachers' space.
void DeclarerNonPublieProfilCourant();

} // namespace tvl
