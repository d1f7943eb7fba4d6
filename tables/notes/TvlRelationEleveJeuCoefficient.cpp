/*
 * Keeps the links between pupils and coefficient sets, and answers which set a pupil follows for a
 * period. Links hold record numbers in memory and Idents on disk, and the decoder and coder
 * translate through the neighbour tables set at initialisation. Searches and walks share the
 * table's current record: the key fields are written into it, the index is searched, and the link
 * found is then read, changed or deleted from that same place. Functions that must leave the
 * caller's cursor alone therefore save the position first. Initialisation also installs the hooks
 * through which the averages and the deletion of a pupil reach this table.
 */
#include "tables/notes/TvlRelationEleveJeuCoefficient.h"

#include <cstring>
#include <memory>
#include <vector>

#include "foundation/ComparateursCles.h"
#include "recordstore/Commandes.h"
#include "recordstore/NetQa.h"
#include "tables/CatalogueTables.h"
#include "tables/CrochetsTables.h"
#include "tables/NotesPourDonnees.h"
#include "tables/Referentiels.h"
#include "tables/ShortString.h"
#include "tables/notes/TvlCoefficientGeneral.h"
#include "tables/EvenementsEnregistrements.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/notes/TvlJeuCoefficient.h"
#include "tables/structure/TvlPeriodes.h"

