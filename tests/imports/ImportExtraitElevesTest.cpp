// The pupils extract of tests/data/eleves-cas/ imported into a base built for its cases: the base as
// built, read back after save and reopen.
#include <gtest/gtest.h>

#include "BaseCasEleves.h"
#include "imports/eleves/BaseDbXMLSconet.h"

namespace tvl {
namespace {

TEST_F(BaseCasEleves, TheCasesBaseHoldsTheExpectedRecordsAfterSaveAndReopen) {
    ASSERT_NO_FATAL_FAILURE(EnregistrerEtRouvrir());
    ComparerTables(TablesLisibles(), "attendu-base.txt", "eleves-cas-base.txt");
}

// The extract of the cases reads whole: every refusal the import reports comes from the base.
TEST(ExtraitElevesCas, TheCasesExtractReadsWithoutATrace) {
    class Lecture : public TBaseDbXMLSconet {
    public:
        Lecture() {
            InitialiserBaseDbXMLSconet();
            AvecTraces = true;
            CreerFichiersEtTables();
            BaseCasEleves::ChoisirFichiersCas(Fichiers);
        }
        void LireDossier(std::string& dossier) override { dossier.clear(); }
        void EcrireDossier(const std::string&) override {}
        using TBaseDbXMLSconet::LignesTrace;
    } base;
    bool abandon = false;
    std::unique_ptr<TErreurStatut> statut(base.LireFichiers(abandon));
    ASSERT_EQ(statut, nullptr) << statut->GetMessage();
    for (const std::string& l : base.LignesTrace())
        if (l.rfind("ERREUR", 0) == 0 || l.rfind("WARNING", 0) == 0) ADD_FAILURE() << win::Cp1252ToUtf8(l);
    for (auto& f : base.Fichiers) EXPECT_TRUE(f->Selectionne) << f->NomRacine;
}

} // namespace
} // namespace tvl
