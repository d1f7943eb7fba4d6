/*
 * Describes to the array templates how a std::string is compared, copied, traced and streamed; the
 * assignment parameter and stream mode are ignored.
 */
#pragma once
// Tableaux de std::string.
#include "foundation/ArrayInstances.h"

namespace tvl {

struct TMethodesElementString {
    using Element = std::string;
    static int Comparer(const std::string& a, const std::string& b, void*, int32_t);
    static void Copier(const std::string& source, Element& destination, TObjet*) { destination = source; }
    static std::string Tracer(const std::string& e, uint8_t option, TCustomTraceur* traceur);
    static void Ecrire(const std::string& e, IFormatter* f, ClasseRef) { f->EcrireChaine(e); }
    static Element Lire(IFormatter* f, ClasseRef);
    static Element Defaut() { return Element{}; }
    // AvecIterateur reads this constant, which makes CreerIterateur available on these arrays.
    static constexpr bool kIterateur = true;
};

TVL_DECLARER_TABLEAUX(String, TMethodesElementString)

} // namespace tvl
