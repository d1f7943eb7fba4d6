#pragma once
// Creating a base (named at once, or unnamed in memory), saving the open base, saving it under
// another name and writing copies of it. Every save replaces the base's files all together or not
// at all (see EngagementEnregistrement.h): a failure keeps the last saved base whole.
#include <cstdint>
#include <optional>
#include <string>

namespace tvl {

class TVerrouFichier;

// The name of a new base until it is saved.
extern const char* const kNomSansNom;

bool EnregistrerNouvelleBaseSous(bool avecDefauts, bool avecPreparation);
// The two halves of it, for a base open meanwhile: the file asked and its target accepted (a folder
// that is not there made, the target's lock held in reserve, replacing a base asked) while the open
// base stays as it was; nothing when cancelled or refused. Then, once that base is closed, the new
// base made there; with the defaults, it gets the guidance reference delivered beside the program.
std::optional<std::string> ChoisirCibleNouvelleBase(TVerrouFichier& reserve, bool& existait);
bool CreerNouvelleBaseReservee(const std::string& cible, bool existait, TVerrouFichier& reserve, bool avecPreparation,
                               bool avecDefauts = true);
bool CreerFichiersNouvelleBase(const std::string& chemin, bool avecPreparation);
void CreerBaseVide();
// A new base's identity: a new random identifier, no recorded file name; its year is kept.
void InitialiserIdentiteBase();

// Saves the open base (the byte is not used). A failure leaves the base marked modified.
// False while the base is consulted: nothing may write its files, and the save commands are off.
bool EnregistrementPossible();
// True when the base's files were written.
bool EnregistrerBase(uint8_t inutilise);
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
