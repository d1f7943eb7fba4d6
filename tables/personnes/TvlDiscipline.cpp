#include "tables/personnes/TvlDiscipline.h"

#include <memory>

#include "foundation/Erreurs.h"
#include "objectdb/TableauIndices.h"
#include "recordstore/ConversionsStockage.h"
#include "tables/CatalogueTables.h"
#include "tables/OrdresTables.h"
#include "tables/personnes/TvlOrdresDiscipline.h"

namespace tvl {

ProfesseursPourDisciplines ProfesseursDisciplines;

TVL_DEFINIR_CLASSE(TVerificateurDiscipline, TVerificateurNetQa)

bool TVerificateurDiscipline::VerifierArticle(TErreur*& erreur) {
    erreur = nullptr;
    return true;
}

namespace {

constexpr uint32_t kIndexLibelle = 2, kIndexCleFichier = 3, kIndexCode = 4;
constexpr uint32_t kTailleDisque = 32;

bool Decoder(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<Discipline*>(m);
    r.Ident = LireU32(d);
    r.Code.Lire(d + 4);
    r.Libelle.Lire(d + 13);
    return true;
}

void Coder(const void* m, uint8_t* d, const DescriptionTable&) {
    const auto& r = *static_cast<const Discipline*>(m);
    EcrireU32(r.Ident, d);
    r.Code.Ecrire(d + 4);
    r.Libelle.Ecrire(d + 13);
}

void DefinirIndex(TTableStockage* t) {
    const auto& b = EnregistrementCourant<Discipline>(t);
    StockageDefinirIndex(t, kIndexLibelle, 2, false);
    StockageDefinirPartieCle(t, kIndexLibelle, 1, &b.Libelle, sizeof b.Libelle, ComparerChaineCourte);
    StockageDefinirPartieCle(t, kIndexLibelle, 2, &b.Code, sizeof b.Code, ComparerChaineCourte);
    StockageDefinirIndex(t, kIndexCode, 1, true);
    StockageDefinirPartieCle(t, kIndexCode, 1, &b.Code, sizeof b.Code, ComparerChaineCourte);
}

std::unique_ptr<TUniteTable> Unite;
std::unique_ptr<TVerificateurDiscipline> Verificateur;

void Declarer(int32_t indexRegistre) {
    Verificateur.reset();
    Verificateur = std::make_unique<TVerificateurDiscipline>(indexRegistre);
}

TTableStockage* Table() { return Unite->Table(); }
Discipline& C() { return DisciplineCourante(); }

// Saves the cursor on the store's stack for the life of the object.
struct PositionDisciplines {
    PositionDisciplines() { DisciplinesSauverPosition(); }
    ~PositionDisciplines() { DisciplinesRestaurerPosition(); }
};

void Formater(const std::string& separateur, std::string& texte) {
    const std::string code = C().Code.Texte(), libelle = C().Libelle.Texte();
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
    d.TailleDisque = kTailleDisque;
    d.Dispositions = {{{0, 0, 0, 0}, kTailleDisque, Decoder}};
    d.Coder = Coder;
    d.NombreIndex = 4;
    d.DefinirIndex = DefinirIndex;
    d.IndexNom = kIndexCode;
    d.IndexCleFichier = kIndexCleFichier;
    // A merge brings no disciplines.
    d.FusionEnTransfert = false;
    d.ApresDeclaration = Declarer;
    return d;
}

TUniteTable& UniteDisciplines() { return *Unite; }
Discipline& DisciplineCourante() { return Courant<Discipline>(*Unite); }
void DisciplinesInitialiserEnregistrement(Discipline& r) { Unite->InitialiserEnregistrement(&r); }
TVerificateurDiscipline* VerificateurDisciplines() { return Verificateur.get(); }

void DisciplinesLibererTable() { Unite->LibererTable(); }
void DisciplinesDefinirTable() { Unite->DefinirTable(); }
void DisciplinesSauverPosition() {
    if (Table()) StockageSauverPosition(Table());
}
void DisciplinesRestaurerPosition() {
    if (Table()) StockageRestaurerPosition(Table());
}
bool DisciplinesTrouverParCleFichier(uint32_t cle) { return Unite->TrouverParCleFichier(cle); }
void DisciplinesDeclarerTable() { Unite->DeclarerTable(); }
uint32_t DisciplinesCompter() { return Unite->Compter(); }
uint32_t DisciplinesTailleSurDisque(uint32_t nombre) { return Unite->TailleSurDisque(nombre); }
void DisciplinesCharger(FluxBase& flux, uint32_t nombre) { Unite->Charger(flux, nombre); }
void DisciplinesEnregistrer(FluxBase& flux, const std::vector<uint32_t>* idents) { Unite->Enregistrer(flux, idents); }
void DisciplinesAjusterDernierIdent() { Unite->AjusterDernierIdent(); }
bool DisciplinesTrouverParIdent(uint32_t ident) { return Unite->TrouverParIdent(ident); }
bool DisciplinesConvertirDepuisDisque(const void* disque, void* memoire, uint32_t cle, uint8_t mode) {
    return Unite->ConvertirDepuisDisque(disque, memoire, cle, mode);
}
bool DisciplinesConvertirVersDisque(const void* memoire, void* disque, uint32_t cle, uint8_t mode) {
    return Unite->ConvertirVersDisque(memoire, disque, cle, mode);
}
bool DisciplinesApresChargementFichiers(bool* suspendu) { return Unite->ApresChargementFichiers(suspendu); }

bool CreerDiscipline(const std::string& code, const std::string& libelle) {
    ShortString<8> c;
    c.Affecter(code);
    ShortString<15> l;
    l.Affecter(libelle);
    auto ordre = std::make_unique<TOrdreCreerDiscipline>(c.Texte(), l.Texte());
    std::unique_ptr<TErreur> erreur(ordre->Traiter(nullptr));
    if (erreur) return false;
    DisciplinesTrouverParIdent(ordre->IdentDiscipline());
    return true;
}

bool ModifierCodeDiscipline(const std::string& code) {
    ShortString<8> c;
    c.Affecter(code);
    return OrdreReussi(new TOrdreModifierCodeDiscipline(C().Ident, c.Texte()));
}

bool ModifierLibelleDiscipline(const std::string& libelle) {
    ShortString<15> l;
    l.Affecter(libelle);
    return OrdreReussi(new TOrdreModifierLibelleDiscipline(C().Ident, l.Texte()));
}

bool SupprimerDisciplineCourante() { return !OrdreReussi(new TOrdreSupprimerDiscipline(C().Ident)); }

bool SupprimerDisciplines(const TTableauIndices& liste) {
    if (liste.NombreElements() == 0) return true;
    std::unique_ptr<TTableauIndices> idents = ConvertirNumerosEnIdents(&liste, Table());
    PositionDisciplines position;
    return OrdreReussi(new TOrdreSupprimerTableauDiscipline(idents.release()));
}

void SupprimerDisciplinesInutilisees() {
    TTableauIndices inutilisees;
    {
        PositionDisciplines position;
        for (bool ok = StockageAllerAuPremier(Table(), 1); ok; ok = StockageAllerAuSuivant(Table(), 1))
            if (!DisciplineCouranteEstUtilisee()) inutilisees.AjouterEnFin(StockageNumeroRecordCourant(Table()));
    }
    SupprimerDisciplines(inutilisees);
}

bool DisciplineCouranteEstUtilisee() {
    return ReferenceTenue(ProfesseursDisciplines.Professeurs, ".PRO", StockageNumeroRecordCourant(Table()));
}

bool DisciplinesChercherParCode(const std::string& code) {
    C().Code.Affecter(code);
    return Unite->Chercher(kIndexCode);
}

uint32_t IdentDisciplineDeCode(const std::string& code) {
    PositionDisciplines position;
    return DisciplinesChercherParCode(code) ? C().Ident : 0;
}

uint32_t DisciplineDIdent(uint32_t ident) {
    if (!Table()) return 0;
    PositionDisciplines position;
    return DisciplinesTrouverParIdent(ident) ? StockageNumeroRecordCourant(Table()) : 0;
}

uint32_t LireIdentDiscipline(uint32_t discipline) {
    uint32_t ident = 0;
    SurEnregistrement(*Unite, discipline, [&] { ident = C().Ident; });
    return ident;
}

bool DisciplineExiste(uint32_t discipline) { return EnregistrementExiste(*Unite, discipline); }

void LireCodeDisciplineCourante(std::string& texte) { texte = C().Code.Texte(); }

void LireLibelleDisciplineCourante(std::string& texte) {
    texte = C().Libelle.Texte();
    if (texte.empty()) texte = C().Code.Texte();
}

void LibelleDiscipline(uint32_t discipline, std::string& texte) {
    texte.clear();
    SurEnregistrement(*Unite, discipline, [&] { LireLibelleDisciplineCourante(texte); });
}

void FormaterDisciplineCourante(const std::string& separateur, std::string& texte) { Formater(separateur, texte); }

void FormaterDiscipline(uint32_t discipline, const std::string& separateur, std::string& texte) {
    texte.clear();
    SurEnregistrement(*Unite, discipline, [&] { Formater(separateur, texte); });
}

bool DisciplinesParcourir(RappelDiscipline rappel, void* donnees) { return ParcourirIndex(*Unite, 0, rappel, donnees); }

void InitialiserDisciplines() {
    Unite = std::make_unique<TUniteTable>(DescriptionDisciplines());
    Unite->Initialiser();
    InscrireUniteTable(".DSP", *Unite);
}

void FinaliserDisciplines() {
    ProfesseursDisciplines = {};
    Verificateur.reset();
    Unite.reset();
}

} // namespace tvl
