/*
 * Stores the weight of a subject under a key of subject, simulation, coefficient set, class and
 * period, and finds the weight that applies to the current service. On disk the references are
 * idents and in memory they are record numbers, so the decoders and the encoder convert through
 * the neighbouring tables. Searches and walks fill the table's single current-record buffer, which
 * the index key parts point into, and leave the table on what they find; callers who must not move
 * it save the position first. The two functions that set a weight store 1.00 as the absence of a
 * record. InitialiserCoefficientsGeneraux has to run first: until then there is no table, and most
 * functions answer false, 1.00 or nothing.
 */
#include "tables/notes/TvlCoefficientGeneral.h"
#include "tables/notes/TvlSimulation.h"

#include <cstring>
#include <memory>
#include <vector>

#include "foundation/ComparateursCles.h"
#include "recordstore/Commandes.h"
#include "recordstore/NetQa.h"
#include "tables/CatalogueTables.h"
#include "tables/CrochetsTables.h"
#include "tables/EvenementsEnregistrements.h"
#include "tables/NotesPourDonnees.h"
#include "tables/Referentiels.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/services/ServicesParcours.h"
#include "tables/ShortString.h"
#include "tables/structure/TvlClasses.h"
#include "tables/services/TvlMatieres.h"
#include "tables/structure/TvlPeriodes.h"
#include "tables/services/TvlService.h"

