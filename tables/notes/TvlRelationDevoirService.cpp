/*
 * Links each test to the services it counts for, with a main and an optional second period per
 * link, and answers what the rest of the program asks through those links: which tests a service
 * has, whether a test may be changed, and how many marks a pupil has. Most functions work on the
 * current link, so a search or a walk comes first and the change or reading follows. Walks of a
 * service's tests go down through its sub-services and attached services, sharing a set of tests
 * already passed. Marks, dates and test details come through the hooks in NotesDonnees. Reading a
 * teacher's file merges its links with the base's instead of adding them, and two repair passes
 * put loaded links back in order.
 */
#include "tables/notes/TvlRelationDevoirService.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "foundation/ComparateursCles.h"
#include "objectdb/Traduction.h"
#include "recordstore/Commandes.h"
#include "recordstore/ControlesPourDonnees.h"
#include "tables/CatalogueTables.h"
#include "tables/services/CrochetsServices.h"
#include "tables/NotesPourDonnees.h"
#include "tables/Referentiels.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/services/ServicesParcours.h"
#include "tables/ShortString.h"
#include "tables/structure/TvlClasses.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/services/TvlMatieres.h"
#include "tables/structure/TvlPeriodes.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/personnes/TvlRelationGroupeEleve.h"
#include "tables/structure/TvlRelationPeriodeClasse.h"
#include "tables/services/TvlRelationPeriodeService.h"
#include "tables/services/TvlService.h"
#include "tables/services/TvlSousMatiere.h"
#include "foundation/ValeursNotes.h"

