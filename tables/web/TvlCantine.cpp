/*
 * Stores the canteen's meals, its dishes and the links between them as three record tables, and
 * codes each record to its fixed disk bytes. Changes go through the table units, which act on the
 * current record, so the routines that take a number for a deletion first move to it and keep the
 * caller's position. A meal's dishes are found by walking its links, then fetched and sorted by
 * name. Deleting a meal or a dish also deletes its links. InitialiserCantine must have run before
 * the other routines are used.
 */
#include "tables/web/TvlCantine.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "foundation/ComparateursCles.h"
#include "recordstore/Stockage.h"
#include "tables/CatalogueTables.h"
#include "tables/CrochetsTables.h"
#include "tables/DeclarationsImport.h"

namespace tvl {

namespace {

constexpr uint32_t kIndexNomAliments = 3;
constexpr uint32_t kIndexDateRepas = 3;
constexpr uint32_t kIndexRepasAliment = 2, kIndexAlimentRepas = 3;

std::unique_ptr<TUniteTable> Unite_Aliments;
std::unique_ptr<TUniteTable> Unite_Repas;
std::unique_ptr<TUniteRelations> Unite_RelationsRepasAliment;
TableVoisine VoisineRepasCantine;
TableVoisine VoisineAlimentsCantine;

// On disk the ident takes bytes 0 to 3, the name 4 to 104 (a length byte and 100 characters) and
// the kind byte 105. CleFichier is not among these bytes, so each offset is 4 less than in memory,
// where the kind is at 109.
bool DecoderAliments(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<Aliment*>(m);
    r.Ident = LireU32(d);
    r.Nom.Lire(d + 4);
    r.Plat = d[105];
    return true;
}

void CoderAliments(const void* m, uint8_t* d, const DescriptionTable&) {
    const auto& r = *static_cast<const Aliment*>(m);
    EcrireU32(r.Ident, d);
    r.Nom.Ecrire(d + 4);
    d[105] = r.Plat;
    d[106] = d[107] = 0;
}

// The key part points into the table's current record, which is why a search writes its value
// there first. The index is unique on the name alone: one name cannot serve for both a starter and
// a side dish.
void DefinirIndexAliments(TTableStockage* t) {
    const auto& b = EnregistrementCourant<Aliment>(t);
    StockageDefinirIndex(t, kIndexNomAliments, 1, true);
    StockageDefinirPartieCle(t, kIndexNomAliments, 1, &b.Nom, sizeof b.Nom, ComparerChaineCourte);
}

bool DecoderRepasCantine(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<RepasCantine*>(m);
    r.Ident = LireU32(d);
    r.Date = LireDouble(d + 8);
    r.Nom.Lire(d + 16);
    r.Publie = d[167];
    return true;
}

void CoderRepasCantine(const void* m, uint8_t* d, const DescriptionTable&) {
    const auto& r = *static_cast<const RepasCantine*>(m);
    EcrireU32(r.Ident, d);
    // Bytes 4 to 7 carry no field and are written as zero. The date starts at 8, and the name's
    // 151 bytes from 16 end just before the published flag at 167.
    EcrireU32(0, d + 4);
    EcrireDouble(r.Date, d + 8);
    r.Nom.Ecrire(d + 16);
    d[167] = r.Publie;
}

void DefinirIndexRepasCantine(TTableStockage* t) {
    const auto& b = EnregistrementCourant<RepasCantine>(t);
    StockageDefinirIndex(t, kIndexDateRepas, 1, true);
    StockageDefinirPartieCle(t, kIndexDateRepas, 1, &b.Date, 8, ComparerReelsCroissants);
}

// The disk holds idents and memory holds record numbers, so both ends are translated here, and
// back in CoderLiensCantine. An end that comes out as 0 makes EcarterLiensCantine drop the link.
bool DecoderLiensCantine(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<RelationInternet*>(m);
    r.Ident = LireU32(d);
    r.A = NumeroDepuisIdentLu(VoisineRepasCantine, LireU32(d + 4));
    r.B = NumeroDepuisIdentLu(VoisineAlimentsCantine, LireU32(d + 8));
    return true;
}

void CoderLiensCantine(const void* m, uint8_t* d, const DescriptionTable&) {
    const auto& r = *static_cast<const RelationInternet*>(m);
    EcrireU32(r.Ident, d);
    EcrireU32(IdentPourDisque(VoisineRepasCantine, r.A), d + 4);
    EcrireU32(IdentPourDisque(VoisineAlimentsCantine, r.B), d + 8);
}

// The first index puts a meal's links side by side, which LiensDuRepasCantine relies on; being
// unique, it allows a dish only once per meal. The second gives the reverse order, from a dish to
// its meals.
void DefinirIndexLiensCantine(TTableStockage* t) {
    const auto& b = EnregistrementCourant<RelationInternet>(t);
    StockageDefinirIndex(t, kIndexRepasAliment, 2, true);
    StockageDefinirPartieCle(t, kIndexRepasAliment, 1, &b.A, 4, ComparerCardinal);
    StockageDefinirPartieCle(t, kIndexRepasAliment, 2, &b.B, 4, ComparerCardinal);
    StockageDefinirIndex(t, kIndexAlimentRepas, 2, false);
    StockageDefinirPartieCle(t, kIndexAlimentRepas, 1, &b.B, 4, ComparerCardinal);
    StockageDefinirPartieCle(t, kIndexAlimentRepas, 2, &b.A, 4, ComparerCardinal);
}

// A link whose meal or dish no table holds would show a dish nowhere or on a later record.
bool EcarterLiensCantine(const void* m, uint32_t, uint32_t) {
    const auto& r = *static_cast<const RelationInternet*>(m);
    return r.A == 0 || r.B == 0;
}

DescriptionTable DescriptionLiensCantine() {
    DescriptionTable d;
    DecrireEnregistrement<RelationInternet>(d);
    d.Tag = ".IRA";
    d.NumeroTable = -1;
    d.EmplacementCompteur = 132;
    d.OctetCommande = 0x7E;
    d.TailleDisque = 12;
    d.Dispositions = {{{0, 0, 0, 0}, 12, DecoderLiensCantine}};
    d.Coder = CoderLiensCantine;
    d.NombreIndex = 4;
    d.DefinirIndex = DefinirIndexLiensCantine;
    d.Ecarter = EcarterLiensCantine;
    d.FusionEnTransfert = false;
    // Older base files hold no links: their slot was written empty.
    d.Apparition = {9, 0, 1, 7};
    return d;
}

// The meal's dishes of that kind, sorted as the name index sorts them.
std::vector<uint32_t> AlimentsDuRepasParNom(uint32_t repas, uint8_t plat) {
    // The name is copied with the number because AlimentCourant changes at each move; the sort
    // then compares the copies without touching the table.
    struct Trouve {
        uint32_t Numero;
        ShortString<100> Nom;
    };
    std::vector<Trouve> trouves;
    TTableStockage* t = Unite_Aliments->Table();
    if (!t) return {};
    TPositionSauvee position(t);
    for (const auto& [numero, lien] : LiensDuRepasCantine(repas)) {
        if (!StockageAllerAuRecord(t, numero) || AlimentCourant().Plat != plat) continue;
        trouves.push_back({numero, AlimentCourant().Nom});
    }
    std::stable_sort(trouves.begin(), trouves.end(), [](const Trouve& a, const Trouve& b) {
        return ComparerChaineCourte(&a.Nom, &b.Nom, sizeof a.Nom) < 0;
    });
    std::vector<uint32_t> numeros;
    for (const Trouve& x : trouves) numeros.push_back(x.Numero);
    return numeros;
}

} // namespace

uint8_t PlatDeLigneMenu(int ligne) {
    static constexpr uint8_t kPlats[] = {kPlatEntree, kPlatPrincipal, kPlatAccompagnement, kPlatBoisson, kPlatFromage, kPlatDessert};
    return ligne >= 1 && ligne <= 6 ? kPlats[ligne - 1] : 0;
}

DescriptionTable DescriptionAliments() {
    DescriptionTable d;
    DecrireEnregistrement<Aliment>(d);
    d.Tag = ".IAL";
    d.NumeroTable = 129;
    d.EmplacementCompteur = 130;
    d.OctetCommande = 0x7C;
    d.TailleDisque = 108;
    d.Dispositions = {{{0, 0, 0, 0}, 108, DecoderAliments}};
    d.Coder = CoderAliments;
    d.NombreIndex = 3;
    d.DefinirIndex = DefinirIndexAliments;
    d.IndexCleFichier = 2;
    d.IndexNom = kIndexNomAliments;
    d.FusionEnTransfert = false;
    return d;
}

DescriptionTable DescriptionRepas() {
    DescriptionTable d;
    DecrireEnregistrement<RepasCantine>(d);
    d.Tag = ".IRE";
    d.NumeroTable = 130;
    d.EmplacementCompteur = 131;
    d.OctetCommande = 0x7D;
    d.TailleDisque = 168;
    d.Dispositions = {{{0, 0, 0, 0}, 168, DecoderRepasCantine}};
    d.Coder = CoderRepasCantine;
    d.NombreIndex = 3;
    d.DefinirIndex = DefinirIndexRepasCantine;
    d.IndexCleFichier = 2;
    d.FusionEnTransfert = false;
    return d;
}

TVL_DEFINIR_UNITE(Aliment, Aliments, AlimentCourant, *Unite_Aliments)
TVL_DEFINIR_UNITE(RepasCantine, Repas, RepasCourant, *Unite_Repas)

bool CreerAliment(const std::string& nom, uint8_t plat) {
    Aliment r;
    AlimentsInitialiserEnregistrement(r);
    r.Nom.Affecter(nom);
    r.Plat = plat;
    return Unite_Aliments->Creer(&r, CM_CREER_INTERNETALIMENT);
}

bool ModifierNomAliment(const std::string& nom) {
    ShortString<100> v;
    v.Affecter(nom);
    return Unite_Aliments->ModifierChamp(CM_MODIFIER_NOM_INTERNETALIMENT, offsetof(Aliment, Nom), &v, sizeof v);
}

// Links hold the dish on side B and are removed by its record number. The callback reads that
// number from the current record, which must therefore be the dish being deleted.
void SupprimerAliment() {
    Unite_Aliments->Supprimer(CM_SUPPRIMER_INTERNETALIMENT, [] {
        Unite_RelationsRepasAliment->SupprimerRelationsDeB(StockageNumeroRecordCourant(Unite_Aliments->Table()));
    });
}

bool SupprimerAlimentNumero(uint32_t numero) {
    if (!Unite_Aliments->Table()) return false;
    TPositionSauvee position(Unite_Aliments->Table());
    if (numero == 0 || !StockageAllerAuRecord(Unite_Aliments->Table(), numero)) return false;
    SupprimerAliment();
    return true;
}

// The name is written into the current record because the name index takes its key there. No
// position is kept: the move to the dish found is part of the result.
bool AlimentsTrouverParNom(const std::string& nom) {
    if (!Unite_Aliments->Table()) return false;
    AlimentCourant().Nom.Affecter(nom);
    return Unite_Aliments->Chercher(kIndexNomAliments);
}

int AlimentsParcourir(int (*rappel)(void*), void* donnees) {
    TTableStockage* t = Unite_Aliments->Table();
    if (!t) return 0;
    TPositionSauvee position(t);
    for (bool ok = StockageAllerAuPremier(t, 0); ok;) {
        // The next dish's number is noted before the callback, then the walk steps back, so the
        // callback may delete the current dish. With dishes 3 and 7: move to 3, note 7, return to
        // 3, call, go to 7. If 7 has gone meanwhile, the walk ends with 0.
        const uint32_t courant = StockageNumeroRecordCourant(t);
        const bool suivant = StockageAllerAuSuivant(t, 0);
        const uint32_t prochain = suivant ? StockageNumeroRecordCourant(t) : 0;
        StockageAllerAuRecord(t, courant);
        if (const int reponse = rappel(donnees)) return reponse;
        ok = prochain != 0 && StockageAllerAuRecord(t, prochain);
    }
    return 0;
}

bool CreerRepas(const std::string& nom, bool publie, double date) {
    RepasCantine r;
    RepasInitialiserEnregistrement(r);
    r.Nom.Affecter(nom);
    r.Publie = publie ? 1 : 0;
    r.Date = date;
    return Unite_Repas->Creer(&r, CM_CREER_INTERNETREPAS);
}

bool ModifierDateRepas(double date) {
    return Unite_Repas->ModifierChamp(CM_MODIFIER_DATE_INTERNETREPAS, offsetof(RepasCantine, Date), &date, sizeof date);
}

bool ModifierNomRepas(const std::string& nom) {
    ShortString<150> v;
    v.Affecter(nom);
    return Unite_Repas->ModifierChamp(CM_MODIFIER_NOM_INTERNETREPAS, offsetof(RepasCantine, Nom), &v, sizeof v);
}

bool ModifierPublieRepas(bool publie) {
    const uint8_t v = publie ? 1 : 0;
    return Unite_Repas->ModifierChamp(CM_MODIFIER_PUBLIE_INTERNETREPAS, offsetof(RepasCantine, Publie), &v, sizeof v);
}

void SupprimerRepas() {
    Unite_Repas->Supprimer(CM_SUPPRIMER_INTERNETREPAS, [] {
        Unite_RelationsRepasAliment->SupprimerRelationsDeA(StockageNumeroRecordCourant(Unite_Repas->Table()));
    });
}

bool SupprimerRepasNumero(uint32_t numero) {
    if (!Unite_Repas->Table()) return false;
    TPositionSauvee position(Unite_Repas->Table());
    if (numero == 0 || !StockageAllerAuRecord(Unite_Repas->Table(), numero)) return false;
    SupprimerRepas();
    return true;
}

// Whole days and halves are exact in a double: 45000.0 for a lunch and 45000.5 for that day's
// dinner are two distinct keys, found without rounding. The date index is unique, hence at most
// one meal for each.
bool RepasTrouverParDate(double date) {
    if (!Unite_Repas->Table()) return false;
    RepasCourant().Date = date;
    return Unite_Repas->Chercher(kIndexDateRepas);
}

TUniteRelations& UniteRelationsRepasAliment() { return *Unite_RelationsRepasAliment; }
RelationInternet& RelationRepasAlimentCourante() { return Unite_RelationsRepasAliment->Courante(); }

std::map<uint32_t, uint32_t> LiensDuRepasCantine(uint32_t repas) {
    std::map<uint32_t, uint32_t> liens;
    TTableStockage* t = Unite_RelationsRepasAliment->Unite.Table();
    if (repas == 0 || !t) return liens;
    TPositionSauvee position(t);
    RelationInternet& r = Unite_RelationsRepasAliment->Courante();
    // Clearing sets B to 0, below the dish numbers, so the search starts ahead of the meal's first
    // link. With links (5,2), (5,9) and (6,1), meal 5 gives dishes 2 and 9; the loop stops when r,
    // which shows the current record, reads meal 6.
    std::memset(&r, 0, sizeof r);
    r.A = repas;
    StockageChercherCle(t, kIndexRepasAliment);
    for (bool ok = StockageStatut > 0; ok && r.A == repas; ok = StockageAllerAuSuivant(t, kIndexRepasAliment))
        liens[r.B] = StockageNumeroRecordCourant(t);
    return liens;
}

void CreerRelationsRepasAliments(LongSet& aliments, uint32_t repas) {
    Unite_RelationsRepasAliment->CreerDuTableau(aliments, repas);
}

void SupprimerRelationRepasAliment() { Unite_RelationsRepasAliment->Supprimer(); }

void SupprimerRelationsRepasAliments(LongSet& relations) { Unite_RelationsRepasAliment->SupprimerDuTableau(relations); }

void TexteAlimentsDuRepas(uint32_t repas, uint8_t plat, const std::string& separateur, std::string& texte) {
    texte.clear();
    TTableStockage* t = Unite_Aliments->Table();
    if (!t) return;
    TPositionSauvee position(t);
    for (uint32_t numero : AlimentsDuRepasParNom(repas, plat)) {
        if (!StockageAllerAuRecord(t, numero)) continue;
        if (!texte.empty()) texte += separateur;
        texte += AlimentCourant().Nom.Texte();
    }
}

// The list of dishes is complete before the first call, so a callback that changes the meal's
// links does not disturb the walk; a dish deleted meanwhile is skipped. The callback's answer does
// not stop it.
bool RepasParcourirAliments(uint32_t repas, uint8_t plat, bool (*rappel)(void*), void* donnees) {
    TTableStockage* t = Unite_Aliments->Table();
    if (!t) return true;
    TPositionSauvee position(t);
    for (uint32_t numero : AlimentsDuRepasParNom(repas, plat))
        if (StockageAllerAuRecord(t, numero)) rappel(donnees);
    return true;
}

void InitialiserCantine() {
    ConstruireUnite(Unite_Aliments, DescriptionAliments());
    ConstruireUnite(Unite_Repas, DescriptionRepas());
    // Both neighbours are set before the link unit takes their addresses, and they are statics so
    // that they outlive it. That unit does not go through ConstruireUnite, so it is initialised
    // and registered under its tag here.
    VoisineRepasCantine = VoisineDeUnite(&UniteRepas);
    VoisineAlimentsCantine = VoisineDeUnite(&UniteAliments);
    Unite_RelationsRepasAliment =
        std::make_unique<TUniteRelations>(DescriptionLiensCantine(), &VoisineRepasCantine, &VoisineAlimentsCantine);
    Unite_RelationsRepasAliment->Unite.Initialiser();
    InscrireUniteTable(".IRA", Unite_RelationsRepasAliment->Unite);
    // Dishes of another base: matched on the name, added when absent, never overwritten.
    DeclarationImport import;
    import.IndexCle = kIndexNomAliments;
    import.CreerSiAbsent = true;
    import.Ecraser = false;
    import.Apparier = true;
    import.CommandeCreation = CM_CREER_INTERNETALIMENT;
    DeclarerImport(*Unite_Aliments, import);
}

// The link unit goes first, since it refers to the other two through its neighbours. The import
// declaration is withdrawn while the dish unit still exists.
void FinaliserCantine() {
    Unite_RelationsRepasAliment.reset();
    if (Unite_Aliments) RetirerImport(*Unite_Aliments);
    Unite_Repas.reset();
    Unite_Aliments.reset();
}

} // namespace tvl
