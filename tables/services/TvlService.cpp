#include "tables/services/TvlService.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "recordstore/Commandes.h"
#include "recordstore/NetQa.h"
#include "tables/services/CrochetsServices.h"
#include "tables/services/ServicesFlux.h"
#include "tables/ShortString.h"
#include "tables/services/ServicesParcours.h"
#include "tables/structure/TvlClasses.h"
#include "tables/services/TvlMatieres.h"
#include "tables/services/TvlSurMatiere.h"
#include "tables/structure/TvlGroupe.h"
#include "tables/services/TvlSousMatiere.h"

namespace tvl {

uint8_t ParamServiceParDefaut[11];

namespace {

constexpr uint32_t kIndexPere = 2, kIndexCle = 3;
constexpr uint32_t kTailleDisque = 76;
constexpr uint16_t kCoefficientUn = 256;

TableVoisine Groupes, SousMatieres;

TableVoisine& TableMatiere(uint8_t principal) { return principal ? ClassesServices.Matieres : SousMatieres; }

// The presentation bytes, in their order in the record and on disk.
constexpr uint32_t kDebutPresentation = offsetof(Service, EstRegroupe);
constexpr uint32_t kNombrePresentation = 12;

bool Decoder(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<Service*>(m);
    const ClassesPourServices& v = ClassesServices;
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
    ReferenceServiceManquante = false;
    r.Matiere = lire(TableMatiere(r.Principal), d + 16);
    r.Professeur = lire(v.Professeurs, d + 20);
    r.Classe = lire(v.Classes, d + 24);
    r.Groupe = lire(Groupes, d + 28);
    r.RelationMatiereMef = NumeroDepuisIdentLu(v.RelationsMatiereMef, LireU32(d + 32));
    r.Regroupement = NumeroDepuisIdentLu(v.SurMatieres, LireU32(d + 36));
    r.Facultatif = d[40];
    r.Resultats = d[41];
    r.Selection = d[42];
    r.Bonus = d[43];
    r.Extrait = 1;
    r.VisibleDansReleve = d[44];
    std::memcpy(reinterpret_cast<uint8_t*>(&r) + kDebutPresentation, d + 45, kNombrePresentation);
    r.VolumeHoraire = LireU32(d + 60);
    r.OrdreDansReleve = static_cast<int32_t>(LireU32(d + 64));
    r.Ordre = static_cast<int32_t>(LireU32(d + 68));
    r.SousOrdre = static_cast<int32_t>(LireU32(d + 72));
    return true;
}

void Coder(const void* m, uint8_t* d, const DescriptionTable&) {
    const auto& r = *static_cast<const Service*>(m);
    const ClassesPourServices& v = ClassesServices;
    EcrireU32(r.Ident, d);
    d[4] = r.Principal;
    d[5] = r.Genre;
    d[6] = r.Exclu;
    d[7] = r.AvecSousServices;
    EcrireU32(r.Pere, d + 8);
    EcrireU32(r.Rattachement, d + 12);
    EcrireU32(IdentPourDisque(TableMatiere(r.Principal), r.Matiere), d + 16);
    EcrireU32(IdentPourDisque(v.Professeurs, r.Professeur), d + 20);
    EcrireU32(IdentPourDisque(v.Classes, r.Classe), d + 24);
    EcrireU32(IdentPourDisque(Groupes, r.Groupe), d + 28);
    EcrireU32(IdentPourDisque(v.RelationsMatiereMef, r.RelationMatiereMef), d + 32);
    EcrireU32(IdentPourDisque(v.SurMatieres, r.Regroupement), d + 36);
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

void Initialiser(void* m) {
    auto& r = *static_cast<Service*>(m);
    r.Principal = 1;
    r.Resultats = 1;
    r.Extrait = 1;
    r.VisibleDansReleve = 1;
}

// A main service without a parent is its own.
void ApresIdent(void* m) {
    auto& r = *static_cast<Service*>(m);
    if (r.Principal && r.Pere == 0) r.Pere = r.Ident;
}

void DefinirIndex(TTableStockage* t) {
    const auto& b = EnregistrementCourant<Service>(t);
    StockageDefinirIndex(t, kIndexPere, 2, false);
    StockageDefinirPartieCle(t, kIndexPere, 1, &b.Pere, 4, ComparerCardinal);
    StockageDefinirPartieCle(t, kIndexPere, 2, &b.Genre, 1, ComparerOctet);
    StockageDefinirIndex(t, kIndexCle, 5, true);
    StockageDefinirPartieCle(t, kIndexCle, 1, &b.Principal, 1, ComparerOctet);
    StockageDefinirPartieCle(t, kIndexCle, 2, &b.Matiere, 4, ComparerCardinal);
    StockageDefinirPartieCle(t, kIndexCle, 3, &b.Classe, 4, ComparerCardinal);
    StockageDefinirPartieCle(t, kIndexCle, 4, &b.Groupe, 4, ComparerCardinal);
    StockageDefinirPartieCle(t, kIndexCle, 5, &b.Professeur, 4, ComparerCardinal);
}

std::unique_ptr<TUniteTable> Unite;

Service& C() { return ServiceCourant(); }
uint32_t NumeroCourant() { return StockageNumeroRecordCourant(Unite->Table()); }
bool Aller(uint32_t numero) { return StockageAllerAuRecord(Unite->Table(), numero); }

// The sub-services of a main service (by Ident), record numbers.
std::vector<uint32_t> SousServices(uint32_t pere) {
    std::vector<uint32_t> numeros;
    TPositionSauvee position(Unite->Table());
    C().Pere = pere;
    C().Genre = 0;
    StockageChercherCle(Unite->Table(), kIndexPere);
    for (bool ok = StockageStatut > 0; ok && C().Pere == pere; ok = StockageAllerAuSuivant(Unite->Table(), kIndexPere))
        if (!C().Principal) numeros.push_back(NumeroCourant());
    return numeros;
}

template <class Garder>
std::vector<uint32_t> Numeros(Garder garder) {
    std::vector<uint32_t> numeros;
    Unite->Parcourir(1, [&] {
        if (garder(C())) numeros.push_back(NumeroCourant());
        return false;
    });
    return numeros;
}

bool SupprimerCourantAvecSousServices() {
    const uint32_t numero = NumeroCourant();
    const uint32_t ident = C().Ident;
    const bool principal = C().Principal;
    return Unite->Supprimer(CM_SUPPRIMER_SERVICE, [numero, ident, principal] {
        if (principal)
            for (uint32_t sous : SousServices(ident))
                if (Aller(sous)) SupprimerCourantAvecSousServices();
        Unite->AnnoncerAvantSuppression(numero);
    });
}

void SupprimerListe(const std::vector<uint32_t>& numeros) {
    TPositionSauvee position(Unite->Table());
    for (uint32_t numero : numeros)
        if (Aller(numero)) SupprimerCourantAvecSousServices();
}

// The services that the other stations' notices changed, in the order met.
std::vector<uint32_t> ServicesModifies;

void NoterServiceModifie(uint32_t numero) {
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

void Declarer(int32_t indexRegistre) {
    if (DescripteurTable* e = ReseauEntree(indexRegistre)) {
        e->AvantApplication = AvantApplicationAvisService;
        e->ApresApplication = ApresApplicationAvisService;
    }
}

} // namespace

void ServicesParametresParDefaut() {
    for (int i : {0, 1, 2, 4, 8, 9}) ParamServiceParDefaut[i] = 1;
    for (int i : {3, 7, 10}) ParamServiceParDefaut[i] = 0;
}

void InitialiserParametresServicesParDefaut() {
    ServicesParametresParDefaut();
    ParamServiceParDefaut[5] = ParamServiceParDefaut[6] = 0;
}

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
    d.TailleDisque = kTailleDisque;
    d.Dispositions = {{{9, 0, 1, 6}, kTailleDisque, Decoder}};
    d.Coder = Coder;
    d.InitialiserChamps = Initialiser;
    d.ApresIdent = ApresIdent;
    d.NombreIndex = 4;
    d.DefinirIndex = DefinirIndex;
    d.IndexNom = kIndexCle;
    d.InsererLu = InsererServiceLu;
    d.ApresDeclaration = Declarer;
    return d;
}

TUniteTable& UniteServices() { return *Unite; }
Service& ServiceCourant() { return Courant<Service>(*Unite); }
void ServicesInitialiserEnregistrement(Service& r) { Unite->InitialiserEnregistrement(&r); }
TVL_DEFINIR_FAMILLE(Services, *Unite)

bool ServicesTrouver(bool principal, uint32_t matiere, uint32_t classe, uint32_t groupe, uint32_t professeur) {
    C().Principal = principal ? 1 : 0;
    C().Matiere = matiere;
    C().Classe = classe;
    C().Groupe = groupe;
    C().Professeur = professeur;
    return Unite->Chercher(kIndexCle);
}

bool ServicesCreer(const Service& modele, const std::vector<uint32_t>* periodes, bool parDefaut) {
    Service r = modele;
    if (parDefaut) ServiceInitialiserParDefaut(r);
    r.Selection = 1;
    TCommandeEnCours cmd(r.Principal ? CM_CREER_SERVICE : CM_CREER_SOUS_SERVICE);
    TCrochetTable crochet;
    {
        TPositionSauvee position(Unite->Table());
        if (ServicesTrouver(r.Principal, r.Matiere, r.Classe, r.Groupe, r.Professeur)) {
            SignalerRefusServices("TvlServiceExisteDeja");
            return false;
        }
    }
    uint32_t principal = 0;
    if (!r.Principal) {
        TPositionSauvee position(Unite->Table());
        if (!ServicesTrouverParIdent(r.Pere) || !C().Principal) return false;
        principal = NumeroCourant();
    }
    if (!Unite->Creer(&r, r.Principal ? CM_CREER_SERVICE : CM_CREER_SOUS_SERVICE)) return false;
    const uint32_t numero = NumeroCourant();
    if (PeriodesServices.CreerRelationsPeriodeServicePourService)
        PeriodesServices.CreerRelationsPeriodeServicePourService(numero, periodes, kCoefficientUn);
    if (principal) {
        const std::vector<uint32_t> sous = SousServices(r.Pere);
        if (Aller(principal) && !C().AvecSousServices) {
            const uint8_t un = 1;
            Unite->ModifierChamp(CM_MODIFIER_SERVICE, offsetof(Service, AvecSousServices), &un, 1);
        }
        if (sous.size() == 1 && PeriodesServices.MettreMoyenneParSousMatiere)
            PeriodesServices.MettreMoyenneParSousMatiere(principal);
        Aller(numero);
    }
    return true;
}

bool CreerSousService(uint32_t principal, uint32_t sousMatiere, uint16_t coefficient) {
    if (!Aller(principal) || !C().Principal) return false;
    const Service pere = C();
    Service r;
    ServicesInitialiserEnregistrement(r);
    r.Principal = 0;
    r.Genre = pere.Genre;
    r.Pere = pere.Ident;
    r.Matiere = sousMatiere;
    r.Professeur = pere.Professeur;
    r.Classe = pere.Classe;
    r.Groupe = pere.Groupe;
    ServiceInitialiserParDefaut(r);
    // The sub-service's links take the coefficient given instead of 1.00.
    PeriodesPourServices garde = PeriodesServices;
    if (garde.CreerRelationsPeriodeServicePourService)
        PeriodesServices.CreerRelationsPeriodeServicePourService = [&garde, coefficient](uint32_t s, const std::vector<uint32_t>* p,
                                                                                          uint16_t) {
            garde.CreerRelationsPeriodeServicePourService(s, p, coefficient);
        };
    const bool ok = ServicesCreer(r, nullptr, false);
    PeriodesServices = garde;
    return ok;
}

bool ServiceCreerSousService(uint32_t principal, uint32_t sousMatiere, uint16_t coefficient) {
    return CreerSousService(principal, sousMatiere, coefficient);
}

bool ServiceModifier(const Service& r) { return Unite->Modifier(&r, CM_MODIFIER_SERVICE); }
bool ModifierService(const Service& r) { return ServiceModifier(r); }

void ServiceMettreExtrait(bool extrait) {
    C().Extrait = extrait ? 1 : 0;
    StockageModifierRecord(Unite->Table());
}

bool SousMatiereParcourirServices(RappelServices rappel, void* donnees) {
    const uint32_t sousMatiere = StockageNumeroRecordCourant(UniteSousMatieres().Table());
    const auto numeros = Numeros([sousMatiere](const Service& s) { return !s.Principal && s.Matiere == sousMatiere; });
    TPositionSauvee position(Unite->Table());
    for (uint32_t numero : numeros)
        if (Aller(numero) && rappel(donnees)) return true;
    return false;
}

bool SupprimerServiceCourant() {
    const uint32_t numero = NumeroCourant();
    if (numero == 0) return false;
    if (SuppressionRefusee(*Unite, numero, "TvlServiceUtilise")) return false;
    return SupprimerCourantAvecSousServices();
}

bool SupprimerService() { return SupprimerServiceCourant(); }

void SupprimerServicesDuGroupe(uint32_t groupe) {
    SupprimerListe(Numeros([groupe](const Service& s) { return s.Groupe == groupe && s.Principal; }));
    SupprimerListe(Numeros([groupe](const Service& s) { return s.Groupe == groupe; }));
}

void SupprimerServicesDeLaClasse(uint32_t classe) {
    if (classe == 0 || !Unite->Table()) return;
    SupprimerListe(Numeros([classe](const Service& s) { return s.Classe == classe && s.Principal; }));
    SupprimerListe(Numeros([classe](const Service& s) { return s.Classe == classe; }));
}

void SupprimerServicesDeLaMatiere(uint32_t matiere) {
    if (matiere == 0 || !Unite->Table()) return;
    SupprimerListe(Numeros([matiere](const Service& s) { return s.Principal && s.Matiere == matiere; }));
}

void SupprimerServicesDeLaSousMatiere(uint32_t sousMatiere) {
    SupprimerListe(Numeros([sousMatiere](const Service& s) { return !s.Principal && s.Matiere == sousMatiere; }));
}

namespace {
// A walk's action over a capturing function: the services walks take plain function pointers.
bool AppelerAction(void* donnees) { return (*static_cast<const std::function<bool()>*>(donnees))(); }
void* Action(const std::function<bool()>& action) { return const_cast<std::function<bool()>*>(&action); }

// What the services give the subjects and the super-subjects.
void InstallerCrochetsFournis() {
    ServicesSurMatieres.Services.Tenu = [](uint32_t surMatiere) {
        return Unite && Unite->Table() && surMatiere != 0 &&
               ParcourirServicesDeSurMatiere(surMatiere, [](void*) { return true; }, nullptr);
    };
    ServicesSurMatieres.Services.Retirer = [](uint32_t surMatiere) {
        if (!Unite || !Unite->Table() || surMatiere == 0) return;
        std::vector<uint32_t> services;
        const std::function<bool()> noter = [&] {
            services.push_back(StockageNumeroRecordCourant(Unite->Table()));
            return false;
        };
        ParcourirServicesDeSurMatiere(surMatiere, AppelerAction, Action(noter));
        TPositionSauvee position(Unite->Table());
        for (uint32_t service : services)
            if (StockageAllerAuRecord(Unite->Table(), service)) EffacerSurMatiereService(0);
    };
}
} // namespace

void InitialiserServices() {
    Unite = std::make_unique<TUniteTable>(DescriptionServices());
    Unite->Initialiser();
    Groupes = VoisineDeUnite(UniteGroupes);
    SousMatieres = VoisineDeUnite(UniteSousMatieres);
    InitialiserParametresServicesParDefaut();
    InstallerCrochetsFournis();
}

const std::vector<uint32_t>& ServicesModifiesParAvis() { return ServicesModifies; }
void ViderServicesModifiesParAvis() { ServicesModifies.clear(); }

void FinaliserServices() {
    Unite.reset();
    ServicesModifies.clear();
}

} // namespace tvl