namespace tvl {

namespace {

// Index 2 finds a test's links, index 3 a service's links, and indexes 4 and 5 a service's links
// by main and by second period.
constexpr uint32_t kIndexDevoir = 2, kIndexServiceRelationDevoirService = 3, kIndexPrincipale = 4, kIndexSecondaire = 5;
constexpr uint32_t kTailleDisqueRelationDevoirService = 20;
constexpr int kNumeroTableRelationDevoirService = 46;

std::unique_ptr<TUniteTable> UniteRelationDevoirService;
TableVoisine DevoirsRelationDevoirService, ServicesRelationDevoirService, PeriodesRelationDevoirService;

// The walk of a service's tests: its depth, and the tests already passed when each is passed once.
int Profondeur = 0;
// Set only during a walk that passes each test once. The outermost such walk owns the set, and
// walks started inside it share it.
std::set<uint32_t>* Visites = nullptr;

TTableStockage* TableRelationDevoirService() { return UniteRelationDevoirService ? UniteRelationDevoirService->Table() : nullptr; }
RelationDevoirService& C_RelationDevoirService() { return Courant<RelationDevoirService>(*UniteRelationDevoirService); }
TUniteTable* UniteDevoirsRelationDevoirService() { return UniteParTag(".DEV"); }

// Copies the service into r, so the caller can go on reading it after the services cursor has
// moved. False when the service cannot be reached.
bool LireServiceRelationDevoirService(uint32_t service, Service& r) {
    return SurEnregistrement(UniteServices(), service, [&] { r = ServiceCourant(); });
}

// The numbers are gathered before anything is done with them, so callers can recurse or move the
// services cursor freely while going through the list.
std::vector<uint32_t> Collecter(uint32_t service, bool (*parcourir)(RappelService, void*)) {
    return ServicesParcourus(service, parcourir);
}

bool DecoderCommunRelationDevoirService(const uint8_t* d, RelationDevoirService& r) {
    r.Ident = LireU32(d);
    r.Devoir = NumeroDepuisIdentLu(DevoirsRelationDevoirService, LireU32(d + 4));
    r.Service = NumeroDepuisIdentLu(ServicesRelationDevoirService, LireU32(d + 8));
    r.PeriodePrincipale = NumeroDepuisIdentLu(PeriodesRelationDevoirService, LireU32(d + 12));
    return true;
}

// The 16-byte layout ends after the main period, so the second one is set to 0 here instead of
// reading past the record.
bool Decoder2RelationDevoirService(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<RelationDevoirService*>(m);
    DecoderCommunRelationDevoirService(d, r);
    r.PeriodeSecondaire = 0;
    return true;
}

bool DecoderRelationDevoirService(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<RelationDevoirService*>(m);
    DecoderCommunRelationDevoirService(d, r);
    r.PeriodeSecondaire = NumeroDepuisIdentLu(PeriodesRelationDevoirService, LireU32(d + 16));
    return true;
}

// Writes the 20-byte layout, with test, service and both periods as idents. The offsets must match
// those of DecoderRelationDevoirService.
void CoderRelationDevoirService(const void* m, uint8_t* d, const DescriptionTable&) {
    const auto& r = *static_cast<const RelationDevoirService*>(m);
    EcrireU32(r.Ident, d);
    EcrireU32(IdentPourDisque(DevoirsRelationDevoirService, r.Devoir), d + 4);
    EcrireU32(IdentPourDisque(ServicesRelationDevoirService, r.Service), d + 8);
    EcrireU32(IdentPourDisque(PeriodesRelationDevoirService, r.PeriodePrincipale), d + 12);
    EcrireU32(IdentPourDisque(PeriodesRelationDevoirService, r.PeriodeSecondaire), d + 16);
}

// A fresh record starts with period 1 as its main period, until the creator gives another.
void InitialiserChampsRelationDevoirService(void* m) { static_cast<RelationDevoirService*>(m)->PeriodePrincipale = 1; }

void DefinirIndexRelationDevoirService(TTableStockage* t) {
    const auto& b = EnregistrementCourant<RelationDevoirService>(t);
    // Each index has two key parts read straight from the current record. Only their fields and
    // uniqueness differ.
    const auto deux = [&](uint32_t index, const uint32_t* a, const uint32_t* c, bool unique) {
        StockageDefinirIndex(t, index, 2, unique);
        StockageDefinirPartieCle(t, index, 1, a, 4, ComparerCardinal);
        StockageDefinirPartieCle(t, index, 2, c, 4, ComparerCardinal);
    };
    // The unique pair means one link at most between a test and a service. The period indexes
    // cannot be unique, since a service has many tests in the same period.
    deux(kIndexDevoir, &b.Devoir, &b.Service, true);
    deux(kIndexServiceRelationDevoirService, &b.Service, &b.Devoir, false);
    deux(kIndexPrincipale, &b.Service, &b.PeriodePrincipale, false);
    deux(kIndexSecondaire, &b.Service, &b.PeriodeSecondaire, false);
}

// Walks the links sharing the key of one index. The value b counts only for the two period
// indexes, and the others take 0. The walk ends when the action answers true, and that true is
// returned to the caller.
template <class Action>
bool ParcourirDeRelationDevoirService(uint32_t index, uint32_t a, uint32_t b, Action action) {
    if (!TableRelationDevoirService()) return false;
    RelationDevoirService& k = C_RelationDevoirService();
    // The fields are all cleared first, so the parts that are not given hold the lowest value and
    // the walk starts at the first matching link. For service 12 on index 3 the key is (12, 0),
    // before (12, 4) and (12, 9).
    k.Devoir = k.Service = k.PeriodePrincipale = k.PeriodeSecondaire = 0;
    switch (index) {
    case kIndexDevoir: k.Devoir = a; break;
    case kIndexServiceRelationDevoirService: k.Service = a; break;
    case kIndexPrincipale: k.Service = a, k.PeriodePrincipale = b; break;
    case kIndexSecondaire: k.Service = a, k.PeriodeSecondaire = b; break;
    default: break;
    }
    // Checked against the record reached at each step, so the walk stops at the first link outside
    // the key instead of running to the end of the index.
    const auto garder = [&] {
        switch (index) {
        case kIndexDevoir: return C_RelationDevoirService().Devoir == a;
        case kIndexServiceRelationDevoirService: return C_RelationDevoirService().Service == a;
        case kIndexPrincipale: return C_RelationDevoirService().Service == a && C_RelationDevoirService().PeriodePrincipale == b;
        case kIndexSecondaire: return C_RelationDevoirService().Service == a && C_RelationDevoirService().PeriodeSecondaire == b;
        default: return false;
        }
    };
    return ParcourirIndex(TableRelationDevoirService(), index, true, false, garder, [] { return true; }, action);
}

// Value 0 stands for no teacher and is refused before the search, so a service without a teacher
// does not match.
bool DansEnsemble(const LongSet* ensemble, uint32_t valeur) {
    uint32_t position = 0;
    return valeur != 0 && LongSetChercherSansTri(valeur, *ensemble, position);
}

bool ProfesseurRetenu(uint32_t service, const Service& s, const LongSet* professeurs) {
    // A missing or empty set means no filter on teachers.
    if (!professeurs || professeurs->Nombre == 0) return true;
    // A main service is also kept for its other teacher, whereas a sub-service is judged on its
    // own teacher alone at this step.
    const auto retenu = [&](uint32_t sv, const Service& r) {
        if (DansEnsemble(professeurs, r.Professeur)) return true;
        if (!r.Principal) return false;
        uint32_t autre = 0;
        SurEnregistrement(UniteServices(), sv, [&] { autre = ServiceDonnerAutreProfesseur(); });
        return DansEnsemble(professeurs, autre);
    };
    if (retenu(service, s)) return true;
    // A sub-service refused for itself is still kept when its parent would be, by the parent's
    // teacher or, for a main parent, its other teacher.
    if (s.Principal) return false;
    uint32_t pere = 0;
    SurEnregistrement(UniteServices(), service, [&] { pere = ServiceDonnerPere(); });
    Service p{};
    return pere && LireServiceRelationDevoirService(pere, p) && retenu(pere, p);
}

// With `periodes`, only the tests in its selection for the service's class.
bool Marcher(uint32_t service, RappelRelationDevoirService rappel, void* donnees, bool avecSous, bool avecRattaches,
             bool chaqueLien, bool sauterClotures, const EtatAffichagePeriodes* periodes, const LongSet* professeurs) {
    Service s{};
    if (!LireServiceRelationDevoirService(service, s)) return false;
    // The recursion keeps the same options, so filters and the once-only rule hold at every level
    // below.
    const auto encore = [&](uint32_t autre) {
        return Marcher(autre, rappel, donnees, avecSous, avecRattaches, chaqueLien, sauterClotures, periodes, professeurs);
    };
    bool arret = false;
    if (ProfesseurRetenu(service, s, professeurs)) {
        TUniteTable* devoirs = UniteDevoirsRelationDevoirService();
        TTableStockage* tableDevoirs = devoirs ? devoirs->Table() : nullptr;
        arret = ParcourirDeRelationDevoirService(kIndexServiceRelationDevoirService, service, 0, [&] {
            // The link is copied because the tests below can move the links cursor.
            const RelationDevoirService lien = C_RelationDevoirService();
            std::optional<TPositionSauvee> position;
            if (tableDevoirs) {
                position.emplace(tableDevoirs);
                // The period test below receives no test number, so the tests cursor must already
                // be on the link's test.
                StockageAllerAuRecord(tableDevoirs, lien.Devoir);
            }
            if (periodes && !TesterDevoirDansPeriodeSelectionnee(*periodes, &s.Classe)) return false;
            // One closed period is enough to skip the link: a main period still open does not save
            // it when the second is closed.
            if (sauterClotures && (TesterClotureNotesPeriodeClasse(lien.PeriodePrincipale, s.Classe) ||
                                   (lien.PeriodeSecondaire && TesterClotureNotesPeriodeClasse(lien.PeriodeSecondaire, s.Classe))))
                return false;
            if (NotesDonnees.Exclu && NotesDonnees.Exclu(lien.Devoir)) return false;
            // Last of the filters on purpose: a test is marked as passed only once a link of it is
            // accepted. If test 30 is refused through service 5 because its period is closed, it
            // can still be passed through service 6. Marking it earlier would lose it.
            if (!chaqueLien && !Visites->insert(lien.Devoir).second) return false;
            return rappel(donnees);
        });
    }
    // A group service without a class: its own tests count for its pupils of every class, then each
    // of its sub-services is walked.
    if (!arret && !s.Classe) {
        // These sub-services are walked whatever avecSous says, and the attached services are not
        // looked at on this path.
        for (uint32_t sous : Collecter(service, ServiceParcourirSousServices))
            if (encore(sous)) return true;
        return false;
    }
    // Only a main service leads further down. A sub-service ends with its own tests.
    if (arret || !s.Principal) return arret;
    if (avecSous)
        for (uint32_t sous : Collecter(service, ServiceParcourirSousServices))
            if (encore(sous)) return true;
    if (avecRattaches)
        for (uint32_t rattache : Collecter(service, ServiceParcourirRattaches))
            if (encore(rattache)) return true;
    return false;
}

// A service with a class is judged on its own links, by main then second period, and if it is a
// main one on its sub-services too. A service without a class is judged on its sub-services alone.
bool ADevoirsDansPeriode(uint32_t service, uint32_t periode) {
    Service s{};
    if (!LireServiceRelationDevoirService(service, s)) return false;
    if (s.Classe) {
        // The first link met answers the question, so the walk stops there.
        const auto un = [] { return true; };
        if (ParcourirDeRelationDevoirService(kIndexPrincipale, service, periode, un) || ParcourirDeRelationDevoirService(kIndexSecondaire, service, periode, un))
            return true;
        if (!s.Principal) return false;
    }
    for (uint32_t sous : Collecter(service, ServiceParcourirSousServices))
        if (ADevoirsDansPeriode(sous, periode)) return true;
    return false;
}

uint32_t DevoirCourant() {
    TUniteTable* devoirs = UniteDevoirsRelationDevoirService();
    return devoirs ? NumeroCourant(*devoirs) : 0;
}

uint8_t GenrePeriodeDeRelationDevoirService(uint32_t periode) { return periode ? GenreDuMot(GenrePeriode(periode)) : 0; }

uint32_t ClasseDe(uint32_t service) {
    Service s{};
    return LireServiceRelationDevoirService(service, s) ? s.Classe : 0;
}

// The test falls in the selection for the class (for any class with 0); the tests cursor kept.
bool DevoirDansPeriodeAffichee(const EtatAffichagePeriodes& periodes, uint32_t devoir, uint32_t classe) {
    TUniteTable* devoirs = UniteDevoirsRelationDevoirService();
    std::optional<TPositionSauvee> position;
    if (devoirs && devoirs->Table()) {
        position.emplace(devoirs->Table());
        StockageAllerAuRecord(devoirs->Table(), devoir);
    }
    // Class 0 becomes a null pointer, which is how the selection is asked without a class.
    return TesterDevoirDansPeriodeSelectionnee(periodes, classe ? &classe : nullptr);
}

// The pupil's class on the day; 0 when none is known.
uint32_t ClasseEleveALaDate(uint32_t eleve, double date) {
    // The interval begins and ends on the same day. If several classes come back, the first one is
    // taken.
    const std::vector<uint32_t> classes = ClassesDeLEleveEntreDates(eleve, date, date);
    return classes.empty() ? 0 : classes.front();
}

// The pupil belongs on the day to the service's group (for a service with a group), else to its
// class. Without the memberships to ask, he is taken to belong: nothing is removed on a guess.
bool EleveDuServiceALaDate(uint32_t eleve, uint32_t service, double date) {
    Service s{};
    if (!LireServiceRelationDevoirService(service, s)) return false;
    // The group decides whenever there is one, even if the service also names a class.
    if (s.Groupe) {
        bool dedans = false;
        SurEnregistrement(UniteEleves(), eleve, [&] { dedans = EleveEstDansGroupeALaDate(s.Groupe, date); });
        return dedans;
    }
    if (!UniteRelationsClasseEleve().Table()) return true;
    const std::vector<uint32_t> classes = ClassesDeLEleveEntreDates(eleve, date, date);
    return std::find(classes.begin(), classes.end(), s.Classe) != classes.end();
}

// The services under a group service: its sub-services and the class-and-group services naming it
// as parent.
std::vector<uint32_t> ServicesDeClasseSous(uint32_t service) {
    std::vector<uint32_t> liste = Collecter(service, ServiceParcourirSousServices);
    Service g{};
    if (!LireServiceRelationDevoirService(service, g) || !g.Groupe) return liste;
    ParcourirNumeros(UniteServices().Table(), [&] {
        const Service& r = ServiceCourant();
        // Pere holds the parent's ident and not its record number, hence the comparison with
        // g.Ident.
        if (r.Principal && r.Classe && r.Groupe == g.Groupe && r.Pere == g.Ident) liste.push_back(NumeroCourant(UniteServices()));
        return false;
    });
    return liste;
}

// Every main and secondary period of the test's links is active for the service; none: False.
bool PeriodesDevoirActives(uint32_t devoir, uint32_t service) {
    // A set, so a period shared by several links of the test is checked once.
    std::set<uint32_t> periodes;
    {
        TPositionSauvee position(TableRelationDevoirService());
        ParcourirDeRelationDevoirService(kIndexDevoir, devoir, 0, [&] {
            if (C_RelationDevoirService().PeriodePrincipale) periodes.insert(C_RelationDevoirService().PeriodePrincipale);
            if (C_RelationDevoirService().PeriodeSecondaire) periodes.insert(C_RelationDevoirService().PeriodeSecondaire);
            return false;
        });
    }
    if (periodes.empty()) return false;
    for (uint32_t p : periodes)
        if (!ServiceActifPourPeriodeDe(service, p)) return false;
    return true;
}

// Period 0 counts as not closed, so callers can pass a missing second period without testing it
// first.
bool FermeePour(uint32_t periode, uint32_t service) { return periode && TesterClotureNotesPeriodeService(periode, service); }

// A link of a teacher's file: the base's link of the test and service takes the file's values when
// its periods are open and the teacher changed the test; a new link is made only in open periods.
void FusionnerLuRelationDevoirService(RelationDevoirService lu, uint32_t identFichier) {
    // The file is read while the screens show a period: its tests move as that period says.
    const EtatAffichagePeriodes& periode = AffichagePeriodes;
    const auto correspondre = [identFichier](uint32_t ident) {
        FichierBaseDonnees.AjouterCorrespondanceIdent(kNumeroTableRelationDevoirService, identFichier, ident);
    };
    // Tells whether the teacher changed this test in the file. It decides between overwriting,
    // creating and only moving links below.
    const bool modifie = NotesDonnees.ModifieDansFichierProfesseur(lu.Devoir);
    if (RelationsDevoirServiceTrouver(lu.Devoir, lu.Service)) {
        // Copied while the link found is still current, because the steps below search again and
        // may change it.
        const RelationDevoirService base = C_RelationDevoirService();
        if (!FermeePour(base.PeriodePrincipale, base.Service) && !FermeePour(base.PeriodeSecondaire, base.Service) && modifie) {
            RelationDevoirService image = lu;
            // The file's periods are taken, but the link keeps the base's ident and file key, and
            // its service is chosen with the base's present one in view.
            image.Service = ServicePourDevoirTransfere(periode, lu.Service, base.Service);
            image.CleFichier = base.CleFichier;
            image.Ident = base.Ident;
            // Choosing the service may have moved the cursor, and the modification acts on the
            // current link, so the base's link is found again first.
            if (RelationsDevoirServiceTrouver(base.Devoir, base.Service)) ModifierRelationDevoirService(image);
        }
        // The idents are matched even when nothing was changed, so that the file's link is known
        // to stand for the base's.
        correspondre(base.Ident);
        return;
    }
    // The 0 says that there is no earlier service to keep.
    lu.Service = ServicePourDevoirTransfere(periode, lu.Service, 0);
    const uint32_t classe = ClasseDe(lu.Service);
    uint32_t position = 0;
    // For a class listed for realignment, the main period is converted to the class's own kind of
    // period before its closure is tested. The date passed is 0.
    if (classe && LongSetChercherSansTri(classe, ClassesARealigner, position))
        ConvertirPeriodeVersGenre(lu.PeriodePrincipale, LireGenreNotationClasse(classe), 0);
    // A link keeps only open periods. With main 3 closed and second 5 open it becomes main 5,
    // second 0. With both closed it is dropped, and with only the second closed it just loses that
    // one.
    if (FermeePour(lu.PeriodePrincipale, lu.Service)) {
        if (!lu.PeriodeSecondaire || FermeePour(lu.PeriodeSecondaire, lu.Service)) return;
        lu.PeriodePrincipale = lu.PeriodeSecondaire;
        lu.PeriodeSecondaire = 0;
    } else if (FermeePour(lu.PeriodeSecondaire, lu.Service)) {
        lu.PeriodeSecondaire = 0;
    }
    // A test the teacher left alone still gets its link when the base knows no service for it.
    if (modifie || ServiceDuDevoirDonne(lu.Devoir) == 0) {
        if (CreerRelationDevoirService(lu.Devoir, lu.Service, lu.PeriodePrincipale, lu.PeriodeSecondaire)) correspondre(C_RelationDevoirService().Ident);
        return;
    }
    // Here the test already has a service and was not changed, so no link is created: the test is
    // moved to the new service, provided neither period is closed for its present one.
    const uint32_t propre = NotesDonnees.ServiceDuDevoir(lu.Devoir);
    if (!FermeePour(lu.PeriodePrincipale, propre) && !FermeePour(lu.PeriodeSecondaire, propre)) ChangerServiceDevoir(periode, lu.Devoir, lu.Service);
}

void InsererLuRelationDevoirService(void* m, uint32_t identFichier) {
    RelationDevoirService lu = *static_cast<const RelationDevoirService*>(m);
    // A link of a teacher's file known by its second period only counts in it.
    if (ModeTransfert && lu.PeriodePrincipale == 0 && lu.PeriodeSecondaire != 0) std::swap(lu.PeriodePrincipale, lu.PeriodeSecondaire);
    // A link needs its test, its service and a main period. After the swap above, a main period of
    // 0 means that there was no period at all.
    if (lu.Devoir == 0 || lu.Service == 0 || lu.PeriodePrincipale == 0) return;
    if (ModeTransfert) return FusionnerLuRelationDevoirService(lu, identFichier);
    // An ordinary load stores the record as read, without the existence checks of
    // CreerRelationDevoirService.
    std::memcpy(UniteRelationDevoirService->Tampon(), &lu, sizeof lu);
    StockageAjouterRecord(TableRelationDevoirService());
}

bool ServiceExiste(uint32_t service) { return EnregistrementExiste(UniteServices(), service); }
bool PeriodeExisteEncore(uint32_t periode) { return EnregistrementExiste(UnitePeriodes(), periode); }

} // namespace

DescriptionTable DescriptionRelationsDevoirService() {
    DescriptionTable d;
    DecrireEnregistrement<RelationDevoirService>(d);
    d.Tag = ".RDS";
    d.NumeroTable = kNumeroTableRelationDevoirService;
    d.EmplacementCompteur = 43;
    d.OctetCommande = 0x35;
    d.TailleDisque = kTailleDisqueRelationDevoirService;
    // Two layouts can be read: 16 bytes without the second period and 20 bytes with it. Writing
    // uses the 20-byte one.
    d.Dispositions = {{{0, 0, 0, 0}, 16, Decoder2RelationDevoirService, false}, {{3, 0, 0, 0}, kTailleDisqueRelationDevoirService, DecoderRelationDevoirService}};
    d.Coder = CoderRelationDevoirService;
    d.InitialiserChamps = InitialiserChampsRelationDevoirService;
    d.NombreIndex = 6;
    d.DefinirIndex = DefinirIndexRelationDevoirService;
    d.CreerParDefaut = CreerRelationsDevoirServiceParDefaut;
    d.InsererLu = InsererLuRelationDevoirService;
    return d;
}

void CreerRelationsDevoirServiceParDefaut() {}
TVL_DEFINIR_UNITE(RelationDevoirService, RelationsDevoirService, RelationDevoirServiceCourante, *UniteRelationDevoirService)

bool CreerRelationDevoirService(uint32_t devoir, uint32_t service, uint32_t principale, uint32_t secondaire) {
    if (!TableRelationDevoirService()) return false;
    UniteRelationDevoirService->AjusterDernierIdent();
    RelationDevoirService r;
    RelationsDevoirServiceInitialiserEnregistrement(r);
    r.Devoir = devoir;
    r.Service = service;
    r.PeriodePrincipale = principale;
    // An unknown second period is dropped to 0 and the link is still made, while an unknown test,
    // service or main period refuses the whole creation below.
    r.PeriodeSecondaire = PeriodeExisteEncore(secondaire) ? secondaire : 0;
    return UniteRelationDevoirService->Creer(&r, CM_CREER_RELATION_DEVOIR_SERVICE, [&] {
        return DevoirsRelationDevoirService.Existe(devoir) && ServiceExiste(service) && PeriodeExisteEncore(principale);
    });
}

// Replaces the current link's values as a whole, so the caller must have found the right link just
// before.
bool ModifierRelationDevoirService(const RelationDevoirService& r) {
    return UniteRelationDevoirService->Modifier(&r, CM_MODIFIER_RELATION_DEVOIR_SERVICE);
}
// The main period cannot be cleared: 0 or a period that no longer exists is refused and the link
// stays as it was.
bool ModifierPeriodePrincipaleRelationDevoirService(uint32_t periode) {
    if (!PeriodeExisteEncore(periode)) return false;
    return UniteRelationDevoirService->ModifierChamp(CM_MODIFIER_PERIODE_PRINCIPALE_RELATION_DEVOIR_SERVICE,
                                offsetof(RelationDevoirService, PeriodePrincipale), &periode, 4);
}
bool ModifierPeriodeSecondaireRelationDevoirService(uint32_t periode) {
    // Unlike the main period, 0 is accepted here and removes the second period.
    if (periode != 0 && !PeriodeExisteEncore(periode)) return false;
    return UniteRelationDevoirService->ModifierChamp(CM_MODIFIER_PERIODE_SECONDAIRE_RELATION_DEVOIR_SERVICE,
                                offsetof(RelationDevoirService, PeriodeSecondaire), &periode, 4);
}
bool ModifierServiceRelationDevoirService(uint32_t service) {
    if (!ServiceExiste(service)) return false;
    return UniteRelationDevoirService->ModifierChamp(CM_MODIFIER_NUMERO_SERVICE_RELATION_DEVOIR_SERVICE, offsetof(RelationDevoirService, Service),
                                &service, 4);
}

// The answer is false on every path, so it can serve as a walk's callback without stopping the
// walk. If the new main period is already the second one, the second is cleared first: main 2,
// second 4, given 4, becomes main 4, second 0.
bool AffecterPeriodePrincipaleRelationDevoirService(uint32_t periode) {
    if (C_RelationDevoirService().PeriodeSecondaire == periode) ModifierPeriodeSecondaireRelationDevoirService(0);
    ModifierPeriodePrincipaleRelationDevoirService(periode);
    return false;
}

// Refuses a period that is already the main one, with a message to the user, so the two periods of
// a link stay different. Here too false only means go on.
bool AffecterPeriodeSecondaireRelationDevoirService(uint32_t periode) {
    if (periode == C_RelationDevoirService().PeriodePrincipale) {
        ControlesDonnees.MessageAvecBoutons(TraduireCle("EcnDevoirPeriodeDejaAffecteeALaPeriode1"), kMessageSimple, kBoutonOK);
        return false;
    }
    ModifierPeriodeSecondaireRelationDevoirService(periode);
    return false;
}

void SupprimerRelationDevoirService() { UniteRelationDevoirService->Supprimer(CM_DETRUIRE_RELATION_DEVOIR_SERVICE); }

// Deletes the marks of the service's class for the test before the link itself. For a service
// without a class, or with no hook to delete marks, only the link goes.
void SupprimerRelationDevoirServiceEtNotes() {
    Service s{};
    if (LireServiceRelationDevoirService(C_RelationDevoirService().Service, s) && s.Classe && NotesDonnees.SupprimerNotesDevoirPourClasse) {
        // The record number is kept because the marks' deletion is outside code that may move the
        // links cursor. Without the return to it, another link could be deleted.
        const uint32_t numero = StockageNumeroRecordCourant(TableRelationDevoirService());
        NotesDonnees.SupprimerNotesDevoirPourClasse(C_RelationDevoirService().Devoir, s.Classe);
        StockageAllerAuRecord(TableRelationDevoirService(), numero);
    }
    SupprimerRelationDevoirService();
}

// Does nothing when either period is closed for the service. The false answer lets a walk continue
// whether or not the link was deleted.
bool SupprimerRelationDevoirServiceSiOuverte() {
    const RelationDevoirService r = C_RelationDevoirService();
    if (TesterClotureNotesPeriodeService(r.PeriodePrincipale, r.Service)) return false;
    if (r.PeriodeSecondaire && TesterClotureNotesPeriodeService(r.PeriodeSecondaire, r.Service)) return false;
    SupprimerRelationDevoirServiceEtNotes();
    return false;
}

void RetirerPeriodeDesRelationsDevoirService(uint32_t periode) {
    ParcourirNumeros(TableRelationDevoirService(), [periode] {
        // A link cannot live without its main period, so it goes with its marks. A link using the
        // period only as its second one stays and loses just that.
        if (C_RelationDevoirService().PeriodePrincipale == periode) SupprimerRelationDevoirServiceEtNotes();
        else if (C_RelationDevoirService().PeriodeSecondaire == periode) ModifierPeriodeSecondaireRelationDevoirService(0);
        return false;
    });
}

// Only the links go. The marks are left alone, unlike in SupprimerRelationDevoirServiceEtNotes.
void SupprimerRelationsDevoirServiceDeService(uint32_t service) {
    ParcourirDeRelationDevoirService(kIndexServiceRelationDevoirService, service, 0, [] {
        SupprimerRelationDevoirService();
        return false;
    });
}

// Leaves the link found as the current one, which several callers rely on to read or change it
// straight afterwards.
bool RelationsDevoirServiceTrouver(uint32_t devoir, uint32_t service) {
    if (!TableRelationDevoirService()) return false;
    C_RelationDevoirService().Devoir = devoir;
    C_RelationDevoirService().Service = service;
    return UniteRelationDevoirService->Chercher(kIndexDevoir);
}

// Walks the links of the current test whose service has Genre 0, with the services cursor on the
// link's service during each callback and put back after it.
bool PourChaqueRelationDevoirServiceDuDevoir(RappelRelationDevoirService rappel, void* donnees) {
    TUniteTable* devoirs = UniteDevoirsRelationDevoirService();
    const uint32_t devoir = devoirs ? NumeroCourant(*devoirs) : 0;
    TTableStockage* services = UniteServices().Table();
    return ParcourirDeRelationDevoirService(kIndexDevoir, devoir, 0, [&] {
        Service s{};
        if (!LireServiceRelationDevoirService(C_RelationDevoirService().Service, s) || s.Genre != 0) return false;
        TPositionSauvee position(services);
        StockageAllerAuRecord(services, C_RelationDevoirService().Service);
        return rappel(donnees);
    });
}

uint32_t CompterRelationsDevoirServiceDuDevoir() {
    return CompterParcours([](RappelRelationDevoirService r, void* d) { return PourChaqueRelationDevoirServiceDuDevoir(r, d); });
}

bool RelationsDevoirServiceParcourir(RappelRelationDevoirService rappel, void* donnees) {
    return ParcourirNumeros(TableRelationDevoirService(), [&] { return rappel(donnees); });
}

bool DevoirAServiceOrdinaire() { return CompterRelationsDevoirServiceDuDevoir() > 0; }

uint32_t PeriodePrincipaleDevoirService(uint32_t devoir, uint32_t service) {
    if (!TableRelationDevoirService()) return 0;
    // The cursor is restored, so a caller in the middle of a walk can ask without losing its
    // place. The answer is 0 when there is no such link.
    TPositionSauvee position(TableRelationDevoirService());
    return RelationsDevoirServiceTrouver(devoir, service) ? C_RelationDevoirService().PeriodePrincipale : 0;
}

bool PourChaqueDevoirDuService(RappelRelationDevoirService rappel, void* donnees, bool avecSousServices, bool avecRattaches,
                               bool chaqueLien, bool sauterClotures, const EtatAffichagePeriodes* periodes, const LongSet* professeurs) {
    std::unique_ptr<std::set<uint32_t>> cree;
    // A set is made only when none is in use, so a walk started from another walk's callback
    // shares the outer one's and passes over tests already seen there.
    if (!chaqueLien && !Visites) {
        cree = std::make_unique<std::set<uint32_t>>();
        Visites = cree.get();
    }
    ++Profondeur;
    TTableStockage* services = UniteServices().Table();
    TPositionSauvee positionServices(services);
    // The walk starts from the current service. The services cursor moves on the way and is put
    // back when the function returns.
    const bool resultat = Marcher(NumeroCourant(UniteServices()), rappel, donnees, avecSousServices, avecRattaches, chaqueLien,
                                  sauterClotures, periodes, professeurs);
    --Profondeur;
    // Only the call that made the set clears the pointer. A nested call must leave it for the
    // outer walk.
    if (cree) Visites = nullptr;
    return resultat;
}

bool ServiceADevoirsDansPeriode() {
    return ADevoirsDansPeriode(NumeroCourant(UniteServices()), NumeroCourant(UnitePeriodes()));
}

// The parameters come in the opposite order to ADevoirsDansPeriode: the period first here, the
// service first there.
bool ServiceADevoirsDansPeriodeDonnee(uint32_t periode, uint32_t service) { return ADevoirsDansPeriode(service, periode); }

// True as soon as one link uses the period, as its main or its second one. Period 0 is refused
// because it would match the links without a second period.
bool PeriodeUtiliseeParRelationsDevoirService(uint32_t periode) {
    return periode != 0 &&
           ParcourirNumeros(TableRelationDevoirService(), [periode] { return C_RelationDevoirService().PeriodePrincipale == periode || C_RelationDevoirService().PeriodeSecondaire == periode; });
}

uint32_t EtatModificationDevoir(uint32_t devoir) { return EtatModificationDevoirPourClasse(devoir, 0); }

// The result is a pair of bits: 1 when the test is locked, 2 when a period of a link is closed for
// its service. A locked test in a closed period gives 3, and 0 means it may be changed. Class 0
// looks at all the links.
uint32_t EtatModificationDevoirPourClasse(uint32_t devoir, uint32_t classe) {
    uint32_t etat = NotesDonnees.Verrouille && NotesDonnees.Verrouille(devoir) ? 1 : 0;
    const bool ferme = ParcourirDeRelationDevoirService(kIndexDevoir, devoir, 0, [classe] {
        const RelationDevoirService& r = C_RelationDevoirService();
        if (classe != 0) {
            // as the marks grid finds a pupil's link: his class's service, or a group's
            Service s{};
            // Skips the services of other classes but keeps a group service without a class, since
            // it can hold pupils of the class asked about.
            if (LireServiceRelationDevoirService(r.Service, s) && s.Classe != classe && !(s.Classe == 0 && s.Groupe != 0)) return false;
        }
        return TesterClotureNotesPeriodeService(r.PeriodePrincipale, r.Service) ||
               (r.PeriodeSecondaire && TesterClotureNotesPeriodeService(r.PeriodeSecondaire, r.Service));
    });
    return etat | (ferme ? 2 : 0);
}

bool DevoirModifiable(uint32_t devoir) { return EtatModificationDevoir(devoir) == 0; }

bool ServiceADevoirs() {
    // Sub-services count and attached services do not. Each link is passed, so no set of seen
    // tests is needed, and the first one ends the walk.
    return PourChaqueDevoirDuService([](void*) { return true; }, nullptr, true, false, true, false, nullptr, nullptr);
}

// Says whether the current service may be switched on or off in the current period. It is refused
// for a closed period, an inactive parent, or tests already placed there.
bool PeutChangerPeriodeActiveService() {
    const uint32_t service = NumeroCourant(UniteServices()), periode = NumeroCourant(UnitePeriodes());
    if (TesterClotureNotesOuAppreciationsPeriodeService(periode, service)) return false;
    Service s{};
    if (!LireServiceRelationDevoirService(service, s)) return false;
    // An inactive link, found exactly: a missing one blocks nothing.
    const auto inactif = [periode](uint32_t sv) {
        TTableStockage* t = UniteRelationsPeriodeService().Table();
        if (!t) return false;
        TPositionSauvee position(t);
        return ChercherRelationPeriodeService(periode, sv) && !RelationPeriodeServiceCourante().PeriodeActive;
    };
    uint32_t pere = 0;
    SurEnregistrement(UniteServices(), service, [&] { pere = ServiceDonnerPere(); });
    // A sub-service cannot change while its parent is inactive in the period.
    if (!s.Principal && pere && inactif(pere)) return false;
    const std::vector<uint32_t> sous = Collecter(service, ServiceParcourirSousServices);
    // For a group service the tests are looked for in its sub-services. Otherwise they are looked
    // for in the service itself, its sub-services included when it is a main one, and in the main
    // services attached to it.
    if (s.Groupe) {
        for (uint32_t ss : sous)
            if (ADevoirsDansPeriode(ss, periode)) return false;
    } else {
        if (ADevoirsDansPeriode(service, periode)) return false;
        for (uint32_t r : Collecter(service, ServiceParcourirRattaches)) {
            Service rs{};
            if (LireServiceRelationDevoirService(r, rs) && rs.Principal && ADevoirsDansPeriode(r, periode)) return false;
        }
    }
    // An inactive group service without a class is also held back when a service to which one of
    // its sub-services is attached is inactive.
    if (s.Groupe && !s.Classe && inactif(service)) {
        for (uint32_t ss : sous) {
            uint32_t rattache = 0;
            SurEnregistrement(UniteServices(), ss, [&] {
                uint32_t ident = 0;
                // The attachment gives an ident, which must be turned into a record number before
                // the period link can be searched.
                if (ServiceEstRattache(&ident) && ServicesRelationDevoirService.NumeroParIdent) rattache = ServicesRelationDevoirService.NumeroParIdent(ident);
            });
            if (rattache && inactif(rattache)) return false;
        }
    }
    return true;
}

// ---- The test's service, moves of tests between services, and the merge of a teacher's file.

uint32_t ServiceDuDevoirDonne(uint32_t devoir) {
    // The test's own service is preferred if a link confirms it. Otherwise the first link to a
    // service of Genre 0 gives the service that carries its links. With no such link the test's
    // own service is returned as it stands, possibly 0.
    if (!TableRelationDevoirService()) return 0;
    TPositionSauvee position(TableRelationDevoirService());
    const uint32_t propre = NotesDonnees.ServiceDuDevoir(devoir);
    if (propre && RelationsDevoirServiceTrouver(devoir, propre)) return propre;
    uint32_t premier = 0;
    ParcourirDeRelationDevoirService(kIndexDevoir, devoir, 0, [&] {
        Service s{};
        if (!LireServiceRelationDevoirService(C_RelationDevoirService().Service, s) || s.Genre != 0) return false;
        premier = ServicePorteurDeLiens(C_RelationDevoirService().Service);
        return true;
    });
    return premier ? premier : propre;
}

uint32_t ServiceDuDevoir() { return ServiceDuDevoirDonne(DevoirCourant()); }

namespace {
// The service of the class among the test's links (0 none); the walk keeps the links' cursor, so
// the link found is sought again to be made current.
uint32_t ServiceDuDevoirDeClasse(uint32_t devoir, uint32_t classe) {
    uint32_t service = 0;
    ParcourirDeRelationDevoirService(kIndexDevoir, devoir, 0, [classe, &service] {
        Service s{};
        if (!LireServiceRelationDevoirService(C_RelationDevoirService().Service, s) || s.Classe != classe) return false;
        service = C_RelationDevoirService().Service;
        return true;
    });
    return service;
}
} // namespace

// On success the class's link of the current test is the current link, for the caller to read.
// Class 0 finds nothing.
bool RelationDevoirServiceDeClasse(uint32_t classe) {
    const uint32_t devoir = DevoirCourant();
    const uint32_t service = classe ? ServiceDuDevoirDeClasse(devoir, classe) : 0;
    return service && RelationsDevoirServiceTrouver(devoir, service);
}

// The pupil's class on the test's date selects the link. On success both cursors are left placed,
// the links on that link and the services on its service.
bool LienDevoirServiceDeLEleve(uint32_t eleve, uint32_t devoir) {
    TTableStockage* services = UniteServices().Table();
    if (!TableRelationDevoirService() || !services || eleve == 0 || devoir == 0) return false;
    const uint32_t classe = LireClasseEleveALaDate(eleve, NotesDonnees.DateDevoir(devoir));
    if (classe == 0) return false;
    const uint32_t service = ServiceDuDevoirDeClasse(devoir, classe);
    return service && RelationsDevoirServiceTrouver(devoir, service) && StockageAllerAuRecord(services, service);
}

// Same search, but the links cursor is put back: only the services cursor keeps the result.
bool ServiceChercherPourEleveEtDevoir(uint32_t eleve, uint32_t devoir) {
    if (!TableRelationDevoirService()) return false;
    TPositionSauvee position(TableRelationDevoirService());
    return LienDevoirServiceDeLEleve(eleve, devoir);
}

bool ChercherRelationPeriodeServiceDuDevoir(uint32_t classe) {
    if (!TableRelationDevoirService()) return false;
    TPositionSauvee position(TableRelationDevoirService());
    // The links cursor is restored on return, while the period's relation found for the link's
    // main period and service stays current in its own table.
    return RelationDevoirServiceDeClasse(classe) && ChercherRelationPeriodeService(C_RelationDevoirService().PeriodePrincipale, C_RelationDevoirService().Service);
}

bool PeriodesDevoirActivesPourService() {
    return PeriodesDevoirActives(DevoirCourant(), NumeroCourant(UniteServices()));
}

bool ServiceADevoirsDansPeriodeCloturee(uint32_t service) {
    return ParcourirNumeros(UnitePeriodes().Table(), [service] {
        const uint32_t periode = NumeroCourant(UnitePeriodes());
        // Free periods are passed over. Closure is tested last, only for periods in which the
        // service has tests.
        return !PeriodeCourante().Libre && ADevoirsDansPeriode(service, periode) &&
               TesterClotureNotesPeriodeService(periode, service);
    });
}

// Moves a test to another service along with its links in the displayed periods. Nothing happens
// if the test is locked or in a closed period, or if one of its periods is not active for the new
// service.
void ChangerServiceDevoir(const EtatAffichagePeriodes& periodes, uint32_t devoir, uint32_t service) {
    if (!TableRelationDevoirService() || !DevoirModifiable(devoir)) return;
    // With ProfesseurConnecte at 2 or more, the test's present service must belong to that
    // teacher.
    if (ProfesseurConnecte >= 2 && !ServiceEstDuProfesseurDe(NotesDonnees.ServiceDuDevoir(devoir), ProfesseurConnecte)) return;
    if (!PeriodesDevoirActives(devoir, service)) return;
    Service nouveau{};
    if (!LireServiceRelationDevoirService(service, nouveau)) return;
    TPositionSauvee position(TableRelationDevoirService());
    // The test's own service changes before the links, and whether or not one of them ends up
    // moving.
    NotesDonnees.ModifierServiceDevoir(devoir, service);
    std::vector<uint32_t> liens;
    ParcourirDeRelationDevoirService(kIndexDevoir, devoir, 0, [&] {
        // The record numbers are gathered before any change: the service is part of the key of the
        // index walked here, so changing it during the walk could make links be missed or met
        // twice.
        liens.push_back(StockageNumeroRecordCourant(TableRelationDevoirService()));
        return false;
    });
    for (uint32_t lien : liens) {
        if (!StockageAllerAuRecord(TableRelationDevoirService(), lien)) continue;
        Service actuel{};
        const uint32_t classe = LireServiceRelationDevoirService(C_RelationDevoirService().Service, actuel) ? actuel.Classe : 0;
        // A link outside the displayed periods keeps its service.
        if (!DevoirDansPeriodeAffichee(periodes, devoir, classe)) continue;
        uint32_t cible = service;
        // A link cannot take a group service directly: it takes the service of its own class under
        // the group. If class 3A's link finds no service for 3A there, it is left as it is.
        if (nouveau.Groupe) {
            cible = 0;
            for (uint32_t sous : ServicesDeClasseSous(service))
                if (ClasseDe(sous) == classe) {
                    cible = sous;
                    break;
                }
        }
        if (cible) ModifierServiceRelationDevoirService(cible);
    }
}

void ChangerServiceDevoirs(const EtatAffichagePeriodes& periodes, const std::vector<uint32_t>& devoirs, uint32_t service) {
    for (uint32_t devoir : devoirs) ChangerServiceDevoir(periodes, devoir, service);
}

// Gives the service that should really carry a transferred test. A service with active
// sub-services in the displayed period does not take tests itself, so one of its sub-services is
// chosen or created. On any failure the service given is returned.
uint32_t ServicePourDevoirTransfere(const EtatAffichagePeriodes& periodes, uint32_t service, uint32_t deja) {
    Service s{};
    if (!LireServiceRelationDevoirService(service, s)) return service;
    uint32_t sousServices = 0;
    SurEnregistrement(UniteServices(), service,
                      [&] { sousServices = s.Principal ? ServiceCompterSousServices(true, periodes.Selection.Periode) : 0; });
    if (sousServices == 0) return service;
    Service d{};
    // If the test is already on a sub-service of this same service, it stays there.
    if (deja && LireServiceRelationDevoirService(deja, d) && !d.Principal && d.Pere == s.Ident) return deja;
    // A sub-service of the sub-subject named as the subject.
    uint32_t sousMatiere = 0;
    SurEnregistrement(UniteMatieres(), s.Matiere, [&] { sousMatiere = SousMatiereTrouverOuCreer(MatiereCourante().Libelle.Texte()); });
    if (!sousMatiere) return service;
    uint32_t resultat = service;
    for (uint32_t sous : ServicesParcourus(service, ServiceParcourirSousServices)) {
        Service r{};
        // The loop does not stop at a match, so with several matching sub-services the last one is
        // taken.
        if (LireServiceRelationDevoirService(sous, r) && r.Matiere == sousMatiere && r.Genre == 0) resultat = sous;
    }
    // Nothing matched, so the sub-service is created, and the new record is read as the current
    // service.
    if (resultat == service && CreerSousService(service, sousMatiere, 256)) resultat = NumeroCourant(UniteServices());
    Service cree{};
    // For a sub-service without a class, the first service of the table with the same sub-subject,
    // group and teacher is taken instead, so that transfers settle on the same one.
    if (resultat != service && LireServiceRelationDevoirService(resultat, cree) && !cree.Classe) {
        ParcourirNumeros(UniteServices().Table(), [&] {
            const Service& r = ServiceCourant();
            if (r.Principal || r.Genre != 0 || r.Matiere != sousMatiere || r.Groupe != cree.Groupe || r.Classe != cree.Classe ||
                r.Professeur != cree.Professeur)
                return false;
            resultat = NumeroCourant(UniteServices());
            return true;
        });
    }
    return resultat;
}

// Converts the current link's periods to another kind, using the test's date to choose the period.
// A period whose kind is 0 is left alone. The answer is false so that a walk goes on.
bool AdapterPeriodesRelationDevoirServiceAuGenre(uint8_t genre) {
    const double date = NotesDonnees.DateDevoir(C_RelationDevoirService().Devoir);
    uint32_t principale = C_RelationDevoirService().PeriodePrincipale, secondaire = C_RelationDevoirService().PeriodeSecondaire;
    // The conversion works on local copies, and the link is written only when the result differs,
    // which avoids needless changes.
    if (GenrePeriodeDeRelationDevoirService(principale) && ConvertirPeriodeVersGenre(principale, genre, date) && principale != C_RelationDevoirService().PeriodePrincipale)
        ModifierPeriodePrincipaleRelationDevoirService(principale);
    if (secondaire && GenrePeriodeDeRelationDevoirService(secondaire) && ConvertirPeriodeVersGenre(secondaire, genre, date) &&
        secondaire != C_RelationDevoirService().PeriodeSecondaire)
        ModifierPeriodeSecondaireRelationDevoirService(secondaire);
    return false;
}

// ---- Repairs after a load.

void RelationsDevoirServiceVerifier() {
    // Checks each link after a load: a link without its test or service is deleted, and one that
    // disagrees with the test's own service is settled by the pupils who have marks.
    ParcourirNumeros(TableRelationDevoirService(), [] {
        const RelationDevoirService r = C_RelationDevoirService();
        if (r.Devoir == 0 || r.Service == 0) {
            SupprimerRelationDevoirService();
            return false;
        }
        const uint32_t porteur = ServicePorteurDeLiens(r.Service);
        // The carrier of the link's service is already the test's service, so there is nothing to
        // settle.
        if (porteur == NotesDonnees.ServiceDuDevoir(r.Devoir)) return false;
        const double date = NotesDonnees.DateDevoir(r.Devoir);
        // A single marked pupil outside the link's service on the test's date shows that the link
        // is wrong, and it is deleted. If all of them belong, the test is given the link's carrier
        // instead. A test without marks therefore follows its link.
        for (uint32_t eleve : NotesDonnees.ElevesNotes(r.Devoir))
            if (!EleveDuServiceALaDate(eleve, r.Service, date)) {
                SupprimerRelationDevoirService();
                return false;
            }
        NotesDonnees.ModifierServiceDevoir(r.Devoir, porteur);
        return false;
    });
}

void RelationsDevoirServiceReparer() {
    // Tests already spread over the siblings. Several links of a test are met in the walk, and
    // doing the work twice would move links again.
    std::set<uint32_t> traites;
    ParcourirNumeros(TableRelationDevoirService(), [&] {
        const RelationDevoirService r = C_RelationDevoirService();
        Service s{};
        if (!LireServiceRelationDevoirService(r.Service, s)) return false;
        if (!s.Principal && s.Classe && s.Groupe) {
            if (!traites.insert(r.Devoir).second) return false;
            // Each other link of the test goes to a sibling of its class, each sibling used once.
            std::vector<uint32_t> candidats = ServicesParcourus(r.Service, ServiceParcourirSousServices);
            // The candidates are sorted by record number and the lowest is set aside, as the first
            // link is not moved either.
            std::sort(candidats.begin(), candidats.end());
            if (!candidats.empty()) candidats.erase(candidats.begin());
            std::vector<std::pair<uint32_t, uint32_t>> liens; // (Ident, record)
            ParcourirDeRelationDevoirService(kIndexDevoir, r.Devoir, 0, [&] {
                Service ls{};
                if (LireServiceRelationDevoirService(C_RelationDevoirService().Service, ls) && ls.Genre == 0) liens.emplace_back(C_RelationDevoirService().Ident, StockageNumeroRecordCourant(TableRelationDevoirService()));
                return false;
            });
            // Sorted by ident, so the oldest number comes first and is skipped below. With idents
            // 14, 9 and 21, link 9 stays where it is, then 14 and 21 each look for an unused
            // sibling of their class.
            std::sort(liens.begin(), liens.end());
            const uint32_t numero = StockageNumeroRecordCourant(TableRelationDevoirService());
            for (size_t i = 1; i < liens.size(); ++i) {
                if (!StockageAllerAuRecord(TableRelationDevoirService(), liens[i].second)) continue;
                const uint32_t classe = ClasseDe(C_RelationDevoirService().Service);
                const auto it = std::find_if(candidats.begin(), candidats.end(), [&](uint32_t c) { return ClasseDe(c) == classe; });
                if (it == candidats.end()) continue;
                ModifierServiceRelationDevoirService(*it);
                // Taken out once used, so two links of the test cannot end up on the same sibling.
                candidats.erase(it);
            }
            // The outer walk goes on from the current link, so it is put back on the record it had
            // reached.
            StockageAllerAuRecord(TableRelationDevoirService(), numero);
        } else if (s.Principal) {
            // A main service with sub-services active in the link's main period does not hold
            // tests itself, so its link is removed.
            uint32_t actifs = 0;
            SurEnregistrement(UniteServices(), r.Service, [&] { actifs = ServiceCompterSousServices(true, r.PeriodePrincipale); });
            if (actifs) SupprimerRelationDevoirService();
        }
        return false;
    });
}

// Copies out the current test's links to services of Genre 0, so the caller can use them without
// touching the cursors.
std::vector<LienDevoir> LiensDuDevoirCourant() {
    std::vector<LienDevoir> liens;
    ParcourirDeRelationDevoirService(kIndexDevoir, DevoirCourant(), 0, [&] {
        Service s{};
        if (!LireServiceRelationDevoirService(C_RelationDevoirService().Service, s) || s.Genre != 0) return false;
        liens.push_back({s.Classe, s.Groupe, C_RelationDevoirService().PeriodePrincipale, C_RelationDevoirService().PeriodeSecondaire, s.Exclu != 0});
        return false;
    });
    return liens;
}

double DateDuDevoirCourant() { return NotesDonnees.DateDevoir(DevoirCourant()); }

// ---- Collectors over a test's links (the set given as data).

namespace {
// Leaves 0 out of the set and answers false, so collectors can return its result directly and the
// walk continues.
bool AjouterSiDonnee(void* ensemble, uint32_t valeur) {
    if (valeur) LongSetAjouter(valeur, *static_cast<LongSet*>(ensemble));
    return false;
}
} // namespace

bool CollecterPeriodesRelationDevoirService(void* ensemble) {
    AjouterSiDonnee(ensemble, C_RelationDevoirService().PeriodePrincipale);
    return AjouterSiDonnee(ensemble, C_RelationDevoirService().PeriodeSecondaire);
}
bool CollecterIdentsRelationDevoirService(void* ensemble) { return AjouterSiDonnee(ensemble, C_RelationDevoirService().Ident); }
bool CollecterPeriodePrincipaleEtSecondaireRelationDevoirService(void* ensemble) {
    // The main period is added without a test for 0, unlike in
    // CollecterPeriodesRelationDevoirService. The second one is still left out when it is 0.
    LongSetAjouter(C_RelationDevoirService().PeriodePrincipale, *static_cast<LongSet*>(ensemble));
    return AjouterSiDonnee(ensemble, C_RelationDevoirService().PeriodeSecondaire);
}
bool CollecterPeriodePrincipaleRelationDevoirService(void* ensemble) {
    LongSetAjouter(C_RelationDevoirService().PeriodePrincipale, *static_cast<LongSet*>(ensemble));
    return false;
}
bool CollecterPeriodeSecondaireRelationDevoirService(void* ensemble) { return AjouterSiDonnee(ensemble, C_RelationDevoirService().PeriodeSecondaire); }

// ---- Counts over the walk of a service's tests.

namespace {

struct Comptage {
    uint32_t Nombre = 0;
    // An empty function keeps every test the walk passes.
    std::function<bool()> Retenir;
};

uint32_t CompterRelationDevoirService(bool avecSous, bool avecRattaches, bool sauterClotures, const LongSet* professeurs,
                                      std::function<bool()> retenir) {
    Comptage c{0, std::move(retenir)};
    // The callback is a plain function pointer and cannot capture, so the count and the condition
    // travel through the data pointer. Each test is counted once, even when several services of
    // the walk link to it.
    PourChaqueDevoirDuService(
        [](void* p) {
            auto& k = *static_cast<Comptage*>(p);
            if (!k.Retenir || k.Retenir()) ++k.Nombre;
            return false;
        },
        &c, avecSous, avecRattaches, false, sauterClotures, nullptr, professeurs);
    return c.Nombre;
}

// The current pupil's mark in the current link's test, when he has one.
bool NoteDuLien(uint16_t& note) { return NotesDonnees.NoteEleve(C_RelationDevoirService().Devoir, NumeroCourant(UniteEleves()), note); }

// The count of the tests whose mark of the current pupil passes, his class on the test's date known
// and the test in the displayed period for it.
uint32_t CompterNotesEleve(const EtatAffichagePeriodes& periodes, bool avecSous, bool avecRattaches, bool (*accepter)(uint16_t note)) {
    return CompterRelationDevoirService(avecSous, avecRattaches, false, nullptr, [&periodes, accepter] {
        uint16_t note = 0;
        if (!NoteDuLien(note)) return false;
        // The class is looked up for each test's own date, so a pupil who changed class during the
        // year is judged in the class he had that day.
        const uint32_t classe = ClasseEleveALaDate(NumeroCourant(UniteEleves()), NotesDonnees.DateDevoir(C_RelationDevoirService().Devoir));
        return classe && DevoirDansPeriodeAffichee(periodes, C_RelationDevoirService().Devoir, classe) && accepter(note);
    });
}

} // namespace

uint32_t CompterDevoirsDuService(bool avecSous, bool avecRattaches, bool sauterClotures, const LongSet* professeurs) {
    return CompterRelationDevoirService(avecSous, avecRattaches, sauterClotures, professeurs, nullptr);
}

uint32_t CompterDevoirsDuServiceDansPeriode(const EtatAffichagePeriodes& periodes, bool avecSous, bool avecRattaches,
                                            const LongSet* professeurs) {
    Service s{};
    // The class of the starting service is used for the tests of its sub-services and attached
    // services too. Without a class, the selection is asked for any class.
    const uint32_t classe = LireServiceRelationDevoirService(NumeroCourant(UniteServices()), s) ? s.Classe : 0;
    return CompterRelationDevoirService(avecSous, avecRattaches, false, professeurs, [&periodes, classe] {
        return DevoirDansPeriodeAffichee(periodes, C_RelationDevoirService().Devoir, classe);
    });
}

uint32_t CompterDevoirsDeServiceDansPeriode(const EtatAffichagePeriodes& periodes, uint32_t service) {
    uint32_t nombre = 0;
    // The count starts from the current service, so the given one is made current for its
    // duration. An unknown service gives 0.
    SurEnregistrement(UniteServices(), service, [&] { nombre = CompterDevoirsDuServiceDansPeriode(periodes, true, false, nullptr); });
    return nombre;
}

uint32_t CompterDevoirsNotesEleveDuService(const EtatAffichagePeriodes& periodes, bool avecSous, bool avecRattaches,
                                           const LongSet* professeurs, uint32_t classe) {
    return CompterRelationDevoirService(avecSous, avecRattaches, false, professeurs, [&periodes, classe] {
        uint16_t note = 0;
        if (!NoteDuLien(note)) return false;
        const uint32_t aLaDate = ClasseEleveALaDate(NumeroCourant(UniteEleves()), NotesDonnees.DateDevoir(C_RelationDevoirService().Devoir));
        // With a class given, only tests taken while the pupil was in it count. With 0, the class
        // he had on the day is used for the selection.
        if (classe && aLaDate != classe) return false;
        return DevoirDansPeriodeAffichee(periodes, C_RelationDevoirService().Devoir, classe ? classe : aLaDate);
    });
}

uint32_t CompterDevoirsAvecNoteEleveDuService(const EtatAffichagePeriodes& periodes, bool avecSous, bool avecRattaches) {
    return CompterRelationDevoirService(avecSous, avecRattaches, false, nullptr, [&periodes] {
        uint16_t note = 0;
        // A pupil without a known class on the day is still counted here, the selection then being
        // asked for any class. CompterNotesEleve leaves such tests out.
        return NoteDuLien(note) &&
               DevoirDansPeriodeAffichee(periodes, C_RelationDevoirService().Devoir, ClasseEleveALaDate(NumeroCourant(UniteEleves()), NotesDonnees.DateDevoir(C_RelationDevoirService().Devoir)));
    });
}

uint32_t CompterDevoirsNotesNumeriquesEleveDuService(const EtatAffichagePeriodes& periodes, bool avecSous, bool avecRattaches) {
    // This count and the five that follow differ only in the mark they accept: a number here, then
    // one special value each.
    return CompterNotesEleve(periodes, avecSous, avecRattaches, [](uint16_t n) { return NoteEstNumerique(n); });
}
uint32_t CompterDevoirsAbsentEleveDuService(const EtatAffichagePeriodes& periodes, bool avecSous, bool avecRattaches) {
    return CompterNotesEleve(periodes, avecSous, avecRattaches, [](uint16_t n) { return n == kNoteAbsent; });
}
uint32_t CompterDevoirsDispenseEleveDuService(const EtatAffichagePeriodes& periodes, bool avecSous, bool avecRattaches) {
    return CompterNotesEleve(periodes, avecSous, avecRattaches, [](uint16_t n) { return n == kNoteDispense; });
}
uint32_t CompterDevoirsNonNoteEleveDuService(const EtatAffichagePeriodes& periodes, bool avecSous, bool avecRattaches) {
    return CompterNotesEleve(periodes, avecSous, avecRattaches, [](uint16_t n) { return n == kNoteNonNote; });
}
uint32_t CompterDevoirsInaptEleveDuService(const EtatAffichagePeriodes& periodes, bool avecSous, bool avecRattaches) {
    return CompterNotesEleve(periodes, avecSous, avecRattaches, [](uint16_t n) { return n == kNoteInapte; });
}
uint32_t CompterDevoirsNonRenduEleveDuService(const EtatAffichagePeriodes& periodes, bool avecSous, bool avecRattaches) {
    return CompterNotesEleve(periodes, avecSous, avecRattaches, [](uint16_t n) { return n == kNoteNonRendu; });
}

uint32_t CompterDevoirsConcernantEleve(const EtatAffichagePeriodes& periodes, bool avecSous, const LongSet* professeurs) {
    // Attached services are always included. No mark is required: the pupil only has to belong to
    // the link's service on the test's date.
    return CompterRelationDevoirService(avecSous, true, false, professeurs, [&periodes] {
        const uint32_t service = C_RelationDevoirService().Service;
        Service s{};
        if (!LireServiceRelationDevoirService(service, s)) return false;
        return EleveDuServiceALaDate(NumeroCourant(UniteEleves()), service, NotesDonnees.DateDevoir(C_RelationDevoirService().Devoir)) &&
               DevoirDansPeriodeAffichee(periodes, C_RelationDevoirService().Devoir, s.Classe);
    });
}

void InitialiserRelationsDevoirService() {
    // The unit comes first, as the other functions check for its table. The neighbours are needed
    // before any link is read from or written to disk.
    ConstruireUnite(UniteRelationDevoirService, DescriptionRelationsDevoirService());
    // The tests table is looked up by its tag when needed, and the tag is then set by hand on the
    // neighbour.
    DevoirsRelationDevoirService = VoisineDeUnite(std::function<TUniteTable*()>([] { return UniteParTag(".DEV"); }));
    DevoirsRelationDevoirService.Tag = ".DEV";
    ServicesRelationDevoirService = VoisineDeUnite(UniteServices);
    PeriodesRelationDevoirService = VoisineDeUnite(UnitePeriodes);
    Profondeur = 0;
    Visites = nullptr;
}

void FinaliserRelationsDevoirService() {
    UniteRelationDevoirService.reset();
    // Clears the hooks along with the table, so marks and dates can no longer be asked for until
    // they are installed again.
    NotesDonnees = {};
}

} // namespace tvl
