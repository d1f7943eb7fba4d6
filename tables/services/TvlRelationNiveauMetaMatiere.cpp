/*
 * Links levels to reference subjects, each link with a display order and a shown flag. In memory a
 * link holds record numbers, on disk the Idents behind them; the two neighbour tables serve to
 * convert between both as records are decoded and coded. LiensDuNiveau and LiensDeLaMetaMatiere
 * collect link numbers from an index, and counting, renumbering, walking and group deletion work
 * from those lists. Searches and single changes use the current record. The initialisation sets up
 * the unit and both neighbours, which creation and conversion need.
 */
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

constexpr uint32_t kIndexPaire = 2, kIndexOrdreRelationNiveauMetaMatiere = 3, kIndexMetaMatiereRelationNiveauMetaMatiere = 4;
// Ident, Niveau, MetaMatiere and Ordre take 4 bytes each, and Affichee takes 1.
constexpr uint32_t kTailleDisqueRelationNiveauMetaMatiere = 17;

TableVoisine NiveauxRelationNiveauMetaMatiere, MetaMatieresRelationNiveauMetaMatiere;

bool DecoderRelationNiveauMetaMatiere(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<RelationNiveauMetaMatiere*>(m);
    r.Ident = LireU32(d);
    // A level or subject that is gone is held as 0, which EcarterRelationNiveauMetaMatiere then
    // tests for.
    r.Niveau = NumeroDepuisIdentLu(NiveauxRelationNiveauMetaMatiere, LireU32(d + 4));
    r.MetaMatiere = NumeroDepuisIdentLu(MetaMatieresRelationNiveauMetaMatiere, LireU32(d + 8));
    r.Ordre = static_cast<int32_t>(LireU32(d + 12));
    r.Affichee = d[16] != 0;
    return true;
}

void CoderRelationNiveauMetaMatiere(const void* m, uint8_t* d, const DescriptionTable&) {
    const auto& r = *static_cast<const RelationNiveauMetaMatiere*>(m);
    EcrireU32(r.Ident, d);
    // Record numbers are turned back into Idents, the reverse of the decoder, at the same offsets.
    EcrireU32(IdentPourDisque(NiveauxRelationNiveauMetaMatiere, r.Niveau), d + 4);
    EcrireU32(IdentPourDisque(MetaMatieresRelationNiveauMetaMatiere, r.MetaMatiere), d + 8);
    EcrireU32(static_cast<uint32_t>(r.Ordre), d + 12);
    d[16] = r.Affichee;
}

void InitialiserRelationNiveauMetaMatiere(void* m) { static_cast<RelationNiveauMetaMatiere*>(m)->Affichee = 1; }

void DefinirIndexRelationNiveauMetaMatiere(TTableStockage* t) {
    const auto& b = EnregistrementCourant<RelationNiveauMetaMatiere>(t);
    StockageDefinirIndex(t, kIndexPaire, 2, true);
    StockageDefinirPartieCle(t, kIndexPaire, 1, &b.Niveau, 4, ComparerCardinal);
    StockageDefinirPartieCle(t, kIndexPaire, 2, &b.MetaMatiere, 4, ComparerCardinal);
    StockageDefinirIndex(t, kIndexOrdreRelationNiveauMetaMatiere, 2, false);
    // Niveau leads the key, so the links of one level stand together in display order;
    // LiensDuNiveau depends on it.
    StockageDefinirPartieCle(t, kIndexOrdreRelationNiveauMetaMatiere, 1, &b.Niveau, 4, ComparerCardinal);
    StockageDefinirPartieCle(t, kIndexOrdreRelationNiveauMetaMatiere, 2, &b.Ordre, 4, ComparerEntier);
    StockageDefinirIndex(t, kIndexMetaMatiereRelationNiveauMetaMatiere, 1, false);
    StockageDefinirPartieCle(t, kIndexMetaMatiereRelationNiveauMetaMatiere, 1, &b.MetaMatiere, 4, ComparerCardinal);
}

