#pragma once
// The reference subjects ("méta-matières"): the school-wide subject a class's subjects refer to, by
// a short name of up to 30 characters (unique without case: "LV1", "MATHS"), a long label, a
// modifiable flag, a colour, a display order (-1: none) and whether the marks history shows it.
#include <cstdint>
#include <string>
#include <vector>

#include "tables/ShortString.h"
#include "tables/UniteTable.h"

namespace tvl {

struct MetaMatiere {
    int32_t CleFichier;
    uint32_t Ident;
    ShortString<30> Nom;
    ShortString<50> Libelle;
    uint8_t Modifiable;
    uint8_t AfficheeHistorique;
    uint32_t Couleur; // $00BBGGRR
    int32_t Ordre;    // -1: none
};
static_assert(sizeof(MetaMatiere) == 100 && offsetof(MetaMatiere, Nom) == 8 && offsetof(MetaMatiere, Libelle) == 39 &&
              offsetof(MetaMatiere, Modifiable) == 90 && offsetof(MetaMatiere, Couleur) == 92 &&
              offsetof(MetaMatiere, Ordre) == 96);

constexpr uint32_t kCouleurJaune = 0x0000FFFF;

constexpr uint32_t CM_CREER_METAMATIERES_PAR_DEFAUT = 0x80150000;
constexpr uint32_t CM_CREER_METAMATIERE = 0x80150100;
constexpr uint32_t CM_MODIFIER_METAMATIERE = 0x80150200;
constexpr uint32_t CM_MODIFIER_LIBELLE_METAMATIERE = 0x80150201;
constexpr uint32_t CM_MODIFIER_COULEUR_METAMATIERE = 0x80150202;
constexpr uint32_t CM_MODIFIER_COULEUR_METAMATIERES = 0x80150203;
constexpr uint32_t CM_SUPPRIMER_METAMATIERE = 0x80150300;
constexpr uint32_t CM_SUPPRIMER_METAMATIERES = 0x80150301;

// A new record (MetaMatieresInitialiserEnregistrement): modifiable, yellow, no order, shown in the history.
TVL_DECLARER_UNITE(MetaMatiere, MetaMatieres, MetaMatiereCourante)

// Creation (name cut to 30, long label to 50) and changes of the current reference subject; an
// empty or existing name is refused with its reason and nothing changes.
bool MetaMatieresCreer(const std::string& nom, const std::string& libelle, uint8_t modifiable);
bool MetaMatieresModifier(const MetaMatiere& r);
bool ModifierMetaMatiere(const MetaMatiere& r);
bool MetaMatieresModifierLibelle(const std::string& nom);
bool MetaMatieresModifierCouleur(uint32_t couleur);
// The colour of every reference subject of the set (record numbers), in one bracket.
void ModifierCouleurMetaMatieres(const std::vector<uint32_t>& ensemble, uint32_t couleur);
bool MetaMatiereModifierOrdre(int32_t ordre);
bool MetaMatiereModifierAffichee(bool affichee);
// The display orders renumbered 1, 2, 3... in their order; those without one keep -1.
void MetaMatieresNormaliserOrdre();

bool MetaMatieresTrouverParNom(const std::string& nom);
using RappelMetaMatieres = bool (*)(void* donnees);
// In name order; cursor kept.
bool MetaMatieresParcourir(RappelMetaMatieres rappel, void* donnees);
// Those whose display order lies between the bounds, in display order; cursor kept.
bool MetaMatieresParcourirParOrdre(RappelMetaMatieres rappel, void* donnees, int32_t de, int32_t a);

// The long label; with the name, 'OPTION FACULTATIVE' is followed by a blank and the short name.
void MetaMatiereDonnerLibelle(bool avecNom, std::string& texte);
void LireLibelleMetaMatiere(uint32_t metaMatiere, bool avecNom, std::string& texte);
std::string LibelleMetaMatiere();
struct TypeChaineEtCouleur {
    std::string Chaine;
    uint32_t Couleur;
};
void MetaMatiereDonnerNomEtCouleur(TypeChaineEtCouleur& r);

// A subject or a level link uses the current reference subject.
bool MetaMatiereEstUtilisee();
// Not modifiable, or used.
bool MetaMatiereEstProtegee();
// Deletes the current reference subject with its level links and the later subsystems' records.
bool MetaMatieresSupprimer();
// Deletes every modifiable reference subject that nothing uses.
void MetaMatieresPurgerNonUtilisees();
void MetaMatieresPurger();
// Asks, then deletes those of the set that can be; the others stay in the set.
bool MetaMatieresSupprimerSelection(std::vector<uint32_t>& ensemble);

// By record number, the cursor kept: 0 or empty when there is none (or no table).
uint32_t NumeroMetaMatiereParNom(const std::string& nom);
std::string NomDeMetaMatiere(uint32_t metaMatiere);
std::string LibelleDeMetaMatiere(uint32_t metaMatiere);
uint32_t CouleurDeMetaMatiere(uint32_t metaMatiere); // $00BBGGRR
void ModifierCouleurDeMetaMatiere(uint32_t metaMatiere, uint32_t couleur); // journalled
// The displayed-in-history flag by record number, journalled; False when absent or unchanged.
bool ModifierAfficheeDeMetaMatiere(uint32_t metaMatiere, bool affichee);
// A reference subject moved past another one in display order (orders read unsigned: none, -1, is
// last): it takes the order of the one it passes, and those whose orders lie between shift by one
// towards the place it left; an order of -1 never shifts, nor one of 0 downwards. One bracket.
void DeplacerOrdreMetaMatiere(uint32_t deplacee, uint32_t depassee);
// Created (label, long label, indicator), journalled and made current: its record number, 0 when
// refused or without a table.
uint32_t CreerMetaMatiereNumero(const std::string& nom, const std::string& libelleLong, uint8_t indicateur);

} // namespace tvl
