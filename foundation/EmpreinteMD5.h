#pragma once
// L'empreinte MD5 (RFC 1321) d'un contenu, en 32 chiffres hexadécimaux majuscules. Les chemins sont
// des textes 1252.
#include <string>
#include <string_view>

namespace tvl {

std::string EmpreinteMD5Octets(std::string_view octets);
// Le fichier entier lu une fois ; vide quand il ne peut être lu.
std::string EmpreinteMD5Fichier(std::string_view chemin);
// Copie la source sur la cible (une copie existante remplacée) en calculant l'empreinte de ce qui est
// lu : la source n'est lue qu'une fois. Faux quand la source ne peut être lue ou la cible écrite ; la
// cible reste alors telle qu'elle était et l'empreinte vide.
bool CopierFichierAvecEmpreinte(std::string_view source, std::string_view cible, std::string& empreinte);

} // namespace tvl
