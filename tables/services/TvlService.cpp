/*
 * Keeps the table of teaching services: main services and the sub-services hung under them by the
 * parent's Ident. One unit object holds the table, and almost everything works through its current
 * record, so searches overwrite that record's key fields and helpers save the position before
 * moving. Records are decoded from and coded to a fixed layout in which references are stored as
 * Idents, while in memory they are record numbers. Creating a service also creates its period
 * links and updates its parent; deleting a main service takes its sub-services with it.
 * InitialiserServices must run before the rest and FinaliserServices ends it.
 */
#include "tables/services/TvlService.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "recordstore/Commandes.h"
#include "recordstore/NetQa.h"
#include "tables/services/CrochetsServices.h"
#include "tables/EvenementsEnregistrements.h"
#include "tables/ShortString.h"
#include "tables/services/ServicesParcours.h"
#include "tables/structure/TvlClasses.h"
#include "tables/services/TvlMatieres.h"
#include "tables/services/TvlSurMatiere.h"
#include "tables/structure/TvlGroupe.h"
#include "tables/services/TvlSousMatiere.h"
#include "tables/services/TvlRelationPeriodeService.h"

namespace tvl {

// Default display options, by position. ServiceInitialiserParDefaut copies entries 0 to 3 and 7 to
// 10 into a service; entries 5 and 6 are set here but not copied there.
uint8_t ParamServiceParDefaut[11];

namespace {

// Index 2 orders by parent and finds the sub-services; index 3 orders by the five fields that
// identify a service and serves ServicesTrouver.
constexpr uint32_t kIndexPereService = 2, kIndexCleService = 3;
// The last field starts at byte 72 and takes 4, hence 76.
constexpr uint32_t kTailleDisqueService = 76;
constexpr uint16_t kCoefficientUn = 256;

// Set by InitialiserServices; the decoder and the coder both need them to turn group and
// sub-subject Idents into record numbers and back.
TableVoisine GroupesService, SousMatieres;

// The same field Matiere points into two different tables: subjects for a main service,
// sub-subjects for a sub-service. A number in it means nothing without Principal.
const TableVoisine& TableMatiere(uint8_t principal) { return principal ? MatieresVoisines() : SousMatieres; }

// The presentation bytes, in their order in the record and on disk.
constexpr uint32_t kDebutPresentation = offsetof(Service, EstRegroupe);
// Copied as one block, so these twelve fields must stay contiguous and in the same order in
// Service. On disk they fill bytes 45 to 56; bytes 57 to 59 are neither read nor written here.
constexpr uint32_t kNombrePresentation = 12;

// Offsets here must match CoderService one for one. Principal has to be decoded before Matiere,
// since it chooses the table in which the subject's Ident is looked up.
bool DecoderService(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<Service*>(m);
    r.Ident = LireU32(d);
    r.Principal = d[4] != 0;
    r.Genre = d[5];
    r.Exclu = d[6];
    r.AvecSousServices = d[7];
    r.Pere = LireU32(d + 8);
    r.Rattachement = LireU32(d + 12);
    // A reference the file names and the base lacks: the merge leaves the service out.
    auto lire = [](const TableVoisine& t, const uint8_t* o) {
        const uint32_t ident = LireU32(o);
        const uint32_t numero = NumeroDepuisIdentLu(t, ident);
        if (ident != 0 && numero == 0) ReferenceServiceManquante = true;
        return numero;
    };
    // Cleared for each record, so that after decoding it speaks of this record alone. An Ident of
    // 0 means no reference and does not raise it.
    ReferenceServiceManquante = false;
    r.Matiere = lire(TableMatiere(r.Principal), d + 16);
    r.Professeur = lire(ProfesseursVoisins(), d + 20);
    r.Classe = lire(ClassesVoisines(), d + 24);
    r.Groupe = lire(GroupesService, d + 28);
    // These two are looked up without the helper above: an Ident not found gives no
    // missing-reference signal, so it does not by itself cause the service to be left out.
    r.RelationMatiereMef = NumeroDepuisIdentLu(RelationsMatiereMefVoisines(), LireU32(d + 32));
    r.Regroupement = NumeroDepuisIdentLu(SurMatieresVoisines(), LireU32(d + 36));
    r.Facultatif = d[40];
    r.Resultats = d[41];
    r.Selection = d[42];
    r.Bonus = d[43];
    // Has no byte on disk: every service read starts with it at 1, whatever it was when the record
    // was written.
    r.Extrait = 1;
    r.VisibleDansReleve = d[44];
    std::memcpy(reinterpret_cast<uint8_t*>(&r) + kDebutPresentation, d + 45, kNombrePresentation);
    r.VolumeHoraire = LireU32(d + 60);
    r.OrdreDansReleve = static_cast<int32_t>(LireU32(d + 64));
    r.Ordre = static_cast<int32_t>(LireU32(d + 68));
    r.SousOrdre = static_cast<int32_t>(LireU32(d + 72));
    return true;
}

// Writes the Idents in place of record numbers, which belong to the loaded tables. Pere and
// Rattachement are copied as they are, in both directions, without a lookup.
void CoderService(const void* m, uint8_t* d, const DescriptionTable&) {
    const auto& r = *static_cast<const Service*>(m);
    EcrireU32(r.Ident, d);
    d[4] = r.Principal;
    d[5] = r.Genre;
    d[6] = r.Exclu;
    d[7] = r.AvecSousServices;
    EcrireU32(r.Pere, d + 8);
    EcrireU32(r.Rattachement, d + 12);
    EcrireU32(IdentPourDisque(TableMatiere(r.Principal), r.Matiere), d + 16);
    EcrireU32(IdentPourDisque(ProfesseursVoisins(), r.Professeur), d + 20);
    EcrireU32(IdentPourDisque(ClassesVoisines(), r.Classe), d + 24);
    EcrireU32(IdentPourDisque(GroupesService, r.Groupe), d + 28);
    EcrireU32(IdentPourDisque(RelationsMatiereMefVoisines(), r.RelationMatiereMef), d + 32);
    EcrireU32(IdentPourDisque(SurMatieresVoisines(), r.Regroupement), d + 36);
    d[40] = r.Facultatif;
    d[41] = r.Resultats;
    d[42] = r.Selection;
    d[43] = r.Bonus;
    d[44] = r.VisibleDansReleve;
    std::memcpy(d + 45, reinterpret_cast<const uint8_t*>(&r) + kDebutPresentation, kNombrePresentation);
    EcrireU32(r.VolumeHoraire, d + 60);
    EcrireU32(static_cast<uint32_t>(r.OrdreDansReleve), d + 64);
    EcrireU32(static_cast<uint32_t>(r.Ordre), d + 68);
    EcrireU32(static_cast<uint32_t>(r.SousOrdre), d + 72);
}

void InitialiserService(void* m) {
    auto& r = *static_cast<Service*>(m);
    r.Principal = 1;
    r.Resultats = 1;
    r.Extrait = 1;
    r.VisibleDansReleve = 1;
}

// A main service without a parent is its own.
void ApresIdent(void* m) {
    auto& r = *static_cast<Service*>(m);
    // Pere holds an Ident, not a record number, so this can only be done once the Ident is given.
    // As a result a main service shares its parent key with its sub-services, and walks on that
    // key must filter on Principal.
    if (r.Principal && r.Pere == 0) r.Pere = r.Ident;
}

// The key parts point at fields of the current record: a search is made by writing the wanted
// values there first, then asking for the key.
void DefinirIndexService(TTableStockage* t) {
    const auto& b = EnregistrementCourant<Service>(t);
    StockageDefinirIndex(t, kIndexPereService, 2, false);
    StockageDefinirPartieCle(t, kIndexPereService, 1, &b.Pere, 4, ComparerCardinal);
    StockageDefinirPartieCle(t, kIndexPereService, 2, &b.Genre, 1, ComparerOctet);
    StockageDefinirIndex(t, kIndexCleService, 5, true);
    StockageDefinirPartieCle(t, kIndexCleService, 1, &b.Principal, 1, ComparerOctet);
    StockageDefinirPartieCle(t, kIndexCleService, 2, &b.Matiere, 4, ComparerCardinal);
    StockageDefinirPartieCle(t, kIndexCleService, 3, &b.Classe, 4, ComparerCardinal);
    StockageDefinirPartieCle(t, kIndexCleService, 4, &b.Groupe, 4, ComparerCardinal);
    StockageDefinirPartieCle(t, kIndexCleService, 5, &b.Professeur, 4, ComparerCardinal);
}

std::unique_ptr<TUniteTable> UniteService;

Service& C_Service() { return ServiceCourant(); }
uint32_t NumeroCourantService() { return StockageNumeroRecordCourant(UniteService->Table()); }
bool Aller_Service(uint32_t numero) { return StockageAllerAuRecord(UniteService->Table(), numero); }

// The sub-services of a main service (by Ident), record numbers.
std::vector<uint32_t> SousServicesService(uint32_t pere) {
    std::vector<uint32_t> numeros;
    // The search below writes into the current record, so the caller's position is kept and given
    // back on return.
    TPositionSauvee position(UniteService->Table());
    C_Service().Pere = pere;
    // Genre is the second part of the key and 0 its lowest value, so the search starts at the
    // front of this parent's entries; the loop ends when Pere changes.
    C_Service().Genre = 0;
    StockageChercherCle(UniteService->Table(), kIndexPereService);
    for (bool ok = StockageStatut > 0; ok && C_Service().Pere == pere; ok = StockageAllerAuSuivant(UniteService->Table(), kIndexPereService))
        if (!C_Service().Principal) numeros.push_back(NumeroCourantService());
    return numeros;
}

template <class Garder>
std::vector<uint32_t> NumerosService(Garder garder) {
    // Numbers are gathered first and acted on later, so callers can delete or change records
    // without disturbing the walk.
    std::vector<uint32_t> numeros;
    UniteService->Parcourir(1, [&] {
        if (garder(C_Service())) numeros.push_back(NumeroCourantService());
        return false;
    });
    return numeros;
}

bool SupprimerCourantAvecSousServices() {
    // Number, Ident and kind are taken now and captured by value, because deleting the
    // sub-services moves the current record.
    const uint32_t numero = NumeroCourantService();
    const uint32_t ident = C_Service().Ident;
    const bool principal = C_Service().Principal;
    return UniteService->Supprimer(CM_SUPPRIMER_SERVICE, [numero, ident, principal] {
        // Sub-services go before the main service is announced as deleted. They are not main
        // themselves, so the recursion stops one level down.
        if (principal)
            for (uint32_t sous : SousServicesService(ident))
                if (Aller_Service(sous)) SupprimerCourantAvecSousServices();
        UniteService->AnnoncerAvantSuppression(numero);
    });
}

void SupprimerListeService(const std::vector<uint32_t>& numeros) {
    // A number may already be gone when its turn comes, deleted along with its main service;
    // Aller_Service then fails and it is passed over.
    TPositionSauvee position(UniteService->Table());
    for (uint32_t numero : numeros)
        if (Aller_Service(numero)) SupprimerCourantAvecSousServices();
}

// The services that the other stations' notices changed, in the order met.
std::vector<uint32_t> ServicesModifies;

void NoterServiceModifie(uint32_t numero) {
    // Each service is kept once, at the place of its first notice: notices for 5, 8, 5 leave 5, 8.
    if (numero != 0 && std::find(ServicesModifies.begin(), ServicesModifies.end(), numero) == ServicesModifies.end())
        ServicesModifies.push_back(numero);
}

// A deleted service is noted while it is still there; a created or rewritten one once it is.
void AvantApplicationAvisService(void*, TableStockage* emplacement, uint32_t, uint8_t operation) {
    if (operation == kOperationSuppression && emplacement && *emplacement) NoterServiceModifie(StockageNumeroRecordCourant(*emplacement));
}

void ApresApplicationAvisService(void*, TableStockage table, uint32_t cle, uint8_t operation) {
    if (operation == kOperationSuppression || !table) return;
    // a creation the converter refused leaves another record current
    if (static_cast<uint32_t>(EnregistrementCourant<Service>(table).CleFichier) != cle) return;
    NoterServiceModifie(StockageNumeroRecordCourant(table));
}

void DeclarerService(int32_t indexRegistre) {
    // With no entry for this index, the two notice handlers are simply not installed.
    if (DescripteurTable* e = ReseauEntree(indexRegistre)) {
        e->AvantApplication = AvantApplicationAvisService;
        e->ApresApplication = ApresApplicationAvisService;
    }
}

} // namespace

// Leaves entries 5 and 6 as they are; InitialiserParametresServicesParDefaut clears those as well.
void ServicesParametresParDefaut() {
    for (int i : {0, 1, 2, 4, 8, 9}) ParamServiceParDefaut[i] = 1;
    for (int i : {3, 7, 10}) ParamServiceParDefaut[i] = 0;
}

void InitialiserParametresServicesParDefaut() {
    ServicesParametresParDefaut();
    ParamServiceParDefaut[5] = ParamServiceParDefaut[6] = 0;
}

// Overwrites the display options already in the record, so it must not run after a caller has set
// its own. The responsible teacher is shown whatever the defaults say.
void ServiceInitialiserParDefaut(Service& r) {
    const uint8_t* p = ParamServiceParDefaut;
    r.AfficherSousServices = p[0];
    r.AfficherMoyennesSousServices = p[1];
    r.AfficherMoyenneMatiere = p[2];
    r.SaisieAppreciationSousServices = p[3];
    r.AfficherEnseignantsSurMemeLigne = p[7];
    r.AfficherEnseignantsSousServices = p[8];
    r.AfficherSousMatieres = p[9];
    r.AfficherSousMatiereEtEnseignant = p[10];
    r.AfficherEnseignantResponsable = 1;
    r.Personnalise = 0;
}

DescriptionTable DescriptionServices() {
    DescriptionTable d;
    DecrireEnregistrement<Service>(d);
    d.Tag = ".SER";
    d.NumeroTable = 42;
    d.EmplacementCompteur = 39;
    d.OctetCommande = 0x31;
    d.TailleDisque = kTailleDisqueService;
    d.Dispositions = {{{9, 0, 1, 6}, kTailleDisqueService, DecoderService}};
    d.Coder = CoderService;
    d.InitialiserChamps = InitialiserService;
    d.ApresIdent = ApresIdent;
    d.NombreIndex = 4;
    d.DefinirIndex = DefinirIndexService;
    d.IndexNom = kIndexCleService;
    d.InsererLu = InsererServiceLu;
    d.ApresDeclaration = DeclarerService;
    return d;
}

TVL_DEFINIR_UNITE(Service, Services, ServiceCourant, *UniteService)

bool ServicesTrouver(bool principal, uint32_t matiere, uint32_t classe, uint32_t groupe, uint32_t professeur) {
    // The five fields are written over the current record as the search key, so a caller that
    // still needs its current service must save the position first. When found, the service
    // becomes the current one.
    C_Service().Principal = principal ? 1 : 0;
    C_Service().Matiere = matiere;
    C_Service().Classe = classe;
    C_Service().Groupe = groupe;
    C_Service().Professeur = professeur;
    return UniteService->Chercher(kIndexCleService);
}

namespace {
// A new service and its period links, each with the coefficient.
bool CreerServiceAvecCoefficient(const Service& modele, const std::vector<uint32_t>* periodes, bool parDefaut, uint16_t coefficient) {
    // Works on a copy, since the template may be the caller's own and the searches below change
    // the current record.
    Service r = modele;
    if (parDefaut) ServiceInitialiserParDefaut(r);
    r.Selection = 1;
    TCommandeEnCours cmd(r.Principal ? CM_CREER_SERVICE : CM_CREER_SOUS_SERVICE);
    TCrochetTable crochet;
    {
        // The braces limit how long the position is held: it is given back before the creation,
        // which needs to leave the new service current.
        TPositionSauvee position(UniteService->Table());
        if (ServicesTrouver(r.Principal, r.Matiere, r.Classe, r.Groupe, r.Professeur)) {
            SignalerRefusServices("TvlServiceExisteDeja");
            return false;
        }
    }
    // Record number of the parent, left at 0 for a main service; the steps after the creation use
    // it to know whether there is a parent to update.
    uint32_t principal = 0;
    if (!r.Principal) {
        TPositionSauvee position(UniteService->Table());
        // The parent is named by its Ident and must be an existing main service; a sub-service
        // cannot hang under another sub-service.
        if (!ServicesTrouverParIdent(r.Pere) || !C_Service().Principal) return false;
        principal = NumeroCourantService();
    }
    if (!UniteService->Creer(&r, r.Principal ? CM_CREER_SERVICE : CM_CREER_SOUS_SERVICE)) return false;
    // Taken at once, while the new service is current; the links and the parent's update need it,
    // and so does the return to it at the end.
    const uint32_t numero = NumeroCourantService();
    CreerLiensPeriodesDuService(numero, periodes, coefficient);
    if (principal) {
        // Listed after the creation, so the new sub-service is counted: a size of 1 means it is
        // the parent's first.
        const std::vector<uint32_t> sous = SousServicesService(r.Pere);
        if (Aller_Service(principal) && !C_Service().AvecSousServices) {
            const uint8_t un = 1;
            UniteService->ModifierChamp(CM_MODIFIER_SERVICE, offsetof(Service, AvecSousServices), &un, 1);
        }
        // Only the first sub-service turns on the average by sub-subject. From the second on, the
        // parent's setting is left as the user may have changed it.
        if (sous.size() == 1) MettreMoyenneParSousMatiereDuService(principal);
        // The parent was made current above; callers expect to find the new service there, as for
        // a main service.
        Aller_Service(numero);
    }
    return true;
}

} // namespace

// With parDefaut, the template's display options are replaced by the defaults; without it they are
// kept. The links start at 256, that is 1.00.
bool ServicesCreer(const Service& modele, const std::vector<uint32_t>* periodes, bool parDefaut) {
    return CreerServiceAvecCoefficient(modele, periodes, parDefaut, kCoefficientUn);
}

bool CreerSousService(uint32_t principal, uint32_t sousMatiere, uint16_t coefficient) {
    if (!Aller_Service(principal) || !C_Service().Principal) return false;
    // A copy, not a reference: a reference would follow the current record when it changes.
    const Service pere = C_Service();
    Service r;
    ServicesInitialiserEnregistrement(r);
    r.Principal = 0;
    r.Genre = pere.Genre;
    // The parent's Ident, while the argument is its record number; index 2 and the parent check
    // both work on the Ident.
    r.Pere = pere.Ident;
    r.Matiere = sousMatiere;
    r.Professeur = pere.Professeur;
    r.Classe = pere.Classe;
    r.Groupe = pere.Groupe;
    ServiceInitialiserParDefaut(r);
    // The sub-service's links take the coefficient given instead of 1.00.
    return CreerServiceAvecCoefficient(r, nullptr, false, coefficient);
}

bool ServiceCreerSousService(uint32_t principal, uint32_t sousMatiere, uint16_t coefficient) {
    return CreerSousService(principal, sousMatiere, coefficient);
}

bool ServiceModifier(const Service& r) { return UniteService->Modifier(&r, CM_MODIFIER_SERVICE); }
bool ModifierService(const Service& r) { return ServiceModifier(r); }

// Changes the current record directly in storage, with no modification command, which suits a mark
// that the disk layout does not carry.
void ServiceMettreExtrait(bool extrait) {
    C_Service().Extrait = extrait ? 1 : 0;
    StockageModifierRecord(UniteService->Table());
}

bool SousMatiereParcourirServices(RappelServices rappel, void* donnees) {
    const uint32_t sousMatiere = StockageNumeroRecordCourant(UniteSousMatieres().Table());
    // Principal is tested because a main service may hold the same number in Matiere, meaning a
    // subject instead.
    const auto numeros = NumerosService([sousMatiere](const Service& s) { return !s.Principal && s.Matiere == sousMatiere; });
    TPositionSauvee position(UniteService->Table());
    // Stops at the first callback that returns true and reports it. Services deleted by an earlier
    // callback are skipped.
    for (uint32_t numero : numeros)
        if (Aller_Service(numero) && rappel(donnees)) return true;
    return false;
}

bool SupprimerServiceCourant() {
    const uint32_t numero = NumeroCourantService();
    if (numero == 0) return false;
    // This check is made for a single deletion only; the deletions by group, class, subject or
    // sub-subject below go straight to the list.
    if (SuppressionRefusee(*UniteService, numero, "TvlServiceUtilise")) return false;
    return SupprimerCourantAvecSousServices();
}

bool SupprimerService() { return SupprimerServiceCourant(); }

void SupprimerServicesDuGroupe(uint32_t groupe) {
    SupprimerListeService(NumerosService([groupe](const Service& s) { return s.Groupe == groupe && s.Principal; }));
    // A second pass, gathered after the first has deleted the main services and their
    // sub-services, picks up any sub-service of the group still left, for instance one whose
    // parent is not in it.
    SupprimerListeService(NumerosService([groupe](const Service& s) { return s.Groupe == groupe; }));
}

void SupprimerServicesDeLaClasse(uint32_t classe) {
    // Number 0 means no class and would match every service without one.
    if (classe == 0 || !UniteService->Table()) return;
    SupprimerListeService(NumerosService([classe](const Service& s) { return s.Classe == classe && s.Principal; }));
    SupprimerListeService(NumerosService([classe](const Service& s) { return s.Classe == classe; }));
}

void SupprimerServicesDeLaMatiere(uint32_t matiere) {
    if (matiere == 0 || !UniteService->Table()) return;
    // Main services only: their sub-services follow, and in a sub-service the same number would
    // name a sub-subject.
    SupprimerListeService(NumerosService([matiere](const Service& s) { return s.Principal && s.Matiere == matiere; }));
}

void SupprimerServicesDeLaSousMatiere(uint32_t sousMatiere) {
    SupprimerListeService(NumerosService([sousMatiere](const Service& s) { return !s.Principal && s.Matiere == sousMatiere; }));
}

namespace {
// A walk's action over a capturing function: the services walks take plain function pointers.
bool AppelerActionService(void* donnees) { return (*static_cast<const std::function<bool()>*>(donnees))(); }
// Passes the action's address without owning it: the function must outlive the walk. The cast only
// fits the void pointer; AppelerActionService restores the const.
void* Action(const std::function<bool()>& action) { return const_cast<std::function<bool()>*>(&action); }

constexpr const char* kAbonneReferencesServices = "ServicesReferences";

// What the services give the subjects and the super-subjects.
void InstallerCrochetsFournisService() {
    ReferencesVersTable surMatieres;
    // The callback answers true at once, so the walk ends at the first service found and its
    // result says whether the super-subject is in use.
    surMatieres.Tenu = [](uint32_t surMatiere) {
        return UniteService && UniteService->Table() && surMatiere != 0 &&
               ParcourirServicesDeSurMatiere(surMatiere, [](void*) { return true; }, nullptr);
    };
    surMatieres.Retirer = [](uint32_t surMatiere) {
        if (!UniteService || !UniteService->Table() || surMatiere == 0) return;
        std::vector<uint32_t> services;
        // Services are noted first and changed afterwards, because clearing the super-subject
        // alters the very field this walk selects on.
        const std::function<bool()> noter = [&] {
            services.push_back(StockageNumeroRecordCourant(UniteService->Table()));
            return false;
        };
        ParcourirServicesDeSurMatiere(surMatiere, AppelerActionService, Action(noter));
        TPositionSauvee position(UniteService->Table());
        for (uint32_t service : services)
            if (StockageAllerAuRecord(UniteService->Table(), service)) EffacerSurMatiereService(0);
    };
    SuivreReferences(".SRM", kAbonneReferencesServices, kSurMatiereServices, std::move(surMatieres));
}
} // namespace

void InitialiserServices() {
    // The unit must exist before the hooks are installed and used; the hooks also test it, and do
    // nothing without a table.
    UniteService = std::make_unique<TUniteTable>(DescriptionServices());
    UniteService->Initialiser();
    GroupesService = VoisineDeUnite(UniteGroupes);
    SousMatieres = VoisineDeUnite(UniteSousMatieres);
    InitialiserParametresServicesParDefaut();
    InstallerCrochetsFournisService();
}

// Gives the live list, not a copy: it grows with later notices and is emptied by
// ViderServicesModifiesParAvis.
const std::vector<uint32_t>& ServicesModifiesParAvis() { return ServicesModifies; }
void ViderServicesModifiesParAvis() { ServicesModifies.clear(); }

void FinaliserServices() {
    // Uses the same name as the subscription, and comes first so that no event reaches these hooks
    // while the table is being released.
    EvenementsEnregistrements.Desabonner(kAbonneReferencesServices);
    UniteService.reset();
    ServicesModifies.clear();
}

} // namespace tvl
