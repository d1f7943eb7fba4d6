#pragma once
// Routines de chaînes des écrans et des imports. Textes en 1252.
#include <bitset>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "foundation/ObjetInterfacable.h"

namespace tvl {

// Ensemble de caractères 1252.
using TEnsembleCaracteres = std::bitset<256>;
TEnsembleCaracteres EnsembleCaracteres(std::string_view caracteres);

class TMethodesChaine : public TClasseNonInstanciable {
    TVL_CLASSE(TMethodesChaine)

public:
    // Égaux une fois chacun mis en majuscules (casse de la page 1252, lettres accentuées comprises).
    static bool CaracteresEgaux(char a, char b);
    // Le texte suivi de blancs jusqu'à la longueur ; un texte au moins aussi long reste tel quel.
    static std::string CompleterADroite(std::string_view texte, int32_t longueur);
    // Écrit les positions 0 à n du tampon : les n + 1 premiers caractères du texte, puis des blancs.
    // Rien n'est jamais écrit au-delà du tampon ; un n négatif n'écrit rien.
    static void CopierDansTampon(std::string_view texte, std::span<char> tampon, int32_t n);
    static void SupprimerCaracteres(std::string& texte, const TEnsembleCaracteres& ensemble);
    // Le texte coupé avant la première occurrence du marqueur (s'il y en a une), puis la fin.
    static std::string RemplacerFin(std::string_view texte, std::string_view marqueur, std::string_view fin);
    static void Remplir(std::string& texte, char c);
    // tete = la partie avant le premier séparateur, texte = la partie après ; sans séparateur,
    // tete = tout le texte et texte devient vide.
    static void ExtraireJusqua(std::string& texte, std::string_view separateur, std::string& tete);
};

} // namespace tvl
