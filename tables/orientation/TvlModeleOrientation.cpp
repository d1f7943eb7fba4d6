#include "tables/orientation/TvlModeleOrientation.h"

#include <cstring>
#include <memory>

#include "foundation/ComparateursCles.h"
#include "objectdb/Traduction.h"
#include "recordstore/NetQa.h"
#include "tables/CatalogueTables.h"
#include "tables/orientation/LectureOrientation.h"

namespace tvl {

namespace {

constexpr int kNumeroTableModeleOrientation = 89;
constexpr int kEmplacementCompteurModeleOrientation = 91;
constexpr uint32_t kIndexNomModele = 2, kIndexCleModele = 3;

std::unique_ptr<TUniteTable> UniteModeleOrientation;

TTableStockage* T_Modele() { return UniteModeleOrientation ? UniteModeleOrientation->Table() : nullptr; }
ModeleOrientation& C_Modele() { return Courant<ModeleOrientation>(*UniteModeleOrientation); }

constexpr uint32_t kLargeursParDefaut[kNombreRubriquesOrientation][kNombreLargeursRubrique] = {
    {50, 60, 80, 120, 120, 120, 120, 120, 120, 120}, {60, 60, 80, 112, 112, 112, 112, 112, 112, 112},
    {80, 80, 80, 82, 82, 82, 82, 82, 82, 82},       {60, 60, 80, 112, 112, 112, 112, 112, 112, 112},
    {60, 60, 80, 112, 112, 112, 112, 112, 112, 112}, {50, 60, 80, 120, 120, 120, 120, 120, 120, 120},
    {30, 30, 30, 40, 40, 40, 40, 40, 40, 40},       {50, 60, 80, 120, 120, 120, 120, 120, 120, 120},
    {50, 60, 80, 120, 120, 120, 120, 120, 120, 120}, {50, 60, 80, 120, 120, 120, 120, 120, 120, 120},
    {50, 60, 80, 120, 120, 120, 120, 120, 120, 120}, {80, 80, 80, 100, 100, 100, 100, 100, 100, 100},
    {85, 85, 85, 50, 50, 50, 50, 50, 50, 50},       {50, 60, 80, 120, 120, 120, 120, 120, 120, 120},
    {40, 40, 50, 60, 60, 60, 60, 60, 60, 60},
};

void DefautRubrique(ModeleOrientation& r, int rubrique) {
    r.Ordres[rubrique] = uint32_t(rubrique) + 1;
    r.Visibles[rubrique] = 1;
    std::memcpy(r.Largeurs[rubrique], kLargeursParDefaut[rubrique], sizeof r.Largeurs[rubrique]);
}

void InitialiserChampsModele(void* m) { ModelesOrientationInitialiserValeurs(*static_cast<ModeleOrientation*>(m)); }

// One layout by its number of rubriques and the offsets of its visible flags and widths; the
// rubriques it lacks keep their defaults.
void DecoderRubriques(const uint8_t* d, ModeleOrientation& r, int rubriques, uint32_t visibles, uint32_t largeurs, bool avecLargeurs) {
    r.Ident = LireU32(d);
    r.Nom.Lire(d + 4);
    for (int k = 0; k < kNombreRubriquesOrientation; ++k) DefautRubrique(r, k);
    for (int k = 0; k < rubriques; ++k) {
        r.Ordres[k] = LireU32(d + 16 + 4 * k);
        r.Visibles[k] = d[visibles + k];
        if (avecLargeurs)
            for (int l = 0; l < kNombreLargeursRubrique; ++l) r.Largeurs[k][l] = LireU32(d + largeurs + 40 * k + 4 * l);
    }
}

bool DecoderModele692(const uint8_t* d, void* m, const DescriptionTable&) {
    DecoderRubriques(d, *static_cast<ModeleOrientation*>(m), 15, 76, 92, true);
    return true;
}
bool DecoderModele648(const uint8_t* d, void* m, const DescriptionTable&) {
    DecoderRubriques(d, *static_cast<ModeleOrientation*>(m), 14, 72, 88, true);
    return true;
}
bool DecoderModele604(const uint8_t* d, void* m, const DescriptionTable&) {
    DecoderRubriques(d, *static_cast<ModeleOrientation*>(m), 13, 68, 84, true);
    return true;
}
// The per-table files of a base converted from before 7.0.0: their widths are not read.
bool DecoderModeleFichier648(const uint8_t* d, void* m, const DescriptionTable&) {
    DecoderRubriques(d, *static_cast<ModeleOrientation*>(m), 14, 72, 88, false);
    return true;
}

void CoderRubriques(const ModeleOrientation& r, uint8_t* d, int rubriques, uint32_t visibles, uint32_t largeurs) {
    EcrireU32(r.Ident, d);
    r.Nom.Ecrire(d + 4);
    for (int k = 0; k < rubriques; ++k) {
        EcrireU32(r.Ordres[k], d + 16 + 4 * k);
        d[visibles + k] = r.Visibles[k];
        for (int l = 0; l < kNombreLargeursRubrique; ++l) EcrireU32(r.Largeurs[k][l], d + largeurs + 40 * k + 4 * l);
    }
}

// While a converted base's per-table files hold the old layout, a model is written in it (the
// fifteenth rubrique left out), so that the old reader reads it back.
void CoderModele(const void* m, uint8_t* d, const DescriptionTable&) {
    const auto& r = *static_cast<const ModeleOrientation*>(m);
    if (UniteModeleOrientation && UniteModeleOrientation->DispositionDeclaree().Taille == kTailleModeleOrientation648)
        CoderRubriques(r, d, 14, 72, 88);
    else
        CoderRubriques(r, d, 15, 76, 92);
}

void CoderModeleBase(const void* m, uint8_t* d, const DescriptionTable&) { CoderRubriques(*static_cast<const ModeleOrientation*>(m), d, 15, 76, 92); }

void DefinirIndexModele(TTableStockage* t) {
    const auto& b = EnregistrementCourant<ModeleOrientation>(t);
    StockageDefinirIndex(t, kIndexNomModele, 1, true);
    StockageDefinirPartieCle(t, kIndexNomModele, 1, &b.Nom, sizeof b.Nom, ComparerChaineCourte);
}

// Inserted as read, also in a partial import; a teacher's file's models are ignored.
const RegleLectureOrientation kLectureModele{UniteModelesOrientation, nullptr, 0, nullptr, true};

void InsererLuModele(void* memoire, uint32_t identLu) { InsererLuOrientation(kLectureModele, memoire, identLu); }

struct ModeleParDefaut {
    const char* Cle;
    uint32_t Ordres[kNombreRubriquesOrientation];
};
constexpr ModeleParDefaut kModelesParDefaut[] = {
    {"TvlModeleOrientationStandard", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
    {"TvlModeleOrientationCSP", {5, 6, 2, 3, 4, 7, 8, 9, 10, 11, 1, 12, 13, 14, 15}},
    {"TvlModeleOrientationSecteur", {6, 7, 5, 2, 3, 8, 4, 9, 10, 1, 11, 12, 13, 14, 15}},
};

} // namespace

DescriptionTable DescriptionModelesOrientation() {
    DescriptionTable d;
    DecrireEnregistrement<ModeleOrientation>(d);
    d.Tag = ".MOO";
    d.NumeroTable = kNumeroTableModeleOrientation;
    d.EmplacementCompteur = kEmplacementCompteurModeleOrientation;
    d.OctetCommande = 0x5C;
    d.TailleDisque = kTailleModeleOrientation;
    // The older per-table layout is registered only while a base from before 7.0.0 is repaired.
    d.Dispositions = {{{0, 0, 0, 0}, kTailleModeleOrientation648, DecoderModeleFichier648},
                      {{7, 0, 0, 0}, kTailleModeleOrientation, DecoderModele692}};
    d.Coder = CoderModele;
    d.DispositionsBase = {{{0, 0, 0, 0}, kTailleModeleOrientation604, DecoderModele604, false},
                          {{3, 0, 2, 0}, kTailleModeleOrientation648, DecoderModele648, false},
                          {{7, 0, 0, 0}, kTailleModeleOrientation, DecoderModele692}};
    d.CoderBase = CoderModeleBase;
    d.TailleBase = kTailleModeleOrientation;
    d.InitialiserChamps = InitialiserChampsModele;
    d.NombreIndex = 3;
    d.DefinirIndex = DefinirIndexModele;
    d.IndexCleFichier = kIndexCleModele;
    d.CreerParDefaut = ModelesOrientationCreerParDefaut;
    d.InsererLu = InsererLuModele;
    return d;
}

TVL_DEFINIR_UNITE(ModeleOrientation, ModelesOrientation, ModeleOrientationCourant, *UniteModeleOrientation)

void ModelesOrientationInitialiserValeurs(ModeleOrientation& r) {
    for (int k = 0; k < kNombreRubriquesOrientation; ++k) DefautRubrique(r, k);
}

bool ModelesOrientationCreer(const std::string& nom) {
    if (!T_Modele()) return false;
    ModeleOrientation r;
    std::memset(&r, 0, sizeof r);
    ModelesOrientationInitialiserValeurs(r);
    r.Nom.Affecter(nom);
    return UniteModeleOrientation->Creer(&r, CM_CREER_MODELEORIENTATION);
}

bool ModelesOrientationModifier(const ModeleOrientation& r) {
    return T_Modele() && UniteModeleOrientation->Modifier(&r, CM_MODIFIER_MODELEORIENTATION);
}

void ModelesOrientationSupprimer() {
    if (T_Modele() && StockageNumeroRecordCourant(T_Modele()) != 0) UniteModeleOrientation->Supprimer(CM_SUPPRIMER_MODELEORIENTATION);
}

bool ModelesOrientationEstUtilise() { return false; }

bool ModelesOrientationTrouverParNom(const std::string& nom) {
    if (!T_Modele()) return false;
    std::memset(&C_Modele(), 0, sizeof(ModeleOrientation));
    C_Modele().Nom.Affecter(nom);
    return UniteModeleOrientation->Chercher(kIndexNomModele);
}

bool ModelesOrientationParcourir(RappelModeleOrientation rappel, void* donnees) {
    return ParcourirNumeros(T_Modele(), [&] { return rappel(donnees); });
}

void ModelesOrientationQuatrePremieresPositions(uint32_t& p1, uint32_t& p2, uint32_t& p3, uint32_t& p4) {
    p1 = p2 = p3 = p4 = 14;
    if (!T_Modele() || StockageNumeroRecordCourant(T_Modele()) == 0) return;
    const ModeleOrientation& m = C_Modele();
    for (int r = 0; r < kNombreRubriquesOrientation; ++r) {
        if (!m.Visibles[r]) continue;
        const uint32_t v = m.Ordres[r];
        if (v < p1) {
            p4 = p3;
            p3 = p2;
            p2 = p1;
            p1 = v;
        } else if (v < p2) {
            p4 = p3;
            p3 = p2;
            p2 = v;
        } else if (v < p3) {
            p4 = p3;
            p3 = v;
        } else if (v < p4) {
            p4 = v;
        }
    }
}

int ModelesOrientationRangColonne6(uint32_t a, uint32_t b, uint32_t c) {
    if (!T_Modele() || StockageNumeroRecordCourant(T_Modele()) == 0) return 0;
    const uint32_t v = C_Modele().Ordres[5];
    return v == a ? 1 : v == b ? 2 : v == c ? 3 : 0;
}

void ModelesOrientationCreerParDefaut() {
    if (!T_Modele()) return;
    for (const ModeleParDefaut& m : kModelesParDefaut) {
        if (!ModelesOrientationCreer(TraduireCle(m.Cle))) continue;
        if (&m == &kModelesParDefaut[0]) continue; // the standard model keeps the defaults
        ModeleOrientation r = C_Modele();
        std::memcpy(r.Ordres, m.Ordres, sizeof r.Ordres);
        ModelesOrientationModifier(r);
    }
}

void InitialiserModelesOrientation() { ConstruireUnite(UniteModeleOrientation, DescriptionModelesOrientation()); }

void FinaliserModelesOrientation() { UniteModeleOrientation.reset(); }

} // namespace tvl