namespace tvl {

namespace {

// DefinirIndexRelationEleveJeuCoefficient sets up 2, 3 and 5; number 4 goes to the description as
// the index on the file key.
constexpr uint32_t kIndexElevePeriode = 2, kIndexPeriodeEleve = 3, kIndexPlaceRelationEleveJeuCoefficient = 4, kIndexJeuEleve = 5;
constexpr uint32_t kTailleDisqueRelationEleveJeuCoefficient = 16;
constexpr int kNumeroTableRelationEleveJeuCoefficient = 37;
constexpr int kCompteurRelationEleveJeuCoefficient = 35;

// Null before InitialiserRelationsEleveJeu and after FinaliserRelationsEleveJeu; the table
// accessor then gives nullptr, which is what the guards in the functions below test.
std::unique_ptr<TUniteTable> UniteRelationEleveJeuCoefficient;
TableVoisine ElevesRelationEleveJeuCoefficient, JeuxRelationEleveJeuCoefficient, PeriodesRelationEleveJeuCoefficient;

TTableStockage* TableRelationEleveJeuCoefficient() { return UniteRelationEleveJeuCoefficient ? UniteRelationEleveJeuCoefficient->Table() : nullptr; }
// Dereferences the unit without a test, so callers check TableRelationEleveJeuCoefficient() first.
// The reference is to the shared current record: a later search or creation changes what it shows.
RelationEleveJeu& C_RelationEleveJeuCoefficient() { return Courant<RelationEleveJeu>(*UniteRelationEleveJeuCoefficient); }
uint32_t NumeroRelationEleveJeuCoefficient() { return TableRelationEleveJeuCoefficient() ? StockageNumeroRecordCourant(TableRelationEleveJeuCoefficient()) : 0; }
uint32_t EleveCourantJeu() { return NumeroCourant(UniteEleves()); }

// The three references are stored as Idents, because record numbers have a meaning in memory only.
// One that matches no record becomes 0, a case InsererLuRelationEleveJeuCoefficient has to deal
// with.
bool DecoderRelationEleveJeuCoefficient(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<RelationEleveJeu*>(m);
    r.Ident = LireU32(d);
    r.Eleve = NumeroDepuisIdentLu(ElevesRelationEleveJeuCoefficient, LireU32(d + 4));
    r.Jeu = NumeroDepuisIdentLu(JeuxRelationEleveJeuCoefficient, LireU32(d + 8));
    r.Periode = NumeroDepuisIdentLu(PeriodesRelationEleveJeuCoefficient, LireU32(d + 12));
    return true;
}

// Must mirror the decoder's offsets: Ident at 0, pupil at 4, set at 8, period at 12, which fills
// the 16 bytes. CleFichier is not part of them.
void CoderRelationEleveJeuCoefficient(const void* m, uint8_t* d, const DescriptionTable&) {
    const auto& r = *static_cast<const RelationEleveJeu*>(m);
    EcrireU32(r.Ident, d);
    EcrireU32(IdentPourDisque(ElevesRelationEleveJeuCoefficient, r.Eleve), d + 4);
    EcrireU32(IdentPourDisque(JeuxRelationEleveJeuCoefficient, r.Jeu), d + 8);
    EcrireU32(IdentPourDisque(PeriodesRelationEleveJeuCoefficient, r.Periode), d + 12);
}

// The key parts are bound to the fields of the current record, which is why a search starts by
// filling those fields.
void DefinirIndexRelationEleveJeuCoefficient(TTableStockage* t) {
    const auto& b = EnregistrementCourant<RelationEleveJeu>(t);
    auto index = [t](uint32_t numero, bool unique, const uint32_t* a, const uint32_t* b2) {
        StockageDefinirIndex(t, numero, 2, unique);
        StockageDefinirPartieCle(t, numero, 1, a, 4, ComparerCardinal);
        StockageDefinirPartieCle(t, numero, 2, b2, 4, ComparerCardinal);
    };
    // Uniqueness here is what limits a pupil to one set per period: with (12, 1) present, a second
    // link of pupil 12 for period 1 is refused whatever its set.
    index(kIndexElevePeriode, true, &b.Eleve, &b.Periode);
    index(kIndexPeriodeEleve, false, &b.Periode, &b.Eleve);
    index(kIndexJeuEleve, false, &b.Jeu, &b.Eleve);
}

// Copies the whole record, so the same image serves for any index:
// InsererLuRelationEleveJeuCoefficient tries it by Ident, then by pupil and period.
bool ChercherRelationEleveJeuCoefficient(const RelationEleveJeu& image, uint32_t index) {
    std::memcpy(&C_RelationEleveJeuCoefficient(), &image, sizeof image);
    return UniteRelationEleveJeuCoefficient->Chercher(index);
}

// A link read from the base file: inserted as read. From a teacher's file or another base, a link
// found by ident, then by pupil and period, is only paired; another one is created.
void InsererLuRelationEleveJeuCoefficient(void* m, uint32_t identFichier) {
    // Work on a copy: the searches and the creation below write to the current record.
    const RelationEleveJeu lu = *static_cast<const RelationEleveJeu*>(m);
    if (ModeTransfert) {
        TPositionSauvee position(TableRelationEleveJeuCoefficient());
        // The order matters: the first attempt that succeeds ends the chain and leaves its link
        // current, so the Ident paired with the file's is that link's. A link already there keeps
        // its own set, even if the file names another.
        if (ChercherRelationEleveJeuCoefficient(lu, 1) || ChercherRelationEleveJeuCoefficient(lu, kIndexElevePeriode) || RelationEleveJeuCreer(lu.Eleve, lu.Jeu, lu.Periode))
            FichierBaseDonnees.AjouterCorrespondanceIdent(kNumeroTableRelationEleveJeuCoefficient, identFichier, C_RelationEleveJeuCoefficient().Ident);
        return;
    }
    std::memcpy(UniteRelationEleveJeuCoefficient->Tampon(), &lu, sizeof lu);
    StockageAjouterRecord(TableRelationEleveJeuCoefficient());
    // A link whose pupil or period was not found keeps 0 there; two such links would share a key
    // and stop the load of the whole base: the second is dropped.
    if (StockageStatut != 1 && (lu.Eleve == 0 || lu.Periode == 0)) return;
    // The same link made already from the set an older pupils record carried.
    if (StockageStatut != 1 && ChercherRelationEleveJeuCoefficient(lu, kIndexElevePeriode) && C_RelationEleveJeuCoefficient().Jeu == lu.Jeu) return;
    VerifierChargementBase(".REJ");
}

// Walks an index from the records whose first key part is `premier`, while it stays.
template <class Action>
bool ParcourirDeRelationEleveJeuCoefficient(uint32_t index, uint32_t RelationEleveJeu::*champ, uint32_t premier, Action action) {
    // A first part of 0 is refused: links whose pupil or period was not found at load carry 0, and
    // a walk made with no current pupil would otherwise visit them, or delete them when the
    // routine is RelationEleveJeuSupprimer.
    if (!TableRelationEleveJeuCoefficient() || premier == 0) return false;
    // Clearing the record puts 0 in the second key part, so the walk starts before the first link
    // wanted. For pupil 12 it starts from (12, 0), passes (12, 1) and (12, 9), and ends at (13,
    // 1).
    RelationsEleveJeuViderBuffer();
    C_RelationEleveJeuCoefficient().*champ = premier;
    return ParcourirIndex(
        TableRelationEleveJeuCoefficient(), index, true, false, [&] { return C_RelationEleveJeuCoefficient().*champ == premier; }, [] { return true; }, action);
}

// Takes the period as given, so reducing an ordinary period to 1 is the caller's task. On success
// the link is current; the cursor is not restored here.
bool ChercherLien(uint32_t eleve, uint32_t periode) {
    if (!TableRelationEleveJeuCoefficient()) return false;
    RelationsEleveJeuViderBuffer();
    C_RelationEleveJeuCoefficient().Eleve = eleve;
    C_RelationEleveJeuCoefficient().Periode = periode;
    return UniteRelationEleveJeuCoefficient->Chercher(kIndexElevePeriode);
}

// The pupil linked to the set (by its Ident, as an older pupils file carried it) for the ordinary periods.
void LierJeuAncienRelationEleveJeuCoefficient(uint32_t eleve, uint32_t identJeu) {
    const uint32_t jeu = NumeroDepuisIdentLu(JeuxRelationEleveJeuCoefficient, identJeu);
    if (jeu == 0 || !TableRelationEleveJeuCoefficient()) return;
    TPositionSauvee position(TableRelationEleveJeuCoefficient());
    // The result is ignored on purpose: a pupil who already has a link for period 1 keeps it. A
    // link made here may be met again when the links themselves are read, and
    // InsererLuRelationEleveJeuCoefficient accepts that duplicate if the set is the same.
    RelationEleveJeuCreer(eleve, jeu, 1);
}

void InstallerCrochetsRelationEleveJeuCoefficient() {
    NotesDonnees.JeuCoefficientsEleve = [](uint32_t eleve, int codePeriode) {
        // A code of 0 means the period of the current selection; another value is taken as the
        // period itself.
        const uint32_t periode = codePeriode == 0 ? PeriodeDeLaSelection() : static_cast<uint32_t>(codePeriode);
        return JeuCoefficientsDeEleveDonne(eleve, PeriodeCoefficient(periode));
    };
    NotesDonnees.LierJeuCoefficientsEleve = LierJeuAncienRelationEleveJeuCoefficient;
    // When a pupil is deleted his links go with him. They are found by the pupil's number given to
    // the routine, so the current pupil plays no part.
    AbonnerSuppressionEleve("RelationsEleveJeu", CascadeEleve::JeuxCoefficients,
        [](uint32_t eleve) { EleveParcourirRelationsJeuDe(eleve, RelationEleveJeuSupprimer, nullptr); });
}

} // namespace

DescriptionTable DescriptionRelationsEleveJeu() {
    DescriptionTable d;
    DecrireEnregistrement<RelationEleveJeu>(d);
    d.Tag = ".REJ";
    d.NumeroTable = kNumeroTableRelationEleveJeuCoefficient;
    d.EmplacementCompteur = kCompteurRelationEleveJeuCoefficient;
    d.OctetCommande = 0x30;
    d.TailleDisque = kTailleDisqueRelationEleveJeuCoefficient;
    d.Dispositions = {{{0, 0, 0, 0}, kTailleDisqueRelationEleveJeuCoefficient, DecoderRelationEleveJeuCoefficient}};
    d.Coder = CoderRelationEleveJeuCoefficient;
    d.NombreIndex = 5;
    d.DefinirIndex = DefinirIndexRelationEleveJeuCoefficient;
    d.IndexCleFichier = kIndexPlaceRelationEleveJeuCoefficient;
    d.InsererLu = InsererLuRelationEleveJeuCoefficient;
    return d;
}

TVL_DEFINIR_UNITE(RelationEleveJeu, RelationsEleveJeu, RelationEleveJeuCourante, *UniteRelationEleveJeuCoefficient)

void RelationsEleveJeuViderBuffer() {
    if (TableRelationEleveJeuCoefficient()) std::memset(&C_RelationEleveJeuCoefficient(), 0, sizeof(RelationEleveJeu));
}
bool RelationsEleveJeuChercherParPlace(int32_t place) { return TableRelationEleveJeuCoefficient() && UniteRelationEleveJeuCoefficient->TrouverParCleFichier(static_cast<uint32_t>(place)); }
uint32_t RelationsEleveJeuNombre() { return UniteRelationEleveJeuCoefficient->Compter(); }
// Size of the records alone, for example 3 links give 48 bytes.
uint32_t RelationsEleveJeuTailleDisque(uint32_t nombre) { return nombre * kTailleDisqueRelationEleveJeuCoefficient; }
void RelationsEleveJeuAjusterCompteur() { UniteRelationEleveJeuCoefficient->AjusterDernierIdent(); }

bool RelationEleveJeuCreer(uint32_t eleve, uint32_t jeu, uint32_t periode) {
    if (!TableRelationEleveJeuCoefficient()) return false;
    RelationEleveJeu r{};
    r.Eleve = eleve;
    r.Jeu = jeu;
    r.Periode = periode;
    return UniteRelationEleveJeuCoefficient->Creer(&r, CM_CREER_RELATION_ELEVE_JEUCOEFFICIENT, [&] {
        // Period 1 stands for the ordinary periods as a group and is accepted without a look at
        // the periods table. The period is not normalised here: a link created for period 2 would
        // be missed by JeuCoefficientsDeEleveDonne, which looks for 1 instead.
        return EnregistrementExiste(UniteEleves(), eleve) && JeuxRelationEleveJeuCoefficient.Existe(jeu) && (periode == 1 || PeriodesRelationEleveJeuCoefficient.Existe(periode));
    });
}

bool RelationEleveJeuModifier(const RelationEleveJeu& r) {
    if (NumeroRelationEleveJeuCoefficient() == 0) return false;
    // Starts from the current record so that CleFichier and Ident stay those of the link, whatever
    // the caller's record holds in them.
    RelationEleveJeu image = C_RelationEleveJeuCoefficient();
    image.Eleve = r.Eleve;
    image.Jeu = r.Jeu;
    image.Periode = r.Periode;
    return UniteRelationEleveJeuCoefficient->Modifier(&image, CM_MODIFIER_RELATION_ELEVE_JEUCOEFFICIENT);
}

bool RelationEleveJeuSupprimer(void*) {
    if (NumeroRelationEleveJeuCoefficient() != 0) UniteRelationEleveJeuCoefficient->Supprimer(CM_SUPPRIMER_RELATION_ELEVE_JEUCOEFFICIENT);
    // False lets a walk go on to the next link, so the function can be passed directly as its
    // routine.
    return false;
}

bool RelationEleveJeuChercher(uint32_t periode) { return ChercherLien(EleveCourantJeu(), periode); }

uint32_t JeuCoefficientsDeEleveDonne(uint32_t eleve, uint32_t periode) {
    if (!TableRelationEleveJeuCoefficient() || eleve == 0) return 0;
    // Ordinary periods share the link of period 1: 4 becomes 1, while 9 is looked up as 9. Without
    // this step a pupil would seem to have no set in periods 2 to 6.
    if (periode <= 6 && periode != 0) periode = 1;
    TPositionSauvee position(TableRelationEleveJeuCoefficient());
    return ChercherLien(eleve, periode) ? C_RelationEleveJeuCoefficient().Jeu : 0;
}

uint32_t JeuCoefficientsDeEleve(uint32_t periode) { return JeuCoefficientsDeEleveDonne(EleveCourantJeu(), periode); }

bool EleveAffecterJeu(uint32_t jeu, uint32_t periode) {
    if (!TableRelationEleveJeuCoefficient()) return false;
    // Must come before the search and the creation, so that both use the same key.
    NormaliserPeriodeCoefficient(periode);
    const uint32_t eleve = EleveCourantJeu();
    TPositionSauvee position(TableRelationEleveJeuCoefficient());
    // With a link, a set of 0 deletes it and another set replaces the one it holds. Without a
    // link, a set of 0 changes nothing and gives False, and another set creates the link.
    if (ChercherLien(eleve, periode)) {
        if (jeu == 0) {
            RelationEleveJeuSupprimer();
            return true;
        }
        RelationEleveJeu r = C_RelationEleveJeuCoefficient();
        r.Jeu = jeu;
        return RelationEleveJeuModifier(r);
    }
    return jeu != 0 && RelationEleveJeuCreer(eleve, jeu, periode);
}

void ElevesAffecterJeu(LongSet& eleves, uint32_t jeu, uint32_t periode) {
    if (eleves.Nombre == 0 || !TableRelationEleveJeuCoefficient()) return;
    TCommandeEnCours cmd(CM_MODIFIER_RELATION_ELEVE_JEUCOEFFICIENT_DU_TABLEAU);
    TTableStockage* tableEleves = UniteEleves().Table();
    // Tested once before the loop, so a missing set leaves the pupils' links and the given set of
    // pupils untouched.
    if (jeu != 0 && !JeuxRelationEleveJeuCoefficient.Existe(jeu)) return;
    TPositionSauvee positionEleves(tableEleves);
    TCrochetTable crochet;
    TraiterEnsemble(eleves, [&](uint32_t eleve) {
        // EleveAffecterJeu works on the current pupil, so each one is made current first. A number
        // with no record counts as not changed.
        return tableEleves && StockageAllerAuRecord(tableEleves, eleve) && EleveAffecterJeu(jeu, periode);
    });
}

bool EleveParcourirRelationsJeuDe(uint32_t eleve, RappelRelationEleveJeu rappel, void* donnees) {
    return ParcourirDeRelationEleveJeuCoefficient(kIndexElevePeriode, &RelationEleveJeu::Eleve, eleve, [&] { return rappel(donnees); });
}
bool PeriodeParcourirRelationsJeuDe(uint32_t periode, RappelRelationEleveJeu rappel, void* donnees) {
    // The period is compared exactly: a walk for period 4 does not reach the links stored under 1.
    return ParcourirDeRelationEleveJeuCoefficient(kIndexPeriodeEleve, &RelationEleveJeu::Periode, periode, [&] { return rappel(donnees); });
}
bool JeuParcourirRelationsElevesDe(uint32_t jeu, RappelRelationEleveJeu rappel, void* donnees) {
    return ParcourirDeRelationEleveJeuCoefficient(kIndexJeuEleve, &RelationEleveJeu::Jeu, jeu, [&] { return rappel(donnees); });
}
bool EleveParcourirRelationsJeu(RappelRelationEleveJeu rappel, void* donnees) {
    // With no current pupil the number is 0 and the walk returns False at once.
    return EleveParcourirRelationsJeuDe(EleveCourantJeu(), rappel, donnees);
}
bool PeriodeParcourirRelationsJeu(RappelRelationEleveJeu rappel, void* donnees) {
    return PeriodeParcourirRelationsJeuDe(NumeroCourant(UnitePeriodes()), rappel, donnees);
}
bool JeuParcourirRelationsEleves(RappelRelationEleveJeu rappel, void* donnees) {
    return JeuParcourirRelationsElevesDe(NumeroCourant(UniteJeuxCoefficients()), rappel, donnees);
}

void InitialiserRelationsEleveJeu() {
    ConstruireUnite(UniteRelationEleveJeuCoefficient, DescriptionRelationsEleveJeu());
    // The neighbours must be set before a link is read or written, since both conversions go
    // through them.
    ElevesRelationEleveJeuCoefficient = VoisineDeUnite(UniteEleves);
    JeuxRelationEleveJeuCoefficient = VoisineParTag(".JEU");
    PeriodesRelationEleveJeuCoefficient = VoisineParTag(".PER");
    InstallerCrochetsRelationEleveJeuCoefficient();
}

void FinaliserRelationsEleveJeu() {
    // The name must be the one given to AbonnerSuppressionEleve. The NotesDonnees hooks stay
    // installed; with the unit gone, the lookup one gives 0 because the table is null.
    EvenementsEnregistrements.Desabonner("RelationsEleveJeu");
    UniteRelationEleveJeuCoefficient.reset();
}

} // namespace tvl
