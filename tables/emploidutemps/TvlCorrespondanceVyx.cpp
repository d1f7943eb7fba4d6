/*
 * Keeps the table that maps an imported name, second name and kind to the ident of an entity of
 * the base. The import side creates entries and looks them up by names; the other direction, by
 * kind and entity, serves deletion. Subscriptions to the deletion events of subjects, teachers,
 * classes and groups lead into that second path. The unit is built by the initialisation and
 * released by the finalisation; outside that span the public operations find no table and answer
 * empty, false or nothing.
 */
#include "tables/emploidutemps/TvlCorrespondanceVyx.h"

#include <cstring>
#include <memory>
#include <vector>

#include "foundation/ComparateursCles.h"
#include "recordstore/Commandes.h"
#include "recordstore/NetQa.h"
#include "tables/CatalogueTables.h"
#include "tables/EvenementsEnregistrements.h"

namespace tvl {

namespace {

constexpr int kNumeroTableCorrespondanceVyx = 72;
constexpr int kEmplacementCompteurCorrespondanceVyx = 74;
constexpr const char* kAbonneCorrespondancesVyx = "CorrespondancesVyx";

std::unique_ptr<TUniteTable> UniteCorrespondanceVyx;

TTableStockage* T_CorrespondanceVyx() { return UniteCorrespondanceVyx ? UniteCorrespondanceVyx->Table() : nullptr; }
// Dereferences the unit without a test, so callers check T_CorrespondanceVyx() first.
CorrespondanceVyx& C_CorrespondanceVyx() { return Courant<CorrespondanceVyx>(*UniteCorrespondanceVyx); }

// Disk offsets are the memory offsets less the 4 bytes of CleFichier, which is not stored: Nom at
// 12 in memory stands at 8, Second at 38 stands at 34, Genre at 64 stands at 60.
bool DecoderCorrespondanceVyx(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<CorrespondanceVyx*>(m);
    r.Ident = LireU32(d);
    r.Entite = LireU32(d + 4);
    r.Nom.Lire(d + 8);
    r.Second.Lire(d + 34);
    r.Genre = d[60];
    return true;
}

void CoderCorrespondanceVyx(const void* m, uint8_t* d, const DescriptionTable&) {
    const auto& r = *static_cast<const CorrespondanceVyx*>(m);
    // Bytes 61 to 63 have no field; clearing the block first gives them a fixed value on disk.
    std::memset(d, 0, kTailleCorrespondanceVyx);
    EcrireU32(r.Ident, d);
    EcrireU32(r.Entite, d + 4);
    r.Nom.Ecrire(d + 8);
    r.Second.Ecrire(d + 34);
    d[60] = r.Genre;
}

void DefinirIndexCorrespondanceVyx(TTableStockage* t) {
    const auto& b = EnregistrementCourant<CorrespondanceVyx>(t);
    // Unique on names and kind together, so the same name may stand once as a class and once as a
    // group.
    StockageDefinirIndex(t, kIndexCorrespondanceVyxNoms, 3, true);
    StockageDefinirPartieCle(t, kIndexCorrespondanceVyxNoms, 1, &b.Nom, sizeof b.Nom, ComparerChaineCourte);
    StockageDefinirPartieCle(t, kIndexCorrespondanceVyxNoms, 2, &b.Second, sizeof b.Second, ComparerChaineCourte);
    StockageDefinirPartieCle(t, kIndexCorrespondanceVyxNoms, 3, &b.Genre, 1, ComparerOctet);
    // Not unique, as several imported names may mean one entity; kind comes before entity because
    // idents of different tables can be equal.
    StockageDefinirIndex(t, kIndexCorrespondanceVyxEntite, 2, false);
    StockageDefinirPartieCle(t, kIndexCorrespondanceVyxEntite, 1, &b.Genre, 1, ComparerOctet);
    StockageDefinirPartieCle(t, kIndexCorrespondanceVyxEntite, 2, &b.Entite, 4, ComparerCardinal);
}

// The deleted entity's correspondences go with it; the record is still there to give its ident.
void SuivreSuppressionsCorrespondancesVyx(const char* tag, uint8_t genre) {
    EvenementsDe(tag).AbonnerSuppression(kAbonneCorrespondancesVyx, [tag, genre](uint32_t numero) {
        // The event gives a record number while entries hold idents, hence the translation; 0
        // means there is nothing to look for.
        const uint32_t ident = VoisineParTag(tag).IdentDe ? VoisineParTag(tag).IdentDe(numero) : 0;
        if (ident != 0) SupprimerCorrespondances(genre, ident);
    });
}

} // namespace

DescriptionTable DescriptionCorrespondancesVyx() {
    DescriptionTable d;
    DecrireEnregistrement<CorrespondanceVyx>(d);
    d.Tag = ".COR";
    d.NumeroTable = kNumeroTableCorrespondanceVyx;
    d.EmplacementCompteur = kEmplacementCompteurCorrespondanceVyx;
    // The same byte as in the command constants: 0x4B in 0x804B0000.
    d.OctetCommande = 0x4B;
    d.TailleDisque = kTailleCorrespondanceVyx;
    d.Dispositions = {{{0, 0, 0, 0}, kTailleCorrespondanceVyx, DecoderCorrespondanceVyx}};
    d.Coder = CoderCorrespondanceVyx;
    d.NombreIndex = 4;
    d.DefinirIndex = DefinirIndexCorrespondanceVyx;
    d.IndexCleFichier = kIndexCorrespondanceVyxCle;
    return d;
}

TVL_DEFINIR_UNITE(CorrespondanceVyx, CorrespondancesVyx, CorrespondanceVyxCourante, *UniteCorrespondanceVyx)

uint32_t CorrespondancesVyxNombre() { return T_CorrespondanceVyx() ? UniteCorrespondanceVyx->Compter() : 0; }
uint32_t CorrespondancesVyxTailleFichier() { return CorrespondancesVyxNombre() * kTailleCorrespondanceVyx; }

std::optional<uint32_t> ChercherCorrespondanceVyx(const std::string& nom, const std::string& second, uint8_t genre) {
    if (!T_CorrespondanceVyx()) return std::nullopt;
    CorrespondanceVyx& c = C_CorrespondanceVyx();
    // The search key goes into the current record's own fields, cut to 25 as at creation, so a
    // longer name still finds its entry.
    c.Nom.Affecter(nom);
    c.Second.Affecter(second);
    c.Genre = genre;
    if (!UniteCorrespondanceVyx->Chercher(kIndexCorrespondanceVyxNoms)) return std::nullopt;
    return C_CorrespondanceVyx().Entite;
}

bool CreerCorrespondance(uint32_t entite, const std::string& nom, const std::string& second, uint8_t genre) {
    if (!T_CorrespondanceVyx()) return false;
    CorrespondanceVyx r;
    std::memset(&r, 0, sizeof r);
    r.Entite = entite;
    r.Nom.Affecter(nom);
    r.Second.Affecter(second);
    r.Genre = genre;
    return UniteCorrespondanceVyx->Creer(&r, CM_CREER_CORRESPONDANCE_VYX);
}

void SupprimerCorrespondances(uint8_t genre, uint32_t entite) {
    TTableStockage* t = T_CorrespondanceVyx();
    if (!t) return;
    std::vector<uint32_t> numeros;
    {
        // Numbers are gathered before anything is deleted, because a deletion would change the
        // index being walked; the cursor is restored at the end of this block.
        TPositionSauvee position(t);
        CorrespondanceVyx& c = C_CorrespondanceVyx();
        c.Genre = genre;
        c.Entite = entite;
        StockageChercherCle(t, kIndexCorrespondanceVyxEntite);
        for (bool ok = StockageStatut > 0; ok && C_CorrespondanceVyx().Genre == genre && C_CorrespondanceVyx().Entite == entite;
             ok = StockageAllerAuSuivant(t, kIndexCorrespondanceVyxEntite))
            numeros.push_back(StockageNumeroRecordCourant(t));
    }
    // Leaves before a command or bracket is opened, so an entity without correspondences costs
    // neither.
    if (numeros.empty()) return;
    TCommandeEnCours cmd(CM_SUPPRIMER_CORRESPONDANCE_VYX);
    TCrochetTable crochet;
    for (uint32_t n : numeros)
        if (StockageAllerAuRecord(t, n)) UniteCorrespondanceVyx->Supprimer(CM_SUPPRIMER_CORRESPONDANCE_VYX);
}

void InitialiserCorrespondancesVyx() {
    ConstruireUnite(UniteCorrespondanceVyx, DescriptionCorrespondancesVyx());
    SuivreSuppressionsCorrespondancesVyx(".MAT", kCorrespondanceMatiere);
    SuivreSuppressionsCorrespondancesVyx(".PRO", kCorrespondanceProfesseur);
    SuivreSuppressionsCorrespondancesVyx(".CLA", kCorrespondanceClasse);
    SuivreSuppressionsCorrespondancesVyx(".GRO", kCorrespondanceGroupe);
}

void FinaliserCorrespondancesVyx() {
    // The four subscriptions share this name, so one call covers them.
    EvenementsEnregistrements.Desabonner(kAbonneCorrespondancesVyx);
    UniteCorrespondanceVyx.reset();
}

} // namespace tvl
