#pragma once
// Modification commands: every change to the base runs under the name of its command, pushed on
// the process-wide running-command stack before the change and popped after it.
#include <cstdint>
#include <string>
#include <string_view>

namespace tvl {

constexpr uint32_t kLongueurMaxNomCommande = 80;

// The code's name, or "Traitement inconnu (#…)" with the code in hexadecimal.
std::string NomDeCommande(uint32_t code);
const std::string& NomDeCommande(uint32_t code, std::string& nom);

void EmpilerCommande(uint32_t code);
// Pushes a name cut to 80 characters; returns the new depth.
uint32_t EmpilerNomCommande(std::string_view nom);
// Removes the last name; nothing when the stack is empty.
void DepilerCommande();

// Reading the stack (diagnostics and tests).
uint32_t ProfondeurPileCommandes();
uint32_t CapacitePileCommandes();
// Name at a depth from 1 (the oldest) to the current depth; empty outside.
std::string NomCommandeEmpilee(uint32_t profondeur);

// Keeps a command's name on the stack for the life of the object: exactly one pop for each push,
// whatever path leaves the change.
class TCommandeEnCours {
public:
    explicit TCommandeEnCours(uint32_t code) { EmpilerCommande(code); }
    ~TCommandeEnCours() { DepilerCommande(); }
    TCommandeEnCours(const TCommandeEnCours&) = delete;
    TCommandeEnCours& operator=(const TCommandeEnCours&) = delete;
};

// Module: frees the stack's storage when the program ends.
void FinaliserCommandes();

} // namespace tvl
