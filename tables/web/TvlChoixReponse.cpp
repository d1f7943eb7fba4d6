/*
 * Keeps the table of answer choices: it converts records between disk and memory, declares the
 * indexes, and offers creation, field changes, deletion and a walk through the choices of the
 * current list. InitialiserChoixReponse has to run first, since it builds the unit the other
 * functions go through and connects TableListesReponses. The field changes and
 * SupprimerChoixReponse work on the current record, so the caller places the cursor beforehand,
 * while SupprimerChoixReponseDe takes a record number and moves there itself.
 */
#include "tables/web/TvlChoixReponse.h"

#include <memory>

#include "recordstore/Commandes.h"
#include "tables/CatalogueTables.h"

namespace tvl {

TableVoisine TableListesReponses;

namespace {

constexpr uint32_t kIndexListeRang = 3, kIndexListeTexte = 4;

bool DecoderChoixReponse(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<ChoixReponse*>(m);
    r.Ident = LireU32(d);
    // The disk holds the list's ident and memory its record number. CoderChoixReponse translates
    // the other way, so both need TableListesReponses connected.
    r.Liste = NumeroDepuisIdentLu(TableListesReponses, LireU32(d + 4));
    r.RangAffiche = static_cast<int32_t>(LireU32(d + 8));
    r.Texte.Lire(d + 12);
    return true;
}

void CoderChoixReponse(const void* m, uint8_t* d, const DescriptionTable&) {
    const auto& r = *static_cast<const ChoixReponse*>(m);
    EcrireU32(r.Ident, d);
    EcrireU32(IdentPourDisque(TableListesReponses, r.Liste), d + 4);
    EcrireU32(static_cast<uint32_t>(r.RangAffiche), d + 8);
    r.Texte.Ecrire(d + 12);
}

void DefinirIndexChoixReponse(TTableStockage* t) {
    // Key parts are addresses inside the current record's buffer, so a search is prepared by
    // writing the fields there, as ListeParcourirChoix does.
    const auto& b = EnregistrementCourant<ChoixReponse>(t);
    StockageDefinirIndex(t, kIndexListeRang, 2, false);
    StockageDefinirPartieCle(t, kIndexListeRang, 1, &b.Liste, 4, ComparerCardinal);
    StockageDefinirPartieCle(t, kIndexListeRang, 2, &b.RangAffiche, 4, ComparerCardinal);
    StockageDefinirIndex(t, kIndexListeTexte, 2, true);
    StockageDefinirPartieCle(t, kIndexListeTexte, 1, &b.Liste, 4, ComparerCardinal);
    StockageDefinirPartieCle(t, kIndexListeTexte, 2, &b.Texte, sizeof b.Texte, ComparerChaineCourte);
}

std::unique_ptr<TUniteTable> Unite_ChoixReponse;

} // namespace

DescriptionTable DescriptionChoixReponse() {
    DescriptionTable d;
    DecrireEnregistrement<ChoixReponse>(d);
    d.Tag = ".ILR";
    d.NumeroTable = 112;
    d.EmplacementCompteur = 112;
    d.OctetCommande = 0x75;
    // Four bytes less than the 48 in memory: CleFichier is not stored, so every field lies four
    // bytes earlier, Texte at 12 instead of 16.
    d.TailleDisque = 44;
    d.Dispositions = {{{0, 0, 0, 0}, 44, DecoderChoixReponse}};
    d.Coder = CoderChoixReponse;
    d.NombreIndex = 4;
    d.DefinirIndex = DefinirIndexChoixReponse;
    d.IndexCleFichier = 2;
    d.FusionEnTransfert = false;
    return d;
}

void CreerChoixReponseParDefaut() {}
void ChoixReponseMettreAJourApresChargement() {}
TVL_DEFINIR_UNITE(ChoixReponse, ChoixReponse, ChoixReponseCourant, *Unite_ChoixReponse)

bool CreerChoixReponse(uint32_t liste, int32_t rang, const std::string& texte) {
    ChoixReponse r;
    ChoixReponseInitialiserEnregistrement(r);
    r.Liste = liste;
    r.RangAffiche = rang;
    r.Texte.Affecter(texte);
    if (TableListesReponses.SauverPosition) TableListesReponses.SauverPosition();
    // The list is looked for inside the creation's bracket, where other stations' changes are applied.
    const bool ok = Unite_ChoixReponse->Creer(&r, CM_CREER_INTERNETLISTEREPONSE,
                                 [liste] { return liste == 0 || TableListesReponses.Existe(liste); });
    if (TableListesReponses.RestaurerPosition) TableListesReponses.RestaurerPosition();
    return ok;
}

bool ModifierRangChoixReponse(int32_t rang) {
    return Unite_ChoixReponse->ModifierChamp(CM_MODIFIER_RANGAFFICHE_INTERNETLISTEREPONSE, offsetof(ChoixReponse, RangAffiche), &rang, 4);
}

bool ModifierTexteChoixReponse(const std::string& texte) {
    ShortString<30> v;
    v.Affecter(texte);
    return Unite_ChoixReponse->ModifierChamp(CM_MODIFIER_TEXTE_INTERNETLISTEREPONSE, offsetof(ChoixReponse, Texte), &v, sizeof v);
}

void SupprimerChoixReponse() { Unite_ChoixReponse->Supprimer(CM_SUPPRIMER_INTERNETLISTEREPONSE); }

// True tells that the record was found and its deletion asked for; the deletion itself reports
// nothing back.
bool SupprimerChoixReponseDe(uint32_t numero) {
    TPositionSauvee position(Unite_ChoixReponse->Table());
    if (numero == 0 || !StockageAllerAuRecord(Unite_ChoixReponse->Table(), numero)) return false;
    SupprimerChoixReponse();
    return true;
}

bool ListeParcourirChoix(RappelChoix rappel, void* donnees) {
    const uint32_t liste = TableListesReponses.NumeroCourant ? TableListesReponses.NumeroCourant() : 0;
    TPositionSauvee position(Unite_ChoixReponse->Table());
    ChoixReponse& b = ChoixReponseCourant();
    b.Liste = liste;
    b.RangAffiche = 1;
    StockageChercherCle(Unite_ChoixReponse->Table(), kIndexListeRang);
    std::vector<uint32_t> numeros;
    // The moves refill b, so a different b.Liste marks the end of the list's run in the index.
    // With list 7 and keys (7,1), (7,2), (8,1), two numbers are gathered.
    for (bool ok = StockageStatut > 0; ok && b.Liste == liste; ok = StockageAllerAuSuivant(Unite_ChoixReponse->Table(), kIndexListeRang))
        numeros.push_back(StockageNumeroRecordCourant(Unite_ChoixReponse->Table()));
    // The callbacks run after the index walk is over, so one that deletes a choice or changes its
    // rank cannot upset the walk. A record gone meanwhile is skipped, and true means a callback
    // stopped the loop.
    for (uint32_t numero : numeros)
        if (StockageAllerAuRecord(Unite_ChoixReponse->Table(), numero) && rappel(donnees)) return true;
    return false;
}

uint32_t ListeNombreChoix() { return CompterParcours(ListeParcourirChoix); }

void InitialiserChoixReponse() {
    ConstruireUnite(Unite_ChoixReponse, DescriptionChoixReponse());
    TableListesReponses = VoisineParTag(".IEN");
}

void FinaliserChoixReponse() { Unite_ChoixReponse.reset(); }

} // namespace tvl
