/*
 * Keeps the table of disciplines through one generic unit and turns changes into orders. The
 * reading functions work on the store's current record; IdentDisciplineDeCode and DisciplineDIdent
 * save the cursor around their search, while DisciplinesChercherParCode leaves it moved.
 * Creations, edits and deletions build an order that carries idents and texts already cut to size,
 * then report on the error it brings back. InitialiserDisciplines builds the unit and registers it
 * under its tag before the other calls, and the verifier is rebuilt when the table is declared.
 */
#include "tables/personnes/TvlDiscipline.h"

#include <memory>

#include "foundation/Erreurs.h"
#include "objectdb/TableauIndices.h"
#include "recordstore/ConversionsStockage.h"
#include "tables/CatalogueTables.h"
#include "tables/OrdresTables.h"
#include "tables/personnes/TvlOrdresDiscipline.h"

namespace tvl {


TVL_DEFINIR_CLASSE(TVerificateurDiscipline, TVerificateurNetQa)

bool TVerificateurDiscipline::VerifierArticle(TErreur*& erreur) {
    // The argument is a reference to the caller's pointer, so it is set to null rather than left
    // with an old value.
    erreur = nullptr;
    return true;
}

namespace {

constexpr uint32_t kIndexLibelle_Discipline = 2, kIndexCleFichierDiscipline = 3, kIndexCodeDiscipline = 4;
constexpr uint32_t kTailleDisqueDiscipline = 32;

// The code takes 9 bytes at 4 and the label 16 at 13, so the data end at byte 28 of the 32.
// CleFichier is not on disk and is left as it was.
bool DecoderDiscipline(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<Discipline*>(m);
    r.Ident = LireU32(d);
    r.Code.Lire(d + 4);
    r.Libelle.Lire(d + 13);
    return true;
}

void CoderDiscipline(const void* m, uint8_t* d, const DescriptionTable&) {
    const auto& r = *static_cast<const Discipline*>(m);
    EcrireU32(r.Ident, d);
    r.Code.Ecrire(d + 4);
    r.Libelle.Ecrire(d + 13);
}

void DefinirIndexDiscipline(TTableStockage* t) {
    const auto& b = EnregistrementCourant<Discipline>(t);
    // Two disciplines can share a label, so the code is the second key part and puts equal labels
    // in a fixed order.
    StockageDefinirIndex(t, kIndexLibelle_Discipline, 2, false);
    StockageDefinirPartieCle(t, kIndexLibelle_Discipline, 1, &b.Libelle, sizeof b.Libelle, ComparerChaineCourte);
    StockageDefinirPartieCle(t, kIndexLibelle_Discipline, 2, &b.Code, sizeof b.Code, ComparerChaineCourte);
    StockageDefinirIndex(t, kIndexCodeDiscipline, 1, true);
    StockageDefinirPartieCle(t, kIndexCodeDiscipline, 1, &b.Code, sizeof b.Code, ComparerChaineCourte);
}

std::unique_ptr<TUniteTable> UniteDiscipline;
std::unique_ptr<TVerificateurDiscipline> VerificateurDiscipline;

void DeclarerDiscipline(int32_t indexRegistre) {
    // The old verifier is destroyed before its successor is built, so two are never alive at once.
    // A pointer obtained earlier from VerificateurDisciplines is no longer valid after this.
    VerificateurDiscipline.reset();
    VerificateurDiscipline = std::make_unique<TVerificateurDiscipline>(indexRegistre);
}

TTableStockage* TableDiscipline() { return UniteDiscipline->Table(); }
Discipline& C_Discipline() { return DisciplineCourante(); }

// Saves the cursor on the store's stack for the life of the object.
struct PositionDisciplines {
    // Saving and restoring must stay paired on the stack, which the destructor ensures on each way
    // out of a function. Both do nothing when there is no table.
    PositionDisciplines() { DisciplinesSauverPosition(); }
    ~PositionDisciplines() { DisciplinesRestaurerPosition(); }
};

void Formater(const std::string& separateur, std::string& texte) {
    // With the separator " - ", the code MA and the label Maths give "MA - Maths". When one text
    // is empty the other stands alone without the separator, and two empty texts give an empty
    // result.
    const std::string code = C_Discipline().Code.Texte(), libelle = C_Discipline().Libelle.Texte();
    if (libelle.empty()) texte = code;
    else if (code.empty()) texte = libelle;
    else texte = code + separateur + libelle;
}

} // namespace

DescriptionTable DescriptionDisciplines() {
    DescriptionTable d;
    DecrireEnregistrement<Discipline>(d);
    d.Tag = ".DSP";
    d.NumeroTable = 8;
    d.EmplacementCompteur = 6;
    d.TailleDisque = kTailleDisqueDiscipline;
    d.Dispositions = {{{0, 0, 0, 0}, kTailleDisqueDiscipline, DecoderDiscipline}};
    d.Coder = CoderDiscipline;
    d.NombreIndex = 4;
    d.DefinirIndex = DefinirIndexDiscipline;
    d.IndexNom = kIndexCodeDiscipline;
    d.IndexCleFichier = kIndexCleFichierDiscipline;
    // A merge brings no disciplines.
    d.FusionEnTransfert = false;
    d.ApresDeclaration = DeclarerDiscipline;
    return d;
}

TUniteTable& UniteDisciplines() { return *UniteDiscipline; }
Discipline& DisciplineCourante() { return Courant<Discipline>(*UniteDiscipline); }
void DisciplinesInitialiserEnregistrement(Discipline& r) { UniteDiscipline->InitialiserEnregistrement(&r); }
TVerificateurDiscipline* VerificateurDisciplines() { return VerificateurDiscipline.get(); }

void DisciplinesLibererTable() { UniteDiscipline->LibererTable(); }
void DisciplinesDefinirTable() { UniteDiscipline->DefinirTable(); }
void DisciplinesSauverPosition() {
    if (TableDiscipline()) StockageSauverPosition(TableDiscipline());
}
void DisciplinesRestaurerPosition() {
    if (TableDiscipline()) StockageRestaurerPosition(TableDiscipline());
}
bool DisciplinesTrouverParCleFichier(uint32_t cle) { return UniteDiscipline->TrouverParCleFichier(cle); }
void DisciplinesDeclarerTable() { UniteDiscipline->DeclarerTable(); }
uint32_t DisciplinesCompter() { return UniteDiscipline->Compter(); }
uint32_t DisciplinesTailleSurDisque(uint32_t nombre) { return UniteDiscipline->TailleSurDisque(nombre); }
void DisciplinesCharger(FluxBase& flux, uint32_t nombre) { UniteDiscipline->Charger(flux, nombre); }
void DisciplinesEnregistrer(FluxBase& flux, const std::vector<uint32_t>* idents) { UniteDiscipline->Enregistrer(flux, idents); }
void DisciplinesAjusterDernierIdent() { UniteDiscipline->AjusterDernierIdent(); }
bool DisciplinesTrouverParIdent(uint32_t ident) { return UniteDiscipline->TrouverParIdent(ident); }
bool DisciplinesConvertirDepuisDisque(const void* disque, void* memoire, uint32_t cle, uint8_t mode) {
    return UniteDiscipline->ConvertirDepuisDisque(disque, memoire, cle, mode);
}
bool DisciplinesConvertirVersDisque(const void* memoire, void* disque, uint32_t cle, uint8_t mode) {
    return UniteDiscipline->ConvertirVersDisque(memoire, disque, cle, mode);
}
bool DisciplinesApresChargementFichiers(bool* suspendu) { return UniteDiscipline->ApresChargementFichiers(suspendu); }

bool CreerDiscipline(const std::string& code, const std::string& libelle) {
    // The texts are cut before they enter the order, so it carries what the record can hold: 8
    // characters of code and 15 of label.
    ShortString<8> c;
    c.Affecter(code);
    ShortString<15> l;
    l.Affecter(libelle);
    auto ordre = std::make_unique<TOrdreCreerDiscipline>(c.Texte(), l.Texte());
    // The error object belongs to this function, which frees it on return; null means success.
    std::unique_ptr<TErreur> erreur(ordre->Traiter(nullptr));
    if (erreur) return false;
    // Makes the new discipline current for the caller. The result of this search is not part of
    // the answer.
    DisciplinesTrouverParIdent(ordre->IdentDiscipline());
    return true;
}

bool ModifierCodeDiscipline(const std::string& code) {
    ShortString<8> c;
    c.Affecter(code);
    return OrdreReussi(new TOrdreModifierCodeDiscipline(C_Discipline().Ident, c.Texte()));
}

bool ModifierLibelleDiscipline(const std::string& libelle) {
    ShortString<15> l;
    l.Affecter(libelle);
    return OrdreReussi(new TOrdreModifierLibelleDiscipline(C_Discipline().Ident, l.Texte()));
}

bool SupprimerDisciplineCourante() { return !OrdreReussi(new TOrdreSupprimerDiscipline(C_Discipline().Ident)); }

bool SupprimerDisciplines(const TTableauIndices& liste) {
    if (liste.NombreElements() == 0) return true;
    // Record numbers become idents because the order may be carried out on another station.
    // release() gives the list up to the order, so it is no longer freed here.
    std::unique_ptr<TTableauIndices> idents = ConvertirNumerosEnIdents(&liste, TableDiscipline());
    PositionDisciplines position;
    return OrdreReussi(new TOrdreSupprimerTableauDiscipline(idents.release()));
}

void SupprimerDisciplinesInutilisees() {
    // Candidates are gathered first and deleted afterwards, so the walk does not cross records
    // removed under it. The inner block puts the cursor back before the deletion, which saves its
    // own position.
    TTableauIndices inutilisees;
    {
        PositionDisciplines position;
        for (bool ok = StockageAllerAuPremier(TableDiscipline(), 1); ok; ok = StockageAllerAuSuivant(TableDiscipline(), 1))
            if (!DisciplineCouranteEstUtilisee()) inutilisees.AjouterEnFin(StockageNumeroRecordCourant(TableDiscipline()));
    }
    SupprimerDisciplines(inutilisees);
}

bool DisciplineCouranteEstUtilisee() {
    return ReferenceTenueParEvenements(".DSP", kDisciplineProfesseurs, ".PRO", StockageNumeroRecordCourant(TableDiscipline()));
}

bool DisciplinesChercherParCode(const std::string& code) {
    // The code is cut to 8 characters and written over the current record's buffer as the search
    // key. IdentDisciplineDeCode wraps this call in a saved position for callers that must keep
    // their place.
    C_Discipline().Code.Affecter(code);
    return UniteDiscipline->Chercher(kIndexCodeDiscipline);
}

uint32_t IdentDisciplineDeCode(const std::string& code) {
    PositionDisciplines position;
    return DisciplinesChercherParCode(code) ? C_Discipline().Ident : 0;
}

uint32_t DisciplineDIdent(uint32_t ident) {
    // The test comes before the search, which needs a table. The answer is a record number, the
    // opposite of LireIdentDiscipline; 0 covers both a missing table and an unknown ident.
    if (!TableDiscipline()) return 0;
    PositionDisciplines position;
    return DisciplinesTrouverParIdent(ident) ? StockageNumeroRecordCourant(TableDiscipline()) : 0;
}

uint32_t LireIdentDiscipline(uint32_t discipline) {
    uint32_t ident = 0;
    SurEnregistrement(*UniteDiscipline, discipline, [&] { ident = C_Discipline().Ident; });
    return ident;
}

bool DisciplineExiste(uint32_t discipline) { return EnregistrementExiste(*UniteDiscipline, discipline); }

void LireCodeDisciplineCourante(std::string& texte) { texte = C_Discipline().Code.Texte(); }

void LireLibelleDisciplineCourante(std::string& texte) {
    texte = C_Discipline().Libelle.Texte();
    if (texte.empty()) texte = C_Discipline().Code.Texte();
}

void LibelleDiscipline(uint32_t discipline, std::string& texte) {
    texte.clear();
    SurEnregistrement(*UniteDiscipline, discipline, [&] { LireLibelleDisciplineCourante(texte); });
}

void FormaterDisciplineCourante(const std::string& separateur, std::string& texte) { Formater(separateur, texte); }

void FormaterDiscipline(uint32_t discipline, const std::string& separateur, std::string& texte) {
    texte.clear();
    SurEnregistrement(*UniteDiscipline, discipline, [&] { Formater(separateur, texte); });
}

bool DisciplinesParcourir(RappelDiscipline rappel, void* donnees) { return ParcourirIndex(*UniteDiscipline, 0, rappel, donnees); }

void InitialiserDisciplines() {
    // Built, then initialised, then registered, so a unit found by its tag is ready for use.
    UniteDiscipline = std::make_unique<TUniteTable>(DescriptionDisciplines());
    UniteDiscipline->Initialiser();
    InscrireUniteTable(".DSP", *UniteDiscipline);
}

void FinaliserDisciplines() {
    VerificateurDiscipline.reset();
    UniteDiscipline.reset();
}

} // namespace tvl
