#include "tables/services/TvlRelationPeriodeService.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "foundation/ComparateursCles.h"
#include "recordstore/Commandes.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/CatalogueTables.h"
#include "tables/personnes/Referentiels.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/services/ServicesParcours.h"
#include "tables/ShortString.h"
#include "tables/utilisateurs/TvlAutorisationsProf.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlGroupe.h"
#include "tables/structure/TvlPeriodes.h"
#include "tables/personnes/TvlRelationGroupeEleve.h"
#include "tables/notes/TvlRelationDevoirService.h"
#include "tables/structure/TvlRelationPeriodeClasse.h"
#include "foundation/ValeursNotes.h"
#include "tables/services/TvlService.h"

namespace tvl {

namespace {

constexpr uint32_t kIndexPeriode = 2, kIndexService = 3;
constexpr uint32_t kTailleDisque = 32;
constexpr int kNumeroTable = 43;

std::unique_ptr<TUniteTable> Unite;
TableVoisine Services, Periodes;

TTableStockage* Table() { return Unite ? Unite->Table() : nullptr; }
RelationPeriodeService& C() { return Courant<RelationPeriodeService>(*Unite); }

bool LireService(uint32_t service, Service& r) {
    return SurEnregistrement(UniteServices(), service, [&] { r = ServiceCourant(); });
}

std::vector<uint32_t> SousServices(uint32_t service) { return ServicesParcourus(service, ServiceParcourirSousServices); }

uint32_t Pere(uint32_t service) {
    uint32_t pere = 0;
    SurEnregistrement(UniteServices(), service, [&] { pere = ServiceDonnerPere(); });
    return pere;
}

uint8_t GenrePeriodeDe(uint32_t periode) { return periode ? GenreDuMot(GenrePeriode(periode)) : 0; }

uint8_t GenreService(uint32_t service) {
    Service s{};
    if (!LireService(service, s)) return 0;
    if (s.Groupe) {
        uint8_t genre = 0;
        SurEnregistrement(UniteGroupes(), s.Groupe, [&] { genre = GroupeCourant().GenrePeriodes; });
        return genre;
    }
    return s.Classe ? LireGenreNotationClasse(s.Classe) : 0;
}

void LireCommun(const uint8_t* d, RelationPeriodeService& r) {
    r.Ident = LireU32(d);
    r.Service = NumeroDepuisIdentLu(Services, LireU32(d + 4));
    r.Periode = NumeroDepuisIdentLu(Periodes, LireU32(d + 8));
}

// The current layout's fields from +12 to +24.
void LireOptions(const uint8_t* d, RelationPeriodeService& r) {
    r.PeriodeActive = d[12];
    r.MoyenneParSousMatiere = d[13];
    r.AvecBonus = d[14];
    r.UniquementNotesSupA10 = d[15];
    r.RefBulletin = d[16];
    r.CoefficientService = static_cast<int16_t>(LireU16(d + 18));
    r.CoefficientNoteHaute = static_cast<int16_t>(LireU16(d + 20));
    r.CoefficientNoteBasse = static_cast<int16_t>(LireU16(d + 22));
    r.Arrondi = d[24];
}

bool Decoder(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<RelationPeriodeService*>(m);
    LireCommun(d, r);
    LireOptions(d, r);
    r.ArrondiMoyenneClasse = d[25];
    r.Reserve32 = LireU32(d + 28);
    return true;
}

// Before 6.0.0.0: the class-average rounding byte is not significant.
bool Decoder5(const uint8_t* d, void* m, const DescriptionTable& desc) {
    Decoder(d, m, desc);
    static_cast<RelationPeriodeService*>(m)->ArrondiMoyenneClasse = 0;
    return true;
}

// 3.0.0.0 to 5.0.0.0: the first 25 bytes of the current layout.
bool Decoder3(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<RelationPeriodeService*>(m);
    LireCommun(d, r);
    LireOptions(d, r);
    r.ArrondiMoyenneClasse = 0;
    r.Reserve32 = 0;
    return true;
}

bool Decoder2(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<RelationPeriodeService*>(m);
    std::memset(reinterpret_cast<uint8_t*>(&r) + 8, 0, sizeof r - 8);
    LireCommun(d, r);
    r.PeriodeActive = 1;
    r.MoyenneParSousMatiere = d[12];
    r.AvecBonus = d[13];
    r.UniquementNotesSupA10 = d[14];
    r.RefBulletin = d[15];
    r.CoefficientService = static_cast<int16_t>(LireU16(d + 16));
    r.CoefficientNoteHaute = static_cast<int16_t>(LireU16(d + 18));
    r.CoefficientNoteBasse = static_cast<int16_t>(LireU16(d + 20));
    r.Arrondi = d[22];
    return true;
}

bool Decoder1(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<RelationPeriodeService*>(m);
    std::memset(reinterpret_cast<uint8_t*>(&r) + 8, 0, sizeof r - 8);
    LireCommun(d, r);
    r.PeriodeActive = 1;
    r.MoyenneParSousMatiere = FichierBaseDonnees.MoyenneParSousMatiereAncienne() ? 1 : 0;
    r.CoefficientService = kCoefficientNonDefini;
    r.CoefficientNoteHaute = static_cast<int16_t>(LireU16(d + 14));
    r.CoefficientNoteBasse = static_cast<int16_t>(LireU16(d + 16));
    r.Arrondi = d[18];
    return true;
}

void Coder(const void* m, uint8_t* d, const DescriptionTable&) {
    const auto& r = *static_cast<const RelationPeriodeService*>(m);
    EcrireU32(r.Ident, d);
    EcrireU32(IdentPourDisque(Services, r.Service), d + 4);
    EcrireU32(IdentPourDisque(Periodes, r.Periode), d + 8);
    d[12] = r.PeriodeActive;
    d[13] = r.MoyenneParSousMatiere;
    d[14] = r.AvecBonus;
    d[15] = r.UniquementNotesSupA10;
    d[16] = r.RefBulletin;
    EcrireU16(static_cast<uint16_t>(r.CoefficientService), d + 18);
    EcrireU16(static_cast<uint16_t>(r.CoefficientNoteHaute), d + 20);
    EcrireU16(static_cast<uint16_t>(r.CoefficientNoteBasse), d + 22);
    d[24] = r.Arrondi;
    d[25] = r.ArrondiMoyenneClasse;
    EcrireU32(r.Reserve32, d + 28);
}

void InitialiserChamps(void* m) {
    auto& r = *static_cast<RelationPeriodeService*>(m);
    r.PeriodeActive = 1;
    r.CoefficientService = r.CoefficientNoteHaute = r.CoefficientNoteBasse = 256;
}

void DefinirIndex(TTableStockage* t) {
    const auto& b = EnregistrementCourant<RelationPeriodeService>(t);
    StockageDefinirIndex(t, kIndexPeriode, 2, true);
    StockageDefinirPartieCle(t, kIndexPeriode, 1, &b.Periode, 4, ComparerCardinal);
    StockageDefinirPartieCle(t, kIndexPeriode, 2, &b.Service, 4, ComparerCardinal);
    StockageDefinirIndex(t, kIndexService, 2, false);
    StockageDefinirPartieCle(t, kIndexService, 1, &b.Service, 4, ComparerCardinal);
    StockageDefinirPartieCle(t, kIndexService, 2, &b.Periode, 4, ComparerCardinal);
}

void InsererLu(void* m, uint32_t identFichier) {
    const auto lu = *static_cast<const RelationPeriodeService*>(m);
    if (lu.Service == 0) return;
    if (lu.Periode == 0 && EstVersionFichierAnterieure(3, 0, 0, 0)) return;
    if (!ModeTransfert) {
        std::memcpy(Unite->Tampon(), &lu, sizeof lu);
        StockageAjouterRecord(Table());
        VerifierChargementBase(".RPS");
        return;
    }
    if (!ServiceEstDuProfesseurDe(lu.Service, ProfesseurConnecte)) return;
    const bool permis = lu.Periode == 0 || !TesterClotureNotesPeriodeService(lu.Periode, lu.Service);
    C().Periode = lu.Periode;
    C().Service = lu.Service;
    if (Unite->Chercher(kIndexPeriode)) {
        if (permis) ModifierRelationPeriodeService(lu);
        FichierBaseDonnees.AjouterCorrespondanceIdent(kNumeroTable, identFichier, C().Ident);
    } else if (permis && CreerRelationPeriodeServiceDepuisEnregistrement(lu)) {
        FichierBaseDonnees.AjouterCorrespondanceIdent(kNumeroTable, identFichier, C().Ident);
    }
}

template <class Action>
bool ParcourirDe(uint32_t index, uint32_t premier, Action action) {
    if (!Table()) return false;
    C().Service = index == kIndexService ? premier : 0;
    C().Periode = index == kIndexService ? 0 : premier;
    return ParcourirIndex(
        Table(), index, true, false, [&] { return (index == kIndexService ? C().Service : C().Periode) == premier; },
        [] { return true; }, action);
}

uint32_t ServiceCourantNumero() { return NumeroCourant(UniteServices()); }

template <class T, class Lire>
T LireAffiche(uint32_t service, T defaut, Lire lire) {
    if (!Table()) return defaut;
    TPositionSauvee position(Table());
    return ChercherRelationPeriodeServiceAffichee(service) ? lire(C()) : defaut;
}

bool ModifierOctet(uint32_t commande, size_t decalage, uint8_t valeur) {
    return Unite->ModifierChamp(commande, static_cast<uint32_t>(decalage), &valeur, 1);
}
bool ModifierMot(uint32_t commande, size_t decalage, int16_t valeur) {
    return Unite->ModifierChamp(commande, static_cast<uint32_t>(decalage), &valeur, 2);
}

// The classes of the services under a service without a class: its sub-services, and for a group
// service the services of a class and the group that name it as parent.
std::vector<uint32_t> ClassesDesSousServices(uint32_t service, const Service& s) {
    std::vector<uint32_t> classes;
    for (uint32_t sous : SousServices(service)) {
        Service ss{};
        if (LireService(sous, ss) && ss.Classe) classes.push_back(ss.Classe);
    }
    if (s.Groupe)
        ParcourirNumeros(UniteServices().Table(), [&] {
            const Service& r = ServiceCourant();
            if (r.Principal && r.Classe && r.Groupe == s.Groupe && r.Pere == s.Ident) classes.push_back(r.Classe);
            return false;
        });
    return classes;
}

// A closing test seen from a service: its class, or one of its sub-services' classes.
bool ClotureVueDuService(uint32_t periode, uint32_t service, bool (*test)(uint32_t periode, uint32_t classe)) {
    Service s{};
    if (!LireService(service, s)) return false;
    if (s.Classe) return test(periode, s.Classe);
    for (uint32_t classe : ClassesDesSousServices(service, s))
        if (test(periode, classe)) return true;
    return false;
}

// The periods of a scheme (1 to 6) a selection of the whole year covers.
std::vector<uint32_t> PeriodesDeLAnneeDuGenre(uint8_t genre) {
    std::vector<uint32_t> periodes;
    for (uint32_t p = 1; p <= 6; ++p)
        if (PeriodeDuGenreClasse(p, genre)) periodes.push_back(p);
    return periodes;
}

// The periods the displayed selection covers for a class: its scheme's for the whole year, else
// the selected period.
std::vector<uint32_t> PeriodesAffichees(uint32_t classe) {
    const SelectionPeriode& sel = AffichagePeriodes.Selection;
    if (sel.Genre == 1) return PeriodesDeLAnneeDuGenre(classe ? LireGenreNotationClasse(classe) : 0);
    return sel.Periode ? std::vector<uint32_t>{sel.Periode} : std::vector<uint32_t>{};
}

// The periods of a scheme, then the further periods, in record order.
std::vector<uint32_t> PeriodesDuGenrePuisSuivantes(uint8_t genre) {
    std::vector<uint32_t> periodes = PeriodesDeLAnneeDuGenre(genre);
    ParcourirNumeros(UnitePeriodes().Table(), [&] {
        const uint32_t p = NumeroCourant(UnitePeriodes());
        if (p >= 7) periodes.push_back(p);
        return false;
    });
    return periodes;
}

// The link of (period, service) exists, found exactly, and is active; the cursor kept.
bool LienActif(uint32_t periode, uint32_t service) {
    if (!Table()) return false;
    TPositionSauvee position(Table());
    return ChercherRelationPeriodeService(periode, service) && C().PeriodeActive;
}

uint8_t GenreClasseDuService(uint32_t service) {
    Service s{};
    return LireService(service, s) && s.Classe ? LireGenreNotationClasse(s.Classe) : 0;
}

// The schemes of the classes the group's pupils belong to during the school year.
std::vector<bool> GenresClassesDuGroupe(uint32_t groupe) {
    std::vector<bool> genres(5, false);
    const double debut = LireCalendrier().PremierJour;
    SurEnregistrement(UniteGroupes(), groupe, [&] {
        GroupeParcourirClasses(
            [](void* p) {
                const uint8_t g = LireGenreNotationClasse(NumeroCourant(UniteClasses()));
                if (g < 5) (*static_cast<std::vector<bool>*>(p))[g] = true;
                return false;
            },
            &genres, debut, debut + 364);
    });
    return genres;
}

// The main service the service is attached to (its record number), 0 when none.
uint32_t ServiceDeRattachement(const Service& s) {
    return s.Rattachement && Services.NumeroParIdent ? Services.NumeroParIdent(s.Rattachement) : 0;
}

// The service that carries the average-by-sub-subject option of a service: the main service it
// (or one of its sub-services) is attached to, else its parent.
uint32_t PorteurMoyenneParSousMatiere(uint32_t service) {
    uint32_t porteur = 0;
    SurEnregistrement(UniteServices(), service, [&] {
        uint32_t ident = 0;
        if (ServiceEstRattache(&ident)) {
            porteur = Services.NumeroParIdent ? Services.NumeroParIdent(ident) : 0;
        } else if (ServiceAllerAuPere()) {
            porteur = ServiceDonnerPere();
        }
    });
    return porteur;
}

// The flag of the link of (period, service) set, when the link exists and differs.
void FixerActif(uint32_t service, uint32_t periode, bool actif) {
    TPositionSauvee position(Table());
    if (ChercherRelationPeriodeService(periode, service) && bool(C().PeriodeActive) != actif)
        ModifierPeriodeActiveRelationPeriodeService(actif);
}

// Another active link of a period of the scheme than the one that changed.
bool AutreLienActifDuGenre(uint32_t service, uint32_t periodeChangee, uint8_t genre) {
    return RelationsPeriodeServiceDeService(ServicePorteurDeLiens(service), [&] {
        return C().Periode != periodeChangee && C().Periode != 0 && GenrePeriodeDe(C().Periode) == genre && C().PeriodeActive;
    });
}

// The service's links of trimesters or semesters of neither scheme given, open for it, get the flag.
void FixerAutresGenres(uint32_t service, uint8_t genre, uint8_t genreChange, bool actif) {
    std::vector<uint32_t> autres;
    RelationsPeriodeServiceDeService(ServicePorteurDeLiens(service), [&] {
        const uint8_t g = GenrePeriodeDe(C().Periode);
        if ((g == 1 || g == 2) && g != genre && g != genreChange) autres.push_back(C().Periode);
        return false;
    });
    for (uint32_t p : autres)
        if (!TesterClotureNotesOuAppreciationsPeriodeService(p, service)) FixerActif(service, p, actif);
}

// The links of a service follow the one that changed: the year, and the other scheme's periods.
void Synchroniser(uint32_t service, uint32_t periodeChangee, uint8_t genreChange, bool actif) {
    const uint8_t genre = GenreService(service);
    const uint32_t annee = RecupererPremierePeriodeDuGenre(3);
    const auto fixerAnnee = [&](bool valeur) {
        if (annee && !TesterClotureNotesOuAppreciationsPeriodeService(annee, service)) FixerActif(service, annee, valeur);
    };
    if (genre != 4) {
        if (genre != genreChange) return;
        if (genre != 3) {
            if (actif) {
                fixerAnnee(true);
            } else {
                if (AutreLienActifDuGenre(service, periodeChangee, genreChange)) return;
                fixerAnnee(false);
            }
        }
        FixerAutresGenres(service, genre, genreChange, actif);
        return;
    }
    // A group drawn from classes of several schemes: the classes of its pupils decide.
    if (genreChange < 1 || genreChange > 3) return;
    Service s{};
    LireService(service, s);
    const std::vector<bool> genres = GenresClassesDuGroupe(s.Groupe);
    if (genreChange != 3) {
        if (actif) {
            fixerAnnee(true);
            const uint8_t autre = genreChange == 1 ? 2 : 1;
            if (genres[autre] && AutreLienActifDuGenre(service, periodeChangee, autre)) return;
        } else {
            if (AutreLienActifDuGenre(service, periodeChangee, genreChange)) return;
            fixerAnnee(false);
        }
    }
    FixerAutresGenres(service, genre, genreChange, actif);
}

void DesactiverEtSynchroniser(uint32_t service, uint32_t periode, uint8_t genreChange) {
    FixerActif(service, periode, false);
    Synchroniser(service, periode, genreChange, false);
}

void Propager() {
    const uint32_t service = C().Service, periode = C().Periode;
    const bool actif = C().PeriodeActive;
    const uint8_t genreChange = GenrePeriodeDe(periode);
    TPositionSauvee position(Table());
    Synchroniser(service, periode, genreChange, actif);
    Service s{};
    if (!LireService(service, s) || !s.Principal) return;
    for (uint32_t sous : SousServices(service)) {
        FixerActif(sous, periode, actif);
        Synchroniser(sous, periode, genreChange, actif);
    }
    if (actif) return;
    if (s.Groupe) {
        SurEnregistrement(UniteServices(), service, [] { VerifierRattachementsSousServices(); });
        return;
    }
    // The services attached to this one lose the period too, through their parent.
    for (uint32_t rattache : ServicesParcourus(service, ServiceParcourirRattaches)) {
        const uint32_t pere = Pere(rattache);
        if (!pere) continue;
        DesactiverEtSynchroniser(pere, periode, genreChange);
        for (uint32_t sous : SousServices(pere)) DesactiverEtSynchroniser(sous, periode, genreChange);
        SurEnregistrement(UniteServices(), pere, [] { VerifierRattachementsSousServices(); });
    }
}

} // namespace

DescriptionTable DescriptionRelationsPeriodeService() {
    DescriptionTable d;
    DecrireEnregistrement<RelationPeriodeService>(d);
    d.Tag = ".RPS";
    d.NumeroTable = kNumeroTable;
    d.EmplacementCompteur = 40;
    d.OctetCommande = 0x32;
    d.TailleDisque = kTailleDisque;
    d.Dispositions = {{{0, 0, 0, 0}, 20, Decoder1, false},  {{2, 0, 0, 0}, 24, Decoder2, false},
                      {{3, 0, 0, 0}, 28, Decoder3, false},  {{3, 0, 2, 0}, 28, Decoder3, false},
                      {{5, 0, 0, 0}, kTailleDisque, Decoder5}, {{6, 0, 0, 0}, kTailleDisque, Decoder}};
    d.Coder = Coder;
    d.InitialiserChamps = InitialiserChamps;
    d.NombreIndex = 4;
    d.DefinirIndex = DefinirIndex;
    d.CreerParDefaut = CreerRelationsPeriodeServiceParDefaut;
    d.InsererLu = InsererLu;
    return d;
}

TUniteTable& UniteRelationsPeriodeService() { return *Unite; }
RelationPeriodeService& RelationPeriodeServiceCourante() { return C(); }
void RelationsPeriodeServiceInitialiserEnregistrement(RelationPeriodeService& r) { Unite->InitialiserEnregistrement(&r); }
void CreerRelationsPeriodeServiceParDefaut() {}
TVL_DEFINIR_FAMILLE(RelationsPeriodeService, *Unite)

std::vector<uint32_t> ServicesParcourus(uint32_t service, bool (*parcourir)(bool (*)(void*), void*)) {
    std::vector<uint32_t> liste;
    SurEnregistrement(UniteServices(), service, [&] {
        parcourir(
            [](void* p) {
                static_cast<std::vector<uint32_t>*>(p)->push_back(NumeroCourant(UniteServices()));
                return false;
            },
            &liste);
    });
    return liste;
}

uint32_t ServicePorteurDeLiens(uint32_t service) {
    Service s{};
    if (!LireService(service, s) || !(s.Classe && s.Groupe)) return service;
    uint32_t porteur = service;
    SurEnregistrement(UniteServices(), service, [&] {
        if (ServiceAllerAuServiceDuGroupe()) porteur = ServiceCourantNumero();
    });
    return porteur;
}

bool CreerRelationPeriodeService(uint32_t periode, uint32_t service) {
    if (!Table()) return false;
    RelationPeriodeService r;
    RelationsPeriodeServiceInitialiserEnregistrement(r);
    r.Service = service;
    r.Periode = periode;
    return Unite->Creer(&r, CM_CREER_RELATION_PERIODE_SERVICE, [&] {
        return EnregistrementExiste(UniteServices(), service) &&
               (periode == 0 || EnregistrementExiste(UnitePeriodes(), periode));
    });
}

bool CreerRelationPeriodeServiceDepuisEnregistrement(const RelationPeriodeService& r) {
    const RelationPeriodeService copie = r;
    return CreerRelationPeriodeService(copie.Periode, copie.Service) && ModifierRelationPeriodeService(copie);
}

bool ModifierRelationPeriodeService(const RelationPeriodeService& r) {
    return Unite->Modifier(&r, CM_MODIFIER_RELATION_PERIODE_SERVICE);
}

void CreerRelationSansPeriodeService() {
    const Service& s = ServiceCourant();
    if (s.Principal && !(s.Classe && s.Groupe)) CreerRelationPeriodeService(0, ServiceCourantNumero());
}

void CreerEtInitialiserRelationPeriodeService(uint32_t periode, uint32_t service) {
    Service s{};
    if (!LireService(service, s) || (s.Classe && s.Groupe)) return;
    const bool ferme = TesterCloturePeriodeService(periode, service);
    if (!CreerRelationPeriodeService(periode, service)) return;
    if (s.Principal) {
        if (ferme) ModifierPeriodeActiveRelationPeriodeService(false);
        return;
    }
    const uint32_t pere = Pere(service);
    const bool actifPere = [&] {
        TPositionSauvee position(Table());
        return !ChercherRelationPeriodeService(periode, pere) || C().PeriodeActive;
    }();
    const bool supA10 = [&] {
        TPositionSauvee position(Table());
        return ChercherRelationPeriodeService(periode, pere) && C().UniquementNotesSupA10;
    }();
    if (ferme || !actifPere) ModifierPeriodeActiveRelationPeriodeService(false);
    if (supA10) ModifierUniquementNotesSupA10RelationPeriodeService(true);
}

bool CreerRelationsPeriodeServicePourService(uint32_t service) {
    SurEnregistrement(UniteServices(), service, [] { CreerRelationSansPeriodeService(); });
    ParcourirNumeros(UnitePeriodes().Table(), [&] {
        CreerEtInitialiserRelationPeriodeService(NumeroCourant(UnitePeriodes()), service);
        return false;
    });
    return true;
}

bool CreerRelationsPeriodeServicePourPeriode(uint32_t periode) {
    ParcourirNumeros(UniteServices().Table(), [&] {
        CreerEtInitialiserRelationPeriodeService(periode, ServiceCourantNumero());
        return false;
    });
    return true;
}

bool ModifierPeriodeActiveRelationPeriodeService(bool v) {
    return ModifierOctet(CM_MODIFIER_PERIODE_ACTIVE_RELATION_PERIODE_SERVICE, offsetof(RelationPeriodeService, PeriodeActive), v);
}
bool ModifierMoyenneParSousMatiereRelationPeriodeService(bool v) {
    return ModifierOctet(CM_MODIFIER_MOYENNE_PAR_SOUS_MATIERE_RELATION_PERIODE_SERVICE,
                         offsetof(RelationPeriodeService, MoyenneParSousMatiere), v);
}
bool ModifierRefBulletinRelationPeriodeService(bool v) {
    return ModifierOctet(CM_MODIFIER_REF_BULLETIN_RELATION_PERIODE_SERVICE, offsetof(RelationPeriodeService, RefBulletin), v);
}
bool ModifierAvecBonusRelationPeriodeService(bool v) {
    return ModifierOctet(CM_MODIFIER_AVEC_BONUS_PERIODE_SERVICE, offsetof(RelationPeriodeService, AvecBonus), v);
}
bool ModifierUniquementNotesSupA10RelationPeriodeService(bool v) {
    return ModifierOctet(CM_MODIFIER_UNIQUEMENT_NOTES_SUP_A_10_PERIODE_SERVICE,
                         offsetof(RelationPeriodeService, UniquementNotesSupA10), v);
}
bool ModifierCoefficientServiceRelationPeriodeService(int16_t c) {
    return ModifierMot(CM_MODIFIER_COEFFICIENT_SERVICE_RELATION_PERIODE_SERVICE,
                       offsetof(RelationPeriodeService, CoefficientService), c);
}
bool ModifierCoefficientNoteHauteRelationPeriodeService(int16_t c) {
    return ModifierMot(CM_MODIFIER_COEFFICIENT_NOTE_HAUTE_RELATION_PERIODE_SERVICE,
                       offsetof(RelationPeriodeService, CoefficientNoteHaute), c);
}
bool ModifierCoefficientNoteBasseRelationPeriodeService(int16_t c) {
    return ModifierMot(CM_MODIFIER_COEFFICIENT_NOTE_BASSE_RELATION_PERIODE_SERVICE,
                       offsetof(RelationPeriodeService, CoefficientNoteBasse), c);
}
bool ModifierArrondiRelationPeriodeService(uint8_t v) {
    return ModifierOctet(CM_MODIFIER_ARRONDI_RELATION_PERIODE_SERVICE, offsetof(RelationPeriodeService, Arrondi), v);
}
bool ModifierArrondiMoyenneClasseRelationPeriodeService(uint8_t v) {
    return ModifierOctet(CM_MODIFIER_ARRONDI_MOYENNE_CLASSE_RELATION_PERIODE_SERVICE,
                         offsetof(RelationPeriodeService, ArrondiMoyenneClasse), v);
}

bool ChercherRelationPeriodeService(uint32_t periode, uint32_t service) {
    if (!Table()) return false;
    const uint32_t porteur = ServicePorteurDeLiens(service);
    C().Periode = periode;
    C().Service = porteur;
    return Unite->Chercher(kIndexPeriode);
}

bool ChercherRelationPeriodeServiceAffichee(uint32_t service) {
    const SelectionPeriode& s = AffichagePeriodes.Selection;
    if (s.Genre == 0 || s.Periode == 0) return false;
    return ChercherRelationPeriodeService(s.Periode, service);
}

bool RelationsPeriodeServiceDeService(uint32_t service, const std::function<bool()>& action) {
    return ParcourirDe(kIndexService, service, action);
}
bool RelationsPeriodeServiceDePeriode(uint32_t periode, const std::function<bool()>& action) {
    return ParcourirDe(kIndexPeriode, periode, action);
}

bool PourChaqueRelationPeriodeServiceDeService(RappelRelationPeriodeService rappel, void* donnees) {
    TTableStockage* periodes = UnitePeriodes().Table();
    return ParcourirDe(kIndexService, ServiceCourantNumero(), [&] {
        if (periodes && C().Periode) {
            TPositionSauvee position(periodes);
            StockageAllerAuRecord(periodes, C().Periode);
            return rappel(donnees);
        }
        return rappel(donnees);
    });
}

bool PourChaqueRelationPeriodeServiceDePeriode(RappelRelationPeriodeService rappel, void* donnees) {
    TTableStockage* services = UniteServices().Table();
    return ParcourirDe(kIndexPeriode, NumeroCourant(UnitePeriodes()), [&] {
        TPositionSauvee position(services);
        StockageAllerAuRecord(services, C().Service);
        return rappel(donnees);
    });
}

uint8_t RecupererArrondiPeriodeService() {
    return LireAffiche<uint8_t>(ServiceCourantNumero(), 0, [](const RelationPeriodeService& r) { return r.Arrondi; });
}
uint8_t RecupererArrondiMoyenneClasseDeService(uint32_t service) {
    return LireAffiche<uint8_t>(service, 0, [](const RelationPeriodeService& r) { return r.ArrondiMoyenneClasse; });
}
uint8_t RecupererArrondiMoyenneClassePeriodeService() { return RecupererArrondiMoyenneClasseDeService(ServiceCourantNumero()); }
uint8_t RecupererArrondiServiceSansPeriode(uint32_t service) {
    if (!Table()) return 0;
    TPositionSauvee position(Table());
    return ChercherRelationPeriodeService(0, service) ? C().Arrondi : 0;
}
int16_t RecupererCoefficientPeriodeService() {
    return LireAffiche<int16_t>(ServiceCourantNumero(), 256, [](const RelationPeriodeService& r) { return r.CoefficientService; });
}
int16_t RecupererCoefficientNoteHautePeriodeService() {
    return LireAffiche<int16_t>(ServiceCourantNumero(), 256, [](const RelationPeriodeService& r) { return r.CoefficientNoteHaute; });
}
int16_t RecupererCoefficientNoteBassePeriodeService() {
    return LireAffiche<int16_t>(ServiceCourantNumero(), 256, [](const RelationPeriodeService& r) { return r.CoefficientNoteBasse; });
}
bool TesterAvecBonusPeriodeService() {
    const Service& s = ServiceCourant();
    if (!s.Principal || s.Rattachement != 0) return false;
    return LireAffiche<bool>(ServiceCourantNumero(), false, [](const RelationPeriodeService& r) { return r.AvecBonus != 0; });
}
bool TesterNotesSupA10PeriodeService() {
    return LireAffiche<bool>(ServiceCourantNumero(), false,
                             [](const RelationPeriodeService& r) { return r.UniquementNotesSupA10 != 0; });
}
bool TesterRefBulletinPeriodeService() {
    return LireAffiche<bool>(ServiceCourantNumero(), false, [](const RelationPeriodeService& r) { return r.RefBulletin != 0; });
}

int16_t RecupererCoefficientServiceSurPeriodes() {
    if (!Table()) return kCoefficientNonDefini;
    const uint32_t service = ServiceCourantNumero();
    const Service s = ServiceCourant();
    const std::vector<uint32_t> services = s.Classe ? std::vector<uint32_t>{service} : SousServices(service);
    TPositionSauvee position(Table());
    bool trouve = false;
    int16_t commun = 0;
    for (uint32_t sv : services) {
        Service r{};
        if (!LireService(sv, r)) continue;
        for (uint32_t p : PeriodesAffichees(r.Classe)) {
            if (!ChercherRelationPeriodeService(p, sv)) continue;
            if (!trouve) {
                trouve = true;
                commun = C().CoefficientService;
            } else if (C().CoefficientService != commun) {
                return kCoefficientsDifferents;
            }
        }
    }
    return trouve ? commun : kCoefficientNonDefini;
}

bool ServiceActifPourPeriodeDe(uint32_t service, uint32_t periode) {
    if (periode == 0) return true;
    if (!Table()) return false;
    TPositionSauvee position(Table());
    return ChercherRelationPeriodeService(periode, service) && C().PeriodeActive;
}
bool ServiceActifPourPeriode(uint32_t periode) { return ServiceActifPourPeriodeDe(ServiceCourantNumero(), periode); }

bool ServicesActifsPourPeriode(const std::vector<uint32_t>& services, uint32_t periode) {
    for (uint32_t s : services)
        if (!ServiceActifPourPeriodeDe(s, periode)) return false;
    return true;
}

bool TesterMoyenneParSousMatierePeriodeService() {
    const uint32_t service = ServiceCourantNumero();
    const Service s = ServiceCourant();
    if (!s.Principal && !s.Classe) {
        for (uint32_t sous : SousServices(service)) {
            bool oui = false;
            SurEnregistrement(UniteServices(), sous, [&] { oui = TesterMoyenneParSousMatierePeriodeService(); });
            if (oui) return true;
        }
        return false;
    }
    const uint32_t porteur = PorteurMoyenneParSousMatiere(service);
    return porteur != 0 &&
           LireAffiche<bool>(porteur, false, [](const RelationPeriodeService& r) { return r.MoyenneParSousMatiere != 0; });
}

void TesterMoyennesParSousMatiere(bool& avec, bool& sans) {
    if (!Table()) return;
    const uint32_t service = ServiceCourantNumero();
    const Service s = ServiceCourant();
    const std::vector<uint32_t> services = s.Classe ? std::vector<uint32_t>{service} : SousServices(service);
    TPositionSauvee position(Table());
    for (uint32_t sv : services) {
        Service r{};
        if (!LireService(sv, r)) continue;
        const uint32_t porteur = PorteurMoyenneParSousMatiere(sv);
        if (!porteur) continue;
        for (uint32_t p : PeriodesAffichees(r.Classe)) {
            if (!ChercherRelationPeriodeService(p, porteur)) continue;
            (C().MoyenneParSousMatiere ? avec : sans) = true;
        }
    }
}

bool MoyenneParSousMatiereIdentiqueSurPeriodes() {
    if (!Table()) return true;
    const uint32_t service = Pere(ServiceCourantNumero());
    const uint8_t genre = GenreClasseDuService(service);
    TPositionSauvee position(Table());
    // A missing link takes no part in the comparison.
    const auto identiques = [&](std::initializer_list<uint32_t> periodes) {
        int premiere = -1;
        for (uint32_t p : periodes) {
            if (!ChercherRelationPeriodeService(p, service)) continue;
            const int valeur = C().MoyenneParSousMatiere ? 1 : 0;
            if (premiere < 0) premiere = valeur;
            else if (valeur != premiere) return false;
        }
        return true;
    };
    return (genre == 2 || identiques({1, 2, 3})) && (genre == 1 || identiques({4, 5}));
}

bool RefBulletinServiceAffiche(uint32_t service) {
    Service s{};
    if (!LireService(service, s)) return false;
    if (!(s.Classe && s.Groupe)) return true;
    TTableStockage* services = UniteServices().Table();
    StockageAllerAuRecord(services, service);
    if (!s.Principal) ServiceAllerAuPere();
    const uint32_t pere = Pere(ServiceCourantNumero());
    {
        TPositionSauvee position(Table());
        if (pere && ChercherRelationPeriodeServiceAffichee(pere) && C().RefBulletin) {
            StockageAllerAuRecord(services, pere);
            return true;
        }
    }
    StockageAllerAuRecord(services, service);
    return ServiceAllerAuPere();
}

bool PeriodeCompatibleAvecServiceDe(uint32_t service, uint32_t periode) {
    const uint8_t genrePeriode = GenrePeriodeDe(periode);
    const uint8_t genre = GenreService(service);
    if (genrePeriode == 0 || genrePeriode == genre) return true;
    if (genre != 4) return false;
    Service s{};
    return LireService(service, s) && genrePeriode < 5 && GenresClassesDuGroupe(s.Groupe)[genrePeriode];
}

std::vector<std::string> PeriodesActivesDuService(uint32_t service, uint32_t& nombre) {
    Service s{};
    std::vector<uint32_t> periodes;
    if (LireService(service, s) && s.Classe) {
        periodes = PeriodesDeLAnneeDuGenre(LireGenreNotationClasse(s.Classe));
    } else if (s.Groupe) {
        // A group's service follows the schemes of its pupils' classes.
        const std::vector<bool> genres = GenresClassesDuGroupe(s.Groupe);
        for (uint8_t g = 1; g < genres.size(); ++g)
            if (genres[g])
                for (uint32_t p : PeriodesDeLAnneeDuGenre(g))
                    if (std::find(periodes.begin(), periodes.end(), p) == periodes.end()) periodes.push_back(p);
    }
    nombre = static_cast<uint32_t>(periodes.size());
    std::vector<std::string> noms;
    for (uint32_t p : periodes) {
        // Without the links' table nothing is known against the service: active.
        if (Table() && !ServiceActifPourPeriodeDe(service, p)) continue;
        SurEnregistrement(UnitePeriodes(), p, [&] { noms.push_back(PeriodeCourante().Nom.Texte()); });
    }
    return noms;
}

bool PeriodeCompatibleAvecService() {
    return PeriodeCompatibleAvecServiceDe(ServiceCourantNumero(), NumeroCourant(UnitePeriodes()));
}

bool PeriodeCompatibleAvecServices(const std::vector<uint32_t>& services, uint32_t periode) {
    for (uint32_t s : services)
        if (!PeriodeCompatibleAvecServiceDe(s, periode)) return false;
    return true;
}

bool RattachementPossible(uint32_t service) {
    const uint32_t courant = ServiceCourantNumero();
    const uint32_t a = ServicePorteurDeLiens(service);
    bool commune = false;
    for (uint32_t p : PeriodesDuGenrePuisSuivantes(GenreClasseDuService(courant))) {
        if (!LienActif(p, a)) continue;
        if (!LienActif(p, courant)) return false;
        commune = true;
    }
    return commune;
}

void VerifierRattachementsSousServices() {
    for (uint32_t sous : ServicesParcourus(ServiceCourantNumero(), ServiceParcourirSousServicesImbriques)) {
        Service s{};
        if (!LireService(sous, s)) continue;
        const uint32_t principal = ServiceDeRattachement(s);
        Service r{};
        if (!principal || !LireService(principal, r) || !r.Principal) continue;
        const uint32_t pere = Pere(sous);
        bool commune = false;
        for (uint32_t p : PeriodesDuGenrePuisSuivantes(s.Classe ? LireGenreNotationClasse(s.Classe) : 0))
            if ((commune = LienActif(p, principal) && LienActif(p, pere))) break;
        if (!commune) SurEnregistrement(UniteServices(), sous, [] { AffecterRattachementService(0); });
    }
}

bool ServiceActifPeriodeAffichee() {
    const SelectionPeriode& sel = AffichagePeriodes.Selection;
    if (sel.Genre == 0 || sel.Genre == 3) return true;
    const uint32_t service = ServiceCourantNumero();
    if (sel.Genre == 1) {
        for (uint32_t p = 1; p <= 6; ++p)
            if (ServiceActifPourPeriodeDe(service, p)) return true;
        return false;
    }
    return ServiceActifPourPeriodeDe(service, sel.Periode);
}

bool PeriodeActiveOuverteService(uint32_t periode) {
    const uint32_t service = ServiceCourantNumero();
    if (periode == 0 || TesterClotureNotesPeriodeService(periode, service)) return false;
    return ServiceActifPourPeriodeDe(service, periode);
}

bool PeriodeActivePourServicePere(uint32_t periode) {
    if (!Table()) return true;
    TPositionSauvee position(Table());
    return !ChercherRelationPeriodeService(periode, Pere(ServiceCourantNumero())) || C().PeriodeActive;
}

bool NotesSupA10PourServicePere(uint32_t periode) {
    if (!Table()) return false;
    TPositionSauvee position(Table());
    return ChercherRelationPeriodeService(periode, Pere(ServiceCourantNumero())) && C().UniquementNotesSupA10;
}

bool ServiceAPeriodeOuverte() {
    const uint32_t service = ServiceCourantNumero();
    return RelationsPeriodeServiceDeService(service, [service] {
        return C().Periode != 0 && !TesterClotureNotesOuAppreciationsPeriodeService(C().Periode, service);
    });
}

bool ServiceSansPeriodeCloturee() {
    const uint32_t service = ServiceCourantNumero();
    return !RelationsPeriodeServiceDeService(service, [service] {
        return C().Periode != 0 && TesterClotureNotesOuAppreciationsPeriodeService(C().Periode, service);
    });
}

bool ServiceCoefficientModifiablePeriode(uint32_t service, uint32_t periode) {
    if (!Table() || service == 0) return false;
    if (periode == 0) {
        return !RelationsPeriodeServiceDeService(service, [service] {
            return C().Periode != 0 && TesterClotureNotesPeriodeService(C().Periode, service);
        });
    }
    bool lien;
    {
        TPositionSauvee position(Table());
        lien = ChercherRelationPeriodeService(periode, service);
    }
    return lien && !TesterClotureNotesPeriodeService(periode, service);
}

bool RelationPeriodeServiceActiveCloturee() {
    Service s{};
    if (!C().PeriodeActive || !C().Periode || !LireService(C().Service, s) || !s.Classe) return false;
    return TesterCloturePeriodeClasse(C().Periode, s.Classe);
}

bool ActiverDesactiverRelationPeriodeService() {
    TCommandeEnCours cmd(CM_ACTIVER_DESACTIVER_RELATION_PERIODE_SERVICE);
    TCrochetTable crochet;
    const bool ok = ModifierPeriodeActiveRelationPeriodeService(!C().PeriodeActive);
    if (ok) Propager();
    return ok;
}

bool TesterClotureNotesPeriodeService(uint32_t periode, uint32_t service) {
    if (!ServiceActifPourPeriodeDe(service, periode)) return false;
    return ClotureVueDuService(periode, service, TesterClotureNotesPeriodeClasse);
}
bool TesterClotureAppreciationsPeriodeService(uint32_t periode, uint32_t service) {
    return ClotureVueDuService(periode, service, TesterClotureAppreciationsPeriodeClasse);
}
bool TesterCloturePeriodeService(uint32_t periode, uint32_t service) {
    return ClotureVueDuService(periode, service, TesterCloturePeriodeClasse);
}
bool TesterClotureNotesOuAppreciationsPeriodeService(uint32_t periode, uint32_t service) {
    return TesterClotureNotesPeriodeService(periode, service) || TesterClotureAppreciationsPeriodeService(periode, service);
}

void ModifierArrondiServiceSansPeriode(uint32_t service, uint8_t valeur) {
    if (!Table()) return;
    TPositionSauvee position(Table());
    if (ChercherRelationPeriodeService(0, service)) ModifierArrondiRelationPeriodeService(valeur);
}

std::vector<uint32_t> ServicesDeLaClasseCourante() {
    std::vector<uint32_t> services;
    ClasseParcourirServices(
        [](void* p) {
            static_cast<std::vector<uint32_t>*>(p)->push_back(NumeroCourant(UniteServices()));
            return false;
        },
        &services, true);
    return services;
}

void AnnulerArrondisServicesDeClasse() {
    for (uint32_t s : ServicesDeLaClasseCourante()) ModifierArrondiServiceSansPeriode(s, 0);
}

void RelationsPeriodeServiceCorrigerCoefficients() {
    ParcourirNumeros(Table(), [] {
        const auto vide = [](int16_t c) { return !NoteEstRenseignee(uint16_t(c)); };
        if (vide(C().CoefficientNoteHaute)) ModifierCoefficientNoteHauteRelationPeriodeService(256);
        if (vide(C().CoefficientNoteBasse)) ModifierCoefficientNoteBasseRelationPeriodeService(256);
        return false;
    });
}

void ModifierCoefficientServiceSurPeriodes(int16_t coefficient, int mode, uint32_t periode) {
    const uint32_t service = ServiceCourantNumero();
    const Service s = ServiceCourant();
    const std::vector<uint32_t> services = s.Classe ? std::vector<uint32_t>{service} : SousServices(service);
    for (uint32_t sv : services) {
        Service r{};
        if (!LireService(sv, r)) continue;
        const std::vector<uint32_t> periodes = mode == 1 || mode == 2
                                                   ? PeriodesDeLAnneeDuGenre(r.Classe ? LireGenreNotationClasse(r.Classe) : 0)
                                                   : std::vector<uint32_t>{periode};
        for (uint32_t p : periodes) {
            if (TesterClotureNotesPeriodeService(p, sv)) continue;
            if (!(p == periode || mode == 1 || !ServiceADevoirsDansPeriodeDonnee(p, sv))) continue;
            TPositionSauvee position(Table());
            if (ChercherRelationPeriodeService(p, sv)) ModifierCoefficientServiceRelationPeriodeService(coefficient);
        }
    }
}

void InitialiserRelationsPeriodeService() {
    Unite = std::make_unique<TUniteTable>(DescriptionRelationsPeriodeService());
    Unite->Initialiser();
    InscrireUniteTable(".RPS", *Unite);
    Services = VoisineDeUnite(UniteServices);
    Periodes = VoisineDeUnite(UnitePeriodes);
}

void FinaliserRelationsPeriodeService() {
    DesinscrireUniteTable(*Unite);
    Unite.reset();
}

} // namespace tvl
