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
#include "tables/personnes/Referentiels.h"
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

constexpr uint32_t kIndexDevoir = 2, kIndexService = 3, kIndexPrincipale = 4, kIndexSecondaire = 5;
constexpr uint32_t kTailleDisque = 20;
constexpr int kNumeroTable = 46;

std::unique_ptr<TUniteTable> Unite;
TableVoisine Devoirs, Services, Periodes;

// The walk of a service's tests: its depth, and the tests already passed when each is passed once.
int Profondeur = 0;
std::set<uint32_t>* Visites = nullptr;

TTableStockage* Table() { return Unite ? Unite->Table() : nullptr; }
RelationDevoirService& C() { return Courant<RelationDevoirService>(*Unite); }
TUniteTable* UniteDevoirs() { return UniteParTag(".DEV"); }

bool LireService(uint32_t service, Service& r) {
    return SurEnregistrement(UniteServices(), service, [&] { r = ServiceCourant(); });
}

std::vector<uint32_t> Collecter(uint32_t service, bool (*parcourir)(RappelService, void*)) {
    return ServicesParcourus(service, parcourir);
}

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
    r.PeriodeSecondaire = 0;
    return true;
}

bool Decoder(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<RelationDevoirService*>(m);
    DecoderCommun(d, r);
    r.PeriodeSecondaire = NumeroDepuisIdentLu(Periodes, LireU32(d + 16));
    return true;
}

void Coder(const void* m, uint8_t* d, const DescriptionTable&) {
    const auto& r = *static_cast<const RelationDevoirService*>(m);
    EcrireU32(r.Ident, d);
    EcrireU32(IdentPourDisque(Devoirs, r.Devoir), d + 4);
    EcrireU32(IdentPourDisque(Services, r.Service), d + 8);
    EcrireU32(IdentPourDisque(Periodes, r.PeriodePrincipale), d + 12);
    EcrireU32(IdentPourDisque(Periodes, r.PeriodeSecondaire), d + 16);
}

void InitialiserChamps(void* m) { static_cast<RelationDevoirService*>(m)->PeriodePrincipale = 1; }

void DefinirIndex(TTableStockage* t) {
    const auto& b = EnregistrementCourant<RelationDevoirService>(t);
    const auto deux = [&](uint32_t index, const uint32_t* a, const uint32_t* c, bool unique) {
        StockageDefinirIndex(t, index, 2, unique);
        StockageDefinirPartieCle(t, index, 1, a, 4, ComparerCardinal);
        StockageDefinirPartieCle(t, index, 2, c, 4, ComparerCardinal);
    };
    deux(kIndexDevoir, &b.Devoir, &b.Service, true);
    deux(kIndexService, &b.Service, &b.Devoir, false);
    deux(kIndexPrincipale, &b.Service, &b.PeriodePrincipale, false);
    deux(kIndexSecondaire, &b.Service, &b.PeriodeSecondaire, false);
}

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
    return valeur != 0 && LongSetChercherSansTri(valeur, *ensemble, position);
}

