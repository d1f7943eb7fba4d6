#include "recordstore/Commandes.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "foundation/Memoire.h"
#include "recordstore/TableNomsCommandes.h"

namespace tvl {

namespace {

constexpr uint32_t kTailleCase = kLongueurMaxNomCommande + 1;  // length byte, then the characters
constexpr uint32_t kPas = 5;

struct PileCommandes {
    uint32_t Profondeur = 0;
    uint32_t Capacite = 0;
    unsigned char* Cases = nullptr;
};

PileCommandes gPile;

void Redimensionner(uint32_t capacite) {
    void* bloc = gPile.Cases;
    ReallouerMemoire(bloc, std::size_t(gPile.Capacite) * kTailleCase, std::size_t(capacite) * kTailleCase);
    gPile.Cases = static_cast<unsigned char*>(bloc);
    gPile.Capacite = capacite;
}

} // namespace

const std::string& NomDeCommande(uint32_t code, std::string& nom) {
    const std::string_view trouve = ChercherNomCommande(code);
    if (!trouve.empty()) {
        nom.assign(trouve);
    } else {
        char texte[48];
        std::snprintf(texte, sizeof texte, "Traitement inconnu (#%X)", unsigned(code));
        nom = texte;
    }
    if (nom.size() > kLongueurMaxNomCommande) nom.resize(kLongueurMaxNomCommande);
    return nom;
}

std::string NomDeCommande(uint32_t code) {
    std::string nom;
    NomDeCommande(code, nom);
    return nom;
}

void EmpilerCommande(uint32_t code) {
    std::string nom;
    EmpilerNomCommande(NomDeCommande(code, nom));
}

uint32_t EmpilerNomCommande(std::string_view nom) {
    if (gPile.Profondeur == gPile.Capacite) Redimensionner(gPile.Capacite + kPas);
    ++gPile.Profondeur;
    unsigned char* c = gPile.Cases + std::size_t(gPile.Profondeur - 1) * kTailleCase;
    const std::size_t n = std::min<std::size_t>(nom.size(), kLongueurMaxNomCommande);
    c[0] = static_cast<unsigned char>(n);
    std::memcpy(c + 1, nom.data(), n);
    return gPile.Profondeur;
}

void DepilerCommande() {
    if (gPile.Profondeur == 0) return;
    --gPile.Profondeur;
    if (gPile.Profondeur + kPas == gPile.Capacite) Redimensionner(gPile.Capacite - kPas);
}

uint32_t ProfondeurPileCommandes() { return gPile.Profondeur; }
uint32_t CapacitePileCommandes() { return gPile.Capacite; }

std::string NomCommandeEmpilee(uint32_t profondeur) {
    if (profondeur == 0 || profondeur > gPile.Profondeur) return {};
    const unsigned char* c = gPile.Cases + std::size_t(profondeur - 1) * kTailleCase;
    return std::string(reinterpret_cast<const char*>(c + 1), c[0]);
}

void FinaliserCommandes() {
    void* bloc = gPile.Cases;
    LibererMemoire(bloc, 0);
    gPile = PileCommandes{};
}

} // namespace tvl
