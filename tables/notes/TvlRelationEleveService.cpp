#include "tables/notes/TvlRelationEleveService.h"

#include <cstring>
#include <memory>
#include <vector>

#include "foundation/ComparateursCles.h"
#include "recordstore/Commandes.h"
#include "tables/CatalogueTables.h"
#include "tables/personnes/Referentiels.h"
#include "tables/services/ServicesParcours.h"
#include "tables/ShortString.h"
#include "tables/utilisateurs/TvlAutorisationsProf.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/structure/TvlPeriodes.h"
#include "tables/services/TvlRelationPeriodeService.h"
#include "tables/services/TvlService.h"

namespace tvl {

namespace {

constexpr uint32_t kIndexEleve = 2, kIndexRelation = 3;
constexpr uint32_t kTailleDisque = 16;
constexpr int kNumeroTable = 44;

std::unique_ptr<TUniteTable> Unite;
TableVoisine Eleves, Relations;

TTableStockage* Table() { return Unite ? Unite->Table() : nullptr; }
RelationEleveService& C() { return Courant<RelationEleveService>(*Unite); }
TTableStockage* TableRps() { return UniteRelationsPeriodeService().Table(); }

bool Decoder(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<RelationEleveService*>(m);
    r.Ident = LireU32(d);
    r.Eleve = NumeroDepuisIdentLu(Eleves, LireU32(d + 4));
    r.RelationService = NumeroDepuisIdentLu(Relations, LireU32(d + 8));
    r.Bonus = static_cast<int16_t>(LireU16(d + 12));
    return true;
}

void Coder(const void* m, uint8_t* d, const DescriptionTable&) {
    const auto& r = *static_cast<const RelationEleveService*>(m);
    EcrireU32(r.Ident, d);
    EcrireU32(IdentPourDisque(Eleves, r.Eleve), d + 4);
    EcrireU32(IdentPourDisque(Relations, r.RelationService), d + 8);
    EcrireU16(static_cast<uint16_t>(r.Bonus), d + 12);
}

void DefinirIndex(TTableStockage* t) {
    const auto& b = EnregistrementCourant<RelationEleveService>(t);
    StockageDefinirIndex(t, kIndexEleve, 2, true);
    StockageDefinirPartieCle(t, kIndexEleve, 1, &b.Eleve, 4, ComparerCardinal);
    StockageDefinirPartieCle(t, kIndexEleve, 2, &b.RelationService, 4, ComparerCardinal);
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

bool Chercher(uint32_t eleve, uint32_t relation) {
    C().Eleve = eleve;
    C().RelationService = relation;
    return Unite->Chercher(kIndexEleve);
}

void InsererLu(void* m, uint32_t identFichier) {
    auto lu = *static_cast<const RelationEleveService*>(m);
    if (lu.Bonus > kBonusMaximum) lu.Bonus = kBonusMaximum;
    // A record whose pupil or link was not found is dropped: two of them would share one key and
    // stop the load of the whole base.
    if (lu.Eleve == 0 || lu.RelationService == 0) return;
    if (!ModeTransfert) {
        std::memcpy(Unite->Tampon(), &lu, sizeof lu);
        StockageAjouterRecord(Table());
        VerifierChargementBase(".RES");
        if (lu.Ident > Unite->Compteur()) Unite->Compteur() = lu.Ident;
        return;
    }
    uint32_t service = 0, periode = 0;
    if (!LireLien(lu.RelationService, service, periode)) return;
    if (!ServiceEstDuProfesseurDe(service, ProfesseurConnecte) || TesterClotureNotesPeriodeService(periode, service)) return;
    if (!EnregistrementExiste(UniteEleves(), lu.Eleve)) return;
    if (CreerRelationEleveService(lu.Eleve, lu.RelationService, lu.Bonus)) {
        FichierBaseDonnees.AjouterCorrespondanceIdent(kNumeroTable, identFichier, C().Ident);
    } else if (Chercher(lu.Eleve, lu.RelationService)) {
        ModifierBonusRelationEleveService(lu.Bonus);
        FichierBaseDonnees.AjouterCorrespondanceIdent(kNumeroTable, identFichier, C().Ident);
    }
}

template <class Action>
bool ParcourirDe(uint32_t index, uint32_t premier, Action action) {
    if (!Table()) return false;
    C().Eleve = index == kIndexEleve ? premier : 0;
    C().RelationService = index == kIndexEleve ? 0 : premier;
    return ParcourirIndex(
        Table(), index, true, false,
        [&] { return (index == kIndexEleve ? C().Eleve : C().RelationService) == premier; }, [] { return true; }, action);
}

// The link of (period, service), as a record number; 0 when it does not exist.
uint32_t LienDe(uint32_t periode, uint32_t service) {
    if (!TableRps()) return 0;
    TPositionSauvee position(TableRps());
    return ChercherRelationPeriodeService(periode, service) ? StockageNumeroRecordCourant(TableRps()) : 0;
}

} // namespace

DescriptionTable DescriptionRelationsEleveService() {
    DescriptionTable d;
    DecrireEnregistrement<RelationEleveService>(d);
    d.Tag = ".RES";
    d.NumeroTable = kNumeroTable;
    d.EmplacementCompteur = 41;
    d.OctetCommande = 0x33;
    d.TailleDisque = kTailleDisque;
    d.Dispositions = {{{0, 0, 0, 0}, kTailleDisque, Decoder}};
    d.Coder = Coder;
    d.NombreIndex = 4;
    d.DefinirIndex = DefinirIndex;
    d.CreerParDefaut = CreerRelationsEleveServiceParDefaut;
    d.InsererLu = InsererLu;
    return d;
}

TUniteTable& UniteRelationsEleveService() { return *Unite; }
RelationEleveService& RelationEleveServiceCourante() { return C(); }
void RelationsEleveServiceInitialiserEnregistrement(RelationEleveService& r) { Unite->InitialiserEnregistrement(&r); }
void CreerRelationsEleveServiceParDefaut() {}
TVL_DEFINIR_FAMILLE(RelationsEleveService, *Unite)

bool CreerRelationEleveService(uint32_t eleve, uint32_t relationService, int16_t bonus) {
    if (!Table() || relationService == 0) return false;
    RelationEleveService r;
    RelationsEleveServiceInitialiserEnregistrement(r);
    r.Eleve = eleve;
    r.RelationService = relationService;
    r.Bonus = bonus;
    return Unite->Creer(&r, CM_CREER_RELATION_ELEVE_SERVICE, [&] {
        return EnregistrementExiste(UniteEleves(), eleve) && EnregistrementExiste(UniteRelationsPeriodeService(), relationService);
    });
}

void CreerRelationEleveServicePourPeriode(uint32_t eleve, uint32_t service, uint32_t periode, int16_t bonus) {
    if (const uint32_t lien = LienDe(periode, service)) CreerRelationEleveService(eleve, lien, bonus);
}

bool ModifierBonusRelationEleveService(int16_t bonus) {
    return Unite->ModifierChamp(CM_MODIFIER_BONUS_RELATION_ELEVE_SERVICE, offsetof(RelationEleveService, Bonus), &bonus, 2);
}

bool ModifierRelationServiceRelationEleveService(uint32_t relationService) {
    if (!EnregistrementExiste(UniteRelationsPeriodeService(), relationService)) return false;
    return Unite->ModifierChamp(CM_MODIFIER_NUMERO_RELATION_PERIODE_SERVICE_RELATION_ELEVE_SERVICE,
                                offsetof(RelationEleveService, RelationService), &relationService, 4);
}

void SupprimerRelationEleveService() { Unite->Supprimer(CM_SUPPRIMER_RELATION_ELEVE_SERVICE); }

void SupprimerRelationsRESEleve() {
    if (!Table()) return;
    PourChaqueRelationEleveServiceDEleve(
        [](void*) {
            SupprimerRelationEleveService();
            return false;
        },
        nullptr);
}

bool SupprimerRelationEleveServiceSiOuverte() {
    uint32_t service = 0, periode = 0;
    if (LireLien(C().RelationService, service, periode) && TesterClotureNotesPeriodeService(periode, service)) return false;
    SupprimerRelationEleveService();
    return false;
}

bool DefinirBonusEleveService(int16_t bonus, uint32_t periode) {
    if (!Table()) return false;
    const uint32_t eleve = NumeroCourant(UniteEleves()), service = NumeroCourant(UniteServices());
    const uint32_t lien = LienDe(periode, service);
    if (lien == 0) return false;
    const bool vide = bonus == 0 || bonus == kNoteVide;
    if (Chercher(eleve, lien)) {
        if (C().Bonus == bonus) return false;
        if (vide) SupprimerRelationEleveService();
        else ModifierBonusRelationEleveService(bonus);
        return true;
    }
    if (vide) return false;
    return CreerRelationEleveService(eleve, lien, bonus);
}

int16_t RecupererBonusEleveService(uint32_t periode) {
    if (periode == 0 || !Table()) return 0;
    const Service& s = ServiceCourant();
    if (!s.Principal || s.Rattachement != 0) return 0;
    const uint32_t service = NumeroCourant(UniteServices());
    bool avecBonus = false;
    uint32_t lien = 0;
    if (TableRps()) {
        TPositionSauvee position(TableRps());
        if (ChercherRelationPeriodeService(periode, service)) {
            avecBonus = RelationPeriodeServiceCourante().AvecBonus;
            lien = StockageNumeroRecordCourant(TableRps());
        }
    }
    if (!avecBonus) return 0;
    TPositionSauvee position(Table());
    return Chercher(NumeroCourant(UniteEleves()), lien) ? C().Bonus : 0;
}

bool RemanierBonusSelonGenre(uint8_t genre) {
    uint32_t service = 0, periode = 0;
    if (!LireLien(C().RelationService, service, periode)) return false;
    const uint32_t eleve = C().Eleve;
    const int16_t bonus = C().Bonus;
    // A move to a missing link is skipped: the record stays where it is.
    const auto deplacer = [&](uint32_t p) {
        if (const uint32_t lien = LienDe(p, service)) ModifierRelationServiceRelationEleveService(lien);
    };
    const auto copier = [&](uint32_t p) {
        TPositionSauvee position(Table());
        CreerRelationEleveServicePourPeriode(eleve, service, p, bonus);
    };
    const auto supprimer = [] { SupprimerRelationEleveService(); };
    switch (genre) {
    case 1:
        if (periode == kPeriodeS1) deplacer(kPeriodeT1);
        else if (periode == kPeriodeS2) deplacer(kPeriodeT2), copier(kPeriodeT3);
        else if (periode == kPeriodeAnnee) deplacer(kPeriodeT1), copier(kPeriodeT2), copier(kPeriodeT3);
        break;
    case 2:
        if (periode == kPeriodeT1) deplacer(kPeriodeS1);
        else if (periode == kPeriodeT2) deplacer(kPeriodeS2);
        else if (periode == kPeriodeT3) supprimer();
        else if (periode == kPeriodeAnnee) deplacer(kPeriodeS1), copier(kPeriodeS2);
        break;
    case 3:
        if (periode == kPeriodeT1 || periode == kPeriodeS1) deplacer(kPeriodeAnnee);
        else if (periode == kPeriodeT2 || periode == kPeriodeT3 || periode == kPeriodeS2) supprimer();
        break;
    default: break;
    }
    return false;
}

bool RelationsEleveServiceParcourir(RappelRelationEleveService rappel, void* donnees) {
    return ParcourirNumeros(Table(), [&] { return rappel(donnees); });
}

bool PourChaqueRelationEleveServiceDEleve(RappelRelationEleveService rappel, void* donnees) {
    std::vector<uint32_t> numeros;
    ParcourirDe(kIndexEleve, NumeroCourant(UniteEleves()), [&] {
        numeros.push_back(StockageNumeroRecordCourant(Table()));
        return false;
    });
    TPositionSauvee position(Table());
    for (uint32_t n : numeros)
        if (StockageAllerAuRecord(Table(), n) && rappel(donnees)) return true;
    return false;
}

bool PourChaqueRelationEleveServiceDeRelation(RappelRelationEleveService rappel, void* donnees) {
    if (!TableRps()) return false;
    TTableStockage* eleves = UniteEleves().Table();
    return ParcourirDe(kIndexRelation, StockageNumeroRecordCourant(TableRps()), [&] {
        TPositionSauvee position(eleves);
        StockageAllerAuRecord(eleves, C().Eleve);
        return rappel(donnees);
    });
}

bool PourChaqueRelationEleveServiceDeService(RappelRelationEleveService rappel, void* donnees) {
    return RelationsPeriodeServiceDeService(NumeroCourant(UniteServices()),
                                            [&] { return PourChaqueRelationEleveServiceDeRelation(rappel, donnees); });
}

void SupprimerRelationPeriodeService() {
    TUniteTable& rps = UniteRelationsPeriodeService();
    rps.Supprimer(CM_SUPPRIMER_RELATION_PERIODE_SERVICE, [] {
        const uint32_t lien = StockageNumeroRecordCourant(TableRps());
        ParcourirDe(kIndexRelation, lien, [] {
            SupprimerRelationEleveService();
            return false;
        });
    });
}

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

void InitialiserRelationsEleveService() {
    Unite = std::make_unique<TUniteTable>(DescriptionRelationsEleveService());
    Unite->Initialiser();
    InscrireUniteTable(".RES", *Unite);
    Eleves = VoisineDeUnite(UniteEleves);
    Relations = VoisineDeUnite(UniteRelationsPeriodeService);
}

void FinaliserRelationsEleveService() {
    DesinscrireUniteTable(*Unite);
    Unite.reset();
}

} // namespace tvl