bool ProfesseurRetenu(uint32_t service, const Service& s, const LongSet* professeurs) {
    if (!professeurs || professeurs->Nombre == 0) return true;
    const auto retenu = [&](uint32_t sv, const Service& r) {
        if (DansEnsemble(professeurs, r.Professeur)) return true;
        if (!r.Principal) return false;
        uint32_t autre = 0;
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
    Service s{};
    if (!LireService(service, s)) return false;
    const auto encore = [&](uint32_t autre) {
        return Marcher(autre, rappel, donnees, avecSous, avecRattaches, chaqueLien, sauterClotures, dansPeriode, professeurs);
    };
    if (!s.Classe) {
        for (uint32_t sous : Collecter(service, ServiceParcourirSousServices))
            if (encore(sous)) return true;
        return false;
    }
    bool arret = false;
    if (ProfesseurRetenu(service, s, professeurs)) {
        TUniteTable* devoirs = UniteDevoirs();
        TTableStockage* tableDevoirs = devoirs ? devoirs->Table() : nullptr;
        arret = ParcourirDe(kIndexService, service, 0, [&] {
            const RelationDevoirService lien = C();
            std::optional<TPositionSauvee> position;
            if (tableDevoirs) {
                position.emplace(tableDevoirs);
                StockageAllerAuRecord(tableDevoirs, lien.Devoir);
            }
            if (dansPeriode && !TesterDevoirDansPeriodeSelectionnee(&s.Classe)) return false;
            if (sauterClotures && (TesterClotureNotesPeriodeClasse(lien.PeriodePrincipale, s.Classe) ||
                                   (lien.PeriodeSecondaire && TesterClotureNotesPeriodeClasse(lien.PeriodeSecondaire, s.Classe))))
                return false;
            if (NotesDonnees.Exclu && NotesDonnees.Exclu(lien.Devoir)) return false;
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

bool ADevoirsDansPeriode(uint32_t service, uint32_t periode) {
    Service s{};
    if (!LireService(service, s)) return false;
    if (s.Classe) {
        const auto un = [] { return true; };
        if (ParcourirDe(kIndexPrincipale, service, periode, un) || ParcourirDe(kIndexSecondaire, service, periode, un))
            return true;
        if (!s.Principal) return false;
    }
    for (uint32_t sous : Collecter(service, ServiceParcourirSousServices))
        if (ADevoirsDansPeriode(sous, periode)) return true;
    return false;
}

uint32_t DevoirCourant() {
    TUniteTable* devoirs = UniteDevoirs();
    return devoirs ? NumeroCourant(*devoirs) : 0;
}

uint8_t GenrePeriodeDe(uint32_t periode) { return periode ? GenreDuMot(GenrePeriode(periode)) : 0; }

uint32_t ClasseDe(uint32_t service) {
    Service s{};
    return LireService(service, s) ? s.Classe : 0;
}

// The test falls in the displayed period for the class (for any class with 0); the tests cursor kept.
bool DevoirDansPeriodeAffichee(uint32_t devoir, uint32_t classe) {
    TUniteTable* devoirs = UniteDevoirs();
    std::optional<TPositionSauvee> position;
    if (devoirs && devoirs->Table()) {
        position.emplace(devoirs->Table());
        StockageAllerAuRecord(devoirs->Table(), devoir);
    }
    return TesterDevoirDansPeriodeSelectionnee(classe ? &classe : nullptr);
}

// The pupil's class on the day; 0 when none is known.
uint32_t ClasseEleveALaDate(uint32_t eleve, double date) {
    if (!ClassesServices.ClassesDeLEleve) return 0;
    const std::vector<uint32_t> classes = ClassesServices.ClassesDeLEleve(eleve, date, date);
    return classes.empty() ? 0 : classes.front();
}

// The pupil belongs on the day to the service's group (for a service with a group), else to its
// class. Without the memberships to ask, he is taken to belong: nothing is removed on a guess.
bool EleveDuServiceALaDate(uint32_t eleve, uint32_t service, double date) {
    Service s{};
    if (!LireService(service, s)) return false;
    if (s.Groupe) {
        bool dedans = false;
        SurEnregistrement(UniteEleves(), eleve, [&] { dedans = EleveEstDansGroupeALaDate(s.Groupe, date); });
        return dedans;
    }
    if (!ClassesServices.ClassesDeLEleve) return true;
    const std::vector<uint32_t> classes = ClassesServices.ClassesDeLEleve(eleve, date, date);
    return std::find(classes.begin(), classes.end(), s.Classe) != classes.end();
}

// The services under a group service: its sub-services and the class-and-group services naming it
// as parent.
std::vector<uint32_t> ServicesDeClasseSous(uint32_t service) {
    std::vector<uint32_t> liste = Collecter(service, ServiceParcourirSousServices);
    Service g{};
    if (!LireService(service, g) || !g.Groupe) return liste;
    ParcourirNumeros(UniteServices().Table(), [&] {
        const Service& r = ServiceCourant();
        if (r.Principal && r.Classe && r.Groupe == g.Groupe && r.Pere == g.Ident) liste.push_back(NumeroCourant(UniteServices()));
        return false;
    });
    return liste;
}

// Every main and secondary period of the test's links is active for the service; none: False.
bool PeriodesDevoirActives(uint32_t devoir, uint32_t service) {
    std::set<uint32_t> periodes;
    {
        TPositionSauvee position(Table());
        ParcourirDe(kIndexDevoir, devoir, 0, [&] {
            if (C().PeriodePrincipale) periodes.insert(C().PeriodePrincipale);
            if (C().PeriodeSecondaire) periodes.insert(C().PeriodeSecondaire);
            return false;
        });
    }
    if (periodes.empty()) return false;
    for (uint32_t p : periodes)
        if (!ServiceActifPourPeriodeDe(service, p)) return false;
    return true;
}

bool FermeePour(uint32_t periode, uint32_t service) { return periode && TesterClotureNotesPeriodeService(periode, service); }

// A link of a teacher's file: the base's link of the test and service takes the file's values when
// its periods are open and the teacher changed the test; a new link is made only in open periods.
void FusionnerLu(RelationDevoirService lu, uint32_t identFichier) {
    const auto correspondre = [identFichier](uint32_t ident) {
        FichierBaseDonnees.AjouterCorrespondanceIdent(kNumeroTable, identFichier, ident);
    };
    const bool modifie = NotesDonnees.ModifieDansFichierProfesseur(lu.Devoir);
    if (RelationsDevoirServiceTrouver(lu.Devoir, lu.Service)) {
        const RelationDevoirService base = C();
        if (!FermeePour(base.PeriodePrincipale, base.Service) && !FermeePour(base.PeriodeSecondaire, base.Service) && modifie) {
            RelationDevoirService image = lu;
            image.Service = ServicePourDevoirTransfere(lu.Service, base.Service);
            image.CleFichier = base.CleFichier;
            image.Ident = base.Ident;
            if (RelationsDevoirServiceTrouver(base.Devoir, base.Service)) ModifierRelationDevoirService(image);
        }
        correspondre(base.Ident);
        return;
    }
    lu.Service = ServicePourDevoirTransfere(lu.Service, 0);
    const uint32_t classe = ClasseDe(lu.Service);
    uint32_t position = 0;
    if (classe && LongSetChercherSansTri(classe, ClassesARealigner, position))
        ConvertirPeriodeVersGenre(lu.PeriodePrincipale, LireGenreNotationClasse(classe), 0);
    if (FermeePour(lu.PeriodePrincipale, lu.Service)) {
        if (!lu.PeriodeSecondaire || FermeePour(lu.PeriodeSecondaire, lu.Service)) return;
        lu.PeriodePrincipale = lu.PeriodeSecondaire;
        lu.PeriodeSecondaire = 0;
    } else if (FermeePour(lu.PeriodeSecondaire, lu.Service)) {
        lu.PeriodeSecondaire = 0;
    }
    if (modifie || ServiceDuDevoirDonne(lu.Devoir) == 0) {
        if (CreerRelationDevoirService(lu.Devoir, lu.Service, lu.PeriodePrincipale, lu.PeriodeSecondaire)) correspondre(C().Ident);
        return;
    }
    const uint32_t propre = NotesDonnees.ServiceDuDevoir(lu.Devoir);
    if (!FermeePour(lu.PeriodePrincipale, propre) && !FermeePour(lu.PeriodeSecondaire, propre)) ChangerServiceDevoir(lu.Devoir, lu.Service);
}

void InsererLu(void* m, uint32_t identFichier) {
    RelationDevoirService lu = *static_cast<const RelationDevoirService*>(m);
    // A link of a teacher's file known by its second period only counts in it.
    if (ModeTransfert && lu.PeriodePrincipale == 0 && lu.PeriodeSecondaire != 0) std::swap(lu.PeriodePrincipale, lu.PeriodeSecondaire);
    if (lu.Devoir == 0 || lu.Service == 0 || lu.PeriodePrincipale == 0) return;
    if (ModeTransfert) return FusionnerLu(lu, identFichier);
    std::memcpy(Unite->Tampon(), &lu, sizeof lu);
    StockageAjouterRecord(Table());
}

bool ServiceExiste(uint32_t service) { return EnregistrementExiste(UniteServices(), service); }
bool PeriodeExisteEncore(uint32_t periode) { return EnregistrementExiste(UnitePeriodes(), periode); }

} // namespace

DescriptionTable DescriptionRelationsDevoirService() {
    DescriptionTable d;
    DecrireEnregistrement<RelationDevoirService>(d);
    d.Tag = ".RDS";
    d.NumeroTable = kNumeroTable;
    d.EmplacementCompteur = 43;
    d.OctetCommande = 0x35;
    d.TailleDisque = kTailleDisque;
    d.Dispositions = {{{0, 0, 0, 0}, 16, Decoder2, false}, {{3, 0, 0, 0}, kTailleDisque, Decoder}};
    d.Coder = Coder;
    d.InitialiserChamps = InitialiserChamps;
    d.NombreIndex = 6;
    d.DefinirIndex = DefinirIndex;
    d.CreerParDefaut = CreerRelationsDevoirServiceParDefaut;
    d.InsererLu = InsererLu;
    return d;
}

TUniteTable& UniteRelationsDevoirService() { return *Unite; }
RelationDevoirService& RelationDevoirServiceCourante() { return C(); }
void RelationsDevoirServiceInitialiserEnregistrement(RelationDevoirService& r) { Unite->InitialiserEnregistrement(&r); }
void CreerRelationsDevoirServiceParDefaut() {}
TVL_DEFINIR_FAMILLE(RelationsDevoirService, *Unite)

bool CreerRelationDevoirService(uint32_t devoir, uint32_t service, uint32_t principale, uint32_t secondaire) {
    if (!Table()) return false;
    Unite->AjusterDernierIdent();
    RelationDevoirService r;
    RelationsDevoirServiceInitialiserEnregistrement(r);
    r.Devoir = devoir;
    r.Service = service;
    r.PeriodePrincipale = principale;
    r.PeriodeSecondaire = PeriodeExisteEncore(secondaire) ? secondaire : 0;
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
    if (periode != 0 && !PeriodeExisteEncore(periode)) return false;
    return Unite->ModifierChamp(CM_MODIFIER_PERIODE_SECONDAIRE_RELATION_DEVOIR_SERVICE,
                                offsetof(RelationDevoirService, PeriodeSecondaire), &periode, 4);
}
bool ModifierServiceRelationDevoirService(uint32_t service) {
    if (!ServiceExiste(service)) return false;
    return Unite->ModifierChamp(CM_MODIFIER_NUMERO_SERVICE_RELATION_DEVOIR_SERVICE, offsetof(RelationDevoirService, Service),
                                &service, 4);
}

bool AffecterPeriodePrincipaleRelationDevoirService(uint32_t periode) {
    if (C().PeriodeSecondaire == periode) ModifierPeriodeSecondaireRelationDevoirService(0);
    ModifierPeriodePrincipaleRelationDevoirService(periode);
    return false;
}

bool AffecterPeriodeSecondaireRelationDevoirService(uint32_t periode) {
    if (periode == C().PeriodePrincipale) {
        if (ControlesDonnees.MessageAvecBoutons)
            ControlesDonnees.MessageAvecBoutons(TraduireCle("EcnDevoirPeriodeDejaAffecteeALaPeriode1"), kMessageSimple, kBoutonOK);
        return false;
    }
    ModifierPeriodeSecondaireRelationDevoirService(periode);
    return false;
}

void SupprimerRelationDevoirService() { Unite->Supprimer(CM_DETRUIRE_RELATION_DEVOIR_SERVICE); }

void SupprimerRelationDevoirServiceEtNotes() {
    Service s{};
    if (LireService(C().Service, s) && s.Classe && NotesDonnees.SupprimerNotesDevoirPourClasse) {
        const uint32_t numero = StockageNumeroRecordCourant(Table());
        NotesDonnees.SupprimerNotesDevoirPourClasse(C().Devoir, s.Classe);
        StockageAllerAuRecord(Table(), numero);
    }
    SupprimerRelationDevoirService();
}

bool SupprimerRelationDevoirServiceSiOuverte() {
    const RelationDevoirService r = C();
    if (TesterClotureNotesPeriodeService(r.PeriodePrincipale, r.Service)) return false;
    if (r.PeriodeSecondaire && TesterClotureNotesPeriodeService(r.PeriodeSecondaire, r.Service)) return false;
    SupprimerRelationDevoirServiceEtNotes();
    return false;
}

void RetirerPeriodeDesRelationsDevoirService(uint32_t periode) {
    ParcourirNumeros(Table(), [periode] {
        if (C().PeriodePrincipale == periode) SupprimerRelationDevoirServiceEtNotes();
        else if (C().PeriodeSecondaire == periode) ModifierPeriodeSecondaireRelationDevoirService(0);
        return false;
    });
}

void SupprimerRelationsDevoirServiceDeService(uint32_t service) {
    ParcourirDe(kIndexService, service, 0, [] {
        SupprimerRelationDevoirService();
        return false;
    });
}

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
        if (!LireService(C().Service, s) || s.Genre != 0) return false;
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
    if (cree) Visites = nullptr;
    return resultat;
}

bool ServiceADevoirsDansPeriode() {
    return ADevoirsDansPeriode(NumeroCourant(UniteServices()), NumeroCourant(UnitePeriodes()));
}

bool ServiceADevoirsDansPeriodeDonnee(uint32_t periode, uint32_t service) { return ADevoirsDansPeriode(service, periode); }

bool PeriodeUtiliseeParRelationsDevoirService(uint32_t periode) {
    return periode != 0 &&
           ParcourirNumeros(Table(), [periode] { return C().PeriodePrincipale == periode || C().PeriodeSecondaire == periode; });
}

uint32_t EtatModificationDevoir(uint32_t devoir) { return EtatModificationDevoirPourClasse(devoir, 0); }

uint32_t EtatModificationDevoirPourClasse(uint32_t devoir, uint32_t classe) {
    uint32_t etat = NotesDonnees.Verrouille && NotesDonnees.Verrouille(devoir) ? 1 : 0;
    const bool ferme = ParcourirDe(kIndexDevoir, devoir, 0, [classe] {
        const RelationDevoirService& r = C();
        if (classe != 0) {
            // as the marks grid finds a pupil's link: his class's service, or a group's
            Service s{};
            if (LireService(r.Service, s) && s.Classe != classe && !(s.Classe == 0 && s.Groupe != 0)) return false;
        }
        return TesterClotureNotesPeriodeService(r.PeriodePrincipale, r.Service) ||
               (r.PeriodeSecondaire && TesterClotureNotesPeriodeService(r.PeriodeSecondaire, r.Service));
    });
    return etat | (ferme ? 2 : 0);
}

bool DevoirModifiable(uint32_t devoir) { return EtatModificationDevoir(devoir) == 0; }

bool ServiceADevoirs() {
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
    if (!s.Principal && pere && inactif(pere)) return false;
    const std::vector<uint32_t> sous = Collecter(service, ServiceParcourirSousServices);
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
    if (s.Groupe && !s.Classe && inactif(service)) {
        for (uint32_t ss : sous) {
            uint32_t rattache = 0;
            SurEnregistrement(UniteServices(), ss, [&] {
                uint32_t ident = 0;
                if (ServiceEstRattache(&ident) && Services.NumeroParIdent) rattache = Services.NumeroParIdent(ident);
            });
            if (rattache && inactif(rattache)) return false;
        }
    }
    return true;
}

// ---- The test's service, moves of tests between services, and the merge of a teacher's file.

uint32_t ServiceDuDevoirDonne(uint32_t devoir) {
    if (!Table()) return 0;
    TPositionSauvee position(Table());
    const uint32_t propre = NotesDonnees.ServiceDuDevoir(devoir);
    if (propre && RelationsDevoirServiceTrouver(devoir, propre)) return propre;
    uint32_t premier = 0;
    ParcourirDe(kIndexDevoir, devoir, 0, [&] {
        Service s{};
        if (!LireService(C().Service, s) || s.Genre != 0) return false;
        premier = ServicePorteurDeLiens(C().Service);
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
    ParcourirDe(kIndexDevoir, devoir, 0, [classe, &service] {
        Service s{};
        if (!LireService(C().Service, s) || s.Classe != classe) return false;
        service = C().Service;
        return true;
    });
    return service;
}
} // namespace

bool RelationDevoirServiceDeClasse(uint32_t classe) {
    const uint32_t devoir = DevoirCourant();
    const uint32_t service = classe ? ServiceDuDevoirDeClasse(devoir, classe) : 0;
    return service && RelationsDevoirServiceTrouver(devoir, service);
}

bool LienDevoirServiceDeLEleve(uint32_t eleve, uint32_t devoir) {
    TTableStockage* services = UniteServices().Table();
    if (!Table() || !services || eleve == 0 || devoir == 0) return false;
    const uint32_t classe = LireClasseEleveALaDate(eleve, NotesDonnees.DateDevoir(devoir));
    if (classe == 0) return false;
    const uint32_t service = ServiceDuDevoirDeClasse(devoir, classe);
    return service && RelationsDevoirServiceTrouver(devoir, service) && StockageAllerAuRecord(services, service);
}

bool ServiceChercherPourEleveEtDevoir(uint32_t eleve, uint32_t devoir) {
    if (!Table()) return false;
    TPositionSauvee position(Table());
    return LienDevoirServiceDeLEleve(eleve, devoir);
}

bool ChercherRelationPeriodeServiceDuDevoir(uint32_t classe) {
    if (!Table()) return false;
    TPositionSauvee position(Table());
    return RelationDevoirServiceDeClasse(classe) && ChercherRelationPeriodeService(C().PeriodePrincipale, C().Service);
}

bool PeriodesDevoirActivesPourService() {
    return PeriodesDevoirActives(DevoirCourant(), NumeroCourant(UniteServices()));
}

bool ServiceADevoirsDansPeriodeCloturee(uint32_t service) {
    return ParcourirNumeros(UnitePeriodes().Table(), [service] {
        const uint32_t periode = NumeroCourant(UnitePeriodes());
        return !PeriodeCourante().Libre && ADevoirsDansPeriode(service, periode) &&
               TesterClotureNotesPeriodeService(periode, service);
    });
}

void ChangerServiceDevoir(uint32_t devoir, uint32_t service) {
    if (!Table() || !DevoirModifiable(devoir)) return;
    if (ProfesseurConnecte >= 2 && !ServiceEstDuProfesseurDe(NotesDonnees.ServiceDuDevoir(devoir), ProfesseurConnecte)) return;
    if (!PeriodesDevoirActives(devoir, service)) return;
    Service nouveau{};
    if (!LireService(service, nouveau)) return;
    TPositionSauvee position(Table());
    NotesDonnees.ModifierServiceDevoir(devoir, service);
    std::vector<uint32_t> liens;
    ParcourirDe(kIndexDevoir, devoir, 0, [&] {
        liens.push_back(StockageNumeroRecordCourant(Table()));
        return false;
    });
    for (uint32_t lien : liens) {
        if (!StockageAllerAuRecord(Table(), lien)) continue;
        Service actuel{};
        const uint32_t classe = LireService(C().Service, actuel) ? actuel.Classe : 0;
        if (!DevoirDansPeriodeAffichee(devoir, classe)) continue;
        uint32_t cible = service;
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

void ChangerServiceDevoirs(uint32_t service) {
    for (uint32_t devoir : NotesDonnees.DevoirsSelectionnes()) ChangerServiceDevoir(devoir, service);
}

uint32_t ServicePourDevoirTransfere(uint32_t service, uint32_t deja) {
    Service s{};
    if (!LireService(service, s)) return service;
    uint32_t sousServices = 0;
    SurEnregistrement(UniteServices(), service,
                      [&] { sousServices = s.Principal ? ServiceCompterSousServices(true, AffichagePeriodes.Selection.Periode) : 0; });
    if (sousServices == 0) return service;
    Service d{};
    if (deja && LireService(deja, d) && !d.Principal && d.Pere == s.Ident) return deja;
    // A sub-service of the sub-subject named as the subject.
    uint32_t sousMatiere = 0;
    SurEnregistrement(UniteMatieres(), s.Matiere, [&] { sousMatiere = SousMatiereTrouverOuCreer(MatiereCourante().Libelle.Texte()); });
    if (!sousMatiere) return service;
    uint32_t resultat = service;
    for (uint32_t sous : ServicesParcourus(service, ServiceParcourirSousServices)) {
        Service r{};
        if (LireService(sous, r) && r.Matiere == sousMatiere && r.Genre == 0) resultat = sous;
    }
    if (resultat == service && CreerSousService(service, sousMatiere, 256)) resultat = NumeroCourant(UniteServices());
    Service cree{};
    if (resultat != service && LireService(resultat, cree) && !cree.Classe) {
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

bool AdapterPeriodesRelationDevoirServiceAuGenre(uint8_t genre) {
    const double date = NotesDonnees.DateDevoir(C().Devoir);
    uint32_t principale = C().PeriodePrincipale, secondaire = C().PeriodeSecondaire;
    if (GenrePeriodeDe(principale) && ConvertirPeriodeVersGenre(principale, genre, date) && principale != C().PeriodePrincipale)
        ModifierPeriodePrincipaleRelationDevoirService(principale);
    if (secondaire && GenrePeriodeDe(secondaire) && ConvertirPeriodeVersGenre(secondaire, genre, date) &&
        secondaire != C().PeriodeSecondaire)
        ModifierPeriodeSecondaireRelationDevoirService(secondaire);
    return false;
}

// ---- Repairs after a load.

void RelationsDevoirServiceVerifier() {
    ParcourirNumeros(Table(), [] {
        const RelationDevoirService r = C();
        if (r.Devoir == 0 || r.Service == 0) {
            SupprimerRelationDevoirService();
            return false;
        }
        const uint32_t porteur = ServicePorteurDeLiens(r.Service);
        if (porteur == NotesDonnees.ServiceDuDevoir(r.Devoir)) return false;
        const double date = NotesDonnees.DateDevoir(r.Devoir);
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
    std::set<uint32_t> traites;
    ParcourirNumeros(Table(), [&] {
        const RelationDevoirService r = C();
        Service s{};
        if (!LireService(r.Service, s)) return false;
        if (!s.Principal && s.Classe && s.Groupe) {
            if (!traites.insert(r.Devoir).second) return false;
            // Each other link of the test goes to a sibling of its class, each sibling used once.
            std::vector<uint32_t> candidats = ServicesParcourus(r.Service, ServiceParcourirSousServices);
            std::sort(candidats.begin(), candidats.end());
            if (!candidats.empty()) candidats.erase(candidats.begin());
            std::vector<std::pair<uint32_t, uint32_t>> liens; // (Ident, record)
            ParcourirDe(kIndexDevoir, r.Devoir, 0, [&] {
                Service ls{};
                if (LireService(C().Service, ls) && ls.Genre == 0) liens.emplace_back(C().Ident, StockageNumeroRecordCourant(Table()));
                return false;
            });
            std::sort(liens.begin(), liens.end());
            const uint32_t numero = StockageNumeroRecordCourant(Table());
            for (size_t i = 1; i < liens.size(); ++i) {
                if (!StockageAllerAuRecord(Table(), liens[i].second)) continue;
                const uint32_t classe = ClasseDe(C().Service);
                const auto it = std::find_if(candidats.begin(), candidats.end(), [&](uint32_t c) { return ClasseDe(c) == classe; });
                if (it == candidats.end()) continue;
                ModifierServiceRelationDevoirService(*it);
                candidats.erase(it);
            }
            StockageAllerAuRecord(Table(), numero);
        } else if (s.Principal) {
            CalculerSelectionPeriode(r.PeriodePrincipale, AffichagePeriodes.Selection);
            AffichagePeriodes.Selection.Genre = 2;
            uint32_t actifs = 0;
            SurEnregistrement(UniteServices(), r.Service, [&] { actifs = ServiceCompterSousServices(true, r.PeriodePrincipale); });
            if (actifs) SupprimerRelationDevoirService();
        }
        return false;
    });
}

std::vector<LienDevoir> LiensDuDevoirCourant() {
    std::vector<LienDevoir> liens;
    ParcourirDe(kIndexDevoir, DevoirCourant(), 0, [&] {
        Service s{};
        if (!LireService(C().Service, s) || s.Genre != 0) return false;
        liens.push_back({s.Classe, s.Groupe, C().PeriodePrincipale, C().PeriodeSecondaire, s.Exclu != 0});
        return false;
    });
    return liens;
}

double DateDuDevoirCourant() { return NotesDonnees.DateDevoir(DevoirCourant()); }

// ---- Collectors over a test's links (the set given as data).

namespace {
bool AjouterSiDonnee(void* ensemble, uint32_t valeur) {
    if (valeur) LongSetAjouter(valeur, *static_cast<LongSet*>(ensemble));
    return false;
}
} // namespace

bool CollecterPeriodesRelationDevoirService(void* ensemble) {
    AjouterSiDonnee(ensemble, C().PeriodePrincipale);
    return AjouterSiDonnee(ensemble, C().PeriodeSecondaire);
}
bool CollecterIdentsRelationDevoirService(void* ensemble) { return AjouterSiDonnee(ensemble, C().Ident); }
bool CollecterPeriodePrincipaleEtSecondaireRelationDevoirService(void* ensemble) {
    LongSetAjouter(C().PeriodePrincipale, *static_cast<LongSet*>(ensemble));
    return AjouterSiDonnee(ensemble, C().PeriodeSecondaire);
}
bool CollecterPeriodePrincipaleRelationDevoirService(void* ensemble) {
    LongSetAjouter(C().PeriodePrincipale, *static_cast<LongSet*>(ensemble));
    return false;
}
bool CollecterPeriodeSecondaireRelationDevoirService(void* ensemble) { return AjouterSiDonnee(ensemble, C().PeriodeSecondaire); }

// ---- Counts over the walk of a service's tests.

namespace {

struct Comptage {
    uint32_t Nombre = 0;
    std::function<bool()> Retenir;
};

uint32_t Compter(bool avecSous, bool avecRattaches, bool sauterClotures, const LongSet* professeurs, std::function<bool()> retenir) {
    Comptage c{0, std::move(retenir)};
    PourChaqueDevoirDuService(
        [](void* p) {
            auto& k = *static_cast<Comptage*>(p);
            if (!k.Retenir || k.Retenir()) ++k.Nombre;
            return false;
        },
        &c, avecSous, avecRattaches, false, sauterClotures, false, professeurs);
    return c.Nombre;
}

// The current pupil's mark in the current link's test, when he has one.
bool NoteDuLien(uint16_t& note) { return NotesDonnees.NoteEleve(C().Devoir, NumeroCourant(UniteEleves()), note); }

// The count of the tests whose mark of the current pupil passes, his class on the test's date known
// and the test in the displayed period for it.
uint32_t CompterNotesEleve(bool avecSous, bool avecRattaches, bool (*accepter)(uint16_t note)) {
    return Compter(avecSous, avecRattaches, false, nullptr, [accepter] {
        uint16_t note = 0;
        if (!NoteDuLien(note)) return false;
        const uint32_t classe = ClasseEleveALaDate(NumeroCourant(UniteEleves()), NotesDonnees.DateDevoir(C().Devoir));
        return classe && DevoirDansPeriodeAffichee(C().Devoir, classe) && accepter(note);
    });
}

} // namespace

uint32_t CompterDevoirsDuService(bool avecSous, bool avecRattaches, bool sauterClotures, const LongSet* professeurs) {
    return Compter(avecSous, avecRattaches, sauterClotures, professeurs, nullptr);
}

uint32_t CompterDevoirsDuServiceDansPeriode(bool avecSous, bool avecRattaches, const LongSet* professeurs) {
    Service s{};
    const uint32_t classe = LireService(NumeroCourant(UniteServices()), s) ? s.Classe : 0;
    return Compter(avecSous, avecRattaches, false, professeurs, [classe] { return DevoirDansPeriodeAffichee(C().Devoir, classe); });
}

uint32_t CompterDevoirsNotesEleveDuService(bool avecSous, bool avecRattaches, const LongSet* professeurs, uint32_t classe) {
    return Compter(avecSous, avecRattaches, false, professeurs, [classe] {
        uint16_t note = 0;
        if (!NoteDuLien(note)) return false;
        const uint32_t aLaDate = ClasseEleveALaDate(NumeroCourant(UniteEleves()), NotesDonnees.DateDevoir(C().Devoir));
        if (classe && aLaDate != classe) return false;
        return DevoirDansPeriodeAffichee(C().Devoir, classe ? classe : aLaDate);
    });
}

uint32_t CompterDevoirsAvecNoteEleveDuService(bool avecSous, bool avecRattaches) {
    return Compter(avecSous, avecRattaches, false, nullptr, [] {
        uint16_t note = 0;
        return NoteDuLien(note) &&
               DevoirDansPeriodeAffichee(C().Devoir, ClasseEleveALaDate(NumeroCourant(UniteEleves()), NotesDonnees.DateDevoir(C().Devoir)));
    });
}

uint32_t CompterDevoirsNotesNumeriquesEleveDuService(bool avecSous, bool avecRattaches) {
    return CompterNotesEleve(avecSous, avecRattaches, [](uint16_t n) { return NoteEstNumerique(n); });
}
uint32_t CompterDevoirsAbsentEleveDuService(bool avecSous, bool avecRattaches) {
    return CompterNotesEleve(avecSous, avecRattaches, [](uint16_t n) { return n == kNoteAbsent; });
}
uint32_t CompterDevoirsDispenseEleveDuService(bool avecSous, bool avecRattaches) {
    return CompterNotesEleve(avecSous, avecRattaches, [](uint16_t n) { return n == kNoteDispense; });
}
uint32_t CompterDevoirsNonNoteEleveDuService(bool avecSous, bool avecRattaches) {
    return CompterNotesEleve(avecSous, avecRattaches, [](uint16_t n) { return n == kNoteNonNote; });
}
uint32_t CompterDevoirsInaptEleveDuService(bool avecSous, bool avecRattaches) {
    return CompterNotesEleve(avecSous, avecRattaches, [](uint16_t n) { return n == kNoteInapte; });
}
uint32_t CompterDevoirsNonRenduEleveDuService(bool avecSous, bool avecRattaches) {
    return CompterNotesEleve(avecSous, avecRattaches, [](uint16_t n) { return n == kNoteNonRendu; });
}

uint32_t CompterDevoirsConcernantEleve(bool avecSous, const LongSet* professeurs) {
    return Compter(avecSous, true, false, professeurs, [] {
        const uint32_t service = C().Service;
        Service s{};
        if (!LireService(service, s)) return false;
        return EleveDuServiceALaDate(NumeroCourant(UniteEleves()), service, NotesDonnees.DateDevoir(C().Devoir)) &&
               DevoirDansPeriodeAffichee(C().Devoir, s.Classe);
    });
}

void InitialiserRelationsDevoirService() {
    Unite = std::make_unique<TUniteTable>(DescriptionRelationsDevoirService());
    Unite->Initialiser();
    InscrireUniteTable(".RDS", *Unite);
    Devoirs = VoisineDeUnite(std::function<TUniteTable*()>([] { return UniteParTag(".DEV"); }));
    Devoirs.Tag = ".DEV";
    Services = VoisineDeUnite(UniteServices);
    Periodes = VoisineDeUnite(UnitePeriodes);
    Profondeur = 0;
    Visites = nullptr;
}

void FinaliserRelationsDevoirService() {
    DesinscrireUniteTable(*Unite);
    Unite.reset();
    NotesDonnees = {};
}

} // namespace tvl
