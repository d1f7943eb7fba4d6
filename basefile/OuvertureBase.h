#pragma once
// Opening, checking and closing a base: the check of a file before it is opened, the reading of a
// base held as its main file, companion files and per-table files, the consultation cases, closing
// with the question about unsaved changes, and the state of the open base.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "basefile/MultiFichier.h"
#include "tables/EtatBase.h"
#include "tables/utilisateurs/ModeAcces.h"

namespace tvl {

// --- State of the open base (main thread only); its access mode is ModeAcces (tables/utilisateurs/ModeAcces.h) ---
// A base in use by another program opened in consultation at the user's request; the access mode
// to restore when it is closed.
extern bool ConsultationForceeBase;
extern uint8_t ModeAccesAvantConsultation;
// Changes that the modified flag does not show must still be saved.
extern bool EnregistrementObligatoire;
// Saves of the base, kept by its header; every sixth also writes the ".sav" copy.
uint32_t CompteurEnregistrements();
extern bool MotDePasseALOuverture;
extern bool ConstructionDepuisAnneePrecedente;
// The version of the main file read when the base was opened (the header is written in the
// current version afterwards).
extern VersionFichier VersionBaseOuverte;
// The per-table files of the open base hold the layouts of a version before 9.0.0.0: the base
// lives in memory, its files untouched, until a save writes them in the current layouts.
extern bool FichiersTablesAnterieurs;

// The list of open bases, whose position is the base number (at most one entry per base slot).
extern TMultiFichier FichiersTVL;
// The entry of the current base number; nullptr when there is none.
TFichier* EntreeCourante();
// The current base number gets a fresh entry (appended, or the one left there emptied); false when
// the number is beyond the slots.
bool AjouterBaseOuverte();
void EnleverBaseOuverte();
// The current entry takes the path's folder and file name.
void NommerEntreeCourante(const std::string& chemin);
bool BaseChargee();
bool BaseModifiee();
void MarquerBaseNonModifiee();
// A base in per-table files writes each change at once and is never marked modified; this says
// that such changes were made since it was opened or last saved.
bool ModificationsEcritesDepuisEnregistrement();

// --- Checking ---
enum CodeVerification : int {
    kFichierIllisible = 0,
    kFormatAncien = 1,
    kBaseValide = 2,
    kPremierMotIllisible = 3,
    kFichierAbsent = 4,
    kPremierMotNul = 5,
    kFichiersTablesManquants = 6,
    kVersionUlterieure = 7,
};
int VerifierFichierBase(const std::string& chemin, bool approfondi, int32_t& manquants);
// Hands the file to the reader of its format, or shows why it cannot be read.
void TraiterFichierBase(const std::string& chemin, const std::function<void(const std::string&)>& lecteurAncien,
                        const std::function<void(const std::string&)>& lecteurCourant, bool approfondi);

// --- Opening ---
bool OuvrirBase(const std::string& chemin, bool construction);
bool LireLaBase(const std::string& chemin);
bool ConvertirBaseAncienFormat(const std::string& chemin, bool sansDialogue, bool construction);
// The new year's base from last year's base at path (its main file): read in memory without its
// files open, shown to the user's dialog, cleaned, then written only under the new name chosen.
// False, and no base open, when it could not be read or the user gave it up.
bool ConstruireDepuisBaseAnneePrecedente(const std::string& chemin);
void ControlerBaseChargee();

// The base of a whole-base file opened beside the open ones under the next base number, without
// its base-level settings and without a lock; its entry is made active. False (nothing kept) when
// it could not be read, for the per-table form and beyond the base slots.
bool OuvrirAutreBase(const std::string& chemin);
// The file a base beside the main one can be read from: a whole base in one file.
bool EstBaseUnFichier(const std::string& chemin);
// The base opened beside the main one under that number is closed: its tables freed, its entry
// emptied, so that the other bases keep their numbers. False for the main base and beyond the list.
bool FermerAutreBase(uint32_t numero);

// --- Closing ---
bool DemanderEnregistrementModifications();
// Before the program ends: with changes already written to the base's files since it was last
// saved, the user is told they are kept and asked whether to leave (Yes) or stay (No, False).
bool DemanderEnregistrementAvantDeQuitter();
bool FermerBaseApresConfirmation();
void FermerBase();
void DechargerBase();
void AbandonnerBase();

// --- Names ---
// The proposed folder of bases for a file name, created when missing.
std::string DonnerRepertoireBases(const std::string& nomFichier);
std::string NomAffichageBase(const std::string& nomFichier);
// The path with the given extension in place of its own (added when it has none).
std::string AvecExtension(const std::string& chemin, const std::string& extension);
std::string NomFichierDe(const std::string& chemin);
std::string DossierDe(const std::string& chemin);

// Installs this layer's routines in the record-file layer (the main file's header) and in the
// single-file reader and writer (lock, tables, list of open bases).
void InstallerCrochetsFichiers();
void InitialiserOuvertureBase();
void FinaliserOuvertureBase();

} // namespace tvl
