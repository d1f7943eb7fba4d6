// L'arbre du référentiel : marques par base, tables cachées par une classe mère, refus d'une seconde
// table, adresses et ordre des nœuds, vérification nœud par nœud.
#include <gtest/gtest.h>

#include "ArticlesEssai.h"
#include "objectdb/Referentiel.h"
#include "objectdb/Table.h"

namespace tvl::essai {
namespace {

class Referentiel : public ::testing::Test {
protected:
    void SetUp() override {
        EnregistrerClassesEssai();
        base = std::make_unique<TBase>();
    }
    void TearDown() override {
        for (TTable* t : libres) delete t;
        Collecter();
        base.reset();
    }
    // Une table de la base, que le test libère lui-même quand il veut.
    TTable* Table(ClasseRef c) {
        TTable* t = nullptr;
        TErreur* e = TTable::Creer(c, base.get(), t);
        EXPECT_EQ(e, nullptr);
        delete e;
        libres.push_back(t);
        return t;
    }
    void Liberer(TTable* t) {
        std::erase(libres, t);
        delete t;
    }
    static TNoeudReferentiel* Noeud(ClasseRef c) { return TReferentiel::Racine()->NoeudExistant(c); }
    // Ce que le nœud tient pour la base : "table", "marque" ou "rien".
    std::string EntreeDe(ClasseRef c) const {
        TNoeudReferentiel* n = Noeud(c);
        const TypeBaseEtTable* e = n ? n->Entree(base.get()) : nullptr;
        return !e ? "rien" : e->Table ? "table" : "marque";
    }
    static std::vector<std::string> Messages(TErreur* e) {
        std::vector<std::string> r;
        if (!e) return r;
        r.push_back(e->GetMessage());
        for (int32_t i = 0; i < e->NombreFils(); ++i) r.push_back(static_cast<TErreur*>(e->Fils(i))->GetMessage());
        return r;
    }
    static bool Contient(const std::vector<std::string>& v, const std::string& debut) {
        for (const auto& m : v)
            if (m.rfind(debut, 0) == 0) return true;
        return false;
    }
    std::unique_ptr<TBase> base;
    std::vector<TTable*> libres;
};

TEST_F(Referentiel, MarquesPoseesJusquALaRacineEtRetireesJusquALaPremiereTableRestante) {
    TTable* cascade = Table(TEleveCascade::Classe());
    EXPECT_EQ(EntreeDe(TEleveCascade::Classe()), "table");
    EXPECT_EQ(EntreeDe(TEleve::Classe()), "marque");
    EXPECT_EQ(EntreeDe(TArticle::Classe()), "marque");
    EXPECT_EQ(EntreeDe(TEleveInterdit::Classe()), "rien");

    TTable* interdit = Table(TEleveInterdit::Classe());
    EXPECT_EQ(TReferentiel::NombreTables(base.get()), 2);
    Liberer(cascade);
    EXPECT_EQ(EntreeDe(TEleveCascade::Classe()), "rien");
    EXPECT_EQ(EntreeDe(TEleve::Classe()), "marque");  // la table sœur tient encore la base
    EXPECT_EQ(EntreeDe(TArticle::Classe()), "marque");
    Liberer(interdit);
    EXPECT_EQ(EntreeDe(TEleve::Classe()), "rien");
    EXPECT_EQ(EntreeDe(TArticle::Classe()), "rien");
    EXPECT_EQ(TReferentiel::NombreTables(base.get()), 0);
    EXPECT_EQ(TReferentiel::VerifierArbre(), nullptr);
}

TEST_F(Referentiel, SecondeTableDeLaMemeClasseRefuseeSansDelogerLaPremiere) {
    TTable* premiere = Table(TClasseEcole::Classe());
    TTable* seconde = Table(TClasseEcole::Classe());
    EXPECT_FALSE(TReferentiel::EnregistrerTable(seconde));
    EXPECT_FALSE(TReferentiel::EnregistrerTable(premiere));
    // La seconde part : l'entrée de la première reste.
    Liberer(seconde);
    EXPECT_EQ(TReferentiel::TablesDeClasse(TClasseEcole::Classe(), base.get()), std::vector<TCustomTable*>{premiere});
    // Une table inconnue de l'arbre ne se désenregistre pas.
    EXPECT_TRUE(TReferentiel::DesenregistrerTable(premiere));
    EXPECT_FALSE(TReferentiel::DesenregistrerTable(premiere));
    EXPECT_EQ(EntreeDe(TArticle::Classe()), "rien");
}

TEST_F(Referentiel, TableDeLaClasseMereCacheCelleDeLaSousClasse) {
    // La sous-classe d'abord : sa marque sur la classe mère devient l'entrée de la table mère.
    TTable* cascade = Table(TEleveCascade::Classe());
    TTable* eleve = Table(TEleve::Classe());
    EXPECT_EQ(TReferentiel::TablesDeClasse(TEleve::Classe(), base.get()), std::vector<TCustomTable*>{eleve});
    EXPECT_EQ(TReferentiel::TablesDeClasse(TEleveCascade::Classe(), base.get()),
              std::vector<TCustomTable*>{cascade});
    EXPECT_EQ(TReferentiel::NombreTables(base.get()), 1);
    TErreur* e = TReferentiel::VerifierArbre();
    EXPECT_TRUE(Contient(Messages(e), "Un fils du noeud ne doit pas avoir la même base : Classe = TEleve;"));
    delete e;
    // La table mère partie, la sous-classe redevient visible sous une marque.
    Liberer(eleve);
    EXPECT_EQ(EntreeDe(TEleve::Classe()), "marque");
    EXPECT_EQ(TReferentiel::TablesDeClasse(TEleve::Classe(), base.get()), std::vector<TCustomTable*>{cascade});
    EXPECT_EQ(TReferentiel::VerifierArbre(), nullptr);
}

TEST_F(Referentiel, ClasseSansNoeudOuBaseSansTable) {
    Table(TClasseEcole::Classe());
    TBase autre;
    EXPECT_TRUE(TReferentiel::TablesDeClasse(TBase::Classe(), base.get()).empty());
    EXPECT_TRUE(TReferentiel::TablesDeClasse(nullptr, base.get()).empty());
    EXPECT_TRUE(TReferentiel::TablesDeClasse(TClasseEcole::Classe(), &autre).empty());
    EXPECT_EQ(TReferentiel::NombreTables(&autre), 0);
    EXPECT_FALSE(TReferentiel::EnregistrerClasse(TBase::Classe()));
    EXPECT_TRUE(TReferentiel::EnregistrerClasse(TEleveInterdit::Classe()));
}

TEST_F(Referentiel, AdressesEtOrdreDesNoeuds) {
    // Une classe référencée a son nœud avant celle qui la référence ; un maillon se cite lui-même.
    ASSERT_TRUE(TReferentiel::EnregistrerClasse(TEleveCascade::Classe()));
    ASSERT_TRUE(TReferentiel::EnregistrerClasse(TMaillon::Classe()));
    TNoeudReferentiel* racine = TReferentiel::Racine();
    EXPECT_EQ(racine->Adresse(), "0");
    ASSERT_GT(racine->NombreFils(), 0);
    EXPECT_EQ(racine->Enfant(0)->Adresse(), "0.0");
    TNoeudReferentiel* ecole = Noeud(TClasseEcole::Classe());
    TNoeudReferentiel* eleve = Noeud(TEleve::Classe());
    TNoeudReferentiel* cascade = Noeud(TEleveCascade::Classe());
    ASSERT_TRUE(ecole && eleve && cascade && Noeud(TMaillon::Classe()));
    EXPECT_EQ(cascade->Profondeur, 2);
    EXPECT_EQ(cascade->Adresse(), eleve->Adresse() + "." + std::to_string(cascade->NumeroFils));
    EXPECT_EQ(ecole->Comparer(eleve), 1);
    EXPECT_EQ(eleve->Comparer(ecole), -1);
    EXPECT_EQ(ecole->Comparer(cascade), 1);
    EXPECT_EQ(eleve->Comparer(cascade), 0);
    EXPECT_EQ(racine->Comparer(ecole), 0);
    EXPECT_EQ(ecole->TexteDeTrace(),
              "Classe = TClasseEcole; Adresse = " + ecole->Adresse() + "; Nombre champs = 3; Nombre tables = " +
                  std::to_string(ecole->BasesEtTables.size()));
}

TEST_F(Referentiel, ArbreJustePourUneBaseOrdinaire) {
    Table(TClasseEcole::Classe());
    Table(TEleve::Classe());
    Table(TMaillon::Classe());
    EXPECT_EQ(TReferentiel::VerifierArbre(), nullptr);
    EXPECT_FALSE(TReferentiel::VerificationActive());
    EXPECT_EQ(TReferentiel::NombreTables(base.get()), 3);
}

} // namespace
} // namespace tvl::essai
