#include "tables/services/TvlSousMatiere.h"

#include <memory>
#include <vector>

#include "objectdb/Traduction.h"
#include "recordstore/Commandes.h"
#include "tables/services/CrochetsServices.h"
#include "tables/services/TvlService.h"

namespace tvl {

namespace {

constexpr uint32_t kIndexMatiereLibelle = 2;
constexpr uint32_t kTailleDisque = 29;

TableVoisine& Matieres() { return ClassesServices.Matieres; }

bool Decoder(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<SousMatiere*>(m);
    r.Ident = LireU32(d);
    r.Matiere = NumeroDepuisIdentLu(Matieres(), LireU32(d + 4));
    r.Libelle.Lire(d + 8);
    return true;
}

void Coder(const void* m, uint8_t* d, const DescriptionTable&) {
    const auto& r = *static_cast<const SousMatiere*>(m);
    EcrireU32(r.Ident, d);
    EcrireU32(IdentPourDisque(Matieres(), r.Matiere), d + 4);
    r.Libelle.Ecrire(d + 8);
}

void DefinirIndex(TTableStockage* t) {
    const auto& b = EnregistrementCourant<SousMatiere>(t);
    StockageDefinirIndex(t, kIndexMatiereLibelle, 2, true);
    StockageDefinirPartieCle(t, kIndexMatiereLibelle, 1, &b.Matiere, 4, ComparerCardinal);
    StockageDefinirPartieCle(t, kIndexMatiereLibelle, 2, &b.Libelle, sizeof b.Libelle, ComparerChaineCourte);
}

std::unique_ptr<TUniteTable> Unite;

SousMatiere& C() { return SousMatiereCourante(); }
uint32_t MatiereCourante() { return Matieres().NumeroCourant ? Matieres().NumeroCourant() : 0; }
uint32_t NumeroCourant() { return StockageNumeroRecordCourant(Unite->Table()); }

bool LibelleAcceptable(uint32_t matiere, const std::string& libelle, uint32_t numeroGarde) {
    return NomAcceptableServices(Unite->Table(), 20, libelle, numeroGarde,
                                 [&] { return SousMatieresTrouver(matiere, libelle); }, "TvlSousMatiereLibelleVide",
                                 "TvlSousMatiereLibelleExistant");
}

} // namespace

DescriptionTable DescriptionSousMatieres() {
    DescriptionTable d;
    DecrireEnregistrement<SousMatiere>(d);
    d.Tag = ".SSM";
    d.NumeroTable = 17;
    d.EmplacementCompteur = 15;
    d.OctetCommande = 0x18;
    d.TailleDisque = kTailleDisque;
    d.Dispositions = {{{9, 0, 1, 6}, kTailleDisque, Decoder}};
    d.Coder = Coder;
    d.NombreIndex = 3;
    d.DefinirIndex = DefinirIndex;
    d.IndexNom = kIndexMatiereLibelle;
    return d;
}

TUniteTable& UniteSousMatieres() { return *Unite; }
SousMatiere& SousMatiereCourante() { return Courant<SousMatiere>(*Unite); }
void SousMatieresInitialiserEnregistrement(SousMatiere& r) { Unite->InitialiserEnregistrement(&r); }
TVL_DEFINIR_FAMILLE(SousMatieres, *Unite)

bool SousMatieresTrouver(uint32_t matiere, const std::string& libelle) {
    C().Matiere = matiere;
    C().Libelle.Affecter(libelle);
    return Unite->Chercher(kIndexMatiereLibelle);
}

bool CreerSousMatiere(uint32_t matiere, const std::string& libelle) {
    if (!Matieres().Existe(matiere) || !LibelleAcceptable(matiere, libelle, 0)) return false;
    SousMatiere r;
    SousMatieresInitialiserEnregistrement(r);
    r.Matiere = matiere;
    r.Libelle.Affecter(libelle);
    return Unite->Creer(&r, CM_CREER_SOUSMATIERE);
}

uint32_t SousMatiereTrouverOuCreer(const std::string& libelle) {
    const uint32_t matiere = MatiereCourante();
    return SousMatieresTrouver(matiere, libelle) || CreerSousMatiere(matiere, libelle) ? NumeroCourant() : 0;
}
uint32_t SousMatiereChercherOuCreer(const std::string& libelle) { return SousMatiereTrouverOuCreer(libelle); }

bool SousMatiereModifierLibelle(const std::string& libelle) {
    if (!LibelleAcceptable(C().Matiere, libelle, NumeroCourant())) return false;
    ShortString<20> valeur;
    valeur.Affecter(libelle);
    return Unite->ModifierChamp(CM_MODIFIER_LIBELLE_SOUSMATIERE, offsetof(SousMatiere, Libelle), &valeur, sizeof valeur);
}

void MatiereCreerSousMatieresParDefaut() {
    TPositionSauvee position(Unite->Table());
    for (const char* cle : {"TvlSousMatiereEcrit", "TvlSousMatiereOral"}) SousMatiereTrouverOuCreer(TraduireCle(cle));
}

bool MatiereParcourirSousMatieres(RappelSousMatieres rappel, void* donnees) {
    const uint32_t matiere = MatiereCourante();
    std::vector<uint32_t> numeros;
    Unite->Parcourir(kIndexMatiereLibelle, [&] {
        if (C().Matiere == matiere) numeros.push_back(NumeroCourant());
        return C().Matiere > matiere;
    });
    TPositionSauvee position(Unite->Table());
    for (uint32_t numero : numeros)
        if (StockageAllerAuRecord(Unite->Table(), numero) && rappel(donnees)) return true;
    return false;
}

bool SupprimerSousMatiere() {
    const uint32_t numero = NumeroCourant();
    if (numero == 0) return false;
    if (SuppressionRefusee(*Unite, numero, "TvlSousMatiereUtilisee")) return false;
    return Unite->Supprimer(CM_SUPPRIMER_SOUSMATIERE, [numero] {
        Unite->AnnoncerAvantSuppression(numero);
        SupprimerServicesDeLaSousMatiere(numero);
    });
}

namespace {
std::vector<uint32_t> SousMatieresDe(uint32_t matiere) {
    std::vector<uint32_t> numeros;
    if (matiere == 0 || !Unite || !Unite->Table()) return numeros;
    Unite->Parcourir(kIndexMatiereLibelle, [&] {
        if (C().Matiere == matiere) numeros.push_back(NumeroCourant());
        return C().Matiere > matiere;
    });
    return numeros;
}
} // namespace

bool MatiereASousMatiereAvecServices(uint32_t matiere) {
    if (!Unite || !Unite->Table()) return false;
    TPositionSauvee position(Unite->Table());
    for (uint32_t numero : SousMatieresDe(matiere))
        if (StockageAllerAuRecord(Unite->Table(), numero) && SousMatiereParcourirServices([](void*) { return true; }, nullptr))
            return true;
    return false;
}

void SupprimerSousMatieresDeLaMatiere(uint32_t matiere) {
    if (!Unite || !Unite->Table()) return;
    TPositionSauvee position(Unite->Table());
    for (uint32_t numero : SousMatieresDe(matiere)) {
        if (!StockageAllerAuRecord(Unite->Table(), numero)) continue;
        Unite->Supprimer(CM_SUPPRIMER_SOUSMATIERE, [numero] {
            Unite->AnnoncerAvantSuppression(numero);
            SupprimerServicesDeLaSousMatiere(numero);
        });
    }
}

void InitialiserSousMatieres() {
    Unite = std::make_unique<TUniteTable>(DescriptionSousMatieres());
    Unite->Initialiser();
}

void FinaliserSousMatieres() { Unite.reset(); }

} // namespace tvl
