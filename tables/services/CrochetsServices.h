#pragma once
// What the tables of levels, groups, memberships, reference subjects, sub-subjects and services
// need of the tables and subsystems built after them: the classes, subjects, teachers and pupils
// tables by record number and Ident. Each default answers "absent" or "nothing to do"; the
// providers install theirs at start-up. Later subsystems take part in these tables' deletions
// through their record events (tables/EvenementsEnregistrements.h).
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "tables/CrochetsTables.h"
#include "tables/UniteTable.h"

namespace tvl {

// What these tables need of the classes, subjects, teachers and pupils tables (and of the two link
// tables a service names), installed by their units.
struct ClassesPourServices {
    TableVoisine Classes = VoisineAbsente(".CLA");
    TableVoisine Matieres = VoisineAbsente(".MAT");
    TableVoisine Professeurs = VoisineAbsente(".PRO");
    TableVoisine Eleves = VoisineAbsente(".ELE");
    TableVoisine SurMatieres = VoisineAbsente(".SRM");
    TableVoisine RelationsMatiereMef = VoisineAbsente(".RMM");
    // Some class has the level (by record number).
    std::function<bool(uint32_t niveau)> NiveauUtilise;
    // Every class of the level loses it, each rewritten under its own command.
    std::function<void(uint32_t niveau)> RetirerNiveau;
    // The names of the classes of the level, in the classes' order.
    std::function<std::vector<std::string>(uint32_t niveau)> NomsClassesDuNiveau;
    // Some subject has the reference subject.
    std::function<bool(uint32_t metaMatiere)> MetaMatiereUtilisee;
    // The distinct classes (record numbers) the pupil belongs to at some day of the interval.
    std::function<std::vector<uint32_t>(uint32_t eleve, double debut, double fin)> ClassesDeLEleve;
    // The level and the period scheme (1 to 3) of a class; 0 when none.
    std::function<uint32_t(uint32_t classe)> NiveauDeClasse;
    std::function<uint8_t(uint32_t classe)> GenrePeriodesClasse;
};
extern ClassesPourServices ClassesServices;

// Puts these hooks back, with every subscription to the record events of these tables.
void ReinitialiserCrochetsServices();


// Shows a refusal of these tables to the user: the translation of the key.
void SignalerRefusServices(const std::string& cle);
// True, the refusal shown, when a subscriber vetoes the record's deletion: its reason, else the key's.
bool SuppressionRefusee(TUniteTable& unite, uint32_t numero, const char* cle);

// A name cut to its capacity is refused, with the key's text, when empty or when `trouver` (which
// searches it and makes the record found current) finds another record than `numeroGarde`. The
// table's cursor is kept.
bool NomAcceptableServices(TTableStockage* table, size_t capacite, const std::string& nom, uint32_t numeroGarde,
                           const std::function<bool()>& trouver, const char* cleVide, const char* cleExistant);

// The widest date: an interval ending there has no end.
constexpr double kDateMax = 2958465.0; // 31/12/9999

} // namespace tvl
