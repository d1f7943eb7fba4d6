/*
 * Keeps the bonus a pupil receives in a service for a period, as a record joining the pupil to a
 * period-service link. Callers speak of a service and a period; these are first resolved to the
 * link's record number, and the bonus is then searched by pupil and link. As the searches fill and
 * move the table's current record, lookups save the position while the setters leave it on the
 * record they touched. Bonuses disappear with their pupil or with their period-service link, so
 * deleting such links is done here too. Callbacks return False to let a walk go on.
 */
#include "tables/notes/TvlRelationEleveService.h"

#include <cstring>
#include <memory>
#include <optional>
#include <vector>

#include "foundation/ComparateursCles.h"
#include "recordstore/Commandes.h"
#include "tables/CatalogueTables.h"
#include "tables/EvenementsEnregistrements.h"
#include "tables/Referentiels.h"
#include "tables/services/ServicesParcours.h"
#include "tables/ShortString.h"
#include "tables/utilisateurs/TvlAutorisationsProf.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/structure/TvlPeriodes.h"
#include "tables/services/TvlRelationPeriodeService.h"
#include "tables/services/TvlService.h"

namespace tvl {

namespace {

// The same pair is indexed in both orders: index 2 serves the bonuses of a pupil, index 3 those of
// a period-service link.
constexpr uint32_t kIndexEleveRelationEleveService = 2, kIndexRelation = 3;
constexpr uint32_t kTailleDisqueRelationEleveService = 16;
constexpr int kNumeroTableRelationEleveService = 44;

// Null outside the span between initialisation and finalisation; code that may run then tests
// TableRelationEleveService() before it touches the current record.
std::unique_ptr<TUniteTable> UniteRelationEleveService;
TableVoisine ElevesRelationEleveService, Relations;

TTableStockage* TableRelationEleveService() { return UniteRelationEleveService ? UniteRelationEleveService->Table() : nullptr; }
RelationEleveService& C_RelationEleveService() { return Courant<RelationEleveService>(*UniteRelationEleveService); }
TTableStockage* TableRps() { return UniteRelationsPeriodeService().Table(); }

bool DecoderRelationEleveService(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<RelationEleveService*>(m);
    r.Ident = LireU32(d);
    r.Eleve = NumeroDepuisIdentLu(ElevesRelationEleveService, LireU32(d + 4));
    r.RelationService = NumeroDepuisIdentLu(Relations, LireU32(d + 8));
    // The bonus is a signed 16-bit value: the cast turns the bytes read as 0xFFF6 into -10, where
    // a plain widening would give 65526.
    r.Bonus = static_cast<int16_t>(LireU16(d + 12));
    return true;
}

// Must keep the decoder's offsets. Pupil and link are written as Idents, since their record
// numbers mean nothing outside memory. The bonus ends at byte 14 of the 16 reserved.
void CoderRelationEleveService(const void* m, uint8_t* d, const DescriptionTable&) {
    const auto& r = *static_cast<const RelationEleveService*>(m);
    EcrireU32(r.Ident, d);
    EcrireU32(IdentPourDisque(ElevesRelationEleveService, r.Eleve), d + 4);
    EcrireU32(IdentPourDisque(Relations, r.RelationService), d + 8);
    EcrireU16(static_cast<uint16_t>(r.Bonus), d + 12);
}

void DefinirIndexRelationEleveService(TTableStockage* t) {
    const auto& b = EnregistrementCourant<RelationEleveService>(t);
    // Unique: a pupil has one bonus per period-service link. InsererLuRelationEleveService counts
    // on the refusal of a second one to tell an update from a creation.
    StockageDefinirIndex(t, kIndexEleveRelationEleveService, 2, true);
    StockageDefinirPartieCle(t, kIndexEleveRelationEleveService, 1, &b.Eleve, 4, ComparerCardinal);
    StockageDefinirPartieCle(t, kIndexEleveRelationEleveService, 2, &b.RelationService, 4, ComparerCardinal);
    StockageDefinirIndex(t, kIndexRelation, 2, false);
    StockageDefinirPartieCle(t, kIndexRelation, 1, &b.RelationService, 4, ComparerCardinal);
    StockageDefinirPartieCle(t, kIndexRelation, 2, &b.Eleve, 4, ComparerCardinal);
}

// The service and period of a period-service link; False when it does not exist.
bool LireLien(uint32_t relation, uint32_t& service, uint32_t& periode) {
    return SurEnregistrement(UniteRelationsPeriodeService(), relation, [&] {
        service = RelationPeriodeServiceCourante().Service;
        periode = RelationPeriodeServiceCourante().Periode;
    });
}

// Needs an existing table. On success the record found is current, so
// ModifierBonusRelationEleveService and SupprimerRelationEleveService can follow directly.
bool ChercherRelationEleveService(uint32_t eleve, uint32_t relation) {
    C_RelationEleveService().Eleve = eleve;
    C_RelationEleveService().RelationService = relation;
    return UniteRelationEleveService->Chercher(kIndexEleveRelationEleveService);
}

void InsererLuRelationEleveService(void* m, uint32_t identFichier) {
    auto lu = *static_cast<const RelationEleveService*>(m);
    // Bounds a value read from a file from above; this applies to both the load of a base and a
    // transfer.
    if (lu.Bonus > kBonusMaximum) lu.Bonus = kBonusMaximum;
    // A record whose pupil or link was not found is dropped: two of them would share one key and
    // stop the load of the whole base.
    if (lu.Eleve == 0 || lu.RelationService == 0) return;
    if (!ModeTransfert) {
        std::memcpy(UniteRelationEleveService->Tampon(), &lu, sizeof lu);
        StockageAjouterRecord(TableRelationEleveService());
        VerifierChargementBase(".RES");
        // Raises the counter to the highest Ident loaded, so that a later creation does not take
        // one in use: with the counter at 40, a record of Ident 57 brings it to 57.
        if (lu.Ident > UniteRelationEleveService->Compteur()) UniteRelationEleveService->Compteur() = lu.Ident;
        return;
    }
    uint32_t service = 0, periode = 0;
    if (!LireLien(lu.RelationService, service, periode)) return;
    // In a transfer, a bonus is taken only for a service of the connected teacher and a period
    // whose marks are still open for that service. Both tests come before the first write.
    if (!ServiceEstDuProfesseurDe(service, ProfesseurConnecte) || TesterClotureNotesPeriodeService(periode, service)) return;
    if (!EnregistrementExiste(UniteEleves(), lu.Eleve)) return;
    // Creation is tried first; if the pupil already has a bonus on this link it is refused, and
    // the existing record takes the file's value. In both branches the record is then current, so
    // its own Ident is paired with the one in the file.
    if (CreerRelationEleveService(lu.Eleve, lu.RelationService, lu.Bonus)) {
        FichierBaseDonnees.AjouterCorrespondanceIdent(kNumeroTableRelationEleveService, identFichier, C_RelationEleveService().Ident);
    } else if (ChercherRelationEleveService(lu.Eleve, lu.RelationService)) {
        ModifierBonusRelationEleveService(lu.Bonus);
        FichierBaseDonnees.AjouterCorrespondanceIdent(kNumeroTableRelationEleveService, identFichier, C_RelationEleveService().Ident);
    }
}

template <class Action>
bool ParcourirDeRelationEleveService(uint32_t index, uint32_t premier, Action action) {
    if (!TableRelationEleveService()) return false;
    // The key part not asked for is set to 0 so that the walk starts before the first match. For
    // link 7 on index 3 it starts from (7, 0), passes (7, 12) and (7, 30), and ends at (8, 5).
    C_RelationEleveService().Eleve = index == kIndexEleveRelationEleveService ? premier : 0;
    C_RelationEleveService().RelationService = index == kIndexEleveRelationEleveService ? 0 : premier;
    return ParcourirIndex(
        TableRelationEleveService(), index, true, false,
        [&] { return (index == kIndexEleveRelationEleveService ? C_RelationEleveService().Eleve : C_RelationEleveService().RelationService) == premier; }, [] { return true; }, action);
}

// The link of (period, service), as a record number; 0 when it does not exist.
uint32_t LienDe(uint32_t periode, uint32_t service) {
    if (!TableRps()) return 0;
    // The search moves the period-service table; its position is saved because callers may
    // themselves be in the middle of a walk over it.
    TPositionSauvee position(TableRps());
    return ChercherRelationPeriodeService(periode, service) ? StockageNumeroRecordCourant(TableRps()) : 0;
}

} // namespace

DescriptionTable DescriptionRelationsEleveService() {
    DescriptionTable d;
    DecrireEnregistrement<RelationEleveService>(d);
    d.Tag = ".RES";
    d.NumeroTable = kNumeroTableRelationEleveService;
    d.EmplacementCompteur = 41;
    d.OctetCommande = 0x33;
    d.TailleDisque = kTailleDisqueRelationEleveService;
    d.Dispositions = {{{0, 0, 0, 0}, kTailleDisqueRelationEleveService, DecoderRelationEleveService}};
    d.Coder = CoderRelationEleveService;
    d.NombreIndex = 4;
    d.DefinirIndex = DefinirIndexRelationEleveService;
    d.CreerParDefaut = CreerRelationsEleveServiceParDefaut;
    d.InsererLu = InsererLuRelationEleveService;
    return d;
}

// Nothing is created by default: a pupil without a record has a bonus of 0.
void CreerRelationsEleveServiceParDefaut() {}
TVL_DEFINIR_UNITE(RelationEleveService, RelationsEleveService, RelationEleveServiceCourante, *UniteRelationEleveService)

bool CreerRelationEleveService(uint32_t eleve, uint32_t relationService, int16_t bonus) {
    // A link of 0 means that the service has no such period; it is refused before a record is
    // prepared.
    if (!TableRelationEleveService() || relationService == 0) return false;
    RelationEleveService r;
    RelationsEleveServiceInitialiserEnregistrement(r);
    r.Eleve = eleve;
    r.RelationService = relationService;
    r.Bonus = bonus;
    // Fails for a missing pupil, a missing link, or a pupil who already has a bonus on that link.
    return UniteRelationEleveService->Creer(&r, CM_CREER_RELATION_ELEVE_SERVICE, [&] {
        return EnregistrementExiste(UniteEleves(), eleve) && EnregistrementExiste(UniteRelationsPeriodeService(), relationService);
    });
}

void CreerRelationEleveServicePourPeriode(uint32_t eleve, uint32_t service, uint32_t periode, int16_t bonus) {
    // When the service has no link for the period nothing is created, and the caller is not told.
    if (const uint32_t lien = LienDe(periode, service)) CreerRelationEleveService(eleve, lien, bonus);
}

bool ModifierBonusRelationEleveService(int16_t bonus) {
    // Writes 2 bytes at the field's offset in the current record; the length must follow the type
    // of Bonus if that changes.
    return UniteRelationEleveService->ModifierChamp(CM_MODIFIER_BONUS_RELATION_ELEVE_SERVICE, offsetof(RelationEleveService, Bonus), &bonus, 2);
}

bool ModifierRelationServiceRelationEleveService(uint32_t relationService) {
    // The link is checked first because the field is a key part of both indexes, and a number
    // without a record would leave the bonus out of reach by service and period.
    if (!EnregistrementExiste(UniteRelationsPeriodeService(), relationService)) return false;
    return UniteRelationEleveService->ModifierChamp(CM_MODIFIER_NUMERO_RELATION_PERIODE_SERVICE_RELATION_ELEVE_SERVICE,
                                offsetof(RelationEleveService, RelationService), &relationService, 4);
}

void SupprimerRelationEleveService() { UniteRelationEleveService->Supprimer(CM_SUPPRIMER_RELATION_ELEVE_SERVICE); }

void SupprimerRelationsRESEleve() {
    if (!TableRelationEleveService()) return;
    // Deleting inside this walk is possible because PourChaqueRelationEleveServiceDEleve lists the
    // record numbers before it calls the routine.
    PourChaqueRelationEleveServiceDEleve(
        [](void*) {
            SupprimerRelationEleveService();
            return false;
        },
        nullptr);
}

// False in both cases, as a walk's routine, so it does not tell whether the bonus was deleted. A
// bonus whose link cannot be read is not held back by the closing test and is deleted.
bool SupprimerRelationEleveServiceSiOuverte() {
    uint32_t service = 0, periode = 0;
    if (LireLien(C_RelationEleveService().RelationService, service, periode) && TesterClotureNotesPeriodeService(periode, service)) return false;
    SupprimerRelationEleveService();
    return false;
}

bool DefinirBonusEleveService(int16_t bonus, uint32_t periode) {
    if (!TableRelationEleveService()) return false;
    const uint32_t eleve = NumeroCourant(UniteEleves()), service = NumeroCourant(UniteServices());
    const uint32_t lien = LienDe(periode, service);
    if (lien == 0) return false;
    // Both 0 and kNoteVide mean no bonus, and neither is stored: the record is deleted or not
    // created.
    const bool vide = bonus == 0 || bonus == kNoteVide;
    // True means that a change was asked for. With 15 stored, 15 gives False, 20 modifies the
    // record and 0 deletes it; with nothing stored, 0 gives False. The cursor stays where the
    // search or the change leaves it.
    if (ChercherRelationEleveService(eleve, lien)) {
        if (C_RelationEleveService().Bonus == bonus) return false;
        if (vide) SupprimerRelationEleveService();
        else ModifierBonusRelationEleveService(bonus);
        return true;
    }
    if (vide) return false;
    return CreerRelationEleveService(eleve, lien, bonus);
}

int16_t RecupererBonusEleveService(uint32_t periode) {
    return BonusEleveService(NumeroCourant(UniteEleves()), NumeroCourant(UniteServices()), periode);
}

int16_t BonusEleveService(uint32_t eleve, uint32_t service, uint32_t periode) {
    return BonusEleveLien(eleve, LienBonusService(service, periode));
}

uint32_t LienBonusService(uint32_t service, uint32_t periode) {
    if (periode == 0 || !TableRelationEleveService()) return 0;
    const std::optional<Service> s = LireEnregistrement<Service>(service);
    // A bonus counts only on a principal service that is not attached to another; for other
    // services the link is 0, and BonusEleveLien then gives 0.
    if (!s || !s->Principal || s->Rattachement != 0) return 0;
    bool avecBonus = false;
    uint32_t lien = 0;
    if (TableRps()) {
        // The flag and the number are read inside this block, before the position of the links
        // table is restored.
        TPositionSauvee position(TableRps());
        if (ChercherRelationPeriodeService(periode, service)) {
            avecBonus = RelationPeriodeServiceCourante().AvecBonus;
            lien = StockageNumeroRecordCourant(TableRps());
        }
    }
    return avecBonus ? lien : 0;
}

// Takes a link already resolved by LienBonusService, so a loop over many pupils of one service can
// resolve it once and call this for each.
int16_t BonusEleveLien(uint32_t eleve, uint32_t lien) {
    if (lien == 0 || !TableRelationEleveService()) return 0;
    TPositionSauvee position(TableRelationEleveService());
    return ChercherRelationEleveService(eleve, lien) ? C_RelationEleveService().Bonus : 0;
}

bool RemanierBonusSelonGenre(uint8_t genre) {
    uint32_t service = 0, periode = 0;
    if (!LireLien(C_RelationEleveService().RelationService, service, periode)) return false;
    // Pupil and bonus are read before the moves, since a copy passes through the same current
    // record.
    const uint32_t eleve = C_RelationEleveService().Eleve;
    const int16_t bonus = C_RelationEleveService().Bonus;
    // A move to a missing link is skipped: the record stays where it is.
    const auto deplacer = [&](uint32_t p) {
        if (const uint32_t lien = LienDe(p, service)) ModifierRelationServiceRelationEleveService(lien);
    };
    const auto copier = [&](uint32_t p) {
        // The creation makes the new record current; restoring the position keeps the walk, and
        // the copies that follow, on the original one.
        TPositionSauvee position(TableRelationEleveService());
        CreerRelationEleveServicePourPeriode(eleve, service, p, bonus);
    };
    const auto supprimer = [] { SupprimerRelationEleveService(); };
    // The periods a genre moves bonuses to are not among those it moves them from, so a copy met
    // later in the same walk is left alone.
    switch (genre) {
    case 1:
        // A bonus of 15 on kPeriodeS2 is moved to kPeriodeT2 and copied to kPeriodeT3, so both
        // carry 15: the value is repeated, not divided.
        if (periode == kPeriodeS1) deplacer(kPeriodeT1);
        else if (periode == kPeriodeS2) deplacer(kPeriodeT2), copier(kPeriodeT3);
        else if (periode == kPeriodeAnnee) deplacer(kPeriodeT1), copier(kPeriodeT2), copier(kPeriodeT3);
        break;
    case 2:
        // Going from three periods to two, the bonus of kPeriodeT3 has no counterpart and is
        // deleted.
        if (periode == kPeriodeT1) deplacer(kPeriodeS1);
        else if (periode == kPeriodeT2) deplacer(kPeriodeS2);
        else if (periode == kPeriodeT3) supprimer();
        else if (periode == kPeriodeAnnee) deplacer(kPeriodeS1), copier(kPeriodeS2);
        break;
    case 3:
        // Only the bonus of the first period is carried to kPeriodeAnnee. Moving the others as
        // well would give one pupil several records on the same link.
        if (periode == kPeriodeT1 || periode == kPeriodeS1) deplacer(kPeriodeAnnee);
        else if (periode == kPeriodeT2 || periode == kPeriodeT3 || periode == kPeriodeS2) supprimer();
        break;
    default: break;
    }
    return false;
}

bool RelationsEleveServiceParcourir(RappelRelationEleveService rappel, void* donnees) {
    return ParcourirNumeros(TableRelationEleveService(), [&] { return rappel(donnees); });
}

bool PourChaqueRelationEleveServiceDEleve(RappelRelationEleveService rappel, void* donnees) {
    std::vector<uint32_t> numeros;
    ParcourirDeRelationEleveService(kIndexEleveRelationEleveService, NumeroCourant(UniteEleves()), [&] {
        numeros.push_back(StockageNumeroRecordCourant(TableRelationEleveService()));
        return false;
    });
    TPositionSauvee position(TableRelationEleveService());
    // The numbers were listed beforehand, so a record deleted meanwhile by the routine is passed
    // over. The first True from the routine ends the walk.
    for (uint32_t n : numeros)
        if (StockageAllerAuRecord(TableRelationEleveService(), n) && rappel(donnees)) return true;
    return false;
}

bool PourChaqueRelationEleveServiceDeRelation(RappelRelationEleveService rappel, void* donnees) {
    if (!TableRps()) return false;
    TTableStockage* eleves = UniteEleves().Table();
    return ParcourirDeRelationEleveService(kIndexRelation, StockageNumeroRecordCourant(TableRps()), [&] {
        // For each bonus its pupil is made current while the routine runs, then the previous one
        // is restored. Here the index is walked directly, without a list made first.
        TPositionSauvee position(eleves);
        StockageAllerAuRecord(eleves, C_RelationEleveService().Eleve);
        return rappel(donnees);
    });
}

bool PourChaqueRelationEleveServiceDeService(RappelRelationEleveService rappel, void* donnees) {
    // Relies on the walk making each period-service link current, as the inner walk reads the
    // link's number from that table.
    return RelationsPeriodeServiceDeService(NumeroCourant(UniteServices()),
                                            [&] { return PourChaqueRelationEleveServiceDeRelation(rappel, donnees); });
}

void SupprimerRelationPeriodeService() {
    TUniteTable& rps = UniteRelationsPeriodeService();
    // The routine given to the deletion removes the bonuses that refer to the link. Left behind,
    // they would hold the number of a record that no longer exists.
    rps.Supprimer(CM_SUPPRIMER_RELATION_PERIODE_SERVICE, [] {
        const uint32_t lien = StockageNumeroRecordCourant(TableRps());
        ParcourirDeRelationEleveService(kIndexRelation, lien, [] {
            SupprimerRelationEleveService();
            return false;
        });
    });
}

// Goes through SupprimerRelationPeriodeService for each link so that the bonuses follow. The
// result is True even when the service had no link.
bool SupprimerRelationsPeriodeServiceDeService(uint32_t service) {
    RelationsPeriodeServiceDeService(service, [] {
        SupprimerRelationPeriodeService();
        return false;
    });
    return true;
}

bool SupprimerRelationsPeriodeServiceDePeriode(uint32_t periode) {
    RelationsPeriodeServiceDePeriode(periode, [] {
        SupprimerRelationPeriodeService();
        return false;
    });
    return true;
}

namespace {
// One constant for subscribing and unsubscribing, as the two names must match.
constexpr const char* kAbonneRelationsEleveService = "RelationsEleveService";
} // namespace

void InitialiserRelationsEleveService() {
    ConstruireUnite(UniteRelationEleveService, DescriptionRelationsEleveService());
    ElevesRelationEleveService = VoisineDeUnite(UniteEleves);
    Relations = VoisineDeUnite(UniteRelationsPeriodeService);
    // The pupil's number is ignored: SupprimerRelationsRESEleve takes the current pupil, so the
    // pupil being deleted has to be current when this runs.
    AbonnerSuppressionEleve(kAbonneRelationsEleveService, CascadeEleve::RelationsRES, [](uint32_t) { SupprimerRelationsRESEleve(); });
}

void FinaliserRelationsEleveService() {
    // Unsubscribes before the unit is freed, so that no pupil deletion is passed on to a table
    // that is gone.
    EvenementsEnregistrements.Desabonner(kAbonneRelationsEleveService);
    UniteRelationEleveService.reset();
}

} // namespace tvl
