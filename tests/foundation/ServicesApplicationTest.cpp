#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/ServicesApplication.h"

using namespace tvl;

namespace {

std::vector<std::string> journalServices;

class TEcouteServices : public TObjetAbonne {
public:
    bool RecevoirEvenement(TObjet*, TypeEventId id, void* donnee) override {
        if (id == TServiceVelmar::EvenementEtatModifie()) journalServices.push_back("etat");
        else if (id == TServiceVelmar::EvenementExecute())
            journalServices.push_back(std::string("execute:") + (donnee ? static_cast<TObjet*>(donnee)->ClassName() : "nil"));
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

int liberesServices = 0;
class TCompteServices : public TObjet {
public:
    ~TCompteServices() override { ++liberesServices; }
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
    TEcouteServices e;
    s.Abonner(&e, {-1});
    journalServices.clear();
    EXPECT_EQ(s.Executer(), nullptr);  // inactif : rien
    EXPECT_EQ(s.executions, 0);
    s.SetActif(true);
    s.SetActif(true);  // même valeur : pas de notification
    EXPECT_EQ(s.Executer(), nullptr);
    TCompteServices r;
    s.resultat = &r;
    EXPECT_EQ(s.Executer(), &r);
    EXPECT_EQ(journalServices, (std::vector<std::string>{"etat", "execute:TObjet"}));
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
    TCompteServices a, b, c;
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

    liberesServices = 0;
    TServiceObjetsApp::Ajouter(TAccesEssai::Classe(), new TCompteServices);
    auto* s = static_cast<TServiceEssai*>(ServiceExistant(TAccesEssai::Classe()));
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->GetActif());  // enregistré, donc activé
    EXPECT_FALSE(TServicesApplication::EnregistrerService(s));  // une seule fois

    TServicesApplication::ExecuterServices();
    EXPECT_EQ(s->executions, 1);

    // Libérer un service actif l'exécute une dernière fois, libère ses objets et efface le singleton.
    TAccesService<TAccesEssai>::Finaliser();
    EXPECT_EQ(liberesServices, 1);
    EXPECT_EQ(ServiceExistant(TAccesEssai::Classe()), nullptr);
    TServicesApplication::ExecuterServices();  // le service libéré n'est plus dans les listes
}
