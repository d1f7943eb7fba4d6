/*
 * Keeps four linked tables: information items that may ask pupils a question, the answer lists
 * they use, the pupils' answers, and the links from items to groups. A decoder, a coder and an
 * index definition are tied together by each table's description, from which
 * InitialiserInformationsDiverses builds the units that the create, modify and delete functions
 * need. Many functions start from a table's current record, and the searches save the cursor and
 * put it back. Deletions cascade to dependent records through direct calls, link hooks and
 * subscriptions. Answers read from a file or a notice are checked, and those that fail are set
 * aside in ReponsesEcartees.
 */
#include "tables/web/TvlInformationsDiverses.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <map>
#include <memory>

#include "foundation/ComparateursCles.h"
#include "foundation/Trace.h"
#include "recordstore/Commandes.h"
#include "recordstore/NetQa.h"
#include "recordstore/Stockage.h"
#include "tables/CatalogueTables.h"
#include "tables/CrochetsTables.h"
#include "tables/Referentiels.h"
#include "tables/TvlChainesTexte.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/personnes/TvlRelationGroupeEleve.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlGroupe.h"
#include "tables/temps/CalendrierAnnee.h"
#include "tables/web/TvlCategories.h"
#include "tables/web/TvlChoixReponse.h"

namespace tvl {

namespace {

// The functions that declare the keys and the searches that use them share these numbers, so
// changing one means changing the matching definition. Number 2 is the file-key index in the three
// descriptions further down, and the indexes declared here start at 3.
constexpr uint32_t kIndexEnumereInfos = 3, kIndexTitreInfos = 4, kIndexDatesInfos = 5;
constexpr uint32_t kIndexNomEnumeres = 3;
constexpr uint32_t kIndexInfoEleveReponses = 3, kIndexInfoReponses = 4, kIndexEleveReponses = 5, kIndexEleveInfoReponses = 6;
// MembresDeInfos also uses this number on the class links, which therefore need an index 2 that
// begins with the item.
constexpr uint32_t kIndexInfoGroupeLiens = 2;
// The longest text answer an item may ask for.
constexpr int32_t kTailleReponseMaxInfos = 1000, kTailleReponseMinInfos = 10;

// The same name serves to subscribe and to unsubscribe; with two different names,
// FinaliserInformationsDiverses would leave callbacks registered that reach destroyed units.
const char* const kAbonneInformationsDiverses = "InformationsDiverses";

// Null before InitialiserInformationsDiverses and after FinaliserInformationsDiverses. TI_Infos,
// TR_Infos and TE_Infos turn that into a null table their callers can test, whereas functions that
// dereference a unit directly need it built.
std::unique_ptr<TUniteTable> Unite_InformationsDiverses;
std::unique_ptr<TUniteTable> Unite_Enumeres;
std::unique_ptr<TUniteTable> Unite_ReponsesQuestionnaire;
std::unique_ptr<TUniteRelations> Unite_RelationsGroupeInfos;
// Neighbour tables translate references both ways: NumeroDepuisIdentLu turns an Ident read from
// disk into a record number, and IdentPourDisque does the reverse on writing.
TableVoisine VoisineInfosDiverses;
TableVoisine VoisineCategoriesInfos;
TableVoisine VoisineEnumeresInfos;
TableVoisine VoisineChainesInfos;
TableVoisine VoisineElevesInfos;

TTableStockage* TI_Infos() { return Unite_InformationsDiverses ? Unite_InformationsDiverses->Table() : nullptr; }
TTableStockage* TR_Infos() { return Unite_ReponsesQuestionnaire ? Unite_ReponsesQuestionnaire->Table() : nullptr; }
TTableStockage* TE_Infos() { return Unite_Enumeres ? Unite_Enumeres->Table() : nullptr; }

// Gives 0 when the table is missing or no record is current. NumerosDeCleInfos returns an empty
// list for 0, so a walk started from nowhere does nothing.
uint32_t NumeroCourantInfos(TTableStockage* t) { return t ? StockageNumeroRecordCourant(t) : 0; }

// Tests existence by actually moving to the record; `position` puts the cursor back on return.
// Number 0 means no reference and is reported as absent, which is why callers that accept an empty
// reference test for 0 themselves.
bool ExisteDans(TTableStockage* t, uint32_t numero) {
    if (!t || numero == 0) return false;
    TPositionSauvee position(t);
    return StockageAllerAuRecord(t, numero);
}

// ---------------------------------------------------------------- codecs

bool DecoderInformationsDiverses(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<InformationDiverse*>(m);
    r.Ident = LireU32(d);
    r.NumeroCategorie = NumeroDepuisIdentLu(VoisineCategoriesInfos, LireU32(d + 4));
    r.NumeroEnumere = NumeroDepuisIdentLu(VoisineEnumeresInfos, LireU32(d + 8));
    // The strings follow one another without a gap: 12 + 255 = 267 for the second title, 267 + 255
    // = 522 for the signatory, 522 + 151 = 673 for the answer kind. The coder must use the same
    // offsets.
    r.Titre.Lire(d + 12);
    r.TitreQuestion.Lire(d + 267);
    r.Signataire.Lire(d + 522);
    r.GenreReponse = d[673];
    r.DateCreation = LireDouble(d + 680);
    r.DateDePublicationDebut = LireDouble(d + 688);
    r.DateDePublicationFin = LireDouble(d + 696);
    r.InfoPubliee = d[704];
    r.CorpsMessage = NumeroDepuisIdentLu(VoisineChainesInfos, LireU32(d + 708));
    r.TailleReponse = static_cast<int32_t>(LireU32(d + 712));
    return true;
}

// The layout of the files below 7.0 has no category: the item goes to the default one.
bool DecoderInformationsDiversesAncien(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<InformationDiverse*>(m);
    r.Ident = LireU32(d);
    r.NumeroCategorie = CategorieParDefaut();
    // With no category stored, the list reference sits at offset 4 instead of 8. The last field
    // ends at 764, within the 768 bytes that DescriptionInformationsDiverses gives for this
    // layout.
    r.NumeroEnumere = NumeroDepuisIdentLu(VoisineEnumeresInfos, LireU32(d + 4));
    r.Titre.Lire(d + 59);
    r.TitreQuestion.Lire(d + 314);
    r.Signataire.Lire(d + 569);
    r.GenreReponse = d[720];
    r.DateCreation = LireDouble(d + 728);
    r.DateDePublicationDebut = LireDouble(d + 736);
    r.DateDePublicationFin = LireDouble(d + 744);
    r.InfoPubliee = d[752];
    r.CorpsMessage = NumeroDepuisIdentLu(VoisineChainesInfos, LireU32(d + 756));
    r.TailleReponse = static_cast<int32_t>(LireU32(d + 760));
    return true;
}

// Writes the 720-byte layout only, as the mirror of DecoderInformationsDiverses. An item read in
// the old layout is thus written in this one, with the default category it received. A new field
// needs the decoder, the coder and the sizes in the description changed together.
void CoderInformationsDiverses(const void* m, uint8_t* d, const DescriptionTable&) {
    const auto& r = *static_cast<const InformationDiverse*>(m);
    EcrireU32(r.Ident, d);
    EcrireU32(IdentPourDisque(VoisineCategoriesInfos, r.NumeroCategorie), d + 4);
    EcrireU32(IdentPourDisque(VoisineEnumeresInfos, r.NumeroEnumere), d + 8);
    r.Titre.Ecrire(d + 12);
    r.TitreQuestion.Ecrire(d + 267);
    r.Signataire.Ecrire(d + 522);
    d[673] = r.GenreReponse;
    EcrireDouble(r.DateCreation, d + 680);
    EcrireDouble(r.DateDePublicationDebut, d + 688);
    EcrireDouble(r.DateDePublicationFin, d + 696);
    d[704] = r.InfoPubliee;
    EcrireU32(IdentPourDisque(VoisineChainesInfos, r.CorpsMessage), d + 708);
    EcrireU32(static_cast<uint32_t>(r.TailleReponse), d + 712);
}

// Key parts are declared as addresses inside the table's current record, so that buffer doubles as
// the search key: a search fills the key fields there, then names the index. Each size given must
// be that of the field pointed to.
void DefinirIndexInformationsDiverses(TTableStockage* t) {
    const auto& b = EnregistrementCourant<InformationDiverse>(t);
    StockageDefinirIndex(t, kIndexEnumereInfos, 1, false);
    StockageDefinirPartieCle(t, kIndexEnumereInfos, 1, &b.NumeroEnumere, 4, ComparerCardinal);
    StockageDefinirIndex(t, kIndexTitreInfos, 1, true);
    StockageDefinirPartieCle(t, kIndexTitreInfos, 1, &b.Titre, sizeof b.Titre, ComparerChaineCourte);
    // Items are ordered by start of publication, then by end among those with the same start.
    StockageDefinirIndex(t, kIndexDatesInfos, 2, false);
    StockageDefinirPartieCle(t, kIndexDatesInfos, 1, &b.DateDePublicationDebut, 8, ComparerReelsCroissants);
    StockageDefinirPartieCle(t, kIndexDatesInfos, 2, &b.DateDePublicationFin, 8, ComparerReelsCroissants);
}

// Nom takes the 21 bytes from 4 to 24, which puts the multiple-choice flag at 25.
bool DecoderEnumeres(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<Enumere*>(m);
    r.Ident = LireU32(d);
    r.Nom.Lire(d + 4);
    r.ChoixMultiple = d[25];
    return true;
}

void CoderEnumeres(const void* m, uint8_t* d, const DescriptionTable&) {
    const auto& r = *static_cast<const Enumere*>(m);
    EcrireU32(r.Ident, d);
    r.Nom.Ecrire(d + 4);
    d[25] = r.ChoixMultiple;
}

void DefinirIndexEnumeres(TTableStockage* t) {
    const auto& b = EnregistrementCourant<Enumere>(t);
    StockageDefinirIndex(t, kIndexNomEnumeres, 1, true);
    StockageDefinirPartieCle(t, kIndexNomEnumeres, 1, &b.Nom, sizeof b.Nom, ComparerChaineCourte);
}

// Set by the decoding of a record of the per-table file whose text the base lacks.
bool TexteReponseIntrouvable = false;

bool DecoderReponsesQuestionnaire(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<ReponseQuestionnaire*>(m);
    r.Ident = LireU32(d);
    r.InfoDiverse = NumeroDepuisIdentLu(VoisineInfosDiverses, LireU32(d + 4));
    r.Eleve = NumeroDepuisIdentLu(VoisineElevesInfos, LireU32(d + 8));
    r.DateReponse = LireDouble(d + 16);
    // The choices are a set of 56 bits held in 7 bytes and copied raw; AChoixInfos reads them.
    std::memcpy(r.ReponseEnumere, d + 24, 7);
    r.ReponseTextuelle = NumeroDepuisIdentLu(VoisineChainesInfos, LireU32(d + 32));
    r.ReponseSurInternet = d[36];
    // A non-zero text Ident on disk that resolves to 0 means the text is missing. Without this
    // flag the record would look like an answer that has no text and could pass DefautReponseLue.
    // Each decoding sets the flag afresh, so a good record clears what the previous one left.
    TexteReponseIntrouvable = DecodageDepuisFichierTable && LireU32(d + 32) != 0 && r.ReponseTextuelle == 0;
    return true;
}

void CoderReponsesQuestionnaire(const void* m, uint8_t* d, const DescriptionTable&) {
    const auto& r = *static_cast<const ReponseQuestionnaire*>(m);
    EcrireU32(r.Ident, d);
    EcrireU32(IdentPourDisque(VoisineInfosDiverses, r.InfoDiverse), d + 4);
    EcrireU32(IdentPourDisque(VoisineElevesInfos, r.Eleve), d + 8);
    EcrireDouble(r.DateReponse, d + 16);
    std::memcpy(d + 24, r.ReponseEnumere, 7);
    EcrireU32(IdentPourDisque(VoisineChainesInfos, r.ReponseTextuelle), d + 32);
    d[36] = r.ReponseSurInternet;
}

void DefinirIndexReponsesQuestionnaire(TTableStockage* t) {
    const auto& b = EnregistrementCourant<ReponseQuestionnaire>(t);
    // One answer at most per item and pupil: ReponseQuestionnaireDe relies on this to return a
    // single record, and TrouverReponseParCle has to work round it when it puts an answer back.
    StockageDefinirIndex(t, kIndexInfoEleveReponses, 2, true);
    StockageDefinirPartieCle(t, kIndexInfoEleveReponses, 1, &b.InfoDiverse, 4, ComparerCardinal);
    StockageDefinirPartieCle(t, kIndexInfoEleveReponses, 2, &b.Eleve, 4, ComparerCardinal);
    // This index and the next serve the walks by item alone and by pupil alone, which go through
    // NumerosDeCleInfos.
    StockageDefinirIndex(t, kIndexInfoReponses, 1, false);
    StockageDefinirPartieCle(t, kIndexInfoReponses, 1, &b.InfoDiverse, 4, ComparerCardinal);
    StockageDefinirIndex(t, kIndexEleveReponses, 1, false);
    StockageDefinirPartieCle(t, kIndexEleveReponses, 1, &b.Eleve, 4, ComparerCardinal);
    StockageDefinirIndex(t, kIndexEleveInfoReponses, 2, false);
    StockageDefinirPartieCle(t, kIndexEleveInfoReponses, 1, &b.Eleve, 4, ComparerCardinal);
    StockageDefinirPartieCle(t, kIndexEleveInfoReponses, 2, &b.InfoDiverse, 4, ComparerCardinal);
}

// Choice n is bit n % 8 of byte n / 8: choice 10 is bit 2 of byte 1, so it is present when that
// byte is 0x04. The bounds come first because n = 56 would read an eighth byte.
bool AChoixInfos(const uint8_t* choix, int n) { return n >= 0 && n < 56 && (choix[n / 8] >> (n % 8)) & 1; }

// The option numbers an answer to the item may hold: the display ranks of its list's choices, 1
// and 2 for yes and no, none otherwise.
std::vector<int> OptionsPermisesInfos(const InformationDiverse& info) {
    std::vector<int> options;
    if (info.GenreReponse == kReponseOuiNon) return {1, 2};
    // A list item without a list permits nothing, and neither does a textual item, so
    // DefautReponseLue refuses an answer to them that has a choice set.
    if (info.GenreReponse != kReponseListe || info.NumeroEnumere == 0 || !TE_Infos()) return options;
    TPositionSauvee position(TE_Infos());
    // ListeParcourirChoix takes no list number, so the list has to be current before the call.
    if (!StockageAllerAuRecord(TE_Infos(), info.NumeroEnumere)) return options;
    // The callback captures nothing and reaches the vector through this static pointer. It is set
    // again on each call and means something only during the walk, so the callback must not lead
    // back into this function.
    static std::vector<int>* collecte;
    collecte = &options;
    ListeParcourirChoix(
        [](void*) {
            collecte->push_back(ChoixReponseCourant().RangAffiche);
            return false;
        },
        nullptr);
    return options;
}

// Why an answer read from outside the program cannot be kept; empty when it can.
std::string DefautReponseLue(const ReponseQuestionnaire& r) {
    // The item comes first because the later checks depend on it: its answer kind, its list and
    // its length limit.
    const std::optional<InformationDiverse> info = LireEnregistrement<InformationDiverse>(*Unite_InformationsDiverses, r.InfoDiverse);
    if (!info) return "son information n'existe pas";
    if (r.Eleve == 0 || !VoisineElevesInfos.Existe(r.Eleve)) return "son \xE9l\xE8ve n'existe pas";
    const std::vector<int> permises = OptionsPermisesInfos(*info);
    int nombre = 0;
    // For a yes/no item, which permits 1 and 2, a first byte of 0x02 is choice 1 and passes, while
    // 0x08 is choice 3 and is refused. Bit 0 is refused too unless a choice of the list has rank
    // 0.
    for (int n = 0; n < 56; ++n) {
        if (!AChoixInfos(r.ReponseEnumere, n)) continue;
        ++nombre;
        if (std::find(permises.begin(), permises.end(), n) == permises.end()) return "un choix hors de la liste";
    }
    // Only a list marked ChoixMultiple lifts the limit of one choice, so a yes/no answer with both
    // 1 and 2 set is refused. An answer with no choice at all passes this test.
    bool multiple = false;
    if (info->GenreReponse == kReponseListe && info->NumeroEnumere)
        if (const auto liste = LireEnregistrement<Enumere>(*Unite_Enumeres, info->NumeroEnumere)) multiple = liste->ChoixMultiple != 0;
    if (nombre > 1 && !multiple) return "plusieurs choix pour une liste \xE0 choix unique";
    if (r.ReponseTextuelle) {
        if (!ExisteDans(UniteChainesTexte().Table(), r.ReponseTextuelle)) return "son texte n'existe pas";
        std::string texte;
        {
            TPositionSauvee position(UniteChainesTexte().Table());
            RecupererTexteChaine(r.ReponseTextuelle, texte);
        }
        // The item's own limit is brought between 10 and 1000: 0 gives 10, 200 stays 200, 5000
        // gives 1000. A text exactly at the limit is kept.
        const int32_t borne = std::clamp(info->TailleReponse, kTailleReponseMinInfos, kTailleReponseMaxInfos);
        if (texte.size() > size_t(borne)) return "son texte d\xE9passe " + std::to_string(borne) + " caract\xE8res";
    }
    return {};
}

// The answers this station left out, by file key, as they were read. The web server may change or
// delete one later: its notice must find it, or the station stops following the others.
std::map<uint32_t, ReponseQuestionnaire> ReponsesEcartees;

// A record of the per-table file or of a notice that does not hold is taken out of memory, the
// file left as the server wrote it.
void ControlerReponseLue(uint8_t operation) {
    TTableStockage* t = TR_Infos();
    if (!t || operation == kOperationSuppression || StockageNumeroRecordCourant(t) == 0) return;
    // Taken by value: the deletion below removes the current record, yet the map still needs the
    // answer as it was read.
    const ReponseQuestionnaire r = ReponseQuestionnaireCourante();
    const std::string defaut = TexteReponseIntrouvable ? "son texte n'existe pas" : DefautReponseLue(r);
    TexteReponseIntrouvable = false;
    if (defaut.empty()) {
        // An answer that holds again must leave the map, or TrouverReponseParCle could later put
        // back an outdated copy of it.
        ReponsesEcartees.erase(static_cast<uint32_t>(r.CleFichier));
        return;
    }
    TraceurParDefaut()->TracerLigne("R\xE9ponse " + std::to_string(r.Ident) + " du fichier .IRQ ignor\xE9" "e : " + defaut);
    StockageSupprimerRecord(t);
    // Remembered only when the storage reports status 0 for the deletion. The map uses the file
    // key, the one a notice arrives with; a record number would not do, since a freed one can go
    // to another record.
    if (StockageStatut == 0) ReponsesEcartees[static_cast<uint32_t>(r.CleFichier)] = r;
}

// The raw bytes are ignored because the check works on the record that has just become current.
void ApresReponseLue(const uint8_t*, uint8_t operation) { ControlerReponseLue(operation); }

// Another station's answer, applied from its notice, is checked after the unit's own follow-up.
CrochetApresApplication ApresApplicationUniteReponses = nullptr;
void ApresApplicationReponses(void* disque, TableStockage table, uint32_t cle, uint8_t operation) {
    // The unit's own hook runs first because the check may remove the very record that hook works
    // on.
    if (ApresApplicationUniteReponses) ApresApplicationUniteReponses(disque, table, cle, operation);
    ControlerReponseLue(operation);
}

// A notice about an answer left out finds it put back in memory, current, for the notice to change
// or delete; a change is then checked again. When its item and pupil were answered meanwhile, it
// comes back with neither, for as long as the notice takes.
TrouverParCleFichier TrouverParCleUniteReponses = nullptr;
bool TrouverReponseParCle(uint32_t cle) {
    // The copies set aside are consulted only for a key the unit's own search does not find.
    if (TrouverParCleUniteReponses && TrouverParCleUniteReponses(cle)) return true;
    TTableStockage* t = TR_Infos();
    const auto ecartee = ReponsesEcartees.find(cle);
    if (!t || ecartee == ReponsesEcartees.end()) return false;
    ReponseQuestionnaire r = ecartee->second;
    // The first try puts the answer back as it was read. A status other than 1 means it was not
    // added, for instance because the item and pupil already have an answer; the second try then
    // clears both numbers to get past that key. If that fails as well, the copy stays in the map
    // and the key counts as not found.
    for (int essai = 0; essai < 2; ++essai) {
        if (essai == 1) r.InfoDiverse = r.Eleve = 0;
        std::memcpy(&ReponseQuestionnaireCourante(), &r, sizeof r);
        StockageAjouterRecord(t);
        if (StockageStatut != 1) continue;
        // Back in memory, the answer leaves the map; ControlerReponseLue puts it there again if
        // the notice leaves it unacceptable.
        ReponsesEcartees.erase(ecartee);
        return true;
    }
    return false;
}

void DeclarerReponsesQuestionnaire(int32_t index) {
    // a new registration reads the files again: what was left out is read again
    ReponsesEcartees.clear();
    DescripteurTable* e = ReseauEntree(index);
    if (!e) return;
    // The entry's former hook is saved so that ours can call it. The comparison matters when the
    // table is declared a second time: saving our own function as the former one would make it
    // call itself without end. The same holds for TrouverParCle below.
    if (e->ApresApplication != ApresApplicationReponses) {
        ApresApplicationUniteReponses = e->ApresApplication;
        e->ApresApplication = ApresApplicationReponses;
    }
    if (e->TrouverParCle != TrouverReponseParCle) {
        TrouverParCleUniteReponses = e->TrouverParCle;
        e->TrouverParCle = TrouverReponseParCle;
    }
}

// ---------------------------------------------------------------- group links

bool DecoderLiensGroupeInfos(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<RelationInternet*>(m);
    r.Ident = LireU32(d);
    // The group, B, comes before the item, A, on disk. Both are 32-bit numbers, so the compiler
    // would not notice a swap here or in the coder.
    r.B = NumeroDepuisIdentLu(TableGroupesInternet, LireU32(d + 4));
    r.A = NumeroDepuisIdentLu(VoisineInfosDiverses, LireU32(d + 8));
    return true;
}

void CoderLiensGroupeInfos(const void* m, uint8_t* d, const DescriptionTable&) {
    const auto& r = *static_cast<const RelationInternet*>(m);
    EcrireU32(r.Ident, d);
    EcrireU32(IdentPourDisque(TableGroupesInternet, r.B), d + 4);
    EcrireU32(IdentPourDisque(VoisineInfosDiverses, r.A), d + 8);
}

void DefinirIndexLiensGroupeInfos(TTableStockage* t) {
    const auto& b = EnregistrementCourant<RelationInternet>(t);
    // The two indexes hold the same pair in both orders: item then group to start from an item,
    // group then item to start from a group.
    StockageDefinirIndex(t, 2, 2, true);
    StockageDefinirPartieCle(t, 2, 1, &b.A, 4, ComparerCardinal);
    StockageDefinirPartieCle(t, 2, 2, &b.B, 4, ComparerCardinal);
    StockageDefinirIndex(t, 3, 2, false);
    StockageDefinirPartieCle(t, 3, 1, &b.B, 4, ComparerCardinal);
    StockageDefinirPartieCle(t, 3, 2, &b.A, 4, ComparerCardinal);
}

// A link read with a group the base lacks is dropped; in a teacher's file, one without its item too.
bool EcarterLiensGroupeInfos(const void* m, uint32_t, uint32_t) {
    const auto& r = *static_cast<const RelationInternet*>(m);
    return r.B == 0 || (ModeTransfert && r.A == 0);
}

DescriptionTable DescriptionRelationsGroupeInfos() {
    DescriptionTable d;
    DecrireEnregistrement<RelationInternet>(d);
    d.Tag = ".IRG";
    d.NumeroTable = 115;
    d.EmplacementCompteur = 115;
    d.OctetCommande = 0x79;
    d.TailleDisque = 12;
    d.Dispositions = {{{0, 0, 0, 0}, 12, DecoderLiensGroupeInfos}};
    d.Coder = CoderLiensGroupeInfos;
    d.NombreIndex = 4;
    d.DefinirIndex = DefinirIndexLiensGroupeInfos;
    d.Ecarter = EcarterLiensGroupeInfos;
    return d;
}

// ---------------------------------------------------------------- walks

// Every record of an index holding `valeur` in its first key part (a uint32 at `decalage` of the
// buffer), listed first so the caller may delete them.
std::vector<uint32_t> NumerosDeCleInfos(TTableStockage* t, uint32_t index, size_t decalage, uint32_t valeur) {
    std::vector<uint32_t> numeros;
    if (!t || valeur == 0) return numeros;
    TPositionSauvee position(t);
    // The record buffer lies at the start of the table structure, hence the cast. Clearing it
    // leaves the later key parts at 0, the lowest unsigned value, so the search aims at the front
    // of the wanted run. `decalage` must be the offset of the index's first key part.
    auto* tampon = reinterpret_cast<uint8_t*>(t);
    const size_t taille = StockageTailleRecord(t);
    std::memset(tampon, 0, taille);
    std::memcpy(tampon + decalage, &valeur, 4);
    StockageChercherCle(t, index);
    // Records with the same first part are neighbours in the index, so the walk can stop at the
    // first different value. For item 5 and the keys (5,1), (5,4), (6,2), it lists the first two
    // and breaks on 6. The comparison also catches a search that lands on another item's key.
    for (bool ok = StockageStatut > 0; ok; ok = StockageAllerAuSuivant(t, index)) {
        uint32_t lu;
        std::memcpy(&lu, tampon + decalage, 4);
        if (lu != valeur) break;
        numeros.push_back(StockageNumeroRecordCourant(t));
    }
    return numeros;
}

// Calls the callback on each listed record made current, until it answers True; cursor kept.
bool ParcourirNumerosInfos(TTableStockage* t, const std::vector<uint32_t>& numeros, RappelInformationsDiverses rappel, void* donnees) {
    if (!t) return false;
    TPositionSauvee position(t);
    bool reponse = false;
    for (uint32_t numero : numeros) {
        // The callback may have deleted a record that stands later in the list; such a number is
        // passed over.
        if (!StockageAllerAuRecord(t, numero)) continue;
        reponse = rappel(donnees);
        if (reponse) return true;
    }
    return reponse;
}

double PremierJourAnneeInfos() { return LireCalendrier().PremierJour; }

// The answers to the item of the listed pupils who were members (`membre`, the pupil current) on
// their answer's date, until `action` answers True.
bool ReponsesDesElevesInfos(uint32_t info, const std::vector<uint32_t>& eleves, const std::function<bool(double date)>& membre,
                            const std::function<bool(uint32_t reponse)>& action) {
    TTableStockage* te = UniteEleves().Table();
    TPositionSauvee pe(te);
    for (uint32_t eleve : eleves) {
        // As a pupil has at most one answer per item, a direct lookup is enough, and pupils
        // without an answer are dropped before their record is read.
        const uint32_t reponse = ReponseQuestionnaireDe(info, eleve);
        if (reponse == 0) continue;
        const auto r = LireEnregistrement<ReponseQuestionnaire>(*Unite_ReponsesQuestionnaire, reponse);
        // The pupil is made current because `membre` receives only the date. What counts is the
        // day of the answer: a pupil who answers on day 100 and joins the class on day 120 is not
        // counted for that class.
        if (!r || !StockageAllerAuRecord(te, eleve) || !membre(r->DateReponse)) continue;
        if (action(reponse)) return true;
    }
    return false;
}

// The answers to the item of the pupils of the class (group) who were in it on their answer's date,
// until `action` answers True.
bool ReponsesDesElevesDeClasse(uint32_t info, uint32_t classe, const std::function<bool(uint32_t reponse)>& action) {
    if (!UniteEleves().Table() || !TR_Infos() || info == 0 || classe == 0) return false;
    // The range covers 365 days with both ends: a first day of 1000 gives 1000 to 1364. Listing
    // members over the whole year brings in pupils who have since left, and the date test then
    // decides for their answer.
    const double debut = PremierJourAnneeInfos();
    return ReponsesDesElevesInfos(info, ElevesDeClasseEntreDates(classe, debut, debut + 364),
                                  [classe](double date) { return EleveEstDansClasseALaDate(classe, date); }, action);
}

bool ReponsesDesElevesDeGroupe(uint32_t info, uint32_t groupe, const std::function<bool(uint32_t reponse)>& action) {
    TTableStockage* tg = UniteGroupes().Table();
    if (!UniteEleves().Table() || !tg || !TR_Infos() || info == 0 || groupe == 0) return false;
    const double debut = PremierJourAnneeInfos();
    std::vector<uint32_t> eleves;
    {
        // GroupeListerElevesEntreDates takes no group number, so the group is made current for it;
        // the block puts the cursor back before the answers are examined. A group that does not
        // exist ends here with false.
        TPositionSauvee pg(tg);
        if (!StockageAllerAuRecord(tg, groupe)) return false;
        GroupeListerElevesEntreDates(eleves, debut, debut + 364);
    }
    return ReponsesDesElevesInfos(info, eleves, [groupe](double date) { return EleveEstDansGroupeALaDate(groupe, date); }, action);
}

// Works from a finished list, so the deletions cannot upset an index walk in progress. A number
// already gone is ignored by ReponseQuestionnaireSupprimerNumero.
void SupprimerReponsesListees(const std::vector<uint32_t>& reponses) {
    for (uint32_t reponse : reponses) ReponseQuestionnaireSupprimerNumero(reponse);
}

// Changes one field of the current record and answers false when there is none. The number of
// bytes written comes from T, so `valeur` must have exactly the field's type: a 4-byte int passed
// for a one-byte flag would also overwrite the three bytes after it.
template <class T>
bool ModifierChampInfos(TUniteTable& unite, uint32_t commande, size_t decalage, const T& valeur) {
    if (!unite.Table() || StockageNumeroRecordCourant(unite.Table()) == 0) return false;
    return unite.ModifierChamp(commande, static_cast<uint32_t>(decalage), &valeur, sizeof valeur);
}

} // namespace

// ---------------------------------------------------------------- descriptions

DescriptionTable DescriptionInformationsDiverses() {
    DescriptionTable d;
    DecrireEnregistrement<InformationDiverse>(d);
    d.Tag = ".IID";
    d.NumeroTable = 111;
    d.EmplacementCompteur = 111;
    d.OctetCommande = 0x77;
    d.TailleDisque = 720;
    // Each entry pairs a starting file version with the layout used from there: below 7.0 records
    // are read as 768 bytes, from 7.0 on as 720. TailleDisque must match the last of these, the
    // one the coder fills.
    d.Dispositions = {{{0, 0, 0, 0}, 768, DecoderInformationsDiversesAncien}, {{7, 0, 0, 0}, 720, DecoderInformationsDiverses}};
    d.Coder = CoderInformationsDiverses;
    d.NombreIndex = 5;
    d.DefinirIndex = DefinirIndexInformationsDiverses;
    d.IndexCleFichier = 2;
    d.IndexNom = kIndexTitreInfos;
    d.FusionEnTransfert = false;
    return d;
}

DescriptionTable DescriptionEnumeres() {
    DescriptionTable d;
    DecrireEnregistrement<Enumere>(d);
    d.Tag = ".IEN";
    d.NumeroTable = 110;
    d.EmplacementCompteur = 110;
    d.OctetCommande = 0x74;
    d.TailleDisque = 28;
    d.Dispositions = {{{0, 0, 0, 0}, 28, DecoderEnumeres}};
    d.Coder = CoderEnumeres;
    d.NombreIndex = 3;
    d.DefinirIndex = DefinirIndexEnumeres;
    d.IndexCleFichier = 2;
    d.IndexNom = kIndexNomEnumeres;
    d.FusionEnTransfert = false;
    return d;
}

DescriptionTable DescriptionReponsesQuestionnaire() {
    DescriptionTable d;
    DecrireEnregistrement<ReponseQuestionnaire>(d);
    d.Tag = ".IRQ";
    d.NumeroTable = 113;
    d.EmplacementCompteur = 113;
    d.OctetCommande = 0x76;
    d.TailleDisque = 40;
    DispositionDisque disposition{{0, 0, 0, 0}, 40, DecoderReponsesQuestionnaire};
    // This hook checks the records read from the file, while ApresDeclaration installs the ones
    // that check notices. Both paths end in ControlerReponseLue.
    disposition.ApresRecord = ApresReponseLue;
    d.Dispositions = {disposition};
    d.Coder = CoderReponsesQuestionnaire;
    d.NombreIndex = 6;
    d.DefinirIndex = DefinirIndexReponsesQuestionnaire;
    d.IndexCleFichier = 2;
    d.FusionEnTransfert = false;
    d.ApresDeclaration = DeclarerReponsesQuestionnaire;
    return d;
}

// The last argument dereferences the unit's pointer, so anything that evaluates it needs
// InitialiserInformationsDiverses to have run.
TVL_DEFINIR_UNITE(InformationDiverse, InformationsDiverses, InformationDiverseCourante, *Unite_InformationsDiverses)
TVL_DEFINIR_UNITE(Enumere, Enumeres, EnumereCourant, *Unite_Enumeres)
TVL_DEFINIR_UNITE(ReponseQuestionnaire, ReponsesQuestionnaire, ReponseQuestionnaireCourante, *Unite_ReponsesQuestionnaire)

// ---------------------------------------------------------------- items

bool InformationDiverseCreer(uint32_t categorie, uint32_t enumere, const std::string& titre, const std::string& titreQuestion,
                             const std::string& signataire, uint8_t genreReponse, double dateCreation, double dateDebut,
                             double dateFin, bool publiee, uint32_t corps, int32_t tailleReponse) {
    InformationDiverse r;
    // Fields not set below, such as Ident, keep what this initialisation gives them.
    InformationsDiversesInitialiserEnregistrement(r);
    r.NumeroCategorie = categorie;
    r.NumeroEnumere = enumere;
    r.Titre.Affecter(titre);
    r.TitreQuestion.Affecter(titreQuestion);
    r.Signataire.Affecter(signataire);
    r.GenreReponse = genreReponse;
    r.DateCreation = dateCreation;
    r.DateDePublicationDebut = dateDebut;
    r.DateDePublicationFin = dateFin;
    r.InfoPubliee = publiee ? 1 : 0;
    r.CorpsMessage = corps;
    r.TailleReponse = tailleReponse;
    // A caller standing on a group or a class stays there, whatever the creation sets off.
    TPositionSauvee pg(UniteGroupes().Table()), pc(UniteClasses().Table());
    // The list is looked for inside the bracket, once the other stations' changes are in.
    return Unite_InformationsDiverses->Creer(&r, CM_CREER_INTERNETINFOSDIVERSES,
                                             [enumere] { return enumere == 0 || ExisteDans(TE_Infos(), enumere); });
}

bool InformationDiverseModifierEnumere(uint32_t enumere) {
    // 0 detaches the item from its list and needs no lookup; another number must exist, or the
    // item would refer to nothing.
    if (enumere != 0 && !ExisteDans(TE_Infos(), enumere)) return false;
    return ModifierChampInfos(*Unite_InformationsDiverses, CM_MODIFIER_NUMEROENUMERE_INTERNETINFOSDIVERSES,
                              offsetof(InformationDiverse, NumeroEnumere), enumere);
}

bool InformationDiverseModifierCategorie(uint32_t categorie) {
    // Same rule as for the list: 0 or an existing record.
    if (categorie != 0 && !ExisteDans(UniteCategories().Table(), categorie)) return false;
    return ModifierChampInfos(*Unite_InformationsDiverses, CM_MODIFIER_NUMEROCATEGORIE_INTERNETACTUALITE,
                              offsetof(InformationDiverse, NumeroCategorie), categorie);
}

bool InformationDiverseModifierTitre(const std::string& titre) {
    // The text is put in a value of the field's own type because ModifierChampInfos copies sizeof
    // v raw bytes to the field; a std::string could not be copied that way.
    ShortString<254> v;
    v.Affecter(titre);
    return ModifierChampInfos(*Unite_InformationsDiverses, CM_MODIFIER_TITRE_INTERNETINFOSDIVERSES, offsetof(InformationDiverse, Titre), v);
}

bool InformationDiverseModifierTitreQuestion(const std::string& titre) {
    ShortString<254> v;
    v.Affecter(titre);
    return ModifierChampInfos(*Unite_InformationsDiverses, CM_MODIFIER_TITREQUESTION_INTERNETINFOSDIVERSES,
                              offsetof(InformationDiverse, TitreQuestion), v);
}

bool InformationDiverseModifierSignataire(const std::string& signataire) {
    ShortString<150> v;
    v.Affecter(signataire);
    return ModifierChampInfos(*Unite_InformationsDiverses, CM_MODIFIER_SIGNATAIRE_INTERNETINFOSDIVERSES,
                              offsetof(InformationDiverse, Signataire), v);
}

bool InformationDiverseModifierGenreReponse(uint8_t genre) {
    return ModifierChampInfos(*Unite_InformationsDiverses, CM_MODIFIER_GENREREPONSE_INTERNETINFOSDIVERSES,
                              offsetof(InformationDiverse, GenreReponse), genre);
}

bool InformationDiverseModifierDateDebut(double date) {
    return ModifierChampInfos(*Unite_InformationsDiverses, CM_MODIFIER_DATEDEPUBLICATIONDEBUT_INTERNETINFOSDIVERSES,
                              offsetof(InformationDiverse, DateDePublicationDebut), date);
}

bool InformationDiverseModifierDateFin(double date) {
    return ModifierChampInfos(*Unite_InformationsDiverses, CM_MODIFIER_DATEDEPUBLICATIONFIN_INTERNETINFOSDIVERSES,
                              offsetof(InformationDiverse, DateDePublicationFin), date);
}

bool InformationDiverseModifierPubliee(bool publiee) {
    // The record holds the flag as one byte, 0 or 1, so the bool is converted before its bytes are
    // copied.
    const uint8_t v = publiee ? 1 : 0;
    return ModifierChampInfos(*Unite_InformationsDiverses, CM_MODIFIER_INFOPUBLIEE_INTERNETINFOSDIVERSES,
                              offsetof(InformationDiverse, InfoPubliee), v);
}

// Stored as given; the bounds of 10 and 1000 are applied when an answer is checked, in
// DefautReponseLue.
bool InformationDiverseModifierTailleReponse(int32_t taille) {
    return ModifierChampInfos(*Unite_InformationsDiverses, CM_MODIFIER_TAILLEREPONSE_INTERNETINFOSDIVERSES,
                              offsetof(InformationDiverse, TailleReponse), taille);
}

void InformationDiverseSupprimer() {
    TTableStockage* t = TI_Infos();
    if (!t) return;
    Unite_InformationsDiverses->Supprimer(CM_SUPPRIMER_INTERNETINFOSDIVERSES, [t] {
        // The item's number and its text are noted before anything else, because the deletions
        // below work through other tables and may move the cursor.
        const uint32_t info = StockageNumeroRecordCourant(t);
        const uint32_t corps = InformationDiverseCourante().CorpsMessage;
        // each class link first takes the answers its pupils gave while in the class
        UniteRelationsInfoDiverseClasse().SupprimerRelationsDeA(info);
        // Here too AvantSuppression takes the answers of the pupils who were in the group on the
        // date of their answer.
        Unite_RelationsGroupeInfos->SupprimerRelationsDeA(info);
        if (corps) SupprimerTexteChaine(corps);
        // Picks up what the links did not cover, such as the answer of a pupil who was in none of
        // the item's classes or groups that day. The listing is made after the links are gone, so
        // it holds only answers that still exist.
        SupprimerReponsesListees(NumerosDeCleInfos(TR_Infos(), kIndexInfoReponses, offsetof(ReponseQuestionnaire, InfoDiverse), info));
        // Back on the item, since the unit's deletion applies to the current record.
        StockageAllerAuRecord(t, info);
    });
}

bool InformationsDiversesParcourir(RappelInformationsDiverses rappel, void* donnees) {
    TTableStockage* t = TI_Infos();
    bool reponse = false;
    // The callback's answer is both returned, so that the walk can stop on it, and kept for this
    // function's own result.
    ParcourirNumeros(t, [&] { return reponse = rappel(donnees); });
    return reponse;
}

bool EnumereParcourirInformationsDiverses(RappelInformationsDiverses rappel, void* donnees) {
    // Starts from the current list. The item numbers are gathered before the callback runs, so it
    // may give an item another list without disturbing the walk.
    const uint32_t enumere = NumeroCourantInfos(TE_Infos());
    return ParcourirNumerosInfos(TI_Infos(),
                                 NumerosDeCleInfos(TI_Infos(), kIndexEnumereInfos, offsetof(InformationDiverse, NumeroEnumere), enumere),
                                 rappel, donnees);
}

uint32_t EnumereCompterInformationsDiverses() { return CompterParcours(EnumereParcourirInformationsDiverses); }

// TexteVersGenreReponse compares with these same texts, so rewording one changes what it
// recognises. An unknown value gives "Aucune".
void GenreReponseVersTexte(uint8_t genre, std::string& texte) {
    switch (genre) {
    case kReponseTextuelle: texte = "Textuelle"; break;
    case kReponseOuiNon: texte = "Oui/Non"; break;
    case kReponseListe: texte = "Choix dans une liste"; break;
    default: texte = "Aucune"; break;
    }
}

uint8_t TexteVersGenreReponse(const std::string& texte) {
    // The match is exact, case included: "Oui/Non" gives kReponseOuiNon, while "oui/non" falls
    // through to kReponseAucune like any other unknown text.
    for (uint8_t genre : {kReponseTextuelle, kReponseOuiNon, kReponseListe}) {
        std::string t;
        GenreReponseVersTexte(genre, t);
        if (t == texte) return genre;
    }
    return kReponseAucune;
}

uint32_t InformationDiverseCouranteNumero() { return NumeroCourantInfos(TI_Infos()); }

// ---------------------------------------------------------------- group links

TUniteRelations& UniteRelationsGroupeInfosDiverses() { return *Unite_RelationsGroupeInfos; }

bool RelationGroupeInfosDiversesCreer(uint32_t infoDiverse, uint32_t groupe) {
    // The unit takes the B side first, so the group precedes the item, the reverse of this
    // function's own parameters.
    return Unite_RelationsGroupeInfos->Creer(groupe, infoDiverse);
}

void RelationsGroupeInfosDiversesCreerListe(LongSet& groupes, uint32_t infoDiverse) {
    Unite_RelationsGroupeInfos->CreerDuTableau(groupes, infoDiverse);
}

void RelationGroupeInfosDiversesSupprimer() { Unite_RelationsGroupeInfos->Supprimer(); }

void RelationsGroupeInfosDiversesSupprimerListe(LongSet& liens) { Unite_RelationsGroupeInfos->SupprimerDuTableau(liens); }

// ParcourirA walks the A side of the links, the items; InformationDiverseParcourirGroupes goes the
// other way with ParcourirB.
bool GroupeParcourirInformationsDiverses(RappelInformationsDiverses rappel, void* donnees) {
    return Unite_RelationsGroupeInfos->ParcourirA(rappel, donnees);
}

bool InformationDiverseParcourirGroupes(RappelInformationsDiverses rappel, void* donnees) {
    return Unite_RelationsGroupeInfos->ParcourirB(rappel, donnees);
}

uint32_t InformationDiverseCompterGroupes() { return Unite_RelationsGroupeInfos->NombreB(); }

uint32_t RelationGroupeInfoDiverseDe(uint32_t infoDiverse, uint32_t groupe) {
    TTableStockage* t = Unite_RelationsGroupeInfos->Unite.Table();
    if (!t || infoDiverse == 0 || groupe == 0) return 0;
    TPositionSauvee position(t);
    RelationInternet& r = Unite_RelationsGroupeInfos->Courante();
    // Both key parts are filled, so the search is for the exact pair. Doing so overwrites the
    // table's buffer, and the saved position then brings the caller's record back.
    std::memset(&r, 0, sizeof r);
    r.A = infoDiverse;
    r.B = groupe;
    return Unite_RelationsGroupeInfos->Unite.Chercher(kIndexInfoGroupeLiens) ? StockageNumeroRecordCourant(t) : 0;
}

namespace {
// Serves class links and group links alike, since both are RelationInternet records with the item
// in A and the class or group in B. A link that cannot be read is left out.
std::vector<uint32_t> MembresDeInfos(TUniteRelations& liens, uint32_t info) {
    std::vector<uint32_t> membres;
    TTableStockage* t = liens.Unite.Table();
    for (uint32_t numero : NumerosDeCleInfos(t, kIndexInfoGroupeLiens, offsetof(RelationInternet, A), info))
        if (const auto l = LireEnregistrement<RelationInternet>(liens.Unite, numero)) membres.push_back(l->B);
    return membres;
}
} // namespace

std::vector<uint32_t> ClassesDeInformationDiverse(uint32_t infoDiverse) {
    return MembresDeInfos(UniteRelationsInfoDiverseClasse(), infoDiverse);
}

std::vector<uint32_t> GroupesDeInformationDiverse(uint32_t infoDiverse) {
    return MembresDeInfos(*Unite_RelationsGroupeInfos, infoDiverse);
}

// ---------------------------------------------------------------- answer lists

bool EnumereCreer(const std::string& nom, bool choixMultiple) {
    Enumere r;
    EnumeresInitialiserEnregistrement(r);
    r.Nom.Affecter(nom);
    r.ChoixMultiple = choixMultiple ? 1 : 0;
    // Unlike an item or an answer, a list refers to no other record, so no check is passed for the
    // bracket.
    return Unite_Enumeres->Creer(&r, CM_CREER_INTERNETENUMERE);
}

bool EnumereModifierNom(const std::string& nom) {
    ShortString<20> v;
    v.Affecter(nom);
    return ModifierChampInfos(*Unite_Enumeres, CM_MODIFIER_NOM_INTERNETENUMERE, offsetof(Enumere, Nom), v);
}

bool EnumereModifierChoixMultiple(bool choixMultiple) {
    const uint8_t v = choixMultiple ? 1 : 0;
    return ModifierChampInfos(*Unite_Enumeres, CM_MODIFIER_CHOIXMULTIPLE_INTERNETENUMERE, offsetof(Enumere, ChoixMultiple), v);
}

void EnumereSupprimer() {
    TTableStockage* t = TE_Infos();
    if (!t) return;
    Unite_Enumeres->Supprimer(CM_SUPPRIMER_INTERNETENUMERE, [t] {
        const uint32_t enumere = StockageNumeroRecordCourant(t);
        // the freed record number would hand the items to the next list made
        TTableStockage* ti = TI_Infos();
        TPositionSauvee position(ti);
        // The numbers are collected before the loop because changing NumeroEnumere moves the item
        // within the very index being read. The value 0 is accepted without a lookup, so the
        // list's own cursor is not involved.
        for (uint32_t info : NumerosDeCleInfos(ti, kIndexEnumereInfos, offsetof(InformationDiverse, NumeroEnumere), enumere))
            if (StockageAllerAuRecord(ti, info)) InformationDiverseModifierEnumere(0);
        // and its choices to it
        static std::vector<uint32_t>* collecte;
        // Choices are collected first and deleted afterwards, so the walk does not run over
        // records being removed. The static pointer plays the same part as in
        // OptionsPermisesInfos.
        std::vector<uint32_t> choix;
        collecte = &choix;
        ListeParcourirChoix(
            [](void*) {
                collecte->push_back(StockageNumeroRecordCourant(UniteChoixReponse().Table()));
                return false;
            },
            nullptr);
        for (uint32_t n : choix) SupprimerChoixReponseDe(n);
        // The unit goes on to delete the current record, so the cursor must be on the list again.
        StockageAllerAuRecord(t, enumere);
    });
}

void EnumereDonnerNom(uint32_t enumere, std::string& nom) {
    // Cleared first, so that a list that cannot be read gives an empty name and not the caller's
    // old text.
    nom.clear();
    if (const auto r = LireEnregistrement<Enumere>(*Unite_Enumeres, enumere)) nom = r->Nom.Texte();
}

void EnumereDonnerGenre(uint32_t enumere, std::string& texte) {
    texte.clear();
    if (const auto r = LireEnregistrement<Enumere>(*Unite_Enumeres, enumere)) texte = r->ChoixMultiple ? "choix multiple" : "choix unique";
}

// ---------------------------------------------------------------- answers

bool ReponseQuestionnaireCreer(uint32_t infoDiverse, uint32_t eleve, const uint8_t* reponseEnumere, double dateReponse,
                               uint32_t reponseTextuelle, bool reponseSurInternet) {
    ReponseQuestionnaire r;
    ReponsesQuestionnaireInitialiserEnregistrement(r);
    r.InfoDiverse = infoDiverse;
    r.Eleve = eleve;
    // A null pointer leaves the choices as initialised; any other must give access to 7 bytes.
    if (reponseEnumere) std::memcpy(r.ReponseEnumere, reponseEnumere, 7);
    r.DateReponse = dateReponse;
    r.ReponseTextuelle = reponseTextuelle;
    r.ReponseSurInternet = reponseSurInternet ? 1 : 0;
    // As for an item, the references are tested inside the bracket, once the other stations'
    // changes are in. Each of the three may be 0 for none, but a non-zero one must exist.
    return Unite_ReponsesQuestionnaire->Creer(&r, CM_CREER_INTERNETREPONSEQUEST, [=] {
        return (infoDiverse == 0 || ExisteDans(TI_Infos(), infoDiverse)) && (eleve == 0 || VoisineElevesInfos.Existe(eleve)) &&
               (reponseTextuelle == 0 || ExisteDans(UniteChainesTexte().Table(), reponseTextuelle));
    });
}

bool ReponseQuestionnaireModifierChoix(const uint8_t* reponseEnumere) {
    // ModifierChampInfos cannot be used here: given a pointer, it would store the bytes of the
    // pointer itself and not the 7 bytes it points to. Its two tests are therefore repeated.
    TTableStockage* t = TR_Infos();
    if (!t || StockageNumeroRecordCourant(t) == 0) return false;
    return Unite_ReponsesQuestionnaire->ModifierChamp(CM_MODIFIER_REPONSEENUMERE_INTERNETREPONSEQUEST,
                                                      offsetof(ReponseQuestionnaire, ReponseEnumere), reponseEnumere, 7);
}

void ReponseQuestionnaireSupprimer() {
    if (!TR_Infos()) return;
    Unite_ReponsesQuestionnaire->Supprimer(CM_SUPPRIMER_INTERNETREPONSEQUEST, [] {
        // The number and the text reference are read before the text is deleted, and the answer is
        // then made current again for the unit's own deletion.
        const uint32_t numero = StockageNumeroRecordCourant(TR_Infos());
        const uint32_t texte = ReponseQuestionnaireCourante().ReponseTextuelle;
        if (texte) SupprimerTexteChaine(texte);
        StockageAllerAuRecord(TR_Infos(), numero);
    });
}

bool ReponseQuestionnaireSupprimerNumero(uint32_t reponse) {
    TTableStockage* t = TR_Infos();
    if (!t || reponse == 0) return false;
    TPositionSauvee position(t);
    if (!StockageAllerAuRecord(t, reponse)) return false;
    ReponseQuestionnaireSupprimer();
    // ReponseQuestionnaireSupprimer returns nothing, so success is judged by whether the record is
    // still there.
    return !ExisteDans(t, reponse);
}

void ReponsesQuestionnaireSupprimerListe(LongSet& reponses) {
    // An empty set stops before a command is opened. `cmd` and `crochet` live until the function
    // returns and so span all the deletions, while each answer still goes through
    // ReponseQuestionnaireSupprimerNumero, which takes its text along.
    if (reponses.Nombre == 0 || !TR_Infos()) return;
    TCommandeEnCours cmd(CM_SUPPRIMER_INTERNETREPONSEQUEST_DU_TABLEAU);
    TCrochetTable crochet;
    TraiterEnsemble(reponses, [](uint32_t numero) {
        ReponseQuestionnaireSupprimerNumero(numero);
        return false;
    });
}

void ReponsesQuestionnaireSupprimerPourRelationClasse() {
    // Runs as the hook before a class link is deleted, while that link is still current. It is
    // copied because the lookups and deletions that follow may move the cursor.
    const RelationInternet lien = UniteRelationsInfoDiverseClasse().Courante();
    std::vector<uint32_t> reponses;
    // Returning false carries the walk on to the last pupil; nothing is deleted until the list is
    // complete.
    ReponsesDesElevesDeClasse(lien.A, lien.B, [&](uint32_t r) {
        reponses.push_back(r);
        return false;
    });
    SupprimerReponsesListees(reponses);
}

void ReponsesQuestionnaireSupprimerPourRelationGroupe() {
    // Same course as for a class link, with the group in B.
    const RelationInternet lien = Unite_RelationsGroupeInfos->Courante();
    std::vector<uint32_t> reponses;
    ReponsesDesElevesDeGroupe(lien.A, lien.B, [&](uint32_t r) {
        reponses.push_back(r);
        return false;
    });
    SupprimerReponsesListees(reponses);
}

bool InformationDiverseParcourirReponses(RappelInformationsDiverses rappel, void* donnees) {
    const uint32_t info = NumeroCourantInfos(TI_Infos());
    return ParcourirNumerosInfos(TR_Infos(), NumerosDeCleInfos(TR_Infos(), kIndexInfoReponses, offsetof(ReponseQuestionnaire, InfoDiverse), info),
                                 rappel, donnees);
}

uint32_t InformationDiverseCompterReponses() { return CompterParcours(InformationDiverseParcourirReponses); }

bool InformationDiverseAReponses() {
    const uint32_t info = NumeroCourantInfos(TI_Infos());
    return !NumerosDeCleInfos(TR_Infos(), kIndexInfoReponses, offsetof(ReponseQuestionnaire, InfoDiverse), info).empty();
}

bool EleveParcourirReponsesQuestionnaire(RappelInformationsDiverses rappel, void* donnees) {
    const uint32_t eleve = NumeroCourantInfos(UniteEleves().Table());
    return ParcourirNumerosInfos(TR_Infos(), NumerosDeCleInfos(TR_Infos(), kIndexEleveReponses, offsetof(ReponseQuestionnaire, Eleve), eleve),
                                 rappel, donnees);
}

bool ClasseAReponduInformationDiverseDe(uint32_t infoDiverse, uint32_t classe) {
    // Answering true on the first answer stops the walk, so this tests existence only. An answer
    // given while the pupil was outside the class does not count.
    return ReponsesDesElevesDeClasse(infoDiverse, classe, [](uint32_t) { return true; });
}

bool GroupeAReponduInformationDiverseDe(uint32_t infoDiverse, uint32_t groupe) {
    return ReponsesDesElevesDeGroupe(infoDiverse, groupe, [](uint32_t) { return true; });
}

bool ClasseAReponduInformationDiverse() {
    // With no current item or class the number is 0, and the result is false.
    return ClasseAReponduInformationDiverseDe(NumeroCourantInfos(TI_Infos()), NumeroCourantInfos(UniteClasses().Table()));
}

bool GroupeAReponduInformationDiverse() {
    return GroupeAReponduInformationDiverseDe(NumeroCourantInfos(TI_Infos()), NumeroCourantInfos(UniteGroupes().Table()));
}

uint32_t ReponseQuestionnaireDe(uint32_t infoDiverse, uint32_t eleve) {
    TTableStockage* t = TR_Infos();
    if (!t || infoDiverse == 0 || eleve == 0) return 0;
    TPositionSauvee position(t);
    ReponseQuestionnaire& r = ReponseQuestionnaireCourante();
    // Fills both parts of the item and pupil key in the table's buffer, so `position` must be
    // taken beforehand. The result is 0 when this pupil has not answered this item.
    std::memset(&r, 0, sizeof r);
    r.InfoDiverse = infoDiverse;
    r.Eleve = eleve;
    return Unite_ReponsesQuestionnaire->Chercher(kIndexInfoEleveReponses) ? StockageNumeroRecordCourant(t) : 0;
}

// ---------------------------------------------------------------- start

void InitialiserInformationsDiverses() {
    // The units come first because the neighbours and hooks set up below refer to them.
    ConstruireUnite(Unite_Enumeres, DescriptionEnumeres());
    ConstruireUnite(Unite_InformationsDiverses, DescriptionInformationsDiverses());
    ConstruireUnite(Unite_ReponsesQuestionnaire, DescriptionReponsesQuestionnaire());
    VoisineInfosDiverses = VoisineDeUnite(&UniteInformationsDiverses);
    VoisineEnumeresInfos = VoisineDeUnite(&UniteEnumeres);
    VoisineCategoriesInfos = VoisineParTag(".ICA");
    VoisineChainesInfos = VoisineParTag(".TLG");
    VoisineElevesInfos = VoisineParTag(".ELE");
    // Item first, then group: this order fixes what A and B stand for in the link functions. The
    // unit receives addresses, so both neighbour objects must last as long as it does.
    Unite_RelationsGroupeInfos = std::make_unique<TUniteRelations>(DescriptionRelationsGroupeInfos(), &VoisineInfosDiverses, &TableGroupesInternet);
    Unite_RelationsGroupeInfos->Unite.Initialiser();
    InscrireUniteTable(".IRG", Unite_RelationsGroupeInfos->Unite);
    // The hook runs before the deletion because it needs the link's item and group to find the
    // answers that go with it.
    Unite_RelationsGroupeInfos->AvantSuppression = [] { ReponsesQuestionnaireSupprimerPourRelationGroupe(); };
    UniteRelationsInfoDiverseClasse().AvantSuppression = [] { ReponsesQuestionnaireSupprimerPourRelationClasse(); };
    // Removing a group's links sets off the hook above for them, so the answers its members gave
    // go as well.
    EvenementsDe(".GRO").AbonnerAvantSuppression(kAbonneInformationsDiverses, [](uint32_t groupe) {
        Unite_RelationsGroupeInfos->SupprimerRelationsDeB(groupe);
    });
    // A deleted pupil loses the answers to all items, whatever their date, whereas a deleted link
    // takes only those given during membership.
    AbonnerSuppressionEleve(kAbonneInformationsDiverses, CascadeEleve::DonneesWeb, [](uint32_t eleve) {
        SupprimerReponsesListees(NumerosDeCleInfos(TR_Infos(), kIndexEleveReponses, offsetof(ReponseQuestionnaire, Eleve), eleve));
    });
}

void FinaliserInformationsDiverses() {
    ReponsesEcartees.clear();
    // Subscriptions end before the units do: the group callback dereferences
    // Unite_RelationsGroupeInfos, which is null after the reset below.
    EvenementsEnregistrements.Desabonner(kAbonneInformationsDiverses);
    // The class links' unit is not destroyed here, so its hook has to be emptied; the group links'
    // hook goes with its unit.
    UniteRelationsInfoDiverseClasse().AvantSuppression = {};
    Unite_RelationsGroupeInfos.reset();
    Unite_ReponsesQuestionnaire.reset();
    Unite_InformationsDiverses.reset();
    Unite_Enumeres.reset();
}

} // namespace tvl
