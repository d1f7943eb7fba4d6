#include "tables/personnes/TvlProfesseur.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "foundation/Codage.h"
#include "foundation/QzFile.h"
#include "platform/windows/Collation.h"
#include "recordstore/Commandes.h"
#include "recordstore/ConsultationReseau.h"
#include "recordstore/NetQa.h"
#include "tables/EcritureFusionnee.h"
#include "tables/utilisateurs/BaseUtilisateurs.h"
#include "tables/CatalogueTables.h"
#include "tables/utilisateurs/ConnexionProfesseur.h"
#include "tables/EmploiDuTempsPourDonnees.h"
#include "tables/services/CrochetsServices.h"
#include "tables/personnes/Referentiels.h"
#include "tables/ResultatsPourDonnees.h"
#include "tables/services/ServicesParcours.h"
#include "tables/utilisateurs/TvlAutorisationsProf.h"
#include "tables/personnes/TvlCivilite.h"
#include "tables/structure/TvlClasses.h"
#include "tables/personnes/TvlDiscipline.h"
#include "tables/personnes/TvlInfosProfesseur.h"
#include "tables/web/TvlRelationsInternet.h"
#include "tables/services/TvlService.h"

namespace tvl {

uint32_t ProfesseurConnecte = 0;
uint32_t IdentProfesseurConnecte = 0;
bool ProfesseurConnecteEstProfPrincipal = false;
bool FichierProfesseurEnCours = false;
TablesPourProfesseurs TablesProfesseurs;

std::string LireMotDePasseSuperviseur() {
    if (BaseUtilisateurs.Utilisateurs) {
        TPositionSauvee position(BaseUtilisateurs.Utilisateurs);
        if (ChercherUtilisateurParCode(kCodeSuperviseur)) return UtilisateurCourant().MotDePasse.Texte();
    }
    return TMotDePasse::Codage.Coder("", "").substr(0, 16);
}

namespace {

constexpr int kNumeroTable = 11;
constexpr uint32_t kIndexNom = 2, kIndexExtrait = 3, kIndexNomSeul = 4, kIndexHistorique = 5, kIndexCleFichier = 6,
                   kIndexCourants = 7, kIndexInfos = 8;
constexpr uint32_t kTailleDisque = 92;
constexpr size_t kLongueurMotDePasseClair = 12;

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

// The 188- and 192-byte per-table layouts kept the teacher's web data in its record: they move into a
// new personal-data record (none for an archived teacher). A login already taken gives way to a
// random one.
void DeplacerDonneesWeb(const uint8_t* d, uint8_t operation, bool loginCode) {
    auto& p = *reinterpret_cast<Professeur*>(Unite->Tampon());
    if (operation == 2 || p.Historique || p.InfosProfesseur != 0 || !UniteInfosProfesseurs().Table()) return;
    InfosProfesseur r;
    InfosProfesseursInitialiserEnregistrement(r);
    r.Emails[0].Adresse.Lire(d + 86);
    r.Emails[0].Drapeaux = r.Emails[0].Adresse.Longueur != 0 ? 1 : 0;
    const int motDePasse = loginCode ? 173 : 168;
    if (loginCode) {
        r.LoginCrypte.Affecter(TCustomCodage::CodeDepuisTampon(d + 137, 35));
    } else {
        ShortString<30> login;
        login.Lire(d + 137);
        r.LoginCrypte.Affecter(TLogin::Coder(login.Texte(), ""));
    }
    r.MotDePasse.Affecter(TCustomCodage::CodeDepuisTampon(d + motDePasse, 15));
    r.MasquerMotDePasse = d[motDePasse + 16];
    const uint32_t numero = StockageNumeroRecordCourant(Unite->Table());
    bool ok = CreerInfosProfesseur(r);
    if (!ok) {
        r.LoginCrypte.Affecter(TLogin::Coder(TCustomCodage::GenererCode(5, true, false, false), ""));
        ok = CreerInfosProfesseur(r);
    }
    const uint32_t infos = ok ? StockageNumeroRecordCourant(UniteInfosProfesseurs().Table()) : 0;
    if (!StockageAllerAuRecord(Unite->Table(), numero)) return;
    reinterpret_cast<Professeur*>(Unite->Tampon())->InfosProfesseur = infos;
    StockageModifierRecord(Unite->Table());
}
// The older per-table layouts named the teacher's sub-family at offset 4: the families link it.
void ConvertirSousFamille(const uint8_t* d, uint8_t operation) {
    const uint32_t sousFamille = LireU32(d + 4);
    if (operation == 2 || sousFamille == 0 || !Unite->Table()) return;
    const uint32_t moi = StockageNumeroRecordCourant(Unite->Table());
    TablesProfesseurs.RattacherSousFamille(sousFamille, moi);
    StockageAllerAuRecord(Unite->Table(), moi);
}
void DeplacerDonneesWeb188(const uint8_t* d, uint8_t operation) {
    ConvertirSousFamille(d, operation);
    DeplacerDonneesWeb(d, operation, false);
}
void DeplacerDonneesWeb192(const uint8_t* d, uint8_t operation) {
    ConvertirSousFamille(d, operation);
    DeplacerDonneesWeb(d, operation, true);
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
    // A teacher's file written for a merge carries every current teacher extracted.
    d[8] = EnregistrementParListe && ModeTransfert ? (r.Historique ? 0 : 1) : r.Extrait;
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

TTableStockage* T() { return Unite->Table(); }
Professeur& C() { return ProfesseurCourant(); }
uint32_t NumeroCourantProf() { return StockageNumeroRecordCourant(T()); }
bool AllerA(uint32_t professeur) { return professeur != 0 && T() && StockageAllerAuRecord(T(), professeur); }

// Runs the action on that teacher, the cursor kept; `defaut` when the teacher does not exist.
template <class F>
auto SurProfesseur(uint32_t professeur, F&& f, decltype(f()) defaut) -> decltype(f()) {
    if (professeur == 0 || !T()) return defaut;
    TPositionSauvee position(T());
    if (!StockageAllerAuRecord(T(), professeur)) return defaut;
    return f();
}

// Runs each cascade on the teacher, which is current again after each.
void Cascades(const std::vector<std::function<void(uint32_t)>>& liste, uint32_t professeur) {
    for (const auto& cascade : liste) {
        cascade(professeur);
        StockageAllerAuRecord(T(), professeur);
    }
}

// The record of the teacher the file's header names, once the load met it.
uint32_t ConnecteLu = 0;

// A record of the base file. In a merge only the file's own teacher comes in: paired by Ident,
// else by name and first name, or created; every other teacher of the file reads as none.
void InsererLu(void* memoire, uint32_t identFichier) {
    const Professeur lu = *static_cast<const Professeur*>(memoire);
    if (ModeTransfert) {
        C() = lu;
        bool trouve = Unite->Chercher(1);
        if (!trouve) {
            C() = lu;
            trouve = Unite->Chercher(kIndexNom);
        }
        if (trouve) {
            if (lu.Ident == IdentProfesseurConnecte) {
                IdentProfesseurConnecte = C().Ident;
                Professeur image = C();
                image.MotDePasse = lu.MotDePasse;
                image.NumeroGeneration = std::max(image.NumeroGeneration, lu.NumeroGeneration);
                ModifierProfesseur(image, false);
            }
            if (FichierBaseDonnees.AjouterCorrespondanceIdent) FichierBaseDonnees.AjouterCorrespondanceIdent(kNumeroTable, identFichier, C().Ident);
        } else if (lu.Ident != IdentProfesseurConnecte) {
            if (FichierBaseDonnees.AjouterCorrespondanceIdent) FichierBaseDonnees.AjouterCorrespondanceIdent(kNumeroTable, identFichier, 0);
            return;
        } else if (CreerProfesseur(lu.Nom.Texte(), lu.Prenom.Texte())) {
            ModifierProfesseur(C(), true);
            if (FichierBaseDonnees.AjouterCorrespondanceIdent) FichierBaseDonnees.AjouterCorrespondanceIdent(kNumeroTable, identFichier, C().Ident);
            IdentProfesseurConnecte = C().Ident;
        }
    } else {
        C() = lu;
        StockageAjouterRecord(T());
        VerifierChargementBase(".PRO");
    }
    if (FichierProfesseurEnCours && T() && StockageStatut >= 0 && C().Ident == IdentProfesseurConnecte)
    {
        ProfesseurConnecte = ConnecteLu = NumeroCourantProf();
        if (ModeTransfert) Cascades(TablesProfesseurs.FichierFusionne, ConnecteLu);
    }
}

} // namespace

DescriptionTable DescriptionProfesseurs() {
    DescriptionTable d;
    DecrireEnregistrement<Professeur>(d);
    DeclarerChampsTable(".PRO", ChampsDe<Professeur>(&Professeur::Extrait, &Professeur::Nom, &Professeur::Prenom, &Professeur::Civilite,
                                    &Professeur::NumeroGeneration, &Professeur::MotDePasse, &Professeur::MotDePasseParProfesseur,
                                    &Professeur::Historique, &Professeur::Autorisation, &Professeur::InfosProfesseur,
                                    &Professeur::Discipline));
    d.Tag = ".PRO";
    d.NumeroTable = 11;
    d.EmplacementCompteur = 9;
    d.OctetCommande = 0x12;
    d.TailleDisque = kTailleDisque;
    d.Dispositions = {{{0, 0, 0, 0}, 88, DecoderTableAvant600, true, nullptr, ConvertirSousFamille},
                      {{6, 0, 0, 0}, 188, DecoderTable<kTableAvant700>, true, nullptr, DeplacerDonneesWeb188},
                      {{6, 0, 1, 0}, 192, DecoderTable<kTableAvant700>, true, nullptr, DeplacerDonneesWeb192},
                      {{7, 0, 0, 0}, 92, DecoderTable<kTableAvant900>, true, nullptr, ConvertirSousFamille},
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
    d.CreerParDefaut = ProfesseursCreerParDefaut;
    d.InsererLu = InsererLu;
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

void ProfesseursTerminerChargement() {
    if (FichierProfesseurEnCours) ProfesseurConnecte = ConnecteLu;
    ConnecteLu = 0;
}

bool ConnecterProfesseur(uint32_t numero) {
    if (!T() || numero == 0 || !StockageAllerAuRecord(T(), numero)) return false;
    ProfesseurConnecte = numero;
    IdentProfesseurConnecte = C().Ident;
    // the flags the base was read with were those of the teacher it named, maybe another one
    ActualiserProfesseurConnectePrincipal();
    return true;
}

void ReinitialiserProfesseurConnecte() {
    ProfesseurConnecte = 0;
    ProfesseurConnecteEstProfPrincipal = false;
    ProfesseurConnecteEstProfPrincipalTroisieme = false;
}

// ---------------------------------------------------------------- creation

void ProfesseursCreerParDefaut() {
    if (!T() || Unite->Compter() != 0) return;
    TCommandeEnCours cmd(CM_CREER_PROFESSEURS_PAR_DEFAUT);
    TCrochetTable crochet;
    if (CreerProfesseur("", "")) ModifierMotDePasseProfesseurCourant(LireMotDePasseSuperviseur(), false);
}

bool ProfesseurRestaurerHomonymeArchive(const Professeur& image) {
    if (!T()) return false;
    C() = image;
    if (!Unite->Chercher(kIndexNom) || !C().Historique) return false;
    return ModifierAttributHistoriqueProfesseur(false);
}

bool CreerProfesseur(const std::string& nom, const std::string& prenom) {
    if (!T() || ReseauRefuserChangement()) return false;
    TCommandeEnCours cmd(CM_CREER_PROFESSEUR);
    TCrochetTable crochet;
    Professeur r;
    ProfesseursInitialiserEnregistrement(r);
    r.Ident = ++Unite->Compteur();
    r.Nom.Affecter(nom);
    r.Prenom.Affecter(prenom);
    C() = r;
    StockageAjouterRecord(T());
    const bool nouveau = StockageStatut == 1;
    if (!nouveau) {
        --Unite->Compteur();
        const bool ramene = ProfesseurRestaurerHomonymeArchive(r);
        const uint32_t atteint = NumeroCourantProf();
        if (atteint != 0)
            for (const auto& homonyme : TablesProfesseurs.Homonyme) {
                homonyme(atteint, ramene);
                StockageAllerAuRecord(T(), atteint);
            }
        if (!ramene) return false;
        // The personal data kept since the archiving give way to new ones (their login would
        // otherwise stand in the way of the new one).
        if (C().InfosProfesseur != 0) SupprimerInfosProfesseurParHandle(C().InfosProfesseur);
        C().InfosProfesseur = 0;
    }
    const std::string login = GenererLoginProfesseur();
    if (CreerInfosProfesseurPourProfesseur("", login, TCustomCodage::Coder(GenererMotDePasseAleatoire(6), ""), false))
        C().InfosProfesseur = StockageNumeroRecordCourant(UniteInfosProfesseurs().Table());
    StockageModifierRecord(T());
    Cascades(TablesProfesseurs.Creation, NumeroCourantProf());
    // A teacher brought back from the archive exists on every station already: its new link is
    // journalled as a change, never as a second creation.
    if (nouveau)
        ReseauTables.Signaler(kOperationCreation, Unite->IndexRegistre(), 0);
    else
        ReseauTables.Signaler(kOperationModification, Unite->IndexRegistre(), static_cast<uint32_t>(C().CleFichier));
    FichierBaseDonnees.MarquerBaseModifiee();
    return true;
}

// ---------------------------------------------------------------- generators

namespace {
// A digit from 0 to 8, drawn from the cryptographic source: 18 of the 22 letters map onto them.
char ChiffreAleatoire() {
    static const std::string kLettres = "ABCDEFHJKMNPQRSTUVWXYZ";
    for (;;) {
        const size_t rang = kLettres.find(TCustomCodage::GenererCode(1, false, false, false)[0]);
        if (rang < 18) return static_cast<char>('0' + rang % 9);
    }
}

std::string Nettoyer(const std::string& s) {
    std::string r;
    for (char c : win::UpperCase1252(s))
        if (c != '\'' && c != ',' && c != '-' && c != '_') r += c;
    return r;
}

bool LoginPris(const std::string& login) {
    return UniteInfosProfesseurs().Table() && LoginCrypteUtiliseParAutre(login, C().InfosProfesseur);
}

std::string LoginDepuisBase(std::string base) {
    while (base.size() <= 4) base += ChiffreAleatoire();
    std::string login = TLogin::Coder(base, "");
    for (int i = 1; i <= 1000 && LoginPris(login); ++i) login = TLogin::Coder(win::UpperCase1252(base) + std::to_string(i), "");
    return login;
}
} // namespace

std::string GenererMotDePasseAleatoire(int n) { return TCustomCodage::GenererCode(n, true, true, false); }

std::string GenererLoginProfesseur() {
    const std::string n = Nettoyer(C().Nom.Texte()), p = Nettoyer(C().Prenom.Texte());
    return LoginDepuisBase(n.size() > 4 ? n : n + p.substr(0, 5 - n.size()));
}

std::string GenererLoginProfesseurCourt() {
    const std::string n = Nettoyer(C().Nom.Texte()), p = Nettoyer(C().Prenom.Texte());
    return LoginDepuisBase(n.substr(0, 3) + p.substr(0, 2));
}

std::string GenererLoginProfesseurAleatoire() {
    std::string login = TLogin::Coder(TCustomCodage::GenererCode(5, true, false, false), "");
    for (int i = 1; i <= 1000 && LoginPris(login); ++i) login = TLogin::Coder(TCustomCodage::GenererCode(5, true, false, false), "");
    return login;
}

std::string GenererLoginProfesseurFormat(int format) {
    switch (format) {
    case 0: return GenererLoginProfesseur();
    case 1: return GenererLoginProfesseurCourt();
    case 2: return GenererLoginProfesseurAleatoire();
    default: return {};
    }
}

// ---------------------------------------------------------------- mutators

namespace {
// A name clash with an archived teacher: its history goes to the current teacher, it is deleted,
// and the write is tried again.
bool ModifierProfesseurRemplacerHistorique(const Professeur& image) {
    const uint32_t moi = NumeroCourantProf();
    C() = image;
    if (!Unite->Chercher(kIndexNom) || !C().Historique) {
        StockageAllerAuRecord(T(), moi);
        return false;
    }
    const uint32_t homonyme = NumeroCourantProf();
    // An archived teacher that cannot be deleted keeps its history: the rename fails as a whole.
    if (EmploiDuTempsDonnees.ProfesseurARelationsCours(homonyme)) {
        StockageAllerAuRecord(T(), moi);
        return false;
    }
    ResultatsDonnees.TransfererHistoriqueProfesseur(homonyme, moi);
    SupprimerProfesseur();
    if (!StockageAllerAuRecord(T(), moi)) return false;
    return ModifierProfesseur(image, false);
}

bool ModifierReference(uint32_t commande, uint32_t decalage, const TableVoisine& voisine, uint32_t valeur) {
    if (!T() || (valeur != 0 && !voisine.Existe(valeur))) return false;
    return Unite->ModifierChamp(commande, decalage, &valeur, 4);
}

void ChangerDuTableau(LongSet& ensemble, uint32_t commande, const std::function<bool()>& changer) {
    if (ensemble.Nombre == 0 || !T()) return;
    TCommandeEnCours cmd(commande);
    TPositionSauvee position(T());
    TCrochetTable crochet;
    TraiterEnsemble(ensemble, [&](uint32_t professeur) { return AllerA(professeur) && changer(); });
}

template <class F>
bool SurInfosCourantes(F&& f) {
    TUniteTable& infos = UniteInfosProfesseurs();
    if (!T() || !infos.Table() || C().InfosProfesseur == 0) return false;
    TPositionSauvee position(infos.Table());
    if (!StockageAllerAuRecord(infos.Table(), C().InfosProfesseur)) return false;
    return f();
}
} // namespace

bool ModifierProfesseur(const Professeur& image, bool resoudreHomonyme) {
    if (!T()) return false;
    const Professeur copie = image;
    if (Unite->Modifier(&copie, CM_MODIFIER_PROFESSEUR)) return true;
    return resoudreHomonyme && ModifierProfesseurRemplacerHistorique(copie);
}

bool ModifierMotDePasseProfesseurCourant(const std::string& code, bool parProfesseur) {
    if (!T()) return false;
    if (TCustomCodage::ComparerCodes(code, C().MotDePasse.Texte()) == 0) return true;
    struct {
        ShortString<16> MotDePasse;
        uint8_t ParProfesseur;
    } valeur;
    valeur.MotDePasse.Affecter(code.substr(0, 16));
    valeur.ParProfesseur = parProfesseur ? 1 : 0;
    static_assert(offsetof(Professeur, MotDePasseParProfesseur) == offsetof(Professeur, MotDePasse) + 17);
    return Unite->ModifierChamp(CM_MODIFIER_MOT_DE_PASSE_PROFESSEUR, offsetof(Professeur, MotDePasse), &valeur, 18);
}

bool ModifierMotDePasseProfesseur(uint32_t professeur, const std::string& code) {
    return SurProfesseur(professeur, [&] { return ModifierMotDePasseProfesseurCourant(code, ProfesseurConnecte > 1); }, false);
}

bool ModifierCiviliteProfesseur(uint32_t civilite) {
    return ModifierReference(CM_MODIFIER_CIVILITE_PROFESSEUR, offsetof(Professeur, Civilite), Civilites, civilite);
}
void ModifierCiviliteProfesseursDuTableau(LongSet& ensemble, uint32_t civilite) {
    ChangerDuTableau(ensemble, CM_MODIFIER_CIVILITE_PROFESSEURS_DU_TABLEAU, [civilite] { return ModifierCiviliteProfesseur(civilite); });
}
bool ModifierAutorisationProfesseur(uint32_t profil) {
    return ModifierReference(CM_MODIFIER_AUTORISATION_PROFESSEUR, offsetof(Professeur, Autorisation), Autorisations, profil);
}
void ModifierAutorisationProfesseursDuTableau(LongSet& ensemble, uint32_t profil) {
    ChangerDuTableau(ensemble, CM_MODIFIER_AUTORISATION_PROFESSEURS_DU_TABLEAU, [profil] { return ModifierAutorisationProfesseur(profil); });
}

bool ModifierNumeroGenerationProfesseur(uint32_t numero) {
    if (!T() || ReseauRefuserChangement()) return false;
    TCommandeEnCours cmd(CM_MODIFIER_NUMERO_GENERATION_PROFESSEUR);
    TCrochetTable crochet;
    C().NumeroGeneration = numero;
    StockageModifierRecord(T());
    if (StockageStatut != 0) {
        StockageAllerAuRecord(T(), NumeroCourantProf());
        return false;
    }
    ReseauTables.Signaler(kOperationModification, Unite->IndexRegistre(), static_cast<uint32_t>(C().CleFichier));
    return true;
}

void ModifierNumeroGenerationProfesseurs(const LongSet& ensemble, uint32_t numero) {
    // refused once for the whole set, not once a teacher
    if (!T() || ReseauRefuserChangement()) return;
    TPositionSauvee position(T());
    for (uint32_t i = 1; i <= ensemble.Nombre; ++i)
        if (AllerA(ensemble[i])) ModifierNumeroGenerationProfesseur(numero);
}

bool ModifierAttributHistoriqueProfesseur(bool historique) {
    if (!T()) return false;
    Professeur image = C();
    image.Historique = historique ? 1 : 0;
    image.Extrait = historique ? 0 : 1;
    return Unite->Modifier(&image, CM_MODIFIER_ATTRIBUT_HISTORIQUE_PROFESSEUR);
}

bool ModifierExtraitProfesseur(bool extrait) {
    if (!T()) return false;
    C().Extrait = extrait ? 1 : 0;
    StockageModifierRecord(T());
    return StockageStatut == 0;
}

bool ModifierEmailProfesseur(const std::string& a, int rang) {
    return SurInfosCourantes([&] { return ModifierEmailInfosProfesseur(a.substr(0, 50), rang); });
}
bool ModifierExpediteurAutoriseProfesseur(int genre, int rang, bool actif) {
    return SurInfosCourantes([&] { return AjouterEnleverExpediteurInfosProfesseur(genre, rang, actif); });
}
bool ModifierLoginCrypteProfesseur(const std::string& l) {
    return SurInfosCourantes([&] { return ModifierLoginCrypteInfosProfesseur(l); });
}
bool ModifierLoginProfesseur(const std::string& login) {
    const size_t debut = login.find_first_not_of(' ');
    const std::string rogne = debut == std::string::npos ? std::string() : login.substr(debut, login.find_last_not_of(' ') - debut + 1);
    // The coding keeps 32 characters: a longer login would be cut and never typed again.
    if (rogne.size() > size_t(TLogin::LongueurCode())) return false;
    return ModifierLoginCrypteProfesseur(TLogin::Coder(win::UpperCase1252(rogne), ""));
}
bool ModifierMotDePasseInternetProfesseur(const std::string& m, bool masquer) {
    return SurInfosCourantes([&] { return ModifierMotDePasseInfosProfesseur(m, masquer); });
}
bool ModifierLoginENTCrypteProfesseur(const std::string& l) {
    return SurInfosCourantes([&] { return ModifierLoginENTCrypteInfosProfesseur(l); });
}
bool ModifierAdresse1Professeur(const std::string& t) { return SurInfosCourantes([&] { return ModifierAdresse1InfosProfesseur(t.substr(0, 32)); }); }
bool ModifierAdresse2Professeur(const std::string& t) { return SurInfosCourantes([&] { return ModifierAdresse2InfosProfesseur(t.substr(0, 32)); }); }
bool ModifierAdresse3Professeur(const std::string& t) { return SurInfosCourantes([&] { return ModifierAdresse3InfosProfesseur(t.substr(0, 32)); }); }
bool ModifierAdresse4Professeur(const std::string& t) { return SurInfosCourantes([&] { return ModifierAdresse4InfosProfesseur(t.substr(0, 32)); }); }
bool ModifierVilleProfesseur(const std::string& t) { return SurInfosCourantes([&] { return ModifierVilleInfosProfesseur(t.substr(0, 30)); }); }
bool ModifierCodePostalProfesseur(const std::string& t) { return SurInfosCourantes([&] { return ModifierCodePostalInfosProfesseur(t.substr(0, 10)); }); }
bool ModifierTelFixeProfesseur(const std::string& t) { return SurInfosCourantes([&] { return ModifierTelFixeInfosProfesseur(t.substr(0, 20)); }); }
bool ModifierTelPortableProfesseur(const std::string& t) { return SurInfosCourantes([&] { return ModifierTelPortableInfosProfesseur(t.substr(0, 20)); }); }
bool ModifierAccepteSMSProfesseur(bool v) { return SurInfosCourantes([&] { return ModifierAccepteSMSInfosProfesseur(v); }); }
bool ModifierAutorisationCDTProfesseur(bool v) { return SurInfosCourantes([&] { return ModifierAutorisationCDTInfosProfesseur(v); }); }
bool ModifierNumenProfesseur(const std::string& t) { return SurInfosCourantes([&] { return ModifierNumenInfosProfesseur(t.substr(0, 16)); }); }

// ---------------------------------------------------------------- sets

void InitialiserMotDePasseProfesseursDuTableau(LongSet& ensemble) {
    ChangerDuTableau(ensemble, CM_INITIALISER_MOT_DE_PASSE_PROFESSEURS_DU_TABLEAU, [] {
        return ModifierMotDePasseProfesseurCourant(TMotDePasse::Codage.Coder(MotDePasseParDefaut(), ""), false);
    });
}
void ModifierMotDePasseProfesseursDuTableau(LongSet& ensemble, const std::string& motDePasse) {
    // The coding keeps 12 characters: a longer password would be cut and the teachers locked out.
    if (motDePasse.size() > kLongueurMotDePasseClair) return LongSetVider(ensemble);
    ChangerDuTableau(ensemble, CM_MODIFIER_MOT_DE_PASSE_PROFESSEURS_DU_TABLEAU, [&] {
        return ModifierMotDePasseProfesseurCourant(TMotDePasse::Codage.Coder(motDePasse, ""), false);
    });
}
void AffecterMotDePasseAleatoireProfesseursDuTableau(LongSet& ensemble) {
    ChangerDuTableau(ensemble, CM_AFFECTER_MOT_DE_PASSE_ALEATOIRE_PROFESSEURS_DU_TABLEAU, [] {
        return ModifierMotDePasseProfesseurCourant(TMotDePasse::Codage.Coder(GenererMotDePasseAleatoire(6), ""), false);
    });
}
void ModifierLoginProfesseursDuTableau(LongSet& ensemble, int format) {
    if (format < 0 || format > 2) return;
    ChangerDuTableau(ensemble, CM_MODIFIER_LOGIN_PROFESSEURS_DU_TABLEAU,
                     [format] { return ModifierLoginCrypteProfesseur(GenererLoginProfesseurFormat(format)); });
}
void ModifierLoginENTProfesseursDuTableau(LongSet& ensemble) {
    ChangerDuTableau(ensemble, CM_MODIFIER_LOGIN_ENT_PROFESSEURS_DU_TABLEAU,
                     [] { return ModifierLoginENTCrypteProfesseur(GenererIdentifiantENT()); });
}
void ModifierMotDePasseInternetProfesseursDuTableau(LongSet& ensemble, const std::string& code, bool aleatoire, int longueur) {
    if (aleatoire && (longueur < 1 || longueur > int(kLongueurMotDePasseClair))) return LongSetVider(ensemble);
    ChangerDuTableau(ensemble, CM_MODIFIER_MOT_DE_PASSE_INTERNET_PROFESSEURS_DU_TABLEAU, [&] {
        return ModifierMotDePasseInternetProfesseur(aleatoire ? TCustomCodage::Coder(GenererMotDePasseAleatoire(longueur), "") : code,
                                                    false);
    });
}

// ---------------------------------------------------------------- queries

uint32_t ProfesseurParIdent(uint32_t ident) {
    return T() && ProfesseursTrouverParIdent(ident) ? NumeroCourantProf() : 0;
}
uint32_t LireIdentProfesseur(uint32_t professeur) {
    return SurProfesseur(professeur, [] { return C().Ident; }, 0u);
}
bool ProfesseurExiste(uint32_t professeur) { return SurProfesseur(professeur, [] { return true; }, false); }

bool ProfesseursTrouverParNomPrenom(const std::string& nom, const std::string& prenom) {
    if (!T()) return false;
    C().Nom.Affecter(nom);
    C().Prenom.Affecter(prenom);
    return Unite->Chercher(kIndexNom);
}

uint32_t ProfesseursChercherIdentCourant(const std::string& nom, const std::string& prenom) {
    if (!T()) return 0;
    TPositionSauvee position(T());
    C().Historique = 0;
    C().Nom.Affecter(nom);
    C().Prenom.Affecter(prenom);
    return Unite->Chercher(kIndexCourants) ? C().Ident : 0;
}

bool ProfesseursTrouverParNom(const std::string& nom) {
    if (!T()) return false;
    C().Extrait = 1;
    C().Nom.Affecter(nom);
    C().Prenom.Affecter("");
    StockageChercherCle(T(), kIndexExtrait);
    if (StockageStatut <= 0) {
        if (!StockageAllerAuDernier(T(), kIndexExtrait)) return false;
    } else if (!C().Extrait) {
        StockageAllerAuPrecedent(T(), kIndexExtrait);
    }
    return C().Ident > 1;
}

bool ProfesseurEstVide() { return T() && C().Nom.Longueur == 0 && C().Prenom.Longueur == 0; }
bool ProfesseurEstHistorique() { return T() && C().Historique != 0; }
bool ProfesseurEstExtrait(uint32_t professeur) { return SurProfesseur(professeur, [] { return C().Extrait != 0; }, false); }

std::string LireCiviliteProfesseurCourant() {
    std::string libelle;
    if (T() && C().Civilite != 0 && UniteCivilites().Table())
        SurEnregistrement(UniteCivilites(), C().Civilite, [&] { libelle = CiviliteCourante().Libelle.Texte(); });
    return libelle;
}

std::string LireDisciplineProfesseurCourant() {
    std::string libelle;
    if (T() && C().Discipline != 0 && UniteDisciplines().Table()) LibelleDiscipline(C().Discipline, libelle);
    return libelle;
}

bool ProfesseurAllerAuxInfos() {
    TTableStockage* infos = UniteInfosProfesseurs().Table();
    return T() && infos && C().InfosProfesseur != 0 && StockageAllerAuRecord(infos, C().InfosProfesseur);
}

bool ProfesseurEstProfPrincipal(uint32_t professeur) {
    return professeur != 0 && UniteClasses().Table() &&
           ProfesseurParcourirClassesPrincipales(professeur, [](void*) { return true; }, nullptr);
}
bool ProfesseurEstProfPrincipalBrevet(uint32_t professeur) {
    return professeur != 0 && UniteClasses().Table() &&
           ProfesseurParcourirClassesPrincipalesBrevet(professeur, [](void*) { return true; }, nullptr);
}

// ---------------------------------------------------------------- walks and counts

namespace {
bool Parcourir(uint32_t index, bool depuisCle, bool sauterPremier, const std::function<bool()>& garder,
               const std::function<bool()>& retenir, RappelProfesseur rappel, void* donnees) {
    return ParcourirIndex(T(), index, depuisCle, sauterPremier, garder, retenir, [&] { return rappel(donnees); });
}
const auto kToujours = [] { return true; };
} // namespace

bool ProfesseursParcourir(RappelProfesseur rappel, void* donnees) {
    return ParcourirNumeros(T(), [&] { return rappel(donnees); });
}
bool ProfesseursParcourirExtraits(RappelProfesseur rappel, void* donnees) {
    return Parcourir(kIndexExtrait, false, true, [] { return C().Extrait != 0; }, kToujours, rappel, donnees);
}
bool ProfesseursParcourirNonHistoriques(RappelProfesseur rappel, void* donnees) {
    if (!T()) return false;
    TPositionSauvee position(T());
    C().Historique = 0;
    C().Nom.Affecter("");
    C().Prenom.Affecter("");
    return Parcourir(kIndexCourants, true, true, [] { return C().Historique == 0; }, kToujours, rappel, donnees);
}
bool ProfesseursParcourirParCivilite(RappelProfesseur rappel, void* donnees) {
    const uint32_t civilite = Civilites.NumeroCourant ? Civilites.NumeroCourant() : 0;
    return Parcourir(kIndexNom, false, true, kToujours, [civilite] { return C().Civilite == civilite; }, rappel, donnees);
}
bool ProfesseursParcourirParDiscipline(RappelProfesseur rappel, void* donnees) {
    const uint32_t discipline = Disciplines.NumeroCourant ? Disciplines.NumeroCourant() : 0;
    return Parcourir(kIndexNom, false, true, kToujours, [discipline] { return C().Discipline == discipline; }, rappel, donnees);
}
bool ProfesseursParcourirParAutorisation(RappelProfesseur rappel, void* donnees) {
    const uint32_t profil = Autorisations.NumeroCourant ? Autorisations.NumeroCourant() : 0;
    return Parcourir(kIndexNom, false, true, kToujours, [profil] { return C().Autorisation == profil; }, rappel, donnees);
}

uint32_t ProfesseursCompterExtraits() {
    return CompterParcours([](RappelProfesseur r, void* d) { return ProfesseursParcourirExtraits(r, d); });
}
uint32_t ProfesseursCompterExtraitsParcours() {
    uint32_t n = 0;
    ParcourirNumeros(T(), [&] {
        if (NumeroCourantProf() != 1 && C().Extrait) ++n;
        return false;
    });
    return n;
}
uint32_t ProfesseursCompterHistoriques() {
    uint32_t n = 0;
    ParcourirNumeros(T(), [&] {
        if (C().Historique) ++n;
        return false;
    });
    return n;
}
uint32_t ProfesseursCompterNonHistoriques() {
    const uint32_t tous = T() ? Unite->Compter() : 0;
    return tous == 0 ? 0 : tous - ProfesseursCompterHistoriques() - 1;
}

uint32_t NumeroGenerationMaxProfesseurs(const LongSet& ensemble) {
    if (ensemble.Nombre == 0) return SurProfesseur(ProfesseurConnecte, [] { return C().NumeroGeneration; }, 0u);
    uint32_t max = 0;
    for (uint32_t i = 1; i <= ensemble.Nombre; ++i)
        max = std::max(max, SurProfesseur(ensemble[i], [] { return C().NumeroGeneration; }, 0u));
    return max;
}

// ---------------------------------------------------------------- personal-data readers

namespace {
template <class F>
std::string LireInfos(F&& f, std::string defaut = {}) {
    std::string texte = std::move(defaut);
    SurInfosCourantes([&] {
        texte = f();
        return true;
    });
    return texte;
}
} // namespace

std::string LireLoginCrypteProfesseurCourant() { return LireInfos(LireLoginCrypteInfosProfesseur); }
std::string LireLoginProfesseurCourant() { return LireInfos(LireLoginInfosProfesseur); }
std::string LireIdentifiantENTProfesseurCourant() { return LireInfos(LireIdentifiantENTInfosProfesseur); }
std::string LireMotDePasseAfficheProfesseurCourant() { return LireInfos(LireMotDePasseAfficheInfosProfesseur); }
std::string LireMotDePasseInternetCodeProfesseurCourant() {
    return LireInfos([] { return InfosProfesseurCourante().MotDePasse.Texte(); }, TCustomCodage::Coder(MotDePasseParDefaut(), ""));
}
std::string LireEmailProfesseurCourant(int rang) { return LireInfos([rang] { return LireEmailInfosProfesseur(rang); }); }
bool ProfesseurMotDePasseMasque() { return SurInfosCourantes([] { return InfosProfesseurCourante().MasquerMotDePasse != 0; }); }

// ---------------------------------------------------------------- formatters

namespace {
std::string Initiale(const std::string& s) { return s.empty() ? std::string() : win::UpperCase1252(s.substr(0, 1)); }
std::string AvecCivilite(bool avecCivilite, std::string texte) {
    if (!avecCivilite) return texte;
    const std::string civilite = LireCiviliteProfesseurCourant();
    return civilite.empty() ? texte : civilite + " " + texte;
}
} // namespace

std::string FormaterNomProfesseurCourant(bool avecCivilite, int format) {
    if (!T()) return {};
    const std::string nom = C().Nom.Texte(), prenom = C().Prenom.Texte();
    std::string r;
    switch (format) {
    case 0: r = nom; break;
    case 1: r = prenom; break;
    case 2: r = prenom.empty() ? nom : nom + " " + prenom; break;
    case 3: r = prenom.empty() ? nom : nom + " " + Initiale(prenom) + "."; break;
    case 4:
        r = Initiale(nom) + Initiale(prenom);
        if (r.size() == 1) r += ".";
        break;
    case 5:
        if (!prenom.empty()) r = Initiale(prenom) + ". ";
        r += nom;
        break;
    case 6: r = nom.empty() ? prenom : prenom + " " + nom; break;
    default: return {};
    }
    return AvecCivilite(avecCivilite, r);
}

std::string FormaterNomProfesseur(uint32_t professeur, bool avecCivilite, int format) {
    return SurProfesseur(professeur, [&] { return FormaterNomProfesseurCourant(avecCivilite, format); }, std::string());
}

std::string FormaterNomPrenomProfesseurCourant(bool avecCivilite, bool avecPrenom) {
    if (!T()) return {};
    std::string r = C().Nom.Texte();
    if (avecPrenom) r += " " + C().Prenom.Texte();
    return AvecCivilite(avecCivilite, r);
}

std::string FormaterNomPrenomProfesseur(uint32_t professeur, bool avecCivilite, bool avecPrenom) {
    return SurProfesseur(professeur, [&] { return FormaterNomPrenomProfesseurCourant(avecCivilite, avecPrenom); }, std::string());
}

std::string FormaterNomFichierProfesseur(bool court) {
    if (!T()) return {};
    TPositionSauvee position(T());
    const size_t l = court ? 8 : 30;
    const Professeur moi = C();
    const uint32_t numero = NumeroCourantProf();
    const std::string p = court ? moi.Prenom.Texte().substr(0, 1) : moi.Prenom.Texte();
    std::string n = moi.Nom.Texte().substr(0, l);
    const uint32_t maPosition = StockagePositionDuRecord(T(), numero, kIndexNom);
    // R: the first current teacher at or after the name prefix, this teacher passed over; k: this
    // teacher's rank among those sharing the prefix.
    C().Nom.Affecter(n);
    C().Prenom.Affecter("");
    StockageChercherCle(T(), kIndexNom);
    bool ok = StockageStatut > 0;
    const auto passerHistoriques = [&] {
        while (ok && C().Historique) ok = StockageAllerAuSuivant(T(), kIndexNom);
    };
    bool moiEnPremier = false;
    if (ok && NumeroCourantProf() == numero) {
        moiEnPremier = true;
        ok = StockageAllerAuSuivant(T(), kIndexNom);
    }
    passerHistoriques();
    if (ok && NumeroCourantProf() == numero) {
        moiEnPremier = true;
        ok = StockageAllerAuSuivant(T(), kIndexNom);
        passerHistoriques();
    }
    int64_t k = 1;
    if (ok && !moiEnPremier) k = int64_t(maPosition) - int64_t(StockagePositionCourante(T(), kIndexNom)) + 1;
    const std::string nMaj = win::UpperCase1252(n);
    std::string resultat;
    if (!court || !ok || win::UpperCase1252(C().Nom.Texte().substr(0, l)) != nMaj) {
        resultat = n + " " + p;
    } else if (p.empty() || (C().Prenom.Longueur != 0 && Initiale(C().Prenom.Texte()) == win::UpperCase1252(p))) {
        const std::string chiffres = std::to_string(k);
        resultat = n.substr(0, n.size() > chiffres.size() ? n.size() - chiffres.size() : 0) + chiffres;
    } else if (n.size() < 7) {
        resultat = n + "_" + p;
    } else {
        resultat = n.substr(0, 6) + "_" + p; // the 7th character becomes the underscore, the 8th the initial
    }
    TEnsembleCaracteres point;
    point.set('.');
    return TFile::RemplacerCaracteresInterdits(resultat, ' ', point);
}

// ---------------------------------------------------------------- extraction, archiving, deletion

void ExtraireTousProfesseurs(bool extrait) {
    if (!T()) return;
    ParcourirNumeros(T(), [extrait] {
        if (NumeroCourantProf() == 1) return false;
        const bool voulu = extrait && !C().Historique;
        if ((C().Extrait != 0) != voulu) ModifierExtraitProfesseur(voulu);
        return false;
    });
    FichierBaseDonnees.MarquerBaseModifiee();
}

void ExtraireProfesseursDuTableau(const LongSet& ensemble, bool extrait) {
    if (!T()) return;
    TPositionSauvee position(T());
    for (uint32_t i = 1; i <= ensemble.Nombre; ++i)
        if (AllerA(ensemble[i])) ModifierExtraitProfesseur(extrait && !C().Historique);
    FichierBaseDonnees.MarquerBaseModifiee();
}

bool ProfesseurEstUtilise() { return T() && ProfesseurAServices(NumeroCourantProf()); }

bool ProfesseurEstSupprimable() {
    if (!T() || C().Historique) return false;
    const uint32_t moi = NumeroCourantProf();
    return !ProfesseurAServices(moi) && !EmploiDuTempsDonnees.ProfesseurARelationsCours(moi);
}

uint32_t ProfesseursCompterSupprimables() {
    uint32_t n = 0;
    ParcourirNumeros(T(), [&] {
        if (ProfesseurEstSupprimable()) ++n;
        return false;
    });
    return n;
}

namespace {
// The teacher's services and head-teacher places, which an archived or deleted teacher leaves.
void RetirerServicesEtClasses(uint32_t professeur) {
    if (UniteServices().Table()) {
        std::vector<uint32_t> services;
        ProfesseurParcourirServices(
            professeur,
            [](void* d) {
                static_cast<std::vector<uint32_t>*>(d)->push_back(StockageNumeroRecordCourant(UniteServices().Table()));
                return false;
            },
            &services);
        for (uint32_t service : services)
            if (StockageAllerAuRecord(UniteServices().Table(), service)) SupprimerService();
    }
    if (UniteClasses().Table()) {
        LongSet classes{};
        ProfesseurAjouterClassesPrincipales(professeur, classes);
        TPositionSauvee position(UniteClasses().Table());
        for (uint32_t i = 1; i <= classes.Nombre; ++i)
            if (StockageAllerAuRecord(UniteClasses().Table(), classes[i])) ModifierProfsPrincipauxClasse(0, 0);
        LongSetLiberer(classes);
    }
}

} // namespace

bool ArchiverProfesseur() {
    if (!T() || ProfesseurEstVide()) return false;
    const uint32_t moi = NumeroCourantProf();
    bool ok = false;
    {
        TCommandeEnCours cmd(CM_ARCHIVER_PROFESSEUR);
        TPositionSauvee position(T());
        TCrochetTable crochet;
        position.Restaurer();
        if (!StockageAllerAuRecord(T(), moi)) return false;
        RetirerServicesEtClasses(moi);
        StockageAllerAuRecord(T(), moi);
        Cascades(TablesProfesseurs.Archivage, moi);
        Professeur image = C();
        image.Historique = 1;
        ok = Unite->Modifier(&image, CM_ARCHIVER_PROFESSEUR);
    }
    if (ok) ModifierExtraitProfesseur(false);
    return ok;
}

bool SupprimerProfesseur() {
    if (!T() || ProfesseurEstVide()) return false;
    const uint32_t moi = NumeroCourantProf();
    if (EmploiDuTempsDonnees.ProfesseurARelationsCours(moi) || ReseauRefuserChangement()) return false;
    TCommandeEnCours cmd(CM_SUPPRIMER_PROFESSEUR);
    TPositionSauvee position(T());
    TCrochetTable crochet;
    position.Restaurer();
    if (!StockageAllerAuRecord(T(), moi)) return false;
    if (C().InfosProfesseur != 0) SupprimerInfosProfesseurParHandle(C().InfosProfesseur);
    RetirerServicesEtClasses(moi);
    StockageAllerAuRecord(T(), moi);
    if (UniteRelationsEvenementProfesseur().Unite.Table()) {
        TUniteRelations& liens = UniteRelationsEvenementProfesseur();
        ParcourirNumeros(liens.Unite.Table(), [&] {
            if (liens.Courante().B == moi) liens.Supprimer();
            return false;
        });
    }
    Cascades(TablesProfesseurs.Suppression, moi);
    if (!StockageAllerAuRecord(T(), moi)) return false;
    ReseauTables.Signaler(kOperationSuppression, Unite->IndexRegistre(), static_cast<uint32_t>(C().CleFichier));
    StockageSupprimerRecord(T());
    FichierBaseDonnees.MarquerBaseModifiee();
    return false;
}

void SupprimerProfesseursDuTableau(LongSet& ensemble) {
    if (ensemble.Nombre == 0 || !T()) return;
    TCommandeEnCours cmd(CM_SUPPRIMER_PROFESSEURS_DU_TABLEAU);
    TPositionSauvee position(T());
    TCrochetTable crochet;
    TraiterEnsemble(ensemble, [](uint32_t professeur) {
        if (!AllerA(professeur)) return false;
        if (ResultatsDonnees.ProfesseurAHistorique(professeur))
            ArchiverProfesseur();
        else
            SupprimerProfesseur();
        return false;
    });
}

void SupprimerTousProfesseursSupprimables() {
    LongSet ensemble{};
    ParcourirNumeros(T(), [&] {
        if (ProfesseurEstSupprimable()) LongSetAjouter(NumeroCourantProf(), ensemble);
        return false;
    });
    SupprimerProfesseursDuTableau(ensemble);
    LongSetLiberer(ensemble);
}

// ---------------------------------------------------------------- after a load

void ProfesseurCompleterInfos() {
    if (!T() || C().Historique) return;
    const std::string clair = TMotDePasse::Codage.Decoder(C().MotDePasse.Texte());
    std::string motDePasse;
    bool masquer;
    if (clair.size() >= 6 && clair != MotDePasseParDefaut()) {
        motDePasse = C().MotDePasse.Texte();
        masquer = true;
    } else {
        motDePasse = TCustomCodage::Coder(GenererMotDePasseAleatoire(6), "");
        masquer = false;
    }
    const std::string login = GenererLoginProfesseur();
    if (SurInfosCourantes([&] {
            ModifierLoginCrypteInfosProfesseur(login);
            ModifierMotDePasseInfosProfesseur(motDePasse, masquer);
            return true;
        }))
        return;
    InfosProfesseur r;
    InfosProfesseursInitialiserEnregistrement(r);
    r.LoginCrypte.Affecter(login);
    r.MotDePasse.Affecter(motDePasse);
    r.MasquerMotDePasse = masquer ? 1 : 0;
    if (!CreerInfosProfesseur(r)) return;
    Professeur image = C();
    image.InfosProfesseur = StockageNumeroRecordCourant(UniteInfosProfesseurs().Table());
    ModifierProfesseur(image, false);
}

void ProfesseursConvertirApresChargement() {
    if (ModeTransfert || !T()) return;
    const bool avant5 = EstVersionFichierAnterieure(5, 0, 0, 0), avant6 = EstVersionFichierAnterieure(6, 0, 0, 0);
    ParcourirNumeros(T(), [&] {
        if (avant5) ModifierAutorisationProfesseur(1);
        if (avant6) ProfesseurCompleterInfos();
        return false;
    });
}

bool ProfesseursConvertirApresChargementComplet() {
    if (!T()) return true;
    const bool avant6 = EstVersionFichierAnterieure(6, 0, 0, 0);
    ParcourirNumeros(T(), [&] {
        if (avant6) ProfesseurCompleterInfos();
        return false;
    });
    ParcourirNumeros(T(), [] {
        if (!C().Historique && !Infos.Existe(C().InfosProfesseur)) ProfesseurCompleterInfos();
        return false;
    });
    ParcourirNumeros(T(), [] {
        if (C().Historique && C().InfosProfesseur != 0) {
            SupprimerInfosProfesseurParHandle(C().InfosProfesseur);
            Professeur image = C();
            image.InfosProfesseur = 0;
            ModifierProfesseur(image, false);
        }
        return false;
    });
    return true;
}

bool ProfesseurNommeInfosCourantes() {
    if (!T()) return false;
    C().InfosProfesseur = StockageNumeroRecordCourant(UniteInfosProfesseurs().Table());
    return Unite->Chercher(kIndexInfos);
}

// ---------------------------------------------------------------- unit

namespace {
// The hooks of the tables that refer to teachers, installed once this unit runs.
void InstallerCrochets() {
    const TableVoisine moi = VoisineDeUnite(UniteProfesseurs);
    ProfesseursClasses = moi;
    ClassesServices.Professeurs = moi;
    TableProfesseursInternet = moi;
    const auto tenu = [](uint32_t decalage) {
        return [decalage](uint32_t numero) {
            return ParcourirNumeros(T(), [&] { return numero != 0 && *reinterpret_cast<uint32_t*>(Unite->Tampon() + decalage) == numero; });
        };
    };
    PersonnesCivilites.Professeurs.Tenu = tenu(offsetof(Professeur, Civilite));
    PersonnesCivilites.Professeurs.Retirer = [](uint32_t civilite) {
        ParcourirNumeros(T(), [civilite] {
            if (C().Civilite == civilite) ModifierCiviliteProfesseur(0);
            return false;
        });
    };
    ProfesseursDisciplines.Professeurs.Tenu = tenu(offsetof(Professeur, Discipline));
    ProfesseursAutorisations.ParcourirParAutorisation = [](const std::function<bool()>& action) {
        return ProfesseursParcourirParAutorisation([](void* d) { return (*static_cast<const std::function<bool()>*>(d))(); },
                                                   const_cast<std::function<bool()>*>(&action));
    };
    ProfesseursAutorisations.ModifierAutorisationDuProfesseur = [](uint32_t profil) { return ModifierAutorisationProfesseur(profil); };
    ProfesseursAutorisations.ProfilDuProfesseur = [](uint32_t professeur, uint32_t& profil) {
        return SurProfesseur(professeur, [&] {
            profil = C().Autorisation;
            return true;
        }, false);
    };
    ProfesseursAutorisations.ProfesseurCourant = [] { return T() ? NumeroCourantProf() : 0u; };
    RessourcesServices.NomProfesseur = [](uint32_t professeur) { return FormaterNomProfesseur(professeur, false, 3); };
    RessourcesServices.ProfesseurDeConnexion = [] { return ProfesseurConnecte; };
}
} // namespace

void InitialiserProfesseurs() {
    Unite = std::make_unique<TUniteTable>(DescriptionProfesseurs());
    Unite->Initialiser();
    LongSetInitialiser(ProfesseursSelectionEcran);
    InscrireUniteTable(".PRO", *Unite);
    Autorisations = VoisineDeUnite(UniteAutorisationsProf);
    Civilites = VoisineDeUnite(UniteCivilites);
    Infos = VoisineDeUnite(UniteInfosProfesseurs);
    Disciplines = VoisineDeUnite(UniteDisciplines);
    InstallerCrochets();
}

void FinaliserProfesseurs() {
    TablesProfesseurs = {};
    EmploiDuTempsDonnees = {};
    LongSetLiberer(ProfesseursSelectionEcran);
    ProfesseursSelectionnesOrdonnes.clear();
    ReinitialiserProfesseurConnecte();
    Unite.reset();
}

} // namespace tvl
