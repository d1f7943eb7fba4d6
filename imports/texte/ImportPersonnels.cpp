/*
 * Turns lines about staff and inspectors into agent records through one shared handler, which is
 * told by a small table of slot numbers where each kind keeps its values. A line first has its
 * name checked, then its function and agent found or made, and only then are the agent's fields
 * and the separate details record updated. Both registrations go through the pass's handler list,
 * and the counters of the shared pass state feed the closing message. The agent table has a
 * current record that reads and writes depend on, so the handler goes back to its agent before
 * each of them.
 */
#include "imports/texte/ImportPersonnels.h"

#include <cstring>
#include <optional>
#include <string>

#include "imports/texte/PasseLignesTexte.h"
#include "imports/texte/RecherchesImport.h"
#include "objectdb/Traduction.h"
#include "platform/windows/Collation.h"
#include "tables/LignesImportLues.h"
#include "tables/personnes/TvlAgent.h"
#include "tables/personnes/TvlFonctions.h"
#include "tables/personnes/TvlInfosAgent.h"

namespace tvl {

namespace {

// Where each kind files what both read.
struct CasesAgentPrs {
    // Slot 0 means that the kind has no such value, as with Fonction and Sanction for inspectors.
    // The other three address lines must follow Adresse1 directly, because they are reached by
    // adding 1 to 3 to it.
    int32_t Fonction, Civilite, Nom, Prenoms, Adresse1, CodePostal, Ville, Fixe, Portable, Email, Sanction;
    bool Inspecteur;
};
constexpr CasesAgentPrs kCasesPersonnelPrs{1, 2, 3, 4, 5, 9, 10, 11, 12, 14, 16, false};
constexpr CasesAgentPrs kCasesInspecteurPrs{0, 1, 2, 3, 5, 9, 10, 11, 12, 13, 0, true};

// The limit counts bytes and is applied before the trimming, so a result can be shorter than n but
// never comes from text beyond it.
std::string CouperPrs(const std::string& t, size_t n) { return RognerTexteImport(t.size() > n ? t.substr(0, n) : t); }

std::string ImpossiblePrs(const std::string& nom) { return TraduireCle("EcnImportTexteCreationImpossible") + " : " + nom; }

// Reports the line once on every path: set aside through ecarter, or at the end as created,
// updated or unchanged.
void AppliquerAgentPrs(const TLigneLueImport& lue, const CasesAgentPrs& k) {
    TCompteursImport& n = EtatPasseImport().Compteurs;
    const LigneImport& l = *lue.Valeurs;
    const std::string nom = CouperPrs(l.Valeur(k.Nom), 30), prenoms = CouperPrs(l.Valeur(k.Prenoms), 16);
    const std::string qui = prenoms.empty() ? nom : nom + " " + prenoms;
    auto ecarter = [&](const std::string& raison) { RapporterLigneTexte(lue, IssueLigneImport::Ecartee, qui, raison); };
    if (nom.empty()) return ecarter(TraduireCle("EcnImportTexteLigneSansNomPersonnel"));
    // the function first: a line naming one that cannot be made writes nothing
    uint32_t fonction = 0;
    // An inspector's function never comes from the line. For staff, the comma runs the lookup for
    // its output and then tests that for zero. An empty function is no error: fonction stays 0 and
    // the agent keeps the one it has.
    if (k.Inspecteur) fonction = RecupererFonctionIPR();
    else if (!l.Valeur(k.Fonction).empty() && (TrouverOuCreerFonction(l.Valeur(k.Fonction), fonction), fonction == 0))
        return ecarter(ImpossiblePrs(l.Valeur(k.Fonction)));
    uint32_t agent = 0;
    const bool cree = TrouverOuCreerAgent(nom, prenoms, agent);
    if (!agent) return ecarter(ImpossiblePrs(qui));
    // A civility that cannot be found or made does not stop the line; the zero left here makes the
    // update below skip the field.
    uint32_t civilite = 0;
    TrouverOuCreerCivilite(l.Valeur(k.Civilite), civilite);
    bool change = false;
    std::string raison;
    // AgentCourant reads whatever record the table is on, and the calls in between may move it, so
    // each read or write below starts with this.
    auto surAgent = [&] { return AllerAuRecordUnite(UniteAgents(), agent); };
    surAgent();
    // Comparing before writing lets a line that brings nothing new be reported as unchanged.
    if (civilite && AgentCourant().Civilite != civilite && ModifierCiviliteAgent(civilite)) change = true;
    surAgent();
    if (fonction && AgentCourant().Fonction != fonction && ModifierFonctionAgent(fonction)) change = true;
    if (k.Sanction && l.Donne(k.Sanction)) {
        // Only the first letter counts, in either case: "oui" and "O" give true, while "N" or an
        // empty text gives false.
        const bool autorise = win::UpperCase1252(l.Valeur(k.Sanction).substr(0, 1)) == "O";
        surAgent();
        if ((AgentCourant().AutorisationSanction != 0) != autorise && ModifierAutorisationSanctionAgent(autorise)) change = true;
    }
    surAgent();
    // The details live in a record of their own. When its number is 0 or it cannot be read, the
    // line is still reported with its normal outcome, plus this reason.
    const uint32_t infos = AgentCourant().InfosAgent;
    const std::optional<InfosAgent> lu = infos ? LireEnregistrement<InfosAgent>(infos) : std::nullopt;
    if (!lu) {
        raison = TraduireCle("EcnImportTexteInfosInaccessibles");
    } else {
        InfosAgent image = *lu;
        // The test is on the column, not on the value: an empty cell in a placed column is
        // assigned too, while an unplaced column leaves the field alone.
        auto poser = [&](int32_t c, auto& champ, size_t maximum) {
            if (CasePlaceeImport(c)) champ.Affecter(CouperPrs(l.Valeur(c), maximum));
        };
        // For both kinds this covers slots 5 to 8.
        for (int i = 0; i < 4; ++i) poser(k.Adresse1 + i, image.Adresse[i], 32);
        poser(k.CodePostal, image.CodePostal, 10);
        poser(k.Ville, image.Ville, 30);
        poser(k.Fixe, image.TelFixe, 20);
        poser(k.Portable, image.TelPort, 20);
        poser(k.Email, image.Email, 50);
        // For staff the permission follows the address just set: 1 when there is one, 0 when the
        // column is placed but the cell is empty.
        if (!k.Inspecteur && CasePlaceeImport(k.Email)) image.EmailAutorise = image.Email.Longueur ? 1 : 0;
        // Every detail is set in the copy first, so the record is written once at most, and not at
        // all when its bytes are the same.
        if (std::memcmp(&image, &*lu, sizeof image) != 0) {
            if (AllerAuRecordUnite(UniteInfosAgents(), infos) && ModifierInfosAgent(image)) change = true;
            else raison = TraduireCle("EcnImportTexteInfosNonEcrites");
        }
    }
    // Only updates of existing agents are added here; a created one is left out of this count.
    if (!cree && change) ++n.NbAgents;
    RapporterLigneTexte(lue, cree ? IssueLigneImport::Creee : change ? IssueLigneImport::MiseAJour : IssueLigneImport::Inchangee, qui,
                        raison);
}

} // namespace

void EnregistrerImportPersonnels() {
    EnregistrerGenreLignesTexte({kGenreImportPersonnels, GenreLigneImport::Personnel,
                                 [](const TLigneLueImport& lue) { AppliquerAgentPrs(lue, kCasesPersonnelPrs); }, [] {
                                     // The counters are copied when this handler runs, so it has
                                     // to come after the last line of the pass.
                                     const TCompteursImport& c = EtatPasseImport().Compteurs;
                                     EtatPasseImport().MessageFin = {{c.NbAgents, 57, 58}, {c.NbFonctions, 59, 60}, {c.NbCivilites, 17, 18}};
                                 }});
    EnregistrerGenreLignesTexte({kGenreImportInspecteurs, GenreLigneImport::Inspecteur,
                                 [](const TLigneLueImport& lue) { AppliquerAgentPrs(lue, kCasesInspecteurPrs); }, [] {
                                     const TCompteursImport& c = EtatPasseImport().Compteurs;
                                     EtatPasseImport().MessageFin = {{c.NbAgents, 61, 62}, {c.NbCivilites, 17, 18}};
                                 }});
}

} // namespace tvl
