// La base d'objets de bout en bout : lignes libres, index et leurs règles, chargement, fabriques,
// règles de suppression, colonnes calculées, référentiel, copies de base.
#include <gtest/gtest.h>

#include "ArticlesEssai.h"
#include "objectdb/ChampReference.h"
#include "objectdb/FabriqueArticles.h"
#include "objectdb/ListeArticles.h"
#include "objectdb/Referentiel.h"

namespace tvl::essai {
namespace {

class BaseObjets : public ::testing::Test {
protected:
    void SetUp() override {
        EnregistrerClassesEssai();
        base = std::make_unique<TBase>();
    }
    void TearDown() override {
        Collecter();
        base.reset();
    }
    TTable& Table(ClasseRef c) {
        TTable* t = nullptr;
        TErreur* e = base->CreerTable(c, &t);
        EXPECT_EQ(e, nullptr);
        delete e;
        return *t;
    }
    static std::vector<std::string> Noms(TTable& t, int32_t index) {
        std::vector<std::string> r;
        auto liste = t.ListeArticles(index);
        if (!liste) return {"<pas d index>"};
        for (const auto& ref : liste->Elements)
            r.push_back(t.ArticleDeNumero(ref.IndiceArticle + 1)->GetString(kNom));
        return r;
    }
    std::unique_ptr<TBase> base;
};

TEST_F(BaseObjets, LignesLibresReutiliseesDernierLibereDabord) {
    TTable& t = Table(TClasseEcole::Classe());
    uint32_t l0, l1, l2, l;
    ASSERT_TRUE(t.AllouerLigne(l0) && t.AllouerLigne(l1) && t.AllouerLigne(l2));
    EXPECT_EQ((std::vector<uint32_t>{l0, l1, l2}), (std::vector<uint32_t>{0, 1, 2}));
    EXPECT_TRUE(t.SupprimerLigne(2));
    EXPECT_TRUE(t.SupprimerLigne(1));
    EXPECT_FALSE(t.SupprimerLigne(1));  // déjà libre
    EXPECT_EQ(t.DerniereErreur, -1);
    EXPECT_EQ(t.NombreArticles, 1u);
    ASSERT_TRUE(t.AllouerLigne(l));
    EXPECT_EQ(l, 0u);
    ASSERT_TRUE(t.AllouerLigne(l));
    EXPECT_EQ(l, 1u);
    ASSERT_TRUE(t.AllouerLigne(l));
    EXPECT_EQ(l, 3u);
    EXPECT_EQ(t.TexteErreur(), "CustomTable : Article inexistant");  // un succès n'efface rien
}

TEST_F(BaseObjets, TexteDeTraceDUneTableVide) {
    TTable& t = Table(TClasseEcole::Classe());
    EXPECT_EQ(t.TexteDeTrace(), "Table de 'TClasseEcole' (0 élément(s))");
}

TEST_F(BaseObjets, TraceDUnIndexSansTraceurEtTraceCoupee) {
    TTable& t = Table(TEleve::Classe());
    AjouterEleve(t, "Alix", 12, nullptr);
    TIndex* age = t.Index(1);
    // Sans traceur, celui par défaut : les propriétés de l'index y sont toutes.
    const std::string p = age->TracerProprietes(nullptr);
    EXPECT_NE(p.find("Nom"), std::string::npos) << p;
    EXPECT_NE(p.find("Nombre articles \xC3\xA0 trier"), std::string::npos) << p;
    age->SetTraceActive(false);
    EXPECT_EQ(age->TracerProprietes(nullptr), "");
    EXPECT_EQ(age->TracerContenu(1, nullptr), "");
}

TEST_F(BaseObjets, TypeDeColonneInconnuFaitEchouerLaCreation) {
    TTable* t = nullptr;
    TErreur* e = base->CreerTable(TArticleBizarre::Classe(), &t);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(t, nullptr);
    EXPECT_TRUE(base->Tables.empty());
    ASSERT_EQ(e->NombreFils(), 1);
    ASSERT_EQ(e->Fils(0)->NombreFils(), 1);
    EXPECT_NE(static_cast<TErreur*>(e->Fils(0)->Fils(0))->GetMessage().find("BIDULE"), std::string::npos);
    delete e;
}

TEST_F(BaseObjets, IndexUniqueEtUniqueSaufZero) {
    TTable& t = Table(TClasseEcole::Classe());
    ASSERT_NE(AjouterClasse(t, "6A", 10), nullptr);
    // Même nom : l'index unique refuse avant d'allouer.
    EXPECT_EQ(AjouterClasse(t, "6a", 11), nullptr);
    EXPECT_EQ(t.TexteErreur(), "Table : Création d'un doublon");
    EXPECT_EQ(t.NombreArticles, 1u);
    // Même code non nul : refusé ; des codes nuls : autant qu'on veut.
    EXPECT_EQ(AjouterClasse(t, "6B", 10), nullptr);
    EXPECT_NE(AjouterClasse(t, "6C", 0), nullptr);
    EXPECT_NE(AjouterClasse(t, "6D", 0), nullptr);
    EXPECT_EQ(t.NombreArticles, 3u);
    EXPECT_EQ(Noms(t, 2), (std::vector<std::string>{"6A", "6C", "6D"}));
}

TEST_F(BaseObjets, IndexSansRegleAttendPuisRangeAvecDepartageParLigne) {
    TTable& t = Table(TEleve::Classe());
    AjouterEleve(t, "Alix", 12, nullptr);
    AjouterEleve(t, "Basile", 14, nullptr);
    AjouterEleve(t, "Chloé", 12, nullptr);
    TIndex* age = t.Index(1);
    EXPECT_EQ(age->LignesTriees.NombreElements(), 0);
    EXPECT_EQ(age->LignesATrier.NombreElements(), 3);
    // Décroissant ; à âge égal, par ligne croissante.
    EXPECT_EQ(Noms(t, 1), (std::vector<std::string>{"Basile", "Alix", "Chloé"}));
    EXPECT_EQ(age->LignesATrier.NombreElements(), 0);
    // Recherche d'une clé par un article d'une autre table (transitoire) : la ligne la plus basse.
    TArticle* cle = TArticle::CreerTransitoire(TEleve::Classe(), nullptr, kIndiceArticleNul);
    cle->SetInteger(kAge, 12);
    uint8_t res;
    EXPECT_EQ(t.ChercherArticle(cle, 1, res), 2u);
    EXPECT_EQ(res, 0);
    cle->SetInteger(kAge, 13);  // entre 14 et 12
    EXPECT_EQ(t.ChercherArticle(cle, 1, res), 2u);
    EXPECT_EQ(res, 1);
    cle->SetInteger(kAge, 5);  // plus petite que toutes (en ordre décroissant : après la dernière)
    EXPECT_EQ(t.ChercherArticle(cle, 1, res), kIndiceArticleNul);
    EXPECT_EQ(res, 2);
    cle->Relacher();
    EXPECT_EQ(t.ChercherArticle(cle, 7, res), kIndiceArticleNul);
    EXPECT_EQ(t.DerniereErreur, -4);
}

TEST_F(BaseObjets, ChargementAccepteLesDoublonsPuisRefuseDeRedevenirValide) {
    TTable& t = Table(TClasseEcole::Classe());
    t.SetEtat(EI_EnChargement);
    ASSERT_NE(AjouterClasse(t, "5A", 1), nullptr);
    ASSERT_NE(AjouterClasse(t, "5A", 2), nullptr);
    t.SetEtat(EI_Valide);
    EXPECT_EQ(t.Etat, EI_EnChargement);
    EXPECT_EQ(t.DerniereErreur, -5);
    // Le doublon ôté, la table redevient valide.
    ASSERT_EQ(t.ArticleDeNumero(2)->Supprimer(), nullptr);
    t.SetEtat(EI_Valide);
    EXPECT_EQ(t.Etat, EI_Valide);
}

TEST_F(BaseObjets, EcrireLesMemesValeursNeNotifieRien) {
    TTable& t = Table(TClasseEcole::Classe());
    TArticle* a = AjouterClasse(t, "4A", 3);
    struct Compteur : TObjetAbonne {
        int n = 0;
        bool RecevoirEvenement(TObjet*, TypeEventId, void*) override { return ++n, true; }
    } compteur;
    t.Abonner(&compteur, {EvenementAvantEcriture, EvenementApresEcriture});
    TArticle* copie = TArticle::CreerTransitoire(TClasseEcole::Classe(), &t, a->Numero());
    EXPECT_EQ(copie->Modifier(), nullptr);
    EXPECT_EQ(compteur.n, 0);
    copie->SetCardinal(kCode, 4);
    EXPECT_EQ(copie->Modifier(), nullptr);
    EXPECT_EQ(compteur.n, 2);
    EXPECT_EQ(a->GetCardinal(kCode), 4u);
    copie->Relacher();
    t.Desabonner(&compteur);
}

TEST_F(BaseObjets, LigneRefuseeParUnIndexALaModificationResteLisible) {
    TTable& t = Table(TClasseEcole::Classe());
    AjouterClasse(t, "3A", 1);
    TArticle* b = AjouterClasse(t, "3B", 2);
    TArticle* m = TArticle::CreerTransitoire(TClasseEcole::Classe(), &t, b->Numero());
    m->SetString(kNom, "3A");
    TErreur* e = m->Modifier();
    ASSERT_NE(e, nullptr);
    delete e;
    m->Relacher();
    EXPECT_EQ(t.NombreArticles, 2u);
    EXPECT_EQ(Noms(t, 2), (std::vector<std::string>{"3A", "3B"}));
}

TEST_F(BaseObjets, FabriqueMandatairesEtCollecte) {
    TTable& t = Table(TClasseEcole::Classe());
    TArticle* a = AjouterClasse(t, "2A", 1);
    EXPECT_EQ(t.ArticleDeNumero(1), a);
    const uint32_t h = a->Handle;
    EXPECT_EQ(t.Fabrique->ArticleDeLigne(5), nullptr);
    EXPECT_EQ(t.DerniereErreur, -1);
    ASSERT_EQ(a->Supprimer(), nullptr);
    EXPECT_EQ(a->Numero(), kIndiceArticleNul);
    EXPECT_EQ(a->Table(), nullptr);
    TArticle* b = AjouterClasse(t, "2B", 2);  // la ligne 0 réutilisée
    EXPECT_NE(b, a);
    EXPECT_EQ(b->Numero(), 1u);
    EXPECT_GT(b->Handle, h);
    // Transitoire rendu puis repris : le même objet, le même Handle.
    TArticle* tr = TArticle::CreerTransitoire(TClasseEcole::Classe(), &t, 1);
    const uint32_t ht = tr->Handle;
    tr->Relacher();
    TArticle* tr2 = TArticle::CreerTransitoire(TClasseEcole::Classe(), nullptr, kIndiceArticleNul);
    EXPECT_EQ(tr2, tr);
    EXPECT_EQ(tr2->Handle, ht);
    EXPECT_EQ(tr2->GetString(kNom), "");
    EXPECT_EQ(tr2->Numero(), kIndiceArticleNul);
    // Réécrire un transitoire sans origine : -10.
    EXPECT_FALSE(tr2->TableLigne->AssignerNumero(tr2->Ligne + 1, tr2));
    EXPECT_EQ(tr2->TableLigne->TexteErreur(), "TableDeTransitoires : Pas d'article original");
    tr2->Relacher();
    Collecter();
    EXPECT_TRUE(t.Fabrique->ArticlesEnCours.empty());
    EXPECT_NE(t.ArticleDeNumero(1), nullptr);
    EXPECT_EQ(t.ArticleDeNumero(1)->GetString(kNom), "2B");
}

struct CasRegle {
    ClasseRef classe;
    bool supprime;           // la classe part
    uint32_t elevesRestants;
    bool pointeDefaut;       // les élèves restants désignent la classe par défaut
};

class ReglesSuppression : public BaseObjets, public ::testing::WithParamInterface<CasRegle> {};

TEST_P(ReglesSuppression, DeuxElevesDUneClasseSupprimee) {
    const CasRegle cas = GetParam();
    TTable& classes = Table(TClasseEcole::Classe());
    TTable& eleves = Table(cas.classe);
    TArticle* a = AjouterClasse(classes, "1A", 5);
    ASSERT_NE(a, nullptr);
    // La classe par défaut (code 0) a une ligne après la supprimée.
    ASSERT_NE(AjouterClasse(classes, "Sans classe", 0), nullptr);
    ASSERT_NE(AjouterEleve(eleves, "Alix", 11, a), nullptr);
    ASSERT_NE(AjouterEleve(eleves, "Basile", 11, a), nullptr);
    ASSERT_NE(AjouterEleve(eleves, "Chloé", 11, nullptr), nullptr);
    TErreur* e = a->Supprimer();
    EXPECT_EQ(e == nullptr, cas.supprime);
    delete e;
    EXPECT_EQ(classes.NombreArticles, cas.supprime ? 1u : 2u);
    EXPECT_EQ(eleves.NombreArticles, cas.elevesRestants);
    if (cas.pointeDefaut)
        for (const char* nom : {"Alix", "Basile"}) {
            TArticle* cle = nullptr;
            const auto liste = eleves.ListeArticles(0);
            for (const auto& r : liste->Elements)
                if (eleves.ArticleDeNumero(r.IndiceArticle + 1)->GetString(kNom) == nom)
                    cle = eleves.ArticleDeNumero(r.IndiceArticle + 1);
            ASSERT_NE(cle, nullptr);
            ASSERT_NE(cle->GetReference(kClasse), nullptr) << nom;
            EXPECT_EQ(cle->GetReference(kClasse)->GetString(kNom), "Sans classe") << nom;
        }
    EXPECT_EQ(TReferentiel::Verifier(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Regles, ReglesSuppression,
                         ::testing::Values(CasRegle{TEleve::Classe(), true, 3, true},
                                           CasRegle{TEleveCascade::Classe(), true, 1, false},
                                           CasRegle{TEleveInterdit::Classe(), false, 3, false}));

TEST_F(BaseObjets, ValeurParDefautSansArticleParDefautDonneLaReferenceNulle) {
    TTable& classes = Table(TClasseEcole::Classe());
    TTable& eleves = Table(TEleve::Classe());
    TArticle* a = AjouterClasse(classes, "1B", 5);
    TArticle* e = AjouterEleve(eleves, "Alix", 11, a);
    ASSERT_EQ(a->Supprimer(), nullptr);
    EXPECT_EQ(e->GetReference(kClasse), nullptr);
    EXPECT_TRUE(EstReferenceNulle(static_cast<TChampReference*>(eleves.Champ(kClasse))->Reference(e->Ligne)));
}

TEST_F(BaseObjets, CascadeInterditeEnProfondeurEtCycle) {
    TTable& m = Table(TMaillon::Classe());
    auto maillon = [&](int32_t v, TArticle* suivant) {
        TArticle* a = TArticle::CreerTransitoire(TMaillon::Classe(), nullptr, kIndiceArticleNul);
        a->SetInteger(0, v);
        a->SetReference(1, suivant);
        const uint32_t n = m.AjouterArticle(a);
        a->Relacher();
        return m.ArticleDeNumero(n);
    };
    // a <- b <- c, puis a -> c : un cycle de trois.
    TArticle* a = maillon(1, nullptr);
    TArticle* b = maillon(2, a);
    TArticle* c = maillon(3, b);
    a->SetReference(1, c);
    maillon(4, nullptr);
    EXPECT_EQ(a->TesterSuppression(), nullptr);
    ASSERT_EQ(a->Supprimer(), nullptr);
    EXPECT_EQ(m.NombreArticles, 1u);
    EXPECT_EQ(m.ArticleDansIndex(0, 1)->GetInteger(0), 4);
}

TEST_F(BaseObjets, ColonneCalculeeInvalideeParUneCopieDeLigne) {
    TTable& classes = Table(TClasseEcole::Classe());
    TTable& eleves = Table(TEleve::Classe());
    TArticle* a = AjouterClasse(classes, "CM2", 7);
    EXPECT_EQ(a->GetString(kPremierEleve), "");  // personne ne la désigne
    TArticle* e = AjouterEleve(eleves, "Zoé", 10, a);
    EXPECT_EQ(a->GetString(kPremierEleve), "Zoé");
    // Une écriture directe ne notifie pas : la valeur gardée reste.
    e->SetString(kNom, "Yanis");
    EXPECT_EQ(a->GetString(kPremierEleve), "Zoé");
    // Une écriture par la table copie la ligne et notifie : la valeur est recalculée.
    TArticle* m = TArticle::CreerTransitoire(TEleve::Classe(), &eleves, e->Numero());
    m->SetString(kNom, "Xavier");
    EXPECT_EQ(m->Modifier(), nullptr);
    m->Relacher();
    EXPECT_EQ(a->GetString(kPremierEleve), "Xavier");
}

TEST_F(BaseObjets, ColonneCalculeeLibereeSeDesabonne) {
    auto autre = std::make_unique<TBase>();
    TTable* classes = nullptr;
    TTable* eleves = nullptr;
    ASSERT_EQ(autre->CreerTable(TEleve::Classe(), &eleves), nullptr);
    ASSERT_EQ(autre->CreerTable(TClasseEcole::Classe(), &classes), nullptr);
    TArticle* a = AjouterClasse(*classes, "CE1", 1);
    AjouterEleve(*eleves, "Inès", 7, a);
    EXPECT_EQ(a->GetString(kPremierEleve), "Inès");
    TCustomChamp* colonne = eleves->Champ(kNom);
    TObjet* evaluateur = reinterpret_cast<TObjet*>(classes->Champ(kPremierEleve)->AccesPourChamp.get());
    EXPECT_FALSE(colonne->Abonnements(evaluateur).ids.empty());
    // La table des classes partie, la colonne des élèves ne garde aucun abonné libéré.
    Collecter();
    std::erase(autre->Tables, classes);
    delete classes;
    EXPECT_TRUE(colonne->Abonnements(evaluateur).ids.empty());
    AjouterEleve(*eleves, "Hugo", 8, nullptr);  // notifie sans rien atteindre
    Collecter();
}

TEST_F(BaseObjets, ReferenceVersUneBaseLibereeNEstJamaisSuivie) {
    auto autre = std::make_unique<TBase>();
    TTable* classes = nullptr;
    ASSERT_EQ(autre->CreerTable(TClasseEcole::Classe(), &classes), nullptr);
    TTable& eleves = Table(TEleve::Classe());
    TArticle* a = AjouterClasse(*classes, "Ailleurs", 9);
    TArticle* e = AjouterEleve(eleves, "Léa", 9, a);
    ASSERT_NE(e->GetReference(kClasse), nullptr);
    TErreur* v = TReferentiel::Verifier();
    ASSERT_NE(v, nullptr);  // une référence vers une autre base
    delete v;
    Collecter();
    autre.reset();
    e = eleves.ArticleDeNumero(1);
    EXPECT_EQ(e->GetReference(kClasse), nullptr);
    EXPECT_EQ(eleves.TexteLigne(0), "Léa | 9 | ");
    v = TReferentiel::Verifier();
    ASSERT_NE(v, nullptr);
    EXPECT_NE(static_cast<TErreur*>(v->Fils(0))->GetMessage().find("table inexistante"), std::string::npos);
    delete v;
}

TEST_F(BaseObjets, CopieDeBaseResoutLesReferencesDansLaCible) {
    TTable& classes = Table(TClasseEcole::Classe());
    TTable& eleves = Table(TEleve::Classe());
    TArticle* a = AjouterClasse(classes, "6A", 1);
    AjouterClasse(classes, "6B", 2);
    AjouterEleve(eleves, "Alix", 11, a);
    std::unique_ptr<TBase> copie = base->Dupliquer();
    ASSERT_EQ(copie->Tables.size(), 2u);
    TTable* ce = copie->TableDeClasse(TEleve::Classe());
    TTable* cc = copie->TableDeClasse(TClasseEcole::Classe());
    TArticle* e = ce->ArticleDeNumero(1);
    ASSERT_NE(e->GetReference(kClasse), nullptr);
    EXPECT_EQ(e->GetReference(kClasse)->Table(), cc);
    EXPECT_EQ(TReferentiel::Verifier(), nullptr);
    // Les index copiés refusent encore les doublons ; la source n'est pas touchée.
    EXPECT_EQ(AjouterClasse(*cc, "6B", 3), nullptr);
    ASSERT_EQ(cc->ArticleDeNumero(1)->Supprimer(), nullptr);
    EXPECT_EQ(ce->ArticleDeNumero(1)->GetReference(kClasse), nullptr);
    EXPECT_EQ(eleves.ArticleDeNumero(1)->GetReference(kClasse)->GetString(kNom), "6A");
    Collecter();
}

TEST_F(BaseObjets, ListeDesSupprimablesEtComparaison) {
    TTable& classes = Table(TClasseEcole::Classe());
    TTable& eleves = Table(TEleveInterdit::Classe());
    TArticle* a = AjouterClasse(classes, "A", 1);
    AjouterClasse(classes, "B", 2);
    AjouterEleve(eleves, "Alix", 11, a);
    std::unique_ptr<TListeArticles> tout = classes.ListeArticles(0);
    std::unique_ptr<TListeArticles> ok = a->ListerSupprimables(*tout);
    ASSERT_EQ(ok->Nombre(), 1);
    EXPECT_EQ(ok->Reference(0).IndiceArticle, 1u);
    TArticle* b = classes.ArticleDeNumero(2);
    EXPECT_LT(TArticle::Comparer(a, b), 0);  // "A" < "B"
    EXPECT_EQ(TArticle::Comparer(a, a), 0);
    EXPECT_LT(TArticle::Comparer(eleves.ArticleDeNumero(1), a), 0);  // TEleveInterdit après TClasseEcole
}

} // namespace
} // namespace tvl::essai
