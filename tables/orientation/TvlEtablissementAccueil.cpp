/*
 * Stores the receiving establishments and finds, imports and compares them by code and name with
 * case taken into account. Searches, imports and the partial reading all pass through
 * TrouverEtablissementExact, which leaves the table on the record it finds; the modification that
 * follows acts on that record. It also tells whether the current establishment is named by a
 * pupil's wish and whether the current zone is named by an establishment. The zone is an ident on
 * disk and a record number in memory, translated through the zones' table found at initialisation.
 */
#include "tables/orientation/TvlEtablissementAccueil.h"

#include <cstring>
#include <memory>

#include "foundation/ComparateursCles.h"
#include "recordstore/NetQa.h"
#include "tables/CatalogueTables.h"
#include "tables/CrochetsTables.h"
#include "tables/DeclarationsImport.h"
#include "tables/notes/TvlOrientationEleve.h"
#include "tables/orientation/LectureOrientation.h"
#include "tables/orientation/TvlZone.h"

namespace tvl {

namespace {

constexpr int kNumeroTableEtablissementAccueil = 81;
constexpr int kEmplacementCompteurEtablissementAccueil = 83;
constexpr uint32_t kIndexCodeNom = 2, kIndexDepartementNom = 3, kIndexNomDepartement = 4, kIndexCleEtablissement = 5;

std::unique_ptr<TUniteTable> UniteEtablissementAccueil_;
TableVoisine ZonesEtablissement_;

TTableStockage* T_Etablissement() { return UniteEtablissementAccueil_ ? UniteEtablissementAccueil_->Table() : nullptr; }
EtablissementAccueil& C_Etablissement() { return Courant<EtablissementAccueil>(*UniteEtablissementAccueil_); }

// The fields follow one another without gaps, each string taking its capacity plus a length byte:
// the code 9 bytes from 4, the name 31 from 13, the department 3 from 44, the town 21 from 47,
// then the zone at 68, 72 bytes in all. The coder below must keep the same offsets.
bool DecoderEtablissementAccueil(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<EtablissementAccueil*>(m);
    r.Ident = LireU32(d);
    r.Code.Lire(d + 4);
    r.Nom.Lire(d + 13);
    r.Departement.Lire(d + 44);
    r.Ville.Lire(d + 47);
    r.Zone = NumeroDepuisIdentLu(ZonesEtablissement_, LireU32(d + 68));
    return true;
}

void CoderEtablissementAccueil(const void* m, uint8_t* d, const DescriptionTable&) {
    const auto& r = *static_cast<const EtablissementAccueil*>(m);
    EcrireU32(r.Ident, d);
    r.Code.Ecrire(d + 4);
    r.Nom.Ecrire(d + 13);
    r.Departement.Ecrire(d + 44);
    r.Ville.Ecrire(d + 47);
    EcrireU32(IdentPourDisque(ZonesEtablissement_, r.Zone), d + 68);
}

void DefinirIndexEtablissementAccueil(TTableStockage* t) {
    const auto& b = EnregistrementCourant<EtablissementAccueil>(t);
    // With the code first and the name second, the establishments of one code stand together in
    // name order; the exact search depends on this to walk a code's run.
    StockageDefinirIndex(t, kIndexCodeNom, 2, false);
    StockageDefinirPartieCle(t, kIndexCodeNom, 1, &b.Code, sizeof b.Code, ComparerChaineCourte);
    StockageDefinirPartieCle(t, kIndexCodeNom, 2, &b.Nom, sizeof b.Nom, ComparerChaineCourte);
    StockageDefinirIndex(t, kIndexDepartementNom, 2, false);
    StockageDefinirPartieCle(t, kIndexDepartementNom, 1, &b.Departement, sizeof b.Departement, ComparerChaineCourte);
    StockageDefinirPartieCle(t, kIndexDepartementNom, 2, &b.Nom, sizeof b.Nom, ComparerChaineCourte);
    StockageDefinirIndex(t, kIndexNomDepartement, 2, false);
    StockageDefinirPartieCle(t, kIndexNomDepartement, 1, &b.Nom, sizeof b.Nom, ComparerChaineCourte);
    StockageDefinirPartieCle(t, kIndexNomDepartement, 2, &b.Departement, sizeof b.Departement, ComparerChaineCourte);
}

// A partial import overwrites the establishment of exactly that code and name, or makes one.
bool RecreerEtablissement(const void* lu) {
    const auto& r = *static_cast<const EtablissementAccueil*>(lu);
    if (EtablissementsAccueilTrouverCodeNom(r.Code.Texte(), r.Nom.Texte())) {
        // The search has just left the table on the establishment to overwrite, so nothing may
        // move it before this call.
        EtablissementsAccueilModifier(r);
        return true;
    }
    return EtablissementsAccueilCreer(r.Code.Texte(), r.Nom.Texte(), r.Departement.Texte(), r.Ville.Texte());
}

// Gives the shared reading routine the unit, the function that recreates a record and the index of
// its key.
const RegleLectureOrientation kLectureEtablissement{UniteEtablissementsAccueil, RecreerEtablissement, kIndexCodeNom};

void InsererLuEtablissement(void* memoire, uint32_t identLu) { InsererLuOrientation(kLectureEtablissement, memoire, identLu); }

// The index compares without regard to case, so a search lands on the first of the case-variants
// of that code (and name): the exact one may come after them. Without a name, the run of the code.
bool TrouverEtablissementExact(const std::string& code, const std::string* nom) {
    TTableStockage* t = T_Etablissement();
    if (!t) return false;
    // The key is kept apart from the table's current record, which each step of the walk replaces.
    // Its strings are cut to capacity as stored ones are: a name of 35 characters is searched and
    // compared by its first 30.
    EtablissementAccueil cle;
    std::memset(&cle, 0, sizeof cle);
    cle.Code.Affecter(code);
    if (nom) cle.Nom.Affecter(*nom);
    C_Etablissement() = cle;
    StockageChercherCle(t, kIndexCodeNom);
    if (StockageStatut <= 0) return false;
    for (bool sur = StockageNumeroRecordCourant(t) != 0; sur; sur = StockageAllerAuSuivant(t, kIndexCodeNom)) {
        const EtablissementAccueil& r = C_Etablissement();
        // Leaving the run of equal keys ends the search, since no later record can match.
        if (ComparerChaineCourte(&r.Code, &cle.Code, sizeof cle.Code) != 0) return false;
        if (nom && ComparerChaineCourte(&r.Nom, &cle.Nom, sizeof cle.Nom) != 0) return false;
        // The case-sensitive test comes last. When "Ab1" precedes "AB1" in the index, a search for
        // "AB1" passes the index comparison on the first, fails here, and succeeds one step later.
        if (r.Code.Texte() == cle.Code.Texte() && (!nom || r.Nom.Texte() == cle.Nom.Texte())) return true;
    }
    return false;
}

} // namespace

DescriptionTable DescriptionEtablissementsAccueil() {
    DescriptionTable d;
    DecrireEnregistrement<EtablissementAccueil>(d);
    d.Tag = ".ETC";
    d.NumeroTable = kNumeroTableEtablissementAccueil;
    d.EmplacementCompteur = kEmplacementCompteurEtablissementAccueil;
    d.OctetCommande = 0x54;
    d.TailleDisque = kTailleEtablissementAccueilDisque;
    d.Dispositions = {{{0, 0, 0, 0}, kTailleEtablissementAccueilDisque, DecoderEtablissementAccueil}};
    d.Coder = CoderEtablissementAccueil;
    d.NombreIndex = 5;
    // This function defines indexes 2 to 4; index 5 is the file key's, named below.
    d.DefinirIndex = DefinirIndexEtablissementAccueil;
    d.IndexNom = kIndexCodeNom;
    d.IndexCleFichier = kIndexCleEtablissement;
    d.InsererLu = InsererLuEtablissement;
    return d;
}

TVL_DEFINIR_UNITE(EtablissementAccueil, EtablissementsAccueil, EtablissementAccueilCourant, *UniteEtablissementAccueil_)

bool EtablissementsAccueilCreer(const std::string& code, const std::string& nom, const std::string& departement,
                                const std::string& ville) {
    if (!T_Etablissement()) return false;
    EtablissementAccueil r;
    // Starts from zeros, so the file key, the ident and the zone hold no leftover values when the
    // unit receives the record.
    std::memset(&r, 0, sizeof r);
    r.Code.Affecter(code);
    r.Nom.Affecter(nom);
    r.Departement.Affecter(departement);
    r.Ville.Affecter(ville);
    return UniteEtablissementAccueil_->Creer(&r, CM_CREER_ETABLISSEMENTACCUEIL);
}

bool EtablissementsAccueilModifier(const EtablissementAccueil& r) {
    return T_Etablissement() && UniteEtablissementAccueil_->Modifier(&r, CM_MODIFIER_ETABLISSEMENTACCUEIL);
}

bool EtablissementsAccueilTrouverCodeNom(const std::string& code, const std::string& nom) {
    return TrouverEtablissementExact(code, &nom);
}

// The null name drops both name tests, so the first establishment with exactly this code is the
// answer, whatever its name.
bool EtablissementsAccueilTrouverCode(const std::string& code) { return TrouverEtablissementExact(code, nullptr); }

bool EtablissementsAccueilParcourir(RappelEtablissementAccueil rappel, void* donnees) {
    return ParcourirNumeros(T_Etablissement(), [&] { return rappel(donnees); });
}

bool EtablissementsAccueilEstUtilise() {
    // Without a current record the number would be 0 and would match a wish whose establishment
    // field is 0.
    if (!T_Etablissement() || StockageNumeroRecordCourant(T_Etablissement()) == 0) return false;
    uint32_t etablissement = StockageNumeroRecordCourant(T_Etablissement());
    // The callback is a plain function and cannot capture, so the number travels through the data
    // pointer. Returning true at the first match stops the walk and becomes the answer.
    return OrientationsEleveParcourir(
        [](void* p) { return OrientationEleveCourante().EtablissementAccueil == *static_cast<uint32_t*>(p); }, &etablissement);
}

bool ZonesEstUtilisee() {
    TTableStockage* z = UniteZones().Table();
    // Refusing zone number 0 matters here: establishments without a zone hold 0 and would all
    // count as using it.
    if (!z || StockageNumeroRecordCourant(z) == 0) return false;
    const uint32_t zone = StockageNumeroRecordCourant(z);
    return ParcourirNumeros(T_Etablissement(), [&] { return C_Etablissement().Zone == zone; });
}

void InitialiserEtablissementsAccueil() {
    // The unit is built first because the import declaration at the end takes a reference to it.
    ConstruireUnite(UniteEtablissementAccueil_, DescriptionEtablissementsAccueil());
    ZonesEtablissement_ = VoisineParTag(".ZON");
    // Another base's establishment overwrites the first of exactly the same code and name (case
    // counts), or is made anew.
    DeclarationImport import;
    import.IndexCle = kIndexCodeNom;
    import.Trouver = [](const void* lu) {
        const auto& r = *static_cast<const EtablissementAccueil*>(lu);
        return EtablissementsAccueilTrouverCodeNom(r.Code.Texte(), r.Nom.Texte());
    };
    DeclarerImport(*UniteEtablissementAccueil_, import);
}

void FinaliserEtablissementsAccueil() {
    // The import is withdrawn while the unit still exists; the test lets this run when nothing was
    // built.
    if (UniteEtablissementAccueil_) RetirerImport(*UniteEtablissementAccueil_);
    UniteEtablissementAccueil_.reset();
}

} // namespace tvl
