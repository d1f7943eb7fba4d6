#pragma once
// The groups of pupils (option groups, half-classes): a name of up to 16 characters, unique without
// case, and the period scheme of its pupils' classes. The unnamed group is the first record, Ident
// 1, and is never counted, walked or deleted. Membership of a group is dated: see
// TvlRelationGroupeEleve.
#include <cstdint>
#include <string>
#include <vector>

#include "tables/ShortString.h"
#include "tables/UniteTable.h"

namespace tvl {

struct Groupe {
    int32_t CleFichier;
    uint32_t Ident;
    ShortString<16> Nom;
    uint8_t GenrePeriodes; // 1 trimestrial, 2 semestrial, 3 continuous, 4 several; 0 none yet
    uint8_t Extrait;       // run-time, never stored
    uint8_t Marque;        // run-time, never stored
};
static_assert(sizeof(Groupe) == 28 && offsetof(Groupe, Nom) == 8 && offsetof(Groupe, GenrePeriodes) == 25 &&
              offsetof(Groupe, Extrait) == 26 && offsetof(Groupe, Marque) == 27);

constexpr uint32_t CM_CREER_GROUPES_PAR_DEFAUT = 0x80140000;
constexpr uint32_t CM_CREER_GROUPE = 0x80140100;
constexpr uint32_t CM_MODIFIER_GROUPE = 0x80140200;
constexpr uint32_t CM_MODIFIER_NOM_GROUPE = 0x80140201;
constexpr uint32_t CM_MODIFIER_GENRE_NOTATION_GROUPE = 0x80140202;
constexpr uint32_t CM_SUPPRIMER_GROUPE = 0x80140300;

TUniteTable& UniteGroupes();
DescriptionTable DescriptionGroupes();
Groupe& GroupeCourant();
TVL_UNITE_DU_RECORD(Groupe, UniteGroupes)
void GroupesInitialiserEnregistrement(Groupe& r);
// The unnamed group, when the base has none.
void CreerGroupesParDefaut();
TVL_DECLARER_FAMILLE(Groupes) // GroupesCompter leaves the unnamed group out

// Creates a group (name cut to 16), made current; an empty or existing name is refused with its
// reason.
bool GroupesCreer(const std::string& nom);
bool GroupeRenommer(const std::string& nom);
// False when unchanged or refused (a scheme outside 1 to 4, the unnamed group).
bool ModifierNotationGroupe(uint8_t periodicite);
// Deletes the current group with its memberships and services, after the later subsystems' records;
// the unnamed group, or a group a later subsystem refuses to lose, stays.
bool SupprimerGroupeCourant();

bool GroupesTrouverParNom(const std::string& nom);
// The Ident of the group of that name (cut to 16), 0 when none; the cursor kept.
uint32_t GroupeIdentParNom(const std::string& nom);
// The record number of the group of that Ident, 0 when none; the cursor kept.
uint32_t GroupeNumeroParIdent(uint32_t ident);

// Counts: without the unnamed group (GroupesCompter, of the family), the extracted ones, every
// record.
uint32_t GroupesCompterExtraits();
uint32_t GroupesCompterEnregistrements();
uint32_t GroupesNombreRecords();

using RappelGroupes = bool (*)(void* donnees);
// Record order; name order for the extracted and the marked ones. The unnamed group is skipped;
// cursor kept.
bool GroupesParcourir(RappelGroupes rappel, void* donnees);
bool GroupesParcourirExtraits(RappelGroupes rappel, void* donnees);
bool GroupesParcourirMarques(RappelGroupes rappel, void* donnees);
// The extracted groups, in name order.
std::vector<uint32_t> GroupesExtraits();
// Every group but the unnamed one, in name order.
std::vector<uint32_t> GroupesParNom();
// Run-time flags, set without journal.
void GroupeMettreExtrait(bool extrait);
void GroupeMettreMarque(bool marque);

// The group pick list of the pupil screens: "Tous les groupes", then the extracted groups in name
// order; the item chosen is the remembered group (the screens keep it: the group last chosen in a
// pick list, a record number, 0 when none) when the selection works by groups and that group is
// still listed, else item 0.
void GroupesRemplirComboBox(std::vector<std::string>& elements, int& choisi, bool selectionParGroupes, uint32_t memorise);
// The remembered group when it still exists and is extracted, else every extracted group.
void GroupesInitialiserSelectionCourante(std::vector<uint32_t>& selection, uint32_t memorise);
// Item 0: every extracted group; item n: the n-th extracted group, which becomes the remembered one.
void GroupesAppliquerChoixComboBox(int element, std::vector<uint32_t>& selection, uint32_t& memorise);

void GroupeDonnerNom(std::string& texte);
void GroupeDonnerNomDe(uint32_t groupe, std::string& texte);
std::string LireNomGroupeCourant();
bool GroupeEstVide();
bool GroupeSansNom();

void InitialiserGroupes();
void FinaliserGroupes();

} // namespace tvl
