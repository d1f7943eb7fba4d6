/*
 * Keeps the links between staff members and the disciplines they are attached to, one record per
 * pair. Memory holds record numbers while the disk holds idents, so decoding and coding translate
 * through the two neighbouring tables. Two mirrored indexes let ParcourirDepuis list the links
 * from either side, and the public walks are thin layers over it. Creations and deletions are sent
 * as orders carrying idents, and the verifier uses the same path to remove a link whose staff
 * member or discipline is gone.
 */
#include "tables/personnes/TvlRelationAgentDiscipline.h"

#include <memory>

#include "foundation/Erreurs.h"
#include "foundation/Trace.h"
#include "objectdb/TableauIndices.h"
#include "recordstore/ConversionsStockage.h"
#include "tables/CatalogueTables.h"
#include "tables/OrdresTables.h"
#include "tables/Referentiels.h"
#include "tables/personnes/TvlAgent.h"
#include "tables/personnes/TvlDiscipline.h"
#include "tables/personnes/TvlOrdresRelationAgentDiscipline.h"

namespace tvl {

TVL_DEFINIR_CLASSE(TVerificateurRelationAgentDiscipline, TVerificateurNetQa)

namespace {

constexpr uint32_t kIndexCleFichierRelationAgentDiscipline = 2, kIndexAgent = 3, kIndexDiscipline = 4;
constexpr uint32_t kTailleDisqueRelationAgentDiscipline = 12;

// Set in InitialiserRelationsAgentDiscipline; the decoder and the coder both need them, so no
// record may be read or written before that.
TableVoisine Agents, DisciplinesRelationAgentDiscipline;

bool DecoderRelationAgentDiscipline(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<RelationAgentDiscipline*>(m);
    r.Ident = LireU32(d);
    // The disk holds an ident, which is turned into the record number used in memory; the coder
    // does the reverse, so the two must change together.
    r.Agent = NumeroDepuisIdentLu(Agents, LireU32(d + 4));
    r.Discipline = NumeroDepuisIdentLu(DisciplinesRelationAgentDiscipline, LireU32(d + 8));
    return true;
}

void CoderRelationAgentDiscipline(const void* m, uint8_t* d, const DescriptionTable&) {
    const auto& r = *static_cast<const RelationAgentDiscipline*>(m);
    EcrireU32(r.Ident, d);
    EcrireU32(IdentPourDisque(Agents, r.Agent), d + 4);
    EcrireU32(IdentPourDisque(DisciplinesRelationAgentDiscipline, r.Discipline), d + 8);
}

void DefinirIndexRelationAgentDiscipline(TTableStockage* t) {
    const auto& b = EnregistrementCourant<RelationAgentDiscipline>(t);
    // Both indexes hold the same two fields in opposite order. With links (5,2), (5,7) and (6,7),
    // this one groups the disciplines of agent 5, and the next one groups agents 5 and 6 under
    // discipline 7.
    StockageDefinirIndex(t, kIndexAgent, 2, true);
    StockageDefinirPartieCle(t, kIndexAgent, 1, &b.Agent, 4, ComparerCardinal);
    StockageDefinirPartieCle(t, kIndexAgent, 2, &b.Discipline, 4, ComparerCardinal);
    StockageDefinirIndex(t, kIndexDiscipline, 2, false);
    StockageDefinirPartieCle(t, kIndexDiscipline, 1, &b.Discipline, 4, ComparerCardinal);
    StockageDefinirPartieCle(t, kIndexDiscipline, 2, &b.Agent, 4, ComparerCardinal);
}

std::unique_ptr<TUniteTable> UniteRelationAgentDiscipline;
std::unique_ptr<TVerificateurRelationAgentDiscipline> VerificateurRelationAgentDiscipline;

// Two links that lost the same staff member (or discipline) read as the same pair: the second is
// not kept, so that the base still opens; the verifier deals with the first.
bool EcarterRelationAgentDiscipline(const void* m, uint32_t, uint32_t) {
    const auto& r = *static_cast<const RelationAgentDiscipline*>(m);
    // The search below overwrites the key fields of the current buffer and may move the cursor, so
    // the position is saved around it.
    TPositionSauvee position(UniteRelationAgentDiscipline->Table());
    return ChercherRelationAgentDiscipline(r.Agent, r.Discipline);
}

TTableStockage* TableRelationAgentDiscipline() { return UniteRelationAgentDiscipline->Table(); }
RelationAgentDiscipline& C_RelationAgentDiscipline() { return RelationAgentDisciplineCourante(); }

void DeclarerRelationAgentDiscipline(int32_t indexRegistre) {
    // Destroys the old verifier before the new one is built; the assignment alone would have both
    // alive for a moment.
    VerificateurRelationAgentDiscipline.reset();
    VerificateurRelationAgentDiscipline = std::make_unique<TVerificateurRelationAgentDiscipline>(indexRegistre);
}

// Walks one index from (first, 0) while the first key part is that record.
bool ParcourirDepuis(uint32_t index, uint32_t premier, bool parAgent, RappelRelationAgentDiscipline action, void* donnees) {
    if (!TableRelationAgentDiscipline()) return false;
    RelationAgentDiscipline& b = C_RelationAgentDiscipline();
    // The buffer serves as the starting key. Since 0 is the lowest second part, the walk begins at
    // the first link of that record: from (5,0) it meets (5,2) and (5,7), then stops at (6,1).
    // parAgent must agree with index, or the wrong field is tested.
    b.Agent = parAgent ? premier : 0;
    b.Discipline = parAgent ? 0 : premier;
    // The condition reads the buffer again at each step, because the walk reloads it with the
    // record reached.
    return ParcourirIndex(
        TableRelationAgentDiscipline(), index, true, false, [&] { return (parAgent ? C_RelationAgentDiscipline().Agent : C_RelationAgentDiscipline().Discipline) == premier; }, [] { return true; },
        [&] { return action(donnees); });
}

void SupprimerListeRelationAgentDiscipline(TTableauIndices& liens) {
    if (liens.NombreElements() > 0) SupprimerRelationsAgentDiscipline(&liens);
}

} // namespace

bool TVerificateurRelationAgentDiscipline::VerifierArticle(TErreur*& erreur) {
    // Shared ending for both losses: the description is taken while the record is still current,
    // then the link is deleted. An error already present is kept as the head and only the
    // description is attached to it.
    const auto perte = [&](const char* message) {
        std::string description;
        DecrireRelationAgentDisciplineCourante(description);
        if (!erreur) erreur = new TErreur(message);
        (new TErreur(description))->RattacherA(erreur);
        SupprimerRelationAgentDisciplineCourante();
        return false;
    };
    // The literal is cut after \xE9 because f is a hexadecimal digit and would otherwise be read
    // as part of the escape. The agent is tested first, so a link that lost both sides reports
    // only that one.
    if (!AgentExiste(C_RelationAgentDiscipline().Agent)) return perte("V\xE9rification RelationAgentDiscipline : Perte r\xE9" "f\xE9rence Agent");
    if (!DisciplineExiste(C_RelationAgentDiscipline().Discipline))
        return perte("V\xE9rification RelationAgentDiscipline : Perte r\xE9" "f\xE9rence Discipline");
    return true;
}

DescriptionTable DescriptionRelationsAgentDiscipline() {
    DescriptionTable d;
    DecrireEnregistrement<RelationAgentDiscipline>(d);
    d.Tag = ".RAD";
    d.NumeroTable = 95;
    d.EmplacementCompteur = 97;
    // Three 4-byte idents: the link's own at 0, the agent's at 4 and the discipline's at 8.
    d.TailleDisque = kTailleDisqueRelationAgentDiscipline;
    d.Dispositions = {{{0, 0, 0, 0}, kTailleDisqueRelationAgentDiscipline, DecoderRelationAgentDiscipline}};
    d.Coder = CoderRelationAgentDiscipline;
    d.NombreIndex = 4;
    d.DefinirIndex = DefinirIndexRelationAgentDiscipline;
    d.IndexNom = kIndexAgent;
    d.IndexCleFichier = kIndexCleFichierRelationAgentDiscipline;
    d.FusionEnTransfert = false;
    d.Ecarter = EcarterRelationAgentDiscipline;
    // Gives the verifier the registry index, which is why it is created here and not in
    // InitialiserRelationsAgentDiscipline.
    d.ApresDeclaration = DeclarerRelationAgentDiscipline;
    return d;
}

TVL_DEFINIR_UNITE(RelationAgentDiscipline, RelationsAgentDiscipline, RelationAgentDisciplineCourante, *UniteRelationAgentDiscipline)
TVerificateurRelationAgentDiscipline* VerificateurRelationsAgentDiscipline() { return VerificateurRelationAgentDiscipline.get(); }

bool CreerRelationsAgentDiscipline(uint32_t agent, const TTableauIndices* disciplines) {
    // Nothing to create counts as failure, unlike the list deletion below, where an empty list is
    // a success.
    if (!disciplines || disciplines->NombreElements() == 0) return false;
    std::unique_ptr<TTableauIndices> idents = ConvertirNumerosEnIdents(disciplines, UniteDisciplines().Table());
    // release() hands the converted list to the order, so this function no longer frees it.
    return OrdreReussi(new TOrdreCreerRelationAgentDiscipline(LireIdentAgent(agent), idents.release()));
}

// Acts on the link under the cursor, so the caller must already be placed on it.
bool SupprimerRelationAgentDisciplineCourante() { return OrdreReussi(new TOrdreSupprimerRelationAgentDiscipline(C_RelationAgentDiscipline().Ident)); }

bool SupprimerRelationsAgentDiscipline(const TTableauIndices* liens) {
    if (!liens || liens->NombreElements() == 0) return true;
    // Callers may be in the middle of using the links table; their place is put back on return.
    TPositionSauvee position(TableRelationAgentDiscipline());
    std::unique_ptr<TTableauIndices> idents = ConvertirNumerosEnIdents(liens, TableRelationAgentDiscipline());
    return OrdreReussi(new TOrdreSupprimerTabRelationAgentDiscipline(idents.release()));
}

void SupprimerRelationsAgentCourant() {
    TTableauIndices liens;
    // The links are gathered first and deleted afterwards, so that no record leaves the index
    // while it is being walked.
    AgentCourantParcourirRelations(AjouterRelationCourante, &liens);
    SupprimerListeRelationAgentDiscipline(liens);
}

void SupprimerRelationsDisciplineCourante() {
    TTableauIndices liens;
    DisciplineCouranteParcourirRelations(AjouterRelationCourante, &liens);
    SupprimerListeRelationAgentDiscipline(liens);
}

bool ChercherRelationAgentDiscipline(uint32_t agent, uint32_t discipline) {
    // Both fields must be filled, since the index compares the agent and then the discipline. The
    // previous contents of these two fields are lost, and after a hit the cursor stays on the link
    // found.
    C_RelationAgentDiscipline().Agent = agent;
    C_RelationAgentDiscipline().Discipline = discipline;
    return UniteRelationAgentDiscipline->Chercher(kIndexAgent);
}

uint32_t LireIdentRelationAgentDiscipline(uint32_t lien) {
    // 0 is returned when the record cannot be reached.
    uint32_t ident = 0;
    SurEnregistrement(*UniteRelationAgentDiscipline, lien, [&] { ident = C_RelationAgentDiscipline().Ident; });
    return ident;
}

bool RelationsAgentParcourir(uint32_t agent, RappelRelationAgentDiscipline action, void* donnees) {
    return ParcourirDepuis(kIndexAgent, agent, true, action, donnees);
}

bool AgentCourantParcourirRelations(RappelRelationAgentDiscipline action, void* donnees) {
    // The agent is whichever one is current in the agents table, so that cursor must be placed
    // beforehand.
    return RelationsAgentParcourir(NumeroCourant(UniteAgents()), action, donnees);
}

bool RelationsDisciplineParcourir(uint32_t discipline, RappelRelationAgentDiscipline action, void* donnees) {
    return ParcourirDepuis(kIndexDiscipline, discipline, false, action, donnees);
}

bool DisciplineCouranteParcourirRelations(RappelRelationAgentDiscipline action, void* donnees) {
    return RelationsDisciplineParcourir(NumeroCourant(UniteDisciplines()), action, donnees);
}

bool AjouterRelationCourante(void* liste) {
    // liste must point to a TTableauIndices, as the cast is not checked. It receives the link's
    // record number, while AjouterDisciplineRelationCourante adds the discipline's.
    static_cast<TTableauIndices*>(liste)->AjouterEnFin(StockageNumeroRecordCourant(TableRelationAgentDiscipline()));
    // False keeps the walk going, so that the whole list is collected.
    return false;
}

bool AjouterDisciplineRelationCourante(void* liste) {
    static_cast<TTableauIndices*>(liste)->AjouterEnFin(C_RelationAgentDiscipline().Discipline);
    return false;
}

void FormaterDisciplinesAgentCourant(std::string& texte) {
    texte.clear();
    TTableauIndices disciplines;
    AgentCourantParcourirRelations(AjouterDisciplineRelationCourante, &disciplines);
    // The array counts from 1. Disciplines come in the order of their record numbers, not
    // alphabetically, because that is the second part of the agent index.
    for (int32_t i = 1; i <= disciplines.NombreElements(); ++i) {
        std::string libelle;
        LibelleDiscipline(disciplines[i], libelle);
        // The separator goes before each label but the first, so one discipline gives just its
        // label and none gives an empty text.
        if (i > 1) texte += ", ";
        texte += libelle;
    }
}

void DecrireRelationAgentDisciplineCourante(std::string& texte) {
    std::string nom, libelle;
    NomAgent(C_RelationAgentDiscipline().Agent, nom);
    LibelleDiscipline(C_RelationAgentDiscipline().Discipline, libelle);
    // The parts are joined without spaces, as in "Ident = 12;Agent = X;Discipline = Y;".
    texte = FormaterTexte("Ident = %d;", {static_cast<int64_t>(C_RelationAgentDiscipline().Ident)}) + FormaterTexte("Agent = %s;", {nom}) +
            FormaterTexte("Discipline = %s;", {libelle});
}

void InitialiserRelationsAgentDiscipline() {
    ConstruireUnite(UniteRelationAgentDiscipline, DescriptionRelationsAgentDiscipline());
    Agents = VoisineDeUnite(UniteAgents);
    DisciplinesRelationAgentDiscipline = VoisineDeUnite(UniteDisciplines);
}

void FinaliserRelationsAgentDiscipline() {
    // The verifier goes first because its checks read the current record through the unit released
    // next.
    VerificateurRelationAgentDiscipline.reset();
    UniteRelationAgentDiscipline.reset();
}

} // namespace tvl
