/*
 * Stores, per (period, service) pair, a link record holding the active flag, coefficients,
 * roundings and average options, with period 0 for the settings that belong to no period. Records
 * are decoded from several file layouts, and idents on disk become record numbers in memory.
 * Nearly everything works on the current link: a search writes its key into the current record and
 * moves the cursor, the setters then change that record, and readers save the position first. A
 * service having both a class and a group is looked up through its group's service. Switching a
 * link on or off also updates the year, the other scheme's periods, the sub-services and the
 * attachments. The unit must be built by the initialising function before use; without its table,
 * the searches fail and the readers give their defaults.
 */
#include "tables/services/TvlRelationPeriodeService.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "foundation/ComparateursCles.h"
#include "recordstore/Commandes.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/CatalogueTables.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/services/ServicesParcours.h"
#include "tables/ShortString.h"
#include "tables/utilisateurs/TvlAutorisationsProf.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlGroupe.h"
#include "tables/structure/TvlPeriodes.h"
#include "tables/personnes/TvlRelationGroupeEleve.h"
#include "tables/structure/TvlRelationPeriodeClasse.h"
#include "foundation/ValeursNotes.h"
#include "tables/services/TvlService.h"

namespace tvl {

namespace {

// Index 2 sorts by period then service and serves the exact search of a pair; index 3 sorts by
// service then period and serves the walk over one service's links.
constexpr uint32_t kIndexPeriodeRelationPeriodeService = 2, kIndexServiceRelationPeriodeService = 3;
constexpr uint32_t kTailleDisqueRelationPeriodeService = 32;
constexpr int kNumeroTableRelationPeriodeService = 43;

// Built by InitialiserRelationsPeriodeService and released by FinaliserRelationsPeriodeService;
// outside that span the pointer is null, which is why the functions below test the table before
// touching the current link.
std::unique_ptr<TUniteTable> UniteRelationPeriodeService;
// Used to translate the service and period idents found on disk into record numbers, and back when
// writing.
TableVoisine ServicesRelationPeriodeService, PeriodesRelationPeriodeService;

TTableStockage* TableRelationPeriodeService() { return UniteRelationPeriodeService ? UniteRelationPeriodeService->Table() : nullptr; }
// Refers to the current record itself, not to a copy: its contents change with each search or walk
// step, so values needed later must be copied out first. It dereferences the unit, so the table
// has to exist.
RelationPeriodeService& C_RelationPeriodeService() { return Courant<RelationPeriodeService>(*UniteRelationPeriodeService); }

// The result r is written only during the visit to the record, so callers start from a zeroed
// Service and can still test its fields after a failed read.
bool LireServiceRelationPeriodeService(uint32_t service, Service& r) {
    return SurEnregistrement(UniteServices(), service, [&] { r = ServiceCourant(); });
}

std::vector<uint32_t> SousServicesRelationPeriodeService(uint32_t service) { return ServicesParcourus(service, ServiceParcourirSousServices); }

// Gives the parent's record number, or 0 when nothing could be read; not to be confused with the
// Pere field of a service, which is compared with idents.
uint32_t Pere(uint32_t service) {
    uint32_t pere = 0;
    SurEnregistrement(UniteServices(), service, [&] { pere = ServiceDonnerPere(); });
    return pere;
}

uint8_t GenrePeriodeDeRelationPeriodeService(uint32_t periode) { return periode ? GenreDuMot(GenrePeriode(periode)) : 0; }

// The group wins over the class: a service with both follows the scheme of its group. 4 is the
// value of a group drawn from classes of several schemes, and 0 means that the service is
// unreadable or has neither class nor group.
uint8_t GenreService(uint32_t service) {
    Service s{};
    if (!LireServiceRelationPeriodeService(service, s)) return 0;
    if (s.Groupe) {
        uint8_t genre = 0;
        SurEnregistrement(UniteGroupes(), s.Groupe, [&] { genre = GroupeCourant().GenrePeriodes; });
        return genre;
    }
    return s.Classe ? LireGenreNotationClasse(s.Classe) : 0;
}

// These three fields sit at +0, +4 and +8 in each of the layouts, so all the decoders share this
// step. Service and Periode leave it as record numbers, no longer as idents.
void LireCommunRelationPeriodeService(const uint8_t* d, RelationPeriodeService& r) {
    r.Ident = LireU32(d);
    r.Service = NumeroDepuisIdentLu(ServicesRelationPeriodeService, LireU32(d + 4));
    r.Periode = NumeroDepuisIdentLu(PeriodesRelationPeriodeService, LireU32(d + 8));
}

// The current layout's fields from +12 to +24.
void LireOptions(const uint8_t* d, RelationPeriodeService& r) {
    // Byte 17 carries no field: the three coefficients are 16-bit values aligned at +18, +20 and
    // +22.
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

// Reads the full 32-byte layout and must stay the exact mirror of CoderRelationPeriodeService,
// offset for offset.
bool DecoderRelationPeriodeService(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<RelationPeriodeService*>(m);
    LireCommunRelationPeriodeService(d, r);
    LireOptions(d, r);
    r.ArrondiMoyenneClasse = d[25];
    r.Reserve32 = LireU32(d + 28);
    return true;
}

// Before 6.0.0.0: the class-average rounding byte is not significant.
bool Decoder5RelationPeriodeService(const uint8_t* d, void* m, const DescriptionTable& desc) {
    DecoderRelationPeriodeService(d, m, desc);
    static_cast<RelationPeriodeService*>(m)->ArrondiMoyenneClasse = 0;
    return true;
}

// 3.0.0.0 to 5.0.0.0: the first 25 bytes of the current layout.
bool Decoder3RelationPeriodeService(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<RelationPeriodeService*>(m);
    LireCommunRelationPeriodeService(d, r);
    LireOptions(d, r);
    // This layout is 28 bytes long, so nothing exists at +28 to read; both later fields are set
    // explicitly because LireOptions leaves them alone.
    r.ArrondiMoyenneClasse = 0;
    r.Reserve32 = 0;
    return true;
}

// The 24-byte layout has no active flag, so the links read from it are all active. Without that
// byte the options start at +12 instead of +13, the coefficients at +16 instead of +18, and the
// rounding is at +22 instead of +24.
bool Decoder2RelationPeriodeService(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<RelationPeriodeService*>(m);
    // Clears everything after the first 8 bytes, so that fields unknown to this layout are 0. It
    // has to come before the reads, whose results it would wipe.
    std::memset(reinterpret_cast<uint8_t*>(&r) + 8, 0, sizeof r - 8);
    LireCommunRelationPeriodeService(d, r);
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

// The 20-byte layout keeps only the high-note and low-note coefficients and the rounding. The
// links become active, and the options that have no source here stay at 0 from the clearing.
bool Decoder1(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<RelationPeriodeService*>(m);
    std::memset(reinterpret_cast<uint8_t*>(&r) + 8, 0, sizeof r - 8);
    LireCommunRelationPeriodeService(d, r);
    r.PeriodeActive = 1;
    // The average-by-sub-subject option is not stored per link in this layout, so each link takes
    // the value held for the whole file.
    r.MoyenneParSousMatiere = FichierBaseDonnees.MoyenneParSousMatiereAncienne() ? 1 : 0;
    // Marked as undefined, not given the usual default of 256: this decoder has no service
    // coefficient to read.
    r.CoefficientService = kCoefficientNonDefini;
    r.CoefficientNoteHaute = static_cast<int16_t>(LireU16(d + 14));
    r.CoefficientNoteBasse = static_cast<int16_t>(LireU16(d + 16));
    r.Arrondi = d[18];
    return true;
}

// Writes the current 32-byte layout, turning record numbers back into idents. Bytes 17, 26 and 27
// carry no field.
void CoderRelationPeriodeService(const void* m, uint8_t* d, const DescriptionTable&) {
    const auto& r = *static_cast<const RelationPeriodeService*>(m);
    EcrireU32(r.Ident, d);
    EcrireU32(IdentPourDisque(ServicesRelationPeriodeService, r.Service), d + 4);
    EcrireU32(IdentPourDisque(PeriodesRelationPeriodeService, r.Periode), d + 8);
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

// A new link starts active with its three coefficients at 256, the same value the coefficient
// readers give when no link is found, so a default link and a missing one read alike.
void InitialiserChampsRelationPeriodeService(void* m) {
    auto& r = *static_cast<RelationPeriodeService*>(m);
    r.PeriodeActive = 1;
    r.CoefficientService = r.CoefficientNoteHaute = r.CoefficientNoteBasse = 256;
}

void DefinirIndexRelationPeriodeService(TTableStockage* t) {
    // The key parts are addresses inside the current record. That is why a search is made by
    // writing Periode and Service into the current link and then calling Chercher.
    const auto& b = EnregistrementCourant<RelationPeriodeService>(t);
    StockageDefinirIndex(t, kIndexPeriodeRelationPeriodeService, 2, true);
    StockageDefinirPartieCle(t, kIndexPeriodeRelationPeriodeService, 1, &b.Periode, 4, ComparerCardinal);
    StockageDefinirPartieCle(t, kIndexPeriodeRelationPeriodeService, 2, &b.Service, 4, ComparerCardinal);
    StockageDefinirIndex(t, kIndexServiceRelationPeriodeService, 2, false);
    StockageDefinirPartieCle(t, kIndexServiceRelationPeriodeService, 1, &b.Service, 4, ComparerCardinal);
    StockageDefinirPartieCle(t, kIndexServiceRelationPeriodeService, 2, &b.Periode, 4, ComparerCardinal);
}

// Plain loading adds the record as read, while transfer mode merges it into the existing links
// under the connected teacher's rights and the closing of periods.
void InsererLuRelationPeriodeService(void* m, uint32_t identFichier) {
    // A copy, so that the values read stay apart from the current record, whose key fields are
    // overwritten before the search below.
    const auto lu = *static_cast<const RelationPeriodeService*>(m);
    if (lu.Service == 0) return;
    if (lu.Periode == 0 && EstVersionFichierAnterieure(3, 0, 0, 0)) return;
    // Loading bypasses CreerRelationPeriodeService and its existence checks: the record goes
    // straight into the buffer and is added, keeping its own field values.
    if (!ModeTransfert) {
        std::memcpy(UniteRelationPeriodeService->Tampon(), &lu, sizeof lu);
        StockageAjouterRecord(TableRelationPeriodeService());
        VerifierChargementBase(".RPS");
        return;
    }
    if (!ServiceEstDuProfesseurDe(lu.Service, ProfesseurConnecte)) return;
    // The link without a period can be merged at any time; a link with one only while the notes of
    // that period are not closed for the service.
    const bool permis = lu.Periode == 0 || !TesterClotureNotesPeriodeService(lu.Periode, lu.Service);
    C_RelationPeriodeService().Periode = lu.Periode;
    C_RelationPeriodeService().Service = lu.Service;
    if (UniteRelationPeriodeService->Chercher(kIndexPeriodeRelationPeriodeService)) {
        if (permis) ModifierRelationPeriodeService(lu);
        // The ident is mapped even when the change itself was not permitted, so that the file's
        // ident for this link still leads to the existing one. When no link exists and creation is
        // refused, no mapping is made.
        FichierBaseDonnees.AjouterCorrespondanceIdent(kNumeroTableRelationPeriodeService, identFichier, C_RelationPeriodeService().Ident);
    } else if (permis && CreerRelationPeriodeServiceDepuisEnregistrement(lu)) {
        FichierBaseDonnees.AjouterCorrespondanceIdent(kNumeroTableRelationPeriodeService, identFichier, C_RelationPeriodeService().Ident);
    }
}

// Walks the links that share the first part of the index key. The callers count on a true from the
// action ending the walk and becoming the result, and on false when no link satisfied it or the
// table is missing.
template <class Action>
bool ParcourirDeRelationPeriodeService(uint32_t index, uint32_t premier, Action action) {
    if (!TableRelationPeriodeService()) return false;
    // The second key part is set to 0 so that the walk starts ahead of all the links wanted. For
    // service 7 on index 3 it starts at (7, 0), which includes the link without a period, and goes
    // on while Service is still 7.
    C_RelationPeriodeService().Service = index == kIndexServiceRelationPeriodeService ? premier : 0;
    C_RelationPeriodeService().Periode = index == kIndexServiceRelationPeriodeService ? 0 : premier;
    return ParcourirIndex(
        TableRelationPeriodeService(), index, true, false, [&] { return (index == kIndexServiceRelationPeriodeService ? C_RelationPeriodeService().Service : C_RelationPeriodeService().Periode) == premier; },
        [] { return true; }, action);
}

uint32_t ServiceCourantNumero() { return NumeroCourant(UniteServices()); }

// Common path of the readers: finds the link for the selected period and extracts one value, or
// gives the default when the table, the period or the link is missing. The position is saved first
// because the search replaces the current link.
template <class T, class Lire>
T LireAffiche(const SelectionPeriode& selection, uint32_t service, T defaut, Lire lire) {
    if (!TableRelationPeriodeService()) return defaut;
    TPositionSauvee position(TableRelationPeriodeService());
    return ChercherRelationPeriodeServiceAffichee(selection, service) ? lire(C_RelationPeriodeService()) : defaut;
}

// Changes one byte of the current link at the given offset. The width has to match the field: the
// coefficients, which are 16-bit, go through ModifierMot.
bool ModifierOctetRelationPeriodeService(uint32_t commande, size_t decalage, uint8_t valeur) {
    return UniteRelationPeriodeService->ModifierChamp(commande, static_cast<uint32_t>(decalage), &valeur, 1);
}
bool ModifierMot(uint32_t commande, size_t decalage, int16_t valeur) {
    return UniteRelationPeriodeService->ModifierChamp(commande, static_cast<uint32_t>(decalage), &valeur, 2);
}

// The classes of the services under a service without a class: its sub-services, and for a group
// service the services of a class and the group that name it as parent.
std::vector<uint32_t> ClassesDesSousServices(uint32_t service, const Service& s) {
    // A class can appear more than once in this list; its user only asks whether one of the
    // classes passes a test, so duplicates do not matter.
    std::vector<uint32_t> classes;
    for (uint32_t sous : SousServicesRelationPeriodeService(service)) {
        Service ss{};
        if (LireServiceRelationPeriodeService(sous, ss) && ss.Classe) classes.push_back(ss.Classe);
    }
    if (s.Groupe)
        ParcourirNumeros(UniteServices().Table(), [&] {
            const Service& r = ServiceCourant();
            // The Pere field holds an ident, so it is compared with s.Ident and not with the
            // record number received as service.
            if (r.Principal && r.Classe && r.Groupe == s.Groupe && r.Pere == s.Ident) classes.push_back(r.Classe);
            return false;
        });
    return classes;
}

// A closing test seen from a service: its class, or one of its sub-services' classes.
bool ClotureVueDuService(uint32_t periode, uint32_t service, bool (*test)(uint32_t periode, uint32_t classe)) {
    Service s{};
    if (!LireServiceRelationPeriodeService(service, s)) return false;
    // The service's own class decides alone. Without a class, one closed class is enough: with
    // sub-services in classes A and B and only B closed, the service is seen as closed.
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

// The periods the selection covers for a class: its scheme's for the whole year, else the selected
// period.
std::vector<uint32_t> PeriodesAffichees(const SelectionPeriode& sel, uint32_t classe) {
    if (sel.Genre == 1) return PeriodesDeLAnneeDuGenre(classe ? LireGenreNotationClasse(classe) : 0);
    return sel.Periode ? std::vector<uint32_t>{sel.Periode} : std::vector<uint32_t>{};
}

// The periods of a scheme, then the further periods, in record order.
std::vector<uint32_t> PeriodesDuGenrePuisSuivantes(uint8_t genre) {
    std::vector<uint32_t> periodes = PeriodesDeLAnneeDuGenre(genre);
    ParcourirNumeros(UnitePeriodes().Table(), [&] {
        const uint32_t p = NumeroCourant(UnitePeriodes());
        // Records 1 to 6 were already chosen by scheme above; starting at 7 keeps them from being
        // added twice and keeps out those of another scheme.
        if (p >= 7) periodes.push_back(p);
        return false;
    });
    return periodes;
}

// The link of (period, service) exists, found exactly, and is active; the cursor kept.
bool LienActif(uint32_t periode, uint32_t service) {
    if (!TableRelationPeriodeService()) return false;
    TPositionSauvee position(TableRelationPeriodeService());
    return ChercherRelationPeriodeService(periode, service) && C_RelationPeriodeService().PeriodeActive;
}

// Looks at the class alone, unlike GenreService: for a service with both a class and a group, this
// gives the class's scheme where GenreService gives the group's.
uint8_t GenreClasseDuService(uint32_t service) {
    Service s{};
    return LireServiceRelationPeriodeService(service, s) && s.Classe ? LireGenreNotationClasse(s.Classe) : 0;
}

// The schemes of the classes the group's pupils belong to during the school year.
std::vector<bool> GenresClassesDuGroupe(uint32_t groupe) {
    std::vector<bool> genres(5, false);
    const double debut = LireCalendrier().PremierJour;
    SurEnregistrement(UniteGroupes(), groupe, [&] {
        // The classes are sought between the first day of the calendar and 364 days later. The
        // callback is a plain function, so the vector reaches it through the untyped pointer.
        GroupeParcourirClasses(
            [](void* p) {
                const uint8_t g = LireGenreNotationClasse(NumeroCourant(UniteClasses()));
                // The vector has five places, for schemes 0 to 4; a larger value is ignored
                // instead of being written past the end.
                if (g < 5) (*static_cast<std::vector<bool>*>(p))[g] = true;
                return false;
            },
            &genres, debut, debut + 364);
    });
    return genres;
}

// The main service the service is attached to (its record number), 0 when none.
uint32_t ServiceDeRattachement(const Service& s) {
    // Rattachement stores an ident, translated here into a record number so that it can be
    // compared and searched like the others.
    return s.Rattachement && ServicesRelationPeriodeService.NumeroParIdent ? ServicesRelationPeriodeService.NumeroParIdent(s.Rattachement) : 0;
}

// The service that carries the average-by-sub-subject option of a service: the main service it
// (or one of its sub-services) is attached to, else its parent.
uint32_t PorteurMoyenneParSousMatiere(uint32_t service) {
    uint32_t porteur = 0;
    SurEnregistrement(UniteServices(), service, [&] {
        uint32_t ident = 0;
        if (ServiceEstRattache(&ident)) {
            porteur = ServicesRelationPeriodeService.NumeroParIdent ? ServicesRelationPeriodeService.NumeroParIdent(ident) : 0;
        } else if (ServiceAllerAuPere()) {
            porteur = ServiceDonnerPere();
        }
    });
    return porteur;
}

// The flag of the link of (period, service) set, when the link exists and differs.
void FixerActif(uint32_t service, uint32_t periode, bool actif) {
    // The search goes through ServicePorteurDeLiens, so for a service with a class and a group it
    // is the link of the group's service that changes. The comparison avoids issuing a command
    // when the flag already has the wanted value.
    TPositionSauvee position(TableRelationPeriodeService());
    if (ChercherRelationPeriodeService(periode, service) && bool(C_RelationPeriodeService().PeriodeActive) != actif)
        ModifierPeriodeActiveRelationPeriodeService(actif);
}

// Another active link of a period of the scheme than the one that changed.
bool AutreLienActifDuGenre(uint32_t service, uint32_t periodeChangee, uint8_t genre) {
    // The walk needs the carrier explicitly, since it does not resolve it as the search does. The
    // period that changed is left out, so the answer is the same whether its flag has already been
    // written or not.
    return RelationsPeriodeServiceDeService(ServicePorteurDeLiens(service), [&] {
        return C_RelationPeriodeService().Periode != periodeChangee && C_RelationPeriodeService().Periode != 0 && GenrePeriodeDeRelationPeriodeService(C_RelationPeriodeService().Periode) == genre && C_RelationPeriodeService().PeriodeActive;
    });
}

// The service's links of trimesters or semesters of neither scheme given, open for it, get the flag.
void FixerAutresGenres(uint32_t service, uint8_t genre, uint8_t genreChange, bool actif) {
    // The periods are collected first and changed afterwards, because FixerActif searches the same
    // table and would disturb the cursor of the walk.
    std::vector<uint32_t> autres;
    RelationsPeriodeServiceDeService(ServicePorteurDeLiens(service), [&] {
        const uint8_t g = GenrePeriodeDeRelationPeriodeService(C_RelationPeriodeService().Periode);
        // Only schemes 1 and 2 are kept, so the year and the periods without a scheme are never
        // changed here.
        if ((g == 1 || g == 2) && g != genre && g != genreChange) autres.push_back(C_RelationPeriodeService().Periode);
        return false;
    });
    for (uint32_t p : autres)
        if (!TesterClotureNotesOuAppreciationsPeriodeService(p, service)) FixerActif(service, p, actif);
}

// The links of a service follow the one that changed: the year, and the other scheme's periods.
void Synchroniser(uint32_t service, uint32_t periodeChangee, uint8_t genreChange, bool actif) {
    // For a service of scheme 1 with periods 1, 2 and 3: switching 2 on also switches on the year
    // and the links of scheme 2. Switching 1 off while 3 is active stops there; switching off the
    // last active one also switches off the year and the links of scheme 2.
    const uint8_t genre = GenreService(service);
    const uint32_t annee = RecupererPremierePeriodeDuGenre(3);
    const auto fixerAnnee = [&](bool valeur) {
        // The year's link is left as it is when the year is closed for notes or appreciations from
        // this service's point of view.
        if (annee && !TesterClotureNotesOuAppreciationsPeriodeService(annee, service)) FixerActif(service, annee, valeur);
    };
    if (genre != 4) {
        // A period foreign to the service's own scheme has no effect on the other links. This also
        // stops periods that have no scheme.
        if (genre != genreChange) return;
        // When the year itself changed there is no year link left to adjust, and the links of both
        // schemes 1 and 2 follow it directly.
        if (genre != 3) {
            if (actif) {
                fixerAnnee(true);
            } else {
                // The year stays active as long as one other period of the scheme is.
                if (AutreLienActifDuGenre(service, periodeChangee, genreChange)) return;
                fixerAnnee(false);
            }
        }
        FixerAutresGenres(service, genre, genreChange, actif);
        return;
    }
    // A group drawn from classes of several schemes: the classes of its pupils decide.
    if (genreChange < 1 || genreChange > 3) return;
    // The group is needed to learn which schemes its pupils' classes really use; scheme 4 alone
    // does not tell.
    Service s{};
    LireServiceRelationPeriodeService(service, s);
    const std::vector<bool> genres = GenresClassesDuGroupe(s.Groupe);
    if (genreChange != 3) {
        if (actif) {
            fixerAnnee(true);
            const uint8_t autre = genreChange == 1 ? 2 : 1;
            // When classes of the group use the other scheme and it already has an active period,
            // that scheme keeps its own settings. Otherwise its links are switched on along with
            // this one.
            if (genres[autre] && AutreLienActifDuGenre(service, periodeChangee, autre)) return;
        } else {
            if (AutreLienActifDuGenre(service, periodeChangee, genreChange)) return;
            fixerAnnee(false);
        }
    }
    // Since genre is 4 here, the exclusion leaves the other of schemes 1 and 2, or both when it
    // was the year that changed.
    FixerAutresGenres(service, genre, genreChange, actif);
}

void DesactiverEtSynchroniser(uint32_t service, uint32_t periode, uint8_t genreChange) {
    FixerActif(service, periode, false);
    Synchroniser(service, periode, genreChange, false);
}

// Carries a flag just written on the current link to everything that depends on it. It must run
// while that link is still current, since the service, period and flag are read back from it.
void Propager() {
    // Copied out before anything else, because the searches that follow reuse the current record.
    const uint32_t service = C_RelationPeriodeService().Service, periode = C_RelationPeriodeService().Periode;
    const bool actif = C_RelationPeriodeService().PeriodeActive;
    const uint8_t genreChange = GenrePeriodeDeRelationPeriodeService(periode);
    TPositionSauvee position(TableRelationPeriodeService());
    Synchroniser(service, periode, genreChange, actif);
    Service s{};
    // Only a main service passes its change downwards; a change on a sub-service stops at that
    // sub-service's own links.
    if (!LireServiceRelationPeriodeService(service, s) || !s.Principal) return;
    for (uint32_t sous : SousServicesRelationPeriodeService(service)) {
        FixerActif(sous, periode, actif);
        Synchroniser(sous, periode, genreChange, actif);
    }
    // Switching on goes no further than the sub-services. Only a loss of period reaches the
    // attached services and the checks of attachments.
    if (actif) return;
    if (s.Groupe) {
        SurEnregistrement(UniteServices(), service, [] { VerifierRattachementsSousServices(); });
        return;
    }
    // The services attached to this one lose the period too, through their parent.
    for (uint32_t rattache : ServicesParcourus(service, ServiceParcourirRattaches)) {
        // The flag is changed on the parent of the attached service and on all that parent's
        // sub-services, so that the whole family stays consistent.
        const uint32_t pere = Pere(rattache);
        if (!pere) continue;
        DesactiverEtSynchroniser(pere, periode, genreChange);
        for (uint32_t sous : SousServicesRelationPeriodeService(pere)) DesactiverEtSynchroniser(sous, periode, genreChange);
        // Comes after the flags have been lowered, because the check reads them to decide which
        // attachments still share an active period.
        SurEnregistrement(UniteServices(), pere, [] { VerifierRattachementsSousServices(); });
    }
}

} // namespace

DescriptionTable DescriptionRelationsPeriodeService() {
    DescriptionTable d;
    DecrireEnregistrement<RelationPeriodeService>(d);
    d.Tag = ".RPS";
    d.NumeroTable = kNumeroTableRelationPeriodeService;
    d.EmplacementCompteur = 40;
    d.OctetCommande = 0x32;
    d.TailleDisque = kTailleDisqueRelationPeriodeService;
    d.Dispositions = {{{0, 0, 0, 0}, 20, Decoder1, false},  {{2, 0, 0, 0}, 24, Decoder2RelationPeriodeService, false},
                      {{3, 0, 0, 0}, 28, Decoder3RelationPeriodeService, false},  {{3, 0, 2, 0}, 28, Decoder3RelationPeriodeService, false},
                      {{5, 0, 0, 0}, kTailleDisqueRelationPeriodeService, Decoder5RelationPeriodeService}, {{6, 0, 0, 0}, kTailleDisqueRelationPeriodeService, DecoderRelationPeriodeService}};
    d.Coder = CoderRelationPeriodeService;
    d.InitialiserChamps = InitialiserChampsRelationPeriodeService;
    d.NombreIndex = 4;
    d.DefinirIndex = DefinirIndexRelationPeriodeService;
    d.CreerParDefaut = CreerRelationsPeriodeServiceParDefaut;
    d.InsererLu = InsererLuRelationPeriodeService;
    return d;
}

// There is no default set: links are made for a given service or a given period by the functions
// below.
void CreerRelationsPeriodeServiceParDefaut() {}
TVL_DEFINIR_UNITE(RelationPeriodeService, RelationsPeriodeService, RelationPeriodeServiceCourante, *UniteRelationPeriodeService)

std::vector<uint32_t> ServicesParcourus(uint32_t service, bool (*parcourir)(bool (*)(void*), void*)) {
    // The numbers are gathered into a list before being used, which lets callers move the
    // services' cursor or modify services while going through it.
    std::vector<uint32_t> liste;
    SurEnregistrement(UniteServices(), service, [&] {
        parcourir(
            [](void* p) {
                // The callback takes no capture because the walk expects a plain function pointer;
                // returning false lets it continue to the last service.
                static_cast<std::vector<uint32_t>*>(p)->push_back(NumeroCourant(UniteServices()));
                return false;
            },
            &liste);
    });
    return liste;
}

// A service with both a class and a group uses the links of its group's service. If service 12 is
// such a part and 9 is the group's service, 12 gives 9, while 9 gives itself. When the group's
// service cannot be reached, or the service cannot be read, the number received is returned.
uint32_t ServicePorteurDeLiens(uint32_t service) {
    Service s{};
    if (!LireServiceRelationPeriodeService(service, s) || !(s.Classe && s.Groupe)) return service;
    uint32_t porteur = service;
    SurEnregistrement(UniteServices(), service, [&] {
        if (ServiceAllerAuServiceDuGroupe()) porteur = ServiceCourantNumero();
    });
    return porteur;
}

// Creates a link with default values and leaves it current, which the callers use to adjust its
// fields right after. The service must exist, and the period too unless it is 0.
bool CreerRelationPeriodeService(uint32_t periode, uint32_t service) {
    if (!TableRelationPeriodeService()) return false;
    RelationPeriodeService r;
    RelationsPeriodeServiceInitialiserEnregistrement(r);
    r.Service = service;
    r.Periode = periode;
    return UniteRelationPeriodeService->Creer(&r, CM_CREER_RELATION_PERIODE_SERVICE, [&] {
        return EnregistrementExiste(UniteServices(), service) &&
               (periode == 0 || EnregistrementExiste(UnitePeriodes(), periode));
    });
}

// Creates with defaults and then overwrites the whole record. The copy is taken first in case r
// refers to the current link, which the creation replaces.
bool CreerRelationPeriodeServiceDepuisEnregistrement(const RelationPeriodeService& r) {
    const RelationPeriodeService copie = r;
    return CreerRelationPeriodeService(copie.Periode, copie.Service) && ModifierRelationPeriodeService(copie);
}

bool ModifierRelationPeriodeService(const RelationPeriodeService& r) {
    return UniteRelationPeriodeService->Modifier(&r, CM_MODIFIER_RELATION_PERIODE_SERVICE);
}

// Acts on the current service. Only main services get a link without a period, and not those with
// both a class and a group, which are looked up through their group's service.
void CreerRelationSansPeriodeService() {
    const Service& s = ServiceCourant();
    if (s.Principal && !(s.Classe && s.Groupe)) CreerRelationPeriodeService(0, ServiceCourantNumero());
}

// Creates one link and gives it a starting state: inactive when the period is closed for the
// service, and for a sub-service also inheriting from the parent's link.
void CreerEtInitialiserRelationPeriodeService(uint32_t periode, uint32_t service) {
    Service s{};
    if (!LireServiceRelationPeriodeService(service, s) || (s.Classe && s.Groupe)) return;
    const bool ferme = TesterCloturePeriodeService(periode, service);
    if (!CreerRelationPeriodeService(periode, service)) return;
    if (s.Principal) {
        if (ferme) ModifierPeriodeActiveRelationPeriodeService(false);
        return;
    }
    // The inheritance reads the parent's link of the same period, so the parent's links have to be
    // created first for it to take effect.
    const uint32_t pere = Pere(service);
    // A missing parent link counts as active here and, below, as not limited to notes above 10.
    // For a parent inactive in period 2, the sub-service's new link for period 2 starts inactive.
    // Saving the position returns to the new link; otherwise the changes further down would hit
    // the parent's.
    const bool actifPere = [&] {
        TPositionSauvee position(TableRelationPeriodeService());
        return !ChercherRelationPeriodeService(periode, pere) || C_RelationPeriodeService().PeriodeActive;
    }();
    const bool supA10 = [&] {
        TPositionSauvee position(TableRelationPeriodeService());
        return ChercherRelationPeriodeService(periode, pere) && C_RelationPeriodeService().UniquementNotesSupA10;
    }();
    if (ferme || !actifPere) ModifierPeriodeActiveRelationPeriodeService(false);
    if (supA10) ModifierUniquementNotesSupA10RelationPeriodeService(true);
}

// Gives the service its link without a period, when it is entitled to one, and one link per
// existing period. The result is true even if some creations were refused.
bool CreerRelationsPeriodeServicePourService(uint32_t service) {
    SurEnregistrement(UniteServices(), service, [] { CreerRelationSansPeriodeService(); });
    ParcourirNumeros(UnitePeriodes().Table(), [&] {
        CreerEtInitialiserRelationPeriodeService(NumeroCourant(UnitePeriodes()), service);
        return false;
    });
    return true;
}

// A null list means all the periods, while an empty one creates no period link at all.
void CreerLiensPeriodesDuService(uint32_t service, const std::vector<uint32_t>* periodes, uint16_t coefficient) {
    std::vector<uint32_t> liste;
    if (periodes) {
        liste = *periodes;
    } else {
        ParcourirNumeros(UnitePeriodes().Table(), [&] {
            liste.push_back(NumeroCourant(UnitePeriodes()));
            return false;
        });
    }
    SurEnregistrement(UniteServices(), service, [] { CreerRelationSansPeriodeService(); });
    for (uint32_t p : liste) {
        CreerEtInitialiserRelationPeriodeService(p, service);
        // 256 is already the coefficient of a new link, so nothing has to be written.
        if (coefficient == 256) continue;
        TPositionSauvee position(UniteRelationsPeriodeService().Table());
        // The search may land on the link of the group's service; comparing the number keeps a
        // service that has no link of its own from changing the coefficient of the whole group.
        if (ChercherRelationPeriodeService(p, service) && RelationPeriodeServiceCourante().Service == service)
            ModifierCoefficientServiceRelationPeriodeService(static_cast<int16_t>(coefficient));
    }
}

// The field changed is in neither of the index keys defined here, so modifying it during the walk
// does not move the link within the index being followed.
void MettreMoyenneParSousMatiereDuService(uint32_t service) {
    RelationsPeriodeServiceDeService(service, [] {
        ModifierMoyenneParSousMatiereRelationPeriodeService(true);
        return false;
    });
}

// Counterpart for a new period: one link per service, with the services that have both a class and
// a group left out by the function called. The result is true whatever the creations gave.
bool CreerRelationsPeriodeServicePourPeriode(uint32_t periode) {
    ParcourirNumeros(UniteServices().Table(), [&] {
        CreerEtInitialiserRelationPeriodeService(periode, ServiceCourantNumero());
        return false;
    });
    return true;
}

// This setter and those that follow write a single field of the current link, so the caller must
// have found or created it just before. They do not propagate anything: only
// ActiverDesactiverRelationPeriodeService does.
bool ModifierPeriodeActiveRelationPeriodeService(bool v) {
    return ModifierOctetRelationPeriodeService(CM_MODIFIER_PERIODE_ACTIVE_RELATION_PERIODE_SERVICE, offsetof(RelationPeriodeService, PeriodeActive), v);
}
bool ModifierMoyenneParSousMatiereRelationPeriodeService(bool v) {
    return ModifierOctetRelationPeriodeService(CM_MODIFIER_MOYENNE_PAR_SOUS_MATIERE_RELATION_PERIODE_SERVICE,
                         offsetof(RelationPeriodeService, MoyenneParSousMatiere), v);
}
bool ModifierRefBulletinRelationPeriodeService(bool v) {
    return ModifierOctetRelationPeriodeService(CM_MODIFIER_REF_BULLETIN_RELATION_PERIODE_SERVICE, offsetof(RelationPeriodeService, RefBulletin), v);
}
bool ModifierAvecBonusRelationPeriodeService(bool v) {
    return ModifierOctetRelationPeriodeService(CM_MODIFIER_AVEC_BONUS_PERIODE_SERVICE, offsetof(RelationPeriodeService, AvecBonus), v);
}
bool ModifierUniquementNotesSupA10RelationPeriodeService(bool v) {
    return ModifierOctetRelationPeriodeService(CM_MODIFIER_UNIQUEMENT_NOTES_SUP_A_10_PERIODE_SERVICE,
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
    return ModifierOctetRelationPeriodeService(CM_MODIFIER_ARRONDI_RELATION_PERIODE_SERVICE, offsetof(RelationPeriodeService, Arrondi), v);
}
bool ModifierArrondiMoyenneClasseRelationPeriodeService(uint8_t v) {
    return ModifierOctetRelationPeriodeService(CM_MODIFIER_ARRONDI_MOYENNE_CLASSE_RELATION_PERIODE_SERVICE,
                         offsetof(RelationPeriodeService, ArrondiMoyenneClasse), v);
}

// On success the link found becomes current and the previous position is lost, so callers that
// need it save it first. The key uses the carrier: with 12 a part of group service 9, a search for
// (3, 12) looks up (3, 9), and the current link then shows Service 9.
bool ChercherRelationPeriodeService(uint32_t periode, uint32_t service) {
    if (!TableRelationPeriodeService()) return false;
    const uint32_t porteur = ServicePorteurDeLiens(service);
    C_RelationPeriodeService().Periode = periode;
    C_RelationPeriodeService().Service = porteur;
    return UniteRelationPeriodeService->Chercher(kIndexPeriodeRelationPeriodeService);
}

// A selection without a scheme or without a period finds nothing, even though a link for period 0
// may exist; the readers then return their defaults.
bool ChercherRelationPeriodeServiceAffichee(const SelectionPeriode& s, uint32_t service) {
    if (s.Genre == 0 || s.Periode == 0) return false;
    return ChercherRelationPeriodeService(s.Periode, service);
}

// Walks the links stored under this very number, without going through the carrier as the search
// does. Callers that need a group's links for one of its parts pass ServicePorteurDeLiens
// themselves.
bool RelationsPeriodeServiceDeService(uint32_t service, const std::function<bool()>& action) {
    return ParcourirDeRelationPeriodeService(kIndexServiceRelationPeriodeService, service, action);
}
bool RelationsPeriodeServiceDePeriode(uint32_t periode, const std::function<bool()>& action) {
    return ParcourirDeRelationPeriodeService(kIndexPeriodeRelationPeriodeService, periode, action);
}

// Walks the links of the current service and makes each link's period current during the callback,
// restoring the periods' cursor after each step.
bool PourChaqueRelationPeriodeServiceDeService(RappelRelationPeriodeService rappel, void* donnees) {
    TTableStockage* periodes = UnitePeriodes().Table();
    return ParcourirDeRelationPeriodeService(kIndexServiceRelationPeriodeService, ServiceCourantNumero(), [&] {
        if (periodes && C_RelationPeriodeService().Periode) {
            TPositionSauvee position(periodes);
            StockageAllerAuRecord(periodes, C_RelationPeriodeService().Periode);
            return rappel(donnees);
        }
        // For the link without a period, the periods' cursor stays where it was, so the callback
        // must look at the link's Periode before using the current period.
        return rappel(donnees);
    });
}

// Walks the links of the current period, with each link's service made current for the time of the
// callback.
bool PourChaqueRelationPeriodeServiceDePeriode(RappelRelationPeriodeService rappel, void* donnees) {
    TTableStockage* services = UniteServices().Table();
    return ParcourirDeRelationPeriodeService(kIndexPeriodeRelationPeriodeService, NumeroCourant(UnitePeriodes()), [&] {
        TPositionSauvee position(services);
        StockageAllerAuRecord(services, C_RelationPeriodeService().Service);
        return rappel(donnees);
    });
}

// Like the other readers taking only a selection, it answers for the current service. A missing
// link gives 0 for a rounding, 256 for a coefficient and false for an option.
uint8_t RecupererArrondiPeriodeService(const SelectionPeriode& selection) {
    return LireAffiche<uint8_t>(selection, ServiceCourantNumero(), 0, [](const RelationPeriodeService& r) { return r.Arrondi; });
}
uint8_t RecupererArrondiMoyenneClasseDeService(const SelectionPeriode& selection, uint32_t service) {
    return LireAffiche<uint8_t>(selection, service, 0, [](const RelationPeriodeService& r) { return r.ArrondiMoyenneClasse; });
}
uint8_t RecupererArrondiMoyenneClassePeriodeService(const SelectionPeriode& selection) {
    return RecupererArrondiMoyenneClasseDeService(selection, ServiceCourantNumero());
}
// Reads the link of period 0 directly, since LireAffiche refuses a selection whose period is 0.
uint8_t RecupererArrondiServiceSansPeriode(uint32_t service) {
    if (!TableRelationPeriodeService()) return 0;
    TPositionSauvee position(TableRelationPeriodeService());
    return ChercherRelationPeriodeService(0, service) ? C_RelationPeriodeService().Arrondi : 0;
}
int16_t RecupererCoefficientPeriodeService(const SelectionPeriode& selection) {
    return LireAffiche<int16_t>(selection, ServiceCourantNumero(), 256, [](const RelationPeriodeService& r) { return r.CoefficientService; });
}
int16_t RecupererCoefficientNoteHautePeriodeService(const SelectionPeriode& selection) {
    return LireAffiche<int16_t>(selection, ServiceCourantNumero(), 256, [](const RelationPeriodeService& r) { return r.CoefficientNoteHaute; });
}
int16_t RecupererCoefficientNoteBassePeriodeService(const SelectionPeriode& selection) {
    return LireAffiche<int16_t>(selection, ServiceCourantNumero(), 256, [](const RelationPeriodeService& r) { return r.CoefficientNoteBasse; });
}
bool TesterAvecBonusPeriodeService(const SelectionPeriode& selection) {
    const Service& s = ServiceCourant();
    // The bonus applies only to a main service that is not itself attached to another; for the
    // rest the stored flag is not even read.
    if (!s.Principal || s.Rattachement != 0) return false;
    return LireAffiche<bool>(selection, ServiceCourantNumero(), false, [](const RelationPeriodeService& r) { return r.AvecBonus != 0; });
}
bool TesterNotesSupA10PeriodeService(const SelectionPeriode& selection) {
    return LireAffiche<bool>(selection, ServiceCourantNumero(), false,
                             [](const RelationPeriodeService& r) { return r.UniquementNotesSupA10 != 0; });
}
bool TesterRefBulletinPeriodeService(const SelectionPeriode& selection) {
    return LireAffiche<bool>(selection, ServiceCourantNumero(), false, [](const RelationPeriodeService& r) { return r.RefBulletin != 0; });
}

// Sums up the coefficient over the covered periods and, for a service without a class, over its
// sub-services. Links at 256 and 256 give 256; links at 256 and 512 give kCoefficientsDifferents;
// no link at all gives kCoefficientNonDefini.
int16_t RecupererCoefficientServiceSurPeriodes(const SelectionPeriode& selection) {
    if (!TableRelationPeriodeService()) return kCoefficientNonDefini;
    const uint32_t service = ServiceCourantNumero();
    // Taken by value because reading the other services moves through the table of the current
    // one.
    const Service s = ServiceCourant();
    const std::vector<uint32_t> services = s.Classe ? std::vector<uint32_t>{service} : SousServicesRelationPeriodeService(service);
    TPositionSauvee position(TableRelationPeriodeService());
    bool trouve = false;
    int16_t commun = 0;
    for (uint32_t sv : services) {
        Service r{};
        if (!LireServiceRelationPeriodeService(sv, r)) continue;
        for (uint32_t p : PeriodesAffichees(selection, r.Classe)) {
            if (!ChercherRelationPeriodeService(p, sv)) continue;
            // A separate flag marks the first link found, since 0 in commun could just as well be
            // a real coefficient.
            if (!trouve) {
                trouve = true;
                commun = C_RelationPeriodeService().CoefficientService;
            } else if (C_RelationPeriodeService().CoefficientService != commun) {
                return kCoefficientsDifferents;
            }
        }
    }
    return trouve ? commun : kCoefficientNonDefini;
}

// Period 0 counts as active for any service, even without a table. For a real period, a missing
// link counts as inactive, the opposite of the rule used for a parent's link in
// PeriodeActivePourServicePere.
bool ServiceActifPourPeriodeDe(uint32_t service, uint32_t periode) {
    if (periode == 0) return true;
    if (!TableRelationPeriodeService()) return false;
    TPositionSauvee position(TableRelationPeriodeService());
    return ChercherRelationPeriodeService(periode, service) && C_RelationPeriodeService().PeriodeActive;
}
bool ServiceActifPourPeriode(uint32_t periode) { return ServiceActifPourPeriodeDe(ServiceCourantNumero(), periode); }
// Differs from the function above only when the table is absent: the service is then taken as
// active.
bool ServiceActifSaufSansLiens(uint32_t service, uint32_t periode) {
    return !TableRelationPeriodeService() || ServiceActifPourPeriodeDe(service, periode);
}

// All the services must be active; an empty list gives true.
bool ServicesActifsPourPeriode(const std::vector<uint32_t>& services, uint32_t periode) {
    for (uint32_t s : services)
        if (!ServiceActifPourPeriodeDe(s, periode)) return false;
    return true;
}

bool TesterMoyenneParSousMatierePeriodeService(const SelectionPeriode& selection) {
    const uint32_t service = ServiceCourantNumero();
    const Service s = ServiceCourant();
    // A service that is neither main nor tied to a class has no answer of its own: one sub-service
    // using the option is enough. The recursion works on the current service, so each sub-service
    // is made current in turn.
    if (!s.Principal && !s.Classe) {
        for (uint32_t sous : SousServicesRelationPeriodeService(service)) {
            bool oui = false;
            SurEnregistrement(UniteServices(), sous, [&] { oui = TesterMoyenneParSousMatierePeriodeService(selection); });
            if (oui) return true;
        }
        return false;
    }
    // The option is read on the link of the carrier, not on that of the service asked about;
    // without a carrier the answer is false.
    const uint32_t porteur = PorteurMoyenneParSousMatiere(service);
    return porteur != 0 &&
           LireAffiche<bool>(selection, porteur, false, [](const RelationPeriodeService& r) { return r.MoyenneParSousMatiere != 0; });
}

// Only ever raises the two flags, so the caller must set them to false beforehand and may
// accumulate several services. Both true at the end means that the option differs between periods
// or sub-services. Missing links raise neither.
void TesterMoyennesParSousMatiere(const SelectionPeriode& selection, bool& avec, bool& sans) {
    if (!TableRelationPeriodeService()) return;
    const uint32_t service = ServiceCourantNumero();
    const Service s = ServiceCourant();
    const std::vector<uint32_t> services = s.Classe ? std::vector<uint32_t>{service} : SousServicesRelationPeriodeService(service);
    TPositionSauvee position(TableRelationPeriodeService());
    for (uint32_t sv : services) {
        Service r{};
        if (!LireServiceRelationPeriodeService(sv, r)) continue;
        const uint32_t porteur = PorteurMoyenneParSousMatiere(sv);
        if (!porteur) continue;
        for (uint32_t p : PeriodesAffichees(selection, r.Classe)) {
            if (!ChercherRelationPeriodeService(p, porteur)) continue;
            (C_RelationPeriodeService().MoyenneParSousMatiere ? avec : sans) = true;
        }
    }
}

bool MoyenneParSousMatiereIdentiqueSurPeriodes() {
    if (!TableRelationPeriodeService()) return true;
    const uint32_t service = Pere(ServiceCourantNumero());
    const uint8_t genre = GenreClasseDuService(service);
    TPositionSauvee position(TableRelationPeriodeService());
    // A missing link takes no part in the comparison.
    const auto identiques = [&](std::initializer_list<uint32_t> periodes) {
        // -1 means that no link has been seen yet; the first one found sets the value the others
        // are compared with.
        int premiere = -1;
        for (uint32_t p : periodes) {
            if (!ChercherRelationPeriodeService(p, service)) continue;
            const int valeur = C_RelationPeriodeService().MoyenneParSousMatiere ? 1 : 0;
            if (premiere < 0) premiere = valeur;
            else if (valeur != premiere) return false;
        }
        return true;
    };
    // Scheme 1 compares periods 1 to 3, scheme 2 periods 4 and 5, and any other scheme both sets,
    // each on its own. With the option on in 1 to 3 and off in 4 and 5, the result is therefore
    // still true.
    return (genre == 2 || identiques({1, 2, 3})) && (genre == 1 || identiques({4, 5}));
}

// The services' cursor is part of the result: for a service with both a class and a group, true
// leaves current the service whose reference applies. Callers that need their own service
// afterwards have to save the position.
bool RefBulletinServiceAffiche(const SelectionPeriode& selection, uint32_t service) {
    Service s{};
    if (!LireServiceRelationPeriodeService(service, s)) return false;
    if (!(s.Classe && s.Groupe)) return true;
    TTableStockage* services = UniteServices().Table();
    StockageAllerAuRecord(services, service);
    if (!s.Principal) ServiceAllerAuPere();
    const uint32_t pere = Pere(ServiceCourantNumero());
    {
        TPositionSauvee position(TableRelationPeriodeService());
        // The parent reached here is used only when its link for the selected period carries the
        // reference flag. The saved position concerns the links alone, so the move in the
        // services' table survives.
        if (pere && ChercherRelationPeriodeServiceAffichee(selection, pere) && C_RelationPeriodeService().RefBulletin) {
            StockageAllerAuRecord(services, pere);
            return true;
        }
    }
    // Starts again from the service received, because the steps above may have moved to its
    // parent, and falls back on its direct parent.
    StockageAllerAuRecord(services, service);
    return ServiceAllerAuPere();
}

// A period without a scheme suits every service, and one of the service's own scheme suits it too.
// A group of scheme 4 accepts the schemes of its pupils' classes: if they are all of scheme 1, a
// period of scheme 2 is refused.
bool PeriodeCompatibleAvecServiceDe(uint32_t service, uint32_t periode) {
    const uint8_t genrePeriode = GenrePeriodeDeRelationPeriodeService(periode);
    const uint8_t genre = GenreService(service);
    if (genrePeriode == 0 || genrePeriode == genre) return true;
    if (genre != 4) return false;
    Service s{};
    // The bound is tested before the access because the vector has only five places.
    return LireServiceRelationPeriodeService(service, s) && genrePeriode < 5 && GenresClassesDuGroupe(s.Groupe)[genrePeriode];
}

// The count covers all the periods of the service's schemes, while the list names only the active
// ones. With three periods of which one is inactive, nombre is 3 and two names are returned.
std::vector<std::string> PeriodesActivesDuService(uint32_t service, uint32_t& nombre) {
    Service s{};
    std::vector<uint32_t> periodes;
    if (LireServiceRelationPeriodeService(service, s) && s.Classe) {
        periodes = PeriodesDeLAnneeDuGenre(LireGenreNotationClasse(s.Classe));
    } else if (s.Groupe) {
        // A group's service follows the schemes of its pupils' classes.
        const std::vector<bool> genres = GenresClassesDuGroupe(s.Groupe);
        // Starts at 1 because 0 stands for no known scheme. The search before adding keeps a
        // period shared by two schemes from being listed and counted twice.
        for (uint8_t g = 1; g < genres.size(); ++g)
            if (genres[g])
                for (uint32_t p : PeriodesDeLAnneeDuGenre(g))
                    if (std::find(periodes.begin(), periodes.end(), p) == periodes.end()) periodes.push_back(p);
    }
    nombre = static_cast<uint32_t>(periodes.size());
    std::vector<std::string> noms;
    for (uint32_t p : periodes) {
        // Without the links' table nothing is known against the service: active.
        if (TableRelationPeriodeService() && !ServiceActifPourPeriodeDe(service, p)) continue;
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

// The current service must be active in each period where the target is, with at least one such
// period. For a target active in 1 and 2, a current service active in 1, 2 and 3 is accepted, one
// active in 1 only is refused at 2, and a target with no active period is refused.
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

// Goes through the nested sub-services of the current service and removes the attachments that no
// longer have a common active period. It asks for less than RattachementPossible: a single shared
// period keeps the attachment.
void VerifierRattachementsSousServices() {
    for (uint32_t sous : ServicesParcourus(ServiceCourantNumero(), ServiceParcourirSousServicesImbriques)) {
        Service s{};
        if (!LireServiceRelationPeriodeService(sous, s)) continue;
        const uint32_t principal = ServiceDeRattachement(s);
        Service r{};
        // Sub-services without an attachment, or whose target cannot be read or is not a main
        // service, are left as they are.
        if (!principal || !LireServiceRelationPeriodeService(principal, r) || !r.Principal) continue;
        const uint32_t pere = Pere(sous);
        bool commune = false;
        // The comparison is between the target and the parent's links, not the sub-service's own,
        // and stops at the first period active in both.
        for (uint32_t p : PeriodesDuGenrePuisSuivantes(s.Classe ? LireGenreNotationClasse(s.Classe) : 0))
            if ((commune = LienActif(p, principal) && LienActif(p, pere))) break;
        if (!commune) SurEnregistrement(UniteServices(), sous, [] { AffecterRattachementService(0); });
    }
}

bool ServiceActifPeriodeAffichee(const SelectionPeriode& sel) {
    // Selections of these kinds do not filter the services at all.
    if (sel.Genre == 0 || sel.Genre == 3) return true;
    const uint32_t service = ServiceCourantNumero();
    // Over the whole year, one active period among the first six is enough, whatever the service's
    // scheme.
    if (sel.Genre == 1) {
        for (uint32_t p = 1; p <= 6; ++p)
            if (ServiceActifPourPeriodeDe(service, p)) return true;
        return false;
    }
    return ServiceActifPourPeriodeDe(service, sel.Periode);
}

bool PeriodeActiveOuverteService(uint32_t periode) {
    const uint32_t service = ServiceCourantNumero();
    // The closing test is also false for an inactive service, so passing it does not prove that
    // the period is usable; the activity is still checked on the next line.
    if (periode == 0 || TesterClotureNotesPeriodeService(periode, service)) return false;
    return ServiceActifPourPeriodeDe(service, periode);
}

// Without a parent link, nothing forbids the period and the answer is true, the same rule as when
// a sub-service's link is created.
bool PeriodeActivePourServicePere(uint32_t periode) {
    if (!TableRelationPeriodeService()) return true;
    TPositionSauvee position(TableRelationPeriodeService());
    return !ChercherRelationPeriodeService(periode, Pere(ServiceCourantNumero())) || C_RelationPeriodeService().PeriodeActive;
}

bool NotesSupA10PourServicePere(uint32_t periode) {
    if (!TableRelationPeriodeService()) return false;
    TPositionSauvee position(TableRelationPeriodeService());
    return ChercherRelationPeriodeService(periode, Pere(ServiceCourantNumero())) && C_RelationPeriodeService().UniquementNotesSupA10;
}

// The link without a period is ignored, so a service that has only that one gets false.
bool ServiceAPeriodeOuverte() {
    const uint32_t service = ServiceCourantNumero();
    return RelationsPeriodeServiceDeService(service, [service] {
        return C_RelationPeriodeService().Periode != 0 && !TesterClotureNotesOuAppreciationsPeriodeService(C_RelationPeriodeService().Periode, service);
    });
}

// True also for a service without period links, or without the table, since the walk then finds
// nothing closed.
bool ServiceSansPeriodeCloturee() {
    const uint32_t service = ServiceCourantNumero();
    return !RelationsPeriodeServiceDeService(service, [service] {
        return C_RelationPeriodeService().Periode != 0 && TesterClotureNotesOuAppreciationsPeriodeService(C_RelationPeriodeService().Periode, service);
    });
}

bool ServiceCoefficientModifiablePeriode(uint32_t service, uint32_t periode) {
    if (!TableRelationPeriodeService() || service == 0) return false;
    // Without a given period the coefficient concerns all of them, so one period closed for notes
    // is enough to refuse the change.
    if (periode == 0) {
        return !RelationsPeriodeServiceDeService(service, [service] {
            return C_RelationPeriodeService().Periode != 0 && TesterClotureNotesPeriodeService(C_RelationPeriodeService().Periode, service);
        });
    }
    // The position is restored as soon as the link has been sought, before the closing test; that
    // test makes its own searches.
    bool lien;
    {
        TPositionSauvee position(TableRelationPeriodeService());
        lien = ChercherRelationPeriodeService(periode, service);
    }
    return lien && !TesterClotureNotesPeriodeService(periode, service);
}

// Examines the current link. One that is inactive, without a period, or whose service has no class
// is not reported as closed.
bool RelationPeriodeServiceActiveCloturee() {
    Service s{};
    if (!C_RelationPeriodeService().PeriodeActive || !C_RelationPeriodeService().Periode || !LireServiceRelationPeriodeService(C_RelationPeriodeService().Service, s) || !s.Classe) return false;
    return TesterCloturePeriodeClasse(C_RelationPeriodeService().Periode, s.Classe);
}

bool ActiverDesactiverRelationPeriodeService() {
    // The command and the bracket are opened before the first change and last until the return, so
    // the toggle and all its consequences fall within them.
    TCommandeEnCours cmd(CM_ACTIVER_DESACTIVER_RELATION_PERIODE_SERVICE);
    TCrochetTable crochet;
    const bool ok = ModifierPeriodeActiveRelationPeriodeService(!C_RelationPeriodeService().PeriodeActive);
    // Propagation happens only after a successful write, and relies on the toggled link still
    // being current with its new flag.
    if (ok) Propager();
    return ok;
}

// A service inactive in the period is never closed for notes, whatever its classes say. The
// appreciation and general tests below do not look at the flag, so they can report a closing on an
// inactive link.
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

// Changes an existing link only: a service without its period 0 link is left without one.
void ModifierArrondiServiceSansPeriode(uint32_t service, uint8_t valeur) {
    if (!TableRelationPeriodeService()) return;
    TPositionSauvee position(TableRelationPeriodeService());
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

// Puts back to 256 the high-note and low-note coefficients whose stored value does not count as
// filled in. The service coefficient is not touched.
void RelationsPeriodeServiceCorrigerCoefficients() {
    ParcourirNumeros(TableRelationPeriodeService(), [] {
        const auto vide = [](int16_t c) { return !NoteEstRenseignee(uint16_t(c)); };
        if (vide(C_RelationPeriodeService().CoefficientNoteHaute)) ModifierCoefficientNoteHauteRelationPeriodeService(256);
        if (vide(C_RelationPeriodeService().CoefficientNoteBasse)) ModifierCoefficientNoteBasseRelationPeriodeService(256);
        return false;
    });
}

// Mode 1 covers all the periods of each service's scheme; mode 2 covers the given period plus
// those where ServiceADevoirsDansPeriodeDonnee is false; any other value covers the given period
// alone. With scheme 1, period 1 and work only in 2, mode 2 changes 1 and 3, mode 1 changes all
// three.
void ModifierCoefficientServiceSurPeriodes(int16_t coefficient, int mode, uint32_t periode) {
    const uint32_t service = ServiceCourantNumero();
    const Service s = ServiceCourant();
    const std::vector<uint32_t> services = s.Classe ? std::vector<uint32_t>{service} : SousServicesRelationPeriodeService(service);
    for (uint32_t sv : services) {
        Service r{};
        if (!LireServiceRelationPeriodeService(sv, r)) continue;
        const std::vector<uint32_t> periodes = mode == 1 || mode == 2
                                                   ? PeriodesDeLAnneeDuGenre(r.Classe ? LireGenreNotationClasse(r.Classe) : 0)
                                                   : std::vector<uint32_t>{periode};
        for (uint32_t p : periodes) {
            // Periods closed for notes keep their coefficient in all the modes, without any signal
            // to the caller.
            if (TesterClotureNotesPeriodeService(p, sv)) continue;
            if (!(p == periode || mode == 1 || !ServiceADevoirsDansPeriodeDonnee(p, sv))) continue;
            TPositionSauvee position(TableRelationPeriodeService());
            if (ChercherRelationPeriodeService(p, sv)) ModifierCoefficientServiceRelationPeriodeService(coefficient);
        }
    }
}

// Has to run before records are read or written, because the decoders and the encoder translate
// idents through the two neighbours set here.
void InitialiserRelationsPeriodeService() {
    ConstruireUnite(UniteRelationPeriodeService, DescriptionRelationsPeriodeService());
    ServicesRelationPeriodeService = VoisineDeUnite(UniteServices);
    PeriodesRelationPeriodeService = VoisineDeUnite(UnitePeriodes);
}

void FinaliserRelationsPeriodeService() {
    // From here on the table accessor gives null, so the searches fail and the readers return
    // their defaults; the current link must no longer be accessed.
    UniteRelationPeriodeService.reset();
}

} // namespace tvl