namespace tvl {

namespace {

// These numbers identify the indexes inside the table. Index 8, ordered by file key, is named in
// the description rather than defined with the others in DefinirIndexCoefficientGeneral.
constexpr uint32_t kIndexCleCoefficientGeneral = 2, kIndexSimulationMatiere = 3, kIndexParSimulation = 4, kIndexClasseMatiere = 5,
                   kIndexParClasse = 6, kIndexParJeu = 7, kIndexPlaceCoefficientGeneral = 8, kIndexParPeriode = 9;
constexpr uint32_t kTailleDisqueCoefficientGeneral = 28;
constexpr int kNumeroTableCoefficientGeneral = 53;
constexpr int kCompteurCoefficientGeneral = 50;
constexpr const char* kAbonneCoefficientGeneral = "CoefficientsGeneraux";

// Null before InitialiserCoefficientsGeneraux and after FinaliserCoefficientsGeneraux, which is
// why TableCoefficientGeneral is tested before the unit is used.
std::unique_ptr<TUniteTable> UniteCoefficientGeneral;
TableVoisine MatieresCoefficientGeneral, Simulations, JeuxCoefficientGeneral, ClassesCoefficientGeneral, PeriodesCoefficientGeneral;

TTableStockage* TableCoefficientGeneral() { return UniteCoefficientGeneral ? UniteCoefficientGeneral->Table() : nullptr; }
// Dereferences the unit without a test, so call it only once TableCoefficientGeneral is known to
// be non-null.
CoefficientGeneral& C_CoefficientGeneral() { return Courant<CoefficientGeneral>(*UniteCoefficientGeneral); }

// Reads the part shared by the three layouts. Without a set, r.Jeu is left untouched and the
// caller must give it a value.
void LireReferences(const uint8_t* d, CoefficientGeneral& r, bool avecJeu) {
    r.Ident = LireU32(d);
    r.Matiere = NumeroDepuisIdentLu(MatieresCoefficientGeneral, LireU32(d + 4));
    r.Simulation = NumeroDepuisIdentLu(Simulations, LireU32(d + 8));
    if (avecJeu) r.Jeu = NumeroDepuisIdentLu(JeuxCoefficientGeneral, LireU32(d + 12));
}

// Current layout: ident at 0, subject 4, simulation 8, set 12, class 16, period 20, and the value
// in the two bytes at 24.
bool Decoder28CoefficientGeneral(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<CoefficientGeneral*>(m);
    LireReferences(d, r, true);
    r.Classe = NumeroDepuisIdentLu(ClassesCoefficientGeneral, LireU32(d + 16));
    r.Periode = NumeroDepuisIdentLu(PeriodesCoefficientGeneral, LireU32(d + 20));
    r.Valeur = LireU16(d + 24);
    return true;
}

// Before 8.0.0.0 no period: the ordinary periods'. The value is 4 bytes, of which the low 16 count.
bool Decoder24CoefficientGeneral(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<CoefficientGeneral*>(m);
    LireReferences(d, r, true);
    r.Classe = NumeroDepuisIdentLu(ClassesCoefficientGeneral, LireU32(d + 16));
    // With no period field the value follows the class directly, at 20 instead of 24.
    r.Valeur = LireU16(d + 20);
    r.Periode = 1;
    return true;
}

// Before 3.0.0.0 no coefficient set either.
bool Decoder20CoefficientGeneral(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<CoefficientGeneral*>(m);
    LireReferences(d, r, false);
    // The missing set moves the class down from 16 to 12 and the value from 20 to 16.
    r.Classe = NumeroDepuisIdentLu(ClassesCoefficientGeneral, LireU32(d + 12));
    r.Valeur = LireU16(d + 16);
    r.Jeu = 0;
    r.Periode = 1;
    return true;
}

// The offsets must stay those of Decoder28CoefficientGeneral. Older layouts are only read, so a
// coefficient that came from one is written back in 28 bytes with its set and period filled in.
void CoderCoefficientGeneral(const void* m, uint8_t* d, const DescriptionTable&) {
    const auto& r = *static_cast<const CoefficientGeneral*>(m);
    EcrireU32(r.Ident, d);
    EcrireU32(IdentPourDisque(MatieresCoefficientGeneral, r.Matiere), d + 4);
    EcrireU32(IdentPourDisque(Simulations, r.Simulation), d + 8);
    EcrireU32(IdentPourDisque(JeuxCoefficientGeneral, r.Jeu), d + 12);
    EcrireU32(IdentPourDisque(ClassesCoefficientGeneral, r.Classe), d + 16);
    EcrireU32(IdentPourDisque(PeriodesCoefficientGeneral, r.Periode), d + 20);
    EcrireU16(r.Valeur, d + 24);
}

// A fresh record weighs 1.00, the neutral coefficient, rather than 0.
void InitialiserChampsCoefficientGeneral(void* m) { static_cast<CoefficientGeneral*>(m)->Valeur = kNoteUn; }

void DefinirIndexCoefficientGeneral(TTableStockage* t) {
    // The key parts below are addresses inside this current record. A search therefore compares
    // whatever the buffer holds, and the buffer must be filled before each one.
    const auto& b = EnregistrementCourant<CoefficientGeneral>(t);
    auto index = [t](uint32_t numero, bool unique, std::initializer_list<const uint32_t*> parties) {
        StockageDefinirIndex(t, numero, static_cast<uint32_t>(parties.size()), unique);
        // Key parts are numbered from 1, hence the increment before use.
        uint32_t rang = 0;
        for (const uint32_t* p : parties) StockageDefinirPartieCle(t, numero, ++rang, p, 4, ComparerCardinal);
    };
    // The only unique index: one coefficient per combination of the five references. The value is
    // not part of it, so two records that differ only by value collide.
    index(kIndexCleCoefficientGeneral, true, {&b.Matiere, &b.Simulation, &b.Jeu, &b.Classe, &b.Periode});
    // Holds neither class, set nor period, so a search here matches on subject and simulation
    // alone.
    index(kIndexSimulationMatiere, false, {&b.Matiere, &b.Simulation});
    index(kIndexParSimulation, false, {&b.Simulation, &b.Matiere});
    // The same five references as the unique key, in another order. The searches for class
    // coefficients fill all five parts.
    index(kIndexClasseMatiere, false, {&b.Matiere, &b.Classe, &b.Jeu, &b.Simulation, &b.Periode});
    index(kIndexParClasse, false, {&b.Classe, &b.Matiere, &b.Jeu, &b.Simulation});
    index(kIndexParJeu, false, {&b.Jeu, &b.Matiere});
    index(kIndexParPeriode, false, {&b.Periode, &b.Classe});
}

// A coefficient read from the base file: inserted as read. In a teacher's file only a coefficient
// of a simulation that has an owner is taken, created anew and its ident paired.
void InsererLuCoefficientGeneral(void* m, uint32_t identFichier) {
    // Copied first, so the memcpy into the table's buffer below cannot overlap its source even if
    // m points there.
    const CoefficientGeneral lu = *static_cast<const CoefficientGeneral*>(m);
    if (ModeTransfert) {
        // Ordinary class coefficients, and those of a simulation without owner, are left out of a
        // transfer.
        if (lu.Simulation == 0 || !SimulationAProprietaire(lu.Simulation)) return;
        TPositionSauvee position(TableCoefficientGeneral());
        // The pairing is made only after a successful creation, and before the saved position is
        // restored, while the current record is still the new one whose ident is wanted.
        if (CoefficientGeneralCreer(lu.Matiere, lu.Simulation, lu.Jeu, lu.Classe, lu.Valeur, lu.Periode))
            FichierBaseDonnees.AjouterCorrespondanceIdent(kNumeroTableCoefficientGeneral, identFichier, C_CoefficientGeneral().Ident);
        return;
    }
    // Goes straight through the buffer instead of CoefficientGeneralCreer, so the ident that was
    // read is kept and no creation command is issued.
    std::memcpy(UniteCoefficientGeneral->Tampon(), &lu, sizeof lu);
    StockageAjouterRecord(TableCoefficientGeneral());
    // A reference not found keeps 0; two such coefficients would share a key and stop the load of
    // the whole base: the second is dropped.
    if (StockageStatut != 1 && (lu.Matiere == 0 || lu.Classe == 0 || lu.Periode == 0)) return;
    // Only an unresolved subject, class or period excuses a failed insertion. Any other outcome
    // goes through the load check.
    VerifierChargementBase(".COE");
}

// Walks an index from the records whose first key part is `premier`, while it stays.
template <class Action>
bool ParcourirDeCoefficientGeneral(uint32_t index, uint32_t CoefficientGeneral::*champ, uint32_t premier, Action action) {
    // 0 means no reference, not a value to look for. Without this test, a walk for class 0 would
    // visit the coefficients stored without a class, and the deletion functions built on this walk
    // would remove them.
    if (!TableCoefficientGeneral() || premier == 0) return false;
    // The buffer is reset before the first key part is set, so that leftovers from the previous
    // current record do not make the walk start in the middle of the run.
    CoefficientsGenerauxViderBuffer();
    C_CoefficientGeneral().*champ = premier;
    // The walk ends at the first record whose field differs from `premier`. This works only if
    // `champ` is the first key part of `index`, which makes the wanted records contiguous.
    return ParcourirIndex(
        TableCoefficientGeneral(), index, true, false, [&] { return C_CoefficientGeneral().*champ == premier; }, [] { return true; }, action);
}

// Overwrites the whole current record with the key, then searches. On success the table stands on
// the record found and C_CoefficientGeneral gives its value.
bool ChercherCleCoefficientGeneral(uint32_t index, const CoefficientGeneral& cle) {
    std::memcpy(&C_CoefficientGeneral(), &cle, sizeof cle);
    return UniteCoefficientGeneral->Chercher(index);
}

// Builds a search key, not a record to store: the ident stays 0, and the value belongs to no index
// and so has no effect on the search.
CoefficientGeneral CleCoefficientGeneral(uint32_t matiere, uint32_t classe, uint32_t jeu, uint32_t simulation, uint32_t periode) {
    CoefficientGeneral r{};
    r.Matiere = matiere;
    r.Classe = classe;
    r.Jeu = jeu;
    r.Simulation = simulation;
    r.Periode = periode;
    r.Valeur = kNoteUn;
    return r;
}

// The classes whose services carry the coefficient of a service without class: its sub-services'
// and those of the class-and-group services hanging from it (where the class coefficients of a
// group service are written).
std::vector<uint32_t> ClassesDuServiceSansClasse() {
    std::vector<uint32_t> classes;
    // Ignores class 0 and keeps each class once, in the order met. That order matters:
    // ChercherPourService leaves the table on the first class's record.
    auto ajouter = [&](uint32_t c) {
        if (c == 0) return;
        for (uint32_t x : classes)
            if (x == c) return;
        classes.push_back(c);
    };
    // The callback is a plain function pointer and cannot capture, so the local lambda travels
    // through the data pointer. Returning false lets the walk go on.
    ServiceParcourirSousServices(
        [](void* p) {
            (*static_cast<decltype(ajouter)*>(p))(ServiceCourant().Classe);
            return false;
        },
        &ajouter);
    // Taken before the walk, because the walk moves the current service that this ident is read
    // from.
    const uint32_t ident = ServiceCourant().Ident;
    ParcourirNumeros(UniteServices().Table(), [&] {
        const Service& s = ServiceCourant();
        // The last test leaves out a service that is recorded as its own parent.
        if (s.Principal && s.Pere == ident && s.Ident != ident) ajouter(s.Classe);
        return false;
    });
    return classes;
}

// Tries one case only, in this order: simulation, then set, then class, then group. A simulation
// given together with a set makes the set irrelevant. The period must already be normalised. The
// services table gets its position back, while the coefficients table is deliberately left on the
// record found.
bool ChercherPourService(uint32_t simulation, uint32_t jeu, uint32_t periode) {
    TTableStockage* services = UniteServices().Table();
    if (!TableCoefficientGeneral() || !services || StockageNumeroRecordCourant(services) == 0) return false;
    TPositionSauvee position(services);
    // An attached service has no coefficient of its own here: the search is made with the subject
    // and class of the service it is attached to.
    if (ServiceDonnerRattachement() != 0) ServiceAllerAuServiceDeRattachement();
    const uint32_t matiere = ServiceDonnerMatiere();
    const uint32_t classe = ServiceCourant().Classe;
    // The zeros for class, set and period are not compared, since this index holds only subject
    // and simulation.
    if (simulation != 0) return ChercherCleCoefficientGeneral(kIndexSimulationMatiere, CleCoefficientGeneral(matiere, 0, 0, simulation, 0));
    // A coefficient of a set is found only for a service that has a class; for a group's service
    // the answer is false.
    if (jeu != 0) return classe != 0 && ChercherCleCoefficientGeneral(kIndexClasseMatiere, CleCoefficientGeneral(matiere, classe, jeu, 0, periode));
    if (classe != 0) return ChercherCleCoefficientGeneral(kIndexClasseMatiere, CleCoefficientGeneral(matiere, classe, 0, 0, periode));
    // A group's service: every class of its sub-services must have a coefficient, the same one;
    // the table is left on the first class's.
    uint32_t reference = 0;
    TNote valeur = 0;
    // With classes A and B both at 2.00, the answer is true and the table is on A's record. With B
    // at 3.00, or without a record, the answer is false.
    for (uint32_t c : ClassesDuServiceSansClasse()) {
        if (!ChercherCleCoefficientGeneral(kIndexClasseMatiere, CleCoefficientGeneral(matiere, c, 0, 0, periode))) return false;
        if (reference == 0) {
            // The record number is remembered because the search for each following class moves
            // the table away.
            reference = StockageNumeroRecordCourant(TableCoefficientGeneral());
            valeur = C_CoefficientGeneral().Valeur;
        } else if (C_CoefficientGeneral().Valeur != valeur) {
            return false;
        }
    }
    // `reference` is still 0 when no class was found, and the answer is then false.
    return reference != 0 && StockageAllerAuRecord(TableCoefficientGeneral(), reference);
}

// Classes, subjects and periods announce their deletions by event, and their coefficients go with
// them. Simulations and sets are not subscribed here: SimulationSupprimerCoefficientsGeneraux and
// JeuSupprimerCoefficientsGeneraux have to be called directly.
void InstallerCrochetsCoefficientGeneral() {
    NotesDonnees.EcrireCoefficientClasse = [](uint32_t classe, uint32_t matiere, uint32_t periode, uint16_t coefficient) {
        EcrireCoefficientGeneralClasse(classe, matiere, periode, coefficient);
    };
    EvenementsDe(".CLA").AbonnerSuppression(kAbonneCoefficientGeneral, ClasseSupprimerCoefficientsGeneraux);
    EvenementsDe(".MAT").AbonnerSuppression(kAbonneCoefficientGeneral, MatiereSupprimerCoefficientsGeneraux);
    EvenementsDe(".PER").AbonnerSuppression(kAbonneCoefficientGeneral, PeriodeSupprimerCoefficientsGeneraux);
}

} // namespace

uint32_t PeriodeDeLaSelection() { return AffichagePeriodes.Selection.Periode; }

DescriptionTable DescriptionCoefficientsGeneraux() {
    DescriptionTable d;
    DecrireEnregistrement<CoefficientGeneral>(d);
    d.Tag = ".COE";
    d.NumeroTable = kNumeroTableCoefficientGeneral;
    d.EmplacementCompteur = kCompteurCoefficientGeneral;
    d.OctetCommande = 0x3C;
    d.TailleDisque = kTailleDisqueCoefficientGeneral;
    // The 20-byte layout never reached a per-table file: a base older than 8.0.0.0 registers the
    // 24-byte one.
    d.Dispositions = {{{0, 0, 0, 0}, 20, Decoder20CoefficientGeneral, false}, {{3, 0, 0, 0}, 24, Decoder24CoefficientGeneral}, {{8, 0, 0, 0}, kTailleDisqueCoefficientGeneral, Decoder28CoefficientGeneral}};
    d.Coder = CoderCoefficientGeneral;
    d.InitialiserChamps = InitialiserChampsCoefficientGeneral;
    // Must reach the highest index number used, kIndexParPeriode. An index added after it means
    // raising this as well.
    d.NombreIndex = 9;
    d.DefinirIndex = DefinirIndexCoefficientGeneral;
    d.IndexCleFichier = kIndexPlaceCoefficientGeneral;
    d.InsererLu = InsererLuCoefficientGeneral;
    return d;
}

TVL_DEFINIR_UNITE(CoefficientGeneral, CoefficientsGeneraux, CoefficientGeneralCourant, *UniteCoefficientGeneral)

void CoefficientsGenerauxViderBuffer() {
    if (TableCoefficientGeneral()) UniteCoefficientGeneral->InitialiserEnregistrement(&C_CoefficientGeneral());
}
bool CoefficientsGenerauxChercherParPlace(int32_t place) {
    return TableCoefficientGeneral() && UniteCoefficientGeneral->TrouverParCleFichier(static_cast<uint32_t>(place));
}
// Unlike the searches, this does not test for the unit, which must exist.
uint32_t CoefficientsGenerauxNombre() { return UniteCoefficientGeneral->Compter(); }
// 10 coefficients give 280 bytes. This counts the current layout, whatever layout the base was
// read from.
uint32_t CoefficientsGenerauxTailleDisque(uint32_t nombre) { return nombre * kTailleDisqueCoefficientGeneral; }
void CoefficientsGenerauxAjusterCompteur() { UniteCoefficientGeneral->AjusterDernierIdent(); }

bool CoefficientGeneralCreer(uint32_t matiere, uint32_t simulation, uint32_t jeu, uint32_t classe, TNote coefficient,
                             uint32_t periode) {
    if (!TableCoefficientGeneral()) return false;
    // Brings the period to the form the searches use; a record stored under another period would
    // not be found by them.
    NormaliserPeriodeCoefficient(periode);
    CoefficientGeneral r;
    UniteCoefficientGeneral->InitialiserEnregistrement(&r);
    r.Matiere = matiere;
    r.Simulation = simulation;
    r.Jeu = jeu;
    r.Classe = classe;
    r.Periode = periode;
    r.Valeur = coefficient;
    // The references are checked through the function handed to Creer. Class, simulation and set
    // may be 0, meaning none, and period 1 is accepted without a lookup. The subject has no such
    // exemption.
    return UniteCoefficientGeneral->Creer(&r, CM_CREER_COEFFICIENT_GENERAL, [&] {
        return MatieresCoefficientGeneral.Existe(matiere) && (classe == 0 || ClassesCoefficientGeneral.Existe(classe)) &&
               (periode == 1 || PeriodesCoefficientGeneral.Existe(periode)) && (simulation == 0 || SimulationExiste(simulation)) &&
               (jeu == 0 || JeuxCoefficientGeneral.Existe(jeu));
    });
}

// Changes the value of the current record and nothing else. The value is in no index, so the
// record keeps its place in all of them, even during a walk.
bool CoefficientGeneralModifierValeur(TNote coefficient) {
    if (!TableCoefficientGeneral() || StockageNumeroRecordCourant(TableCoefficientGeneral()) == 0) return false;
    return UniteCoefficientGeneral->ModifierChamp(CM_MODIFIER_VALEUR_COEFFICIENT_GENERAL, offsetof(CoefficientGeneral, Valeur), &coefficient,
                                sizeof coefficient);
}

// The unused parameter and the constant false give it the shape of a walk callback, so the
// deletion functions below can pass it directly: false keeps the walk going to the next record.
// With no current record it does nothing.
bool CoefficientGeneralSupprimer(void*) {
    if (TableCoefficientGeneral() && StockageNumeroRecordCourant(TableCoefficientGeneral()) != 0) UniteCoefficientGeneral->Supprimer(CM_SUPPRIMER_COEFFICIENT_GENERAL);
    return false;
}

bool CoefficientGeneralChercher(uint32_t simulation, uint32_t jeu, uint32_t periode) {
    NormaliserPeriodeCoefficient(periode);
    return ChercherPourService(simulation, jeu, periode);
}

// Leaves the coefficients table where it was. A failed search counts as 1.00, including for a
// group whose classes disagree: 2.00 and 3.00 give 1.00 here. CoefficientGeneralCommunDuService
// tells that case apart.
TNote CoefficientGeneralDuService(uint32_t simulation, uint32_t jeu, uint32_t periode) {
    if (!TableCoefficientGeneral()) return kNoteUn;
    TPositionSauvee position(TableCoefficientGeneral());
    return CoefficientGeneralChercher(simulation, jeu, periode) ? C_CoefficientGeneral().Valeur : kNoteUn;
}

// Differs from the search in that a class without a record counts as 1.00 instead of making the
// whole fail. Classes at 2.00 and without record give `indetermine` true and return 2.00, the
// first class's value.
TNote CoefficientGeneralCommunDuService(uint32_t periode, bool& existe, bool& indetermine) {
    existe = indetermine = false;
    TTableStockage* services = UniteServices().Table();
    if (!TableCoefficientGeneral() || !services || StockageNumeroRecordCourant(services) == 0) return kNoteUn;
    NormaliserPeriodeCoefficient(periode);
    TPositionSauvee position(TableCoefficientGeneral());
    TPositionSauvee positionServices(services);
    if (ServiceDonnerRattachement() != 0) ServiceAllerAuServiceDeRattachement();
    const uint32_t matiere = ServiceDonnerMatiere();
    const std::vector<uint32_t> classes =
            ServiceCourant().Classe ? std::vector<uint32_t>{ServiceCourant().Classe} : ClassesDuServiceSansClasse();
    TNote commun = kNoteUn;
    for (size_t i = 0; i < classes.size(); ++i) {
        // a class without record weighs the subject 1.00
        const TNote v = ChercherCleCoefficientGeneral(kIndexClasseMatiere, CleCoefficientGeneral(matiere, classes[i], 0, 0, periode))
                                ? C_CoefficientGeneral().Valeur
                                : kNoteUn;
        if (i == 0) commun = v;
        else if (v != commun) indetermine = true;
    }
    // Tells whether there was a class to weigh, not whether a record exists: one class without a
    // record gives true and 1.00.
    existe = !classes.empty();
    return commun;
}

void ServiceAffecterCoefficientGeneral(uint32_t jeu, TNote coefficient) {
    TTableStockage* services = UniteServices().Table();
    if (!TableCoefficientGeneral() || !services || StockageNumeroRecordCourant(services) == 0) return;
    // The period comes from the shared display selection, not from the caller, so what is written
    // depends on the period selected at that moment.
    const uint32_t periode = PeriodeCoefficient(PeriodeDeLaSelection());
    // On success the table is on the record to change. A weight equal to the stored one issues no
    // command.
    if (CoefficientGeneralChercher(0, jeu, periode)) {
        if (coefficient == kNoteUn) CoefficientGeneralSupprimer();
        else if (C_CoefficientGeneral().Valeur != coefficient) CoefficientGeneralModifierValeur(coefficient);
        return;
    }
    // No record already means 1.00, so there is nothing to create.
    if (coefficient == kNoteUn) return;
    // Created where the search looks: on the service it is attached to, in its class.
    TPositionSauvee position(services);
    // The search restored the services table to the original service, so the attachment has to be
    // followed again here.
    if (ServiceDonnerRattachement() != 0) ServiceAllerAuServiceDeRattachement();
    // A service without class gets no new coefficient from here, because the record would have no
    // class to be found under.
    if (ServiceCourant().Classe == 0) return;
    CoefficientGeneralCreer(ServiceDonnerMatiere(), 0, jeu, ServiceCourant().Classe, coefficient, periode);
}

bool EcrireCoefficientGeneralClasse(uint32_t classe, uint32_t matiere, uint32_t periode, TNote coefficient) {
    if (!TableCoefficientGeneral()) return false;
    NormaliserPeriodeCoefficient(periode);
    if (ChercherCleCoefficientGeneral(kIndexClasseMatiere, CleCoefficientGeneral(matiere, classe, 0, 0, periode))) {
        // Going back to 1.00 removes the record, so a later search fails and its readers fall back
        // on the same weight.
        if (coefficient == kNoteUn) CoefficientGeneralSupprimer();
        else if (C_CoefficientGeneral().Valeur != coefficient) return CoefficientGeneralModifierValeur(coefficient);
        return true;
    }
    return coefficient == kNoteUn || CoefficientGeneralCreer(matiere, 0, 0, classe, coefficient, periode);
}

void ClasseCopierCoefficientsDansJeu(uint32_t classe, uint32_t jeu, uint32_t source, uint32_t periode) {
    // The records are gathered first and created afterwards: the new ones belong to the same class
    // and would enter the index while it is being walked.
    std::vector<CoefficientGeneral> copies;
    ParcourirDeCoefficientGeneral(kIndexParClasse, &CoefficientGeneral::Classe, classe, [&] {
        // Coefficients already in a set or a simulation are not copied. `source` is compared as
        // given, without normalising, so it must be the period number as stored.
        if (C_CoefficientGeneral().Jeu == 0 && C_CoefficientGeneral().Simulation == 0 && C_CoefficientGeneral().Periode == source) copies.push_back(C_CoefficientGeneral());
        return false;
    });
    TPositionSauvee position(TableCoefficientGeneral());
    // Subject, class and value are kept; set and period are replaced. A subject at 3.00 in period
    // `source` becomes 3.00 in set `jeu` for `periode`. A creation that is refused does not stop
    // the ones after it.
    for (const CoefficientGeneral& c : copies) CoefficientGeneralCreer(c.Matiere, 0, jeu, classe, c.Valeur, periode);
}

bool ClasseParcourirCoefficientsGenerauxDe(uint32_t classe, RappelCoefficientGeneral rappel, void* donnees) {
    return ParcourirDeCoefficientGeneral(kIndexParClasse, &CoefficientGeneral::Classe, classe, [&] { return rappel(donnees); });
}
// Has no index of its own: the unique key starts with the subject, so its records are contiguous
// there too.
bool MatiereParcourirCoefficientsGenerauxDe(uint32_t matiere, RappelCoefficientGeneral rappel, void* donnees) {
    return ParcourirDeCoefficientGeneral(kIndexCleCoefficientGeneral, &CoefficientGeneral::Matiere, matiere, [&] { return rappel(donnees); });
}
bool SimulationParcourirCoefficientsGenerauxDe(uint32_t simulation, RappelCoefficientGeneral rappel, void* donnees) {
    return ParcourirDeCoefficientGeneral(kIndexParSimulation, &CoefficientGeneral::Simulation, simulation, [&] { return rappel(donnees); });
}
bool JeuParcourirCoefficientsGenerauxDe(uint32_t jeu, RappelCoefficientGeneral rappel, void* donnees) {
    return ParcourirDeCoefficientGeneral(kIndexParJeu, &CoefficientGeneral::Jeu, jeu, [&] { return rappel(donnees); });
}
bool PeriodeParcourirCoefficientsGenerauxDe(uint32_t periode, RappelCoefficientGeneral rappel, void* donnees) {
    return ParcourirDeCoefficientGeneral(kIndexParPeriode, &CoefficientGeneral::Periode, periode, [&] { return rappel(donnees); });
}

bool ClasseParcourirCoefficientsGeneraux(RappelCoefficientGeneral rappel, void* donnees) {
    // With no current class the number is 0 and nothing is walked.
    return ClasseParcourirCoefficientsGenerauxDe(NumeroCourant(UniteClasses()), rappel, donnees);
}
bool MatiereParcourirCoefficientsGeneraux(RappelCoefficientGeneral rappel, void* donnees) {
    return MatiereParcourirCoefficientsGenerauxDe(NumeroCourant(UniteMatieres()), rappel, donnees);
}
bool JeuParcourirCoefficientsGeneraux(RappelCoefficientGeneral rappel, void* donnees) {
    // The neighbour may offer no current-number function. 0 then stands for no set, and the walk
    // answers false.
    return JeuParcourirCoefficientsGenerauxDe(JeuxCoefficientGeneral.NumeroCourant ? JeuxCoefficientGeneral.NumeroCourant() : 0, rappel, donnees);
}
bool PeriodeParcourirCoefficientsGeneraux(RappelCoefficientGeneral rappel, void* donnees) {
    return PeriodeParcourirCoefficientsGenerauxDe(NumeroCourant(UnitePeriodes()), rappel, donnees);
}

// The index is filtered on the class alone, so the coefficients of this class in sets, simulations
// and every period go as well.
void ClasseSupprimerCoefficientsGeneraux(uint32_t classe) { ClasseParcourirCoefficientsGenerauxDe(classe, CoefficientGeneralSupprimer, nullptr); }
void MatiereSupprimerCoefficientsGeneraux(uint32_t matiere) { MatiereParcourirCoefficientsGenerauxDe(matiere, CoefficientGeneralSupprimer, nullptr); }
void SimulationSupprimerCoefficientsGeneraux(uint32_t simulation) {
    SimulationParcourirCoefficientsGenerauxDe(simulation, CoefficientGeneralSupprimer, nullptr);
}
void JeuSupprimerCoefficientsGeneraux(uint32_t jeu) { JeuParcourirCoefficientsGenerauxDe(jeu, CoefficientGeneralSupprimer, nullptr); }
void PeriodeSupprimerCoefficientsGeneraux(uint32_t periode) {
    PeriodeParcourirCoefficientsGenerauxDe(periode, CoefficientGeneralSupprimer, nullptr);
}

void InitialiserCoefficientsGeneraux() {
    // The unit is built before the neighbours are looked up by tag, and the hooks come last, so a
    // deletion event or a write through NotesDonnees finds everything in place.
    ConstruireUnite(UniteCoefficientGeneral, DescriptionCoefficientsGeneraux());
    MatieresCoefficientGeneral = VoisineParTag(".MAT");
    Simulations = VoisineParTag(".SIM");
    JeuxCoefficientGeneral = VoisineParTag(".JEU");
    ClassesCoefficientGeneral = VoisineParTag(".CLA");
    PeriodesCoefficientGeneral = VoisineParTag(".PER");
    InstallerCrochetsCoefficientGeneral();
}

void FinaliserCoefficientsGeneraux() {
    // The subscriptions are removed before the unit is destroyed. The name must be the one used in
    // InstallerCrochetsCoefficientGeneral, as it is what identifies them.
    EvenementsEnregistrements.Desabonner(kAbonneCoefficientGeneral);
    UniteCoefficientGeneral.reset();
}

} // namespace tvl
