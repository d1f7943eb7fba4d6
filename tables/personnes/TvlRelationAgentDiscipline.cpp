#include "tables/personnes/TvlRelationAgentDiscipline.h"

#include <memory>

#include "foundation/Erreurs.h"
#include "foundation/Trace.h"
#include "objectdb/TableauIndices.h"
#include "recordstore/ConversionsStockage.h"
#include "tables/CatalogueTables.h"
#include "tables/OrdresTables.h"
#include "tables/personnes/Referentiels.h"
#include "tables/personnes/TvlAgent.h"
#include "tables/personnes/TvlDiscipline.h"
#include "tables/personnes/TvlOrdresRelationAgentDiscipline.h"

namespace tvl {

TVL_DEFINIR_CLASSE(TVerificateurRelationAgentDiscipline, TVerificateurNetQa)

namespace {

constexpr uint32_t kIndexCleFichier = 2, kIndexAgent = 3, kIndexDiscipline = 4;
constexpr uint32_t kTailleDisque = 12;

TableVoisine Agents, Disciplines;

bool Decoder(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<RelationAgentDiscipline*>(m);
    r.Ident = LireU32(d);
    r.Agent = NumeroDepuisIdentLu(Agents, LireU32(d + 4));
    r.Discipline = NumeroDepuisIdentLu(Disciplines, LireU32(d + 8));
    return true;
}

void Coder(const void* m, uint8_t* d, const DescriptionTable&) {
    const auto& r = *static_cast<const RelationAgentDiscipline*>(m);
    EcrireU32(r.Ident, d);
    EcrireU32(IdentPourDisque(Agents, r.Agent), d + 4);
    EcrireU32(IdentPourDisque(Disciplines, r.Discipline), d + 8);
}

void DefinirIndex(TTableStockage* t) {
    const auto& b = EnregistrementCourant<RelationAgentDiscipline>(t);
    StockageDefinirIndex(t, kIndexAgent, 2, true);
    StockageDefinirPartieCle(t, kIndexAgent, 1, &b.Agent, 4, ComparerCardinal);
    StockageDefinirPartieCle(t, kIndexAgent, 2, &b.Discipline, 4, ComparerCardinal);
    StockageDefinirIndex(t, kIndexDiscipline, 2, false);
    StockageDefinirPartieCle(t, kIndexDiscipline, 1, &b.Discipline, 4, ComparerCardinal);
    StockageDefinirPartieCle(t, kIndexDiscipline, 2, &b.Agent, 4, ComparerCardinal);
}

std::unique_ptr<TUniteTable> Unite;
std::unique_ptr<TVerificateurRelationAgentDiscipline> Verificateur;

// Two links that lost the same staff member (or discipline) read as the same pair: the second is
// not kept, so that the base still opens; the verifier deals with the first.
bool Ecarter(const void* m, uint32_t, uint32_t) {
    const auto& r = *static_cast<const RelationAgentDiscipline*>(m);
    TPositionSauvee position(Unite->Table());
    return ChercherRelationAgentDiscipline(r.Agent, r.Discipline);
}

TTableStockage* Table() { return Unite->Table(); }
RelationAgentDiscipline& C() { return RelationAgentDisciplineCourante(); }

void Declarer(int32_t indexRegistre) {
    Verificateur.reset();
    Verificateur = std::make_unique<TVerificateurRelationAgentDiscipline>(indexRegistre);
}

// Walks one index from (first, 0) while the first key part is that record.
bool ParcourirDepuis(uint32_t index, uint32_t premier, bool parAgent, RappelRelationAgentDiscipline action, void* donnees) {
    if (!Table()) return false;
    RelationAgentDiscipline& b = C();
    b.Agent = parAgent ? premier : 0;
    b.Discipline = parAgent ? 0 : premier;
    return ParcourirIndex(
        Table(), index, true, false, [&] { return (parAgent ? C().Agent : C().Discipline) == premier; }, [] { return true; },
        [&] { return action(donnees); });
}

void SupprimerListe(TTableauIndices& liens) {
    if (liens.NombreElements() > 0) SupprimerRelationsAgentDiscipline(&liens);
}

} // namespace

bool TVerificateurRelationAgentDiscipline::VerifierArticle(TErreur*& erreur) {
    const auto perte = [&](const char* message) {
        std::string description;
        DecrireRelationAgentDisciplineCourante(description);
        if (!erreur) erreur = new TErreur(message);
        (new TErreur(description))->RattacherA(erreur);
        SupprimerRelationAgentDisciplineCourante();
        return false;
    };
    if (!AgentExiste(C().Agent)) return perte("V\xE9rification RelationAgentDiscipline : Perte r\xE9" "f\xE9rence Agent");
    if (!DisciplineExiste(C().Discipline))
        return perte("V\xE9rification RelationAgentDiscipline : Perte r\xE9" "f\xE9rence Discipline");
    return true;
}

DescriptionTable DescriptionRelationsAgentDiscipline() {
    DescriptionTable d;
    DecrireEnregistrement<RelationAgentDiscipline>(d);
    d.Tag = ".RAD";
    d.NumeroTable = 95;
    d.EmplacementCompteur = 97;
    d.TailleDisque = kTailleDisque;
    d.Dispositions = {{{0, 0, 0, 0}, kTailleDisque, Decoder}};
    d.Coder = Coder;
    d.NombreIndex = 4;
    d.DefinirIndex = DefinirIndex;
    d.IndexNom = kIndexAgent;
    d.IndexCleFichier = kIndexCleFichier;
    d.FusionEnTransfert = false;
    d.Ecarter = Ecarter;
    d.ApresDeclaration = Declarer;
    return d;
}

TUniteTable& UniteRelationsAgentDiscipline() { return *Unite; }
RelationAgentDiscipline& RelationAgentDisciplineCourante() { return Courant<RelationAgentDiscipline>(*Unite); }
void RelationsAgentDisciplineInitialiserEnregistrement(RelationAgentDiscipline& r) { Unite->InitialiserEnregistrement(&r); }
TVL_DEFINIR_FAMILLE(RelationsAgentDiscipline, *Unite)
TVerificateurRelationAgentDiscipline* VerificateurRelationsAgentDiscipline() { return Verificateur.get(); }

bool CreerRelationsAgentDiscipline(uint32_t agent, const TTableauIndices* disciplines) {
    if (!disciplines || disciplines->NombreElements() == 0) return false;
    std::unique_ptr<TTableauIndices> idents = ConvertirNumerosEnIdents(disciplines, UniteDisciplines().Table());
    return OrdreReussi(new TOrdreCreerRelationAgentDiscipline(LireIdentAgent(agent), idents.release()));
}

bool SupprimerRelationAgentDisciplineCourante() { return OrdreReussi(new TOrdreSupprimerRelationAgentDiscipline(C().Ident)); }

bool SupprimerRelationsAgentDiscipline(const TTableauIndices* liens) {
    if (!liens || liens->NombreElements() == 0) return true;
    TPositionSauvee position(Table());
    std::unique_ptr<TTableauIndices> idents = ConvertirNumerosEnIdents(liens, Table());
    return OrdreReussi(new TOrdreSupprimerTabRelationAgentDiscipline(idents.release()));
}

void SupprimerRelationsAgentCourant() {
    TTableauIndices liens;
    AgentCourantParcourirRelations(AjouterRelationCourante, &liens);
    SupprimerListe(liens);
}

void SupprimerRelationsDisciplineCourante() {
    TTableauIndices liens;
    DisciplineCouranteParcourirRelations(AjouterRelationCourante, &liens);
    SupprimerListe(liens);
}

bool ChercherRelationAgentDiscipline(uint32_t agent, uint32_t discipline) {
    C().Agent = agent;
    C().Discipline = discipline;
    return Unite->Chercher(kIndexAgent);
}

uint32_t LireIdentRelationAgentDiscipline(uint32_t lien) {
    uint32_t ident = 0;
    SurEnregistrement(*Unite, lien, [&] { ident = C().Ident; });
    return ident;
}

bool RelationsAgentParcourir(uint32_t agent, RappelRelationAgentDiscipline action, void* donnees) {
    return ParcourirDepuis(kIndexAgent, agent, true, action, donnees);
}

bool AgentCourantParcourirRelations(RappelRelationAgentDiscipline action, void* donnees) {
    return RelationsAgentParcourir(NumeroCourant(UniteAgents()), action, donnees);
}

bool RelationsDisciplineParcourir(uint32_t discipline, RappelRelationAgentDiscipline action, void* donnees) {
    return ParcourirDepuis(kIndexDiscipline, discipline, false, action, donnees);
}

bool DisciplineCouranteParcourirRelations(RappelRelationAgentDiscipline action, void* donnees) {
    return RelationsDisciplineParcourir(NumeroCourant(UniteDisciplines()), action, donnees);
}

bool AjouterRelationCourante(void* liste) {
    static_cast<TTableauIndices*>(liste)->AjouterEnFin(StockageNumeroRecordCourant(Table()));
    return false;
}

bool AjouterDisciplineRelationCourante(void* liste) {
    static_cast<TTableauIndices*>(liste)->AjouterEnFin(C().Discipline);
    return false;
}

void FormaterDisciplinesAgentCourant(std::string& texte) {
    texte.clear();
    TTableauIndices disciplines;
    AgentCourantParcourirRelations(AjouterDisciplineRelationCourante, &disciplines);
    for (int32_t i = 1; i <= disciplines.NombreElements(); ++i) {
        std::string libelle;
        LibelleDiscipline(disciplines[i], libelle);
        if (i > 1) texte += ", ";
        texte += libelle;
    }
}

void DecrireRelationAgentDisciplineCourante(std::string& texte) {
    std::string nom, libelle;
    NomAgent(C().Agent, nom);
    LibelleDiscipline(C().Discipline, libelle);
    texte = FormaterTexte("Ident = %d;", {static_cast<int64_t>(C().Ident)}) + FormaterTexte("Agent = %s;", {nom}) +
            FormaterTexte("Discipline = %s;", {libelle});
}

void InitialiserRelationsAgentDiscipline() {
    Unite = std::make_unique<TUniteTable>(DescriptionRelationsAgentDiscipline());
    Unite->Initialiser();
    InscrireUniteTable(".RAD", *Unite);
    Agents = VoisineDeUnite(UniteAgents);
    Disciplines = VoisineDeUnite(UniteDisciplines);
}

void FinaliserRelationsAgentDiscipline() {
    Verificateur.reset();
    Unite.reset();
}

} // namespace tvl
