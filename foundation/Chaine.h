#pragma once
// String routines of the screens and imports. Texts are 1252.
#include <bitset>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "foundation/ObjetInterfacable.h"

namespace tvl {

// A set of 1252 characters.
using TEnsembleCaracteres = std::bitset<256>;
TEnsembleCaracteres EnsembleCaracteres(std::string_view caracteres);

class TMethodesChaine : public TClasseNonInstanciable {
    TVL_CLASSE(TMethodesChaine)

public:
    // Equal once each is upper-cased (the 1252 case mapping, accented letters included).
    static bool CaracteresEgaux(char a, char b);
    // The text followed by blanks up to the length; a text at least that long stays as it is.
    static std::string CompleterADroite(std::string_view texte, int32_t longueur);
    // Writes positions 0 to n of the buffer: the first n + 1 characters of the text, then blanks.
    // Positions beyond the buffer are never written; a negative n writes nothing.
    static void CopierDansTampon(std::string_view texte, std::span<char> tampon, int32_t n);
    static void SupprimerCaracteres(std::string& texte, const TEnsembleCaracteres& ensemble);
    // The text cut before the first occurrence of the marker (when there is one), then the tail.
    static std::string RemplacerFin(std::string_view texte, std::string_view marqueur, std::string_view fin);
    static void Remplir(std::string& texte, char c);
    // tete = the part before the first separator, texte = the part after it; without separator
    // tete = the whole text and texte becomes empty.
    static void ExtraireJusqua(std::string& texte, std::string_view separateur, std::string& tete);
};

} // namespace tvl
