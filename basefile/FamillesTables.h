#pragma once
// The operations that act on every record table of a base at once, in a fixed order: define and
// free the tables of a base, declare their files, save and restore every cursor, create the default
// records, verify after a load, bring the ident counters up to date, read and write the blocks of
// write every table's file, and the conversions between record numbers and
// Idents that the table readers and writers use.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "recordstore/Stockage.h"
#include "tables/CrochetsTables.h"

namespace tvl {

class TUniteTable;

void LibererToutesLesTables();
void LibererTablesBasePrincipale();
void LibererTablesBaseSecondaire();
void DefinirToutesLesTables();
// Preparation of a load into the main base: its tables defined empty and their files declared.
bool PreparerTablesBasePrincipale();
void PreparerTablesBaseSecondaire();

void SauverPositionsTables();
void RestaurerPositionsTables();

void CreerEnregistrementsParDefaut();

// The table positioned on the record of the Ident; False for 0 and when absent.
bool ChercherParIdent(TUniteTable& unite, uint32_t ident);
// Record number to Ident and back for the files, through the import correspondence while a
// teacher's marks file or a partial import is read (installed in the record store at start-up).
bool ConvertirPointeurEnIdentBase(uint32_t& valeur, TTableStockage* table);
bool ConvertirIdentEnPointeurBase(uint32_t& valeur, TTableStockage* table);

// The number of table files a base has: the tables of the catalogue.
int32_t NombreFichiersTables();

void RecalerCompteursIdents();
// Around the reading of the tables of a file: the units prepare their conversions, then run their
// after-read steps (nothing for a partial import).
void AvantChargementTables();
void ApresChargementTables();
// After a load: counters raised, defaults created, then the tables' checks.
void VerifierToutesLesTables();
// The tables' checks alone, which remove the records they find damaged.
void VerifierTablesChargees();

void DeclarerToutesLesTables();
// Writes every declared table's file of the base at cheminBase (the open base, or a copy), all or
// nothing: each file beside its target, then committed together (the replaced files kept under
// their "_ancien" names when asked). False when nothing was replaced (a write failed).
// Files already written beside their targets (a copy's fixed files) are committed with them.
struct FichierEnregistre;
bool EcrireFichiersTables(const std::string& cheminBase, bool garderAnciens);
bool EcrireFichiersTables(const std::string& cheminBase, bool garderAnciens, const std::vector<FichierEnregistre>& autres);
int32_t CompterFichiersTablesPresents(const std::string& chemin);

// Around the application of the other stations' change notices (installed at start-up): the
// services they change are collected, then handed to the shell, which refreshes the view showing
// one of them.
void ViderServicesModifies();
void RafraichirApresModificationsServices();

void InitialiserFamillesTables();
void FinaliserFamillesTables();

} // namespace tvl
