/*
 * Keeps the coefficient sets in memory and in the base file, and finds, walks, creates, renames
 * and deletes them. Everything goes through the table's one current-record buffer: a search writes
 * the key sought into it, the storage layer makes a record current, and position guards give the
 * cursor back. A single key orders the sets by class, period and label; walks, counts and label
 * positions rest on it. InitialiserJeuxCoefficients has to run first, since it builds the unit,
 * finds the class and period tables and subscribes to their deletions, which delete the sets
 * concerned.
 */
#include "tables/notes/TvlJeuCoefficient.h"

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
#include "tables/structure/TvlClasses.h"
#include "tables/notes/TvlCoefficientGeneral.h"
#include "tables/structure/TvlPeriodes.h"
#include "tables/notes/TvlRelationEleveJeuCoefficient.h"
#include "tables/services/TvlService.h"

namespace tvl {

namespace {

// Index 2 is the set's key and index 3 the file key; index 1, searched in InsererLuJeuCoefficient,
// is the ident.
constexpr uint32_t kIndexCleJeuCoefficient = 2, kIndexPlaceJeuCoefficient = 3;
constexpr uint32_t kTailleDisqueJeuCoefficient = 32;
constexpr int kNumeroTableJeuCoefficient = 35;
constexpr int kCompteurJeuCoefficient = 33;
constexpr const char* kAbonneJeuCoefficient = "JeuxCoefficients";

std::unique_ptr<TUniteTable> UniteJeuCoefficient;
TableVoisine ClassesJeuCoefficient, PeriodesJeuCoefficient;

// Null before InitialiserJeuxCoefficients and after FinaliserJeuxCoefficients; the table tests at
// the head of many functions below rely on it.
TTableStockage* TableJeuCoefficient() { return UniteJeuCoefficient ? UniteJeuCoefficient->Table() : nullptr; }
JeuCoefficient& C_JeuCoefficient() { return Courant<JeuCoefficient>(*UniteJeuCoefficient); }
uint32_t NumeroJeuCoefficient() { return TableJeuCoefficient() ? StockageNumeroRecordCourant(TableJeuCoefficient()) : 0; }

// The file holds idents while memory holds record numbers, so class and period are looked up in
// their own tables here, and CoderJeuCoefficient does the reverse. An ident that is not found
// leaves 0, a case that InsererLuJeuCoefficient deals with.
bool Decoder32JeuCoefficient(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<JeuCoefficient*>(m);
    r.Ident = LireU32(d);
    r.Genre = d[4];
    r.Classe = NumeroDepuisIdentLu(ClassesJeuCoefficient, LireU32(d + 8));
    r.Periode = NumeroDepuisIdentLu(PeriodesJeuCoefficient, LireU32(d + 12));
    r.Libelle.Lire(d + 16);
    return true;
}

// Before 8.0.0.0 no period: the ordinary periods'.
bool Decoder28JeuCoefficient(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<JeuCoefficient*>(m);
    r.Ident = LireU32(d);
    r.Genre = d[4];
    r.Classe = NumeroDepuisIdentLu(ClassesJeuCoefficient, LireU32(d + 8));
    // Without the four period bytes the label starts at byte 12 instead of 16, which also makes
    // the record 28 bytes long instead of 32.
    r.Libelle.Lire(d + 12);
    r.Periode = 1;
    return true;
}

void CoderJeuCoefficient(const void* m, uint8_t* d, const DescriptionTable&) {
    const auto& r = *static_cast<const JeuCoefficient*>(m);
    EcrireU32(r.Ident, d);
    d[4] = r.Genre;
    EcrireU32(IdentPourDisque(ClassesJeuCoefficient, r.Classe), d + 8);
    EcrireU32(IdentPourDisque(PeriodesJeuCoefficient, r.Periode), d + 12);
    r.Libelle.Ecrire(d + 16);
}

void DefinirIndexJeuCoefficient(TTableStockage* t) {
    const auto& b = EnregistrementCourant<JeuCoefficient>(t);
    // The four parts together are unique: a label may come back in another class or period, not
    // twice in the same one. As class and period precede the label, the sets of one class and
    // period lie side by side in label order.
    StockageDefinirIndex(t, kIndexCleJeuCoefficient, 4, true);
    StockageDefinirPartieCle(t, kIndexCleJeuCoefficient, 1, &b.Genre, 1, ComparerOctet);
    StockageDefinirPartieCle(t, kIndexCleJeuCoefficient, 2, &b.Classe, 4, ComparerCardinal);
    StockageDefinirPartieCle(t, kIndexCleJeuCoefficient, 3, &b.Periode, 4, ComparerCardinal);
    StockageDefinirPartieCle(t, kIndexCleJeuCoefficient, 4, &b.Libelle, sizeof b.Libelle, ComparerChaineCourte);
}

bool ChercherJeuCoefficient(const JeuCoefficient& image, uint32_t index) {
    // The whole image goes into the buffer so that the index asked for finds its key parts there,
    // whichever it is. What the buffer held before is lost, whether or not the search succeeds.
    std::memcpy(&C_JeuCoefficient(), &image, sizeof image);
    return UniteJeuCoefficient->Chercher(index);
}

// A set read from the base file: inserted as read. From a teacher's file or another base, a set
// found by ident, then by class, period and label, is only paired; another one is created.
void InsererLuJeuCoefficient(void* m, uint32_t identFichier) {
    // Copied first, because the searches below rewrite the table's buffer.
    const JeuCoefficient lu = *static_cast<const JeuCoefficient*>(m);
    if (ModeTransfert) {
        TPositionSauvee position(TableJeuCoefficient());
        // Each attempt is made only when the one before it failed, and the one that succeeds
        // leaves its set current. That is why the ident to pair with the file's can be read from
        // the buffer.
        if (ChercherJeuCoefficient(lu, 1) || ChercherJeuCoefficient(lu, kIndexCleJeuCoefficient) || JeuCoefficientsCreer(lu.Classe, lu.Libelle.Texte(), lu.Periode))
            FichierBaseDonnees.AjouterCorrespondanceIdent(kNumeroTableJeuCoefficient, identFichier, C_JeuCoefficient().Ident);
        return;
    }
    std::memcpy(UniteJeuCoefficient->Tampon(), &lu, sizeof lu);
    StockageAjouterRecord(TableJeuCoefficient());
    // A set whose class or period was not found keeps 0 there; two of one label would share a key
    // and stop the load of the whole base: the second is dropped.
    if (StockageStatut != 1 && (lu.Classe == 0 || lu.Periode == 0)) return;
    VerifierChargementBase(".JEU");
}

template <class Action>
bool ParcourirClassePeriode(uint32_t classe, uint32_t periode, Action action) {
    if (!TableJeuCoefficient() || classe == 0) return false;
    // The cleared buffer leaves an empty label, which sorts before the others, so the walk starts
    // at the first set of the class and period. The range test ends it at the first set outside
    // them. True means that the action stopped the walk.
    JeuxCoefficientsViderBuffer();
    C_JeuCoefficient().Classe = classe;
    C_JeuCoefficient().Periode = periode;
    return ParcourirIndex(
        TableJeuCoefficient(), kIndexCleJeuCoefficient, true, false, [&] { return C_JeuCoefficient().Genre == 0 && C_JeuCoefficient().Classe == classe && C_JeuCoefficient().Periode == periode; },
        [] { return true; }, action);
}

// Every coefficient set of the class for the period gives the service the class's own coefficient
// (1.00 where a set has none).
bool JeuxDonnentCoefficientGeneral(uint32_t classe, uint32_t service, uint32_t periodeSelection) {
    TTableStockage* services = UniteServices().Table();
    if (!TableJeuCoefficient() || !services) return true;
    TPositionSauvee position(services);
    // CoefficientGeneralDuService is not given the service, hence the move to it beforehand, under
    // the guard that returns the cursor.
    if (!StockageAllerAuRecord(services, service)) return true;
    const uint32_t periode = PeriodeCoefficient(periodeSelection);
    const TNote standard = CoefficientGeneralDuService(0, 0, periode);
    // The walk stops at the first set that differs, so its result is negated. With a standard of
    // 2.00 and sets at 2.00 and 1.00, the second set stops it and the answer is False; a class
    // without sets gives True.
    return !ParcourirClassePeriode(classe, periode, [&] {
        return CoefficientGeneralDuService(0, NumeroJeuCoefficient(), periode) != standard;
    });
}

void InstallerCrochetsJeuCoefficient() {
    NotesDonnees.JeuxDonnentCoefficientGeneral = JeuxDonnentCoefficientGeneral;
    // Both subscriptions carry the name by which FinaliserJeuxCoefficients withdraws them.
    EvenementsDe(".CLA").AbonnerSuppression(kAbonneJeuCoefficient, ClasseSupprimerJeuxCoefficients);
    EvenementsDe(".PER").AbonnerSuppression(kAbonneJeuCoefficient, PeriodeSupprimerJeuxCoefficients);
}

} // namespace

DescriptionTable DescriptionJeuxCoefficients() {
    DescriptionTable d;
    DecrireEnregistrement<JeuCoefficient>(d);
    d.Tag = ".JEU";
    d.NumeroTable = kNumeroTableJeuCoefficient;
    d.EmplacementCompteur = kCompteurJeuCoefficient;
    d.OctetCommande = 0x29;
    d.TailleDisque = kTailleDisqueJeuCoefficient;
    d.Dispositions = {{{0, 0, 0, 0}, 28, Decoder28JeuCoefficient}, {{8, 0, 0, 0}, kTailleDisqueJeuCoefficient, Decoder32JeuCoefficient}};
    d.Coder = CoderJeuCoefficient;
    d.NombreIndex = 3;
    d.DefinirIndex = DefinirIndexJeuCoefficient;
    d.IndexCleFichier = kIndexPlaceJeuCoefficient;
    d.InsererLu = InsererLuJeuCoefficient;
    return d;
}

TVL_DEFINIR_UNITE(JeuCoefficient, JeuxCoefficients, JeuCoefficientsCourant, *UniteJeuCoefficient)

void JeuxCoefficientsViderBuffer() {
    if (TableJeuCoefficient()) std::memset(&C_JeuCoefficient(), 0, sizeof(JeuCoefficient));
}
bool JeuxCoefficientsChercherParPlace(int32_t place) { return TableJeuCoefficient() && UniteJeuCoefficient->TrouverParCleFichier(static_cast<uint32_t>(place)); }
uint32_t JeuxCoefficientsNombre() { return UniteJeuCoefficient->Compter(); }
uint32_t JeuxCoefficientsTailleDisque(uint32_t nombre) { return nombre * kTailleDisqueJeuCoefficient; }
void JeuxCoefficientsAjusterCompteur() { UniteJeuCoefficient->AjusterDernierIdent(); }

bool JeuCoefficientsCreer(uint32_t classe, const std::string& libelle, uint32_t periode) {
    if (!TableJeuCoefficient()) return false;
    // Done before the record is filled, so that the key holds the same period value as the
    // searches, which normalise theirs too.
    NormaliserPeriodeCoefficient(periode);
    JeuCoefficient r;
    UniteJeuCoefficient->InitialiserEnregistrement(&r);
    r.Classe = classe;
    r.Periode = periode;
    // The cut comes before the uniqueness check: "Section europeenne 1" and "Section europeenne 2"
    // both become "Section euro", so the second is refused in the same class and period.
    r.Libelle.Affecter(libelle);
    return UniteJeuCoefficient->Creer(&r, CM_CREER_JEU_COEFFICIENT,
                        [&] { return ClassesJeuCoefficient.Existe(classe) && (periode == 1 || PeriodesJeuCoefficient.Existe(periode)); });
}

bool JeuCoefficientsModifierLibelle(const std::string& libelle) {
    if (NumeroJeuCoefficient() == 0) return false;
    // The new label is built in the field's own type, because ModifierChamp receives it as raw
    // bytes with the field's offset and size.
    ShortString<12> valeur;
    valeur.Affecter(libelle);
    return UniteJeuCoefficient->ModifierChamp(CM_MODIFIER_LIBELLE_JEU_COEFFICIENT, offsetof(JeuCoefficient, Libelle), &valeur, sizeof valeur);
}

bool JeuCoefficientsDetruire(void*) {
    if (NumeroJeuCoefficient() != 0) UniteJeuCoefficient->Supprimer(CM_DETRUIRE_JEU_COEFFICIENT);
    return false;
}

bool JeuCoefficientsSupprimer(void*) {
    if (NumeroJeuCoefficient() == 0) return false;
    TCommandeEnCours cmd(CM_SUPPRIMER_JEU_COEFFICIENT);
    // The position is saved before the bracket opens and restored once it is open. If the set
    // cannot be made current again the status is not 1, and nothing is deleted.
    UniteJeuCoefficient->SauverPosition();
    TCrochetTable crochet;
    UniteJeuCoefficient->RestaurerPosition();
    if (StockageStatut != 1) return false;
    // The number is kept because the two deletions that follow may move the cursor. Links and
    // coefficients go before the record, so that they never refer to a set already gone.
    const uint32_t jeu = NumeroJeuCoefficient();
    JeuParcourirRelationsElevesDe(jeu, RelationEleveJeuSupprimer, nullptr);
    JeuSupprimerCoefficientsGeneraux(jeu);
    if (StockageAllerAuRecord(TableJeuCoefficient(), jeu)) JeuCoefficientsDetruire();
    return false;
}

bool JeuCoefficientsSupprimerParNumero(uint32_t jeu) {
    if (!TableJeuCoefficient() || jeu == 0 || !StockageAllerAuRecord(TableJeuCoefficient(), jeu)) return false;
    // JeuCoefficientsSupprimer always returns False, so the True below only says that the set was
    // reached.
    JeuCoefficientsSupprimer();
    return true;
}

bool JeuxCoefficientsParcourirClasseDe(uint32_t classe, uint32_t periode, RappelJeuCoefficients rappel, void* donnees) {
    return ParcourirClassePeriode(classe, PeriodeCoefficient(periode), [&] { return rappel(donnees); });
}

bool JeuxCoefficientsParcourirClasse(RappelJeuCoefficients rappel, void* donnees) {
    return JeuxCoefficientsParcourirClasseDe(NumeroCourant(UniteClasses()), PeriodeDeLaSelection(), rappel, donnees);
}

uint32_t JeuxCoefficientsCompterClasse() {
    uint32_t n = 0;
    JeuxCoefficientsParcourirClasse(RappelCompter, &n);
    return n;
}

uint32_t JeuxCoefficientsPositionPremier(uint32_t classe, uint32_t periode) {
    if (!TableJeuCoefficient()) return 0;
    TPositionSauvee position(TableJeuCoefficient());
    JeuxCoefficientsViderBuffer();
    C_JeuCoefficient().Classe = classe;
    C_JeuCoefficient().Periode = PeriodeCoefficient(periode);
    // The key sought has an empty label and normally matches no set exactly, so a positive status
    // is accepted, not just 1. The place found can then belong to another class or period, which
    // JeuxCoefficientsAllerAuNieme checks for itself.
    StockageChercherCle(TableJeuCoefficient(), kIndexCleJeuCoefficient);
    return StockageStatut > 0 ? StockagePositionCourante(TableJeuCoefficient(), kIndexCleJeuCoefficient) : 0;
}

bool JeuxCoefficientsAllerAuNieme(uint32_t n, uint32_t classe, uint32_t periode) {
    const uint32_t premier = JeuxCoefficientsPositionPremier(classe, periode);
    if (n == 0 || premier == 0) return false;
    // Positions count over the whole index: with the first set at 5, the third one is at 5 + 3 - 1
    // = 7.
    const uint32_t numero = StockageRecordALaPosition(TableJeuCoefficient(), premier + n - 1, kIndexCleJeuCoefficient);
    if (numero == 0) return false;
    TPositionSauvee position(TableJeuCoefficient());
    // Going past the class's last set lands on a neighbour's, hence the comparison. On failure the
    // guard gives the former position back.
    if (!StockageAllerAuRecord(TableJeuCoefficient(), numero) || C_JeuCoefficient().Classe != classe || C_JeuCoefficient().Periode != PeriodeCoefficient(periode)) return false;
    // Restored by hand before the final move, so that the move is what remains for the caller.
    position.Restaurer();
    return StockageAllerAuRecord(TableJeuCoefficient(), numero);
}

void JeuCoefficientsLibelle(uint32_t periode, uint32_t position, std::string& texte) {
    texte.clear();
    // Position 0 needs no table. Period 6 gives the standard text, period 7 its own name.
    if (position == 0) {
        if (periode >= 7) RecupererNomPeriode(periode, texte);
        else texte = TraduireCle("TvlJeuCoefficientStandard");
        return;
    }
    if (!TableJeuCoefficient()) return;
    // The position is one of the whole index, as given by JeuxCoefficientsPositionPremier, not a
    // rank within the class.
    const uint32_t numero = StockageRecordALaPosition(TableJeuCoefficient(), position, kIndexCleJeuCoefficient);
    texte = LibelleJeuCoefficients(numero);
}

std::string LibelleJeuCoefficients(uint32_t jeu) {
    if (!TableJeuCoefficient() || jeu == 0) return {};
    TPositionSauvee position(TableJeuCoefficient());
    return StockageAllerAuRecord(TableJeuCoefficient(), jeu) ? C_JeuCoefficient().Libelle.Texte() : std::string();
}

void ClasseSupprimerJeuxCoefficients(uint32_t classe) {
    if (!TableJeuCoefficient() || classe == 0) return;
    // The numbers are gathered first and the sets deleted afterwards, so that the walk never runs
    // over records being removed. Walking by record number takes in the sets of every period.
    std::vector<uint32_t> jeux;
    ParcourirNumeros(TableJeuCoefficient(), [&] {
        if (C_JeuCoefficient().Classe == classe) jeux.push_back(NumeroJeuCoefficient());
        return false;
    });
    TPositionSauvee position(TableJeuCoefficient());
    for (uint32_t jeu : jeux) JeuCoefficientsSupprimerParNumero(jeu);
}

void PeriodeSupprimerJeuxCoefficients(uint32_t periode) {
    if (!TableJeuCoefficient() || periode == 0) return;
    // The links of the period go first, then its sets, gathered before deletion as for a class.
    PeriodeParcourirRelationsJeuDe(periode, RelationEleveJeuSupprimer, nullptr);
    std::vector<uint32_t> jeux;
    ParcourirNumeros(TableJeuCoefficient(), [&] {
        if (C_JeuCoefficient().Periode == periode) jeux.push_back(NumeroJeuCoefficient());
        return false;
    });
    TPositionSauvee position(TableJeuCoefficient());
    for (uint32_t jeu : jeux) JeuCoefficientsSupprimerParNumero(jeu);
}

void InitialiserJeuxCoefficients() {
    ConstruireUnite(UniteJeuCoefficient, DescriptionJeuxCoefficients());
    ClassesJeuCoefficient = VoisineParTag(".CLA");
    PeriodesJeuCoefficient = VoisineParTag(".PER");
    InstallerCrochetsJeuCoefficient();
}

void FinaliserJeuxCoefficients() {
    // The subscriptions end before the unit is destroyed, so that no deletion event reaches a
    // table that is gone.
    EvenementsEnregistrements.Desabonner(kAbonneJeuCoefficient);
    UniteJeuCoefficient.reset();
}

} // namespace tvl
