/*
 * Gives tables a shared life cycle: creating storage and indexes, loading and saving files, and
 * adding, changing or deleting records. A unit is set up by its description, whose optional
 * functions supply what is particular to a table. It takes a rank, and that rank selects the plain
 * functions through which the record-file layer reaches it. A change opens a command and a
 * bracket, finds its record again because other stations' changes may have come in, checks
 * permission, then writes, signals the network and notifies subscribers. The storage's current
 * record doubles as search key and work buffer, so code that must keep its place saves and
 * restores the position.
 */
#include "tables/UniteTable.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <map>
#include <set>
#include <utility>

#include "foundation/Trace.h"
#include "objectdb/Traduction.h"
#include "recordstore/Commandes.h"
#include "recordstore/NetBases.h"
#include "recordstore/TablesModifiees.h"
#include "recordstore/ConsultationReseau.h"
#include "recordstore/NetQa.h"
#include "tables/CatalogueTables.h"
#include "tables/CreationsAnnoncees.h"
#include "tables/EcritureFusionnee.h"
#include "tables/ShortString.h"

namespace tvl {

OperationsReseauTables ReseauTables;
// True while ConvertirDepuisDisque runs a decoder, with OperationDecodee giving the operation; a
// decoder can thus tell this source from a load by Charger.
bool DecodageDepuisFichierTable = false;
uint8_t OperationDecodee = 0;
// True while Enregistrer writes a chosen list of Idents, false for a whole table.
bool EnregistrementParListe = false;
// Maps a table number to the index the network registry gave it, filled in by DeclarerTable.
int32_t IndexRegistreTables[kNombreNumerosTables] = {};

void ReinitialiserReseauTables() {
    ReseauTables = {};
}

namespace {

// Also the number of callback sets generated at compile time. Taking a rank beyond it aborts the
// program.
constexpr int kMaxUnites = 160;
TUniteTable* UnitesUniteTable[kMaxUnites] = {};
// One more than the highest rank in use. Ranks below it may be empty, so a loop up to it must
// expect null.
int NombreUnites = 0;

// The first 8 bytes common to the records in memory: file key at 0, Ident at 4. The indexes and
// the merging rely on this layout.
struct CleEtIdent {
    int32_t CleFichier;
    uint32_t Ident;
};
CleEtIdent& Entete(void* memoire) { return *static_cast<CleEtIdent*>(memoire); }

// The record-file layer calls plain functions without context: one set per rank of unit.
template <int N>
struct Rappels {
    static bool DisqueVersMemoire(void* disque, TableStockage table, uint32_t cle, uint8_t operation) {
        return UnitesUniteTable[N]->ConvertirDepuisDisque(disque, table, cle, operation);
    }
    static void MemoireVersDisque(TableStockage table, void* disque, uint32_t cle, uint8_t operation) {
        UnitesUniteTable[N]->ConvertirVersDisque(table, disque, cle, operation);
    }
    static bool ApresChargement(bool* suspendu) { return UnitesUniteTable[N]->ApresChargementFichiers(suspendu); }
    static void ApresRecord(void* disque, TableStockage, uint32_t, uint8_t operation) {
        UnitesUniteTable[N]->ApresRecordCharge(disque, operation);
    }
    static bool TrouverParCle(uint32_t cle) { return UnitesUniteTable[N]->TrouverParCleFichier(cle); }
    static void ApresApplication(void*, TableStockage, uint32_t, uint8_t operation) { UnitesUniteTable[N]->ApresRecordApplique(operation); }
};

// The functions for one rank, gathered so that a rank known at run time can pick a set made by a
// template.
struct JeuRappels {
    ConvertisseurDisqueVersMemoire DisqueVersMemoire;
    ConvertisseurMemoireVersDisque MemoireVersDisque;
    RoutineApresChargement ApresChargement;
    CrochetApresChargementRecord ApresRecord;
    TrouverParCleFichier TrouverParCle;
    CrochetApresApplication ApresApplication;
};

template <size_t... N>
constexpr std::array<JeuRappels, sizeof...(N)> FaireRappels(std::index_sequence<N...>) {
    // Entry N holds the functions of Rappels<N>, so ranks and units correspond. The order must
    // follow the fields of JeuRappels.
    return {{{Rappels<N>::DisqueVersMemoire, Rappels<N>::MemoireVersDisque, Rappels<N>::ApresChargement,
              Rappels<N>::ApresRecord, Rappels<N>::TrouverParCle, Rappels<N>::ApresApplication}...}};
}
constexpr auto kRappels = FaireRappels(std::make_index_sequence<kMaxUnites>{});

} // namespace

// The numbers for which changer returns true stay in the set; the others, and those whose record
// is gone, leave it. One command and one bracket cover the whole set, and the table returns to its
// former record.
void ChangerEnsembleUnite(TUniteTable& unite, uint32_t commande, LongSet& ensemble, const std::function<bool()>& changer) {
    if (!unite.Table() || ensemble.Nombre == 0) return;
    TCommandeEnCours cmd(commande);
    TPositionSauvee position(unite.Table());
    TCrochetTable crochet;
    TraiterEnsemble(ensemble, [&](uint32_t n) { return StockageAllerAuRecord(unite.Table(), n) && changer(); });
}

void SupprimerEnsembleUnite(TUniteTable& unite, uint32_t commande, LongSet& ensemble, const std::function<bool(uint32_t)>& supprimer) {
    if (!unite.Table() || ensemble.Nombre == 0) return;
    TCommandeEnCours cmd(commande);
    TCrochetTable crochet;
    // The answer is reversed: a number stays when its deletion failed. From {4, 7, 9} with 7
    // refused, the set ends as {7}.
    TraiterEnsemble(ensemble, [&](uint32_t n) { return !supprimer(n); });
}

// Works on a copy and refills the emptied set with the numbers to keep, so the loop is not
// affected by the set changing as it goes.
void TraiterEnsemble(LongSet& ensemble, const std::function<bool(uint32_t)>& traiter) {
    LongSet copie{};
    LongSetCopier(ensemble, copie);
    LongSetVider(ensemble);
    const bool visible = copie.Nombre > 1;
    if (visible) ControlesDonnees.Attente.Montrer(TraduireCle("TvlConstTraitementEnCours"), copie.Nombre);
    // LongSet positions count from 1 up to and including Nombre.
    for (uint32_t i = 1; i <= copie.Nombre; ++i) {
        if (visible) ControlesDonnees.Attente.Decompter();
        if (traiter(copie[i])) LongSetAjouter(copie[i], ensemble);
    }
    if (visible) ControlesDonnees.Attente.Cacher();
    LongSetLiberer(copie);
}

// Null for a rank out of range, and also for a rank whose unit has been destroyed.
TUniteTable* UniteDeRang(int rang) { return rang >= 0 && rang < NombreUnites ? UnitesUniteTable[rang] : nullptr; }

namespace {
// The first free rank: units come and go (placeholders give way to the units registered later).
int RangLibre() {
    for (int r = 0; r < NombreUnites; ++r)
        if (!UnitesUniteTable[r]) return r;
    if (NombreUnites >= kMaxUnites) std::abort();
    return NombreUnites++;
}

// A field this station changed that another station changed meanwhile to another value.
bool ChampEnConflit(const uint8_t* vu, const uint8_t* courant, const uint8_t* ecrit, size_t taille) {
    // Needs three different values. Seen 5, now 6, written 7 is a conflict; written 6 agrees with
    // the other station, and written 5 means this station changed nothing.
    return std::memcmp(vu, ecrit, taille) != 0 && std::memcmp(vu, courant, taille) != 0 &&
           std::memcmp(courant, ecrit, taille) != 0;
}

struct DesignationTable {
    std::function<std::string(const void* memoire)> Designer;
    std::vector<LibelleChamp> Libelles;
};
std::map<std::string, DesignationTable, std::less<>>& DesignationsDesTables() {
    // Created at first use, so a declaration may come from start-up code of any order.
    static std::map<std::string, DesignationTable, std::less<>> designations;
    return designations;
}

// The user is told what the other station changed, as the refusals of a locked test name it: the
// record as this station showed it, the name the user knows.
void SignalerChampChangeAilleurs(const TUniteTable& unite, const void* vu, uint32_t decalage) {
    ControlesDonnees.AfficherMessage(FormaterTexte(TraduireCle("TvlFicheModifieeAutrePoste"), {DesignerChamp(unite, vu, decalage)}), {});
}
} // namespace

void DeclarerDesignationTable(std::string_view tag, std::function<std::string(const void* memoire)> designer,
                              std::vector<LibelleChamp> libelles) {
    // A later declaration for the same tag replaces the earlier one.
    DesignationsDesTables()[std::string(tag)] = {std::move(designer), std::move(libelles)};
}

std::string Designation(const char* cle, const std::string& nom) { return FormaterTexte(TraduireCle(cle), {nom}); }

std::string DesignerChamp(const TUniteTable& unite, const void* memoire, uint32_t decalage) {
    const auto d = DesignationsDesTables().find(unite.Description().Tag);
    // A table without a declared designation gets a general wording, so a message can still be
    // shown.
    if (d == DesignationsDesTables().end() || !d->second.Designer) return TraduireCle("TvlDesignationEnregistrement");
    std::string texte = d->second.Designer(memoire);
    // The end of the range is excluded: a field at 40 of size 17 covers offsets 40 to 56. An
    // offset in no labelled field gives the record's name alone.
    for (const LibelleChamp& l : d->second.Libelles)
        if (decalage >= l.Champ.Decalage && decalage < l.Champ.Decalage + l.Champ.Taille) return texte + ", " + TraduireCle(l.Cle);
    return texte;
}

// Takes a rank and publishes its own address under it, so the unit must stay at that address for
// its whole life.
TUniteTable::TUniteTable(DescriptionTable description) : d_(std::move(description)), rang_(RangLibre()) {
    UnitesUniteTable[rang_] = this;
    uint32_t taille = std::max<uint32_t>(std::max(d_.TailleDisque, d_.TailleBase), 4);
    // The disk buffer is sized for the largest layout, since the layout declared to the network
    // can differ from the current one.
    for (const DispositionDisque& d : d_.Dispositions) taille = std::max(taille, d.Taille);
    for (const DispositionDisque& d : d_.DispositionsBase) taille = std::max(taille, d.Taille);
    tamponDisque_.assign(taille, 0);
}

TUniteTable::~TUniteTable() {
    // A unit may already have been unregistered by its own finalisation, so this call has to
    // accept being repeated. The rank is given up last, after the tables are freed.
    DesinscrireUniteTable(*this);
    Finaliser();
    UnitesUniteTable[rang_] = nullptr;
    while (NombreUnites > 0 && !UnitesUniteTable[NombreUnites - 1]) --NombreUnites;
}

void ConstruireUnite(std::unique_ptr<TUniteTable>& unite, DescriptionTable description) {
    // Stored before the next two steps, so an accessor that goes through this pointer already
    // works. When it replaces a unit, the new one is built first and takes a rank of its own.
    unite = std::make_unique<TUniteTable>(std::move(description));
    unite->Initialiser();
    InscrireUniteTable(unite->Description().Tag, *unite);
}

// Leaves the unit without storage: the table exists once DefinirTable has run, and until then
// Table() is null.
void TUniteTable::Initialiser() {
    EmplacementTable() = nullptr;
    pile_ = std::make_unique<TPile>();
}

void TUniteTable::Finaliser() {
    // Frees the storage in each slot, whereas LibererTable frees just the one in use.
    for (auto*& t : tables_) {
        if (t) StockageLibererTable(t);
        t = nullptr;
    }
    pile_.reset();
}

// The record is zeroed whole, padding included, because records are compared and copied as bytes;
// then come the table's own defaults.
void TUniteTable::InitialiserEnregistrement(void* memoire) const {
    std::memset(memoire, 0, d_.TailleMemoire);
    if (d_.InitialiserChamps) d_.InitialiserChamps(memoire);
}

void TUniteTable::LibererTable() {
    if (!Table()) return;
    StockageLibererTable(Table());
    EmplacementTable() = nullptr;
}

void TUniteTable::DefinirTable() {
    // Calling this again discards the former records, and pointers into the old buffer are no
    // longer valid.
    LibererTable();
    TTableStockage*& t = EmplacementTable();
    StockageCreerTable(t, 0, d_.TailleMemoire, d_.NombreIndex);
    // The table's address is also that of its current record, so index parts are given as
    // addresses in it: 4 for the Ident, 0 for the file key.
    const auto* tampon = reinterpret_cast<const uint8_t*>(t);
    StockageDefinirIndex(t, 1, 1, true);
    StockageDefinirPartieCle(t, 1, 1, tampon + 4, 4, ComparerCardinal);
    if (d_.DefinirIndex) d_.DefinirIndex(t);
    // Not unique: records loaded by Charger share the file key 0. The comparison is signed, as
    // CleFichier is.
    StockageDefinirIndex(t, IndexCleFichier(), 1, false);
    StockageDefinirPartieCle(t, IndexCleFichier(), 1, tampon, 4, ComparerEntier);
}

void TUniteTable::SauverPosition() {
    if (!Table()) return;
    // Each save must be matched by one restore, in reverse order, or a later restore returns to
    // the wrong record.
    pile_->Empiler(StockageNumeroRecordCourant(Table()));
}

void TUniteTable::RestaurerPosition() {
    // An empty stack leaves the position as it is.
    if (!Table() || !pile_->ContientElements()) return;
    StockageAllerAuRecord(Table(), pile_->Depiler());
}

bool TUniteTable::TrouverParCleFichier(uint32_t cle) {
    // The searched key is written into the current record, which is therefore changed even when
    // nothing is found.
    Entete(Tampon()).CleFichier = static_cast<int32_t>(cle);
    return Chercher(IndexCleFichier());
}

bool TUniteTable::ConvertirDepuisDisque(const void* disque, void* memoire, uint32_t cle, uint8_t mode) const {
    // A deletion brings no content to decode.
    if (mode == kOperationSuppression) return true;
    const DispositionDisque& lue = declaree_ ? *declaree_ : d_.Dispositions.back();
    if (lue.Decoder) {
        DecodageDepuisFichierTable = true;
        OperationDecodee = mode;
        lue.Decoder(static_cast<const uint8_t*>(disque), memoire, d_);
        DecodageDepuisFichierTable = false;
    }
    // Set after decoding, so that the key given by the caller prevails over what the decoder left
    // there.
    Entete(memoire).CleFichier = static_cast<int32_t>(cle);
    return true;
}

bool TUniteTable::ConvertirVersDisque(const void* memoire, void* disque, uint32_t cle, uint8_t mode) const {
    if (mode == kOperationSuppression) return true;
    auto* d = static_cast<uint8_t*>(disque);
    // Bytes the coder does not write are 0 and not leftovers of the record coded before.
    std::memset(d, 0, d_.TailleDisque);
    d_.Coder(memoire, d, d_);
    // The key is also noted in the record in memory, although it is received as constant, which is
    // what lets TrouverParCleFichier find it.
    Entete(const_cast<void*>(memoire)).CleFichier = static_cast<int32_t>(cle);
    return true;
}

bool TUniteTable::ApresChargementFichiers(bool*) {
    // A table's own routine replaces the creation of defaults; without one, they are created just
    // when the connected user is a supervisor.
    if (d_.ApresChargementFichier) return d_.ApresChargementFichier();
    if (d_.CreerParDefaut && CoquilleDonnees.EstSuperviseurConnecte()) d_.CreerParDefaut();
    return false;
}

void TUniteTable::ApresRecordCharge(const void* disque, uint8_t operation) {
    if (declaree_ && declaree_->ApresRecord) declaree_->ApresRecord(static_cast<const uint8_t*>(disque), operation);
}

void TUniteTable::DeclarerTable() {
    const JeuRappels& r = kRappels[rang_];
    // Chosen before the table is registered, because the conversion functions passed below read
    // it.
    declaree_ = &DispositionDeclaree();
    // A layout without a fixed size gets the whole buffer, which the constructor sized for the
    // largest one.
    const uint32_t taille = declaree_->Taille ? declaree_->Taille : static_cast<uint32_t>(tamponDisque_.size());
    indexRegistre_ =
        ReseauDeclarerTable(tamponDisque_.data(), &EmplacementTable(), static_cast<int32_t>(taille),
                            declaree_->Tag ? std::string(declaree_->Tag) : d_.Tag,
                            r.DisqueVersMemoire, r.MemoireVersDisque, r.ApresChargement, r.ApresRecord, nullptr, r.ApresApplication,
                            r.TrouverParCle);
    if (d_.NumeroTable >= 0 && d_.NumeroTable < kNombreNumerosTables) IndexRegistreTables[d_.NumeroTable] = indexRegistre_;
    if (d_.ApresDeclaration) d_.ApresDeclaration(indexRegistre_);
}

uint32_t TUniteTable::Compter() const { return StockageNombreRecords(Table()); }

const DispositionDisque* TUniteTable::DispositionLue() const {
    const DispositionDisque* trouvee = nullptr;
    // Compact form first, then the single-file layouts, and the per-table ones when there are none
    // of those.
    const auto& liste = EnCompact()                  ? d_.DispositionsCompactes
                        : d_.DispositionsBase.empty() ? d_.Dispositions
                                                      : d_.DispositionsBase;
    for (const DispositionDisque& d : liste) {
        const VersionFichier& v = d.Depuis;
        // Keeps the last layout whose first version is not later than the file's, so the list must
        // run from oldest to newest. With layouts from 0 and 3, a 2.5 file takes the first and a
        // 3.1 file the second.
        if (!EstVersionFichierAnterieure(v.Majeure, v.Mineure, v.Revision, v.Construction)) trouvee = &d;
    }
    // Null means that the size in that version is unknown. Charger then fails, since it could not
    // find where the next table starts.
    return trouvee && trouvee->Taille ? trouvee : nullptr;
}

const DispositionDisque& TUniteTable::DispositionDeclaree() const {
    // Outside a conversion the newest layout is used. During one, the choice follows the version
    // being read, among the layouts that exist as table files.
    if (!ConversionEnCours) return d_.Dispositions.back();
    const DispositionDisque* trouvee = nullptr;
    for (const DispositionDisque& d : d_.Dispositions) {
        if (!d.FichierTable) continue;
        const VersionFichier& v = d.Depuis;
        // The first candidate is taken without condition, so a file older than all of them still
        // gets the oldest.
        if (!trouvee || !EstVersionFichierAnterieure(v.Majeure, v.Mineure, v.Revision, v.Construction)) trouvee = &d;
    }
    return trouvee ? *trouvee : d_.Dispositions.back();
}

void TUniteTable::Charger(FluxBase& flux, uint32_t nombre) {
    const VersionFichier& a = d_.Apparition;
    // The file is older than the table and holds nothing for it: unless the selection functions
    // name this table, its defaults are created and nothing is read.
    if (EstVersionFichierAnterieure(a.Majeure, a.Mineure, a.Revision, a.Construction) &&
        !(FichierBaseDonnees.EstTableNonSelectionnee && FichierBaseDonnees.EstTableNonSelectionnee(d_.NumeroTable)) &&
        !(FichierBaseDonnees.EstTableSelectionnee && FichierBaseDonnees.EstTableSelectionnee(d_.NumeroTable))) {
        if (d_.CreerParDefaut && !d_.DefautsApresLecture) d_.CreerParDefaut();
        return;
    }
    if (nombre == 0) return;
    // Must come before any reading, as it gives the size of a record on disk.
    const DispositionDisque* disposition = DispositionLue();
    if (!disposition)
        throw EChargementBase("Table " + d_.Tag + " : la taille de ses enregistrements dans un fichier de version " +
                              TexteVersion(VersionFichierLu) + " n'est pas connue");
    // Every record is read before any is kept: a table cut short fails its load and changes nothing.
    // The count comes from the file, so the storage grows with what is actually read.
    std::vector<uint8_t> lus, memoire(d_.TailleMemoire);
    for (uint32_t i = 0; i < nombre; ++i) {
        const size_t debut = lus.size();
        lus.resize(debut + disposition->Taille);
        if (!flux.Lire(lus.data() + debut, disposition->Taille))
            throw EChargementBase("Table " + d_.Tag + " : fichier tronqu\xE9");
    }
    // Asked once for the whole table, after the bytes have been consumed from the stream.
    const bool ignorer = d_.LectureIgnoree && d_.LectureIgnoree();
    // Plain adds into an empty table build its indexes once all are read. A table that merges or
    // drops what it reads looks at its own records along the way, and one that takes over its
    // insertions may answer a refused add itself (skip it, count it): those add one by one.
    struct ChargementEnBloc {
        TTableStockage* table;
        bool actif;
        // Closes the bulk load when an exception leaves the function. On the normal path actif is
        // cleared first, so it is not closed twice.
        ~ChargementEnBloc() {
            if (actif) StockageFinirChargement(table);
        }
    } enBloc{Table(), !ModeTransfert && !d_.Ecarter && !d_.InsererLu && StockageCommencerChargement(Table())};
    for (uint32_t i = 0; i < nombre; ++i) {
        const uint8_t* const disque = lus.data() + size_t(i) * disposition->Taille;
        // Records not read are still consumed, so that the next table starts at its place.
        if (ignorer || !disposition->Decoder || FichierBaseDonnees.EstTableNonSelectionnee(d_.NumeroTable)) continue;
        if (ModeTransfert && !d_.FusionEnTransfert) continue;
        // Here the decoder supplies the defaults itself, so it starts from plain zeros and not
        // from the table's initial values.
        if (d_.DefautsAuDecodage) std::memset(memoire.data(), 0, d_.TailleMemoire);
        else InitialiserEnregistrement(memoire.data());
        disposition->Decoder(disque, memoire.data(), d_);
        // The key belongs to the per-table file and has no meaning in this one.
        Entete(memoire.data()).CleFichier = 0;
        const uint32_t identFichier = Entete(memoire.data()).Ident;
        if (d_.InsererLu) {
            d_.InsererLu(memoire.data(), identFichier);
            continue;
        }
        if (ModeTransfert) {
            std::memcpy(Tampon(), memoire.data(), d_.TailleMemoire);
            // A merged record is looked for by Ident, then by name if the table has a name index.
            // The buffer is refilled in between because it carries the search key.
            bool trouve = Chercher(1);
            if (!trouve && d_.IndexNom) {
                std::memcpy(Tampon(), memoire.data(), d_.TailleMemoire);
                trouve = Chercher(d_.IndexNom);
            }
            if (trouve) {
                // References to the file's Ident can then be translated. If the file's record 12
                // matches record 40 here, 12 is noted as 40.
                FichierBaseDonnees.AjouterCorrespondanceIdent(d_.NumeroTable, identFichier, Entete(Tampon()).Ident);
            } else if (d_.Ecarter && d_.Ecarter(memoire.data(), i, nombre)) {
                continue;
            } else if (Ajouter(memoire.data(), Commande(1, 0), {}, false)) {
                FichierBaseDonnees.AjouterCorrespondanceIdent(d_.NumeroTable, identFichier, Entete(Tampon()).Ident);
            }
            continue;
        }
        if (d_.Ecarter && d_.Ecarter(memoire.data(), i, nombre)) continue;
        std::memcpy(Tampon(), memoire.data(), d_.TailleMemoire);
        // A plain load keeps the file's Ident and goes straight to the storage, without the
        // counter, the network signal or the announcement that Ajouter brings.
        StockageAjouterRecord(Table());
        VerifierChargementBase(d_.Tag);
    }
    if (!enBloc.actif) return;
    enBloc.actif = false;
    // a key held twice refuses the load as the second record's add did
    if (!StockageFinirChargement(Table()).empty()) {
        // Sets the failure status by hand, so that VerifierChargementBase reports the duplicate
        // key like a refused add.
        StockageStatut = -2;
        VerifierChargementBase(d_.Tag);
    }
}

void TUniteTable::EcrireEnregistrement(FluxBase& flux) {
    // A table without a layout of its own for the single file is written there in its per-table
    // layout.
    if (!d_.CoderBase) {
        ConvertirVersDisque(Tampon(), tamponDisque_.data(), 0, kOperationModification);
        flux.Ecrire(tamponDisque_.data(), d_.TailleDisque);
        return;
    }
    // Clears as many bytes as are written, so what the coder leaves untouched goes out as 0.
    std::memset(tamponDisque_.data(), 0, TailleBase());
    (EnCompact() ? d_.CoderCompact : d_.CoderBase)(Tampon(), tamponDisque_.data(), d_);
    flux.Ecrire(tamponDisque_.data(), TailleBase());
}

void TUniteTable::Enregistrer(FluxBase& flux, const std::vector<uint32_t>* idents,
                              const std::function<void(void*)>& retouche) {
    // Writing visits many records; the one the caller was on comes back at the end.
    TPositionSauvee position(Table());
    std::vector<uint8_t> original;
    const auto ecrire = [&] {
        if (!retouche) return EcrireEnregistrement(flux);
        // the record is changed in place for the coder, then put back as it was
        original.assign(Tampon(), Tampon() + d_.TailleMemoire);
        // A destructor does the restoring, so the record recovers its content even if the write
        // throws.
        struct Remise {
            uint8_t* tampon;
            const std::vector<uint8_t>& copie;
            ~Remise() { std::memcpy(tampon, copie.data(), copie.size()); }
        } remise{Tampon(), original};
        retouche(Tampon());
        EcrireEnregistrement(flux);
    };
    if (idents) {
        // The records go out in the order of the list, and an Ident not found is passed over.
        EnregistrementParListe = true;
        for (uint32_t ident : *idents)
            if (TrouverParIdent(ident)) ecrire();
        EnregistrementParListe = false;
        return;
    }
    // Index 1 gives ascending Idents.
    for (bool ok = StockageAllerAuPremier(Table(), 1); ok; ok = StockageAllerAuSuivant(Table(), 1))
        ecrire();
}

void TUniteTable::AjusterDernierIdent() {
    TPositionSauvee position(Table());
    // The last record by index 1 has the highest Ident. With a counter at 10 and a last Ident of
    // 14, the counter becomes 14 and the next creation takes 15. An empty table leaves it
    // unchanged.
    if (!StockageAllerAuDernier(Table(), 1)) return;
    const uint32_t ident = Entete(Tampon()).Ident;
    if (Compteur() < ident) {
        Compteur() = ident;
        FichierBaseDonnees.MarquerBaseModifiee();
    }
}

void TUniteTable::ApresRecordApplique(uint8_t operation) {
    // a record another station made, taken before its header (which carries the counter) was
    // written, must not see its ident handed out again here
    if (operation != kOperationCreation || !Table()) return;
    const uint32_t ident = Entete(Tampon()).Ident;
    if (Compteur() < ident) Compteur() = ident;
}

bool TUniteTable::TrouverParIdent(uint32_t ident) {
    // Overwrites the Ident of the current record in the buffer, so after a failed search that
    // buffer no longer describes a stored record.
    Entete(Tampon()).Ident = ident;
    return Chercher(1);
}

bool TUniteTable::Chercher(uint32_t index) {
    StockageChercherCle(Table(), index);
    // A search reports success with 1, as an add does, while a change or a deletion reports it
    // with 0.
    return StockageStatut == 1;
}

bool TUniteTable::EcriturePermise(const void* memoire) const {
    if (!d_.EcriturePermise) return true;
    // the rule may read other tables, and this one: it is handed a copy of the record
    const std::vector<uint8_t> copie(static_cast<const uint8_t*>(memoire), static_cast<const uint8_t*>(memoire) + d_.TailleMemoire);
    // The rule may move this table; its current record is put back before the answer is used.
    TPositionSauvee position(Table());
    return d_.EcriturePermise(copie.data());
}

bool TUniteTable::Creer(const void* memoire, uint32_t commande, const std::function<bool()>& permis) {
    return Ajouter(memoire, commande, permis, true);
}

// Common path of creation and merging, the last argument telling whether subscribers hear of it. A
// refusal from the network, the caller's condition or the table's rule comes before the counter
// moves.
bool TUniteTable::Ajouter(const void* memoire, uint32_t commande, const std::function<bool()>& permis, bool annoncer) {
    if (ReseauRefuserChangement()) return false;
    // Opening the bracket may apply other stations' changes through the buffer: copy first.
    std::vector<uint8_t> local(static_cast<const uint8_t*>(memoire), static_cast<const uint8_t*>(memoire) + d_.TailleMemoire);
    TCommandeEnCours cmd(commande);
    TCrochetTable crochet;
    // Tested inside the bracket, so it judges the data with the other stations' changes taken in.
    if (permis && !permis()) return false;
    if (!EcriturePermise(local.data())) return false;
    const uint32_t ident = ++Compteur();
    std::memcpy(Tampon(), local.data(), d_.TailleMemoire);
    // The Ident in the caller's record is replaced by the next number. ApresIdent then completes
    // fields that depend on it, before the indexes see the record.
    Entete(Tampon()).Ident = ident;
    if (d_.ApresIdent) d_.ApresIdent(Tampon());
    StockageAjouterRecord(Table());
    const bool ok = StockageStatut == 1;
    if (ok) {
        ReseauTables.Signaler(kOperationCreation, IndexRegistre(), 0);
        if (!d_.CreationSansMarque) FichierBaseDonnees.MarquerBaseModifiee();
        if (annoncer && !AnnonceSesCreationsSoiMeme(d_.Tag)) AnnoncerCreation(StockageNumeroRecordCourant(Table()));
    } else {
        // A refused add, for instance on a unique key already held, gives its number back.
        --Compteur();
    }
    return ok;
}

bool TUniteTable::Modifier(const void* memoire, uint32_t commande) {
    if (!Table() || StockageNumeroRecordCourant(Table()) == 0) return false;
    // Opening the bracket may apply other stations' changes through the buffer: copy first.
    const std::vector<uint8_t> local(static_cast<const uint8_t*>(memoire), static_cast<const uint8_t*>(memoire) + d_.TailleMemoire);
    // The fields the caller changed are those that differ from the record as stored here (not the
    // buffer, which a caller may have changed in place).
    const uint32_t numero = StockageNumeroRecordCourant(Table());
    // Reloads the stored record, which serves as the reference for what the caller changed. It
    // also overwrites the buffer, hence the copy taken before when the caller passes that very
    // buffer.
    if (!StockageAllerAuRecord(Table(), numero)) return false;
    const std::vector<uint8_t> origine(Tampon(), Tampon() + d_.TailleMemoire);
    const uint32_t ident = Entete(Tampon()).Ident;
    TCommandeEnCours cmd(commande);
    TCrochetTable crochet;
    // The bracket may have moved or removed the record, so it is found again by number and Ident
    // before anything is written.
    if (!RetrouverPourEcrire(*this, numero, ident)) return false;
    // The rule must accept both the record as it stands and the record as it would become.
    if (!EcriturePermise(Tampon()) || !EcriturePermise(local.data())) return false;
    if (RefuserChampChangeAilleurs(*this, origine.data(), local.data())) return false;
    // Nothing left to write counts as success, without signal or announcement.
    if (!FusionnerDansTampon(*this, origine.data(), local.data())) return true;
    return Recrire();
}

bool TUniteTable::ModifierChamp(uint32_t commande, uint32_t decalage, const void* valeur, uint32_t taille) {
    if (!Table() || StockageNumeroRecordCourant(Table()) == 0) return false;
    // The value may lie in the table's own buffer, which the bracket can overwrite, so it is
    // copied first.
    std::vector<uint8_t> local(static_cast<const uint8_t*>(valeur), static_cast<const uint8_t*>(valeur) + taille);
    const uint32_t numero = StockageNumeroRecordCourant(Table()), ident = Entete(Tampon()).Ident;
    // the field as this station held it, before the bracket takes the other stations' changes in
    std::vector<uint8_t> avant(d_.TailleMemoire);
    const bool lu = decalage + taille <= d_.TailleMemoire && StockageLireRecord(Table(), numero, avant.data(), d_.TailleMemoire);
    TCommandeEnCours cmd(commande);
    TCrochetTable crochet;
    if (!RetrouverPourEcrire(*this, numero, ident)) return false;
    // The rule is shown the present record and a trial copy carrying the new value; the real
    // buffer is still untouched if it refuses.
    if (d_.EcriturePermise) {
        std::vector<uint8_t> ecrit(Tampon(), Tampon() + d_.TailleMemoire);
        if (decalage + taille <= d_.TailleMemoire) std::memcpy(ecrit.data() + decalage, local.data(), taille);
        if (!EcriturePermise(Tampon()) || !EcriturePermise(ecrit.data())) return false;
    }
    if (lu) {
        const uint8_t *vu = avant.data() + decalage, *courant = Tampon() + decalage;
        // the value this station showed, written again, leaves the other station's
        if (std::memcmp(vu, local.data(), taille) == 0 && std::memcmp(vu, courant, taille) != 0) return true;
        // If this station showed 5, another has since stored 6 and 7 is asked for, the change is
        // refused and the user is told.
        if (ChampEnConflit(vu, courant, local.data(), taille)) {
            SignalerChampChangeAilleurs(*this, avant.data(), decalage);
            return false;
        }
    }
    std::memcpy(Tampon() + decalage, local.data(), taille);
    return Recrire();
}

namespace {

std::map<std::string, std::vector<ChampEnregistrement>, std::less<>>& ChampsDesTables() {
    static std::map<std::string, std::vector<ChampEnregistrement>, std::less<>> champs;
    return champs;
}

} // namespace

void DeclarerChampsTable(std::string_view tag, std::vector<ChampEnregistrement> champs) {
    // SegmentsEnregistrement goes through the fields from left to right and would skip one listed
    // after a later offset.
    std::sort(champs.begin(), champs.end(), [](const auto& a, const auto& b) { return a.Decalage < b.Decalage; });
    ChampsDesTables()[std::string(tag)] = std::move(champs);
}

std::vector<ChampEnregistrement> DecalerChamps(std::vector<ChampEnregistrement> champs, uint32_t decalage) {
    // For a structure nested in a record: a field at 4 within a part placed at 60 becomes a field
    // at 64.
    for (ChampEnregistrement& c : champs) c.Decalage += decalage;
    return champs;
}

bool RetrouverPourEcrire(TUniteTable& unite, uint32_t numero, uint32_t ident) {
    // The number alone is not enough, since it may now designate another record; the Ident must
    // match too.
    if (StockageAllerAuRecord(unite.Table(), numero) && Entete(unite.Tampon()).Ident == ident) return true;
    // Another station's creation may have taken the number; the Ident alone names the record.
    if (unite.TrouverParIdent(ident)) return true;
    ControlesDonnees.AfficherMessage(TraduireCle("TvlFicheSupprimeeAutrePoste"), {});
    return false;
}

namespace {
// The segments of a record: the fields declared, and between them the bytes no field names.
std::vector<ChampEnregistrement> SegmentsEnregistrement(TUniteTable& unite) {
    const uint32_t taille = unite.Description().TailleMemoire;
    std::vector<ChampEnregistrement> segments;
    // Starts after the file key and the Ident, so merging never touches either.
    uint32_t position = sizeof(CleEtIdent);
    const auto declares = ChampsDesTables().find(unite.Description().Tag);
    if (declares != ChampsDesTables().end())
        for (const ChampEnregistrement& c : declares->second) {
            // A field that overlaps the one before or runs past the record is ignored; its bytes
            // then fall into an unnamed segment.
            if (c.Decalage < position || c.Decalage + c.Taille > taille) continue;
            if (c.Decalage > position) segments.push_back({position, c.Decalage - position});
            segments.push_back(c);
            position = c.Decalage + c.Taille;
        }
    // For a 24-byte record with 4-byte fields declared at 8 and 16, the segments are 8, 12, 16 and
    // 20, of 4 bytes each. Without declared fields, bytes 8 to 23 form one segment, compared as a
    // whole.
    if (position < taille) segments.push_back({position, taille - position});
    return segments;
}
} // namespace

bool RefuserChampChangeAilleurs(TUniteTable& unite, const void* origine, const void* local) {
    const auto* avant = static_cast<const uint8_t*>(origine);
    const auto* apres = static_cast<const uint8_t*>(local);
    const uint8_t* courant = unite.Tampon();
    for (const ChampEnregistrement& s : SegmentsEnregistrement(unite)) {
        // Stops at the first field in conflict, so the user gets one message. It runs before the
        // merge, which leaves the buffer unchanged on refusal.
        if (!ChampEnConflit(avant + s.Decalage, courant + s.Decalage, apres + s.Decalage, s.Taille)) continue;
        SignalerChampChangeAilleurs(unite, avant, s.Decalage);
        return true;
    }
    return false;
}

bool FusionnerDansTampon(TUniteTable& unite, const void* origine, const void* local) {
    const auto* avant = static_cast<const uint8_t*>(origine);
    const auto* apres = static_cast<const uint8_t*>(local);
    uint8_t* courant = unite.Tampon();
    const std::vector<ChampEnregistrement> segments = SegmentsEnregistrement(unite);
    bool change = false;
    for (const ChampEnregistrement& s : segments) {
        // A segment this station did not change keeps its current value, including one set by
        // another station. If one station changed the segment at 8 and the other that at 16, both
        // changes remain.
        if (std::memcmp(avant + s.Decalage, apres + s.Decalage, s.Taille) == 0) continue;
        // Both stations wrote the same value, so there is nothing to write for this segment.
        if (std::memcmp(courant + s.Decalage, apres + s.Decalage, s.Taille) == 0) continue;
        std::memcpy(courant + s.Decalage, apres + s.Decalage, s.Taille);
        change = true;
    }
    return change;
}

bool TUniteTable::Recrire() {
    if (ReseauRefuserChangement()) {
        // the buffer shows the record as it stays
        StockageAllerAuRecord(Table(), StockageNumeroRecordCourant(Table()));
        return false;
    }
    StockageModifierRecord(Table());
    const bool ok = StockageStatut == 0;
    if (ok) {
        // Signalled once the storage has accepted the change, with the file key that identifies
        // the record to the other stations.
        ReseauTables.Signaler(kOperationModification, IndexRegistre(), static_cast<uint32_t>(Entete(Tampon()).CleFichier));
        FichierBaseDonnees.MarquerBaseModifiee();
        AnnoncerModification(StockageNumeroRecordCourant(Table()), Modification{});
    } else {
        // The buffer shows the record as it stayed, not the refused value.
        const int32_t statut = StockageStatut;
        StockageAllerAuRecord(Table(), StockageNumeroRecordCourant(Table()));
        StockageStatut = statut;
    }
    return ok;
}

bool TUniteTable::Supprimer(uint32_t commande, const std::function<void()>& avant) {
    if (ReseauRefuserChangement()) return false;
    TCommandeEnCours cmd(commande);
    // Noted before the bracket opens, in order to recognise the record afterwards; 0 means there
    // was no current record.
    const uint32_t ident = Table() && StockageNumeroRecordCourant(Table()) ? Entete(Tampon()).Ident : 0;
    SauverPosition();
    TCrochetTable crochet;
    RestaurerPosition();
    // The status comes from the return to the saved record: anything but 1 means it is no longer
    // there.
    if (StockageStatut != 1) return false;
    // already gone: what was asked is done, and nobody else's record is taken in its place
    if (ident != 0 && Entete(Tampon()).Ident != ident && !TrouverParIdent(ident)) return false;
    const uint32_t numero = StockageNumeroRecordCourant(Table());
    if (!EcriturePermise(Tampon())) return false;
    // The caller's preparation may move the table, for example by deleting related records, so the
    // record is reached again by number. If it is gone, the deletion ends here.
    if (avant) {
        avant();
        if (!StockageAllerAuRecord(Table(), numero)) return false;
    }
    // Subscribers are told while the record still exists and can be read. When some were called,
    // the record is looked up again, as one of them may have removed it.
    if (AnnoncerSuppression(numero) && !StockageAllerAuRecord(Table(), numero)) return false;
    // Sent before the deletion, while the buffer still holds the file key.
    ReseauTables.Signaler(kOperationSuppression, IndexRegistre(), static_cast<uint32_t>(Entete(Tampon()).CleFichier));
    StockageSupprimerRecord(Table());
    const bool ok = StockageStatut == 0;
    FichierBaseDonnees.MarquerBaseModifiee();
    return ok;
}

void TUniteTable::CreerParDefaut(uint32_t commande, void (*creer)()) {
    // Defaults go into an empty table and nowhere else, so calling this again adds no duplicates.
    if (Compter() != 0) return;
    TCommandeEnCours cmd(commande);
    TCrochetTable crochet;
    creer();
}

namespace {

std::set<std::string, std::less<>>& TagsAnnoncantLeursCreations() {
    static std::set<std::string, std::less<>> tags;
    return tags;
}

} // namespace

// For a tag noted here, Ajouter leaves the creation announcement to the table's own code.
void AnnoncerSesCreationsSoiMeme(std::string_view tag) { TagsAnnoncantLeursCreations().emplace(tag); }
bool AnnonceSesCreationsSoiMeme(std::string_view tag) { return TagsAnnoncantLeursCreations().count(tag) != 0; }

namespace {

template <class Liste, class... A>
bool Annoncer(TTableStockage* table, const Liste& liste, A... a) {
    // False means that nobody was called, which lets Supprimer skip finding its record again.
    if (liste.empty()) return false;
    // A subscriber may subscribe in turn: the list as it stood is run.
    const Liste copie = liste;
    for (const auto& abonnement : copie) {
        if (!abonnement.Action) continue;
        // Saved for each subscriber in turn, so one that moves the table does not shift the record
        // the next one sees.
        TPositionSauvee position(table);
        abonnement.Action(a...);
    }
    return true;
}

} // namespace

// Every announced change also reaches the screens that show the table, once its bracket closes.
bool TUniteTable::AnnoncerCreation(uint32_t numero) {
    NoterTableModifiee(d_.Tag);
    const EvenementsTable* e = EvenementsEnregistrements.Trouver(d_.Tag);
    return e && Annoncer(Table(), e->Creee, numero);
}

bool TUniteTable::AnnoncerModification(uint32_t numero, const Modification& m) {
    NoterTableModifiee(d_.Tag);
    const EvenementsTable* e = EvenementsEnregistrements.Trouver(d_.Tag);
    if (!e) return false;
    std::vector<EvenementsTable::AbonnementModification> champ;
    for (const auto& a : e->Modifiee)
        if (a.Champ == m.Champ) champ.push_back(a);
    // Passed by reference wrapper, so the subscribers share the caller's Modification without
    // copies.
    return Annoncer(Table(), champ, numero, std::cref(m));
}

// Does not note the table as changed, since the record is still there at this point.
bool TUniteTable::AnnoncerAvantSuppression(uint32_t numero) {
    const EvenementsTable* e = EvenementsEnregistrements.Trouver(d_.Tag);
    return e && Annoncer(Table(), e->AvantSuppression, numero);
}

bool TUniteTable::AnnoncerSuppression(uint32_t numero) {
    NoterTableModifiee(d_.Tag);
    const EvenementsTable* e = EvenementsEnregistrements.Trouver(d_.Tag);
    return e && Annoncer(Table(), e->Supprimee, numero);
}

bool TUniteTable::AnnoncerArchivage(uint32_t numero) {
    NoterTableModifiee(d_.Tag);
    const EvenementsTable* e = EvenementsEnregistrements.Trouver(d_.Tag);
    return e && Annoncer(Table(), e->Archivee, numero);
}

std::optional<std::string> TUniteTable::Veto(uint32_t numero) {
    const EvenementsTable* e = EvenementsEnregistrements.Trouver(d_.Tag);
    if (!e) return std::nullopt;
    // Copied so that a check that subscribes another does not disturb the loop. The first reason
    // found is returned; none means the record may go.
    const auto vetos = e->EstUtilisee;
    for (const auto& v : vetos) {
        if (!v.Action) continue;
        TPositionSauvee position(Table());
        if (auto raison = v.Action(numero)) return raison;
    }
    return std::nullopt;
}

TableVoisine VoisineDeUnite(TUniteTable& (*unite)()) {
    TableVoisine t = VoisineDeUnite(std::function<TUniteTable*()>([unite] { return &unite(); }));
    // Calls the accessor at once to read the tag, so the unit must exist already, whereas the
    // functions of the neighbour call it again at each use.
    t.Tag = unite().Description().Tag;
    return t;
}

TableVoisine VoisineDeUnite(std::function<TUniteTable*()> unite) {
    TableVoisine t;
    // Looked up at every call, so a neighbour follows a unit that is replaced or not yet there;
    // without table, its functions answer 0 or false.
    auto table = [unite]() -> TTableStockage* {
        TUniteTable* u = unite();
        return u ? u->Table() : nullptr;
    };
    t.NumeroParIdent = [unite, table](uint32_t ident) -> uint32_t {
        if (ident == 0 || !table()) return 0;
        // The direct lookup avoids moving the table. When it gives no answer, the index is
        // searched with the position saved and restored.
        if (const std::optional<uint32_t> lu = NumeroParIdentLu(table(), ident)) return *lu;
        TPositionSauvee position(table());
        return unite()->TrouverParIdent(ident) ? StockageNumeroRecordCourant(table()) : 0;
    };
    t.IdentDe = [unite, table](uint32_t numero) -> uint32_t {
        if (numero == 0 || !table()) return 0;
        TPositionSauvee position(table());
        // The second 32-bit value of the record is its Ident, after the file key.
        return StockageAllerAuRecord(table(), numero) ? reinterpret_cast<const uint32_t*>(unite()->Tampon())[1] : 0;
    };
    t.NumeroCourant = [table]() -> uint32_t { return table() ? StockageNumeroRecordCourant(table()) : 0; };
    t.SauverPosition = [unite] {
        if (TUniteTable* u = unite()) u->SauverPosition();
    };
    t.RestaurerPosition = [unite] {
        if (TUniteTable* u = unite()) u->RestaurerPosition();
    };
    // Unlike the two conversions above, this one leaves the table on the record reached.
    t.AllerA = [table](uint32_t numero) { return table() && StockageAllerAuRecord(table(), numero); };
    return t;
}

} // namespace tvl
