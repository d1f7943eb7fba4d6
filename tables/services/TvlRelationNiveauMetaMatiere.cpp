#include "tables/services/TvlRelationNiveauMetaMatiere.h"

#include <algorithm>
#include <memory>

#include "recordstore/Commandes.h"
#include "tables/services/CrochetsServices.h"
#include "tables/ShortString.h"
#include "tables/services/TvlMetaMatiere.h"
#include "tables/structure/TvlNiveau.h"

namespace tvl {

namespace {

constexpr uint32_t kIndexPaire = 2, kIndexOrdre = 3, kIndexMetaMatiere = 4;
constexpr uint32_t kTailleDisque = 17;

TableVoisine Niveaux, MetaMatieres;

bool Decoder(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<RelationNiveauMetaMatiere*>(m);
    r.Ident = LireU32(d);
    r.Niveau = NumeroDepuisIdentLu(Niveaux, LireU32(d + 4));
    r.MetaMatiere = NumeroDepuisIdentLu(MetaMatieres, LireU32(d + 8));
    r.Ordre = static_cast<int32_t>(LireU32(d + 12));
    r.Affichee = d[16] != 0;
    return true;
}

void Coder(const void* m, uint8_t* d, const DescriptionTable&) {
    const auto& r = *static_cast<const RelationNiveauMetaMatiere*>(m);
    EcrireU32(r.Ident, d);
    EcrireU32(IdentPourDisque(Niveaux, r.Niveau), d + 4);
    EcrireU32(IdentPourDisque(MetaMatieres, r.MetaMatiere), d + 8);
    EcrireU32(static_cast<uint32_t>(r.Ordre), d + 12);
    d[16] = r.Affichee;
}

void Initialiser(void* m) { static_cast<RelationNiveauMetaMatiere*>(m)->Affichee = 1; }

void DefinirIndex(TTableStockage* t) {
    const auto& b = EnregistrementCourant<RelationNiveauMetaMatiere>(t);
    StockageDefinirIndex(t, kIndexPaire, 2, true);
    StockageDefinirPartieCle(t, kIndexPaire, 1, &b.Niveau, 4, ComparerCardinal);
    StockageDefinirPartieCle(t, kIndexPaire, 2, &b.MetaMatiere, 4, ComparerCardinal);
    StockageDefinirIndex(t, kIndexOrdre, 2, false);
    StockageDefinirPartieCle(t, kIndexOrdre, 1, &b.Niveau, 4, ComparerCardinal);
    StockageDefinirPartieCle(t, kIndexOrdre, 2, &b.Ordre, 4, ComparerEntier);
    StockageDefinirIndex(t, kIndexMetaMatiere, 1, false);
    StockageDefinirPartieCle(t, kIndexMetaMatiere, 1, &b.MetaMatiere, 4, ComparerCardinal);
}

// A link whose level or reference subject is gone is not kept.
bool Ecarter(const void* m, uint32_t, uint32_t) {
    const auto& r = *static_cast<const RelationNiveauMetaMatiere*>(m);
    return r.Niveau == 0 || r.MetaMatiere == 0;
}

std::unique_ptr<TUniteTable> Unite;

RelationNiveauMetaMatiere& C() { return RelationNiveauMetaMatiereCourante(); }
uint32_t NumeroCourant() { return StockageNumeroRecordCourant(Unite->Table()); }

// The links of one level in display order, or of one reference subject.
std::vector<uint32_t> LiensDuNiveau(uint32_t niveau) {
    std::vector<uint32_t> liens;
    Unite->Parcourir(kIndexOrdre, [&] {
        if (C().Niveau == niveau) liens.push_back(NumeroCourant());
        return C().Niveau > niveau;
    });
    return liens;
}

std::vector<uint32_t> LiensDeLaMetaMatiere(uint32_t metaMatiere) {
    std::vector<uint32_t> liens;
    Unite->Parcourir(kIndexMetaMatiere, [&] {
        if (C().MetaMatiere == metaMatiere) liens.push_back(NumeroCourant());
        return C().MetaMatiere > metaMatiere;
    });
    return liens;
}

void SupprimerListe(const std::vector<uint32_t>& liens) {
    TPositionSauvee position(Unite->Table());
    for (uint32_t numero : liens)
        if (StockageAllerAuRecord(Unite->Table(), numero)) Unite->Supprimer(CM_SUPPRIMER_RELATION_NIVEAU_METAMATIERE);
}

} // namespace

DescriptionTable DescriptionRelationsNiveauMetaMatiere() {
    DescriptionTable d;
    DecrireEnregistrement<RelationNiveauMetaMatiere>(d);
    d.Tag = ".RNM";
    d.NumeroTable = 18;
    d.EmplacementCompteur = 16;
    d.OctetCommande = 0x19;
    d.TailleDisque = kTailleDisque;
    d.Dispositions = {{{9, 0, 1, 6}, kTailleDisque, Decoder}};
    d.Coder = Coder;
    d.InitialiserChamps = Initialiser;
    d.NombreIndex = 5;
    d.DefinirIndex = DefinirIndex;
    d.IndexNom = kIndexPaire;
    d.Ecarter = Ecarter;
    return d;
}

TUniteTable& UniteRelationsNiveauMetaMatiere() { return *Unite; }
RelationNiveauMetaMatiere& RelationNiveauMetaMatiereCourante() { return Courant<RelationNiveauMetaMatiere>(*Unite); }
void RelationsNiveauMetaMatiereInitialiserEnregistrement(RelationNiveauMetaMatiere& r) { Unite->InitialiserEnregistrement(&r); }
TVL_DEFINIR_FAMILLE(RelationsNiveauMetaMatiere, *Unite)

bool RelationNiveauMetaMatiereTrouver(uint32_t niveau, uint32_t metaMatiere) {
    C().Niveau = niveau;
    C().MetaMatiere = metaMatiere;
    return Unite->Chercher(kIndexPaire);
}

bool CreerRelationNiveauMetaMatiere(uint32_t niveau, uint32_t metaMatiere) {
    if (!Niveaux.Existe(niveau) || !MetaMatieres.Existe(metaMatiere)) return false;
    {
        TPositionSauvee position(Unite->Table());
        if (RelationNiveauMetaMatiereTrouver(niveau, metaMatiere)) return false;
    }
    RelationNiveauMetaMatiere r;
    RelationsNiveauMetaMatiereInitialiserEnregistrement(r);
    r.Niveau = niveau;
    r.MetaMatiere = metaMatiere;
    r.Ordre = static_cast<int32_t>(NiveauCompterMetaMatieresAffichees(niveau)) + 1;
    return Unite->Creer(&r, CM_CREER_RELATION_NIVEAU_METAMATIERE);
}

bool RelationNiveauMetaMatiereCreer(uint32_t niveau, uint32_t metaMatiere) {
    return CreerRelationNiveauMetaMatiere(niveau, metaMatiere);
}

void SupprimerRelationNiveauMetaMatiere() { Unite->Supprimer(CM_SUPPRIMER_RELATION_NIVEAU_METAMATIERE); }

bool RelationNiveauMetaMatiereModifierOrdre(int32_t ordre) {
    const uint32_t numero = NumeroCourant();
    const int32_t ancien = C().Ordre;
    const bool ok = Unite->ModifierChamp(CM_MODIFIER_ORDRE_RELATION_NIVEAU_METAMATIERE,
                                         offsetof(RelationNiveauMetaMatiere, Ordre), &ordre, 4);
    if (ok) Unite->AnnoncerModification(numero, {ChampModifie::OrdreNiveauMetaMatiere, 0, ancien, ordre});
    return ok;
}

bool RelationNiveauMetaMatiereModifierAffichage(bool affichee) {
    const uint8_t valeur = affichee ? 1 : 0;
    return Unite->ModifierChamp(CM_MODIFIER_AFFICHAGE_RELATION_NIVEAU_METAMATIERE,
                                offsetof(RelationNiveauMetaMatiere, Affichee), &valeur, 1);
}

void NiveauRenumeroterMetaMatieres(uint32_t niveau) {
    const std::vector<uint32_t> liens = LiensDuNiveau(niveau);
    TPositionSauvee position(Unite->Table());
    int32_t rang = 0;
    for (uint32_t numero : liens)
        if (StockageAllerAuRecord(Unite->Table(), numero) && C().Ordre != ++rang) RelationNiveauMetaMatiereModifierOrdre(rang);
}

bool NiveauParcourirMetaMatieres(RappelNiveauMetaMatieres rappel, void* donnees) {
    std::vector<uint32_t> liens = LiensDuNiveau(StockageNumeroRecordCourant(UniteNiveaux().Table()));
    TPositionSauvee position(Unite->Table());
    // The shown ones first, each part in display order.
    std::stable_partition(liens.begin(), liens.end(),
                          [](uint32_t n) { return StockageAllerAuRecord(Unite->Table(), n) && C().Affichee; });
    TPositionSauvee positionMetaMatieres(UniteMetaMatieres().Table());
    for (uint32_t numero : liens) {
        if (!StockageAllerAuRecord(Unite->Table(), numero)) continue;
        if (!StockageAllerAuRecord(UniteMetaMatieres().Table(), C().MetaMatiere)) continue;
        if (rappel(donnees)) return true;
    }
    return false;
}

uint32_t NiveauCompterMetaMatieres(uint32_t niveau) { return static_cast<uint32_t>(LiensDuNiveau(niveau).size()); }

uint32_t NiveauCompterMetaMatieresAffichees(uint32_t niveau) {
    std::vector<uint32_t> metaMatieres;
    NiveauCollecterMetaMatieresAffichees(niveau, metaMatieres);
    return static_cast<uint32_t>(metaMatieres.size());
}

void NiveauCollecterMetaMatieresAffichees(uint32_t niveau, std::vector<uint32_t>& metaMatieres) {
    metaMatieres.clear();
    TPositionSauvee position(Unite->Table());
    for (uint32_t numero : LiensDuNiveau(niveau))
        if (StockageAllerAuRecord(Unite->Table(), numero) && C().Affichee) metaMatieres.push_back(C().MetaMatiere);
}

void SupprimerRelationsNiveauMetaMatiereDuNiveau(uint32_t niveau) { SupprimerListe(LiensDuNiveau(niveau)); }
void SupprimerRelationsNiveauMetaMatiereDeLaMetaMatiere(uint32_t metaMatiere) {
    SupprimerListe(LiensDeLaMetaMatiere(metaMatiere));
}
bool MetaMatiereALiensNiveau(uint32_t metaMatiere) { return !LiensDeLaMetaMatiere(metaMatiere).empty(); }

void InitialiserRelationsNiveauMetaMatiere() {
    Unite = std::make_unique<TUniteTable>(DescriptionRelationsNiveauMetaMatiere());
    Unite->Initialiser();
    Niveaux = VoisineDeUnite(UniteNiveaux);
    MetaMatieres = VoisineDeUnite(UniteMetaMatieres);
}

void FinaliserRelationsNiveauMetaMatiere() { Unite.reset(); }

} // namespace tvl
