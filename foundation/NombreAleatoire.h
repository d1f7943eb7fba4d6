#pragma once
// Générateur pseudo-aléatoire du programme, reproductible depuis un texte de graine : il sert au
// brouillage des données (Cryptage), jamais à tirer des secrets. État unique pour le processus,
// sans verrou : deux brouillages ne doivent pas s'entrelacer.
#include <cstdint>
#include <string_view>

#include "foundation/ObjetInterfacable.h"

namespace tvl {

class TGraineFibonacci : public TClasseNonInstanciable {
    TVL_CLASSE(TGraineFibonacci)
public:
    static void Initialiser(std::string_view graine);
    static uint16_t Suivant();
};

class TNombreAleatoire : public TClasseNonInstanciable {
    TVL_CLASSE(TNombreAleatoire)
public:
    static void Initialiser(std::string_view graine) { TGraineFibonacci::Initialiser(graine); }
    static uint16_t Suivant() { return TGraineFibonacci::Suivant(); }
};

void InitialiserNombreAleatoire();

} // namespace tvl
