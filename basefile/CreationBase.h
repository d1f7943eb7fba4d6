#pragma once
// Creating a base (named at once, or unnamed in memory), saving the open base, saving it under
// another name and writing copies of it. Every save replaces the base's files all together or not
// at all (see EngagementEnregistrement.h): a failure keeps the last saved base whole.
#include <cstdint>
#include <string>

namespace tvl {

// The name of a new base until it is saved.
extern const char* const kNomSansNom;

bool EnregistrerNouvelleBaseSous(bool avecDefauts, bool avecPreparation);
bool CreerFichiersNouvelleBase(const std::string& chemin, bool avecPreparation);
void CreerBaseVide();
// The current base's parameters emptied, then given their defaults (a new base, a base about to be
// read): the program's options the header carries keep their values.
void ParametresBaseParDefaut();
// A new base's identity: a new random identifier, no recorded file name; its year is kept.
void InitialiserIdentiteBase();

// Saves the open base (the byte is not used). A failure leaves the base marked modified.
// False while the base is consulted: nothing may write its files, and the save commands are off.
bool EnregistrementPossible();
void EnregistrerBase(uint8_t inutilise);
bool EnregistrerBaseSous(const std::string& dossierInitial);
// Writes every table of the open base into its files, with the previous versions kept.
bool EnregistrerTables();

void CreerCopieBase();
// Writes the open base as a copy at chemin; the open base stays the current one with its lock.
bool CopierBaseSous(const std::string& chemin, bool confirmerRemplacement, bool garderAnciens);
// Writes the open base's tables and fixed files at the layer's current path (the target).
bool EcrireBase(const std::string& cible, bool garderAnciens);

void InitialiserCreationBase();
void FinaliserCreationBase();

} // namespace tvl