// A link whose level or reference subject is gone is not kept.
bool EcarterRelationNiveauMetaMatiere(const void* m, uint32_t, uint32_t) {
    const auto& r = *static_cast<const RelationNiveauMetaMatiere*>(m);
    return r.Niveau == 0 || r.MetaMatiere == 0;
}

std::unique_ptr<TUniteTable> UniteRelationNiveauMetaMatiere;

RelationNiveauMetaMatiere& C_RelationNiveauMetaMatiere() { return RelationNiveauMetaMatiereCourante(); }
uint32_t NumeroCourantRelationNiveauMetaMatiere() { return StockageNumeroRecordCourant(UniteRelationNiveauMetaMatiere->Table()); }

// The links of one level in display order, or of one reference subject.
std::vector<uint32_t> LiensDuNiveau(uint32_t niveau) {
    std::vector<uint32_t> liens;
    UniteRelationNiveauMetaMatiere->Parcourir(kIndexOrdreRelationNiveauMetaMatiere, [&] {
        if (C_RelationNiveauMetaMatiere().Niveau == niveau) liens.push_back(NumeroCourantRelationNiveauMetaMatiere());
        // The index is sorted by level, so the first greater one ends the walk: with levels 1, 2,
        // 2, 3 and niveau 2, the 1 is passed over, both 2s are taken and the 3 stops it.
        return C_RelationNiveauMetaMatiere().Niveau > niveau;
    });
    return liens;
}

std::vector<uint32_t> LiensDeLaMetaMatiere(uint32_t metaMatiere) {
    std::vector<uint32_t> liens;
    UniteRelationNiveauMetaMatiere->Parcourir(kIndexMetaMatiereRelationNiveauMetaMatiere, [&] {
        if (C_RelationNiveauMetaMatiere().MetaMatiere == metaMatiere) liens.push_back(NumeroCourantRelationNiveauMetaMatiere());
        return C_RelationNiveauMetaMatiere().MetaMatiere > metaMatiere;
    });
    return liens;
}

void SupprimerListeRelationNiveauMetaMatiere(const std::vector<uint32_t>& liens) {
    // Each step moves the cursor; it is put back at the end. Working from a list keeps the
    // deletions away from an index being walked.
    TPositionSauvee position(UniteRelationNiveauMetaMatiere->Table());
    for (uint32_t numero : liens)
        if (StockageAllerAuRecord(UniteRelationNiveauMetaMatiere->Table(), numero)) UniteRelationNiveauMetaMatiere->Supprimer(CM_SUPPRIMER_RELATION_NIVEAU_METAMATIERE);
}

} // namespace

DescriptionTable DescriptionRelationsNiveauMetaMatiere() {
    DescriptionTable d;
    DecrireEnregistrement<RelationNiveauMetaMatiere>(d);
    d.Tag = ".RNM";
    d.NumeroTable = 18;
    d.EmplacementCompteur = 16;
    d.OctetCommande = 0x19;
    d.TailleDisque = kTailleDisqueRelationNiveauMetaMatiere;
    d.Dispositions = {{{9, 0, 1, 6}, kTailleDisqueRelationNiveauMetaMatiere, DecoderRelationNiveauMetaMatiere}};
    d.Coder = CoderRelationNiveauMetaMatiere;
    d.InitialiserChamps = InitialiserRelationNiveauMetaMatiere;
    d.NombreIndex = 5;
    d.DefinirIndex = DefinirIndexRelationNiveauMetaMatiere;
    d.IndexNom = kIndexPaire;
    d.Ecarter = EcarterRelationNiveauMetaMatiere;
    return d;
}

TVL_DEFINIR_UNITE(RelationNiveauMetaMatiere, RelationsNiveauMetaMatiere, RelationNiveauMetaMatiereCourante, *UniteRelationNiveauMetaMatiere)

