#include "tables/personnes/TvlAgent.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <utility>

#include "foundation/Codage.h"
#include "foundation/Erreurs.h"
#include "foundation/Trace.h"
#include "objectdb/Traduction.h"
#include "recordstore/Commandes.h"
#include "recordstore/ConsultationReseau.h"
#include "recordstore/NetQa.h"
#include "tables/CatalogueTables.h"
#include "tables/CommunicationPourDonnees.h"
#include "tables/utilisateurs/ConnexionEnseignant.h"
#include "tables/OrdresTables.h"
#include "tables/personnes/Referentiels.h"
#include "tables/personnes/TvlCivilite.h"
#include "tables/personnes/TvlFonctions.h"
#include "tables/personnes/TvlRelationAgentDiscipline.h"
#include "tables/VieScolairePourDonnees.h"

namespace tvl {

InfosEtComptesPourAgents InfosEtComptesAgents;

TVL_DEFINIR_CLASSE(TVerificateurAgent, TVerificateurNetQa)

namespace {

constexpr int kNumeroTable = 94;
constexpr uint32_t kIndexNom = 2, kIndexCleFichier = 3, kIndexFonction = 4, kIndexUtilisateur = 5, kIndexExtrait = 6,
                   kIndexSanction = 7;
constexpr uint32_t kTailleDisque = 72;

std::unique_ptr<TUniteTable> Unite;
std::unique_ptr<TVerificateurAgent> Verificateur;
TableVoisine Civilites, Fonctions;

TTableStockage* T() { return Unite->Table(); }
Agent& C() { return AgentCourant(); }
InfosEtComptesPourAgents& H() { return InfosEtComptesAgents; }

std::string Traduit(const std::string& cle) { return TraduireCle(cle); }

// Upper case of the 1252 letters, accented ones included.
std::string Majuscules(std::string s) {
    for (char& c : s) {
        const auto u = static_cast<unsigned char>(c);
        if ((u >= 'a' && u <= 'z') || (u >= 0xE0 && u <= 0xFE && u != 0xF7)) c = static_cast<char>(u - 0x20);
        else if (u == 0x9A || u == 0x9C || u == 0x9E) c = static_cast<char>(u - 0x10);
        else if (u == 0xFF) c = static_cast<char>(0x9F);
    }
    return s;
}

// A short string of an old layout occupying `taille` bytes: a length byte running past them reads
// what is there.
std::string ChaineBornee(const uint8_t* d, size_t taille) {
    const size_t n = std::min<size_t>(d[0], taille - 1);
    return std::string(reinterpret_cast<const char*>(d + 1), n);
}

uint32_t FonctionDeNom(const std::string& cle) {
    if (!UniteFonctions().Table()) return 0;
    TPositionSauvee position(UniteFonctions().Table());
    return FonctionsTrouverParNom(Traduit(cle)) ? StockageNumeroRecordCourant(UniteFonctions().Table()) : 0;
}

// The function an old record's name stands for.
uint32_t FonctionDuNomAncien(const std::string& nom) {
    struct Ligne {
        std::initializer_list<const char*> Noms;
        const char* Fonction;
    };
    static const Ligne kLignes[] = {{{"TvlAgentAssSociale"}, "TvlFonctionAssSociale"},
                                    {{"TvlAgentSurveillant"}, "TvlFonctionSurveillant"},
                                    {{"TvlAgentCPE"}, "TvlFonctionCPE"},
                                    {{"TvlAgentPrincipal", "TvlAgentProviseur", "TvlAgentChefDEtab"}, "TvlFonctionProviseur"}};
    for (const Ligne& l : kLignes)
        for (const char* cle : l.Noms)
            if (nom == Traduit(cle)) return FonctionDeNom(l.Fonction);
    return 0;
}

uint32_t UtilisateurDeCode(const std::string& code) {
    return H().UtilisateurDeCode ? H().UtilisateurDeCode(code.substr(0, 3)) : 0;
}

void DebutAncien(const uint8_t* d, Agent& r, const std::string& nom) {
    r.Ident = LireU32(d);
    r.Nom.Affecter(nom);
    r.Prenoms.Affecter("");
    r.Civilite = r.Fonction = r.InfosAgent = r.Utilisateur = 0;
    if (DecodageDepuisFichierTable && OperationDecodee == kOperationCreation) r.Extrait = 1;
}

bool DecoderAvant501(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<Agent*>(m);
    DebutAncien(d, r, ChaineBornee(d + 4, 24));
    r.AutorisationSanction = 0;
    std::string code;
    CodeUtilisateurDeNomAgent(r.Nom.Texte(), code);
    r.Utilisateur = UtilisateurDeCode(code);
    return true;
}

bool DecoderAvant700(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<Agent*>(m);
    DebutAncien(d, r, ChaineBornee(d + 8, 24));
    r.AutorisationSanction = r.Nom.Texte() == Traduit("TvlAgentPrincipal") ? 1 : 0;
    r.Utilisateur = UtilisateurDeCode(ChaineBornee(d + 4, 4));
    r.Fonction = FonctionDuNomAncien(r.Nom.Texte());
    return true;
}

bool DecoderAvant900(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<Agent*>(m);
    DebutAncien(d, r, ChaineBornee(d + 8, 27));
    r.AutorisationSanction = d[35];
    r.Utilisateur = UtilisateurDeCode(ChaineBornee(d + 4, 4));
    r.Fonction = FonctionDuNomAncien(r.Nom.Texte());
    return true;
}

bool Decoder(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<Agent*>(m);
    r.Ident = LireU32(d);
    r.Civilite = NumeroDepuisIdentLu(Civilites, LireU32(d + 4));
    r.Nom.Lire(d + 8);
    r.Prenoms.Lire(d + 39);
    r.Fonction = NumeroDepuisIdentLu(Fonctions, LireU32(d + 56));
    r.InfosAgent = NumeroDepuisIdentLu(H().Infos, LireU32(d + 60));
    r.Utilisateur = NumeroDepuisIdentLu(H().Utilisateurs, LireU32(d + 64));
    r.AutorisationSanction = d[68];
    if (DecodageDepuisFichierTable && OperationDecodee == kOperationCreation) r.Extrait = 1;
    return true;
}

void Coder(const void* m, uint8_t* d, const DescriptionTable&) {
    const auto& r = *static_cast<const Agent*>(m);
    EcrireU32(r.Ident, d);
    EcrireU32(IdentPourDisque(Civilites, r.Civilite), d + 4);
    r.Nom.Ecrire(d + 8);
    r.Prenoms.Ecrire(d + 39);
    EcrireU32(IdentPourDisque(Fonctions, r.Fonction), d + 56);
    EcrireU32(IdentPourDisque(H().Infos, r.InfosAgent), d + 60);
    EcrireU32(IdentPourDisque(H().Utilisateurs, r.Utilisateur), d + 64);
    d[68] = r.AutorisationSanction;
}

void Initialiser(void* m) { static_cast<Agent*>(m)->Extrait = 1; }

void DefinirIndex(TTableStockage* t) {
    const auto& b = EnregistrementCourant<Agent>(t);
    StockageDefinirIndex(t, kIndexNom, 2, true);
    StockageDefinirPartieCle(t, kIndexNom, 1, &b.Nom, sizeof b.Nom, ComparerChaineCourte);
    StockageDefinirPartieCle(t, kIndexNom, 2, &b.Prenoms, sizeof b.Prenoms, ComparerChaineCourte);
    StockageDefinirIndex(t, kIndexFonction, 3, true);
    StockageDefinirPartieCle(t, kIndexFonction, 1, &b.Fonction, 4, ComparerCardinal);
    StockageDefinirPartieCle(t, kIndexFonction, 2, &b.Nom, sizeof b.Nom, ComparerChaineCourte);
    StockageDefinirPartieCle(t, kIndexFonction, 3, &b.Prenoms, sizeof b.Prenoms, ComparerChaineCourte);
    StockageDefinirIndex(t, kIndexUtilisateur, 1, false);
    StockageDefinirPartieCle(t, kIndexUtilisateur, 1, &b.Utilisateur, 4, ComparerCardinal);
    StockageDefinirIndex(t, kIndexExtrait, 3, false);
    StockageDefinirPartieCle(t, kIndexExtrait, 1, &b.Extrait, 1, ComparerOctetInverse);
    StockageDefinirPartieCle(t, kIndexExtrait, 2, &b.Nom, sizeof b.Nom, ComparerChaineCourte);
    StockageDefinirPartieCle(t, kIndexExtrait, 3, &b.Prenoms, sizeof b.Prenoms, ComparerChaineCourte);
    StockageDefinirIndex(t, kIndexSanction, 4, false);
    StockageDefinirPartieCle(t, kIndexSanction, 1, &b.AutorisationSanction, 1, ComparerOctetInverse);
    StockageDefinirPartieCle(t, kIndexSanction, 2, &b.Fonction, 4, ComparerCardinal);
    StockageDefinirPartieCle(t, kIndexSanction, 3, &b.Nom, sizeof b.Nom, ComparerChaineCourte);
    StockageDefinirPartieCle(t, kIndexSanction, 4, &b.Prenoms, sizeof b.Prenoms, ComparerChaineCourte);
}

// A record of the base file: inserted, or during a partial import of the staff paired by name
// (a member not found is created with new details, then given the record's other fields).
void InsererLu(void* memoire, uint32_t identFichier) {
    const Agent lu = *static_cast<const Agent*>(memoire);
    if (FichierBaseDonnees.EstTableSelectionnee && FichierBaseDonnees.EstTableSelectionnee(kNumeroTable)) {
        if (!AgentsChercherParNom(lu.Nom.Texte(), lu.Prenoms.Texte()) && CreerAgent(lu.Nom.Texte(), lu.Prenoms.Texte())) {
            Agent image = lu;
            image.InfosAgent = C().InfosAgent;
            ModifierAgent(image);
        }
        if (FichierBaseDonnees.AjouterCorrespondanceIdent) FichierBaseDonnees.AjouterCorrespondanceIdent(kNumeroTable, identFichier, C().Ident);
        return;
    }
    C() = lu;
    StockageAjouterRecord(T());
    VerifierChargementBase(".AGE");
}

void Declarer(int32_t indexRegistre) {
    Verificateur.reset();
    Verificateur = std::make_unique<TVerificateurAgent>(indexRegistre);
}

uint32_t IPR() { return UniteFonctions().Table() ? RecupererFonctionIPR() : 0; }
bool EstInspecteur() {
    const uint32_t ipr = IPR();
    return ipr != 0 && C().Fonction == ipr;
}

void ReconstruireDemandeurs() {
    if (VieScolaireDonnees.ReconstruireFiltresDemandeursPunitions) VieScolaireDonnees.ReconstruireFiltresDemandeursPunitions();
}
void ReconstruireDonneurs() {
    if (VieScolaireDonnees.ReconstruireFiltreDonneursSanctions) VieScolaireDonnees.ReconstruireFiltreDonneursSanctions();
}

// Random digits drawn from the system's cryptographic generator.
std::string ChiffresAleatoires(size_t n) {
    std::string chiffres;
    while (chiffres.size() < n)
        for (char c : TCustomCodage::GenererCode(8, false, true, false))
            if (c >= '0' && c <= '9' && chiffres.size() < n) chiffres += c;
    return chiffres;
}

bool LoginPris(const std::string& login) { return H().LoginPris && H().LoginPris(login); }

// A new details record for the current member: a login from the name and a fresh password.
uint32_t CreerInfos() {
    if (!H().Creer) return 0;
    std::string motDePasse;
    AgentsGenererMotDePasse(6, motDePasse);
    const std::string login = GenererLoginAgent(0, C().Nom.Texte(), C().Prenoms.Texte());
    return H().Creer("", TLogin::Coder(login, ""), TCustomCodage::Coder(motDePasse, ""), false);
}

// --- the details of the current member
template <class F>
auto SurInfos(F&& f, decltype(f(0u)) defaut) -> decltype(f(0u)) {
    if (!AgentCourantAInfos()) return defaut;
    return f(C().InfosAgent);
}

bool ModifierChampInfos(ChampInfosAgent champ, const std::string& valeur, size_t largeur, bool masque = false) {
    return SurInfos(
        [&](uint32_t infos) { return H().Modifier && H().Modifier(infos, champ, valeur.substr(0, largeur), masque); }, false);
}

void LireChampInfos(ChampInfosAgent champ, std::string& texte) {
    texte = SurInfos([&](uint32_t infos) { return H().Lire ? H().Lire(infos, champ) : std::string(); }, std::string());
}

bool LireDrapeauInfos(DrapeauInfosAgent drapeau) {
    return SurInfos([&](uint32_t infos) { return H().LireDrapeau && H().LireDrapeau(infos, drapeau); }, false);
}

bool ModifierDrapeauInfos(DrapeauInfosAgent drapeau, bool valeur) {
    return SurInfos([&](uint32_t infos) { return H().ModifierDrapeau && H().ModifierDrapeau(infos, drapeau, valeur); }, false);
}

bool AllerA(uint32_t agent) { return agent != 0 && T() && StockageAllerAuRecord(T(), agent); }

// Runs the action on a given member with the cursor kept; the default when it does not exist.
template <class F>
auto SurAgent(uint32_t agent, F&& f, decltype(f()) defaut) -> decltype(f()) {
    if (!T()) return defaut;
    TPositionSauvee position(T());
    return AllerA(agent) ? f() : defaut;
}

// --- walks
bool Parcourir(uint32_t index, bool depuisCle, const std::function<bool()>& garder, const std::function<bool()>& retenir,
               const RappelAgent& action, void* donnees) {
    if (!T()) return false;
    Unite->SauverPosition();
    const bool r = ParcourirIndex(T(), index, depuisCle, false, garder, retenir, [&] { return action(donnees); });
    Unite->RestaurerPosition();
    return r;
}

void PositionnerFonction(uint32_t fonction) {
    C().Fonction = fonction;
    C().Nom.Affecter("");
    C().Prenoms.Affecter("");
}

void PositionnerExtrait(uint8_t extrait) {
    C().Extrait = extrait;
    C().Nom.Affecter("");
    C().Prenoms.Affecter("");
}

uint32_t CompterNumeros(const std::function<bool()>& retenir) {
    uint32_t n = 0;
    ParcourirNumeros(T(), [&] {
        if (retenir()) ++n;
        return false;
    });
    return n;
}

// The members of a set that exist, each made current in turn; cursor kept.
void PourChaqueMembre(const LongSet& ensemble, const std::function<void()>& action) {
    if (!T()) return;
    TPositionSauvee position(T());
    for (uint32_t i = 1; i <= ensemble.Nombre; ++i)
        if (AllerA(ensemble[i])) action();
}

bool Confirmer(const std::string& texte) { return AfficherMessageReferentiel(texte, true) != 7; }

template <class Changer>
void ChangerReferenceDuTableau(LongSet& ensemble, uint32_t commande, const TableVoisine& voisine, uint32_t valeur,
                               Changer&& changer) {
    if (ensemble.Nombre == 0) return;
    TCommandeEnCours cmd(commande);
    TPositionSauvee position(T());
    if (valeur != 0 && !voisine.Existe(valeur)) return;
    TCrochetTable crochet;
    TraiterEnsemble(ensemble, [&](uint32_t agent) { return AllerA(agent) && changer(valeur); });
}

template <class Rendre>
void RegenererDuTableau(LongSet& ensemble, uint32_t commande, Rendre&& rendre) {
    if (ensemble.Nombre == 0) return;
    TPositionSauvee position(T());
    TCommandeEnCours cmd(commande);
    TCrochetTable crochet;
    TraiterEnsemble(ensemble, [&](uint32_t agent) {
        if (!AllerA(agent)) return false;
        rendre();
        return true;
    });
}

} // namespace

// ---------------------------------------------------------------- the table

DescriptionTable DescriptionAgents() {
    DescriptionTable d;
    DecrireEnregistrement<Agent>(d);
    d.Tag = ".AGE";
    d.NumeroTable = kNumeroTable;
    d.EmplacementCompteur = 96;
    d.OctetCommande = 0x61;
    d.TailleDisque = kTailleDisque;
    d.Dispositions = {{{0, 0, 0, 0}, 28, DecoderAvant501},
                      {{5, 0, 1, 0}, 32, DecoderAvant700},
                      {{7, 0, 0, 0}, 36, DecoderAvant900},
                      {{9, 0, 0, 0}, kTailleDisque, Decoder}};
    d.Coder = Coder;
    d.InitialiserChamps = Initialiser;
    d.NombreIndex = 7;
    d.DefinirIndex = DefinirIndex;
    d.IndexNom = kIndexNom;
    d.IndexCleFichier = kIndexCleFichier;
    d.CreerParDefaut = AgentsCreerParDefaut;
    // A merged teacher's file brings no staff.
    d.FusionEnTransfert = false;
    d.InsererLu = InsererLu;
    d.ApresDeclaration = Declarer;
    return d;
}

TUniteTable& UniteAgents() { return *Unite; }
Agent& AgentCourant() { return Courant<Agent>(*Unite); }
TVerificateurAgent* VerificateurAgents() { return Verificateur.get(); }
void AgentsInitialiserEnregistrement(Agent& r) { Unite->InitialiserEnregistrement(&r); }
TVL_DEFINIR_FAMILLE(Agents, *Unite)

void AgentsCreerParDefaut() {
    if (!T() || Unite->Compter() != 0) return;
    TCommandeEnCours cmd(CM_CREER_AGENTS_PAR_DEFAUT);
    TCrochetTable crochet;
    // Another station's defaults may have come with the bracket.
    const char* premier = Unite->Compter() != 0 ? "TvlAgentPrincipal" : "TvlAgentChefDEtab";
    const std::pair<const char*, const char*> kDefauts[] = {{premier, "TvlFonctionProviseur"},
                                                            {"TvlAgentCPE", "TvlFonctionCPE"},
                                                            {"TvlAgentAssSociale", "TvlFonctionAssSociale"},
                                                            {"TvlAgentSurveillant", "TvlFonctionSurveillant"},
                                                            {"TvlAgentConseilDiscipline", nullptr}};
    for (const auto& [nom, fonction] : kDefauts) {
        if (!CreerAgent(Traduit(nom), "") || !fonction) continue;
        if (const uint32_t f = FonctionDeNom(fonction)) ModifierFonctionAgent(f);
    }
}

void CodeUtilisateurDeNomAgent(const std::string& nom, std::string& code) {
    static const std::pair<const char*, const char*> kCodes[] = {{"TvlAgentCPE", "TvlAgentCodeCPE"},
                                                                 {"TvlAgentAssSociale", "TvlAgentCodeAssSociale"},
                                                                 {"TvlAgentSurveillant", "TvlAgentCodeSurveillant"},
                                                                 {"TvlAgentPrincipal", "TvlAgentCodePrincipal"}};
    code = nom;
    for (const auto& [cle, codeCle] : kCodes)
        if (nom == Traduit(cle)) {
            code = Traduit(codeCle);
            break;
        }
    code = code.substr(0, 3);
}

void AgentsGenererMotDePasse(int32_t longueur, std::string& texte) {
    texte = TCustomCodage::GenererCode(longueur, true, true, false);
}

void CreerInfosAgentCourant(uint32_t& nombre) {
    const uint32_t infos = CreerInfos();
    if (infos == 0) return;
    Agent image = C();
    image.InfosAgent = infos;
    if (ModifierAgent(image)) ++nombre;
}

void CompleterInfosAgents() {
    if (!T()) return;
    uint32_t nombre = 0;
    ParcourirIndex(T(), kIndexFonction, false, false, [] { return true; }, [] { return !AgentCourantAInfos(); }, [&] {
        CreerInfosAgentCourant(nombre);
        return false;
    });
}

bool AgentsCompleterApresChargement() {
    CompleterInfosAgents();
    return true;
}

// ---------------------------------------------------------------- changes

bool CreerAgent(const std::string& nom, const std::string& prenoms) {
    if (ReseauRefuserChangement()) return false;
    ShortString<30> n;
    n.Affecter(nom);
    ShortString<16> p;
    p.Affecter(prenoms);
    TCommandeEnCours cmd(CM_CREER_AGENT);
    TCrochetTable crochet;
    Agent r;
    AgentsInitialiserEnregistrement(r);
    r.Ident = ++Unite->Compteur();
    r.Nom = n;
    r.Prenoms = p;
    C() = r;
    StockageAjouterRecord(T());
    if (StockageStatut != 1) {
        --Unite->Compteur();
        return false;
    }
    ReconstruireDemandeurs();
    if (const uint32_t infos = CreerInfos()) {
        C().InfosAgent = infos;
        StockageModifierRecord(T());
    }
    ReseauTables.Signaler(kOperationCreation, Unite->IndexRegistre(), 0);
    FichierBaseDonnees.MarquerBaseModifiee();
    return true;
}

bool ModifierAgent(const Agent& image) { return Unite->Modifier(&image, CM_MODIFIER_AGENT); }

namespace {
// The command is pushed before the check; the bracket is opened only when it passed.
bool ModifierReference(uint32_t commande, uint32_t decalage, const TableVoisine& voisine, uint32_t valeur) {
    if (valeur != 0 && !voisine.Existe(valeur)) {
        TCommandeEnCours cmd(commande);
        return false;
    }
    return Unite->ModifierChamp(commande, decalage, &valeur, 4);
}
} // namespace

bool ModifierCiviliteAgent(uint32_t civilite) {
    return ModifierReference(CM_MODIFIER_CIVILITE_AGENT, offsetof(Agent, Civilite), Civilites, civilite);
}

bool ModifierFonctionAgent(uint32_t fonction) {
    return ModifierReference(CM_MODIFIER_FONCTION_AGENT, offsetof(Agent, Fonction), Fonctions, fonction);
}

bool ModifierUtilisateurAgent(uint32_t utilisateur) {
    const bool ok = ModifierReference(CM_MODIFIER_UTILISATEUR_AGENT, offsetof(Agent, Utilisateur), H().Utilisateurs, utilisateur);
    if (ok) ReconstruireDonneurs();
    return ok;
}

bool ModifierNomAgent(const std::string& nom) {
    return ModifierTexteCourant<30>(*Unite, CM_MODIFIER_NOM_AGENT, offsetof(Agent, Nom), nom);
}

bool ModifierPrenomsAgent(const std::string& prenoms) {
    return ModifierTexteCourant<16>(*Unite, CM_MODIFIER_PRENOMS_AGENT, offsetof(Agent, Prenoms), prenoms);
}

bool ModifierAutorisationSanctionAgent(bool autorisation) {
    const uint8_t valeur = autorisation ? 1 : 0;
    return Unite->ModifierChamp(CM_MODIFIER_AUTORISATIONSANCTION_AGENT, offsetof(Agent, AutorisationSanction), &valeur, 1);
}

void ModifierCiviliteAgentsDuTableau(LongSet& ensemble, uint32_t civilite) {
    ChangerReferenceDuTableau(ensemble, CM_MODIFIER_CIVILITE_AGENT_DU_TABLEAU, Civilites, civilite, ModifierCiviliteAgent);
}

void ModifierFonctionAgentsDuTableau(LongSet& ensemble, uint32_t fonction) {
    ChangerReferenceDuTableau(ensemble, CM_MODIFIER_FONCTION_AGENT_DU_TABLEAU, Fonctions, fonction, ModifierFonctionAgent);
}

void SupprimerAgentCourant() {
    if (!T()) return;
    const bool donneur = C().AutorisationSanction != 0;
    TCommandeEnCours cmd(CM_SUPPRIMER_AGENT);
    Unite->SauverPosition();
    TCrochetTable crochet;
    Unite->RestaurerPosition();
    if (StockageStatut != 1) return;
    const uint32_t numero = StockageNumeroRecordCourant(T());
    if (C().InfosAgent != 0 && H().Supprimer) H().Supprimer(C().InfosAgent);
    if (EstInspecteur()) SupprimerRelationsAgentCourant();
    if (!StockageAllerAuRecord(T(), numero)) return;
    SupprimerCourantJournalise(*Unite);
    if (donneur) ReconstruireDonneurs();
    ReconstruireDemandeurs();
}

bool SupprimerAgent(uint32_t agent) {
    return SurAgent(agent, [] {
        SupprimerAgentCourant();
        return true;
    }, false);
}

void SupprimerAgents(const LongSet& liste) {
    TCrochetTable crochet;
    for (uint32_t i = 1; i <= liste.Nombre; ++i) SupprimerAgent(liste[i]);
}

bool SupprimerAgentsAvecConfirmation(const LongSet& liste) {
    if (liste.Nombre == 0) return false;
    LongSet libres{};
    uint32_t utilises = 0;
    for (uint32_t i = 1; i <= liste.Nombre; ++i) {
        if (AgentEstUtilise(liste[i])) ++utilises;
        else LongSetAjouter(liste[i], libres);
    }
    bool supprimer = false;
    if (libres.Nombre == 0) {
        AfficherMessageReferentiel(Traduit(utilises == 1 ? "TvlAgentUtilise" : "TvlAgentUtilises"), false);
    } else if (utilises > 0) {
        std::string texte = std::to_string(utilises) + " " + Traduit("TvlAgentPersonne");
        texte += utilises == 1 ? " " + Traduit("TvlAgentNeSeraPasSupprime") : Traduit("TvlAgentNeSerontPasSupprimes");
        texte += "\r\n" + Traduit("TvlAgentVoulezVousSupprimerReste");
        supprimer = AfficherMessageReferentiel(texte, true) == 6;
    } else {
        supprimer = AfficherMessageReferentiel(Traduit("TvlAgentConfirmerSuppressionSelection"), true) == 6;
    }
    if (supprimer) SupprimerAgents(libres);
    LongSetLiberer(libres);
    return supprimer;
}

bool AgentCourantEstUtilise() {
    if (VieScolaireDonnees.AgentUtilise) return VieScolaireDonnees.AgentUtilise(StockageNumeroRecordCourant(T()));
    for (const char* tag : {".ODO", ".EVE", ".SAN", ".DOS", ".PUN", ".CMO"})
        if (SubstitutNonVide(tag)) return true;
    return false;
}

bool AgentEstUtilise(uint32_t agent) { return SurAgent(agent, [] { return AgentCourantEstUtilise(); }, false); }

void DecrireAgentCourant(std::string& texte) {
    texte = FormaterTexte("Ident = %d;", {static_cast<int64_t>(C().Ident)}) +
            FormaterTexte("Nom = '%s';", {C().Nom.Texte()}) + FormaterTexte("Pr\xE9noms = '%s';", {C().Prenoms.Texte()});
}

bool TVerificateurAgent::VerifierArticle(TErreur*& erreur) {
    const auto faute = [&](const char* message) {
        std::string description;
        DecrireAgentCourant(description);
        if (!erreur) erreur = new TErreur(message);
        (new TErreur(description))->RattacherA(erreur);
    };
    if (C().Fonction != 0 && !FonctionExiste(C().Fonction)) {
        faute("V\xE9rification Agent : Perte r\xE9" "f\xE9rence fonction");
        ModifierFonctionAgent(0);
        return false;
    }
    if (C().Civilite != 0 && !CiviliteExiste(C().Civilite)) {
        faute("V\xE9rification Agent : Perte r\xE9" "f\xE9rence civilit\xE9");
        ModifierCiviliteAgent(0);
        return false;
    }
    if (!AgentCourantAInfos()) {
        faute("V\xE9rification Agent : Absence r\xE9" "f\xE9rence Infos Agent");
        uint32_t nombre = 0;
        CreerInfosAgentCourant(nombre);
        if (!AgentCourantAInfos()) {
            faute("V\xE9rification Agent : Absence r\xE9" "f\xE9rence Infos Agent");
            SupprimerAgentCourant();
        }
        return false;
    }
    return true;
}

// ---------------------------------------------------------------- details, logins, passwords

bool ModifierAdresse1Agent(const std::string& t) { return ModifierChampInfos(ChampInfosAgent::Adresse1, t, 32); }
bool ModifierAdresse2Agent(const std::string& t) { return ModifierChampInfos(ChampInfosAgent::Adresse2, t, 32); }
bool ModifierAdresse3Agent(const std::string& t) { return ModifierChampInfos(ChampInfosAgent::Adresse3, t, 32); }
bool ModifierAdresse4Agent(const std::string& t) { return ModifierChampInfos(ChampInfosAgent::Adresse4, t, 32); }
bool ModifierCodePostalAgent(const std::string& t) { return ModifierChampInfos(ChampInfosAgent::CodePostal, t, 10); }
bool ModifierVilleAgent(const std::string& t) { return ModifierChampInfos(ChampInfosAgent::Ville, t, 30); }
bool ModifierTelFixeAgent(const std::string& t) { return ModifierChampInfos(ChampInfosAgent::TelFixe, t, 20); }
bool ModifierTelPortableAgent(const std::string& t) { return ModifierChampInfos(ChampInfosAgent::TelPortable, t, 20); }
bool ModifierEmailAgent(const std::string& t) { return ModifierChampInfos(ChampInfosAgent::Email, t, 50); }
bool ModifierAutorisationSMSAgent(bool v) { return ModifierDrapeauInfos(DrapeauInfosAgent::AutorisationSMS, v); }
bool ModifierAutorisationEmailAgent(bool v) { return ModifierDrapeauInfos(DrapeauInfosAgent::AutorisationEmail, v); }

bool ModifierExpediteursAutorisesAgent(uint8_t expediteurs) {
    return SurInfos([&](uint32_t infos) { return H().ModifierExpediteurs && H().ModifierExpediteurs(infos, expediteurs); }, false);
}

bool ModifierLoginCodeAgent(const std::string& code) {
    return ModifierChampInfos(ChampInfosAgent::LoginCode, code, std::string::npos);
}

bool ModifierMotDePasseCodeAgent(const std::string& code) {
    return ModifierChampInfos(ChampInfosAgent::MotDePasseCode, code, std::string::npos, ModeEnseignant());
}

bool ModifierLoginAgent(const std::string& login) {
    const size_t debut = login.find_first_not_of(' ');
    const std::string net = debut == std::string::npos ? std::string() : login.substr(debut, login.find_last_not_of(' ') - debut + 1);
    return ModifierLoginCodeAgent(TLogin::Coder(Majuscules(net), ""));
}

void LireEmailAgentCourant(std::string& t) { LireChampInfos(ChampInfosAgent::Email, t); }
void LireAdresse1AgentCourant(std::string& t) { LireChampInfos(ChampInfosAgent::Adresse1, t); }
void LireAdresse2AgentCourant(std::string& t) { LireChampInfos(ChampInfosAgent::Adresse2, t); }
void LireAdresse3AgentCourant(std::string& t) { LireChampInfos(ChampInfosAgent::Adresse3, t); }
void LireAdresse4AgentCourant(std::string& t) { LireChampInfos(ChampInfosAgent::Adresse4, t); }
void LireCodePostalAgentCourant(std::string& t) { LireChampInfos(ChampInfosAgent::CodePostal, t); }
void LireVilleAgentCourant(std::string& t) { LireChampInfos(ChampInfosAgent::Ville, t); }
void LireTelFixeAgentCourant(std::string& t) { LireChampInfos(ChampInfosAgent::TelFixe, t); }
void LireTelPortableAgentCourant(std::string& t) { LireChampInfos(ChampInfosAgent::TelPortable, t); }

std::string FormaterTelephoneParPaires(const std::string& tel) {
    if (tel.empty() || tel.size() > 10) return tel;
    std::string texte;
    for (size_t i = 0; i < 10; i += 2) {
        if (i) texte += ' ';
        if (i < tel.size()) texte += tel.substr(i, 2);
    }
    return texte;
}

void FormaterTelFixeAgentCourant(std::string& t) {
    LireTelFixeAgentCourant(t);
    t = FormaterTelephoneParPaires(t);
}

void FormaterTelPortableAgentCourant(std::string& t) {
    LireTelPortableAgentCourant(t);
    t = FormaterTelephoneParPaires(t);
}

void LireLoginAgentCourant(std::string& t) {
    LireChampInfos(ChampInfosAgent::LoginCode, t);
    t = TLogin::Decoder(t);
}

void LireMotDePasseAgentCourant(std::string& t) {
    if (MotDePasseAgentMasque()) {
        t = "*****";
        return;
    }
    LireChampInfos(ChampInfosAgent::MotDePasseCode, t);
    t = TCustomCodage::Decoder(t);
}

bool AutorisationEmailAgentCourant() { return LireDrapeauInfos(DrapeauInfosAgent::AutorisationEmail); }
bool AutorisationSMSAgentCourant() { return LireDrapeauInfos(DrapeauInfosAgent::AutorisationSMS); }
bool MotDePasseAgentMasque() { return LireDrapeauInfos(DrapeauInfosAgent::MotDePasseMasque); }

void EmailAgent(uint32_t agent, std::string& t) {
    t = SurAgent(agent, [] {
        std::string e;
        LireEmailAgentCourant(e);
        return e;
    }, std::string());
}

void TelPortableAgent(uint32_t agent, std::string& t) {
    t = SurAgent(agent, [] {
        std::string e;
        LireTelPortableAgentCourant(e);
        return e;
    }, std::string());
}

bool AutorisationSMSAgent(uint32_t agent) { return SurAgent(agent, [] { return AutorisationSMSAgentCourant(); }, false); }

bool AgentEstExpediteurAutorise(uint32_t agent) {
    return SurAgent(agent, [] {
        return SurInfos([](uint32_t infos) { return H().LireExpediteurs && (H().LireExpediteurs(infos) & 0x02) != 0; }, false);
    }, false);
}

std::string GenererLoginAgent(uint8_t regle, const std::string& nom, const std::string& prenoms) {
    if (regle == 2) {
        std::string login;
        // Drawn again while held, at most a thousand more times.
        login = TCustomCodage::GenererCode(5, true, false, false);
        for (int essai = 0; essai < 1000 && LoginPris(login); ++essai) login = TCustomCodage::GenererCode(5, true, false, false);
        return login;
    }
    std::string n = nom, p = prenoms;
    for (std::string* s : {&n, &p}) {
        s->erase(std::remove_if(s->begin(), s->end(), [](char c) { return c == '\'' || c == ',' || c == '-' || c == '_'; }),
                 s->end());
        *s = Majuscules(*s);
    }
    std::string base;
    if (regle == 1) {
        base = n.substr(0, 3) + p.substr(0, 2);
    } else {
        base = n;
        if (base.size() <= 4) base += p.substr(0, 5 - base.size());
    }
    if (base.size() < 5) base += ChiffresAleatoires(5 - base.size());
    std::string login = base;
    // The counter stops at 1000, which is then kept whatever.
    for (uint32_t numero = 1; numero <= 1000 && LoginPris(login); ++numero) login = base + std::to_string(numero);
    return login;
}

void RegenererLoginsAgents(LongSet& ensemble, uint8_t regle) {
    RegenererDuTableau(ensemble, CM_MODIFIER_LOGIN_AGENT_DU_TABLEAU, [regle] {
        ModifierLoginCodeAgent(TLogin::Coder(GenererLoginAgent(regle, C().Nom.Texte(), C().Prenoms.Texte()), ""));
    });
}

void RegenererLoginsAgentsAvecConfirmation(LongSet& ensemble, uint8_t regle) {
    if (ensemble.Nombre == 0) return;
    if (!Confirmer(Traduit(ensemble.Nombre == 1 ? "TvlAgentIdentifiantDuPersonnelSelectionne"
                                                : "TvlAgentIdentifiantDesPersonnelsSelectionne")))
        return;
    RegenererLoginsAgents(ensemble, regle);
}

void RegenererMotsDePasseAgents(LongSet& ensemble) {
    RegenererDuTableau(ensemble, CM_MODIFIER_MOT_DE_PASSE_AGENT_DU_TABLEAU, [] {
        std::string motDePasse;
        AgentsGenererMotDePasse(6, motDePasse);
        ModifierMotDePasseCodeAgent(TCustomCodage::Coder(motDePasse, ""));
    });
}

void RegenererMotsDePasseAgentsAvecConfirmation(LongSet& ensemble) {
    if (ensemble.Nombre == 0) return;
    std::string texte = Traduit("TvlAgentVoulezVousRemplacer") + " ";
    if (ensemble.Nombre == 1) texte += Traduit("TvlAgentMDPSelectionne");
    else texte += Traduit("TvlAgentLesMotsDePasseDes") + " " + std::to_string(ensemble.Nombre) + " " + Traduit("TvlAgentSelectionnes");
    if (!Confirmer(texte)) return;
    RegenererMotsDePasseAgents(ensemble);
}

namespace {
bool SMSValide(const std::string& numero) { return EstNumeroSMSValide(numero); }
std::string Portable() {
    std::string t;
    LireTelPortableAgentCourant(t);
    return t;
}
uint32_t CompterMembres(const LongSet& ensemble, const std::function<bool()>& retenir) {
    uint32_t n = 0;
    PourChaqueMembre(ensemble, [&] { n += retenir() ? 1 : 0; });
    return n;
}
std::string Email() {
    std::string t;
    LireEmailAgentCourant(t);
    return t;
}
} // namespace

bool UnAgentAEmail(const LongSet& ensemble) { return CompterMembres(ensemble, [] { return !Email().empty(); }) > 0; }
bool TousAgentsOntEmail(const LongSet& ensemble) {
    return CompterMembres(ensemble, [] { return Email().empty(); }) == 0;
}
uint32_t CompterAgentsSMSValides(const LongSet& ensemble) {
    return CompterMembres(ensemble, [] { return AutorisationSMSAgentCourant() && SMSValide(Portable()); });
}
uint32_t CompterAgentsSMSInvalides(const LongSet& ensemble) {
    return CompterMembres(ensemble, [] { return AutorisationSMSAgentCourant() && !SMSValide(Portable()); });
}
uint32_t CompterAgentsSansSMS(const LongSet& ensemble) {
    return CompterMembres(ensemble, [] { return !AutorisationSMSAgentCourant() || Portable().empty(); });
}

void ExtraireAgentsSansPortableValide(const LongSet& ensemble) {
    ExtraireAgentsSaufInspecteurs(false);
    PourChaqueMembre(ensemble, [] {
        if (AutorisationSMSAgentCourant() && !SMSValide(Portable())) ModifierExtraitAgentCourant(true);
    });
}

// ---------------------------------------------------------------- finders

bool AgentsChercherParNom(const std::string& nom, const std::string& prenoms) {
    C().Nom.Affecter(nom);
    C().Prenoms.Affecter(prenoms);
    return Unite->Chercher(kIndexNom);
}

bool AgentsChercherParCodeUtilisateur(const std::string& code) {
    const uint32_t utilisateur = UtilisateurDeCode(code);
    if (utilisateur == 0) return false;
    C().Utilisateur = utilisateur;
    StockageChercherCle(T(), kIndexUtilisateur);
    return StockageStatut > 0 && C().Utilisateur == utilisateur;
}

uint32_t AgentDeCodeUtilisateur(const std::string& code) {
    if (!T()) return 0;
    TPositionSauvee position(T());
    return AgentsChercherParCodeUtilisateur(code) ? StockageNumeroRecordCourant(T()) : 0;
}

bool AgentsAllerAuRangDansFonction(uint32_t rang, uint32_t fonction) {
    if (rang == 0) return false;
    PositionnerFonction(fonction);
    StockageChercherCle(T(), kIndexFonction);
    bool ok = StockageStatut > 0;
    for (uint32_t i = 1; ok && i < rang; ++i) ok = StockageAllerAuSuivant(T(), kIndexFonction);
    return ok && C().Fonction == fonction;
}

uint32_t RangAgentDansFonction(uint32_t position) {
    if (!T() || position == 0) return 0;
    TPositionSauvee garde(T());
    if (!StockageAllerALaPosition(T(), kIndexFonction, position)) return 0;
    const uint32_t fonction = C().Fonction;
    PositionnerFonction(fonction);
    StockageChercherCle(T(), kIndexFonction);
    if (StockageStatut <= 0) return 0;
    const uint32_t premiere = StockagePositionCourante(T(), kIndexFonction);
    return position >= premiere ? position - premiere + 1 : 0;
}

uint32_t PositionAgentNonInspecteur(uint32_t n) {
    if (!T()) return 0;
    TPositionSauvee garde(T());
    uint32_t borne = n, position = 0;
    for (bool ok = StockageAllerAuPremier(T(), kIndexFonction); ok && position < borne;
         ok = StockageAllerAuSuivant(T(), kIndexFonction)) {
        ++position;
        if (EstInspecteur()) ++borne;
    }
    return position;
}

uint32_t RangAgentNonInspecteur(uint32_t agent) {
    if (!T()) return 0;
    TPositionSauvee garde(T());
    uint32_t rang = 0;
    for (bool ok = StockageAllerAuPremier(T(), kIndexFonction); ok; ok = StockageAllerAuSuivant(T(), kIndexFonction)) {
        if (!EstInspecteur()) ++rang;
        if (StockageNumeroRecordCourant(T()) == agent) return rang;
    }
    return 0;
}

bool AgentsPositionnerSurNom(const std::string& nom) {
    C().Extrait = 1;
    C().Nom.Affecter(nom);
    C().Prenoms.Affecter("");
    StockageChercherCle(T(), kIndexExtrait);
    if (StockageStatut > 0) {
        if (C().Extrait) return true;
        return StockageAllerAuPrecedent(T(), kIndexExtrait) && C().Ident > 0;
    }
    return StockageAllerAuDernier(T(), kIndexExtrait) && C().Ident > 0;
}

// ---------------------------------------------------------------- readers

void LireNomAgentCourant(std::string& t) { t = C().Nom.Texte(); }
void LirePrenomsAgentCourant(std::string& t) { t = C().Prenoms.Texte(); }

void LireCiviliteAgentCourant(std::string& t) {
    t.clear();
    if (C().Civilite == 0) return;
    SurEnregistrement(UniteCivilites(), C().Civilite, [&] { t = CiviliteCourante().Libelle.Texte(); });
}

void LireFonctionAgentCourant(std::string& t) {
    t.clear();
    if (C().Fonction != 0) NomFonctionDe(C().Fonction, t);
}

void FormaterNomAgentCourant(uint8_t genre, bool civilite, bool fonction, std::string& t) {
    const std::string nom = C().Nom.Texte(), prenoms = C().Prenoms.Texte();
    const auto initiale = [](const std::string& s) { return Majuscules(s.substr(0, 1)); };
    switch (genre) {
    case 0: t = nom; break;
    case 1: t = prenoms; break;
    case 2: t = prenoms.empty() ? nom : nom + " " + prenoms; break;
    case 3: t = prenoms.empty() ? nom : nom + " " + initiale(prenoms) + "."; break;
    case 4:
        t = initiale(nom) + initiale(prenoms);
        if (t.size() == 1) t += '.';
        break;
    default: t.clear();
    }
    if (civilite && C().Civilite != 0) {
        std::string libelle;
        LireCiviliteAgentCourant(libelle);
        t = libelle + " " + t;
    }
    if (fonction && C().Fonction != 0) {
        std::string nomFonction;
        LireFonctionAgentCourant(nomFonction);
        t += " (" + nomFonction + ")";
    }
}

uint32_t LireIdentAgent(uint32_t agent) { return SurAgent(agent, [] { return C().Ident; }, 0u); }
uint32_t FonctionAgent(uint32_t agent) { return SurAgent(agent, [] { return C().Fonction; }, 0u); }
bool AutorisationSanctionAgentCourant() { return C().AutorisationSanction != 0; }
bool AgentCourantExtrait() { return C().Extrait != 0; }
bool AgentCourantAUtilisateur() { return C().Utilisateur != 0; }
bool AgentCourantNonInspecteur() { return !EstInspecteur(); }
bool AgentCourantEstInspecteur() { return EstInspecteur(); }

bool AgentCourantAInfos() {
    const uint32_t infos = C().InfosAgent;
    return infos != 0 && H().Infos.Existe(infos) && (!H().Infos.AllerA || H().Infos.AllerA(infos));
}

bool AgentExiste(uint32_t agent) { return SurAgent(agent, [] { return true; }, false); }

void NomAgent(uint32_t agent, std::string& t) {
    t = SurAgent(agent, [] { return C().Nom.Texte(); }, std::string());
}

void CiviliteAgent(uint32_t agent, std::string& t) {
    t = SurAgent(agent, [] {
        std::string s;
        LireCiviliteAgentCourant(s);
        return s;
    }, std::string());
}

void FonctionTexteAgent(uint32_t agent, std::string& t) {
    t = SurAgent(agent, [] {
        std::string s;
        LireFonctionAgentCourant(s);
        return s;
    }, std::string());
}

void FormaterNomAgent(uint32_t agent, uint8_t genre, bool civilite, bool fonction, std::string& t) {
    t = SurAgent(agent, [&] {
        std::string s;
        FormaterNomAgentCourant(genre, civilite, fonction, s);
        return s;
    }, std::string());
}

// ---------------------------------------------------------------- walks and counts

bool AgentsParcourirSaufInspecteurs(const RappelAgent& action, void* donnees) {
    return Parcourir(kIndexFonction, false, [] { return true; }, [] { return !EstInspecteur(); }, action, donnees);
}

bool AgentsParcourirExtraitsSaufInspecteurs(const RappelAgent& action, void* donnees) {
    return Parcourir(kIndexExtrait, false, [] { return C().Extrait != 0; }, [] { return !EstInspecteur(); }, action, donnees);
}

bool AgentsParcourirInspecteurs(const RappelAgent& action, void* donnees) {
    const uint32_t ipr = IPR();
    if (ipr == 0) return false;
    return AgentsParcourirFonction(ipr, action, donnees);
}

bool AgentsParcourirInspecteursExtraits(const RappelAgent& action, void* donnees) {
    return Parcourir(kIndexExtrait, false, [] { return C().Extrait != 0; }, [] { return EstInspecteur(); }, action, donnees);
}

bool AgentsParcourirFonctionCourante(const RappelAgent& action, void* donnees) {
    return AgentsParcourirFonction(NumeroCourant(UniteFonctions()), action, donnees);
}

bool AgentsParcourirFonction(uint32_t fonction, const RappelAgent& action, void* donnees) {
    if (!T()) return false;
    PositionnerFonction(fonction);
    return Parcourir(kIndexFonction, true, [fonction] { return C().Fonction == fonction; }, [] { return true; }, action,
                     donnees);
}

bool AgentsParcourirAutorisesSanction(const RappelAgent& action, void* donnees) {
    return Parcourir(kIndexSanction, false, [] { return C().AutorisationSanction != 0; }, [] { return true; }, action, donnees);
}

bool AjouterIdentAgentCourant(void* ensemble) {
    LongSetAjouter(C().Ident, *static_cast<LongSet*>(ensemble));
    return false;
}

bool AjouterAgentCourant(void* ensemble) {
    LongSetAjouter(StockageNumeroRecordCourant(T()), *static_cast<LongSet*>(ensemble));
    return false;
}

uint32_t CompterAgentsAutorisesSanction() { return CompterParcours(AgentsParcourirAutorisesSanction); }
uint32_t CompterAgentsFonction(uint32_t fonction) {
    return CompterParcours([fonction](const RappelAgent& a, void* d) { return AgentsParcourirFonction(fonction, a, d); });
}
uint32_t CompterAgentsSaufInspecteurs() { return CompterParcours(AgentsParcourirSaufInspecteurs); }
uint32_t CompterInspecteurs() { return CompterParcours(AgentsParcourirInspecteurs); }
uint32_t CompterAgentsExtraits() { return CompterNumeros([] { return C().Extrait != 0; }); }
uint32_t CompterAgentsExtraitsSaufInspecteurs() { return CompterNumeros([] { return C().Extrait != 0 && !EstInspecteur(); }); }
uint32_t CompterInspecteursExtraits() { return CompterNumeros([] { return C().Extrait != 0 && EstInspecteur(); }); }

uint32_t NombreAgentsExtraits() {
    if (!T()) return 0;
    TPositionSauvee position(T());
    PositionnerExtrait(0);
    StockageChercherCle(T(), kIndexExtrait);
    if (StockageStatut <= 0) return Unite->Compter();
    return StockagePositionCourante(T(), kIndexExtrait) - 1;
}

// ---------------------------------------------------------------- extraction

bool ModifierExtraitAgentCourant(bool marque) {
    C().Extrait = marque ? 1 : 0;
    StockageModifierRecord(T());
    return StockageStatut == 0;
}

namespace {
void MarquerGroupe(bool marque, bool inspecteurs) {
    if (!T()) return;
    {
        TPositionSauvee position(T());
        PositionnerExtrait(marque ? 0 : 1);
        StockageChercherCle(T(), kIndexExtrait);
        bool ok = StockageStatut > 0;
        while (ok && (C().Extrait != 0) != marque) {
            const uint32_t courant = StockageNumeroRecordCourant(T());
            const bool suivant = StockageAllerAuSuivant(T(), kIndexExtrait);
            const uint32_t numeroSuivant = suivant ? StockageNumeroRecordCourant(T()) : 0;
            StockageAllerAuRecord(T(), courant);
            if (EstInspecteur() == inspecteurs) ModifierExtraitAgentCourant(marque);
            ok = suivant && StockageAllerAuRecord(T(), numeroSuivant);
        }
    }
    FichierBaseDonnees.MarquerBaseModifiee();
}
} // namespace

void ExtraireAgentsSaufInspecteurs(bool marque) { MarquerGroupe(marque, false); }
void ExtraireInspecteurs(bool marque) { MarquerGroupe(marque, true); }

void ExtraireListeAgents(const LongSet& liste, bool marque) {
    PourChaqueMembre(liste, [marque] { ModifierExtraitAgentCourant(marque); });
}

void ExtraireTousAgents() { ExtraireAgentsSaufInspecteurs(true); }
void ExtraireTousInspecteurs() { ExtraireInspecteurs(true); }
void ExtraireSelectionAgents(const LongSet& liste) {
    ExtraireAgentsSaufInspecteurs(false);
    ExtraireListeAgents(liste, true);
}
void ExtraireSelectionInspecteurs(const LongSet& liste) {
    ExtraireInspecteurs(false);
    ExtraireListeAgents(liste, true);
}
void EnleverSelectionAgents(const LongSet& liste) { ExtraireListeAgents(liste, false); }

bool AgentTientFonction(uint32_t fonction) {
    if (!Unite || !T()) return false;
    TPositionSauvee position(T());
    PositionnerFonction(fonction);
    StockageChercherCle(T(), kIndexFonction);
    return StockageStatut > 0 && C().Fonction == fonction;
}

// ---------------------------------------------------------------- unit

void InitialiserAgents() {
    Unite = std::make_unique<TUniteTable>(DescriptionAgents());
    Unite->Initialiser();
    InscrireUniteTable(".AGE", *Unite);
    Civilites = VoisineDeUnite(UniteCivilites);
    Fonctions = VoisineDeUnite(UniteFonctions);
}

void FinaliserAgents() {
    InfosEtComptesAgents = {};
    Verificateur.reset();
    Unite.reset();
}

} // namespace tvl
