#pragma once
// Les éléments des données XML des courriels : un élément d'entité porte ses attributs courts
// ("G", "N", "P", "L", "A"), un élément de valeur son genre "T" et son texte dans une section CDATA.
#include <cstdint>
#include <string>

#include "platform/xml/XmlDocument.h"

namespace tvl::xmlcourriel {

constexpr int kGenreEntier = 1, kGenreBooleen = 2, kGenreChaine = 3, kGenreNote = 10, kGenreNoteCumul = 12;

// Chaque attribut n'est écrit que s'il a une valeur : G, N, P positifs ou nuls, L non vide, A
// "false" pour une entité inactive.
XmlElement AjouterNoeud(XmlElement parent, const std::string& nom, bool actif = true, int32_t P = -1, const std::string& L = {},
                        int64_t N = -1, int32_t G = -1);
// Le texte est déjà dans la forme de son genre (UTF-8).
XmlElement AjouterTexteValeur(XmlElement parent, const std::string& nom, int genre, const std::string& texte);
// Rien quand faux.
XmlElement AjouterBooleen(XmlElement parent, const std::string& nom, bool valeur);
XmlElement AjouterChaine(XmlElement parent, const std::string& nom, const std::string& texte);
XmlElement AjouterEntier(XmlElement parent, const std::string& nom, int64_t valeur);

} // namespace tvl::xmlcourriel