bool RelationNiveauMetaMatiereTrouver(uint32_t niveau, uint32_t metaMatiere) {
    // Writes the key into the current buffer, so the record that was current is no longer intact
    // there; a caller that needs it saves the position first.
    C_RelationNiveauMetaMatiere().Niveau = niveau;
    C_RelationNiveauMetaMatiere().MetaMatiere = metaMatiere;
    return UniteRelationNiveauMetaMatiere->Chercher(kIndexPaire);
}

bool CreerRelationNiveauMetaMatiere(uint32_t niveau, uint32_t metaMatiere) {
    if (!NiveauxRelationNiveauMetaMatiere.Existe(niveau) || !MetaMatieresRelationNiveauMetaMatiere.Existe(metaMatiere)) return false;
    {
        // The search moves the cursor, and this scope puts it back before the creation.
        TPositionSauvee position(UniteRelationNiveauMetaMatiere->Table());
        if (RelationNiveauMetaMatiereTrouver(niveau, metaMatiere)) return false;
    }
    RelationNiveauMetaMatiere r;
    RelationsNiveauMetaMatiereInitialiserEnregistrement(r);
    r.Niveau = niveau;
    r.MetaMatiere = metaMatiere;
    // Only shown links are counted: a level with 3 shown and 2 hidden gives the new one order 4,
    // not 6.
    r.Ordre = static_cast<int32_t>(NiveauCompterMetaMatieresAffichees(niveau)) + 1;
    return UniteRelationNiveauMetaMatiere->Creer(&r, CM_CREER_RELATION_NIVEAU_METAMATIERE);
}

bool RelationNiveauMetaMatiereCreer(uint32_t niveau, uint32_t metaMatiere) {
    return CreerRelationNiveauMetaMatiere(niveau, metaMatiere);
}

void SupprimerRelationNiveauMetaMatiere() { UniteRelationNiveauMetaMatiere->Supprimer(CM_SUPPRIMER_RELATION_NIVEAU_METAMATIERE); }

bool RelationNiveauMetaMatiereModifierOrdre(int32_t ordre) {
    const uint32_t numero = NumeroCourantRelationNiveauMetaMatiere();
    // Number and old order are read before the write, which replaces the order in the current
    // record; the announcement needs both, for example 2 as the old order and 5 as the new.
    const int32_t ancien = C_RelationNiveauMetaMatiere().Ordre;
    const bool ok = UniteRelationNiveauMetaMatiere->ModifierChamp(CM_MODIFIER_ORDRE_RELATION_NIVEAU_METAMATIERE,
                                         offsetof(RelationNiveauMetaMatiere, Ordre), &ordre, 4);
    if (ok) UniteRelationNiveauMetaMatiere->AnnoncerModification(numero, {ChampModifie::OrdreNiveauMetaMatiere, 0, ancien, ordre});
    return ok;
}

bool RelationNiveauMetaMatiereModifierAffichage(bool affichee) {
    const uint8_t valeur = affichee ? 1 : 0;
    return UniteRelationNiveauMetaMatiere->ModifierChamp(CM_MODIFIER_AFFICHAGE_RELATION_NIVEAU_METAMATIERE,
                                offsetof(RelationNiveauMetaMatiere, Affichee), &valeur, 1);
}

void NiveauRenumeroterMetaMatieres(uint32_t niveau) {
    // Collected before the first write, since a new order moves the link within this index.
    const std::vector<uint32_t> liens = LiensDuNiveau(niveau);
    TPositionSauvee position(UniteRelationNiveauMetaMatiere->Table());
    int32_t rang = 0;
    // A link already at its rank is neither written nor announced: orders 1, 3, 3 become 1, 2, 3
    // with one change. A missing link uses up no rank.
    for (uint32_t numero : liens)
        if (StockageAllerAuRecord(UniteRelationNiveauMetaMatiere->Table(), numero) && C_RelationNiveauMetaMatiere().Ordre != ++rang) RelationNiveauMetaMatiereModifierOrdre(rang);
}

