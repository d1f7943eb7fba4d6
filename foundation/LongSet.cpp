#include "foundation/LongSet.h"

#include <algorithm>
#include <cstring>

#include "foundation/ComparateursCles.h"
#include "foundation/Memoire.h"

namespace tvl {

namespace {

constexpr uint32_t kPas = 5;

void RedimensionnerLongSet(LongSet& e, uint32_t capacite) {
    void* bloc = e.Valeurs;
    ReallouerMemoire(bloc, std::size_t(e.Capacite) * 4, std::size_t(capacite) * 4);
    e.Valeurs = static_cast<uint32_t*>(bloc);
    e.Capacite = capacite;
    if (!e.Valeurs) e.Capacite = e.Nombre = 0;
}

void GrandirSiPlein(LongSet& e) {
    if (e.Nombre == e.Capacite) RedimensionnerLongSet(e, e.Capacite + kPas);
}

// L'ensemble vient de perdre `retires` valeurs (déjà tassées, Nombre à jour) et avait `libres` cases
// libres avant : la règle de réduction s'applique comme si les valeurs étaient parties une à une. Des
// cases libres qui atteignent tout juste cinq en libèrent cinq ; un ensemble parti de cinq cases
// libres ou plus ne rétrécit jamais.
void AppliquerRetraits(LongSet& e, uint32_t ancienNombre, uint32_t libres) {
    const uint32_t retires = ancienNombre - e.Nombre;
    if (retires == 0) return;
    std::memset(e.Valeurs + e.Nombre, 0, std::size_t(retires) * 4);
    if (libres >= kPas) return;
    const uint32_t reductions = (libres + retires) / kPas;
    if (reductions) RedimensionnerLongSet(e, e.Capacite - reductions * kPas);
}

void InsererA(uint32_t valeur, uint32_t position, LongSet& e) {
    GrandirSiPlein(e);
    uint32_t* v = e.Valeurs;
    std::memmove(v + position, v + position - 1, std::size_t(e.Nombre - (position - 1)) * 4);
    v[position - 1] = valeur;
    ++e.Nombre;
}

} // namespace

void LongSetInitialiser(LongSet& e) {
    e.Capacite = kPas;
    e.Nombre = 0;
    e.Valeurs = static_cast<uint32_t*>(AllouerMemoire(kPas * 4));
}

void LongSetLiberer(LongSet& e) {
    void* bloc = e.Valeurs;
    LibererMemoire(bloc, std::size_t(e.Capacite) * 4);
    e.Valeurs = nullptr;
    e.Capacite = e.Nombre = 0;
}

void LongSetVider(LongSet& e) {
    LongSetLiberer(e);
    LongSetInitialiser(e);
}

bool LongSetChercher(uint32_t valeur, const LongSet& e, uint32_t& position) {
    const uint32_t* v = e.Valeurs;
    uint32_t lo = 0, hi = e.Nombre + 1;
    while (lo + 1 < hi) {
        const uint32_t mid = (lo + hi) / 2;
        const uint32_t x = v[mid - 1];
        if (x >= valeur) hi = mid;
        if (x <= valeur) lo = mid;
    }
    position = hi;
    return hi <= e.Nombre && v[hi - 1] == valeur;
}

bool LongSetChercherSansTri(uint32_t valeur, const LongSet& e, uint32_t& position) {
    for (uint32_t i = 0; i < e.Nombre; ++i)
        if (e.Valeurs[i] == valeur) {
            position = i + 1;
            return true;
        }
    return false;
}

bool LongSetAjouter(uint32_t valeur, LongSet& e) {
    uint32_t p;
    if (LongSetChercher(valeur, e, p)) return false;
    InsererA(valeur, p, e);
    return true;
}

bool LongSetAjouterAvecDoublon(uint32_t valeur, LongSet& e) {
    uint32_t p;
    LongSetChercher(valeur, e, p);
    InsererA(valeur, p, e);
    return true;
}

bool LongSetAjouterEnFin(uint32_t valeur, LongSet& e) {
    GrandirSiPlein(e);
    e.Valeurs[e.Nombre++] = valeur;
    return true;
}

bool LongSetInserer(uint32_t valeur, uint32_t position, LongSet& e) {
    if (position == 0) return false;
    if (e.Capacite < position || e.Nombre == e.Capacite) {
        uint32_t capacite = e.Capacite;
        do capacite += kPas;
        while (capacite < position);
        RedimensionnerLongSet(e, capacite);
    }
    if (position > e.Nombre) {
        std::memset(e.Valeurs + e.Nombre, 0, std::size_t(position - 1 - e.Nombre) * 4);
        e.Nombre = position;
    } else {
        std::memmove(e.Valeurs + position, e.Valeurs + position - 1, std::size_t(e.Nombre - (position - 1)) * 4);
        ++e.Nombre;
    }
    e.Valeurs[position - 1] = valeur;
    return true;
}

void LongSetSupprimerPosition(uint32_t position, LongSet& e) {
    if (position == 0 || position > e.Nombre) return;
    const uint32_t ancien = e.Nombre, libres = e.Capacite - e.Nombre;
    std::memmove(e.Valeurs + position - 1, e.Valeurs + position, std::size_t(e.Nombre - position) * 4);
    --e.Nombre;
    AppliquerRetraits(e, ancien, libres);
}

bool LongSetSupprimer(uint32_t valeur, LongSet& e) {
    uint32_t p;
    if (!LongSetChercher(valeur, e, p)) return false;
    LongSetSupprimerPosition(p, e);
    return true;
}

bool LongSetSupprimerSansTri(uint32_t valeur, LongSet& e) {
    uint32_t p;
    if (!LongSetChercherSansTri(valeur, e, p)) return false;
    LongSetSupprimerPosition(p, e);
    return true;
}

void LongSetCopier(const LongSet& source, LongSet& destination) {
    destination.Capacite = source.Capacite;
    destination.Nombre = source.Nombre;
    destination.Valeurs = nullptr;
    if (source.Valeurs) {
        destination.Valeurs = static_cast<uint32_t*>(AllouerMemoire(std::size_t(source.Capacite) * 4));
        std::memcpy(destination.Valeurs, source.Valeurs, std::size_t(source.Capacite) * 4);
    }
}

void LongSetReunir(const LongSet& s, LongSet& d) {
    if (!d.Valeurs) {
        LongSetCopier(s, d);
        return;
    }
    if (&s == &d) return;
    const uint32_t ns = s.Nombre, nd = d.Nombre;
    uint32_t capacite = d.Capacite;
    while (capacite < nd + ns) capacite += kPas;
    if (capacite != d.Capacite) RedimensionnerLongSet(d, capacite);
    // Une valeur de la source déjà tenue par la destination est écartée ; les autres sont fusionnées.
    // D'abord comptées, puis fusionnées sur place depuis la fin : une passe, aucun déplacement de bloc.
    uint32_t nouveaux = 0;
    for (uint32_t i = 0, j = 0; j < ns;) {
        while (i < nd && d.Valeurs[i] < s.Valeurs[j]) ++i;
        if (i < nd && d.Valeurs[i] == s.Valeurs[j]) {
            ++j;
        } else {
            ++nouveaux;
            ++j;
        }
    }
    if (nouveaux == 0) return;
    int64_t i = int64_t(nd) - 1, j = int64_t(ns) - 1, sortie = int64_t(nd + nouveaux) - 1;
    uint32_t* v = d.Valeurs;
    while (j >= 0) {
        if (i >= 0 && v[i] > s.Valeurs[j]) {
            v[sortie--] = v[i--];
        } else if (i >= 0 && v[i] == s.Valeurs[j]) {
            --j;
        } else {
            v[sortie--] = s.Valeurs[j--];
        }
    }
    d.Nombre = nd + nouveaux;
}

void LongSetSoustraire(const LongSet& s, LongSet& d) {
    if (!d.Valeurs) {
        LongSetInitialiser(d);
        return;
    }
    if (&s == &d) {
        const uint32_t ancien = d.Nombre, libres = d.Capacite - d.Nombre;
        d.Nombre = 0;
        AppliquerRetraits(d, ancien, libres);
        return;
    }
    // Chaque valeur de la source retire une valeur égale de la destination.
    const uint32_t ancien = d.Nombre, libres = d.Capacite - d.Nombre;
    uint32_t sortie = 0, j = 0;
    for (uint32_t i = 0; i < ancien; ++i) {
        const uint32_t x = d.Valeurs[i];
        while (j < s.Nombre && s.Valeurs[j] < x) ++j;
        if (j < s.Nombre && s.Valeurs[j] == x) {
            ++j;
            continue;
        }
        d.Valeurs[sortie++] = x;
    }
    d.Nombre = sortie;
    AppliquerRetraits(d, ancien, libres);
}

bool LongSetIntersecter(LongSet& a, const LongSet& b) {
    if (&a == &b) return a.Nombre != 0;
    const uint32_t ancien = a.Nombre, libres = a.Capacite - a.Nombre;
    uint32_t sortie = 0, j = 0;
    for (uint32_t i = 0; i < ancien; ++i) {
        const uint32_t x = a.Valeurs[i];
        while (j < b.Nombre && b.Valeurs[j] < x) ++j;
        if (j < b.Nombre && b.Valeurs[j] == x) a.Valeurs[sortie++] = x;
    }
    a.Nombre = sortie;
    AppliquerRetraits(a, ancien, libres);
    return a.Nombre != 0;
}

void LongSetRetirerCommuns(LongSet& a, LongSet& b) {
    if (&a == &b) return;
    LongSet copie;
    LongSetCopier(a, copie);
    for (uint32_t i = 0; i < copie.Nombre; ++i) {
        const uint32_t x = copie.Valeurs[i];
        uint32_t p;
        if (LongSetChercher(x, a, p) && LongSetChercher(x, b, p)) {
            LongSetSupprimer(x, a);
            LongSetSupprimer(x, b);
        }
    }
    LongSetLiberer(copie);
}

void LongSetAdditionner(const LongSet& s, LongSet& d) {
    if (!d.Valeurs) {
        LongSetCopier(s, d);
        return;
    }
    if (s.Nombre != d.Nombre) return;
    for (uint32_t i = 0; i < d.Nombre; ++i) d.Valeurs[i] += s.Valeurs[i];
}

int32_t LongSetComparer(const LongSet& a, const LongSet& b) {
    if (a.Nombre != b.Nombre) return a.Nombre < b.Nombre ? -1 : 1;
    if (a.Nombre == 0) return 0;
    return ComparerMemoireParMots(a.Valeurs, b.Valeurs, a.Nombre * 4);
}

bool LongSetParcourir(const LongSet& e, TLongSetVisiteur visiteur, void* donnee, uint32_t& position) {
    position = 0;
    bool r = false;
    for (uint32_t i = 1; !r && i <= e.Nombre; ++i) {
        r = visiteur(e.Valeurs[i - 1], donnee);
        position = i;
    }
    return r;
}

void LongSetTrier(LongSet& e) {
    if (e.Nombre > 1) std::sort(e.Valeurs, e.Valeurs + e.Nombre);
}

} // namespace tvl
