#pragma once
// Brouillage symétrique d'un bloc sous une clé courte : chaque mot de 16 bits est combiné par ou
// exclusif avec le générateur du programme semé par la clé. Ce n'est pas un chiffrement : il
// évite seulement qu'une valeur se lise en clair dans un fichier.
#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/ObjetInterfacable.h"

namespace tvl {

namespace rtl {
class Stream;
}

class TZoneEncryption : public TObjet {
    TVL_CLASSE(TZoneEncryption)
public:
    explicit TZoneEncryption(std::string_view cle) : Cle(cle) {}
    // Brouille les octets en place ; la même opération les rétablit.
    void Appliquer(std::string& donnees) const;
    // Tout le flux, depuis son début ; sa taille ne change pas. Lève rtl::EReadError quand il ne
    // se relit ou ne se réécrit pas entièrement.
    void Appliquer(rtl::Stream& flux) const;

private:
    std::string Cle;
};

class TEncryption : public TClasseNonInstanciable {
    TVL_CLASSE(TEncryption)
public:
    // Les k premiers caractères tels quels, puis le reste brouillé sous ces k caractères.
    static std::string Appliquer(std::string_view texte, int32_t longueurCle);
};

} // namespace tvl
