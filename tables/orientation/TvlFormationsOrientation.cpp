/*
 * Stores the specialities, each belonging to an orientation and possibly naming an activity
 * sector, and reads, imports, searches and counts them. The main index sorts by orientation and
 * then by label, so an orientation's specialities form one run; listing, counting and reaching the
 * nth one all rest on that. The decoder leaves the orientation ident it read in a shared variable
 * that the insertion test then consults, so decoding and testing must follow each other record by
 * record. Listing works on the orientations table's current record, which the count sets and then
 * puts back.
 */
#include "tables/orientation/TvlFormationsOrientation.h"

#include <cstring>
#include <memory>

#include "foundation/ComparateursCles.h"
#include "recordstore/FichierBasePourDonnees.h"
#include "recordstore/NetQa.h"
#include "tables/CatalogueTables.h"
#include "tables/CrochetsTables.h"
#include "tables/DeclarationsImport.h"
#include "tables/Referentiels.h"
#include "tables/notes/TvlOrientationEleve.h"
#include "tables/orientation/LectureOrientation.h"
#include "tables/orientation/TvlOrientation.h"
#include "tables/orientation/TvlSecteurDActivite.h"
#include "tables/utilisateurs/ConnexionEnseignant.h"

namespace tvl {

namespace {

constexpr int kNumeroTableSpecialite = 77;
constexpr int kEmplacementCompteurSpecialite = 79;
constexpr int kEmplacementMarqueSecteur = 78;
constexpr uint32_t kIndexOrientationLibelle = 2, kIndexCleSpecialite = 3;

std::unique_ptr<TUniteTable> UniteSpecialite;
TableVoisine OrientationsSpecialite_, SecteursSpecialite_;
// The orientation ident of the last record decoded, translated for this base; the next decoding
// replaces it.
uint32_t OrientationLue_ = 0;

TTableStockage* T_Specialite() { return UniteSpecialite ? UniteSpecialite->Table() : nullptr; }
Specialite& C_Specialite() { return Courant<Specialite>(*UniteSpecialite); }

bool DecoderSpecialite(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<Specialite*>(m);
    r.Ident = LireU32(d);
    r.Libelle.Lire(d + 4);
    // The same four bytes serve twice: here as a translated ident for the insertion test, on the
    // next line as the record number the speciality keeps.
    OrientationLue_ = IdentLuTraduit(".ORI", LireU32(d + 48));
    r.Orientation = NumeroDepuisIdentLu(OrientationsSpecialite_, LireU32(d + 48));
    r.Secteur = NumeroDepuisIdentLu(SecteursSpecialite_, LireU32(d + 52));
    r.Code.Lire(d + 56);
    return true;
}

void CoderSpecialite(const void* m, uint8_t* d, const DescriptionTable&) {
    const auto& r = *static_cast<const Specialite*>(m);
    EcrireU32(r.Ident, d);
    r.Libelle.Ecrire(d + 4);
    EcrireU32(IdentPourDisque(OrientationsSpecialite_, r.Orientation), d + 48);
    EcrireU32(IdentPourDisque(SecteursSpecialite_, r.Secteur), d + 52);
    r.Code.Ecrire(d + 56);
}

// The orientation must stay the first part of the key: were the label first, the specialities of
// one orientation would be scattered and the walks below would stop too early.
void DefinirIndexSpecialite(TTableStockage* t) {
    const auto& b = EnregistrementCourant<Specialite>(t);
    StockageDefinirIndex(t, kIndexOrientationLibelle, 2, true);
    StockageDefinirPartieCle(t, kIndexOrientationLibelle, 1, &b.Orientation, 4, ComparerCardinal);
    StockageDefinirPartieCle(t, kIndexOrientationLibelle, 2, &b.Libelle, sizeof b.Libelle, ComparerChaineCourte);
}

// Ignores its argument and judges the last record decoded, so it has to be asked before another
// one is read.
bool InserableSpecialite(const void*) { return OrientationLue_ != 0; }

// A partial import makes the speciality anew under this base's counter, with the sector and code
// read: inserted with the other base's ident, it could take an ident this base already gives, and
// its links would find nothing it stands for.
bool RecreerSpecialite(const void* lu) {
    const auto& r = *static_cast<const Specialite*>(lu);
    // A speciality whose orientation has no record here is refused before any creation is tried.
    if (r.Orientation == 0 || !SpecialitesCreer(r.Libelle.Texte(), r.Orientation)) return false;
    // The copy is taken from the record just created and so carries its new ident. Adding the
    // sector and code to it, rather than modifying with the record read, keeps the other base's
    // ident out.
    Specialite cree = C_Specialite();
    cree.Secteur = r.Secteur;
    cree.Code = r.Code;
    SpecialitesModifier(cree);
    return true;
}

// The fourth member adds the test on the orientation read to the unit, the recreating function and
// the key index.
const RegleLectureOrientation kLectureSpecialite{UniteSpecialites, RecreerSpecialite, kIndexOrientationLibelle, InserableSpecialite};

void InsererLuSpecialite(void* memoire, uint32_t identLu) { InsererLuOrientation(kLectureSpecialite, memoire, identLu); }

// Gives 0 both when the table is absent and when it has no current record, so callers need a
// single test.
uint32_t OrientationCourante_() {
    TTableStockage* o = UniteOrientations().Table();
    return o ? StockageNumeroRecordCourant(o) : 0;
}

} // namespace

DescriptionTable DescriptionSpecialites() {
    DescriptionTable d;
    DecrireEnregistrement<Specialite>(d);
    d.Tag = ".SPE";
    d.NumeroTable = kNumeroTableSpecialite;
    d.EmplacementCompteur = kEmplacementCompteurSpecialite;
    d.OctetCommande = 0x50;
    d.TailleDisque = kTailleSpecialiteDisque;
    d.Dispositions = {{{0, 0, 0, 0}, kTailleSpecialiteDisque, DecoderSpecialite}};
    d.Coder = CoderSpecialite;
    d.NombreIndex = 3;
    d.DefinirIndex = DefinirIndexSpecialite;
    // The index by orientation and label is also the name index; the file key has index 3.
    d.IndexNom = kIndexOrientationLibelle;
    d.IndexCleFichier = kIndexCleSpecialite;
    d.InsererLu = InsererLuSpecialite;
    return d;
}

TVL_DEFINIR_UNITE(Specialite, Specialites, SpecialiteCourante, *UniteSpecialite)

bool SpecialitesCreer(const std::string& libelle, uint32_t orientation) {
    if (!T_Specialite()) return false;
    Specialite r;
    // The sector stays 0 and the code empty until a modification sets them.
    std::memset(&r, 0, sizeof r);
    r.Libelle.Affecter(libelle);
    r.Orientation = orientation;
    return UniteSpecialite->Creer(&r, CM_CREER_SPECIALITE, [orientation] { return EnregistrementExiste(UniteOrientations(), orientation); });
}

bool SpecialitesModifier(const Specialite& r) { return T_Specialite() && UniteSpecialite->Modifier(&r, CM_MODIFIER_SPECIALITE); }

bool SpecialitesTrouverParLibelle(uint32_t orientation, const std::string& libelle) {
    if (!T_Specialite()) return false;
    // The search key is built in the table's current record itself, so that record's former
    // content is overwritten; it is zeroed first so that no old field remains beside the two set
    // here.
    std::memset(&C_Specialite(), 0, sizeof(Specialite));
    C_Specialite().Orientation = orientation;
    C_Specialite().Libelle.Affecter(libelle);
    return UniteSpecialite->Chercher(kIndexOrientationLibelle);
}

bool SpecialitesParcourir(RappelSpecialite rappel, void* donnees) {
    return ParcourirNumeros(T_Specialite(), [&] { return rappel(donnees); });
}

bool SpecialitesEstUtilisee() {
    if (!T_Specialite() || StockageNumeroRecordCourant(T_Specialite()) == 0) return false;
    uint32_t specialite = StockageNumeroRecordCourant(T_Specialite());
    return OrientationsEleveParcourir(
        [](void* p) { return OrientationEleveCourante().Specialite == *static_cast<uint32_t*>(p); }, &specialite);
}

bool OrientationParcourirSpecialites(RappelSpecialite rappel, void* donnees) {
    // Held in a local because the speciality record that first receives it as a key is replaced at
    // each step of the walk.
    const uint32_t orientation = OrientationCourante_();
    if (!T_Specialite() || orientation == 0) return false;
    // With the label left empty the key sorts before the orientation's labelled specialities. For
    // orientation 7 the walk starts at its first label and ends at the first record of another
    // orientation.
    std::memset(&C_Specialite(), 0, sizeof(Specialite));
    C_Specialite().Orientation = orientation;
    return ParcourirIndex(
        T_Specialite(), kIndexOrientationLibelle, true, false, [&] { return C_Specialite().Orientation == orientation; },
        [] { return true; }, [&] { return rappel(donnees); });
}

uint32_t OrientationCompterSpecialites(uint32_t orientation) {
    TTableStockage* o = UniteOrientations().Table();
    if (!o) return 0;
    // The listing below reads the current orientation, so the table has to be moved to the one
    // asked for; the caller's position comes back on return.
    TPositionSauvee position(o);
    if (!StockageAllerAuRecord(o, orientation)) return 0;
    uint32_t n = 0;
    OrientationParcourirSpecialites(
        [](void* p) {
            ++*static_cast<uint32_t*>(p);
            // False keeps the walk going; true would end it with a count of 1.
            return false;
        },
        &n);
    return n;
}

bool OrientationAllerASpecialite(uint32_t n, uint32_t orientation) {
    if (!T_Specialite() || n == 0 || orientation == 0) return false;
    std::memset(&C_Specialite(), 0, sizeof(Specialite));
    C_Specialite().Orientation = orientation;
    StockageChercherCle(T_Specialite(), kIndexOrientationLibelle);
    bool ok = StockageStatut > 0 && StockageNumeroRecordCourant(T_Specialite()) != 0;
    // The rank starts at 1: the search itself lands on the first speciality, and n = 3 takes two
    // steps further.
    for (uint32_t i = 1; ok && i < n; ++i) ok = StockageAllerAuSuivant(T_Specialite(), kIndexOrientationLibelle);
    // The orientation is checked once, at the end. With two specialities and n = 3, the second
    // step lands on the next orientation's first one or runs out of records, and both give false.
    // An orientation without specialities is caught the same way.
    return ok && C_Specialite().Orientation == orientation;
}

bool SecteursDActiviteEstUtilise() {
    TTableStockage* s = UniteSecteursDActivite().Table();
    if (!s || StockageNumeroRecordCourant(s) == 0) return false;
    // For a connected teacher, a sector whose ident does not exceed the file's reference ident is
    // answered without looking: with a reference of 40, sector 40 gives false at once and sector
    // 41 is searched. False therefore does not prove that no speciality names the sector.
    if (ProfesseurConnecte != 0 && SecteurDActiviteCourant().Ident <= FichierBaseDonnees.IdentReferenceFichier(kEmplacementMarqueSecteur))
        return false;
    const uint32_t secteur = StockageNumeroRecordCourant(s);
    return ParcourirNumeros(T_Specialite(), [&] { return C_Specialite().Secteur == secteur; });
}

void InitialiserSpecialites() {
    ConstruireUnite(UniteSpecialite, DescriptionSpecialites());
    OrientationsSpecialite_ = VoisineParTag(".ORI");
    SecteursSpecialite_ = VoisineParTag(".SAC");
    DeclarationImport import;
    import.IndexCle = kIndexOrientationLibelle;
    // Only the key index is declared, without a search function of its own; the unit has to exist
    // by now, as the call takes a reference to it.
    DeclarerImport(*UniteSpecialite, import);
}

void FinaliserSpecialites() {
    // Comes before the reset, since the withdrawal needs the unit alive.
    if (UniteSpecialite) RetirerImport(*UniteSpecialite);
    UniteSpecialite.reset();
}

} // namespace tvl
