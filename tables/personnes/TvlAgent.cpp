/*
 * Keeps the staff table: its disk layouts and indexes, creation, change and deletion of a member,
 * coded logins and passwords, searches, walks and extraction marks. Nearly everything works on one
 * current record, reached through C_Agent(): a search writes its key there, and a move between
 * records replaces it. Contact data and passwords sit in a second table, reached by the InfosAgent
 * number and read through SurInfos. References are record numbers in memory and Idents on disk,
 * translated by the TableVoisine objects. InitialiserAgents must run before the rest, since it
 * builds the unit and these objects.
 */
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
#include "tables/utilisateurs/BaseUtilisateurs.h"
#include "tables/utilisateurs/ConnexionEnseignant.h"
#include "tables/OrdresTables.h"
#include "tables/personnes/FamillePersonnels.h"
#include "tables/Referentiels.h"
#include "tables/personnes/TvlCivilite.h"
#include "tables/personnes/TvlFonctions.h"
#include "tables/personnes/TvlInfosAgent.h"
#include "tables/personnes/TvlRelationAgentDiscipline.h"
#include "tables/VieScolairePourDonnees.h"

namespace tvl {

TVL_DEFINIR_CLASSE(TVerificateurAgent, TVerificateurNetQa)

namespace {

constexpr int kNumeroTableAgent = 94;
// Index 3 is handed to the description as IndexCleFichier and isn't defined in DefinirIndexAgent;
// the other numbers here are. They are also used directly by the searches and walks, so a
// renumbering must keep DefinirIndexAgent and NombreIndex in step.
constexpr uint32_t kIndexNomAgent = 2, kIndexCleFichierAgent = 3, kIndexFonction = 4, kIndexUtilisateur = 5, kIndexExtraitAgent = 6,
                   kIndexSanction = 7;
// Covers the fields up to the byte at offset 68; CoderAgent leaves offsets 69 to 71 untouched.
constexpr uint32_t kTailleDisqueAgent = 72;

std::unique_ptr<TUniteTable> UniteAgent;
std::unique_ptr<TVerificateurAgent> VerificateurAgent;
TableVoisine CivilitesAgent, Fonctions, InfosDesAgents;
// The users of the users base, by record number in memory and by Ident on disk.
TableVoisine UtilisateursDesAgents = VoisineAbsente("");
// A stack, so that saves and restores of the users table can be nested. A save pushes 0 when that
// table is absent, which keeps the number of pushes and pops equal.
std::vector<uint32_t> PositionsUtilisateursAgent;

// Dereferences UniteAgent, so the unit must exist; the table it returns can still be null, which
// is why many functions test it first.
TTableStockage* T_Agent() { return UniteAgent->Table(); }
Agent& C_Agent() { return AgentCourant(); }

std::string TraduitAgent(const std::string& cle) { return TraduireCle(cle); }

// Upper case of the 1252 letters, accented ones included.
std::string MajusculesAgent(std::string s) {
    // Works byte by byte on code page 1252, whatever the locale. Most accented letters lie 0x20
    // above their capital, as 0xE9 becomes 0xC9; 0xF7 is the division sign and stays. Three
    // letters lie 0x10 above it (0x9A becomes 0x8A), and 0xFF has its capital far away at 0x9F.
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
    // The length byte is capped at the room that follows it: in a field of 24 bytes, a length of
    // 200 gives 23 characters.
    const size_t n = std::min<size_t>(d[0], taille - 1);
    return std::string(reinterpret_cast<const char*>(d + 1), n);
}

uint32_t FonctionDeNom(const std::string& cle) {
    if (!UniteFonctions().Table()) return 0;
    // The search moves the functions table, so its position is held until the function returns.
    // The record number is read before that guard is destroyed.
    TPositionSauvee position(UniteFonctions().Table());
    return FonctionsTrouverParNom(TraduitAgent(cle)) ? StockageNumeroRecordCourant(UniteFonctions().Table()) : 0;
}

// The function an old record's name stands for.
uint32_t FonctionDuNomAncien(const std::string& nom) {
    // Each row gives several possible names one function. The comparison is with the translated
    // texts, so a member whose name was changed by hand matches no row and gets function 0.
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
            if (nom == TraduitAgent(cle)) return FonctionDeNom(l.Fonction);
    return 0;
}

// Looks up the first three characters of the code and gives the record number, or 0 when the users
// table is absent or holds no such code. The users table gets its position back.
uint32_t UtilisateurDeCode(const std::string& code) {
    TTableStockage* u = BaseUtilisateurs.Utilisateurs;
    if (!u) return 0;
    TPositionSauvee position(u);
    return ChercherUtilisateurParCode(code.substr(0, 3)) ? StockageNumeroRecordCourant(u) : 0;
}

// Builds the translation between user record numbers and Idents. The lambdas fetch
// BaseUtilisateurs.Utilisateurs at each call instead of keeping the pointer, so the users base may
// be absent or replaced after this object is made; without it they answer 0 or false.
TableVoisine VoisineUtilisateursAgent() {
    TableVoisine t;
    t.NumeroParIdent = [](uint32_t ident) -> uint32_t {
        TTableStockage* u = BaseUtilisateurs.Utilisateurs;
        if (ident == 0 || !u) return 0;
        TPositionSauvee position(u);
        return ChercherUtilisateurParIdent(ident) ? StockageNumeroRecordCourant(u) : 0;
    };
    t.IdentDe = [](uint32_t numero) -> uint32_t {
        TTableStockage* u = BaseUtilisateurs.Utilisateurs;
        if (numero == 0 || !u) return 0;
        TPositionSauvee position(u);
        return StockageAllerAuRecord(u, numero) ? UtilisateurCourant().Ident : 0;
    };
    t.NumeroCourant = []() -> uint32_t {
        return BaseUtilisateurs.Utilisateurs ? StockageNumeroRecordCourant(BaseUtilisateurs.Utilisateurs) : 0;
    };
    t.SauverPosition = [] {
        PositionsUtilisateursAgent.push_back(BaseUtilisateurs.Utilisateurs ? StockageNumeroRecordCourant(BaseUtilisateurs.Utilisateurs) : 0);
    };
    t.RestaurerPosition = [] {
        if (PositionsUtilisateursAgent.empty()) return;
        const uint32_t numero = PositionsUtilisateursAgent.back();
        // Popped before the tests on the table and the number, so a saved 0 is consumed too and
        // the next restore finds its own entry.
        PositionsUtilisateursAgent.pop_back();
        if (BaseUtilisateurs.Utilisateurs && numero) StockageAllerAuRecord(BaseUtilisateurs.Utilisateurs, numero);
    };
    // Unlike NumeroParIdent and IdentDe, this leaves the users table on the record it reached.
    t.AllerA = [](uint32_t numero) {
        return BaseUtilisateurs.Utilisateurs && numero != 0 && StockageAllerAuRecord(BaseUtilisateurs.Utilisateurs, numero);
    };
    return t;
}

// Common start of the three old layouts. It clears the references first, so a decoder has to call
// it before filling in the user or the function; called afterwards, it would wipe them.
void DebutAncienAgent(const uint8_t* d, Agent& r, const std::string& nom) {
    r.Ident = LireU32(d);
    r.Nom.Affecter(nom);
    r.Prenoms.Affecter("");
    r.Civilite = r.Fonction = r.InfosAgent = r.Utilisateur = 0;
    // Extrait isn't part of the disk layout. A record created from a base file starts out marked;
    // in the other cases the value already in memory is kept.
    if (DecodageDepuisFichierTable && OperationDecodee == kOperationCreation) r.Extrait = 1;
}

// Layout of 28 bytes: Ident at 0, then the name in 24 bytes. It holds no user code, so one is
// derived from the name, and the function stays 0.
bool DecoderAvant501(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<Agent*>(m);
    DebutAncienAgent(d, r, ChaineBornee(d + 4, 24));
    r.AutorisationSanction = 0;
    std::string code;
    CodeUtilisateurDeNomAgent(r.Nom.Texte(), code);
    r.Utilisateur = UtilisateurDeCode(code);
    return true;
}

// Layout of 32 bytes: Ident at 0, user code in 4 bytes at 4, name in 24 bytes at 8. The right to
// sanction isn't stored and is deduced from the name; the function is too, through
// FonctionDuNomAncien.
bool DecoderAvant700(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<Agent*>(m);
    DebutAncienAgent(d, r, ChaineBornee(d + 8, 24));
    r.AutorisationSanction = r.Nom.Texte() == TraduitAgent("TvlAgentPrincipal") ? 1 : 0;
    r.Utilisateur = UtilisateurDeCode(ChaineBornee(d + 4, 4));
    r.Fonction = FonctionDuNomAncien(r.Nom.Texte());
    return true;
}

// Layout of 36 bytes: the name takes 27 bytes from offset 8, so it ends at 34 and the right to
// sanction is the byte at 35.
bool DecoderAvant900Agent(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<Agent*>(m);
    DebutAncienAgent(d, r, ChaineBornee(d + 8, 27));
    r.AutorisationSanction = d[35];
    r.Utilisateur = UtilisateurDeCode(ChaineBornee(d + 4, 4));
    r.Fonction = FonctionDuNomAncien(r.Nom.Texte());
    return true;
}

// Current layout, the mirror of CoderAgent: offsets must change in both together. The name takes
// 31 bytes (8 to 38) and the first names 17 (39 to 55), a length byte plus 30 and 16 characters.
// The four references are read as Idents and turned into record numbers.
bool DecoderAgent(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<Agent*>(m);
    r.Ident = LireU32(d);
    r.Civilite = NumeroDepuisIdentLu(CivilitesAgent, LireU32(d + 4));
    r.Nom.Lire(d + 8);
    r.Prenoms.Lire(d + 39);
    r.Fonction = NumeroDepuisIdentLu(Fonctions, LireU32(d + 56));
    r.InfosAgent = NumeroDepuisIdentLu(InfosDesAgents, LireU32(d + 60));
    r.Utilisateur = NumeroDepuisIdentLu(UtilisateursDesAgents, LireU32(d + 64));
    r.AutorisationSanction = d[68];
    if (DecodageDepuisFichierTable && OperationDecodee == kOperationCreation) r.Extrait = 1;
    return true;
}

// Writes references as Idents, because record numbers have a meaning in memory only. Extrait is
// left out, so marking a member changes nothing in his coded record.
void CoderAgent(const void* m, uint8_t* d, const DescriptionTable&) {
    const auto& r = *static_cast<const Agent*>(m);
    EcrireU32(r.Ident, d);
    EcrireU32(IdentPourDisque(CivilitesAgent, r.Civilite), d + 4);
    r.Nom.Ecrire(d + 8);
    r.Prenoms.Ecrire(d + 39);
    EcrireU32(IdentPourDisque(Fonctions, r.Fonction), d + 56);
    EcrireU32(IdentPourDisque(InfosDesAgents, r.InfosAgent), d + 60);
    EcrireU32(IdentPourDisque(UtilisateursDesAgents, r.Utilisateur), d + 64);
    d[68] = r.AutorisationSanction;
}

void InitialiserAgent(void* m) { static_cast<Agent*>(m)->Extrait = 1; }

void DefinirIndexAgent(TTableStockage* t) {
    // Key parts are given as addresses inside the current record. That is why a search fills
    // fields of C_Agent() and then calls StockageChercherCle, and why the record's previous
    // contents are lost by it.
    const auto& b = EnregistrementCourant<Agent>(t);
    StockageDefinirIndex(t, kIndexNomAgent, 2, true);
    StockageDefinirPartieCle(t, kIndexNomAgent, 1, &b.Nom, sizeof b.Nom, ComparerChaineCourte);
    StockageDefinirPartieCle(t, kIndexNomAgent, 2, &b.Prenoms, sizeof b.Prenoms, ComparerChaineCourte);
    // Groups the members by function, then by name. With empty names in the key, a search lands on
    // the first member of a function; PositionnerFonction relies on this.
    StockageDefinirIndex(t, kIndexFonction, 3, true);
    StockageDefinirPartieCle(t, kIndexFonction, 1, &b.Fonction, 4, ComparerCardinal);
    StockageDefinirPartieCle(t, kIndexFonction, 2, &b.Nom, sizeof b.Nom, ComparerChaineCourte);
    StockageDefinirPartieCle(t, kIndexFonction, 3, &b.Prenoms, sizeof b.Prenoms, ComparerChaineCourte);
    StockageDefinirIndex(t, kIndexUtilisateur, 1, false);
    StockageDefinirPartieCle(t, kIndexUtilisateur, 1, &b.Utilisateur, 4, ComparerCardinal);
    StockageDefinirIndex(t, kIndexExtraitAgent, 3, false);
    // The inverted comparison puts marked members before unmarked ones. Walks over the marked can
    // therefore begin at the first entry and stop at the first unmarked one, and
    // NombreAgentsExtraits can count by position.
    StockageDefinirPartieCle(t, kIndexExtraitAgent, 1, &b.Extrait, 1, ComparerOctetInverse);
    StockageDefinirPartieCle(t, kIndexExtraitAgent, 2, &b.Nom, sizeof b.Nom, ComparerChaineCourte);
    StockageDefinirPartieCle(t, kIndexExtraitAgent, 3, &b.Prenoms, sizeof b.Prenoms, ComparerChaineCourte);
    StockageDefinirIndex(t, kIndexSanction, 4, false);
    // Inverted for the same reason: those allowed to sanction come first, and
    // AgentsParcourirAutorisesSanction stops at the first who isn't.
    StockageDefinirPartieCle(t, kIndexSanction, 1, &b.AutorisationSanction, 1, ComparerOctetInverse);
    StockageDefinirPartieCle(t, kIndexSanction, 2, &b.Fonction, 4, ComparerCardinal);
    StockageDefinirPartieCle(t, kIndexSanction, 3, &b.Nom, sizeof b.Nom, ComparerChaineCourte);
    StockageDefinirPartieCle(t, kIndexSanction, 4, &b.Prenoms, sizeof b.Prenoms, ComparerChaineCourte);
}

// A record of the base file: inserted, or during a partial import of the staff paired by name
// (a member not found is created with new details, then given the record's other fields).
void InsererLuAgent(void* memoire, uint32_t identFichier) {
    // Copied before anything else, because the search by name and the creation below overwrite the
    // current record, which may be the very memory passed in.
    const Agent lu = *static_cast<const Agent*>(memoire);
    if (FichierBaseDonnees.EstTableSelectionnee && FichierBaseDonnees.EstTableSelectionnee(kNumeroTableAgent)) {
        // A member already present under the same name and first names is left as he is; the
        // file's fields are applied to a newly created one only.
        if (!AgentsChercherParNom(lu.Nom.Texte(), lu.Prenoms.Texte()) && CreerAgent(lu.Nom.Texte(), lu.Prenoms.Texte())) {
            Agent image = lu;
            // CreerAgent has just made a details record for this member. The image replaces the
            // whole record, so without this line the reference read from the file would take its
            // place.
            image.InfosAgent = C_Agent().InfosAgent;
            ModifierAgent(image);
        }
        // Ties the Ident in the file to the Ident of the member now current, whether he was found
        // or created, so that other records of the import can be attached to him.
        if (FichierBaseDonnees.AjouterCorrespondanceIdent) FichierBaseDonnees.AjouterCorrespondanceIdent(kNumeroTableAgent, identFichier, C_Agent().Ident);
        return;
    }
    C_Agent() = lu;
    StockageAjouterRecord(T_Agent());
    VerifierChargementBase(".AGE");
}

void DeclarerAgent(int32_t indexRegistre) {
    // Destroys the old verifier before the new one is built. Assigning directly would construct
    // the new one while the old still existed.
    VerificateurAgent.reset();
    VerificateurAgent = std::make_unique<TVerificateurAgent>(indexRegistre);
}

uint32_t IPR() { return UniteFonctions().Table() ? RecupererFonctionIPR() : 0; }
bool EstInspecteur() {
    const uint32_t ipr = IPR();
    // The test against 0 matters: without an inspector function, IPR() gives 0, and members with
    // no function would otherwise be taken for inspectors.
    return ipr != 0 && C_Agent().Fonction == ipr;
}

// Random digits drawn from the system's cryptographic generator.
std::string ChiffresAleatoires(size_t n) {
    std::string chiffres;
    // Each draw may bring characters other than digits, which are dropped, so drawing goes on
    // until n digits are gathered. With n at 0 the result is empty and nothing is drawn.
    while (chiffres.size() < n)
        for (char c : TCustomCodage::GenererCode(8, false, true, false))
            if (c >= '0' && c <= '9' && chiffres.size() < n) chiffres += c;
    return chiffres;
}

// A new details record for the current member: a login from the name and a fresh password.
uint32_t CreerInfos() {
    std::string motDePasse;
    AgentsGenererMotDePasse(6, motDePasse);
    const std::string login = GenererLoginAgent(0, C_Agent().Nom.Texte(), C_Agent().Prenoms.Texte());
    return CreerInfosAgentNumero("", TLogin::Coder(login, ""), TCustomCodage::Coder(motDePasse, ""), false);
}

// --- the details of the current member
template <class F>
auto SurInfos(F&& f, decltype(f(0u)) defaut) -> decltype(f(0u)) {
    if (!AgentCourantAInfos()) return defaut;
    return f(C_Agent().InfosAgent);
}

// The text is cut to `largeur` bytes before it is stored, without telling the caller: a town of 35
// characters keeps 30. Passing npos keeps it whole, as the coded login and password need.
bool ModifierChampInfos(ChampInfosAgent champ, const std::string& valeur, size_t largeur, bool masque = false) {
    return SurInfos(
        [&](uint32_t infos) { return ModifierChampInfosAgent(infos, champ, valeur.substr(0, largeur), masque); }, false);
}

void LireChampInfos(ChampInfosAgent champ, std::string& texte) {
    texte = SurInfos([&](uint32_t infos) { return LireChampInfosAgent(infos, champ); }, std::string());
}

bool LireDrapeauInfos(DrapeauInfosAgent drapeau) {
    return SurInfos([&](uint32_t infos) { return LireDrapeauInfosAgent(infos, drapeau); }, false);
}

bool ModifierDrapeauInfos(DrapeauInfosAgent drapeau, bool valeur) {
    return SurInfos([&](uint32_t infos) { return ModifierDrapeauInfosAgent(infos, drapeau, valeur); }, false);
}

// What the shared FamillePersonnels template needs to know about the staff: the unit, the consent
// to SMS and the mobile number, the last two read for the current member.
struct PersonnelsAgent {
    static TUniteTable& Unite() { return *UniteAgent; }
    static bool AccepteSMS() { return AutorisationSMSAgentCourant(); }
    static std::string Portable() {
        std::string t;
        LireTelPortableAgentCourant(t);
        return t;
    }
};
using MembresAgent = FamillePersonnels<PersonnelsAgent>;

// --- walks
bool ParcourirAgent(uint32_t index, bool depuisCle, const std::function<bool()>& garder, const std::function<bool()>& retenir,
               const RappelAgent& action, void* donnees) {
    if (!T_Agent()) return false;
    UniteAgent->SauverPosition();
    const bool r = ParcourirIndex(T_Agent(), index, depuisCle, false, garder, retenir, [&] { return action(donnees); });
    UniteAgent->RestaurerPosition();
    return r;
}

// Prepares a search key by writing into the current record, which from then on no longer shows a
// real member. Empty names sort first, so the search reaches the start of the function's group.
void PositionnerFonction(uint32_t fonction) {
    C_Agent().Fonction = fonction;
    C_Agent().Nom.Affecter("");
    C_Agent().Prenoms.Affecter("");
}

void PositionnerExtrait(uint8_t extrait) {
    C_Agent().Extrait = extrait;
    C_Agent().Nom.Affecter("");
    C_Agent().Prenoms.Affecter("");
}

uint32_t CompterNumerosAgent(const std::function<bool()>& retenir) {
    uint32_t n = 0;
    // Goes through the records by number and not through an index; returning false keeps the walk
    // going to the end.
    ParcourirNumeros(T_Agent(), [&] {
        if (retenir()) ++n;
        return false;
    });
    return n;
}

// Any answer but 7 lets the caller go on, while SupprimerAgentsAvecConfirmation asks for exactly
// 6. The two tests aren't interchangeable.
bool ConfirmerAgent(const std::string& texte) { return AfficherMessageReferentiel(texte, true) != 7; }

template <class Changer>
void ChangerReferenceDuTableau(LongSet& ensemble, uint32_t commande, const TableVoisine& voisine, uint32_t valeur,
                               Changer&& changer) {
    if (ensemble.Nombre == 0) return;
    TCommandeEnCours cmd(commande);
    // Declared before the bracket, so it is destroyed after it: the bracket closes first, then the
    // table goes back to its position.
    TPositionSauvee position(T_Agent());
    // One check for the whole set: a value that no longer exists changes no member. 0 passes,
    // since it clears the reference.
    if (valeur != 0 && !voisine.Existe(valeur)) return;
    TCrochetTable crochet;
    // Each member must be made current before `changer` runs, because the single-member functions
    // act on the current record. A member who can't be reached is skipped by the &&.
    TraiterEnsemble(ensemble, [&](uint32_t agent) { return MembresAgent::Aller(agent) && changer(valeur); });
}

} // namespace

// ---------------------------------------------------------------- the table

DescriptionTable DescriptionAgents() {
    DescriptionTable d;
    DecrireEnregistrement<Agent>(d);
    d.Tag = ".AGE";
    d.NumeroTable = kNumeroTableAgent;
    d.EmplacementCompteur = 96;
    d.OctetCommande = 0x61;
    d.TailleDisque = kTailleDisqueAgent;
    // Each row gives the version where a layout starts, its size and its decoder. A base of
    // version 6 thus uses the 32-byte row, which starts at 5.0.1.0. The sizes match what the
    // decoders read: 4 + 24, 8 + 24, and 8 + 27 + 1 bytes.
    d.Dispositions = {{{0, 0, 0, 0}, 28, DecoderAvant501},
                      {{5, 0, 1, 0}, 32, DecoderAvant700},
                      {{7, 0, 0, 0}, 36, DecoderAvant900Agent},
                      {{9, 0, 0, 0}, kTailleDisqueAgent, DecoderAgent}};
    d.Coder = CoderAgent;
    d.InitialiserChamps = InitialiserAgent;
    d.NombreIndex = 7;
    d.DefinirIndex = DefinirIndexAgent;
    d.IndexNom = kIndexNomAgent;
    d.IndexCleFichier = kIndexCleFichierAgent;
    d.CreerParDefaut = AgentsCreerParDefaut;
    // A merged teacher's file brings no staff.
    d.FusionEnTransfert = false;
    d.InsererLu = InsererLuAgent;
    d.ApresDeclaration = DeclarerAgent;
    return d;
}

TVerificateurAgent* VerificateurAgents() { return VerificateurAgent.get(); }
TVL_DEFINIR_UNITE(Agent, Agents, AgentCourant, *UniteAgent)

void AgentsCreerParDefaut() {
    // Runs on an empty table only, so existing staff are not mixed with the defaults.
    if (!T_Agent() || UniteAgent->Compter() != 0) return;
    TCommandeEnCours cmd(CM_CREER_AGENTS_PAR_DEFAUT);
    TCrochetTable crochet;
    // Another station's defaults may have come with the bracket.
    const char* premier = UniteAgent->Compter() != 0 ? "TvlAgentPrincipal" : "TvlAgentChefDEtab";
    const std::pair<const char*, const char*> kDefauts[] = {{premier, "TvlFonctionProviseur"},
                                                            {"TvlAgentCPE", "TvlFonctionCPE"},
                                                            {"TvlAgentAssSociale", "TvlFonctionAssSociale"},
                                                            {"TvlAgentSurveillant", "TvlFonctionSurveillant"},
                                                            {"TvlAgentConseilDiscipline", nullptr}};
    for (const auto& [nom, fonction] : kDefauts) {
        // CreerAgent leaves the new member current, and ModifierFonctionAgent depends on that. The
        // last entry has no function, and a function missing from its table leaves the member
        // without one.
        if (!CreerAgent(TraduitAgent(nom), "") || !fonction) continue;
        if (const uint32_t f = FonctionDeNom(fonction)) ModifierFonctionAgent(f);
    }
}

void CodeUtilisateurDeNomAgent(const std::string& nom, std::string& code) {
    static const std::pair<const char*, const char*> kCodes[] = {{"TvlAgentCPE", "TvlAgentCodeCPE"},
                                                                 {"TvlAgentAssSociale", "TvlAgentCodeAssSociale"},
                                                                 {"TvlAgentSurveillant", "TvlAgentCodeSurveillant"},
                                                                 {"TvlAgentPrincipal", "TvlAgentCodePrincipal"}};
    // The name itself is the fallback: a name that matches none of the translated ones gives its
    // own first three characters, so "Durand" yields "Dur". A shorter name is kept whole.
    code = nom;
    for (const auto& [cle, codeCle] : kCodes)
        if (nom == TraduitAgent(cle)) {
            code = TraduitAgent(codeCle);
            break;
        }
    code = code.substr(0, 3);
}

void AgentsGenererMotDePasse(int32_t longueur, std::string& texte) {
    texte = TCustomCodage::GenererCode(longueur, true, true, false);
}

// Gives the current member a details record and stores its number. `nombre` goes up only if the
// member's record was really changed.
void CreerInfosAgentCourant(uint32_t& nombre) {
    const uint32_t infos = CreerInfos();
    if (infos == 0) return;
    Agent image = C_Agent();
    image.InfosAgent = infos;
    if (ModifierAgent(image)) ++nombre;
}

void CompleterInfosAgents() {
    if (!T_Agent()) return;
    uint32_t nombre = 0;
    // Walks by function and picks those without usable details. The change made on the way touches
    // InfosAgent, which isn't in this index's key, so the order being walked doesn't shift.
    ParcourirIndex(T_Agent(), kIndexFonction, false, false, [] { return true; }, [] { return !AgentCourantAInfos(); }, [&] {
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
    // Cut to the field widths, 30 and 16 characters, in local copies made before the current
    // record is replaced.
    ShortString<30> n;
    n.Affecter(nom);
    ShortString<16> p;
    p.Affecter(prenoms);
    TCommandeEnCours cmd(CM_CREER_AGENT);
    TCrochetTable crochet;
    Agent r;
    AgentsInitialiserEnregistrement(r);
    // The Ident is taken from the unit's counter. If the insertion fails, the counter is put back
    // below, so the number is used by the next creation.
    r.Ident = ++UniteAgent->Compteur();
    r.Nom = n;
    r.Prenoms = p;
    C_Agent() = r;
    StockageAjouterRecord(T_Agent());
    if (StockageStatut != 1) {
        --UniteAgent->Compteur();
        return false;
    }
    // The details come after the insertion, because the login is built from the current record. If
    // they can't be made, the member still exists; CompleterInfosAgents and the verifier supply
    // them later.
    if (const uint32_t infos = CreerInfos()) {
        C_Agent().InfosAgent = infos;
        StockageModifierRecord(T_Agent());
    }
    // The network and the observers are told once the details number is stored in the record, so
    // they don't see the member half built.
    ReseauTables.Signaler(kOperationCreation, UniteAgent->IndexRegistre(), 0);
    FichierBaseDonnees.MarquerBaseModifiee();
    UniteAgent->AnnoncerCreation(StockageNumeroRecordCourant(T_Agent()));
    return true;
}

bool ModifierAgent(const Agent& image) { return UniteAgent->Modifier(&image, CM_MODIFIER_AGENT); }

namespace {
// The command is pushed before the check; the bracket is opened only when it passed.
bool ModifierReferenceAgent(uint32_t commande, uint32_t decalage, const TableVoisine& voisine, uint32_t valeur) {
    // 0 means no reference and needs no check; any other number must exist in the neighbouring
    // table, or the field keeps its value.
    if (valeur != 0 && !voisine.Existe(valeur)) {
        TCommandeEnCours cmd(commande);
        return false;
    }
    return UniteAgent->ModifierChamp(commande, decalage, &valeur, 4);
}
} // namespace

bool ModifierCiviliteAgent(uint32_t civilite) {
    return ModifierReferenceAgent(CM_MODIFIER_CIVILITE_AGENT, offsetof(Agent, Civilite), CivilitesAgent, civilite);
}

bool ModifierFonctionAgent(uint32_t fonction) {
    return ModifierReferenceAgent(CM_MODIFIER_FONCTION_AGENT, offsetof(Agent, Fonction), Fonctions, fonction);
}

bool ModifierUtilisateurAgent(uint32_t utilisateur) {
    // Read before the change, since afterwards the record holds the new user and the announcement
    // needs both values.
    const uint32_t ancien = T_Agent() ? C_Agent().Utilisateur : 0;
    const bool ok = ModifierReferenceAgent(CM_MODIFIER_UTILISATEUR_AGENT, offsetof(Agent, Utilisateur), UtilisateursDesAgents, utilisateur);
    if (ok) {
        Modification m;
        m.Champ = ChampModifie::UtilisateurAgent;
        m.Ancien = ancien;
        m.Nouveau = utilisateur;
        UniteAgent->AnnoncerModification(StockageNumeroRecordCourant(T_Agent()), m);
    }
    return ok;
}

bool ModifierNomAgent(const std::string& nom) {
    return ModifierTexteCourant<30>(*UniteAgent, CM_MODIFIER_NOM_AGENT, offsetof(Agent, Nom), nom);
}

bool ModifierPrenomsAgent(const std::string& prenoms) {
    return ModifierTexteCourant<16>(*UniteAgent, CM_MODIFIER_PRENOMS_AGENT, offsetof(Agent, Prenoms), prenoms);
}

bool ModifierAutorisationSanctionAgent(bool autorisation) {
    const uint8_t valeur = autorisation ? 1 : 0;
    return UniteAgent->ModifierChamp(CM_MODIFIER_AUTORISATIONSANCTION_AGENT, offsetof(Agent, AutorisationSanction), &valeur, 1);
}

void ModifierCiviliteAgentsDuTableau(LongSet& ensemble, uint32_t civilite) {
    ChangerReferenceDuTableau(ensemble, CM_MODIFIER_CIVILITE_AGENT_DU_TABLEAU, CivilitesAgent, civilite, ModifierCiviliteAgent);
}

void ModifierFonctionAgentsDuTableau(LongSet& ensemble, uint32_t fonction) {
    ChangerReferenceDuTableau(ensemble, CM_MODIFIER_FONCTION_AGENT_DU_TABLEAU, Fonctions, fonction, ModifierFonctionAgent);
}

void SupprimerAgentCourant() {
    if (!T_Agent()) return;
    TCommandeEnCours cmd(CM_SUPPRIMER_AGENT);
    // Opening the bracket can bring other stations' changes and move the table, so the position is
    // saved before and restored after. The status test then stops the deletion if the member is
    // gone.
    UniteAgent->SauverPosition();
    TCrochetTable crochet;
    UniteAgent->RestaurerPosition();
    if (StockageStatut != 1) return;
    const uint32_t numero = StockageNumeroRecordCourant(T_Agent());
    if (C_Agent().InfosAgent != 0) SupprimerInfosAgent(C_Agent().InfosAgent);
    // Must come while the record is still current: both the inspector test and the removal of his
    // discipline links read it.
    if (EstInspecteur()) SupprimerRelationsAgentCourant();
    // what names him by record number lets him go (the follow-ups)
    UniteAgent->AnnoncerAvantSuppression(numero);
    // Observers may have moved the table during the announcement. Without this return to the
    // number, the deletion could strike another record.
    if (!StockageAllerAuRecord(T_Agent(), numero)) return;
    // announced while the member is still there: the discipline lists' filters drop him
    if (UniteAgent->AnnoncerSuppression(numero) && !StockageAllerAuRecord(T_Agent(), numero)) return;
    SupprimerCourantJournalise(*UniteAgent);
}

bool SupprimerAgent(uint32_t agent) {
    return MembresAgent::Sur(agent, [] {
        SupprimerAgentCourant();
        return true;
    }, false);
}

void SupprimerAgents(const LongSet& liste) {
    // One bracket around the whole list; those opened for each member are nested in it. LongSet is
    // indexed from 1.
    TCrochetTable crochet;
    for (uint32_t i = 1; i <= liste.Nombre; ++i) SupprimerAgent(liste[i]);
}

bool SupprimerAgentsAvecConfirmation(const LongSet& liste) {
    if (liste.Nombre == 0) return false;
    // Splits the selection: used members are just counted, free ones are collected for deletion.
    // With 5 selected and 2 in use, the message states 2 and agreement deletes the other 3. If all
    // are in use, the message is shown for information and the result is false.
    LongSet libres{};
    uint32_t utilises = 0;
    for (uint32_t i = 1; i <= liste.Nombre; ++i) {
        if (AgentEstUtilise(liste[i])) ++utilises;
        else LongSetAjouter(liste[i], libres);
    }
    bool supprimer = false;
    if (libres.Nombre == 0) {
        AfficherMessageReferentiel(TraduitAgent(utilises == 1 ? "TvlAgentUtilise" : "TvlAgentUtilises"), false);
    } else if (utilises > 0) {
        std::string texte = std::to_string(utilises) + " " + TraduitAgent("TvlAgentPersonne");
        texte += utilises == 1 ? " " + TraduitAgent("TvlAgentNeSeraPasSupprime") : TraduitAgent("TvlAgentNeSerontPasSupprimes");
        texte += "\r\n" + TraduitAgent("TvlAgentVoulezVousSupprimerReste");
        supprimer = AfficherMessageReferentiel(texte, true) == 6;
    } else {
        supprimer = AfficherMessageReferentiel(TraduitAgent("TvlAgentConfirmerSuppressionSelection"), true) == 6;
    }
    if (supprimer) SupprimerAgents(libres);
    // The set owns its storage and is released whether or not the user agreed.
    LongSetLiberer(libres);
    return supprimer;
}

bool AgentCourantEstUtilise() {
    return VieScolaireDonnees.AgentUtilise(StockageNumeroRecordCourant(T_Agent()));
}

bool AgentEstUtilise(uint32_t agent) { return MembresAgent::Sur(agent, [] { return AgentCourantEstUtilise(); }, false); }

void DecrireAgentCourant(std::string& texte) {
    texte = FormaterTexte("Ident = %d;", {static_cast<int64_t>(C_Agent().Ident)}) +
            FormaterTexte("Nom = '%s';", {C_Agent().Nom.Texte()}) + FormaterTexte("Pr\xE9noms = '%s';", {C_Agent().Prenoms.Texte()});
}

// Handles one fault per call: it repairs it, returns false and leaves the later checks undone. A
// member passes, with true, when his function and title exist and his details can be reached.
bool TVerificateurAgent::VerifierArticle(TErreur*& erreur) {
    // The first fault creates the main error, handed to the caller through the reference. If an
    // error is already there, the message is dropped and just the member's description is attached
    // to it.
    const auto faute = [&](const char* message) {
        std::string description;
        DecrireAgentCourant(description);
        if (!erreur) erreur = new TErreur(message);
        (new TErreur(description))->RattacherA(erreur);
    };
    if (C_Agent().Fonction != 0 && !FonctionExiste(C_Agent().Fonction)) {
        // The literal is cut after \xE9 because a hexadecimal escape takes in all the hex digits
        // that follow, and the f of the next letters would be read as one.
        faute("V\xE9rification Agent : Perte r\xE9" "f\xE9rence fonction");
        ModifierFonctionAgent(0);
        return false;
    }
    if (C_Agent().Civilite != 0 && !CiviliteExiste(C_Agent().Civilite)) {
        faute("V\xE9rification Agent : Perte r\xE9" "f\xE9rence civilit\xE9");
        ModifierCiviliteAgent(0);
        return false;
    }
    if (!AgentCourantAInfos()) {
        faute("V\xE9rification Agent : Absence r\xE9" "f\xE9rence Infos Agent");
        uint32_t nombre = 0;
        CreerInfosAgentCourant(nombre);
        // Tested again because the creation may have failed. A member who still can't be given
        // details is deleted.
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
    return SurInfos([&](uint32_t infos) { return ModifierExpediteursInfosAgentDe(infos, expediteurs); }, false);
}

bool ModifierLoginCodeAgent(const std::string& code) {
    return ModifierChampInfos(ChampInfosAgent::LoginCode, code, std::string::npos);
}

// Unlike the other fields, this one passes ModeEnseignant() as the `masque` argument of the
// details change.
bool ModifierMotDePasseCodeAgent(const std::string& code) {
    return ModifierChampInfos(ChampInfosAgent::MotDePasseCode, code, std::string::npos, ModeEnseignant());
}

bool ModifierLoginAgent(const std::string& login) {
    const size_t debut = login.find_first_not_of(' ');
    // An entry made of spaces gives an empty login; the test avoids calling substr with npos,
    // which would throw. Otherwise both ends are trimmed: in "  dupont " the first letter is at 2
    // and the last at 7, so 6 characters are kept and become "DUPONT".
    const std::string net = debut == std::string::npos ? std::string() : login.substr(debut, login.find_last_not_of(' ') - debut + 1);
    return ModifierLoginCodeAgent(TLogin::Coder(MajusculesAgent(net), ""));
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
    // Numbers longer than 10 characters, such as those with a country prefix, are returned as they
    // are. "0123456789" becomes "01 23 45 67 89".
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
    // A masked password is shown as five stars whatever its length, and the stored code isn't read
    // at all. Otherwise the caller receives the decoded text.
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
    // Sur runs the lambda with the agent as current record and gives the last argument when he
    // can't be reached, so an unknown number yields an empty text. The other functions that take
    // an agent number follow this pattern.
    t = MembresAgent::Sur(agent, [] {
        std::string e;
        LireEmailAgentCourant(e);
        return e;
    }, std::string());
}

void TelPortableAgent(uint32_t agent, std::string& t) {
    t = MembresAgent::Sur(agent, [] {
        std::string e;
        LireTelPortableAgentCourant(e);
        return e;
    }, std::string());
}

bool AutorisationSMSAgent(uint32_t agent) { return MembresAgent::Sur(agent, [] { return AutorisationSMSAgentCourant(); }, false); }

bool AgentEstExpediteurAutorise(uint32_t agent) {
    return MembresAgent::Sur(agent, [] {
        return SurInfos([](uint32_t infos) { return CorrespondanceParentsInfosAgent(infos); }, false);
    }, false);
}

// Leaves out the current member's own details, so that his present login doesn't count as taken
// when it is computed again. With no current record, nothing is left out.
bool LoginInfosAgentUtiliseParAutre(const std::string& loginCode) {
    const uint32_t siennes = T_Agent() && StockageNumeroRecordCourant(T_Agent()) != 0 ? C_Agent().InfosAgent : 0;
    return LoginInfosAgentTenuHors(loginCode, siennes);
}

// The comparison is made on coded logins, so the plain text has to be coded here just as it is
// when a login is stored.
bool LoginPrisAgent(const std::string& login) { return LoginInfosAgentUtiliseParAutre(TLogin::Coder(login, "")); }

namespace {
// The login by the rule for the current member; the plain login is coded.
std::string LoginCodeAgent(uint8_t regle) {
    return TLogin::Coder(GenererLoginAgent(regle, C_Agent().Nom.Texte(), C_Agent().Prenoms.Texte()), "");
}
} // namespace

std::string CalculerLoginNomAgent() { return LoginCodeAgent(0); }
std::string CalculerLoginInitialesAgent() { return LoginCodeAgent(1); }
std::string CalculerLoginAleatoireAgent() { return LoginCodeAgent(2); }

// Gives a plain login under one of three rules: 2 draws five random characters, 1 takes three
// letters of the name and two of the first names, any other value takes the whole name. "Dupont",
// "Jean" gives "DUPJE" under rule 1 and "DUPONT" under rule 0.
std::string GenererLoginAgent(uint8_t regle, const std::string& nom, const std::string& prenoms) {
    if (regle == 2) {
        std::string login;
        // Drawn again while held, at most a thousand more times.
        login = TCustomCodage::GenererCode(5, true, false, false);
        for (int essai = 0; essai < 1000 && LoginPrisAgent(login); ++essai) login = TCustomCodage::GenererCode(5, true, false, false);
        return login;
    }
    std::string n = nom, p = prenoms;
    // Works on copies. Apostrophes, commas, hyphens and underscores are removed but spaces stay,
    // so "O'Brien" becomes "OBRIEN".
    for (std::string* s : {&n, &p}) {
        s->erase(std::remove_if(s->begin(), s->end(), [](char c) { return c == '\'' || c == ',' || c == '-' || c == '_'; }),
                 s->end());
        *s = MajusculesAgent(*s);
    }
    std::string base;
    if (regle == 1) {
        base = n.substr(0, 3) + p.substr(0, 2);
    } else {
        base = n;
        // A short name is filled up to five characters from the first names: "Roy", "Marie" gives
        // "ROYMA". If that isn't enough, random digits complete it below, so "Li" without first
        // names gets three.
        if (base.size() <= 4) base += p.substr(0, 5 - base.size());
    }
    if (base.size() < 5) base += ChiffresAleatoires(5 - base.size());
    std::string login = base;
    // The counter stops at 1000, which is then kept whatever.
    for (uint32_t numero = 1; numero <= 1000 && LoginPrisAgent(login); ++numero) login = base + std::to_string(numero);
    return login;
}

void RegenererLoginsAgents(LongSet& ensemble, uint8_t regle) {
    // Each login is stored before the next member's is computed, so two members named Dupont in
    // the same set receive different ones.
    MembresAgent::ChangerEnsemble(ensemble, CM_MODIFIER_LOGIN_AGENT_DU_TABLEAU, [regle] {
        ModifierLoginCodeAgent(LoginCodeAgent(regle));
        return true;
    });
}

void RegenererLoginsAgentsAvecConfirmation(LongSet& ensemble, uint8_t regle) {
    if (ensemble.Nombre == 0) return;
    if (!ConfirmerAgent(TraduitAgent(ensemble.Nombre == 1 ? "TvlAgentIdentifiantDuPersonnelSelectionne"
                                                : "TvlAgentIdentifiantDesPersonnelsSelectionne")))
        return;
    RegenererLoginsAgents(ensemble, regle);
}

void RegenererMotsDePasseAgents(LongSet& ensemble) {
    // The password is drawn inside the lambda, so each member of the set gets his own.
    MembresAgent::ChangerEnsemble(ensemble, CM_MODIFIER_MOT_DE_PASSE_AGENT_DU_TABLEAU, [] {
        std::string motDePasse;
        AgentsGenererMotDePasse(6, motDePasse);
        ModifierMotDePasseCodeAgent(TCustomCodage::Coder(motDePasse, ""));
        return true;
    });
}

void RegenererMotsDePasseAgentsAvecConfirmation(LongSet& ensemble) {
    if (ensemble.Nombre == 0) return;
    std::string texte = TraduitAgent("TvlAgentVoulezVousRemplacer") + " ";
    if (ensemble.Nombre == 1) texte += TraduitAgent("TvlAgentMDPSelectionne");
    else texte += TraduitAgent("TvlAgentLesMotsDePasseDes") + " " + std::to_string(ensemble.Nombre) + " " + TraduitAgent("TvlAgentSelectionnes");
    if (!ConfirmerAgent(texte)) return;
    RegenererMotsDePasseAgents(ensemble);
}

namespace {
std::string Email() {
    std::string t;
    LireEmailAgentCourant(t);
    return t;
}
} // namespace

bool UnAgentAEmail(const LongSet& ensemble) { return MembresAgent::Compter(ensemble, [] { return !Email().empty(); }) > 0; }
// Counts those without an address, so an empty set gives true, whereas UnAgentAEmail gives false
// for it.
bool TousAgentsOntEmail(const LongSet& ensemble) {
    return MembresAgent::Compter(ensemble, [] { return Email().empty(); }) == 0;
}
uint32_t CompterAgentsSMSValides(const LongSet& ensemble) { return MembresAgent::CompterSMSValides(ensemble); }
uint32_t CompterAgentsSMSInvalides(const LongSet& ensemble) { return MembresAgent::CompterSMSInvalides(ensemble); }
uint32_t CompterAgentsSansSMS(const LongSet& ensemble) { return MembresAgent::CompterSansSMS(ensemble); }

void ExtraireAgentsSansPortableValide(const LongSet& ensemble) {
    // Clears the marks of the ordinary staff first, so that those left marked among them are the
    // members of the set with an invalid mobile number. Inspectors' marks aren't cleared.
    ExtraireAgentsSaufInspecteurs(false);
    MembresAgent::PourChaque(ensemble, [] {
        if (MembresAgent::SMSInvalide()) ModifierExtraitAgentCourant(true);
    });
}

// ---------------------------------------------------------------- finders

bool AgentsChercherParNom(const std::string& nom, const std::string& prenoms) {
    C_Agent().Nom.Affecter(nom);
    C_Agent().Prenoms.Affecter(prenoms);
    return UniteAgent->Chercher(kIndexNomAgent);
}

bool AgentsChercherParCodeUtilisateur(const std::string& code) {
    const uint32_t utilisateur = UtilisateurDeCode(code);
    // Without this exit, a code unknown to the users table would search for user 0 and find a
    // member who has no user.
    if (utilisateur == 0) return false;
    C_Agent().Utilisateur = utilisateur;
    StockageChercherCle(T_Agent(), kIndexUtilisateur);
    // The search can stop on a neighbouring key, so a positive status isn't enough and the user
    // found is compared.
    return StockageStatut > 0 && C_Agent().Utilisateur == utilisateur;
}

uint32_t AgentDeCodeUtilisateur(const std::string& code) {
    if (!T_Agent()) return 0;
    TPositionSauvee position(T_Agent());
    return AgentsChercherParCodeUtilisateur(code) ? StockageNumeroRecordCourant(T_Agent()) : 0;
}

bool AgentsAllerAuRangDansFonction(uint32_t rang, uint32_t fonction) {
    if (rang == 0) return false;
    PositionnerFonction(fonction);
    StockageChercherCle(T_Agent(), kIndexFonction);
    bool ok = StockageStatut > 0;
    // Ranks start at 1, so rank 3 takes two steps. The steps may run into the next function's
    // members; the comparison below then gives false. The table stays where it stopped, even on
    // failure.
    for (uint32_t i = 1; ok && i < rang; ++i) ok = StockageAllerAuSuivant(T_Agent(), kIndexFonction);
    return ok && C_Agent().Fonction == fonction;
}

uint32_t RangAgentDansFonction(uint32_t position) {
    if (!T_Agent() || position == 0) return 0;
    TPositionSauvee garde(T_Agent());
    if (!StockageAllerALaPosition(T_Agent(), kIndexFonction, position)) return 0;
    const uint32_t fonction = C_Agent().Fonction;
    PositionnerFonction(fonction);
    StockageChercherCle(T_Agent(), kIndexFonction);
    if (StockageStatut <= 0) return 0;
    const uint32_t premiere = StockagePositionCourante(T_Agent(), kIndexFonction);
    // Both are positions in the function index: with the first member of the function at 12,
    // position 15 has rank 4.
    return position >= premiere ? position - premiere + 1 : 0;
}

// Turns a rank among non-inspectors into a position in the function index. Each inspector met
// pushes the limit one further: with n at 3 and an inspector at position 2, the limit becomes 4
// and the result is 4. If n exceeds the non-inspectors, the last position is returned.
uint32_t PositionAgentNonInspecteur(uint32_t n) {
    if (!T_Agent()) return 0;
    TPositionSauvee garde(T_Agent());
    uint32_t borne = n, position = 0;
    for (bool ok = StockageAllerAuPremier(T_Agent(), kIndexFonction); ok && position < borne;
         ok = StockageAllerAuSuivant(T_Agent(), kIndexFonction)) {
        ++position;
        if (EstInspecteur()) ++borne;
    }
    return position;
}

// The reverse of PositionAgentNonInspecteur. For an inspector it gives the number of
// non-inspectors placed before him, and for a record not found, 0.
uint32_t RangAgentNonInspecteur(uint32_t agent) {
    if (!T_Agent()) return 0;
    TPositionSauvee garde(T_Agent());
    uint32_t rang = 0;
    for (bool ok = StockageAllerAuPremier(T_Agent(), kIndexFonction); ok; ok = StockageAllerAuSuivant(T_Agent(), kIndexFonction)) {
        if (!EstInspecteur()) ++rang;
        if (StockageNumeroRecordCourant(T_Agent()) == agent) return rang;
    }
    return 0;
}

bool AgentsPositionnerSurNom(const std::string& nom) {
    C_Agent().Extrait = 1;
    C_Agent().Nom.Affecter(nom);
    C_Agent().Prenoms.Affecter("");
    StockageChercherCle(T_Agent(), kIndexExtraitAgent);
    if (StockageStatut > 0) {
        if (C_Agent().Extrait) return true;
        // The search went past the last marked member with a suitable name and stopped on an
        // unmarked one. Since the marked come first in this index, the one just before is the last
        // marked.
        return StockageAllerAuPrecedent(T_Agent(), kIndexExtraitAgent) && C_Agent().Ident > 0;
    }
    // Nothing sorts at or after the key. An unmarked member would have, so the last entry of the
    // index is a marked one.
    return StockageAllerAuDernier(T_Agent(), kIndexExtraitAgent) && C_Agent().Ident > 0;
}

// ---------------------------------------------------------------- readers

void LireNomAgentCourant(std::string& t) { t = C_Agent().Nom.Texte(); }
void LirePrenomsAgentCourant(std::string& t) { t = C_Agent().Prenoms.Texte(); }

void LireCiviliteAgentCourant(std::string& t) {
    t.clear();
    if (C_Agent().Civilite == 0) return;
    SurEnregistrement(UniteCivilites(), C_Agent().Civilite, [&] { t = CiviliteCourante().Libelle.Texte(); });
}

void LireFonctionAgentCourant(std::string& t) {
    t.clear();
    if (C_Agent().Fonction != 0) NomFonctionDe(C_Agent().Fonction, t);
}

// For "Dupont", "Jean", styles 0 to 4 give "Dupont", "Jean", "Dupont Jean", "Dupont J." and "DJ";
// another style gives an empty text. Style 4 without first names gives "D.". The title is then put
// in front and the function added behind in brackets, each only if the member has one.
void FormaterNomAgentCourant(uint8_t genre, bool civilite, bool fonction, std::string& t) {
    const std::string nom = C_Agent().Nom.Texte(), prenoms = C_Agent().Prenoms.Texte();
    const auto initiale = [](const std::string& s) { return MajusculesAgent(s.substr(0, 1)); };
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
    if (civilite && C_Agent().Civilite != 0) {
        std::string libelle;
        LireCiviliteAgentCourant(libelle);
        t = libelle + " " + t;
    }
    if (fonction && C_Agent().Fonction != 0) {
        std::string nomFonction;
        LireFonctionAgentCourant(nomFonction);
        t += " (" + nomFonction + ")";
    }
}

uint32_t LireIdentAgent(uint32_t agent) { return MembresAgent::Sur(agent, [] { return C_Agent().Ident; }, 0u); }
uint32_t FonctionAgent(uint32_t agent) { return MembresAgent::Sur(agent, [] { return C_Agent().Fonction; }, 0u); }
bool AutorisationSanctionAgentCourant() { return C_Agent().AutorisationSanction != 0; }
bool AgentCourantExtrait() { return C_Agent().Extrait != 0; }
bool AgentCourantAUtilisateur() { return C_Agent().Utilisateur != 0; }
bool AgentCourantNonInspecteur() { return !EstInspecteur(); }
bool AgentCourantEstInspecteur() { return EstInspecteur(); }

// A number that isn't 0 is not enough: the details record must exist and be reachable. The last
// test also moves the details table to that record.
bool AgentCourantAInfos() {
    const uint32_t infos = C_Agent().InfosAgent;
    return infos != 0 && InfosDesAgents.Existe(infos) && InfosDesAgents.AllerA(infos);
}

bool AgentExiste(uint32_t agent) { return MembresAgent::Sur(agent, [] { return true; }, false); }

void NomAgent(uint32_t agent, std::string& t) {
    t = MembresAgent::Sur(agent, [] { return C_Agent().Nom.Texte(); }, std::string());
}

void CiviliteAgent(uint32_t agent, std::string& t) {
    t = MembresAgent::Sur(agent, [] {
        std::string s;
        LireCiviliteAgentCourant(s);
        return s;
    }, std::string());
}

void FonctionTexteAgent(uint32_t agent, std::string& t) {
    t = MembresAgent::Sur(agent, [] {
        std::string s;
        LireFonctionAgentCourant(s);
        return s;
    }, std::string());
}

void FormaterNomAgent(uint32_t agent, uint8_t genre, bool civilite, bool fonction, std::string& t) {
    t = MembresAgent::Sur(agent, [&] {
        std::string s;
        FormaterNomAgentCourant(genre, civilite, fonction, s);
        return s;
    }, std::string());
}

// ---------------------------------------------------------------- walks and counts

bool AgentsParcourirSaufInspecteurs(const RappelAgent& action, void* donnees) {
    return ParcourirAgent(kIndexFonction, false, [] { return true; }, [] { return !EstInspecteur(); }, action, donnees);
}

bool AgentsParcourirExtraitsSaufInspecteurs(const RappelAgent& action, void* donnees) {
    return ParcourirAgent(kIndexExtraitAgent, false, [] { return C_Agent().Extrait != 0; }, [] { return !EstInspecteur(); }, action, donnees);
}

bool AgentsParcourirInspecteurs(const RappelAgent& action, void* donnees) {
    const uint32_t ipr = IPR();
    // With no inspector function, a walk on function 0 would visit the members who have none.
    if (ipr == 0) return false;
    return AgentsParcourirFonction(ipr, action, donnees);
}

bool AgentsParcourirInspecteursExtraits(const RappelAgent& action, void* donnees) {
    return ParcourirAgent(kIndexExtraitAgent, false, [] { return C_Agent().Extrait != 0; }, [] { return EstInspecteur(); }, action, donnees);
}

bool AgentsParcourirFonctionCourante(const RappelAgent& action, void* donnees) {
    return AgentsParcourirFonction(NumeroCourant(UniteFonctions()), action, donnees);
}

bool AgentsParcourirFonction(uint32_t fonction, const RappelAgent& action, void* donnees) {
    if (!T_Agent()) return false;
    // The key is written before the walk because ParcourirAgent is told to start from it. The walk
    // ends at the first member of another function.
    PositionnerFonction(fonction);
    return ParcourirAgent(kIndexFonction, true, [fonction] { return C_Agent().Fonction == fonction; }, [] { return true; }, action,
                     donnees);
}

bool AgentsParcourirAutorisesSanction(const RappelAgent& action, void* donnees) {
    return ParcourirAgent(kIndexSanction, false, [] { return C_Agent().AutorisationSanction != 0; }, [] { return true; }, action, donnees);
}

// Collects Idents, while AjouterAgentCourant collects record numbers; the two kinds of set must
// not be mixed. Both return false so that the walk goes on.
bool AjouterIdentAgentCourant(void* ensemble) {
    LongSetAjouter(C_Agent().Ident, *static_cast<LongSet*>(ensemble));
    return false;
}

bool AjouterAgentCourant(void* ensemble) {
    LongSetAjouter(StockageNumeroRecordCourant(T_Agent()), *static_cast<LongSet*>(ensemble));
    return false;
}

uint32_t CompterAgentsAutorisesSanction() { return CompterParcours(AgentsParcourirAutorisesSanction); }
uint32_t CompterAgentsFonction(uint32_t fonction) {
    return CompterParcours([fonction](const RappelAgent& a, void* d) { return AgentsParcourirFonction(fonction, a, d); });
}
uint32_t CompterAgentsSaufInspecteurs() { return CompterParcours(AgentsParcourirSaufInspecteurs); }
uint32_t CompterInspecteurs() { return CompterParcours(AgentsParcourirInspecteurs); }
uint32_t CompterAgentsExtraits() { return CompterNumerosAgent([] { return C_Agent().Extrait != 0; }); }
uint32_t CompterAgentsExtraitsSaufInspecteurs() { return CompterNumerosAgent([] { return C_Agent().Extrait != 0 && !EstInspecteur(); }); }
uint32_t CompterInspecteursExtraits() { return CompterNumerosAgent([] { return C_Agent().Extrait != 0 && EstInspecteur(); }); }

uint32_t NombreAgentsExtraits() {
    if (!T_Agent()) return 0;
    TPositionSauvee position(T_Agent());
    // Aims at the first unmarked member. As the marked stand before him, his position less one is
    // their number: position 5 means 4 marked. If the search finds nothing, all are marked and the
    // total is returned. Inspectors are included.
    PositionnerExtrait(0);
    StockageChercherCle(T_Agent(), kIndexExtraitAgent);
    if (StockageStatut <= 0) return UniteAgent->Compter();
    return StockagePositionCourante(T_Agent(), kIndexExtraitAgent) - 1;
}

// ---------------------------------------------------------------- extraction

bool ModifierExtraitAgentCourant(bool marque) {
    C_Agent().Extrait = marque ? 1 : 0;
    StockageModifierRecord(T_Agent());
    return StockageStatut == 0;
}

namespace {
void MarquerGroupe(bool marque, bool inspecteurs) {
    if (!T_Agent()) return;
    {
        TPositionSauvee position(T_Agent());
        // Starts at the first member in the opposite state, so those already as wanted are not
        // visited. The loop stops at the end of the index or at the first member in the wanted
        // state.
        PositionnerExtrait(marque ? 0 : 1);
        StockageChercherCle(T_Agent(), kIndexExtraitAgent);
        bool ok = StockageStatut > 0;
        while (ok && (C_Agent().Extrait != 0) != marque) {
            // Changing Extrait moves the record within the index being walked. The next number is
            // therefore noted beforehand, the table returns to the current record to change it,
            // and then jumps to the noted one. Stepping on after the change would follow the
            // record to its new place.
            const uint32_t courant = StockageNumeroRecordCourant(T_Agent());
            const bool suivant = StockageAllerAuSuivant(T_Agent(), kIndexExtraitAgent);
            const uint32_t numeroSuivant = suivant ? StockageNumeroRecordCourant(T_Agent()) : 0;
            StockageAllerAuRecord(T_Agent(), courant);
            if (EstInspecteur() == inspecteurs) ModifierExtraitAgentCourant(marque);
            ok = suivant && StockageAllerAuRecord(T_Agent(), numeroSuivant);
        }
    }
    FichierBaseDonnees.MarquerBaseModifiee();
}
} // namespace

void ExtraireAgentsSaufInspecteurs(bool marque) { MarquerGroupe(marque, false); }
void ExtraireInspecteurs(bool marque) { MarquerGroupe(marque, true); }

void ExtraireListeAgents(const LongSet& liste, bool marque) {
    MembresAgent::PourChaque(liste, [marque] { ModifierExtraitAgentCourant(marque); });
}

void ExtraireTousAgents() { ExtraireAgentsSaufInspecteurs(true); }
void ExtraireTousInspecteurs() { ExtraireInspecteurs(true); }
void ExtraireSelectionAgents(const LongSet& liste) {
    // Clears the group first, so the list replaces the earlier selection instead of adding to it.
    // The inspectors' marks are left alone unless the list names them.
    ExtraireAgentsSaufInspecteurs(false);
    ExtraireListeAgents(liste, true);
}
void ExtraireSelectionInspecteurs(const LongSet& liste) {
    ExtraireInspecteurs(false);
    ExtraireListeAgents(liste, true);
}
void EnleverSelectionAgents(const LongSet& liste) { ExtraireListeAgents(liste, false); }

bool AgentTientFonction(uint32_t fonction) {
    // The unit is tested before the table because T_Agent() dereferences it; the question can thus
    // be asked before InitialiserAgents or after FinaliserAgents.
    if (!UniteAgent || !T_Agent()) return false;
    TPositionSauvee position(T_Agent());
    PositionnerFonction(fonction);
    StockageChercherCle(T_Agent(), kIndexFonction);
    // The search may stop on the next function's first member, so the function found has to be
    // compared.
    return StockageStatut > 0 && C_Agent().Fonction == fonction;
}

// ---------------------------------------------------------------- unit

void InitialiserAgents() {
    ConstruireUnite(UniteAgent, DescriptionAgents());
    CivilitesAgent = VoisineDeUnite(UniteCivilites);
    Fonctions = VoisineDeUnite(UniteFonctions);
    // The details start after the staff: found by their tag at each call.
    InfosDesAgents = VoisineParTag(".IFA");
    UtilisateursDesAgents = VoisineUtilisateursAgent();
}

void FinaliserAgents() {
    // The neighbours are set back to absent and the saved positions dropped before the unit goes.
    // The verifier is destroyed before the unit as well.
    InfosDesAgents = VoisineAbsente(".IFA");
    UtilisateursDesAgents = VoisineAbsente("");
    PositionsUtilisateursAgent.clear();
    VerificateurAgent.reset();
    UniteAgent.reset();
}

} // namespace tvl
