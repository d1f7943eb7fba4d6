#pragma once
// The per-base user settings file ("<base>.<user code>", beside the base): a 128-byte header of
// display settings, then one size-prefixed, tagged block per contributor, in registration order.
// Any folder's module start registers its block; a reader is handed its block's bytes only, so a
// reader that asks too much fails alone and gets its defaults. Layout in docs/utilisateurs.md.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "recordstore/NetFile.h"
#include "tables/CrochetsTables.h"

namespace tvl {

constexpr size_t kTailleEnTeteParametresUtilisateur = 128;
constexpr size_t kLongueurMaxCleBloc = 32;

// The settings the header carries, process-wide.
struct ReglagesEnTeteUtilisateur {
    uint16_t Version[4] = {9, 0, 1, 6}; // of the file read; written with the program's
    uint8_t MasquerZentil = 0;
    uint8_t ReglageReserve1 = 9;
    uint8_t ReglageReserve2 = 0;
    uint8_t OrdreChronologique = 0;
    uint8_t MasquerDonneesAutresProfesseurs = 0;
    uint8_t NomEleveAvantPrenom = 1;
    uint8_t ImprimerPays = 0;
    // class average, distribution, level average, colours of the subject: all on at first
    int32_t OptionsGraphes[4] = {1, 1, 1, 1};
};
extern ReglagesEnTeteUtilisateur ReglagesUtilisateur;

// A contributor's block. read gets the block's bytes and the version it was written with; it
// answers False (or reads past the block) to get its defaults instead.
struct BlocParametresUtilisateur {
    std::string Cle;
    uint16_t Version = 1;
    std::function<bool(FluxBase& flux, uint16_t version)> Lire;
    std::function<void(FluxBase& flux)> Ecrire;
    std::function<void()> ParDefaut;
    // Instead of Lire, for a reader that wants its block whole (it seeks back, asks the size).
    std::function<bool(const uint8_t* octets, size_t taille, uint16_t version)> LireOctets;
};

// Registers a block (a key already registered is replaced in place). False for an empty key or a
// key longer than 32 characters.
bool addUserSettingsBlock(const std::string& key, uint16_t version,
                          std::function<bool(FluxBase& flux, uint16_t version)> read,
                          std::function<void(FluxBase& flux)> write, std::function<void()> defaults);
// The same with a reader of the block's bytes whole.
bool AjouterBlocParametresUtilisateurOctets(const std::string& cle, uint16_t version,
                                            std::function<bool(const uint8_t* octets, size_t taille, uint16_t version)> lire,
                                            std::function<void(FluxBase& flux)> ecrire, std::function<void()> defaut);
void RetirerBlocParametresUtilisateur(const std::string& cle);
const std::vector<BlocParametresUtilisateur>& BlocsParametresUtilisateur();

// The whole file's content. A content shorter than the header gives every default.
void LireParametresUtilisateurOctets(const uint8_t* octets, size_t taille);
std::string EcrireParametresUtilisateurOctets();
void ParametresUtilisateurParDefautTous();
// Over the record-file layer's stream (installed as its three hooks).
void LireFichierParametresUtilisateur(FluxFichier& flux);
void EcrireFichierParametresUtilisateur(FluxFichier& flux);

void InitialiserParametresUtilisateur();
void FinaliserParametresUtilisateur();

} // namespace tvl
