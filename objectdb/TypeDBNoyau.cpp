#include "objectdb/TypeDBNoyau.h"

namespace tvl {

namespace {
std::string Nom(int valeur, const char* const noms[3]) { return valeur >= 0 && valeur < 3 ? noms[valeur] : "Inconnu"; }
} // namespace

std::string EtatInstanceEnTexte(int valeur) {
    static const char* const noms[3] = {"EI_Valide", "EI_EnChargement", "EI_Detruite"};
    return Nom(valeur, noms);
}

std::string RegleUniciteEnTexte(int valeur) {
    static const char* const noms[3] = {"ruiSansRegle", "ruiCleUnique", "ruiCleUniqueSiNonNulle"};
    return Nom(valeur, noms);
}

std::string RegleSuppressionEnTexte(int valeur) {
    static const char* const noms[3] = {"RSR_Suppression", "RSR_SuppressionInterdite", "RSR_ValeurParDefaut"};
    return Nom(valeur, noms);
}

std::string EnsembleEnTexte(const TypeEnsembleOctets& ensemble) {
    std::string t = "[";
    bool premier = true;
    for (int i = 0; i < 256;) {
        if (!ensemble[static_cast<size_t>(i)]) {
            ++i;
            continue;
        }
        int j = i;
        while (j + 1 < 256 && ensemble[static_cast<size_t>(j + 1)]) ++j;
        if (!premier) t += ',';
        premier = false;
        t += std::to_string(i);
        if (j > i) t += ".." + std::to_string(j);
        i = j + 1;
    }
    return t + "]";
}

} // namespace tvl
