/*
 * Links free periods to school levels, so that a period can be limited to the classes of certain
 * levels. A link holds record numbers in memory and Idents on disk, and two mirrored indexes let
 * it be walked from either side. Searches and walks overwrite and move the current link, which is
 * why many callers save the position first. A free period without links is open to everyone; once
 * it has one, the PeriodeExclut functions compare the levels of a class or group with the links.
 * Initialisation also subscribes to the deletion of periods and levels, so that their links go
 * with them.
 */
#include "tables/structure/TvlRelationNiveauPeriode.h"

#include <cstring>
#include <memory>
#include <vector>

#include "foundation/ComparateursCles.h"
#include "objectdb/Traduction.h"
#include "recordstore/Commandes.h"
#include "recordstore/NetQa.h"
#include "tables/CatalogueTables.h"
#include "tables/CrochetsTables.h"
#include "tables/EvenementsEnregistrements.h"
#include "tables/NotesPourDonnees.h"
#include "tables/Referentiels.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/ShortString.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlGroupe.h"
#include "tables/structure/TvlNiveau.h"
#include "tables/structure/TvlPeriodes.h"
#include "tables/personnes/TvlRelationGroupeEleve.h"

namespace tvl {

namespace {

// Index 3 sorts by period then level, index 4 by level then period; each serves the walks that
// start from its first member.
constexpr uint32_t kIndexPlaceRelationNiveauPeriode = 2, kIndexPeriodeNiveau = 3, kIndexNiveauPeriode = 4;
constexpr uint32_t kTailleDisqueRelationNiveauPeriode = 12;
constexpr int kNumeroTableRelationNiveauPeriode = 146;
constexpr int kCompteurRelationNiveauPeriode = 147;
constexpr const char* kAbonneRelationNiveauPeriode = "RelationsPeriodeNiveau";

std::unique_ptr<TUniteTable> UniteRelationNiveauPeriode;
// The neighbour tables translate between Idents and record numbers and tell whether a record
// exists; they are filled in at initialisation.
TableVoisine NiveauxRelationNiveauPeriode, PeriodesRelationNiveauPeriode;

TTableStockage* TableRelationNiveauPeriode() { return UniteRelationNiveauPeriode ? UniteRelationNiveauPeriode->Table() : nullptr; }
RelationNiveauPeriode& C_RelationNiveauPeriode() { return Courant<RelationNiveauPeriode>(*UniteRelationNiveauPeriode); }
uint32_t NumeroRelationNiveauPeriode() { return TableRelationNiveauPeriode() ? StockageNumeroRecordCourant(TableRelationNiveauPeriode()) : 0; }

// The three Idents fill the 12 bytes of the record. The two that name a neighbour become record
// numbers at once, since the indexes and searches compare record numbers.
bool DecoderRelationNiveauPeriode(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<RelationNiveauPeriode*>(m);
    r.Ident = LireU32(d);
    r.Niveau = NumeroDepuisIdentLu(NiveauxRelationNiveauPeriode, LireU32(d + 4));
    r.Periode = NumeroDepuisIdentLu(PeriodesRelationNiveauPeriode, LireU32(d + 8));
    return true;
}

// The record numbers are turned back into Idents, the reverse of the decoding.
void CoderRelationNiveauPeriode(const void* m, uint8_t* d, const DescriptionTable&) {
    const auto& r = *static_cast<const RelationNiveauPeriode*>(m);
    EcrireU32(r.Ident, d);
    EcrireU32(IdentPourDisque(NiveauxRelationNiveauPeriode, r.Niveau), d + 4);
    EcrireU32(IdentPourDisque(PeriodesRelationNiveauPeriode, r.Periode), d + 8);
}

// Both indexes are unique, so a given pair of period and level can be linked only once.
void DefinirIndexRelationNiveauPeriode(TTableStockage* t) {
    const auto& b = EnregistrementCourant<RelationNiveauPeriode>(t);
    StockageDefinirIndex(t, kIndexPeriodeNiveau, 2, true);
    StockageDefinirPartieCle(t, kIndexPeriodeNiveau, 1, &b.Periode, 4, ComparerCardinal);
    StockageDefinirPartieCle(t, kIndexPeriodeNiveau, 2, &b.Niveau, 4, ComparerCardinal);
    StockageDefinirIndex(t, kIndexNiveauPeriode, 2, true);
    StockageDefinirPartieCle(t, kIndexNiveauPeriode, 1, &b.Niveau, 4, ComparerCardinal);
    StockageDefinirPartieCle(t, kIndexNiveauPeriode, 2, &b.Periode, 4, ComparerCardinal);
}

// A link read from the base file, inserted as read (a teacher's file never brings links).
void InsererLuRelationNiveauPeriode(void* m, uint32_t) {
    // This copy keeps the members as read for the test made after the insertion.
    const RelationNiveauPeriode lu = *static_cast<const RelationNiveauPeriode*>(m);
    std::memcpy(UniteRelationNiveauPeriode->Tampon(), &lu, sizeof lu);
    StockageAjouterRecord(TableRelationNiveauPeriode());
    // A link whose level or period was not found keeps 0 there; two such links would share a key
    // and stop the load of the whole base: the second is dropped.
    if (StockageStatut != 1 && (lu.Niveau == 0 || lu.Periode == 0)) return;
    // Another refused insertion, such as a second link between the same valid period and level,
    // does reach this check.
    VerifierChargementBase(".RNP");
}

// The key is built with the wanted member set and the other at 0, ahead of every valid pair: for
// period 7 linked to levels 2 and 5, (7,0) comes before (7,2) and (7,5). The walk ends when the
// first member changes or the action returns true. A first member of 0 is refused, so links with a
// missing side are not walked from that side.
template <class Action>
bool ParcourirDeRelationNiveauPeriode(uint32_t index, uint32_t RelationNiveauPeriode::*champ, uint32_t premier, Action action) {
    if (!TableRelationNiveauPeriode() || premier == 0) return false;
    std::memset(&C_RelationNiveauPeriode(), 0, sizeof(RelationNiveauPeriode));
    C_RelationNiveauPeriode().*champ = premier;
    return ParcourirIndex(
        TableRelationNiveauPeriode(), index, true, false, [&] { return C_RelationNiveauPeriode().*champ == premier; }, [] { return true; }, action);
}

// The search moves the levels' current record; only the number found is kept and the position is
// restored.
uint32_t NiveauParDefaut(bool (*trouver)()) {
    TTableStockage* t = UniteNiveaux().Table();
    if (!t) return 0;
    TPositionSauvee position(t);
    return trouver() ? StockageNumeroRecordCourant(t) : 0;
}

// The period is looked up by its translated default name, so one that was renamed is not found and
// gives 0.
uint32_t PeriodeParNom(const char* cle) {
    TTableStockage* t = UnitePeriodes().Table();
    if (!t) return 0;
    TPositionSauvee position(t);
    return PeriodesTrouverParNom(TraduireCle(cle)) ? StockageNumeroRecordCourant(t) : 0;
}

// The two default pairs (period, level): the mock brevet's and the mock bac's; 0 where one is missing.
struct CoupleParDefaut {
    uint32_t Periode, Niveau;
};
// The pairs are worked out again at each call, since periods and levels can be renamed or deleted
// in between.
std::vector<CoupleParDefaut> CouplesParDefaut() {
    return {{PeriodeParNom("TvlPeriodeBrevetBlanc"), NiveauParDefaut(NiveauxTrouverTroisieme)},
            {PeriodeParNom("TvlPeriodeBacBlanc"), NiveauParDefaut(NiveauxTrouverTerminale)}};
}

// Gives 0 when the class cannot be reached or has no level; callers that create links test for it.
uint32_t NiveauDeClasse(uint32_t classe) {
    uint32_t niveau = 0;
    SurEnregistrement(UniteClasses(), classe, [&] { niveau = ClasseCourante().Niveau; });
    return niveau;
}

// Position 0 means that nothing is chosen and gives record 0.
uint32_t RecordALaPosition(TUniteTable& unite, uint32_t position) {
    return position && unite.Table() ? StockageRecordALaPosition(unite.Table(), position, 2) : 0;
}

// A link that already exists counts as success, so adding the same level twice does no harm.
bool Lier(uint32_t periode, uint32_t niveau) {
    if (RelationPeriodeNiveauChercher(periode, niveau)) return true;
    return RelationPeriodeNiveauCreer(periode, niveau);
}

void AnneeDuGroupe(double& debut, double& fin) { AnneeScolaire(debut, fin); }

// The notes reach the exclusion test through a function pointer that returns only yes or no. The
// two subscriptions remove the links of a deleted period or level, which would otherwise name a
// record that is gone. Both bear the name that FinaliserRelationsPeriodeNiveau uses to withdraw
// them.
void InstallerCrochetsRelationNiveauPeriode() {
    NotesDonnees.PeriodeExclutClasse = [](uint32_t periode, uint32_t classe) { return PeriodeExclutClasse(periode, classe) != 0; };
    EvenementsDe(".PER").AbonnerSuppression(kAbonneRelationNiveauPeriode, PeriodeSupprimerNiveaux);
    EvenementsDe(".NIV").AbonnerSuppression(kAbonneRelationNiveauPeriode, [](uint32_t niveau) {
        NiveauParcourirPeriodesDe(niveau, RelationPeriodeNiveauSupprimer, nullptr);
    });
}

} // namespace

DescriptionTable DescriptionRelationsPeriodeNiveau() {
    DescriptionTable d;
    DecrireEnregistrement<RelationNiveauPeriode>(d);
    d.Tag = ".RNP";
    d.NumeroTable = kNumeroTableRelationNiveauPeriode;
    d.EmplacementCompteur = kCompteurRelationNiveauPeriode;
    d.OctetCommande = 0x2F;
    d.TailleDisque = kTailleDisqueRelationNiveauPeriode;
    // A single layout serves every version.
    d.Dispositions = {{{0, 0, 0, 0}, kTailleDisqueRelationNiveauPeriode, DecoderRelationNiveauPeriode}};
    d.Coder = CoderRelationNiveauPeriode;
    d.NombreIndex = 4;
    d.DefinirIndex = DefinirIndexRelationNiveauPeriode;
    d.IndexCleFichier = kIndexPlaceRelationNiveauPeriode;
    d.InsererLu = InsererLuRelationNiveauPeriode;
    d.FusionEnTransfert = false;
    d.CreerParDefaut = RelationsPeriodeNiveauCreerParDefaut;
    return d;
}

TVL_DEFINIR_UNITE(RelationNiveauPeriode, RelationsPeriodeNiveau, RelationPeriodeNiveauCourante, *UniteRelationNiveauPeriode)

bool RelationsPeriodeNiveauChercherParPlace(int32_t place) {
    return TableRelationNiveauPeriode() && UniteRelationNiveauPeriode->TrouverParCleFichier(static_cast<uint32_t>(place));
}
uint32_t RelationsPeriodeNiveauNombre() { return UniteRelationNiveauPeriode->Compter(); }
uint32_t RelationsPeriodeNiveauTailleDisque(uint32_t nombre) { return nombre * kTailleDisqueRelationNiveauPeriode; }
void RelationsPeriodeNiveauAjusterCompteur() { UniteRelationNiveauPeriode->AjusterDernierIdent(); }

void RelationsPeriodeNiveauCreerParDefaut() {
    if (!TableRelationNiveauPeriode()) return;
    // The default links are created under one command. A pair is skipped when its period or level
    // is missing or when the link exists, so a repeated call adds nothing.
    TCommandeEnCours cmd(CM_CREER_RELATION_PERIODE_NIVEAU_PAR_DEFAUT);
    TCrochetTable crochet;
    TPositionSauvee position(TableRelationNiveauPeriode());
    for (const CoupleParDefaut& c : CouplesParDefaut())
        if (c.Periode && c.Niveau && !RelationPeriodeNiveauChercher(c.Periode, c.Niveau)) RelationPeriodeNiveauCreer(c.Periode, c.Niveau);
}

bool RelationPeriodeNiveauCreer(uint32_t periode, uint32_t niveau) {
    if (!TableRelationNiveauPeriode()) return false;
    RelationNiveauPeriode r{};
    r.Niveau = niveau;
    r.Periode = periode;
    // The condition handed to Creer requires both neighbours to exist, so no link is created
    // towards a missing period or level.
    return UniteRelationNiveauPeriode->Creer(&r, CM_CREER_RELATION_PERIODE_NIVEAU, [&] { return NiveauxRelationNiveauPeriode.Existe(niveau) && PeriodesRelationNiveauPeriode.Existe(periode); });
}

// Has the form of a walk callback: the false result lets the walk continue, so that passing it to
// a walk deletes every link visited. With no current link it does nothing.
bool RelationPeriodeNiveauSupprimer(void*) {
    if (NumeroRelationNiveauPeriode() != 0) UniteRelationNiveauPeriode->Supprimer(CM_SUPPRIMER_RELATION_PERIODE_NIVEAU);
    return false;
}

// Clears the current record and fills in the pair as a key, then moves to the link if it is found.
// The callers that must keep their place wrap it in a saved position.
bool RelationPeriodeNiveauChercher(uint32_t periode, uint32_t niveau) {
    if (!TableRelationNiveauPeriode()) return false;
    std::memset(&C_RelationNiveauPeriode(), 0, sizeof(RelationNiveauPeriode));
    C_RelationNiveauPeriode().Periode = periode;
    C_RelationNiveauPeriode().Niveau = niveau;
    return UniteRelationNiveauPeriode->Chercher(kIndexPeriodeNiveau);
}

// Returns true when there was nothing to remove and false when a link was found and handed to the
// deletion.
bool RelationPeriodeNiveauRetirer(uint32_t periode, uint32_t niveau) {
    if (!TableRelationNiveauPeriode()) return true;
    TPositionSauvee position(TableRelationNiveauPeriode());
    if (!RelationPeriodeNiveauChercher(periode, niveau)) return true;
    RelationPeriodeNiveauSupprimer();
    return false;
}

bool RelationPeriodeNiveauEstParDefaut(uint32_t periode, uint32_t niveau) {
    if (!TableRelationNiveauPeriode() || periode == 0 || niveau == 0) return false;
    {
        // The inner block gives the position back before the default pairs are compared. The link
        // has to exist: a default pair that is not linked gives false.
        TPositionSauvee position(TableRelationNiveauPeriode());
        if (!RelationPeriodeNiveauChercher(periode, niveau)) return false;
    }
    for (const CoupleParDefaut& c : CouplesParDefaut())
        if (c.Periode == periode && c.Niveau == niveau) return true;
    return false;
}

bool RelationPeriodeNiveauCouranteEstParDefaut(uint32_t lien) {
    if (!TableRelationNiveauPeriode() || lien == 0) return false;
    RelationNiveauPeriode r{};
    {
        TPositionSauvee position(TableRelationNiveauPeriode());
        if (!StockageAllerAuRecord(TableRelationNiveauPeriode(), lien)) return false;
        // The link is copied out because the saved position is restored at the end of the block,
        // after which the current record is another one.
        r = C_RelationNiveauPeriode();
    }
    return RelationPeriodeNiveauEstParDefaut(r.Periode, r.Niveau);
}

// Takes the place of the class in a list, not its record number. A class without a level gives
// false and no link.
bool PeriodeAjouterNiveauDeClasse(uint32_t positionClasse, uint32_t periode) {
    const uint32_t niveau = NiveauDeClasse(RecordALaPosition(UniteClasses(), positionClasse));
    if (!TableRelationNiveauPeriode() || niveau == 0) return false;
    TPositionSauvee position(TableRelationNiveauPeriode());
    return Lier(periode, niveau);
}

bool PeriodeAjouterNiveauxDeGroupe(uint32_t positionGroupe, uint32_t periode) {
    const uint32_t groupe = RecordALaPosition(UniteGroupes(), positionGroupe);
    if (!TableRelationNiveauPeriode() || groupe == 0) return false;
    double debut = 0, fin = 0;
    AnneeDuGroupe(debut, fin);
    uint32_t commun = 0;
    // A level shared by the whole group is enough by itself; 0 means that there is none, and the
    // classes of the group's pupils are then taken one by one.
    SurEnregistrement(UniteGroupes(), groupe, [&] { commun = GroupeNiveauCommun(debut, fin); });
    TPositionSauvee position(TableRelationNiveauPeriode());
    if (commun != 0) return Lier(periode, commun);
    for (uint32_t classe : ClassesDesElevesDuGroupe(groupe, debut, fin)) {
        const uint32_t niveau = NiveauDeClasse(classe);
        // A class without a level is passed over. The first link that cannot be made ends the loop
        // with false, and those made before it remain.
        if (niveau != 0 && !Lier(periode, niveau)) return false;
    }
    return true;
}

// The class takes precedence: the group's position is read only when that of the class is 0.
bool PeriodeAjouterNiveaux(uint32_t positionClasse, uint32_t positionGroupe, uint32_t periode) {
    return positionClasse ? PeriodeAjouterNiveauDeClasse(positionClasse, periode) : PeriodeAjouterNiveauxDeGroupe(positionGroupe, periode);
}

// Returns true when the callback stopped the walk; a period of 0, or one without links, gives
// false.
bool PeriodeParcourirNiveauxDe(uint32_t periode, RappelRelationPeriodeNiveau rappel, void* donnees) {
    return ParcourirDeRelationNiveauPeriode(kIndexPeriodeNiveau, &RelationNiveauPeriode::Periode, periode, [&] { return rappel(donnees); });
}
bool NiveauParcourirPeriodesDe(uint32_t niveau, RappelRelationPeriodeNiveau rappel, void* donnees) {
    return ParcourirDeRelationNiveauPeriode(kIndexNiveauPeriode, &RelationNiveauPeriode::Niveau, niveau, [&] { return rappel(donnees); });
}
bool PeriodeParcourirNiveaux(RappelRelationPeriodeNiveau rappel, void* donnees) {
    return PeriodeParcourirNiveauxDe(NumeroCourant(UnitePeriodes()), rappel, donnees);
}
bool NiveauParcourirPeriodes(RappelRelationPeriodeNiveau rappel, void* donnees) {
    return NiveauParcourirPeriodesDe(NumeroCourant(UniteNiveaux()), rappel, donnees);
}

// Adds to the set without emptying it. The set travels through the untyped pointer because the
// callback is a plain function and cannot capture it.
void PeriodeCollecterNiveauxDe(uint32_t periode, LongSet& niveaux) {
    PeriodeParcourirNiveauxDe(
        periode,
        [](void* p) {
            LongSetAjouter(C_RelationNiveauPeriode().Niveau, *static_cast<LongSet*>(p));
            return false;
        },
        &niveaux);
}
void PeriodeCollecterNiveaux(LongSet& niveaux) { PeriodeCollecterNiveauxDe(NumeroCourant(UnitePeriodes()), niveaux); }

// The levels are gathered before any is visited, so the walk over the links is finished when the
// level records are read. They come in the order of their record numbers and are joined by a comma
// without a space.
void PeriodeLibelleNiveaux(std::string& texte) {
    texte.clear();
    std::vector<uint32_t> niveaux;
    PeriodeParcourirNiveauxDe(
        NumeroCourant(UnitePeriodes()),
        [](void* p) {
            static_cast<std::vector<uint32_t>*>(p)->push_back(C_RelationNiveauPeriode().Niveau);
            return false;
        },
        &niveaux);
    for (uint32_t n : niveaux)
        SurEnregistrement(UniteNiveaux(), n, [&] {
            std::string nom;
            NiveauDonnerLibelle(false, nom);
            if (!texte.empty()) texte += ",";
            texte += nom;
        });
}

// The callback returns true at the first link, so one link is enough and the others are not read.
bool PeriodeANiveauxDe(uint32_t periode) { return PeriodeParcourirNiveauxDe(periode, RappelVrai, nullptr); }
bool PeriodeANiveaux() { return PeriodeANiveauxDe(NumeroCourant(UnitePeriodes())); }

void PeriodeSupprimerNiveaux(uint32_t periode) {
    // the period's coefficients follow its deletion themselves (tables/notes/TvlCoefficientGeneral)
    PeriodeParcourirNiveauxDe(periode, RelationPeriodeNiveauSupprimer, nullptr);
}

// Handles 1 to 6 are the standard periods and are never restricted. Above that, the period has to
// be marked free and have at least one link.
bool PeriodeEstRestreinte(uint32_t periode) {
    if (periode <= 6 || !TableRelationNiveauPeriode()) return false;
    bool libre = false;
    SurEnregistrement(UnitePeriodes(), periode, [&] { libre = PeriodeCourante().Libre != 0; });
    return libre && PeriodeANiveauxDe(periode);
}

uint32_t PeriodeExclutClasse(uint32_t periode, uint32_t classe) {
    if (!PeriodeEstRestreinte(periode)) return 0;
    TPositionSauvee position(TableRelationNiveauPeriode());
    // The answer is 1 when the class is excluded, 0 when it is admitted. A class without a level
    // is looked up with level 0.
    return RelationPeriodeNiveauChercher(periode, NiveauDeClasse(classe)) ? 0 : 1;
}

uint32_t PeriodeExclutGroupe(uint32_t periode, uint32_t groupe) {
    if (!PeriodeEstRestreinte(periode)) return 0;
    TPositionSauvee position(TableRelationNiveauPeriode());
    double debut = 0, fin = 0;
    AnneeDuGroupe(debut, fin);
    uint32_t commun = 0;
    SurEnregistrement(UniteGroupes(), groupe, [&] { commun = GroupeNiveauCommun(debut, fin); });
    // With a common level the answer is clear-cut, 0 or 1, and the pupils' classes need not be
    // listed.
    if (commun != 0) return RelationPeriodeNiveauChercher(periode, commun) ? 0 : 1;
    uint32_t liees = 0, nonLiees = 0;
    // Counts classes, not pupils or distinct levels: with classes of levels 2, 2 and 5 and only
    // level 2 linked, liees is 2 and nonLiees is 1, which gives the partial exclusion. A group for
    // which no class is listed leaves both counts at 0 and gets that same answer.
    for (uint32_t classe : ClassesDesElevesDuGroupe(groupe, debut, fin))
        ++(RelationPeriodeNiveauChercher(periode, NiveauDeClasse(classe)) ? liees : nonLiees);
    if (liees != 0 && nonLiees == 0) return 0;
    if (liees == 0 && nonLiees != 0) return 1;
    return kExclusionPartielle;
}

// As in PeriodeAjouterNiveaux, a class position other than 0 decides and the group is ignored.
uint32_t PeriodeExclut(uint32_t periode, uint32_t positionClasse, uint32_t positionGroupe) {
    if (positionClasse) return PeriodeExclutClasse(periode, RecordALaPosition(UniteClasses(), positionClasse));
    return PeriodeExclutGroupe(periode, RecordALaPosition(UniteGroupes(), positionGroupe));
}

// The hooks come last, because the functions they call use the unit and the neighbours set just
// before.
void InitialiserRelationsPeriodeNiveau() {
    ConstruireUnite(UniteRelationNiveauPeriode, DescriptionRelationsPeriodeNiveau());
    NiveauxRelationNiveauPeriode = VoisineParTag(".NIV");
    PeriodesRelationNiveauPeriode = VoisineParTag(".PER");
    InstallerCrochetsRelationNiveauPeriode();
}

void FinaliserRelationsPeriodeNiveau() {
    // The subscriptions are withdrawn while the unit still exists, so no deletion event reaches
    // this table once it is gone.
    EvenementsEnregistrements.Desabonner(kAbonneRelationNiveauPeriode);
    UniteRelationNiveauPeriode.reset();
}

} // namespace tvl