bool NiveauParcourirMetaMatieres(RappelNiveauMetaMatieres rappel, void* donnees) {
    // Works on the current level and fixes the list at once, so the callback may change links
    // without disturbing the walk.
    std::vector<uint32_t> liens = LiensDuNiveau(StockageNumeroRecordCourant(UniteNiveaux().Table()));
    // Saved before the partition, whose test already moves the cursor.
    TPositionSauvee position(UniteRelationNiveauMetaMatiere->Table());
    // The shown ones first, each part in display order.
    std::stable_partition(liens.begin(), liens.end(),
                          [](uint32_t n) { return StockageAllerAuRecord(UniteRelationNiveauMetaMatiere->Table(), n) && C_RelationNiveauMetaMatiere().Affichee; });
    TPositionSauvee positionMetaMatieres(UniteMetaMatieres().Table());
    for (uint32_t numero : liens) {
        // Looked up again, as the callback may have deleted it meanwhile.
        if (!StockageAllerAuRecord(UniteRelationNiveauMetaMatiere->Table(), numero)) continue;
        // Makes the linked subject current too, so the callback can read both the link and its
        // subject.
        if (!StockageAllerAuRecord(UniteMetaMatieres().Table(), C_RelationNiveauMetaMatiere().MetaMatiere)) continue;
        // True from the callback ends the walk and is passed on; reaching the end gives false.
        if (rappel(donnees)) return true;
    }
    return false;
}

std::vector<uint32_t> NiveauLiensEnOrdre(uint32_t niveau) { return LiensDuNiveau(niveau); }

uint32_t NiveauCompterMetaMatieres(uint32_t niveau) { return static_cast<uint32_t>(LiensDuNiveau(niveau).size()); }

uint32_t NiveauCompterMetaMatieresAffichees(uint32_t niveau) {
    std::vector<uint32_t> metaMatieres;
    NiveauCollecterMetaMatieresAffichees(niveau, metaMatieres);
    return static_cast<uint32_t>(metaMatieres.size());
}

void NiveauCollecterMetaMatieresAffichees(uint32_t niveau, std::vector<uint32_t>& metaMatieres) {
    // Filled with reference subject numbers, not link numbers, in display order; earlier contents
    // are dropped.
    metaMatieres.clear();
    TPositionSauvee position(UniteRelationNiveauMetaMatiere->Table());
    for (uint32_t numero : LiensDuNiveau(niveau))
        if (StockageAllerAuRecord(UniteRelationNiveauMetaMatiere->Table(), numero) && C_RelationNiveauMetaMatiere().Affichee) metaMatieres.push_back(C_RelationNiveauMetaMatiere().MetaMatiere);
}

void SupprimerRelationsNiveauMetaMatiereDuNiveau(uint32_t niveau) { SupprimerListeRelationNiveauMetaMatiere(LiensDuNiveau(niveau)); }
// Called while a reference subject is being deleted, so that its links do not go on pointing to
// it.
void SupprimerRelationsNiveauMetaMatiereDeLaMetaMatiere(uint32_t metaMatiere) {
    SupprimerListeRelationNiveauMetaMatiere(LiensDeLaMetaMatiere(metaMatiere));
}
bool MetaMatiereALiensNiveau(uint32_t metaMatiere) { return !LiensDeLaMetaMatiere(metaMatiere).empty(); }

void InitialiserRelationsNiveauMetaMatiere() {
    UniteRelationNiveauMetaMatiere = std::make_unique<TUniteTable>(DescriptionRelationsNiveauMetaMatiere());
    UniteRelationNiveauMetaMatiere->Initialiser();
    // The neighbours are given the functions that return the units, not the units themselves.
    // CreerRelationNiveauMetaMatiere asks both whether its two ends exist.
    NiveauxRelationNiveauMetaMatiere = VoisineDeUnite(UniteNiveaux);
    MetaMatieresRelationNiveauMetaMatiere = VoisineDeUnite(UniteMetaMatieres);
}

void FinaliserRelationsNiveauMetaMatiere() { UniteRelationNiveauMetaMatiere.reset(); }

} // namespace tvl
