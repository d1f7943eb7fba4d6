// The demonstration base as the build makes it, read back: five pupils in every class, each of the
// age of his level in the base's school year, with guardians who have a civility and an address;
// every teacher with a civility, the staff's disciplines, every service with its weekly hours; and
// the same base each time it is built.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <map>
#include <vector>
#include <string>

#include "admin/parameters/Parametres.h"
#include "app/BaseDemo.h"
#include "basefile/OuvertureBase.h"
#include "controls/VclDialogue.h"
#include "foundation/DateHeure.h"
#include "recordstore/CoquillePourDonnees.h"
#include "tables/EssaiTables.h"
#include "tables/SelectionPeriodes.h"
#include "tables/TvlCivilite.h"
#include "tables/TvlClasses.h"
#include "tables/TvlDiscipline.h"
#include "tables/TvlEleves.h"
#include "tables/TvlProfesseur.h"
#include "tables/TvlRelationClasseEleve.h"
#include "tables/TvlResponsable.h"
#include "tables/TvlService.h"

using namespace tvl;

namespace {

double AujourdhuiBaseDemo() { return 46371.4; } // 15/12/2026

class BaseDemoConstruite : public ::testing::Test {
protected:
    void SetUp() override {
        AujourdhuiPeriodes = &AujourdhuiBaseDemo;
        ProcAfficherMessage = [](bool, const std::string&, const std::string&, uint8_t, uint8_t boutons, QWidget*, bool) {
            return int((boutons & mbOK) ? vcl::mrOk : vcl::mrYes);
        };
    }
    void TearDown() override {
        if (BaseChargee()) FermerBase();
    }

    static std::string Civilite(uint32_t numero) {
        if (!numero || !StockageAllerAuRecord(UniteCivilites().Table(), numero)) return {};
        return CiviliteCourante().Libelle.Texte();
    }

    // Built at the name, opened, checked; what a user reads of it, one line a pupil, a teacher, a
    // discipline and a service.
    std::string Construire(const std::string& nom) {
        const std::string chemin = dossier.path().toStdString() + "/" + nom;
        EXPECT_TRUE(ConstruireBaseDemo(chemin));
        EXPECT_TRUE(OuvrirBase(chemin, false));
        if (!BaseChargee()) return {};
        std::string lu;
        int annee, mois, jour;
        DecoderDate(PremiereDate(), annee, mois, jour);
        std::map<std::string, int> parClasse;
        std::vector<uint32_t> eleves;
        ParcourirNumeros(UniteEleves().Table(), [&] {
            eleves.push_back(StockageNumeroRecordCourant(UniteEleves().Table()));
            return false;
        });
        for (uint32_t numero : eleves) {
            EXPECT_TRUE(StockageAllerAuRecord(UniteEleves().Table(), numero));
            const Eleve e = EleveCourant();
            const std::string qui = e.Nom.Texte() + " " + e.Prenom.Texte();
            std::string classe;
            if (const uint32_t c = LireClasseEleveALaDate(numero, PremiereDate() + 1); c && StockageAllerAuRecord(UniteClasses().Table(), c))
                classe = ClasseCourante().Nom.Texte();
            EXPECT_EQ(classe.size(), 2u) << qui;
            if (classe.size() != 2) continue;
            ++parClasse[classe];
            int an, m, j;
            DecoderDate(e.DateNaissance, an, m, j);
            EXPECT_EQ(annee - an, 11 + ('6' - classe[0])) << qui << " en " << classe;
            const bool responsables = e.Responsables && StockageAllerAuRecord(UniteResponsables().Table(), e.Responsables);
            EXPECT_TRUE(responsables) << qui;
            if (!responsables) continue;
            const Responsables r = ResponsablesCourant();
            EXPECT_FALSE(Civilite(r.R[0].Civilite).empty()) << qui;
            EXPECT_FALSE(r.R[0].Adresse1.Texte().empty()) << qui;
            EXPECT_EQ(r.R[0].Ville.Texte(), e.Ville.Texte()) << qui;
            lu += qui + " " + classe + " " + std::to_string(int(e.DateNaissance)) + " " + std::to_string(e.Sexe) + " : " +
                  Civilite(r.R[0].Civilite) + " " + r.R[0].Prenoms.Texte() + ", " + Civilite(r.R[1].Civilite) + " " +
                  r.R[1].Prenoms.Texte() + ", " + r.R[0].Adresse1.Texte() + " " + r.R[0].CodePostal.Texte() + "\n";
        }
        EXPECT_EQ(parClasse.size(), 7u);
        for (const auto& [classe, n] : parClasse) EXPECT_EQ(n, 5) << classe;
        ParcourirNumeros(UniteProfesseurs().Table(), [&] {
            const Professeur p = ProfesseurCourant();
            // the base's own record without a name stands for no teacher
            if (p.Nom.Texte().empty()) return false;
            EXPECT_FALSE(Civilite(p.Civilite).empty()) << p.Nom.Texte();
            lu += Civilite(p.Civilite) + " " + p.Nom.Texte() + "\n";
            return false;
        });
        int disciplines = 0;
        ParcourirNumeros(UniteDisciplines().Table(), [&] {
            ++disciplines;
            lu += DisciplineCourante().Code.Texte() + "\n";
            return false;
        });
        EXPECT_EQ(disciplines, 7);
        int services = 0;
        ParcourirNumeros(UniteServices().Table(), [&] {
            ++services;
            EXPECT_GT(ServiceCourant().VolumeHoraire, 0u);
            lu += std::to_string(ServiceCourant().VolumeHoraire) + " ";
            return false;
        });
        EXPECT_EQ(services, 7 * 5);
        FermerBase();
        return lu;
    }

    QTemporaryDir dossier;
    ::essai::GardeCrochet<double (*)()> jour_{AujourdhuiPeriodes};
    ::essai::GardeCrochet<TProcAfficherMessage> messages_{ProcAfficherMessage};
    ::essai::GardeCrochet<CoquillePourDonnees> coquille_{CoquilleDonnees};
};

TEST_F(BaseDemoConstruite, DesElevesAvecLeursResponsablesDansChaqueClasseEtLaMemeBaseChaqueFois) {
    const std::string premiere = Construire("Demo.TVL");
    ASSERT_FALSE(premiere.empty());
    EXPECT_EQ(Construire("Encore.TVL"), premiere);
}

} // namespace
