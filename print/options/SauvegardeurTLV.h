#pragma once
// Le bloc "TLVtlv" d'un arbre de propriétés : étiquette, longueur, valeur, petit-boutiste, octet pour
// octet le même d'une version à l'autre. Le bloc se délimite lui-même et peut donc s'insérer entre
// d'autres blocs d'un fichier.
#include <cstdint>

#include "platform/rtl/Stream.h"
#include "print/options/Proprietes.h"

namespace tvl {

class TSauvegardeurTLV {
public:
    // Un arbre nul n'écrit rien.
    static void EcrireTLV(const TProprietes* proprietes, rtl::Stream& flux);
    // Vide l'arbre puis lit un bloc ; rend le nombre d'entrées de genre inconnu passées. Toute
    // longueur, tout nombre et toute profondeur lus sont confrontés à ce qui reste avant la moindre
    // allocation ; une erreur lève EExceptionSauvegardeurTLV ou rtl::EReadError, l'arbre gardant
    // ce qui fut lu jusque-là.
    static int32_t LireTLV(TProprietes& proprietes, rtl::Stream& flux);
};

// Au-delà, un bloc est tenu pour corrompu : aucun arbre réel n'en approche.
constexpr int32_t kProfondeurMaxTLV = 64;

} // namespace tvl
