// Scheduled tasks under a clock of the test's: when they run, what the idle service does with them,
// and the backup task's wait of ten seconds, its targets and its gathered errors.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <string>
#include <vector>

#include "foundation/ServicesApplication.h"
#include "recordstore/TachesPlanifiees.h"

namespace tvl {
namespace {

constexpr TDateTime kSeconde = 1.0 / 86400;

class TacheComptee : public TCustomTachePlanifiee {
public:
    explicit TacheComptee(TDateTime& horloge, bool minuteurPropre = false) : TCustomTachePlanifiee(minuteurPropre) {
        Horloge = [&horloge] { return horloge; };
    }
    std::vector<TDateTime> executions;

protected:
    void Executer() override { executions.push_back(Horloge()); }
};

TEST(TachesPlanifiees, UneExecutionParEcheanceLesManqueesNeSontPasRattrapees) {
    TDateTime maintenant = 100.0;
    TacheComptee t(maintenant);
    t.SetDebut(101.0);
    t.SetPeriode(1.0);
    // inactive: never runs, even when due
    maintenant = 101.5;
    EXPECT_FALSE(t.Verifier());
    maintenant = 100.0;
    t.SetActif(true);
    EXPECT_EQ(t.ProchaineExecution(), 101.0);
    struct Pas {
        TDateTime instant;
        bool execute;
        TDateTime prochaine;
    } pas[] = {
        {100.9, false, 101.0},
        {101.0, true, 102.0},
        {101.9, false, 102.0},
        // three days asleep: one run, then the next day to come
        {105.25, true, 106.0},
        {105.5, false, 106.0},
        {106.0, true, 107.0},
    };
    for (const Pas& p : pas) {
        maintenant = p.instant;
        EXPECT_EQ(t.Verifier(), p.execute) << p.instant;
        EXPECT_DOUBLE_EQ(t.ProchaineExecution(), p.prochaine) << p.instant;
    }
    EXPECT_EQ(t.executions, (std::vector<TDateTime>{101.0, 105.25, 106.0}));

    // activated late: the next start still to come, not the past ones
    maintenant = 200.3;
    t.SetActif(false);
    t.SetActif(true);
    EXPECT_DOUBLE_EQ(t.ProchaineExecution(), 201.0);

    // no period: one run, then the task is off
    TacheComptee une(maintenant);
    une.SetDebut(200.0);
    une.SetActif(true);
    EXPECT_TRUE(une.Verifier());
    EXPECT_FALSE(une.Actif());
    maintenant = 300.0;
    EXPECT_FALSE(une.Verifier());
    EXPECT_EQ(une.executions.size(), 1u);
}

// The loop's idle services look at the tasks without a timer of their own, and only those; a task
// freed leaves the service.
TEST(TachesPlanifiees, LeServiceDuReposNeRegardeQueLesTachesSansMinuteur) {
    TDateTime maintenant = 50.0;
    auto* sansMinuteur = new TacheComptee(maintenant);
    TacheComptee avecMinuteur(maintenant, true);
    for (TacheComptee* t : {sansMinuteur, &avecMinuteur}) {
        t->SetDebut(50.5);
        t->SetPeriode(1.0);
        t->SetActif(true);
    }
    EXPECT_TRUE(avecMinuteur.MinuteurArme());
    ASSERT_NE(TTachesPlanifiees::Service(), nullptr);
    EXPECT_GE(TTachesPlanifiees::Service()->IndexDe(sansMinuteur), 0);
    TServicesApplication::ExecuterServices();
    EXPECT_TRUE(sansMinuteur->executions.empty());
    maintenant = 50.5;
    TServicesApplication::ExecuterServices();
    EXPECT_EQ(sansMinuteur->executions.size(), 1u);
    EXPECT_TRUE(avecMinuteur.executions.empty());
    delete sansMinuteur;
    maintenant = 60.0;
    TServicesApplication::ExecuterServices();
    EXPECT_EQ(TTachesPlanifiees::Service()->IndexDe(&avecMinuteur), 0);
    avecMinuteur.SetActif(false);
    EXPECT_FALSE(avecMinuteur.MinuteurArme());
}

// A task on its own timer runs when the timer fires, the loop turning, and arms it again.
TEST(TachesPlanifiees, LeMinuteurPropreDeclencheEtSeReArme) {
    TDateTime maintenant = 10.0;
    TacheComptee t(maintenant, true);
    t.SetPeriode(1.0);
    t.SetDebut(10.0);
    t.SetActif(true);
    ASSERT_TRUE(t.MinuteurArme());
    for (int i = 0; i < 200 && t.executions.empty(); ++i) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    ASSERT_EQ(t.executions.size(), 1u);
    EXPECT_DOUBLE_EQ(t.ProchaineExecution(), 11.0);
    EXPECT_TRUE(t.MinuteurArme());
}

class CibleEssai : public ISauvegarde {
public:
    CibleEssai(std::vector<std::string>& journal, std::string nom, std::string erreur = {})
        : journal_(journal), nom_(std::move(nom)), erreur_(std::move(erreur)) {}
    TErreur* Sauvegarder() override {
        journal_.push_back(nom_);
        return erreur_.empty() ? nullptr : new TErreur(erreur_);
    }

private:
    std::vector<std::string>& journal_;
    std::string nom_, erreur_;
};

class TacheEssai : public TTacheSauvegarde {
public:
    TacheEssai() : TTacheSauvegarde(true) {}
    bool possible = false;
    bool PeutSauvegarder() override { return possible; }
};

TEST(TacheSauvegarde, AttendDixSecondesEntreLesEssaisPuisAppelleSesCibles) {
    TDateTime maintenant = 1000.0;
    TacheEssai t;
    t.Horloge = [&] { return maintenant; };
    std::vector<std::string> faits, signalees;
    CibleEssai a(faits, "a"), b(faits, "b", "disque plein"), c(faits, "c", "dossier absent");
    t.AjouterCible(&a);
    t.AjouterCible(&b);
    t.AjouterCible(&b);
    t.AjouterCible(&c);
    t.SignalerErreur = [&](TErreur& e) { signalees.push_back(TexteErreur(e)); };
    t.SetDebut(maintenant);
    t.SetActif(true);
    ASSERT_TRUE(t.Verifier());
    // the run starts the wait; its first try comes at its first tick
    EXPECT_TRUE(t.EnAttente());
    EXPECT_TRUE(t.AttenteArmee());
    t.possible = true;
    maintenant += 9999 * kSeconde / 1000;
    t.Essayer();
    EXPECT_TRUE(faits.empty()) << "tried before ten seconds";
    maintenant += kSeconde / 1000;
    t.possible = false;
    t.Essayer();
    EXPECT_TRUE(faits.empty());
    EXPECT_TRUE(t.EnAttente());
    // refused: the next try ten seconds after that one
    t.possible = true;
    maintenant += 5 * kSeconde;
    t.Essayer();
    EXPECT_TRUE(faits.empty());
    maintenant += 5 * kSeconde;
    t.Essayer();
    EXPECT_FALSE(t.EnAttente());
    EXPECT_FALSE(t.AttenteArmee());
    EXPECT_EQ(faits, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(t.Compteur(), 1u);
    ASSERT_EQ(signalees.size(), 1u);
    EXPECT_EQ(signalees[0], "Erreur de Sauvegarde\ndisque plein\ndossier absent");
    // the error is the task's: the collector of the idle time leaves it
    TServicesApplication::ExecuterServices();
    ASSERT_NE(t.Erreur(), nullptr);
    EXPECT_EQ(t.Erreur()->NombreFils(), 2);
    t.Essayer();
    EXPECT_EQ(t.Compteur(), 1u);

    // the next run without the failing targets: the previous error is dropped
    t.RetirerCible(&b);
    t.RetirerCible(&c);
    faits.clear();
    maintenant += 1.0;
    t.SetActif(true);
    ASSERT_TRUE(t.Verifier());
    maintenant += 10 * kSeconde;
    t.Essayer();
    EXPECT_EQ(faits, (std::vector<std::string>{"a"}));
    EXPECT_EQ(t.Compteur(), 2u);
    EXPECT_EQ(t.Erreur(), nullptr);
    EXPECT_EQ(signalees.size(), 1u);
}

} // namespace
} // namespace tvl
