#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/ServicesApplication.h"

using namespace tvl;

namespace {

std::vector<std::string> journal;

class TEcoute : public TObjetAbonne {
public:
    bool RecevoirEvenement(TObjet*, TypeEventId id, void* donnee) override {
        if (id == TServiceVelmar::EvenementEtatModifie()) journal.push_back("etat");
        else if (id == TServiceVelmar::EvenementExecute())
            journal.push_back(std::string("execute:") + (donnee ? static_cast<TObjet*>(donnee)->ClassName() : "nil"));
        return true;
    }
};

class TServiceEssai : public TServiceObjets {
public:
    TServiceEssai(bool possede = false, ClasseRef proprietaire = nullptr)
        : TServiceObjets("Essai", 1, possede, proprietaire) {}
    ~TServiceEssai() override { Terminer(); }
    TObjet* Traiter() override {
        ++executions;
        if (leve) throw std::runtime_error("panne");
        return resultat;
    }
    int executions = 0;
    bool leve = false;
    TObjet* resultat = nullptr;
};

int liberes = 0;
class TCompte : public TObjet {
public:
    ~TCompte() override { ++liberes; }
};

// Une classe d'accès de test.
class TAccesEssai : public TServiceObjetsApp {
    TVL_CLASSE(TAccesEssai)
public:
    static TServiceVelmar* CreerService() { return new TServiceEssai(true, Classe()); }
};
TVL_DEFINIR_CLASSE_ACCES(TAccesEssai, TServiceObjetsApp)

} // namespace

TEST(ServicesApplication, ExecuterEtEvenements) {
    TServiceEssai s;
    TEcoute e;
    s.Abonner(&e, {-1});
    journal.clear();
    EXPECT_EQ(s.Executer(), nullptr);  // inactif : rien
    EXPECT_EQ(s.executions, 0);
    s.SetActif(true);
    s.SetActif(true);  // même valeur : pas de notification
    EXPECT_EQ(s.Executer(), nullptr);
    TCompte r;
    s.resultat = &r;
    EXPECT_EQ(s.Executer(), &r);
    EXPECT_EQ(journal, (std::vector<std::string>{"etat", "execute:TObjet"}));
    s.resultat = nullptr;
    s.Desabonner(&e);
}

TEST(ServicesApplication, UneExceptionNeLaissePasLeServiceEnCours) {
    TServiceEssai s;
    s.SetActif(true);
    s.leve = true;
    EXPECT_THROW(s.Executer(), std::runtime_error);
    EXPECT_FALSE(s.EnCours());
    s.leve = false;
    s.Executer();
    EXPECT_EQ(s.executions, 2);
}

TEST(ServicesApplication, ListeDObjets) {
    TServiceEssai s;
    TCompte a, b, c;
    EXPECT_TRUE(s.Ajouter(&a));
    EXPECT_FALSE(s.Ajouter(&a));
    s.Ajouter(&b);
    s.Ajouter(&c);
    EXPECT_TRUE(s.Retirer(&a));
    EXPECT_FALSE(s.Retirer(&a));
    EXPECT_EQ(s.IndexDe(&a), -1);
    EXPECT_EQ(s.IndexDe(&b), 0);
    EXPECT_EQ(s.IndexDe(&c), 1);
}

TEST(ServicesApplication, ClasseDAccesEtRegistre) {
    EXPECT_FALSE(TServiceObjetsApp::Retirer(TAccesEssai::Classe(), nullptr));
    EXPECT_EQ(ServiceExistant(TAccesEssai::Classe()), nullptr);  // Retirer ne crée rien
    EXPECT_EQ(TServiceObjetsApp::IndexDe(TAccesEssai::Classe(), nullptr), -3);

    liberes = 0;
    TServiceObjetsApp::Ajouter(TAccesEssai::Classe(), new TCompte);
    auto* s = static_cast<TServiceEssai*>(ServiceExistant(TAccesEssai::Classe()));
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->GetActif());  // enregistré, donc activé
    EXPECT_FALSE(TServicesApplication::EnregistrerService(s));  // une seule fois

    TServicesApplication::ExecuterServices();
    EXPECT_EQ(s->executions, 1);

    // Libérer un service actif l'exécute une dernière fois, libère ses objets et efface le singleton.
    TAccesService<TAccesEssai>::Finaliser();
    EXPECT_EQ(liberes, 1);
    EXPECT_EQ(ServiceExistant(TAccesEssai::Classe()), nullptr);
    TServicesApplication::ExecuterServices();  // le service libéré n'est plus dans les listes
}
