#include "tables/TvlProfesseur.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "foundation/Codage.h"
#include "tables/BaseUtilisateurs.h"
#include "tables/TvlAutorisationsProf.h"
#include "tables/TvlCivilite.h"
#include "tables/TvlDiscipline.h"

namespace tvl {

namespace {

constexpr uint32_t kIndexNom = 2, kIndexExtrait = 3, kIndexNomSeul = 4, kIndexHistorique = 5, kIndexCleFichier = 6,
                   kIndexCourants = 7, kIndexInfos = 8;
constexpr uint32_t kTailleDisque = 92;

std::unique_ptr<TUniteTable> Unite;
TableVoisine Autorisations, Civilites, Infos, Disciplines;

// The 16 characters of a coded password stored without their length byte.
void LireMotDePasse(const uint8_t* d, Professeur& r) {
    r.MotDePasse.Affecter(std::string(reinterpret_cast<const char*>(d), 16));
}
void EcrireMotDePasse(const Professeur& r, uint8_t* d) {
    std::memset(d, 0, 16);
    std::memcpy(d, r.MotDePasse.Caracteres, std::min<size_t>(r.MotDePasse.Longueur, 16));
}

// The places of the fields of one layout; -1 where it has none.
struct Disposition {
    int Profil, Extrait, Nom, TailleNom, Prenom, Civilite, Generation, MotDePasse, ParProfesseur, Historique, Infos,
        Discipline;
};

void Decoder(const uint8_t* d, Professeur& r, const Disposition& p) {
    r.Ident = LireU32(d);
    r.Autorisation = p.Profil >= 0 ? NumeroDepuisIdentLu(Autorisations, LireU32(d + p.Profil)) : 0;
    if (p.Extrait >= 0) r.Extrait = d[p.Extrait];
    if (p.TailleNom == 30) {
        r.Nom.Lire(d + p.Nom);
    } else {
        ShortString<16> court;
        court.Lire(d + p.Nom);
        r.Nom.Affecter(court.Texte());
    }
    r.Prenom.Lire(d + p.Prenom);
    r.Civilite = NumeroDepuisIdentLu(Civilites, LireU32(d + p.Civilite));
    r.NumeroGeneration = LireU32(d + p.Generation);
    LireMotDePasse(d + p.MotDePasse, r);
    r.MotDePasseParProfesseur = p.ParProfesseur >= 0 ? d[p.ParProfesseur] : 0;
    r.Historique = p.Historique >= 0 ? d[p.Historique] : 0;
    r.InfosProfesseur = p.Infos >= 0 ? NumeroDepuisIdentLu(Infos, LireU32(d + p.Infos)) : 0;
    r.Discipline = p.Discipline >= 0 ? NumeroDepuisIdentLu(Disciplines, LireU32(d + p.Discipline)) : 0;
}

template <const Disposition& P>
bool DecoderBase(const uint8_t* d, void* m, const DescriptionTable&) {
    Decoder(d, *static_cast<Professeur*>(m), P);
    return true;
}

// A record of the per-table file: no extraction mark there; a creation arrives extracted.
template <const Disposition& P>
bool DecoderTable(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<Professeur*>(m);
    const uint8_t extrait = r.Extrait;
    Decoder(d, r, P);
    r.Extrait = OperationDecodee == 0 ? 1 : extrait;
    return true;
}

// Single-file base.
constexpr Disposition kBase9{4, 8, 9, 30, 40, 60, 64, 68, 84, 85, 88, -1};
constexpr Disposition kBaseAvant3{-1, 4, 5, 16, 22, 40, 44, 48, -1, -1, -1, -1};
constexpr Disposition kBaseAvant4{-1, 8, 9, 30, 40, 60, 64, 68, -1, -1, -1, -1};
constexpr Disposition kBaseAvant5{-1, 8, 9, 30, 40, 60, 64, 68, -1, 84, -1, -1};
constexpr Disposition kBaseAvant6{8, 12, 13, 30, 44, 64, 68, 72, -1, 88, -1, -1};
constexpr Disposition kBaseAvant9{8, 12, 13, 30, 44, 64, 68, 72, -1, 89, -1, -1}; // the 192- and 96-byte layouts
// Per-table file.
constexpr Disposition kTable9{4, -1, 8, 30, 39, 56, 60, 64, 80, 81, 84, 88};
constexpr Disposition kTableAvant600{8, -1, 12, 30, 43, 60, 64, 68, -1, 84, -1, -1};
constexpr Disposition kTableAvant700{8, -1, 12, 30, 43, 60, 64, 68, 84, 85, -1, -1}; // 188 and 192 bytes
constexpr Disposition kTableAvant900{8, -1, 12, 30, 43, 60, 64, 68, 84, 85, 88, -1};

// Before 6.0.0 the password was always the teacher's own.
bool DecoderTableAvant600(const uint8_t* d, void* m, const DescriptionTable& description) {
    DecoderTable<kTableAvant600>(d, m, description);
    static_cast<Professeur*>(m)->MotDePasseParProfesseur = 1;
    return true;
}

void CoderTable(const void* m, uint8_t* d, const DescriptionTable&) {
    const auto& r = *static_cast<const Professeur*>(m);
    EcrireU32(r.Ident, d);
    EcrireU32(IdentPourDisque(Autorisations, r.Autorisation), d + 4);
    r.Nom.Ecrire(d + 8);
    r.Prenom.Ecrire(d + 39);
    EcrireU32(IdentPourDisque(Civilites, r.Civilite), d + 56);
    EcrireU32(r.NumeroGeneration, d + 60);
    EcrireMotDePasse(r, d + 64);
    d[80] = r.MotDePasseParProfesseur;
    d[81] = r.Historique;
    EcrireU32(IdentPourDisque(Infos, r.InfosProfesseur), d + 84);
    EcrireU32(IdentPourDisque(Disciplines, r.Discipline), d + 88);
}

// The single-file base has no discipline.
void CoderBase(const void* m, uint8_t* d, const DescriptionTable&) {
    const auto& r = *static_cast<const Professeur*>(m);
    EcrireU32(r.Ident, d);
    EcrireU32(IdentPourDisque(Autorisations, r.Autorisation), d + 4);
    d[8] = r.Extrait;
    r.Nom.Ecrire(d + 9);
    r.Prenom.Ecrire(d + 40);
    EcrireU32(IdentPourDisque(Civilites, r.Civilite), d + 60);
    EcrireU32(r.NumeroGeneration, d + 64);
    EcrireMotDePasse(r, d + 68);
    d[84] = r.MotDePasseParProfesseur;
    d[85] = r.Historique;
    EcrireU32(IdentPourDisque(Infos, r.InfosProfesseur), d + 88);
}

void Initialiser(void* m) {
    auto& r = *static_cast<Professeur*>(m);
    r.Extrait = 1;
    r.Autorisation = 1;
    r.MotDePasse.Affecter(TMotDePasse::Codage.Coder(MotDePasseParDefaut(), "").substr(0, 16));
}

void DefinirIndex(TTableStockage* t) {
    const auto& b = EnregistrementCourant<Professeur>(t);
    StockageDefinirIndex(t, kIndexNom, 2, true);
    StockageDefinirPartieCle(t, kIndexNom, 1, &b.Nom, sizeof b.Nom, ComparerChaineCourte);
    StockageDefinirPartieCle(t, kIndexNom, 2, &b.Prenom, sizeof b.Prenom, ComparerChaineCourte);
    StockageDefinirIndex(t, kIndexExtrait, 3, false);
    StockageDefinirPartieCle(t, kIndexExtrait, 1, &b.Extrait, 1, ComparerOctetInverse);
    StockageDefinirPartieCle(t, kIndexExtrait, 2, &b.Nom, sizeof b.Nom, ComparerChaineCourte);
    StockageDefinirPartieCle(t, kIndexExtrait, 3, &b.Prenom, sizeof b.Prenom, ComparerChaineCourte);
    StockageDefinirIndex(t, kIndexNomSeul, 1, false);
    StockageDefinirPartieCle(t, kIndexNomSeul, 1, &b.Nom, sizeof b.Nom, ComparerChaineCourte);
    StockageDefinirIndex(t, kIndexHistorique, 1, false);
    StockageDefinirPartieCle(t, kIndexHistorique, 1, &b.Historique, 1, ComparerOctetInverse);
    StockageDefinirIndex(t, kIndexCourants, 3, false);
    StockageDefinirPartieCle(t, kIndexCourants, 1, &b.Historique, 1, ComparerOctet);
    StockageDefinirPartieCle(t, kIndexCourants, 2, &b.Nom, sizeof b.Nom, ComparerChaineCourte);
    StockageDefinirPartieCle(t, kIndexCourants, 3, &b.Prenom, sizeof b.Prenom, ComparerChaineCourte);
    StockageDefinirIndex(t, kIndexInfos, 1, false);
    StockageDefinirPartieCle(t, kIndexInfos, 1, &b.InfosProfesseur, 4, ComparerCardinal);
}

} // namespace

DescriptionTable DescriptionProfesseurs() {
    DescriptionTable d;
    DecrireEnregistrement<Professeur>(d);
    d.Tag = ".PRO";
    d.NumeroTable = 11;
    d.EmplacementCompteur = 9;
    d.OctetCommande = 0x12;
    d.TailleDisque = kTailleDisque;
    d.Dispositions = {{{0, 0, 0, 0}, 88, DecoderTableAvant600},
                      {{6, 0, 0, 0}, 188, DecoderTable<kTableAvant700>},
                      {{6, 0, 1, 0}, 192, DecoderTable<kTableAvant700>},
                      {{7, 0, 0, 0}, 92, DecoderTable<kTableAvant900>},
                      {{9, 0, 0, 0}, kTailleDisque, DecoderTable<kTable9>}};
    d.Coder = CoderTable;
    d.DispositionsBase = {{{0, 0, 0, 0}, 64, DecoderBase<kBaseAvant3>},
                          {{3, 0, 0, 0}, 84, DecoderBase<kBaseAvant4>},
                          {{4, 0, 0, 0}, 88, DecoderBase<kBaseAvant5>},
                          {{5, 0, 0, 0}, 92, DecoderBase<kBaseAvant6>},
                          {{6, 0, 0, 0}, 192, DecoderBase<kBaseAvant9>},
                          {{7, 0, 0, 0}, 96, DecoderBase<kBaseAvant9>},
                          {{9, 0, 0, 0}, kTailleDisque, DecoderBase<kBase9>}};
    d.CoderBase = CoderBase;
    d.TailleBase = kTailleDisque;
    d.InitialiserChamps = Initialiser;
    d.NombreIndex = 8;
    d.DefinirIndex = DefinirIndex;
    d.IndexNom = kIndexNom;
    d.IndexCleFichier = kIndexCleFichier;
    return d;
}

TUniteTable& UniteProfesseurs() { return *Unite; }
Professeur& ProfesseurCourant() { return Courant<Professeur>(*Unite); }
void ProfesseursInitialiserEnregistrement(Professeur& r) { Unite->InitialiserEnregistrement(&r); }
TVL_DEFINIR_FAMILLE(Professeurs, *Unite)

void InitialiserProfesseurs() {
    Unite = std::make_unique<TUniteTable>(DescriptionProfesseurs());
    Unite->Initialiser();
    Autorisations = VoisineDeUnite(UniteAutorisationsProf);
    Civilites = VoisineDeUnite(UniteCivilites);
    Infos = VoisineAbsente(".IFP");
    Disciplines = VoisineDeUnite(UniteDisciplines);
}

void FinaliserProfesseurs() { Unite.reset(); }

} // namespace tvl
