#include "tables/services/TvlMatieres.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "objectdb/Traduction.h"
#include "platform/windows/Collation.h"
#include "recordstore/Commandes.h"
#include "recordstore/ConsultationReseau.h"
#include "recordstore/NetQa.h"
#include "tables/CatalogueTables.h"
#include "tables/CreationsAnnoncees.h"
#include "tables/services/CrochetsServices.h"
#include "tables/PersonnesPourDonnees.h"
#include "tables/ResultatsPourDonnees.h"
#include "tables/services/ServicesParcours.h"
#include "tables/structure/TvlClasses.h"
#include "tables/services/TvlCorrespondanceMetaMatiere.h"
#include "tables/personnes/TvlRelationMatiereEleve.h"
#include "tables/services/TvlSousMatiere.h"

namespace tvl {

TableVoisine MetaMatieresMatieres;
MetaMatieresPourMatieres MetaMatieresCrochets;

namespace {

constexpr int kNumeroTable = 16;
constexpr int kNumeroAppariement = 61;
constexpr uint32_t kIndexLibelleCode = 2, kIndexCode = 3, kIndexMetaMatiere = 4, kIndexExtraite = 5, kIndexCle = 6;
constexpr int kOui = 6;
constexpr uint32_t kCouleurParDefaut = 0xFFFF;

std::unique_ptr<TUniteTable> Unite;

TTableStockage* Table() { return Unite->Table(); }
Matiere& M() { return MatiereCourante(); }
uint32_t Numero() { return StockageNumeroRecordCourant(Table()); }
bool AllerA(uint32_t matiere) { return matiere != 0 && Table() && StockageAllerAuRecord(Table(), matiere); }
std::string T(const char* cle) { return TraduireCle(cle); }

bool MetaMatiereValide(uint32_t m) { return m == 0 || MetaMatieresMatieres.Existe(m); }

// A text of the given capacity as it stands in a disk record (length byte first).
std::string LireTexte(const uint8_t* d, size_t capacite) {
    return std::string(reinterpret_cast<const char*>(d + 1), std::min<size_t>(d[0], capacite));
}

uint32_t Ref(const uint8_t* d) { return NumeroDepuisIdentLu(MetaMatieresMatieres, LireU32(d)); }

Matiere& Vider(void* m) {
    auto& r = *static_cast<Matiere*>(m);
    std::memset(&r, 0, sizeof r);
    return r;
}

// The single-file base, oldest first: before 1.0.1.0, 44 bytes (a 12-character label); 1.0.1.0,
// 52 bytes (20 characters); 2.0.0.0, 52 bytes (a 6-character code); 7.0.0.0, 64 bytes; 9.0.0.0,
// 128 bytes with the long label.
bool DecoderBase44(const uint8_t* d, void* m, const DescriptionTable&) {
    Matiere& r = Vider(m);
    r.Ident = LireU32(d);
    r.Code.Affecter(LireTexte(d + 4, 16));
    r.Libelle.Affecter(LireTexte(d + 21, 12));
    r.Extraite = 1;
    r.Reserve = LireU32(d + 36);
    r.MetaMatiere = Ref(d + 40);
    return true;
}
bool DecoderBase52Ancien(const uint8_t* d, void* m, const DescriptionTable&) {
    Matiere& r = Vider(m);
    r.Ident = LireU32(d);
    r.Code.Affecter(LireTexte(d + 4, 16));
    r.Libelle.Affecter(LireTexte(d + 21, 20));
    r.Extraite = d[42];
    r.Reserve = LireU32(d + 44);
    r.MetaMatiere = Ref(d + 48);
    return true;
}
bool DecoderBase52(const uint8_t* d, void* m, const DescriptionTable&) {
    Matiere& r = Vider(m);
    r.Ident = LireU32(d);
    r.Code.Affecter(LireTexte(d + 4, 6));
    r.Libelle.Affecter(LireTexte(d + 11, 30));
    r.Extraite = d[42];
    r.Reserve = LireU32(d + 44);
    r.MetaMatiere = Ref(d + 48);
    return true;
}
bool DecoderBase64(const uint8_t* d, void* m, const DescriptionTable&) {
    Matiere& r = Vider(m);
    r.Ident = LireU32(d);
    r.Code.Lire(d + 4);
    r.Libelle.Lire(d + 21);
    r.Extraite = d[52];
    r.Reserve = LireU32(d + 56);
    r.MetaMatiere = Ref(d + 60);
    return true;
}
bool DecoderBase128(const uint8_t* d, void* m, const DescriptionTable&) {
    Matiere& r = Vider(m);
    r.Ident = LireU32(d);
    r.Code.Lire(d + 4);
    r.Libelle.Lire(d + 21);
    r.LibelleLong.Lire(d + 52);
    r.Extraite = d[118];
    r.Reserve = LireU32(d + 120);
    r.MetaMatiere = Ref(d + 124);
    return true;
}

void CoderBase(const void* m, uint8_t* d, const DescriptionTable&) {
    const auto& r = *static_cast<const Matiere*>(m);
    EcrireU32(r.Ident, d);
    r.Code.Ecrire(d + 4);
    r.Libelle.Ecrire(d + 21);
    r.LibelleLong.Ecrire(d + 52);
    // A partial export marks every subject written as extracted (in the file only).
    d[118] = EnregistrementParListe ? 1 : r.Extraite;
    EcrireU32(r.Reserve, d + 120);
    EcrireU32(IdentPourDisque(MetaMatieresMatieres, r.MetaMatiere), d + 124);
}

// The per-table files: neither Extraite nor Reserve; a creation starts from the defaults.
Matiere& PreparerLecture(void* m) {
    auto& r = *static_cast<Matiere*>(m);
    if (OperationDecodee == kOperationCreation) {
        std::memset(&r, 0, sizeof r);
        r.Extraite = 1;
        r.Reserve = kReserveMatiere;
    }
    return r;
}
bool DecoderTable48(const uint8_t* d, void* m, const DescriptionTable&) {
    Matiere& r = PreparerLecture(m);
    r.Ident = LireU32(d);
    r.Code.Affecter(LireTexte(d + 4, 6));
    r.Libelle.Affecter(LireTexte(d + 11, 30));
    r.LibelleLong.Affecter("");
    r.MetaMatiere = Ref(d + 44);
    return true;
}
bool DecoderTable56(const uint8_t* d, void* m, const DescriptionTable&) {
    Matiere& r = PreparerLecture(m);
    r.Ident = LireU32(d);
    r.Code.Lire(d + 4);
    r.Libelle.Lire(d + 21);
    r.LibelleLong.Affecter("");
    r.MetaMatiere = Ref(d + 52);
    return true;
}
bool DecoderTable124(const uint8_t* d, void* m, const DescriptionTable&) {
    Matiere& r = PreparerLecture(m);
    r.Ident = LireU32(d);
    r.Code.Lire(d + 4);
    r.Libelle.Lire(d + 21);
    r.LibelleLong.Lire(d + 52);
    r.MetaMatiere = Ref(d + 120);
    return true;
}
void CoderTable(const void* m, uint8_t* d, const DescriptionTable&) {
    const auto& r = *static_cast<const Matiere*>(m);
    EcrireU32(r.Ident, d);
    r.Code.Ecrire(d + 4);
    r.Libelle.Ecrire(d + 21);
    r.LibelleLong.Ecrire(d + 52);
    EcrireU32(IdentPourDisque(MetaMatieresMatieres, r.MetaMatiere), d + 120);
}

void InitialiserChamps(void* m) {
    auto& r = *static_cast<Matiere*>(m);
    r.Extraite = 1;
    r.Reserve = kReserveMatiere;
}

void DefinirIndex(TTableStockage* t) {
    const auto& b = EnregistrementCourant<Matiere>(t);
    StockageDefinirIndex(t, kIndexLibelleCode, 2, true);
    StockageDefinirPartieCle(t, kIndexLibelleCode, 1, &b.Libelle, sizeof b.Libelle, ComparerChaineCourte);
    StockageDefinirPartieCle(t, kIndexLibelleCode, 2, &b.Code, sizeof b.Code, ComparerChaineCourte);
    StockageDefinirIndex(t, kIndexCode, 1, false);
    StockageDefinirPartieCle(t, kIndexCode, 1, &b.Code, sizeof b.Code, ComparerChaineCourte);
    StockageDefinirIndex(t, kIndexMetaMatiere, 1, false);
    StockageDefinirPartieCle(t, kIndexMetaMatiere, 1, &b.MetaMatiere, 4, ComparerCardinal);
    StockageDefinirIndex(t, kIndexExtraite, 3, false);
    StockageDefinirPartieCle(t, kIndexExtraite, 1, &b.Extraite, 1, ComparerOctetInverse);
    StockageDefinirPartieCle(t, kIndexExtraite, 2, &b.Code, sizeof b.Code, ComparerChaineCourte);
    StockageDefinirPartieCle(t, kIndexExtraite, 3, &b.Libelle, sizeof b.Libelle, ComparerChaineCourte);
}

// A record read from the single-file base: inserted; in a matching import paired with the subject
// of the same label and code; in a merge paired with the subject of its ident or its label and
// code, or created.
void InsererLu(void* m, uint32_t identFichier) {
    Matiere r = *static_cast<Matiere*>(m);
    if (EstVersionFichierAnterieure(3, 0, 0, 0)) r.Extraite = 1;
    if (FichierBaseDonnees.EstTableSelectionnee(kNumeroAppariement)) {
        std::memcpy(&M(), &r, sizeof r);
        if (Unite->Chercher(kIndexLibelleCode)) FichierBaseDonnees.AjouterCorrespondanceIdent(kNumeroTable, identFichier, M().Ident);
        return;
    }
    if (ModeTransfert) {
        std::memcpy(&M(), &r, sizeof r);
        bool trouve = Unite->Chercher(1);
        if (!trouve) {
            std::memcpy(&M(), &r, sizeof r);
            trouve = Unite->Chercher(kIndexLibelleCode);
        }
        if (trouve || CreerMatiere(r.Libelle.Texte(), r.Code.Texte(), r.MetaMatiere, kCouleurParDefaut, false))
            FichierBaseDonnees.AjouterCorrespondanceIdent(kNumeroTable, identFichier, M().Ident);
        return;
    }
    std::memcpy(&M(), &r, sizeof r);
    StockageAjouterRecord(Table());
    VerifierChargementBase(".MAT");
}

template <class Garder, class Retenir>
bool Parcourir(uint32_t index, bool depuisCle, bool sauterPremier, Garder garder, Retenir retenir, RappelMatiere rappel,
               void* donnees) {
    return ParcourirIndex(Table(), index, depuisCle, sauterPremier, garder, retenir, [&] { return rappel(donnees); });
}
auto Toujours = [] { return true; };

std::string CodeMetaMatiere(uint32_t metaMatiere) {
    return metaMatiere && MetaMatieresCrochets.Code ? MetaMatieresCrochets.Code(metaMatiere) : std::string();
}

bool EstCodeLangue(uint32_t matiere, const char* code) {
    std::string texte;
    LireCodeMetaMatiereMatiere(matiere, texte);
    return texte == code;
}

int Afficher(const std::string& texte, uint8_t genre, uint8_t boutons) {
    return ControlesDonnees.MessageAvecBoutons ? ControlesDonnees.MessageAvecBoutons(texte, genre, boutons) : 0;
}

} // namespace

// ---------------------------------------------------------------- the table

DescriptionTable DescriptionMatieres() {
    DescriptionTable d;
    DecrireEnregistrement<Matiere>(d);
    d.Tag = ".MAT";
    d.NumeroTable = kNumeroTable;
    d.EmplacementCompteur = 14;
    d.OctetCommande = 0x17;
    d.TailleDisque = 124;
    d.Dispositions = {{{0, 0, 0, 0}, 48, DecoderTable48}, {{7, 0, 0, 0}, 56, DecoderTable56}, {{9, 0, 0, 0}, 124, DecoderTable124}};
    d.Coder = CoderTable;
    d.DispositionsBase = {{{0, 0, 0, 0}, 44, DecoderBase44},
                          {{1, 0, 1, 0}, 52, DecoderBase52Ancien},
                          {{2, 0, 0, 0}, 52, DecoderBase52},
                          {{7, 0, 0, 0}, 64, DecoderBase64},
                          {{9, 0, 0, 0}, 128, DecoderBase128}};
    d.CoderBase = CoderBase;
    d.TailleBase = 128;
    d.InsererLu = InsererLu;
    d.InitialiserChamps = InitialiserChamps;
    d.NombreIndex = 6;
    d.DefinirIndex = DefinirIndex;
    d.IndexNom = kIndexLibelleCode;
    d.IndexCleFichier = kIndexCle;
    d.CreerParDefaut = MatieresCreerParDefaut;
    return d;
}

TUniteTable& UniteMatieres() { return *Unite; }
Matiere& MatiereCourante() { return Courant<Matiere>(*Unite); }
TVL_DEFINIR_FAMILLE(Matieres, *Unite)

void MatieresInitialiserEnregistrement(Matiere& r) { Unite->InitialiserEnregistrement(&r); }

void MatieresCreerParDefaut() {
    TCommandeEnCours cmd(CM_CREER_MATIERES_PAR_DEFAUT);
    CreerMatiere("", "", 0, kCouleurParDefaut, false);
}

void MatieresAttribuerMetaMatieresManquantes() {
    std::vector<uint32_t> sans;
    ParcourirNumeros(Table(), [&] {
        if (!MatiereEstParDefaut() && M().MetaMatiere == 0) sans.push_back(Numero());
        return false;
    });
    TPositionSauvee position(Table());
    for (uint32_t matiere : sans)
        if (AllerA(matiere)) AttribuerMetaMatiere(kCouleurParDefaut);
}

bool CreerMatiere(const std::string& libelle, const std::string& code, uint32_t metaMatiere, uint32_t couleur,
                  bool avecSousMatieres) {
    if (ReseauRefuserChangement()) return false;
    TCommandeEnCours cmd(CM_CREER_MATIERE);
    TCrochetTable crochet;
    Matiere r;
    MatieresInitialiserEnregistrement(r);
    r.Ident = ++Unite->Compteur();
    r.Code.Affecter(code);
    r.Libelle.Affecter(libelle);
    r.MetaMatiere = metaMatiere && MetaMatieresMatieres.Existe(metaMatiere) ? metaMatiere : 0;
    std::memcpy(&M(), &r, sizeof r);
    StockageAjouterRecord(Table());
    if (StockageStatut != 1) {
        --Unite->Compteur();
        return false;
    }
    ReseauTables.Signaler(kOperationCreation, Unite->IndexRegistre(), 0);
    const uint32_t matiere = Numero();
    if (r.MetaMatiere == 0 && r.Code.Longueur && r.Libelle.Longueur) {
        AttribuerMetaMatiere(couleur);
        AllerA(matiere);
    }
    if (avecSousMatieres && UniteSousMatieres().Table()) {
        TPositionSauvee position(Table());
        MatiereCreerSousMatieresParDefaut();
    }
    Unite->AnnoncerCreation(matiere);
    FichierBaseDonnees.MarquerBaseModifiee();
    return true;
}

bool MatiereVieScolaireExiste() {
    M().Libelle.Affecter("vie scolaire");
    M().Code.Affecter("");
    StockageChercherCle(Table(), kIndexLibelleCode);
    for (bool ok = StockageStatut > 0; ok; ok = StockageAllerAuSuivant(Table(), kIndexLibelleCode)) {
        std::string libelle = M().Libelle.Texte();
        const auto debut = libelle.find_first_not_of(' ');
        libelle = debut == std::string::npos ? "" : libelle.substr(debut, libelle.find_last_not_of(' ') - debut + 1);
        if (win::LowerCase1252(libelle) == "vie scolaire") return true;
    }
    return false;
}

bool MatieresLibellesEnMajuscules() {
    uint32_t majuscules = 0, autres = 0;
    bool premier = true;
    ParcourirNumeros(Table(), [&] {
        if (premier) {
            premier = false;
            return false;
        }
        const std::string libelle = M().Libelle.Texte();
        (libelle == win::UpperCase1252(libelle) ? majuscules : autres) += 1;
        return false;
    });
    return majuscules >= autres;
}

bool CreerMatiereVieScolaire() {
    if (MatiereVieScolaireExiste()) return true;
    const std::string libelle = MatieresLibellesEnMajuscules() ? "VIE SCOLAIRE" : "Vie Scolaire";
    return CreerMatiere(libelle, "VIESCOLAIRE", 0, kCouleurParDefaut, true);
}

bool MatiereEstParDefaut() { return M().Libelle.Longueur == 0 && M().Code.Longueur == 0; }

bool MatiereExiste(uint32_t matiere) {
    if (!Table()) return false;
    TPositionSauvee position(Table());
    return AllerA(matiere);
}

uint32_t MatiereIdentDHandle(uint32_t matiere) {
    if (!Table()) return 0;
    TPositionSauvee position(Table());
    return AllerA(matiere) ? M().Ident : 0;
}

bool MatieresChercherParLibelleEtCode(const std::string& libelle, const std::string& code) {
    M().Libelle.Affecter(libelle);
    M().Code.Affecter(code);
    return Unite->Chercher(kIndexLibelleCode);
}

uint32_t MatieresTrouverIdentParLibelleEtCode(const std::string& code, const std::string& libelle) {
    if (!Table()) return 0;
    TPositionSauvee position(Table());
    if (MatieresChercherParLibelleEtCode(libelle, code)) return M().Ident;
    if (!code.empty() || StockageStatut <= 0) return 0;
    ShortString<30> cherche;
    cherche.Affecter(libelle);
    if (ComparerChaineCourte(&M().Libelle, &cherche, sizeof cherche) != 0) return 0;
    const uint32_t ident = M().Ident;
    if (StockageAllerAuSuivant(Table(), kIndexLibelleCode) &&
        ComparerChaineCourte(&M().Libelle, &cherche, sizeof cherche) == 0)
        return 0;
    return ident;
}

bool MatieresPositionnerSurCodeOuLibelle(const std::string& texte, bool parCode) {
    const uint32_t index = parCode ? kIndexCode : kIndexLibelleCode;
    if (parCode) {
        M().Code.Affecter(texte);
    } else {
        M().Libelle.Affecter(texte);
        M().Code.Affecter("");
    }
    StockageChercherCle(Table(), index);
    if (StockageStatut <= 0) StockageAllerAuDernier(Table(), index);
    return M().Ident > 1;
}

bool MatieresParcourir(RappelMatiere rappel, void* donnees) {
    return ParcourirNumeros(Table(), [&] { return rappel(donnees); });
}

bool MatieresParcourirExtraites(RappelMatiere rappel, void* donnees) {
    return Parcourir(kIndexExtraite, false, true, [] { return M().Extraite != 0; }, Toujours, rappel, donnees);
}

bool MetaMatiereParcourirMatieres(uint32_t metaMatiere, RappelMatiere rappel, void* donnees) {
    if (metaMatiere == 0) return false;
    M().MetaMatiere = metaMatiere;
    return Parcourir(kIndexMetaMatiere, true, false, [metaMatiere] { return M().MetaMatiere == metaMatiere; }, Toujours,
                     rappel, donnees);
}

uint32_t MatieresCompterExtraites() {
    uint32_t n = 0;
    ParcourirNumeros(Table(), [&] {
        n += M().Extraite ? 1 : 0;
        return false;
    });
    return n;
}

uint32_t MatieresCompterExtraitesParIndex() {
    if (!Table() || Unite->Compter() == 0) return 0;
    TPositionSauvee position(Table());
    M().Extraite = 0;
    M().Code.Affecter("");
    M().Libelle.Affecter("");
    StockageChercherCle(Table(), kIndexExtraite);
    if (StockageStatut <= 0) return Unite->Compter() - 1;
    const uint32_t p = StockagePositionCourante(Table(), kIndexExtraite);
    return p >= 2 ? p - 2 : 0;
}

uint32_t NiveauCompterMatieres(uint32_t niveau) {
    uint32_t n = 0;
    ParcourirNumeros(Table(), [&] {
        n += MatiereAServiceDeNiveau(Numero(), niveau) ? 1 : 0;
        return false;
    });
    return n;
}

void LireLibelleMatiereCourante(std::string& texte) { texte = M().Libelle.Texte(); }

void LireLibelleMatiere(uint32_t matiere, bool avecCode, std::string& texte) {
    texte.clear();
    if (!Table()) return;
    TPositionSauvee position(Table());
    if (!AllerA(matiere)) return;
    texte = M().Libelle.Texte();
    if (avecCode && M().Code.Longueur) texte = (M().Code.Texte() + " - ").substr(0, 19) + texte;
}

void LireLibellesMatieres(const LongSet& ensemble, std::string& texte) {
    texte.clear();
    if (!ensemble.Valeurs) return;
    if (ensemble.Nombre == 1) {
        LireLibelleMatiere(ensemble[1], false, texte);
    } else if (ensemble.Nombre == 2) {
        std::string second;
        LireLibelleMatiere(ensemble[1], false, texte);
        LireLibelleMatiere(ensemble[2], false, second);
        texte += ", " + second;
    } else {
        texte = "...";
    }
}

void LireCodeMetaMatiereMatiereCourante(std::string& texte) { texte = CodeMetaMatiere(M().MetaMatiere); }

void LireCodeMetaMatiereMatiere(uint32_t matiere, std::string& texte) {
    texte.clear();
    if (!Table()) return;
    TPositionSauvee position(Table());
    if (AllerA(matiere)) texte = CodeMetaMatiere(M().MetaMatiere);
}

void LireLibelleMetaMatiereMatiereCourante(std::string& texte) {
    texte = M().MetaMatiere && MetaMatieresCrochets.Libelle ? MetaMatieresCrochets.Libelle(M().MetaMatiere) : "";
}

uint32_t LireCouleurMatiereCourante() {
    return M().MetaMatiere && MetaMatieresCrochets.Couleur ? MetaMatieresCrochets.Couleur(M().MetaMatiere) : 0;
}

uint32_t LireCouleurMatiere(uint32_t matiere) {
    if (matiere == 0 || !Table()) return kCouleurMatiereSansMetaMatiere;
    TPositionSauvee position(Table());
    return AllerA(matiere) ? LireCouleurMatiereCourante() : kCouleurMatiereSansMetaMatiere;
}

bool MatiereEstLangueVivante1(uint32_t matiere) { return EstCodeLangue(matiere, "LV1"); }
bool MatiereEstLangueVivante2(uint32_t matiere) { return EstCodeLangue(matiere, "LV2"); }
bool MatiereEstLangueVivante3(uint32_t matiere) { return EstCodeLangue(matiere, "LV3"); }
bool MatiereEstLangueVivante(uint32_t matiere) {
    std::string code;
    LireCodeMetaMatiereMatiere(matiere, code);
    return code == "LV1" || code == "LV2" || code == "LV3";
}

// ---------------------------------------------------------------- changes

bool ModifierCodeMatiere(const std::string& code) {
    ShortString<16> valeur;
    valeur.Affecter(code);
    const bool ok = Unite->ModifierChamp(CM_MODIFIER_CODE_MATIERE, offsetof(Matiere, Code), &valeur, sizeof valeur);
    if (!ok) StockageAllerAuRecord(Table(), Numero());
    return ok;
}

bool ModifierLibelleMatiere(const std::string& libelle) {
    ShortString<30> valeur;
    valeur.Affecter(libelle);
    const bool ok = Unite->ModifierChamp(CM_MODIFIER_LIBELLE_MATIERE, offsetof(Matiere, Libelle), &valeur, sizeof valeur);
    if (!ok) StockageAllerAuRecord(Table(), Numero());
    return ok;
}

TVL_DEFINIR_CLASSE(TOrdreModifierLibelleLongMatiere, TOrdreReseau, nullptr, CreerVierge<TOrdreModifierLibelleLongMatiere>)

TOrdreModifierLibelleLongMatiere::TOrdreModifierLibelleLongMatiere(uint32_t identMatiere, const std::string& libelleLong) {
    SetCardinal(0, identMatiere);
    SetString(1, libelleLong);
}

TErreur* TOrdreModifierLibelleLongMatiere::Executer() {
    TCrochetTable crochet;
    if (!MatieresTrouverParIdent(GetCardinal(0))) return new TErreur("Impossible de modifier un article inexistant ");
    std::string libelle;
    GetString(1, libelle);
    M().LibelleLong.Affecter(libelle);
    StockageModifierRecord(Table());
    if (StockageStatut != 0) return new TErreur("Affectation Matiere impossible");
    ReseauTables.Signaler(kOperationModification, Unite->IndexRegistre(), static_cast<uint32_t>(M().CleFichier));
    FichierBaseDonnees.MarquerBaseModifiee();
    return nullptr;
}

bool ModifierLibelleLongMatiere(const std::string& libelleLong) {
    std::unique_ptr<TOrdreModifierLibelleLongMatiere> ordre(
        new TOrdreModifierLibelleLongMatiere(M().Ident, libelleLong.substr(0, 65)));
    std::unique_ptr<TErreur> erreur(ordre->Traiter(nullptr));
    return erreur == nullptr;
}

bool EcrireMetaMatiereMatiere(uint32_t metaMatiere) {
    if (!MetaMatiereValide(metaMatiere)) return false;
    return Unite->ModifierChamp(CM_ECRIRE_METAMATIERE_MATIERE, offsetof(Matiere, MetaMatiere), &metaMatiere, 4);
}

void ModifierMetaMatiereMatiere(uint32_t metaMatiere) {
    const uint32_t ancienne = M().MetaMatiere;
    if (ancienne == metaMatiere) return;
    TCommandeEnCours cmd(CM_AFFECTER_METAMATIERE_MATIERE);
    if (!MetaMatiereValide(metaMatiere)) return;
    TCrochetTable crochet;
    if (!EcrireMetaMatiereMatiere(metaMatiere)) return;
    Unite->AnnoncerModification(Numero(), {ChampModifie::MetaMatiere, 0, ancienne, metaMatiere});
}

void ModifierMetaMatiereMatieresDuTableau(LongSet& ensemble, uint32_t metaMatiere) {
    if (ensemble.Nombre == 0) return;
    TCommandeEnCours cmd(CM_MODIFIER_METAMATIERE_MATIERES_DU_TABLEAU);
    TPositionSauvee position(Table());
    if (!MetaMatiereValide(metaMatiere)) return;
    TCrochetTable crochet;
    TraiterEnsemble(ensemble, [metaMatiere](uint32_t matiere) {
        if (!AllerA(matiere)) return false;
        ModifierMetaMatiereMatiere(metaMatiere);
        return true;
    });
}

bool ModifierExtraiteMatiere(bool extraite) {
    M().Extraite = extraite ? 1 : 0;
    const uint32_t numero = Numero();
    StockageModifierRecord(Table());
    if (StockageStatut == 0) return true;
    StockageAllerAuRecord(Table(), numero);
    return false;
}

bool ModifierExtraiteMatiereParHandle(uint32_t matiere, bool extraite) {
    if (!Table()) return false;
    TPositionSauvee position(Table());
    return AllerA(matiere) && ModifierExtraiteMatiere(extraite);
}

void MatieresExtraire(bool extraire) {
    if (!Table()) return;
    {
        TPositionSauvee position(Table());
        M().Extraite = extraire ? 0 : 1;
        M().Code.Affecter("");
        M().Libelle.Affecter("");
        StockageChercherCle(Table(), kIndexExtraite);
        bool ok = StockageStatut > 0;
        if (ok && M().Libelle.Longueur == 0 && M().Code.Longueur == 0) ok = StockageAllerAuSuivant(Table(), kIndexExtraite);
        while (ok && (M().Extraite != 0) != extraire) {
            const uint32_t courant = Numero();
            const bool suivant = StockageAllerAuSuivant(Table(), kIndexExtraite);
            const uint32_t numeroSuivant = suivant ? Numero() : 0;
            StockageAllerAuRecord(Table(), courant);
            ModifierExtraiteMatiere(extraire);
            ok = suivant && StockageAllerAuRecord(Table(), numeroSuivant);
        }
    }
    FichierBaseDonnees.MarquerBaseModifiee();
}

void MatieresExtraireTout() { MatieresExtraire(true); }
void MatieresDesextraireTout() { MatieresExtraire(false); }

void MatieresExtraireSansService() {
    ParcourirNumeros(Table(), [] {
        const bool avecService = MatiereAServices(Numero());
        ModifierExtraiteMatiere(!avecService);
        return false;
    });
}

void MatieresListeSelection(bool extraite) {
    if (!PersonnesDonnees.ListeAffichee) return;
    for (uint32_t m : PersonnesDonnees.ListeAffichee()) ModifierExtraiteMatiereParHandle(m, extraite);
}

void MatieresExtraireSelection() {
    MatieresExtraire(false);
    MatieresListeSelection(true);
}

void MatieresDesextraireSelection() { MatieresListeSelection(false); }

void MatiereDonnerUtilisations(uint8_t& u) {
    u = 0;
    const uint32_t matiere = Numero();
    TPositionSauvee position(Table());
    if (MatiereAServices(matiere)) u |= kMatiereDansServices;
    if (MatiereASousMatiereAvecServices(matiere)) u |= kMatiereDansSousServices;
    if (MatiereAOptions(matiere, 1)) u |= kMatiereDansOptions;
    else if (MatiereAOptions(matiere, 0)) u |= kMatiereDansOptionsAnneePrecedente;
    else if (ResultatsDonnees.MatiereAHistorique(matiere)) u |= kMatiereDansHistorique;
}

uint8_t MatiereDonnerUtilisationsParHandle(uint32_t matiere) {
    uint8_t u = 0;
    if (!Table()) return 0;
    TPositionSauvee position(Table());
    if (AllerA(matiere)) MatiereDonnerUtilisations(u);
    return u;
}

// ---------------------------------------------------------------- deletion

void SupprimerMatiere() {
    if (MatiereEstParDefaut()) return;
    Unite->Supprimer(CM_SUPPRIMER_MATIERE);
    if (MetaMatieresCrochets.Purger) {
        TPositionSauvee position(Table());
        MetaMatieresCrochets.Purger();
    }
}

bool SupprimerMatiereParHandle(uint32_t matiere) {
    if (!Table()) return false;
    TPositionSauvee position(Table());
    if (!AllerA(matiere)) return false;
    SupprimerMatiere();
    return true;
}

void SupprimerMatieresDuTableau(LongSet& ensemble) {
    if (ensemble.Nombre == 0) return;
    TPositionSauvee position(Table());
    TCommandeEnCours cmd(CM_SUPPRIMER_MATIERE_DU_TABLEAU);
    TCrochetTable crochet;
    TraiterEnsemble(ensemble, [](uint32_t matiere) { return !SupprimerMatiereParHandle(matiere); });
}

namespace {
// One clause of the several-subjects explanation.
std::string Clause(uint32_t nombre, uint32_t total, const char* toutes, const char* une, const char* plusieurs) {
    if (nombre == total) return T(toutes);
    return std::to_string(nombre) + " " + T(nombre == 1 ? une : plusieurs);
}
} // namespace

bool SupprimerMatieresSelection(LongSet& ensemble) {
    if (ensemble.Nombre == 0) return false;
    LongSet p{}, q{}, r{};
    LongSetInitialiser(p);
    LongSetInitialiser(q);
    LongSetInitialiser(r);
    uint8_t a = 0;
    for (uint32_t i = 1; i <= ensemble.Nombre; ++i) {
        const uint32_t matiere = ensemble[i];
        const uint8_t u = MatiereDonnerUtilisationsParHandle(matiere);
        if (u & kMatiereDansServices) LongSetAjouter(matiere, p);
        if (u & kMatiereDansSousServices) LongSetAjouter(matiere, q);
        if (u & (kMatiereDansOptions | kMatiereDansOptionsAnneePrecedente)) LongSetAjouter(matiere, r);
        a = u;
    }
    const uint32_t total = ensemble.Nombre;
    const bool une = total == 1;
    std::string texte;
    bool question = true, toutesSupprimees = false;
    if (p.Nombre == 0 && q.Nombre == 0 && r.Nombre != 0) {
        texte = T(une ? "TvlMatiereUtilisee" : "TvlMatiereCertainesUtilisees") + " ";
        if (a & kMatiereDansOptions) texte += "\r\n";
        texte += T("TvlMatiereDansLesOptions");
        if (!(a & kMatiereDansOptions)) texte += " " + T("TvlMatiereDeLAnneePrec");
        texte += " !\r" + T("TvlMatiereVoulezVousSupprimer") + "\r" + T("TvlMatiereLaSelection");
        toutesSupprimees = true;
    } else if (p.Nombre != 0 || q.Nombre != 0) {
        if (une) {
            texte = T("TvlMatiereCetteMatiereNePeutEtreSupprimeeCar") + " \r";
            bool mention = false;
            if (p.Nombre) {
                texte += T("TvlMatiereutiliseeDansLesServices");
                mention = true;
            }
            if (q.Nombre) {
                texte += mention ? ", " + T("TvlMatiereutiliseeDansLesSousServices") : T("TvlMatiereUtiliseeDansSousServices");
                mention = true;
            }
            if (r.Nombre) texte += mention ? ", " + T("TvlMatiereUtiliseeDansLesOptions") : T("TvlMatiereUtiliseeDansLesOptionsEleve");
            texte += ".";
            question = false;
        } else {
            texte = T("TvlMatieresNePeuventEtreSupprimeesCar") + "\r\n";
            std::vector<std::string> clauses;
            if (p.Nombre)
                clauses.push_back(Clause(p.Nombre, total, "TvlMatiereToutesUtiliseesDansServices",
                                         "TvlMatiereDEntreEllesUtiliseesDansServices",
                                         "TvlMatiereDEntreEllesSontUtiliseesDansServices"));
            if (q.Nombre)
                clauses.push_back(Clause(q.Nombre, total, "TvlMatiereToutesUtiliseesDansSousServices",
                                         "TvlMatiereDEntreEllesUtiliseesDansSousServices",
                                         "TvlMatiereDEntreEllesSontUtiliseesDansSousServices"));
            if (r.Nombre)
                clauses.push_back(Clause(r.Nombre, total, "TvlMatiereToutesUtiliseesDansOptions",
                                         "TvlMatiereDEntreEllesUtiliseesDansOptions",
                                         "TvlMatiereDEntreEllesSontUtiliseesDansOptions"));
            for (size_t i = 0; i < clauses.size(); ++i) texte += (i ? ",\r\n" : "") + clauses[i];
            if (p.Nombre < total && q.Nombre < total && r.Nombre < total) texte += ".\r\n" + T("TvlMatiereSupprimerLesAutres");
        }
    } else {
        texte = T("TvlMatiereConfirmerSuppressionSelection");
    }
    bool resultat = false;
    if (!question) {
        Afficher(texte, kMessageInformation, kBoutonOK);
    } else if (Afficher(texte, kMessageConfirmation, kBoutonOui | kBoutonNon) == kOui) {
        LongSet aSupprimer{}, gardees{};
        LongSetInitialiser(aSupprimer);
        LongSetInitialiser(gardees);
        for (uint32_t i = 1; i <= total; ++i) {
            const uint32_t matiere = ensemble[i];
            uint32_t pos;
            const bool utilisee = LongSetChercher(matiere, p, pos) || LongSetChercher(matiere, q, pos) || LongSetChercher(matiere, r, pos);
            LongSetAjouter(matiere, toutesSupprimees || !utilisee ? aSupprimer : gardees);
        }
        SupprimerMatieresDuTableau(aSupprimer);
        LongSetVider(ensemble);
        for (uint32_t i = 1; i <= gardees.Nombre; ++i) LongSetAjouter(gardees[i], ensemble);
        LongSetLiberer(aSupprimer);
        LongSetLiberer(gardees);
        resultat = true;
    }
    LongSetLiberer(p);
    LongSetLiberer(q);
    LongSetLiberer(r);
    return resultat;
}

// ---------------------------------------------------------------- unit

namespace {
// What the subjects give the services and their screens.
void InstallerCrochetsFournis() {
    ClassesServices.Matieres = VoisineParTag(".MAT");
    ClassesServices.MetaMatiereUtilisee = [](uint32_t metaMatiere) {
        return Unite && Table() && metaMatiere != 0 &&
               MetaMatiereParcourirMatieres(metaMatiere, [](void*) { return true; }, nullptr);
    };
    RessourcesServices.CodeMatiere = [](uint32_t matiere) {
        if (!Unite || !Table()) return std::string();
        TPositionSauvee position(Table());
        return AllerA(matiere) ? M().Code.Texte() : std::string();
    };
    RessourcesServices.LibelleMatiere = [](uint32_t matiere) {
        if (!Unite || !Table()) return std::string();
        TPositionSauvee position(Table());
        return AllerA(matiere) ? M().Libelle.Texte() : std::string();
    };
    RessourcesServices.CouleurMatiere = [](uint32_t matiere) { return Unite ? LireCouleurMatiere(matiere) : kCouleurMatiereSansMetaMatiere; };
    RessourcesServices.MetaMatiereDeMatiere = [](uint32_t matiere) -> uint32_t {
        if (!Unite || !Table()) return 0;
        TPositionSauvee position(Table());
        return AllerA(matiere) ? M().MetaMatiere : 0;
    };
}
} // namespace

void InitialiserMatieres() {
    Unite = std::make_unique<TUniteTable>(DescriptionMatieres());
    Unite->Initialiser();
    AnnoncerSesCreationsSoiMeme(Unite->Description().Tag);
    InscrireUniteTable(".MAT", *Unite);
    MetaMatieresMatieres = VoisineParTag(".MTM");
    static constexpr TParametreOrdre kParametres[] = {{"IdentMatiere", "CARDINAL", tkInteger},
                                                      {"LibelleLong", "STRING", tkString}};
    DeclarerParametresOrdre(TOrdreModifierLibelleLongMatiere::Classe(), kParametres);
    InstallerCrochetsFournis();
}

void FinaliserMatieres() {
    // The hooks the other tables installed here go back to their safe state.
    MetaMatieresCrochets = {};
    Unite.reset();
}

} // namespace tvl
