#pragma once
// What the tables of levels, groups, memberships, reference subjects, sub-subjects and services share:
// the neighbouring tables their records name by record number and Ident, their refusals and the
// check of a unique name. Later subsystems take part in these tables' deletions through their record
// events (tables/EvenementsEnregistrements.h).
#include <cstdint>
#include <functional>
#include <string>

#include "tables/CrochetsTables.h"
#include "tables/UniteTable.h"

namespace tvl {

// The tables the records of these tables name (classes, subjects, teachers, pupils, over-subjects and
// the subject-MEF links), through their own units: each record is absent while its unit is.
const TableVoisine& ClassesVoisines();
const TableVoisine& MatieresVoisines();
const TableVoisine& ProfesseursVoisins();
const TableVoisine& ElevesVoisins();
const TableVoisine& SurMatieresVoisines();
const TableVoisine& RelationsMatiereMefVoisines();

// Puts back the subscriptions to the record events of these tables and the services' period selection.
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
