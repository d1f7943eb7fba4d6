/*
 * Holds the table that ties a test to a service and answers questions about a service's tests.
 * Links are found through four two-part indexes: the table's own buffer is filled as a search key,
 * then the index is walked while the key's fixed part still matches. A walk callback returns true
 * to stop and false to go on, and that answer is handed up to the caller. In memory a link holds
 * record numbers; on disk it holds Idents, converted through the neighbouring tables set up at
 * initialisation. Changes go through the shared unit, whose checks and merging may refuse them.
 */
#include "tables/TvlRelationDevoirService.h"

#include <cstring>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "foundation/ComparateursCles.h"
#include "objectdb/Traduction.h"
#include "recordstore/Commandes.h"
#include "tables/CatalogueTables.h"
#include "tables/Referentiels.h"
#include "tables/SelectionPeriodes.h"
#include "tables/ServicesParcours.h"
#include "tables/ShortString.h"
#include "tables/TvlPeriodes.h"
#include "tables/TvlRelationPeriodeClasse.h"
#include "tables/TvlRelationPeriodeService.h"
#include "tables/TvlService.h"

namespace tvl {

// Each hook is tested before it is called, so an empty one is allowed.
// FinaliserRelationsDevoirService empties them, and they must be installed again after a restart
// of the unit.
DevoirsPourRelations DevoirsRelations;

namespace {

// Index 1 is the Ident index that TUniteTable::DefinirTable builds, so the table's own start at 2.
// These four, the Ident index and the file-key index make the NombreIndex of 6.
constexpr uint32_t kIndexDevoir = 2, kIndexService = 3, kIndexPrincipale = 4, kIndexSecondaire = 5;
// Five values of 4 bytes: Ident, test, service, main period, second period. CleFichier is not
// written in the record.
constexpr uint32_t kTailleDisque = 20;

// Built by InitialiserRelationsDevoirService and destroyed by FinaliserRelationsDevoirService.
// Between the two, references given out by the accessors stay bound to this object.
std::unique_ptr<TUniteTable> Unite;
TableVoisine Devoirs, Services, Periodes;

// The walk of a service's tests: its depth, and the tests already passed when each is passed once.
int Profondeur = 0;
// Points to a set owned by the outermost walk that passes each test once, and is null outside such
// a walk. A walk started from its callback finds it set and shares it.
std::set<uint32_t>* Visites = nullptr;

// Gives null before the unit is built and after it is destroyed, which the walks and the creation
// test. C() has no such test and needs the unit.
TTableStockage* Table() { return Unite ? Unite->Table() : nullptr; }
RelationDevoirService& C() { return Courant<RelationDevoirService>(*Unite); }
TUniteTable* UniteDevoirs() { return UniteParTag(".DEV"); }

// Hands back a copy, which stays valid when later calls move the services table to another record.
// False means the service could not be read, and callers then treat it as absent.
bool LireService(uint32_t service, Service& r) {
    return SurEnregistrement(UniteServices(), service, [&] { r = ServiceCourant(); });
}

// The services a walk of the services table gives for the service (sub-services, attached ones).
std::vector<uint32_t> Collecter(uint32_t service, bool (*parcourir)(RappelService, void*)) {
    std::vector<uint32_t> liste;
    // The numbers are gathered first and used afterwards: the callers recurse into each service,
    // which moves the services table and would disturb a walk still in progress.
    SurEnregistrement(UniteServices(), service, [&] {
        parcourir(
            [](void* p) {
                static_cast<std::vector<uint32_t>*>(p)->push_back(NumeroCourant(UniteServices()));
                // False lets the walk go on to the next service; true would end the list after its
                // first entry.
                return false;
            },
            &liste);
    });
    return liste;
}

// The disk gives Idents and the record wants record numbers, so each reference is looked up in its
// own neighbouring table. CleFichier is left to the caller, which sets it after decoding.
bool DecoderCommun(const uint8_t* d, RelationDevoirService& r) {
    r.Ident = LireU32(d);
    r.Devoir = NumeroDepuisIdentLu(Devoirs, LireU32(d + 4));
    r.Service = NumeroDepuisIdentLu(Services, LireU32(d + 8));
    r.PeriodePrincipale = NumeroDepuisIdentLu(Periodes, LireU32(d + 12));
    return true;
}

bool Decoder2(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<RelationDevoirService*>(m);
    DecoderCommun(d, r);
    // The 16-byte layout ends after the main period, so the second one is set to 0, meaning none,
    // and nothing is read past byte 15.
    r.PeriodeSecondaire = 0;
    return true;
}

bool Decoder(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<RelationDevoirService*>(m);
    DecoderCommun(d, r);
    r.PeriodeSecondaire = NumeroDepuisIdentLu(Periodes, LireU32(d + 16));
    return true;
}

// Mirror of Decoder: the offsets 0, 4, 8, 12 and 16 must stay the same in both, or files already
// written would be read with their fields exchanged.
void Coder(const void* m, uint8_t* d, const DescriptionTable&) {
    const auto& r = *static_cast<const RelationDevoirService*>(m);
    EcrireU32(r.Ident, d);
    EcrireU32(IdentPourDisque(Devoirs, r.Devoir), d + 4);
    EcrireU32(IdentPourDisque(Services, r.Service), d + 8);
    EcrireU32(IdentPourDisque(Periodes, r.PeriodePrincipale), d + 12);
    EcrireU32(IdentPourDisque(Periodes, r.PeriodeSecondaire), d + 16);
}

// The record has been zeroed just before, so this sets the one default that is not 0: record
// number 1 as main period.
void InitialiserChamps(void* m) { static_cast<RelationDevoirService*>(m)->PeriodePrincipale = 1; }

void DefinirIndex(TTableStockage* t) {
    // The key parts are addresses inside the table's current record. Searching therefore means
    // writing the wanted values into that record first.
    const auto& b = EnregistrementCourant<RelationDevoirService>(t);
    const auto deux = [&](uint32_t index, const uint32_t* a, const uint32_t* c, bool unique) {
        StockageDefinirIndex(t, index, 2, unique);
        StockageDefinirPartieCle(t, index, 1, a, 4, ComparerCardinal);
        StockageDefinirPartieCle(t, index, 2, c, 4, ComparerCardinal);
    };
    // Unique: a test is linked to a given service at most once, and a second link for the same
    // pair is refused when it is added or when a change would produce it.
    deux(kIndexDevoir, &b.Devoir, &b.Service, true);
    deux(kIndexService, &b.Service, &b.Devoir, false);
    deux(kIndexPrincipale, &b.Service, &b.PeriodePrincipale, false);
    // A link without second period is indexed under 0, so 0 must not be passed as a real period to
    // a search here.
    deux(kIndexSecondaire, &b.Service, &b.PeriodeSecondaire, false);
}

// Outside a teacher's file: a link without test, service or main period is dropped. Merging a
// teacher's file needs the tests table, which is not built: such links are not merged.
bool Ecarter(const void* m, uint32_t, uint32_t) {
    const auto& r = *static_cast<const RelationDevoirService*>(m);
    return ModeTransfert || r.Devoir == 0 || r.Service == 0 || r.PeriodePrincipale == 0;
}

// Walks the links of one value of an index and returns true when the action stopped it. The key
// fields not given are 0, so for service 12 the walk starts at (12, 0), ahead of (12, 5). The key
// overwrites the current link's buffer: a caller must copy what it still needs from there
// beforehand.
template <class Action>
bool ParcourirDe(uint32_t index, uint32_t a, uint32_t b, Action action) {
    if (!Table()) return false;
    RelationDevoirService& k = C();
    k.Devoir = k.Service = k.PeriodePrincipale = k.PeriodeSecondaire = 0;
    switch (index) {
    case kIndexDevoir: k.Devoir = a; break;
    case kIndexService: k.Service = a; break;
    case kIndexPrincipale: k.Service = a, k.PeriodePrincipale = b; break;
    case kIndexSecondaire: k.Service = a, k.PeriodeSecondaire = b; break;
    default: break;
    }
    // Ends the walk at the first link outside the wanted value. It reads C() afresh each time
    // because the buffer changes with every step.
    const auto garder = [&] {
        switch (index) {
        case kIndexDevoir: return C().Devoir == a;
        case kIndexService: return C().Service == a;
        case kIndexPrincipale: return C().Service == a && C().PeriodePrincipale == b;
        case kIndexSecondaire: return C().Service == a && C().PeriodeSecondaire == b;
        default: return false;
        }
    };
    return ParcourirIndex(Table(), index, true, false, garder, [] { return true; }, action);
}

bool DansEnsemble(const LongSet* ensemble, uint32_t valeur) {
    uint32_t position = 0;
    // 0 stands for no teacher, so it is never found, whatever the set holds.
    return valeur != 0 && LongSetChercherSansTri(valeur, *ensemble, position);
}

bool ProfesseurRetenu(uint32_t service, const Service& s, const LongSet* professeurs) {
    // No set, or an empty one, means no filter. Otherwise the service's teacher counts, then the
    // other teacher of a principal service, then the parent of a service that is not principal.
    // With the set {7}, a sub-service of teacher 3 is kept when its parent's teacher is 7.
    if (!professeurs || professeurs->Nombre == 0) return true;
    const auto retenu = [&](uint32_t sv, const Service& r) {
        if (DansEnsemble(professeurs, r.Professeur)) return true;
        if (!r.Principal) return false;
        uint32_t autre = 0;
        // ServiceDonnerAutreProfesseur takes no argument and works on the current service, so the
        // services table is placed on this one for the call.
        SurEnregistrement(UniteServices(), sv, [&] { autre = ServiceDonnerAutreProfesseur(); });
        return DansEnsemble(professeurs, autre);
    };
    if (retenu(service, s)) return true;
    if (s.Principal) return false;
    uint32_t pere = 0;
    SurEnregistrement(UniteServices(), service, [&] { pere = ServiceDonnerPere(); });
    Service p{};
    return pere && LireService(pere, p) && retenu(pere, p);
}

bool Marcher(uint32_t service, RappelRelationDevoirService rappel, void* donnees, bool avecSous, bool avecRattaches,
             bool chaqueLien, bool sauterClotures, bool dansPeriode, const LongSet* professeurs) {
    // Recursive: own links first, then sub-services and attached services. A service that cannot
    // be read contributes nothing and does not stop the walk.
    Service s{};
    if (!LireService(service, s)) return false;
    const auto encore = [&](uint32_t autre) {
        return Marcher(autre, rappel, donnees, avecSous, avecRattaches, chaqueLien, sauterClotures, dansPeriode, professeurs);
    };
    // A service without class has its sub-services walked in place of its own links, even when
    // avecSous is false.
    if (!s.Classe) {
        for (uint32_t sous : Collecter(service, ServiceParcourirSousServices))
            if (encore(sous)) return true;
        return false;
    }
    bool arret = false;
    // The teacher filter covers this service's own links. The descent below still takes place when
    // it fails, and each service reached is tested for itself.
    if (ProfesseurRetenu(service, s, professeurs)) {
        TUniteTable* devoirs = UniteDevoirs();
        TTableStockage* tableDevoirs = devoirs ? devoirs->Table() : nullptr;
        arret = ParcourirDe(kIndexService, service, 0, [&] {
            // A copy, because the tests below and the callback may move the links table and change
            // its buffer.
            const RelationDevoirService lien = C();
            std::optional<TPositionSauvee> position;
            if (tableDevoirs) {
                // The callback finds the tests table on the link's test. The saved position is put
                // back when this step ends, before the next link.
                position.emplace(tableDevoirs);
                StockageAllerAuRecord(tableDevoirs, lien.Devoir);
            }
            if (dansPeriode && !TesterDevoirDansPeriodeSelectionnee(&s.Classe)) return false;
            // One closed period is enough to skip the link, whether it is the main or the second
            // one; a second period of 0 is not tested.
            if (sauterClotures && (TesterClotureNotesPeriodeClasse(lien.PeriodePrincipale, s.Classe) ||
                                   (lien.PeriodeSecondaire && TesterClotureNotesPeriodeClasse(lien.PeriodeSecondaire, s.Classe))))
                return false;
            if (DevoirsRelations.Exclu && DevoirsRelations.Exclu(lien.Devoir)) return false;
            // Last of the filters on purpose of order: a link rejected above does not mark its
            // test as passed. If test 9 is linked to services 4 and 6 and the link to 4 is skipped
            // as closed, the test can still be passed through 6.
            if (!chaqueLien && !Visites->insert(lien.Devoir).second) return false;
            return rappel(donnees);
        });
    }
    if (arret || !s.Principal) return arret;
    if (avecSous)
        for (uint32_t sous : Collecter(service, ServiceParcourirSousServices))
            if (encore(sous)) return true;
    if (avecRattaches)
        for (uint32_t rattache : Collecter(service, ServiceParcourirRattaches))
            if (encore(rattache)) return true;
    return false;
}

// Looks for one link by index, first as main period and then as second, and stops at the first
// found. The period must be a real number, since 0 is what links without second period carry.
bool ADevoirsDansPeriode(uint32_t service, uint32_t periode) {
    Service s{};
    if (!LireService(service, s)) return false;
    if (s.Classe) {
        const auto un = [] { return true; };
        if (ParcourirDe(kIndexPrincipale, service, periode, un) || ParcourirDe(kIndexSecondaire, service, periode, un))
            return true;
        // A service with a class that is not principal ends here; a principal one, or one without
        // class, is also judged by its sub-services.
        if (!s.Principal) return false;
    }
    for (uint32_t sous : Collecter(service, ServiceParcourirSousServices))
        if (ADevoirsDansPeriode(sous, periode)) return true;
    return false;
}

bool ServiceExiste(uint32_t service) { return EnregistrementExiste(UniteServices(), service); }
bool PeriodeExisteEncore(uint32_t periode) { return EnregistrementExiste(UnitePeriodes(), periode); }

} // namespace

DescriptionTable DescriptionRelationsDevoirService() {
    DescriptionTable d;
    DecrireEnregistrement<RelationDevoirService>(d);
    d.Tag = ".RDS";
    d.NumeroTable = 46;
    d.EmplacementCompteur = 43;
    d.OctetCommande = 0x35;
    d.TailleDisque = kTailleDisque;
    // Ordered from oldest to newest, as the choice of layout requires: a file of version 2 is read
    // with 16-byte records, one of version 3 or later with 20.
    d.Dispositions = {{{0, 0, 0, 0}, 16, Decoder2, false}, {{3, 0, 0, 0}, kTailleDisque, Decoder}};
    d.Coder = Coder;
    d.InitialiserChamps = InitialiserChamps;
    d.NombreIndex = 6;
    d.DefinirIndex = DefinirIndex;
    d.CreerParDefaut = CreerRelationsDevoirServiceParDefaut;
    d.Ecarter = Ecarter;
    // When a file is merged into the base, Charger reads past these records without decoding them.
    d.FusionEnTransfert = false;
    return d;
}

TUniteTable& UniteRelationsDevoirService() { return *Unite; }
RelationDevoirService& RelationDevoirServiceCourante() { return C(); }
void RelationsDevoirServiceInitialiserEnregistrement(RelationDevoirService& r) { Unite->InitialiserEnregistrement(&r); }
void CreerRelationsDevoirServiceParDefaut() {}
TVL_DEFINIR_FAMILLE(RelationsDevoirService, *Unite)

bool CreerRelationDevoirService(uint32_t devoir, uint32_t service, uint32_t principale, uint32_t secondaire) {
    if (!Table()) return false;
    // Raises the counter to the highest Ident present, so that the number given next is not one
    // already in use.
    Unite->AjusterDernierIdent();
    RelationDevoirService r;
    RelationsDevoirServiceInitialiserEnregistrement(r);
    r.Devoir = devoir;
    r.Service = service;
    r.PeriodePrincipale = principale;
    // An unknown second period becomes none, whereas an unknown test, service or main period
    // refuses the whole creation.
    r.PeriodeSecondaire = PeriodeExisteEncore(secondaire) ? secondaire : 0;
    // The condition runs once the bracket is open, when other stations' changes may have been
    // applied, so a service deleted meanwhile is noticed.
    return Unite->Creer(&r, CM_CREER_RELATION_DEVOIR_SERVICE, [&] {
        return Devoirs.Existe(devoir) && ServiceExiste(service) && PeriodeExisteEncore(principale);
    });
}

bool ModifierRelationDevoirService(const RelationDevoirService& r) {
    return Unite->Modifier(&r, CM_MODIFIER_RELATION_DEVOIR_SERVICE);
}
bool ModifierPeriodePrincipaleRelationDevoirService(uint32_t periode) {
    if (!PeriodeExisteEncore(periode)) return false;
    return Unite->ModifierChamp(CM_MODIFIER_PERIODE_PRINCIPALE_RELATION_DEVOIR_SERVICE,
                                offsetof(RelationDevoirService, PeriodePrincipale), &periode, 4);
}
bool ModifierPeriodeSecondaireRelationDevoirService(uint32_t periode) {
    // 0 is accepted here, unlike for the main period: it removes the second period.
    if (periode != 0 && !PeriodeExisteEncore(periode)) return false;
    return Unite->ModifierChamp(CM_MODIFIER_PERIODE_SECONDAIRE_RELATION_DEVOIR_SERVICE,
                                offsetof(RelationDevoirService, PeriodeSecondaire), &periode, 4);
}
// The unique index on test and service also applies here: moving a link to a service the test
// already has is refused and the link stays as it was.
bool ModifierServiceRelationDevoirService(uint32_t service) {
    if (!ServiceExiste(service)) return false;
    return Unite->ModifierChamp(CM_MODIFIER_NUMERO_SERVICE_RELATION_DEVOIR_SERVICE, offsetof(RelationDevoirService, Service),
                                &service, 4);
}

bool AffecterPeriodePrincipaleRelationDevoirService(uint32_t periode) {
    // The second period is cleared first, so the link does not hold the same period twice. The
    // result is false whatever happens, which lets a walk go on and says nothing about success.
    if (C().PeriodeSecondaire == periode) ModifierPeriodeSecondaireRelationDevoirService(0);
    ModifierPeriodePrincipaleRelationDevoirService(periode);
    return false;
}

bool AffecterPeriodeSecondaireRelationDevoirService(uint32_t periode) {
    if (periode == C().PeriodePrincipale) {
        if (DevoirsRelations.Informer) DevoirsRelations.Informer(TraduireCle("EcnDevoirPeriodeDejaAffecteeALaPeriode1"));
        return false;
    }
    ModifierPeriodeSecondaireRelationDevoirService(periode);
    return false;
}

void SupprimerRelationDevoirService() { Unite->Supprimer(CM_DETRUIRE_RELATION_DEVOIR_SERVICE); }

void SupprimerRelationDevoirServiceEtNotes() {
    Service s{};
    if (LireService(C().Service, s) && s.Classe && DevoirsRelations.SupprimerNotesDevoirPourClasse) {
        // The marks are removed before the link, and the hook may move the links table. Without
        // the return to this number, the deletion below could fall on another link.
        const uint32_t numero = StockageNumeroRecordCourant(Table());
        DevoirsRelations.SupprimerNotesDevoirPourClasse(C().Devoir, s.Classe);
        StockageAllerAuRecord(Table(), numero);
    }
    SupprimerRelationDevoirService();
}

bool SupprimerRelationDevoirServiceSiOuverte() {
    // Copied before the closure tests, which may consult other records. The false returned means
    // go on, both when the link is kept and when it is deleted.
    const RelationDevoirService r = C();
    if (TesterClotureNotesPeriodeService(r.PeriodePrincipale, r.Service)) return false;
    if (r.PeriodeSecondaire && TesterClotureNotesPeriodeService(r.PeriodeSecondaire, r.Service)) return false;
    SupprimerRelationDevoirServiceEtNotes();
    return false;
}

void RetirerPeriodeDesRelationsDevoirService(uint32_t periode) {
    ParcourirNumeros(Table(), [periode] {
        // Losing its main period ends the link and its marks; losing the second just clears it.
        // For a link with periods 3 and 5, removing 5 leaves 3 alone, while removing 3 deletes the
        // link.
        if (C().PeriodePrincipale == periode) SupprimerRelationDevoirServiceEtNotes();
        else if (C().PeriodeSecondaire == periode) ModifierPeriodeSecondaireRelationDevoirService(0);
        return false;
    });
}

// Deletes the links alone: unlike the period removal above, it does not call the hook that deletes
// marks.
void SupprimerRelationsDevoirServiceDeService(uint32_t service) {
    ParcourirDe(kIndexService, service, 0, [] {
        SupprimerRelationDevoirService();
        return false;
    });
}

// On success the found link becomes the current one. The key is written into the buffer either
// way, so a caller that needs its place saves it, as PeriodePrincipaleDevoirService does.
bool RelationsDevoirServiceTrouver(uint32_t devoir, uint32_t service) {
    if (!Table()) return false;
    C().Devoir = devoir;
    C().Service = service;
    return Unite->Chercher(kIndexDevoir);
}

bool PourChaqueRelationDevoirServiceDuDevoir(RappelRelationDevoirService rappel, void* donnees) {
    TUniteTable* devoirs = UniteDevoirs();
    const uint32_t devoir = devoirs ? NumeroCourant(*devoirs) : 0;
    TTableStockage* services = UniteServices().Table();
    return ParcourirDe(kIndexDevoir, devoir, 0, [&] {
        Service s{};
        // Links whose service is unreadable or has a Genre other than 0 are passed over, so the
        // count and DevoirAServiceOrdinaire ignore them too.
        if (!LireService(C().Service, s) || s.Genre != 0) return false;
        // The callback finds the services table on the link's service, and the former position
        // returns after each link.
        TPositionSauvee position(services);
        StockageAllerAuRecord(services, C().Service);
        return rappel(donnees);
    });
}

uint32_t CompterRelationsDevoirServiceDuDevoir() {
    return CompterParcours([](RappelRelationDevoirService r, void* d) { return PourChaqueRelationDevoirServiceDuDevoir(r, d); });
}

bool RelationsDevoirServiceParcourir(RappelRelationDevoirService rappel, void* donnees) {
    return ParcourirNumeros(Table(), [&] { return rappel(donnees); });
}

bool DevoirAServiceOrdinaire() { return CompterRelationsDevoirServiceDuDevoir() > 0; }

uint32_t PeriodePrincipaleDevoirService(uint32_t devoir, uint32_t service) {
    if (!Table()) return 0;
    TPositionSauvee position(Table());
    return RelationsDevoirServiceTrouver(devoir, service) ? C().PeriodePrincipale : 0;
}

bool PourChaqueDevoirDuService(RappelRelationDevoirService rappel, void* donnees, bool avecSousServices, bool avecRattaches,
                               bool chaqueLien, bool sauterClotures, bool dansPeriode, const LongSet* professeurs) {
    std::unique_ptr<std::set<uint32_t>> cree;
    // The set is created just by the outermost walk that needs it; a nested one leaves cree empty
    // and so does not clear Visites.
    if (!chaqueLien && !Visites) {
        cree = std::make_unique<std::set<uint32_t>>();
        Visites = cree.get();
    }
    ++Profondeur;
    TTableStockage* services = UniteServices().Table();
    TPositionSauvee positionServices(services);
    const bool resultat = Marcher(NumeroCourant(UniteServices()), rappel, donnees, avecSousServices, avecRattaches, chaqueLien,
                                  sauterClotures, dansPeriode, professeurs);
    --Profondeur;
    // The set dies with this call, so the shared pointer must not outlive it.
    if (cree) Visites = nullptr;
    return resultat;
}

bool ServiceADevoirsDansPeriode() {
    return ADevoirsDansPeriode(NumeroCourant(UniteServices()), NumeroCourant(UnitePeriodes()));
}

// The arguments come in the opposite order to those of ADevoirsDansPeriode.
bool ServiceADevoirsDansPeriodeDonnee(uint32_t periode, uint32_t service) { return ADevoirsDansPeriode(service, periode); }

bool PeriodeUtiliseeParRelationsDevoirService(uint32_t periode) {
    // Without this test, 0 would match the links that have no second period.
    return periode != 0 &&
           ParcourirNumeros(Table(), [periode] { return C().PeriodePrincipale == periode || C().PeriodeSecondaire == periode; });
}

uint32_t EtatModificationDevoir(uint32_t devoir) {
    uint32_t etat = DevoirsRelations.Verrouille && DevoirsRelations.Verrouille(devoir) ? 1 : 0;
    const bool ferme = ParcourirDe(kIndexDevoir, devoir, 0, [] {
        const RelationDevoirService& r = C();
        return TesterClotureNotesPeriodeService(r.PeriodePrincipale, r.Service) ||
               (r.PeriodeSecondaire && TesterClotureNotesPeriodeService(r.PeriodeSecondaire, r.Service));
    });
    // A locked test with a closed link gives 1 | 2 = 3; a test neither locked nor closed gives 0
    // and is modifiable.
    return etat | (ferme ? 2 : 0);
}

bool DevoirModifiable(uint32_t devoir) { return EtatModificationDevoir(devoir) == 0; }

bool ServiceADevoirs() {
    // Stops at the first test, sub-services included and attached services left out. Asking for
    // each link avoids building a set of tests.
    return PourChaqueDevoirDuService([](void*) { return true; }, nullptr, true, false, true, false, false, nullptr);
}

bool PeutChangerPeriodeActiveService() {
    const uint32_t service = NumeroCourant(UniteServices()), periode = NumeroCourant(UnitePeriodes());
    if (TesterClotureNotesOuAppreciationsPeriodeService(periode, service)) return false;
    Service s{};
    if (!LireService(service, s)) return false;
    // An inactive link, found exactly: a missing one blocks nothing.
    const auto inactif = [periode](uint32_t sv) {
        TTableStockage* t = UniteRelationsPeriodeService().Table();
        if (!t) return false;
        TPositionSauvee position(t);
        return ChercherRelationPeriodeService(periode, sv) && !RelationPeriodeServiceCourante().PeriodeActive;
    };
    uint32_t pere = 0;
    SurEnregistrement(UniteServices(), service, [&] { pere = ServiceDonnerPere(); });
    // A service that is not principal follows its parent: if the parent's link for the period is
    // inactive, the change is refused.
    if (!s.Principal && pere && inactif(pere)) return false;
    const std::vector<uint32_t> sous = Collecter(service, ServiceParcourirSousServices);
    // A group is judged by the tests of its sub-services, another service by its own tests and
    // those of the principal services attached to it.
    if (s.Groupe) {
        for (uint32_t ss : sous)
            if (ADevoirsDansPeriode(ss, periode)) return false;
    } else {
        if (ADevoirsDansPeriode(service, periode)) return false;
        for (uint32_t r : Collecter(service, ServiceParcourirRattaches)) {
            Service rs{};
            if (LireService(r, rs) && rs.Principal && ADevoirsDansPeriode(r, periode)) return false;
        }
    }
    // An inactive group without class is refused when one of its sub-services is attached to a
    // service that is itself inactive for the period.
    if (s.Groupe && !s.Classe && inactif(service)) {
        for (uint32_t ss : sous) {
            uint32_t rattache = 0;
            SurEnregistrement(UniteServices(), ss, [&] {
                // ServiceEstRattache reports an Ident, while the link search wants a record
                // number, hence the conversion. If there is no attachment, rattache stays 0 and
                // nothing is blocked.
                uint32_t ident = 0;
                if (ServiceEstRattache(&ident) && Services.NumeroParIdent) rattache = Services.NumeroParIdent(ident);
            });
            if (rattache && inactif(rattache)) return false;
        }
    }
    return true;
}

void InitialiserRelationsDevoirService() {
    Unite = std::make_unique<TUniteTable>(DescriptionRelationsDevoirService());
    Unite->Initialiser();
    InscrireUniteTable(".RDS", *Unite);
    // The tests unit is looked up by tag at each use, so it may be registered later or be absent.
    // This overload does not fill the tag, which is set by hand.
    Devoirs = VoisineDeUnite(std::function<TUniteTable*()>([] { return UniteParTag(".DEV"); }));
    Devoirs.Tag = ".DEV";
    // This form reads the unit's tag at once, so the services and periods units must already
    // exist.
    Services = VoisineDeUnite(UniteServices);
    Periodes = VoisineDeUnite(UnitePeriodes);
    Profondeur = 0;
    Visites = nullptr;
}

void FinaliserRelationsDevoirService() {
    // Unregistered while it still exists, so the catalogue does not keep a reference to a
    // destroyed unit.
    DesinscrireUniteTable(*Unite);
    Unite.reset();
    DevoirsRelations = {};
}

} // namespace tvl
