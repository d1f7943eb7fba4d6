#include "basefile/FamillesTables.h"

#include <algorithm>
#include <cstring>
#include <set>
#include <utility>
#include <vector>

#include "basefile/ChargementBase.h"
#include "basefile/EngagementEnregistrement.h"
#include "basefile/FichierBase.h"
#include "basefile/EnteteBase.h"
#include "recordstore/Commandes.h"
#include "recordstore/CoquillePourDonnees.h"
#include "recordstore/ConversionsStockage.h"
#include "recordstore/FichierBasePourDonnees.h"
#include "recordstore/JournalCrochet.h"
#include "recordstore/NetBases.h"
#include "recordstore/NetFichiers.h"
#include "recordstore/NetFile.h"
#include "recordstore/NetQa.h"
#include "tables/CatalogueTables.h"
#include "tables/DialoguesPourDonnees.h"
#include "tables/NotesPourDonnees.h"
#include "tables/ChargementTables.h"
#include "tables/notes/TvlDevoir.h"
#include "tables/viescolaire/SelectionsAbsences.h"
#include "tables/ShortString.h"
#include "tables/services/TvlService.h"
#include "tables/UniteTable.h"

namespace tvl {

namespace {

// Sets the current base number for its life, pushed and popped on the base stack.
class TBaseCouranteSauvee {
public:
    explicit TBaseCouranteSauvee(int numero) {
        EmpilerBaseCourante();
        NumeroBaseCourante = numero;
    }
    ~TBaseCouranteSauvee() { DepilerBaseCourante(); }
    TBaseCouranteSauvee(const TBaseCouranteSauvee&) = delete;
    TBaseCouranteSauvee& operator=(const TBaseCouranteSauvee&) = delete;
};

// Tables whose cursor the whole-base save and restore leave alone.
bool HorsPositions(const std::string& tag) { return tag == ".RPC" || tag == ".MOR" || tag == ".RET" || tag == ".ABR"; }

// The tables that have default records, in the order they are created.
constexpr const char* kOrdreDefauts[] = {
    ".CIV", ".NIV", ".EXA", ".FIL", ".BUL", ".MRQ", ".AUP", ".PRO", ".CLA", ".GRO", ".MTM", ".MAT", ".REM", ".PAY", ".RGM",
    ".PER", ".RNP", ".SAB", ".LTY", ".STY", ".SMS", ".MOS", ".MOR", ".SQG", ".NAT", ".SAC", ".ZON", ".MOO", ".FCT", ".AGE",
    ".ADS", ".CAT", ".EVT", ".CMM", ".ICA", ".NAP", ".LDO", ".NAS", ".ADO", ".ODO", ".PSI", ".IBA", ".CCT", ".MTF", ".MAP", ".ABP",
};

TUniteTable* UniteDeLaTable(TTableStockage* table) {
    TUniteTable* trouvee = nullptr;
    if (table)
        PourChaqueTable([&](TUniteTable& u) {
            if (u.Table() == table) trouvee = &u;
        });
    return trouvee;
}

// The Idents of the file read become those of the base while a marks file or a partial import is read.
bool ParCorrespondance() {
    return ModeTransfert || (LectureFichierProfesseur && !AnalyseFichierProfesseurEnCours) || EstImportPartiel;
}

// One table's file, as its records would be written: each record at the slot its file key names.
struct ImageTable {
    DescripteurTable* Entree = nullptr;
    std::vector<std::pair<uint32_t, uint32_t>> NouvellesCles; // record number, new file key
    EnsembleSlots Libres;
};

bool EcrireImageTable(DescripteurTable& e, const std::string& chemin, ImageTable& image) {
    image.Entree = &e;
    TTableStockage* table = e.Table();
    const uint32_t taille = static_cast<uint32_t>(e.TailleDisque);
    // record number by slot; records never written yet (key 0) or sharing a slot get new slots
    std::vector<std::pair<uint32_t, uint32_t>> places; // slot, record number
    std::vector<uint32_t> sansPlace;
    std::set<uint32_t> prises;
    const uint32_t sauve = table ? StockageNumeroRecordCourant(table) : 0;
    if (table) {
        for (bool ok = StockageAllerAuPremier(table, 0); ok && StockageStatut > 0; ok = StockageAllerAuSuivant(table, 0)) {
            const uint32_t cle = static_cast<uint32_t>(LireU32(reinterpret_cast<const uint8_t*>(table)));
            const uint32_t slot = cle / taille;
            const uint32_t numero = StockageNumeroRecordCourant(table);
            if (slot == 0 || cle % taille != 0 || !prises.insert(slot).second) sansPlace.push_back(numero);
            else places.emplace_back(slot, numero);
        }
    }
    uint32_t dernier = prises.empty() ? 0 : *prises.rbegin();
    for (uint32_t numero : sansPlace) {
        places.emplace_back(++dernier, numero);
        image.NouvellesCles.emplace_back(numero, dernier * taille);
    }
    std::sort(places.begin(), places.end());
    FichierEnregistrements f;
    FichierCreer(chemin, kModeReseau, e.TailleDisque, f);
    bool ok = f.Flux != nullptr;
    std::vector<uint8_t> bloc;
    const size_t tailleBloc = std::max<size_t>(taille, 1u << 20);
    auto vider = [&] {
        if (ok && !bloc.empty()) ok = f.Flux->Ecrire(bloc.data(), static_cast<int64_t>(bloc.size())) == static_cast<int64_t>(bloc.size());
        bloc.clear();
    };
    auto libre = [&] { bloc.insert(bloc.end(), taille, 0xFF); };
    // slot 0 is reserved: it says how many slots the file holds
    bloc.resize(taille);
    CoderSlotReserve(bloc.data(), taille, places.empty() ? 1u : places.back().first + 1);
    uint32_t slot = 1;
    for (const auto& [place, numero] : places) {
        if (!ok) break;
        for (; slot < place; ++slot) {
            libre();
            image.Libres.push_back(slot);
            if (bloc.size() >= tailleBloc) vider();
        }
        StockageAllerAuRecord(table, numero);
        std::memset(e.TamponDisque, 0, taille);
        e.MemoireVersDisque(table, e.TamponDisque, place * taille, kOperationModification);
        const auto* disque = static_cast<const uint8_t*>(e.TamponDisque);
        bloc.insert(bloc.end(), disque, disque + taille);
        ++slot;
        if (bloc.size() >= tailleBloc) vider();
    }
    vider();
    if (ok) ok = f.Flux->Vider();
    FichierFermer(f);
    if (table && sauve) StockageAllerAuRecord(table, sauve);
    return ok;
}

// Once the files are in place, the records that took new slots learn their keys.
void AppliquerImage(const ImageTable& image) {
    DescripteurTable& e = *image.Entree;
    TTableStockage* table = e.Table();
    if (table && !image.NouvellesCles.empty()) {
        TPositionSauvee position(table);
        for (const auto& [numero, cle] : image.NouvellesCles) {
            if (!StockageAllerAuRecord(table, numero)) continue;
            EcrireU32(cle, reinterpret_cast<uint8_t*>(table));
            StockageModifierRecord(table);
        }
    }
    e.Libres = image.Libres;
}

bool EcrireFichiersTablesEnCours = false;

} // namespace

void LibererToutesLesTables() { LibererTables(); }

void LibererTablesBasePrincipale() {
    TBaseCouranteSauvee base(0);
    SelectionsAbsencesLiberer();
    // the tests list's selection holds record numbers of the base that goes: the next one would
    // find other tests, or the same ones, selected and scrolled to
    NotesDonnees.OublierSelectionDevoirs();
    LibererToutesLesTables();
}

void LibererTablesBaseSecondaire() {
    TBaseCouranteSauvee base(1);
    LibererToutesLesTables();
}

void DefinirToutesLesTables() { DefinirTables(); }

bool PreparerTablesBasePrincipale() {
    LibererTablesBasePrincipale();
    TBaseCouranteSauvee base(0);
    DefinirToutesLesTables();
    DeclarerToutesLesTables();
    DialoguesDonnees.ColonnesParDefaut();
    return true;
}

void PreparerTablesBaseSecondaire() {
    LibererTablesBaseSecondaire();
    TBaseCouranteSauvee base(1);
    std::fill(std::begin(CompteursIdents[1]), std::end(CompteursIdents[1]), 0u);
    std::fill(std::begin(CompteursIdentsFichier[1]), std::end(CompteursIdentsFichier[1]), 0);
    DefinirToutesLesTables();
}

void SauverPositionsTables() {
    PourChaqueTable([](TUniteTable& u) {
        if (!HorsPositions(u.Description().Tag)) u.SauverPosition();
    });
}

void RestaurerPositionsTables() {
    PourChaqueTable([](TUniteTable& u) {
        if (!HorsPositions(u.Description().Tag)) u.RestaurerPosition();
    });
}

void CreerEnregistrementsParDefaut() {
    TCommandeEnCours commande(0x80000000u);
    TCrochetTable crochet;
    for (const char* tag : kOrdreDefauts) {
        TUniteTable* u = UniteParTag(tag);
        if (u && u->Table() && u->Description().CreerParDefaut) u->Description().CreerParDefaut();
    }
}

bool ChercherParIdent(TUniteTable& unite, uint32_t ident) {
    if (ident == 0 || !unite.Table()) return false;
    return unite.TrouverParIdent(ident);
}

bool ConvertirPointeurEnIdentBase(uint32_t& valeur, TTableStockage* table) {
    return ConvertirPointeurEnIdentParDefaut(valeur, table);
}

bool ConvertirIdentEnPointeurBase(uint32_t& valeur, TTableStockage* table) {
    if (valeur == 0) return true;
    if (ParCorrespondance()) {
        TUniteTable* u = UniteDeLaTable(table);
        // answered by the import of another base, which reads this unit: through the port, not its header
        const bool traduit = u && FichierBaseDonnees.TraduireIdentImporte(u->Description().Tag, valeur);
        if (!traduit) {
            valeur = 0;
            return false;
        }
    }
    return ConvertirIdentEnPointeurParDefaut(valeur, table);
}

int32_t NombreFichiersTables() { return static_cast<int32_t>(CatalogueTables().size()); }

void RecalerCompteursIdents() { AjusterCompteursUnites(); }

void AvantChargementTables() {
    if (EstImportPartiel || LectureAutreBase) return;
    AvantChargementUnites();
}

void ApresChargementTables() {
    if (EstImportPartiel || LectureSourceImport) return;
    if (!LectureFichierProfesseur) CreerEnregistrementsParDefaut();
    ContexteChargement contexte;
    contexte.AutreBase = LectureAutreBase;
    contexte.FichierProfesseur = LectureFichierProfesseur;
    contexte.Reparation = DrapeauMajuscule;
    contexte.ConversionForcee = DrapeauConversion;
    ApresChargementUnites(contexte);
}

void VerifierTablesChargees() { VerifierUnitesChargees(DrapeauMajuscule); }

void VerifierToutesLesTables() {
    RecalerCompteursIdents();
    CreerEnregistrementsParDefaut();
    VerifierTablesChargees();
}

void DeclarerToutesLesTables() {
    ReseauLibererRegistre();
    std::fill(std::begin(IndexRegistreTables), std::end(IndexRegistreTables), 0);
    DeclarerTables();
}

bool EcrireFichiersTables(const std::string& cheminBase, bool garderAnciens) { return EcrireFichiersTables(cheminBase, garderAnciens, {}); }

bool EcrireFichiersTables(const std::string& cheminBase, bool garderAnciens, const std::vector<FichierEnregistre>& autres) {
    if (EcrireFichiersTablesEnCours) return false;
    EcrireFichiersTablesEnCours = true;
    // each table's files are looked for in one listing of the folder, kept for the save
    GardeListesDossiers listes;
    const std::string base = CheminAbsolu(cheminBase);
    // the records keep their keys only in the files of the open base
    const bool laBase = CheminAbsolu(CheminAvecTag(CheminBase, ".TVL")) == CheminAvecTag(base, ".TVL");
    std::vector<FichierEnregistre> fichiers = autres;
    std::vector<ImageTable> images;
    bool ok = true;
    for (int32_t i = 1; ok && i <= ReseauNombreTables(); ++i) {
        DescripteurTable* e = ReseauEntree(i);
        if (!e || !e->MemoireVersDisque) continue;
        FichierEnregistre f;
        f.Final = CheminAvecTag(base, e->Tag);
        f.Provisoire = CheminProvisoire(f.Final);
        f.GarderAncien = garderAnciens;
        fichiers.push_back(f);
        images.emplace_back();
        ok = EcrireImageTable(*e, f.Provisoire, images.back());
        SignalerEtapeEnregistrement("provisoire");
    }
    if (!ok) AbandonnerEnregistrement(fichiers);
    else ok = EngagerEnregistrement(base, fichiers);
    // once the marker is written the new files are the base's, even when the renames finish later
    if (laBase && (ok || FichierExiste(CheminMarqueEnregistrement(base)))) {
        for (const ImageTable& image : images) AppliquerImage(image);
        // the records the open bracket still had to write are in the new files, under new slots
        JournalOublier();
    }
    EcrireFichiersTablesEnCours = false;
    return ok;
}

int32_t CompterFichiersTablesPresents(const std::string& chemin) {
    int32_t presents = 0;
    for (const EntreeCatalogue& e : CatalogueTables()) {
        // a file shorter than its reserved slot lost its records: damaged, as good as missing
        const TUniteTable* u = UniteParTag(e.Tag);
        const int64_t minimum = u ? std::max<int64_t>(1, u->Description().TailleDisque) : 1;
        if (TailleFichier(CheminAvecTag(chemin, e.Tag)) >= minimum) ++presents;
    }
    return presents;
}

void ViderServicesModifies() { ViderServicesModifiesParAvis(); }

void RafraichirApresModificationsServices() {
    const std::vector<uint32_t> services = ServicesModifiesParAvis();
    ViderServicesModifiesParAvis();
    if (!services.empty() && CoquilleDonnees.RafraichirServicesModifies) CoquilleDonnees.RafraichirServicesModifies(services);
}

void InitialiserFamillesTables() {
    EcrireFichiersTablesEnCours = false;
    FichierBaseDonnees.ConvertirPointeurEnIdent = ConvertirPointeurEnIdentBase;
    FichierBaseDonnees.ConvertirIdentEnPointeur = ConvertirIdentEnPointeurBase;
    FichierBaseDonnees.AvantApplicationAvis = ViderServicesModifies;
    FichierBaseDonnees.ApresApplicationAvis = RafraichirApresModificationsServices;
}

void FinaliserFamillesTables() {
    const FichierBasePourDonnees parDefaut;
    FichierBaseDonnees.ConvertirPointeurEnIdent = parDefaut.ConvertirPointeurEnIdent;
    FichierBaseDonnees.ConvertirIdentEnPointeur = parDefaut.ConvertirIdentEnPointeur;
    FichierBaseDonnees.AvantApplicationAvis = parDefaut.AvantApplicationAvis;
    FichierBaseDonnees.ApresApplicationAvis = parDefaut.ApresApplicationAvis;
    LibererTablesBasePrincipale();
}

} // namespace tvl
