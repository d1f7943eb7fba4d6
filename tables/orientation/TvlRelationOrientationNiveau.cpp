/*
 * Keeps the links between levels and orientations, each with an optional nature. Memory holds
 * record numbers while the file holds idents, so reading and writing translate both ends and the
 * nature through the neighbouring tables. Two indexes over the same pair serve the two directions
 * of walking, and most calls start from the current record of the levels or orientations table.
 * Searches build their key in the links' current record, so they move it. Deleting a level takes
 * its links along, through a subscription made at initialisation and dropped at the end.
 */
#include "tables/orientation/TvlRelationOrientationNiveau.h"

#include <cstring>
#include <memory>
#include <vector>

#include "foundation/ComparateursCles.h"
#include "recordstore/NetQa.h"
#include "tables/CatalogueTables.h"
#include "tables/DeclarationsImport.h"
#include "tables/EvenementsEnregistrements.h"
#include "tables/Referentiels.h"
#include "tables/notes/TvlOrientationEleve.h"
#include "tables/orientation/LectureOrientation.h"
#include "tables/orientation/TvlNature.h"
#include "tables/orientation/TvlOrientation.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlNiveau.h"

namespace tvl {

namespace {

constexpr int kNumeroTableRelationOrientationNiveau = 75;
constexpr int kEmplacementCompteurRelationOrientationNiveau = 77;
// Index 2 sorts by level then orientation, index 3 by orientation then level. A walk needs the
// index whose first part is the end it starts from.
constexpr uint32_t kIndexNiveauOrientation = 2, kIndexOrientationNiveau = 3, kIndexCleRelationOrientationNiveau = 4;
constexpr const char* kAbonneRelationsOrientationNiveau = "RelationsOrientationNiveau";

std::unique_ptr<TUniteTable> UniteRelationOrientationNiveau;
// Filled by InitialiserRelationsOrientationNiveau, and needed before any record is decoded or
// coded.
TableVoisine NiveauxLienOrientation_, OrientationsLienNiveau_, NaturesLienNiveau_;

TTableStockage* T_RelationOrientationNiveau() { return UniteRelationOrientationNiveau ? UniteRelationOrientationNiveau->Table() : nullptr; }
RelationOrientationNiveau& C_RelationOrientationNiveau() { return Courant<RelationOrientationNiveau>(*UniteRelationOrientationNiveau); }

// The idents of the ends of the last record read, as the import translates them: a link whose end
// was 0 in the file is not kept, one whose end is missing here is kept with 0.
uint32_t NiveauLu_ = 0, OrientationLu_ = 0;

// Each end is read twice from the same bytes: once as a translated ident kept aside for
// InserableRelationOrientationNiveau, once as the record number stored in the link. The nature is
// not kept aside, since a link may do without one. NiveauLu_ and OrientationLu_ describe the last
// record decoded only, so the insertion test must come before the next decoding.
bool DecoderRelationOrientationNiveau(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<RelationOrientationNiveau*>(m);
    r.Ident = LireU32(d);
    NiveauLu_ = IdentLuTraduit(".NIV", LireU32(d + 4));
    OrientationLu_ = IdentLuTraduit(".ORI", LireU32(d + 8));
    r.Niveau = NumeroDepuisIdentLu(NiveauxLienOrientation_, LireU32(d + 4));
    r.Orientation = NumeroDepuisIdentLu(OrientationsLienNiveau_, LireU32(d + 8));
    r.Nature = NumeroDepuisIdentLu(NaturesLienNiveau_, LireU32(d + 12));
    return true;
}

// Writes 16 bytes, four for each value, in the order the decoder reads them. Record numbers are
// turned back into idents here and never reach the file as they are.
void CoderRelationOrientationNiveau(const void* m, uint8_t* d, const DescriptionTable&) {
    const auto& r = *static_cast<const RelationOrientationNiveau*>(m);
    EcrireU32(r.Ident, d);
    EcrireU32(IdentPourDisque(NiveauxLienOrientation_, r.Niveau), d + 4);
    EcrireU32(IdentPourDisque(OrientationsLienNiveau_, r.Orientation), d + 8);
    EcrireU32(IdentPourDisque(NaturesLienNiveau_, r.Nature), d + 12);
}

void DefinirIndexRelationOrientationNiveau(TTableStockage* t) {
    const auto& b = EnregistrementCourant<RelationOrientationNiveau>(t);
    // Unique, which is what limits a level to one link per orientation. The key parts point into
    // the current record, so a search fills Niveau and Orientation there first.
    StockageDefinirIndex(t, kIndexNiveauOrientation, 2, true);
    StockageDefinirPartieCle(t, kIndexNiveauOrientation, 1, &b.Niveau, 4, ComparerCardinal);
    StockageDefinirPartieCle(t, kIndexNiveauOrientation, 2, &b.Orientation, 4, ComparerCardinal);
    // Not declared unique: it serves the order of the walk, and index 2 already guards the pair.
    StockageDefinirIndex(t, kIndexOrientationNiveau, 2, false);
    StockageDefinirPartieCle(t, kIndexOrientationNiveau, 1, &b.Orientation, 4, ComparerCardinal);
    StockageDefinirPartieCle(t, kIndexOrientationNiveau, 2, &b.Niveau, 4, ComparerCardinal);
}

bool RecreerRelationOrientationNiveau(const void* lu) {
    const auto& r = *static_cast<const RelationOrientationNiveau*>(lu);
    // The creation takes the orientation before the level, the reverse of the order in the record;
    // both are uint32_t, so the compiler would not notice a swap.
    return RelationsOrientationNiveauCreer(r.Orientation, r.Niveau, r.Nature);
}

// Looks at the idents kept by the decoder and not at the record, whose 0 could mean either an end
// that was 0 in the file or one that is missing here.
bool InserableRelationOrientationNiveau(const void*) { return NiveauLu_ != 0 && OrientationLu_ != 0; }

const RegleLectureOrientation kLectureRelationOrientationNiveau{UniteRelationsOrientationNiveau, RecreerRelationOrientationNiveau, 0, InserableRelationOrientationNiveau};

void InsererLuRelationOrientationNiveau(void* memoire, uint32_t identLu) { InsererLuOrientation(kLectureRelationOrientationNiveau, memoire, identLu); }

// Walks the links that one end holds, in the order of the index that begins with it, positioning
// the other end's table on each link's other end.
bool ParcourirExtremite(uint32_t index, uint32_t RelationOrientationNiveau::*extremite, uint32_t valeur,
                        uint32_t RelationOrientationNiveau::*autre, TUniteTable& (*uniteAutre)(), RappelRelationOrientationNiveau rappel,
                        void* donnees) {
    TTableStockage* t = T_RelationOrientationNiveau();
    // A value of 0 means no record is current at that end, and the walk would otherwise gather
    // links whose end is 0.
    if (!t || valeur == 0) return false;
    TTableStockage* a = uniteAutre().Table();
    TPositionSauvee positionAutre(a);
    // With the other part left at 0 the key sorts before all links of this end. For level 7 linked
    // to orientations 3 and 9, the key (7, 0) comes just before (7, 3) and (7, 9), and the walk
    // ends when the first part is no longer 7.
    std::memset(&C_RelationOrientationNiveau(), 0, sizeof(RelationOrientationNiveau));
    C_RelationOrientationNiveau().*extremite = valeur;
    return ParcourirIndex(
        t, index, true, false, [&] { return C_RelationOrientationNiveau().*extremite == valeur; }, [] { return true; },
        [&] {
            // Moved before the callback runs, so that the callback can read the other end's
            // current record. Without a table for the other end the callback is still called.
            if (a) StockageAllerAuRecord(a, C_RelationOrientationNiveau().*autre);
            return rappel(donnees);
        });
}

uint32_t NiveauCourantNumero() { return UniteNiveaux().Table() ? StockageNumeroRecordCourant(UniteNiveaux().Table()) : 0; }

// Works in two passes, because deleting while walking would change the table under the walk. The
// numbers are gathered first, the callback returning false to go on to the end, and the links are
// deleted afterwards.
void SupprimerLiensDuNiveau(uint32_t niveau) {
    std::vector<uint32_t> liens;
    ParcourirNumeros(T_RelationOrientationNiveau(), [&] {
        if (C_RelationOrientationNiveau().Niveau == niveau) liens.push_back(StockageNumeroRecordCourant(T_RelationOrientationNiveau()));
        return false;
    });
    TPositionSauvee position(T_RelationOrientationNiveau());
    // The deletion acts on the current record, so each link is made current first, and a number
    // that can no longer be reached is passed over.
    for (uint32_t lien : liens)
        if (StockageAllerAuRecord(T_RelationOrientationNiveau(), lien)) RelationsOrientationNiveauSupprimer();
}

} // namespace

DescriptionTable DescriptionRelationsOrientationNiveau() {
    DescriptionTable d;
    DecrireEnregistrement<RelationOrientationNiveau>(d);
    d.Tag = ".RON";
    d.NumeroTable = kNumeroTableRelationOrientationNiveau;
    d.EmplacementCompteur = kEmplacementCompteurRelationOrientationNiveau;
    d.OctetCommande = 0x4E;
    d.TailleDisque = kTailleRelationOrientationNiveauDisque;
    d.Dispositions = {{{0, 0, 0, 0}, kTailleRelationOrientationNiveauDisque, DecoderRelationOrientationNiveau}};
    d.Coder = CoderRelationOrientationNiveau;
    d.NombreIndex = 4;
    d.DefinirIndex = DefinirIndexRelationOrientationNiveau;
    d.IndexCleFichier = kIndexCleRelationOrientationNiveau;
    d.InsererLu = InsererLuRelationOrientationNiveau;
    return d;
}

TVL_DEFINIR_UNITE(RelationOrientationNiveau, RelationsOrientationNiveau, RelationOrientationNiveauCourante,
                  *UniteRelationOrientationNiveau)

bool RelationsOrientationNiveauCreer(uint32_t orientation, uint32_t niveau, uint32_t nature) {
    if (!T_RelationOrientationNiveau()) return false;
    RelationOrientationNiveau r;
    std::memset(&r, 0, sizeof r);
    r.Niveau = niveau;
    r.Orientation = orientation;
    r.Nature = nature;
    // The existence tests are handed to Creer along with the record. An orientation or a level
    // that does not exist refuses the link, and so does a nature that is neither 0 nor an existing
    // record.
    return UniteRelationOrientationNiveau->Creer(&r, CM_CREER_RELATIONORIENTATIONNIVEAU, [&] {
        return EnregistrementExiste(UniteOrientations(), orientation) && EnregistrementExiste(UniteNiveaux(), niveau) &&
               (nature == 0 || EnregistrementExiste(UniteNatures(), nature));
    });
}

// Sets the nature of the pair, changing the link if there is one and creating it if not. Creating
// without looking first would run into the unique index. No result is returned, and the links'
// current record is moved by the search.
void RelationsOrientationNiveauAffecter(uint32_t orientation, uint32_t niveau, uint32_t nature) {
    bool fait;
    if (RelationsOrientationNiveauTrouver(orientation, niveau)) {
        // A copy of the whole record, so that Ident, CleFichier and both ends go back unchanged
        // and only the nature differs.
        RelationOrientationNiveau r = C_RelationOrientationNiveau();
        r.Nature = nature;
        fait = RelationsOrientationNiveauModifier(r);
    } else {
        fait = RelationsOrientationNiveauCreer(orientation, niveau, nature);
    }
    // Creer and Modifier are called above without marking the base, so it is done here, and only
    // when one of them succeeded.
    if (fait) FichierBaseDonnees.MarquerBaseModifiee();
}

bool RelationsOrientationNiveauModifier(const RelationOrientationNiveau& r) {
    return T_RelationOrientationNiveau() && UniteRelationOrientationNiveau->Modifier(&r, CM_MODIFIER_RELATIONORIENTATIONNIVEAU);
}

void RelationsOrientationNiveauSupprimer() {
    // Acts on the current link, and does nothing when no link is current.
    if (T_RelationOrientationNiveau() && StockageNumeroRecordCourant(T_RelationOrientationNiveau()) != 0)
        UniteRelationOrientationNiveau->Supprimer(CM_SUPPRIMER_RELATIONORIENTATIONNIVEAU);
}

bool RelationsOrientationNiveauTrouver(uint32_t orientation, uint32_t niveau) {
    if (!T_RelationOrientationNiveau()) return false;
    // Both key parts are written into the current record, so a caller that still needs the former
    // link must save its position, as RelationsOrientationNiveauLibelleNature does.
    std::memset(&C_RelationOrientationNiveau(), 0, sizeof(RelationOrientationNiveau));
    C_RelationOrientationNiveau().Niveau = niveau;
    C_RelationOrientationNiveau().Orientation = orientation;
    return UniteRelationOrientationNiveau->Chercher(kIndexNiveauOrientation);
}

bool NiveauTrouverOrientation(uint32_t orientation) {
    const uint32_t niveau = NiveauCourantNumero();
    return niveau != 0 && RelationsOrientationNiveauTrouver(orientation, niveau);
}

bool NiveauParcourirOrientations(RappelRelationOrientationNiveau rappel, void* donnees) {
    // The index and the first member must go together: index 2 begins with the level, and the
    // reverse walk below pairs index 3 with the orientation.
    return ParcourirExtremite(kIndexNiveauOrientation, &RelationOrientationNiveau::Niveau, NiveauCourantNumero(),
                              &RelationOrientationNiveau::Orientation, UniteOrientations, rappel, donnees);
}

bool OrientationParcourirNiveaux(RappelRelationOrientationNiveau rappel, void* donnees) {
    TTableStockage* o = UniteOrientations().Table();
    const uint32_t orientation = o ? StockageNumeroRecordCourant(o) : 0;
    return ParcourirExtremite(kIndexOrientationNiveau, &RelationOrientationNiveau::Orientation, orientation,
                              &RelationOrientationNiveau::Niveau, UniteNiveaux, rappel, donnees);
}

// Goes to the nth link of the current level, counting from 1 in the order of the orientations'
// record numbers. With orientations 3, 5 and 9, n = 2 lands on (level, 3), steps once and stops on
// 5; n = 4 runs past the level's links and gives false. On success the orientations table is left
// on the link's orientation, with no position saved.
bool NiveauAllerAOrientation(uint32_t n) {
    const uint32_t niveau = NiveauCourantNumero();
    if (!T_RelationOrientationNiveau() || niveau == 0 || n == 0) return false;
    std::memset(&C_RelationOrientationNiveau(), 0, sizeof(RelationOrientationNiveau));
    C_RelationOrientationNiveau().Niveau = niveau;
    StockageChercherCle(T_RelationOrientationNiveau(), kIndexNiveauOrientation);
    bool ok = StockageStatut > 0 && StockageNumeroRecordCourant(T_RelationOrientationNiveau()) != 0;
    for (uint32_t i = 1; ok && i < n; ++i) ok = StockageAllerAuSuivant(T_RelationOrientationNiveau(), kIndexNiveauOrientation);
    // The search or a step may have ended on a link of another level, as when this one has no
    // links or fewer than n.
    if (!ok || C_RelationOrientationNiveau().Niveau != niveau) return false;
    if (TTableStockage* o = UniteOrientations().Table()) StockageAllerAuRecord(o, C_RelationOrientationNiveau().Orientation);
    return true;
}

// Here `niveau` is the destination, and the links moved are those of the levels table's current
// record. The source number is read once at the start, so the comparison stays the same for the
// whole walk.
void NiveauDeplacerOrientations(uint32_t niveau) {
    const uint32_t courant = NiveauCourantNumero();
    if (!T_RelationOrientationNiveau() || courant == 0) return;
    std::vector<uint32_t> liens;
    // Gathered before any change, since Niveau is part of both index keys and changing it shifts
    // the link's place in them.
    ParcourirNumeros(T_RelationOrientationNiveau(), [&] {
        if (C_RelationOrientationNiveau().Niveau == courant) liens.push_back(StockageNumeroRecordCourant(T_RelationOrientationNiveau()));
        return false;
    });
    TPositionSauvee position(T_RelationOrientationNiveau());
    for (uint32_t lien : liens) {
        if (!StockageAllerAuRecord(T_RelationOrientationNiveau(), lien)) continue;
        RelationOrientationNiveau r = C_RelationOrientationNiveau();
        r.Niveau = niveau;
        RelationsOrientationNiveauModifier(r);
    }
}

void RelationsOrientationNiveauLibelleNature(uint32_t orientation, uint32_t niveau, std::string& texte) {
    texte.clear();
    if (!T_RelationOrientationNiveau()) return;
    // The search below moves the current link, and this object holds the place the caller had.
    TPositionSauvee position(T_RelationOrientationNiveau());
    if (RelationsOrientationNiveauTrouver(orientation, niveau)) {
        // The text stays empty when there is no link, or when no nature record can be read for it.
        if (const auto n = LireEnregistrement<Nature>(C_RelationOrientationNiveau().Nature)) texte = n->Libelle.Texte();
    }
}

bool RelationsOrientationNiveauEstUtilisee() {
    const uint32_t niveau = NiveauCourantNumero();
    if (!T_RelationOrientationNiveau() || niveau == 0 || StockageNumeroRecordCourant(T_RelationOrientationNiveau()) == 0) return false;
    // The callbacks are plain function pointers and cannot capture, so the orientation sought and
    // the dates travel through their void pointer. The same address is passed down all three
    // walks.
    struct Recherche {
        uint32_t Orientation;
        double Debut, Fin;
    } recherche{C_RelationOrientationNiveau().Orientation, PremiereDateAnneeRelations(), PremiereDateAnneeRelations() + 364};
    // Goes from the level's classes to the pupils present between Debut and Fin, then to each
    // pupil's wishes. A matching wish returns true, which ends the inner walk and then the two
    // around it.
    return NiveauParcourirClasses(
        niveau,
        [](void* p) {
            return ClasseParcourirEleves(
                [](void* q) {
                    return EleveParcourirOrientations(
                        [](void* r) { return OrientationEleveCourante().Orientation == static_cast<Recherche*>(r)->Orientation; }, q);
                },
                p, false, static_cast<Recherche*>(p)->Debut, static_cast<Recherche*>(p)->Fin);
        },
        &recherche);
}

bool RelationsOrientationNiveauParcourir(RappelRelationOrientationNiveau rappel, void* donnees) {
    return ParcourirNumeros(T_RelationOrientationNiveau(), [&] { return rappel(donnees); });
}

// Natures are referred to by the links, so the test is made here. No index begins with Nature, so
// the links are walked by number until one matches.
bool NaturesEstUtilisee() {
    TTableStockage* n = UniteNatures().Table();
    if (!n || StockageNumeroRecordCourant(n) == 0) return false;
    uint32_t nature = StockageNumeroRecordCourant(n);
    return RelationsOrientationNiveauParcourir(
        [](void* p) { return RelationOrientationNiveauCourante().Nature == *static_cast<uint32_t*>(p); }, &nature);
}

void InitialiserRelationsOrientationNiveau() {
    ConstruireUnite(UniteRelationOrientationNiveau, DescriptionRelationsOrientationNiveau());
    NiveauxLienOrientation_ = VoisineParTag(".NIV");
    OrientationsLienNiveau_ = VoisineParTag(".ORI");
    NaturesLienNiveau_ = VoisineParTag(".NAT");
    // Another base's links are made anew between the ends paired before them.
    DeclarationImport import;
    import.Extremites = {offsetof(RelationOrientationNiveau, Niveau), offsetof(RelationOrientationNiveau, Orientation)};
    DeclarerImport(*UniteRelationOrientationNiveau, import);
    // Called before a level is deleted, so that no link is left pointing to it.
    EvenementsDe(".NIV").AbonnerAvantSuppression(kAbonneRelationsOrientationNiveau, SupprimerLiensDuNiveau);
}

void FinaliserRelationsOrientationNiveau() {
    // Unsubscribed first, so that deleting a level no longer calls into a table about to go. The
    // import is withdrawn next because it needs the unit, which is released last.
    EvenementsEnregistrements.Desabonner(kAbonneRelationsOrientationNiveau);
    if (UniteRelationOrientationNiveau) RetirerImport(*UniteRelationOrientationNiveau);
    UniteRelationOrientationNiveau.reset();
}

} // namespace tvl
