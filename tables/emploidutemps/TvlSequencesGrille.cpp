#include "tables/emploidutemps/TvlSequencesGrille.h"

#include <cstring>
#include <memory>

#include "recordstore/NetQa.h"
#include "tables/CatalogueTables.h"

namespace tvl {

namespace {

constexpr int kNumeroTableSequenceGrille = 70;
constexpr int kEmplacementCompteurSequenceGrille = 72;

std::unique_ptr<TUniteTable> UniteSequenceGrille;

TTableStockage* T_SequenceGrille() { return UniteSequenceGrille ? UniteSequenceGrille->Table() : nullptr; }
SequenceGrille& C_SequenceGrille() { return Courant<SequenceGrille>(*UniteSequenceGrille); }

bool DecoderSequenceGrille(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<SequenceGrille*>(m);
    r.Ident = LireU32(d);
    r.Nom.Lire(d + 4);
    r.Ecran = d[7];
    r.Impression = d[8];
    return true;
}

void CoderSequenceGrille(const void* m, uint8_t* d, const DescriptionTable&) {
    const auto& r = *static_cast<const SequenceGrille*>(m);
    std::memset(d, 0, kTailleSequenceGrille);
    EcrireU32(r.Ident, d);
    r.Nom.Ecrire(d + 4);
    d[7] = r.Ecran;
    d[8] = r.Impression;
}

} // namespace

DescriptionTable DescriptionSequencesGrille() {
    DescriptionTable d;
    DecrireEnregistrement<SequenceGrille>(d);
    d.Tag = ".SQG";
    d.NumeroTable = kNumeroTableSequenceGrille;
    d.EmplacementCompteur = kEmplacementCompteurSequenceGrille;
    d.OctetCommande = 0x49;
    d.TailleDisque = kTailleSequenceGrille;
    d.Dispositions = {{{0, 0, 0, 0}, kTailleSequenceGrille, DecoderSequenceGrille}};
    d.Coder = CoderSequenceGrille;
    d.NombreIndex = 2;
    return d;
}

TVL_DEFINIR_UNITE(SequenceGrille, SequencesGrille, SequenceGrilleCourante, *UniteSequenceGrille)

uint32_t SequencesGrilleNombre() { return T_SequenceGrille() ? UniteSequenceGrille->Compter() : 0; }
uint32_t SequencesGrilleTailleFichier() { return SequencesGrilleNombre() * kTailleSequenceGrille; }

bool CreerSequenceGrille(const std::string& nom, uint8_t ecran, uint8_t impression) {
    if (!T_SequenceGrille()) return false;
    SequenceGrille r;
    std::memset(&r, 0, sizeof r);
    r.Nom.Affecter(nom);
    r.Ecran = ecran;
    r.Impression = impression;
    return UniteSequenceGrille->Creer(&r, CM_CREER_SEQUENCEGRILLE);
}

void SupprimerSequencesGrille() {
    if (!T_SequenceGrille()) return;
    ParcourirNumeros(T_SequenceGrille(), [] {
        UniteSequenceGrille->Supprimer(CM_SUPPRIMER_SEQUENCEGRILLE);
        return false;
    });
}

bool ParcourirSequencesGrille(RappelSequenceGrille rappel, void* donnees) {
    if (!T_SequenceGrille()) return false;
    return UniteSequenceGrille->Parcourir(1, [&] { return rappel(donnees); });
}

std::vector<SequenceGrille> SequencesGrilleDansLOrdre() {
    std::vector<SequenceGrille> v;
    ParcourirSequencesGrille(
        [](void* p) {
            static_cast<std::vector<SequenceGrille>*>(p)->push_back(C_SequenceGrille());
            return false;
        },
        &v);
    return v;
}

void InitialiserSequencesGrille() {
    ConstruireUnite(UniteSequenceGrille, DescriptionSequencesGrille());
}

void FinaliserSequencesGrille() {
    UniteSequenceGrille.reset();
}

} // namespace tvl
