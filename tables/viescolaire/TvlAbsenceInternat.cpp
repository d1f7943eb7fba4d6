/*
 * Keeps the boarding absences in memory and on disk and answers questions about them. Pupil and
 * reason are idents in the file and record numbers in memory; the decoder and the coder translate
 * between the two through the neighbouring tables found at initialisation. Searches write their
 * key into the current record's fields, then look it up in the pupil and date index. Lists of a
 * pupil's absences are built first as record numbers, and the walk and the count work from such a
 * list.
 */
#include "tables/viescolaire/TvlAbsenceInternat.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "foundation/ComparateursCles.h"
#include "foundation/DateHeure.h"
#include "foundation/Erreurs.h"
#include "recordstore/NetQa.h"
#include "tables/CatalogueTables.h"
#include "tables/CrochetsTables.h"
#include "tables/EtatBase.h"
#include "tables/ShortString.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/OrdresTables.h"

namespace tvl {

TVL_DEFINIR_CLASSE(TVerificateurAbsenceInternat, TVerificateurNetQa)

namespace {

constexpr int kNumeroTableAbsenceInternat = 148;
constexpr int kEmplacementCompteurAbsenceInternat = 149;
constexpr uint32_t kIndexEleveDateInternat = 2, kIndexCleInternat = 3;

std::unique_ptr<TUniteTable> UniteInternat_;
std::unique_ptr<TVerificateurAbsenceInternat> VerificateurInternat_;
TableVoisine ElevesInternat_, MotifsInternat_;

// Null before initialisation and after finalisation. C_Internat dereferences the unit without a
// test, hence the T_Internat checks that come before it.
TTableStockage* T_Internat() { return UniteInternat_ ? UniteInternat_->Table() : nullptr; }
AbsenceInternat& C_Internat() { return Courant<AbsenceInternat>(*UniteInternat_); }

// Bytes 12 to 15 of the stored record are not read, and the coder leaves them at zero: the date
// starts at 16, as it does in memory.
bool DecoderAbsenceInternat(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<AbsenceInternat*>(m);
    r.Ident = LireU32(d);
    r.Motif = NumeroDepuisIdentLu(MotifsInternat_, LireU32(d + 8));
    r.Eleve = NumeroDepuisIdentLu(ElevesInternat_, LireU32(d + 4));
    r.Date = LireDouble(d + 16);
    return true;
}

void CoderAbsenceInternat(const void* m, uint8_t* d, const DescriptionTable&) {
    const auto& r = *static_cast<const AbsenceInternat*>(m);
    std::memset(d, 0, kTailleAbsenceInternat);
    EcrireU32(r.Ident, d);
    EcrireU32(IdentPourDisque(ElevesInternat_, r.Eleve), d + 4);
    EcrireU32(IdentPourDisque(MotifsInternat_, r.Motif), d + 8);
    EcrireDouble(r.Date, d + 16);
}

// The key parts are the addresses of fields in the current record, which is why a search fills
// those fields first. With the pupil before the date, one pupil's absences follow each other in
// date order, as AbsencesInternatDeLEleve needs.
void DefinirIndexAbsenceInternat(TTableStockage* t) {
    const auto& b = EnregistrementCourant<AbsenceInternat>(t);
    StockageDefinirIndex(t, kIndexEleveDateInternat, 2, true);
    StockageDefinirPartieCle(t, kIndexEleveDateInternat, 1, &b.Eleve, 4, ComparerCardinal);
    StockageDefinirPartieCle(t, kIndexEleveDateInternat, 2, &b.Date, 8, ComparerReels);
}

void DeclarerAbsenceInternat(int32_t indexRegistre) {
    // Without this reset the new verifier would be built while the former one still exists.
    VerificateurInternat_.reset();
    VerificateurInternat_ = std::make_unique<TVerificateurAbsenceInternat>(indexRegistre);
}

uint32_t EleveCourantInternat() {
    TTableStockage* e = UniteEleves().Table();
    return e ? StockageNumeroRecordCourant(e) : 0;
}

} // namespace

bool TVerificateurAbsenceInternat::VerifierArticle(TErreur*& erreur) {
    // A copy, since the values are still needed for the message while other tables are read.
    const AbsenceInternat r = C_Internat();
    if (EleveExiste(r.Eleve)) return true;
    const auto eleve = LireEnregistrement<Eleve>(r.Eleve);
    const std::string nom = eleve ? eleve->Nom.Texte() + " " + eleve->Prenom.Texte() : std::string(" ");
    if (!erreur) erreur = new TErreur("V\xE9rification AbsenceInternat : Perte r\xE9" "f\xE9rence \xE9l\xE8ve");
    (new TErreur("Ident = " + std::to_string(r.Ident) + ";" + "El\xE8ve = " + nom + ";" + "Heure d\xE9" "but = " +
                 DateEnTexteCourt(r.Date) + ";"))
        ->RattacherA(erreur);
    // the order's own step, inside the walk's bracket
    SupprimerCourantJournalise(*UniteInternat_);
    return false;
}

DescriptionTable DescriptionAbsencesInternat() {
    DescriptionTable d;
    DecrireEnregistrement<AbsenceInternat>(d);
    d.Tag = ".ABI";
    d.NumeroTable = kNumeroTableAbsenceInternat;
    d.EmplacementCompteur = kEmplacementCompteurAbsenceInternat;
    d.TailleDisque = kTailleAbsenceInternat;
    d.Dispositions = {{{0, 0, 0, 0}, kTailleAbsenceInternat, DecoderAbsenceInternat}};
    d.Coder = CoderAbsenceInternat;
    d.NombreIndex = 3;
    d.DefinirIndex = DefinirIndexAbsenceInternat;
    d.IndexCleFichier = kIndexCleInternat;
    d.ApresDeclaration = DeclarerAbsenceInternat;
    // another base's boarding absences never come over in a merge
    d.FusionEnTransfert = false;
    return d;
}

TVL_DEFINIR_UNITE(AbsenceInternat, AbsencesInternat, AbsenceInternatCourante, *UniteInternat_)

uint32_t AbsenceInternatIdentDe(uint32_t numero) {
    const auto r = T_Internat() ? LireEnregistrement<AbsenceInternat>(numero) : std::nullopt;
    return r ? r->Ident : 0;
}

uint32_t AbsenceInternatNumeroCourant() { return T_Internat() ? StockageNumeroRecordCourant(T_Internat()) : 0; }

// The pupil and date already in the current record's fields are overwritten before the search, so
// pending edits there are lost.
bool AbsencesInternatTrouverEleveDate(uint32_t eleve, double date) {
    if (!T_Internat()) return false;
    C_Internat().Eleve = eleve;
    C_Internat().Date = date;
    return UniteInternat_->Chercher(kIndexEleveDateInternat);
}

std::vector<uint32_t> AbsencesInternatDeLEleve(uint32_t eleve) {
    std::vector<uint32_t> v;
    if (!T_Internat() || eleve == 0) return v;
    TPositionSauvee position(T_Internat());
    C_Internat().Eleve = eleve;
    // Lower than any real date, so the search stops at the pupil's earliest absence; the loop then
    // ends at the first record of another pupil.
    C_Internat().Date = -1e300;
    StockageChercherCle(T_Internat(), kIndexEleveDateInternat);
    for (bool ok = StockageStatut > 0; ok && C_Internat().Eleve == eleve; ok = StockageAllerAuSuivant(T_Internat(), kIndexEleveDateInternat))
        v.push_back(StockageNumeroRecordCourant(T_Internat()));
    return v;
}

int EleveParcourirAbsencesInternat(RappelAbsencesInternat rappel, void* donnees) {
    const std::vector<uint32_t> liste = AbsencesInternatDeLEleve(EleveCourantInternat());
    TPositionSauvee position(T_Internat());
    for (uint32_t n : liste) {
        // The list was taken before the first call, so an absence the callback has deleted
        // meanwhile is passed over here.
        if (!StockageAllerAuRecord(T_Internat(), n)) continue;
        if (const int r = rappel(donnees)) return r;
    }
    return 0;
}

uint32_t EleveCompterAbsencesInternat(double debut, double fin) {
    uint32_t n = 0;
    for (uint32_t a : AbsencesInternatDeLEleve(EleveCourantInternat())) {
        const auto r = LireEnregistrement<AbsenceInternat>(a);
        // Dates are whole days: from 45000 to 45000.5, the absence dated 45000 counts and the one
        // dated 45001 does not.
        if (r && r->Date >= debut && r->Date <= fin) ++n;
    }
    return n;
}

void AbsencesInternatBornes(double& premiere, double& derniere) {
    // The starting values are reversed on purpose for the minimum and maximum: an empty table
    // leaves premiere above derniere, which a caller can test.
    premiere = 9223372036854775808.0;
    derniere = 0;
    ParcourirNumeros(T_Internat(), [&] {
        premiere = std::min(premiere, C_Internat().Date);
        derniere = std::max(derniere, C_Internat().Date);
        return false;
    });
}

bool DatesAbsenceInternatCourant(double& debut, double& fin) {
    // Both outputs are left untouched on False. Otherwise they are equal, an absence covering a
    // single day.
    if (AbsenceInternatNumeroCourant() == 0) return false;
    debut = fin = C_Internat().Date;
    return true;
}

void InitialiserAbsencesInternat() {
    ConstruireUnite(UniteInternat_, DescriptionAbsencesInternat());
    ElevesInternat_ = VoisineParTag(".ELE");
    MotifsInternat_ = VoisineParTag(".MOS");
}

void FinaliserAbsencesInternat() {
    // The verifier goes before the unit because its check reads and deletes through that unit.
    VerificateurInternat_.reset();
    UniteInternat_.reset();
}

} // namespace tvl
