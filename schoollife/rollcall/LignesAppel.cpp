#include "schoollife/rollcall/LignesAppel.h"

#include <algorithm>

namespace tvl {

namespace {
struct TablesAppel {
    std::vector<LigneAppel> Lignes;
    int32_t Courante = 0;
    std::vector<ClasseOuGroupeAppel> Classes, Groupes;
};
TablesAppel& Tables() {
    static TablesAppel t;
    return t;
}
} // namespace

bool CreneauDans(const std::vector<int32_t>& c, int32_t s) { return std::binary_search(c.begin(), c.end(), s); }
int32_t RangCreneau(const std::vector<int32_t>& c, int32_t s) {
    auto it = std::lower_bound(c.begin(), c.end(), s);
    return it != c.end() && *it == s ? int32_t(it - c.begin()) : -1;
}
void AjouterCreneau(std::vector<int32_t>& c, int32_t s) {
    auto it = std::lower_bound(c.begin(), c.end(), s);
    if (it == c.end() || *it != s) c.insert(it, s);
}
void RetirerCreneau(std::vector<int32_t>& c, int32_t s) {
    auto it = std::lower_bound(c.begin(), c.end(), s);
    if (it != c.end() && *it == s) c.erase(it);
}

void LignesAppelCreerTable() { Tables().Lignes.clear(); Tables().Courante = 0; }
void LignesAppelLibererTable() { LignesAppelCreerTable(); }
void LignesAppelRemplir() { LignesAppelCreerTable(); }
int LigneAppelAjouterEleve() { return 0; }
void LigneAppelReconstruire() {}
int32_t LignesAppelNombre() { return int32_t(Tables().Lignes.size()); }
bool LignesAppelAllerPosition(int32_t p) {
    if (p < 1 || p > LignesAppelNombre()) return false;
    Tables().Courante = p;
    return true;
}
int32_t LignesAppelPositionCourante() { return Tables().Courante; }
LigneAppel& LigneAppelCourante() {
    static LigneAppel vide;
    if (Tables().Courante < 1 || Tables().Courante > LignesAppelNombre()) return vide = LigneAppel();
    return Tables().Lignes[size_t(Tables().Courante - 1)];
}
const LigneAppel* LigneAppelA(int32_t p) {
    return p >= 1 && p <= LignesAppelNombre() ? &Tables().Lignes[size_t(p - 1)] : nullptr;
}
int32_t LignesAppelChercherNom(const std::string&) { return LignesAppelNombre(); }
void ClassesGroupesAppelCreerTables() { Tables().Classes.clear(); Tables().Groupes.clear(); }
void ClassesGroupesAppelLibererTables() { ClassesGroupesAppelCreerTables(); }
void ClassesGroupesAppelRemplir() { ClassesGroupesAppelCreerTables(); }
const std::vector<ClasseOuGroupeAppel>& ClassesAppel() { return Tables().Classes; }
const std::vector<ClasseOuGroupeAppel>& GroupesAppel() { return Tables().Groupes; }

} // namespace tvl
